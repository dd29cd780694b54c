// Rules 22040-22070: the outside hand drops 2s, 3s, 7s and 8s by their neighbours, breaks weak
// terminal-side blocks, and drops a lone 2 or 3 (7 or 8) beside a pair of terminals.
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

decision rule_22040() { return decide(SEAT, [] { ai_rule_22040_chanta_neighbour_counts(); }); }
decision rule_22050() { return decide(SEAT, [] { ai_rule_22050_chanta_feasible_suits(); }); }
decision rule_22060() { return decide(SEAT, [] { ai_rule_22060_chanta_simple_inner(); }); }
decision rule_22070() { return decide(SEAT, [] { ai_rule_22070_chanta_two_with_pair(); }); }

void chanta_table(const char* meld_text, const char* h, int32_t shanten_best,
                  const char* indicators = "") {
  reset_table();
  melds(SEAT, meld_text);
  dora(indicators);
  open_table(h);
  plan(AI_YAKU_CHANTA);
  shanten(shanten_best);
}

struct tile_case {
  const char* what;
  const char* melds;
  const char* hand;
  const char* dora;
  int32_t tile;  // 0: no choice
  int32_t sub;
};

void expect_cases(decision (*rule)(), int32_t reason, const tile_case* cases, size_t n,
                  int32_t shanten_best) {
  for (size_t i = 0; i < n; i++) {
    const tile_case& c = cases[i];
    chanta_table(c.melds, c.hand, shanten_best, c.dora);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, reason, c.sub), rule()) << c.what;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.what;
  }
}

// ---- Rule 22040 ----

TEST_F(AiTest, Rule22040IsolatedTileOfAClosedHandWhateverThePlanOrShanten) {
  chanta_table("", "8m789p789s33z44z55z+5z", 2);
  ai_analysis.may_discard[8] = 0;
  shanten_loss(8);
  EXPECT_EQ(chosen(8, 22040, 200), rule_22040());
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // A dora stays.
  chanta_table("", "8m789p789s33z44z55z+5z", 2, "7m");
  EXPECT_EQ(decision{}, rule_22040());
  // At one-shanten the rule stands aside.
  chanta_table("", "8m789p789s33z44z55z+5z", 1);
  EXPECT_EQ(decision{}, rule_22040());
}

TEST_F(AiTest, Rule22040HeldMoreOftenThanItsNeighbours) {
  const tile_case cases[] = {
      {"2 2 3", "", "223m789p789s33z44z+4z", "", 2, 20},
      {"2 2 3 4, closed", "", "2234m789p789s33z4z+4z", "", 0, 0},
      {"2 2 3 4, open", "pon 6z", "2234m789p789s+4z", "", 2, 20},
      {"2 3 3", "", "233m789p789s33z44z+4z", "", 3, 30},
      {"7 8 8", "", "788p123m123s33z44z+4z", "", 18, 80},
      {"7 7 8", "", "778p123m123s33z44z+4z", "", 17, 70},
      {"2 2 3 3, closed", "", "2233m789p789s33z4z+4z", "", 0, 0},
      {"2 2 3 3, open", "pon 6z", "2233m789p789s+3z", "", 2, 120},
      {"7 7 8 8, open", "pon 6z", "7788p123m123s+3z", "", 17, 170},
      {"7 8 8, open", "pon 6z", "788p123m123s3z+3z", "", 18, 80},
      {"2 2 3 3, open, dora 2", "pon 6z", "2233m789p789s+3z", "1m", 3, 130},
      {"2 2 3, dora 2", "", "223m789p789s33z44z+4z", "1m", 0, 0},
  };
  expect_cases(rule_22040, 22040, cases, std::size(cases), 2);
}

// ---- Rule 22050 ----

