#include "records/seiseki.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/tile.h"
#include "state/match_state.h"
#include "tests/core/table_fixture.h"
#include "tests/support/seiseki_history.h"

namespace {

class Seiseki : public ::testing::Test {
 protected:
  void SetUp() override {
    seiseki_reset();
    match_state_reset();
    core_tile_reset();
  }
  void TearDown() override {
    seiseki_reset();
    match_state_reset();
    core_tile_reset();
  }
};

TEST_F(Seiseki, FieldsSitAtTheirFilePositions) {
  const struct {
    size_t offset;
    int index;
  } general[] = {
      {offsetof(seiseki_record, point_total), 5},         {offsetof(seiseki_record, kyoku_count), 7},
      {offsetof(seiseki_record, houjuu_count), 25},       {offsetof(seiseki_record, riichi_count), 31},
      {offsetof(seiseki_record, ryuukyoku_count), 43},    {offsetof(seiseki_record, tenpai_count), 49},
      {offsetof(seiseki_record, haipai_shanten_min_dist), 165},
      {offsetof(seiseki_record, haipai_shanten_normal_dist), 172},
      {offsetof(seiseki_record, haipai_shanten_chiitoi_dist), 181},
      {offsetof(seiseki_record, chombo_agari_count), 203}, {offsetof(seiseki_record, dan), 389},
      {offsetof(seiseki_record, dan_point), 390},
  };
  for (const auto& f : general) EXPECT_EQ(f.index * 4u, f.offset) << "int " << f.index;
  EXPECT_EQ(8u * 4u, offsetof(seiseki_riichi_record, machi_left_total));
  EXPECT_EQ(14u * 4u, offsetof(seiseki_riichi_record, furiten_count));
  EXPECT_EQ(24u * 4u, offsetof(seiseki_riichi_record, order_count));
  EXPECT_EQ(44u * 4u, offsetof(seiseki_riichi_record, machi_shape_agari_count));
  EXPECT_EQ(74080u, sizeof seiseki + sizeof seiseki_riichi);
}

TEST_F(Seiseki, ClearedRecordsAreZeroWithRating1500) {
  seiseki[7].match_count = 4;
  seiseki[7].dan = 5;
  seiseki_riichi[30].order_count[1][2] = 3;
  seiseki_clear();
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    const auto* ints = reinterpret_cast<const int32_t*>(&seiseki[c]);
    for (int i = 0; i < 391; i++) ASSERT_EQ(i == 388 ? 1500 : 0, ints[i]) << "record " << c << " int " << i;
    const auto* riichi = reinterpret_cast<const int32_t*>(&seiseki_riichi[c]);
    for (int i = 0; i < 72; i++) ASSERT_EQ(0, riichi[i]);
  }
}

TEST_F(Seiseki, NamesAndBrowsableIds) {
  EXPECT_STREQ("対局中データ[0]", seiseki_set_names[0]);
  EXPECT_STREQ("あなた(総合)", seiseki_set_names[4]);
  EXPECT_STREQ("あなた(対上級者)", seiseki_set_names[7]);
  EXPECT_STREQ("COM08 (未設定)", seiseki_set_names[8]);
  EXPECT_STREQ("COM16 (初心者)", seiseki_set_names[16]);
  EXPECT_STREQ("COM17 (未設定)", seiseki_set_names[17]);
  EXPECT_STREQ("COM21 (中級者)", seiseki_set_names[21]);
  EXPECT_STREQ("COM39 (未設定)", seiseki_set_names[39]);
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    const bool listed = (c >= 4 && c <= 6) || (c >= 11 && c <= 16) || (c >= 21 && c <= 26);
    EXPECT_EQ(listed ? 1 : 0, seiseki_chara_listed[c]) << c;
  }
}

