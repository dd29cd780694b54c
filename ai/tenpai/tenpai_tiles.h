// Small readers the tenpai chooser shares between its scoring and its passes.
#pragma once
#include <cstdint>

#include "ai/base/tenpai_table.h"
#include "state/match_state.h"

namespace tenpai_tiles {

// A per-tile array read at t itself; anything that is no tile code (the 0 of an empty slot)
// reads 0. Neighbours are read through hai_near (ai/base/count_window.h).
inline int32_t at(const int32_t* a, int32_t t) { return is_tile_code(t) ? a[t] : 0; }

// Rank 1-9 of a number tile, 0 for anything else.
inline int32_t rank(int32_t t) { return is_tile_code(t) && t < 30 ? t % 10 : 0; }
inline bool is_number(int32_t t) { return rank(t) != 0; }
inline bool is_honour(int32_t t) { return t >= 31 && t <= 37; }

inline bool in_riichi(int32_t s) { return seat_player[s].riichi == 1 || seat_player[s].riichi_pending == 1; }

// The first wait of a record; a record of an empty slot (slot 14) has none.
inline int32_t first_wait(const ai_tenpai_cand& r) {
  return r.slot >= 0 && r.slot < 14 ? ai_tenpai_machi[r.slot][0] : 0;
}
inline int32_t wait_at(const ai_tenpai_cand& r, int32_t i) {
  return r.slot >= 0 && r.slot < 14 && i >= 0 && i < 13 ? ai_tenpai_machi[r.slot][i] : 0;
}

}  // namespace tenpai_tiles
