// Rivers, the closed and the open wall, and the centre panel with its call-outs.
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "draw/table.h"
#include "draw/table_center.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/table/table_fixture.h"

namespace {

class Center : public TableTest {};

// ---- Rivers ------------------------------------------------------------------------------------

TEST_F(Center, ATwentyTileRiverContinuesItsThirdRow) {
  put_river(0, "123456789m123456789p12s");
  option.tsumogiri_color = 0;
  draw_kawa(0);
  // Rows of six from x 266, 38 px apart; the 19th and 20th tiles go on along the third row.
  for (int32_t n = 0; n < 20; n++) {
    const int32_t row = n < 18 ? n / 6 : 2;
    const int32_t offset = n < 18 ? 31 * (n % 6) : 31 * (n - 12);
    EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 266 + offset, 455 + 38 * row, seat_kawa[0].hai[n], 0, 0,
                              0, 31, 38))
        << "tile " << n + 1;
  }
  EXPECT_EQ(38 * 52, marker_pixels(267 + 31 * 6, 455, 38, 52)) << "rows 1 and 2 stop after six";
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 266 + 31 * 7, 531, 22));
}

TEST_F(Center, TheTileAfterACalledAwayRiichiTileLiesSideways) {
  put_river(0, "12m");
  put_discard(0, 3, {.riichi = 1, .called = 1});
  put_river(0, "45m");
  draw_kawa(0);
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 266 + 31, 455, 2, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 266 + 62, 462, 4, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 266 + 100, 455, 5)) << "38 px after the sideways tile";
}

TEST_F(Center, RiverFacesByTsumogiriAndRonMarks) {
  struct Case {
    int32_t colour, tsumogiri, ron, face;
  };
  const Case cases[] = {
      {0, 0, 0, HAI_FACE_MEDIUM}, {0, 1, 0, HAI_FACE_MEDIUM}, {0, 0, 1, HAI_FACE_PINK}, {0, 1, 1, HAI_FACE_PINK},
      {1, 1, 0, HAI_FACE_GREY},   {1, 0, 1, HAI_FACE_MEDIUM}, {1, 1, 1, HAI_FACE_GREY},
  };
  for (const Case& c : cases) {
    SetUp();
    option.tsumogiri_color = c.colour;
    put_discard(2, 17, {.tsumogiri = c.tsumogiri, .ron_mark = c.ron});
    draw_kawa(2);
    EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, c.face, 421, 207, 17)) << c.colour << c.tsumogiri << c.ron;
  }
}

TEST_F(Center, TheRightSeatsRiverKeepsEveryDiscardPastTheTwentyThird) {
  // 26 discards: the 24th has offset 341 and the last ones run on up the screen.
  put_river(1, "123456789m123456789p12345678s");
  draw_kawa(1);
  for (int32_t n = 0; n < 26; n++) {
    const int32_t row = n < 18 ? n / 6 : 2;
    const int32_t offset = n < 18 ? 31 * (n % 6) : 31 * (n - 12);
    // Nearer tiles are drawn last, so every tile shows whole but for the 14 px its lower
    // neighbour covers (none for the first of a row) and the column the next row covers.
    const int32_t h = n % 6 == 0 && n < 18 ? 45 : 31;
    EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 468 + 38 * row, 412 - offset, seat_kawa[1].hai[n], 0, 0,
                              0, 38, h))
        << "tile " << n + 1;
  }
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 544, 71, seat_kawa[1].hai[23], 0, 0, 0, 0, 31));
}

TEST_F(Center, RiverRowsOverlapNearToFar) {
  put_river(2, "123456789m1234p");
  draw_kawa(2);
  // Seat 2: the row nearest the centre (row 0) is drawn last and shows whole.
  // Seat 2: the row nearest the centre (row 0) is drawn last and shows whole, but for the first
  // pixel column each tile's left neighbour covers.
  for (int32_t n = 0; n < 6; n++)
    EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 421 - 31 * n, 207, seat_kawa[2].hai[n], 0, 1)) << n;
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 421, 169, 7, 0, 1, 0, 0, 38));
}

