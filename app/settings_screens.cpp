/*
 * Draws the rule, yaku on/off and option settings pages and applies their left clicks straight to
 * the shared rule, yaku_table and option records. The pages are driven by tables: each row holds a
 * member pointer or yaku index together with its texts. Drawing and clicking both compute each
 * row's position with the same functions, so a click always lands on the row that was drawn there.
 * A left click changes at most one value and requests the select sound. A right click sets the
 * menu scene, saves that screen's data file and requests the OK sound.
 */
#include "app/settings_screens.h"

#include "records/data_file.h"
#include "draw/graphics.h"
#include "app/menu.h"
#include "state/settings.h"
#include "state/sound_requests.h"
#include "state/yaku.h"
#include "state/match_state.h"
#include "platform/surface.h"

namespace {

// Row i of a column: base y, 30 px a row, 15 px more before each break row at or before i.
int32_t row_y(int32_t base_y, int32_t row, const int32_t* breaks, int32_t break_count) {
  // Example with kRuleBreaks {3, 8, 12} and base 140: row 3 gives 140 + 90 + 15 = 245, and row 13
  // gives 140 + 390 + 45 = 575.
  int32_t y = base_y + 30 * row;
  for (int32_t b = 0; b < break_count; b++)
    if (breaks[b] <= row) y += 15;
  return y;
}

// A text chosen by value; a value outside the list (never stored by these screens) shows the
// first text rather than reading past the list.
template <int32_t N>
const char* text_by_value(const char* const (&texts)[N], int32_t value) {
  // N is deduced from the array passed in, so the three-entry and six-entry lists are each bounded
  // by their own size.
  return value >= 0 && value < N ? texts[value] : texts[0];
}

void fill_white() { pf_fill_rect(board_surface, 0, 0, PF_BOARD_W, PF_BOARD_H, PF_WHITE); }

void selected() { se_request[SE_SELECT] = 1; }

// The scene is switched before the save, and the return value of save_data_file is not checked, so
// the menu follows whether or not the write succeeds.
void leave_to_menu(int32_t data_file) {
  scene_code = SCENE_MENU;
  save_data_file(data_file);
  se_request[SE_OK] = 1;
}

// ---- Rule screen ----

struct toggle_line {
  // A pointer to an int32_t member of rule_record, read and written through the global rule. It is
  // null only for the kan dora row, which is never dereferenced.
  int32_t rule_record::*field;
  const char* off;  // value 0
  const char* on;   // value not 0
};

constexpr int32_t kRuleLeftX = 100;
constexpr int32_t kRuleRightX = 410;
constexpr int32_t kRuleBaseY = 140;
// Rows 3, 8 and 12 each start a new group 15 px lower. Both columns use these breaks, so their
// rows stay level with each other.
constexpr int32_t kRuleBreaks[] = {3, 8, 12};
constexpr int32_t kRuleRows = 14;
// scene_rule and rule_left_click check this row before using kRuleLeft, because its table entry
// holds null pointers.
constexpr int32_t kRuleKanDoraRow = 2;
constexpr int32_t kRuleResetX = 100, kRuleResetY = 630;

// Row 2 of the left column is the kan dora line, with three states of its own.
const toggle_line kRuleLeft[kRuleRows] = {
    {&rule_record::aka_dora, "〇 赤ドラ：なし", "〇 赤ドラ：あり"},
    {&rule_record::ura_dora, "〇 裏ドラ：なし", "〇 裏ドラ：あり"},
    {nullptr, nullptr, nullptr},
    {&rule_record::double_ron, "〇 ダブロン：なし", "〇 ダブロン：あり"},
    {&rule_record::agari_yame, "〇 あがりやめ：なし", "〇 あがりやめ：あり"},
    {&rule_record::west_round, "〇 西場：なし", "〇 西場：あり"},
    {&rule_record::hakoten, "〇 箱テン：なし", "〇 箱テン：あり"},
    {&rule_record::ryanhan_shibari, "〇 2翻縛り：なし", "〇 2翻縛り：あり"},
    {&rule_record::kuitan, "〇 食いタン：なし", "〇 食いタン：あり"},
    {&rule_record::tsumo_pinfu, "〇 自摸平和：なし", "〇 自摸平和：あり"},
    {&rule_record::ryuuiisou_no_hatsu, "〇 緑一色：発が必要", "〇 緑一色：発がなくても可"},
    {&rule_record::kokushi_ankan_chankan, "〇 国士無双：暗槓を槍槓できない", "〇 国士無双：暗槓を槍槓できる"},
    {&rule_record::kuikae, "〇 食い替え：なし", "〇 食い替え：あり"},
    {&rule_record::oya_tenpai_renchan, "〇 流局(荒牌)：親が聴牌でも流れる", "〇 流局(荒牌)：親が聴牌なら流れない"},
};

// Every row here is a plain two-state toggle with no special rows, so the draw and click loops use
// each field directly.
const toggle_line kRuleRight[kRuleRows] = {
    {&rule_record::pao_daisangen, "〇 大三元：パオなし", "〇 大三元：パオあり"},
    {&rule_record::pao_daisuushii, "〇 大四喜：パオなし", "〇 大四喜：パオあり"},
    {&rule_record::pao_suukantsu, "〇 四槓子：パオなし", "〇 四槓子：パオあり"},
    {&rule_record::kyuushu_kyuuhai, "〇 九種九牌：なし", "〇 九種九牌：あり"},
    {&rule_record::suufon_renda, "〇 四風連打：なし", "〇 四風連打：あり"},
    {&rule_record::suucha_riichi, "〇 四人立直：なし", "〇 四人立直：あり"},
    {&rule_record::suukan_sanra, "〇 四槓算了：なし", "〇 四槓算了：あり"},
    {&rule_record::sancha_hou, "〇 三家和：なし", "〇 三家和：あり"},
    {&rule_record::suuankou_tanki_single, "〇 四暗刻 単騎：ダブル役満", "〇 四暗刻 単騎：役満"},
    {&rule_record::kokushi_13_single, "〇 国士 十三面：ダブル役満", "〇 国士 十三面：役満"},
    {&rule_record::daisuushii_single, "〇 大四喜：ダブル役満", "〇 大四喜：役満"},
    {&rule_record::junsei_chuuren_single, "〇 純正九蓮宝燈：ダブル役満", "〇 純正九蓮宝燈：役満"},
    {&rule_record::yakuman_stack, "〇 役満の複合：なし", "〇 役満の複合：あり"},
    {&rule_record::kazoe_yakuman, "〇 数え役満：なし", "〇 数え役満：あり"},
};

// The count 3 must match the size of kRuleBreaks. A larger count would read past the array.
int32_t rule_row_y(int32_t row) { return row_y(kRuleBaseY, row, kRuleBreaks, 3); }

const char* kan_dora_text() {
  if (rule.kan_dora == 0) return "〇 槓ドラ：なし";
  return rule.kan_dora_immediate ? "〇 槓ドラ：暗槓も明槓も即めくる" : "〇 槓ドラ：暗槓は即、明槓は打牌後";
}

// None -> every kan at once -> a closed kan at once, an open kan after its discard -> none.
void kan_dora_cycle() {
  // Trace of the three states (kan_dora, kan_dora_immediate): from (0, any) to (1, 1), then to (1,
  // 0), then to (0, 1). Switching dora back off also sets kan_dora_immediate to 1, so the next
  // switch-on starts from the "every kan at once" state.
  if (rule.kan_dora == 0) {
    rule.kan_dora = 1;
    rule.kan_dora_immediate = 1;
  } else if (rule.kan_dora_immediate != 0) {
    rule.kan_dora_immediate = 0;
  } else {
    rule.kan_dora = 0;
    rule.kan_dora_immediate = 1;
  }
}

// ---- Yaku on/off screen ----

constexpr int32_t kYakuItems = 13;
// The jinhou entry has six levels, from none through mangan up to yakuman. Its texts come from
// kRenhouTexts, not from the off/on pair.
constexpr int32_t kYakuRenhouItem = 10;
// Skipped by both the hover highlight and the click loop, so only the reset button can change this
// entry's value.
constexpr int32_t kYakuLockedItem = 11;  // shiisan puta: shown, not yet changeable
constexpr int32_t kYakuResetX = 160, kYakuResetY = 450;

struct yaku_line {
  int32_t yaku;
  const char* off;
  const char* on;
};

const yaku_line kYakuLines[kYakuItems] = {
    {YAKU_IPPATSU, "〇 立直一発：なし", "〇 立直一発：あり"},
    {YAKU_NAGASHI_MANGAN, "〇 流し満貫：なし", "〇 流し満貫：あり"},
    {YAKU_ISSHOKU_SANJUN, "〇 一色三同順：なし", "〇 一色三同順：あり"},
    {YAKU_ISSHOKU_YONJUN, "〇 一色四同順：なし", "〇 一色四同順：あり"},
    {YAKU_SANRENKOU, "〇 三連刻：なし", "〇 三連刻：あり"},
    {YAKU_SUURENKOU, "〇 四連刻：なし", "〇 四連刻：あり"},
    {YAKU_SANSHOKU_TSUUKAN, "〇 三色通貫：なし", "〇 三色通貫：あり"},
    {YAKU_SANSHOKU_RENKOU, "〇 三色連刻：なし", "〇 三色連刻：あり"},
    {YAKU_SHOUSHARIN, "〇 小車輪：なし", "〇 小車輪：あり"},
    {YAKU_DAISHARIN, "〇 大車輪：なし", "〇 大車輪：あり"},
    {YAKU_RENHOU, nullptr, nullptr},
    {YAKU_SHIISANPUTA, nullptr, nullptr},
    {YAKU_PAARENCHAN, "〇 八連荘：なし", "〇 八連荘：あり"},
};

// Indexed directly by the jinhou entry's enabled value, 0 to 5, which the click cycles modulo 6.
const char* const kRenhouTexts[] = {"〇 人和：なし",   "〇 人和：満貫",   "〇 人和：ハネ満",
                                    "〇 人和：倍満",   "〇 人和：三倍満", "〇 人和：役満"};
const char* const kShiisanputaTexts[] = {"× 十三不塔：なし",   "〇 十三不塔：満貫",   "〇 十三不塔：ハネ満",
                                         "〇 十三不塔：倍満",   "〇 十三不塔：三倍満", "〇 十三不塔：役満"};

// Items alternate between two columns, x = 160 and 400. Item i sits in row i / 2.
int32_t yaku_item_x(int32_t i) { return 160 + 240 * (i % 2); }
// Items 2 and up sit 15 px lower than the first row. Example: item 12 is at x = 160, y = 140 + 180
// + 15 = 335.
int32_t yaku_item_y(int32_t i) { return 140 + 30 * (i / 2) + (i >= 2 ? 15 : 0); }

const char* yaku_item_text(int32_t i) {
  // Every item reads yaku_table through its line's yaku index, so the order of kYakuLines decides
  // where each yaku appears on the page.
  const int32_t value = yaku_table[kYakuLines[i].yaku].enabled;
  if (i == kYakuRenhouItem) return text_by_value(kRenhouTexts, value);
  if (i == kYakuLockedItem) return text_by_value(kShiisanputaTexts, value);
  return value ? kYakuLines[i].on : kYakuLines[i].off;
}

// ---- Option screen ----

constexpr int32_t kOptionLeftX = 100;
constexpr int32_t kOptionLeftBaseY = 200;
// The break at 10 lies past the last table row, 9. It only moves row 10 down: 200 + 300 + 60 =
// 560, which is OPTION_SCREEN_MODE_Y, where the screen-mode line is drawn.
constexpr int32_t kOptionLeftBreaks[] = {3, 6, 7, 10};
constexpr int32_t kOptionLeftRows = 10;  // rows 0-9; row 10 is the screen-mode line
constexpr int32_t kOptionRightX = 390;
constexpr int32_t kOptionRightBaseY = 125;
// Example: right row 7 is at 125 + 210 + 60 = 395.
constexpr int32_t kOptionRightBreaks[] = {1, 2, 5, 6};
constexpr int32_t kOptionRightRows = 8;
constexpr int32_t kOptionOpponentX = 100, kOptionOpponentY = 125;
constexpr int32_t kOptionSpeedX = 100, kOptionSpeedY = 155;
constexpr int32_t kOptionResetX = 100, kOptionResetY = 620;

// The count 4 matches both break arrays, which each have four entries.
int32_t option_left_y(int32_t row) { return row_y(kOptionLeftBaseY, row, kOptionLeftBreaks, 4); }
int32_t option_right_y(int32_t row) { return row_y(kOptionRightBaseY, row, kOptionRightBreaks, 4); }

// The screen-mode line shares the left column's x. The window procedure's hit test on 100–116 by
// 560–576 relies on that position.
static_assert(OPTION_SCREEN_MODE_X == kOptionLeftX);

// Chooses both how a row's value is shown (option_line_text) and how a click advances it
// (option_line_click).
enum option_cycle : int32_t { CYCLE_TOGGLE, CYCLE_THREE, CYCLE_TIME_LIMIT };

struct option_line {
  int32_t option_record::*field;
  option_cycle cycle;
  const char* texts[3];  // toggles: 0 / not 0; three-way: by value; time limits: the unlimited text
};

const option_line kOptionLeft[kOptionLeftRows] = {
    {&option_record::show_com_tehai, CYCLE_TOGGLE, {"〇 対局相手の手牌：見ない", "〇 対局相手の手牌：オープン"}},
    {&option_record::show_yama, CYCLE_TOGGLE, {"〇 牌山の牌：見ない", "〇 牌山の牌：オープン"}},
    {&option_record::tsumogiri_color, CYCLE_TOGGLE, {"〇 ツモ切りの捨て牌：色なし", "〇 ツモ切りの捨て牌：色あり"}},
    {&option_record::time_limit_display, CYCLE_THREE,
     {"〇 持ち時間：表示しない", "〇 持ち時間：常に表示する", "〇 持ち時間：残り5秒以下で表示"}},
    {&option_record::time_limit_discard, CYCLE_TIME_LIMIT, {"〇 持ち時間 (打牌)：無制限"}},
    {&option_record::time_limit_naki, CYCLE_TIME_LIMIT, {"〇 持ち時間 (副露)：無制限"}},
    {&option_record::player_chombo, CYCLE_TOGGLE, {"〇 プレイヤーの錯和：なし", "〇 プレイヤーの錯和：あり"}},
    {&option_record::show_ukeire, CYCLE_TOGGLE, {"〇 受け入れ牌数：表示しない", "〇 受け入れ牌数：表示"}},
    {&option_record::show_ai_choice, CYCLE_TOGGLE, {"〇 AIの選択：表示しない", "〇 AIの選択：表示"}},
    {&option_record::show_ai_explain, CYCLE_TOGGLE, {"〇 AIの説明：表示しない", "〇 AIの説明：表示(作成中)"}},
};

const option_line kOptionRight[kOptionRightRows] = {
    {&option_record::show_fps, CYCLE_TOGGLE, {"〇 フレームレート：表示しない", "〇 フレームレート：表示する"}},
    {&option_record::show_fu_detail, CYCLE_TOGGLE, {"〇 符計算：表示しない", "〇 符計算：表示する(暫定版)"}},
    {&option_record::ron_hai_to_tehai, CYCLE_TOGGLE, {"〇 ロンのあがり牌：河のまま", "〇 ロンのあがり牌：手牌にも"}},
    {&option_record::yama_build_animation, CYCLE_TOGGLE, {"〇 牌山作成のアニメ：なし", "〇 牌山作成のアニメ：あり"}},
    {&option_record::background, CYCLE_TOGGLE, {"〇 背景：シンプル", "〇 背景：麻雀マット"}},
    {&option_record::seiseki_show_com, CYCLE_TOGGLE, {"〇 対局データ：対局相手は非表示", "〇 対局データ：対局相手も表示"}},
    {&option_record::sound_effect, CYCLE_TOGGLE, {"〇 効果音：なし", "〇 効果音：あり"}},
    {&option_record::voice, CYCLE_TOGGLE, {"〇 音声：なし", "〇 音声：あり"}},
};

const char* const kOpponentTexts[] = {"〇 対局の相手：初級者", "〇 対局の相手：中級者", "〇 対局の相手：上級者"};
const char* const kSpeedTexts[] = {"〇 打牌の速さ(1-6)：1 (遅い)", "〇 打牌の速さ(1-6)：2",
                                   "〇 打牌の速さ(1-6)：3",        "〇 打牌の速さ(1-6)：4 (推奨)",
                                   "〇 打牌の速さ(1-6)：5",        "〇 打牌の速さ(1-6)：6 (速い)"};
const char* const kTimeLimitDiscardTexts[] = {
    "〇 持ち時間 (打牌)：5秒",  "〇 持ち時間 (打牌)：6秒",  "〇 持ち時間 (打牌)：7秒",  "〇 持ち時間 (打牌)：8秒",
    "〇 持ち時間 (打牌)：9秒",  "〇 持ち時間 (打牌)：10秒", "〇 持ち時間 (打牌)：11秒", "〇 持ち時間 (打牌)：12秒",
    "〇 持ち時間 (打牌)：13秒", "〇 持ち時間 (打牌)：14秒", "〇 持ち時間 (打牌)：15秒"};
const char* const kTimeLimitNakiTexts[] = {
    "〇 持ち時間 (副露)：5秒",  "〇 持ち時間 (副露)：6秒",  "〇 持ち時間 (副露)：7秒",  "〇 持ち時間 (副露)：8秒",
    "〇 持ち時間 (副露)：9秒",  "〇 持ち時間 (副露)：10秒", "〇 持ち時間 (副露)：11秒", "〇 持ち時間 (副露)：12秒",
    "〇 持ち時間 (副露)：13秒", "〇 持ち時間 (副露)：14秒", "〇 持ち時間 (副露)：15秒"};

const char* option_line_text(const option_line& line) {
  // Reads the global option record through the row's member pointer. The two tables hold no values
  // of their own.
  const int32_t value = option.*line.field;
  switch (line.cycle) {
    case CYCLE_THREE:
      return value >= 0 && value < 3 ? line.texts[value] : line.texts[0];
    case CYCLE_TIME_LIMIT: {
      if (value == 0) return line.texts[0];
      // Both time-limit rows share this case, so the member pointer itself decides which of the
      // two eleven-entry lists is used.
      const bool discard = line.field == &option_record::time_limit_discard;
      // Stored limits are 5-15 seconds; anything else shows as the nearest of them.
      const int32_t seconds = value < 5 ? 5 : value > 15 ? 15 : value;
      return discard ? kTimeLimitDiscardTexts[seconds - 5] : kTimeLimitNakiTexts[seconds - 5];
    }
    default:
      return value ? line.texts[1] : line.texts[0];
  }
}

void option_line_click(const option_line& line) {
  // A reference into option, so the new value is written straight into the shared record.
  int32_t& value = option.*line.field;
  switch (line.cycle) {
    case CYCLE_THREE:
      // With the three display texts: 0 goes to 1, 1 goes to 2, and 2 goes back to 0.
      value = (value + 1) % 3;
      break;
    case CYCLE_TIME_LIMIT:
      value = time_limit_next(value);
      break;
    default:
      // Flips 0 and 1 for the two-state rows.
      value = 1 - value;
      break;
  }
}

const char* screen_mode_text() {
  return window_settings.fullscreen == 0
             ? "〇 画面 ⇒ フルスクリーン (切替・起動・終了時に数秒、画面が黒くなります)"
             : "〇 画面 ⇒ ウインドウ画面 (切替時に数秒間、画面が黒くなります)";
}

// Resets only the fields named here, one by one. Any option field not listed keeps its value, and
// window_settings, including fullscreen, is left as it is.
void option_reset() {
  option.opponent_level = OPTION_DEFAULTS.opponent_level;
  option.discard_speed = OPTION_DEFAULTS.discard_speed;
  option.show_com_tehai = OPTION_DEFAULTS.show_com_tehai;
  option.show_yama = OPTION_DEFAULTS.show_yama;
  option.tsumogiri_color = OPTION_DEFAULTS.tsumogiri_color;
  option.time_limit_display = OPTION_DEFAULTS.time_limit_display;
  option.time_limit_discard = OPTION_DEFAULTS.time_limit_discard;
  option.time_limit_naki = OPTION_DEFAULTS.time_limit_naki;
  option.player_chombo = OPTION_DEFAULTS.player_chombo;
  option.show_ukeire = OPTION_DEFAULTS.show_ukeire;
  option.show_ai_choice = OPTION_DEFAULTS.show_ai_choice;
  option.show_ai_explain = OPTION_DEFAULTS.show_ai_explain;
  // Reset even though no line on this screen shows it.
  option.a_key_mode = OPTION_DEFAULTS.a_key_mode;
  option.show_fps = OPTION_DEFAULTS.show_fps;
  option.show_fu_detail = OPTION_DEFAULTS.show_fu_detail;
  option.ron_hai_to_tehai = OPTION_DEFAULTS.ron_hai_to_tehai;
  option.yama_build_animation = OPTION_DEFAULTS.yama_build_animation;
  option.background = OPTION_DEFAULTS.background;
  option.seiseki_show_com = OPTION_DEFAULTS.seiseki_show_com;
  option.sound_effect = OPTION_DEFAULTS.sound_effect;
  option.voice = OPTION_DEFAULTS.voice;
}

}  // namespace

