// Sound effects and call-out voices. Code anywhere raises a request; after each frame the
// shell starts what the options allow and clears it.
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
constexpr int32_t SE_COUNT = 6;
constexpr int32_t VOICE_COUNT = 8;  // call-out codes 1-8

// 1 = play this effect after the frame.
extern int32_t se_request[SE_COUNT];
// Per seat, the call-out code 1-8 to voice after the frame, 0 none.
extern int32_t voice_request[4];

void sound_requests_reset();
