// The table's own frame counters. A match scene whose frame shows the table calls table_frame()
// where its frame puts the table up; the frame then draws the table (when the picture needs it)
// and finishes with table_frame_finish(). Counters that the picture reads as they were before
// the step (slides, call-outs, banner, key notice) take their step in the finish, so a frame
// drawn or skipped leaves the same state behind.
#pragma once
#include <cstdint>

// Frames the score-difference view of the centre panel stays after the pointer leaves it.
constexpr int32_t SCORE_HOVER_FRAMES = 30;

// This frame shows the table: sorts every hand whose sort delay runs out now and keeps the
// score-difference view while the pointer is on the centre panel. A table already taken in
// the same frame (a trial of the win checker) is finished first.
void table_frame();

// Whether the current frame has taken the table and not yet finished it.
bool table_frame_taken();

// After the table of this frame (drawn or not): every meld slide falls by 4 (the four hands),
// every river slide by 4 unless the rivers hold still, the call-outs count down and request
// their voices, the banner and the key notice count down. Nothing when the frame took no table.
void table_frame_finish();

// Clears the score-difference view and any table left taken (hand set-up and tests).
void table_tick_reset();