TEST_F(Center, ADiscardSlidesInUnlessTheHumanDecidesOnItOrItIsWonOn) {
  put_discard(0, 5, {.slide = 8});
  put_discard(3, 6, {.slide = 3});
  draw_kawa(0);
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 266 + 16, 455 + 8, 5));
  EXPECT_EQ(8, seat_kawa[0].slide[0]) << "drawing leaves the counters as they are";
  table_frame_with(draw_table);
  EXPECT_EQ(4, seat_kawa[0].slide[0]) << "a frame of the table lowers every seat's counters by four";
  EXPECT_EQ(0, seat_kawa[3].slide[0]);

  struct Case {
    int32_t scene, ron_seat;
    bool held;
  };
  const Case cases[] = {{SCENE_DISCARD, -1, false}, {SCENE_HUMAN_CLAIM, -1, true}, {SCENE_HUMAN_CHI_SELECT, -1, true},
                        {SCENE_HUMAN_PON_SELECT, -1, true}, {SCENE_AGARI, -1, true}, {SCENE_DISCARD, 2, true}};
  for (const Case& c : cases) {
    SetUp();
    put_discard(1, 5, {.slide = 8});
    scene_code = c.scene;
    if (c.ron_seat >= 0) seat_player[c.ron_seat].claim = CLAIM_RON;
    table_frame_with(draw_table);
    EXPECT_EQ(c.held ? 8 : 4, seat_kawa[1].slide[0]) << c.scene << " " << c.ron_seat;
  }
}

// ---- Closed wall -------------------------------------------------------------------------------

TEST_F(Center, TheDeadWallGapOnTheSideOfTheBreak) {
  put_wall(20, 0);
  yama_pos = 0;
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1 + j % 9, 0};
  dora_count = 0;
  for (int32_t side = 0; side < 4; side++) draw_yama(side);
  // Side 0: stacks 0-12 (table stacks up to (20 + 60) mod 68 = 12) 10 px right, 13-16 in place.
  for (int32_t i = 0; i <= 16; i++) {
    const int32_t g = i <= 12 ? 10 : 0;
    EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_BACK, 621 - 31 * i + g, 590, 1, 0, 1, 0, 30, 14)) << "stack " << i;
  }
  // No gap anywhere else.
  for (int32_t i = 0; i <= 16; i++) {
    EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_BACK, 614, 30 + 31 * i, 1, 0, 0, 0, 0, 14)) << "side 1 stack " << i;
    EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_BACK, 67 + 31 * i, 46, 1, 0, 1, 0, 30, 14)) << "side 2 stack " << i;
  }
  // While the wall is being built there is no gap.
  SetUp();
  put_wall(20, 0);
  yama_pos = 0;
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1, 0};
  scene_code = SCENE_YAMA_BUILD;
  draw_yama(0);
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_BACK, 621, 590, 1, 0, 1, 0, 30, 14));
}

TEST_F(Center, GapSideByBreakPosition) {
  struct Case {
    int32_t yama_break, side, stack_i;  // a stack that moves
  };
  const Case cases[] = {{30, 3, 0}, {50, 2, 0}, {3, 1, 0}, {60, 1, 1}};
  for (const Case& c : cases) {
    SetUp();
    for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1, 0};
    yama_break = c.yama_break;
    draw_yama(c.side);
    const int32_t i = c.stack_i;
    switch (c.side) {
      case 1: EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_BACK, 614, 30 + 31 * i - 10, 1, 0, 0, 0, 0, 14)); break;
      case 2: EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_BACK, 67 + 31 * i - 10, 46, 1, 0, 1, 0, 30, 14)); break;
      default: EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_BACK, 67, 105 + 31 * (16 - i) + 10, 1, 0, 0, 0, 0, 14)); break;
    }
  }
}

TEST_F(Center, TakenTilesAreGoneAndRevealedIndicatorsFaceUp) {
  put_wall(20, 0);
  yama_pos = 0;
  dora_count = 1;
  // Table position of index j: (j + 40) mod 136; the first indicator, 130, lies in stack 17
  // (side 3, stack 0), upper level.
  yama[131] = {0, 0};  // its ura taken away: nothing drawn below it
  draw_yama(3);
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 67, 105 + 31 * 16, yama[130].hai, yama[130].aka));
  EXPECT_EQ(39 * 14, marker_pixels(67, 105 + 31 * 16 + 45, 39, 14));
}

