// Rule 210: giving up an edge kanchan, a 1 and a 3 without the 2 (9 and 7 without the 8),
// whose only wait is the 2 (8). Almost every branch discards the 1 (9); a few matcher rows take
// the 3 or the 7 out of a pair-rich shape. Most branches are kanchan scans with graded dora
// vetoes that prefer the kanchan whose wait is most used up; the iishanten hand without a pair
// (situation 5), the early five-block hand that can still go for open tanyao (situation 6) and
// the six-block hand (pass 90) have scans of their own.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Kanchan scans ----

// Further conditions some scans add to the window and the vetoes.
enum : int8_t {
  EX_NONE,
  EX_DORA_FIVE,       // the pair of 5s is a dora
  EX_BOTH_BEST,       // outside situation 0: the tile and its 3 (7) both keep the best acceptance
  EX_RUN_GOES_ON,     // the window may not go on as 5 _ _ or 5 _ 7 8; five blocks after the discard
  EX_DORA_EDGE_LATE,  // in the passes with 2 or fewer known copies, no dora among the 1, 2, 3
  EX_NEAR_BEST,       // acceptance at most 4 below the best, or 18 and more
};

// A window at ranks from 1 (the candidate is the 1; the mirrored reading takes the 9), the
// highest dora-veto level it applies, and its variants as written and mirrored.
struct kanchan_scan {
  count_window window;
  int8_t max_level;
  int8_t extra;
  int32_t flags;  // departures of the candidate filter
  int16_t variant_written;
  int16_t variant_mirrored;
};

constexpr count_window RUN_GOES_ON[] = {window("ranks 5-7: 1, 0, 0"),
                                        window("ranks 5-8: 1, 0, 1, 1")};

// Dora vetoes of one level for the candidate t read in direction `in` (+1 as written).
bool vetoed_at(int32_t t, int32_t in, int32_t level) {
  switch (level) {
    case 1: return ai_analysis.dora_value[t] > 0;
    case 2: return hai_near(ai_analysis.dora_value, t, 2 * in) > 0;
    case 3: return frame_live_dora_near(t, in);
    case 4: return frame_live_dora_near(t, 3 * in);
    case 5: return frame_live_dora_near(t, 4 * in);
    default: return false;
  }
}

bool extra_holds(const kanchan_scan& ks, int32_t slot, int32_t t, int32_t in, int32_t k,
                 int32_t situation_mode) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t suit = t / 10;
  switch (ks.extra) {
    case EX_DORA_FIVE: return hai_near(a.dora_value, t, 4 * in) > 0;
    case EX_BOTH_BEST:
      return situation_mode == 0 || (a.ukeire_after_hai[t] == a.ukeire_best &&
                                     hai_near(a.ukeire_after_hai, t, 2 * in) == a.ukeire_best);
    case EX_RUN_GOES_ON:
      if (a.block_after_hai[t] != 5) return false;
      for (const count_window& w : RUN_GOES_ON)
        if (suit_shows(a.tehai_count, suit, in > 0 ? w : mirror(w))) return false;
      return true;
    case EX_DORA_EDGE_LATE:
      if (k > 2) return true;
      for (int32_t d = 0; d <= 2; d++)
        if (hai_near(a.dora_value, t, d * in) > 0) return false;
      return true;
    case EX_NEAR_BEST:
      return a.ukeire_after[slot] >= a.ukeire_best - 4 || a.ukeire_after[slot] >= 18;
    default: return true;
  }
}

