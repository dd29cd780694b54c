// Rules 260, 270 and 280: shapes at the edge of a suit that hold a pair.
// Rule 260: two pairs 1 1 2 2 with a 4 beside them give up a 1, or a 2 when the hand has
// exactly two pairs. Rule 270: shapes that begin 1 2 2 3 mostly give up the loose 2; a closed
// 1 2 2 3 4 4 6 gives up the 6 or the 1; an open all-simples hand gives up a 3 of 2 3 3 4.
// Rule 280: shapes that begin 1 1 2 (1 2 3 3) give up the 3.
#include "ai/rules_loose/rules_loose.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// ---- Rows ----

enum : int8_t { SM_RULE = -9 };  // shanten_mode: the rule's, or a literal
enum : int8_t {
  GATE_NONE,
  GATE_TWO_PAIRS,
  GATE_NOT_TWO_PAIRS,
  GATE_A_PAIR,
  GATE_FAR_FROM_TENPAI,
  GATE_SIX_BLOCKS,
  GATE_FOUR_BLOCKS_OR_HEADLESS
};

bool gate_holds(int32_t gate) {
  const ai_analysis_record& a = ai_analysis;
  switch (gate) {
    case GATE_TWO_PAIRS: return a.toitsu_count == 2;
    case GATE_NOT_TWO_PAIRS: return a.toitsu_count != 2;
    case GATE_A_PAIR: return a.toitsu_count >= 1;
    case GATE_FAR_FROM_TENPAI: return a.shanten_best >= 2;
    case GATE_SIX_BLOCKS: return a.block_count >= 6;
    case GATE_FOUR_BLOCKS_OR_HEADLESS: return a.block_count <= 4 || a.toitsu_count == 0;
    default: return true;
  }
}

// An inline row: its windows around the discarded tile (placed "from t..."; the bracket marks it),
// tried in turn: a row written "k = 0..2" runs its whole walk for each k before the next.
struct inline_row {
  int16_t sub;
  int8_t count;  // windows in use
  count_window window[3];
  int8_t rank;  // the discarded rank as written
};

// A matcher row, or an inline row among them.
struct pair_edge_row {
  int16_t sub;
  int8_t gate;
  int8_t sm;
  int8_t pos;
  shape_vector v;
  const inline_row* in = nullptr;
};

// ---- Rule 260: every row guards against giving up a dora or a red five ----

// clang-format off
constexpr pair_edge_row RULE_260[] = {
    /* 1 */ {0, GATE_NONE, SM_RULE, 1, shape("2,2,0,2,0,any,any,any,any")},
    /* 2 */ {100, GATE_TWO_PAIRS, SM_RULE, 2, shape("2,2,0,1,0,any,any,any,any")},
    /* 3 */ {120, GATE_NOT_TWO_PAIRS, 0, 1, shape("2,2,0,1,0,any,any,any,any")},
    /* 4 */ {200, GATE_TWO_PAIRS, SM_RULE, 2, shape("2,2,0,1,1,1,1,0,1")},
    /* 5 */ {210, GATE_NOT_TWO_PAIRS, 0, 1, shape("2,2,0,1,1,1,1,0,1")},
};
// clang-format on

// ---- The inline walk of rules 270 and 280 ----

frame_case case_of(const count_window& w, int32_t rank, int32_t sub) {
  return frame_case{w, static_cast<int8_t>(rank), static_cast<int8_t>(rank), FRAME_VETO_NONE,
                    static_cast<int16_t>(sub)};
}

// Slots in order, the reading as written before the mirrored one; a dora is refused with
// dora_guard 1; base + shanten_mode, the row's sub + dora_guard (+ 10 mirrored).
bool run_inline(int32_t seat, const inline_row& r, int32_t base, int32_t shanten_mode,
                int32_t dora_guard, frame_veto_fn veto = nullptr) {
  for (int32_t i = 0; i < r.count; i++) {
    const frame_case a = case_of(r.window[i], r.rank, r.sub);
    const frame_scan scan = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, a,
                             mirror_case(a, static_cast<int16_t>(r.sub + SUB_MIRRORED))};
    frame_found f;
    if (!frame_scan_find(seat, scan, shanten_mode, dora_guard, 5, f, veto)) continue;
    frame_decide(seat, f.slot, base + shanten_mode,
                 (f.which == 0 ? scan.a : scan.b).sub + dora_guard);
    return true;
  }
  return false;
}

// ---- Rule 270 ----

const char* const E = "・牌効率を重視し、数牌の端の方から捨てていく";
const char* const CLOSED_1223446 = "・門前、1,2,2,3,4,4,6 (4,6,6,7,8,8,9) の形";

constexpr inline_row ROW_2 = {
    0,
    3,
    {window("from t-1: 1, [2], 1, 0, 0"), window("from t-1: 2, [3], 2, 0, 0"),
     window("from t-1: 3, [4], 3, 0, 0")},
    2};
