// The human's legal actions and the own-turn scenes (1210, 1220, 1230).
#include <cstring>

#include "ai/plan/analyze.h"
#include "draw/draw.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/sheet_ids.h"
#include "draw/table.h"
#include "draw/table_sprite.h"
#include "draw/table_status.h"
#include "game/table_tick.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "game/human.h"
#include "state/match_state.h"
#include "game/scene_discard.h"
#include "game/scene_kan.h"
#include "platform/platform.h"

namespace {

// Frames a banner stays up once shown.
constexpr int32_t BANNER_FRAMES = 120;
constexpr int32_t BUTTON_Y = 597;
constexpr int32_t BUTTON_H = 40;

// Resets the countdown, so a later banner in the same calculation replaces an earlier one.
void banner(int32_t id) {
  banner_id = id;
  banner_frames = BANNER_FRAMES;
}

// Clears the list, so button_add always fills it again from slot 0.
void buttons_clear() {
  panel_visible = 1;
  button_hover = 0;
  std::memset(button_list, 0, sizeof button_list);
}

// Fills the first empty slot. When the list is full, the button is dropped without notice.
void button_add(int32_t b) {
  for (int32_t& slot : button_list)
    if (slot == 0) {
      slot = b;
      return;
    }
}

// Number tiles are codes 1-9, 11-19 and 21-29.
bool is_number_hai(int32_t t) { return t > 0 && t < 30 && t % 10 != 0; }
// The two-han minimum applies only from five honba on, and only under that rule.
bool two_han_rule() { return rule.ryanhan_shibari == 1 && honba >= 5; }

// The declared win was scored just before: the button, or the banner that says why not.
void offer_win(int32_t btn, int32_t ron) {
  player& p = seat_player[SEAT_HUMAN];
  // agari_eval[4] holds what the caller's agari_score just wrote. With false wins allowed, the
  // button appears even without a yaku, and the pending chombo records why: reason 12 under the
  // two-han rule, else 11.
  if (agari_eval[4].has_yaku == 1 || option.player_chombo == 1) {
    button_add(btn);
    if (agari_eval[4].has_yaku == 0) {
      p.chombo_pending = 1;
      p.chombo_ron = ron;
      p.chombo_reason = two_han_rule() ? 12 : 11;
    }
  } else {
    banner(two_han_rule() ? BANNER_NIHAN : BANNER_NO_YAKU);
  }
}

// The tile claimed on: the last river tile of `seat`, else the tile still in transit.
void claimed_tile(int32_t type, int32_t seat, int32_t* t, int32_t* aka) {
  // A robbed kan (type 2) claims kan_hai. Otherwise the last river tile is used when the river
  // holds 1 to 32 tiles, and the tile in transit when it does not.
  if (type == 2) {
    *t = kan_hai;
    *aka = kan_aka;
    return;
  }
  *t = transit_hai;
  *aka = transit_aka;
  if (seat >= 0 && seat < SEATS) {
    const kawa& k = seat_kawa[seat];
    if (k.count > 0 && k.count <= 32) {
      *t = k.hai[k.count - 1];
      *aka = k.aka[k.count - 1];
    }
  }
}

void ron_test(int32_t type, int32_t t, int32_t aka) {
  buttons_clear();
  // Only number tiles and codes 31-37 can be won on.
  if (!is_number_hai(t) && !(t >= 31 && t <= 37)) return;
  const bool furiten = discard_furiten(SEAT_HUMAN) == 1;  // leaves the waits in machi_list
  // Furiten without false wins gives no button; the banner appears only when the tile is one of
  // the waits.
  if (furiten && option.player_chombo == 0) {
    for (int32_t i = 0; i < machi_count && i < 13; i++)
      if (machi_list[i] == t) banner(BANNER_FURITEN);
    return;
  }
  // The hand and melds are copied into the scratch seat with the claimed tile in slot 13, so the
  // shanten and scoring calls never touch the human's real hand.
  tehai& sc = seat_tehai[SEAT_SCRATCH];
  sc = seat_tehai[SEAT_HUMAN];
  sc.hai[13] = t;
  sc.aka[13] = aka;
  seat_naki[SEAT_SCRATCH] = seat_naki[SEAT_HUMAN];
  shanten_calc(SEAT_SCRATCH);
  int32_t normal = shanten_normal, chiitoi = shanten_chiitoi, kokushi = shanten_kokushi;
  // Setting a count to 0 rather than −1 marks it as not complete.
  if (type == 2 && kan_is_ankan == 1) {
    // A closed kan is robbed only by thirteen orphans, and only under that rule.
    normal = chiitoi = 0;
    if (rule.kokushi_ankan_chankan == 0) kokushi = 0;
  }
  // −1 marks a complete hand; with none complete, there is no ron.
  if (normal != -1 && chiitoi != -1 && kokushi != -1) return;
  agari.winner = SEAT_HUMAN;
  agari.houjuu_seat = current_seat;
  agari.tsumo = 0;
  chankan = 0;
  agari_decompose(SEAT_SCRATCH);
  // chankan is set only around agari_score and cleared at once, so the decomposition and any later
  // scoring never see it.
  if (type == 2) chankan = 1;
  agari_score(SEAT_HUMAN, 0, t, aka);
  chankan = 0;
  offer_win(BTN_RON, 1);
}

// The hand without the two partner tiles still holds a tile outside `a` and `b`, so a discard
// stays legal after the chi.
bool chi_leaves_discard(const int32_t counts[HAI_CODES], int32_t p1, int32_t p2, int32_t a, int32_t b) {
  // Works on a copy, so the caller's counts stay unchanged.
  int32_t c[HAI_CODES];
  std::memcpy(c, counts, sizeof c);
  c[p1]--;
  c[p2]--;
  // a and b are the tiles the chi forbids throwing. Example: a chi on 24 with 25 and 26 forbids 24
  // and 27.
  for (int32_t x = 1; x < HAI_CODES; x++)
    if (c[x] > 0 && x != a && x != b) return true;
  return false;
}

void chi_test(int32_t t) {
  const tehai& h = seat_tehai[SEAT_HUMAN];
  // With three melds only four tiles remain. When the chi would leave only forbidden tiles, no
  // button is offered. Example: a discard of 23 with 23, 24, 25, 26 held leaves 23 and 26 after a
  // chi with 24 and 25.
  if (rule.kuikae == 0 && option.player_chombo == 0 && naki_count_of(SEAT_HUMAN) == 3) {
    const int32_t n = t % 10;
    const int32_t* s = h.hai;  // the four tiles left, sorted in slots 0-3
    if (n < 7 && s[0] == t && s[1] == t + 1 && s[2] == t + 2 && s[3] == t + 3) return;
    if (n > 3 && s[0] == t - 3 && s[1] == t - 2 && s[2] == t - 1 && s[3] == t) return;
    int32_t same = 0;
    for (int32_t i = 0; i < 4; i++) same += s[i] == t;
    if (same == 2) {
      banner(BANNER_KUIKAE_CHI);
      return;
    }
  }
  int32_t c[HAI_CODES];
  tehai_counts(SEAT_HUMAN, c);
  const int32_t n = t % 10;
  bool chi = false;
  // The three shapes are the claimed tile as the lowest (n ≤ 7), the middle (2-8), or the highest
  // (n ≥ 3) of the run.
  if (n <= 7 && hai_count_at(c, t + 1) > 0 && hai_count_at(c, t + 2) > 0 &&
      chi_leaves_discard(c, t + 1, t + 2, t, t + 3))
    chi = true;
  if (n >= 2 && n <= 8 && hai_count_at(c, t - 1) > 0 && hai_count_at(c, t + 1) > 0 &&
      chi_leaves_discard(c, t - 1, t + 1, t, t))
    chi = true;
  if (n >= 3 && hai_count_at(c, t - 2) > 0 && hai_count_at(c, t - 1) > 0 &&
      chi_leaves_discard(c, t - 2, t - 1, t, t - 3))
    chi = true;
  if (chi) button_add(BTN_CHI);
}

bool some_com_rons() {
  for (int32_t s = 1; s < SEATS; s++)
    if (seat_player[s].claim == CLAIM_RON) return true;
  return false;
}

void own_turn() {
  player& p = seat_player[SEAT_HUMAN];
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const naki& m = seat_naki[SEAT_HUMAN];
  buttons_clear();
  // A riichi already declared but not yet paid also counts.
  const bool riichi = p.riichi_stick != 0 || p.riichi_pending != 0;

  // A win on the own turn is tested only after a draw, not right after a call.
  if (p.naki_turn == 0) {
    shanten_calc(SEAT_HUMAN);
    if (shanten_normal == -1 || shanten_chiitoi == -1 || shanten_kokushi == -1) {
      agari.winner = SEAT_HUMAN;
      agari.tsumo = 1;
      agari_later = 0;
      chankan = 0;
      agari_decompose(SEAT_HUMAN);
      agari_score(SEAT_HUMAN, 1, h.hai[13], h.aka[13]);
      offer_win(BTN_TSUMO, 0);
    }
  }

  if (!riichi) {
    std::memset(riichi_candidates, 0, sizeof riichi_candidates);
    bool closed = true;
    for (int32_t k = 0; k < 4; k++)
      if (m.hai[k] != 0 && m.type[k] != NAKI_ANKAN) closed = false;
    // Riichi needs 1000 points unless hakoten is off, yama_pos at most 118 − kan_count, and no
    // melds except closed kans. Each slot whose discard leaves a wait is marked as a candidate.
    if ((p.ten >= 1000 || rule.hakoten == 0) && yama_pos <= 118 - kan_count && closed) {
      bool any = false;
      for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
        if (h.hai[i] == 0) continue;
        machi_calc(SEAT_HUMAN, i);
        if (machi_count > 0) {
          riichi_candidates[i] = 1;
          any = true;
        }
      }
      if (any) button_add(BTN_RIICHI);
    }
  }

