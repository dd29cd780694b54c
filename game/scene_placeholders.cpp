// Placeholders until the human's input handlers and legal actions are built. The scenes
// already call them where they must run.
#include "game/scene_placeholders.h"

#include <cstring>

#include "game/match_state.h"

// Placeholder until the mouse input handlers are built: the hover stays as it is.
void input_mouse_move() {}

// Placeholder until the human's legal actions are built: offers no button.
void human_actions_calc(int32_t, int32_t) { std::memset(button_list, 0, sizeof button_list); }

