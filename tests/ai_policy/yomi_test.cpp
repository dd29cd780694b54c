#include <gtest/gtest.h>

#include "tests/support/table_setup.h"

#include <cstring>

#include "ai/plan/analyze.h"
#include "ai/policy/yomi.h"
#include "state/settings.h"
#include "core/tile.h"
#include "state/match_state.h"

namespace {

class Yomi : public ::testing::Test {
 protected:
  void SetUp() override {
    match_state_reset();
    core_tile_reset();
    settings_reset();
    ai_plan_reset();
    ai_policy_reset();
    yama_pos = 52;
  }
  static void discard(int seat, int t, int aka = 0) { test_discard(seat, t, aka); }
  static void meld(int seat, int t, int type, int aka = 0) { test_meld(seat, t, type, aka); }
  static int safe(int seat, int t) { return seat_yomi[seat].anpai[t]; }
};

}  // namespace

TEST_F(Yomi, VisibleCopiesOfRiversIndicatorsAndMelds) {
  yama[130] = {4, 0};
  yama[128] = {15, 1};
  dora_count = 2;
  discard(1, 5);
  discard(1, 19);
  discard(2, 33);
  discard(3, 25, 1);  // pon'd by seat 0: the river shows 0
  seat_kawa[3].hai[0] = 0;
  meld(0, 25, NAKI_PON, 2);
  meld(0, 31, NAKI_PON);
  meld(1, 13, NAKI_CHI);
  meld(2, 37, NAKI_ANKAN);
  meld(2, 32, NAKI_MINKAN);
  meld(3, 34, NAKI_KAKAN_ROBBED);
  ai_analysis.dora_value[14] = 1;
  ai_analysis.dora_value[37] = 1;
  for (int pass = 0; pass < 2; pass++) {  // recounted from scratch
    yomi_count_visible();
    EXPECT_EQ(1, seen_public[5]);
    EXPECT_EQ(1, seen_public[19]);
    EXPECT_EQ(1, seen_public[33]);
    EXPECT_EQ(1, seen_public[0]) << "the called river slot";
    EXPECT_EQ(3, seen_public[25]) << "a called discard counts in its pon only";
    EXPECT_EQ(3, seen_public[31]);
    EXPECT_EQ(1, seen_public[13]);
    EXPECT_EQ(1, seen_public[14]);
    EXPECT_EQ(2, seen_public[15]) << "chi and indicator";
    EXPECT_EQ(4, seen_public[37]);
    EXPECT_EQ(4, seen_public[32]);
    EXPECT_EQ(0, seen_public[34]) << "a robbed kan shows nothing";
    EXPECT_EQ(1, seen_public[4]);
    EXPECT_EQ(1, seen_public_aka[0]);
    EXPECT_EQ(1, seen_public_aka[25]);
    EXPECT_EQ(1, seen_public_aka[15]);
    EXPECT_EQ(0, seen_public_aka[5]);

    EXPECT_EQ(1, seat_naki[0].dora_count) << "the red five alone";
    EXPECT_EQ(1, seat_naki[1].dora_count);
    EXPECT_EQ(4, seat_naki[2].dora_count);
    EXPECT_EQ(0, seat_naki[3].dora_count);
    EXPECT_EQ(2, seat_naki[0].yakuhai_count) << "east is seat and round wind of the dealer";
    EXPECT_EQ(1, seat_naki[2].yakuhai_count);
    EXPECT_EQ(0, seat_naki[1].yakuhai_count);
  }
}

TEST_F(Yomi, RiverRiichiAndSameTurnFuriten) {
  discard(1, 5);
  discard(1, 17);
  seat_kawa[1].hai[1] = 0;  // called away, still furiten for seat 1
  seat_player[1].riichi_stick = 1;
  seat_yomi[1].riichi_furiten[9] = 1;
  seat_yomi[2].riichi_furiten[9] = 1;  // no stick: not read
  seat_yomi[3].doujun_furiten[22] = 1;
  seat_yomi[0].kikenhai[5] = 1;
  yomi_update();
  EXPECT_EQ(1, safe(1, 5));
  EXPECT_EQ(1, safe(1, 17));
  EXPECT_EQ(1, safe(1, 9));
  EXPECT_EQ(0, safe(2, 9));
  EXPECT_EQ(0, safe(0, 5));
  EXPECT_EQ(1, safe(3, 22));
  EXPECT_EQ(0, seat_yomi[3].anpai_base[22]) << "same-turn furiten is not lasting";
  EXPECT_EQ(1, seat_yomi[1].anpai_base[5]);
  EXPECT_EQ(0, seat_yomi[0].kikenhai[5]) << "danger marks are rebuilt";
}

