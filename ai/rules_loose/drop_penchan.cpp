// Rule 200: giving up a penchan, the edge shape 1 2 (9 8) that waits on the 3 (7) alone. The
// rule decides when a penchan should go at all (six blocks or more, early turns, a tenpai
// without a yaku better rebuilt towards open tanyao, a penchan joined to a kanchan that counts
// as one block) and which of its two tiles goes. The schedule calls it in many situations, most
// of them at every dora guard from 4 down to 0; situations 12 and 13 run even after an earlier
// choice (the registry lets the walk call them then) and replace it.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Explanation lines ----

const char* const A = "・待ちが悪く変化させにくいペンチャンを優先的に落とす";
// Shown without the leading full-width space, as the game always has.
const char* const B = "シャンテン数無視で落とす。状況により、食いタンに行く";
const char* const K1 = "・ペンチャンとカンチャンの複合形。1ブロックで考える";
const char* const K2 = "　1ブロックとした時、不要となる端牌を捨ててしまう";
const char* const D1 = "・ペンチャンとカンチャンの複合形。順子がくっ付いている";
const char* const D2 = "　効率的に1ブロックで考え、不要な端牌を捨ててしまう";
const char* const E2 = "　受け入れ牌数は悪くなるかもしれないが";
const char* const E3 = "　テンパイ時の待ち牌も考えた時、落としてしまった方が良い";
const char* const TWO_EIGHT_FIRST = "　誰もテンパイでない(と思う)なら、2,8から捨てる";
const char* const KEEP_ONE_NINE = "　1,9の方が放銃する可能性が低いので、手元に残しておく";
const char* const X_KUITAN = "　シャンテン数無視で落とす。状況により、食いタンに行く";
const char* const X_EARLY = "　巡が早いので、シャンテン数無視で落としてしまう";
const char* const I1 = "・隣が場に4枚出ており、待ちが片面しかないので見切って捨てる";
const char* const I2 = "　待ちが片面だけなので、ペンチャン待ちと同様に考える";
const char* const P1 = "・6ブロック以上ある時は、ペンチャンを優先的に落とす";
const char* const R1 = "・6ブロック以上、役牌がない、12589の形";
const char* const R2 = "　牌の受け入れを広くするため、5を残してペンチャンを1つ落す";
const char* const M1 = "・1,2,5 の形、5がドラならシャンテン数が悪くなっても";
const char* const M9 = "・5,8,9 の形、5がドラならシャンテン数が悪くなっても";
const char* const M2 = "　期待値が高くなるので、ペンチャンを落としていった方が良い";
const char* const M3 = "　序盤はペンチャンを落とし、中盤以降は通せるなら5を捨てる";

// The line sets of the rows. Some say "2,8 first" while the row gives up a 1 (9): the
// situation decides, the text is only shown, and it is shown as the game always has.
enum : int8_t {
  L_NONE,
  L_A,
  L_A_B9,  // A, then B in situation 9
  L_K,
  L_D,
  L_E,
  L_F,  // A, two lines on the 2 and 8, then X
  L_G,  // A, then X
  L_I,
  L_P,
  L_Q,  // P and the two lines on the 2 and 8
  L_R,
  L_M1,
  L_M9,
};

void explain(int32_t seat, int32_t lines, int32_t situation_mode) {
  // X: the early-turn situations that ignore the shanten say so.
  const char* x = nullptr;
  if (situation_mode == 9) x = X_KUITAN;
  if (situation_mode == 6 || (situation_mode >= 11 && situation_mode <= 13)) x = X_EARLY;
  switch (lines) {
    case L_A: frame_explain(seat, A); break;
    case L_A_B9: frame_explain(seat, A, situation_mode == 9 ? B : nullptr); break;
    case L_K: frame_explain(seat, K1, K2); break;
    case L_D: frame_explain(seat, D1, D2); break;
    case L_E: frame_explain(seat, A, E2, E3); break;
    case L_F:
      frame_explain(seat, A, TWO_EIGHT_FIRST, KEEP_ONE_NINE);
      if (x != nullptr) frame_explain(seat, x);
      break;
    case L_G: frame_explain(seat, A, x); break;
    case L_I: frame_explain(seat, I1, I2); break;
    case L_P: frame_explain(seat, P1); break;
    case L_Q: frame_explain(seat, P1, TWO_EIGHT_FIRST, KEEP_ONE_NINE); break;
    case L_R: frame_explain(seat, R1, R2); break;
    case L_M1: frame_explain(seat, M1, M2, M3); break;
    case L_M9: frame_explain(seat, M9, M2, M3); break;
    default: break;
  }
}

// ---- The rows ----

