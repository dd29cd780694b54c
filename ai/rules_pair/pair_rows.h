// What the pair and head rules share beyond the frame of the shape rules: the extra columns of
// their row tables (tiles named by offsets from the candidate, sums of cells, rank sets), the
// walk of an inline stage (known copies, bands from the suit's ends, slots) and the easy-discard
// gates with which most of them stand aside.
//
//   constexpr head_row R = {.window = window("from t-4: 0, 1, 1, 3, [1|4], 0"),
//                           .ranks = rank_span(4, 9), .head = -1, .guard = {-4, -2, 1},
//                           .furiten = {-2, 1}, .variant = 980};
//   constexpr head_row ROWS[] = {R, mirrored(R, 990)};
//   constexpr pair_scan S = {.known_first = 1, .band = BAND_ENDS, .band_lo = 0, .band_hi = 4};
//   pair_found f;
//   if (pair_scan_find(seat, S, 2, shanten_mode, dora_guard, edge_band, f,
//                      [&](int32_t slot, int32_t t, int32_t row) { ... }))
#pragma once
#include <cstdint>
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

// ---- Columns of a row ----

// Tiles named by their offsets from the candidate t ("t-4, t-2, t+1"), at most four. Built at
// compile time only; a fifth tile does not compile.
struct tile_offsets {
  int8_t n = 0;
  int8_t at[4] = {};
  constexpr tile_offsets() = default;
  consteval tile_offsets(std::initializer_list<int> list) {
    for (int v : list) {
      if (n >= 4) count_notation::row_does_not_parse("more than four tiles in a column");
      at[n++] = static_cast<int8_t>(v);
    }
  }
  constexpr bool operator==(const tile_offsets&) const = default;
};
constexpr tile_offsets mirrored(const tile_offsets& o) {
  tile_offsets m = o;
  for (int32_t i = 0; i < o.n; i++) m.at[i] = static_cast<int8_t>(-o.at[i]);
  return m;
}

// The ranks a row takes, as a set (bit r for rank r).
constexpr uint16_t rank_span(int32_t lo, int32_t hi) {
  uint16_t m = 0;
  for (int32_t r = lo; r <= hi; r++) m = static_cast<uint16_t>(m | (1u << r));
  return m;
}
constexpr uint16_t rank_set(std::initializer_list<int> ranks) {
  uint16_t m = 0;
  for (int r : ranks) m = static_cast<uint16_t>(m | (1u << r));
  return m;
}
constexpr uint16_t mirrored_ranks(uint16_t ranks) {
  uint16_t m = 0;
  for (int32_t r = 1; r <= 9; r++)
    if ((ranks >> r) & 1u) m = static_cast<uint16_t>(m | (1u << (10 - r)));
  return m;
}
constexpr bool rank_in(uint16_t ranks, int32_t t) { return ((ranks >> (t % 10)) & 1u) != 0; }

// ---- Head rows ----

// A row that keeps a pair or triplet as the head and gives up the candidate beside it: its count
// window, the ranks it takes, the head tile H, tiles whose being held refuses it, the neighbour
// tiles that carry the dora tests (guard: the dora guard at 2; level: the head's dora levels;
// "both" tiles are in both lists), the tiles of which one must be in the seat's own river when
// the caller asks for that, cells held so many times together, and a tile that must be a dora
// still to come.
struct head_row {
  count_window window = {};
  uint16_t ranks = rank_span(1, 9);
  int8_t head = 0;
  tile_offsets refused = {};               // held at all
  tile_offsets refused_at_mode_0 = {};     // held at all, while shanten_mode is 0
  tile_offsets refused_not_triplet = {};   // held 1, 2 or 4 times
  tile_offsets guard = {};
  tile_offsets level = {};
  tile_offsets furiten = {};
  held_sum together = {};
  tile_offsets dora_to_come = {};  // a dora with copies not yet on the table, or a red five unseen
  int16_t variant = 0;
};

// The row read from the other end of the suit, with its own variant.
constexpr head_row mirrored(const head_row& r, int16_t variant) {
  head_row m = r;
  m.window = mirror(r.window);
  m.ranks = mirrored_ranks(r.ranks);
  m.head = static_cast<int8_t>(-r.head);
  m.refused = mirrored(r.refused);
  m.refused_at_mode_0 = mirrored(r.refused_at_mode_0);
  m.refused_not_triplet = mirrored(r.refused_not_triplet);
  m.guard = mirrored(r.guard);
  m.level = mirrored(r.level);
  m.furiten = mirrored(r.furiten);
  m.together = mirrored(r.together);
  m.dora_to_come = mirrored(r.dora_to_come);
  m.variant = variant;
  return m;
}

// The arguments under which head rows are read in one call of a rule.
struct head_call {
  int32_t seat = 0;
  int32_t shanten_mode = 0;
  int32_t dora_guard = 0;
  int32_t atama_dora_level = 0;
  int32_t furiten_check = 0;
  int32_t situation_mode = 0;
  const int32_t* own_kawa_mark = nullptr;  // 1 per tile among the seat's own discards
};

// The candidate t fits the row: its rank, its window, its sums and its dora to come.
bool head_row_matches(const head_row& r, int32_t t);
// The refusals of a matched row: a tile held that must not be; at dora_guard 2 a guard tile that
// is a live dora or an unseen red five; at level 1+ a head that is no dora; at level 2+ a level
// tile that is a dora; at level 3 with red fives, a level tile that is a five whose red copy the
// seat does not hold, or a head whose red copy is unseen (rows with level tiles only); with
// furiten_check none of the furiten tiles among the own discards; in situation 2 with a pair, a
// head all of whose copies are known (when `known_head_test`); and with `dora_not_all_shown` a
// guard tile that is a dora fewer than four of whose copies are on the table.
bool head_row_refused(const head_call& c, const head_row& r, int32_t t, bool known_head_test,
                      bool dora_not_all_shown);

