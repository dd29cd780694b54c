/*
 * Implements the steps that plans and keep filters share, over ai_analysis.may_discard and the
 * seat's player record. ai_may_discard_accepts is the one acceptance test. A plan that fails it
 * has may_discard reset. A keep filter that fails it gets back the array saved by ai_keep_save, so
 * that save must come before its first ai_keep_tile.
 */
#include "ai/plan/plan_contract.h"

#include <cstring>

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"

bool ai_may_discard_accepts(int32_t seat) {
  const tehai& h = seat_tehai[seat];
  // shanten_after is indexed by hand slot and may_discard by tile code. Empty or out-of-range
  // slots are skipped, so they never count towards acceptance.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (t <= 0 || t >= HAI_CODES) continue;
    if (ai_analysis.may_discard[t] == 1 && ai_analysis.shanten_after[i] == ai_analysis.shanten_best) return true;
  }
  return false;
}

void ai_plan_commit(int32_t seat, int32_t yaku, int32_t sub) {
  seat_player[seat].ai_yaku = yaku;
  seat_player[seat].ai_yaku_sub = sub;
}

bool ai_plan_stance_exit(int32_t seat) {
  return ai_analysis.shanten_best > 1 && seat_player[seat].ai_flag / 10 == 1;
}

bool ai_plan_marking_stands(int32_t seat) {
  if (ai_may_discard_accepts(seat)) return true;
  ai_may_discard_reset();
  return false;
}

void ai_keep_save(ai_keep_saved& saved) {
  std::memcpy(saved.may_discard, ai_analysis.may_discard, sizeof saved.may_discard);
}

void ai_keep_tile(int32_t seat, int32_t t, int32_t id, int32_t sub) {
  // An out-of-range code returns before anything is written, so the filter id and sub-code are not
  // recorded either.
  if (t < 0 || t >= HAI_CODES) return;
  ai_analysis.may_discard[t] = 0;
  seat_player[seat].ai_keep_id = id;
  seat_player[seat].ai_keep_sub = sub;
}

void ai_keep_undo(int32_t seat, const ai_keep_saved& saved, int32_t id) {
  std::memcpy(ai_analysis.may_discard, saved.may_discard, sizeof saved.may_discard);
  seat_player[seat].ai_keep_id = id;
  seat_player[seat].ai_keep_sub = AI_KEEP_SUB_UNDONE;
}

bool ai_keep_settle(int32_t seat, const ai_keep_saved& saved, int32_t id) {
  if (ai_may_discard_accepts(seat)) return true;
  ai_keep_undo(seat, saved, id);
  return false;
}
