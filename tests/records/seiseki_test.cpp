/*
 * Checks the per-level statistics records in seiseki and seiseki_riichi: their byte layout,
 * clearing, the updates made during play, and the repair pass seiseki_sanitize that runs on loaded
 * figures. The play tests set seat state such as chara_id, oya, ten and kawa counts, call one
 * recording function, and read the counters of the record each seat maps to. The repair tests fill
 * both arrays from a seiseki_history history, damage chosen fields, and require that
 * seiseki_sanitize returns 1, that first_unplayable then reports nothing, and that a second call
 * returns 0 with the byte image unchanged. Fixed mt19937 seeds make every run use the same
 * histories.
 */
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

// Fixture over global state: the records, the match state and the tile state are all reset both
// before and after each test, so no counter or seat setting from one test reaches the next.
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

// The record structs are written to and read from a file as raw bytes, so each field's byte offset
// is pinned here as an index of 4-byte ints.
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
  // Each field must sit at its int index times four, for example dan at int 389 is byte 1556 and
  // dan_point directly after it at byte 1560.
  for (const auto& f : general) EXPECT_EQ(f.index * 4u, f.offset) << "int " << f.index;
  EXPECT_EQ(8u * 4u, offsetof(seiseki_riichi_record, machi_left_total));
  EXPECT_EQ(14u * 4u, offsetof(seiseki_riichi_record, furiten_count));
  EXPECT_EQ(24u * 4u, offsetof(seiseki_riichi_record, order_count));
  EXPECT_EQ(44u * 4u, offsetof(seiseki_riichi_record, machi_shape_agari_count));
  // With 391 ints per general record and 72 per riichi record, the lengths the clearing test
  // walks, one pair is 463 × 4 = 1852 bytes, and 74080 / 1852 = 40 pairs.
  EXPECT_EQ(74080u, sizeof seiseki + sizeof seiseki_riichi);
}

// A few fields are made non-zero first, including one deep in a riichi record's order table, so
// the test shows the clearing reaches them.
TEST_F(Seiseki, ClearedRecordsAreZeroWithRating1500) {
  seiseki[7].match_count = 4;
  seiseki[7].dan = 5;
  seiseki_riichi[30].order_count[1][2] = 3;
  seiseki_clear();
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    const auto* ints = reinterpret_cast<const int32_t*>(&seiseki[c]);
    // Int 388 is the rating, the only field that does not clear to zero. ASSERT stops at the first
    // wrong int instead of reporting the rest of the 391.
    for (int i = 0; i < 391; i++) ASSERT_EQ(i == 388 ? 1500 : 0, ints[i]) << "record " << c << " int " << i;
    const auto* riichi = reinterpret_cast<const int32_t*>(&seiseki_riichi[c]);
    for (int i = 0; i < 72; i++) ASSERT_EQ(0, riichi[i]);
  }
}

// Only sample entries of the name table are compared; the strings are matched exactly as stored.
TEST_F(Seiseki, NamesAndBrowsableIds) {
  EXPECT_STREQ("対局中データ[0]", seiseki_set_names[0]);
  EXPECT_STREQ("あなた(総合)", seiseki_set_names[4]);
  EXPECT_STREQ("あなた(対上級者)", seiseki_set_names[7]);
  EXPECT_STREQ("COM08 (未設定)", seiseki_set_names[8]);
  EXPECT_STREQ("COM16 (初心者)", seiseki_set_names[16]);
  EXPECT_STREQ("COM17 (未設定)", seiseki_set_names[17]);
  EXPECT_STREQ("COM21 (中級者)", seiseki_set_names[21]);
  EXPECT_STREQ("COM39 (未設定)", seiseki_set_names[39]);
  // A record is listed only in the three ranges 4–6, 11–16 and 21–26, fifteen records in all;
  // every other index, including 0–3, must read 0.
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    const bool listed = (c >= 4 && c <= 6) || (c >= 11 && c <= 16) || (c >= 21 && c <= 26);
    EXPECT_EQ(listed ? 1 : 0, seiseki_chara_listed[c]) << c;
  }
}

// Scores each seat's dealt hand in four forms and adds it to the record of that seat's chara_id.
TEST_F(Seiseki, StartingHandShantenByForm) {
  // The hands are scored only after this table is loaded; both starting-hand tests load it first.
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
  // Seats 0 and 2 share record 6, so it receives two deals, while record 21 gets only seat 1's
  // deal because seat 3's id is out of range.
  seat_player[3].chara_id = 40;  // no such record: skipped
  seiseki_haipai_record();

  const seiseki_record& h = seiseki[6];
  // The four totals are kept in the order least of all forms, normal, seven pairs, thirteen
  // orphans. For record 6 each deal adds 8 normal and 6 seven pairs, so 16 and 12, while its
  // orphan and least totals stay 0.
  EXPECT_EQ(0, h.haipai_shanten_total[0]);
  EXPECT_EQ(16, h.haipai_shanten_total[1]);
  EXPECT_EQ(12, h.haipai_shanten_total[2]);
  EXPECT_EQ(0, h.haipai_shanten_total[3]);
  // Each distribution is indexed by the shanten value itself, so two deals at normal 8 put 2 in
  // bucket 8.
  EXPECT_EQ(2, h.haipai_shanten_normal_dist[8]);
  EXPECT_EQ(2, h.haipai_shanten_chiitoi_dist[6]);
  EXPECT_EQ(2, h.haipai_shanten_kokushi_dist[0]);
  EXPECT_EQ(2, h.haipai_shanten_min_dist[0]);

  const seiseki_record& c = seiseki[21];
  // One deal at normal 0, seven pairs 4 and orphans 8 gives totals 0, 0, 4, 8, and its least form
  // is the normal 0.
  EXPECT_EQ(0, c.haipai_shanten_total[0]);
  EXPECT_EQ(0, c.haipai_shanten_total[1]);
  EXPECT_EQ(4, c.haipai_shanten_total[2]);
  EXPECT_EQ(8, c.haipai_shanten_total[3]);
  EXPECT_EQ(1, c.haipai_shanten_normal_dist[0]);
  EXPECT_EQ(1, c.haipai_shanten_chiitoi_dist[4]);
  EXPECT_EQ(1, c.haipai_shanten_kokushi_dist[8]);
  EXPECT_EQ(1, c.haipai_shanten_min_dist[0]);
  // A deal lands in exactly one bucket of a distribution, so the normal buckets add up to the
  // single deal.
  int sum = 0;
  for (int i = 0; i < 9; i++) sum += c.haipai_shanten_normal_dist[i];
  EXPECT_EQ(1, sum);
}

