// The tail of the COM's decision times: four-COM matches played headless, as selfplay
// --turn-times plays them, with the CPU time of every discard decision (analysis and the
// walk of the discard rules) and every claim decision recorded. One iteration is one match;
// the counters are the spread over all the matches, in microseconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/selfplay/selfplay.h"
#include "tools/selfplay/turn_times.h"

namespace {

void spread(benchmark::State& state, const char* what, const std::vector<double>& us) {
  const turn_time_summary s = turn_time_summarize(us);
  const std::string w = what;
  state.counters[w + "_p50_us"] = s.p50;
  state.counters[w + "_p99_us"] = s.p99;
  state.counters[w + "_p99.9_us"] = s.p999;
  state.counters[w + "_max_us"] = s.max;
  state.counters[w + "s"] = static_cast<double>(s.count);
}

void BM_ComDecisionTimes(benchmark::State& state) {
  std::string error;
  if (!selfplay_open(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  selfplay_options opt;
  opt.all_com = true;
  selfplay_stats st;
  uint32_t seed = 1;
  turn_times_record(true);
  for (auto _ : state) {
    if (!selfplay_match(seed++, &st, &error, opt)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  selfplay_close();
  spread(state, "turn", turn_times_turns());
  spread(state, "claim", turn_times_claims());
  turn_times_record(false);
}
BENCHMARK(BM_ComDecisionTimes)->Unit(benchmark::kSecond)->Iterations(40);

}  // namespace
