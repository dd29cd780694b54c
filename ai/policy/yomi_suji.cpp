// Suji marks: the weakly safe tiles of every seat, from the suji of its furiten tiles, walls
// of visible copies, its early discards, red fives and riichi tiles, an open all-simples hand,
// a late caller's passed tiles; with the last reading of three melds in one suit.
#include <cstring>
#include <initializer_list>

#include "ai/policy/yomi.h"
#include "ai/policy/yomi_terms.h"
#include "state/settings.h"

using namespace yomi_terms;

namespace {

// How sure a suji mark must be of the tile first.
enum mark_test : int32_t {
  PLAIN,      // not safe and not dangerous
  DORA_FREE,  // plain and no dora
  UNSAFE,     // not safe
  ALWAYS,
};

void mark(int32_t s, int32_t t, mark_test test) {
  if (!is_tile_code(t)) return;
  yomi& y = seat_yomi[s];
  if (test != ALWAYS && y.anpai[t] != 0) return;
  if ((test == PLAIN || test == DORA_FREE) && y.kikenhai[t] != 0) return;
  if (test == DORA_FREE && ai_analysis.dora_value[t] != 0) return;
  y.suji[t] = 1;
}

// A tile of the suit's rank window (rank outside 1-9: nothing).
void mark_rank(int32_t s, int32_t suit, int32_t rank, mark_test test) {
  if (rank >= 1 && rank <= 9) mark(s, 10 * suit + rank, test);
}

// What one seat's river says, gathered once per update.
struct river_view {
  int32_t covered[HAI_CODES];     // a furiten tile of the seat, or a tile it holds as a kan
  int32_t kan_tiles[HAI_CODES];   // its open and closed kans
  int32_t kawa_early[HAI_CODES];  // under an early riichi: its plain discards up to the riichi tile
  bool riichi_early;              // the riichi tile is one of its discards 2 to 8
};

void view_river(int32_t s, river_view& v) {
  std::memset(&v, 0, sizeof v);
  const yomi& y = seat_yomi[s];
  const kawa& k = seat_kawa[s];
  const naki& m = seat_naki[s];
  const int32_t n = kawa_slots(k);
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && (y.riichi_furiten[t] == 1 || y.passed[t] == 1)) v.covered[t] = 1;
  for (int32_t i = 0; i < n; i++) set_flag(v.covered, k.furiten_hai[i]);
  for (int32_t j = 0; j < 4; j++)
    if (meld_used(m, j) && (m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN)) {
      set_flag(v.kan_tiles, m.hai[j]);
      set_flag(v.covered, m.hai[j]);
    }
  const int32_t rs = riichi_slot(s);
  v.riichi_early = rs >= 1 && rs <= 7;
  if (v.riichi_early)
    for (int32_t i = 0; i <= rs; i++)
      if (k.hai[i] > 0 && k.aka[i] == 0) set_flag(v.kawa_early, k.hai[i]);
}

int32_t at(const int32_t* flags, int32_t t) { return hai_count_at(flags, t); }

// The riichi tile searched from slot `from`, or 0.
int32_t riichi_tile(int32_t s, int32_t from = 0) {
  const int32_t rs = riichi_slot(s, from);
  return rs < 0 ? 0 : seat_kawa[s].furiten_hai[rs];
}

// The seat's first `count` discards (fewer while its river is shorter).
int32_t first_slots(const kawa& k, int32_t count) { return kawa_slots(k) < count ? kawa_slots(k) : count; }

