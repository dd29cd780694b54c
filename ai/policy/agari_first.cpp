// The win-first policy: whether a COM seat plays for a quick win (calls, cheap wins) rather
// than hand value. One ordered chain of rules on the score situation, the deals still to come,
// the character, the value tiles and dora of the hand and its shanten; the first rule that
// decides sets player.ai_agari_first (and its reason, where the rule gives one). A few rules
// only add lines, and three set the flag and let the chain go on.
#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/explain.h"
#include "ai/policy/policy.h"
#include "ai/policy/policy_values.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai_tiles.h"
#include "state/settings.h"

namespace {

// Working values of one call.
struct win_first_call {
  // Index of the seat being judged; every per-seat table read in this file (seat_player,
  // seat_tehai, seat_naki, seat_kawa) is indexed by it.
  int32_t seat;
  // 1 when the seat is oya and 0 otherwise; r49 compares it with 1, and the other rules use it as
  // a truth value.
  int32_t dealer;
  int32_t ten;
  // Filled by policy_yakuhai_list; r30 reads entry 0 as its seat_wind and entry 1 as its
  // round_wind, and yakuhai_pair_seen checks all five entries.
  int32_t yakuhai_list[5];
  // Added to after_win and, in r10, r11, r39 and below_with_pot, to the seat's own points.
  int32_t pot_ten;
  int32_t win_han_estimate;  // 1-13
  // Table points for the clamped han plus a quarter, then half again for the dealer.
  int32_t win_value;
  int32_t after_win;  // S: the score after the win
  // 1 is best and 4 worst; only seats strictly below count, so a tie counts against this seat
  // unless all four scores are equal.
  int32_t rank;
  // Counted like rank, but with after_win against the other seats' current points.
  int32_t place_after_win;
  int32_t oya_left;
  int32_t yaochuu_dora;
  int32_t all_last;
  // 1 only outside all-last and with bakaze 0 or 1.
  int32_t early_hand;
  int32_t value_tiles;  // value-tile sets and live value-tile pairs
  int32_t riichi_at_table;
};
using C = win_first_call;

// Points by han 1-13; han h reads entry h - 1.
constexpr int32_t kWinValue[13] = {1000,  2000,  3900,  7700,  8000,  12000, 12000,
                                   16000, 16000, 16000, 24000, 24000, 32000};

// Every read of the shared analysis goes through this read-only accessor.
const ai_analysis_record& A() { return ai_analysis; }
const player& me(const C& c) { return seat_player[c.seat]; }
int32_t ten_of(int32_t x) { return seat_player[x].ten; }
// k runs 1 to 3 and wraps by modulo; for example, seat 3 with k = 2 gives seat 1.
int32_t next_seat(const C& c, int32_t k) { return (c.seat + k) % SEATS; }
// The number of discards in the seat's kawa; r6 and r7 test it for 8 or more and r27 for 6 or
// less.
int32_t turn(const C& c) { return seat_kawa[c.seat].count; }

// True only when f holds for the points of each of the three other seats; it stops at the first
// that fails.
template <typename F>
bool each_other(const C& c, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (!f(ten_of(next_seat(c, k)))) return false;
  return true;
}
template <typename F>
bool some_other(const C& c, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (f(ten_of(next_seat(c, k)))) return true;
  return false;
}

// A kanchan around a live dora: t - 1 and t + 1 held once, t not held, t a dora with at most
// two copies seen, for the ranks lo-hi of the number suits.
int32_t dora_kanchan(int32_t lo, int32_t hi) {
  // A tile code is suit * 10 + rank, so with lo >= 2 and hi <= 8 the neighbours t - 1 and t + 1
  // stay in the same suit; suit 1, rank 5 checks codes 14, 15 and 16. The result is 0 or 1 however
  // many kanchans match.
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = lo; n <= hi; n++) {
      const int32_t t = suit * 10 + n;
      if (A().tehai_count[t - 1] == 1 && A().tehai_count[t] == 0 && A().tehai_count[t + 1] == 1 &&
          A().dora_value[t] > 0 && seen_public[t] <= 2)
        return 1;
    }
  return 0;
}

