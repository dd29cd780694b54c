// The frame every yaku-directed discard rule shares: its arguments and codes, the usual slot
// filter, first-fit scans over the hand slots, tables of count cases and of shape rows, the
// decision write, and the tests several families repeat (closed-hand singles, dangerous tiles,
// value and guest winds, acting over an earlier choice). It sits on the shape machinery
// (ai/base/count_window.h, ai/rules_loose/rule_frame.h) and adds no second matcher.
//
// A rule is a function of current_seat. The schedule calls it only while no choice stands
// (unless its registry line lets it replace one) and never for a seat in riichi, so a rule
// starts with its own gates. Its choice is the decision record plus its lines:
//   reason = base + shanten_mode in the rules that add it      yaku_reason(4040, shanten_mode)
//   sub    = situation_mode * 1000 + variant + dora_guard      yaku_sub(situation_mode, 600)
// ai_shape_match writes its own record (base + mode, sub + guard, + SUB_MIRRORED mirrored).
//
//   void ai_rule_9990_example(int32_t shanten_mode, int32_t situation_mode) {
//     const int32_t seat = current_seat;
//     if (seat_player[seat].ai_yaku != AI_YAKU_TANYAO || yaku_closed_loose_single(seat)) return;
//     // A shape row table: the first row whose shape matches writes the record.
//     static constexpr yaku_shape_row ROWS[] = {
//         {0, shape("1 0 1 1 0 0 any any any"), 1, 0, 1, 900},          // mode 0, guard 1
//         {1, shape("1 0 2 0 then any"), 1, YAKU_ARG, 1, 400},          // only under cond 1
//     };
//     const yaku_chain chain = {9990, situation_mode * 1000, shanten_mode, 0};
//     if (yaku_shape_chain(seat, chain, ROWS, [](int32_t cond) { return cond == 0 || ...; }) >= 0) {
//       yaku_explain(seat, "・...");
//       return;
//     }
//     // A case table: a lone 1 under a run, or its mirror, a lone 9 (variants 100 and 110).
//     static constexpr yaku_case ONE = {window("ranks 1-6: 1 1 1 1 0 0"), 1, 100};
//     static constexpr yaku_case CASES[] = {ONE, yaku_mirror(ONE, 110)};
//     const yaku_filter f = {shanten_mode, 1, FRAME_GUARD_DORA_ONLY};
//     if (const yaku_found hit = yaku_scan_cases(seat, f, CASES)) {
//       yaku_decide(seat, hit.slot, yaku_reason(9990, shanten_mode),
//                   yaku_sub(situation_mode, CASES[hit.which].variant), "・...", "　...");
//       return;
//     }
//   }
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/tiles.h"

// ---- Arguments and codes ----

// shanten_mode: keep the best shanten; also keep the best acceptance; no shanten condition
// (the last one only for ai_shape_match, which then writes base + 2).
enum : int32_t {
  SHANTEN_MODE_ANY = -1,
  SHANTEN_MODE_KEEP = 0,
  SHANTEN_MODE_BEST_UKEIRE = 1,
};

constexpr int32_t yaku_reason(int32_t base, int32_t shanten_mode) { return base + shanten_mode; }
constexpr int32_t yaku_sub(int32_t situation_mode, int32_t variant, int32_t dora_guard = 0) {
  return situation_mode * 1000 + variant + dora_guard;
}

// ---- Tiles ----

inline bool yaku_number(int32_t t) { return is_tile_code(t) && t < 30; }
inline bool yaku_honour(int32_t t) { return t >= HAI_TON && t <= HAI_CHUN; }
inline bool yaku_terminal(int32_t t) { return yaku_number(t) && (t % 10 == 1 || t % 10 == 9); }
inline bool yaku_simple(int32_t t) { return yaku_number(t) && t % 10 >= 2 && t % 10 <= 8; }
// Copies of t in the concealed hand (0 for anything that is no tile).
int32_t yaku_count(int32_t t);
// The bit of each rank listed, for yaku_filter::ranks: yaku_ranks({1, 9}).
constexpr int32_t yaku_ranks(std::initializer_list<int32_t> ranks) {
  int32_t bits = 0;
  for (int32_t r : ranks)
    if (r >= 0 && r <= 9) bits |= 1 << r;
  return bits;
}

