// Riichi rows 83-97: early riichi for points, riichi that lifts a 5- or 7-han hand to the
// next limit, the dealer's riichi without a yaku or on a many-sided wait, a seat behind that
// declares on a two-sided number wait, and a single wait on an honour dora.
#include <iterator>

#include "ai/policy/riichi_frame.h"
#include "state/settings.h"
#include "state/yaku.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// Besides testing rows, these helpers fill the second field of text lines in kRows. Rows 84-86 and
// 95 use them to pair each line with the han count that line names.
bool han_1(const S& s) { return rec(s).han_max == 1; }
bool han_2(const S& s) { return rec(s).han_max == 2; }
bool han_5(const S& s) { return rec(s).han_max == 5; }
bool han_7(const S& s) { return rec(s).han_max == 7; }
// Rows 84-86 share this test. Their texts speak of lifting 5 han to haneman and 7 han to baiman,
// and their lines then split on han_5 and han_7.
bool han_5_or_7(const S& s) { return rec(s).han_max == 5 || rec(s).han_max == 7; }

// Row 87's second line: what riichi may bring in, by the riichi seats and the rules.
enum row87_hope { HOPE_NO_RIICHI, HOPE_URA_IPPATSU, HOPE_URA, HOPE_IPPATSU, HOPE_RON };
// The checks run in order, so with no riichi seat the rules are never read. With a riichi seat,
// ura dora on and ippatsu enabled gives HOPE_URA_IPPATSU, and ura dora on with ippatsu at 0 gives
// HOPE_URA. Otherwise ippatsu == 1 gives HOPE_IPPATSU, and every other case gives HOPE_RON,
// including an enabled value other than 0 or 1.
row87_hope row87_second_line(const S& s) {
  const int32_t ippatsu = yaku_table[YAKU_IPPATSU].enabled;
  if (s.riichi_count == 0) return HOPE_NO_RIICHI;
  if (rule.ura_dora == 1 && ippatsu == 1) return HOPE_URA_IPPATSU;
  if (rule.ura_dora == 1 && ippatsu == 0) return HOPE_URA;
  if (ippatsu == 1) return HOPE_IPPATSU;
  return HOPE_RON;
}
// Each predicate reruns row87_second_line and tests for one outcome. That function returns a
// single value, so exactly one of these five holds and row 87 prints exactly one second line.
bool l87_no_riichi(const S& s) { return row87_second_line(s) == HOPE_NO_RIICHI; }
bool l87_ura_ippatsu(const S& s) { return row87_second_line(s) == HOPE_URA_IPPATSU; }
bool l87_ura(const S& s) { return row87_second_line(s) == HOPE_URA; }
bool l87_ippatsu(const S& s) { return row87_second_line(s) == HOPE_IPPATSU; }
bool l87_plain(const S& s) { return row87_second_line(s) == HOPE_RON; }

// The dealer early in the hand (12 discards or fewer).
bool early_dealer(const S& s) { return turn(s) <= 12 && dealer(s); }
// Two number waits that are no shanpon.
bool sided_wait(const S& s) { return two_number_waits(s) && not_shanpon(s); }