// The least shanten of this hand is min(8, 6, 9) = 6, which belongs in bucket 6, the last of the
// seven least-form buckets.
TEST_F(Seiseki, StartingHandOfLeastShantenSixFillsTheLastBucket) {
  load_pattern_table();
  // Thirteen isolated kinds: normal 8, seven pairs 6 (never more with 13 tiles), four orphan kinds 9.
  set_hand_text(0, "258m258p258s1357z");
  seat_player[0].chara_id = 5;
  // A chara_id of -1 leaves a seat out, so only seat 0's deal reaches record 5.
  for (int s = 1; s < 4; s++) seat_player[s].chara_id = -1;
  seiseki_haipai_record();
  int dist = 0;
  for (int i = 0; i < 7; i++) dist += seiseki[5].haipai_shanten_min_dist[i];
  EXPECT_EQ(1, dist);
  EXPECT_EQ(6, seiseki[5].haipai_shanten_total[0]);
  EXPECT_EQ(8, seiseki[5].haipai_shanten_total[1]);
  EXPECT_EQ(9, seiseki[5].haipai_shanten_total[3]);
  EXPECT_EQ(1, seiseki[5].haipai_shanten_min_dist[6]);
  // The orphan distribution is wider than the least-form one; shanten 9 has its own bucket there.
  EXPECT_EQ(1, seiseki[5].haipai_shanten_kokushi_dist[9]);
}

// Seats 0–3 map to records 11–14, with seat 2 the dealer. The second argument behaves as a shanten
// value: above 0 the hand is not yet ready, 0 is tenpai, and -1 is a complete hand.
TEST_F(Seiseki, TenpaiProgressCountsEachSeatOnceInOrder) {
  oya = 2;
  for (int s = 0; s < 4; s++) seat_player[s].chara_id = 11 + s;
  seat_kawa[1].count = 4;
  seiseki_tenpai_progress(1, 1);  // not yet
  // While a seat has not reached tenpai, first_tenpai_turn follows the discard count plus one,
  // here 4 + 1 = 5, even though nothing is counted yet.
  EXPECT_EQ(5, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(0, seat_player[1].tenpai_reached);
  EXPECT_EQ(0, tenpai_order);

  seat_kawa[1].count = 5;
  seiseki_tenpai_progress(1, 0);
  // Reaching tenpai fixes the turn at 5 + 1 = 6, marks the seat and counts it in
  // tenpai_order_count[1][0], where row 1 is the non-dealer row and column 0 is the first to reach
  // tenpai. The shared tenpai_order advances to 1.
  EXPECT_EQ(6, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(1, seat_player[1].tenpai_reached);
  EXPECT_EQ(1, seiseki[12].tenpai_order_count[1][0]);  // non-dealer, first
  EXPECT_EQ(1, tenpai_order);

  seat_kawa[1].count = 9;
  // Once tenpai_reached is set, later calls change neither the turn nor the order, even with more
  // discards.
  seiseki_tenpai_progress(1, -1);  // already counted: nothing moves
  EXPECT_EQ(6, seat_player[1].first_tenpai_turn);
  EXPECT_EQ(1, tenpai_order);

  // A complete hand also counts as reaching tenpai; with no discards the turn is 0 + 1 = 1, and as
  // the second seat the dealer lands in row 0, column 1.
  seiseki_tenpai_progress(2, -1);  // the dealer, complete on its first turn
  EXPECT_EQ(1, seat_player[2].first_tenpai_turn);
  EXPECT_EQ(1, seiseki[13].tenpai_order_count[0][1]);
  EXPECT_EQ(2, tenpai_order);

  // An order past the fourth seat (a flow that skipped the hand reset) records nothing.
  tenpai_order = 4;
  // The seat is still marked as reached, but with the order at 4 no cell of its four-column table
  // is written.
  seiseki_tenpai_progress(3, 0);
  EXPECT_EQ(1, seat_player[3].tenpai_reached);
  int sum = 0;
  for (const auto& row : seiseki[14].tenpai_order_count)
    for (int v : row) sum += v;
  EXPECT_EQ(0, sum);
}

// The shape depends on the first value (the wait type) and, for some types, the second (the number
// of kinds). Types 1–3 give shapes 0–2 only with exactly one kind and fall back to 5 otherwise.
// Type 4 gives 3 and type 5 gives 4 whatever the kinds, and any other type, including negative
// ones, gives 5.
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
  // Seat 0 is both dealer and first dealer, so seat 1's figures go to the non-dealer index 1 of
  // record 22.
  oya = 0;
  chiicha = 0;
  for (int s = 0; s < 4; s++) seat_player[s].chara_id = 21 + s;
  seat_player[0].ten = 30003;
  // The score is taken with the stick just paid, so 24002 + 1000 = 25002 is compared with the
  // others: only 30003 is higher and 25001 is lower, so seat 1 is second.
  seat_player[1].ten = 24002;  // after paying the stick: 25002 before it
  seat_player[2].ten = 25001;
  seat_player[3].ten = 20000;
  // Seat 3 already has a riichi stick out, which makes seat 1's riichi the second in order.
  seat_player[3].riichi_stick = 1;
  seat_kawa[1].count = 7;
  // By position the values are wait type, kinds, copies left, furiten flag, tile and dora flag:
  // the copies left go to machi_left_total and index the honour single-wait table, the furiten
  // flag to furiten_count, and the dora flag picks between the plain and dora honour tables.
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
  // The computed shape is also kept per seat in riichi_machi_shape for later use.
  EXPECT_EQ(RIICHI_MACHI_TANKI, riichi_machi_shape[1]);

  // The dealer, furiten, a single wait on a dora honour with all copies visible.
  seat_kawa[0].count = 12;
  // Type 1 with zero kinds is the fallback shape, yet the honour single-wait count is still made.
  // The dora flag sends it to the dora table with 0 copies left and leaves the plain table
  // untouched. The dealer's 30003 + 1000 puts it first.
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

// All seats share record 11 and seat 1 is dealer, so seat 2's place always lands in row 1. Its
// compared score is 24000 + 1000 = 25000.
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
    // The match state and the records are reset for every case, so only this case's riichi is
    // counted and no riichi stick from an earlier case changes the order.
    match_state_reset();
    for (int s = 0; s < 4; s++) {
      seat_player[s].ten = c.ten[s];
      seat_player[s].chara_id = 11;
    }
    chiicha = c.chiicha;
    oya = 1;
    seiseki_reset();
    // A type 2 wait with one kind on tile 13: no single wait and no honour count; only the place
    // matters here.
    seiseki_riichi_accepted(2, {2, 1, 4, 0, 13, 0});
    // Exactly one of the four place counters may be 1; for example with scores 26000, 27000 and
    // 28000 all above 25000, only place 4 is counted.
    for (int p = 1; p <= 4; p++) {
      EXPECT_EQ(p == c.place ? 1 : 0, seiseki_riichi[11].rank_count[1][p - 1])
          << "scores " << c.ten[0] << " " << c.ten[1] << " " << c.ten[3] << " chiicha " << c.chiicha << " place " << p;
    }
  }
}

