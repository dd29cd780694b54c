// Readers of records owned by subsystems that are not built yet.
#pragma once
#include <cstdint>

// agari_checker_state.running of the win checker: 1 while it plays one trial turn.
int32_t agari_checker_running();
