// What the outside-hand (chanta) rules share: the counts of a candidate's suit, their slot
// filter and their two gates.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"

// c(k): copies of rank k of the number tile t's suit in the concealed hand; 0 outside 1-9, so
// a window past the 1 or the 9 reads an empty rank and never the next suit.
inline int32_t chanta_c(int32_t t, int32_t k) {
  return t > 0 && t < 30 ? suit_rank(ai_analysis.tehai_count, t / 10, k) : 0;
}
// Another per-tile array (seen_self, dora_value, ...) at rank k of t's suit, likewise.
inline int32_t chanta_at(const int32_t* per_hai, int32_t t, int32_t k) {
  return t > 0 && t < 30 ? suit_rank(per_hai, t / 10, k) : 0;
}

// What a closed hand builds on inwards of a 2, 3, 7 or 8 of the terminal side: the 4 of a 2,
// the 4 or 5 of a 3, the 6 or 5 of a 7, the 6 of an 8. Several rules keep such a tile in a
// closed hand while one of these is held.
inline bool chanta_inner_held(int32_t t) {
  switch (t > 0 && t < 30 ? t % 10 : 0) {
    case 2: return chanta_c(t, 4) > 0;
    case 3: return chanta_c(t, 4) > 0 || chanta_c(t, 5) > 0;
    case 7: return chanta_c(t, 6) > 0 || chanta_c(t, 5) > 0;
    case 8: return chanta_c(t, 6) > 0;
    default: return false;
  }
}

// The chanta slot filter: a number tile the plan lets go, at the best shanten, whose kind is
// no dora (the red five is not refused for being red); acceptance is not read.
constexpr yaku_filter CHANTA_FILTER = {SHANTEN_MODE_KEEP, 1, FRAME_GUARD_DORA_ONLY};

// The gate of rules 22010-22070: the outside-hand plan; with `not_one_shanten` the hand is not
// at one-shanten; and the stand-aside: a closed hand two or more from tenpai (unless it reads
// four blocks and no pair) holding a lone honour that is no dora waits for that honour to go.
bool chanta_gate(int32_t seat, bool not_one_shanten);

// The gate of rules 22100-22160: the outside-hand plan, not aiming at formal tenpai, and with
// `open_only` an open hand (a closed kan keeps a hand closed).
bool chanta_open_gate(int32_t seat, bool open_only);
