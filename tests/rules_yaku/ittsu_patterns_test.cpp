// Rules 21010 and 21230: whole-suit shapes of a long suit read by the shape matcher.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;

decision rule_21010(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_21010_ittsu_patterns(shanten_mode, dora_guard); });
}
decision rule_21230(int32_t shanten_mode) {
  return decide(SEAT, [=] { ai_rule_21230_ittsu_give_up_penchan(shanten_mode); });
}

// ---- Rule 21010 ----

TEST_F(AiTest, Rule21010RowsPassingModeZeroWriteItInEveryCall) {
  // Row 5, [1 1 1 1 2 1 2 0 1], discard a 5 with shanten 0: 21010 even in the call with 1.
  open_table("1234556779m234p+6s");
  for (int32_t mode : {1, 0}) {
    EXPECT_EQ(chosen(5, 21010, 41), rule_21010(mode, 1)) << mode;
    EXPECT_EQ(chosen(5, 21010, 40), rule_21010(mode, 0)) << mode;
  }
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Its mirror, [1 0 2 1 2 1 1 1 1], discards the 5 too, with 10 added.
  open_table("1334556789m234p+6s");
  EXPECT_EQ(chosen(5, 21010, 51), rule_21010(1, 1));
  // Row 5 keeps to its may-discard flag.
  ai_analysis.may_discard[5] = 0;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010RowsPassingModeOneWriteItInEveryCall) {
  // Row 46, [1 1 1 1 0 2 1 1 1] at one-shanten, discard the 1 at the best acceptance.
  open_table("123466789m55p34s+5s");
  shanten(1);
  ai_analysis.shape_single_far = 0;
  EXPECT_EQ(chosen(1, 21011, 780), rule_21010(0, 0));
  // The 1 losing acceptance: row 47 (the 4, also shanten 1) takes over.
  acceptance(1, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(4, 21011, 781), rule_21010(0, 1));
  // Plan marks aside (flag 0).
  ai_analysis.may_discard[4] = 0;
  EXPECT_EQ(chosen(4, 21011, 781), rule_21010(0, 1));
  // Not at one-shanten: no row.
  shanten(2);
  EXPECT_EQ(decision{}, rule_21010(0, 1));
}

TEST_F(AiTest, Rule21010StandsAsideForAFlushOrWithoutALongSuit) {
  open_table("1234556779m234p+6s");
  plan(AI_YAKU_SOMETE, 0);
  EXPECT_EQ(decision{}, rule_21010(1, 1));
  plan(AI_YAKU_ITTSU);
  EXPECT_EQ(chosen(5, 21010, 41), rule_21010(1, 1));
  // Six tiles at most in every suit: no row is read.
  ai_analysis.suit_count[0] = 6;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010PlanRowsAndRowConditions) {
  // Row 1, [2 1 1 1 0 1 1 1 1], a 1 of the pair: only under the straight plan with three pairs.
  open_table("112346789m55p34s+5s");
  ai_analysis.toitsu_count = 3;
  ai_analysis.shape_single_far = 0;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
  plan(AI_YAKU_ITTSU);
  EXPECT_EQ(chosen(1, 21011, 1), rule_21010(1, 1));
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010ThreeSidedWaitRowExplainsItself) {
  // Row 42, [0 1 1 1 2 1 0 1 2] with three pairs: a 5 goes, shanten 0.
  open_table("234556899m11p34s+5s");
  ai_analysis.toitsu_count = 3;
  EXPECT_EQ(chosen(5, 21010, 101), rule_21010(1, 1));
  EXPECT_EQ(lines_t{"・一気通貫を狙える形は残し、3面待ちを確定させる"}, lines(SEAT));
  // Two pairs: row 43 needs [0 1 1 1 2 1 0 2 1]; this suit matches nothing.
  ai_analysis.toitsu_count = 2;
  ai_analysis.shape_single_far = 1;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010FarSingleStopsTheLaterRows) {
  // Row 45, [1 0 1 1 1 1 1 2 0], a 1 (plan marks aside).
  open_table("13456788m234p56s+7s");
  ai_analysis.may_discard[1] = 0;
  ai_analysis.shape_single_far = 0;
  EXPECT_EQ(chosen(1, 21011, 721), rule_21010(1, 1));
  ai_analysis.shape_single_far = 1;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010LastTerminalRowLetsADoraGo) {
  // [1 1 1 1 2 1 1 1 0], one pair, one-shanten; the 1m is a dora.
  dora("9m");
  open_table("123455678m234p7s+7s");
  shanten(1);
  ai_analysis.toitsu_count = 1;
  ai_analysis.shape_single_far = 0;
  ai_analysis.yaochuu_count = 1;
  ai_analysis.yaochuu_naki = 0;
  // Row 57 (one terminal or honour) passes guard 0: the dora 1 goes.
  EXPECT_EQ(chosen(1, 21011, 740), rule_21010(1, 1));
  // Rows 58 and 59 with the guard: the dora 1 stays, the 4 goes.
  ai_analysis.yaochuu_naki = 3;
  EXPECT_EQ(chosen(4, 21011, 741), rule_21010(1, 1));
  EXPECT_EQ(chosen(1, 21011, 740), rule_21010(1, 0));
}

