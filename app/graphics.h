// The back buffers and the bitmap sheets every screen draws with.
#pragma once
#include <cstdint>

#include "platform/surface.h"

enum : int32_t {
  SHEET_DIGITS = 122,
  SHEET_BACKGROUND = 123,
  SHEET_WHITE = 124,
  SHEET_BOX = 125,
  SHEET_HAI_BACK = 126,
  SHEET_HAI_LARGE = 127,
  SHEET_HAI_MEDIUM = 128,
  SHEET_HAI_SMALL = 129,
  SHEET_HAI_SMALL_BLUE = 130,
  SHEET_HAI_SMALL_PINK = 131,
  SHEET_KYOKU_GLYPHS = 132,
  SHEET_NAME_PLATE = 133,
  SHEET_NAME_PLATE_SIDE = 134,
  SHEET_MARKERS = 135,
  SHEET_CALLOUT = 136,
  SHEET_RESULT = 137,
  SHEET_TABLES = 138,
  SHEET_BUTTONS = 139,
  SHEET_BANNERS = 140,
  SHEET_HAI_MEDIUM_GREY = 141,
  SHEET_HAI_MEDIUM_PINK = 142,
  SHEET_HAI_HELP = 143,
  SHEET_TEN_TABLE = 144,
};
constexpr int32_t SHEET_FIRST = 122;
constexpr int32_t SHEET_COUNT = 23;

// The 720 x 720 board every scene draws into, and the 1280 x 720 full-screen buffer.
extern pf_surface* board_surface;
extern pf_surface* screen_surface;
// Sheets 122-144 at index id - 122.
extern pf_surface* sheet_surface[SHEET_COUNT];

// The sheet of that id, or nullptr for an id outside 122-144.
pf_surface* sheet(int32_t id);

// Creates the two back buffers and loads the 23 sheets from res/ beside the program.
// Returns 0 when a sheet is missing (the surfaces made so far stay until graphics_release).
int32_t init_graphics();
void graphics_release();
