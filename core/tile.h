// The tile rules every evaluator, the match flow and the COM share: dora from an indicator,
// seat and round winds, terminals and honours, hand counts and the hand sort.
#pragma once
#include <cstdint>

#include "state/tiles.h"

int32_t dora_of_indicator(int32_t t);
int32_t seat_wind_hai(int32_t s);
int32_t round_wind_hai();
bool is_yaochuu(int32_t t);

// Copies of each tile code in a seat's 14 hand slots (melds not included); a slot holding
// no tile (0, 10, 20, 30 or outside 0-37) is not counted.
void tehai_counts(int32_t seat, int32_t counts[HAI_CODES]);
// Number of melds (non-empty meld slots, closed kans included).
int32_t naki_count_of(int32_t seat);

void tehai_sort(int32_t seat);

// Clears the hand and meld records of every seat (for tests).
void core_tile_reset();
