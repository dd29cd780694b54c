// WAVE playback from memory: the caller keeps the whole file image in memory and starts it
// asynchronously. One sound plays at a time: starting a sound cuts the one playing.
#pragma once
#include <cstddef>
#include <cstdint>

// Starts the WAVE file image (RIFF header included). False when the image is not a WAVE
// file the player understands or no audio output is available; the game ignores that.
bool pf_sound_play(const uint8_t* image, size_t size);

// Stops the sound playing, if any. After it no playback reads any image again, so the
// caller may free them.
void pf_sound_stop();
