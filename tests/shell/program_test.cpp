// The real program on a real X display (the virtual one test.sh starts when there is no
// display): it opens its 720 x 720 window with its caption where window.dat says, the
// first frames reach the screen, and a close request ends it cleanly; a message box shows
// its words in the game's font. The checks read the X server's own pixels, not our buffer,
// and keep the screenshot for people to look at. Without a display the program and play.sh
// say so at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "state/settings.h"
#include "app/shell.h"
#include "platform/surface.h"
#include "tests/support/find_text.h"
#include "tests/support/rows.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "tests/support/own_display.h"
#include "tests/support/x_windows.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The session bus library that SDL may load keeps a buffer to the end; not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

constexpr uint32_t kRootGrey = 0x5A5A5A;

// The screen's pixels in the rectangle: what the player sees (under a compositing manager, its
// picture of the windows, which may lag behind what they drew).
pf_surface* grab(Display* dpy, int x, int y, int w, int h) { return grab_from(dpy, DefaultRootWindow(dpy), x, y, w, h); }

// The window's own pixels: what the program drew into it, whatever the screen shows of it.
pf_surface* grab_window(Display* dpy, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return nullptr;
  return grab_from(dpy, w, 0, 0, a.width, a.height);
}

// True when the 10 x 15 block at (x, y) of `shot` is one of the digits 0-9 of the sheet.
bool is_digit(const pf_surface* shot, int x, int y, const pf_surface* digits) {
  for (int d = 0; d < 10; d++) {
    bool same = true;
    for (int j = 0; j < 15 && same; j++)
      for (int i = 0; i < 10 && same; i++) same = pf_pixel(shot, x + i, y + j) == pf_pixel(digits, 10 * d + i, j);
    if (same) return true;
  }
  return false;
}

// The board of the first frames: black (no scene draws yet) with the frame rate at (685, 0).
// The program starts in its main menu: the frame-rate digits at the top right over a white
// board with the menu's first line ("〇 フリー対局") written in black.
bool shows_first_frames(const pf_surface* board, const pf_surface* digits, std::string* why) {
  for (int k = 0; k < 3; k++) {
    if (!is_digit(board, 685 + 10 * k, 0, digits)) {
      *why = "no digit at " + std::to_string(685 + 10 * k) + ",0";
      return false;
    }
  }
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{0, 719}, std::pair{719, 719}, std::pair{360, 100}}) {
    if (pf_pixel(board, x, y) != PF_WHITE) {
      *why = "board pixel " + std::to_string(x) + "," + std::to_string(y) + " not the menu's white";
      return false;
    }
  }
  int ink = 0;
  for (int y = 165; y < 195; y++)
    for (int x = 180; x < 300; x++) ink += pf_pixel(board, x, y) == PF_BLACK;
  if (ink < 50) {
    *why = "no menu line at 180,165";
    return false;
  }
  return true;
}

void write_file(const fs::path& path, const void* data, size_t bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The window.dat the program in the folder saved (zeros where it saved none).
window_record saved_window(const fs::path& root) {
  std::ifstream in(root / "data" / "window.dat", std::ios::binary);
  window_record saved{};
  in.read(reinterpret_cast<char*>(&saved), sizeof saved);
  return saved;
}

// A program folder of its own: the program finds everything beside itself. `missing` names a
// sound file left out.
void make_program_folder(const fs::path& root, const std::string& missing = "") {
  const fs::path built(MJ_RUNTIME_DIR);
  fs::remove_all(root);
  fs::create_directories(root / "data");
  fs::copy_file(built / "mahjong", root / "mahjong");
  for (const char* folder : {"res", "wave", "voice"}) {
    if (missing.rfind(folder, 0) != 0) {
      fs::create_directory_symlink(built / folder, root / folder);
      continue;
    }
    fs::create_directory(root / folder);
    for (const auto& entry : fs::directory_iterator(built / folder))
      if (fs::path(folder) / entry.path().filename() != fs::path(missing))
        fs::create_symlink(entry.path(), root / folder / entry.path().filename());
  }
  fs::create_symlink(built / "data" / "hai.dat", root / "data" / "hai.dat");
  // For a sanitizer build of the program: the same library buffer as above.
  const std::string suppressions = "leak:libdbus-1.so\n";
  write_file(root / "lsan.supp", suppressions.data(), suppressions.size());
}

// How the program is started: with software drawing, or with SDL's own choices, as a
// player's desktop starts it (SDL may then put a window's framebuffer in a new X window).
enum class drawing { software, as_a_player };

// A started program. One that a failed assertion leaves running (in a message box, say) is
// killed when the test ends, so that it holds no output of the test's open.
struct program {
  pid_t pid;
  explicit program(pid_t started) : pid(started) {}
  program(const program&) = delete;
  program& operator=(const program&) = delete;
  ~program() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

// How a program is started, beyond its folder.
struct start_options {
  fs::path log;                          // its stderr, when given
  drawing how = drawing::software;
  // The system refuses every write to a file, as a full disk would, also for root; stderr then
  // goes to the write end of this pipe.
  const int* refused_writes_err_pipe = nullptr;
  std::vector<std::pair<std::string, std::string>> env;  // set ("" unsets), e.g. another DISPLAY
  fs::path cwd;                                          // its working folder, when given
};

// Starts the program of the folder, on the test's display unless `o.env` names another.
pid_t start_program(const fs::path& root, const start_options& o = {}) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (o.refused_writes_err_pipe) {
      dup2(o.refused_writes_err_pipe[1], STDERR_FILENO);
      signal(SIGXFSZ, SIG_IGN);
      const rlimit none = {0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (o.how == drawing::software) {
      // Software drawing keeps the leak checker of sanitizer builds away from the GL stack.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    } else {
      unsetenv("SDL_RENDER_DRIVER");
      unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the GL stack's own allocations
    }
    setenv("LSAN_OPTIONS", ("suppressions=" + (root / "lsan.supp").string()).c_str(), 1);
    for (const auto& [name, value] : o.env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    if (!o.log.empty() && !std::freopen(o.log.c_str(), "w", stderr)) _exit(126);
    if (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0) _exit(126);
    const std::string exe = (root / "mahjong").string();
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The program's exit status once it has ended; -1 (and the program killed) when it does not
// end within 20 s.
int exit_status(program& p) {
  const pid_t pid = p.pid;
  p.pid = -1;  // ended here, one way or the other
  int status = 0;
  for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

Window wait_for_window(Display* dpy, const std::string& caption) {
  Window win = 0;
  for (auto until = std::chrono::steady_clock::now() + 20s; !win && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(50ms);
    win = find_window(dpy, caption);
  }
  return win;
}

// The frame extents a window manager set on `w` (left, right, top, bottom), if any.
bool frame_extents(Display* dpy, Window w, long extents[4]) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                                        XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
                     data && format == 32 && count == 4;
  if (found) std::copy_n(reinterpret_cast<long*>(data), 4, extents);
  if (data) XFree(data);
  return found;
}

// The outer window on the desktop, as the window manager itself gives it: the client `w` less
// the frame extents where the manager sets them (they leave out invisible borders), or else the
// frame that holds it, or `w` itself without one. Its top-left corner and its width, borders
// included.
void outer_position(Display* dpy, Window w, int* x, int* y, int* width = nullptr) {
  const Window top = frame_of(dpy, w);
  Window child = 0;
  long extents[4] = {0, 0, 0, 0};
  XWindowAttributes a;
  if (top != w && frame_extents(dpy, w, extents)) {
    XGetWindowAttributes(dpy, w, &a);
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, x, y, &child);
    *x -= static_cast<int>(extents[0]);
    *y -= static_cast<int>(extents[2]);
    if (width) *width = a.width + static_cast<int>(extents[0] + extents[1]);
    return;
  }
  XGetWindowAttributes(dpy, top, &a);
  XTranslateCoordinates(dpy, top, DefaultRootWindow(dpy), 0, 0, x, y, &child);
  *x -= a.border_width;
  *y -= a.border_width;
  if (width) *width = a.width + 2 * a.border_width;
}

// What `look` grabs, grabbed again until `seen` holds of it (at most 20 s); the last grab either
// way (none when `look` found nothing to grab).
template <typename Look, typename Seen>
pf_surface* grab_until(Look look, Seen seen) {
  pf_surface* shot = nullptr;
  for (auto until = std::chrono::steady_clock::now() + 20s;;) {
    pf_surface_destroy(shot);
    shot = look();
    if ((shot && seen(shot)) || std::chrono::steady_clock::now() >= until) return shot;
    std::this_thread::sleep_for(100ms);
  }
}

// How a line is drawn: in its text cell (text_cell), or whole as a message box draws its lines
// (pf_text_whole).
using line_picture = pf_surface* (*)(const char*);

// True when every one of `lines`, drawn by `draw` and shown in `on`'s shades, is found in what
// `look` grabs, within 20 s.
template <typename Look>
bool lines_seen(Look look, std::initializer_list<const char*> lines, line_picture draw, const shades& on) {
  std::vector<pf_surface*> refs;
  for (const char* l : lines) {
    refs.push_back(draw(l));
    as_shown(refs.back(), on);
  }
  const auto all = [&](const pf_surface* shot) {
    return std::all_of(refs.begin(), refs.end(), [&](const pf_surface* r) { return find_picture(shot, r); });
  };
  pf_surface* shot = grab_until(look, all);
  const bool seen = shot && all(shot);
  pf_surface_destroy(shot);
  for (pf_surface* r : refs) pf_surface_destroy(r);
  return seen;
}

// True when every one of `lines` shows in the window `w` on the screen within 20 s, each drawn
// by `draw` (whole for the lines a message box draws).
bool window_shows(Display* dpy, Window w, std::initializer_list<const char*> lines, line_picture draw = text_cell) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a)) return false;
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
  return lines_seen([&] { return grab(dpy, x, y, a.width, a.height); }, lines, draw,
                    shades_of(dpy, DefaultRootWindow(dpy)));
}

// True when the game has drawn every one of `lines` into its window `w` within 20 s: whether the
// game acted, asked of its own window, not of a compositing manager's picture of the screen.
bool window_draws(Display* dpy, Window w, std::initializer_list<const char*> lines) {
  return lines_seen([&] { return grab_window(dpy, w); }, lines, text_cell, shades_of(dpy, w));
}

// What a window manager sends when the window's close button is clicked.
void send_close(Display* dpy, Window w) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = w;
  close.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &close);
  XFlush(dpy);
}

