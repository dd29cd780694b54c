// draw_table of a busy late-hand table: four long rivers with riichi tiles, melds on every
// seat, the wall nearly drawn, call-outs, the AI's marks and acceptance counts, and the
// explanation text. Each iteration is one frame; the frame budget is 10 ms.
#include <benchmark/benchmark.h>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "draw/table.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "platform/platform.h"

namespace {

void put_tiles(int32_t seat, const int32_t* tiles, int32_t n) {
  for (int32_t i = 0; i < n && i < 13; i++) seat_tehai[seat].hai[i] = tiles[i];
}

void put_meld(int32_t seat, int32_t k, int32_t type, int32_t hai, int32_t called_pos) {
  seat_naki[seat].hai[k] = hai;
  seat_naki[seat].type[k] = type;
  seat_naki[seat].called_pos[k] = called_pos;
  seat_player[seat].naki_count++;
}

void busy_table() {
  match_state_reset();
  core_tile_reset();
  settings_reset();
  shell_state_reset();
  ai_plan_reset();
  ai_policy_reset();
  // The wall: 130 tiles gone, the dead wall and two indicators left.
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {j < 118 ? 0 : 1 + j % 9, 0};
  yama_break = 20;
  dora_count = 2;
  kan_count = 2;
  const int32_t hand[13] = {1, 2, 3, 14, 15, 16, 22, 23, 24, 25, 26, 35, 35};
  for (int32_t s = 0; s < SEATS; s++) {
    put_tiles(s, hand, s == 0 ? 13 : 7);
    seat_player[s].chara_id = s == 0 ? 5 : 10 + s;
    seat_player[s].ten = 25000 - 1000 * s;
    kawa& k = seat_kawa[s];
    for (int32_t i = 0; i < 22; i++) {
      k.hai[i] = 1 + (i * 7 + s) % 9 + 10 * ((i + s) % 3);
      k.tsumogiri[i] = i % 3 == 0;
      k.riichi[i] = i == 9;
    }
    k.count = 22;
    k.slide[21] = 4;
  }
  seat_tehai[0].hai[13] = 27;
  for (int32_t s = 1; s < SEATS; s++) {
    put_meld(s, 0, NAKI_PON, 31 + s, 1);
    put_meld(s, 1, NAKI_MINKAN, 5 + 10 * (s - 1), 2);
  }
  seat_player[2].riichi = seat_player[2].riichi_stick = 1;
  seat_player[1].callout = CALLOUT_RIICHI;
  seat_player[1].callout_frames = CALLOUT_FRAMES;
  kyoutaku = 2;
  honba = 1;
  oya = 1;
  scene_code = SCENE_HUMAN_TURN;
  option.show_ai_choice = 1;
  option.show_ukeire = 1;
  option.show_ai_explain = 1;
  option.tsumogiri_color = 1;
  ai_hint_slot = 11;
  for (int32_t i = 0; i < 14; i++) {
    ai_slot_view[0][SLOT_VIEW_UKEIRE][i] = 10 + 7 * i;
    ai_slot_view[0][SLOT_VIEW_UKEIRE_KINDS][i] = 1 + i % 6;
  }
  ai_explain_add(0, "・牌効率を重視し、字牌を捨てる");
  ai_explain_add(0, "・他家の立直、テンパイだが期待値が低いため、オリを選択");
  mouse_x = 300;
  mouse_y = 500;
}

struct graphics_run {
  bool ok;
  graphics_run() {
    pf_start(PF_DRIVER_HEADLESS);
    pf_set_base_dir(MJ_RUNTIME_DIR "/");
    ok = init_graphics() == 1;
  }
  ~graphics_run() {
    graphics_release();
    pf_stop();
  }
};

// Drawing changes nothing (the counters step in the frame's tick), so every iteration draws the
// same busy table.
void run_frames(benchmark::State& state) {
  for (auto _ : state) {
    draw_table();
    benchmark::DoNotOptimize(board_surface->px[PF_BOARD_W * PF_BOARD_H - 1]);
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawTableBusyLateHand(benchmark::State& state) {
  graphics_run run;
  if (!run.ok) {
    state.SkipWithError("the sheets are missing: build res_sheets first");
    return;
  }
  busy_table();
  run_frames(state);
}
BENCHMARK(BM_DrawTableBusyLateHand)->Unit(benchmark::kMicrosecond);

// The heaviest view: the open wall of a fresh hand, the tile-status panel in its all mode and
// the side menu on top.
void BM_DrawTableOpenWallStatusPanelMenu(benchmark::State& state) {
  graphics_run run;
  if (!run.ok) {
    state.SkipWithError("the sheets are missing: build res_sheets first");
    return;
  }
  busy_table();
  for (int32_t j = 0; j < YAMA_TILES; j++) yama[j] = {j < 60 ? 0 : 1 + j % 9, 0};
  option.show_yama = 1;
  option.hai_status_mode = 1;
  for (int32_t s = 0; s < SEATS; s++)
    for (int32_t t = 1; t < HAI_CODES; t++) {
      seat_yomi[s].anpai[t] = t % 3 == 0;
      seat_yomi[s].passed[t] = t % 3 == 1;
      seat_yomi[s].suji[t] = t % 2 == 0;
    }
  side_menu_open = 1;
  run_frames(state);
}
BENCHMARK(BM_DrawTableOpenWallStatusPanelMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
