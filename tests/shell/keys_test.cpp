// The key map: what each key does in which scene, and which keys play the select sound.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/settings.h"
#include "app/shell.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "records/seiseki.h"
#include "tests/shell/shell_fixture.h"

namespace {

class Keys : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    open();
  }
  // Presses `k` in `scene`; true when the select sound was requested.
  bool press(int32_t scene, int32_t k, bool alt = false) {
    scene_code = scene;
    // Clearing the request first makes the return value reflect this one press only, not a sound
    // asked for earlier.
    se_request[SE_SELECT] = 0;
    key(k, alt);
    return se_request[SE_SELECT] == 1;
  }
};

// One toggle key: the key, the option it changes, and how many values that option cycles through
// before wrapping back to 0.
struct toggle_case {
  int32_t key;
  int32_t* field;
  int32_t modulo;
};

TEST_F(Keys, LettersAndEscToggleTheDisplayOptionsInAMatch) {
  const toggle_case cases[] = {
      {PF_KEY_ESCAPE, &side_menu_open, 2},   {'Z', &option.show_com_tehai, 2}, {'X', &option.show_yama, 2},
      {'C', &option.hai_status_mode, 7},     {'V', &option.tsumogiri_color, 2}, {'B', &option.show_fu_detail, 2},
      {'A', &option.show_ai_choice, 2},      {'S', &option.show_ai_explain, 2}, {'D', &option.show_ukeire, 2},
  };
  // The first and last match scenes and one between.
  for (int32_t scene : {SCENE_DEAL, SCENE_DISCARD, SCENE_CHOMBO}) {
    for (const toggle_case& c : cases) {
      SCOPED_TRACE(std::to_string(scene) + " key " + std::to_string(c.key));
      // The start is read again for each scene, because the field keeps its value between scenes;
      // after `modulo` presses it is back at the start.
      const int32_t start = *c.field;
      std::vector<int32_t> seen;
      for (int32_t i = 0; i < c.modulo; i++) {
        EXPECT_TRUE(press(scene, c.key));
        seen.push_back(*c.field);
      }
      std::vector<int32_t> cycle;
      // The expected run of values after each press: for C from 0 with modulo 7, that is 1, 2, 3,
      // 4, 5, 6, 0; for a two-valued toggle from 0, it is 1, 0.
      for (int32_t i = 1; i <= c.modulo; i++) cycle.push_back((start + i) % c.modulo);
      EXPECT_EQ(cycle, seen);
    }
  }
  // Each of the three scenes presses C seven times, one full turn of its cycle, so C ends on the
  // value it started with.
  EXPECT_EQ(option.hai_status_mode, 0) << "C goes 0 to 6 and back to 0";
}

TEST_F(Keys, VAndBShowTheirNoticeWithTheNewValue) {
  struct Case {
    int32_t key;
    int32_t notice_off;  // notice after switching to 0
    int32_t notice_on;   // after switching to 1
  };
  // V's notice reads 1 when switched on and 0 when off; B's reads 7 and 6. Setting the frame count
  // to 0 and then 5 shows that each press restarts it at 120, whether or not a notice was already
  // showing.
  for (const Case& c : {Case{'V', 0, 1}, Case{'B', 6, 7}}) {
    key_notice_frames = 0;
    press(SCENE_TURN, c.key);
    EXPECT_EQ(c.notice_on, key_notice);
    EXPECT_EQ(120, key_notice_frames);
    key_notice_frames = 5;
    press(SCENE_TURN, c.key);
    EXPECT_EQ(c.notice_off, key_notice);
    EXPECT_EQ(120, key_notice_frames);
  }
}

TEST_F(Keys, LettersDoNothingOutsideAMatchAndOtherKeysNothingAnywhere) {
  // A snapshot of the whole option record, compared byte for byte below, so that a change to any
  // field fails the test.
  const option_record before = option;
  for (int32_t scene : {SCENE_MENU, SCENE_OPTION, SCENE_MATCH_END, SCENE_SEISEKI_MATCH, SCENE_GLOSSARY, SCENE_AGARI_CHECKER}) {
    for (int32_t k : {'Z', 'X', 'C', 'V', 'B', 'A', 'S', 'D'}) EXPECT_FALSE(press(scene, k)) << scene << " " << k;
  }
  // The int32_t{} wrappers give the braced list one element type, so the character literals and
  // the key constant can share it.
  for (int32_t k : {int32_t{'Q'}, int32_t{'E'}, int32_t{'F'}, int32_t{PF_KEY_ENTER}}) EXPECT_FALSE(press(SCENE_TURN, k)) << k;
  // With Alt held the letters are system keys.
  EXPECT_FALSE(press(SCENE_TURN, 'Z', true));
  EXPECT_FALSE(press(SCENE_TURN, PF_KEY_LEFT, true));
  EXPECT_EQ(0, std::memcmp(&before, &option, sizeof option));
  EXPECT_EQ(0, key_notice_frames);
  EXPECT_EQ(0, side_menu_open);
  EXPECT_EQ(0, ai_explain_seat);
}

