#include "game/scene_kan.h"

#include <cstring>

#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "platform/platform.h"
#include "draw/draw.h"
#include "draw/table.h"
#include "game/table_tick.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/shanten.h"
#include "state/match_state.h"
#include "game/human.h"

namespace {

constexpr int32_t kMaxDora = 5;


// Neither closed nor added: the open kan made by the discard scene.
bool open_kan() { return kan_is_ankan == 0 && kan_is_kakan == 0; }

// Step 1: the meld of a closed or added kan. An open kan comes with its meld already made and
// no hand slot to read.
void kan_make() {
  const int32_t s = current_seat;
  tehai& h = seat_tehai[s];
  naki& m = seat_naki[s];
  const int32_t slot = h.discard_slot;
  ankan_robbable = 0;
  if (slot < 0 || slot >= TEHAI_SLOTS) {
    kan_is_ankan = 0;
    kan_is_kakan = 0;
  } else {
    kan_is_kakan = 0;
    kan_hai = h.hai[slot];
    kan_aka = h.aka[slot];
    int32_t pon = -1;
    for (int32_t j = 0; j < 4 && pon < 0; j++)
      if (m.type[j] == NAKI_PON && m.hai[j] == kan_hai && kan_hai != 0) pon = j;
    if (pon >= 0) {
      m.type[pon] = NAKI_MINKAN;
      if (kan_aka == 1) m.aka[pon] = 3;
      h.hai[slot] = 0;
      h.aka[slot] = 0;
      kan_is_ankan = 0;
      kan_is_kakan = 1;
    } else {
      int32_t red = 0;
      for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
        if (h.hai[i] != kan_hai) continue;
        if (h.aka[i] != 0) red = 1;
        h.hai[i] = 0;
        h.aka[i] = 0;
      }
      for (int32_t j = 0; j < 4; j++) {
        if (m.hai[j] != 0) continue;
        m.hai[j] = kan_hai;
        m.aka[j] = red;
        m.type[j] = NAKI_ANKAN;
        m.slide[j] = 0;
        m.riichi_ankan[j] = seat_player[s].riichi == 1 ? 1 : 0;
        break;
      }
      kan_is_ankan = 1;
      seat_player[s].naki_count++;
    }
  }
  seat_tehai[SEAT_HUMAN].discard_slot = DISCARD_NONE;
  tehai_sort(s);
  kyoku_interrupted = 1;
}

// Seat v's hand with the kan tile in slot 13, and its melds, in the scratch seat.
void scratch_with_kan_tile(int32_t v) {
  seat_tehai[SEAT_SCRATCH] = seat_tehai[v];
  seat_tehai[SEAT_SCRATCH].hai[13] = kan_hai;
  seat_tehai[SEAT_SCRATCH].aka[13] = kan_aka;
  seat_naki[SEAT_SCRATCH] = seat_naki[v];
}

// Decomposes and scores the scratch hand as seat v's ron on the kan tile.
void score_chankan(int32_t v) {
  agari.winner = v;
  agari.houjuu_seat = current_seat;
  agari.tsumo = 0;
  agari_later = 0;
  chankan = 1;
  agari_decompose(SEAT_SCRATCH);
  agari_score(v, 0, kan_hai, kan_aka);
}

// Step 5: which COMs may rob the kan, then the human's robbing prompt.
void kan_rob_test() {
  for (player& p : seat_player) {
    p.claim = CLAIM_NONE;
    p.claim_aka = 0;
    p.claim_variant = 0;
  }
  // The open kan's tile was a discard that every seat has already passed on.
  if (open_kan()) return;
  for (int32_t v = 1; v < SEATS; v++) {
    if (v == current_seat || seat_player[v].agari_houki == 1) continue;
    scratch_with_kan_tile(v);
    shanten_calc(SEAT_SCRATCH);
    int32_t normal = shanten_normal, chiitoi = shanten_chiitoi, kokushi = shanten_kokushi;
    if (kan_is_ankan == 1) {
      // Only thirteen orphans robs a closed kan, and only by the rule.
      normal = chiitoi = 0;
      if (rule.kokushi_ankan_chankan == 0) kokushi = 0;
    }
    if (normal != -1 && chiitoi != -1 && kokushi != -1) continue;
    score_chankan(v);
    if (agari_eval[4].has_yaku == 1) seat_player[v].claim = CLAIM_RON;
    if (kan_is_ankan == 1) ankan_robbable = 1;
  }
  if (current_seat != SEAT_HUMAN) {
    human_actions_calc(2, current_seat);
    if (button_list[0] != 0) {
      // The prompt keeps scene_step, so this scene resumes at its resolution step.
      scene_return = SCENE_KAN;
      scene_code = SCENE_HUMAN_CLAIM;
      decision_start_clock = static_cast<int32_t>(pf_clock_ms());
      se_request[SE_NAKI] = 1;
    }
  }
}

