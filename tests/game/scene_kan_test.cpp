/*
 * Drives the kan scene one scene_frame at a time and checks the shared table state it leaves at
 * chosen steps: melds, hand slots, kan records, dora count, furiten marks, claims and the scene it
 * hands over to. The fixture gives every seat a hand with no wait on the kan tiles. It puts
 * distinct replacement tiles in slots 132 to 135 and indicators in the even slots from 130 down to
 * 122, so a test can tell which slot a drawn tile came from. A test builds its hands, calls
 * enter() to start the scene at step 0, then advances it with run_to_step or frames_until_left.
 * Tests that loop over cases call SetUp at the top of each pass so one case's table does not carry
 * into the next.
 */
#include <gtest/gtest.h>

#include "state/yaku.h"
#include "tests/core/table_fixture.h"
#include "tests/game/scene_driver.h"

namespace {

// Tiles the tests make kans of; the filler hands hold none of them.
constexpr int32_t P5 = 15, M1 = 1, M5 = 5, S7 = 27;

class SceneKan : public ::testing::Test {
 protected:
  // Puts the table at a fixed start: seat 0 deals in the east round, one indicator shows, and
  // every seat holds 25000 points and the filler hand.
  void SetUp() override {
    load_pattern_table();
    scene_records_reset();
    oya = 0;
    bakaze = BAKAZE_TON;
    chiicha = 0;
    yama_pos = 60;
    // Tests count kan indicators up from this one.
    dora_count = 1;
    // Replacement tiles and indicators, each recognisable.
    yama[134] = {11, 0};
    // The replacements carry tiles 11 to 14 and are taken in the order 134, 135, 132, 133; the one
    // in 132 has aka set so the red flag can be seen following the tile into the hand.
    yama[135] = {12, 0};
    yama[132] = {13, 1};
    yama[133] = {14, 0};
    // i from 0 to 4 fills slots 130, 128, 126, 124 and 122 with tiles 31 to 35, which FourKans
    // checks are still there after four kans.
    for (int i = 0; i < 5; i++) yama[130 - 2 * i] = {31 + i, 0};
    for (int s = 0; s < SEATS; s++) {
      seat_player[s].ten = 25000;
      filler(s);
    }
  }
  void TearDown() override { scene_records_reset(); }

  // Thirteen tiles far from any wait on the kan tiles.
  static void filler(int seat) { set_hand_text(seat, "369m369p36s12345z"); }
  // Appends a meld in the first slot whose hai is 0 and raises the seat's meld counters, so a free
  // slot must exist. Example: meld(2, S7, NAKI_MINKAN) on an empty record writes slot 0 and leaves
  // naki_count and naki_open at 1 each.
  static void meld(int seat, int32_t t, int32_t type, int32_t aka = 0) {
    naki& m = seat_naki[seat];
    int j = 0;
    while (m.hai[j] != 0) j++;
    m.hai[j] = t;
    m.type[j] = type;
    m.aka[j] = aka;
    seat_player[seat].naki_count++;
    // A closed kan counts as a meld but leaves naki_open alone, so the hand still counts as
    // closed.
    if (type != NAKI_ANKAN) seat_player[seat].naki_open++;
  }
  // Seat 1 holds a pon of 5p and has drawn the fourth 5p.
  static void added_kan_hand(int seat, int32_t aka = 0) {
    // The ten tiles of the text, the 5p in drawn slot 13 and the three in the pon make fourteen;
    // enter(seat, 13) then points the kan at that drawn 5p.
    set_hand_text(seat, "123m789m234s9s");
    seat_tehai[seat].hai[13] = P5;
    seat_tehai[seat].aka[13] = aka;
    meld(seat, P5, NAKI_PON);
  }
  // Tanyao waiting on 5p between 4p and 6p.
  static void waits_on_p5(int seat) { set_hand_text(seat, "234m567m345s66s46p"); }
  // Sets the state the turn scene leaves when a seat declares a kan of the tile in `slot`.
  // scene_delay 20 holds step 0 for twenty frames, which AddedKan relies on when it sees no change
  // after exactly twenty.
  static void enter(int seat, int32_t slot) {
    current_seat = seat;
    seat_tehai[seat].discard_slot = slot;
    seat_player[seat].callout = CALLOUT_KAN;
    seat_player[seat].callout_frames = CALLOUT_FRAMES;
    scene_delay = 20;
    scene_code = SCENE_KAN;
    scene_step = 0;
  }
  static void run_to_step(int32_t step) {
    // Stops at the step, on leaving the scene, or after 500 frames, so a stalled scene fails the
    // checks that follow instead of hanging the run.
    for (int guard = 0; scene_code == SCENE_KAN && scene_step < step && guard < 500; guard++) scene_frame();
  }
  // Counts every filled slot of the hand array, the drawn slot included.
  static int tiles_in_hand(int seat) {
    int n = 0;
    for (int32_t t : seat_tehai[seat].hai) n += t != 0;
    return n;
  }
  static int held(int seat, int32_t t) {
    int n = 0;
    for (int32_t x : seat_tehai[seat].hai) n += x == t;
    return n;
  }
};

}  // namespace

