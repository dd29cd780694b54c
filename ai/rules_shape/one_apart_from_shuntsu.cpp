// Rule 700: a number tile standing one rank apart from a run (a lone 2 with 4, 5, 6 and no 3)
// goes: mostly a lone tile beside a longer compound, once a tile of a pair inside it. Situation
// 90 drops the lone 5 of 1, 2, 3, 5 (5, 7, 8, 9) when no dora can make that 5 worth keeping.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr int32_t BASE = 700;
const char* const HEADLINE = "・牌効率を重視し、順子から1つ離れている牌を捨てる";

// ---- Situations 1 and 2: a lone 1 beside 3, 4, 5 ----
constexpr shape_vector LONE_EDGE = shape("1, 0, 1, 1, 1, 0, 0, any, any");

// ---- Situation 90: the lone 5 of 1, 2, 3, 5 and of 5, 7, 8, 9 ----
struct five_case {
  count_window counts;  // around the 5
  count_window no_dora;  // dora_value 0 on each of these ranks (cells read as "0")
  int32_t sub;
  const char* headline_no_red_rule;
  const char* headline_red_gone;
};
constexpr count_window FIVE_1235 = window("from t-4: 1, 1, 1, 0, [1], 0, 0");
constexpr count_window FIVE_1235_NO_DORA = window("from t-1: 0, [0], 0, 0");
static_assert(mirror(FIVE_1235) == window("from t-2: 0, 0, [1], 0, 1, 1, 1"));
constexpr five_case FIVES[] = {
    {FIVE_1235, FIVE_1235_NO_DORA, 90000, "・1235の形、4567がドラでない、赤ドラなしルール",
     "・1235の形、4567がドラでない、赤ドラが残っていない"},
    {mirror(FIVE_1235), mirror(FIVE_1235_NO_DORA), 90010,
     "・5789の形、3456がドラでない、赤ドラなしルール",
     "・5789の形、3456がドラでない、赤ドラが残っていない"},
};
const char* const FIVE_REASON = "　ドラが関わらないなら、わざわざ5を残す必要はない";

void lone_five(int32_t seat, int32_t shanten_mode, int32_t dora_guard) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    // Every rank is in band 5; the acceptance test applies whatever shanten_mode is.
    if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, FRAME_UKEIRE_ALWAYS)) continue;
    const int32_t t = seat_tehai[seat].hai[slot];
    if (t % 10 != 5) continue;
    for (const five_case& c : FIVES) {
      if (!window_holds(a.tehai_count, t, c.counts)) continue;
      if (!window_holds(a.dora_value, t, c.no_dora)) continue;
      if (a.aka_unseen[t] != 0) continue;
      frame_decide(seat, slot, BASE + shanten_mode, c.sub + dora_guard);
      frame_explain(seat, rule.aka_dora == 0 ? c.headline_no_red_rule : c.headline_red_gone,
                    FIVE_REASON);
      return;
    }
  }
}

// ---- Situation 0 ----

// The matcher table: shanten_mode -1 stands for the one in force after the relaxation.
struct matcher_step {
  int32_t shanten_mode;  // 0, 1 or IN_FORCE
  int32_t shape_pos;
  shape_vector shape;
  int32_t sub;
};
constexpr int32_t IN_FORCE = -1;
constexpr matcher_step STEP_1 = {IN_FORCE, 1, shape("1, 0, 1, 1, 1, 1, 2, 1, 0"), 900};
constexpr matcher_step STEP_2 = {0, 1, shape("1, 0, 2, 2, 2, 0, 0, any, any"), 820};
constexpr matcher_step STEP_12 = {IN_FORCE, 1, shape("1, 0, 1, 1, 1, 1, 1, 1, 0"), 500};
constexpr matcher_step STEP_13 = {IN_FORCE, 2, shape("0, 1, 0, 1, 1, 1, 1, 1, 1"), 520};
// Steps 14 to 16 only without a pair.
constexpr matcher_step STEPS_14_16[] = {
    {IN_FORCE, 2, shape("0, 1, 0, 1, 1, 1, 1, 1, 2"), 600},
    {IN_FORCE, 2, shape("0, 1, 0, 1, 1, 2, 1, 1, 1"), 620},
    {IN_FORCE, 2, shape("0, 1, 0, 2, 1, 1, 1, 1, 1"), 640},
};
constexpr matcher_step STEPS_17_18[] = {
    {IN_FORCE, 1, shape("1, 0, 1, 1, 1, 2, 2, 1, 0"), 900},
    {IN_FORCE, 2, shape("0, 1, 0, 1, 1, 1, 2, 2, 1"), 900},
};

