// Controls of the headless driver, for tests and tools: the virtual clock, the scripted
// input, and records of what the game presented, played and showed. Every function here
// requires pf_start(PF_DRIVER_HEADLESS); under the windowed driver they do nothing and
// return empty records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct pf_surface;

// Moves the virtual clock forward by ms (ms <= 0 does nothing).
void pf_headless_advance(int64_t ms);

// Pixel work on or off (on at every start). Off, blits, fills, rounded rectangles, lines and
// text leave every surface as it is, while text widths and everything the game computes
// while drawing stay as they are: for self-play and soaks, which never look at the picture.
// pf_stop turns it back on.
void pf_headless_set_pixels(bool on);

// Queues a scripted input event, due at ev.time_ms on the virtual clock. Events are
// delivered in the order of their times, events with equal times in the order queued; an
// event due now or earlier comes before the frame tick.
void pf_headless_push(const pf_event& ev);
// Shorthands for the events a test usually needs.
void pf_headless_mouse_move(int64_t at_ms, int32_t x, int32_t y);
void pf_headless_click(int64_t at_ms, int32_t x, int32_t y, int32_t button);  // move, then press
void pf_headless_key(int64_t at_ms, int32_t key, bool alt = false);
void pf_headless_close(int64_t at_ms);
// The user drags the window to (x, y): the position changes and a move-end event follows.
void pf_headless_window_moved(int64_t at_ms, int32_t x, int32_t y);
// Scripted events not yet delivered.
size_t pf_headless_pending();

// Whether the 1280 x 720 mode is reported as available (default: yes).
void pf_headless_set_fullscreen_available(bool available);

// The displays pf_displays reports, primary first (default: one of 1920 x 1080 at 0, 0).
void pf_headless_set_displays(const std::vector<pf_rect>& displays);

// The surface last passed to pf_present (nullptr before the first), valid while the
// caller keeps that surface, and how many times pf_present was called.
const pf_surface* pf_headless_presented();
int64_t pf_headless_present_count();
// The caption and hidden/shown state of the window.
std::string pf_headless_caption();
bool pf_headless_window_shown();

struct pf_headless_sound {
  const uint8_t* image;
  size_t size;
  int64_t start_ms;     // virtual clock at the start
  int64_t length_ms;    // how long it would play, from the WAVE header
  int64_t end_ms;       // when it ended: start + length, or earlier when cut or stopped
  bool cut;             // stopped early by another sound or by pf_sound_stop
};
// Every sound started, in order.
const std::vector<pf_headless_sound>& pf_headless_sounds();
// The image playing now on the virtual clock, or nullptr.
const uint8_t* pf_headless_sound_playing();

struct pf_headless_message {
  std::string caption;
  std::string text;
  int64_t presents;  // pf_present calls before the box: what the window showed behind it
};
const std::vector<pf_headless_message>& pf_headless_messages();
