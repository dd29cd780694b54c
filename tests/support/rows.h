// A row of a test's table that cannot run here (a window manager that is not installed, say):
// the reason is told, the test reads as skipped rather than passed, and the rows after it still
// run. A failure in any row still fails the test. Call it and go on to the next row:
//
//   if (!x.ok()) { row_cannot_run("no window manager " + name); continue; }
#pragma once
#include <gtest/gtest.h>

#include <string>

inline void row_cannot_run(const std::string& why) { GTEST_SKIP() << why; }
