// The pure straight plan: 1-9 of one suit as the runs 1-2-3, 4-5-6 and 7-8-9. It chooses the
// suit through passes from nearly complete straights to a fallback, and keeps the straight's
// tiles held once. Strictness 9 asks for a nearly complete straight, 8 takes a looser hand.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"
#include "state/settings.h"

namespace {

// These are the first ranks of the runs 1-2-3, 4-5-6 and 7-8-9. Every per-block loop reads first,
// first+1 and first+2.
constexpr int32_t BLOCKS[3] = {1, 4, 7};

const int32_t* hc() { return ai_analysis.tehai_count; }
int32_t c(int32_t s, int32_t n) { return plan_c(s, n); }
int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }
// This reads window w in suit s starting at rank from. suit_row instead uses the ranks written
// inside the window.
bool shows(int32_t s, int32_t from, const count_window& w) { return suit_shows_from(hc(), s, from, w); }
// The row at fixed ranks in suit s, read forward or, with "or mirrored", from the 9 too.
bool suit_row(int32_t s, const count_window& w) { return suit_shows(hc(), s, w); }

// True when the seat has a chi recorded at the block's first tile in suit s.
bool chi_of_block(int32_t seat, int32_t s, int32_t first) { return plan_has_meld(seat, tile(s, first), NAKI_CHI); }

// d(k): the copies held of each number of the suit plus one of each tile of a chi of a block.
struct straight {
  int32_t d[10] = {};
  int32_t numbers = 0;  // D(k)
  // This is the total of d over 1-9, so a chi block adds three to it.
  int32_t sum = 0;
};

straight straight_of(int32_t seat, int32_t s) {
  straight st;
  for (int32_t n = 1; n <= 9; n++) st.d[n] = c(s, n);
  for (int32_t first : BLOCKS)
    if (chi_of_block(seat, s, first))
      for (int32_t k = 0; k < 3; k++) st.d[first + k]++;
  for (int32_t n = 1; n <= 9; n++) {
    st.numbers += st.d[n] > 0;
    st.sum += st.d[n];
  }
  return st;
}

// Every rank absent from d must have at most limit copies seen publicly. A single absent rank over
// the limit fails the whole suit.
bool missing_seen_at_most(const straight& st, int32_t s, int32_t limit) {
  for (int32_t n = 1; n <= 9; n++)
    if (st.d[n] == 0 && plan_seen_public(tile(s, n)) > limit) return false;
  return true;
}

// The hand less one copy of each number of the suit it holds.
plan_remainder without_the_suit(int32_t s) {
  plan_remainder r = plan_remainder_of_hand();
  for (int32_t n = 1; n <= 9; n++)
    if (r.c[tile(s, n)] >= 1) r.c[tile(s, n)]--;
  return r;
}

bool remainder_has_inner_two(const plan_remainder& r) {
  for (int32_t t = 1; t < 30; t++) {
    const int32_t n = t % 10;
    // Only pairs from 2-3 up to 7-8 count. The 1-2 and 8-9 pairs and honours are never partials
    // here.
    if (n >= 2 && n <= 7 && r.c[t] >= 1 && r.c[t + 1] >= 1) return true;
  }
  return false;
}

int32_t live_honour_pairs() {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++) n += plan_count(t) == 2 && plan_seen_public(t) <= 1;
  return n;
}

bool tanyao_hand_keeps_its_terminal() {
  const ai_analysis_record& a = ai_analysis;
  // Zero yaochuu tiles pass, and two or more fail. With exactly one, it passes when an honour is
  // held singly, when shape_penchan is 1, or when one of the listed rows shows.
  if (a.yaochuu_count == 0) return true;
  if (a.yaochuu_count != 1) return false;
  for (int32_t t = 31; t <= 37; t++)
    if (plan_count(t) == 1) return true;
  if (a.shape_penchan == 1) return true;
  return hand_shows(hc(), window("1 0 at 1-2")) || hand_shows(hc(), window("0 1 at 8-9")) ||
         hand_shows(hc(), window("1 1 1 1 0 0 at 1-6")) || hand_shows(hc(), window("0 0 1 1 1 1 at 4-9")) ||
         hand_shows(hc(), window("1 1 1 1 1 1 1 0 at 1-8")) || hand_shows(hc(), window("0 1 1 1 1 1 1 1 at 2-9"));
}

// ---- Pass 1: seven numbers at one shanten ----

bool seven_numbers_hold(int32_t s, bool pairs_first, bool& partial) {
  plan_remainder r = without_the_suit(s);
  // pairs_first picks the order in which sets and pairs are taken from the remainder.
  plan_take_sets_and_pairs(r, pairs_first);
  partial = remainder_has_inner_two(r);
  // The remainder must yield exactly one set and at least one pair.
  return r.sets == 1 && r.pairs >= 1;
}

