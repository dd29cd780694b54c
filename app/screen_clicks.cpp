/*
 * Turns the clicks of the statistics, delete, learning and win checker screens into changes of
 * scene_code, help_page, seiseki_view_chara and the checker's records, raising a flag in
 * se_request for the sound. The handlers test fixed pointer boxes with pointer_in_box, and most of
 * them stop at the first box hit, so the order of the tests settles any overlap. Statistics
 * browsing walks a fixed chain of pages and skips character records that are unlisted, empty or
 * hidden by the option. The win checker moves from editing to ready to running.
 * agari_checker_hai_used counts each tile's copies across the hand and the melds, which keeps a
 * tile from being entered a fifth time.
 */
#include "app/screen_clicks.h"

#include <algorithm>
#include <iterator>

#include "app/menu.h"
#include "learn/help_screens.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "core/random.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "records/seiseki.h"

// Clears the checker's hand and tile counts but leaves the agari_checker record itself, melds
// included, as it is.
void screen_clicks_reset() {
  seiseki_view_chara = CHARA_HUMAN_ALL;
  seiseki_deleted = SEISEKI_DELETE_OFFERED;
  help_page = 0;
  help_hover_yaku = HELP_HOVER_NONE;
  std::fill(std::begin(agari_checker_tehai), std::end(agari_checker_tehai), 0);
  std::fill(std::begin(agari_checker_hai_used), std::end(agari_checker_hai_used), 0);
}

namespace {

// Asks for the selection sound by raising its flag in se_request.
void selected() { se_request[SE_SELECT] = 1; }

// Sets only scene_code; scene_step is left as it was.
void back_to_menu() {
  scene_code = SCENE_MENU;
  se_request[SE_OK] = 1;
}

}  // namespace

// ---- Statistics pages ----

namespace {

// Up walks towards the front of the chain, Down towards its end.
constexpr int32_t kPageChain[] = {
    SCENE_SEISEKI_HAIPAI, SCENE_SEISEKI_TENPAI,     SCENE_SEISEKI_RIICHI,   SCENE_SEISEKI_MATCH,  SCENE_SEISEKI_YAKU1,
    SCENE_SEISEKI_YAKU2,  SCENE_SEISEKI_LOCAL_YAKU, SCENE_SEISEKI_HAN_OYA, SCENE_SEISEKI_HAN_KO, SCENE_SEISEKI_DORA,
};
// Number of pages in the chain.
constexpr int32_t kPageChainLength = sizeof kPageChain / sizeof kPageChain[0];

// The human's total is browsable even with no matches; other records need a match. With
// option.seiseki_show_com at 0, only ids from CHARA_HUMAN_ALL to CHARA_HUMAN_VS_ADVANCED pass.
bool chara_browsable(int32_t id) {
  if (!seiseki_chara_listed[id]) return false;
  if (id != CHARA_HUMAN_ALL && seiseki[id].match_count <= 0) return false;
  if (option.seiseki_show_com == 0 && (id < CHARA_HUMAN_ALL || id > CHARA_HUMAN_VS_ADVANCED)) return false;
  return true;
}

// The next browsable id from `id` in direction `dir`; `id` itself after a full turn when no
// other is browsable (the human's total always is).
int32_t next_browsable(int32_t id, int32_t dir) {
  // Going backwards adds SEISEKI_CHARAS - 1, which modulo SEISEKI_CHARAS equals -1 and never gives
  // a negative remainder; id 0 steps back to SEISEKI_CHARAS - 1.
  const int32_t step = dir < 0 ? SEISEKI_CHARAS - 1 : 1;
  // After SEISEKI_CHARAS steps id is back at its start, and the start is the last id tested.
  for (int32_t n = 0; n < SEISEKI_CHARAS; n++) {
    id = (id + step) % SEISEKI_CHARAS;
    if (chara_browsable(id)) return id;
  }
  return id;
}

}  // namespace

int32_t seiseki_page_step(int32_t page, int32_t dir) {
  for (int32_t i = 0; i < kPageChainLength; i++) {
    if (kPageChain[i] != page) continue;
    const int32_t j = i + (dir < 0 ? -1 : 1);
    return j >= 0 && j < kPageChainLength ? kPageChain[j] : page;
  }
  return page;
}

