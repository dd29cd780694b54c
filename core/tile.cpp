/*
 * Tile rules over the shared match state: the dora after an indicator, winds as honour codes, the
 * terminal-or-honour test, and a seat's hand counts, meld count, sort and reset.
 */
#include "core/tile.h"

#include "state/match_state.h"

#include <cstring>
#include <utility>

int32_t dora_of_indicator(int32_t t) {
  // A 9 of any suit wraps to that suit's 1 (19 becomes 11); the winds and the dragons wrap within
  // their own groups.
  if (t % 10 == 9) return t - 8;
  if (t == HAI_PEI) return HAI_TON;
  if (t == HAI_CHUN) return HAI_HAKU;
  return t + 1;
}

// The +4 keeps the remainder non-negative: seat 0 with oya 2 gives 2, so code 33.
int32_t seat_wind_hai(int32_t s) { return 31 + (s - oya + 4) % 4; }

int32_t round_wind_hai() { return 31 + bakaze; }

bool is_yaochuu(int32_t t) { return t % 10 == 1 || t % 10 == 9 || t > 30; }

void tehai_counts(int32_t seat, int32_t counts[HAI_CODES]) {
  std::memset(counts, 0, sizeof(int32_t) * HAI_CODES);
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (is_tile_code(t)) counts[t]++;
  }
}

int32_t naki_count_of(int32_t seat) {
  int32_t m = 0;
  for (int32_t i = 0; i < 4; i++) m += seat_naki[seat].hai[i] != 0;
  return m;
}

void tehai_sort(int32_t seat) {
  tehai& h = seat_tehai[seat];
  auto swap_slots = [&h](int32_t a, int32_t b) {
    std::swap(h.hai[a], h.hai[b]);
    std::swap(h.aka[a], h.aka[b]);
  };
  // A stable bubble sort: equal codes keep their order, so a red five keeps its place among its equals.
  for (int32_t b = 0; b < 14; b++)
    for (int32_t i = 0; i <= 12 - b; i++)
      if (h.hai[i] > h.hai[i + 1]) swap_slots(i, i + 1);
  // Empty slots sorted first; carry them to the end.
  for (int32_t pass = 0; pass < 14; pass++)
    for (int32_t j = 0; j <= 12; j++)
      if (h.hai[j] == 0) swap_slots(j, j + 1);
}

void core_tile_reset() {
  std::memset(seat_tehai, 0, sizeof seat_tehai);
  std::memset(seat_naki, 0, sizeof seat_naki);
  for (auto& h : seat_tehai) h.discard_slot = DISCARD_NONE;
}