// Passes for k = 4 down to 0 known copies of the wait, slots in order within a pass, the
// reading as written before the mirrored one: the kanchan whose 2 (8) is most used up goes.
bool kanchan_scan_find(int32_t seat, const kanchan_scan& ks, int32_t shanten_mode,
                       int32_t dora_guard, int32_t situation_mode, frame_found& found) {
  const tehai& h = seat_tehai[seat];
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t top = dora_guard < ks.max_level ? dora_guard : ks.max_level;
  for (int32_t k = 4; k >= 0; k--)
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      if (!frame_candidate(seat, slot, shanten_mode, 0, 5, ks.flags)) continue;
      const int32_t t = h.hai[slot];
      for (int32_t which = 0; which <= 1; which++) {
        const int32_t in = which == 0 ? 1 : -1;
        if (t % 10 != (which == 0 ? 1 : 9)) continue;
        if (!suit_shows(n, t / 10, which == 0 ? ks.window : mirror(ks.window))) continue;
        if (hai_near(ai_analysis.seen_self, t, in) != k) continue;
        bool vetoed = false;
        for (int32_t level = 1; level <= top; level++) vetoed = vetoed || vetoed_at(t, in, level);
        if (vetoed || !extra_holds(ks, slot, t, in, k, situation_mode)) continue;
        found.slot = slot;
        found.which = which;
        return true;
      }
    }
  return false;
}

// ---- The rows ----

enum : int8_t { KANCHAN_SCAN, MATCH, ALTERNATE_SCAN };
enum : int8_t { SM_RULE = -9 };  // shanten_mode: the rule's, or a literal
enum : int8_t { G_RULE = -9 };   // guard: the rule's, or a literal
enum : int8_t {
  GATE_NONE,
  GATE_A_PAIR,    // toitsu_count >= 1
  GATE_ONE_PAIR,  // toitsu_count = 1
  GATE_NOT_ONE_PAIR,
  GATE_FIVE_BLOCKS_AT_MOST,
};

struct kanchan_row {
  int16_t variant = 0;
  int8_t gate = GATE_NONE;
  int8_t kind = MATCH;
  int8_t pos = 1;
  int8_t sm = SM_RULE;
  int8_t guard = G_RULE;
  shape_vector v{};
  const kanchan_scan* scan = nullptr;
  int8_t then_pos = 0;  // a second matcher call when the first misses (0: none)
};

constexpr kanchan_scan ROW_1 = {window("ranks 1-7: 1|4, 0, 1, 0, 1, 1, 0"), 4, EX_NONE, 0, 0, 10};
constexpr kanchan_scan ROW_10 = {
    window("ranks 1-8: 1|4, 0, 2, 0, 2, 1, 0, 0"), 4, EX_DORA_FIVE, FRAME_UKEIRE_NEVER, 180, 190};
constexpr kanchan_scan ROW_28 = {window("ranks 1-5: 1|4, 0, 1, 0, 0"), 5, EX_NONE, 0, 310, 320};
constexpr kanchan_scan ROW_32 = {
    window("ranks 1-6: 1|4, 0, 2, 1, 1, 0"), 5, EX_BOTH_BEST, 0, 200, 210};
constexpr kanchan_scan ROW_39 = {
    window("ranks 1-4: 1|4, 0, 1, 0"), 4, EX_RUN_GOES_ON, FRAME_UKEIRE_ALWAYS, 100, 110};