void seiseki_view_step(int32_t dir) {
  // Brings a stored value into 0..SEISEKI_CHARAS-1 even when it is negative: -1 becomes
  // SEISEKI_CHARAS - 1.
  const int32_t start = ((seiseki_view_chara % SEISEKI_CHARAS) + SEISEKI_CHARAS) % SEISEKI_CHARAS;
  int32_t id = next_browsable(start, dir);
  // A per-level record holding exactly the matches of the human's total shows nothing new.
  if (id >= CHARA_HUMAN_VS_BEGINNER && id <= CHARA_HUMAN_VS_ADVANCED &&
      seiseki[id].match_count == seiseki[CHARA_HUMAN_ALL].match_count)
    id = next_browsable(id, dir);
  seiseki_view_chara = id;
}

void seiseki_left_click() {
  // The Up box is at the top and the Down box at the bottom; Up is tested first. At either end of
  // the chain the page stays and no sound is asked for.
  if (pointer_in_box(350, 15, 370, 35) || pointer_in_box(350, 685, 370, 705)) {
    const int32_t page = seiseki_page_step(scene_code, pointer_in_box(350, 15, 370, 35) ? -1 : 1);
    if (page != scene_code) {
      scene_code = page;
      selected();
    }
    return;
  }
  // The left and right boxes move through the records only; the page stays.
  if (pointer_in_box(15, 340, 35, 360)) {
    seiseki_view_step(-1);
    selected();
  } else if (pointer_in_box(685, 340, 705, 360)) {
    seiseki_view_step(1);
    selected();
  }
}

void seiseki_delete_left_click() {
  // After a successful delete, later clicks on this visit do nothing. A failed delete leaves the
  // line clickable, so it can be tried again.
  if (seiseki_deleted == SEISEKI_DELETE_DONE || !pointer_in_box(230, 320, 320, 336)) return;
  seiseki_deleted = seiseki_delete_all() == 1 ? SEISEKI_DELETE_DONE : SEISEKI_DELETE_FAILED;
  selected();
}

void seiseki_right_click() { back_to_menu(); }

// ---- Learning screens ----

namespace {

// Local yaku index cells 0-14; 0 = a cell without a page.
constexpr int32_t kLocalYakuPages[15] = {0,    3128, 3129, 3131, 3130, 0,    3183, 3182,
                                         3180, 3180, 0,    3189, 3190, 3162, 0};

// Help pages of the local yaku: back from them goes to the local yaku index.
constexpr int32_t kLocalYakuHelpPages[] = {3128, 3129, 3130, 3131, 3162, 3180, 3182, 3183, 3189, 3190};

// First-steps index rows 0-7 and the page each opens.
constexpr int32_t kRuleHelpPages[8] = {3201, 3203, 3202, 3204, 3206, 3207, 3208, 3205};
// Extra pixels added below each row to set the index into groups: row 4 sits at y = 140 + 120 + 20
// = 280.
constexpr int32_t kRuleHelpGap[8] = {0, 10, 10, 10, 20, 20, 20, 30};

// Topic boxes on each topic page; every other page has none, so rule_help_topic_left_click finds
// no topic there.
int32_t topic_count(int32_t scene) {
  switch (scene) {
    case 3202: return 6;
    case 3203: return 4;
    case 3204: return 6;
    default: return 0;
  }
}

}  // namespace

void yaku_index_mouse_move() {
  // Cleared first so that a pointer outside every cell leaves no hover. Cells holding
  // HELP_HOVER_NONE are skipped.
  help_hover_yaku = HELP_HOVER_NONE;
  for (int32_t c = 0; c < YAKU_INDEX_COLUMNS; c++)
    for (int32_t r = 0; r < YAKU_INDEX_ROWS; r++) {
      const int32_t yaku = yaku_index_grid[r][c];
      if (yaku == HELP_HOVER_NONE) continue;
      // Each box is 16 pixels from its corner: column 1, row 2 spans (233, 309) to (249, 325).
      if (pointer_in_box(78 + 155 * c, 249 + 30 * r, 94 + 155 * c, 265 + 30 * r)) {
        help_hover_yaku = yaku;
        return;
      }
    }
}

