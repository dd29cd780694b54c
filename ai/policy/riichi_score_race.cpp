// Riichi rows 1-27: the score race before anything about the wait. A seat that a dama win
// already puts on top stays dama; in the all-last hand a seat that a dama win cannot lift
// declares riichi when a riichi win (a ron from a riichi seat, the extra han, or a tsumo with
// its payments) would change its place; a first discard with many waits takes double riichi;
// two character traits have their own rows; and a hand whose han make riichi's extra han
// worthless stays dama while it leads.
#include <iterator>

#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// ---- Tests of these rows ----

// One wait kind, single or seven pairs, on a 1, 2, 8, 9 or an honour.
bool low_single_wait(const S& s) {
  // Judged by tile code: a last digit of 2 or less or of 8 or more, or a code above 30. Code 12
  // passes, code 15 does not.
  const int32_t m = s.machi_1;
  const ai_tenpai_cand& r = rec(s);
  return r.machi_kinds == 1 && (r.machi_type == 1 || r.machi_type == 4) && is_tile_code(m) &&
         (m % 10 <= 2 || m % 10 >= 8 || m > 30);
}

// The two seats other than the deciding seat and x.
template <typename F>
bool each_remaining(const S& s, int32_t x, F f) {
  // True when f holds for the score of every seat that is neither the deciding seat nor x; f sees
  // scores, not seat numbers.
  for (int32_t y = 0; y < SEATS; y++)
    if (y != s.seat && y != x && !f(seat_player[y].ten)) return false;
  return true;
}

// Ron estimates in these rows start from the record's lowest han and lowest points.
int32_t ron_v(const S& s, int32_t extra, int32_t doublings) {
  return riichi_ron_estimate(rec(s).han_min, rec(s).ten_min, extra, doublings);
}

// Rows 26 and 27: han counts whose next han (riichi's) adds nothing or too little.
bool han_without_gain(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  // Seven pairs at 4 han is left out; 6 han and 8 or more pass whatever the wait.
  return (r.han_max == 4 && r.machi_type != 4) || r.han_max == 6 || r.han_max >= 8;
}
bool han_4(const S& s) { return rec(s).han_max == 4; }
bool han_6(const S& s) { return rec(s).han_max == 6; }
bool han_8_up(const S& s) { return rec(s).han_max >= 8; }

// ---- Conditions, by row ----

