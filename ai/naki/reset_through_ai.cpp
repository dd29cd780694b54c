/*
 * Returns the records of every layer up to the AI to their start state, one reset call per layer:
 * first the shared match, tile, settings, yaku, checker, sound and shell records, then the core
 * evaluators, then the AI's plan, policy, tenpai table, schedule and claim records.
 */
#include "ai/naki/reset_through_ai.h"

#include "ai/base/tenpai_table.h"
#include "ai/naki/naki.h"
#include "ai/plan/analyze.h"
#include "ai/reading/yomi.h"
#include "ai/schedule/com_schedule.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "state/yaku.h"

void reset_records_through_ai() {
  match_state_reset();
  core_tile_reset();
  settings_reset();
  yaku_table_reset();
  agari_checker_reset();
  sound_requests_reset();
  shell_state_reset();
  shanten_reset();
  agari_reset();
  score_reset();
  ai_plan_reset();
  ai_policy_reset();
  ai_tenpai_table_reset();
  com_schedule_reset();
  ai_naki_reset();
}
