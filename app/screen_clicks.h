// Mouse input of the statistics pages, the statistics delete page, the learning screens and the
// win checker, and the browsing state those screens share. The screens draw themselves; these
// functions only change what they show. The input dispatch calls each by scene_code.
#pragma once
#include <cstdint>

#include "records/pages/seiseki_pages.h"
#include "state/checker_state.h"  // the checker's entered hand
#include "state/help_state.h"     // help_page, help_hover_yaku

// ---- Browsing state of the record, help and checker screens ----
// (Not saved. The screens that draw from them read them as they are.)

// The set the statistics pages show (seiseki_view_chara) and the delete page's state on this
// visit (seiseki_deleted) belong to the pages.

// Back to the start-up state (for tests).
void screen_clicks_reset();

// ---- Statistics pages (2000, 2100, 2200, 2300, 2500, 2510, 2520, 2600, 2610, 2620) ----

// Page after Up (dir -1) or Down (dir +1) in the chain 2300, 2200, 2100, 2000, 2500, 2510, 2520,
// 2600, 2610, 2620; the same code at either end (and for a code outside the chain).
int32_t seiseki_page_step(int32_t page, int32_t dir);
// Moves seiseki_view_chara to the next browsable record backwards (dir -1) or forwards (+1).
// Shared with the arrow keys; plays nothing.
void seiseki_view_step(int32_t dir);
// The four arrow buttons.
void seiseki_left_click();
// The delete page (2900): its delete line clears every record once per visit and saves at once;
// when the file cannot be written nothing is deleted and the page says so.
void seiseki_delete_left_click();
// Back to the menu from any statistics page and the delete page.
void seiseki_right_click();

// ---- Learning screens ----

// Hover of the yaku index (3000): the yaku of the cell under the pointer into help_hover_yaku.
void yaku_index_mouse_move();
void yaku_index_left_click();                // 3000: opens the hovered yaku's page
void local_yaku_index_left_click();          // 3010
void yaku_help_left_click();                 // 3100, 3105, 3107, 3161: main text <-> detail
void rule_help_index_left_click();           // 3200
void rule_help_topic_left_click();           // 3202, 3203, 3204
void glossary_left_click();                  // 3300: section tabs
// Back from the learning screens (3000, 3010, 3100-3199, 3200-3208, 3300).
void help_right_click();

// ---- Win checker (4000) ----

void agari_checker_left_click();
// Back to the menu; trials still running stop where they are.
void agari_checker_right_click();
