// The outside-hand plan: its exclusion tests as a table (which test turns a hand away), then
// the plan on hands it takes and refuses, with its marks and line.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/plan/chanta_exclusions.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

constexpr int32_t S = 1;
// The line the plan logs when it takes a hand.
const std::vector<std::string> CHANTA = {"・全帯ヤオを狙いつつ、打っていく"};

// table builds rivers, melds and hand before analysis; after, when set, edits seat or claim fields
// once analysis is done.
struct exclusion_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  int32_t test;  // the first exclusion test that applies, 0 = none
};

class ChantaExclusions : public AiTest {};

TEST_F(ChantaExclusions, TheFirstTestThatApplies) {
  // Each row expects the first exclusion number that fires, so a hand meeting a later test as well
  // still reports the earlier one.
  const std::vector<exclusion_case> cases = {
      {"an outside tenpai hand", [] { hand(S, "123m789p123s99s78s+1z"); }, nullptr, 0},
      {"chi 7-8-9 passes", [] {
         melds(S, "chi 7p");
         hand(S, "123m123s99s78s+1z");
       }, nullptr, 0},
      {"pon of a 9 passes", [] {
         melds(S, "pon 9p");
         hand(S, "123m123s99s78s+1z");
       }, nullptr, 0},
      {"1: chi 2-3-4", [] {
         melds(S, "chi 2m");
         hand(S, "789p123s99s78s+1z");
       }, nullptr, 1},
      {"1: pon of a 2", [] {
         melds(S, "pon 2p");
         hand(S, "123m123s99s78s+1z");
       }, nullptr, 1},
      {"2: an open hand after the pure straight", [] {
         melds(S, "chi 7p");
         hand(S, "123m123s99s78s+1z");
       }, [] { seat(S).ai_yaku = 21; }, 2},
      {"3: a claim on a closed hand counts the empty slot", [] {
         // The hand has no drawn tile. A claim evaluation on tile 9 makes the empty slot count,
         // and test 3 fires.
         ai_naki_eval = 1;
         ai_naki_hai = 9;
         hand(S, "123m789p12s99s45s1z");
       }, nullptr, 3},
      {"3 needs no melds at all: closed kan, then the 4-5 partial", [] {
         melds(S, "ankan 9m");
         hand(S, "123m789p12s45s+1z");
       }, nullptr, 33},
      {"4: open with a value set and 2-3-4", [] {
         melds(S, "pon 5z");
         hand(S, "234m789p99s78s+1z");
       }, nullptr, 4},
      {"5: the 1-2-3 run plan with 7-8-9 and three 9s", [] { hand(S, "123m123p12s999s78s+1z"); },
       [] {
         // ai_yaku 20 with sub 1, named the 1-2-3 run plan by the case, is what test 5 reads.
         seat(S).ai_yaku = 20;
         seat(S).ai_yaku_sub = 1;
       }, 5},
      {"7: a value set without a four-run", [] { hand(S, "123m789p123s555z9s+9s"); }, nullptr, 7},
      {"8: 3-4-5 of a suit", [] { hand(S, "345m789p123s99s78s+1z"); }, nullptr, 8},
      {"8: 2-3-4 with all four 1s in sight", [] {
         // With all four 1m in sight, 2-3-4m cannot turn into 1-2-3m, so test 8 fires as it does
         // for 3-4-5.
         river(2, "1m 1m");
         river(3, "1m 1m");
         hand(S, "234m789p123s99s78s+1z");
       }, nullptr, 8},
      {"9: a triplet of 5", [] { hand(S, "555m789p123s99s78s+1z"); }, nullptr, 9},
      {"9: three 2s without the 3", [] { hand(S, "1222m789p123s99s7s+1z"); }, nullptr, 9},
      {"10: a lone pair of 5", [] { hand(S, "1239m55p99p789s11s+1z"); }, nullptr, 10},
      {"11: 0 2 0 at 4-6 beside a 3", [] { hand(S, "1239m355p99p789s11s"); }, nullptr, 11},
      {"13: 2-2-2 at 2-4", [] { hand(S, "223344m789p99s11z+2z"); }, nullptr, 13},
      {"19: 0 1 2 0 at 1-4 with the 3 a dora", [] {
         // Indicator 2m makes the 3m, held twice, a dora.
         dora("2m");
         hand(S, "233m789p12s99s789s+1z");
       }, nullptr, 19},
      {"19 does not read the dora of the single 2", [] {
         // Indicator 1m points at the single 2m, which test 19 ignores, so no test fires.
         dora("1m");
         hand(S, "233m789p12s99s789s+1z");
       }, nullptr, 0},
      {"38: all four 1s out, 2 and 3 held three times", [] {
         river(2, "1p 1p");
         river(3, "1p 1p");
         hand(S, "123m223p789s99s7s+1z");
       }, nullptr, 38},
  };
  for (const exclusion_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    // ai_plan_chanta_excluded must be true exactly when the number is non-zero.
    EXPECT_EQ(c.test, ai_plan_chanta_exclusion(S)) << c.name;
    EXPECT_EQ(c.test != 0, ai_plan_chanta_excluded(S)) << c.name;
  }
}

