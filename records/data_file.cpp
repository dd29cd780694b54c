#include "records/data_file.h"

#include "state/yaku.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "state/settings.h"
#include "records/seiseki.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

// The files are the records' memory images, and the files are little-endian.
static_assert(std::endian::native == std::endian::little, "data files are little-endian memory images");
static_assert(OPTION_FILE_BLOCK0_BYTES + OPTION_FILE_BLOCK1_BYTES == sizeof(option_record));
static_assert(sizeof(seiseki) + sizeof(seiseki_riichi) == SEISEKI_FILE_BYTES);

namespace {

std::string data_folder = "data";


int64_t fail_write_after = -1;

struct file_block {
  void* data;
  size_t bytes;
};

struct data_file_layout {
  const char* name;
  file_block blocks[2];
  int32_t block_count;
};

// Each file's blocks in file order; false for a code without a file (or the yaku table before
// it is registered).
bool layout_of(int32_t code, data_file_layout& out) {
  switch (code) {
    case DATA_FILE_SEISEKI:
      out = {"seiseki.dat", {{seiseki, sizeof seiseki}, {seiseki_riichi, sizeof seiseki_riichi}}, 2};
      return true;
    case DATA_FILE_OPTION: {
      auto* bytes = reinterpret_cast<unsigned char*>(&option);
      out = {"option.dat",
             {{bytes, OPTION_FILE_BLOCK0_BYTES}, {bytes + OPTION_FILE_BLOCK0_BYTES, OPTION_FILE_BLOCK1_BYTES}},
             2};
      return true;
    }
    case DATA_FILE_YAKU_ONOFF:
      out = {"yaku_onoff.dat", {{yaku_table, sizeof yaku_table}, {nullptr, 0}}, 1};
      return true;
    case DATA_FILE_RULE:
      out = {"rule.dat", {{&rule, sizeof rule}, {nullptr, 0}}, 1};
      return true;
    case DATA_FILE_WINDOW:
      out = {"window.dat", {{&window_settings, sizeof window_settings}, {nullptr, 0}}, 1};
      return true;
    default:
      return false;
  }
}

// Reads each block up to its size; a short file fills only its leading bytes.
bool read_blocks(const std::string& path, const data_file_layout& layout) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  for (int32_t i = 0; i < layout.block_count; i++) {
    const file_block& b = layout.blocks[i];
    if (std::fread(b.data, 1, b.bytes, f) < b.bytes) break;
  }
  std::fclose(f);
  return true;
}

// Writes every block whole to a temporary file beside the target and renames it over the
// target only when all of it reached the disk.
bool write_blocks(const std::string& path, const data_file_layout& layout) {
  const std::string temp = path + ".tmp";
  int64_t limit = fail_write_after;
  fail_write_after = -1;

  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  for (int32_t i = 0; i < layout.block_count && ok; i++) {
    const file_block& b = layout.blocks[i];
    size_t want = b.bytes;
    if (limit >= 0 && static_cast<uint64_t>(limit) < want) {
      want = static_cast<size_t>(limit);
      ok = false;
    }
    if (std::fwrite(b.data, 1, want, f) != want) ok = false;
    if (limit >= 0) limit -= static_cast<int64_t>(want);
  }
  if (std::fflush(f) != 0) ok = false;
#if defined(__unix__) || defined(__APPLE__)
  if (ok && fsync(fileno(f)) != 0) ok = false;
#endif
  if (std::fclose(f) != 0) ok = false;

  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// One field's allowed values: min..max, or 0 and min..max when zero_too is set.
struct field_range {
  int32_t index;
  int32_t min;
  int32_t max;
  bool zero_too;
};

void sanitize_fields(int32_t* fields, const int32_t* defaults, const field_range* ranges, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const field_range& r = ranges[i];
    const int32_t v = fields[r.index];
    const bool in_range = (v >= r.min && v <= r.max) || (r.zero_too && v == 0);
    if (!in_range) fields[r.index] = defaults[r.index];
  }
}

// The values each option can take from its screen line, key or menu. Fields that nothing reads
// ([9], [15], [16], [18], [23]) keep whatever the file holds.
constexpr field_range OPTION_RANGES[] = {
    {0, 0, 1, false},   {1, 0, 1, false},   {2, 0, 6, false},   {3, 0, 1, false},
    {4, 0, 1, false},   {5, 0, 1, false},   {6, 0, 1, false},   {7, 0, 1, false},
    {8, 0, 1, false},   {10, 0, 1, false},  {11, 0, 1, false},  {12, 0, 1, false},
    {13, 0, 1, false},  {14, 0, 1, false},  {17, 0, 5, false},  {19, 0, 1, false},
    {20, 0, 2, false},  {21, 5, 15, true},  {22, 5, 15, true},  {24, 0, 1, false},
    {25, 0, 1, false},  {26, 0, 1, false},  {27, 0, 1, false},  {28, 0, 1, false},
    {29, 0, 1, false},  {30, 0, 1, false},  {31, 0, 1, false},  {32, 0, 1, false},
};

