// The human's legal actions: own-turn buttons, claim buttons, banners and false wins.
#include "core/agari.h"
#include "tests/human/human_fixture.h"

namespace {

using Actions = HumanTable;
using V = std::vector<int>;

// Closed tenpai on 3m-6m; slot 13 holds the drawn tile.
constexpr const char* TENPAI_36M = "123m456p789s11z45m";

TEST_F(Actions, TsumoWithAndWithoutYakuAndTheFalseWin) {
  struct Case {
    bool open;  // a pon of south leaves no yaku
    int player_chombo, ryanhan, honba;
    V buttons;
    int banner, pending, reason;
  } cases[] = {
      {false, 0, 0, 0, V{BTN_TSUMO}, BANNER_NONE, 0, 0},  // closed tsumo is a yaku
      {true, 0, 0, 0, V{}, BANNER_NO_YAKU, 0, 0},
      {true, 0, 1, 5, V{}, BANNER_NIHAN, 0, 0},
      {true, 1, 0, 0, V{BTN_TSUMO}, BANNER_NONE, 1, 11},
      {true, 1, 1, 5, V{BTN_TSUMO}, BANNER_NONE, 1, 12},
  };
  kyoku_interrupted = 1;  // no first-turn win
  for (const Case& c : cases) {
    if (c.open) {
      short_hand(0, "234m456p78s11p", 29);  // 9s completes 789s
      meld(0, 0, 32, NAKI_PON);
    } else {
      hand(0, "234m456p78s11p222z", 29);
    }
    option.player_chombo = c.player_chombo;
    rule.ryanhan_shibari = c.ryanhan;
    honba = c.honba;
    banner_id = BANNER_NONE;
    human_actions_calc(1, 0);
    // Without a yaku only the closed hand's riichi might add a button: the open one has none.
    V got = buttons();
    if (!c.open) got.resize(1);
    EXPECT_EQ(c.buttons, got) << c.open << c.player_chombo << c.ryanhan;
    EXPECT_EQ(c.banner, banner_id);
    EXPECT_EQ(c.pending, seat_player[0].chombo_pending);
    EXPECT_EQ(c.reason, seat_player[0].chombo_reason);
    if (c.pending) {
      EXPECT_EQ(0, seat_player[0].chombo_ron);
    }
  }
}

TEST_F(Actions, RiichiOnlyOnSlotsThatKeepTenpaiWithPointsAndADrawLeft) {
  rule.hakoten = 1;
  hand(0, TENPAI_36M, 19);  // 9p drawn: throwing it keeps 3m-6m
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_RIICHI}, buttons());
  for (int i = 0; i < 14; i++) EXPECT_EQ(i == 13 ? 1 : 0, riichi_candidates[i]) << i;

  struct Case {
    int ten, hakoten, pos, kans;
    bool riichi;
  } cases[] = {
      {1000, 1, 118, 0, true}, {999, 1, 60, 0, false}, {999, 0, 60, 0, true},
      {25000, 1, 119, 0, false}, {25000, 1, 117, 1, true}, {25000, 1, 118, 1, false},
  };
  for (const Case& c : cases) {
    seat_player[0].ten = c.ten;
    rule.hakoten = c.hakoten;
    yama_pos = c.pos;
    kan_count = c.kans;
    human_actions_calc(1, 0);
    EXPECT_EQ(c.riichi, buttons() == V{BTN_RIICHI}) << c.ten << " " << c.pos << " " << c.kans;
  }
  // An open meld forbids it; a closed kan does not.
  seat_player[0].ten = 25000;
  yama_pos = 60;
  kan_count = 0;
  short_hand(0, "456p789s11z45m", 19);
  meld(0, 0, 1, NAKI_CHI);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  seat_naki[0].type[0] = NAKI_ANKAN;
  seat_naki[0].hai[0] = 2;
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_RIICHI}, buttons());
}

TEST_F(Actions, KanCandidatesAndInRiichiOnlyTheDrawnTileTheCheckAllows) {
  hand(0, "1111m456p789s235z", 37);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_TURN_KAN}, buttons());
  EXPECT_EQ(1, kan_candidates[0]);
  EXPECT_EQ(0, kan_candidates[1]);

  // A pon and its fourth tile in the hand.
  short_hand(0, "1m456p789s24z5z", 33);
  meld(0, 0, 33, NAKI_PON);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_TURN_KAN}, buttons());
  EXPECT_EQ(33, kan_candidates[0]);
  seat_player[0].naki_turn = 1;  // right after the call: no kan
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  seat_player[0].naki_turn = 0;

  // In riichi: the fourth 1m held, but not drawn; then drawn, with the waits kept; then
  // drawn, but the kan would change the waits (2m-3m become 2m).
  seat_player[0].riichi_stick = seat_player[0].riichi = 1;
  hand(0, "1111m456p789s22z3z", 33);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  hand(0, "111m456p789s2233z", 1);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_TURN_KAN}, buttons());
  EXPECT_EQ(1, kan_candidates[0]);
  hand(0, "1112m456p789s555z", 1);
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());

  // No kan with four kans made or the live wall used up.
  seat_player[0].riichi_stick = seat_player[0].riichi = 0;
  hand(0, "1111m456p789s235z", 37);
  kan_count = 4;
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  kan_count = 0;
  yama_pos = 122;
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
}