// ---- Rule screen ----

void scene_rule() {
  // Redraws the whole page each frame from the current rule values. Each line is highlighted when
  // the pointer is on it.
  fill_white();
  pf_text(board_surface, 90, 90, "ルールの設定");
  for (int32_t row = 0; row < kRuleRows; row++) {
    const int32_t y = rule_row_y(row);
    // Row 2 gets its text from kan_dora_text, because its table entry has no field or texts.
    const char* left = row == kRuleKanDoraRow ? kan_dora_text()
                       : rule.*kRuleLeft[row].field ? kRuleLeft[row].on
                                                    : kRuleLeft[row].off;
    draw_choice_line(kRuleLeftX, y, left, pointer_on_line(kRuleLeftX, y));
    const toggle_line& right = kRuleRight[row];
    draw_choice_line(kRuleRightX, y, rule.*right.field ? right.on : right.off, pointer_on_line(kRuleRightX, y));
  }
  draw_choice_line(kRuleResetX, kRuleResetY, "〇 ルールの設定を初期設定に戻す", pointer_on_line(kRuleResetX, kRuleResetY));
}

void rule_left_click() {
  for (int32_t row = 0; row < kRuleRows; row++) {
    // The first row under the pointer wins and the handler returns. The left column is tested
    // before the right, and the reset line is tested last.
    if (!pointer_on_line(kRuleLeftX, rule_row_y(row))) continue;
    if (row == kRuleKanDoraRow) {
      kan_dora_cycle();
    } else {
      int32_t& value = rule.*kRuleLeft[row].field;
      value = 1 - value;
    }
    selected();
    return;
  }
  for (int32_t row = 0; row < kRuleRows; row++) {
    if (!pointer_on_line(kRuleRightX, rule_row_y(row))) continue;
    int32_t& value = rule.*kRuleRight[row].field;
    value = 1 - value;
    selected();
    return;
  }
  if (pointer_on_line(kRuleResetX, kRuleResetY)) {
    // Copies the whole default record, kan dora included, in one assignment.
    rule = RULE_DEFAULTS;
    selected();
  }
}

