// Rule 760: a nobetan (a run of four, 1, 2, 3, 4) gives up one end to leave a run. Which end
// depends on what stands beside the run: a second block, a pair, a triplet, a dora that could be
// drawn next to it. With another head in the hand it also fixes an iipeikou (1, 2, 2, 2 and
// 1, 1, 2, 2, 3, 3, 4). Later steps take runs beside a triplet, runs of seven, a pair beside the
// four and a paired middle tile.
//
// dora_guard is 0, 1 or 3: 3 guards as 1 does and adds the level-3 veto of some scans.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

constexpr int32_t BASE = 760;
const char* const NOBETAN = "・牌効率を重視し、延べ単騎の形を順子にする";
const char* const KEEP_IT = "　3面子か両面待ちに変化が期待できるので、できるだけ残す";
const char* const DORA_BESIDE = "　ノベ単騎の隣にドラの受け入れがある";
const char* const DORA_SWAP = "　ドラを引いてきたら、入れ替えることができる形で捨てる";
const char* const FIVE_BLOCKS = "　5ブロック以上は、ドラが絡まないなら見切っても構わない";

// ---- The matcher steps ----

constexpr int32_t IN_FORCE = -1;  // the shanten_mode the gates left
enum : int8_t { WHEN_ALWAYS, WHEN_PAIR, WHEN_FIVE_BLOCKS_PAIR, WHEN_FIVE_BLOCKS };
struct matcher_step {
  int8_t when;
  int32_t shanten_mode;  // 0, 1 or IN_FORCE
  int32_t shape_pos;
  shape_vector shape;
  int32_t sub;
  const char* line;
};
// Steps 1 to 10.
constexpr matcher_step FIRST_SHAPES[] = {
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 1, 1, 1, 0, 1, 1, 0, any"), 940, NOBETAN},
    {WHEN_ALWAYS, IN_FORCE, 4, shape("1, 1, 1, 1, 0, 1, 1, 0, any"), 940, NOBETAN},
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 1, 1, 1, 0, 2, 0, any, any"), 960, nullptr},
    {WHEN_PAIR, 0, 1, shape("1, 1, 1, 1, 0, 1, 2, 1, 0"), 900, nullptr},
    {WHEN_PAIR, 0, 4, shape("1, 1, 1, 1, 0, 1, 2, 1, 0"), 900, nullptr},
    {WHEN_FIVE_BLOCKS_PAIR, IN_FORCE, 1, shape("1, 1, 1, 1, 0, 3, 0, 0, any"), 700, NOBETAN},
    {WHEN_FIVE_BLOCKS_PAIR, IN_FORCE, 4, shape("1, 1, 1, 1, 0, 3, 0, 0, any"), 700, NOBETAN},
    {WHEN_FIVE_BLOCKS, 1, 4, shape("2, 2, 2, 1, 2, 0, 0, any, any"), 780, nullptr},
    {WHEN_ALWAYS, 1, 1, shape("1, 1, 1, 1, 0, 1, 2, 0, any"), 940, nullptr},
    {WHEN_ALWAYS, 1, 1, shape("1, 1, 1, 1, 0, 2, 1, 0, any"), 940, nullptr},
};
// Steps 23 to 32, with exactly five blocks and one pair: a triplet inside a run.
constexpr matcher_step FIVE_BLOCK_SHAPES[] = {
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 3, 1, 1, 0, 0, any, any, any"), 500, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 4, shape("1, 3, 1, 1, 0, 0, any, any, any"), 520, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 1, 3, 1, 0, 0, any, any, any"), 540, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 4, shape("1, 1, 3, 1, 0, 0, any, any, any"), 540, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 3, 1, 1, 1, 1, 1, 0, any"), 580, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 3, shape("any, 0, 1, 1, 1, 1, 1, 3, 1"), 600, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 4, shape("1, 3, 1, 1, 1, 1, 1, 0, any"), 620, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 1, shape("1, 1, 3, 1, 1, 1, 1, 0, any"), 640, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 3, shape("any, 0, 1, 1, 1, 1, 3, 1, 1"), 660, nullptr},
    {WHEN_ALWAYS, IN_FORCE, 4, shape("1, 1, 3, 1, 1, 1, 1, 0, any"), 680, nullptr},
};

