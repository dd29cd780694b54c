// Rule 400: a pair at the edge of a suit (1-1 or 2-2, 9-9 or 8-8) kept as the head. The tile
// clinging to it goes (the 2 of 1-1-2, the 1 of 1-2-2, a tile of a larger edge cluster), so that
// the middle tiles stay for better partial sets; in 1-1-2-3-4-5 at iishanten the head is fixed and
// the 5 let go, and a dora 4 (6) beside the shape makes the 5 the better discard.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const EDGE_HEAD_1 = "・端の方に対子があるので、それを頭候補として考える";
const char* const EDGE_HEAD_2 = "　できるだけ3-7の数牌を残して、良い塔子ができれば";
const char* const EDGE_HEAD_3 = "　それよりも悪い塔子と入れ替えていく";

// ---- Matcher calls ----

constexpr int8_t GUARD_ARG = -1;  // the call passes the rule's dora_guard
constexpr int8_t ALWAYS = 0;

struct edge_match {
  int8_t min_blocks;  // the call is made only with at least so many blocks (ALWAYS: 0)
  int8_t guard;       // 1, or GUARD_ARG
  int8_t pos;
  int16_t variant;
  shape_vector vector;
  int8_t lines;  // 1: the three lines of the edge head
};

constexpr edge_match MATCHES[] = {
    {5, 1, 2, 900, shape("2, 2, 1, 1, 0, 0, any, any, any"), 1},
    {5, 1, 2, 920, shape("2, 2, 1, 1, 0, 2, 0, 0, any"), 0},
    {ALWAYS, GUARD_ARG, 2, 960, shape("2, 2, 1, 2, 1, 0, 0, any, any"), 1},
    {5, 1, 1, 820, shape("2, 2, 0, 1, 0, 1, 0, 0, any"), 1},
    {5, 1, 2, 820, shape("2, 2, 0, 1, 0, 1, 0, 0, any"), 1},
    {5, 1, 2, 700, shape("2, 1, 0, 2, 1, 3, 0, 0, any"), 1},
    {ALWAYS, GUARD_ARG, 1, 600, shape("1, 2, 0, 1, 1, 1, 1, 0, 2"), 0},
    {ALWAYS, GUARD_ARG, 2, 620, shape("2, 1, 0, 1, 1, 1, 1, 0, 2"), 0},
};

struct mode_7_match {
  int8_t shanten_mode;
  int8_t pos;
  int16_t variant;
  shape_vector vector;
};
constexpr mode_7_match MODE_7[] = {
    {0, 1, 800, shape("1, 2, 0, 0, 0, 1, 0, 0, any")},
    {1, 2, 900, shape("2, 1, 0, 0, any, any, any, any, any")},
    {1, 1, 920, shape("1, 2, 0, 0, any, any, any, any, any")},
};

constexpr shape_vector HEAD_AND_RUN = shape("2, 1, 1, 1, 1, 0, 0, any, any");  // 1 1 2 3 4 5
constexpr shape_vector RUN_AND_PAIR = shape("1, 2, 1, 1, 1, 0, 0, any, any");  // 1 2 2 3 4 5

// ---- The 5 beside a dora 4 (6): 1 1 2 3 4 5 with the 4 a dora to come ----

struct dora_side_row {
  count_window window;
  int8_t edge_pair;      // the pair at the suit's end: no dora
  int8_t dora_to_come;   // a dora whose copies are not all known
  int8_t guard_2_dora;   // under guard 2, refused when this tile is a dora
  int16_t variant;
  const char* line;
};
// Row 510 refuses at guard 2 when its 4 is a dora; row 500 is given the same refusal at its 6.
constexpr dora_side_row ROW_500 = {window("from t-4: 2, 1|4, 1, 1, [1|4], 0, 0"), -4, -1, 1, 500,
                                   "　4がドラ、引けば1と入れ替えることができるので、5を捨てる"};
constexpr dora_side_row ROW_510 = {mirror(ROW_500.window), 4, 1, -1, 510,
                                   "　6がドラ、引けば9と入れ替えることができるので、5を捨てる"};
