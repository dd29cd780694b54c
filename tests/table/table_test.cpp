// Hands, melds, marks on the human's hand and the overlays of the table.
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/table.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/table/table_fixture.h"

namespace {

// Adds pixel capture and arrow checks to the shared table reset.
class Table : public TableTest {
 protected:
  // Pixels are stored row by row, at index 16 * y + i for a 16-wide grab, which is the layout
  // arrow_over reads.
  static std::vector<uint32_t> grab(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::vector<uint32_t> px;
    for (int32_t y = y0; y < y0 + h; y++)
      for (int32_t x = x0; x < x0 + w; x++) px.push_back(pf_pixel(board_surface, x, y));
    return px;
  }
  // The 16 x 16 arrow at (x, 640) composed through its mask over what was there before.
  static bool arrow_over(const std::vector<uint32_t>& before, int32_t x, int32_t picture_y) {
    // The expected pixel is (earlier pixel AND mask) OR picture. The mask sits at (130, 176) of
    // the markers sheet, and picture_y picks the picture row, 160 or 192 here. before must be a
    // grab of the same 16 x 16 spot.
    const pf_surface* m = sheet(SHEET_MARKERS);
    for (int32_t y = 0; y < 16; y++)
      for (int32_t i = 0; i < 16; i++) {
        const uint32_t want = (before[16 * y + i] & pf_pixel(m, 130 + i, 176 + y)) | pf_pixel(m, 130 + i, picture_y + y);
        if (pf_pixel(board_surface, x + i, 640 + y) != want) return false;
      }
    return true;
  }
};

// ---- Seat 0 ------------------------------------------------------------------------------------

TEST_F(Table, HumanSlotsStandInARowAndTheDrawnTileFollowsTheMelds) {
  struct Case {
    int32_t melds, narrow, drawn_x;
  };
  // Each meld moves the drawn tile 111 px left and a narrow gap moves it 15 px: 589, 478 and 367
  // for 0-2 melds, 145 for four, and 574 and 352 with the narrow gap.
  const Case cases[] = {{0, 0, 589}, {0, 1, 574}, {2, 0, 367}, {2, 1, 352}, {1, 0, 478}, {4, 0, 145}};
  for (const Case& c : cases) {
    SetUp();
    // Hands shrink by three tiles per meld (13, 10, 7, 4, 1), so the hand and the melds fill the
    // same slots.
    static const char* const hands[5] = {"1234567m123p111z", "1234567m123p", "1234567m", "1234m", "1m"};
    put_hand(0, hands[c.melds], "7s");
    // Pons of tiles 31, 32 and so on fill meld slots 0 to melds - 1.
    for (int32_t k = 0; k < c.melds; k++) put_meld(0, k, NAKI_PON, 31 + k, 1);
    seat_player[0].drawn_gap_narrow = c.narrow;
    draw_tehai(0);
    EXPECT_EQ(c.drawn_x, tehai_slot_x(13)) << c.melds << " melds, narrow " << c.narrow;
    // 7s is tile 27 in the fixture's notation.
    EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_LARGE, c.drawn_x, 650, 27)) << c.melds;
    // Slots 0-12 step 37 px, each covering the last pixel column of the one before.
    for (int32_t i = 0; i < 13 - 3 * c.melds; i++)
      EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_LARGE, 93 + 37 * i, 650, seat_tehai[0].hai[i], 0, 0, 0, 37))
          << "slot " << i;
  }
}

