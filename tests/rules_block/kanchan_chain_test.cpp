// Rule 640: kanchan chains, the mixed triple run read over the seat's chis, and the dora at the
// far end of a chain (situation 90).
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

decision rule_640(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  return decide(1, [&] { ai_rule_640_kanchan_chain(shanten_mode, dora_guard, situation_mode); });
}

const char* const CHAIN_LINE = "　端の1枚落として2カンチャンにし、3枚で1面子を作っていく";
const lines_t BARE = {"・4枚で3カンチャンの形、6ブロック以上", CHAIN_LINE};
const lines_t WITH_RUN = {"・4枚で3カンチャンに順子が付いている形、6ブロック以上", CHAIN_LINE};

TEST_F(AiTest, Rule640Gates) {
  struct row {
    const char* name;
    int32_t blocks, toitsu, situation_mode;
    bool decides;
  };
  const row rows[] = {
      {"situation 0, five blocks", 5, 1, 0, true},
      {"situation 0, four blocks", 4, 1, 0, false},
      {"situation 0, three pairs", 5, 3, 0, true},
      {"situation 1, six blocks", 6, 1, 1, true},
      {"situation 1, five blocks", 5, 1, 1, false},
      {"situation 1, three pairs", 6, 3, 1, false},
  };
  for (const row& r : rows) {
    reset_table();
    open_table("1357m 555p 999s 1z", [&] { blocks(r.blocks, r.toitsu); });
    EXPECT_EQ(r.decides ? takes(640, r.situation_mode * 1000, 1) : NO_CHOICE,
              rule_640(0, 0, r.situation_mode))
        << r.name;
    if (!r.decides) {
      EXPECT_EQ(lines_t{}, lines(1)) << r.name;
    }
  }
}

