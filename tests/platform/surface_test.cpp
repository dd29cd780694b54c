// Blits, fills, rounded rectangles, lines, BMP loading and PNG screenshots.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

namespace {

// Owns one pf_surface and destroys it when the scope ends; copying is deleted so no surface is
// destroyed twice, and the conversions let it be passed straight to the pf_ calls and read through
// ->.
struct surface_ptr {
  pf_surface* s;
  explicit surface_ptr(pf_surface* p) : s(p) {}
  ~surface_ptr() { pf_surface_destroy(s); }
  surface_ptr(const surface_ptr&) = delete;
  surface_ptr& operator=(const surface_ptr&) = delete;
  pf_surface* operator->() const { return s; }
  operator pf_surface*() const { return s; }
};

// Every pixel different, so a misplaced copy shows.
void fill_pattern(pf_surface* s, uint32_t salt) {
  // Rows are y-major, so pixel (x, y) sits at px[y * w + x]; the same layout is assumed by
  // pixels() and reference_blit().
  for (int32_t y = 0; y < s->h; ++y) {
    for (int32_t x = 0; x < s->w; ++x) {
      // The large odd multiplier scatters neighbouring (x, y, salt) sums, and the mask keeps the
      // 24 low bits, the colour part of each pixel value.
      s->px[y * s->w + x] = ((salt + static_cast<uint32_t>(y) * 977u + static_cast<uint32_t>(x) * 31u) * 2654435761u) & 0xFFFFFF;
    }
  }
}

std::vector<uint32_t> pixels(const pf_surface* s) {
  // Copies the whole buffer, w * h entries, with the product taken in size_t rather than int32_t.
  return std::vector<uint32_t>(s->px, s->px + static_cast<size_t>(s->w) * s->h);
}

// The blit as its definition says, one destination pixel at a time.
std::vector<uint32_t> reference_blit(const pf_surface* dst, int64_t dx, int64_t dy,
                                     const std::vector<uint32_t>& src_px, int32_t sw, int32_t sh,
                                     int64_t sx, int64_t sy, int64_t w, int64_t h, pf_rop rop) {
  // Starts from a copy of the destination, so every pixel the block does not reach must stay as it
  // was.
  std::vector<uint32_t> out = pixels(dst);
  for (int64_t ty = 0; ty < dst->h; ++ty) {
    for (int64_t tx = 0; tx < dst->w; ++tx) {
      // Each destination pixel is mapped back to its offset in the block; 64-bit arithmetic keeps
      // the far cases, such as INT32_MIN minus a positive offset, exact.
      int64_t i = tx - dx, j = ty - dy;
      if (i < 0 || j < 0 || i >= w || j >= h) continue;
      int64_t fx = sx + i, fy = sy + j;
      // A block pixel whose source lies off the source is skipped, not copied. For "source left
      // edge" (dx 10, sx -4, w 10), destination columns 10..13 map to source -4..-1 and stay
      // unchanged, while 14..19 take source columns 0..5.
      if (fx < 0 || fy < 0 || fx >= sw || fy >= sh) continue;
      // Reads from src_px, a separate copy, so a blit within one surface is checked against the
      // pixels as they were before it.
      uint32_t s = src_px[fy * sw + fx];
      uint32_t& d = out[ty * dst->w + tx];
      // Any rop other than COPY and AND is treated as OR.
      d = rop == PF_ROP_COPY ? s : rop == PF_ROP_AND ? (d & s) : (d | s);
    }
  }
  return out;
}

// A block of w x h pixels taken from (sx, sy) in the source and placed at (dx, dy) in the
// destination; any value may lie off either surface or be negative.
struct blit_case {
  const char* name;
  int32_t dx, dy, sx, sy, w, h;
};

// Source 40 x 30, destination 50 x 45: blocks hanging over each edge of either surface.
const blit_case BLIT_CASES[] = {
    {"inside", 5, 6, 3, 4, 10, 8},
    {"source left edge", 10, 10, -4, 2, 10, 5},
    {"source top edge", 10, 10, 2, -3, 5, 10},
    {"source right edge", 10, 10, 35, 2, 12, 5},
    {"source bottom edge", 10, 10, 2, 26, 5, 12},
    {"destination left edge", -6, 10, 2, 2, 10, 5},
    {"destination top edge", 10, -7, 2, 2, 5, 10},
    {"destination right edge", 45, 10, 2, 2, 12, 5},
    {"destination bottom edge", 10, 40, 2, 2, 5, 12},
    {"all edges at once", -3, -2, -5, -4, 100, 100},
    {"source wholly left", 0, 0, -20, 0, 10, 10},
    {"source wholly below", 0, 0, 0, 30, 10, 10},
    {"destination wholly right", 50, 0, 0, 0, 10, 10},
    {"destination wholly above", 0, -10, 0, 0, 10, 10},
    {"empty block", 0, 0, 0, 0, 0, 5},
    {"negative size", 0, 0, 0, 0, -5, 5},
    {"far coordinates", INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX},
    {"far negative source with huge block", 0, 0, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
};

class BlitClipping : public ::testing::TestWithParam<blit_case> {};

// Fresh surfaces for each rop, since pf_blit changes the destination; the whole destination is
// compared, so a stray write outside the clipped block fails too.
TEST_P(BlitClipping, MatchesThePixelByPixelDefinitionForEveryRop) {
  const blit_case& c = GetParam();
  for (pf_rop rop : {PF_ROP_COPY, PF_ROP_AND, PF_ROP_OR}) {
    surface_ptr src(pf_surface_create(40, 30));
    surface_ptr dst(pf_surface_create(50, 45));
    fill_pattern(src, 1);
    fill_pattern(dst, 2);
    std::vector<uint32_t> want = reference_blit(dst, c.dx, c.dy, pixels(src), src->w, src->h, c.sx,
                                                c.sy, c.w, c.h, rop);
    // pf_blit takes the same int32 values the reference widened to 64 bits.
    pf_blit(dst, c.dx, c.dy, src, c.sx, c.sy, c.w, c.h, rop);
    EXPECT_EQ(pixels(dst), want) << c.name << ", rop " << rop;
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, BlitClipping, ::testing::ValuesIn(BLIT_CASES));

// Source and destination are one surface; the expected result is built from the snapshot `before`,
// so it is the block copied out first and then written back.
TEST(Blit, WithinOneSurfaceOverlappingBlocksMoveAsIfCopiedFirst) {
  const blit_case moves[] = {
      {"down right", 7, 5, 3, 2, 20, 15}, {"up left", 2, 1, 6, 7, 20, 15},
      {"right in the same rows", 9, 4, 4, 4, 20, 10}, {"left in the same rows", 1, 4, 6, 4, 20, 10},
  };
  // The four moves overlap in each direction and within the same rows, where a copy walking the
  // wrong way would read pixels it has already overwritten.
  for (const blit_case& c : moves) {
    for (pf_rop rop : {PF_ROP_COPY, PF_ROP_AND, PF_ROP_OR}) {
      surface_ptr s(pf_surface_create(40, 30));
      fill_pattern(s, 3);
      std::vector<uint32_t> before = pixels(s);
      std::vector<uint32_t> want =
          reference_blit(s, c.dx, c.dy, before, s->w, s->h, c.sx, c.sy, c.w, c.h, rop);
      pf_blit(s, c.dx, c.dy, s, c.sx, c.sy, c.w, c.h, rop);
      EXPECT_EQ(pixels(s), want) << c.name << ", rop " << rop;
    }
  }
}

// A 16 x 16 mark drawn transparently: the mask (black where the mark is, white around it)
// with AND, then the mark (black around it) with OR, both from a sheet.
TEST(Blit, MaskAndThenPictureOrShowsTheMarkOverAnyBackground) {
  surface_ptr sheet(pf_surface_create(160, 270));
  pf_fill_rect(sheet, 0, 0, 160, 270, 0xFF00FF);
  // The mask lies 16 rows below the picture in the same columns.
  const int32_t mask_x = 130, mask_y = 176, pic_x = 130, pic_y = 160;
  // An 8-column shape, x 4..11 and y 2..13, with its top-left corner cut by y + x >= 8: (4, 2) is
  // outside, (6, 2) inside.
  auto in_mark = [](int32_t x, int32_t y) { return x >= 4 && x < 12 && y >= 2 && y + x >= 8 && y < 14; };
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      bool m = in_mark(x, y);
      sheet->px[(mask_y + y) * sheet->w + mask_x + x] = m ? PF_BLACK : PF_WHITE;
      sheet->px[(pic_y + y) * sheet->w + pic_x + x] = m ? 0xE02010 : PF_BLACK;
    }
  }
  for (uint32_t background : {0x1E6432u, PF_WHITE}) {  // table green, white page
    surface_ptr board(pf_surface_create(PF_BOARD_W, PF_BOARD_H));
    pf_fill_rect(board, 0, 0, PF_BOARD_W, PF_BOARD_H, background);
    const int32_t at_x = 104, at_y = 640;
    // AND with the mask turns the mark's pixels black and keeps the background under the mask's
    // white.
    pf_blit(board, at_x, at_y, sheet, mask_x, mask_y, 16, 16, PF_ROP_AND);
    // OR with the picture then adds the mark's colour where the mask left black, and its black
    // surround leaves the background as it was.
    pf_blit(board, at_x, at_y, sheet, pic_x, pic_y, 16, 16, PF_ROP_OR);
    // The checked area reaches 2 pixels past the 16 x 16 block on each side, so writes beyond it
    // are caught.
    for (int32_t y = -2; y < 18; ++y) {
      for (int32_t x = -2; x < 18; ++x) {
        bool inside = x >= 0 && y >= 0 && x < 16 && y < 16 && in_mark(x, y);
        EXPECT_EQ(pf_pixel(board, at_x + x, at_y + y), inside ? 0xE02010u : background)
            << "at " << x << "," << y << " over " << std::hex << background;
      }
    }
  }
}

TEST(FillRect, FillsTheClippedRectangleOnly) {
  surface_ptr s(pf_surface_create(20, 10));
  // x -5 with width 8 ends before column 3, and rows 7..106 clip to the surface's last row 9;
  // every other pixel keeps the initial 0.
  pf_fill_rect(s, -5, 7, 8, 100, 0x123456);
  for (int32_t y = 0; y < 10; ++y) {
    for (int32_t x = 0; x < 20; ++x) {
      EXPECT_EQ(pf_pixel(s, x, y), (x < 3 && y >= 7) ? 0x123456u : 0u) << x << "," << y;
    }
  }
  // Starting at INT32_MAX, x + w cannot be held in int32_t; the expected outcome is that nothing
  // is drawn.
  pf_fill_rect(s, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, PF_WHITE);
  // INT32_MIN + INT32_MAX is -1, so the right and bottom edges lie left of and above the surface.
  pf_fill_rect(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, PF_WHITE);  // ends left of 0
  EXPECT_EQ(pf_pixel(s, 0, 0), 0u);
}

// The 4-connected region of `color` reached from (x, y).
std::vector<std::pair<int32_t, int32_t>> flood(const pf_surface* s, int32_t x, int32_t y, uint32_t color) {
  // Each pixel is marked seen when first taken off the stack, match or not, so it is examined once
  // even though up to four neighbours push it.
  std::vector<char> seen(static_cast<size_t>(s->w) * s->h, 0);
  std::vector<std::pair<int32_t, int32_t>> todo{{x, y}}, region;
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    // Neighbours off the surface are pushed freely and dropped here.
    if (cx < 0 || cy < 0 || cx >= s->w || cy >= s->h || seen[cy * s->w + cx]) continue;
    seen[cy * s->w + cx] = 1;
    if (pf_pixel(s, cx, cy) != color) continue;
    region.push_back({cx, cy});
    todo.push_back({cx + 1, cy});
    todo.push_back({cx - 1, cy});
    todo.push_back({cx, cy + 1});
    todo.push_back({cx, cy - 1});
  }
  return region;
}