// Where a point of the board shows on a display of w x h in full screen: the 1280 x 720 picture
// scaled to fit and centred, the board at x 280 in it.
std::pair<int, int> full_screen_point(int w, int h, int bx, int by) {
  const double scale = std::min(w / 1280.0, h / 720.0);
  return {static_cast<int>((w - 1280 * scale) / 2 + (280 + bx + 0.5) * scale),
          static_cast<int>((h - 720 * scale) / 2 + (by + 0.5) * scale)};
}

// The rectangle of the screen, grabbed until `seen` holds of it (at most 20 s); the last grab
// either way.
template <typename Seen>
pf_surface* grab_once(Display* dpy, int x, int y, int w, int h, Seen seen) {
  return grab_until([&] { return grab(dpy, x, y, w, h); }, seen);
}

// The whole screen, the same way.
template <typename Seen>
pf_surface* screen_once(Display* dpy, Seen seen) {
  return grab_once(dpy, 0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)), seen);
}

// Waits until the game has drawn the menu's white board (its bottom-left corner) in full screen
// into its window `w`, at most 20 s; whether it did.
bool wait_for_the_full_screen_menu(Display* dpy, Window w) {
  const auto [cx, cy] = full_screen_point(DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)), 5, 715);
  const auto drawn = [cx = cx, cy = cy](const pf_surface* s) {
    return s->w > cx && s->h > cy && pf_pixel(s, cx, cy) == PF_WHITE;
  };
  pf_surface* shot = grab_until([&] { return grab_window(dpy, w); }, drawn);
  const bool seen = shot && drawn(shot);
  pf_surface_destroy(shot);
  return seen;
}

bool same_pixels(const pf_surface* a, const pf_surface* b) {
  return a && b && a->w == b->w && a->h == b->h &&
         std::equal(a->px, a->px + static_cast<ptrdiff_t>(a->w) * a->h, b->px);
}

void put_pointer(Display* dpy, int x, int y) {
  XWarpPointer(dpy, 0, DefaultRootWindow(dpy), 0, 0, 0, 0, x, y);
  XSync(dpy, False);
}

// Starts the program of the folder on an X server of the test's own as a player's desktop starts
// it (SDL's own drawing), its window placed where the last run saved it; its stderr goes to
// stderr.txt of the folder.
pid_t start_again_on_own_display(const own_display& x, const fs::path& root) {
  start_options o;
  o.log = root / "stderr.txt";
  o.how = drawing::as_a_player;
  o.env = {{"DISPLAY", x.name()}};
  return start_program(root, o);
}

// The same, its window placed as `placed` says and the pointer at (1, 1).
pid_t start_on_own_display(const own_display& x, const fs::path& root, const window_record& placed) {
  write_file(root / "data" / "window.dat", &placed, sizeof placed);
  put_pointer(x.dpy(), 1, 1);
  return start_again_on_own_display(x, root);
}

// The real program on an X server of the test's own, the program started there too: no other
// test's window covers what is looked at, and no window but the program's own has its caption
// (a player's game open on the desktop is left alone). Skipped without Xvfb.
class RealProgramOnTheDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.ok()) GTEST_SKIP() << "no X server of the test's own (Xvfb)";
    dpy = x.dpy();
    const char* display = std::getenv("DISPLAY");
    if (display) was = display;
    setenv("DISPLAY", x.name().c_str(), 1);
  }
  void TearDown() override {
    if (was.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", was.c_str(), 1);
    }
  }
  own_display x{1600, 900};
  Display* dpy = nullptr;
  std::string was;
};

