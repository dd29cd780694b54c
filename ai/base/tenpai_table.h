// The tenpai-form chooser's candidate table: one record per hand slot, record 0 being the
// chosen wait once the chooser has sorted them. The riichi decision, the fold policy, the
// defensive rules and the claim rules read record 0.
#pragma once
#include <cstdint>

// One candidate discard and the tenpai it leaves. Beware the two han fields: han_max holds
// the LOWEST han over the waits and han_min the HIGHEST; the _max fields belong to the
// cheapest wait and the _min fields to the dearest. Every reader takes them that way.
struct ai_tenpai_cand {
  int32_t slot;             // hand slot discarded (selects the row of ai_tenpai_machi); 14 = empty slot
  int32_t hai;              // its tile (0 for an empty slot 13)
  int32_t yaku_state;       // live waits with a yaku: 2 all, 1 some, 0 none
  int32_t value;            // expected value, in scaled thousands once scored
  int32_t machi_left;       // unseen copies of the counted waits
  int32_t machi_kinds;      // counted waits with an unseen copy
  int32_t han_max;          // the lowest han among the waits
  int32_t ten_max;          // points / 100 of the first wait of that han
  int32_t machi_left_max;   // unseen copies at that han
  int32_t machi_kinds_max;  // waits with unseen copies at that han
  int32_t han_min;          // the highest han among the waits
  int32_t ten_min;
  int32_t machi_left_min;
  int32_t machi_kinds_min;
  int32_t furiten;     // 1 = a wait is furiten (or is the discarded tile)
  int32_t safety;      // 0-100 against the other seats; 99 = safe against all three
  int32_t machi_type;  // 0 other, 1 single, 2 edge, 3 closed, 4 seven pairs, 5 thirteen orphans
  int32_t fu;          // fu of the last wait's win: 32 and x8 kept, others rounded down to tens
  int32_t machi_score; // how good the wait positions are
};
static_assert(sizeof(ai_tenpai_cand) == 19 * 4);

extern ai_tenpai_cand ai_tenpai_table[14];
// Waits with slot i discarded, by hand slot (not by record position), 0-terminated.
extern int32_t ai_tenpai_machi[14][13];

// Empties the candidate table.
void ai_tenpai_table_reset();
