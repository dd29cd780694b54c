// Group 3 of the fold chain, the formal-tenpai rules: aim for tenpai at the exhaustive draw
// when a noten payment would cost the seat a place or end the match badly. The F rows need
// the aim allowed and 12 own discards; the G rows (one lone riichi at the all-last) do not.
#include "ai/base/ai_analysis.h"
#include "ai/policy/fold_rules.h"
#include "ai/policy/policy_values.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// What one more tenpai seat receives from the noten payment when n other seats are tenpai.
constexpr int32_t TENPAI_RECEIPT[4] = {3000, 1500, 1000, 0};

int32_t other(const fold_situation& sv, int32_t k) { return (sv.seat + k) % SEATS; }
int32_t ten_of_me(const fold_situation& sv) { return fold_ten(sv.seat); }
int32_t receipt(const fold_situation& sv) { return TENPAI_RECEIPT[sv.sure_tenpai_count]; }

bool f_gate(const fold_situation& sv) {
  return sv.keishiki_allowed == 1 && fold_own_discards(sv) >= 12;
}

bool every_other_below_30000(const fold_situation& sv) {
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) >= 30000) return false;
  return true;
}

// The all-last hand, the seat in last place and nobody at 30,000: rows F3-F5.
bool last_place_no_30000(const fold_situation& sv) {
  return policy_all_last() && sv.rank == 4 && every_other_below_30000(sv);
}

// F3 and F4: a surely tenpai seat whose tenpai payment lifts it over 30,000 when the seat
// stays noten, and no further when the seat is tenpai too.
bool sure_seat_crosses(const fold_situation& sv, int32_t over, int32_t under) {
  for (int32_t x = 0; x < SEATS; x++)
    if (sv.sure_tenpai[x] == 1 && fold_ten(x) + over > 30000 && fold_ten(x) + under < 30000)
      return true;
  return false;
}

// Rows F10-F13: the seats j (0-3, not the seat) in order; each is tried only against the
// row of its own mark, and the first whose count reaches 3 decides. The code of that row,
// or 0.
int32_t may_end_last_code(const fold_situation& sv) {
  if (!policy_all_last() || sv.rank > 3) return 0;
  if (sv.sure_tenpai_count != 1 && sv.sure_tenpai_count != 2) return 0;
  const int32_t ten = ten_of_me(sv);
  for (int32_t j = 0; j < SEATS; j++) {
    if (j == sv.seat) continue;
    const bool marked = sv.sure_tenpai[j] == 1;
    int32_t first_margin;
    if (sv.sure_tenpai_count == 1)
      first_margin = marked ? 3000 : 1500;
    else
      first_margin = marked ? 1500 : 1000;
    int32_t c = ten < fold_ten(j) + first_margin ? 1 : 0;
    for (int32_t m = 0; m < SEATS; m++) {
      if (m == sv.seat || m == j) continue;
      if (!marked && sv.sure_tenpai[m] == 1)
        c += ten < fold_ten(m) + 1000 ? 1 : 0;
      else
        c += ten < fold_ten(m) - 1000 ? 1 : 0;
    }
    if (c >= 3) {
      if (sv.sure_tenpai_count == 1) return marked ? 20111 : 20112;
      return marked ? 20121 : 20122;
    }
  }
  return 0;
}

// Seat x shows melds that could make a costly hand.
bool meld_threat(int32_t x) {
  const player& q = seat_player[x];
  const naki& m = seat_naki[x];
  if (q.agari_houki != 0 || q.fold_suspicion > 3) return false;
  return q.naki_open >= 2 || q.flush_suspect > 0 || m.dora_count >= 3 ||
         m.yakuhai_count + m.dora_count >= 4 || (x == oya && m.dora_count >= 2) ||
         (x == oya && m.yakuhai_count + m.dora_count >= 3);
}

// Rows G1-G4: at the all-last, in last place, with one other seat in riichi and nobody at
// 30,000, that riichi would end the match with the seat last. The other seats in order; the
// code of the first row some seat meets, or 0.
int32_t lone_riichi_code(const fold_situation& sv) {
  if (!policy_all_last() || sv.rank != 4 || sv.riichi_count != 1 || !every_other_below_30000(sv))
    return 0;
  const bool late = fold_own_discards(sv) >= 12;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(sv, k);
    const player& q = seat_player[x];
    if (q.riichi == 1 && fold_ten(x) + 3000 >= 30000) return late ? 20000 : 250;
    if (q.riichi_pending == 1 && fold_ten(x) + 2000 >= 30000) return late ? 20001 : 251;
  }
  return 0;
}

}  // namespace

bool fold_20001_hakoten_risk(const fold_situation& sv) {
  return f_gate(sv) && rule.hakoten == 1 && ten_of_me(sv) - 3000 < 0;
}

namespace {
bool dealer_far_behind(const fold_situation& sv) {
  if (!f_gate(sv) || rule.oya_tenpai_renchan != 1 || bakaze < 1 || sv.seat != oya) return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (!(ten_of_me(sv) + 12000 < fold_ten(other(sv, k)))) return false;
  return true;
}
}  // namespace

bool fold_20002_south_dealer_behind(const fold_situation& sv) {
  return dealer_far_behind(sv) && bakaze == 1;
}
bool fold_20002_west_dealer_behind(const fold_situation& sv) {
  return dealer_far_behind(sv) && bakaze != 1;
}

bool fold_20301_last_place_ends(const fold_situation& sv) {
  return f_gate(sv) && last_place_no_30000(sv) && sure_seat_crosses(sv, 3000, 1500);
}

