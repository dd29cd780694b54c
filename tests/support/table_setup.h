// Building a table position for tests: rivers, melds and dora indicators written straight
// into the match records.
#pragma once
#include "core/tile.h"
#include "state/match_state.h"

// Appends tile t (red flag aka) to the seat's river.
inline void test_discard(int seat, int t, int aka = 0) {
  kawa& k = seat_kawa[seat];
  k.hai[k.count] = t;
  k.furiten_hai[k.count] = t;
  k.aka[k.count] = aka;
  k.count++;
}

// Adds a meld to the seat's record (its tiles are not in the hand) and counts it.
inline void test_meld(int seat, int t, int type, int aka = 0) {
  naki& m = seat_naki[seat];
  int j = 0;
  while (j < 3 && m.hai[j] != 0) j++;
  m.hai[j] = t;
  m.type[j] = type;
  m.aka[j] = aka;
  seat_player[seat].naki_count++;
  if (type != NAKI_ANKAN) seat_player[seat].naki_open++;
}

// Shows tile t (red flag aka) as dora indicator i.
inline void test_indicator(int i, int t, int aka = 0) {
  yama[130 - 2 * i] = {t, aka};
  if (dora_count < i + 1) dora_count = i + 1;
}
