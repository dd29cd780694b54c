/*
 * Tests the main menu screen on the shared Screens fixture by setting the game's global state,
 * placing the pointer with point and calling the menu's handlers directly. menu_item_at_pointer is
 * checked against a table of box corners and near misses, and menu_left_click against the scene,
 * step, sound requests and state each item must set. Click tests that follow a first click put
 * scene_code back to SCENE_MENU, because the earlier click has left the menu. scene_menu and
 * scene_title are run for single frames, and board_shows reads back what they drew.
 */
#include "screens_fixture.h"

namespace {

using menus_test::Screens;
using Menu = Screens;

// One pointer position and the menu item expected under it, MENU_ITEM_NONE when the point is in no
// box.
struct MenuHit {
  int32_t x, y;
  int32_t item;
};

// Every item's box at its corners, and the pixels just outside them.
const MenuHit kMenuHits[] = {
    {180, 170, MENU_ITEM_NEW_MATCH},     {295, 186, MENU_ITEM_NEW_MATCH},    {180, 215, MENU_ITEM_RULE},
    {295, 231, MENU_ITEM_RULE},          {180, 260, MENU_ITEM_YAKU_ONOFF},   {295, 276, MENU_ITEM_YAKU_ONOFF},
    {180, 305, MENU_ITEM_OPTION},        {295, 321, MENU_ITEM_OPTION},       {180, 350, MENU_ITEM_SEISEKI},
    {295, 366, MENU_ITEM_SEISEKI},       {180, 395, MENU_ITEM_SEISEKI_DELETE}, {295, 411, MENU_ITEM_SEISEKI_DELETE},
    {180, 500, MENU_ITEM_QUIT},          {295, 516, MENU_ITEM_QUIT},         {400, 170, MENU_ITEM_FIRST_STEPS},
    {540, 186, MENU_ITEM_FIRST_STEPS},   {400, 215, MENU_ITEM_YAKU_HELP},    {540, 231, MENU_ITEM_YAKU_HELP},
    {400, 260, MENU_ITEM_LOCAL_YAKU_HELP}, {540, 276, MENU_ITEM_LOCAL_YAKU_HELP}, {400, 305, MENU_ITEM_GLOSSARY},
    {540, 321, MENU_ITEM_GLOSSARY},      {400, 395, MENU_ITEM_AGARI_CHECKER}, {540, 411, MENU_ITEM_AGARI_CHECKER},
    // Outside: beside, above and below the boxes, between two rows, the empty right row.
    {179, 170, MENU_ITEM_NONE},          {296, 170, MENU_ITEM_NONE},         {180, 169, MENU_ITEM_NONE},
    {180, 187, MENU_ITEM_NONE},          {200, 200, MENU_ITEM_NONE},         {295, 214, MENU_ITEM_NONE},
    {399, 170, MENU_ITEM_NONE},          {541, 186, MENU_ITEM_NONE},         {400, 350, MENU_ITEM_NONE},
    {450, 366, MENU_ITEM_NONE},          {180, 499, MENU_ITEM_NONE},         {180, 517, MENU_ITEM_NONE},
    {0, 0, MENU_ITEM_NONE},              {719, 719, MENU_ITEM_NONE},         {-5, 180, MENU_ITEM_NONE},
};

// The paired corners pin both inclusive bounds of each box. For example, the new-match box covers
// x 180 to 295 and y 170 to 186, so 179 and 296, and 169 and 187, already fall outside it.
TEST_F(Menu, ItemBoxesIncludeTheirBoundsAndNothingElse) {
  for (const MenuHit& h : kMenuHits) {
    point(h.x, h.y);
    EXPECT_EQ(h.item, menu_item_at_pointer()) << h.x << ", " << h.y;
  }
}

// Only the table's MENU_ITEM_NONE points are clicked. The scene and step are reset for each one,
// so a stray change from one point cannot hide behind the next. A miss must change nothing,
// request no sound and leave quit_requested at 0.
TEST_F(Menu, ClickOutsideEveryBoxDoesNothing) {
  for (const MenuHit& h : kMenuHits) {
    if (h.item != MENU_ITEM_NONE) continue;
    scene_code = SCENE_MENU;
    scene_step = 5;
    point(h.x, h.y);
    menu_left_click();
    EXPECT_EQ(SCENE_MENU, scene_code) << h.x << ", " << h.y;
    EXPECT_EQ(5, scene_step);
    EXPECT_FALSE(any_sound());
    EXPECT_EQ(0, quit_requested);
  }
}

// A click position and the scene_code its item must open.
struct MenuOpen {
  int32_t x, y;
  int32_t scene;
};

// Sounds are cleared for each case, so se_request[SE_OK] == 1 counts this one click. The step is
// first set to 9, so the expected 0 shows that opening a screen restarts its step.
TEST_F(Menu, ItemsOpenTheirScreensWithTheOkSound) {
  const MenuOpen cases[] = {
      {180, 215, SCENE_RULE},          {180, 260, SCENE_YAKU_ONOFF},       {180, 305, SCENE_OPTION},
      {180, 350, SCENE_SEISEKI_MATCH}, {180, 395, SCENE_SEISEKI_DELETE},   {400, 170, SCENE_RULE_HELP},
      {400, 215, SCENE_YAKU_INDEX},    {400, 260, SCENE_LOCAL_YAKU_INDEX}, {400, 305, SCENE_GLOSSARY},
  };
  for (const MenuOpen& c : cases) {
    scene_code = SCENE_MENU;
    scene_step = 9;
    clear_sounds();
    point(c.x, c.y);
    menu_left_click();
    EXPECT_EQ(c.scene, scene_code) << c.x << ", " << c.y;
    EXPECT_EQ(0, scene_step);
    EXPECT_EQ(1, se_request[SE_OK]);
  }
}

// The first click starts from the fixture's scene. Each later click first puts scene_code back to
// SCENE_MENU, because the previous click has opened another screen.
TEST_F(Menu, HelpItemsResetWhatTheirScreensBrowse) {
  help_hover_yaku = 5;
  point(400, 215);
  menu_left_click();
  EXPECT_EQ(HELP_HOVER_NONE, help_hover_yaku);

  help_hover_yaku = 7;
  scene_code = SCENE_MENU;
  point(400, 260);
  menu_left_click();
  EXPECT_EQ(HELP_HOVER_NONE, help_hover_yaku);

  help_page = 300;
  scene_code = SCENE_MENU;
  point(400, 305);
  menu_left_click();
  EXPECT_EQ(0, help_page);

  seiseki_deleted = 1;
  scene_code = SCENE_MENU;
  point(180, 395);
  menu_left_click();
  EXPECT_EQ(0, seiseki_deleted) << "each visit of the delete page may delete once";
}

// The statistics are saved with seven matches and then set to 99 in memory. The expected 7
// afterwards can only come from reading the saved file back.
TEST_F(Menu, NewMatchSetsUpAndReloadsTheSavedStatistics) {
  // Seven matches against beginners, as play records them: the total is the sum of the levels.
  seiseki[CHARA_HUMAN_VS_BEGINNER].match_count = seiseki[CHARA_HUMAN_VS_BEGINNER].rank_count[2] = 7;
  // The merge runs before saving, so the file holds the human total that the click must restore.
  seiseki_human_merge();
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  seiseki[CHARA_HUMAN_ALL].match_count = 99;  // an abandoned match's figures
  side_menu_open = 1;
  scene_step = 12;

  point(200, 180);
  menu_left_click();
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_EQ(0, side_menu_open);
  EXPECT_EQ(7, seiseki[CHARA_HUMAN_ALL].match_count);
  EXPECT_EQ(1, se_request[SE_OK]);
  for (int32_t seat = 0; seat < 4; seat++) {
    // Integer division drops the units digit before comparing, so only the tens and above of each
    // seat's score must equal STARTING_TEN.
    EXPECT_EQ(STARTING_TEN, seat_player[seat].ten / 10 * 10) << "seat " << seat;
    EXPECT_NE(0, seat_player[seat].chara_id) << "seat " << seat;
  }
}

// (190, 360) lies inside the statistics box (180–295 × 350–366). The saved 3 must replace the 4
// held in memory.
TEST_F(Menu, StatisticsItemReloadsTheSavedStatistics) {
  seiseki[11].match_count = seiseki[11].rank_count[0] = 3;
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  seiseki[11].match_count = 4;
  point(190, 360);
  menu_left_click();
  EXPECT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  EXPECT_EQ(3, seiseki[11].match_count);
}

// The click lands in the checker's box (400–540 × 395–411). It must reset the state, the discard
// method, random_each_trial, turns, the hand, the used counts and the seat scores. It must keep
// dora_count, trials_choice and scene_step as they were.
TEST_F(Menu, WinCheckerStartsEditingAndKeepsItsOtherFields) {
  scene_step = 42;
  agari_checker.state = CHECKER_DONE;
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  agari_checker.random_each_trial = 1;
  agari_checker.turns = 5;
  agari_checker.dora_count = 3;
  agari_checker.trials_choice = 2;
  agari_checker_tehai[0] = 11;
  agari_checker_hai_used[11] = 1;

  point(420, 400);
  menu_left_click();
  EXPECT_EQ(SCENE_AGARI_CHECKER, scene_code);
  EXPECT_EQ(42, scene_step) << "the checker keeps the step";
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  EXPECT_EQ(CHECKER_DISCARD_AI, agari_checker.discard_method);
  EXPECT_EQ(0, agari_checker.random_each_trial);
  EXPECT_EQ(18, agari_checker.turns);
  EXPECT_EQ(3, agari_checker.dora_count);
  EXPECT_EQ(2, agari_checker.trials_choice);
  for (int32_t t : agari_checker_tehai) EXPECT_EQ(0, t);
  for (int32_t n : agari_checker_hai_used) EXPECT_EQ(0, n);
  for (int32_t seat = 0; seat < 4; seat++) EXPECT_EQ(0, seat_player[seat].ten);
  EXPECT_EQ(1, se_request[SE_OK]);
}

// The meld codes as the checker stores them are a chi's lowest tile (13 means 13, 14 and 15) and
// 100 plus the tile for a pon (137 means three of 37). The stale used[5] must be cleared, and the
// counts rebuilt from the kept melds alone.
TEST_F(Menu, WinCheckerKeepsEarlierMeldsCounted) {
  // Melds entered on an earlier visit: a chi of 3-4-5 circles and a pon of red dragons.
  agari_checker.naki[0] = 13;
  agari_checker.naki[1] = 137;
  agari_checker.naki_count = 2;
  agari_checker_hai_used[5] = 2;  // hand tiles of that visit, gone now
  point(400, 395);
  menu_left_click();
  EXPECT_EQ(2, agari_checker.naki_count);
  int32_t expected[38] = {};
  expected[13] = expected[14] = expected[15] = 1;
  expected[37] = 3;
  for (int32_t t = 0; t < 38; t++) EXPECT_EQ(expected[t], agari_checker_hai_used[t]) << t;

  // So the kept pon's tile admits one more copy, not two.
  const int32_t col = (37 - 1) % 10, row = (37 - 1) / 10;
  // Tile 37 sits in palette column 6, row 3, which puts the click at (336, 584). The first click
  // brings the count of 37 to 4. The second would be a fifth copy, so it is refused and hand slot
  // 1 stays empty.
  point(150 + 31 * col, 470 + 38 * row);
  agari_checker_left_click();
  agari_checker_left_click();
  EXPECT_EQ(4, agari_checker_hai_used[37]);
  EXPECT_EQ(37, agari_checker_tehai[0]);
  EXPECT_EQ(0, agari_checker_tehai[1]);
}

// (180, 500) is the top-left corner of the quit box. The click only raises quit_requested: the
// scene stays on the menu and no sound is requested.
TEST_F(Menu, QuitLineRequestsTheShutDownWithoutSound) {
  point(180, 500);
  scene_code = SCENE_MENU;
  menu_left_click();
  EXPECT_EQ(1, quit_requested);
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_FALSE(any_sound());
}

// The fourth argument, true, is passed only for the line whose box holds the pointer. The pixel at
// (5, 5) checks the white background.
TEST_F(Menu, DrawsEveryLineAndMarksTheHoveredOne) {
  point(290, 220);  // inside the rule item's box, past its "〇"
  scene_menu();
  EXPECT_TRUE(board_shows(180, 215, "〇 ルール設定", true));
  EXPECT_TRUE(board_shows(180, 170, "〇 フリー対局"));
  EXPECT_TRUE(board_shows(180, 260, "〇 役の有無"));
  EXPECT_TRUE(board_shows(180, 305, "〇 オプション"));
  EXPECT_TRUE(board_shows(180, 350, "〇 対局データ"));
  EXPECT_TRUE(board_shows(180, 395, "〇 データ削除"));
  EXPECT_TRUE(board_shows(180, 500, "〇 ゲームを終了"));
  EXPECT_TRUE(board_shows(400, 170, "〇 最初に覚えよう (制作中)"));
  EXPECT_TRUE(board_shows(400, 215, "〇 あがり役の説明"));
  EXPECT_TRUE(board_shows(400, 260, "〇 ローカル役の説明"));
  EXPECT_TRUE(board_shows(400, 305, "〇 麻雀用語 (制作中)"));
  EXPECT_TRUE(board_shows(400, 395, "〇 和了チェッカー"));
  EXPECT_TRUE(board_shows(490, 580, "ポロンカ"));
  EXPECT_TRUE(board_shows(510, 620, "ぬくもち"));
  EXPECT_EQ(PF_WHITE, pf_pixel(board_surface, 5, 5));

  // Since the pointer is in no box, every line here is checked without the hovered flag.
  point(180, 187);  // just below the first item: nothing hovered
  scene_menu();
  EXPECT_TRUE(board_shows(180, 170, "〇 フリー対局"));
  EXPECT_TRUE(board_shows(180, 215, "〇 ルール設定"));

  // (180, 516) is the bottom-left corner of the quit box, so the quit line is drawn as hovered.
  point(180, 516);
  scene_menu();
  EXPECT_TRUE(board_shows(180, 500, "〇 ゲームを終了", true));
}

// A title frame at any step moves to the menu at step 0 without requesting a sound.
TEST_F(Menu, TitleFrameGoesToTheMenuSilently) {
  scene_code = SCENE_TITLE;
  scene_step = 3;
  scene_title();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_FALSE(any_sound());
}

// The pointer sits inside the new-match box, so the saved image shows that line hovered.
TEST_F(Menu, Screenshot) {
  point(190, 175);
  scene_menu();
  EXPECT_TRUE(pf_save_png(board_surface, (screenshot_dir() / "menu.png").c_str()));
}

}  // namespace