TEST_F(RealProgramOnTheDisplay, OpensItsWindowShowsItsFramesOnTheXDisplayAndExitsCleanly) {
  const int screen_w = DisplayWidth(dpy, DefaultScreen(dpy));
  const int screen_h = DisplayHeight(dpy, DefaultScreen(dpy));
  if (screen_w < 760 || screen_h < 740) {
    GTEST_SKIP() << "screen too small";
  }
  // Clear of the other windowed test's window at the left, when there is room.
  const int32_t win_x = std::max(20, screen_w - 740);
  const int32_t win_y = std::min(150, screen_h - 740);

  const fs::path root = fs::temp_directory_path() / ("mj_program_" + std::to_string(getpid()));
  make_program_folder(root);
  const fs::path built(MJ_RUNTIME_DIR);
  option_record opt = OPTION_DEFAULTS;
  opt.show_fps = 1;  // something the frame itself draws
  write_file(root / "data" / "option.dat", &opt, sizeof opt);
  const window_record placed = {win_x, win_y, 0, 1};
  write_file(root / "data" / "window.dat", &placed, sizeof placed);

  // A grey desktop shows where the window is.
  XSetWindowBackground(dpy, DefaultRootWindow(dpy), kRootGrey);
  XClearWindow(dpy, DefaultRootWindow(dpy));
  XSync(dpy, False);

  program run{start_program(root)};
  ASSERT_GE(run.pid, 0);
  const Window win = wait_for_window(dpy, SHELL_CAPTION);
  EXPECT_NE(0u, win) << "no viewable window captioned " << SHELL_CAPTION;

  pf_surface* digits = pf_surface_load_bmp((built / "res" / "122.bmp").string().c_str());
  ASSERT_NE(nullptr, digits);
  if (win) {
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(dpy, win, &a));
    EXPECT_EQ(720, a.width);
    EXPECT_EQ(720, a.height);
    // The outer window where window.dat says: under a window manager its title bar, which
    // the user grabs, is there; the client area lies below it.
    int ox = 0, oy = 0, ow = 0;
    outer_position(dpy, win, &ox, &oy, &ow);
    EXPECT_EQ(win_x, ox);
    EXPECT_EQ(win_y, oy);
    int ax = 0, ay = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), 0, 0, &ax, &ay, &child);

    // Other tests' windows on the same display may pass over it for a moment: look again
    // until everything is seen at once.
    std::string why = "never grabbed";
    bool seen = false;
    pf_surface* shot = nullptr;
    for (auto until = std::chrono::steady_clock::now() + 20s; !seen && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(100ms);
      pf_surface_destroy(shot);
      // The whole display; the last one is kept beside the test for people to look at.
      shot = grab(dpy, 0, 0, screen_w, screen_h);
      if (!shot) continue;
      pf_surface* board = pf_surface_create(720, 720);
      pf_blit(board, 0, 0, shot, ax, ay, 720, 720);
      seen = shows_first_frames(board, digits, &why);
      pf_surface_destroy(board);
      if (!seen) continue;
      const std::pair<std::pair<int, int>, uint32_t> around[] = {
          {{ox - 1, ay + 300}, kRootGrey},  // the desktop left of the window
          {{ox + ow, ay + 300}, kRootGrey},  // and right of it
          {{ax, ay + 300}, PF_WHITE},
          {{ax + 719, ay + 300}, PF_WHITE},
      };
      for (const auto& [at, colour] : around) {
        if (pf_pixel(shot, at.first, at.second) != colour) {
          seen = false;
          why = "pixel " + std::to_string(at.first) + "," + std::to_string(at.second) + " not as expected";
        }
      }
    }
    EXPECT_TRUE(seen) << why;
    if (shot) pf_save_png(shot, MJ_SHOT_DIR "/program_screenshot.png");
    pf_surface_destroy(shot);
  }
  pf_surface_destroy(digits);

  // Closing: SDL turns the terminate signal into a quit request, the close of the window.
  kill(run.pid, SIGTERM);
  EXPECT_EQ(0, exit_status(run)) << "a clean end of a close request";
  std::ifstream in(root / "data" / "window.dat", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(16u, bytes.size());
  window_record saved;
  std::memcpy(&saved, bytes.data(), sizeof saved);
  EXPECT_EQ(win_x, saved.x);
  EXPECT_EQ(win_y, saved.y);
  EXPECT_EQ(0, saved.fullscreen);
  EXPECT_EQ(1, saved.clean_exit) << "the shut-down ran";

  XSetWindowBackground(dpy, DefaultRootWindow(dpy), BlackPixel(dpy, DefaultScreen(dpy)));
  XClearWindow(dpy, DefaultRootWindow(dpy));
  fs::remove_all(root);
}

}  // namespace

namespace {

// On screens of 24 bits, of 30 (10 bits a colour: SDL makes no framebuffer there, the picture is
// put in the visual's own format) and of 16.
TEST(RealProgram, AMessageIsDrawnInTheGamesFontAndPrinted) {
  for (const int depth : {24, 30, 16}) {
    SCOPED_TRACE(std::to_string(depth) + " bits a pixel");
    own_display x(1600, 900, own_display::manager::none, depth);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) at " + std::to_string(depth) + " bits")) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_message_" + std::to_string(getpid()));
    make_program_folder(root, "wave/dora.wav");
    start_options o;
    o.log = root / "stderr.txt";
    o.env = {{"DISPLAY", x.name()}};
    program run{start_program(root, o)};
    ASSERT_GE(run.pid, 0);

    // The box in its own window, its words in the game's font (the window system's fonts may
    // have no Japanese).
    const Window box = wait_for_window(dpy, "エラーにより強制終了します");
    ASSERT_NE(0u, box) << "no message box: " << read_text(root / "stderr.txt");
    EXPECT_TRUE(window_shows(dpy, box, {"エラーにより強制終了します", "wavファイルが正しく読み込めませんでした", "OK"}))
        << "caption, text and OK drawn in the box";

    // Its close button ends it, and with it the program.
    send_close(dpy, box);
    EXPECT_EQ(255, exit_status(run)) << "the program ends with -1: " << read_text(root / "stderr.txt");
    const std::string said = read_text(root / "stderr.txt");
    EXPECT_NE(std::string::npos, said.find("エラーにより強制終了します: wavファイルが正しく読み込めませんでした\n")) << said;
    fs::remove_all(root);
  }
}

// A data file that cannot be read is said once the window is up. When the saved mode is full
// screen, the game's window covers the display: the box must be a dialog of it, which window
// managers keep above their full-screen parent and give the keyboard, and show its words.
TEST_F(RealProgramOnTheDisplay, AMessageOverTheFullScreenIsADialogOfTheGameAndShowsItsWords) {
  const fs::path root = fs::temp_directory_path() / ("mj_program_dialog_" + std::to_string(getpid()));
  make_program_folder(root);
  fs::create_directory(root / "data" / "seiseki.dat");  // there, but no file to read
  const window_record full = {100, 100, 1, 1};
  write_file(root / "data" / "window.dat", &full, sizeof full);
  start_options o;
  o.log = root / "stderr.txt";
  o.how = drawing::as_a_player;
  program run{start_program(root, o)};
  ASSERT_GE(run.pid, 0);

  const Window box = wait_for_window(dpy, "データを読み込めませんでした");
  const Window game = find_window(dpy, SHELL_CAPTION);
  ASSERT_NE(0u, box) << "no message box";
  ASSERT_NE(0u, game) << "no game window";
  Window parent = 0;
  EXPECT_TRUE(XGetTransientForHint(dpy, box, &parent));
  EXPECT_EQ(game, parent) << "a dialog of the game's window";
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(Success, XGetWindowProperty(dpy, box, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), 0, 1, False,
                                        XA_ATOM, &type, &format, &count, &after, &data));
  ASSERT_EQ(1u, count);
  EXPECT_EQ(XInternAtom(dpy, "_NET_WM_WINDOW_TYPE_DIALOG", False), *reinterpret_cast<Atom*>(data));
  XFree(data);

  EXPECT_TRUE(window_shows(dpy, box, {"データを読み込めませんでした", "OK"}))
      << "the box's words on the screen, over the full-screen game";
  // Every character of the file's path, the underscores of the folder's name too.
  const std::string path = (root / "data" / "seiseki.dat").string();
  EXPECT_TRUE(window_shows(dpy, box, {path.c_str()}, pf_text_whole)) << "the path drawn whole: " << path;
  // Behind it the game's window shows its first picture (the menu's white board), not black.
  const auto [bx, by] = full_screen_point(DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)),
                                          5, 715);
  pf_surface* behind = screen_once(dpy, [bx = bx, by = by](const pf_surface* s) { return pf_pixel(s, bx, by) == PF_WHITE; });
  EXPECT_EQ(PF_WHITE, pf_pixel(behind, bx, by)) << "the game's picture behind the box";
  pf_surface_destroy(behind);

  // OK by its close button, then the game's own close: a clean end.
  for (Window w : {box, game}) {
    send_close(dpy, w);
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
  fs::remove_all(root);
}

