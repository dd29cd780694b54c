/*
 * Defines the win checker's state and entered-hand arrays, all zero at start-up, and pins three
 * field offsets to the slot numbers given in the header's comments.
 */
#include "state/checker_state.h"

#include <cstddef>

static_assert(offsetof(agari_checker_state, discard_method) == 6 * 4);
static_assert(offsetof(agari_checker_state, running) == 9 * 4);
static_assert(offsetof(agari_checker_state, han_total) == 20 * 4);

agari_checker_state agari_checker;
int32_t agari_checker_tehai[14];
int32_t agari_checker_hai_used[38];

void agari_checker_reset() {
  // Value-initialising the struct zeroes every field, the same state as at start-up.
  agari_checker = agari_checker_state{};
  for (int32_t& t : agari_checker_tehai) t = 0;
  for (int32_t& n : agari_checker_hai_used) n = 0;
}
