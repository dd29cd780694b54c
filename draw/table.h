// The match table: every frame of a match scene redraws it whole, layer by layer, before
// the scene adds its own panels and buttons. This file holds the layer order, the hands and
// melds of the four seats, the marks on the human's hand, and the overlays (win-forfeited
// label, banner, key notice, explanation text, side menu, Esc button). Rivers, wall and centre
// panel are in app/table_center.h; the tile-status panel and the time limit in
// app/table_status.h.
#pragma once
#include <cstdint>

#include "state/match_state.h"


// The whole table for one frame, counting down its animation counters.
void draw_table();
// The shadow layer: the shadow strip of every tile the hands, melds, rivers and closed wall
// will draw in this frame.
void draw_table_shadows();
// One seat's hand and melds (seat 0-3); then every meld slide counter of every seat falls by 1.
void draw_tehai(int32_t seat);
// The seat's explanation log, where and when the log's layout says.
void draw_ai_explain(int32_t seat);

// Pieces of the layer order, open for the scenes and for tests.
void draw_table_background();
void draw_banner();      // and counts banner_frames down
void draw_key_notice();  // and counts key_notice_frames down
void draw_side_menu();
void draw_esc_button();

// Where seat 0's hand slot i stands (x of its 38-px tile at y 650).
int32_t tehai_slot_x(int32_t slot);