enum : int8_t {
  M_1,    // ai_shape_match_1: gives up the 1 (9)
  M_2,    // ai_shape_match_2: gives up the 2 (8)
  M_POS,  // ai_shape_match at `pos`
  WIN_S1,
  WIN_S2,
  WIN_S3,
  WIN_S4,  // the inline windows beside a dora 4 (6)
  SCAN_F1,
  SCAN_F2,  // the last scans: a run whose outer wait is all visible
};
enum : int8_t { SM_RULE = -9 };      // sm: the rule's shanten_mode, or a literal 0 / 1
enum : int8_t { G_CAPPED, G_RULE };  // guard: the capped guard or the rule's own
enum : int8_t {
  GATE_NONE,
  GATE_LONE_PENCHAN,   // row 39
  GATE_SANSHOKU_EDGE,  // row 40
  GATE_HEADLESS_FIVE,  // block_count >= 5, no pair
  GATE_FIVE_RAW,       // block_count_raw >= 5
  GATE_NO_PAIR_PLAN,   // the plan is neither seven pairs nor toitoi
};
enum : int8_t {
  THEN_NONE,
  THEN_ON_MISS,  // the second call whenever the first misses
  THEN_GUARD_1,  // the second call only when the rule runs with dora_guard 1
};

struct penchan_row {
  int32_t variant = 0;
  int8_t gate = GATE_NONE;
  int8_t kind = M_1;
  int8_t pos = 1;
  int8_t sm = SM_RULE;
  int8_t guard = G_CAPPED;
  shape_vector v{};
  int8_t lines = L_NONE;
  int8_t then = THEN_NONE;
  int8_t then_kind = M_1;
  int8_t then_pos = 1;
  int32_t then_variant = 0;
};

