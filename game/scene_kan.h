// The kan scene (1110): a closed or added kan declared on the current seat's own turn, or the
// open kan the discard scene has just made, with the robbing tests and prompt, the triple-ron
// abort, the passed-tile furiten marks, the kan dora and the replacement draw.
#pragma once
#include <cstdint>

#include "core/tile.h"

// Frame steps of the scene (counted while scene_delay is 0).
enum : int32_t {
  KAN_STEP_MAKE = 1,
  KAN_STEP_ROB_TEST = 5,
  KAN_STEP_RESOLVE = 6,
  KAN_STEP_FURITEN = 9,
  KAN_STEP_DORA = 10,
  KAN_STEP_RINSHAN_TAKE = 15,
  KAN_STEP_RINSHAN_PLACE = 18,
};

// Entered with scene_step 0 and current_seat the seat making the kan. A closed or added kan has
// the kan tile's hand slot in that seat's tehai.discard_slot. An open kan has discard_slot 14:
// the discard scene has already made the meld and set kan_hai, kan_aka to the called tile and
// kan_is_ankan, kan_is_kakan to 0.
void scene_kan();
// Its picture: the table, and the human's hand row as kan_highlight_orientations has it.
void scene_kan_draw();

// The kan scene's redrawn hand row: while the current seat is the human and its selected slot
// holds one of kan_candidates, `orientation` gets 10 (the darker large rendering) or 0 for
// every occupied hand slot, and -1 for an empty one, and the result is 1; otherwise 0. The kan
// tiles stand out: darker unless COM hands are shown face up, when the other tiles are darker.
int32_t kan_highlight_orientations(int32_t orientation[TEHAI_SLOTS]);
