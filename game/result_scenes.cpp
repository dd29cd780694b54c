/*
 * Runs and draws the scenes that end a hand: exhaustive draw, abortive draw, win and false win,
 * plus the final standings. Each scene pairs a tick with a draw function. The tick raises
 * scene_step once per frame up to a last step and fires actions at fixed steps. The draw function
 * adds panels and the result button as scene_step passes thresholds, while panel_visible hides
 * them. The win and false-win ticks wait while scene_delay counts down after a call-out. The
 * settlement functions here write each seat's ten_delta and match_over, which the panels then
 * show.
 */
#include "game/result_scenes.h"

#include "draw/draw.h"
#include "draw/graphics.h"
#include "draw/result_panels.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "game/table_tick.h"

namespace {

// Button images of SHEET_CALLOUT, 140 x 60 at y 240.
constexpr int32_t kButtonNextHand = 0, kButtonMatchEnd = 140, kButtonNextResult = 280;

// Score boxes of the draw and false-win panels, seats 0-3.
constexpr int32_t kDrawBoxX[SEATS] = {300, 430, 300, 170};
constexpr int32_t kDrawBoxY[SEATS] = {400, 320, 220, 320};
// Score boxes and riichi-stick glyphs of the win panel.
constexpr int32_t kWinBoxX[SEATS] = {300, 430, 300, 170};
constexpr int32_t kWinBoxY[SEATS] = {480, 420, 360, 420};
constexpr int32_t kWinStickX[SEATS] = {396, 526, 396, 266};
constexpr int32_t kWinStickY[SEATS] = {515, 455, 395, 455};
constexpr int32_t kChomboStickX[SEATS] = {398, 528, 398, 268};
constexpr int32_t kChomboStickY[SEATS] = {435, 355, 255, 355};

constexpr int32_t kFuShift = 101;  // the win panels move left to make room for the fu panel

// Glyphs are 10 x 20 cells in row 460 of SHEET_RESULT; digit d is at x 200 + 10 * d.
void result_glyph(int32_t sx, int32_t dx, int32_t dy) { sheet_copy(SHEET_RESULT, sx, 460, 10, 20, dx, dy); }

// Wraps any value into 0-3, negatives too: -1 gives ((-1 % 4) + 4) % 4 = 3.
int32_t seat_of(int32_t s) { return ((s % SEATS) + SEATS) % SEATS; }

// Counts the scene step up to `last`; true when it moved this frame (actions happen once).
bool step_advance(int32_t last) {
  // Once last is reached the step stops moving, so an action tied to a step runs exactly once and
  // the scene holds on its final step.
  if (scene_step >= last) return false;
  scene_step++;
  return true;
}

// The win and false-win scenes pause while a call-out holds the flow.
bool step_advance_delayed(int32_t last) {
  // A call-out that sets scene_delay 20 holds every later step for 20 frames.
  if (scene_delay > 0) {
    scene_delay--;
    return false;
  }
  return step_advance(last);
}

void callout_set(int32_t s, int32_t callout) {
  seat_player[s].callout = callout;
  seat_player[s].callout_frames = CALLOUT_FRAMES;
}

// The result button, or the mouse icon that tells the hidden panel can be brought back. The
// tile-status panel uses the same corner, so neither shows while it is on.
void button_or_icon(int32_t image_x, int32_t y) {
  if (option.hai_status_mode != 0) return;
  if (panel_visible == 1)
    sheet_copy(SHEET_CALLOUT, image_x, 240, 140, 60, RESULT_BUTTON_X, y);
  else
    sheet_copy(SHEET_BUTTONS, 280, 0, 29, 30, MOUSE_ICON_X, MOUSE_ICON_Y);
}

int32_t end_button() { return match_over == 1 ? kButtonMatchEnd : kButtonNextHand; }

void draw_score_boxes(const int32_t* xs, const int32_t* ys, int32_t shift) {
  for (int32_t s = 0; s < SEATS; s++)
    draw_ten_change(xs[s] - shift, ys[s], seat_player[s].ten, seat_player[s].ten_delta);
}

void draw_stick_glyphs(const int32_t* xs, const int32_t* ys, int32_t shift) {
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].riichi_stick == 1) result_glyph(360, xs[s] - shift, ys[s]);
}

