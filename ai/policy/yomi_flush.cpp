// Whether a seat is collecting one suit for a flush: raised from its discard pattern and its
// melds, kept from update to update, and dropped when the hand needs no flush for its value or
// its discards contradict one.
#include <cstring>

#include "ai/policy/yomi.h"
#include "ai/policy/yomi_terms.h"
#include "state/settings.h"

using namespace yomi_terms;

namespace {

// What the melds of a seat show, in the terms of the flush reading.
struct meld_shape {
  int32_t honour = 0;       // honour melds
  int32_t chis = 0;
  int32_t edge = 0;         // number melds at a suit's edge
  int32_t middle = 0;       // other number melds
  int32_t in_suit[3] = {};  // number melds per suit
  bool closed_kan = false;
  bool guest_wind_set = false;  // a pon or kan of a guest wind
};

meld_shape shape_of(int32_t s) {
  meld_shape h;
  const naki& m = seat_naki[s];
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    if (m.type[j] == NAKI_ANKAN) h.closed_kan = true;
    if (meld_set(m, j) && is_guest_wind(s, m.hai[j])) h.guest_wind_set = true;
    if (meld_honour(m, j)) h.honour++;
    if (!meld_number(m, j)) continue;
    h.in_suit[meld_suit(m, j)]++;
    if (meld_chi(m, j)) h.chis++;
    if (meld_edge(m, j))
      h.edge++;
    else
      h.middle++;
  }
  return h;
}

bool number_melds_only_in(const meld_shape& h, int32_t u) {
  for (int32_t v = 0; v < 3; v++)
    if (v != u && h.in_suit[v] > 0) return false;
  return true;
}

