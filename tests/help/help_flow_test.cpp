// The learning screens reached and left through the running program: menu clicks, pointer
// moves, clicks on the pages, right clicks and Esc, each followed by a drawn frame.
#include <gtest/gtest.h>

#include "state/help_state.h"
#include "state/match_state.h"
#include "tests/help/help_board.h"
#include "tests/shell/shell_fixture.h"

namespace {

class HelpFlow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    open();
    frame();
    ASSERT_EQ(SCENE_MENU, scene_code);
  }
  // The pointer moved onto the "〇" of a yaku index line and clicked there, then a frame.
  void click_index(int32_t column, int32_t text_row) {
    move_mouse(80 + 155 * column, 252 + 30 * (text_row - 1));
    click(80 + 155 * column, 252 + 30 * (text_row - 1));
    frame();
  }
};

TEST_F(HelpFlow, YakuIndexToPagesAndBack) {
  click(405, 220);  // "〇 あがり役の説明"
  frame();
  ASSERT_EQ(SCENE_YAKU_INDEX, scene_code);
  EXPECT_TRUE(board_has_text(80, 90, "あがり役の説明"));
  EXPECT_EQ(HELP_HOVER_NONE, help_hover_yaku) << "no line lies under the menu item";
  EXPECT_TRUE(board_has_text(220, 310, "　〇 一気通貫"));

  move_mouse(82 + 155, 255 + 60);
  frame();
  EXPECT_TRUE(board_has_text(220, 310, "　●"));

  click_index(1, 3);
  ASSERT_EQ(3121, scene_code);
  EXPECT_TRUE(board_has_text(80, 90, "一気通貫（イッキツウカン／イッツー）"));
  click(82 + 155, 255 + 60);  // no detail form here
  frame();
  EXPECT_EQ(3121, scene_code);
  EXPECT_EQ(0, help_page);
  EXPECT_TRUE(board_has_text(80, 90, "一気通貫（イッキツウカン／イッツー）"));

  // Esc is the right click: back to the index, whose hover is taken again at the pointer.
  key(PF_KEY_ESCAPE);
  frame();
  ASSERT_EQ(SCENE_YAKU_INDEX, scene_code);
  EXPECT_EQ(21, help_hover_yaku);
  EXPECT_TRUE(board_has_text(220, 310, "　●"));

  // A detail form, left by one right click straight to the index.
  click_index(0, 5);
  ASSERT_EQ(3105, scene_code);
  EXPECT_TRUE(board_has_text(90, 290, "　[ 詳細は左クリック ]"));
  click(650, 700);
  frame();
  EXPECT_EQ(1, help_page);
  EXPECT_TRUE(board_has_text(90, 260, "自摸平和の有無、ルールについて　[ 左クリックで閉じる ]"));
  click(5, 5, PF_BUTTON_RIGHT);
  frame();
  ASSERT_EQ(SCENE_YAKU_INDEX, scene_code);
  EXPECT_EQ(HELP_HOVER_NONE, help_hover_yaku);
  EXPECT_TRUE(board_has_text(65, 370, "　〇 平和"));
  // Opened again, the page starts on its main form.
  click_index(0, 5);
  ASSERT_EQ(3105, scene_code);
  EXPECT_TRUE(board_has_text(90, 290, "　[ 詳細は左クリック ]"));

  // Houtei opens the page it shares with haitei; Esc twice reaches the menu.
  key(PF_KEY_ESCAPE);
  click_index(0, 11);
  EXPECT_EQ(3110, scene_code);
  EXPECT_TRUE(board_has_text(60, 330, "河底撈魚（ホウテイラオユイ／ホウテイ／ハイテイ）"));
  key(PF_KEY_ESCAPE);
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

TEST_F(HelpFlow, LocalYakuIndexShowsItsBulletAndGoesBackToTheMenu) {
  click(405, 265);  // "〇 ローカル役の説明"
  frame();
  ASSERT_EQ(SCENE_LOCAL_YAKU_INDEX, scene_code);
  EXPECT_TRUE(board_has_text(80, 90, "ローカル役の説明"));
  move_mouse(96 + 340 + 8, 220 + 90 + 8);
  frame();
  EXPECT_TRUE(board_has_text(420, 310, "　●"));
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

}  // namespace