// At a full-screen start the first picture is whole, with no input at all: the screen equals the
// screen after the pointer has crossed a menu line and left it. Started as a player's desktop
// starts it (SDL's own drawing), on displays of two sizes, and on one of 30 bits a pixel, where
// the picture is fitted to the display by the game itself.
TEST(RealProgram, AFullScreenStartShowsTheWholePictureFromTheFirstFrame) {
  const struct {
    int w, h, depth;
  } displays[] = {{1600, 900, 24}, {1280, 800, 24}, {1600, 900, 30}};
  for (const auto& [w, h, depth] : displays) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(depth));
    own_display x(w, h, own_display::manager::none, depth);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) at " + std::to_string(depth) + " bits")) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_full_" + std::to_string(getpid()));
    make_program_folder(root);
    // The pointer left of the picture, over nothing.
    program run{start_on_own_display(x, root, {100, 100, 1, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");

    // The first picture: once the board's bottom-left corner is the menu's white, a moment to settle.
    wait_for_the_full_screen_menu(dpy, win);
    std::this_thread::sleep_for(500ms);
    pf_surface* first = screen_once(dpy, [](const pf_surface*) { return true; });

    const auto [ix, iy] = full_screen_point(w, h, 185, 175);  // 〇 フリー対局
    put_pointer(dpy, ix, iy);
    pf_surface* lit = screen_once(dpy, [first](const pf_surface* s) { return !same_pixels(s, first); });
    EXPECT_FALSE(same_pixels(lit, first)) << "the line lights under the pointer";
    pf_surface_destroy(lit);
    put_pointer(dpy, 1, 1);
    pf_surface* after = screen_once(dpy, [first](const pf_surface* s) { return same_pixels(s, first); });
    const bool same = same_pixels(after, first);
    EXPECT_TRUE(same) << "the first picture is the one shown after the pointer left";
    if (!same) {
      pf_save_png(first, MJ_SHOT_DIR "/full_screen_start_first.png");
      pf_save_png(after, MJ_SHOT_DIR "/full_screen_start_after.png");
    }
    pf_surface_destroy(first);
    pf_surface_destroy(after);
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// Alt+Enter as the keyboard gives it, to the window under the pointer.
void alt_enter(Display* dpy) {
  const KeyCode alt = XKeysymToKeycode(dpy, XK_Alt_L), enter = XKeysymToKeycode(dpy, XK_Return);
  XTestFakeKeyEvent(dpy, alt, True, 0);
  XTestFakeKeyEvent(dpy, enter, True, 0);
  XTestFakeKeyEvent(dpy, enter, False, 0);
  XTestFakeKeyEvent(dpy, alt, False, 0);
  XSync(dpy, False);
}

// After Alt+Enter the hover is the place under a pointer at rest. On a display of the full
// screen's own size with the window at the origin, the pointer stands at the same coordinates of
// the picture in both modes, yet over another place of the board: over the menu's first line in
// the window, over the black margin left of the board in full screen (where the board is shown
// unscaled at x 280).
TEST(RealProgram, AfterAltEnterTheHoverIsThePlaceUnderThePointer) {
  own_display x(1280, 720);
  if (!x.ok()) GTEST_SKIP() << "no X server of the test's own (Xvfb)";
  Display* dpy = x.dpy();
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(dpy, &event, &error, &major, &minor)) GTEST_SKIP() << "the X server has no XTEST";
  const fs::path root = fs::temp_directory_path() / ("mj_program_alt_enter_" + std::to_string(getpid()));
  make_program_folder(root);
  // The window at the origin; the pointer over the board's corner, where nothing lights.
  program run{start_on_own_display(x, root, {0, 0, 0, 1})};
  ASSERT_NE(0u, wait_for_window(dpy, SHELL_CAPTION)) << read_text(root / "stderr.txt");

  // The menu with nothing lit, then with its first line lit under the pointer.
  pf_surface_destroy(screen_once(dpy, [](const pf_surface* s) { return pf_pixel(s, 5, 715) == PF_WHITE; }));
  std::this_thread::sleep_for(500ms);
  pf_surface* dark = grab(dpy, 0, 0, 720, 720);
  put_pointer(dpy, 185, 175);  // 〇 フリー対局
  pf_surface* lit = grab_once(dpy, 0, 0, 720, 720, [dark](const pf_surface* s) { return !same_pixels(s, dark); });
  ASSERT_FALSE(same_pixels(lit, dark)) << "the line lights under the pointer";
  std::this_thread::sleep_for(300ms);
  pf_surface_destroy(lit);
  lit = grab(dpy, 0, 0, 720, 720);

  const auto shows = [](const pf_surface* want) { return [want](const pf_surface* s) { return same_pixels(s, want); }; };
  alt_enter(dpy);
  pf_surface* full = grab_once(dpy, 280, 0, 720, 720, shows(dark));
  EXPECT_TRUE(same_pixels(full, dark)) << "in full screen the pointer is over the margin: nothing lit";
  if (!same_pixels(full, dark)) pf_save_png(full, MJ_SHOT_DIR "/alt_enter_full.png");
  pf_surface_destroy(full);

  alt_enter(dpy);
  pf_surface* back = grab_once(dpy, 0, 0, 720, 720, shows(lit));
  EXPECT_TRUE(same_pixels(back, lit)) << "back in the window the line under the pointer is lit again";
  if (!same_pixels(back, lit)) pf_save_png(back, MJ_SHOT_DIR "/alt_enter_back.png");
  pf_surface_destroy(back);
  pf_surface_destroy(lit);
  pf_surface_destroy(dark);
  kill(run.pid, SIGTERM);
  EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
  fs::remove_all(root);
}

// After Alt+Enter a press with no move before it acts on the place under the pointer, with the
// window away from the screen's corner, with and without a window manager, on a screen of 30 bits
// a pixel too: on a 1600 x 900 display with the window at (100, 50), the pointer at (600, 280) is
// over ルール設定 in full screen, and a click there opens the rule settings.
TEST(RealProgram, AfterAltEnterAPressActsWhereThePointerIsWhereverTheWindowStood) {
  const struct {
    const char* what;
    own_display::manager wm;
    int depth;
  } cases[] = {{"bare X", own_display::manager::none, 24},
               {"a window manager", own_display::manager::openbox, 24},
               {"bare X at 30 bits", own_display::manager::none, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm, c.depth);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) at this depth, or no window manager (openbox)")) continue;
    Display* dpy = x.dpy();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!row_runs(XTestQueryExtension(dpy, &event, &error, &major, &minor), "the X server has no XTEST")) continue;
    const fs::path root = fs::temp_directory_path() / ("mj_program_press_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {100, 50, 0, 1})};
    Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";

    put_pointer(dpy, 600, 280);
    alt_enter(dpy);
    // Full screen: the menu's white board scaled between black margins.
    const auto [cx, cy] = full_screen_point(1600, 900, 5, 715);
    pf_surface_destroy(screen_once(dpy, [cx = cx, cy = cy](const pf_surface* s) {
      return pf_pixel(s, cx, cy) == PF_WHITE && pf_pixel(s, 10, 450) == PF_BLACK;
    }));
    std::this_thread::sleep_for(500ms);
    click_where_the_pointer_is(dpy);
    std::this_thread::sleep_for(300ms);

    // Back in the window, where the words read at their own size: the rule settings.
    alt_enter(dpy);
    std::this_thread::sleep_for(300ms);
    win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win);
    EXPECT_TRUE(window_draws(dpy, win, {"ルールの設定"})) << "the click opened the rule settings";
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// A window another program destroys (as `xdotool windowclose` does) ends the game as a close
// does, at once: its data saved, where the window was and that it ended cleanly. With and
// without a window manager, in the window and in full screen, on screens of 24 bits a pixel, of
// 30 (10 bits a colour, where SDL makes no framebuffer) and of 16.
TEST(RealProgram, AWindowDestroyedByAnotherProgramEndsTheGameAsACloseDoes) {
  const struct {
    const char* what;
    own_display::manager wm;
    int32_t full;
    int depth;
  } cases[] = {
      {"bare X, in the window", own_display::manager::none, 0, 24},
      {"bare X, in full screen", own_display::manager::none, 1, 24},
      {"a window manager, in the window", own_display::manager::openbox, 0, 24},
      {"a window manager, in full screen", own_display::manager::openbox, 1, 24},
      {"bare X at 30 bits, in the window", own_display::manager::none, 0, 30},
      {"a window manager at 30 bits, in full screen", own_display::manager::openbox, 1, 30},
      {"a compositing window manager (mutter) at 30 bits, in the window", own_display::manager::mutter, 0, 30},
      {"bare X at 16 bits, in the window", own_display::manager::none, 0, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm, c.depth);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no window manager for ") + c.what))
      continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_destroyed_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {100, 50, c.full, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    if (c.full) {
      ASSERT_TRUE(wait_for_the_full_screen_menu(dpy, win)) << "the menu in full screen";
    } else {
      ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";
    }
    std::this_thread::sleep_for(500ms);
    XDestroyWindow(dpy, win);
    XSync(dpy, False);
    const auto destroyed = std::chrono::steady_clock::now();
    EXPECT_EQ(0, exit_status(run)) << "ended as after a close: " << read_text(root / "stderr.txt");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - destroyed);
    EXPECT_LT(took, 2s) << "ended within 2 s, not " << took.count() << " ms";
    const window_record saved = saved_window(root);
    EXPECT_EQ(100, saved.x);
    EXPECT_EQ(50, saved.y);
    EXPECT_EQ(c.full, saved.fullscreen);
    EXPECT_EQ(1, saved.clean_exit) << "the shut-down ran";
    fs::remove_all(root);
  }
}

// The window as the X server has it: the outer window's corner (as the window manager gives
// it) and the client area's size.
struct window_place {
  int x, y, w, h;
  bool operator==(const window_place&) const = default;
};
std::ostream& operator<<(std::ostream& out, const window_place& p) {
  return out << "(" << p.x << ", " << p.y << ") " << p.w << "x" << p.h;
}
window_place place_of(Display* dpy, Window w) {
  window_place p{};
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a)) return p;
  outer_position(dpy, w, &p.x, &p.y);
  p.w = a.width;
  p.h = a.height;
  return p;
}
// Where the client area itself lies on the screen, and its size.
window_place client_of(Display* dpy, Window w) {
  window_place p{};
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a)) return p;
  Window child = 0;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &p.x, &p.y, &child);
  p.w = a.width;
  p.h = a.height;
  return p;
}

