// The title, table-generation and main menu screens.
#pragma once
#include <cstdint>

#include "draw/choice_line.h"

// ---- Title (scene 0) ----

// The click of scene 0: straight to the menu.
void title_left_click();
// A frame in scene 0 (start-up never leaves the game there): performs the scene-0 click
// without its sound.
void scene_title();

// ---- Table generation (scene 10) ----

// One frame: a slice of the pattern table build, and once the table is complete data/hai.dat
// is written and the menu follows. The right click does nothing here.
void scene_data_build();
// Its picture: the notice and the progress of the build.
void data_build_draw();
// Progress marks filled (0-10) for the entries valued so far.
int32_t data_build_marks();

// ---- Main menu (scene 100) ----

// Menu items; the value is the item's number on the menu.
enum : int32_t {
  MENU_ITEM_NONE = 0,
  MENU_ITEM_NEW_MATCH = 1,
  MENU_ITEM_RULE = 2,
  MENU_ITEM_YAKU_ONOFF = 3,
  MENU_ITEM_OPTION = 4,
  MENU_ITEM_SEISEKI = 5,
  MENU_ITEM_SEISEKI_DELETE = 6,
  MENU_ITEM_FIRST_STEPS = 11,
  MENU_ITEM_YAKU_HELP = 12,
  MENU_ITEM_LOCAL_YAKU_HELP = 13,
  MENU_ITEM_GLOSSARY = 14,
  MENU_ITEM_AGARI_CHECKER = 16,
  MENU_ITEM_QUIT = 99,
};

// The item whose box holds the pointer, in the order the click tests them (the quit line,
// then the left column top-down, then the right column); MENU_ITEM_NONE when there is none.
int32_t menu_item_at_pointer();
void scene_menu();
// The menu's left click: opens the item under the pointer.
void menu_left_click();
