// Rule 210, the edge kanchan drops: the kanchan scans, the rows picked by the pair count, the
// situations 5 and 6 and pass 90.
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

decision run(int32_t sm, int32_t dg, int32_t mode) {
  return decide(1, [=] { ai_rule_210_drop_edge_kanchan(sm, dg, mode); });
}

TEST_F(AiTest, Rule210KanchanScanPrefersTheMostUsedUpWait) {
  // Two bare edge kanchans, 1 3 of m and 7 9 of p: with no 8p known the lower slot goes.
  open_table("13m79p345s456s55z66z");
  EXPECT_EQ(chose(210, 310, 1), run(0, 0, 0));
  // Two 8p on the table: the 9p goes, from a higher slot.
  reset_table();
  river(2, "8p 8p");
  open_table("13m79p345s456s55z66z");
  EXPECT_EQ(chose(211, 322, 19), run(1, 2, 0));
  EXPECT_TRUE(lines(1).empty());
  // A 1 held four times is the 1 of a kanchan.
  reset_table();
  open_table("11113m456p345s678s");
  EXPECT_EQ(chose(210, 310, 1), run(0, 0, 0));
  // Vetoes by level: a dora 2 not all known stops the scan from level 3 on.
  reset_table();
  dora("1m");
  open_table("13m456p345s678s555z");
  EXPECT_EQ(chose(210, 312, 1), run(0, 2, 0));
  EXPECT_EQ((decision{}), run(0, 3, 0));
  // No 1 and no 9 anywhere: nothing in any situation.
  reset_table();
  open_table("2468m456p345s678s");
  for (int32_t mode : {0, 1, 2, 5, 6, 90}) EXPECT_EQ((decision{}), run(0, 0, mode)) << mode;
  // A chanta plan keeps its kanchans.
  reset_table();
  open_table("13m79p345s456s55z66z");
  seat(1).ai_yaku = AI_YAKU_CHANTA;
  EXPECT_EQ((decision{}), run(0, 0, 0));
}

TEST_F(AiTest, Rule210RowsChosenByThePairCount) {
  // 1 1 3 3 5 7: with exactly one pair a 3 goes (row 26); otherwise a 1 (row 27).
  open_table("113357m456p345s67s");
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chose(210, 301, 3), run(0, 1, 0));
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(210, 301, 1), run(0, 1, 0));
  // With one pair and no 3 to give up, the single 7.
  ai_analysis.toitsu_count = 1;
  ai_analysis.may_discard[3] = 0;
  EXPECT_EQ(chose(210, 301, 7), run(0, 1, 0));
  // Mirrored: 3 5 7 7 9 9 gives up a 7.
  reset_table();
  open_table("357799m456p345s67s");
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chose(210, 310, 7), run(0, 0, 0));
}

TEST_F(AiTest, Rule210Situation2StopsAfterRow16) {
  // Row 22: 1 _ 3 4 5 5 6 6. Situation 2 ends before it; situation 1 reaches it with 1000.
  open_table("1345566m345s678s+1z");
  ai_analysis.block_count_raw = 6;
  EXPECT_EQ((decision{}), run(1, 0, 2));
  EXPECT_EQ(chose(210, 1600, 1), run(1, 0, 1));
  EXPECT_EQ(chose(210, 600, 1), run(0, 0, 0));
  ai_analysis.block_count_raw = 5;
  EXPECT_EQ((decision{}), run(1, 0, 1));
}

TEST_F(AiTest, Rule210Situation5ToleratesSomeAcceptance) {
  // An iishanten hand without a pair: the 1 of a bare 1 3 goes when its acceptance is at most 4
  // below the best, or 18 and more.
  struct tolerance_case {
    int32_t best, own;
    bool chosen;
  };
  const tolerance_case cases[] = {{22, 22, true}, {22, 18, true}, {22, 17, false}, {23, 18, true}};
  for (const tolerance_case& c : cases) {
    reset_table();
    open_table("13m456p345s678s789p");
    ai_analysis.toitsu_count = 0;
    ai_analysis.ukeire_best = c.best;
    ai_analysis.ukeire_after[slot_of(1)] = c.own;
    ai_analysis.shanten_best = 1;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = 1;
    EXPECT_EQ(c.chosen ? chose(210, 5315, 1) : decision{}, run(0, 5, 5)) << c.best << " " << c.own;
  }
  // A pair stops it.
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ((decision{}), run(0, 5, 5));
}