TEST_F(Yomi, NoChanceTiles) {
  meld(2, 31, NAKI_PON);
  seen_public[31] = 3;
  seen_public[14] = seen_public[16] = 4;
  seen_public[15] = 3;
  // 1m with three out and every 2m out: a terminal, so only where thirteen orphans is out.
  seen_public[1] = 3;
  seen_public[2] = 4;
  // Bamboo 4 and 7 all out, three 5s and three 6s: both lie between dead tiles.
  seen_public[24] = seen_public[27] = 4;
  seen_public[25] = seen_public[26] = 3;
  yomi_update();
  for (int s = 0; s < 4; s++) {
    EXPECT_EQ(1, safe(s, 15)) << s;
    EXPECT_EQ(1, safe(s, 25)) << s;
    EXPECT_EQ(1, safe(s, 26)) << s;
    EXPECT_EQ(s == 2 ? 1 : 0, safe(s, 1)) << s;
    EXPECT_EQ(s == 2 ? 1 : 0, safe(s, 31)) << "three east out: safe only against a melded seat";
  }
  // Once a terminal or honour kind is fully visible, nobody can hold thirteen orphans.
  seen_public[37] = 4;
  yomi_update();
  for (int s = 0; s < 4; s++) {
    EXPECT_EQ(1, safe(s, 1)) << s;
    EXPECT_EQ(1, safe(s, 31)) << s;
  }
  // Or once every seat has called.
  seen_public[37] = 0;
  for (int s : {0, 1, 3}) meld(s, 21 + s, NAKI_PON);
  yomi_update();
  EXPECT_EQ(1, safe(0, 1));
  EXPECT_EQ(1, safe(3, 31));
}

TEST_F(Yomi, FourMeldsAndSafePartners) {
  for (int t : {11, 12, 13, 14}) meld(1, t, NAKI_CHI);
  seen_public[7] = 3;
  seen_public[33] = 2;
  yomi_update();
  EXPECT_EQ(1, safe(1, 7)) << "four melds: three out is safe";
  EXPECT_EQ(0, safe(1, 33));
  EXPECT_EQ(0, safe(2, 7));

  // A terminal with three out beside a safe 4 (9 beside a safe 6), for a melded seat.
  ai_policy_reset();
  meld(0, 31, NAKI_PON);
  for (int s : {0, 3}) {
    discard(s, 24);
    discard(s, 16);
  }
  seen_public[21] = 3;
  seen_public[19] = 3;
  yomi_update();
  EXPECT_EQ(1, safe(0, 21));
  EXPECT_EQ(1, safe(0, 19));
  EXPECT_EQ(0, safe(0, 11));
  EXPECT_EQ(0, safe(3, 21)) << "no meld: thirteen orphans is still possible";
  EXPECT_EQ(0, safe(3, 19));

  // A 2 with three out beside a safe 5 when every 1 is out.
  ai_policy_reset();
  discard(2, 5);
  seen_public[1] = 4;
  seen_public[2] = 3;
  seen_public[8] = 3;
  yomi_update();
  EXPECT_EQ(1, safe(2, 2));
  EXPECT_EQ(0, safe(2, 8)) << "the 9s are not all out";
  seat_naki[2].yomi_yaku = 4;  // read as all simples by the previous update
  yomi_update();
  EXPECT_EQ(1, safe(2, 8));

  // A dead inner neighbour and a safe outer partner: 3 beside a dead 2 with the 6 safe,
  // 6 beside a dead 7 with the 3 safe.
  ai_policy_reset();
  seat_naki[2].yomi_yaku = 0;
  discard(3, 16);
  discard(3, 23);
  seen_public[12] = 4;
  seen_public[13] = 3;
  seen_public[27] = 4;
  seen_public[26] = 3;
  yomi_update();
  EXPECT_EQ(1, safe(3, 13));
  EXPECT_EQ(1, safe(3, 26));
  EXPECT_EQ(0, safe(2, 13));
}

TEST_F(Yomi, TilesThatCannotWin) {
  // Seat 2's four melds leave it no yaku: it can win on nothing.
  for (int t : {34, 3}) meld(2, t, NAKI_PON);
  for (int t : {17, 24}) meld(2, t, NAKI_CHI);
  meld(3, 27, NAKI_ANKAN);
  seat_naki[3].riichi_ankan[0] = 1;
  meld(0, 29, NAKI_ANKAN);
  seat_naki[0].riichi_ankan[0] = 1;
  discard(0, 29);
  yomi_update();
  EXPECT_EQ(1, safe(2, 7));
  EXPECT_EQ(0, seat_yomi[2].anpai_base[7]);
  EXPECT_EQ(1, seat_yomi[3].no_agari[27]);
  EXPECT_EQ(0, safe(3, 27)) << "a riichi kan tile is marked after the folding";
  EXPECT_EQ(0, seat_yomi[0].no_agari[29]) << "already safe";
  // The last live tile has been drawn: the last discard can win by its own yaku.
  kan_count = 1;
  yama_pos = 121;
  seat_yomi[3].no_agari[27] = 0;
  yomi_update();
  EXPECT_EQ(0, safe(2, 7));
}

TEST_F(Yomi, FlowArraysAreKeptByTheUpdate) {
  yomi& y = seat_yomi[1];
  y.passed[12] = 1;
  y.naki_passed[13] = 1;
  y.naki_passed_live[14] = 1;
  y.riichi_furiten[15] = 1;
  y.doujun_furiten[16] = 1;
  yomi_update();
  EXPECT_EQ(1, y.passed[12]);
  EXPECT_EQ(1, y.naki_passed[13]);
  EXPECT_EQ(1, y.naki_passed_live[14]);
  EXPECT_EQ(1, y.riichi_furiten[15]);
  EXPECT_EQ(1, y.doujun_furiten[16]);
}
