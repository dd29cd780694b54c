#include "records/data_file.h"

#include "state/yaku.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <system_error>
#include <vector>

#include "state/settings.h"
#include "platform/platform.h"
#include "records/seiseki.h"

// The files are the records' memory images, and the files are little-endian.
static_assert(std::endian::native == std::endian::little, "data files are little-endian memory images");
static_assert(OPTION_FILE_BLOCK0_BYTES + OPTION_FILE_BLOCK1_BYTES == sizeof(option_record));
static_assert(sizeof(seiseki) + sizeof(seiseki_riichi) == SEISEKI_FILE_BYTES);

namespace {

std::string data_folder = "data";

int64_t fail_write_after = -1;
bool refuse_links = false;
std::string fail_read_name;
int32_t fail_read_error = 0;

struct file_block {
  void* data;
  size_t bytes;
};

struct data_file_layout {
  const char* name;
  file_block blocks[2];
  int32_t block_count;
};

// Makes the data folder where it is missing. False, with why in *error, when there is no
// folder to write into afterwards.
bool data_folder_made(int32_t* error) {
  std::error_code made, is;
  std::filesystem::create_directories(data_folder, made);
  if (std::filesystem::is_directory(data_folder, is)) return true;
  if (error) *error = made ? made.value() : ENOTDIR;
  return false;
}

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

size_t layout_bytes(const data_file_layout& layout) {
  size_t total = 0;
  for (int32_t i = 0; i < layout.block_count; i++) total += layout.blocks[i].bytes;
  return total;
}

// The records as the file holds them.
void image_of(const data_file_layout& layout, std::vector<unsigned char>& out) {
  out.clear();
  for (int32_t i = 0; i < layout.block_count; i++) {
    const auto* data = static_cast<const unsigned char*>(layout.blocks[i].data);
    out.insert(out.end(), data, data + layout.blocks[i].bytes);
  }
}

// Fills the blocks from the start of an image; a short image fills only the leading bytes.
void fill_blocks(const data_file_layout& layout, const std::vector<unsigned char>& image) {
  size_t at = 0;
  for (int32_t i = 0; i < layout.block_count && at < image.size(); i++) {
    const size_t n = std::min(layout.blocks[i].bytes, image.size() - at);
    std::memcpy(layout.blocks[i].data, image.data() + at, n);
    at += n;
  }
}

// What this run knows of each file.
struct file_state {
  // It exists but could not be read: it is never written in this run.
  bool unreadable = false;
  // A save could not write it, and the run kept the records.
  bool unsaved = false;
  // While either holds, the records loads give back instead of the file's: as a save would
  // have written them.
  std::vector<unsigned char> held;
  // The last load repaired it: a copy of it is kept before the first save replaces it.
  bool damaged = false;
  // The records as last read from it or written to it.
  std::vector<unsigned char> known;
  // Why its last save failed, and whether the player was told that it could not be saved.
  int32_t save_error = 0;
  bool told_unsaved = false;
};
file_state file_states[5];

file_state& state_of(int32_t code) {
  switch (code) {
    case DATA_FILE_SEISEKI: return file_states[0];
    case DATA_FILE_OPTION: return file_states[1];
    case DATA_FILE_YAKU_ONOFF: return file_states[2];
    case DATA_FILE_RULE: return file_states[3];
    default: return file_states[4];
  }
}

// ---- Telling the player about files that cannot be read ----

// Why a file that exists could not be read, when it is not a plain file at all.
constexpr int32_t kNotAPlainFile = -1;

struct unreadable_file {
  std::string path;
  int32_t error;
};
std::vector<unreadable_file> untold;
bool messages_held = false;

std::string reason_text(int32_t error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "読み取りの許可がありません";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    case kNotAPlainFile:
      return "普通のファイルではありません";
    case EIO:
      return "読み込み中にエラーが起きました";
    default:
      return std::string("エラー: ") + std::strerror(error);
  }
}

