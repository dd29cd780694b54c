// Pair-shape discard rules (reason codes 340-460): pairs and heads.
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

void ai_rule_340_edge_toitsu_beside_shuntsu(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_350_toitsu_at_shuntsu_ends(int32_t shanten_mode, int32_t situation_mode);
// Replaces: acts whatever the earlier choice (a yakuless closed tenpai gives way).
void ai_rule_360_tanyao_break_yaochuu_toitsu();
void ai_rule_370_break_dead_toitsu();
void ai_rule_380_shuntsu_ryanmen_overlap(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t dead_wait_only, int32_t sanshoku_guard,
                                         int32_t situation_mode);
void ai_rule_390_ryankanchan_kanchan(int32_t shanten_mode, int32_t dora_guard,
                                     int32_t situation_mode, int32_t edge_band);
void ai_rule_400_edge_toitsu_as_atama(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t dora_pair_only, int32_t situation_mode);
void ai_rule_410_toitsu_kanchan_koutsu(int32_t shanten_mode, int32_t dora_guard,
                                       int32_t dora_pair_only, int32_t situation_mode);
void ai_rule_420_fix_atama(int32_t shanten_mode, int32_t dora_guard, int32_t atama_dora_level,
                           int32_t furiten_check, int32_t situation_mode, int32_t edge_band);
void ai_rule_430_toitsu_in_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                   int32_t atama_dora_level, int32_t situation_mode);
void ai_rule_440_counts_0102120(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
void ai_rule_450_three_toitsu_two_apart(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode);
void ai_rule_460_counts_0121120(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode);
