// Rules 21020-21200: a closed hand with one suit holding most of 1 to 9 counts that suit's
// ranks itself and drops a surplus copy (a duplicate, one of a pair, a tile outside a
// near-straight) while the straight stays possible. The plan's marks are not read; a tile
// another seat is read to need never goes. None of them explains itself.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

bool suit_longer_than(int32_t n) {
  for (int32_t s = 0; s < 3; s++)
    if (ai_analysis.suit_count[s] > n) return true;
  return false;
}

// Concealed tiles of suit s, and its ranks not held.
int32_t suit_tiles(int32_t s) {
  int32_t n = 0;
  for (int32_t r = 1; r <= 9; r++) n += suit_rank(ai_analysis.tehai_count, s, r);
  return n;
}
int32_t missing_ranks(int32_t s) {
  int32_t n = 0;
  for (int32_t r = 1; r <= 9; r++) n += suit_rank(ai_analysis.tehai_count, s, r) == 0 ? 1 : 0;
  return n;
}

// The suit of lo..hi tiles that misses exactly one number with a copy still unseen; a suit of
// that size missing three numbers, met first, ends the search. -1 when none.
int32_t suit_missing_one_live(int32_t lo, int32_t hi) {
  for (int32_t s = 0; s < 3; s++) {
    const int32_t n = suit_tiles(s);
    if (n < lo || n > hi) continue;
    const int32_t missing = missing_ranks(s);
    if (missing == 3) return -1;
    if (missing != 1) continue;
    for (int32_t r = 1; r <= 9; r++)
      if (suit_rank(ai_analysis.tehai_count, s, r) == 0 &&
          suit_rank(ai_analysis.seen_self, s, r) < 4)
        return s;
  }
  return -1;
}

// The count-rule filter: best shanten (and acceptance with mode 1), plan marks aside; the rule
// adds its suit, the reading of the other seats and its dora tests.
yaku_filter count_filter(int32_t shanten_mode, int32_t dora_guard, int32_t flags = 0) {
  return {shanten_mode, dora_guard, FRAME_ANY_MARK | flags};
}

}  // namespace

void ai_rule_21020_ittsu_drop_duplicate(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  bool ten_with_melds = false;
  for (int32_t s = 0; s < 3; s++)
    ten_with_melds = ten_with_melds || a.suit_count[s] + a.suit_naki_count[s] > 9;
  // Any meld, a closed kan too, stops it.
  if (!ten_with_melds || seat_player[seat].naki_count > 0) return;
  for (int32_t s = 0; s < 3; s++) {
    if (suit_tiles(s) != 10 || missing_ranks(s) != 0) continue;
    // The guard asks for no dora; the red five never goes.
    const yaku_filter f = count_filter(shanten_mode, dora_guard, FRAME_GUARD_DORA_ONLY);
    const yaku_found hit = yaku_scan(seat, f, [seat, s](int32_t slot, int32_t t) {
      return t / 10 == s && yaku_count(t) == 2 && seat_tehai[seat].aka[slot] == 0 &&
             yaku_kikenhai_free(seat, t);
    });
    if (hit) {
      yaku_decide(seat, hit.slot, yaku_reason(21020, shanten_mode), 10 + dora_guard);
      return;
    }
  }
}

void ai_rule_21040_ittsu_missing_one_paired(int32_t shanten_mode, int32_t dora_guard) {
  if (shanten_mode == SHANTEN_MODE_KEEP) return;
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_SOMETE || p.naki_open > 0 || !suit_longer_than(8)) return;
  const int32_t s = suit_missing_one_live(9, 9);
  if (s < 0) return;
  const yaku_found hit = yaku_scan(seat, count_filter(shanten_mode, dora_guard),
                                   [seat, s](int32_t, int32_t t) {
                                     return t / 10 == s && yaku_count(t) == 2 &&
                                            yaku_kikenhai_free(seat, t);
                                   });
  if (hit) yaku_decide(seat, hit.slot, 21041, 10 + dora_guard);
}

namespace {

// A surplus copy at an edge of the near-straight: the 2 of 1 2 2 3 _ (the 8 of _ 7 8 8 9), then
// the 3 of 1 2 3 3 ? _ and the 7 of _ 7 7 8 9 (the last one is not the 3's mirror: it reads the
// 6 and not the 5).
constexpr yaku_case SURPLUS_TWO = {window("ranks 1-4: 1 2 1 0"), 2, 20};
constexpr yaku_case SURPLUS_EDGE[] = {SURPLUS_TWO, yaku_mirror(SURPLUS_TWO, 80)};
constexpr yaku_case SURPLUS_INNER[] = {
    {window("ranks 1-5: 1 1 2 any 0"), 3, 30},
    {window("ranks 6-9: 0 2 1 1"), 7, 70},
};

// The 2 of 1 2 2 3 (the 8 of 7 8 8 9) in a suit missing two numbers.
constexpr yaku_case PAIRED_TWO = {window("ranks 1-3: 1 2 1"), 2, 10};
constexpr yaku_case PAIRED_EDGE[] = {PAIRED_TWO, yaku_mirror(PAIRED_TWO, 20)};

}  // namespace

