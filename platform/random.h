// The game's one random generator: deterministic for a seed, range 0-32767. The shell
// seeds it from the time at start-up; tests seed it themselves.
#pragma once
#include <cstdint>

constexpr int32_t MJ_RAND_MAX = 32767;

extern uint32_t mj_rand_state;

void mj_srand(uint32_t seed);
// next = next * 1103515245 + 12345; returns (next / 65536) % 32768.
int32_t mj_rand();
