// Every statistics page for a new record and for a record after a few matches, and the delete
// page in each of its states, compared with the committed pictures (tests/statistics/golden;
// MJ_UPDATE_GOLDEN=1 writes them anew).
#include <string>

#include "app/screen_clicks.h"
#include "records/data_file.h"
#include "records/pages/seiseki_pages.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "tests/statistics/pages_fixture.h"
#include "tests/table/golden.h"

namespace {

using Golden = PagesTest;

// Each page scene is paired with the picture name, and each test prefixes it with new_ or played_.
const struct {
  int32_t scene;
  const char* name;
} kPages[] = {
    {2000, "2000_match"}, {2100, "2100_riichi"},  {2200, "2200_tenpai"},     {2300, "2300_haipai"},
    {2500, "2500_yaku1"}, {2510, "2510_yaku2"},   {2520, "2520_local_yaku"}, {2600, "2600_han_oya"},
    {2610, "2610_han_ko"}, {2620, "2620_dora"},
};

// Records are as seiseki_reset left them, so each page shows a new record.
TEST_F(Golden, EveryPageOfANewRecord) {
  for (const auto& p : kPages) {
    draw_page(p.scene);
    expect_board_golden((std::string("new_") + p.name).c_str());
  }
}

TEST_F(Golden, EveryPageAfterAFewMatches) {
  put_played_record(CHARA_HUMAN_ALL);
  for (const auto& p : kPages) {
    draw_page(p.scene);
    expect_board_golden((std::string("played_") + p.name).c_str());
  }
}

// A mouse at (360, 690) lights the down arrow on the non-dealer han page.
TEST_F(Golden, TheDownArrowUnderTheMouse) {
  put_played_record(CHARA_HUMAN_ALL);
  mouse_x = 360;
  mouse_y = 690;
  draw_page(SCENE_SEISEKI_HAN_KO);
  expect_board_golden("played_2610_han_ko_down_lit");
}

// Walks the page through offered, hovered, failed and done, saving one picture for each state.
TEST_F(Golden, TheDeletePage) {
  put_played_record(CHARA_HUMAN_ALL);
  scene_code = SCENE_SEISEKI_DELETE;
  draw_page(SCENE_SEISEKI_DELETE);
  expect_board_golden("delete_offered");

  mouse_x = 260;
  mouse_y = 328;
  draw_page(SCENE_SEISEKI_DELETE);
  expect_board_golden("delete_under_the_mouse");

  // An argument of 0 fails the next write at once, so the click ends in FAILED.
  data_file_fail_next_write_after(0);
  seiseki_delete_left_click();
  ASSERT_EQ(SEISEKI_DELETE_FAILED, seiseki_deleted);
  mouse_x = mouse_y = 0;
  draw_page(SCENE_SEISEKI_DELETE);
  expect_board_golden("delete_failed");

  // The click handler is called directly, with the mouse inside the button area of 230 to 320 by
  // 320 to 336.
  mouse_x = 260;
  mouse_y = 328;
  seiseki_delete_left_click();
  ASSERT_EQ(SEISEKI_DELETE_DONE, seiseki_deleted);
  draw_page(SCENE_SEISEKI_DELETE);
  expect_board_golden("delete_done");
}

}  // namespace
