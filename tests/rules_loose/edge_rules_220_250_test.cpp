// Rules 220 and 230 (the edge tile beside pairs and in 1 1 2 3) and rules 240 and 250 (the edge
// tile beside a kanchan or a ryanmen).
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rules_loose.h"
#include "tests/rules_loose/edge_rules_table.h"

namespace {

using namespace ai_test;
using edge_test::chose;
using edge_test::open_table;
using edge_test::slot_of;
using lines_t = std::vector<std::string>;

TEST_F(AiTest, Rule220GivesUpTheOneBesideTwoPairs) {
  auto run = [](int32_t sm, int32_t dg, int32_t mode) {
    return decide(1, [=] { ai_rule_220_counts_12020(sm, dg, mode); });
  };
  open_table("12244m456p345s678s");
  ai_analysis.block_count = 6;
  // The situation does not enter the detail code.
  EXPECT_EQ(chose(221, 11, 1), run(1, 1, 1));
  EXPECT_TRUE(lines(1).empty());
  // Situation 1 needs six blocks.
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(1, 1, 1));
  EXPECT_EQ(chose(220, 10, 1), run(0, 0, 0));
  // A 1 held four times; the mirrored 9 of 6 6 8 8 9.
  reset_table();
  open_table("1111m22m44m456p345s");
  EXPECT_EQ(chose(220, 10, 1), run(0, 0, 0));
  reset_table();
  open_table("66889m456p345s678s");
  EXPECT_EQ(chose(220, 21, 9), run(0, 1, 0));
  // The guard keeps a dora 1.
  reset_table();
  dora("9m");
  open_table("12244m456p345s678s");
  EXPECT_EQ((decision{}), run(0, 1, 0));
  EXPECT_EQ(chose(220, 10, 1), run(0, 0, 0));
}

const std::string L1 = "・牌効率を重視し、1,1,2,3 から端の1を落とす";
const std::string L9 = "・牌効率を重視し、7,8,9,9 から端の9を落とす";
const std::string L2 = "　頭がない場合は、頭候補としてできるだけ残しておく";

// The head shapes of rule 230 set to h (all in shape_112), with one pair.
void heads(int32_t h) {
  ai_analysis_record& a = ai_analysis;
  a.shape_112 = h;
  a.shape_211111 = a.shape_112111 = a.shape_1111_far = a.shape_1111111_far = 0;
  a.shape_103_open = a.shape_13_open = a.shape_1301_far = 0;
  a.shape_11_inner = 0;
  a.toitsu_count = 1;
}

TEST_F(AiTest, Rule230SwitchesToShantenOnlyAtTwoHeadShapes) {
  auto run = [](int32_t sm, int32_t dg, int32_t mode) {
    return decide(1, [=] { ai_rule_230_drop_edge_from_1123(sm, dg, mode); });
  };
  open_table("1123m456p345s6789s");
  // Situation 0 called with 1: nothing below two head shapes, a 230 from two on.
  heads(1);
  EXPECT_EQ((decision{}), run(1, 1, 0));
  heads(2);
  EXPECT_EQ(chose(230, 1, 1), run(1, 1, 0));
  EXPECT_EQ((lines_t{L1, L2}), lines(1));
  // Situation 1 keeps the 1 it was called with below two head shapes.
  heads(1);
  EXPECT_EQ(chose(231, 1002, 1), run(1, 2, 1));
  // Mirrored: 7 8 9 9.
  reset_table();
  open_table("7899m456p345s1234s");
  heads(0);
  EXPECT_EQ(chose(230, 1010, 9), run(0, 0, 1));
  EXPECT_EQ((lines_t{L9, L2}), lines(1));
  // Without a pair, a lone number tile keeps the 1, in both situations.
  reset_table();
  open_table("1123m456p345s678s+9p");
  heads(0);
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ((decision{}), run(0, 0, 0));
  EXPECT_EQ((decision{}), run(0, 0, 1));
  // Guard 2 refuses the 1 when the 2, 3 or 4 of its suit is a dora; guard 1 only a dora 1.
  reset_table();
  dora("1m");
  open_table("1123m456p345s6789s");
  heads(0);
  EXPECT_EQ((decision{}), run(0, 2, 1));
  EXPECT_EQ(chose(230, 1001, 1), run(0, 1, 1));
  // Row 1 wants the 4 absent; row 2 takes a 1 of 1 1 2 3 3 4 5 with no 6.
  reset_table();
  open_table("11234m456p345s678s");
  heads(0);
  EXPECT_EQ((decision{}), run(0, 0, 1));
  reset_table();
  open_table("1123345m456p345s+7z");
  heads(0);
  EXPECT_EQ(chose(230, 1200, 1), run(0, 0, 1));
  EXPECT_TRUE(lines(1).empty());
}

const std::string A1 = "・牌効率を重視し、端にある牌を捨てる";
const std::string A2 = "　捨て牌の隣にカンチャンがあるため、受け入れは変わらない";

