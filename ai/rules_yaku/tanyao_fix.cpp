// Rule 4070: one of the last one or two terminals goes so that tanyao becomes certain, or,
// when that would cost shanten, the rule says it does not force tanyao and leaves the choice
// to the rules after it.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// A terminal run of its suit that keeps its 1 (9) useful: 1 1 1 0, 1 2 2 1 0, 1 1 1 1 1 1 0.
constexpr count_window EDGE_RUNS[] = {
    window("1 1 1 0 at 1-4, or mirrored"),
    window("1 2 2 1 0 at 1-5, or mirrored"),
    window("1 1 1 1 1 1 0 at 1-7, or mirrored"),
};
// A 2 3 (7 8) partial run with nothing beside it, alone or doubled with a 4 (6).
constexpr count_window EDGE_PARTIALS[] = {
    window("0 1 1 0 at 1-4, or mirrored"),
    window("0 2 2 1 at 1-4, or mirrored"),
};

constexpr yaku_case run_case(const count_window& row, int16_t variant) { return {row, 1, variant}; }

// 1 2 3 4 with nothing to 6.
constexpr yaku_case RUN4 = run_case(window("ranks 1-6: 1 1 1 1 0 0"), 100);
constexpr yaku_case RUN4_CASES[] = {RUN4, yaku_mirror(RUN4, 110)};

// 1 2 3 4 _ and above it nothing, 6 6 6, 6 7 or 6 7 8.
constexpr yaku_case OPEN_RUN4[] = {
    run_case(window("ranks 1-6: 1 1 1 1 0 0"), 700),
    run_case(window("ranks 1-8: 1 1 1 1 0 3 0 0"), 700),
    run_case(window("ranks 1-9: 1 1 1 1 0 1 1 0 0"), 700),
    run_case(window("ranks 1-9: 1 1 1 1 0 1 1 1 0"), 700),
};
constexpr yaku_case OPEN_RUN4_CASES[] = {
    OPEN_RUN4[0], OPEN_RUN4[1], OPEN_RUN4[2], OPEN_RUN4[3],
    yaku_mirror(OPEN_RUN4[0], 710), yaku_mirror(OPEN_RUN4[1], 710),
    yaku_mirror(OPEN_RUN4[2], 710), yaku_mirror(OPEN_RUN4[3], 710),
};

constexpr yaku_case RUN4_PAIR6 = run_case(window("ranks 1-6: 1 1 1 1 0 2"), 300);
constexpr yaku_case RUN4_PAIR6_CASES[] = {RUN4_PAIR6, yaku_mirror(RUN4_PAIR6, 310)};

constexpr yaku_case ONE_PAIR2 = run_case(window("ranks 1-3: 1 2 0"), 0);
constexpr yaku_case ONE_PAIR2_CASES[] = {ONE_PAIR2, yaku_mirror(ONE_PAIR2, 10)};

constexpr yaku_case ONE_PAIR3 = run_case(window("ranks 1-4: 1 0 2 0"), 20);
constexpr yaku_case ONE_PAIR3_CASES[] = {ONE_PAIR3, yaku_mirror(ONE_PAIR3, 30)};

constexpr yaku_case RUN4_OPEN = run_case(window("ranks 1-5: 1 1 1 1 0"), 120);
constexpr yaku_case RUN4_OPEN_CASES[] = {RUN4_OPEN, yaku_mirror(RUN4_OPEN, 130)};

constexpr yaku_case RUN3_PAIR4 = run_case(window("ranks 1-5: 1 1 1 2 0"), 500);
constexpr yaku_case RUN3_PAIR4_CASES[] = {RUN3_PAIR4, yaku_mirror(RUN3_PAIR4, 510)};

