// Group 7 of the fold chain, push rules by hand value: a valuable tenpai before the
// all-last, a safe score gap or a good closed tenpai, a fast iishanten while nobody is in
// riichi, and a valuable iishanten.
#include "ai/base/explain.h"
#include "ai/policy/fold_push_value_terms.h"
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

namespace {

// Each test below reads the shared analysis record ai_analysis through this reference rather than
// naming it each time.
const ai_analysis_record& an() { return ai_analysis; }

// ---- Valuable tenpai before the all-last ----

bool good_tenpai_before_all_last(const fold_situation& sv, int32_t han) {
  // A tenpai from the probe that holds outside the all-last, has at least five waiting tiles left,
  // reaches `han` or more and is not furiten; the callers differ only in the han floor and their
  // extra place terms.
  const ai_tenpai_cand& t = t0();
  return !all_last() && sv.probe_tenpai == 1 && t.machi_left >= 5 && t.han_max >= han &&
         t.furiten == 0;
}

// ---- Good closed tenpai ----

bool closed_tenpai_place(const fold_situation& sv) {
  // The place clause fails only in first place, and in second place at 30000 or more; third and
  // fourth pass at any score.
  return me(sv).naki_open == 0 && ((sv.rank == 2 && ten(sv) < 30000) || sv.rank >= 3) &&
         tenpai_kept(sv);
}

bool valued_tenpai(const fold_situation& sv, int32_t left, int32_t han) {
  const ai_tenpai_cand& t = t0();
  // Asks for yaku_state exactly 2, where rule 463 accepts any yaku_state of 1 or more.
  return sv.rank >= 2 && tenpai_kept(sv) && t.yaku_state == 2 && t.machi_left >= left &&
         t.han_max >= han && t.furiten == 0;
}

bool someone_near_bust(const fold_situation& sv) {
  // A seat at 900 points or fewer counts as near bust, so a seat at exactly 900 still counts.
  return some_opp(sv, [](int32_t o) { return seat_player[o].ten <= 900; });
}

// ---- Fast iishanten ----

bool quiet_iishanten(const fold_situation& sv) {
  // The shanten bound also admits tenpai (0), so every fast-iishanten rule fires for a tenpai hand
  // as well.
  return sv.riichi_count == 0 && an().shanten_best <= 1;
}
bool few_open_opponents(const fold_situation& sv) {
  return each_opp(sv, [](int32_t o) { return seat_player[o].naki_open < 2; });
}
bool chasing_early(const fold_situation& sv) {
  // Any place but first, under 30000, with at most twelve own discards.
  return sv.rank >= 2 && ten(sv) < 30000 && fold_own_discards(sv) <= 12;
}

// ---- Valuable iishanten ----

bool iishanten() { return an().shanten_best <= 1; }

bool dealer_closed_early(const fold_situation& sv) {
  // The place clause rejects only a first-place dealer at 30000 or more.
  return iishanten() && !all_last() && is_dealer(sv) && sv.riichi_count <= 1 &&
         (sv.rank >= 2 || ten(sv) < 30000) && me(sv).naki_open == 0;
}

bool hand_has_value(const fold_situation& sv) {
  const ai_analysis_record& a = an();
  // Example: one value-tile set with two dora gives 3 and passes; no value set with one dora
  // fails; a flush plan passes with no dora at all.
  return me(sv).ai_yaku == AI_YAKU_SOMETE || (a.yakuhai_sets == 0 && a.dora_own >= 2) ||
         (a.yakuhai_sets >= 1 && a.yakuhai_sets + a.dora_own >= 3);
}

bool no_flush_suspect(const fold_situation& sv) {
  return each_opp(sv, [](int32_t o) { return seat_player[o].flush_suspect == 0; });
}

bool behind_someone_under_30000(const fold_situation& sv) {
  // Example: at 25000 against a seat on 29000, 25000 + 3900 = 28900 < 29000, so the seat counts as
  // behind; against 28900 it would not.
  return ten(sv) < 30000 &&
         some_opp(sv, [&](int32_t o) { return ten(sv) + 3900 < seat_player[o].ten; });
}

// The plan tests of rule 35 (a-j).
struct big_hand_tests {
  // One flag per test, a to j; the `t{}` initialisation starts them all false before each is set
  // once.
  bool a, b, c, d, e, f, g, h, i, j;
};
big_hand_tests big_hand(const fold_situation& sv) {
  const ai_analysis_record& x = an();
  const int32_t plan = me(sv).ai_yaku;
  const int32_t kept_dora = x.dora_own - sv.dora_isolated;
  // kept_dora drops the isolated dora; tanyao_dora also drops the dora_kuitan_lost count.
  const int32_t tanyao_dora = x.dora_own - sv.dora_kuitan_lost - sv.dora_isolated;
  const int32_t off_suit = fold_off_suit_tiles(sv);
  const int32_t honours = fold_honour_tiles(sv);
  big_hand_tests t{};
  // Example: one value-tile set with three kept dora reaches 4 and passes; two sets need only two
  // kept dora.
  t.a = x.yakuhai_sets >= 1 && x.yakuhai_sets + kept_dora >= 4;
  // No terminal or honour in hand or melds, three dora left after both deductions, and open tanyao
  // allowed by the rule.
  t.b = x.yaochuu_count + x.yaochuu_naki == 0 && tanyao_dora >= 3 && rule.kuitan == 1;
  t.c = plan == AI_YAKU_TANYAO && x.yaochuu_count <= 1 && tanyao_dora >= 3 && rule.kuitan == 1;
  t.d = plan == AI_YAKU_TOITOI && fold_kinds_and_melds(sv) <= 7 && kept_dora >= 2;
  // Tests e and f both need the flush plan: e allows at most two off-suit and honour tiles
  // together with at most one honour, while f allows two off-suit tiles plus any honours but needs
  // one value set or kept dora.
  t.e = plan == AI_YAKU_SOMETE && off_suit + honours <= 2 && honours <= 1;
  t.f = plan == AI_YAKU_SOMETE && off_suit <= 2 && x.yakuhai_sets + kept_dora >= 1;
  t.g = plan == AI_YAKU_KOKUSHI;
  t.h = plan == AI_YAKU_SUUANKOU && fold_kinds_and_melds(sv) <= 7;
  t.i = plan == AI_YAKU_SANGEN && fold_dragon_sets(sv) == 3;
  t.j = plan == AI_YAKU_TSUUIISOU;
  return t;
}

}  // namespace

