#include "state/yaku.h"

#include <cstring>

// The initial table by yaku number: {closed han, open han, enabled, default}. Numbers
// not used stay all zero; the local yaku, renhou and paarenchan start switched off.
#define MJ_YAKU_TABLE_INITIAL \
  { \
    {1, 0, 1, 1},  /* 0 YAKU_RIICHI */ \
    {2, 0, 1, 1},  /* 1 YAKU_DOUBLE_RIICHI */ \
    {1, 0, 1, 1},  /* 2 YAKU_IPPATSU */ \
    {1, 0, 1, 1},  /* 3 YAKU_MENZEN_TSUMO */ \
    {1, 1, 1, 1},  /* 4 YAKU_TANYAO */ \
    {1, 0, 1, 1},  /* 5 YAKU_PINFU */ \
    {1, 0, 1, 1},  /* 6 YAKU_IIPEIKOU */ \
    {1, 1, 1, 1},  /* 7 YAKU_YAKUHAI */ \
    {1, 1, 1, 1},  /* 8 YAKU_RINSHAN */ \
    {1, 1, 1, 1},  /* 9 YAKU_CHANKAN */ \
    {1, 1, 1, 1},  /* 10 YAKU_HAITEI */ \
    {1, 1, 1, 1},  /* 11 YAKU_HOUTEI */ \
    {1, 1, 0, 0},  /* 12 YAKU_KANBURI */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 13-19 */ \
    {2, 1, 1, 1},  /* 20 YAKU_SANSHOKU */ \
    {2, 1, 1, 1},  /* 21 YAKU_ITTSU */ \
    {2, 1, 1, 1},  /* 22 YAKU_CHANTA */ \
    {2, 0, 1, 1},  /* 23 YAKU_CHIITOITSU */ \
    {2, 2, 1, 1},  /* 24 YAKU_TOITOI */ \
    {2, 2, 1, 1},  /* 25 YAKU_SANANKOU */ \
    {2, 2, 1, 1},  /* 26 YAKU_HONROUTOU */ \
    {2, 2, 1, 1},  /* 27 YAKU_SANSHOKU_DOUKOU */ \
    {2, 1, 0, 0},  /* 28 YAKU_ISSHOKU_SANJUN */ \
    {2, 1, 0, 0},  /* 29 YAKU_SANSHOKU_TSUUKAN */ \
    {2, 2, 0, 0},  /* 30 YAKU_SANSHOKU_RENKOU */ \
    {2, 2, 0, 0},  /* 31 YAKU_SANRENKOU */ \
    {2, 2, 1, 1},  /* 32 YAKU_SANKANTSU */ \
    {2, 2, 1, 1},  /* 33 YAKU_SHOUSANGEN */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 34-39 */ \
    {3, 2, 1, 1},  /* 40 YAKU_HONITSU */ \
    {3, 2, 1, 1},  /* 41 YAKU_JUNCHAN */ \
    {3, 0, 1, 1},  /* 42 YAKU_RYANPEIKOU */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 43-49 */ \
    {6, 5, 1, 1},  /* 50 YAKU_CHINITSU */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 51-59 */ \
    {1, 1, 1, 1},  /* 60 YAKU_DORA */ \
    {99, 99, 1, 1},  /* 61 YAKU_NAGASHI_MANGAN */ \
    {99, 99, 0, 0},  /* 62 YAKU_SHIISANPUTA */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 63-69 */ \
    {99, 99, 1, 1},  /* 70 YAKU_KOKUSHI */ \
    {99, 99, 1, 1},  /* 71 YAKU_KOKUSHI_13 */ \
    {99, 99, 1, 1},  /* 72 YAKU_SUUANKOU */ \
    {99, 99, 1, 1},  /* 73 YAKU_SUUANKOU_TANKI */ \
    {99, 99, 1, 1},  /* 74 YAKU_DAISANGEN */ \
    {99, 99, 1, 1},  /* 75 YAKU_TSUUIISOU */ \
    {99, 99, 1, 1},  /* 76 YAKU_SHOUSUUSHII */ \
    {99, 99, 1, 1},  /* 77 YAKU_DAISUUSHII */ \
    {99, 99, 1, 1},  /* 78 YAKU_RYUUIISOU */ \
    {99, 99, 1, 1},  /* 79 YAKU_CHINROUTOU */ \
    {99, 99, 0, 0},  /* 80 YAKU_SHOUSHARIN */ \
    {99, 99, 0, 0},  /* 81 YAKU_DAISHARIN */ \
    {99, 99, 0, 0},  /* 82 YAKU_SUURENKOU */ \
    {99, 99, 0, 0},  /* 83 YAKU_ISSHOKU_YONJUN */ \
    {99, 99, 1, 1},  /* 84 YAKU_SUUKANTSU */ \
    {99, 99, 1, 1},  /* 85 YAKU_CHUUREN */ \
    {99, 99, 1, 1},  /* 86 YAKU_JUNSEI_CHUUREN */ \
    {99, 99, 1, 1},  /* 87 YAKU_TENHOU */ \
    {99, 99, 1, 1},  /* 88 YAKU_CHIIHOU */ \
    {99, 99, 0, 0},  /* 89 YAKU_RENHOU */ \
    {99, 99, 0, 0},  /* 90 YAKU_PAARENCHAN */ \
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  /* 91-99 */ \
  }

yaku_setting yaku_table[YAKU_ENTRIES] = MJ_YAKU_TABLE_INITIAL;

const yaku_setting YAKU_TABLE_INITIAL[YAKU_ENTRIES] = MJ_YAKU_TABLE_INITIAL;

void yaku_table_reset() { std::memcpy(yaku_table, YAKU_TABLE_INITIAL, sizeof yaku_table); }
