// The match table: a frame of a match scene that shows the table draws it whole, layer by
// layer, before the scene adds its own panels and buttons. Drawing only reads: the counters
// the picture follows (slides, banner, key notice, call-outs, the score view) advance in the
// frame's tick (game/table_tick.h). This file holds the layer order, the hands and
// melds of the four seats, the marks on the human's hand, and the overlays (win-forfeited
// label, banner, key notice, explanation text, side menu, Esc button). Rivers, wall and centre
// panel are in app/table_center.h; the tile-status panel and the time limit in
// app/table_status.h.
#pragma once
#include <cstdint>

#include "state/match_state.h"

// The whole table for one frame. The seats' hands are drawn 1, 2, 3, 0 and the rivers 0-3,
// each seeing its slide counters as many frame steps lower as hands (or rivers) were drawn
// before it in the frame (the tick takes the four steps once the table is drawn).
void draw_table();
// The shadow layer: the shadow strip of every tile the hands, melds, rivers and closed wall
// will draw in this frame.
void draw_table_shadows();
// One seat's hand and melds (seat 0-3), its melds slid by their counters as they stand.
void draw_tehai(int32_t seat);
// The seat's explanation log, where and when the log's layout says.
void draw_ai_explain(int32_t seat);

// Pieces of the layer order, open for the scenes and for tests.
void draw_table_background();
void draw_banner();      // while banner_id names a banner
void draw_key_notice();  // while key_notice_frames is above 0
void draw_side_menu();
void draw_esc_button();

// Where seat 0's hand slot i stands (x of its 38-px tile at y 650).
int32_t tehai_slot_x(int32_t slot);
