/*
 * Implements the shared plan terms: the seat's value tiles, meld lookups, points and standings for
 * a win, dora connected to a shape, acceptance of a discard marking, and the remainder test. The
 * remainder functions form a pipeline. plan_remainder_of_hand copies the analysis counts with
 * non-tile codes zeroed, and each plan_take_* step removes groups from r.c and raises one counter,
 * so the order of calls decides which shape a tile ends up in. All readers work from whatever
 * ai_analysis, seat_naki, seat_tehai and seat_player hold when called.
 */
#include "ai/plan/plan_terms.h"

#include <cstring>

#include "core/tile.h"

plan_value_list plan_value_tiles(int32_t seat) {
  // The seat wind comes first and the round wind second, so a double wind appears twice and a loop
  // over hai meets it twice.
  return {{seat_wind_hai(seat), round_wind_hai(), HAI_HAKU, HAI_HATSU, HAI_CHUN}};
}

bool plan_is_value_tile(int32_t seat, int32_t t) {
  const plan_value_list v = plan_value_tiles(seat);
  for (int32_t x : v.hai)
    if (x == t) return true;
  return false;
}

bool plan_has_meld(int32_t seat, int32_t t, int32_t type) {
  const naki& m = seat_naki[seat];
  // Only slots with hai above 0 can match, so an empty slot never matches even when t is 0 or
  // negative.
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && m.hai[j] == t && m.type[j] == type) return true;
  return false;
}

int32_t plan_pon_kan_melds(int32_t seat) {
  const naki& m = seat_naki[seat];
  int32_t n = 0;
  for (int32_t j = 0; j < 4; j++) n += m.hai[j] > 0 && m.type[j] != NAKI_CHI;
  return n;
}

bool plan_has_chi(int32_t seat) {
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++)
    if (m.hai[j] > 0 && m.type[j] == NAKI_CHI) return true;
  return false;
}

// Every kind held twice or more and every meld counts as a set. A terminal or honour set raises
// outside and any simple set vetoes. Pairs of 1, 9 and an honour plus a meld on a terminal give 4
// and true; adding a pair of a simple makes it false.
bool plan_sets_all_outside(int32_t seat) {
  int32_t outside = 0;
  bool simple_set = false;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || plan_count(t) < 2) continue;
    if (plan_is_yaochuu(t)) outside++;
    else simple_set = true;
  }
  const naki& m = seat_naki[seat];
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] <= 0) continue;
    if (plan_is_yaochuu(m.hai[j])) outside++;
    else simple_set = true;
  }
  return outside >= 4 && !simple_set;
}

int32_t plan_han_points(int32_t seat, int32_t han) {
  static constexpr int32_t KO[13] = {1000, 2000, 3900, 7700, 8000, 12000, 12000,
                                     16000, 16000, 16000, 24000, 24000, 32000};
  static constexpr int32_t OYA[13] = {1500, 2900, 5800, 11600, 12000, 18000, 18000,
                                      24000, 24000, 24000, 36000, 36000, 48000};
  // Han is clamped to 1-13 before indexing, so han 0 reads as 1 and han 20 as 13. Han 3 reads 3900
  // for a non-dealer and 5800 for the dealer.
  const int32_t h = han < 1 ? 1 : (han > 13 ? 13 : han);
  return seat == oya ? OYA[h - 1] : KO[h - 1];
}

int32_t plan_table_money(int32_t seat) {
  int32_t money = honba * 300 + kyoutaku * 1000;
  for (int32_t k = 1; k < SEATS; k++)
    if (seat_player[(seat + k) % SEATS].riichi_stick == 1) money += 1000;
  return money;
}

bool plan_all_last() {
  return (bakaze == BAKAZE_NAN && (oya + 1) % SEATS == chiicha) || bakaze >= BAKAZE_SHA;
}

bool plan_win_secures_first(int32_t seat, int32_t points) {
  const int32_t after = seat_player[seat].ten + points + plan_table_money(seat);
  // Both tests are strict, so a tie with any seat fails. Example: 25000 + 3900 + 1000 = 29900
  // already fails the 30000 test.
  if (after <= 30000) return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (after <= seat_player[(seat + k) % SEATS].ten) return false;
  return true;
}

bool plan_win_passes_a_seat(int32_t seat, int32_t points) {
  const int32_t after = seat_player[seat].ten + points + plan_table_money(seat);
  for (int32_t k = 1; k < SEATS; k++)
    if (after > seat_player[(seat + k) % SEATS].ten) return true;
  return false;
}

namespace {

template <typename Connected>
int32_t connected_dora(int32_t seat, Connected connected) {
  const tehai& h = seat_tehai[seat];
  int32_t n = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    const int32_t aka = h.aka[i] == 1 ? 1 : 0;
    if (ai_analysis.dora_value[t] <= 0 && aka == 0) continue;
    if (connected(t)) n += ai_analysis.dora_value[t] + aka;
  }
  return n;
}

}  // namespace

int32_t plan_connected_dora_tanyao(int32_t seat) {
  return connected_dora(seat, [](int32_t t) {
    if (!plan_is_simple(t)) return false;
    const int32_t* c = ai_analysis.tehai_count;
    // The neighbour tests are gated so that only a simple neighbour counts: a 2 whose only
    // neighbour is a 1, or an 8 whose only neighbour is a 9, is not connected.
    return c[t] >= 2 || (t % 10 >= 3 && hai_near(c, t, -1) >= 1) || (t % 10 <= 7 && hai_near(c, t, 1) >= 1);
  });
}

int32_t plan_connected_dora_yakuhai(int32_t seat) {
  return connected_dora(seat, [](int32_t t) {
    const int32_t* c = ai_analysis.tehai_count;
    // Honours connect only as a pair; numbers connect to a neighbour of either side, terminals
    // included.
    return c[t] >= 2 || (t < 30 && (hai_near(c, t, -1) >= 1 || hai_near(c, t, 1) >= 1));
  });
}

