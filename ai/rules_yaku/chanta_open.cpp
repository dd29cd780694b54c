// Rules 22100-22160: the outside hand, mostly open: tiles whose terminal or partner is dead,
// weak 2-3 (7-8) blocks by the dora in them, tiles held three times (also over an earlier
// choice), middle tiles no other seat needs, a yakuless open tenpai reworked towards the
// outside hand, and the 4 of 2-3-4 (the 6 of 6-7-8). None of them plays while the seat aims at
// formal tenpai.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/base/tenpai_table.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/chanta_gates.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// The terminal (1 for a 2 or 3, 9 for a 7 or 8) of the candidate's side.
int32_t terminal_of(int32_t t) { return t % 10 <= 5 ? 1 : 9; }

}  // namespace

void ai_rule_22100_chanta_open_dead_terminal() {
  const int32_t seat = current_seat;
  if (!chanta_open_gate(seat, true)) return;
  // A 2, 3, 7 or 8 whose terminal is not held and has every copy in sight: variant 20, 30, 70
  // or 80 by its rank.
  const yaku_filter f = {SHANTEN_MODE_KEEP, 1, FRAME_GUARD_DORA_ONLY, yaku_ranks({2, 3, 7, 8})};
  const yaku_found hit = yaku_scan(seat, f, [](int32_t, int32_t t) -> int32_t {
    const int32_t terminal = terminal_of(t);
    if (chanta_c(t, terminal) != 0 || chanta_at(ai_analysis.seen_self, t, terminal) != 4) return -1;
    return t % 10 * 10;
  });
  if (hit) yaku_decide(seat, hit.slot, 22100, hit.which);
}

namespace {

// A lone 2 (3, 7, 8) whose partner 3 (2, 8, 7) is not held, with every copy of the partner in
// sight.
struct dead_partner_row {
  int8_t rank;
  int8_t partner;
  int16_t sub;
};
constexpr dead_partner_row DEAD_PARTNER_ROWS[] = {
    {2, 3, 20},
    {3, 2, 30},
    {7, 8, 70},
    {8, 7, 80},
};

}  // namespace

void ai_rule_22110_chanta_open_dead_partner() {
  const int32_t seat = current_seat;
  if (!chanta_open_gate(seat, true)) return;
  const yaku_found hit = yaku_scan(seat, CHANTA_FILTER, [](int32_t, int32_t t) -> int32_t {
    for (const dead_partner_row& row : DEAD_PARTNER_ROWS) {
      if (t % 10 == row.rank && chanta_c(t, row.rank) == 1 && chanta_c(t, row.partner) == 0 &&
          chanta_at(ai_analysis.seen_self, t, row.partner) == 4)
        return row.sub;
    }
    return -1;
  });
  if (hit) yaku_decide(seat, hit.slot, 22110, hit.which);
}

namespace {

// 2 2 3 without 1 and 4 (7 7 8 without 6 and 9): a 2 (7); 2 3 3 without 1 and 5 (7 8 8 without
// 6): a 3 (8). The rows are read around the candidate, not mirrored; for an 8 the last cell
// reads rank 10, never held.
constexpr count_window PAIR_BELOW_ONE = window("from t-1: 0, [2], 1, 0");
constexpr count_window PAIR_ABOVE_ONE = window("from t-2: 0, 1, [2], any, 0");
constexpr yaku_case PAIRED_BLOCK[] = {
    {PAIR_BELOW_ONE, 2, 1000},
    {PAIR_BELOW_ONE, 7, 1000},
    {PAIR_ABOVE_ONE, 3, 1010},
    {PAIR_ABOVE_ONE, 8, 1010},
};

// A bare 2-3 (7-8) block, by its 2 (7) first.
constexpr yaku_case BARE_TWO = {window("ranks 1-4: 0 1 1 0"), 2, 20};
constexpr yaku_case BARE_THREE = {window("ranks 1-5: 0 1 1 any 0"), 3, 30};
constexpr yaku_case BARE_SEVEN = {window("ranks 6-9: 0 1 1 0"), 7, 70};
constexpr yaku_case BARE_EIGHT = {BARE_SEVEN.row, 8, 80};
constexpr yaku_case BARE_BLOCK[] = {BARE_TWO, BARE_THREE, BARE_SEVEN, BARE_EIGHT};
// The lowest rank of each row's three tiles (1 2 3, 1 2 3, 7 8 9, 7 8 9).
constexpr int8_t BARE_BLOCK_FIRST[] = {1, 1, 7, 7};

// The largest dora value each pass lets each of the row's three tiles have (4: any): first no
// dora at all, then only the terminal, then only the tile kept, then anything.
constexpr int8_t DORA_LIMIT[4][4][3] = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{4, 0, 0}, {4, 0, 0}, {0, 0, 4}, {0, 0, 4}},
    {{4, 0, 4}, {4, 4, 0}, {0, 4, 4}, {4, 0, 4}},
    {{4, 4, 4}, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}},
};

}  // namespace

