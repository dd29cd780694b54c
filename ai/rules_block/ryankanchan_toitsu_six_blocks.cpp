// Rule 620: a ryankanchan (3, 5, 7) with a toitsu on one of its tiles, and a few related
// compounds of kanchans, runs and pairs, mostly in hands of six blocks: one tile of the pair
// goes and the wider ryankanchan stays. Situation 90 handles the ryankanchan whose middle tile
// is a dora (or the red five held): a tile of the pair at one end goes so that the waits on
// both sides of the dora stay.
#include "ai/rules_block/rules_block.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

const char* const R1 = "・リャンカンチャンと対子の複合形";
const char* const R2 = "　受け入れ牌が多くなるので、対子を落としリャンカンチャンにする";

// ---- Situation 90 ----

// 3,3,5,7 (a pair at one end of the ryankanchan), the middle 5 a dora or the red five held.
constexpr frame_case DORA_MIDDLE = {.window = window("t-1..t+5: 0, 2, 0, 1, 0, 1, 0"),
                                    .rank_lo = 1, .rank_hi = 5, .sub = 0,
                                    .refused = {window("from t-2: 1+"), window("from t+6: 1+")}};

bool dora_centred_pass(int32_t seat, int32_t shanten_mode, int32_t dora_guard,
                       int32_t edge_band) {
  const frame_case cases[2] = {DORA_MIDDLE, mirror_case(DORA_MIDDLE, 10)};
  frame_found f;
  // No acceptance test and no red-five test: the guard refuses a dora only.
  if (!frame_cases_find(seat, SCAN_SLOTS, FRAME_BAND_ARG,
                        FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY, cases, 2, shanten_mode,
                        dora_guard, edge_band, f, [](int32_t, int32_t, int32_t t, int32_t which) {
                          const int32_t k = which == 0 ? 2 : -2;
                          return hai_near(ai_analysis.dora_value, t, k) == 0 &&
                                 hai_near(ai_analysis.aka_held, t, k) != 1;
                        }))
    return false;
  frame_decide(seat, f.slot, 620 + shanten_mode, 90000 + cases[f.which].sub + dora_guard);
  frame_explain(seat, "・リャンカンチャンと対子の複合形、6ブロック、頭3つ以上",
                "　真ん中がドラなので、左右のドラ受けを残せるようにすてる");
  return true;
}

// ---- Situations 0, 1 and 2 ----

struct match_step {
  int8_t min_band;  // edge_band at least this
  int8_t pos;
  shape_vector v;
  int16_t sub;
};
constexpr match_step M1 = {3, 3, shape("1, 0, 2, 0, 1, 0, 0, any, any"), 980};
constexpr match_step M2 = {1, 6, shape("0, 1, 0, 1, 0, 2, 0, 1, 0"), 840};
constexpr match_step M3 = {1, 1, shape("2, 0, 2, 1, 2, 0, 1, 1, any"), 20};
// clang-format off
constexpr match_step M4_TO_M13[] = {
    {3, 3, shape("1, 0, 2, 1, 1, 1, 0, 1, 0"), 520},
    {4, 6, shape("1, 0, 1, 1, 1, 2, 0, 1, 0"), 540},
    {1, 1, shape("2, 0, 1, 0, 1, 0, 1, 1, 1"), 600},
    {3, 3, shape("1, 0, 2, 0, 1, 0, 1, 1, 1"), 620},
    {5, 5, shape("1, 0, 1, 0, 2, 0, 1, 1, 1"), 640},
    // 2,4,6,6,7,8,9: the lone 9 (M9) or a 6 (M10), the same code.
    {1, 9, shape("0, 1, 0, 1, 0, 2, 1, 1, 1"), 700},
    {1, 6, shape("0, 1, 0, 1, 0, 2, 1, 1, 1"), 700},
    {4, 4, shape("0, 1, 0, 2, 0, 1, 1, 1, 1"), 720},
    {2, 2, shape("0, 2, 0, 1, 0, 1, 1, 1, 1"), 740},
    {1, 8, shape("1, 0, 1, 0, 1, 1, 1, 2, 0"), 800},
};
// clang-format on

// Further conditions of the scans beyond their counts.
enum : int8_t {
  NO_EXTRA,
  ENDS_NOT_SAFE,      // the seat's own reading holds neither the 1 nor the 9 of the suit safe
  ENDS_NOT_SAFE_RED,  // that, and the red-five veto
  RED_FIVE,           // the red-five veto
};

struct scan_step {
  int8_t order;
  int32_t flags;
  int8_t n_cases;
  frame_case a;
  frame_case b;
  int8_t extra;
  bool lines_r;
};

