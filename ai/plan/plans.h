// Target-yaku plans and keep filters: each may narrow ai_analysis.may_discard for the seat
// being analysed and writes player.ai_yaku / ai_yaku_sub (plans) or player.ai_keep_id /
// ai_keep_sub (filters). ai_analyze calls them in a fixed order.
#pragma once
#include <cstdint>

void ai_plan_tanyao(int32_t seat, int32_t mode);
void ai_plan_yakuhai(int32_t seat, int32_t mode);
void ai_plan_sanshoku(int32_t seat, int32_t strictness);
void ai_plan_ittsu(int32_t seat, int32_t strictness);
void ai_plan_chanta(int32_t seat);
bool ai_plan_chanta_excluded(int32_t seat);
void ai_plan_chiitoi(int32_t seat);
void ai_plan_toitoi(int32_t seat);
void ai_plan_ryanpeikou(int32_t seat);
void ai_plan_somete(int32_t seat, int32_t unused);
void ai_plan_kokushi(int32_t seat, int32_t unused);
void ai_plan_sangen(int32_t seat, int32_t unused);
void ai_plan_suushii(int32_t seat, int32_t unused);
void ai_plan_tsuuiisou(int32_t seat, int32_t unused);
void ai_plan_routou(int32_t seat);
void ai_keep_sanankou(int32_t seat);
void ai_plan_suuankou(int32_t seat);

void ai_keep_somete_guard(int32_t seat);
void ai_keep_kikenhai(int32_t seat);
void ai_keep_suufon(int32_t seat);
void ai_keep_dora_jihai_late(int32_t seat, int32_t seen_base, int32_t turn);
void ai_keep_dora_jihai_lead(int32_t seat);
void ai_keep_dora_jihai_single(int32_t seat);
void ai_keep_dora_suuhai(int32_t seat);
void ai_keep_yakuhai_late(int32_t seat, int32_t seen_base, int32_t turn);
void ai_keep_anpai(int32_t seat);
void ai_keep_value(int32_t seat);