// Shape rows: conditions 1 the lone terminal with open tanyao and no pair, 2 R, 3 R with open
// tanyao, six blocks and one terminal, 4 the same with five blocks, 5 six blocks and one
// terminal.
enum : int8_t { C_LONE_NO_PAIR = 1, C_R, C_R_SIX, C_R_FIVE, C_SIX_LONE };
constexpr int8_t M = YAKU_ARG;
constexpr yaku_shape_row ONE_SHANTEN_ROWS[] = {
    {0, shape("1 1 1 2 0 2 0 0 any"), 1, M, 1, 520},
    {0, shape("1 1 1 2 0 2 0 2 0"), 1, M, 1, 540},
};
constexpr yaku_shape_row ROWS[] = {
    {0, shape("1 0 1 1 1 0 any any any"), 1, M, 1, 140},
    {C_LONE_NO_PAIR, shape("1 1 1 2 1 2 0 0 any"), 1, M, 1, 600},
    {0, shape("1 1 0 0 then any"), 1, M, 1, 200},
    {0, shape("1 1 0 then any"), 1, M, 1, 220},
    {C_R, shape("1 2 0 then any"), 1, M, 1, 200},
    {C_R_SIX, shape("1 2 0 then any"), 1, M, 1, 220},
};
constexpr yaku_shape_row PAIR_ROWS[] = {
    {0, shape("1 0 2 1 1 2 0 0 any"), 1, M, 1, 400},
};
constexpr yaku_shape_row LAST_ROWS[] = {
    {C_R_SIX, shape("1 0 1 0 then any"), 1, M, 1, 800},
    {C_R_FIVE, shape("1 0 1 0 1 1 1 0 0"), 1, M, 1, 820},
    {C_SIX_LONE, shape("1 0 1 0 2 1 0 1 0"), 1, M, 1, 840},
};

}  // namespace

