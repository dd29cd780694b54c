#include "app/shell.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "records/data_file.h"
#include "app/frame.h"
#include "draw/graphics.h"
#include "app/input.h"
#include "app/menu.h"
#include "state/settings.h"
#include "app/shell_sound.h"
#include "state/shell_state.h"
#include "app/shell_trace.h"
#include "core/random.h"
#include "core/suit_pattern.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "platform/surface.h"
#include "app/screen_clicks.h"
#include "records/seiseki.h"

const char* const SHELL_CAPTION = "ポロンカ　ver0.90　＜SDL2版＞";

void (*shell_trace_hook)(const char* step) = nullptr;

namespace {

bool finished = false;

bool in_match(int32_t code) { return code >= SCENE_DEAL && code <= SCENE_CHOMBO; }

bool is_statistics_page(int32_t code) {
  switch (code) {
    case SCENE_SEISEKI_MATCH:
    case SCENE_SEISEKI_RIICHI:
    case SCENE_SEISEKI_TENPAI:
    case SCENE_SEISEKI_HAIPAI:
    case SCENE_SEISEKI_YAKU1:
    case SCENE_SEISEKI_YAKU2:
    case SCENE_SEISEKI_LOCAL_YAKU:
    case SCENE_SEISEKI_HAN_OYA:
    case SCENE_SEISEKI_HAN_KO:
    case SCENE_SEISEKI_DORA:
      return true;
    default:
      return false;
  }
}

void statistics_browse(int32_t step) {
  seiseki_view_step(step);
  se_request[SE_SELECT] = 1;  // even when it comes back to the same set
}

void select_sound() { se_request[SE_SELECT] = 1; }

// Sets a value and plays the select sound when it changes.
void set_with_sound(int32_t& field, int32_t value) {
  if (field == value) return;
  field = value;
  select_sound();
}

void toggle_option(int32_t& field, int32_t modulo) {
  field = (field + 1) % modulo;
  select_sound();
}

void match_key(int32_t key) {
  switch (key) {
    case PF_KEY_ESCAPE: toggle_option(side_menu_open, 2); break;
    case 'Z': toggle_option(option.show_com_tehai, 2); break;
    case 'X': toggle_option(option.show_yama, 2); break;
    case 'C': toggle_option(option.hai_status_mode, 7); break;
    case 'V':
      toggle_option(option.tsumogiri_color, 2);
      key_notice = option.tsumogiri_color;
      key_notice_frames = 120;
      break;
    case 'B':
      toggle_option(option.show_fu_detail, 2);
      key_notice = option.show_fu_detail + 6;
      key_notice_frames = 120;
      break;
    case 'A': toggle_option(option.show_ai_choice, 2); break;
    case 'S': toggle_option(option.show_ai_explain, 2); break;
    case 'D': toggle_option(option.show_ukeire, 2); break;
    default: break;
  }
}

void arrow_key(int32_t key) {
  const bool left = key == PF_KEY_LEFT, right = key == PF_KEY_RIGHT, up = key == PF_KEY_UP;
  if (is_statistics_page(scene_code)) {
    if (left || right) {
      statistics_browse(left ? -1 : 1);
    } else {
      set_with_sound(scene_code, seiseki_page_step(scene_code, up ? -1 : 1));
    }
    return;
  }
  if (scene_code == SCENE_GLOSSARY) {
    if (left) {
      if (help_page >= 100) set_with_sound(help_page, (help_page / 100 - 1) * 100);
    } else if (right) {
      if (help_page < 900) set_with_sound(help_page, (help_page / 100 + 1) * 100);
    } else if (up) {
      if (help_page == 201 || help_page == 301) set_with_sound(help_page, help_page - 1);
    } else {
      if (help_page == 200 || help_page == 300) set_with_sound(help_page, help_page + 1);
    }
    return;
  }
  if (scene_code == SCENE_AGARI_CHECKER && (up || key == PF_KEY_DOWN)) {
    if (up && agari_checker.turns < 18) set_with_sound(agari_checker.turns, agari_checker.turns + 1);
    if (!up && agari_checker.turns > 1) set_with_sound(agari_checker.turns, agari_checker.turns - 1);
    return;
  }
  set_with_sound(ai_explain_seat, left ? 3 : right ? 1 : up ? 2 : 0);
}

void key_down(int32_t key) {
  switch (key) {
    case PF_KEY_LEFT:
    case PF_KEY_RIGHT:
    case PF_KEY_UP:
    case PF_KEY_DOWN:
      arrow_key(key);
      return;
    default:
      // Esc and the letters act only in a match (Esc outside one has become a right click).
      if (in_match(scene_code)) match_key(key);
      return;
  }
}

// Client coordinates to board coordinates.
void map_mouse(int32_t x, int32_t y) {
  if (fullscreen_active) {
    mouse_x = x - PF_SCREEN_BOARD_X;
    mouse_y = y;
    return;
  }
  int32_t w = 0, h = 0;
  pf_client_size(&w, &h);
  if (w > 0 && h > 0) {
    mouse_x = x * PF_BOARD_W / w;
    mouse_y = y * PF_BOARD_H / h;
  }
}

// The hover of the scene for where the pointer is now.
void hover() {
  shell_trace("input_mouse_move");
  input_mouse_move();
}

// A press is first the pointer arriving where it lands, as a window system reports it before
// the press: a touch screen reports no move before its tap, and the hover a click acts on (the
// hand tile, a choice, a yaku of the index) must be the one under the press, not the last move's.
void pointer_arrives(int32_t x, int32_t y) {
  map_mouse(x, y);
  hover();
}

void left_click(int32_t x, int32_t y) {
  pointer_arrives(x, y);
  // The option screen's screen-mode line switches at once, without the click handler.
  if (scene_code == SCENE_OPTION && mouse_x >= 100 && mouse_x <= 116 && mouse_y >= 560 && mouse_y <= 576) {
    window_settings.fullscreen = (window_settings.fullscreen + 1) % 2;
    toggle_fullscreen();
    return;
  }
  shell_trace("input_left_click");
  input_left_click();
  hover();  // the click may have changed what lies under the pointer
}

void right_click() {
  shell_trace("input_right_click");
  input_right_click();
  hover();
}

// How much of the window's top a display must show for the caption above it to be grabbed.
constexpr int32_t WINDOW_GRAB_W = 100;
constexpr int32_t WINDOW_GRAB_H = 40;
constexpr int32_t DISPLAYS_MAX = 16;

// Keeps the saved place when some display shows enough of the window's top to grab it (a place
// on another display, left of or above the primary one, included); otherwise, as after a
// display was disconnected or a damaged window.dat, the window goes to the middle of the
// primary display. When the platform cannot tell the displays, only negative positions move.
void place_window_on_display(int32_t& x, int32_t& y) {
  pf_rect displays[DISPLAYS_MAX];
  const int32_t count = std::min(pf_displays(displays, DISPLAYS_MAX), DISPLAYS_MAX);
  if (count <= 0) {
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    return;
  }
  for (int32_t i = 0; i < count; i++) {
    const pf_rect& d = displays[i];
    const int64_t left = std::max<int64_t>(x, d.x);
    const int64_t right = std::min<int64_t>(int64_t{x} + PF_BOARD_W, int64_t{d.x} + d.w);
    if (right - left >= WINDOW_GRAB_W && y >= d.y && int64_t{y} + WINDOW_GRAB_H <= int64_t{d.y} + d.h) return;
  }
  // In 64 bits: a display may report any size, even one near -2^31.
  const pf_rect& primary = displays[0];
  auto middle = [](int32_t start, int32_t size, int32_t window) {
    const int64_t at = int64_t{start} + std::max<int64_t>(0, (int64_t{size} - window) / 2);
    return static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX));
  };
  x = middle(primary.x, primary.w, PF_BOARD_W);
  y = middle(primary.y, primary.h, PF_BOARD_H);
}

