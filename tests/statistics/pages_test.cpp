// The statistics pages read back from the board: the frame, each page's labels and figures for
// an empty set and for a played one, and the guarded quotients of the edge cases.
#include <span>
#include <string>
#include <vector>

#include "app/frame.h"
#include "draw/graphics.h"
#include "records/data_file.h"
#include "records/pages/seiseki_pages.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "state/yaku.h"
#include "tests/statistics/pages_fixture.h"

namespace {

using Pages = PagesTest;

// The ten page scenes in the order of the first test's table: the starting-hand page 2300, which
// has no up arrow, comes first, and the dora page 2620, which has no down arrow, comes last; the
// final test paints each one through the frame.
constexpr int32_t kChain[] = {2300, 2200, 2100, 2000, 2500, 2510, 2520, 2600, 2610, 2620};

// The 20 x 20 block at (x, y) of the board is the arrow cell at sheet x `cell` of the result
// sheet's arrow row.
bool arrow_at(int32_t x, int32_t y, int32_t cell) {
  // Each of the 400 pixels is compared with the result sheet's arrow row at y 420, and the first
  // mismatch returns false. The cells used here sit 20 px apart: 340 up, 360 down, 380 left and
  // 400 right when unlit, and 420, 440, 460 and 480 when lit.
  for (int32_t yy = 0; yy < 20; yy++)
    for (int32_t xx = 0; xx < 20; xx++)
      if (pf_pixel(board_surface, x + xx, y + yy) != pf_pixel(sheet(SHEET_RESULT), cell + xx, 420 + yy)) return false;
  // Reached only when the whole block matches the cell.
  return true;
}

// A row of one figure for the whole set, for the dealer and for the non-dealer, and the x of
// its label and of each of the three columns.
struct column_row {
  // The row's top y, shared by all four texts.
  int32_t y;
  const char* label;
  // Text for the whole set; oya and ko hold the dealer and non-dealer texts, which stand further
  // right.
  const char* all;
  const char* oya;
  const char* ko;
};
// The matches page uses {300, 410, 490, 570} and the riichi page {75, 200, 260, 320}, so each page
// passes its own x values.
struct column_xs {
  int32_t label, all, oya, ko;
};

// Checks every row with EXPECT, not ASSERT, so every wrong cell is reported. Each failure carries
// its row's y so the row can be told apart.
void expect_column_rows(const column_xs& x, std::span<const column_row> rows) {
  for (const column_row& r : rows) {
    EXPECT_TRUE(shows(x.label, r.y, r.label)) << r.y;
    EXPECT_TRUE(shows(x.all, r.y, r.all)) << r.y;
    EXPECT_TRUE(shows(x.oya, r.y, r.oya)) << r.y;
    EXPECT_TRUE(shows(x.ko, r.y, r.ko)) << r.y;
  }
}

// True only when the 20 x 20 block is pure PF_WHITE, so an arrow that is missing also leaves no
// partial drawing behind.
bool white_block(int32_t x, int32_t y) {
  for (int32_t yy = 0; yy < 20; yy++)
    for (int32_t xx = 0; xx < 20; xx++)
      if (pf_pixel(board_surface, x + xx, y + yy) != PF_WHITE) return false;
  return true;
}

// Each page is drawn for set 13 and checked for its title at (90, 40), the set name at (90, 70)
// and the four arrows. Left and right are always present; up is missing only on 2300 and down only
// on 2620.
TEST_F(Pages, EveryPageHasTheFrameWithItsTitleNameAndArrows) {
  const struct {
    int32_t scene;
    const char* title;
    bool up, down;
  } pages[] = {
      {2300, "配牌時13枚のシャンテン数　( 親も13枚時に集計 )", false, true},
      {2200, "対局データ", true, true},
      {2100, "対局データ 立直", true, true},
      {2000, "対局データ", true, true},
      {2500, "あがった役の回数と割合 1", true, true},
      {2510, "あがった役の回数と割合 2", true, true},
      {2520, "あがった役の回数と割合 ローカル役", true, true},
      {2600, "和了と翻数", true, true},
      {2610, "和了と翻数", true, true},
      {2620, "和了とドラ数", true, false},
  };
  // Set 13's name line reads "COM13 (初心者)", the same on every page.
  seiseki_view_chara = 13;
  for (const auto& p : pages) {
    draw_page(p.scene);
    EXPECT_TRUE(shows(90, 40, p.title)) << p.scene;
    EXPECT_TRUE(shows(90, 70, "COM13 (初心者)")) << p.scene;
    EXPECT_TRUE(arrow_at(15, 340, 380)) << p.scene << " left";
    EXPECT_TRUE(arrow_at(685, 340, 400)) << p.scene << " right";
    // Comparing with the expected bool makes an arrow that is drawn where none belongs fail as
    // well as one that is missing.
    EXPECT_EQ(p.up, arrow_at(350, 15, 340)) << p.scene << " up";
    EXPECT_EQ(p.down, arrow_at(350, 685, 360)) << p.scene << " down";
    // A missing arrow must leave plain white, not some other picture.
    if (!p.up) {
      EXPECT_TRUE(white_block(350, 15)) << p.scene;
    }
    if (!p.down) {
      EXPECT_TRUE(white_block(350, 685)) << p.scene;
    }
    // The corner pixel stays white after every page is drawn.
    EXPECT_EQ(PF_WHITE, pf_pixel(board_surface, 719, 719)) << "the whole board is white";
  }
}

// Each case puts the pointer either on an arrow's top-left point or 20 px further in, for example
// (35, 360) for the left arrow at (15, 340). Both spots draw the lit cell, which sits 80 px right
// of the unlit one on the sheet.
TEST_F(Pages, AnArrowLightsUpInItsHighlightBox) {
  struct Case {
    int32_t mx, my;
    int32_t x, y, lit_cell;
  };
  const Case cases[] = {
      {15, 340, 15, 340, 460},  {35, 360, 15, 340, 460}, {350, 15, 350, 15, 420}, {370, 35, 350, 15, 420},
      {685, 340, 685, 340, 480}, {700, 360, 685, 340, 480}, {350, 685, 350, 685, 440}, {370, 700, 350, 685, 440},
  };
  for (const Case& c : cases) {
    // The pointer is set before drawing because the page picks the lit or unlit cell from mouse_x
    // and mouse_y as it draws.
    mouse_x = c.mx;
    mouse_y = c.my;
    draw_page(2000);
    EXPECT_TRUE(arrow_at(c.x, c.y, c.lit_cell)) << c.mx << ", " << c.my;
  }
  // The right and down arrows stay light at 701-705, where their click boxes still reach.
  mouse_x = 703;
  // The pointer is at the same height as the right arrow, 18 px past its 20 px cell.
  mouse_y = 350;
  draw_page(2000);
  EXPECT_TRUE(arrow_at(685, 340, 400));
  mouse_x = 360;
  mouse_y = 703;
  draw_page(2000);
  EXPECT_TRUE(arrow_at(350, 685, 360));
  // With the pointer below the board, the left arrow also stays unlit.
  EXPECT_TRUE(arrow_at(15, 340, 380));
}

// ---- A set without any hand played ----

TEST_F(Pages, MatchPageOfANewRecord) {
  // Counts beside a match count of 0 (only a damaged file holds them) still read 0.
  seiseki[4].chombo_naki_count = 2;
  // A match count of 0 has to guard these counts as well as the rates.
  seiseki[4].chombo_agari_count = 1;
  draw_page(2000);
  // A new record reads rank 新人 with 0 of 20 points and rating 1500.
  EXPECT_TRUE(shows(90, 100, "新人 ( 0 / 20 )　R1500"));
  EXPECT_TRUE(shows(70, 145, "　　　対局数"));
  EXPECT_TRUE(shows(190, 145, "        0"));
  // With 0 matches, all eight rates read 0.00, so no quotient divides by zero.
  for (int32_t y : {190, 220, 250, 280, 325, 355, 400, 430}) EXPECT_TRUE(shows(190, y, "     0.00")) << y;
  EXPECT_TRUE(shows(190, 475, "        0"));
  EXPECT_TRUE(shows(190, 505, "        0"));
  EXPECT_TRUE(shows(420, 60, "(全体)"));
  EXPECT_TRUE(shows(505, 60, " (親)"));
  EXPECT_TRUE(shows(590, 60, " (子)"));
  // The three columns 全体, 親 and 子 stand at x 410, 490 and 570.
  for (int32_t x : {410, 490, 570}) {
    EXPECT_TRUE(shows(x, 100, "       0"));
    for (int32_t y : {145, 175, 205, 235, 310, 385, 415, 490, 520, 595, 625}) EXPECT_TRUE(shows(x, y, "    0.00")) << y;
    // Count and point rows read a bare 0, while the rate rows above read 0.00.
    for (int32_t y : {265, 340, 445, 550}) EXPECT_TRUE(shows(x, y, "       0")) << y;
  }
}

TEST_F(Pages, RiichiPageOfANewRecord) {
  draw_page(2100);
  // The left table's header is a single text line that spaces out the three column names.
  EXPECT_TRUE(shows(90, 110, "　　　　　　　(全体)　 (親)　  (子)"));
  EXPECT_TRUE(shows(420, 70, "　 　　(全体)　 (親)　  (子)"));
  for (int32_t x : {200, 260, 320}) {
    EXPECT_TRUE(shows(x, 150, "    0"));
    for (int32_t y : {180, 210, 320, 350, 390}) EXPECT_TRUE(shows(x, y, " 0.00")) << y;
    // The two average rows show one decimal, "0.0", where the other rows show two.
    for (int32_t y : {250, 280}) EXPECT_TRUE(shows(x, y, "  0.0")) << y;
  }
  for (int32_t x : {480, 540, 600})
    for (int32_t y : {140, 170, 200, 230, 300, 330, 360, 390}) EXPECT_TRUE(shows(x, y, " 0.00")) << y;
  // Each of the six wait-shape rows pairs two quotients, and both read 0.00.
  for (int32_t x : {230, 360, 490})
    for (int32_t k = 0; k < 6; k++) EXPECT_TRUE(shows(x, 480 + 30 * k, " 0.00 /  0.00")) << k;
}

TEST_F(Pages, TenpaiAndStartingHandPagesOfANewRecord) {
  draw_page(2200);
  for (int32_t x : {310, 390, 470}) {
    EXPECT_TRUE(shows(x, 165, "       0"));
    for (int32_t y : {210, 240, 270, 300, 330, 360, 445, 475, 505}) EXPECT_TRUE(shows(x, y, "    0.00")) << y;
  }
  draw_page(2300);
  EXPECT_TRUE(shows(80, 120, "局数　　　　      0"));
  // The four average-shanten rows read "----" rather than a number when no deal was counted.
  for (int32_t i = 0; i < 4; i++) EXPECT_TRUE(shows(170, 195 + 30 * i, "----")) << i;
  // Shanten 0 to 6 in rows 30 px apart, so the last row is at 360 + 30 * 6 = 540.
  for (int32_t k = 0; k < 7; k++) EXPECT_TRUE(shows(115, 360 + 30 * k, "      0 ( 0.00％)")) << k;
  // The 国士無双 column has fourteen rows, one for each shanten from 0 to 13.
  for (int32_t k = 0; k < 14; k++) EXPECT_TRUE(shows(530, 150 + 30 * k, "      0 ( 0.00％)")) << k;
}

TEST_F(Pages, YakuHanAndDoraPagesOfANewRecord) {
  draw_page(2500);
  EXPECT_TRUE(shows(220, 150, "    0 ( 0.00％)"));
  EXPECT_TRUE(shows(220, 530, "    0 ( 0.00％)"));  // 小三元, the last of the two-han yaku
  draw_page(2610);
  // Four columns 135 px apart; an average with no wins shows "-.--翻".
  for (int32_t c = 0; c < 4; c++) {
    EXPECT_TRUE(shows(140 + 135 * c, 145, "     0 ( 0.00％)"));
    EXPECT_TRUE(shows(170 + 135 * c, 575, "-.--翻"));
  }
  draw_page(2620);
  // The dora page has a dealer half with its average at 325 and a non-dealer half with its average
  // at 585, and both are guarded.
  for (int32_t c = 0; c < 4; c++) {
    EXPECT_TRUE(shows(140 + 135 * c, 405, "     0 ( 0.00％)"));
    EXPECT_TRUE(shows(170 + 135 * c, 325, "-.--枚"));
    EXPECT_TRUE(shows(170 + 135 * c, 585, "-.--枚"));
  }
}

// ---- A played set ----

class Played : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    // The base set-up clears every record first, so the played total stands alone in
    // CHARA_HUMAN_ALL.
    put_played_record(CHARA_HUMAN_ALL);
  }
};

