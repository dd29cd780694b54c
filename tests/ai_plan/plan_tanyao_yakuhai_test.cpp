// The all-simples and value-tile plans on hands they take and refuse, with their exact lines.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

constexpr int32_t S = 1;  // seat 1: South; value tiles 2z (seat), 1z (round) and 5z-7z

// The second line appears only for a closed hand; open cases expect TANYAO_OPEN instead.
const std::vector<std::string> TANYAO_CLOSED = {"・断ヤオを狙いつつ、打っていく",
                                                "　門前は断ヤオより牌効率を重視し、立直を考えてもいい"};
const std::vector<std::string> TANYAO_OPEN = {"・断ヤオを狙いつつ、打っていく"};
// These lines belong to the softer plan for a hand with one terminal or honour pair to drop. Its
// sub is 1 or 0 depending on that pair.
const std::vector<std::string> TANYAO_SOFT = {"・断ヤオを意識しつつ、打っていく",
                                              "　5ブロック以上、ヤオチュウ牌の対子を落とせば断ヤオが狙える"};

// mode is the second argument of ai_plan_tanyao. The tests use 0 for the general plan, 1 for the
// last-hand first-place check and 2 for the dora check.
struct plan_case {
  const char* name;
  std::function<void()> table;  // the position (before the analysis)
  std::function<void()> after;  // changes to the analysis or reading before the plan runs
  int32_t mode;
  outcome expected;
};

// Each case is reset, built, analysed, optionally edited, then planned. The case name goes into
// the failure message.
void run_tanyao_cases(const std::vector<plan_case>& cases) {
  for (const plan_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    ai_plan_tanyao(S, c.mode);
    EXPECT_EQ(c.expected, outcome_of(S)) << c.name;
  }
}

class TanyaoPlan : public AiTest {};

TEST_F(TanyaoPlan, ModeZeroTakesAndRefuses) {
  // At one shanten, the count of terminals decides the case. A lone 9s beside 78s is refused; 9m
  // with the drawn 1m is taken with the closed lines; adding a 9s to that is refused. A triplet of
  // terminals or value tiles, two live value pairs, or 1-2-3 without the 4 also refuse.
  run_tanyao_cases({
      {"closed tenpai without terminals", [] { hand(S, "234m567p33s456s78s+2m"); }, nullptr, 0,
       {4, 0, "", TANYAO_CLOSED}},
      {"open hand, open tanyao on", [] {
         melds(S, "chi 2m");
         hand(S, "567p33s456s78s+2p");
       }, nullptr, 0, {4, 0, "", TANYAO_OPEN}},
      {"open hand, open tanyao off", [] {
         // With open tanyao off, an open hand gets no plan in mode 0 or mode 1. A closed hand in
         // SoftPlan falls back to the main closed lines.
         rule.kuitan = 0;
         melds(S, "chi 2m");
         hand(S, "567p33s456s78s+2p");
       }, nullptr, 0, {}},
      {"a meld of a terminal", [] {
         melds(S, "pon 9p");
         hand(S, "234m33s456s78s+2p");
       }, nullptr, 0, {}},
      {"a value triplet in hand", [] { hand(S, "234m567p456s8s555z+2m"); }, nullptr, 0, {}},
      {"one shanten, one terminal", [] { hand(S, "234m567p33s45s78s9s+2m"); }, nullptr, 0, {}},
      {"one shanten, two terminals", [] { hand(S, "234m567p33s45s78s9m+1m"); }, nullptr, 0,
       {4, 0, "", TANYAO_CLOSED}},
      {"one shanten, three terminals", [] { hand(S, "234m567p33s45s79s9m+1m"); }, nullptr, 0, {}},
      {"an honour an opponent waits on", [] { hand(S, "234m567p33s456s78s+2m"); },
       [] { seat_yomi[3].kikenhai[35] = 1; }, 0, {}},
      {"an opponent's danger on a number tile does not count",
       [] { hand(S, "234m567p33s456s78s+2m"); }, [] { seat_yomi[3].kikenhai[9] = 1; }, 0,
       {4, 0, "", TANYAO_CLOSED}},
      {"two live value pairs", [] { hand(S, "234m567p456s55z66z+2m"); }, nullptr, 0, {}},
      {"1 2 3 of a suit without the 4 (closed)", [] { hand(S, "123m567p33s456s78s+2m"); }, nullptr, 0, {}},
      {"a terminal triplet", [] { hand(S, "999m567p33s456s78s+2m"); }, nullptr, 0, {}},
      {"one shanten with two terminal pairs", [] { hand(S, "99m11p567p456s78s2s+3s"); }, nullptr, 0, {}},
      {"a terminal pair that is a dora", [] {
         // Indicator 8m makes the 99m pair a dora, and that refuses the plan. The same pair
         // without dora gets the soft plan with sub 1.
         dora("8m");
         hand(S, "99m234p567p456s78s+2s");
       }, nullptr, 0, {}},
  });
}

