// PLACEHOLDERS for two services the result scenes and the settlement call before their
// own subsystems are built. Each is replaced, name for name, when its subsystem arrives.
#include "core/agari.h"
#include "game/result_scenes.h"
#include "game/settlement.h"

// PLACEHOLDER until the situation policies are built: every seat, COM or human, declares
// tenpai exactly when its 13-tile hand has a wait (no formal-tenpai or fold reasoning).
int32_t ai_tenpai_declare_decide(int32_t seat, int32_t) {
  if (seat < 0 || seat > 3) return 0;
  machi_calc(seat, 13);
  return machi_count > 0 ? 1 : 0;
}

// PLACEHOLDER until the statistics recording is built: hands and matches are not recorded.
void seiseki_update(int32_t) {}
