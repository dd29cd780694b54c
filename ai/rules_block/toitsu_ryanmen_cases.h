// The count-window cases of rule 500 (ai_rule_500_toitsu_ryanmen_compound): a pair with a
// single beside it gives up one tile so that the single and the pair tile left form a ryanmen.
// Each case is one row, written as the case tables are read:
//
//   case_row(100).ranks("2+k to 7-k").counts(window("from t-2: 0, 0, 2, 1|4, 0, 0"))
//       .live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)
//
// t is the candidate's tile and the tile discarded (one tile of it where it is paired); k in a
// rank range is the open-tanyao shift (1 with an open tanyao plan, so that no wait of the kept
// ryanmen is a 1 or a 9). Case b of a row is the mirror of case a (mirror_pair_case) unless the
// tables give it otherwise; those are written out.
//
// Included by the rule and by its tests only.
#pragma once
#include <cstdint>

#include "ai/base/count_window.h"
#include "ai/rules_loose/rule_frame.h"

namespace toitsu_ryanmen {

// ---- Parts of a row ----

constexpr int32_t OFFS_MAX = 4;

// Tiles named by their offset from t ("t-1, t+2"), at most four.
struct offsets {
  int8_t n = 0;
  int8_t at[OFFS_MAX] = {};
  constexpr bool operator==(const offsets&) const = default;
};

// A tile outside the window that must not be held as given ("t+6 held 1|4"; "t-3 held" is any
// count above 0), optionally only for some ranks of t ("t+3 held (r >= 6)").
struct end_veto {
  int8_t at = 0;
  uint8_t held = 0;  // the counts that refuse, as a count-window cell
  int8_t rank_lo = 1;
  int8_t rank_hi = 9;
  constexpr bool operator==(const end_veto&) const = default;
};

// Two letter cells bound together ("g + h = 2 or 3"): the counts at t+a and t+b add up to one
// of the values of `sums` (a count-window cell over 0-4).
struct letter_sum {
  int8_t a = 0;
  int8_t b = 0;
  uint8_t sums = 0;
  constexpr bool operator==(const letter_sum&) const = default;
};

// The checks a case runs besides its counts, its live tiles and its end vetoes.
enum : uint16_t {
  CHECK_K = 1,              // K: the kept tile is a dora or the held red five
  CHECK_K_DORA = 2,         // K dora only: the kept tile is a dora
  CHECK_W1 = 4,             // W1: a dora among the W1 tiles (the waits unless named)
  CHECK_W1_AT_EDGE = 8,     // W1 only at the edge rank, where the outer wait leaves the suit
  CHECK_W2 = 16,            // W2: the held red five among the W2 tiles (waits and t unless named)
  CHECK_W2_5 = 32,          // W2-5: every wait of rank 5 is a red five the seat holds
  CHECK_F = 64,             // F: no wait among the seat's own discards
  CHECK_P = 128,            // P2 for two waits, P3 for three
  CHECK_P3_BELOW_PASS = 256,  // the three-wait test against the pass number itself
};
constexpr uint16_t STD = CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P;

struct pair_case {
  int16_t sub = 0;
  int8_t rank_lo = 1, lo_k = 0;  // ranks rank_lo + lo_k * k to rank_hi - hi_k * k
  int8_t rank_hi = 9, hi_k = 0;
  count_window window;
  letter_sum letter[2];
  int8_t letter_n = 0;
  offsets live_tiles;    // a copy of each still unseen
  offsets dead_tiles;    // furiten to the seat (its own reading marks them safe) and all seen
  end_veto end[2];
  int8_t end_n = 0;
  int8_t kept_at = 0;    // the tile K looks at
  offsets wait_tiles;
  offsets w1_tiles;      // empty: the waits
  offsets w2_tiles;      // empty: the waits and t
  int8_t edge_rank = 0;  // the rank at which a wait falls outside the suit and is dropped
  uint16_t check = 0;

  constexpr bool operator==(const pair_case&) const = default;

