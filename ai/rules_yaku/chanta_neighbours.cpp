// Rules 22040-22070: the outside hand drops 2s, 3s, 7s and 8s by their neighbours: isolated
// ones and ones held more often than their terminal; weak terminal-side blocks, those whose
// missing tile is most in sight first, while 1-2-3 (7-8-9) blocks are not reachable in every
// suit; and a lone 2 or 3 (7 or 8) beside a pair of 1s (9s) that is a live dora, or while a
// live value pair stands.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/chanta_gates.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// Each row: the rank, its terminal, the neighbour it is compared with towards the middle, and
// the variants when it is held more often than that neighbour, or (open hand) as often.
struct neighbour_row {
  int8_t rank;
  int8_t terminal;
  int8_t inner;
  int16_t more;
  int16_t equal_open;
};
constexpr neighbour_row NEIGHBOUR_ROWS[] = {
    {2, 1, 3, 20, 120},
    {3, 1, 2, 30, 130},
    {8, 9, 7, 80, 180},
    {7, 9, 8, 70, 170},
};

}  // namespace

void ai_rule_22040_chanta_neighbour_counts() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, true)) return;
  const bool closed = yaku_closed(seat);

  // A closed hand's isolated 2, 3, 7 or 8 that is no dora: plan marks and shanten aside.
  if (closed) {
    static constexpr count_window ISOLATED = window("from t-2: 0, 0, [1], 0, 0");
    const yaku_filter f = {SHANTEN_MODE_ANY, 1, FRAME_ANY_MARK | FRAME_GUARD_DORA_ONLY,
                           yaku_ranks({2, 3, 7, 8})};
    if (const yaku_found hit = yaku_scan(seat, f, [](int32_t, int32_t t) {
          return yaku_row_holds(t, ISOLATED);
        })) {
      yaku_decide(seat, hit.slot, 22040, 200);
      return;
    }
  }

  const yaku_found hit = yaku_scan(seat, CHANTA_FILTER, [closed](int32_t, int32_t t) -> int32_t {
    for (const neighbour_row& row : NEIGHBOUR_ROWS) {
      if (t % 10 != row.rank) continue;
      const int32_t n = chanta_c(t, row.rank);
      if (chanta_c(t, row.terminal) >= n) continue;
      if (closed && chanta_inner_held(t)) continue;
      if (chanta_c(t, row.inner) < n) return row.more;
      if (!closed && chanta_c(t, row.inner) == n && n >= 2) return row.equal_open;
    }
    return -1;
  });
  if (hit) yaku_decide(seat, hit.slot, 22040, hit.which);
}

namespace {

// Kinds of ranks r..r+2 of suit s held; 3 when a chi of the seat starts at rank r of s.
int32_t side_value(int32_t seat, int32_t s, int32_t r) {
  const naki& m = seat_naki[seat];
  for (int32_t i = 0; i < 4; i++)
    if (m.type[i] == NAKI_CHI && m.hai[i] == s * 10 + r) return 3;
  int32_t n = 0;
  for (int32_t k = r; k < r + 3; k++) n += suit_rank(ai_analysis.tehai_count, s, k) >= 1 ? 1 : 0;
  return n;
}

// The terminal-side blocks look reachable in all three suits: each suit has two of the kinds
// (a chi counting three), seven or more together, and every kind is held, has fewer than three
// copies in public sight, or belongs to a suit whose block is already there.
bool side_protected(const int32_t value[3], int32_t r) {
  int32_t sum = 0;
  for (int32_t s = 0; s < 3; s++) {
    if (value[s] < 2) return false;
    sum += value[s];
  }
  if (sum < 7) return false;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t k = r; k < r + 3; k++) {
      const int32_t t = s * 10 + k;
      if (ai_analysis.tehai_count[t] < 1 && seen_public[t] >= 3 && value[s] != 3) return false;
    }
  }
  return true;
}

// A weak block of the terminal side with the rank of the kind whose copies in sight order it.
struct feasible_row {
  yaku_case c;
  int8_t seen_rank;
};
constexpr feasible_row mirror_row(const feasible_row& r, int16_t variant) {
  return {yaku_mirror(r.c, variant), static_cast<int8_t>(10 - r.seen_rank)};
}
// 1 2 _ and 1 _ 3 by the missing tile, then _ 2 3 by the 1, then 1 2 2 3 3 by the 1.
constexpr feasible_row EDGE_TWO = {{window("ranks 1-3: 1 1 0"), 2, 20}, 3};
constexpr feasible_row GAP_THREE = {{window("ranks 1-3: 1 0 1"), 3, 30}, 2};
constexpr feasible_row OPEN_TWO = {{window("ranks 1-3: 0 1 1"), 2, 120}, 1};
constexpr feasible_row OPEN_THREE = {{window("ranks 1-3: 0 1 1"), 3, 130}, 1};
constexpr feasible_row DOUBLE_TWO = {{window("ranks 1-3: 1 2 2"), 2, 220}, 1};
constexpr feasible_row DOUBLE_THREE = {{window("ranks 1-3: 1 2 2"), 3, 130}, 1};
// Each slot is read as a 2, 3, 7 and 8 in turn.
constexpr feasible_row FEASIBLE_SCANS[3][4] = {
    {EDGE_TWO, GAP_THREE, mirror_row(GAP_THREE, 70), mirror_row(EDGE_TWO, 80)},
    {OPEN_TWO, OPEN_THREE, mirror_row(OPEN_THREE, 170), mirror_row(OPEN_TWO, 180)},
    {DOUBLE_TWO, DOUBLE_THREE, mirror_row(DOUBLE_THREE, 170), mirror_row(DOUBLE_TWO, 180)},
};

}  // namespace

