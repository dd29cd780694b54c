// Every learning screen drawn through the frame: each against its golden picture, its texts at
// their points, its example hands laid out tile by tile, and the detail forms where they exist.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/input.h"
#include "draw/graphics.h"
#include "state/help_state.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "state/tiles.h"
#include "tests/help/help_board.h"
#include "tests/support/headless_board.h"
#include "tests/table/golden.h"

namespace {

class HelpPages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { headless_board_start(); }
  static void TearDownTestSuite() { headless_board_stop(); }
  void SetUp() override {
    help_page = 0;
    help_hover_yaku = HELP_HOVER_NONE;
    std::memset(seat_tehai, 0, sizeof seat_tehai);
    std::memset(seat_naki, 0, sizeof seat_naki);
  }
};

struct page_shot {
  const char* name;  // golden picture
  int32_t scene;
  int32_t page;
  int32_t mx = 719, my = 719;  // pointer
};

// The yaku index reads its hover from the pointer as the program does after a move.
void show(const page_shot& p) {
  mouse_x = p.mx;
  mouse_y = p.my;
  scene_code = p.scene;
  if (p.scene == SCENE_YAKU_INDEX) input_mouse_move();
  show_page(p.scene, p.page, p.mx, p.my);
}

void shoot_all(const std::vector<page_shot>& shots, const char* sheet_name) {
  for (const page_shot& p : shots) {
    SCOPED_TRACE(p.name);
    show(p);
    expect_board_golden(p.name);
    std::string label = p.name;
    for (char& c : label)
      if (c == '_') c = ' ';
    contact_sheet_add(label);
  }
  contact_sheet_write(sheet_name);
}

TEST_F(HelpPages, IndicesAndYakuPagesMatchTheirPictures) {
  shoot_all({
                {"yaku_index", 3000, 0},
                {"yaku_index_hover_ittsu", 3000, 0, 80 + 155, 252 + 60},
                {"yaku_index_hover_ryuuiisou", 3000, 0, 78 + 465, 265 + 330},
                {"local_yaku_index", 3010, 0},
                {"local_yaku_index_hover_shiisanputa", 3010, 0, 96 + 340, 220 + 90},
                {"3100_riichi", 3100, 0},
                {"3100_riichi_detail", 3100, 1},
                {"3101_double_riichi", 3101, 0},
                {"3102_ippatsu", 3102, 0},
                {"3103_menzen_tsumo", 3103, 0},
                {"3104_tanyao", 3104, 0},
                {"3105_pinfu", 3105, 0},
                {"3105_pinfu_detail", 3105, 1},
                {"3106_iipeikou", 3106, 0},
                {"3107_yakuhai", 3107, 0},
                {"3107_yakuhai_detail", 3107, 1},
                {"3108_rinshan", 3108, 0},
                {"3109_chankan", 3109, 0},
                {"3110_haitei_houtei", 3110, 0},
                {"3120_sanshoku", 3120, 0},
                {"3121_ittsu", 3121, 0},
                {"3122_chanta", 3122, 0},
                {"3123_chiitoitsu", 3123, 0},
                {"3124_toitoi", 3124, 0},
                {"3125_sanankou", 3125, 0},
                {"3126_honroutou", 3126, 0},
                {"3127_sanshoku_doukou", 3127, 0},
                {"3132_sankantsu", 3132, 0},
                {"3133_shousangen", 3133, 0},
                {"3140_honitsu", 3140, 0},
                {"3141_junchan", 3141, 0},
                {"3142_ryanpeikou", 3142, 0},
                {"3150_chinitsu", 3150, 0},
                {"3160_dora", 3160, 0},
                {"3161_nagashi_mangan", 3161, 0},
                {"3161_nagashi_mangan_detail", 3161, 1},
                {"3170_kokushi", 3170, 0},
                {"3172_suuankou", 3172, 0},
                {"3174_daisangen", 3174, 0},
                {"3175_tsuuiisou", 3175, 0},
                {"3176_shousuushii", 3176, 0},
                {"3177_daisuushii", 3177, 0},
                {"3178_ryuuiisou", 3178, 0},
                {"3179_chinroutou", 3179, 0},
                {"3184_suukantsu", 3184, 0},
                {"3185_chuuren", 3185, 0},
                {"3187_tenhou_chiihou", 3187, 0},
            },
            "yaku_pages");
}

