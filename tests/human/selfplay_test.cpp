// Whole matches headless: the real frame, every scene, the COMs as they are and in seat 0
// either a scripted human who clicks (or lets the time run out) or the COM's own suggestion.
// Every frame is checked by the harness.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "records/seiseki.h"
#include "state/settings.h"
#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"
#include "tools/selfplay/turn_times.h"

namespace {

// The soak: MJ_SOAK_MATCHES matches in all (test.sh sizes it by the cores it has and the
// build), dealt round-robin to shards that ctest runs side by side. Even matches have the
// scripted human, odd ones four COMs; none draws pixels (SelfPlayPixels does). Seeds run from
// 1000 upwards, so a larger soak plays the smaller one's matches and more.
constexpr int SHARDS = 16;
constexpr int DEFAULT_MATCHES = 32;

int soak_matches() {
  const char* env = std::getenv("MJ_SOAK_MATCHES");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : DEFAULT_MATCHES;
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
  int matches = 0;
  for (int m = GetParam(); m < soak_matches(); m += SHARDS) {
    const uint32_t seed = static_cast<uint32_t>(1000 + m);
    selfplay_options opt;
    opt.all_com = m % 2 == 1;
    std::string error;
    const int64_t hands_before = st.hands;
    ASSERT_TRUE(selfplay_match(seed, &st, &error, opt)) << "seed " << seed << (opt.all_com ? " (four COMs)" : "")
                                                        << ": " << error;
    EXPECT_EQ(SCENE_MATCH_END, scene_code);
    // At least the east and south rounds, unless a seat went below zero and the bust rule
    // ended the match early.
    if (st.hands - hands_before < 8) {
      bool bust = false;
      for (int s = 0; s < 4; s++) bust |= seat_player[s].ten < 0;
      EXPECT_TRUE(rule.hakoten == 1 && bust) << "seed " << seed << " ended after " << st.hands - hands_before
                                             << " hands without a bust";
    }
    matches++;
  }
  EXPECT_EQ(matches, st.matches);
  EXPECT_EQ(st.hands, st.wins + st.draws + st.chombo);
  if (matches > 0) {
    EXPECT_GT(st.human_clicks, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, SelfPlay, ::testing::Range(0, SHARDS));

TEST(SelfPlayRepeat, TheSameSeedPlaysTheSameMatch) {
  std::string error;
  ASSERT_TRUE(selfplay_open(&error)) << error;
  selfplay_stats a, b;
  // Both from the same records: the COMs read the riichi statistics the first match adds to.
  seiseki_clear();
  ASSERT_TRUE(selfplay_match(77, &a, &error)) << error;
  seiseki_clear();
  ASSERT_TRUE(selfplay_match(77, &b, &error)) << error;
  selfplay_close();
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.hands, b.hands);
  EXPECT_EQ(a.wins, b.wins);
  EXPECT_EQ(a.human_clicks, b.human_clicks);
  EXPECT_EQ(a.last_fingerprint, b.last_fingerprint);
}

// The one seed in 65536 whose wall would start on the wall generator's fixed point plays a
// whole match like any other (it once drew the same tile forever).
TEST(SelfPlayRepeat, TheSeedOnTheWallGeneratorsFixedPointEnds) {
  std::string error;
  ASSERT_TRUE(selfplay_open(&error)) << error;
  selfplay_stats st;
  seiseki_clear();
  const bool ended = selfplay_match(65535, &st, &error);
  selfplay_close();
  ASSERT_TRUE(ended) << error;
  EXPECT_EQ(SCENE_MATCH_END, scene_code);
  EXPECT_GE(st.hands, 8);
}

// A run of matches plays each seed in turn, as single matches from the same records would.
TEST(SelfPlayRepeat, ARunPlaysItsSeedsInTurn) {
  std::string error;
  ASSERT_TRUE(selfplay_open(&error)) << error;
  std::vector<uint32_t> seeds;
  selfplay_stats run;
  seiseki_clear();
  ASSERT_TRUE(selfplay_matches(40, 2, &run, &error, {}, [&](uint32_t s) { seeds.push_back(s); })) << error;
  selfplay_stats one;
  seiseki_clear();
  ASSERT_TRUE(selfplay_match(40, &one, &error)) << error;
  ASSERT_TRUE(selfplay_match(41, &one, &error)) << error;
  selfplay_close();
  EXPECT_EQ((std::vector<uint32_t>{40, 41}), seeds);
  EXPECT_EQ(2, run.matches);
  EXPECT_EQ(one.frames, run.frames);
  EXPECT_EQ(one.hands, run.hands);
  EXPECT_EQ(one.last_fingerprint, run.last_fingerprint);
}

// The spread of --turn-times: each percentile is the smallest time that at least that share
// of the times does not exceed, whatever order the times came in.
TEST(SelfPlayTurnTimes, PercentilesByNearestRank) {
  struct Case {
    std::vector<double> us;
    int64_t count;
    double p50, p99, p999, max;
  };
  std::vector<double> thousand;
  for (int i = 1000; i >= 1; i--) thousand.push_back(i);
  std::vector<double> two_thousand;
  for (int i = 1; i <= 2000; i++) two_thousand.push_back(i);
  const Case cases[] = {
      {{}, 0, 0, 0, 0, 0},
      {{7}, 1, 7, 7, 7, 7},
      {{5, 1}, 2, 1, 5, 5, 5},
      {{3, 1, 2}, 3, 2, 3, 3, 3},
      {thousand, 1000, 500, 990, 999, 1000},
      {two_thousand, 2000, 1000, 1980, 1998, 2000},
  };
  for (const Case& c : cases) {
    const turn_time_summary s = turn_time_summarize(c.us);
    EXPECT_EQ(c.count, s.count) << c.us.size() << " times";
    EXPECT_EQ(c.p50, s.p50) << c.us.size() << " times";
    EXPECT_EQ(c.p99, s.p99) << c.us.size() << " times";
    EXPECT_EQ(c.p999, s.p999) << c.us.size() << " times";
    EXPECT_EQ(c.max, s.max) << c.us.size() << " times";
  }
}

// Recording keeps times only while it is on and starts afresh; the JSON fields carry both
// spreads.
TEST(SelfPlayTurnTimes, RecordsOnlyWhileOnAndWritesBothSpreads) {
  turn_times_record(false);
  turn_time_log_turn(5);
  EXPECT_TRUE(turn_times_turns().empty());
  turn_times_record(true);
  turn_time_log_turn(40);
  turn_time_log_turn(20);
  turn_time_log_claim(3);
  EXPECT_EQ((std::vector<double>{40, 20}), turn_times_turns());
  EXPECT_EQ((std::vector<double>{3}), turn_times_claims());
  EXPECT_EQ(", \"turn_us\": {\"p50\": 20.0, \"p99\": 40.0, \"p99.9\": 40.0, \"max\": 40.0}"
            ", \"claim_us\": {\"p50\": 3.0, \"p99\": 3.0, \"p99.9\": 3.0, \"max\": 3.0}",
            turn_times_json_fields());
  turn_times_record(true);
  EXPECT_TRUE(turn_times_turns().empty());
  EXPECT_TRUE(turn_times_claims().empty());
  turn_times_record(false);
}

}  // namespace
