/*
 * Drives the rule, yaku on/off and option screens the way the window would: `point` sets the
 * pointer, a screen's click handler runs, and `scene_rule`, `scene_yaku_onoff` or `scene_option`
 * redraws the board. Each test then checks the record with `memcmp`, reads `se_request` for the
 * sound, and compares the drawn text pixel for pixel with `board_shows`. Lines are clicked at both
 * corners of their 16-px box, so a box that reaches too far or too short shows up. A right click
 * returns to `SCENE_MENU` and writes the record as a raw dump into the fixture's fresh data
 * folder.
 */
#include <cstring>

#include "app/settings_screens.h"
#include "screens_fixture.h"

namespace {

using menus_test::read_file;
using menus_test::Screens;

// Adds `click` to the shared fixture. The screen handlers take no coordinates and read the pointer
// globals instead.
class Settings : public Screens {
 protected:
  // Left click at (x, y) on the current screen.
  static void click(void (*handler)(), int32_t x, int32_t y) {
    // This must come before the handler call, because the handler reads the position from the
    // globals that `point` sets.
    point(x, y);
    handler();
  }
};

// ---- Rule screen ----

struct RuleLine {
  int32_t x, y;
  // A member pointer into `rule_record`, so one table gives both the field to flip and the text to
  // expect. The test flips it with `1 - value`, so each such field holds 0 or 1.
  int32_t rule_record::*field;
  const char* off;
  const char* on;
};

// Every toggle line where it is drawn (left column x 100, right x 410; rows 30 apart, 15 px
// more before rows 3, 8 and 12), with its two texts.
const RuleLine kRuleLines[] = {
    {100, 140, &rule_record::aka_dora, "〇 赤ドラ：なし", "〇 赤ドラ：あり"},
    {100, 170, &rule_record::ura_dora, "〇 裏ドラ：なし", "〇 裏ドラ：あり"},
    {100, 245, &rule_record::double_ron, "〇 ダブロン：なし", "〇 ダブロン：あり"},
    {100, 275, &rule_record::agari_yame, "〇 あがりやめ：なし", "〇 あがりやめ：あり"},
    {100, 305, &rule_record::west_round, "〇 西場：なし", "〇 西場：あり"},
    {100, 335, &rule_record::hakoten, "〇 箱テン：なし", "〇 箱テン：あり"},
    {100, 365, &rule_record::ryanhan_shibari, "〇 2翻縛り：なし", "〇 2翻縛り：あり"},
    {100, 410, &rule_record::kuitan, "〇 食いタン：なし", "〇 食いタン：あり"},
    {100, 440, &rule_record::tsumo_pinfu, "〇 自摸平和：なし", "〇 自摸平和：あり"},
    {100, 470, &rule_record::ryuuiisou_no_hatsu, "〇 緑一色：発が必要", "〇 緑一色：発がなくても可"},
    {100, 500, &rule_record::kokushi_ankan_chankan, "〇 国士無双：暗槓を槍槓できない", "〇 国士無双：暗槓を槍槓できる"},
    {100, 545, &rule_record::kuikae, "〇 食い替え：なし", "〇 食い替え：あり"},
    {100, 575, &rule_record::oya_tenpai_renchan, "〇 流局(荒牌)：親が聴牌でも流れる", "〇 流局(荒牌)：親が聴牌なら流れない"},
    {410, 140, &rule_record::pao_daisangen, "〇 大三元：パオなし", "〇 大三元：パオあり"},
    {410, 170, &rule_record::pao_daisuushii, "〇 大四喜：パオなし", "〇 大四喜：パオあり"},
    {410, 200, &rule_record::pao_suukantsu, "〇 四槓子：パオなし", "〇 四槓子：パオあり"},
    {410, 245, &rule_record::kyuushu_kyuuhai, "〇 九種九牌：なし", "〇 九種九牌：あり"},
    {410, 275, &rule_record::suufon_renda, "〇 四風連打：なし", "〇 四風連打：あり"},
    {410, 305, &rule_record::suucha_riichi, "〇 四人立直：なし", "〇 四人立直：あり"},
    {410, 335, &rule_record::suukan_sanra, "〇 四槓算了：なし", "〇 四槓算了：あり"},
    {410, 365, &rule_record::sancha_hou, "〇 三家和：なし", "〇 三家和：あり"},
    {410, 410, &rule_record::suuankou_tanki_single, "〇 四暗刻 単騎：ダブル役満", "〇 四暗刻 単騎：役満"},
    {410, 440, &rule_record::kokushi_13_single, "〇 国士 十三面：ダブル役満", "〇 国士 十三面：役満"},
    {410, 470, &rule_record::daisuushii_single, "〇 大四喜：ダブル役満", "〇 大四喜：役満"},
    {410, 500, &rule_record::junsei_chuuren_single, "〇 純正九蓮宝燈：ダブル役満", "〇 純正九蓮宝燈：役満"},
    {410, 545, &rule_record::yakuman_stack, "〇 役満の複合：なし", "〇 役満の複合：あり"},
    {410, 575, &rule_record::kazoe_yakuman, "〇 数え役満：なし", "〇 数え役満：あり"},
};

// Each line gets two passes. The first click is at the box's top-left and the second at its
// bottom-right, (x+16, y+16). The field goes to its other value and then back, and every other
// field in the record must stay as it was.
TEST_F(Settings, RuleLinesToggleTheirOwnFieldAndShowIt) {
  for (const RuleLine& line : kRuleLines) {
    for (int32_t pass = 0; pass < 2; pass++) {
      // The snapshot is taken again on each pass, so the second pass expects the value to come
      // back. For example, `aka_dora` 1 becomes 0, then 1 again.
      const rule_record before = rule;
      clear_sounds();
      // Alternate the two far corners of the 16-px box.
      click(rule_left_click, line.x + 16 * pass, line.y + 16 * pass);
      rule_record expected = before;
      expected.*line.field = 1 - before.*line.field;
      EXPECT_EQ(0, std::memcmp(&expected, &rule, sizeof rule)) << line.on;
      EXPECT_EQ(1, se_request[SE_SELECT]);
      // The pointer is moved off every box, so the redraw has no hover mark and the text is
      // compared without "●".
      point(0, 0);
      scene_rule();
      EXPECT_TRUE(board_shows(line.x, line.y, rule.*line.field ? line.on : line.off)) << line.on;
    }
  }
}

// The box covers x..x+16 and y..y+16 inclusive. That makes 117 and 157 one past it and 99 and 139
// one before it. (300, 140) lies between the columns, (100, 187) lies between the rows at 170 and
// 200, and (100, 600) lies between the last row and the reset line. None of these may change a
// field or request a sound.
TEST_F(Settings, RuleBoxesEndAtSixteenPixels) {
  const int32_t outside[][2] = {{117, 140}, {100, 157}, {99, 140}, {100, 139}, {300, 140}, {100, 187}, {100, 600}};
  for (const auto& p : outside) {
    const rule_record before = rule;
    click(rule_left_click, p[0], p[1]);
    EXPECT_EQ(0, std::memcmp(&before, &rule, sizeof rule)) << p[0] << ", " << p[1];
    EXPECT_FALSE(any_sound());
  }
}

// This line cycles through two fields, `kan_dora` and `kan_dora_immediate`. From off, clicks give
// (1,1), then (1,0), then (0,1), then (1,1) again. The fourth click shows that the cycle wraps.
TEST_F(Settings, KanDoraLineCyclesThroughItsThreeStates) {
  struct State {
    int32_t kan_dora, immediate;
    const char* text;
  };
  const State cycle[] = {
      {1, 1, "〇 槓ドラ：暗槓も明槓も即めくる"},
      {1, 0, "〇 槓ドラ：暗槓は即、明槓は打牌後"},
      {0, 1, "〇 槓ドラ：なし"},
      {1, 1, "〇 槓ドラ：暗槓も明槓も即めくる"},
  };
  rule.kan_dora = 0;
  rule.kan_dora_immediate = 0;  // off, whatever the timing
  for (const State& s : cycle) {
    // (100, 200) is the third row of the left column, the one row that `kRuleLines` leaves out.
    click(rule_left_click, 100, 200);
    EXPECT_EQ(s.kan_dora, rule.kan_dora);
    EXPECT_EQ(s.immediate, rule.kan_dora_immediate);
    point(0, 0);
    scene_rule();
    EXPECT_TRUE(board_shows(100, 200, s.text)) << s.text;
  }
}

// `fields` stands for `rule_record` as 31 int32 values. Flipping each with `1 - f` moves every 0/1
// default to its other value.
TEST_F(Settings, RuleResetRestoresAll31Fields) {
  // Every field away from its default, the two without a line of their own included.
  int32_t fields[31];
  std::memcpy(fields, &RULE_DEFAULTS, sizeof fields);
  for (int32_t& f : fields) f = 1 - f;
  std::memcpy(&rule, fields, sizeof fields);
  // Both asserts read 0 after the flip, so their defaults are 1. The reset must restore them even
  // though no line toggles them.
  ASSERT_EQ(0, rule.honba_first_winner_only);
  ASSERT_EQ(0, rule.nagashi_kyoutaku_honba);
  // (116, 646) is the bottom-right corner of the reset line's box, whose top-left is (100, 630).
  click(rule_left_click, 116, 646);
  EXPECT_EQ(0, std::memcmp(&RULE_DEFAULTS, &rule, sizeof rule));
  EXPECT_EQ(1, se_request[SE_SELECT]);
}

// `scene_code` is set first so the right click leaves from the rule screen. The file must be
// exactly `sizeof rule` bytes and equal the record in memory.
TEST_F(Settings, LeavingTheRuleScreenWritesRuleDat) {
  scene_code = SCENE_RULE;
  click(rule_left_click, 100, 140);  // red fives off
  rule_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  const std::vector<uint8_t> file = read_file(data_path("rule.dat"));
  ASSERT_EQ(sizeof rule, file.size());
  EXPECT_EQ(0, std::memcmp(file.data(), &rule, sizeof rule));
  EXPECT_EQ(0, rule.aka_dora);
}

// (116, 656) lies below the reset box, which ends at 646, so the first redraw has no hover mark.
// (426, 591) is the corner at +16/+16 of the last right-hand line. Only that line gets the mark,
// and the left line on the same row does not. Both texts are the defaults shown at start-up.
TEST_F(Settings, RuleScreenHoverAndStaticTexts) {
  point(116, 656);  // off every box
  scene_rule();
  EXPECT_TRUE(board_shows(90, 90, "ルールの設定"));
  EXPECT_TRUE(board_shows(100, 630, "〇 ルールの設定を初期設定に戻す"));
  EXPECT_TRUE(board_shows(100, 200, "〇 槓ドラ：暗槓も明槓も即めくる"));
  point(426, 591);  // bottom-right corner of the last right line's box
  scene_rule();
  EXPECT_TRUE(board_shows(410, 575, "〇 数え役満：あり", true));
  EXPECT_TRUE(board_shows(100, 575, "〇 流局(荒牌)：親が聴牌なら流れない"));
}

// ---- Yaku on/off screen ----

struct YakuLine {
  int32_t x, y;
  // An index into `yaku_table`, in place of a member pointer, since the yaku settings are an array
  // of entries.
  int32_t yaku;
  const char* off;
  const char* on;
};

// The row at y 305 is not in this table: 人和 at (160, 305) and 十三不塔 at (400, 305) are tested on
// their own below.
const YakuLine kYakuLines[] = {
    {160, 140, YAKU_IPPATSU, "〇 立直一発：なし", "〇 立直一発：あり"},
    {400, 140, YAKU_NAGASHI_MANGAN, "〇 流し満貫：なし", "〇 流し満貫：あり"},
    {160, 185, YAKU_ISSHOKU_SANJUN, "〇 一色三同順：なし", "〇 一色三同順：あり"},
    {400, 185, YAKU_ISSHOKU_YONJUN, "〇 一色四同順：なし", "〇 一色四同順：あり"},
    {160, 215, YAKU_SANRENKOU, "〇 三連刻：なし", "〇 三連刻：あり"},
    {400, 215, YAKU_SUURENKOU, "〇 四連刻：なし", "〇 四連刻：あり"},
    {160, 245, YAKU_SANSHOKU_TSUUKAN, "〇 三色通貫：なし", "〇 三色通貫：あり"},
    {400, 245, YAKU_SANSHOKU_RENKOU, "〇 三色連刻：なし", "〇 三色連刻：あり"},
    {160, 275, YAKU_SHOUSHARIN, "〇 小車輪：なし", "〇 小車輪：あり"},
    {400, 275, YAKU_DAISHARIN, "〇 大車輪：なし", "〇 大車輪：あり"},
    {160, 335, YAKU_PAARENCHAN, "〇 八連荘：なし", "〇 八連荘：あり"},
};

// Same two-corner scheme as the rule lines. The whole table is snapshot, so a click that changes
// any other entry or member fails the `memcmp`.
TEST_F(Settings, YakuLinesToggleTheirOwnEntry) {
  for (const YakuLine& line : kYakuLines) {
    for (int32_t pass = 0; pass < 2; pass++) {
      yaku_setting before[YAKU_ENTRIES];
      std::memcpy(before, yaku_table, sizeof before);
      clear_sounds();
      click(yaku_onoff_left_click, line.x + 16 * pass, line.y + 16 * pass);
      before[line.yaku].enabled = 1 - before[line.yaku].enabled;
      EXPECT_EQ(0, std::memcmp(before, yaku_table, sizeof before)) << line.on;
      EXPECT_EQ(1, se_request[SE_SELECT]);
      point(0, 0);
      scene_yaku_onoff();
      EXPECT_TRUE(board_shows(line.x, line.y, yaku_table[line.yaku].enabled ? line.on : line.off)) << line.on;
    }
  }
}

// 人和 keeps a value from 0 to 5 in `enabled` and steps by one modulo 6. Starting at 0, seven clicks
// give 1, 2, 3, 4, 5, 0, 1, which covers the wrap.
TEST_F(Settings, RenhouLineCyclesThroughItsSixValues) {
  const char* texts[] = {"〇 人和：なし", "〇 人和：満貫",   "〇 人和：ハネ満",
                         "〇 人和：倍満", "〇 人和：三倍満", "〇 人和：役満"};
  yaku_table[YAKU_RENHOU].enabled = 0;
  for (int32_t n = 1; n <= 7; n++) {
    click(yaku_onoff_left_click, 160, 305);
    EXPECT_EQ(n % 6, yaku_table[YAKU_RENHOU].enabled);
    point(0, 0);
    scene_yaku_onoff();
    EXPECT_TRUE(board_shows(160, 305, texts[n % 6])) << n;
  }
}

// Both corners of the 十三不塔 box are clicked. The stored value stays put, whether it is 0 or 3, and
// no sound is requested. The text depends on the value: 0 shows "×" with なし, and 3 shows 倍満.
TEST_F(Settings, ShiisanputaLineIsLocked) {
  for (int32_t value : {0, 3}) {
    yaku_table[YAKU_SHIISANPUTA].enabled = value;
    clear_sounds();
    click(yaku_onoff_left_click, 400, 305);
    click(yaku_onoff_left_click, 416, 321);
    EXPECT_EQ(value, yaku_table[YAKU_SHIISANPUTA].enabled);
    EXPECT_FALSE(any_sound());
    // Not clickable, so no hover mark either.
    point(405, 310);
    scene_yaku_onoff();
    EXPECT_TRUE(board_shows(400, 305, value == 0 ? "× 十三不塔：なし" : "〇 十三不塔：倍満")) << value;
  }
}

// Every entry is moved off its default, and 人和 is set to 4 as well. (176, 466) is the far corner
// of the reset line drawn at (160, 450).
TEST_F(Settings, YakuResetRestoresEveryEntry) {
  for (yaku_setting& y : yaku_table) y.enabled = 1 - y.default_enabled;
  yaku_table[YAKU_RENHOU].enabled = 4;
  ASSERT_EQ(1, yaku_table[YAKU_KANBURI].enabled) << "kanburi is off by default and has no line";
  click(yaku_onoff_left_click, 176, 466);
  for (int32_t n = 0; n < YAKU_ENTRIES; n++) EXPECT_EQ(yaku_table[n].default_enabled, yaku_table[n].enabled) << n;
  EXPECT_EQ(0, std::memcmp(YAKU_TABLE_INITIAL, yaku_table, sizeof yaku_table)) << "han values are untouched";
  EXPECT_EQ(1, se_request[SE_SELECT]);
}

TEST_F(Settings, LeavingTheYakuScreenWritesItsFile) {
  scene_code = SCENE_YAKU_ONOFF;
  // This click moves 人和 from its start-up value by one step, so the saved file holds a changed
  // table.
  click(yaku_onoff_left_click, 160, 305);
  yaku_onoff_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  const std::vector<uint8_t> file = read_file(data_path("yaku_onoff.dat"));
  ASSERT_EQ(sizeof yaku_table, file.size());
  EXPECT_EQ(0, std::memcmp(file.data(), yaku_table, sizeof yaku_table));
}

TEST_F(Settings, YakuScreenTexts) {
  // The pointer is on the reset line's top-left, so that line carries the hover mark.
  point(160, 450);
  scene_yaku_onoff();
  EXPECT_TRUE(board_shows(150, 90, "役の有無  (×の項目は未作成、変更できません)"));
  EXPECT_TRUE(board_shows(160, 450, "〇 役の有無を初期設定に戻す", true));
  EXPECT_TRUE(board_shows(92, 520, "・現状、COMはローカル役に対応していません"));
  EXPECT_TRUE(board_shows(92, 550, "・偶々できて、和了することはありますが、狙って作ることはしません"));
}

// ---- Option screen ----

TEST_F(Settings, TimeLimitsCycleFromUnlimitedThroughFiveToFifteen) {
  // Starting from 0 (unlimited), clicks run 5 through 15, then wrap to 0, then go on to 5 again.
  const int32_t cycle[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 5};
  struct Line {
    int32_t y;
    int32_t option_record::*field;
    const char* label;
  };
  // Both time-limit lines share one cycle. The member pointer picks the field, and the label picks
  // the text.
  const Line lines[] = {{335, &option_record::time_limit_discard, "打牌"}, {365, &option_record::time_limit_naki, "副露"}};
  for (const Line& line : lines) {
    option.*line.field = 0;
    for (int32_t expected : cycle) {
      click(option_left_click, 100, line.y);
      EXPECT_EQ(expected, option.*line.field) << line.label;
      point(0, 0);
      scene_option();
      // A value of 0 reads 無制限, and any other value n reads as n followed by 秒.
      const std::string text = expected == 0 ? std::string("〇 持ち時間 (") + line.label + ")：無制限"
                                             : std::string("〇 持ち時間 (") + line.label + ")：" + std::to_string(expected) + "秒";
      EXPECT_TRUE(board_shows(100, line.y, text.c_str())) << text;
    }
  }
  // Clicks never produce 1 to 4, so `time_limit_next` is called directly to show that those values
  // also step to 5.
  EXPECT_EQ(5, time_limit_next(1)) << "1-4 seconds cannot be chosen";
  EXPECT_EQ(5, time_limit_next(4));
}

struct OptionLine {
  int32_t x, y;
  int32_t option_record::*field;
  const char* off;
  const char* on;
};

const OptionLine kOptionToggles[] = {
    {100, 200, &option_record::show_com_tehai, "〇 対局相手の手牌：見ない", "〇 対局相手の手牌：オープン"},
    {100, 230, &option_record::show_yama, "〇 牌山の牌：見ない", "〇 牌山の牌：オープン"},
    {100, 260, &option_record::tsumogiri_color, "〇 ツモ切りの捨て牌：色なし", "〇 ツモ切りの捨て牌：色あり"},
    {100, 410, &option_record::player_chombo, "〇 プレイヤーの錯和：なし", "〇 プレイヤーの錯和：あり"},
    {100, 455, &option_record::show_ukeire, "〇 受け入れ牌数：表示しない", "〇 受け入れ牌数：表示"},
    {100, 485, &option_record::show_ai_choice, "〇 AIの選択：表示しない", "〇 AIの選択：表示"},
    {100, 515, &option_record::show_ai_explain, "〇 AIの説明：表示しない", "〇 AIの説明：表示(作成中)"},
    {390, 125, &option_record::show_fps, "〇 フレームレート：表示しない", "〇 フレームレート：表示する"},
    {390, 170, &option_record::show_fu_detail, "〇 符計算：表示しない", "〇 符計算：表示する(暫定版)"},
    {390, 215, &option_record::ron_hai_to_tehai, "〇 ロンのあがり牌：河のまま", "〇 ロンのあがり牌：手牌にも"},
    {390, 245, &option_record::yama_build_animation, "〇 牌山作成のアニメ：なし", "〇 牌山作成のアニメ：あり"},
    {390, 275, &option_record::background, "〇 背景：シンプル", "〇 背景：麻雀マット"},
    {390, 320, &option_record::seiseki_show_com, "〇 対局データ：対局相手は非表示", "〇 対局データ：対局相手も表示"},
    {390, 365, &option_record::sound_effect, "〇 効果音：なし", "〇 効果音：あり"},
    {390, 395, &option_record::voice, "〇 音声：なし", "〇 音声：あり"},
};

// Same two-corner check as the rule lines, against the whole `option_record`.
TEST_F(Settings, OptionTogglesChangeTheirOwnField) {
  for (const OptionLine& line : kOptionToggles) {
    for (int32_t pass = 0; pass < 2; pass++) {
      const option_record before = option;
      clear_sounds();
      click(option_left_click, line.x + 16 * pass, line.y + 16 * pass);
      option_record expected = before;
      expected.*line.field = 1 - before.*line.field;
      EXPECT_EQ(0, std::memcmp(&expected, &option, sizeof option)) << line.on;
      EXPECT_EQ(1, se_request[SE_SELECT]);
      point(0, 0);
      scene_option();
      EXPECT_TRUE(board_shows(line.x, line.y, option.*line.field ? line.on : line.off)) << line.on;
    }
  }
}

// Three cyclers are checked. `opponent_level` alternates 0 and 1, `discard_speed` runs 0 to 5 and
// shows as 1 to 6, and `time_limit_display` runs 0 to 2. Each loop clicks past the wrap once.
TEST_F(Settings, OptionCyclesOfOpponentSpeedAndTimeDisplay) {
  const char* opponents[] = {"〇 対局の相手：初級者", "〇 対局の相手：中級者"};
  option.opponent_level = 0;
  for (int32_t n = 1; n <= 3; n++) {
    click(option_left_click, 100, 125);
    EXPECT_EQ(n % 2, option.opponent_level);
    point(0, 0);
    scene_option();
    EXPECT_TRUE(board_shows(100, 125, opponents[n % 2]));
  }
  const char* speeds[] = {"〇 打牌の速さ(1-6)：1 (遅い)", "〇 打牌の速さ(1-6)：2", "〇 打牌の速さ(1-6)：3",
                          "〇 打牌の速さ(1-6)：4 (推奨)", "〇 打牌の速さ(1-6)：5", "〇 打牌の速さ(1-6)：6 (速い)"};
  option.discard_speed = 0;
  for (int32_t n = 1; n <= 7; n++) {
    // (116, 171) is the far corner of the speed line at (100, 155), so the check also covers that
    // box's edge.
    click(option_left_click, 116, 171);
    EXPECT_EQ(n % 6, option.discard_speed);
    point(0, 0);
    scene_option();
    EXPECT_TRUE(board_shows(100, 155, speeds[n % 6]));
  }
  const char* displays[] = {"〇 持ち時間：表示しない", "〇 持ち時間：常に表示する", "〇 持ち時間：残り5秒以下で表示"};
  option.time_limit_display = 0;
  for (int32_t n = 1; n <= 4; n++) {
    click(option_left_click, 100, 305);
    EXPECT_EQ(n % 3, option.time_limit_display);
    point(0, 0);
    scene_option();
    EXPECT_TRUE(board_shows(100, 305, displays[n % 3]));
  }
}

TEST_F(Settings, OptionResetLeavesTheFieldsWithoutALine) {
  // `fields` stands for `option_record` as 33 int32 values. After the flip, the cyclers and
  // `a_key_mode` get values that are neither 0 nor 1, to see whether the reset reaches them too.
  int32_t fields[33];
  std::memcpy(fields, &OPTION_DEFAULTS, sizeof fields);
  for (int32_t& f : fields) f = 1 - f;
  std::memcpy(&option, fields, sizeof fields);
  option.hai_status_mode = 4;
  option.discard_speed = 5;
  option.time_limit_discard = 12;
  option.time_limit_display = 1;
  option.a_key_mode = 9;
  const option_record changed = option;
  // (100, 620) is the reset line's top-left.
  click(option_left_click, 100, 620);
  EXPECT_EQ(1, se_request[SE_SELECT]);

  // The reset writes the defaults except for the fields listed below, which keep what they held
  // before the click. `a_key_mode` goes from 9 back to 3, so it is reset like the others.
  option_record expected = OPTION_DEFAULTS;
  // Kept: the tile-status mode, the spares, the unused flags and the centre-panel switches.
  expected.hai_status_mode = changed.hai_status_mode;
  expected.spare_09 = changed.spare_09;
  expected.com_early_agari_first = changed.com_early_agari_first;
  expected.spare_15 = changed.spare_15;
  expected.spare_16 = changed.spare_16;
  expected.f_key_flag = changed.f_key_flag;
  expected.panel_show_kyoku = changed.panel_show_kyoku;
  expected.panel_show_seat_wind = changed.panel_show_seat_wind;
  expected.panel_show_name = changed.panel_show_name;
  expected.panel_show_ten = changed.panel_show_ten;
  expected.panel_show_chiicha = changed.panel_show_chiicha;
  expected.panel_show_dice = changed.panel_show_dice;
  EXPECT_EQ(0, std::memcmp(&expected, &option, sizeof option));
  EXPECT_EQ(4, option.hai_status_mode);
  EXPECT_EQ(3, option.a_key_mode);
}

// Both corners of the screen-mode box are clicked. `option_left_click` changes neither `option`
// nor `window_settings.fullscreen` and requests no sound.
TEST_F(Settings, ScreenModeLineIsTheShellsAndShowsTheMode) {
  // The window procedure takes this click; the screen's own click leaves everything alone.
  const option_record before = option;
  for (const auto& p : {std::pair{100, 560}, std::pair{116, 576}}) {
    click(option_left_click, p.first, p.second);
    EXPECT_EQ(0, std::memcmp(&before, &option, sizeof option));
    EXPECT_EQ(0, window_settings.fullscreen);
    EXPECT_FALSE(any_sound());
  }
  scene_option();  // pointer still on the line
  EXPECT_TRUE(board_shows(100, 560, "〇 画面 ⇒ フルスクリーン (切替・起動・終了時に数秒、画面が黒くなります)", true));
  // The text follows `window_settings.fullscreen`. A 0 offers full screen, and a 1 offers the
  // windowed mode.
  window_settings.fullscreen = 1;
  point(0, 0);
  scene_option();
  EXPECT_TRUE(board_shows(100, 560, "〇 画面 ⇒ ウインドウ画面 (切替時に数秒間、画面が黒くなります)"));
}

TEST_F(Settings, LeavingTheOptionScreenWritesOptionDat) {
  scene_code = SCENE_OPTION;
  // This sets the discard time limit from unlimited to 5, so the saved record differs from the
  // defaults.
  click(option_left_click, 100, 335);
  option.hai_status_mode = 2;  // changed in a match: saved with the rest
  option_right_click();
  EXPECT_EQ(SCENE_MENU, scene_code);
  EXPECT_EQ(1, se_request[SE_OK]);
  const std::vector<uint8_t> file = read_file(data_path("option.dat"));
  ASSERT_EQ(sizeof option, file.size());
  EXPECT_EQ(0, std::memcmp(file.data(), &option, sizeof option));
}

// With no clicks, the texts show the start-up values: 中級者, speed 4, remaining-5-seconds display,
// and unlimited.
TEST_F(Settings, OptionScreenStaticTexts) {
  point(0, 0);
  scene_option();
  EXPECT_TRUE(board_shows(90, 75, "オプション"));
  EXPECT_TRUE(board_shows(100, 620, "〇 オプションを初期設定に戻す"));
  EXPECT_TRUE(board_shows(100, 125, "〇 対局の相手：中級者"));
  EXPECT_TRUE(board_shows(100, 155, "〇 打牌の速さ(1-6)：4 (推奨)"));
  EXPECT_TRUE(board_shows(100, 305, "〇 持ち時間：残り5秒以下で表示"));
  EXPECT_TRUE(board_shows(100, 335, "〇 持ち時間 (打牌)：無制限"));
}

// ---- Pictures for a person to look at ----

TEST_F(Settings, Screenshots) {
  // Each pointer position sits inside a box, so every picture shows one hover mark: on 槓ドラ, on 人和,
  // and on the discard time limit.
  point(105, 205);
  scene_rule();
  EXPECT_TRUE(pf_save_png(board_surface, (screenshot_dir() / "rule.png").c_str()));
  point(165, 310);
  scene_yaku_onoff();
  EXPECT_TRUE(pf_save_png(board_surface, (screenshot_dir() / "yaku_onoff.png").c_str()));
  point(105, 340);
  scene_option();
  EXPECT_TRUE(pf_save_png(board_surface, (screenshot_dir() / "option.png").c_str()));
}

}  // namespace