TEST_F(SceneKan, AddedKanUpgradesThePonAndDrawsFrom134) {
  struct Case {
    int32_t immediate;
    int32_t aka;
    int32_t dora_after;
  };
  // Each case gives kan_dora_immediate, whether the added 5p is red, and the dora count right
  // after step 10; the trace prints immediate * 10 + aka, so 11 marks the red case.
  for (const Case c : {Case{1, 0, 2}, Case{0, 0, 1}, Case{1, 1, 2}}) {
    SCOPED_TRACE(c.immediate * 10 + c.aka);
    SetUp();
    rule.kan_dora_immediate = c.immediate;
    added_kan_hand(1, c.aka);
    // Seat 2 is in riichi with ippatsu live, so the passing 5p must give it riichi furiten and the
    // kan must end its ippatsu.
    seat_player[2].riichi_stick = seat_player[2].riichi = 1;
    seat_player[2].ippatsu = 1;
    // A leftover selection on seat 0 that step 1 must clear.
    seat_tehai[0].discard_slot = 4;
    enter(1, 13);

    // Twenty frames only use up the delay set by enter, so the pon is still untouched at step 0.
    for (int f = 0; f < 20; f++) scene_frame();
    EXPECT_EQ(0, scene_step);
    EXPECT_EQ(NAKI_PON, seat_naki[1].type[0]);
    scene_frame();  // step 1
    EXPECT_EQ(NAKI_MINKAN, seat_naki[1].type[0]);
    EXPECT_EQ(c.aka == 1 ? 3 : 0, seat_naki[1].aka[0]);
    EXPECT_EQ(1, kan_is_kakan);
    EXPECT_EQ(0, kan_is_ankan);
    EXPECT_EQ(P5, kan_hai);
    EXPECT_EQ(c.aka, kan_aka);
    // Fourteen tiles less the 5p taken from slot 13 leave ten, and no 5p remains because the other
    // three are in the pon.
    EXPECT_EQ(10, tiles_in_hand(1));
    EXPECT_EQ(0, held(1, P5));
    EXPECT_EQ(0, seat_tehai[1].hai[13]);
    EXPECT_EQ(1, seat_player[1].naki_count);
    EXPECT_EQ(1, seat_player[1].naki_open);
    EXPECT_EQ(DISCARD_NONE, seat_tehai[0].discard_slot);
    EXPECT_EQ(1, kyoku_interrupted);

    // By the furiten step the 5p has passed every seat unrobbed: all four get same-turn furiten on
    // it, and only seat 2, in riichi, gets riichi furiten too.
    run_to_step(KAN_STEP_FURITEN);
    for (int s = 0; s < SEATS; s++) {
      EXPECT_EQ(1, seat_yomi[s].doujun_furiten[P5]) << s;
      EXPECT_EQ(s == 2 ? 1 : 0, seat_yomi[s].riichi_furiten[P5]) << s;
    }
    // At step 10 this becomes 2 only when kan_dora_immediate is set.
    EXPECT_EQ(1, dora_count);
    scene_frame();  // step 10
    EXPECT_EQ(c.dora_after, dora_count);
    EXPECT_EQ(0, seat_player[2].ippatsu);

    run_to_step(KAN_STEP_RINSHAN_TAKE);
    // The replacement, tile 11 from slot 134, is first held in transit and reaches seat 1's slot
    // 13 three frames later, when the turn scene takes over with that slot selected and rinshan
    // set.
    EXPECT_EQ(11, transit_hai);
    EXPECT_EQ(0, yama[134].hai);
    EXPECT_EQ(1, kan_count);
    EXPECT_EQ(0, seat_tehai[1].hai[13]);
    EXPECT_EQ(3, frames_until_left(SCENE_KAN));
    EXPECT_EQ(SCENE_TURN, scene_code);
    EXPECT_EQ(0, scene_step);
    EXPECT_EQ(11, seat_tehai[1].hai[13]);
    EXPECT_EQ(13, seat_tehai[1].discard_slot);
    EXPECT_EQ(1, rinshan);
    EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
  }
}