  // A kan needs fewer than four kans and yama_pos below 122 − kan_count; in riichi,
  // riichi_ankan_check must also pass.
  if (p.naki_turn == 0 && kan_count < 4 && yama_pos < 122 - kan_count &&
      (p.riichi_stick == 0 || riichi_ankan_check(SEAT_HUMAN) == 1)) {
    std::memset(kan_candidates, 0, sizeof kan_candidates);
    int32_t c[HAI_CODES];
    tehai_counts(SEAT_HUMAN, c);
    int32_t n = 0;
    // At most three candidates are kept; any further ones are dropped.
    auto add = [&n](int32_t t) {
      if (n < 3) kan_candidates[n++] = t;
    };
    // In riichi only the drawn tile can make a kan. Otherwise any four held tiles count, and any
    // pon whose fourth tile is in the hand.
    if (p.riichi_stick != 0) {
      if (h.hai[13] > 0 && h.hai[13] < HAI_CODES && c[h.hai[13]] == 4) add(h.hai[13]);
    } else {
      for (int32_t t = 1; t < HAI_CODES; t++)
        if (t % 10 != 0 && c[t] == 4) add(t);
      for (int32_t k = 0; k < 4; k++)
        if (m.type[k] == NAKI_PON && m.hai[k] > 0 && m.hai[k] < HAI_CODES && c[m.hai[k]] > 0) add(m.hai[k]);
    }
    if (n > 0) button_add(BTN_TURN_KAN);
  }