// Looks at the window every 20 ms until `arrived` holds of its place (at most 10 s), then for
// `stay` more: the place first seen once it arrived, and the first other place seen after it
// (the same place when it never moved). A place counts once two looks in a row agree: a manager
// sets the frame extents a moment after it gave the client its place, and one look between the
// two reads a place the window never had.
template <typename Arrived>
std::pair<window_place, window_place> watch_place(Display* dpy, Window w, Arrived arrived,
                                                  std::chrono::milliseconds stay = 1500ms) {
  window_place first = place_of(dpy, w), previous{};
  for (auto until = std::chrono::steady_clock::now() + 10s;
       !(arrived(first) && first == previous) && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(20ms);
    previous = first;
    first = place_of(dpy, w);
  }
  window_place later = first, look = first;
  for (auto until = std::chrono::steady_clock::now() + stay; later == first && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(20ms);
    const window_place next = place_of(dpy, w);
    if (next == look) later = next;
    look = next;
  }
  return {first, later};
}

// The client area once it covers the whole display (at most 10 s), or as it is then.
window_place client_covering_the_display(Display* dpy, Window w) {
  const window_place display = {0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))};
  window_place client = client_of(dpy, w);
  for (auto until = std::chrono::steady_clock::now() + 10s; client != display && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(20ms);
    client = client_of(dpy, w);
  }
  return client;
}

// Whether the window has its own size again (back from full screen).
bool at_its_own_size(const window_place& p) { return p.w == 720 && p.h == 720; }

// The window managers of each way of framing a window, on a display of the test's own.
struct manager_case {
  const char* what;
  own_display::manager wm;
  int depth = 24;  // bits a pixel of the screen
};
constexpr manager_case kFrameModels[] = {
    {"no window manager", own_display::manager::none},
    {"openbox: frame extents that match the frame", own_display::manager::openbox},
    {"mutter: invisible borders around the frame", own_display::manager::mutter},
    {"twm: no desktop standards, no frame extents", own_display::manager::twm},
};

// A left click at a point of the screen: the pointer goes there, then the button is pressed
// there with no move between, as a mouse does.
void click_at(Display* dpy, int x, int y) {
  put_pointer(dpy, x, y);
  std::this_thread::sleep_for(100ms);
  click_where_the_pointer_is(dpy);
}

// The window shows where it was left, moves no more once shown, covers the whole display in
// full screen and comes back to its place at once; a quit by the menu, a close by the window
// manager and a destroy by another program each save the place shown, where the next start
// opens, session after session. Under window managers of each way of framing.
TEST(RealProgramUnderWindowManagers, TheWindowOpensWhereItWasLeftAndStaysThere) {
  enum class ending { menu, close, destroy };
  for (const manager_case& c : kFrameModels) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no ") + c.what)) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_place_" + std::to_string(getpid()));
    make_program_folder(root);
    const window_place at = {100, 50, 720, 720};
    const auto there = [&](const window_place& p) { return p == at; };
    // The first session's place; every later one opens where the last one saved.
    pid_t started = start_on_own_display(x, root, {at.x, at.y, 0, 1});
    for (const ending how : {ending::menu, ending::close, ending::destroy}) {
      SCOPED_TRACE(how == ending::menu ? "quit by the menu" : how == ending::close ? "closed by the manager" : "destroyed");
      program run{started};
      const Window win = wait_for_window(dpy, SHELL_CAPTION);
      ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
      const auto [shown, later] = watch_place(dpy, win, there);
      EXPECT_EQ(at, shown) << "where it was left";
      EXPECT_EQ(shown, later) << "moved after it showed";
      if (how == ending::menu) {
        ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";
        // Full screen: the client area is the whole display, a title bar nowhere on it.
        put_pointer(dpy, 400, 400);
        alt_enter(dpy);
        EXPECT_EQ((window_place{0, 0, 1600, 900}), client_covering_the_display(dpy, win))
            << "full screen covers the display";
        // Back: the place as soon as the window has its size again, and no move after.
        alt_enter(dpy);
        const auto [back, after] = watch_place(dpy, win, at_its_own_size);
        EXPECT_EQ(at, back) << "back at its place at once";
        EXPECT_EQ(back, after) << "moved after it came back";
        ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";
        // 〇 ゲームを終了, clicked in its square.
        const window_place client = client_of(dpy, win);
        click_at(dpy, client.x + 187, client.y + 508);
      } else if (how == ending::close) {
        send_close(dpy, win);
      } else {
        XDestroyWindow(dpy, win);
        XSync(dpy, False);
      }
      EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
      const window_record saved = saved_window(root);
      EXPECT_EQ(at.x, saved.x);
      EXPECT_EQ(at.y, saved.y);
      EXPECT_EQ(1, saved.clean_exit);
      // The next session, from what this one saved.
      started = start_again_on_own_display(x, root);
    }
    program last{started};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    const auto [shown, later] = watch_place(dpy, win, there, 500ms);
    EXPECT_EQ(at, shown) << "where the last session left it";
    kill(last.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(last)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// A full-screen start covers the whole display too, and leaving it puts the window at its place
// at once, under a manager without the desktop standards as under the others.
TEST(RealProgramUnderWindowManagers, AFullScreenStartCoversTheDisplayAndComesBackToItsPlace) {
  for (const manager_case& c : kFrameModels) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no ") + c.what)) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_full_place_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {100, 50, 1, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    EXPECT_EQ((window_place{0, 0, 1600, 900}), client_covering_the_display(dpy, win))
        << "full screen covers the display";
    wait_for_the_full_screen_menu(dpy, win);
    put_pointer(dpy, 800, 450);
    alt_enter(dpy);
    const auto [back, after] = watch_place(dpy, win, at_its_own_size);
    EXPECT_EQ((window_place{100, 50, 720, 720}), back) << "at its place at once";
    EXPECT_EQ(back, after) << "moved after it came back";
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    EXPECT_EQ(100, saved_window(root).x);
    EXPECT_EQ(50, saved_window(root).y);
    fs::remove_all(root);
  }
}

