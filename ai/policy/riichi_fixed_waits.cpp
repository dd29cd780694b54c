// Riichi rows 98-122: waits that will not get better declare riichi. A wait on a dora, edge
// waits of 1 or 2 han, early seven pairs on honours and end tiles, 2-han hands of a seat well
// behind, seven pairs with a suji trap or a dora wait against a riichi seat, closed hands whose
// edge or closed wait sits in an outside-hand, three-colour or double-run shape, shanpon on
// honours and end tiles, value-tile shanpon, shanpon towards three concealed triplets, and an
// edge or closed wait behind a suji trap of the seat's own river.
#include <iterator>

#include "ai/base/ai_analysis.h"
#include "ai/policy/riichi_frame.h"
#include "state/yaku.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

// These are line selectors for kRows. Rows 111, 115 and 122 split a text line on wait type 2
// (edge) or 3 (closed), and row 103 splits on the rank of the waiting tile.
bool type_2(const S& s) { return rec(s).machi_type == 2; }
bool type_3(const S& s) { return rec(s).machi_type == 3; }
bool wait_honour(const S& s) { return is_honour(s.machi_1); }
bool wait_19(const S& s) { return num(s.machi_1) == 1 || num(s.machi_1) == 9; }
bool wait_28(const S& s) { return num(s.machi_1) == 2 || num(s.machi_1) == 8; }

// True for one kind of wait of type 2 or 3; rows 111 and 122 rely on it.
bool one_edge_or_closed_wait(const S& s) {
  return rec(s).machi_kinds == 1 && (rec(s).machi_type == 2 || rec(s).machi_type == 3);
}

// ---- Row 111: an outside hand around the wait ----

constexpr int32_t kYaochuu[] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// Runs of 1-2-3 and 7-8-9 (2 each), then terminal and honour triplets (2 each), then their
// pairs (1 each): three sets and a pair of an outside hand make 7.
int32_t outside_hand_count() {
  // Works on a copy because sets are removed as they are counted, which leaves
  // ai_analysis.tehai_count whole for the other tests.
  int32_t c[HAI_CODES];
  for (int32_t t = 0; t < HAI_CODES; t++) c[t] = ai_analysis.tehai_count[t];
  int32_t k = 0;
  // Takes a run starting at rank a only when all three ranks are held, scoring 2. Codes are
  // suit*10 + rank.
  auto take_run = [&](int32_t suit, int32_t a) {
    if (suit_rank(c, suit, a) < 1 || suit_rank(c, suit, a + 1) < 1 || suit_rank(c, suit, a + 2) < 1) return;
    for (int32_t i = 0; i < 3; i++) c[suit * 10 + a + i]--;
    k += 2;
  };
  // Three rounds over each suit let a doubled run count once per copy. For example, 1-1-2-2-3-3 in
  // one suit gives two runs and 4 points.
  for (int32_t round = 0; round < 3; round++)
    for (int32_t suit = 0; suit < 3; suit++) {
      take_run(suit, 1);
      take_run(suit, 7);
    }
  // Triplets of terminals and honours are taken only from what the runs left behind.
  for (int32_t round = 0; round < 3; round++)
    for (int32_t t : kYaochuu)
      if (c[t] >= 3) {
        c[t] -= 3;
        k += 2;
      }
  // Pairs come last, in one pass, 1 point each. Example: 1-2-3 in characters and 7-8-9 in circles
  // score 4, three east score 2, and two 9 bamboo score 1, for a total of 7.
  for (int32_t t : kYaochuu)
    if (c[t] >= 2) {
      c[t] -= 2;
      k += 1;
    }
  // Row 111 needs exactly 7. Tiles that are not part of a full run, triplet or pair add nothing.
  return k;
}

// ---- Rows 112-114: a three-colour run with its edge or closed wait ----

