// PLACEHOLDERS until the target-yaku plans and the keep filters are built: every plan
// declines and every filter keeps nothing, so every tile stays discardable and
// player.ai_yaku stays AI_YAKU_NONE. ai_analyze already calls them in their real order.
#include "ai/plan/plans.h"

void ai_plan_tanyao(int32_t, int32_t) {}
void ai_plan_yakuhai(int32_t, int32_t) {}
void ai_plan_sanshoku(int32_t, int32_t) {}
void ai_plan_ittsu(int32_t, int32_t) {}
void ai_plan_chanta(int32_t) {}
bool ai_plan_chanta_excluded(int32_t) { return false; }
void ai_plan_chiitoi(int32_t) {}
void ai_plan_toitoi(int32_t) {}
void ai_plan_ryanpeikou(int32_t) {}
void ai_plan_somete(int32_t, int32_t) {}
void ai_plan_kokushi(int32_t, int32_t) {}
void ai_plan_sangen(int32_t, int32_t) {}
void ai_plan_suushii(int32_t, int32_t) {}
void ai_plan_tsuuiisou(int32_t, int32_t) {}
void ai_plan_routou(int32_t) {}
void ai_keep_sanankou(int32_t) {}
void ai_plan_suuankou(int32_t) {}

void ai_keep_somete_guard(int32_t) {}
void ai_keep_kikenhai(int32_t) {}
void ai_keep_suufon(int32_t) {}
void ai_keep_dora_jihai_late(int32_t, int32_t, int32_t) {}
void ai_keep_dora_jihai_lead(int32_t) {}
void ai_keep_dora_jihai_single(int32_t) {}
void ai_keep_dora_suuhai(int32_t) {}
void ai_keep_yakuhai_late(int32_t, int32_t, int32_t) {}
void ai_keep_anpai(int32_t) {}
void ai_keep_value(int32_t) {}