TEST_F(Table, HumanTilesTakeTheSecondRenderingByTheShowOptionAndTheTileUnderTheMouse) {
  struct Case {
    int32_t show_com, shown, down;
    int32_t lying[14];  // 1 = orientation 10 expected
  };
  // Slot 3 is under the mouse, slot 6 the first chi tile.
  const Case cases[] = {
      {0, 0, 0, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {1, 0, 0, {1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
      {0, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {0, 0, 1, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
  };
  // In case 0 only slot 3 (under the mouse) and slot 6 (the first chi slot) lie. show_com_tehai
  // flips every slot of case 0, tehai_shown lays all 14, and tehai_down adds the drawn slot 13 to
  // case 0.
  for (const Case& c : cases) {
    SetUp();
    put_hand(0, "1234567m123p111z", "7s");
    option.show_com_tehai = c.show_com;
    seat_player[0].tehai_shown = c.shown;
    seat_player[0].tehai_down = c.down;
    seat_tehai[0].discard_slot = 3;
    chi_first_slot = 6;
    draw_tehai(0);
    for (int32_t i = 0; i < 14; i++) {
      const int32_t o = c.lying[i] ? HAI_DIR_LARGE_LYING : HAI_DIR_BOTTOM;
      EXPECT_TRUE(tile_on_board(o, HAI_FACE_LARGE, tehai_slot_x(i), 650, seat_tehai[0].hai[i], 0, 0, 0, 37))
          << "show " << c.show_com << " shown " << c.shown << " down " << c.down << " slot " << i;
    }
  }
}

TEST_F(Table, AcceptanceCountsAreCentredInOneTwoOrThreeDigits) {
  put_hand(0, "1234567m123p111z", "7s");
  option.show_ukeire = 1;
  ai_hint_slot = 0;
  // Acceptance counts of 7, 45 and 120, with kind counts 2, 11 and 0, for slots 0-2.
  const int32_t tiles[3] = {7, 45, 120}, kinds[3] = {2, 11, 0};
  for (int32_t i = 0; i < 3; i++) {
    ai_slot_view[0][SLOT_VIEW_UKEIRE][i] = tiles[i];
    ai_slot_view[0][SLOT_VIEW_UKEIRE_KINDS][i] = kinds[i];
  }
  draw_tehai(0);
  // Small 10 x 15 digits from row 0 of the digits sheet, 10 px per digit.
  auto digit_at = [](int32_t x, int32_t y, int32_t d) { return board_matches(x, y, SHEET_DIGITS, 10 * d, 0, 10, 15); };
  // 7 over slot 0 (x 93): one digit at x + 14; kinds 2 likewise.
  EXPECT_TRUE(digit_at(107, 604, 7));
  EXPECT_TRUE(digit_at(107, 621, 2));
  // Only the two digits are drawn in slot 0's 38 x 32 area, so 1216 - 300 pixels stay marker.
  EXPECT_EQ(38 * 32 - 2 * 10 * 15, marker_pixels(93, 604, 38, 32));
  // 45 over slot 1 (x 130): two digits from x + 9.
  EXPECT_TRUE(digit_at(139, 604, 4));
  EXPECT_TRUE(digit_at(149, 604, 5));
  EXPECT_TRUE(digit_at(139, 621, 1));
  EXPECT_TRUE(digit_at(149, 621, 1));
  // 120 over slot 2 (x 167): three digits from x + 4; a kind count of 0 shows one 0.
  EXPECT_TRUE(digit_at(171, 604, 1));
  EXPECT_TRUE(digit_at(181, 604, 2));
  EXPECT_TRUE(digit_at(191, 604, 0));
  EXPECT_TRUE(digit_at(181, 621, 0));
  // Slots without counts show nothing.
  EXPECT_EQ(38 * 32, marker_pixels(204, 604, 38, 32));
}

TEST_F(Table, NoDiscardHintInRiichiButAClaimHintStillMarksItsTiles) {
  // No drawn tile is given, so slot 13 stays empty.
  put_hand(0, "1234567m123p111z");
  ai_slot_view[0][SLOT_VIEW_UKEIRE][5] = 12;
  ai_slot_view[0][SLOT_VIEW_UKEIRE_KINDS][5] = 3;
  ai_hint_slot = 5;
  // Riichi is expected to suppress both the arrow on hint slot 5 and the counts set for that slot.
  seat_player[0].riichi = 1;
  ai_hint_claim = CLAIM_CHI;
  ai_hint_claim_variant = 1;  // called 3m: partners 2m and 4m
  ai_hint_claim_hai = 3;
  option.show_ukeire = 1;
  draw_tehai(0);
  std::vector<std::vector<uint32_t>> before;
  // Reference pixels are grabbed before the AI choice is shown. Repeating the same draw with
  // show_ai_choice may then only add arrows.
  for (int32_t i = 0; i < 14; i++) before.push_back(grab(tehai_slot_x(i) + 11, 640, 16, 16));
  option.show_ai_choice = 1;
  draw_tehai(0);
  for (int32_t i = 0; i < 13; i++) {
    // In 1234567m, slot 1 holds 2m and slot 3 holds 4m, the partners of the called 3m.
    const bool marked = i == 1 || i == 3;
    EXPECT_EQ(marked, arrow_over(before[i], tehai_slot_x(i) + 11, 160)) << "slot " << i;
    if (!marked) {
      // Unmarked slots must be pixel-identical to the first draw.
      EXPECT_TRUE(before[i] == grab(tehai_slot_x(i) + 11, 640, 16, 16)) << "slot " << i;
    }
  }
  // The whole count strip over 13 slots stays marker even though show_ukeire is on.
  EXPECT_EQ(37 * 13 * 32, marker_pixels(93, 604, 37 * 13, 32)) << "no acceptance counts in riichi";
}

TEST_F(Table, TheArrowTurnsLightBlueWhenTheAiFoldsByADefenceRule) {
  struct Case {
    int32_t ai_flag, ai_reason, picture_y;
  };
  // Only (flag 10, reason 905) and (13, 1950) switch to the picture at row 192. A zero flag,
  // another reason or flag 20 keep row 160.
  const Case cases[] = {{10, 905, 192}, {13, 1950, 192}, {0, 905, 160}, {10, 805, 160}, {20, 905, 160}};
  for (const Case& c : cases) {
    SetUp();
    put_hand(0, "1234567m123p111z");
    ai_hint_slot = 2;
    draw_tehai(0);
    // The grab is taken without the AI choice and before the flag and reason are set.
    const std::vector<uint32_t> before = grab(tehai_slot_x(2) + 11, 640, 16, 16);
    option.show_ai_choice = 1;
    seat_player[0].ai_flag = c.ai_flag;
    seat_player[0].ai_reason = c.ai_reason;
    draw_tehai(0);
    EXPECT_TRUE(arrow_over(before, tehai_slot_x(2) + 11, c.picture_y)) << c.ai_flag << " " << c.ai_reason;
  }
}

TEST_F(Table, ClaimHintsMarkThePartnerTiles) {
  struct Case {
    int32_t claim, variant, hai;
    const char* hand;
    std::vector<int32_t> marked;
  };
  // Worked: "3505p" parses to 3p, 5p, red 5p, 5p. Variant 1 on 4p therefore marks 3p in slot 0 and
  // the red five in slot 2, ahead of the plain 5p in slot 1.
  const Case cases[] = {
      // Chi: the first slot of each partner, a red five before a plain one.
      {CLAIM_CHI, 0, 15, "3466778p", {2, 4}},
      {CLAIM_CHI, 1, 14, "3505p", {0, 2}},
      {CLAIM_CHI, 2, 17, "5506p", {2, 3}},
      // Pon on 5s: the red five first, then the first plain one.
      {CLAIM_PON, 0, 25, "5505s", {0, 2}},
      {CLAIM_PON, 0, 25, "555s", {0, 1}},
      {CLAIM_KAN, 0, 9, "1999m", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SetUp();
    put_hand(0, c.hand);
    ai_hint_claim = c.claim;
    ai_hint_claim_variant = c.variant;
    ai_hint_claim_hai = c.hai;
    draw_tehai(0);
    std::vector<std::vector<uint32_t>> before;
    for (int32_t i = 0; i < 14; i++) before.push_back(grab(tehai_slot_x(i) + 11, 640, 16, 16));
    option.show_ai_choice = 1;
    draw_tehai(0);
    for (int32_t i = 0; i < 13; i++) {
      // Slots past the end of the hand are skipped.
      if (seat_tehai[0].hai[i] == 0) continue;
      bool want = false;
      for (int32_t m : c.marked) want |= m == i;
      EXPECT_EQ(want, arrow_over(before[i], tehai_slot_x(i) + 11, 160)) << c.hand << " slot " << i;
    }
  }
}

// ---- Melds -------------------------------------------------------------------------------------

TEST_F(Table, PonFromThePreviousSeatOnSeat0LiesLeftAndShowsTheRedFiveInPosition1) {
  // Tile 15 is 5p. Called position 2 puts the lying tile first at 617, 7 px lower than the
  // standing tiles at 667.
  put_meld(0, 0, NAKI_PON, 15, 2, 1);
  draw_tehai(0);
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 617, 674, 15, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 655, 667, 15, 1, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 686, 667, 15, 0));
}

TEST_F(Table, RedFivesInMelds) {
  struct Case {
    int32_t type, called_pos, aka;
    int32_t red[3];  // by position from seat 0's left; for a kan pair: outer only
    int32_t inner_red;
  };
  // aka selects which copy is red. The table lists where that copy ends up: red[] holds the outer
  // tile of a kan pair, and inner_red holds the inner one.
  const Case cases[] = {
      {NAKI_PON, 0, 1, {1, 0, 0}, 0},  // called tile at position 2: the red one at 0
      {NAKI_PON, 1, 2, {0, 1, 0}, 0},  // the called tile itself
      {NAKI_MINKAN, 0, 2, {0, 0, 1}, 0},
      {NAKI_MINKAN, 0, 3, {0, 0, 0}, 1},
      {NAKI_MINKAN, 2, 1, {0, 1, 0}, 0},
      {NAKI_ANKAN, 0, 1, {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    put_meld(0, 0, c.type, 5, c.called_pos, c.aka);
    draw_tehai(0);
    // Worked: called position 0 puts the lying tile at position 2, while a closed kan turns
    // position 1.
    const int32_t lying = c.type == NAKI_ANKAN ? 1 : 2 - c.called_pos;
    // x starts at 617 and advances 38 past a lying tile and 31 past a standing one.
    int32_t x = 617;
    for (int32_t j = 0; j < 3; j++) {
      const bool turned = j == lying;
      // Positions 0 and 2 of a closed kan must be backs.
      if (c.type == NAKI_ANKAN && j != 1) {
        EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_BACK, x, 667, 5, 0, 0, 0, 31));
      } else if (turned) {
        EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, x, 674, 5, c.red[j], 0, 0, 38))
            << c.type << " aka " << c.aka << " position " << j;
        if (c.type != NAKI_PON) {
          // Kans stack a second lying tile 31 px above the outer one, checked over its 38 x 31
          // block.
          EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, x, 643, 5, c.inner_red, 0, 0, 38, 31))
              << c.type << " aka " << c.aka << " inner";
        }
      } else {
        EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, x, 667, 5, c.red[j], 0, 0, 31))
            << c.type << " aka " << c.aka << " position " << j;
      }
      x += turned ? 38 : 31;
    }
  }
}

