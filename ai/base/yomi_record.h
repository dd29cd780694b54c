// The reading of every seat as an opponent: safe, dangerous and weakly safe tiles, the
// flow-kept furiten and pass marks, and the copies of each tile visible on the table. The
// opponent reading (ai/policy/yomi.h) fills them; the AI and the tile-status panel read them.
#pragma once
#include <cstdint>

#include "core/tile.h"

// One record per seat read; every array is a flag by tile code (1 = holds for t against
// that seat). Entries 0, 10, 20 and 30 carry no meaning.
struct yomi {
  int32_t anpai[HAI_CODES];             // safe: the seat cannot win on t by ron
  int32_t anpai_base[HAI_CODES];        // anpai before same-turn furiten and no_agari are added
  int32_t no_agari[HAI_CODES];          // the seat cannot win on t
  int32_t kikenhai[HAI_CODES];          // dangerous: the seat may well wait on t
  int32_t suji[HAI_CODES];              // weakly safe
  int32_t riichi_furiten[HAI_CODES];    // discarded (or added to a kan) after the seat's riichi
  int32_t doujun_furiten[HAI_CODES];    // discarded since the seat last drew or called
  int32_t passed[HAI_CODES];            // passed the seat since it last discarded from its hand
  int32_t naki_passed[HAI_CODES];       // discarded by the seat before it after its late first call
  int32_t naki_passed_live[HAI_CODES];  // the same, withdrawn near the seat's own number discards
};

extern yomi seat_yomi[SEATS];
// Copies of each tile visible to every seat (rivers, dora indicators, melds), 0-4 for real
// tiles; entry 0 collects the river slots emptied by a call.
extern int32_t seen_public[HAI_CODES];
// Red fives visible to every seat, counted the same way (only 5, 15, 25 and 0 can be set).
extern int32_t seen_public_aka[HAI_CODES];
