// Riichi rows 191-205. A thirteen-orphans hand stays dama at row 191. Every other hand (a
// seven-pairs hand has left the chain in its own branch) meets the rows for riichi opponents,
// which weigh whether the waits are already safe against them, and the closing rows: riichi
// for a dealer or a seat behind on a wait that will not change, then riichi on three live
// tiles when nobody else is in riichi, and dama for whatever is left.
#include <iterator>

#include "ai/policy/riichi_frame.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

bool thirteen_orphans(const S& s) { return rec(s).machi_type == 5; }

// clang-format off
constexpr riichi_row kKokushiRows[] = {
    {191, 6, nullptr, 0,
     {{"　国士無双は翻数的にも得点的にも、立直をする必要がない", nullptr},
      {"　早い巡や、捨て牌で国士無双を疑われない場合は、立直も考える", nullptr}}},
};
// clang-format on

// Another seat is in riichi and the hand is not furiten; `safe`: each riichi seat has made a
// live wait safe.
bool against_riichi(const S& s, bool safe) {
  return s.riichi_count > 0 && rec(s).furiten == 0 && waits_safe_vs_riichi(s) == safe;
}
bool not_single_wait(const S& s) {
  const int32_t m = rec(s).machi_type;
  return m == 0 || m == 2 || m == 3;
}

bool row192(const S& s) {
  return against_riichi(s, true) && rec(s).yaku_state == 2 && rec(s).machi_left >= 5 && rec(s).han_max <= 2;
}
bool row193(const S& s) {
  return against_riichi(s, true) && rec(s).yaku_state == 2 && rec(s).machi_left >= 4 && rec(s).machi_kinds >= 2 &&
         rec(s).han_max <= 2;
}
bool row194(const S& s) {
  return against_riichi(s, true) && rec(s).yaku_state == 2 &&
         (ten(s) >= 30000 || tops(s, ten(s) + 1000 + s.pot_ten) || rec(s).han_max >= 3);
}
bool row195(const S& s) { return against_riichi(s, true) && rec(s).yaku_state <= 1 && rec(s).machi_left >= 5; }
bool row196(const S& s) { return against_riichi(s, true) && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3; }
bool row197(const S& s) { return against_riichi(s, false) && rec(s).machi_left >= 3; }
bool row198(const S& s) {
  return bakaze == 0 && dealer(s) && rec(s).yaku_state <= 1 && rec(s).machi_left >= 4;
}
bool early_dealer_without_yaku(const S& s) {
  return s.riichi_count == 0 && trailing(s) && dealer(s) && turn(s) <= 10 && rec(s).yaku_state == 0 &&
         rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
bool row199(const S& s) {
  return early_dealer_without_yaku(s) && (rec(s).machi_type == 2 || rec(s).machi_type == 3);
}
bool row200(const S& s) { return early_dealer_without_yaku(s) && rec(s).machi_type == 0; }
bool row201(const S& s) {
  return s.riichi_count == 0 && ten(s) <= 20000 && rec(s).machi_left >= 3 && rec(s).machi_kinds >= 2 &&
         rec(s).han_max <= 3 && (rec(s).machi_kinds >= 3 || held(s.machi_1) <= 1 || held(s.machi_2) <= 1);
}
bool row202(const S& s) {
  return s.riichi_count == 0 && trailing(s) && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 &&
         rec(s).furiten == 0 && not_single_wait(s);
}
bool row203(const S& s) {
  for (int32_t x = 0; x < SEATS; x++)
    if (seat_player[x].ten >= 30000) return false;
  return bakaze == 1 && !dealer(s) && s.riichi_count == 0 && s.dama_total < 25000 && rec(s).machi_left >= 3 &&
         rec(s).furiten == 0;
}
bool row204(const S& s) {
  return s.riichi_count == 0 && rec(s).machi_left >= 3 && rec(s).furiten == 0 && rec(s).machi_type != 1;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {192, 10429, row192, 1,
     {{"・他家の立直あり、2翻以下、待ちが5枚以上", nullptr},
      {"　翻数が低く、待ちは悪くないので、オリないなら立直する", nullptr},
      {"　待ち牌が立直者の現物、他家からの放銃を期待しダマでもいい", nullptr}}},
    {193, 10430, row193, 1,
     {{"・他家の立直あり、2翻以下、待ちが2種以上・4枚以上", nullptr},
      {"　待ちは微妙だが、翻数が低いので、オリないなら立直する", nullptr},
      {"　待ち牌が立直者の現物、他家からの放銃を期待しダマでもいい", nullptr}}},
    {194, 28, row194, 0,
     {{"・他家の立直あり、3翻以上", nullptr},
      {"　立直者の捨て牌に待ち牌があり、他からも放銃が期待できる", nullptr},
      {"　立直者以外でオリている者からの放銃も期待し、立直しない", nullptr}}},
    {195, 10029, row195, 1,
     {{"・他家の立直あり、待ち牌が5枚以上", nullptr},
      {"　立直者の捨て牌に待ち牌がなく、他からの放銃が期待できない", nullptr},
      {"　待ち牌が悪くないので、オリるつもりがないのなら、立直する", nullptr}}},
    {196, 10029, row196, 1,
     {{"・他家の立直あり、役がない待ちを含む、待ち牌が3枚以上", nullptr},
      {"　オリるつもりがないのなら、立直する", nullptr}}},
    {197, 10030, row197, 1,
     {{"・他家が立直、立直者の捨て牌に待ち牌がない", nullptr},
      {"　オリる気がない、手牌が良い、役がないなどは立直する", nullptr}}},
    {198, 10559, row198, 1, {{"東場の親、待ち牌が4枚以上、役がないので立直する", nullptr}}},
    {199, 10926, row199, 1,
     {{"・親、10巡以内、1位以外または3万点未満、待ち牌が3枚以上", nullptr},
      {"　役はないが待ちを変化させにくいので、立直してしまう", nullptr}}},
    {200, 10927, row200, 1,
     {{"・親、10巡以内、1位以外または3万点未満、待ち牌が4枚以上", nullptr},
      {"　役がないので、立直してしまう", nullptr}}},
    {201, 10858, row201, 1,
     {{"・他家の立直なし、3翻以下、待ち牌が3枚以上、2万点以下", nullptr},
      {"　両面・多面待ちで他の待ちに変化させにくいため、立直してしまう", nullptr}}},
    {202, 10239, row202, 1,
     {{"・親、1位以外または3万点未満、待ち牌が3枚以上、単騎待ち以外", nullptr},
      {"　他家の立直なし、役がない、フリテンでない、立直する", nullptr},
      {"　他家への牽制、得点アップを考え、立直で押していく", nullptr}}},
    {203, 10269, row203, 1,
     {{"・南場、子、全員3万点未満、和了しても25000点未満", nullptr},
      {"　待ち牌が3枚以上、フリテンでない、他家の立直なし", nullptr},
      {"　1位になるには3万点以上必要、得点アップを目的に立直する", nullptr}}},
    {204, 10999, row204, 1,
     {{"・立直の判断ができなかったので、立直する [暫定処理]", nullptr},
      {"・他家の立直なし、待ちが4枚以上、単騎待ち以外、フリテンでない", nullptr}}},
    {205, 999, nullptr, 0, {{"・立直の判断ができなかったため、立直はしない [暫定処理]", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_kokushi = {
    kKokushiRows, static_cast<int32_t>(std::size(kKokushiRows)), thirteen_orphans};
constinit const riichi_row_block riichi_rows_closing = {kRows, static_cast<int32_t>(std::size(kRows)), nullptr};
