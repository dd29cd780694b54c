/*
 * Writes a decided pon or chi into the claiming seat's player record and provides the small tests
 * of rules, winds, scores and held counts that the shape-based claim rules share. The writers only
 * set claim fields. The tests read match state and change nothing.
 */
#include "ai/naki/naki_call.h"

#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "core/tile.h"
#include "state/settings.h"

void naki_call_pon(int32_t v, int32_t reason, int32_t sub) {
  if (v < 0 || v >= SEATS) return;
  player& p = seat_player[v];
  p.claim = CLAIM_PON;
  // Reads current_seat as the discarder, so call this only while that seat's discard is on offer.
  p.claim_variant = naki_relative_pos(v, current_seat);
  p.claim_aka = 0;
  p.ai_claim_reason = reason;
  p.ai_claim_reason_sub = sub;
}

void naki_call_chi(int32_t v, int32_t variant, int32_t reason, int32_t sub,
                   int32_t red_by_partner) {
  if (v < 0 || v >= SEATS || variant < 0 || variant > 2) return;
  // The candidate calls list the low, middle and high chi right after the pon.
  naki_write_call(v, NAKI_CAND_CHI_LOW + variant, reason, sub);
  // This runs after naki_write_call, so when red_by_partner is 0 any claim_aka it wrote is
  // overwritten with 0.
  if (red_by_partner == 0) seat_player[v].claim_aka = 0;
}

bool naki_two_han_in_force() { return rule.ryanhan_shibari == 1 && honba >= 5; }

bool naki_kuitan_gate() { return rule.kuitan == 1 && !naki_two_han_in_force(); }

bool naki_is_double_wind_tile(int32_t v, int32_t t) {
  return t == seat_wind_hai(v) && t == round_wind_hai();
}

bool naki_riichi_stick_on_table() {
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].riichi_stick == 1) return true;
  return false;
}

int32_t naki_kinds_held_exactly(int32_t count) {
  int32_t n = 0;
  for (int32_t x = 1; x <= 37; x++)
    if (naki_held(x) == count) n++;
  return n;
}

int32_t naki_kinds_held_at_least(int32_t count) {
  int32_t n = 0;
  for (int32_t x = 1; x <= 37; x++)
    if (is_tile_code(x) && naki_held(x) >= count) n++;
  return n;
}

bool naki_leads_someone_narrowly(int32_t v) {
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == v) continue;
    // Both scores are widened before subtracting so the difference cannot overflow. Example: 25000
    // against 24500 gives 500, which counts.
    const int64_t diff = static_cast<int64_t>(seat_player[v].ten) - seat_player[o].ten;
    if (diff > 0 && diff < 1000) return true;
  }
  return false;
}

bool naki_same_scoring_step(int32_t before, int32_t after) {
  // Example: before 8 and after 10 matches {8, 10}, but 7 to 8 matches no pair.
  static constexpr int32_t PAIRS[][2] = {{4, 5}, {6, 7}, {8, 9}, {8, 10}, {9, 10}, {11, 12}};
  for (const auto& q : PAIRS)
    if (before == q[0] && after == q[1]) return true;
  return false;
}
