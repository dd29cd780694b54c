// What the benchmarks share: the pattern table written by the build, and shuffled deals.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/suit_pattern.h"
#include "core/tile.h"

// Loads data/hai.dat once; a benchmark without it measures nothing, so it stops the run.
inline void bench_load_table() {
  static const bool loaded = [] {
    if (!suit_pattern_table_read(MJ_RUNTIME_DIR "/data/hai.dat")) {
      std::fprintf(stderr, "cannot read " MJ_RUNTIME_DIR "/data/hai.dat\n");
      std::exit(1);
    }
    return true;
  }();
  (void)loaded;
}

// `count` deals of the first `tiles` tiles of a freshly shuffled set of 136.
inline std::vector<std::vector<int32_t>> shuffled_deals(int count, int tiles, uint32_t seed) {
  std::vector<int32_t> wall;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (t % 10 != 0)
      for (int c = 0; c < 4; c++) wall.push_back(t);
  std::mt19937 rng(seed);
  std::vector<std::vector<int32_t>> deals;
  for (int i = 0; i < count; i++) {
    std::shuffle(wall.begin(), wall.end(), rng);
    deals.emplace_back(wall.begin(), wall.begin() + tiles);
  }
  return deals;
}
