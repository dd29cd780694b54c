// Speed of the opponent reading: yomi_update rebuilds all four seats after every draw,
// discard and call, and before every AI decision, several times within one 10 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/plan/analyze.h"
#include "ai/policy/yomi.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

struct meld_spec {
  int32_t seat, hai, type;
};

// A busy table late in a hand: sixteen discards a seat, five melds over two seats, one riichi,
// two dora indicators and a kan, the flow-kept marks filled as the match would have left them.
void busy_late_table(uint32_t seed) {
  match_state_reset();
  core_tile_reset();
  settings_reset();
  ai_plan_reset();
  ai_policy_reset();
  const meld_spec melds[] = {{1, 2, NAKI_CHI}, {1, 37, NAKI_PON}, {1, 15, NAKI_CHI},
                             {3, 31, NAKI_PON}, {3, 23, NAKI_CHI}, {0, 27, NAKI_ANKAN}};
  std::vector<int32_t> wall;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t))
      for (int32_t c = 0; c < 4; c++) wall.push_back(t);
  auto take = [&wall](int32_t t) {
    const auto it = std::find(wall.begin(), wall.end(), t);
    if (it != wall.end()) wall.erase(it);
  };
  for (const meld_spec& m : melds) {
    naki& n = seat_naki[m.seat];
    int32_t j = 0;
    while (n.hai[j] != 0) j++;
    n.hai[j] = m.hai;
    n.type[j] = m.type;
    seat_player[m.seat].naki_count++;
    if (m.type != NAKI_ANKAN) seat_player[m.seat].naki_open++;
    if (m.type == NAKI_CHI)
      for (int32_t d = 0; d < 3; d++) take(m.hai + d);
    else
      for (int32_t c = 0; c < (m.type == NAKI_ANKAN ? 4 : 3); c++) take(m.hai);
  }
  seat_player[1].first_naki_turn = 7;
  std::mt19937 rng(seed);
  std::shuffle(wall.begin(), wall.end(), rng);
  size_t next = 0;
  for (int32_t s = 0; s < SEATS; s++) {
    kawa& k = seat_kawa[s];
    for (int32_t i = 0; i < 16; i++) {
      const int32_t t = wall[next++];
      k.hai[i] = k.furiten_hai[i] = t;
      k.tsumogiri[i] = (i * 7 + s) % 3 == 0 ? 1 : 0;
      k.aka[i] = (t % 10 == 5 && i % 5 == 0) ? 1 : 0;
    }
    k.count = 16;
  }
  seat_kawa[2].riichi[8] = 1;
  seat_player[2].riichi = seat_player[2].riichi_stick = 1;
  seat_player[3].fold_suspicion = 2;
  for (int32_t i = 9; i < 16; i++)
    for (int32_t s = 0; s < SEATS; s++) seat_yomi[2].riichi_furiten[seat_kawa[s].furiten_hai[i]] = 1;
  for (int32_t s = 0; s < SEATS; s++) {
    seat_yomi[s].passed[seat_kawa[(s + 1) % SEATS].furiten_hai[15]] = 1;
    seat_yomi[s].doujun_furiten[seat_kawa[(s + 3) % SEATS].furiten_hai[15]] = 1;
  }
  for (int32_t i = 8; i < 16; i++) seat_yomi[1].naki_passed_live[seat_kawa[0].furiten_hai[i]] = 1;
  yama[130] = {wall[next++], 0};
  yama[128] = {wall[next++], 0};
  dora_count = 2;
  kan_count = 1;
  yama_pos = 110;
  oya = 0;
  current_seat = 1;
  ai_analyze_hand(1);
  yomi_count_visible();
  ai_analyze_discards(1);
}

void BM_YomiUpdate(benchmark::State& state) {
  busy_late_table(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) {
    yomi_update();
    benchmark::DoNotOptimize(seat_yomi);
  }
}
BENCHMARK(BM_YomiUpdate)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The pair every analysis runs: the visible count, then the update.
void BM_YomiCountAndUpdate(benchmark::State& state) {
  busy_late_table(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) {
    yomi_count_visible();
    yomi_update();
    benchmark::DoNotOptimize(seat_yomi);
  }
}
BENCHMARK(BM_YomiCountAndUpdate)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
