// The scenes that end a hand or the match: exhaustive draw, abortive draw, win, the human's
// false win and the final standings. They lay hands open, show call-outs and the score
// changes, then a button; the click on it (game/settlement.h) settles the hand.
#pragma once

#include <cstdint>

#include "ai/policy/policy.h"
#include "draw/table.h"
#include "state/match_state.h"

// The step each scene counts up to and stops at; its result is clickable from there.
constexpr int32_t RYUUKYOKU_LAST_STEP = 150;
constexpr int32_t TOCHUU_LAST_STEP = 30;
constexpr int32_t AGARI_LAST_STEP = 50;
constexpr int32_t CHOMBO_LAST_STEP = 30;
constexpr int32_t MATCH_END_LAST_STEP = 10;

// Where the result button (140 x 60) and the hidden-panel mouse icon sit.
constexpr int32_t RESULT_BUTTON_X = 473;
constexpr int32_t RESULT_BUTTON_Y = 464;
constexpr int32_t AGARI_BUTTON_Y = 524;
constexpr int32_t MOUSE_ICON_X = 654;
constexpr int32_t MOUSE_ICON_Y = 597;

// Opens the win scene for a ron winner: its claim is settled, it is recorded among this hand's
// winners, and whether the match ends is decided.
void agari_scene_open_ron(int32_t seat);

// One frame of each scene: advances its step (the table scenes take the table's frame).
void scene_ryuukyoku();         // 1700
void scene_tochuu_ryuukyoku();  // 1710
void scene_agari();             // 1720
void scene_chombo();            // 1730
void scene_match_end();         // 1800
// Their pictures, drawn from the state the frame left.
void scene_ryuukyoku_draw();
void scene_tochuu_ryuukyoku_draw();
void scene_agari_draw();
void scene_chombo_draw();
void scene_match_end_draw();

// The noten payment of every seat for the number of tenpai seats (set, not added).
void noten_payments_set();
// The false-win penalty of the human (set, not added) and whether it ends the match.
void chombo_penalty_set();

