/*
 * Checks ai_count_shapes on hands given as tile counts. Each case zeroes the whole analysis
 * record, writes a nine-digit count string into the character slots 1-9, optionally marks one tile
 * as dora, runs the counter, and compares only the counters the case lists, reading them through
 * member pointers and naming the field in any failure. A second test spreads tiles over three
 * suits with a red five to show that suit boundaries split shapes. A third fills the record with
 * 0xff bytes to show that an empty hand zeroes every counter from shape_single through
 * shape_penchan_far.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "ai/plan/analyze.h"

namespace {

using Counter = int32_t ai_analysis_record::*;

// Pairs a member pointer into ai_analysis_record with that member's name as text, so a failed
// check can say which counter differed.
struct Expect {
  Counter field;
  const char* name;
  int value;
};
// Builds an Expect from a bare field name: &ai_analysis_record::f is used for reading and #f for
// the message; f must be an int32_t member, since Counter points to int32_t.
#define C(f, v) Expect{&ai_analysis_record::f, #f, v}

// One hand of characters only; counters that are not named in expect are not checked for that
// case.
struct ShapeCase {
  const char* counts;  // copies of 1-9 of characters
  int dora;            // a tile code whose dora_value is 1, or 0
  std::initializer_list<Expect> expect;
};

// Clears every tehai_count slot, then fills slots 1-9 from the digits, so "210000000" gives two 1s
// and one 2; counts must hold at least nine digit characters.
void set_characters(const char* counts) {
  std::memset(ai_analysis.tehai_count, 0, sizeof ai_analysis.tehai_count);
  for (int n = 1; n <= 9; n++) ai_analysis.tehai_count[n] = counts[n - 1] - '0';
}

}  // namespace

TEST(Shapes, CountersOfOneSuit) {
  const ShapeCase cases[] = {
      {"210000000", 0, {C(shape_21, 1), C(shape_21_inner, 0), C(shape_21_far, 1), C(shape_21_open_inner, 0)}},
      // The triplet at 7 is isolated: the high side is free+.
      {"000210300", 0, {C(shape_21, 1), C(shape_21_inner, 1), C(shape_21_open_inner, 1), C(shape_21_far, 1),
                        C(shape_triplet, 1)}},
      // An isolated [1 1] beyond the high side is free++.
      {"000210110", 0, {C(shape_21, 1), C(shape_21_far, 1), C(shape_11_inner, 1), C(shape_2101, 0)}},
      // [1 2] beyond it is not; both [2 1] and [1 2] count.
      {"000210120", 0, {C(shape_21, 2), C(shape_21_inner, 2), C(shape_21_open_inner, 2), C(shape_21_far, 0)}},
      {"201000000", 0, {C(shape_201, 1), C(shape_201_far, 1), C(shape_21, 0)}},
      {"201111111", 0, {C(shape_201, 1), C(shape_11111, 0), C(shape_1111111_far, 0)}},
      {"110000000", 0, {C(shape_penchan, 1), C(shape_penchan_far, 1), C(shape_single, 0), C(shape_11_inner, 0)}},
      {"110100000", 0, {C(shape_penchan, 1), C(shape_penchan_far, 0), C(shape_single, 1), C(shape_single_far, 0)}},
      {"000000011", 0, {C(shape_penchan, 1), C(shape_penchan_far, 1)}},
      {"123000000", 0, {C(shape_123, 1), C(shape_122, 0)}},
      {"111102111", 0, {C(shape_111102111, 1), C(shape_1111_far, 0), C(shape_run_gap, 0)}},
      {"111011110", 0, {C(shape_run_gap, 1)}},
      {"121110000", 0, {C(shape_12111, 1), C(shape_1211, 0), C(shape_21111, 0)}},
      {"000020000", 0, {C(shape_pair_open, 1), C(shape_pair_far, 1), C(shape_single, 0)}},
      {"001020000", 0, {C(shape_pair_open, 1), C(shape_pair_far, 0), C(shape_single, 1), C(shape_single_far, 0)}},
      {"302101000", 0, {C(shape_2101, 1), C(shape_2101_far, 0), C(shape_triplet, 1)}},
      {"000101203", 0, {C(shape_2101, 1), C(shape_2101_far, 0)}},
      {"000400000", 0, {C(shape_single, 1), C(shape_single_far, 1), C(shape_dora_single, 0)}},
      {"000010000", 5, {C(shape_dora_single, 1), C(shape_single_far, 1)}},
      {"001010000", 5, {C(shape_dora_single, 0), C(shape_single, 2)}},
      {"100000000", 1, {C(shape_dora_single, 0), C(shape_single, 1)}},
  };
  for (const ShapeCase& c : cases) {
    // Zeroing the full record for each case keeps an earlier case's counters and dora mark from
    // leaking into the next one.
    std::memset(&ai_analysis, 0, sizeof ai_analysis);
    set_characters(c.counts);
    // A dora of 0 means none, so at most one tile code per case gets dora_value 1.
    if (c.dora != 0) ai_analysis.dora_value[c.dora] = 1;
    ai_count_shapes();
    // The .* operator reads the counter through the member pointer; the failure message prints the
    // count string and the field name.
    for (const Expect& e : c.expect) EXPECT_EQ(e.value, ai_analysis.*(e.field)) << c.counts << " " << e.name;
  }
}

// 8 and 9 of characters and 11 and 12 of circles are adjacent pairs within their own suits; the
// gap between 9 and 11 keeps them from joining, so two edge pairs are expected and no inner pair.
TEST(Shapes, EverySuitCountsAndTheSuitsDoNotTouch) {
  std::memset(&ai_analysis, 0, sizeof ai_analysis);
  // 8-9 of characters and 1-2 of circles are no run: each is an edge pair.
  for (int t : {8, 9, 11, 12}) ai_analysis.tehai_count[t] = 1;
  // A red five of bamboos alone.
  ai_analysis.tehai_count[25] = 1;
  // Only aka_held marks the five, with dora_value left at zero, so the expected dora single comes
  // from the red flag alone.
  ai_analysis.aka_held[25] = 1;
  ai_count_shapes();
  EXPECT_EQ(2, ai_analysis.shape_penchan);
  EXPECT_EQ(0, ai_analysis.shape_11_inner);
  EXPECT_EQ(1, ai_analysis.shape_dora_single);
  EXPECT_EQ(1, ai_analysis.shape_single);
}

TEST(Shapes, AnEmptyHandHasNoShape) {
  // Every int32_t counter starts as -1 (all bits set), and only the three hand inputs are zeroed,
  // so any counter that ai_count_shapes leaves unwritten fails the check.
  std::memset(&ai_analysis, 0xff, sizeof ai_analysis);
  std::memset(ai_analysis.tehai_count, 0, sizeof ai_analysis.tehai_count);
  std::memset(ai_analysis.dora_value, 0, sizeof ai_analysis.dora_value);
  std::memset(ai_analysis.aka_held, 0, sizeof ai_analysis.aka_held);
  ai_count_shapes();
  // The counters are the record's last block of fields, from shape_single on.
  const int32_t* first = &ai_analysis.shape_single;
  const int32_t* last = &ai_analysis.shape_penchan_far;
  for (const int32_t* p = first; p <= last; p++) EXPECT_EQ(0, *p) << "counter " << (p - first);
}
