// Rule 290: a penchan joined to a kanchan, 1 2 _ 4 (9 8 _ 6), counts as one block, so the edge
// tile the block does not need, the 1 (the 9), goes. The acceptance never decides here: the
// rule works with shanten_mode 0 and always records 290.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

const char* const P1 = "・ペンチャンとカンチャンの複合形。1ブロックで考える";
const char* const P2 = "　1ブロックとした時、不要となる端牌を捨ててしまう";

constexpr count_window TERMINAL = window("1+ at 1-1, or mirrored");

// Step 5: the 1 of 1 2 _ 4 whose 2 is a dora (the 2 may be held more than once).
constexpr frame_case DORA_PARTNER_A = {window("from t: [1|4], 1+, 0, 1, 0, 0"), 1, 1,
                                       FRAME_VETO_NONE, 0};
constexpr frame_scan DORA_PARTNER = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
                                     DORA_PARTNER_A, mirror_case(DORA_PARTNER_A, SUB_MIRRORED)};
bool partner_not_dora(int32_t, int32_t, int32_t t, int32_t which) {
  return hai_near(ai_analysis.dora_value, t, which == 0 ? 1 : -1) <= 0;
}

// Step 6: families of vectors that differ in the count x of the 2, tried for x = 1, 4, 2, 3
// with the variants base + 0, 20, 40, 60. The cell of rank 2 below stands for x.
enum : int8_t { ONLY_0, ONLY_NOT_0, ALWAYS };
struct family {
  int16_t base;
  int8_t used;
  shape_vector v;
};
constexpr family FAMILIES[] = {
    {100, ONLY_0, shape("1,0,0,1,0,any,any,any,any")},
    {100, ONLY_NOT_0, shape("1,0,0,1,0,0,any,any,any")},
    {200, ONLY_0, shape("1,0,0,1,3,0,any,any,any")},
    {200, ONLY_NOT_0, shape("1,0,0,1,3,0,0,any,any")},
    {700, ALWAYS, shape("1,0,0,2,1,1,0,0,any")},
    {300, ALWAYS, shape("1,0,0,1,1,1,1,0,0")},
    {400, ALWAYS, shape("1,0,0,1,0,1,1,0,0")},
    {500, ALWAYS, shape("1,0,0,1,0,1,1,1,0")},
};
constexpr int32_t TWO_COUNTS[] = {1, 4, 2, 3};

constexpr shape_vector with_two(shape_vector v, int32_t x) {
  v[1] = x;
  return v;
}

constexpr shape_vector LAST = shape("1,1,0,1,1,1,2,0,0");

}  // namespace

void ai_rule_290_penchan_kanchan_block(int32_t, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!hand_shows(a.tehai_count, TERMINAL)) return;
  // Under the guard, a hand without a head that still holds a far single keeps its blocks.
  if (dora_guard == 1 && a.toitsu_count == 0 && a.shape_single_far >= 1) return;
  const int32_t sub_base = situation_mode * 1000;

  frame_found f;
  if (frame_scan_find(seat, DORA_PARTNER, 0, dora_guard, 5, f, partner_not_dora)) {
    frame_decide(seat, f.slot, 290,
                 sub_base + dora_guard + (f.which == 0 ? DORA_PARTNER.a : DORA_PARTNER.b).sub);
    frame_explain(seat, P1, P2);
    return;
  }
  for (const family& fam : FAMILIES) {
    if ((fam.used == ONLY_0 && situation_mode != 0) ||
        (fam.used == ONLY_NOT_0 && situation_mode == 0))
      continue;
    for (int32_t i = 0; i < 4; i++) {
      const int32_t x = TWO_COUNTS[i];
      if (ai_shape_match(seat, 0, dora_guard, 1, 290, sub_base + fam.base + 20 * i,
                         with_two(fam.v, x), 1) != 1)
        continue;
      if (x == 2) frame_explain(seat, P1, P2);
      return;
    }
  }
  ai_shape_match(seat, 0, dora_guard, 1, 290, sub_base + 600, LAST, 1);
}
