#include <cstdio>

#include "core/suit_pattern.h"
#include "screens_fixture.h"

namespace {

// One frame of the scene: its step, then its picture.
void data_build_frame() {
  scene_data_build();
  data_build_draw();
}


using menus_test::read_file;
using menus_test::Screens;

class DataBuild : public Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    suit_pattern_reset();
    scene_code = SCENE_DATA_BUILD;
    scene_step = 0;
  }
  void TearDown() override {
    // Later tests of the program expect a sound table.
    suit_pattern_table_read(MJ_RUNTIME_DIR "/data/hai.dat");
    Screens::TearDown();
  }

  static std::string counter_text(int32_t n) {
    char text[32];
    std::snprintf(text, sizeof text, "%6d/405350", n);
    return text;
  }
  // Marks shown filled, read from the board; -1 when the marks are not the expected glyphs.
  static int32_t marks_shown() {
    int32_t filled = 0;
    bool empty_seen = false;
    for (int32_t i = 0; i < 10; i++) {
      if (board_shows(280 + 16 * i, 380, "■")) {
        if (empty_seen) return -1;  // marks fill from the left
        filled++;
      } else if (board_shows(280 + 16 * i, 380, "□")) {
        empty_seen = true;
      } else {
        return -1;
      }
    }
    return filled;
  }
  static void expect_fixed_texts() {
    EXPECT_TRUE(board_shows(70, 180, "・データが存在しなかったため、データを作成します"));
    EXPECT_TRUE(board_shows(70, 220, "・データの作成には10～20分程度かかります"));
    EXPECT_TRUE(board_shows(70, 260, "・データが作成されれば、次回以降の起動時にデータの作成は必要ありません"));
    EXPECT_TRUE(board_shows(297, 340, "データを作成中…"));
  }
  // Loads the finished table and puts the builder where the sliced build stands once
  // `done` entries are valued, so the last frames of the scene can run quickly.
  static void builder_at(int32_t done) {
    ASSERT_EQ(1, suit_pattern_table_read(MJ_RUNTIME_DIR "/data/hai.dat"));
    suit_pattern_count = SUIT_PATTERN_ENTRIES;
    suit_pattern_done = done;
  }
};

// The whole scene as a first start runs it: keys, then values, then the file, then the menu.
// (About 8,150 frames: some 10 s optimised, half a minute under the sanitizers.)
TEST_F(DataBuild, FirstStartBuildsShowsProgressWritesTheTableAndOpensTheMenu) {
  constexpr int32_t kFrameCap = 20000;
  int32_t frames = 0;
  int32_t key_frames = 0, value_frames = 0;
  int32_t last_shown = -1;
  int32_t last_marks = 0;
  bool file_before_write = false;
  while (scene_code == SCENE_DATA_BUILD && frames < kFrameCap) {
    const int32_t step_before = scene_step;
    data_build_frame();
    frames++;
    if (step_before < 3) file_before_write |= std::filesystem::exists(data_path("hai.dat"));

    // The counter shows the stored keys until the first value is computed, then the values.
    const int32_t shown = suit_pattern_done != 0 ? suit_pattern_done : suit_pattern_count;
    ASSERT_TRUE(board_shows(312, 420, counter_text(shown).c_str())) << "frame " << frames << ": " << shown;
    if (suit_pattern_done == 0) {
      key_frames++;
    } else {
      value_frames++;
      // The slice that stores the last key already values the first 50 entries.
      if (value_frames == 1) {
        EXPECT_EQ(50, shown);
      } else {
        EXPECT_EQ(std::min(last_shown + 50, SUIT_PATTERN_ENTRIES), shown);
      }
    }
    if (suit_pattern_done == 0 && last_shown >= 0) {
      EXPECT_GE(shown, last_shown);
    }
    last_shown = shown;

    // The marks follow the values done, tenth by tenth.
    const int32_t marks = marks_shown();
    ASSERT_EQ(static_cast<int32_t>(int64_t{suit_pattern_done} * 10 / SUIT_PATTERN_ENTRIES), marks) << "frame " << frames;
    EXPECT_GE(marks, last_marks);
    last_marks = marks;
    if (frames == 1) {
      EXPECT_EQ(1, scene_step);
      EXPECT_TRUE(board_shows(312, 420, "     0/405350"));
      expect_fixed_texts();
    }
  }
  ASSERT_EQ(SCENE_MENU, scene_code) << "after " << frames << " frames";
  EXPECT_EQ(4, scene_step);
  EXPECT_EQ(10, last_marks);
  EXPECT_GT(key_frames, 30);
  EXPECT_GE(frames, 8145);
  EXPECT_FALSE(file_before_write);

  const std::vector<uint8_t> written = read_file(data_path("hai.dat"));
  const std::vector<uint8_t> reference = read_file(MJ_RUNTIME_DIR "/data/hai.dat");
  ASSERT_EQ(static_cast<size_t>(SUIT_PATTERN_FILE_BYTES), written.size());
  EXPECT_TRUE(written == reference) << "the scene's table differs from the build's data/hai.dat";

  scene_menu();
  EXPECT_TRUE(board_shows(180, 170, "〇 フリー対局"));
}

