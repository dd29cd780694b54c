// Rule 520: a tile at the edge side of a compound goes first when a neighbouring shape already
// accepts what it would accept (a lone 1 beside 3, 4: the 2 it waits for is also taken by 3, 4).
// Two of its scans keep a kanchan rather than a ryanmen whose outer wait is furiten and gone,
// and the later ones break one tile of a pair inside a compound.
#include <algorithm>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

const char* const H = "・牌効率を重視して、端の方から捨てる";
const char* const R = "　隣に両面待ちがあるため、受け入れ牌は変わらない";
const char* const M = "　次のシャンテン数にするための受け入れ牌枚数が最大数になっている";
const char* const S = "　隣に3面待ちがあるため、受け入れ牌は変わらない";
const char* const F1 = "・0010110 の形";
const char* const F2 = "・0110100 の形";
const char* const F_WHY = "　通常は両面待ちにするが、フリテンになるのでカンチャン待ちにしている";

// ---- The scans' own vetoes (case A as written; case B reads them mirrored) ----

int32_t held(int32_t t, int32_t k) { return hai_near(ai_analysis.tehai_count, t, k); }
int32_t toward(int32_t which) { return which == 0 ? 1 : -1; }
int32_t rank_as_a(int32_t t, int32_t which) { return which == 0 ? t % 10 : 10 - t % 10; }

// Step 4: a 5 whose slot lacks the best acceptance, whatever shanten_mode.
bool five_below_best(int32_t, int32_t slot, int32_t t, int32_t) {
  return t % 10 == 5 && ai_analysis.ukeire_after[slot] != ai_analysis.ukeire_best;
}

// Step 5: the ryanmen's outer wait (t+1) must be furiten to the seat and every copy seen; a
// tile held 1, 2 or 4 times five below a t of rank 5 or more refuses.
bool not_furiten_and_dead(int32_t seat, int32_t, int32_t t, int32_t which) {
  const int32_t d = toward(which);
  if (hai_near(seat_yomi[seat].anpai, t, d) != 1 || hai_near(seen_public, t, d) != 4) return true;
  return rank_as_a(t, which) >= 5 && held(t, -5 * d) % 3 != 0;
}

// Step 7: t+2 or t+3 is held four times.
bool no_quad(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t d = toward(which);
  return held(t, 2 * d) != 4 && held(t, 3 * d) != 4;
}

// Step 9: t-2 or t+7 held.
bool held_beyond_9(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t d = toward(which);
  return held(t, -2 * d) > 0 || held(t, 7 * d) > 0;
}

// Step 10: t-4 held.
bool held_below_10(int32_t, int32_t, int32_t t, int32_t which) {
  return held(t, -4 * toward(which)) > 0;
}

// Step 11: a 1 while the 9 of its suit is held exactly once (mirrored: a 9 and the 1).
bool other_end_single(int32_t, int32_t, int32_t t, int32_t which) {
  return rank_as_a(t, which) == 1 && held(t, 8 * toward(which)) == 1;
}

// Step 12: x, y and z (t+2, t+4, t+5) add up to 5, so exactly one of them is a triplet.
bool not_one_triplet(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t d = toward(which);
  return held(t, 2 * d) + held(t, 4 * d) + held(t, 5 * d) != 5;
}

// ---- The scans ----

constexpr int32_t MODE = 0;
constexpr int32_t ALWAYS = FRAME_UKEIRE_ALWAYS;
constexpr int32_t DORA_RED = 0;
constexpr int32_t DORA_ONLY = FRAME_GUARD_DORA_ONLY;
constexpr int8_t BAND = FRAME_BAND_ARG;
constexpr int8_t KANCHAN = FRAME_VETO_BELOW;
constexpr int8_t KANCHAN_NOT_TRIPLET = FRAME_VETO_BELOW_NOT_TRIPLET;

// Band limits of the scans: the rule's edge_band, or that capped at 3 or 4 rank pairs.
enum : int8_t { DEPTH_BAND = 0, DEPTH_BAND_3 = 3, DEPTH_BAND_4 = 4, DEPTH_5 = 5 };

// When a step runs.
enum : int8_t {
  RUNS_ALWAYS = 0,
  RUNS_SITUATION_0,
  RUNS_ONE_PAIR,           // toitsu_count 1
  RUNS_FIVE_BLOCKS_PAIR,   // block_count 5 or more, toitsu_count 1 or more
  RUNS_NO_SINGLE_FIVE,     // shape_single 0, block_count 5 or less
  RUNS_NO_SINGLE_SIX,      // shape_single 0, shape_21_far 0, block_count 5 or more
  RUNS_NO_LONE_HONOUR,     // no honour held exactly once, shape_single 0, block_count 5 or less
};

