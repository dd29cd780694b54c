// The count-window notation: rows of the rule tables written in it give the masks written out by
// hand, their automatic mirrors equal the mirrors the tables write out, and the readers never
// take a count from another suit.
#include <gtest/gtest.h>

#include "ai/base/count_window.h"

namespace {

// Hand-written cells.
constexpr uint8_t E0 = 0x01, E1 = 0x02, E2 = 0x04, E3 = 0x08, E4 = 0x10;
constexpr uint8_t ANY = 0x1F;

count_window rel(int32_t start, std::initializer_list<uint8_t> cells) {
  count_window w;
  w.anchor = ROW_FROM_T;
  w.start = static_cast<int8_t>(start);
  for (uint8_t c : cells) w.cell[w.len++] = c;
  return w;
}
count_window at(int32_t first, std::initializer_list<uint8_t> cells, int32_t or_mirrored = 0) {
  count_window w = rel(first, cells);
  w.anchor = ROW_AT_RANK;
  w.or_mirrored = static_cast<int8_t>(or_mirrored);
  return w;
}
count_window free_row(std::initializer_list<uint8_t> cells) {
  count_window w = rel(0, cells);
  w.anchor = ROW_FREE;
  return w;
}

struct row_case {
  const char* text;
  count_window parsed;
  count_window by_hand;
};

TEST(CountWindowNotation, RowsOfTheTablesGiveTheMasksWrittenByHand) {
  const row_case rows[] = {
      {"from t-1: 0, 1|4, 0, 1, 3, 1, 0", window("from t-1: 0, 1|4, 0, 1, 3, 1, 0"),
       rel(-1, {E0, E1 | E4, E0, E1, E3, E1, E0})},
      {"from t-2: 0, 0|3, [1], 2, 0", window("from t-2: 0, 0|3, [1], 2, 0"),
       rel(-2, {E0, E0 | E3, E1, E2, E0})},
      {"t-1..t+6: 0|3, 1|4, 0, 1, 0, 2, 2, 0", window("t-1..t+6: 0|3, 1|4, 0, 1, 0, 2, 2, 0"),
       rel(-1, {E0 | E3, E1 | E4, E0, E1, E0, E2, E2, E0})},
      {"from t-5: 0, 0|1, 1, 1, 0, 1|4, 0, 3", window("from t-5: 0, 0|1, 1, 1, 0, 1|4, 0, 3"),
       rel(-5, {E0, E0 | E1, E1, E1, E0, E1 | E4, E0, E3})},
      {"ranks r to r+5: 1, 0, 1+, 1+, 0, 1", window("ranks r to r+5: 1, 0, 1+, 1+, 0, 1"),
       rel(0, {E1, E0, E1 | E2 | E3 | E4, E1 | E2 | E3 | E4, E0, E1})},
      {"from t-3: 0, 2|3, ≤1, any", window("from t-3: 0, 2|3, ≤1, any"),
       rel(-3, {E0, E2 | E3, E0 | E1, ANY})},
      {"from t: <=1, 0|2|3", window("from t: <=1, 0|2|3"), rel(0, {E0 | E1, E0 | E2 | E3})},
      {"1+ 1+ 1+ 0 at 1-4, or mirrored", window("1+ 1+ 1+ 0 at 1-4, or mirrored"),
       at(1, {E1 | E2 | E3 | E4, E1 | E2 | E3 | E4, E1 | E2 | E3 | E4, E0}, 1)},
      {"exactly 1 1 1 1 1 0 1 0 1 at 1-9, or mirrored",
       window("exactly 1 1 1 1 1 0 1 0 1 at 1-9, or mirrored"),
       at(1, {E1, E1, E1, E1, E1, E0, E1, E0, E1}, 1)},
      {"2+ 0 1 0 0 at 1-5 or mirrored", window("2+ 0 1 0 0 at 1-5 or mirrored"),
       at(1, {E2 | E3 | E4, E0, E1, E0, E0}, 1)},
      {"0 1 1 0 2+ 0 1 1 0 at 1-9", window("0 1 1 0 2+ 0 1 1 0 at 1-9"),
       at(1, {E0, E1, E1, E0, E2 | E3 | E4, E0, E1, E1, E0})},
      {"ranks 1-9: 1, 2, 0, 1, 1, 0, 1, 0, 0", window("ranks 1-9: 1, 2, 0, 1, 1, 0, 1, 0, 0"),
       at(1, {E1, E2, E0, E1, E1, E0, E1, E0, E0})},
      {"0 1 1 0 0 on ranks 1-5", window("0 1 1 0 0 on ranks 1-5"), at(1, {E0, E1, E1, E0, E0})},
      {"0 1+ 1+ 1+ 0", window("0 1+ 1+ 1+ 0"),
       free_row({E0, E1 | E2 | E3 | E4, E1 | E2 | E3 | E4, E1 | E2 | E3 | E4, E0})},
  };
  for (const row_case& r : rows) EXPECT_EQ(r.by_hand, r.parsed) << r.text;
}

struct mirror_case {
  const char* text;
  count_window forward;
  count_window mirrored_by_hand;
};

TEST(CountWindowNotation, AutomaticMirrorsEqualTheMirrorsTheTablesWriteOut) {
  const mirror_case rows[] = {
      // Case A and case B of scan tables.
      {"0, 1|4, 0, 2, 2, 1, 0", window("t-1..t+5: 0, 1|4, 0, 2, 2, 1, 0"),
       window("t-5..t+1: 0, 1, 2, 2, 0, 1|4, 0")},
      {"0|3, 1|4, 0, 1, 0, 2, 2, 0", window("t-1..t+6: 0|3, 1|4, 0, 1, 0, 2, 2, 0"),
       window("t-6..t+1: 0, 2, 2, 0, 1, 0, 1|4, 0|3")},
      {"0, 2, 1, 2, 1, 0", window("t-1..t+4: 0, 2, 1, 2, 1, 0"),
       window("t-4..t+1: 0, 1, 2, 1, 2, 0")},
      {"0, 1|4, 0, 3, 1, 0", window("from t-1: 0, 1|4, 0, 3, 1, 0"),
       window("from t-4: 0, 1, 3, 0, 1|4, 0")},
      {"0, 0|1, 1, 1, 0, 1|4, 0, 3", window("from t-5: 0, 0|1, 1, 1, 0, 1|4, 0, 3"),
       window("from t-2: 3, 0, 1|4, 0, 1, 1, 0|1, 0")},
      {"ranks r-4 to r+1", window("ranks r-4 to r+1: 0, 1, 2, 0, 1, 0"),
       window("ranks r-1 to r+4: 0, 1, 0, 2, 1, 0")},
      {"ranks r to r+5", window("ranks r to r+5: 1, 0, 1+, 1+, 0, 1"),
       window("ranks r-5 to r: 1, 0, 1+, 1+, 0, 1")},
      // Refusing shapes of a terminal: the 9's list is the 1's list mirrored.
      {"ranks 1-9", window("ranks 1-9: 1, 2, 0, 1, 1, 0, 1, 0, 0"),
       window("ranks 1-9: 0, 0, 1, 0, 1, 1, 0, 2, 1")},
      {"ranks 1-6", window("ranks 1-6: 1, 1, 1, 1, 1, 0"), window("ranks 4-9: 0, 1, 1, 1, 1, 1")},
      {"ranks 1-5", window("ranks 1-5: 1, 1, 2, 1, 0"), window("ranks 5-9: 0, 1, 2, 1, 1")},
      {"ranks 1-7", window("ranks 1-7: 1, 1, 1, 1, 2, 0, 0"),
       window("ranks 3-9: 0, 0, 2, 1, 1, 1, 1")},
      {"ranks 1-8", window("ranks 1-8: 1, 1, 1, 1, 2, 0, 1, 1"),
       window("ranks 2-9: 1, 1, 0, 2, 1, 1, 1, 1")},
      {"ranks 1 to 6", window("ranks 1 to 6: 1, 1, 0, 1, 0, 0"),
       window("ranks 4 to 9: 0, 0, 1, 0, 1, 1")},
  };
  for (const mirror_case& r : rows) {
    EXPECT_EQ(r.mirrored_by_hand, mirror(r.forward)) << r.text;
    EXPECT_EQ(r.forward, mirror(mirror(r.forward))) << r.text;
  }
  // A row whose mirror in its table is not the reflection stays different: five ranks held 1 or
  // 4 times below, 1 or 3 times in the written-out mirror.
  EXPECT_NE(window("t-7..t+1: 0, 1|3, 1|3, 1|3, 1|3, 1|3, 0, 1|4, 0"),
            mirror(window("t-1..t+7: 0, 1|4, 0, 1|4, 1|4, 1|4, 1|4, 1|4, 0")));
}

TEST(CountWindowNotation, ShapeVectors) {
  EXPECT_EQ((shape_vector{1, 0, 4, 1, 1, 0, 9, 9, 9}), shape("1, 0, 4, 1, 1, 0, any, any, any"));
  EXPECT_EQ((shape_vector{1, 1, 0, 9, 9, 9, 9, 9, 9}), shape("1, 1, 0, then any"));
  EXPECT_EQ((shape_vector{0, 2, 0, 1, 0, 1, 0, 2, 0}), shape("0 2 0 1 0 1 0 2 0"));
  EXPECT_EQ(window("ranks 1-9: 2, 0, 1, 0, 0, any, any, any, any"),
            shape_row(shape("2, 0, 1, 0, 0, any, any, any, any")));
}

// Counts by tile code for the readers: a hand as a list of codes.
struct counts {
  int32_t n[HAI_CODES] = {};
  counts(std::initializer_list<int32_t> codes) {
    for (int32_t t : codes) n[t]++;
  }
};

TEST(CountWindowReading, NeverReachesIntoAnotherSuitOrPastTheHonours) {
  const counts c{8, 9, 9, 11, 19, 21, 22, 31, 37};
  // Two ranks below the 1 of circles would be the 9 of characters, one below a gap code.
  EXPECT_EQ(0, hai_near(c.n, 11, -2));
  EXPECT_EQ(0, hai_near(c.n, 11, -1));
  EXPECT_EQ(0, hai_near(c.n, 19, 2));   // would be the 1 of bamboos
  EXPECT_EQ(1, hai_near(c.n, 21, 1));
  EXPECT_EQ(0, hai_near(c.n, 31, -1));  // code 30 is no tile
  EXPECT_EQ(0, hai_near(c.n, 37, 1));   // code 38 is past the table
  EXPECT_EQ(1, hai_near(c.n, 35, 2));
  EXPECT_EQ(0, hai_near(c.n, 0, 1));    // no tile reads nothing
  EXPECT_EQ(0, hai_near(c.n, 10, -1));
  EXPECT_EQ(2, suit_rank(c.n, 0, 9));
  EXPECT_EQ(0, suit_rank(c.n, 0, 10));
  EXPECT_EQ(0, suit_rank(c.n, 3, 1));
  // Windows at the ends of a suit: ranks 0 and 10 read 0 whatever the next suit holds.
  EXPECT_TRUE(window_holds(c.n, 11, window("from t-2: 0, 0, [1], 0")));
  EXPECT_FALSE(window_holds(c.n, 11, window("from t-2: 2, 0, [1], 0")));
  EXPECT_TRUE(window_holds(c.n, 19, window("from t: [1], 0, 0")));
  EXPECT_TRUE(window_holds(c.n, 19, mirror(window("from t-2: 0, 0, [1]"))));
  // The mirror reads the other side of the same tile.
  EXPECT_TRUE(window_holds(c.n, 21, window("from t-1: 0, 1, 1, 0")));
  EXPECT_TRUE(window_holds(c.n, 22, mirror(window("from t-1: 0, 1, 1, 0"))));
  EXPECT_FALSE(window_holds(c.n, 21, mirror(window("from t-1: 0, 1, 1, 0"))));
}

TEST(CountWindowReading, RowsAtRanksAndFreeRows) {
  const counts c{1, 2, 3, 17, 18, 19, 26, 27, 28};
  EXPECT_TRUE(suit_shows(c.n, 0, window("1+ 1+ 1+ 0 at 1-4")));
  EXPECT_FALSE(suit_shows(c.n, 1, window("1+ 1+ 1+ 0 at 1-4")));
  EXPECT_TRUE(suit_shows(c.n, 1, window("1+ 1+ 1+ 0 at 1-4, or mirrored")));
  EXPECT_TRUE(hand_shows(c.n, window("1+ 1+ 1+ 0 at 1-4, or mirrored")));
  EXPECT_FALSE(hand_shows(c.n, window("1+ 1+ 1+ 1+ at 1-4, or mirrored")));
  // Both ends of every suit count: characters 1-2-3 and circles 7-8-9.
  EXPECT_EQ(2, hand_matches(c.n, window("1 1 1 0 at 1-4, or mirrored")));
  EXPECT_EQ(1, hand_matches(c.n, window("1 1 1 0 at 1-4")));
  // A free row placed by the reader: bamboos 6-7-8 from rank 5; rank 0 reads 0.
  EXPECT_TRUE(suit_shows_from(c.n, 2, 5, window("0 1 1 1 0")));
  EXPECT_TRUE(suit_shows_from(c.n, 0, 0, window("0 1 1 1 0")));
  EXPECT_TRUE(suit_shows_from(c.n, 1, 6, window("0 1 1 1 0")));  // rank 10 reads 0
  EXPECT_FALSE(suit_shows_from(c.n, 1, 5, window("0 1 1 1 0")));
  EXPECT_FALSE(suit_shows_from(c.n, 1, 6, window("0 1 1 1 1")));
}

}  // namespace
