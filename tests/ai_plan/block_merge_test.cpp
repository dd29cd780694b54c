#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ai/plan/analyze.h"
#include "core/tile.h"

namespace {

// Sets the counts of the three number suits (nine digits each, "" = none) and puts the first
// 14 tiles into seat 0's hand slots in ascending order.
void load(const char* m, const char* p, const char* s, int blocks, int pairs) {
  std::memset(&ai_analysis, 0, sizeof ai_analysis);
  core_tile_reset();
  const char* suits[3] = {m, p, s};
  int slot = 0;
  for (int u = 0; u < 3; u++) {
    if (suits[u][0] == 0) continue;
    for (int n = 1; n <= 9; n++) {
      const int c = suits[u][n - 1] - '0';
      ai_analysis.tehai_count[10 * u + n] = c;
      for (int k = 0; k < c && slot < 14; k++) seat_tehai[0].hai[slot++] = 10 * u + n;
    }
  }
  ai_analysis.block_count = blocks;
  ai_analysis.toitsu_count = pairs;
}

std::string reversed(const char* row) {
  std::string r(row);
  std::reverse(r.begin(), r.end());
  return r;
}

const char* const kV[] = {
    "012012011", "021012011", "120101012", "120101102", "120110102", "120110120",
    "120201012", "120201102", "121110102", "201011012", "210101012", "210102012",
};

struct MergeCase {
  const char *m, *p, *s;
  int blocks, pairs;
  int want_blocks, want_pairs;
  const char* what;
};

void run(const MergeCase& c) {
  load(c.m, c.p, c.s, c.blocks, c.pairs);
  int32_t before[HAI_CODES];
  std::memcpy(before, ai_analysis.tehai_count, sizeof before);
  ai_block_merge(0);
  EXPECT_EQ(c.want_blocks, ai_analysis.block_count) << c.what;
  EXPECT_EQ(c.want_pairs, ai_analysis.toitsu_count) << c.what;
  EXPECT_EQ(0, std::memcmp(before, ai_analysis.tehai_count, sizeof before)) << c.what << ": counts restored";
}

}  // namespace

TEST(BlockMerge, WholeSuitRowsForwardsAndBackwards) {
  for (const char* row : kV) {
    run({row, "", "", 6, 2, 5, 2, row});
    const std::string back = reversed(row);
    run({"", back.c_str(), "", 6, 2, 5, 2, row});
    run({row, "", "", 5, 2, 5, 2, row});  // at five blocks nothing happens
  }
}

// Two suits together hold 16 tiles, more than a hand: the pass is tried on counts alone.
TEST(BlockMerge, ARowAndItsMirrorInTwoSuitsBothCount) {
  const std::string back = reversed(kV[0]);
  run({kV[0], back.c_str(), "", 7, 0, 5, 0, "row 1 and row 1 backwards"});
  // With more blocks to go, the codes come next: 1 2 0 1 2 from the characters' 2 and
  // 2 1 0 2 1 from the circles' 4.
  run({kV[0], back.c_str(), "", 9, 0, 5, 2, "then codes 1212 and 2121"});
}

TEST(BlockMerge, ShapesOfEachStep) {
  const MergeCase cases[] = {
      // Two-group codes on the stripped counts.
      {"210120000", "", "", 6, 1, 5, 1, "code 2112 a"},
      {"120120000", "", "", 6, 1, 5, 2, "code 1212 a"},
      {"102020100", "", "", 6, 1, 5, 3, "code 1221 d"},
      {"111210120", "", "", 6, 1, 5, 1, "code 2112 a once the run 1-2-3 is stripped"},
      // Pair shapes on the stripped counts: every match counts.
      {"220200000", "220200000", "", 8, 4, 6, 2, "[2 2 0 2] in two suits"},
      {"220200000", "220200000", "220200000", 7, 4, 5, 2, "three matches, only two changes"},
      {"202020000", "", "", 6, 2, 5, 1, "[2 0 2 0 2]"},
      // Groups on the real counts: each stops at its first match.
      {"220000000", "220000000", "", 8, 3, 7, 2, "[2 2] twice, one change"},
      {"000012121", "", "", 6, 1, 5, 2, "[1 2 1 2 1]"},
      {"120202010", "", "", 6, 1, 5, 4, "W4b row 1"},
      {"120202010", "", "", 6, 0, 6, 0, "W4b needs a pair left"},
      {"021010102", "", "", 6, 1, 5, 1, "whole suit 0 2 1 0 1 0 1 0 2"},
      {"212101000", "", "", 6, 1, 5, 2, "[2 1 2 1 0 1] without side condition"},
      {"012010212", "", "", 6, 1, 5, 1, "whole suit 0 x y 0 1 0 2 1 2"},
  };
  for (const MergeCase& c : cases) run(c);
}

TEST(BlockMerge, WholeSuitTablesCarryTheirPairChange) {
  struct Row {
    const char* counts;
    int change;
  };
  // The '*' of a row is given as 0 here. W7 rows 1, 3 and 6 are also two-group shapes
  // (code d), which step 3 takes first with the same pair change.
  const Row rows[] = {
      {"201020102", 1}, {"201020120", 1}, {"201020201", 2}, {"201020210", 2}, {"021020102", 1},
      {"102020102", 2}, {"012020102", 2},                                                    // W7
      {"210201020", 1}, {"210201200", 1}, {"210202010", 2}, {"210202100", 2}, {"020102012", 1},
      {"002102012", 1}, {"010202012", 2}, {"001202012", 2},                                  // W8
      {"120201020", 2}, {"120201200", 2}, {"020102021", 2}, {"002102021", 2},                // W4a
      {"120202010", 3}, {"120202100", 3}, {"010202021", 3}, {"001202021", 3},                // W4b
  };
  for (const Row& r : rows) run({r.counts, "", "", 6, 1, 5, 1 + r.change, r.counts});
}

TEST(BlockMerge, NothingAtFiveBlocks) {
  const char* const hands[] = {"210120000", "220200000", "120202010", "000012121", "012012011"};
  for (const char* h : hands) run({h, "220000000", "", 5, 2, 5, 2, h});
  run({"210120000", "", "", 4, 2, 4, 2, "below five"});
}
