// Rule 580, a lone 4, 5 or 6 between two blocks: step 1's 5 between blocks of three, step 2's
// passes with their sums and vetoes, and step 3's note that decides nothing.
#include <string>
#include <vector>

#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_580(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_580_counts_020110110(shanten_mode, dora_guard); });
}

const lines_t NOTE = {"・0,2,0,1,[1],0,1,1,0 の形、頭が2つ、6ブロック以上、対象牌4,5,6",
                      "　[ ]の部分を落とすのが、テンパイまでの受け入れ牌数は一番多くなる",
                      "　両面の間が入れば3面になるため、[ ]の捨て牌に拘らずに打っていく"};

TEST_F(AiTest, Rule580StepsOneAndTwo) {
  struct middle_case {
    const char* name;
    const char* hand;
    int32_t mode;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const middle_case cases[] = {
      {"2,3,3, 5, 7,8,8: step 1", "2335788m1z2z", 0, 5, 1},
      {"2,2,3, 5, 7,7,8: step 1", "2235778m1z2z", 1, 5, 1},
      {"2,3, 5, 7,8: step 2 takes the 5", "23578m1z2z3z", 0, 5, 101},
      {"1,2, 4, 6,7: a 4 needs three on its left", "12467m1z2z3z", 0, 0, 0},
      {"1,2,2, 4, 6,7: the 4", "122467m1z2z3z", 0, 4, 101},
      {"... kept at shanten_mode 1", "122467m1z2z3z", 1, 0, 0},
      {"3,4, 6, 8,8,9: the 6", "346889m1z2z3z", 0, 6, 101},
      {"... kept at shanten_mode 1", "346889m1z2z3z", 1, 0, 0},
      {"1, 3,4, 6, 8,8,9: the 1 vetoes the 6", "1346889m1z2z", 0, 0, 0},
      {"2,2,3,3, 5, 7,8: four on the left", "223357m8m1z2z", 0, 5, 101},
      {"2,3, 5, 7,8, 9 held: the 9 is no empty rank", "235789m1z2z", 0, 0, 0},
  };
  for (const middle_case& c : cases) {
    reset_table();
    open_table(c.hand);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 580 + c.mode, c.sub);
    EXPECT_EQ(want, rule_580(c.mode, 1)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule580StepTwoPassOrder) {
  // A 4 of circles fits pass 0 and a 5 of characters pass 1: the 4 goes first, but a tanyao
  // plan tries only the 5s.
  open_table("23578m122467p");
  EXPECT_EQ(chosen(14, 580, 100), rule_580(0, 0));
  seat(SEAT).ai_yaku = AI_YAKU_TANYAO;
  EXPECT_EQ(chosen(5, 580, 100), rule_580(0, 0));
}

TEST_F(AiTest, Rule580StepThreeWritesItsNoteWithoutADecision) {
  struct note_case {
    const char* name;
    const char* hand;
    int32_t block_count;
    int32_t toitsu_count;
    int32_t single;
    bool best_acceptance;
    bool note;
  };
  const note_case cases[] = {
      {"1,1, 3, 4, 6, 7 with six blocks and two pairs", "113467m55p99s", 6, 2, 0, true, true},
      {"read from the 9: 3, 4, 6, 7, 9, 9", "346799m55p11s", 6, 2, 0, true, true},
      {"the 4 below the best acceptance", "113467m55p99s", 6, 2, 0, false, false},
      {"five blocks", "113467m55p99s", 5, 2, 0, true, false},
      {"three pairs", "113467m55p99s", 6, 3, 0, true, false},
      {"an isolated single", "113467m55p99s", 6, 2, 1, true, false},
  };
  for (const note_case& c : cases) {
    for (int32_t mode = 0; mode <= 1; mode++) {
      reset_table();
      open_table(c.hand);
      ai_analysis.block_count = c.block_count;
      ai_analysis.toitsu_count = c.toitsu_count;
      ai_analysis.shape_single = c.single;
      ai_analysis.shape_penchan = 0;
      // The note's candidate must give the best acceptance even when shanten_mode is 0.
      if (!c.best_acceptance) {
        acceptance(4, ACCEPTANCE - 1);
        acceptance(6, ACCEPTANCE - 1);
      }
      EXPECT_EQ(decision{}, rule_580(mode, 0)) << c.name;
      EXPECT_EQ(c.note ? NOTE : lines_t{}, lines(SEAT)) << c.name << " mode " << mode;
    }
  }
}

TEST_F(AiTest, Rule580NeverReadsAcrossASuit) {
  // 5p between 2,3,3 and 7,8,8 of circles; 9m and 1s beside the suit are not its neighbours.
  open_table("9m2335788p1s");
  EXPECT_EQ(chosen(15, 580, 0), rule_580(0, 0));
}

}  // namespace
