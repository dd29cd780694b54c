// Group 7 of the fold chain, push rules by score: a seat near the bust line or already
// liable for a pao meld, an all-last win that reaches the top, and a dealer far behind.
#include "ai/policy/fold_push_value_terms.h"
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"
#include "state/settings.h"

using namespace fold_terms;

namespace {

// Shorthand for the shared ai_analysis record that the rules below read.
const ai_analysis_record& an() { return ai_analysis; }

// True when every opponent is more than gap above the seat; an opponent exactly gap ahead fails.
bool behind_each_by(const fold_situation& sv, int32_t gap) {
  return each_opp(sv, [&](int32_t o) { return ten(sv) + gap < seat_player[o].ten; });
}

// A win of value e (plus the pot) reaches 30,000 and the top.
bool value_reaches_top(const fold_situation& sv, int32_t e) {
  // The pot is added to the win, and the seat must both reach 30,000 and beat each opponent
  // strictly.
  const int32_t after = ten(sv) + e + sv.pot_ten;
  return after >= 30000 && each_opp(sv, [&](int32_t o) { return after > seat_player[o].ten; });
}

bool chasing_top_early(const fold_situation& sv, bool third_or_last) {
  // With third_or_last true the rule needs rank 3 or 4, and with false rank 2 or worse; a top seat
  // below 30,000 passes either way. Both cases also need at most 12 own discards and at most one
  // riichi out.
  const bool place = third_or_last ? sv.rank >= 3 : sv.rank >= 2;
  return all_last() && fold_own_discards(sv) <= 12 && sv.riichi_count <= 1 &&
         (place || (sv.rank == 1 && ten(sv) < 30000));
}

// Open melds of o promise a mangan, and o is close enough to overtake the seat with it.
bool open_threat_leads(const fold_situation& sv, int32_t o) {
  const naki& m = seat_naki[o];
  // A threat is 3 dora in the melds, or a yakuhai with yakuhai and dora adding to 4. A dealer must
  // come within 11,600 of the seat counting the pot, with lead_some at 18,000; a non-dealer must
  // come within 7,700, with lead_some at 12,000. A non-dealer on 20,000 with a pot of 1,000
  // threatens a seat below 28,700.
  const bool threat =
      m.dora_count >= 3 || (m.yakuhai_count >= 1 && m.yakuhai_count + m.dora_count >= 4);
  if (!threat) return false;
  if (o == oya) return seat_player[o].ten + sv.pot_ten + 11600 > ten(sv) && lead_some(sv, 18000);
  return seat_player[o].ten + sv.pot_ten + 7700 > ten(sv) && lead_some(sv, 12000);
}

bool south_dealer_last(const fold_situation& sv) {
  return is_dealer(sv) && sv.rank == 4;
}

}  // namespace

// ---- Near the bust line, and pao ----

bool fold_1_last_under_1000(const fold_situation& sv) { return sv.rank == 4 && ten(sv) < 1000; }
// Last place under 2,000 with no other test; rule 232 moves the line to 3,000 but also needs no
// riichi out.
bool fold_231_last_under_2000(const fold_situation& sv) { return sv.rank == 4 && ten(sv) < 2000; }
bool fold_232_last_under_3000_quiet(const fold_situation& sv) {
  return sv.riichi_count == 0 && sv.rank == 4 && ten(sv) < 3000;
}

bool fold_0_pao_liable(const fold_situation& sv) {
  // True if any other seat has pao units in slot 2 or 3 recorded against this seat; no other slot
  // is read.
  return some_other_by_seat(sv, [&](int32_t j) {
    const naki& m = seat_naki[j];
    for (int32_t i = 2; i <= 3; i++)
      if (m.pao_units[i] > 0 && m.pao_seat[i] == sv.seat) return true;
    return false;
  });
}

// ---- All-last: a win that reaches the top ----

bool fold_6_oorasu_dora_win_tops(const fold_situation& sv) {
  return chasing_top_early(sv, false) && an().shanten_best <= 1 &&
         value_reaches_top(sv, fold_dora_estimate(sv)) && fold_push_route_36(sv);
}

bool fold_63_oorasu_tsumo_tops(const fold_situation& sv) {
  if (is_dealer(sv) || !chasing_top_early(sv, true) || !within(1)) return false;
  // On a non-dealer tsumo, two non-dealers pay c and the dealer pays d, and each opponent loses
  // its own share. At index 7, c is 4,000 and d is 8,000: from 16,000 with a pot of 1,000 the seat
  // reaches 33,000, and a dealer on 38,000 drops to 30,000 and is passed.
  const int32_t h = fold_han_estimate(sv);
  const int32_t c = fold_tsumo_payment(h, false), d = fold_tsumo_payment(h, true);
  const int32_t after = ten(sv) + 2 * c + d + sv.pot_ten;
  return after >= 30000 && each_opp(sv, [&](int32_t o) {
           return after > seat_player[o].ten - (o == oya ? d : c);
         });
}

