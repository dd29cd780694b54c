// Positions for the tests of the pair and head rules: seat 1's hand on the shared table,
// analysed, with the table's dora and rivers, and the analysis opened or tweaked where a case
// needs it.
#pragma once
#include <cstdint>
#include <functional>

#include "tests/ai_support/ai_table.h"

namespace pair_test {

// No choice: the decision record as the decision began.
inline const ai_test::decision NO_CHOICE = {};

// Dora indicators, then seat 2's and seat 1's own rivers, then seat 1's hand, analysed; then
// `tweak` (a change of the analysis or of the seat's record).
void table(const char* hand, const std::function<void()>& tweak = nullptr, const char* dora = "",
           const char* river2 = "", const char* river1 = "");
// The same, but before `tweak` every held tile may go and every occupied slot keeps the best
// shanten and acceptance, so that a case tests the rule's own reading.
void open_table(const char* hand, const std::function<void()>& tweak = nullptr,
                const char* dora = "", const char* river2 = "", const char* river1 = "");
// The best shanten and every occupied slot's shanten at n.
void set_shanten(int32_t n);

}  // namespace pair_test
