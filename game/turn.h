// Names the turn controller and the discard scene share with scenes and subsystems built
// beside them: the human's action test, the table drawing and the hover refresh.
#pragma once
#include <cstdint>

#include "draw/table.h"
#include "state/match_state.h"
#include "game/human.h"
