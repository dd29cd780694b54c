// The turn tables with the headless platform started, so the monotonic clock is the virtual
// one the tests move. Nothing is drawn (no board exists); the scenes run as in a match.
#pragma once

#include "app/input.h"
#include "state/shell_state.h"
#include "game/human.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/turn/turn_fixture.h"

class HumanTable : public TurnTable {
 protected:
  void SetUp() override {
    TurnTable::SetUp();
    ASSERT_TRUE(pf_start(PF_DRIVER_HEADLESS));
    kyoku_interrupted = 0;
    option.player_chombo = 0;  // false moves off unless a test turns them on
    current_seat = 0;
    mouse_x = mouse_y = 0;
  }
  void TearDown() override {
    pf_stop();
    TurnTable::TearDown();
  }
  // The last discard of `seat` is t.
  static void river(int seat, int t, int aka = 0) {
    kawa& k = seat_kawa[seat];
    k.hai[k.count] = t;
    k.aka[k.count] = aka;
    k.count++;
    transit_hai = t;
    transit_aka = aka;
  }
  static void meld(int seat, int k, int t, int type) {
    seat_naki[seat].hai[k] = t;
    seat_naki[seat].type[k] = type;
  }
  static std::vector<int> buttons() {
    std::vector<int> out;
    for (int b : button_list)
      if (b != 0) out.push_back(b);
    return out;
  }
  static void point(int x, int y) {
    mouse_x = x;
    mouse_y = y;
    input_mouse_move();
  }
  static void click(int x, int y) {
    point(x, y);
    input_left_click();
  }
  // The human's own turn as the turn controller hands it over.
  static void own_turn() {
    scene_code = SCENE_HUMAN_TURN;
    scene_step = 0;
    decision_start_clock = static_cast<int32_t>(pf_clock_ms());
    human_actions_calc(1, 0);
  }
};
