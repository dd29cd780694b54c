// Rules 21020-21200: a long closed suit drops its duplicates and surplus copies.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using rule2_fn = void (*)(int32_t, int32_t);
decision call(rule2_fn f, int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { f(shanten_mode, dora_guard); });
}

// ---- Rule 21020 ----

TEST_F(AiTest, Rule21020DropsTheDuplicateOfATenTileSuit) {
  // 1 1 2 3 4 5 6 7 8 9 of characters: a 1 goes, whatever the plan; no line.
  open_table("1123456789m234p+5s");
  ai_analysis.may_discard[1] = 0;
  for (int32_t yaku : {AI_YAKU_NONE, AI_YAKU_TANYAO, AI_YAKU_SOMETE}) {
    plan(yaku);
    EXPECT_EQ(chosen(1, 21021, 11), call(ai_rule_21020_ittsu_drop_duplicate, 1, 1)) << yaku;
    EXPECT_EQ(chosen(1, 21020, 10), call(ai_rule_21020_ittsu_drop_duplicate, 0, 0)) << yaku;
  }
  EXPECT_EQ(std::vector<std::string>{}, lines(SEAT));
  // Acceptance counts with mode 1 only; shanten always.
  acceptance(1, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 1, 1));
  EXPECT_EQ(chosen(1, 21020, 11), call(ai_rule_21020_ittsu_drop_duplicate, 0, 1));
  shanten_loss(1);
  EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 0, 1));
}

TEST_F(AiTest, Rule21020AnyMeldStopsIt) {
  open_table("1123456789m+5s");
  EXPECT_EQ(chosen(1, 21021, 11), call(ai_rule_21020_ittsu_drop_duplicate, 1, 1));
  for (const char* meld : {"ankan 5z", "pon 5z", "chi 2p"}) {
    reset_table();
    melds(SEAT, meld);
    open_table("1123456789m+5s");
    EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 1, 1)) << meld;
  }
}

TEST_F(AiTest, Rule21020Refusals) {
  // Another seat is read to need the 1.
  open_table("1123456789m234p+5s");
  flags(2, &yomi::kikenhai, "1m");
  EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 1, 1));
  // A dora only under the guard.
  reset_table();
  dora("9m");
  open_table("1123456789m234p+5s");
  EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 1, 1));
  EXPECT_EQ(chosen(1, 21021, 10), call(ai_rule_21020_ittsu_drop_duplicate, 1, 0));
  // The red five never, the plain five beside it at either guard.
  open_table("1234056789m234p+5s");
  EXPECT_EQ((decision{21021, 10, slot_of(5, 0), 5}),
            call(ai_rule_21020_ittsu_drop_duplicate, 1, 0));
  // Nine tiles of a suit are no ten.
  open_table("123456789m234p5s+5s");
  EXPECT_EQ(decision{}, call(ai_rule_21020_ittsu_drop_duplicate, 1, 0));
}

// ---- Rule 21040 ----