// Steps 1-12: the suit the discards (and melds) point to, written when the evidence holds.
void read_discards(int32_t s) {
  const kawa& k = seat_kawa[s];
  const naki& m = seat_naki[s];
  player& p = seat_player[s];
  const int32_t n = kawa_slots(k);

  int32_t suit_weight[4] = {0, 0, 0, 0};  // evidence against collecting each suit (3: honours)
  int32_t middle_weight[3] = {0, 0, 0};   // how central the discards of each suit were
  int32_t discarded[HAI_CODES] = {};
  int32_t yaochuu_discards = 0;
  for (int32_t i = 0; i < n; i++) {
    const int32_t t = k.furiten_hai[i];
    if (!is_tile_code(t)) continue;
    const int32_t u = t / 10;
    suit_weight[u] += k.count - i;  // the first discard weighs most
    discarded[t]++;
    if (number_tile(t)) {
      const int32_t w = rank_of(t) <= 5 ? rank_of(t) : 10 - rank_of(t);
      suit_weight[u] += w;
      middle_weight[u] += w;
      if (ai_analysis.dora_value[t] > 0) suit_weight[u] += 4;
      if (k.aka[i] == 1) suit_weight[u] += 4;
    }
    if (is_yaochuu(t)) yaochuu_discards++;
  }

  const meld_shape h = shape_of(s);
  for (int32_t j = 0; j < 4; j++)
    if (meld_number(m, j)) {
      const int32_t u = meld_suit(m, j);
      suit_weight[u] -= 10;
      suit_weight[(u + 1) % 3] += 10;
      suit_weight[(u + 2) % 3] += 10;
    }

  if (p.naki_open > 0 && m.yakuhai_count == 0) {
    int32_t bonus = 0;
    if (yakuhai_all_seen_twice(s)) bonus += 3;
    if (h.honour > 0) bonus += 3;
    if (h.chis > 0) bonus += 3;
    if (h.edge > 0) bonus += 4;
    if (h.edge > 0 && h.middle > 0) bonus += 5;
    for (int32_t u = 0; u < 3; u++)
      if (h.in_suit[u] == 0) suit_weight[u] += bonus;
  }

  const int32_t closed_bonus = p.naki_count == 0 ? 20 : 0;
  int32_t first_meld_bonus = 0;
  if (k.count >= 10 && p.naki_open == 1 && meld_used(m, 0)) {
    const int32_t r = rank_of(m.hai[0]);
    const bool edge_chi = meld_chi(m, 0) && meld_number(m, 0) && (r == 1 || r == 7);
    const bool guest_set = meld_set(m, 0) && is_guest_wind(s, m.hai[0]);
    if (edge_chi || guest_set) first_meld_bonus = 10;
  }

  if (p.naki_count == 2 && h.honour == 2)
    for (int32_t u = 0; u < 3; u++) suit_weight[u] += suit_weight[u] * 7 / 10;
  if (p.naki_count == 3 && h.honour == 3)
    for (int32_t u = 0; u < 3; u++) suit_weight[u] *= 2;
  {
    const bool number = meld_number(m, 0) || meld_number(m, 1);
    const bool guest = (meld_used(m, 0) && is_guest_wind(s, m.hai[0])) ||
                       (meld_used(m, 1) && is_guest_wind(s, m.hai[1]));
    if (number && guest)
      for (int32_t u = 0; u < 3; u++) suit_weight[u] *= 2;
  }
  for (int32_t j = 0; j < 4; j++)
    if (meld_number(m, j)) middle_weight[meld_suit(m, j)] -= 5;

  int32_t candidate = 0;
  for (int32_t u = 0; u < 3; u++) {
    const int32_t a = (u + 1) % 3, b = (u + 2) % 3;
    if (middle_weight[a] < middle_weight[u] || middle_weight[b] < middle_weight[u]) continue;
    if (suit_weight[u] > k.count / 3 + 10) continue;
    if (suit_weight[a] < 33 || suit_weight[b] < 33) continue;
    if (suit_weight[a] + suit_weight[b] < 100 - closed_bonus - 15 * h.honour - first_meld_bonus) continue;
    if (!(suit_weight[3] <= 50 || p.flush_suspect == u + 1 || k.count >= 15)) continue;
    candidate = u + 1;
  }
  if (candidate == 0) return;

  const int32_t f = candidate - 1;
  bool withdraw = false;
  if (p.naki_count <= 2 && yaochuu_discards > k.count * 2 / 3) withdraw = true;
  bool other_riichi = false;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != s && seat_player[o].riichi == 1) other_riichi = true;
  if (other_riichi) {
    int32_t standing[HAI_CODES] = {};
    for (int32_t i = 0; i < n; i++)
      if (is_tile_code(k.hai[i])) standing[k.hai[i]]++;
    int32_t pairs = 0;
    for (int32_t c : standing) pairs += c >= 2 ? 1 : 0;
    if (pairs >= 4) withdraw = true;
  }
  if (p.fold_suspicion >= 3) withdraw = true;
  // A flush collector throws the middle tiles of the other suits; one that threw none of
  // either other suit is not read as one.
  int32_t other_middles = 0;
  for (int32_t u = 0; u < 3; u++)
    if (u != f)
      for (int32_t r = 4; r <= 6; r++) other_middles += discarded[10 * u + r];
  if (other_middles == 0) withdraw = true;
  if (withdraw) return;

  const bool cheap_open_hand = p.naki_open > 0 && m.yakuhai_count == 0 && m.dora_count == 0 &&
                               !h.closed_kan && h.honour > 0 && h.chis > 0;
  if (!cheap_open_hand) p.flush_suspect = candidate;
}

