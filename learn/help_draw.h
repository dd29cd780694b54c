// What the learning screens draw with: the white paper, texts at their top-left point, and
// example hands built in records of their own and drawn with draw_example_tehai.
#pragma once
#include <cstdint>
#include <initializer_list>

// The board covered with the white 72 x 72 block, 10 x 10 times.
void help_clear();
// One text, its top-left corner at (x, y).
void help_text(int32_t x, int32_t y, const char* text);
// Texts one under the other: line i at (x, y + step * i).
void help_lines(int32_t x, int32_t y, int32_t step, std::initializer_list<const char*> lines);

// A meld of a figure: NAKI_CHI (tile = its lowest), NAKI_PON, NAKI_MINKAN or NAKI_ANKAN, and
// which tile was called (drawn lying).
struct help_meld {
  int32_t type;
  int32_t hai;
  int32_t called_pos = 0;
};
// A figure with its top-left corner at (x, y): the concealed tiles in hand slots 0, 1, ...,
// the drawn tile in slot 13 (0 for none), the melds in meld slots 0, 1, ... (slot 0 drawn
// rightmost), and a red five in hand slot `red_slot` (-1 for none). Every field of the
// figure left over from the previous one is cleared first.
void help_figure(int32_t x, int32_t y, std::initializer_list<int32_t> hand, int32_t drawn,
                 std::initializer_list<help_meld> melds = {}, int32_t red_slot = -1);
