// A program folder of its own for every test (the tests run in parallel processes): res/,
// wave/ and voice/ linked file by file from the build's run-time folder, and a data/ folder
// holding the pattern table unless a test leaves it out. The headless platform runs there.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The folder layout; call before open().
  void leave_out(const std::string& relative);  // e.g. "wave/dora.wav" or "data/hai.dat"
  void write_data(const char* name, const void* bytes, size_t size);
  std::vector<unsigned char> read_data(const char* name) const;
  void write_window_file(int32_t x, int32_t y, int32_t fullscreen, int32_t clean_exit);
  std::vector<int32_t> window_file() const;  // the four fields, empty when missing

  // Program entry; ASSERTs that the window is up.
  void open();
  // What a killed run leaves: the platform and memory go, no file is written. Then the
  // globals are back to program start, as in a new process.
  void kill_run();
  // A new run of the program in the same folder (after kill_run or a shut-down), on a
  // display with or without the full-screen mode.
  void restart(bool mode_available = true);
  // The displays of this and every later run (default: the headless driver's one display of
  // 1920 x 1080); an empty list is a platform that cannot tell its displays.
  void set_displays(const std::vector<pf_rect>& displays);

  void send(const pf_event& ev);
  void frame();
  void key(int32_t key, bool alt = false);
  void click(int32_t x, int32_t y, int32_t button = PF_BUTTON_LEFT);
  void move_mouse(int32_t x, int32_t y);
  void close();

  // The trace of the shell's steps since the last clear.
  static std::vector<std::string>& trace();
  static int32_t trace_count(const char* step);

  std::filesystem::path root_;

 private:
  void link_tree(const char* folder);
  void start_platform();
  bool opened_ = false;
  std::vector<pf_rect> displays_;
  bool displays_set_ = false;
};

// Every global the shell touches back to program start.
void reset_program_globals();
