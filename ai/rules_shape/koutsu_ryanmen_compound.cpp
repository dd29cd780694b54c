// Rule 780: a number triplet touching other tiles of its suit. Mostly the single that leans on
// the triplet goes (1 beside 2,2,2; 5 beside 6,6,6 next to a ryanmen 2,3) so that the triplet
// stands alone and the other partial sets stay; a few cases break a pair beside a triplet. At
// iishanten with five blocks and no head the triplet-ryanmen compound is kept: three lines and
// no decision. Its checks beyond the shape are cells of its windows.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"

namespace {

// Tests beyond a case's window.
enum : int8_t {
  ALSO_NONE,
  ALSO_SUM_4_AT_1_4,   // the counts one and four ranks out (side) sum to 4
  ALSO_SUM_3_4_AT_2_4, // the counts two and four ranks out (side) sum to 3 or 4
  ALSO_SM1_NOT_4_7,    // in situation 1 the candidate's rank is not 4-7 (side -1: not 3-6)
};
// Each row pairs a window case with one optional extra test. side is 1 for a form written forward
// and -1 for a mirrored one, and also_holds multiplies its offsets by side.
struct case_row {
  frame_case c;
  int8_t also = ALSO_NONE;
  int8_t side = 1;
};
// Mirrors the case under a new sub and flips side, so the extra test reads the other way. For C11,
// the forward form checks t+1 and t+4 and the reflected one checks t-1 and t-4.
constexpr case_row reflected(const case_row& r, int16_t sub) {
  return {mirror_case(r.c, sub), r.also, static_cast<int8_t>(-r.side)};
}
// Builds a case with no border veto; the two numbers are the rank range lo..hi that the candidate
// may take.
constexpr frame_case row(const count_window& w, int8_t lo, int8_t hi, int16_t sub) {
  return {w, lo, hi, FRAME_VETO_NONE, sub};
}

// One step of the rule: a walk order, filter flags for frame_candidate, and the two forms handed
// to frame_walk_cases, whose form index w selects c[w].
struct step_row {
  frame_walk walk;
  int32_t flags;  // FRAME_UKEIRE_ALWAYS | FRAME_GUARD_DORA_ONLY for "ukeire always, red allowed"
  case_row c[2];
};
constexpr int32_t UKEIRE_ALWAYS_RED_ALLOWED = FRAME_UKEIRE_ALWAYS | FRAME_GUARD_DORA_ONLY;

// sub is added to situation_mode * 1000 and to dora_guard when step decides. For example, in
// situation 2 with dora_guard 1, a hit on C4 records 2000 + 800 + 1 = 2801.
constexpr case_row C4 = {row(window("from t-5: 0|3, 0, 1, 1, 0, [1|4], 3, 0"), 5, 8, 800)};
constexpr case_row C5 = {row(window("from t-1: 0, [1|4], 3, 0, 1, 1, 0, 0|3"), 1, 4, 820)};
constexpr case_row C6 = {row(window("from t-7: 0, 0, 2, 0, 1, 1, 0, [1|4], 3, 0"), 7, 8, 840)};
constexpr case_row C8 = {row(window("from t-2: 0, 1, [2], 4, 0"), 2, 8, 700)};
constexpr case_row C9 = {row(window("from t-2: 0|3, 0, [1|4], 3, 0"), 1, 8, 0)};
constexpr case_row C10 = {row(window("from t-2: 0|3, 0, [1], 3, 3, 0"), 1, 7, 100)};
// The side-1 extra test adds the counts at t+1 and t+4, and the two must sum to exactly 4.
constexpr case_row C11 = {row(window("from t-2: 0|3, 0, [1], 1|3, 1, 1, 1|3, 0"), 1, 5, 300),
                          ALSO_SUM_4_AT_1_4, 1};
constexpr case_row C12 = {row(window("from t-5: 0|3, 0, 1, 1, 1, [1], 3, 0"), 4, 8, 320)};
constexpr case_row C13 = {row(window("from t-2: 0|3, 0, [1|4], 3, 1, 2, 2, 0"), 1, 5, 220)};
// The extra test matters only in situation 1, where it rejects ranks 4 to 7.
constexpr case_row C14 = {row(window("from t-4: 0|3, 0, 1, 1, [2], 3, 0"), 3, 8, 300),
                          ALSO_SM1_NOT_4_7, 1};
constexpr case_row C15 = {row(window("from t-5: 0, 0|1, 1, 1, 0, [1|4], 3, 0"), 5, 8, 400)};
// The two cases of step 16 are not each other's reflection: the middle of the three ranks
// beside the gap holds 2 in the first and 1 in the second.
constexpr case_row C16_LOW = {row(window("from t-3: 0, 0, 3, [1|4], 0, 1|2, 2, 1|2, 0"), 2, 5, 800),
                              ALSO_SUM_3_4_AT_2_4, 1};
// side is -1 because this window is already written facing the other way, so the sum test reads
// t-2 and t-4.
constexpr case_row C16_HIGH = {row(window("from t-5: 0, 1|2, 1, 1|2, 0, [1|4], 3, 0, 0"), 5, 8,
                                   810),
                               ALSO_SUM_3_4_AT_2_4, -1};

// Each reflected form gets its own sub (here 810 against 800), so the recorded code tells the two
// forms apart.
constexpr step_row STEP4 = {walk_edge_either(1, 4), 0, {C4, reflected(C4, 810)}};
constexpr step_row STEP5 = {walk_edge_either(0, 3), 0, {C5, reflected(C5, 830)}};
constexpr step_row STEP6 = {walk_slots(), UKEIRE_ALWAYS_RED_ALLOWED, {C6, reflected(C6, 850)}};
constexpr step_row STEP8 = {walk_slots(), UKEIRE_ALWAYS_RED_ALLOWED, {C8, reflected(C8, 710)}};
constexpr step_row STEP9 = {walk_edge_either(0, 4), 0, {C9, reflected(C9, 10)}};
constexpr step_row STEP10 = {walk_slots(), 0, {C10, reflected(C10, 110)}};
constexpr step_row STEP11 = {walk_slots(), 0, {C11, reflected(C11, 310)}};
constexpr step_row STEP12 = {walk_slots(), 0, {C12, reflected(C12, 330)}};
constexpr step_row STEP13 = {walk_slots(), 0, {C13, reflected(C13, 230)}};
constexpr step_row STEP14 = {walk_slots(), 0, {C14, reflected(C14, 310)}};
constexpr step_row STEP15 = {walk_centre_out(0, 3), 0, {C15, reflected(C15, 410)}};
// Step 16 takes its two distinct cases as written, not a case and its reflection.
constexpr step_row STEP16 = {walk_slots(), 0, {C16_LOW, C16_HIGH}};

// The reflections as the table writes them out.
static_assert(STEP4.c[1].c.window == window("from t-2: 0, 3, [1|4], 0, 1, 1, 0, 0|3"));
static_assert(STEP5.c[1].c.window == window("from t-6: 0|3, 0, 1, 1, 0, 3, [1|4], 0"));
static_assert(STEP6.c[1].c.window == window("from t-2: 0, 3, [1|4], 0, 1, 1, 0, 2, 0, 0"));
static_assert(STEP8.c[1].c.window == window("from t-2: 0, 4, [2], 1, 0"));
static_assert(STEP10.c[1].c.window == window("from t-3: 0, 3, 3, [1], 0, 0|3"));
static_assert(STEP11.c[1].c.window == window("from t-5: 0, 1|3, 1, 1, 1|3, [1], 0, 0|3"));
static_assert(STEP12.c[1].c.window == window("from t-2: 0, 3, [1], 1, 1, 1, 0, 0|3"));
static_assert(STEP13.c[1].c.window == window("from t-5: 0, 2, 2, 1, 3, [1|4], 0, 0|3"));
static_assert(STEP14.c[1].c.window == window("from t-2: 0, 3, [2], 1, 1, 0, 0|3"));
static_assert(STEP15.c[1].c.window == window("from t-2: 0, 3, [1|4], 0, 1, 1, 0|1, 0"));
// Checks that the high case of step 16 really differs from a mirror of the low one.
static_assert(STEP16.c[1].c.window != mirror(STEP16.c[0].c.window));

// Passes when the row has no extra test; otherwise evaluates the test with offsets scaled by the
// row's side.
bool also_holds(int32_t t, const case_row& r, int32_t situation_mode) {
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t s = r.side;
  switch (r.also) {
    case ALSO_SUM_4_AT_1_4:
      // For side 1, counts of 3 at t+1 and 1 at t+4 give 4 and pass, while 2 and 1 give 3 and
      // fail.
      return hai_near(n, t, s) + hai_near(n, t, 4 * s) == 4;
    case ALSO_SUM_3_4_AT_2_4: {
      const int32_t sum = hai_near(n, t, 2 * s) + hai_near(n, t, 4 * s);
      return sum == 3 || sum == 4;
    }
    case ALSO_SM1_NOT_4_7: {
      // For side -1, the rank is read from the far end: rank 3 becomes 7 and rank 6 becomes 4, so
      // the mirrored form excludes ranks 3 to 6, as the enum states.
      const int32_t r0 = s > 0 ? t % 10 : 10 - t % 10;
      return situation_mode != 1 || r0 < 4 || r0 > 7;
    }
    default:
      return true;
  }
}

struct rule_args {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t edge_band;
};

// The callback rejects a slot that fails frame_candidate or the row's extra test, and otherwise
// stores the slot and which form matched. A hit is recorded under 780 + shanten_mode.
bool step(const rule_args& r, const step_row& s) {
  frame_found f;
  const bool found = frame_walk_cases(
      r.seat, s.walk, {&s.c[0].c, &s.c[1].c}, [&](int32_t slot, int32_t t, int32_t, int32_t w) {
        if (!frame_candidate(r.seat, slot, r.shanten_mode, r.dora_guard, r.edge_band, s.flags))
          return false;
        if (!also_holds(t, s.c[w], r.situation_mode)) return false;
        f = {slot, w};
        return true;
      });
  if (!found) return false;
  // With shanten_mode 1 the code is 781, and the sub part carries situation, case and dora_guard.
  frame_decide(r.seat, f.slot, 780 + r.shanten_mode,
               r.situation_mode * 1000 + s.c[f.which].c.sub + r.dora_guard);
  return true;
}

// Counts as a hit only when ai_shape_match returns 1, and records the same code layout as step.
bool match(const rule_args& r, int32_t shanten_mode, int32_t pos, const shape_vector& v,
           int32_t sub) {
  return ai_shape_match(r.seat, shanten_mode, r.dora_guard, pos, 780,
                        r.situation_mode * 1000 + sub, v, 1) == 1;
}

// A number triplet (or quad) with a neighbour of its suit held.
bool triplet_with_neighbour() {
  // Ranks 1 to 29 filtered by is_tile_code. A count of 3 or more also admits a quad, and a
  // neighbour one rank either side is enough.
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t t = 1; t < 30; t++)
    if (is_tile_code(t) && n[t] >= 3 && (hai_near(n, t, -1) > 0 || hai_near(n, t, 1) > 0))
      return true;
  return false;
}