// ---- Valuable tenpai before the all-last ----

bool fold_386_tenpai_four_han_wide(const fold_situation& sv) {
  return good_tenpai_before_all_last(sv, 4);
}
bool fold_383_tenpai_three_han_last(const fold_situation& sv) {
  return good_tenpai_before_all_last(sv, 3) && sv.rank == 4;
}
bool fold_384_tenpai_three_han_tops(const fold_situation& sv) {
  // The win total must beat each opponent's current score, so a tie with any seat fails.
  const int32_t w = win_total(sv);
  return good_tenpai_before_all_last(sv, 3) && sv.rank >= 2 &&
         each_opp(sv, [&](int32_t o) { return w > seat_player[o].ten; });
}
bool fold_385_tenpai_three_han_all_under_30000(const fold_situation& sv) {
  if (!good_tenpai_before_all_last(sv, 3)) return false;
  // The loop also checks this seat's own score, so every seat, the deciding one included, must be
  // under 30000.
  for (int32_t x = 0; x < SEATS; x++)
    if (seat_player[x].ten >= 30000) return false;
  return true;
}
bool fold_386_tenpai_three_han_three_melds(const fold_situation& sv) {
  // Needs exactly three open melds; two or four fail.
  return good_tenpai_before_all_last(sv, 3) && me(sv).naki_open == 3 &&
         fold_own_discards(sv) <= 12;
}

// ---- Safe score gaps and good closed tenpai ----

bool fold_460_second_someone_busting(const fold_situation& sv) {
  return sv.riichi_count == 0 && sv.rank == 2 && someone_near_bust(sv) && lead_some(sv, 24000);
}

bool fold_461_third_someone_busting(const fold_situation& sv) {
  if (!(sv.riichi_count == 0 && sv.rank == 3 && someone_near_bust(sv) && lead_some(sv, 24000)))
    return false;
  // Counts at least one han for value tiles even with no value set, then adds the dora shown in
  // the seat's melds. Example: no value set and two meld dora gives h = 3.
  const int32_t h = (an().yakuhai_sets == 0 ? 1 : an().yakuhai_sets) + seat_naki[sv.seat].dora_count;
  const int32_t w = value_by_han(h, is_dealer(sv));
  int32_t passed = 0;
  // Counts the opponents, reached in turn through opp for k = 1 to 3, whom the current score plus
  // the win value and the pot would pass; two of the three are needed.
  for (int32_t k = 1; k < SEATS; k++)
    if (ten(sv) + w + sv.pot_ten > seat_player[opp(sv, k)].ten) passed++;
  return passed >= 2;
}