constexpr frame_case one_side(count_window w, int8_t lo, int8_t hi, int16_t sub) {
  return {.window = w, .rank_lo = lo, .rank_hi = hi, .sub = sub};
}
constexpr scan_step single(frame_case a, int32_t flags, int8_t extra, bool lines_r) {
  return {SCAN_SLOTS, flags, 1, a, {}, extra, lines_r};
}
constexpr scan_step both(int8_t order, frame_case a, int16_t sub_b, int32_t flags, int8_t extra,
                         bool lines_r) {
  return {order, flags, 2, a, mirror_case(a, sub_b), extra, lines_r};
}

constexpr int32_t NO_RED = FRAME_GUARD_DORA_ONLY;  // with the guard the red five may still go
constexpr int32_t GUARD_ALWAYS = FRAME_GUARD_ALWAYS;
constexpr int32_t DORA_ALWAYS = FRAME_GUARD_ALWAYS | FRAME_GUARD_DORA_ONLY;

// 3,5,5,7: a 5, the tiles two beyond the ends not held. Symmetric, so no mirror; taken by
// distance from the edge of the suit.
constexpr scan_step SCAN_A = {
    SCAN_EDGE_FIRST, 0, 1,
    {.window = window("t-3..t+3: 0, 1, 0, 2, 0, 1, 0"), .rank_lo = 3, .rank_hi = 7, .sub = 100,
     .refused = {window("from t-4: 1+"), window("from t+4: 1+")}},
    {}, NO_EXTRA, false};
// The suit holds exactly 3,3,5,7 / 3,5,7,7 / 3,5,5,7 (B), or those shapes elsewhere (C).
constexpr count_window PAIR_LOW = window("t-2..t+6: 0, 0, 2, 0, 1, 0, 1, 0, 0");
constexpr count_window PAIR_HIGH = window("t-6..t+2: 0, 0, 1, 0, 1, 0, 2, 0, 0");
constexpr count_window PAIR_MIDDLE = window("t-4..t+4: 0, 0, 1, 0, 2, 0, 1, 0, 0");
constexpr scan_step SCANS_B_C[] = {
    single(one_side(PAIR_LOW, 3, 3, 40), NO_RED, ENDS_NOT_SAFE, true),
    single(one_side(PAIR_HIGH, 7, 7, 50), NO_RED, ENDS_NOT_SAFE, true),
    single(one_side(PAIR_MIDDLE, 5, 5, 60), NO_RED, ENDS_NOT_SAFE_RED, true),
    single(one_side(PAIR_LOW, 2, 4, 40), NO_RED, NO_EXTRA, true),
    single(one_side(PAIR_HIGH, 6, 8, 50), NO_RED, NO_EXTRA, true),
    single(one_side(PAIR_MIDDLE, 4, 6, 60), NO_RED, RED_FIVE, true),
};
// 3,5,7,7,7,8,9: one of the 7s.
constexpr scan_step SCAN_D = both(
    SCAN_EDGE_FIRST,
    {.window = window("t-5..t+3: 0, 1, 0, 1, 0, 3, 1, 1, 0"), .rank_lo = 5, .rank_hi = 7,
     .sub = 400, .refused = {window("from t-6: 1+"), window("from t+4: 1+")},
     .known = window("from t-3: <=3, any, <=3")},  // the gaps t-3 and t-1 not dead
    410, 0, NO_EXTRA, false);
// 1,1,3,5,6,7,8: a 1.
constexpr scan_step SCAN_E = both(
    SCAN_SLOTS,
    {.window = window("t-1..t+8: 0, 2, 0, 1, 0, 1, 1, 1, 1, 0"), .rank_lo = 1, .rank_hi = 2,
     .sub = 500, .shown = window("from t+1: <=3, any, <=3")},  // the waits not all shown
    510, GUARD_ALWAYS, NO_EXTRA, true);
constexpr scan_step SCAN_F = both(
    SCAN_SLOTS,
    {.window = window("t-3..t+5: 0, 1, 0, 2, 0, 1, 0, 2, 0"), .rank_lo = 3, .rank_hi = 5,
     .sub = 900, .refused = {window("from t-4: 1+"), window("from t+6: 1+")}},
    910, GUARD_ALWAYS, NO_EXTRA, false);
constexpr scan_step SCAN_G = both(
    SCAN_SLOTS,
    {.window = window("t-7..t+1: 0, 1, 1, 2, 0, 1, 0, 2, 0"), .rank_lo = 7, .rank_hi = 9,
     .sub = 920, .refused = {window("from t-8: 1+"), window("from t+2: 1+")}},
    930, DORA_ALWAYS, NO_EXTRA, false);

