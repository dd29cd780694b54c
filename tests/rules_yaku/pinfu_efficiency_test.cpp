// Rule 5050: discarding towards the pinfu one-shanten shape.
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

using lines_t = std::vector<std::string>;
constexpr const char* HEAD = "・牌効率を重視して捨てる。平和イーシャンテンの目指す形";

decision rule_5050(int32_t shanten_mode) {
  return decide(SEAT, [=] { ai_rule_5050_pinfu_efficiency(shanten_mode); });
}

// 2-3-4 and 9 of characters, 5-6-7 and 9-9 of circles, 3-4 and 6-6-7 of bamboos: without the
// 9 the rest is two runs, a ryanmen, a pair and a two-one shape.
constexpr const char* NINE = "2349m567p99p34s667s";
// 1-2-3-4 in place of 2-3-4 and 9: the 1 and the 4 both leave the shape.
constexpr const char* ONE_TO_FOUR = "1234m567p99p34s667s";

TEST_F(AiTest, Rule5050TheOneTargetWithoutDoraBeside) {
  open_table(NINE);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(chosen(9, 5051, 300), rule_5050(1));
  EXPECT_EQ((lines_t{HEAD, "　捨てる牌の左右の牌が表示ドラではない"}), lines(SEAT));
}

TEST_F(AiTest, Rule5050TheOneTargetBesideALiveDora) {
  dora("7m");  // the 8 of characters is a dora
  open_table(NINE);
  EXPECT_EQ(chosen(9, 5051, 0), rule_5050(1));
  EXPECT_EQ((lines_t{HEAD}), lines(SEAT));
  // Every 8 in sight: no longer a live dora beside it.
  visible("8888m");
  EXPECT_EQ(chosen(9, 5051, 300), rule_5050(1));
}

TEST_F(AiTest, Rule5050BestAcceptanceOnlyInTheFirstCall) {
  open_table(NINE);
  acceptance(9, ACCEPTANCE - 3);
  EXPECT_EQ(decision{}, rule_5050(1));
  // The second call takes it at its own level.
  EXPECT_EQ(chosen(9, 5050, 300), rule_5050(0));
}

TEST_F(AiTest, Rule5050TwoTargetsAndTheDoraFiveWait) {
  open_table(ONE_TO_FOUR);
  ai_analysis.aka_unseen[5] = 0;  // the red 5 of characters is in sight
  // Two targets, neither worth keeping: the first call stands aside.
  EXPECT_EQ(decision{}, rule_5050(1));
  // The second: the 1 (ranks 1/9 first) with no dora beside it.
  EXPECT_EQ(chosen(1, 5050, 300), rule_5050(0));
  // The red 5 still to come: dropping the 1 keeps 2-3-4 waiting on it, even at less acceptance.
  ai_analysis.aka_unseen[5] = 1;
  acceptance(1, ACCEPTANCE - 4);
  EXPECT_EQ(chosen(1, 5050, 210), rule_5050(0));
  EXPECT_EQ((lines_t{HEAD, "　ドラの受けがあるので、そこを残しておく"}), lines(SEAT));
  // The same with the 5 a dora and the red copy seen.
  reset_table();
  dora("4m");
  open_table(ONE_TO_FOUR);
  ai_analysis.aka_unseen[5] = 0;
  acceptance(1, ACCEPTANCE - 4);
  EXPECT_EQ(chosen(1, 5050, 210), rule_5050(0));
  ai_analysis.may_discard[1] = 0;  // the plan keeps the 1: the 4 goes by the later stages
  EXPECT_EQ(chosen(4, 5050, 0), rule_5050(0));
}

TEST_F(AiTest, Rule5050TwoTargetsOneOfThemADora) {
  dora("9m");  // the 1 of characters is a dora
  open_table(ONE_TO_FOUR);
  ai_analysis.aka_unseen[5] = 0;
  EXPECT_EQ(chosen(4, 5051, 300), rule_5050(1));
}

TEST_F(AiTest, Rule5050ThreeTargetsOnlyInTheSecondCall) {
  // 1-7 of characters: the 1, the 4 and the 7 each leave two runs.
  open_table("1234567m34p99p667s");
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(decision{}, rule_5050(1));
  EXPECT_EQ(chosen(1, 5050, 300), rule_5050(0));
  // Taken at the best acceptance first, by rank among equals: the 4 (4/6 before 3/7) once the
  // 1 loses.
  acceptance(1, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(4, 5050, 300), rule_5050(0));
}

