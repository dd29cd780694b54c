// Rule 610, called right after rule 600 with the same arguments: edge compounds of a pair of
// 1s with a 2 and a 4 (6, 8 and a pair of 9s) and their kin through the shape matcher; a lone
// tile or a pair's tile beside a compound of pairs and triplets, mostly shapes that can become
// an iipeikou; a kanchan near the edge whose tiles and wait are no dora; and a kanchan joined to
// a toitsu. The first step that chooses ends the rule.
#include "ai/rules_block/rules_block.h"

#include <iterator>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- The matcher steps ----

enum : int8_t {
  M_SINGLE_BESIDE_RYANMEN,  // band 4+; at most two pairs, one single, an open 2,1 inside
  M_1124,                   // band 4+; 2a or 2b by the pairs
  M_SIX_BLOCKS,             // band 4+; six blocks or more
  M_THREE_PAIRS,            // band 4+; six blocks or more and exactly three pairs
  M_ALWAYS,
  M_BAND_2,  // band 2+
};
constexpr int8_t RULE_SM = -1;  // the matcher takes the rule's shanten_mode

struct match_step {
  int8_t when;
  int8_t shanten_mode;
  int8_t pos;
  shape_vector v;
  int16_t sub;
};

// clang-format off
constexpr match_step MATCH_STEPS[] = {
    /* 1 */ {M_SINGLE_BESIDE_RYANMEN, RULE_SM, 4, shape("2, 1, 0, 1, 0, any, any, any, any"), 940},
    /* 2 */ {M_1124, RULE_SM, 4, shape("2, 1, 0, 1, 0, 0, any, any, any"), 0},
    /* 3 */ {M_SIX_BLOCKS, RULE_SM, 4, shape("2, 1, 0, 2, 1, 1, 1, 1, 1"), 980},
    /* 4 */ {M_SIX_BLOCKS, 0, 4, shape("2, 1, 0, 2, 0, 1, 0, 1, 0"), 980},
    /* 5 */ {M_THREE_PAIRS, 0, 1, shape("2, 1, 0, 1, 0, 0, any, any, any"), 980},
    /* 6 */ {M_ALWAYS, RULE_SM, 1, shape("1, 3, 1, 2, 0, 0, any, any, any"), 900},
    /* 7 */ {M_BAND_2, RULE_SM, 2, shape("0, 1, 0, 1, 2, 0, 1, 1, any"), 920},
};
// clang-format on

// ---- The own scans ----

enum : int8_t { SCAN_ANY_HAND, SCAN_SIX_BLOCKS, SCAN_SIX_RAW_BLOCKS };
enum : int8_t { NO_LINES, LINES_IIPEIKOU, LINES_KANCHAN_TOITSU, LINES_KANCHAN_TOITSU_SIX };

struct scan_step {
  int8_t order;
  int8_t depth;  // edge first: distances 0 .. depth-1; one pass: the band (or 5 for none)
  int32_t flags;
  int32_t flags_situation_2;  // further departures with situation_mode 2 ("sm2")
  frame_case a;
  frame_case b;
  int8_t hand = SCAN_ANY_HAND;
  int8_t lines = NO_LINES;
};

// Filters: "standard" keeps to the working band (edge first needs FRAME_IN_BAND for that),
// "no band" leaves it, "no ukeire" drops the acceptance test, "sm2" the shanten test in
// situation 2.
constexpr int32_t STANDARD = FRAME_IN_BAND;
constexpr int32_t NO_UKEIRE = FRAME_UKEIRE_NEVER;
constexpr int32_t SM2 = FRAME_NO_SHANTEN;
constexpr int8_t BAND = FRAME_BAND_ARG;
constexpr int8_t NO_BAND = 5;

// Edge first over distances 0 .. last: case 1 on rank i + 1, case 2 (its mirror) on 9 - i.
constexpr scan_step edge(int8_t last, int32_t flags, frame_case a, int16_t sub_b,
                         int32_t flags_2 = 0) {
  return {SCAN_EDGE_PAIRED, static_cast<int8_t>(last + 1), flags, flags_2, a,
          mirror_case(a, sub_b)};
}
// One pass over the slots, case 1 then its mirror at each slot.
constexpr scan_step pass(int8_t band, int32_t flags, frame_case a, int16_t sub_b) {
  return {SCAN_SLOTS, band, flags, 0, a, mirror_case(a, sub_b)};
}
constexpr scan_step only(scan_step s, int8_t hand) {
  s.hand = hand;
  return s;
}
constexpr scan_step lines(scan_step s, int8_t l) {
  s.lines = l;
  return s;
}

