// The frame every shape discard rule shares: the candidate filter with its usual departures,
// the scan orders, rows of window cases interpreted by one loop, the common vetoes, the
// decision write, the explanation lines and the derived counts several rules compute.
//
// A rule is a function of current_seat; the schedule calls it only while no choice stands (or
// when its registry line lets it replace one) and never for a seat in riichi, so a rule starts
// with its own gates. Its shapes are count windows (ai/base/count_window.h) in tables:
//
//   // Rule 9xx, scan 3: a lone edge tile beside a ryanmen (case B is the mirror of case A).
//   static constexpr frame_case A = {window("from t-1: 0, 1|4, 0, 1, 1, 0, 0"), 1, 5,
//                                    FRAME_VETO_BELOW_NOT_TRIPLET, 0};
//   static constexpr frame_scan S3 = {SCAN_EDGE_FIRST, FRAME_BAND_ARG, 0, A, mirror_case(A, 10)};
//   frame_found f;
//   if (frame_scan_find(seat, S3, shanten_mode, dora_guard, edge_band, f)) {
//     const frame_case& c = f.which == 0 ? S3.a : S3.b;
//     frame_decide(seat, f.slot, 900 + shanten_mode, situation_mode * 1000 + c.sub + dora_guard);
//     frame_explain(seat, "・...", "　...");
//     return;
//   }
//
// A case may also list rows beyond its window whose holding refuses the candidate, a sum of
// cells ("a + b = 3") and rows of known copies, dora values or copies on the table, all
// mirrored with it:
//
//   static constexpr frame_case C = {.window = window("from t-1: 0, 1|4, 0, 2, 1|2, 1|2, 0"),
//                                    .rank_lo = 1, .rank_hi = 3, .sub = 180,
//                                    .refused = {window("from t-2: 1+")},
//                                    .together = held_sum(3, 4, {3}),
//                                    .known = window("from t+3: <=3")};   // t+3 unseen
//
// frame_cases_find walks up to FRAME_CASES_MAX cases; SCAN_EDGE_PAIRED ties each case to one side.
// Cases whose mirror is not the plain reflection are written out by hand as case B. Shapes
// given as nine-rank vectors go through ai_shape_match (ai/rules_loose/shape_match.h).
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "ai/base/count_window.h"
#include "ai/rules_loose/shape_match.h"
#include "state/tiles.h"

// ---- The candidate filter ----

// Departures from the usual filter (number tile, may_discard, best shanten, best acceptance
// with shanten_mode 1, no dora or red five with dora_guard non-zero, inside edge_band).
enum : int32_t {
  FRAME_UKEIRE_ALWAYS = 1,    // best acceptance whatever shanten_mode is
  FRAME_UKEIRE_NEVER = 2,     // no acceptance test
  FRAME_GUARD_DORA_ONLY = 4,  // the guard tests dora_value only: a red five that is no dora passes
  FRAME_GUARD_ALWAYS = 8,     // dora and the red five refused whatever dora_guard is
  FRAME_NO_SHANTEN = 16,      // no shanten test
  FRAME_HONOURS = 32,         // honours are candidates too (the band reads their last digit)
  FRAME_ANY_MARK = 64,        // the plan's may_discard marks are not looked at
  FRAME_IN_BAND = 128,        // scans: a distance order whose depth is not the band still
                              // keeps to the rule's edge_band
};

// edge_band 1-5; any other value is taken as 5 (every rank).
int32_t frame_band(int32_t edge_band);
// Rank (for an honour its last digit) at most edge_band or at least 10 - edge_band.
bool frame_in_band(int32_t t, int32_t edge_band);
// The slot of the seat is a candidate of a rule called with these arguments.
bool frame_candidate(int32_t seat, int32_t slot, int32_t shanten_mode, int32_t dora_guard,
                     int32_t edge_band, int32_t flags);

// ---- Scan orders ----

