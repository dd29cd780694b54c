// The human's legal actions, which the draw, kan, turn and discard scenes call. They live with
// the human's turn and claim scenes (game/human.h); the mouse hover refresh is app/input.h.
#pragma once
#include "game/human.h"
