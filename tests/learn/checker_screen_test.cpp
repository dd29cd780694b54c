// The win checker's screen: what each state shows, the palette and hand rows, the result
// figures as digits, golden pictures of a run (docs/checker/), and the frames that play the
// trials and the back step that stops them.
#include <cstring>
#include <string>

#include "app/frame.h"
#include "app/input.h"
#include "app/menu.h"
#include "draw/graphics.h"
#include "learn/checker.h"
#include "platform/surface.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "tests/learn/checker_fixture.h"
#include "tests/table/golden.h"

namespace {

class CheckerScreen : public CheckerTest {
 protected:
  static void point(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
  }
  // The board shows `text` at (x, y), with "●" over its first character when `bullet`.
  static bool shows_text(int32_t x, int32_t y, const char* text, bool bullet = false) {
    static pf_surface* scratch = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
    const int32_t w = pf_text_width(text), h = pf_text_height();
    if (w <= 0) return false;
    pf_fill_rect(scratch, 0, 0, w, h, 0x123456);
    pf_text(scratch, 0, 0, text);
    if (bullet) pf_text(scratch, 0, 0, "●");
    for (int32_t yy = 0; yy < h; yy++)
      for (int32_t xx = 0; xx < w; xx++)
        if (pf_pixel(board_surface, x + xx, y + yy) != pf_pixel(scratch, xx, yy)) return false;
    return true;
  }
  // The w x h block at (x, y) of the board equals the block at (sx, sy) of sheet `id`.
  static bool shows(int32_t x, int32_t y, int32_t id, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    for (int32_t yy = 0; yy < h; yy++)
      for (int32_t xx = 0; xx < w; xx++)
        if (pf_pixel(board_surface, x + xx, y + yy) != pf_pixel(sheet(id), sx + xx, sy + yy)) return false;
    return true;
  }
  // Small faces: tile t (number n of suit s at ((n - 1) x 32, s x 40)), or the tile back. Cells
  // of 32 x 39 drawn 31 px and 38 px apart overlap, so the part that stays in view is compared.
  static bool shows_tile(int32_t x, int32_t y, int32_t t, int32_t id = SHEET_HAI_SMALL) {
    return shows(x, y, id, (t % 10 - 1) * 32, t / 10 * 40, 31, 38);
  }
  static bool shows_back(int32_t x, int32_t y) { return shows(x, y, SHEET_HAI_SMALL, 224, 120, 31, 38); }
  // Digits of the digit sheet, '.' for its decimal point.
  static bool shows_digits(int32_t x, int32_t y, const std::string& digits) {
    for (char c : digits) {
      if (c == '.') {
        if (!shows(x, y, SHEET_DIGITS, 110, 0, 4, 15)) return false;
        x += 3;
        continue;
      }
      if (!shows(x, y, SHEET_DIGITS, 10 * (c - '0'), 0, 10, 15)) return false;
      x += 10;
    }
    return true;
  }
  // Counters as a run might leave them.
  static void results(int32_t trials, int32_t normal, int32_t chiitoi, int32_t kokushi, int32_t j_normal,
                      int32_t j_chiitoi, int32_t j_kokushi, int32_t han) {
    agari_checker_state& c = agari_checker;
    c.trials_done = trials;
    c.agari_normal = normal;
    c.agari_chiitoi = chiitoi;
    c.agari_kokushi = kokushi;
    c.junme_normal = j_normal;
    c.junme_chiitoi = j_chiitoi;
    c.junme_kokushi = j_kokushi;
    c.han_total = han;
  }
};

TEST_F(CheckerScreen, TextsOfEveryState) {
  const char* const status[4] = {nullptr, "ボタンクリックで計算を開始します", "計算中です", "ボタンクリックで再計算をします"};
  for (int32_t state = CHECKER_EDIT; state <= CHECKER_DONE; state++) {
    agari_checker.state = state;
    agari_checker_draw();
    EXPECT_TRUE(shows_text(50, 30, "和了チェッカー"));
    EXPECT_TRUE(shows_text(70, 70, "・手牌13枚を作成し、18巡以内に和了できる回数を調べます　[ 上下キーで変更 ]"));
    EXPECT_TRUE(shows_text(70, 100, "・手牌以外の牌で牌山を作成し、そこからツモって捨てます"));
    EXPECT_TRUE(shows_text(70, 130, "・あがりの形になるかどうかを判断します。役なしもカウントされます"));
    EXPECT_TRUE(shows_text(70, 160, "・自作AIでの数値は本ソフト以外とはかなり異なる可能性があります"));
    EXPECT_TRUE(shows_text(70, 190, "・1秒60回を目安に計算するので、時間がかかります"));
    EXPECT_TRUE(shows_text(50, 235, "―――――――――――――――――――――――――――――――――――――"));
    EXPECT_TRUE(shows_text(70, 285, "〇 手牌をリセットする"));
    EXPECT_TRUE(shows_text(70, 315, "〇 手牌をランダムで選ぶ"));
    EXPECT_TRUE(shows_text(360, 285, "〇 捨て牌を最大待ち数(通常)で選ぶ"));
    EXPECT_TRUE(shows_text(360, 315, "〇 捨て牌を自作のAIで選ぶ", true)) << "the full AI is chosen";
    const bool edit = state == CHECKER_EDIT;
    EXPECT_EQ(edit, shows_text(490, 470, "〇 通常", true)) << state;
    EXPECT_EQ(edit, shows_text(490, 500, "〇 チー")) << state;
    EXPECT_EQ(edit, shows_text(490, 530, "〇 ポン")) << state;
    EXPECT_EQ(edit, shows_text(490, 560, "カンはポンで代用")) << state;
    EXPECT_EQ(edit, shows_tile(140, 460, 1)) << state << ": the palette";
    if (!edit) {
      EXPECT_TRUE(shows_text(70, 450, status[state])) << state;
    }
    // The figures are drawn over the spaces of this line; its words stay in view.
    EXPECT_EQ(!edit, shows_text(90, 520, "判定した回数")) << state;
    const int32_t average_x = 90 + pf_text_width("判定した回数　　　　　　　");
    EXPECT_EQ(!edit, shows_text(average_x, 520, "平均翻数")) << state;
    EXPECT_EQ(!edit, shows_text(483, 520, "期待値")) << state;
    EXPECT_EQ(!edit, shows_text(70, 558, "　　　　　　　　　　全体　　　　通常　　　　七対子　　　国士無双")) << state;
    EXPECT_EQ(!edit, shows_text(70, 588, "　あがった回数")) << state;
    EXPECT_EQ(!edit, shows_text(70, 618, "あがった平均巡")) << state;
    EXPECT_EQ(!edit, shows_text(450, 450, "〇 判定の表ドラ：なし")) << state;
    EXPECT_EQ(!edit, shows_text(450, 480, "〇 毎回ランダムに配置")) << state;
    EXPECT_EQ(state == CHECKER_DONE, shows_text(280, 660, "[ 計算が終了しました ]")) << state;
  }
}

TEST_F(CheckerScreen, TrialButtonsShowTheRunningChoice) {
  const char* const marked[3] = {
      "　● 20000回　　　〇 10000回　　　〇 2000回",
      "　〇 20000回　　　● 10000回　　　〇 2000回",
      "　〇 20000回　　　〇 10000回　　　● 2000回",
  };
  agari_checker.state = CHECKER_READY;
  agari_checker_draw();
  EXPECT_TRUE(shows_text(70, 480, "　〇 20000回　　　〇 10000回　　　〇 2000回"));
  // The hover bullet lands on the button's own "〇", as the running mark does.
  const int32_t box_x[3] = {86, 212, 338};
  for (int32_t choice = 0; choice < 3; choice++) {
    point(box_x[choice] + 8, 488);
    agari_checker_draw();
    EXPECT_TRUE(shows_text(70, 480, marked[choice])) << choice;
  }
  point(-100, -100);
  agari_checker.state = CHECKER_RUNNING;
  for (int32_t choice = 0; choice < 3; choice++) {
    agari_checker.trials_choice = choice;
    agari_checker_draw();
    EXPECT_TRUE(shows_text(70, 480, marked[choice])) << choice;
  }
}

TEST_F(CheckerScreen, TheTurnsLineFollowsTheTurnsAndMendsABadValue) {
  const struct {
    int32_t turns, shown;
    const char* line;
  } cases[] = {
      {1, 1, "・手牌13枚を作成し、1巡以内に和了できる回数を調べます　[ 上下キーで変更 ]"},
      {9, 9, "・手牌13枚を作成し、9巡以内に和了できる回数を調べます　[ 上下キーで変更 ]"},
      {0, 18, "・手牌13枚を作成し、18巡以内に和了できる回数を調べます　[ 上下キーで変更 ]"},
      {19, 18, "・手牌13枚を作成し、18巡以内に和了できる回数を調べます　[ 上下キーで変更 ]"},
  };
  for (const auto& c : cases) {
    agari_checker.turns = c.turns;
    agari_checker_draw();
    EXPECT_EQ(c.turns, agari_checker.turns) << "the drawing leaves the value as it is";
    EXPECT_TRUE(shows_text(70, 70, c.line)) << c.turns;
    scene_agari_checker();
    EXPECT_EQ(c.shown, agari_checker.turns) << "the frame's tick mends it";
  }
}

TEST_F(CheckerScreen, HoverBulletsOfTheLines) {
  const struct {
    int32_t state, x, y;
    bool reset, random, dora, button_20000;
  } cases[] = {
      {CHECKER_EDIT, 70, 285, true, false, false, false},
      {CHECKER_EDIT, 86, 331, false, true, false, false},
      {CHECKER_RUNNING, 70, 285, false, false, false, false},
      {CHECKER_RUNNING, 86, 480, false, false, false, false},
      {CHECKER_READY, 102, 496, false, false, false, true},
      {CHECKER_DONE, 86, 480, false, false, false, true},
      {CHECKER_DONE, 466, 466, false, false, true, false},
      {CHECKER_READY, 467, 466, false, false, false, false},
  };
  for (const auto& c : cases) {
    agari_checker.state = c.state;
    agari_checker.trials_choice = 1;
    point(c.x, c.y);
    agari_checker_draw();
    EXPECT_EQ(c.reset, shows_text(70, 285, "〇 手牌をリセットする", true)) << c.x << "," << c.y;
    EXPECT_EQ(c.random, shows_text(70, 315, "〇 手牌をランダムで選ぶ", true)) << c.x << "," << c.y;
    if (c.state == CHECKER_EDIT) continue;
    EXPECT_EQ(c.dora, shows_text(450, 450, "〇 判定の表ドラ：なし", true)) << c.x << "," << c.y;
    EXPECT_EQ(c.button_20000, shows_text(86, 480, "●")) << c.x << "," << c.y;
  }
}

TEST_F(CheckerScreen, OptionLinesShowTheirValues) {
  const char* const dora[5] = {"〇 判定の表ドラ：なし", "〇 判定の表ドラ：1枚", "〇 判定の表ドラ：2枚",
                               "〇 判定の表ドラ：3枚", "〇 判定の表ドラ：4枚"};
  agari_checker.state = CHECKER_DONE;
  for (int32_t n = 0; n < 5; n++) {
    agari_checker.dora_count = n;
    agari_checker.random_each_trial = n % 2;
    agari_checker.discard_method = n % 2;
    agari_checker_draw();
    EXPECT_TRUE(shows_text(450, 450, dora[n])) << n;
    EXPECT_TRUE(shows_text(450, 480, n % 2 ? "● 毎回ランダムに配置" : "〇 毎回ランダムに配置")) << n;
    EXPECT_TRUE(shows_text(360, 285 + 30 * (n % 2), n % 2 ? "〇 捨て牌を自作のAIで選ぶ" : "〇 捨て牌を最大待ち数(通常)で選ぶ", true));
    EXPECT_FALSE(shows_text(360, 285 + 30 * (1 - n % 2), n % 2 ? "〇 捨て牌を最大待ち数(通常)で選ぶ" : "〇 捨て牌を自作のAIで選ぶ", true));
  }
}

TEST_F(CheckerScreen, PaletteMarksTheHoveredTileAndShowsUsedUpTilesAsBacks) {
  agari_checker_hai_used[2] = 4;
  agari_checker_hai_used[15] = 3;
  // x 171 lies in the boxes of 1m and 2m; 2m has no copy left, so 1m is the hovered tile.
  point(171, 470);
  agari_checker_draw();
  EXPECT_TRUE(shows_tile(140, 460, 1, SHEET_HAI_SMALL_PINK));
  EXPECT_TRUE(shows_back(171, 460));
  EXPECT_TRUE(shows_tile(140 + 31 * 4, 498, 15)) << "one copy left";
  EXPECT_TRUE(shows_tile(140 + 31 * 6, 460 + 38 * 3, 37)) << "red dragon, last of the honours";
  // Where two boxes with copies left overlap, the later code is hovered.
  point(150, 498);
  agari_checker_draw();
  EXPECT_TRUE(shows_tile(140, 498, 11, SHEET_HAI_SMALL_PINK));
  EXPECT_TRUE(shows_tile(140, 460, 1));
  point(430, 470);  // right of the nines: no cell
  agari_checker_draw();
  for (int32_t t : {1, 9, 11, 19, 21, 29, 31, 37})
    EXPECT_TRUE(shows_tile(140 + 31 * ((t - 1) % 10), 460 + 38 * ((t - 1) / 10), t)) << t;
}

TEST_F(CheckerScreen, HandRowEndsWithTheDrawPlaceAndMeldsGrowLeftwards) {
  // Three melds: four hand tiles and the back of the drawn tile's place, 15 px further right.
  enter("159m", {3, 127, 114});
  agari_checker.state = CHECKER_EDIT;
  agari_checker_draw();
  EXPECT_TRUE(shows_tile(85, 380, 1));
  EXPECT_TRUE(shows_tile(85 + 31, 380, 5));
  EXPECT_TRUE(shows_tile(85 + 62, 380, 9));
  EXPECT_TRUE(shows_back(85 + 93, 380)) << "the hand still needs a tile";
  EXPECT_TRUE(shows_back(85 + 124 + 15, 380));
  EXPECT_FALSE(shows_back(85 + 155 + 15, 380)) << "only 14 - 9 positions";
  // The first meld is the rightmost.
  for (int32_t j = 0; j < 3; j++) {
    EXPECT_TRUE(shows_tile(500 + 31 * j, 380, 3 + j)) << j;
    EXPECT_TRUE(shows_tile(395 + 31 * j, 380, 27)) << j;
    EXPECT_TRUE(shows_tile(290 + 31 * j, 380, 14)) << j;
  }
  // Without melds: thirteen positions and the back at 85 + 31 x 13 + 15.
  SetUp();
  enter("123456789m1234z");
  agari_checker_draw();
  EXPECT_TRUE(shows_tile(85 + 31 * 12, 380, 34));
  EXPECT_TRUE(shows_back(85 + 31 * 13 + 15, 380));
}

TEST_F(CheckerScreen, ResultFiguresInTheirDigits) {
  agari_checker.state = CHECKER_DONE;
  // W = 3 + 2 + 1 = 6; A = 77 x 10000 / 6 = 128333; E = 770000 / 123 = 6260;
  // draw numbers 100 x (25 + 13 + 18) / 6 = 933, 2500 / 3 = 833, 1300 / 2 = 650, 1800.
  results(123, 3, 2, 1, 25, 13, 18, 77);
  agari_checker_draw();
  EXPECT_TRUE(shows_digits(208, 522, "00123"));
  EXPECT_TRUE(shows_digits(380, 522, "12"));
  EXPECT_TRUE(shows_digits(400, 522, "."));
  EXPECT_TRUE(shows_digits(403, 522, "8333"));
  EXPECT_TRUE(shows_digits(550, 522, "006260"));
  const char* const wins[4] = {"00006", "00003", "00002", "00001"};
  const char* const whole[4] = {"09", "08", "06", "18"};
  const char* const hundredths[4] = {"33", "33", "50", "00"};
  for (int32_t i = 0; i < 4; i++) {
    EXPECT_TRUE(shows_digits(220 + 100 * i, 590, wins[i])) << i;
    EXPECT_TRUE(shows_digits(227 + 100 * i, 620, whole[i])) << i;
    EXPECT_TRUE(shows_digits(247 + 100 * i, 620, ".")) << i;
    EXPECT_TRUE(shows_digits(250 + 100 * i, 620, hundredths[i])) << i;
  }
  // Large figures keep their last digits: A = E = 1230000 show as 23.0000 and 230000.
  results(1, 1, 0, 0, 1, 0, 0, 123);
  agari_checker_draw();
  EXPECT_TRUE(shows_digits(208, 522, "00001"));
  EXPECT_TRUE(shows_digits(380, 522, "23"));
  EXPECT_TRUE(shows_digits(403, 522, "0000"));
  EXPECT_TRUE(shows_digits(550, 522, "230000"));
  // Nothing won: every average 0.
  results(2000, 0, 0, 0, 0, 0, 0, 0);
  agari_checker_draw();
  EXPECT_TRUE(shows_digits(380, 522, "00"));
  EXPECT_TRUE(shows_digits(403, 522, "0000"));
  EXPECT_TRUE(shows_digits(550, 522, "000000"));
  for (int32_t i = 0; i < 4; i++) EXPECT_TRUE(shows_digits(227 + 100 * i, 620, "00")) << i;
}

// ---- Frames and the back step ----

TEST_F(CheckerScreen, EachFramePlaysOneTrialWhileARunGoes) {
  enter("234m456p678s345s2p");
  scene_handler handler = scene_handler_of(SCENE_AGARI_CHECKER);
  ASSERT_EQ(&scene_agari_checker, handler);
  for (int32_t i = 0; i < 3; i++) paint_frame();
  EXPECT_EQ(0, agari_checker.trials_done) << "a ready hand waits for its button";
  start(2);
  for (int32_t i = 1; i <= 5; i++) {
    paint_frame();
    EXPECT_EQ(i, agari_checker.trials_done);
    EXPECT_EQ(SCENE_AGARI_CHECKER, scene_code);
  }
  EXPECT_TRUE(shows_text(70, 450, "計算中です"));
  EXPECT_TRUE(shows_digits(208, 522, "00005")) << "the frame draws after its trial";
}

TEST_F(CheckerScreen, TheBackStepStopsARunWhereItIs) {
  enter("234m456p678s345s2p");
  start(1);
  for (int32_t i = 0; i < 4; i++) paint_frame();
  const agari_checker_state before = agari_checker;
  point(300, 300);
  input_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  for (int32_t i = 0; i < 4; i++) paint_frame();
  EXPECT_EQ(0, std::memcmp(&before, &agari_checker, sizeof before)) << "no trial runs from the menu";
  EXPECT_EQ(CHECKER_RUNNING, agari_checker.state);
  // Coming back opens the editor; the last run's counters wait for a new button.
  point(400, 395);
  menu_left_click();
  EXPECT_EQ(SCENE_AGARI_CHECKER, scene_code);
  EXPECT_EQ(CHECKER_EDIT, agari_checker.state);
  paint_frame();
  EXPECT_EQ(4, agari_checker.trials_done);
}

// ---- Pictures (docs/checker/) ----

// The hand being entered: two melds in, a chi next, the pointer on a palette tile, one tile kind
// used up.
TEST_F(CheckerScreen, GoldenEditing) {
  enter("2235m77p", {13, 135});
  agari_checker.state = CHECKER_EDIT;
  agari_checker.input_mode = CHECKER_INPUT_CHI;
  agari_checker_hai_used[5] = 4;
  agari_checker.turns = 12;
  point(150 + 31 * 5, 510);
  agari_checker_draw();
  expect_board_golden("editing");
}

// A random hand ready to go, with options changed and the pointer on the 2000 button.
TEST_F(CheckerScreen, GoldenReady) {
  enter("1479m23588p1456z");
  agari_checker.dora_count = 2;
  agari_checker.random_each_trial = 1;
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  point(340, 490);
  agari_checker_draw();
  expect_board_golden("ready");
}

TEST_F(CheckerScreen, GoldenRunning) {
  enter("234m456p678s345s2p");
  agari_checker.state = CHECKER_RUNNING;
  agari_checker.trials_choice = 1;
  results(3127, 1503, 211, 0, 11022, 2008, 0, 6811);
  point(86, 480);
  agari_checker_draw();
  expect_board_golden("running");
}

TEST_F(CheckerScreen, GoldenDone) {
  enter("19m19p19s1234567z");
  agari_checker.state = CHECKER_DONE;
  agari_checker.trials_choice = 2;
  agari_checker.dora_count = 1;
  results(2000, 12, 31, 448, 120, 401, 3551, 6541);
  agari_checker_draw();
  expect_board_golden("done");
}

}  // namespace