TEST_F(SceneKan, ClosedKanInRiichiMakesAMeldAndShowsItsIndicatorAtOnce) {
  rule.kan_dora_immediate = 0;
  set_hand_text(2, "555m123p456p789s1z");
  // Slot 1 holds a 5m from the text; marking it red makes the closed kan carry aka 1 although the
  // drawn fourth copy is plain.
  seat_tehai[2].aka[1] = 1;
  seat_tehai[2].hai[13] = M5;  // the drawn fourth copy
  seat_player[2].riichi = seat_player[2].riichi_stick = 1;
  seat_player[0].riichi_stick = 1;
  enter(2, 13);
  run_to_step(KAN_STEP_MAKE);
  const naki& m = seat_naki[2];
  EXPECT_EQ(M5, m.hai[0]);
  EXPECT_EQ(1, m.aka[0]);
  EXPECT_EQ(NAKI_ANKAN, m.type[0]);
  // riichi_ankan is set because seat 2 is in riichi.
  EXPECT_EQ(1, m.riichi_ankan[0]);
  EXPECT_EQ(0, m.slide[0]);
  EXPECT_EQ(1, kan_is_ankan);
  EXPECT_EQ(0, kan_is_kakan);
  EXPECT_EQ(1, seat_player[2].naki_count);
  EXPECT_EQ(0, seat_player[2].naki_open);
  EXPECT_EQ(0, held(2, M5));
  EXPECT_EQ(10, tiles_in_hand(2));
  // The ten remaining tiles fill slots 0 to 9 with no gap where the 5m were.
  for (int i = 0; i < 10; i++) EXPECT_NE(0, seat_tehai[2].hai[i]);

  run_to_step(KAN_STEP_DORA);
  // kan_dora_immediate is 0, yet the indicator turns at the dora step because this kan is closed.
  EXPECT_EQ(2, dora_count);
  EXPECT_EQ(0, ankan_robbable);
  for (int s = 0; s < SEATS; s++) {  // nothing could rob it, so nothing passed
    EXPECT_EQ(0, seat_yomi[s].doujun_furiten[M5]);
    EXPECT_EQ(0, seat_yomi[s].riichi_furiten[M5]);
  }
  frames_until_left(SCENE_KAN);
  EXPECT_EQ(SCENE_TURN, scene_code);
  EXPECT_EQ(11, seat_tehai[2].hai[13]);
}

TEST_F(SceneKan, NoKanDoraWithoutTheRule) {
  rule.kan_dora = 0;
  // A closed kan of 5m chosen in slot 0: kan_count rises, the indicator count stays at 1.
  set_hand_text(3, "5555m123p456p789s1z");
  enter(3, 0);
  frames_until_left(SCENE_KAN);
  EXPECT_EQ(1, dora_count);
  EXPECT_EQ(1, kan_count);
}

