/*
 * Drives the wall build, deal and draw scenes one frame at a time through scene_frame, and checks
 * on which frame each step happens and what it moves. A new match from a fixed seed leaves a built
 * source wall in yama_src. The build scene copies it into yama, the deal moves the first 52
 * entries into four hands, and the draw moves the tile at yama_pos into slot 13. The fixture loads
 * the pattern table and clears every record first, because the scenes read and write shared
 * globals.
 */
#include <gtest/gtest.h>

#include "state/sound_requests.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/random.h"
#include "tests/core/table_fixture.h"
#include "tests/game/scene_driver.h"

namespace {

class SceneDeal : public ::testing::Test {
 protected:
  void SetUp() override {
    load_pattern_table();
    scene_records_reset();
  }
  void TearDown() override { scene_records_reset(); }

  // A new match with the general generator at `seed`, its wall built.
  static void new_match(uint32_t seed) {
    mj_srand(seed);
    kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  }
  static void start(int32_t code) {
    scene_code = code;
    scene_step = 0;
  }
  // Counts non-empty entries. This works because the set-up leaves every yama entry with hai 0.
  static int copied() {
    int n = 0;
    for (const yama_hai& w : yama) n += w.hai != 0;
    return n;
  }
  static bool wall_equals_source() {
    for (int i = 0; i < YAMA_TILES; i++)
      if (yama[i].hai != yama_src[i].hai || yama[i].aka != yama_src[i].aka) return false;
    return true;
  }
  using tile = std::pair<int32_t, int32_t>;
  static std::vector<tile> hand_of(int seat) {
    std::vector<tile> v;
    for (int i = 0; i < TEHAI_SLOTS; i++)
      if (seat_tehai[seat].hai[i] != 0) v.push_back({seat_tehai[seat].hai[i], seat_tehai[seat].aka[i]});
    std::sort(v.begin(), v.end());
    return v;
  }
};

}  // namespace

TEST_F(SceneDeal, WallBuildCopiesOneColumnPerFrameFromTheBreakAndEndsAtFrame35) {
  // The break values give break % 17 of 0, 1, 5 and 16, so the copy order starts at different
  // columns and wraps at different points.
  for (int32_t brk : {0, 1, 5, 16, 17, 33, 50, 67}) {
    SCOPED_TRACE(brk);
    new_match(7);
    yama_break = brk;
    start(SCENE_YAMA_BUILD);
    // Frames 1-4 copy nothing. Frames 5-21 each copy one column pair across all four rows of 34,
    // which is 8 entries per frame.
    for (int f = 1; f <= 4; f++) scene_frame();
    EXPECT_EQ(0, copied());
    for (int p = 0; p < 17; p++) {
      scene_frame();
      EXPECT_EQ(8 * (p + 1), copied());
      // Columns run downwards from 2 * (16 - break % 17), wrapping from 0 to 32.
      const int c = ((33 - brk % 17 - p) % 17) * 2;
      for (int k = 0; k < 4; k++) {
        EXPECT_EQ(yama_src[c + 34 * k].hai, yama[c + 34 * k].hai);
        EXPECT_EQ(yama_src[c + 1 + 34 * k].hai, yama[c + 1 + 34 * k].hai);
      }
    }
    EXPECT_TRUE(wall_equals_source());
    // Frames 22-34 copy nothing new; frame 35 hands over to the deal.
    for (int f = 22; f <= 34; f++) scene_frame();
    EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
    scene_frame();
    EXPECT_EQ(SCENE_DEAL, scene_code);
    EXPECT_EQ(0, scene_step);
    EXPECT_TRUE(wall_equals_source());
  }
}

