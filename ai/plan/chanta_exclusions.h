// The outside-hand plan's exclusion tests, numbered in the order they are tried.
#pragma once
#include <cstdint>

// The number (1-43) of the first exclusion test that applies to the analysed hand, 0 when
// none does; ai_plan_chanta_excluded is this being non-zero.
int32_t ai_plan_chanta_exclusion(int32_t seat);
