// Rule 770, the pair inside overlapping ryanmen: the shanten_mode and dora_guard overwrites, its
// two return states, the situation gates, the red five that keeps step 3 off, the red copy of a
// pair of fives, step 9's lines, step 18's fixed code and the order of its steps.
#include <string>
#include <vector>

#include "ai/rules_shape/rules_shape.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"
#include "tests/rules_shape/two_shanten_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_770(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band = 5) {
  return decide(SEAT, [=] {
    ai_rule_770_shared_ryanmen_machi(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// A hand at two-shanten with a pair and no compound shape counted: no gate stops situation 0.
void table_770(const char* h) {
  shape_gate::two_shanten_table(h);
  ai_analysis.shape_single = ai_analysis.shape_penchan = ai_analysis.shape_11_inner = 0;
}

// 1,1,2,3,4,4 with no 5 and a triplet of 6s: steps 3 and 4 take a 1 at distance 0. (Without
// the 6s the pair of 4s would fit step 3 read from the other end, at distance 5.)
constexpr const char* EDGE_1_4 = "112344666m1z2z";

TEST_F(AiTest, Rule770Step3RefusesAnUnseenRedFiveBeyondAndStep4TakesIt) {
  struct red_case {
    const char* name;
    const char* indicators;
    bool red_seen;
    int32_t sub;
  };
  const red_case cases[] = {
      {"the red 5 still unseen", "", false, 21},
      {"the red 5 seen", "", true, 1},
      {"the 5 a dora", "4m", true, 21},
  };
  for (const red_case& c : cases) {
    reset_table();
    dora(c.indicators);
    table_770(EDGE_1_4);
    if (c.red_seen) ai_analysis.aka_unseen[5] = 0;
    EXPECT_EQ(chosen(1, 770, c.sub), rule_770(0, 1, 0)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule770RedCopyOfAPairOfFives) {
  // 2,2,3,4,5,5,7,8,8,9 (step 5) with one red 5: the red copy is refused whatever dora_guard
  // is, so the plain 5 goes.
  table_770("2234507889m1z");
  // The red copy in the lower of the two slots.
  int32_t first = -1;
  int32_t second = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == 5) (first < 0 ? first : second) = i;
  ASSERT_GE(second, 0);
  seat_tehai[SEAT].aka[first] = 1;
  seat_tehai[SEAT].aka[second] = 0;
  EXPECT_EQ((decision{770, 50, second, 5}), rule_770(0, 0, 0));
}

TEST_F(AiTest, Rule770Step9WritesItsLines) {
  struct overlap_case {
    const char* hand;
    int32_t tile;
    int32_t sub;
    lines_t want;
  };
  const overlap_case cases[] = {
      {"235677m1z2z3z", 7, 100,
       {"・0,1,1,0,1,1,2,0 の形",
        "　左の両面待ちと右の待ちが被っているので、右を順子で確定してしまう"}},
      {"334578m1z2z3z", 3, 110,
       {"・0,2,1,1,0,1,1,0 の形",
        "　右の両面待ちと左の待ちが被っているので、左を順子で確定してしまう"}},
  };
  for (const overlap_case& c : cases) {
    reset_table();
    table_770(c.hand);
    EXPECT_EQ(chosen(c.tile, 770, c.sub + 1), rule_770(1, 1, 0)) << c.hand;
    EXPECT_EQ(c.want, lines(SEAT)) << c.hand;
  }
  // Both tiles beside the pair held four times: neither step 9 nor step 10 takes it.
  reset_table();
  table_770("235555666677m1z");
  EXPECT_EQ(decision{}, rule_770(1, 1, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Step 10's same codes write nothing: 4,5,6,6 (a 6 of 3-9).
  reset_table();
  table_770("4566m1z2z3z");
  EXPECT_EQ(chosen(6, 770, 101), rule_770(1, 1, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
}

TEST_F(AiTest, Rule770Step18AlwaysWrites770) {
  // 1,2,2,3,4,5,6,6 with no pair counted: only step 18's vector fits, and the call's
  // shanten_mode 1 stays in force (the other steps would write 771).
  table_770("12234566m1z2z3z");
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(chosen(2, 770, 741), rule_770(1, 1, 0));
  // Situation 4 at two-shanten: shanten_mode 1 raises dora_guard to 1.
  ai_analysis.shape_single = 1;
  EXPECT_EQ(chosen(2, 770, 4741), rule_770(1, 0, 4));
}

TEST_F(AiTest, Rule770OverwritesOfShantenModeAndDoraGuard) {
  // No pair: shanten_mode stays as passed unless two compound shapes or a lone honour dora
  // lower it, and then the 7 below the best acceptance is taken with code 770.
  table_770("235677m1z2z3z");
  ai_analysis.toitsu_count = 0;
  acceptance(7, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_770(1, 1, 0));
  ai_analysis.shape_13_open = 2;
  EXPECT_EQ(chosen(7, 770, 101), rule_770(1, 1, 0));
  reset_table();
  dora("2z");
  table_770("235677m3z5z6z");
  ai_analysis.toitsu_count = 0;
  acceptance(7, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(7, 770, 101), rule_770(1, 1, 0));
  // At two-shanten with shanten_mode 1 the guard is raised to 1: the 7 as a dora is refused.
  reset_table();
  dora("6m");
  table_770("235677m1z2z3z");
  ai_analysis.toitsu_count = 2;
  ai_analysis.block_count = 6;
  EXPECT_NE(7, rule_770(1, 0, 3).tile);
  shanten(1);
  EXPECT_EQ(chosen(7, 771, 3100), rule_770(1, 0, 3));
}

TEST_F(AiTest, Rule770ReturnStates) {
  // State B: iishanten, no pair, exactly two singles and a bare kanchan (1,3 of circles).
  table_770("235677m13p1z2z");
  shanten(1);
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single = 2;
  EXPECT_EQ(decision{}, rule_770(0, 1, 0));
  reset_table();
  table_770("235677m1z2z3z");
  shanten(1);
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single = 2;
  EXPECT_EQ(chosen(7, 770, 101), rule_770(0, 1, 0));
  // State A: a penchan or single, iishanten, no pair, no triplet, a bare 1,1 inside.
  reset_table();
  table_770("235677m1z2z3z");
  shanten(1);
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_penchan = 1;
  ai_analysis.shape_11_inner = 1;
  EXPECT_EQ(decision{}, rule_770(0, 1, 0));
  ai_analysis.shape_11_inner = 0;
  EXPECT_EQ(chosen(7, 770, 101), rule_770(0, 1, 0));
  // Situation 0 at iishanten without a pair or compounds: nothing without the guard.
  EXPECT_EQ(decision{}, rule_770(0, 0, 0));
}

TEST_F(AiTest, Rule770SituationGates) {
  struct gate_case {
    const char* name;
    int32_t situation_mode;
    int32_t block_count;
    int32_t toitsu_count;
    int32_t shanten_best;
    int32_t single;
    bool decides;
  };
  const gate_case cases[] = {
      {"1: a plain hand", 1, 5, 0, 2, 0, false},
      {"1: a pair", 1, 5, 1, 2, 0, true},
      {"2: five blocks and a pair", 2, 5, 1, 2, 0, true},
      {"2: four blocks at two-shanten", 2, 4, 1, 2, 0, false},
      {"2: four blocks at iishanten", 2, 4, 1, 1, 0, true},
      {"3: five blocks", 3, 5, 1, 2, 0, false},
      {"3: six blocks", 3, 6, 1, 2, 0, true},
      {"4: iishanten", 4, 5, 1, 1, 1, false},
      {"4: no single", 4, 5, 1, 2, 0, false},
      {"4: two-shanten with a single", 4, 5, 1, 2, 1, true},
      {"5: two-shanten", 5, 5, 1, 2, 0, false},
      {"5: iishanten, a pair", 5, 5, 1, 1, 0, true},
  };
  for (const gate_case& c : cases) {
    reset_table();
    table_770("235677m1z2z3z");
    ai_analysis.block_count = c.block_count;
    ai_analysis.toitsu_count = c.toitsu_count;
    ai_analysis.shape_single = c.single;
    shanten(c.shanten_best);
    // Situation 5 forces shanten_mode 1: the code reads 771.
    const int32_t reason = c.situation_mode == 5 ? 771 : 770;
    const decision want =
        c.decides ? chosen(7, reason, c.situation_mode * 1000 + 101) : decision{};
    EXPECT_EQ(want, rule_770(0, 1, c.situation_mode, 5)) << c.name;
  }
}

TEST_F(AiTest, Rule770NeverReadsAcrossASuit) {
  // 6,6,7,8,9,9 of characters with a 1p after it: step 3 reads the 6s forward at distance 5
  // (ranks 10 and 11 beyond are "not held", whatever the next suit holds).
  table_770("667899m1p2z3z");
  EXPECT_EQ(chosen(6, 770, 1), rule_770(0, 1, 0));
  // ... and 1,1,2,3,4,4 of circles after a 9m, read from its 4s: the 9m is not below them.
  reset_table();
  table_770("9m112344p2z3z");
  EXPECT_EQ(chosen(14, 770, 11), rule_770(0, 1, 0));
}

}  // namespace
