// The tenpai declaration at an exhaustive draw: every seat with a wait declares tenpai,
// whatever the scores or the round. A wait whose every copy the seat holds itself is no wait.
#include "ai/policy/policy.h"
#include "core/agari.h"
#include "state/tiles.h"

int32_t ai_tenpai_declare_decide(int32_t seat, int32_t unused) {
  (void)unused;
  if (seat < 0 || seat >= SEATS) return 0;
  machi_calc(seat, 13);
  return machi_count > 0 ? 1 : 0;
}
