// Rules 5060, 5070 and 5080: the tiles whose discard leaves a pinfu block set, and the choice
// among them.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;

struct pinfu_case {
  const char* name;
  std::function<void()> setup;
  int32_t tile;  // 0: no choice
  int32_t sub;
  lines_t want_lines;
};

// The cases share a hand and its set-up; each adds its own.
void check(const char* hand, const std::function<void()>& base, void (*rule)(), int32_t reason,
           const pinfu_case& c) {
  reset_table();
  round(0, 0);  // seat 1 sits south, the round is east: west and north are guest winds
  open_table(hand);
  base();
  if (c.setup) c.setup();
  const decision got = decide(SEAT, rule);
  if (c.tile == 0) {
    EXPECT_EQ(decision{}, got) << c.name;
    return;
  }
  EXPECT_EQ(chosen(c.tile, reason, c.sub), got) << c.name;
  EXPECT_EQ(c.want_lines, lines(SEAT)) << c.name;
}

// 1-2-3 and 6-6-6-7 of characters, 2-3-4 of circles, 5-6 and 9-9 of bamboos: without the 2 or
// the 4 of circles, a run, two ryanmen, a pair and a triplet with the tile beside it. (Without
// the 1 of characters too, 2-3 then being a ryanmen and 2-3-4 the run: the plan keeps the 1.)
constexpr const char* NEXT = "1236667m234p5699s";
// The same with 7-7-7-9 of characters: the triplet two ranks from its tile.
constexpr const char* GAP = "1237779m234p5699s";

void one_shanten_keeping_the_1() {
  shanten(1);
  ai_analysis.may_discard[1] = 0;
}

TEST_F(AiTest, Rule5060TripletPlusOne) {
  const char* const LINE = "・順子x1、両面x2、対子x1、刻子+1の形x1、平和が狙える形";
  const char* const NEXT_2 = "　刻子が順子になれば平和が狙えるため、この形にする";
  const pinfu_case next[] = {
      // The rank steps take the 4 (4/6) before the 2 (2/8).
      {"the 4 before the 2", nullptr, 14, 0, {LINE, NEXT_2}},
      {"the 4 at less acceptance", [] { acceptance(14, ACCEPTANCE - 1); }, 12, 0, {LINE, NEXT_2}},
      {"the 4 a dora", [] { ai_analysis.dora_value[14] = 1; }, 12, 0, {LINE, NEXT_2}},
      {"both kept by the plan",
       [] {
         ai_analysis.may_discard[12] = 0;
         ai_analysis.may_discard[14] = 0;
       },
       0, 0, {}},
      // The triplet's run tiles all in sight: no block there.
      {"every 5 and 8 in sight", [] { visible("5555m8888m"); }, 0, 0, {}},
      {"a meld", [] { seat_player[SEAT].naki_count = 1; }, 0, 0, {}},
      {"a flush plan", [] { plan(AI_YAKU_SOMETE, 1); }, 0, 0, {}},
      {"two-shanten", [] { shanten(2); }, 0, 0, {}},
  };
  for (const pinfu_case& c : next)
    check(NEXT, one_shanten_keeping_the_1, ai_rule_5060_pinfu_triplet_plus_one, 5060, c);

  const char* const GAP_2 = "　カンチャンが入れ替えれば平和が狙えるため、この形にする";
  const pinfu_case gap[] = {
      {"the triplet two ranks away", nullptr, 14, 100, {LINE, GAP_2}},
      {"every 8 in sight", [] { visible("8888m"); }, 0, 0, {}},
  };
  for (const pinfu_case& c : gap)
    check(GAP, one_shanten_keeping_the_1, ai_rule_5060_pinfu_triplet_plus_one, 5060, c);

  // A value pair for the head: still a choice, under the other shape line. An honour pair that
  // is a dora ends the rule.
  const pinfu_case honours[] = {
      {"a white pair", nullptr, 14, 0, {"・順子x1、両面x2、対子x1、刻子+1の形、平和が狙える形", NEXT_2}},
      {"a dora white pair", [] { ai_analysis.dora_value[35] = 1; }, 0, 0, {}},
  };
  for (const pinfu_case& c : honours)
    check("1236667m234p56s55z", one_shanten_keeping_the_1, ai_rule_5060_pinfu_triplet_plus_one,
          5060, c);
}

