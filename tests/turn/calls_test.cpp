// Calls at the resolution step, abortive draws and the wall end.
#include "tests/turn/turn_fixture.h"

namespace {

class CallsTest : public TurnTable {
 protected:
  void SetUp() override {
    TurnTable::SetUp();
    quiet_hands();
    current_seat = 1;
    scene_code = SCENE_DISCARD;
  }
  static void claim(int seat, int kind, int variant = 0, int aka = 0) {
    seat_player[seat].claim = kind;
    seat_player[seat].claim_variant = variant;
    seat_player[seat].claim_aka = aka;
  }
  static int held(int seat, int t, int aka) {
    int n = 0;
    for (int i = 0; i < 14; i++)
      if (seat_tehai[seat].hai[i] == t && seat_tehai[seat].aka[i] == aka) n++;
    return n;
  }
};

// Seat 2 asks for a chi and seat 3 for a pon on the same 3m discarded by seat 1. The pon wins, and
// only seat 3 gets a meld.
TEST_F(CallsTest, PonBeatsChi) {
  test_discard(1, 3);
  hand(2, "45m159p159s24567z");
  hand(3, "33m159p159s24567z");
  claim(2, CLAIM_CHI, 0);
  claim(3, CLAIM_PON, 2);
  // The offset is zeroed first, so the check at the end shows that the call recomputes it. With
  // discarder 1 and caller 3 it is (1 + 4 - 3) % 4 = 2.
  yama_turn_offset = 0;
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(current_seat, 3);
  EXPECT_EQ(seat_naki[3].hai[0], 3);
  EXPECT_EQ(seat_naki[3].type[0], NAKI_PON);
  EXPECT_EQ(seat_naki[3].called_pos[0], 2);
  EXPECT_EQ(held(3, 3, 0), 0);
  // The chi that lost leaves seat 2 with no meld. The claimed tile leaves seat 1's river but stays
  // marked as called.
  EXPECT_EQ(seat_naki[2].hai[0], 0);
  EXPECT_EQ(seat_kawa[1].hai[0], 0);
  EXPECT_EQ(seat_kawa[1].called[0], 1);
  EXPECT_EQ(scene_code, SCENE_TURN);
  EXPECT_EQ(scene_delay, 20);
  EXPECT_EQ(seat_player[3].callout, CALLOUT_PON);
  EXPECT_EQ(seat_player[3].naki_turn, 1);
  EXPECT_EQ(seat_player[3].naki_open, 1);
  EXPECT_EQ(seat_player[3].claim, CLAIM_NONE);
  // After a pon the only forbidden swap is the claimed tile itself. The second kuikae slot stays
  // 0.
  EXPECT_EQ(seat_player[3].kuikae_hai[0], 3);
  EXPECT_EQ(seat_player[3].kuikae_hai[1], 0);
  EXPECT_EQ(kyoku_interrupted, 1);
  EXPECT_EQ(yama_turn_offset, (1 + 4 - 3) % 4);
}

// Seat 3 is not the seat after the discarder (seat 1), so its chi is refused. discard_calls
// returns 0, the turn stays with seat 1 and the tile stays in the river.
TEST_F(CallsTest, OnlyTheNextSeatMayChi) {
  test_discard(1, 3);
  hand(3, "45m159p159s24567z");
  claim(3, CLAIM_CHI, 0);
  EXPECT_EQ(discard_calls(1), 0);
  EXPECT_EQ(current_seat, 1);
  EXPECT_EQ(seat_naki[3].hai[0], 0);
  EXPECT_EQ(seat_kawa[1].hai[0], 3);
}

// An open kan does not use the 20-frame turn scene that a pon uses. It moves to SCENE_KAN and
// leaves naki_turn at 0.
TEST_F(CallsTest, OpenKanGoesToTheKanScene) {
  test_discard(2, 31);
  hand(0, "111z159m159p159s");  // three easts
  claim(0, CLAIM_KAN, 1);
  // SetUp made seat 1 current, but the discarder here is seat 2.
  current_seat = 2;
  ASSERT_EQ(discard_calls(2), 1);
  EXPECT_EQ(scene_code, SCENE_KAN);
  EXPECT_EQ(seat_naki[0].type[0], NAKI_MINKAN);
  EXPECT_EQ(held(0, 31, 0), 0);
  EXPECT_EQ(seat_player[0].naki_turn, 0);
  EXPECT_EQ(seat_player[0].callout, CALLOUT_KAN);
}

// One chi: t is the discard, variant picks its place in the run, partners is the caller's hand,
// and second is the other forbidden swap tile (0 for none).
struct KuikaeCase {
  int t;
  int variant;
  const char* partners;
  int second;
};

class ChiKuikae : public CallsTest, public ::testing::WithParamInterface<KuikaeCase> {};

TEST_P(ChiKuikae, SwapTilesOfTheRun) {
  const KuikaeCase& c = GetParam();
  test_discard(1, c.t);
  hand(2, c.partners);
  claim(2, CLAIM_CHI, c.variant);
  ASSERT_EQ(discard_calls(1), 1);
  // The meld records the lowest tile of the run as t - variant. For example, t = 6 with variant 2
  // gives 4, the run 4-5-6m.
  EXPECT_EQ(seat_naki[2].hai[0], c.t - c.variant);
  EXPECT_EQ(seat_naki[2].type[0], NAKI_CHI);
  EXPECT_EQ(seat_player[2].kuikae_hai[0], c.t);
  EXPECT_EQ(seat_player[2].kuikae_hai[1], c.second);
}

// 3 with 45m forbids 3 and 6 as well. 7 with 89m has no tile past 9, and 3 with 12m has none below
// 1, so second is 0. 6 with 45m forbids 3. A closed wait like 46m for 5 has no second tile.
INSTANTIATE_TEST_SUITE_P(Cases, ChiKuikae,
                         ::testing::Values(KuikaeCase{3, 0, "45m159p159s24567z", 6},
                                           KuikaeCase{7, 0, "89m159p159s24567z", 0},
                                           KuikaeCase{6, 2, "45m159p159s24567z", 3},
                                           KuikaeCase{3, 2, "12m159p159s24567z", 0},
                                           KuikaeCase{5, 1, "46m159p159s24567z", 0}));

// Seven earlier discards by seat 2 come first. A pon of the dragon 37 still leaves first_naki_turn
// at 0.
TEST_F(CallsTest, FirstCallTurnOnlyForANonValueTile) {
  for (int i = 0; i < 7; i++) test_discard(2, 31 + i % 4);
  test_discard(1, 37);
  hand(2, "77z159m159p159s24z");
  claim(2, CLAIM_PON, 2);
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(seat_player[2].first_naki_turn, 0);  // a dragon pon
  // A later call never sets it: the seat's hand is open already.
  test_discard(1, 3);
  hand(2, "45m159p159s246z");
  claim(2, CLAIM_CHI, 0);
  // The pon moved the turn to seat 2, so the discarder is made current again.
  current_seat = 1;
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(seat_player[2].first_naki_turn, 0);

  // Calling SetUp again resets every seat for a second scenario inside the same test.
  SetUp();
  for (int i = 0; i < 7; i++) test_discard(2, 31 + i % 4);
  test_discard(1, 3);
  hand(2, "45m159p159s24567z");
  claim(2, CLAIM_CHI, 0);
  ASSERT_EQ(discard_calls(1), 1);
  // After the same seven discards, a chi of the simple 3m sets first_naki_turn to 7.
  EXPECT_EQ(seat_player[2].first_naki_turn, 7);
}

// plain_fives picks which hand is dealt. claim_aka is the red choice sent with the claim. The last
// three fields are the expected meld red flag and the 5m counts left in the hand.
struct RedChiCase {
  const char* name;
  int plain_fives;  // plain 5m held besides the red one
  int claim_aka;
  int red_in_meld;
  int red_left;
  int plain_left;
};

class ChiRedFive : public CallsTest, public ::testing::WithParamInterface<RedChiCase> {};

// Seat 2 chis 3m from seat 1 with 4m and a 5m.
TEST_P(ChiRedFive, PlainCopiesFirst) {
  const RedChiCase& c = GetParam();
  test_discard(1, 3);
  hand(2, c.plain_fives ? "455m159p159s2456z" : "45m159p159s24567z");
  // In both hands 5m sits at index 1, right after the 4m.
  seat_tehai[2].aka[1] = 1;  // the first 5m is the red one
  claim(2, CLAIM_CHI, 0, c.claim_aka);
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(seat_naki[2].aka[0] != 0, c.red_in_meld == 1);
  EXPECT_EQ(held(2, 5, 1), c.red_left);
  EXPECT_EQ(held(2, 5, 0), c.plain_left);
  EXPECT_EQ(held(2, 4, 0), 0);
}

// With only the red 5m held, it goes into the meld. With a plain copy held too, claim_aka 0 uses
// the plain one and claim_aka 1 uses the red one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChiRedFive,
    ::testing::Values(RedChiCase{"OnlyRedHeld", 0, 0, 1, 0, 0},
                      RedChiCase{"PlainTakenFirst", 1, 0, 0, 1, 0},
                      RedChiCase{"RedAskedFor", 1, 1, 1, 0, 1}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Asking for a red five without holding one falls back to the plain 5m and leaves the meld
// unmarked.
TEST_F(CallsTest, ChiAskingForARedFiveNotHeldMarksNoRed) {
  test_discard(1, 3);
  hand(2, "45m159p159s24567z");  // plain 5m only
  claim(2, CLAIM_CHI, 0, 1);
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(seat_naki[2].aka[0], 0);
  EXPECT_EQ(held(2, 5, 0), 0);
}

// Seat 1 discards 15 marked red, and seat 3 pons it with claim variant 2. The meld's red field
// becomes 2.
TEST_F(CallsTest, PonOfARedDiscardMarksTheMeld) {
  test_discard(1, 15, 1);
  hand(3, "55p159m159s24567z");
  claim(3, CLAIM_PON, 2);
  ASSERT_EQ(discard_calls(1), 1);
  EXPECT_EQ(seat_naki[3].aka[0], 2);
}

// The number of kans given to seat 0 and to seat 2, and the expected result of
// discard_suukan_abort.
struct KanCase {
  const char* name;
  int seat_a_kans;
  int seat_b_kans;
  int aborts;
};

class FourKans : public CallsTest, public ::testing::WithParamInterface<KanCase> {};

TEST_P(FourKans, OnlyWhenSpreadOverSeats) {
  const KanCase& c = GetParam();
  rule.suukan_sanra = 1;
  // Seat 0 alternates open and closed kans, so both meld types count.
  for (int i = 0; i < c.seat_a_kans; i++) test_meld(0, 1 + i, i % 2 ? NAKI_ANKAN : NAKI_MINKAN);
  for (int i = 0; i < c.seat_b_kans; i++) test_meld(2, 11 + i, NAKI_MINKAN);
  EXPECT_EQ(discard_suukan_abort(), c.aborts);
  EXPECT_EQ(scene_code == SCENE_TOCHUU_RYUUKYOKU, c.aborts == 1);
}

// Four kans held by one seat do not abort. Three plus one does, and two plus one is too few.
INSTANTIATE_TEST_SUITE_P(Cases, FourKans,
                         ::testing::Values(KanCase{"OneSeat", 4, 0, 0},
                                           KanCase{"TwoSeats", 3, 1, 1},
                                           KanCase{"OnlyThree", 2, 1, 0}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// With the rule off, four kans spread over three seats still do not abort.
TEST_F(CallsTest, FourKansNeedTheRule) {
  rule.suukan_sanra = 0;
  test_meld(0, 1, NAKI_MINKAN);
  test_meld(0, 2, NAKI_MINKAN);
  test_meld(2, 3, NAKI_MINKAN);
  test_meld(3, 4, NAKI_ANKAN);
  EXPECT_EQ(discard_suukan_abort(), 0);
}

// kyoku_interrupted is 0, so no call has happened yet. All four seats throw the same tile 32 on
// the first go-around, and the step to seat 0 aborts the hand.
TEST_F(CallsTest, FourWindsAbortOnTheFirstGoAround) {
  rule.suufon_renda = 1;
  kyoku_interrupted = 0;
  for (int s = 0; s < 4; s++) test_discard(s, 32);
  discard_next_seat(3);
  EXPECT_EQ(current_seat, 0);
  EXPECT_EQ(scene_code, SCENE_TOCHUU_RYUUKYOKU);
  EXPECT_EQ(button_hover, TOCHUU_SUUFON);

  SetUp();
  rule.suufon_renda = 1;
  kyoku_interrupted = 0;
  // Seat 2 throws a different tile, so the hand goes on to the next draw.
  for (int s = 0; s < 4; s++) test_discard(s, s == 2 ? 31 : 32);
  discard_next_seat(3);
  EXPECT_EQ(scene_code, SCENE_DRAW);
}

// Without any abort, the seat number wraps from 3 to 0 and the draw scene starts again at step 0.
TEST_F(CallsTest, SeatAfterSeatThreeIsSeatZero) {
  discard_next_seat(3);
  EXPECT_EQ(current_seat, 0);
  EXPECT_EQ(scene_code, SCENE_DRAW);
  EXPECT_EQ(scene_step, 0);
}

// yama_pos 122 is the same position the chain tests use for the last discard with no kans. Three
// nagashi rivers with sancha_hou on become a hand to settle at the wall end.
class WallEnd : public CallsTest {
 protected:
  void SetUp() override {
    CallsTest::SetUp();
    yama_pos = 122;
    rule.sancha_hou = 1;
    // Seats 0, 1 and 2 threw only terminals and honours; seat 3 threw a simple.
    for (int s = 0; s < 3; s++) {
      test_discard(s, 1);
      test_discard(s, 31 + s);
    }
    test_discard(3, 5);
  }
};

// With the sancha rule on, three nagashi rivers abort the hand as TOCHUU_SAN_NAGASHI, and each of
// the three seats is marked with CLAIM_NAGASHI.
TEST_F(WallEnd, ThreeNagashiRiversAbort) {
  discard_next_seat(3);
  EXPECT_EQ(scene_code, SCENE_TOCHUU_RYUUKYOKU);
  EXPECT_EQ(button_hover, TOCHUU_SAN_NAGASHI);
  for (int s = 0; s < 3; s++) EXPECT_EQ(seat_player[s].claim, CLAIM_NAGASHI);
}

// With the nagashi mangan yaku turned off, no river qualifies. The hand is an ordinary exhaustive
// draw with no claims set.
TEST_F(WallEnd, WithoutNagashiManganItIsAnOrdinaryDraw) {
  yaku_table[YAKU_NAGASHI_MANGAN].enabled = 0;
  discard_next_seat(3);
  EXPECT_EQ(scene_code, SCENE_RYUUKYOKU);
  for (int s = 0; s < 4; s++) EXPECT_EQ(seat_player[s].claim, CLAIM_NONE);
}

// A called tile in seat 2's river spoils it and leaves seats 0 and 1 as candidates. double_ron is
// off and the dealer is seat 1.
TEST_F(WallEnd, CalledDiscardSpoilsARiver) {
  seat_kawa[2].called[0] = 1;
  seat_kawa[2].hai[0] = 0;
  rule.double_ron = 0;
  oya = 1;
  discard_next_seat(3);
  // Two candidates left: the one nearest the dealer (seat 1 itself) is settled.
  EXPECT_EQ(scene_code, SCENE_AGARI);
  EXPECT_EQ(agari.winner, 1);
  EXPECT_EQ(seat_player[0].claim, CLAIM_NONE);
}

}  // namespace
