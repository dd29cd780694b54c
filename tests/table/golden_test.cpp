// Whole tables drawn from fixture records and compared with the committed screenshots.
#include <cstring>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/table.h"
#include "draw/table_status.h"
#include "state/match_state.h"
#include "platform/headless.h"
#include "tests/table/golden.h"
#include "tests/table/table_fixture.h"

namespace {

class Golden : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    put_round();
    mouse_x = mouse_y = 700;  // away from every hover box
    scene_code = SCENE_DRAW;
  }

  // Four concealed hands of a fresh deal, the wall broken at stack 20 with four draws taken.
  static void dealt_table() {
    put_wall(20, 4);
    yama_turn_offset = (4 - oya) % 4;
    put_hand(0, "2378m40p3689s156z", "7s");
    put_hand(1, "1199m2345p678s22z");
    put_hand(2, "456m1230p778s345z");
    put_hand(3, "13579m13579p135s");
  }

  // A table well into the hand: rivers, a riichi, the wall half drawn.
  static void busy_table() {
    put_wall(45, 48);
    put_hand(0, "123m406p34567s77z", "5s");
    put_hand(1, "1199m2345p678s22z", "1z");
    put_hand(2, "456m123p778s345z");
    put_hand(3, "13579m13579p135s");
    put_river(0, "19m1p9s1234567z28m");
    put_river(1, "9p8s7z1m2p3s4z5m");
    put_river(2, "7z6z5z4m4p4s");
    put_discard(2, 22, {.riichi = 1});
    put_river(2, "1p2p");
    put_river(3, "123456789m");
    seat_player[2].riichi = seat_player[2].riichi_stick = 1;
  }
};

TEST_F(Golden, DealtHand) {
  dealt_table();
  draw_table();
  expect_board_golden("dealt");
}

TEST_F(Golden, MeldsOfEveryTypeOnEverySeat) {
  put_wall(30, 30);
  option.show_com_tehai = 1;
  // Seat 0: a pon from the previous seat with a red five from the hand, a chi with its red five.
  put_hand(0, "1234m999p", "1s");
  put_meld(0, 0, NAKI_PON, 15, 2, 1);
  put_meld(0, 1, NAKI_CHI, 23, 2, 1);
  seat_player[0].drawn_gap_narrow = 1;
  // Seat 1: an added kan with its red five, a pon from across, a closed kan.
  put_hand(1, "4567p", "8p");
  put_meld(1, 0, NAKI_MINKAN, 25, 1, 3);
  put_meld(1, 1, NAKI_PON, 36, 1);
  put_meld(1, 2, NAKI_ANKAN, 9);
  // Seat 2: a robbed added kan, a chi, a pon from the next seat.
  put_hand(2, "5678s", "6z");
  put_meld(2, 0, NAKI_KAKAN_ROBBED, 33, 0);
  put_meld(2, 1, NAKI_CHI, 13, 0);
  put_meld(2, 2, NAKI_PON, 7, 0);
  // Seat 3: a closed kan robbed for thirteen orphans, an open kan, a chi, a pon.
  put_hand(3, "2z", "2z");
  put_meld(3, 0, NAKI_ANKAN_ROBBED, 31);
  put_meld(3, 1, NAKI_MINKAN, 18, 2);
  put_meld(3, 2, NAKI_CHI, 3, 1);
  put_meld(3, 3, NAKI_PON, 37, 0);
  draw_table();
  expect_board_golden("melds");
}

