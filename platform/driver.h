// Inside the platform: the interface both drivers implement, the frame ticker they share,
// and the WAVE header reader. Not for the game's code, which uses platform/platform.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

struct pf_surface;

class pf_driver_impl {
 public:
  virtual ~pf_driver_impl() = default;
  virtual bool start() = 0;
  virtual void stop() = 0;
  virtual int64_t clock_ms() = 0;
  virtual bool window_open(const char* caption, int32_t x, int32_t y) = 0;
  virtual void window_show() = 0;
  virtual void window_hide() = 0;
  virtual bool window_position(int32_t* x, int32_t* y) = 0;
  virtual void window_move(int32_t x, int32_t y) = 0;
  virtual bool fullscreen_available() = 0;
  virtual bool set_fullscreen(bool on) = 0;
  virtual bool fullscreen() = 0;
  virtual int32_t displays(pf_rect* out, int32_t max) = 0;
  virtual void present(const pf_surface* s) = 0;
  virtual void wait_event(pf_event* ev) = 0;
  virtual void message_box(const char* caption, const char* text) = 0;
  virtual bool sound_play(const uint8_t* image, size_t size) = 0;
  virtual void sound_stop() = 0;
  virtual int32_t sound_load(const uint8_t* image, size_t size) = 0;
  virtual bool sound_play_loaded(int32_t sound) = 0;
  virtual void sound_unload(int32_t sound) = 0;
};

pf_driver_impl* pf_make_windowed_driver();
// For tests: the windowed driver shows its message box on a video driver that shows no screen
// too (where tests inject its input), instead of leaving the message to stderr.
void pf_windowed_boxes_anywhere(bool on);
pf_driver_impl* pf_make_headless_driver();
// The running driver, or nullptr.
pf_driver_impl* pf_current_driver();

void pf_set_error(const char* text);

// The message box the windowed driver shows (platform/message.cpp): the caption, a rule, the
// text and an OK button on white, in the default font. The lines of the text are split at
// '\n' and wrapped by characters to fit max_w pixels.
struct pf_message_picture {
  pf_surface* surface;  // the caller destroys it; nullptr when it cannot be made
  pf_rect ok;           // the OK button on it
};
pf_message_picture pf_message_draw(const char* caption, const char* text, int32_t max_w);
// Whether the drawing primitives touch pixels (see pf_headless_set_pixels).
void pf_set_pixel_work(bool on);
bool pf_pixel_work();
// Closes the default font and forgets the rendered texts (at pf_stop).
void pf_text_shutdown();
// Rendered text lines kept; past it the line drawn longest ago is dropped.
constexpr size_t PF_TEXT_CACHE_LINES = 512;
// Text lines rendered so far (each one a line the cache did not hold), for tests.
int64_t pf_text_render_count();

// The 10 ms frame clock as a window timer behaves: a tick falls due on every multiple of
// 10 ms; a due tick stays pending until taken, and taking it schedules the next multiple
// after now, so ticks missed while a frame was slow are dropped, not queued.
struct pf_frame_ticker {
  static constexpr int64_t PERIOD_MS = 10;
  int64_t next_due = PERIOD_MS;

  bool due(int64_t now) const { return now >= next_due; }
  void take(int64_t now) { next_due = (now / PERIOD_MS + 1) * PERIOD_MS; }
  int64_t wait_ms(int64_t now) const { return next_due > now ? next_due - now : 0; }
};

// Where a client area of cw x ch lies in a window or drawable of ow x oh: scaled by
// `scale` to fit and centred at (vx, vy).
struct pf_viewport {
  double scale;
  double vx;
  double vy;
};
pf_viewport pf_fit_client(int32_t ow, int32_t oh, int32_t cw, int32_t ch);
// A position in the window (same units as ow, oh) to client coordinates; positions in the
// black bars map outside 0..cw-1 / 0..ch-1.
void pf_window_to_client(const pf_viewport& v, int32_t wx, int32_t wy, int32_t* cx, int32_t* cy);

// What the players need of a WAVE file image.
struct pf_wave_info {
  int32_t channels;
  int32_t sample_rate;
  int32_t bits;
  int64_t data_bytes;
  int64_t length_ms;
};
// Reads the RIFF/WAVE header; false when the image is not a PCM WAVE file whose chunks lie
// inside the image.
bool pf_wave_parse(const uint8_t* image, size_t size, pf_wave_info* info);
