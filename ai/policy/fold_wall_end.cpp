// Group 4 of the fold chain: give up on tenpai, or on the win, when fewer own draws remain
// than any form of the hand needs (each own draw is four tiles of the wall).
#include <initializer_list>

#include "ai/base/ai_analysis.h"
#include "ai/policy/fold_rules.h"
#include "state/match_state.h"

namespace {

// Every form of the hand needs more draws than the wall leaves; `end` is the position
// after which the form would have to have been complete.
bool every_form_out_of_reach(int32_t end) {
  const ai_analysis_record& a = ai_analysis;
  for (int32_t s : {a.shanten_best, a.shanten_chiitoi, a.shanten_kokushi})
    if (!(yama_pos > end - 4 * s)) return false;
  return true;
}

}  // namespace

bool fold_wall_end_no_tenpai(const fold_situation&) {
  return ai_analysis.shanten_best <= 1 && every_form_out_of_reach(122 - kan_count);
}

bool fold_wall_end_no_win(const fold_situation&) {
  return ai_analysis.shanten_best >= 2 && every_form_out_of_reach(118 - kan_count);
}
