// PLACEHOLDERS until the COM claim rules are built: every rule of the claim chain keeps its
// name, its arguments and the stop test all rules share (it returns at once while the seat
// already has a claim), and decides nothing. The chain around them (order, skip flag,
// claimable test, hints) is real and lives in naki_chain.cpp.
#include "ai/naki/naki.h"

#include "game/match_state.h"

namespace {

// The stop rule every claim rule begins with.
bool decided(int32_t v) { return v < 0 || v >= SEATS || seat_player[v].claim != CLAIM_NONE; }

}  // namespace

void ai_naki_kan_for_suukan(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_to_tenpai(int32_t v, int32_t, int32_t) {
  if (decided(v)) return;
}

void ai_naki_at_tenpai(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_by_yaku_plan(int32_t v, int32_t, int32_t, int32_t) {
  if (decided(v)) return;
}

void ai_naki_kuitan_dora_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_kuitan_chi_4_6(int32_t v, int32_t) {
  if (decided(v)) return;
}

void ai_naki_kuitan_five_blocks(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_no_yaku_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_no_yaku_kuitan(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_kuitan_five_simple_pairs(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_kuitan_three_pairs(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_yakuhai_pair_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_yakuhai_pair_pon_oorasu(int32_t v) {
  if (decided(v)) return;
}

// Not a placeholder: this place of the order has no rule; it does nothing at all.
void ai_naki_empty(int32_t) {}

void ai_naki_yakuhai_dora_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_better_ukeire(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_yakuhai_tile_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_extra_yakuhai_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_ittsu_chi_quick_win(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_chanta_chi(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_five_pairs_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_toitoi_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_toitoi_four_live_pairs(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_toitoi_yakuhai_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_toitoi_six_pairs(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_sangen_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_suushii_pon(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_kan_suukantsu(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_minkan_open_hand(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_chi_dora_from_kamicha(int32_t v) {
  if (decided(v)) return;
}

void ai_naki_block_nagashi(int32_t v) {
  if (decided(v)) return;
}
