/*
 * Tests the click and hover handlers of the statistics pages, the statistics delete page, the
 * learning screens and the win checker. Each handler is called directly after the pointer is
 * placed. Every case sets scene_code, help_page or the checker's fields as the screen would have
 * them, and clears the sound requests. It then checks the resulting state and se_request, so each
 * expected sound count covers exactly one click. The Checker fixture opens the checker in edit
 * mode with 18 turns. Its palette, mode and used_total helpers turn tile numbers and mode numbers
 * into click positions and totals.
 */
#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/random.h"
#include "screens_fixture.h"

namespace {

using menus_test::read_file;
using menus_test::Screens;

class Clicks : public Screens {
 protected:
  // point must come first, since the handler acts on the pointer position it finds when it runs.
  static void click(void (*handler)(), int32_t x, int32_t y) {
    point(x, y);
    handler();
  }
};

// ---- Statistics pages ----

TEST_F(Clicks, ArrowButtonsWalkThePageChain) {
  // The page being shown and the pages its up arrow (350, 35) and down arrow (370, 685) must lead
  // to.
  struct Case {
    int32_t page, up, down;
  };
  // The table holds two chains. The up arrow climbs 2000, 2100, 2200, 2300, and the down arrow
  // runs 2000, 2500, 2510, 2520, 2600, 2610, 2620. Each end maps to itself (2300 up, 2620 down),
  // and such clicks must request no sound.
  const Case cases[] = {
      {2000, 2100, 2500}, {2100, 2200, 2000}, {2200, 2300, 2100}, {2300, 2300, 2200}, {2500, 2000, 2510},
      {2510, 2500, 2520}, {2520, 2510, 2600}, {2600, 2520, 2610}, {2610, 2600, 2620}, {2620, 2610, 2620},
  };
  for (const Case& c : cases) {
    for (int32_t dir = 0; dir < 2; dir++) {
      scene_code = c.page;
      scene_step = 6;
      clear_sounds();
      if (dir == 0)
        click(seiseki_left_click, 350, 35);
      else
        click(seiseki_left_click, 370, 685);
      const int32_t expected = dir == 0 ? c.up : c.down;
      EXPECT_EQ(expected, scene_code) << c.page << (dir == 0 ? " up" : " down");
      EXPECT_EQ(6, scene_step) << "a page change keeps the step";
      // SE_SELECT is requested only when the page actually changed, so a click at a chain's end
      // counts 0.
      EXPECT_EQ(expected != c.page ? 1 : 0, se_request[SE_SELECT]) << c.page;
    }
  }
}

TEST_F(Clicks, RecordArrowsBrowseOnlyListedRecordsWithMatches) {
  // show_com is copied into option.seiseki_show_com, matches become the match counts set after
  // seiseki_reset, and dir picks the left (15, 340) or right (705, 360) arrow. visits lists
  // seiseki_view_chara after each successive click, starting from 4, and the wrap back to 4
  // appears in most lists.
  struct Case {
    int32_t show_com;
    std::vector<std::pair<int32_t, int32_t>> matches;  // chara_id, match_count
    int32_t dir;
    std::vector<int32_t> visits;  // from 4
  };
  const Case cases[] = {
      // Without COM records only the human's ids with matches; 7 is never listed.
      {0, {{4, 3}, {5, 1}, {6, 2}, {7, 9}, {11, 5}}, +1, {5, 6, 4, 5}},
      {0, {{4, 3}, {5, 1}, {6, 2}, {7, 9}, {11, 5}}, -1, {6, 5, 4, 6}},
      // All the human's matches at one level: that level's record repeats the total, skipped.
      {0, {{4, 2}, {5, 2}}, +1, {4, 4}},
      {1, {{4, 2}, {5, 2}, {11, 1}, {23, 4}}, +1, {11, 23, 4, 11}},
      {1, {{4, 2}, {5, 2}, {11, 1}, {23, 4}}, -1, {23, 11, 4}},
      // The record after a skipped one is taken without comparing again.
      {0, {{4, 2}, {5, 2}, {6, 2}}, +1, {6, 4}},
      // A COM without matches is passed over.
      {1, {{4, 1}, {12, 0}, {13, 2}}, +1, {13, 4}},
  };
  for (const Case& c : cases) {
    // The reset runs for each case, so the counts of one case cannot make a record browsable in
    // the next.
    seiseki_reset();
    option.seiseki_show_com = c.show_com;
    for (const auto& [id, n] : c.matches) seiseki[id].match_count = n;
    seiseki_view_chara = 4;
    for (size_t i = 0; i < c.visits.size(); i++) {
      clear_sounds();
      if (c.dir < 0)
        click(seiseki_left_click, 15, 340);
      else
        click(seiseki_left_click, 705, 360);
      EXPECT_EQ(c.visits[i], seiseki_view_chara) << "show_com " << c.show_com << " dir " << c.dir << " step " << i;
      EXPECT_EQ(1, se_request[SE_SELECT]) << "a step always plays";
    }
  }
}

// Out-of-range and edge starting ids are given to seiseki_view_step. Each must end on 4 or 5, the
// two ids given matches here, rather than on an unlisted id.
TEST_F(Clicks, RecordBrowsingStartsSafelyFromAnyValue) {
  seiseki[5].match_count = 1;
  seiseki[4].match_count = 2;
  option.seiseki_show_com = 0;
  for (int32_t start : {-1, -41, 40, 1000, 39}) {
    seiseki_view_chara = start;
    seiseki_view_step(1);
    EXPECT_TRUE(seiseki_view_chara == 4 || seiseki_view_chara == 5) << start;
  }
}

// Each point lies one pixel outside an arrow box: the up arrow spans x 350–370 up to y 35, the
// down arrow starts at y 685, the left arrow spans x 15–35, and the right arrow starts at x 705.
// seiseki_view_chara must stay 4 and no sound may be requested.
TEST_F(Clicks, ClicksBesideTheArrowsDoNothing) {
  scene_code = 2000;
  for (const auto& p : {std::pair{349, 15}, {371, 35}, {350, 36}, {350, 684}, {14, 340}, {36, 360}, {706, 350}}) {
    click(seiseki_left_click, p.first, p.second);
    EXPECT_EQ(2000, scene_code);
    EXPECT_EQ(4, seiseki_view_chara);
    EXPECT_FALSE(any_sound());
  }
}

// A click beside the line is ignored. The first click on it clears the counts and the riichi
// tallies, sets every rating to RATING_INITIAL, sets seiseki_deleted and writes the file at once.
// A second click in the same visit changes nothing and requests no sound.
TEST_F(Clicks, DeletePageDeletesOncePerVisitAndSavesAtOnce) {
  seiseki[4].match_count = 5;
  seiseki[11].rating = 1720;
  seiseki_riichi[6].riichi_count[0] = 3;
  scene_code = SCENE_SEISEKI_DELETE;

  click(seiseki_delete_left_click, 229, 320);  // beside the line
  EXPECT_EQ(5, seiseki[4].match_count);
  EXPECT_FALSE(any_sound());

  click(seiseki_delete_left_click, 320, 336);
  EXPECT_EQ(1, seiseki_deleted);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  EXPECT_EQ(0, seiseki[4].match_count);
  EXPECT_EQ(0, seiseki_riichi[6].riichi_count[0]);
  for (const seiseki_record& r : seiseki) EXPECT_EQ(RATING_INITIAL, r.rating);
  const std::vector<uint8_t> file = read_file(data_path("seiseki.dat"));
  ASSERT_EQ(static_cast<size_t>(SEISEKI_FILE_BYTES), file.size());
  // Only the first sizeof seiseki bytes of the written file are compared with the array in memory.
  EXPECT_EQ(0, std::memcmp(file.data(), seiseki, sizeof seiseki));

  // The same visit cannot delete again.
  seiseki[4].match_count = 1;
  clear_sounds();
  click(seiseki_delete_left_click, 240, 325);
  EXPECT_EQ(1, seiseki[4].match_count);
  EXPECT_FALSE(any_sound());
}

// Each of the record scene codes listed here must return to the menu with SE_OK. The checker's
// right click must also leave for the menu while trials are running.
TEST_F(Clicks, RightClickFromRecordScreensGoesToTheMenu) {
  for (int32_t code : {2000, 2100, 2300, 2620, 2900}) {
    scene_code = code;
    clear_sounds();
    seiseki_right_click();
    EXPECT_EQ(SCENE_MENU, scene_code);
    EXPECT_EQ(1, se_request[SE_OK]);
  }
  agari_checker.state = CHECKER_RUNNING;
  scene_code = SCENE_AGARI_CHECKER;
  agari_checker_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
}

// ---- Learning screens ----

TEST_F(Clicks, YakuIndexHoverAndPages) {
  // hover is the expected help_hover_yaku after the move, with 100 where the pointer is on no
  // cell.
  struct Case {
    int32_t x, y;
    int32_t hover;
    int32_t page;  // 0: the click does nothing
  };
  // Cells lie at x 80 + 155·column and y 252 + 30·row, each 17 px square: the first spans 78–94
  // and 249–265, so 95 and 266 miss it. Most cells open 3100 + hover, for example hover 61 opens
  // 3161. Hovers 11 and 88 open shared pages, 3110 and 3187.
  const Case cases[] = {
      {78, 249, 0, 3100},      {94, 265, 0, 3100},     {95, 249, 100, 0},     {78, 266, 100, 0},
      {80, 252 + 30 * 10, 11, 3110},                   // houtei opens the page shared with haitei
      {80 + 155 * 3, 252 + 30, 88, 3187},              // chiihou opens tenhou's page
      {80 + 155 * 3, 252, 87, 3187},                   {80 + 155 * 2, 252 + 30 * 3, 100, 0},  // empty cell
      {80 + 155 * 2, 252 + 30 * 8, 61, 3161},          {80 + 155, 252 + 30 * 7, 33, 3133},
      {80, 252 + 30 * 11, 100, 0},                     {80 + 155 * 3, 252 + 30 * 11, 78, 3178},
  };
  for (const Case& c : cases) {
    scene_code = SCENE_YAKU_INDEX;
    help_page = 1;
    clear_sounds();
    point(c.x, c.y);
    // The hover is set by the move and checked there; the click is made at the same point
    // afterwards.
    yaku_index_mouse_move();
    EXPECT_EQ(c.hover, help_hover_yaku) << c.x << ", " << c.y;
    yaku_index_left_click();
    if (c.page == 0) {
      EXPECT_EQ(SCENE_YAKU_INDEX, scene_code);
      EXPECT_FALSE(any_sound());
    } else {
      EXPECT_EQ(c.page, scene_code) << c.x << ", " << c.y;
      // help_page was 1 before the click, so 0 shows that opening a yaku page starts it from its
      // first view.
      EXPECT_EQ(0, help_page);
      EXPECT_EQ(1, se_request[SE_SELECT]);
    }
  }
}

TEST_F(Clicks, LocalYakuIndexCells) {
  // Zeros mark empty cells, whose clicks must keep the scene and request no sound. Cells 8 and 9
  // both open 3180.
  const int32_t pages[15] = {0, 3128, 3129, 3131, 3130, 0, 3183, 3182, 3180, 3180, 0, 3189, 3190, 3162, 0};
  for (int32_t i = 0; i < 15; i++) {
    for (int32_t corner = 0; corner < 2; corner++) {
      scene_code = SCENE_LOCAL_YAKU_INDEX;
      clear_sounds();
      // Cell i sits in column i / 5 and row i % 5. For example, i = 7 gives (266, 280) and opens
      // 3182. The second corner, 16 px further in, checks the far edge of each box.
      click(local_yaku_index_left_click, 96 + 170 * (i / 5) + 16 * corner, 220 + 30 * (i % 5) + 16 * corner);
      EXPECT_EQ(pages[i] ? pages[i] : SCENE_LOCAL_YAKU_INDEX, scene_code) << "cell " << i;
      EXPECT_EQ(pages[i] ? 1 : 0, se_request[SE_SELECT]) << "cell " << i;
    }
  }
  scene_code = SCENE_LOCAL_YAKU_INDEX;
  // 113 is one pixel right of the first cell, which ends at 96 + 16 = 112.
  click(local_yaku_index_left_click, 113, 220);
  EXPECT_EQ(SCENE_LOCAL_YAKU_INDEX, scene_code);
}

// On a detail page any click toggles help_page between 0 and 1 with SE_SELECT, wherever the
// pointer is.
TEST_F(Clicks, DetailPagesToggleAnywhere) {
  scene_code = 3105;
  help_page = 0;
  click(yaku_help_left_click, 700, 10);
  EXPECT_EQ(1, help_page);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  click(yaku_help_left_click, 0, 0);
  EXPECT_EQ(0, help_page);
}

TEST_F(Clicks, FirstStepsIndexRows) {
  struct Case {
    int32_t y_top;
    int32_t page;
  };
  const Case cases[] = {{140, 3201}, {180, 3203}, {210, 3202}, {240, 3204},
                        {280, 3206}, {310, 3207}, {340, 3208}, {380, 3205}};
  // Each row is clicked at its top-left corner (96, y_top) and again 20 px further in. Only the
  // topic pages 3202–3204 reset help_page; the other pages keep the 5 set before.
  for (const Case& c : cases) {
    for (int32_t dy : {0, 20}) {
      scene_code = SCENE_RULE_HELP;
      help_page = 5;
      click(rule_help_index_left_click, 96 + dy, c.y_top + dy);
      EXPECT_EQ(c.page, scene_code) << c.y_top;
      EXPECT_EQ(c.page >= 3202 && c.page <= 3204 ? 0 : 5, help_page) << c.page;
    }
  }
  // These y values fall between or outside the rows. For example, the first row ends at 160, so
  // 161 and 170 hit nothing, and the next row starts at 180, so 179 misses it.
  for (int32_t y : {161, 170, 179, 361, 379, 401}) {
    scene_code = SCENE_RULE_HELP;
    clear_sounds();
    click(rule_help_index_left_click, 100, y);
    EXPECT_EQ(SCENE_RULE_HELP, scene_code) << y;
    EXPECT_FALSE(any_sound());
  }
}

TEST_F(Clicks, TopicPagesOpenTheirTopics) {
  struct Case {
    int32_t scene, x, y, page_before, page_after;
  };
  // The first column of topics starts at x 94 and the second at x 388. Topic n of the first column
  // sits at y 152 + 24·(n − 1), so y 272 is topic 6, and (114, 292) is its far corner. y 173 falls
  // in the gap between topics 1 and 2.
  const Case cases[] = {
      {3202, 94, 152, 0, 1},   {3202, 114, 172 + 24 * 5, 0, 6}, {3202, 388, 152, 0, 7}, {3202, 408, 172, 3, 7},
      {3203, 94, 152 + 24 * 3, 0, 4}, {3203, 94, 152 + 24 * 4, 0, 0},  // only four topics
      {3204, 94, 152 + 24 * 5, 1, 6}, {3204, 388, 152, 0, 0},             // topic 7 only on 3202
      {3202, 94, 173, 0, 0},   {3204, 94, 152, 1, 1},                       // the open topic stays
  };
  for (const Case& c : cases) {
    scene_code = c.scene;
    help_page = c.page_before;
    clear_sounds();
    click(rule_help_topic_left_click, c.x, c.y);
    EXPECT_EQ(c.page_after, help_page) << c.scene << " " << c.x << ", " << c.y;
    // A click that leaves the open topic unchanged requests no sound, as in the last case.
    EXPECT_EQ(c.page_after != c.page_before ? 1 : 0, se_request[SE_SELECT]);
  }
}

TEST_F(Clicks, GlossaryTabsOpenSections) {
  for (int32_t i = 0; i < 10; i++) {
    help_page = 901;
    // Tab i is clicked at x 64 + 32·i and y 80. Odd tabs are clicked 20 px further right and 20 px
    // lower, which checks their far corner. For example, tab 3 is clicked at (180, 100) and must
    // open section 300.
    click(glossary_left_click, 64 + 32 * i + 20 * (i % 2), 80 + 20 * (i % 2));
    EXPECT_EQ(100 * i, help_page) << i;
  }
  help_page = 201;
  // (85, 80) falls in the gap after the first tab, and (64, 101) falls just below its lower edge.
  click(glossary_left_click, 85, 80);  // between two tabs
  EXPECT_EQ(201, help_page);
  click(glossary_left_click, 64, 101);
  EXPECT_EQ(201, help_page);
}

TEST_F(Clicks, RightClickBackFromLearningScreens) {
  struct Case {
    int32_t scene, page_before, scene_after, page_after, sound;
  };
  // Scenes 3000, 3010, 3200 and 3300 return to the menu with SE_OK and keep help_page. Yaku pages
  // go back to 3000, local yaku pages to 3010 and first-steps pages to 3200, each with SE_SELECT.
  // On 3204 with topic 3 open, the first right click only closes the topic, while 3202 with topic
  // 4 leaves at once.
  const Case cases[] = {
      {3000, 0, SCENE_MENU, 0, SE_OK},          {3010, 0, SCENE_MENU, 0, SE_OK},
      {3200, 0, SCENE_MENU, 0, SE_OK},          {3300, 300, SCENE_MENU, 300, SE_OK},
      {3100, 1, 3000, 1, SE_SELECT},            {3161, 0, 3000, 0, SE_SELECT},
      {3128, 0, 3010, 0, SE_SELECT},            {3162, 0, 3010, 0, SE_SELECT},
      {3180, 0, 3010, 0, SE_SELECT},            {3190, 0, 3010, 0, SE_SELECT},
      {3187, 0, 3000, 0, SE_SELECT},            {3201, 0, 3200, 0, SE_SELECT},
      {3202, 4, 3200, 4, SE_SELECT},            {3208, 0, 3200, 0, SE_SELECT},
      {3204, 3, 3204, 0, SE_SELECT},            {3204, 0, 3200, 0, SE_SELECT},
  };
  for (const Case& c : cases) {
    scene_code = c.scene;
    help_page = c.page_before;
    clear_sounds();
    help_right_click();
    EXPECT_EQ(c.scene_after, scene_code) << c.scene;
    EXPECT_EQ(c.page_after, help_page) << c.scene;
    EXPECT_EQ(1, se_request[c.sound]) << c.scene;
  }
}

// ---- Win checker ----

class Checker : public Clicks {
 protected:
  // The checker is opened in edit mode with 18 turns, so every Checker test starts from an
  // editable hand.
  void SetUp() override {
    Clicks::SetUp();
    scene_code = SCENE_AGARI_CHECKER;
    agari_checker.state = CHECKER_EDIT;
    agari_checker.turns = 18;
  }
  // A click in the middle of tile t's palette box (clear of the overlaps).
  static void palette(int32_t t) {
    // Palette boxes repeat every 31 px across and every 38 px down from (150, 470). For example,
    // tile 21 is in column 0, row 2, and is clicked at (150, 546).
    const int32_t col = (t - 1) % 10, row = (t - 1) / 10;
    click(agari_checker_left_click, 150 + 31 * col, 470 + 38 * row);
  }
  // Mode m's box is clicked at its top-left corner, 30 px below the previous mode's box.
  static void mode(int32_t m) { click(agari_checker_left_click, 495, 475 + 30 * m); }
  // The sum of the used counts over every tile kind. In these tests it equals the number of hand
  // tiles entered.
  static int32_t used_total() { return std::accumulate(std::begin(agari_checker_hai_used), std::end(agari_checker_hai_used), 0); }
};

// Each of the 13 entries requests SE_SELECT. The 13th turns the state to CHECKER_READY, and the
// hand is then stored in ascending order with slot 13 left empty.
TEST_F(Checker, EnteringThirteenTilesCompletesAndSortsTheHand) {
  const int32_t tiles[13] = {37, 1, 19, 9, 11, 21, 29, 31, 32, 33, 34, 35, 36};
  for (int32_t i = 0; i < 13; i++) {
    EXPECT_EQ(CHECKER_EDIT, agari_checker.state) << i;
    clear_sounds();
    palette(tiles[i]);
    EXPECT_EQ(1, se_request[SE_SELECT]);
  }
  EXPECT_EQ(CHECKER_READY, agari_checker.state);
  const int32_t sorted[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
  for (int32_t i = 0; i < 13; i++) EXPECT_EQ(sorted[i], agari_checker_tehai[i]);
  EXPECT_EQ(0, agari_checker_tehai[13]);
  EXPECT_EQ(13, used_total());

  palette(5);  // the palette is closed once the hand is ready
  EXPECT_EQ(13, used_total());
}

TEST_F(Checker, PaletteOverlapsGoToTheHigherTile) {
  click(agari_checker_left_click, 171, 470);  // tiles 1 and 2 overlap
  click(agari_checker_left_click, 150, 498);  // tiles 1 and 11 overlap
  click(agari_checker_left_click, 140, 460);  // tile 1 alone
  click(agari_checker_left_click, 172 + 31 * 8 + 1, 470);  // right of 9: column 9 has no tile
  // The three entries go to slots 0–2 in click order. The click right of tile 9 enters nothing, so
  // slot 3 stays 0.
  EXPECT_EQ(2, agari_checker_tehai[0]);
  EXPECT_EQ(11, agari_checker_tehai[1]);
  EXPECT_EQ(1, agari_checker_tehai[2]);
  EXPECT_EQ(0, agari_checker_tehai[3]);
}

// After four copies of tile 5, a fifth click neither changes the count nor fills hand slot 4.
TEST_F(Checker, AFifthCopyIsRefusedSilently) {
  for (int32_t n = 0; n < 4; n++) palette(5);
  clear_sounds();
  palette(5);
  EXPECT_EQ(4, agari_checker_hai_used[5]);
  EXPECT_EQ(0, agari_checker_tehai[4]);
  EXPECT_FALSE(any_sound());
}

// A chi from tile t takes t, t+1 and t+2 and is stored as t. A pon is stored as 100 + t and counts
// three copies. Chis from 8, 9 and 18 are refused because the run would pass the end of the suit,
// and chis from 31 and 35 are refused as well.
TEST_F(Checker, ChiAndPonEntry) {
  mode(CHECKER_INPUT_CHI);
  EXPECT_EQ(CHECKER_INPUT_CHI, agari_checker.input_mode);
  for (int32_t refused : {8, 9, 18, 31, 35}) {
    clear_sounds();
    palette(refused);
    EXPECT_EQ(0, agari_checker.naki_count) << refused;
    EXPECT_FALSE(any_sound());
  }
  palette(7);  // 7-8-9
  EXPECT_EQ(1, agari_checker.naki_count);
  EXPECT_EQ(7, agari_checker.naki[0]);
  EXPECT_EQ(1, agari_checker_hai_used[7]);
  EXPECT_EQ(1, agari_checker_hai_used[9]);

  mode(CHECKER_INPUT_PON);
  palette(35);
  EXPECT_EQ(135, agari_checker.naki[1]);
  EXPECT_EQ(3, agari_checker_hai_used[35]);
  palette(9);  // one 9 used by the chi: still fine
  EXPECT_EQ(109, agari_checker.naki[2]);
  EXPECT_EQ(4, agari_checker_hai_used[9]);
  palette(35);  // three used already
  EXPECT_EQ(3, agari_checker.naki_count);

  // The fourth meld leaves one hand tile to enter, which completes the hand.
  mode(CHECKER_INPUT_CHI);
  palette(21);
  EXPECT_EQ(4, agari_checker.naki_count);
  palette(22);  // a fifth meld is refused
  EXPECT_EQ(4, agari_checker.naki_count);
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  mode(CHECKER_INPUT_TEHAI);
  palette(1);
  EXPECT_EQ(1, agari_checker_tehai[0]);
  EXPECT_EQ(CHECKER_READY, agari_checker.state);
}

// Ten hand tiles plus a three-tile meld make 13, so the pon fits and completes the hand. With
// eleven tiles a meld would make 14, so both the chi and the pon are refused.
TEST_F(Checker, MeldsAreRefusedOnceElevenHandTilesAreIn) {
  for (int32_t t : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}) palette(t);
  mode(CHECKER_INPUT_PON);
  palette(31);  // ten tiles: a meld still fits and completes the hand
  EXPECT_EQ(1, agari_checker.naki_count);
  EXPECT_EQ(CHECKER_READY, agari_checker.state);

  // Again with eleven tiles.
  click(agari_checker_left_click, 70, 285);  // clear
  for (int32_t t : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15}) palette(t);
  mode(CHECKER_INPUT_CHI);
  clear_sounds();
  palette(21);
  mode(CHECKER_INPUT_PON);
  palette(31);
  EXPECT_EQ(0, agari_checker.naki_count);
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
}