// Exact counts of the three tiles of a run (at `ranks`, in that order) in characters,
// circles and bamboos.
struct three_colour_shape {
  // Ranks run from the end of the suit inward, so {9, 8, 7} with counts {1, 1, 0} means 9 and 8
  // are held and 7 is absent, an edge wait on 7.
  int32_t ranks[3];
  // counts[suit][i] is the exact number wanted of ranks[i] in that suit.
  int32_t counts[3][3];
};
// Each shape has the run complete in two suits and missing its inner end in the third. For
// example, characters hold 1-2 while circles and bamboos hold 1-2-3, and the hand waits on the 3
// of characters.
constexpr three_colour_shape kEdgeShapes[] = {
    {{1, 2, 3}, {{1, 1, 0}, {1, 1, 1}, {1, 1, 1}}}, {{1, 2, 3}, {{1, 1, 1}, {1, 1, 0}, {1, 1, 1}}},
    {{1, 2, 3}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 0}}}, {{9, 8, 7}, {{1, 1, 0}, {1, 1, 1}, {1, 1, 1}}},
    {{9, 8, 7}, {{1, 1, 1}, {1, 1, 0}, {1, 1, 1}}}, {{9, 8, 7}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 0}}},
};
// Same as kEdgeShapes but with the middle rank absent, so the shape is a closed wait on a 2 or an
// 8.
constexpr three_colour_shape kClosedShapes[] = {
    {{1, 2, 3}, {{1, 0, 1}, {1, 1, 1}, {1, 1, 1}}}, {{1, 2, 3}, {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}},
    {{1, 2, 3}, {{1, 1, 1}, {1, 1, 1}, {1, 0, 1}}}, {{9, 8, 7}, {{1, 0, 1}, {1, 1, 1}, {1, 1, 1}}},
    {{9, 8, 7}, {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}}, {{9, 8, 7}, {{1, 1, 1}, {1, 1, 1}, {1, 0, 1}}},
};

// Counts must match exactly, so a second copy of any of the nine tiles rejects the shape.
bool shows(const int32_t* c, const three_colour_shape& shape) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t i = 0; i < 3; i++)
      if (suit_rank(c, suit, shape.ranks[i]) != shape.counts[suit][i]) return false;
  return true;
}
// N is taken from the array's type, so both shape tables go through this one function.
template <size_t N>
bool hand_shows_one_of(int32_t seat, const three_colour_shape (&shapes)[N]) {
  int32_t c[HAI_CODES];
  hand_counts(seat, c);
  for (const three_colour_shape& shape : shapes)
    if (shows(c, shape)) return true;
  return false;
}
// Row 114: the run n-1, n, n+1 held once each in two suits and as 1 0 1 in the third, and
// each of the two full runs missing a tile two away (n-2 or n+2) to stretch it.
bool middle_three_colour_closed(int32_t seat, int32_t n) {
  int32_t c[HAI_CODES];
  hand_counts(seat, c);
  // gap tries each suit in turn as the one holding n-1 and n+1 without n.
  for (int32_t gap = 0; gap < 3; gap++) {
    bool ok = suit_rank(c, gap, n - 1) == 1 && suit_rank(c, gap, n) == 0 && suit_rank(c, gap, n + 1) == 1;
    for (int32_t suit = 0; suit < 3 && ok; suit++) {
      if (suit == gap) continue;
      // The other two suits must each hold the full run exactly once, with n-2 or n+2 absent.
      // Example for n = 5: circles hold 4 and 6, while characters and bamboos each hold 4-5-6 and
      // lack a 3 or a 7.
      ok = suit_rank(c, suit, n - 1) == 1 && suit_rank(c, suit, n) == 1 && suit_rank(c, suit, n + 1) == 1 &&
           (suit_rank(c, suit, n - 2) == 0 || suit_rank(c, suit, n + 2) == 0);
    }
    if (ok) return true;
  }
  return false;
}

// ---- Row 115: a double run at the end of a suit around the wait ----

bool pair_or_four(int32_t n) { return n == 2 || n == 4; }
// hai_near reads the count at an offset from the waiting tile m.
bool end_double_run(const S& s) {
  const int32_t* tc = ai_analysis.tehai_count;
  const int32_t m = s.machi_1, n = num(m);
  // Edge wait on 3: ranks 1 and 2 are held twice (or four times) and the 3 once, as in 1-1-2-2-3.
  if (rec(s).machi_type == 2 && n == 3)
    return pair_or_four(hai_near(tc, m, -2)) && pair_or_four(hai_near(tc, m, -1)) && held(m) == 1;
  // Mirror case at the top of the suit: the 7 once, with 8 and 9 each held twice or four times.
  if (rec(s).machi_type == 2 && n == 7)
    return held(m) == 1 && pair_or_four(hai_near(tc, m, 1)) && pair_or_four(hai_near(tc, m, 2));
  // Closed wait: both neighbours are held exactly twice and m once, as in 2-2-3-4-4 waiting on 3.
  if (rec(s).machi_type == 3 && (n == 2 || n == 3 || n == 7 || n == 8))
    return hai_near(tc, m, -1) == 2 && held(m) == 1 && hai_near(tc, m, 1) == 2;
  return false;
}

