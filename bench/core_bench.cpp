// Speed of the hand evaluators: the table build, shanten and waits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/agari.h"
#include "core/shanten.h"
#include "core/suit_pattern.h"
#include "bench/bench_support.h"
#include "core/tile.h"
#include "tests/support/hand_text.h"

namespace {



// Zeroes all 14 slots first, so a 13-tile hand leaves slot 13 empty instead of keeping the
// previous hand's tile.
void put_hand(int32_t seat, const std::vector<int32_t>& hand) {
  tehai& h = seat_tehai[seat];
  std::fill(h.hai, h.hai + 14, 0);
  std::copy(hand.begin(), hand.end(), h.hai);
}

// Each iteration rebuilds the whole table with the flag given as the argument (0 or 1).
// Iterations(1) with real time times a single build.
void BM_SuitPatternBuildFast(benchmark::State& state) {
  for (auto _ : state) suit_pattern_table_build_fast(static_cast<int32_t>(state.range(0)));
  benchmark::DoNotOptimize(suit_pattern_table[SUIT_PATTERN_ENTRIES - 1].value);
}
BENCHMARK(BM_SuitPatternBuildFast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Random 14-tile hands; copying a prepared hand in is cheap next to the shanten itself.
void BM_ShantenCalc14(benchmark::State& state) {
  bench_load_table();
  core_tile_reset();
  const auto hands = shuffled_deals(4096, 14, 2);
  std::vector<tehai> prepared(hands.size());
  // Preparing every tehai before timing leaves only a struct copy and shanten_calc in the timed
  // loop.
  for (size_t k = 0; k < hands.size(); k++) {
    put_hand(0, hands[k]);
    prepared[k] = seat_tehai[0];
  }
  size_t i = 0;
  for (auto _ : state) {
    // & 4095 cycles through the 4096 prepared hands without a division, which works only because
    // the count is a power of two.
    seat_tehai[0] = prepared[i++ & 4095];
    shanten_calc(0);
    benchmark::DoNotOptimize(shanten_normal);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShantenCalc14);

void BM_MachiCalc(benchmark::State& state) {
  bench_load_table();
  core_tile_reset();
  // Half tenpai hands (the probe loop runs), half random hands.
  std::vector<tehai> prepared;
  const char* tenpai[] = {"1112345678999m", "123456789m123p1z", "223344m556677p8p", "19m19p19s1234567z"};
  for (const char* text : tenpai) {
    put_hand(0, hand_codes(text));
    prepared.push_back(seat_tehai[0]);
  }
  for (const auto& hand : shuffled_deals(4, 13, 3)) {
    put_hand(0, hand);
    prepared.push_back(seat_tehai[0]);
  }
  size_t i = 0;
  for (auto _ : state) {
    // & 7 cycles the eight hands in fixed order: the four tenpai ones, then the four random ones.
    seat_tehai[0] = prepared[i++ & 7];
    machi_calc(0, 13);
    benchmark::DoNotOptimize(machi_count);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MachiCalc);

}  // namespace
