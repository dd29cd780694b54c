// Rule 320: two pairs of neighbouring ranks (4,4,5,5) count as two blocks although together
// they make one set and a head at most. When the hand has blocks or heads to spare, such
// adjacent pairs are taken as one block and a tile of them goes; the rule also finds them
// beside or inside runs, at both ends of a run, beside a kanchan, as a 1,1,2,2 (8,8,9,9) whose
// waits are out, and in shapes that keep a red five's acceptance. Situation 4 (three heads) and
// 6 (a dead 1,1,2,2) have branch sets of their own; the other modes gate the common list.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/toitsu_scan.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Lines ----

constexpr const char* T1[] = {"・隣接している対子を2ブロックではなく、1ブロックで考える",
                              "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう"};
constexpr const char* T2[] = {"・順子の左右に対子がある形",
                              "　対子を1枚落として2ブロックで考えると受けが広くなる"};
constexpr const char* T3[] = {"・隣接している対子を2組に順子が複合している形",
                              "　隣接している対子を2ブロックではなく、1ブロックで考える",
                              "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう"};
// T4 is T3 followed by these two.
constexpr const char* T4_MORE[] = {"　一盃口や平和を考慮しないのなら、左端2を落とすのが良い",
                                   "　副露はこれらの役は関係なので、左端を優先して落としている"};
constexpr const char* T5[] = {"・隣接している対子を2組に順子が複合している形 (0,2,3,1,1,0)",
                              "　隣接している対子を2ブロックではなく、1ブロックで考える",
                              "　6ブロック以上、他にも頭候補がある場合は1枚落としてしまう",
                              "　一盃口や平和を考慮しないのなら、右端2を落とすのが良い",
                              "　副露はこれらの役は関係なので、右端を優先して落としている"};
constexpr const char* T6_HEAD = "・隣接している対子を2ブロックではなく、1ブロックで考える";
constexpr const char* T6_KEEPS_RED = "　赤ドラを残せる形を維持しておく";
constexpr const char* T6_KEEPS_RED_WAIT = "　赤ドラの受け入れが残る形を維持しておく";
constexpr const char* T7[] = {"・対子2組にカンチャンが付いた形",
                              "　効率を考え、3ブロックではなく、1枚落として2ブロックで考える"};
constexpr const char* T8[] = {"・隣接している対子を2ブロックではなく、1ブロックで考える"};
constexpr const char* T9_1122_NONE = "・1,1,2,2 の形。対子の待ちがない。どちらか1枚を落とす";
constexpr const char* T9_1122_FEW = "・1,1,2,2 の形。対子の待ちが少ない。どちらか1枚を落とす";
constexpr const char* T9_8899_NONE = "・8,8,9,9 の形。対子の待ちがない。どちらか1枚を落とす";
constexpr const char* T9_8899_FEW = "・8,8,9,9 の形。対子の待ちが少ない。どちらか1枚を落とす";

enum : int8_t { LINES_NONE, LINES_T1, LINES_T2, LINES_T3, LINES_T4, LINES_T5, LINES_T7, LINES_T8 };

template <std::size_t N>
void explain(int32_t seat, const char* const (&lines)[N]) {
  for (const char* l : lines) ai_explain_add(seat, l);
}
void explain_set(int32_t seat, int8_t set) {
  switch (set) {
    case LINES_T1: explain(seat, T1); break;
    case LINES_T2: explain(seat, T2); break;
    case LINES_T3: explain(seat, T3); break;
    case LINES_T4:
      explain(seat, T3);
      explain(seat, T4_MORE);
      break;
    case LINES_T5: explain(seat, T5); break;
    case LINES_T7: explain(seat, T7); break;
    case LINES_T8: explain(seat, T8); break;
    default: break;
  }
}

// ---- Rows ----

// Passes by rank, as bands (band b: ranks b + 1 and 9 - b).
constexpr toitsu_walk EDGE_IN_NO_ENDS = walk_bands({1, 2, 3, 4});   // 2|8, 3|7, 4|6, 5
constexpr toitsu_walk MIDDLE_OUT_3 = walk_bands({4, 3, 2});         // 5, 4|6, 3|7
constexpr toitsu_walk NEAR_MIDDLE_FIRST = walk_bands({3, 2, 1, 4});  // 4|6, 3|7, 2|8, 5

