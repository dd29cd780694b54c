// A table to draw: the headless platform and the painted sheets once per test program, every
// record cleared before each test, and small builders for hands, melds, rivers and the wall.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "draw/draw.h"
#include "draw/graphics.h"

constexpr uint32_t kMarker = 0x123456;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// ---- Builders ----------------------------------------------------------------------------------

// Hand slots 0.. of the seat from text such as "123m456p789s11z"; `drawn` (same notation, one
// tile or empty) goes into slot 13. A tile written 0m/0p/0s is a red five.
void put_hand(int32_t seat, const char* text, const char* drawn = "");
// Meld slot k of the seat.
void put_meld(int32_t seat, int32_t k, int32_t type, int32_t hai, int32_t called_pos = 0, int32_t aka = 0);
// Appends a discard to the seat's river.
struct discard_flags {
  int32_t aka = 0, riichi = 0, tsumogiri = 0, ron_mark = 0, called = 0, slide = 0;
};
void put_discard(int32_t seat, int32_t hai, discard_flags f = {});
// Appends the tiles of the text to the seat's river, every third one a tsumogiri.
void put_river(int32_t seat, const char* text);
// A shuffled wall in draw order broken at `break_stack`, the deal and `draws` further draws
// taken, one dora indicator shown.
void put_wall(int32_t break_stack, int32_t draws);
// Scores, names, winds, dice and the first dealer of an ordinary hand.
void put_round();

// One frame of a table scene around `draw`: the table's tick before it, its finish after.
void table_frame_with(void (*draw)());

// ---- Pixels ------------------------------------------------------------------------------------

// The w x h block at (dx, dy) of the board equals the block at (sx, sy) of the sheet.
bool board_matches(int32_t dx, int32_t dy, int32_t sheet_id, int32_t sx, int32_t sy, int32_t w, int32_t h);
// The sheet rectangle draw_hai copies for these arguments (column and row already swapped by
// the caller for turned faces); dy is the shift of the destination (-14 for the cut faces).
struct sprite_rect {
  int32_t sheet, sx, sy, w, h, dy;
};
sprite_rect sprite_of(int32_t orientation, int32_t face_set, int32_t column, int32_t row);
// Tile t (red flag aka) drawn with that orientation and face set at (x, y): the block from
// (ox, oy) of the sprite, w x h (0 = to the sprite's edge), is on the board.
bool tile_on_board(int32_t orientation, int32_t face_set, int32_t x, int32_t y, int32_t t, int32_t aka = 0,
                   int32_t ox = 0, int32_t oy = 0, int32_t w = 0, int32_t h = 0);
// Pixels of the block still showing the marker colour.
int32_t marker_pixels(int32_t x, int32_t y, int32_t w, int32_t h);
// The text as pf_text draws it, compared with the board at (x, y).
bool text_on_board(int32_t x, int32_t y, const char* utf8);
