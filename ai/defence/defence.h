// Defensive discards: the fold chooser (910-920) and its follow-up rules (930-990).
// Each rule decides for current_seat from the ai_analysis built for it and has no result: a
// choice writes tehai.discard_slot of the seat, ai_reason and ai_reason_sub and adds its
// explanation lines. A rule returns at once while ai_reason is set or the seat is in riichi or
// declaring it; the rules marked "replaces" may act over an earlier choice under their own
// conditions (never in riichi). The turn's discard schedule is their only caller.
#pragma once
#include <cstdint>

// Threat levels the chooser gives each opponent (threat_level, by seat); an opponent who is
// the dealer gets one more, so 1-7 occur.
enum : int32_t {
  THREAT_NONE = 0,
  THREAT_WEAK = 1,
  THREAT_MEDIUM = 2,
  THREAT_STRONG = 4,
  THREAT_RIICHI = 6,
};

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

// The safety scorer, called by the chooser between its safe-tile stages: scores every hand
// slot of current_seat against the opponents rated in `threat` (int[4] by seat, `count` its
// non-zero entries) and discards the safest slot its filters allow, trying the shanten levels
// shanten_lo .. shanten_hi in turn. mode 0 counts only sure-safe tiles (with a fallback and a
// second pass over weaker threats), mode 1 every category behind a category check, modes 2
// and 3 every category. 1 = it chose and wrote the decision record (reason 920 + level, sub
// mode * 1000 + shape row * 100 + score % 100); 0 = nothing written. Adds no lines.
int32_t ai_safety_score(int32_t mode, int32_t dora_guard, int32_t shanten_lo, int32_t shanten_hi,
                        const int32_t* threat, int32_t count);