int32_t yaku_enabled_max(int32_t number) {
  switch (number) {
    case YAKU_SHIISANPUTA:  // level 0-5, its text chosen by value
    case YAKU_RENHOU:       // level 0-5
      return 5;
    case YAKU_PAARENCHAN:  // 0 off, 1 needs another yaku, 2 always
      return 2;
    default:
      return 1;
  }
}

bool yaku_han_valid(int32_t number, int32_t han) {
  // The value-tile and dora entries hold counts the scorer writes before every use.
  if (number == YAKU_YAKUHAI || number == YAKU_DORA) return han >= 0 && han <= YAKU_HAN_YAKUMAN;
  return (han >= 0 && han <= 13) || han == YAKU_HAN_YAKUMAN;
}

}  // namespace

void data_dir_set(const char* path) { data_folder = (path && *path) ? path : "data"; }

const std::string& data_dir() { return data_folder; }

int32_t data_dir_ensure() {
  std::error_code ec;
  std::filesystem::create_directories(data_folder, ec);
  return std::filesystem::is_directory(data_folder, ec) ? 1 : 0;
}

std::string data_file_path(const char* name) { return (std::filesystem::path(data_folder) / name).string(); }

void option_sanitize() {
  sanitize_fields(reinterpret_cast<int32_t*>(&option), reinterpret_cast<const int32_t*>(&OPTION_DEFAULTS),
                  OPTION_RANGES, std::size(OPTION_RANGES));
}

void rule_sanitize() {
  // Every rule is on or off.
  auto* fields = reinterpret_cast<int32_t*>(&rule);
  const auto* defaults = reinterpret_cast<const int32_t*>(&RULE_DEFAULTS);
  for (size_t i = 0; i < sizeof(rule_record) / 4; i++) {
    if (fields[i] != 0 && fields[i] != 1) fields[i] = defaults[i];
  }
}

void window_sanitize() {
  // The position is wherever the window was; the two flags are on or off.
  if (window_settings.fullscreen != 0 && window_settings.fullscreen != 1) window_settings.fullscreen = 0;
  if (window_settings.clean_exit != 0 && window_settings.clean_exit != 1) window_settings.clean_exit = 0;
}

void yaku_table_sanitize() {
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) {
    yaku_setting& e = yaku_table[n];
    const yaku_setting& d = YAKU_TABLE_INITIAL[n];
    if (!yaku_han_valid(n, e.han_menzen)) e.han_menzen = d.han_menzen;
    if (!yaku_han_valid(n, e.han_naki)) e.han_naki = d.han_naki;
    const int32_t max = yaku_enabled_max(n);
    if (e.enabled < 0 || e.enabled > max) e.enabled = d.enabled;
    if (e.default_enabled < 0 || e.default_enabled > max) e.default_enabled = d.default_enabled;
  }
}

int32_t load_data_file(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return 0;
  if (code == DATA_FILE_SEISEKI) seiseki_clear();
  const bool opened = read_blocks(data_file_path(layout.name), layout);
  switch (code) {
    case DATA_FILE_SEISEKI: seiseki_sanitize(); break;
    case DATA_FILE_OPTION: option_sanitize(); break;
    case DATA_FILE_YAKU_ONOFF: yaku_table_sanitize(); break;
    case DATA_FILE_RULE: rule_sanitize(); break;
    case DATA_FILE_WINDOW: window_sanitize(); break;
  }
  return opened ? 1 : 0;
}

int32_t save_data_file(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return 0;
  if (!data_dir_ensure()) return 0;
  return write_blocks(data_file_path(layout.name), layout) ? 1 : 0;
}

void data_files_load_startup() {
  data_dir_ensure();
  for (int32_t code : {DATA_FILE_SEISEKI, DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    load_data_file(code);
  }
}

int32_t data_file_write_image(const char* name, const void* data, size_t bytes) {
  if (!name || !data_dir_ensure()) return 0;
  data_file_layout layout = {name, {{const_cast<void*>(data), bytes}, {nullptr, 0}}, 1};
  return write_blocks(data_file_path(name), layout) ? 1 : 0;
}


void data_file_fail_next_write_after(int64_t bytes) { fail_write_after = bytes; }

void data_file_reset() {
  data_folder = "data";
  fail_write_after = -1;
}
