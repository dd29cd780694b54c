// The fold policy's frame: the situation values of one decision, the chain of rules as a
// table of numbered rows, and the walk over it. The rule families live in the fold_*.cpp
// files beside it; the chain itself is the table in fold_chain.cpp.
//
// A rule row holds its condition, the mode and code it writes and its explanation lines:
// the first row whose condition holds writes them and ends the decision. A step row runs one
// step of the frame instead (a checkpoint, the release of a held full fold) and says itself
// whether the decision ends. Rows are walked in increasing number; the numbers leave room
// for the rule groups still to come:
//   1000-1999  group 1, forced rules
//   2000       checkpoint A
//   3000-3999  group 3, formal-tenpai rules
//   4000-4899  group 4, wall-end rules; 4900 checkpoint B
//   5000-9999  groups 5-9, the push and fold rules of the later groups
//   FOLD_CHAIN_END closes the table: no rule decided, the mode stays as checkpoint B left it.
#pragma once
#include <cstdint>

#include "ai/base/tenpai_table.h"

struct fold_situation {
  int32_t seat;
  int32_t yakuhai_list[5];
  int32_t probe_tenpai;  // the silent probe found a discard that keeps tenpai
  int32_t rank;          // 1-4 by score; 4 for everybody while nobody is above 25,010
  int32_t tenpai_discard_safe_all;
  int32_t tenpai_discard_safe;
  int32_t riichi_count;
  int32_t threat_mark_count;
  int32_t pot_ten;
  int32_t oya_left;
  int32_t dora_isolated;
  int32_t dora_kuitan_lost;
  // Values of the forced and formal-tenpai rules.
  int32_t rank_after_4000;  // the place after losing 4000 points
  int32_t keishiki_allowed;
  int32_t lone_tiles_free;
  int32_t sure_tenpai_count;
  int32_t sure_tenpai[4];  // by seat; the deciding seat is never marked
};

enum : int32_t { FOLD_NEXT = 0, FOLD_END = 1 };
constexpr int32_t FOLD_KEEP = -1;  // a mode or code the row leaves as it stands
constexpr int32_t FOLD_ROW_LINES = 4;
constexpr int32_t FOLD_CHAIN_END = 10000;

struct fold_row {
  int32_t number;
  int32_t code;  // player.ai_fold_reason, or FOLD_KEEP
  int32_t mode;  // player.ai_flag, or FOLD_KEEP
  bool (*holds)(const fold_situation&);
  const char* lines[FOLD_ROW_LINES];
  int32_t (*step)(fold_situation&);  // set on step rows (holds unset): FOLD_NEXT or FOLD_END
};

// The chain, ending with the row numbered FOLD_CHAIN_END.
extern const fold_row* const FOLD_CHAIN;

// Steps 1-5 of a decision: nothing for a seat in riichi (result false); otherwise the
// candidate table emptied, the silent tenpai probe when the hand is tenpai in some form (a
// tenpai-keeping discard turns a held full fold 13 into 10), and the situation values with
// the other seats' threat marks.
bool fold_prepare(int32_t seat, fold_situation& sv);
// The situation values of the seat, in their order; writes the threat marks.
void fold_situation_fill(int32_t seat, fold_situation& sv);
// The rows of the chain from the first, until one ends the decision.
void fold_chain_walk(fold_situation& sv);

// ---- Terms the rows share ----

// Tenpai in some form: four sets, seven pairs or thirteen orphans.
bool fold_tenpai_any();
// The seat holds the last tile of the live wall.
bool fold_wall_exhausted();
// None of the seat's own draws remains.
bool fold_no_draw_left();
// Scores: player.ten of seat x.
int32_t fold_ten(int32_t x);
// The deciding seat's discards so far.
int32_t fold_own_discards(const fold_situation& sv);
// The suit test of the flush rules: out of the rank counts c[1..9] of one suit, takes three
// passes of sets in the given order (a set bit, first pass highest, a triplet pass; a clear one
// a run pass), then inner adjacent pairs (ranks 2-8) and pairs; what stays in c is left over.
void fold_take_out_sets(int32_t c[10], int32_t order);