constexpr inline_row ROW_3 = {100, 1, {window("from t-1: 1, [2], 1, 0, 2+")}, 2};
// k + 4 copies of the 1 can be held only for k = 0.
constexpr inline_row ROW_4 = {20,
                              3,
                              {window("from t-1: 1|4, [2], 1, 0"), window("from t-1: 2, [3], 2, 0"),
                               window("from t-1: 3, [4], 3, 0")},
                              2};
constexpr inline_row ROW_7 = {200, 1, {window("from t-1: 1, [2], 1, 2, 0, 1, 0")}, 2};
constexpr inline_row ROW_10 = {300, 1, {window("from t-1: 1, [2], 1, 0|1, 1, 1, 0")}, 2};
constexpr inline_row ROW_13 = {400, 1, {window("from t-1: 1, [2], 1, 0, 1, 1, 1, 0")}, 2};

// Row 4 keeps the 2 of an iishanten hand without a pair when a lone 5 waits beyond the 4.
bool lone_five_beyond(int32_t, int32_t, int32_t t, int32_t which) {
  const ai_analysis_record& a = ai_analysis;
  const int32_t in = which == 0 ? 1 : -1;
  return a.shanten_best == 1 && a.toitsu_count == 0 && hai_near(a.tehai_count, t, 3 * in) == 1 &&
         hai_near(a.tehai_count, t, 4 * in) == 0;
}

// clang-format off
constexpr pair_edge_row RULE_270_TAIL[] = {
    /*  8 */ {500, GATE_NONE, SM_RULE, 2, shape("1,2,1,1,2,0,0,any,any")},
    /*  9 */ {520, GATE_NONE, SM_RULE, 5, shape("1,2,1,1,2,0,0,any,any")},
    /* 10 */ {300, GATE_NONE, SM_RULE, 2, {}, &ROW_10},
    /* 11 */ {320, GATE_A_PAIR, SM_RULE, 2, shape("1,2,1,1,2,1,0,any,any")},
    /* 12 */ {340, GATE_A_PAIR, SM_RULE, 5, shape("1,2,1,1,2,1,0,any,any")},
    /* 13 */ {400, GATE_NONE, SM_RULE, 2, {}, &ROW_13},
    /* 14 */ {600, GATE_NONE, SM_RULE, 2, shape("1,2,1,1,0,1,0,1,any")},
    /* 15 */ {700, GATE_FAR_FROM_TENPAI, SM_RULE, 2, shape("1,2,1,2,0,2,0,0,any")},
    /* 16 */ {720, GATE_NONE, SM_RULE, 2, shape("1,2,1,2,1,2,0,0,any")},
    /* 17 */ {740, GATE_SIX_BLOCKS, SM_RULE, 2, shape("1,2,1,1,2,0,any,any,any")},
    /* 18 */ {800, GATE_NONE, SM_RULE, 2, shape("1,2,1,3,0,then any")},
    /* 19 */ {820, GATE_NONE, 1, 2, shape("1,2,1,2,0,0,any,any,any")},
};
// clang-format on

constexpr shape_vector CLOSED_SHAPE = shape("1,2,1,2,0,1,0,0,any");

// Row 20: an open all-simples hand gives up a 3 of 2 3 3 4 (a 7 of 6 7 7 8) when neither that
// tile nor the one outside it is a dora.
constexpr frame_case TANYAO_A = {window("from t-2: 0, 1, [2], 1, 0, 0"), 3, 3, FRAME_VETO_NONE,
                                 900};
constexpr frame_scan TANYAO = {SCAN_SLOTS, 5, FRAME_UKEIRE_NEVER, TANYAO_A,
                               mirror_case(TANYAO_A, 910)};
bool dora_outside(int32_t, int32_t, int32_t t, int32_t which) {
  return hai_near(ai_analysis.dora_value, t, 0) > 0 ||
         hai_near(ai_analysis.dora_value, t, which == 0 ? -1 : 1) > 0;
}

bool matcher_row(int32_t seat, const pair_edge_row& r, int32_t base, int32_t shanten_mode,
                 int32_t dora_guard, int32_t sub_base) {
  if (!gate_holds(r.gate)) return false;
  if (r.in != nullptr) return run_inline(seat, *r.in, base, shanten_mode, dora_guard);
  const int32_t sm = r.sm == SM_RULE ? shanten_mode : r.sm;
  return ai_shape_match(seat, sm, dora_guard, r.pos, base, sub_base + r.sub, r.v, 1) == 1;
}

// ---- Rule 280 ----

