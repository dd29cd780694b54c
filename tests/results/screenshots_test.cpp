// Pictures of every result scene for a fixture hand, written as PNG files: into the folder
// named by MJ_RESULT_SHOTS when it is set (docs/results holds the committed ones), else into
// a temporary folder. Each picture is also checked for the panel it must show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "draw/graphics.h"
#include "state/settings.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "game/result_scenes.h"
#include "game/settlement.h"
#include "tests/core/table_fixture.h"
#include "tests/results/hands.h"
#include "tests/results/results_fixture.h"

namespace {

class Screenshots : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    const char* env = std::getenv("MJ_RESULT_SHOTS");
    out_ = env && *env ? std::string(env) : temp_dir_ + "_shots";
    std::filesystem::create_directories(out_);
    // The table drawing is not part of these scenes: a plain mat stands in for it.
    for (int32_t y = 0; y < PF_BOARD_H; y += 72)
      for (int32_t x = 0; x < PF_BOARD_W; x += 72) pf_blit(board_surface, x, y, sheet(SHEET_BACKGROUND), 0, 80, 72, 72);
  }
  void TearDown() override {
    if (!std::getenv("MJ_RESULT_SHOTS")) std::filesystem::remove_all(out_);
    ResultTest::TearDown();
  }
  void save(const char* name) {
    const std::string path = out_ + "/" + name;
    ASSERT_TRUE(pf_save_png(board_surface, path.c_str())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
  }
  // The block at (dx, dy) of the board equals the block at (sx, sy) of the sheet.
  static bool shows(int32_t dx, int32_t dy, int32_t id, int32_t sx, int32_t sy, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; y++)
      for (int32_t x = 0; x < w; x++)
        if (pf_pixel(board_surface, dx + x, dy + y) != pf_pixel(sheet(id), sx + x, sy + y)) return false;
    return true;
  }
  std::string out_;
};

// Seat 0, the dealer, in riichi with ippatsu, draws the last live tile: a closed pure flush of
// two double runs; red 5p and one honba and a stick on the table.
void many_yaku_tsumo() {
  honba = 1;
  kyoutaku = 1;
  seat_player[0].riichi = seat_player[0].riichi_stick = seat_player[0].ippatsu = 1;
  seat_player[0].ten -= 1000;
  seat_player[2].riichi_stick = 1;
  seat_player[2].ten -= 1000;
  yama_pos = 122;
  yama[130].hai = 14;  // dora 5p
  yama[131].hai = 17;  // ura 8p
  tsumo_enter(0, "3344p556677p88p2p2p");
  seat_tehai[0].aka[6] = 1;
}

TEST_F(Screenshots, WinWithTheYakuPanelAndScoreBoxes) {
  many_yaku_tsumo();
  EXPECT_GE(agari_limit, LIMIT_SANBAIMAN);
  run_to_click();
  EXPECT_TRUE(shows(RESULT_BUTTON_X, AGARI_BUTTON_Y, SHEET_CALLOUT, 0, 240, 140, 60)) << "next-hand button";
  EXPECT_TRUE(shows(466, 364, SHEET_RESULT, 360, 460, 10, 20)) << "sticks glyph";
  save("agari_yaku_panel.png");
}

TEST_F(Screenshots, WinWithTheFuDetail) {
  option.show_fu_detail = 1;
  river_add(1, 29);
  ron_claim(2, "111m99s789p12399s");  // a second winner still to come
  ron_enter(0, 1, "111z234p678s345m9s");
  run_to_click();
  EXPECT_TRUE(shows(RESULT_BUTTON_X, AGARI_BUTTON_Y, SHEET_CALLOUT, 280, 240, 140, 60)) << "next-result button";
  save("agari_fu_detail.png");
}

TEST_F(Screenshots, ExhaustiveDraw) {
  for (int32_t s = 0; s < SEATS; s++) set_hand_text(s, kNoten);
  set_hand_text(0, kTanpin);
  set_hand_text(3, kTanpin2);
  scene_code = SCENE_RYUUKYOKU;
  run_to_click();
  EXPECT_TRUE(shows(325, 340, SHEET_CALLOUT, 280, 140, 70, 40)) << "流局";
  save("ryuukyoku.png");
}

