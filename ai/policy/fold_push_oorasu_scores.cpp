// Group 7 of the fold chain, the all-last push rules by score: the seat keeps playing for a
// win, or at least for formal tenpai, when folding gains no place or a win settles the match.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"

using namespace fold_terms;

namespace {

// True when every opponent each_opp visits sits above the seat's score less margin. With the seat
// on 25,000 and a margin of 4,000, an opponent at 21,500 passes and one at 21,000 fails.
bool each_above(const fold_situation& sv, int32_t margin) {
  return each_opp(sv, [&](int32_t o) { return seat_player[o].ten > ten(sv) - margin; });
}

// True when some other seat j is in riichi and would pass the seat's score with plus added and the
// pot added (minus_pot false) or taken away (true). With plus 1,300, a pot of 2,000 and no minus,
// a riichi seat at 20,000 reaches 23,300 and beats a seat on 23,000.
bool some_riichi_by_seat(const fold_situation& sv, int32_t plus, bool minus_pot) {
  return some_other_by_seat(sv, [&](int32_t j) {
    const int32_t pot = minus_pot ? -sv.pot_ten : sv.pot_ten;
    return policy_in_riichi(j) && seat_player[j].ten + pot + plus > ten(sv);
  });
}

// True if lead_after_swing holds with swing x for at least one opponent.
bool las_some(const fold_situation& sv, int32_t x) {
  return some_opp(sv, [&](int32_t o) { return lead_after_swing(sv, o, x); });
}

// A win on the probe's cheapest wait reaches 30,000 and the top.
bool win_reaches_top(const fold_situation& sv) {
  // The seat must start below 30,000, and the win total must reach 30,000 and beat every opponent
  // strictly, so a tie with any opponent fails.
  const int32_t w = win_total(sv);
  return ten(sv) < 30000 && w >= 30000 &&
         each_opp(sv, [&](int32_t o) { return w > seat_player[o].ten; });
}

bool second_or_third(const fold_situation& sv) { return sv.rank == 2 || sv.rank == 3; }

}  // namespace

// The seat must still hold 30,000 after paying 16,000 plus 300 per honba, so with two honba it
// needs at least 46,600. Every opponent must also pass lead_after_swing at 16,000.
bool fold_60_oorasu_top_baiman_affordable(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 1 && sv.riichi_count > 0 && dealer_calm() &&
         ten(sv) - 16000 - 300 * honba >= 30000 &&
         each_opp(sv, [&](int32_t o) { return lead_after_swing(sv, o, 16000); });
}

bool fold_50_oorasu_dealer_last(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 4;
}

// Only the last seat qualifies, and only when some opponent already holds 27,000 or more and
// dealer_calm holds. The seat's own score is never compared.
bool fold_251_oorasu_last_may_end(const fold_situation& sv) {
  return all_last() && sv.rank == 4 &&
         some_opp(sv, [](int32_t o) { return seat_player[o].ten >= 27000; }) && dealer_calm();
}

// There is no rank test. The rule needs an opponent below the dealer and an opponent on 30,000
// with no riichi stick or on 29,000 with one, so a stick lowers the line by 1,000. It also needs a
// calm dealer and every opponent above the seat's score less 4,000.
bool fold_51_oorasu_noten_may_end_last(const fold_situation& sv) {
  return all_last() &&
         some_opp(sv, [](int32_t o) { return seat_player[o].ten < seat_player[oya].ten; }) &&
         some_opp(sv, [](int32_t o) {
           const player& p = seat_player[o];
           return (p.riichi_stick == 0 && p.ten >= 30000) || (p.riichi_stick == 1 && p.ten >= 29000);
         }) &&
         dealer_calm() && each_above(sv, 4000);
}

// Exactly one riichi is out, the seat is third, and the riichi seat must be a non-dealer opponent
// below the seat; a riichi by the dealer never satisfies the lambda.
bool fold_52_oorasu_third_riichi_below(const fold_situation& sv) {
  return all_last() && sv.riichi_count == 1 && sv.rank == 3 && each_above(sv, 4000) &&
         some_opp(sv, [&](int32_t o) {
           return o != oya && seat_player[o].ten < ten(sv) && policy_in_riichi(o);
         });
}

// Looks for an opponent whose agari_houki is 0, who sits below the seat, and whose melds show
// yakuhai and dora adding to 3 or more, such as one yakuhai set with two dora.
bool fold_53_oorasu_third_open_value_below(const fold_situation& sv) {
  return all_last() && sv.rank == 3 && each_above(sv, 4000) && some_opp(sv, [&](int32_t o) {
           return seat_player[o].agari_houki == 0 && seat_player[o].ten < ten(sv) &&
                  seat_naki[o].yakuhai_count + seat_naki[o].dora_count >= 3;
         });
}

// Rules 166-168 read the probe's record without asking whether the probe ran: a seat that is
// not tenpai has an empty record (no discard), so none of them holds for it.
bool fold_166_oorasu_win_tops_yaku_all(const fold_situation& sv) {
  // Of the three rules, only this one needs both yaku_state 2 and no furiten, and it accepts as
  // few as 2 waits left.
  const ai_tenpai_cand& t = t0();
  return all_last() && win_reaches_top(sv) && t.hai > 0 && t.yaku_state == 2 &&
         t.machi_left >= 2 && t.furiten == 0;
}