TEST_F(AiTest, Rule21040DropsACopyOfThePairOfANineTileSuit) {
  // 1 1 2 3 4 5 7 8 9: the 6 is missing, a copy unseen.
  open_table("112345789m234p5s+6s");
  EXPECT_EQ(chosen(1, 21041, 11), call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
  EXPECT_EQ(chosen(1, 21041, 10), call(ai_rule_21040_ittsu_missing_one_paired, 1, 0));
  // Never in the call with mode 0.
  EXPECT_EQ(decision{}, call(ai_rule_21040_ittsu_missing_one_paired, 0, 1));
  // Every 6 in sight: no straight.
  visible("6666m");
  EXPECT_EQ(decision{}, call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
}

TEST_F(AiTest, Rule21040GatesAndSuitSize) {
  open_table("112345789m234p5s+6s");
  plan(AI_YAKU_SOMETE, 0);
  EXPECT_EQ(decision{}, call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
  // Ten tiles of the suit are not its size.
  open_table("1123457899m234p+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
  // A closed kan keeps the hand closed; an open meld stops it.
  reset_table();
  melds(SEAT, "ankan 5z");
  open_table("112345789m+6s");
  EXPECT_EQ(chosen(1, 21041, 11), call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
  reset_table();
  melds(SEAT, "pon 5z");
  open_table("112345789m+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21040_ittsu_missing_one_paired, 1, 1));
}

// ---- Rule 21050 ----

TEST_F(AiTest, Rule21050SurplusCopiesAtTheEdges) {
  struct surplus {
    const char* hand;
    int32_t tile;
    int32_t sub;
  };
  const surplus cases[] = {
      {"122356789m234p5s+6s", 2, 20},   // 1 2 2 3 _: a 2
      {"123457889m234p5s+6s", 8, 80},   // _ 7 8 8 9: an 8
      {"123346789m234p5s+6s", 3, 30},   // 1 2 3 3 4 _: a 3 (the 4 not read)
      {"123457789m234p5s+6s", 7, 70},   // _ 7 7 8 9 with a 5: a 7
      {"1223567899m234p+6s", 2, 20},    // ten tiles: the 2 still
  };
  for (const surplus& c : cases) {
    reset_table();
    open_table(c.hand);
    EXPECT_EQ(chosen(c.tile, 21051, c.sub + 1), call(ai_rule_21050_ittsu_missing_one_surplus, 1, 1))
        << c.hand;
    EXPECT_EQ(chosen(c.tile, 21050, c.sub), call(ai_rule_21050_ittsu_missing_one_surplus, 0, 0))
        << c.hand;
  }
}

TEST_F(AiTest, Rule21050Refusals) {
  open_table("122356789m234p5s+6s");
  visible("444m");
  EXPECT_EQ(chosen(2, 21051, 21), call(ai_rule_21050_ittsu_missing_one_surplus, 1, 1));
  visible("4m");
  EXPECT_EQ(decision{}, call(ai_rule_21050_ittsu_missing_one_surplus, 1, 1));
  open_table("122356789m234p5s+6s");
  flags(3, &yomi::kikenhai, "2m");
  EXPECT_EQ(decision{}, call(ai_rule_21050_ittsu_missing_one_surplus, 1, 1));
  reset_table();
  dora("1m");
  open_table("122356789m234p5s+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21050_ittsu_missing_one_surplus, 1, 1));
  EXPECT_EQ(chosen(2, 21051, 20), call(ai_rule_21050_ittsu_missing_one_surplus, 1, 0));
}

// ---- Rule 21060 ----

TEST_F(AiTest, Rule21060DropsThePairedTwoOrEight) {
  // 1 2 2 3 5 6 7 9 misses the 4 and the 8: a 2; mirrored 1 3 4 5 7 8 8 9: an 8.
  open_table("12235679m234p5s+6s");
  EXPECT_EQ(chosen(2, 21061, 11), call(ai_rule_21060_ittsu_missing_two, 1, 1));
  open_table("13457889m234p5s+6s");
  EXPECT_EQ(chosen(8, 21060, 20), call(ai_rule_21060_ittsu_missing_two, 0, 0));
  // Three missing numbers: no choice.
  open_table("12235667m234p5s+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21060_ittsu_missing_two, 1, 1));
}

TEST_F(AiTest, Rule21060DoraAndMelds) {
  dora("1m");
  open_table("12235679m234p5s+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21060_ittsu_missing_two, 1, 1));
  EXPECT_EQ(chosen(2, 21061, 10), call(ai_rule_21060_ittsu_missing_two, 1, 0));
  reset_table();
  melds(SEAT, "ankan 5z");
  open_table("12235679m+6s");
  EXPECT_EQ(decision{}, call(ai_rule_21060_ittsu_missing_two, 1, 0));
}

// ---- Rule 21080 ----

decision rule_21080(int32_t shanten_mode) {
  return decide(SEAT, [=] { ai_rule_21080_ittsu_2_8_shapes(shanten_mode); });
}

TEST_F(AiTest, Rule21080TwoPairShapesByWhatCanStillCome) {
  // 2 2 3 4 5 5 6 7 8 (the red five among the 5s).
  open_table("223405678m234p5s+5s");
  EXPECT_EQ(chosen(2, 21081, 10), rule_21080(1));
  EXPECT_EQ(chosen(2, 21080, 10), rule_21080(0));
  // Both other 5s in sight: a 5, never the red one.
  visible("55m");
  EXPECT_EQ((decision{21081, 20, slot_of(5, 0), 5}), rule_21080(1));
  // Every 2 in sight as well: the 8.
  visible("22m");
  EXPECT_EQ(chosen(8, 21081, 30), rule_21080(1));
  // The mirror, 2 3 4 5 5 6 7 8 8: an 8, a 5, then the 2.
  open_table("234556788m234p5s+5s");
  EXPECT_EQ(chosen(8, 21081, 40), rule_21080(1));
  visible("55m");
  EXPECT_EQ(chosen(5, 21081, 50), rule_21080(1));
  visible("88m");
  EXPECT_EQ(chosen(2, 21081, 60), rule_21080(1));
}

TEST_F(AiTest, Rule21080NeverADoraNorWithAMeld) {
  dora("1m");
  open_table("223455678m234p5s+5s");
  EXPECT_EQ(chosen(5, 21081, 20), rule_21080(1));
  reset_table();
  melds(SEAT, "ankan 5z");
  open_table("223455678m+5s");
  EXPECT_EQ(decision{}, rule_21080(1));
}

// ---- Rule 21200 ----

decision rule_21200() {
  return decide(SEAT, [] { ai_rule_21200_ittsu_templates(); });
}

TEST_F(AiTest, Rule21200OutsideTileOfANearStraight) {
  // Bamboo 1 2 5 6 7 8 9 beside 2 2, 4 5 and 6 7 8: the bamboo 1 goes.
  open_table("22m45678p1256789s");
  shanten(1);
  ai_analysis.may_discard[21] = 0;
  EXPECT_EQ(chosen(21, 21200, 0), rule_21200());
  EXPECT_EQ(std::vector<std::string>{}, lines(SEAT));
  shanten(2);
  EXPECT_EQ(decision{}, rule_21200());
}

TEST_F(AiTest, Rule21200BlocksOfTheRest) {
  struct rest {
    const char* hand;
    int32_t tile;  // 0: no choice
  };
  const rest cases[] = {
      {"22z45678p1256789s", 0},    // the seat's own wind makes no pair
      {"44z45678p1256789s", 21},   // a guest wind does
      {"22m12678p1256789s", 0},    // 1 2 is no partial run here
      {"22m45p789p1256789s", 21},  // a run from 7
      {"22m45678p1234579s", 29},   // the 9 of 1 2 3 4 5 _ 7 _ 9
  };
  for (const rest& c : cases) {
    reset_table();
    open_table(c.hand);
    shanten(1);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 21200, 0), rule_21200()) << c.hand;
  }
}

TEST_F(AiTest, Rule21200Refusals) {
  open_table("22m45678p1256789s");
  shanten(1);
  flags(2, &yomi::kikenhai, "1s");
  EXPECT_EQ(decision{}, rule_21200());
  reset_table();
  dora("9s");
  open_table("22m45678p1256789s");
  shanten(1);
  EXPECT_EQ(decision{}, rule_21200());
}

}  // namespace