TEST_F(Played, MatchPage) {
  draw_page(2000);
  // The played total is rank 9級 with 15 of 20 points and rating 1528.
  EXPECT_TRUE(shows(90, 100, "9級 ( 15 / 20 )　R1528"));
  // Rates over the 3 matches are cut after two decimals, not rounded: 2 of 3 reads 66.66, and 1 of
  // 3 reads 33.33.
  const std::pair<int32_t, const char*> match_rows[] = {
      {145, "        3"}, {190, "    33.33"}, {220, "    33.33"}, {250, "     0.00"}, {280, "    33.33"},
      {325, "     2.33"}, {355, "   +6.33"},  {400, "    66.66"}, {430, "    33.33"}, {475, "        1"},
      {505, "        1"},
  };
  for (const auto& [y, text] : match_rows) EXPECT_TRUE(shows(190, y, text)) << y;

  // 局数 30 = 9 as dealer + 21 as non-dealer. The 和了率 row is 8 of 30 = 26.66, 3 of 9 = 33.33 and 5
  // of 21 = 23.80, and the 放銃率 row is 4/30, 1/9 and 3/21, each cut after two decimals.
  const column_row rows[] = {
      {100, "　　　局数", "      30", "       9", "      21"},
      {145, "　　和了率", "   26.66", "   33.33", "   23.80"},
      {175, "　　ツモ率", "   42.85", "   33.33", "   50.00"},
      {205, "　平均巡数", "   10.57", "   10.00", "   11.00"},
      {235, "平均ドラ数", "    1.00", "    1.33", "    0.75"},
      {265, "　平均得点", "    9512", "    8966", "    9840"},
      {310, "　　放銃率", "   13.33", "   11.11", "   14.28"},
      {340, "　平均得点", "    4950", "    5200", "    4866"},
      {385, "　　立直率", "   20.00", "   22.22", "   19.04"},
      {415, "　　成功率", "   66.66", "  100.00", "   50.00"},
      {445, "　平均得点", "    9300", "   12000", "    6600"},
      {490, "　　副露率", "   30.00", "   33.33", "   28.57"},
      {520, "　　成功率", "   33.33", "   33.33", "   33.33"},
      {550, "　平均得点", "    2300", "    2900", "    2000"},
      {595, "　　流局率", "   20.00", "   22.22", "   19.04"},
      {625, "テンパイ率", "   33.33", "   50.00", "   25.00"},
  };
  expect_column_rows({300, 410, 490, 570}, rows);
}

