// The win checker's trials: the wall, the deal on seat 1, the draws through the turn
// controller, what a win counts, the run's limits and the figures shown.
#include <algorithm>
#include <map>
#include <vector>

#include "core/random.h"
#include "game/kyoku_setup.h"
#include "learn/checker.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "tests/learn/checker_fixture.h"
#include "tests/support/hand_text.h"

namespace {

using CheckerEngine = CheckerTest;

std::map<int32_t, int32_t> tally(const int32_t* tiles, int32_t n) {
  std::map<int32_t, int32_t> m;
  for (int32_t i = 0; i < n; i++)
    if (tiles[i] != 0) m[tiles[i]]++;
  return m;
}

// The first value of the wall generator from its start, 257: (257 x 75 + 74) mod 65537.
constexpr int32_t kFirstRand = 19349;

TEST_F(CheckerEngine, RandomTrialsDealFromTheCodesInOrderFourTimesOver) {
  agari_checker.random_each_trial = 1;
  agari_checker.naki[0] = 105;  // entered melds play no part in this mode
  agari_checker.naki_count = 1;
  yama_rand_state = YAMA_RAND_INITIAL;
  int32_t wall[CHECKER_WALL_TILES];
  EXPECT_EQ(13, agari_checker_deal(wall));
  // The first swap puts entry 19349 mod 136 = 37 of the unshuffled wall last, and no later swap
  // reaches the last entry. 1 .. 37 in code order is 34 codes, so entry 37 is the second 4m.
  EXPECT_EQ(4, wall[135]);
  for (const auto& [t, n] : tally(wall, CHECKER_WALL_TILES)) EXPECT_EQ(4, n) << t;
  EXPECT_EQ(34u, tally(wall, CHECKER_WALL_TILES).size());
  for (int32_t s = 0; s < 13; s++) EXPECT_EQ(wall[s], seat_tehai[1].hai[s]) << s;
  EXPECT_EQ(0, seat_tehai[1].hai[13]);
  EXPECT_EQ(0, seat_naki[1].hai[0]);
  EXPECT_EQ(0, seat_player[1].naki_count);
  EXPECT_EQ(0, seat_player[1].naki_open);
  EXPECT_EQ(1, current_seat);
}

TEST_F(CheckerEngine, EnteredHandsDealTheRestShuffledAndKeepTheirMelds) {
  enter("1112345678m", {133});  // the pon of west
  seat_kawa[1].count = 5;
  seat_kawa[1].hai[2] = 7;
  yama_rand_state = YAMA_RAND_INITIAL;
  int32_t wall[CHECKER_WALL_TILES];
  EXPECT_EQ(0, agari_checker_deal(wall));

  // What is left: every copy but the hand's and the meld's, 123 tiles, the 13 gaps last.
  std::vector<int32_t> rest;
  for (int32_t t = 1; t < 38; t++)
    for (int32_t n = 0; n < 4 - agari_checker_hai_used[t] && t % 10 != 0; n++) rest.push_back(t);
  ASSERT_EQ(123u, rest.size());
  EXPECT_EQ(tally(rest.data(), 123), tally(wall, CHECKER_WALL_TILES));
  for (int32_t i = 123; i < CHECKER_WALL_TILES; i++) EXPECT_EQ(0, wall[i]) << i;
  // Sorted from the highest code down, then the first 123 shuffled: the first swap puts entry
  // 19349 mod 123 = 38 last, where it stays.
  std::sort(rest.begin(), rest.end(), std::greater<int32_t>());
  EXPECT_EQ(rest[kFirstRand % 123], wall[122]);

  const std::vector<int32_t> hand = hand_codes("1112345678m");
  for (int32_t s = 0; s < 14; s++) EXPECT_EQ(s < 10 ? hand[s] : 0, seat_tehai[1].hai[s]) << s;
  EXPECT_EQ(33, seat_naki[1].hai[0]);
  EXPECT_EQ(NAKI_PON, seat_naki[1].type[0]);
  EXPECT_EQ(0, seat_naki[1].hai[1]);
  // The melds are open melds to the turn controller too, so the hand is never played closed.
  EXPECT_EQ(1, seat_player[1].naki_count);
  EXPECT_EQ(1, seat_player[1].naki_open);
  EXPECT_EQ(0, seat_kawa[1].count);
  EXPECT_EQ(0, seat_kawa[1].hai[2]);
}

TEST_F(CheckerEngine, AChiTakesItsRunAndAPonThreeCopies) {
  enter("1199p", {21, 24, 27});  // 123s, 456s, 789s
  int32_t wall[CHECKER_WALL_TILES];
  agari_checker_deal(wall);
  const auto left = tally(wall, CHECKER_WALL_TILES);
  for (int32_t t = 21; t <= 29; t++) EXPECT_EQ(3, left.at(t)) << t;
  EXPECT_EQ(2, left.at(11));
  EXPECT_EQ(4, left.at(12));
  for (int32_t k = 0; k < 3; k++) {
    EXPECT_EQ(21 + 3 * k, seat_naki[1].hai[k]);
    EXPECT_EQ(NAKI_CHI, seat_naki[1].type[k]);
  }
  EXPECT_EQ(3, seat_player[1].naki_open);
}

// One trial from a hand whose first draw is `draw`.
void first_draw_trial(int32_t draw) {
  agari_checker_run_setup();
  int32_t wall[CHECKER_WALL_TILES];
  const int32_t p = agari_checker_deal(wall);
  wall[p] = draw;
  agari_checker_play(wall, p);
}

TEST_F(CheckerEngine, AHandCompleteAtTheFirstDrawCountsInItsFirstForm) {
  struct Case {
    const char* hand;
    std::initializer_list<int32_t> melds;
    int32_t draw;
    int32_t form;  // 0 normal, 1 seven pairs, 2 thirteen orphans
    int32_t han;
  } cases[] = {
      // Tanyao and menzen tsumo: the turn controller declares it.
      {"234m456p678s345s2p", {}, 12, 0, 2},
      // Open 123m with no yaku: not declared, counted all the same with 0 han.
      {"99m456p789s23s", {1}, 21, 0, 0},
      // Two double runs are seven pairs too: the normal form comes first.
      {"223344m556677p8s", {}, 28, 0, 5},
      {"1133m5577p99s224z", {}, 34, 1, 3},
      {"119m19p19s123456z", {}, 37, 2, 13},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(c.hand, c.melds);
    first_draw_trial(c.draw);
    const std::array<int32_t, 8> after = counters();
    for (int32_t f = 0; f < 3; f++) {
      EXPECT_EQ(f == c.form ? 1 : 0, after[1 + f]) << c.hand << " form " << f;
      EXPECT_EQ(f == c.form ? 1 : 0, after[4 + f]) << c.hand << " draw number of form " << f;
    }
    EXPECT_EQ(c.han, agari_checker.han_total) << c.hand;
    EXPECT_EQ(SCENE_AGARI_CHECKER, scene_code) << c.hand;
    EXPECT_EQ(0, agari_checker.running);
    EXPECT_EQ(1, seat_kawa[1].count) << c.hand << ": the trial ends before any discard";
  }
}

TEST_F(CheckerEngine, DoraComeFromTheIndicatorsTheTrialWrites) {
  enter("99m456p789s23s", {1});
  for (int32_t dora = 0; dora <= 4; dora++) {
    agari_checker.dora_count = dora;
    agari_checker.han_total = 0;
    agari_checker_run_setup();
    int32_t wall[CHECKER_WALL_TILES];
    const int32_t p = agari_checker_deal(wall);
    wall[p] = 21;
    wall[50] = 8;  // the first indicator: 8m makes 9m dora
    agari_checker_play(wall, p);
    EXPECT_EQ(dora, dora_count);
    const int32_t places[5] = {130, 128, 126, 124, 122};
    for (int32_t i = 0; i < 5; i++) {
      EXPECT_EQ(wall[50 + i], yama[places[i]].hai) << i;
      EXPECT_EQ(0, yama[places[i]].aka) << i;
    }
    // The yakuless hand adds its dora only once the first indicator is used (the later
    // indicators may add more).
    if (dora == 0) {
      EXPECT_EQ(0, agari_checker.han_total);
    } else {
      EXPECT_GE(agari_checker.han_total, 2) << dora;
    }
  }
}

TEST_F(CheckerEngine, ALaterDrawTakesTheDiscardsPlaceAndCountsItsNumber) {
  // Ready on 2p; the first draw, a lone east, goes to the river; the second wins.
  enter("234m456p678s345s2p");
  agari_checker_run_setup();
  int32_t wall[CHECKER_WALL_TILES];
  const int32_t p = agari_checker_deal(wall);
  wall[p] = 31;
  wall[p + 1] = 12;
  agari_checker_play(wall, p);
  EXPECT_EQ(1, agari_checker.agari_normal);
  EXPECT_EQ(2, agari_checker.junme_normal);
  EXPECT_EQ(2, seat_kawa[1].count);
  EXPECT_EQ(0, seat_kawa[1].hai[0]) << "the first river slot stays empty";
  EXPECT_EQ(31, seat_kawa[1].hai[1]);
  EXPECT_EQ(31, seat_kawa[1].furiten_hai[1]);
  EXPECT_EQ(12, seat_tehai[1].hai[13]) << "the draw went where the east was, the hand unsorted";
}

TEST_F(CheckerEngine, ATrialWithoutAWinCountsNothingAndDrawsTheTurnsGiven) {
  // Thirteen different terminals and honours: three draws of fives can complete no form.
  enter("19m19p19s1234567z");
  for (int32_t turns : {1, 2, 3}) {
    agari_checker.turns = turns;
    agari_checker_run_setup();
    int32_t wall[CHECKER_WALL_TILES];
    const int32_t p = agari_checker_deal(wall);
    wall[0] = 5;
    wall[1] = 15;
    wall[2] = 25;
    agari_checker_play(wall, p);
    EXPECT_EQ((std::array<int32_t, 8>{}), counters()) << turns;
    EXPECT_EQ(1 + turns, seat_kawa[1].count) << turns;
    // Hand and river together hold the starting hand and every draw.
    std::vector<int32_t> held(seat_tehai[1].hai, seat_tehai[1].hai + 14);
    held.insert(held.end(), seat_kawa[1].hai + 1, seat_kawa[1].hai + seat_kawa[1].count);
    std::vector<int32_t> dealt(agari_checker_tehai, agari_checker_tehai + 13);
    dealt.insert(dealt.end(), wall, wall + turns + 1);
    // (The tile drawn after the last discard is in hand too, untested.)
    EXPECT_EQ(tally(dealt.data(), static_cast<int32_t>(dealt.size())),
              tally(held.data(), static_cast<int32_t>(held.size())))
        << turns;
    for (int32_t i = 1; i < seat_kawa[1].count; i++) EXPECT_EQ(seat_kawa[1].hai[i], seat_kawa[1].furiten_hai[i]);
  }
}

TEST_F(CheckerEngine, APendingRiichiNeverOutlivesATurnOfATrial) {
  enter("19m19p19s1234567z");
  agari_checker_run_setup();
  int32_t wall[CHECKER_WALL_TILES];
  const int32_t p = agari_checker_deal(wall);
  seat_player[1].riichi_pending = 1;
  agari_checker.turns = 1;
  wall[p] = 5;
  agari_checker_play(wall, p);
  EXPECT_EQ(0, seat_player[1].riichi_pending);
}

TEST_F(CheckerEngine, TheRunSetUpMakesSeatOneTheDealerOnNoPoints) {
  enter("234m456p678s345s2p");
  agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
  yama_rand_state = 4242;
  mj_srand(77);
  start(2);
  agari_checker_step();
  EXPECT_EQ(1, agari_checker.trials_done);
  EXPECT_EQ(CHECKER_DISCARD_MAX_MACHI, agari_checker.discard_method) << "kept over the hand set-up";
  EXPECT_EQ(1, oya);
  EXPECT_EQ(1, chiicha);
  EXPECT_EQ(BAKAZE_TON, bakaze);
  EXPECT_EQ(0, seat_player[1].ten);
  for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(0, seat_player[s].chara_id) << s;
  EXPECT_EQ(52, yama_pos) << "every draw is early in the hand";
  EXPECT_EQ(0, agari_checker.running);
}

// Two runs of the same hand and options count the same and end on the same table, whatever the
// general generator and the wall generator held before.
TEST_F(CheckerEngine, SameHandAndOptionsCountTheSame) {
  struct Options {
    const char* hand;
    int32_t random_each_trial, method, dora;
  } cases[] = {
      {"234m456p678s345s2p", 0, CHECKER_DISCARD_AI, 1},
      {"234m456p678s345s2p", 0, CHECKER_DISCARD_MAX_MACHI, 3},
      {"19m19p19s1234567z", 1, CHECKER_DISCARD_AI, 0},
  };
  for (const Options& o : cases) {
    std::vector<int32_t> first;
    for (uint32_t seed : {1u, 99u}) {
      SetUp();
      enter(o.hand);
      agari_checker.random_each_trial = o.random_each_trial;
      agari_checker.discard_method = o.method;
      agari_checker.dora_count = o.dora;
      mj_srand(seed);
      yama_rand_state = static_cast<int32_t>(seed * 1000);
      start(2);
      for (int32_t i = 0; i < 300; i++) agari_checker_step();
      const std::array<int32_t, 8> c = counters();
      std::vector<int32_t> snapshot(c.begin(), c.end());
      snapshot.insert(snapshot.end(), seat_tehai[1].hai, seat_tehai[1].hai + 14);
      snapshot.insert(snapshot.end(), seat_kawa[1].hai, seat_kawa[1].hai + 32);
      if (seed == 1) {
        first = snapshot;
        EXPECT_EQ(300, c[0]);
        if (o.random_each_trial == 0) {
          EXPECT_GT(c[1] + c[2] + c[3], 0) << o.hand << ": some trials win";
        }
      } else {
        EXPECT_EQ(first, snapshot) << o.hand;
      }
    }
  }
}

TEST_F(CheckerEngine, ARunEndsExactlyAtItsLimit) {
  const struct {
    int32_t choice, limit;
  } cases[] = {{0, 20000}, {1, 10000}, {2, 2000}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.limit, agari_checker_run_limit(c.choice));
    SetUp();
    enter("19m19p19s1234567z");
    agari_checker.turns = 1;
    start(c.choice);
    agari_checker_step();  // the run's set-up and its first trial
    agari_checker.trials_done = c.limit - 2;
    agari_checker_step();
    EXPECT_EQ(c.limit - 1, agari_checker.trials_done);
    EXPECT_EQ(CHECKER_RUNNING, agari_checker.state);
    agari_checker_step();
    EXPECT_EQ(c.limit, agari_checker.trials_done);
    EXPECT_EQ(CHECKER_DONE, agari_checker.state);
    // Past the limit nothing is played.
    const int32_t rand_state = yama_rand_state;
    agari_checker.state = CHECKER_RUNNING;
    agari_checker_step();
    EXPECT_EQ(c.limit, agari_checker.trials_done);
    EXPECT_EQ(rand_state, yama_rand_state);
  }
  EXPECT_EQ(0, agari_checker_run_limit(3));
}

