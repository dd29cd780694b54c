// The opponent reading: the visible-copy count and the rebuild of every seat's reading.
#pragma once
#include <cstdint>

#include "ai/base/yomi_record.h"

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
