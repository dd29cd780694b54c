// Whole matches headless: the real frame, every scene, the COMs as they are and a scripted
// human who clicks (or lets the time run out). Every frame is checked by the harness.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

// 200 matches in all, in both builds, cut into shards that ctest runs side by side: under
// AddressSanitizer a match costs about ten times as much (the table is drawn every frame), about
// 40 s, so a shard of four stays well inside the test timeout. MJ_SOAK_MATCHES_PER_SHARD asks for
// any other number.
constexpr int SHARDS = 50;
constexpr int DEFAULT_MATCHES_PER_SHARD = 4;

int matches_per_shard() {
  const char* env = std::getenv("MJ_SOAK_MATCHES_PER_SHARD");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : DEFAULT_MATCHES_PER_SHARD;
}

class SelfPlay : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(selfplay_open(&error)) << error;
  }
  void TearDown() override { selfplay_close(); }
};

TEST_P(SelfPlay, WholeMatchesKeepEveryInvariant) {
  selfplay_stats st;
  const int matches = matches_per_shard();
  for (int m = 0; m < matches; m++) {
    // Two shards share a block of a thousand seeds: 1000 + 1000 * (shard / 2) + 4 * (shard % 2) + m.
    const uint32_t seed = static_cast<uint32_t>(1000 + (GetParam() / 2) * 1000 + (GetParam() % 2) * 4 + m);
    std::string error;
    ASSERT_TRUE(selfplay_match(seed, &st, &error)) << "seed " << seed << ": " << error;
    EXPECT_EQ(SCENE_MATCH_END, scene_code);
  }
  EXPECT_EQ(matches, st.matches);
  EXPECT_GE(st.hands, 8 * matches);  // at least the east and south rounds
  EXPECT_EQ(st.hands, st.wins + st.draws + st.chombo);
  EXPECT_GT(st.human_clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, SelfPlay, ::testing::Range(0, SHARDS));

TEST(SelfPlayRepeat, TheSameSeedPlaysTheSameMatch) {
  std::string error;
  ASSERT_TRUE(selfplay_open(&error)) << error;
  selfplay_stats a, b;
  ASSERT_TRUE(selfplay_match(77, &a, &error)) << error;
  ASSERT_TRUE(selfplay_match(77, &b, &error)) << error;
  selfplay_close();
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hands, b.hands);
  EXPECT_EQ(a.wins, b.wins);
  EXPECT_EQ(a.human_clicks, b.human_clicks);
}

}  // namespace
