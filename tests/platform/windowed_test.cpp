// The windowed driver. On a real display (skipped without one) a window opens, shows a
// board and runs frames. With SDL's off-screen video and silent audio drivers the same
// code runs everywhere, and the events SDL delivers can be injected and checked.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/x11_window.h"
#include "tests/support/find_text.h"
#include "tests/support/rows.h"

// Xlib last: its macros (None, Bool, ...) would break the test framework's headers.
#include <SDL_syswm.h>
#include <unistd.h>

#include "tests/support/own_display.h"
#include "tests/support/x_windows.h"

// The session bus library that SDL talks to on a desktop keeps a buffer to the end; that
// is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// Pure software drawing in tests: SDL would otherwise load the system's GL stack, whose
// own allocations the leak checker reports (the accelerated path is the same code above
// SDL's renderer).
void use_software_rendering() {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

void clear_sdl_settings() {
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER",
                           "SDL_FRAMEBUFFER_ACCELERATION"}) {
    unsetenv(name);
  }
}

bool has_video_driver(const char* name) {
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    if (std::string(SDL_GetVideoDriver(i)) == name) return true;
  }
  return false;
}

pf_surface* make_board() {
  pf_surface* b = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  pf_fill_rect(b, 0, 0, PF_BOARD_W, PF_BOARD_H, 0x1E6432);
  pf_round_rect(b, 20, 20, 330, 330, 10, 10);
  pf_text(b, 45, 50, "〇 フリー対局");
  return b;
}

// The game's window (the one captioned by default).
SDL_Window* game_window() {
  for (Uint32 id = 1; id < 64; id++) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (w && std::string(SDL_GetWindowTitle(w)) == PF_DEFAULT_CAPTION) return w;
  }
  return nullptr;
}

// Frames until `count` have come; other events are passed over.
std::vector<pf_event> frames(int count) {
  std::vector<pf_event> got;
  while (static_cast<int>(got.size()) < count) {
    pf_event ev;
    pf_wait_event(&ev);
    if (ev.type == PF_EVENT_FRAME) got.push_back(ev);
  }
  return got;
}

TEST(WindowedOnDisplay, OpensShowsABoardAndRunsFrames) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) GTEST_SKIP() << "no display";
  use_software_rendering();
  if (!pf_start(PF_DRIVER_WINDOWED)) {
    clear_sdl_settings();
    GTEST_SKIP() << "display not reachable: " << pf_last_error();
  }
  ASSERT_TRUE(pf_window_open(nullptr, 40, 30)) << pf_last_error();
  pf_window_show();
  pf_surface* board = make_board();
  std::vector<pf_event> got;
  for (int i = 0; i < 10; ++i) {
    got.push_back(frames(1)[0]);
    pf_present(board);
  }
  for (size_t i = 1; i < got.size(); ++i) {
    EXPECT_GT(got[i].time_ms / 10, got[i - 1].time_ms / 10) << "two ticks in one 10 ms step";
  }
  int32_t w = 0, h = 0;
  pf_client_size(&w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 720);
  // The outer window (its frame and title bar under a window manager) is where it was asked to be.
  int32_t x = 0, y = 0;
  EXPECT_TRUE(pf_window_position(&x, &y));
  EXPECT_EQ(40, x);
  EXPECT_EQ(30, y);
  // The display the window is on is reported, with room for it.
  pf_rect displays[8];
  const int32_t count = pf_displays(displays, 8);
  ASSERT_GE(count, 1);
  EXPECT_GT(displays[0].w, 0);
  EXPECT_GT(displays[0].h, 0);

  if (pf_fullscreen_available()) {
    ASSERT_TRUE(pf_set_fullscreen(true)) << pf_last_error();
    pf_client_size(&w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // The window really covers the display, with or without a window manager, and a click
    // in its middle is the middle of the picture.
    SDL_Window* win = game_window();
    ASSERT_NE(nullptr, win);
    SDL_Rect bounds;
    ASSERT_EQ(0, SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(win), &bounds)) << SDL_GetError();
    int32_t real_w = 0, real_h = 0;
    if (pf_x11_window_size(win, &real_w, &real_h)) {
      EXPECT_EQ(bounds.w, real_w);
      EXPECT_EQ(bounds.h, real_h);
    }
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = bounds.w / 2;
    press.button.y = bounds.h / 2;
    SDL_PushEvent(&press);
    pf_event ev{};
    do pf_wait_event(&ev);
    while (ev.type != PF_EVENT_MOUSE_DOWN);
    EXPECT_NEAR(640, ev.x, 1);
    EXPECT_NEAR(360, ev.y, 1);
    pf_surface* screen = pf_surface_create(PF_SCREEN_W, PF_SCREEN_H);
    pf_blit(screen, PF_SCREEN_BOARD_X, 0, board, 0, 0, PF_BOARD_W, PF_BOARD_H);
    for (int i = 0; i < 3; ++i) {
      frames(1);
      pf_present(screen);
    }
    ASSERT_TRUE(pf_set_fullscreen(false)) << pf_last_error();
    pf_client_size(&w, &h);
    EXPECT_EQ(w, 720);
    frames(1);
    pf_present(board);
    pf_surface_destroy(screen);
  }
  pf_stop();
  clear_sdl_settings();
  pf_surface_destroy(board);
}

// On an X display (skipped without one): the windowed driver started and its window open at
// (40, 30).
class WindowedOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* x11 = std::getenv("DISPLAY");
    if (!x11 || !*x11) GTEST_SKIP() << "no X display";
    use_software_rendering();
    if (!pf_start(PF_DRIVER_WINDOWED)) {
      clear_sdl_settings();
      GTEST_SKIP() << "display not reachable: " << pf_last_error();
    }
    ASSERT_TRUE(pf_window_open(nullptr, 40, 30)) << pf_last_error();
  }
  void TearDown() override {
    pf_stop();
    clear_sdl_settings();
  }
};

// A request about a window that is gone (SDL itself may make one for a message box just
// closed) is told on stderr and the game goes on, where Xlib's default would end it.
TEST_F(WindowedOnX, AnXErrorIsToldAndPassedOver) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(game_window(), &info)) << SDL_GetError();
  if (info.subsystem != SDL_SYSWM_X11) GTEST_SKIP() << "SDL did not put the window on X";
  Display* d = info.info.x11.display;
  const Window gone = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(d, gone);
  testing::internal::CaptureStderr();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = gone;
  e.xclient.format = 32;
  XSendEvent(d, gone, False, NoEventMask, &e);
  XSync(d, False);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, said.find("mahjong: X error passed over: BadWindow")) << said;
}

// The next pointer move within `count` frames, other events passed over; type NONE when none.
pf_event next_move(int count) {
  for (int frame = 0; frame < count;) {
    pf_event ev;
    pf_wait_event(&ev);
    if (ev.type == PF_EVENT_MOUSE_MOVE) return ev;
    frame += ev.type == PF_EVENT_FRAME;
  }
  return pf_event{};
}

