// The result clicks record their hand before anything of it is cleared: hands ended by the
// real scenes and scorer, clicked away as the player does, and the records read afterwards.
#include <gtest/gtest.h>

#include "core/agari.h"
#include "core/rule_checks.h"
#include "core/score.h"
#include "core/tile.h"
#include "game/result_scenes.h"
#include "game/settlement.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/yaku.h"
#include "tests/core/table_fixture.h"
#include "tests/results/hands.h"
#include "tests/results/results_fixture.h"

namespace {

// Seat 0 (the human, record 5) deals; seats 1-3 are records 11-13.
using Recording = ResultTest;

// Does what the player does: frames until the scene's last step, then the left click that records
// the hand and moves on.
void click_through() {
  run_to_click();
  result_left_click();
}

// Seat 2 is marked as a claimant first, then ron_enter makes seat 1 the first winner on seat 0's
// last discard. The first click leads to seat 2's win scene and the second to the next hand's wall
// build; each character must then count the hand once, and the dealer two deal-ins.
TEST_F(Recording, ADoubleRonCountsTheHandItsTenpaiAndItsForfeitOnce) {
  // Tenpai flags and first tenpai turns of the winners, read back at the end as tenpai_junme_total
  // 4 and 6.
  seat_player[1].tenpai_reached = 1;
  seat_player[1].first_tenpai_turn = 4;
  seat_player[2].tenpai_reached = 1;
  seat_player[2].first_tenpai_turn = 6;
  // Seat 3 (record 13) forfeited its win, which is expected to show up as chombo_naki_count.
  seat_player[3].agari_houki = 1;
  river_add(0, kWinTile);
  ron_claim(2, kTanpin2);
  ron_enter(1, 0, kTanpin);
  click_through();
  ASSERT_EQ(SCENE_AGARI, scene_code) << "the second winner";
  click_through();
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);

  // Index 0 of the per-hand arrays counts hands as dealer and index 1 as non-dealer, so the sum is
  // 1 whichever role a character had.
  for (int32_t c : {5, 11, 12, 13}) EXPECT_EQ(1, seiseki[c].kyoku_count[0] + seiseki[c].kyoku_count[1]) << c;
  EXPECT_EQ(1, seiseki[5].kyoku_count[0]) << "the dealer";
  EXPECT_EQ(2, seiseki[5].houjuu_count[0]) << "two deal-ins on one discard";
  // Two rons of 2000 each on the one discard give 4000.
  EXPECT_EQ(4000, seiseki[5].houjuu_ten_total[0]);
  for (int32_t c : {11, 12}) {
    EXPECT_EQ(1, seiseki[c].agari_count[1]) << c;
    EXPECT_EQ(1, seiseki[c].ron_count[1]) << c;
    EXPECT_EQ(2000, seiseki[c].agari_ten_total[1]) << c;
    EXPECT_EQ(1, seiseki[c].tenpai_count[1]) << c;
    EXPECT_EQ(1, seiseki[c].yaku_count[YAKU_PINFU]) << c;
    EXPECT_EQ(1, seiseki[c].han_dist[3][1][2]) << c << ": closed dama 2 han";
  }
  EXPECT_EQ(4, seiseki[11].tenpai_junme_total[1]);
  EXPECT_EQ(6, seiseki[12].tenpai_junme_total[1]);
  EXPECT_EQ(1, seiseki[13].chombo_naki_count);
  // The flag set above has been cleared by the click, so the checks before it show that recording
  // came before the next hand's set-up.
  EXPECT_EQ(0, seat_player[1].tenpai_reached) << "the next hand's set-up came after the recording";
}

