// Rule 330: pairs two ranks apart.
#include <string>
#include <vector>

#include "ai/rules_loose/rules_loose.h"
#include "tests/rules_loose/toitsu_table.h"

namespace {

using namespace ai_test;
using namespace toitsu_test;
using lines_t = std::vector<std::string>;

const std::string X_SECOND = "　門前は1枚捨てて、1ブロック=1面子または1対子として考える";

TEST_F(AiTest, Rule330SectionWWrites690) {
  // 1,1,3,3,5,5 with no 7 and three pairs: a 3, reason 690 + shanten_mode, detail 0.
  pair_table("113355m789p234s+1z");
  EXPECT_EQ(chose(691, 0, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  EXPECT_EQ(lines_t{}, lines(1));
  EXPECT_EQ(chose(690, 0, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(0, 1, 1, 5); }));
  // With two pairs counted the section is skipped; section X refuses every candidate here
  // (the 1 and the 3 have a pair beyond, the 5 mirrored too).
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  // A 7 held refuses the 3 in W as well.
  reset_table();
  pair_table("1133557m789p234s");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
}

TEST_F(AiTest, Rule330SectionXNamesThePairsByRank) {
  struct x_case {
    const char* hand;
    int32_t sub;
    int32_t tile;
    const char* first;
  };
  const x_case cases[] = {
      // 3,3,5,5: the 3 at k = 2, before the mirrored 5 at k = 4.
      {"3355m789p234s+1z", 0, 3, "・同じカンチャンが2つある形（3,3,5,5）"},
      // 5,5,7,7: the 7 read mirrored at k = 2 (before the 5 as written at k = 4).
      {"5577m789p234s+1z", 10, 7, "・同じカンチャンが2つある形（5,5,7,7）"},
      {"2244m789p567s+1z", 0, 2, "・同じカンチャンが2つある形（2,2,4,4）"},
      {"6688m123p567s+1z", 10, 8, "・同じカンチャンが2つある形（6,6,8,8）"},
  };
  for (const x_case& c : cases) {
    reset_table();
    pair_table(c.hand);
    EXPECT_EQ(chose(331, c.sub, c.tile), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }))
        << c.hand;
    EXPECT_EQ((lines_t{c.first, X_SECOND}), lines(1)) << c.hand;
  }
  // A 5 is read both ways: with the 3s off the best acceptance, the 5 of 3,3,5,5 goes at
  // k = 4, mirrored.
  reset_table();
  pair_table("3355m789p234s+1z");
  ai_analysis.ukeire_after[slot_of(3)] = 10;
  ai_analysis.ukeire_after[slot_of(3) + 1] = 10;
  EXPECT_EQ(chose(331, 10, 5), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  EXPECT_EQ((lines_t{"・同じカンチャンが2つある形（3,3,5,5）", X_SECOND}), lines(1));
  // Situation thousands are added.
  reset_table();
  pair_table("3355m789p234s+1z");
  EXPECT_EQ(chose(330, 1000, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(0, 0, 1, 5); }));
  // Edge band 1 skips section X (the only ranks it would admit, 1 and 9, are rows 7a and 7b's
  // already), and band 2 keeps the 3 and the 5 out of reach; the 2 of 2,2,4,4 is in band 2.
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 1); }));
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 2); }));
  reset_table();
  pair_table("2244m789p567s+1z");
  EXPECT_EQ(chose(331, 0, 2), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 2); }));
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 1); }));
  // Dora level 2 refuses the 3 when its partner 5 is a dora (the 5 is refused as a dora).
  reset_table();
  dora("4m");
  pair_table("3355m789p234s+1z");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 2, 0, 5); }));
  EXPECT_EQ(chose(331, 0, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 1, 0, 5); }));
  // The hand holds the red five: no 5 goes in X, whatever its slot.
  reset_table();
  pair_table("5077m789p234s+1z");
  ai_analysis.ukeire_after[slot_of(7)] = 10;  // keep the mirrored 7 out
  ai_analysis.ukeire_after[slot_of(7) + 1] = 10;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
}

TEST_F(AiTest, Rule330ScanSectionsFromTheEdgeIn) {
  // 2,2,4,4,5,6,7 (T at k = 1) in characters and 1,1,3,3,4,5,6 (T at k = 0) in bamboos: the
  // outer 1 goes first although it lies in a later slot; edge band 1 still reaches it.
  pair_table("2244567m1133456s");
  EXPECT_EQ(chose(331, 300, 21), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  EXPECT_EQ(lines_t{}, lines(1));
  EXPECT_EQ(chose(331, 300, 21), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 1); }));
  // Section S: 1,2,3,_,5,5,_,7,7: the 5 goes once its red copy has been seen.
  reset_table();
  pair_table("1235577m789p+1z");
  ai_analysis.aka_unseen[5] = 0;
  EXPECT_EQ(chose(331, 220, 5), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  EXPECT_EQ(lines_t{"・3面待ちになるかもしれないので、順子の2つ隣にある対子を落とす"}, lines(1));
  ai_analysis.aka_unseen[5] = 1;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
}

TEST_F(AiTest, Rule330MatcherRows) {
  // 1,1,3,3 alone: without middle material the 3 goes, with it the 1 (both detail 921).
  pair_table("1133m789p123s99s+1z");
  EXPECT_EQ(chose(331, 921, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  reset_table();
  pair_table("1133m456p123s99s+1z");
  EXPECT_EQ(chose(331, 921, 1), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  // A chi from 3 is middle material too.
  reset_table();
  melds(1, "chi 3p");
  pair_table("1133m123s99s+1z");
  EXPECT_EQ(chose(331, 921, 1), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
  // The only terminals a pair of 1s beside 3,3 and 5,6,7: the 1 goes for all simples.
  reset_table();
  pair_table("1133567m456p678s");
  ai_analysis.yaochuu_count = 2;
  EXPECT_EQ(chose(330, 2201, 1), decide(1, [] { ai_rule_330_toitsu_two_apart(0, 0, 2, 5); }));
  EXPECT_EQ((lines_t{"・断タオを狙って、ヤオチュウ牌の対子を落としていく",
                     "　断タオが無理な場合は、3面待ちになるかもしれないので",
                     "　ヤオチュウ牌の対子ではなく、隣の対子(3,7)を落としていく"}),
            lines(1));
}

TEST_F(AiTest, Rule330EntryGates) {
  struct gate_case {
    const char* name;
    int32_t situation;
    void (*set)();
  };
  const gate_case cases[] = {
      {"one pair kind", 0, [] { ai_analysis.toitsu_kinds = 1; }},
      {"a suuankou plan", 0, [] { seat(1).ai_yaku = AI_YAKU_SUUANKOU; }},
      {"a terminals plan", 0, [] { seat(1).ai_yaku = AI_YAKU_ROUTOU; }},
      {"situation 1 at five blocks", 1, [] { ai_analysis.block_count = 5; }},
      {"situation 2 with two pairs", 2, [] { ai_analysis.toitsu_count = 2; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_table("3355m789p234s+1z");
    c.set();
    EXPECT_EQ(decision{}, decide(1, [&c] { ai_rule_330_toitsu_two_apart(1, 0, c.situation, 5); }))
        << c.name;
  }
  // Situation 0 has no block or pair gate.
  reset_table();
  pair_table("3355m789p234s+1z");
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(331, 0, 3), decide(1, [] { ai_rule_330_toitsu_two_apart(1, 0, 0, 5); }));
}

}  // namespace
