// PLACEHOLDER until the win checker is built: it never runs a trial, so the explanation log
// is always written and drawn. Replace the body with agari_checker_state.running.
#include "ai/plan/external_placeholders.h"

int32_t agari_checker_running() { return 0; }