// The windowed driver on an X server of the test's own, for the scope. DISPLAY names that server
// until the scope ends, when the driver stops and DISPLAY is the one before: the guard is made
// before DISPLAY changes, so that a start that fails leaves the other tests their display.
class driver_on {
 public:
  explicit driver_on(const own_display& x) {
    const char* outer = std::getenv("DISPLAY");
    if (outer) kept_ = outer;
    had_ = outer != nullptr;
    setenv("DISPLAY", x.name().c_str(), 1);
    use_software_rendering();
  }
  driver_on(const driver_on&) = delete;
  driver_on& operator=(const driver_on&) = delete;
  ~driver_on() {
    pf_stop();
    clear_sdl_settings();
    if (had_) {
      setenv("DISPLAY", kept_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }

 private:
  std::string kept_;
  bool had_ = false;
};

// The game's window as the X server has it, or 0 where SDL did not put it on X.
Window x_window_of_the_game() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(game_window(), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

// A picture with every value of every colour, each colour running its own way: a channel put in
// another's place, or cut short, shows.
pf_surface* spectrum(int32_t w, int32_t h) {
  pf_surface* s = pf_surface_create(w, h);
  for (int32_t y = 0; y < h; y++)
    for (int32_t x = 0; x < w; x++)
      s->px[y * w + x] = static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x + 3 * y) & 0xFF));
  return s;
}

// Whether every colour at its full in `want` is the visual's full one in the window's own pixel
// values, and every colour at nothing is nothing: white is white at 10 bits a colour too.
bool ends_kept(Display* dpy, Window w, const pf_surface* want) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a)) return false;
  pf_surface* raw = pixel_values(dpy, w, 0, 0, want->w, want->h);
  bool kept = raw != nullptr;
  const std::pair<int, unsigned long> channels[] = {
      {16, a.visual->red_mask}, {8, a.visual->green_mask}, {0, a.visual->blue_mask}};
  for (int32_t i = 0; kept && i < want->w * want->h; i++)
    for (const auto& [shift, mask] : channels) {
      const uint32_t v = want->px[i] >> shift & 0xFF;
      if ((v == 0xFF && (raw->px[i] & mask) != mask) || (v == 0 && (raw->px[i] & mask) != 0)) kept = false;
    }
  pf_surface_destroy(raw);
  return kept;
}

// Whether the window shows `want` pixel for pixel as the screen `x` gives it back (fewer shades
// at 16 bits), with its colours' ends kept, within 10 s of frames: the driver hears of its
// window's new size among them, and its pictures travel on a connection of its own.
bool shows_pixel_for_pixel(const own_display& x, Window w, const pf_surface* want) {
  pf_surface* expected = pf_surface_create(want->w, want->h);
  pf_blit(expected, 0, 0, want, 0, 0, want->w, want->h);
  as_shown(expected, shades_of(x.dpy(), w));
  bool same = false;
  for (const int64_t until = pf_clock_ms() + 10000; !same && pf_clock_ms() < until;) {
    for (const int64_t next = pf_clock_ms() + 50; pf_clock_ms() < next;) {
      pf_event ev;
      pf_wait_event(&ev);
    }
    XWindowAttributes a{};
    if (!XGetWindowAttributes(x.dpy(), w, &a) || a.width != want->w || a.height != want->h) continue;
    pf_surface* shot = grab_from(x.dpy(), w, 0, 0, want->w, want->h);
    same = shot && std::equal(shot->px, shot->px + static_cast<ptrdiff_t>(want->w) * want->h, expected->px) &&
           ends_kept(x.dpy(), w, want);
    pf_surface_destroy(shot);
  }
  pf_surface_destroy(expected);
  return same;
}

// A picture presented shows pixel for pixel, in the window and in full screen (on a display of
// the full-screen picture's own size, unscaled), on screens of 24 bits a pixel, of 30 (10 bits a
// colour, in which SDL can make no framebuffer: the driver puts the picture into the window in
// the visual's own format) and of 16 (each colour's top bits).
TEST(WindowedOnItsOwnX, APictureShowsPixelForPixelOnScreensOfEachDepth) {
  for (const int depth : {24, 30, 16}) {
    SCOPED_TRACE(std::to_string(depth) + " bits a pixel");
    own_display x(PF_SCREEN_W, PF_SCREEN_H, own_display::manager::none, depth);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) at " + std::to_string(depth) + " bits")) continue;
    driver_on on(x);
    ASSERT_TRUE(pf_start(PF_DRIVER_WINDOWED)) << pf_last_error();
    ASSERT_TRUE(pf_window_open(nullptr, 0, 0)) << pf_last_error();
    pf_window_show();
    const Window w = x_window_of_the_game();
    if (!row_runs(w != 0, "SDL did not put the window on X")) continue;
    const std::unique_ptr<pf_surface, void (*)(pf_surface*)> board(spectrum(PF_BOARD_W, PF_BOARD_H), pf_surface_destroy);
    pf_present(board.get());
    EXPECT_TRUE(shows_pixel_for_pixel(x, w, board.get())) << "in the window";

    ASSERT_TRUE(pf_set_fullscreen(true)) << pf_last_error();
    const std::unique_ptr<pf_surface, void (*)(pf_surface*)> screen(spectrum(PF_SCREEN_W, PF_SCREEN_H),
                                                                    pf_surface_destroy);
    pf_present(screen.get());
    EXPECT_TRUE(shows_pixel_for_pixel(x, w, screen.get())) << "in full screen";

    ASSERT_TRUE(pf_set_fullscreen(false)) << pf_last_error();
    pf_present(board.get());
    EXPECT_TRUE(shows_pixel_for_pixel(x, w, board.get())) << "back in the window";
  }
}

