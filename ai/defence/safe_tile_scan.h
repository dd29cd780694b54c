// The shared vocabulary of the defence chooser's safe-tile rules: tile tests against the
// three opponents, the filters of the chain's frame (non-dora, non-red, kikenhai-free, the
// pair gate) and the slot scan that writes a choice.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/defence/defence_chain.h"
#include "ai/policy/policy.h"
#include "state/match_state.h"

namespace safe_tile {

inline bool is_number(int32_t t) { return t > 0 && t < 30 && t % 10 != 0; }
inline bool is_honour(int32_t t) { return t >= 31 && t <= 37; }
inline int32_t rank(int32_t t) { return t % 10; }
// Counts near t in its suit (0 beyond the suit): located copies, public copies, copies held.
inline int32_t seen(int32_t t, int32_t d = 0) { return hai_near(ai_analysis.seen_self, t, d); }
inline int32_t pub(int32_t t, int32_t d = 0) { return hai_near(seen_public, t, d); }
inline int32_t held(int32_t t, int32_t d = 0) { return hai_near(ai_analysis.tehai_count, t, d); }
inline int32_t dora(int32_t t, int32_t d = 0) { return hai_near(ai_analysis.dora_value, t, d); }

inline bool in_riichi(int32_t k) {
  return seat_player[k].riichi == 1 || seat_player[k].riichi_pending == 1;
}
// The categories against opponent k; d reads the tile d ranks from t (nothing beyond the suit).
inline bool anpai(int32_t k, int32_t t, int32_t d = 0) { return hai_near(seat_yomi[k].anpai, t, d) == 1; }
inline bool passed(int32_t k, int32_t t, int32_t d = 0) { return hai_near(seat_yomi[k].passed, t, d) == 1; }
inline bool suji(int32_t k, int32_t t, int32_t d = 0) { return hai_near(seat_yomi[k].suji, t, d) == 1; }
inline bool anpai_or_passed(int32_t k, int32_t t, int32_t d = 0) {
  return anpai(k, t, d) || passed(k, t, d);
}
inline bool folded(int32_t k) { return seat_player[k].fold_suspicion >= 4; }

// The test holds for each of the three opponents of the seat.
template <class F>
bool all_opponents(int32_t seat, F test) {
  for (int32_t i = 1; i < SEATS; i++)
    if (!test((seat + i) % SEATS)) return false;
  return true;
}

inline bool kikenhai_free(int32_t seat, int32_t t) {
  return all_opponents(seat, [t](int32_t k) { return seat_yomi[k].kikenhai[t] == 0; });
}
// Non-dora as the frame asks it: only under the chooser's dora guard.
inline bool non_dora(const defence_context& c, int32_t t) {
  return c.dora_guard == 0 || ai_analysis.dora_value[t] == 0;
}
inline bool non_red(const defence_context& c, int32_t slot) {
  return seat_tehai[c.seat].aka[slot] == 0;
}
inline int32_t after(int32_t slot) { return ai_analysis.shanten_after[slot]; }

// The seat's wind and the round wind; a guest wind is any other wind.
inline int32_t seat_wind(int32_t seat) { return 31 + (seat - oya + 4) % 4; }
inline bool guest_wind(int32_t seat, int32_t t) {
  return t >= 31 && t <= 34 && t != seat_wind(seat) && t != 31 + bakaze;
}

// The count passes n = 2 and 3 of a gated rule run only for the forced folds or when every
// form of the hand is far from tenpai.
inline bool pair_gate_open(const defence_context& c) {
  const int32_t f = seat_player[c.seat].ai_flag;
  if (f >= AI_FLAG_ORI_NO_CHANCE && f <= AI_FLAG_BETAORI) return true;
  return ai_analysis.shanten_best >= 2 && ai_analysis.shanten_chiitoi >= 2 &&
         ai_analysis.shanten_kokushi >= 3;
}

// The first slot (0-13) holding a tile for which `fits(slot, t)` names a rule (non-zero);
// -1 and 0 when none.
struct hit {
  int32_t slot = -1;
  int32_t rule = 0;
};
template <class F>
hit scan(const defence_context& c, F fits) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[c.seat].hai[i];
    if (!is_tile_code(t)) continue;
    const int32_t r = fits(i, t);
    if (r != 0) return {i, r};
  }
  return {};
}

// The first slot of the seat holding a tile for which `fits(slot, t)` holds; -1 when none.
template <class F>
int32_t first_slot(int32_t seat, F fits) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[seat].hai[i];
    if (is_tile_code(t) && fits(i, t)) return i;
  }
  return -1;
}

// The decision record of a follow-up rule (no lines).
inline void write(int32_t seat, int32_t slot, int32_t reason, int32_t sub) {
  seat_tehai[seat].discard_slot = slot;
  ai_reason = reason;
  ai_reason_sub = sub;
}

// The choice is defensive (hundreds digit 9).
inline bool defensive(int32_t reason) { return reason % 1000 / 100 == 9; }

// The 13 terminal and honour kinds.
constexpr int32_t YAOCHUU[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// The all-last hand: South with the first dealer next to deal, or West or later.
inline bool all_last() { return (bakaze == 1 && (oya + 1) % 4 == chiicha) || bakaze >= 2; }

// Writes the choice and its lines.
inline int32_t choose(const defence_context& c, int32_t slot, int32_t reason, int32_t sub,
                      std::initializer_list<const char*> lines = {}) {
  seat_tehai[c.seat].discard_slot = slot;
  ai_reason = reason;
  ai_reason_sub = sub;
  for (const char* line : lines) ai_explain_add(c.seat, line);
  return DEFENCE_CHOSEN;
}

// A number tile at the pass's level, non-dora and kikenhai-free: the usual filter of the
// later rules.
inline bool plain(const defence_context& c, int32_t i, int32_t t, int32_t L) {
  return is_number(t) && after(i) == L && non_dora(c, t) && kikenhai_free(c.seat, t);
}

// Level passes of one scan whose test names the rule (0 = no fit); writes 910 + L and
// dora_guard + rule.
template <class F>
int32_t level_rule(const defence_context& c, F test,
                   std::initializer_list<const char*> lines = {}) {
  for (int32_t L = c.level; L <= c.level + 1; L++) {
    const hit h = scan(c, [&](int32_t i, int32_t t) { return plain(c, i, t, L) ? test(i, t) : 0; });
    if (h.slot >= 0) return choose(c, h.slot, 910 + L, c.dora_guard + h.rule, lines);
  }
  return DEFENCE_NEXT;
}

// A 1 (rule a) or a 9 (rule b) with at least `min_seen` located whose neighbour one or two
// ranks inward passes `neighbour(t, d)`.
template <class N>
auto edge_walls(int32_t min_seen, int32_t a, int32_t b, N neighbour) {
  return [=](int32_t, int32_t t) {
    if (seen(t) < min_seen) return 0;
    if (rank(t) == 1 && (neighbour(t, 1) || neighbour(t, 2))) return a;
    if (rank(t) == 9 && (neighbour(t, -1) || neighbour(t, -2))) return b;
    return 0;
  };
}
inline bool walled(int32_t t, int32_t d) { return seen(t, d) == 4; }

}  // namespace safe_tile
