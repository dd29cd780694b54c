// The win checker's screen: the entered hand and melds, the tile palette and input modes while
// the hand is being entered, then the options, the trial-count buttons and the results.
#include <cstdio>
#include <string>

#include "draw/choice_line.h"
#include "draw/draw.h"
#include "draw/graphics.h"
#include "learn/checker.h"
#include "platform/surface.h"
#include "state/checker_state.h"
#include "state/tiles.h"

namespace {

// Four fixed description lines, drawn one under another at y 100, 130, 160 and 190 under the line
// built from the turn count.
const char* const kDescription[4] = {
    "・手牌以外の牌で牌山を作成し、そこからツモって捨てます",
    "・あがりの形になるかどうかを判断します。役なしもカウントされます",
    "・自作AIでの数値は本ソフト以外とはかなり異なる可能性があります",
    "・1秒60回を目安に計算するので、時間がかかります",
};
// Indexed by agari_checker.discard_method; the bullet for the chosen method goes over the "〇" of
// its row at (360, 285 + 30 × method).
const char* const kDiscardMethods[2] = {"〇 捨て牌を最大待ち数(通常)で選ぶ", "〇 捨て牌を自作のAIで選ぶ"};
const char* const kInputModes[3] = {"〇 通常", "〇 チー", "〇 ポン"};
// Indexed by agari_checker.state, and only for states from CHECKER_READY to CHECKER_DONE; the
// first entry is null.
const char* const kStatus[4] = {nullptr, "ボタンクリックで計算を開始します", "計算中です", "ボタンクリックで再計算をします"};
const char* const kTrialButtons = "　〇 20000回　　　〇 10000回　　　〇 2000回";
// The plain button line is always drawn first. During a run, the line marking the current
// trials_choice is drawn over it at the same place.
const char* const kTrialButtonsMarked[3] = {
    "　● 20000回　　　〇 10000回　　　〇 2000回",
    "　〇 20000回　　　● 10000回　　　〇 2000回",
    "　〇 20000回　　　〇 10000回　　　● 2000回",
};
// Left edges of the three 16-pixel click boxes on row 480. The hover bullet is placed by
// trial_button_mark_x, not at these edges.
constexpr int32_t kTrialButtonX[3] = {86, 212, 338};
const char* const kDoraLines[5] = {"〇 判定の表ドラ：なし", "〇 判定の表ドラ：1枚", "〇 判定の表ドラ：2枚",
                                   "〇 判定の表ドラ：3枚", "〇 判定の表ドラ：4枚"};
const char* const kRandomLines[2] = {"〇 毎回ランダムに配置", "● 毎回ランダムに配置"};

void text(int32_t x, int32_t y, const char* s) { pf_text(board_surface, x, y, s); }
void bullet(int32_t x, int32_t y) { text(x, y, "●"); }

// A small face: tile t from `sheet_id`, or the tile back for an empty slot.
void small_tile(int32_t sheet_id, int32_t x, int32_t y, int32_t t) {
  // An invalid code draws the back from SHEET_HAI_SMALL whatever sheet_id is. A face comes from
  // column t % 10 − 1 and row t / 10 of 32×40 cells; for example, code 25 copies from (128, 80).
  if (!is_tile_code(t)) {
    sheet_copy(SHEET_HAI_SMALL, 224, 120, 32, 39, x, y);
    return;
  }
  sheet_copy(sheet_id, (t % 10 - 1) * 32, t / 10 * 40, 32, 39, x, y);
}

// Where the i-th "〇" of the trial-count buttons is drawn: the bullet goes over it, wherever
// the font's spaces and digits put it (the boxes clicked stay where they are).
int32_t trial_button_mark_x(int32_t i) {
  const std::string line = kTrialButtons;
  size_t at = 0;
  // Each pass searches from just past the previous match, so pass i finds the (i+1)-th mark. The
  // prefix before it is measured from the line's x of 70.
  for (int32_t n = 0; n <= i; n++) at = line.find("〇", n == 0 ? 0 : at + 1);
  return 70 + pf_text_width(line.substr(0, at).c_str());
}

// The decimal point glyph of the digit sheet.
void decimal_point(int32_t x, int32_t y) { sheet_copy(SHEET_DIGITS, 110, 0, 4, 15, x, y); }

// The turns a trial plays; a value out of range stands for the most.
int32_t shown_turns() {
  const int32_t t = agari_checker.turns;
  // Turns of 0, negative or above CHECKER_MAX_TURNS show and play as 18.
  return t <= 0 || t > CHECKER_MAX_TURNS ? CHECKER_MAX_TURNS : t;
}

int32_t naki_count_shown() {
  const int32_t n = agari_checker.naki_count;
  return n < 0 ? 0 : n > 4 ? 4 : n;
}

void draw_hand_and_melds() {
  const int32_t melds = naki_count_shown();
  // Concealed slots 0 to last are drawn. The last one sits 15 pixels further right; with 2 melds,
  // slots 0-7 are drawn and slot 7 lands at x 317.
  const int32_t last = 13 - 3 * melds;
  for (int32_t i = 0; i <= last; i++)
    small_tile(SHEET_HAI_SMALL, 85 + 31 * i + (i == last ? 15 : 0), 380, agari_checker_tehai[i]);
  for (int32_t m = 0; m < melds; m++) {
    const int32_t entry = agari_checker.naki[m];
    const int32_t t = entry % 100;
    // Melds are drawn from the right, meld m at 500 − 105m. A chi shows t, t+1 and t+2, anything
    // else three of t. Entries the test rejects are skipped.
    const bool chi = entry / 100 == 0;
    if (entry <= 0 || !is_tile_code(t) || (chi && (t > 30 || t % 10 > 7))) continue;
    for (int32_t j = 0; j < 3; j++) small_tile(SHEET_HAI_SMALL, 500 - 105 * m + 31 * j, 380, chi ? t + j : t);
  }
}

bool palette_box_holds_pointer(int32_t t) {
  // Code t sits at column (t−1) % 10 and row (t−1) / 10 of the palette. Code 12, for example, has
  // its box at x 171-203 and y 498-537.
  const int32_t k = (t - 1) % 10, r = (t - 1) / 10;
  return pointer_in_box(140 + 31 * k, 460 + 38 * r, 172 + 31 * k, 499 + 38 * r) != 0;
}

void draw_palette() {
  int32_t hovered = 0;  // the last code under the pointer that still has a copy to enter
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && palette_box_holds_pointer(t) && agari_checker_hai_used[t] < 4) hovered = t;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    const int32_t x = 140 + 31 * ((t - 1) % 10), y = 460 + 38 * ((t - 1) / 10);
    // A code whose four copies are all entered shows as a back and is never highlighted.
    if (agari_checker_hai_used[t] >= 4)
      small_tile(SHEET_HAI_SMALL, x, y, 0);
    else
      small_tile(t == hovered ? SHEET_HAI_SMALL_PINK : SHEET_HAI_SMALL, x, y, t);
  }
  for (int32_t m = 0; m < 3; m++) text(490, 470 + 30 * m, kInputModes[m]);
  text(490, 560, "カンはポンで代用");
  if (agari_checker.input_mode >= 0 && agari_checker.input_mode < 3) bullet(490, 470 + 30 * agari_checker.input_mode);
}