// A switch of mode moves and sizes the window under a pointer at rest, which reports no move:
// the driver tells where the pointer now is over the picture, so that a hover follows it. It is
// told also when its coordinates are the ones told before the switch, as on a display of the
// full-screen picture's own size with the window at its origin: there the same coordinates name
// another place of the board in each mode. On X servers of the test's own, without a window
// manager, the window at the origin, the pointer at (100, 200) of it.
TEST(WindowedOnItsOwnX, ThePointerAtRestIsToldWhereItIsAfterEachSwitchOfMode) {
  struct Case {
    int w, h;
    int full_x, full_y;  // where the pointer is over the full-screen picture
  };
  const Case cases[] = {
      {1280, 720, 100, 200},  // the picture unscaled at the origin: the same coordinates
      {1600, 900, 80, 160},   // scaled by 1.25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    own_display x(c.w, c.h);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb)")) continue;
    driver_on on(x);
    ASSERT_TRUE(pf_start(PF_DRIVER_WINDOWED)) << pf_last_error();
    ASSERT_TRUE(pf_window_open(nullptr, 0, 0)) << pf_last_error();
    pf_window_show();
    const std::unique_ptr<pf_surface, void (*)(pf_surface*)> board(make_board(), pf_surface_destroy);
    pf_present(board.get());
    SDL_Window* win = game_window();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(win, &info)) << SDL_GetError();
    if (!row_runs(info.subsystem == SDL_SYSWM_X11, "SDL did not put the window on X")) continue;
    if (!row_runs(pf_fullscreen_available(), "no full-screen mode on this display")) continue;
    Display* d = info.info.x11.display;
    XWarpPointer(d, 0, info.info.x11.window, 0, 0, 0, 0, 100, 200);
    XSync(d, False);
    // Where the pointer stood when the window showed may be told first.
    pf_event moved{};
    for (int i = 0; i < 3 && !(moved.x == 100 && moved.y == 200); i++) moved = next_move(200);
    ASSERT_EQ(PF_EVENT_MOUSE_MOVE, moved.type) << "the pointer put over the window";
    EXPECT_EQ(100, moved.x);
    EXPECT_EQ(200, moved.y);

    ASSERT_TRUE(pf_set_fullscreen(true)) << pf_last_error();
    moved = next_move(50);
    ASSERT_EQ(PF_EVENT_MOUSE_MOVE, moved.type) << "told after going full screen";
    EXPECT_EQ(c.full_x, moved.x);
    EXPECT_EQ(c.full_y, moved.y);

    ASSERT_TRUE(pf_set_fullscreen(false)) << pf_last_error();
    moved = next_move(50);
    ASSERT_EQ(PF_EVENT_MOUSE_MOVE, moved.type) << "told after leaving full screen";
    EXPECT_EQ(100, moved.x);
    EXPECT_EQ(200, moved.y);
  }
}

// Runs frames for `ms`, or until a press when `until_press`: what the window system does
// meanwhile (a window manager framing, moving or sizing the window) is heard. The last move told
// goes to *hover; the press, if one came, is returned (type NONE otherwise).
pf_event run_for(int ms, pf_event* hover, bool until_press = false) {
  const int64_t until = pf_clock_ms() + ms;
  while (pf_clock_ms() < until) {
    pf_event ev;
    pf_wait_event(&ev);
    if (ev.type == PF_EVENT_MOUSE_MOVE) *hover = ev;
    if (ev.type == PF_EVENT_MOUSE_DOWN && until_press) return ev;
  }
  return pf_event{};
}

// After a switch of mode, the hover and a press that comes with no move before it are at the
// place under the pointer, wherever the window stood and whatever a window manager did to it
// (SDL itself gives a press the place of the last move it heard of, in the window as it stood
// then, and puts the pointer back at that place of the window after a switch it makes with a
// window manager). The pointer stays where the user left it. The press comes from the X server,
// as a mouse's does; the expected places are read off the X server, not the driver.
TEST(WindowedOnItsOwnX, AfterASwitchTheHoverAndAPressWithNoMoveAreUnderThePointer) {
  struct Case {
    const char* what;
    int w, h;
    own_display::manager wm;
    int window_x, window_y;    // where the window is placed
    int pointer_x, pointer_y;  // where the pointer rests on the screen
    int full_x, full_y;        // the place under it on the full-screen picture
  };
  const Case cases[] = {
      {"bare X, away from the corner", 1600, 900, own_display::manager::none, 100, 50, 600, 280, 480, 224},
      {"bare X, the picture's own size", 1280, 720, own_display::manager::none, 100, 0, 500, 600, 500, 600},
      {"a window manager", 1600, 900, own_display::manager::openbox, 100, 50, 600, 280, 480, 224},
      {"a window manager, the window at the corner", 1280, 720, own_display::manager::openbox, 0, 0, 300, 300, 300,
       300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(c.w, c.h, c.wm);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) or no window manager (openbox)")) continue;
    Display* d = x.dpy();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!row_runs(XTestQueryExtension(d, &event, &error, &major, &minor), "the X server has no XTEST")) continue;
    driver_on on(x);
    ASSERT_TRUE(pf_start(PF_DRIVER_WINDOWED)) << pf_last_error();
    ASSERT_TRUE(pf_window_open(nullptr, c.window_x, c.window_y)) << pf_last_error();
    pf_window_show();
    const std::unique_ptr<pf_surface, void (*)(pf_surface*)> board(make_board(), pf_surface_destroy);
    pf_present(board.get());
    const Window client = x_window_of_the_game();
    if (!row_runs(client != 0, "SDL did not put the window on X")) continue;
    if (!row_runs(pf_fullscreen_available(), "no full-screen mode on this display")) continue;
    XWarpPointer(d, 0, DefaultRootWindow(d), 0, 0, 0, 0, c.pointer_x, c.pointer_y);
    XSync(d, False);
    pf_event hover{};

    // Where the pointer is on the screen, and over the window as the X server has it now.
    const auto pointer_on_screen = [d] {
      Window root = 0, child = 0;
      int rx = 0, ry = 0, wx = 0, wy = 0;
      unsigned int mask = 0;
      XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
      return std::pair{rx, ry};
    };
    const auto over_the_window = [&] {
      int cx = 0, cy = 0;
      Window child = 0;
      XTranslateCoordinates(d, client, DefaultRootWindow(d), 0, 0, &cx, &cy, &child);
      return std::pair{c.pointer_x - cx, c.pointer_y - cy};
    };
    // The window where the X server has it: its frame's top-left corner (its own without a
    // frame) and its size.
    const auto window_is = [&] {
      XWindowAttributes frame{}, inner{};
      XGetWindowAttributes(d, frame_of(d, client), &frame);
      XGetWindowAttributes(d, client, &inner);
      return std::tuple(frame.x, frame.y, inner.width, inner.height);
    };
    // A window manager takes its time: the window has 10 s to get where it is going.
    const auto settle = [&](int at_x, int at_y, int w, int h) {
      const auto want = std::tuple(at_x, at_y, w, h);
      for (int i = 0; i < 100 && window_is() != want; i++) run_for(100, &hover);
      ASSERT_EQ(want, window_is()) << "the window's place and size";
    };
    // The hover (the last move told) and a press, at the place `want` names.
    const auto expect_at = [&](const char* mode, auto want) {
      SCOPED_TRACE(mode);
      for (int i = 0; i < 100 && std::pair(hover.x, hover.y) != want(); i++) run_for(100, &hover);
      EXPECT_EQ(std::pair(c.pointer_x, c.pointer_y), pointer_on_screen()) << "the pointer stays where it was";
      EXPECT_EQ(PF_EVENT_MOUSE_MOVE, hover.type) << "a hover told";
      EXPECT_EQ(want(), std::pair(hover.x, hover.y)) << "the hover";
      click_where_the_pointer_is(d);
      const pf_event pressed = run_for(10000, &hover, true);
      ASSERT_EQ(PF_EVENT_MOUSE_DOWN, pressed.type) << "a press";
      EXPECT_EQ(want(), std::pair(pressed.x, pressed.y)) << "the press";
    };
    settle(c.window_x, c.window_y, PF_BOARD_W, PF_BOARD_H);
    expect_at("in the window", over_the_window);

    ASSERT_TRUE(pf_set_fullscreen(true)) << pf_last_error();
    settle(0, 0, c.w, c.h);
    expect_at("in full screen", [&] { return std::pair(c.full_x, c.full_y); });

    // Back in the window, where the game puts it.
    ASSERT_TRUE(pf_set_fullscreen(false)) << pf_last_error();
    pf_window_move(c.window_x, c.window_y);
    settle(c.window_x, c.window_y, PF_BOARD_W, PF_BOARD_H);
    expect_at("back in the window", over_the_window);

    // Moved by another program under the pointer (a window manager may move a window on its own):
    // the window asked to move as any program asks, the window manager (where there is one)
    // moving it its own way.
    XMoveWindow(d, client, c.window_x + 60, c.window_y + 40);
    XSync(d, False);
    settle(c.window_x + 60, c.window_y + 40, PF_BOARD_W, PF_BOARD_H);
    expect_at("moved by another program", over_the_window);
  }
}