  // Only before the human's first discard and while kyoku_interrupted is 0; nine or more distinct
  // kinds that pass is_yaochuu are needed.
  if (rule.kyuushu_kyuuhai == 1 && kyoku_interrupted == 0 && seat_kawa[SEAT_HUMAN].count == 0) {
    int32_t c[HAI_CODES];
    tehai_counts(SEAT_HUMAN, c);
    int32_t kinds = 0;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (t % 10 != 0 && c[t] > 0 && is_yaochuu(t)) kinds++;
    if (kinds >= 9) button_add(BTN_KYUUSHU);
  }
}

// A width of 0 for any other code ends the button layout.
int32_t own_button_width(int32_t b) { return b == BTN_RIICHI ? 100 : (b >= 1 && b <= 4 ? 70 : 0); }

void ai_mark(int32_t x, int32_t y) {
  // The AND pass clears a mask before the OR pass adds the marker.
  sheet_copy(SHEET_MARKERS, 130, 176, 16, 16, x, y, PF_ROP_AND);
  sheet_copy(SHEET_MARKERS, 130, 160, 16, 16, x, y, PF_ROP_OR);
}

bool pointer_in(int32_t x0, int32_t y0, int32_t w, int32_t h) {
  return mouse_x >= x0 && mouse_x <= x0 + w && mouse_y >= y0 && mouse_y <= y0 + h;
}

