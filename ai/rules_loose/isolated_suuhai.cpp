// Rule 100: throw away a loose number tile, one with nothing of its suit within two ranks. The
// loosest tile goes first (fewest live tiles around it), then the one nearest the start of the
// band of edge distances the caller names. Its variants prefer a loose tile the seat has
// already discarded (or one whose neighbours it has), a few shapes a run away from a lone edge
// tile, a tile whose suji partner already covers the same draws, and keep tiles next to a
// live dora.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const HEAD = "・牌効率を重視、数牌は繋がる牌の数が少ない端の方から捨てる";
const char* const RIVER_SAME = "・同じ牌を既に捨てているため、捨ててしまう";
const char* const RIVER_NEAR = "・塔子になった時に待ち牌がフリテンになる可能性があるので捨てる";
const char* const SUJI = "・捨て牌のスジ牌があるため、受け入れ牌が被っている";
const char* const FAR_1 = "・捨て牌の-4～+4に繋がりのない牌";
const char* const FAR_2 = "　+4(-4)の牌があると、間の+2(-2)を引けばリャンカンチャンの形になる";
const char* const YAKUHAI = "・役牌はもう1枚引きポン、門前で頭か刻子を期待して残す";
const char* const DORA_JIHAI = "・字牌のドラはもう1枚引くか、単騎待ちで活用を考える";
const char* const DORA_JIHAI_PAIR = "・字牌はもう1枚引き、対子以上にしドラの活用を考える";
const char* const DORA_NEAR = "・ドラをツモることも考え、ドラ付近の数牌はできるだけ残しておく";

// Held once or four times with nothing of the suit one or two ranks away (lone_suuhai).
constexpr count_window LONE = window("from t-2: 0, 0, [1|4], 0, 0");
// A case no tile fits: the second case of a row that reads the same from both ends.
constexpr frame_case NO_CASE = {LONE, 1, 0, FRAME_VETO_NONE, 0};

enum : int8_t { SCAN_CONNECT, SCAN_MATCHER, SCAN_EDGE };
enum : int8_t { WHEN_ALWAYS, WHEN_NOT_FIVE_PAIR_KINDS, WHEN_NOT_SITUATION_3 };
// The seat's own river (its own safe-tile reading) at or around t.
enum : int8_t { RIVER_ANY, RIVER_AT_T, RIVER_WITHIN_1, RIVER_WITHIN_2 };
// Vetoes a variant lists.
enum : int8_t {
  VETO_FOUR_COPIES = 1,   // situation 1 passes over a quad
  VETO_DORA_L2 = 2,       // dora_guard 2+: a live dora beside t
  VETO_DORA_L3 = 4,       // dora_guard 3+: a live dora two away with nothing three away
  VETO_DORA_L3_OUT = 8,   // dora_guard 3+: a live dora two away on the side away from the edge
  VETO_DORA_EDGE_SIDE = 16,  // dora_guard 2+: a live dora beside t on the edge's side (t 3-7)
};

struct variant {
  int8_t scan;
  int8_t when;
  int8_t edge_depth;  // edge scans: p runs from 0 to edge_depth - 1
  int8_t river;
  int8_t suji;        // a suji partner (t - 3 or t + 3) is held
  int8_t vetoes;
  frame_case lower;   // rank near 1 (or both ends for a row that reads the same)
  frame_case upper;   // its mirror
  const char* l1;
  const char* l2;
  const char* dora_jihai_lower;  // the dora-honour line of the lower case, when it differs
};

// Edge shapes, each with the held tiles that refuse it written into the row as 0 cells:
// variant 5 is c(-1..+4) = 0,1,0,0,1,0 refused by t-4, t-3, t-2 or t+5; variant 6 is
// c(-1..+7) = 0,1,0,0,1,0,1,1,0 refused by t-2 or t+8; variant 7 is c(-1..+6) =
// 0,1,0,0,1,0,2,0 refused by t-2 or t+7. A refusing rank outside the suit reads 0 as the
// table's rank bounds say.
constexpr frame_case V5 = {window("from t-4: 0, 0, 0, 0, [1], 0, 0, 1, 0, 0"), 1, 2,
                           FRAME_VETO_NONE, 800};
