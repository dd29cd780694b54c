// The general claim decision as a whole and its first stage: the two situations that make a
// call urgent (the last-draw shift while folding, the nagashi block), and the gates and
// refusals by standing, speed and plan.
#include "ai/naki/naki_decide.h"

#include <cstring>

#include "ai/base/ai_analysis.h"
#include "ai/naki/naki.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

const char* const NAGASHI_LINE = "・他家の流し満貫を阻止するため、鳴きを考える";

// ---- The last-draw shift ----

// Three draws left: seat 0, in riichi, would draw the last tile after seat 1's discard. Seat 2
// folds and holds the 9s, which every other seat has discarded (safe against all).
class LastDrawShift : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    wall(119);
    river(0, "9s 1m!");
    river(3, "9s");
    river(1, "5m 9s");  // (a simple: no nagashi to block)
  }
  // The first stage on the discard, for a folding seat 2 without a plan.
  naki_decision gates(const char* hand_text, const char* discard, int32_t flag = AI_FLAG_ORI) {
    hand(2, hand_text);
    offer(1, discard);
    analyze_claim(2);
    seat(2).ai_flag = flag;
    seat(2).ai_yaku = AI_YAKU_NONE;
    naki_decision x;
    naki_decide_gates(x, 2, 0, 0, 0);
    return x;
  }
};

TEST_F(LastDrawShift, APonThatMovesTheLastDrawIsCalledWithReason12) {
  hand(2, "55z9s147m258p36s13z");
  offer(1, "5z");
  analyze_claim(2);
  seat(2).ai_flag = AI_FLAG_ORI;
  seat(2).ai_yaku = AI_YAKU_NONE;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 12, 11}), claim_of(2));
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(LastDrawShift, WhenTheShiftHolds) {
  // Seat 0 draws last with 3, 7, 11 or 15 draws left after seat 1's discard.
  struct Case {
    const char* name;
    const char* hand;
    const char* discard;
    int32_t yama_pos;
    bool urgent;
  } cases[] = {
      {"pon, 3 draws, a safe kind", "55z9s147m258p36s13z", "5z", 119, true},
      {"pon, 3 draws, nothing safe", "55z8s147m258p36s13z", "5z", 119, false},
      // Up to 7 draws two safe slots are needed, up to 11 three.
      {"pon, 7 draws, one safe slot", "55z9s147m258p36s13z", "5z", 115, false},
      {"pon, 7 draws, two safe slots", "55z99s147m258p3s13z", "5z", 115, true},
      {"pon, 11 draws, two safe slots", "55z99s147m258p3s13z", "5z", 111, false},
      {"pon, 11 draws, three safe slots", "55z999s47m258p3s13z", "5z", 111, true},
      {"pon, 15 draws", "55z999s47m258p3s13z", "5z", 107, false},
      // The pon needs exactly two copies and no run around the tile; winds and dragons are
      // neighbours as the codes stand, and nothing lies past the red dragon.
      {"pon, three copies", "555z9s147m258p36s1z", "5z", 119, false},
      {"pon, between 4z and 6z", "55z146z9s147m258p3s", "5z", 119, false},
      {"pon, beside 4z only", "55z4z9s147m258p36s1z", "5z", 119, true},
      {"pon, above 3z 4z", "55z134z9s147m258p3s", "5z", 119, false},
      {"pon of the red dragon, above 5z 6z", "77z156z9s147m258p3s", "7z", 119, false},
      {"pon of the red dragon, above 6z", "77z6z9s147m258p36s1z", "7z", 119, true},
      // The chi: no copy of t, t - 3 or t + 3.
      {"chi 3p", "45p9s147m28p36s135z", "3p", 119, true},
      {"chi 3p holding 6p", "456p9s147m28p3s135z", "3p", 119, false},
      {"chi 5p holding 2p", "46p2p9s147m36s1357z", "5p", 119, false},
      {"chi 5p", "46p9s147m36s13567z", "5p", 119, true},
  };
  for (const Case& k : cases) {
    SetUp();
    wall(k.yama_pos);
    const naki_decision x = gates(k.hand, k.discard);
    EXPECT_EQ(k.urgent ? 1 : 0, x.urgent) << k.name;
    EXPECT_EQ(k.urgent ? NAKI_PREAMBLE_LAST_DRAW : NAKI_PREAMBLE_NONE, x.preamble) << k.name;
  }
}

TEST_F(LastDrawShift, OnlyAThreatDrawingLastCounts) {
  seat(0).riichi = 0;  // nobody in riichi
  EXPECT_EQ(0, gates("55z9s147m258p36s13z", "5z").urgent);
  SetUp();
  riichi(3);  // a second riichi after the last drawer: the pon may hand it the last tile
  EXPECT_EQ(0, gates("55z9s147m258p36s13z", "5z").urgent);
  SetUp();
  seat(1).naki_count = 4;  // the chi would hand the last tile to a seat with four melds
  EXPECT_EQ(0, gates("45p9s147m28p36s135z", "3p").urgent);
}

