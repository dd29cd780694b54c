// PLACEHOLDER until the mouse input of the screens and the match is built: the handlers
// exist so the shell can call them, and do nothing yet. Delete this file when the real
// handlers land.
#include "app/input.h"

void input_left_click() {}
void input_mouse_move() {}
void input_right_click() {}
