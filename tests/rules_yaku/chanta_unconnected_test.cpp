// Rule 22010 and the gate the outside-hand rules 22010-22070 share: number tiles no terminal
// set can use go, while a closed hand far from tenpai first waits for its lone honour to go.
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

decision rule_22010() { return decide(SEAT, [] { ai_rule_22010_chanta_unconnected(); }); }

const lines_t LONE_MIDDLE = {"・チャンタ狙い。繋がりのない4,5,6を捨てる"};
const lines_t FIVE_BLOCKS = {"・チャンタ狙い。5ブロック", "　繋がりのない1枚所持の数牌を捨てる"};

// The analysis figures a case is about, set outright (the hand's own ones would vary).
void figures(int32_t blocks, int32_t pairs) {
  ai_analysis.block_count = blocks;
  ai_analysis.toitsu_count = pairs;
  ai_analysis.yakuhai_toitsu_live = 0;
  ai_analysis.yakuhai_sets = 0;
}

// ---- The shared gate ----

TEST_F(AiTest, ChantaGateWaitsForALoneHonourInAClosedHandFarFromTenpai) {
  // A lone 5p and a lone north.
  struct gate_case {
    const char* what;
    const char* melds;
    const char* hand;
    const char* dora;
    int32_t shanten;
    int32_t blocks;
    int32_t pairs;
    bool chooses;
  };
  const gate_case cases[] = {
      {"one-shanten", "", "1199m1599p11789s+4z", "", 1, 5, 3, true},
      {"two-shanten, lone honour", "", "1199m1599p11789s+4z", "", 2, 5, 3, false},
      {"three-shanten, lone honour", "", "1199m1599p11789s+4z", "", 3, 5, 3, false},
      {"lone honour is a dora", "", "1199m1599p11789s+4z", "3z", 2, 5, 3, true},
      {"four blocks and no pair", "", "1199m1599p11789s+4z", "", 2, 4, 0, true},
      {"four blocks with a pair", "", "1199m1599p11789s+4z", "", 2, 4, 1, false},
      {"paired honour", "", "199m1599p11789s4z+4z", "", 2, 5, 3, true},
      {"open hand", "pon 7z", "9m1599p11789s+4z", "", 2, 5, 3, true},
      {"closed kan keeps it closed", "ankan 7z", "9m1599p11789s+4z", "", 2, 5, 3, false},
  };
  for (const gate_case& c : cases) {
    reset_table();
    melds(SEAT, c.melds);
    dora(c.dora);
    open_table(c.hand);
    plan(AI_YAKU_CHANTA);
    shanten(c.shanten);
    figures(c.blocks, c.pairs);
    EXPECT_EQ(c.chooses ? chosen(15, 22010, 0) : decision{}, rule_22010()) << c.what;
    EXPECT_EQ(c.chooses ? LONE_MIDDLE : lines_t{}, lines(SEAT)) << c.what;
  }
  // Only under the outside-hand plan.
  open_table("1199m1599p11789s+4z");
  shanten(1);
  for (int32_t yaku : {AI_YAKU_NONE, AI_YAKU_TANYAO, AI_YAKU_ITTSU}) {
    plan(yaku);
    EXPECT_EQ(decision{}, rule_22010()) << yaku;
  }
}

// ---- Rule 22010 ----

