// Placeholder until the human's legal actions are built. The scenes already call it where
// it must run.
#include "game/scene_placeholders.h"

#include <cstring>

#include "game/match_state.h"

// Placeholder until the human's legal actions are built: offers no button.
void human_actions_calc(int32_t, int32_t) { std::memset(button_list, 0, sizeof button_list); }