void draw_results() {
  const agari_checker_state& c = agari_checker;
  const checker_figures f = agari_checker_figures();
  text(90, 520, "判定した回数　　　　　　　平均翻数");
  draw_number(208, 522, c.trials_done, 5);
  // han_average is scaled by 10000, so 23456 shows as two whole digits "2", the point, then the
  // four digits "3456".
  draw_number(380, 522, static_cast<int32_t>(f.han_average % 1000000 / 10000), 2);
  decimal_point(400, 522);
  draw_number(403, 522, static_cast<int32_t>(f.han_average % 10000), 4);
  text(483, 520, "期待値");
  // The expected value is drawn as its scaled figure, six digits and no point.
  draw_number(550, 522, static_cast<int32_t>(f.expected % 1000000), 6);
  text(70, 558, "　　　　　　　　　　全体　　　　通常　　　　七対子　　　国士無双");
  text(70, 588, "　あがった回数");
  text(70, 618, "あがった平均巡");
  const int32_t wins[4] = {f.wins, c.agari_normal, c.agari_chiitoi, c.agari_kokushi};
  for (int32_t i = 0; i < 4; i++) {
    const int32_t x = 100 * i;
    draw_number(220 + x, 590, wins[i], 5);
    const int32_t t = f.junme_average[i];
    // Draw averages are scaled by 100, so 1234 shows as 12.34.
    draw_number(227 + x, 620, t % 10000 / 100, 2);
    decimal_point(247 + x, 620);
    draw_number(250 + x, 620, t % 100, 2);
  }
}

