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
  // One headless board serves the whole suite.
  static void SetUpTestSuite() { headless_board_start(); }
  static void TearDownTestSuite() { headless_board_stop(); }
  // Each test starts on the main form with no index hover and with every hand and meld zeroed.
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
  // Same default as show_page, so shots without a pointer show no hover.
  int32_t mx = 719, my = 719;  // pointer
};

// The yaku index reads its hover from the pointer as the program does after a move.
void show(const page_shot& p) {
  // input_mouse_move reads mouse_x, mouse_y and scene_code, so these are set before it runs.
  mouse_x = p.mx;
  mouse_y = p.my;
  scene_code = p.scene;
  if (p.scene == SCENE_YAKU_INDEX) input_mouse_move();
  show_page(p.scene, p.page, p.mx, p.my);
}

// Each shot is compared with its golden picture and added to the contact sheet under its name with
// underscores turned into spaces; the sheet is saved under sheet_name once all shots are done.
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
  // Page 1 draws a page's detail form; the shots with a pointer record the hover bullet of that
  // line or topic.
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

TEST_F(HelpPages, LocalYakuPagesMatchTheirPictures) {
  shoot_all({
                {"3128_isshoku_sanjun", 3128, 0},
                {"3129_sanshoku_tsuukan", 3129, 0},
                {"3130_sanshoku_renkou", 3130, 0},
                {"3131_sanrenkou", 3131, 0},
                {"3162_shiisanputa", 3162, 0},
                {"3180_sharin", 3180, 0},
                {"3182_suurenkou", 3182, 0},
                {"3183_isshoku_yonjun", 3183, 0},
                {"3189_renhou", 3189, 0},
                {"3190_paarenchan", 3190, 0},
            },
            "local_yaku_pages");
}

TEST_F(HelpPages, RulesPagesMatchTheirPictures) {
  shoot_all({
                {"3200_rules_index", 3200, 0},
                {"3200_rules_index_hover_ten_table", 3200, 0, 100, 345},
                {"3201_terms", 3201, 0},
                {"3202_ryuukyoku", 3202, 0},
                {"3202_ryuukyoku_hover_5", 3202, 0, 100, 160 + 24 * 4},
                {"3202_ryuukyoku_hover_7", 3202, 3, 395, 160},
                {"3202_ryuukyoku_1", 3202, 1},
                {"3202_ryuukyoku_2", 3202, 2},
                {"3202_ryuukyoku_3", 3202, 3},
                {"3202_ryuukyoku_4", 3202, 4},
                {"3202_ryuukyoku_5", 3202, 5},
                {"3202_ryuukyoku_6", 3202, 6},
                {"3202_ryuukyoku_7", 3202, 7},
                {"3203_riichi_kan", 3203, 0},
                {"3203_riichi_kan_1", 3203, 1},
                {"3203_riichi_kan_2", 3203, 2},
                {"3203_riichi_kan_3", 3203, 3},
                {"3203_riichi_kan_4", 3203, 4, 100, 160 + 24 * 3},
                {"3204_chombo", 3204, 0},
                {"3204_chombo_1", 3204, 1},
                {"3204_chombo_2", 3204, 2},
                {"3204_chombo_3", 3204, 3},
                {"3204_chombo_4", 3204, 4},
                {"3204_chombo_5", 3204, 5, 100, 160},
                {"3204_chombo_6", 3204, 6},
                {"3205_block", 3205, 0},
                {"3206_fu", 3206, 0},
                {"3207_ten", 3207, 0},
                {"3208_ten_table", 3208, 0},
            },
            "rules_pages");
}

TEST_F(HelpPages, GlossaryScreensMatchTheirPictures) {
  // The page value is the section times 100 plus the screen within it, as the flow test shows: two
  // Right presses from 0 reach 200, Down then gives 201, and Right from there 300.
  shoot_all({
                {"3300_glossary_a", 3300, 0},
                {"3300_glossary_ka", 3300, 100},
                {"3300_glossary_sa", 3300, 200},
                {"3300_glossary_sa_2", 3300, 201},
                {"3300_glossary_ta", 3300, 300},
                {"3300_glossary_ta_2", 3300, 301},
                {"3300_glossary_na", 3300, 400},
                {"3300_glossary_ha", 3300, 500},
                {"3300_glossary_ma", 3300, 600},
                {"3300_glossary_ya", 3300, 700},
                {"3300_glossary_ra", 3300, 800},
                {"3300_glossary_wa", 3300, 900},
            },
            "glossary");
}