constexpr count_window OUTER_112 = window("1 1 2 at 1-3, or mirrored");
constexpr inline_row RULE_280_INLINE[] = {
    {0, 1, {window("from t-2: 1, 1, [2], 0, 0")}, 3},
    {100, 1, {window("from t-2: 1, 1, [2], 0, 1, 1, 0")}, 3},
    {120, 1, {window("from t-2: 1, 1, [2], 0, 1, 1, 1, 0")}, 3},
};
constexpr pair_edge_row RULE_280_ROW_4 = {140, GATE_FOUR_BLOCKS_OR_HEADLESS, SM_RULE, 3,
                                          shape("1,1,2,0,1,1,2,0,0")};
constexpr pair_edge_row RULE_280_TAIL[] = {
    {200, GATE_NONE, SM_RULE, 3, shape("1,1,2,1,1,1,0,1,1")},
    {300, GATE_NONE, SM_RULE, 3, shape("1,1,2,0,1,2,1,1,any")},
};

}  // namespace

void ai_rule_260_edge_from_1122(int32_t shanten_mode, int32_t, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (situation_mode == 1 && ai_analysis.block_count <= 5) return;
  for (const pair_edge_row& r : RULE_260)
    if (matcher_row(seat, r, 260, shanten_mode, 1, situation_mode * 1000)) return;
}

void ai_rule_270_edge_from_1223(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (situation_mode == 90) {
    static constexpr shape_vector V = shape("1,2,1,0,0,any,any,any,any");
    ai_shape_match(seat, 0, dora_guard, 2, 270, 90000, V, 1);
    return;
  }

  if (run_inline(seat, ROW_2, 270, shanten_mode, dora_guard) ||
      run_inline(seat, ROW_3, 270, shanten_mode, dora_guard) ||
      (shanten_mode == 1 &&
       run_inline(seat, ROW_4, 270, shanten_mode, dora_guard, lone_five_beyond))) {
    frame_explain(seat, E);
    return;
  }

  // Rows 5-7: a closed 1 2 2 3 4 4 6 keeps its pairs for seven pairs or iipeikou; a hand with
  // exactly two pairs, one of them a live value pair, skips them.
  if (!(a.toitsu_count == 2 && a.yakuhai_toitsu_live == 1)) {
    const bool chiitoi_too = a.toitsu_kinds >= 4;
    if (p.naki_open == 0 &&
        ai_shape_match(seat, shanten_mode, dora_guard, 6, 270, 220, CLOSED_SHAPE, 1) == 1) {
      frame_explain(seat, CLOSED_1223446,
                    chiitoi_too ? "　七対子も意識して、対子の形を維持しておく。6(4)を捨てる"
                                : "　一盃口になるのを期待し、6(4)を捨てる");
      return;
    }
    if (p.naki_open == 0 && a.toitsu_count >= 2 &&
        ai_shape_match(seat, 0, dora_guard, 1, 270, 220, CLOSED_SHAPE, 1) == 1) {
      frame_explain(seat, CLOSED_1223446,
                    chiitoi_too ? "　七対子も意識して、対子の形を維持しておく。1(9)を捨てる"
                                : "　一盃口になるのを期待し、1(9)を捨てる");
      return;
    }
    if (run_inline(seat, ROW_7, 270, shanten_mode, dora_guard)) return;
  }

  // Rows 8-19, silent; rows 10 and 13 are inline.
  for (const pair_edge_row& r : RULE_270_TAIL)
    if (matcher_row(seat, r, 270, shanten_mode, dora_guard, 0)) return;

  // Row 20.
  if (rule.kuitan == 1 && a.yaochuu_naki == 0 && p.naki_open > 0 && p.ai_yaku == AI_YAKU_TANYAO) {
    frame_found f;
    if (frame_scan_find(seat, TANYAO, shanten_mode, 0, 5, f, dora_outside))
      frame_decide(seat, f.slot, 270 + shanten_mode, (f.which == 0 ? TANYAO.a : TANYAO.b).sub);
  }
}

void ai_rule_280_shape_12335677(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (!hand_shows(a.tehai_count, OUTER_112)) return;
  for (const inline_row& r : RULE_280_INLINE)
    if (run_inline(seat, r, 280, shanten_mode, dora_guard)) return;
  if (matcher_row(seat, RULE_280_ROW_4, 280, shanten_mode, dora_guard, 0)) {
    frame_explain(seat,
                  a.block_count <= 4 ? "・12335677(33457789)の形、4ブロック以下、3(7)の方を落とす"
                                     : "・12335677(33457789)の形、頭がない、3(7)の方を落とす",
                  "　7(3)の方を落とせば、4(6)が入れば3面待ちにできるため",
                  "　5ブロック以上か頭がある場合など、7(3)を落とした方が良い時もある");
    return;
  }
  for (const pair_edge_row& r : RULE_280_TAIL)
    if (matcher_row(seat, r, 280, shanten_mode, dora_guard, 0)) return;
}
