// Rule 310: surplus pairs.
#include <string>
#include <vector>

#include "ai/rules_loose/rules_loose.h"
#include "tests/rules_loose/toitsu_table.h"

namespace {

using namespace ai_test;
using namespace toitsu_test;
using lines_t = std::vector<std::string>;

const lines_t V3 = {"・6ブロック以上、待ちがない繋がりのない数牌の対子が2つ以上",
                    "　対子が3つ以上あるなら対子を落としていくと牌効率は良くなる",
                    "　対々和系か七対子を考えないのなら、対子は2つ以内にしていく"};
const lines_t V5 = {"・対子に順子がくっ付いた形(0,0,2,1,1,1,0,0)、対子が2つ",
                    "　3面待ちに変化する可能性があるので、ここの対子を落とす"};
const lines_t V6 = {"・0,1,3,1,0 の形、役牌の対子がある、他に頭候補がある",
                    "　役牌が刻子になった時、入れ替えられるよう刻子の形にする"};

// A bare pair of 3m (1m, 2m, 4m and 5m not held) among runs and an east pair (the round
// wind, so no guest wind): row R15 takes it.
constexpr const char* BARE_3M = "33m456p678s234s11z";

TEST_F(AiTest, Rule310SituationsSetTheShantenMode) {
  struct mode_case {
    int32_t situation;
    int32_t passed;
    int32_t reason;
  };
  // Situation 2 always takes the acceptance into account (311); 5 and 7 never (310).
  const mode_case cases[] = {{2, 0, 311}, {2, 1, 311}, {5, 1, 310}, {5, 0, 310},
                             {7, 1, 310}, {0, 1, 311}, {0, 0, 310}};
  for (const mode_case& c : cases) {
    reset_table();
    pair_table(BARE_3M);
    ai_analysis.shape_pair_open = 1;
    EXPECT_EQ(chose(c.reason, c.situation * 1000 + 310, 3),
              decide(1, [&c] { ai_rule_310_surplus_toitsu(c.passed, 2, c.situation, 5); }))
        << c.situation << "/" << c.passed;
    EXPECT_EQ(lines_t{}, lines(1));
  }
  // Off the best acceptance: situation 2 refuses the 3m even in the call with 0 ...
  reset_table();
  pair_table(BARE_3M);
  ai_analysis.shape_pair_open = 1;
  ai_analysis.ukeire_after[slot_of(3)] = 12;
  ai_analysis.ukeire_after[slot_of(3) + 1] = 12;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(0, 2, 2, 5); }));
  // ... situation 5 takes it in the call with 1.
  EXPECT_EQ(chose(310, 5310, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 5, 5); }));
  // Row M1 passes m 1 itself: 1,1,2,3,4,_,6,_,8 gives 311 in situation 5.
  reset_table();
  pair_table("1123468m456p11z");
  ai_analysis.shape_pair_open = 1;
  EXPECT_EQ(chose(311, 5701, 1), decide(1, [] { ai_rule_310_surplus_toitsu(0, 2, 5, 5); }));
}

TEST_F(AiTest, Rule310KnownCopiesOfThePair) {
  struct known_case {
    int32_t min_known;
    int32_t visible;  // other copies of the 3m on the table
    bool taken;
  };
  const known_case cases[] = {
      {2, 0, true},  {3, 0, false}, {3, 1, true},  {4, 1, false},
      {4, 2, true},  {2, 2, true},
  };
  for (const known_case& c : cases) {
    reset_table();
    pair_table(BARE_3M);
    for (int32_t i = 0; i < c.visible; i++) seen("3m");
    const decision want = c.taken ? chose(311, 310, 3) : decision{};
    EXPECT_EQ(want, decide(1, [&c] { ai_rule_310_surplus_toitsu(1, c.min_known, 0, 5); }))
        << c.min_known << " known, " << c.visible << " out";
  }
}