// Texts of the pages at their points: the titles, the lines whose place differs from the
// usual layout, and the last caption of a page.
struct text_at {
  // The point is the top-left of the text as board_has_text reads it, so a leading full-width
  // space moves where the visible characters must be.
  int32_t scene, page, x, y;
  const char* text;
};

// Every case draws a fresh frame with the pointer at the default corner, so no hover bullet
// replaces a "〇", and a failure prints the page, point and text.
void expect_texts(const std::vector<text_at>& cases) {
  for (const text_at& c : cases) {
    show_page(c.scene, c.page);
    EXPECT_TRUE(board_has_text(c.x, c.y, c.text)) << c.scene << "/" << c.page << " (" << c.x << ", " << c.y << ") " << c.text;
  }
}

TEST_F(HelpPages, YakuPageTextsStandAtTheirPoints) {
  // Titles and lines placed away from the usual layout; the last cases of a page pin its last
  // caption, so text pushed down or cut shows here.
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

TEST_F(HelpPages, LocalRulesAndGlossaryTextsStandAtTheirPoints) {
  // The glossary cases also pin the tab row with its bracketed section and the scroll hints of the
  // two-screen sections.
  expect_texts({
      {3128, 0, 80, 100, "一色三同順 / 一色三順（イーソーサンドウジュン／イッショクサンジュン）"},
      {3128, 0, 90, 410, "この場合は一色三同順なら平和と3翻、三暗刻はのみで2翻、"},
      {3128, 0, 90, 440, "他の役も加算して、合計の翻数が高くなる一色三同順を選ぶ"},
      {3129, 0, 90, 165, "・3種類の数牌で、123,456,789の順子がある時に付く役です"},
      {3162, 0, 90, 240, "・得点は満貫、ハネ満、倍満、三倍満、役満と場所により様々です"},
      {3162, 0, 90, 285, "・1巡目のツモ牌で頭(対子)ができた場合のみ、認めるところもあります"},
      {3180, 0, 70, 340, "――――――――――――――――――――――――――――――――――――"},
      {3180, 0, 80, 400, "小車輪（ショウシャリン）"},
      {3180, 0, 90, 495, "・基本は筒子ですが、稀に萬子や索子でも役を認めるところもあります"},
      {3182, 0, 90, 370, "役満の複合を認めている場合は、門前なら四暗刻と複合し、ダブル役満となる"},
      {3183, 0, 90, 370, "一色四同順なしなら、この場合は副露なので三暗刻となる"},
      {3189, 0, 70, 100, "人和（レンホー）"},
      {3189, 0, 80, 245, "・場所によって、満貫、跳満、倍満、三倍満、役満と扱う得点が様々である"},
      {3189, 0, 80, 545, "　人和を5翻として通常の役と扱い、他の役やドラも加算するルールがある"},
      {3190, 0, 80, 515, "・流し満貫を八連荘と認めるかどうかは、場所での決めルールになります"},
      {3200, 0, 80, 90, "最初に覚えよう"},
      {3200, 0, 80, 140, "　〇 最初に覚えて欲しい麻雀用語"},
      {3200, 0, 80, 240, "　〇 錯和について"},
      {3200, 0, 80, 280, "　〇 符計算について"},
      {3200, 0, 80, 380, "　〇 ブロック数とは"},
      {3201, 0, 80, 76, "最初に覚えて欲しい麻雀用語"},
      {3201, 0, 80, 628, "　・副露(フーロ)：チーやポンなど他家から面子を鳴くこと、鳴いた状態"},
      {3202, 0, 80, 152, "　〇 荒牌 (ホワンパイ)　　　　　　　　　〇 テンパイの申告について"},
      {3202, 0, 80, 272, "　〇 三家和 (サンチャホー)"},
      {3202, 0, 80, 320, "―――――――――――――――――――――――――――――――――――"},
      {3202, 1, 80, 368, "　荒牌 (ホワンパイ)"},
      {3202, 1, 80, 404, "　・牌山の最後にある海底牌を捨てても、勝負がつかなかった時になります"},
      {3202, 1, 80, 440, "　・この流局のみ、ノーテン罰符が発生します。罰符の得点は以下"},
      {3202, 1, 80, 658, "　　　テンパイでも次の局になったり、ノーテンでも同じ局だったりします"},
      {3202, 5, 80, 596, "　　③ 途中流局を認めない。その場合はカンを4回してもそのまま続行します"},
      {3202, 7, 80, 466, "　・ネット麻雀の多くは、テンパイなら強制でテンパイを申告としています"},
      {3202, 7, 80, 502, "　・ルールでは親から右回りに申告していくとなっています"},
      {3203, 0, 80, 272, "―――――――――――――――――――――――――――――――――――"},
      {3203, 1, 80, 320, "　場で合計4回、カンされていた場合はできません"},
      {3203, 1, 80, 356, "　・立直関係なく、カンは場(全体)で4回までしかできません"},
      {3203, 4, 80, 642, "　　こういった場合も、立直するとカンはできない"},
      {3204, 0, 80, 248, "　〇 食い替え　　　　　　　［ アガリ放棄 ］"},
      {3204, 0, 80, 368, "　満貫点払い"},
      {3204, 0, 80, 638, "　・場に1000点出します。これは和了したものが貰えます"},
      {3204, 4, 80, 664, "　・本ソフトでは誤カンになる場合はカンできないため、起こりません"},
      {3204, 6, 80, 534, "　・本ソフトでは多牌、少牌になることはありません"},
      {3205, 0, 80, 76, "ブロック数とは"},
      {3205, 0, 80, 158, "　・概念であり、面子候補をどのように捉えるかは、状況次第になります"},
      {3206, 0, 80, 451, "　・自摸平和あり：平和の役がある時、ツモってもツモ符の+2符は加算しません"},
      {3206, 0, 80, 625, "　・役満なので符は関係ありません"},
      {3207, 0, 80, 279, "　　ルールで数え役満なしの場合、13翻以上でも三倍満となります"},
      {3207, 0, 80, 458, "　　(例2) 親の50符4翻なら、50x2x2 x2x2x2x2 x6=19200、満貫になります"},
      {3208, 0, 80, 90, "・七対子4翻以下は、翻数を1つ減らして50符を参照します　(例)25符3翻＝50符2翻"},
      {3208, 0, 80, 138, "　子の場合は親から得点の1/2・子から得点の1/4ずつ貰います"},
      {3300, 0, 50, 40, "麻雀用語"},
      {3300, 0, 50, 80, "［あ］か　さ　た　な　は　ま　や　ら　わ　　[ 左右のキーで切り替え ]"},
      {3300, 0, 50, 120, "――――――――――――――――――――――――――――――――――――――"},
      {3300, 0, 50, 207, "アタマハネ(頭ハネ)：ダブロンの際、振った人から見て 上家⇒対面⇒下家の順に"},
      {3300, 0, 50, 234, "　　　　　　　　　　あがる優先順位があり、最も高い人のみあがれるルール"},
      {3300, 0, 50, 531, "オーラス：最後の局。東風戦は東4局、半荘は南4局"},
      {3300, 201, 50, 80, "　あ　か［さ］た　な　は　ま　や　ら　わ　　[ 左右のキーで切り替え ]"},
      {3300, 201, 260, 125, "　[ 上キーでスクロール ]　"},
      {3300, 300, 260, 662, "　[ 下キーでスクロール ]　"},
      {3300, 300, 50, 396, "チーチャ(起親)：最初の局で親の人。終局時に同点でも違う順位をつける際には"},
      {3300, 500, 50, 450, "　　　　　あがり牌を、・自分が捨てている、・立直後に見逃す、・同巡に見逃す"},
      {3300, 600, 50, 207, "　　　　　　　　場所によっては30符4翻(子は7700点)も満貫と扱うところもある"},
      {3300, 700, 50, 207, "ヤクマン(役満)：最高得点の役。子は32000点、親は48000点。"},
      {3300, 800, 50, 207, "リンシャンハイ(嶺上牌)：カンした際にツモる牌。牌山の最後にあたる4枚の牌"},
      {3300, 900, 50, 80, "　あ　か　さ　た　な　は　ま　や　ら［わ］　[ 左右のキーで切り替え ]"},
      {3300, 900, 50, 180, "ワンパイ(王牌)：牌山のツモらない場所の総称。最後の14枚"},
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

  // No input_mouse_move before these frames: the pointer passed to show_page alone places the
  // local index's bullet, here on the line at y 310 while the line at 280 keeps its "〇".
  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 96 + 170, 220 + 30 * 3 + 16);
  EXPECT_TRUE(board_has_text(250, 310, "　●"));
  EXPECT_TRUE(board_has_text(250, 280, "　〇 四連刻"));
  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 96 + 170, 220 + 16);  // the header's box: no bullet
  EXPECT_TRUE(board_has_text(250, 220, "［役満］"));
  show_page(SCENE_LOCAL_YAKU_INDEX, 0, 113 + 170, 250);
  EXPECT_TRUE(board_has_text(250, 250, "　〇 一色四同順"));
}

TEST_F(HelpPages, RulesBulletsFollowThePointer) {
  // Index items: the box spans x 96-116 and 20 px down from the item's line; the gaps between
  // the groups hold no box.
  const int32_t item_y[8] = {140, 180, 210, 240, 280, 310, 340, 380};
  for (int32_t i = 0; i < 8; i++) {
    for (const int32_t d : {0, 20}) {
      show_page(3200, 0, 96 + d, item_y[i] + d);
      // d 0 and 20 test the box's top-left (96, y) and its far corner (116, y + 20), both inside.
      EXPECT_TRUE(board_has_text(80, item_y[i], "　●")) << i << " +" << d;
    }
  }
  // y 165 falls in the gap below the first item's box, so both neighbours keep their "〇".
  show_page(3200, 0, 100, 165);  // between the first two groups
  EXPECT_TRUE(board_has_text(80, 140, "　〇 最初に覚えて欲しい麻雀用語"));
  EXPECT_TRUE(board_has_text(80, 180, "　〇 立直後のカンについて"));

  // Topic lists: the bullet shows on the hovered topic, open or not.
  show_page(3203, 2, 94, 152 + 24);
  // Topic 2 of 3203 is open and hovered, and its line at y 176 still shows the bullet.
  EXPECT_TRUE(board_has_text(80, 176, "　●"));
  // 172 + 24 * 5 = 292 lies 20 px below the line at 272, still inside that topic's box.
  show_page(3204, 0, 114, 172 + 24 * 5);
  EXPECT_TRUE(board_has_text(80, 272, "　●"));
  show_page(3203, 0, 94, 152 + 24 * 4);  // below the fourth topic of 3203
  // Below the last topic only the leading space is compared, so any text may follow it.
  EXPECT_TRUE(board_has_text(80, 248, "　"));
  // The right-hand topic of 3202 marks its own "〇" in the first topic line.
  show_page(3202, 0, 388, 152);
  // x 388 is inside the right-hand topic's box and x 409 is past it, so only the first frame marks
  // it.
  EXPECT_TRUE(board_has_text(80, 152, "　〇 荒牌 (ホワンパイ)　　　　　　　　　● テンパイの申告について"));
  show_page(3202, 0, 409, 152);
  EXPECT_TRUE(board_has_text(80, 152, "　〇 荒牌 (ホワンパイ)　　　　　　　　　〇 テンパイの申告について"));
}

TEST_F(HelpPages, TopicTextsOpenUnderTheirList) {
  // No topic open on 3202 and 3203: nothing under the separator; on 3204 the overview.
  for (int32_t scene : {3202, 3203}) {
    // The area below the separator from y 340 to the board's bottom stays white while no topic is
    // open.
    show_page(scene, 0);
    EXPECT_TRUE(board_is_white(0, 340, 720, 380)) << scene;
  }
  show_page(3204, 0);
  EXPECT_TRUE(board_has_text(80, 368, "　満貫点払い"));
  // The figures of 3203 stand in the room their topic's empty lines leave.
  show_page(3203, 3);
  // The figures start at x 93 with a tile at 93 + 46 + 93 * 4 = 511.
  EXPECT_TRUE(board_has_help_tile(93, 365, 2));
  EXPECT_TRUE(board_has_help_tile(93 + 46 + 93 * 4, 365, 3));
  show_page(3203, 4);
  EXPECT_TRUE(board_has_help_tile(93 + 46 + 93 * 4, 547, 18));
  show_page(3203, 1);
  // Topic 1's white area starts at 380 and runs to the board's bottom.
  EXPECT_TRUE(board_is_white(0, 380, 720, 340)) << "topic 1 has no figure";
}

TEST_F(HelpPages, TablePagesShowTheirSheetPictures) {
  show_page(3206, 0);
  // Each table is one block copied from the sheet: 230 x 94 from (400, 0) for the fu page, 250 x
  // 139 from (400, 100) for the points page.
  EXPECT_TRUE(board_has_sheet_block(160, 342, SHEET_TABLES, 400, 0, 230, 94));
  show_page(3207, 0);
  EXPECT_TRUE(board_has_sheet_block(100, 130, SHEET_TABLES, 400, 100, 250, 139));
  show_page(3208, 0);
  EXPECT_TRUE(board_has_sheet_block(80, 175, SHEET_TEN_TABLE, 0, 0, 590, 490));
  // The block page's two hands, without a drawn tile.
  show_page(3205, 0);
  // x 93 + 31 * 3 = 186 is the fourth tile of each hand.
  EXPECT_TRUE(board_has_help_tile(93 + 31 * 3, 210, 8));
  EXPECT_TRUE(board_has_help_tile(93 + 31 * 3, 406, 17));
  // White from x 218 to the right edge on the second hand's row shows nothing is drawn after that
  // tile.
  EXPECT_TRUE(board_is_white(93 + 31 * 3 + 32, 406, 720 - 93 - 31 * 3 - 32, 52));
}

TEST_F(HelpPages, GlossaryScrollHintsOnlyWhereThereIsMore) {
  struct Case {
    int32_t page;
    bool up, down;
  };
  // Only the sections at 200 and 300 have a second screen: Down shows on their first screen, Up on
  // their second, neither elsewhere.
  const Case cases[] = {{0, false, false}, {200, false, true}, {201, true, false}, {300, false, true},
                        {301, true, false}, {400, false, false}, {900, false, false}};
  for (const Case& c : cases) {
    show_page(3300, c.page);
    EXPECT_EQ(c.up, board_has_text(260, 125, "　[ 上キーでスクロール ]　")) << c.page;
    EXPECT_EQ(c.down, board_has_text(260, 662, "　[ 下キーでスクロール ]　")) << c.page;
  }
  // The second screen of さ starts with its 18th line.
  show_page(3300, 201);
  // A line shown at y 180 on the first screen no longer stands there on the second.
  EXPECT_FALSE(board_has_text(50, 180, "サキヅケ(先付け)：役に関係ない鳴きを先にして、後から役を付けること"));
  show_page(3300, 200);
  EXPECT_TRUE(board_has_text(50, 180, "サキヅケ(先付け)：役に関係ない鳴きを先にして、後から役を付けること"));
}

// No text or figure of any page runs off the board's right edge.
TEST_F(HelpPages, NothingReachesTheRightEdge) {
  // The two indices, every form 0 to 7 of each code from 3100 to 3208 that has a handler, and
  // every glossary screen; the last 8 columns, x 712 to 719, must stay white.
  std::vector<std::pair<int32_t, int32_t>> pages = {{3000, 0}, {3010, 0}};
  for (int32_t code = 3100; code <= 3208; code++)
    if (scene_handler_of(code))
      for (int32_t page = 0; page <= 7; page++) pages.emplace_back(code, page);
  for (int32_t page : {0, 100, 200, 201, 300, 301, 400, 500, 600, 700, 800, 900}) pages.emplace_back(3300, page);
  for (const auto& [code, page] : pages) {
    show_page(code, page);
    EXPECT_TRUE(board_is_white(712, 0, 8, 720)) << code << "/" << page;
  }
}

// Lying medium face of tile t: suit in the column, number in the row.
bool board_has_lying_tile(int32_t x, int32_t y, int32_t t) {
  // Lying faces begin at x 320 of the medium sheet in 39 x 45 cells; e.g. t = 8 is at (320, 315)
  // and t = 21 at (398, 0).
  return board_has_sheet_block(x, y, SHEET_HAI_MEDIUM, 320 + 39 * ((t - 1) / 10), 45 * ((t - 1) % 10), 39, 45);
}

TEST_F(HelpPages, FiguresLayTheirTilesOut) {
  // Three melds: four concealed tiles, the drawn tile one empty meld slot further right.
  show_page(3132, 0);
  // Upright tiles step 31 px from x 93 with a 46-px gap before the drawn tile, so the drawn tile
  // here stands 93 px further right than it would without the empty meld slot.
  EXPECT_TRUE(board_has_help_tile(83 + 93, 400, 5));
  EXPECT_TRUE(board_has_help_tile(83 + 46 + 93, 400, 5));
  // Four pons and one concealed tile: the drawn tile right after it.
  show_page(3177, 0);
  EXPECT_TRUE(board_has_help_tile(93, 470, 17));
  EXPECT_TRUE(board_has_help_tile(93 + 46, 470, 17));
  // Four kans drawn from x 73: the rightmost, a closed kan of east, ends at x 691.
  show_page(3184, 0);
  // x 567 to 691 in 31-px steps: back, east, east, back, ending at 567 + 31 * 3 + 32 - 1 = 691.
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
  // Lying tiles are drawn 7 px lower than upright ones, so 230 + 52 and 237 + 45 both end at y
  // 282.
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
  // The last tile of the earlier figure's hand is at x 511, and the rest of its row stays white.
  EXPECT_TRUE(board_has_help_tile(93 + 46 + 93 * 4, 430, 6));
  EXPECT_TRUE(board_is_white(93 + 46 + 93 * 4 + 32, 430, 720 - (93 + 46 + 93 * 4 + 32), 52));
}

TEST_F(HelpPages, TheRiverIsDrawnTileByTileAndLeavesSeatZeroAlone) {
  // Marker values in seat 0's hand and meld that the river page must leave as they are.
  seat_tehai[0].hai[0] = 7;
  seat_naki[0].hai[0] = 12;
  show_page(3161, 0);
  const int32_t river[18] = {33, 31, 32, 35, 19, 31, 37, 36, 21, 21, 11, 11, 11, 35, 9, 9, 37, 29};
  for (int32_t i = 0; i < 18; i++) {
    // Six tiles a row, 31 px apart across and 38 px apart down from (93, 430).
    const int32_t x = 93 + 31 * (i % 6), y = 430 + 38 * (i / 6), t = river[i];
    // Each row covers the bottom of the row above it.
    const int32_t h = i < 12 ? 38 : 52;
    EXPECT_TRUE(board_has_sheet_block(x, y, SHEET_HAI_MEDIUM, 32 * ((t - 1) % 10), 52 * ((t - 1) / 10), 32, h)) << i;
  }
  EXPECT_EQ(7, seat_tehai[0].hai[0]);
  EXPECT_EQ(12, seat_naki[0].hai[0]);
  show_page(3161, 1);
  // The detail form is drawn without the river's last row.
  for (int32_t i = 12; i < 18; i++)
    EXPECT_FALSE(board_has_medium_tile(93 + 31 * (i % 6), 430 + 38 * 2, river[i])) << "the detail form shows no river";
}

// The yaku pages.
constexpr int32_t kYakuPages[] = {3100, 3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 3110, 3120, 3121,
                                  3122, 3123, 3124, 3125, 3126, 3127, 3132, 3133, 3140, 3141, 3142, 3150, 3160,
                                  3161, 3170, 3172, 3174, 3175, 3176, 3177, 3178, 3179, 3184, 3185, 3187};

// The figures (hands, melds, rivers) are the pages' own: drawing no form of any page writes
// the table's hands or melds.
TEST_F(HelpPages, NoPageWritesTheTablesHandsOrMelds) {
  // Every byte gets the same non-zero value so a write of any field, zero included, changes the
  // snapshot.
  std::memset(seat_tehai, 0x5A, sizeof seat_tehai);
  std::memset(seat_naki, 0x5A, sizeof seat_naki);
  const std::vector<unsigned char> hands(reinterpret_cast<const unsigned char*>(seat_tehai),
                                         reinterpret_cast<const unsigned char*>(seat_tehai) + sizeof seat_tehai);
  const std::vector<unsigned char> melds(reinterpret_cast<const unsigned char*>(seat_naki),
                                         reinterpret_cast<const unsigned char*>(seat_naki) + sizeof seat_naki);
  for (int32_t code : kYakuPages) {
    // Each page's draw is called directly for form 0 and form 1, and both must leave hands and
    // melds byte for byte as before.
    for (int32_t form : {0, 1}) {
      help_page = form;
      scene_parts_of(code).draw();
      EXPECT_EQ(0, std::memcmp(hands.data(), seat_tehai, sizeof seat_tehai)) << code << " form " << form;
      EXPECT_EQ(0, std::memcmp(melds.data(), seat_naki, sizeof seat_naki)) << code << " form " << form;
    }
  }
}

std::vector<uint32_t> board_pixels() {
  // Copies the whole board, so two frames compare by value.
  return std::vector<uint32_t>(board_surface->px, board_surface->px + PF_BOARD_W * PF_BOARD_H);
}

TEST_F(HelpPages, OnlyFourYakuPagesHaveADetailForm) {
  for (int32_t code : kYakuPages) {
    show_page(code, 0);
    const std::vector<uint32_t> main_form = board_pixels();
    show_page(code, 1);
    // Form 1 differs from form 0 only on these four pages; elsewhere it draws the main form
    // unchanged.
    const bool detail = code == 3100 || code == 3105 || code == 3107 || code == 3161;
    EXPECT_EQ(detail, board_pixels() != main_form) << code;
    // Any value but 0 is the detail form.
    show_page(code, -1);
    const std::vector<uint32_t> other = board_pixels();
    show_page(code, 1);
    EXPECT_TRUE(board_pixels() == other) << code;
  }
}

TEST_F(HelpPages, EveryLineOfTheIndicesHasAPage) {
  // One row per index line and one column per index column; -1 is a line without a page. Each
  // value plus 3100 is the page's code, e.g. 87 in row 0, column 3 gives 3187.
  const int32_t grid[12][4] = {{0, 1, 40, 87},   {2, 20, 41, 88},   {3, 21, 42, 70},   {4, 22, -1, 85},
                               {5, 23, -1, 72},  {6, 24, 50, 84},   {7, 26, -1, 76},   {8, 33, -1, 77},
                               {9, 25, 61, 74},  {10, 32, 60, 79},  {11, 27, -1, 75},  {-1, -1, -1, 78}};
  for (const auto& row : grid)
    for (int32_t yaku : row) {
      if (yaku < 0) continue;
      int32_t code = 3100 + yaku;
      // 11 and 88 share the pages of 10 and 87 and have no handler of their own.
      if (code == 3111) code = 3110;
      if (code == 3188) code = 3187;
      EXPECT_NE(nullptr, scene_handler_of(code)) << code;
    }
  EXPECT_NE(nullptr, scene_handler_of(SCENE_YAKU_INDEX));
  EXPECT_NE(nullptr, scene_handler_of(SCENE_LOCAL_YAKU_INDEX));
  // The local index's pages, the rules pages and the glossary.
  for (int32_t code : {3128, 3129, 3130, 3131, 3162, 3180, 3182, 3183, 3189, 3190, 3200, 3201, 3202, 3203, 3204, 3205,
                       3206, 3207, 3208, 3300})
    EXPECT_NE(nullptr, scene_handler_of(code)) << code;
  // Shared pages and yakuman without an entry have no code of their own.
  for (int32_t code : {3111, 3181, 3188, 3171, 3173, 3186, 3199, 3209, 3301}) EXPECT_EQ(nullptr, scene_handler_of(code)) << code;
}

}  // namespace
