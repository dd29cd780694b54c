// The reading of every seat as an opponent: safe, dangerous and weakly safe tiles,
// the flow-kept furiten and pass marks, and the copies of each tile visible on the table.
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

// Recomputes seen_public, seen_public_aka and, for seats 0-3, naki.dora_count and
// naki.yakuhai_count from the table. Reads ai_analysis.dora_value, so the caller computes
// the dora values of the current indicators first.
void yomi_count_visible();

// Rebuilds the derived arrays of every seat's reading (anpai, anpai_base, no_agari,
// kikenhai, suji), naki.yomi_yaku and player.flush_suspect. Reads seen_public as last counted.
void yomi_update();

// The passes of yomi_update after the safe tiles, in their order of call.
void yomi_read_naki();       // meld-based yaku: no_agari, naki.yomi_yaku, first kikenhai marks
void yomi_mark_yakuman();    // third dragon, fourth wind
void yomi_read_flush();      // player.flush_suspect
void yomi_mark_danger();     // kikenhai of flushes, thirteen orphans, four melds, dora
void yomi_mark_suji();       // suji, with a last reading of three-meld hands

// Clears the opponent reading and the visible counts (for tests and a new hand).
void ai_policy_reset();