// A matcher row: one vector tried at pos, then (when set) at pos2; m is the rule's
// shanten_mode, or 0 for the last row.
struct match_row {
  int8_t pos;
  int8_t pos2;
  shape_vector v;
  int16_t variant;
  int8_t lines;
};
constexpr match_row M1_18[] = {
    {1, 2, shape("2,2,0,1,1,1,0,any,any"), 900, LINES_T1},
    {1, 2, shape("2,2,0,3,0,0,any,any,any"), 920, LINES_T1},
    {1, 2, shape("2,2,1,1,1,0,any,any,any"), 300, LINES_T1},
    {1, 4, shape("1,1,1,2,2,0,0,any,any"), 320, LINES_T1},
    {1, 5, shape("2,1,1,1,2,0,0,any,any"), 340, LINES_T2},
    {1, 5, shape("2,1,1,1,2,0,1,1,0"), 360, LINES_T2},
    {1, 2, shape("2,2,1,2,2,1,0,0,any"), 400, LINES_T1},
    {1, 2, shape("2,2,0,1,1,0,any,any,any"), 420, LINES_T1},
    {1, 2, shape("2,2,0,2,0,0,any,any,any"), 440, LINES_T1},
};
constexpr match_row M19 = {6, 0, shape("0,1,1,1,2,2,0,0,any"), 460, LINES_T1};
constexpr match_row M20 = {2, 0, shape("2,2,0,1,1,1,1,0,any"), 820, LINES_T8};

// An inline row: its walk, whether edge_band applies, the filter's shanten and red departures,
// whether the hand may hold no red copy of the tile (the strict filter), its two cases, the
// lines of each, and whether situation 2 refuses a case whose partner pair is a dora.
struct scan_row {
  toitsu_walk walk = WALK_SLOTS;
  bool edge = true;
  int32_t flags = 0;
  bool red_held = false;
  toitsu_case a;
  toitsu_case b;
  int8_t lines_a = LINES_T1;
  int8_t lines_b = LINES_T1;
  int8_t partner_a = 0;  // offset of the pair whose dora refuses case a in situation 2 (0: none)
  int8_t partner_b = 0;
};

// Situation 4: the lower, then the upper of two bare adjacent pairs (neither a dora partner).
constexpr scan_row S4 = {
    .walk = EDGE_IN_NO_ENDS, .flags = FRAME_UKEIRE_ALWAYS, .red_held = true,
    .a = {.window = window("from t-2: 0, 0, [2], 2, 0, 0"), .rank_lo = 2, .rank_hi = 7, .sub = 980},
    .b = {.window = window("from t-3: 0, 0, 2, [2], 0, 0"), .rank_lo = 3, .rank_hi = 8, .sub = 990}};

constexpr toitsu_case V2_A = {.window = window("from t-6: 0, 0, 2, 2, 1, 1, [1], 0"),
                              .rank_lo = 6, .rank_hi = 9, .veto = {window("from t+2: 1+")},
                              .sub = 540};
constexpr scan_row V2 = {.flags = FRAME_UKEIRE_NEVER, .a = V2_A, .b = mirror_toitsu_case(V2_A, 550)};
constexpr toitsu_case V3_A = {.window = window("from t-3: 0, 0, 2, [2], 1, 1, 1, 0"),
                              .rank_lo = 3, .rank_hi = 6, .sub = 500};
constexpr scan_row V3 = {.a = V3_A, .b = mirror_toitsu_case(V3_A, 510)};
constexpr toitsu_case V4_A = {.window = window("from t-2: 0, 0, [2], 2, 1, 1, 1, 0"),
                              .rank_lo = 2, .rank_hi = 5, .sub = 520};
constexpr scan_row V4 = {.a = V4_A, .b = mirror_toitsu_case(V4_A, 530)};
// 2,2,3,3,3,4,5: an open hand gives up a 2 (V5), a closed one a 3 (V6); V8 is V5 closed.
constexpr toitsu_case V5_A = {.window = window("from t-2: 0, 0, [2], 3, 1, 1, 0"), .rank_lo = 1,
                              .rank_hi = 5, .sub = 620};
constexpr scan_row V5 = {.a = V5_A, .b = mirror_toitsu_case(V5_A, 630), .lines_a = LINES_T4,
                         .lines_b = LINES_T5};
constexpr toitsu_case V6_A = {.window = window("from t-3: 0, 0, 2, [3], 1, 1, 0"), .rank_lo = 3,
                              .rank_hi = 7, .sub = 600};
constexpr scan_row V6 = {.a = V6_A, .b = mirror_toitsu_case(V6_A, 610), .lines_a = LINES_T3,
                         .lines_b = LINES_T3};
constexpr toitsu_case V7_A = {.window = window("from t-5: 0, 0, 2, 3, 1, [1], 0"), .rank_lo = 5,
                              .rank_hi = 9, .veto = {window("from t+2: 1+")}, .sub = 640};