// The button the pointer rests on as the frame sees it, kept while the buttons are up (a click
// finds the button it lands on itself).
void own_buttons_hover() {
  if (button_list[0] == 0 || panel_visible != 1) return;
  button_hover = human_turn_button_at_pointer();
}

void draw_own_buttons() {
  if (button_list[0] == 0) return;
  const player& p = seat_player[SEAT_HUMAN];
  // A hidden panel shows only a small icon in place of the buttons.
  if (panel_visible != 1) {
    sheet_copy(SHEET_BUTTONS, 280, 0, 29, 30, 654, 597);
    return;
  }
  static const int32_t src_x[5] = {0, 0, 70, 210, 170};
  static const int32_t src_y[5] = {0, 80, 80, 0, 80};
  for (int32_t k = 0; k < 4 && button_list[k] != 0; k++) {
    const int32_t b = button_list[k];
    int32_t x = 0;
    const int32_t w = human_turn_button_box(k, &x);
    if (w == 0) continue;
    const bool hover = pointer_in(x, BUTTON_Y, w, BUTTON_H);
    // The source cell is indexed by button code; the hover image sits 40 px lower.
    sheet_copy(SHEET_BUTTONS, src_x[b], src_y[b] + (hover ? 40 : 0), w, BUTTON_H, x, BUTTON_Y);
    const int32_t hint[5] = {0, p.hint_tsumo, p.hint_riichi, p.hint_kan, p.hint_kyuushu};
    if (option.show_ai_choice == 1 && hint[b] != 0) ai_mark(b == BTN_RIICHI ? x + 42 : x + 29, 592);
  }
}

// The time-out of the own-turn scenes: discard for the human.
void own_timeout() {
  int32_t forced = 0;
  seat_tehai[SEAT_HUMAN].discard_slot = human_timeout_slot(&forced);
  input_synthetic_discard(forced);
}

bool own_time_up() {
  return option.time_limit_discard > 0 && human_decision_seconds() >= option.time_limit_discard;
}

// A time-out leaves the choice for the own-turn scene with the panel hidden and discards for the
// human.
void choice_frame() {
  if (scene_delay > 0) {
    scene_delay--;
  } else if (own_time_up()) {
    scene_code = SCENE_HUMAN_TURN;
    panel_visible = 0;
    own_timeout();
  }
  table_frame();
}

void choice_draw(int32_t banner_sx, int32_t banner_sy, int32_t banner_w) {
  draw_table();
  draw_time_limit(TIME_LIMIT_DISCARD);
  sheet_copy(SHEET_BANNERS, banner_sx, banner_sy, banner_w, 30, 119, 607);
}

}  // namespace

int32_t human_turn_button_at_pointer() {
  int32_t at = 0;
  for (int32_t k = 0; k < 4 && button_list[k] != 0; k++) {
    int32_t x = 0;
    const int32_t w = human_turn_button_box(k, &x);
    if (w == 0) continue;
    if (pointer_in(x, BUTTON_Y, w, BUTTON_H)) at = button_list[k];
  }
  return at;
}

