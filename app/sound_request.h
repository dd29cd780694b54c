// Sound-effect requests from the match flow: a request made during a frame is played once
// after that frame.
#pragma once
#include <cstdint>

enum : int32_t {
  SE_OK = 0,
  SE_SELECT = 1,
  SE_CUT = 2,
  SE_OPEN = 3,
  SE_NAKI = 4,
  SE_DORA = 5,
};

// Asks for sound effect `id` (SE_OK .. SE_DORA) after the current frame.
void request_se(int32_t id);