// Texts of the pages at their points: the titles, the lines whose place differs from the
// usual layout, and the last caption of a page.
struct text_at {
  int32_t scene, page, x, y;
  const char* text;
};

void expect_texts(const std::vector<text_at>& cases) {
  for (const text_at& c : cases) {
    show_page(c.scene, c.page);
    EXPECT_TRUE(board_has_text(c.x, c.y, c.text)) << c.scene << "/" << c.page << " (" << c.x << ", " << c.y << ") " << c.text;
  }
}

TEST_F(HelpPages, YakuPageTextsStandAtTheirPoints) {
  expect_texts({
      {3000, 0, 80, 90, "あがり役の説明"},
      {3000, 0, 90, 155, "・麻雀の基本的な役であり、多くの麻雀で採用されています"},
      {3000, 0, 375, 460, "［特殊役］"},
      {3000, 0, 65, 490, "　〇 搶槓"},
      {3000, 0, 530, 580, "　〇 緑一色"},
      {3010, 0, 80, 90, "ローカル役の説明"},
      {3010, 0, 90, 155, "・特殊役は同じ役でも場所によって、役のルールがかなり異なります"},
      {3010, 0, 250, 250, "　〇 一色四同順"},
      {3010, 0, 420, 310, "　〇 十三不搭"},
      {3100, 0, 70, 80, "立直（リーチ）"},
      {3100, 0, 80, 445, "　（親なら全員に4000点、子なら親に4000点・子に2000点を払います）"},
      {3100, 0, 90, 625, "[ 詳細は左クリック ]"},
      {3100, 1, 90, 75, "立直後の(暗)カンは、以下の条件に該当する場合は行うことができません"},
      {3100, 1, 110, 451, "234萬の待ちの形がなくなってしまうので、カンできません"},
      {3100, 1, 110, 621, "こういったものが1つでも含まれている場合は、カンはできません"},
      {3100, 1, 110, 661, "[ 左クリックで閉じる ]"},
      {3101, 0, 70, 90, "ダブル立直（ダブルリーチ／ダブリー）"},
      {3101, 0, 90, 408, "断ヤオや平和を付けたり、待ちをよくしてから立直した方がいい"},
      {3102, 0, 80, 245, "・この役を採用しない場所もあるので、最初に役の有無を確認しましょう"},
      {3103, 0, 90, 486, "× ポン、チー、明カンをすると役は付かなくなります"},
      {3105, 0, 80, 90, "平和（ピンフ）"},
      {3105, 0, 90, 290, "　[ 詳細は左クリック ]"},
      {3105, 0, 90, 621, "× 役牌となる字牌が雀頭になった場合はそこに符が付くので、平和にはなりません"},
      {3105, 1, 90, 185, "・門前符以外の符が付かないため、ロンは30符、ツモは20符になります"},
      {3105, 1, 90, 260, "自摸平和の有無、ルールについて　[ 左クリックで閉じる ]"},
      {3105, 1, 90, 611, "　自摸平和なし：門前清自摸和のみで30符1翻、親から500点、子から300点"},
      {3107, 0, 80, 70, "役牌（ヤクハイ／ファンパイ）"},
      {3107, 0, 90, 615, "誰かが立直すれば、比較的安全な発を落としていくという考え方もあります"},
      {3107, 1, 90, 80, "先付けの有無　ルールについて　[ 左クリックで戻る ]"},
      {3107, 1, 90, 626, "〇 手牌内に確定した役がある場合は、先付けの有無は関係なくあがれます"},
      {3108, 0, 60, 485, "　実際の麻雀では採用していない場所の方が多いと思います"},
      {3109, 0, 50, 90, "槍槓（チャンカン）"},
      {3110, 0, 70, 270, "――――――――――――――――――――――――――――――――――――"},
      {3110, 0, 60, 330, "河底撈魚（ホウテイラオユイ／ホウテイ／ハイテイ）"},
      {3110, 0, 70, 485, "・リアルの麻雀では海底摸月と河底撈魚をまとめて、ハイテイと呼ぶこともあります"},
      {3123, 0, 90, 590, "誰かが染めていたり、字牌がほとんど出ていない場合は警戒され、字牌は出難い"},
      {3132, 0, 80, 335, "こういったことも考えた上で作る必要がある役です"},
      {3132, 0, 80, 456, "槓子は符が高い。役牌と三槓子で3翻だが、この場合は80符あるので満貫になる"},
      {3133, 0, 90, 538, "単騎待ちで混一色や対々和など他にも役があるなら、諦めて待ちをよくしてもいい"},
      {3150, 0, 90, 506, "認めていない場合は、平和、断ヤオ、二盃口、清一色で11翻となります"},
      {3160, 0, 80, 60, "ドラ"},
      {3160, 0, 90, 315, "　　三元牌　白 ⇒ 発 ⇒ 中 ⇒ 白"},
      {3160, 0, 90, 630, "・赤ドラを所持している場合、それぞれにドラ1翻がつきます"},
      {3161, 0, 90, 365, "　[ 詳細は左クリック ]"},
      {3161, 0, 90, 636, "ロンされず、鳴かれる可能性もない牌はできるだけ最後の方に残しましょう"},
      {3161, 1, 90, 275, "・テンパイ、ノーテン関係なく、ノーテン罰符のやり取りは行いません"},
      {3161, 1, 90, 335, "流し満貫は、場の決めルールである　[ 左クリックで閉じる ]"},
      {3161, 1, 90, 635, "　　・やり直す際に場のシバを増やすかどうかも決めルールになります"},
      {3170, 0, 90, 310, " 　 ②は過去のルールであり、現在はこれを採用しているところはほぼ無い"},
      {3172, 0, 80, 90, "四暗刻（ス―アンコウ）"},
      {3177, 0, 80, 75, "大四喜（ダイスーシー）"},
      {3177, 0, 90, 626, "西はパオの対象なので他家はまず捨てない。小四喜狙いで両面待ちにしてもいい"},
      {3184, 0, 70, 90, "四槓子（ス―カンツ）"},
      {3184, 0, 80, 516, "最後は単騎待ち。出上がりを期待せず、1枚でも待ちが多いもので待つといい"},
      {3187, 0, 70, 250, "――――――――――――――――――――――――――――――――――――"},
      {3187, 0, 70, 310, "地和（チーホー）"},
      {3187, 0, 80, 465, "・4面子+雀頭、七対子、国士無双どの形でも構いません"},
      {3187, 0, 90, 618, "得点次第では見逃して地和を期待、無理だったらダブル立直を狙うといい"},
  });
}

