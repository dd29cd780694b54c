// The real program on the headless driver, played with the mouse from the main menu: a match
// starts, the human discards by clicking a tile, and the side menu abandons the match.
#include <cstring>
#include <vector>

#include "state/settings.h"
#include "state/shell_state.h"
#include "core/tile.h"
#include "game/human.h"
#include "state/match_state.h"
#include "records/seiseki.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MenuPlay = ShellTest;

TEST_F(MenuPlay, AMatchFromTheMenuIsPlayedWithTheMouse) {
  open();
  ASSERT_EQ(SCENE_MENU, scene_code);
  option.time_limit_discard = 0;
  option.time_limit_naki = 0;
  click(185, 175);  // "〇 フリー対局"
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);

  // Until the human's own turn; claim prompts are passed, results clicked away.
  int frames = 0;
  for (; frames < 20000; frames++) {
    frame();
    if (scene_code == SCENE_HUMAN_TURN && scene_step >= 1 && scene_delay == 0) break;
    if (scene_code == SCENE_HUMAN_CLAIM && panel_visible == 1) {
      int x = 0;
      human_claim_button_box(4, &x);
      move_mouse(x + 35, 617);
      frame();
      click(x + 35, 617);
    }
    if (scene_code >= SCENE_RYUUKYOKU && scene_code <= SCENE_CHOMBO) click(360, 300);
  }
  ASSERT_EQ(SCENE_HUMAN_TURN, scene_code) << "after " << frames << " frames";
  const int river = seat_kawa[0].count;
  // The drawn tile, right of the hand with its gap.
  const int x = 93 + (seat_player[0].drawn_gap_narrow == 1 ? 37 : 52) + 111 * (4 - naki_count_of(0)) + 19;
  move_mouse(x, 680);
  EXPECT_EQ(13, seat_tehai[0].discard_slot);
  click(x, 680);
  EXPECT_EQ(SCENE_DISCARD, scene_code);
  for (int i = 0; i < 12; i++) frame();  // the discard reaches the river a few frames later
  EXPECT_EQ(river + 1, seat_kawa[0].count);

  // The side menu: open it, then leave the match.
  click(25, 25);
  EXPECT_EQ(1, side_menu_open);
  click(190, 48);
  EXPECT_EQ(SCENE_MENU, scene_code);

  // The abandoned match counted its deals in memory only: nothing reaches the file, and the
  // statistics opened from the menu read the file again without them.
  const int32_t human = seat_player[0].chara_id;
  ASSERT_TRUE(human == CHARA_HUMAN_VS_BEGINNER || human == CHARA_HUMAN_VS_INTERMEDIATE);
  int32_t deals = 0;
  for (int32_t v : seiseki[human].haipai_shanten_normal_dist) deals += v;
  EXPECT_GE(deals, 1);
  EXPECT_TRUE(read_data("seiseki.dat").empty());
  click(185, 355);  // "〇 対局データ"
  EXPECT_EQ(SCENE_SEISEKI_MATCH, scene_code);
  for (const seiseki_record& r : seiseki) {
    const auto* ints = reinterpret_cast<const int32_t*>(&r);
    for (int32_t i = 0; i < 391; i++) ASSERT_EQ(i == 388 ? 1500 : 0, ints[i]) << "int " << i;
  }
  EXPECT_TRUE(read_data("seiseki.dat").empty());
}

// The int `index` of general record `chara` (riichi 0) or of riichi record `chara` (riichi 1)
// in the bytes of data/seiseki.dat.
int32_t file_int(const std::vector<unsigned char>& file, int32_t chara, int32_t index, int32_t riichi = 0) {
  const size_t at = riichi ? (40 * 391 + chara * 72 + index) * 4 : (chara * 391 + index) * 4;
  if (at + 4 > file.size()) return -999999;
  int32_t v;
  std::memcpy(&v, file.data() + at, 4);
  return v;
}

