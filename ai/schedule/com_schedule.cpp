// The walk of the discard schedule: runs item by item, loops expanded with the first
// variable changing slowest, conditions tested for current_seat when their item is reached.
#include "ai/schedule/com_schedule.h"

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"
#include "state/checker_state.h"

com_schedule_site_record com_schedule_site = {-1, -1, -1, -1};

namespace {

// Values of the negative operands, by -op - 1: J, K, shanten_best, shanten_best + 1, then
// the loop variables.
int32_t op_value[COM_OP_COUNT];

int32_t operand(int16_t op) { return op >= 0 ? op : op_value[-op - 1]; }

bool holds(int16_t cond) {
  const player& p = seat_player[current_seat];
  switch (cond) {
    case COM_IF_CHECKER_MAX_MACHI:
      return agari_checker.discard_method == CHECKER_DISCARD_MAX_MACHI;
    case COM_IF_BEGINNER_PUSHING:
      return p.chara_id / 10 == 1 && p.ai_flag == 0;
    case COM_IF_NOT_CHIITOI_KOKUSHI:
      return p.ai_yaku != AI_YAKU_CHIITOI && p.ai_yaku != AI_YAKU_KOKUSHI;
    case COM_IF_TRAIT_2_OR_5:
      switch (p.chara_id) {
        case 12:
        case 22:
        case 32:
        case 15:
        case 25:
        case 35:
          return true;
        default:
          return false;
      }
    case COM_IF_AIM_SANSHOKU:
      return p.ai_yaku == AI_YAKU_SANSHOKU;
    default:
      return true;
  }
}

// A loop value may itself name J, K or the shanten, which stay fixed within one item.
void set_loop(const com_loop& l, int32_t i) {
  op_value[-l.var - 1] = operand(l.value[i]);
  if (l.var2 != 0) op_value[-l.var2 - 1] = operand(l.value2[i]);
}

// Whether a rule may ever act over a standing choice (with some arguments).
bool may_ever_replace(com_rule_id rule) {
  return rule >= 0 && rule < COM_RULE_COUNT && COM_RULE_INFO[rule].replace.kind != COM_REPLACE_NEVER;
}

// The seat half of the gate: no rule acts for a seat outside the table, in riichi or declaring it.
bool seat_may_act() {
  if (current_seat < 0 || current_seat >= SEATS) return false;
  const player& p = seat_player[current_seat];
  return p.riichi == 0 && p.riichi_pending == 0;
}

// Whether some call of the item can pass the gate of com_rule_call_gated: none for a seat that
// may not act, and while a choice stands none of a rule that never replaces one.
// An item none of whose calls can act is passed over whole; since nothing it would call runs,
// nothing changes while it is passed over.
bool item_may_act(const com_item& it) {
  if (!seat_may_act()) return false;
  return ai_reason == AI_REASON_NONE || may_ever_replace(it.rule) || may_ever_replace(it.rule_then);
}

void walk_item(const com_item& it) {
  if (!item_may_act(it)) return;
  int32_t at[COM_LOOPS_MAX] = {};
  for (int32_t l = 0; l < it.loop_count; l++) set_loop(it.loop[l], 0);
  for (;;) {
    int32_t args[COM_ARGS_MAX];
    for (int32_t i = 0; i < it.argc; i++) args[i] = operand(it.arg[i]);
    com_rule_call_gated(it.rule, args);
    if (it.rule_then != COM_RULE_NONE) com_rule_call_gated(it.rule_then, args);
    // Odometer: the last variable changes fastest.
    int32_t l = it.loop_count - 1;
    while (l >= 0 && ++at[l] == it.loop[l].count) {
      at[l] = 0;
      set_loop(it.loop[l], 0);
      l--;
    }
    if (l < 0) return;
    set_loop(it.loop[l], at[l]);
  }
}

void walk_run(int32_t run, int32_t j, int32_t k) {
  const com_run& r = COM_RUNS[run];
  op_value[-COM_OP_J - 1] = j;
  op_value[-COM_OP_K - 1] = k;
  for (int32_t i = 0; i < r.count; i++) {
    const com_item& it = r.items[i];
    if (!holds(it.cond)) continue;
    op_value[-COM_OP_SHANTEN - 1] = ai_analysis.shanten_best;
    op_value[-COM_OP_SHANTEN_1 - 1] = ai_analysis.shanten_best + 1;
    com_schedule_site = {run, i, j, k};
    walk_item(it);
  }
}

}  // namespace

void com_rule_call_gated(com_rule_id rule, const int32_t* args) {
  if (rule < 0 || rule >= COM_RULE_COUNT || !seat_may_act()) return;
  if (ai_reason != AI_REASON_NONE && !com_rule_may_replace(rule, args)) return;
  com_rule_call[rule](rule, args);
}

void com_schedule_p1() { walk_run(COM_RUN_P1, -1, -1); }

void com_schedule_rest() {
  walk_run(COM_RUN_P2, -1, -1);
  for (int32_t j = 1; j >= 0; j--) {
    const int32_t pass = j == 1 ? COM_PASS_1 : COM_PASS_0;
    for (int32_t k = 1; k >= 0; k--)
      for (int32_t run = COM_RUN_B1A; run <= COM_RUN_B1D; run++)
        if (COM_RUNS[run].passes & pass) walk_run(run, j, k);
    for (int32_t run = COM_RUN_B2A; run <= COM_RUN_B2E; run++)
      if (COM_RUNS[run].passes & pass) walk_run(run, j, 0);
    // A choice made anywhere in the first pass ends the loop; the second pass only runs
    // when nothing was chosen.
    if (ai_reason != AI_REASON_NONE) break;
  }
  walk_run(COM_RUN_P4, -1, -1);
}

void com_schedule_reset() {
  com_rule_calls_restore();
  com_schedule_site = {-1, -1, -1, -1};
}
