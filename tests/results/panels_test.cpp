/*
 * Tests the result panels' drawing by filling the whole board with a marker colour, drawing one
 * part, and comparing pixel blocks of board_surface with blocks of SHEET_RESULT at fixed offsets.
 * The helpers find glyphs by their position on the sheet: digits, signs, rule pieces, 翻, 符, 点 and
 * the limit words, plus each yaku's strip as yaku_strip_source reports it. The tests cover the
 * score-change box, the yaku columns and bottom line of draw_agari_yaku, the fu text builders, and
 * the fu panel that option.show_fu_detail switches on. ResultTest's own SetUp runs before the
 * board is cleared, so every test starts from a board filled with the marker.
 */
#include "draw/result_panels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "draw/draw.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "core/score.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "tests/results/results_fixture.h"

namespace {

// Filled over the whole board before each draw, so untouched() treats any other colour as
// something written.
constexpr uint32_t kMarker = 0x123456;

class Panels : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    clear_board();
  }
  static void clear_board() { pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker); }
  // The w x h block at (dx, dy) of the board equals the block at (sx, sy) of SHEET_RESULT.
  static bool copied(int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; y++)
      for (int32_t x = 0; x < w; x++)
        if (pf_pixel(board_surface, dx + x, dy + y) != pf_pixel(sheet(SHEET_RESULT), sx + x, sy + y)) return false;
    return true;
  }
  // Digit glyphs sit side by side in one sheet row, 10 by 20 each, e.g. 7 at x 270, y 460; in the
  // same row the plus sits at x 300 and the minus at x 310.
  static bool digit(int32_t d, int32_t x, int32_t y) { return copied(x, y, 200 + 10 * d, 460, 10, 20); }
  // The region looks as the panel box alone would draw it.
  static bool box_only(int32_t bx, int32_t by, int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<uint32_t> now;
    for (int32_t j = 0; j < h; j++)
      for (int32_t i = 0; i < w; i++) now.push_back(pf_pixel(board_surface, x + i, y + j));
    clear_board();
    draw_box(0, bx, by, 21, 11);
    size_t k = 0;
    bool same = true;
    for (int32_t j = 0; j < h; j++)
      for (int32_t i = 0; i < w; i++) same = same && now[k++] == pf_pixel(board_surface, x + i, y + j);
    return same;
  }
  static bool untouched(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t j = 0; j < h; j++)
      for (int32_t i = 0; i < w; i++)
        if (pf_pixel(board_surface, x + i, y + j) != kMarker) return false;
    return true;
  }
};

// Digits sit 11 pixels apart, with the rightmost place at x + 80. The rows are before at y + 10,
// change at y + 35 and after at y + 70. 25003 shows as 25000, and after the -8000 change the after
// row shows 17000.
TEST_F(Panels, ScoreBoxRowsDropTheTieDigitAndSignTheChange) {
  constexpr int32_t x = 100, y = 100;
  draw_ten_change(x, y, 25003, -8000);
  // 25000: five places, i = 1..5.
  const int32_t before[] = {2, 5, 0, 0, 0};
  for (int32_t i = 0; i < 5; i++) EXPECT_TRUE(digit(before[i], x + 25 + 11 * (i + 1), y + 10)) << i;
  EXPECT_TRUE(untouched(x + 25, y + 10, 11, 20)) << "no leading zero";
  EXPECT_TRUE(untouched(x + 12, y + 10, 13, 20)) << "no sign on a positive score";
  // -8000: four places, minus at j = 2.
  const int32_t change[] = {8, 0, 0, 0};
  for (int32_t i = 0; i < 4; i++) EXPECT_TRUE(digit(change[i], x + 25 + 11 * (i + 2), y + 35)) << i;
  EXPECT_TRUE(copied(x + 32, y + 35, 310, 460, 10, 20)) << "minus";
  // 17000 after.
  const int32_t after[] = {1, 7, 0, 0, 0};
  for (int32_t i = 0; i < 5; i++) EXPECT_TRUE(digit(after[i], x + 25 + 11 * (i + 1), y + 70)) << i;
  // The rule at y + 58.
  EXPECT_TRUE(copied(x + 10, y + 58, 330, 470, 10, 10));
  for (int32_t i = 0; i < 8; i++) EXPECT_TRUE(copied(x + 20 + 10 * i, y + 58, 340, 470, 10, 10));
  EXPECT_TRUE(copied(x + 100, y + 58, 350, 470, 10, 10));
}

