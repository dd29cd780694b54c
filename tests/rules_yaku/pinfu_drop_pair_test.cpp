// Rule 5040: breaking one of two pairs of a run-run-ryanmen-ryanmen-pair-pair hand for pinfu.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;
const lines_t PAIR = {"・イーシャンテン、対子を落とせば平和が狙える"};
const lines_t PAIR_NOTE = {"・イーシャンテン、対子を落とせば平和が狙える",
                           "　待ち牌数が多い牌よりも、平和を考慮して捨てる"};
const lines_t VALUE = {"・イーシャンテン、役牌を落とせば平和が狙える"};

decision rule_5040() { return decide(SEAT, [] { ai_rule_5040_pinfu_drop_pair(); }); }

// 2-3-4 and 8-8 of characters, 5-6-7 of circles, 3-4 and 6-7 of bamboos, and an honour pair
// (seat 1 in the East round with seat 0 dealing: south is its wind, west a guest wind).
constexpr const char* WEST_PAIR = "23488m567p3467s33z";
constexpr const char* WHITE_PAIR = "23488m567p3467s55z";

TEST_F(AiTest, Rule5040BreaksTheGuestWindPair) {
  open_table(WEST_PAIR);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(chosen(33, 5040, 10), rule_5040());
  EXPECT_EQ(PAIR, lines(SEAT));
  // Giving up acceptance for it adds the note.
  acceptance(33, ACCEPTANCE - 2);
  EXPECT_EQ(chosen(33, 5040, 10), rule_5040());
  EXPECT_EQ(PAIR_NOTE, lines(SEAT));
}

TEST_F(AiTest, Rule5040BreaksTheValuePairFirst) {
  open_table(WHITE_PAIR);
  EXPECT_EQ(chosen(35, 5040, 0), rule_5040());
  EXPECT_EQ(VALUE, lines(SEAT));
}

TEST_F(AiTest, Rule5040DoubleWindPairWithItsOwnLine) {
  round(0, 1);  // seat 1 deals in the East round: east is its double wind
  open_table("23488m567p3467s11z");
  EXPECT_EQ(chosen(31, 5040, 0), rule_5040());
  EXPECT_EQ((lines_t{"・イーシャンテン、役牌を落とせば平和が狙える",
                     "・ダブ風は刻子になるのを期待し、平和より役牌を選んでも良い"}),
            lines(SEAT));
  // With two copies in sight the line is left out.
  visible("11z");
  EXPECT_EQ(chosen(31, 5040, 0), rule_5040());
  EXPECT_EQ(VALUE, lines(SEAT));
}

TEST_F(AiTest, Rule5040TwoValuePairsTheOneMoreInSightGoes) {
  open_table("234m567p3467s5566z");
  ASSERT_EQ(2, ai_analysis.yakuhai_toitsu_live);
  EXPECT_EQ(decision{}, rule_5040());  // both live: the hand keeps them
  // The green pair is dead (its other copies in sight): it goes first.
  visible("66z");
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(chosen(36, 5040, 0), rule_5040());
  // One copy of each in sight: the first pair of the decomposition, the white.
  reset_table();
  open_table("234m567p3467s5566z");
  visible("5z6z");
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(chosen(35, 5040, 0), rule_5040());
}

TEST_F(AiTest, Rule5040ADoraValuePairStaysWhateverElse) {
  dora("5z");  // green is a dora
  open_table("23488m567p3467s66z");
  EXPECT_EQ(decision{}, rule_5040());
  // Once two copies are in sight it no longer holds the rule back; the green is no candidate
  // (a dora), so the 8 goes by rank at the best acceptance.
  visible("66z");
  EXPECT_EQ(chosen(8, 5040, 400), rule_5040());
  EXPECT_EQ(PAIR, lines(SEAT));
}

TEST_F(AiTest, Rule5040SplitShapeWritesReason5020Low) {
  open_table("1134556m567p34s88s");
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(chosen(1, 5020, 100), rule_5040());
  EXPECT_EQ((lines_t{"・0,2,0,1,1,2,1,0 / 0,1,2,1,1,0,2,0 の形",
                     "　対子部分を落としたら両面待ち+1の受けになるのでここを落とす"}),
            lines(SEAT));
  // The mirrored shape keeps reason 5040.
  reset_table();
  open_table("4556799m567p34s88s");
  shanten(1);
  EXPECT_EQ(chosen(9, 5040, 110), rule_5040());
  // The split needs the best acceptance; without it the terminal pair still goes.
  reset_table();
  open_table("1134556m567p34s88s");
  acceptance(1, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(1, 5040, 100), rule_5040());  // the terminal pair, at a loss of acceptance
  EXPECT_EQ(PAIR_NOTE, lines(SEAT));
}