// ---- The scans ----

// Acceptance: frame (best ukeire under shanten_mode 1), open (the same, but only for an open
// hand), none. Dora: guard (no dora, no red five, with dora_guard), value (no dora by
// dora_value, with dora_guard), always (no dora, no red five, whatever dora_guard is).
enum : int8_t { ACC_FRAME, ACC_OPEN, ACC_NONE };
enum : int8_t { GUARD, GUARD_VALUE, GUARD_ALWAYS };

// What must be a dora at need_at (forward offset): any dora; a dora with a copy unseen; that,
// or the red copy of the tile unseen.
enum : int8_t { NEED_NONE, NEED_DORA, NEED_LIVE_DORA, NEED_LIVE_DORA_OR_RED };

// Vetoes beyond the window case's own (offsets for the forward form; mirrored, -offset).
enum : uint16_t {
  V_FAR_HELD = 1,      // t+5 held 1, 2 or 4 times
  V_RED_BELOW = 2,     // the red copy of t-1 unseen
  V_L3 = 4,            // dora_guard 3: a dora among t-1 .. t+3
  V_L3_FORWARD = 8,    // the same in the forward form only
  V_TRIPLETS = 16,     // p and q (pair_at, pair_at + 1) both triplets, or one under shanten 0
  V_DORA_BELOW = 32,   // t-1 a dora with a copy unseen while t+3 is no dora
};
// With the case's FRAME_VETO_BELOW (t-2 held): veto A, and veto B without its red-five item.
constexpr uint16_t VETO_A = V_FAR_HELD | V_RED_BELOW;
constexpr uint16_t VETO_B = V_FAR_HELD;

enum : int8_t { X_NONE, X_ALL_SAME };  // X_ALL_SAME: the counts at pair_at .. pair_at + 2 equal
enum : int8_t { LINES_NONE, LINES_IIPEIKOU, LINES_1222, LINES_DORA_BESIDE, LINES_RUN };

struct nobe_scan {
  frame_walk walk = walk_slots();
  int8_t cut = 0;  // situation 1 runs only the first distance
  int8_t accept = ACC_FRAME;
  int8_t guard = GUARD_VALUE;
  int8_t band = 1;  // edge_band applies
  frame_case a = {};
  frame_case b = {};
  int8_t no_dora_lo = 1;  // dora_value 0 at t+lo .. t+hi (none when lo > hi)
  int8_t no_dora_hi = 0;
  int8_t need = NEED_NONE;
  int8_t need_at = 0;
  uint16_t vetoes = 0;
  int8_t extra = X_NONE;
  int8_t pair_at = 0;
  int8_t lines = LINES_NONE;
};

constexpr frame_case with_case(count_window w, int8_t lo, int8_t hi, int8_t veto, int16_t sub) {
  return {w, lo, hi, veto, sub};
}
constexpr frame_walk walk_paired(int8_t d_first, int8_t d_last) {
  return walk_edge_paired(d_first, d_last);
}
// Forward form on rank d + 4, mirrored form on rank 6 - d.
constexpr frame_walk walk_inner(int8_t d_first, int8_t d_last) {
  return {d_first, d_last, {4, 0, 0, 0}, {0, 6, 0, 0}};
}

// Steps 11 to 13, the iipeikou shapes (with a pair elsewhere).
constexpr frame_case IIPEIKOU_1 = with_case(window("from t: [1], 2, 2, 2, 0, 0"), 1, 1,
                                            FRAME_VETO_NONE, 800);
constexpr frame_case IIPEIKOU_4 = with_case(window("from t-3: 2, 2, 2, [1], 0, 0"), 4, 4,
                                            FRAME_VETO_NONE, 820);
constexpr frame_case IIPEIKOU_1222 = with_case(window("from t-1: 0, 1|4, 2, 2, 2, 0"), 1, 6,
                                               FRAME_VETO_BELOW, 840);
