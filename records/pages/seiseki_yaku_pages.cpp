// Pages 2500, 2510 and 2520 (wins per yaku) and pages 2600, 2610 and 2620 (wins by han and by
// dora).
#include <cstdint>

#include "records/pages/page_draw.h"
#include "records/pages/seiseki_pages.h"
#include "state/yaku.h"

using namespace seiseki_page;

namespace {

// ---- Yaku pages ----

struct yaku_item {
  // Shown to the left of the yaku's figures.
  const char* label;
  // Index into yaku_count.
  int32_t yaku;
};

// A heading with its items. The count is taken from the array by group(), so the two always match.
struct yaku_group {
  const char* heading;
  int32_t y;
  const yaku_item* items;
  int32_t count;
};

// Each table's order is its display order, two items a line. With an odd count, the last item sits
// alone in the left column.
constexpr yaku_item kOneHan[] = {
    {"立直", YAKU_RIICHI},     {"一発", YAKU_IPPATSU},   {"門前清自摸和", YAKU_MENZEN_TSUMO},
    {"断ヤオ九", YAKU_TANYAO}, {"平和", YAKU_PINFU},     {"一盃口", YAKU_IIPEIKOU},
    {"役牌", YAKU_YAKUHAI},    {"嶺上開花", YAKU_RINSHAN}, {"搶槓", YAKU_CHANKAN},
    {"海底摸月", YAKU_HAITEI}, {"河底撈魚", YAKU_HOUTEI},
};
constexpr yaku_item kTwoHan[] = {
    {"ダブル立直", YAKU_DOUBLE_RIICHI}, {"三色同順", YAKU_SANSHOKU}, {"一気通貫", YAKU_ITTSU},
    {"混全帯ヤオ九", YAKU_CHANTA},      {"七対子", YAKU_CHIITOITSU}, {"対々和", YAKU_TOITOI},
    {"三暗刻", YAKU_SANANKOU},          {"混老頭", YAKU_HONROUTOU},  {"三色同刻", YAKU_SANSHOKU_DOUKOU},
    {"三槓子", YAKU_SANKANTSU},         {"小三元", YAKU_SHOUSANGEN},
};
constexpr yaku_item kThreeHan[] = {{"混一色", YAKU_HONITSU}, {"純全帯ヤオ九", YAKU_JUNCHAN}, {"二盃口", YAKU_RYANPEIKOU}};
constexpr yaku_item kSixHan[] = {{"清一色", YAKU_CHINITSU}};
constexpr yaku_item kSpecial[] = {{"ドラ", YAKU_DORA}, {"流し満貫", YAKU_NAGASHI_MANGAN}};
constexpr yaku_item kYakuman[] = {
    {"天和", YAKU_TENHOU},         {"地和", YAKU_CHIIHOU},           {"国士無双", YAKU_KOKUSHI},
    {"国士無双十三門", YAKU_KOKUSHI_13}, {"九蓮宝燈", YAKU_CHUUREN},   {"純正九蓮宝燈", YAKU_JUNSEI_CHUUREN},
    {"四暗刻", YAKU_SUUANKOU},     {"四暗刻単騎", YAKU_SUUANKOU_TANKI}, {"小四喜", YAKU_SHOUSUUSHII},
    {"大四喜", YAKU_DAISUUSHII},   {"大三元", YAKU_DAISANGEN},       {"清老頭", YAKU_CHINROUTOU},
    {"字一色", YAKU_TSUUIISOU},    {"緑一色", YAKU_RYUUIISOU},       {"四槓子", YAKU_SUUKANTSU},
};
constexpr yaku_item kLocalTwoHan[] = {
    {"一色三同順", YAKU_ISSHOKU_SANJUN}, {"三色通貫", YAKU_SANSHOKU_TSUUKAN},
    {"三連刻", YAKU_SANRENKOU},         {"三色連刻", YAKU_SANSHOKU_RENKOU},
};
constexpr yaku_item kLocalYakuman[] = {
    {"一色四同順", YAKU_ISSHOKU_YONJUN}, {"四連刻", YAKU_SUURENKOU}, {"小車輪", YAKU_SHOUSHARIN}, {"大車輪", YAKU_DAISHARIN},
};
constexpr yaku_item kLocalSpecial[] = {{"人和", YAKU_RENHOU}, {"八連荘", YAKU_PAARENCHAN}, {"十三不搭", YAKU_SHIISANPUTA}};

template <size_t N>
constexpr yaku_group group(const char* heading, int32_t y, const yaku_item (&items)[N]) {
  // N is deduced from the array, so a table cannot be given the wrong length.
  return {heading, y, items, static_cast<int32_t>(N)};
}

// Headings at (90, y); two items a line, each label with its count and share of all wins.
template <size_t N>
void yaku_page(const char* title, const yaku_group (&groups)[N]) {
  seiseki_draw_frame(title, true, true);
  const seiseki_record& r = viewed();
  // Every share on the page is over all wins of both roles. Because a win can hold several yaku,
  // the shares can add up to more than 100%.
  const int64_t wins = pick(r.agari_count, COL_ALL);
  for (const yaku_group& g : groups) {
    text(90, g.y, g.heading);
    for (int32_t i = 0; i < g.count; i++) {
      // Item i sits on line i / 2 and in column i % 2. Item 5, for example, is at y = g.y + 90,
      // shifted 290 px right.
      const int32_t y = g.y + 30 + 30 * (i / 2), dx = 290 * (i % 2);
      text(100 + dx, y, g.items[i].label);
      text(220 + dx, y, f3(r.yaku_count[g.items[i].yaku], wins));
    }
  }
}

// ---- Han and dora pages ----

// Columns in the order 副露, 門前, 立直, ダマ: the kinds open, closed, riichi, dama.
constexpr int32_t kKindColumns[4] = {1, 0, 2, 3};

const char* const kHeadingOya = "　［ 親 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ";
const char* const kHeadingKo = "　［ 子 ］　　　副露　　　　　　　門前　　　　　　立直　　　　　　ダマ";

// d selects the role: 0 for dealer, 1 for non-dealer. kKindColumns maps each screen column to the
// kind row of han_dist.
void han_page(int32_t d) {
  seiseki_draw_frame("和了と翻数", true, true);
  const seiseki_record& r = viewed();
  static const char* const labels[15] = {
      "　　 1翻", "　　 2翻", "　　 3翻", "　　 4翻", "　　 5翻", "　　 6翻", "　　 7翻", "　　 8翻",
      "　　 9翻", "　　10翻", "　　11翻", "　　12翻", "13翻以上", "　　役満", "　平均翻",
  };
  text(40, 115, d == 0 ? kHeadingOya : kHeadingKo);
  // The average line is pushed down 10 px, away from the distribution above it.
  for (int32_t i = 0; i < 15; i++) text(40, 145 + 30 * i + (i == 14 ? 10 : 0), labels[i]);

  for (int32_t c = 0; c < 4; c++) {
    // n[0] holds nagashi mangan, n[1] to n[13] hold the han classes, and n[14] holds yakuman.
    const int32_t(&n)[15] = r.han_dist[kKindColumns[c]][d];
    // Shares of the won hands with a han class (class 0 holds only nagashi mangan).
    int64_t total = 0, counted = 0, weighted = 0;
    for (int32_t k = 1; k <= 14; k++) total += n[k];
    for (int32_t k = 1; k <= 13; k++) {
      counted += n[k];
      weighted += static_cast<int64_t>(k) * n[k];
    }
    // Row r shows n[r + 1], so the 役満 row reads n[14]. With n[1] = 2 and n[2] = 2 the total is 4,
    // and the 1翻 row reads "2 (50.00％)".
    for (int32_t row = 0; row < 14; row++) text(140 + 135 * c, 145 + 30 * row, f2("%6d (%5.2f％)", n[row + 1], total));
    // Yakuman wins are left out, and 13 han or more weighs 13.
    text(170 + 135 * c, 575, f4("%2.2f翻", "-.--翻", weighted, counted));
  }
  text(110, 630, "[ 平均翻に役満は含んでいません。13翻以上は13翻で計算してあります ]");
}

// n[0] to n[6] are wins by dora class, and n[7] is the dora those wins add. A block takes 8 lines
// from label_y.
void dora_block(const seiseki_record& r, int32_t d, int32_t label_y) {
  static const char* const labels[7] = {"　　 0枚", "　　 1枚", "　　 2枚", "　　 3枚", "　　 4枚", "　　 5枚", "　　平均"};
  const int32_t figure_y = label_y + 30;
  text(40, label_y, d == 0 ? kHeadingOya : kHeadingKo);
  for (int32_t i = 0; i < 7; i++) text(40, figure_y + 30 * i, labels[i]);
  for (int32_t c = 0; c < 4; c++) {
    const int32_t(&n)[8] = r.dora_dist[kKindColumns[c]][d];
    // Six dora or more count in the total and the average but have no row of their own.
    int64_t total = 0;
    for (int32_t k = 0; k <= 6; k++) total += n[k];
    for (int32_t row = 0; row < 6; row++) text(140 + 135 * c, figure_y + 30 * row, f2("%6d (%5.2f％)", n[row], total));
    // The average is n[7] over every counted win: 6 dora in 4 wins print "1.50枚".
    text(170 + 135 * c, figure_y + 180, f4("%2.2f枚", "-.--枚", n[7], total));
  }
}

}  // namespace

