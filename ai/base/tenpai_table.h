// The tenpai-form chooser's candidate table: one record per hand slot, record 0 being the
// chosen wait once the chooser has sorted them. The riichi decision, the fold policy, the
// defensive rules and the claim rules read record 0.
#pragma once
#include <cstdint>

// One candidate of the tenpai-form chooser: record 0 is the chosen wait.
struct ai_tenpai_cand {
  int32_t slot;        // the discard; selects the wait list in ai_tenpai_machi
  int32_t machi_left;  // unseen copies of the waits
  int32_t machi_kinds;
  int32_t furiten;     // 1 = furiten
  int32_t machi_type;  // 0 other, 1 single, 2 edge, 3 closed, 4 seven pairs, 5 thirteen orphans
  int32_t yaku_state;  // live waits with a yaku: 2 all, 1 some, 0 none
  int32_t han_max;     // the LOWEST han among the waits (the cheapest wait's)
};
extern ai_tenpai_cand ai_tenpai_table[14];
extern int32_t ai_tenpai_machi[14][13];  // waits with slot i discarded, 0-terminated


// Empties the candidate table (for tests).
void ai_tenpai_table_reset();
