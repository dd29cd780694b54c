// The AI's working records: the analysis of the seat decided last, the claim context, the
// decision record and the per-seat slot view.
#include "ai/base/ai_analysis.h"

ai_analysis_record ai_analysis;
int32_t ai_naki_eval;
int32_t ai_naki_hai;
int32_t ai_reason;
int32_t ai_reason_sub;
int32_t ai_slot_view[SEATS][SLOT_VIEW_ROWS][TEHAI_SLOTS];

void ai_may_discard_reset() {
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = t % 10 != 0 ? 1 : 0;
}
