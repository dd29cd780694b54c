// The mixed triple run plan: the same three-number run in all three suits. It chooses the run
// by its first number n through a series of passes, from nearly complete runs to a fallback
// score, vetoes runs whose shape is better used otherwise, and keeps the run tiles held once.
// Strictness 9 asks for a nearly complete run, 8 takes a looser hand.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "state/settings.h"

namespace {

// First numbers n are tried in this order: the two terminal runs first, then inward to 4-5-6.
// Passes that stop at their first match favour the outer runs. The fallback overwrites its pick on
// every match, so there the last match in this order wins.
constexpr int32_t ORDER[7] = {1, 7, 2, 6, 3, 5, 4};

const int32_t* hc() { return ai_analysis.tehai_count; }
int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
// Number tiles are coded as suit times ten plus number, so suit 1, number 5 is 15. The number
// suits take codes 1-29, and the loops read the honours as 31-37.
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
// Seen copies of number n of suit s; 0 outside 1-9.
int32_t seen(int32_t s, int32_t n) { return n >= 1 && n <= 9 ? plan_seen_public(tile(s, n)) : 0; }
// Callers usually pass from as n - 1 with a window that opens with 0. The 0 then falls on the
// number below the run, and the next entries fall on n, n+1 and so on.
bool shows(int32_t s, int32_t from, const count_window& w) { return suit_shows_from(hc(), s, from, w); }
// Returns true at the first of the three number suits that shows the window.
bool some_suit_shows(int32_t from, const count_window& w) {
  for (int32_t s = 0; s < 3; s++)
    if (shows(s, from, w)) return true;
  return false;
}
// The chi is looked up by the run's first tile. A chi of n to n+2 in suit s makes that suit's run
// complete for the passes.
bool chi_of_run(int32_t seat, int32_t s, int32_t n) { return plan_has_meld(seat, tile(s, n), NAKI_CHI); }

// Of the nine tiles of the run of n: how many are held, and whether every missing one has at
// most `seen_limit` copies in sight.
int32_t nine_held(int32_t n) {
  // Each tile counts once however many copies are held, so the result is 0-9. For example, 2-3-4
  // in two suits plus 2 and 4 in the third gives 8.
  int32_t held = 0;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t k = 0; k < 3; k++) held += c(s, n + k) >= 1;
  return held;
}
// Only tiles not held are checked, so with all nine held this is true for any limit.
bool missing_seen_at_most(int32_t n, int32_t seen_limit) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t k = 0; k < 3; k++)
      if (c(s, n + k) == 0 && seen(s, n + k) > seen_limit) return false;
  return true;
}
// Gives 0-3: how many of n, n+1 and n+2 the suit holds at least once.
int32_t run_held_in_suit(int32_t s, int32_t n) {
  return (c(s, n) >= 1) + (c(s, n + 1) >= 1) + (c(s, n + 2) >= 1);
}

// The hand less one copy of each of the nine tiles held.
plan_remainder without_the_nine(int32_t n) {
  // At most one copy of each tile is taken. A pair on a run tile leaves one copy in the remainder
  // for the later set and pair counting.
  plan_remainder r = plan_remainder_of_hand();
  for (int32_t s = 0; s < 3; s++)
    for (int32_t k = 0; k < 3; k++)
      if (r.c[tile(s, n + k)] >= 1) r.c[tile(s, n + k)]--;
  return r;
}

int32_t lone_number_singles() {
  int32_t n = 0;
  // Codes 1-29 span the three number suits. A tile counts when it is held exactly once and
  // plan_isolated holds for it.
  for (int32_t t = 1; t < 30; t++) n += plan_count(t) == 1 && plan_isolated(t);
  return n;
}
int32_t honour_singles() {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++) n += plan_count(t) == 1;
  return n;
}

// A number tile outside the run's numbers, held once (or also twice) with neither neighbour.
bool lone_tile_outside_run(int32_t n, bool twice_too) {
  for (int32_t t = 1; t < 30; t++) {
    const int32_t r = t % 10;
    // r == 0 skips codes 10 and 20, which lie between the suits. The run's own three numbers are
    // skipped in every suit.
    if (r == 0 || (r >= n && r <= n + 2)) continue;
    const int32_t k = plan_count(t);
    if ((k == 1 || (twice_too && k == 2)) && plan_isolated(t)) return true;
  }
  return false;
}

// ---- Pass 1: counted runs ----

