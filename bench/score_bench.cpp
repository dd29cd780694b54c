// Decomposition and scoring of winning hands: the cost of every win, and of every
// trial win the COM values while choosing its tenpai form.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/settings.h"
#include "core/agari.h"
#include "core/random.h"
#include "core/score.h"
#include "core/suit_pattern.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

// One sample win for seat 1: `hand` keeps the other concealed tiles sorted from slot 0 and the
// winning tile `hai` in slot 13; `tsumo` is 0 or 1, and `indicator` is a random tile code.
struct winning_hand {
  tehai hand;
  naki melds;
  int32_t hai;
  int32_t tsumo;
  int32_t riichi;
  int32_t indicator;
};

// `n` must be above zero; the result lies in 0..n-1.
int32_t pick(int32_t n) { return mj_rand() % n; }

// A quarter of draws give an honour 31..37; the others give suit*10+1+0..8, so suit 1 with pick 4
// gives 15.
int32_t random_tile() {
  const int32_t suit = pick(4);
  return suit < 3 ? suit * 10 + 1 + pick(9) : 31 + pick(7);
}

// A random pair and four sets (some of them melded), no tile more than four times;
// a few seven-pairs and thirteen-orphans hands besides.
winning_hand make_hand() {
  winning_hand w{};
  int32_t counts[HAI_CODES] = {};
  std::vector<int32_t> concealed;
  // Out of 100: 0..4 give seven pairs, 5 gives thirteen orphans, the rest a pair and four sets.
  const int32_t kind = pick(100);
  if (kind < 5) {
    while (concealed.size() < 14) {
      const int32_t t = random_tile();
      // Skipping a tile already used keeps the seven pairs of different kinds.
      if (counts[t] != 0) continue;
      counts[t] = 2;
      concealed.insert(concealed.end(), {t, t});
    }
  } else if (kind < 6) {
    concealed = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};
    // Repeating one of the thirteen adds the pair, making 14 tiles.
    concealed.push_back(concealed[pick(13)]);
  } else {
    const int32_t meld_count = pick(3);
    int32_t t;
    do t = random_tile();
    while (counts[t] > 2);
    counts[t] += 2;
    concealed.insert(concealed.end(), {t, t});
    for (int32_t set = 0; set < 4; set++) {
      for (;;) {
        const bool run = pick(3) != 0;
        t = random_tile();
        if (run) {
          // A run must start at a number tile no higher than 7 in its suit, so 27 gives 27 28 29;
          // a start that would make a fifth copy is drawn again.
          if (t > 30 || t % 10 > 7 || counts[t] > 3 || counts[t + 1] > 3 || counts[t + 2] > 3) continue;
          counts[t]++, counts[t + 1]++, counts[t + 2]++;
        } else {
          if (counts[t] > 1) continue;
          counts[t] += 3;
        }
        // The first 0..2 sets become melds, recorded by their lowest tile and kept out of
        // `concealed`.
        if (set < meld_count) {
          w.melds.hai[set] = t;
          w.melds.type[set] = run ? NAKI_CHI : NAKI_PON;
        } else if (run) {
          concealed.insert(concealed.end(), {t, t + 1, t + 2});
        } else {
          concealed.insert(concealed.end(), {t, t, t});
        }
        break;
      }
    }
  }
  // With two melds `concealed` holds 8 tiles: one becomes the win and 7 fill slots 0..6, with slot
  // 13 holding the winning tile.
  const size_t winning = size_t(pick(int32_t(concealed.size())));
  w.hai = concealed[winning];
  concealed.erase(concealed.begin() + long(winning));
  std::sort(concealed.begin(), concealed.end());
  for (size_t i = 0; i < concealed.size(); i++) w.hand.hai[i] = concealed[i];
  w.hand.hai[13] = w.hai;
  w.hand.discard_slot = DISCARD_NONE;
  w.tsumo = pick(2);
  // Riichi only when no meld was made.
  w.riichi = w.melds.hai[0] == 0 && pick(2);
  w.indicator = random_tile();
  return w;
}

std::vector<winning_hand>& corpus() {
  // Built once on first use from a fixed seed, so every run scores the same 4096 hands; a missing
  // pattern table ends the program.
  static std::vector<winning_hand> hands = [] {
    const std::string path = std::string(MJ_RUNTIME_DIR) + "/data/hai.dat";
    if (suit_pattern_table_read(path.c_str()) != 1) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      std::exit(1);
    }
    mj_srand(20240611u);
    std::vector<winning_hand> out(4096);
    for (auto& w : out) w = make_hand();
    return out;
  }();
  return hands;
}

void BM_DecomposeAndScore(benchmark::State& state) {
  const std::vector<winning_hand>& hands = corpus();
  match_state_reset();
  settings_reset();
  score_reset();
  for (auto& k : seat_kawa) k.count = 5;
  yama_pos = 60;
  dora_count = 1;
  agari.houjuu_seat = 2;
  size_t i = 0;
  int64_t points = 0;
  for (auto _ : state) {
    // The corpus size is a power of two, so the mask wraps the index.
    const winning_hand& w = hands[i++ & (hands.size() - 1)];
    seat_tehai[1] = w.hand;
    seat_naki[1] = w.melds;
    seat_player[1].riichi = w.riichi;
    yama[130].hai = w.indicator;
    agari_decompose(1);
    agari_score(1, w.tsumo, w.hai, 0);
    // Summing the points and keeping the sum stops the scoring from being optimised away.
    points += agari_ten;
  }
  benchmark::DoNotOptimize(points);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecomposeAndScore);

// The decomposition alone, to tell its share from the scorer's.
void BM_DecomposeOnly(benchmark::State& state) {
  const std::vector<winning_hand>& hands = corpus();
  size_t i = 0;
  for (auto _ : state) {
    const winning_hand& w = hands[i++ & (hands.size() - 1)];
    seat_tehai[1] = w.hand;
    seat_naki[1] = w.melds;
    agari_decompose(1);
    benchmark::DoNotOptimize(agari_blocks[0][0]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecomposeOnly);

}  // namespace
