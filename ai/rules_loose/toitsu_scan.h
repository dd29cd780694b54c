// What the pair-thinning rules (300 to 330) share beside the frame: the seat's value honours,
// the walks over the hand (slot order, or bands from the suit edges in a given order), cases
// of counts around a candidate with veto rows, and the first-fit search that ties the frame's
// candidate filter to them.
//
//   // A bare pair t-1..t+1 = 0,[2],0, refused when the tile two below is held; bands 1-4.
//   static constexpr toitsu_case A = {window("from t-1: 0, [2], 0"), 2, 8,
//                                     {window("from t-2: 1+")}, 310};
//   static constexpr toitsu_case B = mirror_toitsu_case(A, 320);
//   int32_t which = -1;
//   const int32_t slot = toitsu_find(seat, walk_bands({1, 2, 3, 4}), shanten_mode, edge_band, 0,
//       [&](int32_t, int32_t t) { return toitsu_first_case(t, A, B); }, which);
#pragma once
#include <cstdint>
#include <cstddef>
#include <initializer_list>

#include "ai/rules_loose/rule_frame.h"

// ---- The seat's honours ----

// The seat's value honours: its seat wind, the round wind and the three dragons.
bool toitsu_is_yakuhai(int32_t seat, int32_t t);
// An honour held exactly twice that is none of the seat's value honours (only a wind can be).
bool toitsu_is_otakaze_pair(int32_t seat, int32_t t);

// ---- Walks ----

// Bands visited in the order given (band b: the number tiles of rank b + 1 or 9 - b, the slots
// ascending within a band; band 0 the 1s and 9s, band 4 the 5s); with no band, slots 0-13 once,
// honours included. A band outside 0-8 takes nothing.
struct toitsu_walk {
  int8_t count = 0;
  int8_t band[6] = {};
};
constexpr toitsu_walk WALK_SLOTS = {};
constexpr toitsu_walk walk_bands(std::initializer_list<int8_t> bands) {
  toitsu_walk w;
  for (int8_t b : bands)
    if (w.count < 6) w.band[w.count++] = b;
  return w;
}
// The occupied slots of the seat in the walk's order (a slot at most once per band); returns
// how many were written.
int32_t toitsu_walk_order(int32_t seat, const toitsu_walk& walk, int32_t out[FRAME_ORDER_MAX * 6]);

// ---- Cases ----

// Counts around the candidate t (a row placed "from t..."), the ranks of t it takes, and up
// to five veto rows placed around t: the case is refused when any veto row holds. A rank
// outside the suit reads "not held", so a veto reaching past the end of the suit never holds.
constexpr int32_t TOITSU_VETOES = 5;
struct toitsu_case {
  count_window window;
  int8_t rank_lo = 1;
  int8_t rank_hi = 9;
  count_window veto[TOITSU_VETOES] = {};
  int16_t sub = 0;
};

// The case read from the other end of the suit (its vetoes too), with its own variant.
constexpr toitsu_case mirror_toitsu_case(const toitsu_case& c, int16_t sub) {
  toitsu_case m = c;
  m.window = mirror(c.window);
  m.rank_lo = static_cast<int8_t>(10 - c.rank_hi);
  m.rank_hi = static_cast<int8_t>(10 - c.rank_lo);
  for (int32_t i = 0; i < TOITSU_VETOES; i++)
    if (c.veto[i].len > 0) m.veto[i] = mirror(c.veto[i]);
  m.sub = sub;
  return m;
}

// The number tile t fits the case (rank, counts) and no veto row holds.
bool toitsu_case_holds(int32_t t, const toitsu_case& c);
// 0 when t fits case a, else 1 when it fits case b, else -1.
int32_t toitsu_first_case(int32_t t, const toitsu_case& a, const toitsu_case& b);

// ---- Search ----

// The first slot of the walk that passes the frame's candidate filter (frame_candidate with
// the given shanten_mode, dora guard 1 and flags: every scan of these rules refuses a dora;
// FRAME_GUARD_DORA_ONLY lets the red five's slot through) and that `fits`, called as
// fits(slot, t) and returning the fitting case (0, 1, ...) or -1. Returns the slot and sets
// `which`, or returns -1.
template <class Fits>
int32_t toitsu_find(int32_t seat, const toitsu_walk& walk, int32_t shanten_mode,
                    int32_t edge_band, int32_t flags, const Fits& fits, int32_t& which) {
  which = -1;
  if (seat < 0 || seat >= SEATS) return -1;
  int32_t order[FRAME_ORDER_MAX * 6];
  const int32_t n = toitsu_walk_order(seat, walk, order);
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = order[i];
    if (!frame_candidate(seat, slot, shanten_mode, 1, edge_band, flags)) continue;
    const int32_t w = fits(slot, seat_tehai[seat].hai[slot]);
    if (w < 0) continue;
    which = w;
    return slot;
  }
  return -1;
}

// The decision's lines, in order.
void toitsu_explain(int32_t seat, std::initializer_list<const char*> lines);
