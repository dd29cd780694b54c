// Full folds by the standings late in the match: from the South round on, in its third hand
// and in the all-last hand, a seat comfortably first keeps its place rather than risk a
// deal-in, and a seat that cannot reach first with the hand it holds protects its place.
#include "ai/policy/fold_late_terms.h"
#include "ai/policy/fold_rules_late.h"

using namespace fold_late;

namespace {

// Second or third place; the mid-place rows below use it.
bool rank_2_or_3(const fold_situation& sv) { return sv.rank == 2 || sv.rank == 3; }

// ten + gain + pot below some other seat's score.
bool win_stays_below_some(const fold_situation& sv, int32_t gain) {
  for (int32_t k = 1; k < SEATS; k++)
    if (ten(sv) + gain + sv.pot_ten < fold_ten(other(sv, k))) return true;
  return false;
}

// The riichi seats' scores against the rest: one of them below (or above) each of the other
// three seats.
bool riichi_seat_is(const fold_situation& sv, bool last) {
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t j = other(sv, k);
    if (!policy_in_riichi(j)) continue;
    bool extreme = true;
    for (int32_t x = 0; x < SEATS; x++)
      if (x != j && !(last ? fold_ten(j) < fold_ten(x) : fold_ten(j) > fold_ten(x))) extreme = false;
    if (extreme) return true;
  }
  return false;
}

bool ahead_of_everybody(const fold_situation& sv) { return lead_all(sv, 0); }

}  // namespace

// ---- South round and later ----