TEST_F(Table, ChiShowsTheCalledTileFirstAndItsRedFive) {
  put_meld(0, 0, NAKI_CHI, 13, 2, 1);  // 3-4-5p, 5p called, the red one
  draw_tehai(0);
  // The called 5p lies first with its red face, and 3p and 4p follow standing.
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 617, 674, 15, 1, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 655, 667, 13, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 686, 667, 14, 0));

  // Seat 1 reads it the other way: the higher tiles on top, the called tile last.
  put_meld(1, 0, NAKI_CHI, 13, 0);
  draw_tehai(1);
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 3, 15, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 34, 14, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 686, 65, 13));
}

TEST_F(Table, AddedKanOnSeat1ShowsItsInnerTileRed) {
  // Aka 3 on an open kan of 5s makes the inner tile of the stacked pair the red one.
  put_meld(1, 0, NAKI_MINKAN, 25, 1, 3);
  draw_tehai(1);
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 3, 25, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 686, 34, 25, 0, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 655, 34, 25, 1, 0, 0, 31, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 72, 25));
}

TEST_F(Table, RobbedClosedKanOnSeat3HasBacksAtTheEndsAndAPinkInnerTile) {
  // Tile 31 in the robbed closed kan; the stacked inner tile uses the pink face set.
  put_meld(3, 0, NAKI_ANKAN_ROBBED, 31);
  draw_tehai(3);
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_BACK, 2, 602, 31, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 2, 633, 31, 0, 0, 0, 31, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_PINK, 33, 633, 31, 0, 0, 0, 0, 38));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_BACK, 2, 671, 31));
}

