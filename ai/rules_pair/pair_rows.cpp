// What the pair and head rules share: sums of cells and the easy-discard gates.
#include "ai/rules_pair/pair_rows.h"

#include "ai/base/yomi_record.h"
#include "state/settings.h"

// Builds the walk order for pair_scan_find. Each entry's key is ((4 - known) * 16 + band) * 16 +
// slot, so sorting puts more known copies first, then lower bands, then lower slots. Example:
// known 3, band 2, slot 5 gives (1 * 16 + 2) * 16 + 5 = 293.
int32_t pair_scan_order(int32_t seat, const pair_scan& scan, int32_t rows,
                        pair_step out[PAIR_STEPS_MAX]) {
  // The row mask is a uint32_t, so more than 32 rows, or none, yields an empty walk.
  if (seat < 0 || seat >= SEATS || rows <= 0 || rows > 32) return 0;
  // Shifting 1u by 32 is undefined, so the full mask for 32 rows is written out directly.
  const uint32_t all_rows = rows == 32 ? ~0u : (1u << rows) - 1u;
  const tehai& h = seat_tehai[seat];
  int32_t n = 0;
  auto add = [&](int32_t known, int32_t band, int32_t slot, uint32_t r) {
    if (n < PAIR_STEPS_MAX) out[n++] = {((4 - known) * 16 + band) * 16 + slot, slot, r};
  };
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t) || (t > 30 && (scan.flags & FRAME_HONOURS) == 0)) continue;
    const int32_t r = t % 10;
    int32_t known = 4;
    if (scan.known_first != 0) {
      // Without known_first every slot counts as 4 known copies, which makes that part of the key
      // 0; with it, a seen_self count outside 1..4 drops the slot from the walk.
      known = ai_analysis.seen_self[t];
      if (known < 1 || known > 4) continue;
    }
    if (scan.band == BAND_NONE) {
      add(known, 0, slot, all_rows);
    } else if (scan.band == BAND_ENDS) {
      // The break keeps each slot in the band of its nearer suit end. Rank 3 and rank 7 both land
      // in band 2, and rank 5 lands once in band 4.
      for (int32_t k = scan.band_lo; k <= scan.band_hi; k++)
        if (r == k + 1 || r == 9 - k) {
          add(known, k, slot, all_rows);
          break;
        }
    } else {
      // Row a (even rows) takes rank k + rank_base, row b (odd rows) rank 10 - (k + rank_base).
      const int32_t k_a = r - scan.rank_base;
      const int32_t k_b = 10 - scan.rank_base - r;
      // Even rows hold row a and odd rows its mirror, the order in which the stage tables list
      // them.
      const uint32_t even = all_rows & 0x55555555u, odd = all_rows & 0xAAAAAAAAu;
      const bool a_in = k_a >= scan.band_lo && k_a <= scan.band_hi;
      const bool b_in = k_b >= scan.band_lo && k_b <= scan.band_hi;
      if (a_in && b_in && k_a == k_b) {
        add(known, k_a, slot, all_rows);
      } else {
        if (a_in) add(known, k_a, slot, even);
        if (b_in) add(known, k_b, slot, odd);
      }
    }
  }
  // Insertion sort: at most 28 entries.
  for (int32_t i = 1; i < n; i++) {
    const pair_step v = out[i];
    int32_t j = i - 1;
    while (j >= 0 && out[j].key > v.key) {
      out[j + 1] = out[j];
      j--;
    }
    out[j + 1] = v;
  }
  return n;
}

namespace {

// A tile the plan lets go that is no dora.
bool may_go(int32_t t) { return ai_analysis.dora_value[t] == 0 && ai_analysis.may_discard[t] == 1; }

// The low reading of a loose edge tile at rank 1 or 2 of each suit, and its mirror at 9 or 8.
bool loose_at(int32_t rank, const count_window& low) {
  const count_window high = mirror(low);
  for (int32_t suit = 0; suit < 3; suit++) {
    // For rank 2 in suit 1, a is 12 and b is 18, and b is tested against the mirrored window.
    const int32_t a = suit * 10 + rank, b = suit * 10 + 10 - rank;
    if (window_holds(ai_analysis.tehai_count, a, low) && may_go(a)) return true;
    if (window_holds(ai_analysis.tehai_count, b, high) && may_go(b)) return true;
  }
  return false;
}

}  // namespace

bool pair_loose_terminal_may_go() {
  // Tested 1, 11, 21 before 9, 19, 29; only whether one exists matters.
  static constexpr count_window LOOSE_ONE = window("from t: [1], 0, 0");
  return loose_at(1, LOOSE_ONE);
}

bool pair_loose_two_may_go() {
  static constexpr count_window LOOSE_TWO = window("from t-1: 0, [1], 0, 0");
  return loose_at(2, LOOSE_TWO);
}

bool pair_lone_honour_may_go() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && may_go(t)) return true;
  return false;
}

