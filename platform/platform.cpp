/*
 * Forwards each pf_ call to the one active driver, which pf_start creates and pf_stop deletes;
 * pf_start must therefore come before any window, event or sound call, and while no driver is
 * started those calls return false, 0 or nothing. Next to the driver it keeps the last error text,
 * the program folder and a flag for the hidden shut-down window. It also holds driver-free
 * helpers: the fitting of the client picture into a larger output, the inverse mapping of window
 * points, and the WAVE header parser.
 */
#include "platform/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/driver.h"
#include "platform/sound.h"
#include "platform/surface.h"

const char* const PF_DEFAULT_CAPTION = "麻雀　ver0.90　<SDL2版>";

namespace {

// Owned here; nullptr whenever the platform is not started.
pf_driver_impl* driver = nullptr;
// Not reset by pf_stop, so pf_driver reports the last kind started, and windowed before any start.
pf_driver_kind driver_kind = PF_DRIVER_WINDOWED;
// Set by pf_window_hide and cleared by pf_start and pf_window_open; while set, pf_message_box
// writes only to stderr.
bool window_gone = false;  // hidden for the shut-down
std::string last_error;
std::string base_dir;

// Leaves a non-empty base_dir alone, so a folder given to pf_set_base_dir wins; "./" is used when
// SDL reports no folder.
void ensure_base_dir() {
  if (!base_dir.empty()) return;
  char* path = SDL_GetBasePath();
  base_dir = path ? path : "./";
  SDL_free(path);
  if (base_dir.back() != '/') base_dir += '/';
}

// Little-endian, as RIFF stores its numbers: the bytes 0x10 0x27 0x00 0x00 read as 10000.
uint32_t read_u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t read_u16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

pf_driver_impl* pf_current_driver() { return driver; }

void pf_set_error(const char* text) { last_error = text ? text : ""; }
const char* pf_last_error() { return last_error.c_str(); }

bool pf_start(pf_driver_kind kind) {
  if (driver) {
    pf_set_error("the platform is already started");
    return false;
  }
  // Cleared first, so after a failure pf_last_error tells only why this start failed.
  pf_set_error("");
  // The font is checked before any driver is made, so a missing font leaves nothing to tear down.
  if (!pf_font_ready()) return false;
  pf_driver_impl* d = kind == PF_DRIVER_HEADLESS ? pf_make_headless_driver()
                                                 : pf_make_windowed_driver();
  // A driver that fails to start is deleted and never stored, so pf_started stays false.
  if (!d->start()) {
    delete d;
    return false;
  }
  driver = d;
  driver_kind = kind;
  window_gone = false;
  return true;
}

void pf_stop() {
  if (!driver) return;
  // Sound stops before the driver goes, so no playback reads a caller's image after pf_stop; text
  // is shut down only once the driver is deleted.
  driver->sound_stop();
  driver->stop();
  delete driver;
  driver = nullptr;
  pf_text_shutdown();
}

bool pf_started() { return driver != nullptr; }
pf_driver_kind pf_driver() { return driver_kind; }

const char* pf_base_dir() {
  ensure_base_dir();
  return base_dir.c_str();
}

// A null or empty dir falls back to the program folder; otherwise a missing '/' is appended, so
// "tests/data" becomes "tests/data/".
void pf_set_base_dir(const char* dir) {
  base_dir = dir ? dir : "";
  if (base_dir.empty()) {
    ensure_base_dir();
  } else if (base_dir.back() != '/') {
    base_dir += '/';
  }
}

int64_t pf_clock_ms() { return driver ? driver->clock_ms() : 0; }

bool pf_window_open(const char* caption_utf8, int32_t x, int32_t y) {
  if (!driver) {
    pf_set_error("the platform is not started");
    return false;
  }
  // Reopening the window clears the shut-down flag, so message boxes are shown again.
  window_gone = false;
  return driver->window_open(caption_utf8 ? caption_utf8 : PF_DEFAULT_CAPTION, x, y);
}

void pf_window_show() {
  if (driver) driver->window_show();
}

void pf_window_hide() {
  if (!driver) return;
  driver->window_hide();
  window_gone = true;
}

bool pf_window_position(int32_t* x, int32_t* y) {
  return driver && driver->window_position(x, y);
}

void pf_window_move(int32_t x, int32_t y) {
  if (driver) driver->window_move(x, y);
}

bool pf_fullscreen_available() { return driver && driver->fullscreen_available(); }

bool pf_set_fullscreen(bool on) {
  if (!driver) return false;
  // Asking for the mode already in use succeeds without calling the driver; switching on where
  // full screen is unavailable fails without one.
  if (on == driver->fullscreen()) return true;
  if (on && !driver->fullscreen_available()) return false;
  return driver->set_fullscreen(on);
}

bool pf_fullscreen() { return driver && driver->fullscreen(); }

void pf_client_size(int32_t* w, int32_t* h) {
  bool full = pf_fullscreen();
  if (w) *w = full ? PF_SCREEN_W : PF_BOARD_W;
  if (h) *h = full ? PF_SCREEN_H : PF_BOARD_H;
}

// A null out asks only for the count: max becomes 0 so the driver writes nothing.
int32_t pf_displays(pf_rect* out, int32_t max) {
  if (!driver) return 0;
  return driver->displays(out, out ? max : 0);
}

void pf_present(const pf_surface* s) {
  if (driver && s) driver->present(s);
}

void pf_wait_event(pf_event* ev) {
  *ev = pf_event{};
  if (driver) driver->wait_event(ev);
}

void pf_message_box(const char* caption_utf8, const char* text_utf8) {
  const char* caption = caption_utf8 ? caption_utf8 : "";
  const char* text = text_utf8 ? text_utf8 : "";
  // Also for whoever started the game from a terminal, and the only place when no platform runs.
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
  // Once the window has gone for the shut-down nobody waits for a box, and one would hold the
  // end of the program.
  if (driver && !window_gone) driver->message_box(caption, text);
}

bool pf_sound_play(const uint8_t* image, size_t size) {
  if (!driver || !image) return false;
  return driver->sound_play(image, size);
}

void pf_sound_stop() {
  if (driver) driver->sound_stop();
}

int32_t pf_sound_load(const uint8_t* image, size_t size) {
  if (!driver || !image) return 0;
  return driver->sound_load(image, size);
}

// Handles start at 1, so 0 and negative values never reach the driver.
bool pf_sound_play_loaded(int32_t sound) { return driver && sound > 0 && driver->sound_play_loaded(sound); }

void pf_sound_unload(int32_t sound) {
  if (driver && sound > 0) driver->sound_unload(sound);
}

// The smaller ratio makes the whole client fit, and the rest is split evenly as borders: a 1280 x
// 720 client in 1920 x 1200 gives scale min(1.5, 1.667) = 1.5, vx 0 and vy (1200 - 1080) / 2 = 60.
// Any size of 0 or less gives scale 1 and no offset.
pf_viewport pf_fit_client(int32_t ow, int32_t oh, int32_t cw, int32_t ch) {
  pf_viewport v{1.0, 0.0, 0.0};
  if (ow <= 0 || oh <= 0 || cw <= 0 || ch <= 0) return v;
  v.scale = std::min(static_cast<double>(ow) / cw, static_cast<double>(oh) / ch);
  v.vx = (ow - cw * v.scale) / 2.0;
  v.vy = (oh - ch * v.scale) / 2.0;
  return v;
}

void pf_window_to_client(const pf_viewport& v, int32_t wx, int32_t wy, int32_t* cx, int32_t* cy) {
  *cx = static_cast<int32_t>(std::floor((wx - v.vx) / v.scale));
  *cy = static_cast<int32_t>(std::floor((wy - v.vy) / v.scale));
}

bool pf_wave_parse(const uint8_t* image, size_t size, pf_wave_info* info) {
  if (!image || size < 12 || std::memcmp(image, "RIFF", 4) != 0 ||
      std::memcmp(image + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool have_fmt = false;
  pf_wave_info w{};
  uint32_t byte_rate = 0;
  // Chunks are walked from just after the 12-byte RIFF header; unknown ones are skipped, and
  // parsing ends at the first data chunk.
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = image + pos;
    // In 64 bits, so the bounds sums below cannot wrap even for a size near 4 GiB.
    uint64_t chunk_size = read_u32(chunk + 4);
    size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // 16 bytes are needed to reach the bit depth at offset 14; the block alignment at offset 12
      // is not read.
      if (chunk_size < 16 || body + 16 > size) return false;
      uint16_t format = read_u16(image + body);
      w.channels = read_u16(image + body + 2);
      w.sample_rate = static_cast<int32_t>(read_u32(image + body + 4));
      byte_rate = read_u32(image + body + 8);
      w.bits = read_u16(image + body + 14);
      // 1 = plain PCM; 0xFFFE (extensible) also carries PCM in the players we use.
      if ((format != 1 && format != 0xFFFE) || w.channels == 0 || byte_rate == 0) return false;
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // byte_rate is nonzero here, because have_fmt is set only after that check; the length is
      // data bytes over byte rate, so 88200 bytes at 44100 bytes a second give 2000 ms.
      if (!have_fmt || body + chunk_size > size) return false;
      w.data_bytes = static_cast<int64_t>(chunk_size);
      w.length_ms = w.data_bytes * 1000 / byte_rate;
      *info = w;
      return true;
    }
    // An odd-sized chunk is followed by one pad byte: a 5-byte chunk moves pos on by 8 + 5 + 1.
    pos = body + static_cast<size_t>(chunk_size) + (chunk_size & 1);  // chunks are padded to even
  }
  return false;
}