TEST_F(SceneKan, AnotherSeatRobsTheAddedKan) {
  // The robbing seat 2 deals only in the second pass, so oya_agari must be 1 only then.
  for (int32_t dealer : {0, 2}) {
    SCOPED_TRACE(dealer);
    SetUp();
    oya = dealer;
    added_kan_hand(1);
    waits_on_p5(2);
    enter(1, 13);
    run_to_step(KAN_STEP_ROB_TEST);
    EXPECT_EQ(CLAIM_RON, seat_player[2].claim);
    EXPECT_EQ(CLAIM_NONE, seat_player[3].claim);
    // One frame after the rob test, at step 6, the win scene takes over: seat 2 wins off seat 1 on
    // 5p by robbing, with tanyao.
    EXPECT_EQ(1, frames_until_left(SCENE_KAN));  // step 6
    EXPECT_EQ(SCENE_AGARI, scene_code);
    EXPECT_EQ(0, scene_step);
    EXPECT_EQ(2, agari.winner);
    EXPECT_EQ(1, agari.houjuu_seat);
    EXPECT_EQ(0, agari.tsumo);
    EXPECT_EQ(P5, agari.hai);
    EXPECT_EQ(1, chankan);
    EXPECT_EQ(0, agari_later);
    EXPECT_EQ(2, first_ron_winner);
    EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
    EXPECT_EQ(1, panel_visible);
    EXPECT_EQ(dealer == 2 ? 1 : 0, oya_agari);
    EXPECT_EQ(1, yaku_flags[YAKU_CHANKAN]);
    EXPECT_EQ(1, yaku_flags[YAKU_TANYAO]);
    EXPECT_GT(seat_player[2].ten_delta, 0);
    EXPECT_EQ(-seat_player[2].ten_delta, seat_player[1].ten_delta);
    // Slot 134 keeps tile 11: a robbed kan draws no replacement.
    EXPECT_EQ(0, kan_count);  // no replacement tile
    EXPECT_EQ(11, yama[134].hai);
  }
}

TEST_F(SceneKan, ASeatThatMayNotWinDoesNotRob) {
  added_kan_hand(1);
  waits_on_p5(2);
  // agari_houki keeps seat 2 from claiming although it waits on 5p, so the kan runs its whole
  // course: 38 frames to the turn scene, the same each closed kan in FourKans takes.
  seat_player[2].agari_houki = 1;
  enter(1, 13);
  EXPECT_EQ(38, frames_until_left(SCENE_KAN));
  EXPECT_EQ(SCENE_TURN, scene_code);
  EXPECT_EQ(1, kan_count);
}

TEST_F(SceneKan, OnlyThirteenOrphansRobsAClosedKanAndOnlyByTheRule) {
  for (int32_t allowed : {1, 0}) {
    SCOPED_TRACE(allowed);
    SetUp();
    // Seat 2's ordinary wait on 1m never robs the closed kan; seat 3's thirteen orphans does only
    // while kokushi_ankan_chankan is 1, and ankan_robbable follows that rule.
    rule.kokushi_ankan_chankan = allowed;
    set_hand_text(1, "1111m456p789s234s5z");
    set_hand_text(2, "23m456p789s234s11z");        // a run waiting on 1m
    set_hand_text(3, "9m19p19s12345677z");         // thirteen orphans waiting on 1m
    enter(1, 0);
    run_to_step(KAN_STEP_ROB_TEST);
    EXPECT_EQ(1, kan_is_ankan);
    EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
    EXPECT_EQ(allowed == 1 ? CLAIM_RON : CLAIM_NONE, seat_player[3].claim);
    EXPECT_EQ(allowed, ankan_robbable);
    scene_frame();
    if (allowed == 1) {
      EXPECT_EQ(SCENE_AGARI, scene_code);
      EXPECT_EQ(3, agari.winner);
      // Either thirteen-orphans flag may be set; the sum checks exactly one is.
      EXPECT_EQ(1, yaku_flags[YAKU_KOKUSHI] + yaku_flags[YAKU_KOKUSHI_13]);
      EXPECT_EQ(1, chankan);
    } else {
      frames_until_left(SCENE_KAN);
      EXPECT_EQ(SCENE_TURN, scene_code);
      EXPECT_EQ(1, kan_count);
      // With robbing not allowed, seat 3 gets no same-turn furiten on 1m.
      EXPECT_EQ(0, seat_yomi[3].doujun_furiten[M1]);
    }
  }
}