void record_window_position() {
  int32_t x = 0, y = 0;
  if (!pf_window_position(&x, &y)) return;
  window_settings.x = x;
  window_settings.y = y;
}

// A window.dat that cannot be written is said once; the position stays the run's own.
void save_window_file() {
  if (save_data_file(DATA_FILE_WINDOW) == 1) return;
  data_file_keep_unsaved(DATA_FILE_WINDOW);
  data_file_tell_unsaved(DATA_FILE_WINDOW);
}

void release_resources() {
  graphics_release();
  sound_files_release();
}

void shut_down() {
  finished = true;
  if (!fullscreen_active) record_window_position();
  // The window goes at once: the saves below wait for the disk, and closing the audio
  // device may wait too.
  pf_window_hide();
  shell_trace("shutdown");
  window_settings.clean_exit = 1;
  save_window_file();
  if (fullscreen_active && pf_set_fullscreen(false)) fullscreen_active = 0;
  release_resources();
}

// Start-up at window creation. False when a sound file cannot be read whole (its message
// box has been shown).
bool start_up() {
  mj_srand(static_cast<uint32_t>(std::time(nullptr)));
  // The 10 ms frame tick runs from the platform's start.
  if (!init_graphics()) std::fprintf(stderr, "mahjong: %s\n", pf_last_error());
  if (suit_pattern_table_read(data_file_path("hai.dat").c_str()) == 1) {
    scene_code = SCENE_MENU;
  } else {
    // Missing or not whole: the table-generation scene builds it again; nothing may use
    // the table until then.
    scene_code = SCENE_DATA_BUILD;
    suit_pattern_candidate = 0;
    suit_pattern_count = 0;
    suit_pattern_done = 0;
  }
  if (!sound_files_load()) return false;
  data_files_load_startup();
  if (window_settings.fullscreen == 1 && window_settings.clean_exit == 1) toggle_fullscreen();
  // Saved as 0 until the shut-down: a run that ends any other way starts windowed next time.
  window_settings.clean_exit = 0;
  return true;
}

}  // namespace