// ---- The slot filter ----

// The usual filter of a slot holding tile t: a number tile (honours with FRAME_HONOURS),
// may_discard[t] 1, with shanten_mode 0 or 1 the best shanten, with 1 also the best acceptance,
// with dora_guard non-zero no dora and not the red five; the departures are the FRAME_* flags of
// rule_frame.h; `ranks` (yaku_ranks) keeps only those ranks (t % 10, honours too), 0 = all.
struct yaku_filter {
  int32_t shanten_mode = SHANTEN_MODE_KEEP;
  int32_t dora_guard = 0;
  int32_t flags = 0;
  int32_t ranks = 0;
};
bool yaku_candidate(int32_t seat, int32_t slot, const yaku_filter& f);

// ---- First-fit scans ----

struct yaku_found {
  int32_t slot = -1;
  int32_t which = -1;  // what the test or the case table said matched
  explicit operator bool() const { return slot >= 0; }
};

// Slots 0-13 in order: the first candidate for which test(slot, t) holds. The test returns a
// bool (found.which 0) or an int: -1 for no, else the side, case or variant that matched.
template <class Test>
yaku_found yaku_scan(int32_t seat, const yaku_filter& f, const Test& test) {
  if (seat < 0 || seat >= SEATS) return {};
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    if (!yaku_candidate(seat, slot, f)) continue;
    const int32_t t = seat_tehai[seat].hai[slot];
    if constexpr (std::is_same_v<decltype(test(slot, t)), bool>) {
      if (test(slot, t)) return {slot, 0};
    } else {
      const int32_t which = test(slot, t);
      if (which >= 0) return {slot, which};
    }
  }
  return {};
}

// ---- Count cases ----

// A candidate's rank and the counts its suit must show: a row around the candidate
// ("from t-1: 0, 2, 1, 0") or at fixed ranks of its suit ("ranks 1-6: 1 1 1 1 0 0"); rank 0
// takes every rank (the row alone decides). Tables that give a span of ranks and veto cells
// (tiles beside the row that refuse the case when held) fill rank_hi and veto as well, most
// readably through yaku_case_at below.
struct yaku_case {
  count_window row;
  int8_t rank;
  int16_t variant;
  int8_t rank_hi = 0;       // above 0: the case takes the ranks rank..rank_hi
  int8_t veto[2] = {0, 0};  // offsets k != 0: the case is refused while t + k is held
  constexpr bool operator==(const yaku_case&) const = default;
};
// "t-2..t+2: 0,2,[3],2,0 for ranks 2-8, refused while t-3 or t+3 is held":
//   yaku_case_at(window("t-2..t+2: 0,2,[3],2,0"), 2, 8, 0, {-3, 3})
consteval yaku_case yaku_case_at(const count_window& row, int8_t rank_lo, int8_t rank_hi,
                                 int16_t variant, std::initializer_list<int8_t> veto = {}) {
  yaku_case c = {row, rank_lo, variant};
  c.rank_hi = rank_hi;
  int32_t i = 0;
  for (int8_t k : veto) {
    if (i >= 2 || k == 0) throw "at most two veto cells, none at the candidate";
    c.veto[i++] = k;
  }
  return c;
}
// The case read from the other end of the suit (ranks 10 - rank, veto cells t - k), with its own
// variant.
constexpr yaku_case yaku_mirror(const yaku_case& c, int16_t variant) {
  yaku_case m = c;
  m.row = mirror(c.row);
  if (c.rank_hi > 0) {
    m.rank = static_cast<int8_t>(10 - c.rank_hi);
    m.rank_hi = static_cast<int8_t>(10 - c.rank);
  } else {
    m.rank = static_cast<int8_t>(c.rank == 0 ? 0 : 10 - c.rank);
  }
  for (int32_t i = 0; i < 2; i++) m.veto[i] = static_cast<int8_t>(-c.veto[i]);
  m.variant = variant;
  return m;
}
// The row read for candidate t: around t, or at its ranks of t's suit (never another suit).
bool yaku_row_holds(int32_t t, const count_window& row);
// Which veto cells a reading looks at: both (the usual), the first or the second only (a table
// that reads one of them only in some situation), or none.
enum : int32_t { YAKU_VETO_NONE = 0, YAKU_VETO_FIRST = 1, YAKU_VETO_SECOND = 2, YAKU_VETO_BOTH = 3 };
// The rank, the row and the veto cells asked for (a veto cell outside t's suit is not held).
bool yaku_case_holds(int32_t t, const yaku_case& c, int32_t vetoes = YAKU_VETO_BOTH);