TEST_F(LastDrawShift, AFoldingSeatWithoutTheShiftWritesNothingEvenAgainstNagashi) {
  river(1, "1m 9p");
  wall(119);
  seat(0).riichi = 0;
  hand(2, "55z9s147m258p36s13z");
  offer(1, "5z");
  analyze_claim(2);
  seat(2).ai_flag = AI_FLAG_BETAORI;
  seat(2).ai_yaku = AI_YAKU_TANYAO;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  EXPECT_EQ(claim_record{}, claim_of(2));
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(LastDrawShift, ASeatNotFoldingIsNotShifted) {
  const naki_decision x = gates("55z9s147m258p36s13z", "5z", AI_FLAG_PUSH);
  EXPECT_EQ(0, x.urgent);
  hand(2, "55z9s147m258p36s13z");
  offer(1, "5z");
  analyze_claim(2);
  seat(2).ai_yaku = AI_YAKU_NONE;
  seat(2).ai_flag = AI_FLAG_PUSH;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  EXPECT_EQ(claim_record{}, claim_of(2));  // no plan: nothing to call for
}

// ---- The nagashi block ----

// Seat 1 has thrown only terminals and honours; seat 2 holds a pair of 9s.
class NagashiBlock : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    river(1, "1m 9p 1z");
    hand(2, "99s147m258p36s135z");
    wall(107);  // 15 draws left
  }
  claim_record decided(int32_t yaku = AI_YAKU_NONE) {
    offer(1, "9s");
    analyze_claim(2);
    seat(2).ai_yaku = yaku;
    seat(2).ai_flag = AI_FLAG_PUSH;  // the block is a pushing seat's (a folding one never calls)
    ai_naki_by_yaku_plan(2, 0, 0, 0);
    return claim_of(2);
  }
};

TEST_F(NagashiBlock, FifteenDrawsBeforeTheEndThePonIsCalledWithReason13) {
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 13, 11}), decided());
  EXPECT_EQ(std::vector<std::string>{NAGASHI_LINE}, lines(2));
}

TEST_F(NagashiBlock, TheSubIsThePlanTimes100PlusTheExitCode) {
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 13, 2211}), decided(AI_YAKU_CHANTA));
}

TEST_F(NagashiBlock, NoBlock) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"16 draws left", [] { wall(106); }},
      {"16 draws after a kan", [] { wall(105, 1); }},
      {"a simple in the river", [] { river(1, "1m 5p 1z"); }},
      {"a discard called away", [] { river(1, "1m 9p^ 1z"); }},
      {"nagashi mangan off", [] { yaku_table[YAKU_NAGASHI_MANGAN].enabled = 0; }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.apply();
    EXPECT_EQ(claim_record{}, decided()) << k.name;
    EXPECT_TRUE(lines(2).empty()) << k.name;
  }
  SetUp();
  wall(106, 1);  // 15 draws left with a kan made
  EXPECT_EQ(CLAIM_PON, decided().claim);
}

TEST_F(NagashiBlock, InTheLastHandAClearLeaderLetsItGo) {
  round(BAKAZE_NAN, 3, 0, 0, 0);  // the last South hand: seat 3 deals
  points(2, 40000);
  points(0, 20000);
  points(1, 20000);
  points(3, 20000);
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_TRUE(lines(2).empty());
  // Not clear enough: 2000 less would leave seat 1 (d) within reach of its 8000.
  SetUp();
  round(BAKAZE_NAN, 3, 0, 0, 0);
  points(2, 30000);
  points(1, 20000);
  points(0, 20000);
  points(3, 20000);
  EXPECT_EQ(CLAIM_PON, decided().claim);
}

