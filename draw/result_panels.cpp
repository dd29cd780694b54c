/*
 * Draws the win result panels onto the board: the yaku list with each han, and a total line of fu,
 * han, limit name and points, both from SHEET_RESULT glyphs; the fu breakdown as text; and the
 * before, change and after score box. fu_item_line, fu_total_line and fu_note_kind only build text
 * and choices from the shared win record, which draw_fu_detail lays out.
 */
#include "draw/result_panels.h"

#include <cstdio>
#include <iterator>

#include "draw/draw.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "state/match_state.h"

namespace {

// Glyphs of SHEET_RESULT.
constexpr int32_t kDigitX = 200, kDigitY = 460;  // digit d at (200 + 10d, 460), 10 x 20
constexpr int32_t kPlusX = 300, kMinusX = 310;
constexpr int32_t kFuX = 300, kHanX = 320, kTenX = 340, kUnitY = 440;  // 符 翻 点, 20 x 20
constexpr int32_t kRuleY = 470;

struct limit_glyph {
  int32_t x, w;
};
// Limit names for agari_limit 1-6: 満貫 跳満 倍満 三倍満 数え役満 役満.
constexpr limit_glyph kLimitNames[7] = {{0, 0}, {0, 40}, {40, 40}, {80, 40}, {120, 60}, {180, 80}, {260, 40}};

// Name strips, one yaku number per 20-px row of each source column.
constexpr int32_t kStripColumn0[] = {3, 0, 2, 10, 11, 8, 9, 7, 5, 4, 6, 1, 23, 20, 21, 22, 24, 25, 27, 32, 26, 33};
constexpr int32_t kStripColumn1[] = {42, 40, 41, 50, 60, 87, 88, 72, 73, 74, 75, 78, 70, 71, 84, 76, 77, 79, 85, 86, 89, 61};
constexpr int32_t kStripColumn2[] = {62, 90, 31, 82, 28, 83, 29, 30, 81, 80, 12};

void copy_result(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  sheet_copy(SHEET_RESULT, sx, sy, w, h, dx, dy);
}

void digit_at(int32_t d, int32_t x, int32_t y) { copy_result(kDigitX + 10 * d, kDigitY, 10, 20, x, y); }

// Draws the `count` lowest digits of v from the units leftward, 11 px apart, moving the cursor.
void digits_leftward(int64_t v, int32_t count, int32_t& cursor, int32_t y) {
  // The cursor moves 11 px left before each digit, so 8000 in four places draws 0, 0, 0 and then
  // 8, leftmost.
  for (int32_t i = 0; i < count; i++) {
    cursor -= 11;
    digit_at(int32_t(v % 10), cursor, y);
    v /= 10;
  }
}

// Zero counts as one digit, and the count stops at `most`: 12345 with most 3 gives 3, so only 345
// is drawn.
int32_t digit_count(int64_t v, int32_t most) {
  int32_t n = 1;
  while (n < most && v >= 10) {
    v /= 10;
    n++;
  }
  return n;
}

// Codes 0, 10, 20 and 30 have empty names, which fu_item_line takes as no tile.
const char* const kTileNames[HAI_CODES] = {
    "",    "1萬", "2萬", "3萬", "4萬", "5萬", "6萬", "7萬", "8萬", "9萬", "",    "1筒", "2筒",
    "3筒", "4筒", "5筒", "6筒", "7筒", "8筒", "9筒", "",    "1索", "2索", "3索", "4索", "5索",
    "6索", "7索", "8索", "9索", "",    "東",  "南",  "西",  "北",  "白",  "発",  "中"};

}  // namespace

// The first hit gives (column x, 20 * row): yaku 41 is row 2 of the second column, so (170, 40); a
// number in no column keeps (0, 0).
void yaku_strip_source(int32_t n, int32_t* sx, int32_t* sy) {
  *sx = 0;
  *sy = 0;
  struct column {
    const int32_t* numbers;
    int32_t count, x;
  };
  const column columns[3] = {{kStripColumn0, int32_t(std::size(kStripColumn0)), 0},
                             {kStripColumn1, int32_t(std::size(kStripColumn1)), 170},
                             {kStripColumn2, int32_t(std::size(kStripColumn2)), 340}};
  for (const column& c : columns)
    for (int32_t row = 0; row < c.count; row++)
      if (c.numbers[row] == n) {
        *sx = c.x;
        *sy = 20 * row;
        return;
      }
}

