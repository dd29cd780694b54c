// Terms the target-yaku plans and keep filters share: counts read safely, dora and red fives,
// the seat's value tiles, the standings a plan weighs a win against, and the remainder test
// with which the run plans look at what is left of a hand once a run is set aside.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"

// ---- Counts ----

// Copies of tile t in the hand; 0 for anything that is no tile code.
inline int32_t plan_count(int32_t t) { return is_tile_code(t) ? ai_analysis.tehai_count[t] : 0; }
// Copies of number n of suit s (0-2); 0 outside 1-9.
inline int32_t plan_c(int32_t s, int32_t n) { return suit_rank(ai_analysis.tehai_count, s, n); }
inline int32_t plan_seen_public(int32_t t) { return is_tile_code(t) ? seen_public[t] : 0; }
inline int32_t plan_seen_self(int32_t t) { return is_tile_code(t) ? ai_analysis.seen_self[t] : 0; }
inline bool plan_is_dora(int32_t t) { return is_tile_code(t) && ai_analysis.dora_value[t] > 0; }
// A dora, or a five whose red copy the seat holds.
inline bool plan_dora_or_red(int32_t t) {
  return is_tile_code(t) && (ai_analysis.dora_value[t] > 0 || ai_analysis.aka_held[t] == 1);
}
inline bool plan_is_number(int32_t t) { return is_tile_code(t) && t < 30; }
inline bool plan_is_honour(int32_t t) { return t >= 31 && t <= 37; }
inline bool plan_is_terminal(int32_t t) { return plan_is_number(t) && (t % 10 == 1 || t % 10 == 9); }
inline bool plan_is_simple(int32_t t) { return plan_is_number(t) && t % 10 >= 2 && t % 10 <= 8; }
inline bool plan_is_yaochuu(int32_t t) { return plan_is_terminal(t) || plan_is_honour(t); }
// A number tile with neither neighbour held.
inline bool plan_isolated(int32_t t) {
  return plan_is_number(t) && hai_near(ai_analysis.tehai_count, t, -1) == 0 &&
         hai_near(ai_analysis.tehai_count, t, 1) == 0;
}

// The terminal and honour kinds, in the order the plans scan them.
inline constexpr int32_t YAOCHUU_KINDS[13] = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// ---- The seat ----

inline bool plan_closed(int32_t seat) { return seat_player[seat].naki_open == 0; }
inline bool plan_folding(int32_t seat) { return seat_player[seat].ai_flag / 10 == 1; }

// The seat's value tiles: seat wind, round wind, 35, 36, 37 (a double wind stands twice).
struct plan_value_list {
  int32_t hai[5];
};
plan_value_list plan_value_tiles(int32_t seat);
bool plan_is_value_tile(int32_t seat, int32_t t);

// Meld slots in use: a meld of type `type` on tile t.
bool plan_has_meld(int32_t seat, int32_t t, int32_t type);
// Meld slots that are pons or kans (no chi).
int32_t plan_pon_kan_melds(int32_t seat);
// A meld slot holding a chi.
bool plan_has_chi(int32_t seat);
// Four or more kinds held twice or more or melds, all of terminals or honours (none of simples).
bool plan_sets_all_outside(int32_t seat);

// ---- Standings ----

// Points of a win of h han (1-13, above 13 counts as 13) for the seat, dealer or not.
int32_t plan_han_points(int32_t seat, int32_t han);
// honba x 300 + kyoutaku x 1000 + 1000 for each other seat whose riichi stick is out.
int32_t plan_table_money(int32_t seat);
// The last hand of the match: South with the seat before the first dealer dealing, or later.
bool plan_all_last();
// A win of p points makes the seat first with more than 30000.
bool plan_win_secures_first(int32_t seat, int32_t points);
// A win of p points lifts the seat over at least one other seat.
bool plan_win_passes_a_seat(int32_t seat, int32_t points);

// ---- Connected dora ----

// Dora and red fives on the seat's hand slots that are part of a shape: held twice, or with a
// tile next to them. The tanyao reading counts simples only and, on the low side, only a
// neighbour that is itself a simple; the value-tile reading counts every tile.
int32_t plan_connected_dora_tanyao(int32_t seat);
int32_t plan_connected_dora_yakuhai(int32_t seat);

// ---- Acceptance ----

// The plan's marking stands when a held tile that may be discarded keeps the best shanten,
// or, at tenpai, when any held tile may be discarded at all.
bool plan_tenpai_or_marking_stands(int32_t seat);
// Some occupied hand slot holds a tile that may be discarded.
bool plan_any_held_discardable(int32_t seat);

// ---- The remainder test ----

// What is left of the hand once groups are set aside, with what came out.
struct plan_remainder {
  int32_t c[HAI_CODES];
  int32_t sets = 0;
  int32_t pairs = 0;
  int32_t adjacent = 0;
  int32_t gaps = 0;
  int32_t pair_partials = 0;
  int32_t edges = 0;
};
// The hand counts as a starting remainder.
plan_remainder plan_remainder_of_hand();

// Each step scans once in code order (suits 0-2 numbers ascending, then the honours) and
// sets aside every match it meets once, or only the first when `first_only`.
// Runs: three consecutive numbers, lowest 1-7 (sets).
void plan_take_runs(plan_remainder& r, bool first_only = false);
// Three or more copies of any tile (sets).
void plan_take_triplets(plan_remainder& r, bool first_only = false);
// Two or more copies of any tile.
void plan_take_pairs(plan_remainder& r, bool first_only = false);
// Runs, then triplets, with the pairs taken before them (`pairs_first`) or after.
void plan_take_sets_and_pairs(plan_remainder& r, bool pairs_first);
// Two consecutive numbers whose lower number is lo-hi. A partial holding a dora or a red
// five the seat holds stops the scan and reports it when `stop_at_dora` is set.
bool plan_take_adjacent(plan_remainder& r, int32_t lo, int32_t hi, bool stop_at_dora = false);
// Numbers m and m + 2, m lo-hi; with `middle_absent` only while m + 1 is not left.
void plan_take_gaps(plan_remainder& r, int32_t lo, int32_t hi, bool middle_absent = false);
// A number held twice or more beside one held once or more, lower number 2-7 (three tiles).
void plan_take_pair_partials(plan_remainder& r);
// 1 and 2, or 8 and 9, of a suit.
void plan_take_edges(plan_remainder& r);
