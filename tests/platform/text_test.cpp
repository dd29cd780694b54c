// Text in the default font: black ink on an opaque white cell at the given top-left point.
#include <gtest/gtest.h>

#include <string>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace {

constexpr uint32_t GREEN = 0x1E6432;

struct board {
  pf_surface* s = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  board() { pf_fill_rect(s, 0, 0, s->w, s->h, GREEN); }
  ~board() { pf_surface_destroy(s); }
};

bool is_grey(uint32_t p) {
  return ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && ((p >> 8) & 0xFF) == (p & 0xFF);
}
bool is_ink(uint32_t p) { return is_grey(p) && (p & 0xFF) < 0x60; }

class Text : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pf_font_ready()) << pf_last_error(); }
};

TEST_F(Text, MenuLineIsInkOnAWhiteCellAndNothingOutside) {
  board b;
  const char* line = "〇 フリー対局";
  const int32_t x = 180, y = 170;
  int32_t w = pf_text_width(line), h = pf_text_height();
  ASSERT_EQ(pf_text(b.s, x, y, line), w);
  // 16 px type: a full-width character is 16 wide, a space narrower, the line a little
  // higher than the type.
  EXPECT_EQ(pf_text_width("〇"), 16);
  EXPECT_GT(w, 5 * 16);
  EXPECT_LT(w, 7 * 16);
  EXPECT_GE(h, 16);
  EXPECT_LE(h, 20);

  int ink = 0, white = 0;
  for (int32_t py = y - 3; py < y + h + 3; ++py) {
    for (int32_t px = x - 3; px < x + w + 3; ++px) {
      uint32_t p = pf_pixel(b.s, px, py);
      bool in_cell = px >= x && px < x + w && py >= y && py < y + h;
      if (!in_cell) {
        ASSERT_EQ(p, GREEN) << "drawn outside the cell at " << px << "," << py;
        continue;
      }
      ASSERT_TRUE(is_grey(p)) << "not black, white or grey at " << px << "," << py;
      ink += is_ink(p);
      white += p == PF_WHITE;
    }
  }
  EXPECT_GT(ink, 60);             // the six characters leave real strokes
  EXPECT_GT(white, ink);          // on a mostly white cell
  // The "〇" lies in its 16 x 16 hover box at the text's point.
  int circle_ink = 0;
  for (int32_t py = y; py <= y + 16; ++py) {
    for (int32_t px = x; px < x + 16; ++px) circle_ink += is_ink(pf_pixel(b.s, px, py));
  }
  EXPECT_GT(circle_ink, 15);
  // The circle is hollow: its centre is paper.
  EXPECT_EQ(pf_pixel(b.s, x + 8, y + h / 2), PF_WHITE);
}

TEST_F(Text, FilledBulletDrawnOverTheCircleHidesIt) {
  board b;
  const int32_t x = 100, y = 200;
  pf_text(b.s, x, y, "〇 フリー対局");
  board before;
  pf_blit(before.s, 0, 0, b.s, 0, 0, PF_BOARD_W, PF_BOARD_H);
  int32_t bullet_w = pf_text(b.s, x, y, "●");
  ASSERT_EQ(bullet_w, pf_text_width("〇"));

  // The bullet's cell now shows exactly the bullet alone, with nothing of the circle.
  board alone;
  pf_text(alone.s, x, y, "●");
  int32_t h = pf_text_height();
  int bullet_ink = 0;
  for (int32_t py = y; py < y + h; ++py) {
    for (int32_t px = x; px < x + bullet_w; ++px) {
      ASSERT_EQ(pf_pixel(b.s, px, py), pf_pixel(alone.s, px, py)) << px << "," << py;
      bullet_ink += is_ink(pf_pixel(b.s, px, py));
    }
  }
  // The bullet is filled: its centre is ink and it holds more ink than the ring.
  EXPECT_TRUE(is_ink(pf_pixel(b.s, x + 8, y + h / 2)));
  int ring_ink = 0;
  for (int32_t py = y; py < y + h; ++py) {
    for (int32_t px = x; px < x + bullet_w; ++px) ring_ink += is_ink(pf_pixel(before.s, px, py));
  }
  EXPECT_GT(bullet_ink, ring_ink);
  // The rest of the line is untouched.
  for (int32_t py = y - 2; py < y + h + 2; ++py) {
    for (int32_t px = x + bullet_w; px < x + 140; ++px) {
      ASSERT_EQ(pf_pixel(b.s, px, py), pf_pixel(before.s, px, py)) << px << "," << py;
    }
  }
}

TEST_F(Text, ClippedAtTheBoardEdgesAndEmptyTextDrawsNothing) {
  board b;
  EXPECT_EQ(pf_text(b.s, 0, 0, ""), 0);
  EXPECT_EQ(pf_text(b.s, 0, 0, nullptr), 0);
  EXPECT_EQ(pf_text_width(""), 0);
  EXPECT_EQ(pf_pixel(b.s, 0, 0), GREEN);
  // Partly off every edge: no crash, and what shows is the cell's white and ink.
  pf_text(b.s, -8, -5, "東南西北");
  pf_text(b.s, PF_BOARD_W - 20, PF_BOARD_H - 6, "東南西北");
  EXPECT_TRUE(is_grey(pf_pixel(b.s, 0, 0)));
  EXPECT_TRUE(is_grey(pf_pixel(b.s, PF_BOARD_W - 1, PF_BOARD_H - 1)));
  EXPECT_EQ(pf_pixel(b.s, PF_BOARD_W - 21, PF_BOARD_H - 1), GREEN);
}

