/*
 * Storage for the help screens' state: help_page starts at 0 and help_hover_yaku at none.
 */
#include "state/help_state.h"

int32_t help_page;
int32_t help_hover_yaku = HELP_HOVER_NONE;