TEST_F(Actions, KyuushuNeedsNineKindsBeforeTheFirstDiscard) {
  rule.kyuushu_kyuuhai = 1;
  hand(0, "19m19p1s12345z234p", 37);  // 9 kinds with the drawn 7z counted: 1m 9m 1p 9p 1s 1-5z 7z
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_KYUUSHU}, buttons());
  hand(0, "19m19p1s1234z2345p", 22);  // 1m 9m 1p 9p 1s 1-4z: 9 kinds
  human_actions_calc(1, 0);
  EXPECT_EQ(V{BTN_KYUUSHU}, buttons());
  hand(0, "19m19p1s123z23456p", 22);  // 8 kinds
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  hand(0, "19m19p1s1234z2345p", 22);
  seat_kawa[0].count = 1;  // after the first discard
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
  seat_kawa[0].count = 0;
  kyoku_interrupted = 1;
  human_actions_calc(1, 0);
  EXPECT_EQ(V{}, buttons());
}

TEST_F(Actions, ChiOnlyFromTheLeftSeatOnNumberTilesPonAndKanFromAny) {
  struct Case {
    const char* hand;
    int from, t;
    V buttons;
  } cases[] = {
      {"45m159p159s13567z", 3, 3, V{BTN_CHI}},
      {"45m159p159s13567z", 3, 6, V{BTN_CHI}},
      {"46m159p159s13567z", 3, 5, V{BTN_CHI}},
      {"45m159p159s13567z", 1, 3, V{}},
      {"45m159p159s13567z", 2, 6, V{}},
      {"55m159p159s13567z", 3, 5, V{BTN_PON}},
      {"555m19p159s13567z", 1, 5, V{BTN_PON, BTN_CLAIM_KAN}},
      {"45m159p159s11567z", 3, 31, V{BTN_PON}},
      {"345m19p159s13567z", 3, 5, V{BTN_CHI}},  // 3-4 around a 5: only runs with held tiles
      {"12m159p159s13567z", 3, 13, V{}},           // 12m and 3p: different suits
  };
  for (const Case& c : cases) {
    std::memset(seat_kawa, 0, sizeof seat_kawa);
    hand(0, c.hand);
    current_seat = c.from;
    river(c.from, c.t);
    human_actions_calc(0, c.from);
    EXPECT_EQ(c.buttons, buttons()) << c.hand << " from " << c.from << " on " << c.t;
  }
}

TEST_F(Actions, NothingToCallOnTheLastDiscardInRiichiOrUnderAComRon) {
  hand(0, "4556m19p59s13567z");
  current_seat = 3;
  river(3, 5);
  human_actions_calc(0, 3);
  ASSERT_EQ((V{BTN_CHI, BTN_PON}), buttons());
  yama_pos = 122;
  human_actions_calc(0, 3);
  EXPECT_EQ(V{}, buttons()) << "last discard";
  yama_pos = 118;
  kan_count = 4;
  human_actions_calc(0, 3);
  EXPECT_EQ(V{}, buttons()) << "last discard with four kans";
  kan_count = 0;
  seat_player[0].riichi = seat_player[0].riichi_stick = 1;
  human_actions_calc(0, 3);
  EXPECT_EQ(V{}, buttons()) << "riichi";
  seat_player[0].riichi = seat_player[0].riichi_stick = 0;
  seat_player[2].claim = CLAIM_RON;
  human_actions_calc(0, 3);
  EXPECT_EQ(V{}, buttons()) << "a COM rons";
}

