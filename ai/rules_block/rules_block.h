// Block-shape discard rules (reason codes 500-670): partial sets and compound shapes.
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

void ai_rule_500_toitsu_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t keep_dora_flag, int32_t wait_dora_level,
                                         int32_t kawa_wait_check, int32_t situation_mode,
                                         int32_t edge_band);
// The lines of a rule-500 choice, which the turn adds for the seat after its whole schedule (so
// that they follow any note rule 500 wrote on its own): nothing unless the seat's
// player.ai_reason is 500-509; the headline, then a line by the situation of the call
// (ai_reason_sub / 1000).
void ai_rule_500_decision_lines(int32_t seat);
void ai_rule_510_five_block_toitsu_kanchan(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_520_edge_first_same_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode, int32_t edge_band);
void ai_rule_530_edge_double_toitsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band);
void ai_rule_540_four_run_vs_ryankanchan(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t situation_mode, int32_t edge_band);
void ai_rule_550_single_near_spaced_toitsu(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_560_counts_0101310(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_570_isolated_five(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_580_counts_020110110(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_590_isolated_five_toitsu_side(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_600_kanchan_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                          int32_t situation_mode, int32_t edge_band);
void ai_rule_610_edge_1124_kanchan(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                   int32_t edge_band);
void ai_rule_620_ryankanchan_toitsu_six_blocks(int32_t shanten_mode, int32_t dora_guard,
                                               int32_t situation_mode, int32_t edge_band);
void ai_rule_630_ryankanchan_toitsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band);
void ai_rule_640_kanchan_chain(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
void ai_rule_660_counts_0102010(int32_t shanten_mode);
void ai_rule_670_counts_010212100(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
