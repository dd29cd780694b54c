// Shared set-up of the menu and settings screen tests: the headless platform with the sheets,
// a fresh data folder per test, every record at its start-up state, and helpers that read the
// board back.
#pragma once

#include "tests/support/headless_board.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/data_file.h"
#include "draw/graphics.h"
#include "app/menu.h"
#include "app/screen_clicks.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "state/yaku.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "records/seiseki.h"

namespace menus_test {


inline std::vector<uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mj_menus_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    root_ = pattern;
    data_file_reset();
    data_dir_set((root_ / "data").c_str());
    settings_reset();
    yaku_table_reset();
    screen_clicks_reset();
    sound_requests_reset();
    shell_state_reset();
    match_state_reset();
    agari_checker_reset();
    seiseki_reset();
    kyoku_setup_reset();
  }
  void TearDown() override {
    data_file_reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path data_path(const char* name) const { return root_ / "data" / name; }

  static void point(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
  }
  static bool any_sound() {
    for (int32_t r : se_request)
      if (r) return true;
    return false;
  }
  static void clear_sounds() { sound_requests_reset(); }

  // The board shows `text` drawn at (x, y), with "●" over its first character when `hover`:
  // the same drawing on a scratch surface must match pixel for pixel.
  static bool board_shows(int32_t x, int32_t y, const char* text, bool hover = false) {
    static pf_surface* scratch = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
    const int32_t w = pf_text_width(text), h = pf_text_height();
    if (w <= 0) return false;
    pf_fill_rect(scratch, 0, 0, w, h, 0x123456);
    pf_text(scratch, 0, 0, text);
    if (hover) pf_text(scratch, 0, 0, "●");
    for (int32_t yy = 0; yy < h; yy++)
      for (int32_t xx = 0; xx < w; xx++)
        if (pf_pixel(board_surface, x + xx, y + yy) != pf_pixel(scratch, xx, yy)) return false;
    return true;
  }

  // Where screenshots go: MJ_SCREENS_OUT when set (to refresh docs/screens), else the test folder.
  std::filesystem::path screenshot_dir() const {
    const char* out = std::getenv("MJ_SCREENS_OUT");
    return out && *out ? std::filesystem::path(out) : root_;
  }

  std::filesystem::path root_;
};

}  // namespace menus_test
