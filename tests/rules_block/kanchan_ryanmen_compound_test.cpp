// Rule 600, the kanchan and ryanmen compounds: its steps in order on the examples of its table.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "state/match_state.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace compound_test;
using lines_t = std::vector<std::string>;

decision rule_600(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [&] {
    ai_rule_600_kanchan_ryanmen_compound(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

const char* const FILLER = "555p 999s 1z";

std::string with_filler(const char* suit) { return std::string(suit) + " " + FILLER; }

TEST_F(AiTest, Rule600Step3NamesTheShapeByTheRankOfTheLoneTile) {
  struct row {
    const char* suit;
    int32_t tile;
    int32_t sub;
    const char* headline;
  };
  const row rows[] = {
      {"1334m", 1, 1, "・カンチャンと両面待ちの複合形（1,3,3,4）"},
      {"2445m", 2, 1, "・カンチャンと両面待ちの複合形（2,4,4,5）"},
      {"3556m", 3, 1, "・カンチャンと両面待ちの複合形（3,5,5,6）"},
      {"4667m", 4, 1, "・カンチャンと両面待ちの複合形（4,6,6,7）"},
      {"5778m", 5, 1, "・カンチャンと両面待ちの複合形（5,7,7,8）"},
      {"2335m", 5, 11, "・カンチャンと両面待ちの複合形（2,3,3,5）"},
      {"3446m", 6, 11, "・カンチャンと両面待ちの複合形（3,4,4,6）"},
      {"4557m", 7, 11, "・カンチャンと両面待ちの複合形（4,5,5,7）"},
      {"5668m", 8, 11, "・カンチャンと両面待ちの複合形（5,6,6,8）"},
      {"6779m", 9, 11, "・カンチャンと両面待ちの複合形（6,7,7,9）"},
      // Three 5s beyond 1,3,3,4 are no part of it.
      {"1334555m", 1, 1, "・カンチャンと両面待ちの複合形（1,3,3,4）"},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(with_filler(r.suit).c_str());
    EXPECT_EQ(takes(601, r.sub, r.tile), rule_600(1, 1, 0, 5)) << r.suit;
    EXPECT_EQ((lines_t{r.headline, "　6ブロック以上、離れている1枚を落として受けを広くする",
                       "　6ブロック以上、二度受けが含まれている場合は落としていく"}),
              lines(1))
        << r.suit;
  }
}

TEST_F(AiTest, Rule600Step3PassesAndVeto) {
  // 3,5,5,6 with a lone 1 two below the 3: the 1 still makes a kanchan with it, so the 3
  // stays; with three 1s it goes.
  open_table(with_filler("13556m").c_str());
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("111m 3556m 555p 999s 1z");
  EXPECT_EQ(takes(601, 1, 3), rule_600(1, 1, 0, 5));
  // Pass 1 takes a pair's tile (1,1,2,3,3,3,4: a 1) whatever its acceptance, and only after
  // pass 0 found nothing anywhere in the hand.
  reset_table();
  open_table("1123334m 555p 999s", [] {
    blocks(6, 2);
    worsen(1);
  });
  EXPECT_EQ(takes(601, 3000, 1), rule_600(1, 0, 3, 5));
  reset_table();
  open_table("1123334m 2445p 999s", [] {
    blocks(6, 2);
    worsen(1);
  });
  EXPECT_EQ(takes(601, 3000, 12), rule_600(1, 0, 3, 5));
}

TEST_F(AiTest, Rule600Situation2TakesATileThatLosesShanten) {
  auto situation_2 = [](int32_t discards) {
    blocks(5, 1);
    ai_analysis.shape_1111_inner_far = 1;
    ai_analysis.shape_121_far = 1;
    worsen(2, true);
    seat_kawa[1].count = discards;
  };
  open_table(with_filler("2445m").c_str(), [&] { situation_2(5); });
  EXPECT_EQ(takes(600, 2001, 2), rule_600(0, 1, 2, 5));
  // Situation 0 keeps the shanten test: the 2 cannot go.
  EXPECT_EQ(NO_CHOICE, rule_600(0, 1, 0, 5));
  // Situation 2 stands aside from the sixth discard on, with other than five blocks, or with
  // fewer than two of the far runs.
  open_table(with_filler("2445m").c_str(), [&] { situation_2(6); });
  EXPECT_EQ(NO_CHOICE, rule_600(0, 1, 2, 5));
  open_table(with_filler("2445m").c_str(), [&] {
    situation_2(0);
    ai_analysis.block_count = 6;
  });
  EXPECT_EQ(NO_CHOICE, rule_600(0, 1, 2, 5));
  open_table(with_filler("2445m").c_str(), [&] {
    situation_2(0);
    ai_analysis.shape_121_far = 0;
  });
  EXPECT_EQ(NO_CHOICE, rule_600(0, 1, 2, 5));
}

TEST_F(AiTest, Rule600SituationGates) {
  // Situation 1 needs six blocks or more; situation 3 six blocks and two pairs.
  open_table(with_filler("1334m").c_str(), [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 1, 5));
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 3, 5));
  EXPECT_EQ(takes(601, 1, 1), rule_600(1, 1, 0, 5));
  open_table(with_filler("1334m").c_str(), [] { blocks(6, 2); });
  EXPECT_EQ(takes(601, 1001, 1), rule_600(1, 1, 1, 5));
  EXPECT_EQ(takes(601, 3001, 1), rule_600(1, 1, 3, 5));
  open_table(with_filler("1334m").c_str(), [] { blocks(6, 1); });
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 3, 5));
}

