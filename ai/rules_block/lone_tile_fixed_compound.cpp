// Rules 560 and 590: a lone tile whose suit otherwise forms one fixed compound. Rule 560 takes
// the single at the end of single, gap, 1,3,1 (1 with 3,4,4,4,5) in a hand of five blocks and
// one pair; rule 590 an isolated 5 between a pair-and-kanchan corner (1,1,3 or 7,9,9) whose
// wait is still live and a two-tile block on the other side. Both are silent.
#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// 1 with 3,4,4,4,5 (the gap at 2, nothing at 6).
constexpr frame_case LONE_BESIDE_131 = {window("from t-1: 0, 1|4, 0, 1, 3, 1, 0"), 1, 5,
                                        FRAME_VETO_BELOW, 210};
constexpr frame_case LONE_BESIDE_131_B = mirror_case(LONE_BESIDE_131, 220);
static_assert(LONE_BESIDE_131_B.window == window("from t-5: 0, 1, 3, 1, 0, 1|4, 0"));

// 1,1,3, 5, and 7,8 / 7,7,8 / 7,8,8 (9 empty); the two ranks of the block are checked for a
// sum of at most 3 below.
constexpr frame_case FIVE_BESIDE_CORNER = {window("from t-4: 2, 0, 1, 0, [1|4], 0, 1|2, 1|2, 0"),
                                           5, 5, FRAME_VETO_NONE, 10};
constexpr frame_case FIVE_BESIDE_CORNER_B = mirror_case(FIVE_BESIDE_CORNER, 20);
static_assert(FIVE_BESIDE_CORNER_B.window ==
              window("from t-4: 0, 1|2, 1|2, 0, [1|4], 0, 1, 0, 2"));

}  // namespace

void ai_rule_560_counts_0101310(int32_t shanten_mode, int32_t dora_guard) {
  // Never an acceptance test: the code is always 560.
  shanten_mode = 0;
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (ai_analysis.block_count != 5 || ai_analysis.toitsu_count != 1) return;
  frame_found f;
  int32_t dist = 0;
  const bool found = frame_walk_cases(
      seat, walk_edge_paired(0, 4), {&LONE_BESIDE_131, &LONE_BESIDE_131_B},
      [&](int32_t slot, int32_t, int32_t d, int32_t which) {
        if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0)) return false;
        f = {slot, which};
        dist = d;
        return true;
      });
  if (!found) return;
  const frame_case& c = f.which == 0 ? LONE_BESIDE_131 : LONE_BESIDE_131_B;
  // The distance from the edge is the hundreds of the detail code.
  frame_decide(seat, f.slot, 560, dora_guard + 100 * dist + c.sub);
}

void ai_rule_590_isolated_five_toitsu_side(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  frame_found f;
  const bool found = frame_walk_cases(
      seat, walk_slots(), {&FIVE_BESIDE_CORNER, &FIVE_BESIDE_CORNER_B},
      [&](int32_t slot, int32_t t, int32_t, int32_t which) {
        if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0)) return false;
        const int32_t out = which == 0 ? 1 : -1;  // towards the block side
        const int32_t* n = ai_analysis.tehai_count;
        if (hai_near(n, t, 2 * out) + hai_near(n, t, 3 * out) > 3) return false;
        // The corner's kanchan wait (the 2, or the 8) still has a copy out of sight.
        if (hai_near(ai_analysis.seen_self, t, -3 * out) >= 4) return false;
        f = {slot, which};
        return true;
      });
  if (!found) return;
  const frame_case& c = f.which == 0 ? FIVE_BESIDE_CORNER : FIVE_BESIDE_CORNER_B;
  frame_decide(seat, f.slot, 590 + shanten_mode, dora_guard + c.sub);
}