// A two-place counter of the win panel: a tens digit of 0 is the blank cell.
void two_places(int32_t v, int32_t x, int32_t y) {
  // Negative values show as 0, and only the two low digits are kept: 105 draws as blank and 5, 12
  // as 1 and 2.
  v = v < 0 ? 0 : v % 100;
  result_glyph(v / 10 == 0 ? 320 : 200 + 10 * (v / 10), x, y);
  result_glyph(200 + 10 * (v % 10), x + 11, y);
}

void tenpai_declare(int32_t s) {
  player& p = seat_player[s];
  // A seat that has given up its win (agari_houki) always declares noten. Otherwise the AI decides
  // for every seat.
  if (p.agari_houki == 0 && ai_tenpai_declare_decide(s, 0) == 1) {
    p.ryuukyoku_tenpai = 1;
    p.tehai_shown = 1;
    se_request[SE_OPEN] = 1;
  } else {
    p.ryuukyoku_tenpai = 0;
  }
  // The call-out is CALLOUT_NOTEN, or the code after it when the seat is tenpai.
  callout_set(s, CALLOUT_NOTEN + p.ryuukyoku_tenpai);
  scene_delay = 20;
}

// agari_scene_open_ron clears each shown winner's claim, so a remaining RON or NAGASHI claim means
// another result is still to come.
bool further_winner_pending() {
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].claim == CLAIM_RON || seat_player[s].claim == CLAIM_NAGASHI) return true;
  return false;
}

// The winning tile of a ron goes where the player sees it: into the winner's hand when the
// option asks for it, and the discard is marked in the river.
void ron_tile_place(int32_t w) {
  tehai& mine = seat_tehai[w];
  const bool to_hand = option.ron_hai_to_tehai == 1;
  if (agari_later == 1) {
    // The earlier winner of the same discard holds the tile in its slot 13.
    for (int32_t s = 0; s < SEATS; s++) {
      if (s == w || seat_tehai[s].hai[13] == 0) continue;
      const int32_t t = seat_tehai[s].hai[13], a = seat_tehai[s].aka[13];
      seat_tehai[s].hai[13] = 0;
      seat_tehai[s].aka[13] = 0;
      if (to_hand) {
        mine.hai[13] = t;
        mine.aka[13] = a;
      }
      break;
    }
  } else if (chankan == 1) {
    if (to_hand) {
      mine.hai[13] = kan_hai;
      mine.aka[13] = kan_aka;
    }
    const int32_t robbed = agari.houjuu_seat;
    if (robbed >= 0 && robbed < SEATS) {
      naki& nk = seat_naki[robbed];
      for (int32_t m = 0; m < 4; m++) {
        if (nk.hai[m] != kan_hai) continue;
        if (nk.type[m] == NAKI_MINKAN) nk.type[m] = NAKI_KAKAN_ROBBED;
        else if (nk.type[m] == NAKI_ANKAN) nk.type[m] = NAKI_ANKAN_ROBBED;
      }
    }
  } else {
    const int32_t d = agari.houjuu_seat;
    if (d < 0 || d >= SEATS) return;
    kawa& k = seat_kawa[d];
    if (k.count < 1 || k.count > 32) return;
    const int32_t i = k.count - 1;
    if (to_hand) {
      mine.hai[13] = k.hai[i];
      mine.aka[13] = k.aka[i];
    }
    k.ron_mark[i] = 1;
  }
}

