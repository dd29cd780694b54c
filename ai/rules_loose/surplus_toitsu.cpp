// Rule 310: the pairs of a hand with six or more blocks, or pairs that cannot all be used, are
// thinned out: two pairs at one suit edge that make one set at most, loose number pairs, a
// guest-wind pair, a pair beside a run or a triplet, three pairs two ranks apart; besides, a
// single beside a triplet when a live value pair is the only other head, and one tile of a
// triplet with singles beside it. Open hands are served too. Most scans can be narrowed to the
// suit edges (edge_band) and to pairs with enough known copies (min_known: 2 lets every pair
// through, 4 only pairs whose other copies are all out).
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/toitsu_scan.h"
#include "state/match_state.h"

namespace {

// ---- Lines ----

constexpr const char* V1[] = {"・端の対子2組で2面子作るのは厳しいので、1面子か1対子で考える",
                              "　6ブロック以上、1(9)と3(7)の対子があり、他には繋がりがない"};
constexpr const char* V2[] = {"・端の対子2組で2面子作るのは厳しいので、1面子か1対子で考える",
                              "　6ブロック以上、2(8)と4(6)の対子があり、他には繋がりがない"};
constexpr const char* V3[] = {"・6ブロック以上、待ちがない繋がりのない数牌の対子が2つ以上",
                              "　対子が3つ以上あるなら対子を落としていくと牌効率は良くなる",
                              "　対々和系か七対子を考えないのなら、対子は2つ以内にしていく"};
constexpr const char* V4[] = {"・役牌の面子を2つ以上ではなく1つで考え、牌効率を重視して打つ",
                              "　6ブロック以上、対子が3組以上、繋がりのない数牌の対子を落とす",
                              "　対子が3つ以上あるなら対子を落としていくと牌効率は良くなる",
                              "　対々和系か七対子を考えないのなら、対子は2つ以内にしていく"};
constexpr const char* V5[] = {"・対子に順子がくっ付いた形(0,0,2,1,1,1,0,0)、対子が2つ",
                              "　3面待ちに変化する可能性があるので、ここの対子を落とす"};
constexpr const char* V6[] = {"・0,1,3,1,0 の形、役牌の対子がある、他に頭候補がある",
                              "　役牌が刻子になった時、入れ替えられるよう刻子の形にする"};

enum : int8_t { LINES_NONE, LINES_V1, LINES_V2, LINES_V3, LINES_V4, LINES_V5, LINES_V6 };

template <std::size_t N>
void explain(int32_t seat, const char* const (&lines)[N]) {
  for (const char* l : lines) ai_explain_add(seat, l);
}
void explain_set(int32_t seat, int8_t set) {
  switch (set) {
    case LINES_V1: explain(seat, V1); break;
    case LINES_V2: explain(seat, V2); break;
    case LINES_V3: explain(seat, V3); break;
    case LINES_V4: explain(seat, V4); break;
    case LINES_V5: explain(seat, V5); break;
    case LINES_V6: explain(seat, V6); break;
    default: break;
  }
}

// ---- Rows ----

// The candidate's shanten departures: best shanten only; the acceptance too when shanten_mode
// is 1 (+ukeire); the acceptance whatever it is.
enum : int8_t { SHANTEN_ONLY, PLUS_UKEIRE, FULL_TEST };

// A scan row: its walk, whether edge_band applies, the shanten test, the red tests (the slot is
// not the red five; the hand holds no red copy of the tile), the known-copies test, and its
// case as written (a) and mirrored (b, when the row has one).
struct scan_row {
  toitsu_walk walk = WALK_SLOTS;
  bool edge = false;
  int8_t shanten = SHANTEN_ONLY;
  bool red_slot = false;
  bool red_held = false;
  bool known = false;
  toitsu_case a;
  toitsu_case b = {};
  int8_t lines = LINES_NONE;
};

// A matcher row: m 1 or the rule's own shanten_mode (M_ARG).
constexpr int8_t M_ARG = -1;
struct match_row {
  int8_t m;
  int8_t pos;
  shape_vector v;
  int16_t variant;
  int8_t lines = LINES_NONE;
};

constexpr toitsu_walk EDGE_IN = walk_bands({0, 1, 2, 3, 4});
constexpr toitsu_walk EDGE_IN_NO_ENDS = walk_bands({1, 2, 3, 4});
constexpr toitsu_walk MIDDLE_OUT = walk_bands({4, 3, 2, 1, 0});

constexpr count_window HELD_2_BELOW = window("from t-2: 1+");
constexpr count_window HELD_2_ABOVE = window("from t+2: 1+");

// Situations 90 to 92.
constexpr match_row S90[] = {
    {M_ARG, 1, shape("2,0,2,0,0,any,any,any,any"), 600, LINES_V1},
    {M_ARG, 2, shape("0,2,0,2,0,0,any,any,any"), 600, LINES_V2},
};
// S91 asks for every copy known whatever min_known is (tested apart); its red test is the
// held one only.
constexpr scan_row S91 = {.walk = EDGE_IN, .edge = true, .red_held = true,
                          .a = {.window = window("from t-1: 0, [2], 0"),
                                .veto = {HELD_2_BELOW, HELD_2_ABOVE}, .sub = 700},
                          .lines = LINES_V3};
constexpr scan_row S92 = {.walk = EDGE_IN_NO_ENDS, .edge = true, .shanten = PLUS_UKEIRE,
                          .red_slot = true, .red_held = true, .known = true,
                          .a = {.window = window("from t-2: 0, 0, [2], 0, 0"), .sub = 880},
                          .lines = LINES_V4};

// The common list.
constexpr match_row M1_6[] = {
    {1, 1, shape("2,1,1,1,0,1,0,1,0"), 700},
    {1, 6, shape("2,1,1,1,0,2,0,2,0"), 720},
    {M_ARG, 2, shape("1,2,1,2,0,0,any,any,any"), 600},
    {M_ARG, 1, shape("2,1,1,2,0,then any"), 620},
    {M_ARG, 4, shape("2,1,1,2,0,then any"), 640},
    {M_ARG, 1, shape("2,0,2,1,1,2,0,any,any"), 660},
};
constexpr match_row M7_11[] = {
    {M_ARG, 3, shape("1,1,3,0,0,then any"), 620},
    {M_ARG, 3, shape("1,1,3,0,1,1,0,0,any"), 600},
    {M_ARG, 3, shape("1,1,3,0,1,1,1,0,0"), 600},
    {M_ARG, 3, shape("1,1,3,0,2,0,0,any,any"), 600},
    {M_ARG, 3, shape("1,1,3,0,3,0,0,any,any"), 600},
};

constexpr toitsu_case R1_A = {.window = window("from t-1: 0, [2], 0, 1, 0, 1, 0"), .rank_lo = 1,
                              .rank_hi = 5, .sub = 900};
constexpr scan_row R1 = {.shanten = FULL_TEST, .red_slot = true, .a = R1_A,
                         .b = mirror_toitsu_case(R1_A, 910)};
constexpr toitsu_case R2_A = {.window = window("from t-2: 0, 0, [2], 1, 1, 1, 0, 0"),
                              .rank_lo = 2, .rank_hi = 5, .sub = 800};
constexpr scan_row R2 = {.edge = true, .shanten = PLUS_UKEIRE, .red_slot = true, .a = R2_A,
                         .b = mirror_toitsu_case(R2_A, 810), .lines = LINES_V5};
constexpr toitsu_case R3_A = {.window = window("from t-1: 0, [2], 1, 2, 2, 0"), .rank_lo = 1,
                              .rank_hi = 5, .veto = {HELD_2_BELOW}, .sub = 800};
constexpr scan_row R3 = {.edge = true, .red_slot = true, .a = R3_A,
                         .b = mirror_toitsu_case(R3_A, 810)};
constexpr toitsu_case R5_A = {.window = window("from t: [2], 0, 0"), .rank_lo = 1, .rank_hi = 1,
                              .sub = 210};
constexpr scan_row R5 = {.shanten = PLUS_UKEIRE, .known = true, .a = R5_A,
                         .b = mirror_toitsu_case(R5_A, 220)};
constexpr toitsu_case R7_A = {.window = window("from t: [2], 1, 1, 1"), .rank_lo = 1,
                              .rank_hi = 1, .sub = 120};
constexpr scan_row R7 = {.shanten = PLUS_UKEIRE, .known = true, .a = R7_A,
                         .b = mirror_toitsu_case(R7_A, 120)};
constexpr toitsu_case R8_A = {.window = window("from t-1: 0, [2], 1, 3, 1, 0"), .rank_lo = 1,
                              .rank_hi = 6, .veto = {HELD_2_BELOW, window("from t+5: 1|4")},
                              .sub = 700};
constexpr scan_row R8 = {.walk = EDGE_IN, .edge = true, .shanten = PLUS_UKEIRE,
                         .red_slot = true, .red_held = true, .known = true, .a = R8_A,
                         .b = mirror_toitsu_case(R8_A, 710)};
// R9 and R10 read the same shapes: R9 (exactly two pairs) from the 5s outward whatever the band,
// R10 from the 1s and 9s inward within it.
constexpr toitsu_case R9_A = {.window = window("from t-1: 0, [2], 1, 1, 1, 2, 0"), .rank_lo = 1,
                              .rank_hi = 5, .veto = {HELD_2_BELOW}, .sub = 740};
constexpr scan_row R9 = {.walk = MIDDLE_OUT, .shanten = PLUS_UKEIRE, .red_slot = true,
                         .red_held = true, .known = true, .a = R9_A,
                         .b = mirror_toitsu_case(R9_A, 750)};
constexpr toitsu_case R10_A = {.window = R9_A.window, .rank_lo = 1, .rank_hi = 5,
                               .veto = {HELD_2_BELOW}, .sub = 720};
constexpr scan_row R10 = {.walk = EDGE_IN, .edge = true, .shanten = PLUS_UKEIRE, .red_slot = true,
                          .red_held = true, .known = true, .a = R10_A,
                          .b = mirror_toitsu_case(R10_A, 730)};
constexpr toitsu_case R11_A = {.window = window("from t-1: 0, [1], 3, 1, 0"), .rank_lo = 1,
                               .rank_hi = 7, .veto = {HELD_2_BELOW, window("from t+4: 1+")},
                               .sub = 580};
constexpr scan_row R11 = {.walk = EDGE_IN, .red_slot = true, .a = R11_A,
                          .b = mirror_toitsu_case(R11_A, 590), .lines = LINES_V6};
constexpr scan_row R12 = {.walk = MIDDLE_OUT, .edge = true, .shanten = PLUS_UKEIRE,
                          .red_slot = true, .red_held = true, .known = true,
                          .a = {.window = window("from t-2: 0, 1, [3], 1, 0"),
                                .veto = {window("from t-3: 1+"), window("from t+3: 1+")},
                                .sub = 600}};
constexpr toitsu_case R13_A = {.window = window("from t-2: 0, 1, [3], 1, 0, 1, 1, 0"),
                               .rank_lo = 2, .rank_hi = 4, .veto = {window("from t-3: 1+")},
                               .sub = 620};
constexpr scan_row R13 = {.edge = true, .shanten = PLUS_UKEIRE, .red_slot = true,
                          .red_held = true, .known = true, .a = R13_A,
                          .b = mirror_toitsu_case(R13_A, 620)};
constexpr toitsu_case R14_A = {.window = window("from t-2: 0, 0, [2], 0, 2, 0, 0"), .sub = 500};
constexpr scan_row R14 = {.walk = EDGE_IN_NO_ENDS, .edge = true, .red_slot = true,
                          .red_held = true, .known = true, .a = R14_A,
                          .b = mirror_toitsu_case(R14_A, 510)};
constexpr scan_row R15 = {.walk = EDGE_IN_NO_ENDS, .edge = true, .shanten = PLUS_UKEIRE,
                          .red_slot = true, .red_held = true, .known = true,
                          .a = {.window = window("from t-2: 0, 0, [2], 0, 0"), .sub = 310}};
constexpr toitsu_case R16_A = {.window = window("from t-2: 0, 0, [2], 0, 1, 1"), .rank_lo = 2,
                               .rank_hi = 5, .sub = 400};
constexpr scan_row R16 = {.walk = EDGE_IN_NO_ENDS, .edge = true, .red_slot = true,
                          .red_held = true, .known = true, .a = R16_A,
                          .b = mirror_toitsu_case(R16_A, 410)};
constexpr scan_row R17 = {.shanten = PLUS_UKEIRE, .red_slot = true,
                          .a = {.window = window("from t-3: 0, 2, 0, [2], 0, 2, 0"), .rank_lo = 3,
                                .rank_hi = 7,
                                .veto = {window("from t-4: 1+, any, any, any, any, any, any, any, 1+")},
                                .sub = 0}};
constexpr scan_row R18 = {.shanten = PLUS_UKEIRE, .red_slot = true,
                          .a = {.window = window("from t-3: 0, 1|2, 0, [2], 0, 1|2, 0"),
                                .rank_lo = 3, .rank_hi = 7,
                                .veto = {window("from t-4: 1+"), window("from t+4: 1+")},
                                .sub = 20}};
// R19: a bare pair, refused when it would leave a single or a pair-pair two ranks away loose
// (a rank past the suit end reads "not held", which keeps those vetoes inside the suit).
constexpr scan_row R19 = {.walk = EDGE_IN_NO_ENDS, .edge = true, .red_slot = true,
                          .red_held = true, .known = true,
                          .a = {.window = window("from t-1: 0, [2], 0"),
                                .veto = {window("from t-2: 1+, any, any, any, 1+"),
                                         window("from t-3: 0, 1"), window("from t+2: 1, 0"),
                                         window("from t-4: 0, 2, 2"), window("from t+2: 2, 2, 0")},
                                .sub = 500}};
constexpr toitsu_case R20_A = {.window = window("from t-2: 0|3, 0, [2], 1, 1, 1, 0"),
                               .rank_lo = 2, .rank_hi = 6, .sub = 600};
constexpr scan_row R20 = {.walk = walk_bands({1, 2, 3, 4, 5}), .edge = true,
                          .shanten = PLUS_UKEIRE, .red_slot = true, .known = true, .a = R20_A,
                          .b = mirror_toitsu_case(R20_A, 610)};
constexpr toitsu_case R21_A = {.window = window("from t-1: 0, [2], 0, 1, 0, 2, 0"), .rank_lo = 1,
                               .rank_hi = 5, .veto = {HELD_2_BELOW, window("from t+6: 1+")},
                               .sub = 700};
constexpr scan_row R21 = {.walk = EDGE_IN, .edge = true, .shanten = PLUS_UKEIRE,
                          .red_slot = true, .known = true, .a = R21_A,
                          .b = mirror_toitsu_case(R21_A, 710)};
constexpr toitsu_case R22_A = {.window = window("from t-2: 0, 3, [2], 0"), .rank_lo = 2,
                               .rank_hi = 9, .veto = {HELD_2_ABOVE}, .sub = 200};
constexpr scan_row R22 = {.edge = true, .shanten = PLUS_UKEIRE, .red_slot = true,
                          .red_held = true, .known = true, .a = R22_A,
                          .b = mirror_toitsu_case(R22_A, 210)};

// ---- The call ----

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t min_known;
  int32_t situation;
  int32_t edge_band;
};

