// The fold policy: entry, silent probe, the walk over the chain of rows, and the two
// checkpoints that decide how the modes of earlier decisions carry on.
#include "ai/policy/fold_frame.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/policy/fold_rules.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "ai/tenpai/tenpai.h"
#include "state/match_state.h"

// Any of the three shanten counts below 1 counts as tenpai. A seat can therefore pass here through
// seven pairs alone while shanten_best is higher.
bool fold_tenpai_any() {
  return ai_analysis.shanten_best < 1 || ai_analysis.shanten_chiitoi < 1 ||
         ai_analysis.shanten_kokushi < 1;
}

// Holds only at exactly 122 - kan_count. fold_no_draw_left's strict bound of 118 - kan_count also
// holds there, so the two tests overlap at the last tile.
bool fold_wall_exhausted() { return yama_pos == 122 - kan_count; }
bool fold_no_draw_left() { return yama_pos > 118 - kan_count; }
int32_t fold_ten(int32_t x) { return seat_player[x].ten; }
int32_t fold_own_discards(const fold_situation& sv) { return seat_kawa[sv.seat].count; }

// Bits 2, 1 and 0 of order choose the three passes in that order. Order 5 (binary 101) gives a
// triplet pass, a run pass, then a triplet pass. A triplet pass takes at most one triplet per
// rank; a run pass takes at most one run starting at each rank from 1 up. c[0] is never read.
void fold_take_out_sets(int32_t c[10], int32_t order) {
  for (int32_t pass = 0; pass < 3; pass++) {
    if (((order >> (2 - pass)) & 1) != 0) {
      for (int32_t r = 1; r <= 9; r++)
        if (c[r] >= 3) c[r] -= 3;
    } else {
      for (int32_t r = 1; r <= 7; r++)
        if (c[r] >= 1 && c[r + 1] >= 1 && c[r + 2] >= 1) c[r]--, c[r + 1]--, c[r + 2]--;
    }
  }
  // Five sweeps at most, each taking one adjacent pair per starting rank. Counts of 2,2 at ranks 3
  // and 4 lose both pairs over two sweeps.
  for (int32_t n = 0; n < 5; n++)
    for (int32_t r = 2; r <= 7; r++)
      if (c[r] >= 1 && c[r + 1] >= 1) c[r]--, c[r + 1]--;
  // Only a rank left with exactly two is cleared. A rank left with 1, or with 3 or more, stays as
  // leftover.
  for (int32_t r = 1; r <= 9; r++)
    if (c[r] == 2) c[r] = 0;
}

bool fold_prepare(int32_t seat, fold_situation& sv) {
  if (seat < 0 || seat >= SEATS) return false;
  // A seat in riichi has no stance to decide: nothing is written, not even the threat marks.
  if (policy_in_riichi(seat)) return false;
  // The whole struct is reset so no value from a previous decision survives into this one.
  sv = fold_situation{};
  sv.seat = seat;
  policy_yakuhai_list(seat, sv.yakuhai_list);
  // Cleared before the probe, so the test of the probe's result further down sees only what this
  // probe set. When no probe runs, the reason stays NONE.
  ai_reason = AI_REASON_NONE;
  // Record 0 must never be another seat's probe: without a probe of its own the seat reads
  // an empty table.
  ai_tenpai_table_reset();
  player& p = seat_player[seat];
  if (fold_tenpai_any()) {
    // The probe decides for current_seat. The seat is switched for the call and restored
    // afterwards, so the caller's notion of the acting seat is unchanged.
    const int32_t saved = current_seat;
    current_seat = seat;
    ai_tenpai_form_decide(0, 1);
    // The probe's chosen slot is wiped, so the probe leaves no discard decided on the hand.
    seat_tehai[seat].discard_slot = DISCARD_NONE;
    current_seat = saved;
    sv.probe_tenpai = ai_reason == AI_REASON_TENPAI ? 1 : 0;
    if (sv.probe_tenpai == 1 && p.ai_flag == AI_FLAG_BETAORI) p.ai_flag = AI_FLAG_ORI;
  }
  fold_situation_fill(seat, sv);
  return true;
}

// Rule rows write nothing unless their condition holds. Reaching the end row without a match
// leaves the mode and code untouched by the walk.
void fold_chain_walk(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++) {
    if (r->step != nullptr) {
      if (r->step(sv) == FOLD_END) return;
      continue;
    }
    if (!r->holds(sv)) continue;
    // FOLD_KEEP lets a row change only the mode or only the code and carry the other over from
    // earlier decisions.
    if (r->mode != FOLD_KEEP) p.ai_flag = r->mode;
    if (r->code != FOLD_KEEP) p.ai_fold_reason = r->code;
    // Explanation entries are added in order; null entries are skipped, so a row may fill fewer
    // than FOLD_ROW_LINES of them.
    for (const char* line : r->lines)
      if (line != nullptr) ai_explain_add(sv.seat, line);
    return;
  }
}

// The mode argument is ignored; each decision is driven only by the seat's state.
void ai_fold_decide(int32_t seat, int32_t /*mode*/) {
  fold_situation sv;
  if (!fold_prepare(seat, sv)) return;
  fold_chain_walk(sv);
}

// ---- Checkpoints ----

int32_t fold_checkpoint_a(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  // When no draw is left, a noten hand folds and the walk ends. A tenpai hand keeps an existing
  // formal-tenpai mode and ends, or else is set to push and goes on to the riichi test.
  if (fold_no_draw_left()) {
    if (!fold_tenpai_any()) {
      p.ai_flag = AI_FLAG_ORI_NO_DRAW;
      ai_explain_add(sv.seat, "・残りのツモがない。テンパイでないので、安全な牌を捨てる");
      return FOLD_END;
    }
    if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return FOLD_END;
    p.ai_flag = AI_FLAG_PUSH;
  }
  // A noten hand facing riichi is set to push and handed on, so the later rows still decide for
  // it.
  if (sv.riichi_count > 0 && !fold_tenpai_any()) {
    p.ai_flag = AI_FLAG_PUSH;
    return FOLD_NEXT;
  }
  // When no draw is left and the hand is tenpai, the mode is already push at this point, so the
  // walk always continues.
  return p.ai_flag == AI_FLAG_KEISHIKI_TENPAI ? FOLD_END : FOLD_NEXT;
}

int32_t fold_checkpoint_b(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  // Any of the three full-fold modes survives and ends the walk. Every other mode is reset to
  // push, and that is what stays when no later row holds.
  if (p.ai_flag == AI_FLAG_ORI_NO_CHANCE || p.ai_flag == AI_FLAG_ORI_NO_DRAW ||
      p.ai_flag == AI_FLAG_BETAORI)
    return FOLD_END;
  p.ai_flag = AI_FLAG_PUSH;
  return FOLD_NEXT;
}