void agari_step_actions(int32_t w) {
  player& pw = seat_player[w];
  const bool nagashi = yaku_flags[YAKU_NAGASHI_MANGAN] == 1;
  // A later winner of the same discard gets no call-outs, since the first win's step 7 already
  // laid down and called every ron seat together. Pao seats are named only when they are charged
  // for this win and are not the winner.
  if (scene_step == 7) {
    if (nagashi) {
      callout_set(w, CALLOUT_NAGASHI);
    } else if (agari_later == 0) {
      pw.tehai_down = 1;
      // The seats that answer for this win as it was paid; one freed by what the win pays is not named.
      const naki& nk = seat_naki[w];
      const pao_charge charge = pao_units_charged(nk, agari_yakuman, agari.tsumo, agari.houjuu_seat);
      for (int32_t m = 0; m < 4; m++)
        if (charge.units[m] > 0 && nk.pao_seat[m] != w) callout_set(nk.pao_seat[m], CALLOUT_PAO);
      if (agari.tsumo == 0) {
        for (int32_t s = 0; s < SEATS; s++) {
          if (s == w || seat_player[s].claim != CLAIM_RON) continue;
          seat_player[s].tehai_down = 1;
          callout_set(s, CALLOUT_RON);
        }
      }
      callout_set(w, agari.tsumo == 0 ? CALLOUT_RON : CALLOUT_TSUMO);
      scene_delay = 20;
    }
  }
  if (scene_step == 12 && pw.tehai_down == 1) {
    pw.tehai_shown = 1;
    se_request[SE_OPEN] = 1;
  }
  if (scene_step == 15 && agari.tsumo == 0 && !nagashi) ron_tile_place(w);
  // Copying dora_count reveals as many ura dora as dora, and only for a riichi winner.
  if (scene_step == 20 && rule.ura_dora == 1 && !nagashi && pw.riichi_stick == 1) ura_dora_count = dora_count;
}

}  // namespace

// The tables are indexed by the number of tenpai seats. One tenpai seat gets +3000 and each other
// seat -1000; two get +1500 and -1500; three get +1000 with -3000. Zero or four tenpai seats move
// nothing.
void noten_payments_set() {
  int32_t tenpai = 0;
  for (int32_t s = 0; s < SEATS; s++) tenpai += seat_player[s].ryuukyoku_tenpai == 1;
  // Receipts of a tenpai seat and payments of a noten seat by the number of tenpai seats.
  static const int32_t kGain[5] = {0, 3000, 1500, 1000, 0};
  static const int32_t kLoss[5] = {0, -1000, -1500, -3000, 0};
  for (int32_t s = 0; s < SEATS; s++)
    seat_player[s].ten_delta = seat_player[s].ryuukyoku_tenpai == 1 ? kGain[tenpai] : kLoss[tenpai];
}

// Each case sums to zero. A dealer human pays 12000, 4000 to each other seat. Otherwise the human
// pays 8000: 4000 to the dealer and 2000 to each of the others. Only the hakoten rule with the
// human below zero ends the match.
void chombo_penalty_set() {
  const int32_t dealer = seat_of(oya);
  for (int32_t s = 0; s < SEATS; s++) {
    int32_t& d = seat_player[s].ten_delta;
    if (dealer == SEAT_HUMAN) d = s == SEAT_HUMAN ? -12000 : 4000;
    else d = s == SEAT_HUMAN ? -8000 : s == dealer ? 4000 : 2000;
  }
  const player& human = seat_player[SEAT_HUMAN];
  match_over = rule.hakoten == 1 && human.ten + human.ten_delta < 0 ? 1 : 0;
}

void scene_ryuukyoku() {
  // At steps 15, 45, 75 and 105 the four seats declare in turn, starting from the dealer, with
  // current_seat advancing after each one. Payments and the match-end check follow at step 135.
  if (step_advance(RYUUKYOKU_LAST_STEP)) {
    const int32_t step = scene_step;
    if (step == 15) current_seat = seat_of(oya);
    if (step == 15 || step == 45 || step == 75 || step == 105) {
      current_seat = seat_of(current_seat);
      tenpai_declare(current_seat);
      current_seat = (current_seat + 1) % SEATS;
    }
    if (step == 135) {
      noten_payments_set();
      match_over = match_end_check(0);
      panel_visible = 1;
    }
  }
  table_frame();
}

void scene_ryuukyoku_draw() {
  draw_table();
  // The panel appears with the payments at step 135; the button waits for the last step.
  if (scene_step >= 135 && panel_visible == 1) {
    draw_box(0, 150, 199, 21, 16);
    sheet_copy(SHEET_CALLOUT, 280, 140, 70, 40, 325, 340);
    draw_score_boxes(kDrawBoxX, kDrawBoxY, 0);
  }
  if (scene_step >= RYUUKYOKU_LAST_STEP) button_or_icon(end_button(), RESULT_BUTTON_Y);
}

