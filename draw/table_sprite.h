// A helper the table drawings share: one tile put down either as its sprite or as its shadow
// strip, so that the shadow layer walks exactly the layout the tiles are drawn from.
#pragma once
#include <cstdint>

#include "draw/draw.h"
#include "draw/graphics.h"

// What a layout walk produces: the tiles themselves or their shadows.
enum table_pass : int32_t { PASS_TILES = 0, PASS_SHADOWS = 1 };

// Tile t with red flag aka; turned faces (orientations 1 and 3) take the sheet cell with the
// axes swapped.
inline void tile_put(table_pass pass, int32_t orientation, int32_t face_set, int32_t x, int32_t y, int32_t t,
                     int32_t aka) {
  if (pass == PASS_SHADOWS) {
    draw_hai_shadow(orientation, face_set, x, y);
    return;
  }
  const int32_t c = hai_cell_column(t, aka);
  const int32_t r = hai_cell_row(t);
  if (orientation == HAI_DIR_RIGHT || orientation == HAI_DIR_LEFT)
    draw_hai(orientation, face_set, x, y, r, c);
  else
    draw_hai(orientation, face_set, x, y, c, r);
}
