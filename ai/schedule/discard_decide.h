// The discard decision of the seat on turn (current_seat), run right after ai_analyze built
// its analysis: the one entry point the turn controller calls for it.
#pragma once
#include <cstdint>

// Clears the decision record, walks the schedule's first section, asks the riichi policy when
// the tenpai choice stands (a COM then has riichi pending; the human gets the riichi hint),
// walks the rest, falls back when no rule chose, and copies the reason into the seat's record.
// The chosen slot is in tehai.discard_slot of the seat.
void ai_discard_decide(int32_t seat);

// When no rule chose: an honour or edge tile that may be discarded, else the highest tile.
void turn_fallback(int32_t seat);
// A chosen red five that is also an indicated dora is swapped for a plain copy when held.
void turn_red_five_swap(int32_t seat);