bool plan_any_held_discardable(int32_t seat) {
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && ai_analysis.may_discard[h.hai[i]] == 1) return true;
  return false;
}

bool plan_tenpai_or_marking_stands(int32_t seat) {
  // At tenpai or better any discardable held tile is enough. Otherwise a discardable slot must
  // have a discard that keeps shanten_best.
  if (ai_analysis.shanten_best <= 0 && plan_any_held_discardable(seat)) return true;
  const tehai& h = seat_tehai[seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (is_tile_code(t) && ai_analysis.may_discard[t] == 1 &&
        ai_analysis.shanten_after[i] == ai_analysis.shanten_best)
      return true;
  }
  return false;
}

plan_remainder plan_remainder_of_hand() {
  plan_remainder r;
  // r.c has HAI_CODES entries, the same as the analysis counts. The loop then zeroes codes that
  // are not tiles, so no later step can take them.
  std::memcpy(r.c, ai_analysis.tehai_count, sizeof r.c);
  for (int32_t t = 0; t < HAI_CODES; t++)
    if (!is_tile_code(t)) r.c[t] = 0;
  return r;
}

namespace {

// The remainder's count k ranks from t in t's suit (0 outside it).
int32_t near(const plan_remainder& r, int32_t t, int32_t k) { return hai_near(r.c, t, k); }

}  // namespace

// One ascending pass, so a run repeated at the same start is taken once per call: 2 2 3 3 4 4
// gives one set and leaves 2 3 4.
void plan_take_runs(plan_remainder& r, bool first_only) {
  for (int32_t t = 1; t < 30; t++) {
    if (!is_tile_code(t) || t % 10 > 7) continue;
    if (r.c[t] >= 1 && near(r, t, 1) >= 1 && near(r, t, 2) >= 1) {
      r.c[t]--, r.c[t + 1]--, r.c[t + 2]--;
      r.sets++;
      if (first_only) return;
    }
  }
}

// Each kind is visited once, so a kind with 4 copies gives one triplet and leaves 1.
void plan_take_triplets(plan_remainder& r, bool first_only) {
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (is_tile_code(t) && r.c[t] >= 3) {
      r.c[t] -= 3;
      r.sets++;
      if (first_only) return;
    }
  }
}

// Each kind is visited once, so 4 copies give one pair per call and leave 2.
void plan_take_pairs(plan_remainder& r, bool first_only) {
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (is_tile_code(t) && r.c[t] >= 2) {
      r.c[t] -= 2;
      r.pairs++;
      if (first_only) return;
    }
  }
}

// Order matters. With pairs first, 2 2 3 4 gives a pair of 2 and leaves 3 4; with runs first it
// gives 2-3-4 and leaves a lone 2.
void plan_take_sets_and_pairs(plan_remainder& r, bool pairs_first) {
  if (pairs_first) plan_take_pairs(r);
  plan_take_runs(r);
  plan_take_triplets(r);
  if (!pairs_first) plan_take_pairs(r);
}

// With stop_at_dora set, the scan returns true at the first partial holding a dora or held red
// five and leaves that partial and any later ones untaken. r.adjacent then counts only the
// partials taken before it.
bool plan_take_adjacent(plan_remainder& r, int32_t lo, int32_t hi, bool stop_at_dora) {
  for (int32_t t = 1; t < 30; t++) {
    if (!is_tile_code(t) || t % 10 < lo || t % 10 > hi) continue;
    if (r.c[t] >= 1 && near(r, t, 1) >= 1) {
      if (stop_at_dora && (plan_dora_or_red(t) || plan_dora_or_red(t + 1))) return true;
      r.c[t]--, r.c[t + 1]--;
      r.adjacent++;
    }
  }
  return false;
}

void plan_take_gaps(plan_remainder& r, int32_t lo, int32_t hi, bool middle_absent) {
  for (int32_t t = 1; t < 30; t++) {
    if (!is_tile_code(t) || t % 10 < lo || t % 10 > hi) continue;
    // middle_absent reads the remainder, not the hand, so a middle tile that an earlier step
    // already took no longer blocks the gap.
    if (r.c[t] >= 1 && near(r, t, 2) >= 1 && (!middle_absent || near(r, t, 1) == 0)) {
      r.c[t]--, r.c[t + 2]--;
      r.gaps++;
    }
  }
}

void plan_take_pair_partials(plan_remainder& r) {
  for (int32_t t = 1; t < 30; t++) {
    if (!is_tile_code(t) || t % 10 < 2 || t % 10 > 7) continue;
    // The pair below is tried first: 3 3 4 takes the first branch and 3 4 4 the second. Either one
    // uses three tiles.
    if (r.c[t] >= 2 && r.c[t + 1] >= 1) {
      r.c[t] -= 2, r.c[t + 1]--;
      r.pair_partials++;
    } else if (r.c[t] >= 1 && r.c[t + 1] >= 2) {
      r.c[t]--, r.c[t + 1] -= 2;
      r.pair_partials++;
    }
  }
}

void plan_take_edges(plan_remainder& r) {
  for (int32_t s = 0; s < 3; s++) {
    const int32_t one = s * 10 + 1, eight = s * 10 + 8;
    // Each suit gives at most one 1-2 and one 8-9 per call, whatever the counts.
    if (r.c[one] >= 1 && r.c[one + 1] >= 1) {
      r.c[one]--, r.c[one + 1]--;
      r.edges++;
    }
    if (r.c[eight] >= 1 && r.c[eight + 1] >= 1) {
      r.c[eight]--, r.c[eight + 1]--;
      r.edges++;
    }
  }
}