void main_suji(int32_t s, const river_view& v) {
  const kawa& k = seat_kawa[s];
  const yomi& y = seat_yomi[s];

  // 1. Riichi on a five from the seventh discard on, after an early terminal of its suit.
  if (in_riichi(s)) {
    const int32_t t = riichi_tile(s, 6);
    if (number_tile(t) && rank_of(t) == 5) {
      const int32_t r = t / 10;
      for (int32_t i = 0; i < first_slots(k, 3); i++) {
        if (k.furiten_hai[i] == 10 * r + 1) mark(s, 10 * r + 2, PLAIN);
        if (k.furiten_hai[i] == 10 * r + 9) mark(s, 10 * r + 8, PLAIN);
      }
    }
  }
  for (int32_t u = 0; u < 3; u++)
    for (int32_t d = 0; d < 3; d++) {
      const int32_t x = 10 * u + d + 1, m = 10 * u + d + 4, yy = 10 * u + d + 7;
      // 2. The suji of a covered 4, 5 or 6; an early riichi seat may have kept its other side.
      if (v.covered[m] == 1) {
        if (!v.riichi_early || v.kawa_early[m] == 0) {
          mark(s, x, PLAIN);
          mark(s, yy, PLAIN);
        } else {
          if (d == 0) mark(s, 10 * u + 1, PLAIN);
          if (d == 2) mark(s, 10 * u + 9, PLAIN);
          if (sp(x) >= 3) mark(s, x, PLAIN);
          if (sp(yy) >= 3) mark(s, yy, PLAIN);
        }
      }
      // 3. The middle of two covered or safe ends.
      if (v.covered[x] == 1 && (y.anpai[yy] == 1 || v.kan_tiles[yy] == 1)) mark(s, m, PLAIN);
      if (v.covered[yy] == 1 && (y.anpai[x] == 1 || v.kan_tiles[x] == 1)) mark(s, m, PLAIN);
      // 4-5. One end covered, the other side walled off.
      if (v.covered[x] == 1 && (sp_at(u, d + 5) == 4 || sp_at(u, d + 6) == 4)) mark(s, m, PLAIN);
      if (v.covered[yy] == 1 && (sp_at(u, d + 2) == 4 || sp_at(u, d + 3) == 4)) mark(s, m, PLAIN);
    }
  // 6-8. A used-up 5, 4 or 6 leaves its neighbours few waits.
  for (int32_t u = 0; u < 3; u++) {
    const int32_t b = 10 * u;
    if (sp_at(u, 5) == 4) {
      if (v.kawa_early[b + 6] == 0 && sp_at(u, 3) >= 2) mark(s, b + 3, PLAIN);
      if (v.kawa_early[b + 4] == 0 && sp_at(u, 7) >= 2) mark(s, b + 7, PLAIN);
    }
    if (sp_at(u, 4) == 4) {
      if (v.kawa_early[b + 5] == 0 && sp_at(u, 2) >= 2) mark(s, b + 2, PLAIN);
      if (v.kawa_early[b + 6] == 0 && sp_at(u, 3) >= 2) mark(s, b + 3, PLAIN);
    }
    if (sp_at(u, 6) == 4) {
      if (v.kawa_early[b + 4] == 0 && sp_at(u, 7) >= 2) mark(s, b + 7, PLAIN);
      if (v.kawa_early[b + 5] == 0 && sp_at(u, 8) >= 2) mark(s, b + 8, PLAIN);
    }
  }
  // 9. A riichi tile of 3-7 already thrown from the hand before: its neighbours.
  if (in_riichi(s)) {
    const int32_t rs = riichi_slot(s);
    const int32_t t = rs < 0 ? 0 : k.furiten_hai[rs];
    if (number_tile(t) && rank_of(t) >= 3 && rank_of(t) <= 7) {
      bool before = false;
      for (int32_t i = 0; i < rs; i++)
        if (k.furiten_hai[i] == t && k.tsumogiri[i] == 0) before = true;
      if (before) {
        mark(s, t - 1, UNSAFE);
        mark(s, t + 1, UNSAFE);
      }
    }
  }
}