int32_t pass_counted_runs(int32_t seat, int32_t M) {
  // Placed at n - 1, RUN is n to n+2 held with n-1 and n+3 empty. TWO is n and n+1 held, missing
  // n+2. GAP is n and n+2 held, missing n+1.
  static constexpr count_window RUN = window("0 1+ 1+ 1+ 0");
  static constexpr count_window TWO = window("0 1+ 1+ 0");
  static constexpr count_window GAP = window("0 1+ 0 1+ 0");
  const bool head_only = ai_analysis.shanten_best == 1 && ai_analysis.toitsu_count == 1;
  for (int32_t n : ORDER) {
    // K counts suits whose run is complete and J counts suits with a partial. The three partial
    // tests need different holdings at n and n+1, so a suit adds at most one to J.
    int32_t K = 0, J = 0;
    for (int32_t s = 0; s < 3; s++) {
      // A suit with the run complete (a chi of it, or the run held) is not read for partials.
      if (chi_of_run(seat, s, n) || shows(s, n - 1, RUN)) {
        K++;
        continue;
      }
      // Each partial needs its missing tile live, with at most three copies in sight. The gap
      // partial is read only for the terminal runs 1-2-3 and 7-8-9.
      if (shows(s, n - 1, TWO) && seen(s, n + 2) <= 3) J++;
      if ((n == 1 || n == 7) && shows(s, n - 1, GAP) && seen(s, n + 1) <= 3) J++;
      // TWO at n means n+1 and n+2 held with n and n+3 empty, the partial missing n.
      if (shows(s, n, TWO) && seen(s, n) <= 3) J++;
      // At one shanten with one pair, a partial holding that pair is the head, not a partial.
      if (head_only) {
        // For example, n = 3 and the suit holds 3-3-4 with 2 and 5 empty.
        if (c(s, n - 1) == 0 && c(s, n + 2) == 0 && (c(s, n) == 2 || c(s, n + 1) == 2)) J = 0;
        if ((n == 1 || n == 7) && shows(s, n - 1, GAP) && (c(s, n) == 2 || c(s, n + 2) == 2)) J = 0;
        if (c(s, n) == 0 && c(s, n + 3) == 0 && (c(s, n + 1) == 2 || c(s, n + 2) == 2)) J = 0;
      }
    }
    // Complete suits score 3 and partials 2, and every accepted mix has K + J = 3 with at least
    // one complete suit. With M = 9 only K = 3 (score 9) passes, since K = 2, J = 1 gives 8. With
    // M = 8 that mix also passes, while K = 1, J = 2 gives 7 and fails.
    if (3 * K + 2 * J >= M && (K == 3 || (K == 2 && J == 1) || (K == 1 && J == 2))) return n;
  }
  return 0;
}

// ---- Passes 2 and 3: two whole runs and a lone tile of the third ----

bool two_runs_and_a_lone_tile(int32_t n) {
  // In the third suit, only a holding of exactly one run number, held once, counts as lone, and
  // each of its two missing numbers may have at most one copy in sight. A suit holding two of the
  // three numbers counts for neither tally.
  int32_t whole = 0, lone = 0;
  for (int32_t s = 0; s < 3; s++) {
    const int32_t held = run_held_in_suit(s, n);
    if (held == 3) {
      whole++;
      continue;
    }
    if (held != 1) continue;
    bool ok = true;
    for (int32_t k = 0; k < 3; k++) {
      if (c(s, n + k) >= 2) ok = false;
      if (c(s, n + k) == 0 && seen(s, n + k) > 1) ok = false;
    }
    lone += ok;
  }
  return whole == 2 && lone == 1;
}

int32_t pass_two_runs(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  // Runs only for a hand with no plan yet, no melds and at most four blocks.
  if (p.ai_yaku != AI_YAKU_NONE || p.naki_count != 0 || a.block_count > 4) return 0;
  // The hand needs at least two singles to give up, counting far singles and honour singles.
  if (a.shape_single_far + honour_singles() < 2) return 0;
  // Runs are tried from 1 upward, so the lowest qualifying run is taken.
  for (int32_t n = 1; n <= 7; n++)
    if (two_runs_and_a_lone_tile(n)) return n;
  return 0;
}

int32_t pass_two_runs_one_shanten(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  // Looks for the same two-runs shape, but in a closed one-shanten hand of exactly four blocks.
  // The rest of that hand must then hold a set and a pair.
  if (p.ai_yaku != AI_YAKU_NONE || p.naki_count != 0 || a.shanten_best != 1 || a.block_count != 4) return 0;
  if (a.shape_single + honour_singles() < 2) return 0;
  for (int32_t n = 1; n <= 7; n++) {
    if (!two_runs_and_a_lone_tile(n)) continue;
    // The remainder is split twice, runs first and then pairs first, because the greedy takers can
    // leave different sets and pairs depending on which goes first. Either split holding a set and
    // a pair accepts n.
    plan_remainder r = without_the_nine(n);
    plan_take_runs(r, true);
    plan_take_triplets(r, true);
    plan_take_pairs(r, true);
    if (r.sets >= 1 && r.pairs >= 1) return n;
    r = without_the_nine(n);
    plan_take_pairs(r, true);
    plan_take_runs(r, true);
    plan_take_triplets(r, true);
    if (r.sets >= 1 && r.pairs >= 1) return n;
  }
  return 0;
}

