// Rules 4120, 4130 and 4200: a tanyao hand commits to one reading of a shape: an open hand
// drops a tile whose loss keeps the same acceptance or the single beside a pair (dora pairs
// first), drops a 2, 3, 7 or 8 whose run can only be finished by one number, and a closed hand
// free of terminals and honours keeps a dora pair by dropping the single beside it.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// The open-tanyao gate of rules 4120 and 4130.
bool open_tanyao(int32_t seat) {
  const player& p = seat_player[seat];
  return p.ai_flag != AI_FLAG_KEISHIKI_TENPAI && p.ai_yaku == AI_YAKU_TANYAO && !yaku_closed(seat) &&
         ai_analysis.yaochuu_naki == 0;
}

// ---- A single beside a pair ----

// Lower pair: the 3 (8) of 2 2 3 with nothing either side, the pair one below; upper pair: the
// 2 (7) of 2 3 3, the pair one above (its mirror).
constexpr count_window LOWER_PAIR = window("from t-2: 0, 2, [1], 0");
constexpr count_window UPPER_PAIR = mirror(LOWER_PAIR);

struct pair_pass {
  bool dora_pair;    // the pair tile must be a dora
  bool spread_veto;  // a tile one further out on either side refuses the candidate
};

// 0 for a lower-pair candidate, 1 for an upper-pair one, -1 otherwise; `visible_ok` decides on
// the copies of the pair tile in sight.
template <class Visible>
int32_t pair_beside_single(int32_t t, const pair_pass& pass, const Visible& visible_ok) {
  const int32_t r = t % 10;
  const bool lower = r == 3 || r == 8;
  const bool upper = r == 2 || r == 7;
  if (!lower && !upper) return -1;
  const int32_t* n = ai_analysis.tehai_count;
  const int32_t* dora = ai_analysis.dora_value;
  const int32_t out = lower ? -1 : 1;  // the side of the pair
  if (!window_holds(n, t, lower ? LOWER_PAIR : UPPER_PAIR)) return -1;
  // No dora at the empty cell beyond the pair, at the candidate or at the cell past it.
  if (hai_near(dora, t, 2 * out) > 0 || dora[t] > 0 || hai_near(dora, t, -out) > 0) return -1;
  const int32_t p = t + out;
  if (pass.dora_pair && dora[p] == 0) return -1;
  if (!visible_ok(seen_public[p])) return -1;
  if (pass.spread_veto && (hai_near(n, t, 3 * out) > 0 || hai_near(n, t, -2 * out) > 0)) return -1;
  return lower ? 0 : 1;
}

// The two bands: ranks 2 and 8 first, then 3 and 7; each a full pass over the slots.
constexpr int32_t BANDS[2] = {yaku_ranks({2, 8}), yaku_ranks({3, 7})};

template <class Visible>
yaku_found pair_band_scan(int32_t seat, yaku_filter f, const pair_pass& pass,
                          const Visible& visible_ok) {
  for (int32_t band : BANDS) {
    f.ranks = band;
    const yaku_found hit = yaku_scan(seat, f, [&](int32_t, int32_t t) {
      return pair_beside_single(t, pass, visible_ok);
    });
    if (hit) return hit;
  }
  return {};
}

// ---- Rule 4120's equal-acceptance patterns ----

struct equal_case {
  yaku_case c;
  const char* line_1;
  const char* line_2;
};
constexpr yaku_case E1 = {window("ranks 1-8: 0 1 2 0 1 1 0 0"), 2, 0};
constexpr yaku_case E2 = {window("ranks 1-8: 0 2 1 0 1 1 0 0"), 3, 20};
constexpr yaku_case E3 = {window("ranks 1-8: 0 1 2 0 2 2 1 0"), 2, 100};
constexpr yaku_case E4 = {window("ranks 1-8: 0 2 1 0 2 2 1 0"), 3, 120};
constexpr yaku_case EQUAL_CASES[4][2] = {
    {E1, yaku_mirror(E1, 10)},
    {E2, yaku_mirror(E2, 30)},
    {E3, yaku_mirror(E3, 110)},
    {E4, yaku_mirror(E4, 130)},
};
constexpr const char* EQUAL_LINES[4][2][2] = {
    {{"・2,3,3,5,6 の形、食いタン、副露、2を捨てても受けは同じ",
      "　4の受けが被っているので、3を頭か刻子に決め打ってしまう"},
     {"・4,5,7,7,8 の形、食いタン、副露、8を捨てても受けは同じ",
      "　6の受けが被っているので、7を頭か刻子に決め打ってしまう"}},
    {{"・2,2,3,5,6 の形、食いタン、副露、3を捨てても受けは同じ",
      "　4の受けが被っているので、2を頭か刻子に決め打ってしまう"},
     {"・4,5,7,8,8 の形、食いタン、副露、7を捨てても受けは同じ",
      "　6の受けが被っているので、8を頭か刻子に決め打ってしまう"}},
    {{"・2,3,3,5,5,6,6,7 の形、食いタン、副露、2を捨てても受けは同じ",
      "　4の受けが被っているので、3を頭か刻子に決め打ってしまう"},
     {"・3,4,4,5,5,7,7,8 の形、食いタン、副露、8を捨てても受けは同じ",
      "　6の受けが被っているので、7を頭か刻子に決め打ってしまう"}},
    {{"・2,2,3,5,5,6,6,7 の形、食いタン、副露、3を捨てても受けは同じ",
      "　4の受けが被っているので、2を頭か刻子に決め打ってしまう"},
     {"・3,4,4,5,5,7,8,8 の形、食いタン、副露、7を捨てても受けは同じ",
      "　6の受けが被っているので、8を頭か刻子に決め打ってしまう"}},
};

