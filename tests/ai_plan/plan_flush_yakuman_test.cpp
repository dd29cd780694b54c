// The flush, two-double-runs and terminal-and-honour selector plans, and the yakuman plans.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "tests/ai_plan/plan_outcome.h"

namespace {

using namespace ai_test;
using plan_test::outcome;
using plan_test::outcome_of;

// The seat every case plays. The suite names below all share AiTest.
constexpr int32_t S = 1;
using RyanpeikouPlan = AiTest;
using SometePlan = AiTest;
using KokushiSelector = AiTest;
using YakumanPlans = AiTest;

// after may be null. When set, it runs after analysis and before the plan.
struct plan_case {
  const char* name;
  std::function<void()> table;
  std::function<void()> after;
  outcome expected;
};

template <typename Plan>
void run(const std::vector<plan_case>& cases, Plan plan) {
  for (const plan_case& c : cases) {
    reset_table();
    c.table();
    analyze_for_plan(S);
    if (c.after) c.after();
    plan();
    EXPECT_EQ(c.expected, outcome_of(S)) << c.name;
  }
}

// Gives every other seat the same score, so each leads seat S by others - ten.
void behind_by(int32_t ten, int32_t others) {
  points(S, ten);
  for (int32_t s : {0, 2, 3}) points(s, others);
}

// ---- Two double runs ----

TEST_F(RyanpeikouPlan, OneDoubledRunAndOneShortOfItsMiddle) {
  // ai_plan_ryanpeikou records id 42 and keeps 1-2-3m plus 4p and 6p around the missing 5p.
  // Folding or an earlier plan id 22 blocks it, and the 22 is left as it was.
  run({
      {"chosen: the pairs are kept", [] { hand(S, "112233m44566p1z9s5z"); }, nullptr, {42, 0, "123m46p", {}}},
      {"not while folding", [] { hand(S, "112233m44566p1z9s5z"); }, [] { seat(S).ai_flag = AI_FLAG_ORI; }, {}},
      {"not after the outside-hand plan", [] { hand(S, "112233m44566p1z9s5z"); }, [] { seat(S).ai_yaku = 22; },
       {22, 0, "", {}}},
      {"the missing middle tile seen twice", [] {
         // Both seen copies of 5p, the missing middle tile, make the plan refuse.
         river(2, "5p 5p");
         hand(S, "112233m44566p1z9s5z");
       }, nullptr, {}},
      {"a live bare partial left over", [] { hand(S, "112233m44566p34s1z"); }, nullptr, {}},
  },
      [] { ai_plan_ryanpeikou(S); });
}

// ---- Flush ----

const char* const RULE_1[] = {"・染めたい色の面子、対子、塔子の合計枚数が12枚以上ある", "　染めを意識して打っていく"};

TEST_F(SometePlan, RulesInTableOrderAndTheirLines) {
  // The sub follows the suit: 0 for characters, 1 for circles.
  run({
      {"rule 1: twelve tiles of characters and honours", [] { hand(S, "123456789m11m55z+6z"); }, nullptr,
       {40, 0, "", {RULE_1[0], RULE_1[1], "・染めつつ、打っていく"}}},
      {"the same in circles", [] { hand(S, "123456789p11p55z+6z"); }, nullptr,
       {40, 1, "", {RULE_1[0], RULE_1[1], "・染めつつ、打っていく"}}},
      {"rule 19 writes its indented line first", [] { hand(S, "123456m13p1z2z55z66z"); }, nullptr,
       {40, 0, "",
        {"　染めたい色牌と字牌の合計枚数が10枚以上、役牌が2組狙える", "・染めを意識して打っていく",
         "・染めつつ、打っていく"}}},
      {"every suit with three tiles: no flush", [] { hand(S, "123m456p789s1122z+3z"); }, nullptr, {}},
  },
      [] { ai_plan_somete(S, 0); });
}

TEST_F(SometePlan, AValueSetWithFiveBlocksTurnsToValueTiles) {
  // The pon of 5z, together with five blocks, switches the record to id 7 sub 1 and adds the
  // give-up line.
  melds(S, "pon 5z");
  hand(S, "12345m445p66z1z+2z");
  analyze_for_plan(S);
  ai_plan_somete(S, 0);
  EXPECT_EQ((outcome{7, 1, "",
                     {"　染めたい色牌と字牌の合計枚数が10枚以上、役牌が2組狙える", "・染めを意識して打っていく",
                      "　状況によっては染めはあきらめ、役牌でのあがりを考える"}}),
            outcome_of(S));
}

TEST_F(SometePlan, AFoldingSeatKeepsTheEarlierMarks) {
  hand(S, "123456m13p1z2z55z66z");
  analyze_for_plan(S);
  // Shanten forced to 2 with folding: the rule lines are still logged, but not the closing flush
  // line, and the 1p mark from may_discard[11] survives.
  ai_analysis.shanten_best = 2;
  seat(S).ai_flag = AI_FLAG_ORI;
  ai_analysis.may_discard[11] = 0;
  ai_plan_somete(S, 0);
  EXPECT_EQ((outcome{40, 0, "1p",
                     {"　染めたい色牌と字牌の合計枚数が10枚以上、役牌が2組狙える", "・染めを意識して打っていく"}}),
            outcome_of(S));
}

// ---- The terminal and honour selector ----

TEST_F(KokushiSelector, Targets) {
  // Id 70 with sub 0 or 9. The 5m mark from clearing may_discard[5] shows whether the plan reset
  // the marks ("") or left them ("5m").
  run({
      {"twelve kinds: thirteen orphans, everything discardable", [] { hand(S, "19m19p19s123456z55m"); },
       [] { ai_analysis.may_discard[5] = 0; }, {70, 0, "", {}}},
      {"nine kinds and a pair at three shanten: sub 9, marks untouched", [] { hand(S, "123m789p119s12345z"); },
       [] { ai_analysis.may_discard[5] = 0; }, {70, 9, "5m", {}}},
      {"nine kinds and a pair at four shanten, East, not the dealer", [] { hand(S, "119m19p19s123z456m7p"); },
       nullptr, {70, 0, "", {"・国士無双を狙っていく"}}},
      {"the same as the dealer", [] {
         // As dealer the same hand gets sub 9, still resets the marks and logs the line.
         round(BAKAZE_TON, S);
         hand(S, "119m19p19s123z456m7p");
       }, [] { ai_analysis.may_discard[5] = 0; }, {70, 9, "", {"・国士無双を狙っていく"}}},
      {"a kind not held with all four in sight stops everything", [] {
         // Four 7z in sight while none is held stops every target.
         river(2, "7z 7z");
         river(3, "7z 7z");
         hand(S, "19m19p19s123456z55m");
       }, nullptr, {}},
      {"three dragon pairs: the dragons", [] { hand(S, "55z66z77z123m456p+9s"); }, nullptr, {74, 0, "567z", {}}},
      {"four live honour pairs: all honours", [] { hand(S, "11z22z33z55z1m9p+7s"); }, nullptr,
       {75, 0, "1234567z", {}}},
  },
      [] { ai_plan_kokushi(S, 0); });
}

TEST_F(KokushiSelector, FarBehindInTheSouthRoundOnlyWhenMoreThan16000Behind) {
  auto table = [](int32_t others) {
    return [=] {
      round(BAKAZE_NAN, 0);
      // Seat S has 10000 points. At 26100 every other seat leads by 16100 and the plan runs; at
      // 26000 the lead is exactly 16000 and it does not.
      behind_by(10000, others);
      hand(S, "19m11p12345z456s7m3p");
    };
  };
  run({
      {"every other seat more than 16000 ahead", table(26100), nullptr, {70, 0, "", {"・国士無双を狙っていく"}}},
      {"exactly 16000 ahead does not count", table(26000), nullptr, {}},
  },
      [] { ai_plan_kokushi(S, 0); });
}

// ---- Yakuman plans ----

const std::vector<std::string> SANGEN = {"・小三元、大三元を狙いつつ、打っていく"};

TEST_F(YakumanPlans, Dragons) {
  run({
      {"a melded white, two red and a green: chosen", [] {
         melds(S, "pon 5z");
         hand(S, "77z6z123m456p1s+9s");
       }, nullptr, {74, 0, "67z", SANGEN}},
      {"a green the seat threw earlier", [] {
         // A 6z in seat S's own river blocks the plan.
         river(S, "6z");
         melds(S, "pon 5z");
         hand(S, "77z6z123m456p1s+9s");
       }, nullptr, {}},
      {"a green called away from the seat's river does not count", [] {
         // The ^ suffix marks that 6z as called away from the river.
         river(S, "6z^");
         melds(S, "pon 5z");
         hand(S, "77z6z123m456p1s+9s");
       }, nullptr, {74, 0, "67z", SANGEN}},
      {"one set and two single dragons at two shanten", [] { hand(S, "555z67z123m45p79s1z+2z"); }, nullptr, {}},
  },
      [] { ai_plan_sangen(S, 0); });
}

TEST_F(YakumanPlans, WindsTakeTheEarlierPlanAsSub) {
  auto table = [] { hand(S, "11z22z33z123m456p7s+8s"); };
  run({
      {"after the outside-hand plan: sub 0", table, [] { seat(S).ai_yaku = 22; },
       {77, 0, "1234z", {"・四喜を狙いつつ、打っていく"}}},
      {"after the all-triplets plan: sub 24, its sets kept too", table, [] { seat(S).ai_yaku = 24; },
       {77, 24, "1234z", {"・四喜を狙いつつ、打っていく"}}},
  },
      [] { ai_plan_suushii(S, 0); });
}

TEST_F(YakumanPlans, AllHonoursCountsDeadHonours) {
  auto table = [](const char* rivers) {
    return [=] {
      river(2, rivers);
      hand(S, "11z22z333z555z1m9p5s+9s");
    };
  };
  run({
      {"two dead honours: still chosen", table("4z 4z 4z 6z 6z 6z"), nullptr,
       {75, 0, "1234567z", {"・字一色を狙いつつ、打っていく"}}},
      {"three dead honours: not chosen", table("4z 4z 4z 6z 6z 6z 7z 7z 7z"), nullptr, {}},
  },
      [] { ai_plan_tsuuiisou(S, 0); });
}

TEST_F(YakumanPlans, Terminals) {
  run({
      {"terminal sets and pairs without honours: sub 1", [] { hand(S, "111m99m11p999p5m1z2z+3z"); }, nullptr,
       {79, 1, "19m19p19s1234567z", {}}},
      {"two terminals not held with three in sight: sub 0", [] {
         // Three 1s and three 9s in sight, none held, drop the bamboo terminals from the kept
         // kinds and set sub 0.
         river(2, "1s 1s 1s 9s 9s 9s");
         hand(S, "111m99m11p999p5m1z2z+3z");
       }, nullptr, {79, 0, "19m19p1234567z", {}}},
      {"never for a seven-pairs tenpai", [] { hand(S, "11m99m11p99p11s99s1z+2z"); }, nullptr, {}},
  },
      [] { ai_plan_routou(S); });
}

TEST_F(YakumanPlans, FourConcealedTriplets) {
  run({
      {"three concealed triplets: sub 25", [] { hand(S, "222m555p888s11z4s6s+9m"); }, nullptr,
       {72, 25, "2m5p8s1z", {}}},
      {"terminal and honour sets: sub 26 over 25", [] { hand(S, "111m999p111s33z4s6s+2m"); }, nullptr,
       {72, 26, "19m19p19s1234567z", {}}},
      {"an open hand: no plan", [] {
         melds(S, "pon 2m");
         hand(S, "555p888s11z4s6s+9m");
       }, nullptr, {}},
  },
      [] { ai_plan_suuankou(S); });
}

TEST_F(YakumanPlans, FourConcealedTripletsLogsOnlyWhenTheTripletsAloneCanBeKept) {
  hand(S, "222m555p888s11z4s6s+9m");
  analyze_for_plan(S);
  // Only the triplets keep the best shanten: the first two passes (which keep the pair) fail.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    ai_analysis.shanten_after[i] = ai_analysis.shanten_best + (seat_tehai[S].hai[i] == 31 ? 0 : 1);
  // The third pass keeps only the triplets, so the 1z pair leaves the kept kinds and the line is
  // logged only there.
  ai_plan_suuankou(S);
  EXPECT_EQ((outcome{72, 25, "2m5p8s", {"・四暗刻を狙いつつ、打っていく"}}), outcome_of(S));
}

}  // namespace
