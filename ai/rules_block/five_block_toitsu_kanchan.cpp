// Rule 510: a hand of exactly five blocks breaks a pair that stands inside a compound with
// single tiles, so that the compound keeps its run or its kanchan: spread pairs 2, 2, 4, 6, 8, 8,
// a pair inside 2, 1, 2, 1, a pair with a kanchan single, and a pair of 1s with the 3. The rule
// writes no lines.
#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// Step 2: the pair of 1, 1, 2, 3, 3, 4 goes, keeping 1, 2, 3 and 3, 4; not while the tile two
// below is held (it still forms a kanchan with the pair).
constexpr frame_case PAIR_IN_2121 = {window("t-1..t+4: 0, 2, 1, 2, 1, 0"), 1, 5, FRAME_VETO_BELOW,
                                     100};
constexpr frame_scan STEP_2 = {SCAN_EDGE_FIRST, 5, FRAME_UKEIRE_ALWAYS, PAIR_IN_2121,
                               mirror_case(PAIR_IN_2121, 110)};

// Step 4: a pair with a kanchan single beside it (4, 4, 6), the 5s first. The step's vetoes
// depend on the call's arguments; they are in the rule.
constexpr frame_case PAIR_AND_KANCHAN = {window("from t-1: 0|3, 2, 0, 1, 0"), 1, 7,
                                         FRAME_VETO_NONE, 0};
constexpr frame_scan STEP_4 = {SCAN_CENTRE_FIRST, 5, 0, PAIR_AND_KANCHAN,
                               mirror_case(PAIR_AND_KANCHAN, 10)};

}  // namespace

void ai_rule_510_five_block_toitsu_kanchan(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (frame_pair_plan(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count != 5) return;

  // Step 1: exactly 2, 2, 4, 6, 8, 8 in a suit gives up a 2 (mirrored an 8).
  static constexpr shape_vector SPREAD_PAIRS = shape("0, 2, 0, 1, 0, 1, 0, 2, 0");
  if (ai_shape_match(seat, shanten_mode, dora_guard, 2, 510, 900, SPREAD_PAIRS, 1) == 1) return;

  frame_found f;
  if (frame_scan_find(seat, STEP_2, shanten_mode, dora_guard, 5, f)) {
    const frame_case& c = f.which == 0 ? STEP_2.a : STEP_2.b;
    frame_decide(seat, f.slot, 510 + shanten_mode, c.sub + dora_guard);
    return;
  }

  if (a.toitsu_count < 2) return;

  // Step 4's vetoes, written for case A (the single above the pair) and read mirrored for B.
  auto refused = [shanten_mode, dora_guard](int32_t, int32_t, int32_t t, int32_t which) {
    const int32_t d = which == 0 ? 1 : -1;  // towards the single
    const int32_t r = which == 0 ? t % 10 : 10 - t % 10;
    if (hai_near(ai_analysis.seen_self, t, d) >= 4) return true;  // the gap tile is dead
    if (shanten_mode == 0 && hai_near(ai_analysis.tehai_count, t, -2 * d) > 0) return true;
    if (shanten_mode == 1 && (r == 6 || r == 7)) return true;
    if (dora_guard >= 2 && hai_near(ai_analysis.dora_value, t, 2 * d) > 0) return true;
    if (dora_guard == 3 && hai_near(ai_analysis.dora_value, t, d) > 0) return true;
    return false;
  };
  if (frame_scan_find(seat, STEP_4, shanten_mode, dora_guard, 5, f, refused)) {
    const frame_case& c = f.which == 0 ? STEP_4.a : STEP_4.b;
    frame_decide(seat, f.slot, 510 + shanten_mode, c.sub + dora_guard);
    return;
  }

  // Step 5: a pair of 1s with the 3 (2, 4 and 5 empty) gives up a 1, whatever shanten_mode.
  if (a.yakuhai_sets != 0) return;
  static constexpr shape_vector ONES_AND_THREE = shape("2, 0, 1, 0, 0, any, any, any, any");
  ai_shape_match(seat, 0, dora_guard, 1, 510, 800, ONES_AND_THREE, 1);
}