TEST_F(Center, UraIndicatorsPullThePairApart) {
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1 + j % 9, 0};
  // Break 15: indicator 1 (index 130) in stack 12 of side 0 (no gap there); 2 and 3 ura counted.
  yama_break = 15;
  dora_count = ura_dora_count = 1;
  draw_yama(0);
  const int32_t x = 621 - 31 * 12;
  // The next stack to the left covers each face's first pixel column.
  EXPECT_TRUE(tile_on_board(HAI_DIR_CUT_UP, HAI_FACE_MEDIUM, x, 590 - 3, yama[130].hai, 0, 1)) << "cut, 17 px above";
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, x, 604 + 7, yama[131].hai, 0, 1)) << "7 px below";

  struct Case {
    int32_t yama_break, side, i, dora_x, dora_y, ura_x, ura_y, dora_o, ura_o;
  };
  // Index 130 at table position 130 + 2 * break: stack 65 + break (mod 68).
  const Case cases[] = {
      {55, 1, 1, 597, 30 + 31 + 14, 635, 30 + 31 + 14 - 1, HAI_DIR_RIGHT, HAI_DIR_RIGHT},   // stack 52
      {21, 3, 1, 84, 105 + 31 * 15 + 14, 46, 105 + 31 * 15 + 13, HAI_DIR_LEFT, HAI_DIR_LEFT},  // stack 18
      {40, 2, 3, 67 + 31 * 3, 46 + 33, 67 + 31 * 3, 60 - 5, HAI_DIR_TOP, HAI_DIR_CUT_DOWN},  // stack 37
  };
  for (const Case& c : cases) {
    SetUp();
    for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1 + j % 9, 0};
    yama_break = c.yama_break;
    dora_count = ura_dora_count = 1;
    scene_code = SCENE_YAMA_BUILD;  // no gap in the way
    draw_yama(c.side);
    EXPECT_TRUE(tile_on_board(c.ura_o, HAI_FACE_MEDIUM, c.ura_x, c.ura_y, yama[131].hai, 0, 1, 0, 30, 12)) << c.yama_break;
    EXPECT_TRUE(tile_on_board(c.dora_o, HAI_FACE_MEDIUM, c.dora_x, c.dora_y, yama[130].hai, 0, 1, 0, 30, 12))
        << c.yama_break;
  }
}

TEST_F(Center, TheLastUraInTheTopSidesFirstStackMovesAside) {
  for (int32_t ura = 1; ura <= 5; ura++) {
    SetUp();
    for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {1 + j % 9, 0};
    yama_break = 36 + ura;
    dora_count = ura_dora_count = ura;
    scene_code = SCENE_YAMA_BUILD;
    draw_yama(2);
    const int32_t d = 132 - 2 * ura;  // the last revealed pair lies in stack 34, side 2's first
    EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 67 - 20, 46 + 33, yama[d].hai)) << ura;
    EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 67 - 20, 60 - 19, yama[d + 1].hai, 0, 0, 0, 0, 38)) << ura;
  }
}

// ---- Open wall ---------------------------------------------------------------------------------

TEST_F(Center, OpenWallTintsTheHumansDrawsAndTheIndicators) {
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {5, j == 60 ? 1 : 0};
  yama_break = 0;
  dora_count = 1;
  kan_count = 0;
  yama_turn_offset = 0;
  option.show_yama = 1;
  struct Case {
    int32_t scene, j, sheet, column;
  };
  // Index j sits in stack j / 2 (side 0 for j < 34) at level j % 2.
  const Case cases[] = {
      {SCENE_DRAW, 52, SHEET_HAI_SMALL_BLUE, 4}, {SCENE_DRAW, 53, SHEET_HAI_SMALL, 4},
      {SCENE_DRAW, 60, SHEET_HAI_SMALL_BLUE, 9}, {SCENE_DRAW, 48, SHEET_HAI_SMALL, 4},
      {SCENE_DEAL, 52, SHEET_HAI_SMALL, 4},      {SCENE_DRAW, 130, SHEET_HAI_SMALL_PINK, 4},
      {SCENE_YAMA_BUILD, 130, SHEET_HAI_SMALL, 4}, {SCENE_DRAW, 120, SHEET_HAI_SMALL_BLUE, 4},
  };
  for (const Case& c : cases) {
    pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker);
    scene_code = c.scene;
    draw_open_yama();
    const int32_t stack = c.j / 2, level = c.j % 2;
    int32_t side = 0, i = stack;
    if (stack >= 51) { side = 1; i = stack - 51; }
    else if (stack >= 34) { side = 2; i = stack - 34; }
    else if (stack >= 17) { side = 3; i = stack - 17; }
    // Break 0 lies on side 1: its stacks up to table stack 60 move aside, except while building.
    const int32_t g = side == 1 && stack <= 60 && c.scene != SCENE_YAMA_BUILD ? 10 : 0;
    // A stack drawn after its neighbour covers one pixel line of it.
    switch (side) {
      case 0: EXPECT_TRUE(board_matches(622 - 31 * i, level ? 626 : 588, c.sheet, 32 * c.column + 1, 0, 31, 39)) << c.j; break;
      case 1:
        EXPECT_TRUE(board_matches(level ? 636 : 598, 57 + 31 * i - g, c.sheet, 320, 32 * c.column, 38, 31)) << c.j;
        break;
      case 2: EXPECT_TRUE(board_matches(67 + 31 * i, level ? 49 : 87, c.sheet, 32 * c.column, 161, 31, 39)) << c.j; break;
      default:
        EXPECT_TRUE(board_matches(level ? 45 : 84, 626 - 31 * i, c.sheet, level ? 481 : 482, 32 * c.column + 1, 38, 31))
            << c.j;
        break;
    }
  }
  // Nothing while the closed wall is chosen, and no closed wall while the open one is.
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker);
  draw_yama(0);
  EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H));
  option.show_yama = 0;
  draw_open_yama();
  EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H));
}

