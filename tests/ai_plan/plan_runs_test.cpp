// The mixed-triple-run and pure-straight plans on hands they take and refuse.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

// Seat 1 is the only seat these cases build, analyse and plan for.
constexpr int32_t S = 1;
const std::vector<std::string> SANSHOKU = {"・三色同順を狙いつつ、打っていく"};
const std::vector<std::string> ITTSU = {"・一気通貫を狙いつつ、打っていく"};

// This case shape matches the pairs file, plus strictness, which is passed straight to the plan as
// its second argument; these cases use 8 and 9.
struct plan_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  int32_t strictness;
  outcome expected;
};

// Reset, position, analysis, the after edits, then the plan at the case's strictness. after must
// run after the analysis, or the analysis would overwrite its edits.
void run(const std::vector<plan_case>& cases, void (*plan)(int32_t, int32_t)) {
  for (const plan_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    plan(S, c.strictness);
    EXPECT_EQ(c.expected, outcome_of(S)) << c.name;
  }
}

// Every slot not holding one of `kept` tiles is moved off the best shanten.
void only_these_keep_the_best(std::initializer_list<int32_t> kept) {
  // Slots are matched by tile code, so every copy of a kept kind keeps its shanten. Only
  // ai_analysis changes; the hand itself stays as it was.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    bool k = false;
    for (int32_t t : kept) k = k || seat_tehai[S].hai[i] == t;
    if (!k) ai_analysis.shanten_after[i] = ai_analysis.shanten_best + 1;
  }
}

class SanshokuPlan : public AiTest {};

TEST_F(SanshokuPlan, TakesAndRefuses) {
  // At strictness 9, a closed hand needs all nine tiles of the run; with eight tiles, only the
  // strictness-8 call takes it. In these cases the sub equals the run's lowest number: 2 for 234,
  // 1 for the runs of 1, and 4 in the fallback. kept lists the run tiles held.
  run({
      {"closed, all nine tiles, strictness 9", [] { hand(S, "234m234p234s55s78s+1z"); }, nullptr, 9,
       {20, 2, "234m234p234s", SANSHOKU}},
      {"closed, eight tiles, strictness 9: no plan from that call", [] { hand(S, "234m234p23s55s78s1z+9p"); },
       nullptr, 9, {}},
      {"closed, eight tiles, strictness 8: two runs and a partial", [] { hand(S, "234m234p23s55s78s1z+9p"); },
       nullptr, 8, {20, 2, "234m234p23s", SANSHOKU}},
      {"a character of trait 2 works at strictness 9 in the strictness-8 call", [] {
         // The case name marks character 22 as trait 2. Such a character makes the strictness-8
         // call refuse the eight-tile hand, just as strictness 9 would.
         chara(S, 22);
         hand(S, "234m234p23s55s78s1z+9p");
       }, nullptr, 8, {}},
      {"a run tile held twice stays discardable", [] { hand(S, "2234m234p23s55s78s+1z"); }, nullptr, 8,
       {20, 2, "34m234p23s", SANSHOKU}},
      {"a value triplet keeps it out", [] { hand(S, "234m234p23s555z78s+9p"); }, nullptr, 8, {}},
      {"a suit with no tile keeps it out", [] { hand(S, "234m234p2345678p+1z"); }, nullptr, 8, {}},
      {"two honour pairs seen at most once, strictness 8", [] { hand(S, "234m234p23s33z44z+9p"); }, nullptr, 8,
       {}},
      {"seven of the nine at one shanten", [] { hand(S, "123m12p23s55z678s1z+9m"); }, nullptr, 8,
       {20, 1, "123m12p23s", SANSHOKU}},
      {"the terminal runs with five blocks: the run of 1", [] { hand(S, "123m13p23s55z78s13z+9m"); }, nullptr, 8,
       {20, 1, "123m13p23s", SANSHOKU}},
      {"the fallback: the later of equal runs in the order wins (4 over 3)",
       [] { hand(S, "3456m3456p45s15z7z+3z"); }, nullptr, 8, {20, 4, "456m456p45s", SANSHOKU}},
  },
      ai_plan_sanshoku);
}

TEST_F(SanshokuPlan, AFoldingSeatAtTwoShantenGetsThePlanWithoutMarks) {
  hand(S, "3456m3456p45s15z7z+3z");
  analyze_for_plan(S);
  ai_analysis.may_discard[31] = 0;
  // With AI_FLAG_ORI_NO_CHANCE at two shanten, the plan is set with sub 4 but adds no marks. Only
  // the pre-cleared may_discard[31] shows in kept, and no lines are written.
  seat(S).ai_flag = AI_FLAG_ORI_NO_CHANCE;
  ai_plan_sanshoku(S, 8);
  EXPECT_EQ((outcome{20, 4, "1z", {}}), outcome_of(S));
}

