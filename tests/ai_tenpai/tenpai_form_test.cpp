// The tenpai-form chooser: the candidate records of real hands, the wait points, the safety
// of a discard, the selection passes on prepared tables, the decision and its lines.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/tenpai/tenpai.h"
#include "core/agari.h"
#include "state/checker_state.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

using strings = std::vector<std::string>;

// The tiles of the records that keep tenpai, in table order.
std::vector<int32_t> tenpai_order() {
  std::vector<int32_t> out;
  for (const ai_tenpai_cand& c : ai_tenpai_table)
    if (c.value > 0) out.push_back(c.hai);
  return out;
}

const ai_tenpai_cand* record_of_slot(int32_t slot) {
  for (const ai_tenpai_cand& c : ai_tenpai_table)
    if (c.slot == slot) return &c;
  return nullptr;
}

bool table_is_empty() {
  for (const ai_tenpai_cand& c : ai_tenpai_table)
    if (c.slot != 0 || c.hai != 0 || c.value != 0 || c.machi_left != 0) return false;
  for (const auto& row : ai_tenpai_machi)
    for (int32_t w : row)
      if (w != 0) return false;
  return true;
}

// ---- Worked hands through the whole chooser ----

struct worked_hand {
  const char* name;
  const char* hand;
  void (*setup)();
  std::vector<int32_t> order;  // tiles of the tenpai records, in table order
  decision d;
  strings lines;
};

void nothing() {}

std::ostream& operator<<(std::ostream& os, const worked_hand& w) { return os << w.name; }

class WorkedHand : public AiTest, public ::testing::WithParamInterface<worked_hand> {};

TEST_P(WorkedHand, OrderDecisionAndLines) {
  const worked_hand& w = GetParam();
  w.setup();
  hand(1, w.hand);
  scene_code = SCENE_TURN;
  analyze(1);
  const decision d = decide(1, [] { ai_tenpai_form_decide(0, 0); });
  EXPECT_EQ(w.order, tenpai_order());
  EXPECT_EQ(w.d, d);
  EXPECT_EQ(w.lines, lines(1));
}

const strings kBest = {"・テンパイ", "　期待値が最も高くなる、テンパイの形を取る"};

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedHand,
    ::testing::Values(
        // West thrown for a wait on the two value-tile pairs: the only tenpai discard.
        worked_hand{"SingleTenpaiDiscard", "123m456p789s1122z+3z", nothing, {33}, {10, 0, 13, 33}, kBest},
        // Either copy of the 1m leaves the same wait: no real choice.
        worked_hand{"TwoCopiesOfOneTile", "123m456p789s2233z+1m", nothing, {1, 1}, {10, 0, 0, 1}, kBest},
        // 8s, 8s, 5s, 5s all wait on 1s-4s at equal value: the edge discard goes first.
        worked_hand{"EqualKeysTheEdgeDiscardFirst",
                    "234m456p678s2355s+8s",
                    nothing,
                    {28, 28, 25, 25, 22},
                    {10, 10, 13, 28},
                    {"・テンパイ", "　期待値、待ち牌、待ち牌の種類が最もいい形、端の方で待つ"}},
        // Seven pairs: wait on the honour, throw the 7p.
        worked_hand{"SevenPairsWaitOnTheHonour",
                    "1133m557p99s11z22z+3z",
                    nothing,
                    {17, 33},
                    {10, 11, 6, 17},
                    {"・テンパイ", "　七対子。期待値が同じなら、端の方か字牌で待つ"}},
        // A two-han wait (2000) outvalues three copies more on a one-han wait.
        worked_hand{"HighestPointsFirst",
                    "234m456p678s345s2p+3s",
                    nothing,
                    {12, 23, 23},
                    {10, 2, 3, 12},
                    {"・テンパイ", "　最も得点が高くなる形がある"}},
        // The 3p-6p waits are furiten (3p thrown): the three-sided wait on 2s-5s-8s wins.
        worked_hand{"FuritenLosesItsBonus",
                    "234m456p678s2345s+6p",
                    [] { river(1, "3p 1z"); },
                    {16, 16, 25, 22, 28},
                    {10, 4, 13, 16},
                    {"・テンパイ", "　期待値が最も高い"}},
        // Every wait of the hand is seen four times: karaten, chosen from the tenth discard on.
        worked_hand{"NoLiveWaitLate",
                    "123m456p789s1122z+3z",
                    [] {
                      river(2, "1z 1z 2z 2z");
                      river(1, "9m 9m 9m 9p 9p 9p 9s 9s 9s");
                    },
                    {33},
                    {10, 0, 13, 33},
                    {"・テンパイ、カラテン", "　期待値が最も高くなる、テンパイの形を取る"}},
        // Early in the hand a tenpai without a live wait is left for the later rules.
        worked_hand{"NoLiveWaitEarly",
                    "123m456p789s1122z+3z",
                    [] { river(2, "1z 1z 2z 2z"); },
                    {33},
                    {0, 0, 14, 0},
                    {"・テンパイ、カラテン", "　早い巡はテンパイの維持より、崩してでも役を作り和了を目指す"}},
        // An open hand whose waits have no yaku counts no wait at all.
        worked_hand{"OpenHandWithoutYakuEarly",
                    "234m55p78s+1z",
                    [] { melds(1, "pon 4z, chi 2s"); },
                    {31},
                    {0, 0, 14, 0},
                    {"・テンパイ、役なし", "　早い巡はテンパイの維持より、崩してでも役を作り和了を目指す"}},
        worked_hand{"OpenHandWithoutYakuLate",
                    "234m55p78s+1z",
                    [] {
                      melds(1, "pon 4z, chi 2s");
                      river(1, "9m 9m 9m 9p 9p 9p 1s 1s 1s");
                    },
                    {31},
                    {10, 0, 13, 31},
                    {"・テンパイ、役なし", "　期待値が最も高くなる、テンパイの形を取る"}}),
    [](const ::testing::TestParamInfo<worked_hand>& i) { return std::string(i.param.name); });

