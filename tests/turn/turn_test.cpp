// The turn controller: tsumo and its skips, the fallbacks of the discard, the red-five swap,
// kyuushu, tenpai statistics and the hand-over.
#include "ai/schedule/discard_decide.h"
#include "tests/turn/turn_fixture.h"

namespace {

using TurnTest = TurnTable;

TEST_F(TurnTest, ComTsumoWithYakuEndsInTheWinScene) {
  quiet_hands();
  hand(1, "234m456p678s345s2p", 12);  // tanyao, menzen tsumo
  current_seat = 1;
  scene_code = SCENE_TURN;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_AGARI);
  EXPECT_EQ(scene_step, 0);
  EXPECT_EQ(panel_visible, 1);
  EXPECT_EQ(agari.winner, 1);
  EXPECT_EQ(agari.tsumo, 1);
  EXPECT_EQ(agari_later, 0);
  EXPECT_EQ(chankan, 0);
  EXPECT_EQ(seat_player[1].hint_tsumo, 1);
  EXPECT_EQ(agari_eval[4].has_yaku, 1);
  EXPECT_EQ(match_over, 0);
}

TEST_F(TurnTest, ComTsumoThatBustsASeatEndsTheMatch) {
  quiet_hands();
  rule.hakoten = 1;
  seat_player[2].ten = 100;
  hand(1, "234m456p678s345s2p", 12);
  current_seat = 1;
  scene_turn();
  ASSERT_EQ(scene_code, SCENE_AGARI);
  EXPECT_LT(seat_player[2].ten + seat_player[2].ten_delta, 0);
  EXPECT_EQ(match_over, 1);
}

TEST_F(TurnTest, CompleteHandWithoutYakuGoesOnToADiscard) {
  quiet_hands();
  short_hand(1, "234m567p789s9p", 19);  // open pon of 1m: no yaku
  test_meld(1, 1, NAKI_PON);
  current_seat = 1;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_DISCARD);
  EXPECT_EQ(seat_player[1].hint_tsumo, 0);
  // The acceptance chooser keeps the tenpai with the widest wait: the 9s goes (7 8 waits on 6 9).
  EXPECT_EQ(seat_player[1].ai_reason / 10, 80);
  const int slot = seat_tehai[1].discard_slot;
  ASSERT_GE(slot, 0);
  ASSERT_LT(slot, 14);
  EXPECT_EQ(seat_tehai[1].hai[slot], 29);
  EXPECT_TRUE(log_has(1, "テンパイまでの牌効率が最も良い牌を捨てる"));
}

TEST_F(TurnTest, ComDiscardsComeFromTheRulesOfTheSchedule) {
  quiet_hands();
  // Throwing the 2p keeps tenpai: the tenpai chooser decides.
  hand(1, "234m456p678s345s2p", 23);
  // No tenpai and no terminal or honour: the acceptance chooser decides.
  hand(2, "246m468p246s3568s", 22);
  // A lone honour: the acceptance chooser leaves it to the honour rule, which throws it.
  hand(3, "246m468p246s3568s", 37);
  for (int seat : {1, 2, 3}) {
    current_seat = seat;
    scene_code = SCENE_TURN;
    scene_turn();
    EXPECT_EQ(scene_code, SCENE_DISCARD) << seat;
  }
  EXPECT_EQ(seat_player[1].ai_reason, AI_REASON_TENPAI);
  EXPECT_EQ(seat_tehai[1].hai[seat_tehai[1].discard_slot], 12);
  EXPECT_TRUE(log_has(1, "・テンパイ"));
  EXPECT_EQ(seat_player[2].ai_reason / 10, 80);
  EXPECT_EQ(seat_player[3].ai_reason, 150);
  EXPECT_EQ(seat_tehai[3].hai[seat_tehai[3].discard_slot], 37);
}

TEST_F(TurnTest, EdgeFallbackThrowsAnHonourOrTheTileNearestAnEdge) {
  hand(1, "246m468p246s3568s", 37);
  current_seat = 1;
  std::memset(ai_analysis.may_discard, 0, sizeof ai_analysis.may_discard);
  ai_analysis.may_discard[37] = 1;
  ai_analysis.may_discard[22] = 1;
  ai_analysis.may_discard[28] = 1;
  turn_fallback(1);
  // An honour counts as an edge tile: it goes before the 2s and the 8s.
  EXPECT_EQ(ai_reason, AI_REASON_FALLBACK_EDGE);
  EXPECT_EQ(seat_tehai[1].discard_slot, 13);
  EXPECT_EQ(ai_reason_sub, 13);
  EXPECT_TRUE(log_has(1, "字牌か端の方から捨てる [暫定処理]"));
  // Without it the 2s and the 8s are as near an edge, and the lower slot goes.
  ai_analysis.may_discard[37] = 0;
  ai_reason = 0;
  turn_fallback(1);
  EXPECT_EQ(ai_reason, AI_REASON_FALLBACK_EDGE);
  EXPECT_EQ(seat_tehai[1].hai[seat_tehai[1].discard_slot], 22);
}