TEST_F(Text, SameTextDrawsTheSamePixelsEveryTime) {
  board a, c;
  const char* line = "・牌効率を重視し、字牌を捨てる";
  for (int i = 0; i < 3; ++i) pf_text(a.s, 10, 400, line);
  pf_text(c.s, 10, 400, line);
  for (int32_t py = 400; py < 400 + pf_text_height(); ++py) {
    for (int32_t px = 10; px < 10 + pf_text_width(line); ++px) {
      ASSERT_EQ(pf_pixel(a.s, px, py), pf_pixel(c.s, px, py));
    }
  }
}

// A line measured without pixel work is kept with its width only: drawn later with pixels it
// is rendered once, ink on its white cell, as wide as it was measured.
TEST_F(Text, ALineMeasuredFirstIsRenderedOnceWhenDrawn) {
  const char* line = "・measured first 対子を落とす";
  board b;
  pf_set_pixel_work(false);
  const int32_t w = pf_text_width(line);
  const int64_t before = pf_text_render_count();
  EXPECT_EQ(w, pf_text(b.s, 10, 300, line)) << "without pixels only the width";
  EXPECT_EQ(0, pf_text_render_count() - before);
  EXPECT_EQ(GREEN, pf_pixel(b.s, 12, 305));
  pf_set_pixel_work(true);
  EXPECT_EQ(w, pf_text(b.s, 10, 300, line));
  EXPECT_EQ(w, pf_text(b.s, 10, 330, line));
  EXPECT_EQ(1, pf_text_render_count() - before);
  EXPECT_EQ(w, pf_text_width(line));
  int ink = 0, white = 0;
  for (int32_t py = 300; py < 300 + pf_text_height(); ++py)
    for (int32_t px = 10; px < 10 + w; ++px) {
      ink += is_ink(pf_pixel(b.s, px, py));
      white += pf_pixel(b.s, px, py) == PF_WHITE;
    }
  EXPECT_GT(ink, 60);
  EXPECT_GT(white, ink);
}

// A line drawn whole (for the message box) is pf_text's cell, as wide and with the same rows,
// going on below it where glyphs hang lower than the line height: the tails of j and y, the
// comma, the bar, the underscore. Letters that sit on the baseline need no more than the cell.
TEST_F(Text, WholeLineIsTheCellAndWhatHangsBelowIt) {
  const struct {
    const char* line;
    bool hangs;
  } cases[] = {
      {"abc OK", false},
      {"gjpqy", true},
      {"[x](y)|", true},
      {"a, b", true},
      {"rule_dat", true},
      {"〇 フリー対局_g", true},
  };
  const int32_t h = pf_text_height();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    pf_surface* whole = pf_text_whole(c.line);
    ASSERT_NE(nullptr, whole);
    EXPECT_EQ(pf_text_width(c.line), whole->w);
    ASSERT_GE(whole->h, h);
    board b;
    pf_text(b.s, 0, 0, c.line);
    for (int32_t py = 0; py < h; ++py)
      for (int32_t px = 0; px < whole->w; ++px)
        ASSERT_EQ(pf_pixel(b.s, px, py), pf_pixel(whole, px, py)) << px << "," << py;
    int below = 0;
    for (int32_t py = h; py < whole->h; ++py)
      for (int32_t px = 0; px < whole->w; ++px) below += pf_pixel(whole, px, py) != PF_WHITE;
    EXPECT_EQ(c.hangs, below > 0) << below << " marked pixels below the line height";
    EXPECT_EQ(c.hangs, whole->h > h);
    pf_surface_destroy(whole);
  }
  EXPECT_EQ(nullptr, pf_text_whole(""));
  EXPECT_EQ(nullptr, pf_text_whole(nullptr));
}

// A full cache drops the line drawn longest ago, one at a time: the lines a screen keeps
// drawing are never rendered again, however many new lines come and go.
TEST_F(Text, FullCacheDropsTheLeastRecentlyDrawnLine) {
  board b;
  const int n = static_cast<int>(PF_TEXT_CACHE_LINES);
  auto line = [](const char* kind, int i) { return std::string(kind) + " " + std::to_string(i) + " 点"; };
  auto renders_for = [&](const std::string& text) {
    const int64_t before = pf_text_render_count();
    pf_text(b.s, 0, 0, text.c_str());
    return pf_text_render_count() - before;
  };
  // Whatever earlier tests left is pushed out by n lines never drawn before.
  for (int i = 0; i < n; i++) ASSERT_EQ(1, renders_for(line("詰め", i)));

  const std::string keep = "〇 フリー対局";
  ASSERT_EQ(1, renders_for(keep));
  for (int i = 0; i < n - 1; i++) {
    ASSERT_EQ(1, renders_for(line("新しい", i))) << i;
    ASSERT_EQ(0, renders_for(keep)) << "the line in use was dropped after " << i << " new lines";
  }
  // Full again: "新しい 0" is now the line drawn longest ago, so it alone makes room.
  ASSERT_EQ(1, renders_for(line("次", 0)));
  EXPECT_EQ(0, renders_for(line("新しい", 1)));
  EXPECT_EQ(0, renders_for(keep));
  EXPECT_EQ(1, renders_for(line("新しい", 0)));
  // Drawing it again made room by dropping "新しい 2", the oldest left.
  EXPECT_EQ(0, renders_for(line("新しい", 3)));
  EXPECT_EQ(1, renders_for(line("新しい", 2)));
}

}  // namespace
