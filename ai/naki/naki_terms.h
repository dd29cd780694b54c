// Terms every claim rule shares: the discard on offer, counts read around it, the claimer's
// value tiles, the standings (pot, all-last, rank), the han-to-points table, and the estimates
// of what an open plan is worth. Each claim rule reads the analysis the chain built for the
// claiming seat v just before its rules (ai_analysis), so these readers take that analysis as
// v's.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/count_window.h"
#include "state/match_state.h"

// ---- The discard on offer ----

// During the chain the discarder d is current_seat and the discard t is the last tile of its
// river. 0 when that river is empty (no claim is ever offered then).
int32_t naki_offer_tile();
// The red flag of that river slot.
int32_t naki_offer_aka();

// ---- Counts of v's concealed hand (the discard is not in it) ----

// held(x): copies of tile x; any code that is no tile (0, 10, 20, 30, or outside 1-37) reads 0.
inline int32_t naki_held(int32_t x) { return is_tile_code(x) ? ai_analysis.tehai_count[x] : 0; }
// c(k): copies of the tile k ranks from t in t's own suit (for an honour t, the honour code
// t + k among 31-37); 0 past the ends, never the next suit's tiles.
inline int32_t naki_c(int32_t t, int32_t k) { return hai_near(ai_analysis.tehai_count, t, k); }
// Any per-tile array of the analysis read the same way (dora_value, aka_held, seen_self, ...).
inline int32_t naki_near(const int32_t* per_hai, int32_t t, int32_t k) {
  return hai_near(per_hai, t, k);
}

inline bool naki_is_number(int32_t t) { return is_tile_code(t) && t < 30; }
inline bool naki_is_honour(int32_t t) { return t >= 31 && t <= 37; }
inline bool naki_is_simple(int32_t t) { return naki_is_number(t) && t % 10 >= 2 && t % 10 <= 8; }
inline bool naki_is_yaochuu(int32_t t) { return is_tile_code(t) && !naki_is_simple(t); }

// ---- The claimer ----

// v's five value tiles: seat wind, round wind, white, green, red.
bool naki_is_value_tile(int32_t v, int32_t t);
// v's seat wind is the round wind.
bool naki_double_wind(int32_t v);
// Closed: no open meld (closed kans allowed).
inline bool naki_closed(int32_t v) { return seat_player[v].naki_open == 0; }
// Folding: the fold stances 10 to 13.
inline bool naki_folding(int32_t v) { return seat_player[v].ai_flag / 10 == 1; }
// In riichi or declaring it.
inline bool naki_in_riichi(int32_t s) {
  return seat_player[s].riichi == 1 || seat_player[s].riichi_pending == 1;
}
// Tenpai in any form by the analysis: four sets and a pair, seven pairs or thirteen orphans.
bool naki_tenpai_any_form();
// Where d sits seen from v: 0 the next seat, 1 opposite, 2 the previous seat (the variant of
// a pon or kan).
inline int32_t naki_relative_pos(int32_t v, int32_t d) { return (d - v + 3 + SEATS) % SEATS; }
// The open and closed kans among v's melds.
int32_t naki_kan_count_of(int32_t v);

// ---- Standings ----

// honba x 300 + kyoutaku x 1000 + 1000 for every seat whose riichi stick lies on the table.
int32_t naki_pot();
// The last hand of the match: South with the seat before the first dealer dealing, or later.
bool naki_all_last();
// Live-wall tiles left to draw.
inline int32_t naki_draws_left() { return 122 - kan_count - yama_pos; }
// 1 (above all three others) to 4: 4 minus the seats strictly below v.
int32_t naki_rank(int32_t v);
// v's score is strictly below each of the three others.
bool naki_below_all(int32_t v, int64_t score);
// The score is strictly above each of the three others' scores.
bool naki_above_all(int32_t v, int64_t score);
// Some other seat has 30000 or more.
bool naki_someone_at_30000(int32_t v);

// ---- Han-to-points ----

// The win value of h han (0-13): row 0 for a non-dealer, row 1 for the dealer. Entry 0 is 0;
// 5 han is mangan, 13 yakuman. The 1-4 han entries are ron values at 30 fu.
extern const int32_t NAKI_HAN_POINTS[2][14];
// The entry for han h; h below 0 reads 0 and above 13 reads 13.
int32_t naki_han_points(int32_t h, int32_t dealer);

// ---- What an open plan is worth (the chain's all-last skip and the general decision) ----

// Han the target plan of v promises once open, before dora: 1 for all simples, the triple run,
// the straight and the outside hand, 2 for all triplets and the flush; without an honour pair
// the outside hand counts 2 and the flush 5; the run, simples, outside, triplets and flush
// plans add the value sets; the value-tile plan without a value set counts 1, or 2 on a live
// double-wind pair. 0 for any other plan.
int32_t naki_plan_han(int32_t v);
// The dora the plan keeps: dora_own minus the dora on the tiles the plan gives up (read over
// v's hand slots, each slot counted) and the red fives it would give up.
int32_t naki_plan_dora_kept(int32_t v);

// ---- Nagashi mangan ----

// d's river still qualifies for nagashi mangan: every discard so far (called ones included) is
// a terminal or an honour, and none has been called away.
bool naki_nagashi_river(int32_t d);
