// The discard scene: its frame schedule, rons and their resolution, riichi completion.
#include "tests/turn/turn_fixture.h"

namespace {

// Fixture in which seat 1 is to throw tile 37 from its draw slot while every other seat holds a
// quiet hand. Tests either call scene_discard once per frame or call its steps one by one.
class DiscardTest : public TurnTable {
 protected:
  // Seat 1 throws the red dragon from its draw; nobody can use it.
  void SetUp() override {
    TurnTable::SetUp();
    quiet_hands();
    hand(1, "159m159p159s2466z", 37);
    current_seat = 1;
    // Slot 13 is the drawn tile, so the river records this discard as tsumogiri, as the river
    // check after frame 6 asserts.
    seat_tehai[1].discard_slot = 13;
    scene_code = SCENE_DISCARD;
    scene_step = 0;
  }
  // Frames until the scene is left (or `limit` frames); returns the frame that left it.
  static int run_until_left(int limit) {
    // Counting from 1 makes the return value the number of calls made. A result of 0 can only mean
    // the limit ran out.
    for (int frame = 1; frame <= limit; frame++) {
      scene_discard();
      if (scene_code != SCENE_DISCARD) return frame;
    }
    return 0;
  }
  // The seat holds its quiet hand and throws tile t from its draw.
  static void throws(int seat, int t) {
    // Odd and even seats get the same hands as quiet_hands, so only tile t differs from the quiet
    // table.
    hand(seat, seat % 2 ? "159m159p159s2466z" : "159m159p159s1357z", t);
    seat_tehai[seat].discard_slot = 13;
  }
  // Hands waiting on 5p with tanyao.
  static void wait_5p(int seat, int variant) {
    // Three different 46p shapes let up to three seats wait on 15 at once, as the triple-ron test
    // needs.
    static const char* const hands[3] = {"234m678m345s66s46p", "234s567s678m22m46p",
                                         "345m456s678s88p46p"};
    hand(seat, hands[variant]);
  }
};

TEST_F(DiscardTest, FrameScheduleAtSpeedThree) {
  option.discard_speed = 3;  // f = 4
  ASSERT_EQ(discard_frame_base(), 4);
  // Frames 1 to 4 are the wait of f = 4, and the tile stays in slot 13 through them.
  for (int frame = 1; frame <= 4; frame++) scene_discard();
  EXPECT_EQ(seat_tehai[1].hai[13], 37);
  scene_discard();  // 5: the tile leaves the hand
  EXPECT_EQ(seat_tehai[1].hai[13], 0);
  // On frame f + 1 the tile sits in transit_hai, and only on f + 2 does it enter the river.
  EXPECT_EQ(transit_hai, 37);
  EXPECT_EQ(seat_kawa[1].count, 0);
  scene_discard();  // 6: the river
  EXPECT_EQ(seat_kawa[1].count, 1);
  EXPECT_EQ(seat_kawa[1].hai[0], 37);
  EXPECT_EQ(seat_kawa[1].tsumogiri[0], 1);
  EXPECT_EQ(se_request[SE_CUT], 1);
  // A pon claimed now is made at 9.
  hand(3, "159m159p159s2477z");
  // The claim is made after frame 6. Frames 7 and 8 stay in the discard scene, and frame 9 hands
  // the turn to the claimer.
  seat_player[3].claim = CLAIM_PON;
  scene_discard();
  scene_discard();
  EXPECT_EQ(scene_code, SCENE_DISCARD);
  scene_discard();  // 9
  EXPECT_EQ(scene_code, SCENE_TURN);
  EXPECT_EQ(current_seat, 3);
  EXPECT_EQ(scene_step, 0);
}

TEST_F(DiscardTest, NextSeatAtFourteenAtSpeedThree) {
  option.discard_speed = 3;
  // With no claim the scene lasts until frame 14, five frames past the frame where a pon is made.
  EXPECT_EQ(run_until_left(30), 14);
  EXPECT_EQ(scene_code, SCENE_DRAW);
  EXPECT_EQ(current_seat, 2);
  // Passed and same-turn furiten marks from the resolution step.
  EXPECT_EQ(seat_yomi[2].passed[37], 1);
  EXPECT_EQ(seat_yomi[1].passed[37], 0);
  // The discarder gets no passed mark. Seat 2, the next to draw, gets a passed mark, and seat 0
  // gets same-turn furiten on 37.
  EXPECT_EQ(seat_yomi[0].doujun_furiten[37], 1);
}

TEST_F(DiscardTest, FourKansAbortAtTenAndFourRiichiAtThirteen) {
  option.discard_speed = 3;
  rule.suukan_sanra = 1;
  rule.suucha_riichi = 1;
  // Four kans are spread over three seats, so suukan_sanra aborts at frame 10, before the next
  // seat's draw.
  test_meld(0, 2, NAKI_MINKAN);
  test_meld(0, 12, NAKI_MINKAN);
  test_meld(2, 22, NAKI_ANKAN);
  test_meld(3, 31, NAKI_ANKAN);
  EXPECT_EQ(run_until_left(30), 10);
  EXPECT_EQ(scene_code, SCENE_TOCHUU_RYUUKYOKU);
  EXPECT_EQ(button_hover, TOCHUU_SUUKAN);
  EXPECT_EQ(panel_visible, 1);

  // SetUp resets the records and calls quiet_hands, whose hand helper clears the melds. The
  // four-riichi case therefore runs without the kans.
  SetUp();
  option.discard_speed = 3;
  rule.suucha_riichi = 1;
  for (int s = 0; s < 4; s++) seat_player[s].riichi = seat_player[s].riichi_stick = 1;
  EXPECT_EQ(run_until_left(30), 13);
  EXPECT_EQ(button_hover, TOCHUU_SUUCHA_RIICHI);
}

TEST_F(DiscardTest, FastestSpeedTakesTheDiscardAtOnce) {
  option.discard_speed = 5;
  scene_discard();
  EXPECT_EQ(transit_hai, 37);
  EXPECT_EQ(run_until_left(30), 9);  // ten frames in all
}

TEST_F(DiscardTest, RiichiCallOutPausesSixteenFrames) {
  option.discard_speed = 3;
  seat_player[1].riichi_pending = 1;
  // The odd 25002 shows that completion takes exactly 1000 and keeps the last digit, ending at
  // 24002.
  seat_player[1].ten = 25002;
  for (int frame = 1; frame <= 6; frame++) scene_discard();
  EXPECT_EQ(seat_player[1].callout, CALLOUT_RIICHI);
  // The table drawn in the same frame has already counted the label's first frame.
  EXPECT_EQ(seat_player[1].callout_frames, CALLOUT_FRAMES - 1);
  EXPECT_EQ(seat_kawa[1].riichi[0], 1);
  // Frames 7 to 22 use up the 16-frame delay while the scene stays at step 6.
  EXPECT_EQ(scene_delay, 16);
  for (int frame = 7; frame <= 22; frame++) scene_discard();
  EXPECT_EQ(scene_step, 6);
  scene_discard();  // 23: step 7
  EXPECT_EQ(scene_step, 7);
  // On frame 24, step 8, the stick is still not placed.
  scene_discard();
  EXPECT_EQ(seat_player[1].riichi_stick, 0);
  scene_discard();  // 25: step 9, the riichi is completed
  EXPECT_EQ(seat_player[1].riichi_stick, 1);
  EXPECT_EQ(seat_player[1].riichi, 1);
  EXPECT_EQ(seat_player[1].riichi_pending, 0);
  EXPECT_EQ(seat_player[1].ippatsu, 1);
  EXPECT_EQ(seat_player[1].ten, 24002);
  EXPECT_EQ(seat_yomi[1].riichi_furiten[37], 1);
  // Index 11 is seat 1's chara_id, which the fixture sets to 10 + seat.
  EXPECT_EQ(seiseki_riichi[11].riichi_count[1], 1);
}

TEST_F(DiscardTest, PonOfTheRiichiTileComesAfterTheRiichiIsCompleted) {
  option.discard_speed = 3;
  seat_player[1].riichi_pending = 1;
  hand(3, "159m159p159s2477z");
  for (int frame = 1; frame <= 6; frame++) scene_discard();
  // The claim is made while the riichi is still pending. Completion on the same tile still happens
  // before the turn passes.
  seat_player[3].claim = CLAIM_PON;  // as if the human's prompt or a rule had claimed it
  seat_player[3].claim_variant = 2;
  run_until_left(40);
  EXPECT_EQ(scene_code, SCENE_TURN);
  EXPECT_EQ(current_seat, 3);
  EXPECT_EQ(seat_player[1].riichi_stick, 1);
  EXPECT_EQ(seat_player[1].riichi, 1);
  EXPECT_EQ(seat_player[1].ippatsu, 0);  // the call ends every ippatsu
}

TEST_F(DiscardTest, RiichiCompletionKeepsTheTieDigits) {
  chiicha = 2;
  // Digits from seat 2: seat 2 +3, seat 3 -1 (negative), seat 0 +1, seat 1 0.
  const int before[4] = {25001, 25000, 25003, -5001};
  for (int s = 0; s < 4; s++) seat_player[s].ten = before[s];
  seat_player[3].riichi_pending = 1;
  // Only the riichi seat pays: -5001 - 1000 = -6001. The other three scores keep their digits
  // unchanged.
  discard_riichi_complete(3);
  EXPECT_EQ(seat_player[0].ten, 25001);
  EXPECT_EQ(seat_player[1].ten, 25000);
  EXPECT_EQ(seat_player[2].ten, 25003);
  EXPECT_EQ(seat_player[3].ten, -6001);
}

TEST_F(DiscardTest, RonOnTheRiichiTilePaysNoStick) {
  option.discard_speed = 3;
  // Seat 1 throws 15, which completes seat 2's 46p wait.
  throws(1, 15);
  seat_player[1].riichi_pending = 1;
  wait_5p(2, 0);
  run_until_left(40);
  EXPECT_EQ(scene_code, SCENE_AGARI);
  EXPECT_EQ(agari.winner, 2);
  EXPECT_EQ(agari.houjuu_seat, 1);
  EXPECT_EQ(agari.won[2], 1);
  EXPECT_EQ(first_ron_winner, 2);
  // The ron settles before step 9, so no stick is placed, the score stays 25000 and no riichi is
  // counted.
  EXPECT_EQ(seat_player[1].riichi_stick, 0);
  EXPECT_EQ(seat_player[1].riichi, 0);
  EXPECT_EQ(seat_player[1].ten, 25000);
  EXPECT_EQ(seiseki_riichi[11].riichi_count[1], 0);
}

TEST_F(DiscardTest, HeadBumpKeepsTheNearerSeat) {
  throws(1, 15);
  wait_5p(2, 0);
  wait_5p(3, 1);
  // These steps run take, river and ron tests without the frame schedule, so resolution can be
  // examined directly.
  discard_take(1);
  discard_river(1);
  discard_ron_tests(1);
  ASSERT_EQ(seat_player[2].claim, CLAIM_RON);
  ASSERT_EQ(seat_player[3].claim, CLAIM_RON);
  // double_ron is turned off only after both claims are made. Resolution then keeps seat 2, the
  // first seat after discarder 1.
  rule.double_ron = 0;
  EXPECT_EQ(discard_ron_resolve(1), 1);
  EXPECT_EQ(agari.winner, 2);
  EXPECT_EQ(seat_player[3].claim, CLAIM_NONE);
  // The dealer is seat 0, so winner seat 2 is not the dealer.
  EXPECT_EQ(oya_agari, 0);
}

TEST_F(DiscardTest, DoubleRonKeepsTheLaterClaim) {
  throws(1, 15);
  wait_5p(2, 0);
  wait_5p(3, 1);
  rule.double_ron = 1;
  discard_take(1);
  discard_river(1);
  discard_ron_tests(1);
  EXPECT_EQ(discard_ron_resolve(1), 1);
  EXPECT_EQ(agari.winner, 2);
  // With double ron, the first winner's claim is settled and cleared, while seat 3's claim is left
  // standing.
  EXPECT_EQ(seat_player[2].claim, CLAIM_NONE);
  EXPECT_EQ(seat_player[3].claim, CLAIM_RON);
}

TEST_F(DiscardTest, TripleRonAbortsEvenWithoutDoubleRon) {
  rule.sancha_hou = 1;
  rule.double_ron = 0;
  // Seat 0 discards so that seats 1 to 3 can all wait on 15, using the three hand variants.
  current_seat = 0;
  throws(0, 15);
  wait_5p(1, 0);
  wait_5p(2, 1);
  wait_5p(3, 2);
  discard_take(0);
  discard_river(0);
  discard_ron_tests(0);
  EXPECT_EQ(discard_ron_resolve(0), 1);
  EXPECT_EQ(scene_code, SCENE_TOCHUU_RYUUKYOKU);
  EXPECT_EQ(button_hover, TOCHUU_SANCHAHOU);
}

TEST_F(DiscardTest, FuritenSeatsGetNoRon) {
  throws(1, 15);
  wait_5p(2, 0);
  // Each of the three seats is furiten a different way: seat 2 by its own river, seat 3 by
  // same-turn furiten, seat 0 by riichi furiten.
  test_discard(2, 15);  // its own river
  wait_5p(3, 1);
  seat_yomi[3].doujun_furiten[15] = 1;
  wait_5p(0, 2);
  seat_yomi[0].riichi_furiten[15] = 1;
  discard_take(1);
  discard_river(1);
  discard_ron_tests(1);
  for (int v : {0, 2, 3}) EXPECT_EQ(seat_player[v].claim, CLAIM_NONE) << v;
  // A claim that turns out furiten at the resolution wins nothing.
  seat_player[3].claim = CLAIM_RON;
  EXPECT_EQ(discard_ron_resolve(1), 0);
  EXPECT_EQ(scene_code, SCENE_DISCARD);
}

TEST_F(DiscardTest, HumanFalseRonForgivenWhenAComRons) {
  throws(1, 15);
  wait_5p(2, 0);
  discard_take(1);
  discard_river(1);
  discard_ron_tests(1);
  // Seat 0 holds a quiet hand, so its ron is false.
  seat_player[0].claim = CLAIM_RON;  // from the human's prompt
  seat_player[0].chombo_pending = 1;
  EXPECT_EQ(discard_ron_resolve(1), 1);
  EXPECT_EQ(seat_player[0].claim, CLAIM_NONE);
  EXPECT_EQ(banner_id, BANNER_CHOMBO_FORGIVEN);
  EXPECT_EQ(banner_frames, 120);
  EXPECT_EQ(scene_code, SCENE_AGARI);
  EXPECT_EQ(agari.winner, 2);
}

TEST_F(DiscardTest, RonWithoutYakuIsNoClaim) {
  throws(1, 15);
  hand(2, "123m789m345s11s46p");  // no yaku on 5p
  discard_take(1);
  discard_river(1);
  discard_ron_tests(1);
  EXPECT_EQ(seat_player[2].claim, CLAIM_NONE);
}

TEST_F(DiscardTest, NoSlotChosenThrowsTheLastTile) {
  // With no slot chosen, the highest occupied slot is thrown, which is 13 holding 37.
  seat_tehai[1].discard_slot = DISCARD_NONE;
  discard_take(1);
  EXPECT_EQ(transit_hai, 37);
  // The first take emptied slot 13, so the fallback moves down to slot 12.
  seat_tehai[1].discard_slot = 13;  // now empty
  discard_take(1);
  EXPECT_EQ(transit_hai, 36);  // slot 12
}

TEST_F(DiscardTest, FullRiverTakesNoMore) {
  // Thirty-two discards fill the river, and a further discard leaves the count unchanged.
  for (int i = 0; i < 32; i++) test_discard(1, 31);
  discard_take(1);
  discard_river(1);
  EXPECT_EQ(seat_kawa[1].count, 32);
}

TEST_F(DiscardTest, KuikaeDiscardForfeitsTheWin) {
  for (int kuikae_allowed : {0, 1}) {
    // SetUp reruns on each pass, so the kuikae-off and kuikae-on cases start from the same table.
    SetUp();
    rule.kuikae = kuikae_allowed;
    player& p = seat_player[1];
    p.naki_turn = 1;
    // After a call (naki_turn 1), throwing 37, which is listed as a kuikae tile, is a kuikae
    // discard. With the rule off this forfeits the win and sets fold_suspicion to 30.
    p.kuikae_hai[0] = 37;
    discard_take(1);
    discard_river(1);
    EXPECT_EQ(p.agari_houki, kuikae_allowed ? 0 : 1);
    EXPECT_EQ(p.fold_suspicion, kuikae_allowed ? 0 : 30);
    EXPECT_EQ(p.kuikae_hai[0], 0);  // never marked twice
  }
}

}  // namespace
