// The headless driver: no display, no audio device. Time is a virtual clock that moves
// only when the game waits for its next event (to the next frame tick or scripted event)
// or when a test advances it.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/surface.h"

namespace {

class headless_driver;
// The driver that the pf_headless_* calls act on. start sets it, and stop clears it only if it
// still points at that driver; with no driver, those calls do nothing or return empty values.
headless_driver* active = nullptr;

class headless_driver final : public pf_driver_impl {
 public:
  // The virtual clock in ms. Only wait_event and pf_headless_advance move it, and only forward.
  int64_t now = 0;
  pf_frame_ticker ticker;
  // Kept sorted by time_ms by push.
  std::deque<pf_event> script;
  bool full_available = true;
  bool full = false;
  std::vector<pf_rect> screens{{0, 0, 1920, 1080}};
  bool window_open_ = false;
  bool shown = false;
  std::string caption;
  int32_t pos_x = 0, pos_y = 0;
  // Stores only the pointer given to present, so it is valid only while the caller's surface
  // lives.
  const pf_surface* presented = nullptr;
  int64_t present_count = 0;
  std::vector<pf_headless_sound> sounds;
  struct loaded_sound {
    const uint8_t* image;
    size_t size;
    int64_t length_ms;
    bool in_use;
  };
  // Entries are flagged rather than erased on unload, so handles are never reused and later
  // handles keep their numbers.
  std::vector<loaded_sound> loaded;  // by handle - 1
  std::vector<pf_headless_message> messages;

  bool start() override {
    active = this;
    return true;
  }
  void stop() override {
    if (active == this) active = nullptr;
    // Turns pixel work back on, so a test's pf_headless_set_pixels(false) does not outlive the
    // driver.
    pf_set_pixel_work(true);
  }
  int64_t clock_ms() override { return now; }

  bool window_open(const char* text, int32_t x, int32_t y) override {
    caption = text;
    pos_x = x;
    pos_y = y;
    window_open_ = true;
    return true;
  }
  void window_show() override { shown = window_open_; }
  void window_hide() override { shown = false; }
  bool window_position(int32_t* x, int32_t* y) override {
    if (!window_open_) return false;
    if (x) *x = pos_x;
    if (y) *y = pos_y;
    return true;
  }
  void window_move(int32_t x, int32_t y) override {
    pos_x = x;
    pos_y = y;
  }
  bool fullscreen_available() override { return full_available; }
  bool set_fullscreen(bool on) override {
    full = on;
    return true;
  }
  bool fullscreen() override { return full; }
  // Returns the full count even when only max entries fit in out.
  int32_t displays(pf_rect* out, int32_t max) override {
    const int32_t count = static_cast<int32_t>(screens.size());
    for (int32_t i = 0; i < count && i < max; i++) out[i] = screens[i];
    return count;
  }

  void present(const pf_surface* s) override {
    presented = s;
    ++present_count;
  }

  // Never blocks. When nothing is due, the clock jumps to the nearer of the next tick and the next
  // scripted event. For example, with now = 0, next_due = 10 and an event at 25: a frame comes at
  // 10, another at 20, and then the event at 25.
  void wait_event(pf_event* ev) override {
    for (;;) {
      // A scripted event that is due goes ahead of a frame tick due at the same moment.
      if (!script.empty() && script.front().time_ms <= now) {
        *ev = script.front();
        script.pop_front();
        if (ev->type == PF_EVENT_MOVE_END) {
          // The drag itself: the window sits at the scripted place when the move ends.
          pos_x = ev->x;
          pos_y = ev->y;
          // Cleared because the windowed driver's move-end event carries no coordinates.
          ev->x = ev->y = 0;
        }
        ev->time_ms = now;
        return;
      }
      if (ticker.due(now)) {
        ticker.take(now);
        ev->type = PF_EVENT_FRAME;
        ev->time_ms = now;
        return;
      }
      int64_t next = ticker.next_due;
      if (!script.empty()) next = std::min(next, script.front().time_ms);
      // max keeps the clock from going back.
      now = std::max(now, next);
    }
  }

  void message_box(const char* text_caption, const char* text) override {
    // Stamped with present_count, so a test can tell which picture was on screen when the box came
    // up.
    messages.push_back({text_caption, text, present_count});
  }

  // Cuts the last sound only if it is still playing: its end becomes now and it is marked cut.
  void end_playing() {
    if (!sounds.empty() && sounds.back().end_ms > now) {
      sounds.back().end_ms = now;
      sounds.back().cut = true;
    }
  }

  bool sound_play(const uint8_t* image, size_t size) override {
    pf_wave_info info;
    // A bad image returns before end_playing, so the sound already playing goes on.
    if (!pf_wave_parse(image, size, &info)) return false;
    end_playing();
    sounds.push_back({image, size, now, info.length_ms, now + info.length_ms, false});
    return true;
  }
  void sound_stop() override { end_playing(); }