void toggle_fullscreen() {
  if (!fullscreen_available) return;
  if (!fullscreen_active) {
    if (!pf_set_fullscreen(true)) {
      // The window stays as it is; say why to whoever started the game from a terminal.
      std::fprintf(stderr, "mahjong: no full screen: %s\n", pf_last_error());
      return;
    }
    fullscreen_active = 1;
    window_settings.fullscreen = 1;
    return;
  }
  load_data_file(DATA_FILE_WINDOW);
  place_window_on_display(window_settings.x, window_settings.y);
  if (!pf_set_fullscreen(false)) return;
  pf_window_move(window_settings.x, window_settings.y);
  fullscreen_active = 0;
  window_settings.fullscreen = 0;
}

void handle_event(const pf_event& ev) {
  if (finished) return;
  // Esc outside a match is a right click that keeps the mouse position.
  const bool escape_as_right_click = ev.type == PF_EVENT_KEY_DOWN && ev.key == PF_KEY_ESCAPE && !ev.alt &&
                                     (scene_code < SCENE_DEAL || scene_code > SCENE_CHOMBO);
  if (quit_requested == 1) {
    shut_down();
    return;
  }
  switch (ev.type) {
    case PF_EVENT_FRAME:
      paint_frame();
      play_se_requests();
      play_voice_requests();
      break;
    case PF_EVENT_MOUSE_MOVE:
      pointer_arrives(ev.x, ev.y);
      break;
    case PF_EVENT_MOUSE_DOWN:
      if (ev.button == PF_BUTTON_LEFT) {
        left_click(ev.x, ev.y);
      } else if (ev.button == PF_BUTTON_RIGHT) {
        pointer_arrives(ev.x, ev.y);
        right_click();
      }
      break;
    case PF_EVENT_KEY_DOWN:
      if (ev.alt) {
        // With Alt held only Alt+Enter means something to the game.
        if (ev.key == PF_KEY_ENTER) toggle_fullscreen();
      } else if (escape_as_right_click) {
        right_click();
      } else {
        key_down(ev.key);
      }
      break;
    case PF_EVENT_MOVE_END:
      if (!fullscreen_active) {
        record_window_position();
        save_window_file();
      }
      break;
    case PF_EVENT_CLOSE:
      shut_down();
      break;
    default:
      break;
  }
}

bool shell_finished() { return finished; }

bool shell_open(int32_t* exit_code) {
  finished = false;
  fullscreen_available = pf_fullscreen_available() ? 1 : 0;
  // Files that cannot be read are named together in one message once start-up has read them all.
  data_file_messages_hold(1);
  load_data_file(DATA_FILE_WINDOW);
  place_window_on_display(window_settings.x, window_settings.y);
  if (!pf_window_open(SHELL_CAPTION, window_settings.x, window_settings.y)) {
    std::fprintf(stderr, "mahjong: %s\n", pf_last_error());
    finished = true;
    *exit_code = 1;
    return false;
  }
  frame_reset();  // a new board: the first frame draws and presents it
  if (!start_up()) {
    release_resources();
    finished = true;
    *exit_code = -1;
    return false;
  }
  // The first picture is the window's before it shows: the window appears whole, also behind
  // a message about the files below, which keeps the first frame waiting.
  frame_show_now();
  pf_window_show();
  data_file_messages_hold(0);
  return true;
}

int32_t shell_run() {
  pf_event ev;
  while (!finished) {
    pf_wait_event(&ev);
    handle_event(ev);
  }
  return 0;
}

int32_t shell_program() {
  int32_t exit_code = 0;
  if (!shell_open(&exit_code)) return exit_code;
  return shell_run();
}

int32_t shell_main(pf_driver_kind kind) {
  if (!pf_start(kind)) {
    std::fprintf(stderr, "mahjong: cannot start: %s\n", pf_last_error());
    return 1;
  }
  const int32_t exit_code = shell_program();
  pf_stop();
  return exit_code;
}

void shell_discard() {
  release_resources();
  finished = true;
}

void shell_reset() {
  finished = false;
  seiseki_view_chara = CHARA_HUMAN_ALL;
  help_page = 0;
  frame_test_scene(-1, {});
  frame_reset();
  shell_trace_hook = nullptr;
}
