// The visible-copy count and the rebuild of the opponent reading, with its safe-tile pass.
#include "ai/policy/yomi.h"

#include <cstring>

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"

namespace {


void add_at(int32_t* counts, int32_t t, int32_t n) {
  if (t >= 0 && t < HAI_CODES) counts[t] += n;
}

int32_t kawa_slots(const kawa& k) { return k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count); }

// Tile d (0-2) of a chi starting at t; 0 where the run would leave its suit (a chi is never
// called from an 8 or 9, but a record may hold anything).
int32_t chi_tile(int32_t t, int32_t d) { return (t > 0 && t < 30 && t % 10 + d <= 9) ? t + d : 0; }

bool is_kan(int32_t type) { return type == NAKI_MINKAN || type == NAKI_ANKAN; }
bool is_robbed(int32_t type) { return type == NAKI_ANKAN_ROBBED || type == NAKI_KAKAN_ROBBED; }

// The five among a meld's tiles (a chi's three, another meld's one), or 0.
int32_t meld_five(const naki& m, int32_t j) {
  const int32_t t = m.hai[j];
  if (m.type[j] == NAKI_CHI) {
    for (int32_t d = 0; d < 3; d++)
      if (is_tile_code(t + d) && (t + d) % 10 == 5 && t + d < 30) return t + d;
    return 0;
  }
  return (is_tile_code(t) && t < 30 && t % 10 == 5) ? t : 0;
}

}  // namespace

void yomi_count_visible() {
  std::memset(seen_public, 0, sizeof seen_public);
  std::memset(seen_public_aka, 0, sizeof seen_public_aka);
  // Rivers: a discard called away shows 0 and counts in entry 0; its meld counts it below.
  for (int32_t s = 0; s < SEATS; s++) {
    const kawa& k = seat_kawa[s];
    for (int32_t i = 0; i < kawa_slots(k); i++) {
      add_at(seen_public, k.hai[i], 1);
      if (k.aka[i] != 0) add_at(seen_public_aka, k.hai[i], 1);
    }
  }
  const int32_t shown = dora_count < 0 ? 0 : (dora_count > 5 ? 5 : dora_count);
  for (int32_t i = 0; i < shown; i++) {
    const yama_hai& x = yama[130 - 2 * i];
    add_at(seen_public, x.hai, 1);
    if (x.aka != 0) add_at(seen_public_aka, x.hai, 1);
  }
  for (int32_t s = 0; s < SEATS; s++) {
    const naki& m = seat_naki[s];
    for (int32_t j = 0; j < 4; j++) {
      const int32_t t = m.hai[j];
      if (t == 0 || is_robbed(m.type[j])) continue;
      if (m.type[j] == NAKI_CHI) {
        for (int32_t d = 0; d < 3; d++)
          if (chi_tile(t, d) != 0) add_at(seen_public, chi_tile(t, d), 1);
      } else {
        add_at(seen_public, t, is_kan(m.type[j]) ? 4 : 3);
      }
      if (m.aka[j] != 0) {
        const int32_t five = meld_five(m, j);
        if (five != 0) seen_public_aka[five]++;
      }
    }
  }

  const int32_t* dora = ai_analysis.dora_value;
  for (int32_t s = 0; s < SEATS; s++) {
    naki& m = seat_naki[s];
    m.dora_count = 0;
    for (int32_t j = 0; j < 4; j++) {
      const int32_t t = m.hai[j];
      if (t <= 0) continue;
      if (m.type[j] == NAKI_CHI) {
        for (int32_t d = 0; d < 3; d++) m.dora_count += hai_count_at(dora, chi_tile(t, d));
      } else if (m.type[j] == NAKI_PON) {
        m.dora_count += 3 * hai_count_at(dora, t);
      } else if (is_kan(m.type[j])) {
        m.dora_count += 4 * hai_count_at(dora, t);
      }
      if (m.aka[j] > 0) m.dora_count++;
    }
  }
  for (int32_t s = 0; s < SEATS; s++) {
    naki& m = seat_naki[s];
    const int32_t list[5] = {seat_wind_hai(s), round_wind_hai(), HAI_HAKU, HAI_HATSU, HAI_CHUN};
    m.yakuhai_count = 0;
    for (int32_t e = 0; e < 5; e++)
      for (int32_t j = 0; j < 4; j++)
        if (m.hai[j] == list[e]) {
          m.yakuhai_count++;
          break;
        }
  }
}

