// Rule 810: near tenpai with a hand sure of a yaku and a large acceptance, discard a tile no
// opponent is read to need: honours first, then lone number tiles, then looser ones, from the
// edges inward. Situation 3 replaces an earlier choice of a dora or red five by such a tile.
#include "ai/rules_shape/rules_shape.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

bool held(int32_t t, int32_t k) { return hai_near(ai_analysis.tehai_count, t, k) > 0; }

// The hand wins with a yaku for sure: closed, a value-tile set, a clean tanyao plan or a clean
// half-flush plan.
bool sure_of_yaku(int32_t seat) {
  const player& p = seat_player[seat];
  const ai_analysis_record& a = ai_analysis;
  if (p.naki_open == 0 || a.yakuhai_sets > 0) return true;
  if (p.ai_yaku == AI_YAKU_TANYAO) {
    bool clean = true;
    for (int32_t t = 1; t <= 37; t++)
      if (a.tehai_count[t] > 0 && is_tile_code(t) && (t > 30 || t % 10 == 1 || t % 10 == 9))
        clean = false;
    if (clean) return true;
  }
  if (p.ai_yaku == AI_YAKU_SOMETE) {
    bool clean = true;
    for (int32_t t = 1; t <= 29; t++)
      if (a.tehai_count[t] > 0 && t / 10 != p.ai_yaku_sub) clean = false;
    if (clean) return true;
  }
  return false;
}

// One suit with the honours holds 13 tiles and the other two suits exactly one.
bool one_stray_tile() {
  const ai_analysis_record& a = ai_analysis;
  auto in = [&](int32_t s) { return a.suit_count[s] + a.suit_naki_count[s]; };
  for (int32_t s = 0; s < 3; s++) {
    int32_t others = 0;
    for (int32_t o = 0; o < 3; o++)
      if (o != s) others += in(o);
    if (in(s) + in(3) == 13 && others == 1) return true;
  }
  return false;
}

enum { PASS_HONOUR, PASS_ISOLATED, PASS_EDGE, PASS_ONE_SIDE, PASS_MIDDLE };
constexpr int32_t PASS_VALUE[5] = {50, 60, 10, 20, 30};

bool fits_pass(int32_t pass, int32_t t) {
  if (pass == PASS_HONOUR) return t > 30;
  if (t > 30) return false;
  const int32_t r = t % 10;
  const bool l1 = held(t, -1), r1 = held(t, 1);
  switch (pass) {
    case PASS_ISOLATED: return !l1 && !r1 && !held(t, -2) && !held(t, 2);
    case PASS_EDGE: return (!l1 && !r1) || r == 1 || r == 9;
    case PASS_ONE_SIDE: return l1 != r1;
    default: return l1 && r1;
  }
}

}  // namespace

void ai_rule_810_closed_iishanten_ukeire(int32_t shanten_mode, int32_t dora_guard,
                                         int32_t ukeire_min, int32_t may_discard_only,
                                         int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  const player& p = seat_player[seat];

  // Situation 3 acts only over an earlier choice of a dora or a red five, and not for a seat
  // that folds (the schedule lets it run while a choice stands; nothing else does).
  if (situation_mode == 3) {
    if (ai_reason == AI_REASON_NONE) return;
    const int32_t chosen = h.discard_slot;
    if (chosen < 0 || chosen >= TEHAI_SLOTS) return;
    const int32_t ct = h.hai[chosen];
    if (hai_near(a.dora_value, ct, 0) == 0 && h.aka[chosen] == 0) return;
    if (p.ai_flag / 10 == 1) return;
  }
  if (a.shanten_best >= 2) return;
  if (p.naki_open == 0 && (p.ai_yaku == AI_YAKU_TOITOI || p.ai_yaku == AI_YAKU_SUUANKOU) &&
      a.shanten_best == 1)
    return;
  if (one_stray_tile()) return;
  if (p.ai_yaku == AI_YAKU_TOITOI && p.ai_yaku_sub == AI_YAKU_SOMETE) return;
  if (!sure_of_yaku(seat)) return;

  // The marked slots and the acceptance they must reach.
  bool marked[TEHAI_SLOTS] = {};
  int32_t marked_best = 0;
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
    const int32_t t = h.hai[s];
    if (!is_tile_code(t)) continue;
    bool m = true;
    if (t < 30 && situation_mode == 2)
      m = a.tehai_count[t] == 1 && fits_pass(PASS_ISOLATED, t);
    else if (t < 30 && situation_mode == 1)
      m = a.tehai_count[t] == 1 && !held(t, -1) && !held(t, 1);
    marked[s] = m;
    if (m && a.ukeire_after[s] > marked_best) marked_best = a.ukeire_after[s];
  }
  if (situation_mode == 1 || situation_mode == 2) {
    if (marked_best < ukeire_min) return;
  } else if (a.ukeire_best < ukeire_min) {
    return;
  }
  int32_t most = 0;  // the largest acceptance of any slot, a lone honour's included
  for (int32_t s = 0; s < TEHAI_SLOTS; s++)
    if (a.ukeire_after[s] > most) most = a.ukeire_after[s];

  auto passes_common = [&](int32_t s, int32_t t) {
    if (may_discard_only == 1 && a.may_discard[t] != 1) return false;
    for (int32_t o = 1; o <= 3; o++)
      if (seat_yomi[(seat + o) % 4].kikenhai[t] != 0) return false;
    if (a.shanten_after[s] != a.shanten_best) return false;
    if (shanten_mode == 1 && a.ukeire_after[s] != most) return false;
    if (dora_guard == 1 || dora_guard == 2) {
      if (a.dora_value[t] != 0) return false;
      if (t < 30 && h.aka[s] != 0) return false;
    }
    if (dora_guard == 2 && t < 30) {
      if (hai_near(a.dora_value, t, -1) > 0 || hai_near(a.dora_value, t, 1) > 0) return false;
      if (hai_near(a.aka_held, t, -1) == 1 || hai_near(a.aka_held, t, 1) == 1) return false;
    }
    return true;
  };

  for (int32_t pass = PASS_HONOUR; pass <= PASS_MIDDLE; pass++) {
    // The honour pass scans the slots once; the number passes by bands from the edges inward.
    const int32_t p_first = pass == PASS_MIDDLE ? 1 : 0;
    const int32_t p_last = pass == PASS_HONOUR ? 0 : 4;
    for (int32_t band = p_first; band <= p_last; band++) {
      for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
        const int32_t t = h.hai[s];
        if (!is_tile_code(t) || !marked[s] || !fits_pass(pass, t)) continue;
        if (pass != PASS_HONOUR && t % 10 != band + 1 && t % 10 != 9 - band) continue;
        if (!passes_common(s, t)) continue;
        frame_decide(seat, s, 810,
                     situation_mode * 1000 + may_discard_only * 100 + dora_guard +
                         PASS_VALUE[pass]);
        frame_explain(seat, "・門前でイーシャンテン、テンパイまでの受け入れ牌が多い牌",
                      pass == PASS_ISOLATED ? "　繋がりのない数牌から選択" : nullptr);
        return;
      }
    }
  }
}
