// Danger marks: the tiles a suspected flush or thirteen orphans needs, the tiles a four-meld
// hand may wait on, and dora against melded hands.
#include "ai/policy/yomi.h"
#include "ai/policy/yomi_terms.h"

using namespace yomi_terms;

namespace {

bool some_yaochuu_used_up() {
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (yaochuu_tile(t) && seen_public[t] == 4) return true;
  return false;
}

int32_t melds_in(const naki& m, int32_t first, int32_t last) {
  int32_t n = 0;
  for (int32_t j = 0; j < 4; j++)
    if (meld_used(m, j) && m.hai[j] >= first && m.hai[j] <= last) n++;
  return n;
}

// An honour with two copies visible waits only as the pair of a hand that makes it worth it:
// a dora, the fourth wind of three wind melds, the third dragon of two dragon melds.
void mark_honour(int32_t s, int32_t t) {
  if (sp(t) == 2) {
    const naki& m = seat_naki[s];
    const bool wind = t <= HAI_PEI;
    const bool worth = dora_at(t) > 0 || (wind && melds_in(m, HAI_TON, HAI_PEI) == 3) ||
                       (!wind && melds_in(m, HAI_HAKU, HAI_CHUN) == 2);
    if (!worth) return;
  }
  mark_danger(s, t);
}

void mark_dora(int32_t s, int32_t max_seen) {
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && dora_at(t) > 0 && sp(t) <= max_seen) mark_danger(s, t);
}

void mark_where(int32_t s, bool (*pick)(int32_t), int32_t max_seen) {
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && pick(t) && sp(t) <= max_seen) mark_danger(s, t);
}

// Thirteen orphans read from early simples and later terminals and honours thrown from the hand.
bool kokushi_by_switch(int32_t s) {
  const kawa& k = seat_kawa[s];
  const int32_t n = kawa_slots(k);
  if (k.count <= 8) return false;
  for (int32_t i = 0; i < 6 && i < n; i++)
    if (yaochuu_tile(k.furiten_hai[i])) return false;
  int32_t first = -1;
  for (int32_t i = 0; i < n; i++)
    if (yaochuu_tile(k.furiten_hai[i])) {
      first = i;
      break;
    }
  if (first < 0) return false;
  for (int32_t i = first + 1; i < n; i++)
    if (k.tsumogiri[i] == 0 && is_tile_code(k.furiten_hai[i]) && !yaochuu_tile(k.furiten_hai[i])) return false;
  return true;
}

// Thirteen orphans read from few terminals and honours among the first discards.
bool kokushi_by_count(int32_t s) {
  const kawa& k = seat_kawa[s];
  if (k.count <= 9) return false;
  const int32_t window = k.count >= 12 ? 12 : 10;
  const int32_t limit = k.count >= 12 ? 3 : 2;
  int32_t y = 0;
  for (int32_t i = 0; i < window && i < kawa_slots(k); i++)
    if (yaochuu_tile(k.furiten_hai[i])) y++;
  return y < limit;
}

}  // namespace

void yomi_mark_danger() {
  const bool kokushi_open = !some_yaochuu_used_up();
  bool honour_dora_live = false;
  for (int32_t t = 31; t <= 37; t++)
    if (dora_at(t) > 0 && sp(t) <= 1) honour_dora_live = true;

  // 1. A suspected flush: its suit, its honours, and live dora.
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (p.flush_suspect < 1 || p.flush_suspect > 3 || p.fold_suspicion > 3) continue;
    const int32_t f = p.flush_suspect - 1;
    for (int32_t r = 1; r <= 9; r++) mark_danger(s, 10 * f + r);
    for (int32_t t = 31; t <= 37; t++) mark_honour(s, t);
    mark_dora(s, 1);
  }
  // 2-3. Thirteen orphans, while every terminal and honour kind is still live.
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (p.naki_count != 0 || !kokushi_open) continue;
    if ((p.fold_suspicion < 3 && kokushi_by_switch(s)) || kokushi_by_count(s)) mark_where(s, yaochuu_tile, 4);
  }
  for (int32_t s = 0; s < SEATS; s++) {
    const naki& m = seat_naki[s];
    const player& p = seat_player[s];
    if (p.naki_count == 4) {
      // 4. A single wait: any dora still live.
      mark_dora(s, 2);
      // 5. Four melds in one suit and the honours.
      int32_t suits[3] = {0, 0, 0};
      for (int32_t j = 0; j < 4; j++)
        if (meld_number(m, j)) suits[meld_suit(m, j)] = 1;
      if (suits[0] + suits[1] + suits[2] == 1) {
        const int32_t u = suits[0] ? 0 : (suits[1] ? 1 : 2);
        for (int32_t r = 1; r <= 9; r++) mark_danger(s, 10 * u + r);
        for (int32_t t = 31; t <= 37; t++)
          if (sp(t) < 3) mark_honour(s, t);
      }
      // 6-7. Four honour sets, four terminal or honour sets.
      bool honours = true, yaochuu = true;
      for (int32_t j = 0; j < 4; j++) {
        if (!meld_set(m, j) || !meld_honour(m, j)) honours = false;
        if (!meld_set(m, j) || !yaochuu_tile(m.hai[j])) yaochuu = false;
      }
      if (honours) mark_where(s, honour_tile, 2);
      if (yaochuu) mark_where(s, yaochuu_tile, 2);
    }
    // 8. A value-tile meld and more: dora nobody has seen.
    if (p.naki_count >= 2 && m.yakuhai_count > 0) mark_dora(s, 0);
    // 9. A live honour dora against an outside hand without a value tile.
    if (honour_dora_live && p.naki_open > 0 && m.yakuhai_count == 0) {
      bool yaochuu_meld = false;
      for (int32_t j = 0; j < 4; j++)
        if (meld_yaochuu(m, j)) yaochuu_meld = true;
      if (yaochuu_meld)
        for (int32_t t = 31; t <= 37; t++)
          if (dora_at(t) > 0 && sp(t) <= 1) mark_danger(s, t);
    }
  }
}
