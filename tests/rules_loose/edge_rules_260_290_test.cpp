// Rules 260, 270 and 280 (edge shapes with pairs) and rule 290 (a penchan joined to a kanchan).
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/settings.h"
#include "tests/rules_loose/edge_rules_table.h"

namespace {

using namespace ai_test;
using edge_test::chose;
using edge_test::open_table;
using edge_test::slot_of;
using lines_t = std::vector<std::string>;

TEST_F(AiTest, Rule260TakesATwoBesideExactlyTwoPairs) {
  auto run = [](int32_t sm, int32_t mode) {
    return decide(1, [=] { ai_rule_260_edge_from_1122(sm, 0, mode); });
  };
  open_table("11224m456p345s678s");
  ai_analysis.block_count = 6;
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(261, 1101, 2), run(1, 1));
  EXPECT_TRUE(lines(1).empty());
  // One pair (or three): a 1, with shanten mode 0 whatever the call.
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chose(260, 1121, 1), run(1, 1));
  ai_analysis.toitsu_count = 3;
  EXPECT_EQ(chose(260, 1121, 1), run(1, 1));
  // Five blocks: situation 1 does nothing; situation 0 has no block test.
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(1, 1));
  EXPECT_EQ(chose(260, 121, 1), run(1, 0));
  // The guard is always on: a dora 1 stays.
  reset_table();
  dora("9m");
  open_table("11224m456p345s678s");
  ai_analysis.block_count = 6;
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ((decision{}), run(0, 1));
  // Row 5 as written and row 4 mirrored record the same code.
  reset_table();
  open_table("112245679m456p+5s");
  ai_analysis.block_count = 6;
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chose(260, 1211, 1), run(0, 1));
  reset_table();
  open_table("134568899m456p+5s");
  ai_analysis.block_count = 6;
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(260, 1211, 8), run(0, 1));
}

const std::string E = "・牌効率を重視し、数牌の端の方から捨てていく";
const std::string C1 = "・門前、1,2,2,3,4,4,6 (4,6,6,7,8,8,9) の形";

TEST_F(AiTest, Rule270EdgeFrom1223) {
  auto run = [](int32_t sm, int32_t dg, int32_t mode) {
    return decide(1, [=] { ai_rule_270_edge_from_1223(sm, dg, mode); });
  };
  // Row 2 walks the whole hand for k = 0 before k = 1: the plain 1 2 2 3 of p goes before the
  // 1 1 2 2 2 3 3 of m in lower slots.
  open_table("1122233m1223p567s");
  EXPECT_EQ(chose(270, 0, 12), run(0, 0, 0));
  EXPECT_EQ((lines_t{E}), lines(1));
  reset_table();
  open_table("1122233m456p5678s");
  EXPECT_EQ(chose(271, 1, 2), run(1, 1, 0));
  // Situation 90 tries only its matcher row and ends, whatever it finds.
  reset_table();
  open_table("1223m456p345s678s+5s");
  EXPECT_EQ(chose(270, 90001, 2), run(1, 1, 90));
  EXPECT_TRUE(lines(1).empty());
  reset_table();
  open_table("122355m456p345s67s");
  EXPECT_EQ((decision{}), run(1, 1, 90));
  EXPECT_EQ(chose(270, 100, 2), run(0, 0, 0));  // row 3
  // Row 5: a closed 1 2 2 3 4 4 6 gives up the 6.
  reset_table();
  open_table("1223446m456p345s+7z");
  ai_analysis.toitsu_count = 2;
  ai_analysis.yakuhai_toitsu_live = 0;
  EXPECT_EQ(chose(270, 220, 6), run(0, 0, 0));
  EXPECT_EQ((lines_t{C1, "　一盃口になるのを期待し、6(4)を捨てる"}), lines(1));
  // Row 6 when the 6 may not go; with four paired kinds the seven-pairs line.
  ai_analysis.may_discard[6] = 0;
  ai_analysis.toitsu_kinds = 4;
  EXPECT_EQ(chose(270, 220, 1), run(1, 0, 0));
  EXPECT_EQ((lines_t{C1, "　七対子も意識して、対子の形を維持しておく。1(9)を捨てる"}), lines(1));
  // Two pairs, one a live value pair: rows 5-7 stand aside.
  ai_analysis.may_discard[6] = 1;
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ((decision{}), run(0, 0, 0));
}

