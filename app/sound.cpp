/*
 * Loads the six effect and eight voice WAVE files from the program's folder into zero-terminated
 * buffers, and plays the pending requests after each frame. For each file it keeps the size and a
 * platform sound decoded from it. sound_files_load fills the six parallel arrays slot by slot. The
 * two players read only the decoded handles and clear the requests they start. sound_files_release
 * stops playback before it frees anything, so it must follow the last play.
 */
#include <cstdio>
#include <new>
#include <string>

#include "state/settings.h"
#include "app/shell_sound.h"
#include "app/shell_trace.h"
#include "platform/platform.h"
#include "platform/sound.h"

const char* const SE_FILES[SE_COUNT] = {
    "wave/ok.wav", "wave/select.wav", "wave/cut.wav", "wave/open.wav", "wave/naki.wav", "wave/dora.wav",
};
const char* const VOICE_FILES[VOICE_COUNT] = {
    "voice/char1_ron.wav", "voice/char1_pon.wav", "voice/char1_chi.wav", "voice/char1_kan.wav",
    "voice/char1_tsu.wav", "voice/char1_rea.wav", "voice/char1_no.wav",  "voice/char1_ten.wav",
};

uint8_t* se_wav[SE_COUNT];
uint8_t* voice_wav[VOICE_COUNT];
size_t se_wav_bytes[SE_COUNT];
size_t voice_wav_bytes[VOICE_COUNT];
int32_t se_sound[SE_COUNT];
int32_t voice_sound[VOICE_COUNT];

const char* const SOUND_FILE_ERROR_TEXT = "wavファイルが正しく読み込めませんでした";
const char* const SOUND_FILE_ERROR_CAPTION = "エラーにより強制終了します";

// The file is opened only to seek. A failed seek, or ftell's -1, comes back as -1, the same value
// as a file that cannot be opened.
int64_t file_size(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  int64_t size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::fclose(f);
  return size;
}

// Opens the file twice: once inside file_size for the length, then again to read. The trailing ()
// zero-fills the buffer, so its extra byte stays zero. A short read frees the buffer. Example: a
// 1000-byte file gets 1001 bytes, fread returns 1000, and *bytes becomes 1000; any failure leaves
// *bytes at 0.
uint8_t* load_wav_file(const char* path, size_t* bytes) {
  *bytes = 0;
  const int64_t size = file_size(path);
  if (size < 0) return nullptr;
  FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  // A size no memory can hold (a directory, say) fails like an unreadable file.
  auto* image = new (std::nothrow) uint8_t[static_cast<size_t>(size) + 1]();
  if (!image) {
    std::fclose(f);
    return nullptr;
  }
  const size_t read = std::fread(image, 1, static_cast<size_t>(size), f);
  std::fclose(f);
  if (read != static_cast<size_t>(size)) {
    delete[] image;
    return nullptr;
  }
  *bytes = static_cast<size_t>(size);
  return image;
}

namespace {

// Sets all three outputs even on failure (image nullptr, sound 0), so sound_files_release can
// treat a half-loaded set uniformly. The base folder and the relative name are joined with no
// separator added.
bool load_one(const char* relative, uint8_t*& image, size_t& bytes, int32_t& sound) {
  const std::string path = std::string(pf_base_dir()) + relative;
  image = load_wav_file(path.c_str(), &bytes);
  // Decoded now rather than at every play; one that cannot be decoded is skipped at play.
  sound = image ? pf_sound_load(image, bytes) : 0;
  if (image) return true;
  std::fprintf(stderr, "mahjong: cannot read %s\n", path.c_str());
  pf_message_box(SOUND_FILE_ERROR_CAPTION, SOUND_FILE_ERROR_TEXT);
  return false;
}

}  // namespace

// Returns 0 at the first failure without freeing earlier loads, so the caller still has to call
// sound_files_release. Effects load first, so a missing effect leaves every voice slot empty.
int32_t sound_files_load() {
  for (int32_t i = 0; i < SE_COUNT; i++) {
    if (!load_one(SE_FILES[i], se_wav[i], se_wav_bytes[i], se_sound[i])) return 0;
  }
  for (int32_t i = 0; i < VOICE_COUNT; i++) {
    if (!load_one(VOICE_FILES[i], voice_wav[i], voice_wav_bytes[i], voice_sound[i])) return 0;
  }
  return 1;
}

void sound_files_release() {
  // A sound started asynchronously may still be reading its image.
  shell_trace("sound_stop");
  pf_sound_stop();
  shell_trace("sound_free");
  // Every slot is reset after freeing, so a second call deletes nullptr, which does nothing, and
  // passes handle 0 to pf_sound_unload.
  for (int32_t i = 0; i < SE_COUNT; i++) {
    pf_sound_unload(se_sound[i]);
    se_sound[i] = 0;
    delete[] se_wav[i];
    se_wav[i] = nullptr;
    se_wav_bytes[i] = 0;
  }
  for (int32_t i = 0; i < VOICE_COUNT; i++) {
    pf_sound_unload(voice_sound[i]);
    voice_sound[i] = 0;
    delete[] voice_wav[i];
    voice_wav[i] = nullptr;
    voice_wav_bytes[i] = 0;
  }
}

void play_se_requests() {
  // Switched off, the requests wait: they all start together once it is on again.
  if (option.sound_effect == 0) return;
  shell_trace("effects");
  for (int32_t id = 0; id < SE_COUNT; id++) {
    // Only the value 1 counts as a request. The request is cleared even when the handle is 0, so a
    // sound that failed to decode is dropped, not retried.
    if (se_request[id] != 1) continue;
    pf_sound_play_loaded(se_sound[id]);  // a sound that cannot play is skipped
    se_request[id] = 0;
  }
}

void play_voice_requests() {
  // As with the effects, voices requested while this is off stay pending.
  if (option.voice == 0) return;
  shell_trace("voices");
  for (int32_t seat = 0; seat < 4; seat++) {
    const int32_t code = voice_request[seat];
    // Code 0 (no request) and any out-of-range code are skipped and left as they are. Code 3 plays
    // voice_sound[2], the third VOICE_FILES entry.
    if (code < 1 || code > VOICE_COUNT) continue;
    pf_sound_play_loaded(voice_sound[code - 1]);
    voice_request[seat] = 0;
  }
}
