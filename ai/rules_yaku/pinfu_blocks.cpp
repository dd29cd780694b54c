// Block extraction and refused shapes of the pinfu rules.
#include "ai/rules_yaku/pinfu_blocks.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/rules_yaku/yaku_rule_frame.h"

pinfu_counts pinfu_hand_counts(int32_t seat) {
  pinfu_counts c;
  // An out-of-range seat gives all-zero counts, so every take fails on it.
  if (seat < 0 || seat >= SEATS) return c;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[seat].hai[i];
    if (is_tile_code(t)) c.n[t]++;
  }
  return c;
}

// The takes below look at the tile codes in ascending order, suit by suit and rank by rank.

bool pinfu_take_run(pinfu_counts& c) {
  // Suits start at codes 0, 10 and 20, and runs start at ranks 1-7. The lowest fitting run is
  // taken, e.g. one each of 12, 13 and 14 lowers each by one.
  for (int32_t suit = 0; suit < 30; suit += 10)
    for (int32_t t = suit + 1; t <= suit + 7; t++) {
      if (c.n[t] < 1) continue;
      if (c.n[t + 1] >= 1 && c.n[t + 2] >= 1) {
        c.n[t]--;
        c.n[t + 1]--;
        c.n[t + 2]--;
        return true;
      }
    }
  return false;
}

bool pinfu_take_ryanmen(pinfu_counts& c, bool live_first) {
  // Starting at rank 2 and stopping at 7 leaves out the edge shapes 1-2 and 8-9.
  for (int32_t suit = 0; suit < 30; suit += 10)
    for (int32_t t = suit + 2; t <= suit + 7; t++) {
      if (c.n[t] < 1 || c.n[t + 1] < 1) continue;
      // Returns false at the first fitting place rather than skipping to a later one.
      if (live_first && (ai_analysis.seen_self[t] >= 4 || ai_analysis.seen_self[t + 1] >= 4))
        return false;
      c.n[t]--;
      c.n[t + 1]--;
      return true;
    }
  return false;
}

bool pinfu_take_pair(pinfu_counts& c, bool exactly_two, int32_t* tile) {
  // Honour codes are scanned too. With exactly_two a triplet is skipped, so counts 3 at 5 and 2 at
  // 7 take the 7s.
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (exactly_two ? c.n[t] != 2 : c.n[t] < 2) continue;
    c.n[t] -= 2;
    if (tile != nullptr) *tile = t;
    return true;
  }
  return false;
}

bool pinfu_take_two_one(pinfu_counts& c, int32_t form) {
  // Form 0 takes two of x and one of x + 1, e.g. 3,3,4; form 1 takes one of x and two of x + 1,
  // e.g. 3,4,4.
  const int32_t lo = form == 0 ? 2 : 1, hi = form == 0 ? 1 : 2;
  for (int32_t suit = 0; suit < 30; suit += 10)
    for (int32_t t = suit + 2; t <= suit + 7; t++) {
      if (c.n[t] >= lo && c.n[t + 1] >= hi) {
        c.n[t] -= lo;
        c.n[t + 1] -= hi;
        return true;
      }
    }
  return false;
}

bool pinfu_suit_shows(const count_window& row, int32_t lo, int32_t hi) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t i = lo; i <= hi; i++)
      if (suit_shows_from(ai_analysis.tehai_count, s, i - 1, row)) return true;
  return false;
}

bool pinfu_shows_run_with_two_one() {
  static constexpr count_window ROWS[] = {
      window("0 2 1 1 1 1 0"), window("0 1 2 1 1 1 0"),
      window("0 1 1 1 2 1 0"), window("0 1 1 1 1 2 0"),
  };
  for (const count_window& row : ROWS)
    if (pinfu_suit_shows(row, 2, 4)) return true;
  return false;
}

bool pinfu_shows_double_two_one() {
  return pinfu_suit_shows(window("0 1 2 1 2 0"), 2, 6) ||
         pinfu_suit_shows(window("0 2 1 2 1 0"), 1, 5);
}

bool pinfu_shows_long_run_pair() {
  return hand_shows(ai_analysis.tehai_count, window("2 1 1 1 1 1 1 1 0 at 1-9, or mirrored"));
}

bool pinfu_honours_one_pair_at_most() {
  int32_t total = 0;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++) {
    const int32_t n = ai_analysis.tehai_count[t];
    // Any honour held 1, 3 or 4 times fails at once. Two honour pairs total 4 and also fail.
    if (n != 0 && n != 2) return false;
    total += n;
  }
  return total == 0 || total == 2;
}

bool pinfu_dora_honour_pair() {
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (ai_analysis.tehai_count[t] == 2 && ai_analysis.dora_value[t] > 0) return true;
  return false;
}

bool pinfu_value_pair(int32_t seat) {
  int32_t list[5];
  yaku_value_list(seat, list);
  // All five entries filled by yaku_value_list are checked.
  for (int32_t t : list)
    if (yaku_count(t) == 2) return true;
  return false;
}