TEST_F(Played, TheMatchPageSaysWhileTheRecordsCouldNotBeSaved) {
  draw_page(2000);
  EXPECT_FALSE(ink_at(90, 655));
  // The next write is made to fail, and the assertion below confirms that save_data_file then
  // returns 0.
  data_file_fail_next_write_after(0);
  ASSERT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  data_file_keep_unsaved(DATA_FILE_SEISEKI);
  draw_page(2000);
  // The notice line appears at y 655 only while the failed save stays unsaved.
  EXPECT_TRUE(shows(90, 655, "・ 対局データを保存できませんでした"));
  EXPECT_TRUE(shows(300, 625, "テンパイ率")) << "the rest of the page as ever";

  // This save succeeds, returning 1, and the notice is gone on the next draw.
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  draw_page(2000);
  EXPECT_FALSE(ink_at(90, 655)) << "saved at the next chance";
}

TEST_F(Played, AveragePointsCarryTheirSignAndARankOutsideTheTablesDrawsNoLine) {
  const struct {
    int32_t matches, points;
    const char* text;
  } cases[] = {{4, 50, "  +12.50"}, {4, -13, "   -3.25"}, {3, 0, "     0.00"}, {3, 1, "   +0.33"}};
  for (const auto& c : cases) {
    seiseki[4].match_count = c.matches;
    seiseki[4].point_total = c.points;
    draw_page(2000);
    EXPECT_TRUE(shows(190, 355, c.text)) << c.points << " over " << c.matches;
  }
  // For a rank of -1 or 20 the page draws nothing where the rank and point text would start, but
  // still draws the rest of the page.
  for (int32_t dan : {-1, 20}) {
    seiseki[4].dan = dan;
    draw_page(2000);
    EXPECT_FALSE(ink_at(90, 100)) << dan;
    EXPECT_FALSE(ink_at(150, 100)) << dan;
    EXPECT_TRUE(shows(190, 145, "        3")) << "the rest of the page is drawn";
  }
  // At rank 19 the line reads 十段, and the point ceiling becomes 4000 instead of 20.
  seiseki[4].dan = 19;
  seiseki[4].dan_point = 60;
  draw_page(2000);
  EXPECT_TRUE(shows(90, 100, "十段 ( 60 / 4000 )　R1528"));
}

