// The first scenes of every hand and the draw of every turn: wall building (1010), the deal
// (1000) and the draw from the live wall (1100). Each handler runs once per frame.
#pragma once
#include <cstdint>

// Wall columns copied so far by the wall-building scene (0 at each hand start).
extern int32_t yama_build_progress;

// SCENE_YAMA_BUILD: copies yama_src into yama column by column from frame 5, and moves on to
// the deal at frame 35; with the animation off the whole wall goes over in the first frame.
void scene_yama_build();

// SCENE_DEAL: deals 13 tiles to each seat in 16 deal steps (frames 33-78), sorts the hands and
// records the starting-hand statistics (frame 100), shows the first dora indicator (frame 120)
// and moves on to the dealer's draw (frame 140).
void scene_deal();

// SCENE_DRAW: takes the next live-wall tile (frame 3) and puts it into the current seat's hand
// slot 13 as its default discard (frame 6), then hands over to the turn controller.
void scene_draw();

// Clears the wall-building progress (for tests).
void scene_deal_reset();
