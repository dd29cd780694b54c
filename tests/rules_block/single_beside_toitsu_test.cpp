// Rules 660 and 670: a single one gap from a toitsu (660) or from two toitsu (670), silent.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "state/match_state.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace compound_test;
using lines_t = std::vector<std::string>;

decision rule_660(int32_t shanten_mode) {
  return decide(1, [&] { ai_rule_660_counts_0102010(shanten_mode); });
}
decision rule_670(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode = 0) {
  return decide(1, [&] { ai_rule_670_counts_010212100(shanten_mode, dora_guard, situation_mode); });
}

// Sub 2xx comes from pass 1, 0xx from pass 2 and 1xx from pass 3, with tens 1 for the 9-side shape
// and 2 for the 1 side: 1,3,3,5 gives 220, 2,3,4,5,7,7,9 gives its 9 at 10, and with that 9 a dora
// pass 3 gives the 5 at 110.
TEST_F(AiTest, Rule660EdgeSingleBesideToitsuAndKanchan) {
  struct row {
    const char* name;
    const char* hand;
    const char* river2;
    const char* indicator;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  const row rows[] = {
      {"1,3,3,5: the 1", "1335m 555p 999s 1z", "", "", 1, 220},
      {"whatever 7 to 9 hold", "1335789m 555p 1z", "", "", 1, 220},
      {"mirrored 5,7,7,9: the 9", "5779m 555p 999s 1z", "", "", 9, 210},
      {"every 4 known", "1335m 555p 999s 1z", "4m 4m 4m 4m", "", 0, 0},
      {"three 4s known", "1335m 555p 999s 1z", "4m 4m 4m", "", 1, 220},
      {"a dora 1 never goes", "1335m 555p 999s 1z", "", "9m", 0, 0},
      {"2,3,4,5,7,7,9: the 9", "2345779m 555p 1z", "", "", 9, 10},
      {"2,3,5,7,7,9 (u empty) holds pass 1's 5,7,7,9", "235779m 555p 1z", "", "", 9, 210},
      {"1,3,3,5,6,7,8 mirrored: the 1", "1335678m 555p 1z", "", "", 1, 20},
      {"the 9 a dora: the 5 instead", "2345779m 555p 1z", "", "8m", 5, 110},
      {"... unless every 8 is known", "2345779m 555p 1z", "8m 8m 8m 8m", "8m", 0, 0},
      {"... or the 5 is a dora", "2345779m 555p 1z", "", "8m4m", 0, 0},
      {"... or the 5 is the red one", "2340779m 555p 1z", "", "8m", 0, 0},
      {"mirrored: the 1 a dora, the 5", "1335678m 555p 1z", "", "9m", 5, 120},
      // The pass-2 shape in the characters (slots 0-6), the pass-1 shape in the pins.
      {"pass 1 first whatever the slots", "2345779m 5779p", "", "", 19, 210},
  };
  for (const row& r : rows) {
    reset_table();
    river(2, r.river2);
    dora(r.indicator);
    open_table(r.hand);
    // Tile numbers past 10 name pins, so the last row's 19 is the pins' 9, which pass 1 takes at
    // 210 although the pass-2 shape fills the lower slots.
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : takes(660, r.sub, r.tile), rule_660(0)) << r.name;
    EXPECT_EQ(lines_t{}, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule660FilterAndAcceptance) {
  // May not be discarded: pass 2 then pass 3 in turn.
  open_table("2345779m 555p 1z", [] { ai_analysis.may_discard[9] = 0; });
  // With may_discard[9] cleared, pass 2 cannot give its 9, and pass 3 gives the 5 at 110, just as
  // when the 9 is a dora.
  EXPECT_EQ(takes(660, 110, 5), rule_660(0));
  // Shanten mode 1 asks for the best acceptance as well.
  open_table("1335m 555p 999s 1z", [] { worsen(1); });
  EXPECT_EQ(NO_CHOICE, rule_660(1));
  EXPECT_EQ(takes(660, 220, 1), rule_660(0));
  // With worsen's second argument set, the 1 is refused even in shanten mode 0.
  open_table("1335m 555p 999s 1z", [] { worsen(1, true); });
  EXPECT_EQ(NO_CHOICE, rule_660(0));
}

// The code is 670 plus the shanten mode and the sub's units follow dora_guard: rule_670(1, 1)
// gives the lone 7 as 671 with sub 1, and rule_670(0, 0) gives pass 2's 5 as 670 with sub 100.
TEST_F(AiTest, Rule670LoneSingleThenThePairBesideTheGap) {
  struct row {
    const char* name;
    const char* hand;
    const char* indicator;
    int32_t dora_guard;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  const row rows[] = {
      {"2,3,3,4,5,5,7: the 7", "2334557m 555p 1z", "", 1, 7, 1},
      {"unguarded", "2334557m 555p 1z", "", 0, 7, 0},
      {"the 9 held: both passes refuse", "23345579m 555p 1z", "", 1, 0, 0},
      {"1,3,3,4,5,5,6: the 1", "1334556m 555p 1z", "", 1, 1, 11},
      {"a lone 1 whatever the 9 holds", "13345569m 555p 1z", "", 1, 1, 11},
      {"1,3,5,5,6,7,7,8: the 3 refused by the 1", "13556778m 555p 1z", "", 1, 0, 0},
      {"the 8 held: pass 2 gives a 5", "233455788m 555p", "", 1, 5, 101},
      {"the 8 a pair or nothing beyond", "23345578m 555p 1z", "", 1, 0, 0},
      {"a dora 7 with the guard: pass 2 gives a 5", "2334557m 555p 1z", "6m", 1, 5, 101},
      {"a dora 7 without it", "2334557m 555p 1z", "6m", 0, 7, 0},
      {"pass 2 mirrored: 3,5,5,6,7,7,8 with 2,2 below", "223556778m 555p", "", 1, 5, 111},
  };
  for (const row& r : rows) {
    reset_table();
    dora(r.indicator);
    open_table(r.hand);
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : takes(671, r.sub, r.tile), rule_670(1, r.dora_guard))
        << r.name;
    EXPECT_EQ(lines_t{}, lines(1)) << r.name;
  }
  // A red five in the pair: the other 5 goes; the 5 a dora under the guard: neither.
  reset_table();
  open_table("233405788m 555p");
  ASSERT_EQ(1, seat_tehai[1].aka[slot_of(5)]);
  // The red five sits in slot_of(5), so the plain 5 in the next slot is the one discarded from the
  // pair.
  EXPECT_EQ((decision{671, 101, slot_of(5) + 1, 5}), rule_670(1, 1));
  reset_table();
  // With the 4m indicator the 5 is a dora: guard 1 refuses both 5s, while mode 0 with guard 0
  // takes one at 670 with sub 100.
  dora("4m");
  open_table("233455788m 555p");
  EXPECT_EQ(NO_CHOICE, rule_670(1, 1));
  EXPECT_EQ(takes(670, 100, 5), rule_670(0, 0));
  // The situation is the thousands.
  reset_table();
  open_table("2334557m 555p 1z");
  EXPECT_EQ(takes(671, 2001, 7), rule_670(1, 1, 2));
}

}  // namespace