// Needs exactly 3 han, so a 2- or 4-han hand falls through to other rows. The score bound is
// strict: a dealer on exactly 30000 does not match.
bool row83(const S& s) {
  return s.riichi_count == 0 && dealer(s) && turn(s) <= 6 && ten(s) < 30000 && rec(s).machi_left >= 5 &&
         rec(s).han_max == 3;
}
// Has no check on riichi seats or dealership. Any seat matches by the sixth turn with 7 or more
// live tiles on a 5- or 7-han hand.
bool row84(const S& s) { return turn(s) <= 6 && rec(s).machi_left >= 7 && han_5_or_7(s); }
// Runs later than row 84 (up to turn 10) but also asks for at least three kinds of wait.
bool row85(const S& s) {
  return turn(s) <= 10 && rec(s).machi_left >= 7 && rec(s).machi_kinds >= 3 && han_5_or_7(s);
}
// Passes s.dama_total, not the current score, to behind_some, and needs no seat in riichi.
bool row86(const S& s) {
  return s.riichi_count == 0 && turn(s) <= 8 && behind_some(s, s.dama_total) && rec(s).machi_left >= 5 &&
         han_5_or_7(s);
}
// Row 89 tests the same hand (one kind, 4 or more tiles, no yaku, at least 1 han). It swaps this
// score bound of 25010 for the condition that no seat is in riichi.
bool row87(const S& s) {
  return early_dealer(s) && ten(s) <= 25010 && rec(s).yaku_state == 0 && rec(s).machi_left >= 4 &&
         rec(s).machi_kinds == 1 && rec(s).han_max >= 1;
}
// Unlike row 87 there is no kind or han limit, but the seat must be trailing and not furiten.
bool row88(const S& s) {
  return early_dealer(s) && trailing(s) && rec(s).yaku_state == 0 && rec(s).machi_left >= 4 &&
         rec(s).furiten == 0;
}
bool row89(const S& s) {
  return early_dealer(s) && s.riichi_count == 0 && rec(s).yaku_state == 0 && rec(s).machi_left >= 4 &&
         rec(s).machi_kinds == 1 && rec(s).han_max >= 1;
}
// This is row 88 plus the condition that no seat is in riichi, which lets the live count drop from
// 4 to 3.
bool row90(const S& s) {
  return early_dealer(s) && s.riichi_count == 0 && trailing(s) && rec(s).yaku_state == 0 &&
         rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
// sided_wait means two number waits that are not shanpon. The row needs at least 1 han and sets no
// score limit.
bool row91(const S& s) {
  return early_dealer(s) && s.riichi_count == 0 && sided_wait(s) && rec(s).machi_left >= 4 && rec(s).han_max >= 1;
}
// Same wait as row 91, but the han floor is dropped in exchange for trailing and not furiten.
bool row92(const S& s) {
  return early_dealer(s) && s.riichi_count == 0 && trailing(s) && sided_wait(s) && rec(s).machi_left >= 4 &&
         rec(s).furiten == 0;
}
// Allows yaku_state 1 as well as 0, and needs one live tile fewer than row 92.
bool row93(const S& s) {
  return early_dealer(s) && s.riichi_count == 0 && trailing(s) && sided_wait(s) && rec(s).yaku_state <= 1 &&
         rec(s).machi_left >= 3 && rec(s).furiten == 0;
}
// This is the early_dealer test without its dealer part: turn 12 or earlier, for any seat.
bool row94(const S& s) {
  return turn(s) <= 12 && s.riichi_count == 0 && trailing(s) && sided_wait(s) && rec(s).yaku_state == 0 &&
         rec(s).machi_left >= 4 && rec(s).furiten == 0;
}
// han_max must be 1 or 2, matching the han_1 and han_2 selectors, so exactly one of the row's
// second lines applies.
bool row95(const S& s) {
  return trailing(s) && s.riichi_count == 0 && sided_wait(s) && rec(s).machi_left >= 4 &&
         (rec(s).han_max == 1 || rec(s).han_max == 2) && rec(s).furiten == 0;
}
// Needs machi_type 1 with two or more kinds of wait and at least 1 han.
bool row96(const S& s) {
  return trailing(s) && s.riichi_count == 0 && rec(s).yaku_state == 0 && rec(s).machi_left >= 4 &&
         rec(s).machi_kinds >= 2 && rec(s).han_max >= 1 && rec(s).machi_type == 1;
}
// Needs exactly 3 live tiles of one kind on a type-1 wait, and that tile must be an honour counted
// as dora.
bool row97(const S& s) {
  return rec(s).yaku_state == 0 && rec(s).machi_left == 3 && rec(s).machi_kinds == 1 && rec(s).machi_type == 1 &&
         is_honour(s.machi_1) && dora(s.machi_1) > 0;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {83, 10364, row83, 1,
     {{"・親、他家の立直なし、6巡以内、待ち牌が5枚以上、3翻、3万点未満", nullptr},
      {"　他家への牽制、得点アップを目的とし、立直する", nullptr},
      {"　3翻、平和があるなら、最低でも得点が倍になるので立直を推奨", nullptr},
      {"　ないなら得点状況次第。親は得点が1.5倍なので立直した方が良い", nullptr}}},
    {84, 10360, row84, 1,
     {{"・待ち牌が7枚以上あり、満貫が跳満になるので立直する", han_5},
      {"・待ち牌が7枚以上あり、跳貫が倍満になるので立直する", han_7}}},
    {85, 10361, row85, 1,
     {{"・待ち牌が3種以上、7枚以上、満貫が跳満になるので立直する", han_5},
      {"・待ち牌が3種以上、7枚以上、跳貫が倍満になるので立直する", han_7}}},
    {86, 10364, row86, 1,
     {{"　1位との点差があるので、満貫を跳満に確定するために立直する", han_5},
      {"・5翻、待ち牌が5枚以上、8巡以内、他家の立直なし", han_5},
      {"　1位との点差があるので、跳満を倍満に確定するために立直する", han_7},
      {"　7翻、待ち牌が5枚以上、8巡以内、他家の立直なし", han_7}}},
    {87, 10162, row87, 1,
     {{"・親、待ち牌が4枚以上、役がない、12巡以内、25000点以下", nullptr},
      {"　他家への牽制、得点アップ、役がないので立直する", l87_no_riichi},
      {"　立直の1翻、一発、裏ドラを期待して立直する", l87_ura_ippatsu},
      {"　立直の1翻、裏ドラを期待して立直する", l87_ura},
      {"　他家からの放銃、一発を期待して立直する", l87_ippatsu},
      {"　他家からの放銃を期待して立直する", l87_plain}}},
    {88, 10167, row88, 1,
     {{"・親、1位以外または3万点未満。役がない", nullptr},
      {"　立直の1翻に、自摸、一発、裏ドラを期待して立直する", nullptr},
      {"　安くても和了を優先し、次局に期待する", nullptr}}},
    {89, 10132, row89, 1,
     {{"・親、待ちが1種・4枚以上、他家の立直なし、ドラ1枚以上、12巡以内", nullptr},
      {"　ドラ1枚以上、役がないので立直する、他家がオリてくれるのを期待", nullptr}}},
    {90, 10145, row90, 1,
     {{"・親、1位以外または3万点未満、待ちが3枚以上、12巡以内、役なし", nullptr},
      {"　他家の立直なし、他家がオリてくれるのを期待も含め、立直する", nullptr}}},
    {91, 10133, row91, 1,
     {{"・親、12巡以内、他家の立直なし、待ち牌が4枚以上、複数面待ち", nullptr},
      {"　複数面待ちなので、立直してしまう", nullptr}}},
    {92, 10163, row92, 1,
     {{"・親、12巡以内、1位以外または3万点未満、待ち牌が4枚以上", nullptr},
      {"　他家の立直なし、複数面待ちなので、立直してしまう", nullptr}}},
    {93, 10173, row93, 1,
     {{"・親、12巡以内、1位以外または3万点未満、待ち牌が3枚以上", nullptr},
      {"　他家の立直なし、複数面待ち、役がないので、立直してしまう", nullptr}}},
    {94, 10166, row94, 1,
     {{"・1位以外または3万点未満、12巡以内、他家の立直なし、待ち牌5枚以上", nullptr},
      {"　役なし、他家への牽制もかねて、一発や裏ドラを期待しての立直", nullptr}}},
    {95, 10134, row95, 1,
     {{"・1位以外または3万点未満、他家の立直なし、待ち牌が5枚以上", nullptr},
      {"　複数面待ち、1翻、得点アップを目的に立直してしまう", han_1},
      {"　複数面待ち、2翻、得点アップを目的に立直してしまう", han_2}}},
    {96, 10135, row96, 1,
     {{"・1位以外または3万点未満、他家の立直なし、待ち牌が4枚以上", nullptr},
      {"　延べ単騎待ち、役がないので、立直してしまう", nullptr}}},
    {97, 10667, row97, 1,
     {{"・役が無いので、立直してしまう", nullptr},
      {"　字牌のドラ単騎待ちなので、他の待ちへの変化は考えない", nullptr}}},
};
// clang-format on

}  // namespace

// std::size keeps the count in step with kRows. The third field stays null here, while
// riichi_rows_kokushi puts its thirteen_orphans test in that field.
constinit const riichi_row_block riichi_rows_dealer = {kRows, static_cast<int32_t>(std::size(kRows)), nullptr};
