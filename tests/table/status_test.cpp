// The tile-status panel, the time-limit display and the example hands of the help pages.
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "draw/table_status.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "platform/headless.h"
#include "tests/table/table_fixture.h"

namespace {

// Alias of the table fixture, so each test here starts from its reset and its marker-filled board.
class Status : public TableTest {};

// ---- Tile-status panel -------------------------------------------------------------------------

TEST_F(Status, AllModeColoursEachCellByWhatTheReadingKnows) {
  // Flag arrays are indexed by tile number, and tile i lands in row (i - 1) / 10, column (i - 1) %
  // 10 of the seat's block: tile 1 is cell (0, 0) and tile 37 is cell (3, 6).
  yomi& y = seat_yomi[0];
  y.anpai[1] = 1;                     // safe: plain face
  y.kikenhai[2] = y.passed[2] = 1;    // passed wins over dangerous: blue
  y.no_agari[3] = 1;                  // cannot win on it: blue
  y.kikenhai[4] = 1;                  // dangerous: pink
  y.suji[5] = 1;                      // suji only: an empty cell with the dot
  y.suji[6] = y.anpai[6] = 1;         // the face covers the dot
  y.anpai[37] = 1;                    // the honours row ends with the red dragon
  option.hai_status_mode = HAI_STATUS_ALL;
  draw_hai_status_panel();
  // Seat 0's block: cell (r, c) at (219 + 31c, 468 + 38r), faces 32 x 39 from (32c, 40r).
  auto face = [](int32_t sheet_id, int32_t r, int32_t c) {
    // Only 31 x 38 of each 32 x 39 face is compared, which is the size of one cell step.
    return board_matches(219 + 31 * c, 468 + 38 * r, sheet_id, 32 * c, 40 * r, 31, 38);
  };
  EXPECT_TRUE(face(SHEET_HAI_SMALL, 0, 0));
  // Tile 2 carries both passed and dangerous and must show blue, not pink. Tile 3 shows blue from
  // no_agari alone.
  EXPECT_TRUE(face(SHEET_HAI_SMALL_BLUE, 0, 1));
  EXPECT_TRUE(face(SHEET_HAI_SMALL_BLUE, 0, 2));
  EXPECT_TRUE(face(SHEET_HAI_SMALL_PINK, 0, 3));
  // Suji alone draws no face for tile 5. It draws only the 10 x 10 dot, 11 px right of and 15 px
  // below the corner of cell (0, 4).
  EXPECT_FALSE(face(SHEET_HAI_SMALL, 0, 4));
  EXPECT_TRUE(board_matches(230 + 31 * 4, 483, SHEET_HAI_SMALL, 630, 310, 10, 10)) << "the suji dot";
  // Tile 6 also has suji. Because its whole 31 x 38 block matches the plain face, no dot can be
  // left on top of it.
  EXPECT_TRUE(face(SHEET_HAI_SMALL, 0, 5));
  EXPECT_TRUE(face(SHEET_HAI_SMALL, 3, 6));
  // A cell without any flag shows no face.
  for (int32_t id : {SHEET_HAI_SMALL, SHEET_HAI_SMALL_BLUE, SHEET_HAI_SMALL_PINK}) EXPECT_FALSE(face(id, 0, 6));
  // Tile 7 has no flag, yet no pixel of its cell still shows the marker, so a background is drawn
  // under an empty cell.
  EXPECT_EQ(0, marker_pixels(219 + 31 * 6, 468, 31, 38)) << "the white box underneath";
  // The box and the legend.
  EXPECT_TRUE(board_matches(209, 454, SHEET_BOX, 0, 0, 20, 14));
  EXPECT_TRUE(board_matches(514, 515, SHEET_CALLOUT, 420, 100, 140, 80));
  EXPECT_TRUE(board_matches(514, 600, SHEET_CALLOUT, 540, 20, 20, 30));
  EXPECT_TRUE(board_matches(534, 600, SHEET_CALLOUT, 425, 210, 135, 30));
}

TEST_F(Status, EachSeatsBlockFacesItsSeat) {
  // Every seat gets the same flag on the same tile, so the three checks differ only in where the
  // block sits and how it is turned.
  for (int32_t s = 0; s < SEATS; s++) seat_yomi[s].anpai[15] = 1;  // 5p: row 1, column 4
  option.hai_status_mode = HAI_STATUS_ALL;
  draw_hai_status_panel();
  // The side seats compare a 38 x 31 block, with width and height swapped, from other regions of
  // the sheet, so each seat is checked in its own turned picture.
  EXPECT_TRUE(board_matches(528 + 38, 468 - 124, SHEET_HAI_SMALL, 320 + 40, 128, 38, 31)) << "seat 1";
  EXPECT_TRUE(board_matches(467 - 124 + 1, 208 - 38, SHEET_HAI_SMALL, 128 + 1, 161 + 40, 31, 39)) << "seat 2";
  EXPECT_TRUE(board_matches(147 - 38 + 1, 220 + 124, SHEET_HAI_SMALL, 481 + 40 + 1, 128, 38, 31)) << "seat 3";
}

TEST_F(Status, OtherModesShowOneFlagWithTheirCaption) {
  // Every flag on a tile of its own: each mode shows exactly its own.
  for (int32_t mode = HAI_STATUS_DOUJUN_FURITEN; mode <= HAI_STATUS_RIICHI_FURITEN; mode++) {
    // SetUp is called by hand to clear the board and the records between modes, because gtest runs
    // it only once before the test body.
    SetUp();
    yomi& y = seat_yomi[0];
    y.doujun_furiten[1] = 1;
    y.suji[2] = 1;
    y.no_agari[3] = 1;
    y.kikenhai[4] = 1;
    y.riichi_furiten[5] = 1;
    y.anpai[6] = y.passed[6] = 1;  // only the all mode shows these
    option.hai_status_mode = mode;
    draw_hai_status_panel();
    for (int32_t c = 0; c < 6; c++) {
      // Worked: the doujun_furiten mode (2) expects only column 0, which is tile 1. Column 5, with
      // anpai and passed, is expected empty in every mode.
      const bool want = c == mode - 2;
      EXPECT_EQ(want, board_matches(219 + 31 * c, 468, SHEET_HAI_SMALL, 32 * c, 0, 31, 38)) << "mode " << mode << " cell " << c;
    }
    // Tile 2 has suji in every iteration, yet its dot must not appear in any of these modes.
    EXPECT_FALSE(board_matches(230 + 31, 483, SHEET_HAI_SMALL, 630, 310, 10, 10)) << "no dots outside the all mode";
    // Each mode's caption is a 30 px row of the callout sheet, and it moves down 30 px per mode
    // number.
    EXPECT_TRUE(board_matches(514, 515, SHEET_CALLOUT, 420, 180 + 30 * (mode - 2), 140, 30)) << mode;
  }
  SetUp();
  option.hai_status_mode = HAI_STATUS_OFF;
  seat_yomi[0].anpai[1] = 1;
  draw_hai_status_panel();
  // With the panel off nothing at all is drawn, so every board pixel still holds the marker.
  EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H));
}