// ---- The scoring of one record ----

using Scoring = AiTest;

TEST_F(Scoring, HanRangeOfWaitsOfDifferentHan) {
  // 1m: pinfu only; 4m and 7m: pinfu, tanyao and the three-colour 234 (4 han).
  hand(1, "23456m234p234s88s+9p");
  analyze(1);
  decide(1, [] { ai_tenpai_form_decide(0, 0); });
  const ai_tenpai_cand* r = record_of_slot(13);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(19, r->hai);
  EXPECT_EQ((std::vector<int32_t>{1, 4, 7, 0}), std::vector<int32_t>(ai_tenpai_machi[13], ai_tenpai_machi[13] + 4));
  EXPECT_EQ(1, r->han_max);  // the lowest han
  EXPECT_EQ(10, r->ten_max);
  EXPECT_EQ(4, r->machi_left_max);
  EXPECT_EQ(1, r->machi_kinds_max);
  EXPECT_EQ(4, r->han_min);  // the highest han
  EXPECT_EQ(77, r->ten_min);
  EXPECT_EQ(7, r->machi_left_min);  // 4m (one held) and 7m
  EXPECT_EQ(2, r->machi_kinds_min);
  EXPECT_EQ(11, r->machi_left);
  EXPECT_EQ(3, r->machi_kinds);
  EXPECT_EQ(2, r->yaku_state);
  EXPECT_EQ(0, r->machi_type);
}

TEST_F(Scoring, TheCheapestWaitComingLaterTakesOverTheLowHan) {
  // 2m: three-colour 234 with pinfu and tanyao (4 han); 5m and 8m: pinfu and tanyao (2 han).
  hand(1, "34567m234p234s88s+9p");
  analyze(1);
  decide(1, [] { ai_tenpai_form_decide(0, 0); });
  const ai_tenpai_cand* r = record_of_slot(13);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(2, r->han_max);
  EXPECT_EQ(20, r->ten_max);  // from 5m, the first wait of two han
  EXPECT_EQ(7, r->machi_left_max);
  EXPECT_EQ(2, r->machi_kinds_max);
  EXPECT_EQ(4, r->han_min);
  EXPECT_EQ(77, r->ten_min);
  EXPECT_EQ(4, r->machi_left_min);
  EXPECT_EQ(1, r->machi_kinds_min);
  // Expected value, riichi estimates per unseen copy: 1000 + 4 x 8000 (2m, capped) + 3 x 3900
  // (5m) + 4 x 3900 (8m), the many-waits bonus 7 x 500, the closed-hand bonus 6 x 1000; in
  // thousands 69, and half again.
  EXPECT_EQ(103, r->value);
}

TEST_F(Scoring, ADeadWaitFillsTheRowButCountsNothing) {
  // The 3m of 1-2m is all in a river: a penchan wait on nothing; the 3m stays in the row. The
  // seat has discarded nine times, so the chooser goes on to score the record.
  hand(1, "12m456p789s11z222z+9m");
  river(2, "3m 3m 3m 3m");
  river(1, "5z 5z 5z 6z 6z 6z 7z 7z 7z");
  analyze(1);
  decide(1, [] { ai_tenpai_form_decide(0, 0); });
  const ai_tenpai_cand* r = record_of_slot(13);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(3, ai_tenpai_machi[13][0]);
  EXPECT_EQ(0, r->machi_left);
  EXPECT_EQ(0, r->machi_kinds);
  EXPECT_EQ(0, r->yaku_state);  // a dead wait sets no yaku mark
  EXPECT_EQ(2, r->machi_type);  // the penchan is still read
  EXPECT_EQ(1, r->han_max);  // the seat wind
  // 1000 + closed-hand bonus 2000: 3, then half again.
  EXPECT_EQ(4, r->value);
}

struct furiten_case {
  const char* name;
  const char* hand;
  const char* river;       // the seat's own river
  int32_t riichi_furiten;  // a tile passed after the seat's riichi, or 0
  int32_t slot;
  int32_t furiten;
};
std::ostream& operator<<(std::ostream& os, const furiten_case& c) { return os << c.name; }

class Furiten : public AiTest, public ::testing::WithParamInterface<furiten_case> {};

TEST_P(Furiten, OfTheRecord) {
  const furiten_case& c = GetParam();
  hand(1, c.hand);
  river(1, c.river);
  if (c.riichi_furiten != 0) seat_yomi[1].riichi_furiten[c.riichi_furiten] = 1;
  analyze(1);
  decide(1, [] { ai_tenpai_form_decide(0, 1); });
  const ai_tenpai_cand* r = record_of_slot(c.slot);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(c.furiten, r->furiten);
}

