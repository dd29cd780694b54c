/*
 * Draws the two yaku index pages. The main index lays 52 lines in four columns of 13 text rows.
 * Its hover marker comes from looking help_hover_yaku up in yaku_index_grid, whose grid row g is
 * text row g + 1 because text row 0 is each column's header. The local index instead tests the
 * pointer against each yaku line itself and overdraws that line's bullet.
 */
#include "draw/choice_line.h"
#include "learn/help_draw.h"
#include "learn/help_screens.h"
#include "state/help_state.h"

// For example, cell [0][2] is 40, the yaku on text row 1 of column 2 (混一色).
const int32_t yaku_index_grid[YAKU_INDEX_ROWS][YAKU_INDEX_COLUMNS] = {
    {0, 1, 40, 87},
    {2, 20, 41, 88},
    {3, 21, 42, 70},
    {4, 22, HELP_HOVER_NONE, 85},
    {5, 23, HELP_HOVER_NONE, 72},
    {6, 24, 50, 84},
    {7, 26, HELP_HOVER_NONE, 76},
    {8, 33, HELP_HOVER_NONE, 77},
    {9, 25, 61, 74},
    {10, 32, 60, 79},
    {11, 27, HELP_HOVER_NONE, 75},
    {HELP_HOVER_NONE, HELP_HOVER_NONE, HELP_HOVER_NONE, 78},
};

namespace {

// Entry 13c + r: column c, text row r.
const char* const kYakuIndexLines[52] = {
    // column 0
    "［一翻役］", "　〇 立直", "　〇 立直一発",
    "　〇 門前清自摸和", "　〇 断ヤオ九", "　〇 平和",
    "　〇 一盃口", "　〇 役牌", "　〇 嶺上開花",
    "　〇 搶槓", "　〇 海底摸月", "　〇 河底撈魚",
    "　",
    // column 1
    "［二翻役］", "　〇 ダブル立直", "　〇 三色同順",
    "　〇 一気通貫", "　〇 混全帯ヤオ九", "　〇 七対子",
    "　〇 対々和", "　〇 混老頭", "　〇 小三元",
    "　〇 三暗刻", "　〇 三槓子", "　〇 三色同刻",
    "　",
    // column 2
    "［三翻役］", "　〇 混一色", "　〇 純全帯ヤオ九",
    "　〇 二盃口", "　", "［六翻役］",
    "　〇 清一色", "　", "［特殊役］",
    "　〇 流し満貫", "　〇 ドラ", "　",
    "　",
    // column 3
    "［役満］", "　〇 天和", "　〇 地和",
    "　〇 国士無双", "　〇 九蓮宝燈", "　〇 四暗刻",
    "　〇 四槓子", "　〇 小四喜", "　〇 大四喜",
    "　〇 大三元", "　〇 清老頭", "　〇 字一色",
    "　〇 緑一色",
};

// Entry 5c + r: column c, row r.
const char* const kLocalIndexLines[15] = {
    "［二翻役］", "　〇 一色三同順", "　〇 三色通貫", "　〇 三連刻", "　〇 三色連刻",
    "［役満］", "　〇 一色四同順", "　〇 四連刻", "　〇 大車輪", "　〇 小車輪",
    "［特殊役］", "　〇 人和", "　〇 八連荘", "　〇 十三不搭", "　",
};

// The entries that name a yaku; headers and the blank line get no bullet.
bool local_entry_names_yaku(int32_t i) { return i % 5 != 0 && i != 14; }

}  // namespace

void scene_yaku_index() {
  help_clear();
  help_text(80, 90, "あがり役の説明");
  help_text(90, 125, "・ポロンカであがることのできる麻雀役です");
  help_text(90, 155, "・麻雀の基本的な役であり、多くの麻雀で採用されています");
  // For example, i = 27 gives column 27 / 13 = 2 and row 27 % 13 = 1, so it is drawn at (375,
  // 250).
  for (int32_t i = 0; i < 52; i++) help_text(65 + 155 * (i / 13), 220 + 30 * (i % 13), kYakuIndexLines[i]);
  if (help_hover_yaku == HELP_HOVER_NONE) return;
  // The first cell holding the hovered yaku, column by column.
  for (int32_t c = 0; c < YAKU_INDEX_COLUMNS; c++)
    for (int32_t g = 0; g < YAKU_INDEX_ROWS; g++)
      if (yaku_index_grid[g][c] == help_hover_yaku) {
        // 250 + 30g equals 220 + 30(g + 1), which is the text row under the header. The leading
        // full-width space puts ● where the line's 〇 stands.
        help_text(65 + 155 * c, 250 + 30 * g, "　●");
        return;
      }
}

void scene_local_yaku_index() {
  help_clear();
  help_text(80, 90, "ローカル役の説明");
  help_text(90, 125, "・人和以外は、ほとんどの麻雀で採用されていないマイナーな役です");
  help_text(90, 155, "・特殊役は同じ役でも場所によって、役のルールがかなり異なります");
  for (int32_t i = 0; i < 15; i++) {
    // For example, i = 7 is column 1, row 2, drawn at (250, 280).
    const int32_t x = 80 + 170 * (i / 5), y = 220 + 30 * (i % 5);
    help_text(x, y, kLocalIndexLines[i]);
    // The hit box is 16 x 16 and starts 16 px right of the line, over its bullet. Headers and
    // entry 14 are never marked.
    if (local_entry_names_yaku(i) && pointer_in_box(x + 16, y, x + 32, y + 16)) help_text(x, y, "　●");
  }
}
