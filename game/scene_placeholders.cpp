// Placeholders until the human's input handlers, the human's legal actions and the platform
// layer are built. The scenes already call them where they must run.
#include "game/scene_placeholders.h"

#include "game/match_state.h"

// Placeholder until the mouse input handlers are built: the hover stays as it is.
void input_mouse_move() {}

// Placeholder until the human's legal actions are built: offers no button.
void human_actions_calc(int32_t, int32_t) { button_list = 0; }

// Placeholder until the platform clock is merged: it will return the platform's monotonic
// milliseconds.
int64_t match_clock_ms() { return 0; }