TEST_F(SanshokuPlan, ATenpaiHandKeepsThePlanWhileAnyTileMayBeDiscarded) {
  // Only the run tiles keep tenpai: the marking stands on the other tiles all the same.
  hand(S, "234m234p234s55s78s+1z");
  analyze_for_plan(S);
  // Only codes 2, 3 and 4 keep tenpai here. At tenpai the marks stay even so; at one shanten,
  // below, the marks and lines go while yaku 20 and sub 2 remain.
  only_these_keep_the_best({2, 3, 4});
  ai_plan_sanshoku(S, 9);
  EXPECT_EQ((outcome{20, 2, "234m234p234s", SANSHOKU}), outcome_of(S));

  // At one shanten the same marking is released; the plan stays.
  reset_table();
  hand(S, "234m234p23s55s78s1z+9p");
  analyze_for_plan(S);
  only_these_keep_the_best({2, 3, 4});
  ai_plan_sanshoku(S, 8);
  EXPECT_EQ((outcome{20, 2, "", {}}), outcome_of(S));
}

TEST_F(SanshokuPlan, GivingUpAtOneShantenForEfficiency) {
  // An open tanyao hand with 2 and 4-5 in bamboo: the run's shape also makes 4-5 a partial.
  auto table = [] {
    melds(S, "chi 2m");
    hand(S, "234p245s78p99p+1z");
  };
  table();
  analyze_for_plan(S);
  seat(S).ai_yaku = 4;
  // ai_agari_first is the only difference between the two runs. With it set, the one-shanten hand
  // gives up the run plan, keeps tanyao (yaku 4) and writes one line. Without it, the run plan
  // replaces tanyao.
  seat(S).ai_agari_first = 1;
  ai_plan_sanshoku(S, 8);
  EXPECT_EQ((outcome{4, 0, "", {"・イーシャンテン、三色をあきらめ、効率を重視しする"}}), outcome_of(S));

  reset_table();
  table();
  analyze_for_plan(S);
  seat(S).ai_yaku = 4;
  ai_plan_sanshoku(S, 8);
  EXPECT_EQ((outcome{20, 2, "234p24s", SANSHOKU}), outcome_of(S)) << "not playing for the win first";
}

class IttsuPlan : public AiTest {};

TEST_F(IttsuPlan, TakesAndRefuses) {
  run({
      {"open: a chi of 1-2-3 and 4 to 9 in hand", [] {
         // The chi of 1m stands in for the 1-2-3 part, so only 4 to 9 are kept, with sub 0.
         melds(S, "chi 1m");
         hand(S, "456789m55p78s+1z");
       }, nullptr, 9, {21, 0, "456789m", ITTSU}},
      {"closed, strictness 9 needs all nine numbers", [] { hand(S, "12345689m15z24p7s+9s"); }, nullptr, 9, {}},
      {"closed, eight numbers at two shanten: the fallback", [] { hand(S, "12345689m15z24p7s+9s"); }, nullptr, 8,
       {21, 0, "12345689m", ITTSU}},
      {"a character of trait 2 never reaches the fallback", [] {
         // The case name marks character 32 as trait 2, and such a character never reaches the
         // two-shanten fallback that the previous case took.
         chara(S, 32);
         hand(S, "12345689m15z24p7s+9s");
       }, nullptr, 8, {}},
      {"the missing 7 all in sight", [] {
         // Four 7m in opponents' rivers leave no copy to draw, so no plan is made. The next case
         // shows that one 7m in the seat's own river refuses it too.
         river(2, "7m 7m");
         river(3, "7m 7m");
         hand(S, "12345689m15z24p7s+9s");
       }, nullptr, 8, {}},
      {"the missing 7 in the seat's own river", [] {
         river(S, "7m");
         hand(S, "12345689m15z24p7s+9s");
       }, nullptr, 8, {}},
      {"two suits of seven numbers", [] { hand(S, "1234567m1234567p"); }, nullptr, 8, {}},
      {"after a sanshoku plan", [] { hand(S, "12345689m15z24p7s+9s"); }, [] {
         // An earlier run plan blocks this one: yaku and sub stay as they were, and nothing is
         // marked or written.
         seat(S).ai_yaku = 20;
         seat(S).ai_yaku_sub = 2;
       }, 8, {20, 2, "", {}}},
  },
      ai_plan_ittsu);
}

TEST_F(IttsuPlan, AFoldingSeatAtTwoShantenGetsThePlanWithoutMarks) {
  hand(S, "12345689m15z24p7s+9s");
  analyze_for_plan(S);
  // With AI_FLAG_ORI at two shanten, yaku 21 is set but no tiles are marked and no lines are
  // written.
  seat(S).ai_flag = AI_FLAG_ORI;
  ai_plan_ittsu(S, 8);
  EXPECT_EQ((outcome{21, 0, "", {}}), outcome_of(S));
}

}  // namespace
