// Block-merge pass: the decomposition can count more blocks than a hand can use; while the
// count is above five, fixed shapes that will merge into fewer blocks each lower it by one and
// adjust the pair count by the change they carry.
#include <cstring>

#include "ai/plan/analyze.h"

namespace {

constexpr int32_t kBlockReference = 5;

// The counts of number n of a suit; numbers outside 1-9 read as not held.
int32_t cnt(const int32_t* h, int32_t suit, int32_t n) {
  return (n >= 1 && n <= 9) ? hai_count_at(h, suit * 10 + n) : 0;
}

// In this pass a side is free when the number two beyond that end is not held.
enum : int8_t { SIDE_NONE, SIDE_EITHER, SIDE_BOTH, SIDE_LOW, SIDE_HIGH };

// A shape of counts ('*' = any) at start n, the numbers just outside it not held.
bool shape_at(const int32_t* h, int32_t suit, int32_t n, const char* pat, int8_t side) {
  const int32_t len = static_cast<int32_t>(std::strlen(pat));
  const int32_t last = n + len - 1;
  if (n < 1 || last > 9) return false;
  if (cnt(h, suit, n - 1) != 0 || cnt(h, suit, last + 1) != 0) return false;
  for (int32_t j = 0; j < len; j++)
    if (pat[j] != '*' && cnt(h, suit, n + j) != pat[j] - '0') return false;
  const bool low = cnt(h, suit, n - 2) == 0;
  const bool high = cnt(h, suit, last + 2) == 0;
  switch (side) {
    case SIDE_EITHER: return low || high;
    case SIDE_BOTH: return low && high;
    case SIDE_LOW: return low;
    case SIDE_HIGH: return high;
    default: return true;
  }
}

bool whole_suit(const int32_t* h, int32_t suit, const char* row, bool backwards) {
  for (int32_t n = 1; n <= 9; n++) {
    const char c = row[backwards ? 9 - n : n - 1];
    if (c != '*' && cnt(h, suit, n) != c - '0') return false;
  }
  return true;
}

struct merge_row {
  const char* pat;
  int8_t n_min, n_max;
  int8_t side;
  int8_t pair_change;
};

struct merge {
  int32_t& blocks;
  int32_t& pairs;
  // Each change lowers the blocks by one, and only while they are above five.
  bool lower(int32_t pair_change) {
    if (blocks <= kBlockReference) return false;
    blocks--;
    pairs += pair_change;
    return true;
  }
  bool done() const { return blocks <= kBlockReference; }
};

// A group that stops at its first match: suits in order, start numbers ascending, the rows
// in order at each number.
template <size_t N>
void first_match(merge& m, const int32_t* h, const merge_row (&rows)[N], bool needs_pairs = false) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 9; n++)
      for (const merge_row& r : rows) {
        if (n < r.n_min || n > r.n_max) continue;
        if (needs_pairs && m.pairs <= 0) return;
        if (shape_at(h, suit, n, r.pat, r.side)) {
          m.lower(r.pair_change);
          return;
        }
      }
}

// A group whose every match counts.
template <size_t N>
void every_match(merge& m, const int32_t* h, const merge_row (&rows)[N]) {
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t n = 1; n <= 9; n++)
      for (const merge_row& r : rows)
        if (n >= r.n_min && n <= r.n_max && shape_at(h, suit, n, r.pat, r.side)) m.lower(r.pair_change);
}

const char* const kWholeSuitV[] = {
    "012012011", "021012011", "120101012", "120101102", "120110102", "120110120",
    "120201012", "120201102", "121110102", "201011012", "210101012", "210102012",
};