bool fold_20302_last_place_ends(const fold_situation& sv) {
  return f_gate(sv) && last_place_no_30000(sv) && sure_seat_crosses(sv, 1500, 1000);
}

bool fold_20303_last_place_ends(const fold_situation& sv) {
  if (!f_gate(sv) || !last_place_no_30000(sv)) return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) + 1000 > 30000) return true;
  return false;
}

bool fold_20200_escape_last(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank != 4 || sv.sure_tenpai_count != 0) return false;
  bool catchable = false, well_over = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = fold_ten(other(sv, k));
    catchable = catchable || ten_of_me(sv) + 3000 > o - 1000;
    well_over = well_over || o - 3000 > 30000;
  }
  return catchable && well_over;
}

namespace {
// Rows F7 and F8: an unmarked other seat within reach once the payments are made.
bool unmarked_within(const fold_situation& sv, int32_t count, int32_t gain, int32_t loss) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank != 4 || sv.sure_tenpai_count != count)
    return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(sv, k);
    if (sv.sure_tenpai[x] == 0 && ten_of_me(sv) + gain > fold_ten(x) - loss) return true;
  }
  return false;
}
}  // namespace

bool fold_20201_escape_last(const fold_situation& sv) { return unmarked_within(sv, 1, 1500, 1500); }
bool fold_20202_escape_last(const fold_situation& sv) { return unmarked_within(sv, 2, 1000, 4000); }

bool fold_20100_may_fall_last(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank > 3 || sv.sure_tenpai_count != 0) return false;
  bool all_close = true, one_over = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t o = fold_ten(other(sv, k));
    all_close = all_close && ten_of_me(sv) - 3000 < o + 1000;
    one_over = one_over || o + 1000 > 30000;
  }
  return all_close && one_over;
}

bool fold_20111_may_end_last(const fold_situation& sv) {
  return f_gate(sv) && may_end_last_code(sv) == 20111;
}
bool fold_20112_may_end_last(const fold_situation& sv) {
  return f_gate(sv) && may_end_last_code(sv) == 20112;
}
bool fold_20121_may_end_last(const fold_situation& sv) {
  return f_gate(sv) && may_end_last_code(sv) == 20121;
}
bool fold_20122_may_end_last(const fold_situation& sv) {
  return f_gate(sv) && may_end_last_code(sv) == 20122;
}

bool fold_20131_ends_last(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank > 3 || sv.sure_tenpai_count != 3 ||
      sv.seat == oya || !every_other_below_30000(sv) || fold_ten(oya) + 1000 < 30000)
    return false;
  for (int32_t y = 0; y < SEATS; y++)
    if (y != oya && !(fold_ten(oya) > fold_ten(y))) return false;
  return true;
}

bool fold_20132_ends_last(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank > 3 || sv.sure_tenpai_count != 3 ||
      sv.seat != oya || !every_other_below_30000(sv))
    return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (fold_ten(other(sv, k)) + 1000 > 30000) return true;
  return false;
}

bool fold_20004_oorasu_dealer_last(const fold_situation& sv) {
  return f_gate(sv) && policy_all_last() && sv.seat == oya && sv.rank == 4 &&
         fold_own_discards(sv) >= 15;
}

bool fold_20005_top_may_fall(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank != 1) return false;
  bool overtaken = false, close = false;
  for (int32_t k = 1; k < SEATS; k++) {
    const int32_t x = other(sv, k);
    overtaken = overtaken || (sv.sure_tenpai[x] == 0 && fold_ten(x) + receipt(sv) > 30000);
    close = close || ten_of_me(sv) - 4000 < fold_ten(x);
  }
  return overtaken && close;
}

bool fold_20006_tenpai_may_top(const fold_situation& sv) {
  if (!f_gate(sv) || !policy_all_last() || sv.rank < 2) return false;
  const int32_t after = ten_of_me(sv) + receipt(sv);
  if (after <= 30000) return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (!(after > fold_ten(other(sv, k)))) return false;
  return true;
}

bool fold_20008_nobody_open(const fold_situation& sv) {
  if (!f_gate(sv) || fold_own_discards(sv) < 15 || sv.rank < 2 || ai_analysis.shanten_best != 1 ||
      sv.riichi_count != 0 || sv.lone_tiles_free != 1)
    return false;
  for (int32_t k = 1; k < SEATS; k++) {
    const player& q = seat_player[other(sv, k)];
    if (q.naki_open != 0 && q.fold_suspicion < 4 && q.agari_houki != 1) return false;
  }
  return true;
}

bool fold_20010_no_meld_threat(const fold_situation& sv) {
  if (!f_gate(sv) || fold_own_discards(sv) < 15 || ai_analysis.shanten_best != 1 ||
      sv.riichi_count != 0 || sv.lone_tiles_free != 1)
    return false;
  for (int32_t k = 1; k < SEATS; k++)
    if (meld_threat(other(sv, k))) return false;
  return true;
}

bool fold_20000_lone_riichi_ends_late(const fold_situation& sv) {
  return lone_riichi_code(sv) == 20000;
}
bool fold_250_lone_riichi_ends_early(const fold_situation& sv) {
  return lone_riichi_code(sv) == 250;
}
bool fold_20001_lone_riichi_pending_late(const fold_situation& sv) {
  return lone_riichi_code(sv) == 20001;
}
bool fold_251_lone_riichi_pending_early(const fold_situation& sv) {
  return lone_riichi_code(sv) == 251;
}
