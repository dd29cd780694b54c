/*
 * Keeps one shared state word, which mj_srand sets and each mj_rand call advances.
 */
#include "platform/random.h"

uint32_t mj_rand_state = 1;

void mj_srand(uint32_t seed) { mj_rand_state = seed; }

int32_t mj_rand() {
  mj_rand_state = mj_rand_state * 1103515245u + 12345u;
  return static_cast<int32_t>((mj_rand_state / 65536u) % 32768u);
}