constexpr frame_case V6 = {window("from t-2: 0, 0, [1], 0, 0, 1, 0, 1, 1, 0, 0"), 1, 3,
                           FRAME_VETO_NONE, 700};
constexpr frame_case V7 = {window("from t-2: 0, 0, [1], 0, 0, 1, 0, 2, 0, 0"), 1, 4,
                           FRAME_VETO_NONE, 720};
// Nothing of the suit within four ranks.
constexpr frame_case V8 = {window("from t-4: 0, 0, 0, 0, [1|4], 0, 0, 0, 0"), 1, 9,
                           FRAME_VETO_NONE, 10};
// A lone 1 or 2 with a run three ranks up, or a triplet.
constexpr frame_case V9 = {window("from t-1: 0, [1|4], 0, 0, 0, 1, 1, 1, 0"), 1, 2,
                           FRAME_VETO_NONE, 40};
constexpr frame_case V10 = {window("from t-1: 0, [1|4], 0, 0, 0, 3, 0"), 1, 2, FRAME_VETO_NONE,
                            60};

constexpr frame_case lone(int16_t code) { return {LONE, 1, 9, FRAME_VETO_NONE, code}; }

constexpr int8_t LONE_VETOES = VETO_FOUR_COPIES | VETO_DORA_L2 | VETO_DORA_L3;
constexpr int8_t SIDE_VETOES = VETO_FOUR_COPIES | VETO_DORA_L2 | VETO_DORA_L3_OUT;

// In the order they are tried; the first that chooses ends the rule. The codes are the
// variants' own (the mirrored case has its own).
constexpr variant VARIANTS[] = {
    // 1: a loose tile the seat has discarded itself.
    {SCAN_CONNECT, WHEN_NOT_FIVE_PAIR_KINDS, 0, RIVER_AT_T, 0, VETO_FOUR_COPIES, lone(920),
     NO_CASE, RIVER_SAME, nullptr, nullptr},
    // 2: ... a neighbour of which it has discarded: the partial set it makes would be furiten.
    {SCAN_CONNECT, WHEN_NOT_FIVE_PAIR_KINDS, 0, RIVER_WITHIN_1, 0, VETO_FOUR_COPIES, lone(910),
     NO_CASE, RIVER_NEAR, nullptr, nullptr},
    // 3: ... or a tile two ranks away.
    {SCAN_CONNECT, WHEN_NOT_FIVE_PAIR_KINDS, 0, RIVER_WITHIN_2, 0, VETO_FOUR_COPIES, lone(900),
     NO_CASE, RIVER_NEAR, nullptr, nullptr},
    // 4: a lone 1 beside 4 5 6 7, through the shape matcher.
    {SCAN_MATCHER, WHEN_ALWAYS, 0, RIVER_ANY, 0, 0, NO_CASE, NO_CASE, nullptr, nullptr, nullptr},
    // 5-7: a lone edge tile whose suji partner is held, with a run or a pair beyond it.
    {SCAN_EDGE, WHEN_ALWAYS, 2, RIVER_ANY, 0, 0, V5, mirror_case(V5, 810), SUJI, nullptr, nullptr},
    {SCAN_EDGE, WHEN_ALWAYS, 3, RIVER_ANY, 0, VETO_DORA_EDGE_SIDE, V6, mirror_case(V6, 710), SUJI,
     nullptr, nullptr},
    {SCAN_EDGE, WHEN_ALWAYS, 4, RIVER_ANY, 0, VETO_DORA_EDGE_SIDE, V7, mirror_case(V7, 730), SUJI,
     nullptr, nullptr},
    // 8: nothing of the suit within four ranks.
    {SCAN_CONNECT, WHEN_NOT_SITUATION_3, 0, RIVER_ANY, 0, LONE_VETOES, V8, NO_CASE, FAR_1, FAR_2,
     nullptr},
    // 9, 10: a lone 1 or 2 with a run, or a triplet, beyond an empty rank.
    {SCAN_CONNECT, WHEN_NOT_SITUATION_3, 0, RIVER_ANY, 0, SIDE_VETOES, V9, mirror_case(V9, 50),
     nullptr, nullptr, DORA_JIHAI_PAIR},
    {SCAN_CONNECT, WHEN_NOT_SITUATION_3, 0, RIVER_ANY, 0, SIDE_VETOES, V10, mirror_case(V10, 70),
     nullptr, nullptr, nullptr},
    // 11: a loose tile whose suji partner is held.
    {SCAN_CONNECT, WHEN_NOT_SITUATION_3, 0, RIVER_ANY, 1, LONE_VETOES, lone(0), NO_CASE, SUJI,
     nullptr, nullptr},
    // 12: any loose tile.
    {SCAN_CONNECT, WHEN_ALWAYS, 0, RIVER_ANY, 0, LONE_VETOES, lone(20), NO_CASE, nullptr, nullptr,
     nullptr},
};