TEST_F(Played, RiichiPage) {
  draw_page(2100);
  // 6 riichi = 2 as dealer + 4 as non-dealer. 2 of 2 won reads "100.0" so that it fits the same
  // five characters as "66.66" (4 of 6) and "50.00" (2 of 4).
  const column_row rows[] = {
      {150, "　立直の回数", "    6", "    2", "    4"}, {180, "　　　和了率", "66.66", "100.0", "50.00"},
      {210, "　ツモの割合", "50.00", "50.00", "50.00"}, {250, "立直の平均巡", "  8.8", "  7.5", "  9.5"},
      {280, "待ち牌平均数", "  3.8", "  4.5", "  3.5"}, {320, "　　　一発率", "16.66", "50.00", " 0.00"},
      {350, "　ツモの割合", "100.0", "100.0", " 0.00"}, {390, "　フリテン率", "16.66", " 0.00", "25.00"},
  };
  expect_column_rows({75, 200, 260, 320}, rows);
  // Places and order: the dealer and non-dealer columns over their own riichi.
  EXPECT_TRUE(shows(420, 110, "立直した順位"));
  EXPECT_TRUE(shows(420, 140, "　1位"));
  EXPECT_TRUE(shows(480, 140, "50.00"));
  EXPECT_TRUE(shows(540, 140, "50.00"));
  EXPECT_TRUE(shows(600, 140, "50.00"));
  EXPECT_TRUE(shows(480, 200, "16.66"));
  EXPECT_TRUE(shows(540, 200, " 0.00"));
  EXPECT_TRUE(shows(600, 200, "25.00"));
  EXPECT_TRUE(shows(420, 270, "何人目に立直したか"));
  EXPECT_TRUE(shows(420, 300, "1人目"));
  EXPECT_TRUE(shows(480, 300, "83.33"));
  EXPECT_TRUE(shows(540, 300, "100.0"));
  EXPECT_TRUE(shows(600, 300, "75.00"));
  // Wait shapes: won over its riichi, then its share of every riichi.
  EXPECT_TRUE(shows(90, 480, "単騎待ち"));
  EXPECT_TRUE(shows(230, 480, " 0.00 / 16.66"));
  EXPECT_TRUE(shows(360, 480, " 0.00 /  0.00"));
  EXPECT_TRUE(shows(490, 480, " 0.00 / 25.00"));
  EXPECT_TRUE(shows(230, 540, "100.0 / 16.66"));
  EXPECT_TRUE(shows(360, 540, "100.0 / 50.00"));
  EXPECT_TRUE(shows(490, 540, " 0.00 /  0.00"));
  EXPECT_TRUE(shows(90, 630, "他"));
  EXPECT_TRUE(shows(230, 630, "100.0 / 50.00"));
  EXPECT_TRUE(shows(490, 630, "100.0 / 50.00"));
  EXPECT_TRUE(shows(90, 660, "　　　　　　　　　　　　　　　　 　　　　　　　[ 和了率 / 立直割合 ] "));
}