struct round_case {
  // Right and bottom are exclusive edges; ew and eh size the corner ellipse.
  int32_t l, t, r, b, ew, eh;
};

class RoundRect : public ::testing::TestWithParam<round_case> {};

TEST_P(RoundRect, ClosedBlackOutlineWhiteInsideRightAndBottomExcluded) {
  const round_case& c = GetParam();
  const uint32_t green = 0x1E6432;
  surface_ptr s(pf_surface_create(400, 400));
  pf_fill_rect(s, 0, 0, 400, 400, green);
  pf_round_rect(s, c.l, c.t, c.r, c.b, c.ew, c.eh);
  int32_t cx = (c.l + c.r) / 2, cy = (c.t + c.b) / 2;
  // Nothing outside left..right-1, top..bottom-1.
  for (int32_t y = 0; y < 400; ++y) {
    for (int32_t x = 0; x < 400; ++x) {
      // Outside the rectangle the green background must survive; inside, green is allowed only
      // where rounded corners leave it.
      if (x < c.l || x >= c.r || y < c.t || y >= c.b) {
        ASSERT_EQ(pf_pixel(s, x, y), green) << x << "," << y;
      } else {
        uint32_t p = pf_pixel(s, x, y);
        ASSERT_TRUE(p == green || p == PF_BLACK || p == PF_WHITE) << x << "," << y;
      }
    }
  }
  // The middle of each side is on the outline.
  EXPECT_EQ(pf_pixel(s, cx, c.t), PF_BLACK);
  // Bottom and right are exclusive, so the last row and column drawn are b - 1 and r - 1.
  EXPECT_EQ(pf_pixel(s, cx, c.b - 1), PF_BLACK);
  EXPECT_EQ(pf_pixel(s, c.l, cy), PF_BLACK);
  EXPECT_EQ(pf_pixel(s, c.r - 1, cy), PF_BLACK);
  // The inside is white and sealed: its region touches only white and black pixels.
  auto inside = flood(s, cx, cy, PF_WHITE);
  ASSERT_FALSE(inside.empty());
  for (auto [x, y] : inside) {
    for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
      ASSERT_NE(pf_pixel(s, nx, ny), green) << "the white leaks at " << nx << "," << ny;
    }
  }
  // Every black pixel borders the inside or another outline pixel only: the outline is
  // one pixel thick, so each one has some non-black 4-neighbour.
  for (int32_t y = c.t; y < c.b; ++y) {
    for (int32_t x = c.l; x < c.r; ++x) {
      if (pf_pixel(s, x, y) != PF_BLACK) continue;
      int others = 0;
      for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        others += pf_pixel(s, nx, ny) != PF_BLACK || nx < 0 || ny < 0;
      }
      ASSERT_GT(others, 0) << "a thick outline at " << x << "," << y;
    }
  }
  // Rounded corners leave the corner pixel alone; square ones draw it.
  bool rounded = c.ew >= 2 && c.eh >= 2;
  EXPECT_EQ(pf_pixel(s, c.l, c.t), rounded ? green : PF_BLACK);
  EXPECT_EQ(pf_pixel(s, c.r - 1, c.b - 1), rounded ? green : PF_BLACK);
  // Symmetric in both axes.
  for (int32_t y = c.t; y < c.b; ++y) {
    for (int32_t x = c.l; x < c.r; ++x) {
      // Column x mirrors to r - 1 - (x - l), and row y to b - 1 - (y - t).
      ASSERT_EQ(pf_pixel(s, x, y), pf_pixel(s, c.r - 1 - (x - c.l), y)) << x << "," << y;
      ASSERT_EQ(pf_pixel(s, x, y), pf_pixel(s, x, c.b - 1 - (y - c.t))) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundRect,
                         ::testing::Values(round_case{20, 20, 330, 330, 10, 10},  // side menu
                                           round_case{10, 10, 40, 40, 6, 6},      // Esc button
                                           round_case{50, 60, 90, 75, 40, 15},    // all ellipse
                                           round_case{5, 5, 100, 30, 400, 400},   // ellipse cut to size
                                           round_case{100, 100, 140, 120, 0, 0}));  // square

TEST(RoundRectShape, SideMenuCornerFollowsTheEllipse) {
  surface_ptr s(pf_surface_create(400, 400));
  pf_fill_rect(s, 0, 0, 400, 400, 0x1E6432);
  pf_round_rect(s, 20, 20, 330, 330, 10, 10);
  // A 10 x 10 corner ellipse: the top row starts a few pixels in, the straight edges
  // begin by the fifth pixel.
  EXPECT_EQ(pf_pixel(s, 21, 20), 0x1E6432u);
  EXPECT_EQ(pf_pixel(s, 25, 20), PF_BLACK);
  EXPECT_EQ(pf_pixel(s, 20, 25), PF_BLACK);
  EXPECT_EQ(pf_pixel(s, 21, 21), PF_BLACK);
  EXPECT_EQ(pf_pixel(s, 22, 22), PF_WHITE);
}

TEST(RoundRectShape, EmptyOrInvertedRectangleDrawsNothingAndFarOnesClip) {
  surface_ptr s(pf_surface_create(50, 50));
  // r equal to l draws an empty rectangle and r below l an inverted one; both must leave the new
  // surface at 0.
  pf_round_rect(s, 10, 10, 10, 30, 4, 4);
  pf_round_rect(s, 30, 10, 20, 30, 4, 4);
  for (uint32_t p : pixels(s)) ASSERT_EQ(p, 0u);
  // The outline lies far off the 50 x 50 surface, so all 2500 pixels fall inside and turn white.
  pf_round_rect(s, -1000000, -1000000, 1000000, 1000000, 10, 10);
  for (uint32_t p : pixels(s)) ASSERT_EQ(p, PF_WHITE);
}

TEST(Line, BothEndsIncludedAndClipped) {
  surface_ptr s(pf_surface_create(10, 10));
  pf_line(s, 2, 3, 7, 3, PF_WHITE);
  // Both end points are drawn: x 2..7 is 6 pixels.
  for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(pf_pixel(s, x, 3), (x >= 2 && x <= 7) ? PF_WHITE : 0u);
  pf_line(s, -5, -5, 20, 20, 0x00FF00);  // the diagonal, partly off the surface
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(pf_pixel(s, i, i), 0x00FF00u);
  int lit = 0;
  for (uint32_t p : pixels(s)) lit += p != 0;
  // The diagonal lights 10 pixels on the surface, and (3, 3) is shared with the first line, giving
  // 15.
  EXPECT_EQ(lit, 6 + 10 - 1);  // the diagonal crosses the row at (3, 3)
}

std::string temp_dir() {
  // The process id in the name keeps concurrent runs apart; the test writes sheet 127 as
  // res/127.bmp under this folder.
  std::string dir = (std::filesystem::temp_directory_path() /
                     ("mj_platform_test_" + std::to_string(::getpid())))
                        .string();
  std::filesystem::create_directories(dir + "/res");
  return dir;
}

TEST(Bmp, LoadsA24BitSheetAndReportsAMissingOne) {
  std::string dir = temp_dir();
  // BGR24 stores each pixel as blue, green, red bytes; 13 pixels make 39 bytes a row, which BMP
  // pads to 40, so the loader must skip the padding.
  SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 13, 7, 24, SDL_PIXELFORMAT_BGR24);
  ASSERT_NE(bmp, nullptr);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 13; ++x) {
      auto* p = static_cast<uint8_t*>(bmp->pixels) + y * bmp->pitch + x * 3;
      p[0] = static_cast<uint8_t>(x * 10);      // blue
      p[1] = static_cast<uint8_t>(y * 30);      // green
      p[2] = static_cast<uint8_t>(255 - x);     // red
    }
  }
  ASSERT_EQ(SDL_SaveBMP(bmp, (dir + "/res/127.bmp").c_str()), 0);
  SDL_FreeSurface(bmp);

  pf_set_base_dir(dir.c_str());
  surface_ptr sheet(pf_sheet_load(127));
  ASSERT_NE(sheet.s, nullptr) << pf_last_error();
  ASSERT_EQ(sheet->w, 13);
  ASSERT_EQ(sheet->h, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 13; ++x) {
      // The loaded pixel is expected packed as red << 16 | green << 8 | blue.
      uint32_t want = static_cast<uint32_t>(255 - x) << 16 | static_cast<uint32_t>(y * 30) << 8 |
                      static_cast<uint32_t>(x * 10);
      ASSERT_EQ(pf_pixel(sheet, x, y), want) << x << "," << y;
    }
  }
  EXPECT_EQ(pf_sheet_load(128), nullptr);
  EXPECT_NE(std::string(pf_last_error()).find("128.bmp"), std::string::npos) << pf_last_error();
  // Resets the base folder so later tests do not look in the folder removed next.
  pf_set_base_dir(nullptr);
  std::filesystem::remove_all(dir);
}

