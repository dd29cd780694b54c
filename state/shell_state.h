// State of the program shell shared with the table drawing and the input handlers:
// the mouse position on the board, the key notice, whose explanation log is shown,
// the frame-rate counter and the quit request.
#pragma once
#include <cstdint>

extern int32_t mouse_x;  // last mouse position in board coordinates
extern int32_t mouse_y;
extern int32_t key_notice;         // which key notice image the table shows
extern int32_t key_notice_frames;  // frames it stays
extern int32_t score_hover_frames;  // frames the centre panel's score differences stay
extern int32_t ai_explain_seat;    // seat whose explanation log the table shows, 0-3
extern int32_t quit_requested;     // the menu's quit line: the next message shuts down
extern int32_t fullscreen_available;
extern int32_t fullscreen_active;
extern int32_t fps_frame_count;
extern int32_t fps_last_clock;
extern int32_t fps_last_frames;
extern int32_t fps_value;

void shell_state_reset();