// The suit chosen (-1 none); `partial` tells a choice whose remainder still has a partial.
int32_t pass_seven_numbers(int32_t seat, const straight (&st)[3], bool& partial) {
  // This pass applies only to a hand with no calls at best shanten 1.
  if (seat_player[seat].naki_count != 0 || ai_analysis.shanten_best != 1) return -1;
  for (int32_t s = 0; s < 3; s++) {
    if (st[s].numbers != 7 || !missing_seen_at_most(st[s], s, 1)) continue;
    int32_t whole = 0, short_one = 0;
    for (int32_t first : BLOCKS) {
      const int32_t held = (st[s].d[first] > 0) + (st[s].d[first + 1] > 0) + (st[s].d[first + 2] > 0);
      whole += held == 3;
      short_one += held == 2;
    }
    // Example: 1-2-3, 4-6 and 7-8 give one whole block and two short blocks, with 5 and 9 missing,
    // so the suit goes on to the remainder test.
    if (whole != 1 || short_one != 2) continue;
    // When the first order fails, the second call overwrites partial. So partial always describes
    // the order tried last.
    if (seven_numbers_hold(s, false, partial) || seven_numbers_hold(s, true, partial)) return s;
  }
  return -1;
}

// ---- Pass 2: seven numbers with two waits ----

bool two_partials_and_a_pair(int32_t s, bool pairs_first) {
  plan_remainder r = without_the_suit(s);
  if (pairs_first) plan_take_pairs(r);
  plan_take_adjacent(r, 2, 7);
  plan_take_adjacent(r, 2, 7);
  if (!pairs_first) plan_take_pairs(r);
  // pairs_first only moves the pair before or after the two adjacent partials. Exactly two
  // partials and one pair must come out.
  return r.adjacent == 2 && r.pairs == 1;
}

int32_t pass_two_waits(int32_t seat, const straight (&st)[3]) {
  if (seat_player[seat].naki_count != 0 || ai_analysis.shanten_best != 1) return -1;
  for (int32_t s = 0; s < 3; s++) {
    if (st[s].numbers != 7 || !missing_seen_at_most(st[s], s, 1)) continue;
    bool two_absent = false;
    // Two neighbouring ranks both missing make the suit unusable for this pass.
    for (int32_t n = 1; n <= 8; n++) two_absent = two_absent || (st[s].d[n] == 0 && st[s].d[n + 1] == 0);
    if (two_absent) continue;
    const int32_t shapes = shows(s, 1, window("1+ 1+ 0")) + shows(s, 7, window("0 1+ 1+")) +
                           shows(s, 1, window("1+ 0 1+")) + shows(s, 4, window("1+ 0 1+")) +
                           shows(s, 7, window("1+ 0 1+"));
    // A suit with exactly two of these edge or gap shapes is skipped.
    if (shapes == 2) continue;
    if (two_partials_and_a_pair(s, false) || two_partials_and_a_pair(s, true)) return s;
  }
  return -1;
}

// ---- Pass 3: eight numbers ----

int32_t pass_eight_numbers(const straight (&st)[3]) {
  // Unlike the seven-number passes, this one does not look at calls.
  if (ai_analysis.shanten_best != 1) return -1;
  for (int32_t s = 0; s < 3; s++) {
    if (st[s].numbers != 8 || !missing_seen_at_most(st[s], s, 1)) continue;
    plan_remainder r = without_the_suit(s);
    plan_take_runs(r);
    plan_take_triplets(r);
    plan_take_pair_partials(r);
    plan_take_pairs(r);
    plan_take_adjacent(r, 2, 7);
    plan_take_edges(r);
    plan_take_gaps(r, 1, 7, true);
    const int32_t partials = r.adjacent + r.edges + r.gaps;
    // Example: one pair and one adjacent partial left over pass, while a lone pair with nothing
    // else fails.
    if (r.sets > 0 || r.pair_partials > 1 || (r.pair_partials == 1 && (r.pairs > 0 || partials > 0)) ||
        r.pairs > 1 || (r.pairs == 1 && partials > 0))
      return s;
  }
  return -1;
}

// ---- Pass 4: two-sided waits ----

