// The win checker's trials: a solo hand on seat 1, drawn from a wall of the tiles the hand does
// not hold, each discard chosen by the turn controller exactly as in a match.
#include <algorithm>
#include <functional>
#include <utility>

#include "core/agari.h"
#include "core/score.h"
#include "core/shanten.h"
#include "game/kyoku_setup.h"
#include "game/scene_turn.h"
#include "learn/checker.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/tiles.h"

namespace {

// Wall entries never drawn in a trial (at most 18 draws from entry 0 or 13) that show the
// dora indicators, and the indicator places of `yama` they go to, first indicator first.
constexpr int32_t kIndicatorSource = 50;
constexpr int32_t kIndicatorEntries[5] = {130, 128, 126, 124, 122};

// The 34 codes in order, that sequence four times over.
void wall_in_code_order(int32_t wall[CHECKER_WALL_TILES]) {
  int32_t n = 0;
  for (int32_t copy = 0; copy < 4; copy++)
    for (int32_t t = 1; t < HAI_CODES; t++)
      if (is_tile_code(t)) wall[n++] = t;
}

// Empties the first entry holding t (a fifth copy has none to take).
void wall_take(int32_t wall[CHECKER_WALL_TILES], int32_t t) {
  for (int32_t i = 0; i < CHECKER_WALL_TILES; i++)
    if (wall[i] == t) {
      wall[i] = 0;
      return;
    }
}

// Entries 0 .. n-1 shuffled by the wall's own generator.
void wall_shuffle(int32_t wall[CHECKER_WALL_TILES], int32_t n) {
  for (int32_t i = n; i >= 2; i--) std::swap(wall[i - 1], wall[yama_rand() % i]);
}

// An entered meld as {tile, kind}: a chi of n (n a number tile 1-7 of its suit) or a pon of
// n; anything else reads as no meld.
bool meld_of(int32_t entry, int32_t* tile, int32_t* kind) {
  const int32_t t = entry % 100, k = entry / 100;
  if (entry <= 0 || !is_tile_code(t)) return false;
  if (k == NAKI_CHI && (t > 30 || t % 10 > 7)) return false;
  if (k != NAKI_CHI && k != NAKI_PON) return false;
  *tile = t;
  *kind = k;
  return true;
}

// The river's eight arrays and its count emptied.
void river_clear(kawa& k) {
  for (int32_t* a : {k.hai, k.aka, k.furiten_hai, k.called, k.riichi, k.tsumogiri, k.ron_mark, k.slide})
    std::fill(a, a + 32, 0);
  k.count = 0;
}

void hand_clear(tehai& h) {
  std::fill(std::begin(h.hai), std::end(h.hai), 0);
  std::fill(std::begin(h.aka), std::end(h.aka), 0);
}

void melds_clear(naki& m) {
  for (int32_t k = 0; k < 4; k++) m.hai[k] = m.aka[k] = m.type[k] = m.called_pos[k] = 0;
}

}  // namespace

// The wall generator starts over, so every run of the same hand and options plays the same
// walls; the set-up keeps the discard method the hand set-up would reset.
void agari_checker_run_setup() {
  const int32_t method = agari_checker.discard_method;
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  agari_checker.discard_method = method;
  chiicha = oya = CHECKER_SEAT;
  seat_player[CHECKER_SEAT].ten = 0;  // with the bust rule on, never a riichi
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].chara_id = 0;
  yama_rand_state = YAMA_RAND_INITIAL;
}

namespace {

// The slot the turn controller chose, or, should it have chosen none, the last tile in hand.
int32_t chosen_slot(const tehai& h) {
  const int32_t slot = h.discard_slot;
  if (slot >= 0 && slot < TEHAI_SLOTS && h.hai[slot] != 0) return slot;
  for (int32_t i = TEHAI_SLOTS - 1; i >= 0; i--)
    if (h.hai[i] != 0) return i;
  return -1;
}

}  // namespace

int32_t agari_checker_run_limit(int32_t trials_choice) {
  switch (trials_choice) {
    case 0: return 20000;
    case 1: return 10000;
    case 2: return 2000;
    default: return 0;
  }
}

int32_t agari_checker_deal(int32_t wall[CHECKER_WALL_TILES]) {
  tehai& h = seat_tehai[CHECKER_SEAT];
  naki& m = seat_naki[CHECKER_SEAT];
  player& pl = seat_player[CHECKER_SEAT];
  wall_in_code_order(wall);
  hand_clear(h);
  melds_clear(m);
  current_seat = CHECKER_SEAT;
  int32_t p = 0;
  int32_t melds = 0;
  if (agari_checker.random_each_trial == 1) {
    // A new hand every trial; the entered melds play no part.
    wall_shuffle(wall, CHECKER_WALL_TILES);
    for (int32_t s = 0; s < 13; s++) h.hai[s] = wall[s];
    p = 13;
  } else {
    for (int32_t s = 0; s < 13; s++)
      if (is_tile_code(agari_checker_tehai[s])) wall_take(wall, agari_checker_tehai[s]);
    for (int32_t k = 0; k < 4; k++) {
      int32_t t, kind;
      if (!meld_of(agari_checker.naki[k], &t, &kind)) continue;
      for (int32_t j = 0; j < 3; j++) wall_take(wall, kind == NAKI_CHI ? t + j : t);
    }
    // The tiles left to the front, the emptied entries last; only the tiles are shuffled.
    std::sort(wall, wall + CHECKER_WALL_TILES, std::greater<int32_t>());
    const int32_t left = static_cast<int32_t>(std::count_if(wall, wall + CHECKER_WALL_TILES, is_tile_code));
    wall_shuffle(wall, left);
    for (int32_t s = 0; s < TEHAI_SLOTS; s++)
      h.hai[s] = is_tile_code(agari_checker_tehai[s]) ? agari_checker_tehai[s] : 0;
    for (int32_t k = 0; k < 4; k++) {
      int32_t t, kind;
      if (!meld_of(agari_checker.naki[k], &t, &kind)) continue;
      m.hai[k] = t;
      m.type[k] = kind;
      melds++;
    }
  }
  // The turn controller sees the melds the hand has, so an open hand is never played as a
  // closed one (no riichi, no closed-hand yaku chased).
  pl.naki_count = pl.naki_open = melds;
  river_clear(seat_kawa[CHECKER_SEAT]);
  return p;
}

