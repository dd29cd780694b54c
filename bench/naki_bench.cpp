// Speed of the claim chain: on every discard it analyses the three other seats and offers the
// claim rules to each that could call, inside one 10 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "bench/bench_support.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

void quiet_records() {
  match_state_reset();
  settings_reset();
  yaku_table_reset();
  core_tile_reset();
  ai_plan_reset();
  ai_policy_reset();
  ai_naki_reset();
  for (int s = 0; s < SEATS; s++) seat_player[s].ten = 25000;
  dora_count = 1;
  yama_pos = 76;
  oya = 0;
  chiicha = 0;
}

// Four 13-tile hands, six discards a seat, an indicator, and seat 1's seventh discard on offer.
void put_deal(const std::vector<int32_t>& d) {
  core_tile_reset();
  for (int s = 0; s < SEATS; s++) {
    std::copy(d.begin() + 13 * s, d.begin() + 13 * s + 13, seat_tehai[s].hai);
    seat_tehai[s].discard_slot = DISCARD_NONE;
    tehai_sort(s);
    kawa& k = seat_kawa[s];
    k.count = 6;
    for (int i = 0; i < 6; i++) k.hai[i] = k.furiten_hai[i] = d[52 + 6 * s + i];
  }
  yama[130] = {d[76], 0};
  kawa& k = seat_kawa[1];
  k.hai[6] = k.furiten_hai[6] = d[77];
  k.count = 7;
  current_seat = 1;
}

void clear_claims() {
  for (int s = 0; s < SEATS; s++) {
    player& p = seat_player[s];
    p.claim = p.claim_variant = p.claim_aka = 0;
  }
}

// Random tables: most seats cannot call, some run the whole chain.
void BM_ClaimChainRandomDiscard(benchmark::State& state) {
  bench_load_table();
  quiet_records();
  const auto deals = shuffled_deals(512, 78, 11);
  size_t i = 0;
  int64_t claims = 0;
  for (auto _ : state) {
    state.PauseTiming();
    put_deal(deals[i++ % deals.size()]);
    clear_claims();
    state.ResumeTiming();
    ai_naki_chain(1, seat_kawa[1].hai[6]);
    state.PauseTiming();
    for (int s = 0; s < SEATS; s++) claims += seat_player[s].claim != CLAIM_NONE;
    state.ResumeTiming();
  }
  state.counters["claims_per_discard"] =
      benchmark::Counter(static_cast<double>(claims), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClaimChainRandomDiscard)->Unit(benchmark::kMicrosecond);

// Every seat can call the 5p and runs the general decision through its simulations: seat 2
// (after the discarder) can chi three ways or pon, seats 3 and 0 can pon. The seats aim at
// formal tenpai, which lets the decision simulate whatever the plans say.
void analyze_for_formal_tenpai(int32_t seat, int32_t mode) {
  ai_analyze(seat, mode);
  seat_player[seat].ai_flag = 20;
}

void BM_ClaimChainEverySeatCanCall(benchmark::State& state) {
  bench_load_table();
  quiet_records();
  const int32_t hands[SEATS][13] = {
      {15, 15, 2, 5, 8, 21, 24, 27, 31, 32, 33, 35, 36},
      {1, 1, 9, 9, 11, 19, 21, 29, 31, 34, 37, 37, 2},
      {13, 14, 15, 16, 17, 3, 6, 9, 22, 25, 28, 34, 36},
      {15, 15, 12, 18, 4, 7, 23, 26, 29, 31, 33, 35, 37},
  };
  for (int s = 0; s < SEATS; s++) {
    std::copy(hands[s], hands[s] + 13, seat_tehai[s].hai);
    seat_tehai[s].discard_slot = DISCARD_NONE;
    seat_kawa[s].count = 6;
    for (int i = 0; i < 6; i++)
      seat_kawa[s].hai[i] = seat_kawa[s].furiten_hai[i] = 31 + (i + s) % 7;
  }
  yama[130] = {21, 0};
  kawa& k = seat_kawa[1];
  k.hai[6] = k.furiten_hai[6] = 15;
  k.count = 7;
  current_seat = 1;
  naki_analyze = analyze_for_formal_tenpai;
  int claims = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clear_claims();
    state.ResumeTiming();
    ai_naki_chain(1, 15);
    benchmark::DoNotOptimize(seat_player[2].claim);
  }
  for (int s = 0; s < SEATS; s++) claims += seat_player[s].claim != CLAIM_NONE;
  state.counters["claims"] = claims;
  ai_naki_reset();
}
BENCHMARK(BM_ClaimChainEverySeatCanCall)->Unit(benchmark::kMicrosecond);

// The general decision alone, after the seat's analysis: seat 2 of the table above, urgent,
// simulating the pon and three chis of the 5p and choosing one.
void BM_GeneralDecisionAfterTheAnalysis(benchmark::State& state) {
  bench_load_table();
  quiet_records();
  const int32_t hand[13] = {13, 14, 15, 16, 17, 3, 6, 9, 22, 25, 28, 34, 36};
  std::copy(hand, hand + 13, seat_tehai[2].hai);
  seat_tehai[2].discard_slot = DISCARD_NONE;
  kawa& k = seat_kawa[1];
  k.hai[0] = k.furiten_hai[0] = 15;
  k.count = 1;
  current_seat = 1;
  ai_naki_eval = 1;
  ai_naki_hai = 15;
  ai_analyze(2, 0);
  seat_player[2].ai_yaku = AI_YAKU_NONE;
  for (auto _ : state) {
    seat_player[2].claim = CLAIM_NONE;
    ai_naki_by_yaku_plan(2, 0, 0, 1);
    benchmark::DoNotOptimize(seat_player[2].claim);
  }
  if (seat_player[2].claim == CLAIM_NONE) state.SkipWithError("no call");
}
BENCHMARK(BM_GeneralDecisionAfterTheAnalysis)->Unit(benchmark::kMicrosecond);

// One call performed on the live records, evaluated and put back (the rules that judge calls
// by simulation run it up to four times per seat).
void BM_SimulatedCall(benchmark::State& state) {
  bench_load_table();
  quiet_records();
  const int32_t hand[13] = {31, 31, 32, 32, 2, 3, 14, 15, 16, 27, 28, 29, 25};
  std::copy(hand, hand + 13, seat_tehai[2].hai);
  seat_tehai[2].discard_slot = DISCARD_NONE;
  for (int s = 0; s < SEATS; s++) {
    seat_kawa[s].count = 6;
    for (int i = 0; i < 6; i++)
      seat_kawa[s].hai[i] = seat_kawa[s].furiten_hai[i] = 11 + (i * 3 + s) % 9;
  }
  kawa& k = seat_kawa[1];
  k.hai[6] = k.furiten_hai[6] = 31;
  k.count = 7;
  current_seat = 1;
  ai_naki_eval = 1;
  ai_naki_hai = 31;
  ai_analyze(2, 0);
  for (auto _ : state) {
    naki_simulate(2, NAKI_CAND_PON, NAKI_MARK_FIRST_SLOT);
    benchmark::DoNotOptimize(ai_tenpai_table[0].hai);
  }
  if (ai_tenpai_table[0].hai == 0) state.SkipWithError("the call gave no tenpai");
}
BENCHMARK(BM_SimulatedCall)->Unit(benchmark::kMicrosecond);

}  // namespace