void scene_seiseki_yaku1() {
  // The 11 one-han items take 6 lines, from y 150 to 300, so the second heading starts below them
  // at 350.
  static constexpr yaku_group kGroups[] = {group("一翻役", 120, kOneHan), group("二翻役", 350, kTwoHan)};
  yaku_page("あがった役の回数と割合 1", kGroups);
  text(156, 655, "[ 役牌は和了に複数役あっても1回で集計してあります ]");
}

void scene_seiseki_yaku2() {
  static constexpr yaku_group kGroups[] = {group("三翻役", 120, kThreeHan), group("六翻役", 230, kSixHan),
                                           group("特殊役", 310, kSpecial), group("役満", 380, kYakuman)};
  yaku_page("あがった役の回数と割合 2", kGroups);
  text(156, 655, "[ ドラは和了に複数枚あっても1回で集計してあります ]");
}

void scene_seiseki_local_yaku() {
  static constexpr yaku_group kGroups[] = {group("二翻役", 120, kLocalTwoHan), group("役満", 230, kLocalYakuman),
                                           group("特殊役", 340, kLocalSpecial)};
  yaku_page("あがった役の回数と割合 ローカル役", kGroups);
  text(170, 630, "[ COMはローカル役を狙っていくことはありません ]");
}

void scene_seiseki_han_oya() { han_page(0); }

void scene_seiseki_han_ko() { han_page(1); }

void scene_seiseki_dora() {
  // The down arrow is left off, because 2620 is the last page of the chain.
  seiseki_draw_frame("和了とドラ数", true, false);
  const seiseki_record& r = viewed();
  // The dealer block ends by y 325, so the non-dealer block starts at 375.
  dora_block(r, 0, 115);
  dora_block(r, 1, 375);
  text(57, 640, "[ 6枚以上は非表示ですが、計算には含まれます。役満はドラ0枚で計算されています ]");
}
