// Rules 7020 and 7030: an open hand whose yaku rests on a value-tile pair that can still become
// a triplet, with no other head candidate, keeps a number pair by dropping the single next to
// it (7020) or one rank away from it (7030).
#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// Value tiles held exactly twice with a copy still unseen, each tile once (a double wind too).
int32_t live_value_pairs(int32_t seat) {
  int32_t list[5];
  yaku_value_list(seat, list);
  int32_t n = 0;
  for (int32_t i = 0; i < 5; i++) {
    bool again = false;
    for (int32_t j = 0; j < i; j++) again = again || list[j] == list[i];
    if (!again && yaku_count(list[i]) == 2 && ai_analysis.seen_self[list[i]] < 4) n++;
  }
  return n;
}

// A row, the offsets that must not be dora, and the counts beyond it that refuse it.
struct pair_row {
  yaku_case c;
  int8_t plain[3];   // offsets (the candidate's 0 among them) with no dora value
  int8_t refuse_rank;   // 0: never refused; else the side's rank limit (below for A, above for B)
  count_window refuse;  // the two counts beyond that refuse the row
};

// Known-copies level 4 down to 1, then the rank steps 1/9, 2/8, 3/7, 4/6, 5, then the slots; on
// each candidate row A, then row B.
template <size_t N>
yaku_found scan_levels(int32_t seat, const pair_row (&rows)[N]) {
  static constexpr int8_t STEPS[] = {1, 2, 3, 4, 5};
  const yaku_filter f = {SHANTEN_MODE_KEEP, 0};
  for (int32_t level = 4; level >= 1; level--) {
    const yaku_found hit = yaku_scan_ranks(seat, f, STEPS, [&](int32_t slot, int32_t t) -> int32_t {
      if (ai_analysis.seen_self[t] != level || seat_tehai[seat].aka[slot] != 0) return -1;
      for (int32_t i = 0; i < static_cast<int32_t>(N); i++) {
        const pair_row& r = rows[i];
        if (!yaku_case_holds(t, r.c)) continue;
        bool dora = false;
        for (int8_t k : r.plain) dora = dora || hai_near(ai_analysis.dora_value, t, k) > 0;
        if (dora) continue;
        if (r.refuse_rank != 0 && yaku_row_holds(t, r.refuse)) {
          const int32_t rank = t % 10;
          if (i == 0 ? rank <= r.refuse_rank : rank >= r.refuse_rank) continue;
        }
        return i;
      }
      return -1;
    });
    if (hit) return hit;
  }
  return {};
}

constexpr pair_row BESIDE[] = {
    {yaku_case_at(window("t-2..t+1: 0,2,[1|4],0"), 2, 9, 10), {-2, 0, 1}, 0, {}},
    {yaku_case_at(window("t-1..t+2: 0,[1|4],2,0"), 1, 8, 20), {-1, 0, 2}, 0, {}},
};

// A single that is also the low end of a bare kanchan beyond (its counts t+2, t+3 read 1,0) is
// refused as the side A; the mirror for B.
constexpr pair_row GAP[] = {
    {yaku_case_at(window("t-3..t+1: 0,2,0,[1|4],0"), 3, 9, 10), {-2, -1, 0}, 7,
     window("t+2..t+3: 1,0")},
    {yaku_case_at(window("t-1..t+3: 0,[1|4],0,2,0"), 1, 7, 20), {0, 1, 2}, 3,
     window("t-3..t-2: 0,1")},
};

}  // namespace

void ai_rule_7020_yakuhai_single_beside_pair(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  (void)shanten_mode;  // both passes test the same: the reason is always the bare base
  const ai_analysis_record& a = ai_analysis;
  const int32_t live = live_value_pairs(seat);
  if (live == 0 || yaku_closed(seat) || live >= 2) return;
  if (a.toitsu_count - a.yakuhai_toitsu_live >= 1 || a.shape_21 >= 2) return;
  if (const yaku_found hit = scan_levels(seat, BESIDE))
    yaku_decide(seat, hit.slot, 7020, BESIDE[hit.which].c.variant);
}

void ai_rule_7030_yakuhai_single_gap_pair(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  (void)shanten_mode;
  const ai_analysis_record& a = ai_analysis;
  if (yaku_closed(seat) || a.yakuhai_toitsu_live == 0) return;
  if (a.dora_own >= 3 && live_value_pairs(seat) >= 2) return;
  if (a.toitsu_count - a.yakuhai_toitsu_live >= 1) return;
  if (const yaku_found hit = scan_levels(seat, GAP))
    yaku_decide(seat, hit.slot, 7030, GAP[hit.which].c.variant);
}
