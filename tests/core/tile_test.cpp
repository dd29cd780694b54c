/*
 * Tests tile helpers: indicator wrap-around, seat and round winds, the terminal-and-honour set, a
 * bounds-checked count, hand counts that skip codes which are not tiles, and a stable sort that
 * moves empty slots last and carries red-five flags with their tiles.
 */
#include <gtest/gtest.h>

#include "core/tile.h"
#include "state/match_state.h"
#include "tests/core/table_fixture.h"

TEST(Tile, DoraOfIndicator) {
  // Each group wraps to its own first tile: 9→1, 19→11, 29→21, 34→31 for winds, 37→35 for dragons.
  const int cases[][2] = {{9, 1}, {19, 11}, {29, 21}, {34, 31}, {37, 35}, {35, 36}, {36, 37},
                          {31, 32}, {33, 34}, {1, 2}, {15, 16}, {28, 29}};
  for (auto& c : cases) EXPECT_EQ(c[1], dora_of_indicator(c[0])) << "indicator " << c[0];
}

TEST(Tile, SeatAndRoundWind) {
  // Winds count from the dealer seat: with oya 2, seat 2 is 31, seat 3 is 32, then seats 0 and 1
  // wrap around.
  oya = 2;
  EXPECT_EQ(31, seat_wind_hai(2));
  EXPECT_EQ(32, seat_wind_hai(3));
  EXPECT_EQ(33, seat_wind_hai(0));
  EXPECT_EQ(34, seat_wind_hai(1));
  bakaze = 1;
  EXPECT_EQ(32, round_wind_hai());
  // Restores oya and bakaze so later tests do not start from these values.
  match_state_reset();
}

TEST(Tile, Yaochuu) {
  for (int t : {1, 9, 11, 19, 21, 29, 31, 34, 35, 37}) EXPECT_TRUE(is_yaochuu(t)) << t;
  for (int t : {2, 5, 8, 12, 18, 22, 28}) EXPECT_FALSE(is_yaochuu(t)) << t;
}

TEST(Tile, GuardedCountReadsNothingOutsideTheTable) {
  int counts[HAI_CODES] = {};
  counts[37] = 2;
  counts[1] = 1;
  EXPECT_EQ(0, hai_count_at(counts, -1));
  EXPECT_EQ(0, hai_count_at(counts, 38));
  EXPECT_EQ(0, hai_count_at(counts, 39));
  EXPECT_EQ(2, hai_count_at(counts, 37));
  EXPECT_EQ(1, hai_count_at(counts, 1));
}

TEST(Tile, HandCountsSkipCodesThatAreNoTiles) {
  core_tile_reset();
  // Holds the suit gaps 10, 20 and 30, codes outside 0-37, and 0 for an empty slot; only 1, 9, 29,
  // 31 and 37 are counted.
  const int slots[TEHAI_SLOTS] = {1, 10, 10, 20, 29, 30, 30, 31, -1, 38, 1000, 37, 0, 9};
  for (int i = 0; i < TEHAI_SLOTS; i++) seat_tehai[1].hai[i] = slots[i];
  int counts[HAI_CODES];
  tehai_counts(1, counts);
  int expected[HAI_CODES] = {};
  for (int t : {1, 9, 29, 31, 37}) expected[t] = 1;
  for (int t = 0; t < HAI_CODES; t++) EXPECT_EQ(expected[t], counts[t]) << "code " << t;
}

TEST(Tile, SortMovesEmptySlotsLastAndKeepsOrder) {
  core_tile_reset();
  tehai& h = seat_tehai[0];
  const int hand[14] = {19, 3, 5, 25, 0, 0, 31, 2, 15, 5, 12, 11, 7, 4};
  for (int i = 0; i < 14; i++) h.hai[i] = hand[i];
  h.hai[5] = 0;   // a hole left by a discard
  // The fives start in slots 2 and 9; a stable sort puts slot 9's five second, so its flag must
  // land in slot 4.
  h.aka[9] = 1;   // the second five of characters is the red one
  tehai_sort(0);
  const int want[14] = {2, 3, 4, 5, 5, 7, 11, 12, 15, 19, 25, 31, 0, 0};
  for (int i = 0; i < 14; i++) EXPECT_EQ(want[i], h.hai[i]) << "slot " << i;
  EXPECT_EQ(0, h.aka[3]);
  EXPECT_EQ(1, h.aka[4]) << "the red five keeps its place after its equal";
  for (int i = 0; i < 14; i++)
    if (i != 4) {
      EXPECT_EQ(0, h.aka[i]) << "slot " << i;
    }
}

TEST(Tile, SortWithDrawnTileAndOneHole) {
  core_tile_reset();
  tehai& h = seat_tehai[1];
  // Slot 13 holds the drawn 6 and slot 5 is a hole; the 6 is sorted into sequence and the hole
  // goes last.
  const int hand[14] = {1, 2, 3, 4, 5, 0, 7, 8, 9, 11, 12, 13, 14, 6};
  for (int i = 0; i < 14; i++) h.hai[i] = hand[i];
  tehai_sort(1);
  const int want[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 0};
  for (int i = 0; i < 14; i++) EXPECT_EQ(want[i], h.hai[i]) << "slot " << i;
}