TEST_F(Actions, KuikaeRefusalsWithThreeMelds) {
  struct Case {
    const char* hand;
    int kuikae_rule, player_chombo;
    V buttons;
    int banner;
  } cases[] = {
      {"3456m", 0, 0, V{}, BANNER_NONE},                 // 3 then 456: the 6 would be kuikae
      {"3345m", 0, 0, V{BTN_PON}, BANNER_KUIKAE_CHI},    // the discard held twice
      {"3456m", 1, 0, V{}, BANNER_NONE},                 // allowed, but only 3 and 6 would be left
      {"3457m", 0, 0, V{BTN_CHI}, BANNER_NONE},          // a 7 is left to throw
      {"4566m", 1, 0, V{}, BANNER_NONE},                 // only 6s (t + 3) would be left
      {"4567m", 0, 0, V{BTN_CHI}, BANNER_NONE},          // a 7 is left to throw
  };
  for (const Case& c : cases) {
    hand(0, c.hand);
    meld(0, 0, 21, NAKI_PON);
    meld(0, 1, 22, NAKI_PON);
    meld(0, 2, 23, NAKI_PON);
    rule.kuikae = c.kuikae_rule;
    option.player_chombo = c.player_chombo;
    banner_id = BANNER_NONE;
    std::memset(seat_kawa, 0, sizeof seat_kawa);
    current_seat = 3;
    river(3, 3);
    human_actions_calc(0, 3);
    EXPECT_EQ(c.buttons, buttons()) << c.hand << c.kuikae_rule << c.player_chombo;
    // A hand the discard completes shows its own banner (no yaku) instead.
    if (c.banner != BANNER_NONE) EXPECT_EQ(c.banner, banner_id) << c.hand;
    else EXPECT_NE(BANNER_KUIKAE_CHI, banner_id) << c.hand;
  }
}

TEST_F(Actions, FuritenBannerOnlyWhenTheDiscardIsAWait) {
  hand(0, TENPAI_36M);
  river(0, 6);  // the human threw a 6m: furiten on 3m-6m
  seat_kawa[0].furiten_hai[0] = 6;
  current_seat = 1;
  river(1, 3);
  human_actions_calc(0, 1);
  EXPECT_EQ(V{}, buttons());
  EXPECT_EQ(BANNER_FURITEN, banner_id);

  banner_id = BANNER_NONE;
  std::memset(&seat_kawa[1], 0, sizeof(kawa));
  river(1, 19);
  human_actions_calc(0, 1);
  EXPECT_EQ(BANNER_NONE, banner_id) << "9p is no wait";

  // With false moves on, the furiten ron is offered (it becomes a chombo when declared).
  option.player_chombo = 1;
  std::memset(&seat_kawa[1], 0, sizeof(kawa));
  river(1, 3);
  human_actions_calc(0, 1);
  EXPECT_EQ(V{BTN_RON}, buttons());

  // Not furiten, with a yaku (tanyao).
  option.player_chombo = 0;
  std::memset(seat_kawa, 0, sizeof seat_kawa);
  hand(0, "234m456p678s55p45m");  // tanyao on 3m-6m
  current_seat = 2;
  river(2, 6);
  human_actions_calc(0, 2);
  EXPECT_EQ(V{BTN_RON}, buttons());
  EXPECT_EQ(0, seat_player[0].chombo_pending);
}

TEST_F(Actions, AClosedKanIsRobbedOnlyByThirteenOrphansUnderItsRule) {
  current_seat = 1;
  kan_is_ankan = 1;
  hand(0, "19m19p19s1234567z");  // thirteen orphans, waiting on all thirteen
  kan_hai = 1;
  rule.kokushi_ankan_chankan = 1;
  human_actions_calc(2, 1);
  EXPECT_EQ(V{BTN_RON}, buttons());
  rule.kokushi_ankan_chankan = 0;
  human_actions_calc(2, 1);
  EXPECT_EQ(V{}, buttons());
  // An ordinary hand robs an added kan, never a closed one.
  hand(0, "234m456p678s55p45m");
  kan_hai = 6;
  human_actions_calc(2, 1);
  EXPECT_EQ(V{}, buttons());
  kan_is_ankan = 0;
  human_actions_calc(2, 1);
  EXPECT_EQ(V{BTN_RON}, buttons());
}

TEST_F(Actions, AForfeitedWinChangesNothing) {
  hand(0, "234m456p678s55p45m");
  button_list[0] = BTN_PON;
  seat_player[0].agari_houki = 1;
  seat_player[0].chombo_pending = 1;
  current_seat = 2;
  river(2, 6);
  human_actions_calc(0, 2);
  EXPECT_EQ(V{BTN_PON}, buttons());
  EXPECT_EQ(1, seat_player[0].chombo_pending);
}

TEST_F(Actions, ChiPartnersEveryRunAndThoseThatFitTheFirstPick) {
  hand(0, "34679m159p159s13z");
  current_seat = 3;
  river(3, 5);
  human_chi_partners(0);
  EXPECT_EQ((V{3, 4, 6, 7}), V(chi_partner, chi_partner + 4));
  chi_first_slot = 1;  // the 4m
  human_chi_partners(1);
  EXPECT_EQ((V{0, 3, 6, 0}), V(chi_partner, chi_partner + 4));
  chi_first_slot = 3;  // the 7m
  human_chi_partners(1);
  EXPECT_EQ((V{0, 0, 6, 0}), V(chi_partner, chi_partner + 4));
}

}  // namespace
