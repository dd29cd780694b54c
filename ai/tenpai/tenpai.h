// The tenpai-form chooser: among the discards that keep the hand tenpai, picks the one whose
// wait is best and fills ai_tenpai_table (record 0 the chosen wait).
#pragma once
#include <cstdint>

#include "ai/base/tenpai_table.h"

// silent 0 = the turn's decision (AI_REASON_TENPAI) with explanation lines; 1 = a silent
// evaluation for the fold policy, riichi completion and the claim rules.
void ai_tenpai_form_decide(int32_t code_thousands, int32_t silent);
