// The tests that turn the outside-hand plan away before it counts anything: melds and shapes
// that do not fit outside sets, a value set or some run plans, and middle tiles or dora the
// hand would have to give up. Every test has the same effect; the first that applies decides.
#include "ai/plan/plan_terms.h"
#include "ai/plan/chanta_exclusions.h"
#include "ai/plan/plans.h"

namespace {

const int32_t* hc() { return ai_analysis.tehai_count; }
int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
bool shows(int32_t s, const count_window& w) { return suit_shows(hc(), s, w); }
bool any_shows(const count_window& w) { return hand_shows(hc(), w); }
// Ranks outside 1-9 answer false without asking plan_is_dora.
bool dora(int32_t s, int32_t n) { return n >= 1 && n <= 9 && plan_is_dora(tile(s, n)); }
// True only when the aka_held entry for the suit's 5 is exactly 1.
bool red_five(int32_t s) { return ai_analysis.aka_held[tile(s, 5)] == 1; }
// True only while a claim of exactly tile t is being evaluated.
bool claim_of(int32_t t) { return ai_naki_eval == 1 && ai_naki_hai == t; }

// A number tile 2-8 held exactly twice with nothing within two numbers of it.
bool lone_inner_pair(int32_t min_count, int32_t exact) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 2; n <= 8; n++) {
      const int32_t k = c(s, n);
      // With exact set the count must equal min_count. Otherwise it need only reach min_count, so
      // the call (2, false) also matches a triplet or quad.
      if ((exact ? k != min_count : k < min_count)) continue;
      if (c(s, n - 2) == 0 && c(s, n - 1) == 0 && c(s, n + 1) == 0 && c(s, n + 2) == 0) return true;
    }
  return false;
}

bool melds_do_not_fit(int32_t seat) {
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++) {
    const int32_t t = m.hai[j];
    // Codes outside 1-29 are skipped, so empty meld slots and honours from 31 up never make the
    // test true.
    if (t < 1 || t > 29) continue;
    const int32_t n = t % 10;
    // A chi fails when its recorded tile has rank 2-6; any other meld fails when its rank is 2-8.
    if (m.type[j] == NAKI_CHI ? (n >= 2 && n <= 6) : (n >= 2 && n <= 8)) return true;
  }
  return false;
}

bool too_many_middle_tiles(int32_t seat) {
  // Only a seat with no calls is tested.
  if (seat_player[seat].naki_count != 0) return false;
  int32_t middle = 0;
  for (int32_t t : seat_tehai[seat].hai) middle += t == 0 || (plan_is_number(t) && t % 10 >= 4 && t % 10 <= 6);
  const int32_t best = ai_analysis.shanten_best;
  // At best shanten 1 more than two counted tiles exclude, and at 2 more than three. Any other
  // shanten never excludes here. For example, best 1 with three counted tiles gives true.
  return (best == 1 && middle > 2) || (best == 2 && middle > 3);
}

// The 1-2-3 (sub 1) or 7-8-9 (sub 7) mixed triple run with outside sets already there.
bool sanshoku_count(int32_t seat, int32_t sub) {
  const bool low = sub == 1;
  const int32_t far = low ? 9 : 1, near = low ? 1 : 9;  // the other end, the run's own end
  const int32_t step = low ? -1 : 1;                   // from the far end inwards
  for (int32_t s = 0; s < 3; s++)
    if (c(s, far) >= 3 && c(s, far + step) >= 1 && c(s, far + 2 * step) >= 1) return true;
  const naki& m = seat_naki[seat];
  int32_t L = 0, P = 0;
  // L starts at 1 when the first meld slot holds a non-chi meld, or a chi recorded at rank 7 for
  // sub 1 (rank 1 for sub 7).
  if (m.hai[0] > 0 && (m.type[0] != NAKI_CHI || m.hai[0] % 10 == (low ? 7 : 1))) L = 1;
  for (int32_t s = 0; s < 3; s++) {
    if (c(s, far) >= 1 && c(s, far + step) >= 1 && c(s, far + 2 * step) >= 1) L++;
    // Far-end tiles count a triplet as a set and two copies as a pair. Near-end tiles need four
    // copies for a set, and three count only as a pair.
    if (c(s, far) >= 3) L++;
    else if (c(s, far) == 2) P++;
    if (c(s, near) == 4) L++;
    else if (c(s, near) == 3) P++;
  }
  for (int32_t t = 31; t <= 37; t++) {
    if (plan_count(t) >= 3) L++;
    else if (plan_count(t) == 2) P++;
  }
  // Worked case for sub 1: a 9-9 pair gives P 1 and an honour triplet gives L 1, so the hand is
  // excluded.
  return (L >= 1 && P >= 1) || L >= 2;
}