void draw_agari_yaku(int32_t x, int32_t y) {
  draw_box(0, x, y, 21, 11);

  int32_t k = 0;
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) {
    if (yaku_flags[n] != 1) continue;
    // More than ten yaku go on in a third column that reaches past the board's right edge
    // when the panel is not shifted; the blit clips it.
    const int32_t cx = x + 190 * (k / 5), ry = y + 19 + 26 * (k % 5);
    k++;
    int32_t sx, sy;
    yaku_strip_source(n, &sx, &sy);
    copy_result(sx, sy, 170, 20, cx + 33, ry);
    const int32_t h = agari.open == 1 ? yaku_table[n].han_naki : yaku_table[n].han_menzen;
    if (h == YAKU_HAN_YAKUMAN) continue;
    // Negative han show as 0, and only the two lowest digits are kept; the tens digit is drawn
    // only when it is not 0.
    const int32_t shown = h < 0 ? 0 : h % 100;
    if (shown / 10 != 0) digit_at(shown / 10, cx + 155, ry);
    digit_at(shown % 10, cx + 165, ry);
    copy_result(kHanX, kUnitY, 20, 20, cx + 177, ry + 1);
  }

  const int32_t rule_y = y + 155;
  // A 40-px left end, 36 middle pieces and a 20-px end make one rule from x + 20 to x + 400.
  copy_result(330, kRuleY, 40, 10, x + 20, rule_y);
  for (int32_t i = 0; i < 36; i++) copy_result(340, kRuleY, 10, 10, x + 30 + 10 * i, rule_y);
  copy_result(340, kRuleY, 20, 10, x + 380, rule_y);

  const int32_t line_y = y + 178;
  // The total line is laid out right to left from x + 356: the 点 glyph, the points, the limit
  // name, then han and fu.
  int32_t cursor = x + 356;
  copy_result(kTenX, kUnitY, 20, 20, cursor, line_y);
  cursor -= 1;
  // Negative points show as 0, in at most six digits.
  const int64_t ten = agari_ten < 0 ? 0 : agari_ten;
  digits_leftward(ten, digit_count(ten, 6), cursor, line_y);
  if (agari_limit >= LIMIT_MANGAN && agari_limit <= LIMIT_YAKUMAN) {
    // agari_limit indexes kLimitNames directly, and the name is drawn with a 20-px gap before the
    // points.
    const limit_glyph& g = kLimitNames[agari_limit];
    cursor -= g.w + 20;
    copy_result(g.x, kUnitY, g.w, 20, cursor, line_y);
  }
  // With any of these three yaku, the fu and han are left out of the line.
  const bool no_count = yaku_flags[YAKU_RENHOU] == 1 || yaku_flags[YAKU_SHIISANPUTA] == 1 ||
                        yaku_flags[YAKU_PAARENCHAN] == 1;
  if (agari_fu > 0 && agari_han > 0 && !no_count) {
    cursor -= 40;
    copy_result(kHanX, kUnitY, 20, 20, cursor, line_y);
    cursor -= 1;
    // Han take up to two digits and fu up to three.
    digits_leftward(agari_han, digit_count(agari_han, 2), cursor, line_y);
    cursor -= 27;
    copy_result(kFuX, kUnitY, 20, 20, cursor, line_y);
    cursor -= 1;
    digits_leftward(agari_fu, digit_count(agari_fu, 3), cursor, line_y);
  }
}

std::string fu_item_line(int32_t kind, int32_t value) {
  // Fixed lines are padded with full-width spaces so every colon falls in the same column.
  switch (kind) {
    case FU_BASE: return "　　　　　基本：20符";
    case FU_MENZEN_RON: return "　　　門前ロン：10符";
    case FU_TSUMO: return "　　　　　ツモ：_2符";
    case FU_TANKI: return "　　　単騎待ち：_2符";
    case FU_PENCHAN: return "ペンチャン待ち：_2符";
    case FU_KANCHAN: return "カンチャン待ち：_2符";
    case FU_CHIITOI: return "　　　　七対子：25符";
    case FU_KOKUSHI: return "　　　国士無双：----";
    case FU_PAIR: {
      static const char* const kPairs[4] = {"　雀頭(ダブ風)：_4符", "　　雀頭(自風)：_2符",
                                            "　　雀頭(場風)：_2符", "　雀頭(三元牌)：_2符"};
      // Pair values 0-3 pick double wind, seat wind, round wind or dragon; any other value gives
      // an empty line.
      return value >= 0 && value < 4 ? kPairs[value] : "";
    }
    case FU_MINKO:
    case FU_ANKO:
    case FU_MINKAN:
    case FU_ANKAN: {
      if (value < 1 || value >= HAI_CODES || kTileNames[value][0] == '\0') return "";
      static const char* const kSets[4] = {"明刻", "暗刻", "明槓", "暗槓"};
      const int32_t step = kind - FU_MINKO;
      // Simples start at 2 fu and terminals or honours at 4, doubled once per step from FU_MINKO:
      // FU_ANKO of 9萬 gives 4 << 1 = 8, FU_ANKAN of 1筒 gives 32.
      const int32_t fu = (is_yaochuu(value) ? 4 : 2) << step;
      char fu_text[8];
      std::snprintf(fu_text, sizeof fu_text, fu < 10 ? "_%d" : "%d", fu);
      // A number tile's name is one half-width and one full-width character, an honour's
      // one full-width character: the lead-in makes both lines end in the same column.
      const bool honour = value > 30;
      return std::string(honour ? "　　　" : "　　 ") + kSets[step] + "(" + kTileNames[value] + ")：" +
             fu_text + "符";
    }
    default: return "";
  }
}

