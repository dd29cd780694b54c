// Rules 240 and 250: the outer tile of a suit goes when the block beside it keeps the
// acceptance. Rule 240 works on a penchan 1 2 with a kanchan partner (1 2 _ 4): the kanchan
// 2 _ 4 still waits on the 3. Rule 250 works on a 1 beside a ryanmen (1 _ 3 4): the ryanmen
// keeps the same acceptance. Both have later rows for compound shapes and, for an open hand
// aiming at the mixed triple run 1-2-3 or 7-8-9, a row that throws the tile the run does not need.
#include "ai/rules_loose/rules_loose.h"

#include <cstddef>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// ---- Rows ----

enum : int8_t { SM_RULE = -9 };  // shanten_mode: the rule's, or a literal 0 / 1
enum : int8_t { G_RULE = -9 };   // guard: the rule's, or a literal 1
enum : int8_t {
  GATE_NONE,
  GATE_HEAD_OR_NO_FAR_SINGLE,  // a pair, or none and no far single
  GATE_YAKUHAI_SIX_BLOCKS,     // a value-tile plan with six blocks or more
  GATE_FIVE_BLOCKS,            // block_count >= 5
  GATE_FIVE_BLOCKS_TWO_PAIRS,  // block_count >= 5, toitsu_count >= 2
  GATE_FIVE_BLOCKS_TWO_PAIRS_NO_FAR_SINGLE,
  GATE_NO_LONE_HONOUR,        // no honour held once that is no dora
  GATE_NO_LONE_SPARE_HONOUR,  // ... no dora and may be discarded
};

struct edge_row {
  int16_t sub;
  int8_t gate;
  int8_t sm;
  int8_t guard;
  int8_t pos;
  shape_vector v;
  const char* l1 = nullptr;
  const char* l2 = nullptr;
  const char* l3 = nullptr;
};

bool no_lone_honour(bool spare_only) {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && ai_analysis.dora_value[t] == 0 &&
        (!spare_only || ai_analysis.may_discard[t] == 1))
      return false;
  return true;
}

bool gate_holds(int32_t seat, int32_t gate) {
  const ai_analysis_record& a = ai_analysis;
  switch (gate) {
    case GATE_HEAD_OR_NO_FAR_SINGLE:
      return a.toitsu_count >= 1 || (a.toitsu_count == 0 && a.shape_single_far == 0);
    case GATE_YAKUHAI_SIX_BLOCKS:
      return seat_player[seat].ai_yaku == AI_YAKU_YAKUHAI && a.block_count >= 6;
    case GATE_FIVE_BLOCKS: return a.block_count >= 5;
    case GATE_FIVE_BLOCKS_TWO_PAIRS: return a.block_count >= 5 && a.toitsu_count >= 2;
    case GATE_FIVE_BLOCKS_TWO_PAIRS_NO_FAR_SINGLE:
      return a.block_count >= 5 && a.toitsu_count >= 2 && a.shape_single_far == 0;
    case GATE_NO_LONE_HONOUR: return no_lone_honour(false);
    case GATE_NO_LONE_SPARE_HONOUR: return no_lone_honour(true);
    default: return true;
  }
}

// Runs the rows in order; true when one chose (its lines are then added).
template <std::size_t COUNT>
bool run_rows(int32_t seat, const edge_row (&rows)[COUNT], int32_t base, int32_t shanten_mode,
              int32_t dora_guard) {
  for (const edge_row& r : rows) {
    if (!gate_holds(seat, r.gate)) continue;
    const int32_t sm = r.sm == SM_RULE ? shanten_mode : r.sm;
    const int32_t guard = r.guard == G_RULE ? dora_guard : r.guard;
    if (ai_shape_match(seat, sm, guard, r.pos, base, r.sub, r.v, 1) != 1) continue;
    frame_explain(seat, r.l1, r.l2, r.l3);
    return true;
  }
  return false;
}

