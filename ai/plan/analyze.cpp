// The computing half of ai_analyze: counts, dora, shape and block statistics of the deciding
// seat's hand, then the seen counts, dora estimates, per-discard shanten and acceptance.
#include <algorithm>
#include <cstring>

#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "core/shanten.h"
#include "state/match_state.h"

namespace {


// Revealed dora indicator i is wall entry 130 - 2i; at most five are ever shown.
int32_t indicator_count() { return dora_count < 0 ? 0 : (dora_count > 5 ? 5 : dora_count); }

const yama_hai& indicator(int32_t i) { return yama[130 - 2 * i]; }

// Seat wind, round wind and the three dragons; a double wind stands twice.
void yakuhai_list(int32_t seat, int32_t list[5]) {
  list[0] = seat_wind_hai(seat);
  list[1] = round_wind_hai();
  list[2] = HAI_HAKU;
  list[3] = HAI_HATSU;
  list[4] = HAI_CHUN;
}

bool last_stage() { return (bakaze == BAKAZE_NAN && (oya + 1) % 4 == chiicha) || bakaze >= BAKAZE_SHA; }

// Fills the scratch seat with the seat's hand slots and melds; a trial changes one slot.
void scratch_copy(int32_t seat) {
  std::memcpy(seat_tehai[SEAT_SCRATCH].hai, seat_tehai[seat].hai, sizeof seat_tehai[seat].hai);
  std::memcpy(seat_naki[SEAT_SCRATCH].hai, seat_naki[seat].hai, sizeof seat_naki[seat].hai);
  std::memcpy(seat_naki[SEAT_SCRATCH].type, seat_naki[seat].type, sizeof seat_naki[seat].type);
}

}  // namespace

void ai_risk_update(int32_t seat) {
  player& p = seat_player[seat];
  p.ai_risk = 0;
  if (rule.hakoten == 1 && p.ten < 1000) p.ai_risk = 1;
  if (!last_stage()) return;
  bool close_behind = false;
  bool all_far_behind = true;
  for (int32_t o = 0; o < SEATS; o++) {
    if (o == seat) continue;
    const int32_t ten = seat_player[o].ten;
    if (ten > p.ten - 1000 && ten < p.ten) close_behind = true;
    if (!(ten < p.ten - 4000)) all_far_behind = false;
  }
  if (close_behind || all_far_behind) p.ai_risk = 1;
}

