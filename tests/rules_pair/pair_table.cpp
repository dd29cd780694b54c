/*
 * Builds the positions the header declares. position() sets up the table and analyses seat 1's
 * hand. table() then applies the tweak, while open_table() first evens every discard so the tweak
 * acts on that reading.
 */
#include "tests/rules_pair/pair_table.h"

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"

namespace pair_test {

namespace {

// A null or empty string skips its step. Dora and rivers are set before the hand is dealt and
// analysed.
void position(const char* h, const char* dora, const char* river2, const char* river1) {
  if (dora != nullptr && dora[0] != 0) ai_test::dora(dora);
  if (river2 != nullptr && river2[0] != 0) ai_test::river(2, river2);
  if (river1 != nullptr && river1[0] != 0) ai_test::river(1, river1);
  ai_test::hand(1, h);
  ai_test::analyze(1);
}

}  // namespace

void table(const char* hand, const std::function<void()>& tweak, const char* dora,
           const char* river2, const char* river1) {
  position(hand, dora, river2, river1);
  if (tweak) tweak();
}

void open_table(const char* hand, const std::function<void()>& tweak, const char* dora,
                const char* river2, const char* river1) {
  position(hand, dora, river2, river1);
  // Runs after the analysis and before the tweak, so a tweak such as may_discard[19] = 0 overrides
  // the evened reading.
  ai_test::every_discard_alike(1);
  if (tweak) tweak();
}

void set_shanten(int32_t n) {
  ai_analysis.shanten_best = n;
  // Only slots holding a nonzero tile take n; empty slots keep their earlier shanten.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = n;
}

}  // namespace pair_test