bool fold_13156_south_mid_narrow(const fold_situation& sv) {
  // The two mid-place rows share the same test and differ in the tenpai: at most two waits, or a
  // furiten tenpai with up to four waits.
  return bakaze >= 1 && rank_2_or_3(sv) && sv.riichi_count > 0 && lead_some(sv, 4000) &&
         tenpai_kept(sv) && t0().machi_left <= 2 && cheap_tenpai(sv, 2) &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13157_south_mid_furiten(const fold_situation& sv) {
  return bakaze >= 1 && rank_2_or_3(sv) && sv.riichi_count > 0 && lead_some(sv, 4000) &&
         tenpai_kept(sv) && t0().machi_left <= 4 && t0().furiten == 1 && cheap_tenpai(sv, 2) &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13150_south_top_38000(const fold_situation& sv) {
  if (bakaze < 1 || sv.rank != 1 || !threatened(sv) || ten(sv) < 38000) return false;
  // Every other seat must be at or below 25010. A seat on 25100 fails the row even with a 38000
  // lead.
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) > 25010) return false;
  return tenpai_kept(sv) && t0().machi_left <= 2 && discard_unsafe(sv);
}
bool fold_13551_south_top_narrow(const fold_situation& sv) {
  return sv.riichi_count > 0 && bakaze >= 1 && sv.rank == 1 && ten(sv) >= 33000 &&
         lead_all(sv, 4000) && tenpai_kept(sv) && t0().machi_left <= 2 && discard_unsafe(sv);
}
bool fold_13251_south_top_two_riichi(const fold_situation& sv) {
  return sv.riichi_count >= 2 && bakaze >= 1 && sv.rank == 1 && lead_all(sv, 16000) &&
         tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
bool fold_13152_south_top_late(const fold_situation& sv) {
  return threatened(sv) && bakaze >= 1 && sv.rank == 1 && fold_own_discards(sv) >= 12 &&
         ten(sv) >= 33000 && lead_all(sv, 4000) && tenpai_kept(sv) &&
         (t0().yaku_state <= 1 || t0().machi_left <= 2) && discard_unsafe(sv);
}
bool fold_13153_south_dealer_lone_honour_dora(const fold_situation& sv) {
  // Needs no tenpai. A dealer first by 10000 over every seat with 10 or more own discards folds
  // while holding a single copy of an honour dora that is at most once in public view.
  if (bakaze < 1 || sv.seat != oya || fold_own_discards(sv) < 10 || sv.rank != 1 ||
      ten(sv) < 30000 || !lead_all(sv, 10000))
    return false;
  for (int32_t t = 31; t <= 37; t++)
    if (ai_analysis.tehai_count[t] == 1 && ai_analysis.dora_value[t] > 0 && seen_public[t] <= 1)
      return true;
  return false;
}
bool fold_13155_south_dealer_top_cheap(const fold_situation& sv) {
  return sv.riichi_count > 0 && bakaze >= 1 && sv.seat == oya && sv.rank == 1 &&
         ten(sv) >= 33000 && lead_all(sv, 12000) && tenpai_kept(sv) && cheap_tenpai(sv, 2) &&
         sv.tenpai_discard_safe == 0;
}
namespace {
bool south_top_calm_dealer(const fold_situation& sv) {
  // Unlike the other South rows, bakaze must be exactly 1 here. The two 13271 rows then add either
  // a minimum of at most 2 han or at most two waits.
  return bakaze == 1 && sv.riichi_count > 0 && dealer_calm() && sv.rank == 1 &&
         lead_all(sv, 12000) && tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
}  // namespace
bool fold_13271_south_top_cheap(const fold_situation& sv) {
  return south_top_calm_dealer(sv) && t0().han_min <= 2;
}
bool fold_13271_south_top_narrow(const fold_situation& sv) {
  return south_top_calm_dealer(sv) && t0().machi_left <= 2;
}

// ---- The third hand of the South round ----

bool fold_13160_s3_dealer_top(const fold_situation& sv) {
  return south_3() && sv.seat == oya && sv.rank == 1 && threatened(sv) && lead_all(sv, 12000) &&
         tenpai_kept(sv) && discard_unsafe(sv);
}
namespace {
bool s3_child_top(const fold_situation& sv) {
  return south_3() && sv.seat != oya && sv.rank == 1 && sv.riichi_count > 0 && dealer_calm() &&
         lead_all(sv, 10000) && tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
bool s3_top_noten(const fold_situation& sv, int32_t discards) {
  // Needs a hand that is not tenpai in any form, so these rows fold a noten leader; the discard
  // count sets how late.
  return south_3() && sv.rank == 1 && ten(sv) >= 33000 && !fold_tenpai_any() &&
         fold_own_discards(sv) >= discards && discard_unsafe(sv);
}
bool s3_dealer_top_33000(const fold_situation& sv, int32_t lead) {
  return south_3() && sv.seat == oya && sv.rank == 1 && ten(sv) >= 33000 && lead_all(sv, lead);
}
}  // namespace
bool fold_13161_s3_top_narrow(const fold_situation& sv) {
  return s3_child_top(sv) && t0().machi_left <= 4;
}
bool fold_13165_s3_top_cheap(const fold_situation& sv) {
  return s3_child_top(sv) && cheap_tenpai(sv, 1);
}
bool fold_13261_s3_top_noten_dora_out(const fold_situation& sv) {
  return s3_top_noten(sv, 12) && ai_analysis.dora_unseen >= 4 && sv.riichi_count > 0;
}
bool fold_13441_s3_top_noten_melds(const fold_situation& sv) {
  if (!s3_top_noten(sv, 12)) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& q = seat_player[other(sv, k)];
    // Subtracting agari_houki makes a seat that gave up the win need one more meld to count.
    if (q.naki_count - q.agari_houki >= 2) return true;
  }
  return false;
}
bool fold_13527_s3_top_noten_late(const fold_situation& sv) { return s3_top_noten(sv, 15); }
bool fold_13162_s3_dealer_top_late(const fold_situation& sv) {
  if (!s3_dealer_top_33000(sv, 12000)) return false;
  int32_t most_open = 0;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t n = seat_player[other(sv, k)].naki_open;
    most_open = n > most_open ? n : most_open;
  }
  const int32_t turn = fold_own_discards(sv);
  // With nine own discards and one opponent showing two open melds, the 8-discard branch makes the
  // turn late.
  const bool late = turn >= 12 || (turn >= 10 && most_open >= 1) || (turn >= 8 && most_open >= 2) ||
                    most_open >= 3;
  return late && tenpai_kept(sv) && discard_unsafe(sv);
}
bool fold_13163_s3_dealer_top_riichi(const fold_situation& sv) {
  return s3_dealer_top_33000(sv, 4000) && fold_own_discards(sv) >= 12 && sv.riichi_count > 0 &&
         tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
bool fold_13167_s3_dealer_top_melds(const fold_situation& sv) {
  if (!s3_dealer_top_33000(sv, 4000) || fold_own_discards(sv) < 12) return false;
  bool open = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& q = seat_player[other(sv, k)];
    if (q.naki_open - q.agari_houki > 0) open = true;
  }
  return open && tenpai_kept(sv) && sv.tenpai_discard_safe_all == 0;
}
bool fold_13166_s3_dealer_over_riichi(const fold_situation& sv) {
  if (!south_3() || sv.seat != oya || sv.riichi_count == 0 || ten(sv) < 33000 ||
      !tenpai_kept(sv) || sv.tenpai_discard_safe != 0)
    return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t j = other(sv, k);
    // Each riichi seat, plus the pot, must trail the dealer by at least 12000. With 45000 and a
    // pot of 1000, a riichi seat on 32000 fails, since 33000 is above 32000 less 1000.
    if (policy_in_riichi(j) && !(ten(sv) - 12000 >= fold_ten(j) + sv.pot_ten)) return false;
  }
  return true;
}
bool fold_13170_s3_top_narrow(const fold_situation& sv) {
  return south_3() && sv.riichi_count > 0 && sv.rank == 1 && ten(sv) >= 30000 &&
         ahead_of_everybody(sv) && tenpai_kept(sv) && t0().machi_left <= 2 &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13191_s3_top_two_riichi(const fold_situation& sv) {
  return south_3() && sv.riichi_count >= 2 && sv.rank == 1 && ten(sv) >= 33000 &&
         ahead_of_everybody(sv) && tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
namespace {
bool s3_mid_far_from_top(const fold_situation& sv) {
  // Needs exactly one riichi, some seat more than 16000 above, a lead of 4000 over some seat, and
  // no riichi seat that is last.
  if (!south_3() || sv.seat == oya || !rank_2_or_3(sv) || sv.riichi_count != 1) return false;
  bool top_far = false;
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) > ten(sv) + 16000) top_far = true;
  return top_far && lead_some(sv, 4000) && tenpai_kept(sv) && sv.tenpai_discard_safe == 0 &&
         !riichi_seat_is(sv, true);
}
}  // namespace
bool fold_13791_s3_mid_cheap(const fold_situation& sv) {
  return s3_mid_far_from_top(sv) && cheap_tenpai(sv, 1);
}
bool fold_13792_s3_mid_narrow(const fold_situation& sv) {
  return s3_mid_far_from_top(sv) && t0().machi_left <= 2;
}

