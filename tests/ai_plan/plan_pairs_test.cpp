// The seven-pairs and all-triplets plans and the concealed-triplet keep.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

// Seat 1 is the only seat these cases build a hand for, analyse and plan.
constexpr int32_t S = 1;
// These are the lines the seven-pairs plan writes when it declines at one shanten. The FivePairs
// cases with acceptance 13 and 16 expect L1 followed by L3.
const char* const L1 = "・受けが広いので、七対子より4面子＋雀頭の形で考える";
const char* const L2 = "　七対子はイーシャンテンなので、七対子でも構わない";
const char* const L3 = "　七対子はテンパイ時の待ち牌数が最大3枚なので見限る";
// This single line is what every all-triplets case that takes the plan expects.
const std::vector<std::string> TOITOI = {"・対々和を狙いつつ、打っていく"};

// A table case has three parts. table builds the position before the analysis; after, which may be
// null, edits the analysis or the seat before the plan runs; expected is the whole outcome. An
// expected of {} means yaku 0, sub 0, nothing kept and no lines.
struct plan_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  outcome expected;
};

// Each case starts from a reset table so dora, rivers and flags cannot carry over. after runs
// between the analysis and the plan, because it edits what analyze_for_plan produced, and running
// it earlier would be overwritten. A failing check prints the case name.
void run(const std::vector<plan_case>& cases, void (*plan)(int32_t)) {
  for (const plan_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    plan(S);
    EXPECT_EQ(c.expected, outcome_of(S)) << c.name;
  }
}

class ChiitoiPlan : public AiTest {};

TEST_F(ChiitoiPlan, SixPairsCommitWithoutMarksOrLines) {
  // With six pairs the plan commits as 23 and writes no lines, and the sub says whether the hand
  // is also tenpai in the four-sets form. The only kept kind is the one after pre-clears with
  // may_discard[9], so the plan marks nothing of its own.
  run({
      {"tenpai in the four-sets form too: sub 0", [] { hand(S, "112233m55p77p99s1z+5p"); },
       [] { ai_analysis.may_discard[9] = 0; }, {23, 0, "9m", {}}},
      {"not tenpai in the four-sets form: sub 1", [] { hand(S, "11m22m55p77p99s11z4z+6z"); },
       [] { ai_analysis.may_discard[9] = 0; }, {23, 1, "9m", {}}},
      {"a closed kan keeps seven pairs out", [] {
         // A closed kan leaves eleven tiles in hand, and this case expects no plan at all.
         melds(S, "ankan 2s");
         hand(S, "11m55p77p99s11z4z+6z");
       }, nullptr, {}},
      {"three pairs are too few", [] { hand(S, "11m55p77p234s5z6z7z+9s"); }, nullptr, {}},
  },
      ai_plan_chiitoi);
}

// Four pairs commit only when the pairs are ones four sets struggle to use. Swapping the 9p pair
// for a 2p pair, or for a 999p triplet, gives no plan. On a commit, the pair kinds are kept and
// three lines are written.
TEST_F(ChiitoiPlan, FourPairsOnlyWithTheHardPairsOfTheirShape) {
  run({
      {"three awkward pairs and a lone middle pair", [] { hand(S, "5578m99p11s1z2z33z4z+6z"); }, nullptr,
       {23, 1, "5m9p1s3z",
        {"・4対子、四面子＋雀頭の形を作るのは厳しい。七対子を狙っていく", "・七対子を狙いつつ、打っていく",
         "　4面子役に変化させるのは厳しいので、七対子に決め打ちする"}}},
      {"four pairs that four sets can use", [] { hand(S, "5578m22p11s1z2z33z4z+6z"); }, nullptr, {}},
      {"four pairs and a triplet", [] { hand(S, "5578m999p11s1z33z4z+6z"); }, nullptr, {}},
  },
      ai_plan_chiitoi);
}

