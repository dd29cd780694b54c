// The windowed driver. On a real display (skipped without one) a window opens, shows a
// board and runs frames. With SDL's off-screen video and silent audio drivers the same
// code runs everywhere, and the events SDL delivers can be injected and checked.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/surface.h"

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
  int32_t x = 0, y = 0;
  EXPECT_TRUE(pf_window_position(&x, &y));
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