constexpr scan_row V7 = {.a = V7_A, .b = mirror_toitsu_case(V7_A, 650), .lines_a = LINES_T3,
                         .lines_b = LINES_T3};
constexpr scan_row V8 = {.a = V5_A, .b = V5.b, .lines_a = LINES_T3, .lines_b = LINES_T3};
// V10's two cases are two tiles of one shape (2,2,3,3,5,6: a 3 or the 5), not mirrors.
constexpr scan_row V10 = {
    .walk = MIDDLE_OUT_3, .red_held = true,
    .a = {.window = window("from t-3: 0, 0, 2, [2], 0, 1, 1, 0, 0"), .rank_lo = 3, .rank_hi = 5,
          .sub = 740},
    .b = {.window = window("from t-5: 0, 0, 2, 2, 0, [1], 1, 0, 0"), .rank_lo = 5, .rank_hi = 7,
          .sub = 750},
    .partner_a = -1, .partner_b = 1};
constexpr toitsu_case V11_A = {.window = window("from t-1: 0, [2], 2, 0"),
                               .veto = {window("from t-2: 1+")}, .sub = 700};
constexpr scan_row V11 = {.walk = NEAR_MIDDLE_FIRST, .red_held = true, .a = V11_A,
                          .b = mirror_toitsu_case(V11_A, 710), .partner_a = 1, .partner_b = -1};
constexpr toitsu_case V12_A = {.window = window("from t-2: 0, 2, [2], 0, 2, 0"), .rank_lo = 3,
                               .rank_hi = 7, .veto = {window("from t+4: 1+")}, .sub = 720};
constexpr scan_row V12 = {.walk = MIDDLE_OUT_3, .red_held = true, .a = V12_A,
                          .b = mirror_toitsu_case(V12_A, 730), .partner_a = -1, .partner_b = 1};
constexpr toitsu_case V13_A = {.window = window("from t-2: 0, 2, [2], 0, 1, 0, 1, 0"),
                               .rank_lo = 2, .rank_hi = 5,
                               .veto = {window("from t-3: 1+"), window("from t+6: 1+")},
                               .sub = 800};
constexpr scan_row V13 = {.walk = EDGE_IN_NO_ENDS, .edge = false, .red_held = true, .a = V13_A,
                          .b = mirror_toitsu_case(V13_A, 810), .lines_a = LINES_T7,
                          .lines_b = LINES_T7};

// 4,4,5,5 (V9): no 6; the 1, 2, 3 all not held or all held once; the 7, 8 likewise.
constexpr toitsu_case V9_A = {.window = window("from t: [2], 2, 0"), .rank_lo = 4, .rank_hi = 4,
                              .sub = 200};
constexpr toitsu_case V9_B = mirror_toitsu_case(V9_A, 210);
constexpr count_window V9_LOW[] = {window("0 0 0 at 1-3"), window("1 1 1 at 1-3")};
constexpr count_window V9_HIGH[] = {window("0 0 at 7-8"), window("1 1 at 7-8")};

// 1,1,2,2 and 8,8,9,9 for situation 6 and V1: the candidate's case and its partner pair.
struct edge_double {
  toitsu_case c;
  int8_t partner;
  bool low;  // a 1,1,2,2 (else an 8,8,9,9)
};
constexpr toitsu_case ONE_1122 = {.window = window("from t: [2], 2, 0, 0"), .rank_lo = 1,
                                  .rank_hi = 1, .sub = 260};
constexpr toitsu_case TWO_1122 = {.window = window("from t-1: 2, [2], 0, 0"), .rank_lo = 2,
                                  .rank_hi = 2, .sub = 280};
constexpr edge_double EDGE_DOUBLES[] = {
    {ONE_1122, 1, true},                                 // the 1 of 1,1,2,2
    {mirror_toitsu_case(ONE_1122, 270), -1, false},      // the 9 of 8,8,9,9
    {TWO_1122, -1, true},                                // the 2 of 1,1,2,2
    {mirror_toitsu_case(TWO_1122, 290), 1, false},       // the 8 of 8,8,9,9
};

// ---- The call ----

struct call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t situation;
  int32_t edge_band;
};

void decide(const call& c, int32_t slot, int32_t variant) {
  frame_decide(c.seat, slot, 320 + c.shanten_mode, c.situation * 1000 + variant);
}

