// Shape counters of the analysis: places in the three number suits where the copy counts of
// consecutive numbers form a given shape. A shape is written as its counts from low to high
// ("21" = a pair of n and a single n + 1); the numbers just outside it must not be held.
#include <bit>
#include <cstring>

#include "ai/plan/analyze.h"

namespace {

// One suit's counts by number, padded so that windows reaching past 1 or 9 read "not held";
// the same counts as 4-bit cells (number n in cell n, cells 0 and 10-15 empty) so that a
// shape and the empty numbers around it compare at once (a count outside 0-9 is no digit of
// any shape: its cell reads 15); and, as bits by number, where a stretch of held numbers
// begins and ends. Every shape begins and ends with a held number and must have nothing held
// just outside it, so it can only start where a stretch begins and end where one ends.
constexpr int32_t kPad = 6;
struct suit_view {
  int32_t c[9 + 2 * kPad];
  uint64_t cells;
  uint32_t begins, ends;
  int32_t at(int32_t n) const { return c[n + kPad]; }
};

void fill_view(suit_view& v, int32_t suit) {
  std::memset(v.c, 0, sizeof v.c);
  v.cells = 0;
  for (int32_t n = 1; n <= 9; n++) {
    const int32_t c = hai_count_at(ai_analysis.tehai_count, suit * 10 + n);
    v.c[n + kPad] = c;
    v.cells |= static_cast<uint64_t>(c >= 0 && c <= 9 ? c : 15) << (4 * n);
  }
  v.begins = v.ends = 0;
  for (int32_t n = 1; n <= 9; n++) {
    if (v.at(n) == 0) continue;
    if (v.at(n - 1) == 0) v.begins |= 1u << n;
    if (v.at(n + 1) == 0) v.ends |= 1u << n;
  }
}

// How free a side of a shape must be. The side is the number two beyond that end.
enum : int8_t {
  SIDE_ANY = 0,
  SIDE_FREE = 1,       // not held (or outside 1-9)
  SIDE_FREE_PLUS = 2,  // or an isolated triplet there
  SIDE_FREE_PLUS2 = 3, // or an isolated [1 1] or [1 1 1] running away from the shape
};

struct shape_row {
  // The counts as written, as cells with an empty cell before and after, and the mask of
  // those cells; the start numbers that keep the shape within 1-9, as bits (all known when
  // the program is compiled).
  uint64_t cells = 0, mask = 0;
  uint32_t starts = 0;
  int8_t len = 0;
  int8_t low, high;     // side requirements
  bool either;          // true: one free side is enough

