#include "app/frame.h"

#include "draw/draw.h"
#include "app/menu.h"
#include "app/settings_screens.h"
#include "game/human.h"
#include "game/result_scenes.h"
#include "game/scene_deal.h"
#include "game/scene_discard.h"
#include "game/scene_kan.h"
#include "game/scene_turn.h"
#include "learn/help_screens.h"
#include "learn/checker.h"
#include "draw/graphics.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "app/shell_trace.h"
#include "core/agari.h"
#include "state/match_state.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "records/pages/seiseki_pages.h"

namespace {

struct scene_dispatch_row {
  int32_t code;
  scene_handler handler;
};

// The scenes that exist, by scene code. A code without a row draws nothing, so the
// previous board stays on screen. Rows are added here as the scenes are built.
const scene_dispatch_row scene_dispatch[] = {
    {SCENE_DATA_BUILD, scene_data_build},
    {SCENE_MENU, scene_menu},
    {SCENE_RULE, scene_rule},
    {SCENE_YAKU_ONOFF, scene_yaku_onoff},
    {SCENE_OPTION, scene_option},
    {SCENE_DEAL, scene_deal},
    {SCENE_YAMA_BUILD, scene_yama_build},
    {SCENE_DRAW, scene_draw},
    {SCENE_KAN, scene_kan},
    {SCENE_TURN, scene_turn},
    {SCENE_HUMAN_TURN, scene_human_turn},
    {SCENE_HUMAN_RIICHI_SELECT, scene_human_riichi_select},
    {SCENE_HUMAN_KAN_SELECT, scene_human_kan_select},
    {SCENE_DISCARD, scene_discard},
    {SCENE_HUMAN_CLAIM, scene_human_claim},
    {SCENE_HUMAN_CHI_SELECT, scene_human_chi_select},
    {SCENE_HUMAN_PON_SELECT, scene_human_pon_select},
    {SCENE_RYUUKYOKU, scene_ryuukyoku},
    {SCENE_TOCHUU_RYUUKYOKU, scene_tochuu_ryuukyoku},
    {SCENE_AGARI, scene_agari},
    {SCENE_CHOMBO, scene_chombo},
    {SCENE_MATCH_END, scene_match_end},
    {SCENE_AGARI_CHECKER, scene_agari_checker},
    {SCENE_SEISEKI_MATCH, scene_seiseki_match},
    {SCENE_SEISEKI_RIICHI, scene_seiseki_riichi},
    {SCENE_SEISEKI_TENPAI, scene_seiseki_tenpai},
    {SCENE_SEISEKI_HAIPAI, scene_seiseki_haipai},
    {SCENE_SEISEKI_YAKU1, scene_seiseki_yaku1},
    {SCENE_SEISEKI_YAKU2, scene_seiseki_yaku2},
    {SCENE_SEISEKI_LOCAL_YAKU, scene_seiseki_local_yaku},
    {SCENE_SEISEKI_HAN_OYA, scene_seiseki_han_oya},
    {SCENE_SEISEKI_HAN_KO, scene_seiseki_han_ko},
    {SCENE_SEISEKI_DORA, scene_seiseki_dora},
    {SCENE_SEISEKI_DELETE, scene_seiseki_delete},
    {-1, nullptr},  // end of the table
};

int32_t test_code = -1;
scene_handler test_handler = nullptr;

void present() {
  shell_trace("present");
  if (fullscreen_active) {
    pf_fill_rect(screen_surface, 0, 0, PF_SCREEN_W, PF_SCREEN_H, PF_BLACK);
    if (screen_surface && board_surface)
      pf_blit(screen_surface, PF_SCREEN_BOARD_X, 0, board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H);
    pf_present(screen_surface);
  } else {
    pf_present(board_surface);
  }
}

}  // namespace

scene_handler scene_handler_of(int32_t code) {
  if (test_handler && code == test_code) return test_handler;
  for (const scene_dispatch_row* row = scene_dispatch; row->handler; row++) {
    if (row->code == code) return row->handler;
  }
  // The learning screens (3000-3300) keep their own table.
  return help_scene_handler(code);
}

void frame_test_scene(int32_t code, scene_handler handler) {
  test_code = code;
  test_handler = handler;
}

int32_t fps_update() {
  // Wrapping arithmetic: the counters are 32-bit and a long session may pass their limits.
  fps_frame_count = static_cast<int32_t>(static_cast<uint32_t>(fps_frame_count) + 1);
  const auto clock = static_cast<uint32_t>(pf_clock_ms());
  const uint32_t elapsed = clock - static_cast<uint32_t>(fps_last_clock);
  if (elapsed > 1000) {
    const uint32_t frames = static_cast<uint32_t>(fps_frame_count) - static_cast<uint32_t>(fps_last_frames);
    fps_value = static_cast<int32_t>(static_cast<uint64_t>(frames) * 1000 / elapsed);
    fps_last_clock = static_cast<int32_t>(clock);
    fps_last_frames = fps_frame_count;
  }
  return fps_value;
}

void paint_frame() {
  if (scene_handler handler = scene_handler_of(scene_code)) {
    shell_trace("scene");
    handler();
  }
  // The next frame finds the human's waits for the hand without its drawn tile.
  if (scene_code >= SCENE_DEAL) {
    shell_trace("machi_calc");
    machi_calc(0, 13);
  }
  if (option.show_fps == 1) {
    shell_trace("fps");
    draw_number(685, 0, fps_update(), 3);
  }
  present();
}