// The common list, one entry per row in order (entry i is row i + 1). Situation 2 stops after
// row 38. Rows 1-38 use the capped guard, the later ones the rule's own.
constexpr int32_t ROWS_OF_SITUATION_2 = 38;
// clang-format off
constexpr penchan_row COMMON[] = {
    /*  1 */ {.variant = 180, .v = shape("1,1,0,1,1,2,0,0,any"), .lines = L_A_B9},
    /*  2 */ {.variant = 180, .v = shape("1,1,0,1,1,0,0,any,any"), .lines = L_A_B9},
    /*  3 */ {.variant = 100, .v = shape("1,2,0,1,0,0,any,any,any"), .lines = L_K},
    /*  4 */ {.variant = 100, .v = shape("1,2,0,1,0,1,1,1,0"), .lines = L_K},
    /*  5 */ {.variant = 140, .v = shape("1,2,0,1,1,1,1,0,0"), .lines = L_K},
    /*  6 */ {.variant = 120, .v = shape("1,2,0,1,3,0,0,any,any"), .lines = L_K},
    /*  7 */ {.variant = 120, .v = shape("1,2,0,1,0,3,0,0,any"), .lines = L_K},
    /*  8 */ {.variant = 200, .v = shape("1,1,0,1,2,0,0,any,any")},
    /*  9 */ {.variant = 200, .v = shape("1,1,0,2,1,0,0,any,any")},
    /* 10 */ {.variant = 200, .kind = M_POS, .pos = 1, .sm = 1,
              .v = shape("1,2,0,2,0,0,any,any,any")},
    /* 11 */ {.variant = 200, .kind = M_POS, .pos = 2, .sm = 1,
              .v = shape("1,2,0,2,0,0,any,any,any")},
    /* 12 */ {.variant = 100, .v = shape("1,2,0,1,0,1,1,any,any"), .lines = L_K},
    /* 13 */ {.variant = 160, .v = shape("1,2,0,2,1,1,0,0,any"), .lines = L_D},
    /* 14 */ {.variant = 180, .v = shape("1,1,0,1,1,0,1,1,0"), .lines = L_A},
    /* 15 */ {.variant = 180, .sm = 0, .v = shape("1,1,0,1,2,1,1,0,0"), .lines = L_E},
    /* 16 */ {.variant = 180, .sm = 0, .v = shape("1,1,0,1,2,1,2,0,0"), .lines = L_E},
    /* 17 */ {.variant = 180, .sm = 0, .v = shape("1,1,0,1,2,1,3,0,0"), .lines = L_E},
    /* 18 */ {.variant = 180, .sm = 0, .v = shape("1,1,0,1,2,1,4,0,0"), .lines = L_E},
    /* 19 */ {.variant = 180, .v = shape("1,1,0,2,1,0,any,any,any")},
    /* 20 */ {.variant = 180, .v = shape("1,1,0,1,2,0,any,any,any")},
    /* 21 */ {.variant = 240, .v = shape("1,1,0,2,2,1,0,0,any")},
    /* 22 */ {.variant = 240, .v = shape("1,1,0,1,2,2,0,0,any")},
    /* 23 */ {.variant = 260, .v = shape("1,1,0,2,2,0,0,any,any")},
    /* 24 */ {.variant = 280, .v = shape("1,1,0,2,2,0,1,1,any")},
    /* 25 */ {.variant = 400, .v = shape("1,1,0,1,0,1,0,0,any")},
    /* 26 */ {.variant = 420, .v = shape("1,1,0,2,0,1,1,0,0")},
    /* 27 */ {.variant = 420, .v = shape("1,1,0,2,0,1,1,1,0")},
    /* 28 */ {.variant = 440, .v = shape("1,1,0,2,0,2,0,0,any")},
    /* 29 */ {.variant = 440, .v = shape("1,1,0,2,0,3,0,0,any")},
    /* 30 */ {.variant = 460, .v = shape("1,1,0,2,0,0,any,any,any")},
    /* 31 */ {.variant = 480, .v = shape("1,1,0,1,2,0,1,0,0")},
    /* 32 */ {.variant = 480, .v = shape("1,1,0,2,1,0,1,0,0")},
    /* 33 */ {.variant = 480, .v = shape("1,1,0,2,0,1,0,1,0")},
    /* 34 */ {.variant = 500, .v = shape("1,1,0,1,0,2,1,0,0")},
    /* 35 */ {.variant = 500, .v = shape("1,1,0,1,0,2,1,1,0")},
    /* 36 */ {.kind = WIN_S1},
    /* 37 */ {.variant = 740, .kind = M_POS, .pos = 2, .v = shape("1,2,1,1,0,2,0,any,any")},
    /* 38 */ {.variant = 740, .kind = M_POS, .pos = 2, .v = shape("1,2,1,1,0,2,2,0,any")},
    /* 39 */ {.variant = 0, .gate = GATE_LONE_PENCHAN, .kind = M_2, .guard = G_RULE,
              .v = shape("1,1,0,0,then any"), .then = THEN_ON_MISS, .then_kind = M_1,
              .then_variant = 20},
    /* 40 */ {.variant = 620, .gate = GATE_SANSHOKU_EDGE, .kind = M_2, .guard = G_RULE,
              .v = shape("1,1,0,0,then any"), .lines = L_A},
    /* 41 */ {.variant = 600, .guard = G_RULE, .v = shape("1,1,0,0,0,0,any,any,any"), .lines = L_F},
    /* 42 */ {.variant = 620, .kind = M_2, .guard = G_RULE, .v = shape("1,1,0,0,0,0,any,any,any"),
              .lines = L_G},
    /* 43 */ {.variant = 600, .guard = G_RULE, .v = shape("1,1,0,0,then any"), .lines = L_F},
    /* 44 */ {.variant = 620, .kind = M_2, .guard = G_RULE, .v = shape("1,1,0,0,then any"),
              .lines = L_G},
    /* 45 */ {.variant = 640, .gate = GATE_HEADLESS_FIVE, .guard = G_RULE,
              .v = shape("1,1,0,3,0,then any"), .lines = L_A},
    /* 46 */ {.variant = 660, .guard = G_RULE, .v = shape("1,1,0,1,1,1,0,0,any"), .lines = L_A},
    /* 47 */ {.variant = 680, .gate = GATE_FIVE_RAW, .guard = G_RULE, .v = shape("1,1,0,then any"),
              .lines = L_G},
    /* 48 */ {.kind = WIN_S2},
    /* 49 */ {.variant = 700, .guard = G_RULE, .v = shape("1,2,1,1,0,0,any,any,any"),
              .then = THEN_GUARD_1, .then_kind = M_POS, .then_pos = 2, .then_variant = 700},
    /* 50 */ {.variant = 700, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("1,2,1,1,3,0,any,any,any"), .then = THEN_GUARD_1, .then_kind = M_POS,
              .then_pos = 1, .then_variant = 700},
    /* 51 */ {.kind = WIN_S3},
    /* 52 */ {.variant = 760, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("1,2,1,1,0,3,0,any,any")},
    /* 53 */ {.kind = WIN_S4},
    /* 54 */ {.variant = 800, .guard = G_RULE, .v = shape("1,2,1,1,0,1,1,any,any"),
              .then = THEN_GUARD_1, .then_kind = M_POS, .then_pos = 2, .then_variant = 820},
    /* 55 */ {.variant = 840, .guard = G_RULE, .v = shape("1,2,1,2,1,0,0,any,any")},
    /* 56 */ {.variant = 860, .guard = G_RULE, .v = shape("1,2,1,2,1,1,0,0,any"),
              .then = THEN_GUARD_1, .then_kind = M_POS, .then_pos = 2, .then_variant = 860},
    /* 57 */ {.variant = 900, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("1,4,0,then any")},
    /* 58 */ {.variant = 920, .gate = GATE_NO_PAIR_PLAN, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("2,2,1,0,0,any,any,any,any")},
    /* 59 */ {.variant = 920, .gate = GATE_NO_PAIR_PLAN, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("2,2,1,1,1,1,0,0,any")},
    /* 60 */ {.variant = 920, .gate = GATE_NO_PAIR_PLAN, .kind = M_POS, .pos = 2, .sm = 1,
              .guard = G_RULE, .v = shape("2,2,1,0,then any")},
    /* 61 */ {.variant = 940, .gate = GATE_NO_PAIR_PLAN, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("2,2,1,0,2,1,1,0,0")},
    /* 62 */ {.variant = 960, .gate = GATE_NO_PAIR_PLAN, .kind = M_POS, .pos = 4, .guard = G_RULE,
              .v = shape("2,2,1,2,0,0,then any"), .then = THEN_GUARD_1, .then_kind = M_POS,
              .then_pos = 1, .then_variant = 960},
    /* 63 */ {.variant = 980, .kind = M_POS, .pos = 2, .guard = G_RULE,
              .v = shape("2,3,2,1,0,0,then any")},
    /* 64 */ {.variant = 980, .kind = M_POS, .pos = 4, .guard = G_RULE,
              .v = shape("2,3,2,1,0,0,then any")},
    /* 65 */ {.kind = SCAN_F1, .lines = L_I},
    /* 66 */ {.kind = SCAN_F2, .lines = L_I},
};
// clang-format on
static_assert(sizeof(COMMON) / sizeof(COMMON[0]) == 66);

