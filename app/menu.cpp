#include "app/menu.h"

#include <cstdio>

#include "records/data_file.h"
#include "draw/graphics.h"
#include "app/screen_clicks.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "core/suit_pattern.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "platform/surface.h"

// ---- Title ----

void title_left_click() {
  scene_code = SCENE_MENU;
  scene_step = 0;
  se_request[SE_OK] = 1;
}

void scene_title() {
  title_left_click();
  se_request[SE_OK] = 0;
}

// ---- Table generation ----

namespace {

enum : int32_t {
  BUILD_START = 0,
  BUILD_KEYS = 1,
  BUILD_VALUES = 2,
  BUILD_WRITE = 3,
  BUILD_DONE = 4,
};

// Fills the board with the white paper tile, 10 x 10 tiles of 72 x 72.
void fill_white_paper() {
  for (int32_t row = 0; row < 10; row++)
    for (int32_t col = 0; col < 10; col++) pf_blit(board_surface, 72 * col, 72 * row, sheet(SHEET_WHITE), 0, 0, 72, 72);
}

}  // namespace

int32_t data_build_marks() {
  // The values take nearly all of the build's time, so the marks follow them.
  const int64_t done = suit_pattern_done < 0 ? 0 : suit_pattern_done;
  const int64_t marks = done * 10 / SUIT_PATTERN_ENTRIES;
  return static_cast<int32_t>(marks > 10 ? 10 : marks);
}

void scene_data_build() {
  if (scene_step == BUILD_KEYS || scene_step == BUILD_VALUES) suit_pattern_table_build();

  switch (scene_step) {
    case BUILD_START:
      scene_step = BUILD_KEYS;
      break;
    case BUILD_KEYS:
      if (suit_pattern_count >= SUIT_PATTERN_ENTRIES) scene_step = BUILD_VALUES;
      break;
    case BUILD_VALUES:
      if (suit_pattern_done >= SUIT_PATTERN_ENTRIES) scene_step = BUILD_WRITE;
      break;
    case BUILD_WRITE:
      // A file that cannot be written leaves the table in memory for this run only; it is
      // built again at the next start.
      data_file_write_image("hai.dat", suit_pattern_table, SUIT_PATTERN_FILE_BYTES);
      scene_step = BUILD_DONE;
      break;
    default:
      scene_code = SCENE_MENU;
      break;
  }
}

void data_build_draw() {
  fill_white_paper();
  pf_text(board_surface, 70, 180, "・データが存在しなかったため、データを作成します");
  pf_text(board_surface, 70, 220, "・データの作成には10～20分程度かかります");
  pf_text(board_surface, 70, 260, "・データが作成されれば、次回以降の起動時にデータの作成は必要ありません");
  pf_text(board_surface, 297, 340, "データを作成中…");
  const int32_t marks = data_build_marks();
  for (int32_t i = 0; i < 10; i++) pf_text(board_surface, 280 + 16 * i, 380, i < marks ? "■" : "□");
  char counter[32];
  std::snprintf(counter, sizeof counter, "%6d/405350", suit_pattern_done != 0 ? suit_pattern_done : suit_pattern_count);
  pf_text(board_surface, 312, 420, counter);
}

// ---- Main menu ----

