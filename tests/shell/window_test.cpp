// The window: its saved position, full screen and the clean-exit flag across runs, the
// mouse mapping and the option screen's screen-mode line.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/settings.h"
#include "app/shell.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "state/match_state.h"
#include "platform/headless.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Fields = std::vector<int32_t>;
using Steps = std::vector<std::string>;

using Window = ShellTest;

TEST_F(Window, ASavedPlaceThatCannotBeGrabbedOpensInTheMiddleOfThePrimaryDisplay) {
  // The primary display without its task bar, and a second one to its left and lower.
  set_displays({{0, 0, 1920, 1040}, {-1280, 200, 1280, 1024}});
  struct Case {
    int32_t x, y, want_x, want_y;
  };
  const Case cases[] = {
      {120, 90, 120, 90},                                     // on the primary display
      {-30, 40, -30, 40},                                     // partly off it, easily grabbed
      {-900, 500, -900, 500},                                 // on the second display
      {-600, 150, -600, 150},                                 // above the second, 120 px on the primary
      {1820, 100, 1820, 100},                                 // the last 100 px on the right
      {500, 1000, 500, 1000},                                 // its top 40 px above the task bar
      {3000, 100, 600, 160},                                  // a display that is gone
      {1850, 100, 600, 160},                                  // only 70 px left to grab
      {50, -7, 600, 160},                                     // its top above every display
      {500, 1010, 600, 160},                                  // its top behind the task bar
      {INT32_MIN, INT32_MAX, 600, 160},                       // a damaged window.dat
      {INT32_MAX, INT32_MIN, 600, 160},                       //
  };
  for (const Case& c : cases) {
    write_window_file(c.x, c.y, 0, 1);
    restart();
    int32_t x = -99, y = -99;
    ASSERT_TRUE(pf_window_position(&x, &y));
    EXPECT_EQ(c.want_x, x) << c.x << "," << c.y;
    EXPECT_EQ(c.want_y, y) << c.x << "," << c.y;
    // The shut-down keeps the place the window really had.
    close();
    EXPECT_EQ((Fields{c.want_x, c.want_y, 0, 1}), window_file()) << c.x << "," << c.y;
  }
}

TEST_F(Window, TheMiddleIsThatOfThePrimaryDisplayWhereverItIs) {
  struct Case {
    std::vector<pf_rect> displays;
    int32_t want_x, want_y;
  };
  const Case cases[] = {
      {{{100, 50, 1000, 800}, {1100, 0, 1920, 1080}}, 240, 90},
      {{{0, 0, 800, 600}}, 40, 0},  // smaller than the window: its top stays on the display
      {{{2560, 0, 1920, 1080}, {0, 0, 2560, 1440}}, 3160, 180},
      // Sizes no display has: the place stays within the 32-bit range (UBSan watches the sums).
      {{{100, 50, INT32_MIN, INT32_MIN + 1}}, 100, 50},
      {{{0, INT32_MAX, 1000, INT32_MAX}}, 140, INT32_MAX},
      {{{INT32_MAX - 10, INT32_MAX, INT32_MAX, INT32_MAX}}, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    set_displays(c.displays);
    write_window_file(-5000, -5000, 0, 1);
    restart();
    int32_t x = 0, y = 0;
    ASSERT_TRUE(pf_window_position(&x, &y));
    EXPECT_EQ(c.want_x, x);
    EXPECT_EQ(c.want_y, y);
  }
}

TEST_F(Window, WithoutDisplaysKnownOnlyNegativePositionsMove) {
  set_displays({});
  struct Case {
    int32_t x, y, want_x, want_y;
  };
  for (const Case& c : {Case{-30, 40, 0, 40}, Case{50, -7, 50, 0}, Case{5000, 4000, 5000, 4000}}) {
    write_window_file(c.x, c.y, 0, 1);
    restart();
    int32_t x = -99, y = -99;
    ASSERT_TRUE(pf_window_position(&x, &y));
    EXPECT_EQ(c.want_x, x) << c.x << "," << c.y;
    EXPECT_EQ(c.want_y, y) << c.x << "," << c.y;
  }
}

TEST_F(Window, FullScreenAtStartOnlyAfterACleanExitThatLeftItOn) {
  struct Case {
    int32_t fullscreen, clean_exit;
    bool available;
    int32_t want;
  };
  const Case cases[] = {{1, 1, true, 1}, {1, 0, true, 0}, {0, 1, true, 0}, {1, 1, false, 0}};
  for (const Case& c : cases) {
    write_window_file(10, 20, c.fullscreen, c.clean_exit);
    restart(c.available);
    EXPECT_EQ(c.want, fullscreen_active) << c.fullscreen << c.clean_exit << c.available;
    EXPECT_EQ(c.want == 1, pf_fullscreen());
    EXPECT_EQ(0, window_settings.clean_exit) << "cleared once full screen is decided";
  }
}

TEST_F(Window, ARunKilledAfterAWindowMoveStartsWindowedNextTime) {
  // Full screen was on at the last clean exit, but this run cannot use it.
  write_window_file(10, 20, 1, 1);
  pf_headless_set_fullscreen_available(false);
  open();
  ASSERT_EQ(0, fullscreen_active);
  pf_headless_window_moved(0, 300, 200);
  frame();  // the move ends before the tick
  EXPECT_EQ((Fields{300, 200, 1, 0}), window_file());
  kill_run();

  // Full screen is available again, yet the last run did not end cleanly.
  restart();
  EXPECT_EQ(0, fullscreen_active);
  int32_t x = 0, y = 0;
  pf_window_position(&x, &y);
  EXPECT_EQ(300, x);
  EXPECT_EQ(200, y);
  close();
  EXPECT_EQ((Fields{300, 200, 1, 1}), window_file());

  // After that clean exit the saved full screen comes back.
  restart();
  EXPECT_EQ(1, fullscreen_active);
}

TEST_F(Window, AKilledRunWithoutAnySaveLeavesThePreviousExit) {
  write_window_file(10, 20, 1, 1);
  open();
  ASSERT_EQ(1, fullscreen_active);
  kill_run();
  EXPECT_EQ((Fields{10, 20, 1, 1}), window_file());
}

TEST_F(Window, MovesAreSavedOnlyInTheWindow) {
  write_window_file(10, 20, 0, 1);
  open();
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(1, fullscreen_active);
  pf_event end{};
  end.type = PF_EVENT_MOVE_END;
  send(end);
  EXPECT_EQ((Fields{10, 20, 0, 1}), window_file()) << "untouched in full screen";
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(0, fullscreen_active);
  pf_window_move(44, 55);
  send(end);
  EXPECT_EQ((Fields{44, 55, 0, 1}), window_file()) << "the flag as the file had it, reread on leaving full screen";
}

TEST_F(Window, LeavingFullScreenReturnsToTheSavedPlace) {
  write_window_file(10, 20, 0, 1);
  open();
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(1, fullscreen_active);
  EXPECT_EQ(1, window_settings.fullscreen);
  write_window_file(-5, 70, 0, 0);
  key(PF_KEY_ENTER, true);
  EXPECT_EQ(0, fullscreen_active);
  EXPECT_FALSE(pf_fullscreen());
  EXPECT_EQ(0, window_settings.fullscreen);
  int32_t x = -1, y = -1;
  pf_window_position(&x, &y);
  EXPECT_EQ(-5, x);
  EXPECT_EQ(70, y);

  // A place no display shows any more: the middle of the primary display.
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(1, fullscreen_active);
  write_window_file(2500, 70, 0, 0);
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(0, fullscreen_active);
  pf_window_position(&x, &y);
  EXPECT_EQ(600, x);
  EXPECT_EQ(180, y);
}

TEST_F(Window, AltEnterWithoutTheModeDoesNothing) {
  pf_headless_set_fullscreen_available(false);
  open();
  key(PF_KEY_ENTER, true);
  EXPECT_EQ(0, fullscreen_active);
  EXPECT_FALSE(pf_fullscreen());
  EXPECT_EQ(0, window_settings.fullscreen);
  EXPECT_EQ(0, se_request[SE_SELECT]);
  key(PF_KEY_ENTER);  // without Alt: not a key of the game
  EXPECT_FALSE(pf_fullscreen());
}

TEST_F(Window, MousePositionsAreBoardCoordinates) {
  open();
  move_mouse(719, 3);
  EXPECT_EQ(719, mouse_x);
  EXPECT_EQ(3, mouse_y);
  key(PF_KEY_ENTER, true);
  ASSERT_EQ(1, fullscreen_active);
  struct Case {
    int32_t x, y, board_x;
  };
  for (const Case& c : {Case{280, 10, 0}, Case{999, 719, 719}, Case{100, 5, -180}, Case{1279, 0, 999}}) {
    move_mouse(c.x, c.y);
    EXPECT_EQ(c.board_x, mouse_x) << c.x;
    EXPECT_EQ(c.y, mouse_y);
  }
  trace().clear();
  click(300, 40);
  EXPECT_EQ(20, mouse_x);
  EXPECT_EQ((Steps{"input_mouse_move", "input_left_click", "input_mouse_move"}), trace());
}

class OptionLine : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    open();
    scene_code = SCENE_OPTION;
  }
};

