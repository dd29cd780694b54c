// The shape matchers: the one service with which a discard rule tests a count pattern of one
// suit (a shape_vector, ranks 1-9, see ai/base/count_window.h) against the hand of the seat
// being decided and, when it holds, records the discard. Each tries every hand slot, reads the
// vector as written and mirrored (rank k against cell 10 - k), keeps only slots that pass the
// candidate filter, chooses one by a fixed preference, writes tehai.discard_slot, ai_reason
// (base + shanten_mode; base + 2 for shanten_mode -1) and ai_reason_sub (sub + dora_guard, +
// SUB_MIRRORED for the mirrored reading) and returns 1; otherwise it writes nothing and
// returns 0. They never look at ai_reason or riichi (the schedule does) and write no lines.
//
// Candidate filter, in order: a number tile (1-29); ai_analysis.may_discard of it is 1 (in
// ai_shape_match only with may_discard_only); with shanten_mode other than -1 the slot keeps
// shanten_best; with shanten_mode above 0 it also keeps ukeire_best; in ai_shape_match with
// dora_guard non-zero the tile is no dora and the slot not the red five.
//
//   static constexpr shape_vector V = shape("1, 0, 3, 1, 0, 0, any, any, any");
//   if (ai_shape_match(seat, 0, dora_guard, 1, 790, 820, V, 1) == 1) return;
#pragma once
#include <cstdint>

#include "ai/base/count_window.h"

// shape_pos is the rank to discard as written (10 - shape_pos mirrored). At that rank a
// required 1 also accepts 4 copies; elsewhere a count must equal its cell (or the cell is
// SHAPE_ANY). Preference: most known copies of the discarded tile (seen_self 4 first), then
// the lowest slot, then the reading as written. A shape_pos outside 1-9 returns 0.
int32_t ai_shape_match(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t shape_pos,
                       int32_t base, int32_t sub, const shape_vector& shape_vec,
                       int32_t may_discard_only);

// Discards a 1 (mirrored: a 9). At that rank a required v also accepts v + 3. dora_guard is a
// level 0-4: 1+ refuses a dora 1; 2+ also when the 2 is a dora; 3+ also when the 3 is a dora
// not all known; 4 also when the 4 is. Preference: most known copies of the suit's 3 (7), then
// most visible copies of the tile itself, then the lowest slot.
int32_t ai_shape_match_1(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t base,
                         int32_t sub, const shape_vector& shape_vec);

// Discards a 2 (mirrored: an 8), likewise. Levels: 1+ refuses a dora 2; 2+ also when the 1 is a
// dora; at every level, also when the 3 or the 4 is a dora not all known. Preference by known
// copies of the 3 (7), then visible copies of the tile, then the lowest slot.
int32_t ai_shape_match_2(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t base,
                         int32_t sub, const shape_vector& shape_vec);