// The mixed triple run 1-2-3 (7-8-9) of an open hand: the tile beside the run's shape that the
// run does not need goes, unless that suit already has the run as a chi. Case A serves the
// plan for 1-2-3 (ai_yaku_sub 1), case B the plan for 7-8-9 (ai_yaku_sub 7).
bool run_not_planned(int32_t seat, int32_t t, int32_t which) {
  const player& p = seat_player[seat];
  if (p.ai_yaku_sub != (which == 0 ? 1 : 7)) return true;
  const int32_t chi_at = which == 0 ? t - 3 : t + 1;  // the run's lowest tile
  const naki& m = seat_naki[seat];
  for (int32_t i = 0; i < 4; i++)
    if (m.type[i] == NAKI_CHI && m.hai[i] == chi_at && m.hai[i] != 0) return true;
  return false;
}
bool triple_run_veto(int32_t seat, int32_t, int32_t t, int32_t which) {
  return run_not_planned(seat, t, which);
}

bool triple_run(int32_t seat, const frame_scan& scan, int32_t reason, int32_t dora_guard,
                const char* line_a, const char* line_b) {
  const player& p = seat_player[seat];
  if (p.naki_open <= 0 || p.ai_yaku != AI_YAKU_SANSHOKU) return false;
  frame_found f;
  if (!frame_scan_find(seat, scan, 0, 0, 5, f, triple_run_veto)) return false;
  frame_decide(seat, f.slot, reason, (f.which == 0 ? scan.a : scan.b).sub + dora_guard);
  frame_explain(seat, f.which == 0 ? line_a : line_b);
  return true;
}

constexpr count_window EDGE_PAIR = window("1+ 1+ at 1-2, or mirrored");
constexpr count_window TERMINAL = window("1+ at 1-1, or mirrored");

// ---- Rule 240 ----

const char* const A1 = "・牌効率を重視し、端にある牌を捨てる";
const char* const A2 = "　捨て牌の隣にカンチャンがあるため、受け入れは変わらない";
const char* const KANCHAN_BESIDE = "・ペンチャンを落とす。隣にカンチャンがあるので受け入れは同じ";