// Everything the rules read from the table state that needs working out is computed here once, so
// the rules below only test it.
win_first_call situation(int32_t seat) {
  C c{};
  c.seat = seat;
  c.dealer = seat == oya ? 1 : 0;
  c.ten = seat_player[seat].ten;
  policy_yakuhai_list(seat, c.yakuhai_list);
  c.pot_ten = policy_pot_ten();

  const tehai& h = seat_tehai[seat];
  // The estimate starts at 1 han for the win itself, plus the dora in melds.
  int32_t han = 1 + seat_naki[seat].dora_count;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (is_tile_code(h.hai[i])) han += A().dora_value[h.hai[i]] + h.aka[i];
  // The clamp keeps the table index in range 0 to 12; for example, 2 dora and a red five give han
  // 4, so 7700 becomes 9625, or 14437 for the dealer after integer division.
  c.win_han_estimate = han > 13 ? 13 : (han < 1 ? 1 : han);
  const int32_t base = kWinValue[c.win_han_estimate - 1];
  c.win_value = base + base / 4;
  if (c.dealer) c.win_value += c.win_value / 2;
  c.after_win = c.ten + c.win_value + c.pot_ten;

  // Both counts start at 4 and drop by one for each other seat strictly below. With 30000 against
  // 25000, 25000 and 40000 the rank is 2; with 25000 against 25000, 25000 and 30000 it stays 4.
  c.rank = 4;
  c.place_after_win = 4;
  bool all_equal = true;
  for (int32_t x = 0; x < SEATS; x++) {
    if (x == seat) continue;
    if (ten_of(x) < c.ten) c.rank--;
    if (ten_of(x) < c.after_win) c.place_after_win--;
    if (ten_of(x) != c.ten) all_equal = false;
  }
  if (all_equal) c.rank = 1;

  c.oya_left = policy_oya_left(seat);
  // The held copies of each of these thirteen codes, weighted by dora value; r24 subtracts this
  // sum from the seat's dora.
  for (int32_t t : {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37})
    c.yaochuu_dora += A().tehai_count[t] * A().dora_value[t];
  c.all_last = policy_all_last() ? 1 : 0;
  c.early_hand = !c.all_last && bakaze <= 1 ? 1 : 0;
  // Value-tile sets plus live value-tile pairs, the sum that r9, r10 and r21 to r27 test.
  c.value_tiles = A().yakuhai_sets + A().yakuhai_toitsu_live;
  c.riichi_at_table = policy_riichi_count(seat) > 0 ? 1 : 0;
  return c;
}

// ---- The rules ----

enum : int32_t {
  DECIDE = 0,         // flag 1, reason (when given), lines; the chain ends
  LINES_ONLY = 1,     // lines; the chain goes on
  SET_AND_GO_ON = 2,  // flag 1 and the reason; the chain goes on
  DECIDE_OFF = 3,     // flag 0 and the reason; the chain ends
};
constexpr int32_t REASON_KEPT = -1;

using win_first_test = bool (*)(const C&);
struct win_first_line {
  const char* text;
  win_first_test when;  // empty: always
};
struct win_first_rule {
  int32_t rule;
  int32_t reason;  // REASON_KEPT: the reason stays as it was
  win_first_test holds;
  int32_t effect;
  // Entries left out of a table row are zero-initialised, so their text is nullptr and apply skips
  // them.
  win_first_line lines[3];
};

bool trait4(const C& c) { return chara_has_trait(me(c).chara_id, CHARA_TRAIT_4); }
bool has_yakuhai_set(const C&) { return A().yakuhai_sets >= 1; }
bool no_yakuhai_set(const C&) { return A().yakuhai_sets < 1; }
bool plan_yakuhai(const C& c) { return me(c).ai_yaku == AI_YAKU_YAKUHAI; }
// At least one value-tile set, but the best, chiitoi and kokushi shanten are all 1 or more.
bool value_set_far_from_tenpai(const C&) {
  return A().yakuhai_sets >= 1 && A().shanten_best >= 1 && A().shanten_chiitoi >= 1 &&
         A().shanten_kokushi >= 1;
}
// A value tile held exactly twice with the number of visible copies in range.
bool yakuhai_pair_seen(const C& c, int32_t lo, int32_t hi) {
  // All five list entries are checked, so a pair of any of them is enough.
  for (int32_t t : c.yakuhai_list)
    if (A().tehai_count[t] == 2 && seen_public[t] >= lo && seen_public[t] <= hi) return true;
  return false;
}