void rule_right_click() { leave_to_menu(DATA_FILE_RULE); }

// ---- Yaku on/off screen ----

void scene_yaku_onoff() {
  fill_white();
  pf_text(board_surface, 150, 90, "役の有無  (×の項目は未作成、変更できません)");
  for (int32_t i = 0; i < kYakuItems; i++) {
    const int32_t x = yaku_item_x(i), y = yaku_item_y(i);
    // The locked item is drawn but never highlighted, which matches the click handler skipping it.
    draw_choice_line(x, y, yaku_item_text(i), i != kYakuLockedItem && pointer_on_line(x, y));
  }
  draw_choice_line(kYakuResetX, kYakuResetY, "〇 役の有無を初期設定に戻す", pointer_on_line(kYakuResetX, kYakuResetY));
  pf_text(board_surface, 92, 520, "・現状、COMはローカル役に対応していません");
  pf_text(board_surface, 92, 550, "・偶々できて、和了することはありますが、狙って作ることはしません");
}

void yaku_onoff_left_click() {
  for (int32_t i = 0; i < kYakuItems; i++) {
    if (i == kYakuLockedItem || !pointer_on_line(yaku_item_x(i), yaku_item_y(i))) continue;
    int32_t& enabled = yaku_table[kYakuLines[i].yaku].enabled;
    // Only jinhou has six levels. Every other clickable item, paarenchan included, toggles between
    // 0 and 1.
    const int32_t values = i == kYakuRenhouItem ? 6 : 2;
    enabled = (enabled + 1) % values;
    selected();
    return;
  }
  if (pointer_on_line(kYakuResetX, kYakuResetY)) {
    // Restores every entry of yaku_table, not only the thirteen shown, and includes the locked
    // item.
    for (yaku_setting& y : yaku_table) y.enabled = y.default_enabled;
    selected();
  }
}