static_assert(mirror(IIPEIKOU_1.window) == window("from t-5: 0, 0, 2, 2, 2, [1]"));
static_assert(mirror(IIPEIKOU_4.window) == window("from t-2: 0, 0, [1], 2, 2, 2"));
static_assert(mirror(IIPEIKOU_1222.window) == window("from t-4: 0, 2, 2, 2, 1|4, 0"));
constexpr nobe_scan IIPEIKOU[] = {
    {.accept = ACC_OPEN, .guard = GUARD, .band = 0, .a = IIPEIKOU_1,
     .b = mirror_case(IIPEIKOU_1, 810), .no_dora_lo = 3, .no_dora_hi = 3,
     .lines = LINES_IIPEIKOU},
    {.accept = ACC_OPEN, .guard = GUARD_VALUE, .band = 0, .a = IIPEIKOU_4,
     .b = mirror_case(IIPEIKOU_4, 830), .no_dora_lo = -3, .no_dora_hi = -3},
    // No dora at t-1 and t+1 .. t+4 (t itself is never a dora here).
    {.accept = ACC_OPEN, .guard = GUARD_ALWAYS, .band = 0, .a = IIPEIKOU_1222,
     .b = mirror_case(IIPEIKOU_1222, 850), .no_dora_lo = -1, .no_dora_hi = 4, .vetoes = VETO_A,
     .lines = LINES_1222},
};

// Steps 14 to 22, the four-run shapes: t is the end of the run the window's place names.
// x (1 or 2) stands two ranks beyond the run, with a single after it.
constexpr frame_case RUN_HIGH_END_BESIDE = with_case(
    window("from t-4: 0, 1|4, 1|4, 1|4, [1|4], 0, 1|2, 1|4, 0, 0"), 4, 5, FRAME_VETO_NONE, 110);
constexpr frame_case RUN_LOW_END_BESIDE = with_case(
    window("from t-1: 0, [1|4], 1|4, 1|4, 1|4, 0, 1|2, 1|4, 0, 0"), 1, 9, FRAME_VETO_NONE, 130);
constexpr frame_case RUN_LOW_END = with_case(window("from t-1: 0, [1|4], 1|4, 1|4, 1|4, 0"), 1,
                                             6, FRAME_VETO_BELOW, 0);
static_assert(mirror(RUN_HIGH_END_BESIDE.window) ==
              window("from t-5: 0, 0, 1|4, 1|2, 0, [1|4], 1|4, 1|4, 1|4, 0"));
static_assert(mirror(RUN_LOW_END_BESIDE.window) ==
              window("from t-8: 0, 0, 1|4, 1|2, 0, 1|4, 1|4, 1|4, [1|4], 0"));
constexpr frame_case run_low_end(int8_t hi, int16_t sub) {
  frame_case c = RUN_LOW_END;
  c.rank_hi = hi;
  c.sub = sub;
  return c;
}
constexpr nobe_scan run_step(int16_t sub, int8_t no_dora_lo, int8_t no_dora_hi, uint16_t vetoes,
                             int8_t lines) {
  return {.walk = walk_paired(0, 5), .cut = 1, .accept = ACC_FRAME, .guard = GUARD_ALWAYS,
          .band = 1, .a = run_low_end(6, sub), .b = mirror_case(run_low_end(6, sub), sub + 10),
          .no_dora_lo = no_dora_lo, .no_dora_hi = no_dora_hi, .vetoes = vetoes, .lines = lines};
}
constexpr nobe_scan FOUR_RUNS[] = {
    {.walk = walk_inner(0, 1), .cut = 1, .accept = ACC_NONE, .guard = GUARD, .band = 1,
     .a = RUN_HIGH_END_BESIDE, .b = mirror_case(RUN_HIGH_END_BESIDE, 120), .need = NEED_DORA,
     .need_at = -3},
    {.walk = walk_paired(0, 1), .cut = 1, .accept = ACC_NONE, .guard = GUARD_VALUE, .band = 1,
     .a = RUN_LOW_END_BESIDE, .b = mirror_case(RUN_LOW_END_BESIDE, 140), .vetoes = V_L3},
    // Step 16: a dora still to come beside the run; no band.
    {.walk = walk_paired(0, 5), .cut = 1, .accept = ACC_FRAME, .guard = GUARD_ALWAYS, .band = 0,
     .a = run_low_end(5, 0), .b = mirror_case(run_low_end(5, 0), 10), .no_dora_lo = -1,
     .no_dora_hi = 3, .need = NEED_LIVE_DORA_OR_RED, .need_at = 4, .vetoes = VETO_B,
     .lines = LINES_DORA_BESIDE},
    run_step(0, -1, 3, VETO_A, LINES_RUN),
    run_step(20, -1, 3, VETO_B, LINES_RUN),
    run_step(40, 1, 3, VETO_B | V_L3_FORWARD, LINES_NONE),
    run_step(60, 2, 3, VETO_B, LINES_NONE),
    run_step(80, 3, 3, VETO_B, LINES_NONE),
    run_step(100, 1, 0, VETO_B, LINES_NONE),
};