TEST_F(Table, MeldsLieApartByTheSeatsStep) {
  // Seat 2: pon from the next seat, drawn leftwards from x 103; the called tile leftmost.
  put_meld(2, 0, NAKI_PON, 7, 0);
  put_meld(2, 1, NAKI_PON, 8, 1);
  draw_tehai(2);
  // Each tile drawn after the one to its right covers that tile's first pixel column.
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 72, 0, 7, 0, 1));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 41, 0, 7, 0, 1));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 3, 0, 7));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 175, 0, 8, 0, 1));  // 103 further right
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 137, 0, 8, 0, 1));

  // Seat 1: 106 px apart, but a chi's called tile takes 41.
  put_meld(1, 0, NAKI_CHI, 21, 0);
  put_meld(1, 1, NAKI_PON, 31, 1);
  draw_tehai(1);
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 112, 31, 0, 0, 0, 0, 31));

  // Seat 3: 103 px apart upwards, the lower meld drawn last over the upper one.
  put_meld(3, 0, NAKI_PON, 1, 1);
  put_meld(3, 1, NAKI_PON, 2, 0);
  draw_tehai(3);
  // Seat 3's first meld sits at 602 and the second 103 px higher, at 499.
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 2, 602, 1, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 2, 499, 2, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 2, 561, 2, 0, 0, 0, 0, 41));
}