// The last frames: the values finish, the file is written, then the menu.
TEST_F(DataBuild, LastFramesWriteTheFileThenOpenTheMenu) {
  builder_at(SUIT_PATTERN_ENTRIES - 50);
  scene_step = 2;
  data_build_frame();  // the last 50 values
  EXPECT_EQ(SUIT_PATTERN_ENTRIES, suit_pattern_done);
  EXPECT_EQ(3, scene_step);
  EXPECT_EQ(10, marks_shown());
  EXPECT_TRUE(board_shows(312, 420, "405350/405350"));
  EXPECT_FALSE(std::filesystem::exists(data_path("hai.dat")));

  data_build_frame();  // writes
  EXPECT_EQ(4, scene_step);
  EXPECT_EQ(SCENE_DATA_BUILD, scene_code);
  EXPECT_TRUE(read_file(data_path("hai.dat")) == read_file(MJ_RUNTIME_DIR "/data/hai.dat"));

  data_build_frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(4, scene_step);
  expect_fixed_texts();
}

TEST_F(DataBuild, MarksFillInProportionToTheValuesDone) {
  struct Case {
    int32_t done_after_frame;
    int32_t marks;
  };
  // 40,535 values are one tenth.
  const Case cases[] = {{50, 0},      {40500, 0},  {40550, 1},  {162100, 3}, {162150, 4},
                        {202700, 5},  {364800, 8}, {364850, 9}, {405300, 9}, {405350, 10}};
  for (const Case& c : cases) {
    builder_at(c.done_after_frame - 50);
    scene_step = 2;
    data_build_frame();
    EXPECT_EQ(c.done_after_frame, suit_pattern_done);
    EXPECT_EQ(c.marks, marks_shown()) << c.done_after_frame;
    EXPECT_EQ(c.marks, data_build_marks());
    EXPECT_TRUE(board_shows(312, 420, counter_text(c.done_after_frame).c_str()));
  }
}

TEST_F(DataBuild, UnwritableFolderStillOpensTheMenu) {
  // The data folder's parent is a plain file, so neither the folder nor the table can be made.
  const std::filesystem::path blocker = root_ / "blocker";
  std::ofstream(blocker) << "x";
  data_dir_set((blocker / "data").c_str());
  builder_at(SUIT_PATTERN_ENTRIES);
  scene_step = 3;
  data_build_frame();
  EXPECT_EQ(4, scene_step);
  data_build_frame();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(SUIT_PATTERN_ENTRIES, suit_pattern_done) << "the table stays in memory for this run";
}

TEST_F(DataBuild, FirstFrameShowsAnEmptyCounterAndNoMarks) {
  data_build_frame();
  EXPECT_EQ(SCENE_DATA_BUILD, scene_code);
  EXPECT_EQ(1, scene_step);
  EXPECT_TRUE(board_shows(312, 420, "     0/405350"));
  EXPECT_EQ(0, marks_shown());
}

TEST_F(DataBuild, Screenshot) {
  builder_at(243200 - 50);
  scene_step = 2;
  data_build_frame();
  EXPECT_TRUE(pf_save_png(board_surface, (screenshot_dir() / "data_build.png").c_str()));
}

}  // namespace