void ai_rule_22120_chanta_open_no_dora() {
  const int32_t seat = current_seat;
  if (!chanta_open_gate(seat, true)) return;
  const ai_analysis_record& a = ai_analysis;

  // Without a value set or live value pair: the pair-side tile of 2 2 3 or 2 3 3, shanten and
  // dora aside.
  if (a.yakuhai_sets == 0 && a.yakuhai_toitsu_live == 0) {
    if (const yaku_found hit = yaku_scan_cases(seat, {SHANTEN_MODE_ANY, 0}, PAIRED_BLOCK)) {
      yaku_decide(seat, hit.slot, 22120, PAIRED_BLOCK[hit.which].variant);
      return;
    }
  }

  // The bare blocks, the dora they hold allowed more and more pass by pass; with a value set
  // the discard keeps the best acceptance too.
  const yaku_filter f = {SHANTEN_MODE_KEEP, 0, a.yakuhai_sets > 0 ? FRAME_UKEIRE_ALWAYS : 0};
  for (int32_t pass = 0; pass < 4; pass++) {
    const yaku_found hit = yaku_scan(seat, f, [pass](int32_t, int32_t t) -> int32_t {
      for (int32_t i = 0; i < 4; i++) {
        if (!yaku_case_holds(t, BARE_BLOCK[i])) continue;
        bool within = true;
        for (int32_t k = 0; k < 3; k++)
          within = within && chanta_at(ai_analysis.dora_value, t, BARE_BLOCK_FIRST[i] + k) <=
                                 DORA_LIMIT[pass][i][k];
        if (within) return i;
      }
      return -1;
    });
    if (hit) {
      yaku_decide(seat, hit.slot, 22120, pass * 100 + BARE_BLOCK[hit.which].variant);
      return;
    }
  }
}

namespace {

// A 2, 3, 7 or 8 held three times or more beside at most a pair on each side towards the edge.
constexpr yaku_case HELD_THRICE_TWO = {window("ranks 1-3: <=2 3+ <=2"), 2, 20};
constexpr yaku_case HELD_THRICE_THREE = {window("ranks 1-3: <=2 <=2 3+"), 3, 30};
constexpr yaku_case HELD_THRICE[] = {HELD_THRICE_TWO, HELD_THRICE_THREE,
                                     yaku_mirror(HELD_THRICE_THREE, 70),
                                     yaku_mirror(HELD_THRICE_TWO, 80)};

}  // namespace

void ai_rule_22130_chanta_open_after_tenpai_choice() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  // Over the tenpai choice only when no wait gives a yaku and eight or more draws are left; any
  // other earlier choice gives way.
  if (yaku_tenpai_choice() && !(yaku_tenpai_choice_yakuless() && yaku_wall_by(114))) return;
  if (p.ai_yaku != AI_YAKU_CHANTA || p.ai_yaku_sub != 0 || yaku_closed(seat)) return;
  const yaku_found hit = yaku_scan_cases(seat, {SHANTEN_MODE_ANY, 0}, HELD_THRICE);
  if (hit) yaku_decide(seat, hit.slot, 22130, HELD_THRICE[hit.which].variant);
}

namespace {

// Middle tiles, 5s before 4s and 6s: with nothing within two, with nothing beside, held any
// number of times with nothing beside, then (open hand) any.
constexpr count_window SAFE_PASS_ROWS[] = {
    window("from t-2: 0, 0, [1], 0, 0"),
    window("from t-1: 0, [1], 0"),
    window("from t-1: 0, [1+], 0"),
};

}  // namespace

