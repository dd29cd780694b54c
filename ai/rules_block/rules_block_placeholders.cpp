// PLACEHOLDERS until the block-shape rules are built: every entry point below returns
// without choosing, so the decision falls through to the later rules of the schedule and
// to the turn's fallbacks.
#include "ai/rules_block/rules_block.h"

void ai_rule_500_toitsu_ryanmen_compound(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                         int32_t) {}
void ai_rule_510_five_block_toitsu_kanchan(int32_t, int32_t) {}
void ai_rule_520_edge_first_same_ukeire(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_530_edge_double_toitsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_540_four_run_vs_ryankanchan(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_550_single_near_spaced_toitsu(int32_t, int32_t) {}
void ai_rule_560_counts_0101310(int32_t, int32_t) {}
void ai_rule_570_isolated_five(int32_t, int32_t) {}
void ai_rule_580_counts_020110110(int32_t, int32_t) {}
void ai_rule_590_isolated_five_toitsu_side(int32_t, int32_t) {}
void ai_rule_600_kanchan_ryanmen_compound(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_610_edge_1124_kanchan(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_620_ryankanchan_toitsu_six_blocks(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_630_ryankanchan_toitsu(int32_t, int32_t, int32_t, int32_t) {}
void ai_rule_640_kanchan_chain(int32_t, int32_t, int32_t) {}
void ai_rule_660_counts_0102010(int32_t) {}
void ai_rule_670_counts_010212100(int32_t, int32_t, int32_t) {}
