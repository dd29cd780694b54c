// Frames per second of the shell on the headless driver. Each iteration is one frame as the
// event loop runs it: wait for the tick, then the frame (scene tick, picture, presentation,
// sound players). "fps" is frames per second of real time. The scene benchmarks move the
// pointer every frame, so every frame draws; the resting menu's frames draw nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "records/data_file.h"
#include "draw/draw.h"
#include "app/frame.h"
#include "draw/graphics.h"
#include "app/shell.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace {

// The program started on the headless driver from the build's folder; nothing is saved.
struct shell_run {
  bool ok = false;
  shell_run() {
    if (!pf_start(PF_DRIVER_HEADLESS)) return;
    pf_set_base_dir(MJ_RUNTIME_DIR "/");
    data_dir_set(MJ_RUNTIME_DIR "/data");
    int32_t exit_code = 0;
    ok = shell_open(&exit_code);
  }
  ~shell_run() {
    if (ok) shell_discard();
    frame_test_scene(-1, {});
    shell_reset();
    pf_stop();
  }
};

void empty_scene() {}

// A whole table's worth: the background over the board, 136 tiles, ten text lines.
void full_board_scene() {
  const pf_surface* bg = sheet(SHEET_BACKGROUND);
  for (int32_t y = 0; y < PF_BOARD_H; y += 72)
    for (int32_t x = 0; x < PF_BOARD_W; x += 72) pf_blit(board_surface, x, y, bg, 0, 0, 72, 72);
  for (int32_t i = 0; i < 136; i++) {
    const int32_t t = 1 + i % 37;
    draw_hai(i % 4, HAI_FACE_MEDIUM, 40 + (i % 17) * 38, 40 + (i / 17) * 80, hai_cell_column(t, 0), hai_cell_row(t));
  }
  for (int32_t i = 0; i < 10; i++) pf_text(board_surface, 20, 100 + 24 * i, "・牌効率を重視し、字牌を捨てる");
}

// `draw` as the menu's picture (nullptr: the menu itself); with `moving`, the pointer moves
// before every frame.
void run_frames(benchmark::State& state, scene_handler draw, bool moving) {
  shell_run run;
  if (!run.ok) {
    state.SkipWithError("the shell did not start");
    return;
  }
  scene_code = SCENE_MENU;
  if (draw) frame_test_scene(SCENE_MENU, {nullptr, draw, false});
  const int64_t draws = frame_draw_count();
  pf_event ev;
  int32_t step = 0;
  for (auto _ : state) {
    if (moving) mouse_x = 600 + (step++ & 63);
    do {
      pf_wait_event(&ev);
      handle_event(ev);
    } while (ev.type != PF_EVENT_FRAME);
    benchmark::DoNotOptimize(board_surface->px[PF_BOARD_W * PF_BOARD_H - 1]);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawn"] = static_cast<double>(frame_draw_count() - draws) / static_cast<double>(state.iterations());
}

void BM_ShellEmptyScene(benchmark::State& state) { run_frames(state, empty_scene, true); }
BENCHMARK(BM_ShellEmptyScene);

void BM_ShellFullBoardScene(benchmark::State& state) { run_frames(state, full_board_scene, true); }
BENCHMARK(BM_ShellFullBoardScene);

// The menu with the pointer at rest: after the first, the frames only tick.
void BM_ShellMenuAtRest(benchmark::State& state) { run_frames(state, nullptr, false); }
BENCHMARK(BM_ShellMenuAtRest);

// The next frame as the event loop runs it, in seconds.
double timed_frame() {
  pf_event ev;
  const auto start = std::chrono::steady_clock::now();
  do {
    pf_wait_event(&ev);
    handle_event(ev);
  } while (ev.type != PF_EVENT_FRAME);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first frame after start-up: the program started from scratch (platform, window,
// graphics, data files), then the one frame that first shows the menu is timed.
// "next_ms" is the frame after it, for comparison.
void BM_ShellFirstMenuFrame(benchmark::State& state) {
  double next = 0;
  for (auto _ : state) {
    shell_run run;
    if (!run.ok) {
      state.SkipWithError("the shell did not start");
      return;
    }
    scene_code = SCENE_MENU;
    state.SetIterationTime(timed_frame());
    next += timed_frame();
    benchmark::DoNotOptimize(board_surface->px[PF_BOARD_W * PF_BOARD_H - 1]);
  }
  state.counters["next_ms"] = 1000 * next / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShellFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
