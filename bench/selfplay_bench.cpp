// Whole matches played headless by the self-play harness, with and without pixel work, with
// the scripted human or four COMs in the seats: matches, frames and hands per second of real
// time. Every frame is the real one (scene tick, table counters, the human's waits); with
// pixels every picture is drawn too, without them no frame draws at all. The virtual clock moves 10 ms a frame and nothing waits for
// it. One iteration is one match; the harness's per-frame checks are included.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/selfplay/selfplay.h"

namespace {

// range(0): 1 = pixels drawn; range(1): 1 = four COMs.
void BM_SelfPlayMatch(benchmark::State& state) {
  std::string error;
  if (!selfplay_open(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  selfplay_options opt;
  opt.pixels = state.range(0) == 1;
  opt.all_com = state.range(1) == 1;
  selfplay_stats st;
  uint32_t seed = 1;
  for (auto _ : state) {
    if (!selfplay_match(seed++, &st, &error, opt)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  selfplay_close();
  state.counters["matches_per_s"] = benchmark::Counter(static_cast<double>(st.matches), benchmark::Counter::kIsRate);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(st.frames), benchmark::Counter::kIsRate);
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(st.hands), benchmark::Counter::kIsRate);
  state.counters["frames_per_hand"] =
      st.hands ? static_cast<double>(st.frames) / static_cast<double>(st.hands) : 0.0;
}
BENCHMARK(BM_SelfPlayMatch)
    ->ArgNames({"pixels", "all_com"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(10)
    ->UseRealTime();

}  // namespace