void scene_tochuu_ryuukyoku() {
  // The kind was stored in button_hover by the click that started this scene.
  const int32_t k = button_hover;
  if (step_advance(TOCHUU_LAST_STEP) && scene_step == 10) {
    // Nine-terminals needs nothing here: its hand was shown at the click. The other kinds reveal
    // hands at step 10, and only they play the open sound.
    if (k == TOCHUU_SUUCHA_RIICHI) {
      for (int32_t s = 0; s < SEATS; s++) seat_player[s].tehai_shown = 1;
    } else if (k == TOCHUU_SANCHAHOU) {
      for (int32_t s = 0; s < SEATS; s++) {
        if (s == current_seat) continue;
        seat_player[s].tehai_shown = 1;
        callout_set(s, CALLOUT_RON);
      }
      scene_delay = 20;
    } else if (k == TOCHUU_SAN_NAGASHI) {
      for (int32_t s = 0; s < SEATS; s++) {
        if (seat_player[s].claim != CLAIM_NAGASHI) continue;
        seat_player[s].tehai_shown = 1;
        callout_set(s, CALLOUT_NAGASHI);
      }
      scene_delay = 20;
    }
    if (k == TOCHUU_SUUCHA_RIICHI || k == TOCHUU_SANCHAHOU || k == TOCHUU_SAN_NAGASHI) se_request[SE_OPEN] = 1;
  }
  table_frame();
}

void scene_tochuu_ryuukyoku_draw() {
  const int32_t k = button_hover;  // the kind of abortive draw
  draw_table();
  if (scene_step >= 20 && panel_visible == 1) {
    draw_box(0, 260, 297, 10, 6);
    // Three nagashi has no title of its own: it shows the triple-ron one.
    const int32_t title = k == TOCHUU_SAN_NAGASHI ? TOCHUU_SANCHAHOU : k;
    // Sheet cells run three per row from kind 4: a title of 5 copies from x 140, y 100, and 7 from
    // x 0, y 140.
    if (title >= TOCHUU_KYUUSHU && title <= TOCHUU_SANCHAHOU)
      sheet_copy(SHEET_CALLOUT, ((title - 4) % 3) * 140, ((title - 4) / 3) * 40 + 100, 140, 40, 290, 312);
    sheet_copy(SHEET_CALLOUT, 280, 140, 70, 40, 325, 363);
  }
  if (scene_step >= TOCHUU_LAST_STEP) button_or_icon(kButtonNextHand, RESULT_BUTTON_Y);
}

void scene_agari() {
  const int32_t w = seat_of(agari.winner);
  if (step_advance_delayed(AGARI_LAST_STEP)) agari_step_actions(w);
  table_frame();
}

void scene_agari_draw() {
  draw_table();
  // The fu panel shifts every win-panel element left by kFuShift.
  const int32_t shift = option.show_fu_detail == 1 ? kFuShift : 0;
  if (scene_step >= 30 && panel_visible == 1) {
    draw_agari_yaku(150 - shift, 115);
    draw_fu_detail(574 - shift, 115);
  }
  if (scene_step >= 40 && panel_visible == 1) {
    draw_box(0, 150 - shift, 339, 21, 13);
    result_glyph(360, 466 - shift, 364);
    two_places(kyoutaku, 478 - shift, 364);
    result_glyph(370, 510 - shift, 364);
    two_places(honba, 522 - shift, 364);
    draw_score_boxes(kWinBoxX, kWinBoxY, shift);
    draw_stick_glyphs(kWinStickX, kWinStickY, shift);
  }
  if (scene_step >= AGARI_LAST_STEP)
    button_or_icon(further_winner_pending() ? kButtonNextResult : end_button(), AGARI_BUTTON_Y);
}

