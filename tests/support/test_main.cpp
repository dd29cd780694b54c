// The main of every test program. CTest runs a whole suite in one process: a case that ends
// the process is named by GoogleTest's "[ RUN      ]" line just before the report, but a
// leak would show only at the exit of the process. Under the sanitizers a leak is therefore
// looked for after each case, and the case that left it is named.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

void say_what_did_not_run() {
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  if (run.skipped_test_count() == 0) return;
  std::fflush(stderr);
  std::printf("[ NOT RUN  ] %d of %d cases could not run here; none failed\n", run.skipped_test_count(),
              run.test_to_run_count());
  std::fflush(stdout);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define MJ_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MJ_TEST_SANITIZED 1
#endif
#endif

#ifdef MJ_TEST_SANITIZED
#include <sanitizer/lsan_interface.h>

namespace {

bool leak_found = false;

// Looks for leaks after each case until the first is found: the report then names it, and
// the cases after it are not blamed for the same blocks.
class leak_check : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& t) override {
    if (leak_found || __lsan_do_recoverable_leak_check() == 0) return;
    leak_found = true;
    std::fflush(stderr);
    std::printf("[  LEAKED  ] %s.%s\n", t.test_suite_name(), t.name());
    std::fflush(stdout);
  }
};

}  // namespace
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef MJ_TEST_SANITIZED
  ::testing::UnitTest::GetInstance()->listeners().Append(new leak_check);
  int result = RUN_ALL_TESTS() != 0 || leak_found ? 1 : 0;
  // A leak left by no case (in the program's own statics, say) would otherwise show only at the
  // exit, after the line that reads as skipped, and CTest would believe that line.
  if (result == 0 && __lsan_do_recoverable_leak_check() != 0) result = 1;
#else
  const int result = RUN_ALL_TESTS();
#endif
  if (result == 0) say_what_did_not_run();
  return result;
}
