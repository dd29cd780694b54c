// Page 2200 (tenpai, and honour single-wait riichi) and page 2300 (starting-hand shanten).
#include <cstdint>

#include "records/pages/page_draw.h"
#include "records/pages/seiseki_pages.h"

using namespace seiseki_page;

namespace {

// Columns of page 2200: both halves added (numerators and denominators apart), dealer, non-dealer.
constexpr int32_t kTenpaiColumns[3] = {COL_ALL, COL_OYA, COL_KO};
constexpr int32_t kTenpaiColumnX[3] = {310, 390, 470};

int64_t pick4(const int32_t (&a)[2][4], int32_t col, int32_t k) {
  return col == COL_ALL ? static_cast<int64_t>(a[0][k]) + a[1][k] : a[col][k];
}

// The label of distribution class k: " 0" .. " 9", then "10" .. "13".
std::string class_label(int32_t k) { return format("%2d", k); }

// One distribution of page 2300: its heading, a label per class and each class's share.
template <size_t N>
void distribution(const char* heading, const int32_t (&dist)[N], int32_t label_x, int32_t label_y, int32_t figure_x) {
  int64_t total = 0;
  for (int32_t v : dist) total += v;
  text(label_x, label_y, heading);
  const int32_t figure_y = label_y + 30;  // the line of class 0's label
  for (size_t k = 0; k < N; k++) {
    const auto i = static_cast<int32_t>(k);
    text(label_x, label_y + 30 * (i + 1), class_label(i));
    text(figure_x, figure_y + 30 * i, f2("%7d (%5.2f％)", dist[k], total));
  }
}

}  // namespace

void scene_seiseki_tenpai() {
  seiseki_draw_frame("対局データ", true, true);
  const seiseki_record& r = viewed();
  const seiseki_riichi_record& rr = viewed_riichi();

  text(320, 130, "(全体)");
  text(405, 130, " (親)");
  text(490, 130, " (子)");
  const char* const labels[7] = {"　　　局数", "テンパイ率", "　　 1人目", "　　 2人目",
                                 "　　 3人目", "　　 4人目", "　　平均巡"};
  for (int32_t row = 0; row < 7; row++) {
    const int32_t y = row == 0 ? 165 : 180 + 30 * row;
    text(190, y, labels[row]);
    for (int32_t i = 0; i < 3; i++) {
      const int32_t col = kTenpaiColumns[i];
      const int64_t hands = pick(r.kyoku_count, col);
      std::string figure;
      if (row == 0) figure = format("%8d", static_cast<int>(hands));
      else if (row == 1) figure = f1(pick(r.tenpai_count, col), hands);
      else if (row <= 5) figure = f1(pick4(r.tenpai_order_count, col, row - 2), hands);
      else figure = f1(pick(r.tenpai_junme_total, col), pick(r.tenpai_count, col));  // the average turn
      text(kTenpaiColumnX[i], y, figure);
    }
  }

  // Shares of every riichi of the set, so the three rows need not add up to anything.
  text(190, 410, "ドラでない字牌の単騎待ち立直 待ち牌数の割合");
  const char* const left_labels[3] = {"残り3枚", "残り2枚", "残り1枚"};
  for (int32_t row = 0; row < 3; row++) {
    const int32_t y = 445 + 30 * row, left = 3 - row;
    text(213, y, left_labels[row]);
    for (int32_t i = 0; i < 3; i++) {
      const int32_t col = kTenpaiColumns[i];
      text(kTenpaiColumnX[i], y, f1(pick4(rr.jihai_tanki_left_count, col, left), pick(rr.riichi_count, col)));
    }
  }

  text(80, 580, "麻雀AIを確認するためのデータです。一般的なデータではありません。");
  text(80, 610, "・テンパイ率：その局で1回でもテンパイしたかどうか(維持しなくても可)");
  text(80, 640, "・平均巡：その局で最初にテンパイしたときの巡の平均値");
}

void scene_seiseki_haipai() {
  seiseki_draw_frame("配牌時13枚のシャンテン数　( 親も13枚時に集計 )", false, true);
  const seiseki_record& r = viewed();

  int64_t deals = 0;
  for (int32_t v : r.haipai_shanten_normal_dist) deals += v;
  text(80, 120, format("局数　　　　%7d", static_cast<int>(deals)));

  // The averages divide by the hands played, not by the deals counted above: a new deal after
  // a false win is a deal but no hand.
  const int64_t hands = pick(r.kyoku_count, COL_ALL);
  text(80, 165, "平均シャンテン数");
  const char* const forms[4] = {" 　　全体", " 　四面子", " 　七対子", " 国士無双"};
  for (int32_t i = 0; i < 4; i++) {
    text(80, 195 + 30 * i, forms[i]);
    text(170, 195 + 30 * i, hands > 0 ? f1(r.haipai_shanten_total[i], hands) : "----");
  }

  distribution("全体", r.haipai_shanten_min_dist, 80, 330, 115);
  distribution("四面子", r.haipai_shanten_normal_dist, 280, 120, 330);
  distribution("七対子", r.haipai_shanten_chiitoi_dist, 280, 430, 330);
  distribution("国士無双", r.haipai_shanten_kokushi_dist, 495, 120, 530);
}