// The common list of situations 0, 1 and 2, one entry per row; situation 2 stops after row 16.
constexpr int32_t ROWS_OF_SITUATION_2 = 16;
// clang-format off
constexpr kanchan_row COMMON[] = {
    /*  1 */ {.kind = KANCHAN_SCAN, .scan = &ROW_1},
    /*  2 */ {.variant = 20, .v = shape("1,0,1,0,1,1,1,0,0")},
    /*  3 */ {.variant = 40, .v = shape("1,0,1,0,2,2,1,0,0")},
    /*  4 */ {.variant = 60, .v = shape("1,0,1,0,1,2,2,0,0")},
    /*  5 */ {.variant = 80, .v = shape("1,0,1,0,1,2,2,1,0")},
    /*  6 */ {.variant = 100, .v = shape("1,0,2,1,0,0,any,any,any")},
    /*  7 */ {.variant = 120, .v = shape("1,0,1,2,0,0,any,any,any")},
    /*  8 */ {.variant = 140, .v = shape("1,0,2,0,1,0,0,any,any")},
    /*  9 */ {.variant = 160, .v = shape("1,0,1,0,2,0,0,any,any")},
    /* 10 */ {.kind = KANCHAN_SCAN, .scan = &ROW_10},
    /* 11 */ {.variant = 200, .v = shape("1,0,2,1,0,then any")},
    /* 12 */ {.variant = 220, .v = shape("1,0,1,2,0,then any")},
    /* 13 */ {.variant = 240, .v = shape("1,0,2,0,1,0,then any")},
    /* 14 */ {.variant = 260, .v = shape("1,0,1,0,2,0,then any")},
    /* 15 */ {.variant = 320, .v = shape("1,0,1,0,1,1,2,1,0")},
    /* 16 */ {.variant = 340, .v = shape("1,0,2,1,1,0,1,1,0")},
    /* 17 */ {.variant = 400, .v = shape("1,0,2,3,1,0,then any")},
    /* 18 */ {.variant = 420, .v = shape("1,0,1,3,2,0,0,any,any")},
    /* 19 */ {.variant = 520, .gate = GATE_A_PAIR, .pos = 3, .guard = 1,
              .v = shape("2,1,2,0,1,1,0,0,any")},
    /* 20 */ {.variant = 520, .gate = GATE_A_PAIR, .pos = 1, .guard = 1,
              .v = shape("2,1,2,0,1,1,0,0,any")},
    /* 21 */ {.variant = 540, .guard = 1, .v = shape("2,1,2,0,2,0,then any")},
    /* 22 */ {.variant = 600, .v = shape("1,0,1,1,2,2,0,0,any")},
    /* 23 */ {.variant = 640, .v = shape("1,0,1,0,1,0,1,0,0")},
    /* 24 */ {.variant = 660, .v = shape("1,0,2,0,2,0,1,0,0")},
    /* 25 */ {.variant = 300, .v = shape("1,0,1,1,1,1,0,2,0")},
    /* 26 */ {.variant = 300, .gate = GATE_ONE_PAIR, .pos = 3, .v = shape("2,0,2,0,1,0,1,0,0"),
              .then_pos = 7},
    /* 27 */ {.variant = 300, .gate = GATE_NOT_ONE_PAIR, .v = shape("2,0,2,0,1,0,1,0,0")},
    /* 28 */ {.kind = KANCHAN_SCAN, .scan = &ROW_28},
    /* 29 */ {.variant = 800, .sm = 0, .v = shape("1,3,0,1,0,0,any,any,any")},
    /* 30 */ {.variant = 300, .v = shape("1,0,1,1,1,1,0,0,any")},
    /* 31 */ {.variant = 300, .v = shape("1,0,1,1,1,1,0,3,0")},
    /* 32 */ {.kind = KANCHAN_SCAN, .scan = &ROW_32},
    /* 33 */ {.variant = 300, .gate = GATE_FIVE_BLOCKS_AT_MOST, .v = shape("1,0,1,1,1,1,0,1,0")},
    /* 34 */ {.variant = 300, .gate = GATE_FIVE_BLOCKS_AT_MOST, .v = shape("1,0,1,1,1,1,0,4,0")},
    /* 35 */ {.variant = 460, .gate = GATE_FIVE_BLOCKS_AT_MOST, .v = shape("1,0,1,0,2,1,1,0,any")},
    /* 36 */ {.variant = 700, .v = shape("1,0,1,0,2,1,0,2,0")},
    /* 37 */ {.variant = 720, .v = shape("1,0,1,0,2,1,2,1,0")},
    /* 38 */ {.kind = ALTERNATE_SCAN},
    /* 39 */ {.kind = KANCHAN_SCAN, .scan = &ROW_39},
};
// clang-format on
static_assert(sizeof(COMMON) / sizeof(COMMON[0]) == 39);

// Row 38: 1 _ 3 _ 5 _ 7 _ 9 with a dora among the 6, 7, 8 (4, 3, 2 mirrored) and the gaps
// still live; one pass over the slots, the guard not added.
constexpr frame_case ALT_A = {window("from t: [1|4], 0, 1, 0, 1, 0, 1, 0, 1"), 1, 1,
                              FRAME_VETO_NONE, 120};
