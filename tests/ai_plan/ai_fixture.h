// A quiet table for the analysis tests: every record cleared, defaults for the settings,
// the pattern table loaded.
#pragma once

#include "tests/support/table_setup.h"
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/core/table_fixture.h"

class AiTable : public ::testing::Test {
 protected:
  void SetUp() override {
    load_pattern_table();
    match_state_reset();
    core_tile_reset();
    settings_reset();
    ai_plan_reset();
    ai_policy_reset();
    yama_pos = 52;
    for (int s = 0; s < SEATS; s++) seat_player[s].ten = 25000;
  }

  static void indicator(int i, int t, int aka = 0) { test_indicator(i, t, aka); }
  static void discard(int seat, int t, int aka = 0) { test_discard(seat, t, aka); }
  static void meld(int seat, int t, int type, int aka = 0) { test_meld(seat, t, type, aka); }
};
