// Rule 580: a lone 4, 5 or 6 with one empty rank on each side between two blocks of its suit
// (2,3,3, 5, 7,7,8). Two steps decide; a third decides nothing and only notes, for a hand of six
// or more blocks with two pairs, which tile gives the most acceptance.
#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// The frame of steps 1 and 2: a block of two ranks on each side, one empty rank between.
constexpr count_window BETWEEN_BLOCKS = window("from t-4: 0, 1+, 1+, 0, [1|4], 0, 1+, 1+, 0");
// Step 3: 1,1, 3, [4], 6,7 and its mirror, the candidate held once.
constexpr count_window NOTE_A = window("from t-4: 0, 2, 0, 1, [1], 0, 1, 1, 0");
constexpr count_window NOTE_B = mirror(NOTE_A);
static_assert(NOTE_B == window("from t-4: 0, 1, 1, 0, [1], 1, 0, 2, 0"));

// The ranks of step 2's passes: pass 0 the 4s and 6s, pass 1 the 5s.
bool pass_takes(int32_t pass, int32_t r) { return r == 4 + pass || r == 6 - pass; }

// A block beyond the candidate's outer block: t-5 (t+5) held, for a candidate on that side of
// the middle.
bool far_partner(int32_t t) {
  const int32_t r = t % 10;
  const int32_t* n = ai_analysis.tehai_count;
  return (r >= 5 && hai_near(n, t, -5) > 0) || (r <= 5 && hai_near(n, t, 5) > 0);
}

}  // namespace

void ai_rule_580_counts_020110110(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  auto left = [n](int32_t t) { return hai_near(n, t, -3) + hai_near(n, t, -2); };
  auto right = [n](int32_t t) { return hai_near(n, t, 2) + hai_near(n, t, 3); };

  // Step 1: a 5 between two blocks of three tiles.
  int32_t chosen = -1;
  frame_walk_each(seat, walk_slots(), 1, [&](int32_t slot, int32_t t, int32_t, int32_t) {
    if (t > 30 || t % 10 != 5) return false;
    if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0)) return false;
    if (!window_holds(n, t, BETWEEN_BLOCKS) || left(t) != 3 || right(t) != 3) return false;
    chosen = slot;
    return true;
  });
  if (chosen >= 0) {
    frame_decide(seat, chosen, 580 + shanten_mode, dora_guard);
    return;
  }

  // Step 2: a block of two tiles (or four) is enough on the side away from the middle.
  const int32_t first_pass = seat_player[seat].ai_yaku == AI_YAKU_TANYAO ? 1 : 0;
  for (int32_t pass = first_pass; pass <= 1 && chosen < 0; pass++) {
    frame_walk_each(seat, walk_slots(), 1, [&](int32_t slot, int32_t t, int32_t, int32_t) {
      const int32_t r = t % 10;
      if (t > 30 || !pass_takes(pass, r)) return false;
      if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0)) return false;
      if (!window_holds(n, t, BETWEEN_BLOCKS)) return false;
      const int32_t l = left(t);
      const int32_t rt = right(t);
      if (!(l == 3 || ((l == 2 || l == 4) && r >= 5))) return false;
      if (!(rt == 3 || ((rt == 2 || rt == 4) && r <= 5))) return false;
      if (far_partner(t)) return false;
      // At shanten_mode 1 the 1,2,2 (8,8,9) beside a 4 (6) keeps its pair.
      if (shanten_mode == 1 && r == 4 && hai_near(n, t, -3) == 1 && hai_near(n, t, -2) == 2)
        return false;
      if (shanten_mode == 1 && r == 6 && hai_near(n, t, 2) == 2 && hai_near(n, t, 3) == 1)
        return false;
      chosen = slot;
      return true;
    });
  }
  if (chosen >= 0) {
    frame_decide(seat, chosen, 580 + shanten_mode, 100 + dora_guard);
    return;
  }

  // Step 3: the note; every match writes the same three lines, which the log keeps once.
  if (a.shape_penchan != 0 || a.shape_single != 0 || a.block_count < 6 || a.toitsu_count != 2)
    return;
  for (const count_window* shape : {&NOTE_A, &NOTE_B}) {
    for (int32_t pass = 0; pass <= 1; pass++) {
      frame_walk_each(seat, walk_slots(), 1, [&](int32_t slot, int32_t t, int32_t, int32_t) {
        if (t > 30 || !pass_takes(pass, t % 10)) return false;
        if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, FRAME_UKEIRE_ALWAYS))
          return false;
        if (!window_holds(n, t, *shape) || far_partner(t)) return false;
        frame_explain(seat, "・0,2,0,1,[1],0,1,1,0 の形、頭が2つ、6ブロック以上、対象牌4,5,6",
                      "　[ ]の部分を落とすのが、テンパイまでの受け入れ牌数は一番多くなる",
                      "　両面の間が入れば3面になるため、[ ]の捨て牌に拘らずに打っていく");
        return false;
      });
    }
  }
}
