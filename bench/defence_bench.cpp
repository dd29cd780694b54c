// A folding seat against two riichi: the fold policy's decision (with and without its silent
// tenpai probe), the defence chooser when the first scorer call finds a tile safe against both
// and when only the later calls find one, and one scorer call alone. A frame has 10 ms for
// everything.
#include <benchmark/benchmark.h>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/defence/defence.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "bench/bench_support.h"
#include "state/checker_state.h"
#include "state/match_state.h"

namespace {

void put_hand(int32_t seat, const int32_t* tiles) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    seat_tehai[seat].hai[i] = tiles[i];
    seat_tehai[seat].aka[i] = 0;
  }
  tehai_sort(seat);
}

// A river of `n` tiles, the last one the riichi tile.
void riichi_river(int32_t seat, const int32_t* tiles, int32_t n) {
  kawa& k = seat_kawa[seat];
  for (int32_t i = 0; i < n; i++) {
    k.hai[i] = k.furiten_hai[i] = tiles[i];
    k.riichi[i] = i == n - 1 ? 1 : 0;
  }
  k.count = n;
  player& p = seat_player[seat];
  p.riichi = p.riichi_stick = 1;
}

enum hand_kind { LIVE, WITH_SAFE, TENPAI };

// Seat 1 on turn, seats 2 and 3 in riichi, the wall late.
void two_riichi(hand_kind kind) {
  bench_load_table();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  yama_pos = 100;
  oya = 0;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten = 25000;
  current_seat = 1;
  seat_player[1].chara_id = 21;
  // 2 3 4m 6 7p 3 4 5 6s 1 1 2z 5p and a 5z drawn: one step from tenpai, nothing in it
  // thrown by either riichi seat.
  static const int32_t live[TEHAI_SLOTS] = {2, 3, 4, 16, 17, 23, 24, 25, 26, 31, 31, 32, 15, 35};
  // The same with 9m 9p 7z, thrown by both riichi seats, in place of 2z 5p 5z.
  static const int32_t with_safe[TEHAI_SLOTS] = {2,  3,  4,  16, 17, 23, 24,
                                                 25, 26, 31, 31, 9,  19, 37};
  // 2 3 4m 6 7 8p 3 4 5s 1 1z 9 9m and a 7z drawn: throwing the 7z keeps tenpai.
  static const int32_t tenpai[TEHAI_SLOTS] = {2, 3, 4, 16, 17, 18, 23, 24, 25, 31, 31, 9, 9, 37};
  put_hand(1, kind == LIVE ? live : kind == WITH_SAFE ? with_safe : tenpai);
  static const int32_t r2[] = {9, 19, 37, 1, 28, 14, 11, 33};
  static const int32_t r3[] = {37, 9, 19, 21, 8, 34, 12};
  riichi_river(2, r2, 8);
  riichi_river(3, r3, 7);
  seat_kawa[1].count = 7;
  seat_kawa[0].count = 7;
  ai_analyze(1, 0);
}

void fold_decision(benchmark::State& state, hand_kind kind) {
  two_riichi(kind);
  for (auto _ : state) {
    seat_player[1].ai_flag = AI_FLAG_PUSH;
    ai_fold_decide(1, 0);
    benchmark::DoNotOptimize(seat_player[1].ai_flag);
  }
  state.counters["mode"] = seat_player[1].ai_flag;
}
void BM_FoldDecisionTwoRiichi(benchmark::State& state) { fold_decision(state, WITH_SAFE); }
void BM_FoldDecisionTwoRiichiTenpaiProbe(benchmark::State& state) { fold_decision(state, TENPAI); }
BENCHMARK(BM_FoldDecisionTwoRiichi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FoldDecisionTwoRiichiTenpaiProbe)->Unit(benchmark::kMicrosecond);

void chooser(benchmark::State& state, hand_kind kind) {
  two_riichi(kind);
  seat_player[1].ai_flag = AI_FLAG_BETAORI;
  for (auto _ : state) {
    ai_reason = AI_REASON_NONE;
    ai_reason_sub = 0;
    seat_tehai[1].discard_slot = DISCARD_NONE;
    ai_explain_clear(1);
    ai_defence_choose(1, ai_analysis.shanten_best);
    benchmark::DoNotOptimize(ai_reason);
  }
  state.counters["reason"] = ai_reason;
}
// A tile thrown by both: the first scorer call takes it. No such tile: the calls go on to the
// modes that score suji and walls.
void BM_DefenceChooserFirstCallFinds(benchmark::State& state) { chooser(state, WITH_SAFE); }
void BM_DefenceChooserNoSafeTile(benchmark::State& state) { chooser(state, LIVE); }
BENCHMARK(BM_DefenceChooserFirstCallFinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefenceChooserNoSafeTile)->Unit(benchmark::kMicrosecond);

void BM_SafetyScoreOneCall(benchmark::State& state) {
  two_riichi(WITH_SAFE);
  seat_player[1].ai_flag = AI_FLAG_BETAORI;
  const int32_t threat[4] = {0, 0, 6, 6};
  int32_t chosen = 0;
  for (auto _ : state) {
    ai_reason = AI_REASON_NONE;
    const int32_t best = ai_analysis.shanten_best;
    chosen = ai_safety_score(2, 1, best, best + 1, threat, 2);
    benchmark::DoNotOptimize(chosen);
  }
  state.counters["chosen"] = chosen;
}
BENCHMARK(BM_SafetyScoreOneCall)->Unit(benchmark::kMicrosecond);

}  // namespace