// The completion test follows every click that reaches the palette, whether it entered a tile
// or not (here the hand was filled without one).
TEST_F(Checker, EveryPaletteClickTestsTheHand) {
  const int32_t tiles[13] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 13, 12, 0};
  for (int32_t s = 0; s < 13; s++) agari_checker_tehai[s] = tiles[s];
  click(agari_checker_left_click, 600, 650);  // on no palette cell
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  // Filling the last slot directly, without entering a tile, shows that the completion test reads
  // the slots as they stand.
  agari_checker_tehai[12] = 14;
  clear_sounds();
  click(agari_checker_left_click, 600, 650);
  EXPECT_EQ(CHECKER_READY, agari_checker.state);
  EXPECT_FALSE(any_sound()) << "nothing was entered";
  const int32_t sorted[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
  for (int32_t s = 0; s < 13; s++) EXPECT_EQ(sorted[s], agari_checker_tehai[s]) << s;
}

// Clicking the mode already selected requests no sound. (506, 486) lies 11 px right of and below
// mode 0's corner and still selects it.
TEST_F(Checker, ModeBoxSelectsOnlyAnotherMode) {
  clear_sounds();
  mode(CHECKER_INPUT_TEHAI);
  EXPECT_FALSE(any_sound());
  mode(CHECKER_INPUT_PON);
  EXPECT_EQ(CHECKER_INPUT_PON, agari_checker.input_mode);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  click(agari_checker_left_click, 506, 486);  // corner of the first box
  EXPECT_EQ(CHECKER_INPUT_TEHAI, agari_checker.input_mode);
}