// A number tile 2-8 held exactly twice with neither neighbour held.
bool lone_pair_beside_nothing() {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 2; n <= 8; n++)
      if (c(s, n) == 2 && c(s, n - 1) == 0 && c(s, n + 1) == 0) return true;
  return false;
}

bool sanshoku_shapes() {
  const ai_analysis_record& a = ai_analysis;
  // A yaochuu_count plus yaochuu_naki of four or less excludes before any shape is read.
  if (a.yaochuu_count + a.yaochuu_naki <= 4) return true;
  const bool loose = any_shows(window("0 0 1 1 0 at 1-5, or mirrored")) || any_shows(window("0 1 0 1 0 at 1-5, or mirrored"));
  const bool pair_shape = any_shows(window("2 1 0 at 1-3, or mirrored")) || lone_pair_beside_nothing();
  // Otherwise both a loose shape and a pair shape must show.
  return loose && pair_shape;
}

bool four_run_test(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  bool four_run = false;
  static constexpr count_window RUN = window("1 1 1 1 0 0 at 1-6");
  for (int32_t s = 0; s < 3; s++) {
    // A 1-4 run with 5 and 6 empty counts only while the suit's 4 is not dora. Its 9-6 mirror
    // counts only while the 6 is not dora.
    if (shows(s, RUN) && !dora(s, 4)) four_run = true;
    if (shows(s, mirror(RUN)) && !dora(s, 6)) four_run = true;
  }
  // Without such a run, a value set or more than one live value pair excludes. With one, an open
  // hand holding a value set is still excluded next.
  if (!four_run && (a.yakuhai_sets > 0 || a.yakuhai_toitsu_live > 1)) return true;
  return !plan_closed(seat) && a.yakuhai_sets > 0;
}

bool middle_runs(int32_t s) {
  // A 2-4 run with no 1 excludes only when plan_seen_self of the 1 is 4 and the 1 is not the tile
  // being claimed.
  if (shows(s, window("0 1+ 1+ 1+ at 1-4")) && plan_seen_self(tile(s, 1)) == 4 && !claim_of(tile(s, 1))) return true;
  if (shows(s, window("0 1+ 1+ 1+ at 2-5"))) return true;
  // Any 4-5-6 in the suit excludes, whatever surrounds it.
  if (c(s, 4) >= 1 && c(s, 5) >= 1 && c(s, 6) >= 1) return true;
  if (shows(s, window("1+ 1+ 1+ 0 at 5-8"))) return true;
  // This is the mirror of the first test, using the 9.
  return shows(s, window("1+ 1+ 1+ 0 at 6-9")) && plan_seen_self(tile(s, 9)) == 4 && !claim_of(tile(s, 9));
}

// n held as a triplet that does not sit in a run with the two numbers given.
bool loose_triplet(int32_t s, int32_t n, int32_t x, int32_t y) {
  // A triplet needs at least one each of x and y, and a quad at least two each. For example, with
  // n 2, x 1 and y 3, the hand 2-2-2-2 with one 1 is loose.
  return (c(s, n) == 3 && (c(s, x) == 0 || c(s, y) == 0)) || (c(s, n) == 4 && (c(s, x) < 2 || c(s, y) < 2));
}

bool middle_triplets(int32_t s) {
  // Any triplet of 4, 5 or 6 excludes. The 2, 3, 7 and 8 exclude only when loose.
  if (c(s, 4) >= 3 || c(s, 5) >= 3 || c(s, 6) >= 3) return true;
  return loose_triplet(s, 2, 1, 3) || loose_triplet(s, 8, 7, 9) || loose_triplet(s, 3, 1, 2) ||
         loose_triplet(s, 7, 8, 9);
}

// ---- Closed hands ----

int32_t adjacency_count() {
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++) {
    // A suit adds one each for 3-4 alone, 6-7 alone, 4 with 5, and 5 with 6. A 4-5-6 therefore
    // adds two, which already exceeds the limit of one.
    n += shows(s, window("0 1 1 0 at 2-5"));
    n += shows(s, window("0 1 1 0 at 5-8"));
    n += c(s, 4) >= 1 && c(s, 5) >= 1;
    n += c(s, 5) >= 1 && c(s, 6) >= 1;
  }
  return n;
}

