// Walks: scan orders that tie a rule's cases to the candidate's rank at each distance from the
// edges (or from the middle) of its suit, for the rules whose tables say "edge first, the first
// case on rank d + 1 and the second on rank 9 - d", "a slot of rank d + 1 or 9 - d tried against
// both cases", "rank d + 1 or 7 - d" or "from the centre outward". A walk only orders;
// frame_walk_cases visits only where a case holds, and the rule applies its own candidate
// filter and further tests in the visitor.
//
//   // d = 0..5; the forward case on rank d + 1, the mirrored case on rank 9 - d.
//   static constexpr frame_walk W = walk_edge_paired(0, 5);
//   frame_walk_cases(seat, W, {&A, &B}, [&](int32_t slot, int32_t t, int32_t d, int32_t which) {
//     return frame_candidate(seat, slot, ...);
//   });
#pragma once
#include <cstdint>
#include <initializer_list>

#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

constexpr int32_t WALK_CASES_MAX = FRAME_CASES_MAX;

// At distance d (d_first to d_last, counting up or down) case i takes the ranks up[i] + d and
// down[i] - d; an entry 0 takes no rank. d_first = -1 is the plain walk: slots 0-13 once, each
// slot tried against every case in order.
struct frame_walk {
  int8_t d_first = -1;
  int8_t d_last = -1;
  int8_t up[WALK_CASES_MAX] = {};
  int8_t down[WALK_CASES_MAX] = {};
};

// Slots 0-13 once.
constexpr frame_walk walk_slots() { return {}; }
// Edge first: the first case on rank d + 1, the second on rank 9 - d (at d = 4 a 5 meets both).
constexpr frame_walk walk_edge_paired(int8_t d_first, int8_t d_last) {
  return {d_first, d_last, {1, 0, 0, 0}, {0, 9, 0, 0}};
}
// Edge first: a slot of rank d + 1 or 9 - d tried against both cases (each case keeps its own
// rank bounds).
constexpr frame_walk walk_edge_either(int8_t d_first, int8_t d_last) {
  return {d_first, d_last, {1, 1, 0, 0}, {9, 9, 0, 0}};
}
// From the centre outward: a slot of rank 5 + d or 5 - d tried against both cases.
constexpr frame_walk walk_centre_out(int8_t d_first, int8_t d_last) {
  return {d_first, d_last, {5, 5, 0, 0}, {5, 5, 0, 0}};
}

// Whether case `which` takes rank r at distance d.
constexpr bool walk_takes(const frame_walk& w, int32_t which, int32_t d, int32_t r) {
  if (w.d_first < 0) return true;
  if (which < 0 || which >= WALK_CASES_MAX) return false;
  return (w.up[which] != 0 && r == w.up[which] + d) ||
         (w.down[which] != 0 && r == w.down[which] - d);
}

// Calls visit(slot, t, d, which) in the walk's order: for each distance (d = -1 in the plain
// walk) the slots 0-13, and within a slot the cases 0 .. cases - 1 that take its rank. The
// plain walk visits every occupied slot; the distance walks only number tiles. Returns true as
// soon as a visit does (the rule has found its candidate), else false.
template <class Visit>
bool frame_walk_each(int32_t seat, const frame_walk& w, int32_t cases, Visit&& visit) {
  if (seat < 0 || seat >= SEATS) return false;
  const tehai& h = seat_tehai[seat];
  if (w.d_first < 0) {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t)) continue;
      for (int32_t which = 0; which < cases; which++)
        if (visit(slot, t, int32_t{-1}, which)) return true;
    }
    return false;
  }
  const int32_t step = w.d_last >= w.d_first ? 1 : -1;
  for (int32_t d = w.d_first;; d += step) {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || t > 30) continue;
      for (int32_t which = 0; which < cases && which < WALK_CASES_MAX; which++)
        if (walk_takes(w, which, d, t % 10) && visit(slot, t, d, which)) return true;
    }
    if (d == w.d_last) break;
  }
  return false;
}

// frame_walk_each over the cases cases[0 .. n - 1], visiting a (slot, case) pair only where the
// case holds at the slot's tile. Each case's tiles are looked up once (frame_case_tiles); when
// no case holds anywhere, or more than WALK_CASES_MAX cases are given, nothing is visited and
// the walk returns false at once.
template <class Visit>
bool frame_walk_cases(int32_t seat, const frame_walk& w, const frame_case* const* cases, int32_t n,
                      Visit&& visit) {
  if (n > WALK_CASES_MAX) return false;
  uint64_t held[WALK_CASES_MAX];
  uint64_t any = 0;
  for (int32_t i = 0; i < n; i++) any |= held[i] = frame_case_tiles(seat, *cases[i]);
  if (any == 0) return false;
  return frame_walk_each(seat, w, n, [&](int32_t slot, int32_t t, int32_t d, int32_t which) {
    return ((held[which] >> t) & 1) != 0 && visit(slot, t, d, which);
  });
}

// The same over the cases listed.
template <class Visit>
bool frame_walk_cases(int32_t seat, const frame_walk& w,
                      std::initializer_list<const frame_case*> cases, Visit&& visit) {
  return frame_walk_cases(seat, w, cases.begin(), static_cast<int32_t>(cases.size()), visit);
}
