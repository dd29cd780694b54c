// PLACEHOLDERS until the defensive discards are built: every entry point below returns
// without choosing, so the decision falls through to the later rules of the schedule and
// to the turn's fallbacks.
#include "ai/defence/defence.h"

void ai_defence_choose(int32_t, int32_t) {}
void ai_rule_930_tenpai_safe_to_all() {}
void ai_rule_960_tenpai_no_threat_swap() {}
void ai_rule_970_last_draw_quad_tile() {}
void ai_rule_980_mawashi_uchi(int32_t) {}
void ai_rule_990_ippatsu_safe_swap(int32_t) {}