TEST_F(SceneKan, ThreeClaimsAbortOrGoToTheFirstClaimant) {
  struct Case {
    int32_t sancha;
    int32_t double_ron;
    int32_t scene;
    int32_t later_claims;  // CLAIM_RON still held by seats 2 and 3
  };
  // With sancha_hou, three ron claims go to the abortive draw; otherwise seat 1, the first seat
  // after the kan seat 0, wins, and seats 2 and 3 keep CLAIM_RON for later settling only under
  // double_ron.
  for (const Case c : {Case{1, 1, SCENE_TOCHUU_RYUUKYOKU, 1}, Case{0, 1, SCENE_AGARI, 1},
                       Case{0, 0, SCENE_AGARI, 0}}) {
    SCOPED_TRACE(c.sancha * 10 + c.double_ron);
    SetUp();
    rule.sancha_hou = c.sancha;
    rule.double_ron = c.double_ron;
    added_kan_hand(0);
    for (int s = 1; s < SEATS; s++) waits_on_p5(s);
    enter(0, 13);
    run_to_step(KAN_STEP_ROB_TEST);
    for (int s = 1; s < SEATS; s++) EXPECT_EQ(CLAIM_RON, seat_player[s].claim) << s;
    scene_frame();
    EXPECT_EQ(c.scene, scene_code);
    EXPECT_EQ(0, scene_step);
    EXPECT_EQ(1, panel_visible);
    if (c.scene == SCENE_TOCHUU_RYUUKYOKU) {
      EXPECT_EQ(TOCHUU_SANCHAHOU, button_hover);
    } else {
      EXPECT_EQ(1, agari.winner);
      // The winner's own claim is cleared once taken.
      EXPECT_EQ(CLAIM_NONE, seat_player[1].claim);
      for (int s : {2, 3}) EXPECT_EQ(c.later_claims == 1 ? CLAIM_RON : CLAIM_NONE, seat_player[s].claim) << s;
    }
  }
}

TEST_F(SceneKan, HumanRobbingAfterThePromptIsSettledAtStepSix) {
  added_kan_hand(1);
  waits_on_p5(0);
  enter(1, 13);
  run_to_step(KAN_STEP_ROB_TEST);
  // No COM claims; the human answers the prompt, which returns to the kan scene.
  ASSERT_EQ(SCENE_HUMAN_CLAIM, scene_code);
  EXPECT_EQ(SCENE_KAN, scene_return);
  // Plays the human's answer as the prompt scene would: set the claim, then return to
  // scene_return; the next kan frame settles it at step 6.
  seat_player[0].claim = CLAIM_RON;
  scene_code = scene_return;
  scene_frame();
  EXPECT_EQ(SCENE_AGARI, scene_code);
  EXPECT_EQ(0, agari.winner);
  EXPECT_EQ(0, first_ron_winner);
  // Seat 0 deals from the fixture, so this is a dealer win.
  EXPECT_EQ(1, oya_agari);
  EXPECT_EQ(CLAIM_NONE, seat_player[0].claim);
}

TEST_F(SceneKan, AFailedFirstClaimLeavesNoClaimBehind) {
  // Under the two-han minimum robbing alone is not enough: the human's claim fails, the kan
  // stands, and seat 1's claim must not survive to be settled as a later winner.
  rule.ryanhan_shibari = 1;
  honba = 5;
  added_kan_hand(3);
  set_hand_text(0, "123m789p789s11z46p");  // complete with 5p, no yaku but robbing
  waits_on_p5(1);                          // tanyao and robbing: two han
  enter(3, 13);
  run_to_step(KAN_STEP_ROB_TEST);
  EXPECT_EQ(CLAIM_RON, seat_player[1].claim);
  ASSERT_EQ(SCENE_HUMAN_CLAIM, scene_code);
  seat_player[0].claim = CLAIM_RON;  // the human's answer to the prompt
  scene_code = scene_return;
  scene_frame();
  // The human's claim fails: the scene stays in the kan and every claim, seat 1's included, is
  // gone.
  EXPECT_EQ(SCENE_KAN, scene_code);
  for (int s = 0; s < SEATS; s++) EXPECT_EQ(CLAIM_NONE, seat_player[s].claim) << s;
  frames_until_left(SCENE_KAN);
  EXPECT_EQ(SCENE_TURN, scene_code);
  EXPECT_EQ(1, kan_count);
}

