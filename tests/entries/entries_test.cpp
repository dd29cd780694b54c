// CTest shows each entry of a test program as it ran: passed, failed, or skipped where something
// could not run here and nothing failed, never "Passed" for a case that did not run. The entries
// of a program of made-up cases (entries_fixture.cpp) are written by the script that writes every
// test program's, and CTest is run on them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs a command; what it printed.
std::string run(const std::string& command, const fs::path& output) {
  std::system((command + " >'" + output.string() + "' 2>&1").c_str());
  return read_text(output);
}

// "name -> status" of each entry CTest ran: "Passed" from its line as it ran, or the reason its
// closing lists give for an entry that did not pass ("Skipped", "Failed", "Subprocess aborted").
std::map<std::string, std::string> statuses(const std::string& said) {
  std::map<std::string, std::string> got;
  static const std::regex passed(R"(Test +#[0-9]+: (\S+) \.+ +Passed )");
  static const std::regex listed(R"(^\s+[0-9]+ - (\S+) \((.*)\)$)");
  std::istringstream in(said);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, passed)) got[m[1]] = "Passed";
    if (std::regex_search(l, m, listed)) got[m[1]] = m[2];
  }
  return got;
}

TEST(TestEntries, CTestShowsWhatRanWhatFailedAndWhatCouldNotRun) {
  const fs::path dir = fs::temp_directory_path() / ("mj_entries_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string written = run(std::string("'") + MJ_CMAKE + "' -DPROGRAM='" + MJ_FIXTURE +
                                       "' -DPREFIX=fixture -DOUTPUT='" + (dir / "entries.cmake").string() +
                                       "' -DWORKDIR='" + dir.string() + "' -DTIMEOUT=60 -DEACH_CASE=EachCase -P '" +
                                       MJ_ENTRIES_SCRIPT + "'",
                                   dir / "written.txt");
  ASSERT_TRUE(fs::exists(dir / "entries.cmake")) << written;
  std::ofstream(dir / "CTestTestfile.cmake") << "include(entries.cmake)\n";

  const std::string said = run(std::string("cd '") + dir.string() + "' && '" + MJ_CTEST + "'", dir / "said.txt");
  const std::map<std::string, std::string> want = {
      {"fixture/Passing", "Passed"},
      {"fixture/CannotRunInSetUp", "Skipped"},
      {"fixture/ARowCannotRun", "Skipped"},
      {"fixture/ARowAfterOneThatCannotRun", "Failed"},
      {"fixture/EachCase.Passes", "Passed"},
      {"fixture/EachCase.CannotRun", "Skipped"},
      {"fixture/SkippedThenFailed", "Failed"},
      {"fixture/SkippedThenCrashed", "Subprocess aborted"},
  };
  EXPECT_EQ(want, statuses(said)) << said;
  // What did not run, and why, is in the entry's output.
  const std::string log = read_text(dir / "Testing" / "Temporary" / "LastTest.log");
  EXPECT_NE(std::string::npos, log.find("no such manager here")) << log;
  EXPECT_NE(std::string::npos, log.find("[ NOT RUN  ] 1 of 1 cases could not run here; none failed")) << log;
  fs::remove_all(dir);
}

}  // namespace