enum : int8_t { LINES_NONE = 0, LINES_HR, LINES_HM, LINES_HS, LINES_FURITEN };

struct step {
  int8_t runs;
  int8_t depth;
  frame_scan scan;
  frame_veto_fn veto;
  int8_t lines;
};

constexpr frame_scan scan(int8_t order, int32_t flags, const frame_case& a, int16_t sub_b) {
  return {order, BAND, flags, a, mirror_case(a, sub_b)};
}
constexpr frame_scan scan(int8_t order, int32_t flags, const frame_case& a, const frame_case& b) {
  return {order, BAND, flags, a, b};
}
constexpr frame_scan slots(int8_t depth, int32_t flags, const frame_case& a, int16_t sub_b) {
  return {SCAN_SLOTS, depth, flags, a, mirror_case(a, sub_b)};
}

constexpr frame_case S3 = {window("t-1..t+5: 0, 1|4, 0, 2, 2, 1, 0"), 1, 5, KANCHAN_NOT_TRIPLET,
                           500};
constexpr frame_case S4 = {window("t-1..t+5: 0, 1|4, 0, 1, 2, 2, 0"), 1, 5, KANCHAN_NOT_TRIPLET,
                           520};
constexpr frame_case S5 = {window("t-4..t+1: 0, 1, 0, 1, 1|4, 0"), 4, 8, FRAME_VETO_NONE, 10};
constexpr frame_case S6 = {window("t-1..t+5: 0, 1|4, 0, 1, 1, 0, 0"), 1, 5, KANCHAN_NOT_TRIPLET, 0};
constexpr frame_case S7 = {window("t-1..t+5: 0, 1|4, 0, 1|4, 1|4, 0, 0"), 1, 5,
                           KANCHAN_NOT_TRIPLET, 10};
constexpr frame_case S8 = {window("t-1..t+4: 0, 1|4, 0, 1, 1, 0"), 1, 5, KANCHAN_NOT_TRIPLET, 30};
constexpr frame_case S9 = {window("t-1..t+6: 0, 1|4, 0, 1, 1, 0, 2, 0"), 1, 4, FRAME_VETO_NONE, 20};
constexpr frame_case S10 = {window("t-3..t+5: 0, 1, 1, 2, 0, 1, 1, 0, 0"), 3, 5, FRAME_VETO_NONE,
                            600};
// Not mirrors of each other: the run beside a 1 holds 1 or 4 of each rank, the run beside a 9
// 1 or 3.
constexpr frame_case S11A = {window("t-1..t+7: 0, 1|4, 0, 1|4, 1|4, 1|4, 1|4, 1|4, 0"), 1, 3,
                             KANCHAN_NOT_TRIPLET, 110};
constexpr frame_case S11B = {window("t-7..t+1: 0, 1|3, 1|3, 1|3, 1|3, 1|3, 0, 1|4, 0"), 7, 9,
                             FRAME_VETO_ABOVE_NOT_TRIPLET, 120};
// x, y and z are 1|3 here; their sum is the step's veto.
constexpr frame_case S12 = {window("t-1..t+7: 0, 1|4, 0, 1|3, 1, 1|3, 1|3, 1, 0"), 1, 3,
                            KANCHAN_NOT_TRIPLET, 210};
constexpr frame_case S13 = {window("t-1..t+6: 0, 1|4, 0, 1, 2, 1, 1|2, 0"), 1, 4,
                            KANCHAN_NOT_TRIPLET, 310};
constexpr frame_case S14 = {window("t-1..t+4: 0, 1|4, 0, 2, 2, 1"), 1, 5, KANCHAN_NOT_TRIPLET, 400};
constexpr frame_case S15 = {window("t-3..t+6: 0, 1, 1, 2, 0, 1, 2, 1, 1|2, 0"), 3, 4,
                            FRAME_VETO_NONE, 800};
constexpr frame_case S16 = {window("t-1..t+5: 0, 1|4, 0, 1, 2, 1, 1"), 1, 4, KANCHAN, 900};
constexpr frame_case S17 = {window("t-1..t+7: 0, 1|4, 0, 1, 2, 1, 2, 2, 0"), 1, 3, KANCHAN, 920};
constexpr frame_case S19 = {window("t-1..t+4: 0, 1, 1, 2, 2, 0"), 1, 5, KANCHAN, 700};
constexpr frame_case S20 = {window("t-1..t+4: 0, 2, 1, 2, 1, 0"), 1, 5, KANCHAN, 740};
constexpr frame_case S21 = {window("t-2..t+4: 0, 0, 2, 2, 1, 1, 0"), 2, 6, FRAME_VETO_NONE, 720};

