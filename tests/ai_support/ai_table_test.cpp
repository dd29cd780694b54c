// The shared AI test table writes exactly the records the strings describe.
#include "tests/ai_support/ai_table.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/schedule/discard_decide.h"
#include "state/checker_state.h"
#include "state/yaku.h"

#include <gtest/gtest-spi.h>

namespace {

using namespace ai_test;
using AiTable = AiTest;

TEST_F(AiTable, TileStrings) {
  // 1m and 9m come from the first group, 0p is the red 15, 5s is a plain 25, and 1z and 7z are 31
  // and 37.
  const std::vector<tile_spec> t = tiles("19m0p5s17z");
  ASSERT_EQ(6u, t.size());
  const int32_t codes[] = {1, 9, 15, 25, 31, 37};
  for (size_t i = 0; i < t.size(); i++) EXPECT_EQ(codes[i], t[i].code) << i;
  EXPECT_EQ(1, t[2].aka);
  EXPECT_EQ(0, t[3].aka);
}

TEST_F(AiTable, BadTileStringsFailTheTest) {
  // EXPECT_NONFATAL_FAILURE passes only if tiles() records a nonfatal failure whose message holds
  // the given text.
  EXPECT_NONFATAL_FAILURE(tiles("8z"), "honour 8z");
  EXPECT_NONFATAL_FAILURE(tiles("12x"), "unknown suit");
  EXPECT_NONFATAL_FAILURE(tiles("12m3"), "numbers without a suit");
}

TEST_F(AiTable, ResetIsTheQuietStartOfAHand) {
  EXPECT_EQ(60, yama_pos);
  EXPECT_EQ(0, dora_count);
  EXPECT_EQ(1, current_seat);
  EXPECT_EQ(25000, seat(3).ten);
  EXPECT_EQ(5, seat(0).chara_id);
  EXPECT_EQ(22, seat(2).chara_id);
  // Seat 2's hand is set by no test step, so the DISCARD_NONE there comes from reset_table.
  EXPECT_EQ(DISCARD_NONE, seat_tehai[2].discard_slot);
  EXPECT_EQ(CHECKER_DISCARD_AI, agari_checker.discard_method);
  EXPECT_EQ(0, agari_checker.running);
}

// The whole discard decision on the table reaches the schedule's own rules: the acceptance
// chooser that the win checker's maximum-acceptance method puts first stays out unless a test
// sets that method.
TEST_F(AiTable, TheWholeDiscardDecisionReachesTheScheduleRulesUnlessTheCheckerMethodIsSet) {
  struct row {
    int32_t method;
    decision want;
    std::vector<std::string> lines;
  };
  // A method of -1 keeps the method reset_table sets. The first row discards slot 8, the 5s of the
  // sorted hand 1, 3, 14, 16, 17, 19, 22, 23, 25; the second discards the drawn 6m in slot 13.
  const row rows[] = {
      {-1,  // as the table leaves it
       {571, 1, 8, 25},
       {"・左右に順子か塔子があり、5が繋がっていない形",
        "　一気通貫や赤ドラを意識しないのであれば、落とした方が効率が良い"}},
      {CHECKER_DISCARD_MAX_MACHI,
       {801, 131, 13, 6},
       {"・テンパイまでの牌効率が最も良い牌を捨てる", "　ドラ以外の繋がりのない牌から選択"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.method);
    // Each row resets again, so the method set by an earlier row does not carry over.
    reset_table();
    if (r.method >= 0) agari_checker.discard_method = r.method;
    hand(1, "13m4679p23s5789s+6m");
    analyze(1);
    EXPECT_EQ(r.want, decide(1, [] { ai_discard_decide(1); }));
    // The player record must mirror the global reason, and the discard must not leave a pending
    // riichi.
    EXPECT_EQ(r.want.reason, seat(1).ai_reason);
    EXPECT_EQ(r.want.sub, seat(1).ai_reason_sub);
    EXPECT_EQ(0, seat(1).riichi_pending);
    EXPECT_EQ(r.lines, lines(1));
  }
}

TEST_F(AiTable, YakuSwitchLastsUntilTheNextReset) {
  // This checks that the yaku starts on, so the later EXPECT_NE really shows the reset restoring
  // it.
  ASSERT_NE(0, yaku_table[YAKU_NAGASHI_MANGAN].enabled);
  yaku_switch(YAKU_NAGASHI_MANGAN, 0);
  EXPECT_EQ(0, yaku_table[YAKU_NAGASHI_MANGAN].enabled);
  reset_table();
  EXPECT_NE(0, yaku_table[YAKU_NAGASHI_MANGAN].enabled);
}

TEST_F(AiTable, HandSortsTheHeldTilesAndPutsTheDrawnOneInSlotThirteen) {
  hand(1, "9m0p123m11z456s+5m");
  const tehai& h = seat_tehai[1];
  // Ten held tiles sort to 1, 2, 3, 9, 15, 24, 25, 26, 31, 31, leaving slots 10-12 empty.
  const int32_t sorted[] = {1, 2, 3, 9, 15, 24, 25, 26, 31, 31};
  for (int i = 0; i < 10; i++) EXPECT_EQ(sorted[i], h.hai[i]) << i;
  EXPECT_EQ(1, h.aka[4]);  // the red 5p kept its flag through the sort
  EXPECT_EQ(0, h.hai[10]);
  EXPECT_EQ(5, h.hai[13]);
  EXPECT_EQ(DISCARD_NONE, h.discard_slot);
}

TEST_F(AiTable, MeldsAreWrittenAsTheCallsWouldLeaveThem) {
  // Seat 3's two discards give the default chi, taken from seat 3, a river count of 2 for
  // first_naki_turn.
  river(3, "1m 2m");
  // The pon of 7z comes after the first open call, so it does not touch first_naki_turn. The ankan
  // adds to naki_count only.
  melds(0, "chi 0p, pon 7z <2, ankan 2s");
  const naki& m = seat_naki[0];
  EXPECT_EQ(15, m.hai[0]);
  EXPECT_EQ(NAKI_CHI, m.type[0]);
  EXPECT_EQ(1, m.aka[0]);
  EXPECT_EQ(37, m.hai[1]);
  EXPECT_EQ(NAKI_PON, m.type[1]);
  EXPECT_EQ(1, m.called_pos[1]);  // from the seat opposite
  EXPECT_EQ(NAKI_ANKAN, m.type[2]);
  EXPECT_EQ(3, seat(0).naki_count);
  EXPECT_EQ(2, seat(0).naki_open);
  EXPECT_EQ(2, seat(0).first_naki_turn);  // the chi came after seat 3's second discard
}

TEST_F(AiTable, RiverMarks) {
  // One river exercises each mark and a red five; the '!' on 5p also puts seat 2 into riichi.
  river(2, "1z 9m* 5p! 3s^ 0s");
  const kawa& k = seat_kawa[2];
  EXPECT_EQ(5, k.count);
  EXPECT_EQ(31, k.hai[0]);
  EXPECT_EQ(1, k.tsumogiri[1]);
  EXPECT_EQ(1, k.riichi[2]);
  EXPECT_EQ(0, k.hai[3]);
  EXPECT_EQ(23, k.furiten_hai[3]);
  EXPECT_EQ(1, k.called[3]);
  EXPECT_EQ(1, k.aka[4]);
  EXPECT_EQ(1, seat(2).riichi);
  EXPECT_EQ(1, seat(2).riichi_stick);
}

TEST_F(AiTable, DoraIndicatorsInOrder) {
  // The second indicator sits two wall slots below the first and keeps its red flag.
  dora("9p0s");
  EXPECT_EQ(2, dora_count);
  EXPECT_EQ(19, yama[130].hai);
  EXPECT_EQ(25, yama[128].hai);
  EXPECT_EQ(1, yama[128].aka);
}

TEST_F(AiTable, DecideReturnsTheRecordAndLinesAfterTheTag) {
  hand(2, "123m456p789s1234s+9p");
  // This line is written before decide, and must be gone afterwards, because begin_decision
  // empties the log.
  ai_explain_add(2, "・前の判断");
  const decision d = decide(2, [] {
    ai_reason = 123;
    ai_reason_sub = 4;
    seat_tehai[2].discard_slot = 13;
    ai_explain_add(2, "・一行目");
    ai_explain_add(2, "　二行目");
  });
  // The tile 19 is the drawn 9p, read back from slot 13.
  EXPECT_EQ((decision{123, 4, 13, 19}), d);
  EXPECT_EQ((std::vector<std::string>{"・一行目", "　二行目"}), lines(2));
}

TEST_F(AiTable, AnalyzeBuildsTheAnalysisOfTheSeatOnTurn) {
  // Indicator 4s makes 5s, code 25, the dora that the drawn tile brings into the hand.
  dora("4s");
  hand(3, "123m456p789s1234s+5s");
  analyze(3);
  EXPECT_EQ(3, current_seat);
  EXPECT_EQ(0, ai_analysis.shanten_best);
  EXPECT_EQ(1, ai_analysis.tehai_count[25]);
  EXPECT_EQ(1, ai_analysis.dora_value[25]);
}

TEST_F(AiTable, EveryDiscardAlikeOpensTheHeldSlotsOnly) {
  // Six held tiles fill slots 0-5 and the drawn 2s takes slot 13, so slot 7 is empty.
  hand(1, "19m055p1z+2s");
  analyze(1);
  // These entries are dirtied first so the test can see what every_discard_alike overwrites and
  // what it leaves.
  ai_analysis.may_discard[9] = 0;
  ai_analysis.shanten_after[0] = ai_analysis.shanten_after[7] = 7;
  ai_analysis.ukeire_after[0] = ai_analysis.ukeire_after[7] = 99;
  every_discard_alike(1);
  EXPECT_EQ("", kept());
  EXPECT_EQ(0, ai_analysis.may_discard[10]);  // a gap code stays closed
  EXPECT_EQ(ai_analysis.shanten_best, ai_analysis.shanten_after[0]);
  EXPECT_EQ(ai_analysis.ukeire_best, ai_analysis.ukeire_after[0]);
  EXPECT_EQ(7, ai_analysis.shanten_after[7]);  // an empty slot is left as it was
  EXPECT_EQ(99, ai_analysis.ukeire_after[7]);
}

TEST_F(AiTable, FirstSlotFindsTheFirstCopyWithTheAskedRedFlag) {
  // The sort puts the red five in slot 0, ahead of the plain fives.
  hand(2, "055p+5p");
  EXPECT_EQ(0, first_slot(2, 15));
  EXPECT_EQ(1, first_slot(2, 15, 0));
  EXPECT_EQ(0, first_slot(2, 15, 1));
  EXPECT_EQ(-1, first_slot(2, 16));
  // Seat 1 has no hand after reset_table, so no slot matches.
  EXPECT_EQ(-1, first_slot(1, 15));
}

TEST_F(AiTable, ChosenTenpaiWritesRecordZeroAndTheWaitsOfItsSlot) {
  // Dirtying another record and another slot's waits shows that chosen_tenpai empties the whole
  // table.
  ai_tenpai_table[3].value = 77;
  ai_tenpai_machi[5][0] = 9;
  hand(1, "123m456p789s23m5z+5z");
  ai_tenpai_cand& r = chosen_tenpai(1, 11, "14m1z");
  EXPECT_EQ(&ai_tenpai_table[0], &r);
  EXPECT_EQ(11, r.slot);
  EXPECT_EQ(35, r.hai);
  EXPECT_EQ(0, r.machi_left);
  EXPECT_EQ(1, ai_tenpai_machi[11][0]);
  EXPECT_EQ(4, ai_tenpai_machi[11][1]);
  EXPECT_EQ(31, ai_tenpai_machi[11][2]);
  EXPECT_EQ(0, ai_tenpai_machi[11][3]);
  EXPECT_EQ(0, ai_tenpai_table[3].value) << "the rest of the table is emptied";
  EXPECT_EQ(0, ai_tenpai_machi[5][0]);
  // Slot 14 lies outside the hand, so the check fails without stopping the test.
  EXPECT_NONFATAL_FAILURE(chosen_tenpai(1, 14, ""), "slot 14");
}

TEST_F(AiTable, FlagsAndMarkedWriteAndReadAReadingArray) {
  // The space inside the string is skipped, and 0p flags code 15.
  flags(2, &yomi::passed, "19m0p 7z");
  EXPECT_EQ(1, seat_yomi[2].passed[15]);
  EXPECT_EQ("19m5p7z", marked(2, &yomi::passed));
  EXPECT_EQ("", marked(1, &yomi::passed));
  // Code 20 is a gap code, so marked() reports it as "!20" after the tiles.
  seat_yomi[2].passed[20] = 1;  // no tile: shown so that a test sees it
  EXPECT_EQ("19m5p7z!20", marked(2, &yomi::passed));
}

TEST_F(AiTable, ReadTableCountsTheTableAddsTheExtraCopiesAndKeepsTheFlowArrays) {
  dora("3m");
  river(2, "4m 5p 5p");
  flags(3, &yomi::doujun_furiten, "8s");
  flags(3, &yomi::naki_passed_live, "6s");
  // Two 5p in seat 2's river plus the two extra make four; the 3m indicator counts as seen too.
  read_table(1, "55p 1z");
  EXPECT_EQ(4, seen_public[15]);
  EXPECT_EQ(1, seen_public[31]);
  EXPECT_EQ(1, seen_public[3]) << "the indicator";
  EXPECT_EQ(1, ai_analysis.dora_value[4]) << "the dora values of the deciding seat's analysis";
  EXPECT_EQ("4m5p", marked(2, &yomi::anpai)) << "the update ran";
  // Seat 3's anpai holds the 8s flagged as doujun_furiten before the update.
  EXPECT_EQ("8s", marked(3, &yomi::anpai));
  EXPECT_EQ("8s", marked(3, &yomi::doujun_furiten));
  EXPECT_EQ("6s", marked(3, &yomi::naki_passed_live));
  // Adding three more 5p puts the count past four and records a nonfatal failure.
  EXPECT_NONFATAL_FAILURE(read_table(1, "555p"), "more than four copies");
}

TEST_F(AiTable, AnalyzeForPlanLeavesThePlanFieldsClearAndTheClaimContextAsSet) {
  hand(2, "123m456p789s1122z+5z");
  river(3, "9m");
  // Every field analyze_for_plan should clear is dirtied first, and the claim context is set, to
  // show it is left alone.
  seat(2).ai_yaku = 24;
  seat(2).ai_yaku_sub = 3;
  ai_analysis.may_discard[5] = 0;
  ai_explain_add(2, "・前の判断");
  ai_naki_eval = 1;
  ai_naki_hai = 32;
  analyze_for_plan(2);
  EXPECT_EQ(2, current_seat);
  EXPECT_EQ(0, seat(2).ai_yaku);
  EXPECT_EQ(0, seat(2).ai_yaku_sub);
  EXPECT_EQ("", kept());
  EXPECT_TRUE(lines(2).empty());
  EXPECT_EQ(1, ai_naki_eval);
  EXPECT_EQ(32, ai_naki_hai);
  // The 9m in seat 3's river reaches the deciding seat's analysis.
  EXPECT_EQ(1, ai_analysis.seen_self[9]) << "the reading counted the river";
  EXPECT_EQ(0, ai_analysis.shanten_best) << "tenpai after the 5z";
}

TEST_F(AiTable, KeptNamesTheKindsThatMayNotBeDiscarded) {
  // Gap codes are set to 0 here too, yet kept() must still list nothing.
  for (int t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = t % 10 != 0;
  EXPECT_EQ("", kept());
  for (int t : {1, 9, 15, 29, 31, 37}) ai_analysis.may_discard[t] = 0;
  EXPECT_EQ("19m5p9s17z", kept());
}

TEST_F(AiTable, OfferPutsTheDiscardInTheRiverAndAnalyzeClaimSetsTheClaimContext) {
  river(2, "1z");
  // Seat 3 holds a red and a plain 5p, so the analysis sees two fives, one of them red.
  hand(3, "0p5p123m456s789s1z");
  offer(2, "5p");
  const kawa& k = seat_kawa[2];
  EXPECT_EQ(2, k.count);
  EXPECT_EQ(15, k.hai[1]);
  EXPECT_EQ(15, k.furiten_hai[1]);
  EXPECT_EQ(2, current_seat);
  // Nonzero claim fields before analyze_claim show that it clears them.
  seat(3).claim = 3;
  seat(3).ai_claim_reason = 10;
  analyze_claim(3);
  EXPECT_EQ(1, ai_naki_eval);
  EXPECT_EQ(15, ai_naki_hai);
  EXPECT_EQ(2, current_seat);                     // the discarder stays on turn
  EXPECT_EQ(2, ai_analysis.tehai_count[15]);      // the hand's fives, not the discard
  EXPECT_EQ(1, ai_analysis.aka_held[15]);
  EXPECT_EQ(claim_record{}, claim_of(3));
  EXPECT_TRUE(lines(3).empty());
  // A second offer goes to the next river slot and carries the red flag of "0s".
  offer(2, "0s");
  EXPECT_EQ(1, seat_kawa[2].aka[2]);
}

}  // namespace