// ---- Pass 4: seven of the nine at one shanten ----

bool seven_of_nine_holds(int32_t n, bool pairs_first) {
  // GAPPED at n means n and n+2 held with n+1 empty.
  static constexpr count_window GAPPED = window("1+ 0 1+");
  plan_remainder r = without_the_nine(n);
  plan_take_sets_and_pairs(r, pairs_first);
  // When plan_take_adjacent reports true, the set count is zeroed, which makes the final test
  // fail.
  if (plan_take_adjacent(r, 2, 7, true)) r.sets = 0;
  // With exactly one adjacent shape left, a single edge or gap partial of the run across the suits
  // also zeroes the sets.
  if (r.adjacent == 1) {
    int32_t shapes = 0;
    for (int32_t s = 0; s < 3; s++) {
      if (n == 1 && shows(s, 1, window("1 1 0"))) shapes++;
      if (n == 7 && shows(s, 7, window("0 1 1"))) shapes++;
      if (shows(s, n, window("1 0 1"))) shapes++;
    }
    if (shapes == 1) r.sets = 0;
  }
  // loose counts remainder tiles held once directly below n or directly above n+2, in the suits
  // whose run is gapped. Two or more fail the test.
  int32_t loose = 0;
  for (int32_t s = 0; s < 3; s++) {
    if (!shows(s, n, GAPPED)) continue;
    if (n > 2 && hai_near(r.c, tile(s, n), -1) == 1) loose++;
    if (n < 6 && hai_near(r.c, tile(s, n), 3) == 1) loose++;
  }
  // Needs exactly one set outside the run and at least one pair.
  return r.sets == 1 && r.pairs >= 1 && loose < 2;
}

int32_t pass_seven_of_nine(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[seat].naki_count != 0 || a.shanten_best != 1) return 0;
  for (int32_t n = 1; n <= 7; n++) {
    // Seven of the nine must be held, and each missing tile may have at most one copy in sight.
    // They must split as one whole suit and two suits each short by one (3 + 2 + 2).
    if (nine_held(n) != 7 || !missing_seen_at_most(n, 1)) continue;
    int32_t whole = 0, short_one = 0;
    for (int32_t s = 0; s < 3; s++) {
      const int32_t held = run_held_in_suit(s, n);
      whole += held == 3;
      short_one += held == 2;
    }
    if (whole != 1 || short_one != 2) continue;
    // The run is accepted when either split order of the remainder satisfies seven_of_nine_holds.
    if (!seven_of_nine_holds(n, false) && !seven_of_nine_holds(n, true)) continue;
    // The first run that holds is the pass's choice; it may still be dropped below.
    if (n >= 2 && n <= 6 && some_suit_shows(n - 1, window("0 1+ 0 1+ 0")) &&
        (some_suit_shows(n - 1, window("0 1 2 1 1 0")) || some_suit_shows(n - 2, window("0 1 1 2 1 0"))))
      return 0;
    return n;
  }
  return 0;
}

// ---- Passes 5 and 6: eight of the nine at one shanten ----

plan_remainder eight_of_nine_remainder(int32_t n) {
  // The remainder after the nine is taken greedily as runs, triplets and pairs, then adjacent and
  // gap shapes. Both eight-of-nine passes read this same split.
  plan_remainder r = without_the_nine(n);
  plan_take_runs(r);
  plan_take_triplets(r);
  plan_take_pairs(r);
  plan_take_adjacent(r, 1, 8);
  plan_take_gaps(r, 1, 7);
  return r;
}

bool eight_of_nine(int32_t seat, int32_t n) {
  // Eight of nine means exactly one run tile is missing, and that tile may have at most one copy
  // in sight.
  return seat_player[seat].naki_count == 0 && ai_analysis.shanten_best == 1 && nine_held(n) == 8 &&
         missing_seen_at_most(n, 1);
}

// The named outer tile of a shape is neither a dora nor the held red five.
bool plain(int32_t s, int32_t n) { return !plan_dora_or_red(tile(s, n)); }

int32_t pass_eight_of_nine(int32_t seat) {
  for (int32_t n = 1; n <= 7; n++) {
    if (!eight_of_nine(seat, n)) continue;
    const plan_remainder r = eight_of_nine_remainder(n);
    // The rest of the hand must offer a set, two pairs, or a pair with an adjacent shape.
    if (!(r.sets > 0 || r.pairs > 1 || (r.pairs > 0 && r.adjacent > 0))) continue;
    // At n - 2 the window is n-1, n and n+2 held around an empty n+1. At n - 1 it is n, n+2 and
    // n+3 held around an empty n+1. Either way the missing tile is the middle one, with an extra
    // neighbour outside the run, and the caller records this pick as eight_with_gap.
    if ((n > 1 && some_suit_shows(n - 2, window("0 1 1 0 1 0"))) || some_suit_shows(n - 1, window("0 1 0 1 1 0")))
      return n;
  }
  return 0;
}

