// PLACEHOLDERS until the human's turn, the mouse input, the table drawing and the tenpai-form
// chooser's tables are built: the human is offered no button, nothing is hovered or drawn,
// and the chooser's candidate tables stay as cleared (a wait of type 0, nothing left).
#include "game/turn.h"

#include <cstring>

#include "game/match_state.h"

ai_tenpai_cand ai_tenpai_table[14];
int32_t ai_tenpai_machi[14][13];

void human_actions_calc(int32_t, int32_t) { std::memset(&button_list, 0, sizeof button_list); }
void input_mouse_move() {}
void draw_table() {}