TEST_F(Screenshots, AbortiveDraw) {
  scene_code = SCENE_TOCHUU_RYUUKYOKU;
  button_hover = TOCHUU_SUUCHA_RIICHI;
  panel_visible = 1;
  run_to_click();
  EXPECT_TRUE(shows(290, 312, SHEET_CALLOUT, 0, 140, 140, 40)) << "四家立直";
  save("tochuu_suucha_riichi.png");
}

TEST_F(Screenshots, FalseWin) {
  oya = 1;
  seat_player[2].riichi_stick = 1;
  seat_player[2].ten -= 1000;
  seat_player[0].chombo_ron = 1;
  scene_code = SCENE_CHOMBO;
  panel_visible = 1;
  run_to_click();
  EXPECT_TRUE(shows(325, 340, SHEET_CALLOUT, 350, 140, 70, 40)) << "錯和";
  save("chombo.png");
}

TEST_F(Screenshots, FinalStandings) {
  chiicha = 1;
  scores_set(35000, 30000, -1500, 36500);
  for (int32_t s = 0; s < SEATS; s++) seat_player[s].ten_delta = 0;
  final_standings_compute();
  run_to_click();
  EXPECT_TRUE(shows(300, 250, SHEET_RESULT, 380, 440, 120, 40)) << "title";
  // First place: seat 3, COM13, +36500, +46.
  EXPECT_TRUE(shows(225, 330, SHEET_RESULT, 210, 460, 10, 20)) << "place 1";
  EXPECT_TRUE(shows(237, 330, SHEET_RESULT, 360, 440, 20, 20)) << "位";
  EXPECT_TRUE(shows(267, 330, SHEET_TABLES, 100, 60, 100, 20)) << "name of character 13";
  EXPECT_TRUE(shows(375, 330, SHEET_RESULT, 300, 460, 10, 20)) << "plus before 36500";
  EXPECT_TRUE(shows(385, 330, SHEET_RESULT, 230, 460, 10, 20)) << "3";
  EXPECT_TRUE(shows(465, 330, SHEET_RESULT, 300, 460, 10, 20)) << "plus before 46";
  // Last place: -1500 and -51.
  EXPECT_TRUE(shows(385, 450, SHEET_RESULT, 310, 460, 10, 20)) << "minus before 1500";
  EXPECT_TRUE(shows(395, 450, SHEET_RESULT, 210, 460, 10, 20)) << "1";
  EXPECT_TRUE(shows(425, 450, SHEET_RESULT, 200, 460, 10, 20)) << "units 0";
  EXPECT_TRUE(shows(465, 450, SHEET_RESULT, 310, 460, 10, 20)) << "minus before 51";
  EXPECT_TRUE(shows(485, 450, SHEET_RESULT, 210, 460, 10, 20)) << "1 of 51";
  save("match_end.png");
}

TEST_F(Screenshots, AHiddenPanelLeavesTheMouseIconAndTheTileStatusPanelNeither) {
  scene_code = SCENE_TOCHUU_RYUUKYOKU;
  button_hover = TOCHUU_KYUUSHU;
  panel_visible = 0;
  run_to_click();
  EXPECT_TRUE(shows(MOUSE_ICON_X, MOUSE_ICON_Y, SHEET_BUTTONS, 280, 0, 29, 30));
  EXPECT_FALSE(shows(290, 312, SHEET_CALLOUT, 0, 100, 140, 40)) << "no title while hidden";
  EXPECT_FALSE(shows(RESULT_BUTTON_X, RESULT_BUTTON_Y, SHEET_CALLOUT, 0, 240, 140, 60));
  panel_visible = 1;
  frame();
  EXPECT_TRUE(shows(290, 312, SHEET_CALLOUT, 0, 100, 140, 40)) << "九種九牌";
  EXPECT_TRUE(shows(RESULT_BUTTON_X, RESULT_BUTTON_Y, SHEET_CALLOUT, 0, 240, 140, 60));

  SetUp();
  option.hai_status_mode = 3;
  scene_code = SCENE_TOCHUU_RYUUKYOKU;
  button_hover = TOCHUU_KYUUSHU;
  panel_visible = 1;
  run_to_click();
  EXPECT_TRUE(shows(290, 312, SHEET_CALLOUT, 0, 100, 140, 40));
  EXPECT_FALSE(shows(RESULT_BUTTON_X, RESULT_BUTTON_Y, SHEET_CALLOUT, 0, 240, 140, 60)) << "its corner is taken";
}

}  // namespace
