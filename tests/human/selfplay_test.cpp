// Whole matches headless: the real frame, every scene, the COMs as they are and a scripted
// human who clicks (or lets the time run out). Every frame is checked by the harness.
#include <gtest/gtest.h>

#include <string>

#include "game/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

constexpr int SHARDS = 8;
constexpr int MATCHES_PER_SHARD = 25;  // 200 matches in all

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
  for (int m = 0; m < MATCHES_PER_SHARD; m++) {
    const uint32_t seed = static_cast<uint32_t>(1000 + GetParam() * MATCHES_PER_SHARD + m);
    std::string error;
    ASSERT_TRUE(selfplay_match(seed, &st, &error)) << "seed " << seed << ": " << error;
    EXPECT_EQ(SCENE_MATCH_END, scene_code);
  }
  EXPECT_EQ(MATCHES_PER_SHARD, st.matches);
  EXPECT_GE(st.hands, 8 * MATCHES_PER_SHARD);  // at least the east and south rounds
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