TEST_F(TanyaoPlan, SoftPlanForOneTerminalOrHonourPairToDrop) {
  // Sub 1 marks a pair that is harder to let go: a terminal pair, the seat wind that is not the
  // round wind, or the round wind with a copy seen. Sub 0 is for the round wind or a dragon with
  // no copy seen.
  run_tanyao_cases({
      {"a terminal pair", [] { hand(S, "99m23m567p44s678s2p+4p"); }, nullptr, 0, {4, 1, "", TANYAO_SOFT}},
      {"the round wind with no copy seen", [] { hand(S, "11z23m567p44s678s2p+4p"); }, nullptr, 0,
       {4, 0, "", TANYAO_SOFT}},
      {"the round wind with a copy seen", [] {
         // One copy of the round wind in seat 3's river is enough to move the sub from 0 to 1.
         river(3, "1z");
         hand(S, "11z23m567p44s678s2p+4p");
       }, nullptr, 0, {4, 1, "", TANYAO_SOFT}},
      {"the seat wind that is not the round wind", [] { hand(S, "22z23m567p44s678s2p+4p"); }, nullptr, 0,
       {4, 1, "", TANYAO_SOFT}},
      {"a dragon with no copy seen", [] { hand(S, "77z23m567p44s678s2p+4p"); }, nullptr, 0,
       {4, 0, "", TANYAO_SOFT}},
      {"without open tanyao the main plan", [] {
         rule.kuitan = 0;
         hand(S, "99m23m567p44s678s2p+4p");
       }, nullptr, 0, {4, 0, "", TANYAO_CLOSED}},
  });
}

TEST_F(TanyaoPlan, ModeOneWinsFirstPlaceInTheLastHand) {
  // The leader has 29000, and a cheap win must lift the seat strictly above that. As a non-dealer,
  // 29100 + 1000 = 30100 passes, while 29000 + 1000 = 30000 only ties and is refused. As dealer,
  // 29000 + 1500 = 30500 passes.
  auto last_hand = [](int32_t ten, int32_t dealer) {
    return [=] {
      round(BAKAZE_NAN, dealer, 0, 0, 0);
      oya = dealer;
      // The starting seat follows the dealer, so the dealer is the last seat of the south round.
      chiicha = (dealer + 1) % 4;
      points(S, ten);
      points(0, 29000);
      points(2, 21000);
      points(3, 20000);
      melds(S, "chi 2m");
      hand(S, "567p33s456s78s+2p");
    };
  };
  run_tanyao_cases({
      {"non-dealer: 1000 points make 30100", last_hand(29100, 0), nullptr, 1, {4, 0, "", TANYAO_OPEN}},
      {"non-dealer: 1000 points make 30000, not above", last_hand(29000, 0), nullptr, 1, {}},
      {"dealer: 1500 points make 30500", last_hand(29000, S), nullptr, 1, {4, 0, "", TANYAO_OPEN}},
      {"not the last hand", [] {
         points(S, 29100);
         points(0, 29000);
         melds(S, "chi 2m");
         hand(S, "567p33s456s78s+2p");
       }, nullptr, 1, {}},
      {"a connected dora is a second han", [] {
         round(BAKAZE_SHA, 0);
         dora("4p");
         points(S, 28500);
         points(0, 29000);
         melds(S, "chi 2m");
         hand(S, "567p33s456s78s+2p");
       }, nullptr, 1, {4, 0, "", TANYAO_OPEN}},
      {"open tanyao off", [] {
         rule.kuitan = 0;
         round(BAKAZE_SHA, 0);
         points(S, 29100);
         hand(S, "234m567p33s456s78s+2m");
       }, nullptr, 1, {}},
  });
}