// In one suit a 1 alone, nothing at 2, 3, 8 and 9, and 4 5 6 7 held once each.
constexpr shape_vector ONE_AND_FOUR_RUN = shape("1, 0, 0, 1, 1, 1, 1, 0, 0");

// A loose dora the seat holds: a number tile held exactly once with nothing within two ranks,
// that is a dora no copy of which is visible or the red five; or a single honour dora no copy
// of which is visible.
bool holds_loose_dora() {
  const ai_analysis_record& a = ai_analysis;
  static constexpr count_window SINGLE = window("from t-2: 0, 0, [1], 0, 0");
  for (int32_t t = 1; t <= 29; t++) {
    if (!is_tile_code(t) || !window_holds(a.tehai_count, t, SINGLE)) continue;
    if ((a.dora_value[t] > 0 && seen_public[t] == 0) || a.aka_held[t] == 1) return true;
  }
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] == 1 && a.dora_value[t] > 0 && seen_public[t] == 0) return true;
  return false;
}

int32_t honour_singles() {
  int32_t n = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1) n++;
  return n;
}

struct rule_args {
  int32_t seat;
  int32_t shanten_mode;
  int32_t dora_guard;
  int32_t situation_mode;
  int32_t window_end;
  int32_t window_start;
};

// The variant's own conditions, then its vetoes, for a candidate that fits one of its cases
// (`upper`: the mirrored case). Returns true when the candidate is refused. The vetoes are all
// checked (several may hold); a live dora near the candidate writes its line at once.
bool refused(const rule_args& r, const variant& v, int32_t t, bool upper) {
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t* own = seat_yomi[r.seat].anpai_base;
  auto own_within = [&](int32_t k) {
    for (int32_t d = -k; d <= k; d++)
      if (hai_near(own, t, d) == 1) return true;
    return false;
  };
  if (v.river == RIVER_AT_T && !own_within(0)) return true;
  if (v.river == RIVER_WITHIN_1 && !own_within(1)) return true;
  if (v.river == RIVER_WITHIN_2 && !own_within(2)) return true;
  if (v.suji != 0 && hai_near(n, t, -3) == 0 && hai_near(n, t, 3) == 0) return true;

  const bool four_copies =
      (v.vetoes & VETO_FOUR_COPIES) != 0 && r.situation_mode == 1 && n[t] == 4;
  bool dora_near = false;
  if ((v.vetoes & VETO_DORA_L2) != 0 && r.dora_guard >= 2)
    dora_near = dora_near || frame_live_dora_near(t, -1) || frame_live_dora_near(t, 1);
  if ((v.vetoes & VETO_DORA_L3) != 0 && r.dora_guard >= 3) {
    dora_near = dora_near || (hai_near(n, t, -3) == 0 && frame_live_dora_near(t, -2));
    dora_near = dora_near || (hai_near(n, t, 3) == 0 && frame_live_dora_near(t, 2));
  }
  if ((v.vetoes & VETO_DORA_L3_OUT) != 0 && r.dora_guard >= 3)
    dora_near = dora_near || frame_live_dora_near(t, upper ? -2 : 2);
  if ((v.vetoes & VETO_DORA_EDGE_SIDE) != 0 && r.dora_guard >= 2) {
    const int32_t rank = t % 10;
    if (!upper && rank >= 3) dora_near = dora_near || frame_live_dora_near(t, -1);
    if (upper && rank <= 7) dora_near = dora_near || frame_live_dora_near(t, 1);
  }
  if (dora_near) ai_explain_add(r.seat, DORA_NEAR);
  return four_copies || dora_near;
}