// Steps 13-14: melds alone that point to one suit.
void read_melds(int32_t s) {
  const naki& m = seat_naki[s];
  player& p = seat_player[s];
  if (m.yakuhai_count != 0) return;
  const meld_shape h = shape_of(s);

  if (p.naki_count >= 3 && h.chis > 0)
    for (int32_t u = 0; u < 3; u++)
      if (number_melds_only_in(h, u)) {
        p.flush_suspect = u + 1;
        break;
      }

  if (p.naki_count < 2) return;
  for (int32_t u = 0; u < 3; u++) {
    if (!number_melds_only_in(h, u)) continue;
    if (rule.kuitan == 0 ? h.middle == 0 : (h.edge == 0 || h.middle == 0)) continue;
    if (h.chis == 0) continue;
    if (p.naki_open == 2) {
      bool chi_at[10] = {};
      for (int32_t j = 0; j < 4; j++)
        if (meld_chi(m, j) && meld_number(m, j) && meld_suit(m, j) == u) chi_at[rank_of(m.hai[j])] = true;
      // Two thirds of a straight with its last third still live may be a straight instead.
      const bool high_live = sp_at(u, 7) < 4 && sp_at(u, 8) < 4 && sp_at(u, 9) < 4;
      const bool low_live = sp_at(u, 1) < 4 && sp_at(u, 2) < 4 && sp_at(u, 3) < 4;
      if (chi_at[1] && chi_at[4] && high_live) continue;
      if (chi_at[4] && chi_at[7] && low_live) continue;
    }
    if (!yakuhai_all_seen_twice(s)) continue;
    p.flush_suspect = u + 1;
    break;
  }
}

// Meld fu of the seat's pons and kans (closed kans 16, open kans 8, pons 2; doubled for a
// terminal or honour).
int32_t meld_fu(const naki& m) {
  int32_t fu = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_set(m, j)) continue;
    int32_t f = 0;
    if (m.type[j] == NAKI_PON) f = 2;
    if (m.type[j] == NAKI_MINKAN) f = 8;
    if (m.type[j] == NAKI_ANKAN) f = 16;
    fu += yaochuu_tile(m.hai[j]) ? 2 * f : f;
  }
  return fu;
}

// Step 15: the flush is what the hand needs for its value.
bool flush_value(int32_t s, int32_t f) {
  const naki& m = seat_naki[s];
  if (m.yakuhai_count > 0) return true;
  int32_t list[5];
  yakuhai_list(s, list);
  for (int32_t t : list)
    if (sp(t) >= 2) return true;
  if (m.dora_count > 0) return true;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t) || ai_analysis.dora_value[t] <= 0) continue;
    if (number_tile(t) && t / 10 == f && sp(t) < 4) return true;
    if (honour_tile(t) && sp(t) < 3) return true;
  }
  if (ai_analysis.aka_unseen[10 * f + 5] == 1) return true;
  if (!shape_of(s).guest_wind_set) return true;
  return meld_fu(m) >= 30;
}

// Step 16: discards or melds that a collector of suit f would not make.
bool contradicted(int32_t s, int32_t f) {
  const kawa& k = seat_kawa[s];
  const int32_t n = kawa_slots(k);
  bool seen_f = false;
  for (int32_t i = 0; i < n; i++) {
    const int32_t t = k.hai[i];
    if (!is_tile_code(t)) continue;
    if (number_tile(t) && t / 10 == f) {
      seen_f = true;
    } else if (seen_f && k.tsumogiri[i] == 0 && number_tile(t)) {
      return true;
    }
  }
  const meld_shape h = shape_of(s);
  if (!number_melds_only_in(h, f)) return true;
  if (k.count <= 12 - seat_player[s].naki_count) {
    // The latest discards from the hand, back to the last one of suit f or an honour; a tile
    // thrown from the draw tells nothing about the hand and is passed over.
    for (int32_t i = n - 1; i >= 0; i--) {
      const int32_t t = k.furiten_hai[i];
      if (!is_tile_code(t) || k.tsumogiri[i] == 1) continue;
      if (honour_tile(t) || t / 10 == f) break;
      return true;
    }
  }
  return false;
}

}  // namespace

void yomi_read_flush() {
  for (int32_t s = 0; s < SEATS; s++)
    if (!in_riichi(s)) read_discards(s);
  for (int32_t s = 0; s < SEATS; s++) read_melds(s);
  for (int32_t s = 0; s < SEATS; s++) {
    player& p = seat_player[s];
    if (in_riichi(s) || p.flush_suspect <= 0) continue;
    const int32_t f = p.flush_suspect - 1;
    if (f > 2) {  // no suit: nothing to keep
      p.flush_suspect = 0;
      continue;
    }
    if (!flush_value(s, f) || contradicted(s, f)) p.flush_suspect = 0;
  }
}