TEST_F(NagashiBlock, AClaimAlreadyMadeIsLeftAloneWithoutALine) {
  offer(1, "9s");
  analyze_claim(2);
  seat(2).claim = CLAIM_RON;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  EXPECT_EQ((claim_record{CLAIM_RON, 0, 0, 0, 0}), claim_of(2));
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(NagashiBlock, TheAnalysisIsLeftAsItWasAndTheScratchSeatAsLastEvaluated) {
  offer(1, "9s");
  analyze_claim(2);
  seat(2).ai_yaku = AI_YAKU_NONE;
  seat(2).ai_flag = AI_FLAG_PUSH;
  const ai_analysis_record before = ai_analysis;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  ASSERT_EQ(CLAIM_PON, seat(2).claim);
  EXPECT_EQ(0, std::memcmp(&before, &ai_analysis, sizeof before));
  // The scratch seat holds the simulated pon: the 9s gone from the hand, the meld added.
  const tehai& s = seat_tehai[SEAT_SCRATCH];
  for (int i = 0; i < TEHAI_SLOTS; i++) EXPECT_NE(29, s.hai[i]) << i;
  EXPECT_EQ(29, seat_naki[SEAT_SCRATCH].hai[0]);
  EXPECT_EQ(NAKI_PON, seat_naki[SEAT_SCRATCH].type[0]);
  EXPECT_EQ(0, seat_naki[SEAT_SCRATCH].hai[1]);
}

TEST_F(NagashiBlock, AGateLeavesTheScratchSeatUntouched) {
  wall(106);
  offer(1, "9s");
  analyze_claim(2);
  for (int i = 0; i < TEHAI_SLOTS; i++) seat_tehai[SEAT_SCRATCH].hai[i] = 7;
  ai_naki_by_yaku_plan(2, 0, 0, 0);
  EXPECT_EQ(CLAIM_NONE, seat(2).claim);
  for (int i = 0; i < TEHAI_SLOTS; i++) EXPECT_EQ(7, seat_tehai[SEAT_SCRATCH].hai[i]) << i;
}

// ---- Gates that hold whatever the urgency ----

TEST_F(NagashiBlock, ATenpaiInSevenPairsOnlyNeverCalls) {
  hand(2, "1199s3344p5566m7z");
  offer(1, "9s");
  analyze_claim(2);
  ASSERT_EQ(0, ai_analysis.shanten_chiitoi);
  ASSERT_GT(ai_analysis.shanten_best, 0);
  seat(2).ai_yaku = AI_YAKU_NONE;
  ai_naki_by_yaku_plan(2, 0, 0, 1);  // urgent, and the nagashi block applies too
  EXPECT_EQ(CLAIM_NONE, seat(2).claim);
  EXPECT_EQ(std::vector<std::string>{NAGASHI_LINE}, lines(2));
}

TEST_F(NagashiBlock, SevenPairsAndThirteenOrphansPlansNeverCall) {
  for (int32_t yaku : {AI_YAKU_CHIITOI, AI_YAKU_KOKUSHI}) {
    SetUp();
    EXPECT_EQ(claim_record{}, decided(yaku)) << yaku;
  }
}

// ---- Standing, speed and plan ----

// Seat 2 closed, the previous seat discards; the win-first policy as the test says.
class Gates : public AiTest {
 protected:
  claim_record decided(const char* hand_text, const char* discard, int32_t yaku,
                       int32_t yaku_sub = 0, int32_t urgent = 0, int32_t agari_first = 0) {
    hand(2, hand_text);
    offer(1, discard);
    analyze_claim(2);
    seat(2).ai_yaku = yaku;
    seat(2).ai_yaku_sub = yaku_sub;
    seat(2).ai_agari_first = agari_first;
    ai_naki_by_yaku_plan(2, 0, 0, urgent);
    return claim_of(2);
  }
  static bool has_line(const char* text) {
    for (const std::string& l : lines(2))
      if (l == text) return true;
    return false;
  }
};

const char* const FOURTH_1 = "・オーラス、子の4位、門前";
const char* const FOURTH_2 = "　鳴いてしまうと和了しても4位の可能性が高いので、鳴かない";
const char* const POINT_GAP = "・点差があるので、得点が低い和了よりも、門前(立直)で考える";

TEST_F(Gates, TheLastHandsFourthPlaceWritesBothLinesAndDoesNotCall) {
  round(BAKAZE_NAN, 3, 0, 0, 0);
  points(2, 20000);
  points(0, 30000);
  points(1, 26000);
  points(3, 24000);
  EXPECT_EQ(claim_record{}, decided("234m456p258s37p68m", "4s", AI_YAKU_TANYAO));
  EXPECT_EQ((std::vector<std::string>{FOURTH_1, FOURTH_2}), lines(2));
}

TEST_F(Gates, TheLastHandsFourthPlaceOnlyWhenTheWinLeavesItLast) {
  round(BAKAZE_NAN, 3, 0, 0, 0);
  points(0, 30000);
  points(1, 26000);
  points(3, 24000);
  for (int32_t ten : {22999, 23000}) {  // a 1000-point win passes the 24000 from 23000 up
    points(2, ten);
    decided("234m456p258s37p68m", "4s", AI_YAKU_TANYAO);
    EXPECT_EQ(ten < 23000, has_line(FOURTH_1)) << ten;
  }
  points(2, 20000);
  points(0, 29000);  // nobody at 30000
  decided("234m456p258s37p68m", "4s", AI_YAKU_TANYAO);
  EXPECT_FALSE(has_line(FOURTH_1));
  points(0, 30000);
  seat(2).naki_open = 1;  // an open hand is past caring
  decided("234m456p258s37p68m", "4s", AI_YAKU_TANYAO);
  EXPECT_FALSE(has_line(FOURTH_1));
}

TEST_F(Gates, WithoutAPlanOnlyAnUrgentCallIsMade) {
  EXPECT_EQ(claim_record{}, decided("99s147m258p36s135z", "9s", AI_YAKU_NONE));
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 11, 11}),
            decided("99s147m258p36s135z", "9s", AI_YAKU_NONE, 0, 1));
}

