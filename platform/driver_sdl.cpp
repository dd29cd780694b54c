// The windowed driver on SDL2: one window, a streaming texture for presentation,
// SDL_mixer for sound. Full screen is the desktop's own mode with the 1280 x 720 picture
// scaled to fit, so the display mode never changes and nothing needs restoring after a
// crash. On an X server without a window manager nobody acts on a full-screen request: there
// the window itself is moved and sized to cover the display.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/surface.h"
#include "platform/x11_window.h"

namespace {

// A window move ends when no further move has come for this long (SDL reports only the
// moves themselves).
constexpr int64_t MOVE_SETTLE_MS = 300;
// Moves the window system reports after our own placing (showing, moving, leaving full
// screen) arrive a little later; they are not the user's.
constexpr int64_t MOVE_GRACE_MS = 500;
constexpr int SOUND_CHANNEL = 0;
// How long a window manager may take to frame the new window or to make it full screen.
constexpr Uint32 WINDOW_MANAGER_WAIT_MS = 1000;

bool env_set(const char* name) {
  const char* v = SDL_getenv(name);
  return v && *v;
}

// Without a display SDL falls back to an off-screen video driver and the game would run
// unseen; only a video driver asked for by name may run without one.
bool display_missing() {
  return !env_set("SDL_VIDEODRIVER") && !env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY");
}

// SDL's video drivers that show nothing on a screen: nobody sees a window there, nor answers a
// message box.
bool shows_no_screen(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"})
    if (driver && std::strcmp(driver, name) == 0) return true;
  return false;
}

// Whether SDL runs on a display the environment names. When that display cannot be opened SDL
// falls back, by itself, to the next driver it has, one without a window among them.
bool on_a_named_display(const char* driver) {
  if (!driver) return false;
  return (std::strcmp(driver, "x11") == 0 && env_set("DISPLAY")) ||
         (std::strcmp(driver, "wayland") == 0 && env_set("WAYLAND_DISPLAY"));
}

// "the display :99 (DISPLAY)", both when both are named.
std::string named_displays() {
  std::string said;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!env_set(name)) continue;
    if (!said.empty()) said += " nor ";
    said += std::string(SDL_getenv(name)) + " (" + name + ")";
  }
  return said;
}

// SDL puts its windows on X in a DirectColor visual wherever the server offers one, for gamma
// ramps the game never sets; a window manager that frames a window in its client's visual
// (mutter) then draws the frame black, title and close button unseen. The screen's own
// TrueColor visual is asked for instead, unless the player chose a visual.
void ask_for_the_screens_own_visual() {
  for (const char* chosen : {"SDL_VIDEO_X11_VISUALID", "SDL_VIDEO_X11_WINDOW_VISUALID", "SDL_VIDEO_X11_NODIRECTCOLOR"})
    if (SDL_getenv(chosen)) return;
  SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
}

bool boxes_anywhere = false;  // for tests: message boxes on drivers that show no screen too

class sdl_driver final : public pf_driver_impl {
 public:
  Uint64 start_ticks = 0;
  Uint64 paused_ticks = 0;            // spent waiting for message boxes: the game's clock stood
  Uint64 box_since = 0;               // when the box waiting now came up; 0 for none
  bool video = false;
  bool no_screen = false;             // a video driver that shows nothing (see shows_no_screen)
  bool audio = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // Where SDL can make no framebuffer for the window (see window_open) there is no renderer: the
  // picture presented is kept, fitted into the canvas and put into the window.
  SDL_Surface* picture = nullptr;
  SDL_Surface* canvas = nullptr;
  int32_t texture_w = 0, texture_h = 0;  // the size of the picture presented last
  bool full = false;
  bool own_full = false;              // full screen made by sizing the window (no window manager)
  bool shown = false;
  bool on_x = false;                  // the window is on X, where its place is asked of the server
  bool gone = false;                  // destroyed by another program: nothing more is asked of it
  bool press_heard = false;           // the X event SDL turns into events now is a press...
  int32_t press_x = 0, press_y = 0;   // ...here in the window, where the X server saw it
  int32_t outer_x = 0, outer_y = 0;   // where the outer window (its frame) last stood in the window mode
  bool frame_known = false;           // the client area's offset in the outer window, once seen
  int32_t frame_left = 0, frame_top = 0;
  pf_frame_ticker ticker;
  std::deque<pf_event> queue;
  int64_t move_deadline = -1;
  int64_t moves_ignored_until = 0;   // our own moves and mode switches are not the user's
  int32_t known_x = 0, known_y = 0;  // last position we set or reported
  int32_t painted_w = 0, painted_h = 0;  // the window's size at the last repaint
  Mix_Chunk* chunk = nullptr;         // decoded by sound_play for the one play, freed after it
  std::vector<Mix_Chunk*> loaded;     // by handle - 1; nullptr once unloaded