// (86, 331) and (70, 315) both press the random button, and (86, 301) and (70, 285) both press
// clear. The random hand must drop the melds, return to hand input and zero the trial counters.
TEST_F(Checker, ClearAndRandomHands) {
  mode(CHECKER_INPUT_PON);
  palette(33);
  agari_checker.agari_normal = 9;
  agari_checker.han_total = 40;
  agari_checker.trials_done = 77;

  mj_srand(12345);
  click(agari_checker_left_click, 86, 331);  // random
  EXPECT_EQ(CHECKER_READY, agari_checker.state);
  EXPECT_EQ(0, agari_checker.naki_count) << "a random hand replaces the melds";
  EXPECT_EQ(0, agari_checker.naki[0]);
  EXPECT_EQ(CHECKER_INPUT_TEHAI, agari_checker.input_mode);
  EXPECT_EQ(0, agari_checker.trials_done);
  EXPECT_EQ(0, agari_checker.agari_normal);
  EXPECT_EQ(0, agari_checker.han_total);
  EXPECT_TRUE(std::is_sorted(agari_checker_tehai, agari_checker_tehai + 13));
  int32_t counted[38] = {};
  for (int32_t s = 0; s < 13; s++) {
    const int32_t t = agari_checker_tehai[s];
    // Valid tile ids run from 1 to 37, skipping 10, 20 and 30, which gives 34 kinds.
    ASSERT_TRUE(t >= 1 && t <= 37 && t % 10 != 0) << t;
    counted[t]++;
  }
  for (int32_t t = 0; t < 38; t++) {
    EXPECT_EQ(counted[t], agari_checker_hai_used[t]) << t;
    EXPECT_LE(counted[t], 4);
  }
  const std::vector<int32_t> first(agari_checker_tehai, agari_checker_tehai + 13);
  mj_srand(12345);
  // The same seed must give the same hand again, so the hand comes only from mj_srand's generator.
  click(agari_checker_left_click, 70, 315);
  EXPECT_EQ(first, std::vector<int32_t>(agari_checker_tehai, agari_checker_tehai + 13)) << "the game's generator decides";

  click(agari_checker_left_click, 86, 301);  // clear
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  EXPECT_EQ(0, used_total());
  for (int32_t t : agari_checker_tehai) EXPECT_EQ(0, t);
}

