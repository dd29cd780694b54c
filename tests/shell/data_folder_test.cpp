// The program with a data folder that is not as it left it: files that cannot be read, a
// damaged statistics file and a pattern table with one wrong value.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/shell.h"
#include "records/data_file.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "core/suit_pattern.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "platform/headless.h"
#include "records/seiseki.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/seiseki_history.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> statistics_image() {
  std::vector<unsigned char> image(SEISEKI_FILE_BYTES);
  std::memcpy(image.data(), seiseki, sizeof seiseki);
  std::memcpy(image.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
  return image;
}

class DataFolder : public ShellTest {
 protected:
  // The click on the final standings of a match the human finished first against beginners.
  void finish_a_match() {
    scene_code = SCENE_MATCH_END;
    scene_step = MATCH_END_LAST_STEP;
    seiseki_add(seiseki[CHARA_HUMAN_VS_BEGINNER].match_count, 1);
    seiseki_add(seiseki[CHARA_HUMAN_VS_BEGINNER].rank_count[0], 1);
    click(360, 300);
    ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  }
};

TEST_F(DataFolder, AnUnreadableStatisticsFileIsToldOnceAndKeptIntactAfterAMatchEnd) {
  std::mt19937 gen(1);
  seiseki_history::fill(gen);
  const std::vector<unsigned char> history = statistics_image();
  write_data("seiseki.dat", history.data(), history.size());
  reset_program_globals();
  data_file_fail_reads("seiseki.dat", EACCES);

  testing::internal::CaptureStderr();
  open();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_EQ("データを読み込めませんでした", pf_headless_messages()[0].caption);
  EXPECT_NE(std::string::npos,
            pf_headless_messages()[0].text.find((root_ / "data" / "seiseki.dat").lexically_normal().string() +
                                                "\n（読み取りの許可がありません）"));
  EXPECT_NE(std::string::npos, said.find("データを読み込めませんでした: " + pf_headless_messages()[0].text + "\n"))
      << "the same text on the terminal: " << said;
  EXPECT_EQ(0, seiseki[CHARA_HUMAN_VS_BEGINNER].match_count) << "the session starts as from no file";

  finish_a_match();
  EXPECT_EQ(history, read_data("seiseki.dat"));
  EXPECT_EQ(1, seiseki[CHARA_HUMAN_ALL].match_count);

  // Back to the menu and into the statistics: the session's finished match is still there.
  click(360, 360, PF_BUTTON_RIGHT);
  ASSERT_EQ(SCENE_MENU, scene_code);
  click(185, 355);
  ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  EXPECT_EQ(1, seiseki[CHARA_HUMAN_ALL].match_count);

  close();
  EXPECT_EQ(history, read_data("seiseki.dat"));
  EXPECT_EQ(1u, pf_headless_messages().size());
  EXPECT_EQ(4u, window_file().size()) << "the other files are saved as ever";
}

TEST_F(DataFolder, EveryFileStartUpCannotReadIsNamedInOneMessage) {
  fs::create_directories(root_ / "data" / "option.dat");
  data_file_fail_reads("seiseki.dat", EIO);
  open();
  ASSERT_EQ(1u, pf_headless_messages().size());
  const std::string& text = pf_headless_messages()[0].text;
  EXPECT_NE(std::string::npos, text.find("seiseki.dat\n（読み込み中にエラーが起きました）"));
  EXPECT_NE(std::string::npos, text.find("option.dat\n（同じ名前のフォルダがあります）"));
  EXPECT_EQ(3, option.discard_speed) << "the defaults, as for missing files";
  EXPECT_EQ(1, pf_headless_messages()[0].presents) << "the window shows the menu behind the message";
}

TEST_F(DataFolder, ADamagedStatisticsFileIsRepairedAndKeptAsItWasAtTheFirstSave) {
  std::mt19937 gen(2);
  seiseki_history::fill(gen);
  seiseki[CHARA_HUMAN_VS_BEGINNER].rating = -2000000000;
  std::vector<unsigned char> damaged = statistics_image();
  write_data("seiseki.dat", damaged.data(), damaged.size());
  reset_program_globals();

  open();
  EXPECT_TRUE(pf_headless_messages().empty());
  EXPECT_EQ(1500, seiseki[CHARA_HUMAN_VS_BEGINNER].rating);
  EXPECT_TRUE(read_data("seiseki.dat.damaged").empty());

  finish_a_match();
  EXPECT_EQ(damaged, read_data("seiseki.dat.damaged"));
  EXPECT_EQ(statistics_image(), read_data("seiseki.dat"));
}

