// The game's general random generator (opponents, dealer, dice, red fives, the second
// shuffle): one deterministic generator of our own, range 0-32767, seeded from the clock
// at start-up and settable by tests. The wall's own generator is separate.
#pragma once
#include <cstdint>

constexpr int32_t MJ_RAND_MAX = 32767;

void mj_srand(uint32_t seed);
int32_t mj_rand();
