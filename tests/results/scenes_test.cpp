/*
 * Checks frame by frame what each result scene shows and changes: when draw declarations come,
 * which hands abortive draws open, the ron, tsumo, nagashi and false-win call-outs, which seats
 * are named liable, where the ron tile goes, the ura indicators and the false-win banner. Each
 * test brings a hand into a scene through the fixture helpers or by setting the scene globals
 * directly, then steps it with frames_to to the step under test. Tests that loop over cases call
 * SetUp again at the start of each case so that every case starts from the same quiet table.
 */
#include "game/result_scenes.h"

#include <gtest/gtest.h>

#include "draw/graphics.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "game/settlement.h"
#include "tests/core/table_fixture.h"
#include "tests/results/hands.h"
#include "tests/results/results_fixture.h"

namespace {

using Scenes = ResultTest;

// Like run_to_click but to any step, with the same 400-frame bound; the equality assert also fails
// a scene whose step jumps past the target.
void frames_to(int32_t step) {
  for (int32_t i = 0; i < 400 && scene_step < step; i++) frame();
  ASSERT_EQ(step, scene_step);
}

// With seat 2 dealing, declarations go 2, 3, 0, 1 at steps 15, 45, 75 and 105, thirty apart. Only
// tenpai seats open their hands and request the opening sound; after the fourth, the next frame
// settles noten payments and shows the panel.
TEST_F(Scenes, ExhaustiveDrawDeclaresFromTheDealerEveryThirtyFrames) {
  oya = 2;
  set_hand_text(0, kTanpin);
  set_hand_text(1, kNoten);
  set_hand_text(2, kTanpin2);
  set_hand_text(3, kTanpin);
  seat_player[3].agari_houki = 1;  // forfeited its win: always noten
  scene_code = SCENE_RYUUKYOKU;
  const int32_t order[4] = {2, 3, 0, 1};
  const int32_t steps[4] = {15, 45, 75, 105};
  for (int32_t i = 0; i < 4; i++) {
    // Stopping one step short lets the test see the seat still undeclared; the single frame after
    // it makes the declaration.
    frames_to(steps[i] - 1);
    EXPECT_EQ(0, seat_player[order[i]].callout) << "not yet declared: seat " << order[i];
    // Cleared so that the check below sees only this frame's sound request.
    se_request[SE_OPEN] = 0;
    frame();
    const int32_t s = order[i];
    const bool tenpai = s == 2 || s == 0;
    EXPECT_EQ(tenpai ? 1 : 0, seat_player[s].ryuukyoku_tenpai) << s;
    EXPECT_EQ(tenpai ? 1 : 0, seat_player[s].tehai_shown) << s;
    EXPECT_EQ(tenpai ? 1 : 0, se_request[SE_OPEN]) << s;
    EXPECT_EQ(tenpai ? CALLOUT_TENPAI : CALLOUT_NOTEN, seat_player[s].callout) << s;
    // The table drawn in the same frame has already counted the label's first frame.
    EXPECT_EQ(CALLOUT_FRAMES - 1, seat_player[s].callout_frames);
    // Each declaration sets a 20-frame delay and passes the turn to the next seat.
    EXPECT_EQ(20, scene_delay);
    EXPECT_EQ((s + 1) % 4, current_seat);
  }
  // Cleared so the next frame after step 134 is seen to open the panel together with the payments.
  panel_visible = 0;
  frames_to(134);
  EXPECT_EQ(0, seat_player[1].ten_delta);
  frame();
  EXPECT_EQ(1, panel_visible);
  // Two tenpai seats (0 and 2) against two noten seats give 1500 each way.
  EXPECT_EQ(1500, seat_player[0].ten_delta);
  EXPECT_EQ(-1500, seat_player[1].ten_delta);
  EXPECT_EQ(1500, seat_player[2].ten_delta);
  EXPECT_EQ(-1500, seat_player[3].ten_delta);
  frames_to(RYUUKYOKU_LAST_STEP);
  // Extra frames past the last step must leave the step where it is.
  for (int32_t i = 0; i < 5; i++) frame();
  EXPECT_EQ(RYUUKYOKU_LAST_STEP, scene_step) << "the step stops at the last value";
}

// The kind of abortive draw is passed in through button_hover. Seats 1 and 3 hold nagashi claims
// and seat 2 has the turn, so with three rons the seats other than 2 open and call ron, and with
// three nagashi only the claimants open.
TEST_F(Scenes, AbortiveDrawsShowTheHandsTheirKindNeeds) {
  struct Case {
    int32_t kind;
    int32_t shown[4];
    int32_t callout[4];
    int32_t se_open;
  };
  const Case cases[] = {
      {TOCHUU_KYUUSHU, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
      {TOCHUU_SUUCHA_RIICHI, {1, 1, 1, 1}, {0, 0, 0, 0}, 1},
      {TOCHUU_SANCHAHOU, {1, 1, 0, 1}, {CALLOUT_RON, CALLOUT_RON, 0, CALLOUT_RON}, 1},
      {TOCHUU_SAN_NAGASHI, {0, 1, 0, 1}, {0, CALLOUT_NAGASHI, 0, CALLOUT_NAGASHI}, 1},
  };
  for (const Case& c : cases) {
    // Each case starts again from the fixture's quiet table before its own set-up.
    SetUp();
    current_seat = 2;
    seat_player[1].claim = CLAIM_NAGASHI;
    seat_player[3].claim = CLAIM_NAGASHI;
    scene_code = SCENE_TOCHUU_RYUUKYOKU;
    button_hover = c.kind;
    panel_visible = 1;
    // Hands stay closed until step 9; the frame after it opens those the kind needs.
    frames_to(9);
    EXPECT_EQ(0, seat_player[1].tehai_shown);
    frame();
    for (int32_t s = 0; s < SEATS; s++) {
      EXPECT_EQ(c.shown[s], seat_player[s].tehai_shown) << c.kind << " seat " << s;
      EXPECT_EQ(c.callout[s], seat_player[s].callout) << c.kind << " seat " << s;
    }
    EXPECT_EQ(c.se_open, se_request[SE_OPEN]) << c.kind;
    run_to_click();
  }
}

// The winner's hand text is four tiles because its three pons take nine of the thirteen. At step 7
// both ron claimants call and lay their hands down, seat 2 is named liable, and the discarder gets
// no call-out. The call-out holds the scene for 20 frames, and at step 12 only the first winner's
// hand is shown.
TEST_F(Scenes, RonLaysDownTheWinnerAndTheOtherClaimantsAndNamesTheLiableSeat) {
  river_add(0, kWinTile);
  ron_claim(3, kTanpin2);
  // Big three dragons on a single wait on 4s, the third dragon fed by seat 2.
  naki dragons{};
  for (int32_t m = 0; m < 3; m++) dragons.hai[m] = 35 + m, dragons.type[m] = NAKI_PON;
  dragons.pao_units[2] = 1;
  dragons.pao_seat[2] = 2;
  ron_enter(1, 0, "234m4s", &dragons);
  frames_to(7);
  EXPECT_EQ(CALLOUT_RON, seat_player[1].callout);
  EXPECT_EQ(1, seat_player[1].tehai_down);
  EXPECT_EQ(CALLOUT_RON, seat_player[3].callout);
  EXPECT_EQ(1, seat_player[3].tehai_down);
  EXPECT_EQ(CALLOUT_PAO, seat_player[2].callout);
  EXPECT_EQ(0, seat_player[0].callout);
  EXPECT_EQ(20, scene_delay);
  // These 20 frames only use up the call-out delay.
  for (int32_t i = 0; i < 20; i++) frame();
  EXPECT_EQ(7, scene_step) << "the call-out holds the scene";
  frames_to(12);
  EXPECT_EQ(1, seat_player[1].tehai_shown);
  EXPECT_EQ(0, seat_player[3].tehai_shown) << "a later winner is shown when its own turn comes";
  EXPECT_EQ(1, se_request[SE_OPEN]);
}

// Seat 1 wins on 4s with big three dragons and four kans: the third dragon fed by seat 3 (slot
// 2), the fourth kan by seat 2 (slot 3). A seat is named liable when it answers for the win as
// paid, a discarder paying all of it included.
TEST_F(Scenes, TheSeatsNamedLiableAreThoseThatAnswerForTheWin) {
  // stack sets rule.yakuman_stack for the case and from is the discarder whose last river tile is
  // the ron tile.
  const struct {
    const char* what;
    int32_t stack, from;
    int32_t named[4];
  } cases[] = {
      {"two yakuman: both melds answer", 1, 0, {0, 0, 1, 1}},
      {"one yakuman: the earlier slot answers, the later one is freed", 0, 0, {0, 0, 0, 1}},
      {"one yakuman off the earlier liable seat: it pays all", 0, 3, {0, 0, 0, 1}},
      {"one yakuman off the later liable seat: it pays all, the earlier one is freed", 0, 2, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    SetUp();
    rule.yakuman_stack = c.stack;
    naki kans{};
    const int32_t tiles[4] = {35, 36, 37, 2};
    for (int32_t m = 0; m < 4; m++) kans.hai[m] = tiles[m], kans.type[m] = NAKI_MINKAN;
    kans.pao_units[2] = kans.pao_units[3] = 1;
    kans.pao_seat[2] = 3;
    kans.pao_seat[3] = 2;
    // Set so that the four kan melds are counted as four kans.
    kan_count = 4;
    river_add(c.from, kWinTile);
    ron_enter(1, c.from, "4s", &kans);
    frames_to(7);
    EXPECT_EQ(CALLOUT_RON, seat_player[1].callout) << c.what;
    for (int32_t s : {0, 2, 3}) {
      EXPECT_EQ(c.named[s] ? CALLOUT_PAO : 0, seat_player[s].callout) << c.what << ": seat " << s;
    }
  }
}

// A tsumo call-out lays the hand down; a nagashi call-out lays nothing down and sets no delay.
TEST_F(Scenes, TsumoAndNagashiCallOuts) {
  tsumo_enter(2, kTanpinTsumo);
  frames_to(7);
  EXPECT_EQ(CALLOUT_TSUMO, seat_player[2].callout);
  EXPECT_EQ(1, seat_player[2].tehai_down);

  SetUp();
  seat_player[3].claim = CLAIM_NAGASHI;
  ASSERT_EQ(1, nagashi_settle(0));
  panel_visible = 1;
  frames_to(7);
  EXPECT_EQ(CALLOUT_NAGASHI, seat_player[3].callout);
  EXPECT_EQ(0, seat_player[3].tehai_down);
  EXPECT_EQ(0, scene_delay);
}

// ron_mark is set on the river tile whether or not the option is on; only with the option on do
// the tile and its red flag also reach slot 13 of the winner's hand.
TEST_F(Scenes, TheRonTileMovesIntoTheWinnersHandOnlyWithTheOption) {
  for (int32_t opt : {0, 1}) {
    SetUp();
    option.ron_hai_to_tehai = opt;
    river_add(0, 25, 1);  // a red 5s
    ron_enter(1, 0, "234m45688p23467s");
    frames_to(15);
    const kawa& k = seat_kawa[0];
    EXPECT_EQ(1, k.ron_mark[k.count - 1]);
    EXPECT_EQ(opt ? 25 : 0, seat_tehai[1].hai[13]);
    EXPECT_EQ(opt ? 1 : 0, seat_tehai[1].aka[13]);
    EXPECT_EQ(25, k.hai[k.count - 1]) << "the discard stays in the river";
  }
}

// After the click the second claimant becomes the winner, with no second call-out pause, and by
// step 15 the ron tile has moved out of seat 1's slot 13 into seat 2's.
TEST_F(Scenes, ALaterWinnerTakesTheTileFromTheEarlierWinner) {
  option.ron_hai_to_tehai = 1;
  river_add(0, kWinTile);
  ron_claim(2, kTanpin2);
  ron_enter(1, 0, kTanpin);
  run_to_click();
  ASSERT_EQ(kWinTile, seat_tehai[1].hai[13]);
  result_left_click();
  ASSERT_EQ(2, agari.winner);
  frames_to(7);
  EXPECT_EQ(0, scene_delay) << "no second call-out pause";
  frames_to(15);
  EXPECT_EQ(0, seat_tehai[1].hai[13]);
  EXPECT_EQ(kWinTile, seat_tehai[2].hai[13]);
  EXPECT_EQ(1, seat_player[2].tehai_shown);
}

// The scene is set up directly for a robbed kan: kan_hai is the robbed tile, and by step 15 the
// kan meld in slot 1 must take its robbed type while the pon in slot 0 stays as it is.
TEST_F(Scenes, ARobbedKanBecomesItsRobbedType) {
  struct Case {
    int32_t type, robbed;
  };
  for (const Case& c : {Case{NAKI_MINKAN, NAKI_KAKAN_ROBBED}, Case{NAKI_ANKAN, NAKI_ANKAN_ROBBED}}) {
    SetUp();
    option.ron_hai_to_tehai = 1;
    seat_naki[3].hai[0] = 31;
    seat_naki[3].type[0] = NAKI_PON;
    seat_naki[3].hai[1] = kWinTile;
    seat_naki[3].type[1] = c.type;
    chankan = 1;
    kan_hai = kWinTile;
    kan_aka = 0;
    set_hand_text(1, kTanpin);
    agari.winner = 1;
    agari.houjuu_seat = 3;
    agari.tsumo = 0;
    agari_later = 0;
    scene_code = SCENE_AGARI;
    panel_visible = 1;
    frames_to(15);
    EXPECT_EQ(c.robbed, seat_naki[3].type[1]);
    EXPECT_EQ(NAKI_PON, seat_naki[3].type[0]);
    EXPECT_EQ(kWinTile, seat_tehai[1].hai[13]);
  }
}

// Ura indicators open only when the rule is on and the winner holds a riichi stick, and never for
// nagashi.
TEST_F(Scenes, UraIndicatorsOpenOnlyForARiichiWinnerAndNeverForNagashi) {
  struct Case {
    bool riichi, nagashi;
    int32_t ura_rule, expected;
  };
  const Case cases[] = {{true, false, 1, 1}, {false, false, 1, 0}, {true, false, 0, 0}, {true, true, 1, 0}};
  for (const Case& c : cases) {
    SetUp();
    rule.ura_dora = c.ura_rule;
    if (c.nagashi) {
      seat_player[1].claim = CLAIM_NAGASHI;
      ASSERT_EQ(1, nagashi_settle(0));
      panel_visible = 1;
    } else {
      river_add(0, kWinTile);
      ron_enter(1, 0, kTanpin);
    }
    // The stick is set after the hand is entered, so what the case checks is the stick the scene
    // sees when it reaches step 20.
    seat_player[1].riichi_stick = c.riichi ? 1 : 0;
    frames_to(20);
    EXPECT_EQ(c.expected, ura_dora_count) << c.riichi << c.nagashi << c.ura_rule;
  }
}

// Each false win lays the hand down with the call-out that matches chombo_ron, shows it by step 15
// and shows its banner; a ron with reason 0 gets the furiten banner.
TEST_F(Scenes, FalseWinShowsTheHandAndHoldsItsBanner) {
  struct Case {
    int32_t ron, reason;
    int32_t callout, banner;
  };
  const Case cases[] = {{1, 0, CALLOUT_RON, BANNER_CHOMBO_FURITEN},
                        {0, BANNER_CHOMBO_NO_YAKU, CALLOUT_TSUMO, BANNER_CHOMBO_NO_YAKU},
                        {1, BANNER_CHOMBO_NIHAN, CALLOUT_RON, BANNER_CHOMBO_NIHAN}};
  for (const Case& c : cases) {
    SetUp();
    seat_player[0].chombo_ron = c.ron;
    seat_player[0].chombo_reason = c.reason;
    // Set beforehand so that the check at step 15 shows the scene cleared it.
    button_list[0] = 5;
    scene_code = SCENE_CHOMBO;
    panel_visible = 1;
    frames_to(7);
    EXPECT_EQ(c.callout, seat_player[0].callout);
    EXPECT_EQ(1, seat_player[0].tehai_down);
    frames_to(15);
    EXPECT_EQ(1, seat_player[0].tehai_shown);
    EXPECT_EQ(0, button_list[0]);
    EXPECT_EQ(c.banner, banner_id);
    banner_frames = 3;
    frame();
    // Set back to 100 every frame; the table drawn after it counts that frame.
    EXPECT_EQ(99, banner_frames) << "held while the scene shows";
  }
}

}  // namespace