TEST_F(Golden, FullRiversWithRiichiAndCalledTiles) {
  put_wall(10, 70);
  put_hand(0, "123m406p34567s77z");
  put_hand(1, "1199m2345p678s2z");
  put_hand(2, "456m123p778s345z");
  put_hand(3, "13579m13579p135s");
  // Seat 0: twenty discards, the riichi tile called away so the next one lies sideways.
  put_river(0, "19m1p9s1234z");
  put_discard(0, 6, {.riichi = 1, .called = 1});
  put_river(0, "2m3p4s5z6z7z8m9p1s234s");
  // Seat 1: twenty-six discards, past the end of the fixed rows, with a riichi in the third row.
  put_river(1, "9p8s7z1m2p3s4z5m6p7s1z2z3z");
  put_discard(1, 24, {.riichi = 1});
  put_river(1, "8m9m1p2p3p4p5p6p7p8p9p1s");
  // Seat 2: a riichi in the first row and a called tile.
  put_river(2, "7z6z");
  put_discard(2, 22, {.riichi = 1});
  put_river(2, "1p2p");
  put_discard(2, 33, {.called = 1});
  put_river(2, "5m5p");
  // Seat 3: a plain river, its last discard just falling in.
  put_river(3, "123456789m1p");
  put_discard(3, 12, {.slide = 6});
  seat_player[0].riichi = seat_player[0].riichi_stick = 1;
  seat_player[1].riichi = seat_player[1].riichi_stick = 1;
  seat_player[2].riichi_stick = 1;
  kyoutaku = 12;
  honba = 3;
  draw_table();
  expect_board_golden("rivers");
}

TEST_F(Golden, CallOutLabelsOfEachSeat) {
  busy_table();
  const int32_t labels[4] = {CALLOUT_RIICHI, CALLOUT_PON, CALLOUT_NAGASHI, CALLOUT_TENPAI};
  for (int32_t s = 0; s < SEATS; s++) {
    seat_player[s].callout = labels[s];
    seat_player[s].callout_frames = CALLOUT_FRAMES;
  }
  draw_table();
  expect_board_golden("callouts");
}

TEST_F(Golden, UraIndicatorsOnTheWinScreen) {
  put_wall(37, 40);
  dora_count = 2;
  ura_dora_count = 1;  // the last revealed ura lies in the top side's first stack
  scene_code = SCENE_AGARI;
  put_hand(0, "123m406p345789s7z", "7z");
  seat_player[0].tehai_shown = seat_player[0].tehai_down = 1;
  put_hand(1, "1199m2345p678s22z");
  put_hand(2, "456m123p778s345z");
  put_hand(3, "13579m13579p135s");
  put_river(1, "9p8s7z1m2p3s");
  put_discard(1, 37, {.ron_mark = 1, .slide = 8});
  seat_player[0].callout = CALLOUT_RON;
  seat_player[0].callout_frames = 10;
  draw_table();
  expect_board_golden("ura");
}

TEST_F(Golden, UraIndicatorsOnTheBottomSide) {
  put_wall(15, 40);
  dora_count = 2;
  ura_dora_count = 2;
  scene_code = SCENE_AGARI;
  put_hand(0, "123m406p345789s7z", "7z");
  seat_player[0].tehai_shown = seat_player[0].tehai_down = 1;
  put_hand(1, "1199m2345p678s22z");
  put_hand(2, "456m123p778s345z");
  put_hand(3, "13579m13579p135s");
  draw_table();
  expect_board_golden("ura_bottom");
}

TEST_F(Golden, OpenWall) {
  busy_table();
  put_wall(50, 20);
  dora_count = 2;
  kan_count = 1;
  yama_turn_offset = 3;
  option.show_yama = 1;
  draw_table();
  expect_board_golden("open_wall");
}

TEST_F(Golden, TileStatusPanelInEachMode) {
  for (int32_t mode = 1; mode <= 6; mode++) {
    TableTest::SetUp();
    put_round();
    mouse_x = mouse_y = 700;
    scene_code = SCENE_DRAW;
    busy_table();
    for (int32_t s = 0; s < SEATS; s++) {
      yomi& y = seat_yomi[s];
      for (int32_t t = 1; t < 38; t++) {
        if (t % 10 == 0) continue;
        const int32_t k = (t * 7 + s * 3) % 11;
        y.anpai[t] = k < 2;
        y.passed[t] = k == 2;
        y.no_agari[t] = k == 3 || k == 4;
        y.kikenhai[t] = k == 5 || k == 2;
        y.suji[t] = k == 6 || k == 0;
        y.doujun_furiten[t] = k == 7;
        y.riichi_furiten[t] = k == 8 || k == 1;
      }
    }
    option.hai_status_mode = mode;
    draw_table();
    expect_board_golden(("status_" + std::to_string(mode)).c_str());
  }
}