// Steps 33 to 35: the four beside a run of three (x, y, z all 1 or all 2), and a run of seven
// (o: 1 or 3) with a dora inside it.
constexpr frame_case FOUR_AND_THREE_LOW = with_case(
    window("from t-1: 0, [1|4], 1|4, 1|4, 1|4, 0, 1|2, 1|2, 1|2, 0"), 1, 2, FRAME_VETO_NONE, 500);
constexpr frame_case FOUR_AND_THREE_HIGH = with_case(
    window("from t-4: 0, 1|4, 1|4, 1|4, [1|4], 0, 1|2, 1|2, 1|2, 0"), 4, 5, FRAME_VETO_NONE, 520);
constexpr frame_case SEVEN_DORA = with_case(window("from t-1: 0, [1], 1|3, 1|3, 1, 1|3, 1|3, 1, 0"),
                                            1, 9, FRAME_VETO_BORDER, 400);
// Steps 36 and 37: a run of seven with the triplets p, q at its second and third tiles (pass b
// of step 37: at its fifth and sixth).
constexpr frame_case SEVEN_PQ_LOW = with_case(window("from t-1: 0, [1], 1|3, 1|3, 1, 1, 1, 1, 0"),
                                              1, 2, FRAME_VETO_BORDER, 460);
constexpr frame_case SEVEN_PQ_HIGH = with_case(
    window("from t-1: 0, [1], 1, 1, 1, 1|3, 1|3, 1, 0"), 1, 9, FRAME_VETO_BORDER, 460);
static_assert(mirror(FOUR_AND_THREE_HIGH.window) ==
              window("from t-5: 0, 1|2, 1|2, 1|2, 0, [1|4], 1|4, 1|4, 1|4, 0"));
static_assert(mirror(SEVEN_PQ_LOW.window) == window("from t-7: 0, 1, 1, 1, 1, 1|3, 1|3, [1], 0"));
constexpr frame_case with_sub(frame_case c, int16_t sub) {
  c.sub = sub;
  return c;
}
constexpr nobe_scan FOUR_AND_THREE[] = {
    {.a = FOUR_AND_THREE_LOW, .b = mirror_case(FOUR_AND_THREE_LOW, 510), .extra = X_ALL_SAME,
     .pair_at = 5},
    {.guard = GUARD, .a = FOUR_AND_THREE_HIGH, .b = mirror_case(FOUR_AND_THREE_HIGH, 530),
     .extra = X_ALL_SAME, .pair_at = 2},
    {.walk = walk_paired(0, 2), .a = SEVEN_DORA, .b = mirror_case(SEVEN_DORA, 410),
     .need = NEED_LIVE_DORA, .need_at = 4},
};
constexpr nobe_scan SEVEN_DORA_BEYOND = {
    .walk = walk_paired(0, 2), .cut = 1, .band = 0, .a = SEVEN_PQ_LOW,
    .b = mirror_case(SEVEN_PQ_LOW, 470), .need = NEED_LIVE_DORA, .need_at = 7,
    .vetoes = V_TRIPLETS, .pair_at = 1};
constexpr nobe_scan SEVEN_PASS_A = {
    .walk = walk_paired(0, 2), .cut = 1, .band = 0, .a = with_sub(SEVEN_PQ_LOW, 440),
    .b = mirror_case(SEVEN_PQ_LOW, 450), .vetoes = V_TRIPLETS, .pair_at = 1};
