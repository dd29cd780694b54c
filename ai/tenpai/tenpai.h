// The tenpai-form chooser: among the discards that keep the hand tenpai, picks the one whose
// wait is best and fills ai_tenpai_table (record 0 the chosen wait).
#pragma once
#include <cstdint>

#include "ai/base/tenpai_table.h"

// For current_seat. silent 0 = the turn's decision (AI_REASON_TENPAI) with explanation lines;
// 1 = a silent evaluation for the fold policy, riichi completion and the claim rules, which
// still writes the decision record when a tenpai discard exists. ai_reason_sub =
// code_thousands * 1000 + the code of the selection pass that chose.
void ai_tenpai_form_decide(int32_t code_thousands, int32_t silent);

// Parts of the chooser, exposed for tests.
// Points one unseen copy of a wait is worth to the seat: the win's own points for an open
// hand (or a seat that could not pay a riichi stick), else the riichi estimate from fu and han.
int32_t ai_tenpai_wait_points(int32_t seat, int32_t han, int32_t fu, int32_t ten);
// How safe discarding tile t is for the seat against the other three, 0-100 (99 = safe
// against all of them), from the current reading.
int32_t ai_tenpai_safety(int32_t seat, int32_t t);
// The selection passes and the decision on ai_tenpai_table as it stands, for current_seat;
// no_counted_wait as the scoring left it (1 = no wait of any record was counted).
void ai_tenpai_form_select(int32_t code_thousands, int32_t silent, int32_t no_counted_wait);
