// Rule 500: a toitsu-ryanmen compound (3, 3, 4) gives up one tile of its pair so that the pair
// tile left and its neighbour form a ryanmen. The situation of the call says why giving up the
// head candidate is right; among the many shapes (toitsu_ryanmen_cases.h) the one whose waits
// have the fewest known copies goes first, then the order of the stages decides.
#include <algorithm>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_block/toitsu_ryanmen_cases.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

using namespace toitsu_ryanmen;

namespace {

// What the call asks of a case besides its counts (the vetoes K, W1, W2, W2-5, F and P).
struct call_checks {
  int32_t seat;
  int32_t keep_dora_flag;
  int32_t wait_dora_level;
  int32_t kawa_wait_check;
  int32_t kuitan_shift;
  int32_t own[HAI_CODES];
};

constexpr int32_t LAST_PASS = 8;
constexpr int32_t NEVER = LAST_PASS + 1;

int32_t rank_of(int32_t t) { return t % 10; }

// The case's counts around t: its ranks, window, letters, live and dead tiles and end vetoes.
bool case_fits(const pair_case& c, int32_t t, const call_checks& k) {
  const int32_t r = rank_of(t);
  if (r < c.rank_lo + c.lo_k * k.kuitan_shift || r > c.rank_hi - c.hi_k * k.kuitan_shift)
    return false;
  const int32_t* n = ai_analysis.tehai_count;
  if (!window_holds(n, t, c.window)) return false;
  for (int32_t i = 0; i < c.letter_n; i++) {
    const letter_sum& l = c.letter[i];
    if (!cell_holds(l.sums, hai_near(n, t, l.a) + hai_near(n, t, l.b))) return false;
  }
  for (int32_t i = 0; i < c.live_tiles.n; i++)
    if (hai_near(ai_analysis.seen_self, t, c.live_tiles.at[i]) >= 4) return false;
  for (int32_t i = 0; i < c.dead_tiles.n; i++) {
    const int32_t at = c.dead_tiles.at[i];
    if (hai_near(seat_yomi[k.seat].anpai, t, at) != 1 || hai_near(seen_public, t, at) != 4)
      return false;
  }
  for (int32_t i = 0; i < c.end_n; i++) {
    const end_veto& e = c.end[i];
    if (r >= e.rank_lo && r <= e.rank_hi && cell_holds(e.held, hai_near(n, t, e.at))) return false;
  }
  return true;
}

bool any_dora(int32_t t, const offsets& o) {
  for (int32_t i = 0; i < o.n; i++)
    if (hai_near(ai_analysis.dora_value, t, o.at[i]) > 0) return true;
  return false;
}
bool any_red_held(int32_t t, const offsets& o) {
  for (int32_t i = 0; i < o.n; i++)
    if (hai_near(ai_analysis.aka_seen_self, t, o.at[i]) == 1) return true;
  return false;
}

// The case's waits at t; at the edge rank the one beyond the suit drops out.
offsets waits_at(const pair_case& c, int32_t t) {
  const int32_t r = rank_of(t);
  if (c.edge_rank == 0 || r != c.edge_rank) return c.wait_tiles;
  offsets waits;
  for (int32_t i = 0; i < c.wait_tiles.n; i++) {
    const int32_t w = r + c.wait_tiles.at[i];
    if (w >= 1 && w <= 9) waits.at[waits.n++] = c.wait_tiles.at[i];
  }
  return waits;
}

// The case's checks other than the pass test refuse t.
bool case_refused(const pair_case& c, int32_t t, const call_checks& k) {
  const int32_t r = rank_of(t);
  const offsets waits = waits_at(c, t);
  const bool at_edge = c.edge_rank != 0 && r == c.edge_rank;
  if (k.keep_dora_flag == 1) {
    if ((c.check & CHECK_K) != 0 && hai_near(ai_analysis.dora_value, t, c.kept_at) <= 0 &&
        hai_near(ai_analysis.aka_held, t, c.kept_at) != 1)
      return true;
    if ((c.check & CHECK_K_DORA) != 0 && hai_near(ai_analysis.dora_value, t, c.kept_at) <= 0)
      return true;
  }
  const bool w1 = (c.check & CHECK_W1) != 0 || ((c.check & CHECK_W1_AT_EDGE) != 0 && at_edge);
  if (w1 && k.wait_dora_level >= 1 && !any_dora(t, c.w1_tiles.n > 0 ? c.w1_tiles : waits))
    return true;
  if (k.wait_dora_level == 2 && rule.aka_dora == 1) {
    if ((c.check & CHECK_W2) != 0) {
      offsets w2 = c.w2_tiles;
      if (w2.n == 0) {
        w2 = waits;
        w2.at[w2.n++] = 0;  // room for t: at most three waits
      }
      if (!any_red_held(t, w2)) return true;
    }
    if ((c.check & CHECK_W2_5) != 0)
      for (int32_t i = 0; i < waits.n; i++)
        if (r + waits.at[i] == 5 && hai_near(ai_analysis.aka_seen_self, t, waits.at[i]) == 0)
          return true;
  }
  if ((c.check & CHECK_F) != 0 && k.kawa_wait_check == 1)
    for (int32_t i = 0; i < waits.n; i++)
      if (hai_near(k.own, t, waits.at[i]) == 1) return true;
  return false;
}

// The first pass p (wait_seen_pass) whose test the case passes at t, NEVER after the last: two
// waits need their known copies to add up to p, three to stay below p + 4 (or below p).
int32_t first_pass(const pair_case& c, int32_t t) {
  if ((c.check & CHECK_P) == 0) return 0;
  const offsets waits = waits_at(c, t);
  int32_t seen = 0;
  for (int32_t i = 0; i < waits.n; i++) seen += hai_near(ai_analysis.seen_self, t, waits.at[i]);
  int32_t p = NEVER;
  if (waits.n == 2) p = seen;
  if (waits.n == 3) p = (c.check & CHECK_P3_BELOW_PASS) != 0 ? seen + 1 : std::max(0, seen - 3);
  return p <= LAST_PASS ? p : NEVER;
}

// The slots of the seat in each of the stages' orders, built once per decision (orders_of).
struct stage_orders {
  int32_t n[4] = {};
  int32_t slot[4][FRAME_ORDER_MAX] = {};