void early_discards(int32_t s) {
  const kawa& k = seat_kawa[s];
  const int32_t n = kawa_slots(k);

  // 1. Both edge pairs of a suit thrown from the hand: a 2 or 8 thrown early shows its edge.
  int32_t low12[3] = {0, 0, 0}, high98[3] = {0, 0, 0};
  {
    int32_t thrown[HAI_CODES] = {};
    for (int32_t i = 0; i < n; i++)
      if (k.tsumogiri[i] == 0) set_flag(thrown, k.furiten_hai[i]);
    for (int32_t u = 0; u < 3; u++) {
      low12[u] = suit_rank(thrown, u, 1) && suit_rank(thrown, u, 2);
      high98[u] = suit_rank(thrown, u, 9) && suit_rank(thrown, u, 8);
    }
  }
  for (int32_t i = 0; i < first_slots(k, 4); i++) {
    const int32_t t = k.furiten_hai[i];
    if (!number_tile(t)) continue;
    const int32_t u = t / 10, a = (u + 1) % 3, b = (u + 2) % 3;
    const bool others = low12[a] || high98[a] || low12[b] || high98[b];
    if (rank_of(t) == 2 && (high98[u] || others)) mark(s, t - 1, DORA_FREE);
    if (rank_of(t) == 8 && (low12[u] || others)) mark(s, t + 1, DORA_FREE);
  }

  // 2-3. Early 2s and 8s (3s and 7s) of a seat that threw a terminal or honour early and did
  // not declare riichi among its first seven discards.
  if (k.count < 7) return;
  bool yaochuu = false, riichi = false;
  for (int32_t i = 0; i < first_slots(k, 7); i++) {
    if (yaochuu_tile(k.furiten_hai[i])) yaochuu = true;
    if (k.riichi[i] == 1) riichi = true;
  }
  if (!yaochuu || riichi) return;
  for (int32_t i = 0; i < first_slots(k, 4); i++) {
    const int32_t t = k.furiten_hai[i];
    if (!number_tile(t)) continue;
    if (rank_of(t) == 2) mark(s, t - 1, DORA_FREE);
    if (rank_of(t) == 8) mark(s, t + 1, DORA_FREE);
    if (rank_of(t) >= 3 && rank_of(t) <= 7) break;
  }
  if (k.count < 9) return;
  for (int32_t i = 0; i < first_slots(k, 3); i++) {
    const int32_t t = k.furiten_hai[i];
    if (!number_tile(t)) continue;
    if (rank_of(t) == 3) mark(s, t - 1, DORA_FREE);
    if (rank_of(t) == 7) mark(s, t + 1, DORA_FREE);
    if (rank_of(t) >= 4 && rank_of(t) <= 6) break;
  }
}

bool red_five(int32_t t, int32_t aka) { return aka == 1 && number_tile(t) && rank_of(t) == 5; }

void riichi_red_fives(int32_t s) {
  const kawa& k = seat_kawa[s];
  const yomi& y = seat_yomi[s];
  const int32_t rs = riichi_slot(s);
  // Before the riichi tile: the whole river while no riichi tile stands in it yet.
  const int32_t before = rs < 0 ? kawa_slots(k) : rs;
  for (int32_t i = 0; i < before; i++) {
    const int32_t t = k.furiten_hai[i];
    if (!red_five(t, k.aka[i])) continue;
    const int32_t u = t / 10;
    if (sp_at(u, 1) == 4 || sp_at(u, 2) == 4) mark_rank(s, u, 3, DORA_FREE);
    if (sp_at(u, 9) == 4 || sp_at(u, 8) == 4) mark_rank(s, u, 7, DORA_FREE);
  }
  for (int32_t i = 0; i < before; i++) {
    const int32_t t = k.furiten_hai[i];
    if (!red_five(t, k.aka[i])) continue;
    const int32_t u = t / 10;
    if (suit_rank(y.anpai, u, 1) == 1 && sp_at(u, 4) == 3) mark_rank(s, u, 4, ALWAYS);
    if (suit_rank(y.anpai, u, 9) == 1 && sp_at(u, 6) == 3) mark_rank(s, u, 6, ALWAYS);
  }
  if (rs < 0) return;
  const int32_t t = k.furiten_hai[rs];
  if (!red_five(t, k.aka[rs])) return;
  const int32_t u = t / 10;
  if (suit_rank(y.anpai, u, 1) == 1) mark_rank(s, u, 4, DORA_FREE);
  if (suit_rank(y.anpai, u, 4) == 1) mark_rank(s, u, 1, DORA_FREE);
  if (suit_rank(y.anpai, u, 9) == 1) mark_rank(s, u, 6, DORA_FREE);
  if (suit_rank(y.anpai, u, 6) == 1) mark_rank(s, u, 9, DORA_FREE);
  if (seat_player[s].naki_count < 4) {
    mark_rank(s, u, 3, PLAIN);
    mark_rank(s, u, 7, PLAIN);
  }
}

// The outside tiles of an early number discard: a 2 its 1, a 3 or 4 the two below, a 6 or 7
// the two above, an 8 its 9; a 5 (and a terminal) nothing.
void mark_outside(int32_t s, int32_t t) {
  if (!number_tile(t)) return;
  const int32_t u = t / 10, r = rank_of(t);
  if (r == 2) mark_rank(s, u, 1, PLAIN);
  if (r == 3 || r == 4) {
    mark_rank(s, u, r - 2, PLAIN);
    mark_rank(s, u, r - 1, PLAIN);
  }
  if (r == 6 || r == 7) {
    mark_rank(s, u, r + 1, PLAIN);
    mark_rank(s, u, r + 2, PLAIN);
  }
  if (r == 8) mark_rank(s, u, 9, PLAIN);
}

