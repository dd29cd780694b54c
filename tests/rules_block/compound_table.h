// Positions for the tests of the compound-shape rules (600-670): seat 1's hand on the shared
// table, analysed, with the analysis opened so that a case tests the rule's own reading, then
// changed where the case needs it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"

namespace compound_test {

inline const ai_test::decision NO_CHOICE = {};

// Seat 1's hand (spaces allowed between groups), analysed; every held tile may go and every
// occupied slot keeps the best shanten and acceptance; then `tweak`.
inline void open_table(const char* hand, const std::function<void()>& tweak = nullptr) {
  std::string h;
  for (const char* p = hand; *p != 0; p++)
    if (*p != ' ') h += *p;
  ai_test::hand(1, h.c_str());
  ai_test::analyze(1);
  ai_test::every_discard_alike(1);
  if (tweak) tweak();
}

// The first slot of seat 1 holding t (-1 when none).
inline int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// The decision of taking the first slot holding t.
inline ai_test::decision takes(int32_t reason, int32_t sub, int32_t t) {
  return {reason, sub, slot_of(t), t};
}

// Every slot holding t loses the best acceptance (or, with `shanten`, the best shanten too).
inline void worsen(int32_t t, bool shanten = false) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (seat_tehai[1].hai[i] != t) continue;
    ai_analysis.ukeire_after[i] = ai_analysis.ukeire_best - 1;
    if (shanten) ai_analysis.shanten_after[i] = ai_analysis.shanten_best + 1;
  }
}

// The best shanten and every occupied slot's shanten at n.
inline void set_shanten(int32_t n) {
  ai_analysis.shanten_best = n;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = n;
}

inline void blocks(int32_t block_count, int32_t toitsu_count) {
  ai_analysis.block_count = block_count;
  ai_analysis.toitsu_count = toitsu_count;
}

}  // namespace compound_test
