/*
 * Checks that the checker's record is laid out as consecutive 32-bit words at fixed indices, and
 * that agari_checker_reset returns every word, hand slot and used count to zero.
 */
#include "state/checker_state.h"

#include <gtest/gtest.h>

#include <cstddef>

// The turn controller and the hand set-up find the two shared fields by name; the order of
// the record is kept so that every reader agrees on it.
TEST(CheckerState, FieldOrder) {
  const struct {
    size_t offset;
    int index;
  } fields[] = {
      {offsetof(agari_checker_state, naki), 0},          {offsetof(agari_checker_state, naki_count), 4},
      {offsetof(agari_checker_state, input_mode), 5},    {offsetof(agari_checker_state, discard_method), 6},
      {offsetof(agari_checker_state, random_each_trial), 7}, {offsetof(agari_checker_state, state), 8},
      {offsetof(agari_checker_state, running), 9},       {offsetof(agari_checker_state, dora_count), 10},
      {offsetof(agari_checker_state, turns), 11},        {offsetof(agari_checker_state, trials_choice), 13},
      {offsetof(agari_checker_state, agari_normal), 14}, {offsetof(agari_checker_state, junme_kokushi), 19},
      {offsetof(agari_checker_state, han_total), 20},
  };
  // Each listed field must start at its index times 4 bytes, so turns at index 11 sits at byte 44;
  // unlisted indices such as 12 are not checked.
  for (const auto& f : fields) EXPECT_EQ(f.index * 4u, f.offset) << "field " << f.index;
}

TEST(CheckerState, StartsAndResetsAllZero) {
  const auto* ints = reinterpret_cast<const int32_t*>(&agari_checker);
  // Twenty-one words cover the record through han_total at index 20.
  for (int i = 0; i < 21; i++) EXPECT_EQ(0, ints[i]) << "field " << i;
  // Non-zero values in the record, the hand and the used counts give the reset something to clear.
  agari_checker.state = CHECKER_RUNNING;
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  agari_checker.turns = 18;
  agari_checker.naki[3] = 105;
  agari_checker_tehai[12] = 37;
  agari_checker_hai_used[37] = 4;
  agari_checker_reset();
  for (int i = 0; i < 21; i++) EXPECT_EQ(0, ints[i]) << "field " << i;
  for (int32_t t : agari_checker_tehai) EXPECT_EQ(0, t);
  for (int32_t n : agari_checker_hai_used) EXPECT_EQ(0, n);
  // These pass only while CHECKER_EDIT and CHECKER_DISCARD_MAX_MACHI are both zero, matching the
  // all-zero words above.
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  EXPECT_EQ(CHECKER_DISCARD_MAX_MACHI, agari_checker.discard_method);
}