namespace {

struct menu_line {
  int32_t item;
  int32_t x, y;    // where the text is drawn; also the box's top-left corner
  int32_t x1, y1;  // the box's bottom-right corner, included
  const char* text;
};

// In the order the click tests them.
constexpr menu_line kMenuLines[] = {
    {MENU_ITEM_QUIT, 180, 500, 295, 516, "〇 ゲームを終了"},
    {MENU_ITEM_NEW_MATCH, 180, 170, 295, 186, "〇 フリー対局"},
    {MENU_ITEM_RULE, 180, 215, 295, 231, "〇 ルール設定"},
    {MENU_ITEM_YAKU_ONOFF, 180, 260, 295, 276, "〇 役の有無"},
    {MENU_ITEM_OPTION, 180, 305, 295, 321, "〇 オプション"},
    {MENU_ITEM_SEISEKI, 180, 350, 295, 366, "〇 対局データ"},
    {MENU_ITEM_SEISEKI_DELETE, 180, 395, 295, 411, "〇 データ削除"},
    {MENU_ITEM_FIRST_STEPS, 400, 170, 540, 186, "〇 最初に覚えよう (制作中)"},
    {MENU_ITEM_YAKU_HELP, 400, 215, 540, 231, "〇 あがり役の説明"},
    {MENU_ITEM_LOCAL_YAKU_HELP, 400, 260, 540, 276, "〇 ローカル役の説明"},
    {MENU_ITEM_GLOSSARY, 400, 305, 540, 321, "〇 麻雀用語 (制作中)"},
    {MENU_ITEM_AGARI_CHECKER, 400, 395, 540, 411, "〇 和了チェッカー"},
};

int32_t line_hovered(const menu_line& line) { return pointer_in_box(line.x, line.y, line.x1, line.y1); }

void open_scene(int32_t code) {
  scene_code = code;
  scene_step = 0;
}

void open_agari_checker() {
  scene_code = SCENE_AGARI_CHECKER;  // scene_step stays as it is
  kyoku_setup(KYOKU_SETUP_NEW_MATCH);
  for (int32_t seat = 0; seat < 4; seat++) seat_player[seat].ten = 0;
  for (int32_t& t : agari_checker_tehai) t = 0;
  for (int32_t& n : agari_checker_hai_used) n = 0;
  // The melds entered on an earlier visit stay; their tiles stay counted, so no fifth copy
  // of a tile can be entered beside them.
  for (int32_t k = 0; k < 4; k++) {
    const int32_t meld = agari_checker.naki[k];
    if (meld >= 1 && meld < 30 && meld % 10 >= 1 && meld % 10 <= 7) {
      for (int32_t t = meld; t < meld + 3; t++) agari_checker_hai_used[t]++;
    } else if (meld > 100 && meld <= 137 && meld % 10 != 0) {
      agari_checker_hai_used[meld - 100] += 3;
    }
  }
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  agari_checker.random_each_trial = 0;
  agari_checker.state = CHECKER_EDIT;
  agari_checker.turns = 18;
}

}  // namespace

int32_t menu_item_at_pointer() {
  for (const menu_line& line : kMenuLines)
    if (line_hovered(line)) return line.item;
  return MENU_ITEM_NONE;
}

void scene_menu() {
  pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, PF_WHITE);
  for (const menu_line& line : kMenuLines) draw_choice_line(line.x, line.y, line.text, line_hovered(line));
  pf_text(board_surface, 490, 580, "ポロンカ");
  pf_text(board_surface, 510, 620, "ぬくもち");
}

void menu_left_click() {
  const int32_t item = menu_item_at_pointer();
  if (item == MENU_ITEM_NONE) return;
  if (item == MENU_ITEM_QUIT) {
    // The shut-down itself is the window procedure's, at its next message.
    quit_requested = 1;
    return;
  }
  se_request[SE_OK] = 1;
  switch (item) {
    case MENU_ITEM_NEW_MATCH:
      open_scene(SCENE_YAMA_BUILD);
      side_menu_open = 0;
      kyoku_setup(KYOKU_SETUP_NEW_MATCH);
      // An abandoned match's statistics are dropped: the match starts from the saved ones, or
      // from those a failed save kept.
      load_data_file(DATA_FILE_SEISEKI);
      break;
    case MENU_ITEM_RULE:
      open_scene(SCENE_RULE);
      break;
    case MENU_ITEM_YAKU_ONOFF:
      open_scene(SCENE_YAKU_ONOFF);
      break;
    case MENU_ITEM_OPTION:
      open_scene(SCENE_OPTION);
      break;
    case MENU_ITEM_SEISEKI:
      open_scene(SCENE_SEISEKI_MATCH);
      load_data_file(DATA_FILE_SEISEKI);
      break;
    case MENU_ITEM_SEISEKI_DELETE:
      open_scene(SCENE_SEISEKI_DELETE);
      seiseki_deleted = 0;
      break;
    case MENU_ITEM_FIRST_STEPS:
      open_scene(SCENE_RULE_HELP);
      break;
    case MENU_ITEM_YAKU_HELP:
      open_scene(SCENE_YAKU_INDEX);
      help_hover_yaku = HELP_HOVER_NONE;
      break;
    case MENU_ITEM_LOCAL_YAKU_HELP:
      open_scene(SCENE_LOCAL_YAKU_INDEX);
      help_hover_yaku = HELP_HOVER_NONE;
      break;
    case MENU_ITEM_GLOSSARY:
      open_scene(SCENE_GLOSSARY);
      help_page = 0;
      break;
    case MENU_ITEM_AGARI_CHECKER:
      open_agari_checker();
      break;
    default:
      break;
  }
}
