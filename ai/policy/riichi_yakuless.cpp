// Riichi rows 70-82: hands without a yaku, or with a cheap one, declare riichi on a good
// number of wait tiles, and shanpon waits that are hard to change declare riichi when their
// tiles come out easily: terminals, honours, dora, low numbers, and suji traps in the river.
#include <iterator>

#include "ai/policy/riichi_frame.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// These two are complementary, so for any yaku_state exactly one holds; row 79 uses them to pick
// which of its second-line texts goes with the decision.
bool yaku_none(const S& s) { return rec(s).yaku_state == 0; }
bool yaku_some(const S& s) { return rec(s).yaku_state != 0; }

// Row 73 takes machi types 0, 2 and 3. Type 1 is left to row 74, and type 4 is the value the
// seven-pairs branch keys on.
bool not_single_wait(const S& s) {
  const int32_t m = rec(s).machi_type;
  return m == 0 || m == 2 || m == 3;
}
bool three_or_seven(int32_t t) { return num(t) == 3 || num(t) == 7; }
// One wait a low number, the other a 3 or 7.
bool low_and_three_seven(const S& s) {
  // Both orders are tried because nothing here fixes which wait sits in machi_1 and which in
  // machi_2.
  return (low_number(s.machi_1) && three_or_seven(s.machi_2)) ||
         (low_number(s.machi_2) && three_or_seven(s.machi_1));
}
// A wait whose suji trap the seat's river sets and of which two copies are in sight.
bool suji_trap_wait(const S& s, int32_t w) { return tenpai_tiles::at(own_yomi(s).suji, w) == 1 && seen(w) == 2; }

