// Fixed cost of the COM discard schedule per decision: the walk over every item with the
// rules standing aside (the walk calls none of them once a choice exists). Each walk is one
// decision, as in ai_discard_decide, so the facts the rules share are worked out once per walk.
#include <benchmark/benchmark.h>

#include "ai/base/decision_facts.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "state/match_state.h"
#include "state/checker_state.h"

namespace {

int64_t calls_made = 0;

void count_call(com_rule_id, const int32_t*) { calls_made++; }

void seat_on_turn() {
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  current_seat = 1;
  seat_player[1].chara_id = 21;
  seat_player[1].ai_flag = AI_FLAG_PUSH;
  seat_tehai[1].discard_slot = 13;
}

// No choice anywhere: both passes of the loop run, the longest walk of a turn.
void BM_ScheduleFullWalk(benchmark::State& state) {
  seat_on_turn();
  for (auto _ : state) {
    const ai_decision_scope decision;
    ai_reason = AI_REASON_NONE;
    com_schedule_p1();
    com_schedule_rest();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScheduleFullWalk);

// A choice before the loop (the tenpai-form choice, say): the loop ends after its first pass.
void BM_ScheduleWalkWithEarlyChoice(benchmark::State& state) {
  seat_on_turn();
  for (auto _ : state) {
    const ai_decision_scope decision;
    ai_reason = AI_REASON_TENPAI;
    com_schedule_p1();
    com_schedule_rest();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScheduleWalkWithEarlyChoice);

// The walk alone, every rule replaced by a counter: the calls one full walk makes.
void BM_ScheduleWalkCounted(benchmark::State& state) {
  seat_on_turn();
  for (auto& f : com_rule_call) f = count_call;
  calls_made = 0;
  for (auto _ : state) {
    ai_reason = AI_REASON_NONE;
    com_schedule_p1();
    com_schedule_rest();
  }
  state.counters["calls_per_walk"] =
      static_cast<double>(calls_made) / static_cast<double>(state.iterations());
  com_schedule_reset();
}
BENCHMARK(BM_ScheduleWalkCounted);

}  // namespace