// In a child process, as a program of its own on `x`: Xlib's own error handler, which ends the
// program at an X error, as at any program's start (the test's display has one of its own).
void as_a_program_on(const own_display& x) {
  setenv("DISPLAY", x.name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  use_software_rendering();
  XSetErrorHandler(nullptr);
  alarm(20);  // one that hangs ends, and fails
}

// In a child: the game's window on `x` at (40, 30), shown with a board (the caller destroys it).
pf_surface* a_game_window_on(const own_display& x) {
  as_a_program_on(x);
  if (!pf_start(PF_DRIVER_WINDOWED) || !pf_window_open(nullptr, 40, 30)) std::_Exit(2);
  pf_window_show();
  pf_surface* board = make_board();
  pf_present(board);
  return board;
}

// Whether the game hears a close within `count` frames.
bool a_close_within(int count) {
  pf_event ev{};
  for (int i = 0; i < count && ev.type != PF_EVENT_CLOSE; i += ev.type == PF_EVENT_FRAME) pf_wait_event(&ev);
  return ev.type == PF_EVENT_CLOSE;
}

// In a child: the driver stops, which says so ("stopped"), and the child ends as a program does.
[[noreturn]] void stop_and_end(pf_surface* board) {
  pf_stop();
  pf_surface_destroy(board);
  std::fprintf(stderr, "stopped\n");
  std::exit(0);
}

// Another program's connection to the display, for what it does to the game's windows.
void from_another_program(void (*act)(Display*, Window), Window w) {
  Display* other = XOpenDisplay(nullptr);
  if (!other) {
    std::fprintf(stderr, "cannot open the display\n");
    std::_Exit(2);
  }
  act(other, w);
  XSync(other, False);
  XCloseDisplay(other);
}

// SDL answers each event that comes while it waits with a wakeup to its newest window, sent on a
// connection of its own that it reads only when it closes it at the end. When that window is
// already gone (a message box destroyed, a window another program destroyed), the error waits
// there until then, after SDL has put back the error handler it found at its start. The game's,
// which passes over it, is in place before that start: the close ends the program as it should.
TEST(WindowedOnItsOwnX, AnXErrorReadOnlyAsTheDisplayClosesIsPassedOver) {
  own_display x(800, 600);
  if (!x.ok()) GTEST_SKIP() << "no X server of the test's own (Xvfb)";
  EXPECT_EXIT(
      {
        pf_surface* board = a_game_window_on(x);
        SDL_Window* box = SDL_CreateWindow("box", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!box || !SDL_GetWindowWMInfo(box, &info) || info.subsystem != SDL_SYSWM_X11) std::_Exit(2);
        from_another_program([](Display* d, Window w) { XDestroyWindow(d, w); }, info.info.x11.window);
        for (SDL_Event e; SDL_PollEvent(&e);) {
        }
        SDL_AddTimer(50, [](Uint32, void*) -> Uint32 {
          SDL_Event e{};
          e.type = SDL_USEREVENT;
          SDL_PushEvent(&e);
          return 0;
        }, nullptr);
        SDL_Event e;
        SDL_WaitEventTimeout(&e, 500);  // the wakeup lost, SDL waits it out
        stop_and_end(board);
      },
      testing::ExitedWithCode(0), "X error passed over: BadWindow[^\n]*request 25[^\n]*\n(.|\n)*stopped");
}

// In a child: the game's window on `x`, in full screen when `full`, that another program then
// destroys; the game's shut-down after the close it hears. Says on stderr where the
// window was last ("last at x,y") and that the driver stopped ("stopped").
[[noreturn]] void shut_down_after_the_window_is_destroyed(const own_display& x, bool full) {
  pf_surface* board = a_game_window_on(x);
  if (full && !pf_set_fullscreen(true)) std::_Exit(2);
  pf_event hover{};
  run_for(300, &hover);
  from_another_program([](Display* d, Window w) { XDestroyWindow(d, w); }, x_window_of_the_game());
  if (!a_close_within(300)) {
    std::fprintf(stderr, "no close\n");
    std::_Exit(3);
  }
  // The shut-down, as the game runs it: where the window was, hidden, back from full screen, and
  // a last picture.
  int32_t wx = -1, wy = -1;
  if (pf_window_position(&wx, &wy)) std::fprintf(stderr, "last at %d,%d\n", wx, wy);
  pf_window_hide();
  if (full && pf_set_fullscreen(false)) std::fprintf(stderr, "switched a window that is gone\n");
  pf_present(board);
  stop_and_end(board);
}

// A window another program destroys (as `xdotool windowclose` does) is a close: the game hears
// one, nothing it does after asks the window for anything or waits on it, and the driver stops.
// Under a window manager SDL may come to believe the window shown again after it has gone (the
// manager's last word on the window's state comes after the window, and SDL reads the state of a
// window that is not there as shown): SDL would then wait for ever to see it unmapped as it
// destroys it.
TEST(WindowedOnItsOwnX, AWindowDestroyedByAnotherProgramIsAClose) {
  struct Case {
    const char* what;
    own_display::manager wm;
    bool full;
  };
  const Case cases[] = {
      {"bare X, in the window", own_display::manager::none, false},
      {"bare X, in full screen", own_display::manager::none, true},
      {"a window manager, in the window", own_display::manager::openbox, false},
      {"a window manager, in full screen", own_display::manager::openbox, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1280, 720, c.wm);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) or no window manager (openbox)")) continue;
    EXPECT_EXIT(shut_down_after_the_window_is_destroyed(x, c.full), testing::ExitedWithCode(0),
                c.full ? "last at [0-9-]+,[0-9-]+\n(.|\n)*stopped" : "last at 40,30\n(.|\n)*stopped");
  }
}

// Xlib reads its error texts from a file when the first error of the process is told, and
// nothing guards that reading against a second thread telling one at the same moment: a
// window manager of the test's own that runs on a thread of the game's process, where the game's
// handler tells the errors of both, has them read before it starts.
void read_the_error_texts(Display* d) {
  char text[64];
  XGetErrorText(d, BadWindow, text, sizeof text);
}