constexpr yaku_shape_row SHAPE_2_33_5[] = {
    {0, shape("0 1 2 0 1 0 any any any"), 2, YAKU_ARG, 1, 500},
};

}  // namespace

void ai_rule_4120_kuitan_equal_ukeire(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !open_tanyao(seat)) return;

  if (situation_mode == 90) {
    const yaku_filter f = {SHANTEN_MODE_BEST_UKEIRE, 1, FRAME_GUARD_DORA_ONLY};
    for (int32_t pass = 0; pass < 4; pass++) {
      const yaku_found hit = yaku_scan_cases(seat, f, EQUAL_CASES[pass]);
      if (!hit) continue;
      yaku_decide(seat, hit.slot, yaku_reason(4120, SHANTEN_MODE_BEST_UKEIRE),
                  yaku_sub(90, EQUAL_CASES[pass][hit.which].variant),
                  EQUAL_LINES[pass][hit.which][0], EQUAL_LINES[pass][hit.which][1]);
      return;
    }
    return;
  }

  // Situations 0 and 2 behave alike; their sub-codes are the variants as they stand (no
  // situation thousands), so both write the same codes.
  if (yaku_shape_chain(seat, {4120, 0, shanten_mode, 1}, SHAPE_2_33_5) >= 0) return;

  // Pairs whose tile is least in sight go first; dora pairs before any pair; the spread
  // veto is dropped only after every visibility has been tried with it.
  const yaku_filter f = {shanten_mode, 0};
  const pair_pass passes[4] = {{true, true}, {false, true}, {true, false}, {false, false}};
  const int32_t subs[4] = {0, 20, 100, 120};
  for (int32_t stage = 0; stage < 2; stage++) {
    for (int32_t c = 0; c <= 2; c++) {
      for (int32_t k = 0; k < 2; k++) {
        const int32_t i = stage * 2 + k;
        const yaku_found hit =
            pair_band_scan(seat, f, passes[i], [c](int32_t visible) { return visible == c; });
        if (!hit) continue;
        yaku_decide(seat, hit.slot, yaku_reason(4120, shanten_mode), subs[i] + hit.which * 10);
        return;
      }
    }
  }
}

namespace {

constexpr const char* COMMIT_LINE = "・副露しているので、食いタンで決め打ちする";

// 2 3 with 1 and 4 absent (mirrored: 7 8 with 6 and 9 absent).
constexpr yaku_case TWO_THREE_2 = {window("ranks 1-4: 0 1 1 0"), 2, 20};
constexpr yaku_case TWO_THREE_3 = {window("ranks 1-4: 0 1 1 0"), 3, 30};
constexpr yaku_case DEAD_CASES[] = {TWO_THREE_2, TWO_THREE_3, yaku_mirror(TWO_THREE_3, 70),
                                    yaku_mirror(TWO_THREE_2, 80)};
constexpr const char* DEAD_LINES[] = {
    "　4が枯れているので、順子にはできない。2を捨ててしまう",
    "　4が枯れているので、順子にはできない。3を捨ててしまう",
    "　6が枯れているので、順子にはできない。7を捨ててしまう",
    "　6が枯れているので、順子にはできない。8を捨ててしまう",
};

constexpr yaku_case EDGE_TWO = {window("ranks 1-4: 0 1 1 0"), 2, 0};
constexpr yaku_case EDGE_TWO_CASES[] = {EDGE_TWO, yaku_mirror(EDGE_TWO, 10)};
constexpr yaku_case TWO_RUNS = {window("ranks 1-7: 0 1 2 1 1 0 0"), 2, 200};
constexpr yaku_case TWO_RUNS_CASES[] = {TWO_RUNS, yaku_mirror(TWO_RUNS, 210)};

constexpr yaku_shape_row COMMIT_ROWS[] = {
    {0, shape("0 1 1 1 2 2 0 0 any"), 6, 0, 1, 300},
    {0, shape("0 2 2 1 0 0 any any any"), 3, 0, 1, 400},
};

}  // namespace