// The unsigned subtraction wraps, so a clock rollover between the two samples still gives the true
// gap. Example: a start 1000 ms before the wrap and now 500 ms after gives 1500 ms, which is 1
// second.
int32_t human_decision_seconds() {
  // Wrapping difference of 32-bit millisecond samples of the monotonic clock.
  const auto now = static_cast<uint32_t>(static_cast<int32_t>(pf_clock_ms()));
  const auto elapsed = static_cast<int32_t>(now - static_cast<uint32_t>(decision_start_clock));
  return elapsed < 0 ? 0 : elapsed / 1000;
}

void human_actions_calc(int32_t type, int32_t seat) {
  player& p = seat_player[SEAT_HUMAN];
  // A human who has given up the win gets no new buttons; the list keeps whatever was in it.
  if (p.agari_houki == 1) return;
  p.chombo_pending = 0;
  // The defaults are ron-type with no reason; offer_win overwrites them only for a false win.
  p.chombo_ron = 1;
  p.chombo_reason = 0;
  if (type == 1) {
    own_turn();
    return;
  }
  int32_t t = 0, aka = 0;
  claimed_tile(type, seat, &t, &aka);
  ron_test(type, t, aka);
  if (type == 2) return;
  // Riichi forbids any call. Taking the last tile of the wall (yama_pos == 122 − kan_count) also
  // ends calls.
  if (p.riichi_stick != 0 || p.riichi != 0 || p.riichi_pending != 0) return;
  if (yama_pos == 122 - kan_count) return;
  // ron_test adds ron first, so this checks whether the human has a ron. Without one, any computer
  // seat's ron takes the tile and no call is offered.
  if (button_list[0] != BTN_RON && some_com_rons()) return;
  // A chi is offered only on seat 3's discard.
  if (seat == 3 && is_number_hai(t)) chi_test(t);
  if (t > 0 && t < HAI_CODES) {
    int32_t c[HAI_CODES];
    tehai_counts(SEAT_HUMAN, c);
    if (c[t] >= 2) button_add(BTN_PON);
    if (c[t] >= 3 && kan_count < 4) button_add(BTN_CLAIM_KAN);
  }
}

void human_chi_partners(int32_t mode) {
  int32_t t = 0, aka = 0;
  claimed_tile(0, current_seat, &t, &aka);
  std::memset(chi_partner, 0, sizeof chi_partner);
  if (!is_number_hai(t)) return;
  int32_t c[HAI_CODES];
  tehai_counts(SEAT_HUMAN, c);
  const int32_t n = t % 10;
  const bool m2 = n >= 3 && c[t - 2] > 0, m1 = n >= 2 && c[t - 1] > 0;
  const bool p1 = n <= 8 && c[t + 1] > 0, p2 = n <= 7 && c[t + 2] > 0;
  // Mode 0 marks chi_partner 0-3 as t − 2, t − 1, t + 1 and t + 2 for every possible shape.
  if (mode == 0) {
    if (m2 && m1) chi_partner[0] = t - 2, chi_partner[1] = t - 1;
    if (m1 && p1) chi_partner[1] = t - 1, chi_partner[2] = t + 1;
    if (p1 && p2) chi_partner[2] = t + 1, chi_partner[3] = t + 2;
    return;
  }
  const tehai& h = seat_tehai[SEAT_HUMAN];
  if (chi_first_slot < 0 || chi_first_slot >= TEHAI_SLOTS) return;
  const int32_t q = h.hai[chi_first_slot];
  // Example: t = 25 and q = 24 with 23 and 26 held gives chi_partner[1] = 23 and chi_partner[2] =
  // 26.
  if (m2 && m1) {
    if (q == t - 2) chi_partner[1] = t - 1;
    if (q == t - 1) chi_partner[1] = t - 2;
  }
  if (m1 && p1) {
    if (q == t + 1) chi_partner[1] = t - 1;
    if (q == t - 1) chi_partner[2] = t + 1;
  }
  if (p1 && p2) {
    if (q == t + 2) chi_partner[2] = t + 1;
    if (q == t + 1) chi_partner[3] = t + 2;
  }
}

