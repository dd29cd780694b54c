// Frames and complete hands per second of whole matches played headless by the self-play
// harness: every frame is the real one (scene handler, table drawing, the human's waits), the
// virtual clock moves 10 ms a frame and nothing waits for it. One iteration is one match; the
// harness's per-frame invariant checks are included.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/selfplay/selfplay.h"

namespace {

void BM_SelfPlayMatch(benchmark::State& state) {
  std::string error;
  if (!selfplay_open(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  selfplay_stats st;
  uint32_t seed = 1;
  for (auto _ : state) {
    if (!selfplay_match(seed++, &st, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  selfplay_close();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(st.frames), benchmark::Counter::kIsRate);
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(st.hands), benchmark::Counter::kIsRate);
  state.counters["frames_per_hand"] =
      st.hands ? static_cast<double>(st.frames) / static_cast<double>(st.hands) : 0.0;
}
BENCHMARK(BM_SelfPlayMatch)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

}  // namespace
