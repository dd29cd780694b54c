// Shanten in the normal, seven-pairs and thirteen-orphans forms.
#pragma once
#include <cstdint>

#include "core/tile.h"

extern int32_t shanten_normal;
extern int32_t shanten_chiitoi;
extern int32_t shanten_kokushi;
extern int32_t shanten_blocks;
extern int32_t shanten_toitsu;

// Reads seat_tehai[seat] (all 14 slots) and the seat's melds; results in the globals.
void shanten_calc(int32_t seat);

// The normal-form shanten shanten_calc gives for the seat's hand with slot `slot` holding
// each tile in turn: out[g] for every tile code g (8 for a fifth copy; the codes that are
// no tiles read 8). The other slots, the melds and the globals are left as they are.
void shanten_normal_each_tile(int32_t seat, int32_t slot, int32_t out[HAI_CODES]);

void shanten_reset();
