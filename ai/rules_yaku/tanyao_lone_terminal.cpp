// Rules 4020 and 4040: the last terminal of a hand, a 1 or a 9 held once, goes so that the
// hand can become all simples.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

void ai_rule_4020_lone_yaochuu_five_blocks(int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  // Situation 0 asks for the tanyao plan and five blocks; 1 does without both.
  if (situation_mode == 0 && seat_player[seat].ai_yaku != AI_YAKU_TANYAO) return;
  if (a.yaochuu_count != 1 || a.yaochuu_naki > 0) return;
  if (situation_mode == 0 && a.block_count <= 4) return;
  if (yaku_closed_loose_single(seat)) return;
  // Best shanten and acceptance whatever the call; with open tanyao a dora terminal may go.
  const yaku_filter f = {SHANTEN_MODE_BEST_UKEIRE, rule.kuitan == 1 ? 0 : 1,
                         FRAME_GUARD_DORA_ONLY, yaku_ranks({1, 9})};
  const yaku_found hit = yaku_scan(seat, f, [seat](int32_t, int32_t t) {
    return yaku_kikenhai_free(seat, t) && yaku_count(t) == 1;
  });
  if (!hit) return;
  yaku_decide(seat, hit.slot, 4021, 0, "・5ブロック以上、ヤオチュウ牌が1枚なので落としてしまう");
}

namespace {

constexpr const char* LONE_LINE = "・ヤオチュウ牌が1枚だけなので、落として断ヤオを狙う";

// The lone 1 (mirrored: the lone 9) against the rest of its suit. Conditions: 1 six blocks or
// more, 2 at most two pairs, 3 a pair-minded hand (see row_holds below).
enum : int8_t { C_SIX_BLOCKS = 1, C_FEW_PAIRS = 2, C_PAIR_MINDED = 3 };
constexpr int8_t S = YAKU_ARG;  // the rule's shanten_mode; 0 otherwise

// Rows 1-3 come before the open-tanyao gate, the rest after it.
constexpr yaku_shape_row FIRST_ROWS[] = {
    {0, shape("1 0 1 1 0 0 any any any"), 1, 0, 1, 900},
    {0, shape("1 0 1 1 1 1 1 0 0"), 1, 0, 1, 920},
    {0, shape("1 0 2 2 1 0 0 any any"), 1, 0, 1, 940},
};
constexpr yaku_shape_row LATER_ROWS[] = {
    {C_SIX_BLOCKS, shape("1 0 1 0 1 0 1 0 any"), 1, 0, 1, 0},
    {0, shape("1 0 1 0 1 1 1 1 0"), 1, S, 1, 20},
    {0, shape("1 0 1 0 1 0 0 any any"), 1, S, 1, 40},
    {0, shape("1 0 2 1 2 0 0 any any"), 1, S, 1, 60},
    {C_FEW_PAIRS, shape("1 0 1 0 1 2 0 0 any"), 1, 0, 1, 80},
    {0, shape("1 0 2 0 2 1 1 0 0"), 1, S, 1, 40},
    {0, shape("1 0 2 0 2 1 2 1 0"), 1, S, 1, 60},
    {C_SIX_BLOCKS, shape("1 1 0 0 then any"), 1, 0, 1, 100},
    {C_SIX_BLOCKS, shape("1 4 0 0 then any"), 1, 0, 1, 100},
    {C_SIX_BLOCKS, shape("1 1 0 1 1 1 any any any"), 1, 0, 1, 120},
    {C_SIX_BLOCKS, shape("1 1 0 3 then any"), 1, 0, 1, 140},
    {C_SIX_BLOCKS, shape("1 0 1 0 0 then any"), 1, 0, 1, 200},
    {C_SIX_BLOCKS, shape("1 0 1 1 1 1 0 0 any"), 1, 0, 1, 220},
    {C_SIX_BLOCKS, shape("1 0 1 1 1 2 1 1 0"), 1, 0, 1, 220},
    {C_SIX_BLOCKS, shape("1 0 1 0 1 1 1 0 0"), 1, 0, 1, 220},
    {C_SIX_BLOCKS, shape("1 0 2 1 1 0 0 any any"), 1, 0, 1, 220},
    {C_SIX_BLOCKS, shape("1 0 1 3 0 0 any any any"), 1, 0, 1, 240},
    {C_SIX_BLOCKS, shape("1 0 4 0 0 then any"), 1, 0, 1, 240},
    {0, shape("1 2 0 then any"), 1, S, 1, 300},
    {0, shape("1 2 1 1 1 0 any any any"), 1, S, 1, 320},
    {0, shape("1 3 1 1 0 then any"), 1, S, 1, 320},
    {0, shape("1 2 3 0 then any"), 1, S, 1, 340},
    {0, shape("1 0 2 0 then any"), 1, S, 1, 400},
    {C_PAIR_MINDED, shape("1 0 2 0 then any"), 1, 0, 1, 400},
    {0, shape("1 0 2 1 1 1 0 any any"), 1, S, 1, 420},
    {0, shape("1 0 3 1 1 0 then any"), 1, S, 1, 420},
    {0, shape("1 0 2 3 0 then any"), 1, S, 1, 440},
    {0, shape("1 0 1 1 2 2 1 0 0"), 1, 0, 1, 500},
};

// The 1 of 1 2 3 4 4 with nothing above (mirrored: the 9 of 6 6 7 8 9).
constexpr yaku_case ONE_BESIDE_RUN = {window("ranks 1-6: 1 1 1 2 0 0"), 1, 600};
constexpr yaku_case LAST_CASES[] = {ONE_BESIDE_RUN, yaku_mirror(ONE_BESIDE_RUN, 610)};

}  // namespace