bool fold_465_closed_tenpai_three_kinds(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  // Rules 465, 466 and 468 share the closed-tenpai place test and differ in wait kinds, han floor
  // and the dealer condition.
  return closed_tenpai_place(sv) && t.machi_kinds >= 3 && t.han_max >= 1 && t.furiten == 0;
}
bool fold_466_closed_tenpai_four_kinds(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return closed_tenpai_place(sv) && t.machi_kinds >= 4 && t.han_max >= 2 && t.furiten == 0;
}
bool fold_468_dealer_closed_tenpai(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return closed_tenpai_place(sv) && is_dealer(sv) && t.machi_kinds >= 3 && t.furiten == 0;
}

bool fold_463_three_calls_tenpai(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  // Exactly three calls, and any yaku_state above 0 is enough here.
  return me(sv).naki_count == 3 && fold_own_discards(sv) <= 12 && tenpai_kept(sv) &&
         t.yaku_state >= 1 && t.machi_left >= 3 && t.furiten == 0;
}

bool fold_560_dealer_tenpai_four_han(const fold_situation& sv) {
  // The dealer tiers trade han against waits: four han with three waits left, or three han with
  // four left.
  return is_dealer(sv) && valued_tenpai(sv, 3, 4);
}
bool fold_561_dealer_tenpai_three_han(const fold_situation& sv) {
  return is_dealer(sv) && valued_tenpai(sv, 4, 3);
}
bool fold_562_tenpai_six_han(const fold_situation& sv) {
  // The non-dealer tiers ask two han more than the dealer's for the same waits.
  return !is_dealer(sv) && valued_tenpai(sv, 3, 6);
}
bool fold_562_tenpai_four_han(const fold_situation& sv) {
  return !is_dealer(sv) && valued_tenpai(sv, 4, 4);
}

// ---- Fast iishanten while nobody is in riichi ----

bool fold_2_wide_iishanten(const fold_situation& sv) {
  // Any place but first, and at least sixteen tiles accepted at the best discard.
  return quiet_iishanten(sv) && sv.rank != 1 && few_open_opponents(sv) && an().ukeire_best >= 16;
}
bool fold_3_iishanten_two_dora(const fold_situation& sv) {
  return quiet_iishanten(sv) && few_open_opponents(sv) && an().ukeire_best >= 10 &&
         an().dora_own >= 2;
}
bool fold_23_iishanten_value_tiles(const fold_situation& sv) {
  return quiet_iishanten(sv) && chasing_early(sv) && an().yakuhai_sets >= 1 &&
         an().yakuhai_sets + an().dora_own >= 3;
}
bool fold_24_iishanten_tanyao_dora(const fold_situation& sv) {
  // Demands no terminal or honour tile in hand, but does not check the seat's melds.
  return quiet_iishanten(sv) && rule.kuitan == 1 && an().yaochuu_count == 0 &&
         chasing_early(sv) && an().dora_own >= 2;
}
bool fold_25_iishanten_flush_value(const fold_situation& sv) {
  return quiet_iishanten(sv) && chasing_early(sv) && me(sv).ai_yaku == AI_YAKU_SOMETE &&
         an().yakuhai_sets + an().dora_own >= 1;
}
bool fold_26_iishanten_pure_flush(const fold_situation& sv) {
  if (!(quiet_iishanten(sv) && chasing_early(sv) && me(sv).ai_yaku == AI_YAKU_SOMETE))
    return false;
  // Any meld tile code of 30 or above rejects the hand, so no open honour meld is allowed.
  for (int32_t i = 0; i < 4; i++)
    if (seat_naki[sv.seat].hai[i] >= 30) return false;
  // A single honour is allowed; any honour held twice or more rejects the hand.
  for (int32_t t = 31; t <= 37; t++)
    if (an().tehai_count[t] > 1) return false;
  return true;
}

// ---- Valuable iishanten ----

bool fold_8_east_iishanten_value_tiles(const fold_situation& sv) {
  // The East-round pairs share every term except the value-set count (at least one, or none), so
  // for one hand at most one row of each pair can hold.
  return iishanten() && bakaze == 0 && sv.riichi_count <= 1 && sv.rank >= 2 &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, false) && an().yakuhai_sets >= 1;
}
bool fold_8_east_iishanten_tanyao(const fold_situation& sv) {
  return iishanten() && bakaze == 0 && sv.riichi_count <= 1 && sv.rank >= 2 &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, false) && an().yakuhai_sets == 0;
}
bool fold_38_east_dealer_value_tiles(const fold_situation& sv) {
  return iishanten() && bakaze == 0 && is_dealer(sv) && sv.riichi_count <= 1 && sv.rank >= 2 &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 3, 2, false) && an().yakuhai_sets >= 1;
}
bool fold_38_east_dealer_tanyao(const fold_situation& sv) {
  return iishanten() && bakaze == 0 && is_dealer(sv) && sv.riichi_count <= 1 && sv.rank >= 2 &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 3, 2, false) && an().yakuhai_sets == 0;
}