enum : int32_t {
  SCAN_SLOTS = 0,         // slots 0-13 once
  SCAN_EDGE_FIRST = 1,    // distance d = 0.. depth-1 outer (ranks d+1 and 9-d), slots inner
  SCAN_CENTRE_FIRST = 2,  // distance d = depth-1 .. 0: the 5s first, the 1s and 9s last
  // Edge first with each case tied to one side: at distance d = 0 .. depth-1 (depth up to 9)
  // case A takes only rank d+1 and case B only rank 9-d (for more cases: even ones as A, odd
  // ones as B); past d = 4 the cases cross the middle (d = 5: A on the 6s, B on the 4s).
  // _HIGH ties case A to rank 9-d and case B to rank d+1. Walked by the finders only.
  SCAN_EDGE_PAIRED = 3,
  SCAN_EDGE_PAIRED_HIGH = 4,
};
constexpr int32_t FRAME_ORDER_MAX = TEHAI_SLOTS;
// The occupied slots of the seat in the order of the scan (depth 1-5 for the distance orders;
// a tile whose distance is beyond the depth is left out; honours only in SCAN_SLOTS). Returns
// how many were written.
int32_t frame_order(int32_t seat, int32_t order, int32_t depth, int32_t out_slot[FRAME_ORDER_MAX]);
// The occupied number-tile slots of the seat by a list of ranks: for each rank v in turn, the
// slots holding rank v or 10 - v, in slot order ("ranks 5-2" is {5, 4, 3, 2}: the 5s, then the
// 4s and 6s, ...). A slot is listed once, at the first rank that takes it; ranks outside 1-9
// take nothing. Returns how many were written.
int32_t frame_order_ranks(int32_t seat, const int8_t* ranks, int32_t rank_count,
                          int32_t out_slot[FRAME_ORDER_MAX]);

// ---- Window cases ----

// Vetoes that recur: the tile two ranks below (above) the candidate is held, at any count or
// only 1, 2 or 4 times ("not a triplet"); or a tile held one rank beyond an end of the case's
// window (the low end, the high end, or either). Ranks outside the suit count as not held.
enum : int8_t {
  FRAME_VETO_NONE = 0,
  FRAME_VETO_BELOW = 1,
  FRAME_VETO_ABOVE = 2,
  FRAME_VETO_BELOW_NOT_TRIPLET = 3,
  FRAME_VETO_ABOVE_NOT_TRIPLET = 4,
  FRAME_VETO_BORDER = 5,
  FRAME_VETO_BORDER_BELOW = 6,
  FRAME_VETO_BORDER_ABOVE = 7,
};

// Cells t+lo .. t+hi held so many times together ("a + b = 3"); `sums` has bit n for an
// accepted total n. An empty span (lo > hi) always holds.
struct held_sum {
  int8_t lo = 0;
  int8_t hi = -1;
  uint32_t sums = 0;
  constexpr held_sum() = default;
  consteval held_sum(int l, int h, std::initializer_list<int> ok) : lo(static_cast<int8_t>(l)), hi(static_cast<int8_t>(h)) {
    for (int v : ok) sums |= 1u << v;
  }
  constexpr bool operator==(const held_sum&) const = default;
};
constexpr held_sum mirrored(const held_sum& s) {
  held_sum m = s;
  m.lo = static_cast<int8_t>(-s.hi);
  m.hi = static_cast<int8_t>(-s.lo);
  return m;
}
bool held_sum_holds(int32_t t, const held_sum& s);

// Rows beyond a case's window whose holding refuses the candidate, each placed around t (a tile
// held: "from t+7: 1+"; held once, twice or four times: "from t-2: 1|2|4"); any one that holds
// refuses. A row without cells is unused.
constexpr int32_t FRAME_REFUSED_ROWS = 3;