// A window manager that keeps windows inside its work area (mutter) moves a window whose place
// lies partly off the screen: its choice stands, the window moves no more, and that place is the
// one saved and opened at next time. In the window from the start, and back from full screen.
TEST(RealProgramUnderWindowManagers, AManagerThatKeepsTheWindowOnTheScreenHasItsWay) {
  for (const int32_t full : {0, 1}) {
    SCOPED_TRACE(full ? "back from a full-screen start" : "in the window from the start");
    own_display x(1600, 900, own_display::manager::mutter);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) or no mutter")) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_work_area_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {1200, 500, full, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    if (full) {
      wait_for_the_full_screen_menu(dpy, win);
      put_pointer(dpy, 800, 450);
      alt_enter(dpy);
    }
    const auto [shown, later] = watch_place(dpy, win, at_its_own_size);
    EXPECT_EQ(shown, later) << "moved after it showed";
    // The whole frame on the screen: its title bar above the client area.
    int ox = 0, oy = 0, ow = 0;
    outer_position(dpy, win, &ox, &oy, &ow);
    const window_place client = client_of(dpy, win);
    EXPECT_LE(ox + ow, 1600) << shown;
    EXPECT_LE(client.y + client.h, 900) << shown;
    EXPECT_NE((window_place{1200, 500, 720, 720}), shown) << "the manager's own place";
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    const window_record saved = saved_window(root);
    EXPECT_EQ(shown.x, saved.x);
    EXPECT_EQ(shown.y, saved.y);
    program next{start_again_on_own_display(x, root)};
    const Window again = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, again) << read_text(root / "stderr.txt");
    const auto [reopened, after] = watch_place(dpy, again, [&](const window_place& p) { return p == shown; }, 500ms);
    EXPECT_EQ(shown, reopened) << "opened where it was saved";
    kill(next.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(next)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// The colours of a rectangle of the window `w`'s own pixels, as the X server defines them: each
// pixel read through the window's colormap (what xwd shows). A frame made in a DirectColor visual
// with an empty colormap is black so, whatever values were drawn into it.
pf_surface* window_colours(Display* dpy, Window w, int x, int y, int width, int height) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return nullptr;
  x = std::max(x, 0);
  y = std::max(y, 0);
  width = std::min(width, a.width - x);
  height = std::min(height, a.height - y);
  if (width <= 0 || height <= 0) return nullptr;
  pf_surface* s = pixel_values(dpy, w, x, y, width, height);
  if (!s) return nullptr;
  std::vector<XColor> colours;
  for (const uint32_t pixel : std::set<uint32_t>(s->px, s->px + static_cast<ptrdiff_t>(width) * height))
    colours.push_back(XColor{pixel, 0, 0, 0, DoRed | DoGreen | DoBlue, 0});
  XQueryColors(dpy, a.colormap, colours.data(), static_cast<int>(colours.size()));
  for (uint32_t& p : std::span(s->px, static_cast<size_t>(width) * height)) {
    const auto c = std::lower_bound(colours.begin(), colours.end(), p,
                                    [](const XColor& k, uint32_t v) { return k.pixel < v; });
    p = (static_cast<uint32_t>(c->red >> 8) << 16) | (static_cast<uint32_t>(c->green >> 8) << 8) | (c->blue >> 8);
  }
  return s;
}

// Whether a window manager drew a title bar: mostly not black, and more than a flat colour (a
// title, buttons).
bool title_bar_drawn(const pf_surface* band) {
  if (!band) return false;
  const size_t all = static_cast<size_t>(band->w) * band->h;
  const size_t black = static_cast<size_t>(std::count(band->px, band->px + all, PF_BLACK));
  const std::set<uint32_t> colours(band->px, band->px + all);
  return black * 2 < all && colours.size() >= 3;
}

// Every window manager draws the game's frame as it draws any other window's: a title bar, not a
// black band. mutter makes the frame in the game's window's visual; in the DirectColor visual SDL
// would choose, the frame's colormap is empty and every pixel of it black. The frame's own pixels
// are read, through its colormap: no compositor's picture comes between.
TEST(RealProgramUnderWindowManagers, TheTitleBarIsDrawnOverTheGame) {
  for (const manager_case& c : {kFrameModels[1], kFrameModels[2], kFrameModels[3]}) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no ") + c.what)) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_title_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {100, 50, 0, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";
    watch_place(dpy, win, [](const window_place& p) { return p == window_place{100, 50, 720, 720}; }, 0ms);
    // The band above the client area, across the outer window, in the frame's own coordinates.
    int ox = 0, oy = 0, ow = 0, fx = 0, fy = 0;
    outer_position(dpy, win, &ox, &oy, &ow);
    const window_place client = client_of(dpy, win);
    const Window frame = frame_of(dpy, win);
    Window child = 0;
    XTranslateCoordinates(dpy, frame, DefaultRootWindow(dpy), 0, 0, &fx, &fy, &child);
    ASSERT_NE(win, frame) << "framed";
    ASSERT_GT(client.y - oy, 4) << "a title bar above the client area";
    pf_surface* band =
        grab_until([&] { return window_colours(dpy, frame, ox - fx, oy - fy, ow, client.y - oy); }, title_bar_drawn);
    EXPECT_TRUE(title_bar_drawn(band)) << "the title bar drawn";
    if (band && !title_bar_drawn(band)) pf_save_png(band, MJ_SHOT_DIR "/title_bar.png");
    pf_surface_destroy(band);
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// The click that gives the window the focus back acts where it lands, as any other click: after
// a click on another program's window, one click on ルール設定 opens the rule settings. Under
// managers that focus a window by the click on it.
TEST(RealProgramUnderWindowManagers, TheClickThatBringsTheFocusBackActsLikeAnyOther) {
  for (const manager_case& c : {kFrameModels[1], kFrameModels[2]}) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no ") + c.what)) continue;
    Display* dpy = x.dpy();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!row_runs(XTestQueryExtension(dpy, &event, &error, &major, &minor), "the X server has no XTEST")) continue;
    const fs::path root = fs::temp_directory_path() / ("mj_program_focus_" + std::to_string(getpid()));
    make_program_folder(root);
    program run{start_on_own_display(x, root, {100, 50, 0, 1})};
    const Window win = wait_for_window(dpy, SHELL_CAPTION);
    ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
    ASSERT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu";
    // Another program's window takes the focus by a click on it.
    const Window other = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 1000, 100, 400, 300, 0, 0, 0);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition;
    hints->x = 1000;
    hints->y = 100;
    XSetWMNormalHints(dpy, other, hints);
    XFree(hints);
    XMapWindow(dpy, other);
    XSync(dpy, False);
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(dpy, other, &a) && a.map_state == IsViewable) break;
      std::this_thread::sleep_for(20ms);
    }
    Window focus = 0;
    int revert = 0;
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
      click_at(dpy, 1200, 250);
      std::this_thread::sleep_for(300ms);
      XGetInputFocus(dpy, &focus, &revert);
      if (focus != win) break;
    }
    EXPECT_NE(win, focus) << "the other window has the focus";
    const window_place client = client_of(dpy, win);
    click_at(dpy, client.x + 187, client.y + 223);
    // Whether the game acted is asked of its own window: a compositing manager (mutter) may keep
    // its picture of the menu on the screen until the game draws again.
    const bool opened = window_draws(dpy, win, {"ルールの設定"});
    EXPECT_TRUE(opened) << "the one click opened the rule settings";
    if (!opened) {
      pf_surface* drawn = grab_window(dpy, win);
      if (drawn) pf_save_png(drawn, MJ_SHOT_DIR "/focus_click_window.png");
      pf_surface_destroy(drawn);
      pf_surface* screen = screen_once(dpy, [](const pf_surface*) { return true; });
      pf_save_png(screen, MJ_SHOT_DIR "/focus_click_screen.png");
      pf_surface_destroy(screen);
    }
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    fs::remove_all(root);
  }
}