  // first, last: the range of start numbers the shape is looked for at.
  constexpr shape_row(const char* counts, int8_t first, int8_t last, int8_t low_side, int8_t high_side,
                      bool one_side)
      : low(low_side), high(high_side), either(one_side) {
    while (counts[len] != 0) {
      cells |= static_cast<uint64_t>(counts[len] - '0') << (4 * (len + 1));
      len++;
    }
    if (len == 0 || counts[0] == '0' || counts[len - 1] == '0') throw "a shape begins and ends with a held number";
    mask = (uint64_t{1} << (4 * (len + 2))) - 1;
    for (int32_t n = first < 1 ? 1 : first; n <= last && n + len - 1 <= 9; n++) starts |= 1u << n;
  }
};

bool side_ok(const suit_view& v, int32_t p, int32_t dir, int32_t level) {
  if (level == SIDE_ANY || v.at(p) == 0) return true;
  if (level >= SIDE_FREE_PLUS && v.at(p) == 3 && v.at(p + dir) == 0) return true;
  if (level >= SIDE_FREE_PLUS2 && v.at(p) == 1 && v.at(p + dir) == 1) {
    if (v.at(p + 2 * dir) == 0) return true;
    if (v.at(p + 2 * dir) == 1 && v.at(p + 3 * dir) == 0) return true;
  }
  return false;
}

// n is one of r.starts, so the shape lies within 1-9.
bool row_at(const suit_view& v, const shape_row& r, int32_t n) {
  const int32_t last = n + r.len - 1;
  // Cells n - 1 .. last + 1: the shape with nothing held just outside it.
  if ((v.cells >> (4 * (n - 1)) & r.mask) != r.cells) return false;
  const bool low = side_ok(v, n - 2, -1, r.low);
  const bool high = side_ok(v, last + 2, +1, r.high);
  return r.either ? (low || high) : (low && high);
}

template <size_t N>
int32_t count_rows(const suit_view (&views)[3], const shape_row (&rows)[N]) {
  int32_t total = 0;
  for (const suit_view& v : views)
    for (const shape_row& r : rows)
      for (uint32_t at = v.begins & (v.ends >> (r.len - 1)) & r.starts; at != 0; at &= at - 1)
        total += row_at(v, r, std::countr_zero(at));
  return total;
}

constexpr int8_t A = SIDE_ANY, F = SIDE_FREE, P = SIDE_FREE_PLUS, PP = SIDE_FREE_PLUS2;

constexpr shape_row k11Inner[] = {{"11", 2, 7, A, A, false}};
constexpr shape_row k21[] = {{"21", 1, 8, A, A, false}, {"12", 1, 8, A, A, false},
                             {"24", 1, 8, A, A, false}, {"42", 1, 8, A, A, false}};
constexpr shape_row k21Inner[] = {{"21", 2, 7, A, A, false}, {"12", 2, 7, A, A, false},
                                  {"24", 2, 7, A, A, false}, {"42", 2, 7, A, A, false}};
constexpr shape_row k21OpenInner[] = {{"21", 2, 7, PP, PP, true}, {"12", 2, 7, PP, PP, true},
                                      {"24", 2, 7, PP, PP, true}, {"42", 2, 7, PP, PP, true}};
constexpr shape_row k21Far[] = {{"21", 1, 8, PP, PP, false}, {"12", 1, 8, PP, PP, false},
                                {"24", 1, 8, PP, PP, false}, {"42", 1, 8, PP, PP, false}};
constexpr shape_row k201[] = {
    {"201", 1, 7, A, A, false},       {"102", 1, 7, A, A, false},
    {"2013", 1, 6, A, A, false},      {"3102", 1, 6, A, A, false},
    {"2011113", 1, 3, A, A, false},   {"2013111", 1, 3, A, A, false},  // [2 0 1 x 1 1 y], x, y odd, x + y = 4
    {"3111102", 1, 3, A, A, false},   {"1113102", 1, 3, A, A, false},  // and its mirror
    {"201111", 1, 4, A, A, false},    {"111102", 1, 4, A, A, false},
    {"20211", 1, 5, A, A, false},     {"11202", 1, 5, A, A, false},
    {"201111111", 1, 1, A, A, false}, {"111111102", 1, 1, A, A, false},
};
constexpr shape_row k201Far[] = {{"201", 1, 7, P, P, false}, {"102", 1, 7, P, P, false}};
constexpr shape_row k2101[] = {{"2101", 1, 6, P, A, false}, {"1012", 1, 6, A, P, false}};
constexpr shape_row k2101Far[] = {{"2101", 1, 6, F, F, false}, {"1012", 1, 6, F, F, false}};
constexpr shape_row k123[] = {{"123", 1, 7, A, A, false}, {"321", 1, 7, A, A, false}};
constexpr shape_row k132[] = {{"132", 1, 7, A, A, false},    {"231", 1, 7, A, A, false},
                              {"231111", 1, 4, A, A, false}, {"111132", 1, 4, A, A, false},
                              {"132111", 1, 4, A, A, false}, {"111231", 1, 4, A, A, false}};
constexpr shape_row k21111[] = {
    {"11112", 1, 5, A, A, false},    {"21111", 1, 5, A, A, false},     // [x 1 1 1 y], x + y = 3
    {"11111112", 1, 2, A, A, false}, {"21111111", 1, 2, A, A, false},  // [x 1 1 1 1 1 1 y]
    {"2111211", 1, 3, A, A, false},  {"1111311", 1, 3, A, A, false},   // [x 1 1 1 y 1 1], y >= 2
    {"1121112", 1, 3, A, A, false},  {"1131111", 1, 3, A, A, false},   // [1 1 y 1 1 1 x]
    {"211221", 1, 4, A, A, false},   {"111231", 1, 4, A, A, false},    // [x 1 1 2 y 1], y >= 2
    {"122112", 1, 4, A, A, false},   {"132111", 1, 4, A, A, false},    // [1 y 2 1 1 x]
    {"21222", 1, 5, A, A, false},    {"11223", 1, 5, A, A, false},     // [x 1 2 2 y], y >= 2
    {"22212", 1, 5, A, A, false},    {"32211", 1, 5, A, A, false},     // [y 2 2 1 x]
};
constexpr shape_row k211111[] = {{"211111", 1, 4, A, A, false}, {"211131", 1, 4, A, A, false},
                                 {"111112", 1, 4, A, A, false}, {"131112", 1, 4, A, A, false}};
constexpr shape_row k112111[] = {{"112111", 1, 4, A, A, false}, {"111211", 1, 4, A, A, false}};
constexpr shape_row k2211[] = {{"2211", 1, 6, A, A, false}, {"1122", 1, 6, A, A, false}};
constexpr shape_row k2211Inner[] = {{"2211", 2, 6, A, A, false}, {"1122", 1, 5, A, A, false}};
constexpr shape_row k12111[] = {
    {"11121", 1, 5, A, A, false},    {"12111", 1, 5, A, A, false},     // [1 x 1 y 1], x + y = 3
    {"11111121", 1, 2, A, A, false}, {"12111111", 1, 2, A, A, false},  // [1 x 1 1 1 1 y 1]
    {"1112211", 1, 3, A, A, false},  {"1211211", 1, 3, A, A, false},   // [1 x 1 y 2 1 1]
    {"1121121", 1, 3, A, A, false},  {"1122111", 1, 3, A, A, false},   // [1 1 2 x 1 y 1]
    {"121221", 1, 4, A, A, false},   {"111321", 1, 4, A, A, false},    // [1 x 1 y 2 1], y >= 2
    {"122121", 1, 4, A, A, false},   {"123111", 1, 4, A, A, false},    // [1 2 y 1 x 1]
    {"12222", 1, 5, A, A, false},    {"11232", 1, 5, A, A, false},     // [1 x 2 y 2], y >= 2
    {"22221", 1, 5, A, A, false},    {"23211", 1, 5, A, A, false},     // [2 y 2 x 1]
};
constexpr shape_row k1131[] = {{"1131", 1, 6, A, A, false}, {"1311", 1, 6, A, A, false}};
constexpr shape_row k11121111[] = {{"11121111", 1, 2, A, A, false}, {"11112111", 1, 2, A, A, false}};
constexpr shape_row k11111[] = {{"11111", 1, 5, A, A, false}};
constexpr shape_row k1211[] = {{"1211", 1, 6, A, A, false}, {"1121", 1, 6, A, A, false}};
constexpr shape_row k122[] = {{"122", 1, 7, A, A, false}, {"221", 1, 7, A, A, false}};
constexpr shape_row k122Inner[] = {{"122", 1, 6, A, A, false}, {"221", 2, 7, A, A, false}};
constexpr shape_row k212[] = {{"212", 1, 7, A, A, false}};
constexpr shape_row k1212[] = {{"1212", 2, 6, P, A, false}, {"2121", 1, 5, A, P, false}};
constexpr shape_row k1212111[] = {{"1212111", 2, 3, F, F, false}, {"1112121", 1, 2, F, F, false}};
constexpr shape_row k1211112[] = {{"1211112", 2, 3, F, F, false}, {"2111121", 1, 2, F, F, false}};
constexpr shape_row k1111212[] = {{"1111212", 2, 3, F, F, false}, {"2121111", 1, 2, F, F, false}};
constexpr shape_row k111102111[] = {{"111102111", 1, 1, A, A, false}, {"111201111", 1, 1, A, A, false}};
constexpr shape_row k1111Far[] = {{"1111", 1, 6, P, P, false}};
constexpr shape_row k1111111Far[] = {{"1111111", 1, 3, F, F, false}};
constexpr shape_row kRunGap[] = {{"11110111", 1, 2, A, A, false}, {"11101111", 1, 2, A, A, false},
                                 {"1111011", 1, 3, A, A, false},  {"1101111", 1, 3, A, A, false}};
constexpr shape_row k112[] = {{"112", 2, 7, A, A, false}, {"211", 1, 6, A, A, false}};
constexpr shape_row k112Open[] = {{"112", 2, 7, A, F, false}, {"211", 1, 6, F, A, false}};
constexpr shape_row k103Open[] = {{"103", 1, 7, P, A, false}, {"301", 1, 7, A, P, false}};
constexpr shape_row k13Open[] = {{"13", 1, 8, P, A, false},
                                 {"31", 1, 8, A, P, false},
                                 {"111013", 1, 4, A, A, false},
                                 {"310111", 1, 4, A, A, false}};
constexpr shape_row k1301Far[] = {{"1301", 1, 6, F, F, false}, {"1031", 1, 6, F, F, false}};
constexpr shape_row k1111InnerFar[] = {{"1111", 2, 5, P, P, false}, {"1111111", 2, 2, A, A, false}};
constexpr shape_row k121Far[] = {{"121", 2, 6, P, P, false},
                                 {"121011", 2, 4, F, A, false},  // [1 2 1 x 1 1]: the [1 2 1] end free
                                 {"121111", 2, 4, F, A, false},
                                 {"110121", 1, 3, A, F, false},  // [1 1 x 1 2 1]
                                 {"111121", 1, 3, A, F, false}};

}  // namespace

