// The whole discard decision of a seat, after its analysis: the schedule's first section, the
// riichi decision, the rest of the schedule, the fallbacks and the red-five swap.
#include "ai/schedule/discard_decide.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

bool in_riichi(const player& p) { return p.riichi != 0 || p.riichi_pending != 0; }

}  // namespace

void turn_fallback(int32_t seat) {
  tehai& h = seat_tehai[seat];
  for (int32_t k = 0; k <= 4; k++) {
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
      const int32_t t = h.hai[i];
      if (t <= 0 || t >= HAI_CODES) continue;
      const bool edge = t > 30 || t % 10 == k + 1 || t % 10 == 9 - k;
      if (!edge || ai_analysis.may_discard[t] != 1) continue;
      h.discard_slot = i;
      ai_reason = AI_REASON_FALLBACK_EDGE;
      ai_reason_sub = i;
      ai_explain_add(seat, "・適切なAI処理ができなかった。字牌か端の方から捨てる [暫定処理]");
      ai_explain_add(seat, "　何かしらの役を狙っている時は、関係する牌は残しておく");
      return;
    }
  }
  for (int32_t i = TEHAI_SLOTS - 1; i >= 0; i--) {
    if (h.hai[i] == 0) continue;
    h.discard_slot = i;
    ai_reason = AI_REASON_FALLBACK_TSUMOGIRI;
    ai_reason_sub = i;
    ai_explain_add(seat, "・適切なAI処理ができなかった。ツモ切りを行う [暫定処理]");
    return;
  }
}

void turn_red_five_swap(int32_t seat) {
  tehai& h = seat_tehai[seat];
  const int32_t slot = h.discard_slot;
  if (slot < 0 || slot >= TEHAI_SLOTS || h.aka[slot] != 1) return;
  const int32_t t = h.hai[slot];
  if (t <= 0 || t >= HAI_CODES || ai_analysis.dora_value[t] <= 0) return;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    if (h.hai[i] == t && h.aka[i] == 0) {
      h.discard_slot = i;
      return;
    }
  }
}

void ai_discard_decide(int32_t seat) {
  if (seat < 0 || seat >= SEATS) return;
  // The hand and its analysis stand still until the decision is made: the facts the rules
  // share are worked out once for all of them.
  const ai_decision_scope scope;
  player& p = seat_player[seat];
  const bool com = seat != SEAT_HUMAN;
  ai_reason = AI_REASON_NONE;
  ai_reason_sub = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_slot_view[seat][SLOT_VIEW_SAFETY][i] = 0;

  com_schedule_p1();
  if (p.agari_houki == 0 && p.ai_flag != AI_FLAG_BETAORI && !in_riichi(p) && p.naki_open == 0 &&
      (p.ten >= 1000 || rule.hakoten == 0) && yama_pos <= 118 - kan_count &&
      ai_reason == AI_REASON_TENPAI) {
    if (ai_riichi_decide(seat, 0) == 1) {
      if (com) p.riichi_pending = 1;
      if (p.hint_tsumo != 1) p.hint_riichi = 1;
    }
  }
  com_schedule_rest();

  if (ai_reason == AI_REASON_NONE) {
    turn_fallback(seat);
  } else {
    turn_red_five_swap(seat);
  }
  p.ai_reason = ai_reason;
  p.ai_reason_sub = ai_reason_sub;
}
