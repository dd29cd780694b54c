// The mouse in the match scenes: the program's dispatch (app/input.h) passes each match
// scene's click, pointer move and right click here. Positions are mouse_x, mouse_y.
#pragma once
#include <cstdint>

// A left click in a match scene: the Esc button and side menu first, then the scene's own
// boxes. 1 when the scene is one of the match's (the click is taken), else 0.
int32_t match_left_click();
// The pointer moved: the lifted tile of the human's hand in the scenes that choose one.
void match_mouse_move();
// A right click in a match scene (1 when taken): hides or shows the panel, or steps back.
int32_t match_right_click();

// A click the game makes for the human in the own-turn scenes (a time-out, the automatic
// discard in riichi): it discards tehai[0].discard_slot and never looks at the side menu or
// the buttons, so a pointer resting on them cannot stall the turn. With `forced` 1 a tile the
// last call forbids still goes (no other tile is left).
void input_synthetic_discard(int32_t forced);

// The in-match side menu item the pointer is on (0 the match-end line, 1-8 the toggles from
// the top), or -1.
int32_t side_menu_item_at_pointer();
