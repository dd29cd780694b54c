// Rules 220 and 230: the end tile of a suit that only adds a weak connection beside pairs.
// Rule 220 gives up the 1 of 1 2 2 4 4 (9 of 9 8 8 6 6): the pairs keep their worth as head
// candidates. Rule 230 gives up one 1 of 1 1 2 3 (one 9 of 7 8 9 9), keeping the other with
// the run as a head candidate, and a few longer shapes that start 1 1 2.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr frame_case EDGE_BY_PAIRS = {window("from t: [1|4], 2, 0, 2, 0"), 1, 1, FRAME_VETO_NONE,
                                      10};
constexpr frame_scan RULE_220 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, EDGE_BY_PAIRS,
                                 mirror_case(EDGE_BY_PAIRS, 20)};

}  // namespace

void ai_rule_220_counts_12020(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (situation_mode == 1 && ai_analysis.block_count <= 5) return;
  frame_found f;
  if (!frame_scan_find(seat, RULE_220, shanten_mode, dora_guard, 5, f)) return;
  // The situation does not enter the detail code.
  frame_decide(seat, f.slot, 220 + shanten_mode,
               (f.which == 0 ? RULE_220.a : RULE_220.b).sub + dora_guard);
}

namespace {

const char* const L1 = "・牌効率を重視し、1,1,2,3 から端の1を落とす";
const char* const L9 = "・牌効率を重視し、7,8,9,9 から端の9を落とす";
const char* const L2 = "　頭がない場合は、頭候補としてできるだけ残しておく";

constexpr frame_case PAIR_RUN = {window("from t: [2], 1, 1, 0"), 1, 1, FRAME_VETO_NONE, 0};
constexpr frame_scan ROW_1 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, PAIR_RUN,
                              mirror_case(PAIR_RUN, 10)};
// At guard 2 a dora anywhere in the 2 3 4 (8 7 6) keeps the shape.
bool dora_in_run(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  for (int32_t k = 1; k <= 3; k++)
    if (hai_near(ai_analysis.dora_value, t, k * in) > 0) return true;
  return false;
}

constexpr count_window LONE_TILE = window("from t-1: 0, [1], 0");

bool lone_number_tile() {
  for (int32_t t = 1; t <= 29; t++)
    if (is_tile_code(t) && window_holds(ai_analysis.tehai_count, t, LONE_TILE)) return true;
  return false;
}

struct pair_run_row {
  int16_t variant;
  int8_t general;  // ai_shape_match at rank 1 instead of ai_shape_match_1
  shape_vector v;
};
constexpr pair_run_row ROWS[] = {
    {200, 0, shape("2,1,2,1,1,0,any,any,any")},
    {300, 0, shape("2,1,1,1,1,1,0,any,any")},
    {400, 0, shape("2,1,1,1,1,2,0,2,0")},
    {600, 1, shape("2,1,2,1,1,1,1,0,0")},
};

}  // namespace

void ai_rule_230_drop_edge_from_1123(int32_t shanten_mode, int32_t dora_guard,
                                     int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (situation_mode != 0 && situation_mode != 1) return;  // no other situation is scheduled

  // Shapes that can still turn into a head. With two or more the acceptance no longer decides.
  const int32_t heads = fukugou_count();
  int32_t sm = shanten_mode;
  if (heads >= 2) sm = 0;
  const bool headless = a.toitsu_count == 0 && heads <= 2;
  if (headless && lone_number_tile()) return;
  if (situation_mode == 0) {
    if (a.shape_11_inner == 2) {
      if (a.yakuhai_sets > 0) return;
      if (rule.kuitan == 1 && a.yaochuu_count == 0 && a.yaochuu_naki == 0) return;
    }
    if (sm == 1) return;
  } else if (headless) {
    return;
  }

  frame_found f;
  if (frame_scan_find(seat, ROW_1, sm, dora_guard, 5, f, dora_guard >= 2 ? dora_in_run : nullptr)) {
    frame_decide(seat, f.slot, 230 + sm,
                 situation_mode * 1000 + dora_guard + (f.which == 0 ? ROW_1.a : ROW_1.b).sub);
    frame_explain(seat, f.which == 0 ? L1 : L9, L2);
    return;
  }
  for (const pair_run_row& r : ROWS) {
    const int32_t sub = situation_mode * 1000 + r.variant;
    const int32_t chosen = r.general != 0
                               ? ai_shape_match(seat, sm, dora_guard, 1, 230, sub, r.v, 1)
                               : ai_shape_match_1(seat, sm, dora_guard, 230, sub, r.v);
    if (chosen == 1) return;
  }
}