struct frame_case {
  count_window window;  // counts around t, placed "from t..."
  int8_t rank_lo;       // ranks of t the case takes
  int8_t rank_hi;
  int8_t veto = FRAME_VETO_NONE;  // FRAME_VETO_*
  int16_t sub = 0;                // the case's variant, as its table gives it
  std::array<count_window, FRAME_REFUSED_ROWS> refused = {};
  held_sum together = {};
  // Rows read, like the window, around t in other per-tile arrays: copies known to the seat
  // (ai_analysis.seen_self; "t+3 unseen" is "from t+3: <=3"), dora values (ai_analysis.
  // dora_value; "no dora" is 0) and copies on the table (seen_public). Rows without cells
  // always hold.
  count_window known = {};
  count_window dora = {};
  count_window shown = {};
  constexpr bool operator==(const frame_case&) const = default;
};

// The case read from the other end of the suit, with its own variant.
constexpr frame_case mirror_case(const frame_case& c, int16_t sub) {
  frame_case m = c;
  m.window = mirror(c.window);
  m.rank_lo = static_cast<int8_t>(10 - c.rank_hi);
  m.rank_hi = static_cast<int8_t>(10 - c.rank_lo);
  switch (c.veto) {
    case FRAME_VETO_BELOW: m.veto = FRAME_VETO_ABOVE; break;
    case FRAME_VETO_ABOVE: m.veto = FRAME_VETO_BELOW; break;
    case FRAME_VETO_BELOW_NOT_TRIPLET: m.veto = FRAME_VETO_ABOVE_NOT_TRIPLET; break;
    case FRAME_VETO_ABOVE_NOT_TRIPLET: m.veto = FRAME_VETO_BELOW_NOT_TRIPLET; break;
    case FRAME_VETO_BORDER_BELOW: m.veto = FRAME_VETO_BORDER_ABOVE; break;
    case FRAME_VETO_BORDER_ABOVE: m.veto = FRAME_VETO_BORDER_BELOW; break;
    default: break;
  }
  for (count_window& r : m.refused)
    if (r.len > 0) r = mirror(r);
  m.together = mirrored(c.together);
  m.known = mirror(c.known);
  m.dora = mirror(c.dora);
  m.shown = mirror(c.shown);
  m.sub = sub;
  return m;
}

// The tile t fits the case: its rank, its window, its sum, its known, dora and shown rows, no
// common veto and no refused row.
bool frame_case_holds(int32_t t, const frame_case& c);
// The tiles of the seat's hand at which the case holds (bit t for tile t). frame_case_holds
// reads only the hand and the table, never a rule's arguments, so within a discard decision a
// case's tiles are worked out once and shared by every scan that asks again.
uint64_t frame_case_tiles(int32_t seat, const frame_case& c);
// The tiles of the seat's hand at which pred(t) holds (bit t for tile t): its number tiles,
// and its honours too with `honours`.
template <class Pred>
uint64_t hand_tiles_where(int32_t seat, bool honours, const Pred& pred) {
  uint64_t tiles = 0;
  if (seat < 0 || seat >= SEATS) return tiles;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = seat_tehai[seat].hai[slot];
    if (!is_tile_code(t) || (t > 30 && !honours)) continue;
    if (pred(t)) tiles |= uint64_t{1} << t;
  }
  return tiles;
}
// No tile of t's suit is held one rank below (`below`) / above (`above`) the window placed
// around t ("from t..." rows).
bool frame_border_clear(int32_t t, const count_window& w, bool below, bool above);

// The most cases one scan or walk tries at a candidate.
constexpr int32_t FRAME_CASES_MAX = 4;

// A scan: its order, its depth (FRAME_BAND_ARG: the rule's edge_band), the filter departures,
// and case A tried before case B for every candidate.
constexpr int8_t FRAME_BAND_ARG = 0;
struct frame_scan {
  int8_t order;
  int8_t depth;
  int32_t flags;
  frame_case a;
  frame_case b;
};

// A rule's own further veto of a candidate that fits case `which` (0 = A, 1 = B): true refuses.
using frame_veto_fn = bool (*)(int32_t seat, int32_t slot, int32_t t, int32_t which);

struct frame_found {
  int32_t slot = -1;
  int32_t which = -1;  // 0 = case A, 1 = case B
};