// ---- Time limit --------------------------------------------------------------------------------

bool large_digit_at(int32_t x, int32_t d) { return board_matches(x, 670, SHEET_DIGITS, 50 + 12 * d, 20, 12, 20); }

// The 49 x 37 frame at (x, 661), where the digits leave it: its left and right nine columns.
bool frame_at(int32_t x) {
  // Only columns 0-8 and 40-48 are compared, the parts the digits leave free. The upper 18 rows
  // and the lower 19 rows read from different sheet rows, and together they cover the 37-row
  // frame.
  for (int32_t c : {0, 40})
    if (!board_matches(x + c, 661, SHEET_DIGITS, c, 20, 9, 18) || !board_matches(x + c, 679, SHEET_DIGITS, c, 21, 9, 19))
      return false;
  return true;
}

TEST_F(Status, SecondsLeftCountDownFromTheLimitLessOne) {
  // The clock is read once as the decision start, and each later advance adds to the time measured
  // from this moment.
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  // Worked: limit 5 gives 5 - 1 - elapsed / 1000. That is 4 at 0 and at 999 ms, 3 at 1000 ms, and
  // 0 from 4000 ms on, never negative.
  EXPECT_EQ(4, time_limit_seconds_left(5));
  pf_headless_advance(999);
  EXPECT_EQ(4, time_limit_seconds_left(5));
  pf_headless_advance(1);
  EXPECT_EQ(3, time_limit_seconds_left(5));
  pf_headless_advance(3000);
  EXPECT_EQ(0, time_limit_seconds_left(5));
  pf_headless_advance(5000);
  EXPECT_EQ(0, time_limit_seconds_left(5)) << "never below 0";
}