void ai_rule_22140_chanta_safe_passes() {
  const int32_t seat = current_seat;
  if (!chanta_open_gate(seat, false)) return;
  const player& p = seat_player[seat];
  const bool open = !yaku_closed(seat);
  // The plan's marks are not read; the shanten only under a secondary plan code.
  const int32_t mode = p.ai_yaku_sub != 0 ? SHANTEN_MODE_KEEP : SHANTEN_MODE_ANY;
  for (int32_t pass = 0; pass < (open ? 4 : 3); pass++) {
    for (int32_t guard : {1, 0}) {
      for (int32_t ranks : {yaku_ranks({5}), yaku_ranks({4, 6})}) {
        const yaku_filter f = {mode, guard, FRAME_ANY_MARK, ranks};
        const yaku_found hit = yaku_scan(seat, f, [seat, pass](int32_t, int32_t t) {
          return yaku_kikenhai_free(seat, t) &&
                 (pass == 3 || yaku_row_holds(t, SAFE_PASS_ROWS[pass]));
        });
        if (hit) {
          yaku_decide(seat, hit.slot, 22140, (pass + 1) * 10 + guard);
          return;
        }
      }
    }
  }
}

void ai_rule_22150_chanta_tenpai_rework() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  if (ai_analysis.shanten_best != 0) return;
  // Twelve or more draws left; over the tenpai choice only when no wait gives a yaku, over no
  // other choice.
  if (!yaku_wall_by(110)) return;
  if (yaku_tenpai_choice() ? !yaku_tenpai_choice_yakuless() : yaku_choice_stands()) return;
  const player& p = seat_player[seat];
  if (p.ai_flag == AI_FLAG_KEISHIKI_TENPAI || yaku_closed(seat) || p.ai_flag / 10 == 1) return;
  if (p.ai_yaku != AI_YAKU_CHANTA) return;

  // Plan marks and shanten aside: the tenpai is reworked. Middle tiles first, then a 2, 3, 7 or
  // 8 held more often than its terminal; each without a dora before with one.
  auto free = [seat](int32_t, int32_t t) { return yaku_kikenhai_free(seat, t); };
  const int32_t any = FRAME_ANY_MARK | FRAME_GUARD_DORA_ONLY;
  const int32_t middle = yaku_ranks({4, 5, 6});
  for (int32_t guard : {1, 0}) {
    if (const yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, guard, any, middle}, free)) {
      yaku_decide(seat, hit.slot, 22150, guard == 1 ? 0 : 10);
      return;
    }
  }
  for (int32_t guard : {1, 0}) {
    const yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_ANY, guard, any},
                                     [seat](int32_t, int32_t t) -> int32_t {
                                       if (!yaku_kikenhai_free(seat, t)) return -1;
                                       const int32_t r = t % 10;
                                       const int32_t terminal = terminal_of(t);
                                       if (chanta_c(t, terminal) >= chanta_c(t, r)) return -1;
                                       switch (r) {
                                         case 2: return 100;
                                         case 3: return 110;
                                         case 7: return 120;
                                         case 8: return 130;
                                         default: return -1;
                                       }
                                     });
    if (hit) {
      yaku_decide(seat, hit.slot, 22150, hit.which);
      return;
    }
  }
}

namespace {

// The 4 of a bare 2-3-4 (the 6 of 6-7-8) while a 1 (9) can still be called.
constexpr yaku_case RUN_FOUR = {window("ranks 1-5: 0 1 1 1 0"), 4, 0};
constexpr yaku_case RUN_FOUR_OR_SIX[] = {RUN_FOUR, yaku_mirror(RUN_FOUR, 10)};

}  // namespace

void ai_rule_22160_chanta_drop_4_or_6() {
  const int32_t seat = current_seat;
  if (!chanta_open_gate(seat, true)) return;
  if (ai_analysis.yakuhai_sets > 0 || ai_analysis.yakuhai_toitsu_live > 0) return;
  const yaku_found hit = yaku_scan_cases(
      seat, {SHANTEN_MODE_ANY, 0}, RUN_FOUR_OR_SIX,
      [](int32_t, int32_t t, int32_t) { return chanta_at(seen_public, t, terminal_of(t)) >= 4; });
  if (!hit) return;
  if (hit.which == 0)
    yaku_decide(seat, hit.slot, 22160, 0, "・234、チャンタ系を狙うなら4は不要",
                "　1を鳴いた際に食い替えにならないように優先的に捨ててしまう",
                "　役牌が狙える、形式テンパイを狙う場合は残して面子として使う");
  else
    yaku_decide(seat, hit.slot, 22160, 10, "・678、チャンタを狙うなら6は不要",
                "　9を鳴いた際に食い替えにならないように優先的に捨ててしまう",
                "　役牌が狙える、形式テンパイを狙う場合は残して面子として使う");
}
