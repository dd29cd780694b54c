// Rules 22020 and 22030: the outside hand weighs its 2s, 3s, 7s and 8s against the terminals
// beside them, and drops one of a pair of them.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;

decision rule_22020() { return decide(SEAT, [] { ai_rule_22020_chanta_terminal_blocks(); }); }
decision rule_22030() { return decide(SEAT, [] { ai_rule_22030_chanta_inner_pair_shapes(); }); }

// An outside-hand table: melds, hand, the shanten and block figures set outright.
void chanta_table(const char* meld_text, const char* h, int32_t shanten_best, int32_t blocks,
                  int32_t pairs) {
  reset_table();
  melds(SEAT, meld_text);
  open_table(h);
  plan(AI_YAKU_CHANTA);
  shanten(shanten_best);
  ai_analysis.block_count = blocks;
  ai_analysis.toitsu_count = pairs;
}

struct tile_case {
  const char* what;
  const char* melds;
  const char* hand;
  int32_t tile;  // 0: no choice
  int32_t sub;
};

void expect_cases(decision (*rule)(), const tile_case* cases, size_t n, int32_t shanten_best,
                  int32_t blocks, int32_t pairs, int32_t reason) {
  for (size_t i = 0; i < n; i++) {
    const tile_case& c = cases[i];
    chanta_table(c.melds, c.hand, shanten_best, blocks, pairs);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, reason, c.sub), rule()) << c.what;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.what;
  }
}

// ---- Rule 22020 ----

TEST_F(AiTest, Rule22020LoneTwosAndThreesWhileFewLowKindsAreHeld) {
  const tile_case cases[] = {
      {"lone 2", "", "2m789p789s33z44z55z+5z", 2, 20},
      {"lone 3", "", "3m789p789s33z44z55z+5z", 3, 30},
      {"lone 8", "", "8m123p123s33z44z55z+5z", 8, 80},
      {"lone 7", "", "7m123p123s33z44z55z+5z", 7, 70},
      // A closed hand keeps a 2 with a 4, a 3 with a 5, a 7 with a 6.
      {"closed 2 with a 4", "", "24m789p789s33z44z5z+5z", 0, 0},
      {"closed 3 with a 5", "", "35m789p789s33z44z5z+5z", 0, 0},
      {"closed 7 with a 6", "", "67m123p123s33z44z5z+5z", 0, 0},
      {"open 2 with a 4", "pon 5z", "24m789p789s33z+4z", 2, 20},
      {"open 7 with a 6", "pon 5z", "67m123p123s33z+4z", 7, 70},
  };
  expect_cases(rule_22020, cases, std::size(cases), 1, 4, 2, 22020);
}

TEST_F(AiTest, Rule22020LowKindCountAndADeadKind) {
  // Seven low kinds held: the lone 2 is no longer dropped as lone, but it is held once more
  // than each neighbour (pass 2).
  chanta_table("", "2m123p123s33z44z55z+5z", 1, 4, 2);
  EXPECT_EQ(chosen(2, 22020, 100), rule_22020());
  // A low kind not held with every copy in sight drops the count: the lone 2 again.
  visible("3333m");
  EXPECT_EQ(chosen(2, 22020, 20), rule_22020());
  // Six low kinds: lone.
  chanta_table("", "2m123p12s789s33z44z+4z", 1, 4, 2);
  EXPECT_EQ(chosen(2, 22020, 20), rule_22020());
}

