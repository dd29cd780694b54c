// Rules 340 and 350: a pair standing at the end of a run, in a hand with three or more head
// candidates. Rule 340 gives up a tile of the pair nearer the end of the suit (1,1,2,3,4,6,6);
// rule 350 takes pairs at both ends of a run (1,1,2,3,4,5,5) and their close relatives, giving
// up the terminal pair for all simples when those two tiles are the hand's only terminals,
// else the pair nearer the middle or the pair inside the run.
#include <cstddef>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"

namespace {

// One shape of a walk: the counts around the candidate, its ranks, the offsets whose tile held
// refuses it, an offset whose tile must still have a copy out of sight (0: none), the variant
// and whether the variant carries situation_mode in its thousands.
struct walk_row {
  count_window counts;
  int8_t rank_lo;
  int8_t rank_hi;
  int8_t held[2];  // 0 = unused (the candidate's own cell is never a veto)
  int8_t gap;
  int16_t sub;
  int8_t thousands;
};

constexpr walk_row mirrored(const walk_row& r, int16_t sub, int8_t thousands) {
  return {mirror(r.counts),
          static_cast<int8_t>(10 - r.rank_hi),
          static_cast<int8_t>(10 - r.rank_lo),
          {static_cast<int8_t>(-r.held[0]), static_cast<int8_t>(-r.held[1])},
          static_cast<int8_t>(-r.gap),
          sub,
          thousands};
}

bool row_fits(int32_t t, const walk_row& row) {
  const int32_t r = t % 10;
  if (r < row.rank_lo || r > row.rank_hi) return false;
  const int32_t* n = ai_analysis.tehai_count;
  if (!window_holds(n, t, row.counts)) return false;
  for (int8_t k : row.held)
    if (k != 0 && hai_near(n, t, k) > 0) return false;
  // Every copy of the gap tile visible: the shape can never be completed there.
  return row.gap == 0 || hai_near(seen_public, t, row.gap) < 4;
}

// The first slot in `order` (tried shape by shape as written) that passes the candidate filter
// of these rules: best shanten, best acceptance unless shanten_mode is 0, no dora, and with
// `red_test` not the red five either.
struct walk_found {
  int32_t slot = -1;
  const walk_row* row = nullptr;
};
template <std::size_t N>
walk_found walk(int32_t seat, int32_t shanten_mode, bool red_test, int32_t order,
                const walk_row (&rows)[N]) {
  int32_t slots[FRAME_ORDER_MAX];
  // The passes by rank run from the 5s outward: nearest the middle of the suit first.
  const int32_t n = frame_order(seat, order, 5, slots);
  const int32_t flags = red_test ? 0 : FRAME_GUARD_DORA_ONLY;
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = slots[i];
    if (!frame_candidate(seat, slot, shanten_mode, 1, 5, flags)) continue;
    const int32_t t = seat_tehai[seat].hai[slot];
    for (const walk_row& row : rows)
      if (row_fits(t, row)) return {slot, &row};
  }
  return {};
}

bool decide(int32_t seat, const walk_found& f, int32_t base, int32_t shanten_mode,
            int32_t situation_mode) {
  if (f.slot < 0) return false;
  const int32_t sub = f.row->sub + (f.row->thousands != 0 ? situation_mode * 1000 : 0);
  frame_decide(seat, f.slot, base + shanten_mode, sub);
  return true;
}

// Rule 340's walk: 1,1,3,4,5,6,6 (a 1) and, read from the other end, 4,4,5,6,7,9,9 (a 9); the
// gap tile must not be all in sight. Only the second carries the thousands.
constexpr walk_row A2 = {window("ranks r-1 to r+7: 0, [2], 0, 1, 1, 1, 2, 0, 0"), 1, 3, {-2, 0},
                         1, 100, 0};
constexpr walk_row A3 = mirrored(A2, 110, 1);
static_assert(A3.counts == window("ranks r-7 to r+1: 0, 0, 2, 1, 1, 1, 0, [2], 0"));
constexpr walk_row RULE_340_WALK[] = {A2, A3};

