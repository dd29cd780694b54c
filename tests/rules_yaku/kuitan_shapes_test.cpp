// Rules 4110, 4150 and 4160: an open tanyao hand drops a tile from its 2/8 and dora-five
// shapes, its 2344 (6678) and its 233345 (567778) patterns.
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

// An open tanyao hand with 5 6 7 of circles called, eleven tiles in hand.
void open_tanyao(const char* h) { yaku_table::open_tanyao("chi 5p", h); }

decision rule_4110() {
  return decide(SEAT, [] { ai_rule_4110_kuitan_dora_shapes(); });
}
decision rule_4150(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_4150_kuitan_shape_2344(shanten_mode, dora_guard); });
}
decision rule_4160(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_4160_kuitan_shape_233345(shanten_mode, dora_guard); });
}

TEST_F(AiTest, ShapeRulesNeedAnOpenTanyaoPlan) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"no plan", [] { plan(AI_YAKU_NONE); }},
      {"a formal tenpai", [] { seat_player[SEAT].ai_flag = 20; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_tanyao("234467m345s5s+5s");
    c.setup();
    EXPECT_EQ(decision{}, rule_4150(0, 0)) << c.name;
    reset_table();
    open_tanyao("233345m34s55s+5s");
    c.setup();
    EXPECT_EQ(decision{}, rule_4160(0, 0)) << c.name;
    reset_table();
    open_tanyao("235m345s5s555p+5s");
    c.setup();
    EXPECT_EQ(decision{}, rule_4110()) << c.name;
  }
  // A closed hand with the same shapes.
  reset_table();
  open_table("234467m345s666p5s+5s");
  plan(AI_YAKU_TANYAO);
  ai_analysis.block_count = 5;
  EXPECT_EQ(decision{}, rule_4150(0, 0));
  reset_table();
  open_table("233345m34s555p55s+5s");
  plan(AI_YAKU_TANYAO);
  ai_analysis.block_count = 5;
  EXPECT_EQ(decision{}, rule_4160(0, 0));
}

// ---- Rule 4150 ----

const lines_t WIDE_2344 = {"・2344(6678)の形、食いタン狙いなので、1(9)は受け入れにはならない",
                           "　3(7)をチーすれば両面待ちが作れるが、67(34)の両面待ちと",
                           "　受け入れ箇所が1つ被るので、4(6)を残しておく価値は低い"};
const lines_t KEEP_2344 = {"・2344(6678)の形、食いタン狙いなので、1(9)は受け入れにはならない",
                           "　3(7)をチーすれば両面待ちが作れるので、ブロックが少ないうちは残す"};

TEST_F(AiTest, Rule4150ModeAndGuard) {
  // 2 3 4 4 _ 6 7 of characters: a 4 goes.
  open_tanyao("234467m345s5s+5s");
  EXPECT_EQ(chosen(4, 4151, 101), rule_4150(1, 1));
  EXPECT_EQ(WIDE_2344, lines(SEAT));
  // A 4 off the best acceptance: mode 1 passes over it, mode 0 takes it, one less.
  acceptance(4, ACCEPTANCE - 2);
  EXPECT_EQ(decision{}, rule_4150(1, 1));
  EXPECT_EQ(chosen(4, 4150, 101), rule_4150(0, 1));
  // Mirrored: 3 4 _ 6 6 7 8, a 6 goes.
  reset_table();
  open_tanyao("346678m345s5s+5s");
  EXPECT_EQ(chosen(6, 4151, 111), rule_4150(1, 1));
  // The guard spares a dora 4.
  reset_table();
  dora("3m");
  open_tanyao("234467m345s5s+5s");
  EXPECT_EQ(decision{}, rule_4150(1, 1));
  EXPECT_EQ(chosen(4, 4151, 100), rule_4150(1, 0));
}

TEST_F(AiTest, Rule4150NarrowShapesNeedFiveBlocks) {
  // 2 3 4 4 with nothing from 5 to 8: the first shape does not fit.
  open_tanyao("2344m345s666s+5p");
  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_4150(1, 1));
  ai_analysis.block_count = 5;
  EXPECT_EQ(chosen(4, 4151, 1), rule_4150(1, 1));
  EXPECT_EQ(KEEP_2344, lines(SEAT));
  // 2 3 4 4 _ 6 7 8.
  reset_table();
  open_tanyao("2344678m34s5s+5s");
  EXPECT_EQ(chosen(4, 4151, 201), rule_4150(1, 1));
  EXPECT_EQ(KEEP_2344, lines(SEAT));
}

// ---- Rule 4160 ----

TEST_F(AiTest, Rule4160DropsTheTwoOf233345) {
  const lines_t want = {"・233345(567778)の形、5ブロック以上、食いタン狙い",
                        "　4(6)をチーすれば両面待ちは作れるが、2(8)を捨ててしまって",
                        "　ここより他の個所を広くしていった方が、効率が良くなることが多い"};
  open_tanyao("233345m34s55s+5s");
  EXPECT_EQ(chosen(2, 4160, 1), rule_4160(0, 1));
  EXPECT_EQ(want, lines(SEAT));
  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_4160(0, 1));
  // Mirrored, 5 6 7 7 7 8: the 8.
  reset_table();
  open_tanyao("567778m34s55s+5s");
  EXPECT_EQ(chosen(8, 4160, 10), rule_4160(0, 0));
  // A dora 2: skipped under the guard, dropped without it.
  reset_table();
  dora("1m");
  open_tanyao("233345m34s55s+5s");
  EXPECT_EQ(decision{}, rule_4160(0, 1));
  EXPECT_EQ(chosen(2, 4160, 0), rule_4160(0, 0));
}

