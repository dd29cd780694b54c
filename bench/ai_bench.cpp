// Speed of the COM hand analysis: it runs for three seats on every discard and for the
// turn's decision, inside one 10 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "core/suit_pattern.h"
#include "bench/bench_support.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {



void put_table(const std::vector<int32_t>& d, int tiles) {
  core_tile_reset();
  for (int s = 0; s < SEATS; s++) {
    seat_kawa[s].count = 6;
    for (int i = 0; i < 6; i++) seat_kawa[s].hai[i] = seat_kawa[s].furiten_hai[i] = d[tiles + 6 * s + i];
  }
  yama[130] = {d[tiles + 24], 0};
  std::copy(d.begin(), d.begin() + tiles, seat_tehai[1].hai);
  tehai_sort(1);
}

void BM_AiAnalyze(benchmark::State& state) {
  bench_load_table();
  match_state_reset();
  settings_reset();
  ai_plan_reset();
  ai_policy_reset();
  dora_count = 1;
  yama_pos = 76;
  const int tiles = static_cast<int>(state.range(0));
  // The hand, six discards a seat and an indicator.
  const auto tables = shuffled_deals(512, tiles + 4 * 6 + 1, 7);
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    put_table(tables[i++ % tables.size()], tiles);
    state.ResumeTiming();
    ai_analyze(1, 0);
    benchmark::DoNotOptimize(ai_analysis.ukeire_best);
  }
}
// 14 tiles: the seat's own turn; 13: a claim analysis.
BENCHMARK(BM_AiAnalyze)->Arg(14)->Arg(13)->Unit(benchmark::kMicrosecond);

}  // namespace
