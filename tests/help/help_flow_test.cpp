// The learning screens reached and left through the running program: menu clicks, pointer
// moves, clicks on the pages, right clicks and Esc, each followed by a drawn frame.
#include <gtest/gtest.h>

#include "state/help_state.h"
#include "draw/sheet_ids.h"
#include "state/match_state.h"
#include "state/sound_requests.h"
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
  // 小車輪 opens the page it shares with 大車輪; back goes to the local index.
  click(96 + 170 + 8, 220 + 120 + 8);
  frame();
  ASSERT_EQ(3180, scene_code);
  EXPECT_TRUE(board_has_text(80, 100, "大車輪（ダイシャリン）"));
  EXPECT_TRUE(board_has_text(80, 400, "小車輪（ショウシャリン）"));
  click(300, 300);  // a local page has no detail form
  frame();
  EXPECT_EQ(3180, scene_code);
  key(PF_KEY_ESCAPE);
  frame();
  ASSERT_EQ(SCENE_LOCAL_YAKU_INDEX, scene_code);
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

TEST_F(HelpFlow, RulesIndexOpensItsPagesAndTheirTopics) {
  click(405, 175);  // "〇 最初に覚えよう (制作中)"
  frame();
  ASSERT_EQ(SCENE_RULE_HELP, scene_code);
  EXPECT_TRUE(board_has_text(80, 90, "最初に覚えよう"));
  // The penalty page opens on its overview; a topic; Esc closes the topic, Esc again goes back.
  move_mouse(100, 245);
  click(100, 245);
  frame();
  ASSERT_EQ(3204, scene_code);
  EXPECT_TRUE(board_has_text(80, 368, "　満貫点払い"));
  move_mouse(100, 160 + 24 * 2);
  click(100, 160 + 24 * 2);
  frame();
  EXPECT_EQ(3, help_page);
  EXPECT_TRUE(board_has_text(80, 368, "　ノーテンでの立直"));
  EXPECT_TRUE(board_has_text(80, 200, "　●"));
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(3204, scene_code);
  EXPECT_EQ(0, help_page);
  EXPECT_TRUE(board_has_text(80, 368, "　満貫点払い"));
  key(PF_KEY_ESCAPE);
  frame();
  ASSERT_EQ(SCENE_RULE_HELP, scene_code);

  // 流局について: the right-hand topic; a right click goes straight back with it open.
  click(100, 215);
  frame();
  ASSERT_EQ(3202, scene_code);
  EXPECT_TRUE(board_is_white(0, 340, 720, 380)) << "no topic open";
  move_mouse(398, 160);
  click(398, 160);
  frame();
  EXPECT_EQ(7, help_page);
  EXPECT_TRUE(board_has_text(80, 368, "　荒牌　テンパイの申告について"));
  click(398, 160, PF_BUTTON_RIGHT);
  frame();
  ASSERT_EQ(SCENE_RULE_HELP, scene_code);

  // The table pages.
  click(100, 345);
  frame();
  ASSERT_EQ(3208, scene_code);
  EXPECT_TRUE(board_has_sheet_block(80, 175, SHEET_TEN_TABLE, 0, 0, 590, 490));
  key(PF_KEY_ESCAPE);
  click(100, 385);
  frame();
  ASSERT_EQ(3205, scene_code);
  EXPECT_TRUE(board_has_text(80, 76, "ブロック数とは"));
  key(PF_KEY_ESCAPE);
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

TEST_F(HelpFlow, GlossaryKeysAndTabs) {
  click(405, 310);  // "〇 麻雀用語 (制作中)"
  frame();
  ASSERT_EQ(SCENE_GLOSSARY, scene_code);
  EXPECT_TRUE(board_has_text(50, 80, "［あ］か　さ　た　な　は　ま　や　ら　わ　　[ 左右のキーで切り替え ]"));
  frame();  // the menu's sound is played and its request cleared
  // Left on the first section: nothing, not even a sound.
  key(PF_KEY_LEFT);
  EXPECT_EQ(0, help_page);
  EXPECT_EQ(0, se_request[SE_SELECT]);
  key(PF_KEY_RIGHT);
  key(PF_KEY_RIGHT);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  frame();
  EXPECT_EQ(200, help_page);
  EXPECT_TRUE(board_has_text(260, 662, "　[ 下キーでスクロール ]　"));
  key(PF_KEY_DOWN);
  frame();
  EXPECT_EQ(201, help_page);
  EXPECT_TRUE(board_has_text(260, 125, "　[ 上キーでスクロール ]　"));
  EXPECT_TRUE(board_has_text(50, 180, "ソクリーチ(即立直)／ソクリー(即リー)：テンパイしてすぐに立直すること"));
  // Right from the second screen: the next section's first screen.
  key(PF_KEY_RIGHT);
  frame();
  EXPECT_EQ(300, help_page);
  EXPECT_TRUE(board_has_text(50, 80, "　あ　か　さ［た］な　は　ま　や　ら　わ　　[ 左右のキーで切り替え ]"));
  // The tab of わ, then Right on the last section: nothing, not even a sound.
  move_mouse(64 + 32 * 9 + 4, 85);
  click(64 + 32 * 9 + 4, 85);
  frame();
  EXPECT_EQ(900, help_page);
  EXPECT_TRUE(board_has_text(50, 180, "ワンパイ(王牌)：牌山のツモらない場所の総称。最後の14枚"));
  key(PF_KEY_RIGHT);
  EXPECT_EQ(900, help_page);
  EXPECT_EQ(0, se_request[SE_SELECT]);
  key(PF_KEY_ESCAPE);
  frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

}  // namespace
