// Speed of the tenpai-form chooser: it runs in every COM turn whose hand can keep tenpai, and
// silently inside the fold policy and the claim rules.
#include <benchmark/benchmark.h>

#include "ai/base/ai_analysis.h"
#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "bench/bench_support.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

// A 14-tile hand with three discards that keep tenpai (the 2p, or either 3s), a few discards
// on the table and a dora indicator.
void put_table() {
  match_state_reset();
  settings_reset();
  yaku_table_reset();
  core_tile_reset();
  ai_plan_reset();
  ai_policy_reset();
  const int32_t hand[14] = {2, 3, 4, 12, 14, 15, 16, 23, 24, 25, 26, 27, 28, 23};
  for (int32_t i = 0; i < 14; i++) seat_tehai[1].hai[i] = hand[i];
  seat_tehai[1].discard_slot = DISCARD_NONE;
  const int32_t river[4][6] = {{31, 9, 19, 33, 1, 37}, {32, 34, 11, 21, 35, 36}, {29, 18, 7, 31, 34, 22},
                               {33, 36, 1, 19, 8, 17}};
  for (int32_t s = 0; s < SEATS; s++) {
    seat_kawa[s].count = 6;
    for (int32_t i = 0; i < 6; i++) seat_kawa[s].hai[i] = seat_kawa[s].furiten_hai[i] = river[s][i];
    seat_player[s].ten = 25000;
  }
  yama[130] = {5, 0};
  dora_count = 1;
  yama_pos = 76;
  current_seat = 1;
  scene_code = SCENE_TURN;
  ai_analyze(1, 0);
}

void BM_TenpaiFormDecide(benchmark::State& state) {
  bench_load_table();
  put_table();
  for (auto _ : state) {
    ai_reason = AI_REASON_NONE;
    ai_reason_sub = 0;
    ai_tenpai_form_decide(0, 0);
    benchmark::DoNotOptimize(ai_tenpai_table[0].value);
  }
  int32_t tenpai = 0;
  for (const ai_tenpai_cand& c : ai_tenpai_table) tenpai += c.value > 0;
  state.counters["tenpai_discards"] = tenpai;
  if (ai_reason != AI_REASON_TENPAI) state.SkipWithError("no tenpai decision");
}
BENCHMARK(BM_TenpaiFormDecide)->Unit(benchmark::kMicrosecond);

}  // namespace