void decide(const call& c, int32_t slot, int32_t variant) {
  frame_decide(c.seat, slot, 310 + c.shanten_mode, c.situation * 1000 + variant);
}

// The row's first candidate (every one a number tile with the plan's mark and no dora) that
// fits its case and `extra(slot, t, which)`; on a find, the decision and the row's lines.
template <class Extra>
bool run(const call& c, const scan_row& r, const Extra& extra) {
  int32_t flags = r.red_slot ? 0 : FRAME_GUARD_DORA_ONLY;
  if (r.shanten == SHANTEN_ONLY) flags |= FRAME_UKEIRE_NEVER;
  if (r.shanten == FULL_TEST) flags |= FRAME_UKEIRE_ALWAYS;
  int32_t which = -1;
  const int32_t slot = toitsu_find(
      c.seat, r.walk, c.shanten_mode, r.edge ? c.edge_band : 5, flags,
      [&](int32_t s, int32_t t) {
        if (r.known && ai_analysis.seen_self[t] < c.min_known) return -1;
        if (r.red_held && ai_analysis.aka_held[t] != 0) return -1;
        const int32_t w = toitsu_first_case(t, r.a, r.b);
        return w >= 0 && extra(s, t, w) ? w : -1;
      },
      which);
  if (slot < 0) return false;
  decide(c, slot, which == 0 ? r.a.sub : r.b.sub);
  explain_set(c.seat, r.lines);
  return true;
}
bool run(const call& c, const scan_row& r) {
  return run(c, r, [](int32_t, int32_t, int32_t) { return true; });
}