TEST_F(TanyaoPlan, ModeTwoNeedsThreeDora) {
  auto dora_hand = [](const char* indicator) {
    return [=] {
      dora(indicator);
      melds(S, "chi 2m");
      hand(S, "506p33s456s78s+2p");
    };
  };
  run_tanyao_cases({
      {"5p and the red 5p connected: three dora", dora_hand("4p"), nullptr, 2, {4, 0, "", TANYAO_OPEN}},
      {"the red five alone", dora_hand("1z"), nullptr, 2, {}},
      {"a sanshoku whose nine tiles are there", [] {
         dora("4p");
         hand(S, "234m234p0p5p234s7s+7s");
       }, [] {
         // An earlier three-suit run plan is left alone in both cases, whether it has the nine
         // tiles (sub 2) or eight tiles of 1-2-3 (sub 1).
         seat(S).ai_yaku = 20;
         seat(S).ai_yaku_sub = 2;
       }, 2, {20, 2, "", {}}},
      {"a sanshoku of 1-2-3 with eight tiles", [] {
         dora("4p");
         hand(S, "23m123p055p123s77s+7s");
       }, [] {
         seat(S).ai_yaku = 20;
         seat(S).ai_yaku_sub = 1;
       }, 2, {20, 1, "", {}}},
      {"replaces a plan that kept tiles", [] {
         dora("4p");
         melds(S, "chi 2m");
         hand(S, "506p33s456s78s+2p");
       }, [] {
         seat(S).ai_yaku = 24;
         // The earlier plan's mark on code 23 goes with it, so kept comes back empty after tanyao
         // takes over.
         ai_analysis.may_discard[23] = 0;
       }, 2, {4, 0, "", TANYAO_OPEN}},
  });
}

// ---- The value-tile plan ----

void run_yakuhai(int32_t mode) { ai_plan_yakuhai(S, mode); }

TEST_F(TanyaoPlan, TanyaoPlanIsTakenOnlyOnce) {
  hand(S, "234m567p33s456s78s+2m");
  analyze_for_plan(S);
  seat(S).ai_yaku = 4;
  seat(S).ai_yaku_sub = 1;
  ai_analysis.may_discard[2] = 0;
  // With tanyao already set at sub 1, mode 2 leaves the plan, the sub and the may_discard[2] mark
  // as they are and writes no lines.
  ai_plan_tanyao(S, 2);
  EXPECT_EQ((outcome{4, 1, "2m", {}}), outcome_of(S));
}

class YakuhaiPlan : public AiTest {};

TEST_F(YakuhaiPlan, ModeZeroKeepsTheLiveValuePair) {
  hand(S, "234m567p44s99s55z+7s");
  analyze_for_plan(S);
  // All seats are level after the reset: one live 5z pair is kept, with yaku 7 and sub 0.
  run_yakuhai(0);
  EXPECT_EQ((outcome{7, 0, "5z", {}}), outcome_of(S)) << "everybody level: a win passes a seat";
}

