// Positions for the tests of rules 700-760: seat 1's hand on the shared table, analysed, with
// the filter opened so that a case tests the rule's own reading, then tweaked.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/ai_support/ai_table.h"

namespace shape_test {

inline const ai_test::decision NO_CHOICE = {};
using lines_t = std::vector<std::string>;

// Dora indicators and seat 2's river first, then seat 1's hand, analysed; every held tile may
// go, every occupied slot keeps the best shanten and acceptance and the seat has no target
// yaku; then `tweak`.
void open_table(const char* hand, const std::function<void()>& tweak = nullptr,
                const char* dora = "", const char* river2 = "");
// The first slot of seat 1 holding t (-1 when none).
int32_t slot_of(int32_t t);
// The decision of seat 1 naming the first slot that holds t.
ai_test::decision chose(int32_t reason, int32_t sub, int32_t t);
// Every slot of seat 1 holding t has less than the best acceptance.
void below_best_ukeire(int32_t t);
// The analysis counts the gates read.
void counts(int32_t block_count, int32_t toitsu_count, int32_t shanten_best);

}  // namespace shape_test