namespace {

bool winner_open() {
  const int32_t w = agari.winner >= 0 && agari.winner < SEATS ? agari.winner : 0;
  return seat_player[w].naki_open > 0;
}

// An open hand's ron with nothing but the base fu, which counts as 30.
bool open_base_ron() {
  // The item list ends at the first kind 0, so this asks for a base item and nothing after it.
  return winner_open() && agari.tsumo == 0 && fu_items[0].kind == FU_BASE && fu_items[1].kind == 0;
}

}  // namespace

std::string fu_total_line() {
  const int32_t first = fu_items[0].kind;
  if (first == FU_CHIITOI || first == FU_KOKUSHI) return "";
  if (open_base_ron()) return "　　　　20符 ⇒ 30符";
  char total[96];
  // Fu are rounded up to tens: 32 prints "32符 ⇒ 40符", while 40 prints once.
  const int32_t f = fu_raw, rounded = (fu_raw + 9) / 10 * 10;
  if (f != rounded)
    std::snprintf(total, sizeof total, "　　　%3d符 ⇒ %3d符", f, rounded);
  else
    std::snprintf(total, sizeof total, "　　　　　　　%3d符", f);
  return total;
}

int32_t fu_note_kind() {
  // This note applies only with the tsumo-pinfu rule on, a closed hand, a tsumo and raw fu of
  // exactly 20.
  if (rule.tsumo_pinfu == 1 && !winner_open() && agari.tsumo == 1 && fu_raw == 20) return FU_NOTE_TSUMO_PINFU;
  if (open_base_ron()) return FU_NOTE_OPEN_RON;
  return FU_NOTE_NONE;
}

void draw_fu_detail(int32_t x, int32_t y) {
  // With the option off nothing is drawn, not even the box; nagashi mangan gets the empty box.
  if (option.show_fu_detail == 0) return;
  draw_box(0, x, y, 10, 15);
  if (yaku_flags[YAKU_NAGASHI_MANGAN] == 1) return;

  int32_t line = 0;
  for (int32_t i = 0; i < FU_ITEMS; i++) {
    const fu_item& it = fu_items[i];
    if (it.kind < FU_BASE || it.kind > FU_KOKUSHI) continue;
    // An item takes its line even when it prints nothing.
    const std::string text = fu_item_line(it.kind, it.value);
    if (!text.empty()) pf_text(board_surface, x + 20, y + 20 + line, text.c_str());
    line += 25;
  }

  const std::string total = fu_total_line();
  if (!total.empty()) {
    pf_text(board_surface, x + 10, y + 245, "―――――――――――");
    pf_text(board_surface, x + 20, y + 265, total.c_str());
  }
  const int32_t note = fu_note_kind();
  if (note != FU_NOTE_NONE) {
    draw_box(0, x, y + 304, 10, 4);
    pf_text(board_surface, x + 20, y + 324, note == FU_NOTE_TSUMO_PINFU ? "自摸平和ありの平和" : "副露のロンあがり");
    pf_text(board_surface, x + 20, y + 349, note == FU_NOTE_TSUMO_PINFU ? "・ツモ符は加算しない" : "・20符は30符にする");
  }
}

void draw_ten_change(int32_t x, int32_t y, int32_t score, int32_t change) {
  copy_result(330, kRuleY, 10, 10, x + 10, y + 58);
  for (int32_t i = 0; i < 8; i++) copy_result(340, kRuleY, 10, 10, x + 20 + 10 * i, y + 58);
  copy_result(350, kRuleY, 10, 10, x + 100, y + 58);

  // The starting score drops its units (25,012 becomes 25,010), and the total row adds the change
  // to that figure.
  const int64_t before = score / 10 * 10;
  const int64_t values[3] = {before, change, before + change};
  const int32_t rows[3] = {y + 10, y + 35, y + 70};
  for (int32_t r = 0; r < 3; r++) {
    const int64_t v = values[r];
    const int64_t mag = v < 0 ? -v : v;
    // Six places: a larger value keeps its six lowest digits.
    int64_t shown = mag % 1000000;
    int32_t places = digit_count(shown, 6);
    for (int32_t i = 0; i < places; i++) {
      digit_at(int32_t(shown % 10), x + 25 + 11 * (5 - i), rows[r]);
      shown /= 10;
    }
    // A plus sign appears only on the change row; a minus appears on any negative row.
    const bool minus = v < 0, plus = r == 1 && v > 0;
    if (!minus && !plus) continue;
    // The sign stands by the magnitude's place count: j 0 for six places .. 4 for two.
    const int32_t j = mag >= 100000 ? 0 : 6 - digit_count(mag, 6);
    copy_result(minus ? kMinusX : kPlusX, kDigitY, 10, 20, x + 12 + 10 * j, rows[r]);
  }
}