  stage_orders() = default;
  explicit stage_orders(int32_t seat) {
    const player& p = seat_player[seat];
    const bool tanyao_first = p.ai_yaku == AI_YAKU_TANYAO ||
                              (ai_analysis.yaochuu_count == 0 && ai_analysis.yaochuu_naki == 0);
    static constexpr int8_t TANYAO_LAST[] = {2, 3, 4, 5};
    static constexpr int8_t TANYAO_FIRST[] = {3, 4, 5, 2};
    static constexpr int8_t RANKS_5_2[] = {5, 4, 3, 2};
    static constexpr int8_t RANKS_5_1[] = {5, 4, 3, 2, 1};
    n[ORDER_SLOTS] = frame_order(seat, SCAN_SLOTS, 5, slot[ORDER_SLOTS]);
    n[ORDER_TANYAO_FIRST] = frame_order_ranks(seat, tanyao_first ? TANYAO_FIRST : TANYAO_LAST, 4,
                                              slot[ORDER_TANYAO_FIRST]);
    n[ORDER_RANKS_5_2] = frame_order_ranks(seat, RANKS_5_2, 4, slot[ORDER_RANKS_5_2]);
    n[ORDER_RANKS_5_1] = frame_order_ranks(seat, RANKS_5_1, 5, slot[ORDER_RANKS_5_1]);
  }
};

// The seat's stage orders, the same in every call of a decision.
const stage_orders& orders_of(int32_t seat) {
  static decision_fact<stage_orders> orders;
  return orders.get([seat] { return stage_orders(seat); });
}

// A candidate a stage would take: its slot, its case and the first pass that takes it.
struct stage_pick {
  int32_t slot = -1;
  const pair_case* c = nullptr;
  int32_t pass = NEVER;
};

// The number tiles of the seat's hand at which case a or case b of the stage fits (bit t for
// tile t). What a case asks of its counts does not depend on the call's arguments (the seat and
// the open all-simples shift stand still within a decision), so a stage without any such tile
// finds nothing in any call.
uint64_t stage_fits(const pair_stage& st, const call_checks& k) {
  static decision_facts_by_table<uint64_t, 48> facts;
  return facts.get(&st, [&] {
    return hand_tiles_where(k.seat, false, [&](int32_t t) {
      return case_fits(st.a, t, k) || case_fits(st.b, t, k);
    });
  });
}

// The stage's candidates in its order, case a then case b: the first that fits and passes the
// checks in the earliest pass.
stage_pick stage_first(const pair_stage& st, int32_t shanten_mode, int32_t dora_guard,
                       int32_t edge_band, const call_checks& k, const stage_orders& o) {
  stage_pick best;
  if (stage_fits(st, k) == 0) return best;
  for (int32_t i = 0; i < o.n[st.order]; i++) {
    const int32_t slot = o.slot[st.order][i];
    if (!frame_candidate(k.seat, slot, shanten_mode, dora_guard, edge_band, st.filter)) continue;
    const int32_t t = seat_tehai[k.seat].hai[slot];
    for (const pair_case* c : {&st.a, &st.b}) {
      if (!case_fits(*c, t, k) || case_refused(*c, t, k)) continue;
      const int32_t p = first_pass(*c, t);
      if (p < best.pass) best = {slot, c, p};
      if (p == 0) return best;
    }
  }
  return best;
}

void decide(const stage_pick& pick, int32_t shanten_mode, int32_t dora_guard,
            int32_t situation_mode, int32_t seat) {
  frame_decide(seat, pick.slot, 500 + shanten_mode,
               situation_mode * 1000 + pick.c->sub + dora_guard);
}

// A scan outside the passes (no pass test): its first candidate decides.
bool scan_decides(const pair_stage& st, int32_t shanten_mode, int32_t dora_guard,
                  int32_t situation_mode, int32_t edge_band, const call_checks& k,
                  const stage_orders& o) {
  const stage_pick pick = stage_first(st, shanten_mode, dora_guard, edge_band, k, o);
  if (pick.slot < 0) return false;
  decide(pick, shanten_mode, dora_guard, situation_mode, k.seat);
  return true;
}

bool stage_runs(int8_t runs, int32_t situation_mode) {
  const ai_analysis_record& a = ai_analysis;
  switch (runs) {
    case RUNS_WITH_21: return a.shape_21 >= 1;
    case RUNS_WITH_21_SITUATION_48:
      return (situation_mode == 4 || situation_mode == 8) && a.shape_21 >= 1;
    case RUNS_WITH_132: return a.shape_132 >= 1;
    case RUNS_WITH_123_TWO_PAIRS: return a.shape_123 >= 1 && a.toitsu_count >= 2;
    case RUNS_WITH_21_FIVE_BLOCKS: return a.shape_21 >= 1 && a.block_count == 5;
    case RUNS_TANYAO_MATCHERS:
      return seat_player[current_seat].ai_yaku == AI_YAKU_TANYAO ||
             a.yaochuu_count + a.yaochuu_naki <= 2;
    default: return true;
  }
}

// ---- The matcher calls ----

constexpr int32_t IN_FORCE = -1;  // the shanten_mode in force
constexpr int32_t CALL_GUARD = -1;  // the call's dora_guard

struct matcher_call {
  int32_t shape_pos;
  shape_vector vector;
  int32_t shanten;
  int32_t guard;
  int32_t sub;
};

// M1-M3: open tanyao. The 2 of 2, 3, 4, 5, 5, 6 (mirrored the 8 of 4, 5, 5, 6, 7, 8).
constexpr matcher_call OPEN_TANYAO[] = {
    {2, shape("0, 1, 1, 1, 2, 1, 0, 0, any"), 0, CALL_GUARD, 0},
    {2, shape("0, 1, 1, 1, 2, 1, 0, 2, any"), 0, CALL_GUARD, 0},
    {2, shape("0, 1, 1, 1, 2, 1, 0, 3, any"), 0, CALL_GUARD, 0},
};
// M4-M11: a 1 of 1, 1, 2, 3, 4, 5; a 2 of 1, 2, 2, 3, 4, 5; the 1 of 1, 2, 3, 4, 4, 5; the 1 of
// 1, 2, 2, 4, 4, 5. Never a dora or the red five.
constexpr matcher_call AFTER_SCANS[] = {
    {1, shape("2, 1, 1, 1, 1, 0, 0, any, any"), 0, 1, 980},
    {2, shape("1, 2, 1, 1, 1, 0, 0, any, any"), 0, 1, 980},
    {1, shape("1, 1, 1, 2, 1, 0, 0, any, any"), 0, 1, 980},
    {1, shape("1, 1, 1, 2, 1, 0, 2, 0, any"), 0, 1, 980},
    {1, shape("1, 1, 1, 2, 1, 0, 3, 0, any"), 0, 1, 980},
    {1, shape("1, 2, 0, 2, 1, 0, 0, any, any"), IN_FORCE, 1, 960},
    {1, shape("1, 2, 0, 2, 1, 0, 1, 0, 2"), IN_FORCE, 1, 960},
    {1, shape("1, 2, 0, 2, 1, 0, 2, 0, 1"), IN_FORCE, 1, 960},
};
// M12, with two pairs or more: the 1 of 1, 2, 4, 4, 5.
constexpr matcher_call TWO_PAIRS = {1, shape("1, 1, 0, 2, 1, 0, 0, any, any"), 0, 1, 940};
// M13-M15, the matcher stage of the passes: the 1 of 1, 2, 3, 4, 4, 5.
constexpr matcher_call TANYAO_STAGE[] = {
    {1, shape("1, 1, 1, 2, 1, 0, 0, any, any"), 0, CALL_GUARD, 20},
    {1, shape("1, 1, 1, 2, 1, 0, 2, any, any"), 0, CALL_GUARD, 20},
    {1, shape("1, 1, 1, 2, 1, 0, 3, any, any"), 0, CALL_GUARD, 20},
};

bool match(const matcher_call& m, int32_t shanten_mode, int32_t dora_guard,
           int32_t situation_mode) {
  return ai_shape_match(current_seat, m.shanten == IN_FORCE ? shanten_mode : m.shanten,
                        m.guard == CALL_GUARD ? dora_guard : m.guard, m.shape_pos, 500,
                        situation_mode * 1000 + m.sub, m.vector, 1) == 1;
}

// ---- Situation gates ----

// Two neighbouring pairs with nothing beside them (0, 2, 2, 0) in some suit.
bool neighbouring_pairs() {
  static constexpr count_window PAIRS = window("0 2 2 0");
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 8; n++)
      if (suit_shows_from(ai_analysis.tehai_count, s, n - 1, PAIRS)) return true;
  return false;
}

