// Made-up cases for the test of how CTest reads a test program's entries (entries_test.cpp):
// each suite ends in one way. Not a test of the game; CTest runs it only from that test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/rows.h"

namespace {

TEST(Passing, Passes) { EXPECT_EQ(2, 1 + 1); }

class CannotRunInSetUp : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_SKIP() << "nothing to run on"; }
};
TEST_F(CannotRunInSetUp, NeverGetsHere) { ADD_FAILURE() << "ran after its set-up could not"; }

// A table whose first row cannot run; the rows after it run and pass, or one fails.
void rows(bool last_fails) {
  for (const std::string row : {"cannot", "passes", "last"}) {
    SCOPED_TRACE(row);
    if (!row_runs(row != "cannot", "no such manager here")) continue;
    EXPECT_FALSE(row == "last" && last_fails) << "the row after one that could not run ran";
  }
}
TEST(ARowCannotRun, TheOthersPass) { rows(false); }
TEST(ARowAfterOneThatCannotRun, Fails) { rows(true); }

// Each case an entry of its own.
TEST(EachCase, Passes) { SUCCEED(); }
TEST(EachCase, CannotRun) { GTEST_SKIP() << "nothing to run on"; }

// GoogleTest says a case was skipped as soon as it ends: what comes after still counts.
TEST(SkippedThenFailed, CannotRun) { GTEST_SKIP() << "nothing to run on"; }
TEST(SkippedThenFailed, Fails) { ADD_FAILURE() << "a failure after a skip"; }
TEST(SkippedThenCrashed, CannotRun) { GTEST_SKIP() << "nothing to run on"; }
TEST(SkippedThenCrashed, Crashes) { std::abort(); }

}  // namespace
