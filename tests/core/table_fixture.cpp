/*
 * Shared helpers for the core tests: they build paths under MJ_RUNTIME_DIR, read the pattern table
 * once per program, and clear a seat's hand and melds before filling its slots. load_pattern_table
 * must run before any table lookup.
 */
#include "tests/core/table_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/suit_pattern.h"
#include "core/tile.h"
#include "tests/support/hand_text.h"

std::string runtime_path(const char* relative) { return std::string(MJ_RUNTIME_DIR) + "/" + relative; }

void load_pattern_table() {
  static bool loaded = false;
  // Once loaded, later calls skip the read even if a test has changed the table in memory. A
  // failed read leaves the flag false, so the next test tries again.
  if (loaded) return;
  ASSERT_EQ(1, suit_pattern_table_read(runtime_path("data/hai.dat").c_str())) << "the build writes data/hai.dat";
  loaded = true;
}

void set_hand(int seat, std::initializer_list<int> tiles) {
  std::memset(&seat_tehai[seat], 0, sizeof(tehai));
  std::memset(&seat_naki[seat], 0, sizeof(naki));
  seat_tehai[seat].discard_slot = DISCARD_NONE;
  int slot = 0;
  for (int t : tiles) seat_tehai[seat].hai[slot++] = t;
}

void set_hand_text(int seat, const char* text) {
  const std::vector<int32_t> codes = hand_codes(text);
  std::memset(&seat_tehai[seat], 0, sizeof(tehai));
  std::memset(&seat_naki[seat], 0, sizeof(naki));
  seat_tehai[seat].discard_slot = DISCARD_NONE;
  // Codes past the fourteenth are dropped.
  for (size_t i = 0; i < codes.size() && i < 14; i++) seat_tehai[seat].hai[i] = codes[i];
}
