// Speed of the COM hand analysis: it runs for three seats on every discard and for the
// turn's decision, inside one 10 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "ai/plan/ai_analysis.h"
#include "ai/policy/yomi.h"
#include "app/settings.h"
#include "core/suit_pattern.h"
#include "core/tile.h"
#include "game/match_state.h"

namespace {

void load_table() {
  static const bool loaded = [] {
    if (!suit_pattern_table_read(MJ_RUNTIME_DIR "/data/hai.dat")) {
      std::fprintf(stderr, "cannot read " MJ_RUNTIME_DIR "/data/hai.dat\n");
      std::exit(1);
    }
    return true;
  }();
  (void)loaded;
}

// A mid-hand table: each seat has discarded six tiles, one indicator is shown, and the seat
// analysed holds `tiles` tiles dealt from the rest.
std::vector<std::vector<int32_t>> deal_tables(int count, int tiles, uint32_t seed) {
  std::vector<int32_t> wall;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (t % 10 != 0)
      for (int c = 0; c < 4; c++) wall.push_back(t);
  std::mt19937 rng(seed);
  std::vector<std::vector<int32_t>> tables;
  for (int i = 0; i < count; i++) {
    std::shuffle(wall.begin(), wall.end(), rng);
    tables.emplace_back(wall.begin(), wall.begin() + tiles + 4 * 6 + 1);
  }
  return tables;
}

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
  load_table();
  match_state_reset();
  settings_reset();
  ai_plan_reset();
  ai_policy_reset();
  dora_count = 1;
  yama_pos = 76;
  const int tiles = static_cast<int>(state.range(0));
  const auto tables = deal_tables(512, tiles, 7);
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