// Why a save failed, from the last failed step of the write.
int32_t save_error = 0;

std::string save_reason_text(int32_t error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "書き込みの許可がありません";
    case ENOSPC:
    case EDQUOT:
      return "ディスクに空きがありません";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    case EIO:
      return "書き込み中にエラーが起きました";
    default:
      return std::string("エラー: ") + std::strerror(error);
  }
}

void tell_untold() {
  if (untold.empty()) return;
  std::string text = "次のファイルを読み込めませんでした。\n";
  for (const unreadable_file& f : untold) text += "\n" + f.path + "\n（" + reason_text(f.error) + "）\n";
  text += "\n読み込めなかったファイルは上書きせず、そのまま残します。\n";
  text += "今回の変更はゲームを終了すると失われます。";
  untold.clear();
  pf_message_box("データを読み込めませんでした", text.c_str());
}

// The file's path as the player is shown it: whole, from the root.
std::string shown_path(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path where = std::filesystem::absolute(path, ec);
  return ec ? path : where.lexically_normal().string();
}

void note_unreadable(const std::string& path, int32_t error) {
  untold.push_back({shown_path(path), error});
  if (!messages_held) tell_untold();
}

// ---- Reading ----

enum read_outcome { READ_OK, READ_MISSING, READ_UNREADABLE };