void yaku_index_left_click() {
  if (help_hover_yaku == HELP_HOVER_NONE) return;
  // Each yaku's page code is SCENE_YAKU_HELP plus the yaku's value in the grid.
  int32_t page = SCENE_YAKU_HELP + help_hover_yaku;
  // Houtei shares the page of haitei, chiihou that of tenhou.
  if (page == 3111) page = 3110;
  if (page == 3188) page = 3187;
  scene_code = page;
  help_page = 0;
  selected();
}

void local_yaku_index_left_click() {
  for (int32_t i = 0; i < 15; i++) {
    // Three columns of five cells: i / 5 picks the column and i % 5 the row, so i = 7 lies at
    // (266, 280).
    const int32_t x = 96 + 170 * (i / 5), y = 220 + 30 * (i % 5);
    if (!pointer_in_box(x, y, x + 16, y + 16)) continue;
    if (kLocalYakuPages[i] != 0) {
      scene_code = kLocalYakuPages[i];
      selected();
    }
    // A cell without a page takes the click silently.
    return;
  }
}

void yaku_help_left_click() {
  // Flips between 0 and 1.
  help_page = 1 - help_page;
  selected();
}

void rule_help_index_left_click() {
  for (int32_t i = 0; i < 8; i++) {
    const int32_t y = 140 + 30 * i + kRuleHelpGap[i];
    if (!pointer_in_box(96, y, 116, y + 20)) continue;
    scene_code = kRuleHelpPages[i];
    // Pages 3202-3204 have topics, so they open with none shown.
    if (scene_code >= 3202 && scene_code <= 3204) help_page = 0;
    selected();
    return;
  }
}

void rule_help_topic_left_click() {
  int32_t topic = 0;
  // Stops at the first box hit; k counts from 1, so 0 means no topic.
  for (int32_t k = 1; k <= topic_count(scene_code) && topic == 0; k++)
    if (pointer_in_box(94, 152 + 24 * (k - 1), 114, 172 + 24 * (k - 1))) topic = k;
  // Page 3202 has a seventh topic box in a second column.
  if (topic == 0 && scene_code == 3202 && pointer_in_box(388, 152, 408, 172)) topic = 7;
  // A click on the topic already shown plays nothing.
  if (topic == 0 || topic == help_page) return;
  help_page = topic;
  selected();
}

void glossary_left_click() {
  for (int32_t i = 0; i < 10; i++) {
    if (!pointer_in_box(64 + 32 * i, 80, 84 + 32 * i, 100)) continue;
    // Tab i opens section 100 * i: tab 3 gives 300.
    help_page = 100 * i;
    selected();
    return;
  }
}

void help_right_click() {
  const int32_t code = scene_code;
  // The tests run in order: an index goes back to the menu, a yaku page goes back to the index
  // whose list holds it, page 3204 with an open topic closes the topic, and any other page from
  // 3201 to 3208 goes back to the rule index. Any other code does nothing.
  if (code == SCENE_YAKU_INDEX || code == SCENE_LOCAL_YAKU_INDEX || code == SCENE_RULE_HELP || code == SCENE_GLOSSARY) {
    back_to_menu();
  } else if (code >= 3100 && code <= 3199) {
    const bool local = std::find(std::begin(kLocalYakuHelpPages), std::end(kLocalYakuHelpPages), code) !=
                       std::end(kLocalYakuHelpPages);
    scene_code = local ? SCENE_LOCAL_YAKU_INDEX : SCENE_YAKU_INDEX;
    selected();
  } else if (code == 3204 && help_page != 0) {
    help_page = 0;  // close the open topic first
    selected();
  } else if (code >= 3201 && code <= 3208) {
    scene_code = SCENE_RULE_HELP;
    selected();
  }
}

// ---- Win checker ----

