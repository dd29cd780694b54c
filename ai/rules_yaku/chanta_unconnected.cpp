// Rule 22010: the outside hand drops number tiles that no set or pair with a terminal can use:
// a lone 4, 5 or 6, the middle of shapes read whole, a lone tile at five blocks (3s and 7s
// before 2s and 8s before 1s and 9s), then one of a pair of 2s or 3s beside a lone terminal.
#include "ai/rules_yaku/rules_yaku.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/chanta_gates.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// Nothing of its suit within two ranks (a 4 to 6 alone, or a lone tile at five blocks).
constexpr count_window LONE_FAR = window("from t-2: 0, 0, [1], 0, 0");
// Nothing beside it.
constexpr count_window LONE = window("from t-1: 0, [1], 0");

enum : int8_t { OPEN_NO_VALUE_SET = 1, OPEN = 2 };

// Middle tiles of shapes read whole (mode 0). Columns: condition, shape, discard rank, shanten,
// guard, variant.
constexpr yaku_shape_row MIDDLE_ROWS[] = {
    {0, shape("0 1 1 0 1 0 0 any any"), 5, 0, 1, 100},
    {0, shape("0 1 1 1 1 0 0 any any"), 5, 0, 1, 120},
    {0, shape("0 1 1 1 1 0 1 1 0"), 5, 0, 1, 140},
    {0, shape("0 1 1 1 1 0 1 1 1"), 5, 0, 1, 160},
    {OPEN_NO_VALUE_SET, shape("0 1 1 1 1 0 any any any"), 5, 0, 0, 180},
    {0, shape("1 1 0 1 0 0 any any any"), 4, 0, 1, 220},
    {0, shape("1 2 0 1 0 0 any any any"), 4, 0, 1, 240},
    {0, shape("1 1 1 0 1 0 0 any any"), 5, 0, 1, 260},
    {0, shape("1 1 1 1 0 0 any any any"), 4, 0, 1, 280},
};

// One of a pair of 2s or 3s beside a lone 1 with nothing up to the 4 (the plan's marks aside).
constexpr yaku_shape_row PAIR_ROWS[] = {
    {0, shape("1 2 0 0 any any any any any"), 2, 0, 1, 800},
    {0, shape("1 0 2 0 0 any any any any"), 3, 0, 1, 820},
    {OPEN, shape("1 2 0 0 any any any any any"), 2, 0, 0, 840},
    {OPEN, shape("1 0 2 0 0 any any any any"), 3, 0, 0, 860},
};

}  // namespace

void ai_rule_22010_chanta_unconnected() {
  const int32_t seat = current_seat;
  if (!chanta_gate(seat, false)) return;
  const ai_analysis_record& a = ai_analysis;
  const bool open = !yaku_closed(seat);
  auto row_holds = [&](int32_t cond) {
    return cond == OPEN ? open : cond == OPEN_NO_VALUE_SET && open && a.yakuhai_sets == 0;
  };

  // A lone 4, 5 or 6: the best shanten, dora or not.
  const int32_t middle = yaku_ranks({4, 5, 6});
  yaku_found hit = yaku_scan(seat, {SHANTEN_MODE_KEEP, 0, 0, middle},
                             [](int32_t, int32_t t) { return yaku_row_holds(t, LONE_FAR); });
  if (hit) {
    yaku_decide(seat, hit.slot, 22010, 0, "・チャンタ狙い。繋がりのない4,5,6を捨てる");
    return;
  }
  if (yaku_shape_chain(seat, {22010, 0, SHANTEN_MODE_KEEP, 0}, MIDDLE_ROWS, row_holds) >= 0) return;

  // A 4, 5 or 6 with nothing beside it, at the best acceptance.
  hit = yaku_scan(seat, {SHANTEN_MODE_BEST_UKEIRE, 0, 0, middle},
                  [](int32_t, int32_t t) { return yaku_row_holds(t, LONE); });
  if (hit) {
    yaku_decide(seat, hit.slot, 22010, 900);
    return;
  }

  // Five blocks: a lone tile from the 3s and 7s outwards at the best acceptance, plan marks
  // aside; first no dora, then a dora too.
  if (a.block_count == 5) {
    for (int32_t guard : {1, 0}) {
      for (int32_t k = 3; k >= 1; k--) {
        const yaku_filter f = {SHANTEN_MODE_BEST_UKEIRE, guard,
                               FRAME_ANY_MARK | FRAME_GUARD_DORA_ONLY, yaku_ranks({k, 10 - k})};
        hit = yaku_scan(seat, f, [](int32_t, int32_t t) { return yaku_row_holds(t, LONE_FAR); });
        if (hit) {
          yaku_decide(seat, hit.slot, 22010, 600, "・チャンタ狙い。5ブロック",
                      "　繋がりのない1枚所持の数牌を捨てる");
          return;
        }
      }
    }
  }

  if (a.toitsu_count >= 3 && a.yakuhai_toitsu_live == 0)
    yaku_shape_chain(seat, {22010, 0, SHANTEN_MODE_KEEP, 0, 0}, PAIR_ROWS, row_holds);
}
