// The rule, yaku on/off and option screens: white pages of lines whose "〇" box changes a value
// at once. Leaving a screen by right click (or Esc) saves its file and returns to the menu.
#pragma once
#include <cstdint>

// Scene handlers, one frame each: the page drawn from the current values and the pointer.
void scene_rule();        // 300
void scene_yaku_onoff();  // 400
void scene_option();      // 500

void rule_left_click();
void yaku_onoff_left_click();
// The option screen's screen-mode line is not handled here: the window procedure takes that
// click before the input dispatch (OPTION_SCREEN_MODE_X/Y is its line).
void option_left_click();

void rule_right_click();        // saves data/rule.dat
void yaku_onoff_right_click();  // saves data/yaku_onoff.dat
void option_right_click();      // saves data/option.dat

// Where the option screen's screen-mode line is drawn; its box is the 16-px square from here.
constexpr int32_t OPTION_SCREEN_MODE_X = 100;
constexpr int32_t OPTION_SCREEN_MODE_Y = 560;

// The option screen's cycle of the two time limits: 0, 5, 6, ... 15, 0.
int32_t time_limit_next(int32_t seconds);