const merge_row kW7[] = {
    {"201020102", 1, 1, SIDE_NONE, 1}, {"201020120", 1, 1, SIDE_NONE, 1}, {"201020201", 1, 1, SIDE_NONE, 2},
    {"201020210", 1, 1, SIDE_NONE, 2}, {"021020102", 1, 1, SIDE_NONE, 1}, {"102020102", 1, 1, SIDE_NONE, 2},
    {"012020102", 1, 1, SIDE_NONE, 2},
};
const merge_row kW8[] = {
    {"21020102*", 1, 1, SIDE_NONE, 1}, {"21020120*", 1, 1, SIDE_NONE, 1}, {"21020201*", 1, 1, SIDE_NONE, 2},
    {"21020210*", 1, 1, SIDE_NONE, 2}, {"*20102012", 1, 1, SIDE_NONE, 1}, {"*02102012", 1, 1, SIDE_NONE, 1},
    {"*10202012", 1, 1, SIDE_NONE, 2}, {"*01202012", 1, 1, SIDE_NONE, 2},
};
const merge_row kW4a[] = {
    {"12020102*", 1, 1, SIDE_NONE, 2}, {"12020120*", 1, 1, SIDE_NONE, 2},
    {"*20102021", 1, 1, SIDE_NONE, 2}, {"*02102021", 1, 1, SIDE_NONE, 2},
};
const merge_row kW4b[] = {
    {"12020201*", 1, 1, SIDE_NONE, 3}, {"12020210*", 1, 1, SIDE_NONE, 3},
    {"*10202021", 1, 1, SIDE_NONE, 3}, {"*01202021", 1, 1, SIDE_NONE, 3},
};

// Pair shapes on the stripped counts (step 4).
const merge_row kPairs1[] = {{"2020101", 1, 3, SIDE_BOTH, -1}, {"1010202", 1, 3, SIDE_BOTH, -1}};
const merge_row kPairs2[] = {{"20202", 1, 5, SIDE_BOTH, -1}};
const merge_row kPairs3[] = {{"220101", 1, 4, SIDE_BOTH, -1}, {"101022", 1, 4, SIDE_BOTH, -1}};
const merge_row kPairs4[] = {{"2202", 1, 6, SIDE_BOTH, -1}, {"2022", 1, 6, SIDE_BOTH, -1}};

// Groups on the real counts (step 5), each stopping at its first match.
const merge_row kReal1[] = {{"12121", 1, 5, SIDE_BOTH, 1}};
const merge_row kReal2[] = {{"121201", 1, 4, SIDE_BOTH, 1}, {"121204", 1, 4, SIDE_BOTH, 1}};
const merge_row kReal3[] = {{"102121", 1, 4, SIDE_BOTH, 1}, {"402121", 1, 4, SIDE_BOTH, 1}};
const merge_row kReal4[] = {{"1021201", 1, 3, SIDE_BOTH, 1}};
const merge_row kReal9[] = {{"021010102", 1, 1, SIDE_NONE, 0}, {"201010120", 1, 1, SIDE_NONE, 0}};
const merge_row kReal10[] = {{"22", 1, 8, SIDE_BOTH, -1}};
const merge_row kReal11[] = {{"22011", 1, 5, SIDE_BOTH, -1}, {"22111", 1, 5, SIDE_BOTH, -1},
                             {"11022", 1, 5, SIDE_BOTH, -1}, {"11122", 1, 5, SIDE_BOTH, -1}};
const merge_row kReal12[] = {{"220111", 1, 4, SIDE_BOTH, -1}, {"111022", 1, 4, SIDE_BOTH, -1}};
const merge_row kReal13[] = {{"212101", 1, 4, SIDE_NONE, 1}, {"101212", 1, 4, SIDE_NONE, 1}};
const merge_row kReal14[] = {{"012010212", 1, 1, SIDE_NONE, 0}, {"021010212", 1, 1, SIDE_NONE, 0},
                             {"212010120", 1, 1, SIDE_NONE, 0}, {"212010210", 1, 1, SIDE_NONE, 0}};

// Two-group codes p q r s with their pair change (step 3).
struct two_group_code {
  int8_t p, q, r, s;
  int8_t pair_change;
};
const two_group_code kCodes[] = {{2, 1, 1, 2, 0}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 1}, {1, 2, 2, 1, 2}};

