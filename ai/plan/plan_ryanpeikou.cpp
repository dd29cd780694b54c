// The two-double-runs plan: a closed five-pair hand at one shanten whose pairs make two runs
// twice over keeps its pairs.
#include "ai/plan/plan_contract.h"
#include "ai/plan/plan_terms.h"
#include "ai/plan/plans.h"

namespace {

int32_t tile(int32_t s, int32_t n) { return s * 10 + n; }

// The work copy's count of number n of suit s (0 outside 1-9).
int32_t at(const int32_t* w, int32_t s, int32_t n) { return suit_rank(w, s, n); }

// The runs in the order they are read: per suit, k = 0..3, the low run 1+k then the high run
// 7-k (at k = 3 both are 4-5-6, read twice).
template <typename F>
void each_run(F f) {
  for (int32_t s = 0; s < 3; s++)
    for (int32_t k = 0; k <= 3; k++) {
      f(s, 1 + k);
      f(s, 7 - k);
    }
}

}  // namespace

void ai_plan_ryanpeikou(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  if (plan_folding(seat) || p.naki_count != 0 || a.toitsu_kinds != 5 || a.shanten_best != 1 ||
      p.ai_yaku == AI_YAKU_CHANTA)
    return;
  int32_t w[HAI_CODES];
  for (int32_t t = 0; t < HAI_CODES; t++) w[t] = a.tehai_count[t];
  int32_t A = 0, Bm = 0, Dp = 0;
  each_run([&](int32_t s, int32_t n) {
    if (at(w, s, n) >= 2 && at(w, s, n + 1) >= 2 && at(w, s, n + 2) >= 2) {
      for (int32_t j = 0; j < 3; j++) w[tile(s, n + j)] -= 2;
      A++;
    }
  });
  each_run([&](int32_t s, int32_t n) {
    if (at(w, s, n) >= 2 && at(w, s, n + 1) == 1 && at(w, s, n + 2) >= 2 && plan_seen_public(tile(s, n + 1)) <= 1) {
      for (int32_t j = 0; j < 3; j++) w[tile(s, n + j)] -= 2;  // the middle count goes to -1
      Bm++;
    }
  });
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 8; n++) {
      if (at(w, s, n) < 2 || at(w, s, n + 1) < 2) continue;
      if (at(w, s, n - 1) != 1 && at(w, s, n + 2) != 1) continue;
      const int32_t lo = n - 1 >= 1 ? plan_seen_public(tile(s, n - 1)) : 0;
      const int32_t hi = n + 2 <= 9 ? plan_seen_public(tile(s, n + 2)) : 0;
      if (lo > 1 || hi > 1) continue;
      w[tile(s, n)] -= 2;
      w[tile(s, n + 1)] -= 2;
      Dp++;
    }
  if (!((A == 1 && Bm == 1) || (A == 1 && Dp == 1) || (Bm == 1 && Dp == 1) || Bm == 2 || Dp == 2)) return;
  if (A == 1 && Bm == 1) {
    for (int32_t s = 0; s < 3; s++)
      for (int32_t n = 2; n <= 7; n++)
        if (at(w, s, n) == 1 && at(w, s, n + 1) == 1 &&
            plan_seen_public(tile(s, n - 1)) + plan_seen_public(tile(s, n + 2)) <= 3)
          return;
  }
  for (int32_t s = 0; s < 3; s++)
    for (int32_t n = 1; n <= 5; n++)
      if (at(w, s, n - 1) == 0 && at(w, s, n) >= 2 && at(w, s, n + 1) >= 2 && at(w, s, n + 2) == 1 &&
          at(w, s, n + 3) >= 2 && at(w, s, n + 4) >= 2 && at(w, s, n + 5) == 0)
        return;
  ai_plan_commit(seat, AI_YAKU_RYANPEIKOU, 0);
  ai_may_discard_reset();
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && a.tehai_count[t] == 2) ai_analysis.may_discard[t] = 0;
  ai_plan_marking_stands(seat);
}
