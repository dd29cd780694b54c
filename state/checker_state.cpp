#include "state/checker_state.h"

#include <cstddef>

static_assert(offsetof(agari_checker_state, discard_method) == 6 * 4);
static_assert(offsetof(agari_checker_state, running) == 9 * 4);
static_assert(offsetof(agari_checker_state, han_total) == 20 * 4);

agari_checker_state agari_checker;

void agari_checker_reset() { agari_checker = agari_checker_state{}; }