TEST_F(Table, ANewMeldSlidesInFourUnitsPerFrame) {
  put_meld(0, 0, NAKI_PON, 31, 1);
  // Seat 0's counter starts at 16 and a counter on seat 2 at 2, to show that counters of seats not
  // drawn are lowered as well.
  seat_naki[0].slide[0] = 16;
  seat_naki[2].slide[1] = 2;
  draw_tehai(0);
  // At 16 the tile is 32 px left of its resting x, 720 - 103, so each unit is 2 px.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 720 - 103 - 32, 667, 31, 0, 0, 0, 31));
  EXPECT_EQ(16, seat_naki[0].slide[0]) << "drawing leaves the counters as they are";
  table_frame_with(draw_table);
  EXPECT_EQ(12, seat_naki[0].slide[0]) << "a frame of the table lowers every seat's counters by four";
  // 2 - 4 is held at 0.
  EXPECT_EQ(0, seat_naki[2].slide[1]);
  // Drawn last in the frame, seat 0 already sees the counter three units lower.
  EXPECT_TRUE(tile_on_board(HAI_DIR_BOTTOM, HAI_FACE_MEDIUM, 720 - 103 - 26, 667, 31, 0, 0, 0, 31));
  // Three more frames lower 12 to 8, 4 and then 0.
  for (int32_t f = 0; f < 3; f++) table_frame_with(draw_table);
  EXPECT_EQ(0, seat_naki[0].slide[0]);
}

// ---- Other seats' hands ------------------------------------------------------------------------

