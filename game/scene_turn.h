// The turn controller (SCENE_TURN): every own-turn decision of the seat on turn within one
// frame: tsumo, riichi, closed or added kan, kyuushu kyuuhai and the discard for a COM; the
// same analysis as hints for the human, whose turn it then hands to SCENE_HUMAN_TURN.
#pragma once
#include <cstdint>

// The handler of SCENE_TURN; also called by the win checker, one call per simulated draw.
void scene_turn();

// Steps of the controller, open for tests and for the discard scene's ron test.

// The all-last standing test of a win worth W by `seat`, pot the sticks and honba it would
// collect; `ron_from` is the discarder of a ron or -1 for a tsumo. Returns the new take flag
// (it keeps `take` where the test says nothing) and applies only in the all-last hands, for a
// non-dealer not in riichi; the caller applies the dealer and riichi overrides.
int32_t agari_standing_take(int32_t seat, int32_t take, int32_t w, int32_t pot, int32_t ron_from);
// 1 when a 1-han win leaves exactly 12 tiles of one number suit in the seat's concealed hand
// (slots 0-13 as they stand) and melds: worth chasing the full flush instead.
int32_t agari_flush_chase(int32_t seat);
// Honba, deposits and this hand's riichi sticks a winner collects.
int32_t agari_pot();
// The tsumo test of the seat on turn (hand complete in slot 13): 1 when it is a win the seat
// takes, with hint_tsumo set; a COM's win switches to SCENE_AGARI.
int32_t turn_tsumo_test(int32_t seat);
// The kyuushu kyuuhai decision for the seat's 14 tiles: 1 = abort the hand.
int32_t turn_kyuushu_decide(int32_t seat);
// The human's hint after the discard decision chose `chosen`: that slot, unless the call
// just made forbids its tile (kuikae not allowed), then the legal tile the analysis rates
// best. DISCARD_NONE stays as it is.
int32_t turn_human_hint_slot(int32_t chosen);
