// One frame of the game: the handler of the current scene draws the board, the human's
// waits are recomputed during a match, the frame rate is drawn when asked for, and the
// board is presented.
#pragma once
#include <cstdint>

using scene_handler = void (*)();

// The handler of a scene code, or nullptr when the code has none (its frames draw nothing).
scene_handler scene_handler_of(int32_t code);

// One frame, in this order: the scene's handler (which advances its scene and draws the
// whole board); machi_calc(0, 13) when scene_code, as the handler left it, is 1000 or more;
// the frame rate at (685, 0) when option.show_fps is 1; the presentation (in full screen
// the board on black at x 280 of the 1280 x 720 buffer).
void paint_frame();

// Counts one frame and returns fps_value, recomputed once more than a second has passed
// since the last computation.
int32_t fps_update();

// Test seam: `handler` answers for `code` in place of the table's row (nullptr gives the
// row back). One code at a time.
void frame_test_scene(int32_t code, scene_handler handler);