TEST_F(Panels, ScoreBoxShowsZeroAsOneDigitAndSignsByMagnitude) {
  constexpr int32_t x = 300, y = 300;
  draw_ten_change(x, y, 2, 0);
  for (int32_t row : {10, 35, 70}) {
    EXPECT_TRUE(digit(0, x + 80, y + row)) << row;
    EXPECT_TRUE(untouched(x + 12, y + row, 68, 20)) << "a single 0 and no sign, row " << row;
  }

  struct Case {
    int32_t change, sign_x_j;
    bool plus;
  };
  // sign_x_j is six minus the digit count: 12000 has five digits, so its plus is at x + 22, and
  // -100000 has six, so its minus is at x + 12.
  const Case cases[] = {{12000, 1, true}, {300, 3, true}, {-100000, 0, false}, {-50, 4, false}};
  for (const Case& c : cases) {
    clear_board();
    draw_ten_change(x, y, 0, c.change);
    EXPECT_TRUE(copied(x + 12 + 10 * c.sign_x_j, y + 35, c.plus ? 300 : 310, 460, 10, 20)) << c.change;
    if (!c.plus) {
      // Starting from 0, the after row equals the change, so it carries the same minus.
      EXPECT_TRUE(copied(x + 12 + 10 * c.sign_x_j, y + 70, 310, 460, 10, 20)) << "after is negative too";
    }
  }
  clear_board();
  // -1502 shows as -1500 with its minus at x + 32, and after adding 3000 the after row shows 1500
  // with no sign.
  draw_ten_change(x, y, -1502, 3000);
  EXPECT_TRUE(copied(x + 32, y + 10, 310, 460, 10, 20)) << "-1500 keeps its minus";
  EXPECT_TRUE(digit(1, x + 25 + 11 * 2, y + 10));
  EXPECT_TRUE(digit(1, x + 25 + 11 * 2, y + 70)) << "1500 after";
  EXPECT_TRUE(untouched(x + 12, y + 70, 13, 20));
}

TEST_F(Panels, YakuStripsFillColumnsOfFiveWithTheirHan) {
  constexpr int32_t x = 150, y = 115;
  const int32_t yaku[] = {YAKU_RIICHI, YAKU_IPPATSU, YAKU_TANYAO, YAKU_PINFU, YAKU_IIPEIKOU, YAKU_DORA};
  for (int32_t n : yaku) yaku_flags[n] = 1;
  // With agari.open 0 the closed han is shown, so the dora strip reads 12.
  yaku_table[YAKU_DORA].han_menzen = 12;  // the scorer's dora count
  agari.open = 0;
  draw_agari_yaku(x, y);
  for (int32_t k = 0; k < 6; k++) {
    int32_t sx, sy;
    yaku_strip_source(yaku[k], &sx, &sy);
    // Column k / 5 is 190 pixels wide and row k % 5 is 26 pixels tall, starting 19 below the panel
    // top, so the sixth yaku, the dora, opens the second column.
    const int32_t cx = x + 190 * (k / 5), ry = y + 19 + 26 * (k % 5);
    // The han digits sit over the strip's right end.
    EXPECT_TRUE(copied(cx + 33, ry, sx, sy, 122, 20)) << "yaku " << yaku[k];
    EXPECT_TRUE(copied(cx + 177, ry + 1, 320, 440, 20, 20)) << "翻 of yaku " << yaku[k];
  }
  // Units sit at cx + 165 and tens at cx + 155; riichi's single digit leaves the tens place
  // showing the strip itself.
  EXPECT_TRUE(digit(1, x + 165, y + 19)) << "riichi 1 han";
  EXPECT_TRUE(copied(x + 155, y + 19, 122, 20, 10, 20)) << "no tens digit: the strip shows";
  EXPECT_TRUE(digit(1, x + 190 + 155, y + 19)) << "dora 12: tens";
  EXPECT_TRUE(digit(2, x + 190 + 165, y + 19)) << "dora 12: units";
}

