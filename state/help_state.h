// Browsing state of the learning screens, shared by their pages (which draw from it) and
// the clicks and keys (which change it). Not saved.
#pragma once
#include <cstdint>

// Sub-page of the help screens: 0/1 main text or detail on the yaku pages with a detail part,
// the open topic 0-7 on the rule help pages 3202-3204, section * 100 + screen on the glossary.
extern int32_t help_page;
// The yaku number under the pointer on the yaku index; HELP_HOVER_NONE when none.
extern int32_t help_hover_yaku;
constexpr int32_t HELP_HOVER_NONE = 100;
