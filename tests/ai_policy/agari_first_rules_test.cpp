// The win-first policy: the rules before and after the flag's reset, the rules that only
// write lines or set the flag and go on, the value estimate and the honba arithmetic.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using strings = std::vector<std::string>;

// Sets the scores of seats 0 to 3 in order through points().
void scores(int32_t a, int32_t b, int32_t c, int32_t d) {
  points(0, a);
  points(1, b);
  points(2, c);
  points(3, d);
}

// Seat 1, a child in the East round on its 4th turn, second behind a far leader, with a
// scattered hand (no value tile twice, no dora): no rule takes it.
constexpr const char* kScattered = "159m147p2589s246z+7m";

// East round with seat 0 dealing; three discards put seat 1 on its fourth turn. Each case's setup
// runs after this and can override any of it.
void base() {
  round(0, 0);
  scores(45000, 25000, 20000, 10000);
  river(1, "1z 9m 2z");
  hand(1, kScattered);
}

// setup is a plain function pointer, so only captureless lambdas or functions fit; flag, reason
// and lines are what seat 1 must hold after the decision.
struct win_first_case {
  const char* name;
  void (*setup)();
  int32_t ai_yaku;  // the plan the seat's previous analysis left
  int32_t flag;
  int32_t reason;
  strings lines;
};
// gtest prints a parameter through this operator, so failures show the case name instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const win_first_case& c) { return os << c.name; }

// A case that expects this value shows that the deciding rule set the flag but left the reason as
// it found it.
constexpr int32_t kOldReason = 77;  // the reason an earlier analysis left

class WinFirst : public AiTest, public ::testing::WithParamInterface<win_first_case> {};

// analyze(1) runs first; ai_yaku, the flag and the reason are written after it, so the decision
// sees exactly the case's values.
TEST_P(WinFirst, FlagReasonAndLines) {
  const win_first_case& c = GetParam();
  base();
  c.setup();
  analyze(1);
  player& p = seat(1);
  p.ai_yaku = c.ai_yaku;
  // Starting from the opposite of the expected flag makes a decision that never writes the flag
  // fail the check.
  p.ai_agari_first = 1 - c.flag;  // the opposite of what is expected
  p.ai_agari_first_reason = kOldReason;
  decide(1, [] { ai_agari_first_decide(1, 0); });
  EXPECT_EQ(c.flag, p.ai_agari_first);
  EXPECT_EQ(c.reason, p.ai_agari_first_reason);
  EXPECT_EQ(c.lines, lines(1));
}

// Gives seat 1 character 24, which the rule 1 and rule 2 cases depend on.
void trait4() { chara(1, 24); }
// West round, last hand (seat 3 deals, seat 0 dealt first), eight sticks on the table: a pot
// of 8,000 that decides rules 40-42.
void west_last_with_pot() { round(2, 3, 0, 8, 0); }

