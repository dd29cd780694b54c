// The delete page: its texts, the button under the mouse, the deletion on a click, and a file
// that cannot be written, which deletes nothing and says so.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/menu.h"
#include "app/screen_clicks.h"
#include "draw/graphics.h"
#include "records/data_file.h"
#include "records/pages/seiseki_pages.h"
#include "records/seiseki.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/sound_requests.h"
#include "tests/statistics/pages_fixture.h"

namespace {

// Every test starts on the delete scene with the deletion offered and three played records, so a
// deletion has nonzero counts and ratings to clear.
class DeletePage : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    put_played_record(CHARA_HUMAN_ALL);
    put_played_record(CHARA_HUMAN_VS_BEGINNER);
    put_played_record(13);
    scene_code = SCENE_SEISEKI_DELETE;
    seiseki_deleted = SEISEKI_DELETE_OFFERED;
  }
  // Resets sound requests before calling the page's click handler directly, so se_request counts
  // only this click's sounds.
  static void click(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
    sound_requests_reset();
    seiseki_delete_left_click();
  }
  // Reads the whole file as raw bytes, so tests can compare it before and after an action byte for
  // byte.
  static std::vector<char> file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path file() const { return root_ / "data" / "seiseki.dat"; }
  // Compares the live record arrays with copies taken by memcpy. memcmp also compares padding,
  // which the copies share.
  static bool records_equal(const seiseki_record (&g)[SEISEKI_CHARAS], const seiseki_riichi_record (&r)[SEISEKI_CHARAS]) {
    return std::memcmp(g, seiseki, sizeof seiseki) == 0 && std::memcmp(r, seiseki_riichi, sizeof seiseki_riichi) == 0;
  }
  // These four lines must show in every state of the page: offered, done and failed.
  static void expect_question() {
    EXPECT_TRUE(shows(210, 180, "対局データを削除できます。"));
    EXPECT_TRUE(shows(210, 220, "削除した対局データの復元はできません。"));
    EXPECT_TRUE(shows(210, 260, "対局データを削除しますか？"));
    EXPECT_TRUE(shows(220, 480, "右クリックでメニュー画面に戻ります"));
  }
};

TEST_F(DeletePage, OffersTheDeletionWithAButtonThatFillsUnderTheMouse) {
  draw_page(SCENE_SEISEKI_DELETE);
  expect_question();
  EXPECT_TRUE(shows(230, 320, "〇 削除する"));
  // No result line is drawn before any click.
  EXPECT_FALSE(ink_at(230, 360));
  // The white blocks of the sheet cover the board.
  EXPECT_EQ(pf_pixel(sheet(SHEET_WHITE), 0, 0), pf_pixel(board_surface, 700, 700));

  // The button fills for x 230 to 320 and y 320 to 336, edges included. The false cases probe one
  // pixel past each edge.
  for (const auto& [x, y, over] : {std::tuple{230, 320, true}, {320, 336, true}, {275, 328, true}, {229, 320, false},
                                    {321, 330, false}, {250, 337, false}, {250, 319, false}}) {
    mouse_x = x;
    mouse_y = y;
    draw_page(SCENE_SEISEKI_DELETE);
    EXPECT_TRUE(shows(230, 320, over ? "● 削除する" : "〇 削除する")) << x << ", " << y;
  }
}