TEST_F(DataFolder, FinishedMatchesThatCannotBeSavedAreKeptAndSavedAtTheNextChance) {
  seiseki[CHARA_HUMAN_VS_BEGINNER].match_count = seiseki[CHARA_HUMAN_VS_BEGINNER].rank_count[0] = 4;
  seiseki[CHARA_HUMAN_ALL] = seiseki[CHARA_HUMAN_VS_BEGINNER];
  const std::vector<unsigned char> history = statistics_image();
  write_data("seiseki.dat", history.data(), history.size());
  reset_program_globals();
  open();
  ASSERT_EQ(SCENE_MENU, scene_code);

  // Three matches on a full disk: each is kept in the run and the next one adds to it.
  for (int32_t matches = 5; matches <= 7; matches++) {
    click(200, 178);  // 〇 フリー対局: the new match starts from the records kept
    ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);
    EXPECT_EQ(matches - 1, seiseki[CHARA_HUMAN_ALL].match_count);
    data_file_fail_next_write_after(0);
    finish_a_match();
    EXPECT_EQ(matches, seiseki[CHARA_HUMAN_ALL].match_count);
    EXPECT_EQ(1, data_file_unsaved(DATA_FILE_SEISEKI)) << "the page says the results were not saved";
    EXPECT_EQ(history, read_data("seiseki.dat"));
    click(360, 360, PF_BUTTON_RIGHT);
    ASSERT_EQ(SCENE_MENU, scene_code);
    click(185, 355);  // 〇 対局データ
    EXPECT_EQ(matches, seiseki[CHARA_HUMAN_ALL].match_count);
    click(360, 360, PF_BUTTON_RIGHT);
  }

  // With room again, the next match end saves all four.
  click(200, 178);
  finish_a_match();
  EXPECT_EQ(0, data_file_unsaved(DATA_FILE_SEISEKI));
  close();
  reset_program_globals();
  data_file_reset();
  data_dir_set((root_ / "data").string().c_str());
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(8, seiseki[CHARA_HUMAN_ALL].match_count);
  EXPECT_EQ(8, seiseki[CHARA_HUMAN_VS_BEGINNER].rank_count[0]);
  EXPECT_TRUE(pf_headless_messages().empty());
}

TEST_F(DataFolder, AWindowFileThatCannotBeSavedIsSaidOnce) {
  open();
  // A plain file where the data folder should be: nothing can be saved any more.
  write_data("blocked", "x", 1);
  data_dir_set((root_ / "data" / "blocked" / "data").string().c_str());
  pf_event end{};
  end.type = PF_EVENT_MOVE_END;
  send(end);
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_EQ("データを保存できませんでした", pf_headless_messages()[0].caption);
  EXPECT_NE(std::string::npos, pf_headless_messages()[0].text.find("blocked/data/window.dat\n"));
  send(end);
  close();
  EXPECT_EQ(1u, pf_headless_messages().size()) << "once, not at every move and at the end again";
}

// Once the window has gone for the shut-down nobody is there to answer a box: the message that
// window.dat could not be saved goes to stderr only, and the program ends.
TEST_F(DataFolder, AWindowFileNotSavedAtTheShutDownIsSaidOnStderrOnly) {
  open();
  write_data("blocked", "x", 1);
  data_dir_set((root_ / "data" / "blocked" / "data").string().c_str());
  testing::internal::CaptureStderr();
  close();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pf_headless_messages().empty());
  EXPECT_NE(std::string::npos, said.find("データを保存できませんでした: 次のファイルを保存できませんでした。")) << said;
  EXPECT_TRUE(shell_finished());
}

TEST_F(DataFolder, APatternTableThatIsNoRegularFileIsBuiltAgainWithoutWaiting) {
  const struct {
    const char* what;
    void (*make)(const fs::path& at);
  } cases[] = {
      {"a pipe nobody writes to", [](const fs::path& at) { ASSERT_EQ(0, ::mkfifo(at.c_str(), 0644)); }},
      {"a folder", [](const fs::path& at) { fs::create_directories(at / "old"); }},
      {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
  };
  bool first = true;
  for (const auto& c : cases) {
    const fs::path table = root_ / "data" / "hai.dat";
    fs::remove_all(table);
    c.make(table);
    if (first) {
      open();
    } else {
      restart();
    }
    first = false;
    EXPECT_EQ(SCENE_DATA_BUILD, scene_code) << c.what;
    EXPECT_TRUE(pf_headless_messages().empty()) << c.what;
  }
}

TEST_F(DataFolder, APatternTableWithOneWrongValueIsBuiltAgain) {
  ASSERT_EQ(1, suit_pattern_table_read((fs::path(MJ_RUNTIME_DIR) / "data" / "hai.dat").c_str()));
  std::vector<suit_pattern> table(suit_pattern_table, suit_pattern_table + SUIT_PATTERN_ENTRIES);
  // 1-2 of one suit as a gapped partial instead of an adjacent one: a value that fits its tiles.
  for (suit_pattern& e : table) {
    if (e.key == 110000000) e.value = 1;
  }
  leave_out("data/hai.dat");
  write_data("hai.dat", table.data(), table.size() * sizeof(suit_pattern));
  open();
  EXPECT_EQ(SCENE_DATA_BUILD, scene_code);
}

}  // namespace