void ai_analyze_hand(int32_t seat) {
  ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  const naki& m = seat_naki[seat];
  const kawa& k = seat_kawa[seat];

  // 1-2. Counts of the hand and of the melds by suit.
  std::memset(a.tehai_count, 0, sizeof a.tehai_count);
  std::memset(a.suit_count, 0, sizeof a.suit_count);
  std::memset(a.suit_naki_count, 0, sizeof a.suit_naki_count);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    a.tehai_count[t]++;
    a.suit_count[t / 10]++;
  }
  for (int32_t j = 0; j < 4; j++)
    if (is_tile_code(m.hai[j])) a.suit_naki_count[m.hai[j] / 10] += 3;

  // 3. The seat's own river; a discard called away shows 0 and marks entry 0.
  std::memset(a.kawa_own, 0, sizeof a.kawa_own);
  const int32_t kawa_n = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
  for (int32_t i = 0; i < kawa_n; i++) {
    const int32_t t = k.hai[i];
    if (t >= 0 && t < HAI_CODES) a.kawa_own[t] = 1;
  }

  // 4. Dora values from the revealed indicators.
  std::memset(a.dora_value, 0, sizeof a.dora_value);
  for (int32_t i = 0; i < indicator_count(); i++) {
    const int32_t x = indicator(i).hai;
    if (is_tile_code(x)) a.dora_value[dora_of_indicator(x)]++;
  }

  // 5. Red fives in hand.
  std::memset(a.aka_held, 0, sizeof a.aka_held);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i]) && h.aka[i] == 1) a.aka_held[h.hai[i]] = 1;

  // 6. Value-tile sets: concealed triplets, then melds other than chi.
  int32_t list[5];
  yakuhai_list(seat, list);
  a.yakuhai_sets = 0;
  for (int32_t e = 0; e < 5; e++)
    if (a.tehai_count[list[e]] >= 3) a.yakuhai_sets++;
  for (int32_t j = 0; j < 4; j++) {
    if (m.hai[j] == 0 || m.type[j] == NAKI_CHI) continue;
    for (int32_t e = 0; e < 5; e++)
      if (list[e] == m.hai[j]) a.yakuhai_sets++;
  }

  // 7. Shape counters.
  ai_count_shapes();

  // 8. Honour pairs, terminal weight, paired kinds.
  a.jihai_toitsu = 0;
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] == 2) a.jihai_toitsu++;
  a.yaochuu_count = 0;
  a.toitsu_kinds = 0;
  for (int32_t t = 1; t < HAI_CODES; t++) {
    if (!is_tile_code(t)) continue;
    if (is_yaochuu(t)) a.yaochuu_count += a.tehai_count[t];
    if (a.tehai_count[t] >= 2) a.toitsu_kinds++;
  }
  a.yaochuu_naki = 0;
  for (int32_t j = 0; j < 4; j++) {
    const int32_t t = m.hai[j];
    if (!is_tile_code(t)) continue;
    if (m.type[j] == NAKI_CHI) {
      if (t % 10 == 1 || t % 10 == 7) a.yaochuu_naki += 1;
    } else if (is_yaochuu(t)) {
      if (m.type[j] == NAKI_PON) a.yaochuu_naki += 3;
      if (m.type[j] == NAKI_MINKAN || m.type[j] == NAKI_ANKAN) a.yaochuu_naki += 4;
    }
  }

  // 9-10. Blocks and pairs of the best decomposition, then the merge pass.
  shanten_calc(seat);
  a.block_count = shanten_blocks;
  a.toitsu_count = shanten_toitsu;
  a.block_count_raw = a.block_count;
  ai_block_merge(seat);
  player& p = seat_player[seat];
  p.ai_toitsu_count = a.toitsu_count;
  p.ai_block_count = a.block_count;
  p.ai_block_raw = a.block_count_raw;
}

