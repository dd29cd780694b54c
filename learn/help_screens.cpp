#include "learn/help_screens.h"

namespace {

struct help_row {
  int32_t code;
  help_scene handler;
};

// Haitei and houtei share page 3110, tenhou and chiihou page 3187; the index opens those.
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
    {3132, scene_yaku_help_sankantsu},
    {3133, scene_yaku_help_shousangen},
    {3140, scene_yaku_help_honitsu},
    {3141, scene_yaku_help_junchan},
    {3142, scene_yaku_help_ryanpeikou},
    {3150, scene_yaku_help_chinitsu},
    {3160, scene_yaku_help_dora},
    {3161, scene_yaku_help_nagashi_mangan},
    {3170, scene_yaku_help_kokushi},
    {3172, scene_yaku_help_suuankou},
    {3174, scene_yaku_help_daisangen},
    {3175, scene_yaku_help_tsuuiisou},
    {3176, scene_yaku_help_shousuushii},
    {3177, scene_yaku_help_daisuushii},
    {3178, scene_yaku_help_ryuuiisou},
    {3179, scene_yaku_help_chinroutou},
    {3184, scene_yaku_help_suukantsu},
    {3185, scene_yaku_help_chuuren},
    {3187, scene_yaku_help_tenhou_chiihou},
};

}  // namespace

help_scene help_scene_handler(int32_t code) {
  for (const help_row& row : kHelpScenes)
    if (row.code == code) return row.handler;
  return nullptr;
}