// A window another program destroys while the game shows it (the window manager asked to map it
// and not yet done so, or before the game asked) is a close too: showing it waits on nothing, and
// the driver stops. The manager here is the test's own, which destroys each window it is asked to
// map instead.
TEST(WindowedOnItsOwnX, AWindowDestroyedBeforeItShowsIsAClose) {
  for (const bool as_it_is_mapped : {false, true}) {
    SCOPED_TRACE(as_it_is_mapped ? "destroyed as it is asked to be mapped" : "destroyed before it is shown");
    own_display x(1280, 720);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb)")) continue;
    EXPECT_EXIT(
        {
          as_a_program_on(x);
          if (!pf_start(PF_DRIVER_WINDOWED) || !pf_window_open(nullptr, 40, 30)) std::_Exit(2);
          if (as_it_is_mapped) {
            Display* manager = XOpenDisplay(nullptr);
            if (!manager) std::_Exit(2);
            XSelectInput(manager, DefaultRootWindow(manager), SubstructureRedirectMask);
            XSync(manager, False);
            read_the_error_texts(manager);
            std::thread([manager] {
              for (XEvent e;;) {
                XNextEvent(manager, &e);
                if (e.type != MapRequest) continue;
                XDestroyWindow(manager, e.xmaprequest.window);
                XSync(manager, False);
              }
            }).detach();
          } else {
            from_another_program([](Display* d, Window w) { XDestroyWindow(d, w); }, x_window_of_the_game());
          }
          pf_window_show();
          std::fprintf(stderr, "shown\n");
          std::fprintf(stderr, a_close_within(100) ? "a close heard\n" : "no close heard\n");
          stop_and_end(make_board());
        },
        testing::ExitedWithCode(0), "shown\na close heard\n(.|\n)*stopped");
  }
}

// In a child: a window manager of the test's own on the display, which maps windows and sizes and
// places them as they ask, except a window it is asked to make full screen: that one it destroys
// instead, as another program might at that moment. Asked by the desktop standards' request where
// it names itself a manager that knows them (`standard`), or else by the window's own request to
// cover the whole w x h display.
void a_manager_that_destroys_a_window_going_full_screen(bool standard, int w, int h) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) std::_Exit(2);
  const Window root = DefaultRootWindow(d);
  if (standard) {
    const Window check = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom named = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const auto* value = reinterpret_cast<const unsigned char*>(&check);
    XChangeProperty(d, root, named, XA_WINDOW, 32, PropModeReplace, value, 1);
    XChangeProperty(d, check, named, XA_WINDOW, 32, PropModeReplace, value, 1);
  }
  XSelectInput(d, root, SubstructureRedirectMask);
  XSync(d, False);
  const Atom state = XInternAtom(d, "_NET_WM_STATE", False);
  const auto full_screen = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
  read_the_error_texts(d);
  std::thread([d, w, h, state, full_screen] {
    for (XEvent e;;) {
      XNextEvent(d, &e);
      if (e.type == MapRequest) {
        XMapWindow(d, e.xmaprequest.window);
      } else if (e.type == ConfigureRequest) {
        const XConfigureRequestEvent& r = e.xconfigurerequest;
        const bool sized = (r.value_mask & (CWWidth | CWHeight)) == (CWWidth | CWHeight);
        if (sized && r.width == w && r.height == h) {
          XDestroyWindow(d, r.window);
        } else {
          XWindowChanges asked{};
          asked.x = r.x;
          asked.y = r.y;
          asked.width = r.width;
          asked.height = r.height;
          asked.border_width = r.border_width;
          asked.sibling = r.above;
          asked.stack_mode = r.detail;
          XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &asked);
        }
      } else if (e.type == ClientMessage && e.xclient.message_type == state && e.xclient.data.l[0] == 1 &&
                 (e.xclient.data.l[1] == full_screen || e.xclient.data.l[2] == full_screen)) {
        XDestroyWindow(d, e.xclient.window);
      }
      XSync(d, False);
    }
  }).detach();
}

// A window destroyed while the game waits for the window manager to make it full screen is not
// full screen: the switch fails as the window is gone, and the game hears a close. Asking the X
// server of its size then finds no window, which must not pass for the size granted: the game
// would take itself for full screen and save that mode.
TEST(WindowedOnItsOwnX, AWindowDestroyedAsItGoesFullScreenIsNotFullScreen) {
  const struct {
    const char* what;
    bool standard;
  } cases[] = {
      {"a manager that knows full screen, asked for it", true},
      {"a manager that does not, the window sized to the display", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1280, 720);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb)")) continue;
    EXPECT_EXIT(
        {
          as_a_program_on(x);
          a_manager_that_destroys_a_window_going_full_screen(c.standard, 1280, 720);
          if (!pf_start(PF_DRIVER_WINDOWED) || !pf_window_open(nullptr, 40, 30)) std::_Exit(2);
          pf_window_show();
          pf_surface* board = make_board();
          pf_present(board);
          if (pf_set_fullscreen(true)) {
            std::fprintf(stderr, "switched\n");
          } else {
            std::fprintf(stderr, "not switched: %s\n", pf_last_error());
          }
          std::fprintf(stderr, pf_fullscreen() ? "in full screen\n" : "in the window\n");
          std::fprintf(stderr, a_close_within(100) ? "a close heard\n" : "no close heard\n");
          stop_and_end(board);
        },
        testing::ExitedWithCode(0), "not switched: the window is gone\nin the window\n(.|\n)*a close heard\n(.|\n)*stopped");
  }
}

// What the game asks of its window just after another program destroyed it, before the game has
// heard of that, is not done: the way back from full screen fails, as the window is gone, and a
// move leaves the place the window last stood at as the place told (and saved).
TEST(WindowedOnItsOwnX, AWindowJustDestroyedIsNeitherSwitchedBackNorMoved) {
  const struct {
    const char* what;
    own_display::manager wm;
    bool full;
    const char* said;
  } cases[] = {
      {"bare X, back from full screen", own_display::manager::none, true, "not switched back\nstill in full screen\n"},
      {"a window manager, back from full screen", own_display::manager::openbox, true,
       "not switched back\nstill in full screen\n"},
      {"bare X, moved", own_display::manager::none, false, "at 40,30\n"},
      {"a window manager, moved", own_display::manager::openbox, false, "at 40,30\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1280, 720, c.wm);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) or no window manager (openbox)")) continue;
    EXPECT_EXIT(
        {
          pf_surface* board = a_game_window_on(x);
          if (c.full && !pf_set_fullscreen(true)) std::_Exit(2);
          pf_event hover{};
          run_for(300, &hover);
          from_another_program([](Display* d, Window w) { XDestroyWindow(d, w); }, x_window_of_the_game());
          if (c.full) {
            std::fprintf(stderr, pf_set_fullscreen(false) ? "switched back\n" : "not switched back\n");
            std::fprintf(stderr, pf_fullscreen() ? "still in full screen\n" : "in the window\n");
          } else {
            pf_window_move(300, 200);
            int32_t wx = -1;
            int32_t wy = -1;
            if (pf_window_position(&wx, &wy)) std::fprintf(stderr, "at %d,%d\n", wx, wy);
          }
          std::fprintf(stderr, a_close_within(100) ? "a close heard\n" : "no close heard\n");
          stop_and_end(board);
        },
        testing::ExitedWithCode(0), std::string(c.said) + "(.|\n)*a close heard\n(.|\n)*stopped");
  }
}