// The row's first candidate of the standard filter (number tile in the band, plan mark,
// shanten, acceptance when shanten_mode is not 0, no dora, not the red five's slot), with the
// row's departures, that fits a case and `extra(t, which)`.
template <class Extra>
bool run(const call& c, const scan_row& r, const Extra& extra) {
  int32_t which = -1;
  const int32_t* dora = ai_analysis.dora_value;
  const int32_t slot = toitsu_find(
      c.seat, r.walk, c.shanten_mode, r.edge ? c.edge_band : 5, r.flags,
      [&](int32_t, int32_t t) {
        if (r.red_held && ai_analysis.aka_held[t] != 0) return -1;
        for (int32_t w = 0; w <= 1; w++) {
          const toitsu_case& k = w == 0 ? r.a : r.b;
          if (!toitsu_case_holds(t, k) || !extra(t, w)) continue;
          const int32_t partner = w == 0 ? r.partner_a : r.partner_b;
          if (c.situation == 2 && partner != 0 && hai_near(dora, t, partner) > 0) continue;
          return w;
        }
        return -1;
      },
      which);
  if (slot < 0) return false;
  decide(c, slot, which == 0 ? r.a.sub : r.b.sub);
  explain_set(c.seat, which == 0 ? r.lines_a : r.lines_b);
  return true;
}
bool run(const call& c, const scan_row& r) {
  return run(c, r, [](int32_t, int32_t) { return true; });
}

bool match(const call& c, const match_row& r, int32_t m) {
  const int8_t positions[] = {r.pos, r.pos2};
  for (int8_t pos : positions) {
    if (pos == 0) continue;
    if (ai_shape_match(c.seat, m, 1, pos, 320, c.situation * 1000 + r.variant, r.v, 1) == 1) {
      explain_set(c.seat, r.lines);
      return true;
    }
  }
  return false;
}

// Situation 4: bare adjacent pairs, the pair farther from the 5 first.
void situation_4(const call& c) {
  const int32_t* dora = ai_analysis.dora_value;
  run(c, S4, [dora](int32_t t, int32_t which) {
    return hai_near(dora, t, which == 0 ? 1 : -1) == 0;
  });
}

// Situation 6: the deadest 1,1,2,2 (8,8,9,9) first, by the copies of its two pairs on the
// table (4, then 3, then 2); of its pairs, the one showing more copies gives a tile.
void situation_6(const call& c) {
  const int32_t* dora = ai_analysis.dora_value;
  for (int32_t p = 4; p >= 2; p--) {
    int32_t which = -1;
    // No band and no red test; the pair tests below refuse the dora.
    const int32_t slot = toitsu_find(
        c.seat, WALK_SLOTS, c.shanten_mode, 5, FRAME_GUARD_DORA_ONLY,
        [&](int32_t, int32_t t) {
          for (int32_t i = 0; i < 4; i++) {
            const edge_double& e = EDGE_DOUBLES[i];
            if (!toitsu_case_holds(t, e.c)) continue;
            const int32_t mate = t + e.partner;
            if (dora[t] != 0 || dora[mate] != 0) continue;
            if (seen_public[t] + seen_public[mate] != p) continue;
            if (seen_public[t] < seen_public[mate]) continue;
            return i;
          }
          return -1;
        },
        which);
    if (slot < 0) continue;
    const edge_double& e = EDGE_DOUBLES[which];
    decide(c, slot, e.c.sub);
    if (e.low) ai_explain_add(c.seat, p == 4 ? T9_1122_NONE : T9_1122_FEW);
    else ai_explain_add(c.seat, p == 4 ? T9_8899_NONE : T9_8899_FEW);
    return;
  }
}

// V1: a 1,1,2,2 (8,8,9,9), the most visible copies of the tile first; the 1s and 9s in a walk
// before the 2s and 8s. No band, no red test, best shanten only.
bool v1(const call& c) {
  for (int32_t k = 2; k >= 0; k--)
    for (int32_t first = 0; first <= 2; first += 2) {
      int32_t which = -1;
      const int32_t slot = toitsu_find(
          c.seat, WALK_SLOTS, c.shanten_mode, 5, FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
          [&](int32_t, int32_t t) {
            if (seen_public[t] != k) return -1;
            for (int32_t i = first; i < first + 2; i++)
              if (toitsu_case_holds(t, EDGE_DOUBLES[i].c)) return i;
            return -1;
          },
          which);
      if (slot < 0) continue;
      static constexpr int16_t VARIANT[] = {410, 420, 430, 440};
      decide(c, slot, VARIANT[which]);
      explain(c.seat, T1);
      return true;
    }
  return false;
}