bool pair_isolated_single(int32_t t) {
  static constexpr count_window ISOLATED = window("from t-2: 0, 0, [1], 0, 0");
  // The test t < 30 keeps honours (31 and up) out.
  return is_tile_code(t) && t < 30 && window_holds(ai_analysis.tehai_count, t, ISOLATED);
}

int32_t pair_isolated_singles(int32_t rank_lo, int32_t rank_hi) {
  int32_t n = 0;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t r = rank_lo; r <= rank_hi; r++)
      if (pair_isolated_single(suit * 10 + r)) n++;
  return n;
}

bool pair_open_hand(int32_t seat) {
  return seat >= 0 && seat < SEATS && seat_player[seat].naki_open > 0;
}

bool pair_terminal_pair_held() {
  for (int32_t suit = 0; suit < 3; suit++)
    if (suit_rank(ai_analysis.tehai_count, suit, 1) >= 2 ||
        suit_rank(ai_analysis.tehai_count, suit, 9) >= 2)
      return true;
  return false;
}

bool head_row_matches(const head_row& r, int32_t t) {
  // Honours never fit a head row, and the rank set is checked before any window.
  if (!is_tile_code(t) || t > 30 || !rank_in(r.ranks, t)) return false;
  const ai_analysis_record& a = ai_analysis;
  if (!window_holds(a.tehai_count, t, r.window) || !held_sum_holds(t, r.together)) return false;
  for (int32_t i = 0; i < r.dora_to_come.n; i++) {
    const int32_t k = r.dora_to_come.at[i];
    // A tile at offset k counts when it carries dora value and fewer than four of its copies are
    // public. Otherwise the row stands only if that tile's red copy is unseen.
    const bool dora = hai_near(a.dora_value, t, k) > 0 && hai_near(seen_public, t, k) < 4;
    if (!dora && hai_near(a.aka_unseen, t, k) != 1) return false;
  }
  return true;
}

bool head_row_refused(const head_call& c, const head_row& r, int32_t t, bool known_head_test,
                      bool dora_not_all_shown) {
  const ai_analysis_record& a = ai_analysis;
  // Both helpers read the cell k ranks from t through hai_near.
  auto held = [t, &a](int32_t k) { return hai_near(a.tehai_count, t, k); };
  auto dora = [t, &a](int32_t k) { return hai_near(a.dora_value, t, k) > 0; };
  for (int32_t i = 0; i < r.refused.n; i++)
    if (held(r.refused.at[i]) > 0) return true;
  if (c.shanten_mode == 0)
    for (int32_t i = 0; i < r.refused_at_mode_0.n; i++)
      if (held(r.refused_at_mode_0.at[i]) > 0) return true;
  for (int32_t i = 0; i < r.refused_not_triplet.n; i++) {
    const int32_t n = held(r.refused_not_triplet.at[i]);
    // A count of 0 or 3 passes, so a triplet at that offset leaves the row standing.
    if (n == 1 || n == 2 || n == 4) return true;
  }
  if (c.dora_guard == 2)
    for (int32_t i = 0; i < r.guard.n; i++) {
      const int32_t k = r.guard.at[i];
      if (frame_live_dora_near(t, k) || hai_near(a.aka_unseen, t, k) == 1) return true;
    }
  // From atama_dora_level 1 on, the head tile itself must carry dora value.
  if (c.atama_dora_level >= 1 && !dora(r.head)) return true;
  if (c.atama_dora_level >= 2)
    for (int32_t i = 0; i < r.level.n; i++)
      if (dora(r.level.at[i])) return true;
  if (c.atama_dora_level == 3 && rule.aka_dora == 1 && r.level.n > 0) {
    for (int32_t i = 0; i < r.level.n; i++) {
      const int32_t k = r.level.at[i];
      // The test t % 10 + k == 5 picks a level tile of rank 5. For example, t 13 with k 2 gives 3
      // + 2 = 5.
      if (t % 10 + k == 5 && hai_near(a.aka_seen_self, t, k) == 0) return true;
    }
    if (hai_near(a.aka_unseen, t, r.head) == 1) return true;
  }
  // The row is refused unless at least one of its furiten tiles is marked in the seat's own river.
  if (c.furiten_check == 1 && r.furiten.n > 0 && c.own_kawa_mark != nullptr) {
    bool thrown = false;
    for (int32_t i = 0; i < r.furiten.n; i++)
      if (hai_near(c.own_kawa_mark, t, r.furiten.at[i]) == 1) thrown = true;
    if (!thrown) return true;
  }
  // In situation 2, a head whose four copies the seat has all seen is refused.
  if (known_head_test && c.situation_mode == 2 && a.toitsu_count >= 1 &&
      hai_near(a.seen_self, t, r.head) == 4)
    return true;
  if (dora_not_all_shown)
    for (int32_t i = 0; i < r.guard.n; i++) {
      const int32_t k = r.guard.at[i];
      // A guard tile that is a dora with copies still off the table refuses the row.
      if (dora(k) && hai_near(seen_public, t, k) < 4) return true;
    }
  return false;
}