TEST_F(AiTest, Rule640Situation90WantsADoraAtTheFarEnd) {
  struct row {
    const char* name;
    const char* indicator;
    const char* suit;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  const row rows[] = {
      {"the 5 a dora", "4m", "1357m", 1, 90000},
      {"the 6 a dora", "5m", "1357m", 1, 90000},
      {"the 7 a dora", "6m", "1357m", 1, 90000},
      {"the 8 held twice", "6m", "135788m", 1, 90000},
      {"the 8 held once", "6m", "13578m", 0, 0},
      {"the 4 a dora: not the far end", "3m", "1357m", 0, 0},
      {"no dora", "", "1357m", 0, 0},
      {"a run over the middle, the 7 a dora", "6m", "1334557m", 1, 90020},
      {"mirrored: 3,5,7,9 with the 3 a dora", "2m", "3579m", 9, 90010},
  };
  for (const row& r : rows) {
    reset_table();
    dora(r.indicator);
    open_table((std::string(r.suit) + " 555p 1z").c_str(), [] { blocks(6, 2); });
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : takes(641, r.sub, r.tile), rule_640(1, 1, 90)) << r.name;
    if (r.tile != 0) {
      EXPECT_EQ(r.sub % 100 == 20 ? WITH_RUN : BARE, lines(1)) << r.name;
    }
  }
  // No acceptance test: the 1 goes though it loses acceptance.
  reset_table();
  dora("4m");
  open_table("1357m 555p 1z", [] {
    blocks(6, 2);
    worsen(1);
  });
  EXPECT_EQ(takes(641, 90000, 1), rule_640(1, 1, 90));
  // Five blocks, or three pairs: nothing. Nothing else of the rule runs in situation 90.
  reset_table();
  dora("4m");
  open_table("1357m 555p 1z", [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_640(1, 1, 90));
  open_table("1357m 555p 1z", [] { blocks(6, 3); });
  EXPECT_EQ(NO_CHOICE, rule_640(1, 1, 90));
  reset_table();
  open_table("1357m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(NO_CHOICE, rule_640(1, 1, 90));
  EXPECT_EQ(takes(641, 1000, 1), rule_640(1, 1, 1));
}

TEST_F(AiTest, Rule640MixedTripleRunOverTheSeatsChis) {
  // 2,4,6,8 in the characters, 6 and 7 in the pins, a chi of 6,7,8 in the bamboos: the 2 goes.
  melds(1, "chi 6s");
  open_table("2468m 67p 111z 55z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 40, 2), rule_640(0, 0, 0));
  EXPECT_EQ((lines_t{"・4枚で3カンチャンの形、678の三色を意識し、2の方を落とす", CHAIN_LINE}),
            lines(1));
  // A chi of another run does not count; one of 6, 7, 8 held in the bamboos neither: the
  // three-kanchan scan takes the same 2 with its own code and no line.
  for (const char* meld : {"chi 5s", "chi 7s"}) {
    reset_table();
    melds(1, meld);
    open_table("2468m 67p 111z 55z", [] { blocks(5, 1); });
    EXPECT_EQ(takes(640, 0, 2), rule_640(0, 0, 0)) << meld;
    EXPECT_EQ(lines_t{}, lines(1)) << meld;
  }
  reset_table();
  open_table("2468m 67p 6s 111z 55z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 2), rule_640(0, 0, 0));
  // Two of 6, 7, 8 held in each other suit: the 2.
  reset_table();
  open_table("2468m 67p 68s 111z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 40, 2), rule_640(0, 0, 0));
  // The 234 side: the 8, with 2 and 3 in the pins and a chi of 2,3,4 in the bamboos.
  reset_table();
  melds(1, "chi 2s");
  open_table("2468m 23p 111z 55z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 50, 8), rule_640(0, 0, 0));
  EXPECT_EQ((lines_t{"・4枚で3カンチャンの形、234の三色を意識し、8の方を落とす", CHAIN_LINE}),
            lines(1));
  // A dora among the ranks 1 to 4 of the chain's suit (the 3): no mixed triple run; the
  // three-kanchan scan, which has no such test, takes the 2.
  reset_table();
  dora("2m");
  melds(1, "chi 6s");
  open_table("2468m 67p 111z 55z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 2), rule_640(0, 0, 0));
}

TEST_F(AiTest, Rule640ThreeKanchansByTheKnownCopiesOfTheFarWait) {
  // 1,3,5,7: as many 6s known as 2s: the 1 (distance 0); more 6s known: the 7.
  open_table("1357m 555p 999s 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 1), rule_640(0, 0, 0));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  river(2, "6m 2m");
  open_table("1357m 555p 999s 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 1), rule_640(0, 0, 0));
  reset_table();
  river(2, "6m");
  open_table("1357m 555p 999s 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 10, 7), rule_640(0, 0, 0));
  // Six blocks: the chain lines.
  reset_table();
  open_table("1357m 555p 999s 1z", [] { blocks(6, 1); });
  EXPECT_EQ(takes(640, 1000, 1), rule_640(0, 0, 1));
  EXPECT_EQ(BARE, lines(1));
  // Two bare chains: 1,3,5,7 in the characters with one 6 known (the far wait of its 1) and
  // 2,4,6,8 in the pins, whose 2 (distance 1) waits far on the 7, none known: the 2 goes
  // before the nearer 1.
  reset_table();
  river(2, "6m");
  open_table("1357m 2468p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 12), rule_640(0, 0, 0));
  // The run over the middle (variant 1) only after every bare chain.
  reset_table();
  open_table("1334557m 2468p", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 0, 12), rule_640(0, 0, 0));
  reset_table();
  open_table("1334557m 555p 1z", [] { blocks(6, 1); });
  EXPECT_EQ(takes(640, 1020, 1), rule_640(0, 0, 1));
  EXPECT_EQ(WITH_RUN, lines(1));
}

TEST_F(AiTest, Rule640RunAtTheEndAndFourKanchans) {
  // 3,5,7,7,8,9,9: the 3 by step 13 unless the 1 is held.
  open_table("3577899m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(640, 100, 3), rule_640(0, 0, 0));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("13577899m 555p 1z", [] { blocks(5, 1); });
  // (The 1 then goes by step 16, the four-kanchan chain 1,3,5,7 with 7,8,9,9 beside it.)
  EXPECT_EQ(takes(640, 140, 1), rule_640(0, 0, 0));
  EXPECT_EQ(lines_t{"・カンチャン4連の形。端を落として、できれば1ブロックで考える"}, lines(1));
  reset_table();
  open_table("3577899m 555p 1z", [] { blocks(6, 1); });
  EXPECT_EQ(takes(640, 1100, 3), rule_640(0, 0, 1));
  EXPECT_EQ(WITH_RUN, lines(1));
  // 1,3,5,7,9 with shanten mode 1, where only the 5 keeps the best acceptance: step 15, which
  // does not test it, drops the 1.
  const lines_t four = {"・カンチャン4連の形。端を落として、できれば1ブロックで考える"};
  auto chain_of_five = [](const char* river2, const char* indicator) {
    reset_table();
    if (river2[0] != 0) river(2, river2);
    dora(indicator);
    open_table("13579m 555p 1z", [] {
      blocks(5, 1);
      for (int32_t t : {1, 3, 7, 9}) worsen(t);
    });
    return rule_640(1, 0, 0);
  };
  EXPECT_EQ(takes(641, 120, 1), chain_of_five("", ""));
  EXPECT_EQ(four, lines(1));
  // Every 2 known, or the 2 or the 3 a dora: the 9 instead.
  EXPECT_EQ(takes(641, 130, 9), chain_of_five("2m 2m 2m 2m", ""));
  EXPECT_EQ(takes(641, 130, 9), chain_of_five("", "1m"));
  EXPECT_EQ(takes(641, 130, 9), chain_of_five("", "2m"));
}

TEST_F(AiTest, Rule640MatcherSteps) {
  // Step 14: 1,3,5,7 once the three-kanchan scan refuses it (here: the 1 and the 7 lack the
  // best acceptance; the matcher does not ask for it): the 1.
  open_table("1357m 555p 999s 1z", [] {
    blocks(5, 1);
    worsen(1);
    worsen(7);
  });
  EXPECT_EQ(takes(640, 101, 1), rule_640(1, 1, 0));
  EXPECT_EQ(lines_t{"・カンチャン3連の形。端を落として1ブロックで考える"}, lines(1));
  // Step 19: 1,3,5,7,7,8 (a ryanmen at the end of the chain): the 1, with the lines.
  reset_table();
  open_table("135778m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(641, 901, 1), rule_640(1, 1, 0));
  EXPECT_EQ((lines_t{"・カンチャン4連の端に両面待ちが複合した形",
                     "　良待ちに変化させにくい端の牌、1,9を捨てる"}),
            lines(1));
  // Step 20: 1,3,5,7,8,8 is a chain for step 7 too (the 8 beyond it a pair); with every 6
  // known step 7 lets it pass and step 20 takes the 1.
  reset_table();
  open_table("135788m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(641, 0, 1), rule_640(1, 1, 0));  // a scan's code carries no guard unit
  reset_table();
  river(2, "6m 6m 6m 6m");
  open_table("135788m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(641, 921, 1), rule_640(1, 1, 0));
  EXPECT_EQ((lines_t{"・カンチャン4連の端に対子がくっ付いて両面待ちがある形",
                     "　良待ちに変化させにくい端の牌、1,9を捨てる"}),
            lines(1));
}

}  // namespace
