// The text lines with a "〇" box that the menu, settings, statistics and help screens are made
// of, and the pointer tests of their boxes.
#pragma once
#include <cstdint>

// 1 when the pointer (mouse_x, mouse_y) lies in x0..x1, y0..y1, bounds included.
int32_t pointer_in_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// 1 when the pointer lies in the 16-px square of a line drawn at (x, y): x..x + 16, y..y + 16.
int32_t pointer_on_line(int32_t x, int32_t y);
// Draws a line of text at (x, y) and, when `hover` is not 0, "●" over its leading "〇".
void draw_choice_line(int32_t x, int32_t y, const char* text, int32_t hover);

