// The sheet painter: paints each of the 23 bitmap sheets from nothing but code and the font.
#pragma once

#include <cairo.h>

#include "tools/painter/paint_common.h"

namespace sheets {

// Paints the whole sheet `sheet.id` into `sheet`.
void paint_sheet(Sheet& sheet);

// The pieces that several sheets share, exposed so the tests can paint one alone.
void paint_tile_sheet(Sheet& sheet);
void paint_text_sheet(Sheet& sheet);

// One yaku-name strip (170 x 20) with its top-left corner at (x, y).
void paint_yaku_strip(cairo_t* cr, int x, int y, int yaku);

}  // namespace sheets