TEST_F(AiTest, Rule310Situation91AsksForEveryCopyKnown) {
  auto table = [] {
    pair_table(BARE_3M);
    ai_analysis.shape_pair_far = 2;
  };
  // One other 3m out: not enough, whatever min_known says.
  table();
  seen("3m");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 91, 5); }));
  // Both out: taken with the acceptance ignored, and its three lines.
  reset_table();
  table();
  seen("3m3m");
  ai_analysis.ukeire_after[slot_of(3)] = 12;
  EXPECT_EQ(chose(311, 91700, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 91, 5); }));
  EXPECT_EQ(V3, lines(1));
  // Outside the edge band (3 is beyond band 2) it stays.
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 4, 91, 2); }));
  // A 5p pair with every copy known goes; not when one of the pair is the red five (red:
  // held), even from the plain copy's slot.
  reset_table();
  pair_table("55p234m678s234s11z");
  ai_analysis.shape_pair_far = 2;
  seen("5p5p");
  EXPECT_EQ(chose(311, 91700, 15), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 91, 5); }));
  reset_table();
  pair_table("50p234m678s234s11z");
  ai_analysis.shape_pair_far = 2;
  seen("5p5p");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 91, 5); }));
}

TEST_F(AiTest, Rule310SameShapesInTwoBandOrders) {
  // 1,1,2,3,4,5,5 with no 6: the 1 fits as written (740/720), the 5 mirrored (750/730).
  auto table = [](int32_t pairs) {
    pair_table("1123455m456p789s+7z");
    ai_analysis.block_count = 5;
    ai_analysis.toitsu_count = pairs;
  };
  // Two pairs: R9 visits the 5s first.
  table(2);
  EXPECT_EQ(chose(311, 750, 5), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  // R9 ignores the band ...
  EXPECT_EQ(chose(311, 750, 5), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 1); }));
  // ... and a red five in the hand keeps the 5s (red: held), so the 1 goes.
  reset_table();
  pair_table("1123405m456p789s+7z");
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(311, 740, 1), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  // Three pairs: R10 visits the 1s first, within the band.
  reset_table();
  table(3);
  EXPECT_EQ(chose(311, 720, 1), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(chose(311, 720, 1), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 1); }));
  // With the 1s off the best acceptance, R10 finds the 5 in band 5 only.
  ai_analysis.ukeire_after[slot_of(1)] = 12;
  ai_analysis.ukeire_after[slot_of(1) + 1] = 12;
  EXPECT_EQ(chose(311, 730, 5), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 4); }));
}

TEST_F(AiTest, Rule310EntryGates) {
  struct gate_case {
    const char* name;
    void (*set)();
  };
  const gate_case cases[] = {
      {"a committed seven-pairs plan",
       [] {
         seat(1).ai_yaku = AI_YAKU_CHIITOI;
         seat(1).ai_yaku_sub = 1;
       }},
      {"a toitoi plan", [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }},
      {"a suuankou plan", [] { seat(1).ai_yaku = AI_YAKU_SUUANKOU; }},
      {"a terminals plan", [] { seat(1).ai_yaku = AI_YAKU_ROUTOU; }},
      {"a sanshoku plan", [] { seat(1).ai_yaku = AI_YAKU_SANSHOKU; }},
      {"an ittsu plan", [] { seat(1).ai_yaku = AI_YAKU_ITTSU; }},
      {"four blocks", [] { ai_analysis.block_count = 4; }},
      {"one pair kind", [] { ai_analysis.toitsu_kinds = 1; }},
      {"closed, two pairs of five kinds",
       [] {
         ai_analysis.toitsu_count = 2;
         ai_analysis.toitsu_kinds = 5;
       }},
      {"a lone value pair and risk",
       [] {
         ai_analysis.toitsu_count = 1;
         ai_analysis.yakuhai_toitsu_live = 1;
         seat(1).ai_risk = 1;
       }},
      {"two pairs and one run shape",
       [] {
         ai_analysis.toitsu_count = 2;
         ai_analysis.shape_123 = 1;
       }},
      {"one pair beside a live value pair",
       [] {
         ai_analysis.toitsu_count = 2;
         ai_analysis.yakuhai_toitsu_live = 1;
       }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_table(BARE_3M);
    c.set();
    EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); })) << c.name;
  }
  // Controls: a value triplet lifts the last two; risk alone does not stop the hand; an open
  // hand is served and two pairs of five kinds are fine there.
  const gate_case served[] = {
      {"a value set beside the pair",
       [] {
         ai_analysis.toitsu_count = 2;
         ai_analysis.yakuhai_toitsu_live = 1;
         ai_analysis.yakuhai_sets = 1;
       }},
      {"risk without a value pair", [] { seat(1).ai_risk = 1; }},
      {"open, two pairs of five kinds",
       [] {
         seat(1).naki_open = 1;
         ai_analysis.toitsu_count = 2;
         ai_analysis.toitsu_kinds = 5;
       }},
  };
  for (const gate_case& c : served) {
    reset_table();
    pair_table(BARE_3M);
    c.set();
    EXPECT_EQ(chose(311, 310, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }))
        << c.name;
  }
}

