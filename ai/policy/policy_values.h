// Situation values that several policies compute the same way: who is in riichi, the sticks
// and honba a winner collects, the all-last hand, whether a seat still has a deal to come,
// the value tiles of a seat and the character traits. Each policy computes its own rank and
// hand values; only what reads alike in all of them lives here.
#pragma once
#include <cstdint>

#include "core/tile.h"
#include "state/match_state.h"

// The trait of a COM character is chara_id % 10 for the ids 11-16, 21-26 and 31-36; the
// human's ids (5, 6) carry none.
enum : int32_t {
  CHARA_TRAIT_1 = 1,
  CHARA_TRAIT_2 = 2,
  CHARA_TRAIT_3 = 3,
  CHARA_TRAIT_4 = 4,
  CHARA_TRAIT_5 = 5,
  CHARA_TRAIT_6 = 6,
};
inline bool chara_has_trait(int32_t chara_id, int32_t trait) {
  return chara_id >= 10 && chara_id < 40 && chara_id % 10 == trait;
}

// Riichi accepted or declared with the current discard.
inline bool policy_in_riichi(int32_t s) {
  return s >= 0 && s < SEATS && (seat_player[s].riichi == 1 || seat_player[s].riichi_pending == 1);
}

// Other seats in riichi, 0-3.
inline int32_t policy_riichi_count(int32_t seat) {
  int32_t n = 0;
  for (int32_t s = 0; s < SEATS; s++)
    if (s != seat && policy_in_riichi(s)) n++;
  return n;
}

// What a winner collects beyond the hand: 300 per honba, the sticks left from earlier hands
// and every riichi stick of this hand on the table.
inline int32_t policy_pot_ten() {
  int32_t pot = honba * 300 + kyoutaku * 1000;
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].riichi_stick == 1) pot += 1000;
  return pot;
}

// The all-last hand (the South round's last dealer) or any hand after it.
inline bool policy_all_last() {
  return (bakaze == 1 && (oya + 1) % SEATS == chiicha) || bakaze >= 2;
}

// 1 while the seat still has a deal to come: always in the East round; in the South round
// when the walk from the dealer to the round's last dealer ((chiicha + 3) % 4) meets the seat
// after the dealer; never from the West round on.
inline int32_t policy_oya_left(int32_t seat) {
  if (bakaze == 0) return 1;
  if (bakaze != 1) return 0;
  const int32_t last_dealer = (chiicha + 3) % SEATS;
  for (int32_t j = oya, step = 0; step < SEATS; j = (j + 1) % SEATS, step++) {
    if (j == seat) return seat == oya ? 0 : 1;
    if (j == last_dealer) break;
  }
  return 0;
}

// Seat wind, round wind, white, green, red; a double wind stands twice.
inline void policy_yakuhai_list(int32_t seat, int32_t list[5]) {
  list[0] = 31 + (seat - oya + SEATS) % SEATS;
  list[1] = 31 + bakaze;
  list[2] = HAI_HAKU;
  list[3] = HAI_HATSU;
  list[4] = HAI_CHUN;
}