TEST_F(TurnTest, TsumogiriFallbackWhenNothingMayBeDiscarded) {
  hand(1, "234m456p678s345s2p", 23);
  current_seat = 1;
  std::memset(ai_analysis.may_discard, 0, sizeof ai_analysis.may_discard);
  turn_fallback(1);
  EXPECT_EQ(ai_reason, AI_REASON_FALLBACK_TSUMOGIRI);
  EXPECT_EQ(seat_tehai[1].discard_slot, 13);
  EXPECT_EQ(ai_reason_sub, 13);
  EXPECT_TRUE(log_has(1, "ツモ切りを行う [暫定処理]"));
  // With the drawn slot empty the highest occupied slot goes.
  seat_tehai[1].hai[13] = 0;
  ai_reason = 0;
  turn_fallback(1);
  EXPECT_EQ(seat_tehai[1].discard_slot, 12);
}

struct ChaseCase {
  const char* name;
  int oya;
  int riichi;
  int river;  // the winner's river length
  int taken;
};

class TsumoChase : public TurnTable, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(TsumoChase, OneHanWithTwelveTilesOfASuitIsSkippedUnlessForced) {
  const ChaseCase& c = GetParam();
  quiet_hands();
  oya = c.oya;
  chiicha = c.oya;
  hand(1, "123m345m666m789m5p", 15);
  for (int i = 0; i < c.river; i++) test_discard(1, 31 + i);
  seat_player[1].riichi = c.riichi;
  seat_player[1].riichi_stick = c.riichi;
  kyoku_interrupted = 0;
  current_seat = 1;
  EXPECT_EQ(turn_tsumo_test(1), c.taken);
  ASSERT_EQ(agari_eval[4].han, 1);
  EXPECT_EQ(scene_code == SCENE_AGARI, c.taken == 1);
  EXPECT_EQ(log_has(1, "和了せずに清一色(満貫以上)を狙っていく"), c.taken == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TsumoChase,
    ::testing::Values(ChaseCase{"NonDealerSkips", 0, 0, 3, 0},
                      ChaseCase{"DealerTakes", 1, 0, 3, 1}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TurnTest, TsumoInRiichiIsAlwaysTaken) {
  quiet_hands();
  hand(1, "123m345m666m789m5p", 15);
  test_discard(1, 31);
  seat_player[1].riichi = 1;
  seat_player[1].riichi_stick = 1;
  EXPECT_EQ(turn_tsumo_test(1), 1);
}

struct StandingCase {
  const char* name;
  int bakaze;
  int ten[4];
  int w;
  int ron_from;  // -1 tsumo
  int take_in;
  int take_out;
};

class Standing : public TurnTable, public ::testing::WithParamInterface<StandingCase> {};

// Seat 1 wins, seat 3 deals and seat 0 started: the last hand of the round.
TEST_P(Standing, AllLastTest) {
  const StandingCase& c = GetParam();
  bakaze = c.bakaze;
  oya = 3;
  chiicha = 0;
  for (int s = 0; s < 4; s++) seat_player[s].ten = c.ten[s];
  EXPECT_EQ(agari_standing_take(1, c.take_in, c.w, 0, c.ron_from), c.take_out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Standing,
    ::testing::Values(
        // All three stay ahead and one of them ends the match: skip.
        StandingCase{"SouthBehindAllOneAt30000", 1, {40000, 10000, 30000, 30000}, 1000, -1, 1, 0},
        // All ahead, nobody would end the match: take keeps its value.
        StandingCase{"SouthBehindAllNobodyEnds", 1, {29000, 10000, 29000, 29000}, 1000, -1, 1, 1},
        StandingCase{"SouthKeepsAChaseSkip", 1, {29000, 10000, 29000, 29000}, 1000, -1, 0, 0},
        // Passing someone: taken even over a flush chase.
        StandingCase{"SouthPassesSomeone", 1, {40000, 20000, 40000, 20500}, 3900, -1, 0, 1},
        // The dealer pays 3900 / 2 = 1950, counted as 2000: 25880 - 2000 < 23900 passes it.
        StandingCase{"DealerPayRoundedUp", 1, {40000, 20000, 40000, 25880}, 3900, -1, 1, 1},
        StandingCase{"DealerStillAhead", 1, {40000, 20000, 40000, 25920}, 3900, -1, 1, 0},
        // Last west hand: behind all three is skipped whatever their scores.
        StandingCase{"LastWestSkips", 2, {20000, 10000, 20000, 20000}, 1000, -1, 1, 0},
        StandingCase{"LastWestPasses", 2, {20000, 10000, 20000, 10500}, 1000, -1, 0, 1},
        // Outside the all-last hands nothing changes.
        StandingCase{"EastUntouched", 0, {40000, 10000, 40000, 40000}, 1000, -1, 1, 1},
        // Ron from seat 3: the discarder pays the whole win.
        StandingCase{"RonDiscarderPays", 1, {40000, 20000, 40000, 23500}, 2000, 3, 1, 1},
        StandingCase{"RonDiscarderStaysAhead", 1, {40000, 20000, 40000, 26000}, 2000, 3, 1, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TurnTest, StandingTestLeavesTheDealerAndRiichiAlone) {
  bakaze = 1;
  oya = 3;
  chiicha = 0;
  int ten[4] = {40000, 10000, 40000, 40000};
  for (int s = 0; s < 4; s++) seat_player[s].ten = ten[s];
  EXPECT_EQ(agari_standing_take(3, 1, 1000, 0, -1), 1);  // the dealer
  seat_player[1].riichi_pending = 1;
  EXPECT_EQ(agari_standing_take(1, 1, 1000, 0, -1), 1);
}

TEST_F(TurnTest, FlushChaseCountsOnlyTiles) {
  set_hand_text(1, "123456789p99p");  // eleven pinzu and one copy of 10, as if a twelfth
  seat_tehai[1].hai[11] = 10;
  EXPECT_EQ(agari_flush_chase(1), 0);
  seat_tehai[1].hai[11] = 19;
  EXPECT_EQ(agari_flush_chase(1), 1);
}

TEST_F(TurnTest, RedFiveSwapOnlyForAnIndicatedDora) {
  hand(1, "567m456p678s345s2p", 23);
  seat_tehai[1].aka[0] = 1;  // red 5m in slot 0
  seat_tehai[1].hai[5] = 5;  // a plain 5m in slot 5 (was 6p)
  seat_tehai[1].discard_slot = 0;
  turn_red_five_swap(1);
  EXPECT_EQ(seat_tehai[1].discard_slot, 0);  // not a dora
  ai_analysis.dora_value[5] = 1;
  turn_red_five_swap(1);
  EXPECT_EQ(seat_tehai[1].discard_slot, 5);
  seat_tehai[1].hai[5] = 16;  // no plain copy left
  seat_tehai[1].discard_slot = 0;
  turn_red_five_swap(1);
  EXPECT_EQ(seat_tehai[1].discard_slot, 0);
}

TEST_F(TurnTest, TenpaiOrderCountedOnceWhenFirstReached) {
  quiet_hands();
  hand(1, "234m456p678s345s2p", 37);  // tenpai after throwing the 7z
  current_seat = 1;
  scene_turn();
  EXPECT_EQ(seat_player[1].tenpai_reached, 1);
  EXPECT_EQ(seat_player[1].first_tenpai_turn, 1);
  EXPECT_EQ(tenpai_order, 1);
  EXPECT_EQ(seiseki[11].tenpai_order_count[1][0], 1);
  // Next turn, still tenpai: nothing more is counted.
  hand(1, "234m456p678s345s2p", 37);
  test_discard(1, 37);
  scene_code = SCENE_TURN;
  scene_turn();
  EXPECT_EQ(tenpai_order, 1);
  EXPECT_EQ(seiseki[11].tenpai_order_count[1][0], 1);
  EXPECT_EQ(seat_player[1].first_tenpai_turn, 1);
}

TEST_F(TurnTest, TenpaiOrderPastItsTableIsNotCounted) {
  quiet_hands();
  hand(2, "234m456p678s345s2p", 37);
  tenpai_order = 4;  // more seats than the table holds: nothing written outside it
  current_seat = 2;
  scene_turn();
  EXPECT_EQ(seat_player[2].tenpai_reached, 1);
  int total = 0;
  for (auto& row : seiseki[12].tenpai_order_count)
    for (int x : row) total += x;
  EXPECT_EQ(total, 0);
}

TEST_F(TurnTest, ComInRiichiDiscardsItsDrawWithoutAnalysis) {
  quiet_hands();
  hand(1, "234m456p678s345s2p", 37);
  seat_player[1].riichi = seat_player[1].riichi_stick = 1;
  ai_reason = 12345;
  current_seat = 1;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_DISCARD);
  EXPECT_EQ(seat_tehai[1].discard_slot, 13);
  EXPECT_EQ(ai_reason, 12345);  // no schedule ran
}

TEST_F(TurnTest, WaitsOutTheDelayFirst) {
  quiet_hands();
  hand(1, "234m456p678s345s2p", 12);
  current_seat = 1;
  scene_code = SCENE_TURN;
  scene_delay = 2;
  scene_turn();
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_TURN);
  EXPECT_EQ(scene_delay, 0);
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_AGARI);
}

TEST_F(TurnTest, HumanGetsHintsAndTheTurn) {
  quiet_hands();
  hand(0, "234m456p678s345s2p", 12);
  current_seat = 0;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_HUMAN_TURN);
  EXPECT_EQ(seat_player[0].hint_tsumo, 1);
  EXPECT_EQ(ai_hint_slot, DISCARD_NONE);  // the hint is the tsumo, not a discard
}

TEST_F(TurnTest, OpponentLinesForAForfeitedSeat) {
  quiet_hands();
  hand(1, "159m159p159s2467z", 31);
  seat_player[0].agari_houki = 1;  // the seat before seat 1
  seat_player[2].tenpai_suspicion = 4;
  current_seat = 1;
  scene_turn();
  EXPECT_TRUE(log_has(1, "[上家] 食い替えを行ったので、アガリ放棄になっている"));
  EXPECT_TRUE(log_has(1, "[下家] 捨て牌から、テンパイの可能性あり"));
  EXPECT_TRUE(log_has(1, "[下家] 他家に通っていない牌を捨てている"));
}

TEST_F(TurnTest, NineTerminalKindsAbortForACom) {
  quiet_hands();
  rule.kyuushu_kyuuhai = 1;
  kyoku_interrupted = 0;
  bakaze = BAKAZE_NAN;  // in the East round a non-dealer plays nine kinds for thirteen orphans
  hand(1, "19m19p19s123z234m5p", 16);
  current_seat = 1;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_TOCHUU_RYUUKYOKU);
  EXPECT_EQ(button_hover, TOCHUU_KYUUSHU);
  EXPECT_EQ(seat_player[1].tehai_shown, 1);
  EXPECT_EQ(se_request[SE_OPEN], 1);
}