// The connectivity scan: the loosest tile first (connect_of from the lowest up), then the
// distance from the edge from window_start to window_end, then the slot. Each slot has one
// connectivity and one distance, so the order is a sort of the slots by those keys.
bool connect_scan(const rule_args& r, const variant& v, frame_found& found) {
  const uint64_t held[2] = {frame_case_tiles(r.seat, v.lower), frame_case_tiles(r.seat, v.upper)};
  if ((held[0] | held[1]) == 0) return false;
  const tehai& h = seat_tehai[r.seat];
  int32_t order[TEHAI_SLOTS];
  int32_t key[TEHAI_SLOTS];
  int32_t n = 0;
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t) || t > 30) continue;
    const int32_t d = t % 10 <= 5 ? t % 10 : 10 - t % 10;
    if (d < r.window_start || d > r.window_end) continue;
    // Insertion keeps equal keys in slot order.
    const int32_t k = ai_analysis.connect_of[slot] * 16 + (d - r.window_start);
    int32_t i = n++;
    for (; i > 0 && key[i - 1] > k; i--) {
      order[i] = order[i - 1];
      key[i] = key[i - 1];
    }
    order[i] = slot;
    key[i] = k;
  }
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = order[i];
    const int32_t t = h.hai[slot];
    if ((((held[0] | held[1]) >> t) & 1) == 0) continue;
    if (!frame_candidate(r.seat, slot, r.shanten_mode, r.dora_guard, 5, 0)) continue;
    for (int32_t which = 0; which <= 1; which++) {
      if (((held[which] >> t) & 1) == 0) continue;
      if (refused(r, v, t, which == 1)) continue;
      found.slot = slot;
      found.which = which;
      return true;
    }
  }
  return false;
}

// The edge scan: distance p from 0 up, slots in order, the lower case then its mirror; the
// rank stays inside window_end from either edge.
bool edge_scan(const rule_args& r, const variant& v, frame_found& found) {
  const int32_t depth = v.edge_depth < r.window_end ? v.edge_depth : r.window_end;
  if (depth < 1) return false;
  const frame_scan scan = {SCAN_EDGE_FIRST, FRAME_BAND_ARG, 0, v.lower, v.upper};
  return frame_scan_find(r.seat, scan, r.shanten_mode, r.dora_guard, depth, found,
                         [&](int32_t, int32_t, int32_t t, int32_t which) {
                           return refused(r, v, t, which == 1);
                         });
}

}  // namespace

