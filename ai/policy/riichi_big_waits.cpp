// Riichi rows 123-155: the last reasons to declare riichi before the late dama rules. Dear
// hands on many wait tiles, very wide waits, riichi on the first discard, edge and closed
// waits that will not improve or that sit behind a suji trap, early riichi on five or more
// tiles, single waits on an honour, seven pairs on a dora against a riichi seat, the all-last
// hand where the stick costs no place, and two-tile waits without a yaku.
#include <iterator>

#include "ai/policy/riichi_frame.h"
#include "state/settings.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// Selectors for the text lines of kRows below. They split a row's reason text by case: row 123
// fires on han_max 5 or 7, and han_5 and han_7 choose which pair of its lines fits.
bool han_5(const S& s) { return rec(s).han_max == 5; }
bool han_7(const S& s) { return rec(s).han_max == 7; }
bool type_4(const S& s) { return rec(s).machi_type == 4; }
bool type_5(const S& s) { return rec(s).machi_type == 5; }
bool no_riichi(const S& s) { return s.riichi_count == 0; }
bool riichi_on(const S& s) { return s.riichi_count != 0; }
// east and not_east ignore the situation and read bakaze directly. Round 0 is the East round, so
// row 150 words its first line by whether the dealer is in the East round or later.
bool east(const S&) { return bakaze == 0; }
bool not_east(const S&) { return bakaze != 0; }

// Exactly one kind of wait tile, of the given machi_type. These rows use type 1 for a single wait,
// 2 for an edge wait and 3 for a closed wait; row 127 treats types 4 and 5 as seven pairs and the
// thirteen orphans.
bool one_wait_kind(const S& s, int32_t type) { return rec(s).machi_kinds == 1 && rec(s).machi_type == type; }
// A closed wait on a 2, 3, 7 or 8.
bool middle_closed_wait(const S& s) {
  // Only the rank is checked, so a closed wait on a 2 or 8 counts as well as one on a 3 or 7; a
  // wait on 4, 5 or 6 is left to other rows.
  const int32_t n = num(s.machi_1);
  return rec(s).machi_type == 3 && (n == 2 || n == 3 || n == 7 || n == 8);
}
// A single wait on an honour that is no dora.
bool plain_honour_single(const S& s) {
  return one_wait_kind(s, 1) && is_honour(s.machi_1) && dora(s.machi_1) == 0;
}
// Another seat has called, and only simples: no meld of a 1, 9 or honour and no 7-8-9 run.
bool simples_caller(const S& s) {
  // A seat with no open meld never counts. One tile of rank 1 or 9, or a code above 30 (the
  // honours start at 31), in any of the four slots rejects the seat at once.
  return some_other_seat(s, [](int32_t x) {
    if (seat_player[x].naki_open <= 0) return false;
    const naki& m = seat_naki[x];
    for (int32_t i = 0; i < 4; i++) {
      const int32_t t = m.hai[i];
      if (num(t) == 1 || num(t) == 9 || t > 30) return false;
      // Only a slot with a positive tile code can be a chi; a chi recorded at rank 7 is the 7-8-9
      // run that the comment above excludes.
      if (t > 0 && m.type[i] == NAKI_CHI && num(t) == 7) return false;
    }
    return true;
  });
}
// The wait need not be the only one: only machi_1 is tested for dora.
bool seven_pairs_dora(const S& s) { return rec(s).machi_type == 4 && dora(s.machi_1) > 0; }
// The tile three away from the wait (+3 or -3) is safe by the seat's own river.
bool own_safe_at(const S& s, int32_t k) { return hai_near(own_yomi(s).anpai, s.machi_1, k) == 1; }

