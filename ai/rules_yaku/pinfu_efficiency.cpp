// Rule 5050: a closed one-shanten hand discards towards the pinfu one-shanten shape (two runs,
// a ryanmen, a pair and a two-one shape), choosing among the tiles that leave it by acceptance,
// copies held, rank, and what the discard does to the dora and red-five waits.
#include <array>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/rules_yaku/pinfu_blocks.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "state/match_state.h"

namespace {

// The hand's first four number tiles that are dora.
struct dora_list {
  int32_t tile[4] = {};
  int32_t n = 0;
};
dora_list find_dora() {
  dora_list d;
  for (int32_t t = 1; t < 30 && d.n < 4; t++)
    if (is_tile_code(t) && ai_analysis.dora_value[t] > 0) d.tile[d.n++] = t;
  return d;
}

// Discarding t keeps a dora waited on from beside (a 1-2 or 2-1 shape next to it, nothing
// beyond), or t is the 1 of 1,2,3,4 (the 9 of 6,7,8,9) whose other end waits on a dora five.
bool keeps_dora_acceptance(int32_t t, const dora_list& dora) {
  const ai_analysis_record& a = ai_analysis;
  int32_t after[HAI_CODES];
  for (int32_t i = 0; i < HAI_CODES; i++) after[i] = a.tehai_count[i];
  after[t]--;
  static constexpr count_window ABOVE[] = {window("from t: 0, 1|4, 2, 0"), window("from t: 0, 2, 1|4, 0")};
  for (int32_t i = 0; i < dora.n; i++) {
    const int32_t d = dora.tile[i];
    if (a.seen_self[d] >= 4) continue;
    for (const count_window& w : ABOVE) {
      if (d % 10 <= 6 && window_holds(after, d, w)) return true;
      if (d % 10 >= 4 && window_holds(after, d, mirror(w))) return true;
    }
  }
  static constexpr count_window RUN_OF_FOUR = window("from t: 1, 1, 1, 1, 0, 0");
  auto five_worth = [&](int32_t five) { return a.dora_value[five] > 0 || a.aka_unseen[five] == 1; };
  if (t % 10 == 1 && yaku_row_holds(t, RUN_OF_FOUR) && five_worth(t + 4)) return true;
  if (t % 10 == 9 && yaku_row_holds(t, mirror(RUN_OF_FOUR)) && five_worth(t - 4)) return true;
  return false;
}

// t is the single of a 1-2 or 2-1 shape whose two waits hold no five with its red copy unseen.
bool red_free_waits(int32_t t) {
  const int32_t* unseen = ai_analysis.aka_unseen;
  if (t % 10 <= 8 && yaku_row_holds(t, window("from t-1: 0, [1], 2, 0")) &&
      hai_near(unseen, t, -1) == 0 && hai_near(unseen, t, 2) == 0)
    return true;
  return t % 10 >= 2 && yaku_row_holds(t, window("from t-2: 0, 2, [1], 0")) &&
         hai_near(unseen, t, -2) == 0 && hai_near(unseen, t, 1) == 0;
}

// The tiles whose discard leaves two runs, a ryanmen, a pair and a two-one shape (either form).
// They depend on the hand alone, so the rule's calls of one decision share them.
using tile_marks = std::array<int32_t, HAI_CODES>;
const tile_marks& efficiency_targets(int32_t seat) {
  static decision_fact<tile_marks> targets;
  return targets.get([seat] {
    tile_marks target{};
    static constexpr std::array<int8_t, 5> KINDS = {PINFU_RUN, PINFU_RUN, PINFU_RYANMEN,
                                                    PINFU_PAIR, PINFU_SPECIAL};
    for (int32_t form = 0; form <= 1; form++)
      pinfu_mark_targets(seat, KINDS, [form](int8_t kind, pinfu_counts& c) {
        switch (kind) {
          case PINFU_RUN: return pinfu_take_run(c);
          case PINFU_RYANMEN: return pinfu_take_ryanmen(c);
          case PINFU_PAIR: return pinfu_take_pair(c);
          default: return pinfu_take_two_one(c, form);
        }
      }, target.data());
    return target;
  });
}

struct stage {
  int32_t sub;
  const char* line;  // the second line, or nullptr
  yaku_filter filter;
  bool safe;         // not needed by another seat (in place of the plan's marks)
};

}  // namespace