void ai_rule_100_isolated_suuhai(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                                 int32_t window_end, int32_t window_start) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (a.shape_single_far == 0) return;

  // The arguments as the hand adjusts them, in this order; the codes carry the adjusted values.
  if (p.ai_yaku == AI_YAKU_SOMETE) shanten_mode = 0;
  if (situation_mode == 0 && window_end == 5 && a.block_count == 5 &&
      (a.shanten_best == 2 || a.shanten_best == 3) && (dora_guard == 2 || dora_guard == 3))
    dora_guard = 1;
  if (a.block_count == 5 && a.shanten_best == 1) dora_guard = dora_guard >= 2 ? 1 : 0;
  if (a.shanten_best == 1 && a.block_count == 4 && a.shape_single >= 2 && window_end >= 2 &&
      dora_guard == 0)
    dora_guard = 1;
  if (a.shanten_best == 1 && a.block_count == 4 &&
      (a.yakuhai_sets >= 1 || (rule.kuitan == 1 && a.yaochuu_count == 0 && a.yaochuu_naki == 0)) &&
      holds_loose_dora())
    dora_guard = 1;
  if (dora_guard >= 2 && a.shape_single == 1) dora_guard = 1;

  switch (situation_mode) {
    case 1:
      if (a.block_count <= 4) return;
      break;
    case 2:
      if (a.block_count != 4) return;
      break;
    case 3: {
      static constexpr count_window EDGE_KANCHAN = window("1 0 1 at 1-3, or mirrored");
      static constexpr count_window LONE_TWO = window("0 1 0 at 1-3, or mirrored");
      if (a.shape_single + honour_singles() >= a.shanten_best + 1 || a.shanten_best >= 3 ||
          a.block_count <= 4 || a.toitsu_count - a.yakuhai_toitsu_live >= 2 ||
          a.shape_penchan > 0 || hand_shows(a.tehai_count, EDGE_KANCHAN) ||
          hand_shows(a.tehai_count, LONE_TWO))
        return;
      break;
    }
    case 4:
      if (a.block_count <= 4 || a.yakuhai_sets + a.dora_own <= 4) return;
      dora_guard = 0;
      break;
    case 5:
      if (a.shanten_best != 1) return;
      dora_guard = (a.shape_penchan == 0 && a.shape_single == 1) ? 0 : 1;
      break;
    case 6:
      if (p.naki_open == 0 || a.shanten_best != 1 || a.block_count <= 4) return;
      break;
    default: break;
  }

  if (shanten_mode == 1 && dora_guard >= 1 && window_end == 5 &&
      (a.shape_dora_single >= 1 || frame_dora_one_apart_from_run()))
    shanten_mode = 0;

  // Counts for the closing lines.
  const int32_t seat_wind = 31 + (seat - oya + 4) % 4;
  const int32_t round_wind = 31 + bakaze;
  int32_t yakuhai_single_count = 0;
  int32_t dora_jihai_single_count = 0;
  for (int32_t t = 31; t <= 37; t++) {
    if (a.tehai_count[t] != 1) continue;
    if (a.dora_value[t] > 0) {
      dora_jihai_single_count++;
    } else if ((t == seat_wind || t == round_wind || t >= 35) && seen_public[t] < 2) {
      yakuhai_single_count++;
    }
  }

  const rule_args r = {seat, shanten_mode, dora_guard, situation_mode, window_end, window_start};
  for (const variant& v : VARIANTS) {
    if (v.when == WHEN_NOT_FIVE_PAIR_KINDS && a.toitsu_kinds == 5) continue;
    if (v.when == WHEN_NOT_SITUATION_3 && situation_mode == 3) continue;
    frame_found f;
    switch (v.scan) {
      case SCAN_MATCHER:
        // The matcher keeps the best shanten, refuses dora and the red five, and writes reason
        // 100 with its own detail; no lines.
        if (ai_shape_match(seat, 0, 1, 1, 100, situation_mode * 1000 + 820, ONE_AND_FOUR_RUN,
                           1) == 1)
          return;
        continue;
      case SCAN_EDGE:
        if (!edge_scan(r, v, f)) continue;
        break;
      default:
        if (!connect_scan(r, v, f)) continue;
        break;
    }
    const frame_case& c = f.which == 0 ? v.lower : v.upper;
    frame_decide(seat, f.slot, 100 + shanten_mode, situation_mode * 1000 + dora_guard + c.sub);
    frame_explain(seat, HEAD, v.l1, v.l2);
    if (yakuhai_single_count >= 1) ai_explain_add(seat, YAKUHAI);
    if (dora_jihai_single_count >= 1)
      ai_explain_add(seat, f.which == 0 && v.dora_jihai_lower != nullptr ? v.dora_jihai_lower
                                                                           : DORA_JIHAI);
    return;
  }
}
