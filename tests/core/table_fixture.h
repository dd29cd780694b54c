// Loads the pattern table written by the build once per test program.
#pragma once
#include <initializer_list>
#include <string>

void load_pattern_table();
std::string runtime_path(const char* relative);

// Puts `tiles` (tile codes) into hand slots 0.. of `seat`, other slots empty, no melds.
void set_hand(int seat, std::initializer_list<int> tiles);
// Fills the hand from text such as "123m456p789s11z" (m 1-9, p 11-19, s 21-29, z 31-37), no melds.
void set_hand_text(int seat, const char* text);
