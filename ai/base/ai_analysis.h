// The COM's working set for the one seat being decided and the decision record through which
// the discard rules report.
#pragma once
#include <cstdint>

#include "core/tile.h"

// Reason codes of the decision record.
enum : int32_t {
  AI_REASON_NONE = 0,
  AI_REASON_TENPAI = 10,
  AI_REASON_FALLBACK_EDGE = 99998,
  AI_REASON_FALLBACK_TSUMOGIRI = 99999,
};

// player.ai_yaku: the target yaku of the plan.
enum : int32_t {
  AI_YAKU_NONE = 0,
  AI_YAKU_TANYAO = 4,
  AI_YAKU_YAKUHAI = 7,
  AI_YAKU_SANSHOKU = 20,
  AI_YAKU_ITTSU = 21,
  AI_YAKU_CHANTA = 22,
  AI_YAKU_CHIITOI = 23,
  AI_YAKU_TOITOI = 24,
  AI_YAKU_SOMETE = 40,
  AI_YAKU_RYANPEIKOU = 42,
  AI_YAKU_KOKUSHI = 70,
  AI_YAKU_SUUANKOU = 72,
  AI_YAKU_SANGEN = 74,
  AI_YAKU_TSUUIISOU = 75,
  AI_YAKU_SUUSHII = 77,
  AI_YAKU_ROUTOU = 79,
};

// player.ai_keep_id and player.ai_keep_sub: the keep filter that acted last.
enum : int32_t {
  AI_KEEP_SUUFON = 100,
  AI_KEEP_DORA_JIHAI_LATE = 200,
  AI_KEEP_DORA_JIHAI_LEAD = 210,
  AI_KEEP_DORA_JIHAI_SINGLE = 220,
  AI_KEEP_DORA_SUUHAI = 230,
  AI_KEEP_YAKUHAI_LATE = 240,
  AI_KEEP_ANPAI = 300,
  AI_KEEP_VALUE = 700,
  AI_KEEP_KIKENHAI = 900,
  AI_KEEP_SOMETE_GUARD = 50100,
  AI_KEEP_SUB_APPLIED = 10,
  AI_KEEP_SUB_UNDONE = 9999,
};

constexpr int32_t SHANTEN_NOT_COMPUTED = 8;  // shanten_after of an empty slot
constexpr int32_t CONNECT_MAX = 19;          // largest connectivity of one tile

struct ai_analysis_record {
  // Per hand slot 0-13.
  int32_t shanten_after[TEHAI_SLOTS];
  int32_t ukeire_after[TEHAI_SLOTS];
  int32_t ukeire_kinds_after[TEHAI_SLOTS];
  int32_t connect_of[TEHAI_SLOTS];

  // Per tile code 0-37.
  int32_t tehai_count[HAI_CODES];
  int32_t kawa_own[HAI_CODES];
  int32_t dora_value[HAI_CODES];
  int32_t aka_held[HAI_CODES];
  int32_t aka_unseen[HAI_CODES];
  int32_t may_discard[HAI_CODES];
  int32_t shanten_after_hai[HAI_CODES];
  int32_t ukeire_after_hai[HAI_CODES];
  int32_t block_after_hai[HAI_CODES];
  int32_t seen_self[HAI_CODES];
  int32_t aka_seen_self[HAI_CODES];

  int32_t shanten_best;
  int32_t shanten_chiitoi;
  int32_t shanten_kokushi;
  int32_t ukeire_best;
  int32_t ukeire_kinds_best;
  int32_t connect_min;
  int32_t dora_own;
  int32_t dora_unseen;
  int32_t yakuhai_sets;
  int32_t block_count;
  int32_t block_count_raw;
  int32_t toitsu_count;
  int32_t suit_count[4];
  int32_t suit_naki_count[4];
  int32_t jihai_toitsu;
  int32_t yakuhai_toitsu_live;
  int32_t yaochuu_count;
  int32_t yaochuu_naki;
  int32_t toitsu_kinds;

  // Shape counters over the three number suits.
  int32_t shape_single;
  int32_t shape_single_far;
  int32_t shape_pair_open;
  int32_t shape_pair_far;
  int32_t shape_triplet;
  int32_t shape_11_inner;
  int32_t shape_21;
  int32_t shape_21_inner;
  int32_t shape_21_open_inner;
  int32_t shape_21_far;
  int32_t shape_201;
  int32_t shape_201_far;
  int32_t shape_2101;
  int32_t shape_2101_far;
  int32_t shape_123;
  int32_t shape_132;
  int32_t shape_21111;
  int32_t shape_211111;
  int32_t shape_112111;
  int32_t shape_2211;
  int32_t shape_2211_inner;
  int32_t shape_12111;
  int32_t shape_1131;
  int32_t shape_11121111;
  int32_t shape_11111;
  int32_t shape_1211;
  int32_t shape_122;
  int32_t shape_122_inner;
  int32_t shape_212;
  int32_t shape_1212;
  int32_t shape_1212111;
  int32_t shape_1211112;
  int32_t shape_1111212;
  int32_t shape_111102111;
  int32_t shape_1111_far;
  int32_t shape_1111111_far;
  int32_t shape_run_gap;
  int32_t shape_112;
  int32_t shape_112_open;
  int32_t shape_103_open;
  int32_t shape_13_open;
  int32_t shape_1301_far;
  int32_t shape_1111_inner_far;
  int32_t shape_121_far;
  int32_t shape_dora_single;
  int32_t shape_penchan;
  int32_t shape_penchan_far;
};

// The analysis of the seat analysed last; every reader uses it right after that analysis.
extern ai_analysis_record ai_analysis;

// Claim context: 1 while a seat is analysed for a claim on another seat's discard, with the
// offered tile; 0 and 0 for the own turn.
extern int32_t ai_naki_eval;
extern int32_t ai_naki_hai;

// Decision record: the reason of the discard chosen so far (AI_REASON_NONE = nothing yet) and
// its detail; the chosen slot goes into tehai.discard_slot of the seat.
extern int32_t ai_reason;
extern int32_t ai_reason_sub;

// Per seat, eight rows by hand slot: 0 tile, 1 shanten_after, 2 ukeire_after,
// 3 ukeire_kinds_after, 4 connect_of, 5 may_discard of the slot's tile, 6 and 7 the safety
// values of the defensive chooser.
enum : int32_t {
  SLOT_VIEW_HAI = 0,
  SLOT_VIEW_SHANTEN = 1,
  SLOT_VIEW_UKEIRE = 2,
  SLOT_VIEW_UKEIRE_KINDS = 3,
  SLOT_VIEW_CONNECT = 4,
  SLOT_VIEW_MAY_DISCARD = 5,
  SLOT_VIEW_SAFETY = 6,
  SLOT_VIEW_SAFETY2 = 7,
  SLOT_VIEW_ROWS = 8,
};
extern int32_t ai_slot_view[SEATS][SLOT_VIEW_ROWS][TEHAI_SLOTS];

// Every tile kind may be discarded again (the gap codes 0, 10, 20, 30 never).
void ai_may_discard_reset();