TEST_F(CheckerEngine, FiguresAreIntegerAveragesAndZeroWithoutADivisor) {
  struct Case {
    int32_t trials, normal, chiitoi, kokushi, j_normal, j_chiitoi, j_kokushi, han;
    int32_t wins;
    int64_t a, e;
    int32_t t[4];
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}},
      {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}},
      {3, 1, 1, 0, 5, 2, 0, 16, 2, 80000, 53333, {350, 500, 200, 0}},
      {7, 2, 0, 1, 9, 0, 18, 40, 3, 133333, 57142, {900, 450, 0, 1800}},
      // 20000 wins of 15 han: the products pass 32 bits.
      {20000, 20000, 0, 0, 20000, 0, 0, 300000, 20000, 150000, 150000, {100, 100, 0, 0}},
  };
  for (const Case& c : cases) {
    agari_checker_state& s = agari_checker;
    s.trials_done = c.trials;
    s.agari_normal = c.normal;
    s.agari_chiitoi = c.chiitoi;
    s.agari_kokushi = c.kokushi;
    s.junme_normal = c.j_normal;
    s.junme_chiitoi = c.j_chiitoi;
    s.junme_kokushi = c.j_kokushi;
    s.han_total = c.han;
    const checker_figures f = agari_checker_figures();
    EXPECT_EQ(c.wins, f.wins) << c.trials;
    EXPECT_EQ(c.a, f.han_average) << c.trials;
    EXPECT_EQ(c.e, f.expected) << c.trials;
    for (int32_t i = 0; i < 4; i++) EXPECT_EQ(c.t[i], f.junme_average[i]) << c.trials << " column " << i;
  }
}

}  // namespace