namespace {

constexpr int32_t kHandSlots = 13;

void checker_results_clear() {
  agari_checker.agari_normal = agari_checker.agari_chiitoi = agari_checker.agari_kokushi = 0;
  agari_checker.junme_normal = agari_checker.junme_chiitoi = agari_checker.junme_kokushi = 0;
  agari_checker.han_total = 0;
}

void checker_melds_clear() {
  // Zeroes the counts of every tile, hand tiles too, so each caller must clear or recount the
  // hand.
  std::fill(std::begin(agari_checker.naki), std::end(agari_checker.naki), 0);
  agari_checker.naki_count = 0;
  std::fill(std::begin(agari_checker_hai_used), std::end(agari_checker_hai_used), 0);
}

// Slots 0-12 ascending, empty slots last.
void checker_hand_sort() {
  std::sort(agari_checker_tehai, agari_checker_tehai + kHandSlots, [](int32_t a, int32_t b) {
    // Filled slots come before empty ones, then ascending: {5, 0, 3} sorts to {3, 5, 0}.
    if ((a == 0) != (b == 0)) return b == 0;
    return a < b;
  });
}

void checker_clear() {
  std::fill(std::begin(agari_checker_tehai), std::end(agari_checker_tehai), 0);
  checker_melds_clear();
  agari_checker.state = CHECKER_EDIT;
  agari_checker.trials_done = 0;
  agari_checker.input_mode = CHECKER_INPUT_TEHAI;
  checker_results_clear();
}

void checker_random_hand() {
  int32_t pool[136];
  int32_t n = 0;
  // Four copies of each of the 34 codes 1-37 that skip 10, 20 and 30: 4 x 34 = 136 tiles.
  for (int32_t copy = 0; copy < 4; copy++)
    for (int32_t t = 1; t <= 37; t++)
      if (t % 10 != 0) pool[n++] = t;
  // Shuffles from the end by swapping each slot with a random one at or below it; the hand is the
  // first 13 tiles.
  for (int32_t i = 136; i >= 2; i--) std::swap(pool[i - 1], pool[mj_rand() % i]);
  // Melds and counts are cleared before the new hand is counted, so the counts hold only its
  // tiles.
  checker_melds_clear();
  for (int32_t s = 0; s < kHandSlots; s++) {
    agari_checker_tehai[s] = pool[s];
    agari_checker_hai_used[pool[s]]++;
  }
  checker_hand_sort();
  // The 13 slots are all full, so the hand goes straight to the ready state.
  agari_checker.state = CHECKER_READY;
  agari_checker.trials_done = 0;
  agari_checker.input_mode = CHECKER_INPUT_TEHAI;
  checker_results_clear();
}

// The palette tile under the pointer, 0 for none; where two boxes overlap the higher code wins.
int32_t palette_tile_at_pointer() {
  // Each box is wider and taller than the step between boxes, so neighbours overlap; scanning from
  // 37 downwards lets the higher code win. Tile 12 spans (171, 498) to (203, 537).
  for (int32_t t = 37; t >= 1; t--) {
    if (t % 10 == 0) continue;
    const int32_t col = (t - 1) % 10, row = (t - 1) / 10;
    if (pointer_in_box(140 + 31 * col, 460 + 38 * row, 172 + 31 * col, 499 + 38 * row)) return t;
  }
  return 0;
}

int32_t first_empty_naki_slot() {
  for (int32_t k = 0; k < 4; k++)
    if (agari_checker.naki[k] == 0) return k;
  return -1;
}

// Enters palette tile t as the current input mode allows; 1 when it was taken.
int32_t checker_palette_enter(int32_t t) {
  int32_t* used = agari_checker_hai_used;
  const int32_t naki_count = agari_checker.naki_count;
  // Keeps h within 1..13 for the slot tests below.
  if (naki_count < 0 || naki_count > 4) return 0;
  // Two melds leave h = 13 - 6 = 7.
  const int32_t h = 13 - 3 * naki_count;  // hand tiles still needed with the melds entered
  switch (agari_checker.input_mode) {
    case CHECKER_INPUT_TEHAI: {
      // The tile goes into the first empty slot; a fifth copy or a full hand is refused.
      if (used[t] >= 4) return 0;
      int32_t* slot = std::find(agari_checker_tehai, agari_checker_tehai + kHandSlots, 0);
      if (slot == agari_checker_tehai + kHandSlots) return 0;
      *slot = t;
      used[t]++;
      return 1;
    }
    case CHECKER_INPUT_CHI: {
      // Only tiles 1-7 of the three suits start a run, so t, t + 1 and t + 2 share a suit: 17
      // gives 17-18-19, while 18 is refused.
      if (t >= 30 || t % 10 > 7 || naki_count >= 4) return 0;
      if (used[t] >= 4 || used[t + 1] >= 4 || used[t + 2] >= 4) return 0;
      // A meld fits only while slot h - 3 is empty: with no melds, h = 13, so the hand may hold at
      // most 10 tiles.
      if (agari_checker_tehai[h - 3] != 0) return 0;
      const int32_t k = first_empty_naki_slot();
      if (k < 0) return 0;
      agari_checker.naki[k] = t;
      agari_checker.naki_count++;
      used[t]++;
      used[t + 1]++;
      used[t + 2]++;
      return 1;
    }
    case CHECKER_INPUT_PON: {
      // At most one copy may be in use already, so the three copies the meld adds keep the count
      // at 4 or below. The meld is stored as 100 + t.
      if (used[t] > 1 || naki_count >= 4 || agari_checker_tehai[h - 3] != 0) return 0;
      const int32_t k = first_empty_naki_slot();
      if (k < 0) return 0;
      agari_checker.naki[k] = 100 + t;
      agari_checker.naki_count++;
      used[t] += 3;
      return 1;
    }
    default:
      return 0;
  }
}

void checker_edit_click() {
  for (int32_t m = 0; m < 3; m++) {
    // The three mode buttons are 30 pixels apart, and a button's index becomes input_mode. A click
    // on the button of the current mode goes on to the palette test.
    if (m != agari_checker.input_mode && pointer_in_box(490, 470 + 30 * m, 506, 486 + 30 * m)) {
      agari_checker.input_mode = m;
      selected();
      return;
    }
  }
  const int32_t t = palette_tile_at_pointer();
  if (t != 0 && checker_palette_enter(t)) selected();
  // Every palette click, taken or not, tests the hand: with its last tile in place it is
  // complete and ready for trials.
  const int32_t h = 13 - 3 * agari_checker.naki_count;
  // Slot h - 1 holds the hand's last needed tile: with one meld h = 10, so a filled slot 9 makes
  // the hand complete.
  if (h >= 1 && h <= 13 && agari_checker_tehai[h - 1] != 0) {
    checker_hand_sort();
    agari_checker.state = CHECKER_READY;
  }
}

void checker_ready_click() {
  constexpr int32_t kTrialButtonX[3] = {86, 212, 338};
  for (int32_t choice = 0; choice < 3; choice++) {
    if (!pointer_in_box(kTrialButtonX[choice], 480, kTrialButtonX[choice] + 16, 496)) continue;
    // The index of the trial button hit is stored; the count and results start again from zero.
    agari_checker.trials_choice = choice;
    agari_checker.trials_done = 0;
    agari_checker.state = CHECKER_RUNNING;
    checker_results_clear();
    selected();
    return;
  }
  if (pointer_in_box(450, 450, 466, 466)) {
    // The dora count cycles from 0 through 4 and back to 0.
    agari_checker.dora_count = (agari_checker.dora_count + 1) % 5;
    selected();
  } else if (pointer_in_box(450, 480, 466, 496)) {
    agari_checker.random_each_trial = 1 - agari_checker.random_each_trial;
    selected();
  }
}

}  // namespace

void agari_checker_left_click() {
  const int32_t state = agari_checker.state;
  // No click is taken while trials run. The clear, random hand and discard method boxes work in
  // every other state, and the done state uses the ready state's clicks.
  if (state != CHECKER_EDIT && state != CHECKER_READY && state != CHECKER_DONE) return;  // running
  if (pointer_in_box(70, 285, 86, 301)) {
    checker_clear();
    selected();
    return;
  }
  if (pointer_in_box(70, 315, 86, 331)) {
    checker_random_hand();
    selected();
    return;
  }
  if (pointer_in_box(360, 285, 376, 301)) {
    agari_checker.discard_method = CHECKER_DISCARD_MAX_MACHI;
    selected();
    return;
  }
  if (pointer_in_box(360, 315, 376, 331)) {
    agari_checker.discard_method = CHECKER_DISCARD_AI;
    selected();
    return;
  }
  if (state == CHECKER_EDIT)
    checker_edit_click();
  else
    checker_ready_click();
}

// Changes only the scene; the checker's state is left as it is.
void agari_checker_right_click() { back_to_menu(); }
