#include "app/frame.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/menu.h"
#include "app/picture_state.h"
#include "app/settings_screens.h"
#include "app/shell_trace.h"
#include "core/agari.h"
#include "draw/draw.h"
#include "draw/graphics.h"
#include "draw/table.h"
#include "game/human.h"
#include "game/result_scenes.h"
#include "game/scene_deal.h"
#include "game/scene_discard.h"
#include "game/scene_kan.h"
#include "game/scene_turn.h"
#include "game/table_tick.h"
#include "learn/checker.h"
#include "learn/help_screens.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "records/pages/seiseki_pages.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"

namespace {

struct scene_dispatch_row {
  int32_t code;
  scene_parts parts;
};

constexpr bool kTable = true;
constexpr bool kAlways = false;

// The scenes that exist, by scene code. A code without a row draws nothing, so the
// previous board stays on screen. Rows are added here as the scenes are built.
const scene_dispatch_row scene_dispatch[] = {
    {SCENE_DATA_BUILD, {scene_data_build, data_build_draw, kAlways}},
    {SCENE_MENU, {nullptr, scene_menu, kAlways}},
    {SCENE_RULE, {nullptr, scene_rule, kAlways}},
    {SCENE_YAKU_ONOFF, {nullptr, scene_yaku_onoff, kAlways}},
    {SCENE_OPTION, {nullptr, scene_option, kAlways}},
    {SCENE_DEAL, {scene_deal, draw_table, kTable}},
    {SCENE_YAMA_BUILD, {scene_yama_build, draw_table, kTable}},
    {SCENE_DRAW, {scene_draw, draw_table, kTable}},
    {SCENE_KAN, {scene_kan, scene_kan_draw, kTable}},
    {SCENE_TURN, {scene_turn, draw_table, kTable}},
    {SCENE_HUMAN_TURN, {scene_human_turn, scene_human_turn_draw, kTable}},
    {SCENE_HUMAN_RIICHI_SELECT, {scene_human_riichi_select, scene_human_riichi_select_draw, kTable}},
    {SCENE_HUMAN_KAN_SELECT, {scene_human_kan_select, scene_human_kan_select_draw, kTable}},
    {SCENE_DISCARD, {scene_discard, draw_table, kTable}},
    {SCENE_HUMAN_CLAIM, {scene_human_claim, scene_human_claim_draw, kTable}},
    {SCENE_HUMAN_CHI_SELECT, {scene_human_chi_select, scene_human_chi_select_draw, kTable}},
    {SCENE_HUMAN_PON_SELECT, {scene_human_pon_select, scene_human_pon_select_draw, kTable}},
    {SCENE_RYUUKYOKU, {scene_ryuukyoku, scene_ryuukyoku_draw, kTable}},
    {SCENE_TOCHUU_RYUUKYOKU, {scene_tochuu_ryuukyoku, scene_tochuu_ryuukyoku_draw, kTable}},
    {SCENE_AGARI, {scene_agari, scene_agari_draw, kTable}},
    {SCENE_CHOMBO, {scene_chombo, scene_chombo_draw, kTable}},
    {SCENE_MATCH_END, {scene_match_end, scene_match_end_draw, kAlways}},
    {SCENE_AGARI_CHECKER, {scene_agari_checker, agari_checker_draw, kAlways}},
    {SCENE_SEISEKI_MATCH, {nullptr, scene_seiseki_match, kAlways}},
    {SCENE_SEISEKI_RIICHI, {nullptr, scene_seiseki_riichi, kAlways}},
    {SCENE_SEISEKI_TENPAI, {nullptr, scene_seiseki_tenpai, kAlways}},
    {SCENE_SEISEKI_HAIPAI, {nullptr, scene_seiseki_haipai, kAlways}},
    {SCENE_SEISEKI_YAKU1, {nullptr, scene_seiseki_yaku1, kAlways}},
    {SCENE_SEISEKI_YAKU2, {nullptr, scene_seiseki_yaku2, kAlways}},
    {SCENE_SEISEKI_LOCAL_YAKU, {nullptr, scene_seiseki_local_yaku, kAlways}},
    {SCENE_SEISEKI_HAN_OYA, {nullptr, scene_seiseki_han_oya, kAlways}},
    {SCENE_SEISEKI_HAN_KO, {nullptr, scene_seiseki_han_ko, kAlways}},
    {SCENE_SEISEKI_DORA, {nullptr, scene_seiseki_dora, kAlways}},
    {SCENE_SEISEKI_DELETE, {nullptr, scene_seiseki_delete, kAlways}},
};

int32_t test_code = -1;
scene_parts test_parts = {};

// What the board and the window show now.
struct shown_record {
  bool drawing = true;
  picture_state_copy* picture = nullptr;  // the state of the last picture drawn
  int32_t picture_code = -1;              // the scene whose picture that was
  const pf_surface* board = nullptr;      // the board it was drawn into
  int32_t fps_shown = -1;                 // the rate drawn over the board, -1 for none
  bool board_changed = true;              // the board changed since the last presentation
  int32_t presented_fullscreen = -1;      // the screen mode of the last presentation
  int64_t draws = 0;
  bool check = false;
  std::string check_report;
};
shown_record shown;

picture_state_copy& picture_copy() {
  if (!shown.picture) shown.picture = picture_state_copy_new();
  return *shown.picture;
}

void check_note(const std::string& line) {
  // A few lines tell what broke; the rest would repeat it.
  if (std::count(shown.check_report.begin(), shown.check_report.end(), '\n') < 8) shown.check_report += line + "\n";
}

std::vector<uint32_t> board_pixels() {
  if (!board_surface) return {};
  return std::vector<uint32_t>(board_surface->px, board_surface->px + board_surface->w * board_surface->h);
}

// Draws the scene's picture when it can differ from the board's. True when it drew.
bool draw_picture(int32_t code, scene_handler draw) {
  picture_state_copy& last = picture_copy();
  const bool same_board = shown.board == board_surface && board_surface != nullptr;
  const bool unchanged = same_board && shown.picture_code == code && !picture_state_differs(last);
  if (unchanged && !shown.check) return false;
  // Checking: the board holds the last picture (and, while it shows, the rate over it).
  std::vector<uint32_t> before;
  if (shown.check && unchanged && option.show_fps != 1) before = board_pixels();
  if (shown.check) picture_state_take(last);
  shell_trace("draw");
  draw();
  shown.draws++;
  if (shown.check) {
    const char* written = picture_state_first_difference(last);
    if (*written) check_note("scene " + std::to_string(code) + ": drawing changed " + written);
    if (!before.empty() && before != board_pixels())
      check_note("scene " + std::to_string(code) + ": same picture state, different board");
    // The copy taken before drawing still holds, unless the drawing wrote state.
    if (*written) picture_state_take(last);
  } else {
    picture_state_take(last);
  }
  shown.picture_code = code;
  shown.board = board_surface;
  return true;
}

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

// The scene's picture, when this frame shows it and it can differ from the board's.
void draw_scene(int32_t code, const scene_parts& parts) {
  const bool shows = parts.draw && (!parts.table || table_frame_taken());
  if (shows && shown.drawing && draw_picture(code, parts.draw)) {
    shown.board_changed = true;
    shown.fps_shown = -1;  // the picture covers the rate
  }
}

void present_when_changed() {
  if (!shown.drawing) return;
  if (shown.board_changed || shown.presented_fullscreen != fullscreen_active) {
    present();
    shown.board_changed = false;
    shown.presented_fullscreen = fullscreen_active;
  }
}

}  // namespace

