/*
 * Builds seat 1's positions for the rule 700-760 tests and rewrites parts of the analysis
 * afterwards. open_table sets the dora and seat 2's river, deals and analyses the hand, clears the
 * target yaku and opens the filter, and only then runs the caller's tweak. The other helpers
 * therefore belong inside or after that tweak.
 */
#include "tests/rules_shape/rule_700_760_table.h"

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"

namespace shape_test {

void open_table(const char* hand, const std::function<void()>& tweak, const char* dora,
                const char* river2) {
  // The dora and the river are placed before analyze, so the analysis runs with them already on
  // the table; a null or empty string adds nothing.
  if (dora != nullptr && dora[0] != 0) ai_test::dora(dora);
  if (river2 != nullptr && river2[0] != 0) ai_test::river(2, river2);
  ai_test::hand(1, hand);
  ai_test::analyze(1);
  ai_test::seat(1).ai_yaku = AI_YAKU_NONE;
  ai_test::every_discard_alike(1);
  if (tweak) tweak();
}

int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

ai_test::decision chose(int32_t reason, int32_t sub, int32_t t) {
  return {reason, sub, slot_of(t), t};
}

// Only the slots holding t drop to one below the best, so a rule that asks for the best acceptance
// refuses just that tile.
void below_best_ukeire(int32_t t) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] == t) ai_analysis.ukeire_after[i] = ai_analysis.ukeire_best - 1;
}

void counts(int32_t block_count, int32_t toitsu_count, int32_t shanten_best) {
  ai_analysis.block_count = block_count;
  ai_analysis.toitsu_count = toitsu_count;
  ai_analysis.shanten_best = shanten_best;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = shanten_best;
}

}  // namespace shape_test