int32_t pass_two_sided(int32_t seat, const straight (&st)[3], int32_t M) {
  // This pass runs only with no plan set, M of 8, and at least one pair held.
  if (seat_player[seat].ai_yaku != AI_YAKU_NONE || M != 8 || ai_analysis.toitsu_count < 1) return -1;
  static constexpr count_window L2 = window("0 1 1");
  static constexpr count_window R2 = window("1 1 0");
  static constexpr count_window G2 = window("1 0 1");
  for (int32_t s = 0; s < 3; s++) {
    if (st[s].numbers != 7) continue;
    int32_t W = 0;
    for (int32_t first : BLOCKS) W += shows(s, first, window("1 1 1"));
    // A tile is live while fewer than four copies are seen publicly.
    auto live = [&](int32_t n) { return plan_seen_public(tile(s, n)) < 4; };
    const int32_t two_sided = (shows(s, 1, L2) && live(1)) + (shows(s, 4, L2) && live(4)) +
                              (shows(s, 4, R2) && live(6)) + (shows(s, 7, R2) && live(9));
    const int32_t other = (shows(s, 1, R2) && live(3)) + (shows(s, 1, G2) && live(2)) + (shows(s, 4, G2) && live(5)) +
                          (shows(s, 7, L2) && live(7)) + (shows(s, 7, G2) && live(8));
    // The suit needs exactly one whole block and exactly two live partials, at least one of them
    // two-sided. For example, a live 5-6 with 4 empty is two-sided.
    if (W == 1 && two_sided + other == 2 && two_sided >= 1) return s;
  }
  return -1;
}

// ---- Pass 5: the fallback and its vetoes ----

bool fallback_vetoed(int32_t seat, int32_t s, const straight& st) {
  const ai_analysis_record& a = ai_analysis;
  const bool closed = plan_closed(seat);
  for (int32_t n = 1; n <= 9; n++) {
    if (st.d[n] != 0) continue;
    const int32_t t = tile(s, n);
    // A missing rank whose plan_seen_self is 4 vetoes, unless it is the tile being claimed right
    // now.
    if (plan_seen_self(t) == 4 && !(ai_naki_eval == 1 && ai_naki_hai == t)) return true;
    if (closed) {
      const kawa& k = seat_kawa[seat];
      // A closed hand also vetoes when the missing tile is among the first 32 entries of its own
      // kawa.
      for (int32_t i = 0; i < k.count && i < 32; i++)
        if (k.hai[i] == t) return true;
    }
  }
  if (a.shanten_best >= 2 && a.block_count == 5) {
    static constexpr count_window LOOSE[7] = {
        window("ranks 1-9: 0 1 0 1 1 1 1 1 1"), window("ranks 1-9: 1 0 0 1 1 1 1 1 1"),
        window("ranks 1-9: 1 0 1 1 1 0 1 1 1"), window("ranks 1-9: 1 1 1 0 1 0 1 1 1"),
        window("ranks 1-9: 1 1 1 0 1 1 1 0 1"), window("ranks 1-9: 1 1 1 1 1 1 0 0 1"),
        window("ranks 1-9: 1 1 1 1 1 1 0 1 0"),
    };
    // Each of the seven rows holds seven ranks once and is read at ranks 1-9.
    for (const count_window& w : LOOSE)
      if (suit_row(s, w)) return true;
  }
  static constexpr count_window SIXES = window("0 1 1 1 2 1 0 1+ 1+ at 1-9");
  // SIXES also needs 8 and 9 to total exactly three copies; its mirror needs 2 and 1 to.
  if (suit_row(s, SIXES) && c(s, 8) + c(s, 9) == 3) return true;
  if (suit_row(s, mirror(SIXES)) && c(s, 2) + c(s, 1) == 3) return true;
  if (suit_row(s, window("2 0 1 1 1 1 1 1 1 at 1-9, or mirrored")) ||
      suit_row(s, window("1 0 2 1 1 1 1 1 1 at 1-9, or mirrored")))
    return true;
  static constexpr count_window SPLIT = window("1+ 1+ 0 0 1+ 1+ 1 1+ 1+ at 1-9");
  if (suit_row(s, SPLIT) && c(s, 1) + c(s, 2) == 3 && c(s, 5) + c(s, 6) + c(s, 8) + c(s, 9) == 5) return true;
  if (suit_row(s, mirror(SPLIT)) && c(s, 9) + c(s, 8) == 3 && c(s, 5) + c(s, 4) + c(s, 2) + c(s, 1) == 5)
    return true;
  // One number doubled in an eight-number straight at one shanten with two pairs: two
  // isolated two-number partials in the other suits (m - 1 and m + 2 not held) leave the
  // straight too many blocks to beat.
  if (a.shanten_best == 1 && a.toitsu_count == 2 && st.numbers == 8 && st.sum == 9) {
    int32_t partials = 0;
    for (int32_t o = 0; o < 3; o++) {
      if (o == s) continue;
      for (int32_t m = 2; m <= 7; m++)
        partials += c(o, m - 1) == 0 && c(o, m) >= 1 && c(o, m + 1) >= 1 && c(o, m + 2) == 0;
    }
    // Exactly two such partials veto; one or three do not.
    if (partials == 2) return true;
  }
  return false;
}

}  // namespace

