// Rule 320: adjacent pairs.
#include <string>
#include <vector>

#include "ai/rules_loose/rules_loose.h"
#include "state/settings.h"
#include "tests/rules_loose/toitsu_table.h"

namespace {

using namespace ai_test;
using namespace toitsu_test;
using lines_t = std::vector<std::string>;

const lines_t T1 = {"・隣接している対子を2ブロックではなく、1ブロックで考える",
                    "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう"};
const lines_t T3 = {"・隣接している対子を2組に順子が複合している形",
                    "　隣接している対子を2ブロックではなく、1ブロックで考える",
                    "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう"};
const lines_t T4 = {"・隣接している対子を2組に順子が複合している形",
                    "　隣接している対子を2ブロックではなく、1ブロックで考える",
                    "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう",
                    "　一盃口や平和を考慮しないのなら、左端2を落とすのが良い",
                    "　副露はこれらの役は関係なので、左端を優先して落としている"};

// 3,3,4,4 of characters with 2 and 5 not held among runs and a lone east: V11 takes a 4.
constexpr const char* PAIRS_3344 = "3344m456p678s234s+1z";

TEST_F(AiTest, Rule320SituationGatesAndCodes) {
  // Situation 2 writes 320 whatever it was called with ...
  pair_table(PAIRS_3344);
  EXPECT_EQ(chose(320, 2710, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 2, 5); }));
  EXPECT_EQ(T1, lines(1));
  // ... also through a matcher row in the call with edge band 1 (1,1,2,2 and 4,4: a 1).
  reset_table();
  pair_table("112244m678s234s+1z");
  EXPECT_EQ(chose(320, 2441, 1), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 2, 1); }));
  // Situation 2 refuses the 4 when its partner 3 is a dora (and the 3 is a dora itself).
  reset_table();
  dora("2m");
  pair_table(PAIRS_3344);
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 2, 5); }));
  EXPECT_EQ(chose(321, 1710, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 1, 5); }));
  // Situation 2 needs three pairs.
  reset_table();
  pair_table(PAIRS_3344);
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 2, 5); }));

  // Situation 3: five blocks, two pairs, shanten 2; always 321 with the acceptance tested.
  auto situation_3 = [](int32_t shanten) {
    pair_table(PAIRS_3344);
    ai_analysis.block_count = 5;
    ai_analysis.toitsu_count = 2;
    ai_analysis.shanten_best = shanten;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = shanten;
  };
  reset_table();
  situation_3(2);
  EXPECT_EQ(chose(321, 3710, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 3, 5); }));
  // The 4s off the best acceptance: the 3 (the lower pair) goes in the later pass.
  ai_analysis.ukeire_after[slot_of(4)] = 10;
  ai_analysis.ukeire_after[slot_of(4) + 1] = 10;
  EXPECT_EQ(chose(321, 3700, 3), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 3, 5); }));
  reset_table();
  situation_3(1);
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 3, 5); }));
  // Situation 5: five blocks and no penchan; 321.
  reset_table();
  pair_table(PAIRS_3344);
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(321, 5710, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 5, 5); }));
  ai_analysis.shape_penchan = 1;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(0, 5, 5); }));
  // Edge band 1 keeps the band-filtered walks off the 3s and 4s.
  reset_table();
  pair_table(PAIRS_3344);
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 1); }));
}

TEST_F(AiTest, Rule320EntryGates) {
  struct gate_case {
    const char* name;
    void (*set)();
  };
  const gate_case cases[] = {
      {"one pair kind", [] { ai_analysis.toitsu_kinds = 1; }},
      {"a seven-pairs plan", [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }},
      {"a toitoi plan", [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }},
      {"a suuankou plan", [] { seat(1).ai_yaku = AI_YAKU_SUUANKOU; }},
      {"a terminals plan", [] { seat(1).ai_yaku = AI_YAKU_ROUTOU; }},
      {"situation 1 with five blocks", [] { ai_analysis.block_count = 5; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_table(PAIRS_3344);
    c.set();
    EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 1, 5); })) << c.name;
  }
}

TEST_F(AiTest, Rule320RunOverlapOpenAndClosed) {
  // 2,2,3,3,3,4,5 with 1 and 6 not held: closed, a 3 goes (V6) ...
  pair_table("2233345m678s234s");
  EXPECT_EQ(chose(321, 600, 3), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ(T3, lines(1));
  // ... open, a 2 (V5, lines T4).
  seat(1).naki_open = 1;
  EXPECT_EQ(chose(321, 620, 2), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ(T4, lines(1));
  // Open 5,6,7,7,7,8,8 (9 and 4 not held): V5 mirrored, the 8, with its own lines.
  reset_table();
  pair_table("5677788m234s");
  seat(1).naki_open = 1;
  EXPECT_EQ(chose(321, 630, 8), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ((lines_t{"・隣接している対子を2組に順子が複合している形 (0,2,3,1,1,0)",
                     "　隣接している対子を2ブロックではなく、1ブロックで考える",
                     "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう",
                     "　一盃口や平和を考慮しないのなら、右端2を落とすのが良い",
                     "　副露はこれらの役は関係なので、右端を優先して落としている"}),
            lines(1));
  // Closed, the same shape is V6's: the 7 of the triplet.
  seat(1).naki_open = 0;
  EXPECT_EQ(chose(321, 610, 7), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ(T3, lines(1));
}

TEST_F(AiTest, Rule320OpenAllSimplesRow) {
  // 2,3,4,5,5,6,6 (1, 7, 8 not held): a 6, detail 461; mirrored 4,4,5,5,6,7,8: a 4, 471.
  pair_table("2345566m234s");
  seat(1).naki_open = 1;
  EXPECT_EQ(chose(320, 461, 6), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 0, 5); }));
  EXPECT_EQ(T1, lines(1));
  reset_table();
  pair_table("4455678m234s");
  seat(1).naki_open = 1;
  EXPECT_EQ(chose(320, 471, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 0, 5); }));
  // Without open tanyao the row is skipped: V3 reads 4,4,5,5,6,7,8 as adjacent pairs beside
  // a run and gives up a 5.
  rule.kuitan = 0;
  EXPECT_EQ(chose(320, 500, 5), decide(1, [] { ai_rule_320_adjacent_toitsu(0, 0, 5); }));
  EXPECT_EQ(T1, lines(1));
}

