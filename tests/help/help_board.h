// The learning screens on the headless board: a page drawn through the program's frame, and
// what a test reads back from the board (a text, a tile face, plain paper), plus the contact
// sheet that gathers the pages for a person to look at.
#pragma once
#include <cstdint>
#include <string>

// Draws one frame of `scene` with help_page `page` and the pointer at (mx, my).
void show_page(int32_t scene, int32_t page, int32_t mx = 719, int32_t my = 719);

// 1 when the board at (x, y) holds exactly that text as the platform draws it.
bool board_has_text(int32_t x, int32_t y, const char* text);
// 1 when the w x h block at (x, y) of the board equals the block at (sx, sy) of the sheet.
bool board_has_sheet_block(int32_t x, int32_t y, int32_t sheet_id, int32_t sx, int32_t sy, int32_t w, int32_t h);
// The help face of tile t (red five when aka) at (x, y); the medium face, likewise.
bool board_has_help_tile(int32_t x, int32_t y, int32_t t, int32_t aka = 0);
bool board_has_medium_tile(int32_t x, int32_t y, int32_t t);
// 1 when the w x h block at (x, y) is all white.
bool board_is_white(int32_t x, int32_t y, int32_t w, int32_t h);

// Adds the board, halved, to the contact sheet under a label; contact_sheet_write saves the
// sheet gathered so far as <dir>/<name>.png and starts a new one. Without MJ_HELP_CONTACT_DIR
// both do nothing.
void contact_sheet_add(const std::string& label);
void contact_sheet_write(const char* name);
