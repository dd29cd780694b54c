// Seven-pairs rules 23010 and 23020: the committed hand throws what it needs least, by copies
// out; edge shapes beside five pairs; the combined forms of a committed plan.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;
using lines_t = std::vector<std::string>;

decision rule_23010() { return decide(SEAT, [] { ai_rule_23010_chiitoi_committed(); }); }
decision rule_23020() { return decide(SEAT, [] { ai_rule_23020_chiitoi_edge_pairs(); }); }

// Five pairs (1m 4m 7p 2s 5s) and the singles 3m, 9p, east and green.
constexpr const char* FIVE_PAIRS = "11344m779p2255s16z";

void committed(const char* h = FIVE_PAIRS, int32_t sub = 1) {
  open_table(h);
  plan(AI_YAKU_CHIITOI, sub);
  seat_player[SEAT].ai_flag = 0;
}

TEST_F(AiTest, Rule23010PassesInOrder) {
  struct pass_case {
    const char* name;
    const char* hand;
    void (*setup)();
    int32_t tile;
    int32_t sub;
    lines_t lines;
  };
  const lines_t two_out = {"・七対子に決め打ち。場に2枚出ている牌を捨てる",
                           "　少しでも受け入れ牌数を増やすため、場に2枚出た牌は捨てる"};
  const pass_case cases[] = {
      {"three copies out, a number tile", FIVE_PAIRS, [] { seen_public[3] = 3; }, 3, 100,
       {"・七対子に決め打ち。場に3枚出ている字牌を捨てる"}},
      {"a triplet", "111m344m779p2255s1z", [] {}, 1, 200,
       {"・七対子に決め打ち。3枚以上持っている牌を捨てる",
        "　七対子だけを考えれば、3枚所持の牌は受け入れを狭くする"}},
      {"a dora honour seen once, safe for all", FIVE_PAIRS,
       [] {
         ai_analysis.dora_value[31] = 1;
         seen_public[31] = 1;
         for (const int32_t o : {0, 2, 3}) flags(o, &yomi::passed, "1z");
       },
       31, 300,
       {"・七対子に決め打ち。場に1枚出ているドラで、全員に通る",
        "　ドラより受け入れ枚数を重視。ドラは見切って捨ててしまう"}},
      {"its own discard, two out", FIVE_PAIRS,
       [] {
         river(SEAT, "9p");
         seen_public[19] = 2;
       },
       19, 2400,
       {"・七対子に決め打ち。場に2枚出ている牌を捨てる",
        "　既に自分が捨てている牌なので、持っておく必要はない"}},
      {"its own discard, one out", FIVE_PAIRS,
       [] {
         river(SEAT, "9p");
         seen_public[19] = 1;
         seen_public[3] = 2;
       },
       19, 1400,
       {"・七対子に決め打ち。場に1枚出ている牌を捨てる",
        "　既に自分が捨てている牌なので、持っておく価値は低い"}},
      {"two out, nearer the middle first", FIVE_PAIRS,
       [] {
         seen_public[3] = 2;
         seen_public[19] = 2;
       },
       3, 2500, two_out},
      {"a 9 with one out", FIVE_PAIRS, [] { seen_public[19] = 1; }, 19, 1500,
       {"・七対子に決め打ち。場に1枚出ている牌を捨てる",
        "　1,9はオリや回し打ちからでも放銃が期待でき、残す価値はある"}},
      {"a middle tile with one out", FIVE_PAIRS, [] { seen_public[3] = 1; }, 3, 1500,
       {"・七対子に決め打ち。場に1枚出ている牌を捨てる",
        "　場に1枚出たドラでない中張牌は牌に残しておく必要はない"}},
      {"an honour with two out", FIVE_PAIRS, [] { seen_public[36] = 2; }, 36, 2510, two_out},
      {"an honour with one out", FIVE_PAIRS, [] { seen_public[36] = 1; }, 36, 1510,
       {"・七対子に決め打ち。場に1枚出ている牌を捨てる",
        "　字牌はオリや回し打ちからでも放銃が期待でき、残す価値は高い"}},
  };
  for (const pass_case& c : cases) {
    reset_table();
    committed(c.hand);
    c.setup();
    EXPECT_EQ(chosen(c.tile, 23010, c.sub), rule_23010()) << c.name;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule23010RedFiveHopeInPassFive) {
  // A plain 5 seen once while red fives are in play and unseen: passed over.
  committed("11344m775p2299s16z");
  seen_public[15] = 1;
  EXPECT_EQ(decision{}, rule_23010());
  rule.aka_dora = 0;
  EXPECT_EQ(chosen(15, 23010, 1500), rule_23010());
  rule.aka_dora = 1;
  ai_analysis.aka_seen_self[15] = 1;
  EXPECT_EQ(chosen(15, 23010, 1500), rule_23010());
}

TEST_F(AiTest, Rule23010LastPassesNeedALoneDoraOrRedFive) {
  committed();
  EXPECT_EQ(decision{}, rule_23010()) << "nothing valuable: stops after pass 5";
  const lines_t middle = {"・七対子に決め打ち。端の方が場に出やすいので中央の方から捨てる",
                          "　オリを選ばないのなら、端の方より待ちの多さの方を重視する"};
  ai_analysis.dora_value[31] = 1;  // a lone east, unseen
  EXPECT_EQ(chosen(3, 23010, 600), rule_23010());
  EXPECT_EQ(middle, lines(SEAT));
  // A riichi on the table: the edges first.
  riichi(2);
  EXPECT_EQ(chosen(19, 23010, 610), rule_23010());
  EXPECT_EQ((lines_t{"・七対子に決め打ち。立直者がいるので端の方から捨てる",
                     "　オリを選ばないのなら、端の方より待ちの多さの方を重視する"}),
            lines(SEAT));
  // Only honours left to throw.
  reset_table();
  committed("1144m77p2255s99s16z");
  ai_analysis.dora_value[31] = 1;
  EXPECT_EQ(chosen(36, 23010, 620), rule_23010());
  EXPECT_EQ((lines_t{"・七対子に決め打ち。字牌を捨てる",
                     "　オリを選ばないのなら、牌の種類より待ちの多さの方を重視する"}),
            lines(SEAT));
}

TEST_F(AiTest, Rule23010Gates) {
  committed("11344m789p2255s16z");
  ASSERT_EQ(4, ai_analysis.toitsu_kinds);
  seen_public[3] = 3;
  EXPECT_EQ(decision{}, rule_23010()) << "committed with four pair kinds";
  // Six pair kinds: it runs.
  reset_table();
  committed("11344m77p99p2255s6z");
  seen_public[36] = 3;
  EXPECT_EQ(chosen(36, 23010, 100), rule_23010());
  // Uncommitted: only two triplets beside four pairs.
  reset_table();
  committed("11344m779p2255s16z", 0);
  seen_public[3] = 3;
  EXPECT_EQ(decision{}, rule_23010());
  reset_table();
  committed("111m44m777p2255s1z+1z", 0);
  EXPECT_EQ(chosen(1, 23010, 200), rule_23010());
  // A fold stance or another plan.
  reset_table();
  committed();
  seen_public[3] = 3;
  seat_player[SEAT].ai_flag = 10;
  EXPECT_EQ(decision{}, rule_23010());
  seat_player[SEAT].ai_flag = 0;
  plan(AI_YAKU_TOITOI);
  EXPECT_EQ(decision{}, rule_23010());
}

// ---- Rule 23020 ----

TEST_F(AiTest, Rule23020EdgeShapesBesideFivePairs) {
  struct edge_case {
    const char* hand;
    int32_t tile;
    int32_t sub;
    lines_t lines;
  };
  const lines_t one = {"・端 1,2,1,2,0,0 の形、対子が5つある",
                       "　端の1(9)を落として、七対子か一盃口を考えていく"};
  const lines_t four_a = {"・端 2,2,1,1,0,0 の形、対子が5つある",
                          "　端の4(6)を落として、七対子か一盃口を考えていく"};
  const lines_t four_b = {"・端 2,1,2,1,0,0 の形、対子が5つある",
                          "　端の4(6)を落として、七対子か一盃口を考えていく"};
  const edge_case cases[] = {
      {"122344m77p99p11s57z", 1, 601, one},
      {"667889m77p99p11s57z", 9, 611, one},
      {"112234m77p99p11s57z", 4, 621, four_a},
      {"112334m77p99p11s57z", 4, 641, four_b},
      {"677899m77p99p11s57z", 6, 651, four_b},
  };
  for (const edge_case& c : cases) {
    reset_table();
    // No seven-pairs plan needed for these shapes.
    open_table(c.hand);
    ASSERT_EQ(5, ai_analysis.toitsu_kinds) << c.hand;
    EXPECT_EQ(chosen(c.tile, 23020, c.sub), rule_23020()) << c.hand;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.hand;
  }
  // A dora on the edge tile, or four pair kinds: nothing.
  reset_table();
  open_table("122344m77p99p11s57z");
  ai_analysis.dora_value[1] = 1;
  EXPECT_EQ(decision{}, rule_23020());
  ai_analysis.dora_value[1] = 0;
  ai_analysis.toitsu_kinds = 4;
  EXPECT_EQ(decision{}, rule_23020());
}

// A committed plan with five man pairs (a quad of 9s among them) and a 3p and a 6s.
void one_suit(const char* h = "11335577m9999m3p6s") {
  committed(h);
}

TEST_F(AiTest, Rule23020CombinedFormsQuadFirst) {
  // One suit alone and one suit with honours are both in view: base 9000.
  one_suit();
  EXPECT_EQ(chosen(9, 23020, 9010), rule_23020());
  EXPECT_TRUE(lines(SEAT).empty());
  // Some opponent needs the 9: the 6s (rank 6 before rank 3, not suji of own discards).
  flags(2, &yomi::kikenhai, "9m");
  EXPECT_EQ(chosen(26, 23020, 9055), rule_23020());
  // Both suji partners of the 6s in its own river: the plain pass.
  reset_table();
  river(SEAT, "3s 9s");
  one_suit();
  flags(2, &yomi::kikenhai, "9m");
  EXPECT_EQ(chosen(26, 23020, 9065), rule_23020());
  // Its own discard held once goes before the rows.
  reset_table();
  river(SEAT, "3p");
  one_suit();
  flags(2, &yomi::kikenhai, "9m");
  EXPECT_EQ(chosen(13, 23020, 9030), rule_23020());
}

TEST_F(AiTest, Rule23020SecondPartOnlyForACommittedPlan) {
  one_suit();
  plan(AI_YAKU_CHIITOI, 0);
  EXPECT_EQ(decision{}, rule_23020());
  plan(AI_YAKU_TOITOI);
  EXPECT_EQ(decision{}, rule_23020());
  // Pairs spread over two suits: no combined form in view.
  committed("1133m5577p9999m3p6s");
  EXPECT_EQ(decision{}, rule_23020());
}

TEST_F(AiTest, Rule23020ProtectsALoneTileBetweenPairs) {
  // Pin pairs and a white pair: only "one suit with honours" is in view (base 2000), and the
  // unseen lone 3p between the 2p and 4p pairs adds 100; the 7s goes (not suji of its own
  // discards).
  committed("1m22344p66p88p79s55z");
  EXPECT_EQ(chosen(27, 23020, 2155), rule_23020());
  // With the 3p seen elsewhere it is no longer protected.
  reset_table();
  committed("1m22344p66p88p79s55z");
  ai_analysis.seen_self[13] = 2;
  EXPECT_EQ(chosen(27, 23020, 2055), rule_23020());
}

}  // namespace