TEST_F(Table, ConcealedHandsOfTheOtherSeats) {
  // The same 13-tile hand with 7s drawn goes to each of the three other seats.
  put_hand(1, "1234567m123p111z", "7s");
  put_hand(2, "1234567m123p111z", "7s");
  put_hand(3, "1234567m123p111z", "7s");
  draw_tehai(1);
  draw_tehai(2);
  draw_tehai(3);
  // Face down: standing tiles; slot 13 46 px beyond slot 12 past four empty meld slots.
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_LARGE, 701, 529, 1));
  // 372 is 12 slots of 31 px, and slot 13 adds 46 more.
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_LARGE, 701, 529 - 46 - 372, 27, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_LARGE, 559, 0, 1, 0, 1));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_LARGE, 513 - 372, 0, 27));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_LARGE, 2, 111, 1, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_LARGE, 2, 111 + 46 + 372, 27));

  // Shown: medium faces, the rows moved 13 px; a narrow gap and a meld move slot 13.
  SetUp();
  // Ten tiles and one pon per seat with a narrow gap, drawn face up.
  put_hand(1, "1234567m123p", "7s");
  put_hand(2, "1234567m123p", "7s");
  put_hand(3, "1234567m123p", "7s");
  for (int32_t s = 1; s < 4; s++) {
    put_meld(s, 0, NAKI_PON, 35, 1);
    seat_player[s].drawn_gap_narrow = 1;
  }
  option.show_com_tehai = 1;
  for (int32_t s = 1; s < 4; s++) draw_tehai(s);
  // Face-up rows start 13 px further along (542 against 529). 279 is 9 slots of 31 px, and the
  // drawn tile is one 31 px step beyond.
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 542, 1, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 542 - 31 - 279, 27, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 559, 0, 1, 0, 1));
  EXPECT_TRUE(tile_on_board(HAI_DIR_TOP, HAI_FACE_MEDIUM, 528 - 279, 0, 27));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 2, 124, 1, 0, 0, 0, 0, 31));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 2, 124 + 31 + 279, 27));
}

TEST_F(Table, ATileUpOnlyBecauseTheHandIsDownDropsOnTheWinScreen) {
  for (int32_t scene : {SCENE_AGARI, SCENE_CHOMBO}) {
    SetUp();
    scene_code = scene;
    put_hand(1, "1234567m123p111z", "7s");
    put_hand(3, "1234567m123p111z", "7s");
    seat_player[1].tehai_down = seat_player[3].tehai_down = 1;
    draw_tehai(1);
    draw_tehai(3);
    // Only the win scene drops the drawn tile 13 px; the chombo scene leaves it in place.
    const int32_t drop = scene == SCENE_AGARI ? 13 : 0;
    EXPECT_TRUE(tile_on_board(HAI_DIR_RIGHT, HAI_FACE_MEDIUM, 679, 529 - 46 - 372 + drop, 27, 0, 0, 0, 0, 31))
        << scene;
    EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 2, 111 + 46 + 372 + drop, 27)) << scene;
    EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_LARGE, 2, 111, 1, 0, 0, 0, 0, 31)) << "the rest stays down";
  }
}

// ---- Layers and overlays -----------------------------------------------------------------------

TEST_F(Table, AHandIsSortedWhenItsDelayRunsOut) {
  // 9m 1m 5p 3m are tiles 9, 1, 15 and 3, left unsorted.
  put_hand(2, "9m1m5p3m");
  seat_kawa[2].sort_delay = 2;
  table_frame_with(draw_table);
  // After one frame the delay is 1 and the order is unchanged.
  EXPECT_EQ(9, seat_tehai[2].hai[0]);
  EXPECT_EQ(1, seat_kawa[2].sort_delay);
  table_frame_with(draw_table);
  EXPECT_EQ(0, seat_kawa[2].sort_delay);
  // When the delay reaches 0 the hand is sorted by tile number.
  EXPECT_EQ(1, seat_tehai[2].hai[0]);
  EXPECT_EQ(3, seat_tehai[2].hai[1]);
}

TEST_F(Table, ShadowsLieUnderEveryTileAndFollowTheSlideBeforeItFalls) {
  put_hand(2, "1m");
  // Seat 3's discard gets slide 8, next to seat 2's one-tile hand.
  put_discard(3, 1, {.slide = 8});
  table_frame_with(draw_table);
  const pf_surface* bg = sheet(SHEET_BACKGROUND);
  // The shadow colour is read from the background sheet at (80, 0).
  const uint32_t shadow = pf_pixel(bg, 80, 0);
  // The top seat's standing tile at (559, 0): its 8 x 16 strip at (591, 36).
  EXPECT_TRUE(board_matches(591, 36, SHEET_BACKGROUND, 80, 0, 8, 16));
  // Seat 3's discard: the shadow was laid with slide 8, the tile drawn after three seats lowered
  // it to 5.
  EXPECT_EQ(shadow, pf_pixel(board_surface, 213 - 8 + 39 + 4, 257 + 16 + 14 + 30));
  EXPECT_TRUE(tile_on_board(HAI_DIR_LEFT, HAI_FACE_MEDIUM, 213 - 5, 257 + 10, 1));
  // One frame has lowered the slide from 8 to 4.
  EXPECT_EQ(4, seat_kawa[3].slide[0]);
}