template <std::size_t N>
bool match_rows(const call& c, const match_row (&rows)[N]) {
  for (const match_row& r : rows) {
    const int32_t m = r.m == M_ARG ? c.shanten_mode : r.m;
    if (ai_shape_match(c.seat, m, 1, r.pos, 310, c.situation * 1000 + r.variant, r.v, 1) == 1) {
      explain_set(c.seat, r.lines);
      return true;
    }
  }
  return false;
}

// A guest-wind pair (R4 with the known-copies test, R6 without), best shanten only.
bool otakaze_pair(const call& c, bool known, int32_t variant) {
  int32_t which = -1;
  const int32_t slot = toitsu_find(
      c.seat, WALK_SLOTS, c.shanten_mode, 5,
      FRAME_HONOURS | FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
      [&](int32_t, int32_t t) {
        if (!toitsu_is_otakaze_pair(c.seat, t)) return -1;
        return !known || ai_analysis.seen_self[t] >= c.min_known ? 0 : -1;
      },
      which);
  if (slot < 0) return false;
  decide(c, slot, variant);
  return true;
}

void common(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count == 6 && a.toitsu_count == 2 && a.shape_pair_open + a.jihai_toitsu == 1 &&
      a.shape_21_open_inner == 1)
    return;
  if (match_rows(c, M1_6)) return;
  if (a.toitsu_count >= 2 && c.shanten_mode == 1 && run(c, R1)) return;
  if (a.toitsu_count == 2 && run(c, R2)) return;
  if (run(c, R3)) return;
  if (otakaze_pair(c, true, 10)) return;
  if (run(c, R5)) return;
  if (otakaze_pair(c, false, 20)) return;
  if (a.block_count >= 6 && run(c, R7)) return;
  if (run(c, R8)) return;
  if (a.toitsu_count == 2 && run(c, R9)) return;
  if (run(c, R10)) return;
  if (a.yakuhai_toitsu_live > 0 && a.toitsu_count - a.yakuhai_toitsu_live == 1 &&
      run(c, R11, [](int32_t, int32_t t, int32_t which) {
        // Neither the rank below the single nor the other single is a dora.
        const int32_t in = which == 0 ? 1 : -1;
        const int32_t* d = ai_analysis.dora_value;
        return hai_near(d, t, -in) == 0 && hai_near(d, t, 2 * in) == 0;
      }))
    return;
  if (run(c, R12)) return;
  if (run(c, R13)) return;
  if (match_rows(c, M7_11)) return;
  if (a.toitsu_count == 3 && run(c, R14)) return;
  if (run(c, R15)) return;
  if (run(c, R16)) return;
  if (run(c, R17)) return;
  if (run(c, R18)) return;
  // R19 asks for the acceptance too with shanten_mode 1, except for a 2 or an 8.
  if (run(c, R19, [&c](int32_t slot, int32_t t, int32_t) {
        const int32_t r = t % 10;
        return c.shanten_mode != 1 || r == 2 || r == 8 ||
               ai_analysis.ukeire_after[slot] == ai_analysis.ukeire_best;
      }))
    return;
  if (run(c, R20)) return;
  if ((a.toitsu_count <= 2 || frame_band(c.edge_band) == 5) && run(c, R21)) return;
  run(c, R22);
}

