/*
 * Defines the candidate table and wait lists, and a reset that zeroes both.
 */
#include "ai/base/tenpai_table.h"

ai_tenpai_cand ai_tenpai_table[14];
int32_t ai_tenpai_machi[14][13];

void ai_tenpai_table_reset() {
  for (ai_tenpai_cand& c : ai_tenpai_table) c = ai_tenpai_cand{};
  for (auto& w : ai_tenpai_machi)
    for (int32_t& t : w) t = 0;
}
