// The terminal and honour selector: aims at thirteen orphans, or hands a hand rich in dragons,
// honours, winds or terminals to that yakuman target with its own marks.
#include "ai/base/explain.h"
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"

namespace {

// Keeps the target's own kinds, then the acceptance test (every tile allowed again on failure).
void keep_kinds(int32_t seat, std::initializer_list<int32_t> kinds) {
  ai_may_discard_reset();
  for (int32_t t : kinds) ai_analysis.may_discard[t] = 0;
  ai_plan_marking_stands(seat);
}

// Kinds held twice or more with at most one seen, and kinds with two or more seen.
void live_and_dead(std::initializer_list<int32_t> kinds, int32_t& live, int32_t& dead) {
  live = dead = 0;
  for (int32_t t : kinds) {
    live += plan_seen_public(t) <= 1 && plan_count(t) >= 2;
    dead += plan_seen_public(t) >= 2;
  }
}

}  // namespace

void ai_plan_kokushi(int32_t seat, int32_t /*unused*/) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (p.naki_count > 0) return;
  int32_t kinds = 0, pair = 0;
  for (int32_t t : YAOCHUU_KINDS) {
    if (plan_count(t) == 0 && plan_seen_self(t) == 4) return;
    kinds += plan_count(t) >= 1;
    pair = pair || plan_count(t) >= 2;
  }
  if (kinds >= 12 || (kinds == 11 && pair)) {
    ai_plan_commit(seat, AI_YAKU_KOKUSHI, 0);
    ai_may_discard_reset();
    return;
  }
  bool dragons = true;
  for (int32_t t = 35; t <= 37; t++) dragons = dragons && plan_count(t) >= 2 && plan_seen_public(t) <= 1;
  if (dragons) {
    ai_plan_commit(seat, AI_YAKU_SANGEN, 0);
    keep_kinds(seat, {35, 36, 37});
    return;
  }
  int32_t live = 0, dead = 0;
  live_and_dead({31, 32, 33, 34, 35, 36, 37}, live, dead);
  if (live >= 4 && dead <= 1) {
    ai_plan_commit(seat, AI_YAKU_TSUUIISOU, 0);
    keep_kinds(seat, {31, 32, 33, 34, 35, 36, 37});
    return;
  }
  bool winds_unseen = true;
  int32_t wind_pairs = 0;
  for (int32_t t = 31; t <= 34; t++) {
    winds_unseen = winds_unseen && plan_seen_public(t) <= 1;
    wind_pairs += plan_count(t) >= 2;
  }
  if (winds_unseen && wind_pairs >= 3) {
    ai_plan_commit(seat, AI_YAKU_SUUSHII, 0);
    keep_kinds(seat, {31, 32, 33, 34});
    return;
  }
  live_and_dead({1, 9, 11, 19, 21, 29}, live, dead);
  if (live >= 4 && dead <= 1) {
    ai_plan_commit(seat, AI_YAKU_ROUTOU, 0);
    keep_kinds(seat, {1, 9, 11, 19, 21, 29});
    return;
  }
  if (kinds >= 9 && pair) ai_plan_commit(seat, AI_YAKU_KOKUSHI, kinds);
  if (kinds >= 10) ai_plan_commit(seat, AI_YAKU_KOKUSHI, 0);
  if (a.shanten_best <= 3) return;
  if (bakaze == BAKAZE_TON && seat != oya && kinds >= 9) ai_plan_commit(seat, AI_YAKU_KOKUSHI, 0);
  if (seat != oya && kinds + pair >= 9 && a.dora_own <= 1 && a.toitsu_kinds <= 3) {
    bool far_behind = true;
    for (int32_t k = 1; k < SEATS; k++)
      far_behind = far_behind && seat_player[(seat + k) % SEATS].ten > p.ten + 16000;
    int32_t honours = 0;
    for (int32_t t = 31; t <= 37; t++) honours += plan_count(t) >= 1;
    if (far_behind && honours >= 5) ai_plan_commit(seat, AI_YAKU_KOKUSHI, 0);
  }
  if (p.ai_yaku == AI_YAKU_KOKUSHI) ai_explain_add(seat, "・国士無双を狙っていく");
  ai_may_discard_reset();
}