TEST_F(Played, TenpaiPage) {
  draw_page(2200);
  // The tenpai figures are fractions of one, not percents: 16 of 30 = 0.53, 5 of 9 = 0.55 and 11
  // of 21 = 0.52.
  const column_row rows[] = {
      {165, "　　　局数", "      30", "       9", "      21"}, {210, "テンパイ率", "    0.53", "    0.55", "    0.52"},
      {240, "　　 1人目", "    0.20", "    0.22", "    0.19"}, {270, "　　 2人目", "    0.13", "    0.11", "    0.14"},
      {300, "　　 3人目", "    0.10", "    0.11", "    0.09"}, {330, "　　 4人目", "    0.10", "    0.11", "    0.09"},
      {360, "　　平均巡", "   10.00", "    9.60", "   10.18"},
  };
  expect_column_rows({190, 310, 390, 470}, rows);
  // The wait counts' labels stand further right.
  const column_row wait_rows[] = {
      {445, "残り3枚", "    0.00", "    0.00", "    0.00"},
      {475, "残り2枚", "    0.16", "    0.00", "    0.25"},
  };
  // The label x moves from 190 to 213, but the value columns stay the same.
  expect_column_rows({213, 310, 390, 470}, wait_rows);
  EXPECT_TRUE(shows(190, 410, "ドラでない字牌の単騎待ち立直 待ち牌数の割合"));
  EXPECT_TRUE(shows(80, 580, "麻雀AIを確認するためのデータです。一般的なデータではありません。"));
  EXPECT_TRUE(shows(80, 610, "・テンパイ率：その局で1回でもテンパイしたかどうか(維持しなくても可)"));
  EXPECT_TRUE(shows(80, 640, "・平均巡：その局で最初にテンパイしたときの巡の平均値"));
}

