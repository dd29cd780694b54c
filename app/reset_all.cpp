/*
 * Calls each layer's reset in turn: the records through the AI, statistics, the table tick, the
 * deal, kyoku setup and the screens.
 */
#include "app/reset_all.h"

#include "ai/naki/reset_through_ai.h"
#include "app/screen_clicks.h"
#include "game/table_tick.h"
#include "game/kyoku_setup.h"
#include "game/scene_deal.h"
#include "records/seiseki.h"

void reset_all_records() {
  reset_records_through_ai();
  seiseki_reset();
  table_tick_reset();
  scene_deal_reset();
  kyoku_setup_reset();
  screen_clicks_reset();
}
