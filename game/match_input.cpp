// The clicks, hover and right clicks of the match scenes: the side menu, the human's turn,
// riichi and kan choices, claim prompt and chi and pon choices, and the result panels. The
// program's mouse dispatch (app/input.h) hands every match scene's events to these.
#include "game/match_input.h"

#include "draw/choice_line.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "core/rule_checks.h"
#include "core/tile.h"
#include "game/human.h"
#include "state/match_state.h"
#include "game/settlement.h"

namespace {


// Relies on the scene codes from SCENE_DEAL to SCENE_CHOMBO being contiguous. SCENE_MATCH_END lies
// outside, so there the side-menu button is not checked but result clicks still go through.
bool in_match(int32_t code) { return code >= SCENE_DEAL && code <= SCENE_CHOMBO; }
bool slot_ok(int32_t s) { return s >= 0 && s < TEHAI_SLOTS; }

// Side menu: the match-end line, then the eight toggles 30 px apart from y 80.
constexpr int32_t SIDE_ITEMS = 9;

// The toggles use 1 - x, so they assume 0 or 1. hai_status_mode cycles through 0-6. Item 0 leaves
// for the menu with the OK sound; the toggles play the select sound.
void side_menu_apply(int32_t item) {
  switch (item) {
    case 0: scene_code = SCENE_MENU; break;  // the match is abandoned; nothing is saved
    case 1: option.show_com_tehai = 1 - option.show_com_tehai; break;
    case 2: option.show_yama = 1 - option.show_yama; break;
    case 3: option.hai_status_mode = (option.hai_status_mode + 1) % 7; break;
    case 4: option.tsumogiri_color = 1 - option.tsumogiri_color; break;
    case 5: option.show_fu_detail = 1 - option.show_fu_detail; break;
    case 6: option.show_ai_choice = 1 - option.show_ai_choice; break;
    case 7: option.show_ai_explain = 1 - option.show_ai_explain; break;
    case 8: option.show_ukeire = 1 - option.show_ukeire; break;
    default: break;
  }
  se_request[item == 0 ? SE_OK : SE_SELECT] = 1;
}

// A slot is lifted only by hand_hover, so discard_slot is DISCARD_NONE or a tile the current scene
// allows. A tile the last call forbids normally only shows a banner and stays. With
// option.player_chombo 1 it is discarded anyway, and the player is flagged agari_houki. `forced`
// skips the check entirely.
void hand_discard(bool forced) {
  tehai& h = seat_tehai[SEAT_HUMAN];
  player& p = seat_player[SEAT_HUMAN];
  if (!slot_ok(h.discard_slot) || h.hai[h.discard_slot] == 0) return;
  const int32_t t = h.hai[h.discard_slot];
  if (kuikae_forbids(p, t) && !forced) {
    if (option.player_chombo == 1) {
      p.agari_houki = 1;
      banner_id = BANNER_KUIKAE_HOUKI;
      banner_frames = 120;
    } else {
      banner_id = BANNER_KUIKAE_DISCARD;
      banner_frames = 120;
      return;
    }
  }
  scene_code = SCENE_DISCARD;
  scene_step = 0;
  ai_hint_slot = DISCARD_NONE;
}

void human_turn_click() {
  player& p = seat_player[SEAT_HUMAN];
  tehai& h = seat_tehai[SEAT_HUMAN];
  // Buttons count only while the panel is shown. With it hidden, every click falls through to
  // discarding the lifted slot.
  const int32_t button = panel_visible == 1 ? human_turn_button_at_pointer() : 0;
  if (button != 0) {
    switch (button) {
      case BTN_TSUMO:
        scene_code = p.chombo_pending == 1 ? SCENE_CHOMBO : SCENE_AGARI;
        scene_step = 0;
        panel_visible = 1;
        // The check still runs, but a pending false win clears match_over here; chombo_penalty_set
        // decides it later.
        match_over = match_end_check(1);
        if (p.chombo_pending == 1) match_over = 0;
        break;
      case BTN_RIICHI:
        scene_code = SCENE_HUMAN_RIICHI_SELECT;
        scene_step = 0;
        panel_visible = 1;
        break;
      case BTN_TURN_KAN:
        // With a single candidate the kan starts at once. The tile is the first slot holding it,
        // and slot 13 when none does.
        if (kan_candidates[1] == 0) {
          h.discard_slot = 13;
          for (int32_t i = 0; i < TEHAI_SLOTS; i++)
            if (h.hai[i] == kan_candidates[0]) {
              h.discard_slot = i;
              break;
            }
          scene_code = SCENE_KAN;
          scene_step = 0;
          p.callout = CALLOUT_KAN;
          p.callout_frames = CALLOUT_FRAMES;
          scene_delay = 20;
          panel_visible = 1;
          ai_hint_slot = DISCARD_NONE;
        } else {
          scene_code = SCENE_HUMAN_KAN_SELECT;
          scene_step = 0;
          panel_visible = 1;
        }
        break;
      case BTN_KYUUSHU:
        scene_code = SCENE_TOCHUU_RYUUKYOKU;
        // button_hover is reused to carry the abortive-draw kind, which scene_tochuu_ryuukyoku and
        // its draw function read back.
        button_hover = TOCHUU_KYUUSHU;
        scene_step = 0;
        panel_visible = 1;
        p.tehai_shown = 1;
        se_request[SE_OPEN] = 1;
        break;
      default: break;
    }
    return;
  }
  hand_discard(false);
}

void riichi_select_click() {
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const int32_t s = h.discard_slot;
  // Only a slot flagged in riichi_candidates can become the riichi discard; riichi_pending is set
  // before the discard scene runs.
  if (!slot_ok(s) || h.hai[s] == 0 || riichi_candidates[s] == 0) return;
  scene_code = SCENE_DISCARD;
  scene_step = 0;
  seat_player[SEAT_HUMAN].riichi_pending = 1;
  ai_hint_slot = DISCARD_NONE;
}

void kan_select_click() {
  // Which tiles may be clicked is enforced by hand_hover, so a valid slot is enough. The call-out
  // goes to current_seat, the human on its own turn.
  if (!slot_ok(seat_tehai[SEAT_HUMAN].discard_slot)) return;
  player& p = seat_player[current_seat];
  p.callout = CALLOUT_KAN;
  p.callout_frames = CALLOUT_FRAMES;
  scene_delay = 20;
  scene_code = SCENE_KAN;
  scene_step = 0;
  ai_hint_slot = DISCARD_NONE;
}

int32_t last_discard() {
  if (current_seat < 0 || current_seat >= SEATS) return 0;
  const kawa& k = seat_kawa[current_seat];
  // The top of the current seat's river when its count is 1-32, otherwise transit_hai. In the
  // claim scenes, current_seat is the discarder.
  return k.count > 0 && k.count <= 32 ? k.hai[k.count - 1] : transit_hai;
}

void claim_decided() {
  scene_code = scene_return;
  seat_tehai[SEAT_HUMAN].discard_slot = DISCARD_NONE;
}

// chi_partner[0..3] hold the tiles at t-2, t-1, t+1, t+2, and 0 marks an absent one. A claim is
// chosen directly only when exactly one shape is possible. Otherwise, for example with t-1, t+1
// and t+2 all present, none of the three tests match and the choice scene opens.
void chi_button() {
  player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const int32_t t = last_discard();
  human_chi_partners(0);
  p.claim = CLAIM_NONE;
  if (chi_partner[0] == 0 && chi_partner[1] == 0) p.claim = CLAIM_CHI, p.claim_variant = 0;
  else if (chi_partner[0] == 0 && chi_partner[3] == 0) p.claim = CLAIM_CHI, p.claim_variant = 1;
  else if (chi_partner[2] == 0 && chi_partner[3] == 0) p.claim = CLAIM_CHI, p.claim_variant = 2;
  const int32_t n = t % 10;
  // in_range drops partners that would cross the suit edge: a 2 (n = 2) cannot use t-2.
  const bool in_range[4] = {n > 2, n > 1, n < 9, n < 8};
  int32_t c[4] = {0, 0, 0, 0}, r[4] = {0, 0, 0, 0};
  for (int32_t k = 0; k < 4; k++) {
    if (chi_partner[k] == 0 || !in_range[k]) continue;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (h.hai[i] == chi_partner[k]) {
        c[k]++;
        r[k] += h.aka[i] != 0;
      }
  }
  const int32_t copies = c[0] + c[1] + c[2] + c[3], reds = r[0] + r[1] + r[2] + r[3];
  // Red copies matter only when there is a choice. Example: discard 3 with a 4 and a red 5 in hand
  // makes copies 2, so it is settled with claim_aka 1. With a 4, a 5 and a red 5, copies are 3 and
  // the red 5's kind has two copies, so the human must choose.
  bool settled = copies == 2 || reds == 0;
  p.claim_aka = 0;
  if (!settled && reds == 1)
    for (int32_t k = 0; k < 4; k++)
      if (r[k] == 1 && c[k] == 1) {
        settled = true;
        p.claim_aka = 1;
      }
  if (settled && copies == 2 && reds > 0) p.claim_aka = 1;
  if (p.claim == CLAIM_CHI && settled) {
    chi_first_slot = DISCARD_NONE;
    claim_decided();
  } else {
    p.claim = p.claim_variant = p.claim_aka = 0;
    scene_code = SCENE_HUMAN_CHI_SELECT;
    chi_first_slot = DISCARD_NONE;
    panel_visible = 1;
  }
}

void human_claim_click() {
  if (panel_visible != 1) return;
  player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  switch (human_claim_button_at_pointer()) {
    case BTN_RON:
      p.claim = CLAIM_RON;
      claim_decided();
      panel_visible = 1;
      match_over = match_end_check(1);
      if (p.chombo_pending == 1) match_over = 0;
      break;
    case BTN_CHI: chi_button(); break;
    case BTN_PON: {
      const int32_t t = last_discard();
      int32_t copies = 0, red = 0;
      for (int32_t i = 0; i < TEHAI_SLOTS; i++)
        if (h.hai[i] == t) {
          copies++;
          red |= h.aka[i] != 0;
        }
      // With three copies and one red, the human picks which two to call; otherwise the pon is
      // claimed at once with the red flag of any copy.
      if (copies == 3 && red) {
        scene_code = SCENE_HUMAN_PON_SELECT;
        panel_visible = 1;
      } else {
        p.claim = CLAIM_PON;
        p.claim_aka = red;
        // The discarder's seat minus one: seat 1 gives 0 and seat 3 gives 2.
        p.claim_variant = current_seat - 1;
        claim_decided();
      }
      break;
    }
    case BTN_CLAIM_KAN:
      p.claim = CLAIM_KAN;
      p.claim_variant = current_seat - 1;
      claim_decided();
      panel_visible = 1;
      break;
    case BTN_PASS:
      // Returns with no claim set, and drops the hint so the claim panel shows none.
      scene_code = scene_return;
      ai_hint_claim = CLAIM_NONE;
      break;
    default: break;
  }
}

void chi_select_click() {
  player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const int32_t s = h.discard_slot;
  // The first branch also catches a click on no slot while nothing is chosen, since both are
  // DISCARD_NONE. Clicking the chosen slot again undoes it; the first pick recomputes partners
  // with 1.
  if (s == chi_first_slot) {
    human_chi_partners(0);
    chi_first_slot = DISCARD_NONE;
    return;
  }
  if (chi_first_slot == DISCARD_NONE) {
    chi_first_slot = s;
    human_chi_partners(1);
    return;
  }
  if (!slot_ok(s) || !slot_ok(chi_first_slot)) return;
  const int32_t t = last_discard();
  const int32_t a = h.hai[chi_first_slot], b = h.hai[s];
  auto pair = [a, b](int32_t x, int32_t y) { return (a == x && b == y) || (a == y && b == x); };
  int32_t variant = -1;
  // Matched in either click order. Example: discard 14 with 12 then 13 chosen is (t-2, t-1), so
  // variant 2. A pair that forms no chi leaves the first pick standing.
  if (pair(t - 2, t - 1)) variant = 2;
  else if (pair(t - 1, t + 1)) variant = 1;
  else if (pair(t + 1, t + 2)) variant = 0;
  if (variant < 0) return;
  p.claim = CLAIM_CHI;
  p.claim_variant = variant;
  p.claim_aka = (h.aka[chi_first_slot] != 0 || h.aka[s] != 0) ? 1 : 0;
  chi_first_slot = DISCARD_NONE;
  claim_decided();
}

void pon_select_click() {
  player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const int32_t s = h.discard_slot;
  // Only slots 0-12 take part, and the clicked tile's red flag becomes claim_aka.
  if (s < 0 || s >= 13) return;
  p.claim = CLAIM_PON;
  p.claim_aka = h.aka[s] != 0 ? 1 : 0;
  p.claim_variant = current_seat - 1;
  claim_decided();
}

// The hand slot box holding mouse_x: slots 0-12 in index order, then the drawn tile.
bool slot_box_holds(int32_t i) {
  // Slots are 38 px boxes every 37 px: slot 2 spans 167-205. The drawn tile moves 111 px (three
  // slot widths) left per call. With no calls and the wide gap it spans 589-627.
  if (i < 13) return mouse_x >= 93 + 37 * i && mouse_x <= 131 + 37 * i;
  const int32_t g = seat_player[SEAT_HUMAN].drawn_gap_narrow == 1 ? 37 : 52;
  const int32_t e = 4 - naki_count_of(SEAT_HUMAN);
  return mouse_x >= 93 + g + 111 * e && mouse_x <= 131 + g + 111 * e;
}

bool slot_eligible(int32_t code, int32_t i) {
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const player& p = seat_player[SEAT_HUMAN];
  const int32_t t = h.hai[i];
  switch (code) {
    case SCENE_HUMAN_TURN:
      // While riichi is declared or pending, only the drawn tile (slot 13) can be discarded.
      return t != 0 && (i == 13 || (p.riichi_stick == 0 && p.riichi_pending == 0));
    case SCENE_HUMAN_RIICHI_SELECT: return riichi_candidates[i] == 1;
    case SCENE_HUMAN_KAN_SELECT:
      return t != 0 && (t == kan_candidates[0] || t == kan_candidates[1] || t == kan_candidates[2]);
    case SCENE_HUMAN_CHI_SELECT:
      if (i >= 13) return false;
      // The first chi pick stays eligible so it can be clicked again to undo it.
      if (i == chi_first_slot) return true;
      return t != 0 && (t == chi_partner[0] || t == chi_partner[1] || t == chi_partner[2] || t == chi_partner[3]);
    case SCENE_HUMAN_PON_SELECT: return i < 13 && t != 0 && t == last_discard();
    default: return false;
  }
}

void hand_hover() {
  tehai& h = seat_tehai[SEAT_HUMAN];
  // Cleared on every move, so a click after the pointer leaves the hand acts on no slot.
  h.discard_slot = DISCARD_NONE;
  // Only the 650-712 band of the hand row lifts a tile; the first eligible slot whose box holds
  // mouse_x wins.
  if (mouse_y < 650 || mouse_y > 712) return;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (slot_box_holds(i) && slot_eligible(scene_code, i)) {
      h.discard_slot = i;
      return;
    }
}

}  // namespace

