// Riichi rows 45-61: standings where a dama win is enough or where riichi cannot change the
// place. A seat far behind that settles for its place, waits the riichi seats have made safe
// (row 46 may declare riichi when the discard itself would give the tenpai away), a South-round
// lead worth keeping, the all-last hand's places and the stick riichi would cost.
#include <iterator>

#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

bool rank_2(const S& s) { return s.rank == 2; }
bool rank_3(const S& s) { return s.rank == 3; }

// Another seat other than the deciding one leads all three others and is not in riichi.
bool unthreatened_leader(const S& s) {
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == s.seat) continue;
    bool top = true;
    for (int32_t y = 0; y < SEATS; y++)
      if (y != x && !(seat_player[x].ten > seat_player[y].ten)) top = false;
    if (top && !policy_in_riichi(x)) return true;
  }
  return false;
}

// ---- Conditions, by row ----

bool row45(const S& s) {
  return s.riichi_count == 0 && (s.rank == 2 || s.rank == 3) && !dealer(s) &&
         some_other(s, [&](int32_t t) { return ten(s) + 30000 < t; }) && rec(s).yaku_state == 2;
}
bool row46(const S& s) {
  return s.riichi_count > 0 && rec(s).yaku_state == 2 && rec(s).han_max == 4 && rec(s).furiten == 0 &&
         waits_safe_vs_riichi(s);
}
// The discard is a dora, or the seat's only copy of a five and that copy the red one: a tile
// that shows the tenpai anyway.
bool row46_riichi(const S& s) {
  const int32_t h = rec(s).hai;
  return row46(s) && (dora(h) > 0 || (aka(h) == 1 && held(h) == 1));
}
bool row47(const S& s) {
  return s.riichi_count > 0 && first30k(s, s.dama_total) && rec(s).yaku_state == 2 && rec(s).furiten == 0 &&
         waits_safe_vs_riichi(s);
}
bool row48(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.rank == 1 && lead_all_gt(s, 16000) && rec(s).yaku_state == 2;
}
bool row49(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.rank == 1 && lead_all_gt(s, 12000) && rec(s).yaku_state == 2 &&
         rec(s).machi_left <= 4;
}
bool row50(const S& s) {
  return bakaze >= 1 && turn(s) >= 15 && first30k(s, s.dama_total) && rec(s).yaku_state == 2;
}
bool row51(const S& s) {
  return bakaze >= 1 && !dealer(s) && ten(s) >= 33000 && lead_all_gt(s, 4000) && rec(s).yaku_state == 2;
}
bool row52(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.riichi_count == 0 && s.rank <= 3 && s.oya_left == 1 &&
         some_other(s, [&](int32_t t) { return t > ten(s) + 24000; }) && rec(s).yaku_state == 2 &&
         rec(s).han_max == 1;
}
bool row53(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.riichi_count == 0 && s.rank == 4 &&
         some_other(s, [&](int32_t t) { return t > ten(s) + 16000; }) && above_some(s, s.dama_total) &&
         rec(s).yaku_state == 2;
}
bool row54(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.riichi_count == 0 && s.rank == 4 && above_some(s, s.dama_total) &&
         rec(s).yaku_state == 2;
}
// Near the wall's end of the all-last hand, on top with everyone below 30,000: a tenpai at
// the draw may end the match in first place. Not when three other seats are in riichi or
// hold four melds between them.
bool row55(const S& s) {
  for (int32_t x = 0; x < SEATS; x++)
    if (seat_player[x].ten >= 30000) return false;
  if (!(s.oorasu_or_later && yama_pos >= 110 - kan_count && s.rank == 1)) return false;
  int32_t pressing = s.riichi_count;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& p = seat_player[(s.seat + k) % SEATS];
    if (p.naki_open > 0 && p.naki_count == 4) pressing++;
  }
  if (pressing == 3) return false;
  return ten(s) >= 29000 || (s.riichi_count == 1 && seat_player[oya].riichi_stick == 0 && ten(s) >= 28500);
}
bool row56(const S& s) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!(seat_player[(s.seat + k) % SEATS].ten > ten(s) - 1000)) return false;
  return s.oorasu_or_later && s.rank == 3 && rec(s).furiten == 1;
}
bool leader_out_of_reach(const S& s, int32_t gap, int32_t han) {
  return s.oorasu_or_later && !dealer(s) && s.rank != 4 &&
         some_other(s, [&](int32_t t) { return t - gap > ten(s) + s.pot_ten; }) && rec(s).yaku_state == 2 &&
         rec(s).han_max <= han && unthreatened_leader(s);
}
bool row57(const S& s) { return leader_out_of_reach(s, 12000, 4); }
bool row58(const S& s) { return leader_out_of_reach(s, 10000, 1); }
// Not even a riichi ron from another seat would put the seat on top.
bool row59(const S& s) {
  if (!(s.oorasu_or_later && !dealer(s) && (s.rank == 2 || s.rank == 3) && behind_some(s, s.dama_total) &&
        rec(s).yaku_state == 2 && rec(s).machi_left >= 4))
    return false;
  const int32_t v = riichi_ron_estimate(rec(s).han_max, rec(s).ten_max, 1, 1);
  const int32_t after = ten(s) + v + s.pot_ten;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = (s.seat + k) % SEATS;
    bool passes_all = after > seat_player[x].ten - v;
    for (int32_t y = 0; y < SEATS; y++)
      if (y != s.seat && y != x && !(after > seat_player[y].ten)) passes_all = false;
    if (passes_all) return false;
  }
  return true;
}
bool row60(const S& s) {
  return s.oorasu_or_later && s.rank != 4 &&
         some_other(s, [&](int32_t t) { return t > ten(s) - 1000 && t < ten(s); }) && rec(s).furiten == 1;
}
bool row61(const S& s) {
  return s.oorasu_or_later && !dealer(s) && s.riichi_count == 0 && s.rank == 4 && above_some(s, s.dama_total) &&
         rec(s).yaku_state == 2;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {45, 832, row45, 0,
     {{"・子の2位、1位と3万点以上差がある。誰も立直していない", rank_2},
      {"　1位はあきらめ2位狙い、得点より和了を優先するためダマ", rank_2},
      {"・子の3位、1位と3万点以上差がある。誰も立直していない", rank_3},
      {"　1位よりラス回避、得点より和了を優先するためダマ", rank_3}}},
    {46, 10248, row46_riichi, 1,
     {{"　通りそうにない牌やドラを捨てた場合、他家にテンパっているかもと", nullptr},
      {"　疑われて待ち牌が出難くなる。それなら自摸や裏ドラ期待で立直する", nullptr}}},
    {46, 248, row46, 0, {{"・4翻。待ち牌が立直者の現物、オリている者からの放銃を期待しダマ", nullptr}}},
    {47, 249, row47, 0, {{"・待ち牌が立直者の現物、オリている者からの放銃を期待しダマ", nullptr}}},
    {48, 219, row48, 0,
     {{"・南場、子で1位、2位と点差があり、役もあるので立直しない", nullptr},
      {"　役があるので和了でき、状況によってはオリることも考える", nullptr}}},
    {49, 220, row49, 0,
     {{"・南場、子で1位、2位と点差があり、役もあるので立直しない", nullptr},
      {"　役があるので和了でき、状況によってはオリることも考える", nullptr}}},
    {50, 6, row50, 0,
     {{"・南場、和了で暫定1位、役もあり、15巡目以降", nullptr},
      {"　残りツモが少なく、立直しなくても構わない状況なので立直しない", nullptr}}},
    {51, 7, row51, 0,
     {{"・南場、子の1位、立直しなくてもあがれる役がある", nullptr},
      {"　得点より和了を優先してダマ。状況によってはオリる", nullptr}}},
    {52, 8, row52, 0,
     {{"・南場の子、誰も立直していない、3位以内", nullptr},
      {"　1位と点差があるため、得点より和了優先のダマ", nullptr},
      {"　親が残っているので、1位は親の配牌次第で考える", nullptr}}},
    {53, 9, row53, 0,
     {{"・南場の子、誰も立直していない、現在4位", nullptr},
      {"　1位と点差があるため、1位よりもラス回避を考える", nullptr},
      {"　和了で4位の状況を変えられるので、和了を優先しダマ", nullptr}}},
    {54, 17, row54, 0,
     {{"・南場の子、誰も立直していない、4位", nullptr},
      {"　ラス回避を考え、暫定でも3位以内になることを優先させる", nullptr},
      {"　和了すれば4位ではなくなるので、得点より和了優先でダマ", nullptr}}},
    {55, 332, row55, 0,
     {{"・オーラス、1位、全員3万未満、残りのツモが3回以下", nullptr},
      {"　流局テンパイなら1位で終局する可能性があるので、立直しない", nullptr}}},
    {56, 355, row56, 0,
     {{"・オーラス、3位、立直すると4位になる、フリテン", nullptr},
      {"　立直して4位、他家が和了でそのまま4位を避けるため、立直しない", nullptr}}},
    {57, 116, row57, 0,
     {{"・オーラス、2か3位、1位と12000点差以上、1位は立直していない、役あり", nullptr},
      {"　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない", nullptr},
      {"　4翻以下、立直してツモっても1位の見込みが薄い、立直しない", nullptr}}},
    {58, 117, row58, 0,
     {{"・オーラス、2か3位、1位と8000点差以上、1位は立直していない", nullptr},
      {"　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない", nullptr},
      {"　1翻以下、立直して和了しても1位の見込みが薄い、立直しない", nullptr}}},
    {59, 832, row59, 0,
     {{"・オーラス、2か3位、立直して1位からの放銃でも1位は厳しい", nullptr},
      {"　立直しても1位はオリる可能性が高く、1位からの放銃は期待できない", nullptr},
      {"　役がある、立直して和了しても1位の見込みが薄い、立直しない", nullptr}}},
    {60, 321, row60, 0, {{"・オーラス、フリテン、立直すると順位が変わる、立直しない", nullptr}}},
    {61, 566, row61, 0,
     {{"・オーラス、子の4位。誰も立直していない", nullptr},
      {"　立直がなくても役があり、和了でラスを回避できる", nullptr},
      {"　立直を切っ掛けに他家がオリる可能性があるので、ダマ", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_standing = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                         nullptr};
