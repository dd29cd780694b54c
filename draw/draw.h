// Drawing primitives shared by the table, the result panels, the help pages and the win
// checker: framed boxes, fixed-width numbers, tile sprites and their shadows. All draw into
// the board with plain copies.
#pragma once
#include <cstdint>

// Face sets of draw_hai.
enum : int32_t {
  HAI_FACE_MEDIUM = 0,
  HAI_FACE_BACK = 1,
  HAI_FACE_LARGE = 2,  // large faces upright (orientations 0, 10); standing tiles otherwise
  HAI_FACE_GREY = 3,
  HAI_FACE_PINK = 4,
  HAI_FACE_HELP = 5,
};

// Orientations of draw_hai: the seat the tile faces, the cut faces and the second large rendering.
enum : int32_t {
  HAI_DIR_BOTTOM = 0,
  HAI_DIR_RIGHT = 1,
  HAI_DIR_TOP = 2,
  HAI_DIR_LEFT = 3,
  HAI_DIR_CUT_UP = 4,
  HAI_DIR_CUT_DOWN = 5,
  HAI_DIR_LARGE_LYING = 10,
};

// style 0 white field, 1 black field; w and h in 20-px cells.
void draw_box(int32_t style, int32_t x, int32_t y, int32_t w, int32_t h);
// The value in exactly `digits` characters, 10 px apart.
void draw_number(int32_t x, int32_t y, int32_t value, int32_t digits);
// One tile sprite; column and row are its cell in the face sheet (turned faces swap them).
void draw_hai(int32_t orientation, int32_t face_set, int32_t x, int32_t y, int32_t column, int32_t row);
// The shadow strip of a tile drawn with the same arguments.
void draw_hai_shadow(int32_t orientation, int32_t face_set, int32_t x, int32_t y);

// The sheet cell of a tile: column 9 for a red five, else (t - 1) % 10; row (t - 1) / 10.
inline int32_t hai_cell_column(int32_t t, int32_t aka) { return aka ? 9 : (t - 1) % 10; }
inline int32_t hai_cell_row(int32_t t) { return (t - 1) / 10; }
