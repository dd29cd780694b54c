// Rule 410: a pair near a suit's edge (1-1, or 3-3 beside a lone 1; mirrored 9-9 or 7-7) with a
// tile one gap away that makes only a kanchan with it, often beside a triplet, pairs or a run
// further on. The loose tile goes (the 3 of 1-1, 3, 5-5-5; the 1 of 1, 3-3), so that the pair
// stays as the head and the rest stays whole. It writes no lines.
#include "ai/base/ai_analysis.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"

namespace {

constexpr int8_t NO_TILE = 99;

// An inline part: the window around the candidate t (of the given rank; 10 - rank mirrored),
// the pair that stays, the tiles of the dora levels 3 and 4, and whether the best acceptance is
// asked at shanten_mode 1.
struct kanchan_row {
  count_window window;
  int8_t rank;
  int8_t pair;
  int8_t level_3;
  int8_t level_4;
  int8_t acceptance;
  int16_t variant;
};

constexpr kanchan_row mirrored(const kanchan_row& r) {
  return {mirror(r.window),
          static_cast<int8_t>(10 - r.rank),
          static_cast<int8_t>(-r.pair),
          static_cast<int8_t>(-r.level_3),
          r.level_4 == NO_TILE ? NO_TILE : static_cast<int8_t>(-r.level_4),
          r.acceptance,
          static_cast<int16_t>(r.variant + SUB_MIRRORED)};
}

struct part {
  // An inline row (window.len > 0) or a matcher call.
  kanchan_row row;
  int8_t pos;
  shape_vector vector;
  int8_t always_acceptance;  // the matcher is called with shanten_mode 1
  int8_t needs_no_far_single;
};

constexpr part rows(const kanchan_row& r, int8_t needs_no_far_single = 0) {
  return {r, 0, {}, 0, needs_no_far_single};
}
constexpr part matcher(int8_t pos, const shape_vector& v, int16_t variant, int8_t always = 0) {
  kanchan_row r = {};
  r.variant = variant;
  return {r, pos, v, always, 0};
}

constexpr int8_t U = 1;  // the row asks for the best acceptance at shanten_mode 1

constexpr part PARTS[] = {
    rows({window("from t: [1|4], 0, 2, 0|3, 0"), 1, 2, 1, 3, U, 0}),
    rows({window("from t: [1|4], 0, 2, 1, 1, 1, 0"), 1, 2, 1, NO_TILE, U, 20}),
    rows({window("from t-2: 2, 0, [1|4], 0, 0"), 3, -2, -1, 1, U, 400}),
    matcher(3, shape("2, 0, 1, 0, 3, 0, 0, any, any"), 420),
    matcher(3, shape("2, 0, 1, 3, 0, 0, any, any, any"), 440),
    rows({window("from t-2: 2, 0, [2], 1, 1, 0"), 3, -2, -1, 1, U, 500}),
    rows({window("from t-2: 2, 0, [1|4], 0, 1, 1, any, 0"), 3, -2, -1, NO_TILE, U, 520}),
    rows({window("from t-2: 2, 1, [2], 1, 0, 0"), 3, -2, -1, 1, U, 540}, 1),
    matcher(3, shape("2, 0, 1, 2, 2, 2, 0, 0, any"), 740),
    matcher(6, shape("2, 0, 2, 2, 2, 1, 0, 0, any"), 760),
    matcher(3, shape("2, 0, 1, 1, 1, 1, 0, 1, 2"), 600),
    matcher(3, shape("2, 0, 1, 1, 1, 1, 0, 2, 1"), 620),
    rows({window("from t-2: 2, 0, [1|4], 0, 1+, 1+"), 3, -2, -1, 1, 0, 900}),
    matcher(2, shape("0, 1, 0, 2, 0, 0, any, any, any"), 920, 1),
};

bool dora_at(int32_t t, int32_t k) { return hai_near(ai_analysis.dora_value, t, k) > 0; }

bool row_fits(const kanchan_row& r, int32_t t, int32_t dora_guard, int32_t dora_pair_only) {
  if (t % 10 != r.rank || !window_holds(ai_analysis.tehai_count, t, r.window)) return false;
  if (dora_pair_only == 1 && !dora_at(t, r.pair)) return false;
  if (dora_guard >= 1 && ai_analysis.dora_value[t] > 0) return false;  // a red five alone passes
  if (dora_guard >= 2 && dora_at(t, r.pair)) return false;
  if (dora_guard >= 3 && frame_live_dora_near(t, r.level_3)) return false;
  if (dora_guard >= 4 && r.level_4 != NO_TILE && frame_live_dora_near(t, r.level_4)) return false;
  return true;
}

// A penchan or kanchan at a suit's end: the iishanten waits on an edge.
bool edge_wait() {
  static constexpr count_window KANCHAN_LOW = window("1 0 1 0 at 1-4, or mirrored");
  static constexpr count_window KANCHAN_HIGH = window("0 1 0 1 at 1-4, or mirrored");
  return ai_analysis.shape_penchan_far > 0 || hand_shows(ai_analysis.tehai_count, KANCHAN_LOW) ||
         hand_shows(ai_analysis.tehai_count, KANCHAN_HIGH);
}

}  // namespace