bool spread_of_three(int32_t s, int32_t from) {
  // The window at from holds from+1, from+3 and from+5, with every number between them and at both
  // ends empty.
  if (!shows(s, from, window("0 1+ 0 1+ 0 1+ 0"))) return false;
  // Three numbers each held at least once and totalling at most four means at most one of them is
  // a pair.
  return c(s, from + 1) + c(s, from + 3) + c(s, from + 5) <= 4;
}

int32_t pass_eight_of_nine_other(int32_t seat) {
  static constexpr count_window FIVE = window("0 1 1 1 1 1 0");
  static constexpr count_window FOUR = window("0 1 1 1 1 0");
  for (int32_t n = 1; n <= 7; n++) {
    if (!eight_of_nine(seat, n)) continue;
    const plan_remainder r = eight_of_nine_remainder(n);
    // Unlike pass 5, a pair with a gap shape also satisfies the rest-of-hand test here.
    if (!(r.sets > 0 || r.pairs > 1 || (r.pairs > 0 && (r.adjacent > 0 || r.gaps > 0)))) continue;
    for (int32_t s = 0; s < 3; s++) {
      // FIVE at n - 1 is n to n+4 each held once, so the tile beyond the run is n+4 and it must be
      // plain. At n - 3 the run is the top of n-2 to n+2 and the outer tile is n-2. The FOUR
      // windows read the same way with one extra tile, at n+3 or n-1.
      if (n < 6 && shows(s, n - 1, FIVE) && plain(s, n + 4)) return n;
      if (n > 2 && shows(s, n - 3, FIVE) && plain(s, n - 2)) return n;
      if (n < 7 && shows(s, n - 1, FOUR) && plain(s, n + 3)) return n;
      if (n > 1 && shows(s, n - 2, FOUR) && plain(s, n - 1)) return n;
      // The spread at n - 1 reads n, n+2 and n+4. At n - 3 it reads n-2, n and n+2.
      if (n < 6 && spread_of_three(s, n - 1)) return n;
      if (n > 2 && spread_of_three(s, n - 3)) return n;
    }
  }
  return 0;
}

// ---- Pass 7: two shanten ----

int32_t pass_two_shanten(int32_t seat) {
  static constexpr count_window FOUR = window("0 1 1 1 1 0");
  static constexpr count_window SPREAD = window("0 1 0 1 0 1 0");
  if (seat_player[seat].naki_count != 0 || ai_analysis.shanten_best != 2) return 0;
  for (int32_t n = 1; n <= 7; n++) {
    // Needs at least seven of the nine, at most one copy in sight of each missing tile, and at
    // most one lone number single.
    if (nine_held(n) < 7 || !missing_seen_at_most(n, 1) || lone_number_singles() > 1) continue;
    plan_remainder r = without_the_nine(n);
    plan_take_runs(r);
    plan_take_triplets(r);
    // Adjacent shapes are taken before pairs here, unlike in the one-shanten split.
    plan_take_adjacent(r, 2, 7);
    plan_take_pairs(r);
    plan_take_gaps(r, 2, 6);
    if (!(r.sets > 0 || r.pairs > 1 || (r.pairs > 0 && (r.adjacent > 0 || r.gaps > 0)))) continue;
    for (int32_t s = 0; s < 3; s++) {
      if (n < 7 && shows(s, n - 1, FOUR) && plain(s, n + 3)) return n;
      if (n > 1 && shows(s, n - 2, FOUR) && plain(s, n - 1)) return n;
      // SPREAD at n - 1 is n, n+2 and n+4 held once each, with gaps between. The outer n+4 must be
      // plain, as must n-2 when the window sits at n - 3.
      if (n < 6 && shows(s, n - 1, SPREAD) && plain(s, n + 4)) return n;
      if (n > 2 && shows(s, n - 3, SPREAD) && plain(s, n - 2)) return n;
    }
  }
  return 0;
}

// ---- Pass 8: the terminal runs with five blocks ----