TEST_F(AiTest, Rule22010LoneMiddleTileAtTheBestShantenDoraOrNot) {
  dora("4p");  // the lone 5p is a dora
  open_table("199m1599p11789s4z+4z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(4, 0);
  acceptance(15, 1);  // acceptance is not read
  EXPECT_EQ(chosen(15, 22010, 0), rule_22010());
  EXPECT_EQ(LONE_MIDDLE, lines(SEAT));
  // Nothing else in this hand fits a later step.
  shanten_loss(15);
  EXPECT_EQ(decision{}, rule_22010());
  shanten(1);
  ai_analysis.may_discard[15] = 0;
  EXPECT_EQ(decision{}, rule_22010());
}

TEST_F(AiTest, Rule22010MiddleShapesReadWhole) {
  struct shape_case {
    const char* what;
    const char* melds;
    const char* hand;
    const char* dora;
    int32_t tile;
    int32_t sub;
  };
  const shape_case cases[] = {
      {"2 3 _ 5, the 5", "", "2359p1199m11789s+4z", "", 15, 101},
      {"its mirror 5 _ 7 8", "", "1578p1199m11789s+4z", "", 15, 111},
      {"2 3 4 5 and 7 8", "", "234578p199m789s4z+4z", "", 15, 141},
      {"1 2 _ 4, the 4", "", "124p1199m11789s4z+4z", "", 14, 221},
      {"1 2 2 _ 4, the 4", "", "1224p1199m1789s4z+4z", "", 14, 241},
      {"1 2 3 4, the 4", "", "1234p1199m1789s4z+4z", "", 14, 281},
      // The dora 5 of 2 3 4 5 goes only in an open hand without a value set (no guard).
      {"open 2 3 4 5, dora 5", "pon 7z", "2345p99m789s4z+4z", "4p", 15, 180},
  };
  for (const shape_case& c : cases) {
    reset_table();
    melds(SEAT, c.melds);
    dora(c.dora);
    open_table(c.hand);
    plan(AI_YAKU_CHANTA);
    shanten(1);
    figures(4, 0);
    EXPECT_EQ(chosen(c.tile, 22010, c.sub), rule_22010()) << c.what;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.what;
  }
  // The same dora 5 in a closed hand, or with a value set, stays.
  reset_table();
  dora("4p");
  open_table("2345p1199m1789s4z+4z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(4, 0);
  EXPECT_EQ(decision{}, rule_22010());
  reset_table();
  melds(SEAT, "pon 7z");
  dora("4p");
  open_table("2345p99m789s4z+4z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(4, 0);
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ(decision{}, rule_22010());
}

TEST_F(AiTest, Rule22010MiddleTileWithNothingBesideItAtTheBestAcceptance) {
  // 3 5 7: the 5 is not lone within two, but nothing is beside it.
  open_table("357p1199m11789s4z+4z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(4, 0);
  EXPECT_EQ(chosen(15, 22010, 900), rule_22010());
  EXPECT_EQ(lines_t{}, lines(SEAT));
  acceptance(15, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_22010());
}

TEST_F(AiTest, Rule22010FiveBlocksLoneTilesFromTheThreesOutwards) {
  // A lone 3m and a lone 1s: the 3 first, plan marks aside.
  open_table("3m789p1s789s33z44z5z+5z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(5, 3);
  ai_analysis.may_discard[3] = 0;
  EXPECT_EQ(chosen(3, 22010, 600), rule_22010());
  EXPECT_EQ(FIVE_BLOCKS, lines(SEAT));
  // The 3 losing acceptance: the 1.
  acceptance(3, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(21, 22010, 600), rule_22010());
  // Not at five blocks: nothing.
  figures(6, 3);
  EXPECT_EQ(decision{}, rule_22010());
}

TEST_F(AiTest, Rule22010FiveBlocksTakesADoraOnlyInTheSecondPass) {
  // The lone 3m is a dora and nothing else is lone: the second pass takes it; a plain lone 1s
  // beside it goes first.
  dora("2m");
  open_table("3m789p7899s33z44z5z+5z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(5, 3);
  EXPECT_EQ(chosen(3, 22010, 600), rule_22010());
  EXPECT_EQ(FIVE_BLOCKS, lines(SEAT));
  open_table("3m789p1789s33z44z5z+5z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(5, 3);
  EXPECT_EQ(chosen(21, 22010, 600), rule_22010());
}

TEST_F(AiTest, Rule22010PairShapesIgnoreThePlanMarks) {
  struct pair_case {
    const char* what;
    const char* melds;
    const char* hand;
    const char* dora;
    int32_t tile;
    int32_t sub;
  };
  const pair_case cases[] = {
      {"1 2 2", "", "122m789p7899s33z4z+4z", "", 2, 801},
      {"9 8 8", "", "889m789p7899s33z4z+4z", "", 8, 811},
      {"1 _ 3 3", "", "133m789p7899s33z4z+4z", "", 3, 821},
      {"open, dora 2s", "pon 7z", "122m789p9s33z4z+4z", "1m", 2, 840},
      {"open, dora 3s", "pon 7z", "133m789p9s33z4z+4z", "2m", 3, 860},
  };
  for (const pair_case& c : cases) {
    reset_table();
    melds(SEAT, c.melds);
    dora(c.dora);
    open_table(c.hand);
    plan(AI_YAKU_CHANTA);
    shanten(1);
    figures(4, 3);
    ai_analysis.may_discard[c.tile] = 0;
    EXPECT_EQ(chosen(c.tile, 22010, c.sub), rule_22010()) << c.what;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.what;
    // Fewer than three pairs, or a live value pair: nothing.
    figures(4, 2);
    EXPECT_EQ(decision{}, rule_22010()) << c.what;
    figures(4, 3);
    ai_analysis.yakuhai_toitsu_live = 1;
    EXPECT_EQ(decision{}, rule_22010()) << c.what;
  }
  // The dora 2 of a closed hand stays.
  reset_table();
  dora("1m");
  open_table("122m789p7899s33z4z+4z");
  plan(AI_YAKU_CHANTA);
  shanten(1);
  figures(4, 3);
  EXPECT_EQ(decision{}, rule_22010());
}

}  // namespace