// Sub 1 means the value yaku is already secured: a value set in hand, a value pon, or two live
// value pairs. In last place, with 10000 against 30000 to 35000, one live pair needs help: two
// dora, or the 1900 on the table that the case name gives.
TEST_F(YakuhaiPlan, ModeZeroSubCodes) {
  struct c {
    const char* name;
    std::function<void()> table;
    outcome expected;
  };
  const std::vector<c> cases = {
      {"a value set", [] { hand(S, "234m567p44s555z89s+7s"); }, {7, 1, "", {}}},
      {"a value meld", [] {
         melds(S, "pon 6z");
         hand(S, "234m567p44s89s+7s");
       }, {7, 1, "", {}}},
      {"two value pairs", [] {
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "234m567p44s55z66z+7s");
       }, {7, 1, "56z", {}}},
      {"a double wind pair counts once", [] {
         // East round with the seat as dealer makes 1z both round wind and seat wind. The pair
         // still counts as one, and in last place that is not enough.
         round(BAKAZE_TON, S);
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "234m567p44s99s11z+7s");
       }, {}},
      {"in last place one live pair is not enough", [] {
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "234m567p44s99s55z+7s");
       }, {}},
      {"in last place one live pair and two dora", [] {
         dora("3m");
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "244m567p44s99s55z+7s");
       }, {7, 0, "5z", {}}},
      {"in last place one live pair and 1900 on the table", [] {
         round(BAKAZE_TON, 0, 3, 1);
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "234m567p44s99s55z+7s");
       }, {7, 0, "5z", {}}},
      {"a dead value pair is no plan", [] {
         // Two 5z in seat 2's river plus the pair in hand account for all four copies, so the pair
         // can never become a set.
         river(2, "5z 5z");
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 35000);
         hand(S, "234m567p44s99s55z+7s");
       }, {}},
  };
  for (const c& x : cases) {
    reset_table();
    x.table();
    analyze_for_plan(S);
    run_yakuhai(0);
    EXPECT_EQ(x.expected, outcome_of(S)) << x.name;
  }
}

// An earlier plan of 23 blocks mode 0. Then an open tanyao hand with yaku 4 stays as it is through
// all three modes, with one live pair and no value dora.
TEST_F(YakuhaiPlan, ModeZeroOnlyWithoutAnEarlierPlanAndNotForAnOpenTanyaoHand) {
  hand(S, "234m567p44s99s55z+7s");
  analyze_for_plan(S);
  seat(S).ai_yaku = 23;
  run_yakuhai(0);
  EXPECT_EQ((outcome{23, 0, "", {}}), outcome_of(S));

  reset_table();
  melds(S, "chi 2m");
  hand(S, "567p44s99s55z+7s");
  analyze_for_plan(S);
  seat(S).ai_yaku = 4;
  for (int32_t mode : {0, 1, 2}) run_yakuhai(mode);
  EXPECT_EQ((outcome{4, 0, "", {}}), outcome_of(S)) << "one live pair, no value dora: tanyao stays";
}

TEST_F(YakuhaiPlan, MarkingReleasedWhenOnlyThePairKeepsTheBestShanten) {
  hand(S, "234m567p44s99s55z+7s");
  analyze_for_plan(S);
  // Every slot except those holding code 35 is pushed off the best shanten. The plan stays, but
  // the pair's mark is released, so kept is empty.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[S].hai[i] != 35) ai_analysis.shanten_after[i] = ai_analysis.shanten_best + 1;
  run_yakuhai(0);
  EXPECT_EQ((outcome{7, 0, "", {}}), outcome_of(S));
}

TEST_F(YakuhaiPlan, ModeZeroWhileFolding) {
  // Two shanten: the plan stands and nothing is marked; one shanten marks as usual.
  hand(S, "234m57p44s99s1s55z+7s");
  analyze_for_plan(S);
  ASSERT_EQ(2, ai_analysis.shanten_best);
  // Under AI_FLAG_BETAORI at two shanten, the plan stands without marks; only the pre-cleared code
  // 2 shows. At one shanten under AI_FLAG_ORI, the pair is marked as usual.
  seat(S).ai_flag = AI_FLAG_BETAORI;
  ai_analysis.may_discard[2] = 0;
  run_yakuhai(0);
  EXPECT_EQ((outcome{7, 0, "2m", {}}), outcome_of(S));

  reset_table();
  hand(S, "234m567p44s99s55z+7s");
  analyze_for_plan(S);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  seat(S).ai_flag = AI_FLAG_ORI;
  run_yakuhai(0);
  EXPECT_EQ((outcome{7, 0, "5z", {}}), outcome_of(S));
}

TEST_F(YakuhaiPlan, AClaimOnTheThirdCopyCountsThePairLive) {
  auto table = [] {
    points(S, 10000);
    points(0, 30000);
    points(2, 30000);
    points(3, 35000);
    river(2, "5z");
    river(3, "5z");
    hand(S, "234m567p44s99s55z");
  };
  table();
  analyze_for_plan(S);
  // The count of 4 is two copies in hand plus two in the rivers, so on the seat's own turn the
  // pair is dead.
  ASSERT_EQ(4, ai_analysis.seen_self[35]);
  run_yakuhai(0);
  EXPECT_EQ((outcome{}), outcome_of(S)) << "own turn: the pair is dead";

  reset_table();
  table();
  ai_naki_eval = 1;
  // The analysis runs for a claim on code 35, the third copy, so the same pair counts as live. The
  // plan is set with sub 0 and no mark.
  ai_naki_hai = 35;
  analyze_for_plan(S);
  run_yakuhai(0);
  EXPECT_EQ((outcome{7, 0, "", {}}), outcome_of(S)) << "the claim of the third copy: live";
}