// Situation 4's spreads. Each row starts two ranks before its first rank n, so that the ranks
// n - 2, n - 1 and the two after its end are empty; `gap` names ranks n + gap whose public
// copies must stay below `below`.
struct spread {
  count_window row;
  int32_t n_hi;
  int32_t gap[2];
  int32_t below[2];
};
constexpr spread SPREADS[] = {
    {window("0 0 1 0 1 0 1 0 0"), 5, {1, 3}, {4, 4}},
    {window("0 0 1 0 2 1 2 0 0"), 5, {1, 3}, {4, 3}},
    {window("0 0 2 1 2 0 1 0 0"), 5, {1, 3}, {3, 4}},
    {window("0 0 1 0 1 0 2 1 1 0 0"), 3, {1, 3}, {4, 4}},
    {window("0 0 1 1 2 0 1 0 1 0 0"), 3, {3, 5}, {4, 4}},
};
bool some_spread() {
  for (const spread& sp : SPREADS)
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 1; n <= sp.n_hi; n++) {
        if (!suit_shows_from(ai_analysis.tehai_count, s, n - 2, sp.row)) continue;
        if (suit_rank(seen_public, s, n + sp.gap[0]) < sp.below[0] &&
            suit_rank(seen_public, s, n + sp.gap[1]) < sp.below[1])
          return true;
      }
  return false;
}