// Only the dealer, and only with no yaku at all: yaku_state must be 0, not merely at most 1 as in
// the later rows.
bool row70(const S& s) {
  return s.riichi_count == 0 && dealer(s) && rec(s).yaku_state == 0 && rec(s).machi_left >= 5 &&
         rec(s).han_max <= 2 && rec(s).furiten == 0;
}
// Unlike row 70, this row does not look at other seats' riichi or at yaku_state, but it requires
// trailing(s).
bool row71(const S& s) {
  return dealer(s) && trailing(s) && rec(s).machi_left >= 5 && rec(s).han_max <= 2 && rec(s).furiten == 0;
}
// 3 han_max at exactly 30 fu, with yaku_state 2, five or more wait tiles and no riichi yet, no
// later than turn 12.
bool row72(const S& s) {
  return turn(s) <= 12 && s.riichi_count == 0 && rec(s).yaku_state == 2 && rec(s).machi_left >= 5 &&
         rec(s).han_max == 3 && rec(s).furiten == 0 && rec(s).fu == 30;
}
// yaku_state up to 1 still needs han_max of at least 2 before the row declares riichi.
bool row73(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 && rec(s).han_max >= 2 &&
         rec(s).furiten == 0 && not_single_wait(s);
}
// Same test as row 73, but for machi_type 1, and it needs at least two kinds of wait tile.
bool row74(const S& s) {
  return s.riichi_count == 0 && rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 && rec(s).machi_kinds >= 2 &&
         rec(s).han_max >= 2 && rec(s).furiten == 0 && rec(s).machi_type == 1;
}
// There is no riichi_count test, so this row fires whether or not another seat has declared.
bool row75(const S& s) { return rec(s).yaku_state <= 1 && rec(s).machi_left >= 5 && rec(s).furiten == 0; }
bool row76(const S& s) {
  // Each wait on its own must be a one, a nine, an honour or a dora.
  auto plain_to_give = [](int32_t t) { return one_nine_or_honour(t) || dora(t) > 0; };
  return plain_to_give(s.machi_1) && plain_to_give(s.machi_2) && shanpon_waits(s) && cheap_or_no_yaku(s) &&
         rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
bool row77(const S& s) {
  // Tile codes leave a gap at each multiple of ten, so a difference of one means adjacent ranks in
  // the same suit. Waits 12 and 13 are rejected here, but row 78 can still take them when four or
  // more wait tiles are left.
  const bool neighbours = s.machi_2 - s.machi_1 == 1 || s.machi_1 - s.machi_2 == 1;
  return two_number_waits(s) && low_and_three_seven(s) && !neighbours && shanpon_waits(s) &&
         cheap_or_no_yaku(s) && rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
bool row78(const S& s) {
  return two_number_waits(s) && low_and_three_seven(s) && shanpon_waits(s) && cheap_or_no_yaku(s) &&
         rec(s).machi_left >= 4 && rec(s).furiten == 0;
}
bool row79(const S& s) {
  // Only one of the two waits needs to be a low number, against row 78's pairing of low with 3 or
  // 7.
  return s.riichi_count == 0 && two_number_waits(s) && (low_number(s.machi_1) || low_number(s.machi_2)) &&
         shanpon_waits(s) && cheap_or_no_yaku(s) && rec(s).machi_left >= 4 && rec(s).furiten == 0;
}
bool row80(const S& s) {
  // The machi_3 == 0 test limits this row to exactly two waits.
  return s.riichi_count == 0 && s.machi_1 > 0 && s.machi_2 > 0 && s.machi_3 == 0 &&
         (is_honour(s.machi_1) || is_honour(s.machi_2)) && cheap_or_no_yaku(s) && rec(s).machi_left >= 4 &&
         rec(s).furiten == 0;
}
bool row81(const S& s) {
  // A wait counts only when it is a low number and suji_trap_wait also holds: its suji is in the
  // own river and exactly two copies are seen.
  auto trap = [&](int32_t w) { return low_number(w) && suji_trap_wait(s, w); };
  return s.riichi_count == 0 && two_number_waits(s) && (trap(s.machi_1) || trap(s.machi_2)) &&
         shanpon_waits(s) && cheap_or_no_yaku(s) && rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
bool row82(const S& s) {
  // No low-number test here. It needs exactly four wait tiles and checks yaku_state directly
  // instead of cheap_or_no_yaku.
  return s.riichi_count == 0 && two_number_waits(s) && (suji_trap_wait(s, s.machi_1) || suji_trap_wait(s, s.machi_2)) &&
         shanpon_waits(s) && rec(s).yaku_state <= 1 && rec(s).machi_left == 4 && rec(s).furiten == 0;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {70, 10269, row70, 1, {{"・他家の立直なし、親、役なし、2翻以下、待ち牌が5枚以上は立直する", nullptr}}},
    {71, 10569, row71, 1, {{"・親、1位以外または3万点未満、2翻以下、待ち牌が5枚以上、立直する", nullptr}}},
    {72, 10878, row72, 1,
     {{"・他家の立直なし、12巡以内、3翻の平和、待ち牌が5枚以上", nullptr},
      {"　立直する。3翻の平和＝得点的には最も立直した方が良い形", nullptr}}},
    {73, 10165, row73, 1,
     {{"・他家の立直なし、待ち牌が3枚以上、ドラ2枚以上、単騎待ち以外", nullptr},
      {"　他家への牽制、何より役がないので立直してしまう", nullptr}}},
    {74, 10167, row74, 1,
     {{"・他家の立直なし、待ち牌が3枚以上、ドラ2枚以上、延べ単騎待ち", nullptr},
      {"　他家への牽制、何より役がないので立直してしまう", nullptr}}},
    {75, 10181, row75, 1, {{"・役なし、待ち牌が5枚以上あるので、立直する", nullptr}}},
    {76, 10033, row76, 1,
     {{"　役なし、シャンポン待ち、ヤオチュウ牌かドラ待ち", nullptr},
      {"　待ちを変化させにくい、役がないので立直してしまう", nullptr}}},
    {77, 10035, row77, 1,
     {{"・役なし、シャンポン待ち、1,2,8,9と3,7の待ち、連番以外", nullptr},
      {"　待ちを変化させにくい、役がないので立直してしまう", nullptr}}},
    {78, 10036, row78, 1,
     {{"・役なし、シャンポン待ち、1,2,8,9と3,7の待ち、待ち牌4枚以上", nullptr},
      {"　待ちを変化させにくい、役がないので立直してしまう", nullptr}}},
    {79, 10037, row79, 1,
     {{"・シャンポン待ち、待ち牌が4枚、待ちに1,2,8,9が含まれている", nullptr},
      {"　他家の立直なし、他家への牽制も含め、役がないので立直する", yaku_none},
      {"　他家の立直なし、他家への牽制も含め、立直する", yaku_some}}},
    {80, 10038, row80, 1,
     {{"・シャンポン待ち、待ち牌が4枚、待ちに字牌が含まれている", nullptr},
      {"　他家の立直なし、他家への牽制も含め、役がないので立直する", nullptr}}},
    {81, 10565, row81, 1,
     {{"・役なし、シャンポン待ち、待ち牌が3枚、他家の立直なし", nullptr},
      {"　待ちが1,2,8,9でスジ引掛けがあるので、立直する", nullptr}}},
    {82, 10569, row82, 1,
     {{"・役なしか役なしの待ちを含む、待ち牌が4枚、他家の立直なし", nullptr},
      {"　シャンポン待ち、スジ引掛けがあるので、立直してしまう", nullptr}}},
};
// clang-format on

}  // namespace

// This block passes nullptr where the seven-pairs block passes its seven_pairs test.
constinit const riichi_row_block riichi_rows_yakuless = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                         nullptr};