int32_t side_menu_item_at_pointer() {
  if (pointer_in_box(185, 40, 201, 56)) return 0;
  for (int32_t k = 1; k < SIDE_ITEMS; k++) {
    // Toggle k's box starts 30 px below the previous one, so item 3 starts at y 140.
    const int32_t y = 80 + 30 * (k - 1);
    if (pointer_in_box(45, y, 61, y + 16)) return k;
  }
  return -1;
}

void input_synthetic_discard(int32_t forced) {
  // Acts on the hand whatever the pointer rests on: no side menu, no button.
  if (scene_code == SCENE_HUMAN_TURN) hand_discard(forced != 0);
}

// The Esc box and the side menu are checked first and take the click. A click outside an open menu
// still reaches the scene. Scenes not listed return 0 so the caller can handle the click
// elsewhere.
int32_t match_left_click() {
  if (in_match(scene_code)) {
    if (pointer_in_box(10, 10, 40, 40)) {
      side_menu_open = 1 - side_menu_open;
      se_request[SE_SELECT] = 1;
      return 1;
    }
    if (side_menu_open == 1) {
      const int32_t item = side_menu_item_at_pointer();
      if (item >= 0) {
        side_menu_apply(item);
        return 1;
      }
    }
  }
  switch (scene_code) {
    case SCENE_HUMAN_TURN: human_turn_click(); return 1;
    case SCENE_HUMAN_RIICHI_SELECT: riichi_select_click(); return 1;
    case SCENE_HUMAN_KAN_SELECT: kan_select_click(); return 1;
    case SCENE_HUMAN_CLAIM: human_claim_click(); return 1;
    case SCENE_HUMAN_CHI_SELECT: chi_select_click(); return 1;
    case SCENE_HUMAN_PON_SELECT: pon_select_click(); return 1;
    case SCENE_RYUUKYOKU: case SCENE_TOCHUU_RYUUKYOKU: case SCENE_AGARI: case SCENE_CHOMBO:
    case SCENE_MATCH_END: result_left_click(); return 1;
    default: return 0;
  }
}