void scene_chombo() {
  if (step_advance_delayed(CHOMBO_LAST_STEP)) {
    player& human = seat_player[SEAT_HUMAN];
    // The penalty is set at step 1 so match_over and the deltas are known before the panel shows
    // at step 20.
    if (scene_step == 1) chombo_penalty_set();
    if (scene_step == 7) {
      human.tehai_down = 1;
      callout_set(SEAT_HUMAN, human.chombo_ron == 1 ? CALLOUT_RON : CALLOUT_TSUMO);
      scene_delay = 20;
    }
    if (scene_step == 10) {
      human.tehai_shown = 1;
      se_request[SE_OPEN] = 1;
    }
  }
  // Outside the step block, so from step 15 on it runs every frame and keeps the banner at 100
  // frames. Any reason other than no-yaku or the one in BANNER_CHOMBO_NIHAN shows the furiten
  // banner.
  if (scene_step >= 15) {
    const int32_t reason = seat_player[SEAT_HUMAN].chombo_reason;
    button_list[0] = 0;
    banner_id = reason == BANNER_CHOMBO_NO_YAKU || reason == BANNER_CHOMBO_NIHAN ? reason : BANNER_CHOMBO_FURITEN;
    banner_frames = 100;
  }
  table_frame();
}

void scene_chombo_draw() {
  draw_table();
  if (scene_step >= 20 && panel_visible == 1) {
    draw_box(0, 150, 199, 21, 16);
    sheet_copy(SHEET_CALLOUT, 350, 140, 70, 40, 325, 340);
    draw_score_boxes(kDrawBoxX, kDrawBoxY, 0);
    draw_stick_glyphs(kChomboStickX, kChomboStickY, 0);
  }
  if (scene_step >= CHOMBO_LAST_STEP) button_or_icon(end_button(), RESULT_BUTTON_Y);
}

void scene_match_end() { step_advance(MATCH_END_LAST_STEP); }

void scene_match_end_draw() {
  const int32_t row = option.background == 1 ? 80 : 0;
  // The background is tiled in 72 px squares; option.background selects the second sheet row.
  for (int32_t y = 0; y < PF_BOARD_H; y += 72)
    for (int32_t x = 0; x < PF_BOARD_W; x += 72) sheet_copy(SHEET_BACKGROUND, 0, row, 72, 72, x, y);
  if (scene_step < MATCH_END_LAST_STEP) return;

  draw_box(0, 180, 200, 18, 16);
  sheet_copy(SHEET_RESULT, 380, 440, 120, 40, 300, 250);
  for (int32_t p = 0; p < SEATS; p++) {
    const standing& st = final_standings[p];
    const int32_t y = 330 + 40 * p;
    result_glyph(210 + 10 * p, 225, y);
    sheet_copy(SHEET_RESULT, 360, 440, 20, 20, 237, y);
    // Names come from a grid of ten per column in SHEET_TABLES, and ids outside 0-39 draw as id 0.
    const int32_t id = st.chara_id >= 0 && st.chara_id < 40 ? st.chara_id : 0;
    sheet_copy(SHEET_TABLES, (id / 10) * 100, (id % 10) * 20, 100, 20, 267, y);
    const int32_t values[2] = {st.ten, st.points};
    const int32_t left[2] = {375, 435};
    for (int32_t c = 0; c < 2; c++) {
      // 64 bits let the most negative int be negated. Only six digits are kept, leading zeros are
      // skipped and the units digit always shows. Example: -2300 gives digits 002300, starts at
      // left + 20, with the sign glyph at left + 10. A zero has no sign glyph.
      const int64_t v = values[c];
      int64_t mag = (v < 0 ? -v : v) % 1000000;
      int32_t digit[6];
      for (int32_t i = 5; i >= 0; i--, mag /= 10) digit[i] = int32_t(mag % 10);
      int32_t first = 5;  // the units digit is always drawn
      for (int32_t i = 0; i < 6; i++)
        if (digit[i] != 0) {
          first = i;
          break;
        }
      for (int32_t i = first; i < 6; i++) result_glyph(200 + 10 * digit[i], left[c] + 10 * i, y);
      if (v != 0) result_glyph(v > 0 ? 300 : 310, left[c] + 10 * first - 10, y);
    }
  }
}

// The seat's claim is cleared so further_winner_pending sees only the winners still to show; a
// dealer win sets oya_agari.
void agari_scene_open_ron(int32_t seat) {
  scene_code = SCENE_AGARI;
  scene_step = 0;
  seat_player[seat].claim = CLAIM_NONE;
  agari.won[seat] = 1;
  panel_visible = 1;
  if (seat == oya) oya_agari = 1;
  match_over = match_end_check(1);
}
