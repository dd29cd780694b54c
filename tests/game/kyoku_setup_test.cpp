/*
 * Pins down kyoku_setup, the routine that starts a match or a hand, against a model of its
 * randomness built here. wall_generator and build_order recreate the fixed wall order, shuffle
 * reproduces its Fisher–Yates passes, and draws_from replays the general generator, so each test
 * can predict every value the set-up uses and in which order. The fixture resets match, tile,
 * settings, record, checker and set-up state before and after each test, because all of them are
 * globals the set-up reads or writes. Later tests check what each mode clears, keeps and
 * recomputes: scores with their tie digit, characters, counters, per-hand buffers and the
 * honour-wait flags taken from the records.
 */
#include "game/kyoku_setup.h"

#include <gtest/gtest.h>

#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "state/settings.h"
#include "core/random.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "records/seiseki.h"

namespace {

// The state under test is global. Resetting it both before and after each test keeps one test's
// characters, wall or records from leaking into the next.
class KyokuSetup : public ::testing::Test {
 protected:
  void SetUp() override { reset_all(); }
  void TearDown() override { reset_all(); }
  static void reset_all() {
    match_state_reset();
    core_tile_reset();
    settings_reset();
    seiseki_reset();
    agari_checker_reset();
    kyoku_setup_reset();
  }
};

// The next `n` values of the general generator from `seed`, so a test can replay what the
// set-up must draw and in which order.
std::vector<int32_t> draws_from(uint32_t seed, int n) {
  // Seeding again after reading puts the generator back at its start. The set-up called next then
  // draws d[0], d[1], ... in the same order as the returned copy.
  mj_srand(seed);
  std::vector<int32_t> d(n);
  for (auto& v : d) v = mj_rand();
  mj_srand(seed);
  return d;
}

// Expected wall in the same layout as yama_src: the kind goes in hai and the red flag in aka, both
// indexed by wall entry.
struct wall {
  int32_t hai[136];
  int32_t aka[136];
};

// The wall generator as the rules of the game state it.
struct wall_generator {
  // With state below 65537, the product is at most 65536 * 75 + 74, well inside int32_t. From 257
  // the first step gives 257 * 75 + 74 = 19349, the first value the sequence test expects.
  int32_t state = 257;
  int32_t next() {
    state = (state * 75 + 74) % 65537;
    return state;
  }
};

// Draws kinds until each playable kind holds four copies. A bad draw is rejected rather than
// remapped, so the number of generator steps depends on the sequence, and the model's final state
// must match yama_rand_state after the real build.
void build_order(wall_generator& g, wall& w) {
  int placed[38] = {};
  for (int n = 0; n < 136;) {
    const int t = g.next() % 38;
    // Kinds 0, 10, 20 and 30 are never placed, and a kind already at four is drawn again. That
    // leaves 34 kinds × 4 copies = 136 entries.
    if (t % 10 == 0 || placed[t] == 4) continue;
    placed[t]++;
    w.hai[n] = t;
    // Red fives are marked later, so a freshly built wall has no red flag.
    w.aka[n] = 0;
    n++;
  }
}

// Fisher–Yates from the top: entry i-1 swaps with a drawn index below i, so one pass takes 135
// values from next. hai and aka swap together, which keeps a red flag on its tile.
void shuffle(wall& w, auto&& next) {
  for (int i = 136; i >= 2; i--) {
    const int j = next() % i;
    std::swap(w.hai[i - 1], w.hai[j]);
    std::swap(w.aka[i - 1], w.aka[j]);
  }
}

// ASSERT stops at the first wrong entry, so a failing wall reports one index instead of up to 136.
void expect_wall(const wall& w) {
  for (int i = 0; i < 136; i++) {
    ASSERT_EQ(w.hai[i], yama_src[i].hai) << "entry " << i;
    ASSERT_EQ(w.aka[i], yama_src[i].aka) << "entry " << i;
  }
}

// --- The wall generator -----------------------------------------------------------------------

TEST_F(KyokuSetup, WallGeneratorSequenceFrom257) {
  EXPECT_EQ(257, yama_rand_state);
  // (19349 * 75 + 74) % 65537 = 1451249 - 22 * 65537 = 9435.
  EXPECT_EQ(19349, yama_rand());
  EXPECT_EQ(9435, yama_rand());
  EXPECT_EQ(52329, yama_rand());
  // Each call returns the new state, so after three calls the state equals the last value
  // returned.
  EXPECT_EQ(52329, yama_rand_state);
}

TEST_F(KyokuSetup, WallGeneratorHasPeriod65536AndNeverGives65536) {
  int32_t min = INT32_MAX, max = INT32_MIN, steps = 0;
  // Runs until the state comes back to the seed. The 70000 cap ends the loop if it never does, and
  // the step count then fails the check.
  do {
    const int32_t v = yama_rand();
    min = std::min(min, v);
    max = std::max(max, v);
    steps++;
  } while (yama_rand_state != 257 && steps <= 70000);
  // One full period with a minimum of 0 and a maximum of 65535 shows that no draw ever reaches
  // 65536.
  EXPECT_EQ(65536, steps);
  EXPECT_EQ(0, min);
  EXPECT_EQ(65535, max);
}

TEST_F(KyokuSetup, BuildOrderFrom257IsFixed) {
  yama_src_build();
  // 19349 % 38 = 7, 9435 % 38 = 11, 52329 % 38 = 3.
  EXPECT_EQ(7, yama_src[0].hai);
  EXPECT_EQ(11, yama_src[1].hai);
  EXPECT_EQ(3, yama_src[2].hai);
  // The counts confirm four copies of every kind from 1 to 37 except multiples of 10, and no red
  // flag before the set-up marks one.
  int count[38] = {};
  for (const auto& e : yama_src) {
    count[e.hai]++;
    EXPECT_EQ(0, e.aka);
  }
  for (int t = 0; t < 38; t++) EXPECT_EQ(t % 10 == 0 ? 0 : 4, count[t]) << "tile " << t;

  wall_generator g;
  wall want;
  build_order(g, want);
  expect_wall(want);
  // The real build must use as many generator steps as the rejecting model; otherwise the shuffle
  // that follows would start from a different state.
  EXPECT_EQ(g.state, yama_rand_state);

  // The same generator state gives the same order again.
  yama_rand_state = 257;
  yama_src_build();
  expect_wall(want);
}

TEST_F(KyokuSetup, FirstShuffleFollowsTheWallGenerator) {
  yama_src_build();
  wall_generator g;
  wall want;
  build_order(g, want);
  // Saved so the second half can show that rebuilding from 257 always stops at this same point.
  // Any difference that follows then comes only from the shuffle starting at state 1000.
  const int32_t state_after_build = yama_rand_state;
  yama_src_shuffle_first();
  shuffle(want, [&] { return g.next(); });
  expect_wall(want);

  // From another state the shuffle differs, and is again reproducible.
  yama_rand_state = 257;
  yama_src_build();
  yama_rand_state = 1000;
  yama_src_shuffle_first();
  wall other;
  // After only the build and the first shuffle there are no red fives, so the aka column is all
  // zero.
  for (int i = 0; i < 136; i++) other.hai[i] = yama_src[i].hai, other.aka[i] = 0;
  // Only the kinds are compared. A different order from state 1000 shows that the shuffle reads
  // yama_rand_state rather than following a fixed sequence.
  EXPECT_NE(0, std::memcmp(other.hai, want.hai, sizeof want.hai));
  yama_rand_state = 257;
  yama_src_build();
  EXPECT_EQ(state_after_build, yama_rand_state);
  yama_rand_state = 1000;
  yama_src_shuffle_first();
  expect_wall(other);
}

// --- The order of every random draw -----------------------------------------------------------

TEST_F(KyokuSetup, NewMatchDrawsEveryRandomNumberInItsPlace) {
  // 4000000000 exceeds INT32_MAX, so this covers a seed that fits only as unsigned.
  for (uint32_t seed : {1u, 77u, 123456u, 4000000000u}) {
    SCOPED_TRACE(seed);
    reset_all();
    option.opponent_level = OPPONENT_INTERMEDIATE;
    rule.aka_dora = 1;
    // The minimum use is 3 characters, 1 dealer, 4 faces, 2 rotations, 3 red fives and 135 shuffle
    // values, 148 in all. That leaves room for the character rejection loops.
    const auto d = draws_from(seed, 600);
    kyoku_setup(KYOKU_SETUP_NEW_MATCH);
    // This is the first value the set-up left unused. Comparing it with d[i] at the end proves
    // that nothing was drawn extra or skipped.
    const int32_t next_after = mj_rand();

    size_t i = 0;
    // Intermediate opponents come from 21-26. A draw equal to an earlier pick is thrown away and
    // costs another value, so i advances by a variable amount.
    const int32_t c1 = 21 + d[i++] % 6;
    int32_t c2, c3;
    do c2 = 21 + d[i++] % 6;
    while (c2 == c1);
    do c3 = 21 + d[i++] % 6;
    while (c3 == c1 || c3 == c2);
    // Seat 0 is the player and gets character 6 at this level without any draw.
    EXPECT_EQ(6, seat_player[0].chara_id);
    EXPECT_EQ(c1, seat_player[1].chara_id);
    EXPECT_EQ(c2, seat_player[2].chara_id);
    EXPECT_EQ(c3, seat_player[3].chara_id);

    // The dealer is drawn after the characters. The first dealer of a match is also chiicha, so
    // both hold the same value.
    const int32_t want_oya = d[i++] % 4;
    EXPECT_EQ(want_oya, oya);
    EXPECT_EQ(want_oya, chiicha);

    // Four faces are drawn first, then two rotations. dice_face repeats the third and fourth
    // faces.
    const int32_t d0 = d[i++] % 6, d1 = d[i++] % 6, d2 = d[i++] % 6, f1 = d[i++] % 6;
    const int32_t r0 = d[i++] % 4, r1 = d[i++] % 4;
    EXPECT_EQ(d0, dice[0]);
    EXPECT_EQ(d1, dice[1]);
    EXPECT_EQ(d2, dice[2]);
    EXPECT_EQ(f1, dice[3]);
    EXPECT_EQ(d2, dice_face[0]);
    EXPECT_EQ(f1, dice_face[1]);
    EXPECT_EQ(r0, dice_rot[0]);
    EXPECT_EQ(r1, dice_rot[1]);
    // Example: with dealer 0, d0 = 2 and d1 = 3, break_seat is (0 + 1 + 5) % 4 = 2. The break then
    // counts from base 34 and wraps at 68.
    const int32_t break_seat = (want_oya + 1 + d0 + d1) % 4;
    const int32_t base[4] = {0, 51, 34, 17};
    EXPECT_EQ(break_seat, yama_break_seat);
    EXPECT_EQ((base[break_seat] + d0 + d1 + d2 + 4 + f1) % 68, yama_break);

    wall_generator g;
    wall want;
    build_order(g, want);
    // One draw per suit picks which of that suit's four fives becomes red, counted in built order
    // before any shuffle. The fives are kinds 5, 15 and 25, that is s * 10 + 5.
    int32_t k[3];
    for (auto& v : k) v = d[i++] % 4;
    for (int s = 0; s < 3; s++) {
      int seen = 0;
      for (int e = 0; e < 136; e++) {
        if (want.hai[e] != s * 10 + 5) continue;
        if (seen++ == k[s]) {
          want.aka[e] = 1;
          break;
        }
      }
    }
    // Red marks are placed before both shuffles, so each flag moves with its tile. The first pass
    // uses the wall generator, the second the general generator.
    shuffle(want, [&] { return g.next(); });
    shuffle(want, [&] { return d[i++]; });
    expect_wall(want);
    // Only the first shuffle advances the wall generator.
    EXPECT_EQ(g.state, yama_rand_state);
    EXPECT_EQ(d[i], next_after) << "the set-up draws nothing more";
  }
}

// A next hand skips the characters and the dealer. It draws the dice, then red fives when the rule
// is on, then the second shuffle, while the wall generator resumes from the previous hand's state.
TEST_F(KyokuSetup, NextHandDrawsDiceRedFivesAndSecondShuffleOnly) {
  option.opponent_level = OPPONENT_BEGINNER;
  mj_srand(5);
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  const int32_t charas[4] = {seat_player[0].chara_id, seat_player[1].chara_id, seat_player[2].chara_id,
                             seat_player[3].chara_id};
  oya = (chiicha + 1) % 4;  // the deal has passed on
  wall_generator g;
  g.state = yama_rand_state;  // carried over from the first hand

  rule.aka_dora = 0;
  // Reseeding after the first hand lets this part predict only the next hand's draws.
  const auto d = draws_from(99, 300);
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
  const int32_t next_after = mj_rand();

  size_t i = 0;
  const int32_t d0 = d[i++] % 6, d1 = d[i++] % 6, d2 = d[i++] % 6, f1 = d[i++] % 6;
  EXPECT_EQ(d0, dice[0]);
  EXPECT_EQ(d1, dice[1]);
  EXPECT_EQ(d2, dice[2]);
  EXPECT_EQ(f1, dice[3]);
  EXPECT_EQ(d[i++] % 4, dice_rot[0]);
  EXPECT_EQ(d[i++] % 4, dice_rot[1]);
  EXPECT_EQ((oya + 1 + d0 + d1) % 4, yama_break_seat);
  wall want;
  build_order(g, want);
  shuffle(want, [&] { return g.next(); });
  shuffle(want, [&] { return d[i++]; });  // no red-five draws with the rule off
  expect_wall(want);
  EXPECT_EQ(d[i], next_after);
  for (int s = 0; s < 4; s++) EXPECT_EQ(charas[s], seat_player[s].chara_id);
  // The dealer moves first. yama_turn_offset is the dealer's distance back to seat 0: with oya 1
  // it is (4 - 1) % 4 = 3.
  EXPECT_EQ(oya, current_seat);
  EXPECT_EQ((4 - oya) % 4, yama_turn_offset);
}

// Level 2 is neither beginner nor intermediate. The characters stay as they were and no draw is
// spent on them, so the first value goes to the dealer.
TEST_F(KyokuSetup, UnknownOpponentLevelChoosesNoCharacters) {
  option.opponent_level = 2;
  for (int s = 0; s < 4; s++) seat_player[s].chara_id = 30 + s;
  const auto d = draws_from(8, 4);
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  for (int s = 0; s < 4; s++) EXPECT_EQ(30 + s, seat_player[s].chara_id);
  EXPECT_EQ(d[0] % 4, oya);  // the dealer is the first draw
}

// --- What a new match and a new hand leave ----------------------------------------------------

TEST_F(KyokuSetup, NewMatchStartsFromEastWithTieDigitsFromTheFirstDealer) {
  // Twelve seeds at each level vary the first dealer, and with it which seat gets which tie digit.
  for (int32_t level : {OPPONENT_BEGINNER, OPPONENT_INTERMEDIATE}) {
    for (uint32_t seed = 1; seed <= 12; seed++) {
      SCOPED_TRACE(seed);
      // The match-wide counters are dirtied so the test proves that a new match clears them.
      bakaze = BAKAZE_NAN;
      honba = 3;
      kyoutaku = 2;
      match_over = 1;
      for (int s = 0; s < 4; s++) seat_player[s].agari_streak = 4;
      option.opponent_level = level;
      mj_srand(seed);
      kyoku_setup(KYOKU_SETUP_NEW_MATCH);
      EXPECT_EQ(0, bakaze);
      EXPECT_EQ(0, honba);
      EXPECT_EQ(0, kyoutaku);
      EXPECT_EQ(0, match_over);
      EXPECT_EQ(oya, chiicha);
      for (int i = 0; i < 4; i++) {
        // Starting scores counted from the first dealer are 25003, 25002, 25001 and 25000, the
        // last digit being 3 - i.
        EXPECT_EQ(25003 - i, seat_player[(chiicha + i) % 4].ten);
        EXPECT_EQ(0, seat_player[i].agari_streak);
      }
      // Beginner opponents come from 11-16 with the player as 5; intermediate opponents come from
      // 21-26 with the player as 6.
      const int32_t base = level == OPPONENT_BEGINNER ? 11 : 21;
      EXPECT_EQ(level == OPPONENT_BEGINNER ? 5 : 6, seat_player[0].chara_id);
      for (int s = 1; s < 4; s++) {
        EXPECT_GE(seat_player[s].chara_id, base);
        EXPECT_LE(seat_player[s].chara_id, base + 5);
      }
      EXPECT_NE(seat_player[1].chara_id, seat_player[2].chara_id);
      EXPECT_NE(seat_player[1].chara_id, seat_player[3].chara_id);
      EXPECT_NE(seat_player[2].chara_id, seat_player[3].chara_id);
    }
  }
}

TEST_F(KyokuSetup, WallHoldsFourOfEachKindAndOneRedFivePerSuit) {
  // Odd and even seeds alternate the two modes, and each mode runs with and without red fives.
  for (int32_t aka : {1, 0}) {
    for (uint32_t seed = 1; seed <= 20; seed++) {
      SCOPED_TRACE(seed);
      rule.aka_dora = aka;
      mj_srand(seed);
      kyoku_setup(seed % 2 == 0 ? KYOKU_SETUP_NEW_MATCH : KYOKU_SETUP_NEXT_HAND);
      int count[38] = {}, red[38] = {};
      for (const auto& e : yama_src) {
        // These ASSERTs run before count is indexed, so an out-of-range kind cannot write outside
        // the arrays.
        ASSERT_GE(e.hai, 1);
        ASSERT_LE(e.hai, 37);
        count[e.hai]++;
        red[e.hai] += e.aka;
      }
      for (int t = 1; t < 38; t++) {
        EXPECT_EQ(t % 10 == 0 ? 0 : 4, count[t]) << "tile " << t;
        const bool red_five = aka == 1 && (t == 5 || t == 15 || t == 25);
        EXPECT_EQ(red_five ? 1 : 0, red[t]) << "tile " << t;
      }
    }
  }
}

// The cases follow one rule. Cut off the last digit with C truncation toward zero, then add 3 - i
// if the result is at or above zero, or subtract i if it is negative, where i is the seat's
// distance from chiicha. Case four: seat 3 at -9 is cut to 0 and, with i = 2, becomes 1; seat 0 at
// -1503 is cut to -1500 and, with i = 3, becomes -1503.
TEST_F(KyokuSetup, TieDigitCases) {
  const struct {
    int32_t chiicha;
    int32_t before[4];
    int32_t after[4];
  } cases[] = {
      {0, {25000, 25000, 25000, 25000}, {25003, 25002, 25001, 25000}},
      {2, {25000, 25000, 25000, 25000}, {25001, 25000, 25003, 25002}},
      // third from the first dealer at -1500 becomes -1502; -1503 is cut to -1500 first
      {0, {30000, 20000, -1500, -1503}, {30003, 20002, -1502, -1503}},
      {1, {-1503, 12345, 8, -9}, {-1503, 12343, 2, 1}},
      // from seat 3: its digit 3, then seats 0, 1 and 2
      {3, {12301, 40000, 39602, 8297}, {12302, 40001, 39600, 8293}},
  };
  for (const auto& c : cases) {
    chiicha = c.chiicha;
    for (int s = 0; s < 4; s++) seat_player[s].ten = c.before[s];
    ten_tie_digit_apply();
    for (int s = 0; s < 4; s++) EXPECT_EQ(c.after[s], seat_player[s].ten) << "chiicha " << c.chiicha << " seat " << s;
  }
}

// A next hand keeps wind, counters, dealer, chiicha and streaks, and only reapplies the tie digit.
// Seats 1-3 already carry their digits here, while seat 0 shows the negative case: with i = 3,
// -2000 becomes -2003.
TEST_F(KyokuSetup, NextHandKeepsTheMatchAndReappliesTheDigit) {
  mj_srand(3);
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  chiicha = 1;
  oya = 2;
  bakaze = BAKAZE_NAN;
  honba = 2;
  kyoutaku = 1;
  seat_player[2].ten = 31902 + 7700;  // second from the first dealer: digit 2
  seat_player[3].ten = 25001 - 7700;
  seat_player[0].ten = -2000;
  seat_player[1].ten = 5003;
  seat_player[2].agari_streak = 3;
  const int32_t state = yama_rand_state;
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
  EXPECT_EQ(39602, seat_player[2].ten);
  EXPECT_EQ(17301, seat_player[3].ten);
  EXPECT_EQ(-2003, seat_player[0].ten);
  EXPECT_EQ(5003, seat_player[1].ten);
  EXPECT_EQ(3, seat_player[2].agari_streak);
  EXPECT_EQ(BAKAZE_NAN, bakaze);
  EXPECT_EQ(2, honba);
  EXPECT_EQ(1, kyoutaku);
  EXPECT_EQ(2, oya);
  EXPECT_EQ(1, chiicha);
  EXPECT_NE(257, yama_rand_state);
  EXPECT_NE(state, yama_rand_state);  // the generator went on from where it was
}

// Fields are dirtied and checked through int32_t views, so the checks name positions.
// MatchState.PlayerFieldOrder ties those positions to the named fields.
TEST_F(KyokuSetup, ResetsWhatEachHandStartsWithAndKeepsTheRest) {
  for (int32_t mode : {KYOKU_SETUP_NEW_MATCH, KYOKU_SETUP_NEXT_HAND}) {
    SCOPED_TRACE(mode);
    reset_all();
    // Dirty every field the set-up resets, and the ones it must keep.
    for (int s = 0; s < 6; s++) {
      // Seats 4 and 5 exist only in seat_tehai and seat_naki. The index is clamped to 0 so the
      // player cast stays in bounds, and only s < 4 writes through it.
      auto* p = reinterpret_cast<int32_t*>(&seat_player[s < 4 ? s : 0]);
      if (s < 4) {
        for (int f = 0; f < 64; f++) p[f] = 100 + f;
        // chara_id stays within the characters a match uses because each hand reads that
        // character's record, and ten gets a real score for the tie digit.
        p[0] = 21 + s;  // chara_id
        p[1] = 25000;   // ten
      }
      for (int k = 0; k < 14; k++) seat_tehai[s].hai[k] = 9, seat_tehai[s].aka[k] = 1;
      seat_tehai[s].discard_slot = 3;
      std::memset(&seat_naki[s], 0, sizeof(naki));
      seat_naki[s].hai[1] = 7;
      seat_naki[s].slide[2] = 4;
      seat_naki[s].pao_seat[0] = 2;
      seat_naki[s].dora_count = 2;
      seat_naki[s].yakuhai_count = 3;
      seat_naki[s].yomi_yaku = 5;
    }
    for (int s = 0; s < 4; s++) {
      seat_yomi[s].anpai[12] = 1;
      seat_yomi[s].riichi_furiten[5] = 1;
      ai_explain_add(s, "・テスト");
    }
    seen_public[21] = 3;
    voice_request[2] = 5;
    key_notice = 7;
    key_notice_frames = 90;
    for (int s = 0; s < 4; s++) {
      seat_kawa[s].hai[5] = 11;
      seat_kawa[s].count = 6;
      seat_kawa[s].sort_delay = 4;
      seat_kawa[s].slide[0] = 8;
    }
    for (auto& e : yama) e = {12, 1};
    dora_count = ura_dora_count = kan_count = kan_is_ankan = kyoku_interrupted = tenpai_order = deal_step = 3;
    yama_pos = 90;
    transit_hai = transit_aka = button_hover = button_list[0] = button_list[3] = 1;
    riichi_candidates[4] = kan_candidates[2] = 1;
    chi_first_slot = ai_hint_slot = 3;
    banner_id = banner_frames = ai_hint_claim = ai_hint_claim_variant = ai_hint_claim_hai = 2;
    agari.won[0] = agari.won[3] = 1;
    oya_agari = rinshan = scene_delay = 1;
    agari.winner = 2;
    agari.hai = 13;
    agari_later = first_ron_winner = chankan = kan_hai = kan_is_kakan = ankan_robbable = 1;
    riichi_machi_shape[1] = 4;
    final_standings[0].points = 45;
    scene_code = 1720;
    scene_step = 30;
    scene_return = 1300;
    panel_visible = 1;
    agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
    agari_checker.running = 1;
    agari_checker.turns = 12;
    oya = 1;
    chiicha = 1;

    mj_srand(42);
    kyoku_setup(mode);

    for (int s = 0; s < 4; s++) {
      const auto* p = reinterpret_cast<const int32_t*>(&seat_player[s]);
      // ten_delta is cleared for every hand. agari_streak keeps its dirty value 103 on a next
      // hand, but a new match zeroes it.
      EXPECT_EQ(0, p[2]) << "ten_delta";
      if (mode == KYOKU_SETUP_NEW_MATCH) {
        EXPECT_EQ(0, p[3]) << "agari_streak";
      } else {
        EXPECT_EQ(103, p[3]) << "agari_streak";
      }
      for (int f = 4; f <= 21; f++) EXPECT_EQ(0, p[f]) << "seat " << s << " field " << f;
      // Positions 22-24 (from claim) and 52-63 (from chombo_pending) lie outside the ranges the
      // set-up clears.
      for (int f = 22; f <= 24; f++) EXPECT_EQ(100 + f, p[f]) << "claim fields kept, field " << f;
      for (int f = 25; f <= 51; f++) EXPECT_EQ(0, p[f]) << "seat " << s << " field " << f;
      for (int f = 52; f <= 63; f++) EXPECT_EQ(100 + f, p[f]) << "kept field " << f;

      for (int k = 0; k < 14; k++) EXPECT_EQ(0, seat_tehai[s].hai[k] | seat_tehai[s].aka[k]);
      EXPECT_EQ(DISCARD_NONE, seat_tehai[s].discard_slot);
      EXPECT_EQ(0, seat_naki[s].hai[1]);
      EXPECT_EQ(0, seat_naki[s].slide[2]);
      EXPECT_EQ(0, seat_naki[s].pao_seat[0]);
      EXPECT_EQ(0, seat_naki[s].dora_count);
      EXPECT_EQ(3, seat_naki[s].yakuhai_count);
      EXPECT_EQ(5, seat_naki[s].yomi_yaku);
      const auto* river = reinterpret_cast<const int32_t*>(&seat_kawa[s]);
      // 258 ints run from the start of the river record up to and including sort_delay, the layout
      // PlayerFieldOrder checks.
      for (int i = 0; i < 258; i++) ASSERT_EQ(0, river[i]) << "seat " << s << " river int " << i;
    }
    // The evaluators' work copies are not the set-up's.
    for (int s = 4; s < 6; s++) {
      EXPECT_EQ(9, seat_tehai[s].hai[0]);
      EXPECT_EQ(7, seat_naki[s].hai[1]);
    }
    for (const auto& e : yama) ASSERT_TRUE(e.hai == 0 && e.aka == 0);
    EXPECT_EQ(0, dora_count + ura_dora_count + kan_count + kan_is_ankan + kyoku_interrupted + tenpai_order + deal_step);
    EXPECT_EQ(oya, current_seat);
    // 52 = 4 seats × 13 tiles, the draw position once the deal has taken its tiles.
    EXPECT_EQ(52, yama_pos);
    EXPECT_EQ((4 - oya) % 4, yama_turn_offset);
    EXPECT_EQ(0, transit_hai + transit_aka + button_hover + button_list[0] + button_list[3]);
    EXPECT_EQ(0, riichi_candidates[4] + kan_candidates[2]);
    EXPECT_EQ(DISCARD_NONE, chi_first_slot);
    EXPECT_EQ(DISCARD_NONE, ai_hint_slot);
    EXPECT_EQ(0, banner_id + banner_frames + ai_hint_claim + ai_hint_claim_variant + ai_hint_claim_hai);
    EXPECT_EQ(0, agari.won[0] + agari.won[3] + oya_agari + rinshan + scene_delay);
    for (int s = 0; s < 4; s++) {
      EXPECT_EQ(0, seat_yomi[s].anpai[12] + seat_yomi[s].riichi_furiten[5]) << "opponent reading of seat " << s;
      EXPECT_EQ(0, ai_explain_count[s]) << "explanation log of seat " << s;
    }
    EXPECT_EQ(0, seen_public[21]);
    EXPECT_EQ(0, voice_request[2]);
    // The key notice belongs to the match: only a new match clears it.
    EXPECT_EQ(mode == KYOKU_SETUP_NEW_MATCH ? 0 : 90, key_notice_frames);
    // The checker goes back to AI discards and stops running, while its turn count is left as it
    // was.
    EXPECT_EQ(CHECKER_DISCARD_AI, agari_checker.discard_method);
    EXPECT_EQ(0, agari_checker.running);
    EXPECT_EQ(12, agari_checker.turns);

    // Not the set-up's to reset.
    EXPECT_EQ(2, agari.winner);
    EXPECT_EQ(13, agari.hai);
    for (int32_t kept : {agari_later, first_ron_winner, chankan, kan_hai, kan_is_kakan, ankan_robbable}) {
      EXPECT_EQ(1, kept);
    }
    EXPECT_EQ(4, riichi_machi_shape[1]);
    EXPECT_EQ(45, final_standings[0].points);
    EXPECT_EQ(1720, scene_code);
    EXPECT_EQ(30, scene_step);
    EXPECT_EQ(1300, scene_return);
    EXPECT_EQ(1, panel_visible);
  }
}

// Each seat's flag reads its character's record. The rate is column 3 of jihai_tanki_left_count
// for dealer plus non-dealer, times 100, divided by all riichi counts. A rate below 5, or no
// riichi at all, sets the flag.
TEST_F(KyokuSetup, HonourWaitHabitFromEachSeatsCharacterRecord) {
  mj_srand(11);
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  // Seats read the record of their character, not the record of their seat number.
  const struct {
    int32_t riichi_oya, riichi_ko, fresh_oya, fresh_ko, rare;
  } cases[] = {
      {0, 0, 0, 0, 1},     // no riichi yet: rate 0
      {10, 10, 1, 0, 0},   // 1 * 100 / 20 = 5: not below 5
      {11, 10, 0, 1, 1},   // 100 / 21 = 4
      {0, 1, 0, 1, 0},     // 100%
      {3, 2, 0, 0, 1},
  };
  for (const auto& c : cases) {
    seiseki_reset();
    for (int s = 0; s < 4; s++) {
      seiseki_riichi_record& r = seiseki_riichi[seat_player[s].chara_id];
      r.riichi_count[0] = c.riichi_oya;
      r.riichi_count[1] = c.riichi_ko;
      r.jihai_tanki_left_count[0][3] = c.fresh_oya;
      r.jihai_tanki_left_count[1][3] = c.fresh_ko;
      r.jihai_tanki_left_count[0][2] = 50;  // other copy counts and the dora variant do not count
      r.jihai_tanki_dora_left_count[1][3] = 50;
      // Records 0-3 by seat number say the opposite.
      seiseki_riichi[s].riichi_count[0] = 1;
      seiseki_riichi[s].jihai_tanki_left_count[0][3] = c.rare;
    }
    // The flag is recomputed on every hand, so a next hand picks up the changed records.
    kyoku_setup(KYOKU_SETUP_NEXT_HAND);
    for (int s = 0; s < 4; s++) EXPECT_EQ(c.rare, riichi_jihai_tanki_rare[s]) << "seat " << s;
  }

  // Counters near the 32-bit limit from an old file do not overflow the rate.
  seiseki_reset();
  // 100 * INT32_MAX and the riichi sum 2 * INT32_MAX both exceed 32 bits. The expected zeros show
  // that the rate does not wrap: seat 1 is far above 5 and seat 2 sits at 50.
  seiseki_riichi[seat_player[1].chara_id].riichi_count[1] = 1;
  seiseki_riichi[seat_player[1].chara_id].jihai_tanki_left_count[1][3] = INT32_MAX;
  seiseki_riichi[seat_player[2].chara_id].riichi_count[0] = INT32_MAX;
  seiseki_riichi[seat_player[2].chara_id].riichi_count[1] = INT32_MAX;
  seiseki_riichi[seat_player[2].chara_id].jihai_tanki_left_count[1][3] = INT32_MAX;
  kyoku_setup(KYOKU_SETUP_NEXT_HAND);
  EXPECT_EQ(0, riichi_jihai_tanki_rare[1]);
  EXPECT_EQ(0, riichi_jihai_tanki_rare[2]);  // 50%
  // Seat 0's record is all zero after the reset, so it has no riichi and counts as rare.
  EXPECT_EQ(1, riichi_jihai_tanki_rare[0]);
}

}  // namespace