void ai_rule_21050_ittsu_missing_one_surplus(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_SOMETE || p.naki_open > 0 || !suit_longer_than(8)) return;
  const int32_t s = suit_missing_one_live(9, 10);
  if (s < 0) return;
  const yaku_filter f = count_filter(shanten_mode, dora_guard);
  auto refused = [seat, s](int32_t, int32_t t, int32_t) {
    return t / 10 != s || !yaku_kikenhai_free(seat, t);
  };
  for (std::span<const yaku_case> cases : {std::span<const yaku_case>(SURPLUS_EDGE),
                                           std::span<const yaku_case>(SURPLUS_INNER)}) {
    if (const yaku_found hit = yaku_scan_cases(seat, f, cases, refused)) {
      yaku_decide(seat, hit.slot, yaku_reason(21050, shanten_mode),
                  cases[hit.which].variant + dora_guard);
      return;
    }
  }
}

void ai_rule_21060_ittsu_missing_two(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_SOMETE || p.naki_count > 0 || !suit_longer_than(7)) return;
  // The first suit of eight or nine tiles decides alone.
  int32_t s = 0;
  while (s < 3 && (suit_tiles(s) < 8 || suit_tiles(s) > 9)) s++;
  if (s == 3 || missing_ranks(s) != 2) return;
  for (int32_t r = 1; r <= 9; r++)
    if (suit_rank(ai_analysis.tehai_count, s, r) >= 3) return;
  // Only 2s and 8s go: the guard reads the dora value alone.
  const yaku_found hit = yaku_scan_cases(
      seat, count_filter(shanten_mode, dora_guard, FRAME_GUARD_DORA_ONLY), PAIRED_EDGE,
      [seat, s](int32_t, int32_t t, int32_t) {
        return t / 10 != s || !yaku_kikenhai_free(seat, t);
      });
  if (hit)
    yaku_decide(seat, hit.slot, yaku_reason(21060, shanten_mode),
                PAIRED_EDGE[hit.which].variant + dora_guard);
}

namespace {

// 2 2 3 4 5 5 6 7 8 (shape A) and its mirror 2 3 4 5 5 6 7 8 8 (shape B): a 2 while a 5 can
// come, a 5 (never the red one) while a 2 can, else the lone 8; mirrored likewise.
struct two_pair_pass {
  yaku_case c;         // the shape and the rank discarded
  int8_t unseen_rank;  // that rank of the suit must still have a copy unseen; 0: no test
  bool refuse_red;
};
constexpr yaku_case SHAPE_A_TWO = {window("ranks 1-9: 0 2 1 1 2 1 1 1 0"), 2, 10};
constexpr yaku_case SHAPE_A_FIVE = {SHAPE_A_TWO.row, 5, 20};
constexpr yaku_case SHAPE_A_EIGHT = {SHAPE_A_TWO.row, 8, 30};
constexpr two_pair_pass TWO_PAIR_PASSES[] = {
    {SHAPE_A_TWO, 5, false},
    {SHAPE_A_FIVE, 2, true},
    {SHAPE_A_EIGHT, 0, false},
    {yaku_mirror(SHAPE_A_TWO, 40), 5, false},
    {yaku_mirror(SHAPE_A_FIVE, 50), 8, true},
    {yaku_mirror(SHAPE_A_EIGHT, 60), 0, false},
};

}  // namespace

void ai_rule_21080_ittsu_2_8_shapes(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (seat_player[seat].naki_count > 0 || !suit_longer_than(8)) return;
  for (const two_pair_pass& pass : TWO_PAIR_PASSES) {
    // Never a dora; the red five only in the passes that drop a 5.
    const yaku_filter f =
        count_filter(shanten_mode, 1, pass.refuse_red ? 0 : FRAME_GUARD_DORA_ONLY);
    const yaku_found hit = yaku_scan(seat, f, [seat, &pass](int32_t, int32_t t) {
      if (!yaku_case_holds(t, pass.c) || !yaku_kikenhai_free(seat, t)) return false;
      return pass.unseen_rank == 0 ||
             suit_rank(ai_analysis.seen_self, t / 10, pass.unseen_rank) < 4;
    });
    if (hit) {
      yaku_decide(seat, hit.slot, yaku_reason(21080, shanten_mode), pass.c.variant);
      return;
    }
  }
}

