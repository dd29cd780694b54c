// Group 5 of the fold chain, its push rules: the quiet early hand, a double riichi chance, a
// good dealer tenpai, the character traits that keep a good tenpai, a dealer far behind in
// last place and a win that would bust a riichi seat. Checkpoint B has set mode 0, so these
// rows only write their code.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

namespace {

bool no_riichi(const fold_situation& sv) { return sv.riichi_count == 0; }

// The probe's tenpai is good enough for a trait that keeps pushing it.
bool trait_tenpai(const fold_situation& sv, int32_t trait) {
  if (!chara_has_trait(me(sv).chara_id, trait)) return false;
  if (all_last() || sv.rank < 2 || sv.probe_tenpai != 1) return false;
  const ai_tenpai_cand& t = t0();
  return t.hai > 0 && t.yaku_state == 2 && t.furiten == 0;
}

bool dealer_far_behind_all(const fold_situation& sv) {
  return is_dealer(sv) && sv.riichi_count <= 1 &&
         each_opp(sv, [&](int32_t x) { return ten(sv) + 16000 <= seat_player[x].ten; });
}

}  // namespace

bool fold_606_quiet_table(const fold_situation& sv) {
  return sv.rank >= 2 && no_riichi(sv) &&
         each_opp(sv,
                  [](int32_t x) {
                    return seat_naki[x].yakuhai_count + seat_naki[x].dora_count <= 1 &&
                           seat_player[x].flush_suspect == 0;
                  }) &&
         within(2);
}

bool fold_601_early_few_melds(const fold_situation& sv) {
  return sv.rank >= 2 && fold_own_discards(sv) <= 6 && no_riichi(sv) &&
         each_opp(sv, [](int32_t x) { return seat_player[x].naki_count <= 2; }) && within(2);
}

bool fold_602_early_one_meld(const fold_situation& sv) {
  return sv.rank >= 2 && fold_own_discards(sv) <= 10 && no_riichi(sv) &&
         each_opp(sv, [](int32_t x) { return seat_player[x].naki_count <= 1; });
}

bool fold_467_double_riichi(const fold_situation& sv) {
  return kyoku_interrupted == 0 && fold_own_discards(sv) == 0 && fold_tenpai_any();
}

bool fold_473_dealer_good_tenpai(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return me(sv).naki_open == 0 && ten(sv) < 25011 && is_dealer(sv) && sv.probe_tenpai == 1 &&
         t.hai > 0 && t.machi_left >= 4 && t.han_max >= 1 && t.furiten == 0;
}

bool fold_693_early_wide_tenpai(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return !all_last() && fold_own_discards(sv) <= 12 && me(sv).naki_open == 0 &&
         ten(sv) < 30000 && ai_analysis.shanten_best == 0 && t.hai > 0 && t.machi_left >= 6 &&
         t.han_max >= 1 && t.furiten == 0;
}

bool fold_673_trait_3_tenpai(const fold_situation& sv) {
  return trait_tenpai(sv, CHARA_TRAIT_3) && t0().machi_left >= 4;
}

bool fold_673_trait_1_tenpai(const fold_situation& sv) {
  return trait_tenpai(sv, CHARA_TRAIT_1) && t0().machi_left >= 5;
}

bool fold_673_trait_2_tenpai(const fold_situation& sv) {
  return trait_tenpai(sv, CHARA_TRAIT_2) && t0().machi_left >= 4 && t0().machi_kinds >= 2;
}

// Rule 873 adds a third line when a tsumo mangan would end the match by busting the seat.
bool fold_873_dealer_near_bust_busting(const fold_situation& sv) {
  return dealer_far_behind_all(sv) && ten(sv) <= 4000 && rule.hakoten == 1 && sv.riichi_count > 0;
}

bool fold_873_dealer_near_bust(const fold_situation& sv) {
  return dealer_far_behind_all(sv) && ten(sv) <= 4000;
}

bool fold_874_dealer_far_behind_iishanten(const fold_situation& sv) {
  return dealer_far_behind_all(sv) && within(1);
}

bool fold_875_south_dealer_last_keeps_tenpai(const fold_situation& sv) {
  return bakaze >= 1 && is_dealer(sv) && fold_own_discards(sv) >= 13 &&
         each_opp(sv, [&](int32_t x) { return ten(sv) + 8000 < seat_player[x].ten; }) &&
         sv.rank == 4 && sv.probe_tenpai == 1;
}

// What the probe's tenpai is expected to win: its cheapest wait, valued with riichi when the
// hand is closed, half again for the dealer.
int32_t fold_win_value_max(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  int32_t v = t.ten_max * 100;
  if (me(sv).naki_open == 0) {
    const int32_t h = t.han_max;
    if (h <= 3)
      v = v * 2 > 8000 ? 8000 : v * 2;
    else if (h <= 5)
      v = 12000;
    else if (h <= 8)
      v = 16000;
    else if (h <= 10)
      v = 24000;
    else
      v = 32000;
  }
  if (is_dealer(sv)) v += v / 2;
  return v;
}

bool fold_166_win_busts_riichi(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  if (rule.hakoten != 1 || all_last() || sv.riichi_count < 1 || sv.rank < 2) return false;
  if (sv.probe_tenpai != 1 || t.yaku_state != 0 || t.machi_left < 3 || t.furiten != 0)
    return false;
  const int32_t v = fold_win_value_max(sv);
  const int32_t after_win = ten(sv) + v + sv.pot_ten;
  return some_opp(sv, [&](int32_t r) {
    if (!policy_in_riichi(r)) return false;
    const int32_t r_after = seat_player[r].ten - v - 300 * honba;
    if (!(after_win > r_after) || !(r_after < 0)) return false;
    return each_opp(sv, [&](int32_t y) { return y == r || after_win > seat_player[y].ten; });
  });
}
