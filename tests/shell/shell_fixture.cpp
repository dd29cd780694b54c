/*
 * Gives each test its own program folder under the system temp directory, points the data module
 * and the headless platform at it, and drives the shell by feeding it platform events. SetUp links
 * res/, wave/ and voice/ entry by entry, links the pattern table into data/, resets the globals
 * and starts the platform; open() must come before any event is sent. A file-local vector collects
 * the shell's trace steps through shell_trace_hook, and trace() and trace_count() read it.
 * kill_run and restart end a run and begin another in the same folder, reapplying any displays set
 * earlier.
 */
#include "tests/shell/shell_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "records/data_file.h"
#include "state/settings.h"
#include "app/shell.h"
#include "state/shell_state.h"
#include "app/shell_trace.h"
#include "state/sound_requests.h"
#include "core/suit_pattern.h"
#include "state/match_state.h"
#include "state/checker_state.h"
#include "platform/headless.h"
#include "records/seiseki.h"

namespace fs = std::filesystem;

namespace {
// Shared by every test in the process; cleared at SetUp and again at the end of open(), so
// start-up steps never count.
std::vector<std::string> trace_steps;
void record_step(const char* step) { trace_steps.emplace_back(step); }
}  // namespace

// Run at SetUp, kill_run and restart so that each run begins from the same globals as a new
// process; the three suit-pattern counters have no reset call and are zeroed directly.
void reset_program_globals() {
  shell_reset();
  shell_state_reset();
  sound_requests_reset();
  settings_reset();
  match_state_reset();
  seiseki_reset();
  agari_checker_reset();
  suit_pattern_candidate = suit_pattern_count = suit_pattern_done = 0;
}

void ShellTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id, suite and test name keep parallel processes and tests out of each other's
  // folders.
  root_ = fs::temp_directory_path() /
          ("mj_shell_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
  // Clears what an earlier process with the same id may have left.
  fs::remove_all(root_);
  fs::create_directories(root_ / "data");
  // Links are made per entry, so leave_out can drop one file without touching the build's run-time
  // folder.
  for (const char* folder : {"res", "wave", "voice"}) link_tree(folder);
  fs::create_symlink(fs::path(MJ_RUNTIME_DIR) / "data" / "hai.dat", root_ / "data" / "hai.dat");
  data_file_reset();
  data_dir_set((root_ / "data").string().c_str());
  reset_program_globals();
  trace_steps.clear();
  start_platform();
}

void ShellTest::TearDown() {
  // A run that is open but not finished is discarded, so its state does not reach the next test.
  if (opened_ && !shell_finished()) shell_discard();
  // The hook points at functions of this test binary and must not fire after the test.
  shell_trace_hook = nullptr;
  pf_stop();
  data_file_reset();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing during teardown.
  fs::remove_all(root_, ec);
}

void ShellTest::start_platform() {
  // ASSERT in a void helper only returns from this helper; the message carries the platform's last
  // error.
  ASSERT_TRUE(pf_start(PF_DRIVER_HEADLESS)) << pf_last_error();
  pf_set_base_dir(root_.string().c_str());
  // Displays remembered by set_displays are given to every newly started platform; otherwise the
  // driver keeps its default.
  if (displays_set_) pf_headless_set_displays(displays_);
}

void ShellTest::set_displays(const std::vector<pf_rect>& displays) {
  displays_ = displays;
  displays_set_ = true;
  if (pf_started()) pf_headless_set_displays(displays_);
}

void ShellTest::link_tree(const char* folder) {
  fs::create_directories(root_ / folder);
  for (const auto& entry : fs::directory_iterator(fs::path(MJ_RUNTIME_DIR) / folder)) {
    fs::create_symlink(entry.path(), root_ / folder / entry.path().filename());
  }
}

// Removing a symlink removes only the link, never the run-time file it points to; a missing path
// is not an error.
void ShellTest::leave_out(const std::string& relative) { fs::remove(root_ / relative); }

