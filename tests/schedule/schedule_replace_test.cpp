// Whether a discard rule may act over an earlier choice is the walk's business, read from the
// rule's registry line: a rule that stands aside is never called while a choice stands, a rule
// that replaces only in some situations is called only in those, and no rule is called for a
// seat in riichi or declaring it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ai/base/explain.h"
#include "ai/plan/analyze.h"
#include "ai/schedule/com_schedule.h"
#include "core/tile.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "tests/core/table_fixture.h"
#include "tests/support/table_setup.h"

namespace {

struct schedule_call {
  com_rule_id rule;
  std::vector<int32_t> args;
};

std::vector<schedule_call> walked;
int32_t calls_made = 0;

void record(com_rule_id rule, const int32_t* args) {
  walked.push_back({rule, {args, args + COM_RULE_INFO[rule].argc}});
}
void count(com_rule_id, const int32_t*) { calls_made++; }

// Every (rule, arguments) the schedule passes in a turn that chooses nothing, every item's
// condition holding.
std::vector<schedule_call> every_schedule_call() {
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  current_seat = 3;
  seat_player[3].chara_id = 12;
  seat_player[3].ai_yaku = AI_YAKU_SANSHOKU;
  walked.clear();
  for (auto& f : com_rule_call) f = record;
  com_schedule_p1();
  com_schedule_rest();
  com_schedule_reset();
  return walked;
}

TEST(ScheduleReplace, TheRulesWhoseLinesMayReplaceAChoice) {
  std::set<std::string> replacing;
  for (int32_t id = 0; id < COM_RULE_COUNT; id++)
    if (COM_RULE_INFO[id].replace.kind != COM_REPLACE_NEVER) replacing.insert(COM_RULE_INFO[id].name);
  const std::set<std::string> expected = {
      "ai_rule_120_kabe_dead_machi",
      "ai_rule_200_drop_penchan",
      "ai_rule_360_tanyao_break_yaochuu_toitsu",
      "ai_rule_810_closed_iishanten_ukeire",
      "ai_defence_choose",
      "ai_rule_930_tenpai_safe_to_all",
      "ai_rule_960_tenpai_no_threat_swap",
      "ai_rule_980_mawashi_uchi",
      "ai_rule_990_ippatsu_safe_swap",
      "ai_rule_4080_kuitan_yaochuu_pair",
      "ai_rule_4100_open_drop_yaochuu",
      "ai_rule_4140_kuitan_tenpai_yaochuu_pair",
      "ai_rule_22130_chanta_open_after_tenpai_choice",
      "ai_rule_22150_chanta_tenpai_rework",
      "ai_rule_24130_toitoi_after_tenpai_choice",
      "ai_rule_40020_somete_break_tenpai",
      "ai_rule_40100_somete_off_suit",
      "ai_rule_61010_nagashi_aim",
  };
  EXPECT_EQ(expected, replacing);
}

TEST(ScheduleReplace, RulesThatReplaceOnlyInSomeSituations) {
  const struct {
    com_rule_id rule;
    std::vector<int32_t> args;
    bool may;
  } cases[] = {
      {COM_RULE_120, {0, 3, 1}, true},
      {COM_RULE_120, {0, 3, 2}, true},
      {COM_RULE_120, {0, 3, 0}, false},
      {COM_RULE_200, {1, 3, 12}, true},
      {COM_RULE_200, {0, 3, 13}, true},
      {COM_RULE_200, {1, 3, 4}, false},
      {COM_RULE_200, {0, 4, 11}, false},
      {COM_RULE_810, {1, 2, 17, 1, 3}, true},
      {COM_RULE_810, {1, 2, 17, 1, 0}, false},
      {COM_RULE_4080, {0, 3}, true},
      {COM_RULE_4080, {1, 2}, false},
      {COM_RULE_DEFENCE, {1, 0}, true},
      {COM_RULE_800, {1, 1, 1}, false},
      {COM_RULE_TENPAI_FORM, {0, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.may, com_rule_may_replace(c.rule, c.args.data()))
        << COM_RULE_INFO[c.rule].name << " arg " << c.args.back();
}

TEST(ScheduleReplace, TheWalkCallsOverAChoiceOnlyWhatTheLineAllowsAndNothingInRiichi) {
  const std::vector<schedule_call> calls = every_schedule_call();
  ASSERT_GT(calls.size(), 1000u);
  match_state_reset();
  current_seat = 1;
  for (auto& f : com_rule_call) f = count;
  for (const schedule_call& c : calls) {
    const char* name = COM_RULE_INFO[c.rule].name;
    seat_player[1].riichi = seat_player[1].riichi_pending = 0;
    ai_reason = AI_REASON_NONE;
    calls_made = 0;
    com_rule_call_gated(c.rule, c.args.data());
    EXPECT_EQ(1, calls_made) << name;

    ai_reason = 300;
    calls_made = 0;
    com_rule_call_gated(c.rule, c.args.data());
    EXPECT_EQ(com_rule_may_replace(c.rule, c.args.data()) ? 1 : 0, calls_made) << name;

    for (int32_t in_riichi = 0; in_riichi < 2; in_riichi++) {
      ai_reason = AI_REASON_NONE;
      seat_player[1].riichi = in_riichi;
      seat_player[1].riichi_pending = 1 - in_riichi;
      calls_made = 0;
      com_rule_call_gated(c.rule, c.args.data());
      EXPECT_EQ(0, calls_made) << name;
    }
  }
  com_schedule_reset();
}

// With the real rules on real hands: every call the schedule makes of a rule that may not
// replace leaves an earlier choice, its detail, the chosen slot and the log as they were.
TEST(ScheduleReplace, ARuleThatMayNotReplaceLeavesAnEarlierChoiceUnchanged) {
  const std::vector<schedule_call> calls = every_schedule_call();
  load_pattern_table();
  const char* const hands[] = {
      "123m456p789s1345s9p",  // tenpai: 1s, 4s or 9p goes
      "1279m3588p12469s1z",   // loose: edges, a pair, a lone honour
      "2345m33p567p44s66s7s", // pairs and runs, a red-five candidate
  };
  for (const char* text : hands) {
    match_state_reset();
    core_tile_reset();
    settings_reset();
    ai_plan_reset();
    yama_pos = 60;
    current_seat = 1;
    seat_player[1].chara_id = 21;
    for (int s = 0; s < SEATS; s++) seat_player[s].ten = 25000;
    test_indicator(0, 13);
    set_hand_text(1, text);
    ai_analyze(1, 0);
    for (const schedule_call& c : calls) {
      if (com_rule_may_replace(c.rule, c.args.data())) continue;
      ai_reason = 77777;
      ai_reason_sub = 5;
      seat_tehai[1].discard_slot = 2;
      const int32_t lines = ai_explain_count[1];
      com_rule_call_gated(c.rule, c.args.data());
      EXPECT_EQ(77777, ai_reason) << COM_RULE_INFO[c.rule].name << " on " << text;
      EXPECT_EQ(5, ai_reason_sub) << COM_RULE_INFO[c.rule].name;
      EXPECT_EQ(2, seat_tehai[1].discard_slot) << COM_RULE_INFO[c.rule].name;
      EXPECT_EQ(lines, ai_explain_count[1]) << COM_RULE_INFO[c.rule].name;
    }
  }
}

}  // namespace
