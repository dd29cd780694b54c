#include <gtest/gtest.h>

#include "ai/plan/analyze.h"
#include "core/shanten.h"
#include "tests/ai_plan/ai_fixture.h"

namespace {

struct SlotCase {
  const char* hand;
  int shanten_after[14];
  int ukeire_after[14];
  int kinds_after[14];
  int connect_of[14];
  int shanten_best, ukeire_best, ukeire_kinds_best, connect_min, chiitoi, kokushi;
};

class Analysis : public AiTable {};

}  // namespace

TEST_F(Analysis, PerDiscardShantenAcceptanceAndConnectivity) {
  const SlotCase cases[] = {
      // 1235m 4569p 789s 111z: discarding 5m or 9p leaves a single wait on the other.
      {"1235m4569p789s111z",
       {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1},
       {0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
       {9, 13, 16, 18, 17, 17, 17, 11, 17, 13, 9, 1, 1, 1},
       0, 3, 1, 11, 5, 8},
      // Only the lone red dragon leaves tenpai (1z / 5s): the fallback takes its acceptance.
      {"123m456p55789s117z",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       {9, 13, 17, 17, 17, 17, 17, 17, 15, 13, 9, 2, 2, 3},
       0, 4, 0, 3, 4, 8},
  };
  for (const SlotCase& c : cases) {
    SetUp();
    set_hand_text(0, c.hand);
    ai_analyze(0, 0);
    const ai_analysis_record& a = ai_analysis;
    for (int i = 0; i < 14; i++) {
      EXPECT_EQ(c.shanten_after[i], a.shanten_after[i]) << c.hand << " slot " << i;
      EXPECT_EQ(c.ukeire_after[i], a.ukeire_after[i]) << c.hand << " slot " << i;
      EXPECT_EQ(c.kinds_after[i], a.ukeire_kinds_after[i]) << c.hand << " slot " << i;
      EXPECT_EQ(c.connect_of[i], a.connect_of[i]) << c.hand << " slot " << i;
    }
    EXPECT_EQ(c.shanten_best, a.shanten_best) << c.hand;
    EXPECT_EQ(c.ukeire_best, a.ukeire_best) << c.hand;
    EXPECT_EQ(c.ukeire_kinds_best, a.ukeire_kinds_best) << c.hand;
    EXPECT_EQ(c.connect_min, a.connect_min) << c.hand;
    EXPECT_EQ(c.chiitoi, a.shanten_chiitoi) << c.hand;
    EXPECT_EQ(c.kokushi, a.shanten_kokushi) << c.hand;
  }
}

TEST_F(Analysis, PerTileCopiesAndVisibleCopies) {
  set_hand_text(0, "1235m4569p789s111z");
  discard(2, 19);  // a public 9p leaves two unseen for the 5m discard's wait
  discard(1, 31);
  ai_analyze(0, 0);
  const ai_analysis_record& a = ai_analysis;
  EXPECT_EQ(1, seen_public[19]);
  EXPECT_EQ(2, a.seen_self[19]);
  EXPECT_EQ(4, a.seen_self[31]);
  EXPECT_EQ(1, a.seen_self[5]);
  EXPECT_EQ(0, a.seen_self[6]);
  EXPECT_EQ(2, a.ukeire_after[3]);
  EXPECT_EQ(3, a.ukeire_after[7]);
  EXPECT_EQ(0, a.shanten_after_hai[5]);
  EXPECT_EQ(1, a.shanten_after_hai[31]);
  EXPECT_EQ(8, a.shanten_after_hai[7]);
  EXPECT_EQ(2, a.ukeire_after_hai[5]);
  EXPECT_EQ(0, a.ukeire_after_hai[31]);
  // The east triplet: 4 - seen_self = 0 now that the fourth is public.
  EXPECT_EQ(0, a.connect_of[13]);
  EXPECT_EQ(3, a.tehai_count[31]);
  EXPECT_EQ(4, a.suit_count[0]);
  EXPECT_EQ(4, a.suit_count[1]);
  EXPECT_EQ(3, a.suit_count[2]);
  EXPECT_EQ(3, a.suit_count[3]);
  EXPECT_EQ(6, a.yaochuu_count);
  EXPECT_EQ(1, a.toitsu_kinds);
}

TEST_F(Analysis, DoraValuesFromIndicators) {
  indicator(0, 34);  // north: east
  indicator(1, 37);  // red dragon: white
  indicator(2, 4);
  indicator(3, 4);   // two 4 indicators: the 5 is worth 2
  indicator(4, 19);  // a 9 gives the 1 of its suit
  set_hand_text(0, "55m9m11p123789s111z");
  seat_tehai[0].aka[1] = 1;  // the second 5m is red
  ai_analyze(0, 0);
  const ai_analysis_record& a = ai_analysis;
  EXPECT_EQ(1, a.dora_value[31]);
  EXPECT_EQ(1, a.dora_value[35]);
  EXPECT_EQ(2, a.dora_value[5]);
  EXPECT_EQ(1, a.dora_value[11]);
  EXPECT_EQ(0, a.dora_value[34]);
  EXPECT_EQ(0, a.dora_value[4]);
  EXPECT_EQ(0, a.dora_value[32]);
  EXPECT_EQ(1, a.aka_held[5]);
  EXPECT_EQ(1, a.aka_seen_self[5]);
  EXPECT_EQ(0, a.aka_held[15]);
  // Three east, two 5m (worth 2 each) and the red one, two 1p.
  EXPECT_EQ(3 + 4 + 1 + 2, a.dora_own);
  EXPECT_EQ(0, a.aka_unseen[5]);
  EXPECT_EQ(1, a.aka_unseen[15]);
  EXPECT_EQ(1, a.aka_unseen[25]);
  // 3 red + 4 x 5 indicators, less the seat's own 10.
  EXPECT_EQ(23 - 10, a.dora_unseen);
}

TEST_F(Analysis, RedFiveRuleOffLeavesNoUnseenRedFive) {
  rule.aka_dora = 0;
  indicator(0, 4);
  set_hand_text(0, "123m456p789s1122z");
  ai_analyze(0, 0);
  for (int t : {5, 15, 25}) EXPECT_EQ(0, ai_analysis.aka_unseen[t]);
  EXPECT_EQ(4, ai_analysis.dora_unseen);
}

// A red five called from a river shows 0 there but keeps its red flag; the caller's meld
// counts it, and it is subtracted once.
TEST_F(Analysis, CalledRedFiveLowersUnseenDoraOnce) {
  indicator(0, 31);  // south is dora; no dora among the fives
  set_hand_text(0, "123m456p789s1133z");
  discard(1, 15, 1);
  seat_kawa[1].hai[0] = 0;
  seat_kawa[1].called[0] = 1;
  meld(2, 15, NAKI_PON, 2);
  ai_analyze(0, 0);
  EXPECT_EQ(1, seat_naki[2].dora_count);
  EXPECT_EQ(0, ai_analysis.aka_unseen[15]);
  EXPECT_EQ(3 + 4 - 1, ai_analysis.dora_unseen);
  EXPECT_EQ(3, seen_public[15]);
  EXPECT_EQ(1, seen_public_aka[15]);
}

TEST_F(Analysis, DoraWhoseLastCopyIsDeadIsCountedAsSeen) {
  indicator(0, 1);  // 2m is dora
  set_hand_text(0, "456p789s1122z");
  for (int i = 0; i < 3; i++) discard(1, 2);
  for (int i = 0; i < 4; i++) discard(2, 3);
  for (int i = 0; i < 3; i++) discard(3, 1);
  ai_analyze(0, 0);
  // 7 - three public 2m - the last 2m, whose neighbours 1m and 3m are all visible.
  EXPECT_EQ(7 - 3 - 1, ai_analysis.dora_unseen);
}

// For a 2, the window "t-2 fully visible" lies outside the suit: it never reads entry 0,
// which counts the river slots emptied by calls.
TEST_F(Analysis, TwoBesideTheSuitEdgeNeverReadsEntryZero) {
  indicator(0, 1);
  set_hand_text(0, "456p789s1122z");
  for (int i = 0; i < 3; i++) discard(1, 2);
  for (int i = 0; i < 4; i++) discard(2, 3);
  for (int i = 0; i < 4; i++) {
    discard(3, 27);
    seat_kawa[3].hai[i] = 0;  // called away
  }
  ai_analyze(0, 0);
  EXPECT_EQ(4, seen_public[0]);
  EXPECT_EQ(7 - 3, ai_analysis.dora_unseen);
}

TEST_F(Analysis, HonourDoraWithThreeVisibleIsCountedAsSeen) {
  indicator(0, 34);  // east is dora
  set_hand_text(0, "123m456p789s1122s");
  for (int i = 0; i < 3; i++) discard(1, 31);
  ai_analyze(0, 0);
  // 7 - three public east - the fourth, a lone honour nobody can use.
  EXPECT_EQ(7 - 3 - 1, ai_analysis.dora_unseen);
}

TEST_F(Analysis, OwnRiverAndMeldCounts) {
  oya = 1;  // seat 0 sits north; its value tiles are north, east (the round) and the dragons
  set_hand_text(0, "234m678p23s55s1z");
  meld(0, 37, NAKI_PON);
  discard(0, 9);
  discard(0, 33);
  discard(0, 12);
  seat_kawa[0].hai[2] = 0;  // called away
  ai_analyze(0, 0);
  const ai_analysis_record& a = ai_analysis;
  EXPECT_EQ(1, a.kawa_own[9]);
  EXPECT_EQ(1, a.kawa_own[33]);
  EXPECT_EQ(0, a.kawa_own[12]);
  EXPECT_EQ(1, a.kawa_own[0]);
  EXPECT_EQ(3, a.suit_naki_count[3]);
  EXPECT_EQ(0, a.suit_naki_count[0]);
  EXPECT_EQ(1, a.yakuhai_sets);
  EXPECT_EQ(3, a.yaochuu_naki);
  EXPECT_EQ(1, seat_naki[0].yakuhai_count);
  EXPECT_EQ(6, a.shanten_chiitoi);  // open hand
  EXPECT_EQ(13, a.shanten_kokushi);
  // A closed kan keeps the seven-pairs count of the concealed tiles.
  SetUp();
  set_hand_text(0, "1122m3344p55s1z");
  meld(0, 29, NAKI_ANKAN);
  ai_analyze(0, 0);
  EXPECT_EQ(1, ai_analysis.shanten_chiitoi);
  EXPECT_EQ(4, ai_analysis.yaochuu_naki);
}

TEST_F(Analysis, OpenTanyaoPlanIgnoresTerminalDraws) {
  set_hand_text(0, "234m678p2355s1z");
  meld(0, 12, NAKI_PON);
  // Slot 10 holds the east; without it the hand waits on 1s and 4s.
  for (int yaku : {AI_YAKU_NONE, AI_YAKU_TANYAO}) {
    seat_player[0].ai_yaku = yaku;
    ai_analyze(0, 0);
    EXPECT_EQ(0, ai_analysis.shanten_after[10]);
    EXPECT_EQ(yaku == AI_YAKU_TANYAO ? 4 : 8, ai_analysis.ukeire_after[10]);
    EXPECT_EQ(yaku == AI_YAKU_TANYAO ? 1 : 2, ai_analysis.ukeire_kinds_after[10]);
  }
  // Without open tanyao counting, every draw counts.
  rule.kuitan = 0;
  seat_player[0].ai_yaku = AI_YAKU_TANYAO;
  ai_analyze(0, 0);
  EXPECT_EQ(8, ai_analysis.ukeire_after[10]);
}

TEST_F(Analysis, ClaimAnalysisOfThirteenTiles) {
  set_hand_text(0, "123m456p789s111z9p");
  shanten_calc(0);
  const int blocks = shanten_blocks;
  ai_slot_view[0][SLOT_VIEW_HAI][0] = 77;
  ai_naki_eval = 1;
  ai_naki_hai = 19;
  ai_analyze(0, 0);
  const ai_analysis_record& a = ai_analysis;
  EXPECT_EQ(0, a.shanten_after[13]);
  EXPECT_EQ(0, a.shanten_best);
  EXPECT_EQ(blocks, a.block_after_hai[0]);
  EXPECT_EQ(0, a.ukeire_after[13]);
  EXPECT_EQ(0, a.connect_of[13]);
  EXPECT_EQ(0, a.connect_min);
  EXPECT_EQ(77, ai_slot_view[0][SLOT_VIEW_HAI][0]) << "a 13-tile analysis leaves the slot view";
  // Every other slot was evaluated too.
  for (int i = 0; i < 13; i++) EXPECT_NE(8, a.shanten_after[i]) << i;
}

TEST_F(Analysis, RiskyStanding) {
  struct Case {
    int bakaze, oya, chiicha, hakoten;
    int ten[4];
    int risk;
  };
  const Case cases[] = {
      {0, 0, 0, 1, {900, 30000, 30000, 39100}, 1},    // under 1000 with bust on
      {0, 0, 0, 0, {900, 30000, 30000, 39100}, 0},    // bust off
      {0, 0, 0, 1, {25000, 24500, 25500, 25000}, 0},  // someone close behind, but not the last stage
      {1, 3, 0, 1, {25000, 24500, 25500, 25000}, 1},  // south 4: someone within 1000 behind
      {1, 2, 0, 1, {25000, 24000, 26000, 25000}, 0},  // south 3 is not the last stage
      {2, 0, 0, 1, {25000, 24000, 26000, 25001}, 0},  // west: 24000 is not strictly within
      {2, 0, 0, 1, {40000, 36500, 15000, 10000}, 0},  // leads, but one seat only 3500 behind
      {2, 0, 0, 1, {40000, 35999, 15000, 10000}, 1},  // every other seat more than 4000 behind
      {1, 3, 0, 1, {40000, 36000, 15000, 10000}, 0},  // exactly 4000 behind is not below
  };
  for (const Case& c : cases) {
    bakaze = c.bakaze;
    oya = c.oya;
    chiicha = c.chiicha;
    rule.hakoten = c.hakoten;
    for (int s = 0; s < 4; s++) seat_player[s].ten = c.ten[s];
    ai_risk_update(0);
    EXPECT_EQ(c.risk, seat_player[0].ai_risk) << c.bakaze << " " << c.oya << " " << c.ten[0] << " " << c.ten[1];
  }
}

// At most five indicators exist (entries 130 down to 122) and a river holds 32 slots: a
// larger count never reads the live wall or past the river.
TEST_F(Analysis, CountsBeyondTheRecordsAreClamped) {
  for (int i = 0; i < 5; i++) indicator(i, 1);
  dora_count = 7;
  yama[120] = {5, 0};  // the live wall, not an indicator
  yama[118] = {5, 0};
  seat_kawa[1].count = 40;
  set_hand_text(0, "123m456p789s1122z");
  ai_analyze(0, 0);
  EXPECT_EQ(5, ai_analysis.dora_value[2]);
  EXPECT_EQ(0, ai_analysis.dora_value[6]);
  EXPECT_EQ(5, seen_public[1]);
  EXPECT_EQ(32, seen_public[0]);
}