TEST_F(Played, TenpaiFiguresAreFractionsOfOneCutAfterTwoDecimals) {
  seiseki[4].kyoku_count[0] = 8;
  seiseki[4].kyoku_count[1] = 12;
  seiseki[4].tenpai_count[0] = 3;
  seiseki[4].tenpai_count[1] = 6;
  seiseki[4].tenpai_junme_total[0] = 200;
  seiseki[4].tenpai_junme_total[1] = 279;  // with 40 tenpai hands below: 11.975 on average
  draw_page(2200);
  // The totals row takes the sum of both halves: (3 + 6) / (8 + 12) = 0.45.
  EXPECT_TRUE(shows(310, 210, "    0.45")) << "9 of 20";
  // 3 of 8 = 0.375 is cut to 0.37. Averaging the two halves, (0.375 + 0.5) / 2, would give 0.43
  // instead.
  EXPECT_TRUE(shows(390, 210, "    0.37")) << "3 of 8, not the mean of the halves";
  seiseki[4].tenpai_count[0] = 15;
  seiseki[4].tenpai_count[1] = 25;
  draw_page(2200);
  // 479 turns over 40 tenpai hands is 11.975, which is cut to 11.97.
  EXPECT_TRUE(shows(310, 360, "   11.97"));
}

TEST_F(Played, StartingHandPage) {
  draw_page(2300);
  EXPECT_TRUE(shows(80, 120, "局数　　　　     31"));
  EXPECT_TRUE(shows(80, 165, "平均シャンテン数"));
  const char* const forms[4] = {" 　　全体", " 　四面子", " 　七対子", " 国士無双"};
  // Divided by the 30 hands played, not the 31 deals.
  const char* const averages[4] = {"    3.56", "    3.76", "    4.26", "   10.30"};
  for (int32_t i = 0; i < 4; i++) {
    EXPECT_TRUE(shows(80, 195 + 30 * i, forms[i])) << i;
    EXPECT_TRUE(shows(170, 195 + 30 * i, averages[i])) << i;
  }
  EXPECT_TRUE(shows(80, 330, "全体"));
  EXPECT_TRUE(shows(80, 360, " 0"));
  EXPECT_TRUE(shows(80, 540, " 6"));
  // Unlike the cut rates, these shares are rounded: 10 of 31 = 32.258… reads 32.26, and 1 of 31 =
  // 3.2258… reads 3.23.
  EXPECT_TRUE(shows(115, 450, "     10 (32.26％)"));
  EXPECT_TRUE(shows(280, 120, "四面子"));
  EXPECT_TRUE(shows(330, 240, "      9 (29.03％)"));
  EXPECT_TRUE(shows(280, 430, "七対子"));
  EXPECT_TRUE(shows(330, 580, "     12 (38.71％)"));
  EXPECT_TRUE(shows(495, 120, "国士無双"));
  // This is the row for 13 shanten, the last of the 国士無双 column's fourteen rows.
  EXPECT_TRUE(shows(495, 150 + 30 * 13, "13"));
  EXPECT_TRUE(shows(530, 150 + 30 * 13, "      1 ( 3.23％)"));
}

