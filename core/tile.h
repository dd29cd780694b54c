// Tiles, hands and melds: the representation every evaluator, the match flow
// and the COM read and write directly.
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

int32_t dora_of_indicator(int32_t t);
int32_t seat_wind_hai(int32_t s);
int32_t round_wind_hai();
bool is_yaochuu(int32_t t);

// A count window t-2 .. t+2 may reach past rank 1 or 9 or past code 37:
// such positions read as "not held" instead of indexing outside 0-37.
inline int32_t hai_count_at(const int32_t* counts, int32_t t) {
  return (t >= 0 && t < HAI_CODES) ? counts[t] : 0;
}

// Copies of each tile code in a seat's 14 hand slots (melds not included); a slot holding
// no tile (0, 10, 20, 30 or outside 0-37) is not counted.
void tehai_counts(int32_t seat, int32_t counts[HAI_CODES]);
// Number of melds (non-empty meld slots, closed kans included).
int32_t naki_count_of(int32_t seat);

void tehai_sort(int32_t seat);

// Clears the hand and meld records of every seat (for tests).
void core_tile_reset();
