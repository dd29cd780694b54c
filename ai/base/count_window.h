// Count windows: the rows of required tile counts with which the AI recognises a shape of one
// suit, written in a notation that reads like the rule tables the rows come from, and the one
// guarded way to read a per-tile array a few ranks away from a tile.
//
// == Reading near a tile ==
//   hai_near(ai_analysis.tehai_count, t, -2)   copies of the tile two ranks below t
//   suit_rank(ai_analysis.dora_value, 1, 9)    dora value of the 9 of circles
// A rank outside 1-9 of t's own suit reads 0 ("not held", "not a dora"): a 9 is never next to
// the next suit's 1, and a window that reaches past an end of the suit reads 0 there. For an
// honour t the neighbours are the honour codes, and a code outside 31-37 reads 0. A t that is
// no tile code reads 0 everywhere. Nothing outside 0-37 is ever indexed.
//
// == The notation ==
// A row lists required counts of consecutive ranks, lowest rank first. Cells are separated by
// commas and/or spaces:
//   0 1 2 3 4     exactly that count
//   1|4  0|3      any of the listed counts (1|4: held once or four times; 0|2|3 ...)
//   1+  2+        at least that many
//   <=1  ≤1       at most that many
//   any           no condition
//   [1]           brackets mark the candidate's own cell (checked against the position)
// A row is placed in one of three ways:
//   around the candidate t:  "from t-1: 0, 1|4, 0, 3, 1, 0"     (t-1 holds 0, t holds 1|4, ...)
//                            "from t-2: 0, 0|3, [1], 2, 0"
//                            "t-4..t+1: 0, 1, 2, 1, 2, 0"
//                            "ranks r-4 to r+1: 0, 1, 1, 1, 1, 0"  (r is the candidate's rank)
//   at fixed ranks:          "1+ 1+ 1+ 0 at 1-4, or mirrored"
//                            "exactly 1 1 1 1 1 0 1 0 1 at 1-9, or mirrored"
//                            "ranks 1-9: 1, 2, 0, 1, 1, 0, 1, 0, 0"   "ranks 4 to 9: 0, 0, 1, ..."
//   at a rank given later:   "0 1+ 1+ 1+ 0"    (the caller names the first rank: "from n - 1")
// "exactly" is allowed for readability and changes nothing (every number is exact). A span
// written with the row ("t-4..t+1", "at 1-4") must hold as many cells as the row has.
//
// The mirror of a row is the same row read from the other end of the suit: a cell for t + k
// applies to t - k, a cell for rank k to rank 10 - k. mirror(w) builds it, so a rule lists the
// forward form only; "or mirrored" on a row asks the readers below to try both readings.
//
// Shape vectors (for ai_shape_match) are nine cells for ranks 1-9, each an exact count 0-4 or
// any (SHAPE_ANY); "then any" fills the rest:
//   shape("1, 0, 4, 1, 1, 0, any, any, any")      shape("1, 1, 0, then any")
//
// window(...) and shape(...) run at compile time: a row that does not parse, or whose span
// disagrees with its cells, does not compile.
//
//   static constexpr count_window A = window("from t-1: 0, 1|4, 0, 1, 1, 0, 0");
//   if (window_holds(ai_analysis.tehai_count, t, A)) ...          // forward, at t
//   if (window_holds(ai_analysis.tehai_count, t, mirror(A))) ...  // mirrored, at t
//   static constexpr count_window P = window("0 1 2 1 0");
//   if (suit_shows_from(ai_analysis.tehai_count, suit, s - 1, P)) ...
//   if (hand_shows(ai_analysis.tehai_count, window("1+ 1+ 1+ 0 at 1-4, or mirrored"))) ...
#pragma once
#include <array>
#include <cstdint>

#include "state/tiles.h"

// ---- Guarded reading near a tile ----

// The entry of a per-tile array (38 entries by tile code) for the tile k ranks from t in t's
// own suit (for an honour: the code t + k among 31-37); 0 outside.
constexpr int32_t hai_near(const int32_t* per_hai, int32_t t, int32_t k) {
  if (t <= 0 || t >= HAI_CODES || t % 10 == 0) return 0;  // no tile code
  if (t > 30) {
    const int32_t c = t + k;
    return (c >= 31 && c <= 37) ? per_hai[c] : 0;
  }
  const int32_t r = t % 10 + k;
  return (r >= 1 && r <= 9) ? per_hai[t + k] : 0;
}