  // ---- The row, as written ----
  constexpr pair_case ranks(const char* text) const;
  constexpr pair_case counts(const count_window& w) const {
    pair_case c = *this;
    c.window = w;
    return c;
  }
  constexpr pair_case letters(const char* text) const;
  constexpr pair_case live(const char* text) const;
  constexpr pair_case furiten_and_dead(const char* text) const;
  constexpr pair_case ends(const char* text) const;
  constexpr pair_case kept(int32_t at) const {
    pair_case c = *this;
    c.kept_at = static_cast<int8_t>(at);
    return c;
  }
  constexpr pair_case waits(const char* text) const;
  constexpr pair_case w1(const char* text) const;
  constexpr pair_case w2(const char* text) const;
  // At this rank the wait beyond the suit's end drops out: two waits remain.
  constexpr pair_case two_waits_at(int32_t rank) const {
    pair_case c = *this;
    c.edge_rank = static_cast<int8_t>(rank);
    return c;
  }
  constexpr pair_case checks(uint16_t set) const {
    pair_case c = *this;
    c.check = set;
    return c;
  }
};

constexpr pair_case case_row(int16_t sub) {
  pair_case c;
  c.sub = sub;
  return c;
}

// ---- Reading the row's texts (at compile time; a text that does not parse does not compile) ----

namespace row_text {

using count_notation::reader;
using count_notation::row_does_not_parse;

constexpr offsets read_offsets(const char* text) {
  reader r{text};
  offsets o;
  while (!r.at_end()) {
    if (o.n >= OFFS_MAX) row_does_not_parse("more than four tiles");
    o.at[o.n++] = static_cast<int8_t>(r.offset());
  }
  return o;
}

// "2+k to 7-k", "5 to 8", "3".
constexpr void read_ranks(const char* text, pair_case& c) {
  reader r{text};
  auto bound = [&r](int8_t& rank, int8_t& k) {
    rank = static_cast<int8_t>(r.number());
    k = 0;
    if (r.sym('+') || r.sym('-')) {
      if (!r.word("k")) row_does_not_parse("k was expected");
      k = 1;
    }
  };
  bound(c.rank_lo, c.lo_k);
  if (r.word("to")) {
    bound(c.rank_hi, c.hi_k);
  } else {
    c.rank_hi = c.rank_lo;
    c.hi_k = c.lo_k;
  }
  if (!r.at_end()) row_does_not_parse("text after the ranks");
  if (c.rank_lo < 1 || c.rank_hi > 9 || c.rank_lo > c.rank_hi) row_does_not_parse("ranks");
}

// "t+6 held 1|4; t-3 held; t+3 held (r >= 6)".
constexpr void read_ends(const char* text, pair_case& c) {
  reader r{text};
  while (!r.at_end()) {
    if (c.end_n >= 2) row_does_not_parse("more than two end vetoes");
    end_veto& e = c.end[c.end_n++];
    e.at = static_cast<int8_t>(r.offset());
    if (!r.word("held")) row_does_not_parse("held was expected");
    r.skip();
    int32_t bracket = 0;
    e.held = (r.digit() || r.peek_word("any")) ? r.cell(bracket) : cell_at_least(1);
    if (r.sym('(')) {
      if (!r.word("r") || !r.sym('>') || !r.sym('=')) row_does_not_parse("(r >= n) was expected");
      e.rank_lo = static_cast<int8_t>(r.number());
      if (!r.sym(')')) row_does_not_parse(") was expected");
    }
    r.sym(';');
  }
}

// "t+3 + t+4 = 2|3; t+6 + t+7 = 3".
constexpr void read_letters(const char* text, pair_case& c) {
  reader r{text};
  while (!r.at_end()) {
    if (c.letter_n >= 2) row_does_not_parse("more than two letter sums");
    letter_sum& l = c.letter[c.letter_n++];
    l.a = static_cast<int8_t>(r.offset());
    if (!r.sym('+')) row_does_not_parse("+ was expected");
    l.b = static_cast<int8_t>(r.offset());
    if (!r.sym('=')) row_does_not_parse("= was expected");
    int32_t bracket = 0;
    r.skip();
    l.sums = r.cell(bracket);
    r.sym(';');
  }
}

}  // namespace row_text

constexpr pair_case pair_case::ranks(const char* text) const {
  pair_case c = *this;
  row_text::read_ranks(text, c);
  return c;
}
constexpr pair_case pair_case::letters(const char* text) const {
  pair_case c = *this;
  row_text::read_letters(text, c);
  return c;
}
constexpr pair_case pair_case::live(const char* text) const {
  pair_case c = *this;
  c.live_tiles = row_text::read_offsets(text);
  return c;
}
constexpr pair_case pair_case::furiten_and_dead(const char* text) const {
  pair_case c = *this;
  c.dead_tiles = row_text::read_offsets(text);
  return c;
}
constexpr pair_case pair_case::ends(const char* text) const {
  pair_case c = *this;
  row_text::read_ends(text, c);
  return c;
}
constexpr pair_case pair_case::waits(const char* text) const {
  pair_case c = *this;
  c.wait_tiles = row_text::read_offsets(text);
  return c;
}
constexpr pair_case pair_case::w1(const char* text) const {
  pair_case c = *this;
  c.w1_tiles = row_text::read_offsets(text);
  return c;
}
constexpr pair_case pair_case::w2(const char* text) const {
  pair_case c = *this;
  c.w2_tiles = row_text::read_offsets(text);
  return c;
}

// ---- Mirroring ----

constexpr offsets mirror(const offsets& o) {
  offsets m = o;
  for (int32_t i = 0; i < o.n; i++) m.at[i] = static_cast<int8_t>(-o.at[i]);
  return m;
}

// The case read from the other end of the suit (t + k becomes t - k, rank r becomes 10 - r),
// with its own sub.
constexpr pair_case mirror_pair_case(const pair_case& c, int16_t sub) {
  pair_case m = c;
  m.sub = sub;
  m.rank_lo = static_cast<int8_t>(10 - c.rank_hi);
  m.lo_k = c.hi_k;
  m.rank_hi = static_cast<int8_t>(10 - c.rank_lo);
  m.hi_k = c.lo_k;
  m.window = ::mirror(c.window);
  for (int32_t i = 0; i < c.letter_n; i++) {
    m.letter[i].a = static_cast<int8_t>(-c.letter[i].a);
    m.letter[i].b = static_cast<int8_t>(-c.letter[i].b);
  }
  m.live_tiles = mirror(c.live_tiles);
  m.dead_tiles = mirror(c.dead_tiles);
  for (int32_t i = 0; i < c.end_n; i++) {
    m.end[i].at = static_cast<int8_t>(-c.end[i].at);
    m.end[i].rank_lo = static_cast<int8_t>(10 - c.end[i].rank_hi);
    m.end[i].rank_hi = static_cast<int8_t>(10 - c.end[i].rank_lo);
  }
  m.kept_at = static_cast<int8_t>(-c.kept_at);
  m.wait_tiles = mirror(c.wait_tiles);
  m.w1_tiles = mirror(c.w1_tiles);
  m.w2_tiles = mirror(c.w2_tiles);
  if (c.edge_rank != 0) m.edge_rank = static_cast<int8_t>(10 - c.edge_rank);
  return m;
}

// ---- The stages ----

// When a stage runs.
enum : int8_t {
  RUNS_ALWAYS = 0,
  RUNS_WITH_21,              // shape_21 >= 1
  RUNS_WITH_21_SITUATION_48,  // situation 4 or 8, and shape_21 >= 1
  RUNS_WITH_132,             // shape_132 >= 1
  RUNS_WITH_123_TWO_PAIRS,   // shape_123 >= 1 and toitsu_count >= 2
  RUNS_WITH_21_FIVE_BLOCKS,  // shape_21 >= 1 and block_count 5
  RUNS_TANYAO_MATCHERS,      // the matcher stage: a tanyao plan or at most two terminals/honours
};

// The order a stage visits the slots in.
enum : int8_t {
  ORDER_SLOTS = 0,
  ORDER_TANYAO_FIRST,  // ranks 2, 3, 4, 5 (3, 4, 5, 2 for a tanyao-first hand), with mirrors
  ORDER_RANKS_5_2,     // ranks 5, 4, 3, 2
  ORDER_RANKS_5_1,     // ranks 5, 4, 3, 2, 1
};

struct pair_stage {
  int8_t runs;
  int8_t order;
  int32_t filter;  // departures of the candidate filter (FRAME_UKEIRE_*, FRAME_GUARD_*)
  pair_case a;
  pair_case b;
};

// ---- The scans before the passes: counts and end vetoes only ----

inline constexpr pair_case C800 = case_row(800).ranks("2+k to 5")
    .counts(window("from t-2: 0, 0, 2, 1, 1, 2, 2, 0")).ends("t+6 held");
inline constexpr pair_case C820 = case_row(820).ranks("5 to 8-k")
    .counts(window("from t-5: 0, 2, 1, 1, 2, 2, 0, 0")).ends("t-6 held");
inline constexpr pair_case C840 = case_row(840).ranks("1 to 4")
    .counts(window("from t-1: 0, 1, 2, 1, 2, 2, 0, 0")).ends("t-2 held");

inline constexpr int32_t UKEIRE_MODE = 0;  // the best acceptance with shanten_mode 1 in force
inline constexpr int32_t UKEIRE_BEST = FRAME_UKEIRE_ALWAYS;
inline constexpr int32_t UKEIRE_NONE = FRAME_UKEIRE_NEVER;
inline constexpr int32_t GUARD_DORA_RED = 0;
inline constexpr int32_t GUARD_DORA_ONLY = FRAME_GUARD_DORA_ONLY;
inline constexpr int32_t GUARD_ALWAYS = FRAME_GUARD_ALWAYS;

// Scans 800, 820 (five blocks or more) and 840.
inline constexpr pair_stage SCAN_800 = {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_NONE | GUARD_ALWAYS, C800,
                                        mirror_pair_case(C800, 810)};
inline constexpr pair_stage SCAN_820 = {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_ALWAYS, C820,
                                        mirror_pair_case(C820, 830)};
inline constexpr pair_stage SCAN_840 = {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY,
                                        C840, mirror_pair_case(C840, 850)};

// ---- The cases of the passes ----

inline constexpr pair_case C1A = case_row(0).ranks("2 to 4")
    .counts(window("from t-1: 0, 1, 1, 1, 2, 1, 0")).furiten_and_dead("t-1")
    .ends("t+6 held 1|4").kept(+4).waits("t+2, t+5").checks(CHECK_K | CHECK_F | CHECK_P);
inline constexpr pair_case C2A = case_row(60).ranks("4 to 8")
    .counts(window("from t-4: 0, 1, 1, 1, 2, 1, 0")).ends("t+3 held 1|4").kept(+1)
    .waits("t-4, t-1, t+2").two_waits_at(8).checks(CHECK_K | CHECK_W1_AT_EDGE | CHECK_F | CHECK_P);
inline constexpr pair_case C3A = case_row(100).ranks("2+k to 7-k")
    .counts(window("from t-2: 0, 0, 2, 1|4, 0, 0")).live("t-1, t+2").kept(+1).waits("t-1, t+2")
    .checks(STD);
inline constexpr pair_case C4A = case_row(100).ranks("2+k to 7-k")
    .counts(window("from t-2: 0, 0, 2, 1|4, 0")).live("t-1, t+2").kept(+1).waits("t-1, t+2")
    .checks(STD);
inline constexpr pair_case C5A = case_row(120).ranks("3+k to 8-k")
    .counts(window("from t-3: 0, 0, 1|4, 2, 0")).live("t-2, t+1").kept(-1).waits("t-2, t+1")
    .checks(STD);
inline constexpr pair_case C7A = case_row(120).ranks("2+k to 7-k")
    .counts(window("from t-1: 0, 2, 1|4, 0")).live("t-1, t+2").kept(+1).waits("t-1, t+2")
    .checks(STD);
inline constexpr pair_case C8A = case_row(140).ranks("3+k to 7-k")
    .counts(window("from t-3: 0, 2, 0, 2, 1|4, 0, 0")).ends("t-4 held").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C9A = case_row(80).ranks("2 to 5-k")
    .counts(window("from t-1: 0, 1, 1, 2, 2, 0")).waits("t+1, t+4")
    .checks(CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P);
inline constexpr pair_case C10A = case_row(80).ranks("2 to 6")
    .counts(window("from t-1: 0, 2, 2, 1, 1, 0")).waits("t-1, t+2")
    .checks(CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P);
inline constexpr pair_case C11A = case_row(80).ranks("1 to 5")
    .counts(window("from t-1: 0, 2, 1, 2, 1, 0, 0")).ends("t-2 held 1|4").kept(+3)
    .waits("t+1, t+4").checks(CHECK_K | CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P);
inline constexpr pair_case C12A = case_row(180).ranks("4+k to 8-k")
    .counts(window("from t-4: 0, 1, 1, 2, 2, 0")).ends("t+2 held 1|4").kept(0)
    .waits("t-2, t+1").checks(CHECK_K | CHECK_W1 | CHECK_F | CHECK_P);
inline constexpr pair_case C13A = case_row(10).ranks("1 to 5")
    .counts(window("from t-1: 0, 2, 1, 1, 1, 1, 0")).ends("t-2 held 1|4; t+6 held 1|4").kept(+1)
    .waits("t-1, t+2, t+5").two_waits_at(1)
    .checks(CHECK_K | CHECK_W1_AT_EDGE | CHECK_F | CHECK_P);
inline constexpr pair_case C14A = case_row(940).ranks("3 to 5")
    .counts(window("from t-3: 0, 2|3, 0, 2, 1, 0, 1+, 1+, 0")).letters("t+3 + t+4 = 2|3")
    .live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD);