TEST_F(Panels, YakuStripSourcesFollowTheSheetColumns) {
  struct Case {
    int32_t n, sx, sy;
  };
  const Case cases[] = {{YAKU_MENZEN_TSUMO, 0, 0},   {YAKU_SHOUSANGEN, 0, 420}, {YAKU_RYANPEIKOU, 170, 0},
                        {YAKU_NAGASHI_MANGAN, 170, 420}, {YAKU_SHIISANPUTA, 340, 0}, {YAKU_KANBURI, 340, 200},
                        {13, 0, 0},                  {99, 0, 0}};
  // The sheet holds strip columns at x 0, 170 and 340; ids 13 and 99 both come back as 0, 0 here.
  for (const Case& c : cases) {
    int32_t sx = -1, sy = -1;
    yaku_strip_source(c.n, &sx, &sy);
    EXPECT_EQ(c.sx, sx) << c.n;
    EXPECT_EQ(c.sy, sy) << c.n;
  }
}

TEST_F(Panels, MoreThanTenYakuGoOnInAThirdColumnClippedAtTheBoardEdge) {
  // Eleven flags: ten fill the first two columns, and the eleventh opens a third column 380 pixels
  // to the right.
  const int32_t yaku[] = {0, 2, 3, 4, 5, 6, 7, 8, 10, 20, 21};
  for (int32_t n : yaku) yaku_flags[n] = 1;
  int32_t sx, sy;
  yaku_strip_source(21, &sx, &sy);
  draw_agari_yaku(150, 115);
  // The eleventh strip starts at 150 + 380 + 33 = 563; what fits the board is drawn.
  EXPECT_TRUE(copied(563, 115 + 19, sx, sy, 122, 20));
  EXPECT_TRUE(digit(2, 150 + 380 + 165, 115 + 19)) << "ittsu's 2 han";
  clear_board();
  draw_agari_yaku(49, 115);
  // With the panel at x 49, the third column's strip starts at 49 + 380 + 33 = 462 and its 翻 at 49
  // + 380 + 177.
  EXPECT_TRUE(copied(49 + 413, 115 + 19, sx, sy, 122, 20)) << "whole when the panel sits left";
  EXPECT_TRUE(copied(49 + 380 + 177, 115 + 20, 320, 440, 20, 20)) << "翻";
}

