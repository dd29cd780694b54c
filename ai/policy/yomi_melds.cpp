// What a seat's melds still allow: the meld-compatible yaku left to it, the tiles it can no
// longer win on, the tiles its remaining yaku need, and the yakuman its melds threaten.
#include <cstring>
#include <initializer_list>

#include "ai/policy/yomi.h"
#include "ai/policy/yomi_terms.h"
#include "state/yaku.h"

using namespace yomi_terms;

namespace {

// The ten yaku a meld can show, in the order of their columns.
enum : int32_t {
  COL_YAKUHAI,
  COL_TANYAO,
  COL_SANSHOKU,
  COL_ITTSU,
  COL_TOITOI,
  COL_SANANKOU,
  COL_DOUKOU,
  COL_SANKANTSU,
  COL_CHANTA,
  COL_HONITSU,
  COLS,
};
constexpr int32_t yomi_yaku_order[COLS] = {
    YAKU_YAKUHAI, YAKU_TANYAO,          YAKU_SANSHOKU,  YAKU_ITTSU,  YAKU_TOITOI,
    YAKU_SANANKOU, YAKU_SANSHOKU_DOUKOU, YAKU_SANKANTSU, YAKU_CHANTA, YAKU_HONITSU,
};

struct yaku_row {
  int32_t impossible[COLS];
  int32_t count() const {
    int32_t n = 0;
    for (int32_t c : impossible) n += c;
    return n;
  }
  bool possible(int32_t col) const { return impossible[col] == 0; }
  // Exactly the listed columns are still possible.
  bool only(int32_t col) const { return count() == COLS - 1 && possible(col); }
  bool only(int32_t a, int32_t b) const { return count() == COLS - 2 && possible(a) && possible(b); }
};

// The sanshoku of chis starting at r is dead: two melds that are no such chi, or a copy of
// its run used up in a suit still missing.
bool sanshoku_dead(const naki& m, int32_t r) {
  int32_t counted[3] = {0, 0, 0};
  int32_t misfits = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    if (meld_chi(m, j) && meld_number(m, j) && rank_of(m.hai[j]) == r && counted[meld_suit(m, j)] == 0)
      counted[meld_suit(m, j)] = 1;
    else
      misfits++;
  }
  if (misfits >= 2) return true;
  for (int32_t u = 0; u < 3; u++)
    if (counted[u] == 0)
      for (int32_t d = 0; d < 3; d++)
        if (sp_at(u, r + d) == 4) return true;
  return false;
}

// The straight of suit u is dead: two melds outside it, or a missing part with a tile used up.
bool ittsu_dead(const naki& m, int32_t u) {
  int32_t part[3] = {0, 0, 0};
  int32_t misfits = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    const int32_t r = rank_of(m.hai[j]);
    const bool run_start = r == 1 || r == 4 || r == 7;
    if (meld_chi(m, j) && meld_number(m, j) && meld_suit(m, j) == u && run_start && part[r / 3] == 0)
      part[r / 3] = 1;
    else
      misfits++;
  }
  if (misfits >= 2) return true;
  for (int32_t p = 0; p < 3; p++)
    if (part[p] == 0)
      for (int32_t d = 1; d <= 3; d++)
        if (sp_at(u, 3 * p + d) == 4) return true;
  return false;
}

// The three-colour triplets of number n are dead: two melds that are no triplet of n, or a
// suit still missing it with two copies already visible.
bool doukou_dead(const naki& m, int32_t n) {
  int32_t counted[3] = {0, 0, 0};
  int32_t misfits = 0;
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    if (meld_set(m, j) && meld_number(m, j) && rank_of(m.hai[j]) == n)
      counted[meld_suit(m, j)] = 1;
    else
      misfits++;
  }
  if (misfits >= 2) return true;
  for (int32_t u = 0; u < 3; u++)
    if (counted[u] == 0 && sp_at(u, n) >= 2) return true;
  return false;
}