TEST_F(AiTest, Rule310ConcealedTripletsInTheMaking) {
  // A triplet and five pairs none of which shows a copy: the hand is left alone.
  pair_table("333m55p77p22z66z77z");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  // Two copies of its pairs out: served (R14, the 7p of 5,5,_,7,7, mirrored).
  reset_table();
  pair_table("333m55p77p22z66z77z");
  seen("5p7p");
  EXPECT_EQ(chose(311, 510, 17), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  // Open, the same hand is served at once.
  reset_table();
  pair_table("333m55p77p22z66z77z");
  seat(1).naki_open = 1;
  EXPECT_EQ(chose(311, 510, 17), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
}

TEST_F(AiTest, Rule310Situation9AndItsLines) {
  // Four pairs, three two ranks apart (2,2,4,4,6,6 of characters): the middle pair goes, 310.
  pair_table("224466m456p789s11z");
  ai_analysis.toitsu_count = 4;
  EXPECT_EQ(chose(310, 9000, 4), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 9, 5); }));
  // 3,3,5,5,7,7 beside a bare 5p pair: open below, the situation runs (the 5p goes by R15);
  // closed at both ends (a 1 and a 9 held), it stands aside.
  reset_table();
  pair_table("3355779m55p789s");
  ai_analysis.toitsu_count = 4;
  EXPECT_EQ(chose(310, 9310, 15), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 9, 5); }));
  reset_table();
  pair_table("13355779m55p789s");
  ai_analysis.toitsu_count = 4;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 9, 5); }));
  // Two pairs, one beside a run (0,0,2,1,1,1,0,0): R2 with its lines.
  reset_table();
  pair_table("33456m456p789s11z");
  ai_analysis.toitsu_count = 2;
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(311, 800, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(V5, lines(1));
  // With three pairs R2 is skipped and the pair goes as the x,0,2,1,1,1,0 of R20.
  ai_analysis.toitsu_count = 3;
  EXPECT_EQ(chose(311, 600, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(lines_t{}, lines(1));
  // A single beside a triplet while a live value pair is the only other head: R11, V6.
  reset_table();
  pair_table("23334m678p789s55z");
  ai_analysis.toitsu_count = 2;
  ai_analysis.yakuhai_toitsu_live = 1;
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ(chose(311, 580, 2), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(V6, lines(1));
  // A dora on the other single (the 4) refuses the 2, and the 4 is a dora itself: the
  // triplet's tile goes by R12 instead.
  reset_table();
  dora("3m");
  pair_table("23334m678p789s55z");
  ai_analysis.toitsu_count = 2;
  ai_analysis.yakuhai_toitsu_live = 1;
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ(chose(311, 600, 3), decide(1, [] { ai_rule_310_surplus_toitsu(1, 2, 0, 5); }));
  EXPECT_EQ(lines_t{}, lines(1));
}

}  // namespace
