// Riichi rows 62-66: hands that one exchanged tile would make worth much more stay dama to
// wait for it: a flush one tile away, four concealed triplets (or three and all triplets) one
// tile away, and cheap hands one tile from a mixed or pure outside hand with a three-colour run.
#include <iterator>

#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"

namespace {

using namespace riichi_terms;
using S = riichi_situation;

bool han_1_or_less(const S& s) { return rec(s).han_max <= 1; }

// ---- Row 62: one tile from a flush ----

bool single_wait_alone(const S& s) { return rec(s).machi_kinds == 1 && rec(s).machi_type == 1; }
bool row62_flush(const S& s) {
  int32_t c[4];
  suit_counts(s.seat, c);
  return single_wait_alone(s) && (c[0] == 12 || c[1] == 12 || c[2] == 12);
}
bool row62_half_flush(const S& s) {
  int32_t c[4];
  suit_counts(s.seat, c);
  return single_wait_alone(s) && (c[0] + c[3] == 12 || c[1] + c[3] == 12 || c[2] + c[3] == 12);
}

// ---- Row 63: one tile from four concealed triplets ----

// Pairs and triplets of the hand for row 63: 34 when three pairs and two triplets (melds
// counted as triplets), 135 when one pair and three triplets, 0 otherwise. Few seen copies of
// the single tiles (other than the discard, which must be held once) and at most one dora
// among the pairs and triplets.
int32_t concealed_triplets_code(const S& s) {
  const tehai& h = seat_tehai[s.seat];
  const int32_t slot = h.discard_slot;
  const int32_t discard = slot >= 0 && slot < TEHAI_SLOTS ? h.hai[slot] : 0;
  int32_t seen_singles = 0, pairs = 0, triplets = 0, dora_in_sets = 0;
  for (int32_t t = 1; t <= 37; t++) {
    if (t % 10 == 0) continue;
    const int32_t n = held(t);
    if (n == 1 && shown(t) >= 1 && t != discard) seen_singles += shown(t);
    if (n == 2 && shown(t) < 2) {
      pairs++;
      dora_in_sets += 2 * dora(t) + aka(t);
    }
    if (n == 3) {
      triplets++;
      dora_in_sets += 3 * dora(t) + aka(t);
    }
  }
  triplets += me(s).naki_count;
  if (!(dora_in_sets <= 1 && seen_singles <= 1 && held(discard) == 1)) return 0;
  if (pairs == 3 && triplets == 2) return 34;
  if (pairs == 1 && triplets == 3) return 135;
  return 0;
}
bool row63_four(const S& s) { return concealed_triplets_code(s) == 34; }
bool row63_three(const S& s) { return concealed_triplets_code(s) == 135; }

// ---- Rows 64-66: the exchange counts ----

constexpr int32_t kYaochuu[] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

struct exchange_count {
  int32_t c[HAI_CODES];

  explicit exchange_count(int32_t seat) { hand_counts(seat, c); }
  // The ranks a, a+1, a+2 of suit s are all still held: take one of each.
  bool take_run(int32_t s, int32_t a) {
    if (suit_rank(c, s, a) < 1 || suit_rank(c, s, a + 1) < 1 || suit_rank(c, s, a + 2) < 1) return false;
    for (int32_t k = 0; k < 3; k++) c[s * 10 + a + k]--;
    return true;
  }
  // When the run from rank a is held in all three suits: one of each of the nine.
  void take_three_colour_run(int32_t a) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t k = 0; k < 3; k++)
        if (suit_rank(c, s, a + k) < 1) return;
    for (int32_t s = 0; s < 3; s++) take_run(s, a);
  }
  // One run from rank a of the first suit that still holds it.
  void take_first_run(int32_t a) {
    for (int32_t s = 0; s < 3; s++)
      if (take_run(s, a)) return;
  }
  // n copies of the first terminal or honour of the list with n or more left.
  void take_first_yaochuu(int32_t n) {
    for (int32_t t : kYaochuu)
      if (c[t] >= n) {
        c[t] -= n;
        return;
      }
  }
  int32_t left() const {
    int32_t n = 0;
    for (int32_t v : c) n += v;
    return n;
  }
};

bool cheap_closed(const S& s) { return me(s).naki_count == 0 && rec(s).han_max <= 1; }

// The hand holds ranks a and b of one suit.
bool holds_pair_of_ranks(int32_t a, int32_t b) {
  for (int32_t s = 0; s < 3; s++)
    if (suit_rank(ai_analysis.tehai_count, s, a) >= 1 && suit_rank(ai_analysis.tehai_count, s, b) >= 1)
      return true;
  return false;
}

bool row64(const S& s) {
  if (!cheap_closed(s)) return false;
  exchange_count x(s.seat);
  x.take_three_colour_run(1);
  x.take_three_colour_run(7);
  x.take_first_run(1);
  x.take_first_run(7);
  x.take_first_yaochuu(3);
  return x.left() == 2;
}
bool row65(const S& s) {
  if (!cheap_closed(s)) return false;
  exchange_count x(s.seat);
  x.take_three_colour_run(1);
  x.take_first_yaochuu(2);
  return x.left() == 2 && holds_pair_of_ranks(1, 4);
}
bool row66(const S& s) {
  if (!cheap_closed(s)) return false;
  exchange_count x(s.seat);
  x.take_three_colour_run(7);
  x.take_first_yaochuu(2);
  return x.left() == 2 && holds_pair_of_ranks(6, 9);
}

// clang-format off
constexpr riichi_row kRows[] = {
    {62, 401, row62_flush, 0, {{"・1枚入れ替えれば、清一色になる。立直せずに染めれる牌を待つ", nullptr}}},
    {62, 402, row62_half_flush, 0, {{"・1枚入れ替えれば、混一色になる。立直せずに染めれる牌を待つ", nullptr}}},
    {63, 34, row63_four, 0,
     {{"・1枚入れ替われば四暗刻、または、三暗刻＋対々和が狙える", nullptr},
      {"　立直しても裏ドラがなければ安いので、立直せず手替わりを待つ", han_1_or_less}}},
    {63, 135, row63_three, 0,
     {{"・1枚入れ替われば四暗刻が狙える", nullptr},
      {"　立直しなくても三暗刻であがれるため、立直せず手替わりを待つ", nullptr}}},
    {64, 136, row64, 0, {{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する", nullptr}}},
    {65, 137, row65, 0, {{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する", nullptr}}},
    {66, 137, row66, 0, {{"・1枚入れ替われば、得点が高くなる。立直せずに変化を期待する", nullptr}}},
};
// clang-format on

}  // namespace

constinit const riichi_row_block riichi_rows_exchange = {kRows, static_cast<int32_t>(std::size(kRows)),
                                                         nullptr};
