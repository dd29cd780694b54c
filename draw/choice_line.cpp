/*
 * Hit tests of the shared pointer position against screen boxes, and the drawing of one menu line
 * onto the board with its hover mark.
 */
#include "draw/choice_line.h"

#include "draw/graphics.h"
#include "platform/surface.h"
#include "state/shell_state.h"

int32_t pointer_in_box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return mouse_x >= x0 && mouse_x <= x1 && mouse_y >= y0 && mouse_y <= y1 ? 1 : 0;
}

int32_t pointer_on_line(int32_t x, int32_t y) { return pointer_in_box(x, y, x + 16, y + 16); }

void draw_choice_line(int32_t x, int32_t y, const char* text, int32_t hover) {
  pf_text(board_surface, x, y, text);
  if (hover) pf_text(board_surface, x, y, "●");
}