TEST_F(Gates, OneFromTenpaiAClosedHandCallsOnlyForANearlyFullFlush) {
  dora("6z");  // the red dragon is dora
  // Ten circles and a single red dragon: the flush plan goes on.
  hand(2, "1123456789p55m7z");
  offer(1, "1p");
  analyze_claim(2);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  seat(2).ai_yaku = AI_YAKU_SOMETE;
  seat(2).ai_yaku_sub = 1;
  naki_decision x;
  EXPECT_TRUE(naki_decide_gates(x, 2, 0, 0, 0));
  // Nine circles: it stops there.
  hand(2, "123456789p7z5m99s");
  offer(1, "1p");
  analyze_claim(2);
  ASSERT_EQ(1, ai_analysis.shanten_best);
  seat(2).ai_yaku = AI_YAKU_SOMETE;
  seat(2).ai_yaku_sub = 1;
  EXPECT_FALSE(naki_decide_gates(x, 2, 0, 0, 0));
}

TEST_F(Gates, ThePointGapRefusesACheapOpenWin) {
  // All simples two from tenpai, no dora, and 1000 would not make seat 2 first: refused with
  // its line.
  points(0, 27000);
  const char* h = "234m456p23s79s5m9m1z";
  decided(h, "4s", AI_YAKU_TANYAO);
  EXPECT_EQ(std::vector<std::string>{POINT_GAP}, lines(2));
  // Equal to everyone, 1000 would: on.
  points(0, 25000);
  decided(h, "4s", AI_YAKU_TANYAO);
  EXPECT_FALSE(has_line(POINT_GAP));
  // Two dora in hand make it worth 3: on.
  points(0, 27000);
  dora("1m3p");
  decided(h, "4s", AI_YAKU_TANYAO);
  EXPECT_FALSE(has_line(POINT_GAP));
  // Far behind everyone 3 are not enough; 4 are.
  points(2, 10000);
  decided(h, "4s", AI_YAKU_TANYAO);
  EXPECT_TRUE(has_line(POINT_GAP));
  dora("1m3p1s");
  decided(h, "4s", AI_YAKU_TANYAO);
  EXPECT_FALSE(has_line(POINT_GAP));
  // The win-first policy skips the test.
  dora("");
  decided(h, "4s", AI_YAKU_TANYAO, 0, 0, 1);
  EXPECT_FALSE(has_line(POINT_GAP));
}

TEST_F(Gates, AClosedValueTilePlanDoesNotCallAPlainTile) {
  EXPECT_EQ(claim_record{}, decided("234m456p23s79s5z9m1z", "4s", AI_YAKU_YAKUHAI, 0, 0, 1));
  EXPECT_EQ(
      std::vector<std::string>{
          "・門前、役牌と役牌以外のシャンポン待ちになる可能性があるので鳴かない"},
      lines(2));
}

}  // namespace

namespace {

using namespace ai_test;

// ---- Through the chain ----

class Chain : public NagashiBlock {
 protected:
  void TearDown() override { ai_naki_reset(); }
};

TEST_F(Chain, TheGeneralDecisionCallsForTheSeat) {
  // A hand near enough to tenpai that the fold policy keeps the seat pushing.
  hand(2, "99s123m456p57s135z");
  offer(1, "9s");
  ai_naki_chain(1, 29);
  EXPECT_EQ(AI_FLAG_PUSH, seat(2).ai_flag);
  EXPECT_EQ(CLAIM_PON, seat(2).claim);
  EXPECT_EQ(13, seat(2).ai_claim_reason);
  EXPECT_EQ(CLAIM_NONE, seat(3).claim);
  ai_naki_hints(1, 29);
  EXPECT_EQ(1, seat(2).hint_pon);
}

TEST_F(Chain, TheFourthKanComesFirst) {
  wall(107, 3);  // 14 draws left, three kans made elsewhere
  hand(2, "999s147m258p36s12z");
  offer(1, "9s");
  ai_naki_chain(1, 29);
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 120, 10}), claim_of(2));
  EXPECT_EQ(10, seat(2).ai_flag);
}

}  // namespace