bool r1(const C& c) { return trait4(c) && c.oya_left == 1; }
bool r2(const C& c) { return trait4(c) && c.rank <= 3; }
bool r3(const C& c) { return me(c).naki_open > 0; }
bool r4(const C& c) {
  // Every other seat must sit less than 3900 above after_win. With after_win 28000, a seat on
  // 31900 fails the test.
  return c.early_hand && !c.dealer &&
         each_other(c, [&](int32_t t) { return c.after_win + 3900 > t; });
}
bool r5(const C& c) { return c.oya_left == 1 && c.rank <= 3 && !c.dealer && A().toitsu_count >= 3; }
bool r6(const C& c) { return turn(c) >= 8 && c.oya_left == 1; }
bool r7(const C& c) { return turn(c) >= 8 && c.rank <= 3; }
bool r8(const C& c) {
  // Every other seat must sit more than 12000 below the seat's current points, not its points
  // after the win.
  return !c.dealer && !c.riichi_at_table &&
         each_other(c, [&](int32_t t) { return c.ten - 12000 > t; }) && A().shanten_best <= 2;
}
bool r9(const C& c) {
  if (!(c.early_hand && c.value_tiles >= 1)) return false;
  // The loop includes the seat itself, so all four scores must fall in 20000 to 29999.
  for (int32_t x = 0; x < SEATS; x++)
    if (ten_of(x) < 20000 || ten_of(x) >= 30000) return false;
  return true;
}
bool r10(const C& c) {
  // The rule only adds lines, so the chain goes on to the rules below.
  return c.early_hand && c.value_tiles >= 1 && (c.rank <= 3 || c.ten + c.pot_ten > 24000);
}
bool r11(const C& c) {
  return c.early_hand && A().shanten_best <= 3 && (c.rank <= 3 || c.ten + c.pot_ten > 24000);
}
bool r12(const C& c) {
  return c.oya_left == 1 && c.after_win >= 20000 && A().yakuhai_toitsu_live >= 1;
}
bool r13(const C& c) {
  return c.oya_left == 1 && some_other(c, [&](int32_t t) { return c.after_win > t; }) &&
         A().yakuhai_toitsu_live >= 1;
}
bool r14(const C& c) { return option.com_early_agari_first == 1 && c.oya_left == 1; }
// The honba count itself is added here, not 300 per honba.
bool r15(const C& c) {
  return c.rank == 1 && c.dealer && some_other(c, [&](int32_t t) { return t < 1500 + honba; });
}
bool r16(const C& c) {
  return c.rank == 1 && !c.dealer && some_other(c, [&](int32_t t) { return t < 1000 + honba; });
}
bool r17(const C& c) {
  const bool west_last = bakaze == 2 && (oya + 1) % SEATS == chiicha;
  // With bakaze 2 and chiicha the seat after oya, the rule never holds.
  if (!c.all_last || west_last) return false;
  for (int32_t x = 0; x < SEATS; x++)
    if (ten_of(x) >= 30000) return false;
  return true;
}
bool r18(const C&) { return bakaze >= 2 && (oya + 1) % SEATS != chiicha; }
bool r19(const C& c) { return c.dealer && yakuhai_pair_seen(c, 0, 1); }
bool r20(const C& c) {
  const int32_t y = me(c).ai_yaku;
  // The plan must name a yaku other than none, tanyao or yakuhai, and the hand must hold a value
  // tile in a meld, a set or a live pair.
  return y != AI_YAKU_NONE && y != AI_YAKU_TANYAO && y != AI_YAKU_YAKUHAI &&
         (seat_naki[c.seat].yakuhai_count >= 1 || A().yakuhai_sets >= 1 ||
          A().yakuhai_toitsu_live >= 1);
}
bool r21(const C& c) { return c.dealer && c.value_tiles >= 1 && c.value_tiles + A().dora_own >= 3; }
bool r22(const C& c) {
  return c.early_hand && c.oya_left == 1 && c.value_tiles >= 1 && c.value_tiles + A().dora_own >= 3;
}
bool r23(const C& c) {
  // dora_kanchan(2, 8) adds at most 1, so it can lift 2 to the 3 the rule needs.
  return c.early_hand && c.oya_left == 1 && c.value_tiles >= 1 &&
         c.value_tiles + A().dora_own + dora_kanchan(2, 8) >= 3;
}
bool r24(const C& c) {
  // Dora sitting on the codes summed in yaochuu_dora are taken back out, and the kanchan only
  // counts for ranks 3 to 7.
  return rule.kuitan == 1 && me(c).ai_yaku == AI_YAKU_TANYAO && c.early_hand && c.oya_left == 1 &&
         A().dora_own + dora_kanchan(3, 7) - c.yaochuu_dora >= 2;
}
bool r25(const C& c) {
  return c.rank == 4 && !c.dealer && c.value_tiles >= 1 &&
         some_other(c, [&](int32_t t) { return c.after_win > t; });
}
bool r26(const C& c) {
  return !c.dealer && A().shanten_best <= 2 && c.value_tiles >= 1 && !c.riichi_at_table &&
         each_other(c, [&](int32_t t) { return c.after_win > t; });
}
bool r27(const C& c) {
  return turn(c) <= 6 && !c.dealer && A().shanten_best <= 3 && c.value_tiles >= 1 &&
         !c.riichi_at_table && each_other(c, [&](int32_t t) { return c.after_win > t; });
}
bool r28(const C& c) {
  return A().shanten_best <= 2 && !c.riichi_at_table && c.ten >= 20000 &&
         each_other(c, [](int32_t t) { return t < 30000; });
}
bool r29(const C& c) { return c.oya_left == 1 && yakuhai_pair_seen(c, 2, 2); }
bool r30(const C& c) {
  const int32_t seat_wind = c.yakuhai_list[0];
  const int32_t round_wind = c.yakuhai_list[1];
  return (c.dealer || c.oya_left == 1) && A().tehai_count[seat_wind] == 2 &&
         seen_public[seat_wind] <= 2 && A().tehai_count[round_wind] == 2 &&
         seen_public[round_wind] <= 2;
}
bool r31(const C&) {
  // Any code held twice or more with a dora value counts, whether it forms a pair or a set.
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && A().tehai_count[t] >= 2 && A().dora_value[t] > 0) return true;
  return false;
}
// Dora that sit in a shape: dora in melds, number dora with a neighbour in hand, and a red
// five held beside its 4 or 6.
bool r32(const C& c) {
  // Counting is per hand slot, so a dora held twice beside a neighbour adds its value twice.
  int32_t n = seat_naki[c.seat].dora_count;
  const tehai& h = seat_tehai[c.seat];
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = h.hai[i];
    if (!tenpai_tiles::is_number(t) || A().dora_value[t] <= 0) continue;
    if (hai_near(A().tehai_count, t, -1) > 0 || hai_near(A().tehai_count, t, 1) > 0)
      n += A().dora_value[t];
  }
  // Each red five adds 1 when a 4 or 6 of its suit is held.
  for (int32_t five : {5, 15, 25})
    if (A().aka_held[five] != 0 && (A().tehai_count[five - 1] > 0 || A().tehai_count[five + 1] > 0))
      n++;
  return n >= 2;
}
bool tops_after_win(const C& c) {
  return each_other(c, [&](int32_t t) { return c.after_win > t; });
}
// In the East round the win must also reach 30000.
bool r33_east(const C& c) { return bakaze == 0 && c.after_win >= 30000 && tops_after_win(c); }
bool r33_later(const C& c) { return bakaze != 0 && tops_after_win(c); }
bool r34(const C& c) { return c.early_hand && c.pot_ten >= 2900; }
bool south_before_last(const C&) { return bakaze == 1 && (oya + 1) % SEATS != chiicha; }
bool r35(const C& c) {
  // After the win every other seat must be less than 2000 ahead; a seat 1999 ahead still passes.
  return south_before_last(c) && each_other(c, [&](int32_t t) { return c.after_win > t - 2000; });
}
bool r36(const C& c) { return south_before_last(c) && c.place_after_win < c.rank; }
bool r37(const C& c) {
  return bakaze == 1 && (oya + 2) % SEATS != chiicha && !c.dealer && c.rank == 3 &&
         some_other(c, [&](int32_t t) { return t > c.ten - 7700; });
}
bool r38(const C& c) { return c.all_last && c.rank == 4 && c.place_after_win < c.rank; }
bool r39(const C& c) {
  return c.all_last && c.rank <= 3 &&
         some_other(c, [&](int32_t t) { return t > c.ten + c.pot_ten + 16000; });
}
// Rules 40-42: just above one seat, below the other two, and the pot could reverse one gap.
bool close_third(const C& c) {
  return c.all_last && some_other(c, [&](int32_t t) { return c.ten > t; });
}
bool below_with_pot(const C& c, int32_t pot_side) {
  if (!close_third(c)) return false;
  for (int32_t k = 1; k < SEATS; k++) {
    // Only the seat at pot_side gets the margin of pot_ten + 1000. Because close_third needs some
    // seat below this one, that seat must be the pot-side seat. For example, with pot 1000, 25000
    // against 24500 passes, since 25000 < 26500.
    const int32_t margin = k == pot_side ? c.pot_ten + 1000 : 0;
    if (!(c.ten < ten_of(next_seat(c, k)) + margin)) return false;
  }
  return true;
}
// Rules 40 to 42 set the flag with their reason, and the chain goes on.
bool r40(const C& c) { return below_with_pot(c, 1); }
bool r41(const C& c) { return below_with_pot(c, 2); }
bool r42(const C& c) { return below_with_pot(c, 3); }
bool r43(const C& c) { return c.ten < 1000; }
bool r44(const C& c) {
  return c.all_last && c.rank == 4 && c.ten < 3000 &&
         each_other(c, [&](int32_t t) { return t > c.ten + 12000; });
}
bool r45(const C& c) { return c.all_last && c.rank == 1; }
bool r46(const C& c) {
  return c.all_last && c.rank == 2 && some_other(c, [&](int32_t t) { return t > c.ten + 8000; });
}
bool r47(const C& c) {
  return c.all_last && c.rank == 3 && each_other(c, [&](int32_t t) { return t > c.ten - 8000; });
}
// With DECIDE_OFF this rule ends the chain with the flag at 0.
bool r48(const C& c) {
  return c.dealer && me(c).naki_open == 0 &&
         each_other(c, [&](int32_t t) { return c.ten - 24000 > t; });
}
// Reached only when no earlier rule ended the chain, so any dealer still left gets the flag.
bool r49(const C& c) { return c.dealer == 1; }

