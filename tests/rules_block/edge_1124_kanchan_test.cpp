// Rule 610: edge 1,1,2,4 compounds, iipeikou shapes, edge kanchans and kanchans joined to a
// toitsu.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "state/match_state.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace compound_test;
using lines_t = std::vector<std::string>;

decision rule_610(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [&] {
    ai_rule_610_edge_1124_kanchan(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

const lines_t K2 = {"・牌効率を重視し、端の方のカンチャンを捨てる",
                    "　カンチャンの牌と待ち牌がドラではない"};
const lines_t KANCHAN_TOITSU = {"・カンチャンと対子が繋がっている形",
                                "　6ブロック以上ある場合は、優先的に落として構わない"};

TEST_F(AiTest, Rule610GuardsDoraWithOnePairAtShantenMode1) {
  // 1,3,3,4,4,4,5 (step 9) with the 1 a dora.
  struct row {
    const char* name;
    const char* indicator;
    int32_t toitsu;
    int32_t shanten_mode;
    decision want;
  };
  const row rows[] = {
      {"one pair, mode 1: guarded, the dora stays", "9m", 1, 1, NO_CHOICE},
      {"two pairs: the guard as passed", "9m", 2, 1, {611, 700, 0, 1}},
      {"one pair, mode 0: the guard as passed", "9m", 1, 0, {610, 700, 0, 1}},
      {"no dora, one pair, mode 1: the guard's unit shows", "", 1, 1, {611, 701, 0, 1}},
  };
  for (const row& r : rows) {
    reset_table();
    dora(r.indicator);
    open_table("1334445m 555p 999s 1z", [&] { blocks(5, r.toitsu); });
    EXPECT_EQ(r.want, rule_610(r.shanten_mode, 0, 0, 5)) << r.name;
  }
}

TEST_F(AiTest, Rule610EdgePairWithTwoAndFour) {
  // 1,1,2,4 (3, 5, 6 empty), called with shanten_mode 1 and two pairs.
  struct row {
    const char* name;
    const char* suit;
    int32_t live_value_pairs;
    int32_t value_sets;
    int32_t worse_tile;  // a tile that loses the best acceptance (0: none)
    int32_t reason;      // 0: no choice
    int32_t sub;
    int32_t tile;
  };
  const row rows[] = {
      {"2a: one pair besides a live value pair", "1124m", 1, 0, 0, 610, 960, 4},
      {"2a does not ask for the acceptance", "1124m", 1, 0, 4, 610, 960, 4},
      {"2a with a value triplet", "1124m", 0, 1, 4, 610, 960, 4},
      {"2b: two ordinary pairs", "1124m", 0, 0, 0, 611, 980, 4},
      {"2b asks for the best acceptance", "1124m", 0, 0, 4, 0, 0, 0},
      {"2a mirrored", "6899m", 1, 0, 0, 610, 970, 6},
      {"2b mirrored", "6899m", 0, 0, 0, 611, 990, 6},
  };
  for (const row& r : rows) {
    reset_table();
    open_table((std::string(r.suit) + " 555p 999s 1z").c_str(), [&] {
      blocks(5, 2);
      ai_analysis.yakuhai_toitsu_live = r.live_value_pairs;
      ai_analysis.yakuhai_sets = r.value_sets;
      ai_analysis.shape_single = 0;
      if (r.worse_tile != 0) worsen(r.worse_tile);
    });
    EXPECT_EQ(r.reason == 0 ? NO_CHOICE : takes(r.reason, r.sub, r.tile), rule_610(1, 0, 0, 5))
        << r.name;
  }
}

TEST_F(AiTest, Rule610BandRaiseLeavesTheEdgeKanchansTheirOwnBand) {
  // 1,1,2,4 with edge band 1: the matcher steps need a working band of 4.
  auto edge_pair = [](const char* meld) {
    reset_table();
    if (meld[0] != 0) melds(1, meld);
    open_table("1124m 555p 1z", [] {
      blocks(6, 2);
      ai_analysis.yakuhai_toitsu_live = 1;
      ai_analysis.shape_single = 0;
    });
    return rule_610(1, 0, 0, 1);
  };
  EXPECT_EQ(NO_CHOICE, edge_pair(""));
  EXPECT_EQ(takes(610, 960, 4), edge_pair("chi 7s"));
  // The kanchan 2,4 (1, 3, 5, 6 empty): the raised band does not reach the edge-kanchan
  // group, which takes ranks 1 and 9 only with edge band 1, and the 2 with edge band 2.
  auto kanchan = [](int32_t edge_band) {
    reset_table();
    melds(1, "chi 7s");
    open_table("24m 555p 999s 1z", [] { blocks(6, 2); });
    return rule_610(1, 0, 0, edge_band);
  };
  EXPECT_EQ(NO_CHOICE, kanchan(1));
  EXPECT_EQ(takes(611, 920, 2), kanchan(2));
  EXPECT_EQ(K2, lines(1));
}

TEST_F(AiTest, Rule610EdgeKanchanGroup) {
  // 1,3 with 2, 4 and 5 empty: scan d at distance 0, the guard's unit in the code though the
  // guard filters nothing.
  open_table("13m 555p 999s 11z");
  EXPECT_EQ(takes(610, 921, 1), rule_610(0, 1, 0, 5));
  EXPECT_EQ(K2, lines(1));
  // It asks for the best acceptance even with shanten_mode 0.
  open_table("13m 555p 999s 11z", [] { worsen(1); });
  EXPECT_EQ(NO_CHOICE, rule_610(0, 1, 0, 5));
  // The wait a dora: never, whatever the guard.
  reset_table();
  dora("1m");
  open_table("13m 555p 999s 11z");
  EXPECT_EQ(NO_CHOICE, rule_610(0, 0, 0, 5));
  // Situation 3, or a bare penchan anywhere, skips the group.
  reset_table();
  open_table("13m 555p 999s 11z", [] { blocks(6, 3); });
  EXPECT_EQ(NO_CHOICE, rule_610(0, 1, 3, 5));
  open_table("13m 555p 999s 11z", [] { ai_analysis.shape_penchan = 1; });
  EXPECT_EQ(NO_CHOICE, rule_610(0, 1, 0, 5));
  // Distance 0 before distance 1: a 2,4 kanchan in the pins (slots 0-1) and 7,9 in the bamboos.
  reset_table();
  open_table("24p 79s 555m 11z", [] { blocks(6, 1); });
  EXPECT_EQ(takes(610, 1930, 29), rule_610(0, 0, 1, 5));
  // Scan a, 1,3,6,7 (2, 4, 5 and 8 empty), with its lines; and its mirror 3,4,7,9.
  reset_table();
  open_table("1367m 555p 111s 1z");
  EXPECT_EQ(takes(610, 900, 1), rule_610(0, 0, 0, 5));
  EXPECT_EQ((lines_t{"・0,1,0,1,0,0,1,1,0 の形",
                     "　リャンカンチャンとなる牌が両面待ちの受けとなっている",
                     "　ドラが絡まない限り、カンチャンの中では優先的に落としていく"}),
            lines(1));
  reset_table();
  open_table("3479m 555p 111s 1z");
  EXPECT_EQ(takes(610, 910, 9), rule_610(0, 0, 0, 5));
  EXPECT_EQ((lines_t{"・0,1,1,0,0,1,0,1,0 の形",
                     "　リャンカンチャンとなる牌が両面待ちの受けとなっている",
                     "　ドラが絡まない限り、カンチャンの中では優先的に落としていく"}),
            lines(1));
}

TEST_F(AiTest, Rule610IipeikouShapesOfSteps10To12) {
  // 2,2,3,3,4,5,7 (1, 6, 8, 9 empty): the lone 7 by step 10 while at most one 4 is visible.
  const char* const h = "2233457m 555p 999s 1z";
  open_table(h);
  EXPECT_EQ(takes(611, 731, 7), rule_610(1, 1, 0, 5));
  EXPECT_EQ((lines_t{"・0,2,2,1,1,0,1,0 の形、一盃口になる待ち牌が2枚以上残っている",
                     "　一盃口になることを期待し、関係ない離れている牌を捨てていく"}),
            lines(1));
  // Two 4s on the table: step 11, silent.
  reset_table();
  river(2, "4m 4m");
  open_table(h);
  EXPECT_EQ(takes(611, 751, 7), rule_610(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // The 7 kept by the plan: step 12 gives one of the 2s.
  reset_table();
  open_table(h, [] { ai_analysis.may_discard[7] = 0; });
  EXPECT_EQ(takes(611, 761, 2), rule_610(1, 1, 0, 5));
  // With the 9 held, none of the three.
  reset_table();
  open_table("2233457m9m 555p 99s 1z");
  EXPECT_EQ(NO_CHOICE, rule_610(1, 1, 0, 5));
}

TEST_F(AiTest, Rule610KanchanJoinedToAToitsu) {
  // 1,3,4,4 (step 15) with six blocks: the 1 and two lines.
  open_table("1344m 555p 999s 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(611, 21, 1), rule_610(1, 1, 0, 5));
  EXPECT_EQ(KANCHAN_TOITSU, lines(1));
  // With five blocks step 15 does not run; step 18 takes the same 1, silent.
  reset_table();
  open_table("1344m 555p 999s 1z", [] { blocks(5, 2); });
  EXPECT_EQ(takes(611, 101, 1), rule_610(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // 1,3,4,4,6,7,8 with five blocks: step 19 refused by the 8, step 20 takes the 1 without a
  // line. (With six blocks step 15 takes every shape of step 20 first.)
  reset_table();
  open_table("1344678m 555p 1z", [] { blocks(5, 2); });
  EXPECT_EQ(takes(611, 141, 1), rule_610(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("1344678m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(611, 21, 1), rule_610(1, 1, 0, 5));
}

TEST_F(AiTest, Rule610HighSideFirstAndTheSharedCode230) {
  // Step 16, case 1 on rank 9 - i: the 9 of 6,7,7,7,8,9,9 with code 40.
  open_table("6777899m 555p 1z");
  EXPECT_EQ(takes(611, 41, 9), rule_610(1, 1, 0, 5));
  // Step 25's mirror: the 1 of 1,3,4,4,5,6,6,7 writes 230, as step 24's mirror does.
  reset_table();
  open_table("13445667m 555p 1z");
  EXPECT_EQ(takes(611, 231, 1), rule_610(1, 1, 0, 5));
}

}  // namespace
