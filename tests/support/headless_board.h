// The headless platform with the sheets the build painted, for tests that draw the board.
#pragma once
#include <gtest/gtest.h>

#include "draw/graphics.h"
#include "platform/platform.h"

inline void headless_board_start() {
  ASSERT_TRUE(pf_start(PF_DRIVER_HEADLESS)) << pf_last_error();
  pf_set_base_dir(MJ_RUNTIME_DIR "/");
  ASSERT_EQ(1, init_graphics()) << "the build paints res/122.bmp .. res/144.bmp";
}

inline void headless_board_stop() {
  graphics_release();
  pf_stop();
}

// The same for a whole test program.
class HeadlessBoardEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { headless_board_start(); }
  void TearDown() override { headless_board_stop(); }
};