void match_mouse_move() {
  switch (scene_code) {
    case SCENE_HUMAN_TURN: case SCENE_HUMAN_RIICHI_SELECT: case SCENE_HUMAN_KAN_SELECT:
    case SCENE_HUMAN_CHI_SELECT: case SCENE_HUMAN_PON_SELECT: hand_hover(); return;
    default: return;
  }
}

// Result scenes take every right click, but toggle the panel only once scene_step reaches each
// scene's threshold. In the chi choice the first right click undoes a pick, and only a second one
// returns to the claim prompt.
int32_t match_right_click() {
  switch (scene_code) {
    case SCENE_HUMAN_TURN: case SCENE_HUMAN_CLAIM: panel_visible = 1 - panel_visible; return 1;
    case SCENE_HUMAN_RIICHI_SELECT: case SCENE_HUMAN_KAN_SELECT:
      scene_code = SCENE_HUMAN_TURN;
      scene_step = 0;
      return 1;
    case SCENE_HUMAN_CHI_SELECT:
      if (chi_first_slot != DISCARD_NONE) {
        human_chi_partners(0);
      } else {
        scene_code = SCENE_HUMAN_CLAIM;
        seat_tehai[SEAT_HUMAN].discard_slot = DISCARD_NONE;
      }
      chi_first_slot = DISCARD_NONE;
      return 1;
    case SCENE_HUMAN_PON_SELECT:
      scene_code = SCENE_HUMAN_CLAIM;
      seat_tehai[SEAT_HUMAN].discard_slot = DISCARD_NONE;
      return 1;
    case SCENE_RYUUKYOKU: if (scene_step >= 150) panel_visible = 1 - panel_visible; return 1;
    case SCENE_TOCHUU_RYUUKYOKU: if (scene_step >= 20) panel_visible = 1 - panel_visible; return 1;
    case SCENE_AGARI: if (scene_step >= 50) panel_visible = 1 - panel_visible; return 1;
    case SCENE_CHOMBO: if (scene_step >= 30) panel_visible = 1 - panel_visible; return 1;
    default: return 0;
  }
}
