// The loose-tile, edge and pair discard rules (reason codes 100-330).
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

void ai_rule_100_isolated_suuhai(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                 int32_t window_end, int32_t window_start);
void ai_rule_110_dead_neighbours(int32_t dora_guard);
// Replaces: situation 1 acts over a tenpai choice, situation 2 with or without a choice.
void ai_rule_120_kabe_dead_machi(int32_t dora_guard, int32_t seen_threshold,
                                 int32_t situation_mode);
void ai_rule_130_dead_kanchan_machi(int32_t dora_guard, int32_t seen_threshold,
                                    int32_t situation_mode);
void ai_rule_150_jihai(int32_t dora_guard, int32_t value_class, int32_t min_known,
                       int32_t kuitan_only);
void ai_rule_160_isolated_four_copies(int32_t dora_guard);
void ai_rule_180_third_sangenpai(int32_t max_shanten, int32_t max_opp_discards);
void ai_rule_190_pao_target();
// Replaces: situation modes 12 and 13 also act after an earlier choice.
void ai_rule_200_drop_penchan(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
void ai_rule_210_drop_edge_kanchan(int32_t shanten_mode, int32_t dora_guard,
                                   int32_t situation_mode);
void ai_rule_220_counts_12020(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
void ai_rule_230_drop_edge_from_1123(int32_t shanten_mode, int32_t dora_guard,
                                     int32_t situation_mode);
void ai_rule_240_edge_beside_kanchan(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_250_edge_beside_ryanmen(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_260_edge_from_1122(int32_t shanten_mode, int32_t unused, int32_t situation_mode);
void ai_rule_270_edge_from_1223(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
void ai_rule_280_shape_12335677(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_290_penchan_kanchan_block(int32_t shanten_mode, int32_t dora_guard,
                                       int32_t situation_mode);
void ai_rule_300_reduce_toitsu(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_310_surplus_toitsu(int32_t shanten_mode, int32_t min_known, int32_t situation_mode,
                                int32_t edge_band);
void ai_rule_320_adjacent_toitsu(int32_t shanten_mode, int32_t situation_mode, int32_t edge_band);
void ai_rule_330_toitsu_two_apart(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                  int32_t edge_band);