// The entry for rank r of number suit s (0 characters, 1 circles, 2 bamboos); 0 outside.
constexpr int32_t suit_rank(const int32_t* per_hai, int32_t s, int32_t r) {
  return (s >= 0 && s <= 2 && r >= 1 && r <= 9) ? per_hai[s * 10 + r] : 0;
}

// ---- Rows ----

constexpr int32_t COUNT_ROW_MAX = 12;

// A cell is the set of counts it accepts: bit c for count c (0-4).
constexpr uint8_t CELL_ANY = 0x1F;
constexpr uint8_t cell_exact(int32_t n) { return static_cast<uint8_t>(1u << n); }
constexpr uint8_t cell_at_least(int32_t n) { return static_cast<uint8_t>(CELL_ANY & (CELL_ANY << n)); }
constexpr uint8_t cell_at_most(int32_t n) { return static_cast<uint8_t>((2u << n) - 1u); }
// Counts above 4 read as 4 (never in a hand), below 0 as 0.
constexpr bool cell_holds(uint8_t cell, int32_t count) {
  const int32_t c = count < 0 ? 0 : (count > 4 ? 4 : count);
  return ((cell >> c) & 1u) != 0;
}

enum : int8_t {
  ROW_FROM_T = 0,   // start is an offset from the candidate t
  ROW_AT_RANK = 1,  // start is a rank 1-9 of the suit
  ROW_FREE = 2,     // the reader names the first rank
};

struct count_window {
  int8_t anchor = ROW_FREE;
  int8_t start = 0;
  int8_t len = 0;
  int8_t or_mirrored = 0;  // the readers also try the mirrored reading
  uint8_t cell[COUNT_ROW_MAX] = {};
  constexpr bool operator==(const count_window&) const = default;
};

// The same row read from the other end of the suit.
constexpr count_window mirror(const count_window& w) {
  count_window m = w;
  for (int32_t i = 0; i < w.len; i++) m.cell[i] = w.cell[w.len - 1 - i];
  if (w.anchor == ROW_FROM_T) m.start = static_cast<int8_t>(-(w.start + w.len - 1));
  if (w.anchor == ROW_AT_RANK) m.start = static_cast<int8_t>(10 - (w.start + w.len - 1));
  return m;
}

// ---- Shape vectors ----

constexpr int32_t SHAPE_ANY = 9;      // a shape_vector cell that accepts any count
constexpr int32_t SUB_MIRRORED = 10;  // added to a detail code for a mirrored match
// Required counts of ranks 1-9 (index 0 is rank 1), each 0-4 or SHAPE_ANY.
using shape_vector = std::array<int32_t, 9>;

// The vector as a row at ranks 1-9 (exact counts, any for SHAPE_ANY).
constexpr count_window shape_row(const shape_vector& v) {
  count_window w;
  w.anchor = ROW_AT_RANK;
  w.start = 1;
  w.len = 9;
  for (int32_t i = 0; i < 9; i++)
    w.cell[i] = (v[i] >= 0 && v[i] <= 4) ? cell_exact(v[i]) : CELL_ANY;
  return w;
}

// ---- The parser (compile time) ----

namespace count_notation {

// Called only from the parser when a row is malformed; it is not constexpr, so a malformed
// row in window(...) or shape(...) fails to compile right there.
void row_does_not_parse(const char* why);

struct reader {
  const char* s;
  int32_t i = 0;

