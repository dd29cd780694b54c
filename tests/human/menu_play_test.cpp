// The real program on the headless driver, played with the mouse from the main menu: a match
// starts, the human discards by clicking a tile, and the side menu abandons the match.
#include "state/settings.h"
#include "state/shell_state.h"
#include "core/tile.h"
#include "game/human.h"
#include "state/match_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MenuPlay = ShellTest;

TEST_F(MenuPlay, AMatchFromTheMenuIsPlayedWithTheMouse) {
  open();
  ASSERT_EQ(SCENE_MENU, scene_code);
  option.time_limit_discard = 0;
  option.time_limit_naki = 0;
  click(185, 175);  // "〇 フリー対局"
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);

  // Until the human's own turn; claim prompts are passed, results clicked away.
  int frames = 0;
  for (; frames < 20000; frames++) {
    frame();
    if (scene_code == SCENE_HUMAN_TURN && scene_step >= 1 && scene_delay == 0) break;
    if (scene_code == SCENE_HUMAN_CLAIM && panel_visible == 1) {
      int x = 0;
      human_claim_button_box(4, &x);
      move_mouse(x + 35, 617);
      frame();
      click(x + 35, 617);
    }
    if (scene_code >= SCENE_RYUUKYOKU && scene_code <= SCENE_CHOMBO) click(360, 300);
  }
  ASSERT_EQ(SCENE_HUMAN_TURN, scene_code) << "after " << frames << " frames";
  const int river = seat_kawa[0].count;
  // The drawn tile, right of the hand with its gap.
  const int x = 93 + (seat_player[0].drawn_gap_narrow == 1 ? 37 : 52) + 111 * (4 - naki_count_of(0)) + 19;
  move_mouse(x, 680);
  EXPECT_EQ(13, seat_tehai[0].discard_slot);
  click(x, 680);
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  for (int i = 0; i < 12; i++) frame();  // the discard reaches the river a few frames later
  EXPECT_EQ(river + 1, seat_kawa[0].count);

  // The side menu: open it, then leave the match.
  click(25, 25);
  EXPECT_EQ(1, side_menu_open);
  click(190, 48);
  EXPECT_EQ(SCENE_MENU, scene_code);
}

// From a fresh data folder (only the pattern table in it), the whole match is played with the
// mouse from the main menu to its final standings, whose click saves the statistics.
TEST_F(MenuPlay, AMatchFromAFreshDataFolderIsPlayedToItsFinalStandings) {
  EXPECT_TRUE(read_data("seiseki.dat").empty());
  open();
  ASSERT_EQ(SCENE_MENU, scene_code);
  option.time_limit_discard = 0;
  option.time_limit_naki = 0;
  option.discard_speed = 5;
  click(185, 175);  // "〇 フリー対局"
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);

  int hands = 1, frames = 0;
  int32_t last = scene_code;
  for (; frames < 400000 && scene_code != SCENE_SEISEKI_MATCH; frames++) {
    frame();
    if (scene_code != last && scene_code == SCENE_YAMA_BUILD) hands++;
    last = scene_code;
    if (scene_code == SCENE_HUMAN_TURN && scene_step >= 1 && scene_delay == 0 && seat_tehai[0].hai[13] != 0 &&
        seat_player[0].riichi_stick == 0) {
      // Throw the drawn tile, right of the hand with its gap.
      const int x = 93 + (seat_player[0].drawn_gap_narrow == 1 ? 37 : 52) + 111 * (4 - naki_count_of(0)) + 19;
      move_mouse(x, 680);
      click(x, 680);
    } else if (scene_code == SCENE_HUMAN_CLAIM && panel_visible == 1) {
      int x = 0;
      human_claim_button_box(4, &x);  // パス
      move_mouse(x + 35, 617);
      frame();
      click(x + 35, 617);
    } else if ((scene_code >= SCENE_RYUUKYOKU && scene_code <= SCENE_CHOMBO) || scene_code == SCENE_MATCH_END) {
      click(360, 300);
    }
  }
  ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code) << "after " << frames << " frames and " << hands << " hands";
  EXPECT_GE(hands, 8) << "the east and south rounds at least";
  int32_t points = 0;
  for (const standing& row : final_standings) points += row.points;
  EXPECT_EQ(0, points);
  EXPECT_EQ(74080u, read_data("seiseki.dat").size()) << "the final standings' click saves the statistics";
}

}  // namespace
