// The stand-ins of the registry's NOT_BUILT discard rules choose nothing: a whole turn of a
// hand that cannot keep tenpai leaves the decision record and the log as they were, one that can
// is decided by the tenpai chooser alone, and every entry still NOT_BUILT, called directly,
// stands aside.
#include <gtest/gtest.h>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "tests/core/table_fixture.h"

// Every conditional item runs: the checker's method, a pushing beginner of trait 2 and the
// sanshoku plan.
static void whole_turn_of_seat_3(const char* hand, int drawn) {
  load_pattern_table();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  current_seat = 3;
  seat_player[3].chara_id = 12;
  seat_player[3].ai_flag = AI_FLAG_PUSH;
  seat_player[3].ai_yaku = AI_YAKU_SANSHOKU;
  set_hand_text(3, hand);
  seat_tehai[3].hai[13] = drawn;
  seat_tehai[3].discard_slot = 13;
  com_schedule_p1();
  com_schedule_rest();
}

TEST(ScheduleNotBuilt, NoRuleChoosesWithoutATenpaiDiscard) {
  whole_turn_of_seat_3("147m258p369s1234z", 35);
  EXPECT_EQ(AI_REASON_NONE, ai_reason);
  EXPECT_EQ(0, ai_reason_sub);
  EXPECT_EQ(13, seat_tehai[3].discard_slot);
  for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(0, ai_explain_count[s]);
  // The walk went to its end.
  EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
}

TEST(ScheduleNotBuilt, OnlyTheTenpaiChooserChoosesYet) {
  whole_turn_of_seat_3("123m456p789s1122z", 33);
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  EXPECT_EQ(0, ai_reason_sub);
  EXPECT_EQ(13, seat_tehai[3].discard_slot);
  EXPECT_EQ(3, ai_explain_count[3]);  // the tag and the chooser's two lines
  EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
}

TEST(ScheduleNotBuilt, EveryNotBuiltEntryChoosesNothing) {
  match_state_reset();
  ai_plan_reset();
  current_seat = 1;
  seat_tehai[1].discard_slot = 13;
  const int32_t args[COM_ARGS_MAX] = {1, 1, 1, 1, 1, 1, 5};
  for (int32_t id = 0; id < COM_RULE_COUNT; id++) {
    if (COM_RULE_INFO[id].built) continue;
    COM_RULE_INFO[id].call(COM_RULE_INFO[id].id, args);
    EXPECT_EQ(AI_REASON_NONE, ai_reason) << COM_RULE_INFO[id].name;
    EXPECT_EQ(13, seat_tehai[1].discard_slot) << COM_RULE_INFO[id].name;
  }
}
