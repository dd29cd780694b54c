// Rule 800: the general efficiency chooser, the last shape rule of the schedule. Among the
// discards keeping the best shanten it takes the largest acceptance, then (in six passes of
// loosening connectivity vetoes) the least connected tile, the one with the most copies known,
// the lowest slot; with the dora guard it first keeps away from dora and held red fives.
#include "ai/rules_shape/rules_shape.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

bool held(int32_t t, int32_t k) { return hai_near(ai_analysis.tehai_count, t, k) > 0; }

// The connectivity veto of a pass (1-6) for a number tile; honours are never refused.
bool connect_veto(int32_t pass, int32_t t) {
  if (t > 30) return false;
  const bool l1 = held(t, -1), r1 = held(t, 1), l2 = held(t, -2), r2 = held(t, 2);
  switch (pass) {
    case 1: return l1 || r1 || l2 || r2;
    case 2: return l1 || r1 || (l2 && r2);
    case 3: return (l1 || l2) && (r1 || r2);
    case 4: return l1 || r1;
    case 5: return l1 && r1;
    default: return false;
  }
}

// Dora and held red fives within d ranks (d 1 or 2) of a number tile; a red five two ranks away
// counts only while it is the only copy of its kind held.
bool dora_distance_veto(int32_t d, int32_t t) {
  if (d <= 0 || t > 30) return false;
  const ai_analysis_record& a = ai_analysis;
  auto dora = [&](int32_t k) { return hai_near(a.dora_value, t, k) > 0; };
  auto red = [&](int32_t k) { return hai_near(a.aka_held, t, k) == 1; };
  auto lone_red = [&](int32_t k) { return red(k) && hai_near(a.tehai_count, t, k) == 1; };
  if (d == 2 && (dora(-2) || lone_red(-2))) return true;
  if (dora(-1) || red(-1) || red(0) || dora(1) || red(1)) return true;
  return d == 2 && (dora(2) || lone_red(2));
}

constexpr int32_t PASS_SUB[7] = {0, 130, 200, 210, 200, 220, 300};

}  // namespace

void ai_rule_800_best_ukeire(int32_t shanten_mode, int32_t dora_guard, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  const player& p = seat_player[seat];

  // Lone honours that may go are left to the honour rules.
  for (int32_t t = 31; t <= 37; t++)
    if (a.may_discard[t] == 1 && a.tehai_count[t] == 1 && a.dora_value[t] == 0) return;

  const bool five_pairs = a.toitsu_kinds == 5 && p.naki_count == 0;
  const int32_t u_low = shanten_mode == 1 ? a.ukeire_best : 0;
  for (int32_t pass = 1; pass <= 6; pass++) {
    const int32_t d_top = (pass >= 2 && dora_guard == 1) ? 2 : 0;
    for (int32_t d = d_top; d >= 0; d--) {
      const bool by_connect = pass >= 2 || shanten_mode == 1;
      // The scan runs acceptance u from ukeire_best down to u_low, connectivity c from
      // connect_min up to 20 (where it applies), known copies k from 4 down to 1, slots up;
      // taking the least (-u, c, -k, slot) over the eligible slots is the same choice.
      int32_t best = -1;
      int32_t best_u = 0, best_c = 0, best_k = 0;
      for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
        const int32_t t = h.hai[s];
        if (!is_tile_code(t) || !frame_in_band(t, edge_band)) continue;
        if (a.may_discard[t] != 1 || a.shanten_after[s] != a.shanten_best) continue;
        const int32_t u = a.ukeire_after[s];
        const int32_t c = a.connect_of[s];
        const int32_t k = a.seen_self[t];
        if (u > a.ukeire_best || u < u_low || k < 1 || k > 4) continue;
        if (by_connect && (c < a.connect_min || c > 20)) continue;
        if (dora_guard == 1 && (a.dora_value[t] != 0 || h.aka[s] != 0)) continue;
        if (pass == 1 && a.tehai_count[t] != 1) continue;
        if (connect_veto(pass, t)) continue;
        if (pass >= 2 && dora_distance_veto(d, t)) continue;
        if (pass >= 2 && five_pairs && a.tehai_count[t] == 2) continue;
        const bool better =
            best < 0 || u > best_u ||
            (u == best_u && by_connect && c < best_c) ||
            (u == best_u && (!by_connect || c == best_c) && k > best_k);
        if (!better) continue;
        best = s;
        best_u = u;
        best_c = c;
        best_k = k;
      }
      if (best < 0) continue;
      const int32_t sub = pass == 1 ? PASS_SUB[1] + dora_guard : d * 1000 + PASS_SUB[pass] + dora_guard;
      frame_decide(seat, best, 800 + shanten_mode, sub);
      if (p.ai_yaku == AI_YAKU_NONE) {
        frame_explain(seat, "・テンパイまでの牌効率が最も良い牌を捨てる",
                      pass == 1   ? "　ドラ以外の繋がりのない牌から選択"
                      : pass == 2 ? "　左右に繋がりのない牌から選択"
                                  : nullptr);
      }
      if (five_pairs) frame_explain(seat, "　門前、5対子ある。七対子を考えて対子以外を選ぶ");
      return;
    }
  }
}
