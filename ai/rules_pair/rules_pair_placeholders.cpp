// PLACEHOLDERS until the pair-shape rules are built: every entry point below returns
// without choosing, so the decision falls through to the later rules of the schedule and
// to the turn's fallbacks.
#include "ai/rules_pair/rules_pair.h"

void ai_rule_340_edge_toitsu_beside_shuntsu(int32_t, int32_t) {}
void ai_rule_350_toitsu_at_shuntsu_ends(int32_t, int32_t) {}
void ai_rule_360_tanyao_break_yaochuu_toitsu() {}
void ai_rule_370_break_dead_toitsu() {}
void ai_rule_380_shuntsu_ryanmen_overlap(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_390_ryankanchan_kanchan(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_400_edge_toitsu_as_atama(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_410_toitsu_kanchan_koutsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_420_fix_atama(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_430_toitsu_in_shuntsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_440_counts_0102120(int32_t, int32_t, int32_t) {}
void ai_rule_450_three_toitsu_two_apart(int32_t, int32_t, int32_t) {}
void ai_rule_460_counts_0121120(int32_t, int32_t, int32_t) {}
