// The table of the edge-rule tests: seat 1's hand analysed, then opened so that a case tests a
// rule's shapes and gates: no plan, every held tile discardable, every occupied slot at the best
// shanten and acceptance. A case then sets the analysis fields its gates read.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"

namespace edge_test {

inline void open_table(const char* h) {
  ai_test::hand(1, h);
  ai_test::analyze(1);
  ai_test::seat(1).ai_yaku = AI_YAKU_NONE;
  ai_test::seat(1).ai_yaku_sub = 0;
  ai_test::every_discard_alike(1);
}

// The first slot of seat 1 holding the tile (-1 when none).
inline int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// The decision that discards the tile from its first slot.
inline ai_test::decision chose(int32_t reason, int32_t sub, int32_t t) {
  return ai_test::decision{reason, sub, slot_of(t), t};
}

}  // namespace edge_test
