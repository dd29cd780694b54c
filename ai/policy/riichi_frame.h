// The riichi decision as a chain of numbered rows. Each row is data: its number in the chain,
// the reason code it writes into player.ai_riichi_reason, its condition, its result (1 riichi,
// 0 dama) and the explanation lines it adds. The frame computes the situation once, walks the
// rows in order and lets the first row whose condition holds decide.
//
// Rows come in blocks of consecutive numbers, one block per family of reasons (one file
// each); the frame lists the blocks in row order (riichi_frame.cpp). A new block slots in by
// its numbers; the frame's test checks that the numbers ascend along the whole chain.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "state/match_state.h"

// Everything a row may read besides the records themselves, computed once before the first row.
// Bare record fields of the rows (han_max, machi_left, ...) are those of *t, the chosen
// discard's tenpai record (ai_tenpai_table[0]).
struct riichi_situation {
  int32_t seat;
  const ai_tenpai_cand* t;
  int32_t machi_1;  // the first three waits of the chosen discard, ascending; 0 where none
  int32_t machi_2;
  int32_t machi_3;
  int32_t yakuhai_list[5];
  int32_t riichi_count;     // other seats in riichi or declaring it
  int32_t rank;             // 1 = top: 4 minus the other seats with a lower score
  int32_t pot_ten;          // honba, left-over sticks and this hand's sticks
  int32_t riichi_value;     // the hand's value once riichi's han is added
  int32_t oya_left;         // the seat still has a deal to come
  int32_t dama_total;       // the seat's score after a dama win at the lowest han
  int32_t oorasu_or_later;  // the all-last hand or later
  int32_t machi_ok;         // the wait is no plain single wait (see riichi_machi_ok)
};

using riichi_test = bool (*)(const riichi_situation&);

// A line is added when its test is empty or holds, at its place in the order.
struct riichi_line {
  const char* text;
  riichi_test when;
};

constexpr int32_t RIICHI_ROW_LINES = 6;
struct riichi_row {
  int32_t row;                          // number in the chain
  int32_t code;                         // reason code; 10000 and above go with riichi
  riichi_test holds;                    // empty: the row always decides
  int32_t result;                       // 1 riichi, 0 dama
  riichi_line lines[RIICHI_ROW_LINES];  // in order; the first empty text ends them
};

struct riichi_row_block {
  const riichi_row* rows;
  int32_t count;
};

// The blocks of the chain, in row order.
extern const riichi_row_block
    riichi_rows_score_race;  // 1-27: score race, double riichi, hand value
extern const riichi_row_block riichi_rows_closing_stand_in;  // stands in for the closing rows

// ---- The frame, exposed for tests ----

// The situation of the seat as the decision sees it now.
riichi_situation riichi_situation_of(int32_t seat);
// The first row whose condition holds (the last row always does).
const riichi_row* riichi_deciding_row(const riichi_situation& s);
// The chain flattened: row i of riichi_chain_size().
int32_t riichi_chain_size();
const riichi_row& riichi_chain_row(int32_t i);

// ---- Estimates some rows compute for themselves (integer arithmetic, truncating) ----

// A win of `han` han worth `ten` hundred points once `extra` han are added: up to 5 han the
// points doubled `doublings` times and kept at most 8000, beyond that the limit of the han.
int32_t riichi_ron_estimate(int32_t han, int32_t ten, int32_t extra, int32_t doublings);
// A self-drawn win of the record at its highest han plus `extra`.
int32_t riichi_tsumo_estimate(const ai_tenpai_cand& r, int32_t extra);
// How many other seats the seat passes after a self-drawn win worth `value` with the pot:
// the dealer among them pays half of it, the others a quarter, each plus 100 per honba.
int32_t riichi_tsumo_overtakes(int32_t seat, int32_t value, int32_t pot_ten);
// The record's value with riichi's han added (for the dealer with the dealer's limit).
int32_t riichi_value_of(const ai_tenpai_cand& r, int32_t dealer);
// The wait is not a plain single wait: no single wait, several single waits, or a single
// wait on a dora or on the red five held alone.
int32_t riichi_machi_ok(const ai_tenpai_cand& r, int32_t machi_1);

// ---- Readers and score tests for the rows; comparisons with other seats are strict ----

namespace riichi_terms {

inline const player& me(const riichi_situation& s) { return seat_player[s.seat]; }
inline int32_t ten(const riichi_situation& s) { return me(s).ten; }
inline bool dealer(const riichi_situation& s) { return s.seat == oya; }
inline int32_t turn(const riichi_situation& s) { return seat_kawa[s.seat].count; }
inline const ai_tenpai_cand& rec(const riichi_situation& s) { return *s.t; }

// a greater than the score of each other seat.
inline bool tops(const riichi_situation& s, int32_t a) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && !(a > seat_player[x].ten)) return false;
  return true;
}
inline bool first30k(const riichi_situation& s, int32_t a) { return a >= 30000 && tops(s, a); }
inline bool above_some(const riichi_situation& s, int32_t a) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && a > seat_player[x].ten) return true;
  return false;
}
inline bool behind_all(const riichi_situation& s, int32_t a) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && !(a < seat_player[x].ten)) return false;
  return true;
}
inline bool behind_some(const riichi_situation& s, int32_t a) {
  for (int32_t x = 0; x < SEATS; x++)
    if (x != s.seat && a < seat_player[x].ten) return true;
  return false;
}
inline bool lead_all_gt(const riichi_situation& s, int32_t d) { return tops(s, ten(s) - d); }
inline bool trailing(const riichi_situation& s) { return s.rank >= 2 || ten(s) < 30000; }

}  // namespace riichi_terms
