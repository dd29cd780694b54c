// The middle of the table: the four rivers, the closed wall with its revealed indicators, the
// open view of the wall, and the centre panel with round, sticks, scores, seat winds, name
// plates, riichi sticks, first-dealer marker, dice and call-out labels. The centre panel is also
// where call-out voices are requested.
#pragma once
#include <cstdint>

// Frames left of the score-difference view of the centre panel; the hand set-up clears it.
extern int32_t score_hover_frames;

constexpr int32_t SCORE_HOVER_FRAMES = 30;

// One seat's river; then every river slide counter of every seat falls by 1, except while a
// claim decision or a ron holds the discard displaced.
void draw_kawa(int32_t seat);
// One side of the closed wall (0 bottom, 1 right, 2 top, 3 left); nothing while the open view
// of the wall is chosen.
void draw_yama(int32_t side);
// All four sides face up with small faces; only while the open view is chosen.
void draw_open_yama();
// The centre panel and the call-out labels; counts the call-outs down and requests their voices.
void draw_center_panel();

// Shadow strips of exactly the tiles draw_kawa / draw_yama would draw now, for the shadow layer.
void draw_kawa_shadows(int32_t seat);
void draw_yama_shadows(int32_t side);

// The value seat's score box shows now (its score, or its difference to seat 0 while the
// difference view is on) and whether it is the difference view.
int32_t center_score_value(int32_t seat, int32_t difference_view);

// Clears the centre panel's own state (for tests; the hand set-up clears it too).
void table_center_reset();