int32_t edge_pair_count() {
  static constexpr count_window EDGE[6] = {window("0 2 0 at 1-3"), window("1 2 0 at 1-3"), window("0 2 1 at 1-3"),
                                           window("0 0 2 at 1-3"), window("1 0 2 at 1-3"), window("0 1 2 at 1-3")};
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++) {
    bool low = false, high = false;
    for (const count_window& w : EDGE) {
      low = low || shows(s, w);
      high = high || shows(s, mirror(w));
    }
    // A suit adds at most one for any low shape and one for any mirrored high shape, so it adds at
    // most two.
    n += low + high;
  }
  return n;
}

bool partial_block_test() {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t lo : {4, 5}) {
      if (c(s, lo) == 0 || c(s, lo + 1) == 0) continue;
      // The outside tiles are 3 and 6 for the 4-5 partial, and 4 and 7 for the 5-6 partial. The
      // partial is skipped when plan_seen_self of either reaches 4.
      if (plan_seen_self(tile(s, lo - 1)) >= 4 || plan_seen_self(tile(s, lo + 2)) >= 4) continue;
      bool middle_pair = false;
      for (int32_t o = 0; o < 3; o++)
        for (int32_t n = 4; n <= 6; n++) middle_pair = middle_pair || c(o, n) >= 2;
      // middle_pair and lone_inner_pair do not depend on s or lo. So once any partial survives,
      // one of these four conditions is enough to exclude.
      if (a.shanten_best >= 2 || a.block_count <= 5 || middle_pair || lone_inner_pair(2, false)) return true;
    }
  }
  return false;
}

int32_t loose_shape_count() {
  static constexpr count_window LOOSE[5] = {window("0 2+ 0 at 1-3"), window("0 0 2+ at 1-3"),
                                            window("0 0 1+ 1+ 0 at 1-5"), window("0 1+ 1+ 1+ 0 at 1-5"),
                                            window("1 1 2+ 1+ 0 at 1-5")};
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++)
    for (const count_window& w : LOOSE) n += shows(s, w) + shows(s, mirror(w));
  return n;
}

bool value_pair_seen_under_two(int32_t seat) {
  for (int32_t t : plan_value_tiles(seat).hai)
    if (plan_count(t) == 2 && plan_seen_public(t) < 2) return true;
  return false;
}