// W, E, G and T of one end, read in the suit's own direction: the run end (1-2-3 or 9-8-7),
// then partials missing the far, the middle or the end tile.
bool terminal_run(int32_t end) {
  const bool low = end == 1;
  const int32_t first = low ? 1 : 7;
  const count_window near_two = low ? window("1 1 0") : window("0 1 1");  // missing the far tile
  const count_window gap = window("1 0 1");
  const count_window far_two = low ? window("0 1 1") : window("1 1 0");  // missing the end tile
  const int32_t far_n = low ? 3 : 7, end_n = low ? 1 : 9;
  // Each suit adds to at most one of the four tallies. The whole run holds all three numbers, and
  // the three partials differ in which number is empty.
  int32_t W = 0, E = 0, G = 0, T = 0;
  for (int32_t s = 0; s < 3; s++) {
    W += c(s, first) >= 1 && c(s, first + 1) >= 1 && c(s, first + 2) >= 1;
    E += shows(s, first, near_two) && seen(s, far_n) <= 1;
    G += shows(s, first, gap) && seen(s, first + 1) <= 1;
    T += shows(s, first, far_two) && seen(s, end_n) <= 1;
  }
  // At two shanten or worse, a two-tile shape just inside the run, empty on both sides, clears the
  // whole-run count and so fails the test. That shape is 3-4 for the low end and 6-7 for the high
  // end.
  if (ai_analysis.shanten_best >= 2 && some_suit_shows(low ? 2 : 5, window("0 1 1 0"))) W = 0;
  // Needs exactly one whole suit and two partials, so every suit takes part. Two partials that
  // both miss the end tile are not enough.
  return W == 1 && E + G > 0 && E + G + T == 2;
}

// ---- Pass 9: three gaps at one shanten ----

int32_t pass_three_gaps(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.ai_yaku != AI_YAKU_NONE || p.naki_count != 0 || a.shanten_best != 1) return 0;
  auto every_suit_holds = [](int32_t x, int32_t y) {
    for (int32_t s = 0; s < 3; s++)
      if (c(s, x) == 0 || c(s, y) == 0) return false;
    return true;
  };
  auto middle_live = [](int32_t m) {  // some suit holds m, no suit misses m with four in sight
    bool some = false;
    for (int32_t s = 0; s < 3; s++) {
      some = some || c(s, m) >= 1;
      if (c(s, m) == 0 && seen(s, m) == 4) return false;
    }
    return some;
  };
  int32_t cand = 0;
  // The high end replaces the low one when both qualify.
  if (every_suit_holds(1, 2) && middle_live(3)) cand = 1;
  if (every_suit_holds(9, 8) && middle_live(7)) cand = 7;
  for (int32_t n : ORDER) {
    bool all = true;
    // Needs n and n+2 held in every suit, n-1 and n+3 empty, and anything at n+1. The first such n
    // in ORDER with a live middle replaces any end candidate.
    for (int32_t s = 0; s < 3; s++) all = all && shows(s, n - 1, window("0 1+ any 1+ 0"));
    if (all && middle_live(n + 1)) {
      cand = n;
      break;
    }
  }
  if (cand == 0) return 0;
  // A closed hand also needs a lone tile outside the run to discard. It is dropped when it has two
  // pairs and holds exactly seven of the nine.
  if (plan_closed(seat)) {
    if (!lone_tile_outside_run(cand, true)) return 0;
    if (a.toitsu_count == 2 && nine_held(cand) == 7) return 0;
  }
  return cand;
}

// ---- Pass 10: the fallback score ----

struct scored {
  // The chosen first number, 0 when none is chosen.
  int32_t n = 0;
  // Counts the suits whose run shows n and n+2 with n+1 empty.
  int32_t gaps = 0;
  // Counts the suits with the edge partial 1-2 (run 1) or 8-9 (run 7). It is always 0 for runs
  // 2-6.
  int32_t edges = 0;
  // Set when every suit has a chi of the same run. The caller then does not take the plan.
  bool decline = false;
};

scored pass_fallback(int32_t seat, int32_t M) {
  scored out;
  // The required score T falls from 9 to M, and within each T the gapped-suit count p rises from 0
  // to 3. The fullest run with the fewest gaps is therefore found first. Within one (T, p) each
  // matching n overwrites out, so the last match in ORDER is returned.
  for (int32_t T = 9; T >= M; T--) {
    for (int32_t p = 0; p <= 3; p++) {
      for (int32_t n : ORDER) {
        if (chi_of_run(seat, 0, n) && chi_of_run(seat, 1, n) && chi_of_run(seat, 2, n)) {
          out.decline = true;
          return out;
        }
        int32_t score = 0, gaps = 0, edges = 0;
        bool dead = false;
        for (int32_t s = 0; s < 3; s++) {
          // A chi suit scores its full 3; otherwise each held run tile scores 1. For example, two
          // chis plus two held tiles give 8.
          if (chi_of_run(seat, s, n)) {
            score += 3;
            continue;
          }
          for (int32_t k = 0; k < 3; k++) {
            const int32_t t = tile(s, n + k);
            // A missing tile whose four copies are all counted by plan_seen_self makes the run
            // dead. The exception is when ai_naki_eval is 1 and ai_naki_hai is that tile.
            if (plan_count(t) >= 1) score++;
            else if (plan_seen_self(t) == 4 && !(ai_naki_eval == 1 && ai_naki_hai == t)) dead = true;
          }
          gaps += shows(s, n, window("1+ 0 1+"));
          edges += (n == 1 && shows(s, 1, window("1+ 1+ 0"))) || (n == 7 && shows(s, 7, window("0 1+ 1+")));
        }
        // The number of gapped suits must equal p exactly.
        if (!dead && score >= T && gaps == p) out = {n, gaps, edges, false};
      }
      if (out.n != 0) return out;
    }
  }
  return out;
}