void impossibility(int32_t s, yaku_row& row) {
  std::memset(&row, 0, sizeof row);
  const naki& m = seat_naki[s];
  if (!meld_used(m, 0)) return;  // no meld: everything is still open

  int32_t chis = 0, kans = 0, not_ankan = 0, chis_and_full_pons = 0;
  bool tanyao_breaker = false, chanta_breaker = false;
  int32_t suits_used[3] = {0, 0, 0};
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    const int32_t t = m.hai[j];
    const int32_t r = rank_of(t);
    if (meld_chi(m, j)) {
      chis++;
      chis_and_full_pons++;
      if (r == 1 || r == 7) tanyao_breaker = true;
      if (r >= 2 && r <= 6) chanta_breaker = true;
    } else {
      if (yaochuu_tile(t)) tanyao_breaker = true;
      if (number_tile(t) && r >= 2 && r <= 8) chanta_breaker = true;
      if (m.type[j] == NAKI_PON && sp(t) == 4) chis_and_full_pons++;
    }
    if (meld_kan(m, j)) kans++;
    if (m.type[j] != NAKI_ANKAN) not_ankan++;
    if (meld_number(m, j)) suits_used[meld_suit(m, j)] = 1;
  }

  row.impossible[COL_YAKUHAI] =
      m.yakuhai_count == 0 && (meld_used(m, 3) || yakuhai_all_seen_twice(s)) ? 1 : 0;
  row.impossible[COL_TANYAO] = tanyao_breaker ? 1 : 0;
  bool all_dead = true;
  for (int32_t r = 1; r <= 7; r++)
    if (!sanshoku_dead(m, r)) all_dead = false;
  row.impossible[COL_SANSHOKU] = all_dead ? 1 : 0;
  all_dead = true;
  for (int32_t u = 0; u < 3; u++)
    if (!ittsu_dead(m, u)) all_dead = false;
  row.impossible[COL_ITTSU] = all_dead ? 1 : 0;
  row.impossible[COL_TOITOI] = chis > 0 ? 1 : 0;
  row.impossible[COL_SANANKOU] = not_ankan >= 2 ? 1 : 0;
  all_dead = true;
  for (int32_t n = 1; n <= 9; n++)
    if (!doukou_dead(m, n)) all_dead = false;
  row.impossible[COL_DOUKOU] = all_dead ? 1 : 0;
  // Three kans: a chi never becomes a kan, nor a pon whose fourth copy is visible.
  row.impossible[COL_SANKANTSU] =
      kans < 2 || (kan_count >= 2 && kan_count - kans >= 2) || chis_and_full_pons >= 2 ? 1 : 0;
  row.impossible[COL_CHANTA] = chanta_breaker ? 1 : 0;
  row.impossible[COL_HONITSU] = suits_used[0] + suits_used[1] + suits_used[2] >= 2 ? 1 : 0;
}

// The suit of the seat's first number meld in slot order, or -1.
int32_t first_number_suit(const naki& m) {
  for (int32_t j = 0; j < 4; j++)
    if (meld_number(m, j)) return meld_suit(m, j);
  return -1;
}

void mark_value_tiles(int32_t s, int32_t max_seen) {
  int32_t list[5];
  yakuhai_list(s, list);
  for (int32_t t : list)
    if (sp(t) <= max_seen) mark_danger(s, t);
}

