// Yaku numbers and the yaku table: han per yaku and which optional yaku are played.
// The table is the raw image of data/yaku_onoff.dat, han values included.
#pragma once
#include <cstdint>

// yaku_number: index of yaku_flags, yaku_table, the statistics yaku counters,
// the help pages and player.ai_yaku.
enum : int32_t {
  YAKU_RIICHI = 0,
  YAKU_DOUBLE_RIICHI = 1,
  YAKU_IPPATSU = 2,
  YAKU_MENZEN_TSUMO = 3,
  YAKU_TANYAO = 4,
  YAKU_PINFU = 5,
  YAKU_IIPEIKOU = 6,
  YAKU_YAKUHAI = 7,
  YAKU_RINSHAN = 8,
  YAKU_CHANKAN = 9,
  YAKU_HAITEI = 10,
  YAKU_HOUTEI = 11,
  YAKU_KANBURI = 12,
  YAKU_SANSHOKU = 20,
  YAKU_ITTSU = 21,
  YAKU_CHANTA = 22,
  YAKU_CHIITOITSU = 23,
  YAKU_TOITOI = 24,
  YAKU_SANANKOU = 25,
  YAKU_HONROUTOU = 26,
  YAKU_SANSHOKU_DOUKOU = 27,
  YAKU_ISSHOKU_SANJUN = 28,
  YAKU_SANSHOKU_TSUUKAN = 29,
  YAKU_SANSHOKU_RENKOU = 30,
  YAKU_SANRENKOU = 31,
  YAKU_SANKANTSU = 32,
  YAKU_SHOUSANGEN = 33,
  YAKU_HONITSU = 40,
  YAKU_JUNCHAN = 41,
  YAKU_RYANPEIKOU = 42,
  YAKU_CHINITSU = 50,
  YAKU_DORA = 60,
  YAKU_NAGASHI_MANGAN = 61,
  YAKU_SHIISANPUTA = 62,
  YAKU_KOKUSHI = 70,
  YAKU_KOKUSHI_13 = 71,
  YAKU_SUUANKOU = 72,
  YAKU_SUUANKOU_TANKI = 73,
  YAKU_DAISANGEN = 74,
  YAKU_TSUUIISOU = 75,
  YAKU_SHOUSUUSHII = 76,
  YAKU_DAISUUSHII = 77,
  YAKU_RYUUIISOU = 78,
  YAKU_CHINROUTOU = 79,
  YAKU_SHOUSHARIN = 80,
  YAKU_DAISHARIN = 81,
  YAKU_SUURENKOU = 82,
  YAKU_ISSHOKU_YONJUN = 83,
  YAKU_SUUKANTSU = 84,
  YAKU_CHUUREN = 85,
  YAKU_JUNSEI_CHUUREN = 86,
  YAKU_TENHOU = 87,
  YAKU_CHIIHOU = 88,
  YAKU_RENHOU = 89,
  YAKU_PAARENCHAN = 90,
};
constexpr int32_t YAKU_ENTRIES = 100;
constexpr int32_t YAKU_HAN_YAKUMAN = 99;

struct yaku_setting {
  int32_t han_menzen;       // han with a closed hand; 99 = yakuman
  int32_t han_naki;         // han with an open hand; 0 = closed only; 99 = yakuman
  int32_t enabled;          // 0 off, 1 on; renhou: level 0-5; paarenchan: 0 off, 1 needs a yaku, 2 always
  int32_t default_enabled;  // what `enabled` returns to when the yaku screen is reset
};
static_assert(sizeof(yaku_setting) == 16);

extern yaku_setting yaku_table[YAKU_ENTRIES];
static_assert(sizeof(yaku_table) == 1600, "the image of data/yaku_onoff.dat");

// The initial table: the defaults a missing or damaged yaku file falls back to.
extern const yaku_setting YAKU_TABLE_INITIAL[YAKU_ENTRIES];

// Restores every entry to its initial values (for tests and a fresh start).
void yaku_table_reset();
