// Drives the match scenes frame by frame, as the frame dispatch does: one handler call per
// frame, chosen by scene_code.
#pragma once

#include "state/sound_requests.h"
#include <cstdint>

#include "ai/plan/analyze.h"
#include "ai/base/explain.h"
#include "ai/reading/yomi.h"
#include "state/settings.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "game/kyoku_setup.h"
#include "state/match_state.h"
#include "game/scene_deal.h"
#include "game/scene_kan.h"
#include "state/checker_state.h"
#include "records/seiseki.h"

// Runs one frame of the current scene; returns false for a scene these tests do not drive.
inline bool scene_frame() {
  switch (scene_code) {
    case SCENE_YAMA_BUILD: scene_yama_build(); return true;
    case SCENE_DEAL: scene_deal(); return true;
    case SCENE_DRAW: scene_draw(); return true;
    case SCENE_KAN: scene_kan(); return true;
    default: return false;
  }
}

// Frames run until the scene `code` is left (at most `limit`); the leaving frame counts.
inline int32_t frames_until_left(int32_t code, int32_t limit = 1000) {
  int32_t n = 0;
  while (scene_code == code && n < limit) {
    scene_frame();
    n++;
  }
  return n;
}

inline void scene_records_reset() {
  match_state_reset();
  core_tile_reset();
  settings_reset();
  seiseki_reset();
  agari_checker_reset();
  kyoku_setup_reset();
  ai_plan_reset();
  ai_policy_reset();
  ai_explain_clear_all();
  shanten_reset();
  sound_requests_reset();
  agari_reset();
  score_reset();
  scene_deal_reset();
}
