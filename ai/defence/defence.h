// Defensive discards: the fold chooser (910-920) and its follow-up rules (930-990).
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

// Replaces: acts for a folding seat, also over any choice outside the 900s.
void ai_defence_choose(int32_t dora_guard, int32_t level);
// Replaces: acts only over a defensive choice (the 900s).
void ai_rule_930_tenpai_safe_to_all();
// Replaces: acts only when a slot is already chosen, and may replace it.
void ai_rule_960_tenpai_no_threat_swap();
void ai_rule_970_last_draw_quad_tile();
// Replaces: acts only when a slot is already chosen, and may replace it.
void ai_rule_980_mawashi_uchi(int32_t dora_guard);
// Replaces: acts over a choice that is neither the tenpai choice nor defensive.
void ai_rule_990_ippatsu_safe_swap(int32_t dora_guard);