// Rules 1 and 2 act on the flag as the previous analysis left it; the flag is cleared after them.
// clang-format off
constexpr win_first_rule kBeforeReset[] = {
    {1, REASON_KEPT, r1, DECIDE,
     {{"・親が残っているので、子は和了を優先する [キャラ特性]", nullptr},
      {"　他家が和了し点差がつくより、安くても和了し点差を詰める", nullptr}}},
    {2, REASON_KEPT, r2, DECIDE,
     {{"・4位以外は、和了を優先する [キャラ特性]", nullptr},
      {"　できるだけ3位以内を維持し、上位が狙える時だけ狙っていく", nullptr}}},
};
// clang-format on

// clang-format off
constexpr win_first_rule kRules[] = {
    {3, REASON_KEPT, r3, DECIDE, {{"・副露、得点より和了を優先させて打っていく", nullptr}}},
    {4, 94, r4, DECIDE,
     {{"・オーラス以外、子、和了で1位または1位と3900点以内になる", nullptr},
      {"　得点状況的に和了を優先させ、他家に和了させないことを考える", nullptr}}},
    {5, 98, r5, DECIDE,
     {{"・対子が3つ以上あるため、門前に拘らず副露も考えていく", nullptr},
      {"　親が残っているため、子は他家に和了をさせないことを考える", nullptr}}},
    {6, 80, r6, DECIDE, {{"・8巡目以降、親が残っている、得点より和了優先で考える", nullptr}}},
    {7, 81, r7, DECIDE, {{"・8巡目以降、4位ではない、得点より和了優先で考える", nullptr}}},
    {8, 82, r8, DECIDE,
     {{"・他家の立直なし、2シャンテン以内、子、1位で他家と12000点差以上", nullptr},
      {"　得点よりも和了を優先、得点を維持しつつ場を進めていく", nullptr}}},
    {9, 67, r9, DECIDE,
     {{"・オーラス以外、全員2万点以上3万点未満、役牌での和了が見込める", nullptr},
      {"　他家に和了され点差が開く前に、鳴いてでも和了を目指していく", nullptr}}},
    {10, REASON_KEPT, r10, LINES_ONLY,
     {{"・オーラス以外、3位以内または和了で25000点超える、役牌がある", has_yakuhai_set},
      {"・オーラス以外、3位以内または和了で25000点超える、役牌が狙える", no_yakuhai_set},
      {"　他家に和了され点差が開く前に、鳴いてでも和了を目指していく", nullptr}}},
    {11, REASON_KEPT, r11, LINES_ONLY,
     {{"・オーラス以外、3位以内または和了で25000点超える、3シャンテン以内", nullptr},
      {"　他家に和了され点差が開く前に、鳴いてでも和了を目指していく", nullptr}}},
    {12, 68, r12, DECIDE,
     {{"・親が残っている、和了で2万点以上、役牌での和了が見込める", nullptr},
      {"　他家に和了され点差が開く前に、鳴いてでも和了を目指していく", nullptr}}},
    {13, 69, r13, DECIDE,
     {{"・親が残っている、和了で3位以内、役牌での和了が見込める", nullptr},
      {"　他家に和了され点差が開く前に、鳴いてでも和了を目指していく", nullptr}}},
    {14, 1, r14, DECIDE, {}},
    {15, 3, r15, DECIDE, {}},
    {16, 4, r16, DECIDE, {}},
    {17, 90, r17, DECIDE, {}},
    {18, 2, r18, DECIDE, {}},
    {19, 92, r19, DECIDE, {}},
    {20, 14, r20, DECIDE, {{"・鳴けるなら鳴く、役牌と他の役が同時に狙っていける", nullptr}}},
    {21, 93, r21, DECIDE, {{"・親で役牌が確定し、3翻以上が狙える。鳴けるなら鳴いていく", has_yakuhai_set}}},
    {22, 94, r22, DECIDE, {}},
    {23, 89, r23, DECIDE, {{"・鳴けるなら鳴く、親が残っている、役牌とドラで3翻以上が狙える", nullptr}}},
    {24, 88, r24, DECIDE, {{"・鳴けるなら鳴く、親が残っている、食いタンでドラ2枚以上が狙える", nullptr}}},
    {25, 95, r25, DECIDE, {{"・子でラス、和了で3位以内になる。門前に拘らない", value_set_far_from_tenpai}}},
    {26, 96, r26, DECIDE, {}},
    {27, 96, r27, DECIDE, {}},
    {28, 97, r28, DECIDE, {}},
    {29, 10, r29, DECIDE, {}},
    {30, 11, r30, DECIDE, {}},
    {31, 20, r31, DECIDE, {{"・ドラの対子か刻子がある、門前に拘らず、手を進めていく", plan_yakuhai}}},
    {32, 21, r32, DECIDE, {}},
    {33, 31, r33_east, DECIDE, {}},
    {33, 32, r33_later, DECIDE, {}},
    {34, 41, r34, DECIDE, {}},
    {35, 42, r35, DECIDE, {}},
    {36, 43, r36, DECIDE, {}},
    {37, 49, r37, DECIDE, {}},
    {38, 50, r38, DECIDE, {}},
    {39, 55, r39, DECIDE, {}},
    {40, 51, r40, SET_AND_GO_ON, {}},
    {41, 52, r41, SET_AND_GO_ON, {}},
    {42, 53, r42, SET_AND_GO_ON, {}},
    {43, 60, r43, DECIDE, {}},
    {44, 61, r44, DECIDE, {}},
    {45, 71, r45, DECIDE, {}},
    {46, 72, r46, DECIDE, {}},
    {47, 73, r47, DECIDE, {}},
    {48, 80, r48, DECIDE_OFF, {}},
    {49, 81, r49, DECIDE, {}},
};
// clang-format on

