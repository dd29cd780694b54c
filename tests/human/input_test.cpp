// Mouse input in a match: hover of the hand, the own-turn and claim clicks, the side menu,
// the synthetic clicks and the time limits on the virtual clock.
#include "state/sound_requests.h"
#include "tests/human/human_fixture.h"

namespace {

using Input = HumanTable;

constexpr const char* TENPAI_36M = "123m456p789s11z45m";

// Pointer on button k of the own turn (the frame keeps the hover).
void point_own_button(int k) {
  int x = 0;
  const int w = human_turn_button_box(k, &x);
  ASSERT_GT(w, 0);
  mouse_x = x + w / 2;
  mouse_y = 617;
  scene_human_turn();
}

void point_claim_button(int k) {
  int x = 0;
  ASSERT_GT(human_claim_button_box(k, &x), 0);
  mouse_x = x + 35;
  mouse_y = 617;
  scene_human_claim();
}

TEST_F(Input, HoverOfTheHandSlotsWithAndWithoutMelds) {
  struct Case {
    int melds, narrow, riichi, x, y, slot;
  } cases[] = {
      {0, 0, 0, 93, 650, 0},   {0, 0, 0, 131, 712, 0},  {0, 0, 0, 132, 680, 1},  {0, 0, 0, 92, 680, 14},
      {0, 0, 0, 93, 649, 14},  {0, 0, 0, 93, 713, 14},  {0, 0, 0, 575, 680, 12}, {0, 0, 0, 588, 680, 14},
      {0, 0, 0, 589, 680, 13}, {0, 0, 0, 627, 680, 13}, {0, 0, 0, 628, 680, 14},
      {0, 1, 0, 574, 680, 12}, {0, 1, 0, 576, 680, 13}, {0, 1, 0, 612, 680, 13}, {0, 1, 0, 613, 680, 14},
      {1, 0, 0, 430, 680, 9},  {1, 0, 0, 470, 680, 14}, {1, 0, 0, 478, 680, 13}, {1, 0, 0, 516, 680, 13},
      {3, 0, 0, 256, 680, 13}, {3, 0, 0, 294, 680, 13}, {3, 0, 0, 220, 680, 3},
      {0, 0, 1, 93, 680, 14},  {0, 0, 1, 589, 680, 13},
  };
  for (const Case& c : cases) {
    static const char* hands[4] = {TENPAI_36M, "456p789s11z45m", "", "11z45m"};
    short_hand(0, hands[c.melds], 19);
    for (int k = 0; k < c.melds; k++) meld(0, k, 21 + k, NAKI_PON);
    seat_player[0].drawn_gap_narrow = c.narrow;
    seat_player[0].riichi_stick = c.riichi;
    scene_code = SCENE_HUMAN_TURN;
    point(c.x, c.y);
    EXPECT_EQ(c.slot, seat_tehai[0].discard_slot) << c.melds << c.narrow << c.riichi << " at " << c.x << "," << c.y;
  }
}

TEST_F(Input, ButtonsWhileShownTilesWhenTheRightClickHidSThePanel) {
  hand(0, TENPAI_36M, 19);
  own_turn();
  scene_step = 1;
  ASSERT_EQ(BTN_RIICHI, button_list[0]);
  point_own_button(0);
  EXPECT_EQ(BTN_RIICHI, button_hover);
  input_right_click();
  EXPECT_EQ(0, panel_visible);
  point(589 + 5, 680);  // the drawn tile; button_hover still names riichi
  input_left_click();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(13, seat_tehai[0].discard_slot);
  EXPECT_EQ(0, seat_player[0].riichi_pending);

  // Shown again, the button opens the riichi choice, where only candidates can be picked.
  own_turn();
  scene_step = 1;
  point_own_button(0);
  input_left_click();
  ASSERT_EQ(SCENE_HUMAN_RIICHI_SELECT, scene_code);
  click(100, 680);  // slot 0 is no candidate
  EXPECT_EQ(SCENE_HUMAN_RIICHI_SELECT, scene_code);
  input_right_click();
  EXPECT_EQ(SCENE_HUMAN_TURN, scene_code);
  EXPECT_EQ(0, scene_step);
  scene_code = SCENE_HUMAN_RIICHI_SELECT;
  click(600, 680);
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(1, seat_player[0].riichi_pending);
}

// A click acts where it lands, whatever the last frame saw of the pointer: a tap on a touch
// screen, or a flick and click, brings the pointer and the click in one frame.
TEST_F(Input, AClickOnTheTurnButtonsActsWhereItLandsInTheFrameThePointerArrives) {
  struct Case {
    const char* what;
    bool rests_on_riichi;  // where the last frame saw the pointer: riichi, or the hand's 1m
    bool clicks_riichi;    // where the click lands: riichi, or the drawn tile
    int32_t scene;
  };
  const Case cases[] = {
      {"from the hand onto riichi", false, true, SCENE_HUMAN_RIICHI_SELECT},
      {"from riichi onto the drawn tile", true, false, SCENE_DISCARD},
      {"resting on riichi", true, true, SCENE_HUMAN_RIICHI_SELECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hand(0, TENPAI_36M, 19);
    own_turn();
    scene_human_turn();  // the first frame: the buttons come up
    ASSERT_EQ(BTN_RIICHI, button_list[0]);
    if (c.rests_on_riichi) {
      point_own_button(0);
    } else {
      point(93 + 5, 680);
      scene_human_turn();
    }
    ASSERT_EQ(c.rests_on_riichi ? BTN_RIICHI : 0, button_hover);
    int x = 0;
    const int w = human_turn_button_box(0, &x);
    if (c.clicks_riichi) {
      click(x + w / 2, 617);
    } else {
      click(589 + 5, 680);
    }
    EXPECT_EQ(c.scene, scene_code);
    if (c.scene == SCENE_DISCARD) {
      EXPECT_EQ(13, seat_tehai[0].discard_slot);
    }
  }
}

TEST_F(Input, KuikaeTileRefusedOrForfeitsTheWin) {
  for (int chombo : {0, 1}) {
    short_hand(0, "3456m", 7);
    for (int k = 0; k < 3; k++) meld(0, k, 21 + k, NAKI_PON);
    seat_player[0].kuikae_hai[0] = 6;
    seat_player[0].naki_turn = 1;
    seat_player[0].agari_houki = 0;
    option.player_chombo = chombo;
    own_turn();
    scene_step = 1;
    click(93 + 37 * 3 + 5, 680);  // the 6m
    EXPECT_EQ(chombo ? SCENE_DISCARD : SCENE_HUMAN_TURN, scene_code);
    EXPECT_EQ(chombo ? BANNER_KUIKAE_HOUKI : BANNER_KUIKAE_DISCARD, banner_id);
    EXPECT_EQ(chombo, seat_player[0].agari_houki);
  }
}

TEST_F(Input, SideMenuTogglesAndClicksBesideItReachTheHand) {
  hand(0, TENPAI_36M, 19);
  own_turn();
  scene_step = 1;
  click(20, 20);
  EXPECT_EQ(1, side_menu_open);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  EXPECT_EQ(SCENE_HUMAN_TURN, scene_code);
  struct Item {
    int x, y;
    int32_t* value;
    int after;
  } items[] = {
      {45, 80, &option.show_com_tehai, 1 - option.show_com_tehai},
      {61, 126, &option.show_yama, 1 - option.show_yama},
      {50, 150, &option.hai_status_mode, (option.hai_status_mode + 1) % 7},
      {50, 170, &option.tsumogiri_color, 1 - option.tsumogiri_color},
      {50, 216, &option.show_fu_detail, 1 - option.show_fu_detail},
      {50, 240, &option.show_ai_choice, 1 - option.show_ai_choice},
      {50, 270, &option.show_ai_explain, 1 - option.show_ai_explain},
      {61, 306, &option.show_ukeire, 1 - option.show_ukeire},
  };
  for (const Item& it : items) {
    click(it.x, it.y);
    EXPECT_EQ(it.after, *it.value) << it.y;
  }
  EXPECT_EQ(SCENE_HUMAN_TURN, scene_code);
  // Outside the items the click goes on: the drawn tile is thrown with the menu open.
  click(600, 680);
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(1, side_menu_open);
  // The end item leaves the match.
  scene_code = SCENE_HUMAN_TURN;
  click(190, 50);
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
}

TEST_F(Input, SyntheticClicksActOnTheHandWhateverThePointerRestsOn) {
  // The time-out with the pointer on the menu button and on a button.
  option.time_limit_discard = 5;
  for (int on_button : {0, 1}) {
    hand(0, TENPAI_36M, 19);
    own_turn();
    side_menu_open = 0;
    scene_human_turn();  // first frame
    if (on_button) {
      point_own_button(0);
      ASSERT_EQ(BTN_RIICHI, button_hover);
    } else {
      mouse_x = mouse_y = 20;
    }
    pf_headless_advance(4990);
    scene_human_turn();
    EXPECT_EQ(SCENE_HUMAN_TURN, scene_code);
    pf_headless_advance(10);
    scene_human_turn();
    EXPECT_EQ(SCENE_DISCARD, scene_code) << on_button;
    EXPECT_EQ(13, seat_tehai[0].discard_slot);
    EXPECT_EQ(0, side_menu_open);
    EXPECT_EQ(0, seat_player[0].riichi_pending);
  }
  // The automatic discard in riichi, with the menu open under the pointer.
  option.time_limit_discard = 0;
  hand(0, TENPAI_36M, 29);
  seat_player[0].riichi_stick = seat_player[0].riichi = 1;
  own_turn();
  ASSERT_EQ(0, button_list[0]);
  side_menu_open = 1;
  mouse_x = 190;
  mouse_y = 50;  // the end item
  scene_human_turn();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(13, seat_tehai[0].discard_slot);
}

TEST_F(Input, TimeOutsOfTheChoicesAndTheKuikaeGuard) {
  option.time_limit_discard = 5;
  hand(0, TENPAI_36M, 19);
  own_turn();
  scene_code = SCENE_HUMAN_RIICHI_SELECT;
  pf_headless_advance(5000);
  scene_human_riichi_select();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(0, panel_visible);
  EXPECT_EQ(13, seat_tehai[0].discard_slot);
  EXPECT_EQ(0, seat_player[0].riichi_pending);

  // After a call: the highest tile that is no kuikae tile, false moves on or off (on, the
  // kuikae tile would forfeit the win); with none left, the highest anyway.
  rule.kuikae = 0;
  struct Case {
    const char* hand;
    int chombo;
    int slot;
  } cases[] = {{"3456m", 0, 2}, {"3456m", 1, 2}, {"66m", 0, 1}};
  for (const Case& c : cases) {
    short_hand(0, c.hand, 0);
    for (int k = 0; k < 3; k++) meld(0, k, 21 + k, NAKI_PON);
    seat_player[0].kuikae_hai[0] = 6;
    seat_player[0].naki_turn = 1;
    seat_player[0].agari_houki = 0;
    option.player_chombo = c.chombo;
    own_turn();
    scene_step = 1;
    pf_headless_advance(5000);
    scene_human_turn();
    EXPECT_EQ(SCENE_DISCARD, scene_code) << c.hand << " " << c.chombo;
    EXPECT_EQ(c.slot, seat_tehai[0].discard_slot) << c.hand << " " << c.chombo;
    EXPECT_EQ(0, seat_player[0].agari_houki) << c.hand << " " << c.chombo;
  }
  seat_player[0].kuikae_hai[0] = 0;
  option.player_chombo = 0;

  // No limit: the turn waits.
  option.time_limit_discard = 0;
  hand(0, TENPAI_36M, 19);
  own_turn();
  scene_step = 1;
  pf_headless_advance(100000);
  scene_human_turn();
  EXPECT_EQ(SCENE_HUMAN_TURN, scene_code);
}

TEST_F(Input, ClaimTimeOutReturnsWithoutAClaimAndKeepsTheStep) {
  option.time_limit_naki = 5;
  for (int code : {int(SCENE_HUMAN_CLAIM), int(SCENE_HUMAN_CHI_SELECT), int(SCENE_HUMAN_PON_SELECT)}) {
    scene_code = code;
    scene_return = SCENE_DISCARD;
    scene_step = 7;
    chi_first_slot = 2;
    ai_hint_claim = CLAIM_CHI;
    decision_start_clock = static_cast<int32_t>(pf_clock_ms());
    pf_headless_advance(4999);
    (code == SCENE_HUMAN_CLAIM ? scene_human_claim : code == SCENE_HUMAN_CHI_SELECT ? scene_human_chi_select
                                                                                   : scene_human_pon_select)();
    EXPECT_EQ(code, scene_code);
    pf_headless_advance(1);
    (code == SCENE_HUMAN_CLAIM ? scene_human_claim : code == SCENE_HUMAN_CHI_SELECT ? scene_human_chi_select
                                                                                   : scene_human_pon_select)();
    EXPECT_EQ(SCENE_DISCARD, scene_code) << code;
    EXPECT_EQ(7, scene_step);
    EXPECT_EQ(CLAIM_NONE, seat_player[0].claim);
    EXPECT_EQ(CLAIM_NONE, ai_hint_claim);
    EXPECT_EQ(14, chi_first_slot);
  }
}

class ClaimInput : public HumanTable {
 protected:
  void prompt(const char* text, int from, int t, int aka = 0) {
    hand(0, text);
    current_seat = from;
    river(from, t, aka);
    human_actions_calc(0, from);
    scene_return = SCENE_DISCARD;
    scene_code = SCENE_HUMAN_CLAIM;
    scene_step = 7;
  }
};

TEST_F(ClaimInput, ChiWithTwoRunsOpensTheChoiceWithItsUndoMoves) {
  prompt("3467m159p159s135z", 3, 5);  // 3-4 or 4-6 or 6-7 around the 5
  ASSERT_EQ(BTN_CHI, button_list[0]);
  // With three melds the buttons stand 333 px further left.
  int x0 = 0;
  human_claim_button_box(0, &x0);
  point_claim_button(0);
  input_left_click();
  ASSERT_EQ(SCENE_HUMAN_CHI_SELECT, scene_code);
  EXPECT_EQ(CLAIM_NONE, seat_player[0].claim);
  click(93 + 37 * 1 + 5, 680);  // 4m first
  EXPECT_EQ(1, chi_first_slot);
  click(93 + 37 * 1 + 5, 680);  // the same tile again undoes it
  EXPECT_EQ(14, chi_first_slot);
  click(93 + 37 * 1 + 5, 680);
  input_right_click();  // undoes the pick
  EXPECT_EQ(SCENE_HUMAN_CHI_SELECT, scene_code);
  EXPECT_EQ(14, chi_first_slot);
  input_right_click();  // back to the prompt, the step kept
  EXPECT_EQ(SCENE_HUMAN_CLAIM, scene_code);
  EXPECT_EQ(7, scene_step);
  point_claim_button(0);
  input_left_click();
  click(93 + 37 * 2 + 5, 680);  // 6m
  click(93 + 37 * 3 + 5, 680);  // 7m
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(7, scene_step);
  EXPECT_EQ(CLAIM_CHI, seat_player[0].claim);
  EXPECT_EQ(0, seat_player[0].claim_variant);  // the discard is the lowest of 5-6-7

  for (int k = 0; k < 3; k++) meld(0, k, 21 + k, NAKI_PON);
  int x3 = 0;
  human_claim_button_box(0, &x3);
  EXPECT_EQ(333, x0 - x3);
  int p0 = 0, p3 = 0;
  human_claim_button_box(4, &p3);
  std::memset(&seat_naki[0], 0, sizeof(naki));
  human_claim_button_box(4, &p0);
  EXPECT_EQ(333, p0 - p3);
}

TEST_F(ClaimInput, ChiOfASingleRunWithTheRedFiveIsDecidedAtOnce) {
  prompt("45m159p159s13567z", 3, 6);
  seat_tehai[0].aka[1] = 1;  // the 5m is red
  point_claim_button(0);
  input_left_click();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(CLAIM_CHI, seat_player[0].claim);
  EXPECT_EQ(2, seat_player[0].claim_variant);
  EXPECT_EQ(1, seat_player[0].claim_aka);
}

TEST_F(ClaimInput, PonWithThreeCopiesAndARedFiveAsksWhichOne) {
  prompt("555m19p159s13567z", 1, 5);
  seat_tehai[0].aka[0] = 1;
  ASSERT_EQ(BTN_PON, button_list[0]);
  point_claim_button(0);
  input_left_click();
  ASSERT_EQ(SCENE_HUMAN_PON_SELECT, scene_code);
  click(93 + 37 * 1 + 5, 680);  // a plain copy
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(CLAIM_PON, seat_player[0].claim);
  EXPECT_EQ(0, seat_player[0].claim_aka);
  EXPECT_EQ(0, seat_player[0].claim_variant);

  // Two copies, one red: the red five always goes.
  prompt("55m159p159s13567z", 2, 5);
  seat_tehai[0].aka[1] = 1;
  point_claim_button(0);
  input_left_click();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(1, seat_player[0].claim_aka);
  EXPECT_EQ(1, seat_player[0].claim_variant);
}

TEST_F(ClaimInput, PassRonAndTheHiddenPanel) {
  prompt("234m456p678s55p45m", 2, 6);
  ASSERT_EQ(BTN_RON, button_list[0]);
  point_claim_button(4);
  EXPECT_EQ(BTN_PASS, button_hover);
  input_right_click();  // hidden: no click acts
  input_left_click();
  EXPECT_EQ(SCENE_HUMAN_CLAIM, scene_code);
  input_right_click();
  point_claim_button(4);
  input_left_click();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(CLAIM_NONE, seat_player[0].claim);

  prompt("234m456p678s55p45m", 2, 6);
  point_claim_button(0);
  input_left_click();
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  EXPECT_EQ(CLAIM_RON, seat_player[0].claim);
  EXPECT_EQ(7, scene_step);
}

TEST_F(ClaimInput, AClickOnTheClaimButtonsActsWhereItLandsInTheFrameThePointerArrives) {
  struct Case {
    const char* what;
    int rests_on;  // the button (0 ron, 4 pass) the last frame saw the pointer on, -1 none
    int clicks;    // the button the click lands on
    int32_t claim;
  };
  const Case cases[] = {
      {"from nowhere onto ron", -1, 0, CLAIM_RON},
      {"from nowhere onto pass", -1, 4, CLAIM_NONE},
      {"from pass onto ron", 4, 0, CLAIM_RON},
      {"from ron onto pass", 0, 4, CLAIM_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt("234m456p678s55p45m", 2, 6);
    seat_player[0].claim = CLAIM_NONE;  // as the turn controller leaves it before a prompt
    ASSERT_EQ(BTN_RON, button_list[0]);
    if (c.rests_on >= 0) {
      point_claim_button(c.rests_on);
    } else {
      point(300, 300);
      scene_human_claim();
    }
    ASSERT_EQ(c.rests_on == 0 ? BTN_RON : c.rests_on == 4 ? BTN_PASS : 0, button_hover);
    int x = 0;
    human_claim_button_box(c.clicks, &x);
    click(x + 35, 617);
    EXPECT_EQ(SCENE_DISCARD, scene_code);
    EXPECT_EQ(c.claim, seat_player[0].claim);
  }
}

TEST_F(Input, AFalseTsumoLeadsToTheChomboAndTheMatchGoesOn) {
  short_hand(0, "234m456p78s11p", 29);
  meld(0, 0, 32, NAKI_PON);
  kyoku_interrupted = 1;  // no first-turn win
  option.player_chombo = 1;
  own_turn();
  scene_step = 1;
  ASSERT_EQ(BTN_TSUMO, button_list[0]);
  point_own_button(0);
  input_left_click();
  EXPECT_EQ(SCENE_CHOMBO, scene_code);
  EXPECT_EQ(0, match_over);
}

TEST_F(Input, KanAndKyuushuButtons) {
  hand(0, "1111m456p789s235z", 37);
  own_turn();
  scene_step = 1;
  point_own_button(0);
  input_left_click();
  EXPECT_EQ(SCENE_KAN, scene_code);
  EXPECT_EQ(0, seat_tehai[0].discard_slot);
  EXPECT_EQ(CALLOUT_KAN, seat_player[0].callout);
  EXPECT_EQ(20, scene_delay);

  // Two candidates: the choice admits only kan tiles.
  scene_delay = 0;
  hand(0, "1111m2222p789s23z", 37);
  own_turn();
  scene_step = 1;
  point_own_button(0);
  input_left_click();
  ASSERT_EQ(SCENE_HUMAN_KAN_SELECT, scene_code);
  click(93 + 37 * 9 + 5, 680);  // 8s
  EXPECT_EQ(SCENE_HUMAN_KAN_SELECT, scene_code);
  click(93 + 37 * 5 + 5, 680);  // 2p
  EXPECT_EQ(SCENE_KAN, scene_code);
  EXPECT_EQ(5, seat_tehai[0].discard_slot);

  rule.kyuushu_kyuuhai = 1;
  hand(0, "19m19p19s1234567z", 22);
  own_turn();
  scene_step = 1;
  std::vector<int> b = buttons();
  ASSERT_EQ(BTN_KYUUSHU, b.back());
  point_own_button(static_cast<int>(b.size()) - 1);
  input_left_click();
  EXPECT_EQ(SCENE_TOCHUU_RYUUKYOKU, scene_code);
  EXPECT_EQ(TOCHUU_KYUUSHU, button_hover);
  EXPECT_EQ(1, seat_player[0].tehai_shown);
}

TEST_F(Input, ResultPanelsHideOnlyAfterTheirLastStep) {
  struct Case {
    int code, step;
  } cases[] = {{SCENE_RYUUKYOKU, 150}, {SCENE_TOCHUU_RYUUKYOKU, 20}, {SCENE_AGARI, 50}, {SCENE_CHOMBO, 30}};
  for (const Case& c : cases) {
    scene_code = c.code;
    panel_visible = 1;
    scene_step = c.step - 1;
    input_right_click();
    EXPECT_EQ(1, panel_visible) << c.code;
    scene_step = c.step;
    input_right_click();
    EXPECT_EQ(0, panel_visible) << c.code;
  }
  scene_code = SCENE_MATCH_END;
  panel_visible = 1;
  input_right_click();
  EXPECT_EQ(1, panel_visible);
}

}  // namespace