// In a child: a message box over the game's window on `x`; once the box shows, another program
// destroys it (`the_box`) or the game's window. Says on stderr that the box ended ("box ended"),
// whether the game then hears a close ("a close heard", "no close heard"), and that the driver
// stopped ("stopped").
[[noreturn]] void a_box_and_a_window_another_program_destroys(const own_display& x, bool the_box) {
  pf_surface* board = a_game_window_on(x);
  const Window game = x_window_of_the_game();
  std::thread other([game, the_box] {
    Display* d = XOpenDisplay(nullptr);
    if (!d) std::_Exit(2);
    Window box = 0;
    for (int i = 0; i < 1000 && !box; i++) {
      usleep(10000);
      box = find_window(d, "box");
    }
    if (!box) std::_Exit(4);
    usleep(200000);
    XDestroyWindow(d, the_box ? box : game);
    XCloseDisplay(d);
  });
  pf_message_box("box", "a message");
  other.join();
  std::fprintf(stderr, "box ended\n");
  std::fprintf(stderr, a_close_within(100) ? "a close heard\n" : "no close heard\n");
  stop_and_end(board);
}

// A message box that another program destroys ends as if answered: nobody can answer it now. One
// whose game window another program destroys ends too, and the game hears the close.
TEST(WindowedOnItsOwnX, ABoxEndsWhenItOrTheGamesWindowIsDestroyedByAnotherProgram) {
  const struct {
    const char* what;
    own_display::manager wm;
    bool the_box;
    const char* said;
  } cases[] = {
      {"bare X, the box", own_display::manager::none, true, "box ended\n(.|\n)*no close heard\n(.|\n)*stopped"},
      {"bare X, the game's window", own_display::manager::none, false,
       "box ended\n(.|\n)*a close heard\n(.|\n)*stopped"},
      {"a window manager, the box", own_display::manager::openbox, true,
       "box ended\n(.|\n)*no close heard\n(.|\n)*stopped"},
      {"a window manager, the game's window", own_display::manager::openbox, false,
       "box ended\n(.|\n)*a close heard\n(.|\n)*stopped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1280, 720, c.wm);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) or no window manager (openbox)")) continue;
    EXPECT_EXIT(a_box_and_a_window_another_program_destroys(x, c.the_box), testing::ExitedWithCode(0), c.said);
  }
}

// A quit pushed after `ms`, unless the timer is removed before: a box that would wait for ever
// ends then instead (and the quit shows in what the game gets).
SDL_TimerID quit_after(Uint32 ms) {
  return SDL_AddTimer(ms, [](Uint32, void*) -> Uint32 {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
  }, nullptr);
}

class WindowedOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!has_video_driver("offscreen")) GTEST_SKIP() << "SDL has no off-screen video driver";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    use_software_rendering();
    ASSERT_TRUE(pf_start(PF_DRIVER_WINDOWED)) << pf_last_error();
    ASSERT_TRUE(pf_window_open(nullptr, 0, 0)) << pf_last_error();
    pf_window_show();
    // Shown, the window tells the game where the pointer is: over nothing, on this driver.
    const pf_event told = next_input();
    ASSERT_EQ(PF_EVENT_MOUSE_MOVE, told.type);
    EXPECT_EQ(-1, told.x);
    EXPECT_EQ(-1, told.y);
  }
  void TearDown() override {
    pf_stop();
    clear_sdl_settings();
  }

  // Injects an SDL event and returns the next platform event that is not a frame.
  static pf_event through(SDL_Event e) {
    SDL_PushEvent(&e);
    return next_input();
  }
  static pf_event next_input() {
    for (;;) {
      pf_event ev;
      pf_wait_event(&ev);
      if (ev.type != PF_EVENT_FRAME) return ev;
    }
  }
};

TEST_F(WindowedOffscreen, PresentShowsTheBoardPixelForPixel) {
  pf_surface* board = make_board();
  pf_present(board);
  SDL_Window* win = SDL_GetWindowFromID(1);
  ASSERT_NE(win, nullptr);
  SDL_Renderer* r = SDL_GetRenderer(win);
  ASSERT_NE(r, nullptr);
  std::vector<uint32_t> shown(static_cast<size_t>(PF_BOARD_W) * PF_BOARD_H);
  // After a present the back buffer's content is undefined; draw again and read it back
  // before presenting.
  pf_present(board);
  ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(), PF_BOARD_W * 4), 0)
      << SDL_GetError();
  int differ = 0;
  for (size_t i = 0; i < shown.size(); ++i) differ += (shown[i] & 0xFFFFFF) != board->px[i];
  EXPECT_EQ(differ, 0);
  pf_surface_destroy(board);
}

TEST_F(WindowedOffscreen, MouseKeysAndCloseArriveInClientCoordinates) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 100;
  e.motion.y = 200;
  pf_event ev = through(e);
  EXPECT_EQ(ev.type, PF_EVENT_MOUSE_MOVE);
  EXPECT_EQ(ev.x, 100);
  EXPECT_EQ(ev.y, 200);

  // A run of moves is one move to the last place.
  e.motion.x = 1;
  SDL_PushEvent(&e);
  e.motion.x = 719;
  e.motion.y = 719;
  ev = through(e);
  EXPECT_EQ(ev.type, PF_EVENT_MOUSE_MOVE);
  EXPECT_EQ(ev.x, 719);
  EXPECT_EQ(ev.y, 719);

  SDL_Event b{};
  b.type = SDL_MOUSEBUTTONDOWN;
  b.button.button = SDL_BUTTON_RIGHT;
  b.button.x = 5;
  b.button.y = 6;
  ev = through(b);
  EXPECT_EQ(ev.type, PF_EVENT_MOUSE_DOWN);
  EXPECT_EQ(ev.button, PF_BUTTON_RIGHT);
  EXPECT_EQ(ev.x, 5);
  EXPECT_EQ(ev.y, 6);

  struct key_case {
    SDL_Keycode sym;
    Uint16 mod;
    int32_t key;
    int32_t alt;
  };
  const key_case keys[] = {
      {SDLK_RETURN, KMOD_LALT, PF_KEY_ENTER, 1}, {SDLK_ESCAPE, 0, PF_KEY_ESCAPE, 0},
      {SDLK_z, 0, 'Z', 0},                       {SDLK_LEFT, 0, PF_KEY_LEFT, 0},
      {SDLK_DOWN, KMOD_RALT, PF_KEY_DOWN, 1},
  };
  for (const key_case& k : keys) {
    SDL_Event kd{};
    kd.type = SDL_KEYDOWN;
    kd.key.keysym.sym = k.sym;
    kd.key.keysym.mod = k.mod;
    ev = through(kd);
    EXPECT_EQ(ev.type, PF_EVENT_KEY_DOWN);
    EXPECT_EQ(ev.key, k.key);
    EXPECT_EQ(ev.alt, k.alt);
  }
  // A key the game does not use is not delivered: the close after it comes first.
  SDL_Event f5{};
  f5.type = SDL_KEYDOWN;
  f5.key.keysym.sym = SDLK_F5;
  SDL_PushEvent(&f5);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ev = through(quit);
  EXPECT_EQ(ev.type, PF_EVENT_CLOSE);
}