void ai_rule_5050_pinfu_efficiency(int32_t shanten_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& pl = seat_player[seat];
  if (pl.naki_count > 0 || pl.ai_yaku == AI_YAKU_SOMETE || a.shanten_best != 1) return;
  if (a.shape_single >= 2 || a.shape_21 == 2) return;
  if (!pinfu_honours_one_pair_at_most()) return;
  if (a.block_count == 4 && a.shape_single == 0) return;
  if (a.shape_21_inner >= 1 && (pinfu_shows_run_with_two_one() || pinfu_shows_double_two_one()))
    return;
  if (pinfu_shows_long_run_pair()) return;

  const tile_marks& target = efficiency_targets(seat);
  int32_t targets = 0, worth = 0;
  for (int32_t t = 1; t < 30; t++) {
    if (target[t] == 0) continue;
    targets++;
    if (a.dora_value[t] > 0 || (a.aka_held[t] == 1 && a.tehai_count[t] == 1)) worth++;
  }
  if (targets == 0) return;
  // At the best acceptance only one tile may be in question, or two of which one is worth
  // keeping anyway.
  if (shanten_mode == SHANTEN_MODE_BEST_UKEIRE && !(targets == 1 || (targets == 2 && worth == 1)))
    return;

  const dora_list dora = find_dora();
  const yaku_filter kept = {SHANTEN_MODE_KEEP, 1};
  const yaku_filter unmarked = {SHANTEN_MODE_KEEP, 1, FRAME_ANY_MARK};
  const stage STAGES[] = {
      {210, "　ドラの受けがあるので、そこを残しておく", kept, false},
      {200, "　赤ドラの受けがあるので、そこを残しておく", kept, false},
      {300, "　捨てる牌の左右の牌が表示ドラではない", kept, false},
      {0, nullptr, kept, false},
      {10, "　ドラを残す形で選ぶ", unmarked, true},
      {100, nullptr, {SHANTEN_MODE_KEEP, 0}, false},
      {110, nullptr, {SHANTEN_MODE_KEEP, 0, FRAME_ANY_MARK}, true},
  };
  const int32_t last = shanten_mode == SHANTEN_MODE_BEST_UKEIRE ? 5 : 7;
  static constexpr int8_t RANK_STEPS[] = {1, 4, 3, 2, 5};
  for (int32_t s = 1; s <= last; s++) {
    const stage& st = STAGES[s - 1];
    // Stages 3-5 keep the best acceptance at the best-acceptance call.
    const int32_t lowest = (shanten_mode == SHANTEN_MODE_BEST_UKEIRE && s >= 3) ? a.ukeire_best : 0;
    for (int32_t u = a.ukeire_best; u >= lowest; u--) {
      for (int32_t copies = 1; copies <= 4; copies++) {
        const yaku_found hit =
            yaku_scan_ranks(seat, st.filter, RANK_STEPS, [&](int32_t slot, int32_t t) {
              if (target[t] == 0 || a.ukeire_after[slot] != u || a.tehai_count[t] != copies)
                return false;
              if (st.safe && !yaku_kikenhai_free(seat, t)) return false;
              switch (s) {
                case 1: return keeps_dora_acceptance(t, dora);
                case 2: return red_free_waits(t);
                case 3: return !frame_live_dora_near(t, -1) && !frame_live_dora_near(t, 1);
                default: return true;
              }
            });
        if (!hit) continue;
        yaku_decide(seat, hit.slot, yaku_reason(5050, shanten_mode), st.sub,
                    "・牌効率を重視して捨てる。平和イーシャンテンの目指す形");
        if (st.line != nullptr) yaku_explain(seat, st.line);
        if (pinfu_value_pair(seat)) yaku_explain(seat, "　頭が役牌のため、平和にはならない");
        return;
      }
    }
  }
}