// 3456s waits on 3s and 6s.
INSTANTIATE_TEST_SUITE_P(
    Cases, Furiten,
    ::testing::Values(furiten_case{"NoneThrown", "123m456p789s3456s+1z", "", 0, 13, 0},
                      furiten_case{"InTheRiver", "123m456p789s3456s+1z", "2z 6s", 0, 13, 1},
                      furiten_case{"CalledAwayStillCounts", "123m456p789s3456s+1z", "2z 3s^", 0, 13, 1},
                      furiten_case{"PassedAfterRiichi", "123m456p789s3456s+1z", "", 26, 13, 1},
                      furiten_case{"TheTileThrownItself", "123m456p789s3456s+6s", "", 0, 13, 1}),
    [](const ::testing::TestParamInfo<furiten_case>& i) { return std::string(i.param.name); });

TEST_F(Scoring, RenhouIsOffForTheTrialWinsAndComesBack) {
  // A non-dealer before its first discard in an uninterrupted hand: a ron would be renhou.
  yaku_table[YAKU_RENHOU].enabled = 1;
  kyoku_interrupted = 0;
  int32_t enabled[YAKU_ENTRIES];
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) enabled[n] = yaku_table[n].enabled;
  hand(1, "234m456p678s345s2p+3s");
  analyze(1);
  decide(1, [] { ai_tenpai_form_decide(0, 0); });
  const ai_tenpai_cand* r = record_of_slot(3);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(1, r->han_max) << "scored as renhou";
  EXPECT_EQ(2, r->han_min);
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) EXPECT_EQ(enabled[n], yaku_table[n].enabled) << n;
}

TEST_F(Scoring, TheHandIsLeftAsItWas) {
  hand(1, "23406m234p234s88s+9p");
  analyze(1);
  const tehai before = seat_tehai[1];
  decide(1, [] { ai_tenpai_form_decide(0, 1); });
  EXPECT_EQ(0, std::memcmp(before.hai, seat_tehai[1].hai, sizeof before.hai));
  EXPECT_EQ(0, std::memcmp(before.aka, seat_tehai[1].aka, sizeof before.aka));
}

// ---- Wait points ----

struct points_case {
  const char* name;
  int32_t oya;
  int32_t han, fu, ten;
  int32_t expected;
};
std::ostream& operator<<(std::ostream& os, const points_case& c) { return os << c.name; }

class WaitPoints : public AiTest, public ::testing::WithParamInterface<points_case> {};

TEST_P(WaitPoints, OfSeatOne) {
  const points_case& c = GetParam();
  round(0, c.oya);
  EXPECT_EQ(c.expected, ai_tenpai_wait_points(1, c.han, c.fu, c.ten));
}

INSTANTIATE_TEST_SUITE_P(
    RiichiEstimate, WaitPoints,
    ::testing::Values(
        // The estimate counts one han more for the riichi, rounded up to hundreds.
        points_case{"NonDealer30Fu1Han", 0, 1, 30, 1000, 2000},
        points_case{"Dealer30Fu1Han", 1, 1, 30, 1500, 2900},
        points_case{"Fu32CountsAs40", 0, 1, 32, 1300, 2600},
        points_case{"SevenPairs25CountsAs30", 0, 2, 25, 1600, 3900},
        // A floor and a mangan ceiling below five han.
        points_case{"NonDealerFloor", 0, 0, 20, 0, 1000},
        points_case{"DealerFloor", 1, 0, 20, 0, 1500},
        points_case{"NonDealerCap", 0, 4, 40, 8000, 8000},
        points_case{"DealerCap", 1, 4, 40, 12000, 12000},
        // From five han on, by the han alone.
        points_case{"NonDealer5Han", 0, 5, 30, 8000, 11500},
        points_case{"Dealer6Han", 1, 6, 30, 18000, 17500},
        points_case{"NonDealer7Han", 0, 7, 30, 16000, 16000},
        points_case{"Dealer9Han", 1, 9, 30, 24000, 24000},
        points_case{"NonDealer10Han", 0, 10, 30, 24000, 24000},
        points_case{"Dealer11Han", 1, 11, 30, 36000, 36000},
        points_case{"NonDealer12Han", 0, 12, 30, 24000, 32000},
        points_case{"DealerYakuman", 1, 13, 0, 48000, 48000}),
    [](const ::testing::TestParamInfo<points_case>& i) { return std::string(i.param.name); });

TEST_F(AiTest, WaitPointsOfAnOpenHandOrASeatThatCannotPayRiichiAreTheWinsOwn) {
  seat(1).naki_open = 1;
  EXPECT_EQ(1000, ai_tenpai_wait_points(1, 1, 30, 1000));
  seat(1).naki_open = 0;
  points(1, 900);
  EXPECT_EQ(1000, ai_tenpai_wait_points(1, 1, 30, 1000));
  rule.hakoten = 0;  // without the bust rule riichi needs no points
  EXPECT_EQ(2000, ai_tenpai_wait_points(1, 1, 30, 1000));
}

// ---- Safety of a discard ----

using Safety = AiTest;

