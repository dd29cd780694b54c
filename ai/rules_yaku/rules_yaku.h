// Yaku-directed discard rules: reason code = yaku number * 1000 + rule * 10.
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

void ai_rule_4020_lone_yaochuu_five_blocks(int32_t situation_mode);
void ai_rule_4040_lone_yaochuu_for_tanyao(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_4070_fix_tanyao(int32_t shanten_mode, int32_t dora_guard);
// Replaces: with situation 3 acts only over a tenpai choice of a simple.
void ai_rule_4080_kuitan_yaochuu_pair(int32_t shanten_mode, int32_t situation_mode);
// Replaces: while twelve or more draws are left, a choice of a simple or a yakuless tenpai choice.
void ai_rule_4100_open_drop_yaochuu();
void ai_rule_4110_kuitan_dora_shapes();
void ai_rule_4120_kuitan_equal_ukeire(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_4130_kuitan_commit(int32_t shanten_mode, int32_t situation_mode);
// Replaces: while twelve or more draws are left, a choice of a simple or a yakuless tenpai choice.
void ai_rule_4140_kuitan_tenpai_yaochuu_pair();
void ai_rule_4150_kuitan_shape_2344(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_4160_kuitan_shape_233345(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_4200_tanyao_outer_simples(int32_t shanten_mode);
void ai_rule_5040_pinfu_drop_pair();
void ai_rule_5050_pinfu_efficiency(int32_t shanten_mode);
void ai_rule_5060_pinfu_triplet_plus_one();
void ai_rule_5070_pinfu_any_draw_shape();
void ai_rule_5080_pinfu_drop_penchan_kanchan();
void ai_rule_6020_iipeikou_pair_triplet_pair(int32_t shanten_mode);
void ai_rule_6030_iipeikou_plus_one(int32_t shanten_mode);
void ai_rule_6040_iipeikou_gap_tile(int32_t shanten_mode);
void ai_rule_6050_shape_1233(int32_t shanten_mode);
void ai_rule_6060_shape_1122(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_7020_yakuhai_single_beside_pair(int32_t shanten_mode);
void ai_rule_7030_yakuhai_single_gap_pair(int32_t shanten_mode);
void ai_rule_20010_sanshoku_ryankanchan(int32_t shanten_mode, int32_t unused);
void ai_rule_20040_sanshoku_pair_run_pair(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_20050_sanshoku_taatsu_pair(int32_t shanten_mode, int32_t situation_mode);
void ai_rule_20060_sanshoku_211_shape();
void ai_rule_20100_sanshoku_target_taatsu_pair(int32_t situation_mode);
void ai_rule_21010_ittsu_patterns(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_21020_ittsu_drop_duplicate(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_21040_ittsu_missing_one_paired(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_21050_ittsu_missing_one_surplus(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_21060_ittsu_missing_two(int32_t shanten_mode, int32_t dora_guard);
void ai_rule_21080_ittsu_2_8_shapes(int32_t shanten_mode);
void ai_rule_21200_ittsu_templates();
void ai_rule_21230_ittsu_give_up_penchan(int32_t shanten_mode);
void ai_rule_22010_chanta_unconnected();
void ai_rule_22020_chanta_terminal_blocks();
void ai_rule_22030_chanta_inner_pair_shapes();
void ai_rule_22040_chanta_neighbour_counts();
void ai_rule_22050_chanta_feasible_suits();
void ai_rule_22060_chanta_simple_inner();
void ai_rule_22070_chanta_two_with_pair();
void ai_rule_22100_chanta_open_dead_terminal();
void ai_rule_22110_chanta_open_dead_partner();
void ai_rule_22120_chanta_open_no_dora();
// Replaces: acts over any earlier choice; over a tenpai choice only late and cheap.
void ai_rule_22130_chanta_open_after_tenpai_choice();
void ai_rule_22140_chanta_safe_passes();
// Replaces: acts at tenpai late in the hand, alone or over a cheap tenpai choice.
void ai_rule_22150_chanta_tenpai_rework();
void ai_rule_22160_chanta_drop_4_or_6();
void ai_rule_23010_chiitoi_committed();
void ai_rule_23020_chiitoi_edge_pairs();
void ai_rule_23900_chiitoi_safe_discard();
void ai_rule_23910_chiitoi_iishanten_safe();
void ai_rule_24020_toitoi_break_choice();
// Replaces: acts only over a tenpai choice.
void ai_rule_24130_toitoi_after_tenpai_choice();
// Replaces: may replace a tenpai choice.
void ai_rule_40020_somete_break_tenpai();
void ai_rule_40030_somete_dead_honour_pair();
// Replaces: late in the hand may replace any choice, a tenpai choice only when cheap.
void ai_rule_40100_somete_off_suit();
void ai_rule_40200_somete_five_pairs();
void ai_rule_40220_somete_stray_tile();
// Replaces: may replace a tenpai choice.
void ai_rule_61010_nagashi_aim();
void ai_rule_70020_kokushi_drop_simples();
void ai_rule_70900_kokushi_vs_riichi();