inline constexpr pair_case C15A = case_row(960).ranks("4 to 6")
    .counts(window("from t-4: 0, 2|3, 0, 1, 2, 0, 1+, 1+, 0")).letters("t+2 + t+3 = 2|3")
    .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD);
inline constexpr pair_case C17A = case_row(50).ranks("3 to 7")
    .counts(window("from t-3: 0, 1, 1, 3, 1, 0")).ends("t+3 held 1|4").kept(+1)
    .waits("t-1, t+2").checks(CHECK_K | CHECK_W1 | CHECK_F | CHECK_P);
// "t+3 not held 1|4" is the last cell, 0|2|3.
inline constexpr pair_case C18A = case_row(210).ranks("2 to 6")
    .counts(window("from t-2: 0, 1, 3, 2, 0, 0|2|3")).live("t-1, t+2").ends("t-3 held").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C19A = case_row(220).ranks("3 to 8")
    .counts(window("from t-3: 0, 1, 2, 3, 0")).live("t-2, t+1").kept(-1).waits("t-2, t+1")
    .checks(STD);
inline constexpr pair_case C20A = case_row(210).ranks("2 to 5")
    .counts(window("from t-2: 0, 1, 3, 2, 0, 1, 1")).live("t-1, t+2").ends("t-3 held").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C21A = case_row(210).ranks("6 to 7")
    .counts(window("from t-4: 1, 1, 0, 1, 3, 2, 0, 0|2|3")).live("t-1, t+2").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C22A = case_row(70).ranks("1")
    .counts(window("from t: 1, 1, 1, 2, 1, 0, 0")).kept(+4).waits("t+2, t+5")
    .checks(CHECK_K | CHECK_F | CHECK_P);