TEST_F(Safety, ByTheFirstRowThatHoldsForEachSeat) {
  // Seat 1 decides; seat 0 deals.
  riichi(0);
  seat_yomi[0].anpai[3] = 1;  // dealer in riichi, 3m safe: 40
  seat_yomi[2].suji[3] = 1;   // no riichi stick, 3m suji: 3
  seat(3).fold_suspicion = 4;  // folding: 6
  EXPECT_EQ(40 + 3 + 6 + 1 + 2, ai_tenpai_safety(1, 3));
  seat_yomi[0].anpai[3] = 0;
  seat_yomi[0].passed[3] = 1;  // passed counts as safe
  EXPECT_EQ(40 + 3 + 6 + 1 + 2, ai_tenpai_safety(1, 3));
  seat_yomi[0].passed[3] = 0;
  seat_yomi[0].suji[3] = 1;  // dealer in riichi, suji: 20
  EXPECT_EQ(20 + 3 + 6 + 1 + 2, ai_tenpai_safety(1, 3));
}

TEST_F(Safety, HonoursByCopiesSeenAndEdgesByRank) {
  EXPECT_EQ(5 + 2, ai_tenpai_safety(1, 33));
  seen_public[33] = 2;
  EXPECT_EQ(10 + 2, ai_tenpai_safety(1, 33));
  seen_public[33] = 3;
  EXPECT_EQ(13 + 2, ai_tenpai_safety(1, 33));
  EXPECT_EQ(3 + 2, ai_tenpai_safety(1, 19));
  EXPECT_EQ(2 + 2, ai_tenpai_safety(1, 28));
  EXPECT_EQ(1 + 2, ai_tenpai_safety(1, 7));
  EXPECT_EQ(0 + 2, ai_tenpai_safety(1, 15));
}

TEST_F(Safety, AFourWhoseOneHasPassed) {
  // No riichi: the 1p must be safe against all three.
  for (int32_t s : {0, 2, 3}) seat_yomi[s].anpai[11] = 1;
  EXPECT_EQ(3 + 2, ai_tenpai_safety(1, 14));
  // A riichi seat that has the 4p itself as safe spoils it.
  riichi(2);
  seat_yomi[2].anpai[14] = 1;
  EXPECT_EQ(30 + 2, ai_tenpai_safety(1, 14));
  seat_yomi[2].anpai[14] = 0;
  EXPECT_EQ(2 + 2, ai_tenpai_safety(1, 14));
  // The six with its nine.
  seat_yomi[2].anpai[29] = 1;
  EXPECT_EQ(2 + 2, ai_tenpai_safety(1, 26));
}

TEST_F(Safety, DoraCostsEightButSafeToAllIsNinetyNine) {
  ai_analysis.dora_value[35] = 1;
  EXPECT_EQ(0, ai_tenpai_safety(1, 35));  // 5 - 8 floors at 0
  seat_yomi[0].anpai[35] = 1;
  seat_yomi[2].anpai[35] = 1;
  EXPECT_EQ(6 + 5 + 5 - 8, ai_tenpai_safety(1, 35));  // safe against the dealer 6, seat 2 5
  seat_yomi[3].passed[35] = 1;
  EXPECT_EQ(99, ai_tenpai_safety(1, 35));
}

TEST_F(Safety, TheMostShortOfSafeToAll) {
  riichi(0);
  riichi(2);
  riichi(3);
  seat_yomi[0].anpai[31] = 1;  // the dealer: 40
  seat_yomi[2].anpai[31] = 1;  // 30
  seat_yomi[3].suji[31] = 1;   // 15
  seen_public[31] = 3;         // 5 + 8
  EXPECT_EQ(100, ai_tenpai_safety(1, 31));
}

// ---- The passes on prepared tables ----

// A record of a discard in slot `slot` of tile `hai`, with one kind of wait.
ai_tenpai_cand rec(int32_t slot, int32_t hai, int32_t value, int32_t left, int32_t safety) {
  ai_tenpai_cand c{};
  c.slot = slot;
  c.hai = hai;
  c.yaku_state = 2;
  c.value = value;
  c.machi_left = c.machi_left_max = c.machi_left_min = left;
  c.machi_kinds = c.machi_kinds_max = c.machi_kinds_min = 1;
  c.han_max = c.han_min = 2;
  c.ten_max = c.ten_min = 20;
  c.safety = safety;
  c.machi_type = 2;
  c.fu = 30;
  return c;
}

// A record of a discard that does not keep tenpai.
ai_tenpai_cand not_tenpai(int32_t slot, int32_t hai) {
  ai_tenpai_cand c{};
  c.slot = slot;
  c.hai = hai;
  return c;
}

// Seat 1 holding the two candidates A (5p in slot 4) and B (7s in slot 9); the rest empty.
void two_candidates(const ai_tenpai_cand& a, const ai_tenpai_cand& b) {
  ai_tenpai_table_reset();
  ai_tenpai_table[0] = a;
  ai_tenpai_table[1] = b;
  ai_tenpai_machi[4][0] = 18;
  ai_tenpai_machi[9][0] = 26;
  int32_t k = 2;
  for (int32_t s = 0; s < 14; s++)
    if (s != 4 && s != 9) ai_tenpai_table[k++].slot = 14;
  std::memset(&seat_tehai[1], 0, sizeof seat_tehai[1]);
  seat_tehai[1].hai[4] = 15;
  seat_tehai[1].hai[9] = 27;
  seat_tehai[1].discard_slot = DISCARD_NONE;
}

