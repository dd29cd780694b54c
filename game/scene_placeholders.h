// Parts of the match flow that the wall, deal, draw and kan scenes call but that are built
// later: the human's mouse hover and the human's legal actions. Each is a placeholder (see
// scene_placeholders.cpp) until its own code exists.
#pragma once
#include <cstdint>

// Recomputes the human's hovered hand slot from the pointer position.
void input_mouse_move();

// The human's buttons: type 0 claims on the last discard of `seat`, 1 the human's own turn,
// 2 robbing the kan of `seat`. Fills button_list (0 ends the list).
void human_actions_calc(int32_t type, int32_t seat);