namespace {

bool is_yaochuu_kind(int32_t t) { return is_tile_code(t) && is_yaochuu(t); }

// A position outside a suit, or a tile whose four copies are all visible.
bool dead(int32_t x) { return x % 10 == 0 || hai_count_at(seen_public, x) == 4; }

bool has_meld(int32_t s) { return seat_naki[s].hai[0] != 0; }

// Safe-tile pass: the seat's river, its riichi furiten, the no-chance rules and, last,
// its same-turn furiten.
void safe_tile_pass() {
  bool kokushi_impossible = true;
  for (int32_t s = 0; s < SEATS; s++)
    if (seat_player[s].naki_count <= 0) kokushi_impossible = false;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_yaochuu_kind(t) && seen_public[t] == 4) kokushi_impossible = true;

  for (yomi& y : seat_yomi) std::memset(y.anpai, 0, sizeof y.anpai);
  auto mark = [](int32_t s, int32_t t) {
    if (t >= 0 && t < HAI_CODES) seat_yomi[s].anpai[t] = 1;
  };
  // A terminal is marked only where thirteen orphans is out of the question.
  auto mark_no_chance = [&](int32_t s, int32_t t) {
    const int32_t n = t % 10;
    if ((n == 1 || n == 9) && !has_meld(s) && !kokushi_impossible) return;
    mark(s, t);
  };

