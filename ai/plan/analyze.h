// The preparation of every AI decision (ai_analyze) and the hand analysis it runs.
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"

// Prepares a decision for the seat: the hand analysis, the visible count and the opponent
// reading, the policies, the plans and keep filters, and the slot view. mode is always 0.
void ai_analyze(int32_t seat, int32_t mode);

// Parts of the analysis, in the order ai_analyze runs them; exposed for tests.
void ai_risk_update(int32_t seat);
void ai_analyze_hand(int32_t seat);      // counts, dora, shape counters, blocks and pairs
void ai_count_shapes();                  // the shape counters from tehai_count
void ai_block_merge(int32_t seat);       // lowers block_count while it is above 5
void ai_analyze_discards(int32_t seat);  // seen counts, dora estimates, shanten, acceptance

// Clears the analysis, the decision record, the slot view and the explanation logs (for tests).
void ai_plan_reset();