TEST_F(Panels, BottomLineReadsFuHanLimitAndPoints) {
  // The bottom line runs right to left: 点 at x + 356, then the points with units at x + 344
  // stepping 11 left, then 翻 at x + 271 with the han before it, then 符 at x + 232 with the fu
  // before it. So 40 fu writes 0 at x + 220 and 4 at x + 209.
  constexpr int32_t x = 150, y = 115, ly = y + 178;
  yaku_flags[YAKU_RIICHI] = 1;
  agari_ten = 7700;
  agari_fu = 40;
  agari_han = 3;
  agari_limit = 0;
  draw_agari_yaku(x, y);
  EXPECT_TRUE(copied(x + 356, ly, 340, 440, 20, 20)) << "点";
  const int32_t points[] = {0, 0, 7, 7};  // units first
  for (int32_t i = 0; i < 4; i++) EXPECT_TRUE(digit(points[i], x + 344 - 11 * i, ly)) << i;
  EXPECT_TRUE(copied(x + 271, ly, 320, 440, 20, 20)) << "翻";
  EXPECT_TRUE(digit(3, x + 259, ly));
  EXPECT_TRUE(copied(x + 232, ly, 300, 440, 20, 20)) << "符";
  EXPECT_TRUE(digit(0, x + 220, ly));
  EXPECT_TRUE(digit(4, x + 209, ly));

  clear_board();
  std::memset(yaku_flags, 0, sizeof yaku_flags);
  yaku_flags[YAKU_KOKUSHI] = 1;
  agari_ten = 32000;
  agari_fu = 0;
  agari_han = 0;
  agari_limit = LIMIT_YAKUMAN;
  draw_agari_yaku(x, y);
  // 32000 with the units first.
  const int32_t yakuman[] = {0, 0, 0, 2, 3};
  for (int32_t i = 0; i < 5; i++) EXPECT_TRUE(digit(yakuman[i], x + 344 - 11 * i, ly)) << i;
  // The 40-pixel 役満 word ends 20 pixels left of x + 300.
  EXPECT_TRUE(copied(x + 300 - 40 - 20, ly, 260, 440, 40, 20)) << "役満 left of the points";
  int32_t ksx, ksy;
  yaku_strip_source(YAKU_KOKUSHI, &ksx, &ksy);
  // The yakuman strip is compared across its full 170 pixels, since no han digits cover its end.
  EXPECT_TRUE(copied(x + 33, y + 19, ksx, ksy, 170, 20)) << "a yakuman shows its strip only, no han over it";
  EXPECT_TRUE(box_only(x, y, x + 20, ly, 200, 20)) << "no han or fu";

  // Although fu 30 and han 5 are set, a mangan of renhou or paarenchan writes 満貫 60 pixels left of
  // x + 311 and shows no han or fu.
  for (int32_t n : {YAKU_RENHOU, YAKU_PAARENCHAN}) {
    clear_board();
    std::memset(yaku_flags, 0, sizeof yaku_flags);
    yaku_flags[n] = 1;
    agari_ten = 8000;
    agari_fu = 30;
    agari_han = 5;
    agari_limit = LIMIT_MANGAN;
    draw_agari_yaku(x, y);
    EXPECT_TRUE(copied(x + 311 - 60, ly, 0, 440, 40, 20)) << "満貫";
    EXPECT_TRUE(box_only(x, y, x + 20, ly, 200, 20)) << n << ": no han or fu";
  }
}

