// Rule 780, a triplet touching other tiles of its suit: its gates, the keep tests that write
// three lines and decide nothing, step 2's fixed code, the steps that ask for the best
// acceptance whatever the mode, situation 6 and edge band 1 cutting the step list short, and
// step 14's ranks in situation 1.
#include <string>
#include <vector>

#include "ai/rules_shape/rules_shape.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"
#include "tests/rules_shape/two_shanten_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_780(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band = 5) {
  return decide(SEAT, [=] {
    ai_rule_780_koutsu_ryanmen_compound(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// Two-shanten, five blocks, a pair, no shape counted.
void table_780(const char* h) {
  shape_gate::two_shanten_table(h);
  ai_analysis.shape_single = ai_analysis.shape_penchan = 0;
}

const lines_t KEEP = {"・刻子と両面待ちの複合形 ( 4,4,4,5 / 3,4,4,4,5,6,7 など )",
                      "　テンパイ時の待ち牌の候補として優秀なので",
                      "　イーシャンテン、5ブロック、頭がない場合は残して打っていく"};

TEST_F(AiTest, Rule780NeedsATripletWithANeighbourAndFourBlocks) {
  table_780("2225m1z2z3z");
  EXPECT_EQ(decision{}, rule_780(0, 1, 0));
  reset_table();
  table_780("2333m1z2z3z");
  EXPECT_EQ(chosen(2, 780, 1), rule_780(0, 1, 0));
  ai_analysis.block_count = 3;
  EXPECT_EQ(decision{}, rule_780(0, 1, 0));
}

TEST_F(AiTest, Rule780KeepTestsWriteThreeLinesAndDecideNothing) {
  struct keep_case {
    const char* name;
    int32_t ai_yaku;
    int32_t dora_guard;
    int32_t thirteen_open;
    bool lines;
    bool decides;
  };
  const keep_case cases[] = {
      {"iishanten, five blocks, no head, a penchan", AI_YAKU_NONE, 1, 1, true, false},
      {"... the compound not counted: no lines", AI_YAKU_NONE, 1, 0, false, false},
      {"a sanshoku plan without the guard", AI_YAKU_SANSHOKU, 0, 1, true, false},
      {"a sanshoku plan with the guard goes on", AI_YAKU_SANSHOKU, 1, 1, false, true},
  };
  for (const keep_case& c : cases) {
    reset_table();
    table_780("4445m1z2z3z5z6z7z");
    shanten(1);
    ai_analysis.toitsu_count = 0;
    ai_analysis.shape_penchan = 1;
    ai_analysis.shape_13_open = c.thirteen_open;
    seat(SEAT).ai_yaku = c.ai_yaku;
    const decision want = c.decides ? chosen(5, 780, 11) : decision{};
    EXPECT_EQ(want, rule_780(0, c.dora_guard, 0)) << c.name;
    EXPECT_EQ(c.lines ? KEEP : lines_t{}, lines(SEAT)) << c.name;
  }
  // Two isolated tiles and no compound beyond the one: only situation 6 reaches the keep test.
  reset_table();
  table_780("4445m1p9s2z3z5z6z");
  shanten(1);
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single = 2;
  ai_analysis.shape_13_open = 1;
  EXPECT_EQ(decision{}, rule_780(1, 1, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  EXPECT_EQ(decision{}, rule_780(1, 1, 6));
  EXPECT_EQ(KEEP, lines(SEAT));
}

TEST_F(AiTest, Rule780Step2AlwaysWrites781) {
  table_780("12224m1z2z3z");
  EXPECT_EQ(chosen(1, 781, 921), rule_780(0, 1, 0));
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(1, 781, 3920), rule_780(0, 0, 3));
  // Without a pair step 2 does not run; step 9 takes the 1 with the mode in force.
  reset_table();
  table_780("12224m1z2z3z");
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(chosen(1, 780, 1), rule_780(0, 1, 0));
}

TEST_F(AiTest, Rule780SituationSixStopsAfterStep8) {
  table_780("2333m1z2z3z");
  shanten(1);
  EXPECT_EQ(decision{}, rule_780(0, 1, 6));
  EXPECT_EQ(chosen(2, 780, 1), rule_780(0, 1, 0));
  // Step 8 still runs in situation 6, with code 781.
  reset_table();
  table_780("4506666m1z2z3z");
  shanten(1);
  EXPECT_EQ(chosen(5, 781, 6701), rule_780(0, 1, 6));
}

TEST_F(AiTest, Rule780Step8AllowsTheRedFiveAndAlwaysAsksForTheBestAcceptance) {
  table_780("4506666m1z2z3z");
  // The red copy in the lower of the two slots of 5.
  int32_t first = -1;
  int32_t second = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == 5) (first < 0 ? first : second) = i;
  ASSERT_GE(second, 0);
  seat_tehai[SEAT].aka[first] = 1;
  seat_tehai[SEAT].aka[second] = 0;
  EXPECT_EQ((decision{780, 701, first, 5}), rule_780(0, 1, 0));
  acceptance(5, ACCEPTANCE - 1);
  EXPECT_NE(5, rule_780(0, 1, 0).tile);
}

TEST_F(AiTest, Rule780EdgeBandOneSkipsTheTwoPositionVectors) {
  // 1,1,1,2: step 3 takes the 2 (the guard and the pair lower the mode to 0 at band 2).
  table_780("1112m1z2z3z");
  EXPECT_EQ(chosen(2, 780, 941), rule_780(1, 1, 0, 2));
  EXPECT_EQ(decision{}, rule_780(1, 1, 0, 1));
  // Band 3 keeps the call's mode.
  EXPECT_EQ(chosen(2, 781, 941), rule_780(1, 1, 0, 3));
}

TEST_F(AiTest, Rule780Step14RanksInSituation1) {
  struct rank_case {
    const char* hand;
    int32_t tile;
    int32_t situation_mode;
    bool decides;
  };
  const rank_case cases[] = {
      {"2344555m1z2z", 4, 0, true},
      {"2344555m1z2z", 4, 1, false},
      {"1233444m1z2z", 3, 1, true},
  };
  for (const rank_case& c : cases) {
    reset_table();
    table_780(c.hand);
    const decision want =
        c.decides ? chosen(c.tile, 780, c.situation_mode * 1000 + 301) : decision{};
    EXPECT_EQ(want, rule_780(0, 1, c.situation_mode)) << c.hand << " " << c.situation_mode;
  }
}

TEST_F(AiTest, Rule780NeverReadsAcrossASuit) {
  // 6, 8,8,8, 9 of characters with 1p held: step 9 read from the 9 (the 1p is no tile two
  // ranks beyond the 9).
  table_780("68889m1p2z3z");
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(chosen(9, 780, 11), rule_780(0, 1, 0));
}

}  // namespace