TEST_F(AiTest, Rule240EdgeBesideAKanchan) {
  auto run = [](int32_t sm, int32_t dg) {
    return decide(1, [=] { ai_rule_240_edge_beside_kanchan(sm, dg); });
  };
  open_table("124m456p345s678s55s");
  EXPECT_EQ(chose(241, 1, 1), run(1, 1));
  EXPECT_EQ((lines_t{A1, A2}), lines(1));
  // No pair and a far single: row 1 stands aside; a value-tile plan at six blocks keeps the
  // 1 2 and gives up the 4 (row 2).
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single_far = 1;
  EXPECT_EQ((decision{}), run(1, 1));
  seat(1).ai_yaku = AI_YAKU_YAKUHAI;
  ai_analysis.block_count = 6;
  EXPECT_EQ(chose(240, 0, 4), run(0, 0));
  EXPECT_EQ((lines_t{A1, A2, "　役牌での副露も考え、両面への変化を期待よりドラに拘る"}), lines(1));
  // No 1 2 or 9 8 anywhere.
  reset_table();
  open_table("234m456p345s678s55s");
  EXPECT_EQ((decision{}), run(0, 0));
}

TEST_F(AiTest, Rule240And250TripleRunRowsOfAnOpenHand) {
  // An open hand aiming at 1-2-3 in three suits: the 4 of 1 2 _ 4 goes (rule 240 writes 230).
  melds(1, "chi 1p");
  open_table("124m456p345s55s");
  ai_analysis.may_discard[1] = 0;  // the 1 stays, so the matcher rows pass it by
  seat(1).ai_yaku = AI_YAKU_SANSHOKU;
  seat(1).ai_yaku_sub = 1;
  EXPECT_EQ(chose(231, 901, 4), decide(1, [] { ai_rule_240_edge_beside_kanchan(1, 1); }));
  EXPECT_EQ((lines_t{"・副露、124の形。123の三色同順を考え、不要な4を捨ててしまう"}), lines(1));
  // A plan for 7-8-9 does not take it; a chi 1-2-3 made in that suit blocks it.
  seat(1).ai_yaku_sub = 7;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_240_edge_beside_kanchan(1, 1); }));
  reset_table();
  melds(1, "chi 1m");
  open_table("124m456p345s55s");
  ai_analysis.may_discard[1] = 0;
  seat(1).ai_yaku = AI_YAKU_SANSHOKU;
  seat(1).ai_yaku_sub = 1;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_240_edge_beside_kanchan(1, 1); }));
  // Rule 250's row: the 6 of 6 7 _ 9 for 7-8-9, written as 240.
  reset_table();
  melds(1, "chi 1p");
  open_table("679m456p345s55s");
  ai_analysis.may_discard[9] = 0;
  seat(1).ai_yaku = AI_YAKU_SANSHOKU;
  seat(1).ai_yaku_sub = 7;
  EXPECT_EQ(chose(240, 710, 6), decide(1, [] { ai_rule_250_edge_beside_ryanmen(1, 0); }));
  EXPECT_EQ((lines_t{"・副露、679の形。789の三色同順を考え、不要な6を捨ててしまう"}), lines(1));
}

const std::string B1 = "・牌効率を重視し、端にある牌を捨てる";
const std::string B2 = "　隣に両面待ちがあるため、受け入れ牌は変わらない";
const std::string N = "　カンチャン2つの2ブロックではなく、両面の1ブロックで考える";

TEST_F(AiTest, Rule250EdgeBesideARyanmen) {
  auto run = [](int32_t sm, int32_t dg) {
    return decide(1, [=] { ai_rule_250_edge_beside_ryanmen(sm, dg); });
  };
  // Row 1, written 250 whatever the call says.
  open_table("134m456p345s678s55s");
  EXPECT_EQ(chose(250, 1, 1), run(1, 1));
  EXPECT_EQ((lines_t{B1, B2}), lines(1));
  // Row 7, inline: 1 _ 3 4 5 5.
  reset_table();
  open_table("13455m456p345s678s");
  EXPECT_EQ(chose(250, 100, 1), run(1, 0));
  EXPECT_TRUE(lines(1).empty());
  // Row 19 passes its own 1 and writes 251.
  reset_table();
  open_table("1346m456p345s678s+5s");
  EXPECT_EQ(chose(251, 600, 1), run(0, 0));
  EXPECT_EQ((lines_t{"・1,3,4,6 (4,6,7,9) の形。牌効率を重視し、端にある牌を捨てる", B2, N}),
            lines(1));
  // The guard keeps a dora 1.
  reset_table();
  dora("9m");
  open_table("134m456p345s678s55s");
  EXPECT_EQ((decision{}), run(0, 1));
  // No 1 and no 9.
  reset_table();
  open_table("234m456p345s678s55s");
  EXPECT_EQ((decision{}), run(0, 0));
}

}  // namespace