// Only seat 0's chara_id is read: two calls add 2 to record 5, a change of id moves the next count
// to record 6, and an id outside the records leaves every count as it was.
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

// Counters stop one below the 32-bit limit, which the loader takes for damage: what play writes
// loads unrepaired.
TEST_F(Seiseki, CountersStopAtTheirLimits) {
  // seiseki_add takes a 64-bit change and clamps the result: upward it stops at INT32_MAX - 1 even
  // for a change of 2^40, a negative change still subtracts from a clamped value, and downward it
  // stops at INT32_MIN.
  int32_t v = INT32_MAX - 2;
  seiseki_add(v, 1);
  EXPECT_EQ(INT32_MAX - 1, v);
  seiseki_add(v, 1);
  EXPECT_EQ(INT32_MAX - 1, v);
  seiseki_add(v, INT64_C(1) << 40);
  EXPECT_EQ(INT32_MAX - 1, v);
  seiseki_add(v, -5);
  EXPECT_EQ(INT32_MAX - 6, v);
  v = INT32_MIN + 2;
  seiseki_add(v, -10);
  EXPECT_EQ(INT32_MIN, v);

  // A riichi step on a record loaded with huge counters leaves them at the limit.
  seat_player[1].chara_id = 22;
  oya = 0;
  seat_kawa[1].count = 9;
  seiseki_riichi[22].riichi_count[1] = INT32_MAX - 1;
  seiseki_riichi[22].junme_total[1] = INT32_MAX - 3;
  seiseki_riichi_accepted(1, {2, 1, 4, 0, 13, 0});
  EXPECT_EQ(INT32_MAX - 1, seiseki_riichi[22].riichi_count[1]);
  EXPECT_EQ(INT32_MAX - 1, seiseki_riichi[22].junme_total[1]);
  EXPECT_EQ(4, seiseki_riichi[22].machi_left_total[1]);
}

// --- Repairs after a load ---------------------------------------------------------------------

using seiseki_history::total;

// The records as filled, before a case damages them.
seiseki_record filled[SEISEKI_CHARAS];
// Copies taken after each fill and before the damage, so an expectation can compare repaired
// figures with what the history held.
seiseki_riichi_record filled_riichi[SEISEKI_CHARAS];

// Both records of level c as before its first match.
void expect_started_again(int32_t c) {
  // Both comparisons cover every byte: all zero except the rating at RATING_INITIAL, and a riichi
  // record of all zeros.
  seiseki_record fresh{};
  fresh.rating = RATING_INITIAL;
  EXPECT_EQ(0, std::memcmp(&fresh, &seiseki[c], sizeof fresh)) << "record " << c;
  const seiseki_riichi_record none{};
  EXPECT_EQ(0, std::memcmp(&none, &seiseki_riichi[c], sizeof none)) << "riichi record " << c;
}

// Record c as before its first match, for a case to build its figures by hand.
seiseki_record& unplayed(int32_t c) {
  // The record is zeroed and given the starting rating, so a case can set its own figures on a
  // known base.
  seiseki[c] = seiseki_record{};
  seiseki[c].rating = RATING_INITIAL;
  return seiseki[c];
}

// Level c as after one match that ended with `points`, in which it made one riichi as the dealer,
// `turns` being what the riichi record's turn sum holds.
void one_match_with_a_riichi(int32_t c, int32_t points, int32_t turns) {
  // The place is first for points of 0 or more and last for negative points, so -1500000000 sets
  // rank_count[3]. The general record gets one dealer hand with one riichi; the riichi record gets
  // one dealer riichi, first in place and in order, with a single wait and `turns` as its turn
  // sum.
  seiseki_record& r = unplayed(c);
  r.match_count = r.rank_count[points < 0 ? 3 : 0] = 1;
  r.point_total = points;
  r.kyoku_count[0] = r.riichi_count[0] = 1;
  seiseki_riichi_record& q = seiseki_riichi[c] = seiseki_riichi_record{};
  q.riichi_count[0] = q.rank_count[0][0] = q.order_count[0][0] = q.machi_shape_count[0][RIICHI_MACHI_TANKI] = 1;
  q.junme_total[0] = turns;
}

