// Names the turn controller and the discard scene share with scenes and subsystems built
// beside them: the human's action test, the table's frame and the hover refresh.
#pragma once
#include <cstdint>

#include "game/table_tick.h"
#include "state/match_state.h"
#include "game/human.h"
