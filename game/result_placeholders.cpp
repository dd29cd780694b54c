// PLACEHOLDER for the statistics recording that the settlement calls before it is built;
// replaced, name for name, when the statistics recording arrives.
#include "game/result_scenes.h"
#include "game/settlement.h"

// PLACEHOLDER until the statistics recording is built: hands and matches are not recorded.
void seiseki_update(int32_t) {}