TEST_F(WindowedOffscreen, FrameTicksKeepThe10msGridAfterASlowFrame) {
  std::vector<pf_event> got = frames(1);
  SDL_Delay(45);  // a slow frame
  std::vector<pf_event> more = frames(3);
  int64_t prev = got[0].time_ms;
  for (const pf_event& f : more) {
    EXPECT_GT(f.time_ms / 10, prev / 10) << "two ticks in one 10 ms step";
    prev = f.time_ms;
  }
  EXPECT_GE(pf_clock_ms(), 45);
}

// The message box: a window of its own, the next one SDL makes after the game's.
class WindowedMessageBox : public WindowedOffscreen {
 protected:
  static constexpr const char* kCaption = "エラーにより強制終了します";
  static constexpr const char* kText = "wavファイルが正しく読み込めませんでした";

  void SetUp() override {
    WindowedOffscreen::SetUp();
    if (IsSkipped()) return;
    // Nothing shows on this driver, where a box only goes to stderr: the tests inject its input.
    pf_windowed_boxes_anywhere(true);
    game = SDL_GetWindowID(game_window());
    box = game + 1;
    ok = pf_message_draw(kCaption, kText, 960);
    ASSERT_NE(nullptr, ok.surface);
  }
  void TearDown() override {
    pf_windowed_boxes_anywhere(false);
    pf_surface_destroy(ok.surface);
    WindowedOffscreen::TearDown();
  }

  // Shows the box with the events queued so far. A box that never ended would hang the test:
  // a late quit ends it instead (and shows in what the game gets).
  void show() {
    const SDL_TimerID watchdog = quit_after(10000);
    pf_message_box(kCaption, kText);
    SDL_RemoveTimer(watchdog);
    box++;  // a next box is a new window
  }
  // The game's input after the box, up to a Z pressed now.
  std::vector<pf_event> game_gets() const {
    key(game, SDLK_z);
    std::vector<pf_event> got;
    for (pf_event ev = next_input(); !(ev.type == PF_EVENT_KEY_DOWN && ev.key == 'Z'); ev = next_input())
      got.push_back(ev);
    return got;
  }