// ---- Centre panel ------------------------------------------------------------------------------

// Where the seat's score glyph i (0-5) or the sign before it lies, and its sheet rectangle.
bool score_glyph_at(int32_t seat, int32_t i, bool sign, int32_t g) {
  int32_t x, y;
  switch (seat) {
    case 0: x = (sign ? 342 : 351) + 9 * i; y = 412; break;
    case 1: x = 425; y = (sign ? 365 : 356) - 9 * i; break;
    case 2: x = (sign ? 368 : 359) - 9 * i; y = 282; break;
    default: x = 275; y = (sign ? 338 : 348) + 9 * i; break;
  }
  const int32_t row = 20 + 20 * seat;
  if (seat == 1 || seat == 3) {
    const int32_t sx = g < 10 ? 80 + 20 * (g % 5) : 180, sy = g < 10 ? row + 10 * (g / 5) : row + (g == 11 ? 10 : 0);
    // Glyphs 9 px apart overlap by one row: compare the part the next glyph leaves.
    return board_matches(x, y + (seat == 1 ? 1 : 0), SHEET_KYOKU_GLYPHS, sx, sy + (seat == 1 ? 1 : 0), 20, 9);
  }
  const int32_t sx = g < 10 ? 80 + 10 * g : (g == 11 ? 190 : 180);
  return board_matches(x + (seat == 2 ? 1 : 0), y, SHEET_KYOKU_GLYPHS, sx + (seat == 2 ? 1 : 0), row, 9, 20);
}

TEST_F(Center, SticksLineShowsTensInPlaceOfTheSign) {
  kyoutaku = 12;
  honba = 3;
  draw_center_panel();
  EXPECT_TRUE(board_matches(329, 359, SHEET_KYOKU_GLYPHS, 180, 0, 10, 20));
  EXPECT_TRUE(board_matches(339, 359, SHEET_KYOKU_GLYPHS, 90, 20, 9, 20)) << "1 where the sign stands";
  EXPECT_TRUE(board_matches(348, 359, SHEET_KYOKU_GLYPHS, 100, 20, 10, 20));
  EXPECT_TRUE(board_matches(362, 359, SHEET_KYOKU_GLYPHS, 190, 0, 10, 20));
  EXPECT_TRUE(board_matches(372, 359, SHEET_KYOKU_GLYPHS, 190, 20, 9, 20)) << "the multiplication sign";
  EXPECT_TRUE(board_matches(381, 359, SHEET_KYOKU_GLYPHS, 110, 20, 10, 20));
}