constexpr dora_side_row DORA_SIDE[] = {ROW_500, ROW_510};

// ---- Edge-pair rows ----

enum : int8_t {
  GATE_NONE,
  GATE_VALUE_SET,    // a value triplet in hand
  GATE_VALUE_OR_OPEN,  // value in hand or melds, open all simples, or an open hand
};

struct edge_pair_row {
  count_window window;  // placed around t; t is the 1 or 2 (9 or 8) of the suit
  int8_t rank;
  int8_t pair;          // the pair that stays
  int8_t third;         // the suit's 3 (7)
  int8_t gate;
  int8_t unseen_pair;   // no copy of the pair on the table
  int8_t never_dora;    // the candidate is never a dora
  int8_t not_beside_run;  // refused when the 4 (6) is held once or twice and the 5 not held
  int16_t variant;
};

constexpr edge_pair_row ROW_X = {window("from t-1: 2, [1|4], 0, 0"), 2, -1, 1, GATE_VALUE_SET, 1,
                                 0, 0, 0};
constexpr edge_pair_row ROW_Y = {window("from t: [1|4], 2, 0, 0"), 1, 1, 2, GATE_VALUE_OR_OPEN, 1,
                                 0, 0, 20};
constexpr edge_pair_row ROW_Z1 = {window("from t: [1|4], 2, 0, 0"), 1, 1, 2, GATE_NONE, 0, 0, 0,
                                  120};
constexpr edge_pair_row ROW_Z2 = {window("from t: [1|4], 2, 0"), 1, 1, 2, GATE_NONE, 0, 0, 0, 120};
constexpr edge_pair_row ROW_W1 = {window("from t-1: 2, [1|4], 0, 0"), 2, -1, 1, GATE_NONE, 0, 0, 0,
                                  100};
constexpr edge_pair_row ROW_W2 = {window("from t-1: 2, [1|4], 0"), 2, -1, 1, GATE_NONE, 0, 1, 1,
                                  100};
constexpr edge_pair_row EDGE_PAIR_ROWS[] = {ROW_X, ROW_Y, ROW_Z1, ROW_Z2, ROW_W1, ROW_W2};

// Row b: the same row at the suit's top end.
constexpr edge_pair_row mirrored(const edge_pair_row& r) {
  edge_pair_row m = r;
  m.window = mirror(r.window);
  m.rank = static_cast<int8_t>(10 - r.rank);
  m.pair = static_cast<int8_t>(-r.pair);
  m.third = static_cast<int8_t>(-r.third);
  m.variant = static_cast<int16_t>(r.variant + SUB_MIRRORED);
  return m;
}

struct edge_call {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t dora_pair_only;
  int32_t situation_mode;
};

void decide(const edge_call& c, int32_t slot, int32_t variant) {
  frame_decide(c.seat, slot, 400 + c.shanten_mode,
               c.situation_mode * 1000 + variant + c.dora_guard);
}

bool dora_at(int32_t t, int32_t k) { return hai_near(ai_analysis.dora_value, t, k) > 0; }

bool gate_open(const edge_call& c, int8_t gate) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[c.seat];
  switch (gate) {
    case GATE_VALUE_SET: return a.yakuhai_sets > 0;
    case GATE_VALUE_OR_OPEN:
      return a.yakuhai_sets > 0 || seat_naki[c.seat].yakuhai_count > 0 ||
             (rule.kuitan == 1 && p.ai_yaku == AI_YAKU_TANYAO) || p.naki_open > 0;
    default: return true;
  }
}

