// Tiles, hands and melds: the codes, the hand and meld records of every seat, and the one
// guarded way to read a count array by tile code.
#pragma once
#include <cstdint>

// hai_code: suit * 10 + number; 0 is an empty slot; 10, 20, 30 never occur.
enum : int32_t {
  HAI_NONE = 0,
  HAI_TON = 31, HAI_NAN = 32, HAI_SHA = 33, HAI_PEI = 34,
  HAI_HAKU = 35, HAI_HATSU = 36, HAI_CHUN = 37,
};
constexpr int32_t HAI_CODES = 38;  // arrays indexed by tile code have 38 entries
constexpr int32_t TEHAI_SLOTS = 14;
constexpr int32_t DISCARD_NONE = 14;

enum : int32_t { SEAT_HUMAN = 0, SEAT_SCRATCH = 4, SEAT_SCRATCH2 = 5 };
constexpr int32_t SEATS = 4;
constexpr int32_t SEAT_RECORDS = 6;

enum : int32_t {
  NAKI_CHI = 0,
  NAKI_PON = 1,
  NAKI_MINKAN = 2,
  NAKI_ANKAN = 3,
  NAKI_ANKAN_ROBBED = 4,
  NAKI_KAKAN_ROBBED = 5,
};

struct tehai {
  int32_t hai[14];
  int32_t aka[14];
  int32_t discard_slot;
};
static_assert(sizeof(tehai) == 29 * 4);

struct naki {
  int32_t hai[4];
  int32_t aka[4];
  int32_t type[4];
  int32_t riichi_ankan[4];
  int32_t pao_units[4];
  int32_t pao_seat[4];
  int32_t called_pos[4];
  int32_t slide[4];
  int32_t dora_count;
  int32_t yakuhai_count;
  int32_t yomi_yaku;
};
static_assert(sizeof(naki) == 35 * 4);

// Seats 0-3 play; 4 and 5 are the evaluators' work copies.
extern tehai seat_tehai[SEAT_RECORDS];
extern naki seat_naki[SEAT_RECORDS];

// 1 for the code of a tile (1-9, 11-19, 21-29, 31-37); 0, 10, 20, 30 and anything outside
// 0-37 are no tiles.
inline bool is_tile_code(int32_t t) { return t > 0 && t < HAI_CODES && t % 10 != 0; }

// A count window t-2 .. t+2 may reach past rank 1 or 9 or past code 37:
// such positions read as "not held" instead of indexing outside 0-37.
inline int32_t hai_count_at(const int32_t* counts, int32_t t) {
  return (t >= 0 && t < HAI_CODES) ? counts[t] : 0;
}
