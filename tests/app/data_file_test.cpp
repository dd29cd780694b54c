/*
 * Checks the module that saves the option, rule, window, yaku-setting and statistics records as
 * raw int32 images in a data folder, and loads them back. Each test gets a private folder and
 * freshly reset globals, then drives save_data_file and load_data_file by file code and checks the
 * file bytes or the records in memory. Faults are injected through
 * data_file_fail_next_write_after, data_file_fail_reads and data_file_refuse_links. new_run makes
 * the module forget what it knew of the files, as a restart would. Loaded values are checked
 * against ranges, and damaged statistics files are copied aside as they were.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "records/data_file.h"
#include "state/yaku.h"
#include "state/settings.h"
#include "platform/headless.h"
#include "records/seiseki.h"
#include "tests/support/seiseki_history.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes, so tests can compare a file byte for byte with an earlier read or
// with an in-memory image.
std::vector<unsigned char> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Truncates and writes the given bytes, which lets tests plant files of any length: empty, short,
// cut mid-int or longer than the layout.
void write_file(const std::string& path, const void* data, size_t bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
}

// index counts 4-byte ints, not bytes: index 17 reads bytes 68 to 71. The low byte comes first, so
// the value is read as little-endian whatever the host does. There is no bounds check, so the file
// must hold at least index * 4 + 4 bytes.
int32_t le_int(const std::vector<unsigned char>& bytes, size_t index) {
  const size_t o = index * 4;
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[o]) | static_cast<uint32_t>(bytes[o + 1]) << 8 |
                              static_cast<uint32_t>(bytes[o + 2]) << 16 | static_cast<uint32_t>(bytes[o + 3]) << 24);
}

// Both views treat a record as consecutive int32 fields: 33 for option (the 132-byte file) and 31
// for rule (124 bytes), so a field can be set or read by its index in the file.
int32_t* option_fields() { return reinterpret_cast<int32_t*>(&option); }
int32_t* rule_fields() { return reinterpret_cast<int32_t*>(&rule); }

// Every test works in a folder of its own (the tests run in parallel processes).
class DataFile : public ::testing::Test {
 protected:
  // The folder name joins the process id with the suite and test names, so parallel processes and
  // tests never share files. remove_all clears anything left by an earlier run under the same
  // name. The module is reset and then pointed at the new folder before any record is reset, so no
  // test sees another's files or values.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("mj_data_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    dir_ = (root_ / "data").string();
    fs::create_directories(dir_);
    data_file_reset();
    data_dir_set(dir_.c_str());
    settings_reset();
    seiseki_reset();
    yaku_table_reset();
  }
  // Resetting again on the way out leaves the next test in the same process starting from
  // defaults, even if this test failed part-way.
  void TearDown() override {
    yaku_table_reset();
    data_file_reset();
    settings_reset();
    seiseki_reset();
    fs::remove_all(root_);
  }
  // Names a file inside the test's data folder, the same place data_dir_set pointed the module at.
  std::string path(const char* name) const { return (fs::path(dir_) / name).string(); }
  // What a new run of the program knows of the files: nothing yet.
  void new_run() const {
    // The records in memory are left alone; only the module's knowledge of the files is reset and
    // the folder set again.
    data_file_reset();
    data_dir_set(dir_.c_str());
  }

  // root_ is the test's own folder and dir_ the data folder under it. Tests that point the module
  // elsewhere stay under root_, so TearDown still removes everything.
  fs::path root_;
  std::string dir_;
};

// --- Fresh defaults ---------------------------------------------------------------------------

TEST_F(DataFile, FreshOptionFileIsTheThirtyThreeDefaults) {
  // 132 bytes is 33 ints of 4 bytes; want lists each field's default in file order.
  ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
  const auto bytes = read_file(path("option.dat"));
  ASSERT_EQ(132u, bytes.size());
  const int32_t want[33] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1,
                            3, 1, 1, 2, 0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  for (size_t i = 0; i < 33; i++) EXPECT_EQ(want[i], le_int(bytes, i)) << "option field " << i;
}

TEST_F(DataFile, FreshRuleFileIsAllOnButTwoHanMinimumAndKuikae) {
  // 124 bytes is 31 ints, each 1 except fields 9 and 15.
  ASSERT_EQ(1, save_data_file(DATA_FILE_RULE));
  const auto bytes = read_file(path("rule.dat"));
  ASSERT_EQ(124u, bytes.size());
  for (size_t i = 0; i < 31; i++) EXPECT_EQ((i == 9 || i == 15) ? 0 : 1, le_int(bytes, i)) << "rule field " << i;
}

TEST_F(DataFile, FreshStatisticsFileIsEmptyWithRatings1500) {
  // A missing statistics file loads with 0, but a save can follow at once and writes the fresh
  // records.
  ASSERT_EQ(0, load_data_file(DATA_FILE_SEISEKI));  // no file yet
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const auto bytes = read_file(path("seiseki.dat"));
  // 74080 bytes: 40 general records of 391 ints (62560 bytes), then 40 riichi records of 72 ints
  // (11520 bytes). Int 388 of each general record is the rating, the only non-zero value when
  // fresh.
  ASSERT_EQ(74080u, bytes.size());
  for (size_t i = 0; i < 74080 / 4; i++) {
    const bool rating = i < 40 * 391 && i % 391 == 388;
    ASSERT_EQ(rating ? 1500 : 0, le_int(bytes, i)) << "int " << i;
  }
}

TEST_F(DataFile, WindowAndYakuFilesHaveTheirSizes) {
  // Four ints, 16 bytes: x, y and two on/off flags.
  window_settings = {120, 80, 1, 1};
  ASSERT_EQ(1, save_data_file(DATA_FILE_WINDOW));
  const auto window = read_file(path("window.dat"));
  ASSERT_EQ(16u, window.size());
  EXPECT_EQ(120, le_int(window, 0));
  EXPECT_EQ(80, le_int(window, 1));
  EXPECT_EQ(1, le_int(window, 2));
  EXPECT_EQ(1, le_int(window, 3));

  // 100 yaku entries of 4 ints, 1600 bytes; entry 50 begins at int 200 and holds its closed and
  // open han (6 and 5), then its enabled and default flags.
  ASSERT_EQ(1, save_data_file(DATA_FILE_YAKU_ONOFF));
  const auto yaku = read_file(path("yaku_onoff.dat"));
  ASSERT_EQ(1600u, yaku.size());
  EXPECT_EQ(6, le_int(yaku, 50 * 4 + 0));
  EXPECT_EQ(5, le_int(yaku, 50 * 4 + 1));
  EXPECT_EQ(1, le_int(yaku, 50 * 4 + 2));
  EXPECT_EQ(1, le_int(yaku, 50 * 4 + 3));
}

// --- Round trips ------------------------------------------------------------------------------

TEST_F(DataFile, EveryFileRoundTrips) {
  // Values chosen inside their ranges, so the loader keeps every one and the memcmp below can
  // require exact equality. Values it would repair are covered by the out-of-range tests.
  option.discard_speed = 5;
  option.hai_status_mode = 6;
  option.time_limit_naki = 15;
  option.a_key_mode = 9;         // stored as it is
  option.panel_show_dice = 0;    // second block
  option.background = 1;
  rule.aka_dora = 0;
  rule.sancha_hou = 0;
  window_settings = {-300, 1900, 1, 0};  // a position is wherever the window was
  yaku_table[89].enabled = 5;
  yaku_table[7] = {4, 4, 1, 1};
  yaku_table[90].enabled = 2;
  seiseki[6].match_count = 12;
  seiseki[6].rank_count[0] = 5;
  seiseki[6].rank_count[3] = 7;
  seiseki[6].rating = 1623;
  seiseki[6].dan = 5;
  seiseki[6].dan_point = 59;
  // Brings the human's total in line with record 6, so the load finds the statistics consistent
  // and repairs nothing.
  seiseki_human_merge();  // as the match end leaves the human's total
  // A dama win of the non-dealer with 77 dora, as play records it.
  seiseki_record& dama = seiseki[39];
  // The same win is counted in two han_dist and two dora_dist rows, and dora class 7 holds 77 in
  // both, so the rows agree with each other.
  dama.kyoku_count[1] = dama.agari_count[1] = dama.ron_count[1] = 1;
  dama.han_dist[3][1][12] = dama.han_dist[0][1][12] = 1;
  dama.dora_dist[3][1][6] = dama.dora_dist[0][1][6] = 1;
  dama.dora_dist[3][1][7] = 77;
  dama.dora_dist[0][1][7] = 77;
  // Four riichi on a single wait on a dora honour with three copies left.
  seiseki_riichi_record& honour = seiseki_riichi[21];
  // A riichi record whose counts agree with each other: four riichi, each first in order and in
  // place, each on a single honour wait.
  honour.riichi_count[1] = honour.rank_count[1][0] = honour.order_count[1][0] = 4;
  honour.machi_shape_count[1][RIICHI_MACHI_TANKI] = 4;
  honour.jihai_tanki_dora_left_count[1][3] = 4;
  seiseki_riichi[0].riichi_count[0] = 8;
  seiseki_riichi[0].rank_count[0][1] = 8;
  seiseki_riichi[0].order_count[0][0] = 8;
  seiseki_riichi[0].machi_shape_count[0][5] = 8;
  // Snapshots of every record, taken before saving, to compare byte for byte after the reload.
  const option_record o = option;
  const rule_record r = rule;
  const window_record w = window_settings;
  yaku_setting y[100];
  std::memcpy(y, yaku_table, sizeof y);
  std::vector<unsigned char> s(SEISEKI_FILE_BYTES);
  std::memcpy(s.data(), seiseki, sizeof seiseki);
  std::memcpy(s.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);

  for (int32_t code : {DATA_FILE_SEISEKI, DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    ASSERT_EQ(1, save_data_file(code)) << "code " << code;
  }
  settings_reset();
  seiseki_reset();
  // Set after the reset, so the load must replace the record rather than leave or merge what is in
  // memory.
  seiseki[5].match_count = 3;  // replaced by the load
  yaku_table_reset();
  for (int32_t code : {DATA_FILE_SEISEKI, DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    ASSERT_EQ(1, load_data_file(code)) << "code " << code;
  }
  EXPECT_EQ(0, std::memcmp(&o, &option, sizeof o));
  EXPECT_EQ(0, std::memcmp(&r, &rule, sizeof r));
  EXPECT_EQ(0, std::memcmp(&w, &window_settings, sizeof w));
  EXPECT_EQ(0, std::memcmp(y, yaku_table, sizeof y));
  EXPECT_EQ(0, std::memcmp(s.data(), seiseki, sizeof seiseki));
  EXPECT_EQ(0, std::memcmp(s.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi));
}

TEST_F(DataFile, UnknownCodesDoNothing) {
  // Codes outside the five file codes give 0 both ways and write nothing: the folder stays empty.
  for (int32_t code : {-1, 4, 5, 9, 11, 99}) {
    EXPECT_EQ(0, save_data_file(code));
    EXPECT_EQ(0, load_data_file(code));
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

// --- Missing, short and over-long files -------------------------------------------------------

TEST_F(DataFile, MissingFilesKeepTheValuesInMemory) {
  // Values set in memory beforehand, so the test can tell that a load with no file behind it
  // leaves them as they are.
  option.discard_speed = 1;
  rule.kuitan = 0;
  window_settings = {10, 20, 0, 1};
  yaku_table[2].enabled = 0;
  for (int32_t code : {DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    EXPECT_EQ(0, load_data_file(code)) << "code " << code;
  }
  EXPECT_EQ(1, option.discard_speed);
  EXPECT_EQ(0, rule.kuitan);
  EXPECT_EQ(20, window_settings.y);
  EXPECT_EQ(0, yaku_table[2].enabled);
}

// Unlike the settings files, a missing statistics file is not harmless to memory: every general
// and riichi record goes back to fresh values, with rating 1500.
TEST_F(DataFile, MissingStatisticsFileClearsToRatings1500) {
  seiseki[6].match_count = 5;
  seiseki[6].rating = 1700;
  seiseki[6].dan = 3;
  seiseki_riichi[11].riichi_count[1] = 2;
  EXPECT_EQ(0, load_data_file(DATA_FILE_SEISEKI));
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    EXPECT_EQ(1500, seiseki[c].rating);
    EXPECT_EQ(0, seiseki[c].dan);
    EXPECT_EQ(0, seiseki[c].dan_point);
    EXPECT_EQ(0, seiseki[c].match_count);
  }
  EXPECT_EQ(0, seiseki_riichi[11].riichi_count[1]);
}

TEST_F(DataFile, OptionFileOf104BytesLeavesThePanelSwitchesAtTheirDefaults) {
  // An older file: fields [0]-[25] only.
  int32_t fields[26];
  // 26 ints (104 bytes), so the load fills only fields 0 to 25. Fields 26 to 32 must keep their
  // defaults and the load still returns 1.
  std::memcpy(fields, &OPTION_DEFAULTS, sizeof fields);
  fields[0] = 1;   // show_com_tehai
  fields[17] = 0;  // discard_speed
  fields[24] = 0;  // opponent_level
  fields[25] = 0;  // seiseki_show_com
  write_file(path("option.dat"), fields, sizeof fields);
  ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
  EXPECT_EQ(1, option.show_com_tehai);
  EXPECT_EQ(0, option.discard_speed);
  EXPECT_EQ(0, option.opponent_level);
  EXPECT_EQ(0, option.seiseki_show_com);
  for (int i = 26; i < 33; i++) {
    EXPECT_EQ(reinterpret_cast<const int32_t*>(&OPTION_DEFAULTS)[i], option_fields()[i]) << "field " << i;
  }
}

TEST_F(DataFile, ShortFilesFillOnlyTheirLeadingBytes) {
  // rule.dat of 3 whole ints and half of the 4th.
  const unsigned char bytes[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  rule.kan_dora_immediate = 0;
  write_file(path("rule.dat"), bytes, sizeof bytes);
  ASSERT_EQ(1, load_data_file(DATA_FILE_RULE));
  EXPECT_EQ(0, rule.ura_dora);
  EXPECT_EQ(0, rule.aka_dora);
  EXPECT_EQ(0, rule.kan_dora);
  EXPECT_EQ(1, rule.kan_dora_immediate);  // low bytes 1, 0 from the file, the rest as in memory (0)
  EXPECT_EQ(1, rule.double_ron);
  EXPECT_EQ(0, rule.kuikae);

  // A statistics file of exactly the general records leaves the riichi records cleared.
  std::mt19937 gen(3);
  // A generated history, then two values placed on either side of int 61 of record 2, where the
  // cut further down falls.
  seiseki_history::fill(gen);
  seiseki[2].tenpai_order_count[1][3] = 6;
  seiseki[2].yaku_count[0] = std::min(seiseki[2].agari_count[0] + seiseki[2].agari_count[1], 7);
  std::vector<seiseki_record> general(seiseki, seiseki + SEISEKI_CHARAS);
  // Exactly the 62560 bytes of the general records. The riichi part is absent and comes out all
  // zero, as in a fresh start, even though riichi_count[0] of record 4 was set before the load.
  write_file(path("seiseki.dat"), general.data(), general.size() * sizeof(seiseki_record));
  seiseki_riichi[4].riichi_count[0] = 9;
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(0, std::memcmp(general.data(), seiseki, sizeof seiseki));
  for (int c = 0; c < SEISEKI_CHARAS; c++) {
    const auto* ints = reinterpret_cast<const int32_t*>(&seiseki_riichi[c]);
    for (int i = 0; i < 72; i++) ASSERT_EQ(0, ints[i]) << "riichi record " << c << " int " << i;
  }

  // One that stops inside record 2 keeps the cleared values after it.
  write_file(path("seiseki.dat"), general.data(), (391 * 2 + 61) * 4);
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(general[1].rating, seiseki[1].rating);
  EXPECT_EQ(general[2].match_count, seiseki[2].match_count);
  EXPECT_EQ(6, seiseki[2].tenpai_order_count[1][3]);  // int 60 of record 2
  EXPECT_EQ(0, seiseki[2].yaku_count[0]);
  EXPECT_EQ(1500, seiseki[2].rating);
  EXPECT_EQ(1500, seiseki[39].rating);
}

TEST_F(DataFile, OverLongFilesAreReadOnlyUpToTheirLayout) {
  // 200 zero ints, far past the 31 of the rule layout and the 4 of the window layout.
  std::vector<int32_t> ints(200, 0);
  write_file(path("rule.dat"), ints.data(), ints.size() * 4);
  write_file(path("window.dat"), ints.data(), ints.size() * 4);
  option.discard_speed = 2;
  ASSERT_EQ(1, load_data_file(DATA_FILE_RULE));
  ASSERT_EQ(1, load_data_file(DATA_FILE_WINDOW));
  for (int i = 0; i < 31; i++) EXPECT_EQ(0, rule_fields()[i]);
  // Only the layout's bytes are copied, so nothing beyond the rule record in memory is written.
  EXPECT_EQ(2, option.discard_speed);  // the record after rule in memory is untouched

  std::mt19937 gen(4);
  seiseki_history::fill(gen);
  seiseki_riichi[39].jihai_tanki_dora_left_count[1][3] = 1;
  // A sound statistics image followed by 50 extra ints of -1, which the load must ignore.
  std::vector<int32_t> stats(74080 / 4 + 50, -1);
  std::memcpy(stats.data(), seiseki, sizeof seiseki);
  std::memcpy(reinterpret_cast<char*>(stats.data()) + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
  write_file(path("seiseki.dat"), stats.data(), stats.size() * 4);
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(0, std::memcmp(stats.data(), seiseki, sizeof seiseki));
  EXPECT_EQ(1, seiseki_riichi[39].jihai_tanki_dora_left_count[1][3]);
  // Trailing bytes past the layout are not treated as damage, so the save writes no copy of the
  // original.
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged"))) << "what lies past the layout is no damage";
}

// --- Where the files go -----------------------------------------------------------------------

TEST_F(DataFile, SavingCreatesAMissingDataFolder) {
  // Two levels that do not exist yet; the save must create both before it writes option.dat.
  const std::string nested = (root_ / "fresh" / "data").string();
  data_dir_set(nested.c_str());
  ASSERT_FALSE(fs::exists(nested));
  option.voice = 0;
  ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(132u, fs::file_size(fs::path(nested) / "option.dat"));
  // Changed in memory before the load, so reading 0 back proves the load came from the new file.
  option.voice = 1;
  ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
  EXPECT_EQ(0, option.voice);
}

TEST_F(DataFile, DataFolderCanBeEnsuredAndNamesAFile) {
  const std::string other = (root_ / "elsewhere").string();
  data_dir_set(other.c_str());
  EXPECT_EQ(other, data_dir());
  EXPECT_EQ((fs::path(other) / "hai.dat").string(), data_file_path("hai.dat"));
  // Returns 1 both when it creates the folder and when the folder is already there.
  EXPECT_EQ(1, data_dir_ensure());
  EXPECT_TRUE(fs::is_directory(other));
  EXPECT_EQ(1, data_dir_ensure());  // already there

  // A plain file where the folder should be: nothing can be saved, nothing is overwritten.
  const std::string blocked = (root_ / "blocked").string();
  // A one-byte file stands where the data folder should be: ensuring fails, saving fails, and the
  // file keeps its single byte.
  write_file(blocked, "x", 1);
  data_dir_set(blocked.c_str());
  EXPECT_EQ(0, data_dir_ensure());
  EXPECT_EQ(0, save_data_file(DATA_FILE_RULE));
  EXPECT_EQ(1u, fs::file_size(blocked));
}

TEST_F(DataFile, FailedWritesLeaveThePreviousFileIntact) {
  // Each code is saved once, then a save that fails part-way (a full disk) must change nothing.
  const struct {
    int32_t code;
    const char* name;
    int64_t fail_after;
  } cases[] = {
      {DATA_FILE_OPTION, "option.dat", 0},     {DATA_FILE_OPTION, "option.dat", 50},
      {DATA_FILE_OPTION, "option.dat", 110},   {DATA_FILE_RULE, "rule.dat", 123},
      {DATA_FILE_WINDOW, "window.dat", 8},     {DATA_FILE_YAKU_ONOFF, "yaku_onoff.dat", 800},
      {DATA_FILE_SEISEKI, "seiseki.dat", 100}, {DATA_FILE_SEISEKI, "seiseki.dat", 62560 + 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // First one set of values is saved, then a second; the final EXPECT_NE holds only because the
    // two differ.
    option.discard_speed = 1;
    rule.kuitan = 0;
    window_settings.x = 5;
    yaku_table[89].enabled = 1;
    seiseki[5].match_count = 1;
    ASSERT_EQ(1, save_data_file(c.code));
    const auto before = read_file(path(c.name));

    option.discard_speed = 4;
    rule.kuitan = 1;
    window_settings.x = 6;
    yaku_table[89].enabled = 3;
    seiseki[5].match_count = 2;
    data_file_fail_next_write_after(c.fail_after);
    EXPECT_EQ(0, save_data_file(c.code));
    EXPECT_EQ(before, read_file(path(c.name)));
    // Neither the failed nor the successful save leaves a name containing .tmp in the folder.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
    }
    // The fault is spent: the next save goes through.
    ASSERT_EQ(1, save_data_file(c.code));
    EXPECT_NE(before, read_file(path(c.name)));
  }
}

TEST_F(DataFile, StartupCreatesTheFolderAndReadsEveryFile) {
  // A fresh installation: no folder at all.
  const std::string fresh = (root_ / "install" / "data").string();
  data_dir_set(fresh.c_str());
  seiseki[6].rating = 1800;
  data_files_load_startup();
  EXPECT_TRUE(fs::is_directory(fresh));
  EXPECT_EQ(1500, seiseki[6].rating);
  EXPECT_EQ(3, option.discard_speed);

  // Files saved by an earlier run are all read back.
  option.discard_speed = 0;
  rule.west_round = 0;
  yaku_table[28].enabled = 1;
  window_settings = {33, 44, 1, 1};
  seiseki[6].match_count = 9;
  seiseki[6].rank_count[1] = 9;
  // With every file saved, a reset followed by start-up must bring each changed value back.
  for (int32_t code : {DATA_FILE_SEISEKI, DATA_FILE_OPTION, DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    ASSERT_EQ(1, save_data_file(code));
  }
  settings_reset();
  seiseki_reset();
  yaku_table_reset();
  data_files_load_startup();
  EXPECT_EQ(0, option.discard_speed);
  EXPECT_EQ(0, rule.west_round);
  EXPECT_EQ(1, yaku_table[28].enabled);
  EXPECT_EQ(44, window_settings.y);
  EXPECT_EQ(9, seiseki[6].match_count);
}

TEST_F(DataFile, RawImagesAreWrittenTheSameSafeWay) {
  std::vector<int32_t> table(5000);
  // Each int is seven times its index, so int 4999 must read 34993.
  for (size_t i = 0; i < table.size(); i++) table[i] = static_cast<int32_t>(i * 7);
  ASSERT_EQ(1, data_file_write_image("hai.dat", table.data(), table.size() * 4));
  const auto first = read_file(path("hai.dat"));
  ASSERT_EQ(20000u, first.size());
  EXPECT_EQ(7 * 4999, le_int(first, 4999));

  table[0] = -1;
  // The failure comes after 4096 of the 20000 bytes; the file must stay the first image, and the
  // retry writes the new first int of -1.
  data_file_fail_next_write_after(4096);
  EXPECT_EQ(0, data_file_write_image("hai.dat", table.data(), table.size() * 4));
  EXPECT_EQ(first, read_file(path("hai.dat")));
  ASSERT_EQ(1, data_file_write_image("hai.dat", table.data(), table.size() * 4));
  EXPECT_EQ(-1, le_int(read_file(path("hai.dat")), 0));
}

TEST_F(DataFile, AFailedFirstSaveLeavesNoFile) {
  // With no earlier file, a failure after 10 bytes must leave the folder empty: no partial file
  // and no temporary file.
  data_file_fail_next_write_after(10);
  EXPECT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_FALSE(fs::exists(path("seiseki.dat")));
  EXPECT_TRUE(fs::is_empty(dir_));
}

// --- Values outside what the screens can set --------------------------------------------------

TEST_F(DataFile, OutOfRangeOptionsLoadAsTheirDefaults) {
  // Each case saves one out-of-range field and loads it back. Fields with a range go to their
  // defaults: discard speed 3, the time limits (0 or 5-15) 0, so 3 becomes 0. Fields the loader
  // does not check (9, 18, 23) come back as they were stored.
  const struct {
    int index;
    int32_t stored;
    int32_t loaded;
  } cases[] = {
      {17, 6, 3},     // discard_speed above 5
      {17, -1, 3},    // discard_speed below 0
      {2, 7, 0},      // hai_status_mode
      {24, 2, 1},     // opponent_level advanced: no screen offers it
      {32, 2, 0},     // background
      {21, 3, 0},     // 1-4 seconds cannot be chosen
      {21, 16, 0},    //
      {22, -5, 0},    //
      {20, 3, 2},     // time_limit_display
      {0, 2, 0},      // a toggle
      {29, -1, 1},    // panel switch, second block
      {17, 5, 5},     // in range: kept
      {21, 5, 5},     //
      {22, 15, 15},   //
      {9, 12345, 12345},  // spare: stored as it is
      {18, -7, -7},       // f_key_flag: only stored
      {23, 40, 40},       // a_key_mode: no effect
  };
  for (const auto& c : cases) {
    settings_reset();
    option_fields()[c.index] = c.stored;
    ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
    settings_reset();
    ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
    EXPECT_EQ(c.loaded, option_fields()[c.index]) << "field " << c.index << " stored " << c.stored;
  }
}

TEST_F(DataFile, OutOfRangeRulesWindowAndYakuLoadAsTheirDefaults) {
  // Rule fields are on/off only, so 2 and -1 load as the defaults 1 and 0. Window x and y may be
  // any value; the two flags must be 0 or 1.
  rule.kuitan = 2;
  rule.ryanhan_shibari = -1;
  window_settings = {-40, 30000, 2, 7};
  // Yaku levels: 62 and 89 allow 0-5, 90 allows 0-2, the rest 0 or 1. Han must be 0-13 or 99,
  // otherwise the entry's defaults return: 6 and 5 for entry 50, 1 for entry 0.
  yaku_table[89].enabled = 6;           // renhou level above 5
  yaku_table[62].enabled = 9;           // shiisanputa level picks its text by value
  yaku_table[90].enabled = 3;           // paarenchan 0-2
  yaku_table[2].enabled = 2;            // ippatsu on/off
  yaku_table[89].default_enabled = 7;   // the reset line copies it into enabled
  yaku_table[50].han_menzen = 120;      // han 0-13 or yakuman 99
  yaku_table[50].han_naki = -2;
  yaku_table[0].han_menzen = 98;
  for (int32_t code : {DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    ASSERT_EQ(1, save_data_file(code));
  }
  for (int32_t code : {DATA_FILE_YAKU_ONOFF, DATA_FILE_RULE, DATA_FILE_WINDOW}) {
    ASSERT_EQ(1, load_data_file(code));
  }
  EXPECT_EQ(1, rule.kuitan);
  EXPECT_EQ(0, rule.ryanhan_shibari);
  EXPECT_EQ(-40, window_settings.x);
  EXPECT_EQ(30000, window_settings.y);
  EXPECT_EQ(0, window_settings.fullscreen);
  EXPECT_EQ(0, window_settings.clean_exit);
  EXPECT_EQ(0, yaku_table[89].enabled);
  EXPECT_EQ(0, yaku_table[62].enabled);
  EXPECT_EQ(0, yaku_table[90].enabled);
  EXPECT_EQ(1, yaku_table[2].enabled);
  EXPECT_EQ(0, yaku_table[89].default_enabled);
  EXPECT_EQ(6, yaku_table[50].han_menzen);
  EXPECT_EQ(5, yaku_table[50].han_naki);
  EXPECT_EQ(1, yaku_table[0].han_menzen);
}

// --- Fuzz -------------------------------------------------------------------------------------

std::vector<unsigned char> statistics_image() {
  // General records first, then riichi records: the same layout as seiseki.dat, so it can be
  // compared with the file's bytes.
  std::vector<unsigned char> image(SEISEKI_FILE_BYTES);
  std::memcpy(image.data(), seiseki, sizeof seiseki);
  std::memcpy(image.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
  return image;
}

// Writes the int in host order at an int index, as the memcpy images do.
void put_int(std::vector<unsigned char>& bytes, size_t index, int32_t v) { std::memcpy(&bytes[index * 4], &v, 4); }


// What each field may hold after any load, written out apart from the loader's own table.
void expect_everything_in_range() {
  // The listed option indices are the plain on/off fields; the ranged fields are checked one by
  // one below.
  const auto* o = option_fields();
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 19, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
    ASSERT_TRUE(o[i] == 0 || o[i] == 1) << "option " << i << " = " << o[i];
  }
  ASSERT_TRUE(option.hai_status_mode >= 0 && option.hai_status_mode <= 6) << option.hai_status_mode;
  ASSERT_TRUE(option.discard_speed >= 0 && option.discard_speed <= 5) << option.discard_speed;
  ASSERT_TRUE(option.time_limit_display >= 0 && option.time_limit_display <= 2);
  for (int32_t t : {option.time_limit_discard, option.time_limit_naki}) {
    ASSERT_TRUE(t == 0 || (t >= 5 && t <= 15)) << t;
  }
  for (int i = 0; i < 31; i++) ASSERT_TRUE(rule_fields()[i] == 0 || rule_fields()[i] == 1) << "rule " << i;
  ASSERT_TRUE(window_settings.fullscreen == 0 || window_settings.fullscreen == 1);
  ASSERT_TRUE(window_settings.clean_exit == 0 || window_settings.clean_exit == 1);
  for (int n = 0; n < 100; n++) {
    // Han may be anything from 0 to 99 only for yaku 7 and 60; elsewhere it is 0-13 or 99.
    const int max = (n == 62 || n == 89) ? 5 : n == 90 ? 2 : 1;
    ASSERT_TRUE(yaku_table[n].enabled >= 0 && yaku_table[n].enabled <= max) << "yaku " << n;
    ASSERT_TRUE(yaku_table[n].default_enabled >= 0 && yaku_table[n].default_enabled <= max) << "yaku " << n;
    for (int32_t han : {yaku_table[n].han_menzen, yaku_table[n].han_naki}) {
      ASSERT_TRUE((han >= 0 && han <= 13) || han == 99 || ((n == 7 || n == 60) && han >= 0 && han <= 99))
          << "yaku " << n << " han " << han;
    }
  }
  // A second sanitize must find nothing to change (returns 0) and leave the image byte for byte,
  // so a repair never needs another pass at the next start.
  ASSERT_EQ("", seiseki_history::first_unplayable());
  // The repair settled in one pass: the next start finds nothing to repair.
  const auto repaired = statistics_image();
  ASSERT_EQ(0, seiseki_sanitize());
  ASSERT_EQ(repaired, statistics_image());
}

// Now and then a value at a limit of 32 bits, or -1.
int32_t small_or_edge(std::mt19937& gen) {
  // 3 chances in 12 of INT32_MAX, INT32_MIN or -1; otherwise -4 to 19, which straddles the 0-15
  // ranges of most fields.
  switch (gen() % 12) {
    case 0: return INT32_MAX;
    case 1: return INT32_MIN;
    case 2: return -1;
    default: return static_cast<int32_t>(gen() % 24) - 4;
  }
}

TEST_F(DataFile, RandomFilesOfRandomLengthsLoadInRange) {
  // A fixed seed keeps every failure reproducible.
  std::mt19937 gen(20240611u);
  const struct {
    int32_t code;
    const char* name;
    size_t size;
  } files[] = {
      {DATA_FILE_SEISEKI, "seiseki.dat", 74080}, {DATA_FILE_OPTION, "option.dat", 132},
      {DATA_FILE_YAKU_ONOFF, "yaku_onoff.dat", 1600}, {DATA_FILE_RULE, "rule.dat", 124},
      {DATA_FILE_WINDOW, "window.dat", 16},
  };
  std::vector<unsigned char> bytes;
  for (int round = 0; round < 150; round++) {
    for (const auto& f : files) {
      // Lengths from empty to twice the layout, often near the block edges.
      size_t len = gen() % (2 * f.size + 1);
      if (round % 5 == 0) len = f.size - 1 + gen() % 3;
      bytes.resize(len);
      // Mostly small values (to reach the range edges), sometimes any 32-bit pattern.
      for (size_t i = 0; i < len; i++) bytes[i] = static_cast<unsigned char>(gen());
      // On even rounds whole ints are replaced with small or edge values; a trailing partial int
      // keeps its random bytes.
      if (round % 2 == 0) {
        for (size_t i = 0; i + 4 <= len; i += 4) {
          const int32_t v = small_or_edge(gen);
          std::memcpy(&bytes[i], &v, 4);
        }
      }
      write_file(path(f.name), bytes.data(), bytes.size());
      // Every file that exists loads with 1, even an empty one; all five are loaded before the
      // range check.
      ASSERT_EQ(1, load_data_file(f.code)) << f.name;
    }
    expect_everything_in_range();
  }
}

TEST_F(DataFile, DamagedStatisticsLoadInRangeAndTheFirstSaveKeepsTheOriginal) {
  std::mt19937 gen(20240612u);
  for (int round = 0; round < 120; round++) {
    SCOPED_TRACE(round);
    // Each round starts from a played history, so any value the load changes was caused by the
    // damage.
    seiseki_history::fill(gen);
    std::vector<unsigned char> bytes(SEISEKI_FILE_BYTES);
    std::memcpy(bytes.data(), seiseki, sizeof seiseki);
    std::memcpy(bytes.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
    // A few flipped bits, overwritten ints or a cut, as a failing disk leaves a file.
    for (int k = 0; k < 1 + round % 4; k++) {
      const size_t at = gen() % bytes.size();
      // Every third round flips single bits; the others overwrite an aligned int with an edge
      // value or a random one.
      if (round % 3 == 0) {
        bytes[at] ^= static_cast<unsigned char>(1u << (gen() % 8));
      } else {
        const int32_t edges[4] = {INT32_MAX, INT32_MIN, -1, static_cast<int32_t>(gen())};
        const int32_t v = edges[gen() % 4];
        std::memcpy(&bytes[at / 4 * 4], &v, 4);
      }
    }
    // Every tenth round also cuts the file to a random shorter length.
    if (round % 10 == 9) bytes.resize(gen() % bytes.size());
    write_file(path("seiseki.dat"), bytes.data(), bytes.size());
    seiseki_reset();
    ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
    expect_everything_in_range();

    std::vector<unsigned char> loaded(SEISEKI_FILE_BYTES);
    std::memcpy(loaded.data(), seiseki, sizeof seiseki);
    std::memcpy(loaded.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi);
    // Compares only as many bytes as the file has, so a cut that changed nothing loaded counts as
    // no repair, and no copy is expected.
    const bool repaired = !std::equal(bytes.begin(), bytes.end(), loaded.begin());
    ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
    if (repaired) {
      EXPECT_EQ(bytes, read_file(path("seiseki.dat.damaged")));
    } else {
      EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged")));
    }
    EXPECT_EQ(loaded, read_file(path("seiseki.dat")));
    // Removed so the next round's copy goes under the plain .damaged name again.
    fs::remove(path("seiseki.dat.damaged"));
  }
}

TEST_F(DataFile, EveryValueTheScreensCanSetSurvivesSaveAndLoad) {
  const struct {
    int index;
    std::vector<int32_t> values;
  } option_values[] = {
      {2, {0, 1, 2, 3, 4, 5, 6}},
      {17, {0, 1, 2, 3, 4, 5}},
      {20, {0, 1, 2}},
      {21, {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {22, {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {24, {0, 1}},
      {32, {0, 1}},
  };
  // Each value a screen can set is saved alone into otherwise default settings and must load
  // unchanged.
  for (const auto& f : option_values) {
    for (int32_t v : f.values) {
      settings_reset();
      option_fields()[f.index] = v;
      ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
      settings_reset();
      ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
      EXPECT_EQ(v, option_fields()[f.index]) << "option " << f.index;
    }
  }
  for (int i = 0; i < 33; i++) {
    // 1 is no valid time limit; those fields' values are covered above.
    if (i == 21 || i == 22) continue;  // time limits: 0 or 5-15
    for (int32_t v : {0, 1}) {
      settings_reset();
      option_fields()[i] = v;
      ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
      settings_reset();
      ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
      EXPECT_EQ(v, option_fields()[i]) << "option " << i;
    }
  }
  for (int i = 0; i < 31; i++) {
    for (int32_t v : {0, 1}) {
      settings_reset();
      rule_fields()[i] = v;
      ASSERT_EQ(1, save_data_file(DATA_FILE_RULE));
      settings_reset();
      ASSERT_EQ(1, load_data_file(DATA_FILE_RULE));
      EXPECT_EQ(v, rule_fields()[i]) << "rule " << i;
    }
  }
  for (int32_t level = 0; level <= 5; level++) {
    yaku_table[89].enabled = level;
    yaku_table[62].enabled = level;
    yaku_table[90].enabled = level % 3;
    ASSERT_EQ(1, save_data_file(DATA_FILE_YAKU_ONOFF));
    yaku_table_reset();
    ASSERT_EQ(1, load_data_file(DATA_FILE_YAKU_ONOFF));
    EXPECT_EQ(level, yaku_table[89].enabled);
    EXPECT_EQ(level, yaku_table[62].enabled);
    EXPECT_EQ(level % 3, yaku_table[90].enabled);
  }
  // Records 0 to 19 each get 19 matches, all in first place, so the counts agree and each dan from
  // 0 to 19 must survive the load.
  for (int32_t dan = 0; dan <= 19; dan++) {
    seiseki[dan].match_count = seiseki[dan].rank_count[0] = 19;
    seiseki[dan].dan = dan;
  }
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  for (int32_t dan = 0; dan <= 19; dan++) EXPECT_EQ(dan, seiseki[dan].dan);
}

// --- Damaged files --------------------------------------------------------------------------

TEST_F(DataFile, APlayedHistoryLoadsAsSavedAndNeedsNoCopy) {
  std::mt19937 gen(5);
  seiseki_history::fill(gen);
  // A consistent history must load byte for byte as saved, and a later save must write no copy
  // beside it.
  const auto saved = statistics_image();
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(saved, statistics_image());
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged")));
  EXPECT_EQ(saved, read_file(path("seiseki.dat")));
}

TEST_F(DataFile, ADamagedStatisticsFileIsRepairedAndKeptBesideIt) {
  std::mt19937 gen(6);
  seiseki_history::fill(gen);
  seiseki[6].match_count = 30;
  // Places add up to 30, matching match_count, before the damage is planted.
  seiseki[6].rank_count[0] = 10, seiseki[6].rank_count[1] = 10, seiseki[6].rank_count[2] = 5, seiseki[6].rank_count[3] = 5;
  seiseki[6].tobi_count = 2;
  seiseki[6].dan = 3;
  seiseki[6].dan_point = 5;
  seiseki[6].rating = 1612;
  seiseki_human_merge();
  auto bytes = statistics_image();
  // Record 6's rating (int 388), record 5's yaku_count[9] (yaku counts begin at int 61) and record
  // 6's match_count (int 0).
  put_int(bytes, 6 * 391 + 388, 2000000000);  // the rating
  put_int(bytes, 5 * 391 + 61 + 9, -17);       // a yaku count
  put_int(bytes, 6 * 391 + 0, 31);             // matches, one more than the places
  write_file(path("seiseki.dat"), bytes.data(), bytes.size());
  seiseki_reset();

  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  // Each damaged value is repaired on its own: rating to 1500, the negative count to 0, matches
  // back to the sum of the places, 30. Dan and tobi count are kept.
  EXPECT_EQ(1500, seiseki[6].rating);
  EXPECT_EQ(0, seiseki[5].yaku_count[9]);
  EXPECT_EQ(30, seiseki[6].match_count);
  EXPECT_EQ(3, seiseki[6].dan) << "the rest of the record is kept";
  EXPECT_EQ(2, seiseki[6].tobi_count);
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged"))) << "nothing is written until a save";
  EXPECT_EQ(bytes, read_file(path("seiseki.dat")));

  // The first save keeps the original beside the repaired file.
  seiseki[6].rank_count[0]++;
  seiseki[6].match_count++;
  seiseki_human_merge();
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  // The save that follows a repair first keeps the file as it was under .damaged, then writes the
  // repaired records.
  EXPECT_EQ(bytes, read_file(path("seiseki.dat.damaged")));
  const auto repaired = statistics_image();
  EXPECT_EQ(repaired, read_file(path("seiseki.dat")));

  // The repaired file is sound: later saves leave the copy alone.
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(repaired, statistics_image());
  seiseki[6].rank_count[3]++;
  seiseki[6].match_count++;
  seiseki_human_merge();
  // The repaired file loads without change, so this save leaves the existing copy as it is.
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(bytes, read_file(path("seiseki.dat.damaged")));
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
  }
}

TEST_F(DataFile, ADamagedSettingsFileIsKeptBesideItToo) {
  // 7 is outside hakoten's on/off range, so the load repairs it to 1 and the next save keeps the
  // original image beside the file.
  rule_fields()[8] = 7;  // hakoten: on or off only
  const auto image = [] {
    std::vector<unsigned char> bytes(sizeof rule);
    std::memcpy(bytes.data(), &rule, sizeof rule);
    return bytes;
  }();
  write_file(path("rule.dat"), image.data(), image.size());
  settings_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_RULE));
  EXPECT_EQ(1, rule.hakoten);
  ASSERT_EQ(1, save_data_file(DATA_FILE_RULE));
  EXPECT_EQ(image, read_file(path("rule.dat.damaged")));
  EXPECT_EQ(1, le_int(read_file(path("rule.dat")), 8));
}

TEST_F(DataFile, ADamagedFileIsNotReplacedWhenItsCopyCannotBeKept) {
  // A rating of -5 is saved, so the load repairs it and the next save owes a copy.
  seiseki[5].rating = -5;  // a rating before the first match is 1500
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const auto original = read_file(path("seiseki.dat"));
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(1500, seiseki[5].rating);
  data_file_fail_next_write_after(1000);  // the disk fills up while the copy is written
  // The copy could not be written, so the damaged original is not replaced either, and no partial
  // copy is left.
  EXPECT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(original, read_file(path("seiseki.dat")));
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged")));

  // The pending copy is still owed after the failed save, so this save writes it first and then
  // the repaired file.
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(original, read_file(path("seiseki.dat.damaged")));
  EXPECT_EQ(1500, le_int(read_file(path("seiseki.dat")), 5 * 391 + 388));
}

TEST_F(DataFile, ARepairSettlesAndTheFirstDamagedCopyIsNeverWrittenOver) {
  std::mt19937 gen(21);
  seiseki_history::fill(gen);
  auto damaged = statistics_image();
  // Gives the file's int index for a field of general record c, from its byte offset: c * 391 +
  // offset / 4.
  const auto general = [](int32_t c, size_t offset) { return c * 391 + offset / 4; };
  // A riichi half of a dora class at the limit beside a closed row of 1: two repairs that
  // once undid each other, so that every start found the file damaged again.
  put_int(damaged, general(21, offsetof(seiseki_record, dora_dist[2][0][3])), INT32_MAX);
  put_int(damaged, general(21, offsetof(seiseki_record, dora_dist[0][0][3])), 1);
  // Figures that loads once kept: a human total off its levels, a count at the limit, ron points
  // above the win points, and a sum of points without its count.
  put_int(damaged, general(4, offsetof(seiseki_record, kyoku_count[1])), seiseki[4].kyoku_count[1] + 3);
  put_int(damaged, general(22, offsetof(seiseki_record, tenpai_order_count[0][1])), INT32_MAX);
  put_int(damaged, general(23, offsetof(seiseki_record, ron_ten_total[1])), seiseki[23].agari_ten_total[1] + 1);
  put_int(damaged, general(24, offsetof(seiseki_record, houjuu_count[0])), 0);
  put_int(damaged, general(24, offsetof(seiseki_record, houjuu_riichi_count[0])), 0);
  put_int(damaged, general(24, offsetof(seiseki_record, houjuu_ten_total[0])), 5200);
  write_file(path("seiseki.dat"), damaged.data(), damaged.size());
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  ASSERT_EQ("", seiseki_history::first_unplayable());
  EXPECT_EQ(INT32_MAX - 1, seiseki[22].tenpai_order_count[0][1]);
  EXPECT_EQ(0, seiseki[24].houjuu_ten_total[0]);
  const auto repaired = statistics_image();
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(damaged, read_file(path("seiseki.dat.damaged")));

  // The next runs read the repaired file as it is and keep no copy of it.
  for (int run = 0; run < 2; run++) {
    new_run();
    seiseki_reset();
    ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
    EXPECT_EQ(repaired, statistics_image()) << "run " << run;
    ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
    EXPECT_EQ(repaired, read_file(path("seiseki.dat")));
    EXPECT_EQ(damaged, read_file(path("seiseki.dat.damaged")));
    EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged.2")));
  }

  // Later damage keeps its own copies beside the first, and something that is no file in the
  // way of a name is passed over.
  fs::create_directories(path("seiseki.dat.damaged.2"));
  for (int event = 3; event <= 4; event++) {
    auto again = repaired;
    put_int(again, 6 * 391 + 388, -2000000000 + event);  // a rating out of reach
    write_file(path("seiseki.dat"), again.data(), again.size());
    new_run();
    ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
    ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
    EXPECT_EQ(again, read_file(path(("seiseki.dat.damaged." + std::to_string(event)).c_str()))) << event;
    EXPECT_EQ(damaged, read_file(path("seiseki.dat.damaged")));
  }
  EXPECT_TRUE(fs::is_directory(path("seiseki.dat.damaged.2")));
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
  }
}

// A folder that takes no hard links (a FAT memory stick) keeps the copies all the same; and a
// damaged file whose every copy name is taken is still saved, with the copies left as they are.
TEST_F(DataFile, DamagedCopiesWithoutHardLinksAndWithEveryNameTaken) {
  std::mt19937 gen(22);
  seiseki_history::fill(gen);
  const auto sound = statistics_image();
  // Plants a damaged rating in an otherwise sound image, restarts the module with hard links
  // refused, and loads. It returns the damaged bytes, which the next save should keep as a copy.
  auto damage = [&](int32_t event) {
    auto bytes = sound;
    put_int(bytes, 6 * 391 + 388, -2000000000 + event);  // a rating out of reach
    write_file(path("seiseki.dat"), bytes.data(), bytes.size());
    new_run();
    data_file_refuse_links(true);
    EXPECT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
    return bytes;
  };
  const auto first = damage(1);
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(first, read_file(path("seiseki.dat.damaged")));
  const auto second = damage(2);
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(second, read_file(path("seiseki.dat.damaged.2")));
  EXPECT_EQ(first, read_file(path("seiseki.dat.damaged")));

  // Every name from .damaged.3 to .damaged.100 is already taken, and no name past 100 is tried.
  for (int n = 3; n <= 100; n++) write_file(path(("seiseki.dat.damaged." + std::to_string(n)).c_str()), "x", 1);
  damage(3);
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI)) << "the save goes on";
  EXPECT_EQ(1500, le_int(read_file(path("seiseki.dat")), 6 * 391 + 388));
  EXPECT_EQ(first, read_file(path("seiseki.dat.damaged")));
  EXPECT_EQ(second, read_file(path("seiseki.dat.damaged.2")));
  EXPECT_EQ(std::vector<unsigned char>{'x'}, read_file(path("seiseki.dat.damaged.100")));
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged.101")));
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
  }
}

// --- Saves that fail ------------------------------------------------------------------------

// The headless platform, whose message boxes the tests read.
struct Headless {
  // Starts the headless platform for the scope and stops it at its end; each case in the message
  // tests relies on starting with no messages.
  Headless() { EXPECT_TRUE(pf_start(PF_DRIVER_HEADLESS)) << pf_last_error(); }
  ~Headless() { pf_stop(); }
};

// Normalized absolute form, as the messages show the path.
std::string absolute(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

TEST_F(DataFile, RecordsKeptAfterAFailedSaveAreWhatLoadsGiveBackUntilASaveGoesThrough) {
  // Counts one finished match for record 6 in the given place.
  auto finish_match = [](int32_t place) {
    seiseki[6].match_count++;
    seiseki[6].rank_count[place]++;
  };
  finish_match(0);
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const auto first = read_file(path("seiseki.dat"));
  EXPECT_EQ(0, data_file_unsaved(DATA_FILE_SEISEKI));

  // Two matches whose saves fail: each is kept, and the file stays as it was.
  for (int32_t match = 2; match <= 3; match++) {
    // The first load reads the file; from the second on, the kept records are returned and the
    // load gives 0.
    EXPECT_EQ(match == 2 ? 1 : 0, load_data_file(DATA_FILE_SEISEKI)) << "the file, then the records kept";
    finish_match(1);
    // 0 fails before any byte; 40000 fails part-way through the general records.
    data_file_fail_next_write_after(match == 2 ? 0 : 40000);
    ASSERT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
    // Without this call a failed save keeps nothing (shown at the end of the test); with it, loads
    // return these records instead of the file.
    data_file_keep_unsaved(DATA_FILE_SEISEKI);
    EXPECT_EQ(1, data_file_unsaved(DATA_FILE_SEISEKI));
    EXPECT_EQ(first, read_file(path("seiseki.dat")));
    // An abandoned match after it is dropped by the next load, which gives the kept records.
    seiseki[6].kyoku_count[0] += 3;
    // Returns the records kept at the failed save, dropping the three kyoku added since.
    EXPECT_EQ(0, load_data_file(DATA_FILE_SEISEKI));
    EXPECT_EQ(match, seiseki[6].match_count);
    EXPECT_EQ(0, seiseki[6].kyoku_count[0]);
  }

  // The next save that goes through writes them.
  finish_match(3);
  // A successful save writes the kept records and clears the unsaved state, so loads read the file
  // again.
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(0, data_file_unsaved(DATA_FILE_SEISEKI));
  EXPECT_EQ(4, le_int(read_file(path("seiseki.dat")), 6 * 391));
  seiseki_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI)) << "read from the file again";
  EXPECT_EQ(4, seiseki[6].match_count);

  // A failed save nobody kept leaves loads reading the file.
  finish_match(0);
  data_file_fail_next_write_after(0);
  ASSERT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(0, data_file_unsaved(DATA_FILE_SEISEKI));
  ASSERT_EQ(1, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(4, seiseki[6].match_count);
}

TEST_F(DataFile, AFileThatCannotBeSavedIsToldOnceWithWhereAndWhy) {
  const std::string blocked = (root_ / "blocked").string();
  write_file(blocked, "x", 1);
  const struct {
    const char* what;
    void (*fail)(const std::string& blocked);
    std::string reason;
  } cases[] = {
      {"a full disk", [](const std::string&) { data_file_fail_next_write_after(4); }, "ディスクに空きがありません"},
      {"a data folder that cannot be made",
       [](const std::string& b) { data_dir_set((fs::path(b) / "data").c_str()); },
       std::string("エラー: ") + std::strerror(ENOTDIR)},
      // Why the folder could not be made, not only that it is missing (the system's own
      // folders refuse even root).
      {"a data folder the system does not let anyone make",
       [](const std::string&) { data_dir_set("/sys/mahjong-test/data"); }, "書き込みの許可がありません"},
  };
  for (const auto& c : cases) {
    Headless platform;
    new_run();
    c.fail(blocked);
    const std::string where = absolute(data_file_path("window.dat"));
    // Two failed saves, each followed by tell_unsaved, must still give exactly one message for the
    // file.
    ASSERT_EQ(0, save_data_file(DATA_FILE_WINDOW)) << c.what;
    data_file_tell_unsaved(DATA_FILE_WINDOW);
    data_file_fail_next_write_after(4);
    ASSERT_EQ(0, save_data_file(DATA_FILE_WINDOW)) << c.what;
    data_file_tell_unsaved(DATA_FILE_WINDOW);
    ASSERT_EQ(1u, pf_headless_messages().size()) << c.what << ": told once";
    EXPECT_EQ("データを保存できませんでした", pf_headless_messages()[0].caption);
    EXPECT_EQ("次のファイルを保存できませんでした。\n\n" + where + "\n（" + c.reason +
                  "）\n\n保存できなかった内容はゲームを終了すると失われます。",
              pf_headless_messages()[0].text)
        << c.what;
  }

  // A file that could not be read was named at start-up already.
  Headless platform;
  new_run();
  // With messages held, neither the read failure nor the later failed save shows a message.
  data_file_fail_reads("window.dat", EACCES);
  data_file_messages_hold(1);
  load_data_file(DATA_FILE_WINDOW);
  EXPECT_EQ(0, save_data_file(DATA_FILE_WINDOW));
  data_file_tell_unsaved(DATA_FILE_WINDOW);
  EXPECT_TRUE(pf_headless_messages().empty());
}

// --- Files that exist but cannot be read ----------------------------------------------------

TEST_F(DataFile, AnUnreadableStatisticsFileIsNeverWrittenAndTheSessionKeepsItsRecords) {
  Headless platform;
  std::mt19937 gen(11);
  seiseki_history::fill(gen);
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const auto on_disk = read_file(path("seiseki.dat"));
  seiseki_reset();
  new_run();
  // The file exists and was saved sound, but every read of it now fails as if access were denied.
  data_file_fail_reads("seiseki.dat", EACCES);

  // Loaded as a missing file would be, and the player is told where it is and why.
  seiseki[6].match_count = 4;
  // Loads as a missing file would (0, fresh records) and shows one message with the path and the
  // reason.
  EXPECT_EQ(0, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(0, seiseki[6].match_count);
  EXPECT_EQ(1500, seiseki[6].rating);
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_EQ("データを読み込めませんでした", pf_headless_messages()[0].caption);
  EXPECT_EQ("次のファイルを読み込めませんでした。\n\n" + absolute(path("seiseki.dat")) +
                "\n（読み取りの許可がありません）\n\n"
                "読み込めなかったファイルは上書きせず、そのまま残します。\n"
                "今回の変更はゲームを終了すると失われます。",
            pf_headless_messages()[0].text);

  // A finished match saves into the session only; the file stays as it was.
  seiseki[6].match_count = seiseki[6].rank_count[1] = 1;
  seiseki[6].rating = 1510;
  // The save is refused so the unread file is never overwritten, yet the records are kept for the
  // session.
  EXPECT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(on_disk, read_file(path("seiseki.dat")));
  EXPECT_FALSE(fs::exists(path("seiseki.dat.damaged")));

  // An abandoned match is dropped by the next load, which gives back the session's records.
  seiseki[6].match_count = 2;
  // Gives back the session's records from the refused save, dropping the match counted since.
  EXPECT_EQ(0, load_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(1, seiseki[6].match_count);
  EXPECT_EQ(1510, seiseki[6].rating);
  // Start-up loads again but does not repeat the message.
  data_files_load_startup();
  EXPECT_EQ(1, seiseki[6].match_count);
  EXPECT_EQ(1u, pf_headless_messages().size()) << "told once";

  // Even once it could be read again, this run never writes over it.
  data_file_fail_reads("", 0);
  // Even after the read fault is lifted, saves in this run still refuse to overwrite the file, and
  // the folder holds only seiseki.dat.
  EXPECT_EQ(0, save_data_file(DATA_FILE_SEISEKI));
  EXPECT_EQ(on_disk, read_file(path("seiseki.dat")));
  for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ("seiseki.dat", entry.path().filename());
}

TEST_F(DataFile, AFileThatCannotBeReadAnyMoreKeepsWhatWasLastRead) {
  Headless platform;
  option.discard_speed = 1;
  ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
  settings_reset();
  ASSERT_EQ(1, load_data_file(DATA_FILE_OPTION));
  ASSERT_EQ(1, option.discard_speed);
  option.discard_speed = 4;  // changed on the screen, not saved yet
  // A read failure after a successful read keeps the last values read (1), not the unsaved value 4
  // from the screen.
  data_file_fail_reads("option.dat", EIO);
  EXPECT_EQ(0, load_data_file(DATA_FILE_OPTION));
  EXPECT_EQ(1, option.discard_speed);
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_NE(std::string::npos, pf_headless_messages()[0].text.find("（読み込み中にエラーが起きました）"));
  option.discard_speed = 5;
  // The save is refused and the file keeps 1 at field 17.
  EXPECT_EQ(0, save_data_file(DATA_FILE_OPTION));
  EXPECT_EQ(1, le_int(read_file(path("option.dat")), 17));
}

TEST_F(DataFile, AFolderWithAFilesNameIsReportedAndLeftAlone) {
  Headless platform;
  // A folder, with a subfolder, takes the file's name; the load must report it and change nothing
  // on disk.
  fs::create_directories(fs::path(path("window.dat")) / "photos");
  window_settings = {70, 80, 0, 0};
  EXPECT_EQ(0, load_data_file(DATA_FILE_WINDOW));
  EXPECT_EQ(70, window_settings.x);
  ASSERT_EQ(1u, pf_headless_messages().size());
  EXPECT_NE(std::string::npos, pf_headless_messages()[0].text.find(absolute(path("window.dat")) +
                                                                    "\n（同じ名前のフォルダがあります）"));
  window_settings.clean_exit = 1;
  // The save fails, but the session keeps its record, including clean_exit set after the load; the
  // next load returns it.
  EXPECT_EQ(0, save_data_file(DATA_FILE_WINDOW));
  EXPECT_TRUE(fs::is_directory(fs::path(path("window.dat")) / "photos"));
  window_settings = {};
  EXPECT_EQ(0, load_data_file(DATA_FILE_WINDOW));
  EXPECT_EQ(70, window_settings.x) << "the session's record";
  EXPECT_EQ(1, window_settings.clean_exit);
}

TEST_F(DataFile, StartUpNamesEveryUnreadableFileInOneMessage) {
  Headless platform;
  option.voice = 0;
  ASSERT_EQ(1, save_data_file(DATA_FILE_OPTION));
  settings_reset();
  new_run();
  // Two failures at start-up: rule.dat is a folder and reads of option.dat fail.
  fs::create_directories(path("rule.dat"));
  data_file_fail_reads("option.dat", EACCES);
  data_file_messages_hold(1);
  data_files_load_startup();
  EXPECT_TRUE(pf_headless_messages().empty());
  // Releasing the hold shows one message naming both files; a second release adds nothing.
  data_file_messages_hold(0);
  ASSERT_EQ(1u, pf_headless_messages().size());
  const std::string& text = pf_headless_messages()[0].text;
  EXPECT_EQ("次のファイルを読み込めませんでした。\n\n" + absolute(path("option.dat")) +
                "\n（読み取りの許可がありません）\n\n" + absolute(path("rule.dat")) +
                "\n（同じ名前のフォルダがあります）\n\n"
                "読み込めなかったファイルは上書きせず、そのまま残します。\n"
                "今回の変更はゲームを終了すると失われます。",
            text);
  // The saved 0 was never read, so voice keeps its default.
  EXPECT_EQ(1, option.voice) << "the default, as for a missing file";
  data_file_messages_hold(0);
  EXPECT_EQ(1u, pf_headless_messages().size());
}

// --- Two copies of the game saving at once --------------------------------------------------

TEST_F(DataFile, TwoSaversAtOnceNeverLeaveAShortFile) {
  // Each copy saves its own records over and over; whatever moment the file is read at, it
  // is one copy's whole image.
  int start[2];
  // A pipe gates both savers: each blocks reading it until the parent closes its write end.
  ASSERT_EQ(0, pipe(start));
  pid_t savers[2];
  for (int k = 0; k < 2; k++) {
    savers[k] = fork();
    ASSERT_GE(savers[k], 0);
    if (savers[k] == 0) {
      ::close(start[1]);
      char c;
      (void)!::read(start[0], &c, 1);  // all go together when the pipe closes
      seiseki_clear();
      // Each saver marks its image with its own value (1 or 2) at yaku_count[0] of record 5.
      seiseki[5].yaku_count[0] = k + 1;
      for (int i = 0; i < 400; i++) save_data_file(DATA_FILE_SEISEKI);
      // _exit skips atexit handlers and static destructors, so the child does not run the test
      // framework's teardown.
      _exit(0);
    }
  }
  ::close(start[0]);
  ::close(start[1]);
  int reads = 0, whole = 0;
  bool running = true;
  while (running) {
    running = false;
    // Keeps polling while either saver is alive; each pass still reads once more after the check,
    // so the last read follows both savers' end.
    for (pid_t p : savers) running |= ::kill(p, 0) == 0 && ::waitpid(p, nullptr, WNOHANG) == 0;
    std::ifstream in(path("seiseki.dat"), std::ios::binary);
    reads++;
    // A missing file is allowed only before the first full image has been seen.
    if (!in.is_open()) {
      ASSERT_EQ(0, whole) << "once there, the file never goes away";
      continue;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Every read must be a whole image with one saver's mark; any short or mixed file fails here.
    ASSERT_EQ(size_t(SEISEKI_FILE_BYTES), bytes.size()) << "read " << reads;
    const int32_t owner = le_int(bytes, 5 * 391 + 61);
    ASSERT_TRUE(owner == 1 || owner == 2) << owner;
    whole++;
  }
  for (pid_t p : savers) ::waitpid(p, nullptr, 0);
  EXPECT_GT(whole, 0);
  EXPECT_EQ(size_t(SEISEKI_FILE_BYTES), read_file(path("seiseki.dat")).size());
  // When both savers are done, no temporary file is left beside the statistics file.
  for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ("seiseki.dat", entry.path().filename());
}

TEST_F(DataFile, TemporaryFilesOfEndedRunsAreRemovedAtStartUp) {
  const std::string gone = "seiseki.dat.999999999-3.tmp";  // above any process id
  // getppid names a process that is alive while the test runs, so its temporary file counts as a
  // save in progress.
  const std::string running = "option.dat." + std::to_string(getppid()) + "-1.tmp";
  // Names that do not fit name.pid-number.tmp are kept: no pid, no counter, or a counter that is
  // no number.
  const std::string others[] = {"seiseki.dat.tmp", "notes.tmp", "rule.dat.12-x.tmp"};
  write_file(path(gone.c_str()), "x", 1);
  write_file(path(running.c_str()), "x", 1);
  for (const std::string& name : others) write_file(path(name.c_str()), "x", 1);
  // Start-up removes only the temporary file of a process id that is not running.
  data_files_load_startup();
  EXPECT_FALSE(fs::exists(path(gone.c_str())));
  EXPECT_TRUE(fs::exists(path(running.c_str()))) << "a save of a run still going";
  for (const std::string& name : others) EXPECT_TRUE(fs::exists(path(name.c_str()))) << name;
}

}  // namespace
