// PLACEHOLDERS until the tenpai-form chooser and the loose-tile, edge and pair rules are built:
// every entry point below returns without choosing, so the decision falls through to the later
// rules of the schedule and to the turn's fallbacks.
#include "ai/rules_loose/rules_loose.h"

void ai_tenpai_form_decide(int32_t, int32_t) {}
void ai_rule_100_isolated_suuhai(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_110_dead_neighbours(int32_t) {}
void ai_rule_120_kabe_dead_machi(int32_t, int32_t, int32_t) {}
void ai_rule_130_dead_kanchan_machi(int32_t, int32_t, int32_t) {}
void ai_rule_150_jihai(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_160_isolated_four_copies(int32_t) {}
void ai_rule_180_third_sangenpai(int32_t, int32_t) {}
void ai_rule_190_pao_target() {}
void ai_rule_200_drop_penchan(int32_t, int32_t, int32_t) {}
void ai_rule_210_drop_edge_kanchan(int32_t, int32_t, int32_t) {}
void ai_rule_220_counts_12020(int32_t, int32_t, int32_t) {}
void ai_rule_230_drop_edge_from_1123(int32_t, int32_t, int32_t) {}
void ai_rule_240_edge_beside_kanchan(int32_t, int32_t) {}
void ai_rule_250_edge_beside_ryanmen(int32_t, int32_t) {}
void ai_rule_260_edge_from_1122(int32_t, int32_t, int32_t) {}
void ai_rule_270_edge_from_1223(int32_t, int32_t, int32_t) {}
void ai_rule_280_shape_12335677(int32_t, int32_t) {}
void ai_rule_290_penchan_kanchan_block(int32_t, int32_t, int32_t) {}
void ai_rule_300_reduce_toitsu(int32_t, int32_t) {}
void ai_rule_310_surplus_toitsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_320_adjacent_toitsu(int32_t, int32_t, int32_t) {}
void ai_rule_330_toitsu_two_apart(int32_t, int32_t, int32_t, int32_t) {}