int32_t human_timeout_slot(int32_t* forced) {
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const player& p = seat_player[SEAT_HUMAN];
  *forced = 0;
  int32_t highest = DISCARD_NONE;
  for (int32_t i = TEHAI_SLOTS - 1; i >= 0; i--)
    if (h.hai[i] != 0) {
      highest = i;
      break;
    }
  // With false moves on, a kuikae tile would be taken and forfeit the win: a time-out never
  // throws one while another tile is left.
  if (highest == DISCARD_NONE || rule.kuikae != 0) return highest;
  // Scans down from the highest slot for the first tile that kuikae_forbids allows.
  for (int32_t i = highest; i >= 0; i--)
    if (h.hai[i] != 0 && !kuikae_forbids(p, h.hai[i])) return i;
  // Every tile left is one the call forbids: the time-out must still end the turn.
  *forced = 1;
  return highest;
}

int32_t human_turn_button_box(int32_t k, int32_t* x) {
  if (k < 0 || k >= 4) return 0;
  // Buttons run right to left from 615, shifted 111 px left per meld, with each button w + 10
  // further left. Example: with no melds, riichi then tsumo stand at 505 and 425.
  int32_t pos = 615 - 111 * naki_count_of(SEAT_HUMAN);
  for (int32_t i = 0; i <= k; i++) {
    const int32_t w = own_button_width(button_list[i]);
    if (w == 0) return 0;
    pos -= w + 10;
    if (i == k) {
      *x = pos;
      return w;
    }
  }
  return 0;
}

void scene_human_turn() {
  player& p = seat_player[SEAT_HUMAN];
  // The order matters: the riichi auto-discard runs before the buttons are calculated, and the
  // time-out only after step 0 has calculated them.
  if (scene_delay > 0) {
    scene_delay--;
  } else if ((p.riichi_stick != 0 || p.riichi_pending != 0) && button_list[0] == 0) {
    // In riichi with nothing to declare the drawn tile goes by itself.
    seat_tehai[SEAT_HUMAN].discard_slot = 13;
    input_synthetic_discard(0);
  } else if (scene_step == 0) {
    if (current_seat == SEAT_HUMAN) {
      if (p.naki_turn == 1) ai_analyze(SEAT_HUMAN, 0);
      human_actions_calc(1, SEAT_HUMAN);
      match_mouse_move();
    }
    scene_step = 1;
  } else if (own_time_up()) {
    own_timeout();
  }
  table_frame();
  // The hover updates only if no branch above has left the scene.
  if (scene_code == SCENE_HUMAN_TURN) own_buttons_hover();
}

void scene_human_turn_draw() {
  draw_table();
  draw_time_limit(TIME_LIMIT_DISCARD);
  if (scene_code == SCENE_HUMAN_TURN) draw_own_buttons();
}

void scene_human_riichi_select() { choice_frame(); }

void scene_human_riichi_select_draw() { choice_draw(0, 0, 245); }

void scene_human_kan_select() { choice_frame(); }

void scene_human_kan_select_draw() {
  choice_draw(0, 90, 229);
  if (scene_code != SCENE_HUMAN_KAN_SELECT) return;
  int32_t orientation[TEHAI_SLOTS];
  // Tiles are drawn large at y 650, 37 px apart, and x moves only for tiles that are drawn.
  if (kan_highlight_orientations(orientation) != 1) return;
  const tehai& h = seat_tehai[SEAT_HUMAN];
  int32_t x = 93;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (h.hai[i] == 0 || orientation[i] < 0) continue;
    // The drawn tile in slot 13 gets a 15 px gap unless the gap is the narrow one.
    if (i == 13 && seat_player[SEAT_HUMAN].drawn_gap_narrow != 1) x += 15;
    draw_hai(orientation[i], HAI_FACE_LARGE, x, 650, hai_cell_column(h.hai[i], h.aka[i]), hai_cell_row(h.hai[i]));
    x += 37;
  }
}