TEST_F(Center, ScoresAndTheDifferenceViewUnderTheMouse) {
  seat_player[0].ten = 25003;
  seat_player[1].ten = 18002;
  seat_player[2].ten = 32101;
  seat_player[3].ten = 0;
  mouse_x = 450;
  mouse_y = 437;
  table_frame_with(draw_center_panel);
  EXPECT_EQ(29, score_hover_frames);
  // Seat 0 always its own score, the tie digit shown as 0.
  const int32_t own[6] = {-1, 2, 5, 0, 0, 0};
  for (int32_t i = 1; i < 6; i++) EXPECT_TRUE(score_glyph_at(0, i, false, own[i])) << i;
  EXPECT_FALSE(score_glyph_at(0, 0, false, 0)) << "nothing before the first digit";
  EXPECT_FALSE(score_glyph_at(0, 1, true, 10));
  // Seat 1: 18000 - 25000 = -7000, the minus one step before the 7.
  EXPECT_EQ(-7000, center_score_value(1, 1));
  EXPECT_TRUE(score_glyph_at(1, 2, true, 10));
  const int32_t diff1[6] = {0, 0, 7, 0, 0, 0};
  for (int32_t i = 2; i < 6; i++) EXPECT_TRUE(score_glyph_at(1, i, false, diff1[i])) << i;
  // Seat 2: +7100 with a plus sign.
  EXPECT_TRUE(score_glyph_at(2, 2, true, 11));
  const int32_t diff2[6] = {0, 0, 7, 1, 0, 0};
  for (int32_t i = 2; i < 6; i++) EXPECT_TRUE(score_glyph_at(2, i, false, diff2[i])) << i;
  // Seat 3: 0 - 25000.
  EXPECT_TRUE(score_glyph_at(3, 1, true, 10));

  // Away from the panel the view stays for the frames left, then the scores come back.
  mouse_x = 451;
  for (int32_t f = 0; f < 28; f++) table_frame_with(draw_center_panel);
  EXPECT_EQ(1, score_hover_frames);
  EXPECT_TRUE(score_glyph_at(1, 2, true, 10));
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker);
  table_frame_with(draw_center_panel);
  EXPECT_EQ(0, score_hover_frames);
  const int32_t plain1[6] = {0, 1, 8, 0, 0, 0};
  for (int32_t i = 1; i < 6; i++) EXPECT_TRUE(score_glyph_at(1, i, false, plain1[i])) << i;
  EXPECT_FALSE(score_glyph_at(1, 1, true, 10)) << "no sign before a positive score";
  // A score of 0 is a single 0 with nothing before it.
  EXPECT_TRUE(score_glyph_at(3, 5, false, 0));
  EXPECT_FALSE(score_glyph_at(3, 4, false, 0));
}

TEST_F(Center, ANegativeScoreShowsItsMinusBeforeTheFirstDigit) {
  seat_player[0].ten = -1502;
  table_frame_with(draw_center_panel);
  EXPECT_TRUE(score_glyph_at(0, 2, true, 10));
  const int32_t d[6] = {0, 0, 1, 5, 0, 0};
  for (int32_t i = 2; i < 6; i++) EXPECT_TRUE(score_glyph_at(0, i, false, d[i])) << i;
}

TEST_F(Center, NoDifferenceViewWhileScoresAreHidden) {
  option.panel_show_ten = 0;
  mouse_x = 300;
  mouse_y = 300;
  table_frame_with(draw_center_panel);
  EXPECT_EQ(0, score_hover_frames);
}

TEST_F(Center, RoundPlatesWindsSticksMarkerAndDice) {
  put_round();  // east round, seat 1 deals, seat 0 dealt first
  seat_player[2].riichi_stick = 1;
  seat_player[3].riichi_stick = 1;
  draw_center_panel();
  // 18 px apart: each glyph covers the last two columns of the one before.
  EXPECT_TRUE(board_matches(332, 334, SHEET_KYOKU_GLYPHS, 0, 0, 18, 20)) << "東";
  EXPECT_TRUE(board_matches(350, 334, SHEET_KYOKU_GLYPHS, 100, 0, 18, 20)) << "二";
  EXPECT_TRUE(board_matches(368, 334, SHEET_KYOKU_GLYPHS, 160, 0, 20, 20)) << "局";
  EXPECT_TRUE(board_matches(320, 392, SHEET_NAME_PLATE, 0, 100, 80, 20)) << "character 5";
  EXPECT_TRUE(board_matches(405, 317, SHEET_NAME_PLATE_SIDE, 40, 80, 20, 80)) << "character 12";
  EXPECT_TRUE(board_matches(320, 302, SHEET_NAME_PLATE, 160, 260, 80, 20)) << "character 23";
  EXPECT_TRUE(board_matches(295, 317, SHEET_NAME_PLATE_SIDE, 300, 80, 20, 80)) << "character 15";
  EXPECT_TRUE(board_matches(315, 412, SHEET_KYOKU_GLYPHS, 20, 20, 20, 20)) << "seat 0's wind with seat 1 dealing";
  EXPECT_TRUE(board_matches(425, 382, SHEET_KYOKU_GLYPHS, 20, 40, 20, 20));
  EXPECT_TRUE(board_matches(385, 282, SHEET_KYOKU_GLYPHS, 20, 60, 20, 20));
  EXPECT_TRUE(board_matches(275, 312, SHEET_KYOKU_GLYPHS, 20, 80, 20, 20));
  EXPECT_TRUE(board_matches(320, 264, SHEET_MARKERS, 0, 260, 80, 10));
  EXPECT_TRUE(board_matches(257, 317, SHEET_MARKERS, 120, 160, 10, 80));
  EXPECT_TRUE(board_matches(206, 505, SHEET_MARKERS, 0, 0, 40, 40));
  EXPECT_TRUE(board_matches(246, 506, SHEET_BACKGROUND, 80, 0, 3, 39));
  EXPECT_TRUE(board_matches(557, 468, SHEET_MARKERS, 40, 185, 20, 22)) << "die 0: face 3 turned once";
  EXPECT_TRUE(board_matches(557, 490, SHEET_MARKERS, 80, 235, 20, 25)) << "die 1: face 5 turned three times";
  EXPECT_TRUE(board_matches(577, 495, SHEET_BACKGROUND, 80, 0, 6, 20));

  // Without seat winds and scores the plates stay and the winds move in.
  SetUp();
  put_round();
  option.panel_show_ten = 0;
  draw_center_panel();
  EXPECT_TRUE(board_matches(350, 412, SHEET_KYOKU_GLYPHS, 20, 20, 20, 20));
  EXPECT_TRUE(board_matches(425, 347, SHEET_KYOKU_GLYPHS, 20, 40, 20, 20));
}

