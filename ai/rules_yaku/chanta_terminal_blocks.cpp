// Rules 22020 and 22030: the outside hand weighs its 2s, 3s, 7s and 8s against the terminals
// beside them: lone ones while few low (high) kinds can make a terminal block, ones held more
// often than their terminal side, the single beside a triplet of 1s (9s), then one of a pair
// of 2s, 3s, 7s or 8s.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/chanta_gates.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// Kinds of the three suits' 1 2 3 (or 9 8 7) held; a kind not held with every copy in sight
// drops the count far below what any test asks for.
int32_t terminal_side_kinds(int32_t r1, int32_t r2, int32_t r3) {
  int32_t n = 0;
  for (int32_t s = 0; s < 3; s++) {
    for (int32_t r : {r1, r2, r3}) {
      const int32_t t = s * 10 + r;
      if (ai_analysis.tehai_count[t] >= 1)
        n++;
      else if (ai_analysis.seen_self[t] == 4)
        n = -100;
    }
  }
  return n;
}

// A lone 2 or 3 with no 1 (mirrored: a lone 8 or 7 with no 9).
constexpr yaku_case LONE_TWO = {window("ranks 1-3: 0 1 0"), 2, 20};
constexpr yaku_case LONE_THREE = {window("ranks 1-3: 0 0 1"), 3, 30};
constexpr yaku_case LONE[] = {LONE_TWO, LONE_THREE, yaku_mirror(LONE_TWO, 80),
                              yaku_mirror(LONE_THREE, 70)};

// The single 2 (3) beside a triplet of 1s, mirrored the 8 (7) beside 9s.
constexpr yaku_case TRIPLET_TWO = {window("ranks 1-4: 3 1 0 0"), 2, 200};
constexpr yaku_case TRIPLET_TWOS[] = {TRIPLET_TWO, yaku_mirror(TRIPLET_TWO, 210)};
constexpr yaku_case TRIPLET_THREE = {window("ranks 1-5: 3 0 1 0 0"), 3, 220};
constexpr yaku_case TRIPLET_THREES[] = {TRIPLET_THREE, yaku_mirror(TRIPLET_THREE, 230)};
constexpr std::span<const yaku_case> TRIPLET_PASSES[] = {TRIPLET_TWOS, TRIPLET_THREES};

}  // namespace

void ai_rule_22020_chanta_terminal_blocks() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, false)) return;
  const ai_analysis_record& a = ai_analysis;
  const bool closed = yaku_closed(seat);

  // Pass 1: the low cases only while at most six low kinds count, the high ones likewise; a
  // closed hand keeps what it builds on inwards.
  const bool low = terminal_side_kinds(1, 2, 3) <= 6;
  const bool high = terminal_side_kinds(9, 8, 7) <= 6;
  yaku_found hit = yaku_scan_cases(seat, CHANTA_FILTER, LONE, [&](int32_t, int32_t t, int32_t i) {
    return (i < 2 ? !low : !high) || (closed && chanta_inner_held(t));
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 22020, LONE[hit.which].variant);
    return;
  }

  // Pass 2: a 2 or 8 held once more than each neighbour, a 3 (7) once more than the 1 and the
  // 2 (the 9 and the 8); again a closed hand keeps what it builds on.
  hit = yaku_scan(seat, CHANTA_FILTER, [closed](int32_t, int32_t t) -> int32_t {
    if (closed && chanta_inner_held(t)) return -1;
    const int32_t r = t % 10;
    auto once_more_than = [t, r](int32_t k1, int32_t k2) {
      return chanta_c(t, r) - chanta_c(t, k1) == 1 && chanta_c(t, r) - chanta_c(t, k2) == 1;
    };
    switch (r) {
      case 2: return once_more_than(1, 3) ? 100 : -1;
      case 8: return once_more_than(7, 9) ? 100 : -1;
      case 3: return once_more_than(1, 2) ? 130 : -1;
      case 7: return once_more_than(9, 8) ? 170 : -1;
      default: return -1;
    }
  });
  if (hit) {
    yaku_decide(seat, hit.slot, 22020, hit.which);
    return;
  }

  // Passes 3 and 4, at five blocks with a pair: the single beside a triplet of terminals.
  if (a.block_count < 5 || a.toitsu_count < 1) return;
  for (std::span<const yaku_case> cases : TRIPLET_PASSES) {
    if ((hit = yaku_scan_cases(seat, CHANTA_FILTER, cases))) {
      yaku_decide(seat, hit.slot, 22020, cases[hit.which].variant);
      return;
    }
  }
}

namespace {

// One of a pair of 2s, 3s, 7s or 8s, each slot read as a 2, 3, 7, 8 in turn: the pair with
// nothing inwards beside it and at most one terminal, then with a pair of terminals, then
// whatever the terminal, then beside one tile inwards, then the 3 3 (7 7) beside 2 2 (8 8).
constexpr yaku_case FEW_TWO = {window("ranks 1-3: <=1 2 0"), 2, 20};
constexpr yaku_case FEW_THREE = {window("ranks 1-3: <=1 0 2"), 3, 30};
constexpr yaku_case PAIRED_TWO = {window("ranks 1-3: 2 2 0"), 2, 20};
constexpr yaku_case PAIRED_THREE = {window("ranks 1-3: 2 0 2"), 3, 30};
constexpr yaku_case ANY_TWO = {window("ranks 2-3: 2 0"), 2, 20};
constexpr yaku_case ANY_THREE = {window("ranks 2-3: 0 2"), 3, 30};
constexpr yaku_case INNER_TWO = {window("ranks 1-3: <=1 2 1"), 2, 120};
constexpr yaku_case INNER_THREE = {window("ranks 1-3: <=1 1 2"), 3, 130};
constexpr yaku_case TWO_PAIRS_THREE = {window("ranks 1-3: 0 2 2"), 3, 230};

constexpr yaku_case INNER_PAIR_PASS_1[] = {FEW_TWO, FEW_THREE, yaku_mirror(FEW_THREE, 70),
                                           yaku_mirror(FEW_TWO, 80)};
constexpr yaku_case INNER_PAIR_PASS_2[] = {PAIRED_TWO, PAIRED_THREE, yaku_mirror(PAIRED_THREE, 70),
                                           yaku_mirror(PAIRED_TWO, 80)};
constexpr yaku_case INNER_PAIR_PASS_3[] = {ANY_TWO, ANY_THREE, yaku_mirror(ANY_THREE, 70),
                                           yaku_mirror(ANY_TWO, 80)};
constexpr yaku_case INNER_PAIR_PASS_4[] = {INNER_TWO, INNER_THREE, yaku_mirror(INNER_THREE, 170),
                                           yaku_mirror(INNER_TWO, 180)};
constexpr yaku_case INNER_PAIR_PASS_5[] = {TWO_PAIRS_THREE, yaku_mirror(TWO_PAIRS_THREE, 270)};
constexpr std::span<const yaku_case> INNER_PAIR_PASSES[] = {
    INNER_PAIR_PASS_1, INNER_PAIR_PASS_2, INNER_PAIR_PASS_3, INNER_PAIR_PASS_4, INNER_PAIR_PASS_5};

}  // namespace

void ai_rule_22030_chanta_inner_pair_shapes() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, true)) return;
  for (std::span<const yaku_case> cases : INNER_PAIR_PASSES) {
    if (const yaku_found hit = yaku_scan_cases(seat, CHANTA_FILTER, cases)) {
      yaku_decide(seat, hit.slot, 22030, cases[hit.which].variant);
      return;
    }
  }
}