bool fold_64_oorasu_dealer_tsumo_tops(const fold_situation& sv) {
  if (!is_dealer(sv) || !chasing_top_early(sv, true) || !within(1)) return false;
  // A dealer's tsumo takes d from each opponent, so after is the seat's score plus 3 d plus the
  // pot, set against each opponent's score less d.
  const int32_t d = fold_tsumo_payment(fold_han_estimate(sv), true);
  const int32_t after = ten(sv) + 3 * d + sv.pot_ten;
  return after >= 30000 &&
         each_opp(sv, [&](int32_t o) { return after > seat_player[o].ten - d; });
}

bool fold_7_oorasu_safe_lead_dora_tops(const fold_situation& sv) {
  // The seat is not top, its lead over some opponent is above 16,000 (8,000 taken from each side),
  // within(2) holds, and a dora-estimated win reaches the top.
  return all_last() && sv.rank != 1 &&
         some_opp(sv, [&](int32_t o) { return ten(sv) - 8000 > seat_player[o].ten + 8000; }) &&
         within(2) && value_reaches_top(sv, fold_dora_estimate(sv));
}

bool fold_8_oorasu_tenpai_tops(const fold_situation& sv) {
  // Unlike value_reaches_top, the win total must exceed 30,000 strictly, and the seat must start
  // below it. tenpai_kept must hold with yaku_state 1 or more and at least 2 waits left.
  const int32_t w = win_total(sv);
  return all_last() && ten(sv) < 30000 && w > 30000 &&
         each_opp(sv, [&](int32_t o) { return w > seat_player[o].ten; }) && tenpai_kept(sv) &&
         t0().yaku_state >= 1 && t0().machi_left >= 2;
}

bool fold_358_oorasu_top_open_threat_iishanten(const fold_situation& sv) {
  return all_last() && sv.rank == 1 && within(1) && fold_own_discards(sv) <= 12 &&
         some_opp(sv, [&](int32_t o) { return open_threat_leads(sv, o); });
}

bool fold_359_oorasu_top_open_threat_tenpai(const fold_situation& sv) {
  return all_last() && sv.rank == 1 && fold_tenpai_any() &&
         some_opp(sv, [&](int32_t o) { return open_threat_leads(sv, o); });
}

bool fold_761_oorasu_dealer_tenpai_last_quiet(const fold_situation& sv) {
  if (!(all_last() && is_dealer(sv) && (sv.rank == 2 || sv.rank == 3) && sv.probe_tenpai == 1 &&
        t0().machi_left >= 3 && t0().furiten == 0 && lead_some(sv, 16000)))
    return false;
  // Some opponent must be strictly lowest, below every other seat with no tie, and must not be in
  // riichi.
  return some_opp(sv, [](int32_t o) {
    for (int32_t y = 0; y < SEATS; y++)
      if (y != o && !(seat_player[o].ten < seat_player[y].ten)) return false;
    return !policy_in_riichi(o);
  });
}

// ---- The dealer far behind ----

bool fold_9_east_dealer_tsumo_busts(const fold_situation& sv) {
  if (!(bakaze == 0 && is_dealer(sv) && sv.probe_tenpai == 1 && t0().machi_left >= 3))
    return false;
  // p is a third of 100 times ten_max, rounded up to a multiple of 100: ten_max 77 gives 2,566,
  // raised to 2,600. The rule holds when p plus 100 per honba would take some opponent below zero.
  int32_t p = 100 * t0().ten_max / 3;
  if (p % 100 != 0) p += 100 - p % 100;
  return some_opp(sv, [&](int32_t o) { return seat_player[o].ten - p - 100 * honba < 0; });
}

bool fold_10_dealer_last_far_behind_riichi(const fold_situation& sv) {
  // South or later, with the dealer last on 10,000 or less, one riichi out, and every opponent
  // more than 16,000 ahead.
  return sv.riichi_count == 1 && bakaze >= 1 && south_dealer_last(sv) && ten(sv) <= 10000 &&
         each_opp(sv, [&](int32_t o) { return seat_player[o].ten - 16000 > ten(sv); });
}

bool fold_58_south_dealer_last_iishanten(const fold_situation& sv) {
  return bakaze == 1 && south_dealer_last(sv) && behind_each_by(sv, 12000) && within(1);
}

// These two rules differ in where chiicha sits relative to the dealer (offset 3 or 2) and in the
// deficit they need, 16,000 against 8,000.
bool fold_58_south_2_dealer_far_behind(const fold_situation& sv) {
  return bakaze == 1 && (oya + 3) % SEATS == chiicha && south_dealer_last(sv) &&
         behind_each_by(sv, 16000);
}

bool fold_59_south_3_dealer_behind(const fold_situation& sv) {
  return bakaze == 1 && (oya + 2) % SEATS == chiicha && south_dealer_last(sv) &&
         behind_each_by(sv, 8000);
}
