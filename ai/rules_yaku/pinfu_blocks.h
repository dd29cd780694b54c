// What the pinfu rules share: taking fixed sets of blocks out of the hand's counts, greedily
// and in every order of the set, to find the tiles whose discard leaves a pinfu shape; and the
// compound shapes and honour holdings that several of them refuse.
//
// A block search runs over the tile codes in ascending order and takes the first place that
// fits, lowering the working counts by its tiles. An order of a set is one arrangement of its
// kinds; the orders are visited in ascending lexicographic order, each distinct one once.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "ai/base/count_window.h"
#include "state/match_state.h"
#include "state/tiles.h"

enum : int8_t {
  PINFU_RUN = 0,       // three consecutive ranks, start rank 1-7
  PINFU_RYANMEN = 1,   // two consecutive ranks, lower rank 2-7
  PINFU_PAIR = 2,      // two copies of any tile
  PINFU_SPECIAL = 3,   // the rule's own block (two-one, triplet with a neighbour, ...)
};

// Working counts: tiles 1-37 of the hand.
struct pinfu_counts {
  int32_t n[HAI_CODES] = {};
};
// The counts of the seat's hand slots 0-13.
pinfu_counts pinfu_hand_counts(int32_t seat);

bool pinfu_take_run(pinfu_counts& c);
// With live_first, the first place that fits must have a copy of both tiles unseen
// (seen_self below 4), else nothing is taken and no later place is tried.
bool pinfu_take_ryanmen(pinfu_counts& c, bool live_first = false);
// The first tile held at least twice (exactly twice with exactly_two); *tile names it.
bool pinfu_take_pair(pinfu_counts& c, bool exactly_two = false, int32_t* tile = nullptr);
// Two of x and one of x + 1 (form 0) or one of x and two of x + 1 (form 1), x of rank 2-7.
bool pinfu_take_two_one(pinfu_counts& c, int32_t form);

// Visits every distinct arrangement of `kinds` in ascending lexicographic order; f(order)
// returns true to stop. Returns whether f stopped.
template <size_t N, class F>
bool pinfu_each_order(std::array<int8_t, N> kinds, const F& f) {
  std::sort(kinds.begin(), kinds.end());
  do {
    if (f(kinds)) return true;
  } while (std::next_permutation(kinds.begin(), kinds.end()));
  return false;
}

// Whether some order of `kinds` (sorted) gives every block from the counts by take(kind,
// counts), which lowers them: the orders are walked as a tree of their first blocks, each
// distinct arrangement once, and a block that cannot be taken ends every order that starts
// with it.
template <size_t N, class Take>
bool pinfu_some_order_takes(const pinfu_counts& c, const std::array<int8_t, N>& kinds, uint32_t used,
                            const Take& take) {
  if (used == (1u << N) - 1) return true;
  for (size_t i = 0; i < N; i++) {
    if ((used >> i & 1) != 0) continue;
    // Of equal kinds only the first one not yet taken starts a branch.
    if (i > 0 && kinds[i] == kinds[i - 1] && (used >> (i - 1) & 1) == 0) continue;
    pinfu_counts next = c;
    if (take(kinds[i], next) && pinfu_some_order_takes(next, kinds, used | 1u << i, take)) return true;
  }
  return false;
}

// The tiles whose discard leaves exactly the set: a tile t of the seat's hand, not yet a
// target, is one when some order of `kinds` gives every block by take(kind, counts) from the
// hand's counts without one t. Honours are never targets.
template <size_t N, class Take>
void pinfu_mark_targets(int32_t seat, const std::array<int8_t, N>& kinds, const Take& take,
                        int32_t targets[HAI_CODES]) {
  std::array<int8_t, N> sorted = kinds;
  std::sort(sorted.begin(), sorted.end());
  const pinfu_counts hand = pinfu_hand_counts(seat);
  for (int32_t t = 1; t < 30; t++) {
    if (!is_tile_code(t) || hand.n[t] == 0 || targets[t] != 0) continue;
    pinfu_counts c = hand;
    c.n[t]--;
    if (pinfu_some_order_takes(c, sorted, 0, take)) targets[t] = 1;
  }
}

// ---- Shapes and holdings the pinfu rules refuse ----

// Some suit shows the row (placed freely) with its first cell at rank i - 1, for a start rank i
// in lo..hi (ranks outside 1-9 read 0).
bool pinfu_suit_shows(const count_window& row, int32_t lo, int32_t hi);

// In some suit, from a rank i of 2-4, ranks i-1 .. i+5 read 0,a,b,1,c,d,0 with a-d each 1 or 2
// and a + b + c + d = 5.
bool pinfu_shows_run_with_two_one();
// In some suit 0,1,2,1,2,0 from a rank i of 2-6 (ranks i-1 .. i+4), or 0,2,1,2,1,0 from 1-5.
bool pinfu_shows_double_two_one();
// Ranks 1-9 of some suit read 2,1,1,1,1,1,1,1,0 or 0,1,1,1,1,1,1,1,2.
bool pinfu_shows_long_run_pair();
// Honours held: none, or exactly one kind held twice.
bool pinfu_honours_one_pair_at_most();
// An honour held exactly twice is a dora.
bool pinfu_dora_honour_pair();
// A tile of the seat's value list held exactly twice.
bool pinfu_value_pair(int32_t seat);