// The hover bullet covers the "〇" of the hovered line only.
TEST_F(HelpPages, IndexBulletsFollowThePointer) {
  mouse_x = 80 + 155 * 3;
  mouse_y = 252 + 30 * 11;
  scene_code = SCENE_YAKU_INDEX;
  input_mouse_move();
  show_page(SCENE_YAKU_INDEX, 0, mouse_x, mouse_y);
  EXPECT_TRUE(board_has_text(530, 580, "　●"));
  EXPECT_TRUE(board_has_text(530, 550, "　〇 字一色"));
  // A header under the pointer shows none.
  mouse_x = 80 + 155 * 2;
  mouse_y = 252 + 30 * 4;
  input_mouse_move();
  show_page(SCENE_YAKU_INDEX, 0, mouse_x, mouse_y);
  EXPECT_TRUE(board_has_text(375, 370, "［六翻役］"));
  EXPECT_TRUE(board_has_text(375, 400, "　〇 清一色"));

  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 96 + 170, 220 + 30 * 3 + 16);
  EXPECT_TRUE(board_has_text(250, 310, "　●"));
  EXPECT_TRUE(board_has_text(250, 280, "　〇 四連刻"));
  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 96 + 170, 220 + 16);  // the header's box: no bullet
  EXPECT_TRUE(board_has_text(250, 220, "［役満］"));
  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 113 + 170, 250);
  EXPECT_TRUE(board_has_text(250, 250, "　〇 一色四同順"));
}