// Rule 350's inline branches.
constexpr walk_row B2_LOW = {window("ranks r-1 to r+5: 0, [2], 1, 1, 1, 2, 0"), 1, 5, {-2, 6}, 0,
                             0, 1};
constexpr walk_row B2[] = {B2_LOW, mirrored(B2_LOW, 10, 1)};
constexpr walk_row B3_UPPER = {window("ranks r-4 to r+2: 0, 2, 1, 1, [2], 1, 0"), 4, 8, {-5, 3},
                               0, 100, 1};
constexpr walk_row B3[] = {B3_UPPER, mirrored(B3_UPPER, 110, 1)};
constexpr walk_row B4_OUTER = {window("ranks r-1 to r+6: 0, [2], 1, 1, 2, 1, 0, 0"), 1, 4,
                               {-2, 0}, 0, 120, 1};
constexpr walk_row B4[] = {B4_OUTER, mirrored(B4_OUTER, 130, 1)};
constexpr walk_row B5_THIRD_PAIR = {window("ranks r-1 to r+7: 0, [2], 1, 1, 1, 2, 0, 2, 0"), 1, 3,
                                    {-2, 8}, 0, 200, 1};
constexpr walk_row B5[] = {B5_THIRD_PAIR, mirrored(B5_THIRD_PAIR, 210, 1)};
static_assert(B3[1].counts == window("ranks r-2 to r+4: 0, 1, [2], 1, 1, 2, 0"));
static_assert(B5[1].counts == window("ranks r-7 to r+1: 0, 2, 0, 2, 1, 1, 1, [2], 0"));

// A hand that needs more than a few pairs: the gates both rules share.
bool enough_pairs(int32_t situation_mode) {
  const ai_analysis_record& a = ai_analysis;
  if (a.toitsu_kinds <= 1 || a.toitsu_count <= 2) return false;
  return !(situation_mode == 1 && a.block_count <= 5);
}

}  // namespace

void ai_rule_340_edge_toitsu_beside_shuntsu(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !enough_pairs(situation_mode)) return;
  // 1,1,2,3,4 and 6,6 with 5, 7, 8 not held: a 1 goes (written without the thousands).
  static constexpr shape_vector A1 = shape("2, 1, 1, 1, 0, 2, 0, 0, any");
  if (ai_shape_match(seat, shanten_mode, 1, 1, 340, 0, A1, 1) == 1) return;
  decide(seat, walk(seat, shanten_mode, false, SCAN_SLOTS, RULE_340_WALK), 340, shanten_mode,
         situation_mode);
}

void ai_rule_350_toitsu_at_shuntsu_ends(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !enough_pairs(situation_mode)) return;
  const ai_analysis_record& a = ai_analysis;
  if (frame_pair_plan(seat)) return;

  // The two 1s are the hand's only terminals: breaking them leaves an all-simples hand.
  if (a.yaochuu_count == 2 && a.yaochuu_naki == 0) {
    static constexpr shape_vector B1 = shape("2, 1, 1, 1, 2, 0, 0, any, any");
    if (ai_shape_match(seat, shanten_mode, 1, 1, 350, situation_mode * 1000 + 300, B1, 1) == 1) {
      frame_explain(seat, "・1,1,2,3,4,5,5 (5,5,6,7,8,9,9) の形",
                    "　ヤオチュウ牌が2枚だけなら、断ヤオを意識し、1(9)の方を捨てる");
      return;
    }
  }
  if (decide(seat, walk(seat, shanten_mode, true, SCAN_CENTRE_FIRST, B2), 350, shanten_mode,
             situation_mode))
    return;
  if (decide(seat, walk(seat, shanten_mode, true, SCAN_CENTRE_FIRST, B3), 350, shanten_mode,
             situation_mode))
    return;
  if (decide(seat, walk(seat, shanten_mode, true, SCAN_CENTRE_FIRST, B4), 350, shanten_mode,
             situation_mode))
    return;
  decide(seat, walk(seat, shanten_mode, false, SCAN_SLOTS, B5), 350, shanten_mode,
         situation_mode);
}