void ShellTest::write_data(const char* name, const void* bytes, size_t size) {
  std::ofstream out(root_ / "data" / name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

std::vector<unsigned char> ShellTest::read_data(const char* name) const {
  std::ifstream in(root_ / "data" / name, std::ios::binary);
  // An unopened stream reads as empty, so a missing file gives an empty vector.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void ShellTest::write_window_file(int32_t x, int32_t y, int32_t fullscreen, int32_t clean_exit) {
  // Four native-order int32 values, 16 bytes, in the order window_file returns them.
  const int32_t fields[4] = {x, y, fullscreen, clean_exit};
  write_data("window.dat", fields, sizeof fields);
}

std::vector<int32_t> ShellTest::window_file() const {
  const std::vector<unsigned char> bytes = read_data("window.dat");
  // Any other size, a missing file included, counts as no file; write_window_file(70, 80, 0, 1)
  // reads back as {70, 80, 0, 1}.
  if (bytes.size() != 16) return {};
  std::vector<int32_t> fields(4);
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<unsigned char*>(fields.data()));
  return fields;
}

void ShellTest::open() {
  shell_trace_hook = record_step;
  int32_t exit_code = 0;
  // Set before the ASSERT so that TearDown still discards a run whose start-up failed half way.
  opened_ = true;
  ASSERT_TRUE(shell_open(&exit_code)) << "exit code " << exit_code;
  ASSERT_TRUE(pf_headless_window_shown());
  // Tests see only the steps that follow start-up.
  trace_steps.clear();
}

void ShellTest::kill_run() {
  if (opened_ && !shell_finished()) shell_discard();
  opened_ = false;
  pf_stop();
  reset_program_globals();
}

void ShellTest::restart(bool mode_available) {
  if (opened_ && !shell_finished()) shell_discard();
  opened_ = false;
  // kill_run may already have stopped the platform.
  if (pf_started()) pf_stop();
  reset_program_globals();
  start_platform();
  // Set after the platform starts and before shell_open, so the start-up sees it.
  pf_headless_set_fullscreen_available(mode_available);
  open();
}

void ShellTest::send(const pf_event& ev) { handle_event(ev); }

void ShellTest::frame() {
  // The next tick of the virtual clock, as the loop would get it.
  pf_event ev;
  // Events queued ahead of the next frame are handled first, in order; the loop stops at the first
  // frame event, which is then handled once.
  do {
    pf_wait_event(&ev);
    if (ev.type != PF_EVENT_FRAME) handle_event(ev);
  } while (ev.type != PF_EVENT_FRAME);
  handle_event(ev);
}

void ShellTest::key(int32_t k, bool alt) {
  // Zero-initialised, so fields this event does not use stay 0.
  pf_event ev{};
  ev.type = PF_EVENT_KEY_DOWN;
  ev.key = k;
  ev.alt = alt ? 1 : 0;
  send(ev);
}

void ShellTest::click(int32_t x, int32_t y, int32_t button) {
  pf_event ev{};
  ev.type = PF_EVENT_MOUSE_DOWN;
  ev.x = x;
  ev.y = y;
  ev.button = button;
  send(ev);
}

void ShellTest::move_mouse(int32_t x, int32_t y) {
  pf_event ev{};
  ev.type = PF_EVENT_MOUSE_MOVE;
  ev.x = x;
  ev.y = y;
  send(ev);
}

void ShellTest::close() {
  pf_event ev{};
  ev.type = PF_EVENT_CLOSE;
  send(ev);
}

// Returned by reference so that tests can clear it between phases.
std::vector<std::string>& ShellTest::trace() { return trace_steps; }

int32_t ShellTest::trace_count(const char* step) {
  // Each element is a std::string compared by content with the C string.
  return static_cast<int32_t>(std::count(trace_steps.begin(), trace_steps.end(), step));
}
