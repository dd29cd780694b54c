/*
 * Writes or checks a board screenshot. With MJ_UPDATE_GOLDEN set, expect_board_golden saves
 * board_surface over the golden PNG and returns. Otherwise read_png loads the golden file with
 * libpng's simplified API as 0x00RRGGBB pixels, the sizes must match the board, and every
 * differing pixel is counted; any difference saves the drawn board for inspection.
 */
#include "tests/table/golden.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/graphics.h"

namespace {

// Any non-empty value other than "0" means update: "1" writes, while "0" or an empty value
// compares.
bool updating() {
  const char* v = std::getenv("MJ_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

// The PNG as 0x00RRGGBB pixels; false when it cannot be read.
bool read_png(const std::string& path, int32_t* w, int32_t* h, std::vector<uint32_t>* px) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Asking for RGB has libpng convert the file to three bytes a pixel, which the 3 * i indexing
  // below relies on.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *w = static_cast<int32_t>(image.width);
  *h = static_cast<int32_t>(image.height);
  px->resize(static_cast<size_t>(*w) * *h);
  for (size_t i = 0; i < px->size(); i++)
    (*px)[i] = (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  return true;
}

}  // namespace

void expect_board_golden(const char* name) {
  const std::string golden = std::string(MJ_TABLE_GOLDEN_DIR) + "/" + name + ".png";
  if (updating()) {
    ASSERT_TRUE(pf_save_png(board_surface, golden.c_str())) << golden;
    std::printf("wrote %s\n", golden.c_str());
    return;
  }
  int32_t w = 0, h = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(read_png(golden, &w, &h, &px))
      << golden << " is missing or unreadable; run the tests with MJ_UPDATE_GOLDEN=1 to write it";
  // These assertions end the test before the loop below could index px past its size.
  ASSERT_EQ(PF_BOARD_W, w);
  ASSERT_EQ(PF_BOARD_H, h);
  int32_t differ = 0, first_x = -1, first_y = -1;
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++)
      if (pf_pixel(board_surface, x, y) != px[static_cast<size_t>(y) * w + x]) {
        // Only the first mismatch's position is kept, for the message, while differ keeps
        // counting.
        if (differ++ == 0) {
          first_x = x;
          first_y = y;
        }
      }
  if (differ != 0) {
    std::filesystem::create_directories(MJ_TABLE_ACTUAL_DIR);
    const std::string actual = std::string(MJ_TABLE_ACTUAL_DIR) + "/" + name + ".png";
    pf_save_png(board_surface, actual.c_str());
    ADD_FAILURE() << name << ": " << differ << " pixels differ from " << golden << ", the first at (" << first_x
                  << ", " << first_y << "); the picture drawn is " << actual;
  }
}
