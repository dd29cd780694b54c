// Terms the push and situation-fold rows of the fold chain share: scores against the other
// seats, the probe's tenpai record, the dealer's riichi and the hand values a win or a deal-in
// is weighed by. Header-only; every rule family after checkpoint B includes it.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/fold_frame.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "state/match_state.h"

namespace fold_terms {

inline const player& me(const fold_situation& sv) { return seat_player[sv.seat]; }
inline int32_t ten(const fold_situation& sv) { return seat_player[sv.seat].ten; }
// The other seats in the order the rules visit them: k = 1, 2, 3.
inline int32_t opp(const fold_situation& sv, int32_t k) { return (sv.seat + k) % SEATS; }
// The probe's chosen record (an empty one when the seat had no probe of its own).
inline const ai_tenpai_cand& t0() { return ai_tenpai_table[0]; }

template <class F>
bool each_opp(const fold_situation& sv, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!f(opp(sv, k))) return false;
  return true;
}
template <class F>
bool some_opp(const fold_situation& sv, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (f(opp(sv, k))) return true;
  return false;
}
// The other seats in seat order 0-3, for the rules that walk the table that way.
template <class F>
bool some_other_by_seat(const fold_situation& sv, F f) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != sv.seat && f(x)) return true;
  return false;
}

inline bool is_dealer(const fold_situation& sv) { return oya == sv.seat; }
inline bool dealer_riichi() { return policy_in_riichi(oya); }
inline bool dealer_calm() { return !dealer_riichi(); }
inline bool all_last() { return policy_all_last(); }

// The lowest shanten of the three forms is at most n.
inline bool within(int32_t n) {
  const ai_analysis_record& a = ai_analysis;
  return a.shanten_best <= n || a.shanten_chiitoi <= n || a.shanten_kokushi <= n;
}
// Every form is at least n from tenpai.
inline bool all_forms_at_least(int32_t n) {
  const ai_analysis_record& a = ai_analysis;
  return a.shanten_best >= n && a.shanten_chiitoi >= n && a.shanten_kokushi >= n;
}

// The seat's score after winning on the probe's cheapest wait, with the pot.
inline int32_t win_total(const fold_situation& sv) {
  return ten(sv) + 100 * t0().ten_max + sv.pot_ten;
}
// The seat still leads o after paying x plus honba while o collects x and the pot.
inline bool lead_after_swing(const fold_situation& sv, int32_t o, int32_t x) {
  return ten(sv) - x - 300 * honba > seat_player[o].ten + sv.pot_ten + x;
}
inline int32_t swing_for_dealer() { return dealer_riichi() ? 18000 : 12000; }
inline bool lead_some(const fold_situation& sv, int32_t x) {
  return some_opp(sv, [&](int32_t o) { return ten(sv) - x > seat_player[o].ten; });
}
inline bool tenpai_kept(const fold_situation& sv) { return sv.probe_tenpai == 1 && t0().hai > 0; }
inline bool discard_unsafe(const fold_situation& sv) {
  return (sv.riichi_count > 0 && sv.tenpai_discard_safe == 0) ||
         (sv.riichi_count == 0 && sv.tenpai_discard_safe_all == 0);
}
// The dearest wait, one han less for an open hand, is at most n han.
inline bool cheap_tenpai(const fold_situation& sv, int32_t n) {
  return t0().han_min - (me(sv).naki_open > 0 ? 1 : 0) <= n;
}

// A win of h han by a dealer or not; above 12 han takes the last entry. The dealer's 3 han
// stands at 7700.
inline int32_t value_by_han(int32_t h, bool dealer) {
  static constexpr int32_t NON_DEALER[13] = {1000,  2000,  3900,  7700,  8000,  12000, 12000,
                                             16000, 16000, 16000, 24000, 24000, 32000};
  static constexpr int32_t DEALER[13] = {1500,  2900,  7700,  11600, 12000, 18000, 18000,
                                         24000, 24000, 24000, 36000, 36000, 48000};
  const int32_t i = h < 1 ? 0 : (h > 12 ? 12 : h - 1);
  return dealer ? DEALER[i] : NON_DEALER[i];
}

}  // namespace fold_terms