// Slots 0-13 in order, each tried on the cases in their order: the first candidate fitting a
// case that veto(slot, t, case_index) does not refuse; found.which is the case's index.
template <class Veto>
yaku_found yaku_scan_cases(int32_t seat, const yaku_filter& f, std::span<const yaku_case> cases,
                           const Veto& veto) {
  return yaku_scan(seat, f, [&](int32_t slot, int32_t t) -> int32_t {
    for (int32_t i = 0; i < static_cast<int32_t>(cases.size()); i++)
      if (yaku_case_holds(t, cases[i]) && !veto(slot, t, i)) return i;
    return -1;
  });
}
inline yaku_found yaku_scan_cases(int32_t seat, const yaku_filter& f,
                                  std::span<const yaku_case> cases) {
  return yaku_scan_cases(seat, f, cases, [](int32_t, int32_t, int32_t) { return false; });
}

// ---- Scans in rank order ----

// The slots in rank steps: for each rank v listed, the slots holding rank v or 10 - v, each in
// slot order ({1, 4, 3, 2, 5}: the 1s and 9s, then the 4s and 6s, ...); the first candidate for
// which test(slot, t) holds (bool, or int: -1 no, else found.which), as yaku_scan.
template <class Test>
yaku_found yaku_scan_ranks(int32_t seat, const yaku_filter& f, std::span<const int8_t> ranks,
                           const Test& test) {
  if (seat < 0 || seat >= SEATS) return {};
  int32_t order[FRAME_ORDER_MAX];
  const int32_t n = frame_order_ranks(seat, ranks.data(), static_cast<int32_t>(ranks.size()), order);
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = order[i];
    if (!yaku_candidate(seat, slot, f)) continue;
    const int32_t t = seat_tehai[seat].hai[slot];
    if constexpr (std::is_same_v<decltype(test(slot, t)), bool>) {
      if (test(slot, t)) return {slot, 0};
    } else {
      const int32_t which = test(slot, t);
      if (which >= 0) return {slot, which};
    }
  }
  return {};
}

// ---- Shape rows (through ai_shape_match) ----

