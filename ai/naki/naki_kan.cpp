// Open kans on another seat's discard: the fourth kan that ends the hand by the four-kan
// abortive draw, and a kan in an already open hand on an isolated tile.
#include "ai/base/explain.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/settings.h"

namespace {

void call_kan(int32_t v, int32_t reason, int32_t sub) {
  player& p = seat_player[v];
  p.claim = CLAIM_KAN;
  p.claim_variant = naki_relative_pos(v, current_seat);
  p.ai_claim_reason = reason;
  p.ai_claim_reason_sub = sub;
}

// The han estimate of an open hand: half the live value pairs plus the value sets (at least
// 1), plus the dora held, at most 13.
int32_t open_hand_han() {
  const ai_analysis_record& a = ai_analysis;
  int32_t h = a.yakuhai_toitsu_live / 2 + a.yakuhai_sets;
  if (h <= 0) h = 1;
  h += a.dora_own;
  return h >= 13 ? 13 : h;
}

// The all-last kan that would fix a winning score on a value-tile plan: the bonus the kan adds
// by the dora held, and the band the total must fall in.
struct fix_first_row {
  int32_t bonus, lowest, highest;
};
constexpr fix_first_row FIX_FIRST[4] = {
    {1300, 30000, 30210}, {2600, 30000, 30610}, {5200, 30000, 35210}, {7700, 30000, 37710}};

// The route of the kan that fixes first place in the last hand. It asks for no value set while
// the seat holds three of a value tile, which always makes one: as the rules stand it never
// calls (kept as written so that a change to how value sets are counted shows here).
bool fix_first_place(int32_t v, int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[v];
  if (!naki_all_last() || v == oya || p.ai_yaku != AI_YAKU_YAKUHAI || !naki_is_value_tile(v, t) ||
      a.yakuhai_sets != 0 || a.dora_own < 0 || a.dora_own > 3)
    return false;
  const fix_first_row& r = FIX_FIRST[a.dora_own];
  const int64_t f = static_cast<int64_t>(p.ten) + naki_pot() + r.bonus;
  if (f < r.lowest || f > r.highest || !naki_above_all(v, f)) return false;
  call_kan(v, CLAIM_REASON_MINKAN_OPEN_HAND, 100);
  ai_explain_add(v, "・和了1位になる得点を確定するために、大明カンをする");
  return true;
}

}  // namespace

void ai_naki_kan_for_suukan(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  player& p = seat_player[v];
  const int32_t t = naki_offer_tile();
  if (p.claim != CLAIM_NONE || rule.suukan_sanra != 1 || kan_count == 4) return;
  if (naki_held(t) != 3) return;
  // Three kans on the table, not all v's own: a fourth ends the hand.
  if (kan_count != 3 || naki_kan_count_of(v) >= 3) return;
  // Worth it while v leads (ties count as leading) or someone shows three dora in melds.
  bool worth = true;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && p.ten < seat_player[o].ten) worth = false;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != v && seat_naki[o].dora_count >= 3) worth = true;
  if (!worth) return;
  call_kan(v, CLAIM_REASON_KAN_FOR_SUUKAN, 10);
  p.ai_flag = AI_FLAG_ORI;
}

void ai_naki_minkan_open_hand(int32_t v) {
  if (v < 0 || v >= SEATS) return;
  const player& p = seat_player[v];
  const ai_analysis_record& a = ai_analysis;
  const int32_t t = naki_offer_tile();
  const int32_t yaku = p.ai_yaku;
  if (p.claim != CLAIM_NONE) return;
  if (naki_folding(v) || p.ai_flag == AI_FLAG_KEISHIKI_TENPAI) return;
  if (kan_count == 4 || naki_held(t) != 3) return;
  if (fix_first_place(v, t)) return;
  if (p.naki_open <= 0) return;
  const int64_t ten = p.ten;
  const int32_t rank = naki_rank(v);
  if (rank == 1 && ten >= 30000) return;
  const int64_t after_win = ten + naki_han_points(open_hand_han(), v == oya ? 1 : 0) + naki_pot();
  if (after_win >= 30000 && naki_above_all(v, after_win)) return;  // a win already secures first
  if (rank <= 3) {
    for (int32_t o = 0; o < SEATS; o++)
      if (o != v && naki_in_riichi(o)) return;
    if (a.shanten_best > 2) return;
  }
  const bool early = bakaze == BAKAZE_TON || (bakaze == BAKAZE_NAN && !naki_all_last());
  if (early && (a.yakuhai_toitsu_live / 2 + a.yakuhai_sets + a.dora_own > 3 || a.dora_own > 2))
    return;
  // The kan tile must stand alone in its suit.
  if (naki_is_number(t) &&
      (naki_c(t, -2) != 0 || naki_c(t, -1) != 0 || naki_c(t, 1) != 0 || naki_c(t, 2) != 0))
    return;
  if ((yaku == AI_YAKU_TANYAO || yaku == AI_YAKU_YAKUHAI) && a.toitsu_count == 0) return;
  if (yaku == AI_YAKU_SOMETE) return;
  if (yaku == AI_YAKU_YAKUHAI && seat_naki[v].yakuhai_count == 0 && naki_is_value_tile(v, t))
    return;
  if (yaku == AI_YAKU_SANGEN || yaku == AI_YAKU_TSUUIISOU || yaku == AI_YAKU_SUUSHII ||
      (yaku == AI_YAKU_ROUTOU && p.ai_yaku_sub == 1))
    return;
  call_kan(v, CLAIM_REASON_MINKAN_OPEN_HAND, 0);
}
