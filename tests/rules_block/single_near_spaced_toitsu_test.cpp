// Rule 550, a single or a pair tile beside pairs spaced one rank apart: the pair-plan gate, the
// four passes with their own filters and vetoes, and the block count that ends it after pass 2.
#include <string>
#include <vector>

#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_550(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_550_single_near_spaced_toitsu(shanten_mode, dora_guard); });
}

TEST_F(AiTest, Rule550PassesOnTheirShapes) {
  struct pass_case {
    const char* name;
    const char* hand;
    int32_t block_count;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const pass_case cases[] = {
      {"pass 1: the lone 1 of 1,3,5,5,7,7", "135577m1z2z3z", 5, 1, 901},
      {"pass 1 mirrored: the 9 of 3,3,5,5,7,9", "335579m1z2z3z", 5, 9, 911},
      {"pass 1: a triplet below fits, the 2 goes", "111246688m1z2z", 5, 2, 901},
      {"pass 1: the 1 held beside the 3 vetoes it", "1357799m1z2z3z", 5, 0, 0},
      {"pass 2: a 5 of 3,3,5,5,7", "33557m1z2z3z", 6, 5, 100},
      {"pass 2: vetoed by a 1 beyond the outer pair", "133557m1z2z3z", 6, 0, 0},
      {"pass 3: the 1 of 1,3,3,5,5 (five blocks)", "13355m1z2z3z", 5, 1, 0},
      {"... not tried with six blocks", "13355m1z2z3z", 6, 0, 0},
      {"pass 4: a 4 of 2,3,4,4,6,6,8,8 (five blocks)", "23446688m1z2z3z", 5, 4, 20},
      {"... not tried with six blocks", "23446688m1z2z3z", 6, 0, 0},
  };
  for (const pass_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ai_analysis.block_count = c.block_count;
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 550, c.sub);
    EXPECT_EQ(want, rule_550(0, 1)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule550PairPlansStopIt) {
  for (int32_t yaku : {AI_YAKU_CHIITOI, AI_YAKU_TOITOI, AI_YAKU_SUUANKOU, AI_YAKU_ROUTOU}) {
    reset_table();
    open_table("135577m1z2z3z");
    seat(SEAT).ai_yaku = yaku;
    EXPECT_EQ(decision{}, rule_550(0, 0)) << yaku;
  }
}

TEST_F(AiTest, Rule550AcceptanceOnlyInPassesTwoAndFour) {
  // Pass 1 never asks for the best acceptance: 551 on a slot below it.
  open_table("135577m1z2z3z");
  acceptance(1, ACCEPTANCE - 3);
  EXPECT_EQ(chosen(1, 551, 900), rule_550(1, 0));
  // Pass 2 does.
  reset_table();
  open_table("33557m1z2z3z");
  ai_analysis.block_count = 6;
  acceptance(5, ACCEPTANCE - 3);
  EXPECT_EQ(decision{}, rule_550(1, 0));
  EXPECT_EQ(chosen(5, 550, 100), rule_550(0, 0));
}

TEST_F(AiTest, Rule550LaterPassesRefuseDoraWhateverTheGuard) {
  // Pass 2 with a red five: the plain 5 goes even when the red one lies in a lower slot.
  open_table("33057m1z2z3z");
  ai_analysis.block_count = 6;
  int32_t plain = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == 5 && seat_tehai[SEAT].aka[i] == 0) plain = i;
  EXPECT_EQ((decision{550, 100, plain, 5}), rule_550(0, 0));
  // Pass 3 with the 1 a dora: refused at guard 0; pass 1's shape takes a dora at guard 0 only.
  reset_table();
  dora("9m");
  open_table("13355m1z2z3z");
  EXPECT_EQ(decision{}, rule_550(0, 0));
  reset_table();
  dora("9m");
  open_table("135577m1z2z3z");
  EXPECT_EQ(decision{}, rule_550(0, 1));
  EXPECT_EQ(chosen(1, 550, 900), rule_550(0, 0));
  // Pass 3: the gap tile beside the single a dora keeps it.
  reset_table();
  dora("1m");
  open_table("13355m1z2z3z");
  EXPECT_EQ(decision{}, rule_550(0, 0));
}

TEST_F(AiTest, Rule550NeverReadsAcrossASuit) {
  // 5,5,7,7,9 of circles, pass 3 read from the 9: the 1s two ranks on is another suit.
  open_table("5577p9p1s2z3z");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chosen(19, 550, 10), rule_550(0, 1));
}

}  // namespace