// Steps 3 to 17, in order.
constexpr step STEPS_3_17[] = {
    /*  3 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S3, 510), nullptr,
              LINES_HR},
    /*  4 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S4, 530),
              five_below_best, LINES_NONE},
    /*  5 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S5, 0),
              not_furiten_and_dead, LINES_FURITEN},
    /*  6 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S6, 10), nullptr,
              LINES_HR},
    /*  7 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S7, 20), no_quad,
              LINES_NONE},
    /*  8 */ {RUNS_SITUATION_0, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S8, 40), nullptr,
              LINES_HR},
    /*  9 */ {RUNS_ONE_PAIR, DEPTH_BAND, scan(SCAN_EDGE_FIRST, ALWAYS | DORA_ONLY, S9, 30),
              held_beyond_9, LINES_HM},
    /* 10 */ {RUNS_FIVE_BLOCKS_PAIR, DEPTH_5, slots(5, ALWAYS | DORA_ONLY, S10, 610),
              held_below_10, LINES_NONE},
    /* 11 */ {RUNS_ALWAYS, DEPTH_BAND_3, scan(SCAN_EDGE_FIRST, MODE | DORA_ONLY, S11A, S11B),
              other_end_single, LINES_HS},
    /* 12 */ {RUNS_ALWAYS, DEPTH_BAND_3, scan(SCAN_EDGE_FIRST, MODE | DORA_ONLY, S12, 220),
              not_one_triplet, LINES_NONE},
    /* 13 */ {RUNS_ALWAYS, DEPTH_BAND_4, scan(SCAN_EDGE_FIRST, MODE | DORA_ONLY, S13, 320), nullptr,
              LINES_HR},
    /* 14 */ {RUNS_ALWAYS, DEPTH_BAND, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S14, 410), nullptr,
              LINES_HR},
    /* 15 */ {RUNS_ALWAYS, DEPTH_5, slots(5, MODE | DORA_ONLY, S15, 810), nullptr, LINES_NONE},
    /* 16 */ {RUNS_ALWAYS, DEPTH_BAND_4, scan(SCAN_EDGE_FIRST, MODE | DORA_RED, S16, 910), nullptr,
              LINES_NONE},
    /* 17 */ {RUNS_ALWAYS, DEPTH_BAND, slots(BAND, MODE | DORA_ONLY, S17, 930), nullptr,
              LINES_NONE},
};
// Steps 19 to 21, after the matcher call of step 18.
constexpr step STEPS_19_21[] = {
    /* 19 */ {RUNS_NO_SINGLE_FIVE, DEPTH_5, scan(SCAN_EDGE_FIRST, ALWAYS | DORA_RED, S19, 710),
              nullptr, LINES_NONE},
    /* 20 */ {RUNS_NO_SINGLE_SIX, DEPTH_BAND, scan(SCAN_EDGE_FIRST, ALWAYS | DORA_RED, S20, 750),
              nullptr, LINES_NONE},
    /* 21 */ {RUNS_NO_LONE_HONOUR, DEPTH_5, scan(SCAN_EDGE_FIRST, ALWAYS | DORA_RED, S21, 730),
              nullptr, LINES_NONE},
};

// Situation 2: a lone edge tile beside 1, 1, 2, 1 (a three-sided shape with a pair).
constexpr frame_case SIT2 = {window("t-1..t+6: 0, 1|4, 0, 1, 1, 2, 1, 0"), 1, 3, KANCHAN, 920};
constexpr frame_scan SITUATION_2 = scan(SCAN_EDGE_FIRST, MODE | DORA_ONLY, SIT2, 930);

bool lone_honour() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1) return true;
  return false;
}

bool step_runs(int8_t runs, int32_t situation_mode) {
  const ai_analysis_record& a = ai_analysis;
  switch (runs) {
    case RUNS_SITUATION_0: return situation_mode == 0;
    case RUNS_ONE_PAIR: return a.toitsu_count == 1;
    case RUNS_FIVE_BLOCKS_PAIR: return a.block_count >= 5 && a.toitsu_count >= 1;
    case RUNS_NO_SINGLE_FIVE: return a.shape_single == 0 && a.block_count <= 5;
    case RUNS_NO_SINGLE_SIX:
      return a.shape_single == 0 && a.shape_21_far == 0 && a.block_count >= 5;
    case RUNS_NO_LONE_HONOUR:
      return !lone_honour() && a.shape_single == 0 && a.block_count <= 5;
    default: return true;
  }
}

