// The steps every target-yaku plan and keep filter share.
//
// A plan: entry tests; commit (player.ai_yaku and ai_yaku_sub); for some plans the stance
// exit; marking from a reset may_discard; then the marking stands only when a tile still
// allowed keeps the best shanten, otherwise it is released (every tile allowed again) while
// the plan stays committed.
//
// A keep filter: entry tests; save may_discard; keep tiles (each with player.ai_keep_id and
// its sub-code); the change stands under the same acceptance test, otherwise the saved array
// comes back and the filter records itself as undone. Filters never touch player.ai_yaku.
#pragma once
#include <cstdint>

#include "core/tile.h"

// A non-empty hand slot of the seat holds a tile that may be discarded at the best shanten.
bool ai_may_discard_accepts(int32_t seat);

// Writes the plan for this decision; a later plan that commits replaces it.
void ai_plan_commit(int32_t seat, int32_t yaku, int32_t sub);
// The stance exit: the seat folds and is two or more steps from tenpai.
bool ai_plan_stance_exit(int32_t seat);
// The acceptance test of a plan's marking: true when it stands, else every tile is allowed again.
bool ai_plan_marking_stands(int32_t seat);

struct ai_keep_saved {
  int32_t may_discard[HAI_CODES];
};
void ai_keep_save(ai_keep_saved& saved);
// Keeps tile t (not to be discarded) on behalf of filter id with its sub-code.
void ai_keep_tile(int32_t seat, int32_t t, int32_t id, int32_t sub);
// Restores the saved marking and records the filter as undone.
void ai_keep_undo(int32_t seat, const ai_keep_saved& saved, int32_t id);
// The acceptance test of a filter: true when its change stands, else it is undone.
bool ai_keep_settle(int32_t seat, const ai_keep_saved& saved, int32_t id);
