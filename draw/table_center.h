// The middle of the table: the four rivers, the closed wall with its revealed indicators, the
// open view of the wall, and the centre panel with round, sticks, scores, seat winds, name
// plates, riichi sticks, first-dealer marker, dice and call-out labels. The call-outs count
// down and request their voices in the frame's tick (game/table_tick.h), not here.
#pragma once
#include <cstdint>

// One seat's river, each discard slid by its counter as it stands.
void draw_kawa(int32_t seat);
// The same with `lag` frame steps taken off every slide counter (never below 0): the table
// draws the rivers 0-3 in one frame, each after the steps of the rivers before it.
void draw_kawa_lagging(int32_t seat, int32_t lag);
// Whether the river slides stand still this frame: while the human decides on a discard, on
// the win screen, and while a ron holds the discard displaced.
bool kawa_slide_held();
// One side of the closed wall (0 bottom, 1 right, 2 top, 3 left); nothing while the open view
// of the wall is chosen.
void draw_yama(int32_t side);
// All four sides face up with small faces; only while the open view is chosen.
void draw_open_yama();
// The centre panel and the call-out labels. The scores show their differences to seat 0 while
// the pointer is on the panel or score_hover_frames is above 0.
void draw_center_panel();
// Whether the pointer lies on the centre panel's scores (with the scores shown).
bool center_panel_hovered();

// Shadow strips of exactly the tiles draw_kawa / draw_yama would draw now, for the shadow layer.
void draw_kawa_shadows(int32_t seat);
void draw_yama_shadows(int32_t side);

// The value seat's score box shows now (its score, or its difference to seat 0 while the
// difference view is on) and whether it is the difference view.
int32_t center_score_value(int32_t seat, int32_t difference_view);