// The scan of one step; on a decision its lines follow.
bool step_decides(int32_t seat, const step& st, int32_t shanten_mode, int32_t dora_guard,
                  int32_t situation_mode, int32_t edge_band) {
  const int32_t band = frame_band(edge_band);
  const int32_t depth = st.depth == DEPTH_BAND ? band
                        : st.depth == DEPTH_5  ? 5
                                               : std::min(band, int32_t{st.depth});
  frame_found f;
  if (!frame_scan_find(seat, st.scan, shanten_mode, dora_guard, depth, f, st.veto)) return false;
  const frame_case& c = f.which == 0 ? st.scan.a : st.scan.b;
  frame_decide(seat, f.slot, 520 + shanten_mode, situation_mode * 1000 + c.sub + dora_guard);
  switch (st.lines) {
    case LINES_HR: frame_explain(seat, H, R); break;
    case LINES_HM: frame_explain(seat, H, M); break;
    case LINES_HS: frame_explain(seat, H, S); break;
    case LINES_FURITEN: frame_explain(seat, f.which == 0 ? F1 : F2, F_WHY); break;
    default: break;
  }
  return true;
}

// The compound many-wait shapes of a four-block hand without a pair: runs of four, a single
// beside a triplet, a single one apart from a triplet.
int32_t many_wait_windows() {
  static constexpr count_window RUN_OF_FOUR = window("0 1 1 1 1 0");
  static constexpr count_window SINGLE_TRIPLET[] = {window("0 1 3 0"), window("0 3 1 0")};
  static constexpr count_window SINGLE_GAP_TRIPLET[] = {window("0 1 0 3 0"), window("0 3 0 1 0")};
  // Windows start one rank before their second rank, which runs over [lo, hi].
  auto count = [](const count_window& w, int32_t lo, int32_t hi) {
    int32_t n = 0;
    for (int32_t s = 0; s < 3; s++)
      for (int32_t second = lo; second <= hi; second++)
        if (suit_shows_from(ai_analysis.tehai_count, s, second - 1, w)) n++;
    return n;
  };
  return count(RUN_OF_FOUR, 1, 6) + count(SINGLE_TRIPLET[0], 1, 8) +
         count(SINGLE_TRIPLET[1], 1, 8) + count(SINGLE_GAP_TRIPLET[0], 1, 7) +
         count(SINGLE_GAP_TRIPLET[1], 1, 7);
}

}  // namespace

void ai_rule_520_edge_first_same_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;

  // Overrides: the best acceptance is not asked for where keeping it buys nothing.
  if (a.block_count == 4 && a.toitsu_count == 0 && a.shape_112 + many_wait_windows() == 2)
    shanten_mode = 0;
  if (a.shape_penchan_far == 0 && a.shape_single == 1) shanten_mode = 0;
  const bool main_list = situation_mode == 0 || situation_mode == 1;
  if (main_list && a.block_count >= 5) shanten_mode = 0;

  if (situation_mode == 2) {
    if (a.block_count != 5) return;
    frame_found f;
    if (frame_scan_find(seat, SITUATION_2, shanten_mode, dora_guard, edge_band, f)) {
      const frame_case& c = f.which == 0 ? SITUATION_2.a : SITUATION_2.b;
      frame_decide(seat, f.slot, 520 + shanten_mode, situation_mode * 1000 + c.sub + dora_guard);
    }
    return;
  }

  const int32_t band = frame_band(edge_band);
  if (band >= 2) {
    // A lone 2 beside 4, 5 (1, 3, 6 and 7 empty): 4, 5 already take the 3.
    static constexpr shape_vector LONE_2 = shape("0, 1, 0, 1, 1, 0, 0, any, any");
    if (ai_shape_match(seat, shanten_mode, dora_guard, 2, 520, situation_mode * 1000 + 300,
                       LONE_2, 1) == 1) {
      frame_explain(seat, H, R);
      return;
    }
    static constexpr shape_vector LONE_2_TWO_RUNS = shape("0, 1, 0, 1, 1, 0, 1, 1, 0");
    if (a.toitsu_count >= 2 &&
        ai_shape_match(seat, shanten_mode, dora_guard, 2, 520, situation_mode * 1000 + 320,
                       LONE_2_TWO_RUNS, 1) == 1)
      return;
  }

  for (const step& st : STEPS_3_17)
    if (step_runs(st.runs, situation_mode) &&
        step_decides(seat, st, shanten_mode, dora_guard, situation_mode, edge_band))
      return;

  // Step 18: one tile of the pair of 3s from 1, 2, 3, 3, 5, 6, 7, 7, 8.
  static constexpr shape_vector PAIR_OF_3S = shape("1, 1, 2, 0, 1, 1, 2, 1, 0");
  if (a.block_count == 5 &&
      ai_shape_match(seat, shanten_mode, dora_guard, 3, 520, situation_mode * 1000 + 960,
                     PAIR_OF_3S, 1) == 1)
    return;

  for (const step& st : STEPS_19_21)
    if (step_runs(st.runs, situation_mode) &&
        step_decides(seat, st, shanten_mode, dora_guard, situation_mode, edge_band))
      return;
}