TEST_F(AiTest, Rule320LastRowAlways320) {
  // 1,1,2,2 beside 4,5,6,7: the last row, through the matcher with m 0, takes a 2, also in
  // situation 5 where every other branch writes 321; a 2 off the best acceptance still goes.
  pair_table("11224567m789p+1z");
  ai_analysis.block_count = 5;
  ai_analysis.ukeire_after[slot_of(2)] = 10;
  EXPECT_EQ(chose(320, 5821, 2), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 5, 5); }));
  EXPECT_EQ(lines_t{T1[0]}, lines(1));
}

TEST_F(AiTest, Rule320DeadEdgeDoubles) {
  struct dead_case {
    const char* name;
    const char* hand;
    const char* out;
    int32_t sub;
    int32_t tile;
    const char* line;
  };
  const dead_case cases[] = {
      {"every 1 and 2 out", "1122m456p678s234s", "1m1m2m2m", 6260, 1,
       "・1,1,2,2 の形。対子の待ちがない。どちらか1枚を落とす"},
      {"both 2s and a 1 out", "1122m456p678s234s", "2m2m1m", 6280, 2,
       "・1,1,2,2 の形。対子の待ちが少ない。どちらか1枚を落とす"},
      {"a 1 and a 2 out", "1122m456p678s234s", "1m2m", 6260, 1,
       "・1,1,2,2 の形。対子の待ちが少ない。どちらか1枚を落とす"},
      {"both 9s and an 8 out", "8899p456m678s234s", "9p9p8p", 6270, 19,
       "・8,8,9,9 の形。対子の待ちが少ない。どちらか1枚を落とす"},
  };
  for (const dead_case& c : cases) {
    reset_table();
    pair_table(c.hand);
    seen(c.out);
    EXPECT_EQ(chose(321, c.sub, c.tile), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 6, 1); }))
        << c.name;
    EXPECT_EQ(lines_t{c.line}, lines(1)) << c.name;
  }
  // One copy out: no pass for 1.
  reset_table();
  pair_table("1122m456p678s234s");
  seen("1m");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 6, 1); }));
}

TEST_F(AiTest, Rule320Situation4TheFartherPair) {
  struct far_case {
    const char* hand;
    int32_t sub;
    int32_t tile;
  };
  const far_case cases[] = {
      {"2233m789p456s+1z", 4980, 2}, {"3344m789p456s+1z", 4980, 3},
      {"4455m789p123s+1z", 4980, 4}, {"5566m789p123s+1z", 4990, 6},
      {"6677m123p456s+1z", 4990, 7},
  };
  for (const far_case& c : cases) {
    reset_table();
    pair_table(c.hand);
    EXPECT_EQ(chose(321, c.sub, c.tile),
              decide(1, [] { ai_rule_320_adjacent_toitsu(1, 4, 5); }))
        << c.hand;
    EXPECT_EQ(T1, lines(1)) << c.hand;
  }
  // A bare 1,3 kanchan in another suit, or any penchan, holds situation 4 back.
  reset_table();
  pair_table("3344m13p456s789s");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 4, 5); }));
  reset_table();
  pair_table("3344m789p456s+1z");
  ai_analysis.shape_penchan = 1;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_320_adjacent_toitsu(1, 4, 5); }));
}

TEST_F(AiTest, Rule320RedFiveShapeLines) {
  // 4,4,5,5 with the rest of the suit bare: a 4 goes; the second line depends on whether the
  // seat holds the red five of that suit.
  pair_table("4450m789p123s+1z");
  EXPECT_EQ(chose(321, 200, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ((lines_t{"・隣接している対子を2ブロックではなく、1ブロックで考える",
                     "　赤ドラを残せる形を維持しておく"}),
            lines(1));
  reset_table();
  pair_table("4455m789p123s+1z");
  EXPECT_EQ(chose(321, 200, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  EXPECT_EQ((lines_t{"・隣接している対子を2ブロックではなく、1ブロックで考える",
                     "　赤ドラの受け入れが残る形を維持しておく"}),
            lines(1));
  // Mirrored 5,5,6,6: a 6, 210. Without red fives in play V11 takes the 4 instead.
  reset_table();
  pair_table("5566m789p123s+1z");
  EXPECT_EQ(chose(321, 210, 6), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
  reset_table();
  rule.aka_dora = 0;
  pair_table("4455m789p123s+1z");
  EXPECT_EQ(chose(321, 700, 4), decide(1, [] { ai_rule_320_adjacent_toitsu(1, 0, 5); }));
}

}  // namespace