void draw_run_panel() {
  const int32_t state = agari_checker.state;
  if (state >= CHECKER_READY && state <= CHECKER_DONE) text(70, 450, kStatus[state]);
  text(70, 480, kTrialButtons);
  // While running, the chosen count is marked. Otherwise a bullet follows the pointer over any
  // button box.
  if (state == CHECKER_RUNNING) {
    const int32_t choice = agari_checker.trials_choice;
    if (choice >= 0 && choice < 3) text(70, 480, kTrialButtonsMarked[choice]);
  } else {
    for (int32_t i = 0; i < 3; i++) {
      const int32_t x = kTrialButtonX[i];
      if (pointer_in_box(x, 480, x + 16, 496)) bullet(trial_button_mark_x(i), 480);
    }
  }
  const int32_t dora = agari_checker.dora_count;
  if (dora >= 0 && dora < 5) draw_choice_line(450, 450, kDoraLines[dora], pointer_in_box(450, 450, 466, 466));
  text(450, 480, kRandomLines[agari_checker.random_each_trial == 1 ? 1 : 0]);
  draw_results();
  if (state == CHECKER_DONE) text(280, 660, "[ 計算が終了しました ]");
}

}  // namespace

void agari_checker_draw() {
  // Ten by ten white cells of 72 pixels cover a 720×720 area.
  for (int32_t row = 0; row < 10; row++)
    for (int32_t col = 0; col < 10; col++) sheet_copy(SHEET_WHITE, 0, 0, 72, 72, 72 * col, 72 * row);
  text(50, 30, "和了チェッカー");
  for (int32_t i = 0; i < 4; i++) text(70, 100 + 30 * i, kDescription[i]);
  char line[160];
  std::snprintf(line, sizeof line, "・手牌13枚を作成し、%d巡以内に和了できる回数を調べます　[ 上下キーで変更 ]",
                static_cast<int>(shown_turns()));
  text(70, 70, line);
  text(50, 235, "―――――――――――――――――――――――――――――――――――――");

  const bool running = agari_checker.state == CHECKER_RUNNING;
  // The reset and random-hand choices light up only while no run is going.
  draw_choice_line(70, 285, "〇 手牌をリセットする", !running && pointer_in_box(70, 285, 86, 301));
  draw_choice_line(70, 315, "〇 手牌をランダムで選ぶ", !running && pointer_in_box(70, 315, 86, 331));
  for (int32_t m = 0; m < 2; m++) text(360, 285 + 30 * m, kDiscardMethods[m]);
  if (agari_checker.discard_method == 0 || agari_checker.discard_method == 1)
    bullet(360, 285 + 30 * agari_checker.discard_method);

  draw_hand_and_melds();
  // While the hand is being entered, the palette replaces the run panel.
  if (agari_checker.state == CHECKER_EDIT) {
    draw_palette();
    return;
  }
  draw_run_panel();
}

void scene_agari_checker() {
  // One trial per frame while running. The turn count is then written back within range, so the
  // screen and the engine read the same value.
  if (agari_checker.state == CHECKER_RUNNING) agari_checker_step();
  agari_checker.turns = shown_turns();
}