bool row1(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.riichi_count == 0 && rec(s).yaku_state == 2 &&
         first30k(s, s.dama_total);
}
bool row2(const S& s) {
  return s.oorasu_or_later && first30k(s, s.dama_total) && rec(s).yaku_state == 2;
}
bool row3(const S& s) {
  return chara_has_trait(me(s).chara_id, CHARA_TRAIT_6) && !dealer(s) && s.riichi_count == 0 &&
         first30k(s, s.dama_total) && rec(s).yaku_state == 2 && rec(s).furiten == 0;
}
bool row4(const S& s) {
  return chara_has_trait(me(s).chara_id, CHARA_TRAIT_5) && !s.oorasu_or_later &&
         s.riichi_count == 0 && rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
bool row5(const S& s) {
  // first_discard also needs kyoku_interrupted at 0. Rows 5 and 6 differ in the yaku state, the
  // live-tile floor (7 or 6) and whether renhou is enabled.
  return first_discard(s) && rec(s).yaku_state == 0 && rec(s).machi_left >= 7;
}
bool row6(const S& s) {
  return yaku_table[YAKU_RENHOU].enabled > 0 && first_discard(s) && rec(s).machi_left >= 6;
}
bool row7(const S& s) {
  return !s.oorasu_or_later && first_discard(s) && rec(s).yaku_state <= 1 && low_single_wait(s) &&
         rec(s).han_max <= 2;
}
bool row8(const S& s) {
  return !s.oorasu_or_later && first_discard(s) && ten(s) < 30000 && low_single_wait(s) &&
         rec(s).han_max <= 2;
}
// A ron from a riichi seat that busts it and leaves the seat on top.
bool row9(const S& s) {
  // Needs the bust rule, a non-top seat without yaku, at least 3 live tiles, no furiten and an ok
  // wait before any estimate is made.
  if (!(rule.hakoten == 1 && !s.oorasu_or_later && s.riichi_count >= 1 && s.rank >= 2 &&
        rec(s).yaku_state == 0 && rec(s).machi_left >= 3 && rec(s).furiten == 0 && s.machi_ok))
    return false;
  // Estimated at the highest han with two extra han and one doubling, plus half again for the
  // dealer. For example, ten_max 20 at 2 han gives 4000, or 6000 for the dealer.
  int32_t v = riichi_ron_estimate(rec(s).han_max, rec(s).ten_max, 2, 1);
  if (dealer(s)) v += v / 2;
  const int32_t after = ten(s) + v + s.pot_ten;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t r = (s.seat + k) % SEATS;
    if (!policy_in_riichi(r)) continue;
    // The riichi seat loses the win plus 300 per honba and must end below zero. The seat's new
    // total must also beat the other two seats as they stand. Riichi seats are tried from the next
    // seat on.
    const int32_t left = seat_player[r].ten - v - honba * 300;
    if (after > left && each_remaining(s, r, [&](int32_t t) { return after > t; }) && left < 0)
      return true;
  }
  return false;
}
bool row10(const S& s) {
  // Last place whose dama total stays behind all: riichi is taken when a ron with one extra han
  // and one doubling passes at least one seat.
  return bakaze >= 1 && !dealer(s) && s.rank == 4 && behind_all(s, s.dama_total) &&
         rec(s).machi_left >= 4 && rec(s).han_max <= 3 &&
         above_some(s, ten(s) + ron_v(s, 1, 1) + s.pot_ten);
}
bool row11(const S& s) {
  // A non-top seat, or one whose dama total falls short of 30000, takes riichi when the same
  // estimate reaches 30000 and beats every other seat.
  return bakaze >= 1 && !dealer(s) && s.rank != 1 &&
         (behind_some(s, s.dama_total) || s.dama_total < 30000) && rec(s).machi_left >= 4 &&
         first30k(s, ten(s) + ron_v(s, 1, 1) + s.pot_ten);
}
bool row12(const S& s) {
  return first_discard(s) && s.oorasu_or_later && behind_some(s, s.dama_total) &&
         rec(s).yaku_state == 2 && rec(s).machi_left >= 7;
}
bool row13(const S& s) {
  return s.oorasu_or_later && dealer(s) && s.rank >= 2 && rec(s).yaku_state == 0 &&
         rec(s).machi_left <= 3 && s.machi_ok;
}
bool row14(const S& s) {
  // Uses two extra han and two doublings, so the riichi win must reach 30000 and top every seat.
  return s.oorasu_or_later && !dealer(s) && s.rank != 1 && behind_some(s, s.dama_total) &&
         rec(s).machi_left >= 3 && s.machi_ok && first30k(s, ten(s) + ron_v(s, 2, 2) + s.pot_ten);
}
// A ron from a riichi seat lifts the last place (riichi seats tried from seat 0).
bool row15(const S& s) {
  if (!(s.oorasu_or_later && !dealer(s) && s.rank == 4 && s.riichi_count > 0 &&
        behind_all(s, s.dama_total) && rec(s).machi_left >= 1 && s.machi_ok))
    return false;
  // The same estimate is both gained by the seat and lost by the riichi seat, with no honba share.
  // Riichi seats are tried from seat 0, and only the riichi seat is compared, not the other two.
  const int32_t v = ron_v(s, 1, 1);
  for (int32_t r = 0; r < SEATS; r++)
    if (r != s.seat && policy_in_riichi(r) && ten(s) + v + s.pot_ten > seat_player[r].ten - v)
      return true;
  return false;
}
bool last_place_lifted(const S& s, int32_t extra, int32_t doublings) {
  // Rows 16 and 17 differ only in the estimate: one extra han and one doubling, or two of each.
  return s.oorasu_or_later && !dealer(s) && s.rank == 4 && behind_all(s, s.dama_total) &&
         rec(s).machi_left >= 1 && s.machi_ok &&
         above_some(s, ten(s) + ron_v(s, extra, doublings) + s.pot_ten);
}
bool row16(const S& s) { return last_place_lifted(s, 1, 1); }
bool row17(const S& s) { return last_place_lifted(s, 2, 2); }
// A ron from the riichi seat puts the seat on top.
bool row18(const S& s) {
  if (!(s.oorasu_or_later && behind_some(s, s.dama_total) && s.riichi_count >= 1 &&
        rec(s).machi_left >= 2 && s.machi_ok))
    return false;
  // Works like row 9 without the bust: the new total must top the riichi seat after its loss and
  // honba, and the two other seats as they stand.
  const int32_t v = ron_v(s, 2, 2);
  const int32_t after = ten(s) + v + s.pot_ten;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t r = (s.seat + k) % SEATS;
    if (!policy_in_riichi(r)) continue;
    if (after > seat_player[r].ten - v - honba * 300 &&
        each_remaining(s, r, [&](int32_t t) { return after > t; }))
      return true;
  }
  return false;
}
bool tsumo_for_top_tests(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  // The wait needs at least 3 live tiles, or 2 from the 15th discard on. The dama total must leave
  // some seat ahead or fall short of 30000.
  return s.oorasu_or_later && (behind_some(s, s.dama_total) || s.dama_total < 30000) &&
         (r.machi_left >= 3 || (r.machi_left >= 2 && turn(s) >= 15)) && s.machi_ok;
}
bool row19(const S& s) {
  // The tsumo estimate adds 2 han here and 3 in row 20; a count of 3 means every other seat is
  // passed after paying. For example, 30 fu at han_min 1 plus 2 gives 2600.
  return tsumo_for_top_tests(s) &&
         riichi_tsumo_overtakes(s.seat, riichi_tsumo_estimate(rec(s), 2), s.pot_ten) == 3;
}
bool row20(const S& s) {
  return tsumo_for_top_tests(s) &&
         riichi_tsumo_overtakes(s.seat, riichi_tsumo_estimate(rec(s), 3), s.pot_ten) == 3;
}
bool row21(const S& s) {
  // Last place needs to pass only one seat here, with the three-extra-han tsumo.
  return s.oorasu_or_later && s.rank == 4 && behind_all(s, s.dama_total) &&
         rec(s).machi_left >= 1 && s.machi_ok &&
         riichi_tsumo_overtakes(s.seat, riichi_tsumo_estimate(rec(s), 3), s.pot_ten) >= 1;
}
bool row22(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  // Seven pairs only, so the 3 extra han take the seven-pairs limits of riichi_tsumo_estimate:
  // han_min 2 gives 12000.
  return s.oorasu_or_later && s.rank == 4 && behind_all(s, s.dama_total) && turn(s) >= 10 &&
         r.machi_left >= 2 && r.furiten == 0 && r.machi_type == 4 &&
         riichi_tsumo_overtakes(s.seat, riichi_tsumo_estimate(r, 3), s.pot_ten) >= 1;
}
bool row23(const S& s) {
  // Row 23 uses the 30000 top test on the dama total; row 24 instead needs the current first place
  // in the south round.
  return s.riichi_count == 0 && !dealer(s) && turn(s) >= 6 && first30k(s, s.dama_total) &&
         rec(s).yaku_state == 2 && rec(s).han_max == 1;
}
bool row24(const S& s) {
  return bakaze >= 1 && !dealer(s) && s.riichi_count == 0 && s.rank == 1 && turn(s) >= 6 &&
         rec(s).yaku_state == 2 && rec(s).han_max == 1;
}
bool row25(const S& s) {
  // The point floor depends on the dealer: 7700 for the dealer, 5200 otherwise, at exactly 3 han,
  // with a dama total above every other seat.
  return s.riichi_count == 0 && turn(s) >= 6 && tops(s, s.dama_total) &&
         rec(s).ten_max * 100 >= (dealer(s) ? 7700 : 5200) && rec(s).yaku_state == 2 &&
         rec(s).han_max == 3;
}
bool row26(const S& s) {
  // Row 26 needs the dama total on top; row 27 needs only the south round or later, and its lines
  // end after the han line.
  return s.riichi_count == 0 && rec(s).yaku_state == 2 && tops(s, s.dama_total) &&
         han_without_gain(s);
}
bool row27(const S& s) {
  return bakaze >= 1 && s.riichi_count == 0 && rec(s).yaku_state == 2 && han_without_gain(s);
}

