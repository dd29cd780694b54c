// The data files: raw little-endian images of the settings and statistics records, without
// header, version or checksum, kept in the data folder beside the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// data_file: which file load_data_file and save_data_file handle.
enum : int32_t {
  DATA_FILE_SEISEKI = 0,     // data/seiseki.dat: seiseki then seiseki_riichi, 74,080 bytes
  DATA_FILE_OPTION = 1,      // data/option.dat: 104 + 28 bytes
  DATA_FILE_YAKU_ONOFF = 2,  // data/yaku_onoff.dat: yaku_table, 1,600 bytes
  DATA_FILE_RULE = 3,        // data/rule.dat: 124 bytes
  DATA_FILE_WINDOW = 10,     // data/window.dat: 16 bytes
};

constexpr size_t OPTION_FILE_BLOCK0_BYTES = 104;  // option fields [0]-[25]
constexpr size_t OPTION_FILE_BLOCK1_BYTES = 28;   // option fields [26]-[32]

// The data folder. The shell sets it from the program's own location (the "data" folder
// beside it); until then it is "data" in the working folder. Tests point it at a temp folder.
void data_dir_set(const char* path);
const std::string& data_dir();
// Creates the data folder when it is missing; 1 when it exists afterwards. Saving does this
// itself; the shell also calls it at start-up so the pattern table can be written.
int32_t data_dir_ensure();
// The path of a file in the data folder, e.g. data_file_path("hai.dat").
std::string data_file_path(const char* name);

// Reads the file of that code into its records. A missing file keeps the values in memory
// (for the statistics: all zero with every rating 1500); a short file fills only its leading
// bytes; a longer one is read only up to the layout's size. Every field a settings screen or
// the match can only set within a range, and every statistics figure play cannot produce, is
// repaired (see the sanitizers below); the file is then marked damaged, and the first save
// keeps a copy of it before replacing it: as "<name>.damaged", or, when an earlier damage left
// a copy there, as "<name>.damaged.2" and on (a copy is never written over).
// After a failed save whose records were kept (data_file_keep_unsaved), loads give those back
// instead of reading the older file, until a save goes through.
// A file that exists but cannot be read (no permission, an I/O error, a folder of that name)
// is not missing: it is never written over in this run, the player is told once where it is and
// why it could not be read, and the records live in memory for the session instead: saves keep
// them there and later loads give them back (the first load leaves the values it would leave
// for a missing file). Returns 1 when the file was read, 0 otherwise; other codes do nothing.
int32_t load_data_file(int32_t data_file);

// Writes the record(s) of that code whole: into a temporary file of its own in the data folder
// (two running copies never share one), which then replaces the old file, and the folder is
// synced, so a failed or interrupted save leaves the previous file as it was. The data folder is
// created when missing. Returns 1 when the file was replaced, 0 when nothing changed on disk
// (nothing is shown to the player; a file that could not be read is never replaced, and a
// damaged one only once its copy is kept); other codes do nothing.
int32_t save_data_file(int32_t data_file);

// After a save that returned 0: the records in memory stay the ones this run uses and saves
// next (the older file never replaces them), as a finished match's statistics must.
void data_file_keep_unsaved(int32_t data_file);
// 1 while records kept by data_file_keep_unsaved are not in the file yet.
int32_t data_file_unsaved(int32_t data_file);
// Tells the player, once a run for each file, that the file could not be saved: where it is,
// why, and that what was not saved is lost when the game ends. Nothing for a file that could
// not be read (start-up named it already).
void data_file_tell_unsaved(int32_t data_file);

// Start-up, at window creation: creates the data folder when missing (so the pattern table
// built on a first start is kept), removes temporary files that runs which no longer exist left
// behind, then reads seiseki, option, yaku_onoff, rule and window in that order. data/hai.dat
// is read by the shell itself before these.
void data_files_load_startup();

// Writes one raw image to `name` in the data folder the same safe way as save_data_file
// (temporary file, then rename); for data/hai.dat. Returns 1 when the file was replaced.
int32_t data_file_write_image(const char* name, const void* data, size_t bytes);

// Range checks applied after every load, exposed for tests and for callers that change the
// records in other ways. Each returns 1 when it changed a value.
int32_t option_sanitize();
int32_t rule_sanitize();
int32_t window_sanitize();
int32_t yaku_table_sanitize();

// While held, the message about files that cannot be read waits; releasing the hold shows what
// waited in one message box. The shell holds it over start-up, so one box names every file.
void data_file_messages_hold(int32_t hold);

// 1 when the file of that code could not be read and its records live in this session instead
// (saves only keep them there).
int32_t data_file_in_session(int32_t data_file);

// Test seam: the next file a save writes (a damaged file's copy first) gets at most `bytes`
// bytes and then fails as on a full disk (negative = no limit). Cleared after that file.
void data_file_fail_next_write_after(int64_t bytes);
// Test seam: the data folder takes no hard links, as a FAT memory stick, until the reset.
void data_file_refuse_links(bool refuse);
// Test seam: reading the data file `name` fails with the error `error` (an errno value) until
// the reset, as a file without read permission does for a user other than root.
void data_file_fail_reads(const char* name, int32_t error);

// Forgets the data folder, which files could not be read, were damaged or not saved, the records
// kept for the session or a later save, what was told, and any pending test failure (for tests).
void data_file_reset();