// Reads as counts from t-2 to t+2: none, two, one, two, none. This is the double run around a
// closed wait that row 116 looks for.
constexpr count_window kDoubleRunAroundClosed = window("from t-2: 0, 2, 1, 2, 0");

// Keeps rows 117-119 away from hands whose ai_yaku is YAKU_HONITSU.
bool not_half_flush_plan(const S& s) { return me(s).ai_yaku != YAKU_HONITSU; }

// ---- Conditions, by row ----

bool row98(const S& s) {
  // Needs type 0 with one kind and exactly 3 live tiles, no yaku, and a waiting number tile that
  // counts as dora.
  return rec(s).yaku_state == 0 && rec(s).machi_left == 3 && rec(s).machi_kinds == 1 && rec(s).machi_type == 0 &&
         is_number(s.machi_1) && dora(s.machi_1) > 0;
}
bool row99(const S& s) {
  // No dora test here. Instead the seat must be in fourth place with no riichi seat.
  return s.riichi_count == 0 && s.rank == 4 && rec(s).yaku_state == 0 && rec(s).machi_left == 3 &&
         rec(s).machi_kinds == 1 && rec(s).machi_type == 0;
}
bool row100(const S& s) {
  // Edge wait at exactly 2 han, for any seat below 30000 and not furiten.
  return s.riichi_count == 0 && ten(s) < 30000 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 &&
         rec(s).han_max == 2 && rec(s).furiten == 0 && rec(s).machi_type == 2;
}
bool row101(const S& s) {
  // The dealer's 1-han version of row 100.
  return s.riichi_count == 0 && dealer(s) && ten(s) < 30000 && rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 &&
         rec(s).han_max == 1 && rec(s).furiten == 0 && rec(s).machi_type == 2;
}
bool row102(const S& s) {
  // Seven-pairs wait (type 4) on an honour with exactly 2 tiles left, at 3 han, by turn 6.
  return s.riichi_count == 0 && turn(s) <= 6 && rec(s).machi_left == 2 && rec(s).han_max == 3 &&
         rec(s).furiten == 0 && rec(s).machi_type == 4 && is_honour(s.machi_1);
}
bool row103(const S& s) {
  // Like row 102, but with exactly 3 tiles left on an end or honour tile. The text line is then
  // chosen by wait_honour, wait_19 or wait_28.
  return s.riichi_count == 0 && turn(s) <= 6 && rec(s).machi_left == 3 && rec(s).han_max == 3 &&
         rec(s).furiten == 0 && rec(s).machi_type == 4 && end_or_honour(s.machi_1);
}
bool row104(const S& s) {
  // Needs yaochuu_count of at most 1, yaochuu_naki of 0, and a type-4 single wait on a dora tile.
  return s.riichi_count == 0 && ai_analysis.yaochuu_count <= 1 && ai_analysis.yaochuu_naki == 0 &&
         dora(s.machi_1) > 0 && rec(s).yaku_state == 0 && rec(s).machi_left >= 2 && rec(s).machi_kinds == 1 &&
         rec(s).machi_type == 4;
}
bool row105(const S& s) {
  // Needs exactly 2 han, two or more kinds of wait and 4 live tiles, by turn 10.
  return turn(s) <= 10 && s.riichi_count == 0 && rec(s).machi_left >= 4 && rec(s).machi_kinds >= 2 &&
         rec(s).han_max == 2;
}
bool row106(const S& s) {
  // The bound passed to behind_all is the seat's own score plus 4000 plus the pot. For example,
  // 18000 with a 1000 pot tests 23000.
  return behind_all(s, ten(s) + 4000 + s.pot_ten) && s.riichi_count == 0 && rec(s).machi_left >= 4 &&
         rec(s).han_max == 2;
}
bool row107(const S& s) {
  // Late form of row 106: from turn 11 on, with one live tile fewer needed.
  return behind_all(s, ten(s) + 4000 + s.pot_ten) && turn(s) >= 11 && s.riichi_count == 0 &&
         rec(s).machi_left >= 3 && rec(s).han_max == 2;
}
bool row108(const S& s) {
  // Needs fourth place and passes s.dama_total to behind_all.
  return s.rank == 4 && turn(s) <= 12 && behind_all(s, s.dama_total) && rec(s).machi_left >= 3 &&
         rec(s).machi_kinds >= 2 && rec(s).han_max <= 3;
}
// Seven pairs on a 1 or 9 whose suji tile three away the seat's river has made safe.
bool row109(const S& s) {
  const int32_t m = s.machi_1;
  const int32_t* safe = own_yomi(s).anpai;
  // A wait on 1 looks three ranks up (the 4), and a wait on 9 looks three ranks down (the 6). That
  // tile must be marked 1 in the seat's own anpai.
  const bool trap = (num(m) == 1 && hai_near(safe, m, 3) == 1) || (num(m) == 9 && hai_near(safe, m, -3) == 1);
  return s.riichi_count == 0 && trailing(s) && turn(s) <= 8 && rec(s).machi_left >= 2 && rec(s).han_max >= 3 &&
         rec(s).machi_type == 4 && is_number(m) && trap;
}
bool row110(const S& s) {
  // Needs a seat in riichi, a seven-pairs wait on dora, and at most one copy of that tile already
  // shown.
  return s.riichi_count > 0 && trailing(s) && rec(s).machi_type == 4 && dora(s.machi_1) > 0 && shown(s.machi_1) <= 1;
}
bool row111(const S& s) {
  const int32_t n = num(s.machi_1);
  // naki_open must be 0. The allowed ranks are where an edge wait (3, 7) or a closed wait (2, 8)
  // sits inside 1-2-3 or 7-8-9.
  return me(s).naki_open == 0 && rec(s).machi_left >= 3 && one_edge_or_closed_wait(s) &&
         (rec(s).han_max == 2 || rec(s).han_max == 3) && (n == 2 || n == 3 || n == 7 || n == 8) &&
         outside_hand_count() == 7;
}
bool row112(const S& s) {
  return rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max == 2 && rec(s).machi_type == 2 &&
         hand_shows_one_of(s.seat, kEdgeShapes);
}
bool row113(const S& s) {
  return rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max == 2 && rec(s).machi_type == 3 &&
         hand_shows_one_of(s.seat, kClosedShapes);
}
bool row114(const S& s) {
  const int32_t n = num(s.machi_1);
  // Keeping n between 3 and 7 keeps n-2 and n+2 inside the suit for middle_three_colour_closed.
  return rec(s).machi_left >= 3 && rec(s).machi_kinds == 1 && rec(s).han_max == 2 && rec(s).machi_type == 3 &&
         n >= 3 && n <= 7 && middle_three_colour_closed(s.seat, n);
}
bool row115(const S& s) {
  // Needs exactly 3 tiles of one kind at 1 or 2 han, early in the hand, in the end double-run
  // shape.
  return turn(s) <= 10 && s.riichi_count == 0 && rec(s).machi_left == 3 && rec(s).machi_kinds == 1 &&
         rec(s).furiten == 0 && (rec(s).han_max == 1 || rec(s).han_max == 2) && end_double_run(s);
}
bool row116(const S& s) {
  const int32_t n = num(s.machi_1);
  // Needs another seat in riichi. Keeping n between 2 and 8 keeps t-1 and t+1 inside the suit for
  // the window.
  return s.riichi_count > 0 && trailing(s) && rec(s).machi_left == 3 && rec(s).han_max == 2 &&
         rec(s).machi_type == 3 && n >= 2 && n <= 8 &&
         window_holds(ai_analysis.tehai_count, s.machi_1, kDoubleRunAroundClosed);
}
bool row117(const S& s) {
  // Both shanpon waits must be honours.
  return not_half_flush_plan(s) && is_honour(s.machi_1) && is_honour(s.machi_2) && shanpon_waits(s);
}
// A 1 or 9 and an honour; the plain number test reads east (31) as a 1.
bool row118(const S& s) {
  auto one_or_nine = [](int32_t t) { return t % 10 == 1 || t % 10 == 9; };
  // machi_3 == 0 limits the row to two waits, and neither may have all four copies seen.
  return not_half_flush_plan(s) && (one_or_nine(s.machi_1) || one_or_nine(s.machi_2)) &&
         (is_honour(s.machi_1) || is_honour(s.machi_2)) && s.machi_3 == 0 && seen(s.machi_1) < 4 &&
         seen(s.machi_2) < 4;
}
bool row119(const S& s) {
  return not_half_flush_plan(s) && end_or_honour(s.machi_1) && end_or_honour(s.machi_2) && shanpon_waits(s) &&
         rec(s).machi_left >= 3;
}
bool row120(const S& s) {
  // A tile counts as a value tile when it appears in s.yakuhai_list.
  auto value_tile = [&](int32_t t) {
    for (int32_t v : s.yakuhai_list)
      if (t == v) return true;
    return false;
  };
  // Needs exactly two waits, with at least one of them a value tile.
  return trailing(s) && s.machi_1 > 0 && s.machi_2 > 0 && s.machi_3 == 0 &&
         (value_tile(s.machi_1) || value_tile(s.machi_2)) && cheap_or_no_yaku(s) && rec(s).machi_left >= 3;
}
bool row121(const S& s) {
  int32_t triplets = 0;
  // Counts the codes held three or more times. Row 121 wants at least two of them, besides 40 fu
  // or more.
  for (int32_t t = 1; t <= 37; t++)
    if (held(t) >= 3) triplets++;
  return s.machi_1 > 0 && s.machi_2 > 0 && shanpon_waits(s) && cheap_or_no_yaku(s) && rec(s).machi_left >= 3 &&
         rec(s).fu >= 40 && triplets >= 2;
}
bool row122(const S& s) {
  // An edge or closed wait whose tile suji_trap_in_own_river reports for the seat's own river.
  return turn(s) <= 12 && s.riichi_count == 0 && rec(s).machi_left >= 3 && one_edge_or_closed_wait(s) &&
         rec(s).han_max <= 3 && rec(s).furiten == 0 && suji_trap_in_own_river(s, s.machi_1);
}

