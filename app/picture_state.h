// Everything a frame's picture is drawn from: the game's records the drawings read (match,
// hands, rivers, wall, settings, the AI's hints and explanations, the results, the statistics,
// the learning screens and the win checker), the pointer and the seconds the time limits show.
// Two frames with the same picture state draw the same board, so a frame whose
// state equals that of the last board drawn need not draw. Kept as a copy and compared byte by
// byte: no signature can collide.
#pragma once
#include <cstdint>

struct picture_state_copy;

// The current picture state differs from `copy` (always true for a copy never taken).
bool picture_state_differs(const picture_state_copy& copy);
// Takes the current picture state into `copy`.
void picture_state_take(picture_state_copy& copy);
// Forgets what `copy` holds: it differs from every state.
void picture_state_forget(picture_state_copy& copy);

// A copy of the picture state (the storage is the module's own).
picture_state_copy* picture_state_copy_new();

// The name of the first record in which the current state differs from `copy` ("" when none):
// those of the picture, then those no drawing may write though no picture reads them (the
// sounds asked for, the AI's analysis).
const char* picture_state_first_difference(const picture_state_copy& copy);