// Honour kinds held exactly once, counted by whether the plan lets them go.
int32_t lone_honours(int32_t may_discard) {
  int32_t k = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && ai_analysis.may_discard[t] == may_discard) k++;
  return k;
}

// Situation 7's gate: no lone edge tile the hand would rather throw first.
bool situation_7_gate() {
  const ai_analysis_record& a = ai_analysis;
  if (a.block_count != 5 || a.toitsu_count < 1 || a.shape_21 < 1) return false;
  if (lone_honours(1) > 0) return false;
  static constexpr count_window LONE_1 = window("1 0 0 at 1-3, or mirrored");
  static constexpr count_window LONE_2 = window("0 1 0 0 at 1-4, or mirrored");
  return !hand_shows(a.tehai_count, LONE_1) && !hand_shows(a.tehai_count, LONE_2);
}

}  // namespace

void ai_rule_500_toitsu_ryanmen_compound(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t keep_dora_flag, int32_t wait_dora_level,
                                         int32_t kawa_wait_check, int32_t situation_mode,
                                         int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  edge_band = 5;
  if (frame_pair_plan(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];

  call_checks k{};
  k.seat = seat;
  k.keep_dora_flag = keep_dora_flag;
  k.wait_dora_level = wait_dora_level;
  k.kawa_wait_check = kawa_wait_check;
  k.kuitan_shift = p.naki_open > 0 && p.ai_yaku == AI_YAKU_TANYAO ? 1 : 0;
  own_discard_flags(seat, k.own);

  switch (situation_mode) {
    case 0:
      shanten_mode = 0;
      break;
    case 1:
      if (a.block_count != 5 || a.toitsu_count < 3) return;
      shanten_mode = 0;
      break;
    case 2:
      if (a.block_count != 5 || a.toitsu_count < 2) return;
      break;
    case 3:
      if (a.toitsu_count - (neighbouring_pairs() ? 1 : 0) < 2) return;
      break;
    case 4:
      if (a.block_count != 5 || a.toitsu_count < 2 || a.shanten_best != 1 || !some_spread())
        return;
      shanten_mode = 0;
      break;
    case 5:
      // Exactly one lone honour that the plan keeps: it is to be the head.
      if (a.block_count != 5 || a.toitsu_count < 1 || lone_honours(0) != 1) return;
      shanten_mode = 0;
      break;
    case 7: {
      if (!situation_7_gate()) return;
      shanten_mode = 1;
      scan_decides(SITUATION_7, shanten_mode, dora_guard, situation_mode, edge_band, k,
                   orders_of(seat));
      return;
    }
    case 8:
      if (a.block_count != 4 || a.toitsu_count != 1 || a.shanten_best != 1 ||
          a.shape_21_inner != 1 || a.shape_penchan_far > 0 || a.shape_single > 0 ||
          a.shape_112 + a.shape_1111_inner_far + a.shape_13_open < 2 || a.shape_13_open == 0)
        return;
      ai_explain_add(seat, "・4ブロック、イーシャンテン、対子と両面待ちの複合がある");
      if (a.shape_112 > 0)
        ai_explain_add(seat, "　刻子の隣に1枚付く形と両面待ちの隣に対子が付く形がある場合は");
      else if (a.shape_1111_inner_far > 0)
        ai_explain_add(seat, "　刻子の隣に1枚付く形と4枚繋がっている形(延べ単騎)がある場合は");
      else
        ai_explain_add(seat, "　刻子の隣に1枚付く形が2箇所ある場合は");
      ai_explain_add(seat, "　対子と両面待ちの複合を両面待ちにした方が、和了までの効率がいい");
      shanten_mode = 0;
      break;
    default:
      break;
  }

  // Common gates.
  if (situation_mode != 8 && a.toitsu_count - a.yakuhai_toitsu_live < 2) return;
  const int32_t s = a.shape_21_open_inner + a.shape_2211 + a.shape_21111 + a.shape_12111 +
                    a.shape_123 + a.shape_132;
  if (situation_mode != 2 && a.toitsu_count == 2 && s == 2) return;
  if (situation_mode != 5 && a.toitsu_count == 2 && s == 1 && a.shape_201_far == 1) return;

  // Open tanyao.
  if (p.naki_open > 0 && rule.kuitan == 1 &&
      (p.ai_yaku == AI_YAKU_TANYAO || a.yaochuu_count + a.yaochuu_naki == 0))
    for (const matcher_call& m : OPEN_TANYAO)
      if (match(m, shanten_mode, dora_guard, situation_mode)) return;

  const stage_orders& orders = orders_of(seat);
  auto scan = [&](const pair_stage& st) {
    return scan_decides(st, shanten_mode, dora_guard, situation_mode, edge_band, k, orders);
  };
  if (a.block_count >= 5 && (scan(SCAN_800) || scan(SCAN_820))) return;
  if (scan(SCAN_840)) return;
  if (a.block_count >= 6) return;

  for (const matcher_call& m : AFTER_SCANS)
    if (match(m, shanten_mode, dora_guard, situation_mode)) return;
  if (a.toitsu_count >= 2 && match(TWO_PAIRS, shanten_mode, dora_guard, situation_mode)) return;

  // The passes p = 0 to 8 (wait_seen_pass) run the stages in order, and a shape whose waits
  // have fewer known copies goes before any other. Only the wait test depends on p, so one
  // sweep finds the same choice: each stage's candidate with the earliest pass, and of those
  // the earliest pass, then the earliest stage. The matcher stage does not depend on p: it
  // decides in pass 0 unless an earlier stage does.
  stage_pick best;
  int32_t best_stage = STAGE_COUNT;
  int32_t matcher_stage = STAGE_COUNT;
  for (int32_t i = 0; i < STAGE_COUNT; i++) {
    const pair_stage& st = STAGES[i];
    if (st.runs == RUNS_TANYAO_MATCHERS) {
      matcher_stage = i;
      continue;
    }
    if (!stage_runs(st.runs, situation_mode)) continue;
    const stage_pick pick = stage_first(st, shanten_mode, dora_guard, edge_band, k, orders);
    if (pick.pass < best.pass) {
      best = pick;
      best_stage = i;
    }
    if (best.pass == 0) break;  // no later stage comes first
  }
  const bool before_matchers = best.pass == 0 && best_stage < matcher_stage;
  if (!before_matchers && stage_runs(RUNS_TANYAO_MATCHERS, situation_mode))
    for (const matcher_call& m : TANYAO_STAGE)
      if (match(m, shanten_mode, dora_guard, situation_mode)) return;
  if (best.slot >= 0) decide(best, shanten_mode, dora_guard, situation_mode, seat);
}

void ai_rule_500_decision_lines(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_reason / 10 != 50) return;
  ai_explain_add(seat, "・牌効率を重視し、両面待ちを確定してしまう");
  switch (p.ai_reason_sub / 1000) {
    case 1:
      ai_explain_add(seat, "　頭が3つ以上あるなら、対子と両面待ちの複合を両面待ちにする");
      break;
    case 2:
    case 3:
      ai_explain_add(seat, "　対子と両面待ちの複合を両面待ちにしても、受け入れ牌が同じ牌");
      break;
    case 5:
      ai_explain_add(seat, "　捨てたくない字牌があるため、そこを頭に考え、打っていく");
      ai_explain_add(seat, "　対子と両面待ちの複合を頭候補と考えず、両面待ちにしてしまう");
      break;
    default:
      break;
  }
}