  // 3. The river, called-away discards included.
  for (int32_t s = 0; s < SEATS; s++) {
    const kawa& k = seat_kawa[s];
    for (int32_t i = 0; i < kawa_slots(k); i++)
      if (is_tile_code(k.furiten_hai[i])) mark(s, k.furiten_hai[i]);
  }
  // 4. Riichi furiten.
  for (int32_t s = 0; s < SEATS; s++) {
    if (seat_player[s].riichi_stick != 1) continue;
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (t % 10 != 0 && seat_yomi[s].riichi_furiten[t] == 1) mark(s, t);
  }
  // 5. Honours with three copies out once nobody can hold thirteen orphans.
  if (kokushi_impossible)
    for (int32_t s = 0; s < SEATS; s++)
      for (int32_t t = 31; t <= 37; t++)
        if (seen_public[t] >= 3) mark(s, t);
  // 6. No chance: the last copy of a tile whose neighbours are gone.
  for (int32_t u = 0; u < 3; u++) {
    for (int32_t n = 1; n <= 9; n++) {
      const int32_t t = 10 * u + n;
      if (seen_public[t] == 3 && dead(t - 1) && dead(t + 1))
        for (int32_t s = 0; s < SEATS; s++) mark_no_chance(s, t);
    }
    for (int32_t n = 1; n <= 8; n++) {
      const int32_t t = 10 * u + n;
      if (!dead(t - 1) || !dead(t + 2)) continue;
      for (int32_t s = 0; s < SEATS; s++) {
        if (seen_public[t] == 3) mark_no_chance(s, t);
        if (seen_public[t + 1] == 3) mark_no_chance(s, t + 1);
      }
    }
  }
  // 7-8. Melded seats cannot wait on a single honour's last copy; four melds leave one tile.
  for (int32_t s = 0; s < SEATS; s++) {
    if (seat_player[s].naki_count > 0)
      for (int32_t t = 31; t <= 37; t++)
        if (seen_public[t] == 3) mark(s, t);
    if (seat_player[s].naki_count == 4)
      for (int32_t t = 1; t < HAI_CODES; t++)
        if (t % 10 != 0 && seen_public[t] >= 3) mark(s, t);
  }
  // 9. Terminals beside a safe 4 or 6.
  for (int32_t u = 0; u < 3; u++) {
    if (seen_public[10 * u + 1] == 3)
      for (int32_t s = 0; s < SEATS; s++)
        if ((has_meld(s) || kokushi_impossible) && seat_yomi[s].anpai[10 * u + 4] == 1) mark(s, 10 * u + 1);
    if (seen_public[10 * u + 9] == 3)
      for (int32_t s = 0; s < SEATS; s++)
        if ((has_meld(s) || kokushi_impossible) && seat_yomi[s].anpai[10 * u + 6] == 1) mark(s, 10 * u + 9);
  }
  // 10. Twos and eights beside a safe 5 (the meld yaku as the previous update read it).
  for (int32_t u = 0; u < 3; u++)
    for (int32_t s = 0; s < SEATS; s++) {
      const bool tanyao = seat_naki[s].yomi_yaku == 4;
      if (seat_yomi[s].anpai[10 * u + 5] != 1) continue;
      if ((seen_public[10 * u + 1] == 4 || tanyao) && seen_public[10 * u + 2] == 3) mark(s, 10 * u + 2);
      if (seen_public[10 * u + 8] == 3 && (seen_public[10 * u + 9] == 4 || tanyao)) mark(s, 10 * u + 8);
    }
  // 11. A dead inner neighbour and a safe outer partner; marks of a smaller d count for the next.
  for (int32_t d = 0; d <= 3; d++)
    for (int32_t u = 0; u < 3; u++) {
      const int32_t b = 10 * u;
      if (seen_public[b + d + 2] == 4 && seen_public[b + d + 3] == 3)
        for (int32_t s = 0; s < SEATS; s++)
          if (seat_yomi[s].anpai[b + d + 6] == 1) mark(s, b + d + 3);
      if (seen_public[b + 7 - d] == 3 && seen_public[b + 8 - d] == 4)
        for (int32_t s = 0; s < SEATS; s++)
          if (seat_yomi[s].anpai[b + 4 - d] == 1) mark(s, b + 7 - d);
    }
  // 12. The lasting part, then same-turn furiten on top.
  for (int32_t s = 0; s < SEATS; s++) {
    yomi& y = seat_yomi[s];
    std::memcpy(y.anpai_base, y.anpai, sizeof y.anpai);
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (t % 10 != 0 && y.doujun_furiten[t] == 1) y.anpai[t] = 1;
  }
}

// Tiles a seat cannot win on are safe, except on the last discard of the hand, which wins by
// the last-discard yaku; a closed kan made in riichi cannot be won on either.
void fold_no_agari() {
  const bool last_discard = yama_pos == 122 - kan_count;
  for (int32_t s = 0; s < SEATS; s++) {
    yomi& y = seat_yomi[s];
    if (!last_discard)
      for (int32_t t = 1; t < HAI_CODES; t++)
        if (t % 10 != 0 && y.no_agari[t] == 1) y.anpai[t] = 1;
    const naki& m = seat_naki[s];
    for (int32_t j = 0; j < 4; j++)
      if (m.riichi_ankan[j] == 1 && is_tile_code(m.hai[j]) && y.anpai[m.hai[j]] == 0) y.no_agari[m.hai[j]] = 1;
  }
}

}  // namespace

void yomi_update() {
  safe_tile_pass();
  for (yomi& y : seat_yomi) std::memset(y.kikenhai, 0, sizeof y.kikenhai);
  yomi_read_naki();
  fold_no_agari();
  yomi_mark_yakuman();
  yomi_read_flush();
  yomi_mark_danger();
  yomi_mark_suji();
}

void ai_policy_reset() {
  std::memset(seat_yomi, 0, sizeof seat_yomi);
  std::memset(seen_public, 0, sizeof seen_public);
  std::memset(seen_public_aka, 0, sizeof seen_public_aka);
}