void ai_analyze_discards(int32_t seat) {
  ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  const naki& m = seat_naki[seat];
  const player& p = seat_player[seat];

  // 11. What the seat knows of each tile: the public copies and its own hand.
  std::memcpy(a.seen_self, seen_public, sizeof a.seen_self);
  std::memset(a.aka_seen_self, 0, sizeof a.aka_seen_self);
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    a.seen_self[t]++;
    if (h.aka[i] == 1) a.aka_seen_self[t] = 1;
  }

  // 12. Live value-tile pairs (a double wind once).
  const int32_t seat_wind = seat_wind_hai(seat);
  const int32_t round_wind = round_wind_hai();
  a.yakuhai_toitsu_live = 0;
  for (int32_t t = 31; t <= 37; t++) {
    const bool on_list = t == seat_wind || t == round_wind || t >= HAI_HAKU;
    if (on_list && a.tehai_count[t] == 2 && a.seen_self[t] < 4) a.yakuhai_toitsu_live++;
  }

  // 13. Dora the seat holds.
  a.dora_own = m.dora_count;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) a.dora_own += a.dora_value[h.hai[i]] + (h.aka[i] == 1 ? 1 : 0);

  // 14-15. Red fives and dora whose place the seat cannot see.
  std::memset(a.aka_unseen, 0, sizeof a.aka_unseen);
  if (rule.aka_dora == 1) a.aka_unseen[5] = a.aka_unseen[15] = a.aka_unseen[25] = 1;
  a.dora_unseen = 3 * rule.aka_dora + 4 * dora_count;
  for (int32_t i = 0; i < indicator_count(); i++) {
    const yama_hai& x = indicator(i);
    if (!is_tile_code(x.hai)) continue;
    a.dora_unseen -= a.dora_value[x.hai];
    if (x.aka == 1) {
      a.dora_unseen -= 1;
      a.aka_unseen[x.hai] = 0;
    }
  }
  for (int32_t s = 0; s < SEATS; s++) {
    const kawa& k = seat_kawa[s];
    const int32_t kawa_n = k.count < 0 ? 0 : (k.count > 32 ? 32 : k.count);
    for (int32_t i = 0; i < kawa_n; i++) {
      const int32_t t = k.hai[i];
      // A discard called away (0 here) is counted by the caller's meld below, red five included.
      if (!is_tile_code(t)) continue;
      a.dora_unseen -= a.dora_value[t];
      if (k.aka[i] == 1) {
        a.dora_unseen -= 1;
        a.aka_unseen[t] = 0;
      }
    }
  }
  for (int32_t s = 0; s < SEATS; s++) {
    const naki& n = seat_naki[s];
    a.dora_unseen -= n.dora_count;
    for (int32_t j = 0; j < 4; j++) {
      // Any red five in a meld is on the table, whoever brought it there.
      if (!is_tile_code(n.hai[j]) || n.aka[j] == 0) continue;
      if (n.type[j] == NAKI_CHI) {
        for (int32_t d = 0; d < 3; d++)
          if (n.hai[j] + d < HAI_CODES) a.aka_unseen[n.hai[j] + d] = 0;
      } else {
        a.aka_unseen[n.hai[j]] = 0;
      }
    }
  }
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    a.dora_unseen -= a.dora_value[t];
    if (h.aka[i] == 1) {
      a.dora_unseen -= 1;
      a.aka_unseen[t] = 0;
    }
  }
  for (int32_t t = 31; t <= 37; t++)
    if (a.dora_value[t] > 0 && seen_public[t] == 3 && a.tehai_count[t] == 0) a.dora_unseen -= a.dora_value[t];
  // A number tile whose last copy cannot be part of any set any more: nobody keeps it.
  for (int32_t suit = 0; suit < 3; suit++) {
    auto full = [suit](int32_t n) { return n >= 1 && n <= 9 && hai_count_at(seen_public, suit * 10 + n) == 4; };
    for (int32_t n = 1; n <= 9; n++) {
      const int32_t t = suit * 10 + n;
      if (a.tehai_count[t] != 0 || seen_public[t] != 3) continue;
      const bool dead = (full(n - 1) && full(n + 1)) || (full(n - 2) && !full(n - 1) && full(n + 1)) ||
                        (full(n - 1) && !full(n + 1) && full(n + 2));
      if (!dead) continue;
      a.dora_unseen -= a.dora_value[t];
      if (a.aka_unseen[t] == 1) a.dora_unseen -= 1;
    }
  }

  // 16-17. Shanten after each discard. Two slots with the same tile leave the same hand,
  // so each tile kind is evaluated once.
  int32_t shanten_of_tile[HAI_CODES];
  int32_t blocks_of_tile[HAI_CODES];
  for (int32_t t = 0; t < HAI_CODES; t++) shanten_of_tile[t] = -100;
  std::memset(blocks_of_tile, 0, sizeof blocks_of_tile);
  std::memset(a.block_after_hai, 0, sizeof a.block_after_hai);
  scratch_copy(seat);
  tehai& trial = seat_tehai[SEAT_SCRATCH];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    a.shanten_after[i] = SHANTEN_NOT_COMPUTED;
    const int32_t t = h.hai[i];
    const bool holds = t != 0;
    if (!holds && i != 13) continue;
    const int32_t key = (t >= 0 && t < HAI_CODES) ? t : 0;
    if (!holds || !is_tile_code(t) || shanten_of_tile[key] == -100) {
      trial.hai[i] = 0;
      shanten_calc(SEAT_SCRATCH);
      trial.hai[i] = t;
      shanten_of_tile[key] = shanten_normal;
      blocks_of_tile[key] = shanten_blocks;
    }
    a.shanten_after[i] = shanten_of_tile[key];
    a.block_after_hai[key] = blocks_of_tile[key];
  }
  a.shanten_best = a.shanten_after[0];
  for (int32_t i = 1; i < TEHAI_SLOTS; i++)
    if (a.shanten_after[i] < a.shanten_best) a.shanten_best = a.shanten_after[i];
  // Right after a chi or pon the turn's tiles stand in slots 0-12 and slot 13 is empty, so
  // "slot 13 emptied" is the whole hand; a claim that completed a hand without a yaku reads
  // -1 there. No discard reaches -1: the best discard leaves tenpai, so every rule that
  // wants the best shanten would find nothing and the turn would end in the fallback.
  if (a.shanten_best < 0) a.shanten_best = 0;

  // 18-19. Seven pairs and thirteen orphans, counted for a closed hand only.
  a.shanten_chiitoi = 6;
  a.shanten_kokushi = 13;
  if (p.naki_open == 0) {
    bool orphan_pair = false;
    for (int32_t t = 1; t < HAI_CODES; t++) {
      if (!is_tile_code(t)) continue;
      if (a.tehai_count[t] >= 2) a.shanten_chiitoi--;
      if (is_yaochuu(t) && a.tehai_count[t] >= 1) {
        a.shanten_kokushi--;
        if (a.tehai_count[t] >= 2) orphan_pair = true;
      }
    }
    if (orphan_pair) a.shanten_kokushi--;
  }

  // 20. Per-tile copy of the shanten after the discard (the later slot wins).
  for (int32_t t = 0; t < HAI_CODES; t++) a.shanten_after_hai[t] = SHANTEN_NOT_COMPUTED;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) a.shanten_after_hai[h.hai[i]] = a.shanten_after[i];

  // 21. Acceptance of every discard at the best shanten over the 34 draw kinds.
  const bool open_tanyao =
      rule.kuitan == 1 && p.naki_open > 0 && p.ai_yaku == AI_YAKU_TANYAO;  // the plan of the previous analysis
  int32_t ukeire_of_tile[HAI_CODES];
  int32_t kinds_of_tile[HAI_CODES];
  for (int32_t t = 0; t < HAI_CODES; t++) ukeire_of_tile[t] = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    a.ukeire_after[i] = 0;
    a.ukeire_kinds_after[i] = 0;
    const int32_t t = h.hai[i];
    if (t == 0 || a.shanten_after[i] != a.shanten_best) continue;
    const int32_t key = (t > 0 && t < HAI_CODES) ? t : 0;
    if (key == 0 || ukeire_of_tile[key] < 0) {
      int32_t ukeire = 0, kinds = 0;
      int32_t after_draw[HAI_CODES];
      shanten_normal_each_tile(SEAT_SCRATCH, i, after_draw);
      for (int32_t g = 1; g < HAI_CODES; g++) {
        if (g % 10 == 0) continue;
        if (after_draw[g] >= a.shanten_best) continue;
        if (open_tanyao && is_yaochuu(g)) continue;
        ukeire += std::max(0, 4 - a.seen_self[g]);  // a kind with every copy known adds nothing
        kinds++;
      }
      if (key != 0) {
        ukeire_of_tile[key] = ukeire;
        kinds_of_tile[key] = kinds;
      }
      a.ukeire_after[i] = ukeire;
      a.ukeire_kinds_after[i] = kinds;
    } else {
      a.ukeire_after[i] = ukeire_of_tile[key];
      a.ukeire_kinds_after[i] = kinds_of_tile[key];
    }
  }

  // 22. Best acceptance, leaving lone honours aside unless nothing else accepts.
  a.ukeire_best = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    const bool lone_honour = is_tile_code(t) && t > 30 && a.tehai_count[t] == 1;
    if (!lone_honour && a.ukeire_after[i] > a.ukeire_best) a.ukeire_best = a.ukeire_after[i];
  }
  if (a.ukeire_best == 0)
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      if (a.ukeire_after[i] > a.ukeire_best) a.ukeire_best = a.ukeire_after[i];

  // 23-24.
  std::memset(a.ukeire_after_hai, 0, sizeof a.ukeire_after_hai);
  a.ukeire_kinds_best = 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!is_tile_code(t)) continue;
    a.ukeire_after_hai[t] = a.ukeire_after[i];
    if (t < 30 && a.ukeire_kinds_after[i] > a.ukeire_kinds_best) a.ukeire_kinds_best = a.ukeire_kinds_after[i];
  }

  // 25-26. Connectivity: the unseen copies within two numbers of the tile.
  a.connect_min = CONNECT_MAX;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    a.connect_of[i] = 0;
    const int32_t t = h.hai[i];
    if (is_tile_code(t)) {
      if (t > 30) {
        a.connect_of[i] = 4 - a.seen_self[t];
      } else {
        const int32_t n = t % 10;
        for (int32_t d = -2; d <= 2; d++)
          if (n + d >= 1 && n + d <= 9) a.connect_of[i] += 4 - hai_count_at(a.seen_self, t + d);
      }
    }
    if (a.shanten_after[i] == a.shanten_best && a.connect_of[i] < a.connect_min) a.connect_min = a.connect_of[i];
  }
}
