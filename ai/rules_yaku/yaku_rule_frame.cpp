// The frame of the yaku-directed discard rules.
#include "ai/rules_yaku/yaku_rule_frame.h"

#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "core/tile.h"

// Takes no seat; it reads the one shared analysis record, and any code that is not a tile gives 0
// instead of indexing the count table.
int32_t yaku_count(int32_t t) { return is_tile_code(t) ? ai_analysis.tehai_count[t] : 0; }

bool yaku_candidate(int32_t seat, int32_t slot, const yaku_filter& f) {
  // Copied so that the flags SHANTEN_MODE_ANY adds never change the caller's filter.
  int32_t flags = f.flags;
  // No shanten condition also means no acceptance condition.
  if (f.shanten_mode == SHANTEN_MODE_ANY) flags |= FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER;
  if (!frame_candidate(seat, slot, f.shanten_mode, f.dora_guard, 5, flags)) return false;
  const int32_t t = seat_tehai[seat].hai[slot];
  // The mask is tested on t % 10, honours included; with yaku_ranks({1, 9}), which sets bits 2 and
  // 512, a 19 passes and a 15 fails.
  return f.ranks == 0 || (f.ranks & (1 << (t % 10))) != 0;
}

bool yaku_row_holds(int32_t t, const count_window& row) {
  if (!is_tile_code(t)) return false;
  // Any anchor other than these two never matches.
  switch (row.anchor) {
    case ROW_FROM_T:
      return window_holds(ai_analysis.tehai_count, t, row);
    case ROW_AT_RANK:
      // Fixed ranks are ranks of a number suit; an honour shows none.
      return t < 30 && suit_shows_from(ai_analysis.tehai_count, t / 10, row.start, row);
    default:
      return false;
  }
}

bool yaku_case_holds(int32_t t, const yaku_case& c, int32_t vetoes) {
  if (!is_tile_code(t)) return false;
  const int32_t r = t % 10;
  // With rank_hi above 0 the case takes rank..rank_hi; otherwise rank 0 takes every rank, and any
  // other rank must match exactly. yaku_case_at(row, 2, 9, ...) takes 12 to 19 but refuses 11.
  if (c.rank_hi > 0 ? (r < c.rank || r > c.rank_hi) : (c.rank != 0 && r != c.rank)) return false;
  if (!yaku_row_holds(t, c.row)) return false;
  // Bit i of vetoes switches veto[i] on; a switched-on cell refuses the case once its count near t
  // is above zero.
  for (int32_t i = 0; i < 2; i++)
    if (c.veto[i] != 0 && (vetoes & (1 << i)) != 0 && hai_near(ai_analysis.tehai_count, t, c.veto[i]) > 0)
      return false;
  return true;
}

void yaku_decide(int32_t seat, int32_t slot, int32_t reason, int32_t sub, const char* l1,
                 const char* l2, const char* l3) {
  frame_decide(seat, slot, reason, sub);
  // The record is always written; lines are added only when the first one is given.
  if (l1 != nullptr) frame_explain(seat, l1, l2, l3);
}

void yaku_explain(int32_t seat, const char* l1, const char* l2, const char* l3) {
  frame_explain(seat, l1, l2, l3);
}

bool yaku_closed_loose_single(int32_t seat) {
  if (seat < 0 || seat >= SEATS || !yaku_closed(seat)) return false;
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t t = 1; t < 30; t++) {
    if (!yaku_simple(t) || n[t] != 1) continue;
    // A 25 is loose only when no 23, 24, 26 or 27 is held.
    if (hai_near(n, t, -2) + hai_near(n, t, -1) + hai_near(n, t, 1) + hai_near(n, t, 2) == 0)
      return true;
  }
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (n[t] == 1) return true;
  return false;
}

bool yaku_kikenhai_free(int32_t seat, int32_t t) {
  if (!is_tile_code(t)) return true;
  // The three other seats, in turn order from this one.
  for (int32_t k = 1; k <= 3; k++)
    if (seat_yomi[(seat + k) % 4].kikenhai[t] != 0) return false;
  return true;
}

void yaku_value_list(int32_t seat, int32_t list[5]) {
  // A double wind fills both of the first two entries, so a caller counting value tiles must skip
  // repeats, as live_value_pairs does.
  list[0] = seat_wind_hai(seat);
  list[1] = round_wind_hai();
  list[2] = HAI_HAKU;
  list[3] = HAI_HATSU;
  list[4] = HAI_CHUN;
}

bool yaku_value_tile(int32_t seat, int32_t t) {
  int32_t list[5];
  yaku_value_list(seat, list);
  for (int32_t v : list)
    if (v == t) return true;
  return false;
}

bool yaku_guest_wind(int32_t seat, int32_t t) {
  return t >= HAI_TON && t <= HAI_PEI && t != seat_wind_hai(seat) && t != round_wind_hai();
}

bool yaku_double_wind(int32_t seat, int32_t t) {
  return t == seat_wind_hai(seat) && t == round_wind_hai();
}

bool yaku_choice_is_simple(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return false;
  const int32_t slot = seat_tehai[seat].discard_slot;
  if (slot < 0 || slot >= TEHAI_SLOTS) return false;
  return yaku_simple(seat_tehai[seat].hai[slot]);
}

// With pos 110 and one kan made, this asks whether yama_pos <= 109.
bool yaku_wall_by(int32_t pos) { return yama_pos <= pos - kan_count; }

bool yaku_tenpai_choice_yakuless() { return ai_tenpai_table[0].yaku_state == 0; }