inline constexpr pair_case C23A = case_row(310).ranks("5 to 7")
    .counts(window("from t-4: 2, 0, 1, 0, 2, 1, 0, 0")).live("t-1, t+2").ends("t-5 held").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C24A = case_row(330).ranks("6 to 8")
    .counts(window("from t-5: 2, 0, 1, 0, 1, 2, 0, 0")).live("t-2, t+1").ends("t-6 held").kept(-1)
    .waits("t-2, t+1").checks(STD);
inline constexpr pair_case C25A = case_row(410).ranks("5 to 7-k")
    .counts(window("from t-5: 0, 1, 1, 1, 0, 2, 1, 0")).live("t-1, t+2").ends("t+3 held").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C26A = case_row(430).ranks("5 to 6")
    .counts(window("from t-4: 0, 1, 1, 0, 2, 1, 0, 2+")).live("t-1, t+2").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C27A = case_row(500).ranks("2+k to 4")
    .counts(window("from t-2: 0, 0, 2, 1, 0, 1, 0|1, 1, 0")).live("t-1, t+2").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C28A = case_row(520).ranks("1 to 5")
    .counts(window("from t-1: 0, 2, 1, 2, 1, 0, 0")).live("t+1, t+4").kept(+1).waits("t+1, t+4")
    .checks(STD);