bool fold_4_dealer_closed_value_tile(const fold_situation& sv) {
  return dealer_closed_early(sv) && an().ukeire_best >= 15 && an().yakuhai_sets >= 1 &&
         an().yakuhai_sets + an().dora_own - sv.dora_isolated >= 2;
}
bool fold_524_dealer_closed_good_shape(const fold_situation& sv) {
  return dealer_closed_early(sv) && an().ukeire_best >= 16 &&
         an().yakuhai_sets + an().dora_own - sv.dora_isolated >= 2 && an().shape_penchan == 0 &&
         an().shape_single <= 1;
}
bool fold_525_dealer_closed_with_plan(const fold_situation& sv) {
  return dealer_closed_early(sv) && an().ukeire_best >= 16 &&
         an().yakuhai_sets + an().dora_own - sv.dora_isolated >= 2 && me(sv).ai_yaku != 0;
}

bool fold_234_low_score_big_hand(const fold_situation& sv) {
  // A third- or fourth-place seat at 18300 or less passes at two-shanten only up to ten discards,
  // and from the eleventh discard needs iishanten or better.
  const int32_t sb = an().shanten_best;
  const int32_t river = fold_own_discards(sv);
  return sv.rank >= 3 && ten(sv) <= 18300 && sv.riichi_count <= 1 &&
         ((sb <= 2 && river <= 10) || (sb <= 1 && river >= 11)) && an().ukeire_best >= 12 &&
         fold_value_reach(sv, 4, 3, true);
}

bool fold_5_flush_mangan_against_riichi(const fold_situation& sv) {
  if (!(iishanten() && (bakaze == 0 || sv.rank >= 2 || ten(sv) < 30000) && sv.riichi_count == 1 &&
        dealer_calm() && an().ukeire_best >= 10 && me(sv).ai_yaku == AI_YAKU_SOMETE))
    return false;
  // Adds the dora value plus the red-five count of each hand tile in the planned suit. Example:
  // tile code 15 has suit 1, so it counts only when ai_yaku_sub is 1.
  int32_t f = 0;
  const tehai& h = seat_tehai[sv.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (is_tile_code(t) && t < 30 && t / 10 == me(sv).ai_yaku_sub)
      f += an().dora_value[t] + h.aka[i];
  }
  // Example: one value-tile set, no dora in melds and one dora in the planned suit gives 2 and
  // passes.
  return an().yakuhai_sets + seat_naki[sv.seat].dora_count + f >= 2;
}

bool fold_344_quiet_value_few_dora_out(const fold_situation& sv) {
  // Besides few dora left unseen, every opponent must show at most one value-tile set and no dora
  // in its melds.
  return iishanten() && sv.riichi_count == 0 && hand_has_value(sv) && an().dora_unseen <= 1 &&
         no_flush_suspect(sv) && each_opp(sv, [](int32_t o) {
           return seat_naki[o].yakuhai_count <= 1 && seat_naki[o].dora_count == 0;
         });
}

bool fold_345_quiet_value_no_dora_out(const fold_situation& sv) {
  // An opponent fails when its melds meet the same value pattern hand_has_value uses: two dora
  // with no value set, or three of value sets and dora together.
  return iishanten() && sv.riichi_count == 0 && hand_has_value(sv) && an().dora_unseen == 0 &&
         no_flush_suspect(sv) && each_opp(sv, [](int32_t o) {
           const naki& m = seat_naki[o];
           return !((m.yakuhai_count == 0 && m.dora_count >= 2) ||
                    (m.yakuhai_count >= 1 && m.yakuhai_count + m.dora_count >= 3));
         });
}

bool fold_74_behind_mangan_chance(const fold_situation& sv) {
  // Rule 74 looks for the higher value target only when the seat is under 30000 and trails some
  // seat by more than 3900.
  return iishanten() && !all_last() && behind_someone_under_30000(sv) && sv.riichi_count <= 1 &&
         sv.rank >= 2 && an().ukeire_best >= 13 && fold_value_reach(sv, 3, 2, true);
}