// A window destroyed by another program while it is being placed (as soon as it shows, or a
// moment later, in the window or at a full-screen start) ends the game at once, as a close does.
// Also on a screen of 30 bits a pixel, where the game puts its pictures into the window itself.
TEST(RealProgramUnderWindowManagers, AWindowDestroyedWhileItIsPlacedEndsTheGameAtOnce) {
  const struct {
    int32_t full;
    std::chrono::milliseconds after;
  } moments[] = {{0, 0ms}, {0, 100ms}, {0, 300ms}, {1, 0ms}, {1, 300ms}};
  for (const manager_case& c : {kFrameModels[0], kFrameModels[1], kFrameModels[2], kFrameModels[3],
                                manager_case{"no window manager, 30 bits a pixel", own_display::manager::none, 30}}) {
    SCOPED_TRACE(c.what);
    own_display x(1600, 900, c.wm, c.depth);
    if (!row_runs(x.ok(), std::string("no X server of the test's own (Xvfb) or no ") + c.what)) continue;
    Display* dpy = x.dpy();
    const fs::path root = fs::temp_directory_path() / ("mj_program_destroy_placed_" + std::to_string(getpid()));
    make_program_folder(root);
    for (const auto& m : moments) {
      SCOPED_TRACE((m.full ? "full screen, " : "in the window, ") + std::to_string(m.after.count()) + " ms after it showed");
      program run{start_on_own_display(x, root, {100, 50, m.full, 1})};
      const Window win = wait_for_window(dpy, SHELL_CAPTION);
      ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
      std::this_thread::sleep_for(m.after);
      XDestroyWindow(dpy, win);
      XSync(dpy, False);
      const auto destroyed = std::chrono::steady_clock::now();
      EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - destroyed);
      EXPECT_LT(took, 2s) << "ended within 2 s, not " << took.count() << " ms";
      EXPECT_EQ(1, saved_window(root).clean_exit) << "the shut-down ran";
    }
    fs::remove_all(root);
  }
}

// A visual of the screen's depth in the class asked for, 0 when the screen has none.
VisualID a_visual(Display* dpy, int visual_class) {
  XVisualInfo want{};
  want.screen = DefaultScreen(dpy);
  want.depth = DefaultDepth(dpy, want.screen);
  want.c_class = visual_class;
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(dpy, VisualScreenMask | VisualDepthMask | VisualClassMask, &want, &count);
  const VisualID id = found && count > 0 ? found[0].visualid : 0;
  if (found) XFree(found);
  return id;
}

VisualID visual_of(Display* dpy, Window w) {
  XWindowAttributes a{};
  return XGetWindowAttributes(dpy, w, &a) ? XVisualIDFromVisual(a.visual) : 0;
}

// The game's window is in the screen's own visual, as another program's window is, where SDL
// would choose a DirectColor one; a visual the player chooses in the environment stands, and the
// game draws in it. On screens of 24 bits a pixel and of 30 (10 bits a colour, where the game
// puts its pictures into the window itself).
TEST(RealProgram, TheWindowIsInTheScreensOwnVisualUnlessThePlayerChoseOne) {
  for (const int depth : {24, 30}) {
    SCOPED_TRACE(std::to_string(depth) + " bits a pixel");
    own_display x(1600, 900, own_display::manager::none, depth);
    if (!row_runs(x.ok(), "no X server of the test's own (Xvfb) at " + std::to_string(depth) + " bits")) continue;
    Display* dpy = x.dpy();
    const VisualID own = XVisualIDFromVisual(DefaultVisual(dpy, DefaultScreen(dpy)));
    const VisualID direct = a_visual(dpy, DirectColor);
    if (!row_runs(direct != 0, "the X server offers no DirectColor visual, which SDL would choose")) continue;
    char chosen[32];
    std::snprintf(chosen, sizeof chosen, "0x%lx", static_cast<unsigned long>(direct));
    const struct {
      const char* what;
      std::vector<std::pair<std::string, std::string>> env;
      VisualID visual;
    } cases[] = {
        {"nothing chosen", {}, own},
        {"the display's visual chosen", {{"SDL_VIDEO_X11_VISUALID", chosen}}, direct},
        {"the windows' visual chosen", {{"SDL_VIDEO_X11_WINDOW_VISUALID", chosen}}, direct},
    };
    const fs::path root = fs::temp_directory_path() / ("mj_program_visual_" + std::to_string(getpid()));
    make_program_folder(root);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      start_options o;
      o.log = root / "stderr.txt";
      o.how = drawing::as_a_player;
      o.env = c.env;
      o.env.emplace_back("DISPLAY", x.name());
      program run{start_program(root, o)};
      const Window win = wait_for_window(dpy, SHELL_CAPTION);
      ASSERT_NE(0u, win) << read_text(root / "stderr.txt");
      EXPECT_EQ(c.visual, visual_of(dpy, win));
      EXPECT_TRUE(window_draws(dpy, win, {"ルール設定"})) << "the menu drawn in it";
      kill(run.pid, SIGTERM);
      EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    }
    fs::remove_all(root);
  }
}

// How many different pictures of the game's window (720 x 720) SDL's driver has saved in
// `folder`. The driver saves one at every update of the window, the same picture again when the
// window is only painted anew.
size_t game_pictures_saved(const fs::path& folder) {
  std::set<std::string> pictures;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string bytes = read_text(entry.path());
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) continue;
    int32_t w = 0, h = 0;
    std::memcpy(&w, bytes.data() + 18, 4);
    std::memcpy(&h, bytes.data() + 22, 4);
    if (w == 720 && std::abs(h) == 720) pictures.insert(bytes);
  }
  return pictures.size();
}