TEST_F(AiTest, Rule22050BreaksTheEdgeWhoseMissingTileIsMostInSightFirst) {
  chanta_table("", "12m12p789s33z44z55z+5z", 1);
  EXPECT_EQ(chosen(2, 22050, 20), rule_22050());
  EXPECT_EQ(lines_t{}, lines(SEAT));
  visible("33m3333p");
  EXPECT_EQ(chosen(12, 22050, 20), rule_22050());
  // The other shapes by the copies of their missing tile.
  const tile_case cases[] = {
      {"1 _ 3", "", "13m789p789s33z44z5z+5z", "", 3, 30},
      {"7 _ 9", "", "79m123p123s33z44z5z+5z", "", 7, 70},
      {"_ 8 9", "", "89m123p123s33z44z5z+5z", "", 8, 80},
      {"_ 2 3", "", "23m789p789s33z44z5z+5z", "", 2, 120},
      {"7 8 _", "", "78m123p123s33z44z5z+5z", "", 7, 170},
      {"1 2 2 3 3", "", "12233m789p789s33z+3z", "", 2, 220},
      {"closed 1 2 _ 4", "", "124m789p789s33z44z+5z", "", 0, 0},
  };
  expect_cases(rule_22050, 22050, cases, std::size(cases), 1);
}

TEST_F(AiTest, Rule22050ProtectsTerminalBlocksReachableInEverySuit) {
  // 1 2 of characters and circles, 1 2 3 of bamboo: the low side is protected, so neither 2
  // nor any other low tile of a suit without its block is broken.
  chanta_table("", "12m12p123s33z44z55z+4z", 1);
  EXPECT_EQ(decision{}, rule_22050());
  // Three public 3m: that block no longer looks reachable.
  visible("333m");
  EXPECT_EQ(chosen(2, 22050, 20), rule_22050());
  // Both sides protected: neither is.
  chanta_table("", "12m89m12p89p123s78s+9s", 1);
  EXPECT_EQ(chosen(2, 22050, 20), rule_22050());
  // A chi of 1 2 3 counts as the block of its suit.
  chanta_table("chi 1s", "12m12p789s33z4z+4z", 1);
  EXPECT_EQ(decision{}, rule_22050());
  chanta_table("chi 2s", "12m12p789s33z4z+4z", 1);
  EXPECT_EQ(chosen(2, 22050, 20), rule_22050());
}

// ---- Rules 22060 and 22070 ----

TEST_F(AiTest, Rule22060LoneTileBesideALiveDoraPairOfTerminals) {
  const tile_case cases[] = {
      {"1 1 2, dora 1", "", "112m789p789s33z44z+4z", "9m", 2, 20},
      {"1 1 3, dora 1", "", "113m789p789s33z44z+4z", "9m", 3, 30},
      {"7 9 9, dora 9", "", "123m789p799s33z44z+4z", "8s", 27, 70},
      {"8 9 9, dora 9", "", "123m789p899s33z44z+4z", "8s", 28, 80},
      {"1 1 2, no dora", "", "112m789p789s33z44z+4z", "", 0, 0},
      {"1 1 2 4, dora 1", "", "1124m789p789s33z4z+4z", "9m", 0, 0},
  };
  expect_cases(rule_22060, 22060, cases, std::size(cases), 1);
  // Every 1 in sight: the pair is dead.
  chanta_table("", "112m789p789s33z44z+4z", 1, "9m");
  visible("11m");
  EXPECT_EQ(decision{}, rule_22060());
}

TEST_F(AiTest, Rule22070LoneTileBesideATerminalPairWhileALiveValuePairStands) {
  round(0, 0);  // seat 1: south wind, east round
  const tile_case cases[] = {
      {"round wind pair", "", "112m789p789s11z44z+4z", "", 2, 20},
      {"seat wind pair", "", "112m789p789s22z44z+4z", "", 2, 20},
      {"dragon pair", "", "123m789p799s55z44z+4z", "", 27, 70},
      {"guest wind pair", "", "112m789p789s33z44z+4z", "", 0, 0},
      {"value triplet", "", "112m789p789s111z4z+4z", "", 0, 0},
  };
  for (const tile_case& c : cases) {
    chanta_table(c.melds, c.hand, 1, c.dora);
    round(0, 0);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 22070, c.sub), rule_22070()) << c.what;
  }
  // The value pair dead, or the terminal pair dead: nothing.
  chanta_table("", "112m789p789s11z44z+4z", 1);
  visible("11z");
  EXPECT_EQ(decision{}, rule_22070());
  chanta_table("", "112m789p789s11z44z+4z", 1);
  visible("11m");
  EXPECT_EQ(decision{}, rule_22070());
}

}  // namespace
