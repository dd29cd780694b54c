// Rules 560 and 590, a lone tile beside one fixed compound of its suit: rule 560's gates, its
// code that never carries shanten_mode and the distance in its detail; rule 590's live corner
// wait, its block side and its guard. Neither writes a line.
#include <string>
#include <vector>

#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

// Runs rule 560 for SEAT inside decide; each test compares what comes back with chosen(tile, code,
// sub), or with an empty decision{} when the rule picks nothing.
decision rule_560(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_560_counts_0101310(shanten_mode, dora_guard); });
}
decision rule_590(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_590_isolated_five_toitsu_side(shanten_mode, dora_guard); });
}

// Sets the two counts rule 560 runs on; Rule560GatesAndGuard shows that a second toitsu or a sixth
// block leaves it with no decision.
void five_blocks_one_pair() {
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 1;
}

// The sub reads as hundreds = distance + 2, tens 1 when read from the low end and 2 when read from
// the 9, and units the dora_guard: 2 with 4,5,5,5,6 lies one rank from the 4, giving 311, and 5
// beside 1,2,2,2,3, read from the 9 at distance 4, gives 621.
TEST_F(AiTest, Rule560DistanceInTheDetail) {
  struct lone_case {
    const char* name;
    const char* hand;
    int32_t tile;  // 0: no decision
    int32_t sub;   // with dora_guard 1
  };
  const lone_case cases[] = {
      {"1 with 3,4,4,4,5", "134445m1z1z2z", 1, 211},
      {"2 with 4,5,5,5,6 (distance 1)", "245556m1z1z2z", 2, 311},
      {"3 with 5,6,6,6,7 (distance 2)", "356667m1z1z2z", 3, 411},
      {"... vetoed by a held 1", "1356667m1z1z2z", 0, 0},
      {"5 with 7,8,8,8,9 (distance 4)", "578889m1z1z2z", 5, 611},
      {"9 with 5,6,6,6,7", "566679m1z1z2z", 9, 221},
      {"5 with 1,2,2,2,3 (distance 4, read from the 9)", "122235m1z1z2z", 5, 621},
      {"a 6 held beside the 1,3,1 is no gap", "1344456m1z1z2z", 0, 0},
  };
  for (const lone_case& c : cases) {
    reset_table();
    open_table(c.hand);
    five_blocks_one_pair();
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 560, c.sub);
    EXPECT_EQ(want, rule_560(1, 1)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

// The 1's acceptance is lowered, yet shanten mode 1 still takes it, and both modes give the same
// 210, so the mode changes neither the choice nor the code.
TEST_F(AiTest, Rule560WritesItsCodeWithoutShantenModeAndNeverTestsAcceptance) {
  open_table("134445m1z1z2z");
  five_blocks_one_pair();
  acceptance(1, ACCEPTANCE - 2);
  EXPECT_EQ(chosen(1, 560, 210), rule_560(1, 0));
  EXPECT_EQ(chosen(1, 560, 210), rule_560(0, 0));
}

TEST_F(AiTest, Rule560GatesAndGuard) {
  open_table("134445m1z1z2z");
  five_blocks_one_pair();
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, rule_560(0, 1));
  five_blocks_one_pair();
  ai_analysis.block_count = 6;
  EXPECT_EQ(decision{}, rule_560(0, 1));
  reset_table();
  // With the 9m indicator the 1 is a dora: guard 1 refuses the lone 1, and guard 0 discards it
  // with units digit 0.
  dora("9m");
  open_table("134445m1z1z2z");
  five_blocks_one_pair();
  EXPECT_EQ(decision{}, rule_560(0, 1));
  EXPECT_EQ(chosen(1, 560, 210), rule_560(0, 0));
}

TEST_F(AiTest, Rule560NeverReadsAcrossASuit) {
  // 9m beside 5,6,6,6,7 with 1p and 2p held: the next suit is no neighbour and no partner.
  open_table("566679m12p1z1z");
  five_blocks_one_pair();
  EXPECT_EQ(chosen(9, 560, 221), rule_560(0, 1));
}

// The code here is 590 plus the shanten mode, so mode 1 gives 591; the sub's tens are 1 when the
// corner is read from the 1 end and 2 from the 9 end, and its units follow the dora_guard.
TEST_F(AiTest, Rule590IsolatedFiveBetweenCornerAndBlock) {
  struct five_case {
    const char* name;
    const char* hand;
    const char* in_sight;
    int32_t sub;  // 0: no decision
  };
  const five_case cases[] = {
      {"1,1,3 and 7,8", "113578m1z2z", "", 11},
      {"1,1,3 and 7,7,8", "1135778m1z2z", "", 11},
      {"1,1,3 and 7,8,8", "1135788m1z2z", "", 11},
      {"1,1,3 and 7,7,8,8: four tiles", "11357788m1z2z", "", 0},
      {"the corner's 2s all known", "113578m1z2z", "2222m", 0},
      {"three 2s known: still live", "113578m1z2z", "222m", 11},
      {"a 9 held", "1135789m1z2z", "", 0},
      {"2,3 and 7,9,9 read from the 9", "235799m1z2z", "", 21},
      {"... its 8s all known", "235799m1z2z", "8888m", 0},
      {"a 4 held beside the 5", "1134578m1z2z", "", 0},
  };
  for (const five_case& c : cases) {
    reset_table();
    open_table(c.hand);
    // A corner stays live while any copy of its wait is unseen: four known 2s stop it, three do
    // not.
    visible(c.in_sight);
    const decision want = c.sub == 0 ? decision{} : chosen(5, 591, c.sub);
    EXPECT_EQ(want, rule_590(1, 1)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule590GuardAndAcceptance) {
  dora("4m");
  open_table("113578m1z2z");
  EXPECT_EQ(decision{}, rule_590(0, 1));
  EXPECT_EQ(chosen(5, 590, 10), rule_590(0, 0));
  reset_table();
  // The 0 is the red five: guard 1 keeps it, and guard 0 lets it go with sub 10.
  open_table("113078m1z2z");
  EXPECT_EQ(decision{}, rule_590(0, 1));
  EXPECT_EQ(chosen(5, 590, 10), rule_590(0, 0));
  // Unlike rule 560, rule 590 tests acceptance under shanten mode 1: a 5 one below ACCEPTANCE is
  // refused.
  acceptance(5, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_590(1, 0));
}

}  // namespace