// Not the mirror of 28a: its window also asks for t+2 empty.
inline constexpr pair_case C28B = case_row(530).ranks("5 to 9")
    .counts(window("from t-5: 0, 0, 1, 2, 1, 2, 0, 0")).live("t-4, t-1").kept(-1)
    .waits("t-4, t-1").checks(STD);
inline constexpr pair_case C29A = case_row(540).ranks("3")
    .counts(window("from t-2: 0, 1, 2, 0, 1, 1, 2, 1, 0")).kept(-1).waits("t-2, t+1")
    .checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P);
inline constexpr pair_case C30A = case_row(600).ranks("2+k to 6")
    .counts(window("from t-2: 0|3, 0, 2, 1, 0, 2+, 0")).live("t-1, t+2").kept(+1)
    .waits("t-1, t+2").checks(STD);
inline constexpr pair_case C31A = case_row(620).ranks("3+k to 7")
    .counts(window("from t-3: 0|3, 0, 1, 2, 0, 2+, 0")).live("t-2, t+1").kept(-1)
    .waits("t-2, t+1").checks(STD);
inline constexpr pair_case C32A = case_row(700).ranks("2+k to 5")
    .counts(window("from t-2: 0, 0, 2, 1, 0, 1+, 1+, 0")).letters("t+3 + t+4 = 2|3")
    .live("t-1, t+2").ends("t+6 held").kept(+1).waits("t-1, t+2").checks(STD);