INSTANTIATE_TEST_SUITE_P(
    Rules, WinFirst,
    ::testing::Values(
        win_first_case{
            "no rule: the flag is cleared, the reason kept", [] {}, 0, 0, kOldReason, {}},
        win_first_case{"rule 1: trait 4 with a deal to come, before the reset", trait4, 0, 1,
                       kOldReason,
                       strings{"・親が残っているので、子は和了を優先する [キャラ特性]",
                               "　他家が和了し点差がつくより、安くても和了し点差を詰める"}},
        win_first_case{"rule 2: trait 4, second, no deal left",
                       [] {
                         // With base's East round, trait4 alone is the rule 1 case; the round
                         // switch below removes the deal still to come.
                         trait4();
                         // South round with seat 1 as dealer: seat 1 has no deal left to come, so
                         // rule 1 cannot hold and rule 2 is reached.
                         round(1, 1);
                       },
                       0, 1, kOldReason,
                       strings{"・4位以外は、和了を優先する [キャラ特性]",
                               "　できるだけ3位以内を維持し、上位が狙える時だけ狙っていく"}},
        win_first_case{"rule 2 passes over the last place; the dealer's rule 49 decides",
                       [] {
                         trait4();
                         round(1, 1);
                         // Seat 1 drops to 5,000, last place, so rule 2 skips it, and the chain
                         // reaches rule 49 with reason 81 while seat 1 is dealer.
                         scores(45000, 5000, 20000, 10000);
                       },
                       0,
                       1,
                       81,
                       {}},
        win_first_case{"rule 3: an open hand keeps the reason",
                       [] {
                         // Ten closed tiles plus the drawn 7m and the three-tile pon below make
                         // fourteen.
                         hand(1, "159m147p2589s+7m");
                         melds(1, "pon 7z");
                       },
                       0, 1, kOldReason, strings{"・副露、得点より和了を優先させて打っていく"}},
        win_first_case{"rule 4: a win brings the child within 3,900 of the top",
                       [] { points(0, 30149); },  // 25,000 + 1,250 + 3,900 = 30,150
                       0, 1, 94,
                       strings{"・オーラス以外、子、和了で1位または1位と3900点以内になる",
                               "　得点状況的に和了を優先させ、他家に和了させないことを考える"}},
        win_first_case{
            "rule 4: 30,150 is not above 30,150", [] { points(0, 30150); }, 0, 0, kOldReason, {}},
        win_first_case{"rule 4: 13 han at most, 32,000 and a quarter",
                       [] {
                         // Four 9m indicators each point to the 1m, and the hand holds four 1m, so
                         // the dora alone exceed 13 han; the capped estimate then sets the 68,900
                         // line.
                         dora("9m9m9m9m");
                         hand(1, "1111m159p37s2467z+9s");
                         // 68,899 is one below the line, so rule 4 holds.
                         points(0, 68899);  // 25,000 + 40,000 + 3,900 = 68,900
                       },
                       0, 1, 94,
                       strings{"・オーラス以外、子、和了で1位または1位と3900点以内になる",
                               "　得点状況的に和了を優先させ、他家に和了させないことを考える"}},
        win_first_case{"rule 4: 13 han at most, not one point more; rule 31 takes the dora quad",
                       [] {
                         dora("9m9m9m9m");
                         hand(1, "1111m159p37s2467z+9s");
                         // 68,900 equals the line, and the comparison is strict, so rule 4 fails
                         // and the dora quad's rule 31 decides with reason 20.
                         points(0, 68900);
                       },
                       0,
                       1,
                       20,
                       {}},
        win_first_case{"rules 10 and 11 write their lines, rule 12 decides",
                       [] { hand(1, "234m456p78s55z19p3z+9m"); }, 0, 1, 68,
                       strings{"・オーラス以外、3位以内または和了で25000点超える、役牌が狙える",
                               "　他家に和了され点差が開く前に、鳴いてでも和了を目指していく",
                               "・オーラス以外、3位以内または和了で25000点超える、3シャンテン以内",
                               "・親が残っている、和了で2万点以上、役牌での和了が見込める"}},
        win_first_case{
            "rule 14: the early-win option", [] { option.com_early_agari_first = 1; }, 0, 1, 1, {}},
        win_first_case{"rule 15: a top dealer, another seat below 1,500 plus the honba count",
                       [] {
                         // East round, seat 1 dealing, three honba.
                         round(0, 1, 3);
                         // Seat 2's 1,502 is below 1,500 + 3 = 1,503, so the dealer on top at
                         // 40,000 meets rule 15.
                         scores(30000, 40000, 1502, 25000);
                       },
                       0,
                       1,
                       3,
                       {}},
        win_first_case{"rule 15: the honba add 1 each, not 300; rule 33 decides in the East round",
                       [] {
                         round(0, 1, 3);
                         // 1,503 is not below 1,503; if each honba added 300, the line would be
                         // 2,400 and this case would still hold.
                         scores(30000, 40000, 1503, 25000);
                       },
                       0,
                       1,
                       31,
                       {}},
        win_first_case{"rule 16: a top child, another seat below 1,000 plus the honba count",
                       [] {
                         // South round, seat 3 dealing, two honba; seat 1 on top at 40,000 is a
                         // child.
                         round(1, 3, 2);
                         // Seat 3's 1,001 is below 1,000 + 2 = 1,002.
                         scores(30000, 40000, 25000, 1001);
                       },
                       0,
                       1,
                       4,
                       {}},
        win_first_case{"rule 16 fails at 1,002; rule 33 decides after the East round",
                       [] {
                         round(1, 3, 2);
                         // 1,002 equals the line, so rule 16 fails.
                         scores(30000, 40000, 25000, 1002);
                       },
                       0,
                       1,
                       32,
                       {}},
        win_first_case{"rule 31: a dora pair, without the line outside the value-tile plan",
                       [] {
                         // The 1p indicator makes the 2p dora, and the hand holds 22p as a pair;
                         // ai_yaku 0 keeps rule 31's line from being written.
                         dora("1p");
                         hand(1, "159m22p7p2589s246z+7m");
                       },
                       0,
                       1,
                       20,
                       {}},
        win_first_case{"rule 31: a dora pair in the value-tile plan",
                       [] {
                         // The same hand as the previous case; only ai_yaku 7, the value-tile
                         // plan, differs, and it adds the line.
                         dora("1p");
                         hand(1, "159m22p7p2589s246z+7m");
                       },
                       7, 1, 20, strings{"・ドラの対子か刻子がある、門前に拘らず、手を進めていく"}},
        win_first_case{"rule 32: a dora beside its neighbour and the red five beside a 4",
                       [] {
                         // The 2p dora sits beside the 3p in 239p, and the red 0s sits beside the
                         // 4s in 0148s.
                         dora("1p");
                         hand(1, "159m239p0148s246z+7m");
                       },
                       0,
                       1,
                       21,
                       {}},
        win_first_case{"rule 33: the dealer's one han is worth 1,875: 30,000 on top",
                       [] {
                         round(0, 1);
                         // 28,125 + 1,875 = 30,000 for seat 1 as dealer.
                         scores(20000, 28125, 25000, 21000);
                       },
                       0,
                       1,
                       31,
                       {}},
        win_first_case{"rule 33: 29,999 is short; the dealer's rule 49 decides",
                       [] {
                         round(0, 1);
                         // 28,124 + 1,875 = 29,999, one short, so rule 33 fails and rule 49
                         // decides with reason 81.
                         scores(20000, 28124, 25000, 21000);
                       },
                       0,
                       1,
                       81,
                       {}},
        win_first_case{"rule 40 sets its reason and the chain goes on to its end",
                       [] {
                         west_last_with_pot();
                         // Seat 2's 12,000 is exactly 8,000 behind seat 1's 20,000, the size of
                         // the pot; the final reason 51 shows no later rule replaced rule 40's.
                         scores(25000, 20000, 12000, 31000);
                       },
                       0,
                       1,
                       51,
                       {}},
        win_first_case{"rule 40's reason is overwritten by rule 47",
                       [] {
                         west_last_with_pot();
                         // Only seat 2's score differs from the previous case (13,000, 7,000
                         // behind); rule 40 still holds, but rule 47 now holds too and writes 73
                         // over it.
                         scores(25000, 20000, 13000, 31000);
                       },
                       0,
                       1,
                       73,
                       {}},
        win_first_case{"rule 41: the seat across within the pot",
                       [] {
                         west_last_with_pot();
                         // Seat 3, across from seat 1, is the one 8,000 behind.
                         scores(25000, 20000, 31000, 12000);
                       },
                       0,
                       1,
                       52,
                       {}},
        win_first_case{"rule 42: the previous seat within the pot",
                       [] {
                         west_last_with_pot();
                         // Seat 0, the seat before seat 1, is the one 8,000 behind.
                         scores(12000, 20000, 31000, 25000);
                       },
                       0,
                       1,
                       53,
                       {}},
        win_first_case{"rule 48: a closed dealer far ahead plays for value",
                       [] {
                         // East round with seat 1 dealing at 27,000 and nobody above 2,500: the
                         // flag ends at 0 with reason 80.
                         round(0, 1);
                         scores(2000, 27000, 2500,
                                1600);  // a win stays under 30,000: rule 33 passes
                       },
                       0,
                       0,
                       80,
                       {}}));