void ai_count_shapes() {
  ai_analysis_record& a = ai_analysis;
  suit_view views[3];
  for (int32_t s = 0; s < 3; s++) fill_view(views[s], s);

  // One-number shapes.
  a.shape_single = a.shape_single_far = a.shape_pair_open = a.shape_pair_far = a.shape_triplet = 0;
  a.shape_dora_single = a.shape_penchan = a.shape_penchan_far = 0;
  for (int32_t s = 0; s < 3; s++) {
    const suit_view& v = views[s];
    for (int32_t n = 1; n <= 9; n++) {
      const int32_t c = v.at(n);
      if (c == 0 || v.at(n - 1) != 0 || v.at(n + 1) != 0) continue;
      const bool far = v.at(n - 2) == 0 && v.at(n + 2) == 0;
      if (c == 1 || c == 4) {
        a.shape_single++;
        if (far) a.shape_single_far++;
      }
      if (c == 2) {
        const bool low = side_ok(v, n - 2, -1, SIDE_FREE_PLUS);
        const bool high = side_ok(v, n + 2, +1, SIDE_FREE_PLUS);
        if (low || high) a.shape_pair_open++;
        if (low && high) a.shape_pair_far++;
      }
      if (c == 3) a.shape_triplet++;
      const int32_t t = s * 10 + n;
      if (c == 1 && far && n >= 2 && n <= 8 && (a.dora_value[t] > 0 || a.aka_held[t] != 0)) a.shape_dora_single++;
    }
    if (v.at(1) == 1 && v.at(2) == 1 && v.at(3) == 0) {
      a.shape_penchan++;
      if (v.at(4) == 0) a.shape_penchan_far++;
    }
    if (v.at(9) == 1 && v.at(8) == 1 && v.at(7) == 0) {
      a.shape_penchan++;
      if (v.at(6) == 0) a.shape_penchan_far++;
    }
  }

  a.shape_11_inner = count_rows(views, k11Inner);
  a.shape_21 = count_rows(views, k21);
  a.shape_21_inner = count_rows(views, k21Inner);
  a.shape_21_open_inner = count_rows(views, k21OpenInner);
  a.shape_21_far = count_rows(views, k21Far);
  a.shape_201 = count_rows(views, k201);
  a.shape_201_far = count_rows(views, k201Far);
  a.shape_2101 = count_rows(views, k2101);
  a.shape_2101_far = count_rows(views, k2101Far);
  a.shape_123 = count_rows(views, k123);
  a.shape_132 = count_rows(views, k132);
  a.shape_21111 = count_rows(views, k21111);
  a.shape_211111 = count_rows(views, k211111);
  a.shape_112111 = count_rows(views, k112111);
  a.shape_2211 = count_rows(views, k2211);
  a.shape_2211_inner = count_rows(views, k2211Inner);
  a.shape_12111 = count_rows(views, k12111);
  a.shape_1131 = count_rows(views, k1131);
  a.shape_11121111 = count_rows(views, k11121111);
  a.shape_11111 = count_rows(views, k11111);
  a.shape_1211 = count_rows(views, k1211);
  a.shape_122 = count_rows(views, k122);
  a.shape_122_inner = count_rows(views, k122Inner);
  a.shape_212 = count_rows(views, k212);
  a.shape_1212 = count_rows(views, k1212);
  a.shape_1212111 = count_rows(views, k1212111);
  a.shape_1211112 = count_rows(views, k1211112);
  a.shape_1111212 = count_rows(views, k1111212);
  a.shape_111102111 = count_rows(views, k111102111);
  a.shape_1111_far = count_rows(views, k1111Far);
  a.shape_1111111_far = count_rows(views, k1111111Far);
  a.shape_run_gap = count_rows(views, kRunGap);
  a.shape_112 = count_rows(views, k112);
  a.shape_112_open = count_rows(views, k112Open);
  a.shape_103_open = count_rows(views, k103Open);
  a.shape_13_open = count_rows(views, k13Open);
  a.shape_1301_far = count_rows(views, k1301Far);
  a.shape_1111_inner_far = count_rows(views, k1111InnerFar);
  a.shape_121_far = count_rows(views, k121Far);
}