TEST_F(Golden, TimeLimitInBothDisplayModes) {
  dealt_table();
  scene_code = SCENE_HUMAN_TURN;
  put_meld(0, 0, NAKI_PON, 35, 1);
  put_hand(0, "2378m40p3689s", "7s");
  option.time_limit_display = TIME_LIMIT_ALWAYS;
  option.time_limit_discard = 12;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  pf_headless_advance(500);
  draw_table();
  draw_time_limit(TIME_LIMIT_DISCARD);
  expect_board_golden("time_limit_always");

  TableTest::SetUp();
  put_round();
  mouse_x = mouse_y = 700;
  dealt_table();
  scene_code = SCENE_HUMAN_CLAIM;
  seat_tehai[0].hai[13] = 0;
  option.time_limit_display = TIME_LIMIT_LAST_5;
  option.time_limit_naki = 15;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  pf_headless_advance(10200);
  draw_table();
  draw_time_limit(TIME_LIMIT_NAKI);
  expect_board_golden("time_limit_last_seconds");
}

TEST_F(Golden, SideMenuWithALineUnderTheMouse) {
  busy_table();
  side_menu_open = 1;
  option.hai_status_mode = 4;
  option.tsumogiri_color = 1;
  option.show_ai_choice = 1;
  mouse_x = 50;
  mouse_y = 145;
  draw_table();
  expect_board_golden("side_menu");
}

TEST_F(Golden, BannerKeyNoticeAndForfeitedWin) {
  busy_table();
  banner_id = BANNER_CHOMBO_FORGIVEN;
  banner_frames = 100;
  button_list[0] = 1;
  key_notice = 7;
  key_notice_frames = 120;
  seat_player[0].agari_houki = 1;
  draw_table();
  expect_board_golden("banners");
}

TEST_F(Golden, AiArrowAcceptanceCountsAndExplanation) {
  busy_table();
  scene_code = SCENE_HUMAN_TURN;
  option.show_ai_choice = 1;
  option.show_ukeire = 1;
  option.show_ai_explain = 1;
  ai_hint_slot = 4;
  const int32_t counts[14][2] = {{7, 2},  {45, 5}, {120, 12}, {0, 0},  {31, 8}, {9, 3},  {0, 0},
                                 {0, 0},  {12, 4}, {0, 0},    {66, 9}, {3, 1},  {0, 0},  {24, 6}};
  for (int32_t i = 0; i < 14; i++) {
    ai_slot_view[0][SLOT_VIEW_UKEIRE][i] = counts[i][0];
    ai_slot_view[0][SLOT_VIEW_UKEIRE_KINDS][i] = counts[i][1];
  }
  seat_player[0].chara_id = 5;
  ai_explain_add(0, "・牌効率を重視し、字牌を捨てる");
  ai_explain_add(0, "・他家の立直、テンパイだが期待値が低いため、オリを選択");
  ai_explain_seat = 0;
  seat_tehai[0].discard_slot = 4;
  mouse_x = 260;
  mouse_y = 500;
  draw_table();
  expect_board_golden("ai_hints");
}

TEST_F(Golden, ExampleHands) {
  for (int32_t i = 0; i < 10; i++)
    for (int32_t j = 0; j < 10; j++) pf_blit(board_surface, 72 * j, 72 * i, sheet(SHEET_WHITE), 0, 0, 72, 72);
  put_hand(0, "123m456p789s23z", "3z");
  std::memset(seat_tehai[0].hai + 10, 0, 3 * sizeof(int32_t));
  put_meld(0, 0, NAKI_PON, 35, 1);
  draw_example_tehai(40, 60);

  put_hand(0, "4m", "4m");
  put_meld(0, 0, NAKI_CHI, 13, 2);
  put_meld(0, 1, NAKI_ANKAN, 37);
  put_meld(0, 2, NAKI_MINKAN, 21);
  put_meld(0, 3, NAKI_PON, 31, 0);
  draw_example_tehai(20, 200);

  for (int32_t k = 0; k < 4; k++) seat_naki[0].hai[k] = 0;
  put_hand(0, "1112345678999p", "5p");
  draw_example_tehai(40, 340);
  expect_board_golden("example_hands");
}

}  // namespace