// Needs 4 or more waits but makes no furiten test, so a furiten wait still qualifies here.
bool fold_167_oorasu_win_tops_wide(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return all_last() && win_reaches_top(sv) && t.hai > 0 && t.yaku_state == 2 &&
         t.machi_left >= 4;
}

// Needs a closed hand and 4 waits without furiten, but does not test yaku_state.
bool fold_168_oorasu_win_tops_closed(const fold_situation& sv) {
  const ai_tenpai_cand& t = t0();
  return all_last() && me(sv).naki_open == 0 && win_reaches_top(sv) && t.hai > 0 &&
         t.machi_left >= 4 && t.furiten == 0;
}

// The seat is top with a riichi out. Some riichi seat must come within 1,300 of it once the pot is
// counted, and some opponent must pass lead_after_swing at the swing from swing_for_dealer.
bool fold_54_oorasu_top_riichi_close(const fold_situation& sv) {
  return all_last() && sv.rank == 1 && sv.riichi_count > 0 &&
         some_riichi_by_seat(sv, 1300, false) && las_some(sv, swing_for_dealer());
}

// Unlike its neighbours, this rule leaves the pot on the seat's side of the comparison and
// subtracts the swing from both: ten - X - 300 x honba > ten(o) - X + pot.
bool fold_454_oorasu_top_riichi_iishanten(const fold_situation& sv) {
  // shanten_best of 1 or less also admits a tenpai hand. The riichi test takes the pot away, so a
  // riichi seat at 21,000 with a pot of 2,000 reaches 24,200 and beats a seat on 24,000.
  const int32_t x = swing_for_dealer();
  return all_last() && sv.rank == 1 && sv.riichi_count == 1 && ai_analysis.shanten_best <= 1 &&
         some_riichi_by_seat(sv, 5200, true) && some_opp(sv, [&](int32_t o) {
           return ten(sv) - x - 300 * honba > seat_player[o].ten - x + sv.pot_ten;
         });
}

bool fold_434_oorasu_top_riichi_value(const fold_situation& sv) {
  if (!(all_last() && sv.rank == 1 && sv.riichi_count == 1 && ai_analysis.yakuhai_sets >= 1 &&
        some_riichi_by_seat(sv, 5200, true)))
    return false;
  // c1 counts the opponents that pass lead_after_swing at 8,000 and c2 those that pass at 16,000.
  // The rule holds with two passing at 8,000 or one passing at 16,000.
  int32_t c1 = 0, c2 = 0;
  // k runs from 1 to SEATS - 1, skipping offset 0.
  for (int32_t k = 1; k < SEATS; k++) {
    if (lead_after_swing(sv, opp(sv, k), 8000)) c1++;
    if (lead_after_swing(sv, opp(sv, k), 16000)) c2++;
  }
  return c1 >= 2 || c2 >= 1;
}

// The dealer must be calm with fewer than two open melds. The seat's lead over some opponent must
// exceed 24,000 plus 300 per honba plus the pot; with one honba and a pot of 1,000, an opponent on
// 10,000 needs the seat above 35,300.
bool fold_55_oorasu_far_above_someone(const fold_situation& sv) {
  return all_last() && second_or_third(sv) && dealer_calm() && seat_player[oya].naki_open < 2 &&
         some_opp(sv, [&](int32_t o) {
           return ten(sv) - 24000 - 300 * honba > seat_player[o].ten + sv.pot_ten;
         });
}

bool fold_56_oorasu_third_dealer_riichi_top(const fold_situation& sv) {
  // The seat is third with a lone riichi out, and that riichi is the dealer's.
  if (!(all_last() && sv.rank == 3 && sv.riichi_count == 1 && dealer_riichi())) return false;
  // Every non-dealer seat, the seat itself included, must stay below the dealer's score plus the
  // pot plus 2,000; a seat equal to that sum ends the rule.
  for (int32_t x = 0; x < SEATS; x++)
    if (x != oya && !(seat_player[oya].ten + sv.pot_ten + 2000 > seat_player[x].ten)) return false;
  return las_some(sv, 18000);
}

// Every opponent must be below the seat's score plus the pot plus 1,000, so a win worth 1,000 with
// the pot would pass each of them. Some opponent must also pass lead_after_swing at 12,000.
bool fold_57_oorasu_close_to_top(const fold_situation& sv) {
  return all_last() && second_or_third(sv) && dealer_calm() &&
         each_opp(sv, [&](int32_t o) { return ten(sv) + sv.pot_ten + 1000 > seat_player[o].ten; }) &&
         las_some(sv, 12000);
}

// The seat is last and in probe tenpai with a live candidate wait. The win total only has to beat
// one opponent, not reach the top.
bool fold_136_oorasu_last_tenpai_climbs(const fold_situation& sv) {
  const int32_t w = win_total(sv);
  return all_last() && sv.rank == 4 && sv.probe_tenpai == 1 && t0().hai > 0 &&
         t0().machi_left > 0 && some_opp(sv, [&](int32_t o) { return w > seat_player[o].ten; });
}