// V9: 4,4,5,5 with no 6 (5,5,6,6 with no 4), the other ranks of the suit bare or runs, for the
// red five's sake.
bool v9(const call& c) {
  int32_t which = -1;
  const int32_t slot = toitsu_find(
      c.seat, WALK_SLOTS, c.shanten_mode, c.edge_band, FRAME_GUARD_DORA_ONLY,
      [](int32_t, int32_t t) {
        const int32_t* n = ai_analysis.tehai_count;
        const int32_t suit = t / 10;
        for (int32_t w = 0; w <= 1; w++) {
          if (!toitsu_case_holds(t, w == 0 ? V9_A : V9_B)) continue;
          auto either = [&](const count_window (&rows)[2]) {
            const count_window r0 = w == 0 ? rows[0] : mirror(rows[0]);
            const count_window r1 = w == 0 ? rows[1] : mirror(rows[1]);
            return suit_shows(n, suit, r0) || suit_shows(n, suit, r1);
          };
          if (!either(V9_LOW) || !either(V9_HIGH)) continue;
          // aka_held and aka_seen_self say the same (the hand holds the red five), so this
          // test always passes; it is kept as the rule has it.
          const int32_t five = suit * 10 + 5;
          if (ai_analysis.aka_held[five] == 1 || ai_analysis.aka_seen_self[five] == 0) return w;
        }
        return -1;
      },
      which);
  if (slot < 0) return false;
  decide(c, slot, which == 0 ? V9_A.sub : V9_B.sub);
  const int32_t five = seat_tehai[c.seat].hai[slot] / 10 * 10 + 5;
  ai_explain_add(c.seat, T6_HEAD);
  ai_explain_add(c.seat, ai_analysis.aka_held[five] == 1 ? T6_KEEPS_RED : T6_KEEPS_RED_WAIT);
  return true;
}

void common(const call& c) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[c.seat];
  for (const match_row& r : M1_18)
    if (match(c, r, c.shanten_mode)) return;
  if (rule.kuitan == 1 && p.naki_open > 0 && match(c, M19, c.shanten_mode)) return;
  if (v1(c)) return;
  if (a.toitsu_kinds >= 5 && run(c, V2)) return;
  if (run(c, V3)) return;
  if (run(c, V4)) return;
  if (p.naki_open > 0 && run(c, V5)) return;
  if (run(c, V6)) return;
  if (run(c, V7)) return;
  if (run(c, V8)) return;
  if (rule.aka_dora == 1 && v9(c)) return;
  if (run(c, V10)) return;
  if (run(c, V11)) return;
  if (run(c, V12)) return;
  if (run(c, V13)) return;
  match(c, M20, 0);
}

// A bare 1,3 or 2,4 kanchan at either end of some suit.
bool bare_edge_kanchan() {
  static constexpr count_window ROWS[] = {window("1 0 1 0 0 at 1-5, or mirrored"),
                                          window("0 1 0 1 0 0 at 1-6, or mirrored")};
  for (const count_window& w : ROWS)
    if (hand_shows(ai_analysis.tehai_count, w)) return true;
  return false;
}

}  // namespace

void ai_rule_320_adjacent_toitsu(int32_t shanten_mode, int32_t situation_mode,
                                 int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const int32_t yaku = seat_player[seat].ai_yaku;
  if (a.toitsu_kinds <= 1) return;
  if (yaku == AI_YAKU_CHIITOI || yaku == AI_YAKU_TOITOI || yaku == AI_YAKU_SUUANKOU ||
      yaku == AI_YAKU_ROUTOU)
    return;
  call c{seat, shanten_mode, situation_mode, edge_band};
  switch (situation_mode) {
    case 0: break;
    case 1:
      if (a.block_count < 6) return;
      break;
    case 2:
      if (a.block_count < 6 || a.toitsu_count < 3) return;
      c.shanten_mode = 0;
      break;
    case 3:
      if (a.block_count != 5 || a.toitsu_count != 2 || a.shanten_best != 2) return;
      c.shanten_mode = 1;
      break;
    case 4:
      if (a.block_count_raw >= 6 && a.toitsu_count >= 3 && a.shape_penchan == 0 &&
          !bare_edge_kanchan())
        situation_4(c);
      return;
    case 5:
      if (a.block_count != 5 || a.shape_penchan != 0) return;
      c.shanten_mode = 1;
      break;
    case 6:
      if (a.block_count_raw >= 6 && a.toitsu_kinds <= 4) situation_6(c);
      return;
    default:
      // Modes the schedule never passes run the common list without a gate.
      break;
  }
  common(c);
}