TEST_F(AiTest, Rule21010OpenTanyaoRow) {
  // Row 60, [1 1 1 2 1 1 0 2 1], one pair, two terminals or honours in hand.
  open_table("1234456889m55p6s+7z");
  ai_analysis.toitsu_count = 1;
  ai_analysis.shape_single_far = 0;
  ai_analysis.yaochuu_count = 2;
  EXPECT_EQ(chosen(1, 21011, 601), rule_21010(1, 1));
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
}

TEST_F(AiTest, Rule21010GivesUpTheStraightByItsRecords) {
  // Record 0, [1 2 0 2 1 1 1 1 0]: with two pairs the lone 1 (shanten 1), otherwise a 4.
  open_table("122445678m345p6s+6s");
  ai_analysis.shape_single_far = 0;
  ai_analysis.toitsu_count = 2;
  ai_analysis.may_discard[1] = 0;
  ai_analysis.may_discard[4] = 0;
  EXPECT_EQ(decision{}, rule_21010(1, 1));
  plan(AI_YAKU_ITTSU);
  const lines_t give_up = {"・一気通貫を狙うと牌効率が悪いので、一気通貫はあきらめる"};
  EXPECT_EQ(chosen(1, 21011, 1001), rule_21010(1, 1));
  EXPECT_EQ(give_up, lines(SEAT));
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(chosen(4, 21010, 1000), rule_21010(1, 0));
  EXPECT_EQ(give_up, lines(SEAT));
  // A far single stops the records too.
  ai_analysis.shape_single_far = 1;
  EXPECT_EQ(decision{}, rule_21010(1, 0));
}

// ---- Rule 21230 ----

TEST_F(AiTest, Rule21230DropsTheEdgeWaitOfAPenchanRunKanchanSuit) {
  const lines_t give_up = {"・同種色牌7枚、ペンチャン＋456の順子＋カンチャンの形",
                           "　一気通貫をあきらめ、ペンチャンを落としていく"};
  // 1 2 4 5 6 7 9: the 1 goes; mirrored, 1 3 4 5 6 8 9: the 9.
  open_table("1245679m234p567s+5z");
  EXPECT_EQ(chosen(1, 21231, 1), rule_21230(1));
  EXPECT_EQ(give_up, lines(SEAT));
  open_table("1345689m234p567s+5z");
  EXPECT_EQ(chosen(9, 21231, 11), rule_21230(1));
  EXPECT_EQ(give_up, lines(SEAT));
  // Only at the best acceptance, never a dora.
  acceptance(9, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_21230(1));
  dora("8m");
  open_table("1345689m234p567s+5z");
  EXPECT_EQ(decision{}, rule_21230(1));
}

TEST_F(AiTest, Rule21230NeedsAHandWithoutMelds) {
  open_table("1245679m234p+5s");
  EXPECT_EQ(chosen(1, 21231, 1), rule_21230(1));
  melds(SEAT, "ankan 5z");
  open_table("1245679m234p+5s");
  EXPECT_EQ(decision{}, rule_21230(1));
}

}  // namespace
