// Riichi rows 156-171: the late dama rules. A hand that already has a yaku stays dama when the
// standing is comfortable or the wait is poor: a cheap hand while a dealer turn is to come, a
// single wait on a dora, a live honour dora the seat may want to hold back, an opponent whose
// three dora show and whose river holds the wait, a closed wait, or a lead worth keeping.
#include <iterator>

#include "ai/policy/riichi_frame.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

bool rank_1(const S& s) { return s.rank == 1; }
bool not_rank_1(const S& s) { return s.rank != 1; }

// An honour dora of which at most one copy is in sight.
bool live_honour_dora() {
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (dora(t) > 0 && seen(t) <= 1) return true;
  return false;
}
bool with_yaku(const S& s) { return rec(s).yaku_state == 2; }
bool one_closed_wait(const S& s) { return rec(s).machi_kinds == 1 && rec(s).machi_type == 3; }

bool row156(const S& s) {
  return s.oya_left == 1 && s.riichi_count == 0 && (s.rank == 1 || ten(s) >= 30000) && !dealer(s) && with_yaku(s) &&
         rec(s).machi_left <= 4 && rec(s).han_max == 1 && rec(s).han_min == 1;
}
bool row157(const S& s) {
  return s.riichi_count == 0 && with_yaku(s) && rec(s).machi_left >= 2 && rec(s).machi_kinds == 1 &&
         dora(s.machi_1) > 0;
}
bool row158(const S& s) {
  return !dealer(s) && s.riichi_count == 0 && s.rank == 1 && rec(s).yaku_state >= 1 && live_honour_dora();
}
bool row159(const S& s) {
  return s.riichi_count == 0 && s.rank == 1 && turn(s) >= 10 && rec(s).yaku_state >= 1 && live_honour_dora();
}
bool row160(const S& s) {
  if (!(rec(s).machi_type == 4 && ai_analysis.dora_own == 0)) return false;
  for (int32_t t = HAI_TON; t <= HAI_CHUN; t++)
    if (shown(t) == 0 && dora(t) > 0) return true;
  return false;
}
// Another seat shows three dora in its melds and has made one of the waits safe: a seat
// folding against it may throw that wait.
bool row161(const S& s) {
  if (!with_yaku(s)) return false;
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && seat_naki[x].dora_count >= 3 && a_wait_safe_against(s, x)) return true;
  return false;
}
bool row162(const S& s) {
  return s.riichi_count == 0 && first30k(s, s.dama_total) && with_yaku(s) && one_closed_wait(s);
}
bool row163(const S& s) {
  return s.rank == 1 && s.riichi_count == 0 && s.oya_left == 1 && with_yaku(s) && one_closed_wait(s);
}
bool row164(const S& s) {
  return s.riichi_count == 0 && bakaze >= 1 && !dealer(s) && s.rank == 4 && with_yaku(s) &&
         above_some(s, s.dama_total);
}
bool row165(const S& s) {
  return s.riichi_count == 0 && first30k(s, s.dama_total) && with_yaku(s) && rec(s).machi_left >= 3 &&
         rec(s).han_max >= 4;
}
bool row166(const S& s) { return s.riichi_count == 0 && !dealer(s) && lead_all_gt(s, 12000) && with_yaku(s); }
bool row167(const S& s) {
  return s.riichi_count == 0 && s.oya_left == 1 && !dealer(s) && s.rank == 2 &&
         some_other(s, [&](int32_t t) { return t > ten(s) + 16000; }) && with_yaku(s);
}
bool row168(const S& s) {
  return bakaze >= 1 && s.riichi_count == 0 && first30k(s, s.dama_total) && with_yaku(s) &&
         rec(s).machi_left >= 3 && rec(s).han_max >= 3;
}
bool row169(const S& s) { return bakaze >= 1 && lead_all_gt(s, 8000) && with_yaku(s); }
// Just above 30,000 on top: the riichi stick would take the seat below it.
bool row170(const S& s) {
  return bakaze >= 1 && s.rank == 1 && ten(s) >= 30000 && ten(s) <= 30900 && with_yaku(s);
}
bool row171(const S& s) { return bakaze >= 1 && !dealer(s) && first30k(s, s.dama_total) && with_yaku(s); }