TEST_F(AiTest, Rule270OpenTanyaoGivesUpAThreeOf2334) {
  auto run = [] { return decide(1, [] { ai_rule_270_edge_from_1223(0, 1, 0); }); };
  melds(1, "chi 4s");
  open_table("2334p567m345m5s");
  seat(1).ai_yaku = AI_YAKU_TANYAO;
  // No dora_guard unit in the code, and the guard is not applied.
  EXPECT_EQ(chose(270, 900, 13), run());
  EXPECT_TRUE(lines(1).empty());
  // A dora 2 or 3 keeps it; so does a closed hand or no open tanyao.
  reset_table();
  dora("1p");
  melds(1, "chi 4s");
  open_table("2334p567m345m5s");
  seat(1).ai_yaku = AI_YAKU_TANYAO;
  EXPECT_EQ((decision{}), run());
  reset_table();
  melds(1, "chi 4s");
  open_table("2334p567m345m5s");
  seat(1).ai_yaku = AI_YAKU_TANYAO;
  rule.kuitan = 0;
  EXPECT_EQ((decision{}), run());
}

const std::string H280_FOUR = "・12335677(33457789)の形、4ブロック以下、3(7)の方を落とす";
const std::string H280_HEADLESS = "・12335677(33457789)の形、頭がない、3(7)の方を落とす";
const std::string T280_1 = "　7(3)の方を落とせば、4(6)が入れば3面待ちにできるため";
const std::string T280_2 = "　5ブロック以上か頭がある場合など、7(3)を落とした方が良い時もある";

TEST_F(AiTest, Rule280GivesUpTheThreeOf1233) {
  auto run = [](int32_t sm, int32_t dg) {
    return decide(1, [=] { ai_rule_280_shape_12335677(sm, dg); });
  };
  open_table("1233m456p345s678s+5s");
  EXPECT_EQ(chose(281, 1, 3), run(1, 1));
  EXPECT_TRUE(lines(1).empty());
  // Mirrored: 7 7 8 9.
  reset_table();
  open_table("7789m456p345s678s+5s");
  EXPECT_EQ(chose(280, 10, 7), run(0, 0));
  // Only a suit holding exactly 1 1 2 of its outer three ranks is looked at.
  for (const char* h : {"11223m456p345s678s", "12333m456p345s678s"}) {
    reset_table();
    open_table(h);
    EXPECT_EQ((decision{}), run(0, 0)) << h;
  }
  // Row 4 speaks, with the line of its reason.
  reset_table();
  open_table("12335677m456p345s");
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(chose(280, 140, 3), run(0, 0));
  EXPECT_EQ((lines_t{H280_HEADLESS, T280_1, T280_2}), lines(1));
  ai_analysis.block_count = 4;
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chose(280, 140, 3), run(0, 0));
  EXPECT_EQ((lines_t{H280_FOUR, T280_1, T280_2}), lines(1));
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(0, 0));
}

const std::string P1 = "・ペンチャンとカンチャンの複合形。1ブロックで考える";
const std::string P2 = "　1ブロックとした時、不要となる端牌を捨ててしまう";

TEST_F(AiTest, Rule290PenchanJoinedToAKanchan) {
  auto run = [](int32_t sm, int32_t dg, int32_t mode) {
    return decide(1, [=] { ai_rule_290_penchan_kanchan_block(sm, dg, mode); });
  };
  // The 2 of 1 2 _ 4 is a dora: the dora-partner scan, with lines; always 290.
  dora("1m");
  open_table("124m456p345s678s55s");
  EXPECT_EQ(chose(290, 1001, 1), run(1, 1, 1));
  EXPECT_EQ((lines_t{P1, P2}), lines(1));
  // The same 1 that is itself a dora is still refused under the guard.
  reset_table();
  dora("9m");
  open_table("124m456p345s678s55s");
  EXPECT_EQ((decision{}), run(0, 1, 1));
  // The families, x = count of the 2: x = 2 speaks, the others are silent.
  struct family_case {
    const char* hand;
    int32_t mode;
    int32_t sub;
    bool lines;
  };
  const family_case cases[] = {
      {"124m456p345s678s55s", 1, 1100, false},
      {"1224m456p345s678s+5s", 1, 1140, true},
      {"12224m456p345s678s", 1, 1160, false},
      {"122224m456p345s67s", 0, 120, false},
      // A 6 beside it: situation 1 wants rank 6 empty in family 100; situation 0 does not look.
      {"1246m456p345s678s+5s", 0, 100, false},
      {"1246m456p345s678s+5s", 1, 0, false},
  };
  for (const family_case& c : cases) {
    reset_table();
    open_table(c.hand);
    const decision want = c.sub == 0 ? decision{} : chose(290, c.sub, 1);
    EXPECT_EQ(want, run(1, 0, c.mode)) << c.hand;
    const lines_t want_lines = c.lines ? lines_t{P1, P2} : lines_t{};
    EXPECT_EQ(want_lines, lines(1)) << c.hand;
  }
  // Under the guard a hand with no pair and a far single keeps its blocks; without it, not.
  reset_table();
  open_table("124m456p345s678s9p+1z");
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single_far = 1;
  EXPECT_EQ((decision{}), run(0, 1, 0));
  EXPECT_EQ(chose(290, 100, 1), run(0, 0, 0));
}

}  // namespace