// clang-format off
constexpr riichi_row kRows[] = {
    {98, 10168, row98, 1,
     {{"・役が無いので、立直してしまう", nullptr},
      {"　ドラ待ちなので、他の待ちへの変化は考えない", nullptr}}},
    {99, 10169, row99, 1,
     {{"・役が無いので、立直してしまう", nullptr},
      {"　ドラ待ちなので、他の待ちへの変化は考えない", nullptr}}},
    {100, 10717, row100, 1,
     {{"・他家の立直なし、2翻、待ち牌が3枚以上、ペンチャン待ち", nullptr},
      {"　待ちを変化させにくい。和了得点アップを目的とし、立直する", nullptr}}},
    {101, 10168, row101, 1,
     {{"・他家の立直なし、親、1翻、待ち牌が3枚以上、ペンチャン待ち", nullptr},
      {"　待ちを変化させにくい。和了得点アップを目的とし、立直する", nullptr}}},
    {102, 10734, row102, 1,
     {{"・他家の立直なし、6巡以内、3翻、七対子", nullptr},
      {"　ドラ以外の場に1枚出てる字牌待ち、裏ドラを期待して立直する", nullptr}}},
    {103, 10735, row103, 1,
     {{"・他家の立直なし、七対子、3翻、待ち牌数3枚、字牌待ち", wait_honour},
      {"・他家の立直なし、七対子、3翻、待ち牌数3枚、1,9待ち", wait_19},
      {"・他家の立直なし、七対子、3翻、待ち牌数3枚、2,8待ち", wait_28},
      {"　字牌や端の方の数牌は、早い巡なら他家からの放銃も期待できる", nullptr},
      {"　他家の牽制と、和了得点をアップさせるために立直する", nullptr}}},
    {104, 10563, row104, 1,
     {{"・他家の立直なし、役なし、ドラの字牌単騎待ち、待ち牌が2枚以上", nullptr},
      {"　ヤオチュウ牌が他にあるので、他家への牽制も兼ねて、立直する", nullptr},
      {"　ヤオチュウ牌が他にない場合は、断ヤオを狙って中張牌を待ってもいい", nullptr}}},
    {105, 10573, row105, 1,
     {{"・10巡以内、2翻、待ちが4枚以上ある、他家の立直なし", nullptr},
      {"　和了得点のアップを目的とし、立直してしまう", nullptr}}},
    {106, 10174, row106, 1,
     {{"・4位、他家と4000点差以上、2翻、待ち牌が4枚以上、他家の立直なし", nullptr},
      {"　和了得点のアップを目的とし、立直してしまう", nullptr}}},
    {107, 10175, row107, 1,
     {{"・4位、他家と4000点差以上、2翻、待ち牌が3枚以上、他家の立直なし", nullptr},
      {"　11巡目以降、和了得点のアップを目的とし、立直してしまう", nullptr}}},
    {108, 10104, row108, 1,
     {{"・4位、3翻以下、待ちが2種以上・3枚以上、12巡以内", nullptr},
      {"　和了得点のアップを目的とし、立直する", nullptr}}},
    {109, 10671, row109, 1,
     {{"・1位以外または3万点未満、8巡以内、3翻以上、待ち牌が2枚以上", nullptr},
      {"　七対子、ドラ以外の1か9待ち、スジ引掛けになっている、立直する", nullptr}}},
    {110, 10310, row110, 1,
     {{"・1位以外または3万点未満、七対子、ドラ待ち、待ち牌が2枚以上", nullptr},
      {"　他家が立直、立直者からの放銃を期待して、立直する", nullptr}}},
    {111, 10561, row111, 1,
     {{"・チャンタ系のペンチャン待ち、2,3翻、待ち牌3枚以上", type_2},
      {"・チャンタ系のカンチャン待ち、2,3翻、待ち牌3枚以上", type_3},
      {"　待ちを変化させにくい、得点アップのために立直する", nullptr}}},
    {112, 10534, row112, 1,
     {{"・三色同順のペンチャン待ち、2翻、待ち牌3枚以上", nullptr},
      {"　待ちが変化しない、得点アップのために立直する", nullptr}}},
    {113, 10535, row113, 1,
     {{"・三色同順のカンチャン待ち、2翻、待ち牌3枚以上", nullptr},
      {"　待ちが変化しない、得点アップのために立直する", nullptr}}},
    {114, 10535, row114, 1,
     {{"・三色同順のカンチャン待ち、2翻、待ち牌3枚以上", nullptr},
      {"　待ちが変化しない、得点アップのために立直する", nullptr}}},
    {115, 10105, row115, 1,
     {{"・端にある一盃口のペンチャン待ち。待ち牌が3枚ある", type_2},
      {"・端にある一盃口のカンチャン待ち。待ち牌が3枚ある", type_3},
      {"　他の待ちに変化させにくいので、立直してしまう", nullptr}}},
    {116, 10124, row116, 1,
     {{"・1位以外または3万点未満、2翻、待ち牌が3枚、一盃口待ち", nullptr},
      {"　他家が立直、勝負するにはダマだと安い、オリないなら立直する", nullptr}}},
    {117, 10031, row117, 1,
     {{"・染めていない、シャンポン待ち、字牌待ち、立直する", nullptr},
      {"　変則的な捨て牌になっていない限り、字牌は場に出やすい", nullptr}}},
    {118, 10039, row118, 1,
     {{"・染めていない、シャンポン待ち、ヤオチュウ牌待ち、役なし", nullptr},
      {"　ヤオチュウ牌は場に出やすく、役がないので立直してしまう", nullptr}}},
    {119, 10032, row119, 1,
     {{"・染めていない、シャンポン待ち、ヤオチュウ牌か2,8待ち", nullptr},
      {"　ヤオチュウ牌と2,8は比較的場に出やすいので、立直する", nullptr}}},
    {120, 10566, row120, 1,
     {{"・1位以外または3万点未満、シャンポン待ち、待ち牌が3枚", nullptr},
      {"　役牌待ちがあるため、待ちを変化させにくいので、立直する", nullptr}}},
    {121, 10034, row121, 1,
     {{"・役なし、シャンポン待ち、待ち牌が3枚、ツモで三暗刻", nullptr},
      {"　三暗刻に期待するなら、待ちを変化できない、立直する", nullptr},
      {"　[判断が曖昧なため、ツモっても三暗刻にならない可能性あり]", nullptr}}},
    {122, 10023, row122, 1,
     {{"・他家の立直なし、12巡以内、3翻以下、待ち牌が3枚以上", nullptr},
      {"　ペンチャン待ち、スジ引掛けがあるので立直してしまう", type_2},
      {"　カンチャン待ち、スジ引掛けがあるので立直してしまう", type_3}}},
};
// clang-format on

}  // namespace

// Same layout as the other row blocks: the count follows kRows and no guard is set.
constinit const riichi_row_block riichi_rows_fixed_waits = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                            nullptr};
