#include "game/table_tick.h"

#include "core/tile.h"
#include "draw/table_center.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"

namespace {

int32_t taken = 0;

// The table draws the four hands in one frame, the rivers after them: each counter takes one
// step per hand or river drawn.
constexpr int32_t kSeatSteps = SEATS;

void slide_down(int32_t& slide, int32_t steps) { slide = slide > steps ? slide - steps : 0; }

// Labels count down; each voiced call-out is requested once, in its 9th frame (riichi: 13th),
// unless another voice is still waiting to be played.
void callout_countdown() {
  for (int32_t seat = 0; seat < SEATS; seat++) {
    player& p = seat_player[seat];
    if (p.callout_frames <= 0) continue;
    bool pending = false;
    for (int32_t s = 0; s < SEATS; s++)
      if (voice_request[s] != 0) pending = true;
    if (!pending && p.callout >= CALLOUT_RON && p.callout <= CALLOUT_TENPAI) {
      const int32_t at = p.callout == CALLOUT_RIICHI ? 16 : 20;
      if (p.callout_frames == at) voice_request[seat] = p.callout;
    }
    p.callout_frames--;
    if (p.callout_frames == 0) p.callout = CALLOUT_NONE;
  }
}

void banner_countdown() {
  if (banner_id < 1 || banner_id > BANNER_LAST) return;
  // A banner set without frames must not stay for ever.
  if (--banner_frames <= 0) {
    banner_frames = 0;
    banner_id = BANNER_NONE;
  }
}

}  // namespace

void table_frame() {
  if (taken) table_frame_finish();
  for (int32_t seat = 0; seat < SEATS; seat++) {
    kawa& k = seat_kawa[seat];
    if (k.sort_delay > 0 && --k.sort_delay == 0) tehai_sort(seat);
  }
  if (center_panel_hovered()) score_hover_frames = SCORE_HOVER_FRAMES;
  if (score_hover_frames > 0) score_hover_frames--;
  taken = 1;
}

bool table_frame_taken() { return taken != 0; }

void table_frame_finish() {
  if (!taken) return;
  taken = 0;
  for (int32_t s = 0; s < SEATS; s++)
    for (int32_t& slide : seat_naki[s].slide) slide_down(slide, kSeatSteps);
  const int32_t river_steps = kawa_slide_held() ? 0 : kSeatSteps;
  for (int32_t s = 0; s < SEATS; s++)
    for (int32_t& slide : seat_kawa[s].slide) slide_down(slide, river_steps);
  callout_countdown();
  banner_countdown();
  if (key_notice_frames > 0) key_notice_frames--;
}

void table_tick_reset() {
  score_hover_frames = 0;
  taken = 0;
}
