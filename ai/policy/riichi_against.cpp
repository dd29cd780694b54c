// Riichi rows 28-44: reasons against riichi in the wait itself and in what the others show.
// No live wait tile, furiten, a plain single wait, shanpon and compound shapes likely to
// improve, a hand flushed to one suit, and an opponent whose melds threaten a big hand on the
// tiles the seat might draw.
#include <iterator>

#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"
#include "state/settings.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// ---- Shapes of these rows ----

// Consecutive shanpon pairs with a run stuck to them, by counts of ranks 1-9 of one suit, and
// the numbers of their two waits.
struct linked_shanpon {
  count_window counts;
  int32_t wait_a;
  int32_t wait_b;
};
constexpr linked_shanpon kLinkedShanpon[] = {
    {window("ranks 1-9: 0 0 2 2 1 1 1 0 0"), 3, 4},
    {window("ranks 1-9: 0 0 0 2 2 1 1 1 0"), 4, 5},
    {window("ranks 1-9: 0 1 1 1 2 2 0 0 0"), 5, 6},
    {window("ranks 1-9: 0 0 1 1 1 2 2 0 0"), 6, 7},
};

// Two pairs three apart with a run between them: x, xx, x, x, xx, x from t - 1 (0 at both ends).
constexpr count_window kPairsAroundRun = window("from t-1: 0, 2|3, 1, 1, 2|3, 0");

// The shanpon pair of these rows: two number waits, each held twice or more.
bool shanpon_pair(const S& s) {
  return is_number(s.machi_1) && is_number(s.machi_2) && held(s.machi_1) >= 2 && held(s.machi_2) >= 2;
}

// Tile codes held three times or more.
int32_t triplets_held() {
  int32_t n = 0;
  for (int32_t t = 1; t <= 37; t++)
    if (held(t) >= 3) n++;
  return n;
}

// Meld slots of seat x holding a tile in from..to.
int32_t melds_among(int32_t x, int32_t from, int32_t to) {
  int32_t n = 0;
  for (int32_t t : seat_naki[x].hai)
    if (t >= from && t <= to) n++;
  return n;
}
bool melded(int32_t x, int32_t t) {
  for (int32_t m : seat_naki[x].hai)
    if (m == t) return true;
  return false;
}
// A tile among from..to (in order) that seat x has not melded and has not made safe.
bool live_unmelded(int32_t x, int32_t from, int32_t to) {
  for (int32_t t = from; t <= to; t++)
    if (!melded(x, t) && seat_yomi[x].anpai[t] == 0) return true;
  return false;
}

bool type_2(const S& s) { return rec(s).machi_type == 2; }
bool type_3(const S& s) { return rec(s).machi_type == 3; }

// ---- Conditions, by row ----