TEST(Png, ScreenshotReadsBackPixelForPixel) {
  std::string dir = temp_dir();
  surface_ptr s(pf_surface_create(31, 17));
  fill_pattern(s, 9);
  std::string path = dir + "/shot.png";
  ASSERT_TRUE(pf_save_png(s, path.c_str())) << pf_last_error();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Asking for PNG_FORMAT_RGB gives three bytes a pixel with no alpha; row stride 0 in finish_read
  // means rows are packed, so pixel i starts at byte i * 3.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, 31u);
  ASSERT_EQ(image.height, 17u);
  for (int32_t i = 0; i < 31 * 17; ++i) {
    uint32_t p = static_cast<uint32_t>(rgb[i * 3]) << 16 | static_cast<uint32_t>(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    ASSERT_EQ(p, s->px[i]) << i;
  }
  // Saving into a folder that does not exist must report failure rather than create it.
  EXPECT_FALSE(pf_save_png(s, (dir + "/no/such/folder/x.png").c_str()));
  std::filesystem::remove_all(dir);
}

TEST(Surface, CreateRejectsEmptySizesAndStartsBlack) {
  // Zero or negative width or height yields null instead of a surface.
  EXPECT_EQ(pf_surface_create(0, 10), nullptr);
  EXPECT_EQ(pf_surface_create(10, -1), nullptr);
  surface_ptr s(pf_surface_create(3, 2));
  for (uint32_t p : pixels(s)) EXPECT_EQ(p, 0u);
  // Reads outside the surface, past either edge, return 0.
  EXPECT_EQ(pf_pixel(s, 3, 0), 0u);
  EXPECT_EQ(pf_pixel(s, -1, 0), 0u);
}

}  // namespace
