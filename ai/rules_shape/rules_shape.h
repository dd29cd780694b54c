// Shape discard rules (reason codes 700-790) and the acceptance-count choosers (800-850).
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

void ai_rule_700_one_apart_from_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode, int32_t edge_band);
void ai_rule_710_counts_0101210(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                int32_t edge_band);
void ai_rule_750_counts_121_drop_middle(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode);
void ai_rule_760_nobetan_to_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band);
void ai_rule_770_shared_ryanmen_machi(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t situation_mode, int32_t edge_band);
void ai_rule_780_koutsu_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t situation_mode, int32_t edge_band);
void ai_rule_790_koutsu_beside_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t situation_mode, int32_t edge_band);
void ai_rule_800_best_ukeire(int32_t shanten_mode, int32_t dora_guard, int32_t edge_band);
// Replaces: situation 3 acts only over a choice of a dora or red tile, and replaces it.
void ai_rule_810_closed_iishanten_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t ukeire_min, int32_t may_discard_only,
                                         int32_t situation_mode);
void ai_rule_820_closed_four_blocks_edge(int32_t dora_guard);
void ai_rule_830_iishanten_non_dora();
void ai_rule_840_non_dora_terminal(int32_t block_target);
void ai_rule_850_dora_toitsu_as_atama(int32_t code_offset, int32_t unused);