// Pass 90 (six blocks or more), with its fixed subs; the rule ends after the last row.
// clang-format off
constexpr penchan_row PASS_90[] = {
    {.variant = 90100, .kind = M_POS, .pos = 1, .guard = G_RULE,
     .v = shape("1,1,0,1,0,0,any,any,any")},
    {.variant = 90000, .kind = M_1, .guard = G_RULE, .v = shape("1,1,0,0,0,0,any,any,any"),
     .lines = L_Q},
    {.variant = 90010, .kind = M_2, .guard = G_RULE, .v = shape("1,1,0,0,0,0,any,any,any"),
     .lines = L_P},
    {.variant = 90000, .kind = M_1, .guard = G_RULE, .v = shape("1,1,0,0,then any"), .lines = L_Q},
    {.variant = 90010, .kind = M_2, .guard = G_RULE, .v = shape("1,1,0,0,then any"), .lines = L_P},
};
// clang-format on
// Pass 91: one penchan of 1 2 5 8 9 goes, the 5 stays.
constexpr shape_vector PENCHANS_AROUND_FIVE = shape("1,1,0,0,1,0,0,1,1");

// ---- Inline windows and scans ----

// Windows S1-S4: the 2 of a pair beside 1 2 3 4 (8 of 9 8 7 6) whose 4 (6) is a live dora.
// S1 and S3 read mirrored want the pair (the triplet) on the 4 with the 3 empty, which is not
// the reflection of the written form: both forms are written out.
constexpr frame_case S1_A = {window("from t-1: 1, [2], 1, 1, 0, 0, 2"), 2, 2, FRAME_VETO_NONE, 640};
constexpr frame_case S1_B = {window("from t-5: 0, 2, 0, 1, 1, [2], 1"), 8, 8, FRAME_VETO_NONE, 650};
constexpr frame_case S2_A = {window("from t-1: 1, [2], 1, 1, 0, 0"), 2, 2, FRAME_VETO_NONE, 600};
constexpr frame_case S3_A = {window("from t-1: 1, [2], 1, 1, 0, 0, 3"), 2, 2, FRAME_VETO_NONE, 660};
constexpr frame_case S3_B = {window("from t-5: 0, 3, 0, 1, 1, [2], 1"), 8, 8, FRAME_VETO_NONE, 670};
constexpr frame_case S4_A = {window("from t-1: 1, [2], 1, 1, 0, 1, 1"), 2, 2, FRAME_VETO_NONE, 680};
constexpr frame_scan S1 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, S1_A, S1_B};
constexpr frame_scan S2 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, S2_A, mirror_case(S2_A, 600)};
constexpr frame_scan S3 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, S3_A, S3_B};
constexpr frame_scan S4 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, S4_A, mirror_case(S4_A, 690)};

