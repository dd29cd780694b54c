// The back buffers and the bitmap sheets every screen draws with.
#pragma once
#include <cstdint>

#include "draw/sheet_ids.h"
#include "platform/surface.h"


// The 720 x 720 board every scene draws into, and the 1280 x 720 full-screen buffer.
extern pf_surface* board_surface;
extern pf_surface* screen_surface;
// Sheets 122-144 at index id - 122.
extern pf_surface* sheet_surface[SHEET_COUNT];

// The sheet of that id, or nullptr for an id outside 122-144.
pf_surface* sheet(int32_t id);

// Copies the w x h block at (sx, sy) of sheet `id` to (dx, dy) of the board, clipped; nothing
// when the sheet or the board is missing.
void sheet_copy(int32_t id, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                pf_rop rop = PF_ROP_COPY);

// Creates the two back buffers and loads the 23 sheets from res/ beside the program.
// Returns 0 when a sheet is missing (the surfaces made so far stay until graphics_release).
int32_t init_graphics();
void graphics_release();