bool fold_238_oorasu_leader_riichi(const fold_situation& sv) {
  return all_last() && sv.riichi_count == 1 && sv.rank <= 3 &&
         las_some(sv, swing_for_dealer()) && some_other_by_seat(sv, [](int32_t j) {
           // The riichi seat j must be strictly above each other seat, reached as (j + k) mod
           // SEATS for k from 1, so a shared top fails.
           if (!policy_in_riichi(j)) return false;
           for (int32_t k = 1; k < SEATS; k++)
             if (!(seat_player[j].ten > seat_player[(j + k) % SEATS].ten)) return false;
           return true;
         });
}

// The hand is closed and the dealer calm. Every opponent must be under the seat's score plus the
// pot plus 8,000, one must pass lead_after_swing at 12,000, and within(2) must hold.
bool fold_239_oorasu_closed_within_mangan(const fold_situation& sv) {
  return all_last() && second_or_third(sv) && me(sv).naki_open == 0 && dealer_calm() &&
         each_opp(sv, [&](int32_t o) { return ten(sv) + sv.pot_ten + 8000 > seat_player[o].ten; }) &&
         las_some(sv, 12000) && within(2);
}

bool fold_240_oorasu_open_value_tops(const fold_situation& sv) {
  if (!(all_last() && second_or_third(sv) && me(sv).naki_open > 0 && dealer_calm() &&
        las_some(sv, 12000)))
    return false;
  // The han count is the yakuhai sets, raised to at least 1, plus the dora in the seat's melds. No
  // sets and two meld dora give 3, which value_by_han turns into the win tested against every
  // opponent.
  const int32_t h = (ai_analysis.yakuhai_sets == 0 ? 1 : ai_analysis.yakuhai_sets) +
                    seat_naki[sv.seat].dora_count;
  const int32_t w = value_by_han(h, is_dealer(sv));
  return each_opp(sv, [&](int32_t o) { return ten(sv) + w + sv.pot_ten > seat_player[o].ten; });
}

bool fold_241_oorasu_dealer_far_above_someone(const fold_situation& sv) {
  return all_last() && sv.rank >= 2 && is_dealer(sv) && some_opp(sv, [&](int32_t o) {
           // Taking 12,000 from each side means the lead over that opponent must exceed 24,000
           // plus the pot.
           return ten(sv) - 12000 > seat_player[o].ten + sv.pot_ten + 12000;
         }) &&
         within(2);
}

// The dealer is third with at most 10 own discards, every opponent is above the seat's score less
// 10,000, and fold_tenpai_any holds.
bool fold_242_oorasu_dealer_third_early_tenpai(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 3 && fold_own_discards(sv) <= 10 &&
         each_above(sv, 10000) && fold_tenpai_any();
}

// Unlike fold_51 there is no opponent-below-dealer test and no riichi-stick allowance, and the
// bound is strict: an opponent on exactly 30,000 does not count.
bool fold_243_oorasu_noten_may_end_last(const fold_situation& sv) {
  return all_last() && dealer_calm() && each_above(sv, 4000) &&
         some_opp(sv, [](int32_t o) { return seat_player[o].ten > 30000; });
}

// The seat is top with no riichi anywhere and some opponent within 4,000. A seat on 30,000 is
// caught by an opponent at 26,100 but not by one at 26,000.
bool fold_244_oorasu_top_narrow_no_riichi(const fold_situation& sv) {
  return all_last() && sv.rank == 1 && sv.riichi_count == 0 &&
         some_opp(sv, [&](int32_t o) { return ten(sv) - 4000 < seat_player[o].ten; });
}

// The second some_opp asks the same 4,000 gap of a seat in riichi, and lead_some must also hold at
// 12,000.
bool fold_245_oorasu_top_narrow_riichi(const fold_situation& sv) {
  return all_last() && sv.rank == 1 && sv.riichi_count == 1 &&
         some_opp(sv, [&](int32_t o) { return ten(sv) - 4000 < seat_player[o].ten; }) &&
         lead_some(sv, 12000) && some_opp(sv, [&](int32_t o) {
           return policy_in_riichi(o) && ten(sv) - 4000 < seat_player[o].ten;
         });
}

// There is no rank test. The seat must keep 30,000 after a 12,000 loss and still lead each
// opponent plus the pot, the dealer must be calm with fold_suspicion at most 4, and the probe's
// record must show yaku_state 2.
bool fold_246_oorasu_tenpai_haneman_affordable(const fold_situation& sv) {
  return all_last() && sv.probe_tenpai == 1 && sv.riichi_count > 0 && dealer_calm() &&
         seat_player[oya].fold_suspicion <= 4 && ten(sv) - 12000 >= 30000 &&
         each_opp(sv, [&](int32_t o) { return ten(sv) - 12000 > seat_player[o].ten + sv.pot_ten; }) &&
         t0().yaku_state == 2;
}
