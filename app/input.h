// The mouse handlers of the screens and the match: the shell maps each mouse message to
// board coordinates (mouse_x, mouse_y) and then calls these.
#pragma once
#include <cstdint>

// A left click at (mouse_x, mouse_y).
void input_left_click();
// The pointer moved to (mouse_x, mouse_y); also called after every click.
void input_mouse_move();
// A right click, or Esc outside a match.
void input_right_click();