// Lying medium face of tile t: suit in the column, number in the row.
bool board_has_lying_tile(int32_t x, int32_t y, int32_t t) {
  return board_has_sheet_block(x, y, SHEET_HAI_MEDIUM, 320 + 39 * ((t - 1) / 10), 45 * ((t - 1) % 10), 39, 45);
}

TEST_F(HelpPages, FiguresLayTheirTilesOut) {
  // Three melds: four concealed tiles, the drawn tile one empty meld slot further right.
  show_page(3132, 0);
  EXPECT_TRUE(board_has_help_tile(83 + 93, 400, 5));
  EXPECT_TRUE(board_has_help_tile(83 + 46 + 93, 400, 5));
  // Four pons and one concealed tile: the drawn tile right after it.
  show_page(3177, 0);
  EXPECT_TRUE(board_has_help_tile(93, 470, 17));
  EXPECT_TRUE(board_has_help_tile(93 + 46, 470, 17));
  // Four kans drawn from x 73: the rightmost, a closed kan of east, ends at x 691.
  show_page(3184, 0);
  EXPECT_TRUE(board_has_sheet_block(567, 460, SHEET_HAI_BACK, 32, 0, 32, 52));
  EXPECT_TRUE(board_has_medium_tile(598, 460, 31));
  EXPECT_TRUE(board_has_medium_tile(629, 460, 31));
  EXPECT_TRUE(board_has_sheet_block(660, 460, SHEET_HAI_BACK, 32, 0, 32, 52));
  EXPECT_TRUE(board_is_white(692, 460, 28, 52));
  // The second five of bamboo is red, the first plain.
  show_page(3124, 0);
  EXPECT_TRUE(board_has_help_tile(93 + 31 * 10, 430, 25));
  EXPECT_TRUE(board_has_help_tile(93 + 31 * 11, 430, 25, 1));
  // No drawn tile: nothing beside the thirteen tiles.
  show_page(3107, 0);
  EXPECT_TRUE(board_has_help_tile(93 + 31 * 12, 515, 36));
  EXPECT_TRUE(board_is_white(93 + 31 * 12 + 32, 515, 720 - 93 - 31 * 12 - 32, 52));
  // A chi from 7 with the 8 called: the 8 lies first, then 7 and 9 upright.
  show_page(3121, 0);
  EXPECT_TRUE(board_has_lying_tile(482, 237, 8));
  EXPECT_TRUE(board_has_medium_tile(520, 230, 7));
  EXPECT_TRUE(board_has_medium_tile(551, 230, 9));
  // Pons of 9 (middle tile called) and of 1 bamboo (leftmost called).
  show_page(3126, 0);
  EXPECT_TRUE(board_has_medium_tile(487, 290, 9));
  EXPECT_TRUE(board_has_lying_tile(518, 297, 9));
  EXPECT_TRUE(board_has_medium_tile(556, 290, 9));
  EXPECT_TRUE(board_has_lying_tile(380, 297, 21));
  EXPECT_TRUE(board_has_medium_tile(418, 290, 21));
  // The meld of an earlier figure does not reach a later one without melds.
  show_page(3106, 0);
  EXPECT_TRUE(board_has_help_tile(93 + 46 + 93 * 4, 430, 6));
  EXPECT_TRUE(board_is_white(93 + 46 + 93 * 4 + 32, 430, 720 - (93 + 46 + 93 * 4 + 32), 52));
}