constexpr nobe_scan SEVEN_PASS_B = {
    .walk = walk_paired(0, 2), .cut = 1, .band = 0, .a = SEVEN_PQ_HIGH,
    .b = mirror_case(SEVEN_PQ_HIGH, 470), .vetoes = V_TRIPLETS, .pair_at = 4};

// Steps 40 and 41: the four with a bare pair two ranks beyond it.
constexpr frame_case FOUR_THEN_PAIR = with_case(
    window("from t-1: 0, [1|4], 1|4, 1|4, 1|4, 0, 2, 0, 0"), 1, 9, FRAME_VETO_BELOW, 300);
constexpr frame_case PAIR_THEN_FOUR = with_case(
    window("from t-4: 0, 0, 2, 0, [1|4], 1|4, 1|4, 1|4, 0"), 4, 6, FRAME_VETO_BORDER_ABOVE, 320);
static_assert(mirror(PAIR_THEN_FOUR.window) ==
              window("from t-4: 0, 1|4, 1|4, 1|4, [1|4], 0, 2, 0, 0"));
constexpr nobe_scan FOUR_AND_PAIR[] = {
    {.walk = walk_paired(0, 2), .cut = 1, .a = FOUR_THEN_PAIR,
     .b = mirror_case(FOUR_THEN_PAIR, 310), .vetoes = V_L3},
    {.walk = walk_inner(0, 2), .cut = 1, .a = PAIR_THEN_FOUR,
     .b = mirror_case(PAIR_THEN_FOUR, 330), .vetoes = V_L3},
};

// Steps 43 and 44: a run of six with its middle paired (t the end, then t the pair).
constexpr frame_case SIX_PAIRED_END = with_case(window("from t-1: 0, [1|4], 1, 1, 2, 1, 1, 0"), 1,
                                                4, FRAME_VETO_BORDER, 340);
constexpr frame_case SIX_PAIRED_MIDDLE = with_case(window("from t-4: 0, 1, 1, 1, [2], 1, 1, 0"), 4,
                                                   7, FRAME_VETO_BORDER, 360);
static_assert(mirror(SIX_PAIRED_MIDDLE.window) == window("from t-3: 0, 1, 1, [2], 1, 1, 1, 0"));
constexpr nobe_scan SIX_PAIRED[] = {
    {.a = SIX_PAIRED_END, .b = mirror_case(SIX_PAIRED_END, 350), .vetoes = V_L3 | V_DORA_BELOW},
    {.a = SIX_PAIRED_MIDDLE, .b = mirror_case(SIX_PAIRED_MIDDLE, 370)},
};

// ---- Reading a scan ----

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t edge_band;
};

int32_t filter_flags(const call& c, const nobe_scan& s) {
  int32_t flags = 0;
  if (s.accept == ACC_NONE || (s.accept == ACC_OPEN && seat_player[c.seat].naki_open <= 0))
    flags |= FRAME_UKEIRE_NEVER;
  if (s.guard == GUARD_VALUE) flags |= FRAME_GUARD_DORA_ONLY;
  if (s.guard == GUARD_ALWAYS) flags |= FRAME_GUARD_ALWAYS;
  return flags;
}