// ---- The all-last hand ----

bool fold_13374_al_second_dealer_ahead(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat == oya || fold_own_discards(sv) < 12 || sv.rank != 2 ||
      !dealer_calm() || fold_ten(oya) < 33000 || !dealer_leads_by(4000))
    return false;
  int32_t ahead = 0;
  // Exactly one other seat may sit more than 4000 below. In second place this means the third seat
  // trails by more than 4000 and the fourth is near.
  for (int32_t k = 1; k < SEATS; k++)
    if (ten(sv) - 4000 > fold_ten(other(sv, k))) ahead++;
  return ahead == 1;
}
bool fold_13562_al_dealer_top_over_pot(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat != oya || sv.riichi_count == 0 ||
      sv.tenpai_discard_safe != 0 || ten(sv) < 33000 || !lead_all(sv, 4000))
    return false;
  // Own score less 12000 must reach every other seat's score plus the pot. With 46000 and a pot of
  // 1000, each other seat must be at 33000 or less.
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - 12000 >= fold_ten(other(sv, k)) + sv.pot_ten)) return false;
  return true;
}
bool fold_13283_al_dealer_top_wall_end(const fold_situation& sv) {
  // Uses >= against 118 - kan_count, so it holds one wall position before the strict bound of
  // fold_no_draw_left.
  return policy_all_last() && sv.seat == oya && ten(sv) >= 33000 && lead_all(sv, 4000) &&
         yama_pos >= 118 - kan_count && discard_unsafe(sv);
}
bool fold_13854_al_dealer_riichi_out_of_reach(const fold_situation& sv) {
  return policy_all_last() && sv.seat != oya && rank_2_or_3(sv) && dealer_riichi() &&
         dealer_leads_by(4000) && lead_some(sv, 4000) && tenpai_kept(sv) && discard_unsafe(sv) &&
         ten(sv) + win_estimate() + sv.pot_ten < fold_ten(oya);
}
bool fold_13855_al_dealer_ahead_out_of_reach(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat == oya || !rank_2_or_3(sv) || sv.riichi_count == 0 ||
      !dealer_leads_by(4000) || !lead_some(sv, 4000))
    return false;
  // Every other seat must be within 12000, since ten - 12000 must stay below each of them.
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - 12000 < fold_ten(other(sv, k)))) return false;
  return tenpai_kept(sv) && discard_unsafe(sv) && win_stays_below_some(sv, win_estimate());
}
bool fold_13866_al_dealer_over_30000_wall_end(const fold_situation& sv) {
  // The dealer must have at least 34000. No test here restricts the deciding seat's place.
  return policy_all_last() && yama_pos >= 118 - kan_count && fold_ten(oya) - 4000 >= 30000 &&
         dealer_leads_by(4000) && lead_some(sv, 4000) && tenpai_kept(sv) && discard_unsafe(sv);
}
bool fold_13676_al_dealer_top_late(const fold_situation& sv) {
  // Own score must exceed 33000, since ten - 3000 must be strictly above 30000.
  return policy_all_last() && sv.seat == oya && sv.rank == 1 && fold_own_discards(sv) >= 15 &&
         ten(sv) - 3000 > 30000 && lead_all(sv, 4000) && tenpai_kept(sv) && discard_unsafe(sv);
}
bool fold_13681_al_third_out_of_reach(const fold_situation& sv) {
  // ten_min is scaled by 100 to points: a ten_min of 39 is a gain of 3900.
  return policy_all_last() && sv.riichi_count > 0 && sv.rank == 3 && fold_own_discards(sv) >= 15 &&
         win_stays_below_some(sv, t0().ten_min * 100) && lead_some(sv, 4000) && tenpai_kept(sv) &&
         sv.tenpai_discard_safe == 0;
}
bool fold_13689_al_lead_8000_over_some(const fold_situation& sv) {
  return policy_all_last() && sv.riichi_count > 0 && sv.rank <= 3 && fold_own_discards(sv) >= 12 &&
         lead_some(sv, 8000) && tenpai_kept(sv) && sv.tenpai_discard_safe == 0;
}
bool fold_13531_al_second_top_far(const fold_situation& sv) {
  if (!policy_all_last() || sv.riichi_count == 0 || sv.rank != 2) return false;
  bool top_far = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = other(sv, k);
    // Top is far when some seat exceeds ten plus the pot by more than 32000. Every other seat must
    // stay above ten - 8000 - pot, or the row fails at once.
    if (fold_ten(o) - 32000 > ten(sv) + sv.pot_ten) top_far = true;
    if (!(ten(sv) - 8000 < fold_ten(o) + sv.pot_ten)) return false;
  }
  return top_far && lead_some(sv, 4000) && sv.tenpai_discard_safe_all == 0;
}
// Reads the probe's record without testing it: a seat that is not tenpai has an empty record
// (the frame empties the table before the probe), whose machi_left_min of 0 fails the row.
bool fold_13741_al_second_calm_dealer_top(const fold_situation& sv) {
  if (!policy_all_last() || sv.seat == oya || sv.rank != 2 || sv.riichi_count == 0 ||
      !dealer_calm() || !dealer_leads_by(0) || !lead_some(sv, 4000) || !discard_unsafe(sv) ||
      t0().machi_left_min <= 0)
    return false;
  // With 26000, a ten_min of 20, a pot of 1000 and a win_estimate of 8000, the 29000 total must be
  // below the dealer's score less 4000, so the dealer needs more than 33000.
  return ten(sv) + t0().ten_min * 100 + sv.pot_ten < fold_ten(oya) - win_estimate() / 2;
}
bool fold_13731_al_dealer_danger_out_of_reach(const fold_situation& sv) {
  if (!policy_all_last() || sv.rank > 3 || !win_stays_below_some(sv, t0().ten_min * 100))
    return false;
  // Every other seat must exceed ten - 23200. With 40000, a seat on 16800 fails the row.
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten(sv) - 23200 < fold_ten(other(sv, k)))) return false;
  return tenpai_kept(sv) && at(seat_yomi[oya].kikenhai, t0().hai) == 1 &&
         sv.tenpai_discard_safe_all == 0;
}
bool fold_13732_al_dora_discard_out_of_reach(const fold_situation& sv) {
  // Needs 15 or more own discards, and a dora discard judged against tenpai_discard_safe_all.
  return policy_all_last() && sv.rank <= 3 && fold_own_discards(sv) >= 15 &&
         win_stays_below_some(sv, t0().ten_min * 100) && lead_some(sv, 4000) && tenpai_kept(sv) &&
         dora_discard() && sv.tenpai_discard_safe_all == 0;
}
bool fold_13669_al_second_riichi_not_leader(const fold_situation& sv) {
  // Fails when some riichi seat is strictly above every other seat, the deciding one included.
  return policy_all_last() && sv.riichi_count >= 1 && sv.rank == 2 && lead_some(sv, 8000) &&
         tenpai_kept(sv) && sv.tenpai_discard_safe == 0 && !riichi_seat_is(sv, false);
}