TEST_F(Status, AClaimLimitShownInTheLastSecondsOnly) {
  const int32_t start = static_cast<int32_t>(pf_clock_ms());
  // The loop takes half-second steps from 0 to 16000 ms. The advances are expected to accumulate
  // across SetUp, while decision_start_clock is set back to the same start each time.
  for (int32_t ms = 0; ms <= 16000; ms += 500) {
    SetUp();
    option.time_limit_display = TIME_LIMIT_LAST_5;
    option.time_limit_naki = 15;
    decision_start_clock = start;
    draw_time_limit(TIME_LIMIT_NAKI);
    // Same rule as above with limit 15: 14 minus the elapsed seconds, floored at 0.
    const int32_t s = 14 - ms / 1000 < 0 ? 0 : 14 - ms / 1000;
    // LAST_5 hides the display at 6 seconds and above. At 8500 ms s is 6 and nothing is drawn; at
    // 9000 ms s is 5, and the frame shows 0 and then 5.
    if (s >= 6) {
      EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H)) << ms;
    } else {
      EXPECT_TRUE(frame_at(587)) << ms;
      // Values below ten keep a 0 in the left digit place.
      EXPECT_TRUE(large_digit_at(598, 0)) << ms;
      EXPECT_TRUE(large_digit_at(613, s)) << ms;
    }
    pf_headless_advance(500);
  }
}

TEST_F(Status, ADiscardLimitBesideTheHandWithItsTeensMovedLeft) {
  option.time_limit_display = TIME_LIMIT_ALWAYS;
  option.time_limit_discard = 12;
  seat_player[0].naki_count = 1;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  // 400 ms into a 12-second limit leaves 11 seconds, drawn as two 1s.
  pf_headless_advance(400);
  draw_time_limit(TIME_LIMIT_DISCARD);
  EXPECT_TRUE(frame_at(528));
  // The 1s sit at +9 and +24 inside the frame, 2 px left of the +11 and +26 used for 0 and 9
  // below.
  EXPECT_TRUE(large_digit_at(528 + 9, 1));
  EXPECT_TRUE(large_digit_at(528 + 24, 1));

  // 15 px further left while the drawn tile stands close; 9 seconds are not moved.
  SetUp();
  option.time_limit_display = TIME_LIMIT_ALWAYS;
  option.time_limit_discard = 12;
  seat_player[0].drawn_gap_narrow = 1;
  decision_start_clock = static_cast<int32_t>(pf_clock_ms());
  // 2000 ms leaves 12 - 1 - 2 = 9 seconds, drawn as 0 and 9 with the frame at 625.
  pf_headless_advance(2000);
  draw_time_limit(TIME_LIMIT_DISCARD);
  EXPECT_TRUE(frame_at(625));
  EXPECT_TRUE(large_digit_at(625 + 11, 0));
  EXPECT_TRUE(large_digit_at(625 + 26, 9));
}