TEST_F(ChiitoiPlan, FivePairs) {
  run({
      {"at one shanten: committed, nothing marked", [] { hand(S, "111m456p55s77s99s4z+4z"); }, [] {
         // Acceptance is forced here rather than taken from the analysis. The two cases below
         // differ only in this value: at 13 or 16 the plan declines with L1 and L3, while at 12 it
         // commits with sub 0.
         ai_analysis.ukeire_best = 12;
         ai_analysis.may_discard[1] = 0;
       }, {23, 0, "1m", {}}},
      {"the thirteenth turn writes its lines, a later step declines", [] {
         // Thirteen discards put the seat at its thirteenth turn. The plan writes its two lines,
         // yet yaku stays 0, so a later step inside the plan turns the commit down.
         river(S, "9m 9m 8m 8m 7m 7m 6z 6z 7z 7z 2z 3z 1p");
         hand(S, "3355m123p99p11s55z+4z");
       }, nullptr,
       {0, 0, "",
        {"・13巡目以降、4面子形リャンシャンテン、七対子イーシャンテン",
         "　副露の役が見込めない、七対子に決め打ちしてしまう"}}},
      {"wide acceptance at one shanten", [] { hand(S, "111m456p55s77s99s4z+4z"); },
       [] { ai_analysis.ukeire_best = 16; }, {0, 0, "", {L1, L3}}},
      {"acceptance 13 and no single to give up", [] { hand(S, "111m456p55s77s99s4z+4z"); },
       [] { ai_analysis.ukeire_best = 13; }, {0, 0, "", {L1, L3}}},
  },
      ai_plan_chiitoi);
}

TEST_F(ChiitoiPlan, MarkingsAndTheLastCheck) {
  // Two shanten with a lone dora single: the pairs and the dora are kept, and the dora decides.
  dora("4p");
  hand(S, "3355m99p11s5p6z7z55z+4z");
  analyze_for_plan(S);
  // Both expectations in this test rely on the hand being two or more from tenpai, and this
  // assertion stops the test if the analysis disagrees.
  ASSERT_GE(ai_analysis.shanten_best, 2);
  ai_plan_chiitoi(S);
  EXPECT_EQ((outcome{23, 1, "35m59p1s5z",
                     {"・七対子を狙いつつ、打っていく",
                      "　ドラを捨てるリスクを回避するため、抱え込んだまま七対子に決め打ち"}}),
            outcome_of(S));

  // Only pairs keep the best shanten: both markings fail, the dora single decides the sub.
  reset_table();
  dora("4p");
  hand(S, "3355m99p11s5p6z7z55z+4z");
  analyze_for_plan(S);
  // Every slot whose kind is not held exactly twice is pushed to shanten 6, leaving only pair
  // tiles at the best shanten. The plan then drops its marks, so kept is empty, and writes the
  // other pair of lines while keeping sub 1.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (ai_analysis.tehai_count[seat_tehai[S].hai[i]] != 2) ai_analysis.shanten_after[i] = 6;
  ai_plan_chiitoi(S);
  EXPECT_EQ((outcome{23, 1, "",
                     {"・七対子に決め打ちして、打っていく",
                      "　ドラを絡めることができるので、七対子で決め打ちしてもいい"}}),
            outcome_of(S));
}

class ToitoiPlan : public AiTest {};

