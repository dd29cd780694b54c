// The general claim decision (ai_naki_by_yaku_plan) inside: one decision passes through three
// stages, each in its own file, sharing the record below.
//   naki_decide.cpp         arguments, the two situational reasons that make the call urgent
//                           (moving the last draw away from a threat while folding, stopping
//                           another seat's nagashi mangan), and the gates and refusals
//   naki_decide_filter.cpp  which runs and pons the plan admits, and the pon and the three chis
//                           built on the scratch seat with the plan's view of the hand, their
//                           vetoes, scores and values
//   naki_decide_choice.cpp  the ordered exits that pick at most one of them and write the call
// Other rules call the whole decision through ai_naki_by_yaku_plan (ai/naki/naki.h); these
// stage functions are for the decision and its tests.
#pragma once
#include <cstdint>

#include "ai/naki/naki_simulate.h"

// One candidate of the decision: whether the call helps the plan, the acceptance it keeps and
// the dora or red fives it puts into the meld.
struct naki_plan_cand {
  int32_t ok;
  int32_t score;
  int32_t value;
  int32_t dropped;  // the simulation cleared tiles the plan gives up
};

// Why the decision is urgent beyond its argument (it enters the reason value).
enum : int32_t {
  NAKI_PREAMBLE_NONE = 0,
  NAKI_PREAMBLE_LAST_DRAW = 1,  // the call moves the last draw away from a threatening seat
  NAKI_PREAMBLE_NAGASHI = 2,    // the call stops another seat's nagashi mangan
};

struct naki_decision {
  int32_t v;  // the deciding seat
  int32_t d;  // the discarder (current_seat)
  int32_t t;  // the discard
  int32_t t_red;
  int32_t n;  // t % 10
  int32_t reason_thousands;
  int32_t allow_complete;
  int32_t urgent;
  int32_t preamble;  // NAKI_PREAMBLE_*
  int32_t pot;
  int32_t run_ok[30];  // by the run's lowest tile: a chi forming x, x+1, x+2 is admitted
  int32_t pon_ok[38];  // by tile code: a pon of the tile is admitted
  int32_t s0;          // shanten_best as the decision found it
  int32_t p0;          // the shanten of the hand as the plan sees it, without a call
  naki_plan_cand cand[NAKI_CANDS];
};

// Stage 1: the preamble and the gates; false when a gate ends the decision. Fills v .. pot.
bool naki_decide_gates(naki_decision& x, int32_t seat, int32_t reason_thousands,
                       int32_t allow_complete, int32_t urgent);
// Stage 2: the plan baseline, the plan filters, the simulations with their vetoes, and the
// scores and values; false when the plan refuses every call.
bool naki_decide_simulate(naki_decision& x);
// The shape vetoes of stage 2 on the analysis of v: the pon's (only while not urgent, for a
// number tile) and a chi candidate's (NAKI_CAND_CHI_*); true when a veto clears the candidate.
bool naki_pon_vetoed(const naki_decision& x);
bool naki_chi_vetoed(const naki_decision& x, int32_t cand);
// Stage 3: the first exit that holds writes the call; false when none does.
bool naki_decide_choose(naki_decision& x);