void outside_tiles(int32_t s) {
  const kawa& k = seat_kawa[s];
  const player& p = seat_player[s];
  const yomi& y = seat_yomi[s];
  if (p.naki_count >= 4) return;
  const int32_t first4 = first_slots(k, 4);

  // 1. A late riichi: the discards made well before it.
  const int32_t rs6 = riichi_slot(s, 6);
  if (in_riichi(s) && k.count >= 6 && rs6 >= 0)
    for (int32_t i = 0; i < first4; i++)
      if (rs6 > i + 5) mark_outside(s, k.furiten_hai[i]);
  // 2. A long river with three or more late discards from the hand.
  if (k.count >= 12) {
    int32_t from_hand = 0;
    for (int32_t i = 9; i < kawa_slots(k); i++)
      if (k.tsumogiri[i] == 0) from_hand++;
    if (from_hand >= 3)
      for (int32_t i = 0; i < first4; i++) mark_outside(s, k.furiten_hai[i]);
  }
  // 3. A riichi declared with a visible honour: its early discards' suji three apart.
  if (p.riichi_ji_discard == 1)
    for (int32_t i = 0; i < first4; i++) {
      const int32_t t = k.furiten_hai[i];
      if (!number_tile(t)) continue;
      const int32_t u = t / 10, r = rank_of(t);
      if (r >= 4 && r <= 6) {
        mark_rank(s, u, r - 3, PLAIN);
        mark_rank(s, u, r + 3, PLAIN);
      }
      if (r <= 3 && suit_rank(y.anpai, u, r + 6) == 1) mark_rank(s, u, r + 3, PLAIN);
      if (r >= 7 && suit_rank(y.anpai, u, r - 6) == 1) mark_rank(s, u, r - 3, PLAIN);
    }
}

// An open all-simples hand waits on no terminal or honour (unless it may be a straight).
void open_tanyao(int32_t s) {
  const naki& m = seat_naki[s];
  const player& p = seat_player[s];
  if (rule.kuitan != 1 || p.naki_count < 2 || m.yakuhai_count != 0 || !yakuhai_all_seen_twice(s)) return;
  bool simple_chi = false, yaochuu = false;
  int32_t suits[3] = {0, 0, 0};
  bool ittsu_open[3] = {false, false, false};
  for (int32_t j = 0; j < 4; j++) {
    if (!meld_used(m, j)) continue;
    if (meld_yaochuu(m, j)) yaochuu = true;
    if (!meld_number(m, j)) continue;
    const int32_t u = meld_suit(m, j), r = rank_of(m.hai[j]);
    suits[u] = 1;
    if (meld_chi(m, j) && r >= 2 && r <= 6) simple_chi = true;
    if (meld_chi(m, j) && r == 4) {
      ittsu_open[u] = true;
      for (int32_t q : {1, 2, 3, 7, 8, 9})
        if (sp_at(u, q) == 4) ittsu_open[u] = false;
    }
  }
  if (!simple_chi || yaochuu) return;
  const int32_t spread = suits[0] + suits[1] + suits[2];
  if (spread >= 2) {
    const int32_t straights = ittsu_open[0] + ittsu_open[1] + ittsu_open[2];
    for (int32_t u = 0; u < 3; u++) {
      if (straights == 1 && ittsu_open[u]) continue;
      mark_rank(s, u, 1, DORA_FREE);
      mark_rank(s, u, 9, DORA_FREE);
    }
    for (int32_t t = 31; t <= 37; t++) mark(s, t, DORA_FREE);
  } else if (spread == 1) {
    for (int32_t u = 0; u < 3; u++)
      if (suits[u] == 0) {
        mark_rank(s, u, 1, DORA_FREE);
        mark_rank(s, u, 9, DORA_FREE);
      }
  }
}

