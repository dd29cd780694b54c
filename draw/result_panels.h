// The panels of a hand's result: the yaku panel of a win, the fu breakdown and one seat's
// score box. They only read what the scorer left in its globals and draw into the board.
#pragma once
#include <cstdint>
#include <string>

// Yaku panel (21 x 11 cells) with its top-left corner at (x, y): every yaku with its han,
// a rule, then limit name, han, fu and points on the bottom line.
void draw_agari_yaku(int32_t x, int32_t y);
// Fu breakdown (10 x 15 cells) at (x, y), with its note box below when one applies; draws
// nothing while option.show_fu_detail is 0.
void draw_fu_detail(int32_t x, int32_t y);
// One seat's score box at (x, y): the score without its tie digit, the change, the result.
void draw_ten_change(int32_t x, int32_t y, int32_t score, int32_t change);

// Where the name strip of yaku number n sits in SHEET_RESULT; (0, 0) for a number without one.
void yaku_strip_source(int32_t n, int32_t* sx, int32_t* sy);
// The line of the fu panel for one breakdown item, "" when it prints nothing.
std::string fu_item_line(int32_t kind, int32_t value);
// The total line under the breakdown, "" for seven pairs and thirteen orphans.
std::string fu_total_line();
// The note box under the fu panel: 0 none, 1 closed tsumo pinfu counted at 20 fu,
// 2 an open hand's ron raised from 20 to 30 fu.
enum : int32_t { FU_NOTE_NONE = 0, FU_NOTE_TSUMO_PINFU = 1, FU_NOTE_OPEN_RON = 2 };
int32_t fu_note_kind();