TEST_F(AiTest, Rule600WidensTheBandForAnOpenOrQuickHandWithSixBlocksAndTwoPairs) {
  struct row {
    const char* name;
    const char* meld;
    int32_t agari_first;
    int32_t yakuhai_sets;
    int32_t toitsu;
    int32_t situation_mode;
    bool widened;
  };
  const row rows[] = {
      {"closed", "", 0, 0, 2, 0, false},
      {"open", "chi 7s", 0, 0, 2, 0, true},
      {"open, situation 1", "chi 7s", 0, 0, 2, 1, true},
      {"open, situation 3 keeps the band", "chi 7s", 0, 0, 2, 3, false},
      {"open with one pair", "chi 7s", 0, 0, 1, 0, false},
      {"quick win with a value triplet", "", 1, 1, 2, 0, true},
      {"a value triplet without the quick win", "", 0, 1, 2, 0, false},
      {"quick win with a value kan", "ankan 5z", 1, 0, 2, 0, true},
      {"a value kan without the quick win", "ankan 5z", 0, 0, 2, 0, false},
  };
  for (const row& r : rows) {
    reset_table();
    if (r.meld[0] != 0) melds(1, r.meld);
    open_table("2445m 555p 999s 1z", [&] {
      blocks(6, r.toitsu);
      ai_analysis.yakuhai_sets = r.yakuhai_sets;
      seat(1).ai_agari_first = r.agari_first;
    });
    // The 2 lies outside band 1.
    const int32_t sm = r.situation_mode * 1000;
    EXPECT_EQ(r.widened ? takes(601, sm + 1, 2) : NO_CHOICE, rule_600(1, 1, r.situation_mode, 1))
        << r.name;
  }
}

TEST_F(AiTest, Rule600IipeikouShapeByVisibleSevensAndDora) {
  // 5,5,6,6,6,7,8 (3, 4 and 9 empty): with at most one 7 on the table step 21 keeps the
  // iipeikou hope and lets the 8 go.
  const char* const h = "5566678m 555p 999s 1z";
  for (const char* river2 : {"", "7m"}) {
    reset_table();
    if (river2[0] != 0) river(2, river2);
    open_table(h);
    EXPECT_EQ(takes(601, 861, 8), rule_600(1, 1, 0, 5)) << river2;
    EXPECT_EQ((lines_t{"・2,3,1,1 の形、一盃口になる牌が2枚以上残っている",
                       "　一盃口ができるのを期待をし、ドラでなければ、右端を捨てる",
                       "　一盃口を考えない場合は、左端の対子を捨てた方が効率は良い"}),
              lines(1));
  }
  // Two 7s visible: step 22 gives up a 5 of the pair instead, without a line.
  reset_table();
  river(2, "7m 7m");
  open_table(h);
  EXPECT_EQ(takes(601, 841, 5), rule_600(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // An open hand skips step 21 and reaches the same choice.
  reset_table();
  melds(1, "pon 1z");
  open_table("5566678m 555p 999s");
  EXPECT_EQ(takes(601, 841, 5), rule_600(1, 1, 0, 5));
  // The 5 a dora: step 22 never breaks the pair, even unguarded; step 23 takes the 8.
  reset_table();
  dora("4m");
  river(2, "7m 7m");
  open_table(h);
  EXPECT_EQ(takes(601, 860, 8), rule_600(1, 0, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // Step 21 does not test the acceptance; step 23 does.
  reset_table();
  open_table(h, [] { worsen(8); });
  EXPECT_EQ(takes(601, 861, 8), rule_600(1, 1, 0, 5));
  reset_table();
  river(2, "7m 7m");
  dora("4m");
  open_table(h, [] { worsen(8); });
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 0, 5));
  EXPECT_EQ(takes(600, 861, 8), rule_600(0, 1, 0, 5));
  // Mirrored, 1,1,3,2: 2,3,4,4,4,5,5 gives the 2.
  reset_table();
  open_table("2344455m 555p 999s 1z");
  EXPECT_EQ(takes(601, 871, 2), rule_600(1, 1, 0, 5));
  EXPECT_EQ((lines_t{"・1,1,3,2 の形、一盃口になる牌が2枚以上残っている",
                     "　一盃口ができるのを期待をし、ドラでなければ、左端を捨てる",
                     "　一盃口を考えない場合は、右端の対子を捨てた方が効率は良い"}),
            lines(1));
}

TEST_F(AiTest, Rule600StepsDecideInTheirOrderNotBySlot) {
  // Step 21's shape in the characters (slots 0-6), step 2's 1,3,3,3,4,4,5 in the bamboos:
  // step 2 decides.
  open_table("5566678m 1333445s");
  EXPECT_EQ(takes(601, 801, 21), rule_600(1, 1, 0, 5));
  EXPECT_EQ((lines_t{"・カンチャンと両面待ちの複合形。それに順子が付いている形",
                     "　6ブロック以上、離れている1枚を落として受けを広くする",
                     "　二度受けが含まれている箇所は落としていくといい"}),
            lines(1));
  // Step 2 is edge first, without the band: the mirrored 9 of 5,6,6,7,7,7,9 before anything of
  // rank 2, and with edge_band 1.
  reset_table();
  open_table("5667779p 555m 11z");
  EXPECT_EQ(takes(601, 801, 19), rule_600(1, 1, 0, 1));
  // At distance 2 the 3 of 3,5,5,5,6,6,7 goes, unless a 1 makes a kanchan with it.
  reset_table();
  open_table("3555667p 555m 11z");
  EXPECT_EQ(takes(601, 801, 13), rule_600(1, 1, 0, 5));
  reset_table();
  open_table("13555667p 555m 1z");
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 0, 5));
}

