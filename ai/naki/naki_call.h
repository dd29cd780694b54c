// Writing a decided chi or pon for the claim rules that judge the discard by the shape of the
// hand alone (no simulated call), and the tests those rules share.
#pragma once
#include <cstdint>

#include "ai/naki/naki_terms.h"

// A pon of the discard on offer: variant = where the discarder sits seen from v, no red five
// from the hand.
void naki_call_pon(int32_t v, int32_t reason, int32_t sub);
// A chi of the discard on offer; variant 0 = t is the lowest tile of the run, 1 the middle, 2
// the highest. red_by_partner 1: claim_aka is 1 when v holds the red five of a partner tile;
// 0: claim_aka is 0.
void naki_call_chi(int32_t v, int32_t variant, int32_t reason, int32_t sub,
                   int32_t red_by_partner);

// The two-han minimum is in force: the rule is on and the hand has five or more repeat counters.
bool naki_two_han_in_force();
// Open all simples counts: the open-tanyao rule is on and the two-han minimum not in force.
bool naki_kuitan_gate();
// d is the seat before v (the only seat v may chi from).
inline bool naki_from_previous(int32_t v, int32_t d) { return d == (v + 3) % 4; }
// t is both v's seat wind and the round wind.
bool naki_is_double_wind_tile(int32_t v, int32_t t);
// Some seat's riichi stick lies on the table.
bool naki_riichi_stick_on_table();
// Tile codes 1-37 v holds exactly / at least `count` times.
int32_t naki_kinds_held_exactly(int32_t count);
int32_t naki_kinds_held_at_least(int32_t count);
// Some other seat's score is below v's by more than 0 and less than 1000.
bool naki_leads_someone_narrowly(int32_t v);
// Han before and after a call that stay on one scoring step (4 to 5, 6 to 7, 8 to 9 or 10, 9
// to 10, 11 to 12): the extra han buy nothing.
bool naki_same_scoring_step(int32_t before, int32_t after);
