// The later rows of the fold chain (the full and situational folds, from row 7000) as the
// chain reaches them: the push rules and folds before them have not decided.
#pragma once
#include "ai/base/explain.h"
#include "tests/ai_policy/fold_table.h"

namespace fold_test {

constexpr int32_t FOLD_LATE_FIRST_ROW = 7000;

// The rows from 7000 on, walked as the chain walks them, on a prepared decision.
inline outcome late_walk(fold_situation& sv) {
  player& p = seat_player[sv.seat];
  for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++) {
    if (r->number < FOLD_LATE_FIRST_ROW) continue;
    if (r->step != nullptr) {
      if (r->step(sv) == FOLD_END) break;
      continue;
    }
    if (!r->holds(sv)) continue;
    if (r->mode != FOLD_KEEP) p.ai_flag = r->mode;
    if (r->code != FOLD_KEEP) p.ai_fold_reason = r->code;
    for (const char* line : r->lines)
      if (line != nullptr) ai_explain_add(sv.seat, line);
    break;
  }
  return {p.ai_flag, p.ai_fold_reason, ai_test::lines(sv.seat)};
}

// The decision's preparation (probe, situation values), then the later rows.
inline outcome late_fold(int32_t seat = 1, const std::function<void()>& tweak = [] {}) {
  fold_situation sv = prepare(seat, tweak);
  return late_walk(sv);
}

}  // namespace fold_test
