// The terms the passes of the opponent reading share: value tiles and guest winds of a seat,
// meld shapes, river walks, and the guarded reads and marks by tile code or by suit and rank.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace yomi_terms {

inline bool in_riichi(int32_t s) { return seat_player[s].riichi == 1 || seat_player[s].riichi_pending == 1; }

// Seat wind, round wind and the three dragons (a double wind stands twice).
inline void yakuhai_list(int32_t s, int32_t list[5]) {
  list[0] = seat_wind_hai(s);
  list[1] = round_wind_hai();
  list[2] = HAI_HAKU;
  list[3] = HAI_HATSU;
  list[4] = HAI_CHUN;
}

// Every value tile of the seat has two or more copies visible: a value-tile pair is unlikely.
inline bool yakuhai_all_seen_twice(int32_t s) {
  int32_t list[5];
  yakuhai_list(s, list);
  for (int32_t t : list)
    if (hai_count_at(seen_public, t) < 2) return false;
  return true;
}

inline bool is_guest_wind(int32_t s, int32_t t) {
  return t >= HAI_TON && t <= HAI_PEI && t != seat_wind_hai(s) && t != round_wind_hai();
}

inline bool yaochuu_tile(int32_t t) { return is_tile_code(t) && is_yaochuu(t); }
inline bool number_tile(int32_t t) { return is_tile_code(t) && t < 30; }
inline bool honour_tile(int32_t t) { return is_tile_code(t) && t > 30; }
inline int32_t rank_of(int32_t t) { return t % 10; }

// Copies visible of tile t; codes that are no tile read 0.
inline int32_t sp(int32_t t) { return is_tile_code(t) ? seen_public[t] : 0; }

// Copies visible of rank r of number suit u, through the guarded rank accessor: a rank outside
// 1-9 reads 0, so a 9 is never next to the next suit's 1.
inline int32_t sp_at(int32_t suit, int32_t rank) { return suit_rank(seen_public, suit, rank); }

inline int32_t dora_at(int32_t t) { return is_tile_code(t) ? ai_analysis.dora_value[t] : 0; }

// Sets flags[t] for a real tile only.
inline void set_flag(int32_t* flags, int32_t t) {
  if (is_tile_code(t)) flags[t] = 1;
}

// The danger marks of the reading go only on tiles the seat is not known to let pass.
inline void mark_danger(int32_t s, int32_t t) {
  const yomi& y = seat_yomi[s];
  if (is_tile_code(t) && y.anpai[t] == 0 && y.passed[t] == 0) seat_yomi[s].kikenhai[t] = 1;
}

// ---- Melds ----

inline bool meld_used(const naki& m, int32_t j) { return m.hai[j] > 0; }
inline bool meld_chi(const naki& m, int32_t j) { return meld_used(m, j) && m.type[j] == NAKI_CHI; }
// Every meld that is not a chi counts as a pon or kan.
inline bool meld_set(const naki& m, int32_t j) { return meld_used(m, j) && m.type[j] != NAKI_CHI; }
inline bool meld_number(const naki& m, int32_t j) { return number_tile(m.hai[j]); }
inline bool meld_honour(const naki& m, int32_t j) { return m.hai[j] > 30; }
inline int32_t meld_suit(const naki& m, int32_t j) { return m.hai[j] / 10; }
inline bool meld_kan(const naki& m, int32_t j) { return meld_used(m, j) && m.type[j] >= NAKI_MINKAN; }
// A chi starting at 1 or 7, or a pon or kan of a terminal or honour.
inline bool meld_yaochuu(const naki& m, int32_t j) {
  if (!meld_used(m, j)) return false;
  const int32_t t = m.hai[j];
  if (m.type[j] == NAKI_CHI) return rank_of(t) == 1 || rank_of(t) == 7;
  return yaochuu_tile(t);
}
// A number meld at a suit's edge: a chi starting at 1 or 7, a pon or kan of a 1 or 9.
inline bool meld_edge(const naki& m, int32_t j) { return meld_number(m, j) && meld_yaochuu(m, j); }

// ---- Rivers ----

inline int32_t kawa_slots(const kawa& k) { return k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count); }

// The river slot of the seat's riichi tile, searched from slot `from`; -1 when there is none.
inline int32_t riichi_slot(int32_t s, int32_t from = 0) {
  const kawa& k = seat_kawa[s];
  for (int32_t i = from < 0 ? 0 : from; i < kawa_slots(k); i++)
    if (k.riichi[i] == 1) return i;
  return -1;
}

}  // namespace yomi_terms
