// Values of the table and the score race that several situation policies (fold, riichi, kan)
// compute the same way. Each policy takes them for itself at the start of its decision; none
// is kept between decisions.
#pragma once
#include <cstdint>

#include "core/tile.h"
#include "state/match_state.h"

// Riichi accepted or declared with the current discard.
inline bool policy_in_riichi(int32_t seat) {
  const player& p = seat_player[seat];
  return p.riichi == 1 || p.riichi_pending == 1;
}

// Other seats of `seat` in riichi (riichi or riichi pending), 0-3.
inline int32_t policy_riichi_count(int32_t seat) {
  int32_t n = 0;
  for (int32_t k = 1; k < SEATS; k++) n += policy_in_riichi((seat + k) % SEATS) ? 1 : 0;
  return n;
}

// The all-last hand (or later): the last deal of the South round, or the West round on.
inline bool policy_oorasu() { return (bakaze == 1 && (oya + 1) % SEATS == chiicha) || bakaze >= 2; }

// What a winner collects beyond the hand's value: honba, the sticks left from earlier hands and
// every riichi stick of this hand.
inline int32_t policy_pot_ten() {
  int32_t pot = honba * 300 + kyoutaku * 1000;
  for (int32_t s = 0; s < SEATS; s++) pot += seat_player[s].riichi_stick == 1 ? 1000 : 0;
  return pot;
}

// The seat's value tiles: seat wind, round wind (a double wind stands twice), then the dragons.
inline void policy_yakuhai_list(int32_t seat, int32_t out[5]) {
  out[0] = 31 + (seat - oya + SEATS) % SEATS;
  out[1] = 31 + bakaze;
  out[2] = 35;
  out[3] = 36;
  out[4] = 37;
}

// 1 while the seat still has a deal to come: always in the East round; in the South round when
// the deal passes the seat before the round's last dealer, (chiicha + 3) % 4, has dealt (the
// current dealer has had its deal); never from the West round on.
inline int32_t policy_oya_left(int32_t seat) {
  if (bakaze == 0) return 1;
  if (bakaze >= 2) return 0;
  const int32_t last = (chiicha + 3) % SEATS;
  bool met = false;
  int32_t j = oya;
  for (int32_t step = 0; step < SEATS; step++) {
    if (j == seat) met = true;
    if (j == last) break;
    j = (j + 1) % SEATS;
  }
  return met && seat != oya ? 1 : 0;
}

// The seat's place by score, 1 = top: scores never tie (their units digit breaks ties).
inline int32_t policy_rank(int32_t seat) {
  int32_t below = 0;
  for (int32_t k = 1; k < SEATS; k++)
    below += seat_player[seat].ten > seat_player[(seat + k) % SEATS].ten ? 1 : 0;
  return 4 - below;
}