// The tile two ranks inward (the 4 of a 2, the 6 of an 8) is a dora with copies unseen.
bool no_live_dora_inward(int32_t, int32_t, int32_t t, int32_t which) {
  return !frame_live_dora_near(t, which == 0 ? 2 : -2);
}

// F1: a bare two-tile run whose outer wait has all four copies on the table goes, the edges
// first (band by band from the 2s and 8s inward; the 1s and 9s never fit).
constexpr frame_case F1_A = {window("from t-1: 0, [1], 1, 0"), 2, 7, FRAME_VETO_NONE, 600};
constexpr frame_scan F1 = {SCAN_EDGE_FIRST, 5, 0, F1_A, mirror_case(F1_A, 610)};
bool f1_veto(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;  // towards the run's other tile
  const int32_t* dv = ai_analysis.dora_value;
  return hai_near(dv, t, 0) > 0 || hai_near(dv, t, in) > 0 || hai_near(dv, t, 2 * in) > 0 ||
         hai_near(seen_public, t, -in) != 4;
}
// F2: the same for two bare runs 2 3 _ 5 6 (mirrored), without the acceptance test.
constexpr frame_case F2_A = {window("from t-1: 0, [1], 1, 0, 1, 1, 0"), 2, 4, FRAME_VETO_NONE, 620};
constexpr frame_scan F2 = {SCAN_EDGE_FIRST, 4, FRAME_UKEIRE_NEVER, F2_A, mirror_case(F2_A, 630)};
bool f2_veto(int32_t, int32_t, int32_t t, int32_t which) {
  const int32_t in = which == 0 ? 1 : -1;
  const int32_t* dv = ai_analysis.dora_value;
  return hai_near(dv, t, 0) > 0 || hai_near(dv, t, in) > 0 || hai_near(seen_public, t, -in) != 4;
}

// Situation 8: the 1 of 1 2 _ _ 5 whose 5 is a dora (or its red five is held) goes whatever
// the shanten, while nothing from 3 to 7 is safe against the seat's own discards.
constexpr frame_case M8_A = {window("from t: [1], 1, 0, 0, 1, 0, 0"), 1, 1, FRAME_VETO_NONE, 640};
constexpr frame_scan M8 = {SCAN_SLOTS, 5, FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER, M8_A,
                           mirror_case(M8_A, 650)};
bool m8_veto(int32_t seat, int32_t, int32_t t, int32_t which) {
  const int32_t dir = which == 0 ? 1 : -1;  // from the edge inward
  for (int32_t k = 2; k <= 6; k++)
    if (hai_near(seat_yomi[seat].anpai, t, dir * k) != 0) return true;
  const int32_t* dv = ai_analysis.dora_value;
  if (hai_near(dv, t, 0) > 0 || hai_near(dv, t, dir) > 0) return true;
  return hai_near(dv, t, 4 * dir) == 0 && hai_near(ai_analysis.aka_held, t, 4 * dir) != 1;
}

// ---- Shapes of the gates ----

constexpr count_window EDGE_PAIR = window("1+ 1+ at 1-2, or mirrored");  // 1 and 2 (9 and 8)
constexpr count_window LONE_ONE = window("1 0 0 at 1-3");
constexpr count_window LONE_TWO = window("0 1 0 0 at 1-4");
constexpr count_window BARE_PENCHAN = window("1 1 0 at 1-3, or mirrored");
constexpr count_window EDGE_KANCHAN = window("1 0 1 0 at 1-4, or mirrored");
constexpr count_window LONE_TILE = window("from t-1: 0, [1], 0");
// The middle shapes that make an early penchan worth breaking.
constexpr count_window LONE_MIDDLE = window("from t-2: 0, 0, [1], 0, 0");
constexpr count_window SUIT_RUN_AND_PAIR = window("exactly 0 1 1 1 1 1 1 1 2 at 1-9, or mirrored");
constexpr count_window SUIT_SPACED = window("exactly 0 0 1 0 1 1 1 0 0 at 1-9, or mirrored");
constexpr count_window SINGLE_BY_TRIPLET = window("from t-2: 0, 0, [1], 0, 3, 0");

bool all_quiet(bool (*of)(const player&)) {
  for (int32_t s = 0; s < SEATS; s++)
    if (of(seat_player[s])) return false;
  return true;
}
bool no_seat_in_riichi() {
  return all_quiet([](const player& p) { return p.riichi == 1 || p.riichi_pending == 1; });
}
bool no_seat_open() {
  return all_quiet([](const player& p) { return p.naki_open > 0; });
}

// Some number tile has all four copies on the table.
bool visible_four() {
  for (int32_t t = 1; t <= 29; t++)
    if (is_tile_code(t) && seen_public[t] == 4) return true;
  return false;
}

