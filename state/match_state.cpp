/*
 * Defines every match record and scene variable that the header declares. All of them start at
 * zero except chi_first_slot and ai_hint_slot, which start at DISCARD_NONE. match_state_reset
 * restores exactly this start-up state, so tests can run match after match from a known state.
 */
#include "state/match_state.h"

#include <cstring>

player seat_player[SEATS];
kawa seat_kawa[SEATS];
yama_hai yama[YAMA_TILES];
yama_hai yama_src[YAMA_TILES];
agari_result agari;
standing final_standings[SEATS];

int32_t bakaze;
int32_t oya;
int32_t chiicha;
int32_t honba;
int32_t kyoutaku;
int32_t dora_count;
int32_t ura_dora_count;
int32_t kan_count;
int32_t kan_is_ankan;
int32_t kyoku_interrupted;
int32_t match_over;
int32_t yama_pos;
int32_t yama_break_seat;
int32_t yama_break;
int32_t dice[4];
int32_t dice_face[2];
int32_t dice_rot[2];
int32_t deal_step;
int32_t yama_turn_offset;
int32_t current_seat;
int32_t transit_hai;
int32_t transit_aka;
int32_t tenpai_order;
int32_t riichi_machi_shape[4];
int32_t agari_later;
int32_t oya_agari;
int32_t first_ron_winner;
int32_t chankan;
int32_t kan_hai;
int32_t kan_aka;
int32_t kan_is_kakan;
int32_t ankan_robbable;
int32_t rinshan;
int32_t riichi_jihai_tanki_rare[4];

int32_t scene_code;
int32_t scene_step;
int32_t scene_delay;
int32_t scene_return;
int32_t panel_visible;
int32_t button_list[4];
int32_t button_hover;
int32_t banner_id;
int32_t banner_frames;

int32_t riichi_candidates[14];
int32_t kan_candidates[3];
int32_t chi_partner[4];
// Starts at DISCARD_NONE, not 0, and the reset below restores that same value.
int32_t chi_first_slot = DISCARD_NONE;
int32_t ai_hint_slot = DISCARD_NONE;
int32_t ai_hint_claim;
int32_t ai_hint_claim_variant;
int32_t ai_hint_claim_hai;
int32_t decision_start_clock;
int32_t side_menu_open;

void match_state_reset() {
  // memset is enough here because each of these records is built only of int32_t fields, as the
  // header's size asserts show.
  std::memset(seat_player, 0, sizeof seat_player);
  std::memset(seat_kawa, 0, sizeof seat_kawa);
  std::memset(yama, 0, sizeof yama);
  std::memset(yama_src, 0, sizeof yama_src);
  std::memset(&agari, 0, sizeof agari);
  std::memset(final_standings, 0, sizeof final_standings);
  // Chained assignments zero each scalar in the list from right to left.
  bakaze = oya = chiicha = honba = kyoutaku = 0;
  dora_count = ura_dora_count = kan_count = kan_is_ankan = kyoku_interrupted = match_over = 0;
  yama_pos = yama_break_seat = yama_break = 0;
  std::memset(dice, 0, sizeof dice);
  std::memset(dice_face, 0, sizeof dice_face);
  std::memset(dice_rot, 0, sizeof dice_rot);
  deal_step = yama_turn_offset = current_seat = transit_hai = transit_aka = tenpai_order = 0;
  std::memset(riichi_machi_shape, 0, sizeof riichi_machi_shape);
  agari_later = oya_agari = first_ron_winner = chankan = 0;
  kan_hai = kan_aka = kan_is_kakan = ankan_robbable = rinshan = 0;
  std::memset(riichi_jihai_tanki_rare, 0, sizeof riichi_jihai_tanki_rare);
  scene_code = scene_step = scene_delay = scene_return = panel_visible = 0;
  std::memset(button_list, 0, sizeof button_list);
  button_hover = banner_id = banner_frames = 0;
  std::memset(riichi_candidates, 0, sizeof riichi_candidates);
  std::memset(kan_candidates, 0, sizeof kan_candidates);
  std::memset(chi_partner, 0, sizeof chi_partner);
  // These two go back to DISCARD_NONE, matching their initialisers; zeroing them would leave a
  // state that differs from start-up.
  chi_first_slot = ai_hint_slot = DISCARD_NONE;
  ai_hint_claim = ai_hint_claim_variant = ai_hint_claim_hai = 0;
  decision_start_clock = side_menu_open = 0;
}
