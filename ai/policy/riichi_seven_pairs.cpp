// Riichi rows 172-190: the branch that only seven-pairs hands take. Furiten, a dora wait (row
// 173 declares riichi for the ura dora that would double a trailing seat's hand), end and
// honour waits that come out early, a suji trap, dora still to draw, pairs one tile from a
// double double-run, and a plain close of the branch with dama.
#include <iterator>

#include "ai/policy/riichi_frame.h"
#include "state/settings.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// ---- Rows 181-183: pairs in a row, as marks by tile ----

// Marks of the tiles held at least `least` times, or exactly `exact` times when exact > 0.
struct pair_marks {
  int32_t p[HAI_CODES] = {};
  pair_marks(int32_t least, int32_t exact) {
    for (int32_t t = 1; t <= 37; t++) {
      if (t % 10 == 0) continue;
      const int32_t n = held(t);
      p[t] = (exact > 0 ? n == exact : n >= least) ? 1 : 0;
    }
  }
  int32_t at(int32_t suit, int32_t n) const { return suit_rank(p, suit, n); }
  void clear(int32_t suit, int32_t n) {
    if (n >= 1 && n <= 9) p[suit * 10 + n] = 0;
  }
};
int32_t seen_at(int32_t suit, int32_t n) { return suit_rank(ai_analysis.seen_self, suit, n); }

// Five pairs in a row with both outer tiles live.
bool five_pairs_in_a_row() {
  const pair_marks m(2, 0);
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 5; n++) {
      bool run = m.at(suit, n - 1) == 0 && m.at(suit, n + 5) == 0;
      for (int32_t k = 0; k < 5 && run; k++) run = m.at(suit, n + k) == 1;
      if (run && seen_at(suit, n - 1) < 2 && seen_at(suit, n + 5) < 2) return true;
    }
  return false;
}
// Three pairs in a row, and besides them two pairs in a row with a live tile next to them.
bool three_and_two_pairs_in_a_row() {
  pair_marks m(2, 0);
  bool cleared = false;
  for (int32_t suit = 0; suit < 3 && !cleared; suit++)
    for (int32_t n = 1; n <= 7 && !cleared; n++)
      if (m.at(suit, n) == 1 && m.at(suit, n + 1) == 1 && m.at(suit, n + 2) == 1) {
        for (int32_t k = 0; k < 3; k++) m.clear(suit, n + k);
        cleared = true;
      }
  if (!cleared) return false;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 8; n++)
      if (m.at(suit, n - 1) == 0 && m.at(suit, n) == 1 && m.at(suit, n + 1) == 1 && m.at(suit, n + 2) == 0 &&
          (seen_at(suit, n - 1) < 2 || seen_at(suit, n + 2) < 2))
        return true;
  return false;
}
// Two pairs with an unseen tile between them, and besides them three pairs in a row.
bool gap_and_three_pairs_in_a_row() {
  pair_marks m(0, 2);
  bool cleared = false;
  for (int32_t suit = 0; suit < 3 && !cleared; suit++)
    for (int32_t n = 1; n <= 7 && !cleared; n++)
      if (m.at(suit, n) == 1 && m.at(suit, n + 1) == 0 && m.at(suit, n + 2) == 1 &&
          suit_rank(seen_public, suit, n + 1) == 0) {
        m.clear(suit, n);
        m.clear(suit, n + 2);
        cleared = true;
      }
  if (!cleared) return false;
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 7; n++)
      if (m.at(suit, n) == 1 && m.at(suit, n + 1) == 1 && m.at(suit, n + 2) == 1) return true;
  return false;
}

// ---- Conditions, by row ----

bool seven_pairs(const S& s) { return rec(s).machi_type == 4; }

