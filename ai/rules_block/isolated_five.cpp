// Rule 570: a 5 with no 4 and no 6 beside it while both ends of its suit hold runs or two-tile
// blocks: it connects to nothing and serves only a pure straight or a red five. First both sides
// are classified, then two shape vectors, then two whole-suit shapes that hope for an iipeikou.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// A side of the suit, read from its end inward (ranks 1, 2, 3 or 9, 8, 7), gets the code of the
// first row it shows: 1 a two-tile block, 2 a double run, 3 a run, 0 none.
struct side_row {
  count_window counts;
  int32_t code;
};
constexpr side_row SIDES[] = {
    {window("0 1 1"), 1},        // 2,3
    {window("0|1|3|4 2 2"), 1},  // 2,2,3,3 with any number of 1s but two
    {window("2 2 2"), 2},        // 1,1,2,2,3,3
    {window("1+ 1 1"), 3},       // 1,2,3 with one or more 1s
};

int32_t side_code(int32_t suit, bool high) {
  for (const side_row& s : SIDES) {
    const bool shows = high ? suit_shows_from(ai_analysis.tehai_count, suit, 7, mirror(s.counts))
                            : suit_shows_from(ai_analysis.tehai_count, suit, 1, s.counts);
    if (shows) return s.code;
  }
  return 0;
}

// Step 1: the 5 alone between the sides (held once or four times).
constexpr count_window FIVE_ALONE = window("from t-1: 0, 1|4, 0");
// Step 3: 1,1,2,2,3, 5, 7,8 and its mirror; the 5 held exactly once.
constexpr frame_case IIPEIKOU_HOPE = {window("from t-4: 2, 2, 1, 0, [1], 0, 1, 1, 0"), 5, 5,
                                      FRAME_VETO_NONE, 200};
constexpr frame_case IIPEIKOU_HOPE_B = mirror_case(IIPEIKOU_HOPE, 210);
static_assert(IIPEIKOU_HOPE_B.window == window("from t-4: 0, 1, 1, 0, [1], 0, 1, 2, 2"));

bool is_five(int32_t t) { return t < 30 && t % 10 == 5; }

}  // namespace

void ai_rule_570_isolated_five(int32_t shanten_mode, int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;

  // Step 1.
  int32_t chosen = -1;
  frame_walk_each(seat, walk_slots(), 1, [&](int32_t slot, int32_t t, int32_t, int32_t) {
    if (!is_five(t) || !frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0)) return false;
    if (!window_holds(a.tehai_count, t, FIVE_ALONE)) return false;
    const int32_t left = side_code(t / 10, false);
    const int32_t right = side_code(t / 10, true);
    if (left == 0 || right == 0) return false;
    if (left != 1 && right != 1 && !(shanten_mode == 1 && a.toitsu_count >= 1)) return false;
    chosen = slot;
    return true;
  });
  if (chosen >= 0) {
    frame_decide(seat, chosen, 570 + shanten_mode, dora_guard);
    if (a.ukeire_after[chosen] == a.ukeire_best)
      frame_explain(seat, "・左右に順子か塔子があり、5が繋がっていない形",
                    "　一気通貫や赤ドラを意識しないのであれば、落とした方が効率が良い");
    return;
  }

  // Step 2.
  static constexpr shape_vector V1 = shape("any, 1, 1, 0, 1, 0, 3, 1, any");
  static constexpr shape_vector V2 = shape("any, 1, 3, 0, 1, 0, 3, 1, any");
  if (ai_shape_match(seat, shanten_mode, dora_guard, 5, 570, 100, V1, 1) == 1) return;
  if (ai_shape_match(seat, shanten_mode, dora_guard, 5, 570, 120, V2, 1) == 1) return;

  // Step 3. With shanten_mode 1 the candidate already gives the best acceptance; otherwise at
  // least two copies of the tile that completes the iipeikou must remain (at most one in sight).
  frame_found f;
  const bool found = frame_walk_cases(
      seat, walk_slots(), {&IIPEIKOU_HOPE, &IIPEIKOU_HOPE_B},
      [&](int32_t slot, int32_t t, int32_t, int32_t which) {
        if (!is_five(t) || !frame_candidate(seat, slot, shanten_mode, dora_guard, 5, 0))
          return false;
        const int32_t third = which == 0 ? -2 : 2;  // the 3 (the 7)
        if (shanten_mode == 0 && hai_near(seen_public, t, third) > 1) return false;
        f = {slot, which};
        return true;
      });
  if (!found) return;
  const frame_case& c = f.which == 0 ? IIPEIKOU_HOPE : IIPEIKOU_HOPE_B;
  frame_decide(seat, f.slot, 570 + shanten_mode, c.sub + dora_guard);
  frame_explain(seat, f.which == 0 ? "・2,2,1,0,1,0,1,1,0 の形" : "・0,1,1,0,1,0,1,2,2 の形");
  if (shanten_mode == 1)
    frame_explain(seat, "　5を捨てた場合に受け入れ牌数が最も多くなるなら、捨ててしまう");
  else if (f.which == 0)
    frame_explain(seat, "　3の残り牌が2枚以上あるなら一盃ロを期待して、5を捨ててしまう");
  else
    frame_explain(seat, "　7の残り牌が2枚以上あるなら一盃ロを期待して、5を捨ててしまう");
}