bool row28(const S& s) { return rec(s).machi_left == 0; }
bool row29(const S& s) { return rec(s).machi_left <= 4 && rec(s).furiten == 1; }
bool row30(const S& s) { return s.riichi_count > 0 && rec(s).furiten == 1; }
bool row31(const S& s) {
  const int32_t m = rec(s).machi_type;
  return rec(s).furiten == 1 && m >= 1 && m <= 3 && rec(s).machi_kinds == 1;
}
bool row32(const S& s) {
  return some_other_seat(s, [](int32_t x) { return seat_naki[x].yakuhai_count + seat_naki[x].dora_count >= 3; }) &&
         rec(s).furiten == 1;
}
bool row33(const S& s) {
  return rec(s).machi_kinds == 1 && rec(s).machi_type == 1 && dora(s.machi_1) == 0 && is_number(s.machi_1);
}
bool row34(const S& s) {
  return !dealer(s) && turn(s) >= 10 && s.riichi_count == 0 && s.rank == 1 && ai_analysis.dora_unseen >= 4 &&
         rec(s).yaku_state == 2 && rec(s).han_max <= 1;
}
// A ron on the chosen wait at its lowest value busts another seat.
bool row35(const S& s) {
  const int32_t v = rec(s).ten_max * 100;
  return rule.hakoten == 1 && s.riichi_count == 0 && tops(s, s.dama_total) &&
         some_other(s, [v](int32_t t) { return t - v < 0; }) && rec(s).yaku_state == 2;
}
bool row36(const S& s) {
  if (rec(s).yaku_state <= 0) return false;
  const int32_t* suji = own_yomi(s).suji;
  for (const linked_shanpon& p : kLinkedShanpon)
    for (int32_t suit = 0; suit < 3; suit++)
      if (suit_shows_from(ai_analysis.tehai_count, suit, 1, p.counts) &&
          suit_rank(suji, suit, p.wait_a) == 0 && suit_rank(suji, suit, p.wait_b) == 0 &&
          suit_rank(ai_analysis.dora_value, suit, p.wait_a) == 0 &&
          suit_rank(ai_analysis.dora_value, suit, p.wait_b) == 0)
        return true;
  return false;
}
// A 4-5-6 shanpon, unless (a) four wait tiles and two triplets, (b) a suji trap on a wait,
// (c) the seat made a tile two away from a wait safe, (d) no yaku, (e) the first discard.
bool row37(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  const int32_t a = s.machi_1, b = s.machi_2;
  if (!(r.machi_left <= 4 && r.machi_kinds == 2 && shanpon_pair(s) && num(a) >= 4 && num(a) <= 6 &&
        num(b) >= 4 && num(b) <= 6))
    return false;
  const yomi& own = own_yomi(s);
  const bool exception_a = r.machi_left == 4 && r.furiten == 0 && triplets_held() >= 2;
  const bool exception_b = (tenpai_tiles::at(own.suji, a) == 1 || tenpai_tiles::at(own.suji, b) == 1) &&
                           r.machi_left >= 3 && r.furiten == 0;
  const bool exception_c = hai_near(own.anpai, a, -2) == 1 || hai_near(own.anpai, a, 2) == 1 ||
                           hai_near(own.anpai, b, -2) == 1 || hai_near(own.anpai, b, 2) == 1;
  const bool exception_d = r.yaku_state == 0;
  const bool exception_e = first_discard(s);
  return !(exception_a || exception_b || exception_c || exception_d || exception_e);
}
bool row38(const S& s) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 6; n++) {
      const int32_t t = suit * 10 + n;
      if (!window_holds(ai_analysis.tehai_count, t, kPairsAroundRun)) continue;
      if ((s.machi_1 == t && s.machi_2 == t + 3) || (s.machi_1 == t + 3 && s.machi_2 == t)) return true;
    }
  return false;
}
bool row39(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  const int32_t a = num(s.machi_1), b = num(s.machi_2);
  const bool spread = (a >= 2 && a <= 8 && b >= 3 && b <= 7) || (a >= 3 && a <= 7 && b >= 2 && b <= 8);
  const yomi& own = own_yomi(s);
  const bool suji_trap = (tenpai_tiles::at(own.suji, s.machi_1) == 1 || tenpai_tiles::at(own.suji, s.machi_2) == 1) &&
                         r.machi_left >= 3 && r.furiten == 0;
  return r.yaku_state == 2 && r.machi_left <= 4 && r.machi_kinds == 2 && r.han_max == 3 && r.fu >= 32 &&
         shanpon_pair(s) && spread && !suji_trap;
}
bool row40(const S& s) {
  const ai_tenpai_cand& r = rec(s);
  return r.yaku_state == 2 && r.machi_left <= 3 && r.machi_kinds == 1 && r.han_max == 3 &&
         (r.machi_type == 2 || r.machi_type == 3) && num(s.machi_1) >= 3 && num(s.machi_1) <= 7;
}
bool row41(const S& s) {
  int32_t c[4];
  suit_counts(s.seat, c);
  return rec(s).machi_left <= 4 && (c[0] + c[1] == 0 || c[1] + c[2] == 0 || c[2] + c[0] == 0);
}
// Two dragon melds of another seat while the third dragon is still live against it. Two
// dragon melds show at least three copies of each of those dragons, so the guard on the
// dragons' visible copies keeps this row from ever deciding; it is kept as the rule reads.
bool row42(const S& s) {
  for (int32_t t = HAI_HAKU; t <= HAI_CHUN; t++)
    if (seen_public[t] >= 2) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = (s.seat + k) % SEATS;
    if (melds_among(x, HAI_HAKU, HAI_CHUN) == 2 && live_unmelded(x, HAI_HAKU, HAI_CHUN)) return true;
  }
  return false;
}
bool row43(const S& s) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && melds_among(x, HAI_TON, HAI_PEI) == 3 && live_unmelded(x, HAI_TON, HAI_PEI)) return true;
  return false;
}
bool row44(const S& s) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && melds_among(x, HAI_TON, HAI_CHUN) == 4 && live_unmelded(x, HAI_TON, HAI_CHUN)) return true;
  return false;
}

