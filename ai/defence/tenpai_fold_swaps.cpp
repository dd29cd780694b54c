// Two refinements of a full fold by a seat that is tenpai: keep the tenpai with a tile that
// every opponent lets through (rule 930), and, when nobody threatens at all, give the tenpai up
// on a cheap spare tile rather than a tile from the waiting shape while a lone dora is held
// (rule 960).
#include "ai/base/tenpai_table.h"
#include "ai/defence/defence.h"
#include "ai/defence/safe_tile_scan.h"

using namespace safe_tile;

namespace {

// Safe against o, or o is read as folding.
bool settled(int32_t o, int32_t t) { return anpai_or_passed(o, t) || folded(o); }

}  // namespace

void ai_rule_930_tenpai_safe_to_all() {
  const int32_t s = current_seat;
  if (s < 0 || s >= SEATS || in_riichi(s)) return;
  if (!defensive(ai_reason)) return;
  if (seat_player[s].ai_flag != AI_FLAG_BETAORI) return;
  const int32_t best = ai_analysis.shanten_best;
  if (best != 0) return;
  const int32_t chosen = seat_tehai[s].discard_slot;
  const int32_t pick = ai_tenpai_table[0].hai;
  if (chosen >= 0 && chosen < TEHAI_SLOTS && ai_analysis.shanten_after[chosen] == 0 &&
      is_tile_code(pick) && all_opponents(s, [pick](int32_t o) { return settled(o, pick); }))
    return;

  auto candidate = [&](int32_t i, int32_t t) {
    return ai_analysis.shanten_after[i] == best &&
           all_opponents(s, [t](int32_t o) { return settled(o, t); });
  };
  auto lone_honour = [&](int32_t i, int32_t t) {
    return candidate(i, t) && is_honour(t) && held(t) == 1;
  };
  int32_t slot = first_slot(s, [&](int32_t i, int32_t t) { return lone_honour(i, t) && pub(t) == 3; });
  if (slot >= 0) return write(s, slot, 930, 0);
  slot = first_slot(s, [&](int32_t i, int32_t t) {
    return lone_honour(i, t) && ai_analysis.dora_value[t] == 0;
  });
  if (slot >= 0) return write(s, slot, 930, 10);
  slot = first_slot(s, lone_honour);
  if (slot >= 0) return write(s, slot, 930, 20);
  for (int32_t u = ai_analysis.ukeire_best; u >= 0; u--) {
    slot = first_slot(s, [&](int32_t i, int32_t t) {
      return candidate(i, t) && ai_analysis.ukeire_after[i] == u;
    });
    if (slot >= 0) return write(s, slot, 930, 110);
  }
}

namespace {

// A dora held alone: a single honour, or a single number tile with nothing of its suit within
// two ranks.
bool holds_lone_dora() {
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || held(t) != 1 || ai_analysis.dora_value[t] <= 0) continue;
    if (is_honour(t)) return true;
    if (held(t, -2) == 0 && held(t, -1) == 0 && held(t, 1) == 0 && held(t, 2) == 0) return true;
  }
  return false;
}

// Nobody at the table looks dangerous: no riichi, at most one meld each, no rich melds.
bool table_is_calm(int32_t s) {
  for (int32_t i = 1; i < SEATS; i++)
    if (in_riichi((s + i) % SEATS)) return false;
  for (int32_t i = 1; i < SEATS; i++)
    if (seat_player[(s + i) % SEATS].naki_count >= 2) return false;
  for (int32_t i = 1; i < SEATS; i++) {
    const naki& n = seat_naki[(s + i) % SEATS];
    if (n.yakuhai_count >= 1 && n.yakuhai_count + n.dora_count >= 3) return false;
  }
  for (int32_t i = 1; i < SEATS; i++) {
    const naki& n = seat_naki[(s + i) % SEATS];
    if (n.yakuhai_count == 0 && n.dora_count >= 2) return false;
  }
  return true;
}

}  // namespace

void ai_rule_960_tenpai_no_threat_swap() {
  const int32_t s = current_seat;
  if (s < 0 || s >= SEATS) return;
  const int32_t chosen = seat_tehai[s].discard_slot;
  if (chosen < 0 || chosen >= TEHAI_SLOTS || !is_tile_code(seat_tehai[s].hai[chosen])) return;
  const int32_t t0 = seat_tehai[s].hai[chosen];
  if (in_riichi(s) || !table_is_calm(s)) return;
  if (seat_kawa[s].count >= 13) return;
  if (ai_analysis.shanten_best != 0) return;
  if (seat_player[s].ai_flag != AI_FLAG_BETAORI) return;
  if (ai_analysis.shanten_after_hai[t0] == 0) return;
  if (!holds_lone_dora()) return;

  auto allowed = [](int32_t t) {
    return ai_analysis.may_discard[t] == 1 && ai_analysis.dora_value[t] == 0;
  };
  int32_t slot = first_slot(s, [&](int32_t, int32_t t) {
    return allowed(t) && is_honour(t) && held(t) == 2 && pub(t) == 2;
  });
  if (slot >= 0) return write(s, slot, 960, t0);
  for (int32_t v = 2; v >= 0; v--) {
    slot = first_slot(s, [&](int32_t, int32_t t) {
      return allowed(t) && guest_wind(s, t) && held(t) == 2 && pub(t) == v;
    });
    if (slot >= 0) return write(s, slot, 960, t0 + 100);
  }
  for (int32_t v = 2; v >= 0; v--) {
    slot = first_slot(s, [&](int32_t, int32_t t) {
      if (!allowed(t) || !is_number(t) || pub(t) != v || held(t) != 2) return false;
      if (rank(t) == 1) return held(t, 1) == 0 && held(t, 2) == 0;
      if (rank(t) == 9) return held(t, -1) == 0 && held(t, -2) == 0;
      return false;
    });
    if (slot >= 0) return write(s, slot, 960, t0 + 200);
  }
  slot = first_slot(s, [&](int32_t, int32_t t) {
    if (!allowed(t) || !is_number(t) || held(t) != 1) return false;
    if (rank(t) == 1) return held(t, 1) == 1 && held(t, 2) == 0;
    if (rank(t) == 9) return held(t, -1) == 1 && held(t, -2) == 0;
    return false;
  });
  if (slot >= 0) return write(s, slot, 960, t0 + 300);
  for (int32_t k = 0; k <= 4; k++) {
    slot = first_slot(s, [&](int32_t, int32_t t) {
      return allowed(t) && is_number(t) && held(t) == 1 &&
             (rank(t) == k + 1 || rank(t) == 9 - k) && held(t, -1) == 0 && held(t, 1) == 0;
    });
    if (slot >= 0) return write(s, slot, 960, t0 + 400);
  }
}