// ---- Rule 4110 ----

TEST_F(AiTest, Rule4110StandsAsideForALoneEdgeSimple) {
  struct lone_case {
    const char* name;
    const char* hand;
    bool stands_aside;
  };
  const lone_case cases[] = {
      {"2 3 _ 5 alone", "235m345s5s555p+5s", false},
      {"... with a lone 2 of bamboos", "235m2s666s555p+5p", true},
      {"... with a lone 8 of circles", "235m345s55s8p5p+5p", true},
      {"... with a lone 3 of bamboos", "235m3s666s555p+6s", true},
      {"... with a lone 7 of bamboos", "235m7s444s555p+4s", true},
      {"... a 3 beside a 2 is no lone 3", "235m23s555s55p+5p", false},
  };
  for (const lone_case& c : cases) {
    reset_table();
    open_tanyao(c.hand);
    EXPECT_EQ(c.stands_aside ? decision{} : chosen(2, 4110, 1), rule_4110()) << c.name;
  }
  reset_table();
  open_tanyao("235m345s5s555p+5s");
  ai_analysis.yaochuu_naki = 1;
  EXPECT_EQ(decision{}, rule_4110()) << "a terminal in a meld";
}

TEST_F(AiTest, Rule4110DoraTwosAndRedFives) {
  struct dora_case {
    const char* name;
    const char* hand;
    const char* indicators;
    const char* in_sight;
    int32_t tile, aka, sub;
  };
  const dora_case cases[] = {
      // A dora 2 with three copies in sight, from 2 3 _ 5 with the red 5.
      {"dora 2 beside the red 5", "230m345s5s555p+5s", "1m", "222m", 2, 0, 20},
      {"... not with the plain 5", "235m345s5s555p+5s", "1m", "222m", 0, 0, 0},
      // With two copies in sight the red 5 itself goes instead.
      {"... two copies in sight", "230m345s5s555p+5s", "1m", "22m", 5, 1, 40},
      // A dora 8 from 5 _ 7 8 only when the 5 is a dora too.
      {"dora 8 beside a dora 5", "578m345s5s555p+5s", "7m4m", "888m", 8, 0, 30},
      {"... not when the 5 is plain", "578m345s5s555p+5s", "7m", "888m", 0, 0, 0},
      // The red 5 itself goes beside a dora 2 (a red 5 that is no dora).
      {"red 5 beside a dora 2", "230m345s5s555p+5s", "1m", "", 5, 1, 40},
      {"red 5 beside a dora 8", "078m345s5s555p+5s", "7m", "", 5, 1, 50},
  };
  for (const dora_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_tanyao(c.hand);
    visible(c.in_sight);
    decision want;
    if (c.tile != 0) want = {4110, c.sub, slot_of(c.tile, c.aka), c.tile};
    EXPECT_EQ(want, rule_4110()) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule4110Shapes) {
  struct shape_case {
    const char* name;
    const char* hand;
    int32_t blocks;
    int32_t tile, sub;
  };
  const shape_case cases[] = {
      {"2 3 _ 5 _ 7 8", "23578m34s5s55p+5s", 5, 2, 101},
      {"2 3 4 5 _ 7 8: the 8", "234578m34s5s5p+5s", 5, 8, 121},
      {"2 3 3 _ 5 with nothing to 7 needs six blocks", "2335m34s55s55p+5s", 5, 0, 0},
      {"... six blocks", "2335m34s55s55p+5s", 6, 2, 601},
  };
  for (const shape_case& c : cases) {
    reset_table();
    open_tanyao(c.hand);
    ai_analysis.block_count = c.blocks;
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 4110, c.sub), rule_4110()) << c.name;
  }
}

TEST_F(AiTest, Rule4110PairBesideARunAtTheBestAcceptance) {
  // 2 3 3 4 5 _ 7: the 3 goes when every 4 is located, or when the 6 is no more alive than
  // the 4 (and the 4 no dora); mirrored 3 _ 5 6 7 7 8: the 7.
  struct run_case {
    const char* name;
    const char* hand;
    const char* in_sight;
    const char* indicator;
    int32_t tile, sub;
  };
  const run_case cases[] = {
      {"the 6 no more alive", "233457m34s5s5p+5s", "6m", "", 3, 700},
      {"the 6 more in sight than the 4", "233457m34s5s5p+5s", "66m", "", 0, 0},
      {"... unless every 4 is located", "233457m34s5s5p+5s", "666m444m", "", 3, 700},
      {"a dora 4", "233457m34s5s5p+5s", "", "3m", 0, 0},
      {"mirrored", "356778m34s5s5p+5s", "", "", 7, 710},
  };
  for (const run_case& c : cases) {
    reset_table();
    dora(c.indicator);
    open_tanyao(c.hand);
    visible(c.in_sight);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 4110, c.sub), rule_4110()) << c.name;
  }
}

}  // namespace
