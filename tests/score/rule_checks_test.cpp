/*
 * Tests two rule checks on the ScoreTest fixture: riichi_ankan_check, which says whether a seat
 * may make a closed kan with its drawn tile, and match_end_check, which says whether the match
 * ends after a hand. The kan tests lay out a hand with put_hand, then check the answer, that the
 * drawn tile is still in slot 13, and the seat's waits left in machi_list and machi_count. The
 * match-end tests run a table: each row sets the round wind, dealer, final scores and winner,
 * applies its own setup lambda, and compares the result with what the row expects.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "state/settings.h"
#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/core/table_fixture.h"
#include "tests/score/score_fixture.h"

namespace {

using RiichiAnkan = ScoreTest;

// Each row is 13 tiles plus a drawn tile, and allowed is the value the check should return for
// seat 0.
TEST_F(RiichiAnkan, AllowedAndRefused) {
  struct Case {
    const char* name;
    const char* hand;  // 13 tiles
    int drawn;
    int allowed;
  };
  // Allowed rows keep the same waits and keep the triplet in every winning reading. Refused rows
  // lose a wait, let a win read the kan tile as part of runs, hold only three copies, or are not
  // tenpai.
  const Case cases[] = {
      {"the kan keeps the single wait and the triplet", "123456789m555p1z", 15, 1},
      {"the kan would take away a wait", "34555m123456p77s", 5, 0},
      {"same waits, but a win reads the kan tile as runs", "11122233444m99s", 4, 0},
      {"same waits, and every win keeps the triplet", "333456789m1122p", 3, 1},
      {"only three copies with the drawn tile", "123456789m55p11z", 15, 0},
      {"not tenpai", "13579m2468p555s", 25, 0},
  };
  for (const Case& c : cases) {
    put_hand(0, c.hand, {}, c.drawn);
    EXPECT_EQ(c.allowed, riichi_ankan_check(0)) << c.name;
    // The check tries the kan and must then put the hand back, so the drawn tile has to be found
    // in slot 13 again afterwards.
    EXPECT_EQ(c.drawn, seat_tehai[0].hai[13]) << c.name << ": the hand is left as it was";
  }
}

TEST_F(RiichiAnkan, LeavesTheSeatsWaits) {
  put_hand(0, "123456789m555p1z", {}, 15);
  ASSERT_EQ(1, riichi_ankan_check(0));
  // After an allowed kan the seat is left with the hand's single wait, tile 31.
  EXPECT_EQ(1, machi_count);
  EXPECT_EQ(31, machi_list[0]);

  put_hand(0, "34555m123456p77s", {}, 5);
  ASSERT_EQ(0, riichi_ankan_check(0));
  // A refused kan leaves the hand's three waits; the vectors are compared element by element, so
  // the list must also come in this order.
  EXPECT_EQ((std::vector<int>{2, 5, 27}), std::vector<int>(machi_list, machi_list + machi_count));
}

// Seat 2 is used here so the check has to read that seat's meld, not seat 0's.
TEST_F(RiichiAnkan, WorksBesideExistingMelds) {
  // A closed kan made earlier: 789m 456p 555s 1z beside it; the fourth 5s keeps the east wait.
  put_hand(2, "789m456p555s1z", {{NAKI_ANKAN, 2}}, 25);
  EXPECT_EQ(1, riichi_ankan_check(2));
  put_hand(2, "34555m456p77s", {{NAKI_ANKAN, 11}}, 5);
  EXPECT_EQ(0, riichi_ankan_check(2));
}

// One match-end row: the round wind (bakaze), dealer, scene, each seat's final score and the
// winner, or -1 for a draw. setup changes rules or flags on top of that, and expected is the value
// match_end_check should return.
struct EndCase {
  const char* name;
  int bakaze;
  int oya;
  int scene;
  std::array<int, 4> score;  // ten + ten_delta
  int winner;
  std::function<void()> setup;
  int expected;
};

// chiicha is seat 0 throughout: the all-last hand is dealt by seat 3.
const EndCase kEndCases[] = {
    {"a pending ron settles first", 1, 3, SCENE_AGARI, {-500, 30000, 40000, 30500}, 1,
     [] { seat_player[2].claim = CLAIM_RON; }, 0},
    {"bust ends the match in the east round", 0, 1, SCENE_AGARI, {-500, 40000, 30000, 30500}, 1, [] {}, 1},
    {"bust does not end it without the rule", 0, 1, SCENE_AGARI, {-500, 40000, 30000, 30500}, 1,
     [] { rule.hakoten = 0; }, 0},
    {"an east-round win goes on", 0, 1, SCENE_AGARI, {20000, 40000, 20000, 20000}, 1, [] {}, 0},
    {"south all-last: the leading dealer's tsumo ends it", 1, 3, SCENE_AGARI, {22000, 24000, 22000, 32000}, 3,
     [] {}, 1},
    {"south all-last: without agari-yame the dealer goes on", 1, 3, SCENE_AGARI, {22000, 24000, 22000, 32000}, 3,
     [] { rule.agari_yame = 0; }, 0},
    {"south all-last: a dealer win behind another seat goes on", 1, 3, SCENE_AGARI, {22000, 33000, 20000, 25000}, 3,
     [] {}, 0},
    {"south all-last: a leading dealer's ron under 30000 goes on to the west", 1, 3, SCENE_AGARI,
     {24000, 24000, 23000, 29000}, 3, [] { oya_agari = 1; }, 0},
    {"south all-last: the same ron ends it without a west round", 1, 3, SCENE_AGARI, {24000, 24000, 23000, 29000}, 3,
     [] {
       oya_agari = 1;
       rule.west_round = 0;
     },
     1},
    {"south all-last: a non-dealer win under 30000 goes on to the west", 1, 3, SCENE_AGARI,
     {27000, 29000, 20000, 24000}, 1, [] {}, 0},
    {"south all-last: a non-dealer win reaching 30000 ends it", 1, 3, SCENE_AGARI, {27000, 31000, 20000, 22000}, 1,
     [] {}, 1},
    {"south all-last draw, dealer noten, nobody at 30000: west round", 1, 3, SCENE_RYUUKYOKU,
     {27000, 29000, 20000, 24000}, -1, [] {}, 0},
    {"the same draw without a west round ends it", 1, 3, SCENE_RYUUKYOKU, {27000, 29000, 20000, 24000}, -1,
     [] { rule.west_round = 0; }, 1},
    {"south all-last draw, dealer tenpai and leading at 30000 ends it", 1, 3, SCENE_RYUUKYOKU,
     {20000, 25000, 24000, 31000}, -1, [] { seat_player[3].ryuukyoku_tenpai = 1; }, 1},
    {"south all-last draw, dealer tenpai under 30000 stays", 1, 3, SCENE_RYUUKYOKU, {20000, 25000, 26000, 29000}, -1,
     [] { seat_player[3].ryuukyoku_tenpai = 1; }, 0},
    {"west round: a draw with someone at 30000 ends it", 2, 1, SCENE_RYUUKYOKU, {20000, 25000, 25000, 30000}, -1,
     [] {}, 1},
    {"west round: a draw with nobody at 30000 goes on", 2, 1, SCENE_RYUUKYOKU, {24000, 25000, 25000, 26000}, -1,
     [] {}, 0},
    {"west all-last: a non-dealer win ends it", 2, 3, SCENE_AGARI, {24000, 26000, 25000, 25000}, 1, [] {}, 1},
    {"west all-last: a leading dealer ends it even staying", 2, 3, SCENE_RYUUKYOKU, {24000, 25000, 25000, 26000}, -1,
     [] { seat_player[3].ryuukyoku_tenpai = 1; }, 1},
    {"west all-last: a trailing tenpai dealer stays", 2, 3, SCENE_RYUUKYOKU, {24000, 27000, 25000, 24000}, -1,
     [] { seat_player[3].ryuukyoku_tenpai = 1; }, 0},
    {"a dealer among double-ron winners counts as a dealer win", 1, 3, SCENE_AGARI, {22000, 24000, 22000, 32000}, 1,
     [] {
       // agari.winner stays seat 1, so only won[] marks the dealer as a winner. With agari_yame
       // off the row expects 0, like a lone dealer win.
       agari.won[3] = 1;
       rule.agari_yame = 0;
     },
     0},
};

using MatchEnd = ScoreTest;

TEST_F(MatchEnd, Cases) {
  for (const EndCase& c : kEndCases) {
    // The setup lambdas change global rule and seat state, so the fixture is reset for each row;
    // gtest only runs SetUp once before the body.
    SetUp();
    bakaze = c.bakaze;
    oya = c.oya;
    // With chiicha at seat 0, the hand dealt by seat 3 is the last of its round.
    chiicha = 0;
    agari.winner = c.winner;
    for (int s = 0; s < 4; s++) {
      // Each seat's final score is split into ten and a -1000 delta. A check that read ten alone
      // would see every seat 1000 points higher, so 29000 would look like 30000.
      seat_player[s].ten = c.score[s] + 1000;  // the score after the hand is ten + ten_delta
      seat_player[s].ten_delta = -1000;
    }
    c.setup();
    // The scene becomes the argument: 1 after a win, 0 after a draw.
    EXPECT_EQ(c.expected, match_end_check(c.scene == SCENE_AGARI ? 1 : 0)) << c.name;
  }
}

}  // namespace
