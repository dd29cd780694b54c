#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw/draw.h"
#include "draw/graphics.h"
#include "platform/platform.h"
#include "tests/support/headless_board.h"

namespace {

constexpr uint32_t kMarker = 0x123456;

class Draw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { headless_board_start(); }
  static void TearDownTestSuite() { headless_board_stop(); }
  void SetUp() override { pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, kMarker); }

  // The w x h block at (dx, dy) of the board equals the block at (sx, sy) of the sheet.
  static bool copied(int32_t dx, int32_t dy, int32_t sheet_id, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; y++)
      for (int32_t x = 0; x < w; x++)
        if (pf_pixel(board_surface, dx + x, dy + y) != pf_pixel(sheet(sheet_id), sx + x, sy + y)) return false;
    return true;
  }
  // Pixels of the board that are no longer the marker.
  static int32_t drawn_pixels() {
    int32_t n = 0;
    for (int32_t y = 0; y < PF_BOARD_H; y++)
      for (int32_t x = 0; x < PF_BOARD_W; x++) n += pf_pixel(board_surface, x, y) != kMarker;
    return n;
  }
};

TEST_F(Draw, NumbersKeepTheirDigitCountAndShowMinusWhereADigitIsNegative) {
  struct Case {
    int32_t value, digits;
    std::vector<int32_t> cells;  // 10 is the minus sign
  };
  const Case cases[] = {
      {64, 3, {0, 6, 4}}, {1000, 3, {0, 0, 0}}, {1234, 3, {2, 3, 4}}, {-5, 3, {0, 0, 10}}, {-25, 3, {0, 10, 10}},
      {7, 1, {7}},
  };
  for (const Case& c : cases) {
    SetUp();
    draw_number(685, 0, c.value, c.digits);
    for (size_t i = 0; i < c.cells.size(); i++)
      EXPECT_TRUE(copied(685 + 10 * static_cast<int32_t>(i), 0, SHEET_DIGITS, 10 * c.cells[i], 0, 10, 15))
          << c.value << " position " << i;
    EXPECT_EQ(10 * 15 * c.digits, drawn_pixels()) << c.value;
  }
}

TEST_F(Draw, BoxesAreNineSlices) {
  draw_box(0, 100, 100, 1, 1);
  EXPECT_TRUE(copied(100, 100, SHEET_BOX, 0, 0, 20, 20));
  EXPECT_EQ(400, drawn_pixels());

  SetUp();
  draw_box(1, 200, 200, 2, 2);
  EXPECT_TRUE(copied(200, 200, SHEET_BOX, 60, 0, 20, 20));
  EXPECT_TRUE(copied(220, 200, SHEET_BOX, 100, 0, 20, 20));
  EXPECT_TRUE(copied(200, 220, SHEET_BOX, 60, 40, 20, 20));
  EXPECT_TRUE(copied(220, 220, SHEET_BOX, 100, 40, 20, 20));

  SetUp();
  draw_box(0, 0, 0, 3, 3);
  EXPECT_TRUE(copied(20, 20, SHEET_BOX, 20, 20, 20, 20)) << "the middle piece";
  EXPECT_TRUE(copied(40, 20, SHEET_BOX, 40, 20, 20, 20)) << "the right edge";
}