TEST_F(Table, BannerAboveTheButtonsAndItsCountdown) {
  banner_id = BANNER_CHOMBO_FORGIVEN;
  banner_frames = 2;
  // A button in the list moves the banner up from 607 to 557.
  button_list[0] = 1;
  table_frame_with(draw_banner);
  EXPECT_TRUE(board_matches(119, 557, SHEET_BANNERS, 0, 480, 470, 30));
  // The column just right of the 470 px banner stays marker for all 30 rows.
  EXPECT_EQ(30, marker_pixels(589, 557, 1, 30)) << "470 px wide";
  // With two frames, the banner is still set after one frame.
  EXPECT_EQ(BANNER_CHOMBO_FORGIVEN, banner_id);
  SetUp();
  banner_id = BANNER_NO_YAKU;
  banner_frames = 1;
  table_frame_with(draw_banner);
  EXPECT_TRUE(board_matches(119, 607, SHEET_BANNERS, 0, 120, 217, 30));
  EXPECT_EQ(30, marker_pixels(336, 607, 1, 30)) << "217 px wide";
  // With one frame, the banner is cleared and its counter reaches 0.
  EXPECT_EQ(BANNER_NONE, banner_id);
  EXPECT_EQ(0, banner_frames);
  // A banner given no frames shows once and goes.
  banner_id = BANNER_FURITEN;
  banner_frames = 0;
  table_frame_with(draw_banner);
  EXPECT_EQ(BANNER_NONE, banner_id);
  SetUp();
  table_frame_with(draw_banner);
  // With no banner set, nothing is drawn.
  EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H));
}

TEST_F(Table, KeyNoticeWidthByParityAndItsCountdown) {
  // Odd key_notice 7 uses the 135 px picture at sheet row 210; even 6 uses the 150 px one at row
  // 180.
  key_notice = 7;
  key_notice_frames = 2;
  table_frame_with(draw_key_notice);
  EXPECT_TRUE(board_matches(10, 680, SHEET_BANNERS, 320, 210, 135, 30));
  EXPECT_EQ(30, marker_pixels(145, 680, 1, 30));
  // Each frame lowers key_notice_frames by one.
  EXPECT_EQ(1, key_notice_frames);
  SetUp();
  key_notice = 6;
  key_notice_frames = 1;
  table_frame_with(draw_key_notice);
  EXPECT_TRUE(board_matches(10, 680, SHEET_BANNERS, 320, 180, 150, 30));
  EXPECT_EQ(0, key_notice_frames);
  SetUp();
  table_frame_with(draw_key_notice);
  EXPECT_EQ(30 * 150, marker_pixels(10, 680, 150, 30)) << "gone once its frames ran out";
}

TEST_F(Table, WinForfeitedLabel) {
  // A forfeited win on seat 0 draws its 100 x 30 label on the banner row at 607.
  seat_player[0].agari_houki = 1;
  draw_table();
  EXPECT_TRUE(board_matches(119, 607, SHEET_BANNERS, 330, 330, 100, 30));
}