inline constexpr pair_case C33A = case_row(720).ranks("3+k to 6")
    .counts(window("from t-3: 0, 0, 1, 2, 0, 1+, 1+, 0")).letters("t+2 + t+3 = 2|3")
    .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD);
// Its three waits' known copies must stay below the pass number itself, so pass 0 never
// takes it.
inline constexpr pair_case C34A = case_row(740).ranks("2 to 5")
    .counts(window("from t-3: 0, 0, 1, 2, 1, 2, 2, 0")).ends("t+5 held").kept(-1)
    .waits("t-2, t+1, t+4").w1("t-2, t+1").w2("t-2, t, t+1")
    .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P | CHECK_P3_BELOW_PASS);
// Not the mirror of 34a: as the tables give it, sub 770 (the same as 35b), a window starting
// one rank lower, the end veto at t+3 (above the window, from rank 6) and the usual P3.
inline constexpr pair_case C34B = case_row(770).ranks("5 to 8")
    .counts(window("from t-5: 0, 0, 2, 2, 1, 2, 1, 0")).ends("t+3 held (r >= 6)").kept(+1)
    .waits("t-4, t-1, t+2").w1("t-1, t+2").w2("t-1, t, t+2")
    .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P);
inline constexpr pair_case C35A = case_row(760).ranks("1 to 4")
    .counts(window("from t-1: 0, 2, 1, 1, 2, 2, 0")).ends("t-2 held").kept(+1)
    .waits("t-1, t+2, t+5").w2("t-1, t, t+2")
    .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P);
// Not the mirror of 35a: its window also asks for t-6 empty, and W1 leaves out the outer wait.
inline constexpr pair_case C35B = case_row(770).ranks("6 to 9")
    .counts(window("from t-6: 0, 0, 2, 2, 1, 1, 2, 0")).ends("t+2 held").kept(-1)
    .waits("t-5, t-2, t+1").w1("t-2, t+1").w2("t-2, t, t+1")
    .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P);
inline constexpr pair_case C36A = case_row(920).ranks("2")
    .counts(window("from t-1: 0, 2, 1, 0, 1+, 1+, 0, 1+, 1+"))
    .letters("t+3 + t+4 = 3; t+6 + t+7 = 3").live("t-1, t+2").kept(+1).waits("t-1, t+2")
    .checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P);
inline constexpr pair_case C37A = case_row(940).ranks("3")
    .counts(window("from t-2: 0, 1, 2, 0, 1+, 1+, 0, 1+, 1+"))
    .letters("t+2 + t+3 = 3; t+5 + t+6 = 3").live("t-2, t+1").kept(-1).waits("t-2, t+1")
    .checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P);

constexpr pair_stage stage(int8_t runs, int8_t order, int32_t filter, const pair_case& a,
                           int16_t sub_b) {
  return {runs, order, filter, a, mirror_pair_case(a, sub_b)};
}

