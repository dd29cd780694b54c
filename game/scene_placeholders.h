// The human's legal actions, which the draw, kan, turn and discard scenes call; a placeholder
// (see scene_placeholders.cpp) until they are built. The mouse hover refresh is app/input.h.
#pragma once
#include <cstdint>

#include "app/input.h"

// The human's buttons: type 0 claims on the last discard of `seat`, 1 the human's own turn,
// 2 robbing the kan of `seat`. Fills button_list (0 ends the list).
void human_actions_calc(int32_t type, int32_t seat);

