// Whole matches played headless, each closed with the click on its final standings: what the
// recording leaves is what play can produce (the loader's repairs change nothing), every seat
// counts every hand and deal once, the human's total is the sum of its levels, and the file
// holds the records as they are in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/frame.h"
#include "game/result_scenes.h"
#include "game/settlement.h"
#include "platform/headless.h"
#include "records/data_file.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "tests/support/seiseki_history.h"
#include "tools/selfplay/selfplay.h"

namespace {

class PlayedMatches : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(selfplay_open(&error)) << error;
    dir_ = std::filesystem::temp_directory_path() / ("mj_statistics_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    data_dir_set(dir_.c_str());  // the match-end click saves here, not in the build's folder
    seiseki_clear();
  }
  void TearDown() override {
    selfplay_close();
    data_file_reset();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

int32_t deals_of(const seiseki_record& r) {
  int32_t n = 0;
  for (int32_t v : r.haipai_shanten_normal_dist) n += v;
  return n;
}

TEST_F(PlayedMatches, RecordThemselvesAsPlayCanProduce) {
  selfplay_stats st;
  // Seed 10 lets the human make false wins.
  for (uint32_t seed : {10u, 23u}) {
    seiseki_record before[SEISEKI_CHARAS];
    std::memcpy(before, seiseki, sizeof seiseki);
    const int64_t hands = st.hands, chombo = st.chombo;
    std::string error;
    ASSERT_TRUE(selfplay_match(seed, &st, &error)) << error;
    ASSERT_EQ(SCENE_MATCH_END, scene_code);
    for (int32_t f = 0; f < 100 && scene_step < MATCH_END_LAST_STEP; f++) {
      pf_headless_advance(10);
      paint_frame();
    }
    result_left_click();
    ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code) << "seed " << seed;

    // Every seat counted each hand of the match once, and each deal, the new deal after a false
    // win included.
    for (int32_t s = 0; s < SEATS; s++) {
      const int32_t c = seat_player[s].chara_id;
      const seiseki_record& r = seiseki[c];
      const seiseki_record& was = before[c];
      EXPECT_EQ(1, r.match_count - was.match_count) << "seed " << seed << " record " << c;
      EXPECT_EQ(st.hands - hands - (st.chombo - chombo),
                r.kyoku_count[0] + r.kyoku_count[1] - was.kyoku_count[0] - was.kyoku_count[1])
          << "seed " << seed << " record " << c;
      EXPECT_EQ(st.hands - hands, deals_of(r) - deals_of(was)) << "seed " << seed << " record " << c;
    }
    EXPECT_EQ("", seiseki_history::first_unplayable()) << "seed " << seed;

    // The loader finds nothing to repair in what the recording wrote.
    seiseki_record general[SEISEKI_CHARAS];
    seiseki_riichi_record riichi[SEISEKI_CHARAS];
    std::memcpy(general, seiseki, sizeof seiseki);
    std::memcpy(riichi, seiseki_riichi, sizeof seiseki_riichi);
    EXPECT_EQ(0, seiseki_sanitize()) << "seed " << seed;
    EXPECT_EQ(0, std::memcmp(general, seiseki, sizeof seiseki));

    // The file is the records.
    std::ifstream in(dir_ / "seiseki.dat", std::ios::binary);
    const std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(size_t{SEISEKI_FILE_BYTES}, file.size());
    EXPECT_EQ(0, std::memcmp(file.data(), general, sizeof general));
    EXPECT_EQ(0, std::memcmp(file.data() + sizeof general, riichi, sizeof riichi));
  }
  EXPECT_GE(st.wins, 1) << "the matches had wins to record";

  // The human played at one level: its total is that record, but for its own rank.
  const auto* all = reinterpret_cast<const int32_t*>(&seiseki[CHARA_HUMAN_ALL]);
  const auto* part = reinterpret_cast<const int32_t*>(&seiseki[seat_player[0].chara_id]);
  for (int32_t i = 0; i < 388; i++) EXPECT_EQ(part[i], all[i]) << "int " << i;
  EXPECT_EQ(2, seiseki[CHARA_HUMAN_ALL].match_count);
}

}  // namespace
