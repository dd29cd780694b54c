/*
 * Defines the shell state that the table drawing and input handlers share, and zeroes all of it in
 * one call.
 */
#include "state/shell_state.h"

int32_t mouse_x;
int32_t mouse_y;
int32_t key_notice;
int32_t key_notice_frames;
int32_t score_hover_frames;
int32_t ai_explain_seat;
int32_t quit_requested;
int32_t fullscreen_available;
int32_t fullscreen_active;
int32_t fps_frame_count;
int32_t fps_last_clock;
int32_t fps_last_frames;
int32_t fps_value;

// Afterwards the explanation log shows seat 0, no quit is pending, and the frame-rate counter
// starts again from zero.
void shell_state_reset() {
  mouse_x = mouse_y = 0;
  key_notice = key_notice_frames = score_hover_frames = 0;
  ai_explain_seat = 0;
  quit_requested = 0;
  fullscreen_available = fullscreen_active = 0;
  fps_frame_count = fps_last_clock = fps_last_frames = fps_value = 0;
}