// 7-8-9 of characters, 2-3-4 of circles, 2-3-3-4-5-7 of bamboos and a pair of north: without the
// 2 or the 4 of circles, a run, a ryanmen, a pair and the shape every draw makes pinfu. (Without
// the 9 of characters too: the plan keeps it.)
constexpr const char* ANY_DRAW = "789m234p233457s44z";

TEST_F(AiTest, Rule5070AnyDrawShape) {
  const auto base = [] {
    shanten(1);
    ai_analysis.shape_single = 1;
    ai_analysis.may_discard[9] = 0;
  };
  const lines_t L = {"・順子x1、両面x1、対子x1、0012110100 or 0010112100x1",
                     "　何処に牌が入っても平和になるので、この形にする"};
  const pinfu_case cases[] = {
      {"the 4 before the 2", nullptr, 14, 0, L},
      {"the 4 at less acceptance", [] { acceptance(14, ACCEPTANCE - 1); }, 12, 0, L},
      {"no isolated single", [] { ai_analysis.shape_single = 0; }, 0, 0, {}},
      {"three isolated singles", [] { ai_analysis.shape_single = 3; }, 0, 0, {}},
      // A wait of the shape all in sight.
      {"every 4 of bamboos in sight", [] { visible("444s"); }, 0, 0, {}},
  };
  for (const pinfu_case& c : cases)
    check(ANY_DRAW, base, ai_rule_5070_pinfu_any_draw_shape, 5070, c);
  // The mirrored shape 3,5,6,7,7,8.
  check("789m234p356778s44z", base, ai_rule_5070_pinfu_any_draw_shape, 5070,
        {"3,5,6,7,7,8", nullptr, 14, 0, L});
  // A value pair for the head ends the rule.
  check("789m234p233457s55z", base, ai_rule_5070_pinfu_any_draw_shape, 5070,
        {"a white pair", nullptr, 0, 0, {}});
}

// 2-3-4 and 7-7-8 of characters, 3-4, 6-7 and 9-9 of circles, the bare kanchan 2-4 of bamboos:
// without either end of the kanchan, a run, two ryanmen, a pair and a two-one remain.
constexpr const char* KANCHAN = "234778m346799p24s";

TEST_F(AiTest, Rule5080DropPenchanKanchan) {
  const auto base = [] {
    shanten(2);
    ai_analysis.toitsu_count = 2;
    ai_analysis.block_count = 5;
    ai_analysis.shape_single = 1;
    ai_analysis.shape_penchan = 0;
  };
  const char* const FIRST = "・順子x1、対子x1、両面待ちx2、対子と両面待ちの複合x1 がある形";
  const pinfu_case cases[] = {
      // Its rank steps take the 2 (2/8) before the 4 (4/6).
      {"the 2 before the 4", nullptr, 22, 0, {FIRST, "　平和に不要なカンチャンを落として平和を狙っていく"}},
      {"a penchan counted", [] { ai_analysis.shape_penchan = 1; }, 22, 0,
       {FIRST, "　平和に不要なペンチャンを落として平和を狙っていく"}},
      // Acceptance decides first, at any level.
      {"the 2 at less acceptance", [] { acceptance(22, ACCEPTANCE - 5); }, 24, 0,
       {FIRST, "　平和に不要なカンチャンを落として平和を狙っていく"}},
      {"both at less acceptance",
       [] {
         acceptance(22, ACCEPTANCE - 5);
         acceptance(24, ACCEPTANCE - 6);
       },
       22, 0, {FIRST, "　平和に不要なカンチャンを落として平和を狙っていく"}},
      {"one-shanten", [] { shanten(1); }, 0, 0, {}},
      {"three heads", [] { ai_analysis.toitsu_count = 3; }, 0, 0, {}},
      {"no single and no penchan", [] { ai_analysis.shape_single = 0; }, 0, 0, {}},
      {"three singles", [] { ai_analysis.shape_single = 3; }, 0, 0, {}},
  };
  for (const pinfu_case& c : cases)
    check(KANCHAN, base, ai_rule_5080_pinfu_drop_penchan_kanchan, 5080, c);
  // Without a terminal or honour pair (the 9s of circles as 5s), or without the bare kanchan
  // (2-3 in place of 2-4), the rule stands aside.
  check("234778m346755p24s", base, ai_rule_5080_pinfu_drop_penchan_kanchan, 5080,
        {"no terminal pair", nullptr, 0, 0, {}});
  check("234778m346799p23s", base, ai_rule_5080_pinfu_drop_penchan_kanchan, 5080,
        {"no bare kanchan", nullptr, 0, 0, {}});
}

}  // namespace