// Step 6: the triple-ron abort, the head bump and the robbing win. Returns 1 when the scene
// has been left.
int32_t kan_resolve() {
  if (open_kan()) return 0;
  int32_t rons = 0;
  for (const player& p : seat_player) rons += p.claim == CLAIM_RON;
  if (rule.sancha_hou == 1 && rons == 3) {
    panel_visible = 1;
    button_hover = TOCHUU_SANCHAHOU;
    scene_code = SCENE_TOCHUU_RYUUKYOKU;
    scene_step = 0;
    return 1;
  }
  int32_t first = -1;
  for (int32_t i = 1; i < SEATS && first < 0; i++) {
    const int32_t v = (current_seat + i) % SEATS;
    if (seat_player[v].claim == CLAIM_RON) first = v;
  }
  if (first < 0) return 0;
  if (rule.double_ron == 0)
    for (int32_t v = 0; v < SEATS; v++)
      if (v != first && seat_player[v].claim == CLAIM_RON) seat_player[v].claim = CLAIM_NONE;

  scratch_with_kan_tile(first);
  shanten_calc(SEAT_SCRATCH);
  if (shanten_normal == -1 || shanten_chiitoi == -1 || shanten_kokushi == -1) {
    score_chankan(first);
    if (agari_eval[4].has_yaku == 1) {
      first_ron_winner = first;
      scene_code = SCENE_AGARI;
      scene_step = 0;
      seat_player[first].claim = CLAIM_NONE;
      panel_visible = 1;
      if (first == oya) oya_agari = 1;
      match_over = match_end_check(1);
      return 1;
    }
  }
  // The kan stands. No claim may outlive it: the win scene would take any CLAIM_RON left
  // standing for a further winner.
  for (player& p : seat_player)
    if (p.claim == CLAIM_RON) p.claim = CLAIM_NONE;
  return 0;
}

// Step 9: a tile added to a pon, or a closed kan thirteen orphans could rob, has passed every
// seat.
void kan_furiten_marks() {
  if (!(kan_is_kakan == 1 || (kan_is_ankan == 1 && ankan_robbable == 1))) return;
  if (!is_tile_code(kan_hai)) return;
  for (int32_t s = 0; s < SEATS; s++) {
    if (seat_player[s].riichi_stick == 1) seat_yomi[s].riichi_furiten[kan_hai] = 1;
    seat_yomi[s].doujun_furiten[kan_hai] = 1;
  }
}

// Step 10: a closed kan shows its indicator at once; an added or open kan too when the rule
// says so, otherwise after the caller's discard.
void kan_dora_and_ippatsu() {
  if (rule.kan_dora == 1 && dora_count < kMaxDora &&
      (rule.kan_dora_immediate == 1 || kan_is_ankan == 1)) {
    dora_count++;
    se_request[SE_DORA] = 1;
  }
  for (player& p : seat_player) p.ippatsu = 0;
}

// Step 15: the replacement tile, 134, 135, 132, 133 for the first to fourth kan.
void rinshan_take() {
  yama_hai& w = yama[134 + kan_count % 2 - 2 * (kan_count / 2)];
  transit_hai = w.hai;
  transit_aka = w.aka;
  w = {0, 0};
  kan_count++;
}

void rinshan_place() {
  tehai& h = seat_tehai[current_seat];
  h.hai[13] = transit_hai;
  h.aka[13] = transit_aka;
  rinshan = 1;
  scene_code = SCENE_TURN;
  scene_step = 0;
  h.discard_slot = 13;
}

void kan_highlight_draw() {
  int32_t orientation[TEHAI_SLOTS];
  if (kan_highlight_orientations(orientation) == 0) return;
  const tehai& h = seat_tehai[SEAT_HUMAN];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (orientation[i] < 0) continue;
    const int32_t t = h.hai[i];
    const int32_t column = h.aka[i] == 1 ? 9 : (t - 1) % 10;
    const int32_t x = 93 + 37 * i + (i == 13 ? 15 : 0);
    draw_hai(orientation[i], 2, x, 650, column, (t - 1) / 10);
  }
}

}  // namespace

int32_t kan_highlight_orientations(int32_t orientation[TEHAI_SLOTS]) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) orientation[i] = -1;
  if (current_seat != SEAT_HUMAN) return 0;
  const tehai& h = seat_tehai[SEAT_HUMAN];
  const int32_t slot = h.discard_slot;
  if (slot < 0 || slot >= TEHAI_SLOTS || !is_tile_code(h.hai[slot])) return 0;
  const int32_t t = h.hai[slot];
  bool candidate = false;
  for (int32_t c : kan_candidates) candidate = candidate || c == t;
  if (!candidate) return 0;
  const int32_t kan_face = option.show_com_tehai == 1 ? 0 : 10;
  const int32_t other_face = option.show_com_tehai == 1 ? 10 : 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) orientation[i] = h.hai[i] == t ? kan_face : other_face;
  return 1;
}

void scene_kan() {
  if (scene_delay > 0) {
    scene_delay--;
  } else {
    scene_step++;
    switch (scene_step) {
      case KAN_STEP_MAKE: kan_make(); break;
      case KAN_STEP_ROB_TEST: kan_rob_test(); break;
      case KAN_STEP_RESOLVE: kan_resolve(); break;
      case KAN_STEP_FURITEN: kan_furiten_marks(); break;
      case KAN_STEP_DORA: kan_dora_and_ippatsu(); break;
      case KAN_STEP_RINSHAN_TAKE: rinshan_take(); break;
      case KAN_STEP_RINSHAN_PLACE: rinshan_place(); break;
      default: break;
    }
  }
  table_frame();
}

void scene_kan_draw() {
  draw_table();
  kan_highlight_draw();
}
