// Rule 750: a 1, 2, 1 (a run whose middle tile is paired) gives up one copy of its middle tile,
// fixing a run and a ryanmen early instead of keeping the pair. It stands aside for the pair
// plans and while the hand still holds a completely isolated single.
#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"

namespace {

constexpr int32_t BASE = 750;

// ---- Situation 1: 0, 0, 1, 2, 1, 0, 1, 1, 0, 0 ----
constexpr frame_case NEAR_RYANMEN = {window("from t-2: 0, 1, [2], 1, 0, 1, 1, 0, 0"), 2, 4,
                                     FRAME_VETO_BORDER_BELOW, 1100};
static_assert(mirror(NEAR_RYANMEN.window) == window("t-6..t+2: 0, 0, 1, 1, 0, 1, 2, 1, 0"));
constexpr frame_scan SITUATION_1 = {SCAN_SLOTS, 5, FRAME_GUARD_DORA_ONLY, NEAR_RYANMEN,
                                    mirror_case(NEAR_RYANMEN, 1110)};

// ---- The scans of the other situations ----
// Scan 1: 1, 2, 1 with a block x, a, b beside it (x 0 or 1, a and b 1 or 2).
constexpr frame_case SCAN_1 = {window("from t-2: 0, 1, [2], 1, 0|1, 1|2, 1|2, 0"), 2, 5,
                               FRAME_VETO_BORDER, 100};
// Scans 2 and 3: the bare 1, 2, 1 (scan 3 beside triplets, with a pair elsewhere); both forms
// read the same window, edge first from the 2s and 8s.
constexpr frame_case SCAN_2 = {window("from t-2: 0, 1, [2], 1, 0"), 2, 8, FRAME_VETO_BORDER, 0};
constexpr frame_case SCAN_3 = {window("from t-2: 0|3, 1, [2], 1, 0|3"), 2, 8, FRAME_VETO_BORDER,
                               20};
// Scan 4: p, 1, 3, 2, 1, q gives up a tile of the triplet (p and q 0, 2 or 3, not 2 with 2 or 3).
constexpr frame_case SCAN_4 = {window("from t-2: 0|2|3, 1, [3], 2, 1, 0|2|3"), 2, 7,
                               FRAME_VETO_BORDER, 200};
// Scan 5: 1, 2, 1 beside a triplet, with six blocks or more.
constexpr frame_case SCAN_5 = {window("from t-2: 0, 1, [2], 1, 3, 0"), 2, 7, FRAME_VETO_NONE, 300};
static_assert(mirror(SCAN_1.window) == window("t-5..t+2: 0, 1|2, 1|2, 0|1, 1, 2, 1, 0"));
static_assert(mirror(SCAN_4.window) == window("t-3..t+2: 0|2|3, 1, 2, 3, 1, 0|2|3"));
static_assert(mirror(SCAN_5.window) == window("t-3..t+2: 0, 3, 1, 2, 1, 0"));

enum : int8_t { X_NONE, X_RUN_BESIDE, X_P_Q };
struct scan_row {
  int8_t order;  // SCAN_SLOTS or SCAN_EDGE_FIRST
  int8_t extra;
  frame_case a;
  frame_case b;
};
constexpr scan_row SCANS[] = {
    {SCAN_SLOTS, X_RUN_BESIDE, SCAN_1, mirror_case(SCAN_1, 110)},
    {SCAN_EDGE_FIRST, X_NONE, SCAN_2, SCAN_2},
    {SCAN_EDGE_FIRST, X_NONE, SCAN_3, SCAN_3},
    {SCAN_SLOTS, X_P_Q, SCAN_4, mirror_case(SCAN_4, 210)},
    {SCAN_SLOTS, X_NONE, SCAN_5, mirror_case(SCAN_5, 310)},
};

// The border vetoes hold only in situation 0.
constexpr frame_case without_veto(frame_case c) {
  c.veto = FRAME_VETO_NONE;
  return c;
}

// The counts of t's suit k ranks inward (towards the far side of the case's window).
int32_t held(int32_t t, int32_t which, int32_t k) {
  return hai_near(ai_analysis.tehai_count, t, which == 0 ? k : -k);
}

// Situation 5's gate: a pair and a single one rank apart, or side by side, with nothing beside.
constexpr count_window PAIR_GAP_SINGLE[] = {window("0 0 2 0 1 0 0"), window("0 0 1 0 2 0 0")};
constexpr count_window PAIR_BESIDE_SINGLE[] = {window("0 0 2 1 0 0"), window("0 0 1 2 0 0")};
bool some_suit_shows(const count_window* rows, int32_t n_first_hi) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= n_first_hi; n++)
      for (int32_t i = 0; i < 2; i++)
        if (suit_shows_from(ai_analysis.tehai_count, suit, n - 2, rows[i])) return true;
  return false;
}

