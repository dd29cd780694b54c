// Placeholders for the table drawing and the sound requests, until those are built: the match
// scenes already call them at the moments they must run, so only these bodies change.
#include "app/sound_request.h"
#include "app/table.h"

// Placeholder until the table drawing is built: draws nothing.
void draw_table() {}

// Placeholder until the sprite primitives are built: draws nothing.
void draw_hai(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// Placeholder until the sound code is built: the request is dropped (it becomes a flag in the
// frame's sound-effect requests).
void request_se(int32_t) {}