TEST_F(Keys, EscOutsideAMatchIsARightClickThatKeepsTheMousePosition) {
  // The pointer is placed once, and each Esc below must leave it at (200, 300).
  move_mouse(200, 300);
  for (int32_t scene : {SCENE_MENU, SCENE_OPTION, SCENE_MATCH_END, SCENE_SEISEKI_DORA, SCENE_GLOSSARY}) {
    trace().clear();
    press(scene, PF_KEY_ESCAPE);
    EXPECT_EQ((std::vector<std::string>{"input_right_click", "input_mouse_move"}), trace()) << scene;
    EXPECT_EQ(200, mouse_x);
    EXPECT_EQ(300, mouse_y);
    EXPECT_EQ(0, side_menu_open);
  }
  // A real right click takes its position: the pointer arrives there first.
  scene_code = SCENE_MENU;
  trace().clear();
  click(20, 30, PF_BUTTON_RIGHT);
  // A real right click first moves the pointer to its own position; the click and the trailing
  // move then match what Esc records.
  EXPECT_EQ((std::vector<std::string>{"input_mouse_move", "input_right_click", "input_mouse_move"}), trace());
  EXPECT_EQ(20, mouse_x);
  EXPECT_EQ(30, mouse_y);
  // In a match Esc is the side menu, not a click.
  trace().clear();
  EXPECT_TRUE(press(SCENE_TURN, PF_KEY_ESCAPE));
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(1, side_menu_open);
}

TEST_F(Keys, ArrowsChooseTheExplainedSeatAndSoundOnlyOnAChange) {
  struct Case {
    int32_t key;
    int32_t seat;
  };
  // Each arrow names a seat outright rather than stepping. The order 3, 1, 2, 0 makes every first
  // press a change, even when the loop starts again from seat 0 in the next scene.
  const Case cases[] = {{PF_KEY_LEFT, 3}, {PF_KEY_RIGHT, 1}, {PF_KEY_UP, 2}, {PF_KEY_DOWN, 0}};
  for (int32_t scene : {SCENE_MENU, SCENE_TURN, SCENE_SEISEKI_DELETE, SCENE_YAKU_INDEX}) {
    for (const Case& c : cases) {
      EXPECT_TRUE(press(scene, c.key)) << scene << " " << c.key;
      EXPECT_EQ(c.seat, ai_explain_seat);
      EXPECT_FALSE(press(scene, c.key)) << "same seat again";
    }
  }
}

TEST_F(Keys, CheckerTurnsStopAtOneAndEighteen) {
  // From 17, one Up reaches the top of 18; a second Up is refused and plays no sound. The same
  // holds at the bottom, going from 2 down to 1.
  agari_checker.turns = 17;
  EXPECT_TRUE(press(SCENE_AGARI_CHECKER, PF_KEY_UP));
  EXPECT_EQ(18, agari_checker.turns);
  EXPECT_FALSE(press(SCENE_AGARI_CHECKER, PF_KEY_UP));
  EXPECT_EQ(18, agari_checker.turns);
  agari_checker.turns = 2;
  EXPECT_TRUE(press(SCENE_AGARI_CHECKER, PF_KEY_DOWN));
  EXPECT_EQ(1, agari_checker.turns);
  EXPECT_FALSE(press(SCENE_AGARI_CHECKER, PF_KEY_DOWN));
  EXPECT_EQ(1, agari_checker.turns);
  // Up and Down in the checker change only the turns, so the seat is still 0.
  EXPECT_EQ(0, ai_explain_seat);
  // Left and Right there choose the seat as anywhere else.
  EXPECT_TRUE(press(SCENE_AGARI_CHECKER, PF_KEY_LEFT));
  EXPECT_EQ(3, ai_explain_seat);
}

TEST_F(Keys, GlossaryArrowsMoveBetweenSectionsAndScreens) {
  struct Case {
    int32_t key;
    int32_t from;
    int32_t to;  // == from: nothing, no sound
  };
  // Some worked cases: Left goes from 301 to 200 and from 150 to 0, and Right goes from 850 to
  // 900. Where `to` equals `from` (Left at 99, Right at 900 or 950, Up at 200 or 401, Down at 201
  // or 400), the key has no effect.
  const Case cases[] = {
      {PF_KEY_LEFT, 150, 0},   {PF_KEY_LEFT, 301, 200}, {PF_KEY_LEFT, 100, 0},   {PF_KEY_LEFT, 99, 99},
      {PF_KEY_LEFT, 0, 0},     {PF_KEY_RIGHT, 0, 100},  {PF_KEY_RIGHT, 850, 900}, {PF_KEY_RIGHT, 900, 900},
      {PF_KEY_RIGHT, 950, 950}, {PF_KEY_UP, 201, 200},  {PF_KEY_UP, 301, 300},   {PF_KEY_UP, 200, 200},
      {PF_KEY_UP, 401, 401},   {PF_KEY_DOWN, 200, 201}, {PF_KEY_DOWN, 300, 301}, {PF_KEY_DOWN, 201, 201},
      {PF_KEY_DOWN, 400, 400},
  };
  for (const Case& c : cases) {
    help_page = c.from;
    // The sound is expected exactly when the page changes.
    EXPECT_EQ(c.to != c.from, press(SCENE_GLOSSARY, c.key)) << c.key << " from " << c.from;
    EXPECT_EQ(c.to, help_page) << c.key << " from " << c.from;
  }
  EXPECT_EQ(0, ai_explain_seat);
}