TEST_F(DeletePage, AClickOnTheButtonDeletesEverythingOnceAndSaysSo) {
  click(229, 328);
  // The miss leaves the record with the count of 3 that put_played_record gave it.
  EXPECT_EQ(3, seiseki[4].match_count) << "beside the button";
  EXPECT_EQ(0, se_request[SE_SELECT]);

  // The bottom-right corner of the button still counts as a hit.
  click(320, 336);
  EXPECT_EQ(SEISEKI_DELETE_DONE, seiseki_deleted);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  EXPECT_EQ(SCENE_SEISEKI_DELETE, scene_code) << "the page stays";
  // Every record, played or not, is reset to zero matches, RATING_INITIAL and dan 0.
  for (const seiseki_record& r : seiseki) {
    EXPECT_EQ(0, r.match_count);
    EXPECT_EQ(RATING_INITIAL, r.rating);
    EXPECT_EQ(0, r.dan);
  }
  EXPECT_EQ(0, seiseki_riichi[4].riichi_count[1]);
  const std::vector<char> saved = file_bytes(file());
  // The full file is written and begins with the cleared general records.
  ASSERT_EQ(size_t{SEISEKI_FILE_BYTES}, saved.size());
  EXPECT_EQ(0, std::memcmp(saved.data(), seiseki, sizeof seiseki));

  draw_page(SCENE_SEISEKI_DELETE);
  expect_question();
  EXPECT_TRUE(shows(230, 360, "・ 対局データを削除しました"));
  EXPECT_FALSE(ink_at(230, 320)) << "no button any more";
  mouse_x = 250;
  mouse_y = 328;
  draw_page(SCENE_SEISEKI_DELETE);
  EXPECT_FALSE(ink_at(230, 320)) << "nothing reacts to the mouse";

  // A second click does nothing and plays nothing.
  seiseki[4].match_count = 1;
  // After DONE the click handler ignores the button area, so the changed count survives and no
  // sound plays.
  click(250, 328);
  EXPECT_EQ(1, seiseki[4].match_count);
  EXPECT_EQ(0, se_request[SE_SELECT]);
}

// Saves the records first so there is a file whose bytes must survive the failed write.
TEST_F(DeletePage, AFileThatCannotBeWrittenKeepsTheRecordsAndThePageSaysTheDeleteFailed) {
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const std::vector<char> before_file = file_bytes(file());
  seiseki_record general[SEISEKI_CHARAS];
  seiseki_riichi_record riichi[SEISEKI_CHARAS];
  std::memcpy(general, seiseki, sizeof seiseki);
  std::memcpy(riichi, seiseki_riichi, sizeof seiseki_riichi);

  data_file_fail_next_write_after(1000);  // the disk fills up during the write
  click(250, 328);
  // A failed deletion still plays the select sound, unlike a miss.
  EXPECT_EQ(SEISEKI_DELETE_FAILED, seiseki_deleted);
  EXPECT_EQ(1, se_request[SE_SELECT]);
  EXPECT_TRUE(records_equal(general, riichi)) << "the records in memory are kept";
  EXPECT_EQ(before_file, file_bytes(file())) << "the file keeps them too";

  // The mouse is moved off the button so it draws unfilled.
  mouse_x = mouse_y = 0;
  draw_page(SCENE_SEISEKI_DELETE);
  expect_question();
  EXPECT_TRUE(shows(230, 360, "・ 対局データを削除できませんでした"));
  EXPECT_TRUE(shows(230, 320, "〇 削除する")) << "the button stays for another try";

  // The next try, with room on the disk, deletes.
  click(250, 328);
  // The write failure applied only to one write, so this try succeeds.
  EXPECT_EQ(SEISEKI_DELETE_DONE, seiseki_deleted);
  EXPECT_EQ(0, seiseki[4].match_count);
  draw_page(SCENE_SEISEKI_DELETE);
  EXPECT_TRUE(shows(230, 360, "・ 対局データを削除しました"));
}

// Making the data folder fails because its parent is a plain file, so the deletion fails before
// any write.
TEST_F(DeletePage, ADataFolderThatCannotBeMadeDeletesNothing) {
  // A plain file where the data folder should be.
  std::ofstream(root_ / "blocked") << "x";
  data_dir_set((root_ / "blocked" / "data").c_str());
  click(250, 328);
  EXPECT_EQ(SEISEKI_DELETE_FAILED, seiseki_deleted);
  EXPECT_EQ(3, seiseki[4].match_count);
  // The rating stays 1528 as put_played_record set it, not RATING_INITIAL.
  EXPECT_EQ(1528, seiseki[4].rating);
  EXPECT_EQ(3, seiseki[13].match_count);
}