  // A loaded sound keeps what the header said; the record names the image it came from.
  int32_t sound_load(const uint8_t* image, size_t size) override {
    pf_wave_info info;
    // 0 means failure, since handles start at 1.
    if (!pf_wave_parse(image, size, &info)) return 0;
    loaded.push_back({image, size, info.length_ms, true});
    return static_cast<int32_t>(loaded.size());
  }
  bool sound_play_loaded(int32_t sound) override {
    // Rejects 0, negative handles, handles past the end and unloaded ones.
    if (sound <= 0 || static_cast<size_t>(sound) > loaded.size() || !loaded[sound - 1].in_use) return false;
    const loaded_sound& l = loaded[sound - 1];
    end_playing();
    sounds.push_back({l.image, l.size, now, l.length_ms, now + l.length_ms, false});
    return true;
  }
  void sound_unload(int32_t sound) override {
    if (sound <= 0 || static_cast<size_t>(sound) > loaded.size() || !loaded[sound - 1].in_use) return;
    // Compares by image pointer, so a sound started by sound_play from the same image is cut too.
    if (!sounds.empty() && sounds.back().image == loaded[sound - 1].image) end_playing();
    loaded[sound - 1].in_use = false;
  }

  // upper_bound puts an event after those with the same time, so events at one moment are
  // delivered in the order they were pushed.
  void push(const pf_event& ev) {
    auto at = std::upper_bound(script.begin(), script.end(), ev.time_ms,
                               [](int64_t t, const pf_event& e) { return t < e.time_ms; });
    script.insert(at, ev);
  }
};

// Returned when no driver is active, so callers always get a valid reference.
const std::vector<pf_headless_sound> no_sounds;
const std::vector<pf_headless_message> no_messages;

}  // namespace

pf_driver_impl* pf_make_headless_driver() { return new headless_driver; }

void pf_headless_advance(int64_t ms) {
  if (active && ms > 0) active->now += ms;
}

void pf_headless_set_pixels(bool on) {
  if (active) pf_set_pixel_work(on);
}

void pf_headless_push(const pf_event& ev) {
  if (active) active->push(ev);
}

void pf_headless_mouse_move(int64_t at_ms, int32_t x, int32_t y) {
  pf_event ev{};
  ev.type = PF_EVENT_MOUSE_MOVE;
  ev.x = x;
  ev.y = y;
  ev.time_ms = at_ms;
  pf_headless_push(ev);
}

void pf_headless_click(int64_t at_ms, int32_t x, int32_t y, int32_t button) {
  // The move and the press share one time, and push keeps them in that order.
  pf_headless_mouse_move(at_ms, x, y);
  pf_event ev{};
  ev.type = PF_EVENT_MOUSE_DOWN;
  ev.x = x;
  ev.y = y;
  ev.button = button;
  ev.time_ms = at_ms;
  pf_headless_push(ev);
}

void pf_headless_key(int64_t at_ms, int32_t key, bool alt) {
  pf_event ev{};
  ev.type = PF_EVENT_KEY_DOWN;
  ev.key = key;
  ev.alt = alt ? 1 : 0;
  ev.time_ms = at_ms;
  pf_headless_push(ev);
}

void pf_headless_close(int64_t at_ms) {
  pf_event ev{};
  ev.type = PF_EVENT_CLOSE;
  ev.time_ms = at_ms;
  pf_headless_push(ev);
}

void pf_headless_window_moved(int64_t at_ms, int32_t x, int32_t y) {
  pf_event ev{};
  ev.type = PF_EVENT_MOVE_END;
  ev.x = x;  // taken as the new position when the event is delivered
  ev.y = y;
  ev.time_ms = at_ms;
  pf_headless_push(ev);
}

size_t pf_headless_pending() { return active ? active->script.size() : 0; }

void pf_headless_set_fullscreen_available(bool available) {
  if (active) active->full_available = available;
}

void pf_headless_set_displays(const std::vector<pf_rect>& displays) {
  if (active) active->screens = displays;
}

const pf_surface* pf_headless_presented() { return active ? active->presented : nullptr; }
int64_t pf_headless_present_count() { return active ? active->present_count : 0; }
std::string pf_headless_caption() { return active ? active->caption : std::string(); }
bool pf_headless_window_shown() { return active && active->shown; }

const std::vector<pf_headless_sound>& pf_headless_sounds() {
  return active ? active->sounds : no_sounds;
}

const uint8_t* pf_headless_sound_playing() {
  if (!active || active->sounds.empty()) return nullptr;
  const pf_headless_sound& last = active->sounds.back();
  // A cut sound has end_ms equal to now, so it already reads as not playing.
  return last.end_ms > active->now ? last.image : nullptr;
}

const std::vector<pf_headless_message>& pf_headless_messages() {
  return active ? active->messages : no_messages;
}