TEST_F(SceneDeal, WallBuildWithoutAnimationTakesOneFrame) {
  new_match(3);
  option.yama_build_animation = 0;
  start(SCENE_YAMA_BUILD);
  // With the animation off, the whole wall is copied and the scene is left on its first frame.
  EXPECT_EQ(1, frames_until_left(SCENE_YAMA_BUILD));
  EXPECT_EQ(SCENE_DEAL, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_TRUE(wall_equals_source());
}

TEST_F(SceneDeal, EveryHandBuildsTheWholeWall) {
  new_match(11);
  for (int hand = 0; hand < 3; hand++) {
    SCOPED_TRACE(hand);
    if (hand > 0) kyoku_setup(KYOKU_SETUP_NEXT_HAND);
    start(SCENE_YAMA_BUILD);
    // Every hand builds from a new source wall, and each build takes 35 frames including the frame
    // that leaves.
    EXPECT_EQ(35, frames_until_left(SCENE_YAMA_BUILD));
    EXPECT_TRUE(wall_equals_source());
  }
}

TEST_F(SceneDeal, DealGivesEverySeatThirteenSortedTilesAndShowsTheFirstIndicator) {
  new_match(21);
  option.yama_build_animation = 0;
  start(SCENE_YAMA_BUILD);
  scene_frame();
  ASSERT_EQ(SCENE_DEAL, scene_code);

  // Frames 1-32 of the deal only wait.
  for (int f = 1; f <= 32; f++) scene_frame();
  EXPECT_EQ(0, deal_step);
  EXPECT_EQ(0, seat_tehai[oya].hai[0]);
  scene_frame();  // frame 33: the dealer's first four tiles
  EXPECT_EQ(1, deal_step);
  EXPECT_NE(0, seat_tehai[oya].hai[3]);
  // The first four entries have left the wall; entry 4 is the next to go.
  EXPECT_EQ(0, yama[3].hai);
  EXPECT_NE(0, yama[4].hai);
  while (scene_step < 78) scene_frame();
  EXPECT_EQ(16, deal_step);
  while (scene_step < 119) scene_frame();
  // The indicator is revealed on frame 120, together with its sound request.
  EXPECT_EQ(0, dora_count);
  EXPECT_EQ(0, se_request[SE_DORA]);
  scene_frame();
  EXPECT_EQ(1, dora_count);
  EXPECT_EQ(1, se_request[SE_DORA]) << "the revealed indicator asks for its sound";
  while (scene_step < 139) scene_frame();
  EXPECT_EQ(SCENE_DEAL, scene_code);
  scene_frame();
  EXPECT_EQ(SCENE_DRAW, scene_code);
  EXPECT_EQ(0, scene_step);

  for (int s = 0; s < SEATS; s++) {
    const tehai& h = seat_tehai[s];
    for (int i = 0; i < 13; i++) EXPECT_NE(0, h.hai[i]) << s << " " << i;
    EXPECT_EQ(0, h.hai[13]);
    for (int i = 0; i < 12; i++) EXPECT_LE(h.hai[i], h.hai[i + 1]);
  }
  // The deal empties entries 0-51 and leaves the draw position at 52.
  for (int i = 0; i < 52; i++) EXPECT_EQ(0, yama[i].hai) << i;
  EXPECT_NE(0, yama[52].hai);
  EXPECT_EQ(52, yama_pos);
  EXPECT_EQ(1, dora_count);
}

// Three rounds give each seat four consecutive entries, starting from the dealer, then each seat
// takes one entry from 48 onward. Hands are sorted, so the expected lists are sorted too.
TEST_F(SceneDeal, DealerTwoReceivesEntriesFromTheWallFront) {
  new_match(5);
  oya = 2;
  option.yama_build_animation = 0;
  start(SCENE_YAMA_BUILD);
  scene_frame();
  // Placed after the build frame so that the deal, not the build, moves it; the red flag must
  // arrive together with the tile.
  yama[48] = {15, 1};  // a red five as the dealer's thirteenth tile
  std::vector<tile> expect[SEATS];
  auto take = [&](int seat, std::initializer_list<int> entries) {
    for (int e : entries) expect[seat].push_back({yama[e].hai, yama[e].aka});
    std::sort(expect[seat].begin(), expect[seat].end());
  };
  take(2, {0, 1, 2, 3, 16, 17, 18, 19, 32, 33, 34, 35, 48});
  take(3, {4, 5, 6, 7, 20, 21, 22, 23, 36, 37, 38, 39, 49});
  take(0, {8, 9, 10, 11, 24, 25, 26, 27, 40, 41, 42, 43, 50});
  take(1, {12, 13, 14, 15, 28, 29, 30, 31, 44, 45, 46, 47, 51});
  EXPECT_EQ(140, frames_until_left(SCENE_DEAL));
  for (int s = 0; s < SEATS; s++) EXPECT_EQ(expect[s], hand_of(s)) << s;
  const std::vector<tile> dealer = hand_of(2);
  EXPECT_NE(dealer.end(), std::find(dealer.begin(), dealer.end(), tile{15, 1}));
}

TEST_F(SceneDeal, DelayOnlyCountsDown) {
  new_match(9);
  option.yama_build_animation = 0;
  start(SCENE_YAMA_BUILD);
  scene_frame();
  scene_delay = 3;
  // The three delay frames lengthen the 140-frame deal and change nothing else.
  EXPECT_EQ(143, frames_until_left(SCENE_DEAL));
  EXPECT_EQ(0, scene_delay);
}

TEST_F(SceneDeal, StartingHandStatisticsCountEverySeatEveryHand) {
  new_match(33);
  option.yama_build_animation = 0;
  int32_t normal_sum[SEATS] = {}, least_sum[SEATS] = {};
  for (int hand = 0; hand < 2; hand++) {
    if (hand > 0) kyoku_setup(KYOKU_SETUP_NEXT_HAND);
    start(SCENE_YAMA_BUILD);
    scene_frame();
    while (scene_step < 99) scene_frame();
    // Statistics are counted on frame 100, after sorting. Before that, each record holds only the
    // earlier hands.
    int before = 0;
    for (int32_t n : seiseki[seat_player[0].chara_id].haipai_shanten_normal_dist) before += n;
    EXPECT_EQ(hand, before);  // nothing is counted before the hands are sorted
    scene_frame();  // frame 100
    for (int s = 0; s < SEATS; s++) {
      // Each seat's shanten is recomputed on its dealt hand. total[1] must sum the normal form and
      // total[0] the lowest of the three forms.
      shanten_calc(s);
      normal_sum[s] += shanten_normal;
      least_sum[s] += std::min({shanten_normal, shanten_chiitoi, shanten_kokushi});
    }
    frames_until_left(SCENE_DEAL);
  }
  for (int s = 0; s < SEATS; s++) {
    SCOPED_TRACE(s);
    const seiseki_record& r = seiseki[seat_player[s].chara_id];
    int hands = 0;
    for (int32_t n : r.haipai_shanten_normal_dist) hands += n;
    EXPECT_EQ(2, hands);
    hands = 0;
    for (int32_t n : r.haipai_shanten_kokushi_dist) hands += n;
    EXPECT_EQ(2, hands);
    EXPECT_EQ(normal_sum[s], r.haipai_shanten_total[1]);
    EXPECT_EQ(least_sum[s], r.haipai_shanten_total[0]);
  }
}

// Frames 1-2 wait. Frame 3 moves the tile at yama_pos into transit, advances yama_pos, clears the
// drawer's doujun_furiten and rebuilds the readings. Frame 6 places the tile in slot 13 and hands
// over to the turn.
TEST_F(SceneDeal, DrawFillsSlotThirteenAtFrameSix) {
  current_seat = 1;
  yama_pos = 60;
  yama[60] = {25, 1};
  yama[61] = {7, 0};
  seat_tehai[1].hai[0] = 3;
  seat_tehai[1].discard_slot = DISCARD_NONE;
  seat_kawa[1].hai[0] = seat_kawa[1].furiten_hai[0] = 31;
  seat_kawa[1].count = 1;
  for (int s = 0; s < SEATS; s++) seat_yomi[s].doujun_furiten[9] = 1;
  start(SCENE_DRAW);

  scene_frame();
  scene_frame();
  EXPECT_EQ(60, yama_pos);
  EXPECT_EQ(0, seat_yomi[1].anpai[31]);
  scene_frame();  // frame 3: the tile leaves the wall
  EXPECT_EQ(25, transit_hai);
  EXPECT_EQ(1, transit_aka);
  EXPECT_EQ(0, yama[60].hai);
  EXPECT_EQ(0, yama[60].aka);
  EXPECT_EQ(61, yama_pos);
  EXPECT_EQ(0, seat_yomi[1].doujun_furiten[9]);
  for (int s : {0, 2, 3}) EXPECT_EQ(1, seat_yomi[s].doujun_furiten[9]) << s;
  // After the rebuild, anpai[9] follows each seat's own doujun_furiten[9]: it is cleared for seat
  // 1 and still set for seat 2.
  EXPECT_EQ(1, seat_yomi[1].anpai[31]);  // the reading was rebuilt
  EXPECT_EQ(0, seat_yomi[1].anpai[9]);
  EXPECT_EQ(1, seat_yomi[2].anpai[9]);
  EXPECT_EQ(0, seat_tehai[1].hai[13]);
  scene_frame();
  scene_frame();
  EXPECT_EQ(0, seat_tehai[1].hai[13]);
  EXPECT_EQ(SCENE_DRAW, scene_code);
  scene_frame();  // frame 6
  EXPECT_EQ(25, seat_tehai[1].hai[13]);
  EXPECT_EQ(1, seat_tehai[1].aka[13]);
  EXPECT_EQ(13, seat_tehai[1].discard_slot);
  EXPECT_EQ(SCENE_TURN, scene_code);
  EXPECT_EQ(0, scene_step);
}

TEST_F(SceneDeal, DrawWaitsOutTheDelay) {
  current_seat = 0;
  yama_pos = 52;
  yama[52] = {33, 0};
  scene_delay = 20;
  start(SCENE_DRAW);
  // 20 delay frames plus the 6 frames of the draw.
  EXPECT_EQ(26, frames_until_left(SCENE_DRAW));
  EXPECT_EQ(33, seat_tehai[0].hai[13]);
  EXPECT_EQ(53, yama_pos);
}
