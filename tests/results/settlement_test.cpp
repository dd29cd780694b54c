/*
 * Checks how the result scenes settle a hand: noten payments, the dealer's turn, honba and riichi
 * sticks after exhaustive and abortive draws, single and double ron, tsumo, false-win penalties,
 * the bust rule, final standings points, and the merged human records written to file. Each test
 * sets the shared match state through fixture helpers (river_add, ron_claim, ron_enter,
 * tsumo_enter, set_hand_text), plays the scene with run_to_click, and then uses result_left_click
 * to advance it. After the click it reads back globals such as oya, honba, kyoutaku, scene_code
 * and the seat scores. Looping tests call SetUp again so that each case starts from a fresh table,
 * where every seat holds 25000.
 */
#include "game/settlement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ai/reading/yomi.h"
#include "records/data_file.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "records/seiseki.h"
#include "tests/core/table_fixture.h"
#include "tests/results/hands.h"
#include "tests/results/results_fixture.h"

namespace {

using Settlement = ResultTest;

// Marks a declared riichi with its stick on the table and takes the stick's 1000 from the score,
// so settlement finds the stick as a real declaration leaves it.
void riichi(int32_t seat) {
  seat_player[seat].riichi = 1;
  seat_player[seat].riichi_stick = 1;
  seat_player[seat].ten -= 1000;
}

// The score without the tie digit the next hand's set-up added.
int32_t base_ten(int32_t seat) { return seat_player[seat].ten / 10 * 10; }

// Every seat is first set noten, so only the listed seats hold the kTanpin tenpai hand; scene_step
// goes to 0 so run_to_click plays the draw scene from its start.
void draw_enter(std::initializer_list<int32_t> tenpai_seats) {
  for (int32_t s = 0; s < SEATS; s++) set_hand_text(s, kNoten);
  for (int32_t s : tenpai_seats) set_hand_text(s, kTanpin);
  scene_code = SCENE_RYUUKYOKU;
  scene_step = 0;
}

// The 3000 in noten payments is split by the number of tenpai seats: one tenpai seat takes 1000
// from each of three; two and two trade 1500; three tenpai seats take 1000 each from the lone
// noten seat's 3000. With no tenpai seat or all four tenpai, nothing moves.
TEST_F(Settlement, NotenPaymentsByTheNumberOfTenpaiSeats) {
  struct Case {
    std::vector<int32_t> tenpai;
    int32_t gain, loss;
  };
  const Case cases[] = {{{}, 0, 0}, {{2}, 3000, -1000}, {{0, 3}, 1500, -1500}, {{0, 1, 3}, 1000, -3000},
                        {{0, 1, 2, 3}, 0, 0}};
  for (const Case& c : cases) {
    for (int32_t s = 0; s < SEATS; s++) {
      seat_player[s].ryuukyoku_tenpai = 0;
      // If noten_payments_set added to ten_delta instead of setting it, the 777 left over here
      // would show in every expectation.
      seat_player[s].ten_delta = 777;  // set, not added
    }
    for (int32_t s : c.tenpai) seat_player[s].ryuukyoku_tenpai = 1;
    noten_payments_set();
    int32_t sum = 0;
    for (int32_t s = 0; s < SEATS; s++) {
      EXPECT_EQ(seat_player[s].ryuukyoku_tenpai ? c.gain : c.loss, seat_player[s].ten_delta)
          << c.tenpai.size() << " tenpai, seat " << s;
      sum += seat_player[s].ten_delta;
    }
    EXPECT_EQ(0, sum);
  }
}

// The dealer stays only when tenpai and rule.oya_tenpai_renchan allows it; in all four cases honba
// rises and the agari streak is cleared.
TEST_F(Settlement, ExhaustiveDrawMovesTheDealIfTheDealerIsNotenOrMayNotStay) {
  struct Case {
    bool dealer_tenpai;
    int32_t renchan;
    int32_t oya_after;
  };
  const Case cases[] = {{true, 1, 0}, {true, 0, 1}, {false, 1, 1}, {false, 0, 1}};
  for (const Case& c : cases) {
    // A fresh table for each case, because the previous case's click moved oya, honba and the
    // scores.
    SetUp();
    rule.oya_tenpai_renchan = c.renchan;
    honba = 2;
    kyoutaku = 1;
    seat_player[1].agari_streak = 3;
    if (c.dealer_tenpai) draw_enter({0});
    else draw_enter({2});
    // Declared after draw_enter, so seat 3's stick joins kyoutaku (1 to 2) and its 1000 shows in
    // seat 3's expected score.
    riichi(3);
    run_to_click();
    result_left_click();
    EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
    EXPECT_EQ(c.oya_after, oya) << c.dealer_tenpai << " " << c.renchan;
    EXPECT_EQ(3, honba) << "one honba more whether or not the dealer stays";
    EXPECT_EQ(2, kyoutaku) << "the riichi stick joins the table";
    EXPECT_EQ(0, seat_player[1].agari_streak);
    const int32_t tenpai_seat = c.dealer_tenpai ? 0 : 2;
    // Worked case with the dealer tenpai: seat 0 ends at 25000 + 3000 = 28000, seats 1 and 2 at
    // 24000, and seat 3 at 25000 - 1000 noten - 1000 stick = 23000.
    for (int32_t s = 0; s < SEATS; s++)
      EXPECT_EQ(25000 + (s == tenpai_seat ? 3000 : -1000) - (s == 3 ? 1000 : 0), base_ten(s)) << s;
  }
}

// A four-riichi abortive draw pays nothing: the dealer stays, honba goes from 1 to 2, both
// declared sticks stay on the table and the streak resets.
TEST_F(Settlement, AbortiveDrawKeepsTheDealerAddsHonbaAndKeepsTheSticks) {
  honba = 1;
  riichi(1);
  riichi(2);
  seat_player[2].agari_streak = 2;
  scene_code = SCENE_TOCHUU_RYUUKYOKU;
  button_hover = TOCHUU_SUUCHA_RIICHI;
  panel_visible = 1;
  match_over = 1;  // never consulted by an abortive draw
  run_to_click();
  result_left_click();
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(0, oya);
  EXPECT_EQ(2, honba);
  EXPECT_EQ(2, kyoutaku);
  EXPECT_EQ(0, seat_player[2].agari_streak);
  // 24000 because seat 1's stick stays in kyoutaku rather than coming back.
  EXPECT_EQ(24000, base_ten(1));
  EXPECT_EQ(25000, base_ten(0));
}

// Seat 1 wins first off seat 0's discard while seat 2 still holds a claim. Seat 1 takes kyoutaku's
// stick and seat 3's riichi stick, 2000 in all, together with the single honba of 300.
TEST_F(Settlement, TheFirstWinnerTakesTheSticksAndADoubleRonWithoutTheDealerPassesTheDeal) {
  honba = 1;
  kyoutaku = 1;
  riichi(3);
  seat_player[1].agari_streak = 1;
  river_add(0, kWinTile);
  ron_claim(2, kTanpin2);
  ron_enter(1, 0, kTanpin);
  EXPECT_EQ(2000 + 2000 + 300, seat_player[1].ten_delta) << "win, two sticks, one honba";
  EXPECT_EQ(0, match_over) << "a ron still to be settled";

  // The first click does not end the hand; it opens the second winner's agari scene at step 0 with
  // agari_later set.
  run_to_click();
  result_left_click();
  ASSERT_EQ(SCENE_AGARI, scene_code) << "the second winner is shown";
  EXPECT_EQ(0, scene_step);
  EXPECT_EQ(2, agari.winner);
  EXPECT_EQ(1, agari_later);
  EXPECT_EQ(1, agari.won[2]);
  EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
  // Both sticks already went to the first winner, so none remain for seat 2.
  EXPECT_EQ(0, kyoutaku);
  EXPECT_EQ(0, seat_player[3].riichi_stick);
  EXPECT_EQ(2000, seat_player[2].ten_delta) << "no sticks left, and honba only for the first winner";
  EXPECT_EQ(-2000, seat_player[0].ten_delta);

  run_to_click();
  result_left_click();
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  // Neither winner was the dealer, so honba returns to 0 and the deal passes to seat 1.
  EXPECT_EQ(0, honba);
  EXPECT_EQ(1, oya);
  EXPECT_EQ(0, seat_player[1].agari_streak) << "only the last winner's streak rises";
  EXPECT_EQ(1, seat_player[2].agari_streak);
  // Seat 0 pays 2000 + 300 to seat 1 and 2000 to seat 2, ending at 20700; seat 1 ends at 29300;
  // seat 3 keeps 24000 after losing its stick.
  EXPECT_EQ(25000 - 2300 - 2000, base_ten(0));
  EXPECT_EQ(25000 + 4300, base_ten(1));
  EXPECT_EQ(27000, base_ten(2));
  EXPECT_EQ(24000, base_ten(3));
}

// With the dealer as the second winner, oya_agari is set, so the deal stays and honba goes from 2
// to 3. Both winners' streaks rise here, while in the non-dealer double ron only the last winner's
// did.
TEST_F(Settlement, DoubleRonWithTheDealerSecondKeepsTheDealAndRaisesBothStreaks) {
  honba = 2;
  river_add(2, kWinTile);
  ron_claim(0, kTanpin2);
  ron_enter(3, 2, kTanpin);
  run_to_click();
  result_left_click();
  ASSERT_EQ(SCENE_AGARI, scene_code);
  EXPECT_EQ(0, agari.winner);
  EXPECT_EQ(1, oya_agari);
  EXPECT_EQ(0, kyoutaku);
  run_to_click();
  result_left_click();
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(3, honba);
  EXPECT_EQ(0, oya);
  EXPECT_EQ(1, seat_player[0].agari_streak);
  EXPECT_EQ(1, seat_player[3].agari_streak);
  EXPECT_EQ(0, seat_player[1].agari_streak);
}

// Case{winner, oya_after, honba_after}: a dealer tsumo keeps seat 0 dealing and raises honba from
// 1 to 2, while a seat 2 tsumo passes the deal to seat 1 and clears honba.
TEST_F(Settlement, DealerTsumoKeepsTheDealAndANonDealerWinPassesIt) {
  struct Case {
    int32_t winner;
    int32_t oya_after, honba_after;
  };
  for (const Case& c : {Case{0, 0, 2}, Case{2, 1, 0}}) {
    SetUp();
    honba = 1;
    tsumo_enter(c.winner, kTanpinTsumo);
    run_to_click();
    result_left_click();
    EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
    EXPECT_EQ(c.oya_after, oya) << c.winner;
    EXPECT_EQ(c.honba_after, honba) << c.winner;
    EXPECT_EQ(1, seat_player[c.winner].agari_streak);
  }
}

// Seat 3 deals and is noten, so the deal wraps around to seat 0 and the round wind moves to south.
TEST_F(Settlement, ALastDealerRotationMovesTheRoundWind) {
  oya = 3;
  draw_enter({1});
  run_to_click();
  result_left_click();
  EXPECT_EQ(0, oya);
  EXPECT_EQ(BAKAZE_NAN, bakaze);
}

// Seat 0 starts at 1500 and pays 2000, leaving -500. With rule.hakoten the match_over flag is
// already set at ron_enter, and the click opens the match end with seat 0's character in last
// place. Without the rule, play goes on at -500.
TEST_F(Settlement, ABustEndsTheMatchOnlyUnderTheBustRule) {
  for (int32_t hakoten : {1, 0}) {
    SetUp();
    rule.hakoten = hakoten;
    scores_set(1500, 25000, 25000, 48500);
    river_add(0, kWinTile);
    ron_enter(1, 0, kTanpin);
    EXPECT_EQ(hakoten, match_over);
    run_to_click();
    result_left_click();
    if (hakoten == 1) {
      EXPECT_EQ(SCENE_MATCH_END, scene_code);
      EXPECT_EQ(-500, final_standings[3].ten);
      EXPECT_EQ(CHARA_HUMAN_VS_BEGINNER, final_standings[3].chara_id);
    } else {
      EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
      EXPECT_EQ(-500, base_ten(0));
    }
  }
}

// Seat 0's false win: as dealer it pays 4000 to each seat; otherwise it pays 4000 to the dealer
// and 2000 to each other seat. Seat 1's riichi stick returns, so the final scores are 25000 plus
// the deltas. The hand is replayed with oya, honba, kyoutaku, wind and streaks unchanged, and the
// chombo is counted in the human-versus-beginner record.
TEST_F(Settlement, FalseWinPenaltyReturnsTheSticksAndReplaysTheHand) {
  struct Case {
    int32_t dealer;
    int32_t delta[4];
  };
  const Case cases[] = {{0, {-12000, 4000, 4000, 4000}}, {2, {-8000, 2000, 4000, 2000}}};
  for (const Case& c : cases) {
    SetUp();
    oya = c.dealer;
    honba = 1;
    kyoutaku = 1;
    bakaze = BAKAZE_NAN;
    riichi(1);
    seat_player[3].agari_streak = 2;
    seat_player[0].chombo_ron = 1;
    scene_code = SCENE_CHOMBO;
    panel_visible = 1;
    run_to_click();
    // The penalty is already in ten_delta when the scene stops for its click.
    for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(c.delta[s], seat_player[s].ten_delta) << c.dealer << " " << s;
    EXPECT_EQ(0, match_over);
    result_left_click();
    EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
    for (int32_t s = 0; s < SEATS; s++) EXPECT_EQ(25000 + c.delta[s], base_ten(s)) << "the stick came back";
    EXPECT_EQ(c.dealer, oya);
    EXPECT_EQ(1, honba);
    EXPECT_EQ(1, kyoutaku);
    EXPECT_EQ(BAKAZE_NAN, bakaze);
    EXPECT_EQ(2, seat_player[3].agari_streak);
    EXPECT_EQ(1, seiseki[CHARA_HUMAN_VS_BEGINNER].chombo_agari_count);
  }
}

// Seat 0 is not the dealer and pays 8000 from 5000, going below zero; match_over is set during the
// scene only under the bust rule.
TEST_F(Settlement, AFalseWinBelowZeroEndsTheMatchOnlyUnderTheBustRule) {
  for (int32_t hakoten : {1, 0}) {
    SetUp();
    rule.hakoten = hakoten;
    oya = 1;
    chiicha = 2;
    scores_set(5000, 25000, 35000, 35000);
    scene_code = SCENE_CHOMBO;
    panel_visible = 1;
    run_to_click();
    EXPECT_EQ(hakoten, match_over);
    result_left_click();
    if (hakoten == 1) {
      EXPECT_EQ(SCENE_MATCH_END, scene_code);
    } else {
      EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
      // base_ten truncates toward zero, so -3002 / 10 * 10 gives -3000.
      EXPECT_EQ(-3000, base_ten(0));
      EXPECT_EQ(-3002, seat_player[0].ten) << "a negative score takes its tie digit downward";
    }
  }
}

// Points are counted in thousands from 30000, with a 20/10/-10/-20 placement bonus and 20 more for
// first place. Case 1: 35000 gives 5 + 20 + 20 = 45, and 15000 gives -15 - 20 = -35. Tied scores
// are ranked by seat order counting from chiicha: all four tied with chiicha 2 gives seats 2, 3,
// 0, 1.
TEST_F(Settlement, FinalStandingsPointsAndTies) {
  struct Case {
    int32_t chiicha;
    int32_t ten[4];          // by seat, tie digits included as a hand start leaves them
    int32_t order[4];        // seats in place order
    int32_t points[4];       // by place
  };
  const Case cases[] = {
      {0, {35000, 30000, 20000, 15000}, {0, 1, 2, 3}, {45, 10, -20, -35}},
      {0, {15000, 20000, 30000, 35000}, {3, 2, 1, 0}, {45, 10, -20, -35}},
      {2, {25000, 25000, 25000, 25000}, {2, 3, 0, 1}, {35, 5, -15, -25}},
      {1, {40000, 30000, 30000, 0}, {0, 1, 2, 3}, {50, 10, -10, -50}},
      {0, {52100, 25090, 24300, -1500}, {0, 1, 2, 3}, {61, 5, -15, -51}},
  };
  for (const Case& c : cases) {
    chiicha = c.chiicha;
    for (int32_t s = 0; s < SEATS; s++) {
      seat_player[s].ten = c.ten[s];
      seat_player[s].chara_id = 20 + s;
    }
    final_standings_compute();
    EXPECT_EQ(SCENE_MATCH_END, scene_code);
    EXPECT_EQ(0, scene_step);
    int32_t sum = 0;
    for (int32_t p = 0; p < SEATS; p++) {
      EXPECT_EQ(20 + c.order[p], final_standings[p].chara_id) << "place " << p;
      // Standings keep the score without its tie digit, computed from the expectation with the
      // same division base_ten uses.
      EXPECT_EQ(c.ten[c.order[p]] / 10 * 10, final_standings[p].ten);
      EXPECT_EQ(c.points[p], final_standings[p].points) << "place " << p;
      sum += final_standings[p].points;
    }
    EXPECT_EQ(0, sum);
  }
}

// Claims are checked after the winner in seat order, so seat 2's hand without a yaku stops the
// search and seat 3's valid claim is never reached. The bust from seat 0's 1500 is judged only
// after that, at the click.
TEST_F(Settlement, ALaterClaimWithoutYakuEndsTheSearchAndABustStillEndsTheMatch) {
  for (bool bust : {false, true}) {
    SetUp();
    if (bust) scores_set(1500, 25000, 25000, 48500);
    river_add(0, kWinTile);
    ron_claim(2, kNoYaku);
    ron_claim(3, kTanpin2);  // complete with yaku, but the search stopped before it
    ron_enter(1, 0, kTanpin);
    EXPECT_EQ(0, match_over) << "judged later, once the claims are settled";
    run_to_click();
    result_left_click();
    EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
    EXPECT_EQ(CLAIM_NONE, seat_player[3].claim);
    EXPECT_EQ(0, agari.won[2]);
    EXPECT_EQ(0, agari.won[3]);
    if (bust) {
      EXPECT_EQ(SCENE_MATCH_END, scene_code);
      EXPECT_EQ(-500, final_standings[3].ten);
    } else {
      EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
      EXPECT_EQ(1, oya);
      // 27000 is seat 1's single 2000 win with no honba or sticks on the table.
      EXPECT_EQ(27000, base_ten(1));
      EXPECT_EQ(25000, base_ten(2)) << "the failed claim is not paid";
    }
  }
}

// The dealer's failed claim neither keeps the deal nor keeps its streak. Seat 3 takes 2000 plus
// two honba at 300 each.
TEST_F(Settlement, AFailedDealerClaimDoesNotTakeTheWinnersPlace) {
  honba = 2;
  river_add(2, kWinTile);
  ron_claim(0, kNoYaku);
  ron_enter(3, 2, kTanpin);
  seat_player[0].agari_streak = 1;
  run_to_click();
  result_left_click();
  EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(0, honba) << "a non-dealer won";
  EXPECT_EQ(1, oya) << "the deal passes";
  EXPECT_EQ(1, seat_player[3].agari_streak);
  EXPECT_EQ(0, seat_player[0].agari_streak);
  EXPECT_EQ(25000 + 2000 + 600, base_ten(3));
}

// Seat 2's own river holds 1s, one of its waits, so its claim is dropped and the search moves on
// to seat 3, which becomes the next shown winner.
TEST_F(Settlement, AFuritenLaterClaimIsPassedOverAndTheSearchGoesOn) {
  river_add(0, kWinTile);
  ron_claim(2, kTanpin);
  river_add(2, 21);  // 1s, one of its waits: furiten
  ron_claim(3, kTanpin2);
  ron_enter(1, 0, kTanpin);
  run_to_click();
  result_left_click();
  ASSERT_EQ(SCENE_AGARI, scene_code);
  EXPECT_EQ(3, agari.winner);
  EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
  EXPECT_EQ(0, agari.won[2]);
  EXPECT_EQ(2000, seat_player[3].ten_delta);
}

// A furiten mark in seat_yomi, from either the riichi array or the same-turn array on 1s, drops
// the claim the same way a river tile does; the dropped seat is not paid.
TEST_F(Settlement, FuritenByRiichiOrSameTurnMarksIsPassedOverToo) {
  for (int32_t mark : {0, 1}) {
    SetUp();
    scores_set(1500, 25000, 25000, 48500);
    river_add(0, kWinTile);
    ron_claim(2, kTanpin);
    if (mark == 0) seat_yomi[2].riichi_furiten[21] = 1;
    else seat_yomi[2].doujun_furiten[21] = 1;
    ron_enter(1, 0, kTanpin);
    EXPECT_EQ(0, match_over) << "judged once the claim is settled";
    run_to_click();
    result_left_click();
    EXPECT_EQ(CLAIM_NONE, seat_player[2].claim);
    EXPECT_EQ(SCENE_MATCH_END, scene_code) << "the bust counts once the furiten claim is dropped";
    for (const standing& r : final_standings)
      if (r.chara_id == seat_player[2].chara_id) {
        EXPECT_EQ(25000, r.ten) << "the furiten claim is not paid";
      }
  }
}

// ron_furiten looks only at the seat's own river and its own marks: tile 24 in seat 1's river
// leaves seat 2 clear.
TEST_F(Settlement, ARonFuritenTestReadsTheSeatsOwnRiverAndMarks) {
  set_hand_text(2, kTanpin);
  EXPECT_EQ(0, ron_furiten(2));
  river_add(2, 24);
  EXPECT_EQ(1, ron_furiten(2));
  SetUp();
  set_hand_text(2, kTanpin);
  river_add(1, 24);  // another seat's river does not matter
  EXPECT_EQ(0, ron_furiten(2));
  seat_yomi[2].doujun_furiten[24] = 1;
  EXPECT_EQ(1, ron_furiten(2));
}

// Seat 2, not the dealer, settles a nagashi for 8000 and the deal passes in both cases. With
// rule.nagashi_kyoutaku_honba at 0, the sticks stay, honba rises and the streak resets. With it at
// 1, seat 2 also takes two sticks and 300 for the honba, honba clears and the streak rises.
TEST_F(Settlement, NagashiLeavesTheSticksOnTheTableUnlessTheRuleGivesThem) {
  for (int32_t gives : {0, 1}) {
    SetUp();
    rule.nagashi_kyoutaku_honba = gives;
    honba = 1;
    kyoutaku = 1;
    riichi(1);
    seat_player[2].agari_streak = 1;
    seat_player[2].claim = CLAIM_NAGASHI;
    // nagashi_settle reports 1 once it finds the nagashi claim.
    ASSERT_EQ(1, nagashi_settle(0));
    panel_visible = 1;
    run_to_click();
    result_left_click();
    EXPECT_EQ(SCENE_YAMA_BUILD, scene_code);
    EXPECT_EQ(1, oya);
    if (gives == 0) {
      EXPECT_EQ(2, kyoutaku);
      EXPECT_EQ(2, honba);
      EXPECT_EQ(0, seat_player[2].agari_streak);
      EXPECT_EQ(33000, base_ten(2));
    } else {
      EXPECT_EQ(0, kyoutaku);
      EXPECT_EQ(0, honba);
      EXPECT_EQ(2, seat_player[2].agari_streak);
      EXPECT_EQ(25000 + 8000 + 2000 + 300, base_ten(2));
    }
  }
}

// Variant 0 stops one step short of the last with the panel shown; variant 1 reaches the last step
// with the panel hidden. Either way the click changes nothing: no payment and no OK sound. The
// match end needs only its last step.
TEST_F(Settlement, ClicksWaitForTheLastStepAndTheShownPanel) {
  for (int32_t scene : {SCENE_RYUUKYOKU, SCENE_TOCHUU_RYUUKYOKU, SCENE_AGARI, SCENE_CHOMBO}) {
    for (int32_t variant : {0, 1}) {
      SetUp();
      river_add(0, kWinTile);
      if (scene == SCENE_AGARI) ron_enter(1, 0, kTanpin);
      scene_code = scene;
      scene_step = last_step(scene) - (variant == 0 ? 1 : 0);
      panel_visible = variant == 0 ? 1 : 0;
      result_left_click();
      EXPECT_EQ(scene, scene_code) << scene << " variant " << variant;
      EXPECT_EQ(25000, base_ten(1));
      EXPECT_EQ(0, se_request[SE_OK]);
    }
  }
  scene_code = SCENE_MATCH_END;
  scene_step = MATCH_END_LAST_STEP - 1;
  result_left_click();
  EXPECT_EQ(SCENE_MATCH_END, scene_code);
  panel_visible = 0;  // the standings have no panel to hide
  scene_step = MATCH_END_LAST_STEP;
  result_left_click();
  EXPECT_EQ(SCENE_SEISEKI_MATCH, scene_code);
}

// On the standings click, the human-all record's counts and distributions are replaced by the sums
// of the three versus records. Its rating, dan and dan_point are kept as they are.
TEST_F(Settlement, TheStandingsClickMergesTheHumanRecordsAndSavesThem) {
  seiseki[CHARA_HUMAN_ALL].rating = 1620;
  seiseki[CHARA_HUMAN_ALL].dan = 3;
  seiseki[CHARA_HUMAN_ALL].dan_point = 40;
  seiseki[CHARA_HUMAN_ALL].match_count = 99;  // replaced by the sum
  // Match counts 2 + 3 + 4 give 9, replacing the 99.
  seiseki[CHARA_HUMAN_VS_BEGINNER].match_count = seiseki[CHARA_HUMAN_VS_BEGINNER].rank_count[0] = 2;
  seiseki[CHARA_HUMAN_VS_INTERMEDIATE].match_count = seiseki[CHARA_HUMAN_VS_INTERMEDIATE].rank_count[1] = 3;
  seiseki[CHARA_HUMAN_VS_ADVANCED].match_count = seiseki[CHARA_HUMAN_VS_ADVANCED].rank_count[3] = 4;
  seiseki[CHARA_HUMAN_VS_BEGINNER].dora_dist[3][1][7] = 5;
  seiseki[CHARA_HUMAN_VS_INTERMEDIATE].dora_dist[3][1][7] = 6;
  seiseki[CHARA_HUMAN_VS_BEGINNER].rating = 1400;
  seiseki[CHARA_HUMAN_VS_INTERMEDIATE].rating = 1700;
  seiseki[CHARA_HUMAN_VS_INTERMEDIATE].dan = 7;
  // This 50 is replaced by 1 + 2 = 3, not added to.
  seiseki_riichi[CHARA_HUMAN_ALL].riichi_count[0] = 50;
  seiseki_riichi[CHARA_HUMAN_VS_BEGINNER].riichi_count[0] = 1;
  seiseki_riichi[CHARA_HUMAN_VS_ADVANCED].riichi_count[0] = 2;
  seiseki_riichi[CHARA_HUMAN_VS_INTERMEDIATE].jihai_tanki_dora_left_count[1][3] = 9;

  scene_code = SCENE_MATCH_END;
  scene_step = MATCH_END_LAST_STEP;
  result_left_click();
  EXPECT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_EQ(1, se_request[SE_OK]);

  const seiseki_record& all = seiseki[CHARA_HUMAN_ALL];
  EXPECT_EQ(9, all.match_count);
  EXPECT_EQ(11, all.dora_dist[3][1][7]);
  EXPECT_EQ(1620, all.rating);
  EXPECT_EQ(3, all.dan);
  EXPECT_EQ(40, all.dan_point);
  EXPECT_EQ(3, seiseki_riichi[CHARA_HUMAN_ALL].riichi_count[0]);
  EXPECT_EQ(9, seiseki_riichi[CHARA_HUMAN_ALL].jihai_tanki_dora_left_count[1][3]);
  EXPECT_EQ(2, seiseki[CHARA_HUMAN_VS_BEGINNER].match_count) << "the parts stay as they were";

  // The merged records go to seiseki.dat at its fixed size; clearing and reloading then shows the
  // saved merge.
  const std::string file = data_file_path("seiseki.dat");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(uintmax_t(SEISEKI_FILE_BYTES), std::filesystem::file_size(file));
  seiseki_clear();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(9, seiseki[CHARA_HUMAN_ALL].match_count) << "the merged records were saved";
}

}  // namespace