void yaku_onoff_right_click() { leave_to_menu(DATA_FILE_YAKU_ONOFF); }

// ---- Option screen ----

int32_t time_limit_next(int32_t seconds) {
  // Trace: 0 goes to 1, which is raised to 5. Then 5 goes to 6, and so on up to 15. From 15, 16 %
  // 16 = 0, which turns the limit off. A stored value from 1 to 4 moves to 5.
  const int32_t next = (seconds + 1) % 16;
  if (next == 0) return 0;
  return next <= 5 ? 5 : next;
}

void scene_option() {
  fill_white();
  pf_text(board_surface, 90, 75, "オプション");
  draw_choice_line(kOptionOpponentX, kOptionOpponentY, text_by_value(kOpponentTexts, option.opponent_level),
                   pointer_on_line(kOptionOpponentX, kOptionOpponentY));
  draw_choice_line(kOptionSpeedX, kOptionSpeedY, text_by_value(kSpeedTexts, option.discard_speed),
                   pointer_on_line(kOptionSpeedX, kOptionSpeedY));
  for (int32_t row = 0; row < kOptionLeftRows; row++) {
    const int32_t y = option_left_y(row);
    draw_choice_line(kOptionLeftX, y, option_line_text(kOptionLeft[row]), pointer_on_line(kOptionLeftX, y));
  }
  draw_choice_line(OPTION_SCREEN_MODE_X, OPTION_SCREEN_MODE_Y, screen_mode_text(),
                   pointer_on_line(OPTION_SCREEN_MODE_X, OPTION_SCREEN_MODE_Y));
  for (int32_t row = 0; row < kOptionRightRows; row++) {
    const int32_t y = option_right_y(row);
    draw_choice_line(kOptionRightX, y, option_line_text(kOptionRight[row]), pointer_on_line(kOptionRightX, y));
  }
  draw_choice_line(kOptionResetX, kOptionResetY, "〇 オプションを初期設定に戻す",
                   pointer_on_line(kOptionResetX, kOptionResetY));
}

void option_left_click() {
  if (pointer_on_line(kOptionOpponentX, kOptionOpponentY)) {
    option.opponent_level = (option.opponent_level + 1) % 2;
    selected();
    return;
  }
  if (pointer_on_line(kOptionSpeedX, kOptionSpeedY)) {
    // Cycles 0 to 5, one value per entry of kSpeedTexts.
    option.discard_speed = (option.discard_speed + 1) % 6;
    selected();
    return;
  }
  for (int32_t row = 0; row < kOptionLeftRows; row++) {
    if (!pointer_on_line(kOptionLeftX, option_left_y(row))) continue;
    option_line_click(kOptionLeft[row]);
    selected();
    return;
  }
  for (int32_t row = 0; row < kOptionRightRows; row++) {
    if (!pointer_on_line(kOptionRightX, option_right_y(row))) continue;
    option_line_click(kOptionRight[row]);
    selected();
    return;
  }
  // Reached only when no earlier line was under the pointer, so each click changes at most one
  // thing.
  if (pointer_on_line(kOptionResetX, kOptionResetY)) {
    option_reset();
    selected();
  }
}

// Saves the option file. The fullscreen setting is handled separately, by the window procedure.
void option_right_click() { leave_to_menu(DATA_FILE_OPTION); }