TEST_F(Table, SideMenuLinesFollowTheOptionsAndMarkTheLineUnderTheMouse) {
  // Mode 2 is expected to give the C line the same-turn furiten caption.
  option.hai_status_mode = 2;
  option.tsumogiri_color = 1;
  option.show_fu_detail = 0;
  option.show_ai_choice = 1;
  option.show_ai_explain = 0;
  option.show_ukeire = 1;
  mouse_x = 45 + 16;
  mouse_y = 140 + 16;
  draw_side_menu();
  // Three probes: white inside the frame, black on its top rim, and row 330 left as marker.
  EXPECT_EQ(PF_WHITE, pf_pixel(board_surface, 100, 320)) << "white inside the frame";
  EXPECT_EQ(PF_BLACK, pf_pixel(board_surface, 100, 20)) << "black rim";
  EXPECT_EQ(kMarker, pf_pixel(board_surface, 100, 330)) << "bottom edge excluded";
  EXPECT_TRUE(text_on_board(185, 40, "〇 対局終了"));
  EXPECT_TRUE(text_on_board(45, 80, "〇 Z：手牌の開閉"));
  EXPECT_TRUE(text_on_board(45, 110, "〇 X：牌山の開閉"));
  EXPECT_TRUE(text_on_board(45, 170, "〇 V：ツモ切り：表示"));
  EXPECT_TRUE(text_on_board(45, 200, "〇 B：符計算：非表示"));
  EXPECT_TRUE(text_on_board(45, 230, "〇 A：AI 捨牌：表示"));
  EXPECT_TRUE(text_on_board(45, 260, "〇 S：AI 説明：非表示"));
  EXPECT_TRUE(text_on_board(45, 290, "〇 D：受け入れ牌数：表示"));
  // The hovered line gets the filled circle over its first character, the rest stays.
  EXPECT_TRUE(text_on_board(45, 140, "●"));
  EXPECT_FALSE(text_on_board(45, 140, "〇"));
  EXPECT_FALSE(text_on_board(45, 170, "●"));

  // One pixel outside the box: no mark.
  SetUp();
  option.hai_status_mode = 2;
  // One pixel further right, at 45 + 17, the line is not hovered and shows its hollow circle with
  // the full caption.
  mouse_x = 45 + 17;
  mouse_y = 140;
  draw_side_menu();
  EXPECT_TRUE(text_on_board(45, 140, "〇 C：場の牌 (3 / 7)：同巡フリテン"));
}

TEST_F(Table, EscButtonHidesBehindTheTopSeatsMeldUnlessTheMouseIsNear) {
  struct Case {
    int32_t meld, mx, my;
    bool drawn;
  };
  // Without a top-seat meld the button is always drawn. With one, the mouse at (100, 100) brings
  // it back, while (101, 50) and (700, 700) leave it hidden.
  const Case cases[] = {{0, 700, 700, true}, {1, 700, 700, false}, {1, 100, 100, true}, {1, 101, 50, false}};
  for (const Case& c : cases) {
    SetUp();
    if (c.meld) put_meld(2, 0, NAKI_PON, 31, 1);
    mouse_x = c.mx;
    mouse_y = c.my;
    draw_esc_button();
    EXPECT_EQ(c.drawn, text_on_board(14, 16, "Esc")) << c.meld << " " << c.mx << "," << c.my;
    // The black pixel at (25, 10) is expected exactly when the Esc text is.
    EXPECT_EQ(c.drawn, pf_pixel(board_surface, 25, 10) == PF_BLACK);
  }
}

TEST_F(Table, ExplanationLinesAreDrawnWhereTheLogLayoutPutsThem) {
  seat_player[1].chara_id = 12;
  // One line is added for seat 1, whose character id 12 supplies the tag drawn above it.
  ai_explain_add(1, "・牌効率を重視し、字牌を捨てる");
  option.show_ai_explain = 1;
  option.show_ukeire = 1;
  mouse_y = 500;
  draw_ai_explain(1);
  // The line is at y 564 and the tag 24 px above it, at 540.
  EXPECT_TRUE(text_on_board(120, 564, "・牌効率を重視し、字牌を捨てる"));
  EXPECT_TRUE(text_on_board(120, 540, chara_tag[12]));
  SetUp();
  ai_explain_add(1, "・牌効率を重視し、字牌を捨てる");
  option.show_ai_explain = 1;
  // After SetUp, show_ukeire is back at its reset value and the mouse is at 600; the test expects
  // nothing to be drawn.
  mouse_y = 600;
  draw_ai_explain(1);
  EXPECT_EQ(PF_BOARD_W * PF_BOARD_H, marker_pixels(0, 0, PF_BOARD_W, PF_BOARD_H));
}

}  // namespace
