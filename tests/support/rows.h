// A row of a test's table that cannot run here (a window manager that is not installed, say):
// the reason is told, the test reads as skipped rather than passed, and the rows after it still
// run. A failure in any row still fails the test. In the loop over the rows:
//
//   if (!row_runs(x.ok(), "no window manager " + name)) continue;
#pragma once
#include <gtest/gtest.h>

#include <string>

// `can_run`, and when it is false the row said not to run, for `why_not`.
inline bool row_runs(bool can_run, const std::string& why_not) {
  if (can_run) return true;
  // A skip recorded here ends this function only: the test goes on with the next row.
  [&] { GTEST_SKIP() << why_not; }();
  return false;
}
