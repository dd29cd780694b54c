// The discard schedule with the rules built so far, on 14-tile hands: the schedule alone on
// one analysed hand, and the whole decision (analysis, schedule, fallback) on random deals
// beside the analysis alone. A frame has 10 ms for everything.
#include <benchmark/benchmark.h>

#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "ai/schedule/discard_decide.h"
#include "bench/bench_support.h"
#include "state/checker_state.h"
#include "state/match_state.h"

namespace {

void seat_on_turn() {
  bench_load_table();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  current_seat = 1;
  seat_player[1].chara_id = 21;
  seat_player[1].ai_flag = AI_FLAG_PUSH;
}

void put_hand(const int32_t* tiles) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    seat_tehai[1].hai[i] = tiles[i];
    seat_tehai[1].aka[i] = 0;
  }
  tehai_sort(1);
}

// 3m 5678m 2p 4456p 789s and a 6s drawn: no honour and no lone tile that a rule of its own
// takes, so an acceptance chooser decides near the end of the schedule.
void BM_ScheduleOnOneHand(benchmark::State& state) {
  seat_on_turn();
  const int32_t hand[TEHAI_SLOTS] = {3, 5, 6, 7, 8, 12, 14, 14, 15, 16, 27, 28, 29, 26};
  put_hand(hand);
  ai_analyze(1, 0);
  for (auto _ : state) {
    ai_reason = AI_REASON_NONE;
    ai_reason_sub = 0;
    com_schedule_p1();
    com_schedule_rest();
    benchmark::DoNotOptimize(ai_reason);
  }
  state.counters["reason"] = ai_reason;
}
BENCHMARK(BM_ScheduleOnOneHand)->Unit(benchmark::kMicrosecond);

void random_hands(benchmark::State& state, bool decide) {
  seat_on_turn();
  const auto deals = shuffled_deals(256, TEHAI_SLOTS, 11);
  size_t i = 0;
  for (auto _ : state) {
    put_hand(deals[i++ % deals.size()].data());
    ai_analyze(1, 0);
    if (decide) ai_discard_decide(1);
    benchmark::DoNotOptimize(seat_tehai[1].discard_slot);
  }
}
void BM_AnalysisAlone(benchmark::State& state) { random_hands(state, false); }
void BM_AnalysisAndDecision(benchmark::State& state) { random_hands(state, true); }
BENCHMARK(BM_AnalysisAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalysisAndDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
