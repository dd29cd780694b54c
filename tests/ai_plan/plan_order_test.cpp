// The plans run in the order of the decision preparation, and a later plan reads what an
// earlier one set.
#include "ai/base/ai_analysis.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

constexpr int32_t S = 1;

// With every score equal, the win-first policy (which runs before the plans) explains that a
// win puts the seat first; its lines come ahead of the plans'.
#define WIN_FIRST "・オーラス以外、子、和了で1位または1位と3900点以内になる", "　得点状況的に和了を優先させ、他家に和了させないことを考える"

class PlanOrder : public AiTest {};

TEST_F(PlanOrder, SevenPairsReplacesTheTanyaoChosenFirst) {
  hand(S, "22m44m66p88p33s55s1z+7s");
  analyze(S);
  EXPECT_EQ((outcome{23, 1, "", {WIN_FIRST, "・断ヤオを狙いつつ、打っていく", "　門前は断ヤオより牌効率を重視し、立直を考えてもいい"}}),
            outcome_of(S));
}

TEST_F(PlanOrder, TheRunPlanAfterTanyaoWorksStrictlyAndTanyaoWithDoraLeavesIt) {
  // Tanyao first; the run plan reads it (strictness 9 for a closed tanyao hand) and replaces it;
  // tanyao with dora (mode 2) then sees a run whose nine tiles are all there and stays out.
  dora("1m");
  hand(S, "234m234p234s55s78s+1z");
  analyze(S);
  EXPECT_EQ((outcome{20, 2, "234m234p234s",
                     {WIN_FIRST, "・断ヤオを狙いつつ、打っていく", "　門前は断ヤオより牌効率を重視し、立直を考えてもいい",
                      "・三色同順を狙いつつ、打っていく"}}),
            outcome_of(S));
}

TEST_F(PlanOrder, TheValuePlanRunsOnlyWhenNoEarlierPlanChose) {
  // A live value pair and nothing else: the value-tile plan keeps the pair.
  hand(S, "234m567p44s99s55z+7s");
  analyze(S);
  EXPECT_EQ((outcome{7, 0, "5z", {WIN_FIRST}}), outcome_of(S));
  // The same pair in a six-pair hand: seven pairs chose first, mode 0 stands aside.
  reset_table();
  hand(S, "22m44m66p88p99s55z1z+7s");
  analyze(S);
  EXPECT_EQ(23, seat(S).ai_yaku);
}

}  // namespace