constexpr count_window HELD_2_BELOW = window("from t-2: 1+");
constexpr count_window HELD_7_ABOVE = window("from t+7: 1+");

// Case 1 of each scan as the table writes it.
constexpr frame_case C8 = {.window = window("t-5..t+4: 0, 1, 1, 1, 0, 1|4, 0, 1|2, 1|2, 0"),
                           .rank_lo = 5, .rank_hi = 6, .sub = 800,
                           .together = held_sum(2, 3, {3})};
constexpr frame_case C9 = {.window = window("t-1..t+5: 0, 1, 0, 2, 3, 1, 0"), .rank_lo = 1,
                           .rank_hi = 5, .sub = 700,
                           .refused = {HELD_2_BELOW, window("from t+6: 1+")}};
// At most one copy of t+3 on the table.
constexpr frame_case C10 = {.window = window("t-1..t+6: 0, 1, 0, 1, 1, 2, 2, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 720, .refused = {HELD_2_BELOW, HELD_7_ABOVE},
                            .shown = window("from t+3: <=1")};
constexpr frame_case C11 = {.window = window("t-1..t+6: 0, 1, 0, 1, 1, 2, 2, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 740, .refused = {HELD_2_BELOW, HELD_7_ABOVE}};
constexpr frame_case C12 = {.window = window("t-2..t+6: 0, 0, 2, 2, 1, 1, 0, 1, 0"),
                            .rank_lo = 2, .rank_hi = 4, .sub = 760, .refused = {HELD_7_ABOVE}};
constexpr frame_case C13 = {.window = window("t-1..t+6: 0, 1, 0, 1, 3, 1, 2, 0"), .rank_lo = 1,
                            .rank_hi = 3, .sub = 740, .refused = {HELD_2_BELOW, HELD_7_ABOVE}};
constexpr frame_case C15 = {.window = window("t-1..t+4: 0|3, 1|4, 0, 1, 2, 0|3"), .rank_lo = 1,
                            .rank_hi = 6, .sub = 20, .refused = {HELD_2_BELOW}};
// Step 16 tests the high side first: its case 1 is the pair at the top of 0,1,3,1,2,0.
constexpr frame_case C16 = {.window = window("t-4..t+1: 0, 1, 3, 1, 2, 0"), .rank_lo = 4,
                            .rank_hi = 9, .sub = 40, .refused = {window("from t-5: 1+")}};
constexpr frame_case C17 = {.window = window("t-1..t+4: 0, 1, 3, 1, 2, 0"), .rank_lo = 1,
                            .rank_hi = 6, .sub = 60, .refused = {HELD_2_BELOW}};
// c is not 1.
constexpr frame_case C18 = {.window = window("t-1..t+6: 0|3, 1|4, 0, 1, 2, 0, 0|2|3|4, 0"),
                            .rank_lo = 1, .rank_hi = 4, .sub = 100,
                            .refused = {HELD_2_BELOW, HELD_7_ABOVE}};
// c at most 1.
constexpr frame_case C19 = {.window = window("t-1..t+6: 0, 1|4, 0, 1, 2, <=1, 1, 1"),
                            .rank_lo = 1, .rank_hi = 3, .sub = 120,
                            .refused = {HELD_2_BELOW, HELD_7_ABOVE}};
constexpr frame_case C20 = {.window = window("t-1..t+8: 0, 1|4, 0, 1, 2, 0, 1, 1, 1, 0"),
                            .rank_lo = 1, .rank_hi = 2, .sub = 140};
constexpr frame_case C21 = {.window = window("t-1..t+6: 0, 1|4, 0, 1, 3, 1, 1, 0"), .rank_lo = 1,
                            .rank_hi = 4, .sub = 160, .refused = {HELD_2_BELOW}};
// a and b at least 1, a + b at most 3.
constexpr frame_case C22 = {.window = window("t-1..t+7: 0|3, 1|4, 0, 1, 2, 0, 1|2, 1|2, 0"),
                            .rank_lo = 1, .rank_hi = 3, .sub = 180, .refused = {HELD_2_BELOW},
                            .together = held_sum(5, 6, {2, 3})};
constexpr frame_case C23 = {.window = window("t-3..t+4: 0, 1, 1, 2, 0, 1, 2, 0"), .rank_lo = 3,
                            .rank_hi = 6, .sub = 200, .refused = {window("from t-4: 1+")}};
constexpr frame_case C24 = {.window = window("t-1..t+7: 0, 1|4, 1, 1, 1, 0, 1, 2, 0"),
                            .rank_lo = 1, .rank_hi = 3, .sub = 220,
                            .refused = {HELD_2_BELOW, window("from t+8: 1+")}};
// Step 25 tests the high side first; its mirror writes 230, the code of step 24's mirror.
constexpr frame_case C25 = {.window = window("t-7..t+1: 0, 1, 2, 1, 2, 1, 0, 1|4, 0"),
                            .rank_lo = 7, .rank_hi = 9, .sub = 300,
                            .refused = {window("from t+2: 1+")}};

// The steps after the edge-kanchan group start at FIRST_AFTER_KANCHANS.
// clang-format off
constexpr scan_step SCANS[] = {
    /*  8 */ pass(BAND, 0, C8, 810),
    /*  9 */ edge(4, STANDARD, C9, 710),
    /* 10 */ lines(edge(3, NO_UKEIRE, C10, 730), LINES_IIPEIKOU),
    /* 11 */ edge(3, STANDARD, C11, 750),
    /* 12 */ edge(3, STANDARD | NO_UKEIRE, C12, 770),
    /* 13 */ edge(2, NO_UKEIRE, C13, 750),
    /* 15 */ lines(only(edge(5, STANDARD, C15, 30, SM2), SCAN_SIX_BLOCKS), LINES_KANCHAN_TOITSU),
    /* 16 */ {SCAN_EDGE_PAIRED_HIGH, 6, STANDARD, 0, C16, mirror_case(C16, 50)},
    /* 17 */ edge(5, STANDARD | NO_UKEIRE, C17, 70),
    /* 18 */ edge(3, STANDARD, C18, 110, SM2),
    /* 19 */ edge(2, STANDARD, C19, 130),
    /* 20 */ lines(pass(BAND, 0, C20, 150), LINES_KANCHAN_TOITSU_SIX),
    /* 21 */ edge(3, STANDARD, C21, 170),
    /* 22 */ only(pass(BAND, 0, C22, 190), SCAN_SIX_RAW_BLOCKS),
    /* 23 */ pass(BAND, 0, C23, 210),
    /* 24 */ pass(BAND, 0, C24, 230),
    /* 25 */ pass(BAND, NO_UKEIRE, C25, 230),
};
// clang-format on
constexpr int32_t FIRST_AFTER_KANCHANS = 6;

// ---- The edge-kanchan group ----

// Case 1 at rank i + 1, read from t - 1; case 2 its mirror at 9 - i.
struct kanchan_scan {
  frame_case a;
  int8_t lines_k1;
  int8_t lines_k2;
};
constexpr kanchan_scan KANCHANS[] = {
    {{.window = window("t-1..t+7: 0, 1|4, 0, 1, 0, 0, 1, 1, 0"), .rank_lo = 1, .rank_hi = 2,
      .sub = 900}, 1, 0},
    {{.window = window("t-1..t+7: 0, 1|4, 0, 1, 0, 1, 1, 0, 0"), .rank_lo = 1, .rank_hi = 2,
      .sub = 900}, 0, 0},
    {{.window = window("t-1..t+8: 0, 1|4, 0, 1, 0, 1, 1, 0, 2|3, 0"), .rank_lo = 1,
      .rank_hi = 2, .sub = 900}, 0, 0},
    {{.window = window("t-1..t+4: 0, 1|4, 0, 1, 0, 0"), .rank_lo = 1, .rank_hi = 2, .sub = 920},
     0, 1},
    {{.window = window("t-1..t+8: 0, 1|4, 0, 1, 0, 1, 1, 1, 0, 0"), .rank_lo = 1,
      .rank_hi = 2, .sub = 940}, 0, 0},
    {{.window = window("t-1..t+6: 0, 1|4, 0, 1, 0, 3, 0, 0"), .rank_lo = 1, .rank_hi = 2,
      .sub = 960}, 0, 0},
};

// The kanchan's two tiles and its wait (t .. t+2 read inward) are no dora.
bool kanchan_without_dora(int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  for (int32_t k = 0; k <= 2; k++)
    if (hai_near(ai_analysis.dora_value, t, k * in) > 0) return false;
  return true;
}

// For i = 0, then 1, scans a to f: each one pass over the slots with case 1 at rank i + 1 and
// its mirror at 9 - i. The band is the one the rule was called with; the acceptance is always
// tested and the guard never (the kanchan's own dora test stands for it).
bool edge_kanchans(int32_t seat, int32_t shanten_mode, int32_t dora_guard, int32_t sm,
                   int32_t edge_band_passed) {
  for (int32_t i = 0; i <= 1; i++)
    for (const kanchan_scan& k : KANCHANS) {
      frame_case a = k.a;
      a.rank_lo = a.rank_hi = static_cast<int8_t>(i + 1);
      const frame_case cases[2] = {a, mirror_case(a, static_cast<int16_t>(a.sub + 10))};
      frame_found f;
      if (!frame_cases_find(seat, SCAN_SLOTS, FRAME_BAND_ARG, FRAME_UKEIRE_ALWAYS, cases, 2,
                            shanten_mode, 0, edge_band_passed, f,
                            [](int32_t, int32_t, int32_t t, int32_t which) {
                              return !kanchan_without_dora(t, which);
                            }))
        continue;
      frame_decide(seat, f.slot, 610 + shanten_mode, sm + cases[f.which].sub + dora_guard);
      if (k.lines_k1 != 0) {
        frame_explain(seat, f.which == 0 ? "・0,1,0,1,0,0,1,1,0 の形" : "・0,1,1,0,0,1,0,1,0 の形",
                      "　リャンカンチャンとなる牌が両面待ちの受けとなっている",
                      "　ドラが絡まない限り、カンチャンの中では優先的に落としていく");
      }
      if (k.lines_k2 != 0)
        frame_explain(seat, "・牌効率を重視し、端の方のカンチャンを捨てる",
                      "　カンチャンの牌と待ち牌がドラではない");
      return true;
    }
  return false;
}

// ---- The rule ----

// An open hand, or a quick-win hand sure of a yaku, takes every rank.
bool raises_band(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.naki_open > 0) return true;
  if (p.ai_agari_first != 1) return false;
  return (p.ai_yaku == AI_YAKU_TANYAO && rule.kuitan == 1 && a.yaochuu_count <= 1) ||
         a.yakuhai_sets >= 1 || seat_naki[seat].yakuhai_count >= 1;
}

bool match_runs(const match_step& m, int32_t band) {
  const ai_analysis_record& a = ai_analysis;
  switch (m.when) {
    case M_SINGLE_BESIDE_RYANMEN:
      return band >= 4 && a.toitsu_count <= 2 && a.shape_single == 1 &&
             a.shape_21_open_inner >= 1;
    case M_1124: return band >= 4;
    case M_SIX_BLOCKS: return band >= 4 && a.block_count >= 6;
    case M_THREE_PAIRS: return band >= 4 && a.block_count >= 6 && a.toitsu_count == 3;
    case M_BAND_2: return band >= 2;
    default: return true;
  }
}

bool scan_runs(const scan_step& s) {
  switch (s.hand) {
    case SCAN_SIX_BLOCKS: return ai_analysis.block_count >= 6;
    case SCAN_SIX_RAW_BLOCKS: return ai_analysis.block_count_raw >= 6;
    default: return true;
  }
}

void explain_scan(int32_t seat, const scan_step& s, int32_t which) {
  switch (s.lines) {
    case LINES_IIPEIKOU:
      frame_explain(seat,
                    which == 0 ? "・0,1,0,1,1,2,2,0 の形、一盃口になる待ち牌が2枚以上残っている"
                               : "・0,2,2,1,1,0,1,0 の形、一盃口になる待ち牌が2枚以上残っている",
                    "　一盃口になることを期待し、関係ない離れている牌を捨てていく");
      return;
    case LINES_KANCHAN_TOITSU_SIX:
      if (ai_analysis.block_count < 6) return;
      [[fallthrough]];
    case LINES_KANCHAN_TOITSU:
      frame_explain(seat, "・カンチャンと対子が繋がっている形",
                    "　6ブロック以上ある場合は、優先的に落として構わない");
      return;
    default: return;
  }
}

// One own scan; true when it chose.
bool run_scan(int32_t seat, const scan_step& s, int32_t shanten_mode, int32_t dora_guard,
              int32_t situation_mode, int32_t band) {
  if (!scan_runs(s)) return false;
  const int32_t flags = s.flags | (situation_mode == 2 ? s.flags_situation_2 : 0);
  const frame_case cases[2] = {s.a, s.b};
  frame_found f;
  if (!frame_cases_find(seat, s.order, s.depth, flags, cases, 2, shanten_mode, dora_guard, band,
                        f))
    return false;
  frame_decide(seat, f.slot, 610 + shanten_mode,
               situation_mode * 1000 + cases[f.which].sub + dora_guard);
  explain_scan(seat, s, f.which);
  return true;
}

}  // namespace

void ai_rule_610_edge_1124_kanchan(int32_t shanten_mode, int32_t dora_guard,
                                   int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.toitsu_count == 1 && shanten_mode == 1) dora_guard = 1;
  if (situation_mode == 1 && a.block_count <= 5) return;
  if (situation_mode == 2 &&
      !(a.block_count == 5 && a.toitsu_count >= 2 && seat_kawa[seat].count <= 5 &&
        a.shape_1111_inner_far + a.shape_121_far >= 2))
    return;
  if (situation_mode == 3 && !(a.block_count >= 6 && a.toitsu_count >= 3)) return;
  // The edge-kanchan group keeps the band as passed; every other step uses the working band.
  const int32_t band_passed = edge_band;
  int32_t band = frame_band(edge_band);
  if (situation_mode >= 0 && situation_mode <= 2 && a.block_count >= 6 && a.toitsu_count >= 2 &&
      raises_band(seat))
    band = 5;

  const int32_t sm = situation_mode * 1000;
  for (const match_step& m : MATCH_STEPS) {
    if (!match_runs(m, band)) continue;
    int32_t pass_mode = m.shanten_mode == RULE_SM ? shanten_mode : m.shanten_mode;
    int32_t sub = m.sub;
    if (m.when == M_1124) {
      // 2a: one pair besides the live value pairs, or a value triplet: the 4 goes whatever its
      // acceptance; 2b: only with the best acceptance.
      const bool few_pairs = a.toitsu_count - a.yakuhai_toitsu_live == 1 || a.yakuhai_sets >= 1;
      pass_mode = few_pairs ? 0 : 1;
      sub = few_pairs ? 960 : 980;
    }
    if (ai_shape_match(seat, pass_mode, dora_guard, m.pos, 610, sm + sub, m.v, 1) != 1) continue;
    if (m.when == M_THREE_PAIRS)
      frame_explain(seat, "・端 1,1,2,4 (6,8,9,9) の形。6ブロック以上、頭候補が3つ",
                    "　頭候補が2つなら4(6)、頭候補が3つか4(6)がドラなら1(9)を捨てる",
                    "　門前で対子が4か5つある場合、受けが悪いなら七対子も考えていく");
    return;
  }

  for (int32_t i = 0; i < FIRST_AFTER_KANCHANS; i++)
    if (run_scan(seat, SCANS[i], shanten_mode, dora_guard, situation_mode, band)) return;
  if ((situation_mode == 0 || situation_mode == 1) && a.shape_penchan == 0 &&
      edge_kanchans(seat, shanten_mode, dora_guard, sm, band_passed))
    return;
  for (int32_t i = FIRST_AFTER_KANCHANS; i < static_cast<int32_t>(std::size(SCANS)); i++)
    if (run_scan(seat, SCANS[i], shanten_mode, dora_guard, situation_mode, band)) return;
}