constexpr frame_scan ALT = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY, ALT_A,
                            mirror_case(ALT_A, 130)};
bool alt_veto(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  for (int32_t k = 3; k <= 7; k += 2)
    if (hai_near(ai_analysis.seen_self, t, k * in) >= 4) return true;
  for (int32_t k = 5; k <= 7; k++)
    if (hai_near(ai_analysis.dora_value, t, k * in) > 0) return false;
  return true;
}

// Situation 6: the bare 1 3 (9 7) goes whatever the shanten when neither tile of the kanchan
// beside it is a dora.
constexpr frame_case EARLY_A = {window("from t: [1], 0, 1, 0, 0"), 1, 1, FRAME_VETO_NONE, 998};
constexpr frame_scan EARLY = {SCAN_SLOTS, 5,
                              FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
                              EARLY_A, mirror_case(EARLY_A, 999)};
bool early_veto(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  return hai_near(ai_analysis.dora_value, t, in) > 0 ||
         hai_near(ai_analysis.dora_value, t, 2 * in) > 0;
}

// Situation 5 and pass 90.
constexpr kanchan_scan BARE_NEAR_BEST = {
    window("ranks 1-5: 1|4, 0, 1, 0, 0"), 5, EX_NEAR_BEST, FRAME_UKEIRE_NEVER, 310, 320};
constexpr kanchan_scan PASS_90_BARE = {
    window("ranks 1-5: 1|4, 0, 1, 0, 0"), 5, EX_DORA_EDGE_LATE, 0, 0, 10};
constexpr kanchan_scan PASS_90_BESIDE_RUN = {
    window("ranks 1-9: 1|4, 0, 1, 0, 1, 1, 1, 0, 0"), 5, EX_DORA_EDGE_LATE, 0, 100, 110};
constexpr shape_vector PASS_90_SPREAD = shape("1,0,1,0,2,1,0,1,0");

constexpr count_window TERMINAL = window("1+ at 1-1, or mirrored");

bool gate_holds(int32_t gate) {
  const ai_analysis_record& a = ai_analysis;
  switch (gate) {
    case GATE_A_PAIR: return a.toitsu_count >= 1;
    case GATE_ONE_PAIR: return a.toitsu_count == 1;
    case GATE_NOT_ONE_PAIR: return a.toitsu_count != 1;
    case GATE_FIVE_BLOCKS_AT_MOST: return a.block_count <= 5;
    default: return true;
  }
}

struct kanchan_call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
};

bool run_kanchan_scan(const kanchan_call& c, const kanchan_scan& ks, frame_found& f) {
  if (!kanchan_scan_find(c.seat, ks, c.shanten_mode, c.dora_guard, c.situation_mode, f))
    return false;
  frame_decide(c.seat, f.slot, 210 + c.shanten_mode,
               c.situation_mode * 1000 + (f.which == 0 ? ks.variant_written : ks.variant_mirrored) +
                   c.dora_guard);
  return true;
}

bool run_row(const kanchan_call& c, const kanchan_row& r) {
  if (!gate_holds(r.gate)) return false;
  frame_found f;
  switch (r.kind) {
    case KANCHAN_SCAN: return run_kanchan_scan(c, *r.scan, f);
    case ALTERNATE_SCAN:
      if (!frame_scan_find(c.seat, ALT, c.shanten_mode, 1, 5, f, alt_veto)) return false;
      frame_decide(c.seat, f.slot, 210 + c.shanten_mode,
                   c.situation_mode * 1000 + (f.which == 0 ? ALT.a : ALT.b).sub);
      return true;
    default: {
      const int32_t sm = r.sm == SM_RULE ? c.shanten_mode : r.sm;
      const int32_t guard = r.guard == G_RULE ? c.dora_guard : r.guard;
      const int32_t sub = c.situation_mode * 1000 + r.variant;
      if (ai_shape_match(c.seat, sm, guard, r.pos, 210, sub, r.v, 1) == 1) return true;
      return r.then_pos != 0 &&
             ai_shape_match(c.seat, sm, guard, r.then_pos, 210, sub, r.v, 1) == 1;
    }
  }
}