// clang-format off
constexpr riichi_row kRows[] = {
    {156, 472, row156, 0,
     {{"・子、他家の立直なし、1翻、親が残っている、役あり", nullptr},
      {"　立直後に親の立直や、他家にドラポンされるなど、", nullptr},
      {"　場の状況が悪くなることを考え、立直はしない", nullptr},
      {"　立直することにより、一発・自摸・裏ドラ次第では", nullptr},
      {"　満貫になることもあるので、待ちがよければ立直でも良い", nullptr}}},
    {157, 20, row157, 0,
     {{"・他家の立直なし、役がある、ドラ単騎待ち", nullptr},
      {"　立直をしたらオリている相手からは、ドラは出ないと考える", nullptr},
      {"　ドラ単騎待ち立直を用いる場合は主に、大きく負けて得点が必要、", nullptr},
      {"　役なし、他家が立直(放銃を期待)、七対子(裏ドラ2の可能性)など", nullptr}}},
    {158, 122, row158, 0,
     {{"・子、1位、他家の立直なし、役あり、字牌がドラで場に1枚以下", nullptr},
      {"　他家の字牌待ちを考えた場合、字牌を引いた際に捨てない選択肢が", nullptr},
      {"　できるように、ダマでも和了できる場合は立直はしない", nullptr},
      {"　2,3翻で待ちが良く、得点に期待できる場合は立直した方が良い", nullptr}}},
    {159, 121, row159, 0,
     {{"・10巡以降、1位、他家の立直なし、役あり、字牌がドラで場に1枚以下", nullptr},
      {"　他家の字牌待ちを考えた場合、字牌を引いた際に捨てない選択肢が", nullptr},
      {"　できるように、ダマでも和了できる場合は立直はしない", nullptr},
      {"　2,3翻で待ちが良く、得点に期待できる場合は立直した方が良い", nullptr}}},
    {160, 152, row160, 0,
     {{"・七対子、テンパイ、ドラなし、字牌がドラで場に出ていない", nullptr},
      {"　ドラを引いた時に待ちを変えられるように立直しない", nullptr}}},
    {161, 142, row161, 0,
     {{"・他家が副露でドラ3確定してる、その捨て牌に待ち牌がある", nullptr},
      {"　役あり、他家がドラ3に対しオリて、待ち牌を捨てるのを期待しダマ", nullptr}}},
    {162, 783, row162, 0,
     {{"・他家の立直なし、カンチャン待ち、役あり、和了で暫定1位", nullptr},
      {"　待ちが悪い、和了れば優位な状況で場が進むので立直しない", nullptr}}},
    {163, 776, row163, 0,
     {{"・他家の立直なし、カンチャン待ち、役あり、親が残っている", nullptr},
      {"　立直しない。するなら待ちが両面待ちになってから行いたい", nullptr}}},
    {164, 753, row164, 0,
     {{"・南場、他家の立直なし、子、4位、役あり、和了で暫定3位", nullptr},
      {"　暫定ながら4位から抜け出すことを優先する、立直しない", nullptr}}},
    {165, 26, row165, 0,
     {{"・和了で3万以上の暫定1位、他家の立直なし、4翻以上、待ち牌3枚以上", nullptr},
      {"　とりあえず優位な得点状況を作る。役があるので、立直しない", nullptr}}},
    {166, 106, row166, 0,
     {{"・他家の立直なし、子、役あり、1位、2位と12000点差以上", nullptr},
      {"　得点があるので場を進めることを優先する、立直しない", nullptr}}},
    {167, 125, row167, 0,
     {{"・他家の立直なし、子、役あり、2位、1位と16000点差以上", nullptr},
      {"　得点は親での和了次第と考え、場を進める。立直しない", nullptr}}},
    {168, 25, row168, 0,
     {{"・南場、他家の立直なし、3翻以上、待ちが3枚以上", nullptr},
      {"　暫定1位、状況次第でオリも選択できるように、立直しない", rank_1},
      {"　和了することで暫定1位になるので、立直しない", not_rank_1}}},
    {169, 136, row169, 0,
     {{"・状況により、オリを選択できるように立直はせずに進める", nullptr},
      {"　南場以降で1位、2位と8000点差以上、役がある", nullptr}}},
    {170, 4, row170, 0, {{"・立直をすると供託点で、3万点を切ってしまうので立直しない", nullptr}}},
    {171, 325, row171, 0,
     {{"・南場、子、1位、役あり", nullptr},
      {"　暫定1位、状況次第でオリも選択できるように、立直しない", nullptr},
      {"　点差次第では追加点を狙って、待ちが良いなら立直でも良い", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_late_dama = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                          nullptr};