std::vector<unsigned char> records_image() {
  // General records first, then the riichi records, the same order and size the layout test pins,
  // so two images compare byte for byte.
  std::vector<unsigned char> image(sizeof seiseki + sizeof seiseki_riichi);
  std::memcpy(image.data(), seiseki, sizeof seiseki);
  std::memcpy(image.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
  return image;
}

TEST_F(Seiseki, HistoriesThatPlayCanProduceAreLeftAsTheyAre) {
  // The first ten rounds fill with argument 40 and the rest with 3000; after each fill some
  // records are moved to the edges of what play reaches.
  std::mt19937 gen(7);
  for (int round = 0; round < 20; round++) {
    seiseki_history::fill(gen, round < 10 ? 40 : 3000);
    // The edges of what play reaches.
    seiseki[5].rating = 1500 + 1000000;
    seiseki[6].rating = 1500 - 1000000;
    seiseki[12].point_total = -987654;  // the only signed sum
    seiseki[15].chombo_agari_count = INT32_MAX - 1;  // a counter one short of its limit
    // Record 13 has 40 first places and the top rank 19 with a large point count, record 14 a
    // single last place with a bust at rank 1; both must be kept.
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
    // The edited history must still be one play could produce, and the sanitizer must then report
    // nothing and leave every byte as it was.
    ASSERT_EQ("", seiseki_history::first_unplayable()) << "round " << round;
    const auto before = records_image();
    EXPECT_EQ(0, seiseki_sanitize()) << "round " << round;
    ASSERT_EQ(before, records_image()) << "round " << round;
  }
  seiseki_clear();
  // A cleared pair of arrays also needs no repair.
  EXPECT_EQ(0, seiseki_sanitize()) << "the cleared state is a fresh history";
}

// Each case names a damage, applies it to a freshly filled history, and checks the result of a
// single repair pass.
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
         // The places add up to 4 + 3 + 2 + 1 = 10, so the match count is brought to 10; the
         // places are kept and the total follows them.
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
         // Record 3 has no matches, so rating, rank and rank points are returned to their starting
         // values.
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
         // With five matches the rank of 12 is lowered to 5; the 30 rank points stay because they
         // are below the threshold of 60 given in the message.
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
         // With 200 rank points at rank 8 the points are cleared to 0 but the rank is kept;
         // negative points are also cleared to 0.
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
         // The draws are capped at the 10 hands; then the draws with a gain are capped at 10 and
         // the draws without a gain get what is left, 10 - 10 = 0.
         seiseki[15].kyoku_count[1] = 10, seiseki[15].agari_count[1] = 0, seiseki[15].ryuukyoku_count[1] = 12;
         seiseki[15].ryuukyoku_gain_count[1] = 11, seiseki[15].ryuukyoku_no_gain_count[1] = 1;
       },
       [] {
         EXPECT_EQ(10, seiseki[15].ryuukyoku_count[1]);
         EXPECT_EQ(10, seiseki[15].ryuukyoku_gain_count[1]);
         EXPECT_EQ(0, seiseki[15].ryuukyoku_no_gain_count[1]) << "a draw has a gain or none, not both";
       }},
      {"more tsumo wins than wins", [] { seiseki[16].tsumo_count[0] = seiseki[16].agari_count[0] + 1; },
       [] { EXPECT_EQ(seiseki[16].agari_count[0], seiseki[16].tsumo_count[0]); }},
      {"a starting-hand shanten sum off its distribution",
       [] {
         // The distributions agree on four deals. The normal distribution weighs 2 × 3 + 4 × 1 =
         // 10, so the corrupt normal total becomes 10, while 2 × 4 = 8, 5 × 4 = 20 and 9 × 4 = 36
         // already match their totals.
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
         // The extra deal in one distribution makes its deal count differ from the others, so the
         // whole starting-hand block of the record is cleared.
         for (int32_t v : seiseki[6].haipai_shanten_total) EXPECT_EQ(0, v);
         for (int32_t v : seiseki[6].haipai_shanten_kokushi_dist) EXPECT_EQ(0, v);
         for (int32_t v : seiseki[6].haipai_shanten_normal_dist) EXPECT_EQ(0, v);
       }},
      {"closed wins by han that are not riichi plus dama",
       [] { seiseki[21].han_dist[0][0][3] = seiseki[21].han_dist[2][0][3] + seiseki[21].han_dist[3][0][3] + 3; },
       [] {
         // Class 0 of the han table must equal class 2 plus class 3 for every han; the damaged
         // cell is brought back to that sum.
         const seiseki_record& r = seiseki[21];
         EXPECT_EQ(r.han_dist[2][0][3] + r.han_dist[3][0][3], r.han_dist[0][0][3]);
       }},
      {"a dora sum below its wins",
       [] {
         // Four more riichi wins of the non-dealer: three with two dora, one with six or more.
         seiseki_record& r = seiseki[23];
         // Each listed count grows by four, the dora classes 0 and 2 by three wins at two dora and
         // one at six or more, so the figures stay consistent before the sum cell is damaged.
         for (int32_t* f : {&r.kyoku_count[1], &r.riichi_count[1], &r.agari_count[1], &r.riichi_agari_count[1],
                            &r.han_dist[2][1][5], &r.han_dist[0][1][5]}) {
           *f += 4;
         }
         for (int32_t kind : {0, 2}) r.dora_dist[kind][1][2] += 3, r.dora_dist[kind][1][6] += 1;
         int32_t* row = r.dora_dist[2][1];
         // Column 7 holds the weighted dora sum, column 6 counting as 6. It is set 5 below that
         // sum, which play cannot produce.
         row[7] = row[1] + 2 * row[2] + 3 * row[3] + 4 * row[4] + 5 * row[5] + 6 * row[6] - 5;
       },
       [] {
         const int32_t* row = seiseki[23].dora_dist[2][1];
         EXPECT_EQ(row[1] + 2 * row[2] + 3 * row[3] + 4 * row[4] + 5 * row[5] + 6 * row[6], row[7]);
         EXPECT_EQ(row[7] + seiseki[23].dora_dist[3][1][7], seiseki[23].dora_dist[0][1][7]);
       }},
      {"riichi that are not the sum of their agreeing breakdowns",
       [] {
         // The place, order and wait-shape breakdowns each add up to 7, so the riichi count is
         // lowered from 9 to 7, and the furiten count, which cannot exceed the riichi, follows it.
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
         // The place, order and shape breakdowns are each raised by one along with the riichi
         // count, but the order breakdown by two, so one breakdown disagrees. The dealer half of
         // the record is then cleared entirely, including the turn, copies-left and honour figures
         // the loop adds to record 25 before each case.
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
         EXPECT_EQ(0, q.agari_count[0]) << "no riichi left to win with";
         EXPECT_EQ(0, q.machi_shape_agari_count[0][0]);
       }},
      {"riichi wins that are not the sum of their wait shapes",
       [] {
         seiseki_riichi_record& q = seiseki_riichi[26];
         // The wait shapes of the wins add up to 3, so the win count is lowered from 30 to 3,
         // tsumo from 5 to 3, and the ippatsu count of 2 stays within the wins.
         for (int32_t& v : q.machi_shape_agari_count[1]) v = 0;
         q.machi_shape_agari_count[1][1] = 2, q.machi_shape_agari_count[1][4] = 1;
         q.agari_count[1] = 30, q.tsumo_count[1] = 5, q.ippatsu_count[1] = 2, q.ippatsu_tsumo_count[1] = 2;
       },
       [] {
         EXPECT_EQ(3, seiseki_riichi[26].agari_count[1]);
         EXPECT_EQ(3, seiseki_riichi[26].tsumo_count[1]);
         EXPECT_EQ(2, seiseki_riichi[26].ippatsu_count[1]);
       }},
      // Faults a reliability run found: each passed the old checks or undid another repair.
      {"a riichi half of a dora class at the limit, the closed row at 1",
       [] { seiseki[21].dora_dist[2][0][3] = INT32_MAX, seiseki[21].dora_dist[0][0][3] = 1; },
       [] {
         // The riichi class's dora row is rebuilt so its column 3 holds what the riichi wins leave
         // after columns 0–2, and class 0 is again class 2 plus class 3 in all eight columns.
         const seiseki_record& r = seiseki[21];
         const int32_t* row = r.dora_dist[2][0];
         EXPECT_EQ(total(r.han_dist[2][0]) - row[0] - row[1] - row[2], row[3]) << "what the riichi wins leave";
         for (int32_t c = 0; c < 8; c++) EXPECT_EQ(row[c] + r.dora_dist[3][0][c], r.dora_dist[0][0][c]) << c;
       }},
      {"wins above the hands",
       [] { seiseki[15].agari_count[0] = seiseki[15].kyoku_count[0] + 7; },
       [] {
         // Wins are capped at the hands, which leaves no hand for a draw, so the draws go to 0.
         EXPECT_EQ(seiseki[15].kyoku_count[0], seiseki[15].agari_count[0]);
         EXPECT_EQ(0, seiseki[15].ryuukyoku_count[0]) << "no hand left to end in a draw";
       }},
      {"a negative hand count under riichi wins",
       [] { seiseki[16].kyoku_count[1] = -40; },
       [] {
         // A negative hand count clears all non-dealer counts that depend on hands, the han rows
         // of every class and the dora sum; the forfeit count is held within the dealer hands that
         // remain.
         const seiseki_record& r = seiseki[16];
         for (int32_t v : {r.kyoku_count[1], r.agari_count[1], r.riichi_count[1], r.riichi_agari_count[1],
                           r.naki_agari_count[1], r.tenpai_count[1], r.tsumo_count[1]}) {
           EXPECT_EQ(0, v);
         }
         for (int32_t kind = 0; kind < 4; kind++) EXPECT_EQ(0, total(r.han_dist[kind][1])) << kind;
         EXPECT_EQ(0, r.dora_dist[0][1][7]);
         EXPECT_LE(r.chombo_naki_count, r.kyoku_count[0]) << "forfeits within the hands left";
       }},
      {"open-hand wins without open hands",
       [] { seiseki[21].naki_count[0] = 0, seiseki[21].naki_agari_count[0] = 3; },
       [] {
         // No open hands means no open-hand wins, and the open-hand class (index 1) of both the
         // han and the dora tables is emptied.
         const seiseki_record& r = seiseki[21];
         EXPECT_EQ(0, r.naki_agari_count[0]);
         EXPECT_EQ(0, total(r.han_dist[1][0]));
         for (int32_t c = 0; c < 8; c++) EXPECT_EQ(0, r.dora_dist[1][0][c]) << c;
       }},
      {"a yaku counted more often than all wins", [] { seiseki[22].yaku_count[14] = 1000000; },
       [] {
         // The win total compared here sums the han rows of classes 1–3 for both dealer sides; the
         // yaku count is capped at that total, which itself stays within all wins.
         const seiseki_record& r = seiseki[22];
         int64_t wins = 0;
         for (int32_t d = 0; d < 2; d++) wins += total(r.han_dist[1][d]) + total(r.han_dist[2][d]) + total(r.han_dist[3][d]);
         EXPECT_EQ(wins, r.yaku_count[14]);
         EXPECT_LE(wins, int64_t{r.agari_count[0]} + r.agari_count[1]);
       }},
      {"matches at the limit", [] { seiseki[5].match_count = INT32_MAX; },
       [] { EXPECT_EQ(total(seiseki[5].rank_count), seiseki[5].match_count); }},
      {"places beyond what a count holds",
       [] {
         // The first place at the limit is lowered by one, leaving nothing for the other places
         // within a match count that is itself lowered to INT32_MAX - 1.
         int32_t(&p)[4] = seiseki[26].rank_count;
         p[0] = p[1] = INT32_MAX, p[2] = p[3] = 5, seiseki[26].match_count = INT32_MAX;
       },
       [] {
         const seiseki_record& r = seiseki[26];
         EXPECT_EQ(INT32_MAX - 1, r.rank_count[0]) << "a count at the limit is lowered by one";
         EXPECT_EQ(0, r.rank_count[1] + r.rank_count[2] + r.rank_count[3]) << "nothing left after the first";
         EXPECT_EQ(INT32_MAX - 1, r.match_count);
       }},
      {"a shanten sum at the limit", [] { seiseki[5].haipai_shanten_total[3] = INT32_MAX; },
       [] {
         // The orphan total is recomputed as the weighted sum of its fourteen buckets.
         int64_t weighted = 0;
         for (int32_t i = 0; i < 14; i++) weighted += int64_t{i} * seiseki[5].haipai_shanten_kokushi_dist[i];
         EXPECT_EQ(weighted, seiseki[5].haipai_shanten_total[3]);
       }},
      {"a riichi class of a han row at the limit", [] { seiseki[6].han_dist[2][1][4] = INT32_MAX; },
       [] {
         // The riichi cell at the limit becomes what the riichi wins leave after columns 0–3, the
         // higher han columns are cleared, and class 0 follows as class 2 plus class 3.
         const int32_t(&row)[15] = seiseki[6].han_dist[2][1];
         EXPECT_EQ(seiseki[6].riichi_agari_count[1] - row[0] - row[1] - row[2] - row[3], row[4]);
         for (int32_t h = 5; h < 15; h++) EXPECT_EQ(0, row[h]) << h;
         EXPECT_EQ(row[4] + seiseki[6].han_dist[3][1][4], seiseki[6].han_dist[0][1][4]);
       }},
      {"riichi places at the limit", [] { seiseki_riichi[11].rank_count[0][2] = INT32_MAX; },
       [] {
         // One place cell at the limit makes the places disagree with the other breakdowns, so the
         // dealer half is cleared, wins included.
         EXPECT_EQ(0, seiseki_riichi[11].riichi_count[0]) << "the breakdowns disagree";
         EXPECT_EQ(0, seiseki_riichi[11].agari_count[0]);
       }},
      {"riichi wins above the riichi",
       [] { seiseki_riichi[12].machi_shape_agari_count[1][0] += seiseki_riichi[12].riichi_count[1] + 5; },
       [] {
         // Riichi wins are capped at the riichi, and the win count follows the wait shapes of the
         // wins.
         const seiseki_riichi_record& q = seiseki_riichi[12];
         EXPECT_EQ(q.riichi_count[1], q.machi_shape_agari_count[1][0]);
         EXPECT_EQ(q.riichi_count[1], q.agari_count[1]);
       }},
      {"honour single waits above the riichi",
       [] { seiseki_riichi[13].jihai_tanki_dora_left_count[0][2] = seiseki_riichi[13].riichi_count[0] + 1; },
       [] {
         // The plain and dora honour single-wait tables together are brought down to the riichi
         // count.
         const seiseki_riichi_record& q = seiseki_riichi[13];
         EXPECT_EQ(q.riichi_count[0], total(q.jihai_tanki_left_count[0]) + total(q.jihai_tanki_dora_left_count[0]));
       }},
      {"more forfeited wins than hands",
       [] { seiseki[23].chombo_naki_count = seiseki[23].kyoku_count[0] + seiseki[23].kyoku_count[1] + 1; },
       [] { EXPECT_EQ(seiseki[23].kyoku_count[0] + seiseki[23].kyoku_count[1], seiseki[23].chombo_naki_count); }},
      {"a dora sum above its wins with none of six or more",
       [] {
         // Without a six-or-more column the sum is fully known, so 1000 is replaced by the exact
         // weighted sum of columns 1–5.
         int32_t* row = seiseki[24].dora_dist[1][1];
         row[6] = 0, row[7] = 1000;
       },
       [] {
         const int32_t* row = seiseki[24].dora_dist[1][1];
         EXPECT_EQ(row[1] + 2 * row[2] + 3 * row[3] + 4 * row[4] + 5 * row[5], row[7]);
       }},

      // The human's total is what the match end merges from its levels.
      {"a human total off the sum of its levels, and its own rank kept",
       [] {
         // Record 4 is damaged in both its general and riichi parts and given its own rating and
         // rank.
         seiseki[4].kyoku_count[0] += 5, seiseki[4].yaku_count[3] = 0, seiseki[4].point_total = 123;
         seiseki_riichi[4].furiten_count[1] += 2;
         seiseki[4].rating = 1777, seiseki[4].dan = 1, seiseki[4].dan_point = 7;
       },
       [] {
         const auto* all = reinterpret_cast<const int32_t*>(&seiseki[4]);
         // Each of the first 388 ints, everything before the rating, must equal the sum over
         // levels 5–7; rating, rank and rank points of record 4 are left as they were.
         for (int32_t i = 0; i < 388; i++) {
           int64_t sum = 0;
           for (int32_t c = 5; c <= 7; c++) sum += reinterpret_cast<const int32_t*>(&seiseki[c])[i];
           EXPECT_EQ(sum, all[i]) << "int " << i;
         }
         EXPECT_EQ(filled_riichi[5].furiten_count[1] + filled_riichi[6].furiten_count[1] + filled_riichi[7].furiten_count[1],
                   seiseki_riichi[4].furiten_count[1]);
         EXPECT_EQ(1777, seiseki[4].rating);
         EXPECT_EQ(1, seiseki[4].dan);
         EXPECT_EQ(7, seiseki[4].dan_point);
       }},
      {"a level whose hands take the human total past a count: the level starts again",
       [] { seiseki[6].kyoku_count[1] = INT32_MAX - 1; },
       [] {
         // Level 6 near the limit would take the human total past a count, so that level alone
         // starts again and the total is rebuilt from levels 5 and 7.
         expect_started_again(6);
         EXPECT_EQ(0, std::memcmp(&filled[5], &seiseki[5], sizeof filled[5])) << "the other levels stay";
         EXPECT_EQ(filled_riichi[5].riichi_count[1] + filled_riichi[7].riichi_count[1], seiseki_riichi[4].riichi_count[1]);
         EXPECT_EQ(filled[5].kyoku_count[1] + filled[7].kyoku_count[1], seiseki[4].kyoku_count[1]);
       }},
      {"a riichi level whose turns take the human total past a count",
       [] { seiseki_riichi[7].junme_total[0] = INT32_MAX; },
       [] {
         // A riichi turn sum at the limit restarts level 7 in both its records, and both human
         // totals drop its part.
         expect_started_again(7);
         EXPECT_EQ(filled[5].match_count + filled[6].match_count, seiseki[4].match_count);
         EXPECT_EQ(filled_riichi[5].junme_total[0] + filled_riichi[6].junme_total[0], seiseki_riichi[4].junme_total[0]);
       }},
      {"match points of the levels beyond what the total holds",
       [] { seiseki[5].point_total = INT32_MIN + 5, seiseki[6].point_total = -2000000000; },
       [] {
         // INT32_MIN + 5 plus -2000000000 is below what the total can hold, so the level with the
         // lowest points, level 5, starts again and the total becomes -2000000000 plus level 7's
         // points.
         expect_started_again(5);  // the level with the lowest points
         EXPECT_EQ(-2000000000, seiseki[6].point_total);
         EXPECT_EQ(-2000000000 + filled[7].point_total, seiseki[4].point_total);
       }},
      {"a riichi level started again takes the others' points past what the total holds",
       [] {
         // Level 7's turns overflow the riichi total and restart it. The remaining -1500000000 +
         // -1000000000 = -2500000000 is below INT32_MIN, so level 5, the lowest, restarts too,
         // leaving level 6's single match as the whole human total.
         one_match_with_a_riichi(5, -1500000000, 8);
         one_match_with_a_riichi(6, -1000000000, 8);
         one_match_with_a_riichi(7, 600000000, INT32_MAX);  // its turns take the riichi total past a count
       },
       [] {
         expect_started_again(7);
         expect_started_again(5);  // without level 7 the points fall below what the total holds
         EXPECT_EQ(-1000000000, seiseki[6].point_total);
         EXPECT_EQ(8, seiseki_riichi[6].junme_total[0]);
         EXPECT_EQ(-1000000000, seiseki[4].point_total);
         EXPECT_EQ(1, seiseki[4].match_count);
         EXPECT_EQ(8, seiseki_riichi[4].junme_total[0]);
       }},

      // A win is a riichi win, an open-hand win or neither.
      {"riichi and open-hand wins above the wins",
       [] {
         // Riichi and open-hand wins of 6 + 6 exceed the 10 wins; the riichi wins are kept and the
         // open-hand wins get the 10 - 6 = 4 left.
         seiseki_record& r = unplayed(21);
         r.kyoku_count[0] = 20, r.agari_count[0] = 10, r.riichi_count[0] = r.naki_count[0] = 8;
         r.riichi_agari_count[0] = r.naki_agari_count[0] = 6;
       },
       [] {
         EXPECT_EQ(6, seiseki[21].riichi_agari_count[0]);
         EXPECT_EQ(4, seiseki[21].naki_agari_count[0]) << "what the riichi wins leave";
       }},

      // A win's points go to all wins and to its tsumo or ron, and to its riichi or open hand.
      {"tsumo and ron points above the win points",
       [] {
         // Tsumo 8000 plus ron 7700 exceeds the 12000 win points; tsumo is kept and ron gets 12000
         // - 8000 = 4000.
         seiseki_record& r = unplayed(22);
         r.kyoku_count[1] = 10, r.agari_count[1] = 3, r.tsumo_count[1] = 1, r.ron_count[1] = 2;
         r.agari_ten_total[1] = 12000, r.tsumo_ten_total[1] = 8000, r.ron_ten_total[1] = 7700;
       },
       [] {
         EXPECT_EQ(12000, seiseki[22].agari_ten_total[1]);
         EXPECT_EQ(8000, seiseki[22].tsumo_ten_total[1]);
         EXPECT_EQ(4000, seiseki[22].ron_ten_total[1]);
       }},
      {"riichi and open-hand win points above the win points",
       [] {
         // Riichi 16000 plus open-hand 9000 exceeds 24000, so the open-hand points are lowered to
         // 24000 - 16000 = 8000.
         seiseki_record& r = unplayed(22);
         r.kyoku_count[0] = 10, r.agari_count[0] = 3, r.riichi_count[0] = 2, r.naki_count[0] = 1;
         r.riichi_agari_count[0] = 2, r.naki_agari_count[0] = 1;  // nagashi mangan: neither tsumo nor ron
         r.agari_ten_total[0] = 24000, r.riichi_agari_ten_total[0] = 16000, r.naki_agari_ten_total[0] = 9000;
       },
       [] {
         EXPECT_EQ(16000, seiseki[22].riichi_agari_ten_total[0]);
         EXPECT_EQ(8000, seiseki[22].naki_agari_ten_total[0]);
         EXPECT_EQ(24000, seiseki[22].agari_ten_total[0]) << "points of wins that are no tsumo or ron stay";
       }},

      // A sum grows only with its count.
      {"turns, dora and points of tsumo and ron wins without any",
       [] {
         // With no tsumo or ron counted, their point sums and the win turn and dora sums are
         // cleared, while the win points of the two wins stay.
         seiseki_record& r = unplayed(23);
         r.kyoku_count[1] = 10, r.agari_count[1] = 2, r.agari_ten_total[1] = 16000;  // two nagashi mangan
         r.agari_junme_total[1] = 24, r.agari_dora_total[1] = 3, r.tsumo_ten_total[1] = 8000, r.ron_ten_total[1] = 1;
       },
       [] {
         const seiseki_record& r = seiseki[23];
         EXPECT_EQ(16000, r.agari_ten_total[1]);
         for (int32_t v : {r.agari_junme_total[1], r.agari_dora_total[1], r.tsumo_ten_total[1], r.ron_ten_total[1]}) {
           EXPECT_EQ(0, v);
         }
       }},
      {"win, riichi-win, open-win, deal-in and tenpai sums without their counts",
       [] {
         // None of these sums has a count behind it, so each is cleared, and the hand count is
         // kept.
         seiseki_record& r = unplayed(23);
         r.kyoku_count[0] = 10, r.agari_ten_total[0] = 8000, r.riichi_agari_ten_total[0] = 8000;
         r.naki_agari_ten_total[0] = 3900, r.houjuu_ten_total[0] = 5200, r.tenpai_junme_total[0] = 9;
       },
       [] {
         const seiseki_record& r = seiseki[23];
         for (int32_t v : {r.agari_ten_total[0], r.riichi_agari_ten_total[0], r.naki_agari_ten_total[0],
                           r.houjuu_ten_total[0], r.tenpai_junme_total[0]}) {
           EXPECT_EQ(0, v);
         }
         EXPECT_EQ(10, r.kyoku_count[0]);
       }},
      {"match points without a match", [] { unplayed(3).point_total = -1200; },
       [] { EXPECT_EQ(0, seiseki[3].point_total); }},
      {"riichi turns and waits left without a riichi",
       [] {
         // A riichi record with no riichi keeps no turn or copies-left sum.
         seiseki_riichi[24] = seiseki_riichi_record{};
         seiseki_riichi[24].junme_total[1] = 12, seiseki_riichi[24].machi_left_total[0] = 5;
       },
       [] {
         EXPECT_EQ(0, seiseki_riichi[24].junme_total[1]);
         EXPECT_EQ(0, seiseki_riichi[24].machi_left_total[0]);
       }},

      // A figure at the limit is lowered by one, and what is held to it stays.
      {"counts and sums at the limit",
       [] {
         // Each counter at the limit is lowered by one, and the figures held to it stay as filled:
         // the hands' wins and draws are untouched, and the ippatsu count is held to the riichi
         // wins.
         seiseki_record& r = seiseki[25];
         r.kyoku_count[0] = r.tenpai_order_count[1][2] = r.chombo_agari_count = INT32_MAX;
         r.haipai_shanten_normal_dist[8] = INT32_MAX;  // the deals disagree: the block starts again
         seiseki_riichi[26].ippatsu_count[1] = INT32_MAX;
       },
       [] {
         const seiseki_record& r = seiseki[25];
         EXPECT_EQ(INT32_MAX - 1, r.kyoku_count[0]);
         EXPECT_EQ(INT32_MAX - 1, r.tenpai_order_count[1][2]);
         EXPECT_EQ(INT32_MAX - 1, r.chombo_agari_count);
         EXPECT_EQ(filled[25].agari_count[0], r.agari_count[0]) << "the hands' parts stay";
         EXPECT_EQ(filled[25].ryuukyoku_count[0], r.ryuukyoku_count[0]);
         EXPECT_EQ(0, r.haipai_shanten_normal_dist[8]);
         EXPECT_EQ(filled_riichi[26].agari_count[1], seiseki_riichi[26].ippatsu_count[1]) << "held to its wins";
       }},
  };
  // A single generator serves every case, so each case gets a different history, and the same one
  // on every run.
  std::mt19937 gen(9);
  for (const Case& c : cases) {
    seiseki_history::fill(gen);
    // These additions to record 25 give the disagreeing-breakdown case figures its clearing must
    // reach.
    seiseki_riichi[25].jihai_tanki_left_count[0][1] = 1;  // something the clearing must reach
    seiseki_riichi[25].junme_total[0] += 8;
    seiseki_riichi[25].machi_left_total[0] += 3;
    // The snapshots are taken after the additions, so expectations see the figures the damage
    // started from.
    std::memcpy(filled, seiseki, sizeof filled);
    std::memcpy(filled_riichi, seiseki_riichi, sizeof filled_riichi);
    c.damage();
    // Exactly one repair must be reported, the expectations must hold, the history must be
    // playable, and a second pass must find nothing and change no byte.
    EXPECT_EQ(1, seiseki_sanitize()) << c.what;
    c.expect();
    EXPECT_EQ("", seiseki_history::first_unplayable()) << c.what;
    const auto repaired = records_image();
    EXPECT_EQ(0, seiseki_sanitize()) << c.what << ": a repaired history needs nothing more";
    EXPECT_EQ(repaired, records_image()) << c.what;
  }
}