// In these cases the sub names the yaku the hand combines with. It is 26 when the three concealed
// triplets are all terminals, 25 when one of them is a simple, and 40 for one suit. A hand with no
// value tile, dora or red five gets no plan, and so does a hand with a chi.
TEST_F(ToitoiPlan, SubCodesNameTheYakuItCombinesWith) {
  run({
      {"three concealed terminal triplets: 26 over 25", [] {
         dora("9m");
         hand(S, "111m999p111s33z44z+5z");
       }, nullptr, {24, 26, "1m9p1s34z", TOITOI}},
      {"three concealed triplets with a simple one: 25", [] {
         dora("9m");
         hand(S, "111m555p999s33z44z+5z");
       }, nullptr, {24, 25, "1m5p9s34z", TOITOI}},
      {"one suit: 40", [] {
         dora("4m");
         hand(S, "111m222m55m7m99m44z+3z");
       }, nullptr, {24, 40, "1259m4z", TOITOI}},
      {"one suit with four blocks: the whole suit is kept", [] {
         dora("4m");
         // With four blocks in one suit, kept covers every number of that suit plus the 4z pair,
         // not only the kinds held.
         hand(S, "111m222m55m7m8p44z3z+6z");
       }, nullptr, {24, 40, "123456789m4z", TOITOI}},
      {"no value, dora or red: no plan", [] { hand(S, "111m999p111s33z44z+5z"); }, nullptr, {}},
      {"a chi keeps it out", [] {
         dora("9m");
         melds(S, "chi 2p");
         hand(S, "111m111s33z44z+5z");
       }, nullptr, {}},
  },
      ai_plan_toitoi);
}

TEST_F(ToitoiPlan, HardensSevenPairsWhenAnOpponentDeclaredRiichi) {
  hand(S, "3355m99p11s5p6z7z55z+4z");
  // Seat 3 discards with the riichi mark while the seat is already on seven pairs. The
  // all-triplets call then sets sub 1 on that plan, keeps the pre-cleared may_discard[3] and
  // writes no lines.
  river(3, "1m!");
  analyze_for_plan(S);
  ASSERT_GE(ai_analysis.shanten_best, 2);
  seat(S).ai_yaku = 23;
  ai_analysis.may_discard[3] = 0;
  ai_plan_toitoi(S);
  EXPECT_EQ((outcome{23, 1, "3m", {}}), outcome_of(S));
}

TEST_F(ToitoiPlan, AClaimCountsTheOfferedPairOneClassLower) {
  // Three triplets and a pair whose one visible copy is the discard now offered.
  auto table = [] {
    dora("9m");
    river(2, "5p");
    hand(S, "111m999p111s55p3z4z");
  };
  table();
  analyze_for_plan(S);
  ai_plan_toitoi(S);
  EXPECT_EQ((outcome{}), outcome_of(S)) << "own turn: a pair with one copy out is no live pair of class 2";

  reset_table();
  table();
  // Both claim flags are set before the analysis, with code 15 as the offered discard. Only this
  // difference turns the 5p pair into one of class 2, which gives sub 25 with 5p among the kept
  // kinds.
  ai_naki_eval = 1;
  ai_naki_hai = 15;
  analyze_for_plan(S);
  ai_plan_toitoi(S);
  EXPECT_EQ((outcome{24, 25, "1m59p1s", TOITOI}), outcome_of(S));
}

class SanankouKeep : public AiTest {};

TEST_F(SanankouKeep, KeepsTwoConcealedTripletsAndTwoLivePairs) {
  // This keep only marks tiles and never sets a yaku; yaku 0 stays when two concealed triplets and
  // two live pairs are marked. A triplet inside a run, a pair with a copy already in a river, or a
  // folding flag each stop it. An earlier plan stays as it is, with no marks added.
  run({
      {"two triplets and two live pairs", [] { hand(S, "222m3p777p55s88s9m1z+6z"); }, nullptr, {0, 0, "2m7p58s", {}}},
      {"a triplet inside a run is no concealed set", [] { hand(S, "34445m777p55s88s9m+1z"); }, nullptr, {}},
      {"a pair seen once is not live", [] {
         river(2, "8s");
         hand(S, "222m3p777p55s88s9m1z+6z");
       }, nullptr, {}},
      {"after a plan", [] { hand(S, "222m3p777p55s88s9m1z+6z"); }, [] { seat(S).ai_yaku = 24; }, {24, 0, "", {}}},
      {"while folding", [] { hand(S, "222m3p777p55s88s9m1z+6z"); }, [] { seat(S).ai_flag = AI_FLAG_ORI; }, {}},
  },
      ai_keep_sanankou);
}

}  // namespace
