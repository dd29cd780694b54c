// Drawing of the match table, called by every match scene once in each frame it draws.
#pragma once
#include <cstdint>

// Draws the whole table into the board: background, walls, rivers, hands, melds, the centre
// panel, call-outs and banners, as the match records stand.
void draw_table();

// One tile sprite with its top-left corner at (x, y): `orientation` 0-3 by seat, 4 and 5 the
// cut faces, 10 the second (darker) large rendering; `face_set` 0 medium, 1 back, 2 large or
// standing, 3 grey, 4 pink, 5 help; `column`, `row` the sheet cell of the tile.
void draw_hai(int32_t orientation, int32_t face_set, int32_t x, int32_t y, int32_t column,
              int32_t row);