// Entry 4: a closed hand on its way to four concealed triplets: five or more triplets and
// hardly seen pairs, at least one triplet, and at most one copy of all its pairs on the table.
bool concealed_triplets_in_making() {
  const int32_t* n = ai_analysis.tehai_count;
  int32_t triplets = 0, live_pairs = 0, pairs_seen = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (n[t] >= 3) triplets++;
    if (n[t] == 2) {
      if (seen_public[t] <= 1) live_pairs++;
      pairs_seen += seen_public[t];
    }
  }
  return triplets + live_pairs >= 5 && triplets >= 1 && pairs_seen <= 1;
}

// Situation 9: four pairs, three of them two ranks apart in one suit (2 _ 2 _ 2), open at one
// end at least.
bool three_pairs_two_apart() {
  static constexpr count_window ROW = window("0 2 0 2 0 2 0");
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t s = 0; s < 3; s++)
    for (int32_t i = 1; i <= 5; i++) {
      if (!suit_shows_from(n, s, i - 1, ROW)) continue;
      const bool closed_below = suit_rank(n, s, i - 2) > 0;
      const bool closed_above = suit_rank(n, s, i + 6) > 0;
      if (!(closed_below && closed_above)) return true;
    }
  return false;
}

}  // namespace

void ai_rule_310_surplus_toitsu(int32_t shanten_mode, int32_t min_known, int32_t situation_mode,
                                int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  const bool closed = p.naki_open == 0;
  if ((p.ai_yaku == AI_YAKU_CHIITOI && p.ai_yaku_sub == 1) || p.ai_yaku == AI_YAKU_TOITOI ||
      p.ai_yaku == AI_YAKU_SUUANKOU || p.ai_yaku == AI_YAKU_ROUTOU)
    return;
  if (a.block_count <= 4 || a.toitsu_kinds <= 1) return;
  if (closed && concealed_triplets_in_making()) return;
  if (closed && a.toitsu_count == 2 && a.toitsu_kinds == 5) return;
  if (a.yakuhai_sets == 0 && a.yakuhai_toitsu_live == 1 &&
      a.toitsu_count - a.yakuhai_toitsu_live <= 1 &&
      (p.ai_risk != 0 || (!closed && p.ai_yaku == AI_YAKU_YAKUHAI)))
    return;
  const int32_t run_shapes = a.shape_21_open_inner + a.shape_2211_inner + a.shape_21111 +
                             a.shape_12111 + a.shape_123 + a.shape_132;
  if (a.toitsu_count == 2 && run_shapes == 1) return;
  if (a.yakuhai_sets == 0 && a.toitsu_count - a.yakuhai_toitsu_live == 1) return;
  if (p.ai_yaku == AI_YAKU_SANSHOKU || p.ai_yaku == AI_YAKU_ITTSU) return;

  call c{seat, shanten_mode, min_known, situation_mode, edge_band};
  const int32_t open_pairs = a.shape_pair_open + a.jihai_toitsu;
  switch (situation_mode) {
    case 0:
      if (open_pairs - a.yakuhai_toitsu_live == 1 && a.shape_single >= 1) return;
      break;
    case 1:
      if (a.block_count < 6 || a.toitsu_count < 3) return;
      break;
    case 2:
      if (a.block_count < 6) return;
      c.shanten_mode = 1;
      break;
    case 5:
      if (a.block_count < 6 || a.toitsu_count < 2 || open_pairs <= 0) return;
      if (a.toitsu_count == 2 &&
          (a.yakuhai_sets > 0 || (p.ai_yaku == AI_YAKU_TANYAO && a.yaochuu_count == 0)))
        return;
      if (a.toitsu_count == 2 && a.shape_21_open_inner >= 1) return;
      c.shanten_mode = 0;
      break;
    case 6:
      if (a.block_count < 6 || a.toitsu_count < 3 || open_pairs <= 0) return;
      break;
    case 7:
      if (a.block_count < 6 || a.toitsu_count < 2 || open_pairs <= 0 || a.shape_single != 0)
        return;
      c.shanten_mode = 0;
      break;
    case 9:
      if (a.toitsu_count != 4 || !three_pairs_two_apart()) return;
      c.shanten_mode = 0;
      break;
    case 90:
      if (a.block_count >= 6) match_rows(c, S90);
      return;
    case 91:
      if (a.block_count >= 6 && a.toitsu_count >= 2 && a.shape_pair_far + a.jihai_toitsu >= 2)
        run(c, S91, [](int32_t, int32_t t, int32_t) { return ai_analysis.seen_self[t] == 4; });
      return;
    case 92:
      if (a.block_count >= 6 && a.toitsu_count >= 3 && a.yakuhai_toitsu_live >= 2) run(c, S92);
      return;
    default:
      // Modes the schedule never passes (3, 4, 8) have no gate of their own.
      break;
  }
  common(c);
}
