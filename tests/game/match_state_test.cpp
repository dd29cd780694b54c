/*
 * Guards the player and kawa field layouts that position-based resets rely on. Also checks that
 * match_state_reset zeroes the match records and sets the slot indices to DISCARD_NONE rather than
 * 0.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "state/match_state.h"

// Resets clear field ranges by position, so the field order is part of the record.
TEST(MatchState, PlayerFieldOrder) {
  const struct {
    size_t offset;
    int index;
  } fields[] = {
      {offsetof(player, chara_id), 0},        {offsetof(player, ten_delta), 2},
      {offsetof(player, riichi_stick), 4},    {offsetof(player, callout_frames), 21},
      {offsetof(player, claim), 22},          {offsetof(player, naki_turn), 25},
      {offsetof(player, kuikae_hai), 27},     {offsetof(player, ai_flag), 29},
      {offsetof(player, ai_claim_block), 40}, {offsetof(player, agari_houki), 51},
      {offsetof(player, chombo_pending), 52}, {offsetof(player, ai_risk), 55},
      {offsetof(player, hint_tsumo), 56},     {offsetof(player, hint_minkan), 63},
  };
  // Field n must start at byte 4n, as in a record of 4-byte fields; reordering fields would shift
  // the ranges the set-up clears.
  for (const auto& f : fields) EXPECT_EQ(f.index * 4u, f.offset) << "field " << f.index;
  // count and sort_delay follow the first 256 ints, which is why the set-up test reads 258 ints
  // per river.
  EXPECT_EQ(256u * 4u, offsetof(kawa, count));
  EXPECT_EQ(257u * 4u, offsetof(kawa, sort_delay));
}

TEST(MatchState, ResetClearsAndSetsNoneSlots) {
  seat_player[2].ten = 25000;
  seat_kawa[1].count = 5;
  yama[40].hai = 7;
  ai_hint_slot = 3;
  scene_code = SCENE_TURN;
  match_state_reset();
  EXPECT_EQ(0, seat_player[2].ten);
  EXPECT_EQ(0, seat_kawa[1].count);
  EXPECT_EQ(0, yama[40].hai);
  EXPECT_EQ(DISCARD_NONE, ai_hint_slot);
  EXPECT_EQ(DISCARD_NONE, chi_first_slot);
  EXPECT_EQ(0, scene_code);
}
