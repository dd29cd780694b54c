// A quiet table for the analysis tests: every record cleared, defaults for the settings,
// the pattern table loaded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/plan/ai_analysis.h"
#include "ai/policy/yomi.h"
#include "app/settings.h"
#include "core/tile.h"
#include "game/match_state.h"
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

  // Shows tile t (red flag aka) as dora indicator i.
  static void indicator(int i, int t, int aka = 0) {
    yama[130 - 2 * i] = {t, aka};
    if (dora_count < i + 1) dora_count = i + 1;
  }
  static void discard(int seat, int t, int aka = 0) {
    kawa& k = seat_kawa[seat];
    k.hai[k.count] = t;
    k.furiten_hai[k.count] = t;
    k.aka[k.count] = aka;
    k.count++;
  }
  // Adds a meld to the seat's record (its tiles are not in the hand).
  static void meld(int seat, int t, int type, int aka = 0) {
    naki& m = seat_naki[seat];
    int j = 0;
    while (m.hai[j] != 0) j++;
    m.hai[j] = t;
    m.type[j] = type;
    m.aka[j] = aka;
    seat_player[seat].naki_count++;
    if (type != NAKI_ANKAN) seat_player[seat].naki_open++;
  }
};