// From a fresh data folder (only the pattern table in it), the whole match is played with the
// mouse from the main menu to its final standings, whose click saves the statistics.
TEST_F(MenuPlay, AMatchFromAFreshDataFolderIsPlayedToItsFinalStandings) {
  EXPECT_TRUE(read_data("seiseki.dat").empty());
  open();
  ASSERT_EQ(SCENE_MENU, scene_code);
  option.time_limit_discard = 0;
  option.time_limit_naki = 0;
  option.discard_speed = 5;
  click(185, 175);  // "〇 フリー対局"
  ASSERT_EQ(SCENE_YAMA_BUILD, scene_code);

  int hands = 1, frames = 0;
  int32_t last = scene_code;
  for (; frames < 400000 && scene_code != SCENE_SEISEKI_MATCH; frames++) {
    frame();
    if (scene_code != last && scene_code == SCENE_YAMA_BUILD) hands++;
    last = scene_code;
    if (scene_code == SCENE_HUMAN_TURN && scene_step >= 1 && scene_delay == 0 && seat_tehai[0].hai[13] != 0 &&
        seat_player[0].riichi_stick == 0) {
      // Throw the drawn tile, right of the hand with its gap.
      const int x = 93 + (seat_player[0].drawn_gap_narrow == 1 ? 37 : 52) + 111 * (4 - naki_count_of(0)) + 19;
      move_mouse(x, 680);
      click(x, 680);
    } else if (scene_code == SCENE_HUMAN_CLAIM && panel_visible == 1) {
      int x = 0;
      human_claim_button_box(4, &x);  // パス
      move_mouse(x + 35, 617);
      frame();
      click(x + 35, 617);
    } else if ((scene_code >= SCENE_RYUUKYOKU && scene_code <= SCENE_CHOMBO) || scene_code == SCENE_MATCH_END) {
      click(360, 300);
    }
  }
  ASSERT_EQ(SCENE_SEISEKI_MATCH, scene_code) << "after " << frames << " frames and " << hands << " hands";
  // The east and south rounds at least, unless a seat went below zero (the match is seeded
  // from the clock, so now and then a bust ends it early).
  bool bust = false;
  for (const standing& row : final_standings) bust = bust || row.ten < 0;
  if (!bust) {
    EXPECT_GE(hands, 8) << "the east and south rounds at least";
  }
  int32_t points = 0;
  for (const standing& row : final_standings) points += row.points;
  EXPECT_EQ(0, points);
  const std::vector<unsigned char> file = read_data("seiseki.dat");
  ASSERT_EQ(74080u, file.size()) << "the final standings' click saves the statistics";

  // Each seat's record holds the match in its place, with every hand, once as dealer per hand.
  // The four were new: their ratings move as four new characters' do.
  const int32_t kRatingByPlace[4] = {1530, 1510, 1490, 1470};
  int32_t dealer_hands = 0;
  for (int32_t row = 0; row < 4; row++) {
    const int32_t c = final_standings[row].chara_id;
    EXPECT_EQ(1, file_int(file, c, 0)) << "matches of " << c;
    for (int32_t p = 0; p < 4; p++) EXPECT_EQ(p == row ? 1 : 0, file_int(file, c, 1 + p)) << c << " place " << p + 1;
    EXPECT_EQ(final_standings[row].points, file_int(file, c, 5)) << c;
    EXPECT_EQ(hands, file_int(file, c, 7) + file_int(file, c, 8)) << "hands of " << c;
    dealer_hands += file_int(file, c, 7);
    EXPECT_EQ(kRatingByPlace[row], file_int(file, c, 388)) << c;
  }
  EXPECT_EQ(hands, dealer_hands) << "one dealer a hand";
  // The human's total is its per-level record, but for its own rating and rank.
  const int32_t human = seat_player[0].chara_id;
  for (int32_t i = 0; i < 388; i++) ASSERT_EQ(file_int(file, human, i), file_int(file, 4, i)) << "int " << i;
  for (int32_t i = 0; i < 72; i++) ASSERT_EQ(file_int(file, human, i, 1), file_int(file, 4, i, 1)) << "riichi int " << i;
  EXPECT_EQ(file_int(file, human, 388), file_int(file, 4, 388));
  // Nobody else played.
  for (int32_t c : {0, 3, 7, 8, 20, 39}) {
    if (c == human) continue;
    for (int32_t i = 0; i < 391; i++) ASSERT_EQ(i == 388 ? 1500 : 0, file_int(file, c, i)) << c << " int " << i;
  }
  // The pages show what was saved.
  EXPECT_EQ(0, std::memcmp(file.data(), seiseki, sizeof seiseki));
  EXPECT_EQ(0, std::memcmp(file.data() + sizeof seiseki, seiseki_riichi, sizeof seiseki_riichi));
}

}  // namespace
