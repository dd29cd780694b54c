#include "game/scene_deal.h"

#include <cstring>

#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "game/table_tick.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "game/human.h"
#include "records/seiseki.h"

int32_t yama_build_progress;

namespace {

constexpr int32_t kYamaColumns = 17;  // stacks of two per wall side, columns 0, 2, ..., 32
constexpr int32_t kYamaSide = 34;     // tiles per wall side
constexpr int32_t kDealSteps = 16;

// Copies wall column c (entries c and c + 1 of every side) from the build order into the wall.
void yama_column_copy(int32_t c) {
  for (int32_t k = 0; k < 4; k++) {
    yama[c + kYamaSide * k] = yama_src[c + kYamaSide * k];
    yama[c + 1 + kYamaSide * k] = yama_src[c + 1 + kYamaSide * k];
  }
}

// Deal step d: four tiles for steps 0-11, then the thirteenth tile of each seat.
void deal_one(int32_t d) {
  tehai& h = seat_tehai[(oya + d) % SEATS];
  if (d < 12) {
    for (int32_t i = 0; i < 4; i++) {
      const int32_t slot = 4 * (d / 4) + i;
      yama_hai& w = yama[4 * d + i];
      h.hai[slot] = w.hai;
      h.aka[slot] = w.aka;
      w = {0, 0};
    }
  } else {
    yama_hai& w = yama[48 + d % 4];
    h.hai[12] = w.hai;
    h.aka[12] = w.aka;
    w = {0, 0};
  }
}

}  // namespace

void scene_yama_build() {
  scene_step++;
  // The hand set-up clears the progress too; doing it here keeps every hand's wall whole even
  // when the scene is entered without it.
  if (scene_step == 1) yama_build_progress = 0;
  if (option.yama_build_animation == 0) {
    std::memcpy(yama, yama_src, sizeof yama);
    scene_code = SCENE_DEAL;
    scene_step = 0;
    table_frame();
    return;
  }
  if (scene_step >= 5) {
    // The columns run downwards from the one before the break, wrapping from 0 to 32; once all
    // 17 are copied the formula only repeats a column or falls below 0.
    const int32_t c = ((33 - yama_break % kYamaColumns - yama_build_progress) % kYamaColumns) * 2;
    if (c >= 0 && c <= 32) {
      yama_column_copy(c);
      yama_build_progress++;
    }
  }
  if (scene_step >= 35) {
    scene_code = SCENE_DEAL;
    scene_step = 0;
  }
  table_frame();
}

void scene_deal() {
  if (scene_delay > 0) {
    scene_delay--;
    table_frame();
    return;
  }
  scene_step++;
  if (scene_step > 30 && scene_step % 3 == 0 && deal_step >= 0 && deal_step < kDealSteps) {
    deal_one(deal_step);
    deal_step++;
  }
  if (scene_step == 100) {
    for (int32_t s = 0; s < SEATS; s++) tehai_sort(s);
    seiseki_haipai_record();
  }
  if (scene_step == 120) {
    dora_count = 1;
    se_request[SE_DORA] = 1;
  }
  if (scene_step >= 140) {
    scene_code = SCENE_DRAW;
    scene_step = 0;
  }
  table_frame();
}

void scene_draw() {
  if (scene_delay > 0) {
    scene_delay--;
    table_frame();
    return;
  }
  scene_step++;
  const int32_t s = current_seat;
  if (scene_step == 3) {
    yama_hai& w = yama[yama_pos];
    transit_hai = w.hai;
    transit_aka = w.aka;
    w = {0, 0};
    yama_pos++;
    int32_t* doujun = seat_yomi[s].doujun_furiten;
    for (int32_t t = 1; t < HAI_CODES; t++) doujun[t] = 0;
    yomi_update();
  }
  if (scene_step >= 6) {
    tehai& h = seat_tehai[s];
    h.hai[13] = transit_hai;
    h.aka[13] = transit_aka;
    if (s == SEAT_HUMAN) match_mouse_move();
    scene_code = SCENE_TURN;
    scene_step = 0;
    h.discard_slot = 13;
  }
  table_frame();
}

void scene_deal_reset() { yama_build_progress = 0; }
