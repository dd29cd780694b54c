// A quiet mid-hand table for the turn and discard tests: every record cleared, settings and
// yaku at their defaults, east round with seat 0 dealing, the wall well before its end.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/naki/naki.h"
#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "ai/schedule/com_schedule.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/scene_discard.h"
#include "game/scene_turn.h"
#include "game/turn.h"
#include "state/checker_state.h"
#include "records/seiseki.h"
#include "tests/core/table_fixture.h"
#include "tests/support/table_setup.h"

class TurnTable : public ::testing::Test {
 protected:
  void SetUp() override {
    load_pattern_table();
    match_state_reset();
    core_tile_reset();
    settings_reset();
    score_reset();
    yaku_table_reset();
    shanten_reset();
    agari_reset();
    ai_plan_reset();
    ai_policy_reset();
    ai_naki_reset();
    com_schedule_reset();
    seiseki_reset();
    agari_checker_reset();
    sound_requests_reset();
    bakaze = BAKAZE_TON;
    oya = 0;
    chiicha = 0;
    yama_pos = 60;
    kyoku_interrupted = 1;
    for (int s = 0; s < SEATS; s++) {
      seat_player[s].ten = 25000;
      seat_player[s].chara_id = s == 0 ? 5 : 10 + s;
      seat_tehai[s].discard_slot = DISCARD_NONE;
    }
  }
  void TearDown() override { ai_naki_reset(); }

  // A hand of 13 tiles in slots 0-12 and, when given, the drawn tile in slot 13. Melds must
  // be added after (the hand helper clears them).
  static void hand(int seat, const char* text, int drawn = 0, int drawn_aka = 0) {
    set_hand_text(seat, text);
    seat_tehai[seat].hai[13] = drawn;
    seat_tehai[seat].aka[13] = drawn_aka;
  }
  // A hand of fewer tiles (after calls): slots 0.. and the drawn tile in slot 13.
  static void short_hand(int seat, const char* text, int drawn) {
    set_hand_text(seat, text);
    seat_tehai[seat].hai[13] = drawn;
  }
  static bool log_has(int seat, const char* text) {
    for (int i = 0; i < ai_explain_count[seat]; i++)
      if (std::string(ai_explain_log[seat][i]).find(text) != std::string::npos) return true;
    return false;
  }
  // Hands no discard of the tests can complete or call.
  static void quiet_hands() {
    hand(0, "159m159p159s1357z");
    hand(1, "159m159p159s2467z");
    hand(2, "159m159p159s1357z");
    hand(3, "159m159p159s2467z");
  }
};