// Sixty seeded hands draw 780 tiles, enough for each of the 34 kinds to be expected at least once.
TEST_F(Checker, RandomHandsDrawFromTheWholeSet) {
  // Over many hands every tile kind turns up: the pool holds all 34 kinds.
  int32_t seen[38] = {};
  for (uint32_t seed = 1; seed <= 60; seed++) {
    mj_srand(seed);
    click(agari_checker_left_click, 70, 315);
    for (int32_t s = 0; s < 13; s++) seen[agari_checker_tehai[s]]++;
  }
  for (int32_t t = 1; t <= 37; t++) {
    if (t % 10 == 0) continue;
    EXPECT_GT(seen[t], 0) << t;
  }
}

// The random hand makes the state ready, which unlocks the option buttons. (458, 458) cycles
// dora_count from 0 through 4 and back to 0, so after n clicks it is n % 5. The first click on the
// random-each-trial toggle sets it and the second clears it. (360, 285) picks MAX_MACHI and (376,
// 331) picks AI.
TEST_F(Checker, ReadyHandStartsTrialsAndSetsTheirOptions) {
  mj_srand(3);
  click(agari_checker_left_click, 70, 315);
  ASSERT_EQ(CHECKER_READY, agari_checker.state);

  for (int32_t n = 1; n <= 6; n++) {
    click(agari_checker_left_click, 458, 458);
    EXPECT_EQ(n % 5, agari_checker.dora_count);
  }
  click(agari_checker_left_click, 466, 496);
  EXPECT_EQ(1, agari_checker.random_each_trial);
  click(agari_checker_left_click, 450, 480);
  EXPECT_EQ(0, agari_checker.random_each_trial);
  click(agari_checker_left_click, 360, 285);
  EXPECT_EQ(CHECKER_DISCARD_MAX_MACHI, agari_checker.discard_method);
  click(agari_checker_left_click, 376, 331);
  EXPECT_EQ(CHECKER_DISCARD_AI, agari_checker.discard_method);

  const int32_t trial_x[3] = {86, 212, 338};
  // Each trial button sits at x 86, 212 or 338, and is clicked 16 px in, at y 496. Starting from
  // DONE with stale counts, each must start RUNNING, record its choice and zero the counters.
  for (int32_t choice = 2; choice >= 0; choice--) {
    agari_checker.state = CHECKER_DONE;
    agari_checker.trials_done = 500;
    agari_checker.agari_kokushi = 3;
    click(agari_checker_left_click, trial_x[choice] + 16, 496);
    EXPECT_EQ(CHECKER_RUNNING, agari_checker.state);
    EXPECT_EQ(choice, agari_checker.trials_choice);
    EXPECT_EQ(0, agari_checker.trials_done);
    EXPECT_EQ(0, agari_checker.agari_kokushi);
  }

  // While trials run every click is ignored.
  const agari_checker_state running = agari_checker;
  for (const auto& p : {std::pair{70, 285}, {70, 315}, {360, 285}, {458, 458}, {86, 480}}) {
    clear_sounds();
    click(agari_checker_left_click, p.first, p.second);
    EXPECT_EQ(0, std::memcmp(&running, &agari_checker, sizeof running));
    EXPECT_FALSE(any_sound());
  }
}

// In edit mode the trial button and the dora button are ignored: the state stays CHECKER_EDIT and
// dora_count stays 0.
TEST_F(Checker, TrialButtonsNeedAReadyHand) {
  click(agari_checker_left_click, 86, 480);
  click(agari_checker_left_click, 450, 450);
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  EXPECT_EQ(0, agari_checker.dora_count);
}

}  // namespace