// in_run selects the number tiles whose number lies in n..n+2 in any suit, or, when false, the
// tiles outside that range. Returns true when discarding such a slot leaves one shanten with the
// best acceptance.
bool slot_at_best_acceptance(int32_t seat, bool in_run, int32_t n) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[seat].hai[i];
    if (!plan_is_number(t)) continue;
    const bool run_number = t % 10 >= n && t % 10 <= n + 2;
    if (run_number != in_run) continue;
    if (a.shanten_after[i] == 1 && a.ukeire_after[i] == a.ukeire_best) return true;
  }
  return false;
}

bool fallback_declined(int32_t seat, const scored& f) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t n = f.n;
  const bool closed = plan_closed(seat);
  // planned means another plan is already set for the seat.
  const bool planned = seat_player[seat].ai_yaku != AI_YAKU_NONE;
  // With another plan set, a terminal run is declined when no suit has a gap or edge partial.
  if (planned && (n == 1 || n == 7) && f.gaps == 0 && f.edges == 0) return true;
  // edges is always 0 for runs 2-6, so this declines a middle run with two or more gapped suits.
  if (planned && n >= 2 && n <= 6 && f.gaps + f.edges > 1) return true;
  if (closed || planned) {
    for (int32_t s = 0; s < 3; s++) {
      // Declines when a dora or red tile sits just below the run, joined to n as a two-tile shape,
      // with nothing further below. The next test is the same above the run, at n+2 and n+3.
      if (c(s, n) == 1 && c(s, n - 1) == 1 && plan_dora_or_red(tile(s, n - 1)) && (n == 2 || c(s, n - 2) == 0))
        return true;
      if (c(s, n + 2) == 1 && c(s, n + 3) == 1 && n + 3 <= 9 && plan_dora_or_red(tile(s, n + 3)) &&
          (n >= 6 || c(s, n + 4) == 0))
        return true;
    }
  }
  // The checks below apply to closed hands only.
  if (!closed) return false;
  // Returns true when none of the tiles lo..hi of suit s has a shanten_after_hai equal to the best
  // shanten.
  auto off_best = [&](int32_t s, int32_t lo, int32_t hi) {
    for (int32_t m = lo; m <= hi; m++)
      if (a.shanten_after_hai[tile(s, m)] == a.shanten_best) return false;
    return true;
  };
  for (int32_t s = 0; s < 3; s++) {
    // For example, n = 3 with 3-3-4-5-6: a pair at n and singles up to n+3. The next test mirrors
    // it with the pair at n+2.
    if (n < 7 && shows(s, n - 1, window("0 2 1 1 1 0")) && off_best(s, n, n + 3)) return true;
    if (n >= 2 && shows(s, n - 2, window("0 1 1 1 2 0")) && off_best(s, n - 1, n + 2)) return true;
    // A two-tile shape hanging off the run (n-1 and n, or n+2 and n+3) declines the run outright.
    // For a middle run, so does a gap inside the run.
    if (n >= 3 && shows(s, n - 2, window("0 1 1 0"))) return true;
    if (n < 6 && shows(s, n + 1, window("0 1 1 0"))) return true;
    if (n >= 2 && n <= 6 && shows(s, n, window("1+ 0 1+"))) return true;
  }
  // At one shanten with a gap or edge partial, the run is declined when some run-number discard
  // keeps the best acceptance and no other way exists. The other ways are an edge 1-2 or 8-9
  // outside the run, a lone single outside it, or an outside discard that keeps the best
  // acceptance.
  if (a.shanten_best == 1 && (f.gaps > 0 || f.edges > 0)) {
    const bool other_way = (n > 3 && some_suit_shows(1, window("1 1 0"))) ||
                           (n < 5 && some_suit_shows(7, window("0 1 1"))) || lone_tile_outside_run(n, false) ||
                           slot_at_best_acceptance(seat, false, n);
    if (!other_way && slot_at_best_acceptance(seat, true, n)) return true;
  }
  return false;
}

// ---- Vetoes of every choice ----