// A lone 1 (9) or a lone 2 (8) the hand would rather throw first; from six blocks on only a
// 1 (9) that is no dora and nowhere on the table, or a 2 (8) that is no dora.
bool loose_edge_tile(bool six_blocks) {
  const int32_t* n = ai_analysis.tehai_count;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t side = 0; side <= 1; side++) {
      const count_window one = side == 0 ? LONE_ONE : mirror(LONE_ONE);
      const count_window two = side == 0 ? LONE_TWO : mirror(LONE_TWO);
      const int32_t t1 = suit * 10 + (side == 0 ? 1 : 9);
      const int32_t t2 = suit * 10 + (side == 0 ? 2 : 8);
      if (suit_shows(n, suit, one) &&
          (!six_blocks || (ai_analysis.dora_value[t1] == 0 && seen_public[t1] == 0)))
        return true;
      if (suit_shows(n, suit, two) && (!six_blocks || ai_analysis.dora_value[t2] == 0)) return true;
    }
  return false;
}

bool lone_plain_honour() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && ai_analysis.dora_value[t] == 0 &&
        ai_analysis.may_discard[t] == 1)
      return true;
  return false;
}

// With a straight nearly complete, only a bare penchan of another suit may go.
bool ittsu_keeps_penchans(int32_t seat) {
  const player& p = seat_player[seat];
  if (p.naki_open > 0) return true;
  const int32_t suit = p.ai_yaku_sub;
  int32_t held = 0;
  for (int32_t r = 1; r <= 9; r++)
    if (suit_rank(ai_analysis.tehai_count, suit, r) > 0) held++;
  if (held < 8) return false;
  for (int32_t s = 0; s < 3; s++)
    if (s != suit && suit_shows(ai_analysis.tehai_count, s, BARE_PENCHAN)) return false;
  return true;
}

bool middle_shape(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  if (a.shape_121_far >= 1 || a.shape_1111_inner_far >= 1) return true;
  for (int32_t suit = 0; suit < 3; suit++) {
    if (suit_shows(n, suit, SUIT_RUN_AND_PAIR) || suit_shows(n, suit, SUIT_SPACED)) return true;
    for (int32_t r = 3; r <= 7; r++) {
      const int32_t t = suit * 10 + r;
      if (window_holds(n, t, LONE_MIDDLE)) {
        bool safe = false;
        for (int32_t k = -2; k <= 2; k++) safe = safe || hai_near(seat_yomi[seat].anpai, t, k) != 0;
        if (!safe) return true;
      }
      if (window_holds(n, t, SINGLE_BY_TRIPLET) || window_holds(n, t, mirror(SINGLE_BY_TRIPLET)))
        return true;
    }
  }
  return false;
}

// Seven or more of the given kinds held, and none of them all visible.
bool crowded(const int32_t* kinds, int32_t count) {
  int32_t held = 0;
  bool dead = false;
  for (int32_t i = 0; i < count; i++) {
    if (ai_analysis.tehai_count[kinds[i]] > 0) held++;
    if (seen_public[kinds[i]] == 4) dead = true;
  }
  return held >= 7 && !dead;
}

bool situation_8_holds(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (a.block_count != 5 || seat_kawa[seat].count >= 5 || p.naki_open > 0) return false;
  if (a.yakuhai_sets > 0 || a.yakuhai_toitsu_live >= 2) return false;
  const int32_t low[] = {1, 2, 3, 11, 12, 13, 21, 22, 23};
  if (crowded(low, 9)) return false;
  for (int32_t s = 0; s < 3; s++) {
    int32_t suit[9];
    for (int32_t r = 1; r <= 9; r++) suit[r - 1] = s * 10 + r;
    if (crowded(suit, 9)) return false;
  }
  if (p.ai_yaku == AI_YAKU_SANSHOKU && (p.ai_yaku_sub == 1 || p.ai_yaku_sub == 7) &&
      a.toitsu_count == 0)
    return false;
  return no_seat_in_riichi() && no_seat_open() && middle_shape(seat);
}