void pass_90(kanchan_call c) {
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[c.seat].ai_agari_first == 1 && a.yakuhai_sets >= 1) c.shanten_mode = 1;
  if (rule.kuitan == 1 && a.yaochuu_count == 1 && a.yaochuu_naki == 0) c.shanten_mode = 0;
  if (a.shanten_best == 2 && a.shape_penchan == 0 && a.shape_single == 2) c.shanten_mode = 0;
  frame_found f;
  if (run_kanchan_scan(c, PASS_90_BARE, f) || run_kanchan_scan(c, PASS_90_BESIDE_RUN, f)) {
    if (a.yaochuu_count == 1 && a.yaochuu_naki == 0) {
      if (f.which == 0)
        frame_explain(c.seat, "・1,3のカンチャン待ち、6ブロック以上、ヤオチュウ牌が1枚",
                      "　1を落とせば、断ヤオが狙えるので、落としてしまう");
      else
        frame_explain(c.seat, "・7,9のカンチャン待ち、6ブロック以上、ヤオチュウ牌が1枚",
                      "　9を落とせば、断ヤオが狙えるので、落としてしまう");
    } else if (a.shape_single == 2) {
      frame_explain(c.seat, "・1,3のカンチャン待ち、6ブロック以上",
                    "　繋がっていない牌がこの2枚だけなら、落としてしまう");
    }
    return;
  }
  ai_shape_match(c.seat, c.shanten_mode, 1, 1, 210, c.situation_mode * 1000 + 200, PASS_90_SPREAD,
                 1);
}

}  // namespace

void ai_rule_210_drop_edge_kanchan(int32_t shanten_mode, int32_t dora_guard,
                                   int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  kanchan_call c{seat, shanten_mode, dora_guard, situation_mode};

  // An earlier choice and riichi are the walk's gates.
  if (!hand_shows(a.tehai_count, TERMINAL)) return;
  if (p.ai_yaku == AI_YAKU_CHANTA) return;

  switch (situation_mode) {
    case 0: break;
    case 1:
    case 2:
      if (a.block_count_raw <= 5) return;
      c.shanten_mode = 0;
      break;
    case 5: {
      if (a.shanten_best != 1 || a.toitsu_count > 0) return;
      frame_found f;
      run_kanchan_scan(c, BARE_NEAR_BEST, f);
      return;
    }
    case 6: {
      if (a.block_count != 5 || rule.kuitan != 1 || a.yaochuu_count != 1 || a.yaochuu_naki != 0 ||
          seat_kawa[seat].count > 6 || (a.shape_121_far == 0 && a.shape_1111_inner_far == 0))
        return;
      frame_found f;
      if (!frame_scan_find(seat, EARLY, 0, 1, 5, f, early_veto)) return;
      frame_decide(seat, f.slot, 210,
                   situation_mode * 1000 + (f.which == 0 ? EARLY.a : EARLY.b).sub);
      if (f.which == 0)
        frame_explain(seat, "・1,3のカンチャン待ち、5ブロック、6巡以内、断ヤオが狙える",
                      "　良形へ変化を期待し、シャンテン数関係なく、落としてしまう");
      else
        frame_explain(seat, "・7,9のカンチャン待ち、5ブロック、6巡以内、断ヤオが狙える",
                      "　良形へ変化を期待し、シャンテン数関係なく、落としてしまう");
      return;
    }
    case 90:
      if (a.block_count_raw <= 5) return;
      pass_90(c);
      return;
    default: return;  // no other situation is scheduled
  }
  int32_t row = 0;
  for (const kanchan_row& r : COMMON) {
    if (situation_mode == 2 && row == ROWS_OF_SITUATION_2) return;
    row++;
    if (run_row(c, r)) return;
  }
}