// Riichi adds one han, so 5 han on a non-dealer rises from mangan to haneman and 7 han rises from
// haneman to baiman. The 7-tile floor keeps this to hands with many live waits.
bool row123(const S& s) {
  return bakaze == 0 && !dealer(s) && ten(s) < 30000 && rec(s).machi_left >= 7 &&
         (rec(s).han_max == 5 || rec(s).han_max == 7);
}
bool row124(const S& s) {
  // The dealer's version takes only 5 han, unlike row 123, which also takes 7.
  return bakaze == 0 && dealer(s) && ten(s) < 30000 && rec(s).machi_left >= 7 && rec(s).han_max == 5;
}
// The row text reads trailing as not first or under 30000; nine or more live tiles are enough,
// whatever the han.
bool row125(const S& s) { return !s.oorasu_or_later && trailing(s) && rec(s).machi_left >= 9; }
// Riichi on the first discard: five live tiles for any wait. Row 127 then takes seven pairs or the
// thirteen orphans on any count.
bool row126(const S& s) { return first_discard(s) && rec(s).machi_left >= 5; }
bool row127(const S& s) { return first_discard(s) && (rec(s).machi_type == 4 || rec(s).machi_type == 5); }
// Edge wait, no yaku, early and with nobody in riichi: the hand cannot win without riichi, and the
// row text says the wait is hard to change.
bool row128(const S& s) {
  return s.riichi_count == 0 && turn(s) <= 6 && rec(s).yaku_state == 0 && rec(s).machi_left >= 3 &&
         one_wait_kind(s, 2);
}
bool row129(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state == 0 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 &&
         middle_closed_wait(s);
}
// yaku_state up to 1 and han between 2 and 3. Rank 2 or 8 means a closed wait such as 1-3 or 7-9,
// which the row text calls hard to improve.
bool row130(const S& s) {
  const int32_t n = num(s.machi_1);
  return s.riichi_count == 0 && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 &&
         rec(s).han_max >= 2 && rec(s).han_min <= 3 && rec(s).machi_type == 3 && (n == 2 || n == 8);
}
// Outside the all-last hand, a seat not in first place with no yaku takes riichi on five or more
// live tiles when han_max is 3 or less.
bool row131(const S& s) {
  return !s.oorasu_or_later && s.rank != 1 && rec(s).yaku_state == 0 && rec(s).machi_left >= 5 &&
         rec(s).han_max <= 3;
}
bool row132(const S& s) { return ten(s) <= 20000 && rec(s).machi_left >= 7; }
bool row133(const S& s) {
  return dealer(s) && s.riichi_count == 0 && rec(s).machi_left >= 6 && rec(s).han_max == 2;
}
bool row134(const S& s) {
  return s.riichi_count == 0 && trailing(s) && rec(s).machi_left >= 6 && rec(s).han_max == 2;
}
// Early, no riichi on the table, two or more wait kinds, five or more tiles, not furiten.
bool row135(const S& s) {
  return !s.oorasu_or_later && s.riichi_count == 0 && turn(s) <= 6 && rec(s).machi_left >= 5 &&
         rec(s).machi_kinds >= 2 && rec(s).han_max <= 3 && rec(s).furiten == 0;
}
// The present score, before any win: the seat is not on top.
bool row136(const S& s) {
  return bakaze == 0 && behind_some(s, ten(s)) && s.riichi_count == 0 && rec(s).machi_left >= 5 &&
         rec(s).han_max <= 3;
}
bool row137(const S& s) {
  return s.riichi_count == 0 && trailing(s) && turn(s) <= 6 && rec(s).machi_left >= 5 && rec(s).han_max <= 5;
}
bool row138(const S& s) {
  return s.riichi_count == 0 && turn(s) <= 6 && rec(s).machi_left >= 3 && plain_honour_single(s);
}
bool row139(const S& s) {
  // Needs the open-tanyao rule on. A seat that called only simples may be going for tanyao, so it
  // may discard the honour that the single wait needs.
  return rule.kuitan == 1 && s.riichi_count == 0 && rec(s).machi_left >= 3 && plain_honour_single(s) &&
         simples_caller(s);
}
// A single wait on a dora with no yaku. The no_riichi and riichi_on selectors choose the closing
// text line by whether another seat is in riichi.
bool row140(const S& s) {
  return rec(s).yaku_state == 0 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max <= 3 &&
         rec(s).machi_type == 1 && dora(s.machi_1) > 0;
}
// Rows 141-143 all want seven pairs on a dora against a riichi seat. They differ by round, by
// trailing, and, in row 143, by a score under 10000 with exactly three tiles left.
bool row141(const S& s) {
  return s.riichi_count > 0 && bakaze == 0 && rec(s).machi_left >= 3 && seven_pairs_dora(s);
}
bool row142(const S& s) {
  return s.riichi_count > 0 && bakaze > 0 && trailing(s) && rec(s).machi_left >= 3 && seven_pairs_dora(s);
}
bool row143(const S& s) {
  return s.riichi_count > 0 && ten(s) < 10000 && rec(s).machi_left == 3 && seven_pairs_dora(s);
}
bool row144(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 &&
         rec(s).han_max >= 2 && rec(s).han_min <= 3 && rec(s).machi_type == 2;
}
// Only a non-dealer, at turn 10 or earlier, trailing and with no yaku, on an edge wait with three
// or more tiles.
bool row145(const S& s) {
  return s.riichi_count == 0 && !dealer(s) && trailing(s) && turn(s) <= 10 && rec(s).yaku_state == 0 &&
         rec(s).machi_left >= 3 && one_wait_kind(s, 2);
}
bool row146(const S& s) {
  const int32_t n = num(s.machi_1);
  return s.riichi_count == 0 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max >= 2 &&
         rec(s).han_min == 2 && rec(s).machi_type == 3 && (n == 2 || n == 8);
}
// Shared by rows 147 and 148: a lone closed wait with no yaku, no riichi on the table and three or
// more tiles left.
bool closed_without_yaku(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state == 0 && rec(s).machi_left >= 3 && one_wait_kind(s, 3);
}
// A closed wait whose outer tile three away the seat has made safe: the two-sided wait it
// could turn into would be furiten.
bool row147(const S& s) {
  // Example: a closed wait on 3 (holding 2 and 4). Drawing 5 makes 4-5, which waits on 3 and 6,
  // and 6 is 3 + 3. The rank cap at 6 keeps the +3 tile inside the suit.
  const int32_t n = num(s.machi_1);
  return closed_without_yaku(s) && n >= 1 && n <= 6 && own_safe_at(s, 3);
}
bool row148(const S& s) {
  // Example: a closed wait on 7 (holding 6 and 8). Drawing 5 makes 5-6, which waits on 4 and 7,
  // and 4 is 7 - 3. The floor at rank 4 keeps the -3 tile inside the suit.
  return closed_without_yaku(s) && num(s.machi_1) >= 4 && own_safe_at(s, -3);
}
bool row149(const S& s) {
  // A closed wait on 2, 3, 7 or 8 whose wait tile carries the seat's own suji mark, read through
  // tenpai_tiles::at.
  return s.riichi_count == 0 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max <= 3 &&
         middle_closed_wait(s) && tenpai_tiles::at(own_yomi(s).suji, s.machi_1) == 1;
}
bool row150(const S& s) {
  return s.riichi_count == 0 && dealer(s) && (bakaze == 0 || trailing(s)) && rec(s).machi_left >= 3 &&
         rec(s).machi_kinds == 1 && rec(s).han_max <= 3 && middle_closed_wait(s);
}
// A riichi win tops the table, and the stick riichi costs keeps the seat above someone.
bool row151(const S& s) {
  // The win total adds the riichi value and the pot to the present score. The other test needs the
  // score minus the 1000 stick to stay strictly above some seat: for example, 24000 against a seat
  // on 22000 gives 23000 > 22000.
  return s.oorasu_or_later && trailing(s) && tops(s, ten(s) + s.riichi_value + s.pot_ten) &&
         some_other(s, [&](int32_t t) { return ten(s) - 1000 > t; }) && rec(s).yaku_state <= 1 &&
         rec(s).machi_left >= 2;
}
// Exactly two live tiles, no yaku and no riichi on the table; rows 152-155 narrow this by shape.
bool two_last_tiles(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state == 0 && rec(s).machi_left == 2;
}
bool row152(const S& s) {
  // Two kinds, each held twice and each seen elsewhere at least once, both terminals or honours: a
  // shanpon with one live tile of each.
  return two_last_tiles(s) && rec(s).machi_kinds == 2 && shown(s.machi_1) > 0 && shown(s.machi_2) > 0 &&
         one_nine_or_honour(s.machi_1) && one_nine_or_honour(s.machi_2) && held(s.machi_1) >= 2 &&
         held(s.machi_2) >= 2;
}
bool row153(const S& s) {
  // Weaker than row 152: either wait may be an end tile or honour, neither needs to be held twice,
  // but han_max must reach 2.
  return two_last_tiles(s) && rec(s).machi_kinds == 2 && rec(s).han_max >= 2 && shown(s.machi_1) > 0 &&
         shown(s.machi_2) > 0 && (end_or_honour(s.machi_1) || end_or_honour(s.machi_2));
}
bool row154(const S& s) {
  // A closed wait on 2 (holding 1 and 3). Drawing 4 makes 3-4, which waits on 2 and 5, so a safe 5
  // in the own river leaves that change furiten. Row 155 mirrors this: a wait on 8 checks 5.
  return two_last_tiles(s) && rec(s).machi_type == 3 && num(s.machi_1) == 2 && own_safe_at(s, 3);
}
bool row155(const S& s) {
  return two_last_tiles(s) && rec(s).machi_type == 3 && num(s.machi_1) == 8 && own_safe_at(s, -3);
}