TEST_F(OptionLine, AClickOnTheScreenModeLineSwitchesAndDoesNothingElse) {
  const struct {
    int32_t x, y;
  } corners[] = {{100, 560}, {116, 576}, {116, 560}, {100, 576}};
  int32_t want = 0;
  for (const auto& c : corners) {
    trace().clear();
    click(fullscreen_active ? c.x + 280 : c.x, c.y);
    want = 1 - want;
    EXPECT_EQ(want, fullscreen_active) << c.x << "," << c.y;
    EXPECT_EQ(want, window_settings.fullscreen);
    EXPECT_EQ(want == 1, pf_fullscreen());
    EXPECT_EQ((Steps{"input_mouse_move"}), trace()) << "the pointer arrives; no click handler";
    for (int32_t id = 0; id < SE_COUNT; id++) EXPECT_EQ(0, se_request[id]) << "no sound";
  }
}

TEST_F(OptionLine, BesideTheLineOrOnAnotherScreenTheClickGoesToTheHandler) {
  const struct {
    int32_t scene, x, y;
  } cases[] = {{SCENE_OPTION, 99, 560}, {SCENE_OPTION, 117, 576}, {SCENE_OPTION, 100, 559},
               {SCENE_OPTION, 100, 577}, {SCENE_RULE, 108, 568},  {SCENE_MENU, 100, 560}};
  for (const auto& c : cases) {
    scene_code = c.scene;
    trace().clear();
    click(c.x, c.y);
    EXPECT_EQ((Steps{"input_mouse_move", "input_left_click", "input_mouse_move"}), trace())
        << c.scene << " " << c.x << "," << c.y;
    EXPECT_EQ(0, fullscreen_active);
    EXPECT_EQ(0, window_settings.fullscreen);
  }
}

TEST_F(OptionLine, WithoutTheModeOnlyTheSavedFlagFlips) {
  restart(false);
  scene_code = SCENE_OPTION;
  click(108, 568);
  EXPECT_EQ(0, fullscreen_active);
  EXPECT_EQ(1, window_settings.fullscreen);
  close();
  EXPECT_EQ(1, window_file().at(2)) << "kept for a start where the mode exists";
}

}  // namespace