// The red five of the suit not yet seen while the hand has a yaku to build on: keep the 5.
bool red_five_vetoes(int32_t seat, int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  return rule.aka_dora == 1 && a.aka_unseen[t] == 1 &&
         (a.yakuhai_sets >= 1 ||
          (seat_player[seat].ai_yaku == AI_YAKU_TANYAO && a.yaochuu_count <= 1));
}

bool extra_refuses(int32_t seat, int8_t extra, int32_t t) {
  const int32_t suit = t / 10;
  const int32_t* safe = seat_yomi[seat].anpai;
  switch (extra) {
    case ENDS_NOT_SAFE_RED:
      if (red_five_vetoes(seat, t)) return true;
      [[fallthrough]];
    case ENDS_NOT_SAFE: return suit_rank(safe, suit, 1) != 0 || suit_rank(safe, suit, 9) != 0;
    case RED_FIVE: return red_five_vetoes(seat, t);
    default: return false;
  }
}

bool run_scan(int32_t seat, const scan_step& s, int32_t shanten_mode, int32_t dora_guard,
              int32_t situation_mode, int32_t edge_band) {
  const frame_case cases[2] = {s.a, s.b};
  frame_found f;
  if (!frame_cases_find(seat, s.order, FRAME_BAND_ARG, s.flags, cases, s.n_cases, shanten_mode,
                        dora_guard, edge_band, f,
                        [&](int32_t, int32_t, int32_t t, int32_t) {
                          return extra_refuses(seat, s.extra, t);
                        }))
    return false;
  frame_decide(seat, f.slot, 620 + shanten_mode,
               situation_mode * 1000 + cases[f.which].sub + dora_guard);
  if (s.lines_r) frame_explain(seat, R1, R2);
  return true;
}

bool run_match(int32_t seat, const match_step& m, int32_t shanten_mode, int32_t dora_guard,
               int32_t situation_mode, int32_t edge_band) {
  if (frame_band(edge_band) < m.min_band) return false;
  return ai_shape_match(seat, shanten_mode, dora_guard, m.pos, 620,
                        situation_mode * 1000 + m.sub, m.v, 1) == 1;
}

}  // namespace

void ai_rule_620_ryankanchan_toitsu_six_blocks(int32_t shanten_mode, int32_t dora_guard,
                                               int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (a.toitsu_kinds >= 5) return;
  if (situation_mode == 1 && a.block_count <= 5) return;
  if (situation_mode == 2 && a.block_count <= 4) return;
  if (situation_mode == 90) {
    if (a.block_count <= 5 || a.toitsu_count <= 2) return;
    dora_centred_pass(seat, shanten_mode, dora_guard, edge_band);
    return;
  }

  const int32_t sm = situation_mode;
  if (a.shanten_best == 1 && a.block_count == 6 && a.toitsu_count == 1 &&
      seat_player[seat].naki_open == 0 && !frame_honour_triplet_held() &&
      run_match(seat, M1, shanten_mode, dora_guard, sm, edge_band))
    return;
  if (run_match(seat, M2, shanten_mode, dora_guard, sm, edge_band)) return;
  if (a.toitsu_count >= 4) return;
  // Scan A only without a sure yaku: no value triplet, and not an all-simples hand under open
  // tanyao.
  const bool sure_yaku =
      a.yakuhai_sets != 0 || (rule.kuitan == 1 && a.yaochuu_count == 0 && a.yaochuu_naki == 0);
  if (!sure_yaku && run_scan(seat, SCAN_A, shanten_mode, dora_guard, sm, edge_band)) return;
  if (a.block_count >= 6 && a.toitsu_count >= 1 && a.toitsu_count <= 3)
    for (const scan_step& s : SCANS_B_C)
      if (run_scan(seat, s, shanten_mode, dora_guard, sm, edge_band)) return;
  if (run_match(seat, M3, shanten_mode, dora_guard, sm, edge_band)) return;
  if (run_scan(seat, SCAN_D, shanten_mode, dora_guard, sm, edge_band)) return;
  if (run_scan(seat, SCAN_E, shanten_mode, dora_guard, sm, edge_band)) return;
  for (const match_step& m : M4_TO_M13)
    if (run_match(seat, m, shanten_mode, dora_guard, sm, edge_band)) return;
  if (run_scan(seat, SCAN_F, shanten_mode, dora_guard, sm, edge_band)) return;
  run_scan(seat, SCAN_G, shanten_mode, dora_guard, sm, edge_band);
}