// 0 = the run stands; 1 = declined; 2 = declined with the line on giving up for efficiency.
int32_t vetoed(int32_t seat, int32_t n, bool eight_with_gap) {
  const ai_analysis_record& a = ai_analysis;
  const bool closed = plan_closed(seat);
  static constexpr count_window FIVE = window("0 1 1 1 1 1 0");
  for (int32_t s = 0; s < 3; s++) {
    // Vetoes five singles n-1 to n+3 when n-2, n+4, n-3 and n+5 are all empty.
    if (n >= 2 && n <= 6 && shows(s, n - 2, FIVE) && c(s, n - 3) == 0 && c(s, n + 5) == 0) return 1;
    // With five blocks, a four-tile string plus a separate single around the run also vetoes, in
    // either direction. For example, n = 3 with 2-3-4-5 and 7.
    if (a.block_count == 5) {
      if (n >= 2 && n <= 5 && shows(s, n - 2, window("0 1 1 1 1 0 1 0")) && c(s, n - 3) == 0 && c(s, n + 6) == 0)
        return 1;
      if (n >= 5 && shows(s, n - 3, window("0 1 0 1 1 1 1 0")) && c(s, n - 4) == 0 && c(s, n + 5) == 0) return 1;
    }
  }
  // Unless pass 5 chose the run, an isolated two-tile shape m, m+1 (m from 2 to 7) holding a dora
  // or red tile vetoes. Shapes starting at n or n+1 are skipped.
  if (!eight_with_gap) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t m = 2; m <= 7; m++) {
        if (m == n || m == n + 1) continue;
        if (shows(s, m - 1, window("0 1 1 0")) && (plan_dora_or_red(tile(s, m)) || plan_dora_or_red(tile(s, m + 1))))
          return 1;
      }
  }
  // In a closed hand the five-single string vetoes even without the outer-empty checks of the
  // first test.
  if (closed && n >= 2 && n <= 6 && some_suit_shows(n - 2, FIVE)) return 1;
  for (int32_t s = 0; s < 3; s++)
    if (n >= 2 && n <= 6 && shows(s, n - 2, window("0 1 1 2 1 0")) && plan_is_dora(tile(s, n + 1))) return 1;
  const player& p = seat_player[seat];
  if (!eight_with_gap && (closed || p.ai_yaku == AI_YAKU_TANYAO || seat_naki[seat].yakuhai_count > 0 ||
                          a.yakuhai_toitsu_live > 1)) {
    int32_t count = 0, outer = 0;
    for (int32_t s = 0; s < 3; s++) {
      // The first shape is n, n+2 and n+3 around an empty n+1, with outer tile n+3. The else
      // branch is n-1, n and n+2, with outer tile n-1. Each suit counts at most once.
      if (n < 6 && shows(s, n - 1, window("0 1 0 1 1 0"))) {
        count++;
        outer = tile(s, n + 3);
      } else if (n > 2 && shows(s, n - 2, window("0 1 1 0 1 0"))) {
        count++;
        outer = tile(s, n - 1);
      }
    }
    // Any such shape vetoes outright when there are two or more live value pairs, and so do such
    // shapes in two suits.
    if ((count > 0 && a.yakuhai_toitsu_live > 1) || count > 1) return 1;
    // A single such shape on a middle run gives way to efficiency when discarding its outer tile
    // does not reach the best acceptance. This applies at one shanten with ai_agari_first set.
    if (count == 1 && n >= 2 && n <= 6 && p.ai_agari_first == 1 && a.shanten_best == 1 &&
        a.ukeire_after_hai[outer] != a.ukeire_best)
      return 2;
  }
  if (a.shanten_best == 1 && a.toitsu_count == 2) {
    bool chi = false;
    for (int32_t s = 0; s < 3; s++) chi = chi || chi_of_run(seat, s, n);
    if (!chi) {
      int32_t doubled = 0;
      for (int32_t s = 0; s < 3; s++) {
        const int32_t x = c(s, n), y = c(s, n + 1), z = c(s, n + 2);
        // Counts three copies over the run numbers with one of them doubled, such as 4-4-5 for run
        // 4-5-6. Two such suits veto when the hand has two pairs and no chi of the run.
        doubled += x + y + z == 3 && (x == 2 || y == 2 || z == 2);
      }
      if (doubled >= 2) return 1;
    }
  }
  return 0;
}

bool plain_straight_suit() {
  // Matches eight of the nine numbers held with the ninth empty, where the empty one is 9, 1, 4 or
  // 6.
  return hand_shows(hc(), window("1+ 1+ 1+ 1+ 1+ 1+ 1+ 1+ 0 at 1-9")) ||
         hand_shows(hc(), window("0 1+ 1+ 1+ 1+ 1+ 1+ 1+ 1+ at 1-9")) ||
         hand_shows(hc(), window("1+ 1+ 1+ 0 1+ 1+ 1+ 1+ 1+ at 1-9")) ||
         hand_shows(hc(), window("1+ 1+ 1+ 1+ 1+ 0 1+ 1+ 1+ at 1-9"));
}