// clang-format off
constexpr riichi_row kRows[] = {
    {123, 10171, row123, 1,
     {{"・東場、子、3万点未満、5翻、待ちが7枚以上", han_5},
      {"　待ち牌が多く、立直により満貫が跳満になるので立直する", han_5},
      {"・東場、子、3万点未満、7翻、待ちが7枚以上", han_7},
      {"　待ち牌が多く、立直により跳満が倍満になるので立直する", han_7}}},
    {124, 10172, row124, 1,
     {{"・東場、親、3万点未満、5翻、待ちが7枚以上", nullptr},
      {"　待ち牌が多く、立直により満貫が跳満になるので立直する", nullptr}}},
    {125, 10174, row125, 1,
     {{"・オーラス以外、1位以外または3万点未満、待ちが9枚以上", nullptr},
      {"　待ち牌が多いので自摸あがりに期待、立直する", nullptr}}},
    {126, 10002, row126, 1, {{"・ダブル立直、待ち牌が5枚以上、立直する", nullptr}}},
    {127, 10012, row127, 1,
     {{"・七対子、ダブル立直の2翻に拘って立直する", type_4},
      {"　自摸や裏ドラ次第によって、ダブル立直の2翻で得点に", type_4},
      {"　大きく影響する可能性がある。待ちを厳選するより即立直", type_4},
      {"・国士無双、待ちがヤオチュウ牌なので立直してしまう", type_5},
      {"　序盤の立直に対し、他家がヤオチュウ牌を捨てる捨てないは", type_5},
      {"　やってみないとわからない。それなら牽制も含め、立直する", type_5}}},
    {128, 10124, row128, 1,
     {{"・6巡以内、他家の立直なし、役なし、待ちが3枚以上、ペンチャン待ち", nullptr},
      {"　待ちを変えにくい、他家への牽制、何より役がないので立直する", nullptr}}},
    {129, 10026, row129, 1, {{"・カンチャン待ち、待ち牌3枚以上、役がないので立直する", nullptr}}},
    {130, 10025, row130, 1,
     {{"・他家の立直なし、2,3翻、待ちが3枚以上、2,8のカンチャン待ち", nullptr},
      {"　待ちを変えにくい、得点アップ、何より役がないので立直する", nullptr}}},
    {131, 10445, row131, 1,
     {{"・オーラス以外、1位以外、3翻以下、待ちが5枚以上、役なし", nullptr},
      {"　得点アップを目的に立直する、役あり40符以上3翻は状況次第", nullptr}}},
    {132, 10405, row132, 1, {{"・2万点以下、待ちが7枚以上、得点アップを目的に立直する", nullptr}}},
    {133, 10406, row133, 1,
     {{"・親、他家の立直なし、2翻以上、待ちが6枚以上", nullptr},
      {"　他家への牽制も兼ねて、得点アップを目的に立直する", nullptr}}},
    {134, 10407, row134, 1,
     {{"・他家の立直なし、1位以外または3万点未満、2翻、待ちが6枚以上", nullptr},
      {"　他家への牽制も兼ねて、得点アップを目的に立直する", nullptr}}},
    {135, 10051, row135, 1,
     {{"・6巡以内、他家の立直なし、3翻以下、待ちが2種以上・5枚以上", nullptr},
      {"　他家への牽制も兼ねて、得点アップを目的に立直する", nullptr}}},
    {136, 10005, row136, 1,
     {{"・東場、他家の立直なし、3翻以下、待ち牌が5枚以上", nullptr},
      {"　得点アップを目的に、立直する", nullptr}}},
    {137, 10106, row137, 1,
     {{"・6巡以内、1位以外または3万点未満、5翻以下、待ちが5枚以上", nullptr},
      {"　他家の立直なし、他家への牽制・得点アップを目的に立直する", nullptr}}},
    {138, 10017, row138, 1,
     {{"・他家の立直なし、字牌の単騎待ち、待ち牌が3枚、6巡以内", nullptr},
      {"　早い巡の立直は他家が字牌を捨てやすい傾向があるので立直する", nullptr}}},
    {139, 10318, row139, 1,
     {{"・他家の立直なし、字牌の単騎待ち、待ち牌が3枚", nullptr},
      {"　他家に中張牌のみ鳴いているものがおり、もし食いタンだったら", nullptr},
      {"　字牌は不要牌なので場に捨てる可能性がある。それを期待し立直する", nullptr}}},
    {140, 10018, row140, 1,
     {{"・役なし、ドラの単騎待ち、待ち牌が3枚", nullptr},
      {"　立直するとドラは他家から放銃は期待できなくなるが", nullptr},
      {"　他家への牽制も込め、自摸あがりを期待で立直する", no_riichi},
      {"　他家からの放銃、自摸あがりを期待して立直する", riichi_on}}},
    {141, 10668, row141, 1,
     {{"・東場、他家の立直、七対子、待ち牌がドラで3枚ある", nullptr},
      {"　立直者からの放銃を期待し、立直する", nullptr}}},
    {142, 10668, row142, 1,
     {{"・南場、1位以外または3万点未満、七対子、待ち牌がドラで3枚", nullptr},
      {"　立直者からの放銃を期待し、立直する", nullptr}}},
    {143, 10019, row143, 1,
     {{"・他家の立直、七対子、待ち牌がドラで3枚、大きく負けている", nullptr},
      {"　立直者からの放銃を期待し、立直する", nullptr}}},
    {144, 10024, row144, 1,
     {{"・他家の立直なし、2,3翻、待ちが3枚以上、ペンチャン待ち", nullptr},
      {"　待ちを変えにくい、得点アップを目的に立直する", nullptr}}},
    {145, 10125, row145, 1,
     {{"・他家の立直なし、1位以外または3万点未満、2翻以下、待ちが3枚以上", nullptr},
      {"　ペンチャン待ち、待ちを変えにくい、得点アップを目的に立直する", nullptr}}},
    {146, 10675, row146, 1,
     {{"・他家の立直なし、2翻、待ちが3枚以上、2,8のカンチャン待ち", nullptr},
      {"　待ちを変えにくい、得点アップ、何より役がないので立直する", nullptr}}},
    {147, 10025, row147, 1,
     {{"・カンチャン待ち、待ち牌3枚以上、役がない、他家の立直なし", nullptr},
      {"　カンチャン待ちの右側が入り、両面待ちになってもフリテン", nullptr},
      {"　待ちの変化を見込みにくいので、立直してしまう", nullptr}}},
    {148, 10025, row148, 1,
     {{"・カンチャン待ち、待ち牌3枚以上、役がない、他家の立直なし", nullptr},
      {"　カンチャン待ちの左側が入り、両面待ちになってもフリテン", nullptr},
      {"　待ちの変化を見込みにくいので、立直してしまう", nullptr}}},
    {149, 10026, row149, 1, {{"・カンチャン待ち、待ち牌3枚以上、スジまたはスジ相当なので立直する", nullptr}}},
    {150, 10026, row150, 1,
     {{"・東場の親、カンチャン待ち、3翻以下、待ち牌3枚以上", east},
      {"・親、暫定1位ではない、カンチャン待ち、3翻以下、待ち牌3枚以上", not_east},
      {"　待ちが2,3,7,8のどれか。他の待ちに変化させにくいので立直する", nullptr}}},
    {151, 10028, row151, 1,
     {{"・オーラス、1位以外または3万点未満、和了で1位、待ちが2枚以上", nullptr},
      {"　立直棒を出すことで順位が変わらない、役がないので立直する", nullptr}}},
    {152, 10429, row152, 1,
     {{"・他家の立直なし、シャンポン待ち、待ちがヤオチュウ牌で各1枚", nullptr},
      {"　オリるつもりがないのなら、役がないので立直する", nullptr},
      {"　待ちが少ないので立直せず、状況次第ではオリを選択してもいい", nullptr}}},
    {153, 10430, row153, 1,
     {{"・他家の立直なし、待ちが2種・2枚、どちらかが字牌,1,2,8,9待ち", nullptr},
      {"　ドラ2以上、オリるつもりがないのなら、役がないので立直する", nullptr},
      {"　待ちが少ないので立直せず、状況次第ではオリを選択してもいい", nullptr}}},
    {154, 10431, row154, 1,
     {{"・他家の立直なし、待ちが2枚、待ちが2、カンチャン待ち", nullptr},
      {"　スジ引掛けになっており、何より役がないので立直する", nullptr},
      {"　待ちが少ないので立直せず、状況次第ではオリを選択してもいい", nullptr}}},
    {155, 10432, row155, 1,
     {{"・他家の立直なし、待ちが2枚、待ちが8、カンチャン待ち", nullptr},
      {"　スジ引掛けになっており、何より役がないので立直する", nullptr},
      {"　待ちが少ないので立直せず、状況次第ではオリを選択してもいい", nullptr}}},
};
// clang-format on

}  // namespace

// The block's row count comes from std::size(kRows), so adding or removing a row needs no other
// edit; constinit builds the block before any dynamic initialisation.
constinit const riichi_row_block riichi_rows_big_waits = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                          nullptr};