int32_t closed_hand_exclusion(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t blocks = a.block_count, best = a.shanten_best;
  // Tests run in a fixed order and return at the first match, so the code tells which test fired.
  // Codes 10 and up come only from this chain.
  if (blocks <= 5 && lone_inner_pair(2, true)) return 10;
  if (blocks <= 5)
    for (int32_t s = 0; s < 3; s++)
      for (int32_t from : {3, 4, 5})
        if (suit_shows_from(hc(), s, from, window("0 2 0"))) return 11;
  if (blocks <= 5)
    for (int32_t s = 0; s < 3; s++)
      if (c(s, 4) + c(s, 5) + c(s, 6) > 2) return 12;
  if (any_shows(window("2 2 2 at 2-4")) || any_shows(window("2 2 2 at 6-8"))) return 13;
  for (int32_t s = 0; s < 3; s++)
    if (shows(s, window("0 2+ 0 at 4-6")) && red_five(s)) return 14;
  if (blocks == 5 && (any_shows(window("0 0 1 1 0 at 1-5, or mirrored")) ||
                      any_shows(window("1 1 2 1 0 at 1-5, or mirrored"))))
    return 15;
  if (adjacency_count() > 1) return 16;
  // This fires when the edge-pair count is nonzero and exactly equals toitsu_count.
  if (blocks == 5 && a.toitsu_count > 0 && a.toitsu_count == edge_pair_count()) return 17;
  if (blocks > 3 && any_shows(window("2 1 2 1 0 0 at 1-6, or mirrored"))) return 18;
  if (blocks == 5) {
    static constexpr count_window P3 = window("0 1 2 0 at 1-4");
    static constexpr count_window P2 = window("0 2 1 0 at 1-4");
    for (int32_t s = 0; s < 3; s++)
      if ((shows(s, P3) && dora(s, 3)) || (shows(s, P2) && dora(s, 2)) || (shows(s, mirror(P3)) && dora(s, 7)) ||
          (shows(s, mirror(P2)) && dora(s, 8)))
        return 19;
  }
  if (a.yakuhai_sets > 0 && (any_shows(window("0 0 1 1 0 at 1-5, or mirrored")) ||
                             any_shows(window("1 1 2 1 0 at 1-5, or mirrored")) ||
                             any_shows(window("1 2 2 1 0 at 1-5, or mirrored"))))
    return 20;
  for (int32_t s = 0; s < 3; s++) {
    static constexpr count_window R21 = window("0 2 1 1 1 0 at 1-6");
    // R21 reads 2-2-3-4-5 with 1 and 6 empty. It excludes when its 2, 4 or 5 is dora, or when the
    // red five is held.
    if (shows(s, R21) && (dora(s, 2) || dora(s, 4) || dora(s, 5) || red_five(s))) return 21;
    if (shows(s, mirror(R21)) && (dora(s, 8) || dora(s, 6) || dora(s, 5) || red_five(s))) return 21;
    static constexpr count_window R22 = window("0 1 1 1 1 0 at 1-6");
    // R22 reads 2-3-4-5 with 1 and 6 empty. Test 22 is reached for a suit only after test 21
    // failed there.
    if (shows(s, R22) && (dora(s, 4) || dora(s, 5) || red_five(s))) return 22;
    if (shows(s, mirror(R22)) && (dora(s, 6) || dora(s, 5) || red_five(s))) return 22;
  }
  if (any_shows(window("1 3 1 1 0 0 at 1-6, or mirrored"))) return 23;
  if (any_shows(window("1 2 1 1 1 0 0 at 1-7, or mirrored"))) return 24;
  if (any_shows(window("0 2 0 1 0 0 at 1-6, or mirrored"))) return 25;
  if (blocks <= 5 && any_shows(window("1 2 1 2 0 at 1-5, or mirrored"))) return 26;
  for (int32_t s = 0; s < 3; s++)
    if (shows(s, window("1 2 2 1 1 0 at 1-6, or mirrored")) && (dora(s, 5) || red_five(s))) return 27;
  if (best == 1 && blocks == 5 &&
      (any_shows(window("1 0 1 1 0 1 0 1 0 at 1-9, or mirrored")) ||
       any_shows(window("2 1 1 1 <=1 0 at 1-6, or mirrored")) || any_shows(window("1 1 1 2+ 0 0 at 1-6, or mirrored"))))
    return 28;
  if (best == 1) {
    static constexpr count_window G1 = window("1 0 2 0 0 at 1-5");
    static constexpr count_window G2 = window("1 2 0 0 at 1-4");
    int32_t gaps = 0;
    // Each suit adds up to four, counting G1, G2 and their mirrors.
    for (int32_t s = 0; s < 3; s++) gaps += shows(s, G1) + shows(s, mirror(G1)) + shows(s, G2) + shows(s, mirror(G2));
    if (gaps > 1) return 29;
  }
  if (best == 1 && any_shows(window("0 1 0 1 0 1 0 1 0 at 1-9"))) return 30;
  for (int32_t s = 0; s < 3; s++)
    if ((shows(s, window("1 1 1 1 at 2-5")) || shows(s, window("1 1 1 1 at 5-8"))) && (dora(s, 5) || red_five(s)))
      return 31;
  // At best shanten 1, a yaochuu_count plus yaochuu_naki of three or less excludes.
  if (best == 1 && a.yaochuu_count + a.yaochuu_naki <= 3) return 32;
  if (partial_block_test()) return 33;
  if (blocks <= 5 && any_shows(window("1 1 1 1 1 0 at 1-6, or mirrored"))) return 34;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t from : {3, 4}) {
      // From 3 this reads 4-5 with 3 and 6 empty. From 4 it reads 5-6 with 4 and 7 empty. Either
      // held tile being dora, or the 5 with the red five held, excludes.
      if (!suit_shows_from(hc(), s, from, window("0 1+ 1+ 0"))) continue;
      for (int32_t n : {from + 1, from + 2})
        if (dora(s, n) || (n == 5 && red_five(s))) return 35;
    }
  for (int32_t s = 0; s < 3; s++) {
    if (c(s, 3) >= 1 && c(s, 4) >= 1 && dora(s, 4)) return 36;
    if (c(s, 6) >= 1 && c(s, 7) >= 1 && dora(s, 6)) return 36;
    for (int32_t n = 4; n <= 6; n++)
      if (c(s, n) >= 2 && dora(s, n)) return 37;
    // When all four 1s are seen publicly and none is held, more than two tiles among 2 and 3
    // exclude, for example 2-3-3. The 9 side mirrors this.
    if (plan_seen_public(tile(s, 1)) == 4 && c(s, 1) == 0 && c(s, 2) + c(s, 3) > 2) return 38;
    if (plan_seen_public(tile(s, 9)) == 4 && c(s, 9) == 0 && c(s, 8) + c(s, 7) > 2) return 38;
  }
  if (loose_shape_count() > 1) return 39;
  for (int32_t s = 0; s < 3; s++) {
    if (shows(s, window("0 1+ 1+ 0 at 2-5")) && c(s, 3) + c(s, 4) > 2) return 40;
    if (shows(s, window("0 1+ 1+ 0 at 5-8")) && c(s, 6) + c(s, 7) > 2) return 40;
    if (shows(s, window("0 1+ 1+ 1+ 0 at 1-5")) || shows(s, window("0 1+ 1+ 1+ 0 at 5-9"))) return 40;
  }
  if (blocks == 5) {
    if (any_shows(window("0 0 1+ 0 1+ 0 0 at 2-8")) || any_shows(window("0 0 1+ 1+ 0 0 at 2-7")) ||
        any_shows(window("0 0 1+ 1+ 0 0 at 3-8")))
      return 41;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 4; n <= 6; n++)
        if (suit_shows_from(hc(), s, n - 2, window("0 0 2+ 0 0"))) return 41;
  }
  // Middle dora are only tested when a value tile is called, held as a set, or held as a live
  // pair.
  if (seat_naki[seat].yakuhai_count > 0 || a.yakuhai_sets > 0 || value_pair_seen_under_two(seat)) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 4; n <= 6; n++)
        if (c(s, n) >= 1 && (dora(s, n) || (n == 5 && red_five(s)))) return 42;
  }
  if (best == 1) {
    int32_t middle = 0;
    bool pairwise = false;
    for (int32_t s = 0; s < 3; s++) {
      middle += c(s, 4) + c(s, 5) + c(s, 6);
      pairwise = pairwise || (c(s, 4) >= 1 && c(s, 5) >= 1) || (c(s, 5) >= 1 && c(s, 6) >= 1);
    }
    // Example: 4-5 in one suit and a 6 in another give middle 3 and pairwise true, so the code is
    // 43.
    if (pairwise && middle > 2) return 43;
  }
  // Zero means no closed-hand test applied.
  return 0;
}

}  // namespace