TEST_F(Status, NoTimeLimitDisplayWhenSwitchedOffOrUnlimited) {
  struct Case {
    int32_t display, discard, naki, kind;
  };
  // Each case switches the display off one way: the display option set to never, a zero discard
  // limit, or a zero claim limit for the claim kind.
  const Case cases[] = {{TIME_LIMIT_NEVER, 10, 10, TIME_LIMIT_DISCARD},
                        {TIME_LIMIT_ALWAYS, 0, 10, TIME_LIMIT_DISCARD},
                        {TIME_LIMIT_ALWAYS, 10, 0, TIME_LIMIT_NAKI}};
  for (const Case& c : cases) {
    SetUp();
    option.time_limit_display = c.display;
    option.time_limit_discard = c.discard;
    option.time_limit_naki = c.naki;
    decision_start_clock = static_cast<int32_t>(pf_clock_ms());
    draw_time_limit(c.kind);
    EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H)) << c.display;
  }
}

// ---- Example hands -----------------------------------------------------------------------------

TEST_F(Status, ExampleHandWithOnePon) {
  // Ten tiles go into slots 0-9, and 2z (tile 32) becomes the drawn tile.
  put_hand(0, "123m456p789s1z", "2z");
  put_meld(0, 0, NAKI_PON, 35, 2);
  const int32_t x = 100, y = 300;
  draw_example_tehai(x, y);
  // Slots step 31 px and only 31 columns of each are compared. Slot 9, with nothing drawn after it
  // in the row, is compared in full.
  for (int32_t i = 0; i < 10; i++)
    EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_HELP, x + 31 * i, y, seat_tehai[0].hai[i], 0, 0, 0, i < 9 ? 31 : 0))
        << i;
  // The drawn tile sits at 9 * 31 + 31 + 15 = 325: one more slot step plus a 15 px gap.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_HELP, x + 325, y, 32));
  // The pon from x + 389 to x + 489: the called tile first, lying.
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, x + 389, y + 7, 35, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, x + 427, y, 35, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, x + 458, y, 35));
  // The columns just outside the meld, x + 388 and x + 490, stay marker over the full 52 px
  // height, which bounds the meld to 389-489.
  EXPECT_EQ(52, marker_pixels(x + 490, y, 1, 52));
  EXPECT_EQ(52, marker_pixels(x + 388, y, 1, 52));
}

TEST_F(Status, ExampleMeldsFromTheRightWithRoomForEachKan) {
  // The hand is a single tile, so the melds' own widths alone decide where they go.
  put_hand(0, "1m", "1m");
  put_meld(0, 0, NAKI_CHI, 13, 1, 1);  // 3-4-5p, 4p called, red five
  put_meld(0, 1, NAKI_ANKAN, 15, 0, 1);
  put_meld(0, 2, NAKI_MINKAN, 21);
  put_meld(0, 3, NAKI_PON, 31, 1);
  const int32_t x = 10, y = 100;
  draw_example_tehai(x, y);
  // Start x + 491 + 4 * 5 + 32 + 25 = x + 568.
  const int32_t chi = x + 568 - 107, ankan = chi - 131, minkan = ankan - 138, pon = minkan - 107;
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, chi, y + 7, 14, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, chi + 38, y, 13, 0, 0, 0, 31));
  // Called position 1 puts the called 4p lying first and the red 5p standing at the right end.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, chi + 69, y, 15, 1)) << "the red five";
  // The closed kan shows backs at both ends and the 5p pair between them, with the red copy on the
  // right.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_BACK, ankan, y, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, ankan + 31, y, 15, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, ankan + 62, y, 15, 1, 0, 0, 31)) << "right of the pair";
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_BACK, ankan + 93, y, 0));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, minkan, y + 7, 21, 0, 0, 0, 38));
  for (int32_t k = 0; k < 3; k++)
    EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, minkan + 38 + 31 * k, y, 21, 0, 0, 0, k < 2 ? 31 : 0));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, pon, y, 31, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, pon + 31, y + 7, 31, 0, 0, 0, 38));
  // The hand: slot 0 and the drawn tile 15 px after it, no empty meld slot.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_HELP, x, y, 1));
  // x + 46 is slot 0's 31 px step plus the 15 px gap; no room is kept for empty meld slots.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_HELP, x + 46, y, 1));
}

}  // namespace
