// Frames per second of the headless driver. Each iteration is one frame: wait for the tick,
// draw, present. "fps" is frames per second of real time.
#include <benchmark/benchmark.h>

#include "platform/headless.h"
#include "platform/platform.h"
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

}  // namespace