int32_t live_honour_pairs() {
  int32_t n = 0;
  // Counts honour pairs with at most one copy seen publicly.
  for (int32_t t = 31; t <= 37; t++) n += plan_count(t) == 2 && plan_seen_public(t) <= 1;
  return n;
}

}  // namespace

void ai_plan_sanshoku(int32_t seat, int32_t strictness) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  const bool closed = plan_closed(seat);
  // Every number suit needs a held tile or a meld.
  for (int32_t s = 0; s < 3; s++)
    if (a.suit_count[s] == 0 && a.suit_naki_count[s] == 0) return;
  if (a.yakuhai_sets != 0 || p.ai_yaku == AI_YAKU_SANSHOKU || p.ai_yaku == AI_YAKU_ITTSU) return;
  // At strictness 9 a closed hand needs all nine tiles of some run.
  if (strictness == 9 && closed) {
    bool whole = false;
    for (int32_t n = 1; n <= 7; n++) whole = whole || nine_held(n) == 9;
    if (!whole) return;
  }
  // Straights in one suit are left to the pure-straight plan.
  if (strictness == 8 && (plain_straight_suit() || live_honour_pairs() >= 2)) return;
  if (rule.kuitan == 1 && a.shanten_best >= 2 && p.ai_yaku == AI_YAKU_TANYAO) return;

  int32_t M = strictness;
  if (p.ai_yaku == AI_YAKU_TANYAO) {
    // A tanyao plan raises M. A closed hand goes to 9 under kuitan and to 8 otherwise; an open
    // hand goes to 9 when yaochuu_count is 0.
    if (closed) M = rule.kuitan == 1 ? 9 : 8;
    else if (a.yaochuu_count == 0) M = 9;
  }
  if (closed) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++)
        if (c(s, n) >= 2 && c(s, n + 1) >= 2 && c(s, n + 2) >= 2) M = 8;
  }
  // These three chara_id values force M to 9 over all the settings above.
  if (p.chara_id == 12 || p.chara_id == 22 || p.chara_id == 32) M = 9;

  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && !closed && a.yaochuu_count <= 1) return;
  if (p.naki_count >= 2 && plan_pon_kan_melds(seat) >= 2) return;

  // The passes run in order and the first non-zero n stands.
  int32_t n = pass_counted_runs(seat, M);
  if (n == 0) n = pass_two_runs(seat);
  if (n == 0) n = pass_two_runs_one_shanten(seat);
  if (n == 0) n = pass_seven_of_nine(seat);
  bool eight_with_gap = false;
  if (n == 0) {
    n = pass_eight_of_nine(seat);
    // eight_with_gap is true only when pass 5 chose the run. It spares that run two of the vetoes.
    eight_with_gap = n != 0;
  }
  if (n == 0) n = pass_eight_of_nine_other(seat);
  if (n == 0) n = pass_two_shanten(seat);
  if (closed && a.shanten_best >= 1 && a.block_count == 5 && a.toitsu_count >= 1) {
    // The low terminal run overrides any earlier pick. The high one is taken only when nothing was
    // chosen.
    if (terminal_run(1)) {
      n = 1;
      eight_with_gap = false;
    } else if (n == 0 && terminal_run(9)) {
      n = 7;
    }
  }
  if (n == 0) n = pass_three_gaps(seat);
  // The fallback runs only when no pass chose a run, and any decline there ends the plan.
  if (n == 0) {
    const scored f = pass_fallback(seat, M);
    if (f.decline || f.n == 0 || fallback_declined(seat, f)) return;
    n = f.n;
  }
  // The vetoes apply to every chosen run, whichever pass chose it.
  const int32_t veto = vetoed(seat, n, eight_with_gap);
  if (veto == 2) ai_explain_add(seat, "・イーシャンテン、三色をあきらめ、効率を重視しする");
  if (veto != 0) return;

  ai_plan_commit(seat, AI_YAKU_SANSHOKU, n);
  if (ai_plan_stance_exit(seat)) return;
  ai_may_discard_reset();
  for (int32_t s = 0; s < 3; s++) {
    // Suits whose run is called are skipped. Run tiles held once are kept, while a second copy
    // stays discardable.
    if (chi_of_run(seat, s, n)) continue;
    for (int32_t k = 0; k < 3; k++)
      if (c(s, n + k) == 1) ai_analysis.may_discard[tile(s, n + k)] = 0;
  }
  if (plan_tenpai_or_marking_stands(seat)) {
    ai_explain_add(seat, "・三色同順を狙いつつ、打っていく");
    return;
  }
  // The plan remains committed; only the discard marks are cleared.
  ai_may_discard_reset();
}