void ai_rule_410_toitsu_kanchan_koutsu(int32_t shanten_mode, int32_t dora_guard,
                                       int32_t dora_pair_only, int32_t situation_mode) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;

  if (dora_pair_only == 0 && a.toitsu_count >= 3) return;
  if (a.shape_single_far >= 3) return;
  if (pair_loose_terminal_may_go() || pair_loose_two_may_go() || pair_lone_honour_may_go()) return;
  if (pair_open_hand(seat) && a.yakuhai_sets == 0 && a.yakuhai_toitsu_live > 0 &&
      a.toitsu_count > a.yakuhai_toitsu_live + 1)
    return;
  if (a.shape_pair_far + a.jihai_toitsu >= (shanten_mode == 1 ? 2 : 1)) return;
  if (a.shanten_best == 1 && dora_guard == 0 && pair_isolated_singles(1, 9) >= 2) return;

  switch (situation_mode) {
    case 0: break;
    case 1:
      if (a.shanten_best > 1 && a.shape_121_far != 1) return;
      break;
    case 3:
      if (a.block_count != 6 || a.toitsu_count != 2) return;
      break;
    case 4:
      if (a.block_count < 6) return;
      break;
    case 5:
      if (shanten_mode == 1 && a.block_count >= 6 && a.shape_penchan >= 1) return;
      if (a.block_count < 5 || a.toitsu_count != 1 || !edge_wait()) return;
      break;
    case 6:
      if (a.block_count != 5 || a.toitsu_count > 2) return;
      break;
    default: return;
  }

  // The rule decides its own acceptance test: asked for, unless a lone pair (or a lone open
  // pair without honours) makes the head plain.
  int32_t mode = 1;
  if (a.shanten_best <= 2 &&
      (a.toitsu_count == 1 || (situation_mode == 0 && a.jihai_toitsu == 0 &&
                               a.yakuhai_toitsu_live == 0 && a.shape_pair_open == 1)))
    mode = 0;

  const int32_t sub_base = situation_mode * 1000;
  for (const part& p : PARTS) {
    if (p.row.window.len == 0) {
      const int32_t m = p.always_acceptance != 0 ? 1 : mode;
      if (ai_shape_match(seat, m, dora_guard, p.pos, 410, sub_base + p.row.variant, p.vector, 1) == 1)
        return;
      continue;
    }
    if (p.needs_no_far_single != 0 && a.shape_single_far != 0) continue;
    const kanchan_row both[2] = {p.row, mirrored(p.row)};
    const pair_scan scan = {.flags = p.row.acceptance != 0 ? 0 : FRAME_UKEIRE_NEVER};
    pair_found f;
    if (pair_scan_find(seat, scan, 2, mode, 0, 5, f, [&](int32_t, int32_t t, int32_t i) {
          return row_fits(both[i], t, dora_guard, dora_pair_only);
        })) {
      frame_decide(seat, f.slot, 410 + mode, sub_base + both[f.row].variant + dora_guard);
      return;
    }
  }
}
