// The main of every test program. CTest runs a whole suite in one process, so under the
// sanitizers a failure that would otherwise show only at exit or in a sanitizer's own report
// is tied here to the case that caused it: a leak is looked for after each case, and a
// sanitizer that ends the process says which case was running.
#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define MJ_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MJ_TEST_SANITIZED 1
#endif
#endif

#ifdef MJ_TEST_SANITIZED
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>

namespace {

bool leak_found = false;

const char* running_case(char* buf, size_t size) {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  if (t == nullptr) return "no case (outside the tests)";
  std::snprintf(buf, size, "%s.%s", t->test_suite_name(), t->name());
  return buf;
}

void name_the_dying_case() {
  char buf[512];
  std::fprintf(stderr, "[  DIED    ] %s\n", running_case(buf, sizeof buf));
  std::fflush(stderr);
}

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
  __sanitizer_set_death_callback(name_the_dying_case);
  ::testing::UnitTest::GetInstance()->listeners().Append(new leak_check);
  const int result = RUN_ALL_TESTS();
  return leak_found ? 1 : result;
#else
  return RUN_ALL_TESTS();
#endif
}