  constexpr bool space(char c) const { return c == ' ' || c == '\t' || c == '\n'; }
  constexpr void skip() {
    while (space(s[i])) i++;
  }
  constexpr void skip_sep() {
    while (space(s[i]) || s[i] == ',') i++;
  }
  constexpr bool at_end() {
    skip_sep();
    return s[i] == 0;
  }
  // The word w at the current position (followed by a non-letter), consumed when present.
  constexpr bool word(const char* w) {
    skip();
    int32_t n = 0;
    while (w[n] != 0) {
      if (s[i + n] != w[n]) return false;
      n++;
    }
    const char after = s[i + n];
    if ((after >= 'a' && after <= 'z') || (after >= 'A' && after <= 'Z')) return false;
    i += n;
    return true;
  }
  constexpr bool peek_word(const char* w) {
    const int32_t keep = i;
    const bool found = word(w);
    i = keep;
    return found;
  }
  constexpr bool sym(char c) {
    skip();
    if (s[i] != c) return false;
    i++;
    return true;
  }
  constexpr bool digit() const { return s[i] >= '0' && s[i] <= '9'; }
  constexpr int32_t number() {
    skip();
    if (!digit()) row_does_not_parse("a number was expected");
    int32_t n = 0;
    while (digit()) n = n * 10 + (s[i++] - '0');
    return n;
  }
  // "t", "t-2", "t + 1", "r-4" (r: the candidate's rank): the offset.
  constexpr int32_t offset() {
    if (!word("t") && !word("r")) row_does_not_parse("t or r was expected");
    if (sym('-')) return -number();
    if (sym('+')) return number();
    return 0;
  }
  // "≤" in UTF-8.
  constexpr bool le_sign() {
    skip();
    if (s[i] == '<' && s[i + 1] == '=') {
      i += 2;
      return true;
    }
    if (s[i] == '\xE2' && s[i + 1] == '\x89' && s[i + 2] == '\xA4') {
      i += 3;
      return true;
    }
    return false;
  }
  // One cell; bracket = 1 when it was written in brackets.
  constexpr uint8_t cell(int32_t& bracket) {
    bracket = sym('[') ? 1 : 0;
    uint8_t c = 0;
    if (word("any")) {
      c = CELL_ANY;
    } else if (le_sign()) {
      const int32_t n = number();
      if (n > 4) row_does_not_parse("a count above 4");
      c = cell_at_most(n);
    } else {
      int32_t n = number();
      if (n > 4) row_does_not_parse("a count above 4");
      if (s[i] == '+') {
        i++;
        c = cell_at_least(n);
      } else {
        c = cell_exact(n);
        while (s[i] == '|') {
          i++;
          if (!digit()) row_does_not_parse("a count after |");
          n = number();
          if (n > 4) row_does_not_parse("a count above 4");
          c = static_cast<uint8_t>(c | cell_exact(n));
        }
      }
    }
    if (bracket != 0 && !sym(']')) row_does_not_parse("] was expected");
    return c;
  }
  // The end of the cells: a place word or the end of the text.
  constexpr bool cells_end() {
    skip_sep();
    return s[i] == 0 || peek_word("at") || peek_word("on") || peek_word("or");
  }
};

}  // namespace count_notation

// A row written in the notation above.
consteval count_window window(const char* text) {
  using count_notation::row_does_not_parse;
  count_notation::reader r{text};
  count_window w;
  int32_t span = -1;  // cells the written span asks for, -1 when none is written
  r.word("exactly");
  if (r.word("from")) {
    w.anchor = ROW_FROM_T;
    w.start = static_cast<int8_t>(r.offset());
    if (!r.sym(':')) row_does_not_parse(": was expected after from t...");
  } else if (r.peek_word("t")) {
    w.anchor = ROW_FROM_T;
    const int32_t a = r.offset();
    if (!r.sym('.') || !r.sym('.')) row_does_not_parse(".. was expected");
    const int32_t b = r.offset();
    if (!r.sym(':')) row_does_not_parse(": was expected");
    w.start = static_cast<int8_t>(a);
    span = b - a + 1;
  } else if (r.word("ranks") || r.peek_word("at")) {
    r.word("at");
    r.skip();
    if (r.digit()) {
      w.anchor = ROW_AT_RANK;
      const int32_t a = r.number();
      if (!r.sym('-') && !r.word("to")) row_does_not_parse("- or to was expected in a rank span");
      const int32_t b = r.number();
      w.start = static_cast<int8_t>(a);
      span = b - a + 1;
    } else {
      w.anchor = ROW_FROM_T;
      const int32_t a = r.offset();
      if (!r.word("to")) row_does_not_parse("to was expected");
      const int32_t b = r.offset();
      w.start = static_cast<int8_t>(a);
      span = b - a + 1;
    }
    if (!r.sym(':')) row_does_not_parse(": was expected");
  }
  int32_t bracket_at = -1;
  while (!r.cells_end()) {
    if (w.len >= COUNT_ROW_MAX) row_does_not_parse("too many cells");
    int32_t bracket = 0;
    w.cell[w.len] = r.cell(bracket);
    if (bracket != 0) {
      if (bracket_at >= 0) row_does_not_parse("two cells in brackets");
      bracket_at = w.len;
    }
    w.len++;
  }
  if (w.len == 0) row_does_not_parse("a row without cells");
  if (r.word("at") || (r.word("on") && r.word("ranks"))) {
    if (w.anchor != ROW_FREE) row_does_not_parse("a row placed twice");
    w.anchor = ROW_AT_RANK;
    const int32_t a = r.number();
    if (!r.sym('-')) row_does_not_parse("- was expected in a rank span");
    const int32_t b = r.number();
    w.start = static_cast<int8_t>(a);
    span = b - a + 1;
  }
  r.skip_sep();
  if (r.word("or")) {
    if (!r.word("mirrored")) row_does_not_parse("or mirrored was expected");
    w.or_mirrored = 1;
  }
  if (!r.at_end()) row_does_not_parse("text after the row");
  if (span >= 0 && span != w.len) row_does_not_parse("the span and the cells differ");
  if (w.anchor == ROW_AT_RANK && (w.start < 1 || w.start + w.len - 1 > 9))
    row_does_not_parse("ranks outside 1-9");
  if (bracket_at >= 0 && (w.anchor != ROW_FROM_T || w.start + bracket_at != 0))
    row_does_not_parse("the bracketed cell is not the candidate's");
  return w;
}

