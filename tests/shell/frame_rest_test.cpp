// Pictures drawn only when they change: at rest the frames tick and neither draw nor present;
// the pointer, an animation and the seconds of a time limit each bring a picture. Every screen
// outside a match draws without touching the state it is drawn from.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/frame.h"
#include "draw/graphics.h"
#include "draw/table_status.h"
#include "core/random.h"
#include "game/kyoku_setup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "state/checker_state.h"
#include "state/help_state.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

class FrameRest : public ShellTest {
 protected:
  // Pictures drawn and presentations made over `n` frames.
  struct counts {
    int64_t draws, presents;
    bool operator==(const counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const counts& c) {
      return out << c.draws << " drawn, " << c.presents << " presented";
    }
  };
  counts run(int32_t n) {
    const int64_t draws = frame_draw_count(), presents = pf_headless_present_count();
    for (int32_t i = 0; i < n; i++) frame();
    return {frame_draw_count() - draws, pf_headless_present_count() - presents};
  }

  // Plays frames from the menu's new match, dealt from fixed seeds, until the human is asked
  // for a click (its own turn or a claim), then lets the table's animations run out.
  void wait_for_the_human() {
    mj_srand(58);
    yama_rand_state = 58;
    move_mouse(185, 175);
    click(185, 175);  // 〇 フリー対局
    for (int32_t i = 0; i < 30000 && scene_code != SCENE_HUMAN_TURN && scene_code != SCENE_HUMAN_CLAIM; i++) frame();
    ASSERT_TRUE(scene_code == SCENE_HUMAN_TURN || scene_code == SCENE_HUMAN_CLAIM) << scene_code;
    move_mouse(700, 20);  // over nothing that lights up
    run(300);
  }
};

TEST_F(FrameRest, TheMenuAtRestIsDrawnOnceAndThePointerRedrawsIt) {
  open();
  EXPECT_EQ(1, frame_draw_count()) << "the window shows the menu from the start";
  EXPECT_EQ(1, pf_headless_present_count());
  EXPECT_EQ((counts{0, 0}), run(100)) << "a second at rest";
  move_mouse(185, 175);
  EXPECT_EQ((counts{1, 1}), run(1)) << "the pointer on the first line lights it";
  int32_t ink = 0;
  for (int32_t y = 175; y < 186; y++)
    for (int32_t x = 182; x < 194; x++) ink += pf_pixel(board_surface, x, y) != PF_WHITE;
  EXPECT_GT(ink, 60) << "the circle is filled";
  EXPECT_EQ((counts{0, 0}), run(50));
}

TEST_F(FrameRest, AMatchWaitingForAClickRestsButShowsItsAnimationsAndCountdown) {
  open();
  wait_for_the_human();
  const int32_t waiting = scene_code;
  EXPECT_EQ((counts{0, 0}), run(200)) << "two seconds waiting for the human";
  EXPECT_EQ(waiting, scene_code);

  // The pointer.
  move_mouse(300, 300);
  EXPECT_EQ((counts{1, 1}), run(1));

  // An animation: the key notice of V stays 120 frames, one picture each.
  key('V');
  const counts notice = run(150);
  EXPECT_GE(notice.draws, 120);
  EXPECT_LE(notice.draws, 122);
  EXPECT_EQ(notice.draws, notice.presents);
  EXPECT_EQ((counts{0, 0}), run(100)) << "the notice gone, rest again";

  // The seconds of a time limit: one picture as they are switched on, then one a second.
  option.time_limit_display = TIME_LIMIT_ALWAYS;
  option.time_limit_discard = option.time_limit_naki = 15;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  EXPECT_EQ((counts{1, 1}), run(1));
  EXPECT_EQ((counts{2, 2}), run(250)) << "the second and the third second";
  // Shown only in its last five seconds: the seconds before bring no picture.
  option.time_limit_display = TIME_LIMIT_LAST_5;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  EXPECT_EQ((counts{1, 1}), run(1)) << "the seconds leave the board";
  EXPECT_EQ((counts{0, 0}), run(250)) << "14, 13 and 12 seconds left are not shown";
  EXPECT_EQ(waiting, scene_code) << "still waiting: the human was not timed out";
}

TEST_F(FrameRest, EveryViewOfAMatchDrawsWithoutChangingItsState) {
  open();
  wait_for_the_human();
  frame_set_check(true);
  // The keys' views and notices, the side menu, and the pointer on the hand, the buttons, the
  // score panel, the Esc corner and the side menu's lines.
  const int32_t keys[] = {'V', 'B', 'Z', 'X', 'A', 'S', 'D', 'C', 'C', 'C', 'C', 'C', 'C', 'C', PF_KEY_LEFT};
  for (int32_t k : keys) {
    key(k);
    run(3);
  }
  const int32_t pointers[][2] = {{112, 680}, {600, 617}, {300, 300}, {40, 40}, {700, 700}, {450, 437}};
  for (const auto& p : pointers) {
    move_mouse(p[0], p[1]);
    run(40);
  }
  key(PF_KEY_ESCAPE);
  for (int32_t y : {45, 85, 145, 205}) {
    move_mouse(50, y);
    run(3);
  }
  key(PF_KEY_ESCAPE);
  run(130);
  EXPECT_STREQ("", frame_check_report());
}

TEST_F(FrameRest, FramesWithoutDrawingTickAndNeitherDrawNorPresent) {
  open();
  run(1);
  frame_set_drawing(false);
  move_mouse(185, 175);
  option.show_fps = 1;
  EXPECT_EQ((counts{0, 0}), run(150));
  EXPECT_GT(fps_value, 0) << "the rate is still counted";
  frame_set_drawing(true);
  EXPECT_EQ((counts{1, 1}), run(1)) << "drawing back on, the board catches up";
}

TEST_F(FrameRest, EveryScreenOutsideAMatchDrawsWithoutChangingItsState) {
  open();
  frame_set_check(true);
  std::vector<int32_t> codes = {SCENE_MENU, SCENE_RULE, SCENE_YAKU_ONOFF, SCENE_OPTION, SCENE_SEISEKI_DELETE,
                                SCENE_AGARI_CHECKER};
  for (int32_t code = SCENE_SEISEKI_MATCH; code <= SCENE_GLOSSARY; code++)
    if (code != SCENE_SEISEKI_DELETE && scene_parts_of(code).draw) codes.push_back(code);
  const int32_t pointers[][2] = {{185, 175}, {100, 140}, {420, 215}, {230, 320}, {20, 345}, {355, 20}, {600, 600}};
  for (int32_t code : codes) {
    scene_code = code;
    scene_step = 0;
    help_page = code == SCENE_RULE_HELP + 2 || code == SCENE_RULE_HELP + 3 ? 1 : 0;
    for (const auto& p : pointers) {
      move_mouse(p[0], p[1]);
      frame();
      frame();  // the same state again: the same board, drawn anew in this mode
    }
    ASSERT_EQ(code, scene_code) << "a screen left by itself";
  }
  EXPECT_STREQ("", frame_check_report());
  EXPECT_GE(frame_draw_count(), static_cast<int64_t>(2 * 7 * codes.size()));
}

}  // namespace
