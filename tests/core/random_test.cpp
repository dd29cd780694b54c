// The game's random generator: the same seed gives the same draws, always within 0-32767.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/random.h"

namespace {

// Pins the first ten draws after seeding with 1, so any change to the generator's arithmetic or
// seeding fails here.
TEST(Random, SeedOneGivesTheClassicSequence) {
  mj_srand(1);
  const int32_t want[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
  for (int32_t w : want) EXPECT_EQ(mj_rand(), w);
}

TEST(Random, ReseedingRepeatsTheDrawsAndSeedsDiffer) {
  // The seeds include 0 and the largest 32-bit value. Reseeding must reset all of the generator's
  // state, so the second 1000 draws have to match the first exactly.
  for (uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    mj_srand(seed);
    std::vector<int32_t> first;
    for (int i = 0; i < 1000; ++i) first.push_back(mj_rand());
    mj_srand(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(mj_rand(), first[i]) << "seed " << seed << " draw " << i;
  }
  mj_srand(1);
  int32_t a = mj_rand();
  mj_srand(2);
  EXPECT_NE(mj_rand(), a);
}

TEST(Random, CoversTheWholeRangeAndNothingElse) {
  mj_srand(20240601);
  int32_t lo = MJ_RAND_MAX, hi = 0;
  std::vector<int> buckets(8, 0);
  // 200000 draws over eight buckets of 4096 values each should give 200000 / 8 = 25000 per bucket
  // if MJ_RAND_MAX is 32767, as the file's opening comment says.
  for (int i = 0; i < 200000; ++i) {
    int32_t r = mj_rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, MJ_RAND_MAX);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
    // The ASSERT_LE above has already stopped the test on any value above MJ_RAND_MAX, so with the
    // 0-32767 range the index stays within 0-7.
    ++buckets[r / 4096];
  }
  EXPECT_LT(lo, 10);
  EXPECT_GT(hi, MJ_RAND_MAX - 10);
  // 1500 lets a bucket be about 6% off the even share.
  for (int b : buckets) EXPECT_NEAR(b, 25000, 1500);
}

}  // namespace