int32_t ai_plan_chanta_exclusion(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const bool closed = plan_closed(seat);
  const bool outer_sanshoku = p.ai_yaku == AI_YAKU_SANSHOKU && (p.ai_yaku_sub == 1 || p.ai_yaku_sub == 7);
  // Codes 1-9 are tested for every hand, in this order. The closed-hand chain is reached only when
  // none of them fired.
  if (melds_do_not_fit(seat)) return 1;
  // An open hand committed to ittsu, or to the outer triple run with sub 1 or 7, is turned away
  // outright.
  if (!closed && (outer_sanshoku || p.ai_yaku == AI_YAKU_ITTSU)) return 2;
  if (too_many_middle_tiles(seat)) return 3;
  if (!closed && a.yakuhai_sets >= 1 && any_shows(window("0 1 1 1 at 1-4, or mirrored"))) return 4;
  // sanshoku_count is asked only of a hand with at most one call.
  if (outer_sanshoku && p.naki_count <= 1 && sanshoku_count(seat, p.ai_yaku_sub)) return 5;
  if (outer_sanshoku && a.shanten_best == 1 && sanshoku_shapes()) return 6;
  if (four_run_test(seat)) return 7;
  for (int32_t s = 0; s < 3; s++)
    if (middle_runs(s)) return 8;
  for (int32_t s = 0; s < 3; s++)
    if (middle_triplets(s)) return 9;
  // An open hand that passed all nine tests is not excluded.
  return closed ? closed_hand_exclusion(seat) : 0;
}

// Any nonzero code counts as excluded.
bool ai_plan_chanta_excluded(int32_t seat) { return ai_plan_chanta_exclusion(seat) != 0; }