TEST_F(Draw, TileSpritesByOrientationAndFaceSet) {
  struct Case {
    int32_t orientation, face_set, sheet_id, sx, sy, w, h, dy;
  };
  // The 5 of circles: cell column 4, row 1; turned faces take the suit as the column and the
  // number as the row, so the same tile is column 1, row 4 there.
  const Case cases[] = {
      {0, 0, SHEET_HAI_MEDIUM, 128, 52, 32, 52, 0},
      {1, 3, SHEET_HAI_MEDIUM_GREY, 320 + 39, 180, 39, 45, 0},
      {2, 4, SHEET_HAI_MEDIUM_PINK, 128, 208 + 52, 32, 52, 0},
      {3, 0, SHEET_HAI_MEDIUM, 476 + 39, 180, 39, 45, 0},
      {4, 3, SHEET_HAI_MEDIUM, 128, 52, 32, 38, -14},  // cut faces always from the plain sheet
      {5, 0, SHEET_HAI_MEDIUM, 128, 208 + 52, 32, 38, -14},
      {0, 1, SHEET_HAI_BACK, 32, 0, 32, 52, 0},
      {3, 1, SHEET_HAI_BACK, 0, 52, 39, 45, 0},
      {0, 2, SHEET_HAI_LARGE, 152, 62, 38, 62, 0},
      {10, 2, SHEET_HAI_LARGE, 152, 248 + 62, 38, 62, 0},
      {1, 2, SHEET_HAI_BACK, 81, 0, 17, 58, 0},
      {2, 2, SHEET_HAI_BACK, 0, 0, 32, 52, 0},
      {3, 2, SHEET_HAI_BACK, 64, 0, 17, 58, 0},
      {7, 5, SHEET_HAI_HELP, 128, 52, 32, 52, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    const bool turned = c.orientation == 1 || c.orientation == 3;
    draw_hai(c.orientation, c.face_set, 300, 300, turned ? 1 : 4, turned ? 4 : 1);
    EXPECT_TRUE(copied(300, 300 + c.dy, c.sheet_id, c.sx, c.sy, c.w, c.h))
        << "orientation " << c.orientation << " face set " << c.face_set;
    EXPECT_EQ(c.w * c.h, drawn_pixels()) << "orientation " << c.orientation << " face set " << c.face_set;
  }
}

TEST_F(Draw, OutsideTheTablesNothingIsDrawn) {
  for (int32_t face_set : {6, 7, -1}) draw_hai(0, face_set, 100, 100, 0, 0);
  for (int32_t orientation : {6, 9, 11, -1}) draw_hai(orientation, 0, 100, 100, 0, 0);
  draw_hai(4, 1, 100, 100, 0, 0);  // backs have no cut faces
  draw_hai(4, 2, 100, 100, 0, 0);
  draw_hai_shadow(0, 6, 100, 100);
  draw_hai_shadow(6, 0, 100, 100);
  EXPECT_EQ(0, drawn_pixels());
}

TEST_F(Draw, ShadowsNarrowAtTheRightEdge) {
  struct Case {
    int32_t orientation, face_set, x, y, dx, dy, w, h;
  };
  const Case cases[] = {
      {0, 0, 679, 100, 711, 114, 8, 38},  // 679 + 40 < 720: full width
      {0, 0, 690, 100, 722, 114, 2, 38},  // reaches the edge: 2 px (and off the board)
      {2, 1, 400, 100, 432, 114, 8, 38},
      {1, 0, 400, 100, 439, 114, 8, 31},
      {3, 4, 673, 100, 712, 114, 2, 31},
      {4, 0, 400, 100, 432, 100, 8, 38},
      {0, 2, 400, 100, 438, 144, 10, 18},
      {10, 2, 400, 100, 438, 116, 10, 46},
      {1, 2, 400, 100, 417, 120, 2, 38},
      {2, 2, 400, 100, 432, 136, 8, 16},
      {3, 2, 400, 100, 417, 120, 8, 38},
  };
  for (const Case& c : cases) {
    SetUp();
    draw_hai_shadow(c.orientation, c.face_set, c.x, c.y);
    const int32_t visible_w = std::max(0, std::min(c.w, PF_BOARD_W - c.dx));
    EXPECT_TRUE(copied(c.dx, c.dy, SHEET_BACKGROUND, 80, 0, visible_w, c.h)) << "orientation " << c.orientation;
    EXPECT_EQ(visible_w * c.h, drawn_pixels()) << "orientation " << c.orientation << " at x " << c.x;
  }
  // A medium tile at x 690 ends at 722: its 2 px shadow lies past the board and nothing wraps.
  SetUp();
  draw_hai_shadow(0, 0, 686, 100);
  EXPECT_EQ(2 * 38, drawn_pixels());
}

}  // namespace
