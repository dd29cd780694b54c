/*
 * Holds pending effect and voice requests and clears them all together.
 */
#include "state/sound_requests.h"

int32_t se_request[SE_COUNT];
int32_t voice_request[4];

void sound_requests_reset() {
  for (int32_t& r : se_request) r = 0;
  for (int32_t& r : voice_request) r = 0;
}