bool match(int32_t seat, const matcher_step& m, int32_t in_force, int32_t dora_guard) {
  const int32_t mode = m.shanten_mode == IN_FORCE ? in_force : m.shanten_mode;
  return ai_shape_match(seat, mode, dora_guard, m.shape_pos, BASE, m.sub, m.shape, 1) == 1;
}

// Step 4, the run scan: a lone tile, an empty rank, then e, e and at least e copies of a run.
constexpr frame_case RUN_E1 = {window("from t-1: 0, 1|4, 0, 1, 1, 1+, 0"), 1, 5, FRAME_VETO_BELOW,
                               0};
constexpr frame_case RUN_E2 = {window("from t-1: 0, 1|4, 0, 2, 2, 2+, 0"), 1, 5, FRAME_VETO_BELOW,
                               0};
constexpr frame_scan RUN_SCANS[] = {
    {SCAN_EDGE_FIRST, FRAME_BAND_ARG, 0, RUN_E1, mirror_case(RUN_E1, 10)},
    {SCAN_EDGE_FIRST, FRAME_BAND_ARG, 0, RUN_E2, mirror_case(RUN_E2, 10)},
};
static_assert(mirror(RUN_E1.window) == window("t-5..t+1: 0, 1+, 1, 1, 0, 1|4, 0"));

void run_scan_lines(int32_t seat, int32_t rank, int32_t which) {
  const char* l2 = nullptr;
  const char* l3 = nullptr;
  if ((which == 0 && rank == 2) || (which == 1 && rank == 8)) {
    l2 = which == 0 ? "　3が入れば3面待ちになるが、1だとペンチャンになるため"
                    : "　7が入れば3面待ちになるが、9だとペンチャンになるため";
    l3 = "　無理に残そうとせず、早い段階で見切ってしまう";
  } else if (which == 0 && (rank == 3 || rank == 4)) {
    l2 = "　順子との間が入ると3面待ち、反対が入ると両面待ちになるため";
    l3 = "　この形の 3,4 はできるだけ残して打っていく";
  } else if (which == 1 && (rank == 6 || rank == 7)) {
    l2 = "　順子との間が入ると3面待ち、反対が入ると両面待ちになるため";
    l3 = "　この形の 6,7 はできるだけ残して打っていく";
  }
  frame_explain(seat, HEADLINE, l2, l3);
}

// Steps 5 to 11, the silent scans. Rank 5 never fits them, so their guard reads dora_value only.
enum : int8_t { ORDER_EDGE, ORDER_SLOTS };
enum : int8_t { EXTRA_NONE, EXTRA_XY_NOT_BOTH_1 };
struct silent_scan {
  int8_t order;
  int8_t depth;  // edge first: the distances (and never past edge_band)
  int8_t extra;
  frame_case a;
  frame_case b;
};
constexpr frame_case S5 = {window("from t-1: 0, 1|4, 0, 1, 1, 1, 3"), 1, 4, FRAME_VETO_BELOW, 110};
constexpr frame_case S6 = {window("from t-1: 0, 1|4, 0, 1, 2, 2, 1, 0"), 1, 4, FRAME_VETO_BELOW,
                           300};
// Step 7 gives up one tile of the pair at t.
constexpr frame_case S7 = {window("from t-2: 0, 1, [2], 1, 1, 2, 2, 1, 0"), 2, 4,
                           FRAME_VETO_BORDER, 320};
// Step 8's high form is not the mirror of its low form: its compound is 1, 1, 3, 1, 1.
constexpr frame_case S8_A = {window("from t-1: 0, [1], 0, 1, 1, 2, 2, 1, 0"), 1, 3,
                             FRAME_VETO_BORDER, 340};
constexpr frame_case S8_B = {window("from t-7: 0, 1, 1, 3, 1, 1, 0, [1], 0"), 7, 9,
                             FRAME_VETO_BORDER, 350};
static_assert(!(mirror(S8_A.window) == S8_B.window));
constexpr frame_case S9 = {window("from t-1: 0, 1|4, 0, 1, 1, 2, 1, 1, 0"), 1, 3, FRAME_VETO_BELOW,
                           240};
constexpr frame_case S10 = {window("from t-1: 0, 1|4, 0, 1, 1, 2, 0, 1, 0"), 1, 3,
                            FRAME_VETO_BELOW, 310};
// x and y (t+5, t+6) are 1 or 2 and not both 1.
constexpr frame_case S11 = {window("from t-1: 0, 1|4, 0, 1, 1, 1, 1|2, 1|2, 0"), 1, 3,
                            FRAME_VETO_BELOW, 410};
