// Match state records: round state, seats' players, rivers, the wall and the scene variables.
#pragma once
#include <cstdint>

#include "core/tile.h"

// Round state.
extern int32_t bakaze;  // round wind: 0 east, 1 south, 2 west
extern int32_t oya;     // dealer seat

// Resets every match record to its zero state (for tests).
void match_state_reset();