// The scan's tests beyond the case, with offsets for the forward form (in = +1) read mirrored
// (in = -1) in the other.
bool extras_hold(const call& c, const nobe_scan& s, int32_t t, int32_t which) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t in = which == 0 ? 1 : -1;
  auto held = [&](int32_t k) { return hai_near(a.tehai_count, t, k * in); };
  auto dora = [&](int32_t k) { return hai_near(a.dora_value, t, k * in) > 0; };
  auto live_dora = [&](int32_t k) { return frame_live_dora_near(t, k * in); };
  auto red_unseen = [&](int32_t k) { return hai_near(a.aka_unseen, t, k * in) != 0; };

  for (int32_t k = s.no_dora_lo; k <= s.no_dora_hi; k++)
    if (dora(k)) return false;
  switch (s.need) {
    case NEED_DORA:
      if (!dora(s.need_at)) return false;
      break;
    case NEED_LIVE_DORA:
      if (!live_dora(s.need_at)) return false;
      break;
    case NEED_LIVE_DORA_OR_RED:
      if (!live_dora(s.need_at) && !red_unseen(s.need_at)) return false;
      break;
    default:
      break;
  }
  if (s.extra == X_ALL_SAME &&
      !(held(s.pair_at) == held(s.pair_at + 1) && held(s.pair_at + 1) == held(s.pair_at + 2)))
    return false;

  // Vetoes.
  if ((s.vetoes & V_FAR_HELD) != 0 && held(5) % 3 != 0) return false;
  if ((s.vetoes & V_RED_BELOW) != 0 && red_unseen(-1)) return false;
  if (c.dora_guard == 3 && ((s.vetoes & V_L3) != 0 || ((s.vetoes & V_L3_FORWARD) != 0 && which == 0)))
    for (int32_t k = -1; k <= 3; k++)
      if (dora(k)) return false;
  if ((s.vetoes & V_TRIPLETS) != 0) {
    const int32_t p = held(s.pair_at), q = held(s.pair_at + 1);
    if (p + q == 6 || (c.shanten_mode == 0 && (p == 3 || q == 3))) return false;
  }
  if ((s.vetoes & V_DORA_BELOW) != 0 && live_dora(-1) && !dora(3)) return false;
  return true;
}

// The first candidate of the scan (walked over distances d_first .. d_last when given).
bool scan_find(const call& c, const nobe_scan& s, frame_found& found, int8_t d_only = -1) {
  frame_walk w = s.walk;
  if (d_only >= 0) w.d_first = w.d_last = d_only;
  if (s.cut != 0 && c.situation_mode == 1 && w.d_first >= 0) w.d_last = w.d_first;
  const int32_t band = s.band != 0 ? c.edge_band : 5;
  const int32_t flags = filter_flags(c, s);
  found = frame_found{};
  return frame_walk_cases(
      c.seat, w, {&s.a, &s.b}, [&](int32_t slot, int32_t t, int32_t, int32_t which) {
        if (!frame_candidate(c.seat, slot, c.shanten_mode, c.dora_guard, band, flags)) return false;
        if (!extras_hold(c, s, t, which)) return false;
        found.slot = slot;
        found.which = which;
        return true;
      });
}

void scan_decide(const call& c, const nobe_scan& s, const frame_found& f) {
  const frame_case& k = f.which == 0 ? s.a : s.b;
  frame_decide(c.seat, f.slot, BASE + c.shanten_mode,
               c.situation_mode * 1000 + k.sub + c.dora_guard);
  const char* more = c.situation_mode >= 2 ? FIVE_BLOCKS : nullptr;
  switch (s.lines) {
    case LINES_IIPEIKOU:
      frame_explain(c.seat, "・他に頭があるため、一盃口を確定させてしまう");
      break;
    case LINES_1222:
      frame_explain(c.seat, f.which == 0 ? "・1,2,2,2 の形、他に頭がある場合は、一盃口を確定させる"
                                         : "・2,2,2,1 の形、他に頭がある場合は、一盃口を確定させる");
      break;
    case LINES_DORA_BESIDE:
      frame_explain(c.seat, NOBETAN, KEEP_IT, DORA_BESIDE);
      frame_explain(c.seat, DORA_SWAP, more);
      break;
    case LINES_RUN:
      frame_explain(c.seat, NOBETAN, KEEP_IT, more);
      break;
    default:
      break;
  }
}

bool try_scan(const call& c, const nobe_scan& s) {
  frame_found f;
  if (!scan_find(c, s, f)) return false;
  scan_decide(c, s, f);
  return true;
}

bool try_matcher(const call& c, const matcher_step& m) {
  const ai_analysis_record& a = ai_analysis;
  switch (m.when) {
    case WHEN_PAIR:
      if (a.toitsu_count < 1) return false;
      break;
    case WHEN_FIVE_BLOCKS_PAIR:
      if (a.block_count < 5 || a.toitsu_count < 1) return false;
      break;
    case WHEN_FIVE_BLOCKS:
      if (a.block_count < 5) return false;
      break;
    default:
      break;
  }
  const int32_t mode = m.shanten_mode == IN_FORCE ? c.shanten_mode : m.shanten_mode;
  if (ai_shape_match(c.seat, mode, c.dora_guard, m.shape_pos, BASE,
                     c.situation_mode * 1000 + m.sub, m.shape, 1) != 1)
    return false;
  if (m.line != nullptr) frame_explain(c.seat, m.line);
  return true;
}