bool fold_55_dealer_mangan_chance_value_tiles(const fold_situation& sv) {
  // The dealer rows of rule 55 and the non-dealer rows of rule 54 repeat the value-tile and tanyao
  // split of the East-round pairs.
  return iishanten() && ten(sv) < 30000 && sv.riichi_count <= 1 && is_dealer(sv) &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, true) && an().yakuhai_sets >= 1;
}
bool fold_55_dealer_mangan_chance_tanyao(const fold_situation& sv) {
  return iishanten() && ten(sv) < 30000 && sv.riichi_count <= 1 && is_dealer(sv) &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, true) && an().yakuhai_sets == 0;
}
bool fold_54_mangan_chance_value_tiles(const fold_situation& sv) {
  return iishanten() && ten(sv) < 30000 && sv.riichi_count <= 1 && dealer_calm() &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, true) && an().yakuhai_sets >= 1;
}
bool fold_54_mangan_chance_tanyao(const fold_situation& sv) {
  return iishanten() && ten(sv) < 30000 && sv.riichi_count <= 1 && dealer_calm() &&
         an().ukeire_best >= 13 && fold_value_reach(sv, 4, 3, true) && an().yakuhai_sets == 0;
}

// Rule 35 (code 5) writes itself: its lines name each big-hand test that holds, and only at
// iishanten.
int32_t fold_5_behind_big_hand(fold_situation& sv) {
  // Returns FOLD_NEXT without touching the seat, so later rules still decide it.
  if (!(iishanten() && behind_someone_under_30000(sv) && sv.riichi_count <= 1 && sv.rank >= 2))
    return FOLD_NEXT;
  const big_hand_tests t = big_hand(sv);
  if (!(t.a || t.b || t.c || t.d || t.e || t.f || t.g || t.h || t.i || t.j)) return FOLD_NEXT;
  player& p = seat_player[sv.seat];
  p.ai_flag = AI_FLAG_PUSH;
  // The push flag and reason are set before the shanten check, so a tenpai hand (shanten 0) gets
  // them with no explanation lines.
  p.ai_fold_reason = 5;
  if (an().shanten_best != 1) return FOLD_END;
  // The toitoi line checks its own condition and needs only one kept dora, where test d needs two.
  const bool toitoi_line = p.ai_yaku == AI_YAKU_TOITOI && fold_kinds_and_melds(sv) <= 7 &&
                           an().dora_own - sv.dora_isolated >= 1;
  const char* const TANYAO = "　食いタン、ドラ含め4翻以上が狙えるのでオリない";
  const struct {
    bool holds;
    const char* line;
  } parts[] = {
      {t.a, "　役牌が確定、ドラ含め4翻以上が狙えるのでオリない"},
      {t.b || t.c, TANYAO},  // tests b and c share one line, written once
      {toitoi_line, "　対々和、ドラ含め4翻以上が狙えるのでオリない"},
      {t.e, "　清一色が狙えるのでオリない"},
      {t.f, "　混一色、副露でも3翻以上が見込めるのでオリない"},
      {t.g, "　国士無双が狙えるのでオリない"},
      {t.h, "　四暗刻が狙えるのでオリない"},
      {t.i, "　小三元か大三元が狙えるのでオリない"},
      {t.j, "　字一色が狙えるのでオリない"},
  };
  ai_explain_add(sv.seat, "・2位以下のイーシャンテン");
  // Writes the heading line first, then one line for each part that holds, in table order.
  for (const auto& part : parts)
    if (part.holds) ai_explain_add(sv.seat, part.line);
  return FOLD_END;
}

// Rule 36's plan routes: value tiles, tanyao, toitoi or the big hands of rule 35.
bool fold_push_route_36(const fold_situation& sv) {
  const ai_analysis_record& x = an();
  const int32_t plan = me(sv).ai_yaku;
  const big_hand_tests t = big_hand(sv);
  // Looser than rule 35: a value-tile set, tanyao or toitoi qualifies with no dora at all, test f
  // is not used, and the other big-hand tests are reused as they stand.
  return x.yakuhai_sets >= 1 || (x.yaochuu_count + x.yaochuu_naki == 0 && rule.kuitan == 1) ||
         (plan == AI_YAKU_TANYAO && x.yaochuu_count <= 1 && rule.kuitan == 1) ||
         (plan == AI_YAKU_TOITOI && fold_kinds_and_melds(sv) <= 7) || t.e || t.g || t.h || t.i ||
         t.j;
}