// pao_record makes seat 0 liable for the third pon, so agari_score charges the whole yakuman to it
// and seats 1 and 3 pay nothing. The record must still count a tsumo rather than a ron, and must
// book no deal-in for the liable dealer.
TEST_F(Recording, ATsumoWhoseLiableSeatPaysItAllIsATsumo) {
  // Seat 2 has ponned all three dragons, the last from seat 0, and draws its win.
  naki& n = seat_naki[2];
  set_hand_text(2, "11m23m");
  // Slot 13 holds the drawn winning tile, as tsumo_enter expects.
  seat_tehai[2].hai[13] = 4;
  for (int32_t k = 0; k < 3; k++) {
    n.hai[k] = 35 + k;
    n.type[k] = NAKI_PON;
  }
  seat_player[2].naki_open = seat_player[2].naki_count = 3;
  pao_record(2, 0, 2, NAKI_PON);
  ASSERT_EQ(0, n.pao_seat[2]);
  current_seat = 2;
  agari.winner = agari.houjuu_seat = 2;
  agari.tsumo = 1;
  agari_later = 0;
  agari_decompose(2);
  // Called the way tsumo_enter calls it: winner, tsumo flag 1, the drawn tile, no red tile.
  agari_score(2, 1, 4, 0);
  ASSERT_EQ(LIMIT_YAKUMAN, agari_limit);
  ASSERT_EQ(0, seat_player[1].ten_delta) << "the liable seat pays it all";
  ASSERT_EQ(0, seat_player[3].ten_delta);
  // The scene is entered by hand because this hand needs its melds and liability set before
  // scoring, which tsumo_enter does not allow.
  scene_code = SCENE_AGARI;
  scene_step = 0;
  panel_visible = 1;
  match_over = match_end_check(1);
  click_through();

  const seiseki_record& r = seiseki[12];
  EXPECT_EQ(1, r.tsumo_count[1]);
  EXPECT_EQ(0, r.ron_count[1]);
  // The whole 32000 counts as tsumo points even though only the liable seat paid it.
  EXPECT_EQ(32000, r.tsumo_ten_total[1]);
  EXPECT_EQ(1, r.yaku_count[YAKU_DAISANGEN]);
  EXPECT_EQ(1, r.han_dist[1][1][14]);
  EXPECT_EQ(1, r.dora_dist[1][1][0]) << "a yakuman counts 0 dora";
  EXPECT_EQ(1, r.naki_agari_count[1]);
  EXPECT_EQ(0, seiseki[5].houjuu_count[0]) << "no deal-in for the liable seat";
}

// The dealer and seat 3 are tenpai and seats 1 and 2 noten, so records 5 and 13 count a gain and
// records 11 and 12 none.
TEST_F(Recording, AnExhaustiveDrawCountsTheNotenPaymentsReceived) {
  for (int32_t s = 0; s < SEATS; s++) set_hand_text(s, kNoten);
  set_hand_text(0, kTanpin);
  set_hand_text(3, kTanpin2);
  // Riichi is declared as the match flow leaves it: flag, stick and 1000 taken from the score.
  seat_player[3].riichi = seat_player[3].riichi_stick = 1;
  seat_player[3].ten -= 1000;
  seat_player[3].tenpai_reached = 1;
  seat_player[3].first_tenpai_turn = 9;
  scene_code = SCENE_RYUUKYOKU;
  scene_step = 0;
  click_through();
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);
  EXPECT_EQ(1, seiseki[5].ryuukyoku_gain_count[0]);
  EXPECT_EQ(1, seiseki[13].ryuukyoku_gain_count[1]);
  EXPECT_EQ(1, seiseki[11].ryuukyoku_no_gain_count[1]);
  EXPECT_EQ(1, seiseki[12].ryuukyoku_no_gain_count[1]);
  EXPECT_EQ(1, seiseki[13].riichi_count[1]);
  EXPECT_EQ(9, seiseki[13].tenpai_junme_total[1]);
  for (int32_t c : {5, 11, 12, 13}) EXPECT_EQ(1, seiseki[c].ryuukyoku_count[0] + seiseki[c].ryuukyoku_count[1]) << c;
}

// nagashi_settle enters the result scene for seat 2's nagashi claim and returns 1 here. The win
// must book 8000 and the nagashi yaku with no tsumo, ron or win turn, and in the riichi records
// its wait must fall under RIICHI_MACHI_OTHER although kanchan was set.
TEST_F(Recording, ANagashiManganInRiichiIsARiichiWinOfTheOtherShape) {
  seat_player[2].riichi = seat_player[2].riichi_stick = 1;
  seat_player[2].ten -= 1000;
  // Set as kanchan so that the checks at the end can show nagashi ignores it.
  riichi_machi_shape[2] = RIICHI_MACHI_KANCHAN;
  seat_player[2].claim = CLAIM_NAGASHI;
  ASSERT_EQ(1, nagashi_settle(0));
  panel_visible = 1;
  click_through();
  const seiseki_record& r = seiseki[12];
  EXPECT_EQ(1, r.agari_count[1]);
  EXPECT_EQ(8000, r.agari_ten_total[1]);
  EXPECT_EQ(0, r.tsumo_count[1] + r.ron_count[1]);
  EXPECT_EQ(0, r.agari_junme_total[1]);
  EXPECT_EQ(1, r.yaku_count[YAKU_NAGASHI_MANGAN]);
  EXPECT_EQ(1, r.han_dist[2][1][0]);
  EXPECT_EQ(1, seiseki_riichi[12].agari_count[1]);
  EXPECT_EQ(1, seiseki_riichi[12].machi_shape_agari_count[1][RIICHI_MACHI_OTHER]);
  EXPECT_EQ(0, seiseki_riichi[12].machi_shape_agari_count[1][RIICHI_MACHI_KANCHAN]);
}

}  // namespace