// clang-format off
constexpr riichi_row kRows[] = {
    {1, 932, row1, 0, {{"・南場、子、他家の立直なし、和了で3万点以上の暫定1位、立直しない", nullptr}}},
    {2, 115, row2, 0, {{"・オーラス、和了で1位、役があるので立直の必要がない", nullptr}}},
    {3, 175, row3, 0,
     {{"・子、誰も立直していない", nullptr}, {"　和了で3万以上の1位、役があるので立直しない [キャラ特定]", nullptr}}},
    {4, 10745, row4, 1,
     {{"・オーラス以外、待ち牌が3枚以上、フリテンでない、他家の立直なし", nullptr},
      {"　先制で立直できるなら、役や待ち牌関係なく即立直 [キャラ特性]", nullptr}}},
    {5, 10780, row5, 1, {{"・役なし、待ち牌が7枚以上、ツモを期待してダブル立直する", nullptr}}},
    {6, 10781, row6, 1, {{"・待ち牌が6枚以上、ツモを期待してダブル立直する", nullptr}}},
    {7, 10482, row7, 1,
     {{"・ダブル立直、役なし含む、2翻以下、1,2,8,9,字牌の単騎待ち", nullptr},
      {"　待ちの変化よりも得点を重視して、ダブル立直してしまう", nullptr}}},
    {8, 10483, row8, 1,
     {{"・ダブル立直、3万点未満、2翻以下、1,2,8,9,字牌の単騎待ち", nullptr},
      {"　待ちの変化よりも得点を重視して、ダブル立直してしまう", nullptr}}},
    {9, 10267, row9, 1,
     {{"・オーラス以外、1位以外、待ちが3枚以上、単騎待ち以外", nullptr},
      {"　立直者から和了できれば、箱らせて1位で終局できる", nullptr},
      {"　フリテンでない。役がないため、立直してロンを期待する", nullptr}}},
    {10, 10432, row10, 1,
     {{"・南場、子、4位、3翻以下、待ちが4枚以上", nullptr},
      {"　ダマで和了しても4位のままなので、立直する", nullptr}}},
    {11, 10232, row11, 1,
     {{"・南場、子、1位以外または3万点以下、待ちが4枚以上", nullptr},
      {"　ダマで和了しても1位になれないが、立直すれば1位。立直する", nullptr}}},
    {12, 10781, row12, 1,
     {{"・待ち牌が7枚以上、ツモを期待してダブル立直する", nullptr},
      {"・オーラス、ダマで和了しても1位にはならない", nullptr}}},
    {13, 10723, row13, 1,
     {{"・オーラス、親、1位以外、役なし、待ち牌が3枚以上", nullptr},
      {"　役がないので立直する [暫定処理]", nullptr}}},
    {14, 10123, row14, 1,
     {{"・オーラス、子、1位以外、待ちが3枚以上", nullptr},
      {"　ダマで和了しても1位になれないが、立直して", nullptr},
      {"　自摸・一発・裏ドラがあれば1位の可能性がある。立直する", nullptr}}},
    {15, 10273, row15, 1,
     {{"・オーラス、子の4位、他家が立直している", nullptr},
      {"　ダマで和了しても4位のままだが、立直して", nullptr},
      {"　立直者から和了すれば3位以内になれるので、立直する", nullptr}}},
    {16, 10234, row16, 1,
     {{"・オーラス、子の4位、ダマで和了しても4位のままだが", nullptr},
      {"　立直して和了できれば3位以内になれる。立直する", nullptr}}},
    {17, 10235, row17, 1,
     {{"・オーラス、子の4位。ダマで和了しても4位のままだが、立直して", nullptr},
      {"　自摸・一発・裏ドラがあれば3位以内の可能性がある。立直する", nullptr}}},
    {18, 10236, row18, 1,
     {{"・オーラス、1位以外、1位が立直している、待ちが2枚以上", nullptr},
      {"　ダマで和了しても1位になれないが、", nullptr},
      {"　立直して1位から和了できれば1位になれる。立直する", nullptr}}},
    {19, 10237, row19, 1, {{"・ダマで和了しても1位は無理。立直して自摸なら1位になる", nullptr}}},
    {20, 10239, row20, 1,
     {{"・ダマで和了しても1位は無理。運が良ければ1位になれるので立直", nullptr},
      {"　自摸に一発か裏ドラがあれば1位。確率は低いが駄目元で", nullptr}}},
    {21, 10245, row21, 1,
     {{"・ダマで和了しても4位。自摸・一発・裏ドラを期待して立直", nullptr},
      {"　自摸に一発か裏ドラがあれば、ラスは回避できる", nullptr}}},
    {22, 10645, row22, 1,
     {{"・ダマで和了しても4位。自摸・一発・裏ドラを期待しての立直", nullptr},
      {"　オーラス、4位からの立直はオリを選択されてロンは期待できない", nullptr},
      {"　終盤は待ち牌を厳選するより、立直してしまった方がいいと判断", nullptr}}},
    {23, 970, row23, 0, {{"・子の1翻。和了で暫定1位になるので、得点より和了を優先しダマ", nullptr}}},
    {24, 977, row24, 0, {{"・南場以降、子の1翻、暫定1位、得点より和了を優先しダマ", nullptr}}},
    {25, 972, row25, 0, {{"・40符以上の3翻。和了で暫定1位になるので、得点より和了を優先しダマ", nullptr}}},
    {26, 952, row26, 0,
     {{"・4翻、誰も立直していない、立直が無くてもあがれる", han_4},
      {"・6翻、誰も立直していない、立直が無くてもあがれる", han_6},
      {"・8翻以上、誰も立直していない、立直が無くてもあがれる", han_8_up},
      {"　和了で暫定1位、得点より和了優先、他家の放銃を期待しダマ", nullptr}}},
    {27, 953, row27, 0,
     {{"・南場、4翻、他家の立直なし、役あり、立直しない", han_4},
      {"・南場、6翻、他家の立直なし、役あり、立直しない", han_6},
      {"・南場、8翻以上、他家の立直なし、役あり、立直しない", han_8_up}}},
};
// clang-format on

}  // namespace

// No entry test, so every hand walks these rows, and kChain lists this block first.
constinit const riichi_row_block riichi_rows_score_race = {
    kRows, static_cast<int32_t>(std::size(kRows)), nullptr};