bool gate_holds(int32_t seat, int32_t gate) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t* n = a.tehai_count;
  switch (gate) {
    case GATE_LONE_PENCHAN: {
      if (a.yaochuu_count + a.yaochuu_naki < 2) return false;
      if (hand_matches(n, BARE_PENCHAN) != 1 || hand_shows(n, EDGE_KANCHAN)) return false;
      for (int32_t t = 1; t <= 29; t++)
        if (is_tile_code(t) && t % 10 >= 2 && window_holds(n, t, LONE_TILE)) return false;
      return true;
    }
    case GATE_SANSHOKU_EDGE: {
      const player& p = seat_player[seat];
      if (p.ai_yaku != AI_YAKU_SANSHOKU || (p.ai_yaku_sub != 1 && p.ai_yaku_sub != 7)) return false;
      int32_t yaochuu = 0;
      for (int32_t s = 0; s < 3; s++) yaochuu += n[s * 10 + 1] + n[s * 10 + 9];
      for (int32_t t = 31; t <= 37; t++) yaochuu += n[t];
      return a.toitsu_count == 0 && yaochuu >= 7;
    }
    case GATE_HEADLESS_FIVE: return a.block_count >= 5 && a.toitsu_count == 0;
    case GATE_FIVE_RAW: return a.block_count_raw >= 5;
    case GATE_NO_PAIR_PLAN: {
      const int32_t y = seat_player[seat].ai_yaku;
      return y != AI_YAKU_CHIITOI && y != AI_YAKU_TOITOI;
    }
    default: return true;
  }
}

// ---- Running the rows ----

struct penchan_call {
  int32_t seat;
  int32_t shanten_mode;  // in force
  int32_t dora_guard;    // in force
  int32_t capped;        // the guard taken at entry, at most 2
  int32_t situation_mode;
};

int32_t reason_of(int32_t shanten_mode) { return 200 + (shanten_mode == -1 ? 2 : shanten_mode); }

bool match(const penchan_call& c, int32_t kind, int32_t pos, int32_t sm, int32_t guard, int32_t sub,
           const shape_vector& v) {
  switch (kind) {
    case M_1: return ai_shape_match_1(c.seat, sm, guard, 200, sub, v) == 1;
    case M_2: return ai_shape_match_2(c.seat, sm, guard, 200, sub, v) == 1;
    case M_POS: return ai_shape_match(c.seat, sm, guard, pos, 200, sub, v, 1) == 1;
    default: return false;
  }
}

bool scan(const penchan_call& c, const frame_scan& s, frame_veto_fn veto, int32_t guard,
          bool add_guard) {
  frame_found f;
  if (!frame_scan_find(c.seat, s, c.shanten_mode, guard, 5, f, veto)) return false;
  const frame_case& fc = f.which == 0 ? s.a : s.b;
  frame_decide(c.seat, f.slot, reason_of(c.shanten_mode),
               c.situation_mode * 1000 + fc.sub + (add_guard ? guard : 0));
  return true;
}

bool inline_row(const penchan_call& c, int32_t kind) {
  switch (kind) {
    case WIN_S1: return scan(c, S1, no_live_dora_inward, c.dora_guard, true);
    case WIN_S2: return scan(c, S2, no_live_dora_inward, c.dora_guard, true);
    case WIN_S3: return scan(c, S3, no_live_dora_inward, c.dora_guard, true);
    case WIN_S4: return scan(c, S4, no_live_dora_inward, c.dora_guard, true);
    case SCAN_F1: return scan(c, F1, f1_veto, 0, false);
    case SCAN_F2: return scan(c, F2, f2_veto, 0, false);
    default: return false;
  }
}

// One row: true when it chose (its lines are then added).
bool run_row(const penchan_call& c, const penchan_row& r, int32_t sub_base) {
  if (!gate_holds(c.seat, r.gate)) return false;
  const int32_t sm = r.sm == SM_RULE ? c.shanten_mode : r.sm;
  const int32_t guard = r.guard == G_CAPPED ? c.capped : c.dora_guard;
  bool chosen = r.kind >= WIN_S1 ? inline_row(c, r.kind)
                                 : match(c, r.kind, r.pos, sm, guard, sub_base + r.variant, r.v);
  if (!chosen && (r.then == THEN_ON_MISS || (r.then == THEN_GUARD_1 && c.dora_guard == 1)))
    chosen = match(c, r.then_kind, r.then_pos, sm, guard, sub_base + r.then_variant, r.v);
  if (chosen) explain(c.seat, r.lines, c.situation_mode);
  return chosen;
}

void common_list(const penchan_call& c) {
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[c.seat].naki_open > 0 && a.yakuhai_sets >= 1 && a.block_count <= 5 &&
      c.shanten_mode == -1)
    return;
  int32_t row = 0;
  for (const penchan_row& r : COMMON) {
    if (c.situation_mode == 2 && row == ROWS_OF_SITUATION_2) return;
    row++;
    if (run_row(c, r, c.situation_mode * 1000)) return;
  }
}

}  // namespace

