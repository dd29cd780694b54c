// Whole hand ends: a match is set up, a hand is brought to its result scene as the match flow
// would leave it, the scene runs frame by frame, and the click leads to the next hand's set-up
// or to the final standings and the statistics.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/data_file.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/random.h"
#include "core/tile.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "game/settlement.h"
#include "records/seiseki.h"
#include "tests/core/table_fixture.h"
#include "tests/results/hands.h"
#include "tests/results/results_fixture.h"

namespace {

using Scenario = ResultTest;

// The table as the deal leaves it, then five quiet discards per seat.
void hand_start() {
  for (int32_t s = 0; s < SEATS; s++)
    for (int32_t i = 0; i < 5; i++) river_add(s, 31 + s);
  yama_pos = 80;
  yama[130].hai = 29;
  dora_count = 1;
}

void riichi(int32_t seat) {
  seat_player[seat].riichi = 1;
  seat_player[seat].riichi_stick = 1;
  seat_player[seat].ten -= 1000;
}

// The next hand is set up: scene, wall, empty hands and rivers, the tie digits from the first
// dealer, nothing left of the hand before.
void expect_next_hand_set_up() {
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_EQ(oya, current_seat);
  EXPECT_EQ(52, yama_pos);
  int32_t wall = 0;
  for (const yama_hai& y : yama_src) wall += y.hai != 0;
  EXPECT_EQ(YAMA_TILES, wall);
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    EXPECT_EQ(0, p.ten_delta);
    EXPECT_EQ(0, p.riichi_stick);
    EXPECT_EQ(0, p.tehai_shown);
    EXPECT_EQ(0, seat_kawa[s].count);
    EXPECT_EQ(0, seat_tehai[s].hai[0]);
    const int32_t i = (s - chiicha + SEATS) % SEATS;
    const int32_t digit = p.ten >= 0 ? 3 - i : -i;
    EXPECT_EQ(digit, p.ten - p.ten / 10 * 10) << "tie digit of seat " << s;
  }
}

int32_t base_ten(int32_t seat) { return seat_player[seat].ten / 10 * 10; }

TEST_F(Scenario, DrawWithRiichiSticksThenAWinThatCollectsThem) {
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  const int32_t first = oya, next = (oya + 1) % SEATS;
  const int32_t a = (oya + 2) % SEATS, b = (oya + 3) % SEATS;

  // Hand 1: the dealer and seats a and b (both in riichi) are tenpai, the next seat noten.
  hand_start();
  for (int32_t s = 0; s < SEATS; s++) set_hand_text(s, kNoten);
  set_hand_text(first, kTanpin);
  set_hand_text(a, kTanpin2);
  set_hand_text(b, kTanpin);
  riichi(a);
  riichi(b);
  scene_code = SCENE_RYUUKYOKU;
  scene_step = 0;
  run_to_click();
  EXPECT_EQ(1000, seat_player[first].ten_delta);
  EXPECT_EQ(-3000, seat_player[next].ten_delta);
  result_left_click();
  expect_next_hand_set_up();
  EXPECT_EQ(first, oya) << "a tenpai dealer keeps the deal";
  EXPECT_EQ(1, honba);
  EXPECT_EQ(2, kyoutaku);
  EXPECT_EQ(26000, base_ten(first));
  EXPECT_EQ(22000, base_ten(next));
  EXPECT_EQ(25000, base_ten(a));
  EXPECT_EQ(25000, base_ten(b));

  // Hand 2: seat next rons the dealer's discard and takes both sticks and the honba.
  hand_start();
  river_add(first, kWinTile);
  ron_enter(next, first, kTanpin);
  EXPECT_EQ(2000 + 2000 + 300, seat_player[next].ten_delta);
  run_to_click();
  result_left_click();
  expect_next_hand_set_up();
  EXPECT_EQ(next, oya);
  EXPECT_EQ(0, honba);
  EXPECT_EQ(0, kyoutaku);
  EXPECT_EQ(22000 + 4300, base_ten(next));
  EXPECT_EQ(26000 - 2300, base_ten(first));
  EXPECT_EQ(1, seat_player[next].agari_streak);
  int32_t total = 0;
  for (int32_t s = 0; s < SEATS; s++) total += base_ten(s);
  EXPECT_EQ(100000, total) << "no points made or lost once the sticks are taken";
}

TEST_F(Scenario, TheLastHandEndsTheMatchAndTheStandingsOpenTheStatistics) {
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  bakaze = BAKAZE_NAN;
  oya = (chiicha + 3) % SEATS;  // all last
  const int32_t winner = chiicha, loser = (chiicha + 1) % SEATS;
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten = 25000;
  seat_player[winner].ten = 33000;
  seat_player[loser].ten = 17000;
  ten_tie_digit_apply();
  hand_start();
  river_add(loser, kWinTile);
  ron_enter(winner, loser, kTanpin);
  EXPECT_EQ(1, match_over) << "a non-dealer win in the last hand with 30000 reached";
  run_to_click();
  result_left_click();
  ASSERT_EQ(SCENE_MATCH_END, scene_code);
  EXPECT_EQ(35000, final_standings[0].ten);
  EXPECT_EQ(seat_player[winner].chara_id, final_standings[0].chara_id);
  EXPECT_EQ(15000, final_standings[3].ten);
  EXPECT_EQ(seat_player[loser].chara_id, final_standings[3].chara_id);
  int32_t sum = 0;
  for (const standing& r : final_standings) sum += r.points;
  EXPECT_EQ(0, sum);
  EXPECT_EQ(45, final_standings[0].points);
  EXPECT_EQ(-35, final_standings[3].points);

  result_left_click();
  EXPECT_EQ(SCENE_MATCH_END, scene_code) << "the standings need their ten frames first";
  run_to_click();
  result_left_click();
  EXPECT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  EXPECT_TRUE(std::filesystem::exists(data_file_path("seiseki.dat")));
}

TEST_F(Scenario, AFalseWinReplaysTheSameHand) {
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  const int32_t dealer = oya;
  honba = 3;
  hand_start();
  riichi((SEAT_HUMAN + 1) % SEATS);
  seat_player[SEAT_HUMAN].chombo_ron = 1;
  seat_player[SEAT_HUMAN].chombo_reason = BANNER_CHOMBO_NO_YAKU;
  scene_code = SCENE_CHOMBO;
  scene_step = 0;
  panel_visible = 1;
  run_to_click();
  result_left_click();
  expect_next_hand_set_up();
  EXPECT_EQ(dealer, oya);
  EXPECT_EQ(3, honba);
  EXPECT_EQ(0, kyoutaku) << "the stick went back to its owner";
  EXPECT_EQ(dealer == SEAT_HUMAN ? 13000 : 17000, base_ten(SEAT_HUMAN));
  int32_t total = 0;
  for (int32_t s = 0; s < SEATS; s++) total += base_ten(s);
  EXPECT_EQ(100000, total);
}

}  // namespace
