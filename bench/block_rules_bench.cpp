// Rules 600-670 on analysed random 14-tile hands: every argument list the schedule passes them,
// each call run in full (the decision record cleared before it), so the figure is the worst a
// decision can spend in these rules.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/rules_block/rules_block.h"
#include "ai/schedule/com_schedule.h"
#include "bench/bench_support.h"
#include "state/checker_state.h"
#include "state/match_state.h"

namespace {

// Pairs a hand with the analysis computed for it, so each iteration restores both without running
// ai_analyze inside the timed loop.
struct position {
  tehai hand;
  ai_analysis_record analysis;
};

// Builds 256 positions for seat 1 from fixed seed 23, so every run times the same hands. The seat
// is put on turn as character 21 in push mode before any analysis. Each deal fills all TEHAI_SLOTS
// with no red fives and is sorted and analysed. It is then copied out together with the global
// ai_analysis.
std::vector<position> analysed_hands() {
  bench_load_table();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  current_seat = 1;
  seat_player[1].chara_id = 21;
  seat_player[1].ai_flag = AI_FLAG_PUSH;
  std::vector<position> out;
  for (const auto& deal : shuffled_deals(256, TEHAI_SLOTS, 23)) {
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      seat_tehai[1].hai[i] = deal[i];
      seat_tehai[1].aka[i] = 0;
    }
    tehai_sort(1);
    ai_analyze(1, 0);
    out.push_back({seat_tehai[1], ai_analysis});
  }
  return out;
}

using four = std::array<int32_t, 4>;
// The argument lists of the schedule, each once.
constexpr four CALLS_600_610[] = {{1, 1, 3, 1}, {1, 1, 3, 2}, {1, 1, 3, 5}, {0, 1, 2, 5},
                                  {1, 1, 0, 1}, {1, 1, 0, 2}, {1, 1, 1, 5}, {1, 0, 1, 5},
                                  {1, 1, 0, 5}, {0, 1, 1, 5}, {0, 0, 1, 5}, {1, 0, 0, 5},
                                  {0, 1, 0, 5}, {0, 0, 0, 5}};
constexpr four CALLS_620[] = {{0, 1, 90, 5}, {1, 1, 1, 1}, {1, 1, 1, 2}, {0, 1, 1, 1},
                              {0, 1, 1, 2},  {1, 1, 2, 5}, {0, 1, 1, 5}, {1, 1, 1, 5},
                              {1, 0, 1, 5},  {0, 0, 1, 5}, {0, 1, 0, 5}, {0, 0, 0, 5}};
constexpr four CALLS_630[] = {{1, 1, 1, 1}, {1, 1, 1, 2}, {0, 1, 1, 1}, {0, 1, 1, 2},
                              {1, 1, 1, 5}, {0, 1, 1, 5}, {0, 0, 1, 5}, {1, 0, 1, 5},
                              {0, 1, 0, 5}, {0, 0, 0, 5}};
// Rules 640 and 670 take three arguments; the fourth element is zero from aggregate initialisation
// and never passed.
constexpr four CALLS_640[] = {{1, 1, 90}, {1, 1, 1}, {0, 1, 90}, {0, 1, 1}, {0, 0, 1}, {0, 0, 0}};
constexpr four CALLS_670[] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};

// Clears ai_reason before every call, so each call starts from no decision, as if it were the
// first of the decision.
template <class F>
void each_call(const four* calls, size_t n, const F& f) {
  for (size_t i = 0; i < n; i++) {
    ai_reason = AI_REASON_NONE;
    f(calls[i]);
  }
}

void BM_BlockRules600To670(benchmark::State& state) {
  const std::vector<position> hands = analysed_hands();
  size_t i = 0;
  int64_t chosen = 0;
  for (auto _ : state) {
    // Restoring the hand and its analysis undoes whatever the rules changed in them during the
    // previous iteration.
    const position& p = hands[i++ % hands.size()];
    seat_tehai[1] = p.hand;
    ai_analysis = p.analysis;
    // Rules 600 and 610 share one argument list. ai_reason is cleared again between them so that
    // 610 also runs in full.
    each_call(CALLS_600_610, std::size(CALLS_600_610), [](const four& a) {
      ai_rule_600_kanchan_ryanmen_compound(a[0], a[1], a[2], a[3]);
      ai_reason = AI_REASON_NONE;
      ai_rule_610_edge_1124_kanchan(a[0], a[1], a[2], a[3]);
    });
    each_call(CALLS_620, std::size(CALLS_620), [](const four& a) {
      ai_rule_620_ryankanchan_toitsu_six_blocks(a[0], a[1], a[2], a[3]);
    });
    each_call(CALLS_630, std::size(CALLS_630),
              [](const four& a) { ai_rule_630_ryankanchan_toitsu(a[0], a[1], a[2], a[3]); });
    each_call(CALLS_640, std::size(CALLS_640),
              [](const four& a) { ai_rule_640_kanchan_chain(a[0], a[1], a[2]); });
    // Rule 660 runs once with argument 0 outside each_call, so its clear is done here.
    ai_reason = AI_REASON_NONE;
    ai_rule_660_counts_0102010(0);
    each_call(CALLS_670, std::size(CALLS_670),
              [](const four& a) { ai_rule_670_counts_010212100(a[0], a[1], a[2]); });
    // ai_reason here reflects only the last call, rule 670 with {0,0,0}. Counting it keeps the
    // rule calls from being optimised away.
    chosen += ai_reason != AI_REASON_NONE ? 1 : 0;
    benchmark::DoNotOptimize(seat_tehai[1].discard_slot);
  }
  // Calls per iteration: 2·14 for 600 and 610, plus 12, 10, 6, one for rule 660 and 4, which makes
  // 61.
  state.counters["calls"] = 2 * std::size(CALLS_600_610) + std::size(CALLS_620) +
                            std::size(CALLS_630) + std::size(CALLS_640) + 1 +
                            std::size(CALLS_670);
  benchmark::DoNotOptimize(chosen);
}
BENCHMARK(BM_BlockRules600To670)->Unit(benchmark::kMicrosecond);

}  // namespace