void agari_checker_play(const int32_t wall[CHECKER_WALL_TILES], int32_t p) {
  tehai& h = seat_tehai[CHECKER_SEAT];
  kawa& river = seat_kawa[CHECKER_SEAT];
  player& pl = seat_player[CHECKER_SEAT];
  if (p < 0 || p >= CHECKER_WALL_TILES) return;
  for (int32_t i = 0; i < 5; i++) yama[kIndicatorEntries[i]] = {wall[kIndicatorSource + i], 0};
  dora_count = std::clamp(agari_checker.dora_count, 0, 4);
  // One discard already made, from an empty river slot: no first-turn rule applies.
  river.count = 1;
  h.hai[13] = wall[p++];
  h.aka[13] = 0;
  // The turns are read again before every draw: a change during a run reaches its later trials.
  for (int32_t d = 0; d < agari_checker.turns && d < CHECKER_MAX_TURNS; d++) {
    h.discard_slot = DISCARD_NONE;
    agari_checker.running = 1;
    scene_turn();
    agari_checker.running = 0;
    scene_code = SCENE_AGARI_CHECKER;  // a declared win switches to the win scene
    // No discard scene accepts a riichi in a trial; one left pending would hand every later
    // decision of the run to the fallbacks.
    pl.riichi_pending = 0;

    shanten_calc(CHECKER_SEAT);
    int32_t* wins = nullptr;
    int32_t* junme = nullptr;
    if (shanten_normal == -1) {
      wins = &agari_checker.agari_normal;
      junme = &agari_checker.junme_normal;
    } else if (shanten_chiitoi == -1) {
      wins = &agari_checker.agari_chiitoi;
      junme = &agari_checker.junme_chiitoi;
    } else if (shanten_kokushi == -1) {
      wins = &agari_checker.agari_kokushi;
      junme = &agari_checker.junme_kokushi;
    }
    if (wins) {
      // Counted whether or not the hand has a yaku (the controller declares only those).
      *wins += 1;
      *junme += d + 1;
      agari_decompose(CHECKER_SEAT);
      agari_score(CHECKER_SEAT, 1, wall[p - 1], 0);
      agari_checker.han_total += agari_eval[4].han;
      return;
    }

    const int32_t slot = chosen_slot(h);
    if (slot < 0 || p >= CHECKER_WALL_TILES) return;
    if (river.count >= 0 && river.count < 32) {
      river.hai[river.count] = h.hai[slot];
      river.furiten_hai[river.count] = h.hai[slot];
      river.count++;
    }
    // The draw takes the discard's place; the hand is not sorted again.
    h.hai[slot] = wall[p++];
    h.aka[slot] = 0;
  }
}

void agari_checker_step() {
  const int32_t limit = agari_checker_run_limit(agari_checker.trials_choice);
  if (agari_checker.trials_done >= limit) return;
  if (agari_checker.trials_done == 0) agari_checker_run_setup();
  int32_t wall[CHECKER_WALL_TILES];
  const int32_t p = agari_checker_deal(wall);
  agari_checker_play(wall, p);
  agari_checker.trials_done++;
  if (agari_checker.trials_done == limit) agari_checker.state = CHECKER_DONE;
}

checker_figures agari_checker_figures() {
  const agari_checker_state& c = agari_checker;
  checker_figures f{};
  const int64_t w = int64_t{c.agari_normal} + c.agari_chiitoi + c.agari_kokushi;
  const int64_t han = c.han_total;
  f.wins = static_cast<int32_t>(w);
  f.han_average = w > 0 ? han * 10000 / w : 0;
  f.expected = c.trials_done > 0 ? han * 10000 / c.trials_done : 0;
  auto average = [](int64_t sum, int64_t n) { return static_cast<int32_t>(n > 0 ? sum * 100 / n : 0); };
  f.junme_average[0] = average(int64_t{c.junme_normal} + c.junme_chiitoi + c.junme_kokushi, w);
  f.junme_average[1] = average(c.junme_normal, c.agari_normal);
  f.junme_average[2] = average(c.junme_chiitoi, c.agari_chiitoi);
  f.junme_average[3] = average(c.junme_kokushi, c.agari_kokushi);
  return f;
}
