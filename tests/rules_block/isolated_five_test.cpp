// Rule 570, the isolated 5: the side codes of step 1 and when they suffice, its lines by
// acceptance, the two matcher vectors of step 2 and the iipeikou shapes of step 3 with their
// condition on the copies in sight.
#include <string>
#include <vector>

#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_570(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_570_isolated_five(shanten_mode, dora_guard); });
}

const lines_t STEP1_LINES = {"・左右に順子か塔子があり、5が繋がっていない形",
                             "　一気通貫や赤ドラを意識しないのであれば、落とした方が効率が良い"};

TEST_F(AiTest, Rule570SideCodes) {
  // The right side is always 7,8,9 (a run, code 3), so the 5 goes in the calls with
  // shanten_mode 0 only when the left side is a two-tile block (code 1), and in the calls with
  // shanten_mode 1 and a pair in the hand whenever the left side has a code at all.
  struct side_case {
    const char* left;  // ranks 1-3 of characters
    int32_t code;
  };
  const side_case cases[] = {
      {"23", 1},   {"2233", 1},  {"12233", 1}, {"1112233", 1}, {"11112233", 1},
      {"112233", 2}, {"123", 3}, {"1123", 3},   {"111123", 3},
      {"", 0},     {"3", 0},     {"11223", 0},  {"1223", 0},   {"12", 0},  {"22333", 0},
  };
  for (const side_case& c : cases) {
    for (int32_t mode = 0; mode <= 1; mode++) {
      reset_table();
      open_table((std::string(c.left) + "5789m1z2z").c_str());
      ai_analysis.toitsu_count = 1;
      const bool takes = mode == 0 ? c.code == 1 : c.code > 0;
      const decision want = takes ? chosen(5, 570 + mode, 1) : decision{};
      EXPECT_EQ(want, rule_570(mode, 1)) << c.left << " mode " << mode;
    }
  }
  // Without a pair the run on both sides is not enough even with shanten_mode 1.
  reset_table();
  open_table("1235789m1z2z");
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(decision{}, rule_570(1, 1));
}

TEST_F(AiTest, Rule570StepOneLinesOnlyWithTheBestAcceptance) {
  open_table("23578m1z2z3z");
  EXPECT_EQ(chosen(5, 570, 0), rule_570(0, 0));
  EXPECT_EQ(STEP1_LINES, lines(SEAT));
  acceptance(5, ACCEPTANCE - 4);
  EXPECT_EQ(chosen(5, 570, 0), rule_570(0, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  EXPECT_EQ(decision{}, rule_570(1, 0));
}

TEST_F(AiTest, Rule570FiveHeldFourTimesQualifiesOnlyInStepOne) {
  open_table("235555m78m1z2z");
  EXPECT_EQ(chosen(5, 570, 1), rule_570(0, 1));
  // 1,1,2,2,3 beside it: step 1 gives the left side code 0 and step 3 asks for a single 5.
  reset_table();
  open_table("112235555m78m1z");
  EXPECT_EQ(decision{}, rule_570(0, 1));
  reset_table();
  open_table("1122357m8m1z2z");
  EXPECT_EQ(chosen(5, 570, 201), rule_570(0, 1));
}

TEST_F(AiTest, Rule570MatcherVectors) {
  struct vector_case {
    const char* hand;
    int32_t sub;
  };
  const vector_case cases[] = {
      {"2357778m1z2z", 101},  // any, 1, 1, 0, 1, 0, 3, 1, any
      {"2333578m1z2z", 111},  // read from the 9
      {"23335777m8m1z", 121}, // any, 1, 3, 0, 1, 0, 3, 1, any
  };
  for (const vector_case& c : cases) {
    reset_table();
    open_table(c.hand);
    EXPECT_EQ(chosen(5, 570, c.sub), rule_570(0, 1)) << c.hand;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.hand;
  }
}

TEST_F(AiTest, Rule570IipeikouShapes) {
  struct shape_case {
    const char* name;
    const char* hand;
    const char* in_sight;
    int32_t mode;
    int32_t sub;  // 0: no decision
    lines_t want;
  };
  const shape_case cases[] = {
      {"shape A, one 3 in sight", "1122357m8m1z2z", "3m", 0, 200,
       {"・2,2,1,0,1,0,1,1,0 の形",
        "　3の残り牌が2枚以上あるなら一盃ロを期待して、5を捨ててしまう"}},
      {"shape A, two 3s in sight", "1122357m8m1z2z", "33m", 0, 0, {}},
      {"shape A, two 3s in sight, shanten_mode 1", "1122357m8m1z2z", "33m", 1, 200,
       {"・2,2,1,0,1,0,1,1,0 の形",
        "　5を捨てた場合に受け入れ牌数が最も多くなるなら、捨ててしまう"}},
      {"shape B", "235788m99m1z", "", 0, 210,
       {"・0,1,1,0,1,0,1,2,2 の形",
        "　7の残り牌が2枚以上あるなら一盃ロを期待して、5を捨ててしまう"}},
      {"shape B, two 7s in sight", "235788m99m1z", "77m", 0, 0, {}},
  };
  for (const shape_case& c : cases) {
    reset_table();
    open_table(c.hand);
    visible(c.in_sight);
    const decision want = c.sub == 0 ? decision{} : chosen(5, 570 + c.mode, c.sub);
    EXPECT_EQ(want, rule_570(c.mode, 0)) << c.name;
    EXPECT_EQ(c.want, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule570GuardRefusesTheRedFive) {
  open_table("23078m1z2z3z");
  EXPECT_EQ(decision{}, rule_570(0, 1));
  EXPECT_EQ(chosen(5, 570, 0), rule_570(0, 0));
}

}  // namespace
