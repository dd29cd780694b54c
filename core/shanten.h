// Shanten in the normal, seven-pairs and thirteen-orphans forms.
#pragma once
#include <cstdint>

extern int32_t shanten_normal;
extern int32_t shanten_chiitoi;
extern int32_t shanten_kokushi;
extern int32_t shanten_blocks;
extern int32_t shanten_toitsu;

// Reads seat_tehai[seat] (all 14 slots) and the seat's melds; results in the globals.
void shanten_calc(int32_t seat);

void shanten_reset();
