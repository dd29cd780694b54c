// Group 6 of the fold chain, first part: a thirteen-orphans aim worth chasing (or, in first
// place under riichi, not), a score so low that folding cannot save the seat from busting,
// and the South-round dealer in last place who must keep the deal or win.
#include "ai/base/count_window.h"
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

namespace {

bool kokushi_aim(const fold_situation& sv) { return me(sv).ai_yaku == AI_YAKU_KOKUSHI; }

bool behind_every_other_by(const fold_situation& sv, int32_t gap) {
  return each_opp(sv, [&](int32_t x) { return ten(sv) + gap < seat_player[x].ten; });
}

bool south_dealer_last(const fold_situation& sv) {
  return bakaze == 1 && is_dealer(sv) && sv.rank == 4;
}

// Value tiles in hand, or open tanyao where it is allowed: a route to a yaku by calling.
bool value_tile_route(const fold_situation& sv) {
  return ai_analysis.yakuhai_sets >= 1 || ai_analysis.yakuhai_toitsu_live >= 2 ||
         (me(sv).ai_yaku == AI_YAKU_TANYAO && rule.kuitan == 1);
}

}  // namespace

// Dora the hand can expect to keep: dora among tiles joined to a neighbour or a copy (simples
// only on the open-tanyao route), and dora honours held as a pair or more on the value route.
int32_t fold_dora_expect() {
  const ai_analysis_record& a = ai_analysis;
  const bool value_route = a.yakuhai_sets >= 1 || a.yakuhai_toitsu_live >= 2;
  int32_t n = 0;
  for (int32_t t = 1; t <= 29; t++) {
    if (t % 10 == 0) continue;
    if (!value_route && (t % 10 < 2 || t % 10 > 8)) continue;
    const bool connected = hai_near(a.tehai_count, t, -1) > 0 || hai_near(a.tehai_count, t, 1) > 0 ||
                           a.tehai_count[t] >= 2;
    if (!connected) continue;
    if (a.dora_value[t] > 0) n += a.dora_value[t] * a.tehai_count[t];
    if (a.aka_held[t] == 1) n += 1;
  }
  if (value_route)
    for (int32_t t = 31; t <= 37; t++)
      if (a.tehai_count[t] >= 2) n += a.dora_value[t] * a.tehai_count[t];
  return n;
}

bool fold_900_kokushi_tenpai(const fold_situation& sv) {
  return kokushi_aim(sv) && ai_analysis.shanten_kokushi == 0;
}

bool fold_901_kokushi_far_behind(const fold_situation& sv) {
  return kokushi_aim(sv) && sv.riichi_count == 1 && ai_analysis.shanten_kokushi <= 2 &&
         behind_every_other_by(sv, 16000);
}

bool fold_10902_kokushi_top_riichi(const fold_situation& sv) {
  return kokushi_aim(sv) && sv.riichi_count > 0 && sv.rank == 1;
}

bool fold_903_kokushi_iishanten(const fold_situation& sv) {
  return kokushi_aim(sv) && sv.riichi_count >= 1 && ai_analysis.shanten_kokushi <= 1;
}

bool fold_721_bust_at_draw(const fold_situation& sv) {
  return rule.hakoten == 1 && ten(sv) < 1000;
}

bool fold_722_bust_by_mangan_tsumo(const fold_situation& sv) {
  return rule.hakoten == 1 && sv.riichi_count == 1 && ten(sv) - 100 * honba < 2000;
}

bool fold_723_bust_by_dealer_mangan(const fold_situation& sv) {
  return rule.hakoten == 1 && dealer_riichi() && ten(sv) - 100 * honba < 3900;
}

bool fold_723_south_dealer_last_tenpai(const fold_situation& sv) {
  return bakaze >= 1 && is_dealer(sv) && sv.rank == 4 && sv.probe_tenpai == 1 && t0().hai > 0 &&
         t0().machi_left > 0;
}

bool fold_724_south_dealer_last_late(const fold_situation& sv) {
  return rule.oya_tenpai_renchan == 1 && fold_own_discards(sv) >= 15 && bakaze >= 1 &&
         is_dealer(sv) && sv.rank == 4 && fold_tenpai_any();
}

bool fold_725_south_dealer_far_behind(const fold_situation& sv) {
  return south_dealer_last(sv) && behind_every_other_by(sv, 16000);
}

bool fold_775_south_dealer_value_iishanten(const fold_situation& sv) {
  return south_dealer_last(sv) && within(1) && value_tile_route(sv) &&
         behind_every_other_by(sv, 8000);
}

bool fold_776_south_dealer_dora_expected(const fold_situation& sv) {
  return south_dealer_last(sv) && within(2) && value_tile_route(sv) && fold_dora_expect() >= 2;
}
