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

// Decodes a WAVE file image once, so that starting it later costs no decoding; the image
// is not read after this returns. A handle from 1 up, or 0 when the image is not a WAVE
// file the player understands or no audio output is available.
int32_t pf_sound_load(const uint8_t* image, size_t size);
// Starts a loaded sound as pf_sound_play starts an image. False for 0 or a handle that is
// not loaded (the game ignores that).
bool pf_sound_play_loaded(int32_t sound);
// Stops the sound if it is playing and frees it; the handle is not loaded any more. All
// loaded sounds go at pf_stop.
void pf_sound_unload(int32_t sound);