// Once a read fails, the records are kept in the session, and a deletion that cannot reach the
// file must leave them as they are.
TEST_F(DeletePage, AnUnreadableFileKeepsTheSessionsRecordsToo) {
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  data_file_fail_reads("seiseki.dat", EACCES);
  data_file_messages_hold(1);  // no message box in a test
  load_data_file(DATA_FILE_SEISEKI);  // from now on the records live in the session
  put_played_record(CHARA_HUMAN_ALL);
  save_data_file(DATA_FILE_SEISEKI);
  click(250, 328);
  EXPECT_EQ(SEISEKI_DELETE_FAILED, seiseki_deleted);
  EXPECT_EQ(3, seiseki[4].match_count);
  load_data_file(DATA_FILE_SEISEKI);
  EXPECT_EQ(3, seiseki[4].match_count) << "the next load gives the session's records back, not cleared ones";
  // Clears the read failure and held messages so later code in this test reads normally.
  data_file_reset();
}

// Hovering over the button and then right-clicking returns to the menu with SE_OK, and changes
// neither memory nor the file.
TEST_F(DeletePage, LeavingWithoutAClickChangesNothing) {
  ASSERT_EQ(1, save_data_file(DATA_FILE_SEISEKI));
  const std::vector<char> before_file = file_bytes(file());
  seiseki_record general[SEISEKI_CHARAS];
  seiseki_riichi_record riichi[SEISEKI_CHARAS];
  std::memcpy(general, seiseki, sizeof seiseki);
  std::memcpy(riichi, seiseki_riichi, sizeof seiseki_riichi);
  mouse_x = 250;
  mouse_y = 328;
  draw_page(SCENE_SEISEKI_DELETE);
  seiseki_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  EXPECT_TRUE(records_equal(general, riichi));
  EXPECT_EQ(before_file, file_bytes(file()));
}

TEST_F(DeletePage, AfterADeletionThePagesShowZerosAndBrowseOnlyTheTotal) {
  // COM records are shown and the view starts on 13, to test that browsing still lands on the
  // total afterwards.
  option.seiseki_show_com = 1;
  seiseki_view_chara = 13;
  click(250, 328);
  ASSERT_EQ(SEISEKI_DELETE_DONE, seiseki_deleted);
  seiseki_right_click();
  // The menu's statistics item reloads the file just written.
  mouse_x = 185;
  mouse_y = 355;
  menu_left_click();
  ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  draw_page(SCENE_SEISEKI_MATCH);
  EXPECT_TRUE(shows(90, 70, "COM13 (初心者)")) << "the set named stays on screen, all zero";
  EXPECT_TRUE(shows(90, 100, "新人 ( 0 / 20 )　R1500"));
  EXPECT_TRUE(shows(190, 145, "        0"));
  // Once every record is empty, each step, forward or back, lands on CHARA_HUMAN_ALL.
  for (int32_t dir : {1, -1, 1}) {
    seiseki_view_step(dir);
    EXPECT_EQ(CHARA_HUMAN_ALL, seiseki_view_chara) << dir;
  }
  draw_page(SCENE_SEISEKI_MATCH);
  EXPECT_TRUE(shows(90, 70, "あなた(総合)"));
  EXPECT_TRUE(shows(90, 100, "新人 ( 0 / 20 )　R1500"));
}

// A stale FAILED state is reset to OFFERED when the menu item at (185, 400) opens the page.
TEST_F(DeletePage, TheMenuOffersTheDeletionAgainOnEveryVisit) {
  seiseki_deleted = SEISEKI_DELETE_FAILED;
  scene_code = SCENE_MENU;
  mouse_x = 185;
  mouse_y = 400;
  menu_left_click();
  EXPECT_EQ(SCENE_SEISEKI_DELETE, scene_code);
  EXPECT_EQ(SEISEKI_DELETE_OFFERED, seiseki_deleted);
  draw_page(SCENE_SEISEKI_DELETE);
  EXPECT_FALSE(ink_at(230, 360)) << "no message from the last visit";
}

}  // namespace