// The first candidate in the scan's order that fits case A, else case B, and that `veto` (when
// given) does not refuse. In SCAN_SLOTS order a band other than 5 (FRAME_BAND_ARG: edge_band)
// also applies. Writes nothing but `found`.
bool frame_scan_find(int32_t seat, const frame_scan& scan, int32_t shanten_mode,
                     int32_t dora_guard, int32_t edge_band, frame_found& found,
                     frame_veto_fn veto = nullptr);

// The same with a veto that carries the rule's own values (a lambda with captures, called as
// veto(seat, slot, t, which) -> true refuses). A veto may write a line at once: it is asked
// only for a candidate that fits the case, in the scan's order, and never after the find.
// No veto of the rule's own.
struct frame_no_veto {
  constexpr bool operator()(int32_t, int32_t, int32_t, int32_t) const { return false; }
};

namespace frame_detail {

// The walk of the finders; case_at(i) is case i. The tiles of each case are looked up once
// (frame_case_tiles); a scan none of whose cases holds anywhere finds nothing, and so does one
// of more than FRAME_CASES_MAX cases.
template <class CaseAt, class Veto>
bool cases_find(int32_t seat, int32_t order, int32_t depth, int32_t flags, const CaseAt& case_at,
                int32_t n_cases, int32_t shanten_mode, int32_t dora_guard, int32_t edge_band,
                frame_found& found, const Veto& veto) {
  found = frame_found{};
  if (seat < 0 || seat >= SEATS || n_cases > FRAME_CASES_MAX) return false;
  uint64_t tiles[FRAME_CASES_MAX];
  uint64_t any_tile = 0;
  for (int32_t which = 0; which < n_cases; which++)
    any_tile |= tiles[which] = frame_case_tiles(seat, case_at(which));
  if (any_tile == 0) return false;
  auto holds = [&](int32_t t, int32_t which) { return ((tiles[which] >> t) & 1) != 0; };
  const int32_t reach = depth == FRAME_BAND_ARG ? frame_band(edge_band) : depth;
  // The distance orders are the band themselves unless FRAME_IN_BAND asks for the rule's band
  // too; the slot order applies its depth as the band.
  const int32_t band = order == SCAN_SLOTS ? reach
                       : (flags & FRAME_IN_BAND) != 0 ? frame_band(edge_band)
                                                      : 5;
  const tehai& h = seat_tehai[seat];
  if (order == SCAN_EDGE_PAIRED || order == SCAN_EDGE_PAIRED_HIGH) {
    const int32_t d_end = reach < 1 ? 1 : (reach > 9 ? 9 : reach);
    for (int32_t d = 0; d < d_end; d++)
      for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
        const int32_t t = h.hai[slot];
        if (!is_tile_code(t) || t > 30) continue;
        const int32_t r = t % 10;
        if (r != d + 1 && r != 9 - d) continue;
        int8_t candidate = -1;  // the filter is asked only once a case fits (most never do)
        for (int32_t which = 0; which < n_cases; which++) {
          const bool low = (which % 2 == 0) == (order == SCAN_EDGE_PAIRED);
          if (r != (low ? d + 1 : 9 - d) || !holds(t, which)) continue;
          if (candidate < 0)
            candidate = frame_candidate(seat, slot, shanten_mode, dora_guard, band, flags) ? 1 : 0;
          if (candidate == 0) break;
          if (veto(seat, slot, t, which)) continue;
          found.slot = slot;
          found.which = which;
          return true;
        }
      }
    return false;
  }
  int32_t slots[FRAME_ORDER_MAX];
  const int32_t n = frame_order(seat, order, reach, slots);
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = slots[i];
    const int32_t t = h.hai[slot];
    int8_t candidate = -1;
    for (int32_t which = 0; which < n_cases; which++) {
      if (!holds(t, which)) continue;
      if (candidate < 0)
        candidate = frame_candidate(seat, slot, shanten_mode, dora_guard, band, flags) ? 1 : 0;
      if (candidate == 0) break;
      if (veto(seat, slot, t, which)) continue;
      found.slot = slot;
      found.which = which;
      return true;
    }
  }
  return false;
}

}  // namespace frame_detail

