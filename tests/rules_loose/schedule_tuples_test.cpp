// The argument tuples the discard schedule passes to rules 100-190, recorded over a whole walk,
// against the ones these rules are written for.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "state/checker_state.h"
#include "state/match_state.h"

namespace {

using tuple_t = std::vector<int32_t>;
std::map<com_rule_id, std::set<tuple_t>> passed;

void record(com_rule_id rule, const int32_t* args) {
  passed[rule].insert(tuple_t(args, args + COM_RULE_INFO[rule].argc));
}

// Every item runs: an empty hand (no rule chooses), the win checker's method, a pushing
// beginner of trait 2 and the sanshoku plan; the recorders stand in for rules 100-190.
void walk() {
  passed.clear();
  match_state_reset();
  ai_plan_reset();
  agari_checker_reset();
  com_schedule_reset();
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  current_seat = 3;
  seat_player[3].chara_id = 12;
  seat_player[3].ai_flag = AI_FLAG_PUSH;
  seat_player[3].ai_yaku = AI_YAKU_SANSHOKU;
  for (com_rule_id r : {COM_RULE_100, COM_RULE_110, COM_RULE_120, COM_RULE_130, COM_RULE_150,
                        COM_RULE_160, COM_RULE_180, COM_RULE_190})
    com_rule_call[r] = record;
  com_schedule_p1();
  com_schedule_rest();
  com_schedule_reset();
}

TEST(ScheduleTuples, Rule100GetsItsBandsAndModes) {
  walk();
  const std::set<std::array<int32_t, 2>> bands = {{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1},
                                                  {4, 1}, {3, 1}, {2, 2}, {2, 1}, {1, 1}};
  std::set<std::array<int32_t, 2>> seen_bands;
  std::set<int32_t> situations;
  ASSERT_FALSE(passed[COM_RULE_100].empty());
  for (const tuple_t& t : passed[COM_RULE_100]) {
    const int32_t shanten_mode = t[0], dora_guard = t[1], situation = t[2];
    EXPECT_TRUE(shanten_mode == 0 || shanten_mode == 1) << shanten_mode;
    EXPECT_TRUE(dora_guard >= 0 && dora_guard <= 3) << dora_guard;
    EXPECT_TRUE(situation >= 0 && situation <= 6) << situation;
    const std::array<int32_t, 2> band = {t[3], t[4]};
    EXPECT_EQ(1u, bands.count(band)) << band[0] << "," << band[1];
    // Situations 4-6 come only with the whole band.
    if (situation >= 4) {
      EXPECT_EQ((std::array<int32_t, 2>{5, 1}), band) << situation;
    }
    seen_bands.insert(band);
    situations.insert(situation);
  }
  EXPECT_EQ(bands, seen_bands);
  EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3, 4, 5, 6}), situations);
}

TEST(ScheduleTuples, Rules110To190GetTheTuplesTheyAreWrittenFor) {
  walk();
  EXPECT_EQ((std::set<tuple_t>{{0}}), passed[COM_RULE_110]);
  // Situation 1 with thresholds 3 and 2 is passed too, and never chooses.
  EXPECT_EQ((std::set<tuple_t>{{1, 4, 0}, {1, 4, 2}, {1, 3, 0}, {1, 2, 0}, {0, 3, 0}, {0, 2, 0},
                               {0, 4, 1}, {1, 3, 1}, {1, 2, 1}, {0, 3, 1}, {0, 2, 1}}),
            passed[COM_RULE_120]);
  EXPECT_EQ((std::set<tuple_t>{{1, 4, 1}, {1, 3, 1}, {0, 4, 1}, {0, 3, 1}, {0, 4, 0}}),
            passed[COM_RULE_130]);
  EXPECT_EQ((std::set<tuple_t>{{1}, {0}}), passed[COM_RULE_160]);
  EXPECT_EQ((std::set<tuple_t>{{2, 4}}), passed[COM_RULE_180]);
  EXPECT_EQ((std::set<tuple_t>{{}}), passed[COM_RULE_190]);
  ASSERT_FALSE(passed[COM_RULE_150].empty());
  for (const tuple_t& t : passed[COM_RULE_150]) {
    EXPECT_TRUE(t[0] == 0 || t[0] == 1);
    EXPECT_TRUE(t[1] >= 0 && t[1] <= 2);
    EXPECT_TRUE(t[2] >= 0 && t[2] <= 4);
    EXPECT_TRUE(t[3] == 0 || t[3] == 1);
    // Four known copies only as (0, 0, 4, 0).
    if (t[2] == 4) {
      EXPECT_EQ((tuple_t{0, 0, 4, 0}), t);
    }
  }
}

}  // namespace