// Applies one rule whose condition holds; true when the chain ends there.
bool apply(const C& c, const win_first_rule& r) {
  player& p = seat_player[c.seat];
  // LINES_ONLY leaves the flag as it is, DECIDE_OFF clears it, and DECIDE and SET_AND_GO_ON set it
  // to 1.
  p.ai_agari_first = r.effect == DECIDE_OFF ? 0 : (r.effect == LINES_ONLY ? p.ai_agari_first : 1);
  // A reason is written only when the row gives one and the row changes the flag.
  if (r.reason != REASON_KEPT && r.effect != LINES_ONLY) p.ai_agari_first_reason = r.reason;
  for (const win_first_line& l : r.lines)
    if (l.text != nullptr && (l.when == nullptr || l.when(c))) ai_explain_add(c.seat, l.text);
  return r.effect == DECIDE || r.effect == DECIDE_OFF;
}

}  // namespace

void ai_agari_first_decide(int32_t seat, int32_t mode) {
  (void)mode;
  // An out-of-range seat changes nothing.
  if (seat < 0 || seat >= SEATS) return;
  player& p = seat_player[seat];
  // During riichi or a pending riichi the flag and reason stay as they were.
  if (p.riichi == 1 || p.riichi_pending == 1) return;
  const C c = situation(seat);
  for (const win_first_rule& r : kBeforeReset)
    if (r.holds(c) && apply(c, r)) return;
  p.ai_agari_first = 0;
  // If no rule ends the chain, the flag is 0 unless rule 40, 41 or 42 set it on the way.
  for (const win_first_rule& r : kRules)
    if (r.holds(c) && apply(c, r)) return;
}