// Reads at most `max` bytes of the file into `out`. A file that exists but cannot be read
// (or is no plain file) is told apart from a missing one; *error says why.
read_outcome read_file(const std::string& path, const char* name, size_t max, std::vector<unsigned char>& out,
                       int32_t* error) {
  out.clear();
  if (!fail_read_name.empty() && fail_read_name == name) {
    *error = fail_read_error;
    return READ_UNREADABLE;
  }
  // Without blocking: a pipe of that name must not stop the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    // A data folder that is not a folder cannot hold the file either.
    return (errno == ENOENT || errno == ENOTDIR) ? READ_MISSING : READ_UNREADABLE;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    *error = errno;
    ::close(fd);
    return READ_UNREADABLE;
  }
  if (!S_ISREG(info.st_mode)) {
    *error = S_ISDIR(info.st_mode) ? EISDIR : kNotAPlainFile;
    ::close(fd);
    return READ_UNREADABLE;
  }
  out.resize(max);
  size_t got = 0;
  while (got < max) {
    const ssize_t n = ::read(fd, out.data() + got, max - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = errno;
      ::close(fd);
      out.clear();
      return READ_UNREADABLE;
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return READ_OK;
}

// ---- Writing ----

bool write_all(int fd, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  while (bytes > 0) {
    const ssize_t n = ::write(fd, p, bytes);
    if (n < 0) {
      if (errno == EINTR) continue;
      save_error = errno;
      return false;
    }
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

// A temporary file of this save's own beside `target`: the process id and a counter make the
// name, and creating it fails rather than open one that exists, so two running copies of the
// game never write into the same temporary file.
int create_temp(const std::string& target, std::string& temp) {
  static uint64_t counter = 0;
  for (int32_t attempt = 0; attempt < 100; attempt++) {
    temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      if (fd < 0) save_error = errno;
      return fd;
    }
  }
  save_error = EEXIST;
  return -1;
}

// Makes the renames in the folder of `target` durable.
void sync_folder(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Lets `fill` write a temporary file beside `target` and, only when all of it reached the disk,
// lets `place` put it in its final place; a failed or interrupted save leaves every file as it
// was.
bool write_then_place(const std::string& target, const std::function<bool(int)>& fill,
                      const std::function<bool(const std::string&)>& place) {
  std::string temp;
  const int fd = create_temp(target, temp);
  if (fd < 0) return false;
  bool ok = fill(fd);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    save_error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    save_error = errno;
  }
  ok = ok && place(temp);
  ::unlink(temp.c_str());  // a rename has taken it already; a link leaves it behind
  if (!ok) return false;
  sync_folder(target);
  return true;
}

// The temporary file renamed over `target`.
bool replace_file(const std::string& target, const std::function<bool(int)>& fill) {
  return write_then_place(target, fill, [&target](const std::string& temp) {
    if (::rename(temp.c_str(), target.c_str()) == 0) return true;
    save_error = errno;
    return false;
  });
}

// The test seam: how much the next write may put on the disk (negative = no limit), once.
int64_t take_write_limit() {
  const int64_t limit = fail_write_after;
  fail_write_after = -1;
  return limit;
}

// Writes `bytes` of `data` within `limit` (updated); past it the disk is full.
bool write_limited(int fd, const void* data, size_t bytes, int64_t& limit) {
  if (limit >= 0 && static_cast<uint64_t>(limit) < bytes) {
    write_all(fd, data, static_cast<size_t>(limit));
    save_error = ENOSPC;
    return false;
  }
  if (!write_all(fd, data, bytes)) return false;
  if (limit >= 0) limit -= static_cast<int64_t>(bytes);
  return true;
}

bool write_blocks(const std::string& path, const data_file_layout& layout) {
  int64_t limit = take_write_limit();
  return replace_file(path, [&](int fd) {
    for (int32_t i = 0; i < layout.block_count; i++) {
      if (!write_limited(fd, layout.blocks[i].data, layout.blocks[i].bytes, limit)) return false;
    }
    return true;
  });
}

// Copies of damaged files are never written over: the first is "<file>.damaged", a later one
// takes the first free name of "<file>.damaged.2" and on.
constexpr int32_t kDamagedCopies = 100;

std::string damaged_copy_name(const std::string& path, int32_t n) {
  std::string name = path + ".damaged";
  if (n > 1) {
    name += '.';
    name += std::to_string(n);
  }
  return name;
}

// Keeps a whole copy of the file under a damaged-copy name of its own. True when the copy is
// kept, or when there is no file left to copy.
bool keep_damaged_copy(const std::string& path) {
  const int source = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) {
    save_error = errno;
    return errno == ENOENT;
  }
  int64_t limit = take_write_limit();
  const bool kept = write_then_place(
      path + ".damaged",
      [source, &limit](int fd) {
        unsigned char buffer[65536];
        for (;;) {
          const ssize_t n = ::read(source, buffer, sizeof buffer);
          if (n == 0) return true;
          if (n < 0) {
            if (errno == EINTR) continue;
            save_error = errno;
            return false;
          }
          if (!write_limited(fd, buffer, static_cast<size_t>(n), limit)) return false;
        }
      },
      [&path](const std::string& temp) {
        for (int32_t n = 1; n <= kDamagedCopies; n++) {
          const std::string name = damaged_copy_name(path, n);
          // A hard link fails rather than replace what has the name already.
          if (!refuse_links && ::link(temp.c_str(), name.c_str()) == 0) return true;
          if (!refuse_links && errno == EEXIST) continue;
          // Folders that take no hard links (memory sticks, some network drives): the game is
          // alone in its data folder, so a name found free stays free for the rename.
          struct stat st;
          if (::lstat(name.c_str(), &st) == 0) continue;
          if (::rename(temp.c_str(), name.c_str()) == 0) return true;
          save_error = errno;
          return false;
        }
        // Every name is taken: the copies kept stay, and the save goes on without one more.
        return true;
      });
  ::close(source);
  return kept;
}

// Temporary files left by runs that were killed in the middle of a save: "<file>.<pid>-<n>.tmp"
// whose process no longer exists.
void remove_stale_temps() {
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(data_folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".tmp") != 0) continue;
    const std::string stem = name.substr(0, name.size() - 4);
    const size_t dot = stem.rfind('.');
    if (dot == std::string::npos) continue;
    const std::string tag = stem.substr(dot + 1);  // "<pid>-<n>"
    const size_t dash = tag.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == tag.size()) continue;
    if (tag.find_first_not_of("0123456789-") != std::string::npos || tag.find('-', dash + 1) != std::string::npos) {
      continue;
    }
    const long pid = std::strtol(tag.c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its run is still going
    stale.push_back(it->path());
  }
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