constexpr silent_scan SILENT[] = {
    {ORDER_EDGE, 4, EXTRA_NONE, S5, mirror_case(S5, 120)},
    {ORDER_EDGE, 4, EXTRA_NONE, S6, mirror_case(S6, 310)},
    {ORDER_SLOTS, 0, EXTRA_NONE, S7, mirror_case(S7, 330)},
    {ORDER_SLOTS, 0, EXTRA_NONE, S8_A, S8_B},
    {ORDER_SLOTS, 0, EXTRA_NONE, S9, mirror_case(S9, 250)},
    {ORDER_EDGE, 3, EXTRA_NONE, S10, mirror_case(S10, 320)},
    {ORDER_SLOTS, 0, EXTRA_XY_NOT_BOTH_1, S11, mirror_case(S11, 420)},
};
static_assert(mirror(S5.window) == window("t-5..t+1: 3, 1, 1, 1, 0, 1|4, 0"));
static_assert(mirror(S7.window) == window("t-6..t+2: 0, 1, 2, 2, 1, 1, 2, 1, 0"));
static_assert(mirror(S10.window) == window("t-7..t+1: 0, 1, 0, 2, 1, 1, 0, 1|4, 0"));

bool silent_scan_find(int32_t seat, const silent_scan& s, int32_t shanten_mode,
                      int32_t dora_guard, int32_t edge_band, frame_found& f) {
  const int32_t band = frame_band(edge_band);
  // Edge first k also keeps to the band: never deeper than edge_band.
  const bool edge = s.order == ORDER_EDGE;
  const frame_scan scan = {static_cast<int8_t>(edge ? SCAN_EDGE_FIRST : SCAN_SLOTS),
                           static_cast<int8_t>(edge && s.depth < band ? s.depth : band),
                           FRAME_GUARD_DORA_ONLY, s.a, s.b};
  return frame_scan_find(seat, scan, shanten_mode, dora_guard, band, f,
                         [&](int32_t, int32_t, int32_t t, int32_t which) {
                           if (s.extra != EXTRA_XY_NOT_BOTH_1) return false;
                           const int32_t in = which == 0 ? 1 : -1;
                           return hai_near(ai_analysis.tehai_count, t, 5 * in) == 1 &&
                                  hai_near(ai_analysis.tehai_count, t, 6 * in) == 1;
                         });
}

void shape_list(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t edge_band) {
  const ai_analysis_record& a = ai_analysis;
  // Steps 1 and 2.
  if (match(seat, STEP_1, shanten_mode, dora_guard)) return;
  if (match(seat, STEP_2, shanten_mode, dora_guard)) return;
  // Step 3: with a dora left alone somewhere the acceptance need not be the best any more.
  if (shanten_mode == 1 && dora_guard == 1 && edge_band == 5 &&
      (a.shape_dora_single >= 1 || frame_dora_one_apart_from_run()))
    shanten_mode = 0;
  // Step 4.
  if (edge_band >= 2) {
    for (const frame_scan& scan : RUN_SCANS) {
      frame_found f;
      if (!frame_scan_find(seat, scan, shanten_mode, dora_guard, edge_band, f)) continue;
      const frame_case& c = f.which == 0 ? scan.a : scan.b;
      frame_decide(seat, f.slot, BASE + shanten_mode, c.sub + dora_guard);
      run_scan_lines(seat, seat_tehai[seat].hai[f.slot] % 10, f.which);
      return;
    }
  }
  // Steps 5 to 11.
  for (const silent_scan& s : SILENT) {
    frame_found f;
    if (!silent_scan_find(seat, s, shanten_mode, dora_guard, edge_band, f)) continue;
    const frame_case& c = f.which == 0 ? s.a : s.b;
    frame_decide(seat, f.slot, BASE + shanten_mode, c.sub + dora_guard);
    return;
  }
  // Steps 12 to 16.
  if (edge_band == 5) {
    if (match(seat, STEP_12, shanten_mode, dora_guard)) return;
    if (match(seat, STEP_13, shanten_mode, dora_guard)) return;
    if (a.toitsu_count == 0)
      for (const matcher_step& m : STEPS_14_16)
        if (match(seat, m, shanten_mode, dora_guard)) return;
  }
  // Steps 17 and 18.
  for (const matcher_step& m : STEPS_17_18)
    if (match(seat, m, shanten_mode, dora_guard)) return;
}

}  // namespace

void ai_rule_700_one_apart_from_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  switch (situation_mode) {
    case 1:
      ai_shape_match(seat, 0, dora_guard, 1, BASE, 1980, LONE_EDGE, 1);
      return;
    case 2:
      if (ai_analysis.yaochuu_count > 2 || ai_analysis.yaochuu_naki != 0) return;
      ai_shape_match(seat, 0, dora_guard, 1, BASE, 2980, LONE_EDGE, 1);
      return;
    case 90:
      lone_five(seat, shanten_mode, dora_guard);
      return;
    case 0:
      shape_list(seat, shanten_mode, dora_guard, edge_band);
      return;
    default:
      return;  // no other situation is called
  }
}