bool edge_pair_fits(const edge_call& c, const edge_pair_row& r, int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  if (t % 10 != r.rank || !window_holds(a.tehai_count, t, r.window)) return false;
  if (r.unseen_pair != 0 && hai_near(seen_public, t, r.pair) != 0) return false;
  if (c.dora_pair_only == 1 && !dora_at(t, r.pair)) return false;
  if ((c.dora_guard >= 1 || r.never_dora != 0) && a.dora_value[t] > 0) return false;
  if (c.dora_guard == 2 && dora_at(t, r.third)) return false;
  if (r.not_beside_run != 0) {
    // The suit's 4 and 5 (6 and 5) lie two and three ranks inward from the candidate 2 (8).
    const int32_t four = hai_near(a.tehai_count, t, 2 * r.third);
    if ((four == 1 || four == 2) && hai_near(a.tehai_count, t, 3 * r.third) == 0) return false;
  }
  return true;
}

// The counts 2 0 1 1 1 1 (or 1 1 1 1 0 2) at ranks r..r+5, r from 1 to 4, with nothing at r-2,
// r-1, r+6 and r+7.
bool head_and_run_apart() {
  static constexpr count_window APART = window("0 0 2 0 1 1 1 1 0 0");
  static constexpr count_window APART_MIRRORED = mirror(APART);
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t r = 1; r <= 4; r++)
      if (suit_shows_from(ai_analysis.tehai_count, suit, r - 2, APART) ||
          suit_shows_from(ai_analysis.tehai_count, suit, r - 2, APART_MIRRORED))
        return true;
  return false;
}

// A penchan or kanchan at a suit's end: the iishanten waits on an edge.
bool edge_wait() {
  static constexpr count_window KANCHAN_LOW = window("1 0 1 0 at 1-4, or mirrored");
  static constexpr count_window KANCHAN_HIGH = window("0 1 0 1 at 1-4, or mirrored");
  return ai_analysis.shape_penchan_far > 0 || hand_shows(ai_analysis.tehai_count, KANCHAN_LOW) ||
         hand_shows(ai_analysis.tehai_count, KANCHAN_HIGH);
}

bool honour_pair_held() {
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 2) return true;
  return false;
}

bool other_seat_riichi(int32_t seat) {
  for (int32_t s = 0; s < SEATS; s++)
    if (s != seat && (seat_player[s].riichi == 1 || seat_player[s].riichi_pending == 1)) return true;
  return false;
}

}  // namespace