void strip_sets(int32_t* h) {
  auto take = [h](int32_t suit, int32_t n, int32_t k) { h[suit * 10 + n] -= k; };
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t k = 0; k <= 4; k++) {
      if (cnt(h, suit, 1 + k) >= 3) take(suit, 1 + k, 3);
      if (cnt(h, suit, 9 - k) >= 3) take(suit, 9 - k, 3);
    }
  for (int32_t suit = 0; suit < 3; suit++)
    for (int32_t k = 0; k <= 4; k++)
      for (int32_t rep = 0; rep < 4; rep++) {
        if (cnt(h, suit, 1 + k) > 0 && cnt(h, suit, 2 + k) > 0 && cnt(h, suit, 3 + k) > 0)
          for (int32_t d = 0; d < 3; d++) take(suit, 1 + k + d, 1);
        if (cnt(h, suit, 9 - k) > 0 && cnt(h, suit, 8 - k) > 0 && cnt(h, suit, 7 - k) > 0)
          for (int32_t d = 0; d < 3; d++) take(suit, 9 - k - d, 1);
      }
}

// Step 3 on the stripped counts. Returns false once nothing can change any more.
bool two_group_codes(merge& m, const int32_t* h, const tehai& hand) {
  bool d_matched_before[3] = {false, false, false};
  for (const two_group_code& code : kCodes) {
    const char p = static_cast<char>('0' + code.p), q = static_cast<char>('0' + code.q);
    const char r = static_cast<char>('0' + code.r), s = static_cast<char>('0' + code.s);
    const char a[] = {p, q, '0', r, s, 0};
    const char b[] = {p, q, '0', r, '0', s, 0};
    const char c[] = {p, '0', q, '0', r, s, 0};
    const char d[] = {p, '0', q, '0', r, '0', s, 0};
    const struct {
      const char* pat;
      int32_t n_max;
      int8_t side;
    } tests[4] = {{a, 5, SIDE_EITHER}, {b, 4, SIDE_HIGH}, {c, 4, SIDE_LOW}, {d, 3, SIDE_EITHER}};
    bool d_matched[3] = {false, false, false};
    for (int32_t k = 0; k < 4; k++) {
      for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
        const int32_t t = hand.hai[slot];
        if (t <= 0 || t >= 30 || t % 10 == 0) continue;
        const int32_t suit = t / 10, n = t % 10;
        if (n > tests[k].n_max) continue;
        if (k == 0 && d_matched_before[suit]) continue;
        if (!shape_at(h, suit, n, tests[k].pat, tests[k].side)) continue;
        if (!m.lower(code.pair_change)) return false;
        if (k == 3) d_matched[suit] = true;
        break;
      }
    }
    std::memcpy(d_matched_before, d_matched, sizeof d_matched);
  }
  return !m.done();
}

}  // namespace

void ai_block_merge(int32_t seat) {
  if (seat < 0 || seat >= SEAT_RECORDS) return;
  ai_analysis_record& an = ai_analysis;
  merge m{an.block_count, an.toitsu_count};
  if (m.done()) return;
  const int32_t* real = an.tehai_count;

  // 1. Whole-suit rows, forwards and backwards.
  for (const char* row : kWholeSuitV) {
    for (int32_t suit = 0; suit < 3; suit++)
      if (whole_suit(real, suit, row, false)) {
        m.lower(0);
        break;
      }
    for (int32_t suit = 0; suit < 3; suit++)
      if (whole_suit(real, suit, row, true)) {
        m.lower(0);
        break;
      }
  }
  if (m.done()) return;

  // 2. Steps 3 and 4 look at what is left once the sets are taken out; the hand's own
  // counts stay as they are.
  int32_t stripped[HAI_CODES];
  std::memcpy(stripped, real, sizeof stripped);
  strip_sets(stripped);

  // 3. Two groups that merge into one block.
  if (!two_group_codes(m, stripped, seat_tehai[seat])) return;

  // 4. Pair shapes: every match counts.
  every_match(m, stripped, kPairs1);
  every_match(m, stripped, kPairs2);
  every_match(m, stripped, kPairs3);
  every_match(m, stripped, kPairs4);
  if (m.done()) return;

  // 5. Shapes of the real counts.
  first_match(m, real, kReal1);
  first_match(m, real, kReal2);
  first_match(m, real, kReal3);
  first_match(m, real, kReal4);
  first_match(m, real, kW7);
  first_match(m, real, kW8);
  first_match(m, real, kW4a);
  first_match(m, real, kW4b, true);
  first_match(m, real, kReal9);
  first_match(m, real, kReal10);
  first_match(m, real, kReal11);
  first_match(m, real, kReal12);
  first_match(m, real, kReal13);
  first_match(m, real, kReal14);
}
