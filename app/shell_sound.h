// The sound files in memory and the two players that start the requested sounds after
// each frame (the requests themselves are in app/sound.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/sound_requests.h"

// The files, beside the program, in se_id order and in call-out code order (1-8).
extern const char* const SE_FILES[SE_COUNT];
extern const char* const VOICE_FILES[VOICE_COUNT];

// The whole file images, each followed by one zero byte; nullptr when not loaded.
// voice_wav[code - 1] is the voice of call-out code 1-8.
extern uint8_t* se_wav[SE_COUNT];
extern uint8_t* voice_wav[VOICE_COUNT];
// Their sizes in bytes (the file's size, without the zero byte).
extern size_t se_wav_bytes[SE_COUNT];
extern size_t voice_wav_bytes[VOICE_COUNT];
// The same sounds decoded for the audio output when they were loaded, so that a play costs
// no decoding: platform sound handles, 0 when the sound cannot play (not loaded, not a WAVE
// file the player understands, or no audio output).
extern int32_t se_sound[SE_COUNT];
extern int32_t voice_sound[VOICE_COUNT];

// The text and caption of the message box of a sound file that cannot be read whole.
extern const char* const SOUND_FILE_ERROR_TEXT;
extern const char* const SOUND_FILE_ERROR_CAPTION;

// Size in bytes of the file, measured by seeking to its end; -1 when it cannot be opened.
int64_t file_size(const char* path);
// A new zero-filled buffer of the file's size plus one with the whole file read into it
// (free it with delete[]); nullptr when the file cannot be opened or read whole. *bytes
// gets the file's size.
uint8_t* load_wav_file(const char* path, size_t* bytes);

// Loads the six effects, then the eight voices, from the program's folder, and decodes
// each for playing. At the first file that cannot be read whole: the message box, and 0
// (the files after it are not read; those loaded stay until sound_files_release). 1 when
// all are in memory.
int32_t sound_files_load();
// Stops playback first, so that nothing reads an image any more, then frees them all,
// decoded sounds included.
void sound_files_release();

// After each frame: the pending effects (when option.sound_effect is on) in se_id order,
// then the pending voices (when option.voice is on) in seat order; each started request
// is cleared. One sound plays at a time, so the last one started is the one heard.
void play_se_requests();
void play_voice_requests();