scene_parts scene_parts_of(int32_t code) {
  if ((test_parts.tick || test_parts.draw) && code == test_code) return test_parts;
  for (const scene_dispatch_row& row : scene_dispatch) {
    if (row.code == code) return row.parts;
  }
  // The learning screens (3000-3300) keep their own table; they only draw.
  return {nullptr, help_scene_handler(code), kAlways};
}

scene_handler scene_handler_of(int32_t code) {
  const scene_parts parts = scene_parts_of(code);
  return parts.tick ? parts.tick : parts.draw;
}

void frame_test_scene(int32_t code, scene_parts parts) {
  test_code = code;
  test_parts = parts;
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
  const int32_t code = scene_code;
  const scene_parts parts = scene_parts_of(code);
  if (parts.tick) {
    shell_trace("scene");
    parts.tick();
  }
  draw_scene(code, parts);
  table_frame_finish();
  // The next frame finds the human's waits for the hand without its drawn tile.
  if (scene_code >= SCENE_DEAL) {
    shell_trace("machi_calc");
    machi_calc(0, 13);
  }
  if (option.show_fps == 1) {
    shell_trace("fps");
    const int32_t value = fps_update();
    if (shown.drawing && value != shown.fps_shown) {
      draw_number(685, 0, value, 3);
      shown.fps_shown = value;
      shown.board_changed = true;
    }
  }
  present_when_changed();
}

void frame_show_now() {
  const int32_t code = scene_code;
  draw_scene(code, scene_parts_of(code));
  present_when_changed();
}

void frame_set_drawing(bool on) {
  if (on == shown.drawing) return;
  shown.drawing = on;
  // Ticks without pictures leave the board behind the state: the next frame draws anew.
  picture_state_forget(picture_copy());
  shown.board_changed = true;
}

void frame_reset() {
  picture_state_forget(picture_copy());
  shown.picture_code = -1;
  shown.board = nullptr;
  shown.fps_shown = -1;
  shown.board_changed = true;
  shown.presented_fullscreen = -1;
  shown.drawing = true;
  shown.draws = 0;
  shown.check_report.clear();
}

int64_t frame_draw_count() { return shown.draws; }


void frame_set_check(bool on) {
  shown.check = on;
  shown.check_report.clear();
}

const char* frame_check_report() { return shown.check_report.c_str(); }
