// A press acts where it lands when no move came before it, as on a touch screen, whose taps
// come as presses alone. The events go through the program's own event handling, one move
// (or none) and then one press, never a move made for the press.
#include "app/shell.h"
#include "learn/help_screens.h"
#include "state/help_state.h"
#include "tests/human/human_fixture.h"

namespace {

constexpr int32_t kHandY = 680;
constexpr int32_t kOff = -1;  // no move before the press

// The middle of hand slot i (the drawn tile at 13, with its wide gap and no melds).
int32_t slot_x(int32_t i) { return i < 13 ? 93 + 37 * i + 19 : 93 + 52 + 111 * 4 + 19; }

void send(int32_t type, int32_t x, int32_t y) {
  pf_event ev{};
  ev.type = type;
  ev.x = x;
  ev.y = y;
  ev.button = type == PF_EVENT_MOUSE_DOWN ? PF_BUTTON_LEFT : 0;
  handle_event(ev);
}

class LonePress : public HumanTable {
 protected:
  // 1m 2m 3m 1p 4p 5p 6p 7s 8s 9s 1z 1z 5z, the 9p drawn.
  static void own_turn_hand() {
    hand(0, "123m1p456p789s115z", 19);
    own_turn();
  }
  static void riichi_choice() {
    own_turn_hand();
    scene_code = SCENE_HUMAN_RIICHI_SELECT;
    seat_player[0].riichi_pending = 0;
    for (int32_t& c : riichi_candidates) c = 0;
    riichi_candidates[3] = riichi_candidates[8] = 1;  // the 1p and the 8s
  }
  // 1m x4, 9p, 1s x4, 5z x3, 7z; the 7z drawn. Kans of 1m and 1s.
  static void kan_choice() {
    hand(0, "1111m9p1111s5557z", 37);
    own_turn();
    scene_code = SCENE_HUMAN_KAN_SELECT;
    kan_candidates[0] = 1, kan_candidates[1] = 21, kan_candidates[2] = 0;
  }
  static void claim_choice(const char* text, int32_t from, int32_t t, int32_t scene) {
    hand(0, text);
    current_seat = from;
    river(from, t);
    human_actions_calc(0, from);
    scene_return = SCENE_DISCARD;
    scene_code = scene;
    scene_step = 7;
    chi_first_slot = DISCARD_NONE;
    human_chi_partners(0);
  }
};

TEST_F(LonePress, APressActsOnTheTileOrCellItLandsOn) {
  struct Case {
    const char* what;
    void (*stage)();
    int32_t move_x, move_y;  // kOff: no move since the scene was set
    int32_t press_x, press_y;
    void (*check)();
  };
  const Case cases[] = {
      {"moved onto 1p, a lone press on 8s", own_turn_hand, slot_x(3), kHandY, slot_x(8), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(8, seat_tehai[0].discard_slot);
       }},
      {"moved onto the drawn tile, a lone press on 1p", own_turn_hand, slot_x(13), kHandY, slot_x(3), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(3, seat_tehai[0].discard_slot);
       }},
      {"moved onto 1p, a lone press on the drawn tile", own_turn_hand, slot_x(3), kHandY, slot_x(13), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(13, seat_tehai[0].discard_slot);
       }},
      {"pointer off the hand, a lone press on 8s", own_turn_hand, 360, 400, slot_x(8), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(8, seat_tehai[0].discard_slot);
       }},
      {"no move since the program started, a lone press on 8s",
       [] {
         own_turn_hand();
         mouse_x = mouse_y = 0;
       },
       kOff, kOff, slot_x(8), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(8, seat_tehai[0].discard_slot);
       }},
      {"moved onto 8s and pressed there, as a mouse does", own_turn_hand, slot_x(8), kHandY, slot_x(8), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(8, seat_tehai[0].discard_slot);
       }},
      {"moved onto 8s, a lone press off the hand", own_turn_hand, slot_x(8), kHandY, 360, 400,
       [] {
         EXPECT_EQ(SCENE_HUMAN_TURN, scene_code) << "the turn waits";
         EXPECT_EQ(DISCARD_NONE, seat_tehai[0].discard_slot);
       }},
      {"riichi choice: moved onto 1p, a lone press on 8s", riichi_choice, slot_x(3), kHandY, slot_x(8), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(8, seat_tehai[0].discard_slot);
         EXPECT_EQ(1, seat_player[0].riichi_pending);
       }},
      {"riichi choice: moved onto 1p, a lone press on 2m, no candidate", riichi_choice, slot_x(3), kHandY, slot_x(1),
       kHandY,
       [] {
         EXPECT_EQ(SCENE_HUMAN_RIICHI_SELECT, scene_code);
         EXPECT_EQ(0, seat_player[0].riichi_pending);
       }},
      {"kan choice: moved onto 1m, a lone press on 9p, no kan", kan_choice, slot_x(0), kHandY, slot_x(4), kHandY,
       [] { EXPECT_EQ(SCENE_HUMAN_KAN_SELECT, scene_code) << "no kan declared"; }},
      {"kan choice: moved onto 1m, a lone press on 1s", kan_choice, slot_x(0), kHandY, slot_x(6), kHandY,
       [] {
         EXPECT_EQ(SCENE_KAN, scene_code);
         EXPECT_EQ(6, seat_tehai[0].discard_slot);
       }},
      {"chi choice: moved onto 3m, a lone press on 6m",
       [] { claim_choice("3467m159p159s135z", 3, 5, SCENE_HUMAN_CHI_SELECT); }, slot_x(0), kHandY, slot_x(2), kHandY,
       [] {
         EXPECT_EQ(SCENE_HUMAN_CHI_SELECT, scene_code);
         EXPECT_EQ(2, chi_first_slot) << "the 6m picked first";
       }},
      {"pon choice: moved onto the red 5m, a lone press on a plain one",
       [] {
         claim_choice("555m19p159s13567z", 1, 5, SCENE_HUMAN_PON_SELECT);
         seat_tehai[0].aka[0] = 1;
       },
       slot_x(0), kHandY, slot_x(1), kHandY,
       [] {
         EXPECT_EQ(SCENE_DISCARD, scene_code);
         EXPECT_EQ(CLAIM_PON, seat_player[0].claim);
         EXPECT_EQ(0, seat_player[0].claim_aka) << "the red five kept";
       }},
      {"yaku index: moved onto the first yaku, a lone press on another",
       [] {
         scene_code = SCENE_YAKU_INDEX;
         help_hover_yaku = HELP_HOVER_NONE;
       },
       80, 252, 80 + 155, 252 + 30 * 7, [] { EXPECT_EQ(SCENE_YAKU_HELP + 33, scene_code); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.stage();
    if (c.move_x != kOff) send(PF_EVENT_MOUSE_MOVE, c.move_x, c.move_y);
    send(PF_EVENT_MOUSE_DOWN, c.press_x, c.press_y);
    c.check();
  }
}

}  // namespace