void ai_rule_4130_kuitan_commit(int32_t /*shanten_mode: the rule never weighs acceptance*/,
                                int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || !open_tanyao(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  if (situation_mode == 1 && a.block_count_raw < 6) return;
  if (situation_mode == 2 && (a.block_count_raw != 5 || a.toitsu_count != 0)) return;

  if (situation_mode == 90) {
    // The 4 (6) all in sight: the run cannot be made, shanten or not.
    if (a.block_count < 5) return;
    const yaku_filter f = {SHANTEN_MODE_ANY, 1, FRAME_GUARD_DORA_ONLY};
    const yaku_found hit = yaku_scan_cases(seat, f, DEAD_CASES, [](int32_t, int32_t t, int32_t which) {
      const int32_t four = suit_rank(seen_public, t / 10, which < 2 ? 4 : 6);
      return yaku_count(t) != 1 || four != 4;
    });
    if (hit)
      yaku_decide(seat, hit.slot, 4130, yaku_sub(90, DEAD_CASES[hit.which].variant), COMMIT_LINE,
                  DEAD_LINES[hit.which]);
    return;
  }

  const yaku_filter f = {SHANTEN_MODE_KEEP, 0, FRAME_UKEIRE_NEVER};
  const int32_t* dora = a.dora_value;
  // The 2 (8) and the tiles of its run towards the middle, in ranks away from it.
  auto run_dora = [dora](int32_t t, std::initializer_list<int32_t> ranks_in) {
    const int32_t in = t % 10 == 2 ? 1 : -1;
    for (int32_t k : ranks_in)
      if (hai_near(dora, t, k * in) > 0) return true;
    return false;
  };
  const int32_t* own_safe = seat_yomi[seat].anpai;
  // Passes 1-3: furiten on the terminal and no dora in the run; no dora in the run; the tile
  // alone no dora.
  for (int32_t pass = 0; pass < 3; pass++) {
    const yaku_found hit =
        yaku_scan_cases(seat, f, EDGE_TWO_CASES, [&](int32_t, int32_t t, int32_t) {
          if (pass < 2 && run_dora(t, {0, 1, 2})) return true;
          if (pass == 2 && dora[t] > 0) return true;
          return pass == 0 && hai_near(own_safe, t, t % 10 == 2 ? -1 : 1) == 0;
        });
    if (!hit) continue;
    const bool two = hit.which == 0;
    const int32_t variant = pass * 20 + hit.which * 10;
    const char* wait = two ? "　和了するには待ち牌が4だけとなるため、2を捨ててしまう"
                           : "　和了するには待ち牌が6だけとなるため、8を捨ててしまう";
    if (pass == 0) {
      yaku_decide(seat, hit.slot, 4130, yaku_sub(situation_mode, variant), COMMIT_LINE, wait,
                  two ? "　1を捨てている。フリテンを考慮して、優先して捨てる"
                      : "　9を捨てている。フリテンを考慮して、優先して捨てる");
    } else if (pass == 1) {
      yaku_decide(seat, hit.slot, 4130, yaku_sub(situation_mode, variant), COMMIT_LINE, wait);
    } else {
      yaku_decide(seat, hit.slot, 4130, yaku_sub(situation_mode, variant), COMMIT_LINE,
                  two ? "　和了するには待ち牌が4だけとなるため、2と3を捨ててしまう"
                      : "　和了するには待ち牌が6だけとなるため、7と8を捨ててしまう");
    }
    return;
  }
  const yaku_found hit = yaku_scan_cases(seat, f, TWO_RUNS_CASES, [&](int32_t, int32_t t, int32_t) {
    return run_dora(t, {0, 2});
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 4130, yaku_sub(situation_mode, TWO_RUNS_CASES[hit.which].variant));
    return;
  }
  yaku_shape_chain(seat, {4130, situation_mode * 1000, 0, 1}, COMMIT_ROWS);
}

void ai_rule_4200_tanyao_outer_simples(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (seat_player[seat].ai_flag == AI_FLAG_KEISHIKI_TENPAI || !yaku_closed(seat)) return;
  if (a.yaochuu_naki > 0 || a.yaochuu_count > 0 || rule.kuitan == 0) return;
  const yaku_found hit = pair_band_scan(seat, {shanten_mode, 0}, {true, true},
                                        [](int32_t visible) { return visible < 2; });
  if (hit) yaku_decide(seat, hit.slot, yaku_reason(4200, shanten_mode), hit.which * 10);
}
