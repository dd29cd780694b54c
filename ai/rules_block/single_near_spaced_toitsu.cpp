// Rule 550: a single, or one tile of a pair, beside pairs spaced one rank apart (pair, gap,
// pair): the lone 1 of 1,3,5,5,7,7 or one 5 of 3,3,5,5,7. Silent: it writes no lines.
#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

struct pass_row {
  frame_walk walk;
  int32_t flags;         // filter departures
  frame_case a;          // forward; the mirrored case is its reflection
  frame_case b;
  int8_t outer_partner;  // the kanchan partner beyond the outer pair: 4 ranks out (0: none)
  bool gap_no_dora;      // the gap tile just inside the candidate is no dora
  bool guard_in_sub;     // the sub carries dora_guard in its units
};

// Pass 1: the single at the edge, the triplet below it allowed (0|3).
constexpr frame_case P1 = {window("from t-1: 0|3, 1|4, 0, 1, 0, 2, 0, 2, 0"), 1, 3,
                           FRAME_VETO_BELOW, 900};
// Pass 2: one tile of the middle pair of pair, gap, pair, gap, single.
constexpr frame_case P2 = {window("from t-3: 0, 2, 0, [2], 0, 1|4, 0, 0"), 3, 5, FRAME_VETO_NONE,
                           100};
// Pass 3: the single before two spaced pairs.
constexpr frame_case P3 = {window("from t-1: 0, 1|4, 0, 2, 0, 2, 0"), 1, 5, FRAME_VETO_BELOW, 0};
// Pass 4: a tile of the pair after a ryanmen, before two more spaced pairs.
constexpr frame_case P4 = {window("from t-3: 0, 1, 1, [2], 0, 2, 0, 2, 0"), 3, 5, FRAME_VETO_NONE,
                           20};

// Passes 1 and 3 never test acceptance; passes 2-4 refuse dora and the red five whatever the
// guard is.
constexpr pass_row PASS1 = {walk_slots(), FRAME_UKEIRE_NEVER, P1, mirror_case(P1, 910), 0,
                            false, true};
constexpr pass_row PASS2 = {walk_edge_paired(2, 4), FRAME_GUARD_ALWAYS, P2, mirror_case(P2, 110),
                            4, false, false};
constexpr pass_row PASS3 = {walk_edge_paired(0, 4), FRAME_UKEIRE_NEVER | FRAME_GUARD_ALWAYS, P3,
                            mirror_case(P3, 10), 0, true, false};
constexpr pass_row PASS4 = {walk_edge_paired(2, 4), FRAME_GUARD_ALWAYS, P4, mirror_case(P4, 30), 4,
                            true, false};
static_assert(PASS1.b.window == window("from t-7: 0, 2, 0, 2, 0, 1, 0, [1|4], 0|3"));
static_assert(PASS2.b.window == window("from t-4: 0, 0, 1|4, 0, [2], 0, 2, 0"));
static_assert(PASS4.b.window == window("from t-5: 0, 2, 0, 2, 0, [2], 1, 1, 0"));

bool pass(int32_t seat, const pass_row& p, int32_t shanten_mode, int32_t dora_guard) {
  frame_found f;
  const bool found = frame_walk_cases(
      seat, p.walk, {&p.a, &p.b}, [&](int32_t slot, int32_t t, int32_t, int32_t which) {
        if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, p.flags)) return false;
        const int32_t in = which == 0 ? 1 : -1;  // towards the middle of the suit
        if (p.outer_partner != 0 &&
            hai_near(ai_analysis.tehai_count, t, -p.outer_partner * in) > 0)
          return false;
        if (p.gap_no_dora && hai_near(ai_analysis.dora_value, t, in) != 0) return false;
        f = {slot, which};
        return true;
      });
  if (!found) return false;
  const frame_case& c = f.which == 0 ? p.a : p.b;
  frame_decide(seat, f.slot, 550 + shanten_mode, c.sub + (p.guard_in_sub ? dora_guard : 0));
  return true;
}

}  // namespace

void ai_rule_550_single_near_spaced_toitsu(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || frame_pair_plan(seat)) return;
  if (pass(seat, PASS1, shanten_mode, dora_guard)) return;
  if (pass(seat, PASS2, shanten_mode, dora_guard)) return;
  if (ai_analysis.block_count > 5) return;
  if (pass(seat, PASS3, shanten_mode, dora_guard)) return;
  pass(seat, PASS4, shanten_mode, dora_guard);
}