void ai_rule_22050_chanta_feasible_suits() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, false)) return;
  const bool closed = yaku_closed(seat);

  int32_t low[3], high[3];
  for (int32_t s = 0; s < 3; s++) {
    low[s] = side_value(seat, s, 1);
    high[s] = side_value(seat, s, 7);
  }
  bool low_protected = side_protected(low, 1);
  bool high_protected = side_protected(high, 7);
  // Both sides at once protect nothing.
  if (low_protected && high_protected) low_protected = high_protected = false;

  // The block whose missing tile has the most copies in sight goes first, over all scans.
  for (int32_t k = 4; k >= 0; k--) {
    for (int32_t scan = 0; scan < 3; scan++) {
      const yaku_found hit = yaku_scan(seat, CHANTA_FILTER, [&](int32_t, int32_t t) -> int32_t {
        if (closed && chanta_inner_held(t)) return -1;
        const int32_t s = t / 10;
        const bool low_side = t % 10 <= 3;
        if (scan < 2 && (low_side ? low_protected && low[s] < 3 : high_protected && high[s] < 3))
          return -1;
        for (int32_t i = 0; i < 4; i++) {
          const feasible_row& row = FEASIBLE_SCANS[scan][i];
          if (yaku_case_holds(t, row.c) && chanta_at(ai_analysis.seen_self, t, row.seen_rank) == k)
            return i;
        }
        return -1;
      });
      if (hit) {
        yaku_decide(seat, hit.slot, 22050, FEASIBLE_SCANS[scan][hit.which].c.variant);
        return;
      }
    }
  }
}

namespace {

// The lone 2 or 3 beside a pair of 1s with nothing up to the 4 (mirrored: the 8 or 7 beside 9s).
constexpr yaku_case SINGLE_TWO = {window("ranks 1-4: 2 1 0 0"), 2, 20};
constexpr yaku_case SINGLE_THREE = {window("ranks 1-4: 2 0 1 0"), 3, 30};
constexpr yaku_case BESIDE_TERMINAL_PAIR[] = {SINGLE_TWO, SINGLE_THREE,
                                              yaku_mirror(SINGLE_THREE, 70),
                                              yaku_mirror(SINGLE_TWO, 80)};

// The candidate's terminal pair has a copy still unseen, and (with `dora`) is a dora.
bool terminal_pair_live(int32_t t, bool dora) {
  const int32_t terminal = t % 10 <= 5 ? 1 : 9;
  if (dora && chanta_at(ai_analysis.dora_value, t, terminal) <= 0) return false;
  return chanta_at(ai_analysis.seen_self, t, terminal) <= 3;
}

}  // namespace

void ai_rule_22060_chanta_simple_inner() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, false)) return;
  const yaku_found hit = yaku_scan_cases(
      seat, CHANTA_FILTER, BESIDE_TERMINAL_PAIR,
      [](int32_t, int32_t t, int32_t) { return !terminal_pair_live(t, true); });
  if (hit) yaku_decide(seat, hit.slot, 22060, BESIDE_TERMINAL_PAIR[hit.which].variant);
}

void ai_rule_22070_chanta_two_with_pair() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, false)) return;
  // A live pair of the seat's value tiles (a double wind counted once).
  int32_t value[5];
  yaku_value_list(seat, value);
  int32_t live_pairs = 0;
  for (int32_t i = value[0] == value[1] ? 1 : 0; i < 5; i++) {
    const int32_t t = value[i];
    if (ai_analysis.tehai_count[t] == 2 && ai_analysis.seen_self[t] <= 3) live_pairs++;
  }
  if (live_pairs == 0) return;
  const yaku_found hit = yaku_scan_cases(
      seat, CHANTA_FILTER, BESIDE_TERMINAL_PAIR,
      [](int32_t, int32_t t, int32_t) { return !terminal_pair_live(t, false); });
  if (hit) yaku_decide(seat, hit.slot, 22070, BESIDE_TERMINAL_PAIR[hit.which].variant);
}
