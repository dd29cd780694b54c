// The riichi decision as a chain of numbered rows. Each row is data: its number in the chain,
// the reason code it writes into player.ai_riichi_reason, its condition, its result (1 riichi,
// 0 dama) and the explanation lines it adds. The frame computes the situation once, walks the
// rows in order and lets the first row whose condition holds decide.
//
// Rows come in blocks of consecutive numbers, one block per family of reasons; the frame lists
// the blocks in row order (riichi_frame.cpp). A row whose code depends on the hand is written
// as consecutive entries of the same number, one per code. A block may be a branch that only
// some hands enter (seven pairs, thirteen orphans); such a block ends with a row without a
// condition, so a hand that enters it never reaches the blocks after it.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/tenpai/tenpai_tiles.h"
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
  riichi_test enters;  // the hands that take the block; empty: every hand
};

// The blocks of the chain, in row order.
extern const riichi_row_block riichi_rows_score_race;  // 1-27: score race, double riichi, hand value
extern const riichi_row_block riichi_rows_against;     // 28-44: the wait, furiten, melds shown
extern const riichi_row_block riichi_rows_standing;    // 45-61: standings a dama win settles
extern const riichi_row_block riichi_rows_exchange;    // 62-66: one tile from a dearer hand
extern const riichi_row_block riichi_rows_character;   // 67-69: character traits, four riichi
extern const riichi_row_block riichi_rows_yakuless;    // 70-82: no yaku, shanpon waits
extern const riichi_row_block riichi_rows_dealer;      // 83-97: early, dear and dealer riichi
extern const riichi_row_block riichi_rows_fixed_waits; // 98-122: waits that will not improve
extern const riichi_row_block riichi_rows_big_waits;   // 123-155: many tiles, first discard, edges
extern const riichi_row_block riichi_rows_late_dama;   // 156-171: a yaku and a good standing
extern const riichi_row_block riichi_rows_seven_pairs; // 172-190: seven pairs only
extern const riichi_row_block riichi_rows_kokushi;     // 191: thirteen orphans only
extern const riichi_row_block riichi_rows_closing;     // 192-205: riichi opponents, the close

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

// Some other seat's ten passes the test f (seats after the deciding one, in turn order).
template <typename F>
bool some_other(const riichi_situation& s, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (f(seat_player[(s.seat + k) % SEATS].ten)) return true;
  return false;
}

// Some other seat x passes the test f(x) (seats after the deciding one, in turn order).
template <typename F>
bool some_other_seat(const riichi_situation& s, F f) {
  for (int32_t k = 1; k < SEATS; k++)
    if (f((s.seat + k) % SEATS)) return true;
  return false;
}

// ---- The hand and its waits ----

using tenpai_tiles::is_honour;
using tenpai_tiles::is_number;
// The number 1-9 of a number tile, 0 for an honour or no tile.
inline int32_t num(int32_t t) { return tenpai_tiles::rank(t); }
// Per-tile analysis values at t; anything that is no tile reads 0. Neighbours of a tile are
// read through hai_near and suit_rank (ai/base/count_window.h), never by adding to t.
inline int32_t held(int32_t t) { return tenpai_tiles::at(ai_analysis.tehai_count, t); }
inline int32_t seen(int32_t t) { return tenpai_tiles::at(ai_analysis.seen_self, t); }
inline int32_t dora(int32_t t) { return tenpai_tiles::at(ai_analysis.dora_value, t); }
inline int32_t aka(int32_t t) { return tenpai_tiles::at(ai_analysis.aka_held, t); }
inline int32_t shown(int32_t t) { return tenpai_tiles::at(seen_public, t); }
// What the deciding seat's own river makes safe, or suji-safe, for the others.
inline const yomi& own_yomi(const riichi_situation& s) { return seat_yomi[s.seat]; }

inline bool first_discard(const riichi_situation& s) { return kyoku_interrupted == 0 && turn(s) == 0; }
// A number tile of number 1, 2, 8 or 9.
inline bool low_number(int32_t t) {
  const int32_t n = num(t);
  return n == 1 || n == 2 || n == 8 || n == 9;
}
// A number tile of number 1, 2, 8 or 9, or an honour.
inline bool end_or_honour(int32_t t) { return low_number(t) || is_honour(t); }
// A 1, a 9 or an honour.
inline bool one_nine_or_honour(int32_t t) { return num(t) == 1 || num(t) == 9 || is_honour(t); }
inline bool cheap_or_no_yaku(const riichi_situation& s) {
  return rec(s).yaku_state <= 1 || rec(s).han_max <= 2;
}
// Two waits, both still live somewhere, each held as a pair or more.
inline bool shanpon_waits(const riichi_situation& s) {
  return s.machi_3 == 0 && seen(s.machi_1) < 4 && seen(s.machi_2) < 4 && held(s.machi_1) >= 2 &&
         held(s.machi_2) >= 2;
}
// Exactly two waits, both number tiles.
inline bool two_number_waits(const riichi_situation& s) {
  return is_number(s.machi_1) && is_number(s.machi_2) && s.machi_3 == 0;
}
inline bool not_shanpon(const riichi_situation& s) { return held(s.machi_1) < 2 && held(s.machi_2) < 2; }
// The seat's own river shows t (every discard of the hand, also those called away).
bool in_own_river(const riichi_situation& s, int32_t t);
// A suji trap on a wait of number n in the seat's own river: the tile three above for 1-3,
// three below for 7-9, both for 4-6. A tile that is no number tile has none.
bool suji_trap_in_own_river(const riichi_situation& s, int32_t w);
// Each other seat in riichi has a live wait of the chosen discard that it has made safe.
bool waits_safe_vs_riichi(const riichi_situation& s);
// The wait list of the chosen discard holds a tile safe against seat x.
bool a_wait_safe_against(const riichi_situation& s, int32_t x);
// Tiles per suit (0 characters, 1 circles, 2 bamboos, 3 honours) over the 14 hand slots,
// with 3 for every meld.
void suit_counts(int32_t seat, int32_t out[4]);
// The copies of each tile in the 14 hand slots.
void hand_counts(int32_t seat, int32_t out[HAI_CODES]);

}  // namespace riichi_terms