// One field's allowed values: min..max, or 0 and min..max when zero_too is set.
struct field_range {
  int32_t index;
  int32_t min;
  int32_t max;
  bool zero_too;
};

bool sanitize_fields(int32_t* fields, const int32_t* defaults, const field_range* ranges, size_t count) {
  bool changed = false;
  for (size_t i = 0; i < count; i++) {
    const field_range& r = ranges[i];
    const int32_t v = fields[r.index];
    const bool in_range = (v >= r.min && v <= r.max) || (r.zero_too && v == 0);
    if (!in_range) {
      fields[r.index] = defaults[r.index];
      changed = true;
    }
  }
  return changed;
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

int32_t data_dir_ensure() { return data_folder_made(nullptr) ? 1 : 0; }

std::string data_file_path(const char* name) { return (std::filesystem::path(data_folder) / name).string(); }

int32_t option_sanitize() {
  return sanitize_fields(reinterpret_cast<int32_t*>(&option), reinterpret_cast<const int32_t*>(&OPTION_DEFAULTS),
                         OPTION_RANGES, std::size(OPTION_RANGES))
             ? 1
             : 0;
}

int32_t rule_sanitize() {
  // Every rule is on or off.
  auto* fields = reinterpret_cast<int32_t*>(&rule);
  const auto* defaults = reinterpret_cast<const int32_t*>(&RULE_DEFAULTS);
  int32_t changed = 0;
  for (size_t i = 0; i < sizeof(rule_record) / 4; i++) {
    if (fields[i] != 0 && fields[i] != 1) {
      fields[i] = defaults[i];
      changed = 1;
    }
  }
  return changed;
}

int32_t window_sanitize() {
  // The position is wherever the window was; the two flags are on or off.
  int32_t changed = 0;
  for (int32_t* flag : {&window_settings.fullscreen, &window_settings.clean_exit}) {
    if (*flag != 0 && *flag != 1) {
      *flag = 0;
      changed = 1;
    }
  }
  return changed;
}

int32_t yaku_table_sanitize() {
  int32_t changed = 0;
  auto repair = [&changed](int32_t& field, bool valid, int32_t initial) {
    if (valid) return;
    field = initial;
    changed = 1;
  };
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) {
    yaku_setting& e = yaku_table[n];
    const yaku_setting& d = YAKU_TABLE_INITIAL[n];
    const int32_t max = yaku_enabled_max(n);
    repair(e.han_menzen, yaku_han_valid(n, e.han_menzen), d.han_menzen);
    repair(e.han_naki, yaku_han_valid(n, e.han_naki), d.han_naki);
    repair(e.enabled, e.enabled >= 0 && e.enabled <= max, d.enabled);
    repair(e.default_enabled, e.default_enabled >= 0 && e.default_enabled <= max, d.default_enabled);
  }
  return changed;
}

namespace {

int32_t sanitize(int32_t code) {
  switch (code) {
    case DATA_FILE_SEISEKI: return seiseki_sanitize();
    case DATA_FILE_OPTION: return option_sanitize();
    case DATA_FILE_YAKU_ONOFF: return yaku_table_sanitize();
    case DATA_FILE_RULE: return rule_sanitize();
    case DATA_FILE_WINDOW: return window_sanitize();
    default: return 0;
  }
}

}  // namespace