// What the yaku left by the melds rule out and point to, for one seat.
void read_one(int32_t s, const yaku_row& row) {
  yomi& y = seat_yomi[s];
  const naki& m = seat_naki[s];
  const player& p = seat_player[s];
  const int32_t impossible = row.count();
  std::memset(y.no_agari + 1, 0, sizeof(int32_t) * (HAI_CODES - 1));
  auto no_agari = [&y](int32_t t) { set_flag(y.no_agari, t); };
  auto no_agari_where = [&](auto&& keep) {
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && keep(t)) no_agari(t);
  };

  if (impossible == COLS) no_agari_where([](int32_t) { return true; });

  const bool yakuhai_case = row.only(COL_YAKUHAI) || row.only(COL_YAKUHAI, COL_SANSHOKU) ||
                            row.only(COL_YAKUHAI, COL_ITTSU) || row.only(COL_YAKUHAI, COL_DOUKOU);
  if (yakuhai_case && m.yakuhai_count == 0) mark_value_tiles(s, 1);

  if (row.only(COL_YAKUHAI) && p.naki_count >= 3 && m.yakuhai_count == 0)
    no_agari_where([](int32_t t) { return sp(t) >= 3; });

  if (row.only(COL_TANYAO)) no_agari_where([](int32_t t) { return yaochuu_tile(t); });

  // Two chis of one start in two suits: the third suit's run, with one copy left, is wanted.
  if ((row.only(COL_SANSHOKU) || row.only(COL_YAKUHAI, COL_SANSHOKU)) && p.naki_count >= 3)
    for (int32_t r = 1; r <= 7; r++) {
      int32_t has[3] = {0, 0, 0};
      for (int32_t j = 0; j < 4; j++)
        if (meld_chi(m, j) && meld_number(m, j) && rank_of(m.hai[j]) == r) has[meld_suit(m, j)] = 1;
      if (has[0] + has[1] + has[2] < 2) continue;
      for (int32_t u = 0; u < 3; u++)
        if (has[u] == 0)
          for (int32_t d = 0; d < 3; d++)
            if (sp_at(u, r + d) == 3) mark_danger(s, 10 * u + r + d);
    }

  if ((row.only(COL_ITTSU) || row.only(COL_YAKUHAI, COL_ITTSU)) && p.naki_count >= 3)
    for (int32_t u = 0; u < 3; u++) {
      int32_t part[3] = {0, 0, 0};
      for (int32_t j = 0; j < 4; j++) {
        const int32_t r = rank_of(m.hai[j]);
        if (meld_chi(m, j) && meld_number(m, j) && meld_suit(m, j) == u && (r == 1 || r == 4 || r == 7))
          part[r / 3] = 1;
      }
      if (part[0] + part[1] + part[2] != 2) continue;
      for (int32_t q = 0; q < 3; q++)
        if (part[q] == 0)
          for (int32_t d = 1; d <= 3; d++)
            if (sp_at(u, 3 * q + d) == 3) mark_danger(s, 10 * u + 3 * q + d);
    }

  if (row.only(COL_TOITOI)) no_agari_where([](int32_t t) { return sp(t) == 3; });

  if ((row.only(COL_DOUKOU) || row.only(COL_YAKUHAI, COL_DOUKOU)) && p.naki_count >= 2)
    for (int32_t n = 1; n <= 9; n++) {
      int32_t has[3] = {0, 0, 0};
      for (int32_t j = 0; j < 4; j++)
        if (meld_set(m, j) && meld_number(m, j) && rank_of(m.hai[j]) == n) has[meld_suit(m, j)] = 1;
      if (has[0] + has[1] + has[2] == 0) continue;
      for (int32_t u = 0; u < 3; u++)
        if (has[u] == 0 && sp_at(u, n) < 2) mark_danger(s, 10 * u + n);
    }

  if (row.only(COL_CHANTA))
    for (int32_t u = 0; u < 3; u++) {
      for (int32_t r = 4; r <= 6; r++) no_agari(10 * u + r);
      if (sp_at(u, 1) == 4) {
        no_agari(10 * u + 2);
        no_agari(10 * u + 3);
      }
      if (sp_at(u, 9) == 4) {
        no_agari(10 * u + 8);
        no_agari(10 * u + 7);
      }
    }

  if (row.only(COL_HONITSU)) {
    const int32_t f = first_number_suit(m);
    if (f >= 0) no_agari_where([f](int32_t t) { return number_tile(t) && t / 10 != f; });
  }

  if (row.only(COL_YAKUHAI, COL_TANYAO)) no_agari_where([](int32_t t) { return yaochuu_tile(t) && sp(t) >= 3; });

  if (row.only(COL_YAKUHAI, COL_CHANTA))
    no_agari_where([](int32_t t) { return number_tile(t) && rank_of(t) >= 4 && rank_of(t) <= 6 && sp(t) >= 3; });
}

