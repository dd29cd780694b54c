// The message box's picture draws every character of its text whole: the tails that hang below
// the line height, the underscore, brackets, and Japanese as the game's text draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace {

struct surface_free {
  void operator()(pf_surface* s) const { pf_surface_destroy(s); }
};
using surface_ptr = std::unique_ptr<pf_surface, surface_free>;

std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The top-left corner of the first place where `text` stands in `in` as pf_text draws it.
bool locate(const pf_surface* in, const std::string& text, int32_t* at_x, int32_t* at_y) {
  const int32_t w = pf_text_width(text.c_str()), h = pf_text_height();
  surface_ptr ref(pf_surface_create(w, h));
  if (!ref) return false;
  pf_text(ref.get(), 0, 0, text.c_str());
  for (int32_t y = 0; y + h <= in->h; y++)
    for (int32_t x = 0; x + w <= in->w; x++) {
      bool same = true;
      for (int32_t j = 0; j < h && same; j++)
        for (int32_t i = 0; i < w && same; i++) same = pf_pixel(in, x + i, y + j) == pf_pixel(ref.get(), i, j);
      if (same) {
        *at_x = x;
        *at_y = y;
        return true;
      }
    }
  return false;
}

class MessageBoxText : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pf_font_ready()) << pf_last_error(); }
};

// Each character stands in the box with all the ink it has drawn alone, tall enough for all of
// it: nothing is cut at the line height or covered by the next line.
TEST_F(MessageBoxText, EveryCharacterHasAllItsInkInTheBox) {
  const std::vector<std::string> lines = {
      "/home/someone/a_b_c/data/rule.dat",
      "gjpqy [0](1){2}|<3>, a;b",
      "設定_旧（バックアップ）「保存」",
  };
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  const pf_message_picture pic = pf_message_draw("ファイルを読み込めませんでした", text.c_str(), 960);
  ASSERT_NE(nullptr, pic.surface);
  surface_ptr box(pic.surface);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    int32_t lx = 0, ly = 0;
    ASSERT_TRUE(locate(box.get(), line, &lx, &ly)) << "not drawn as the game's text draws it";
    std::string before;
    for (const std::string& ch : characters(line)) {
      const int32_t pen = pf_text_width(before.c_str());
      before += ch;
      surface_ptr alone(pf_text_whole(ch.c_str()));
      ASSERT_NE(nullptr, alone) << ch;
      int missing = 0, first_row = -1;
      for (int32_t j = 0; j < alone->h; j++)
        for (int32_t i = 0; i < alone->w; i++) {
          const uint32_t ink = pf_pixel(alone.get(), i, j);
          if (ink == PF_WHITE || ink == pf_pixel(box.get(), lx + pen + i, ly + j)) continue;
          if (missing++ == 0) first_row = j;
        }
      EXPECT_EQ(0, missing) << "'" << ch << "' misses ink from row " << first_row << " of the line on";
    }
  }
}

// The underscores of a path show as bars below the letters, under the underscores only.
TEST_F(MessageBoxText, UnderscoreIsABarUnderItsOwnPlace) {
  const std::string path = "abc_def_hik";  // letters that stay above the baseline
  const pf_message_picture pic = pf_message_draw("読み込めませんでした", path.c_str(), 960);
  ASSERT_NE(nullptr, pic.surface);
  surface_ptr box(pic.surface);
  int32_t lx = 0, ly = 0;
  ASSERT_TRUE(locate(box.get(), path, &lx, &ly));

  // The columns of each character, and the lowest row holding the letters' ink.
  struct place {
    bool underscore;
    int32_t x0, x1;
  };
  std::vector<place> places;
  std::string before;
  for (const std::string& ch : characters(path)) {
    const int32_t x0 = lx + pf_text_width(before.c_str());
    before += ch;
    places.push_back({ch == "_", x0, lx + pf_text_width(before.c_str())});
  }
  int32_t letters_bottom = -1;
  for (const place& p : places)
    for (int32_t y = ly; y < ly + pf_text_height(); y++)
      for (int32_t x = p.x0; x < p.x1; x++)
        if (!p.underscore && pf_pixel(box.get(), x, y) != PF_WHITE) letters_bottom = std::max(letters_bottom, y);
  ASSERT_GT(letters_bottom, ly);

  // A row below the letters, within the reach of a line's glyphs, marked across every
  // underscore (but its outermost columns, where a bar may fade) and blank under the letters.
  bool bar = false;
  for (int32_t y = letters_bottom + 1; y < ly + pf_text_height() * 3 / 2 && !bar; y++) {
    bool row = true;
    for (const place& p : places)
      for (int32_t x = p.x0; x < p.x1 && row; x++) {
        const bool marked = pf_pixel(box.get(), x, y) != PF_WHITE;
        if (p.underscore ? x > p.x0 && x < p.x1 - 1 && !marked : marked) row = false;
      }
    bar = row;
  }
  EXPECT_TRUE(bar) << "no bar under the underscores below row " << letters_bottom - ly << " of the line";
}

}  // namespace
