// The walk's ends: over an empty hand no rule chooses and the decision record and the log stay
// as they were; over a real hand the acceptance chooser ends the walk, the tenpai chooser first
// when a discard keeps the hand tenpai. Every rule of the schedule is a real rule: no registry
// line stands in as NOT_BUILT any more.
#include <gtest/gtest.h>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "tests/core/table_fixture.h"

TEST(ScheduleWalkEnd, NoRuleChoosesFromAnEmptyHand) {
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  // Every conditional item runs: the checker's method, a pushing beginner of trait 2 and the
  // sanshoku plan.
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  current_seat = 3;
  seat_player[3].chara_id = 12;
  seat_player[3].ai_flag = AI_FLAG_PUSH;
  seat_player[3].ai_yaku = AI_YAKU_SANSHOKU;
  seat_tehai[3].discard_slot = 13;
  com_schedule_p1();
  com_schedule_rest();
  EXPECT_EQ(AI_REASON_NONE, ai_reason);
  EXPECT_EQ(0, ai_reason_sub);
  EXPECT_EQ(13, seat_tehai[3].discard_slot);
  for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(0, ai_explain_count[s]);
  // The walk went to its end.
  EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
}

TEST(ScheduleWalkEnd, EveryRuleOfTheScheduleIsBuilt) {
  for (int32_t id = 0; id < COM_RULE_COUNT; id++)
    EXPECT_EQ(1, COM_RULE_INFO[id].built) << COM_RULE_INFO[id].name;
}

TEST(ScheduleWalkEnd, TheAcceptanceChooserEndsTheWalkOverARealHand) {
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  current_seat = 2;
  seat_player[2].chara_id = 22;
  // 2 3 4m 4 5 6p 6 7 8s 3 4 5s and a lone 2p drawn: no honour, no terminal.
  const int32_t hai[TEHAI_SLOTS] = {2, 3, 4, 14, 15, 16, 26, 27, 28, 23, 24, 25, 0, 12};
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) seat_tehai[2].hai[i] = hai[i];
  tehai_sort(2);
  ai_analyze(2, 0);
  com_schedule_p1();
  com_schedule_rest();
  EXPECT_EQ(80, ai_reason / 10);
  EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
}

TEST(ScheduleWalkEnd, TheTenpaiChooserDecidesATenpaiHand) {
  load_pattern_table();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  current_seat = 3;
  seat_player[3].chara_id = 12;
  // 123m 456p 789s and the east and south pairs, west drawn: only the west keeps tenpai.
  set_hand_text(3, "123m456p789s1122z");
  seat_tehai[3].hai[13] = 33;
  ai_analyze(3, 0);
  // The fold policy's silent probe has left its tenpai choice; the turn clears the record
  // before its schedule.
  ai_reason = ai_reason_sub = 0;
  com_schedule_p1();
  com_schedule_rest();
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  EXPECT_EQ(0, ai_reason_sub);
  EXPECT_EQ(13, seat_tehai[3].discard_slot);
  EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
}