TEST_F(Played, YakuPages) {
  draw_page(2500);
  EXPECT_TRUE(shows(90, 120, "一翻役"));
  EXPECT_TRUE(shows(100, 150, "立直"));
  // 4 riichi wins out of 8 wins gives 50.00％.
  EXPECT_TRUE(shows(220, 150, "    4 (50.00％)"));
  EXPECT_TRUE(shows(390, 150, "一発"));
  EXPECT_TRUE(shows(510, 150, "    1 (12.50％)"));
  EXPECT_TRUE(shows(100, 300, "河底撈魚"));
  EXPECT_TRUE(shows(90, 350, "二翻役"));
  EXPECT_TRUE(shows(100, 530, "小三元"));
  EXPECT_TRUE(shows(156, 655, "[ 役牌は和了に複数役あっても1回で集計してあります ]"));

  draw_page(2510);
  EXPECT_TRUE(shows(90, 120, "三翻役"));
  EXPECT_TRUE(shows(220, 150, "    1 (12.50％)"));
  EXPECT_TRUE(shows(90, 230, "六翻役"));
  EXPECT_TRUE(shows(100, 260, "清一色"));
  EXPECT_TRUE(shows(90, 310, "特殊役"));
  EXPECT_TRUE(shows(100, 340, "ドラ"));
  EXPECT_TRUE(shows(220, 340, "    5 (62.50％)"));
  EXPECT_TRUE(shows(390, 340, "流し満貫"));
  EXPECT_TRUE(shows(90, 380, "役満"));
  EXPECT_TRUE(shows(100, 440, "国士無双"));
  EXPECT_TRUE(shows(220, 440, "    1 (12.50％)"));
  EXPECT_TRUE(shows(100, 620, "四槓子"));
  EXPECT_TRUE(shows(156, 655, "[ ドラは和了に複数枚あっても1回で集計してあります ]"));

  draw_page(2520);
  EXPECT_TRUE(shows(100, 150, "一色三同順"));
  EXPECT_TRUE(shows(390, 150, "三色通貫"));
  EXPECT_TRUE(shows(510, 150, "    1 (12.50％)"));
  EXPECT_TRUE(shows(390, 180, "三色連刻"));
  EXPECT_TRUE(shows(100, 260, "一色四同順"));
  EXPECT_TRUE(shows(90, 340, "特殊役"));
  EXPECT_TRUE(shows(100, 400, "十三不搭"));
  EXPECT_TRUE(shows(170, 630, "[ COMはローカル役を狙っていくことはありません ]"));

  // A yaku in every win shows its full share, a character wider.
  seiseki[4].yaku_count[YAKU_RIICHI] = 8;
  draw_page(2500);
  EXPECT_TRUE(shows(220, 150, "    8 (100.00％)"));
}

TEST_F(Played, HanPages) {
  draw_page(2600);
  // The dealer han page has four columns, 副露, 門前, 立直 and ダマ, starting at x 140 and 135 px apart.
  EXPECT_TRUE(shows(40, 115, "　［ 親 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ"));
  EXPECT_TRUE(shows(40, 145, "　　 1翻"));
  // Han rows start at 145 for 1 han and go down 30 px per han, so 145 + 30 * 12 = 505 is the
  // 13-han-or-more row.
  EXPECT_TRUE(shows(40, 505, "13翻以上"));
  EXPECT_TRUE(shows(40, 535, "　　役満"));
  EXPECT_TRUE(shows(40, 575, "　平均翻"));
  // Columns 副露, 門前, 立直, ダマ.
  EXPECT_TRUE(shows(140, 175, "     1 (100.00％)"));
  EXPECT_TRUE(shows(170, 575, "2.00翻"));
  // The two closed dealer wins are at 4 han (row 235) and 5 han (row 265), so their average below
  // is (4 + 5) / 2 = 4.50.
  EXPECT_TRUE(shows(275, 235, "     1 (50.00％)"));
  EXPECT_TRUE(shows(275, 265, "     1 (50.00％)"));
  EXPECT_TRUE(shows(305, 575, "4.50翻"));
  EXPECT_TRUE(shows(440, 575, "4.50翻"));
  // With no ダマ wins as dealer, the column reads 0 and its average is "-.--翻".
  EXPECT_TRUE(shows(545, 145, "     0 ( 0.00％)"));
  EXPECT_TRUE(shows(575, 575, "-.--翻"));
  EXPECT_TRUE(shows(110, 630, "[ 平均翻に役満は含んでいません。13翻以上は13翻で計算してあります ]"));

  draw_page(2610);
  EXPECT_TRUE(shows(40, 115, "　［ 子 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ"));
  // The closed wins: nagashi mangan (class 0, in no row), 3 han and a yakuman.
  EXPECT_TRUE(shows(275, 205, "     1 (50.00％)"));
  EXPECT_TRUE(shows(275, 535, "     1 (50.00％)"));
  EXPECT_TRUE(shows(305, 575, "3.00翻")) << "without the yakuman";
  EXPECT_TRUE(shows(545, 535, "     1 (100.00％)"));
  EXPECT_TRUE(shows(575, 575, "-.--翻")) << "yakuman only";
  EXPECT_TRUE(shows(170, 575, "2.00翻"));
}