TEST_F(Center, CallOutLabelsAreCentredOnTheirSeat) {
  struct Case {
    int32_t seat, callout, sx, sy, w, x, y;
  };
  const Case cases[] = {
      {0, CALLOUT_RIICHI, 180, 50, 110, 358 - 55, 596}, {1, CALLOUT_NAGASHI, 430, 50, 150, 631 - 75, 345},
      {2, CALLOUT_RON, 0, 0, 90, 358 - 45, 57},         {3, CALLOUT_NOTEN, 270, 0, 140, 89 - 70, 345},
  };
  for (const Case& c : cases) {
    seat_player[c.seat].callout = c.callout;
    seat_player[c.seat].callout_frames = CALLOUT_FRAMES;
  }
  draw_center_panel();
  for (const Case& c : cases) EXPECT_TRUE(board_matches(c.x, c.y, SHEET_CALLOUT, c.sx, c.sy, c.w, 50)) << c.seat;
}

TEST_F(Center, CallOutsCountDownAndRequestTheirVoiceOnce) {
  struct Case {
    int32_t callout, voiced_in_frame;  // 0 = never
  };
  const Case cases[] = {{CALLOUT_RIICHI, 13}, {CALLOUT_PON, 9}, {CALLOUT_RON, 9}, {CALLOUT_TENPAI, 9},
                        {CALLOUT_PAO, 0},     {CALLOUT_NAGASHI, 0}};
  for (const Case& c : cases) {
    SetUp();
    seat_player[2].callout = c.callout;
    seat_player[2].callout_frames = CALLOUT_FRAMES;
    int32_t voiced = 0;
    for (int32_t frame = 1; frame <= CALLOUT_FRAMES; frame++) {
      EXPECT_EQ(c.callout, seat_player[2].callout) << "still shown in frame " << frame;
      table_frame_with(draw_center_panel);
      if (voice_request[2] != 0) {
        EXPECT_EQ(0, voiced) << "requested once";
        EXPECT_EQ(c.callout, voice_request[2]);
        voiced = frame;
        voice_request[2] = 0;  // played after the frame
      }
    }
    EXPECT_EQ(c.voiced_in_frame, voiced) << c.callout;
    EXPECT_EQ(CALLOUT_NONE, seat_player[2].callout);
    EXPECT_EQ(0, seat_player[2].callout_frames);
  }
}

TEST_F(Center, APendingVoiceBlocksTheOtherSeatsCallOut) {
  seat_player[1].callout = seat_player[3].callout = CALLOUT_PON;
  seat_player[1].callout_frames = seat_player[3].callout_frames = 20;
  table_frame_with(draw_center_panel);
  EXPECT_EQ(CALLOUT_PON, voice_request[1]);
  EXPECT_EQ(0, voice_request[3]);
  EXPECT_EQ(19, seat_player[3].callout_frames);
}

}  // namespace