namespace {

// Seven tiles of a suit near a straight with one tile outside it: the 1 of 1 2 _ _ 5 6 7 8 9 or
// 1 _ 3 _ 5 6 7 8 9, the 9 of 1 2 3 4 5 _ _ 8 9 or 1 2 3 4 5 _ 7 _ 9 (exact counts of the
// suit, the rank discarded).
constexpr yaku_case TEMPLATES[] = {
    {window("ranks 1-9: 1 1 0 0 1 1 1 1 1"), 1, 0},
    {window("ranks 1-9: 1 0 1 0 1 1 1 1 1"), 1, 0},
    {window("ranks 1-9: 1 1 1 1 1 0 0 1 1"), 9, 0},
    {window("ranks 1-9: 1 1 1 1 1 0 1 0 1"), 9, 0},
};

enum block_kind : int8_t { PAIR, PARTIAL_RUN, RUN };
constexpr block_kind BLOCK_ORDERS[6][3] = {
    {PAIR, PARTIAL_RUN, RUN}, {PAIR, RUN, PARTIAL_RUN}, {PARTIAL_RUN, PAIR, RUN},
    {PARTIAL_RUN, RUN, PAIR}, {RUN, PAIR, PARTIAL_RUN}, {RUN, PARTIAL_RUN, PAIR},
};

// The tiles outside the chosen suit, in slot order; blocks are taken from the front.
struct rest_tiles {
  int32_t tile[TEHAI_SLOTS] = {};
  int32_t n = 0;

  int32_t find(int32_t t) const {
    for (int32_t i = 0; i < n; i++)
      if (tile[i] == t) return i;
    return -1;
  }
  int32_t copies(int32_t t) const {
    int32_t c = 0;
    for (int32_t i = 0; i < n; i++) c += tile[i] == t ? 1 : 0;
    return c;
  }
  void remove(int32_t t) {
    const int32_t i = find(t);
    if (i < 0) return;
    for (int32_t j = i; j + 1 < n; j++) tile[j] = tile[j + 1];
    n--;
  }
  // One block of the kind, the first one met from the front; false when there is none. The
  // seat's value tiles make no pair here; partial runs start at 2-7 (no edge wait), runs at 1-7.
  bool take(block_kind kind, int32_t seat) {
    for (int32_t i = 0; i < n; i++) {
      const int32_t t = tile[i];
      const int32_t r = t % 10;
      switch (kind) {
        case PAIR:
          if (!yaku_value_tile(seat, t) && copies(t) >= 2) {
            remove(t);
            remove(t);
            return true;
          }
          break;
        case PARTIAL_RUN:
          if (yaku_number(t) && r >= 2 && r <= 7 && find(t + 1) >= 0) {
            remove(t);
            remove(t + 1);
            return true;
          }
          break;
        case RUN:
          if (yaku_number(t) && r <= 7 && find(t + 1) >= 0 && find(t + 2) >= 0) {
            remove(t);
            remove(t + 1);
            remove(t + 2);
            return true;
          }
          break;
      }
    }
    return false;
  }
};

}  // namespace

void ai_rule_21200_ittsu_templates() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[seat].naki_count > 0 || a.shanten_best != 1 || !suit_longer_than(6)) return;

  // The first suit, template by template, that shows one exactly with a discard that is no dora.
  int32_t suit = -1, discard = 0;
  for (int32_t s = 0; s < 3 && suit < 0; s++) {
    for (const yaku_case& c : TEMPLATES) {
      const int32_t t = s * 10 + c.rank;
      if (yaku_case_holds(t, c) && a.dora_value[t] == 0) {
        suit = s;
        discard = t;
        break;
      }
    }
  }
  if (suit < 0) return;

  const tehai& h = seat_tehai[seat];
  rest_tiles rest;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (is_tile_code(t) && !(t < 30 && t / 10 == suit)) rest.tile[rest.n++] = t;
  }
  for (const auto& order : BLOCK_ORDERS) {
    rest_tiles copy = rest;
    int32_t blocks = 0;
    for (block_kind kind : order) blocks += copy.take(kind, seat) ? 1 : 0;
    if (blocks < 3) continue;
    // The outside tile goes with no shanten, acceptance or plan test.
    const yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, 0, FRAME_ANY_MARK},
                                     [seat, discard](int32_t, int32_t t) {
                                       return t == discard && ai_analysis.dora_value[t] == 0 &&
                                              yaku_kikenhai_free(seat, t);
                                     });
    if (hit) {
      yaku_decide(seat, hit.slot, 21200, 0);
      return;
    }
  }
}
