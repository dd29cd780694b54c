/*
 * Maps learning-screen scene codes to their draw functions through a fixed table that is searched
 * in order. Some pages cover two yaku under one code. Codes that have no row, including gaps
 * inside the 3000-3300 range, give nullptr, and the caller has to check for it before calling.
 */
#include "learn/help_screens.h"

namespace {

// One table entry: a scene code and the function that draws that scene.
struct help_row {
  int32_t code;
  help_scene handler;
};

// Haitei and houtei share page 3110, tenhou and chiihou page 3187, 大車輪 and 小車輪 page 3180.
const help_row kHelpScenes[] = {
    {3000, scene_yaku_index},
    {3010, scene_local_yaku_index},
    {3100, scene_yaku_help_riichi},
    {3101, scene_yaku_help_double_riichi},
    {3102, scene_yaku_help_ippatsu},
    {3103, scene_yaku_help_menzen_tsumo},
    {3104, scene_yaku_help_tanyao},
    {3105, scene_yaku_help_pinfu},
    {3106, scene_yaku_help_iipeikou},
    {3107, scene_yaku_help_yakuhai},
    {3108, scene_yaku_help_rinshan},
    {3109, scene_yaku_help_chankan},
    {3110, scene_yaku_help_haitei_houtei},
    {3120, scene_yaku_help_sanshoku},
    {3121, scene_yaku_help_ittsu},
    {3122, scene_yaku_help_chanta},
    {3123, scene_yaku_help_chiitoitsu},
    {3124, scene_yaku_help_toitoi},
    {3125, scene_yaku_help_sanankou},
    {3126, scene_yaku_help_honroutou},
    {3127, scene_yaku_help_sanshoku_doukou},
    {3128, scene_yaku_help_isshoku_sanjun},
    {3129, scene_yaku_help_sanshoku_tsuukan},
    {3130, scene_yaku_help_sanshoku_renkou},
    {3131, scene_yaku_help_sanrenkou},
    {3132, scene_yaku_help_sankantsu},
    {3133, scene_yaku_help_shousangen},
    {3140, scene_yaku_help_honitsu},
    {3141, scene_yaku_help_junchan},
    {3142, scene_yaku_help_ryanpeikou},
    {3150, scene_yaku_help_chinitsu},
    {3160, scene_yaku_help_dora},
    {3161, scene_yaku_help_nagashi_mangan},
    {3162, scene_yaku_help_shiisanputa},
    {3170, scene_yaku_help_kokushi},
    {3172, scene_yaku_help_suuankou},
    {3174, scene_yaku_help_daisangen},
    {3175, scene_yaku_help_tsuuiisou},
    {3176, scene_yaku_help_shousuushii},
    {3177, scene_yaku_help_daisuushii},
    {3178, scene_yaku_help_ryuuiisou},
    {3179, scene_yaku_help_chinroutou},
    {3180, scene_yaku_help_sharin},
    {3182, scene_yaku_help_suurenkou},
    {3183, scene_yaku_help_isshoku_yonjun},
    {3184, scene_yaku_help_suukantsu},
    {3185, scene_yaku_help_chuuren},
    {3187, scene_yaku_help_tenhou_chiihou},
    {3189, scene_yaku_help_renhou},
    {3190, scene_yaku_help_paarenchan},
    {3200, scene_rule_help_index},
    {3201, scene_rule_help_terms},
    {3202, scene_rule_help_ryuukyoku},
    {3203, scene_rule_help_riichi_kan},
    {3204, scene_rule_help_chombo},
    {3205, scene_rule_help_block},
    {3206, scene_rule_help_fu},
    {3207, scene_rule_help_ten},
    {3208, scene_rule_help_ten_table},
    {3300, scene_glossary},
};

}  // namespace

// Scans the table from its start on every call and returns the handler of the first row whose code
// matches. For example, 3110 returns the shared haitei/houtei page, while 3111 matches no row.
help_scene help_scene_handler(int32_t code) {
  for (const help_row& row : kHelpScenes)
    if (row.code == code) return row.handler;
  // Also returned for codes inside the range that have no row, such as 3171 and 3173.
  return nullptr;
}