TEST_F(Keys, StatisticsPagesFormOneChainWhoseEndsStay) {
  // Down walks this list from 2300 to 2620; Up walks it in reverse.
  const std::vector<int32_t> chain = {2300, 2200, 2100, 2000, 2500, 2510, 2520, 2600, 2610, 2620};
  std::vector<int32_t> down = {2300};
  scene_code = 2300;
  // The walk stops at the first silent press. The size cap ends a chain that never stops after two
  // extra pages, and those extra pages then show up in the comparison below.
  while (down.size() < chain.size() + 2) {
    se_request[SE_SELECT] = 0;
    key(PF_KEY_DOWN);
    if (se_request[SE_SELECT] == 0) break;
    down.push_back(scene_code);
  }
  EXPECT_EQ(chain, down);
  // press() sets scene_code to 2620 itself, so the end of the chain is checked again on its own.
  EXPECT_FALSE(press(2620, PF_KEY_DOWN));
  EXPECT_EQ(2620, scene_code);

  std::vector<int32_t> up = {2620};
  while (up.size() < chain.size() + 2) {
    se_request[SE_SELECT] = 0;
    key(PF_KEY_UP);
    if (se_request[SE_SELECT] == 0) break;
    up.push_back(scene_code);
  }
  EXPECT_EQ(std::vector<int32_t>(chain.rbegin(), chain.rend()), up);
  EXPECT_FALSE(press(2300, PF_KEY_UP));
  EXPECT_EQ(2300, scene_code);
  EXPECT_EQ(0, ai_explain_seat);
}

class Browse : public Keys {
 protected:
  // Right (or Left) on a statistics page from `from`; returns the set reached.
  int32_t step(int32_t from, int32_t k) {
    seiseki_view_chara = from;
    // Every step plays the sound and keeps the same scene; only seiseki_view_chara moves.
    EXPECT_TRUE(press(SCENE_SEISEKI_YAKU1, k)) << "a browsing step always sounds";
    EXPECT_EQ(SCENE_SEISEKI_YAKU1, scene_code);
    return seiseki_view_chara;
  }
};

TEST_F(Browse, OnlyTheOverallSetComesBackToItself) {
  // With no match recorded in any set, set 4 is the only one reachable, in either direction.
  EXPECT_EQ(4, step(4, PF_KEY_RIGHT));
  EXPECT_EQ(4, step(4, PF_KEY_LEFT));
}

TEST_F(Browse, AHumanSetHoldingTheSameMatchesAsTheOverallSetIsPassedOver) {
  // Sets 4 and 5 hold the same count, so 5 is passed over and Right from 4 wraps back to 4.
  seiseki[4].match_count = 3;
  seiseki[5].match_count = 3;
  EXPECT_EQ(4, step(4, PF_KEY_RIGHT));
  seiseki[6].match_count = 3;
  EXPECT_EQ(6, step(4, PF_KEY_RIGHT)) << "the set after it is taken without comparing again";
  EXPECT_EQ(4, step(6, PF_KEY_LEFT)) << "5 is passed over on the way back";
  seiseki[5].match_count = 2;
  EXPECT_EQ(5, step(4, PF_KEY_RIGHT));
}

TEST_F(Browse, ComputerSetsNeedMatchesAndTheOption) {
  // With matches in sets 4, 5, 13 and 24, Right from 4 visits 5, 13 and 24, then wraps to 4; set 8
  // holds matches but is never reached.
  seiseki[4].match_count = 5;
  seiseki[5].match_count = 2;
  seiseki[13].match_count = 1;
  seiseki[24].match_count = 4;
  seiseki[8].match_count = 9;  // never listed
  std::vector<int32_t> right;
  int32_t id = 4;
  for (int i = 0; i < 5; i++) right.push_back(id = step(id, PF_KEY_RIGHT));
  EXPECT_EQ((std::vector<int32_t>{5, 13, 24, 4, 5}), right);
  EXPECT_EQ(24, step(4, PF_KEY_LEFT)) << "left from 4 wraps round";
  // With seiseki_show_com cleared, sets 13 and 24 drop out, and Right and Left simply alternate
  // between 4 and 5.
  option.seiseki_show_com = 0;
  EXPECT_EQ(4, step(5, PF_KEY_RIGHT));
  EXPECT_EQ(5, step(4, PF_KEY_LEFT));
  // A set id from outside the records is taken modulo 40: -36 is 4.
  EXPECT_EQ(5, step(-36, PF_KEY_LEFT));
}

}  // namespace
