// ai_analyze: the preparation of every AI decision, in its fixed order.
#include <cstring>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/plan/plans.h"
#include "ai/policy/policy.h"
#include "ai/reading/yomi.h"
#include "state/match_state.h"

namespace {

// Order matters. Each plan reads the ai_yaku left by earlier ones to stand aside, and a later
// commit replaces an earlier one.
void run_plans(int32_t seat) {
  ai_plan_tanyao(seat, 0);
  ai_plan_sanshoku(seat, 9);
  ai_plan_ittsu(seat, 9);
  ai_plan_sanshoku(seat, 8);
  ai_plan_ittsu(seat, 8);
  ai_plan_chanta(seat);
  ai_plan_chiitoi(seat);
  ai_plan_toitoi(seat);
  ai_plan_ryanpeikou(seat);
  ai_plan_somete(seat, 0);
  ai_plan_kokushi(seat, 0);
  ai_plan_sangen(seat, 0);
  ai_plan_suushii(seat, 0);
  ai_plan_tsuuiisou(seat, 0);
  ai_plan_routou(seat);
  ai_plan_yakuhai(seat, 0);
  ai_plan_yakuhai(seat, 1);
  ai_plan_yakuhai(seat, 2);
  ai_plan_tanyao(seat, 1);
  ai_plan_tanyao(seat, 2);
  ai_keep_sanankou(seat);
  ai_plan_suuankou(seat);
}

// Runs after every plan, so the filters see the final ai_yaku and the mask the plans left.
void run_keep_filters(int32_t seat) {
  ai_keep_somete_guard(seat);
  ai_keep_kikenhai(seat);
  ai_keep_suufon(seat);
  ai_keep_dora_jihai_late(seat, 2, 12);
  ai_keep_dora_jihai_lead(seat);
  ai_keep_dora_jihai_single(seat);
  ai_keep_dora_suuhai(seat);
  ai_keep_yakuhai_late(seat, 1, 12);
  ai_keep_anpai(seat);
  ai_keep_value(seat);
}

// Only a full hand (melds counted as three tiles) is shown; a claim analysis leaves the view.
void copy_slot_view(int32_t seat) {
  const tehai& h = seat_tehai[seat];
  int32_t tiles = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) tiles += h.hai[i] != 0;
  // With two melds, eight filled slots make 14 and the view is copied; a 13-tile total leaves the
  // previous view untouched.
  if (seat_player[seat].naki_count * 3 + tiles != 14) return;
  auto& view = ai_slot_view[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    view[SLOT_VIEW_HAI][i] = t;
    view[SLOT_VIEW_SHANTEN][i] = ai_analysis.shanten_after[i];
    view[SLOT_VIEW_UKEIRE][i] = ai_analysis.ukeire_after[i];
    view[SLOT_VIEW_UKEIRE_KINDS][i] = ai_analysis.ukeire_kinds_after[i];
    view[SLOT_VIEW_CONNECT][i] = ai_analysis.connect_of[i];
    // Codes outside the may_discard table read 0.
    view[SLOT_VIEW_MAY_DISCARD][i] = (t >= 0 && t < HAI_CODES) ? ai_analysis.may_discard[t] : 0;
    view[SLOT_VIEW_SAFETY][i] = 0;
    view[SLOT_VIEW_SAFETY2][i] = 0;
  }
}

}  // namespace

void ai_analyze(int32_t seat, int32_t mode) {
  if (seat < 0 || seat >= SEATS) return;
  player& p = seat_player[seat];
  // Risk, hand and discard analysis plus reading come first, because the decisions that follow use
  // them.
  ai_risk_update(seat);
  ai_analyze_hand(seat);
  yomi_count_visible();
  yomi_update();
  ai_analyze_discards(seat);
  ai_agari_first_decide(seat, 0);
  p.ai_claim_block = 0;
  // A seat in riichi keeps its plan, its stance and the last may_discard.
  if (p.riichi == 1 || p.riichi_pending == 1) return;
  ai_fold_decide(seat, 0);
  // The plan is cleared before run_plans, so each plan starts from none and may_discard from its
  // reset state.
  p.ai_yaku = AI_YAKU_NONE;
  p.ai_yaku_sub = 0;
  ai_may_discard_reset();
  run_plans(seat);
  run_keep_filters(seat);
  copy_slot_view(seat);
}

void ai_plan_reset() {
  // Zeroes the analysis, the claim-under-evaluation pair, the reasons and the slot view, and
  // clears every explanation.
  std::memset(&ai_analysis, 0, sizeof ai_analysis);
  ai_naki_eval = ai_naki_hai = 0;
  ai_reason = ai_reason_sub = 0;
  std::memset(ai_slot_view, 0, sizeof ai_slot_view);
  ai_explain_clear_all();
}
