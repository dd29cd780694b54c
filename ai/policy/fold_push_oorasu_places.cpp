// Group 6 of the fold chain, the all-last push rules by place: last place with little to
// lose, and the standings in which a deal-in to the riichi costs no place.
#include "ai/policy/fold_rules_push.h"
#include "ai/policy/fold_terms.h"

using namespace fold_terms;

namespace {

// The seat still leads some other seat after dealing in x (plus honba) to it while it also
// collects the pot.
bool stays_above_some_after(const fold_situation& sv, int32_t x) {
  return some_opp(sv, [&](int32_t o) {
    return ten(sv) - 300 * honba - x > seat_player[o].ten + sv.pot_ten + x;
  });
}

bool oya_above_every_other(int32_t margin) {
  for (int32_t y = 0; y < SEATS; y++)
    if (y != oya && !(seat_player[oya].ten + margin > seat_player[y].ten)) return false;
  return true;
}

}  // namespace

// Some other seat in riichi leads each of the other three seats (the first such, seat order).
int32_t fold_leader_in_riichi(const fold_situation& sv) {
  for (int32_t j = 0; j < SEATS; j++) {
    if (j == sv.seat || !policy_in_riichi(j)) continue;
    bool leads = true;
    for (int32_t y = 0; y < SEATS; y++)
      if (y != j && !(seat_player[j].ten > seat_player[y].ten)) leads = false;
    if (leads) return 1;
  }
  return 0;
}

// Other seats the seat stays above after dealing a mangan (a dealer's 12000 to the dealer
// when `by_dealer`) to a seat in riichi, which also collects the pot.
int32_t fold_stay_above_count(const fold_situation& sv, bool by_dealer) {
  int32_t n = 0;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == sv.seat) continue;
    const int32_t v = by_dealer && x == oya ? 12000 : 8000;
    const int32_t left = ten(sv) - v - 300 * honba;
    const int32_t tx = seat_player[x].ten;
    if (policy_in_riichi(x) ? left > tx + v + sv.pot_ten : left > tx) n++;
  }
  return n;
}

bool fold_726_oorasu_last_no_riichi(const fold_situation& sv) {
  return all_last() && sv.rank == 4 && sv.riichi_count == 0;
}

bool fold_741_oorasu_dealer_last(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 4 && sv.riichi_count <= 1;
}

bool fold_743_oorasu_far_above_last(const fold_situation& sv) {
  return all_last() && (sv.rank == 2 || sv.rank == 3) && sv.riichi_count == 0 &&
         stays_above_some_after(sv, 12000);
}

bool fold_451_oorasu_dealer_third_leader_riichi(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 3 && sv.riichi_count == 1 &&
         fold_leader_in_riichi(sv) == 1 && fold_stay_above_count(sv, false) >= 1;
}

bool fold_421_oorasu_third_leader_riichi(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 3 && sv.riichi_count == 1 &&
         each_opp(sv, [&](int32_t x) { return ten(sv) + sv.pot_ten + 1000 > seat_player[x].ten; }) &&
         fold_leader_in_riichi(sv) == 1 && fold_stay_above_count(sv, true) >= 1;
}

bool fold_61_oorasu_dealer_second_haneman_safe(const fold_situation& sv) {
  const bool far_behind_under_riichi =
      sv.riichi_count > 0 &&
      some_opp(sv, [&](int32_t y) { return ten(sv) + 24000 < seat_player[y].ten; });
  return all_last() && is_dealer(sv) && sv.rank == 2 && stays_above_some_after(sv, 12000) &&
         !far_behind_under_riichi;
}

bool fold_62_oorasu_dealer_third_mangan_safe(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 3 && stays_above_some_after(sv, 8000);
}

bool fold_64_oorasu_dealer_second(const fold_situation& sv) {
  return all_last() && is_dealer(sv) && sv.rank == 2 && stays_above_some_after(sv, 12000);
}

bool fold_63_oorasu_second_close_to_top(const fold_situation& sv) {
  return all_last() && !is_dealer(sv) && sv.rank == 2 &&
         each_opp(sv, [&](int32_t x) { return ten(sv) + sv.pot_ten + 3900 > seat_player[x].ten; }) &&
         stays_above_some_after(sv, 12000);
}

bool fold_763_oorasu_last_dealer_riichi(const fold_situation& sv) {
  return all_last() && sv.riichi_count == 1 && sv.rank == 4 && dealer_riichi() &&
         seat_player[oya].ten + sv.pot_ten + 12000 >= 30000 &&
         oya_above_every_other(sv.pot_ten + 12000);
}

bool fold_764_oorasu_last_dealer_top(const fold_situation& sv) {
  return all_last() && sv.riichi_count == 1 && sv.rank == 4 && oya_above_every_other(0);
}

bool fold_765_oorasu_last_someone_30000(const fold_situation& sv) {
  return all_last() && sv.riichi_count == 1 && sv.rank == 4 &&
         some_opp(sv, [](int32_t x) { return seat_player[x].ten >= 30000; });
}