// Each line is the label right-aligned with full-width spaces, then a colon and the fu, with _
// padding a single digit; a value its kind has no line for gives an empty string.
TEST_F(Panels, FuItemLines) {
  struct Case {
    int32_t kind, value;
    const char* line;
  };
  const Case cases[] = {
      {FU_BASE, 0, "　　　　　基本：20符"},
      {FU_MENZEN_RON, 0, "　　　門前ロン：10符"},
      {FU_TSUMO, 2, "　　　　　ツモ：_2符"},
      {FU_PENCHAN, 2, "ペンチャン待ち：_2符"},
      {FU_KOKUSHI, 0, "　　　国士無双：----"},
      {FU_PAIR, 0, "　雀頭(ダブ風)：_4符"},
      {FU_PAIR, 3, "　雀頭(三元牌)：_2符"},
      {FU_PAIR, 4, ""},
      {FU_MINKO, 2, "　　 明刻(2萬)：_2符"},
      {FU_MINKO, 1, "　　 明刻(1萬)：_4符"},
      {FU_ANKO, 31, "　　　暗刻(東)：_8符"},
      {FU_MINKAN, 1, "　　 明槓(1萬)：16符"},
      {FU_ANKAN, 29, "　　 暗槓(9索)：32符"},
      {FU_ANKO, 15, "　　 暗刻(5筒)：_4符"},
      {FU_ANKAN, 36, "　　　暗槓(発)：32符"},
      {FU_ANKO, 20, ""},
      {FU_ANKO, 38, ""},
      {FU_ANKO, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, fu_item_line(c.kind, c.value)) << c.kind << " " << c.value;
}

// Raw fu rounds up to the next ten and shows as raw ⇒ rounded, e.g. 68 ⇒ 70; without rounding only
// the raw value shows. An open ron at 20 shows 30 with FU_NOTE_OPEN_RON, a tsumo pinfu keeps 20
// with its own note, and chiitoi or kokushi give no total.
TEST_F(Panels, FuTotalAndNote) {
  struct Case {
    int32_t naki_open, tsumo, tsumo_pinfu;
    fu_item items[3];
    int32_t raw;
    const char* total;
    int32_t note;
  };
  const Case cases[] = {
      {1, 0, 1, {{FU_BASE, 0}, {0, 0}, {0, 0}}, 20, "　　　　20符 ⇒ 30符", FU_NOTE_OPEN_RON},
      {0, 1, 1, {{FU_BASE, 0}, {0, 0}, {0, 0}}, 20, "　　　　　　　 20符", FU_NOTE_TSUMO_PINFU},
      {0, 1, 0, {{FU_BASE, 0}, {FU_TSUMO, 2}, {0, 0}}, 22, "　　　 22符 ⇒  30符", FU_NOTE_NONE},
      {0, 0, 1, {{FU_BASE, 0}, {FU_MENZEN_RON, 0}, {FU_ANKO, 31}}, 38, "　　　 38符 ⇒  40符", FU_NOTE_NONE},
      {1, 0, 1, {{FU_BASE, 0}, {FU_MINKAN, 1}, {FU_ANKAN, 31}}, 68, "　　　 68符 ⇒  70符", FU_NOTE_NONE},
      {0, 0, 1, {{FU_BASE, 0}, {FU_MENZEN_RON, 0}, {0, 0}}, 30, "　　　　　　　 30符", FU_NOTE_NONE},
      {0, 0, 1, {{FU_CHIITOI, 25}, {0, 0}, {0, 0}}, 25, "", FU_NOTE_NONE},
      {0, 1, 1, {{FU_KOKUSHI, 0}, {0, 0}, {0, 0}}, 0, "", FU_NOTE_NONE},
  };
  for (const Case& c : cases) {
    // Every FU_ITEMS entry is cleared first, so no item from the previous case remains beyond the
    // three set here.
    std::memset(fu_items, 0, sizeof(fu_item) * FU_ITEMS);
    for (int32_t i = 0; i < 3; i++) fu_items[i] = c.items[i];
    fu_raw = c.raw;
    // The winner is seat 2, so seat 2's naki_open decides whether the hand is open.
    agari.winner = 2;
    agari.tsumo = c.tsumo;
    seat_player[2].naki_open = c.naki_open;
    rule.tsumo_pinfu = c.tsumo_pinfu;
    EXPECT_EQ(c.total, fu_total_line()) << c.raw;
    EXPECT_EQ(c.note, fu_note_kind()) << c.raw;
  }
}

// With the option off nothing on the board changes; with it on, a nagashi win gets only the empty
// box, and any other win gets its lines written.
TEST_F(Panels, FuPanelOnlyWithTheOptionAndEmptyForNagashi) {
  fu_items[0] = {FU_BASE, 0};
  fu_raw = 30;
  option.show_fu_detail = 0;
  draw_fu_detail(473, 115);
  EXPECT_TRUE(untouched(0, 0, PF_BOARD_W, PF_BOARD_H));

  option.show_fu_detail = 1;
  yaku_flags[YAKU_NAGASHI_MANGAN] = 1;
  draw_fu_detail(473, 115);
  // The box only: its inside is the plain white of the box's middle piece.
  const uint32_t inside = pf_pixel(board_surface, 473 + 100, 115 + 150);
  // Samples every 7th pixel in both directions across the inside of the box.
  for (int32_t yy = 137; yy < 393; yy += 7)
    for (int32_t xx = 495; xx < 650; xx += 7) ASSERT_EQ(inside, pf_pixel(board_surface, xx, yy)) << xx << "," << yy;

  clear_board();
  yaku_flags[YAKU_NAGASHI_MANGAN] = 0;
  draw_fu_detail(473, 115);
  bool ink = false;
  // Looks along row y + 28 for any pixel that differs from the box's inside, which the base line
  // would leave.
  for (int32_t xx = 493; xx < 660 && !ink; xx++) ink = pf_pixel(board_surface, xx, 115 + 28) != inside;
  EXPECT_TRUE(ink) << "the base line is written";
}

}  // namespace