void ai_plan_ittsu(int32_t seat, int32_t strictness) {
  const ai_analysis_record& a = ai_analysis;
  player& p = seat_player[seat];
  const bool closed = plan_closed(seat);
  bool long_suit = false;
  // Some suit must reach more than six tiles, counting called ones.
  for (int32_t s = 0; s < 3; s++) long_suit = long_suit || a.suit_count[s] + a.suit_naki_count[s] > 6;
  // The plan also stops at once when the seat already plans sanshoku or ittsu.
  if (!long_suit || a.yakuhai_sets != 0 || p.ai_yaku == AI_YAKU_SANSHOKU || p.ai_yaku == AI_YAKU_ITTSU) return;
  if (strictness == 9 && closed) {
    bool whole = false;
    for (int32_t s = 0; s < 3; s++) whole = whole || suit_row(s, window("1+ 1+ 1+ 1+ 1+ 1+ 1+ 1+ 1+ at 1-9"));
    // At strictness 9 a closed hand must already hold every rank 1-9 of some suit.
    if (!whole) return;
  }
  int32_t M = strictness;
  if (closed)
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= 7; n++)
        if (c(s, n) >= 2 && c(s, n + 1) >= 2 && c(s, n + 2) >= 2) M = 8;
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && tanyao_hand_keeps_its_terminal()) return;
  // Below M 9, two or more live honour pairs stop the plan.
  if (M < 9 && live_honour_pairs() >= 2) return;
  if (p.naki_count >= 2 && plan_pon_kan_melds(seat) >= 2) return;

  straight st[3];
  int32_t sevens = 0;
  bool seven_plus = false;
  for (int32_t s = 0; s < 3; s++) {
    st[s] = straight_of(seat, s);
    sevens += st[s].numbers == 7;
    seven_plus = seven_plus || st[s].numbers >= 7;
  }
  // The plan stops when no suit has seven ranks or when two suits sit at exactly seven.
  if (!seven_plus || sevens >= 2) return;

  bool partial = false;
  int32_t k = pass_seven_numbers(seat, st, partial);
  // A pass-1 suit whose remainder keeps a partial ends the plan outright, without trying later
  // passes, when it shows 1-2 with 3 empty, 8-9 with 7 empty, or a lone tile between empty ranks.
  if (k >= 0 && partial &&
      (shows(k, 1, window("1 1 0")) || shows(k, 7, window("0 1 1")) || [&] {
        for (int32_t m = 2; m <= 8; m++)
          if (shows(k, m, window("0 1 0"))) return true;
        return false;
      }()))
    return;
  if (k < 0) k = pass_two_waits(seat, st);
  if (k < 0) k = pass_eight_numbers(st);
  // Passes run in order and stop at the first suit chosen. A suit with all nine ranks is taken
  // next.
  if (k < 0)
    for (int32_t s = 0; s < 3 && k < 0; s++)
      if (st[s].numbers == 9) k = s;
  const bool trait_2 = p.chara_id == 12 || p.chara_id == 22 || p.chara_id == 32;
  // For the three listed chara_id values, no earlier choice means giving up before the looser
  // passes.
  if (k < 0 && trait_2) return;
  if (k < 0) k = pass_two_sided(seat, st, M);
  if (k < 0) {
    // The fallback applies only when no plan is set. It takes the first suit with at least M
    // ranks, then checks the vetoes.
    if (p.ai_yaku != AI_YAKU_NONE) return;
    for (int32_t s = 0; s < 3 && k < 0; s++)
      if (st[s].numbers >= M) k = s;
    if (k < 0 || fallback_vetoed(seat, k, st[k])) return;
  }

  ai_plan_commit(seat, AI_YAKU_ITTSU, k);
  // The plan is committed first. When the stance exit applies, it stays committed and may_discard
  // is left as it was.
  if (ai_plan_stance_exit(seat)) return;
  ai_may_discard_reset();
  for (int32_t first : BLOCKS) {
    if (chi_of_block(seat, k, first)) continue;
    for (int32_t j = 0; j < 3; j++)
      if (c(k, first + j) == 1) ai_analysis.may_discard[tile(k, first + j)] = 0;
  }
  if (plan_tenpai_or_marking_stands(seat)) {
    ai_explain_add(seat, "・一気通貫を狙いつつ、打っていく");
    return;
  }
  // When the marking is not accepted, every tile is allowed again while the plan stays committed.
  ai_may_discard_reset();
}