TEST_F(YakuhaiPlan, ModeOneLiftsTheSeatInTheLastHand) {
  // The seat is last with 20000 against 21500, 27000 and 30000. One han is 1000 points and makes
  // only 21000, still below 21500. A dora in hand does not count, but a red five in a pon does,
  // making 2000 and 22000. The east round is not the last hand.
  auto table = [](int32_t b) {
    return [=] {
      round(b, 0);
      points(S, 20000);
      points(0, 21500);
      points(2, 30000);
      points(3, 27000);
      hand(S, "234m567p44s99s555z+7s");
    };
  };
  table(BAKAZE_SHA)();
  analyze_for_plan(S);
  run_yakuhai(1);
  EXPECT_EQ((outcome{}), outcome_of(S)) << "1000 points lift 20000 over nobody";

  reset_table();
  table(BAKAZE_SHA)();
  dora("1m");
  analyze_for_plan(S);
  run_yakuhai(1);
  EXPECT_EQ((outcome{}), outcome_of(S)) << "a dora in hand is no meld dora: still one han";

  reset_table();
  table(BAKAZE_SHA)();
  melds(S, "pon 0p");
  hand(S, "234m44s99s555z+7s");
  analyze_for_plan(S);
  run_yakuhai(1);
  EXPECT_EQ((outcome{7, 1, "", {}}), outcome_of(S)) << "the red five in the pon: 2000 points make 22000";

  reset_table();
  table(BAKAZE_TON)();
  melds(S, "pon 0p");
  hand(S, "234m44s99s555z+7s");
  analyze_for_plan(S);
  run_yakuhai(1);
  EXPECT_EQ((outcome{}), outcome_of(S)) << "not the last hand";
}

TEST_F(YakuhaiPlan, ModeTwoWithDora) {
  struct c {
    const char* name;
    std::function<void()> table;
    std::function<void()> after;
    outcome expected;
  };
  const std::vector<c> cases = {
      {"a value pair that is a dora", [] {
         // Indicator 4z makes the 1z pair a dora, which is enough in mode 2 unless both other
         // copies are already out.
         dora("4z");
         hand(S, "234m567p44s99s11z+7s");
       }, nullptr, {7, 0, "1z", {}}},
      {"the value dora pair seen twice", [] {
         dora("4z");
         river(2, "1z");
         river(3, "1z");
         hand(S, "234m567p44s99s11z+7s");
       }, nullptr, {}},
      {"a value set with three connected dora", [] {
         dora("3m4m");
         hand(S, "445m567p44s555z89s+7s");
       }, nullptr, {7, 1, "", {}}},
      {"a value set with two connected dora, in last place", [] {
         // A value set with two connected dora in last place is refused. As dealer, the same hand
         // is taken with sub 1.
         dora("3m");
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 30000);
         hand(S, "445m567p44s555z89s+7s");
       }, nullptr, {}},
      {"the dealer with two connected dora, in last place", [] {
         round(BAKAZE_TON, S);
         dora("3m");
         points(S, 10000);
         points(0, 30000);
         points(2, 30000);
         points(3, 30000);
         hand(S, "445m567p44s555z89s+7s");
       }, nullptr, {7, 1, "", {}}},
      {"stays out of a four-winds plan", [] {
         dora("4z");
         hand(S, "234m567p44s99s11z+7s");
       }, [] { seat(S).ai_yaku = 77; }, {77, 0, "", {}}},
  };
  for (const c& x : cases) {
    reset_table();
    x.table();
    analyze_for_plan(S);
    if (x.after) x.after();
    run_yakuhai(2);
    EXPECT_EQ(x.expected, outcome_of(S)) << x.name;
  }
}

}  // namespace