TEST_F(SceneKan, FourKansTakeTheirReplacementsFrom134_135_132_133) {
  rule.kan_dora_immediate = 0;
  // Closed kans of 1m, 5m, 21 and 31 in turn by seat 1 without re-running SetUp, so kan_count,
  // dora_count and the melds build up across passes.
  const int32_t kans[4] = {M1, M5, 21, 31};
  const int32_t drawn[4][2] = {{11, 0}, {12, 0}, {13, 1}, {14, 0}};
  for (int k = 0; k < 4; k++) {
    SCOPED_TRACE(k);
    // Four copies of the kan tile and the rest of the seat's tiles.
    tehai& h = seat_tehai[1];
    // Clearing every slot also drops the previous replacement from slot 13.
    for (int i = 0; i < TEHAI_SLOTS; i++) h.hai[i] = h.aka[i] = 0;
    for (int i = 0; i < 4; i++) h.hai[i] = kans[k];
    // Tile 19 fills up to 14 less three per kan already melded: ten fillers on the first pass,
    // seven on the second, one on the fourth.
    for (int i = 4; i < 14 - 3 * k; i++) h.hai[i] = 19;
    enter(1, 2);
    EXPECT_EQ(38, frames_until_left(SCENE_KAN));
    EXPECT_EQ(k + 1, kan_count);
    EXPECT_EQ(drawn[k][0], seat_tehai[1].hai[13]);
    EXPECT_EQ(drawn[k][1], seat_tehai[1].aka[13]);
    // One indicator per kan although kan_dora_immediate is 0, since each kan is closed: 2 after
    // the first, 5 after the fourth.
    EXPECT_EQ(k + 2, dora_count);
    EXPECT_EQ(kans[k], seat_naki[1].hai[k]);
    EXPECT_EQ(NAKI_ANKAN, seat_naki[1].type[k]);
  }
  EXPECT_EQ(4, seat_player[1].naki_count);
  EXPECT_EQ(5, dora_count);
  for (int i : {132, 133, 134, 135}) EXPECT_EQ(0, yama[i].hai) << i;
  for (int i = 0; i < 5; i++) EXPECT_EQ(31 + i, yama[130 - 2 * i].hai);  // indicators untouched
}

TEST_F(SceneKan, KanDoraStopsAtFive) {
  // Five indicators already show, so this closed kan adds none.
  dora_count = 5;
  set_hand_text(1, "5555m123p456p789s1z");
  enter(1, 3);
  frames_until_left(SCENE_KAN);
  EXPECT_EQ(5, dora_count);
}