  static void mouse_button(Uint32 type, Uint32 window, int x, int y, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void button_up(Uint32 window, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    mouse_button(SDL_MOUSEBUTTONUP, window, x, y, button);
  }
  static void game_click(Uint32 window, int x, int y) {
    mouse_button(SDL_MOUSEBUTTONDOWN, window, x, y, SDL_BUTTON_RIGHT);
  }
  static void key(Uint32 window, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  static void window_event(Uint32 window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
  int ok_x() const { return ok.ok.x + ok.ok.w / 2; }
  int ok_y() const { return ok.ok.y + ok.ok.h / 2; }

  Uint32 game = 0, box = 0;
  pf_message_picture ok{};
};

TEST_F(WindowedMessageBox, OnlyItsOKClosesItAndTheGameGetsNoneOfTheInputMeanwhile) {
  button_up(game, ok_x(), ok_y());              // on the game's window
  button_up(box, ok.ok.x - 2, ok_y());          // beside the button
  button_up(box, ok_x(), ok_y(), SDL_BUTTON_RIGHT);
  key(box, SDLK_RETURN, true);                  // a key held from before
  game_click(game, 5, 6);                       // meant for the game while the box is up
  button_up(box, ok_x(), ok_y());               // OK
  game_click(game, 7, 8);                       // after the box
  testing::internal::CaptureStderr();
  show();
  EXPECT_EQ(std::string(kCaption) + ": " + kText + "\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(nullptr, SDL_GetWindowFromID(box - 1)) << "the box is gone";
  const std::vector<pf_event> got = game_gets();
  ASSERT_EQ(1u, got.size()) << "only the click after the box";
  EXPECT_EQ(PF_EVENT_MOUSE_DOWN, got[0].type);
  EXPECT_EQ(7, got[0].x);
  EXPECT_EQ(8, got[0].y);
}

TEST_F(WindowedMessageBox, KeysAndCloseEndItAndAQuitStaysForTheGame) {
  struct Case {
    const char* what;
    void (*act)(Uint32 game, Uint32 box);
    std::vector<int32_t> game_gets;
  };
  const Case cases[] = {
      {"Enter", [](Uint32, Uint32 b) { key(b, SDLK_RETURN); }, {PF_EVENT_MOUSE_DOWN}},
      {"Enter of the keypad", [](Uint32, Uint32 b) { key(b, SDLK_KP_ENTER); }, {PF_EVENT_MOUSE_DOWN}},
      {"Esc", [](Uint32, Uint32 b) { key(b, SDLK_ESCAPE); }, {PF_EVENT_MOUSE_DOWN}},
      {"Space", [](Uint32, Uint32 b) { key(b, SDLK_SPACE); }, {PF_EVENT_MOUSE_DOWN}},
      {"its close button", [](Uint32, Uint32 b) { window_event(b, SDL_WINDOWEVENT_CLOSE); }, {PF_EVENT_MOUSE_DOWN}},
      // The game's close request ends the box and still closes the game after it.
      {"a quit", [](Uint32, Uint32) {
         SDL_Event q{};
         q.type = SDL_QUIT;
         SDL_PushEvent(&q);
       }, {PF_EVENT_MOUSE_DOWN, PF_EVENT_CLOSE}},
      {"the game's close button", [](Uint32 g, Uint32) { window_event(g, SDL_WINDOWEVENT_CLOSE); },
       {PF_EVENT_MOUSE_DOWN, PF_EVENT_CLOSE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    key(box, SDLK_a);  // a key that means nothing to the box
    c.act(game, box);
    game_click(game, 7, 8);  // after the box
    show();
    std::vector<int32_t> types;
    for (const pf_event& ev : game_gets()) types.push_back(ev.type);
    EXPECT_EQ(c.game_gets, types);
  }
}

// The game stands still while a box waits for its answer: a time limit running when the box came
// up goes on after it from where it stood, not from where the wall clock is.
TEST_F(WindowedMessageBox, TheGamesClockStandsStillWhileTheBoxWaits) {
  frames(1);
  struct click_at {
    Uint32 window;
    int x, y;
  } ok_button{box, ok_x(), ok_y()};
  // Read before the timer is added: SDL counts its 400 ms from the tick it is added at.
  const int64_t before = pf_clock_ms();
  const Uint64 wall = SDL_GetTicks64();
  const SDL_TimerID answer = SDL_AddTimer(400, [](Uint32, void* at) -> Uint32 {
    const auto* c = static_cast<const click_at*>(at);
    button_up(c->window, c->x, c->y);
    return 0;
  }, &ok_button);
  show();
  SDL_RemoveTimer(answer);
  EXPECT_GE(SDL_GetTicks64() - wall, 400u) << "answered by the timer";
  EXPECT_LT(pf_clock_ms() - before, 100) << "the clock stood while the box waited";
  // And runs on after it.
  const int64_t after = pf_clock_ms();
  SDL_Delay(50);
  EXPECT_GE(pf_clock_ms() - after, 50);
  EXPECT_TRUE(game_gets().empty()) << "no quit from the watchdog";
}

// On a video driver that shows nothing nobody could answer a box: the message goes to stderr,
// and the game goes on at once.
TEST_F(WindowedOffscreen, WhereNothingShowsAMessageGoesToStderrOnly) {
  // A box that waited would wait for ever: a late quit ends it instead.
  const SDL_TimerID watchdog = quit_after(3000);
  testing::internal::CaptureStderr();
  const Uint64 wall = SDL_GetTicks64();
  pf_message_box("データを読み込めませんでした", "次のファイルを読み込めませんでした。");
  const Uint64 waited = SDL_GetTicks64() - wall;
  SDL_RemoveTimer(watchdog);
  EXPECT_EQ("データを読み込めませんでした: 次のファイルを読み込めませんでした。\n", testing::internal::GetCapturedStderr());
  EXPECT_LT(waited, 2000u) << "no box waited for an answer";
  // The game's input comes as ever, with no quit in it.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  const pf_event ev = through(e);
  EXPECT_EQ(PF_EVENT_MOUSE_MOVE, ev.type);
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> utf8_characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The picture: the caption over a rule, the text's lines, long ones wrapped to the width, and
// the OK button, all in the game's font.
TEST(MessagePicture, CaptionTextWrappedLinesAndOK) {
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"a long path", "/home/someone/games/riichi-mahjong/build/release/bin/data/seiseki.dat"},
      {"a long Japanese line", "読み込めなかったファイルは上書きせず、そのまま残します。今回の変更はゲームを終了すると失われます。"},
      {"Japanese and a path", "保存先：/home/someone/games/riichi-mahjong/data/seiseki.dat（同じ名前のフォルダがあります）"},
  };
  const int max_w = 320;
  const int text_w = max_w - 32;  // the box's margins
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = std::string("次のファイルを読み込めませんでした。\n\n") + c.line;
    pf_message_picture pic = pf_message_draw("データを読み込めませんでした", text.c_str(), max_w);
    ASSERT_NE(nullptr, pic.surface);
    EXPECT_LE(pic.surface->w, max_w);
    // The line does not fit: it goes on as many lines as it needs, each as full as it can be,
    // never splitting a character.
    std::vector<std::string> pieces;
    std::string piece;
    for (const std::string& ch : utf8_characters(c.line)) {
      if (!piece.empty() && pf_text_width((piece + ch).c_str()) > text_w) {
        pieces.push_back(piece);
        piece.clear();
      }
      piece += ch;
    }
    pieces.push_back(piece);
    ASSERT_GE(pieces.size(), 2u);
    int y = -1, previous = -1;
    for (const std::string& line :
         {std::string("データを読み込めませんでした"), std::string("次のファイルを読み込めませんでした。")}) {
      EXPECT_TRUE(find_text(pic.surface, line.c_str(), &y)) << line;
      EXPECT_GT(y, previous) << line;
      previous = y;
    }
    for (const std::string& p : pieces) {
      EXPECT_LE(pf_text_width(p.c_str()), text_w) << p;
      EXPECT_TRUE(find_text(pic.surface, p.c_str(), &y)) << p;
      EXPECT_GT(y, previous + pf_text_height()) << p;
      previous = y;
    }
    EXPECT_GT(pic.ok.y, previous + pf_text_height()) << "the button below the text";
    EXPECT_LE(pic.ok.y + pic.ok.h, pic.surface->h);
    EXPECT_TRUE(find_text(pic.surface, "OK", &y));
    EXPECT_GE(y, pic.ok.y);
    EXPECT_LE(y + pf_text_height(), pic.ok.y + pic.ok.h);
    pf_surface_destroy(pic.surface);
  }
}

std::vector<uint8_t> load_image(const std::string& rel) {
  std::ifstream f(std::string(MJ_RUNTIME_DIR) + "/" + rel, std::ios::binary);
  std::vector<uint8_t> image((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (!image.empty()) image.push_back(0);
  return image;
}

TEST_F(WindowedOffscreen, PlaysWaveImagesAndRefusesJunk) {
  std::vector<uint8_t> ok = load_image("wave/ok.wav");
  std::vector<uint8_t> ron = load_image("voice/char1_ron.wav");
  ASSERT_FALSE(ok.empty());
  ASSERT_TRUE(pf_sound_play(ok.data(), ok.size())) << SDL_GetError();
  ASSERT_TRUE(pf_sound_play(ron.data(), ron.size())) << SDL_GetError();
  std::vector<uint8_t> junk(64, 1);
  EXPECT_FALSE(pf_sound_play(junk.data(), junk.size()));
  pf_sound_stop();
  // After the stop the images may go: nothing reads them any more.
  std::fill(ron.begin(), ron.end(), 0);
  ron.clear();
  ron.shrink_to_fit();
  frames(2);
}

// Decoded at load: the image may go at once, and playing needs none of it.
TEST_F(WindowedOffscreen, LoadedSoundsPlayWithoutTheirImages) {
  std::vector<uint8_t> ron = load_image("voice/char1_ron.wav");
  ASSERT_FALSE(ron.empty());
  const int32_t sound = pf_sound_load(ron.data(), ron.size());
  ASSERT_GT(sound, 0) << SDL_GetError();
  std::fill(ron.begin(), ron.end(), 0);
  ron.clear();
  ron.shrink_to_fit();
  std::vector<uint8_t> junk(64, 1);
  EXPECT_EQ(0, pf_sound_load(junk.data(), junk.size()));

  ASSERT_TRUE(pf_sound_play_loaded(sound)) << SDL_GetError();
  EXPECT_EQ(1, Mix_Playing(0));
  ASSERT_TRUE(pf_sound_play_loaded(sound)) << "played again, from the start";
  pf_sound_stop();
  EXPECT_EQ(0, Mix_Playing(0));
  ASSERT_TRUE(pf_sound_play_loaded(sound)) << "a stop keeps the loaded sound";
  pf_sound_unload(sound);
  EXPECT_EQ(0, Mix_Playing(0)) << "unloading the playing sound stops it";
  EXPECT_FALSE(pf_sound_play_loaded(sound));
  frames(2);
}

}  // namespace