struct riichi_case {
  const char* name;
  std::vector<int32_t> riichi_seats;
  int32_t leader_safety;
  int32_t other_safety;
  bool moves;
};
std::ostream& operator<<(std::ostream& os, const riichi_case& c) { return os << c.name; }

class LateRiichiSafety : public AiTest, public ::testing::WithParamInterface<riichi_case> {};

// From the thirteenth discard, against riichi, a leader not safe enough gives way to a safer
// tenpai discard with no fewer than three copies.
TEST_P(LateRiichiSafety, ThresholdsByRiichiCount) {
  const riichi_case& c = GetParam();
  river(1, "1z 1z 1z 2z 2z 2z 3z 3z 3z 4z 4z 4z 9m");
  for (int32_t s : c.riichi_seats) riichi(s);
  two_candidates(rec(4, 15, 20, 4, c.leader_safety), rec(9, 27, 10, 3, c.other_safety));
  ai_tenpai_table[1].machi_type = 3;
  const decision d = decide(1, [] { ai_tenpai_form_select(0, 0, 0); });
  if (c.moves) {
    EXPECT_EQ((decision{10, 83, 9, 27}), d);
    EXPECT_EQ((strings{"・テンパイ", "　13巡目以降、他家が立直、テンパイを維持し安全(そう)な牌を選ぶ"}), lines(1));
  } else {
    EXPECT_EQ((decision{10, 0, 4, 15}), d);
    EXPECT_EQ(kBest, lines(1));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateRiichiSafety,
                         ::testing::Values(riichi_case{"OneRiichiBelow30", {2}, 29, 40, true},
                                           riichi_case{"OneRiichiAt30", {2}, 30, 40, false},
                                           riichi_case{"TwoRiichiBelow60", {2, 3}, 59, 70, true},
                                           riichi_case{"TwoRiichiAt60", {2, 3}, 60, 70, false},
                                           riichi_case{"ThreeRiichiBelow99", {0, 2, 3}, 98, 99, true},
                                           riichi_case{"ThreeRiichiAt99", {0, 2, 3}, 99, 100, false}),
                         [](const ::testing::TestParamInfo<riichi_case>& i) { return std::string(i.param.name); });

struct wall_case {
  const char* name;
  int32_t yama_pos;
  bool furiten_han3;  // the leader furiten with three han instead of two han
  decision d;
  strings lines;
};
std::ostream& operator<<(std::ostream& os, const wall_case& c) { return os << c.name; }

class LastDraws : public AiTest, public ::testing::WithParamInterface<wall_case> {};

// With one kan made, at yama_pos 116 (one draw left) only the passes of codes 71 and 72 act;
// from 117 the other end-of-wall passes would act first.
TEST_P(LastDraws, WhichPassesAct) {
  const wall_case& c = GetParam();
  wall(c.yama_pos, 1);
  points(1, 25001);  // first place
  ai_analysis.dora_value[15] = 1;  // the leader is a dora
  ai_tenpai_cand a = rec(4, 15, 20, 4, 10);
  a.yaku_state = 0;
  a.ten_min = 30;
  a.machi_kinds = 2;
  if (c.furiten_han3) {
    a.furiten = 1;
    a.han_max = a.han_min = 3;
  }
  two_candidates(a, rec(9, 27, 10, 3, 99));
  const decision d = decide(1, [] { ai_tenpai_form_select(0, 0, 0); });
  EXPECT_EQ(c.d, d);
  EXPECT_EQ(c.lines, lines(1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastDraws,
    ::testing::Values(
        wall_case{"BeforeTheEnd", 115, false, {10, 0, 4, 15}, {"・テンパイ", "　期待値が最も高くなる、テンパイの形を取る"}},
        wall_case{"OneDrawLeftCheapHand",
                  116,
                  false,
                  {10, 71, 9, 27},
                  {"・テンパイ", "　残りが海底牌の1枚、得点が低い、和了より放銃しない"}},
        wall_case{"OneDrawLeftFuriten",
                  116,
                  true,
                  {10, 72, 9, 27},
                  {"・テンパイ", "　残りが海底牌の1枚、フリテン、最も安全な牌を選ぶ"}},
        wall_case{"NoDrawLeft",
                  117,
                  false,
                  {10, 65, 9, 27},
                  {"・テンパイ", "　残りツモがなくロンあがりできない、最も安全な牌を選ぶ"}}),
    [](const ::testing::TestParamInfo<wall_case>& i) { return std::string(i.param.name); });

using Passes = AiTest;

TEST_F(Passes, TheCodeOfTheCallAndTheSilentMode) {
  two_candidates(rec(4, 15, 10, 4, 10), rec(9, 27, 20, 4, 10));
  EXPECT_EQ((decision{10, 3004, 9, 27}), decide(1, [] { ai_tenpai_form_select(3, 0, 0); }));
  EXPECT_EQ((strings{"・テンパイ", "　期待値が最も高い"}), lines(1));
  two_candidates(rec(4, 15, 10, 4, 10), rec(9, 27, 20, 4, 10));
  EXPECT_EQ((decision{10, 4, 9, 27}), decide(1, [] { ai_tenpai_form_select(0, 1, 0); }));
  EXPECT_EQ(strings{}, lines(1));
}

// Two exchanges from a flush of characters (honours counted with it): a single wait outside
// the suit goes to the front, and the pass says so itself, before the head line and in the
// silent mode too.
TEST_F(Passes, TwoTilesFromAFlushTheOffSuitSingleWaitLeads) {
  const int32_t held[14] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 31, 31, 15, 25};
  auto table = [&] {
    ai_tenpai_cand a = rec(12, 15, 20, 4, 10);
    a.han_max = a.han_min = 1;
    ai_tenpai_cand b = rec(13, 25, 10, 3, 10);
    b.machi_type = 1;
    two_candidates(a, b);
    std::memcpy(seat_tehai[1].hai, held, sizeof held);
  };
  ai_analysis.suit_count[3] = 2;
  table();
  EXPECT_EQ((decision{10, 95, 13, 25}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  EXPECT_EQ((strings{"　2枚入れ替えれば染められる。染めていく", "・テンパイ"}), lines(1));
  ai_analysis.suit_count[3] = 0;
  table();
  EXPECT_EQ((decision{10, 95, 13, 25}), decide(1, [] { ai_tenpai_form_select(0, 1, 0); }));
  EXPECT_EQ((strings{"　2枚入れ替えれば清一色。清一色を狙っていく"}), lines(1));
}

TEST_F(Passes, HeadLines) {
  struct {
    int32_t naki_open, no_counted_wait, left, furiten;
    const char* head;
  } const rows[] = {
      {1, 1, 4, 0, "・テンパイ、役なし"},
      {0, 1, 4, 0, "・テンパイ"},  // a closed hand counts every wait
      {1, 0, 0, 0, "・テンパイ、カラテン"},
      {0, 0, 4, 1, "・テンパイ、フリテン"},
  };
  for (const auto& r : rows) {
    seat(1).naki_open = r.naki_open;
    ai_tenpai_cand a = rec(4, 15, 10, r.left, 10);
    a.furiten = r.furiten;
    two_candidates(a, ai_tenpai_cand{});
    ai_tenpai_table[1].slot = 14;
    decide(1, [&] { ai_tenpai_form_select(0, 0, r.no_counted_wait); });
    EXPECT_EQ((strings{r.head, "　期待値が最も高くなる、テンパイの形を取る"}), lines(1)) << r.head;
  }
}

TEST_F(Passes, ALeaderWithoutATileOrWithoutAWaitDecidesNothing) {
  // An empty slot 13 (a 13-tile hand) leads.
  two_candidates(rec(13, 0, 10, 4, 10), ai_tenpai_cand{});
  ai_tenpai_table[1].slot = 14;
  EXPECT_EQ((decision{0, 0, 14, 0}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  EXPECT_EQ(strings{}, lines(1));
  // No record keeps tenpai: the leader has value 0.
  two_candidates(not_tenpai(4, 15), not_tenpai(9, 27));
  EXPECT_EQ((decision{0, 0, 14, 0}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  EXPECT_EQ(strings{}, lines(1));
}

TEST_F(Passes, TheSujiOfAFourAgainstARiichiIsExplainedEvenSilently) {
  riichi(3);
  seat_yomi[3].anpai[11] = 1;  // 1p passed seat 3, 4p not
  // 4p and 7p throw for equal forms; the 4p leads.
  ai_tenpai_cand a = rec(4, 14, 20, 4, 10);
  ai_tenpai_cand b = rec(9, 17, 10, 4, 10);
  two_candidates(a, b);
  seat_tehai[1].hai[4] = 14;
  seat_tehai[1].hai[9] = 17;
  EXPECT_EQ((decision{10, 0, 4, 14}), decide(1, [] { ai_tenpai_form_select(0, 1, 0); }));
  EXPECT_EQ((strings{"・4は1が通っている場合、1と4の両面待ちの可能性はないかフリテン",
                     "　そのため、7よりかは他家が待っているパターンが少なく通りやすい"}),
            lines(1));
  // Without the 7p among the tenpai discards nothing is said.
  two_candidates(a, not_tenpai(9, 17));
  decide(1, [] { ai_tenpai_form_select(0, 1, 0); });
  EXPECT_EQ(strings{}, lines(1));
}

TEST_F(Passes, TheSujiOfASix) {
  riichi(2);
  seat_yomi[2].anpai[29] = 1;
  two_candidates(rec(4, 26, 20, 4, 10), rec(9, 23, 10, 4, 10));
  seat_tehai[1].hai[4] = 26;
  seat_tehai[1].hai[9] = 23;
  decide(1, [] { ai_tenpai_form_select(0, 1, 0); });
  EXPECT_EQ((strings{"・6は9が通っている場合、6と9の両面待ちの可能性はないかフリテン",
                     "　そのため、3よりかは他家が待っているパターンが少なく通りやすい"}),
            lines(1));
}

// Between equal forms the safer discard leads, unless a neighbour of it is a dora: the red
// dragon's neighbours are the green dragon and nothing.
TEST_F(Passes, SaferDiscardUnlessBesideADora) {
  two_candidates(rec(4, 33, 10, 4, 10), rec(9, 37, 10, 4, 20));
  seat_tehai[1].hai[4] = 33;
  seat_tehai[1].hai[9] = 37;
  EXPECT_EQ((decision{10, 42, 9, 37}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  EXPECT_EQ((strings{"・テンパイ", "　期待値や待ち牌数など同じ条件なら安全な牌を捨てる"}), lines(1));
  ai_analysis.dora_value[36] = 1;
  two_candidates(rec(4, 33, 10, 4, 10), rec(9, 37, 10, 4, 20));
  seat_tehai[1].hai[4] = 33;
  seat_tehai[1].hai[9] = 37;
  EXPECT_EQ((decision{10, 0, 4, 33}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  // A record of an empty slot 13 reads its neighbours -1 and 1 as nothing and may lead.
  ai_analysis.dora_value[36] = 0;
  two_candidates(rec(4, 33, 10, 4, 10), rec(13, 0, 10, 4, 20));
  EXPECT_EQ((decision{0, 0, 14, 0}), decide(1, [] { ai_tenpai_form_select(0, 0, 0); }));
  EXPECT_EQ(13, ai_tenpai_table[0].slot);
}

// ---- Entry and early returns ----

// A mark the reading's refresh would overwrite: a visible count no table can show.
constexpr int32_t UNREFRESHED = 77;
bool refreshed() { return seen_public[HAI_CHUN] != UNREFRESHED; }

class Entry : public AiTest {
 protected:
  // Leaves a full table behind, as an earlier call would.
  static void fill_table() {
    hand(1, "234m456p678s345s2p+3s");
    analyze(1);
    decide(1, [] { ai_tenpai_form_decide(0, 0); });
    ASSERT_FALSE(table_is_empty());
    seen_public[HAI_CHUN] = UNREFRESHED;
  }
};

TEST_F(Entry, AChoiceAlreadyMadeRiichiOrNoTenpaiLeaveAnEmptyTable) {
  struct {
    const char* name;
    void (*setup)();
  } const rows[] = {
      {"choice made", [] { ai_reason = 120; }},
      {"riichi", [] { seat(1).riichi = 1; }},
      {"riichi declared", [] { seat(1).riichi_pending = 1; }},
      {"no tenpai", [] { hand(1, "147m258p369s12345z"); }},
  };
  for (const auto& r : rows) {
    fill_table();
    begin_decision(1);
    r.setup();
    const int32_t reason = ai_reason;
    ai_tenpai_form_decide(0, 0);
    EXPECT_TRUE(table_is_empty()) << r.name;
    EXPECT_EQ(reason, ai_reason) << r.name;
    EXPECT_EQ(DISCARD_NONE, seat_tehai[1].discard_slot) << r.name;
    EXPECT_FALSE(refreshed()) << r.name << ": returned before the reading";
    seat(1).riichi = seat(1).riichi_pending = 0;
  }
}

TEST_F(Entry, TheSilentProbeIgnoresAChoiceAndRiichi) {
  hand(1, "234m456p678s345s2p+3s");
  analyze(1);
  begin_decision(1);
  ai_reason = 120;
  seat(1).riichi = 1;
  seen_public[HAI_CHUN] = UNREFRESHED;
  ai_tenpai_form_decide(0, 1);
  EXPECT_TRUE(refreshed());
  EXPECT_EQ((decision{10, 2, 3, 12}), last_decision(1));
  EXPECT_EQ(strings{}, lines(1));
}

// Five pairs and a triplet count as seven-pairs tenpai but wait on nothing; no discard
// leaves a wait, so no record has a value and nothing is decided.
TEST_F(Entry, TenpaiByCountWithoutAnyWaitDecidesNothing) {
  hand(1, "111m33m55m77p99p111s");
  river(1, "1z 1z 1z 2z 2z 2z 3z 3z 3z");
  analyze(1);
  seen_public[HAI_CHUN] = UNREFRESHED;
  EXPECT_EQ((decision{0, 0, 14, 0}), decide(1, [] { ai_tenpai_form_decide(0, 0); }));
  EXPECT_EQ(strings{}, lines(1));
  EXPECT_TRUE(refreshed());
  for (const ai_tenpai_cand& c : ai_tenpai_table) EXPECT_EQ(0, c.value);
}

TEST_F(Entry, TheWinCheckerSkipsHandsFarFromTenpai) {
  hand(1, "234m456p678s345s2p+3s");
  analyze(1);
  ai_analysis.shanten_best = ai_analysis.shanten_chiitoi = ai_analysis.shanten_kokushi = 2;
  agari_checker.running = 1;
  ai_tenpai_form_decide(0, 1);
  agari_checker.running = 0;
  EXPECT_TRUE(table_is_empty());
  ai_tenpai_form_decide(0, 1);
  EXPECT_FALSE(table_is_empty());
}

TEST_F(Entry, AProbeOfAThirteenTileHandFillsTheTableWithoutADecision) {
  // The riichi completion's probe: the wait of the hand as it stands, in record 0.
  hand(1, "234m456p678s345s3s");
  analyze(1);
  EXPECT_EQ((decision{0, 0, 14, 0}), decide(1, [] { ai_tenpai_form_decide(0, 1); }));
  const ai_tenpai_cand& r = ai_tenpai_table[0];
  EXPECT_EQ(13, r.slot);
  EXPECT_EQ(0, r.hai);
  EXPECT_EQ((std::vector<int32_t>{23, 26, 29, 0}), std::vector<int32_t>(ai_tenpai_machi[13], ai_tenpai_machi[13] + 4));
  EXPECT_GT(r.value, 0);
  EXPECT_EQ(9, r.machi_left);  // 3s: two held
}

// ---- Random tenpai hands ----

TEST(TenpaiRandom, TenpaiRecordsLeadAndADecisionKeepsTenpai) {
  std::mt19937 rng(20260412);
  int decisions = 0;
  for (int trial = 0; trial < 300; trial++) {
    reset_table();
    int32_t copies[HAI_CODES] = {};
    std::vector<int32_t> tiles;
    auto can = [&](int32_t t, int32_t n) { return is_tile_code(t) && copies[t] + n <= 4; };
    auto add = [&](int32_t t, int32_t n) {
      copies[t] += n;
      for (int32_t i = 0; i < n; i++) tiles.push_back(t);
    };
    auto random_tile = [&] { return static_cast<int32_t>(rng() % 37) + 1; };
    // A complete hand: four sets and a pair.
    while (tiles.size() < 12) {
      const int32_t t = random_tile();
      if (rng() % 2 == 0 && t < 30 && t % 10 >= 1 && t % 10 <= 7) {
        if (can(t, 1) && can(t + 1, 1) && can(t + 2, 1)) add(t, 1), add(t + 1, 1), add(t + 2, 1);
      } else if (can(t, 3)) {
        add(t, 3);
      }
    }
    while (tiles.size() < 14) {
      const int32_t t = random_tile();
      if (can(t, 2)) add(t, 2);
    }
    // One tile of it swapped for a random draw: throwing the draw leaves tenpai.
    const size_t out = rng() % tiles.size();
    copies[tiles[out]]--;
    tiles.erase(tiles.begin() + static_cast<long>(out));
    int32_t drawn = random_tile();
    while (!can(drawn, 1)) drawn = random_tile();
    add(drawn, 1);
    tehai& h = seat_tehai[1];
    std::memset(&h, 0, sizeof h);
    for (int i = 0; i < 14; i++) h.hai[i] = tiles[static_cast<size_t>(i)];
    std::sort(h.hai, h.hai + 13);
    h.discard_slot = DISCARD_NONE;
    // Some of the wall seen: a river for seat 2, a dora indicator.
    std::string seen;
    for (int i = 0; i < 6; i++) {
      const int32_t t = static_cast<int32_t>(rng() % 37) + 1;
      if (is_tile_code(t) && copies[t] < 4) {
        copies[t]++;
        seen += std::to_string(t % 10) + (t < 10 ? "m " : t < 20 ? "p " : t < 30 ? "s " : "z ");
      }
    }
    river(2, seen.c_str());
    dora("3z");
    analyze(1);
    const tehai before = seat_tehai[1];

    const decision full = decide(1, [] { ai_tenpai_form_decide(0, 0); });
    ai_tenpai_cand table[14];
    std::memcpy(table, ai_tenpai_table, sizeof table);
    const decision silent = decide(1, [] { ai_tenpai_form_decide(0, 1); });
    EXPECT_EQ(0, std::memcmp(before.hai, seat_tehai[1].hai, sizeof before.hai)) << trial;
    EXPECT_EQ(full, silent) << trial;
    if (full.reason == 0) {
      // Only the early-hand exit (no live counted wait anywhere) or a table without value.
      int32_t left = 0;
      for (const ai_tenpai_cand& c : ai_tenpai_table) left += c.machi_left;
      EXPECT_TRUE(left == 0 || ai_tenpai_table[0].value == 0) << trial;
      continue;
    }
    EXPECT_EQ(0, std::memcmp(table, ai_tenpai_table, sizeof table)) << trial;
    bool zero_seen = false;
    for (const ai_tenpai_cand& c : ai_tenpai_table) {
      if (c.value == 0) zero_seen = true;
      EXPECT_FALSE(zero_seen && c.value > 0) << trial << ": a tenpai record behind a record of value 0";
    }
    decisions++;
    const ai_tenpai_cand& r0 = ai_tenpai_table[0];
    EXPECT_EQ(AI_REASON_TENPAI, full.reason);
    EXPECT_EQ(r0.slot, full.slot);
    EXPECT_EQ(r0.hai, full.tile);
    EXPECT_GT(r0.value, 0);
    // The leader's waits are the row of its own slot: a real first wait, and (a closed hand
    // counting every wait) copies and kinds that add up over that row. The first wait itself
    // may be dead while a later one lives.
    ASSERT_TRUE(is_tile_code(ai_tenpai_machi[r0.slot][0])) << trial;
    int32_t left = 0, kinds = 0;
    for (int32_t i = 0; i < 13 && ai_tenpai_machi[r0.slot][i] != 0; i++) {
      const int32_t u = 4 - ai_analysis.seen_self[ai_tenpai_machi[r0.slot][i]];
      left += u;
      kinds += u > 0;
    }
    EXPECT_EQ(left, r0.machi_left) << trial;
    EXPECT_EQ(kinds, r0.machi_kinds) << trial;
    machi_calc(1, full.slot);
    EXPECT_GT(machi_count, 0) << trial << ": the discard does not keep tenpai";
  }
  EXPECT_GT(decisions, 250);
}

}  // namespace