// On a video driver that shows nothing nobody could answer a message box: the message of a file
// that cannot be read is printed, and the game goes on. Going on is seen in the pictures it
// presents after the message (the frame rate drawn over the menu changes them), which SDL's
// driver saves as files; a game held in a box would have shown its first picture only. It ends
// cleanly when asked to.
TEST(RealProgram, OnADriverThatShowsNothingAMessageIsPrintedAndTheGameGoesOn) {
  const struct {
    const char* driver;
    const char* save_frames;
  } drivers[] = {{"offscreen", "SDL_VIDEO_OFFSCREEN_SAVE_FRAMES"}, {"dummy", "SDL_VIDEO_DUMMY_SAVE_FRAMES"}};
  for (const auto& d : drivers) {
    SCOPED_TRACE(d.driver);
    const fs::path root = fs::temp_directory_path() / ("mj_program_noscreen_" + std::to_string(getpid()));
    make_program_folder(root);
    fs::create_directory(root / "data" / "seiseki.dat");  // there, but no file to read
    option_record opt = OPTION_DEFAULTS;
    opt.show_fps = 1;  // a picture that changes by itself
    write_file(root / "data" / "option.dat", &opt, sizeof opt);
    fs::create_directory(root / "frames");
    start_options o;
    o.log = root / "stderr.txt";
    o.cwd = root / "frames";
    o.env = {{"SDL_VIDEODRIVER", d.driver}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {d.save_frames, "1"}};
    program run{start_program(root, o)};
    bool said = false;
    for (auto until = std::chrono::steady_clock::now() + 20s; !said && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(50ms);
      said = read_text(root / "stderr.txt").find("データを読み込めませんでした: ") != std::string::npos;
    }
    EXPECT_TRUE(said) << read_text(root / "stderr.txt");
    // The first picture, shown before the message, then the frame rate's first figure and the
    // first measured one, a second later.
    size_t pictures = 0;
    for (auto until = std::chrono::steady_clock::now() + 20s; pictures < 3 && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(100ms);
      pictures = game_pictures_saved(root / "frames");
    }
    EXPECT_GE(pictures, 3u) << "the game draws new pictures after the message";
    EXPECT_EQ(0, waitpid(run.pid, nullptr, WNOHANG)) << "still running";
    kill(run.pid, SIGTERM);
    EXPECT_EQ(0, exit_status(run)) << read_text(root / "stderr.txt");
    const window_record saved = saved_window(root);
    EXPECT_EQ(1, saved.clean_exit) << "the shut-down ran";
    fs::remove_all(root);
  }
}

// A message raised once the window has gone for the shut-down (here: window.dat cannot be
// saved, the system refusing every write) is printed only: no box holds the end of the program.
TEST_F(RealProgramOnTheDisplay, AMessageAfterTheWindowHasGoneIsPrintedAndTheProgramEnds) {
  const fs::path root = fs::temp_directory_path() / ("mj_program_gone_" + std::to_string(getpid()));
  make_program_folder(root);
  int err[2];
  ASSERT_EQ(0, pipe(err));
  start_options o;
  o.refused_writes_err_pipe = err;
  program run{start_program(root, o)};
  close(err[1]);
  const Window win = wait_for_window(dpy, SHELL_CAPTION);
  ASSERT_NE(0u, win);
  send_close(dpy, win);
  EXPECT_EQ(0, exit_status(run)) << "a prompt, clean end";
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(err[0]);
  EXPECT_NE(std::string::npos, said.find("データを保存できませんでした: 次のファイルを保存できませんでした。")) << said;
  fs::remove_all(root);
}

// Without a display the program says so at once and fails, also when nothing chose a video
// driver (SDL would otherwise run it on an off-screen one, unseen), and so it does on a display
// whose screen nothing can draw in.
// A display that is named but not there is named in the message: SDL would otherwise fall back,
// by itself, to a driver without a window and the game would run unseen.
TEST(RealProgram, WithoutADisplayItSaysWhyAndFails) {
  const fs::path log = fs::temp_directory_path() / ("mj_program_nodisplay_" + std::to_string(getpid()) + ".txt");
  // A display number no X server serves here.
  int free_number = 900;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(free_number))) free_number++;
  const std::string dead = ":" + std::to_string(free_number);
  const std::string unopened = "mahjong: cannot start: no display: cannot open the display ";
  // A screen of 8 bits a pixel: a palette, which nothing of the game's can draw in.
  own_display palette(800, 600, own_display::manager::none, 8);
  const struct {
    std::string env, said;
    bool runs = true;
  } cases[] = {
      {"", "mahjong: cannot start: no display"},
      {"SDL_VIDEODRIVER=x11 ", "mahjong: cannot start: no display"},
      {"DISPLAY=" + dead + " ", unopened + dead + " (DISPLAY)"},
      {"WAYLAND_DISPLAY=mj-no-compositor ", unopened + "mj-no-compositor (WAYLAND_DISPLAY)"},
      {"DISPLAY=" + dead + " WAYLAND_DISPLAY=mj-no-compositor ",
       unopened + dead + " (DISPLAY) nor mj-no-compositor (WAYLAND_DISPLAY)"},
      {"DISPLAY=" + palette.name() + " ", "mahjong: cannot draw into the window: ", palette.ok()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    if (!row_runs(c.runs, "no X server of the test's own (Xvfb) at 8 bits")) continue;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + c.env +
                                "SDL_AUDIODRIVER=dummy timeout 20 '" + MJ_RUNTIME_DIR + "/mahjong' 2>'" + log.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(1, WEXITSTATUS(status)) << "a failure, at once (124: still running after 20 s)";
    const std::string said = read_text(log);
    EXPECT_NE(std::string::npos, said.find(c.said)) << said;
  }
  fs::remove(log);
}

// play.sh says so before it installs or builds anything: in a folder without the setup
// script, getting past the check would fail on the missing script instead.
TEST(PlayScript, ChecksForADisplayBeforeAnythingElse) {
  const fs::path folder = fs::temp_directory_path() / ("mj_play_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fs::path(MJ_SOURCE_DIR) / "play.sh", folder / "play.sh");
  const fs::path log = folder / "said.txt";
  struct Case {
    const char* env;
    bool stops;
  };
  const Case cases[] = {
      {"", true},
      {"DISPLAY=:99", false},
      {"WAYLAND_DISPLAY=wayland-9", false},
      {"SDL_VIDEODRIVER=kmsdrm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + c.env +
                                " bash '" + (folder / "play.sh").string() + "' >'" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string said = read_text(log);
    if (c.stops) {
      EXPECT_EQ(1, WEXITSTATUS(status));
      EXPECT_EQ("No display: run ./play.sh from a desktop session.\n", said);
    } else {
      EXPECT_NE(std::string::npos, said.find("scripts/setup.sh")) << "past the check: " << said;
    }
  }
  fs::remove_all(folder);
}

// play.sh builds the game alone (its data, pictures and sounds come with it), not the tests and
// benchmarks, and starts it; a folder it makes leaves the benchmarks out, as test.sh's does. The
// setup, cmake and the game stand in here, each saying what it was asked.
TEST(PlayScript, BuildsTheGameAloneAndStartsIt) {
  const fs::path folder = fs::temp_directory_path() / ("mj_play_build_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "scripts");
  fs::create_directories(folder / "fake");
  fs::create_directories(folder / "build" / "release" / "bin");
  for (const char* script : {"play.sh", "scripts/configure_release.sh"})
    fs::copy_file(fs::path(MJ_SOURCE_DIR) / script, folder / script);
  const fs::path said = folder / "said.txt";
  auto stand_in = [&](const fs::path& at, const std::string& name) {
    const std::string body = "#!/bin/sh\necho \"" + name + " $*\" >> '" + said.string() + "'\n";
    write_file(at, body.data(), body.size());
    fs::permissions(at, fs::perms::owner_all);
  };
  stand_in(folder / "scripts" / "setup.sh", "setup");
  stand_in(folder / "fake" / "cmake", "cmake");
  stand_in(folder / "build" / "release" / "bin" / "mahjong", "game");
  const std::string command = "env DISPLAY=:0 PATH='" + (folder / "fake").string() + ":/usr/bin:/bin' bash '" +
                              (folder / "play.sh").string() + "' >/dev/null 2>&1";
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "a folder configured before" : "a new folder");
    fs::remove(said);
    if (configured) write_file(folder / "build" / "release" / "CMakeCache.txt", "", 0);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(std::string("setup \n") + "cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release" +
                  (configured ? "" : " -DMJ_BENCH=OFF") + "\ncmake --build build/release --target mahjong\ngame \n",
              read_text(said));
  }
  fs::remove_all(folder);
}

}  // namespace