const std::string EARLY_13 = "・1,3のカンチャン待ち、5ブロック、6巡以内、断ヤオが狙える";
const std::string EARLY_79 = "・7,9のカンチャン待ち、5ブロック、6巡以内、断ヤオが狙える";
const std::string EARLY_2 = "　良形へ変化を期待し、シャンテン数関係なく、落としてしまう";

TEST_F(AiTest, Rule210Situation6DropsTheEdgeKanchanForTanyao) {
  // Five blocks, one terminal, a 3 4 4 5 run-and-pair: the 1 of 1 3 goes whatever the shanten.
  open_table("13m3445p678s456s55s");
  ai_analysis.block_count = 5;
  ai_analysis.shanten_after[slot_of(1)] += 1;
  EXPECT_EQ(chose(210, 6998, 1), run(0, 1, 6));
  EXPECT_EQ((lines_t{EARLY_13, EARLY_2}), lines(1));
  // Mirrored.
  reset_table();
  open_table("79m3445p678s456s55s");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(210, 6999, 9), run(0, 1, 6));
  EXPECT_EQ((lines_t{EARLY_79, EARLY_2}), lines(1));
  // A dora 2 or 3 keeps it; so does a seventh discard.
  reset_table();
  dora("1m");
  open_table("13m3445p678s456s55s");
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(0, 1, 6));
  reset_table();
  river(1, "1z 2z 3z 4z 5z 6z 7z");
  open_table("13m3445p678s456s55s");
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(0, 1, 6));
}

const std::string Y1 = "・1,3のカンチャン待ち、6ブロック以上、ヤオチュウ牌が1枚";
const std::string Y2 = "　1を落とせば、断ヤオが狙えるので、落としてしまう";
const std::string Z1 = "・1,3のカンチャン待ち、6ブロック以上";
const std::string Z2 = "　繋がっていない牌がこの2枚だけなら、落としてしまう";

TEST_F(AiTest, Rule210Pass90) {
  // A dora 3 keeps the kanchan while two or fewer 2s are known, at every guard, level 0 too.
  // Three 2s known: the kanchan goes. One terminal with open tanyao on: shanten mode 0, lines Y.
  struct known_case {
    const char* name;
    const char* river2;
    int32_t tile;  // 0: no choice
    lines_t lines;
  };
  const known_case cases[] = {
      {"one 2 known (the dora indicator)", "", 0, {}},
      {"two 2s known", "2m", 0, {}},
      {"three 2s known", "2m 2m", 1, {Y1, Y2}},
  };
  for (const known_case& c : cases) {
    reset_table();
    dora("2m");
    river(2, c.river2);
    open_table("13m456p345s678s567p");
    ai_analysis.block_count_raw = 6;
    ai_analysis.shape_single = 0;
    EXPECT_EQ(c.tile == 0 ? decision{} : chose(210, 90000, c.tile), run(1, 0, 90)) << c.name;
    EXPECT_EQ(c.lines, lines(1)) << c.name;
  }
  // Two terminals and two loose tiles: the shanten mode stays, lines Z.
  reset_table();
  open_table("13m456p345s678s99p+1z");
  ai_analysis.block_count_raw = 6;
  ai_analysis.shape_single = 2;
  EXPECT_EQ(chose(211, 90001, 1), run(1, 1, 90));
  EXPECT_EQ((lines_t{Z1, Z2}), lines(1));
  // Five raw blocks: nothing.
  ai_analysis.block_count_raw = 5;
  EXPECT_EQ((decision{}), run(1, 1, 90));
}

}  // namespace
