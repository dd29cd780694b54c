// Rules 660 and 670, silent: a single standing one gap from a toitsu or from two toitsu in one
// suit. Rule 660 takes the edge single of 1,3,3,5 (keeping the toitsu with the kanchan on its
// other side, whose wait must still be live), then the same idea inside the longer shapes
// 1,3,3,5 with 7,8 (2,3 with 5,7,7,9), first by their edge tile, then by the 5. Rule 670 takes
// the lone single beside 2,1,2,1 (3,3,4,5,5,6 with a 1 below), then a tile of the pair next
// to the gap when the single lies on the other side.
#include "ai/rules_block/rules_block.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// ---- Rule 660 ----

// Each pass one walk over the slots, case A then its mirror; the kanchan that stays must wait
// on a tile with unseen copies. No band, no veto.
struct pass_660 {
  frame_case a;
  int16_t sub_b;
  int32_t flags;
};
// The rule never takes a dora; the red five only matters in pass 3, which refuses it.
constexpr int32_t NO_DORA = FRAME_GUARD_ALWAYS | FRAME_GUARD_DORA_ONLY;
constexpr int32_t NO_DORA_NO_RED = FRAME_GUARD_ALWAYS;

constexpr pass_660 PASSES_660[] = {
    // 1,3,3,5: the 1 (mirrored 5,7,7,9: the 9).
    {{.window = window("from t-1: 0, 1|4, 0, 2, 0, 1, 0"), .rank_lo = 1, .rank_hi = 1, .sub = 220,
      .known = window("from t+3: <=3")},
     210, NO_DORA},
    // 2,3,(4),5,7,7,9: the 9 (mirrored 1,3,3,5,(6),7,8: the 1); u is held at most once.
    {{.window = window("ranks r-8 to r: 0, 1, 1, 0|1, 1, 0, 2, 0, 1|4"), .rank_lo = 9,
      .rank_hi = 9, .sub = 10, .known = window("from t-3: <=3")},
     20, NO_DORA},
    // The same shapes: their 5, never the red one.
    {{.window = window("ranks r-4 to r+4: 0, 1, 1, 0|1, 1|4, 0, 2, 0, 1"), .rank_lo = 5,
      .rank_hi = 5, .sub = 110, .known = window("from t+3: <=3")},
     120, NO_DORA_NO_RED},
};

// ---- Rule 670 ----

// y is 0 or 2.
constexpr frame_case LONE_670 = {.window = window("from t-7: 0, 0, 1, 2, 1, 2, 0, 1|4, 0"),
                                 .rank_lo = 7, .rank_hi = 9, .sub = 0,
                                 .refused = {window("from t+2: 1+")}};
constexpr frame_case PAIR_670 = {.window = window("from t-5: 0, 0, 1, 2, 1, 2, 0, 1|4, 0|2"),
                                 .rank_lo = 5, .rank_hi = 7, .sub = 100,
                                 .refused = {window("from t+4: 1+")}};

}  // namespace

void ai_rule_660_counts_0102010(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  for (const pass_660& p : PASSES_660) {
    const frame_case cases[2] = {p.a, mirror_case(p.a, p.sub_b)};
    frame_found f;
    if (!frame_cases_find(seat, SCAN_SLOTS, 5, p.flags, cases, shanten_mode, 0, 5, f)) continue;
    frame_decide(seat, f.slot, 660 + shanten_mode, cases[f.which].sub);
    return;
  }
}

void ai_rule_670_counts_010212100(int32_t shanten_mode, int32_t dora_guard,
                                  int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  // The guard tests dora only: the singles of pass 1 are never a 5, and pass 2 refuses the
  // red five by itself.
  const frame_case lone[2] = {LONE_670, mirror_case(LONE_670, 10)};
  const frame_case pair[2] = {PAIR_670, mirror_case(PAIR_670, 110)};
  frame_found f;
  const frame_case* cases = lone;
  if (!frame_cases_find(seat, SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, lone, shanten_mode,
                        dora_guard, 5, f)) {
    cases = pair;
    if (!frame_cases_find(seat, SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, pair, 2, shanten_mode,
                          dora_guard, 5, f, [seat](int32_t, int32_t slot, int32_t, int32_t) {
                            return seat_tehai[seat].aka[slot] != 0;
                          }))
      return;
  }
  frame_decide(seat, f.slot, 670 + shanten_mode,
               situation_mode * 1000 + cases[f.which].sub + dora_guard);
}
