// Settings records: options, rules and the window. Each is the raw image of its data file;
// the initial values are the defaults.
#pragma once
#include <cstdint>

// Image of the option file: 33 int32 fields in file order, each bracketed index being the field's
// position; the static_assert fixes 132 bytes so the file layout cannot shift.
struct option_record {
  int32_t show_com_tehai;         // [0]
  int32_t show_yama;              // [1]
  // Takes the HAI_STATUS_* values below.
  int32_t hai_status_mode;        // [2] 0-6
  int32_t tsumogiri_color;        // [3]
  int32_t yama_build_animation;   // [4]
  int32_t ron_hai_to_tehai;       // [5]
  int32_t show_fu_detail;         // [6]
  int32_t show_ai_choice;         // [7]
  int32_t show_ai_explain;        // [8]
  int32_t spare_09;               // [9] kept for the file layout
  int32_t com_early_agari_first;  // [10]
  int32_t show_fps;               // [11]
  int32_t sound_effect;           // [12]
  int32_t voice;                  // [13]
  int32_t show_ukeire;            // [14]
  int32_t spare_15;               // [15]
  int32_t spare_16;               // [16]
  int32_t discard_speed;          // [17] 0-5
  int32_t f_key_flag;             // [18] only stored
  int32_t player_chombo;          // [19]
  int32_t time_limit_display;     // [20] 0-2
  int32_t time_limit_discard;     // [21] 0 or 5-15 seconds
  int32_t time_limit_naki;        // [22] 0 or 5-15 seconds
  int32_t a_key_mode;             // [23]
  // At 1, 1st and 2nd places earn double rank points; any other value counts as 0.
  int32_t opponent_level;         // [24] 0-1
  int32_t seiseki_show_com;       // [25]
  int32_t panel_show_kyoku;       // [26]
  int32_t panel_show_seat_wind;   // [27]
  int32_t panel_show_name;        // [28]
  int32_t panel_show_ten;         // [29]
  int32_t panel_show_chiicha;     // [30]
  int32_t panel_show_dice;        // [31]
  int32_t background;             // [32] 0-1
};
static_assert(sizeof(option_record) == 132);

// Image of the rule file: 31 flags in 124 bytes, indexed the same way; 1 turns a rule on.
struct rule_record {
  int32_t ura_dora;                 // [0]
  int32_t aka_dora;                 // [1]
  int32_t kan_dora;                 // [2]
  int32_t kan_dora_immediate;       // [3]
  int32_t double_ron;               // [4]
  int32_t honba_first_winner_only;  // [5]
  int32_t agari_yame;               // [6]
  int32_t west_round;               // [7]
  // Only when this is 1 does a seat ending below 0 add to its tobi count.
  int32_t hakoten;                  // [8]
  int32_t ryanhan_shibari;          // [9]
  int32_t kuitan;                   // [10]
  int32_t tsumo_pinfu;              // [11]
  int32_t ryuuiisou_no_hatsu;       // [12]
  int32_t kokushi_ankan_chankan;    // [13]
  int32_t nagashi_kyoutaku_honba;   // [14]
  int32_t kuikae;                   // [15]
  int32_t oya_tenpai_renchan;       // [16]
  int32_t yakuman_stack;            // [17]
  int32_t kazoe_yakuman;            // [18]
  int32_t pao_daisangen;            // [19]
  int32_t pao_daisuushii;           // [20]
  int32_t pao_suukantsu;            // [21]
  int32_t suuankou_tanki_single;    // [22]
  int32_t daisuushii_single;        // [23]
  int32_t kokushi_13_single;        // [24]
  int32_t junsei_chuuren_single;    // [25]
  int32_t kyuushu_kyuuhai;          // [26]
  int32_t suufon_renda;             // [27]
  int32_t suucha_riichi;            // [28]
  int32_t suukan_sanra;             // [29]
  int32_t sancha_hou;               // [30]
};
static_assert(sizeof(rule_record) == 124);

// Image of the window file: four ints, all 0 at start and after settings_reset.
struct window_record {
  int32_t x;
  int32_t y;
  int32_t fullscreen;
  int32_t clean_exit;
};
static_assert(sizeof(window_record) == 16);

// option.hai_status_mode: what the tile-status panel shows.
enum : int32_t {
  HAI_STATUS_OFF = 0,
  HAI_STATUS_ALL = 1,
  HAI_STATUS_DOUJUN_FURITEN = 2,
  HAI_STATUS_SUJI = 3,
  HAI_STATUS_ANPAI = 4,
  HAI_STATUS_KIKENHAI = 5,
  HAI_STATUS_RIICHI_FURITEN = 6,
};

// Constant defaults; settings_reset copies them into option and rule.
extern const option_record OPTION_DEFAULTS;
extern const rule_record RULE_DEFAULTS;

extern option_record option;
extern rule_record rule;
extern window_record window_settings;

// Restores the option, rule and window records to their defaults (for tests).
void settings_reset();