TEST_F(HelpPages, TheRiverIsDrawnTileByTileAndLeavesSeatZeroAlone) {
  seat_tehai[0].hai[0] = 7;
  seat_naki[0].hai[0] = 12;
  show_page(3161, 0);
  const int32_t river[18] = {33, 31, 32, 35, 19, 31, 37, 36, 21, 21, 11, 11, 11, 35, 9, 9, 37, 29};
  for (int32_t i = 0; i < 18; i++) {
    const int32_t x = 93 + 31 * (i % 6), y = 430 + 38 * (i / 6), t = river[i];
    // Each row covers the bottom of the row above it.
    const int32_t h = i < 12 ? 38 : 52;
    EXPECT_TRUE(board_has_sheet_block(x, y, SHEET_HAI_MEDIUM, 32 * ((t - 1) % 10), 52 * ((t - 1) / 10), 32, h)) << i;
  }
  EXPECT_EQ(7, seat_tehai[0].hai[0]);
  EXPECT_EQ(12, seat_naki[0].hai[0]);
  show_page(3161, 1);
  for (int32_t i = 12; i < 18; i++)
    EXPECT_FALSE(board_has_medium_tile(93 + 31 * (i % 6), 430 + 38 * 2, river[i])) << "the detail form shows no river";
}

std::vector<uint32_t> board_pixels() {
  return std::vector<uint32_t>(board_surface->px, board_surface->px + PF_BOARD_W * PF_BOARD_H);
}

TEST_F(HelpPages, OnlyFourYakuPagesHaveADetailForm) {
  const int32_t codes[] = {3100, 3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 3110, 3120, 3121,
                           3122, 3123, 3124, 3125, 3126, 3127, 3132, 3133, 3140, 3141, 3142, 3150, 3160,
                           3161, 3170, 3172, 3174, 3175, 3176, 3177, 3178, 3179, 3184, 3185, 3187};
  for (int32_t code : codes) {
    show_page(code, 0);
    const std::vector<uint32_t> main_form = board_pixels();
    show_page(code, 1);
    const bool detail = code == 3100 || code == 3105 || code == 3107 || code == 3161;
    EXPECT_EQ(detail, board_pixels() != main_form) << code;
    // Any value but 0 is the detail form.
    show_page(code, -1);
    const std::vector<uint32_t> other = board_pixels();
    show_page(code, 1);
    EXPECT_TRUE(board_pixels() == other) << code;
  }
}

TEST_F(HelpPages, EveryYakuOfTheIndexHasAPage) {
  const int32_t grid[12][4] = {{0, 1, 40, 87},   {2, 20, 41, 88},   {3, 21, 42, 70},   {4, 22, -1, 85},
                               {5, 23, -1, 72},  {6, 24, 50, 84},   {7, 26, -1, 76},   {8, 33, -1, 77},
                               {9, 25, 61, 74},  {10, 32, 60, 79},  {11, 27, -1, 75},  {-1, -1, -1, 78}};
  for (const auto& row : grid)
    for (int32_t yaku : row) {
      if (yaku < 0) continue;
      int32_t code = 3100 + yaku;
      if (code == 3111) code = 3110;
      if (code == 3188) code = 3187;
      EXPECT_NE(nullptr, scene_handler_of(code)) << code;
    }
  EXPECT_NE(nullptr, scene_handler_of(SCENE_YAKU_INDEX));
  EXPECT_NE(nullptr, scene_handler_of(SCENE_LOCAL_YAKU_INDEX));
  // Shared pages and yakuman without an entry have no code of their own.
  for (int32_t code : {3111, 3188, 3171, 3173, 3186, 3199}) EXPECT_EQ(nullptr, scene_handler_of(code)) << code;
}

}  // namespace
