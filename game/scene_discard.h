// The discard scene (SCENE_DISCARD): the discard of current_seat enters the river, every other
// seat is tested for a ron, the claim chain runs, and a few frames later the rons and calls
// are resolved, a riichi is completed, the abortive draws are tested and the turn passes on.
// The scene acts at frame offsets from f = 10 - 2 * option.discard_speed.
#pragma once
#include <cstdint>

// The handler of SCENE_DISCARD, once per frame.
void scene_discard();

// f of the frame schedule: f + 1 discard, f + 2 river, rons and claims, f + 5 resolution,
// f + 6 four kans, f + 9 four riichi, f + 10 next seat.
int32_t discard_frame_base();

// The steps, open for tests; s is the discarder.
void discard_take(int32_t s);              // the tile leaves the hand into transit_hai
void discard_river(int32_t s);             // river, reading of the discarder, marks
void discard_ron_tests(int32_t s);         // CLAIM_RON for every seat that can and will ron
void discard_claim_chain(int32_t s);       // claim chain, hints and the human's prompt
void discard_thin_buttons();               // the human's buttons that a COM's claim outranks
int32_t discard_ron_resolve(int32_t s);    // 1 when a ron (or triple ron) ended the hand
void discard_riichi_complete(int32_t s);   // the stick is paid and the riichi recorded
int32_t discard_calls(int32_t s);          // 1 when a pon, open kan or chi was made
int32_t discard_suukan_abort();            // 1 when four kans by two or more seats abort
int32_t discard_suucha_riichi_abort();     // 1 when four riichi abort
void discard_next_seat(int32_t s);         // next seat, wall end, four winds

// 1 when one of the seat's waits (hand slots 0-12) is in its own river or marked as a
// riichi or same-turn furiten tile.
int32_t discard_furiten(int32_t v);
// 1 when the seat's hand with t added is complete in some form (tested on SEAT_SCRATCH).
int32_t discard_complete_with(int32_t v, int32_t t);