// clang-format off
constexpr edge_row RULE_240[] = {
    /*  1 */ {0, GATE_HEAD_OR_NO_FAR_SINGLE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,0,any,any,any"),
              A1, A2},
    /*  2 */ {0, GATE_YAKUHAI_SIX_BLOCKS, SM_RULE, G_RULE, 4, shape("1,1,0,1,0,0,any,any,any"),
              A1, A2,
              "　役牌での副露も考え、両面への変化を期待よりドラに拘る"},
    /*  3 */ {0, GATE_NONE, 0, G_RULE, 1, shape("1,1,0,4,0,0,any,any,any"), A1, A2},
    /*  4 */ {20, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,3,0,0,any"), A1, A2},
    /*  5 */ {20, GATE_NONE, 0, G_RULE, 1, shape("1,1,0,4,0,3,0,0,any"), A1, A2},
    /*  6 */ {40, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,2,1,1,0,0,any"), A1, A2},
    /*  7 */ {60, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,1,1,1,0,0"), A1, A2},
    /*  8 */ {60, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,1,1,0,0"), A1, A2},
    /*  9 */ {80, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,1,1,1,0"), A1, A2},
    /* 10 */ {100, GATE_FIVE_BLOCKS, 1, G_RULE, 1, shape("1,1,0,1,2,0,0,any,any")},
    /* 11 */ {120, GATE_FIVE_BLOCKS, 1, G_RULE, 1, shape("1,1,0,1,0,2,0,0,any")},
    /* 12 */ {140, GATE_NONE, 1, G_RULE, 1, shape("1,1,0,1,0,1,0,0,any"),
              "・ペンチャンにカンチャンが繋がっている形 ( 端 1,1,0,1,0,1,0,0 )",
              "　順子を2つは厳しいので、順子1つで考え、リャンカンチャンにする"},
    /* 13 */ {140, GATE_NONE, 1, G_RULE, 1, shape("1,1,0,1,0,1,3,0,0"),
              "・ペンチャンにカンチャンが繋がっている形 ( 端 1,1,0,1,0,1,3,0,0 )",
              "　順子2つを作るのは厳しいので、1つで考え、リャンカンチャンにする"},
    /* 14 */ {160, GATE_NONE, 1, G_RULE, 1, shape("1,1,0,1,0,1,0,2,0"),
              "・ペンチャンを落とす。12,4,6,88 (22,4,6,89) の形"},
    /* 15 */ {180, GATE_NONE, 1, G_RULE, 1, shape("1,1,0,1,0,2,0,1,0")},
    /* 16 */ {200, GATE_NONE, 0, G_RULE, 1, shape("1,1,0,1,0,1,1,0,1"),
              "・ペンチャンを落とす。12,4,67,9 (1,34,6,89) の形",
              "　落としても受け入れが3箇所残るので、9(1)ではなく1(9)を落とす"},
    /* 17 */ {300, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,1,1,any,any")},
    /* 18 */ {400, GATE_NO_LONE_HONOUR, SM_RULE, G_RULE, 1, shape("1,1,0,1,1,0,1,0,0"),
              "・ペンチャンを落とす。12,45,7 (3,56,89) の形",
              "　7(3)を捨てるよりも、1(9)を捨てた方が効率が良いことが多い",
              "　1(9)を捨て8(2)を引き両面になれば良し、最悪127(389)を落とせばいい"},
    /* 19 */ {500, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,2,2,1,any"), KANCHAN_BESIDE},
    /* 20 */ {520, GATE_NONE, SM_RULE, G_RULE, 1, shape("1,1,0,1,0,2,2,2,any"), KANCHAN_BESIDE},
    /* 21 */ {600, GATE_FIVE_BLOCKS_TWO_PAIRS, 1, 1, 3, shape("1,1,3,1,0,0,any,any,any"),
              "・1,2,3,3,3,4 (6,7,7,7,8,9)、頭が2つ以上、対象牌がドラでない",
              "　端にあるため、3面待ちにはならない。両面待ちにしてしまう"},
    /* 22 */ {620, GATE_FIVE_BLOCKS_TWO_PAIRS, SM_RULE, 1, 1, shape("1,1,0,3,2,1,0,0,any"),
              "・1,2,4,4,4,5,5,6 (4,5,5,6,6,6,8,9)、頭が2つ以上、対象牌がドラでない",
              "　ペンチャン部分を捨ててカンチャン待ちにしてしまう"},
};
// clang-format on

// Row 23: the 4 of 1 2 _ 4 (the 6 of 6 _ 8 9).
constexpr frame_case RUN_124 = {window("from t-3: 1, 1, 0, [1], 0, 0"), 4, 4, FRAME_VETO_NONE, 900};
constexpr frame_scan TRIPLE_RUN_240 = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER, RUN_124,
                                       mirror_case(RUN_124, 910)};

// ---- Rule 250 ----

const char* const B1 = "・牌効率を重視し、端にある牌を捨てる";
const char* const B2 = "　隣に両面待ちがあるため、受け入れ牌は変わらない";
const char* const LINE_N = "　カンチャン2つの2ブロックではなく、両面の1ブロックで考える";

// Rows 1-6 (before the inline row 7) and rows 8-29.
// clang-format off
constexpr edge_row RULE_250_HEAD[] = {
    /*  1 */ {0, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,0,any,any,any"), B1, B2},
    /*  2 */ {0, GATE_NONE, 0, G_RULE, 1, shape("1,0,4,1,0,0,any,any,any"), B1, B2},
    /*  3 */ {0, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,4,0,0,any,any,any"), B1, B2},
    /*  4 */ {0, GATE_NONE, 0, G_RULE, 1, shape("1,0,4,4,0,0,any,any,any"), B1, B2},
    /*  5 */ {20, GATE_NONE, 0, G_RULE, 1, shape("1,0,3,1,0,0,any,any,any")},
    /*  6 */ {20, GATE_NONE, 0, G_RULE, 1, shape("1,0,3,4,0,0,any,any,any")},
};
// clang-format on
// clang-format off
constexpr edge_row RULE_250_TAIL[] = {
    /*  8 */ {300, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,2,1,1,0,0,any")},
    /*  9 */ {320, GATE_FIVE_BLOCKS_TWO_PAIRS_NO_FAR_SINGLE, 1, G_RULE, 1,
              shape("1,0,1,2,0,1,0,0,any")},
    /* 10 */ {320, GATE_FIVE_BLOCKS_TWO_PAIRS, 0, G_RULE, 1, shape("1,0,1,2,0,1,0,0,any")},
    /* 11 */ {400, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,1,1,1,0,0")},
    /* 12 */ {400, GATE_NONE, 0, G_RULE, 1, shape("1,0,4,1,1,1,1,0,0")},
    /* 13 */ {400, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,4,1,1,0,0")},
    /* 14 */ {400, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,1,1,4,0,0")},
    /* 15 */ {500, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,1,1,1,0"), B1, B2},
    /* 16 */ {500, GATE_NONE, 0, G_RULE, 1, shape("1,0,4,1,0,1,1,1,0"), B1, B2},
    /* 17 */ {500, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,4,0,1,1,1,0"), B1, B2},
    /* 18 */ {520, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,2,1,1,0")},
    /* 19 */ {600, GATE_NONE, 1, G_RULE, 1, shape("1,0,1,1,0,1,0,any,any"),
              "・1,3,4,6 (4,6,7,9) の形。牌効率を重視し、端にある牌を捨てる", B2, LINE_N},
    /* 20 */ {600, GATE_NONE, 1, G_RULE, 1, shape("1,0,1,1,0,3,0,any,any"), B1, B2},
    /* 21 */ {600, GATE_NONE, 1, G_RULE, 1, shape("1,0,1,1,0,4,0,any,any"), B1, B2, LINE_N},
    /* 22 */ {800, GATE_FIVE_BLOCKS, 1, G_RULE, 1, shape("1,3,1,1,0,0,any,any,any")},
    /* 23 */ {900, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,1,1,0,any"), B1, B2},
    /* 24 */ {900, GATE_NONE, 0, G_RULE, 1, shape("1,0,4,1,0,1,1,0,any"), B1, B2},
    /* 25 */ {900, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,4,0,1,1,0,any"), B1, B2},
    /* 26 */ {900, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,4,1,0,any"), B1, B2},
    /* 27 */ {900, GATE_NONE, 0, G_RULE, 1, shape("1,0,1,1,0,1,4,0,any"), B1, B2},
    /* 28 */ {920, GATE_NO_LONE_SPARE_HONOUR, 1, G_RULE, 1, shape("1,0,1,1,0,1,1,1,1"), B1, B2},
    /* 29 */ {940, GATE_NONE, 1, G_RULE, 1, shape("1,0,1,1,0,2,1,0,1")},
};
// clang-format on

// Row 7: a 1 beside a ryanmen and a pair, 1 _ 3 4 5 5 (9 _ 7 6 5 5).
constexpr frame_case BESIDE_RYANMEN_AND_PAIR = {window("from t: [1|4], 0, 1, 1, 2+, 0"), 1, 1,
                                                FRAME_VETO_NONE, 100};
constexpr frame_scan ROW_7 = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
                              BESIDE_RYANMEN_AND_PAIR, mirror_case(BESIDE_RYANMEN_AND_PAIR, 110)};

// Row 30: the 4 of 1 _ 3 4 (the 6 of 6 7 _ 9).
constexpr frame_case RUN_134 = {window("from t-3: 1, 0, 1, [1], 0, 0"), 4, 4, FRAME_VETO_NONE, 700};
constexpr frame_scan TRIPLE_RUN_250 = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER, RUN_134,
                                       mirror_case(RUN_134, 710)};

}  // namespace

void ai_rule_240_edge_beside_kanchan(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (!hand_shows(ai_analysis.tehai_count, EDGE_PAIR)) return;
  if (run_rows(seat, RULE_240, 240, shanten_mode, dora_guard)) return;
  // The triple-run row records 230, not 240.
  triple_run(seat, TRIPLE_RUN_240, 230 + shanten_mode, dora_guard,
             "・副露、124の形。123の三色同順を考え、不要な4を捨ててしまう",
             "・副露、689の形。789の三色同順を考え、不要な6を捨ててしまう");
}

void ai_rule_250_edge_beside_ryanmen(int32_t, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (!hand_shows(ai_analysis.tehai_count, TERMINAL)) return;
  // The acceptance never decides here: every row passes 0 or its own fixed 1.
  if (run_rows(seat, RULE_250_HEAD, 250, 0, dora_guard)) return;
  frame_found f;
  if (frame_scan_find(seat, ROW_7, 0, dora_guard, 5, f)) {
    frame_decide(seat, f.slot, 250, (f.which == 0 ? ROW_7.a : ROW_7.b).sub + dora_guard);
    return;
  }
  if (run_rows(seat, RULE_250_TAIL, 250, 0, dora_guard)) return;
  // The triple-run row records 240, not 250.
  triple_run(seat, TRIPLE_RUN_250, 240, dora_guard,
             "・副露、134の形。123の三色同順を考え、不要な4を捨ててしまう",
             "・副露、679の形。789の三色同順を考え、不要な6を捨ててしまう");
}
