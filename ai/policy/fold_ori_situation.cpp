// Group 5 of the fold chain, its situation folds: a win that no longer matters or a deal-in
// that costs too much, an opponent collecting one suit or holding dora in its melds, and the
// all-last dealer who finishes first at a draw.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

namespace {

bool opp_shows_mangan(int32_t x) {
  const naki& m = seat_naki[x];
  return seat_player[x].agari_houki == 0 &&
         (m.dora_count >= 3 || m.yakuhai_count + m.dora_count >= 4);
}

bool dealer_first_at_draw(const fold_situation& sv, int32_t min_discards) {
  return all_last() && is_dealer(sv) && fold_own_discards(sv) >= min_discards &&
         ten(sv) >= 33000 &&
         each_opp(sv, [&](int32_t x) { return ten(sv) - 4000 > seat_player[x].ten; });
}

bool unsafe_flag(int32_t x, int32_t t) {
  return seat_yomi[x].anpai[t] == 0 && seat_yomi[x].passed[t] == 0;
}

}  // namespace

// 1 when the seat would have to give up a tile x may wait on in the suit x is collecting:
// the seat's tiles of that suit do not all fall into sets, partial runs, pairs and tiles safe
// against x, whichever order of runs and triplets is tried first; or it holds a lone honour
// that is unsafe (two of it, when aiming at open tanyao).
int32_t fold_flush_danger(const fold_situation& sv, int32_t x) {
  const int32_t f = seat_player[x].flush_suspect - 1;
  int32_t danger = 1;
  int32_t counts[10] = {};
  const tehai& h = seat_tehai[sv.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (is_tile_code(t) && t < 30 && t / 10 == f) counts[t % 10]++;
  }
  for (int32_t e = 0; e < 8 && danger == 1; e++) {
    int32_t c[10];
    for (int32_t r = 0; r < 10; r++) c[r] = counts[r];
    fold_take_out_sets(c, e);
    for (int32_t r = 1; r <= 9; r++)
      if (!unsafe_flag(x, f * 10 + r)) c[r] = 0;
    bool empty = true;
    for (int32_t r = 1; r <= 9; r++) empty = empty && c[r] == 0;
    if (empty) danger = 0;
  }
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && unsafe_flag(x, t)) danger = 1;
  if (me(sv).ai_yaku == AI_YAKU_TANYAO)
    for (int32_t t = 31; t <= 37; t++)
      if (ai_analysis.tehai_count[t] == 2 && unsafe_flag(x, t)) danger = 1;
  return danger;
}

// Other seats the seat would fall below after dealing a mangan (a dealer's when the dealer is
// in riichi) to a seat in riichi.
int32_t fold_mangan_loss_count(const fold_situation& sv) {
  const int32_t v = dealer_riichi() ? 12000 : 8000;
  int32_t n = 0;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == sv.seat) continue;
    const int32_t tx = seat_player[x].ten;
    if (policy_in_riichi(x) ? ten(sv) - v < tx + v + sv.pot_ten : ten(sv) - v < tx) n++;
  }
  return n;
}

bool fold_10766_mangan_does_not_end(const fold_situation& sv) {
  return rule.west_round == 1 && all_last() && sv.riichi_count >= 1 && all_forms_at_least(2) &&
         each_opp(sv, [](int32_t x) { return seat_player[x].ten < 30000; }) &&
         some_opp(sv, [&](int32_t x) {
           return policy_in_riichi(x) &&
                  seat_player[x].ten + sv.pot_ten + (x == oya ? 12000 : 8000) < 30000;
         });
}

bool fold_10466_top_without_value(const fold_situation& sv) {
  return !all_last() && sv.rank == 1 && ten(sv) > 34000 && fold_own_discards(sv) >= 13 &&
         all_forms_at_least(2) && me(sv).ai_yaku == AI_YAKU_NONE && ai_analysis.dora_own <= 1;
}

bool fold_10177_second_dealer_riichi(const fold_situation& sv) {
  return sv.rank == 2 && !fold_tenpai_any() && !is_dealer(sv) && dealer_riichi() &&
         seat_player[oya].ten - 18000 > ten(sv);
}

bool fold_10336_flush_suit_unsafe(const fold_situation& sv) {
  if (fold_own_discards(sv) < 10) return false;
  if (!(sv.rank <= 3 || ten(sv) >= 28000)) return false;
  if (ai_analysis.shanten_best < 1 || ai_analysis.shanten_chiitoi < 1) return false;
  return some_other_by_seat(sv, [&](int32_t x) {
    const player& p = seat_player[x];
    return p.agari_houki == 0 && p.flush_suspect > 0 && p.fold_suspicion <= 3 &&
           p.naki_count >= 2 && fold_flush_danger(sv, x) == 1;
  });
}

bool fold_10526_dora_honour_unseen(const fold_situation& sv) {
  if (all_last() || fold_own_discards(sv) < 12 || !all_forms_at_least(2)) return false;
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.dora_value[t] > 0 && ai_analysis.seen_self[t] <= 1) return true;
  return false;
}

bool fold_10643_mangan_shown_late(const fold_situation& sv) {
  return !all_last() && fold_own_discards(sv) >= 12 && !fold_tenpai_any() &&
         (sv.rank <= 3 || ten(sv) >= 20000) && some_opp(sv, opp_shows_mangan);
}

bool fold_10644_mangan_shown_two_melds(const fold_situation& sv) {
  return !all_last() && fold_own_discards(sv) >= 6 && !fold_tenpai_any() &&
         (sv.rank <= 3 || ten(sv) >= 20000) && some_opp(sv, [](int32_t x) {
           return opp_shows_mangan(x) && seat_player[x].naki_count >= 2;
         });
}

bool fold_10567_second_no_reversal(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 2 && fold_own_discards(sv) >= 12 &&
         ai_analysis.shanten_best >= 2 && some_opp(sv, [&](int32_t x) {
           return seat_player[x].ten - 12000 > ten(sv) + sv.pot_ten + 12000;
         });
}

bool fold_10568_dealer_first_at_draw(const fold_situation& sv) {
  return dealer_first_at_draw(sv, 13) && !fold_tenpai_any();
}

bool fold_10565_second_mangan_to_last(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 2 && sv.riichi_count == 1 &&
         !fold_tenpai_any() &&
         some_opp(sv, [&](int32_t x) { return ten(sv) + sv.pot_ten + 8000 < seat_player[x].ten; }) &&
         some_opp(sv, [&](int32_t y) { return ten(sv) - 4000 > seat_player[y].ten; }) &&
         fold_mangan_loss_count(sv) == 3;
}

bool fold_10567_second_two_riichi(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 2 && sv.riichi_count >= 2 &&
         !fold_tenpai_any() &&
         some_opp(sv, [&](int32_t x) { return ten(sv) - 4000 > seat_player[x].ten; });
}

bool fold_13569_dealer_first_tenpai_unsafe(const fold_situation& sv) {
  return dealer_first_at_draw(sv, 15) && sv.probe_tenpai == 1 && discard_unsafe(sv);
}