// Melds that leave only value tiles among the small yaku: the seat is taken to wait on one,
// unless it shows one already or its melds and early discards point elsewhere.
void yakuhai_by_elimination(int32_t s, const yaku_row& row) {
  if (!row.possible(COL_YAKUHAI)) return;
  for (int32_t c : {COL_TANYAO, COL_SANSHOKU, COL_ITTSU, COL_TOITOI})
    if (row.possible(c)) return;
  const naki& m = seat_naki[s];
  const kawa& k = seat_kawa[s];
  if (m.yakuhai_count > 0) return;
  if (seat_player[s].naki_count == 3 && row.possible(COL_DOUKOU)) return;
  const int32_t early = kawa_slots(k) < 6 ? kawa_slots(k) : 6;
  const int32_t f = first_number_suit(m);
  int32_t terminals = 0, of_suit = 0;
  for (int32_t i = 0; i < early; i++) {
    const int32_t t = k.furiten_hai[i];
    if (number_tile(t) && (rank_of(t) == 1 || rank_of(t) == 9)) terminals++;
    if (number_tile(t) && t / 10 == f) of_suit++;
  }
  if (row.possible(COL_CHANTA) && terminals < 2) return;
  // With no number meld there is no suit to count, so a flush stays open.
  if (row.possible(COL_HONITSU) && of_suit < 2) return;
  int32_t list[5];
  yakuhai_list(s, list);
  for (int32_t t : list)
    if (sp(t) < 2 && seat_yomi[s].anpai[t] == 0) set_flag(seat_yomi[s].kikenhai, t);
}

// An open hand mixing suits, edges and middles can only hold a value tile for its yaku.
void open_mixed_hand(int32_t s) {
  const naki& m = seat_naki[s];
  const player& p = seat_player[s];
  if (p.naki_open <= 0 || p.naki_count == 4 || m.yakuhai_count != 0) return;
  bool chi = false, yaochuu = false, middle = false;
  int32_t suits[3] = {0, 0, 0};
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    if (meld_chi(m, j)) chi = true;
    if (meld_yaochuu(m, j))
      yaochuu = true;
    else
      middle = true;
    if (meld_number(m, j)) suits[meld_suit(m, j)] = 1;
  }
  if (!chi || !yaochuu || !middle || suits[0] + suits[1] + suits[2] < 2) return;
  int32_t list[5];
  yakuhai_list(s, list);
  for (int32_t t : list)
    if (sp(t) <= 1 && (dora_at(t) > 0 || m.dora_count >= 2 || p.naki_count >= 3))
      set_flag(seat_yomi[s].kikenhai, t);
}

}  // namespace

void yomi_read_naki() {
  yaku_row rows[SEATS];
  for (int32_t s = 0; s < SEATS; s++) impossibility(s, rows[s]);
  for (int32_t s = 0; s < SEATS; s++) read_one(s, rows[s]);
  for (int32_t s = 0; s < SEATS; s++) yakuhai_by_elimination(s, rows[s]);
  for (int32_t s = 0; s < SEATS; s++) {
    const int32_t n = rows[s].count();
    int32_t yaku = 0;
    if (n == COLS) {
      yaku = 99;
    } else if (n == COLS - 1) {
      for (int32_t c = 0; c < COLS; c++)
        if (rows[s].possible(c)) yaku = yomi_yaku_order[c];
    }
    seat_naki[s].yomi_yaku = yaku;
  }
  for (int32_t s = 0; s < SEATS; s++) open_mixed_hand(s);
}

namespace {

// The seat whose melds hold exactly `want` different tiles of first..last, and the first tile
// of that range it does not hold; false when no seat does.
bool yakuman_threat(int32_t first, int32_t last, int32_t want, int32_t& seat, int32_t& missing) {
  for (int32_t s = 0; s < SEATS; s++) {
    const naki& m = seat_naki[s];
    int32_t held[HAI_CODES] = {};
    int32_t kinds = 0;
    for (int32_t j = 0; j < 4; j++) {
      const int32_t t = m.hai[j];
      if (meld_used(m, j) && t >= first && t <= last && held[t] == 0) {
        held[t] = 1;
        kinds++;
      }
    }
    if (kinds != want) continue;
    seat = s;
    for (int32_t t = first; t <= last; t++)
      if (held[t] == 0) {
        missing = t;
        return true;
      }
  }
  return false;
}

}  // namespace

void yomi_mark_yakuman() {
  // No two seats can hold two dragon melds (or three wind melds) each: the first one found is it.
  int32_t s = 0, t = 0;
  if (yakuman_threat(HAI_HAKU, HAI_CHUN, 2, s, t) && sp(t) < 3) mark_danger(s, t);
  if (yakuman_threat(HAI_TON, HAI_PEI, 3, s, t) && sp(t) < 3) mark_danger(s, t);
}