// Three melds in one suit, a chi among them, simples and edges both, and not one of each third
// of a straight: a flush in the making.
void three_melds_one_suit(int32_t s) {
  const naki& m = seat_naki[s];
  player& p = seat_player[s];
  if (p.naki_count != 3) return;
  int32_t score = 0;
  bool one_suit = true;
  for (int32_t j = 0; j < 3; j++)
    if (!meld_number(m, j) || meld_suit(m, j) != meld_suit(m, 0)) one_suit = false;
  if (one_suit) score += 1;
  bool chi = false, middle = false, edge = false;
  int32_t starts = 0;  // bits of the chis starting at 1, 4 and 7
  int32_t chis = 0;
  for (int32_t j = 0; j < 3; j++) {
    if (!meld_used(m, j)) continue;
    const int32_t r = rank_of(m.hai[j]);
    if (meld_chi(m, j)) {
      chi = true;
      chis++;
      if (r >= 2 && r <= 6) middle = true;
      if (r == 1 || r == 7) edge = true;
      if (r == 1 || r == 4 || r == 7) starts |= 1 << (r / 3);
    } else if (meld_number(m, j)) {
      if (r >= 2 && r <= 8) middle = true;
      if (r == 1 || r == 9) edge = true;
    }
  }
  if (chi) score += 10;
  if (one_suit) {
    if (middle) score += 100;
    if (edge) score += 1000;
    if (!(chis == 3 && starts == 7)) score += 10000;
  }
  if (score != 11111) return;

  const int32_t u = meld_suit(m, 0);
  p.flush_suspect = u + 1;
  for (int32_t r = 1; r <= 9; r++) mark_danger(s, 10 * u + r);
  for (int32_t t = 31; t <= 37; t++)
    if (sp(t) < 3) mark_danger(s, t);
  if (yakuhai_all_seen_twice(s)) {
    for (int32_t v = 0; v < 3; v++)
      if (v != u)
        for (int32_t r = 1; r <= 9; r++) mark(s, 10 * v + r, DORA_FREE);
  } else {
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t) && dora_at(t) > 0 && sp(t) < 3) mark_danger(s, t);
  }
}

// A terminal, 2 or 8 beside a used-up neighbour, with most of its own copies unseen, may be
// a pair or a single wait: no suji.
void no_chance_withdrawal(int32_t s) {
  int32_t* suji = seat_yomi[s].suji;
  for (int32_t u = 0; u < 3; u++) {
    const int32_t b = 10 * u;
    auto clear_if_live = [&](int32_t r) {
      if (sp_at(u, r) <= 1) suji[b + r] = 0;
    };
    if (sp_at(u, 2) == 4) clear_if_live(1);
    if (sp_at(u, 8) == 4) clear_if_live(9);
    if (sp_at(u, 3) == 4) {
      clear_if_live(1);
      clear_if_live(2);
    }
    if (sp_at(u, 7) == 4) {
      clear_if_live(8);
      clear_if_live(9);
    }
  }
}

}  // namespace

void yomi_mark_suji() {
  river_view views[SEATS];
  for (int32_t s = 0; s < SEATS; s++) {
    view_river(s, views[s]);
    std::memset(seat_yomi[s].suji + 1, 0, sizeof(int32_t) * (HAI_CODES - 1));
  }
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].naki_count < 4 && seat_naki[s].yomi_yaku != 24) main_suji(s, views[s]);
  // A riichi seat that seldom waits on a single honour: honours with two copies out.
  for (int32_t s = 0; s < SEATS; s++)
    if (in_riichi(s) && riichi_jihai_tanki_rare[s] == 1)
      for (int32_t t = 31; t <= 37; t++)
        if (dora_at(t) == 0 && sp(t) == 2) mark(s, t, PLAIN);
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].naki_count < 4) early_discards(s);
  for (int32_t s = 0; s < SEATS; s++)
    if (in_riichi(s)) riichi_red_fives(s);
  for (int32_t s = 0; s < SEATS; s++) outside_tiles(s);
  for (int32_t s = 0; s < SEATS; s++) open_tanyao(s);
  for (int32_t s = 0; s < SEATS; s++) three_melds_one_suit(s);
  // A late caller's passed tiles: the seat before it threw them and the caller did not take them.
  for (int32_t s = 0; s < SEATS; s++)
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (at(seat_yomi[s].naki_passed_live, t) == 1) mark(s, t, PLAIN);
  for (int32_t s = 0; s < SEATS; s++) no_chance_withdrawal(s);
}
