// PLACEHOLDERS until the shape rules and acceptance choosers are built: every entry point below
// returns without choosing, so the decision falls through to the later rules of the schedule and to
// the turn's fallbacks.
#include "ai/rules_shape/rules_shape.h"

void ai_rule_700_one_apart_from_shuntsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_710_counts_0101210(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_750_counts_121_drop_middle(int32_t, int32_t, int32_t) {}
void ai_rule_760_nobetan_to_shuntsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_770_shared_ryanmen_machi(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_780_koutsu_ryanmen_compound(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_790_koutsu_beside_ukeire(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_800_best_ukeire(int32_t, int32_t, int32_t) {}
void ai_rule_810_closed_iishanten_ukeire(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_820_closed_four_blocks_edge(int32_t) {}
void ai_rule_830_iishanten_non_dora() {}
void ai_rule_840_non_dora_terminal(int32_t) {}
void ai_rule_850_dora_toitsu_as_atama(int32_t, int32_t) {}
