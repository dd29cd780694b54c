// The human's decisions in a match: which buttons are legal (own turn, claims on a discard,
// robbing a kan), and the scenes that show them with their time limits. The clicks themselves
// are app/input.h; these scenes keep the button hover and act only on a time-out or for the
// automatic discard in riichi; their pictures are drawn apart.
#pragma once
#include <cstdint>

#include "game/match_input.h"

// The human's buttons: type 0 claims on the last discard of `seat`, 1 the human's own turn,
// 2 robbing the kan of `seat`. Fills button_list (0 ends the list), the riichi and kan
// candidates and the false-win fields, and may show a banner.
void human_actions_calc(int32_t type, int32_t seat);

// Marks the hand tiles that can join a chi on the discard of current_seat: mode 0 every
// partner, mode 1 only those that complete a run with the tile at chi_first_slot.
void human_chi_partners(int32_t mode);

// The slot a time-out discards: the highest occupied one, skipping the tiles the human may
// not throw right after a call when that rule is on (false moves on or off). *forced is set
// to 1 when every occupied slot is such a tile (the highest is taken anyway), else 0.
int32_t human_timeout_slot(int32_t* forced);

// Own turn (1210), riichi choice (1220), kan choice (1230); once per frame.
void scene_human_turn();
void scene_human_riichi_select();
void scene_human_kan_select();
// Claim prompt (1410), chi choice (1420), pon choice (1430); once per frame.
void scene_human_claim();
void scene_human_chi_select();
void scene_human_pon_select();
// Their pictures: the table, the seconds left, and the scene's buttons or banner (a scene
// whose time ran out in this frame shows only what it showed before leaving).
void scene_human_turn_draw();
void scene_human_riichi_select_draw();
void scene_human_kan_select_draw();
void scene_human_claim_draw();
void scene_human_chi_select_draw();
void scene_human_pon_select_draw();

// Own-turn buttons: where button k of button_list stands this frame (x, 597, width x 40),
// from the human's melds. Returns the width, 0 when k holds no button.
int32_t human_turn_button_box(int32_t k, int32_t* x);
// Claim buttons (70 x 40 at (x, 597)); k = 4 is the pass button.
int32_t human_claim_button_box(int32_t k, int32_t* x);
// The button under the pointer (mouse_x, mouse_y), 0 for none: of the own turn, and of the
// claim prompt (BTN_PASS for the pass button). A click acts on the button it lands on, also
// when no frame has yet seen the pointer there (button_hover is the frame's own record).
int32_t human_turn_button_at_pointer();
int32_t human_claim_button_at_pointer();

// Seconds the current decision has run on the monotonic clock.
int32_t human_decision_seconds();