TEST_F(AiTest, Rule5050RedStageRunsOverEveryAcceptanceLevel) {
  // Without the 4 of characters 5-5 is the pair; without the 2 of circles 3-3-4 is the
  // two-one. The 4 is the single of 4-5-5, whose waits 3 and 6 hold no five.
  open_table("455m233456678p56s");
  ASSERT_EQ(1, ai_analysis.shanten_best);
  EXPECT_EQ(decision{}, rule_5050(1));
  EXPECT_EQ(chosen(4, 5050, 200), rule_5050(0));
  EXPECT_EQ((lines_t{HEAD, "　赤ドラの受けがあるので、そこを残しておく"}), lines(SEAT));
  // Less acceptance for the 4: the red stage still takes it before the 2 of circles, which
  // only the later stages would take at the best level.
  acceptance(4, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(4, 5050, 200), rule_5050(0));
  ai_analysis.may_discard[4] = 0;
  EXPECT_EQ(chosen(12, 5050, 300), rule_5050(0));
}

TEST_F(AiTest, Rule5050ValuePairHeadNote) {
  open_table("2349m567p34s667s55z");
  EXPECT_EQ(chosen(9, 5051, 300), rule_5050(1));
  EXPECT_EQ((lines_t{HEAD, "　捨てる牌の左右の牌が表示ドラではない", "　頭が役牌のため、平和にはならない"}),
            lines(SEAT));
}

TEST_F(AiTest, Rule5050SafeAndDoraStages) {
  // The plan keeps the 9: stage 5 takes it while no other seat needs it.
  open_table(NINE);
  ai_analysis.may_discard[9] = 0;
  EXPECT_EQ(chosen(9, 5051, 10), rule_5050(1));
  EXPECT_EQ((lines_t{HEAD, "　ドラを残す形で選ぶ"}), lines(SEAT));
  flags(3, &yomi::kikenhai, "9m");
  EXPECT_EQ(decision{}, rule_5050(1));
  EXPECT_EQ(decision{}, rule_5050(0));
  // A dora 9: only the second call's stages 6 (plan allows it) and 7 (no seat needs it).
  reset_table();
  dora("8m");
  open_table(NINE);
  EXPECT_EQ(decision{}, rule_5050(1));
  EXPECT_EQ(chosen(9, 5050, 100), rule_5050(0));
  EXPECT_EQ((lines_t{HEAD}), lines(SEAT));
  ai_analysis.may_discard[9] = 0;
  EXPECT_EQ(chosen(9, 5050, 110), rule_5050(0));
}

TEST_F(AiTest, Rule5050RedFiveSingleOfATwoOne) {
  // The 4 of circles is the single of 3-3-4 (waits 2 and 5 of circles); the 3 of characters is
  // the other target, held twice.
  open_table("23344478m334p789s");
  ASSERT_EQ(1, ai_analysis.shanten_best);
  ai_analysis.aka_unseen[15] = 0;  // the red 5 of circles is in sight
  EXPECT_EQ(chosen(14, 5050, 200), rule_5050(0));
  EXPECT_EQ((lines_t{HEAD, "　赤ドラの受けがあるので、そこを残しておく"}), lines(SEAT));
  // The red 5 still to come: the wait is kept worth having, the 4 goes by stage 3.
  ai_analysis.aka_unseen[15] = 1;
  EXPECT_EQ(chosen(14, 5050, 300), rule_5050(0));
}

TEST_F(AiTest, Rule5050Gates) {
  struct gate {
    const char* name;
    const char* hand;
    void (*setup)();
  };
  const gate gates[] = {
      {"a meld", NINE, [] { seat_player[SEAT].naki_count = 1; }},
      {"a flush plan", NINE, [] { plan(AI_YAKU_SOMETE, 0); }},
      {"two-shanten", NINE, [] { shanten(2); }},
      {"two singles", NINE, [] { ai_analysis.shape_single = 2; }},
      {"two bare two-ones", NINE, [] { ai_analysis.shape_21 = 2; }},
      {"four blocks and no single", NINE,
       [] {
         ai_analysis.block_count = 4;
         ai_analysis.shape_single = 0;
       }},
      {"0,2,1,1,1,1,0 with a bare inner two-one", "2234569m567p99p34s",
       [] {
         shanten(1);
         ai_analysis.shape_21_inner = 1;
       }},
      {"no target", "2349m567p99p34s678s", [] { shanten(1); }},
      // Without the 8, 1-1 is the pair and 2-7 two runs; the long run with its pair refuses.
      {"2,1,1,1,1,1,1,1,0 in a suit", "112345678m34p556p", [] { shanten(1); }},
  };
  for (const gate& g : gates) {
    reset_table();
    open_table(g.hand);
    g.setup();
    EXPECT_EQ(decision{}, rule_5050(0)) << g.name;
  }
}

}  // namespace