// A shape vector written as nine cells for ranks 1-9: counts 0-4, any, "then any" for the rest.
consteval shape_vector shape(const char* text) {
  using count_notation::row_does_not_parse;
  count_notation::reader r{text};
  shape_vector v{};
  int32_t n = 0;
  while (!r.at_end()) {
    if (r.word("then")) {
      if (!r.word("any")) row_does_not_parse("then any was expected");
      while (n < 9) v[n++] = SHAPE_ANY;
      break;
    }
    if (n >= 9) row_does_not_parse("more than nine cells");
    if (r.word("any")) {
      v[n++] = SHAPE_ANY;
      continue;
    }
    const int32_t c = r.number();
    if (c > 4 && c != SHAPE_ANY) row_does_not_parse("a count above 4");
    v[n++] = c;
  }
  if (!r.at_end()) row_does_not_parse("text after the vector");
  if (n != 9) row_does_not_parse("a vector needs nine cells");
  return v;
}

// ---- Reading rows ----

// A row placed around the candidate (ROW_FROM_T) read at t: cell i applies to t + start + i.
constexpr bool window_holds(const int32_t* counts, int32_t t, const count_window& w) {
  for (int32_t i = 0; i < w.len; i++)
    if (!cell_holds(w.cell[i], hai_near(counts, t, w.start + i))) return false;
  return true;
}

// The row read forward with its first cell at rank `first` of suit s (ranks outside 1-9 read 0).
constexpr bool suit_shows_from(const int32_t* counts, int32_t s, int32_t first,
                               const count_window& w) {
  for (int32_t i = 0; i < w.len; i++)
    if (!cell_holds(w.cell[i], suit_rank(counts, s, first + i))) return false;
  return true;
}

// A row at fixed ranks (ROW_AT_RANK) in suit s; with "or mirrored" the mirrored reading too.
constexpr bool suit_shows(const int32_t* counts, int32_t s, const count_window& w) {
  if (suit_shows_from(counts, s, w.start, w)) return true;
  if (w.or_mirrored == 0) return false;
  const count_window m = mirror(w);
  return suit_shows_from(counts, s, m.start, m);
}

// Some number suit shows the row at fixed ranks (either reading with "or mirrored").
constexpr bool hand_shows(const int32_t* counts, const count_window& w) {
  for (int32_t s = 0; s < 3; s++)
    if (suit_shows(counts, s, w)) return true;
  return false;
}

// Matches over the three suits, each reading counted on its own ("over all suits and both
// ends"); a row that is its own mirror therefore counts twice per suit.
constexpr int32_t hand_matches(const int32_t* counts, const count_window& w) {
  int32_t n = 0;
  const count_window m = mirror(w);
  for (int32_t s = 0; s < 3; s++) {
    if (suit_shows_from(counts, s, w.start, w)) n++;
    if (w.or_mirrored != 0 && suit_shows_from(counts, s, m.start, m)) n++;
  }
  return n;
}