// Honour codes 31 to 37: a dora held once with no copy in seen_public. Finding one forces
// shanten_mode to 0 below.
bool lone_dora_honour() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.dora_value[t] > 0 && ai_analysis.tehai_count[t] == 1 && seen_public[t] == 0)
      return true;
  return false;
}

}  // namespace

void ai_rule_780_koutsu_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  // The rule needs a number triplet with a neighbour and more than three blocks.
  if (!triplet_with_neighbour() || a.block_count <= 3) return;
  const int32_t fukugou = fukugou_count();
  const int32_t shuntsu_taatsu = shuntsu_taatsu_count();

  // These overrides run before the situation gates, which can raise shanten_mode back to 1 in
  // situations 5 and 6.
  if (edge_band >= 3 && fukugou >= 2) shanten_mode = 0;
  if (edge_band <= 2 && dora_guard == 1 && a.block_count >= 5 &&
      (a.toitsu_count >= 1 || fukugou >= 2))
    shanten_mode = 0;
  if (lone_dora_honour()) shanten_mode = 0;
  // Outside situation 6, a hand with no pair, at most two fukugou and a single is left to other
  // rules.
  if (situation_mode != 6 && a.toitsu_count == 0 && fukugou <= 2 && a.shape_single > 0) return;

  // Keep the triplet-ryanmen compound at iishanten with five blocks and no head.
  const int32_t yaku = seat_player[seat].ai_yaku;
  const bool keep_for_shape = a.shanten_best == 1 && a.block_count == 5 && a.toitsu_count == 0 &&
                              yaku != AI_YAKU_SANSHOKU && yaku != AI_YAKU_ITTSU &&
                              (a.shape_single >= 2 || a.shape_penchan > 0);
  // With dora_guard 0 the keep needs no yaku or shape test, only iishanten, five blocks and no
  // pair.
  const bool keep_unguarded =
      dora_guard == 0 && a.shanten_best == 1 && a.block_count == 5 && a.toitsu_count == 0;
  // Either keep ends the rule with no decision, and the explanation is written only when
  // shape_13_open is positive.
  if (keep_for_shape || keep_unguarded) {
    if (a.shape_13_open > 0)
      frame_explain(seat, "・刻子と両面待ちの複合形 ( 4,4,4,5 / 3,4,4,4,5,6,7 など )",
                    "　テンパイ時の待ち牌の候補として優秀なので",
                    "　イーシャンテン、5ブロック、頭がない場合は残して打っていく");
    return;
  }

  static constexpr count_window EDGE_BESIDE_TRIPLET = window("1 3 0 at 1-3, or mirrored");
  // Without a 1,3,0 at a suit's edge, a headless hand with two or more fukugou is left alone.
  if (!hand_shows(a.tehai_count, EDGE_BESIDE_TRIPLET) && a.toitsu_count == 0 && fukugou >= 2)
    return;

  // Per-situation gates. Situations 5 and 6 also force shanten_mode to 1.
  switch (situation_mode) {
    case 1:
      if (a.toitsu_count == 0) return;
      break;
    case 2:
      if (a.toitsu_count == 0 && fukugou <= 2 && shuntsu_taatsu == 0) return;
      if (!(a.block_count >= 5 || (a.shanten_best == 1 && a.block_count == 4))) return;
      break;
    case 3:
      if (a.block_count <= 5 || (a.toitsu_count == 0 && fukugou <= 2)) return;
      break;
    case 4:
      if (a.toitsu_count >= 1 || a.shape_13_open <= 1) return;
      break;
    case 5:
      if (a.block_count <= 4 || a.shanten_best != 1) return;
      if (a.toitsu_count == 0 && fukugou <= 2 && shuntsu_taatsu == 0) return;
      shanten_mode = 1;
      break;
    case 6:
      if (a.block_count <= 4 || a.shanten_best != 1) return;
      shanten_mode = 1;
      break;
    default:
      break;
  }

  // Built after the gates, so every step and match sees the final shanten_mode.
  const rule_args r = {seat, shanten_mode, dora_guard, situation_mode, edge_band};
  static constexpr shape_vector V1 = shape("1, 3, 0, 0, then any");
  static constexpr shape_vector V2 = shape("1, 3, 0, then any");
  static constexpr shape_vector V3 = shape("3, 1, 0, 0, then any");
  static constexpr shape_vector V7 = shape("3, 1, 0, 1, 1, 0, 1, 0, 1");
  // The order below is the rule's priority: the first shape or step that decides ends the rule.
  if (match(r, r.shanten_mode, 1, V1, 900)) return;
  // Always written with shanten_mode 1: code 781.
  if (a.block_count >= 5 && a.toitsu_count >= 1 && match(r, 1, 1, V2, 920)) return;
  if (edge_band >= 2 && match(r, r.shanten_mode, 2, V3, 940)) return;
  if (step(r, STEP4) || step(r, STEP5) || step(r, STEP6)) return;
  if (edge_band >= 2 && match(r, r.shanten_mode, 2, V7, 860)) return;
  // Situation 6 goes no further than step 8.
  if (step(r, STEP8) || situation_mode == 6) return;
  for (const step_row* s : {&STEP9, &STEP10, &STEP11, &STEP12, &STEP13, &STEP14})
    if (step(r, *s)) return;
  // With edge_band 1, steps 15 and 16 are never tried.
  if (edge_band == 1) return;
  if (step(r, STEP15)) return;
  // The last step: whether it decides or not, the rule ends here.
  step(r, STEP16);
}