TEST_F(Seiseki, StartingHandShantenByForm) {
  load_pattern_table();
  // 13 terminals and honours: thirteen orphans tenpai, no pair, no partial set.
  set_hand_text(0, "19m19p19s1234567z");
  // Three runs and two pairs: normal tenpai, two pairs, four of the orphan kinds and a pair of them.
  set_hand_text(1, "123m456p789s1122z");
  set_hand_text(2, "19m19p19s1234567z");
  set_hand_text(3, "123m456p789s1122z");
  seat_player[0].chara_id = 6;
  seat_player[1].chara_id = 21;
  seat_player[2].chara_id = 6;
  seat_player[3].chara_id = 40;  // no such record: skipped
  seiseki_haipai_record();

  const seiseki_record& h = seiseki[6];
  EXPECT_EQ(0, h.haipai_shanten_total[0]);
  EXPECT_EQ(16, h.haipai_shanten_total[1]);
  EXPECT_EQ(12, h.haipai_shanten_total[2]);
  EXPECT_EQ(0, h.haipai_shanten_total[3]);
  EXPECT_EQ(2, h.haipai_shanten_normal_dist[8]);
  EXPECT_EQ(2, h.haipai_shanten_chiitoi_dist[6]);
  EXPECT_EQ(2, h.haipai_shanten_kokushi_dist[0]);
  EXPECT_EQ(2, h.haipai_shanten_min_dist[0]);

  const seiseki_record& c = seiseki[21];
  EXPECT_EQ(0, c.haipai_shanten_total[0]);
  EXPECT_EQ(0, c.haipai_shanten_total[1]);
  EXPECT_EQ(4, c.haipai_shanten_total[2]);
  EXPECT_EQ(8, c.haipai_shanten_total[3]);
  EXPECT_EQ(1, c.haipai_shanten_normal_dist[0]);
  EXPECT_EQ(1, c.haipai_shanten_chiitoi_dist[4]);
  EXPECT_EQ(1, c.haipai_shanten_kokushi_dist[8]);
  EXPECT_EQ(1, c.haipai_shanten_min_dist[0]);
  int sum = 0;
  for (int i = 0; i < 9; i++) sum += c.haipai_shanten_normal_dist[i];
  EXPECT_EQ(1, sum);
}

TEST_F(Seiseki, StartingHandOfLeastShantenSixFillsTheLastBucket) {
  load_pattern_table();
  // Thirteen isolated kinds: normal 8, seven pairs 6 (never more with 13 tiles), four orphan kinds 9.
  set_hand_text(0, "258m258p258s1357z");
  seat_player[0].chara_id = 5;
  for (int s = 1; s < 4; s++) seat_player[s].chara_id = -1;
  seiseki_haipai_record();
  int dist = 0;
  for (int i = 0; i < 7; i++) dist += seiseki[5].haipai_shanten_min_dist[i];
  EXPECT_EQ(1, dist);
  EXPECT_EQ(6, seiseki[5].haipai_shanten_total[0]);
  EXPECT_EQ(8, seiseki[5].haipai_shanten_total[1]);
  EXPECT_EQ(9, seiseki[5].haipai_shanten_total[3]);
  EXPECT_EQ(1, seiseki[5].haipai_shanten_min_dist[6]);
  EXPECT_EQ(1, seiseki[5].haipai_shanten_kokushi_dist[9]);
}