void ai_rule_400_edge_toitsu_as_atama(int32_t shanten_mode, int32_t dora_guard,
                                      int32_t dora_pair_only, int32_t situation_mode) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;

  if (dora_pair_only == 0 && a.toitsu_count >= 3) return;
  if (pair_isolated_singles(3, 7) >= 3 || a.shape_single_far >= 3) return;
  if (pair_loose_terminal_may_go() || pair_loose_two_may_go() || pair_lone_honour_may_go()) return;
  if (shanten_mode == 1 && a.block_count >= 6 && a.shape_penchan >= 1) return;
  // Every honour pair counts here, not only the seat's value tiles.
  if (a.block_count >= 6 && a.yakuhai_toitsu_live == 0 && honour_pair_held()) return;
  if (a.shape_pair_far + a.jihai_toitsu > 0 && a.toitsu_count >= 3) return;
  if (a.shanten_best == 1 && dora_guard == 0 && pair_isolated_singles(1, 9) >= 2) return;

  if (a.shanten_best <= 2 &&
      (a.toitsu_count == 1 || (a.toitsu_count == 2 && a.shape_21_far + a.shape_201_far == 2) ||
       head_and_run_apart()))
    shanten_mode = 0;

  edge_call c = {seat, shanten_mode, dora_guard, dora_pair_only, situation_mode};
  switch (situation_mode) {
    case 0: break;
    case 1:
      if (a.shanten_best != 1 || (a.block_count >= 6 && a.toitsu_count != 1)) return;
      break;
    case 2:
      if (a.toitsu_count != 2) return;
      break;
    case 3:
      if (a.shanten_best > 1 || a.toitsu_count > 1) return;
      c.shanten_mode = 1;
      break;
    case 4:
      if (a.block_count < 6) return;
      break;
    case 5:
      if (a.block_count < 5 || (a.toitsu_count != 1 && a.toitsu_count != 2) ||
          a.shanten_best != 1 || !edge_wait())
        return;
      c.shanten_mode = 1;
      break;
    case 6:
      if (a.block_count != 5 || a.toitsu_count > 2) return;
      break;
    case 7:
      for (const mode_7_match& m : MODE_7)
        if (ai_shape_match(seat, m.shanten_mode, 1, m.pos, 400, 7000 + m.variant, m.vector, 1) == 1)
          return;
      return;
    case 8:
      if (a.block_count != 5) return;
      c.shanten_mode = 1;
      break;
    default: return;
  }

  if (dora_pair_only == 0) {
    for (const edge_match& m : MATCHES) {
      if (a.block_count < m.min_blocks) continue;
      const int32_t guard = m.guard == GUARD_ARG ? dora_guard : m.guard;
      if (ai_shape_match(seat, c.shanten_mode, guard, m.pos, 400,
                         situation_mode * 1000 + m.variant, m.vector, 1) == 1) {
        if (m.lines != 0) frame_explain(seat, EDGE_HEAD_1, EDGE_HEAD_2, EDGE_HEAD_3);
        return;
      }
    }
  }

  if (dora_pair_only == 0 && a.toitsu_count == 1) {
    static constexpr pair_scan SLOTS = {};
    pair_found f;
    if (pair_scan_find(seat, SLOTS, 2, c.shanten_mode, dora_guard, 5, f,
                       [&](int32_t, int32_t t, int32_t i) {
                         const dora_side_row& r = DORA_SIDE[i];
                         return t % 10 == 5 && window_holds(a.tehai_count, t, r.window) &&
                                !dora_at(t, r.edge_pair) && frame_live_dora_near(t, r.dora_to_come) &&
                                !(dora_guard == 2 && dora_at(t, r.guard_2_dora));
                       })) {
      decide(c, f.slot, DORA_SIDE[f.row].variant);
      frame_explain(seat, EDGE_HEAD_1, DORA_SIDE[f.row].line);
      return;
    }
    if (a.shanten_best == 1 && seat_kawa[seat].count <= 8 && !other_seat_riichi(seat) &&
        ai_shape_match(seat, c.shanten_mode, 1, 5, 400, situation_mode * 1000 + 500, HEAD_AND_RUN,
                       1) == 1) {
      frame_explain(seat, "・1,1,2,3,4,5 (5,6,7,8,9,9) の形、イーシャンテン",
                    "　頭を確定。誰もテンパイしていないと思ったら、5の方を捨てる");
      frame_explain(seat, "　その後に5を引いた時に、2(8)と入れ替えることができる",
                    "　終盤の放銃対策として、中盤ぐらいまでは、5を捨ててしまう");
      return;
    }
    if (a.shape_penchan == 0 && a.shape_single == 0) {
      if (ai_shape_match(seat, c.shanten_mode, dora_guard, 2, 400, situation_mode * 1000 + 500,
                         HEAD_AND_RUN, 1) == 1 ||
          ai_shape_match(seat, c.shanten_mode, dora_guard, 5, 400, situation_mode * 1000 + 500,
                         HEAD_AND_RUN, 1) == 1)
        return;
    }
    if (ai_shape_match(seat, c.shanten_mode, dora_guard, 1, 400, situation_mode * 1000 + 520,
                       RUN_AND_PAIR, 1) == 1)
      return;
  }

  static constexpr pair_scan SLOTS_ANY_DORA = {};
  for (const edge_pair_row& row : EDGE_PAIR_ROWS) {
    if (!gate_open(c, row.gate)) continue;
    const edge_pair_row rows[2] = {row, mirrored(row)};
    pair_found f;
    if (pair_scan_find(seat, SLOTS_ANY_DORA, 2, c.shanten_mode, 0, 5, f,
                       [&](int32_t, int32_t t, int32_t i) { return edge_pair_fits(c, rows[i], t); })) {
      decide(c, f.slot, rows[f.row].variant);
      frame_explain(seat, EDGE_HEAD_1, EDGE_HEAD_2, EDGE_HEAD_3);
      return;
    }
  }
}