// ---- The walk of an inline stage ----

enum : int8_t {
  BAND_NONE = 0,  // no band loop
  BAND_ENDS = 1,  // band k takes ranks k + 1 and 9 - k: the tiles nearest the suit's ends first
  BAND_RANK = 2,  // band k: row a (even rows) takes rank k + rank_base, row b 10 - (k + rank_base)
};

struct pair_scan {
  int8_t known_first = 0;  // 1: tiles with 4, 3, 2, then 1 known copies (seen_self), outermost
  int8_t band = BAND_NONE;
  int8_t band_lo = 0;  // k runs band_lo .. band_hi inside the known-copies loop
  int8_t band_hi = 0;
  int8_t rank_base = 0;
  int32_t flags = 0;  // departures from the candidate filter (FRAME_*)
};

struct pair_found {
  int32_t slot = -1;
  int32_t row = -1;
};

// The order of a walk: one entry per slot (for BAND_RANK per slot and band), sorted by known
// copies (4 first), band, slot; `rows` has bit i for each row the entry offers. A slot that a
// later band would meet again offers nothing new there and appears once.
struct pair_step {
  int32_t key;
  int32_t slot;
  uint32_t rows;
};
constexpr int32_t PAIR_STEPS_MAX = 2 * TEHAI_SLOTS;
int32_t pair_scan_order(int32_t seat, const pair_scan& scan, int32_t rows,
                        pair_step out[PAIR_STEPS_MAX]);

// The tiles of the seat's hand a stage's walk would offer to its rows (bit t for tile t) at
// which `fits(row, t)` holds for some row, whatever the call's other arguments: a stage without
// any finds nothing in any call. Worked out once per decision and stage; `Stage` has the
// scan, rows and n of an inline stage.
template <typename Stage, typename Fits>
uint64_t pair_stage_fits(int32_t seat, const Stage& st, Fits fits) {
  static decision_facts_by_table<uint64_t, 32> facts;
  return facts.get(&st, [&] {
    return hand_tiles_where(seat, (st.scan.flags & FRAME_HONOURS) != 0, [&](int32_t t) {
      for (int32_t i = 0; i < st.n; i++)
        if (fits(st.rows[i], t)) return true;
      return false;
    });
  });
}

// Walks the seat's slots in the scan's order; every slot passing frame_candidate (with the given
// shanten_mode, dora_guard and edge_band) is offered to its rows in turn, row a before row b.
// `try_row(slot, t, row)` says whether the row matches and is not refused (it may be asked more
// than once for a slot); the first that does is the find.
template <typename Try>
bool pair_scan_find(int32_t seat, const pair_scan& scan, int32_t rows, int32_t shanten_mode,
                    int32_t dora_guard, int32_t edge_band, pair_found& found, Try&& try_row) {
  found = pair_found{};
  if (seat < 0 || seat >= SEATS) return false;
  // Most stages find their shape nowhere in the hand: asking every slot and row once, without
  // order or filter, settles that before the walk is built.
  bool any = false;
  for (int32_t slot = 0; slot < TEHAI_SLOTS && !any; slot++) {
    const int32_t t = seat_tehai[seat].hai[slot];
    if (!is_tile_code(t) || (t > 30 && (scan.flags & FRAME_HONOURS) == 0)) continue;
    for (int32_t row = 0; row < rows && !any; row++) any = try_row(slot, t, row);
  }
  if (!any) return false;
  pair_step steps[PAIR_STEPS_MAX];
  const int32_t n = pair_scan_order(seat, scan, rows, steps);
  int32_t candidate[TEHAI_SLOTS];  // -1 not yet asked, else 0 / 1
  for (int32_t& c : candidate) c = -1;
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = steps[i].slot;
    if (candidate[slot] < 0)
      candidate[slot] =
          frame_candidate(seat, slot, shanten_mode, dora_guard, edge_band, scan.flags) ? 1 : 0;
    if (candidate[slot] == 0) continue;
    const int32_t t = seat_tehai[seat].hai[slot];
    for (int32_t row = 0; row < rows; row++) {
      if (((steps[i].rows >> row) & 1u) == 0) continue;
      if (!try_row(slot, t, row)) continue;
      found.slot = slot;
      found.row = row;
      return true;
    }
  }
  return false;
}

// ---- Easy discards that make the pair rules stand aside ----

// A 1 (9) held once with its 2 and 3 (8 and 7) not held, no dora, that the plan lets go.
bool pair_loose_terminal_may_go();
// A 2 (8) held once with its 1, 3 and 4 (9, 7 and 6) not held, no dora, that the plan lets go.
bool pair_loose_two_may_go();
// An honour held exactly once, no dora, that the plan lets go.
bool pair_lone_honour_may_go();
// The number tile t is held exactly once with nothing held one or two ranks away in its suit.
bool pair_isolated_single(int32_t t);
// Isolated singles (as above) of ranks rank_lo .. rank_hi.
int32_t pair_isolated_singles(int32_t rank_lo, int32_t rank_hi);
// The seat has an open meld.
bool pair_open_hand(int32_t seat);
// Two or more of some 1 or 9 are held.
bool pair_terminal_pair_held();