int32_t load_data_file(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return 0;
  file_state& state = state_of(code);
  if (code == DATA_FILE_SEISEKI) seiseki_clear();
  // The file is not to be read, or older than the records kept when it could not be saved.
  if (state.unreadable || state.unsaved) {
    fill_blocks(layout, state.held);
    return 0;
  }
  const std::string path = data_file_path(layout.name);
  std::vector<unsigned char> bytes;
  int32_t error = 0;
  switch (read_file(path, layout.name, layout_bytes(layout), bytes, &error)) {
    case READ_OK:
      fill_blocks(layout, bytes);
      state.damaged = sanitize(code) != 0;
      image_of(layout, state.known);
      return 1;
    case READ_MISSING:
      state.damaged = false;
      sanitize(code);
      return 0;
    case READ_UNREADABLE:
      // From now on the session keeps the records: as last read or written, or else as a
      // missing file leaves them.
      state.unreadable = true;
      state.damaged = false;
      if (!state.known.empty()) {
        fill_blocks(layout, state.known);
      } else {
        sanitize(code);
      }
      image_of(layout, state.held);
      note_unreadable(path, error);
      return 0;
  }
  return 0;
}

int32_t save_data_file(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return 0;
  file_state& state = state_of(code);
  if (state.unreadable) {
    image_of(layout, state.held);
    return 0;
  }
  save_error = 0;
  const std::string path = data_file_path(layout.name);
  bool written = data_folder_made(&save_error);
  if (written && state.damaged) {
    written = keep_damaged_copy(path);
    if (written) state.damaged = false;
  }
  written = written && write_blocks(path, layout);
  if (!written) {
    state.save_error = save_error != 0 ? save_error : EIO;
    return 0;
  }
  image_of(layout, state.known);
  state.unsaved = false;
  state.held.clear();
  return 1;
}

void data_file_keep_unsaved(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return;
  file_state& state = state_of(code);
  state.unsaved = true;
  image_of(layout, state.held);
}

int32_t data_file_unsaved(int32_t code) {
  data_file_layout layout;
  return layout_of(code, layout) && state_of(code).unsaved ? 1 : 0;
}

void data_file_tell_unsaved(int32_t code) {
  data_file_layout layout;
  if (!layout_of(code, layout)) return;
  file_state& state = state_of(code);
  // A file that could not be read was named at start-up, with what that means.
  if (state.unreadable || state.told_unsaved) return;
  state.told_unsaved = true;
  std::string text = "次のファイルを保存できませんでした。\n\n";
  text += shown_path(data_file_path(layout.name)) + "\n（" + save_reason_text(state.save_error) + "）\n\n";
  text += "保存できなかった内容はゲームを終了すると失われます。";
  pf_message_box("データを保存できませんでした", text.c_str());
}

void data_files_load_startup() {
  data_dir_ensure();
  remove_stale_temps();
  for (int32_t code : {DATA_FILE_SEISEKI, DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    load_data_file(code);
  }
}

int32_t data_file_write_image(const char* name, const void* data, size_t bytes) {
  if (!name || !data_dir_ensure()) return 0;
  data_file_layout layout = {name, {{const_cast<void*>(data), bytes}, {nullptr, 0}}, 1};
  return write_blocks(data_file_path(name), layout) ? 1 : 0;
}

void data_file_messages_hold(int32_t hold) {
  messages_held = hold != 0;
  if (!messages_held) tell_untold();
}

int32_t data_file_in_session(int32_t code) {
  data_file_layout layout;
  return layout_of(code, layout) && state_of(code).unreadable ? 1 : 0;
}

void data_file_fail_next_write_after(int64_t bytes) { fail_write_after = bytes; }

void data_file_refuse_links(bool refuse) { refuse_links = refuse; }

void data_file_fail_reads(const char* name, int32_t error) {
  fail_read_name = name ? name : "";
  fail_read_error = error;
}

void data_file_reset() {
  data_folder = "data";
  fail_write_after = -1;
  refuse_links = false;
  fail_read_name.clear();
  fail_read_error = 0;
  for (file_state& state : file_states) state = file_state{};
  save_error = 0;
  untold.clear();
  messages_held = false;
}