// clang-format off
constexpr riichi_row kRows[] = {
    {28, 1, row28, 0, {{"・待ち牌が残ってないので立直はしない", nullptr}}},
    {29, 31, row29, 0, {{"・フリテン、待ち牌が4枚以下なので立直しない", nullptr}}},
    {30, 15, row30, 0,
     {{"・他家が立直、フリテンなので立直せず、待ちの変化を期待する", nullptr},
      {"　待ち牌数が多い、高得点が期待できる場合などは立直してもいい", nullptr}}},
    {31, 16, row31, 0, {{"・フリテンの単騎待ち、待ちの変化を待つために立直しない", nullptr}}},
    {32, 33, row32, 0,
     {{"・フリテンになっている、他家が副露でドラ3を確定している", nullptr},
      {"　状況的に分が悪いので立直はしない。待ちの変化を待つ", nullptr}}},
    {33, 19, row33, 0, {{"・ドラ以外の単騎待ちは、待ちが良くなってから立直する", nullptr}}},
    {34, 10, row34, 0,
     {{"・子、1位、役あり、1翻、ドラの所在が4枚以上わからない", nullptr},
      {"　他家のドラポンや立直など、状況によりオリられるように立直しない", nullptr}}},
    {35, 963, row35, 0,
     {{"・誰も立直していない、役がある、和了で1位", nullptr},
      {"　ロンあがりで箱終局させることができる者がいる、立直しない", nullptr}}},
    {36, 728, row36, 0,
     {{"・連続したシャンポン待ちに順子がくっ付いた形、待ち牌は3-7", nullptr},
      {"　他家からの放銃は期待しにくい。立直せずに待ちの変化を期待する", nullptr},
      {"　役がない、待ちがドラ、スジひっかけがある場合は立直でも良い", nullptr}}},
    {37, 8, row37, 0,
     {{"・4,5,6のシャンポン待ち、立直しない", nullptr},
      {"　両面待ちなど待ちが良くなってからの立直を考える", nullptr}}},
    {38, 20, row38, 0, {{"・待ちの形が良くなることを期待し、立直しない", nullptr}}},
    {39, 658, row39, 0,
     {{"・役あり、3翻、3-7のシャンポン待ち、スジ待ちになっていない", nullptr},
      {"　得点的にせざるえない場合を除いて、立直するしないの判断が難しい", nullptr},
      {"　スジ引掛けになっているか、両面待ちになってから立直としている", nullptr}}},
    {40, 659, row40, 0,
     {{"・3翻、ペンチャン待ち、役がある、立直しない", type_2},
      {"・3翻、3～7のカンチャン待ち、役がある、立直しない", type_3},
      {"　40符以上の3翻は立直の判断が難しい。待ちが悪いので行わない", nullptr}}},
    {41, 22, row41, 0,
     {{"・染まっている、待ち牌が4枚以下、立直しない", nullptr},
      {"　染めで立直する基準は、捨て牌で他家に染めを疑われていない、", nullptr},
      {"　巡が早い、待ちが良い、どうしても高得点が必要な場合など", nullptr}}},
    {42, 421, row42, 0,
     {{"　他家が三元牌を2つ鳴き、パオ対象の牌が残っている", nullptr},
      {"　パオ対象牌をツモった時、回し打ちやオリを選択できるように立直しない", nullptr}}},
    {43, 422, row43, 0,
     {{"　他家が風牌を3つ鳴き、小四喜・大四喜に放銃する可能性がある", nullptr},
      {"　対象牌をツモった時、回し打ちやオリを選択できるように立直しない", nullptr}}},
    {44, 423, row44, 0,
     {{"　他家が字牌を4つ鳴き、字一色や混老頭に放銃する可能性がある", nullptr},
      {"　対象牌をツモった時、回し打ちやオリを選択できるように立直しない", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_against = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                        nullptr};
