/*
 * Holds the round wind and dealer seat and resets both to zero.
 */
#include "game/match_state.h"

int32_t bakaze;
int32_t oya;

void match_state_reset() {
  bakaze = 0;
  oya = 0;
}