class WinFirstRiichi : public AiTest {};

// base plus character 24 is the rule 1 case, which would set the flag; riichi must stop every rule
// before it runs.
TEST_F(WinFirstRiichi, ASeatInRiichiKeepsFlagAndReason) {
  base();
  chara(1, 24);
  analyze(1);
  for (const bool pending : {false, true}) {
    player& p = seat(1);
    // Each pass sets exactly one of declared riichi or riichi pending, so both states are checked
    // on their own.
    p.riichi = pending ? 0 : 1;
    p.riichi_pending = pending ? 1 : 0;
    p.ai_agari_first = 0;
    p.ai_agari_first_reason = 55;
    decide(1, [] { ai_agari_first_decide(1, 0); });
    // Flag 0, reason 55 and no lines show that rule 1 did not run in either state.
    EXPECT_EQ(0, p.ai_agari_first);
    EXPECT_EQ(55, p.ai_agari_first_reason);
    EXPECT_TRUE(lines(1).empty());
  }
}

TEST_F(WinFirstRiichi, EqualScoresCountAsTheTop) {
  // All four on 25,000 in the all-last hand, from the 8th discard: rule 7 asks for a place
  // from 1 to 3, which equal scores give.
  round(1, 3);
  hand(1, kScattered);
  // Eight discards put seat 1 at its 8th discard; no scores are set, so every seat keeps its
  // starting score.
  river(1, "1z 9m 2z 8p 3z 1s 4z 9p");
  analyze(1);
  decide(1, [] { ai_agari_first_decide(1, 0); });
  EXPECT_EQ(1, seat(1).ai_agari_first);
  // Reason 81 is the same code the dealer's rule 49 writes in other cases, although seat 3 deals
  // here.
  EXPECT_EQ(81, seat(1).ai_agari_first_reason);
  EXPECT_EQ((strings{"・8巡目以降、4位ではない、得点より和了優先で考える"}), lines(1));
}

}  // namespace