void ai_rule_200_drop_penchan(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  penchan_call c{seat, shanten_mode, dora_guard, dora_guard > 2 ? 2 : dora_guard, situation_mode};

  // Entry gates. An earlier choice and riichi are the walk's: it calls situations 12 and 13
  // over a choice and no situation for a seat in riichi.
  if (!visible_four() && !hand_shows(a.tehai_count, EDGE_PAIR)) return;
  if (loose_edge_tile(a.block_count >= 6)) return;
  if (p.ai_yaku == AI_YAKU_NONE && lone_plain_honour()) return;
  if (p.ai_yaku == AI_YAKU_CHANTA) return;
  if (p.ai_yaku == AI_YAKU_ITTSU && ittsu_keeps_penchans(seat)) return;

  const bool closed = p.naki_open <= 0;
  const int32_t turn = seat_kawa[seat].count;
  const ai_tenpai_cand& tenpai = ai_tenpai_table[0];
  const bool no_yaku_tenpai = tenpai.han_max < 1 && tenpai.han_min < 1;
  const bool quiet_table = no_seat_in_riichi() && no_seat_open();
  const bool few_value = a.yakuhai_sets <= 0 && a.yakuhai_toitsu_live < 2;

  switch (situation_mode) {
    case 0: break;
    case 1:
      if (a.block_count_raw <= 5) return;
      c.shanten_mode = 0;
      break;
    case 2:
      if (a.block_count_raw <= 5) return;
      break;
    case 3:
      if (a.shanten_best != 1 || a.block_count_raw != 5 || a.toitsu_count != 0) return;
      if (!closed && fukugou_count() == 0) return;
      break;
    case 5:
      if (!few_value || a.block_count != 5 || a.shape_penchan < 2) return;
      c.shanten_mode = 0;
      break;
    case 6: {
      if (!few_value || a.block_count != 5 || turn > 6 || a.shape_single_far != 0) return;
      const bool tanyao_ready = closed && a.yaochuu_count == 1 && a.yaochuu_naki == 0 &&
                                a.shape_single == 0 && a.toitsu_count <= 1;
      if (a.shape_121_far < 1 && a.shape_1111_inner_far < 1 && !tanyao_ready) return;
      if (tanyao_ready) c.shanten_mode = -1;
      break;
    }
    case 7:
      if (a.block_count <= 4 || a.shanten_best <= 1) return;
      break;
    case 8: {
      if (!situation_8_holds(seat)) return;
      frame_found f;
      if (frame_scan_find(seat, M8, c.shanten_mode, 0, 5, f, m8_veto)) {
        frame_decide(seat, f.slot, reason_of(c.shanten_mode),
                     situation_mode * 1000 + (f.which == 0 ? M8.a : M8.b).sub + c.dora_guard);
        explain(seat, f.which == 0 ? L_M1 : L_M9, situation_mode);
        return;
      }
      break;
    }
    case 9:
      if (a.block_count != 5 || a.shanten_best != 1 || rule.kuitan != 1 || a.yaochuu_count != 1 ||
          a.yaochuu_naki != 0 || turn > 6 || a.shape_penchan_far == 0)
        return;
      c.shanten_mode = -1;
      break;
    case 11:
      if (a.block_count != 5 || a.shanten_best != 0 || turn >= 6 || !closed ||
          a.yaochuu_count + a.yaochuu_naki != 1 || !no_yaku_tenpai || !quiet_table ||
          !middle_shape(seat))
        return;
      c.shanten_mode = -1;
      break;
    case 12: {
      if (a.shanten_best != 0 || !closed || turn >= 6 || a.yaochuu_count != 1 || !no_yaku_tenpai ||
          !quiet_table)
        return;
      if (rule.kuitan != 1) {
        int32_t twos_eights = 0;
        for (int32_t s = 0; s < 3; s++)
          twos_eights += a.tehai_count[s * 10 + 2] + a.tehai_count[s * 10 + 8];
        if (twos_eights >= 2) return;
      }
      c.shanten_mode = -1;
      c.dora_guard = 3;
      break;
    }
    case 13:
      if (a.shanten_best != 0 || !closed || turn >= 6 || a.shape_single > 0 || !no_yaku_tenpai ||
          !quiet_table || !middle_shape(seat) || a.shape_penchan_far != 1)
        return;
      c.shanten_mode = -1;
      c.dora_guard = 3;
      break;
    case 90: {
      if (a.block_count_raw <= 5) return;
      if (p.ai_agari_first == 1 && a.yakuhai_sets >= 1) c.shanten_mode = 1;
      for (const penchan_row& r : PASS_90)
        if (run_row(c, r, 0)) return;
      return;
    }
    case 91:
      if (a.block_count <= 5 || !few_value) return;
      if (ai_shape_match_1(seat, 0, c.dora_guard, 200, 91000, PENCHANS_AROUND_FIVE) == 1)
        explain(seat, L_R, situation_mode);
      return;
    default:
      // Situation 4 never chooses; no other value is scheduled.
      return;
  }
  common_list(c);
}
