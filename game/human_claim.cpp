// The human's claim prompt on another seat's discard or kan (1410) and its chi (1420) and
// pon (1430) choices. The clicks are app/input.cpp; these scenes keep the button hover, end the
// prompt without a claim when its time runs out, and draw.
#include "draw/draw.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/sheet_ids.h"
#include "draw/table.h"
#include "draw/table_sprite.h"
#include "draw/table_status.h"
#include "game/table_tick.h"
#include "core/tile.h"
#include "game/human.h"
#include "state/match_state.h"

namespace {

constexpr int32_t BUTTON_Y = 597;

bool pointer_in(int32_t x0, int32_t y0, int32_t w, int32_t h) {
  return mouse_x >= x0 && mouse_x <= x0 + w && mouse_y >= y0 && mouse_y <= y0 + h;
}

// The frame common to the three scenes; false when the time ran out and the prompt ended.
bool claim_frame() {
  bool open = true;
  if (scene_delay > 0) {
    scene_delay--;
  } else if (option.time_limit_naki > 0 && human_decision_seconds() >= option.time_limit_naki) {
    scene_code = scene_return;
    ai_hint_claim = CLAIM_NONE;
    seat_tehai[SEAT_HUMAN].discard_slot = DISCARD_NONE;
    chi_first_slot = DISCARD_NONE;
    open = false;
  }
  table_frame();
  return open;
}

// The button the pointer rests on as the frame sees it, kept while the buttons are up (a click
// finds the button it lands on itself).
void claim_buttons_hover() {
  if (button_list[0] == 0 || panel_visible != 1) return;
  button_hover = human_claim_button_at_pointer();
}

void draw_claim_buttons() {
  if (button_list[0] == 0) return;
  if (panel_visible != 1) {
    sheet_copy(SHEET_BUTTONS, 280, 0, 29, 30, 654, 597);
    return;
  }
  const player& p = seat_player[SEAT_HUMAN];
  const int32_t hint[5] = {0, p.hint_ron, p.hint_chi, p.hint_pon, p.hint_minkan};
  for (int32_t k = 0; k < 4 && button_list[k] != 0; k++) {
    const int32_t b = button_list[k];
    if (b < BTN_RON || b > BTN_CLAIM_KAN) continue;
    int32_t x = 0;
    human_claim_button_box(k, &x);
    const bool hover = pointer_in(x, BUTTON_Y, 70, 40);
    sheet_copy(SHEET_BUTTONS, 70 * (b - 1), hover ? 40 : 0, 70, 40, x, BUTTON_Y);
    if (option.show_ai_choice == 1 && hint[b] != 0) {
      sheet_copy(SHEET_MARKERS, 130, 176, 16, 16, x + 29, 592, PF_ROP_AND);
      sheet_copy(SHEET_MARKERS, 130, 160, 16, 16, x + 29, 592, PF_ROP_OR);
    }
  }
  int32_t x = 0;
  human_claim_button_box(4, &x);
  const bool hover = pointer_in(x, BUTTON_Y, 70, 40);
  sheet_copy(SHEET_BUTTONS, 240, hover ? 120 : 80, 70, 40, x, BUTTON_Y);
}

// The table and the seconds left; the prompt's own part only while it is still up (its time
// did not run out in this frame).
void claim_draw(int32_t code) {
  draw_table();
  draw_time_limit(TIME_LIMIT_NAKI);
  if (scene_code != code) return;
  if (code == SCENE_HUMAN_CLAIM) draw_claim_buttons();
  if (code == SCENE_HUMAN_CHI_SELECT) sheet_copy(SHEET_BANNERS, 0, 30, 229, 30, 119, 607);
  if (code == SCENE_HUMAN_PON_SELECT) sheet_copy(SHEET_BANNERS, 0, 60, 229, 30, 119, 607);
}

}  // namespace

int32_t human_claim_button_at_pointer() {
  int32_t at = 0;
  for (int32_t k = 0; k < 4 && button_list[k] != 0; k++) {
    const int32_t b = button_list[k];
    if (b < BTN_RON || b > BTN_CLAIM_KAN) continue;
    int32_t x = 0;
    human_claim_button_box(k, &x);
    if (pointer_in(x, BUTTON_Y, 70, 40)) at = b;
  }
  int32_t x = 0;
  human_claim_button_box(4, &x);
  if (pointer_in(x, BUTTON_Y, 70, 40)) at = BTN_PASS;
  return at;
}

int32_t human_claim_button_box(int32_t k, int32_t* x) {
  const int32_t shift = 111 * naki_count_of(SEAT_HUMAN);
  if (k == 4) {
    *x = 605 - shift;
    return 70;
  }
  if (k < 0 || k > 3 || button_list[k] == 0) return 0;
  *x = 595 - shift - 80 * (k + 1);
  return 70;
}

void scene_human_claim() {
  if (claim_frame()) claim_buttons_hover();
}

void scene_human_chi_select() { claim_frame(); }

void scene_human_pon_select() { claim_frame(); }

void scene_human_claim_draw() { claim_draw(SCENE_HUMAN_CLAIM); }

void scene_human_chi_select_draw() { claim_draw(SCENE_HUMAN_CHI_SELECT); }

void scene_human_pon_select_draw() { claim_draw(SCENE_HUMAN_PON_SELECT); }
