// The mouse handlers of the screens and the match: the shell maps each mouse message to
// board coordinates (mouse_x, mouse_y) and then calls these.
#pragma once
#include <cstdint>

// A left click at (mouse_x, mouse_y).
void input_left_click();
// The pointer moved to (mouse_x, mouse_y); also called after every click.
void input_mouse_move();
// A right click, or Esc outside a match.
void input_right_click();

// A click the game makes for the human in the own-turn scenes (a time-out, the automatic
// discard in riichi): it discards tehai[0].discard_slot and never looks at the side menu or
// the buttons, so a pointer resting on them cannot stall the turn. With `forced` 1 a tile the
// last call forbids still goes (no other tile is left).
void input_synthetic_discard(int32_t forced);

// The in-match side menu item the pointer is on (0 the match-end line, 1-8 the toggles from
// the top), or -1.
int32_t side_menu_item_at_pointer();