TEST_F(AiTest, Rule5040RedFivePairIsKept) {
  // Pairs of 5 circles (one red) and 5 bamboos: by rank the circles come first, but the red
  // pair is set aside.
  open_table("234m678m05p78p23s55s");
  ASSERT_EQ(1, ai_analysis.aka_held[15]);
  EXPECT_EQ(chosen(25, 5040, 400), rule_5040());
  // Without the red five the circles go.
  reset_table();
  open_table("234m678m55p78p23s55s");
  EXPECT_EQ(chosen(15, 5040, 400), rule_5040());
}

TEST_F(AiTest, Rule5040EdgeBesideRunAndPair) {
  // 1-2-3-4-4: the 1 goes, the 4s stay as the head.
  open_table("12344m567p3467s88p");
  EXPECT_EQ(chosen(1, 5040, 300), rule_5040());
  EXPECT_EQ(PAIR, lines(SEAT));
  // For the outside hand the 1 stays; a pair goes by rank (the 8s before the 4s).
  plan(AI_YAKU_CHANTA);
  EXPECT_EQ(chosen(18, 5040, 400), rule_5040());
}

TEST_F(AiTest, Rule5040MiddlePairBesideAnEdgePair) {
  // Pairs 3p and 9s, four terminals and no 4-6: the 3s go.
  open_table("123m789p33p2367s99s");
  EXPECT_EQ(chosen(13, 5040, 200), rule_5040());
  // A dangerous 3p is passed over; the terminal stage does not apply (four terminals), so the
  // pairs go by rank: the 9s.
  flags(2, &yomi::kikenhai, "3p");
  EXPECT_EQ(chosen(29, 5040, 400), rule_5040());
}

TEST_F(AiTest, Rule5040TerminalPairWithFewTerminals) {
  open_table("234m567p99p3467s55m");
  EXPECT_EQ(chosen(19, 5040, 100), rule_5040());
}

TEST_F(AiTest, Rule5040SanshokuPairOnTheTargetRun) {
  // Pairs 4m and 8p; the target run 3-4-5 holds only the 4.
  open_table("44m88p234s567s23p67m");
  plan(AI_YAKU_SANSHOKU, 3);
  EXPECT_EQ(chosen(4, 5040, 110), rule_5040());
  // Target 6-7-8: the 8s.
  plan(AI_YAKU_SANSHOKU, 6);
  EXPECT_EQ(chosen(18, 5040, 110), rule_5040());
}

TEST_F(AiTest, Rule5040PairByRankPasses) {
  open_table("23488m567p3467s44p");
  // P1: the 8s (2/8 before 4/6) at the best acceptance.
  EXPECT_EQ(chosen(8, 5040, 400), rule_5040());
  EXPECT_EQ(PAIR, lines(SEAT));
  // Neither keeps the best acceptance: P2 takes a pair with a held neighbour, the 4p (5p held).
  acceptance(8, ACCEPTANCE - 1);
  acceptance(14, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(14, 5040, 30), rule_5040());
  EXPECT_EQ(PAIR_NOTE, lines(SEAT));
  // Pairs without neighbours: P3 by rank, then slot (the 8m before the 2p).
  reset_table();
  open_table("23488m567p3467s22p");
  acceptance(8, ACCEPTANCE - 1);
  acceptance(12, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(8, 5040, 40), rule_5040());
  EXPECT_EQ(PAIR_NOTE, lines(SEAT));
}

TEST_F(AiTest, Rule5040Gates) {
  struct gate {
    const char* name;
    const char* hand;
    void (*setup)();
  };
  const gate gates[] = {
      {"an open meld", WEST_PAIR, [] { seat_player[SEAT].naki_count = 1; }},
      {"a flush plan", WEST_PAIR, [] { plan(AI_YAKU_SOMETE, 2); }},
      {"two-shanten", WEST_PAIR, [] { shanten(2); }},
      {"one pair", WEST_PAIR, [] { ai_analysis.toitsu_count = 1; }},
      {"a triplet", WEST_PAIR, [] { ai_analysis.shape_triplet = 1; }},
      {"an honour held four times (two pairs)", "234m567p3467s3333z",
       [] {
         shanten(1);
         ai_analysis.toitsu_count = 2;
         ai_analysis.shape_triplet = 0;
       }},
      {"a single", WEST_PAIR, [] { ai_analysis.shape_single = 1; }},
      {"0,2,3,1,1,0", "2233345m567p3467s", [] { shanten(1); }},
      {"1,3,1,2", "1222344m567p3467s", [] { shanten(1); }},
      {"no decomposition", "234m567p789p445s77s", [] { shanten(1); }},
      {"the ryanmen's tile all known", WEST_PAIR, [] { visible("333s"); }},
  };
  for (const gate& g : gates) {
    reset_table();
    open_table(g.hand);
    g.setup();
    EXPECT_EQ(decision{}, rule_5040()) << g.name;
  }
}

}  // namespace