// Stages 1 to 37 of every pass, in their order (index 0 is stage 1). Stage 16 is the matcher
// stage; its cases are unused.
inline constexpr pair_stage STAGES[] = {
    /*  1 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C1A, 10),
    /*  2 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C2A, 70),
    /*  3 */ stage(RUNS_WITH_21, ORDER_TANYAO_FIRST, UKEIRE_BEST | GUARD_DORA_RED, C3A, 110),
    /*  4 */ stage(RUNS_WITH_21, ORDER_TANYAO_FIRST, UKEIRE_BEST | GUARD_DORA_RED, C4A, 110),
    /*  5 */ stage(RUNS_WITH_21, ORDER_TANYAO_FIRST, UKEIRE_BEST | GUARD_DORA_RED, C5A, 130),
    /*  6 */ stage(RUNS_WITH_21, ORDER_TANYAO_FIRST, UKEIRE_MODE | GUARD_DORA_RED, C3A, 110),
    /*  7 */ stage(RUNS_WITH_21_SITUATION_48, ORDER_TANYAO_FIRST, UKEIRE_BEST | GUARD_DORA_RED, C7A,
                   130),
    /*  8 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C8A, 150),
    /*  9 */ stage(RUNS_ALWAYS, ORDER_RANKS_5_2, UKEIRE_MODE | GUARD_DORA_RED, C9A, 90),
    /* 10 */ stage(RUNS_ALWAYS, ORDER_RANKS_5_1, UKEIRE_MODE | GUARD_DORA_RED, C10A, 90),
    /* 11 */ stage(RUNS_ALWAYS, ORDER_RANKS_5_1, UKEIRE_MODE | GUARD_DORA_RED, C11A, 90),
    /* 12 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C12A, 190),
    /* 13 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C13A, 20),
    /* 14 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C14A, 950),
    /* 15 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C15A, 970),
    /* 16 */ {RUNS_TANYAO_MATCHERS, ORDER_SLOTS, 0, {}, {}},
    /* 17 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C17A, 60),
    /* 18 */ stage(RUNS_WITH_132, ORDER_RANKS_5_2, UKEIRE_MODE | GUARD_DORA_RED, C18A, 220),
    /* 19 */ stage(RUNS_WITH_123_TWO_PAIRS, ORDER_RANKS_5_2, UKEIRE_MODE | GUARD_DORA_RED, C19A,
                   230),
    /* 20 */ stage(RUNS_WITH_132, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C20A, 220),
    /* 21 */ stage(RUNS_WITH_132, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C21A, 220),
    /* 22 */ stage(RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C22A, 80),
    /* 23 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C23A, 320),
    /* 24 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C24A, 340),
    /* 25 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C25A, 420),
    /* 26 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C26A, 440),
    /* 27 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C27A, 510),
    /* 28 */ {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C28A, C28B},
    /* 29 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C29A, 550),
    /* 30 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C30A, 610),
    /* 31 */ stage(RUNS_WITH_21, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_RED, C31A, 630),
    /* 32 */ stage(RUNS_WITH_21, ORDER_RANKS_5_2, UKEIRE_MODE | GUARD_DORA_RED, C32A, 710),
    /* 33 */ stage(RUNS_WITH_21, ORDER_RANKS_5_2, UKEIRE_MODE | GUARD_DORA_RED, C33A, 730),
    /* 34 */ {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C34A, C34B},
    /* 35 */ {RUNS_ALWAYS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C35A, C35B},
    /* 36 */ stage(RUNS_WITH_21_FIVE_BLOCKS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C36A, 930),
    /* 37 */ stage(RUNS_WITH_21_FIVE_BLOCKS, ORDER_SLOTS, UKEIRE_MODE | GUARD_DORA_ONLY, C37A, 950),
};
inline constexpr int32_t STAGE_COUNT = static_cast<int32_t>(sizeof STAGES / sizeof STAGES[0]);
static_assert(STAGE_COUNT == 37);

// Situation 7's own two cases: no pass test, the best acceptance always.
inline constexpr pair_case SITUATION_7_A = case_row(100).ranks("2+k to 7-k")
    .counts(window("from t-1: 0, 2, 1, 0")).live("t-1, t+2").kept(+1).waits("t-1, t+2")
    .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F);
inline constexpr pair_stage SITUATION_7 = {RUNS_ALWAYS, ORDER_RANKS_5_2, GUARD_DORA_RED,
                                           SITUATION_7_A, mirror_pair_case(SITUATION_7_A, 110)};

}  // namespace toitsu_ryanmen