bool block_gate(const ai_analysis_record& a) {
  return (a.shanten_best == 1 && a.block_count == 4) || a.block_count >= 5;
}

}  // namespace

void ai_rule_750_counts_121_drop_middle(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (frame_pair_plan(seat)) return;
  if (pair_isolated_singles(1, 9) > 0) return;

  if (situation_mode == 1) {
    if (a.block_count <= 4) return;
    frame_found f;
    if (!frame_scan_find(seat, SITUATION_1, 1, dora_guard, 5, f)) return;
    frame_decide(seat, f.slot, BASE + 1, (f.which == 0 ? SITUATION_1.a : SITUATION_1.b).sub +
                                             dora_guard);
    if (f.which == 0)
      frame_explain(seat, "・0,0,1,2,1,0,1,1,0,0 の形、1,2,1 の真ん中を落とす",
                    "　早い段階で順子と両面待ちの形に決めてしまって問題ないことが多い");
    else
      frame_explain(seat, "・0,0,1,1,0,1,2,1,0,0 の形、1,2,1 の真ん中を落とす",
                    "　早い段階で両面待ちと順子の形に決めてしまって問題ないことが多い");
    return;
  }

  switch (situation_mode) {
    case 0:
      break;
    case 3:
      if (a.block_count <= 5) return;
      break;
    case 4:
      if (a.block_count <= 4 || a.toitsu_count <= 1) return;
      break;
    case 5:
      if (!block_gate(a)) return;
      if (a.shape_penchan_far > 0) return;
      if (a.shanten_best == 1 && a.toitsu_count == 1) {
        if (some_suit_shows(PAIR_GAP_SINGLE, 7)) return;
        if (a.shape_single > 0 && some_suit_shows(PAIR_BESIDE_SINGLE, 8)) return;
      }
      shanten_mode = 1;
      break;
    case 6:
      // Read as one condition, as the same words are in rule 760's pair test.
      if (a.toitsu_count == 0 && fukugou_count() <= 2 && shuntsu_taatsu_count() == 0) return;
      if (!block_gate(a)) return;
      break;
    default:
      return;  // no other situation is called
  }

  for (int32_t i = 0; i < static_cast<int32_t>(sizeof SCANS / sizeof SCANS[0]); i++) {
    const scan_row& row = SCANS[i];
    if (i == 2 && a.toitsu_count == 0) continue;
    if (i == 4 && a.block_count < 6) continue;
    frame_scan scan = {row.order, 5, 0, row.a, row.b};
    if (situation_mode != 0) {
      scan.a = without_veto(scan.a);
      scan.b = without_veto(scan.b);
    }
    frame_found f;
    const bool found = frame_scan_find(
        seat, scan, shanten_mode, dora_guard, 5, f,
        [&](int32_t, int32_t, int32_t t, int32_t which) {
          if (row.extra == X_RUN_BESIDE)  // without a pair, 1, 2, 1 beside it may be the head
            return a.toitsu_count == 0 && held(t, which, 2) == 1 && held(t, which, 3) == 2 &&
                   held(t, which, 4) == 1;
          if (row.extra == X_P_Q) {
            const int32_t pq = held(t, which, -2) + held(t, which, 3);
            return pq == 4 || pq == 5;
          }
          return false;
        });
    if (!found) continue;
    const frame_case& c = f.which == 0 ? scan.a : scan.b;
    frame_decide(seat, f.slot, BASE + shanten_mode, situation_mode * 1000 + c.sub + dora_guard);
    return;
  }
}