TEST_F(ChantaExclusions, AClaimOfTheOneKeepsTheMiddleRunTestAway) {
  auto table = [] {
    river(2, "1m 1m");
    river(3, "1m");
    hand(S, "234m789p123s99s7s1z");
  };
  table();
  // The fourth 1m lands in seat 0's river. On seat S's own turn all four are in sight, and test 8
  // fires.
  river(0, "1m");
  analyze_for_plan(S);
  EXPECT_EQ(8, ai_plan_chanta_exclusion(S)) << "own turn: every 1 in sight";
  reset_table();
  table();
  river(0, "1m");
  ai_naki_eval = 1;
  // Evaluating a claim of that 1m keeps test 8 from firing on the same table.
  ai_naki_hai = 1;
  analyze_for_plan(S);
  EXPECT_NE(8, ai_plan_chanta_exclusion(S));
}

struct plan_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  outcome expected;
};

// Same order as the exclusion table, but the plan itself runs and outcome_of snapshots id, sub,
// kept kinds and lines.
void run(const std::vector<plan_case>& cases) {
  for (const plan_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    ai_plan_chanta(S);
    EXPECT_EQ(c.expected, outcome_of(S)) << c.name;
  }
}

class ChantaPlan : public AiTest {};

TEST_F(ChantaPlan, TakesAndRefuses) {
  // A taken hand gives id 22, sub 0, the 1-2-3 and 7-8-9 kinds of every suit kept, and the line.
  // Refused hands leave every field empty.
  run({
      {"outside sets and a pair: the terminals are kept", [] { hand(S, "123m789p12s99s78s1z+9m"); }, nullptr,
       {22, 0, "123789m123789p123789s", CHANTA}},
      {"excluded: nothing written", [] { hand(S, "345m789p123s99s78s+1z"); }, nullptr, {}},
      {"no outside set at all and four partials", [] { hand(S, "23m78m23p78p55z1z4z+6z"); }, nullptr, {}},
  });
}

TEST_F(ChantaPlan, AFoldingSeatFarFromTenpaiKeepsTheEarlierMarks) {
  hand(S, "123m789p12s99s7s1z4z+9m");
  analyze_for_plan(S);
  ASSERT_GE(ai_analysis.shanten_best, 2);
  // Clearing may_discard[5] reads back as a kept 5m.
  ai_analysis.may_discard[5] = 0;
  seat(S).ai_flag = AI_FLAG_BETAORI;
  // At two or more shanten, a folding seat gets the plan's id but no new marks or line, so 5m
  // stays the only kept kind.
  ai_plan_chanta(S);
  EXPECT_EQ((outcome{22, 0, "5m", {}}), outcome_of(S));
}

TEST_F(ChantaPlan, EveryPassFailing) {
  hand(S, "123m789p12s99s78s1z+9m");
  analyze_for_plan(S);
  // No 5m is held, so every slot loses ground and each pass fails. The plan keeps id 22 but leaves
  // no marks or line.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[S].hai[i] != 5) ai_analysis.shanten_after[i] = ai_analysis.shanten_best + 1;
  ai_plan_chanta(S);
  EXPECT_EQ((outcome{22, 0, "", {}}), outcome_of(S));
}

TEST_F(ChantaPlan, AGuestWindPairGoesInTheSecondPass) {
  // Only the west pair keeps the best shanten: the first pass keeps every honour pair, the
  // second lets a pair that is no value tile go.
  hand(S, "123m789p12s99s78s33z");
  analyze_for_plan(S);
  // Only the 3z (33) slots keep the best shanten.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    ai_analysis.shanten_after[i] = ai_analysis.shanten_best + (seat_tehai[S].hai[i] == 33 ? 0 : 1);
  ai_plan_chanta(S);
  // 9 9 8 7 with no 6 or 5 lets the 9 go as well (the block total is 5).
  EXPECT_EQ((outcome{22, 0, "123789m123789p12378s", CHANTA}), outcome_of(S));

  // A value pair (the round wind) stays kept in every pass: no pass holds.
  reset_table();
  hand(S, "123m789p12s99s78s11z");
  analyze_for_plan(S);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    ai_analysis.shanten_after[i] = ai_analysis.shanten_best + (seat_tehai[S].hai[i] == 31 ? 0 : 1);
  ai_plan_chanta(S);
  EXPECT_EQ((outcome{22, 0, "", {}}), outcome_of(S));
}

}  // namespace
