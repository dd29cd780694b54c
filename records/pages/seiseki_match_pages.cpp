// Page 2000 (rank, matches and hands) and page 2100 (riichi).
#include <cstring>
#include <string>

#include "records/data_file.h"
#include "records/pages/page_draw.h"
#include "records/pages/seiseki_pages.h"
#include "records/seiseki_rating.h"

using namespace seiseki_page;

namespace {

using pair_field = int32_t (seiseki_record::*)[2];

// ---- Page 2000 ----

void match_block(const seiseki_record& r) {
  // Each later figure of the block is divided by this match count.
  const int64_t mc = r.match_count;
  // With no match every figure but the count reads 0.
  auto per_match = [&](int64_t num, int64_t scale) { return mc > 0 ? ratio(num, mc, scale) : 0; };
  // Takes a figure kept in hundredths and prints it as a decimal: 2500 becomes "    25.00".
  auto hundredths = [](int64_t v) { return format("%9.2f", static_cast<double>(v) / 100.0); };

  text(70, 145, "　　　対局数");
  text(190, 145, format("%9d", r.match_count));
  const char* const place_labels[4] = {"　　 　　1位", "　　　　 2位", " 　　　　3位", "　　　　 4位"};
  for (int32_t p = 0; p < 4; p++) {
    text(70, 190 + 30 * p, place_labels[p]);
    // Each place is shown as a percent of all matches. With 3 first places in 12 matches, 3 *
    // 10000 / 12 = 2500, which prints as "25.00".
    text(190, 190 + 30 * p, hundredths(per_match(r.rank_count[p], 10000)));
  }
  text(70, 325, "　　平均順位");
  // Each place is weighted by its number, in 64 bits so large counts do not wrap. One match at
  // each place gives 1 + 2 + 3 + 4 = 10, and 10 * 100 / 4 = 250 prints as "2.50".
  const int64_t places = 1LL * r.rank_count[0] + 2LL * r.rank_count[1] + 3LL * r.rank_count[2] + 4LL * r.rank_count[3];
  text(190, 325, hundredths(per_match(places, 100)));
  text(70, 355, "　　平均得点");
  // The average is truncated toward zero in hundredths of a point.
  const int64_t points = per_match(r.point_total, 100);
  // A zero average goes through hundredths so it prints unsigned; any other value gets its sign,
  // as in "+12.50" or "-3.00".
  text(190, 355, points == 0 ? hundredths(0) : format("%+8.2f", static_cast<double>(points) / 100.0));
  text(70, 400, "　　　連対率");
  // First and second places are added in 64 bits before the share is taken.
  text(190, 400, hundredths(per_match(static_cast<int64_t>(r.rank_count[0]) + r.rank_count[1], 10000)));
  text(70, 430, "　　　飛び率");
  text(190, 430, hundredths(per_match(r.tobi_count, 10000)));
  text(70, 475, "錯和数：副露");
  // Without a match these counts read 0, even if the record holds a nonzero count.
  text(190, 475, format("%9d", mc > 0 ? r.chombo_naki_count : 0));
  text(70, 505, "錯和数：和了");
  text(190, 505, format("%9d", mc > 0 ? r.chombo_agari_count : 0));
}

// Selects how hand_figure turns a row's numerator and denominator into its text.
enum hand_style : int32_t {
  COUNT,       // "%8d" of the count
  RATE,        // num * 10000 / den as "%8.2f" of hundredths
  HUNDREDTHS,  // num * 100 / den as "%8.2f" of hundredths
  QUOTIENT,    // num / den as "%8d"
};

// One line of the hand block. Each field points at a dealer/non-dealer pair of the record, and
// each column picks from it.
struct hand_row {
  int32_t y;
  const char* label;
  hand_style style;
  pair_field num;
  pair_field den;   // nullptr for a count
  pair_field den2;  // added to den when set (the ordinary wins: tsumo + ron)
};

// Rows are drawn in this order at their own y. For ツモ率, 3 tsumo and 7 ron give 3 * 10000 / (3 + 7)
// = 3000, shown as "30.00". For 平均巡数, 90 turns over 10 ordinary wins give 900 hundredths, shown as
// "9.00".
constexpr hand_row kHandRows[] = {
    {100, "　　　局数", COUNT, &seiseki_record::kyoku_count, nullptr, nullptr},
    {145, "　　和了率", RATE, &seiseki_record::agari_count, &seiseki_record::kyoku_count, nullptr},
    {175, "　　ツモ率", RATE, &seiseki_record::tsumo_count, &seiseki_record::tsumo_count, &seiseki_record::ron_count},
    {205, "　平均巡数", HUNDREDTHS, &seiseki_record::agari_junme_total, &seiseki_record::tsumo_count,
     &seiseki_record::ron_count},
    {235, "平均ドラ数", HUNDREDTHS, &seiseki_record::agari_dora_total, &seiseki_record::tsumo_count,
     &seiseki_record::ron_count},
    {265, "　平均得点", QUOTIENT, &seiseki_record::agari_ten_total, &seiseki_record::agari_count, nullptr},
    {310, "　　放銃率", RATE, &seiseki_record::houjuu_count, &seiseki_record::kyoku_count, nullptr},
    {340, "　平均得点", QUOTIENT, &seiseki_record::houjuu_ten_total, &seiseki_record::houjuu_count, nullptr},
    {385, "　　立直率", RATE, &seiseki_record::riichi_count, &seiseki_record::kyoku_count, nullptr},
    {415, "　　成功率", RATE, &seiseki_record::riichi_agari_count, &seiseki_record::riichi_count, nullptr},
    {445, "　平均得点", QUOTIENT, &seiseki_record::riichi_agari_ten_total, &seiseki_record::riichi_agari_count,
     nullptr},
    {490, "　　副露率", RATE, &seiseki_record::naki_count, &seiseki_record::kyoku_count, nullptr},
    {520, "　　成功率", RATE, &seiseki_record::naki_agari_count, &seiseki_record::naki_count, nullptr},
    {550, "　平均得点", QUOTIENT, &seiseki_record::naki_agari_ten_total, &seiseki_record::naki_agari_count, nullptr},
    {595, "　　流局率", RATE, &seiseki_record::ryuukyoku_count, &seiseki_record::kyoku_count, nullptr},
    // Exhaustive draws with a gain over every draw, abortive ones included.
    {625, "テンパイ率", RATE, &seiseki_record::ryuukyoku_gain_count, &seiseki_record::ryuukyoku_count, nullptr},
};

// Columns of the hand block: all hands, dealer, non-dealer.
constexpr int32_t kHandColumns[3] = {COL_ALL, COL_OYA, COL_KO};
// These x positions follow the order of kHandColumns: all hands, dealer, non-dealer.
constexpr int32_t kHandColumnX[3] = {410, 490, 570};

// COUNT returns before the denominator is read, because a count row has no den. In every other
// style a denominator of 0 or less reads 0, through ratio.
std::string hand_figure(const seiseki_record& r, const hand_row& row, int32_t col) {
  const int64_t num = pick(r.*row.num, col);
  if (row.style == COUNT) return format("%8d", static_cast<int>(num));
  int64_t den = pick(r.*row.den, col);
  if (row.den2) den += pick(r.*row.den2, col);
  switch (row.style) {
    case RATE: return format("%8.2f", static_cast<double>(ratio(num, den, 10000)) / 100.0);
    case HUNDREDTHS: return format("%8.2f", static_cast<double>(ratio(num, den, 100)) / 100.0);
    // QUOTIENT is an integer division: agari_ten_total 77000 over 10 wins prints "    7700".
    default: return format("%8d", static_cast<int>(ratio(num, den, 1)));
  }
}

// The column headings sit 10 px right of the figure columns. Each row shows its label at x 300 and
// then its three figures.
void hand_block(const seiseki_record& r) {
  text(420, 60, "(全体)");
  text(505, 60, " (親)");
  text(590, 60, " (子)");
  for (const hand_row& row : kHandRows) {
    text(300, row.y, row.label);
    for (int32_t i = 0; i < 3; i++) text(kHandColumnX[i], row.y, hand_figure(r, row, kHandColumns[i]));
  }
}

// ---- Page 2100 ----

using riichi_pair = int32_t (seiseki_riichi_record::*)[2];

// a / b as a rate in hundredths of a percent, " 0.00" when b is 0; a full hundred is cut to
// "100.0" to keep the cell's width.
std::string rate_cell(int64_t a, int64_t b) {
  // Without a denominator the cell reads " 0.00". With one, 1 of 3 gives 3333 hundredths, which
  // prints "33.33". An equal numerator and denominator gives 10000, whose "100.00" is cut to five
  // characters.
  if (b <= 0) return " 0.00";
  const int64_t v = a * 10000 / b;
  std::string s = format("%2d.%02d", static_cast<int>(v / 100), static_cast<int>(v % 100));
  if (s == "100.00") s = "100.0";
  return s;
}

// a / r to one decimal, "  0.0" without a riichi.
std::string average_cell(int64_t a, int64_t r) {
  // Gives tenths, truncated: 95 turns over 10 riichi make 95 tenths, which print "  9.5".
  if (r < 1) return "  0.0";
  const int64_t v = a * 10 / r;
  return format("%3d.%d", static_cast<int>(v / 10), static_cast<int>(v % 10));
}

// Riichi columns in the order all, dealer, non-dealer, matching each block's x positions.
constexpr int32_t kRiichiColumns[3] = {COL_ALL, COL_OYA, COL_KO};

// Like pick, but with an inner class k. The two halves are added in 64 bits for the all column.
int64_t pick4(const int32_t (&a)[2][4], int32_t col, int32_t k) {
  return col == COL_ALL ? static_cast<int64_t>(a[0][k]) + a[1][k] : a[col][k];
}

// The six-class form of pick4, used for the wait-shape breakdowns.
int64_t pick6(const int32_t (&a)[2][6], int32_t col, int32_t k) {
  return col == COL_ALL ? static_cast<int64_t>(a[0][k]) + a[1][k] : a[col][k];
}

// Draws the table of riichi counts, rates and averages. Count rows leave den null, and their kind
// never reads it.
void riichi_left_block(const seiseki_riichi_record& rr) {
  enum cell_kind : int32_t { CELL_COUNT, CELL_RATE, CELL_AVERAGE };
  struct row {
    int32_t y;
    const char* label;
    cell_kind kind;
    riichi_pair num;
    riichi_pair den;
  };
  static constexpr row kRows[] = {
      {150, "　立直の回数", CELL_COUNT, &seiseki_riichi_record::riichi_count, nullptr},
      {180, "　　　和了率", CELL_RATE, &seiseki_riichi_record::agari_count, &seiseki_riichi_record::riichi_count},
      {210, "　ツモの割合", CELL_RATE, &seiseki_riichi_record::tsumo_count, &seiseki_riichi_record::agari_count},
      {250, "立直の平均巡", CELL_AVERAGE, &seiseki_riichi_record::junme_total, &seiseki_riichi_record::riichi_count},
      {280, "待ち牌平均数", CELL_AVERAGE, &seiseki_riichi_record::machi_left_total,
       &seiseki_riichi_record::riichi_count},
      {320, "　　　一発率", CELL_RATE, &seiseki_riichi_record::ippatsu_count, &seiseki_riichi_record::riichi_count},
      {350, "　ツモの割合", CELL_RATE, &seiseki_riichi_record::ippatsu_tsumo_count,
       &seiseki_riichi_record::ippatsu_count},
      {390, "　フリテン率", CELL_RATE, &seiseki_riichi_record::furiten_count, &seiseki_riichi_record::riichi_count},
  };
  constexpr int32_t kX[3] = {200, 260, 320};
  text(90, 110, "　　　　　　　(全体)　 (親)　  (子)");
  for (const row& r : kRows) {
    text(75, r.y, r.label);
    for (int32_t i = 0; i < 3; i++) {
      const int32_t col = kRiichiColumns[i];
      const int64_t num = pick(rr.*r.num, col);
      std::string cell;
      switch (r.kind) {
        case CELL_COUNT: cell = format("%5d", static_cast<int>(num)); break;
        // Only rates and averages divide, so only they read the denominator.
        case CELL_RATE: cell = rate_cell(num, pick(rr.*r.den, col)); break;
        case CELL_AVERAGE: cell = average_cell(num, pick(rr.*r.den, col)); break;
      }
      text(kX[i], r.y, cell);
    }
  }
}

// Draws two breakdowns side by side, each row as a share of the column's riichi count: the place
// when declaring, and how many others had already declared.
void riichi_right_block(const seiseki_riichi_record& rr) {
  constexpr int32_t kX[3] = {480, 540, 600};
  text(420, 70, "　 　　(全体)　 (親)　  (子)");
  text(420, 110, "立直した順位");
  text(420, 270, "何人目に立直したか");
  const char* const places[4] = {"　1位", "　2位", "　3位", "　4位"};
  const char* const orders[4] = {"1人目", "2人目", "3人目", "4人目"};
  for (int32_t k = 0; k < 4; k++) {
    text(420, 140 + 30 * k, places[k]);
    text(420, 300 + 30 * k, orders[k]);
    for (int32_t i = 0; i < 3; i++) {
      const int32_t col = kRiichiColumns[i];
      const int64_t r = pick(rr.riichi_count, col);
      text(kX[i], 140 + 30 * k, rate_cell(pick4(rr.rank_count, col, k), r));
      text(kX[i], 300 + 30 * k, rate_cell(pick4(rr.order_count, col, k), r));
    }
  }
}

// Each shape shows two rates: its win rate, then its share of all riichi. Four single-wait riichi
// with one win, among 20 riichi, read "25.00 / 20.00".
void riichi_shape_block(const seiseki_riichi_record& rr) {
  constexpr int32_t kX[3] = {230, 360, 490};
  text(90, 440, "　　　　　　　　　　  (全体)　　　　　　(親)　　　　　　(子)");
  const char* const shapes[6] = {"単騎待ち", "ペンチャン待ち", "カンチャン待ち", "七対子", "国士無双", "他"};
  for (int32_t k = 0; k < 6; k++) {
    text(90, 480 + 30 * k, shapes[k]);
    for (int32_t i = 0; i < 3; i++) {
      const int32_t col = kRiichiColumns[i];
      const int64_t r = pick(rr.riichi_count, col);
      // This is the cell shown when the column has no riichi.
      std::string cell = " 0.00 /  0.00";
      if (r > 0) {
        // The wins of the shape over its riichi, then the shape's share of every riichi.
        const int64_t n = pick6(rr.machi_shape_count, col, k);
        // A shape with no riichi shows a zero win rate and is not divided.
        const std::string won = n < 1 ? rate_cell(0, 0) : rate_cell(pick6(rr.machi_shape_agari_count, col, k), n);
        cell = won + " / " + rate_cell(n, r);
      }
      text(kX[i], 480 + 30 * k, cell);
    }
  }
  text(90, 660, "　　　　　　　　　　　　　　　　 　　　　　　　[ 和了率 / 立直割合 ] ");
}

}  // namespace

// The page has both up and down arrows. The rank line is followed by the match block on the left
// and the hand block on the right.
void scene_seiseki_match() {
  seiseki_draw_frame("対局データ", true, true);
  const seiseki_record& r = viewed();
  // A rank outside the tables (a damaged file) has no line to show.
  if (r.dan >= 0 && r.dan <= SEISEKI_DAN_MAX)
    text(90, 100, format("%s ( %d / %d )　R%d", dan_names[r.dan], r.dan_point, dan_threshold[r.dan], r.rating));
  match_block(r);
  hand_block(r);
  // The warning is shown only when the call returns exactly 1.
  if (data_file_unsaved(DATA_FILE_SEISEKI) == 1) text(90, 655, "・ 対局データを保存できませんでした");
}

// The three riichi blocks all read the same viewed riichi record.
void scene_seiseki_riichi() {
  seiseki_draw_frame("対局データ 立直", true, true);
  const seiseki_riichi_record& rr = viewed_riichi();
  riichi_left_block(rr);
  riichi_right_block(rr);
  riichi_shape_block(rr);
}