// An open kan arrives from the discard scene with its meld made, discard_slot 14 and the kan
// tile set; whatever an earlier kan left in the kan records must not matter.
TEST_F(SceneKan, OpenKanMakesNoMeldIsNotRobbedAndShowsItsIndicatorByTheRule) {
  struct Case {
    int32_t immediate;
    int32_t stale_ankan;  // the previous kan of the hand was closed
    int32_t dora_after;
  };
  // The trace prints immediate * 10 + stale_ankan, so 1 marks a stale closed kan without immediate
  // indicators.
  for (const Case c : {Case{1, 0, 2}, Case{0, 0, 1}, Case{0, 1, 1}, Case{1, 1, 2}}) {
    SCOPED_TRACE(c.immediate * 10 + c.stale_ankan);
    SetUp();
    rule.kan_dora_immediate = c.immediate;
    // One kan made and its replacement in slot 134 taken, so this kan must draw tile 12 from slot
    // 135.
    kan_count = 1;  // a kan earlier in the hand
    yama[134] = {0, 0};
    // Records as an earlier kan left them, ankan_robbable included, which the MAKE step must
    // reset.
    kan_is_ankan = c.stale_ankan;
    kan_is_kakan = 1 - c.stale_ankan;
    ankan_robbable = 1;
    // Seat 2 called the open kan of 7s: three copies left its hand for the meld.
    set_hand_text(2, "123m456m789p1z");
    // The meld already exists as the discard scene leaves it; the scene must neither add another
    // nor change the hand.
    meld(2, S7, NAKI_MINKAN);
    seat_tehai[2].discard_slot = DISCARD_NONE;
    kan_hai = S7;
    kan_aka = 0;
    kan_is_ankan = kan_is_kakan = 0;  // as the discard scene sets them
    if (c.stale_ankan) kan_is_ankan = 1;  // ... or a caller that forgot to
    const tehai before = seat_tehai[2];
    // Seat 3 would win on 7s and seat 0 on 5p: neither may rob an open kan.
    set_hand_text(3, "234m567m345p66s68s");
    waits_on_p5(0);
    current_seat = 2;
    scene_delay = 20;
    scene_code = SCENE_KAN;
    scene_step = 0;

    run_to_step(KAN_STEP_MAKE);
    for (int i = 0; i < TEHAI_SLOTS; i++) EXPECT_EQ(before.hai[i], seat_tehai[2].hai[i]) << i;
    EXPECT_EQ(1, seat_player[2].naki_count);
    EXPECT_EQ(S7, seat_naki[2].hai[0]);
    EXPECT_EQ(0, seat_naki[2].hai[1]);
    EXPECT_EQ(0, kan_is_ankan);
    EXPECT_EQ(0, kan_is_kakan);
    EXPECT_EQ(0, ankan_robbable);
    EXPECT_EQ(S7, kan_hai);

    run_to_step(KAN_STEP_RESOLVE);
    // Seats 3 and 0 both wait on a tile here, yet neither claims an open kan and the scene goes
    // on.
    for (int s = 0; s < SEATS; s++) EXPECT_EQ(CLAIM_NONE, seat_player[s].claim) << s;
    EXPECT_EQ(SCENE_KAN, scene_code);
    run_to_step(KAN_STEP_DORA);
    for (int s = 0; s < SEATS; s++) EXPECT_EQ(0, seat_yomi[s].doujun_furiten[S7]) << s;
    // A stale kan_is_ankan must not show the indicator at once: case {0, 1} still expects 1.
    EXPECT_EQ(c.dora_after, dora_count);

    frames_until_left(SCENE_KAN);
    EXPECT_EQ(SCENE_TURN, scene_code);
    EXPECT_EQ(2, kan_count);
    EXPECT_EQ(12, seat_tehai[2].hai[13]);  // the second kan's replacement, from 135
    EXPECT_EQ(13, seat_tehai[2].discard_slot);
    EXPECT_EQ(1, rinshan);
  }
}

TEST_F(SceneKan, HumanKanTilesStandOutInTheRedrawnHand) {
  set_hand_text(0, "2222m345p678s99s5z");
  seat_tehai[0].aka[7] = 0;
  current_seat = 0;
  // Tile 2 is seat 0's kan candidate, and the selected slot 1 holds one of the four 2m.
  kan_candidates[0] = 2;
  seat_tehai[0].discard_slot = 1;
  int32_t o[TEHAI_SLOTS];
  for (int32_t shown : {0, 1}) {
    option.show_com_tehai = shown;
    // Returns 1 and fills one value per slot: the four 2m slots take one value and the other nine
    // tiles the other, the two swapped by show_com_tehai, while the empty drawn slot gets -1.
    ASSERT_EQ(1, kan_highlight_orientations(o));
    for (int i = 0; i < 4; i++) EXPECT_EQ(shown ? 0 : 10, o[i]) << i;
    for (int i = 4; i < 13; i++) EXPECT_EQ(shown ? 10 : 0, o[i]) << i;
    EXPECT_EQ(-1, o[13]);
  }
  // Returns 0 when the selected slot is not a candidate, when nothing is selected, or when the
  // current seat is not seat 0.
  seat_tehai[0].discard_slot = 5;  // not a candidate
  EXPECT_EQ(0, kan_highlight_orientations(o));
  seat_tehai[0].discard_slot = DISCARD_NONE;
  EXPECT_EQ(0, kan_highlight_orientations(o));
  seat_tehai[0].discard_slot = 1;
  current_seat = 1;
  EXPECT_EQ(0, kan_highlight_orientations(o));
}
