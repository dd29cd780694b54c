// The folders are layers: a library's sources may include headers of their own folder and of
// the folders below it in the build's order, never of a folder above or beside-and-later, nor
// of tools or tests. Scans the source tree itself, so a new include that points up fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> layer_order() {
  std::vector<std::string> out;
  std::stringstream ss(MJ_LAYER_ORDER);
  std::string item;
  while (std::getline(ss, item, ',')) out.push_back(item);
  return out;
}

// The layer of a path inside the source tree ("ai/base/x.h" -> index of "ai/base"), -1 when
// it is in no library folder.
int layer_of(const std::vector<std::string>& order, const std::string& path) {
  int best = -1;
  size_t best_len = 0;
  for (size_t i = 0; i < order.size(); i++) {
    const std::string prefix = order[i] + "/";
    if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > best_len &&
        path.find('/', prefix.size()) == std::string::npos) {
      best = static_cast<int>(i);
      best_len = prefix.size();
    }
  }
  return best;
}

// The path of a `#include "..."` line, or "" for any other line.
std::string quoted_include(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  const size_t open = line.find('"', i + 7);
  if (open == std::string::npos || line.find_first_not_of(" \t", i + 7) != open) return "";
  const size_t close = line.find('"', open + 1);
  return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

struct violation {
  std::string file;
  std::string include;
};

std::vector<violation> scan(const fs::path& root, const std::vector<std::string>& order) {
  std::vector<violation> out;
  for (size_t i = 0; i < order.size(); i++) {
    const fs::path dir = root / order[i];
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".def")) continue;
      const std::string rel = order[i] + "/" + entry.path().filename().string();
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        const std::string inc = quoted_include(line);
        if (inc.empty()) continue;
        if (inc.find('/') == std::string::npos) continue;  // not a project path
        const int to = layer_of(order, inc);
        if (to < 0 || to > static_cast<int>(i)) out.push_back({rel, inc});
      }
    }
  }
  return out;
}

TEST(Layers, EveryIncludeOfTheLibrariesPointsDown) {
  const auto order = layer_order();
  ASSERT_GT(order.size(), 10u);
  const auto found = scan(MJ_SOURCE_DIR, order);
  for (const violation& v : found) ADD_FAILURE() << v.file << " includes " << v.include;
}

// The drawing only reads: draw/ and the statistics pages never see the sound requests (the
// call-out voices are requested by the frame's tick). Their writes to the state are held by
// the frame's checking mode (SelfPlayPixels, FrameRest).
TEST(Layers, TheDrawingFoldersRequestNoSound) {
  for (const char* dir : {"draw", "records/pages"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(MJ_SOURCE_DIR) / dir)) {
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line))
        EXPECT_NE("state/sound_requests.h", quoted_include(line)) << entry.path().filename().string();
    }
  }
}

// The scan itself: a fixture tree with one include down, one up and one into tools.
TEST(Layers, TheScanFindsIncludesThatPointUp) {
  const fs::path root = fs::temp_directory_path() / ("mj_layers_probe_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "low");
  fs::create_directories(root / "high");
  std::ofstream(root / "low" / "a.h") << "#pragma once\n#include \"high/b.h\"\n#include <vector>\n";
  std::ofstream(root / "high" / "b.cpp") << "#include \"low/a.h\"\n#include \"high/b.h\"\n";
  std::ofstream(root / "high" / "c.cpp") << "  #include \"tools/x/y.h\"\n";
  const auto found = scan(root, {"low", "high"});
  fs::remove_all(root);
  ASSERT_EQ(2u, found.size());
  EXPECT_EQ("low/a.h", found[0].file);
  EXPECT_EQ("high/b.h", found[0].include);
  EXPECT_EQ("high/c.cpp", found[1].file);
  EXPECT_EQ("tools/x/y.h", found[1].include);
}

}  // namespace
