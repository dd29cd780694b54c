// The learning screens: the yaku and local-yaku indices, one help page per yaku, the rules
// pages and the glossary. Each is a scene handler that redraws the whole board every frame
// from help_page and help_hover_yaku; their clicks and keys live with the program's input.
#pragma once
#include <cstdint>

using help_scene = void (*)();

// The handler of a learning-screen scene code (3000-3300), or nullptr for any other code.
help_scene help_scene_handler(int32_t code);

// The yaku index's cells: grid row g (text row g + 1) by column, the yaku number of the
// line or HELP_HOVER_NONE where the line names none.
constexpr int32_t YAKU_INDEX_ROWS = 12;
constexpr int32_t YAKU_INDEX_COLUMNS = 4;
extern const int32_t yaku_index_grid[YAKU_INDEX_ROWS][YAKU_INDEX_COLUMNS];

// Indices.
void scene_yaku_index();        // 3000
void scene_local_yaku_index();  // 3010

// Help pages of the one- and two-han yaku.
void scene_yaku_help_riichi();           // 3100, with a detail page
void scene_yaku_help_double_riichi();    // 3101
void scene_yaku_help_ippatsu();          // 3102
void scene_yaku_help_menzen_tsumo();     // 3103
void scene_yaku_help_tanyao();           // 3104
void scene_yaku_help_pinfu();            // 3105, with a detail page
void scene_yaku_help_iipeikou();         // 3106
void scene_yaku_help_yakuhai();          // 3107, with a detail page
void scene_yaku_help_rinshan();          // 3108
void scene_yaku_help_chankan();          // 3109
void scene_yaku_help_haitei_houtei();    // 3110, both yaku
void scene_yaku_help_sanshoku();         // 3120
void scene_yaku_help_ittsu();            // 3121
void scene_yaku_help_chanta();           // 3122
void scene_yaku_help_chiitoitsu();       // 3123
void scene_yaku_help_toitoi();           // 3124
void scene_yaku_help_sanankou();         // 3125
void scene_yaku_help_honroutou();        // 3126
void scene_yaku_help_sanshoku_doukou();  // 3127
void scene_yaku_help_sankantsu();        // 3132
void scene_yaku_help_shousangen();       // 3133

// Help pages of the three-han, six-han, special and yakuman yaku.
void scene_yaku_help_honitsu();          // 3140
void scene_yaku_help_junchan();          // 3141
void scene_yaku_help_ryanpeikou();       // 3142
void scene_yaku_help_chinitsu();         // 3150
void scene_yaku_help_dora();             // 3160
void scene_yaku_help_nagashi_mangan();   // 3161, with a detail page
void scene_yaku_help_kokushi();          // 3170
void scene_yaku_help_suuankou();         // 3172
void scene_yaku_help_daisangen();        // 3174
void scene_yaku_help_tsuuiisou();        // 3175
void scene_yaku_help_shousuushii();      // 3176
void scene_yaku_help_daisuushii();       // 3177
void scene_yaku_help_ryuuiisou();        // 3178
void scene_yaku_help_chinroutou();       // 3179
void scene_yaku_help_suukantsu();        // 3184
void scene_yaku_help_chuuren();          // 3185
void scene_yaku_help_tenhou_chiihou();   // 3187, both yaku

// Help pages of the local yaku.
void scene_yaku_help_isshoku_sanjun();    // 3128
void scene_yaku_help_sanshoku_tsuukan();  // 3129
void scene_yaku_help_sanshoku_renkou();   // 3130
void scene_yaku_help_sanrenkou();         // 3131
void scene_yaku_help_shiisanputa();       // 3162
void scene_yaku_help_sharin();            // 3180, 大車輪 and 小車輪
void scene_yaku_help_suurenkou();         // 3182
void scene_yaku_help_isshoku_yonjun();    // 3183
void scene_yaku_help_renhou();            // 3189
void scene_yaku_help_paarenchan();        // 3190

// The rules help: its index, the text pages (3202-3204 with sub-topics in help_page) and the
// pages on blocks, fu and points.
void scene_rule_help_index();       // 3200
void scene_rule_help_terms();       // 3201
void scene_rule_help_ryuukyoku();   // 3202
void scene_rule_help_riichi_kan();  // 3203
void scene_rule_help_chombo();      // 3204
void scene_rule_help_block();       // 3205
void scene_rule_help_fu();          // 3206
void scene_rule_help_ten();         // 3207
void scene_rule_help_ten_table();   // 3208

// The glossary (3300).
void scene_glossary();
