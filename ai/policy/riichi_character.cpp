// Riichi rows 67-69: the characters whose trait favours riichi, and a folding seat that
// declares the fourth riichi to abort the hand.
#include <iterator>

#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"
#include "state/settings.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

bool not_single_wait(const S& s) {
  const int32_t m = rec(s).machi_type;
  return m == 0 || m == 2 || m == 3;
}

bool row67(const S& s) {
  const int32_t c = me(s).chara_id;
  return (chara_has_trait(c, CHARA_TRAIT_1) || chara_has_trait(c, CHARA_TRAIT_3)) && bakaze == 0 && dealer(s) &&
         rec(s).machi_left >= 5;
}
bool row68(const S& s) {
  return chara_has_trait(me(s).chara_id, CHARA_TRAIT_2) && bakaze == 0 && s.riichi_count == 0 && trailing(s) &&
         rec(s).yaku_state <= 1 && rec(s).machi_left >= 3 && rec(s).furiten == 0 && not_single_wait(s);
}
// Three riichi already: a fourth aborts the hand, which suits a seat that is folding anyway.
bool row69(const S& s) {
  return s.riichi_count == 3 && me(s).ai_flag / 10 == 1 && rule.suucha_riichi == 1;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {67, 10739, row67, 1, {{"東場の親、待ち牌が5枚以上なら立直する [キャラ特性]", nullptr}}},
    {68, 10238, row68, 1,
     {{"・他家の立直なし、東場、1位以外または3万点未満、役がない", nullptr},
      {"　待ち牌が3枚以上、単騎待ち以外、立直する [COM2の特性]", nullptr}}},
    {69, 10888, row69, 1, {{"・四人立直で場を流すため、立直する [暫定処理]", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_character = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                          nullptr};