// Random contents of four kinds must each become a playable history in one repair pass that a
// second pass leaves alone.
TEST_F(Seiseki, AnyBytesBecomeFiguresPlayCanProduceInOneRepair) {
  std::mt19937 gen(10);
  // Both arrays are treated as flat int32 sequences, as the layout test allows.
  auto* ints = reinterpret_cast<int32_t*>(seiseki);
  auto* riichi_ints = reinterpret_cast<int32_t*>(seiseki_riichi);
  const size_t general_ints = sizeof seiseki / 4, riichi_count = sizeof seiseki_riichi / 4;
  // The values damage and long histories leave at the edges of a field.
  auto edge = [&gen]() -> int32_t {
    switch (gen() % 6) {
      case 0: return INT32_MAX;
      case 1: return INT32_MIN;
      case 2: return -1;
      case 3: return INT32_MAX - static_cast<int32_t>(gen() % 4);
      case 4: return static_cast<int32_t>(gen() % 8);
      default: return static_cast<int32_t>(gen());
    }
  };
  for (int round = 0; round < 2000; round++) {
    // The rounds cycle through pure noise, small values that sometimes add up, small values mixed
    // with edges, and a played history with a few damaged ints.
    switch (round % 4) {
      case 0:  // noise
        for (size_t i = 0; i < general_ints; i++) ints[i] = static_cast<int32_t>(gen());
        for (size_t i = 0; i < riichi_count; i++) riichi_ints[i] = static_cast<int32_t>(gen());
        break;
      case 1:  // mostly small values, so that the sums sometimes hold
        for (size_t i = 0; i < general_ints; i++) ints[i] = static_cast<int32_t>(gen() % 8) - 1;
        for (size_t i = 0; i < riichi_count; i++) riichi_ints[i] = static_cast<int32_t>(gen() % 8) - 1;
        break;
      case 2:  // small values and the limits
        for (size_t i = 0; i < general_ints; i++) ints[i] = gen() % 3 == 0 ? edge() : static_cast<int32_t>(gen() % 8);
        for (size_t i = 0; i < riichi_count; i++) riichi_ints[i] = gen() % 3 == 0 ? edge() : static_cast<int32_t>(gen() % 8);
        break;
      default:  // a played history with a few ints and bits damaged
        // Rounds with round % 8 == 3 fill with argument 300 and the others with 40; then 1 to 7
        // ints are damaged, each either replaced by an edge value or given one flipped bit.
        seiseki_history::fill(gen, round % 8 == 3 ? 300 : 40);
        for (int k = 0; k < 1 + round % 7; k++) {
          // One damaged int in four is taken from the riichi records, the rest from the general
          // records.
          int32_t& v = gen() % 4 == 0 ? riichi_ints[gen() % riichi_count] : ints[gen() % general_ints];
          v = gen() % 2 ? edge() : v ^ static_cast<int32_t>(1u << (gen() % 32));
        }
        break;
    }
    // The return value is not checked here, since some inputs may already be playable; the later
    // checks cover every round.
    seiseki_sanitize();
    ASSERT_EQ("", seiseki_history::first_unplayable()) << "round " << round;
    const auto repaired = records_image();
    ASSERT_EQ(0, seiseki_sanitize()) << "round " << round << ": a second repair changes nothing";
    ASSERT_EQ(repaired, records_image()) << "round " << round;
  }
}

}  // namespace