// Step 39: with two pairs, a pair and a single at the end of a suit (1, 2 or 8, 9) with the two
// ranks inside them empty.
bool edge_pair_and_single() {
  static constexpr count_window PAIR_SINGLE = window("2 1 0 0 at 1-4, or mirrored");
  static constexpr count_window SINGLE_PAIR = window("1 2 0 0 at 1-4, or mirrored");
  return hand_shows(ai_analysis.tehai_count, PAIR_SINGLE) ||
         hand_shows(ai_analysis.tehai_count, SINGLE_PAIR);
}

}  // namespace

void ai_rule_760_nobetan_to_shuntsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];

  // Gates and overrides.
  if (fukugou_count() >= 2) shanten_mode = 0;
  if (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO && p.naki_open > 0 && edge_band == 1)
    edge_band = 2;
  const bool no_pair = shanten_mode == 0 && a.toitsu_count == 0 && fukugou_count() <= 2 &&
                       shuntsu_taatsu_count() == 0;
  const bool enough_blocks = (a.shanten_best == 1 && a.block_count == 4) || a.block_count >= 5;
  switch (situation_mode) {
    case 0:
      break;
    case 1:
      if (no_pair) return;
      break;
    case 2:
      if (no_pair || !enough_blocks) return;
      break;
    case 3:
      if (a.block_count <= 5 || no_pair) return;
      break;
    case 4:
      if (a.block_count <= 4 || a.toitsu_count <= 1) return;
      break;
    case 5:
      if (a.block_count <= 4 || a.shanten_best != 1 || a.shape_single > 0) return;
      shanten_mode = 1;
      break;
    default:
      return;  // no other situation is called
  }
  const call c = {seat, shanten_mode, dora_guard, situation_mode, edge_band};

  // Steps 1 to 10.
  for (const matcher_step& m : FIRST_SHAPES)
    if (try_matcher(c, m)) return;
  // Steps 11 to 13.
  if (a.toitsu_count >= 1)
    for (const nobe_scan& s : IIPEIKOU)
      if (try_scan(c, s)) return;
  // Steps 14 to 22.
  for (const nobe_scan& s : FOUR_RUNS)
    if (try_scan(c, s)) return;
  // Steps 23 to 32.
  if (a.block_count == 5 && a.toitsu_count == 1)
    for (const matcher_step& m : FIVE_BLOCK_SHAPES)
      if (try_matcher(c, m)) return;
  // Steps 33 to 35.
  for (const nobe_scan& s : FOUR_AND_THREE)
    if (try_scan(c, s)) return;
  if (a.toitsu_count >= 1) {
    // Step 36.
    frame_found f;
    if (scan_find(c, SEVEN_DORA_BEYOND, f)) {
      scan_decide(c, SEVEN_DORA_BEYOND, f);
      frame_explain(seat, "・ノベ単騎の隣にドラの受け入れがある", DORA_SWAP);
      return;
    }
    // Step 37: at each distance both passes, a before b.
    const int8_t d_last = situation_mode == 1 ? 0 : 2;
    for (int8_t d = 0; d <= d_last; d++)
      for (const nobe_scan* s : {&SEVEN_PASS_A, &SEVEN_PASS_B})
        if (scan_find(c, *s, f, d)) {
          scan_decide(c, *s, f);
          return;
        }
  }
  // Step 38.
  if (shanten_mode == 0) return;
  // Step 39.
  if (a.toitsu_count == 2 && edge_pair_and_single()) return;
  // Steps 40 and 41.
  for (const nobe_scan& s : FOUR_AND_PAIR)
    if (try_scan(c, s)) return;
  // Step 42.
  if (a.toitsu_count == 0) return;
  // Steps 43 and 44.
  for (const nobe_scan& s : SIX_PAIRED)
    if (try_scan(c, s)) return;
}
