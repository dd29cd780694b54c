// Rules 440, 450 and 460: single tiles beside pairs one rank apart.
//   440: no pair at all; a single one empty rank from a 2,1,2 group goes, edge singles first.
//   450: three pairs two ranks apart (2,0,2,0,2): another isolated pair goes when there is one,
//        keeping the three for an iipeikou; else the middle pair is broken.
//   460: the compound 1,2,1,1,2 (or 2,1,1,2,1), free on both sides: one tile of a pair goes,
//        the inner pair first.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_pair/pair_rows.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"

namespace {

// A candidate window with the tiles whose being held refuses it.
struct single_row {
  count_window window;
  uint16_t ranks;
  tile_offsets refused;
  int16_t variant;
};

constexpr single_row mirrored(const single_row& r, int16_t variant) {
  return {mirror(r.window), mirrored_ranks(r.ranks), mirrored(r.refused), variant};
}

bool row_fits(const single_row& r, int32_t t) {
  if (!rank_in(r.ranks, t) || !window_holds(ai_analysis.tehai_count, t, r.window)) return false;
  for (int32_t i = 0; i < r.refused.n; i++)
    if (hai_near(ai_analysis.tehai_count, t, r.refused.at[i]) > 0) return false;
  return true;
}

// Rule 440: 1 _ 2 1 2, the single nearest the suit's end first (row a at rank j + 1, row b at
// 9 - j in band j).
constexpr single_row BESIDE_212 = {window("from t-1: 0, [1|4], 0, 2, 1, 2, 0"), rank_span(1, 9),
                                   {-2}, 10};
constexpr single_row ROWS_440[] = {BESIDE_212, mirrored(BESIDE_212, 20)};

// Rule 460: 1 2 1 1 2 and its mirror; the inner pair (rows a, b) before the outer (rows c, d).
constexpr single_row INNER_PAIR = {window("from t-2: 0, 1, [2], 1, 1, 2, 0"), rank_span(2, 6),
                                   {-3, 5}, 0};
constexpr single_row OUTER_PAIR = {window("from t-5: 0, 1, 2, 1, 1, [2], 0"), rank_span(5, 9),
                                   {-6, 2}, 100};
constexpr single_row ROWS_460_INNER[] = {INNER_PAIR, mirrored(INNER_PAIR, 10)};
constexpr single_row ROWS_460_OUTER[] = {OUTER_PAIR, mirrored(OUTER_PAIR, 110)};

// Rule 450's three pairs 2,0,2,0,2, starting at the candidate's rank.
bool three_pairs_two_apart(int32_t seat) {
  static constexpr count_window THREE = window("from t-2: 0, 0, [2], 0, 2, 0, 2, 0, 0");
  const tehai& h = seat_tehai[seat];
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t) || t > 30 || t % 10 > 5) continue;
    if (!window_holds(ai_analysis.tehai_count, t, THREE)) continue;
    if (hai_near(seen_public, t, 1) <= 2 && hai_near(seen_public, t, 3) <= 2) return true;
  }
  return false;
}

}  // namespace

void ai_rule_440_counts_0102120(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  (void)shanten_mode;  // never asks for the best acceptance: always code 440
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.toitsu_count >= 1) return;
  if (situation_mode == 1 && a.shanten_best >= 2) return;
  static constexpr pair_scan SCAN = {.band = BAND_RANK, .band_lo = 0, .band_hi = 4, .rank_base = 1};
  pair_found f;
  if (!pair_scan_find(seat, SCAN, 2, 0, dora_guard, 5, f, [](int32_t, int32_t t, int32_t i) {
        return row_fits(ROWS_440[i], t);
      }))
    return;
  frame_decide(seat, f.slot, 440, situation_mode * 1000 + ROWS_440[f.row].variant + dora_guard);
}

void ai_rule_450_three_toitsu_two_apart(int32_t shanten_mode, int32_t dora_guard,
                                        int32_t situation_mode) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.toitsu_count <= 1) return;
  if (situation_mode == 1 && a.block_count <= 4) return;

  if (a.toitsu_count >= 3 && three_pairs_two_apart(seat)) {
    // Another isolated pair, edge pairs first; under a guard neither copy of a pair holding
    // the red five.
    static constexpr count_window ISOLATED_PAIR = window("from t-2: 0, 0, [2], 0, 0");
    static constexpr pair_scan SCAN = {.band = BAND_ENDS, .band_lo = 0, .band_hi = 4};
    pair_found f;
    if (pair_scan_find(seat, SCAN, 1, shanten_mode, dora_guard, 5, f,
                       [dora_guard](int32_t, int32_t t, int32_t) {
                         if (dora_guard != 0 && ai_analysis.aka_held[t] == 1) return false;
                         return window_holds(ai_analysis.tehai_count, t, ISOLATED_PAIR);
                       })) {
      frame_decide(seat, f.slot, 450 + shanten_mode, situation_mode * 1000 + 100 + dora_guard);
      frame_explain(seat, "・1つ飛びの対子が3組 (0,0,2,0,2,0,2,0,0) と 他に対子がある",
                    "　待ち牌数が同じでドラが関わらなければ、他の対子の方を捨てる",
                    "　2,0,2,0,2 の方を残すことにより、間が入れば一盃口が狙えるため");
      return;
    }
  }
  static constexpr count_window MIDDLE_PAIR = window("from t-4: 0, 0, 2, 0, [2], 0, 2, 0, 0");
  static constexpr pair_scan SLOTS = {};
  pair_found f;
  if (!pair_scan_find(seat, SLOTS, 1, shanten_mode, dora_guard, 5, f,
                      [](int32_t, int32_t t, int32_t) {
                        return window_holds(ai_analysis.tehai_count, t, MIDDLE_PAIR);
                      }))
    return;
  frame_decide(seat, f.slot, 450 + shanten_mode, situation_mode * 1000 + dora_guard);
  frame_explain(seat, "・1つ飛びの対子が3組 (0,0,2,0,2,0,2,0,0)",
                "　待ち牌数が同じでドラでなければ、基本的に真ん中を捨てる");
}

void ai_rule_460_counts_0121120(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  const int32_t seat = current_seat;  // the schedule has tested the choice and riichi
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.ai_yaku == AI_YAKU_CHIITOI && p.ai_yaku_sub == 1) return;
  if (p.ai_yaku == AI_YAKU_TOITOI || p.ai_yaku == AI_YAKU_SUUANKOU || p.ai_yaku == AI_YAKU_ROUTOU)
    return;
  if (pair_open_hand(seat) && shanten_mode == 1) return;
  if (situation_mode == 1 && a.block_count <= 4) return;
  // A dora or the red five never goes here, whatever the guard.
  static constexpr pair_scan SCAN = {.flags = FRAME_GUARD_ALWAYS};
  for (const single_row* rows : {ROWS_460_INNER, ROWS_460_OUTER}) {
    pair_found f;
    if (!pair_scan_find(seat, SCAN, 2, shanten_mode, dora_guard, 5, f,
                        [rows](int32_t, int32_t t, int32_t i) { return row_fits(rows[i], t); }))
      continue;
    // The detail carries no situation: the guard and the row's variant.
    frame_decide(seat, f.slot, 460 + shanten_mode, dora_guard + rows[f.row].variant);
    return;
  }
}
