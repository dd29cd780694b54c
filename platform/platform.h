// The platform the game runs on: one window, its events and frame clock, presentation,
// a monotonic clock and a message box. Two drivers provide it: the windowed one (SDL2:
// a real window, mouse, keyboard and audio) and the headless one (no display and no audio
// device; a virtual clock and scripted input, for tests and tools). The game chooses the
// driver once at start-up and from then on uses only these functions.
#pragma once
#include <cstdint>

struct pf_surface;

enum pf_driver_kind : int32_t { PF_DRIVER_WINDOWED = 0, PF_DRIVER_HEADLESS = 1 };

// Starts the platform with the given driver: the clock starts at 0, the default font is
// opened and, for the windowed driver, video (and, when possible, audio) is set up.
// False when it cannot start (no display, no font); pf_last_error() tells why. Starting
// again while started fails too. Unless SDL_VIDEODRIVER names a video driver, the windowed
// driver runs only on the display DISPLAY or WAYLAND_DISPLAY names, never on a driver SDL
// falls back to when that display cannot be opened (the game would run unseen).
bool pf_start(pf_driver_kind kind);
// Stops sounds, closes the window and releases everything pf_start set up.
void pf_stop();
bool pf_started();
pf_driver_kind pf_driver();

// The last failure of a platform call, in plain words ("" when none).
const char* pf_last_error();

// The folder of the program, ending in '/': data/, res/, wave/ and voice/ live beside it.
// The headless driver starts with the same folder; tests may point it elsewhere.
const char* pf_base_dir();
void pf_set_base_dir(const char* dir);

// Milliseconds since pf_start, monotonic (the virtual clock in the headless driver). The time a
// message box waits for its answer is not counted: the game stands still behind it, its time
// limits too.
int64_t pf_clock_ms();

// ---- Window ----

// The window's caption when the game passes none.
extern const char* const PF_DEFAULT_CAPTION;

// Creates the window, still hidden, with a 720 x 720 client area. (x, y) is where the top-left
// corner of the outer window goes on the desktop: of the frame a window manager draws around
// it (its title bar), of the client area where there is none. False when it cannot be created.
bool pf_window_open(const char* caption_utf8, int32_t x, int32_t y);
// Shows the window at its place (once the window manager has framed it).
void pf_window_show();
// Takes the window off the screen at once, for the shut-down, which goes on unseen.
void pf_window_hide();
// The desktop position of the outer window's top-left corner, as pf_window_open takes it.
bool pf_window_position(int32_t* x, int32_t* y);
void pf_window_move(int32_t x, int32_t y);

// True when the 1280 x 720 full-screen mode can be used.
bool pf_fullscreen_available();
// Switches between the 720 x 720 window and the 1280 x 720 full screen, which covers the
// whole display with the picture scaled to fit, with or without a window manager. False
// (and no change; pf_last_error() tells why) when the switch fails or full screen is not
// available.
bool pf_set_fullscreen(bool on);
bool pf_fullscreen();
// Size of the client area in client coordinates: 720 x 720 in the window, 1280 x 720 in
// full screen. Mouse events are given in these coordinates whatever the real pixels are.
void pf_client_size(int32_t* w, int32_t* h);

// Shows the surface at the client area's top-left corner (the board in the window, the
// 1280 x 720 screen buffer in full screen).
void pf_present(const pf_surface* s);

// ---- Displays ----

struct pf_rect {
  int32_t x, y, w, h;
};

// The part of each connected display that windows may use (without task bars and docks), in
// desktop coordinates, the primary display first. Writes at most `max` of them and returns how
// many displays there are; 0 when the platform cannot tell.
int32_t pf_displays(pf_rect* out, int32_t max);

// ---- Events ----

enum pf_event_type : int32_t {
  PF_EVENT_NONE = 0,
  PF_EVENT_FRAME,       // the 10 ms frame tick
  PF_EVENT_MOUSE_MOVE,  // x, y
  PF_EVENT_MOUSE_DOWN,  // x, y, button
  PF_EVENT_KEY_DOWN,    // key, alt, repeat
  PF_EVENT_MOVE_END,    // the user finished moving the window
  PF_EVENT_CLOSE,       // the user asked to close the window
};

enum pf_button : int32_t { PF_BUTTON_LEFT = 1, PF_BUTTON_RIGHT = 2 };

// Keys the game knows; letters are their upper-case ASCII codes 'A'..'Z'.
enum pf_key : int32_t {
  PF_KEY_ENTER = 13,
  PF_KEY_ESCAPE = 27,
  PF_KEY_LEFT = 0x101,
  PF_KEY_RIGHT = 0x102,
  PF_KEY_UP = 0x103,
  PF_KEY_DOWN = 0x104,
};

struct pf_event {
  int32_t type;    // pf_event_type
  int32_t x, y;    // mouse position in client coordinates
  int32_t button;  // pf_button
  int32_t key;     // pf_key or 'A'..'Z'
  int32_t alt;     // 1 = an Alt key was held
  int32_t repeat;  // 1 = a key-down repeated by holding the key
  int64_t time_ms; // pf_clock_ms when the event happened (when it is due, for scripted ones)
};

// Waits for the next event. Input that is waiting comes before the frame tick. The frame
// tick comes every 10 ms; at most one is ever pending, so a slow frame is followed by a
// single tick and then the 10 ms rhythm again, never by a burst.
void pf_wait_event(pf_event* ev);

// ---- Message box ----

// Shows a message box with an OK button and waits until it is closed (the headless
// driver records it instead, see platform/headless.h). The windowed driver draws the box
// itself in the game's font, so Japanese reads on any desktop. Caption and text go to
// stderr as well, always (also when no platform runs). Only stderr has them where nobody
// could answer a box: once pf_window_hide has taken the window away for the shut-down, and
// on a video driver that shows no screen (SDL's off-screen and dummy drivers).
void pf_message_box(const char* caption_utf8, const char* text_utf8);