void ai_rule_4070_fix_tanyao(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.ai_yaku != AI_YAKU_NONE && p.ai_yaku != AI_YAKU_TANYAO && p.ai_yaku != AI_YAKU_TOITOI &&
      p.ai_yaku_sub != AI_YAKU_TANYAO)
    return;
  if (rule.kuitan == 0 && !yaku_closed(seat)) return;
  if (a.yaochuu_count < 1 || a.yaochuu_count > 2 || a.yaochuu_naki != 0 || a.block_count < 5)
    return;
  if (yaku_closed_loose_single(seat)) return;
  const bool lone = a.yaochuu_count == 1;
  const bool kuitan = rule.kuitan == 1;
  // With open tanyao the one terminal goes whatever it does to the acceptance.
  if (kuitan && lone) shanten_mode = SHANTEN_MODE_KEEP;
  bool edge_run = false;
  for (const count_window& w : EDGE_RUNS) edge_run = edge_run || hand_shows(a.tehai_count, w);
  const bool r_flag = !edge_run;

  const char* line = lone ? "・断ヤオを確定するため、1枚だけあるヤオチュウ牌を落とす"
                          : "・断ヤオを考え、ヤオチュウ牌を落としていく";
  const int32_t reason = yaku_reason(4070, shanten_mode);
  auto decide = [&](const yaku_found& hit, std::span<const yaku_case> cases, int32_t r) {
    yaku_decide(seat, hit.slot, r, dora_guard + cases[hit.which].variant, line);
  };
  // K: no plan mark looked at, but no tile another seat needs; D?: the dora guard on the kind.
  const int32_t dora_only = FRAME_GUARD_DORA_ONLY;
  auto needed = [seat](int32_t, int32_t t, int32_t) { return !yaku_kikenhai_free(seat, t); };
  const yaku_filter k_u_d = {shanten_mode, dora_guard, FRAME_ANY_MARK | FRAME_UKEIRE_ALWAYS | dora_only};
  const yaku_filter k_ud_d = {shanten_mode, dora_guard, FRAME_ANY_MARK | dora_only};
  const yaku_filter k_ud = {shanten_mode, 0, FRAME_ANY_MARK};

  if (const yaku_found hit = yaku_scan_cases(seat, k_u_d, RUN4_CASES, needed)) {
    decide(hit, RUN4_CASES, reason);
    return;
  }

  bool partial = false;
  for (const count_window& w : EDGE_PARTIALS) partial = partial || hand_shows(a.tehai_count, w);
  if (kuitan && lone && !partial) {
    // The 4 (6) of the run must be no dora.
    const yaku_filter m_u = {shanten_mode, 0, FRAME_UKEIRE_ALWAYS};
    const yaku_found hit = yaku_scan_cases(seat, m_u, OPEN_RUN4_CASES, [](int32_t, int32_t t, int32_t) {
      return hai_near(ai_analysis.dora_value, t, t % 10 == 1 ? 3 : -3) > 0;
    });
    if (hit) {
      decide(hit, OPEN_RUN4_CASES, reason);
      return;
    }
  }

  const yaku_chain chain = {4070, dora_guard, shanten_mode, 1};
  auto row_holds = [&](int32_t cond) {
    switch (cond) {
      case C_LONE_NO_PAIR: return kuitan && lone && a.toitsu_count == 0;
      case C_R: return r_flag;
      case C_R_SIX: return r_flag && kuitan && a.block_count >= 6 && lone;
      case C_R_FIVE: return r_flag && kuitan && a.block_count >= 5 && lone;
      case C_SIX_LONE: return a.block_count >= 6 && lone;
      default: return false;
    }
  };
  if (yaku_shape_chain(seat, chain, ONE_SHANTEN_ROWS, row_holds) >= 0) {
    yaku_explain(seat, line);
    return;
  }
  if (a.shanten_best == 1) return;
  if (yaku_shape_chain(seat, chain, ROWS, row_holds) >= 0) {
    yaku_explain(seat, line);
    return;
  }

  if (lone) {
    // The only branch that writes the bare base.
    if (const yaku_found hit = yaku_scan_cases(seat, k_ud, RUN4_PAIR6_CASES, needed)) {
      decide(hit, RUN4_PAIR6_CASES, 4070);
      return;
    }
  }
  if (yaku_shape_chain(seat, chain, PAIR_ROWS, row_holds) >= 0) {
    yaku_explain(seat, line);
    return;
  }

  // Dropping a terminal costs shanten here: tanyao is not forced, later rules decide.
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (yaku_terminal(h.hai[i]) && a.shanten_after[i] == a.shanten_best + 1) {
      yaku_explain(seat, "・ヤオチュウ牌を落とすと牌効率が悪くなるので、無理に断ヤオは狙わない");
      return;
    }
  }

  if (r_flag) {
    // The guard also spares the empty 3 (7) or 2 (8) when it is a dora.
    auto gap_dora = [&](int32_t k) {
      return [&, k](int32_t slot, int32_t t, int32_t which) {
        return needed(slot, t, which) ||
               (dora_guard != 0 && hai_near(a.dora_value, t, t % 10 == 1 ? k : -k) > 0);
      };
    };
    if (const yaku_found hit = yaku_scan_cases(seat, k_ud_d, ONE_PAIR2_CASES, gap_dora(2))) {
      decide(hit, ONE_PAIR2_CASES, reason);
      return;
    }
    if (const yaku_found hit = yaku_scan_cases(seat, k_ud_d, ONE_PAIR3_CASES, gap_dora(1))) {
      decide(hit, ONE_PAIR3_CASES, reason);
      return;
    }
  }
  if (const yaku_found hit = yaku_scan_cases(seat, k_ud_d, RUN4_OPEN_CASES, needed)) {
    decide(hit, RUN4_OPEN_CASES, reason);
    return;
  }
  if (kuitan && a.block_count >= 6 && a.toitsu_count >= 2 && lone) {
    const yaku_filter m_ud_d = {shanten_mode, dora_guard, dora_only};
    const yaku_found hit = yaku_scan_cases(seat, m_ud_d, RUN3_PAIR4_CASES, [](int32_t, int32_t t, int32_t) {
      return hai_near(ai_analysis.dora_value, t, t % 10 == 1 ? 3 : -3) > 0;
    });
    if (hit) {
      decide(hit, RUN3_PAIR4_CASES, reason);
      return;
    }
  }
  if (yaku_shape_chain(seat, chain, LAST_ROWS, row_holds) >= 0) yaku_explain(seat, line);
}