TEST_F(AiTest, Rule22020HeldOnceMoreThanItsNeighbours) {
  const tile_case cases[] = {
      {"1 2 3 once each", "", "123m789p33z44z55z6z+6z", 0, 0},
      {"1 2 2 3", "", "1223m789p33z44z55z+5z", 2, 100},
      {"1 2 2 3 4, closed", "", "12234m789p33z44z5z+5z", 0, 0},
      {"1 2 2 3 4, open", "pon 6z", "12234m789p33z+5z", 2, 100},
      {"7 8 8 9", "", "7889m123p33z44z55z+5z", 8, 100},
      {"7 7 8 9", "", "123m7789p33z44z55z+5z", 17, 170},
      {"5 7 7 8 9, closed", "", "123m57789p33z44z5z+5z", 0, 0},
      {"6 7 7 8 9, closed", "", "123m67789p33z44z5z+5z", 0, 0},
      {"1 2 3 3", "", "789p1233s33z44z55z+5z", 23, 130},
  };
  expect_cases(rule_22020, cases, std::size(cases), 1, 4, 2, 22020);
}

TEST_F(AiTest, Rule22020SingleBesideATripletOfTerminals) {
  const tile_case cases[] = {
      {"1 1 1 2", "", "1112m789p789s33z4z+4z", 2, 200},
      {"8 9 9 9", "", "8999m123p789s33z4z+4z", 8, 210},
      {"1 1 1 3", "", "1113m789p789s33z4z+4z", 3, 220},
      {"7 9 9 9", "", "7999m123p789s33z4z+4z", 7, 230},
  };
  // Five blocks and a pair.
  expect_cases(rule_22020, cases, std::size(cases), 1, 5, 1, 22020);
  // Fewer blocks, or no pair: nothing.
  for (const tile_case& c : cases) {
    chanta_table(c.melds, c.hand, 1, 4, 1);
    EXPECT_EQ(decision{}, rule_22020()) << c.what;
    chanta_table(c.melds, c.hand, 1, 5, 0);
    EXPECT_EQ(decision{}, rule_22020()) << c.what;
  }
}

TEST_F(AiTest, Rule22020KeepsToTheSlotFilter) {
  chanta_table("", "2m789p789s33z44z55z+5z", 1, 4, 2);
  ai_analysis.may_discard[2] = 0;
  EXPECT_EQ(decision{}, rule_22020());
  chanta_table("", "2m789p789s33z44z55z+5z", 1, 4, 2);
  shanten_loss(2);
  EXPECT_EQ(decision{}, rule_22020());
  reset_table();
  dora("1m");
  open_table("2m789p789s33z44z55z+5z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  EXPECT_EQ(decision{}, rule_22020());
}

// ---- Rule 22030 ----

TEST_F(AiTest, Rule22030OneOfAPairOfTwosThreesSevensOrEights) {
  const tile_case cases[] = {
      {"2 2", "", "22m789p789s33z44z5z+5z", 2, 20},
      {"1 2 2", "", "122m789p789s33z44z+4z", 2, 20},
      {"1 1 2 2", "", "1122m789p789s33z4z+4z", 2, 20},
      {"1 1 1 2 2", "", "11122m789p789s33z+3z", 2, 20},
      {"3 3", "", "33m789p789s33z44z5z+5z", 3, 30},
      {"7 7 9", "", "123m123p779s33z44z+4z", 27, 70},
      {"8 8", "", "123m123p88s33z44z5z+5z", 28, 80},
      {"1 2 2 3", "", "1223m789p789s33z4z+4z", 2, 120},
      {"1 2 3 3", "", "1233m789p789s33z4z+4z", 3, 130},
      {"7 7 8 9", "", "123m7789p123s33z4z+4z", 17, 170},
      {"7 8 8 9", "", "123m7889p123s33z4z+4z", 18, 180},
      {"2 2 3 3", "", "2233m789p789s33z4z+4z", 3, 230},
      {"7 7 8 8", "", "123m7788p123s33z4z+4z", 17, 270},
  };
  expect_cases(rule_22030, cases, std::size(cases), 2, 5, 2, 22030);
  // At one-shanten the rule stands aside.
  for (const tile_case& c : cases) {
    chanta_table(c.melds, c.hand, 1, 5, 2);
    EXPECT_EQ(decision{}, rule_22030()) << c.what;
  }
}

}  // namespace