void ai_rule_4040_lone_yaochuu_for_tanyao(int32_t shanten_mode, int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];

  // L: terminals held once with their 2 (8) not held; J: a terminal held once beside its
  // neighbour, or held twice.
  int32_t lone = 0;
  bool joined = false;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t r : {1, 9}) {
      const int32_t n = suit_rank(a.tehai_count, s, r);
      const int32_t beside = suit_rank(a.tehai_count, s, r == 1 ? 2 : 8);
      if (n == 1 && beside == 0) lone++;
      if ((n == 1 && beside > 0) || n == 2) joined = true;
    }
  }
  if (a.yaochuu_naki != 0) return;
  const bool two_apart =
      a.yaochuu_count == 2 && a.shanten_best == 1 && lone > 0 && !joined;
  if (a.yaochuu_count != 1 && !two_apart) return;
  if (yaku_closed_loose_single(seat)) return;

  switch (situation_mode) {
    case 1:
      if (a.block_count < 6) return;
      break;
    case 2:
      if (a.shape_single != 1) return;
      break;
    case 3: {
      if (a.shanten_best != 1 || rule.kuitan == 0) return;
      static constexpr shape_vector SPREAD = shape("1 0 1 0 1 0 any any any");
      if (ai_shape_match(seat, shanten_mode, 1, 1, 4040, 3900, SPREAD, 1) == 1) {
        yaku_explain(seat, LONE_LINE);
        return;
      }
      break;
    }
    default:
      break;
  }

  const yaku_chain chain = {4040, situation_mode * 1000, shanten_mode, 1};
  auto row_holds = [&](int32_t cond) {
    switch (cond) {
      case C_SIX_BLOCKS: return a.block_count >= 6;
      case C_FEW_PAIRS: return a.toitsu_count <= 2;
      case C_PAIR_MINDED:
        return p.ai_yaku == AI_YAKU_CHIITOI || p.ai_yaku == AI_YAKU_TOITOI ||
               p.ai_yaku == AI_YAKU_SUUANKOU || a.toitsu_count >= 3 ||
               (a.block_count == 5 && a.toitsu_count == 1) ||
               (rule.kuitan == 1 && a.shanten_best == 1);
      default: return false;
    }
  };
  if (yaku_shape_chain(seat, chain, FIRST_ROWS, row_holds) >= 0) {
    yaku_explain(seat, LONE_LINE);
    return;
  }
  if (rule.kuitan == 0 || a.block_count < 5) return;
  if (yaku_shape_chain(seat, chain, LATER_ROWS, row_holds) >= 0) {
    yaku_explain(seat, LONE_LINE);
    return;
  }

  // The lone 1 beside 2 3 4 4 at six blocks and one-shanten, acceptance aside; the 4 (6 for
  // the 9) must be no dora either.
  if (p.ai_yaku != AI_YAKU_TANYAO || a.block_count < 6 || a.shanten_best != 1) return;
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1, FRAME_GUARD_DORA_ONLY};
  const yaku_found hit = yaku_scan_cases(seat, f, LAST_CASES, [](int32_t, int32_t t, int32_t which) {
    return hai_near(ai_analysis.dora_value, t, which == 0 ? 3 : -3) > 0;
  });
  if (!hit) return;
  yaku_decide(seat, hit.slot, 4040, yaku_sub(situation_mode, LAST_CASES[hit.which].variant),
              LONE_LINE);
}
