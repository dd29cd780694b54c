// Frames per second of the headless driver. Each iteration is one frame: wait for the tick,
// draw, present. "fps" is frames per second of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

struct headless_run {
  headless_run() { pf_start(PF_DRIVER_HEADLESS); }
  ~headless_run() { pf_stop(); }
};

void BM_HeadlessEmptyFrame(benchmark::State& state) {
  headless_run run;
  pf_surface* board = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  pf_event ev;
  for (auto _ : state) {
    do {
      pf_wait_event(&ev);
    } while (ev.type != PF_EVENT_FRAME);
    pf_present(board);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  pf_surface_destroy(board);
}
BENCHMARK(BM_HeadlessEmptyFrame);

// The whole board filled, then a 720 x 720 sheet copied over it, as a screen that clears
// and redraws everything each frame.
void BM_HeadlessFullBoardFrame(benchmark::State& state) {
  headless_run run;
  pf_surface* board = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  pf_surface* sheet = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  pf_fill_rect(sheet, 0, 0, PF_BOARD_W, PF_BOARD_H, 0x1E6432);
  pf_event ev;
  for (auto _ : state) {
    do {
      pf_wait_event(&ev);
    } while (ev.type != PF_EVENT_FRAME);
    pf_fill_rect(board, 0, 0, PF_BOARD_W, PF_BOARD_H, PF_WHITE);
    pf_blit(board, 0, 0, sheet, 0, 0, PF_BOARD_W, PF_BOARD_H);
    pf_present(board);
    benchmark::DoNotOptimize(board->px[PF_BOARD_W * PF_BOARD_H - 1]);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  pf_surface_destroy(sheet);
  pf_surface_destroy(board);
}
BENCHMARK(BM_HeadlessFullBoardFrame);

// A table-like frame: the board tiled with 72 x 72 squares, 300 tile-sized sprites and
// 20 text lines, as a match screen draws.
void BM_HeadlessTableLikeFrame(benchmark::State& state) {
  headless_run run;
  pf_surface* board = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  pf_surface* sheet = pf_surface_create(640, 450);
  pf_fill_rect(sheet, 0, 0, 640, 450, 0xF0F0E0);
  pf_event ev;
  for (auto _ : state) {
    do {
      pf_wait_event(&ev);
    } while (ev.type != PF_EVENT_FRAME);
    for (int32_t y = 0; y < PF_BOARD_H; y += 72) {
      for (int32_t x = 0; x < PF_BOARD_W; x += 72) pf_blit(board, x, y, sheet, 0, 0, 72, 72);
    }
    for (int32_t i = 0; i < 300; ++i) {
      pf_blit(board, (i * 37) % 690, (i * 53) % 670, sheet, 32 * (i % 10), 52 * (i % 4), 32, 52);
    }
    for (int32_t i = 0; i < 20; ++i) pf_text(board, 10, 100 + 24 * i, "・牌効率を重視し、字牌を捨てる");
    pf_present(board);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  pf_surface_destroy(sheet);
  pf_surface_destroy(board);
}
BENCHMARK(BM_HeadlessTableLikeFrame);

// Text with a full cache: a screen that draws the same 30 lines every frame and one line
// it never drew before (a changing counter, a new explanation), long after the cache has
// filled up. "worst_us" is the slowest frame of each 600, the median over the run: a frame
// that has to render the screen's every line again shows there, a stray hiccup of the
// machine does not.
void BM_TextFrameWithFullCache(benchmark::State& state) {
  headless_run run;
  pf_surface* board = pf_surface_create(PF_BOARD_W, PF_BOARD_H);
  std::vector<std::string> steady;
  for (int32_t i = 0; i < 30; ++i) steady.push_back("・牌効率を重視し、字牌を捨てる " + std::to_string(i));
  char fresh[48];
  int32_t serial = 0;
  // Far past any cache size the game would use.
  for (; serial < 2000; ++serial) {
    std::snprintf(fresh, sizeof fresh, "残り枚数 %d 枚", serial);
    pf_text(board, 0, 0, fresh);
  }
  constexpr int64_t kWindow = 600;
  std::vector<double> window_worst;
  double worst = 0;
  int64_t frame = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < 30; ++i) pf_text(board, 10, 20 * i, steady[i].c_str());
    std::snprintf(fresh, sizeof fresh, "残り枚数 %d 枚", serial++);
    pf_text(board, 400, 0, fresh);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, us);
    if (++frame % kWindow == 0) {
      window_worst.push_back(worst);
      worst = 0;
    }
    benchmark::DoNotOptimize(board->px[0]);
  }
  if (!window_worst.empty()) {
    std::sort(window_worst.begin(), window_worst.end());
    state.counters["worst_us"] = window_worst[window_worst.size() / 2];
  }
  pf_surface_destroy(board);
}
BENCHMARK(BM_TextFrameWithFullCache)->Iterations(6000);

// The windowed driver with SDL's off-screen video and silent audio, as the sound tests run it.
struct windowed_run {
  bool ok = false;
  windowed_run() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ok = pf_start(PF_DRIVER_WINDOWED);
  }
  ~windowed_run() {
    if (ok) pf_stop();
  }
};

std::vector<uint8_t> wave_image(const char* relative) {
  std::ifstream f(std::string(MJ_RUNTIME_DIR) + "/" + relative, std::ios::binary);
  std::vector<uint8_t> image((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (!image.empty()) image.push_back(0);
  return image;
}

// Starting a sound from its WAVE image, as the players did after a frame.
void BM_SoundPlayFromImage(benchmark::State& state) {
  windowed_run run;
  const std::vector<uint8_t> voice = wave_image("voice/char1_ron.wav");
  if (!run.ok || voice.empty()) {
    state.SkipWithError("no windowed driver or no voice file");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pf_sound_play(voice.data(), voice.size()));
  pf_sound_stop();
}
BENCHMARK(BM_SoundPlayFromImage)->Unit(benchmark::kMicrosecond);

// Starting the same sound decoded once beforehand, as the players do now.
void BM_SoundPlayLoaded(benchmark::State& state) {
  windowed_run run;
  const std::vector<uint8_t> voice = wave_image("voice/char1_ron.wav");
  const int32_t sound = run.ok ? pf_sound_load(voice.data(), voice.size()) : 0;
  if (sound == 0) {
    state.SkipWithError("no windowed driver or no voice file");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pf_sound_play_loaded(sound));
  pf_sound_stop();
  pf_sound_unload(sound);
}
BENCHMARK(BM_SoundPlayLoaded)->Unit(benchmark::kMicrosecond);

}  // namespace
