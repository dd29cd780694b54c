// Drawings beside the table: the tile-status panel (what the opponent reading knows about each
// seat, a study aid cycled by the C key), the seconds left of the human's decision, and the
// example hands of the help pages.
#pragma once
#include <cstdint>

#include "state/settings.h"
#include "state/tiles.h"

// option.time_limit_display.
enum : int32_t { TIME_LIMIT_NEVER = 0, TIME_LIMIT_ALWAYS = 1, TIME_LIMIT_LAST_5 = 2 };
// draw_time_limit kinds.
enum : int32_t { TIME_LIMIT_DISCARD = 0, TIME_LIMIT_NAKI = 1 };

// Nothing while option.hai_status_mode is 0.
void draw_hai_status_panel();
// The seconds left of the human's decision begun at decision_start_clock, on the monotonic
// clock; kind 0 the discard limit, 1 the claim limit.
void draw_time_limit(int32_t kind);
// The seconds the display shows now for that limit in seconds (never below 0).
int32_t time_limit_seconds_left(int32_t limit);
// The seconds draw_time_limit shows now for that kind of limit; -1 when it shows none (no
// limit, the display off, or not yet in its last seconds).
int32_t time_limit_seconds_shown(int32_t kind);
// A hand and its melds as a figure of the help pages, its top-left corner at (x, y); without
// them, seat 0's.
void draw_example_tehai(int32_t x, int32_t y, const tehai& h, const naki& nk);
void draw_example_tehai(int32_t x, int32_t y);
