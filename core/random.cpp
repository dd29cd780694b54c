/*
 * Linear congruential generator: each call advances the shared state and returns bits 16-30.
 */
#include "core/random.h"

namespace {
uint32_t rand_state = 1;
}

void mj_srand(uint32_t seed) { rand_state = seed; }

int32_t mj_rand() {
  rand_state = rand_state * 1103515245u + 12345u;
  return static_cast<int32_t>((rand_state / 65536u) % 32768u);
}
