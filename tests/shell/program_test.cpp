// The real program on a real X display (the virtual one test.sh starts when there is no
// display): it opens its 720 x 720 window with its caption where window.dat says, the
// first frames reach the screen, and a close request ends it cleanly. The check reads the
// X server's own pixels, not our buffer, and keeps the screenshot for people to look at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "state/settings.h"
#include "app/shell.h"
#include "platform/surface.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The session bus library that SDL may load keeps a buffer to the end; not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

constexpr uint32_t kRootGrey = 0x5A5A5A;

std::string window_name(Display* dpy, Window w) {
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(dpy, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    name.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return name;
}

// The viewable top-level window with this caption, or 0.
Window find_window(Display* dpy, const std::string& caption) {
  Window root_return = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; i++) {
    // Under a window manager the client sits inside a frame: look one level down too.
    std::vector<Window> candidates = {children[i]};
    Window r2 = 0, p2 = 0, *inner = nullptr;
    unsigned int n2 = 0;
    if (XQueryTree(dpy, children[i], &r2, &p2, &inner, &n2)) {
      for (unsigned int j = 0; j < n2; j++) candidates.push_back(inner[j]);
      if (inner) XFree(inner);
    }
    for (Window w : candidates) {
      XWindowAttributes a;
      if (window_name(dpy, w) == caption && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) {
        found = w;
        break;
      }
    }
  }
  if (children) XFree(children);
  return found;
}

// The root window's pixels in the rectangle, as a surface.
pf_surface* grab(Display* dpy, int x, int y, int w, int h) {
  XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                          AllPlanes, ZPixmap);
  if (!img) return nullptr;
  pf_surface* s = pf_surface_create(w, h);
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) s->px[j * w + i] = static_cast<uint32_t>(XGetPixel(img, i, j)) & 0xFFFFFF;
  XDestroyImage(img);
  return s;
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

TEST(RealProgram, OpensItsWindowShowsItsFramesOnTheXDisplayAndExitsCleanly) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) GTEST_SKIP() << "X display not reachable";
  const int screen_w = DisplayWidth(dpy, DefaultScreen(dpy));
  const int screen_h = DisplayHeight(dpy, DefaultScreen(dpy));
  if (screen_w < 760 || screen_h < 740) {
    XCloseDisplay(dpy);
    GTEST_SKIP() << "screen too small";
  }
  // Clear of the other windowed test's window at the left, when there is room.
  const int32_t win_x = std::max(20, screen_w - 740);
  const int32_t win_y = std::min(150, screen_h - 740);

  // A program folder of its own: the program finds everything beside itself.
  const fs::path root = fs::temp_directory_path() / ("mj_program_" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  const fs::path built(MJ_RUNTIME_DIR);
  fs::copy_file(built / "mahjong", root / "mahjong");
  for (const char* folder : {"res", "wave", "voice"}) fs::create_directory_symlink(built / folder, root / folder);
  fs::create_symlink(built / "data" / "hai.dat", root / "data" / "hai.dat");
  option_record opt = OPTION_DEFAULTS;
  opt.show_fps = 1;  // something the frame itself draws
  write_file(root / "data" / "option.dat", &opt, sizeof opt);
  const window_record placed = {win_x, win_y, 0, 1};
  write_file(root / "data" / "window.dat", &placed, sizeof placed);
  // For a sanitizer build of the program: the same library buffer as above.
  const std::string suppressions = "leak:libdbus-1.so\n";
  write_file(root / "lsan.supp", suppressions.data(), suppressions.size());

  // A grey desktop shows where the window is.
  XSetWindowBackground(dpy, DefaultRootWindow(dpy), kRootGrey);
  XClearWindow(dpy, DefaultRootWindow(dpy));
  XSync(dpy, False);

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Software drawing keeps the leak checker of sanitizer builds away from the GL stack.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("LSAN_OPTIONS", ("suppressions=" + (root / "lsan.supp").string()).c_str(), 1);
    const std::string exe = (root / "mahjong").string();
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  Window win = 0;
  for (auto until = std::chrono::steady_clock::now() + 20s; !win && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(50ms);
    win = find_window(dpy, SHELL_CAPTION);
  }
  EXPECT_NE(0u, win) << "no viewable window captioned " << SHELL_CAPTION;

  pf_surface* digits = pf_surface_load_bmp((built / "res" / "122.bmp").string().c_str());
  ASSERT_NE(nullptr, digits);
  if (win) {
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(dpy, win, &a));
    EXPECT_EQ(720, a.width);
    EXPECT_EQ(720, a.height);
    int ax = 0, ay = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), 0, 0, &ax, &ay, &child);
    EXPECT_EQ(win_x, ax);
    EXPECT_EQ(win_y, ay);

    std::string why = "never grabbed";
    bool seen = false;
    for (auto until = std::chrono::steady_clock::now() + 20s; !seen && std::chrono::steady_clock::now() < until;) {
      std::this_thread::sleep_for(100ms);
      pf_surface* board = grab(dpy, ax, ay, 720, 720);
      if (board) seen = shows_first_frames(board, digits, &why);
      pf_surface_destroy(board);
    }
    EXPECT_TRUE(seen) << why;

    // The whole display, kept beside the test for people to look at.
    pf_surface* shot = grab(dpy, 0, 0, screen_w, screen_h);
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(kRootGrey, pf_pixel(shot, ax - 1, ay + 300)) << "the desktop left of the window";
    EXPECT_EQ(kRootGrey, pf_pixel(shot, ax + 720, ay + 300)) << "the desktop right of the window";
    EXPECT_EQ(PF_WHITE, pf_pixel(shot, ax, ay + 300));
    EXPECT_EQ(PF_WHITE, pf_pixel(shot, ax + 719, ay + 300));
    pf_save_png(shot, MJ_SHOT_DIR "/program_screenshot.png");
    pf_surface_destroy(shot);
  }
  pf_surface_destroy(digits);

  // Closing: SDL turns the terminate signal into a quit request, the close of the window.
  kill(pid, SIGTERM);
  int status = 0;
  pid_t done = 0;
  for (auto until = std::chrono::steady_clock::now() + 20s; done == 0 && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(20ms);
    done = waitpid(pid, &status, WNOHANG);
  }
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ADD_FAILURE() << "the program did not end on a close request";
  } else {
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
  }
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
  XCloseDisplay(dpy);
  fs::remove_all(root);
}

}  // namespace

namespace {

TEST(RealProgram, WithoutADisplayItSaysWhyAndFails) {
  const fs::path log = fs::temp_directory_path() / ("mj_program_nodisplay_" + std::to_string(getpid()) + ".txt");
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '") +
                              MJ_RUNTIME_DIR + "/mahjong' 2>'" + log.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(1, WEXITSTATUS(status)) << "not a success";
  std::ifstream in(log);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(std::string::npos, said.find("mahjong: cannot start")) << said;
  fs::remove(log);
}

}  // namespace