bool row172(const S& s) { return rec(s).furiten == 1; }
// A dora wait of 5 han: the dama limit leaves the seat behind, the doubled limit that riichi
// and ura dora may bring tops the table. Its code stays below 10000 as the reason is numbered,
// but its lines declare riichi and the test only makes sense for riichi, so the row declares it.
bool row173(const S& s) {
  const int32_t v = dealer(s) ? 12000 : 8000;
  return rule.ura_dora == 1 && dora(s.machi_1) > 0 && rec(s).machi_left == 3 && rec(s).han_max == 5 &&
         behind_some(s, ten(s) + v + s.pot_ten) && tops(s, ten(s) + 2 * v + s.pot_ten);
}
bool row174(const S& s) { return s.riichi_count == 0 && dora(s.machi_1) > 0; }
bool row175(const S& s) {
  return s.riichi_count == 0 && trailing(s) && turn(s) <= 6 && end_or_honour(s.machi_1) && rec(s).machi_left == 3;
}
bool row176(const S& s) {
  const int32_t n = num(s.machi_1);
  return s.riichi_count == 0 && trailing(s) && turn(s) <= 6 && (n == 1 || n == 9) && rec(s).machi_left >= 2 &&
         rec(s).furiten == 0 && tenpai_tiles::at(own_yomi(s).anpai, s.machi_1) == 1;
}
bool row177(const S& s) {
  return s.riichi_count == 0 && trailing(s) && end_or_honour(s.machi_1) && rec(s).machi_left == 3;
}
bool row178(const S& s) {
  return s.riichi_count == 0 && is_honour(s.machi_1) && dora(s.machi_1) == 0 && rec(s).machi_left == 1 &&
         rec(s).furiten == 0;
}
bool row179(const S& s) { return s.riichi_count > 0 && dora(s.machi_1) > 0 && rec(s).machi_left == 3; }
bool row180(const S& s) {
  if (!(s.riichi_count > 0 && ai_analysis.dora_own == 0)) return false;
  for (int32_t t = 1; t <= 37; t++)
    if (t % 10 != 0 && dora(t) > 0 && shown(t) == 0) return true;
  return false;
}
bool row181(const S&) { return five_pairs_in_a_row(); }
bool row182(const S&) { return three_and_two_pairs_in_a_row(); }
bool row183(const S&) { return gap_and_three_pairs_in_a_row(); }
bool row184(const S& s) {
  return rec(s).machi_left == 3 && is_number(s.machi_1) && tenpai_tiles::at(own_yomi(s).anpai, s.machi_1) == 0 &&
         suji_trap_in_own_river(s, s.machi_1);
}
// The present score against 30,000 less what a win collects beyond the hand.
bool row185(const S& s) {
  return s.rank == 1 && ten(s) >= (dealer(s) ? 27600 : 28400) - s.pot_ten;
}
bool row186(const S& s) { return rec(s).machi_left >= 2 && is_honour(s.machi_1); }
bool row187(const S& s) { return s.riichi_count > 0 && dora(s.machi_1) > 0 && rec(s).machi_left >= 2; }
bool row188(const S& s) { return rec(s).machi_left <= 2; }
bool row189(const S& s) {
  return !dealer(s) && behind_all(s, ten(s) + 8000) && end_or_honour(s.machi_1) && rec(s).machi_left == 3;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {172, 8, row172, 0, {{"・七対子、フリテン、立直しない", nullptr}}},
    {173, 18, row173, 1,
     {{"・子、七対子、ドラ待ち、5翻、待ち牌が3枚", nullptr},
      {"　点差があるので、裏ドラ(倍満)を期待して立直する", nullptr}}},
    {174, 10, row174, 0,
     {{"・他家の立直なし、七対子、ドラ待ち、立直しない", nullptr},
      {"　立直するとオリられ、オリている相手からはドラはでないと考える", nullptr},
      {"　他家が立直なら放銃を期待、点差があれば裏ドラ期待で立直する", nullptr}}},
    {175, 10120, row175, 1,
     {{"・他家の立直なし、6巡以内、1位以外または3万点未満", nullptr},
      {"　七対子、待ち牌が1,2,8,9、待ちが3枚", nullptr},
      {"　早い巡の立直は安全牌が少なく、他家は数牌を端の方から捨てやすい", nullptr},
      {"　他家からの放銃と裏ドラを期待して立直してしまう", nullptr}}},
    {176, 10150, row176, 1,
     {{"・他家の立直なし、6巡以内、1位以外または3万点未満", nullptr},
      {"　七対子、待ち牌が1,9、待ちが2枚以上", nullptr},
      {"　スジ引掛けになっている、他家からの放銃を期待して立直する", nullptr}}},
    {177, 10121, row177, 1,
     {{"・他家の立直なし、1位以外または3万点未満", nullptr},
      {"　七対子、待ちが1,2,8,9,字牌で3枚", nullptr},
      {"　これらの牌は比較的、場に出やすいので放銃を期待して立直する", nullptr}}},
    {178, 10125, row178, 1,
     {{"・他家の立直なし、七対子、場に2枚出ている字牌の単騎待ち", nullptr},
      {"　待ち牌が1枚しかなく、王牌にある可能性もあるので、非推奨", nullptr},
      {"　2枚出ているため、警戒されにくく、他家からの放銃が期待できる", nullptr},
      {"　[絶対にやらないより、稀にでもした方が良いと考え、実装している]", nullptr}}},
    {179, 10671, row179, 1,
     {{"・他家が立直している、七対子、ドラ待ち、待ちが3枚ある", nullptr},
      {"　オリないのであれば、立直者からの放銃や裏ドラを期待し立直する", nullptr}}},
    {180, 110, row180, 0,
     {{"・七対子、ドラが無い、表ドラが場に1枚も出ていない", nullptr},
      {"　ドラをツモって、ドラ待ちになるのを期待し、立直しない", nullptr}}},
    {181, 11, row181, 0, {{"・七対子、1枚入れ替わると二盃口が狙える、立直しない", nullptr}}},
    {182, 12, row182, 0, {{"・七対子、1枚入れ替わると二盃口が狙える、立直しない", nullptr}}},
    {183, 13, row183, 0, {{"・七対子、1枚入れ替わると二盃口が狙える、立直しない", nullptr}}},
    {184, 10610, row184, 1, {{"・七対子、待ちが3枚、スジ引掛けになっているので立直する", nullptr}}},
    {185, 210, row185, 0,
     {{"・七対子、1位、和了で3万以上になる", nullptr},
      {"　七対子は待ちが悪いので、理由がないのなら立直はしない", nullptr},
      {"　立直する理由は得点が必要、スジ引掛けがある、字牌待ちなど", nullptr}}},
    {186, 10110, row186, 1, {{"・七対子、待ちが字牌で2枚以上ある、立直する", nullptr}}},
    {187, 10111, row187, 1,
     {{"・他家の立直あり、七対子、待ちがドラで2枚以上ある", nullptr},
      {"　オリるつもりが無いのなら、立直者からの放銃を期待し立直する", nullptr}}},
    {188, 309, row188, 0,
     {{"・七対子、待ちが2枚以下、立直しない", nullptr},
      {"　立直はできれば3枚待ちが望ましい。2枚以下は何か理由が欲しい", nullptr},
      {"　理由としては、スジ引掛けがある、ドラ待ち、字牌待ちなど", nullptr}}},
    {189, 10161, row189, 1,
     {{"・子、4位、3位とは8000点差以上、待ちが1,2,8,9,字牌で3枚", nullptr},
      {"　得点的にダマであがっても仕方ないので、立直する", nullptr}}},
    {190, 777, nullptr, 0, {{"・立直の判断ができなかったため、立直はしない [暫定処理]", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_seven_pairs = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                            seven_pairs};