TEST_F(Played, TwoYakumanAndThirteenHanOrMore) {
  seiseki_record& r = seiseki[4];
  r.han_dist[3][0][14] = 2;
  r.han_dist[1][0][13] = 1;  // 13 han or more weighs 13
  r.han_dist[1][0][2] = 1;
  draw_page(2600);
  EXPECT_TRUE(shows(545, 535, "     2 (100.00％)"));
  EXPECT_TRUE(shows(575, 575, "-.--翻"));
  EXPECT_TRUE(shows(140, 505, "     1 (50.00％)"));
  // The 副露 column now holds a 2-han win and a 13-han-or-more win. That is 1 of 2, or 50.00％, and
  // the average is (2 + 13) / 2 = 7.50.
  EXPECT_TRUE(shows(170, 575, "7.50翻"));
}

TEST_F(Played, DoraPage) {
  draw_page(2620);
  EXPECT_TRUE(shows(40, 115, "　［ 親 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ"));
  EXPECT_TRUE(shows(40, 145, "　　 0枚"));
  EXPECT_TRUE(shows(40, 295, "　　 5枚"));
  EXPECT_TRUE(shows(40, 325, "　　平均"));
  EXPECT_TRUE(shows(40, 375, "　［ 子 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ"));
  EXPECT_TRUE(shows(40, 585, "　　平均"));
  EXPECT_TRUE(shows(140, 175, "     1 (100.00％)"));
  EXPECT_TRUE(shows(170, 325, "1.00枚"));
  EXPECT_TRUE(shows(275, 175, "     1 (50.00％)"));
  // The two closed dealer wins average 1.50 dora.
  EXPECT_TRUE(shows(305, 325, "1.50枚"));
  EXPECT_TRUE(shows(275, 405, "     1 (50.00％)")) << "the yakuman counts as 0 dora";
  // Because the yakuman counts as 0 dora, the non-dealer's closed average is 0.50.
  EXPECT_TRUE(shows(305, 585, "0.50枚"));
  EXPECT_TRUE(shows(170, 585, "1.00枚"));
  EXPECT_TRUE(shows(57, 640, "[ 6枚以上は非表示ですが、計算には含まれます。役満はドラ0枚で計算されています ]"));

  // Seven dora: in the total and the average, in no row.
  seiseki_record& r = seiseki[4];
  r.dora_dist[1][0][6] = 1;
  r.dora_dist[1][0][7] += 7;
  draw_page(2620);
  EXPECT_TRUE(shows(140, 175, "     1 (50.00％)"));
  // There are now two wins in the column with 8 dora in all, so the average is 8 / 2 = 4.00. The
  // row still shows only the 1-dora win, as 1 of 2.
  EXPECT_TRUE(shows(170, 325, "4.00枚"));
}

TEST_F(Played, PagesShowTheSetBeingViewed) {
  put_played_record(22);
  // 11 dealer hands show in the dealer column at (490, 100), which proves the page reads set 22
  // and not the human's total.
  seiseki[22].kyoku_count[0] = 11;
  seiseki_view_chara = 22;
  draw_page(2000);
  EXPECT_TRUE(shows(90, 70, "COM22 (中級者)"));
  EXPECT_TRUE(shows(490, 100, "      11"));
  // A set id from outside the records is read modulo 40, as the browsing reads it.
  seiseki_view_chara = -18;
  draw_page(2000);
  EXPECT_TRUE(shows(90, 70, "COM22 (中級者)"));
}

TEST_F(Pages, TheFrameDrawsEachStatisticsSceneWithItsPage) {
  const std::pair<int32_t, scene_handler> pages[] = {
      {2000, scene_seiseki_match},      {2100, scene_seiseki_riichi}, {2200, scene_seiseki_tenpai},
      {2300, scene_seiseki_haipai},     {2500, scene_seiseki_yaku1},  {2510, scene_seiseki_yaku2},
      {2520, scene_seiseki_local_yaku}, {2600, scene_seiseki_han_oya}, {2610, scene_seiseki_han_ko},
      {2620, scene_seiseki_dora},       {2900, scene_seiseki_delete},
  };
  // The delete scene 2900 is mapped here, but it is not one of the pages kChain paints.
  for (const auto& [code, handler] : pages) EXPECT_EQ(handler, scene_handler_of(code)) << code;
  for (int32_t code : kChain) {
    scene_code = code;
    // The board is filled with a non-white color first, so the white pixel checked below can only
    // come from the page painting over it.
    pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, 0x123456);
    paint_frame();
    EXPECT_EQ(PF_WHITE, pf_pixel(board_surface, 5, 5)) << code;
    // Painting is checked to leave scene_code unchanged for each of the ten pages.
    EXPECT_EQ(code, scene_code) << "a page changes no scene";
  }
}

}  // namespace