  bool start() override {
    if (display_missing()) {
      pf_set_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set (set SDL_VIDEODRIVER to choose a video driver)");
      return false;
    }
    const bool asked = env_set("SDL_VIDEODRIVER");
    const std::string unopened = "no display: cannot open the display " + named_displays();
    // SDL itself can ask about a window just destroyed (a closed message box, a window another
    // program destroyed): on X that must not end the game, also when the error is read only as
    // SDL closes the display at the end. The handler goes in first, so that SDL keeps it.
    pf_x11_survive_errors();
    ask_for_the_screens_own_visual();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      pf_set_error(((asked ? std::string("no display") : unopened) + ": " + SDL_GetError()).c_str());
      return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!asked && !on_a_named_display(driver)) {
      pf_set_error((unopened + " (set SDL_VIDEODRIVER to choose a video driver)").c_str());
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
      SDL_Quit();
      return false;
    }
    video = true;
    no_screen = shows_no_screen(driver);
    // The click that gives the window the focus acts where it lands, as every other click does
    // (SDL drops a press that comes with the focus by default).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's framebuffer the window system's own, not a GL texture (see window_open); a
    // choice in the environment stands.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window system's own events, for what SDL makes nothing of (see pf_x11_news_of).
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    start_ticks = SDL_GetTicks64();
    // Sound is optional: without an audio device the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(1);
        audio = true;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    return true;
  }

  void stop() override {
    // The window goes first: closing the audio device may wait for it.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) destroy(window, gone);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(canvas);
    texture = nullptr;
    renderer = nullptr;
    picture = canvas = nullptr;
    window = nullptr;
    shown = false;
    gone = false;
    press_heard = false;
    painted_w = painted_h = 0;
    sound_stop();
    for (Mix_Chunk*& c : loaded) {
      if (c) Mix_FreeChunk(c);
      c = nullptr;
    }
    if (audio) {
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audio = false;
    }
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    video = false;
    SDL_Quit();
  }

  // Destroys a window, one that another program destroyed already too (`gone`, or found gone
  // now): SDL could wait for ever to see that one unmapped.
  static void destroy(SDL_Window* w, bool gone) {
    if (gone || !pf_x11_exists(w)) pf_x11_tell_unmapped(w);
    SDL_DestroyWindow(w);
  }

  // As if closed: the game shuts down, and nothing waits on the window meanwhile.
  void went_away() {
    if (gone) return;
    gone = true;
    shown = false;
    pf_event close{};
    close.type = PF_EVENT_CLOSE;
    push(close);
  }

  // Whether the window is still there to be asked anything; its news may not have come yet.
  bool alive() {
    if (gone) return false;
    if (!pf_x11_exists(window)) went_away();
    return !gone;
  }

  // Waits, pumping SDL's events into its queue, until done() or the time is up; never for a
  // window that is gone.
  template <typename Done>
  bool wait_for(Done done) {
    const Uint64 until = SDL_GetTicks64() + WINDOW_MANAGER_WAIT_MS;
    for (;;) {
      SDL_PumpEvents();
      if (!alive()) return false;
      if (done()) return true;
      if (SDL_GetTicks64() >= until) return false;
      SDL_Delay(5);
    }
  }

  int64_t clock_ms() override {
    const Uint64 now = box_since != 0 ? box_since : SDL_GetTicks64();
    return static_cast<int64_t>(now - start_ticks - paused_ticks);
  }

  bool window_open(const char* caption, int32_t x, int32_t y) override {
    if (window) {
      pf_set_error("the window is already open");
      return false;
    }
    window = SDL_CreateWindow(caption, x, y, PF_BOARD_W, PF_BOARD_H, SDL_WINDOW_HIDDEN);
    if (!window) {
      pf_set_error((std::string("cannot create the window: ") + SDL_GetError()).c_str());
      return false;
    }
    // No vsync: the frame clock is the 10 ms tick, not the display's refresh. Drawn by SDL's
    // software renderer into the window system's own framebuffer: a GL stack takes a window
    // another program destroyed for one of any size, and a picture it draws there can take
    // minutes at a full core, however late the window went. SDL makes no framebuffer in a visual
    // of 10 bits a colour (a 30-bit screen): there the driver puts the picture into the window in
    // the visual's own format, with no renderer.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const std::string why = renderer ? "" : SDL_GetError();
    if (!renderer && !pf_x11_takes_pictures(window)) {
      pf_set_error(("cannot draw into the window: " + why).c_str());
      SDL_DestroyWindow(window);
      window = nullptr;
      return false;
    }
    outer_x = known_x = x;
    outer_y = known_y = y;
    on_x = pf_x11_is_on_x(window);
    frame_known = false;
    // Placed by its outer corner from the start, should the manager read the place anew.
    pf_x11_configure(window, x, y, PF_BOARD_W, PF_BOARD_H, pf_x11_corner::outer);
    // The game reads keys, never text: with text input on, an input method could take
    // the letter keys for itself.
    SDL_StopTextInput();
    return true;
  }

  // Whether a window manager that knows the desktop standards (EWMH) runs: one that makes a
  // window full screen when asked, and reads a frame's corner as asked (taken so off X).
  bool standard_manager() const {
    bool present = true;
    return !pf_x11_window_manager(window, &present) || present;
  }

  // Where the client area lies inside the window manager's frame (0, 0 without a frame), as
  // SDL has heard of it.
  void sdl_frame_offset(int32_t* left, int32_t* top) const {
    int t = 0, l = 0, b = 0, r = 0;
    if (SDL_GetWindowBordersSize(window, &t, &l, &b, &r) != 0) t = l = 0;
    *left = l;
    *top = t;
  }

  // Notes where the client area lies in the outer window, for placing it by its own corner.
  void note_frame(const pf_x11_frame& f) {
    frame_known = true;
    frame_left = f.left;
    frame_top = f.top;
  }

  // Notes where the outer window stands now, while it shows in the window mode. A window that is
  // gone keeps the place it last showed.
  void remember_outer() {
    if (!shown || full || gone) return;
    pf_x11_frame f{};
    if (pf_x11_frame_of(window, &f)) {
      outer_x = f.x;
      outer_y = f.y;
      note_frame(f);
    } else if (!on_x) {
      int wx = 0, wy = 0;
      SDL_GetWindowPosition(window, &wx, &wy);
      int32_t left = 0, top = 0;
      sdl_frame_offset(&left, &top);
      outer_x = wx - left;
      outer_y = wy - top;
    }
  }

  // Places the outer window, title bar included, with its top-left corner at (x, y), as the
  // window place (and a saved place) means it, at its own size. On X one request does it, read
  // by the window manager at once; nothing waits for the frame. A manager that knows the desktop
  // standards puts the frame's corner where it is asked; one that does not may read that corner
  // its own way (off by its frame's border), but keeps a client area where it asks to be: there
  // the client area is placed, once its frame is known. Elsewhere SDL places the client area by
  // the frame it has heard of.
  void place(int32_t x, int32_t y) {
    outer_x = x;
    outer_y = y;
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
    if (frame_known && !standard_manager() &&
        pf_x11_configure(window, x + frame_left, y + frame_top, PF_BOARD_W, PF_BOARD_H, pf_x11_corner::client))
      return;
    if (pf_x11_configure(window, x, y, PF_BOARD_W, PF_BOARD_H, pf_x11_corner::outer) || on_x) return;
    int32_t left = 0, top = 0;
    sdl_frame_offset(&left, &top);
    SDL_SetWindowSize(window, PF_BOARD_W, PF_BOARD_H);
    SDL_SetWindowPosition(window, x + left, y + top);
  }

  void window_show() override {
    if (!window || gone) return;
    // Shown where it was created: the window manager frames it there by the window's gravity,
    // and it moves no more.
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
    if (on_x && !pf_x11_map(window, 5 * WINDOW_MANAGER_WAIT_MS) && !alive()) return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    shown = true;
    remember_outer();
    follow_pointer();
  }

  void window_hide() override {
    if (!window || !shown || !alive()) return;
    keeping_the_pointer([this] {
      SDL_HideWindow(window);  // out of full screen first
      return 0;
    });
    shown = false;
  }

  // SDL puts the pointer back at the place of the window where it last heard of it whenever it
  // takes the window into full screen or out of it, which is another place of the screen once
  // the window has moved or changed its size: the pointer stays where the user left it.
  template <typename Switch>
  int keeping_the_pointer(Switch do_switch) {
    int32_t x = 0, y = 0, now_x = 0, now_y = 0;
    const bool known = pf_x11_pointer_on_screen(window, &x, &y);
    const int result = do_switch();
    if (known && pf_x11_pointer_on_screen(window, &now_x, &now_y) && (now_x != x || now_y != y))
      pf_x11_put_pointer(window, x, y);
    return result;
  }

  // The place the outer window shows at in the window mode: where it is now, or where it last
  // stood once it is gone or in full screen.
  bool window_position(int32_t* x, int32_t* y) override {
    if (!window) return false;
    remember_outer();
    if (x) *x = outer_x;
    if (y) *y = outer_y;
    return true;
  }

  void window_move(int32_t x, int32_t y) override {
    if (!window || !alive()) return;
    place(x, y);
  }

  bool fullscreen_available() override {
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) display = 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w >= PF_SCREEN_W &&
        mode.h >= PF_SCREEN_H) {
      return true;
    }
    int modes = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < modes; ++i) {
      if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == PF_SCREEN_W &&
          mode.h == PF_SCREEN_H) {
        return true;
      }
    }
    return false;
  }

  // True when the X server gives the window the size SDL believes it has (always true off X).
  bool size_granted() const {
    int want_w = 0, want_h = 0;
    SDL_GetWindowSize(window, &want_w, &want_h);
    return size_is(want_w, want_h);
  }
  bool size_is(int want_w, int want_h) const {
    int32_t w = 0, h = 0;
    return !pf_x11_window_size(window, &w, &h) || (w == want_w && h == want_h);
  }

  bool display_bounds(SDL_Rect* r) const {
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) display = 0;
    return SDL_GetDisplayBounds(display, r) == 0 && r->w > 0 && r->h > 0;
  }

  // Without a window manager that knows of full screen (or without any): the window itself
  // covers the display, its client area at the display's corner. A manager that frames it keeps
  // its title bar above the screen then. Only on X, where nothing else lacks such a manager.
  bool cover_display(bool on) {
    if (!on) {
      // Started in full screen, the frame is seen first here: such a manager keeps it in full
      // screen too, and sets no extents that would hide it.
      pf_x11_frame f{};
      if (!frame_known && pf_x11_frame_of(window, &f)) note_frame(f);
      place(outer_x, outer_y);
      return true;
    }
    SDL_Rect r;
    if (!display_bounds(&r)) {
      pf_set_error((std::string("cannot tell the display's size: ") + SDL_GetError()).c_str());
      return false;
    }
    pf_x11_configure(window, r.x, r.y, r.w, r.h, pf_x11_corner::client);
    SDL_RaiseWindow(window);
    if (wait_for([this, &r] { return size_is(r.w, r.h); })) return true;
    if (gone) return false;
    place(outer_x, outer_y);
    pf_set_error("the X server did not let the window cover the display");
    return false;
  }

  bool desktop_fullscreen(bool on) {
    const int switched = keeping_the_pointer([this, on] {
      return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    });
    if (switched != 0) {
      pf_set_error((std::string("cannot switch the screen mode: ") + SDL_GetError()).c_str());
      return false;
    }
    // Back at the place it left, at once: the manager's own idea of that place may differ.
    if (!on) {
      place(outer_x, outer_y);
      return true;
    }
    // SDL takes the desktop's size for granted; a window manager may refuse it.
    if (wait_for([this] { return size_granted(); })) return true;
    if (gone) return false;
    keeping_the_pointer([this] { return SDL_SetWindowFullscreen(window, 0); });
    place(outer_x, outer_y);
    pf_set_error("the window manager did not make the window full screen");
    return false;
  }

  bool set_fullscreen(bool on) override {
    if (!window) return false;
    if (!alive()) {
      pf_set_error("the window is gone");
      return false;
    }
    // The place to come back to.
    remember_outer();
    const bool by_size = on ? !standard_manager() : own_full;
    if (!(by_size ? cover_display(on) : desktop_fullscreen(on))) {
      if (gone) pf_set_error("the window is gone");
      return false;
    }
    full = on;
    own_full = on && by_size;
    move_deadline = -1;
    moves_ignored_until = clock_ms() + MOVE_GRACE_MS;
    follow_pointer();
    return true;
  }

  bool fullscreen() override { return full; }

  int32_t displays(pf_rect* out, int32_t max) override {
    const int count = SDL_GetNumVideoDisplays();
    if (count <= 0) return 0;
    for (int i = 0; i < count && i < max; i++) {
      SDL_Rect r;
      if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) r = {0, 0, 0, 0};
      out[i] = {r.x, r.y, r.w, r.h};
    }
    return count;
  }

  pf_viewport viewport(int ow, int oh) const {
    return pf_fit_client(ow, oh, full ? PF_SCREEN_W : PF_BOARD_W, full ? PF_SCREEN_H : PF_BOARD_H);
  }

  void present(const pf_surface* s) override {
    if (!window || gone) return;
    if (!renderer) {
      keep(s);
      repaint();
      return;
    }
    if (!texture || texture_w != s->w || texture_h != s->h) {
      if (texture) SDL_DestroyTexture(texture);
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  s->w, s->h);
      if (!texture) return;
      texture_w = s->w;
      texture_h = s->h;
    }
    SDL_UpdateTexture(texture, nullptr, s->px, s->w * static_cast<int>(sizeof(uint32_t)));
    repaint();
  }

  // Keeps a copy of the picture, for the window's needs until the next one.
  void keep(const pf_surface* s) {
    if (!picture || picture->w != s->w || picture->h != s->h) {
      SDL_FreeSurface(picture);
      picture = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGB888);
      if (!picture) return;
    }
    for (int32_t y = 0; y < s->h; y++)
      std::memcpy(static_cast<uint8_t*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch,
                  s->px + static_cast<ptrdiff_t>(y) * s->w, static_cast<size_t>(s->w) * sizeof(uint32_t));
    texture_w = s->w;
    texture_h = s->h;
  }

  // The picture kept, at `dst` on black in a canvas of the window's size, put into the window.
  void put_picture(SDL_Rect dst, int w, int h) {
    if (!canvas || canvas->w != w || canvas->h != h) {
      SDL_FreeSurface(canvas);
      canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
      if (!canvas) return;
    }
    SDL_FillRect(canvas, nullptr, 0);
    SDL_BlitScaled(picture, nullptr, canvas, &dst);
    pf_x11_put_picture(window, canvas);
  }

  // Shows the picture last presented, fitted to the window as it is now. The game presents
  // only when its picture changes, so the window system's own needs (the window uncovered,
  // resized or switched to full screen) are met here from the picture kept. The picture is
  // fitted by its own size: right after a switch of mode the last one is still that of the
  // mode left, and it shows whole until the new mode's picture comes.
  void repaint() {
    if (gone || !(renderer ? texture != nullptr : picture != nullptr)) return;
    int ow = 0, oh = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // The size is the X server's where there is one: a window manager may size the window after
    // SDL took the size for granted. A picture the driver puts in itself fits the window so.
    int32_t dw = ow, dh = oh;
    if (!pf_x11_window_size(window, &dw, &dh) && !renderer) return;
    const pf_viewport v = pf_fit_client(renderer ? ow : dw, renderer ? oh : dh, texture_w, texture_h);
    SDL_Rect dst = {static_cast<int>(std::lround(v.vx)), static_cast<int>(std::lround(v.vy)),
                    static_cast<int>(std::lround(texture_w * v.scale)),
                    static_cast<int>(std::lround(texture_h * v.scale))};
    if (!renderer) {
      put_picture(dst, dw, dh);
    } else {
      // A GL stack may learn of a new size of its window only when a picture is swapped in: the
      // first picture after the size changed (the first one of all too) would be cut to the old
      // size, and stay so until the next. Such a picture is shown twice.
      const int times = dw == painted_w && dh == painted_h ? 1 : 2;
      for (int i = 0; i < times; i++) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderPresent(renderer);
      }
    }
    painted_w = dw;
    painted_h = dh;
  }

  // The pointer where it is now: when the window changes its size or mode under a pointer at
  // rest no move is reported, yet what lies under the pointer changed (and so the hover). Told
  // even when its coordinates are the ones told last: the game maps them to the board by the
  // mode, so the same coordinates name another place of the board after a switch.
  void follow_pointer() {
    if (!window || gone) return;
    pf_event ev{};
    ev.type = PF_EVENT_MOUSE_MOVE;
    int32_t wx = 0, wy = 0;
    int x = 0, y = 0;
    if (pf_x11_pointer(window, &wx, &wy)) {
      map_mouse(wx, wy, &ev.x, &ev.y);
    } else if (SDL_GetMouseFocus() == window) {
      SDL_GetMouseState(&x, &y);
      map_mouse(x, y, &ev.x, &ev.y);
    } else {
      ev.x = ev.y = -1;  // where it is nobody tells: off the window
    }
    push(ev);
  }

  // Window coordinates (points) to client coordinates.
  void map_mouse(int wx, int wy, int32_t* cx, int32_t* cy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    pf_window_to_client(viewport(ww, wh), wx, wy, cx, cy);
  }

  static int32_t map_key(SDL_Keycode k) {
    switch (k) {
      case SDLK_ESCAPE: return PF_KEY_ESCAPE;
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return PF_KEY_ENTER;
      case SDLK_LEFT: return PF_KEY_LEFT;
      case SDLK_RIGHT: return PF_KEY_RIGHT;
      case SDLK_UP: return PF_KEY_UP;
      case SDLK_DOWN: return PF_KEY_DOWN;
      default:
        if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
        return 0;
    }
  }

  // A pointer event at SDL's place for it, or at the X server's while SDL turns a press into
  // events (SDL's move into its idea of the window on a press is at the old place too).
  void map_pointer(int sdl_x, int sdl_y, pf_event* ev) const {
    if (press_heard) {
      map_mouse(press_x, press_y, &ev->x, &ev->y);
    } else {
      map_mouse(sdl_x, sdl_y, &ev->x, &ev->y);
    }
  }

  // An X event, before SDL's own events made of it.
  void hear_window_system(const SDL_SysWMmsg* msg) {
    int32_t x = 0, y = 0;
    const pf_x11_news news = pf_x11_news_of(msg, window, &x, &y);
    press_heard = news == pf_x11_news::press;
    press_x = x;
    press_y = y;
    if (news == pf_x11_news::destroyed) went_away();
    if (news == pf_x11_news::frame) remember_outer();
  }

  void push(pf_event ev) {
    ev.time_ms = clock_ms();
    // Like a window system, keep only the newest of a run of pointer moves.
    if (ev.type == PF_EVENT_MOUSE_MOVE && !queue.empty() &&
        queue.back().type == PF_EVENT_MOUSE_MOVE) {
      queue.back() = ev;
      return;
    }
    queue.push_back(ev);
  }

  void translate(const SDL_Event& e) {
    pf_event ev{};
    switch (e.type) {
      case SDL_QUIT:
        ev.type = PF_EVENT_CLOSE;
        push(ev);
        break;
      case SDL_SYSWMEVENT:
        hear_window_system(e.syswm.msg);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        ev.type = PF_EVENT_MOUSE_MOVE;
        map_pointer(e.motion.x, e.motion.y, &ev);
        push(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
        ev.type = PF_EVENT_MOUSE_DOWN;
        ev.button = e.button.button == SDL_BUTTON_LEFT ? PF_BUTTON_LEFT : PF_BUTTON_RIGHT;
        map_pointer(e.button.x, e.button.y, &ev);
        press_heard = false;
        push(ev);
        break;
      case SDL_KEYDOWN:
        ev.key = map_key(e.key.keysym.sym);
        if (!ev.key) break;
        ev.type = PF_EVENT_KEY_DOWN;
        ev.alt = (e.key.keysym.mod & KMOD_ALT) ? 1 : 0;
        ev.repeat = e.key.repeat ? 1 : 0;
        push(ev);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) repaint();
        // What lies under a pointer at rest changes with the window's size and with its place; a
        // window manager may move the window after it changed its size (for full screen, say).
        // The place shown is noted too.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED) {
          follow_pointer();
          remember_outer();
        }
        if (e.window.event == SDL_WINDOWEVENT_MOVED && !full) {
          bool by_user = clock_ms() >= moves_ignored_until &&
                         (e.window.data1 != known_x || e.window.data2 != known_y);
          known_x = e.window.data1;
          known_y = e.window.data2;
          if (by_user) move_deadline = clock_ms() + MOVE_SETTLE_MS;
        }
        break;
      default:
        break;
    }
  }

  void drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e);
  }

  void wait_event(pf_event* ev) override {
    for (;;) {
      drain();
      int64_t now = clock_ms();
      if (move_deadline >= 0 && now >= move_deadline) {
        move_deadline = -1;
        pf_event end{};
        end.type = PF_EVENT_MOVE_END;
        push(end);
      }
      if (!queue.empty()) {
        *ev = queue.front();
        queue.pop_front();
        return;
      }
      if (ticker.due(now)) {
        ticker.take(now);
        ev->type = PF_EVENT_FRAME;
        ev->time_ms = now;
        return;
      }
      int64_t wait = ticker.wait_ms(now);
      if (move_deadline >= 0) wait = std::min(wait, move_deadline - now);
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<int64_t>(wait, 1)))) translate(e);
    }
  }

  // Copies the picture into the box's window.
  static void show_picture(SDL_Window* box, const pf_surface* pic) {
    SDL_Surface* target = SDL_GetWindowSurface(box);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pic->px, pic->w, pic->h, 32, pic->w * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (target && source) {
      SDL_BlitSurface(source, nullptr, target, nullptr);
      SDL_UpdateWindowSurface(box);
    } else if (source) {
      pf_x11_put_picture(box, source);  // a visual SDL makes no framebuffer in
    }
    if (source) SDL_FreeSurface(source);
  }

  // The box in a window of its own, drawn in the game's font, until OK, Enter, Esc, Space
  // or its close button. Input meant for the game's window is dropped meanwhile; a request
  // to close the game ends the box and stays queued for the game. False when no window can
  // be made.
  bool own_message_box(const char* caption, const char* text) {
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) display = 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 800, 600};
    const auto width = static_cast<int32_t>(std::clamp<int64_t>(int64_t{usable.w} - 80, 320, 960));
    const pf_message_picture pic = pf_message_draw(caption, text, width);
    if (!pic.surface) return false;
    SDL_Window* box = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                       SDL_WINDOWPOS_CENTERED_DISPLAY(display), pic.surface->w, pic.surface->h,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR);
    if (!box) {
      pf_surface_destroy(pic.surface);
      return false;
    }
    // The framebuffer first: making it may put the box in a new X window, which would lose
    // what is set on the old one.
    SDL_GetWindowSurface(box);
    // A dialog of the game's window: above it even in full screen, where the window manager
    // would otherwise keep the game's window on top and the box out of sight.
    if (window && shown && !pf_x11_set_dialog_of(box, window)) SDL_SetWindowModalFor(box, window);
    // The click that gives the box the focus is its OK too, as it is a click on the game.
    SDL_ShowWindow(box);
    SDL_RaiseWindow(box);
    show_picture(box, pic.surface);
    const Uint32 id = SDL_GetWindowID(box);
    const Uint32 game = window ? SDL_GetWindowID(window) : 0;
    bool done = false, quit = false, box_gone = false;
    while (!done) {
      SDL_Event e;
      if (!SDL_WaitEventTimeout(&e, 100)) continue;
      switch (e.type) {
        case SDL_QUIT:
          quit = done = true;
          break;
        case SDL_SYSWMEVENT: {
          // Destroyed by another program: the box, which nobody can answer now, or the game's
          // window, whose close is queued for the game.
          int32_t x = 0, y = 0;
          if (pf_x11_news_of(e.syswm.msg, box, &x, &y) == pf_x11_news::destroyed) box_gone = done = true;
          hear_window_system(e.syswm.msg);
          if (gone) done = true;
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.windowID == id) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) done = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
              show_picture(box, pic.surface);
          } else if (e.window.windowID == game) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
              quit = done = true;
            } else {
              translate(e);  // the game's window keeps track of its moves
            }
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT && e.button.x >= pic.ok.x &&
              e.button.x < pic.ok.x + pic.ok.w && e.button.y >= pic.ok.y && e.button.y < pic.ok.y + pic.ok.h)
            done = true;
          break;
        case SDL_KEYDOWN: {
          const SDL_Keycode k = e.key.keysym.sym;
          if (e.key.windowID == id && !e.key.repeat &&
              (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE || k == SDLK_SPACE))
            done = true;
          break;
        }
        default:
          break;
      }
    }
    press_heard = false;  // a press on the game's window meanwhile was not the game's
    destroy(box, box_gone);
    pf_surface_destroy(pic.surface);
    // Without a window manager nobody gives the keyboard back to the game's window.
    if (window && shown) SDL_SetWindowInputFocus(window);
    if (quit) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
    return true;
  }

  void message_box(const char* caption, const char* text) override {
    // Where nothing shows, nobody answers: stderr has the message, and the game goes on.
    if (no_screen && !boxes_anywhere) return;
    // The game stands still while the box waits: its clock does too (also for what the game's
    // window hears meanwhile).
    box_since = SDL_GetTicks64();
    // The window system's own box, when ours cannot be made: the text is on stderr as well.
    if (!own_message_box(caption, text)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
    paused_ticks += SDL_GetTicks64() - box_since;
    box_since = 0;
  }

  // The chunk holds its own copy of the samples, converted to the output's format: the
  // image is not read again.
  Mix_Chunk* decode(const uint8_t* image, size_t size) {
    if (!audio || size > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(image, static_cast<int>(size));
    if (!rw) return nullptr;
    return Mix_LoadWAV_RW(rw, 1);
  }

  bool sound_play(const uint8_t* image, size_t size) override {
    Mix_Chunk* next = decode(image, size);
    if (!next) return false;
    sound_stop();
    chunk = next;
    return Mix_PlayChannel(SOUND_CHANNEL, chunk, 0) >= 0;
  }

  int32_t sound_load(const uint8_t* image, size_t size) override {
    Mix_Chunk* c = decode(image, size);
    if (!c) return 0;
    loaded.push_back(c);
    return static_cast<int32_t>(loaded.size());
  }

  Mix_Chunk* loaded_chunk(int32_t sound) const {
    return sound > 0 && static_cast<size_t>(sound) <= loaded.size() ? loaded[sound - 1] : nullptr;
  }

  bool sound_play_loaded(int32_t sound) override {
    Mix_Chunk* c = loaded_chunk(sound);
    if (!c) return false;
    sound_stop();
    return Mix_PlayChannel(SOUND_CHANNEL, c, 0) >= 0;
  }

  void sound_unload(int32_t sound) override {
    Mix_Chunk* c = loaded_chunk(sound);
    if (!c) return;
    if (Mix_GetChunk(SOUND_CHANNEL) == c) Mix_HaltChannel(SOUND_CHANNEL);
    Mix_FreeChunk(c);
    loaded[sound - 1] = nullptr;
  }

  void sound_stop() override {
    if (!audio) return;
    Mix_HaltChannel(SOUND_CHANNEL);
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
};

}  // namespace

pf_driver_impl* pf_make_windowed_driver() { return new sdl_driver; }

void pf_windowed_boxes_anywhere(bool on) { boxes_anywhere = on; }