// A row's shanten mode or dora guard that is the rule's own argument.
constexpr int8_t YAKU_ARG = 99;
struct yaku_shape_row {
  int8_t cond;         // 0: always; else a condition number the rule's cond() decides
  shape_vector shape;  // ranks 1-9, SHAPE_ANY for any count
  int8_t pos;          // the rank discarded as written (10 - pos mirrored)
  int8_t mode;         // shanten mode passed: SHANTEN_MODE_* or YAKU_ARG
  int8_t guard;        // dora guard passed: 0, 1 or YAKU_ARG
  int16_t variant;
  int8_t may_discard = YAKU_ARG;  // may-discard flag passed: 0, 1 or YAKU_ARG (the chain's)
};
// What every row of one chain shares: the base passed (ai_shape_match adds the row's mode),
// the value added to each variant (situation_mode * 1000, a rule's dora_guard, ...), the rule's
// arguments for YAKU_ARG, and the may-discard flag of the rows that do not give their own.
struct yaku_chain {
  int32_t base;
  int32_t sub;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t may_discard_only = 1;
};
// Tries the rows in order (a row with cond != 0 only when cond(row.cond) holds); the first
// match has written the record. Returns that row's index, -1 when none matched.
template <class Cond>
int32_t yaku_shape_chain(int32_t seat, const yaku_chain& c, std::span<const yaku_shape_row> rows,
                         const Cond& cond) {
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); i++) {
    const yaku_shape_row& r = rows[i];
    if (r.cond != 0 && !cond(static_cast<int32_t>(r.cond))) continue;
    const int32_t mode = r.mode == YAKU_ARG ? c.shanten_mode : r.mode;
    const int32_t guard = r.guard == YAKU_ARG ? c.dora_guard : r.guard;
    const int32_t may = r.may_discard == YAKU_ARG ? c.may_discard_only : r.may_discard;
    if (ai_shape_match(seat, mode, guard, r.pos, c.base, c.sub + r.variant, r.shape, may) == 1)
      return i;
  }
  return -1;
}
// Without cond() only the rows with cond 0 are tried.
inline int32_t yaku_shape_chain(int32_t seat, const yaku_chain& c,
                                std::span<const yaku_shape_row> rows) {
  return yaku_shape_chain(seat, c, rows, [](int32_t) { return false; });
}

// ---- The decision ----

// tehai.discard_slot, ai_reason, ai_reason_sub, then the lines in order (nullptr ends them).
void yaku_decide(int32_t seat, int32_t slot, int32_t reason, int32_t sub,
                 const char* l1 = nullptr, const char* l2 = nullptr, const char* l3 = nullptr);
// Lines alone: after a shape row has written the record, or a rule that declines with a line.
void yaku_explain(int32_t seat, const char* l1, const char* l2 = nullptr,
                  const char* l3 = nullptr);

// ---- The seat and the table ----

inline bool yaku_closed(int32_t seat) { return seat_player[seat].naki_open == 0; }
// Riichi accepted or declared with the current discard.
inline bool yaku_in_riichi(int32_t s) {
  return seat_player[s].riichi != 0 || seat_player[s].riichi_pending != 0;
}
// Some other seat is in riichi.
inline bool yaku_riichi_elsewhere(int32_t seat) {
  for (int32_t k = 1; k <= 3; k++)
    if (yaku_in_riichi((seat + k) % 4)) return true;
  return false;
}
// The first slot (slots 0-13) holding a tile for which test(slot, t) holds, or -1.
template <class Test>
int32_t yaku_first_slot(int32_t seat, const Test& test) {
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && test(i, h.hai[i])) return i;
  return -1;
}
// The closed-hand single test: a closed hand holding a simple held once with nothing of its
// suit one or two ranks away, or an honour held exactly once (several rules then stand aside).
bool yaku_closed_loose_single(int32_t seat);
// No other seat's reading marks t as a tile it needs (yomi.kikenhai of the three others).
bool yaku_kikenhai_free(int32_t seat, int32_t t);
// Seat wind, round wind, white, green, red (a double wind stands twice).
void yaku_value_list(int32_t seat, int32_t list[5]);
bool yaku_value_tile(int32_t seat, int32_t t);
// A wind that is neither the seat's wind nor the round wind.
bool yaku_guest_wind(int32_t seat, int32_t t);
// The seat's wind that is also the round wind.
bool yaku_double_wind(int32_t seat, int32_t t);

// ---- Acting over an earlier choice ----

inline bool yaku_choice_stands() { return ai_reason != AI_REASON_NONE; }
inline bool yaku_tenpai_choice() { return ai_reason == AI_REASON_TENPAI; }
// The slot already chosen holds a number tile of rank 2-8.
bool yaku_choice_is_simple(int32_t seat);
// The next draw is at or before wall position `pos` less the kans made (yama_pos <= pos -
// kan_count): 110 leaves 12 or more draws.
bool yaku_wall_by(int32_t pos);
// Record 0 of the tenpai table (the tenpai choice) has no wait with a yaku.
bool yaku_tenpai_choice_yakuless();
