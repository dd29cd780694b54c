// The statistics pages (scenes 2000-2620) and the delete page (2900). Each handler draws the
// whole board from the records of seiseki_view_chara on every frame and changes nothing; the
// clicks and keys that move between pages and sets are the shell's.
#pragma once
#include <cstdint>

// The chara_id whose statistics the pages show; 4 (the human's total) at start-up. Not saved;
// only browsing changes it, so the pages reopen on the set last viewed.
extern int32_t seiseki_view_chara;

// State of the delete page on the current visit; the menu sets it to offering on entry.
enum : int32_t {
  SEISEKI_DELETE_OFFERED = 0,  // the delete line is shown and live
  SEISEKI_DELETE_DONE = 1,     // deleted: the done line, and clicks do nothing
  SEISEKI_DELETE_FAILED = 2,   // the file could not be written: nothing deleted, the line stays live
};
extern int32_t seiseki_deleted;

// The frame every statistics page starts with: the board white, `title` at (90, 40), the name
// of the set at (90, 70), the left and right arrows, and the up and down arrows when asked;
// an arrow under the mouse is drawn highlighted.
void seiseki_draw_frame(const char* title, bool up_arrow, bool down_arrow);

// The page chain, from its top: 2300, 2200, 2100, 2000, 2500, 2510, 2520, 2600, 2610, 2620.
void scene_seiseki_haipai();      // 2300: starting-hand shanten
void scene_seiseki_tenpai();      // 2200: tenpai, and honour single-wait riichi
void scene_seiseki_riichi();      // 2100: riichi
void scene_seiseki_match();       // 2000: rank, matches and hands
void scene_seiseki_yaku1();       // 2500: one- and two-han yaku
void scene_seiseki_yaku2();       // 2510: three- and six-han yaku, dora, nagashi, yakuman
void scene_seiseki_local_yaku();  // 2520: local yaku
void scene_seiseki_han_oya();     // 2600: dealer wins by han
void scene_seiseki_han_ko();      // 2610: non-dealer wins by han
void scene_seiseki_dora();        // 2620: wins by dora

// 2900: deleting every statistic.
void scene_seiseki_delete();
