// Rules 7020 and 7030: an open value-pair hand keeps its number pair by dropping a single.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

// An open hand (a chi of 7-8-9 of bamboos) with a pair of the round wind (east, one more east
// in sight) as its only value pair, and no head candidate besides it.
void open_value_hand(const char* numbers) {
  round(0, 0);
  open_table((std::string(numbers) + "11z").c_str());
  visible("1z");
  seat_player[SEAT].naki_open = 1;
  seat_player[SEAT].naki_count = 1;
  ai_analysis.toitsu_count = 1;
  ai_analysis.yakuhai_toitsu_live = 1;
  ai_analysis.shape_21 = 1;
}

struct pair_case {
  const char* name;
  const char* numbers;
  std::function<void()> setup;
  int32_t tile;  // 0: no choice
  int32_t sub;
};

void check(int32_t reason, void (*rule)(int32_t), const pair_case& c) {
  for (int32_t mode : {1, 0}) {  // both passes test the same and write the bare base
    reset_table();
    open_value_hand(c.numbers);
    if (c.setup) c.setup();
    const decision got = decide(SEAT, [&] { rule(mode); });
    if (c.tile == 0)
      EXPECT_EQ(decision{}, got) << c.name;
    else
      EXPECT_EQ(chosen(c.tile, reason, c.sub), got) << c.name;
    EXPECT_TRUE(lines(SEAT).empty()) << c.name;
  }
}

TEST_F(AiTest, Rule7020SingleBesidePair) {
  const pair_case cases[] = {
      {"4,4,5: the 5", "445m159p", nullptr, 5, 10},
      {"5,6,6: the 5", "566m159p", nullptr, 5, 20},
      {"every east in sight", "445m159p", [] { visible("1z"); }, 0, 0},
      {"a closed hand", "445m159p", [] { seat_player[SEAT].naki_open = 0; }, 0, 0},
      {"a second live value pair", "445m19p55z", nullptr, 0, 0},
      {"another head candidate", "445m159p", [] { ai_analysis.toitsu_count = 2; }, 0, 0},
      {"two bare two-ones", "445m159p", [] { ai_analysis.shape_21 = 2; }, 0, 0},
      {"the 5 a dora", "445m159p", [] { ai_analysis.dora_value[5] = 1; }, 0, 0},
      {"the 3 a dora", "445m159p", [] { ai_analysis.dora_value[3] = 1; }, 0, 0},
      {"the 6 a dora", "445m159p", [] { ai_analysis.dora_value[6] = 1; }, 0, 0},
      {"the pair a dora", "445m159p", [] { ai_analysis.dora_value[4] = 1; }, 5, 10},
      {"the red 5", "440m159p", nullptr, 0, 0},
      {"the plan keeps it", "445m159p", [] { ai_analysis.may_discard[5] = 0; }, 0, 0},
      {"it costs shanten", "445m159p", [] { shanten_loss(5); }, 0, 0},
      // Rank steps: the 1 of 1,2,2 before the 5 at the same level of known copies...
      {"the 1 first", "445m122p9p", nullptr, 11, 20},
      // ... unless more copies of the 5 are known.
      {"the known 5 first", "445m122p9p", [] { visible("55m"); }, 5, 10},
  };
  for (const pair_case& c : cases) check(7020, ai_rule_7020_yakuhai_single_beside_pair, c);
}

TEST_F(AiTest, Rule7030SingleGapPair) {
  const pair_case cases[] = {
      {"4,4 and a 6", "446m159p", nullptr, 6, 10},
      {"a 2 and 4,4", "244m159p", nullptr, 2, 20},
      // The 7 is also the low end of the bare kanchan 7-9.
      {"5,5,7,9", "5579m19p", nullptr, 0, 0},
      {"1,3 and 5,5: the 3 refused", "1355m19p", nullptr, 0, 0},
      {"no live value pair", "446m159p", [] { ai_analysis.yakuhai_toitsu_live = 0; }, 0, 0},
      {"a closed hand", "446m159p", [] { seat_player[SEAT].naki_open = 0; }, 0, 0},
      {"another head candidate", "446m159p", [] { ai_analysis.toitsu_count = 2; }, 0, 0},
      {"the 5 between a dora", "446m159p", [] { ai_analysis.dora_value[5] = 1; }, 0, 0},
      {"the 7 beyond a dora", "446m159p", [] { ai_analysis.dora_value[7] = 1; }, 6, 10},
      // Two live value pairs stop it only with three dora held.
      {"two value pairs", "446m55z",
       [] {
         ai_analysis.yakuhai_toitsu_live = 2;
         ai_analysis.toitsu_count = 2;
       },
       6, 10},
      {"two value pairs and three dora", "446m55z",
       [] {
         ai_analysis.yakuhai_toitsu_live = 2;
         ai_analysis.toitsu_count = 2;
         ai_analysis.dora_own = 3;
       },
       0, 0},
  };
  for (const pair_case& c : cases) check(7030, ai_rule_7030_yakuhai_single_gap_pair, c);
}

}  // namespace