TEST_F(AiTest, Rule600MatcherSteps) {
  // Step 1: 1,2,2,4,4,5,6 gives the 1 (mirrored 4,5,6,6,8,8,9 the 9).
  open_table(with_filler("1224456m").c_str());
  EXPECT_EQ(takes(601, 901, 1), rule_600(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table(with_filler("4566889m").c_str(), [] { blocks(6, 1); });
  EXPECT_EQ(takes(600, 1910, 9), rule_600(0, 0, 1, 5));
  // Step 6: 1,1,1,2,3,5,7,7,8 gives the 5.
  reset_table();
  open_table("111235778m 999s 1z");
  EXPECT_EQ(takes(601, 201, 5), rule_600(1, 1, 0, 5));
}

TEST_F(AiTest, Rule600Step8SumsTheRunBesideThePair) {
  // 1,3,3,4,5,6,7: b + c + d = 3.
  open_table(with_filler("1334567m").c_str());
  EXPECT_EQ(takes(601, 301, 1), rule_600(1, 1, 0, 5));
  // 1,3,3,4,5,5,6,7: 4, no step takes the hand; nor 1,3,3,4,5,6,7 with the 9, eight above
  // the 1.
  reset_table();
  open_table("13345567m 555p 1z");
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 0, 5));
  reset_table();
  open_table("1334567m9m 555p 1z");
  EXPECT_EQ(NO_CHOICE, rule_600(1, 1, 0, 5));
}

TEST_F(AiTest, Rule600Step17WantsADoraBesideAndNoRedDoraFarAway) {
  // 1,2,2,3,4,4,5: a 2. Step 17 when the 1 is a dora, unless the 5 is a dora whose red copy the
  // seat holds (then step 18, the same shape without the dora test).
  struct row {
    const char* name;
    const char* indicators;
    const char* suit;
    int32_t sub;
  };
  const row rows[] = {
      {"the 1 a dora", "9m", "1223445m", 701},
      {"the 1 and a plain 5 dora", "9m4m", "1223445m", 701},
      {"the 1 a dora, a red 5 no dora", "9m", "1223440m", 701},
      {"the 1 a dora, the red 5 a dora", "9m4m", "1223440m", 741},
      {"no dora", "", "1223445m", 741},
      {"only the 5 a dora", "4m", "1223445m", 741},
  };
  for (const row& r : rows) {
    reset_table();
    dora(r.indicators);
    open_table(with_filler(r.suit).c_str());
    EXPECT_EQ(takes(601, r.sub, 2), rule_600(1, 1, 0, 5)) << r.name;
  }
  // Mirrored: 5,6,6,7,8,8,9 with the 9 a dora gives an 8 with 711.
  reset_table();
  dora("8m");
  open_table(with_filler("5667889m").c_str());
  EXPECT_EQ(takes(601, 711, 8), rule_600(1, 1, 0, 5));
}

}  // namespace