TEST_F(TurnTest, NineTerminalKindsPlayedForThirteenOrphansInTheEastRound) {
  quiet_hands();
  rule.kyuushu_kyuuhai = 1;
  kyoku_interrupted = 0;
  hand(1, "19m19p19s123z234m5p", 16);
  current_seat = 1;
  scene_turn();
  EXPECT_EQ(seat_player[1].ai_yaku, 70);
  EXPECT_NE(scene_code, SCENE_TOCHUU_RYUUKYOKU);
}

TEST_F(TurnTest, KyuushuNeedsExactlyNineKindsAndFavoursAbortAgainstRiichi) {
  rule.kyuushu_kyuuhai = 1;
  kyoku_interrupted = 0;
  hand(1, "19m19p19s1234z34m5p", 16);  // ten kinds
  EXPECT_EQ(turn_kyuushu_decide(1), 0);
  // Nine kinds, pairs of three honours and a terminal: kept for the hand...
  hand(1, "19m19p19s112233z4m", 16);
  ai_analysis.shanten_best = 4;
  EXPECT_EQ(turn_kyuushu_decide(1), 0);
  // ...unless another seat declared riichi, which is tested last.
  seat_player[3].riichi_pending = 1;
  EXPECT_EQ(turn_kyuushu_decide(1), 1);
  // Not on a later turn.
  test_discard(1, 5);
  EXPECT_EQ(turn_kyuushu_decide(1), 0);
}

TEST_F(TurnTest, WinCheckerRunWritesNoLogAndDecidesNoKyuushu) {
  quiet_hands();
  rule.kyuushu_kyuuhai = 1;
  kyoku_interrupted = 0;
  agari_checker.running = 1;
  hand(1, "19m19p19s123z234m5p", 16);
  current_seat = 1;
  scene_code = SCENE_AGARI_CHECKER;
  scene_turn();
  EXPECT_EQ(scene_code, SCENE_AGARI_CHECKER);
  EXPECT_EQ(ai_explain_count[1], 0);
  EXPECT_EQ(seat_player[1].hint_kyuushu, 0);
  // The discard is still decided (nine terminal and honour kinds: the thirteen-orphans plan
  // drops a simple), only silently.
  EXPECT_EQ(seat_player[1].ai_reason, 70020);
}

}  // namespace