template <class Veto = frame_no_veto>
  requires std::is_invocable_r_v<bool, const Veto&, int32_t, int32_t, int32_t, int32_t>
bool frame_cases_find(int32_t seat, int32_t order, int32_t depth, int32_t flags,
                      const frame_case* cases, int32_t n_cases, int32_t shanten_mode,
                      int32_t dora_guard, int32_t edge_band, frame_found& found,
                      const Veto& veto = {});

template <class Veto>
  requires std::is_invocable_r_v<bool, const Veto&, int32_t, int32_t, int32_t, int32_t>
bool frame_scan_find(int32_t seat, const frame_scan& scan, int32_t shanten_mode,
                     int32_t dora_guard, int32_t edge_band, frame_found& found, const Veto& veto) {
  return frame_detail::cases_find(
      seat, scan.order, scan.depth, scan.flags,
      [&scan](int32_t which) -> const frame_case& { return which == 0 ? scan.a : scan.b; }, 2,
      shanten_mode, dora_guard, edge_band, found, veto);
}

// A scan over up to FRAME_CASES_MAX cases: for each candidate in the order (SCAN_*, its depth as
// in frame_scan), the cases in the order given; found.which is the index of the case that fits.
// The optional veto is asked as in frame_scan_find.
template <class Veto>
  requires std::is_invocable_r_v<bool, const Veto&, int32_t, int32_t, int32_t, int32_t>
bool frame_cases_find(int32_t seat, int32_t order, int32_t depth, int32_t flags,
                      const frame_case* cases, int32_t n_cases, int32_t shanten_mode,
                      int32_t dora_guard, int32_t edge_band, frame_found& found,
                      const Veto& veto) {
  if (cases == nullptr) {
    found = frame_found{};
    return false;
  }
  return frame_detail::cases_find(
      seat, order, depth, flags, [cases](int32_t which) -> const frame_case& { return cases[which]; },
      n_cases, shanten_mode, dora_guard, edge_band, found, veto);
}

// The same without a veto of the rule's own.
template <int32_t N>
bool frame_cases_find(int32_t seat, int32_t order, int32_t depth, int32_t flags,
                      const frame_case (&cases)[N], int32_t shanten_mode, int32_t dora_guard,
                      int32_t edge_band, frame_found& found) {
  static_assert(N <= FRAME_CASES_MAX, "a scan tries at most FRAME_CASES_MAX cases");
  return frame_cases_find(seat, order, depth, flags, cases, N, shanten_mode, dora_guard,
                          edge_band, found);
}

// ---- The decision ----

// tehai.discard_slot of the seat, ai_reason and ai_reason_sub, in that order.
void frame_decide(int32_t seat, int32_t slot, int32_t reason, int32_t sub);
// The decision's lines, in order (nullptr ends the list early); a headline begins with "・",
// a continuation with the full-width space.
void frame_explain(int32_t seat, const char* l1, const char* l2 = nullptr,
                   const char* l3 = nullptr);

// ---- Shared checks and counts ----

// A dora (dora_value above 0) k ranks from t in its suit whose copies are not all known.
bool frame_live_dora_near(int32_t t, int32_t k);
// Some suit holds a dora or the held red five alone one rank from a run: ranks u-2 .. u+5 hold
// 0, 0, 1, 0, 1, 1, 1, 0 with u of rank 2-5, or the mirror (u-5 .. u+2, u of rank 5-8).
bool frame_dora_one_apart_from_run();
// The pair-plan gate: the plan is seven pairs, toitoi, suuankou or chinroutou.
bool frame_pair_plan(int32_t seat);
// Compound many-wait shapes of the concealed hand (from the shape counters).
int32_t fukugou_count();
// Five-tile shapes that read as a run joined with a partial set.
int32_t shuntsu_taatsu_count();
// Three or more of some honour are held.
bool frame_honour_triplet_held();
// 1 for every tile among the seat's own discards (those called away included).
void own_discard_flags(int32_t seat, int32_t flags[HAI_CODES]);