TEST_F(Seiseki, TenpaiProgressCountsEachSeatOnceInOrder) {
  oya = 2;
  for (int s = 0; s < 4; s++) seat_player[s].chara_id = 11 + s;
  seat_kawa[1].count = 4;
  seiseki_tenpai_progress(1, 1);  // not yet
  EXPECT_EQ(5, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(0, seat_player[1].tenpai_reached);
  EXPECT_EQ(0, tenpai_order);

  seat_kawa[1].count = 5;
  seiseki_tenpai_progress(1, 0);
  EXPECT_EQ(6, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(1, seat_player[1].tenpai_reached);
  EXPECT_EQ(1, seiseki[12].tenpai_order_count[1][0]);  // non-dealer, first
  EXPECT_EQ(1, tenpai_order);

  seat_kawa[1].count = 9;
  seiseki_tenpai_progress(1, -1);  // already counted: nothing moves
  EXPECT_EQ(6, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(1, tenpai_order);

  seiseki_tenpai_progress(2, -1);  // the dealer, complete on its first turn
  EXPECT_EQ(1, seat_player[2].first_tenpai_turn);
  EXPECT_EQ(1, seiseki[13].tenpai_order_count[0][1]);
  EXPECT_EQ(2, tenpai_order);

  // An order past the fourth seat (a flow that skipped the hand reset) records nothing.
  tenpai_order = 4;
  seiseki_tenpai_progress(3, 0);
  EXPECT_EQ(1, seat_player[3].tenpai_reached);
  int sum = 0;
  for (const auto& row : seiseki[14].tenpai_order_count)
    for (int v : row) sum += v;
  EXPECT_EQ(0, sum);
}

TEST_F(Seiseki, RiichiWaitShapes) {
  const struct {
    int32_t type, kinds, shape;
  } cases[] = {
      {0, 0, 5}, {1, 1, 0}, {1, 0, 5}, {1, 2, 5}, {2, 1, 1}, {2, 0, 5},
      {3, 1, 2}, {3, 2, 5}, {4, 1, 3}, {4, 0, 3}, {5, 13, 4}, {5, 1, 4},
      {6, 1, 5}, {-1, 1, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shape, seiseki_riichi_machi_shape(c.type, c.kinds)) << "type " << c.type << " kinds " << c.kinds;
  }
}

TEST_F(Seiseki, RiichiStatisticsOfAnAcceptedRiichi) {
  oya = 0;
  chiicha = 0;
  for (int s = 0; s < 4; s++) seat_player[s].chara_id = 21 + s;
  seat_player[0].ten = 30003;
  seat_player[1].ten = 24002;  // after paying the stick: 25002 before it
  seat_player[2].ten = 25001;
  seat_player[3].ten = 20000;
  seat_player[3].riichi_stick = 1;
  seat_kawa[1].count = 7;
  seiseki_riichi_wait wait = {1, 1, 3, 0, 31, 0};  // single wait on a fresh east
  seiseki_riichi_accepted(1, wait);

  const seiseki_riichi_record& r = seiseki_riichi[22];
  EXPECT_EQ(1, r.riichi_count[1]);
  EXPECT_EQ(0, r.riichi_count[0]);
  EXPECT_EQ(7, r.junme_total[1]);
  EXPECT_EQ(3, r.machi_left_total[1]);
  EXPECT_EQ(0, r.furiten_count[1]);
  EXPECT_EQ(1, r.rank_count[1][1]);   // second place: only seat 0 was above
  EXPECT_EQ(1, r.order_count[1][1]);  // seat 3's riichi came first
  EXPECT_EQ(1, r.machi_shape_count[1][RIICHI_MACHI_TANKI]);
  EXPECT_EQ(1, r.jihai_tanki_left_count[1][3]);
  EXPECT_EQ(RIICHI_MACHI_TANKI, riichi_machi_shape[1]);

  // The dealer, furiten, a single wait on a dora honour with all copies visible.
  seat_kawa[0].count = 12;
  seiseki_riichi_accepted(0, {1, 0, 0, 1, 35, 1});
  const seiseki_riichi_record& d = seiseki_riichi[21];
  EXPECT_EQ(1, d.riichi_count[0]);
  EXPECT_EQ(1, d.furiten_count[0]);
  EXPECT_EQ(12, d.junme_total[0]);
  EXPECT_EQ(1, d.rank_count[0][0]);
  EXPECT_EQ(1, d.machi_shape_count[0][RIICHI_MACHI_OTHER]);
  EXPECT_EQ(1, d.jihai_tanki_dora_left_count[0][0]);
  EXPECT_EQ(0, d.jihai_tanki_left_count[0][0]);
  EXPECT_EQ(RIICHI_MACHI_OTHER, riichi_machi_shape[0]);

  // A single wait on a number tile, and one whose count of copies is out of range, count no honour wait.
  seiseki_riichi_accepted(2, {1, 1, 2, 0, 5, 0});
  seiseki_riichi_accepted(2, {1, 1, 4, 0, 33, 0});
  int honour = 0;
  for (const auto& row : seiseki_riichi[23].jihai_tanki_left_count)
    for (int v : row) honour += v;
  EXPECT_EQ(0, honour);
  EXPECT_EQ(2, seiseki_riichi[23].machi_shape_count[1][RIICHI_MACHI_TANKI]);
}

TEST_F(Seiseki, RiichiPlaceBreaksTiesBySeatOrderFromTheFirstDealer) {
  // Seat s = 2 pays its stick; each case gives the other scores, the first dealer and the place.
  const struct {
    int32_t ten[4];
    int32_t chiicha;
    int32_t place;
  } cases[] = {
      {{10000, 20000, 24000, 30000}, 0, 2},  // 25000 before the stick: only 30000 above
      {{25000, 20000, 24000, 30000}, 0, 3},  // seat 0 equal and earlier from the first dealer: ahead
      {{25000, 20000, 24000, 30000}, 1, 2},  // seat 0 equal but later from seat 1: behind
      {{25000, 20000, 24000, 10000}, 1, 1},  // seat 0 equal and later from the first dealer: behind
      {{25000, 20000, 24000, 10000}, 0, 2},  // seat 0 equal and earlier: ahead
      {{26000, 27000, 24000, 28000}, 3, 4},
      {{1000, 2000, 24000, 3000}, 2, 1},
  };
  for (const auto& c : cases) {
    match_state_reset();
    for (int s = 0; s < 4; s++) {
      seat_player[s].ten = c.ten[s];
      seat_player[s].chara_id = 11;
    }
    chiicha = c.chiicha;
    oya = 1;
    seiseki_reset();
    seiseki_riichi_accepted(2, {2, 1, 4, 0, 13, 0});
    for (int p = 1; p <= 4; p++) {
      EXPECT_EQ(p == c.place ? 1 : 0, seiseki_riichi[11].rank_count[1][p - 1])
          << "scores " << c.ten[0] << " " << c.ten[1] << " " << c.ten[3] << " chiicha " << c.chiicha << " place " << p;
    }
  }
}

TEST_F(Seiseki, FalseWinCountsInTheHumansRecord) {
  seat_player[0].chara_id = 5;
  seiseki_chombo_record();
  seiseki_chombo_record();
  EXPECT_EQ(2, seiseki[5].chombo_agari_count);
  seat_player[0].chara_id = 6;
  seiseki_chombo_record();
  EXPECT_EQ(1, seiseki[6].chombo_agari_count);
  seat_player[0].chara_id = 99;  // outside the records: nothing
  seiseki_chombo_record();
  EXPECT_EQ(2, seiseki[5].chombo_agari_count);
}

TEST_F(Seiseki, CountersStopAtTheirLimits) {
  int32_t v = INT32_MAX - 1;
  seiseki_add(v, 1);
  EXPECT_EQ(INT32_MAX, v);
  seiseki_add(v, 1);
  EXPECT_EQ(INT32_MAX, v);
  seiseki_add(v, -5);
  EXPECT_EQ(INT32_MAX - 5, v);
  v = INT32_MIN + 2;
  seiseki_add(v, -10);
  EXPECT_EQ(INT32_MIN, v);

  // A riichi step on a record loaded with huge counters leaves them at the limit.
  seat_player[1].chara_id = 22;
  oya = 0;
  seat_kawa[1].count = 9;
  seiseki_riichi[22].riichi_count[1] = INT32_MAX;
  seiseki_riichi[22].junme_total[1] = INT32_MAX - 3;
  seiseki_riichi_accepted(1, {2, 1, 4, 0, 13, 0});
  EXPECT_EQ(INT32_MAX, seiseki_riichi[22].riichi_count[1]);
  EXPECT_EQ(INT32_MAX, seiseki_riichi[22].junme_total[1]);
  EXPECT_EQ(4, seiseki_riichi[22].machi_left_total[1]);
}

// --- Repairs after a load ---------------------------------------------------------------------

std::vector<unsigned char> records_image() {
  std::vector<unsigned char> image(sizeof seiseki + sizeof seiseki_riichi);
  std::memcpy(image.data(), seiseki, sizeof seiseki);
  std::memcpy(image.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
  return image;
}

TEST_F(Seiseki, HistoriesThatPlayCanProduceAreLeftAsTheyAre) {
  std::mt19937 gen(7);
  for (int round = 0; round < 20; round++) {
    seiseki_history::fill(gen, round < 10 ? 40 : 3000);
    // The edges of what play reaches.
    seiseki[5].rating = 1500 + 1000000;
    seiseki[6].rating = 1500 - 1000000;
    seiseki[12].point_total = -987654;  // the only signed sum
    seiseki[13].match_count = seiseki[13].rank_count[0] = 40;
    seiseki[13].rank_count[1] = seiseki[13].rank_count[2] = seiseki[13].rank_count[3] = 0;
    seiseki[13].tobi_count = 0;
    seiseki[13].dan = 19;
    seiseki[13].dan_point = 123456;  // the top rank keeps its points growing
    seiseki[14].match_count = seiseki[14].rank_count[3] = 1;
    seiseki[14].rank_count[0] = seiseki[14].rank_count[1] = seiseki[14].rank_count[2] = 0;
    seiseki[14].tobi_count = 1;
    seiseki[14].dan = 1;
    seiseki[14].dan_point = 19;
    ASSERT_EQ("", seiseki_history::first_unplayable()) << "round " << round;
    const auto before = records_image();
    EXPECT_EQ(0, seiseki_sanitize()) << "round " << round;
    ASSERT_EQ(before, records_image()) << "round " << round;
  }
  seiseki_clear();
  EXPECT_EQ(0, seiseki_sanitize()) << "the cleared state is a fresh history";
}

TEST_F(Seiseki, CountersStoppedAtTheirLimitsAreNotHeldToTheirSums) {
  std::mt19937 gen(8);
  seiseki_history::fill(gen);
  seiseki[5].match_count = INT32_MAX;  // the places went on counting separately
  seiseki[5].haipai_shanten_total[3] = INT32_MAX;
  seiseki[6].han_dist[2][1][4] = INT32_MAX;
  seiseki_riichi[11].rank_count[0][2] = INT32_MAX;
  const auto before = records_image();
  EXPECT_EQ(0, seiseki_sanitize());
  EXPECT_EQ(before, records_image());
}

TEST_F(Seiseki, FiguresPlayCannotProduceAreRepaired) {
  struct Case {
    const char* what;
    void (*damage)();
    void (*expect)();
  };
  const Case cases[] = {
      {"a negative count", [] { seiseki[5].yaku_count[7] = -3; },
       [] { EXPECT_EQ(0, seiseki[5].yaku_count[7]); }},
      {"a negative sum", [] { seiseki_riichi[22].junme_total[1] = INT32_MIN; },
       [] { EXPECT_EQ(0, seiseki_riichi[22].junme_total[1]); }},
      {"matches that are not the sum of the places",
       [] {
         seiseki[6].rank_count[0] = 4, seiseki[6].rank_count[1] = 3, seiseki[6].rank_count[2] = 2;
         seiseki[6].rank_count[3] = 1, seiseki[6].match_count = 11;
       },
       [] { EXPECT_EQ(10, seiseki[6].match_count); }},
      {"more busts than matches",
       [] { seiseki[11].tobi_count = seiseki[11].match_count + 5; },
       [] { EXPECT_EQ(seiseki[11].match_count, seiseki[11].tobi_count); }},
      {"a rating of two billion", [] { seiseki[6].rating = 2000000000; },
       [] { EXPECT_EQ(1500, seiseki[6].rating); }},
      {"a rating of minus two billion", [] { seiseki[21].rating = -2000000000; },
       [] { EXPECT_EQ(1500, seiseki[21].rating); }},
      {"a rating just beyond reach", [] { seiseki[22].rating = 1500 + 1000001; },
       [] { EXPECT_EQ(1500, seiseki[22].rating); }},
      {"figures of a record that never played",
       [] {
         seiseki[3] = seiseki_record{};
         seiseki[3].rating = 1530, seiseki[3].dan = 2, seiseki[3].dan_point = 5;
       },
       [] {
         EXPECT_EQ(1500, seiseki[3].rating);
         EXPECT_EQ(0, seiseki[3].dan);
         EXPECT_EQ(0, seiseki[3].dan_point);
       }},
      {"a rank outside the table", [] { seiseki[12].dan = 20, seiseki[13].dan = -1; },
       [] {
         EXPECT_EQ(0, seiseki[12].dan);
         EXPECT_EQ(0, seiseki[13].dan);
       }},
      {"more ranks than matches",
       [] {
         seiseki[14].rank_count[0] = 5, seiseki[14].rank_count[1] = seiseki[14].rank_count[2] = 0;
         seiseki[14].rank_count[3] = 0, seiseki[14].match_count = 5;
         seiseki[14].dan = 12, seiseki[14].dan_point = 30;
       },
       [] {
         EXPECT_EQ(5, seiseki[14].dan);
         EXPECT_EQ(30, seiseki[14].dan_point) << "within the threshold of rank 5 (60)";
       }},
      {"rank points at the threshold or below zero",
       [] {
         seiseki[5].match_count = seiseki[5].rank_count[0] = 50;
         seiseki[5].rank_count[1] = seiseki[5].rank_count[2] = seiseki[5].rank_count[3] = 0;
         seiseki[5].dan = 8, seiseki[5].dan_point = 200;
         seiseki[6].dan_point = -15;
       },
       [] {
         EXPECT_EQ(8, seiseki[5].dan);
         EXPECT_EQ(0, seiseki[5].dan_point);
         EXPECT_EQ(0, seiseki[6].dan_point);
       }},
      {"more draws than hands",
       [] {
         seiseki[15].kyoku_count[1] = 10, seiseki[15].ryuukyoku_count[1] = 12;
         seiseki[15].ryuukyoku_gain_count[1] = 11, seiseki[15].ryuukyoku_no_gain_count[1] = 1;
       },
       [] {
         EXPECT_EQ(10, seiseki[15].ryuukyoku_count[1]);
         EXPECT_EQ(10, seiseki[15].ryuukyoku_gain_count[1]);
         EXPECT_EQ(1, seiseki[15].ryuukyoku_no_gain_count[1]);
       }},
      {"more tsumo wins than wins", [] { seiseki[16].tsumo_count[0] = seiseki[16].agari_count[0] + 1; },
       [] { EXPECT_EQ(seiseki[16].agari_count[0], seiseki[16].tsumo_count[0]); }},
      {"a starting-hand shanten sum off its distribution",
       [] {
         std::memset(seiseki[5].haipai_shanten_normal_dist, 0, sizeof seiseki[5].haipai_shanten_normal_dist);
         std::memset(seiseki[5].haipai_shanten_min_dist, 0, sizeof seiseki[5].haipai_shanten_min_dist);
         std::memset(seiseki[5].haipai_shanten_chiitoi_dist, 0, sizeof seiseki[5].haipai_shanten_chiitoi_dist);
         std::memset(seiseki[5].haipai_shanten_kokushi_dist, 0, sizeof seiseki[5].haipai_shanten_kokushi_dist);
         seiseki[5].haipai_shanten_normal_dist[2] = 3, seiseki[5].haipai_shanten_normal_dist[4] = 1;
         seiseki[5].haipai_shanten_min_dist[2] = 4, seiseki[5].haipai_shanten_chiitoi_dist[5] = 4;
         seiseki[5].haipai_shanten_kokushi_dist[9] = 4;
         seiseki[5].haipai_shanten_total[0] = 8, seiseki[5].haipai_shanten_total[1] = 1 << 20;
         seiseki[5].haipai_shanten_total[2] = 20, seiseki[5].haipai_shanten_total[3] = 36;
       },
       [] { EXPECT_EQ(10, seiseki[5].haipai_shanten_total[1]); }},
      {"starting-hand distributions of different deals",
       [] { seiseki[6].haipai_shanten_kokushi_dist[13] += 1; },
       [] {
         for (int32_t v : seiseki[6].haipai_shanten_total) EXPECT_EQ(0, v);
         for (int32_t v : seiseki[6].haipai_shanten_kokushi_dist) EXPECT_EQ(0, v);
         for (int32_t v : seiseki[6].haipai_shanten_normal_dist) EXPECT_EQ(0, v);
       }},
      {"closed wins by han that are not riichi plus dama",
       [] { seiseki[21].han_dist[2][0][3] = 4, seiseki[21].han_dist[3][0][3] = 2, seiseki[21].han_dist[0][0][3] = 9; },
       [] { EXPECT_EQ(6, seiseki[21].han_dist[0][0][3]); }},
      {"a dora sum below its wins",
       [] {
         int32_t* row = seiseki[23].dora_dist[2][1];
         for (int32_t k = 0; k < 8; k++) row[k] = 0;
         row[2] = 3, row[6] = 1, row[7] = 5;  // at least 2 * 3 + 6
       },
       [] {
         EXPECT_EQ(12, seiseki[23].dora_dist[2][1][7]);
         EXPECT_EQ(12 + seiseki[23].dora_dist[3][1][7], seiseki[23].dora_dist[0][1][7]);
       }},
      {"riichi that are not the sum of their agreeing breakdowns",
       [] {
         seiseki_riichi_record& q = seiseki_riichi[24];
         for (int32_t i = 0; i < 4; i++) q.rank_count[1][i] = q.order_count[1][i] = 0;
         for (int32_t i = 0; i < 6; i++) q.machi_shape_count[1][i] = 0;
         q.rank_count[1][2] = 7, q.order_count[1][0] = 7, q.machi_shape_count[1][5] = 7;
         q.riichi_count[1] = 9, q.furiten_count[1] = 8;
       },
       [] {
         EXPECT_EQ(7, seiseki_riichi[24].riichi_count[1]);
         EXPECT_EQ(7, seiseki_riichi[24].furiten_count[1]);
       }},
      {"riichi breakdowns that disagree",
       [] {
         seiseki_riichi_record& q = seiseki_riichi[25];
         q.riichi_count[0] = q.riichi_count[0] + 1;
         q.rank_count[0][0] += 1;
         q.order_count[0][3] += 2;  // one off the others
         q.machi_shape_count[0][1] += 1;
         q.agari_count[0] = 0;
         for (int32_t& v : q.machi_shape_agari_count[0]) v = 0;
         q.machi_shape_agari_count[0][0] = q.agari_count[0] = 1;
         q.tsumo_count[0] = q.ippatsu_count[0] = q.ippatsu_tsumo_count[0] = 0;
       },
       [] {
         const seiseki_riichi_record& q = seiseki_riichi[25];
         EXPECT_EQ(0, q.riichi_count[0]);
         EXPECT_EQ(0, q.junme_total[0]);
         EXPECT_EQ(0, q.machi_left_total[0]);
         EXPECT_EQ(0, q.rank_count[0][0]);
         EXPECT_EQ(0, q.order_count[0][3]);
         EXPECT_EQ(0, q.jihai_tanki_left_count[0][1]);
         EXPECT_EQ(1, q.agari_count[0]) << "the wins are their own figures";
       }},
      {"riichi wins that are not the sum of their wait shapes",
       [] {
         seiseki_riichi_record& q = seiseki_riichi[26];
         for (int32_t& v : q.machi_shape_agari_count[1]) v = 0;
         q.machi_shape_agari_count[1][1] = 2, q.machi_shape_agari_count[1][4] = 1;
         q.agari_count[1] = 30, q.tsumo_count[1] = 5, q.ippatsu_count[1] = 2, q.ippatsu_tsumo_count[1] = 2;
       },
       [] {
         EXPECT_EQ(3, seiseki_riichi[26].agari_count[1]);
         EXPECT_EQ(3, seiseki_riichi[26].tsumo_count[1]);
         EXPECT_EQ(2, seiseki_riichi[26].ippatsu_count[1]);
       }},
  };
  std::mt19937 gen(9);
  for (const Case& c : cases) {
    seiseki_history::fill(gen);
    seiseki_riichi[25].jihai_tanki_left_count[0][1] = 1;  // something the clearing must reach
    seiseki_riichi[25].junme_total[0] += 8;
    seiseki_riichi[25].machi_left_total[0] += 3;
    c.damage();
    EXPECT_EQ(1, seiseki_sanitize()) << c.what;
    c.expect();
    EXPECT_EQ("", seiseki_history::first_unplayable()) << c.what;
    EXPECT_EQ(0, seiseki_sanitize()) << c.what << ": a repaired history needs nothing more";
  }
}

TEST_F(Seiseki, AnyBytesBecomeFiguresPlayCanProduce) {
  std::mt19937 gen(10);
  auto* ints = reinterpret_cast<int32_t*>(seiseki);
  auto* riichi_ints = reinterpret_cast<int32_t*>(seiseki_riichi);
  const size_t general_ints = sizeof seiseki / 4, riichi_count = sizeof seiseki_riichi / 4;
  for (int round = 0; round < 400; round++) {
    if (round % 2 == 0) {
      // Noise, mostly small values so that the sums sometimes hold.
      for (size_t i = 0; i < general_ints; i++) ints[i] = round % 4 == 0 ? static_cast<int32_t>(gen()) : static_cast<int32_t>(gen() % 8) - 1;
      for (size_t i = 0; i < riichi_count; i++) riichi_ints[i] = round % 4 == 0 ? static_cast<int32_t>(gen()) : static_cast<int32_t>(gen() % 8) - 1;
    } else {
      // A played history with a few ints and bits damaged.
      seiseki_history::fill(gen);
      for (int k = 0; k < 1 + round % 5; k++) {
        int32_t& v = gen() % 4 == 0 ? riichi_ints[gen() % riichi_count] : ints[gen() % general_ints];
        v = gen() % 2 ? static_cast<int32_t>(gen()) : v ^ static_cast<int32_t>(1u << (gen() % 32));
      }
    }
    seiseki_sanitize();
    ASSERT_EQ("", seiseki_history::first_unplayable()) << "round " << round;
  }
}

}  // namespace
