// Rule 420, fixing the head, on the shared table: the entry steps that make it stand aside, the
// refusals of its rows, the matcher stages and their codes, and the rows that choose.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/decision_facts.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/pair_table.h"

namespace {

using namespace ai_test;
using namespace pair_test;

// shanten_mode, dora_guard, atama_dora_level, furiten_check, situation_mode, edge_band
using args420 = std::array<int32_t, 6>;

struct case420 {
  const char* name;
  std::function<void()> table;  // the position, analysed, and any tweak of the analysis
  args420 args;
  decision want;
  std::vector<std::string> lines = {};
};

void run(const case420& c) {
  reset_table();
  c.table();
  const args420 a = c.args;
  const decision d = decide(1, [a] { ai_rule_420_fix_atama(a[0], a[1], a[2], a[3], a[4], a[5]); });
  EXPECT_EQ(c.want, d) << c.name;
  EXPECT_EQ(c.lines, lines(1)) << c.name;
}

constexpr args420 SIT1 = {1, 0, 0, 0, 1, 5};

// Two pairs read with one more run-and-pair shape, so that the two-pair entry test (exactly
// one such shape) lets them by.
void two_pairs() {
  ai_analysis.toitsu_count = 2;
  ai_analysis.shape_123 += 1;
}

// 2 3 4 4 4 5m with 234p 678s 34s: the 5m goes (a triplet's run end, the 4s stay as the head);
// a tenpai hand with one pair, so the rule works at shanten_mode 0.
const char* const BASE = "234445m234p678s34s";
const decision BASE_CHOICE = {420, 1980, 5, 5};

TEST_F(AiTest, Rule420EntryStepsStandAside) {
  const case420 cases[] = {
      {"the base hand: row 980 takes the 5m", [] { table(BASE); }, SIT1, BASE_CHOICE},
      {"three pairs at level 0", [] { table(BASE, [] { ai_analysis.toitsu_count = 3; }); }, SIT1,
       NO_CHOICE},
      {"three pairs at level 1 with the head a dora (no lowering: 421)",
       [] { table(BASE, [] { ai_analysis.toitsu_count = 3; }, "3m"); }, {1, 0, 1, 0, 1, 5},
       {421, 1980, 5, 5}},
      {"three far singles", [] { table(BASE, [] { ai_analysis.shape_single_far = 3; }); }, SIT1,
       NO_CHOICE},
      {"two far singles go on", [] { table(BASE, [] { ai_analysis.shape_single_far = 2; }); }, SIT1,
       BASE_CHOICE},
      {"six blocks", [] { table(BASE, [] { ai_analysis.block_count = 6; }); }, SIT1, NO_CHOICE},
      {"a loose 9p that may go", [] { open_table("234445m234p678s4s+9p"); }, SIT1, NO_CHOICE},
      {"a loose 9p the plan keeps",
       [] { open_table("234445m234p678s4s+9p", [] { ai_analysis.may_discard[19] = 0; }); }, SIT1,
       BASE_CHOICE},
      {"a loose 8p that may go", [] { open_table("234445m345p678s4s+8p"); }, SIT1, NO_CHOICE},
      {"a loose 8p that is a dora", [] { open_table("234445m345p678s4s+8p", nullptr, "7p"); }, SIT1,
       BASE_CHOICE},
      {"a lone honour that may go", [] { open_table("234445m234p678s4s+1z"); }, SIT1, NO_CHOICE},
      {"a lone honour the plan keeps",
       [] { open_table("234445m234p678s4s+1z", [] { ai_analysis.may_discard[31] = 0; }); }, SIT1,
       BASE_CHOICE},
      {"a closed hand with a live value pair",
       [] { table(BASE, [] { ai_analysis.yakuhai_toitsu_live = 1; }); }, SIT1, NO_CHOICE},
      {"an open hand with a live value pair",
       [] {
         table(BASE, [] {
           ai_analysis.yakuhai_toitsu_live = 1;
           seat(1).naki_open = 1;
         });
       },
       SIT1, BASE_CHOICE},
      {"an open 1,1,2", [] { table(BASE, [] { ai_analysis.shape_112_open = 1; }); }, SIT1, NO_CHOICE},
      {"an open 1,3", [] { table(BASE, [] { ai_analysis.shape_13_open = 1; }); }, SIT1, NO_CHOICE},
      {"an open 1,0,3", [] { table(BASE, [] { ai_analysis.shape_103_open = 1; }); }, SIT1,
       NO_CHOICE},
      {"two pairs and an isolated dora single",
       [] { open_table("234445m234p6789p5s", two_pairs, "4s"); }, SIT1, NO_CHOICE},
      {"two pairs and an isolated red five", [] { open_table("234445m234p6789p0s", two_pairs); },
       SIT1, NO_CHOICE},
      {"two pairs and a plain isolated single",
       [] { open_table("234445m234p6789p5s", two_pairs); }, SIT1, {421, 1980, 5, 5}},
      // The 2 3 4 4 4 5m reads as one run-and-pair shape (1,1,3,1).
      {"two pairs and exactly one run-and-pair shape",
       [] { table(BASE, [] { ai_analysis.toitsu_count = 2; }); }, SIT1, NO_CHOICE},
      {"two pairs and two run-and-pair shapes", [] { table(BASE, two_pairs); }, SIT1,
       {421, 1980, 5, 5}},
      {"the sanshoku plan's kanchan 3p 3p 5p clears the two-pair test",
       [] {
         open_table("234445m335p678s34s", [] {
           seat(1).ai_yaku = AI_YAKU_SANSHOKU;
           seat(1).ai_yaku_sub = 3;
         });
       },
       SIT1, {421, 1980, 5, 5}},
      {"... but not for another run of the plan",
       [] {
         open_table("234445m335p678s34s", [] {
           seat(1).ai_yaku = AI_YAKU_SANSHOKU;
           seat(1).ai_yaku_sub = 4;
         });
       },
       SIT1, NO_CHOICE},
      {"... nor in an open hand",
       [] {
         open_table("234445m335p678s34s", [] {
           seat(1).ai_yaku = AI_YAKU_SANSHOKU;
           seat(1).ai_yaku_sub = 3;
           seat(1).naki_open = 1;
         });
       },
       SIT1, NO_CHOICE},
      {"an open hand without value and more pairs than value pairs",
       [] {
         table(BASE, [] {
           two_pairs();
           seat(1).naki_open = 1;
           ai_analysis.toitsu_count = 3;
           ai_analysis.yakuhai_toitsu_live = 1;
         }, "3m");
       },
       {1, 0, 1, 0, 1, 5}, NO_CHOICE},
      {"... with pairs enough of value",
       [] {
         table(BASE, [] {
           two_pairs();
           seat(1).naki_open = 1;
           ai_analysis.toitsu_count = 3;
           ai_analysis.yakuhai_toitsu_live = 2;
         }, "3m");
       },
       {1, 0, 1, 0, 1, 5}, {421, 1980, 5, 5}},
      {"iishanten with two isolated singles, no guard", [] { open_table("234445m3678p5s111z"); },
       SIT1, NO_CHOICE},
      {"... with a guard", [] { open_table("234445m3678p5s111z"); }, {1, 1, 0, 0, 1, 5},
       {420, 1981, 5, 5}},
      {"an isolated pair far from all", [] { table(BASE, [] { ai_analysis.shape_pair_far = 1; }); },
       SIT1, NO_CHOICE},
      {"a 2,1,0,1", [] { table(BASE, [] { ai_analysis.shape_2101 = 1; }); }, SIT1, NO_CHOICE},
      {"a far pair in situation 2 (with a value set)",
       [] {
         table(BASE, [] {
           ai_analysis.shape_pair_far = 1;
           ai_analysis.yakuhai_sets = 1;
         });
       },
       {1, 0, 0, 0, 2, 5}, {420, 2980, 5, 5}},
      {"situation 1 at two-shanten", [] { table(BASE, [] { set_shanten(2); }); }, SIT1, NO_CHOICE},
      {"situation 1 at two-shanten with a far 1,2,1",
       [] {
         table(BASE, [] {
           set_shanten(2);
           ai_analysis.shape_121_far = 1;
         });
       },
       SIT1, BASE_CHOICE},
      {"situation 0 at two-shanten", [] { table(BASE, [] { set_shanten(2); }); },
       {1, 0, 0, 0, 0, 5}, {420, 980, 5, 5}},
      {"situation 0 at three-shanten keeps shanten_mode 1",
       [] { table(BASE, [] { set_shanten(3); }); }, {1, 0, 0, 0, 0, 5}, {421, 980, 5, 5}},
      {"situation 2 without value",
       [] { table(BASE, [] { seat(1).ai_yaku = AI_YAKU_NONE; }); }, {1, 0, 0, 0, 2, 5}, NO_CHOICE},
      {"situation 2 with a value set (shanten_mode 0)",
       [] {
         table(BASE, [] {
           ai_analysis.yakuhai_sets = 1;
           ai_analysis.toitsu_count = 2;
         });
       },
       {1, 0, 0, 0, 2, 5}, {420, 2980, 5, 5}},
      {"situation 2 with the all-simples plan",
       [] { table(BASE, [] { seat(1).ai_yaku = AI_YAKU_TANYAO; }); }, {1, 0, 0, 0, 2, 5},
       {420, 2980, 5, 5}},
      {"situation 2, all simples, a pair of 9s",
       [] { open_table("234445m234p678s99s", [] { seat(1).ai_yaku = AI_YAKU_TANYAO; }); },
       {1, 0, 0, 0, 2, 5}, NO_CHOICE},
      {"situation 2, all simples, open tanyao not allowed",
       [] {
         table(BASE, [] { seat(1).ai_yaku = AI_YAKU_TANYAO; });
         rule.kuitan = 0;
       },
       {1, 0, 0, 0, 2, 5}, NO_CHOICE},
      {"situation 2, open with the value plan and two pairs",
       [] {
         table(BASE, [] {
           seat(1).naki_open = 1;
           seat(1).ai_yaku = AI_YAKU_YAKUHAI;
           ai_analysis.toitsu_count = 2;
         });
       },
       {1, 0, 0, 0, 2, 5}, {420, 2980, 5, 5}},
      {"edge band 1 leaves the 5m to the edge-free stages", [] { table(BASE); },
       {1, 0, 0, 0, 1, 1}, NO_CHOICE},
      {"an edge band outside 1-5 is 5", [] { table(BASE); }, {1, 0, 0, 0, 1, 9}, BASE_CHOICE},
  };
  for (const case420& c : cases) run(c);
}

// 3 3 4 6 7m: row 700 gives up the 4m, the 3m pair stays as the head beside the 6 7m ryanmen;
// its neighbours are the 2m and the 5m (guard and level), one of which must be in the own
// river under furiten_check.
const char* const ROW700 = "33467m234p567p789s";

TEST_F(AiTest, Rule420RefusalsOfARow) {
  const case420 cases[] = {
      {"row 700", [] { table(ROW700); }, SIT1, {420, 1700, 2, 4}},
      {"1: the 1m is held", [] { open_table("133467m234p567p78s"); }, SIT1, NO_CHOICE},
      {"2: guard 2 and the red 5m unseen", [] { table(ROW700); }, {1, 2, 0, 0, 1, 5}, NO_CHOICE},
      {"2: guard 2 with the red 5m on the table", [] { table(ROW700, [] {}, "", "0m"); },
       {1, 2, 0, 0, 1, 5}, {420, 1702, 2, 4}},
      {"2: guard 2 and the 2m a live dora", [] { table(ROW700, [] {}, "1m", "0m"); },
       {1, 2, 0, 0, 1, 5}, NO_CHOICE},
      {"2: guard 2 and the 2m a dora all of which are known",
       [] { table(ROW700, [] {}, "1m", "0m 2m 2m 2m 2m"); }, {1, 2, 0, 0, 1, 5},
       {420, 1702, 2, 4}},
      {"2: guard 1 and the 2m a live dora", [] { table(ROW700, [] {}, "1m"); },
       {1, 1, 0, 0, 1, 5}, {420, 1701, 2, 4}},
      {"3: level 1, the head 3m no dora", [] { table(ROW700); }, {1, 0, 1, 0, 1, 5}, NO_CHOICE},
      {"3: level 1, the head 3m a dora", [] { table(ROW700, [] {}, "2m"); }, {1, 0, 1, 0, 1, 5},
       {420, 1700, 2, 4}},
      {"4: level 2, the 2m a dora even with all copies known",
       [] { table(ROW700, [] {}, "2m1m", "2m 2m 2m"); }, {1, 0, 2, 0, 1, 5}, NO_CHOICE},
      {"4: level 1 with the same", [] { table(ROW700, [] {}, "2m1m", "2m 2m 2m"); },
       {1, 0, 1, 0, 1, 5}, {420, 1700, 2, 4}},
      {"5: level 3, the 5m beside without its red copy in hand", [] { table(ROW700, [] {}, "2m"); },
       {1, 0, 3, 0, 1, 5}, NO_CHOICE},
      {"5: level 3 without red fives",
       [] {
         rule.aka_dora = 0;
         table(ROW700, [] {}, "2m");
       },
       {1, 0, 3, 0, 1, 5}, {420, 1700, 2, 4}},
      // 5 5 6m by stage 8: the head is a 5, and at level 3 its red copy must be in sight.
      {"5: level 3, the head 5m with its red copy unseen",
       [] { open_table("556m234p567p789s34s", nullptr, "4m"); }, {1, 0, 3, 0, 1, 5}, NO_CHOICE},
      {"5: level 3, the red 5m on the table",
       [] { open_table("556m234p567p789s34s", nullptr, "4m", "0m"); }, {1, 0, 3, 0, 1, 5},
       {420, 1000, 2, 6}},
      {"6: furiten check, neither 2m nor 5m thrown", [] { table(ROW700); }, {1, 0, 0, 1, 1, 5},
       NO_CHOICE},
      {"6: the 5m thrown", [] { table(ROW700, [] {}, "", "", "5m"); }, {1, 0, 0, 1, 1, 5},
       {420, 1700, 2, 4}},
      {"6: the 2m thrown and called away", [] { table(ROW700, [] {}, "", "", "2m^"); },
       {1, 0, 0, 1, 1, 5}, {420, 1700, 2, 4}},
      {"7: situation 2, every 3m known",
       [] { table(ROW700, [] { ai_analysis.yakuhai_sets = 1; }, "", "3m 3m"); },
       {1, 0, 0, 0, 2, 5}, NO_CHOICE},
      {"7: situation 2, one 3m unseen",
       [] { table(ROW700, [] { ai_analysis.yakuhai_sets = 1; }, "", "3m"); }, {1, 0, 0, 0, 2, 5},
       {420, 2700, 2, 4}},
  };
  for (const case420& c : cases) run(c);
}

TEST_F(AiTest, Rule420StageOwnRefusals) {
  // Stage 8: 2 2 3m and 6 6 7p, each a single beside a pair. The 3m comes first; in the first
  // pass its neighbour 4m, a dora with copies not yet on the table, refuses it and the 7p goes.
  const case420 cases[] = {
      {"stage 8 without a dora: the 3m", [] { open_table("223m667p23456789s"); }, SIT1,
       {421, 1000, 2, 3}},
      {"stage 8, the 4m a dora: the 7p in the first pass",
       [] { open_table("223m667p23456789s", nullptr, "3m"); }, SIT1, {421, 1000, 5, 17}},
      // 4 6 6 7p: the 4p three below the 7p refuses it at shanten_mode 0 only.
      {"stage 8 at shanten_mode 1 with the 4p held",
       [] { open_table("4667p234m3456789s", two_pairs); }, {1, 0, 0, 0, 0, 5}, {421, 0, 6, 17}},
      {"stage 8 at shanten_mode 0 with the 4p held",
       [] { open_table("4667p234m3456789s", two_pairs); }, {0, 0, 0, 0, 0, 5}, NO_CHOICE},
      // Stage 22: 2 3 4 5 6 6p with the 1p a dora to come: the 5p goes and the 1p may swap in.
      {"stage 22, closed", [] { open_table("234566p234m678s34s", nullptr, "9p"); }, SIT1,
       {420, 1120, 6, 15}, {"・頭を確定する。ドラを引いた時に入れ替えられるように捨てる"}},
      {"stage 22 keeps a 5 for open all simples",
       [] {
         open_table("234566p234m678s34s", [] {
           seat(1).naki_open = 1;
           seat(1).ai_yaku = AI_YAKU_TANYAO;
         }, "9p");
       },
       SIT1, {420, 1140, 3, 12}},
  };
  for (const case420& c : cases) run(c);
}

TEST_F(AiTest, Rule420MatcherStagesWriteTheirOwnShantenMode) {
  const case420 cases[] = {
      // 1 2 4 5 5m: stage 1 gives up the 1m with 421 although the rule works at 0.
      {"stage 1", [] { table("12455m234p678s345s"); }, SIT1, {421, 1981, 0, 1}},
      // 1 1 1 2 2 3m: the edge 3,2,1,0,0 gives up a 2m, with its lines.
      {"stage 4, the edge 3,2,1,0,0", [] { table("111223m234p678s34s"); }, SIT1, {421, 1921, 3, 2},
       {"・端 3,2,1,0,0 の形。0,2,1,0 の形の中から頭を確定させる場合、",
        "　この形を両面待ちにして頭を確保した方が、効率が良くなることが多い"}},
      // 1 1 2 2 3 4 5 5m: stage 9 gives up a 5m with 420 although the rule works at 1.
      {"stage 9", [] { table("11223455m234p678s"); }, SIT1, {420, 1101, 6, 5}},
  };
  for (const case420& c : cases) run(c);
}

TEST_F(AiTest, Rule420RowsThatChoose) {
  const case420 cases[] = {
      // The example of stage 22: circles 3 4 5 6 once, 7 twice, 1 2 8 9 absent, the 2p a dora.
      {"stage 22: the 6p goes", [] { table("345677p234m678s34s", [] {}, "1p"); }, SIT1,
       {420, 1120, 6, 16}, {"・頭を確定する。ドラを引いた時に入れ替えられるように捨てる"}},
      {"stage 22 at guard 1", [] { table("345677p234m678s34s", [] {}, "1p"); }, {1, 1, 0, 0, 1, 5},
       {420, 1121, 6, 16}, {"・頭を確定する。ドラを引いた時に入れ替えられるように捨てる"}},
      {"stage 22 never chooses at guard 2", [] { table("345677p234m678s34s", [] {}, "1p"); },
       {1, 2, 0, 0, 1, 5}, NO_CHOICE},
      {"without the dora to come stage 23 takes the 3p", [] { table("345677p234m678s34s"); }, SIT1,
       {420, 1140, 3, 13}},
      {"stage 22 at edge band 1 (no edge test)", [] { table("345677p234m678s34s", [] {}, "1p"); },
       {1, 0, 0, 0, 1, 1}, {420, 1120, 6, 16},
       {"・頭を確定する。ドラを引いた時に入れ替えられるように捨てる"}},
      // Stage 23, row 150: 5 5 6 7 8 9m gives up the 9m; the 3m below does not refuse it (the
      // row is not the mirror of row 140, which refuses the tile beyond the pair).
      {"stage 23, row 150", [] { open_table("3556789m234p567s"); }, SIT1, {420, 1150, 6, 9}},
      // Stage 21: 3 4 4 5 5 5m and its mirror 3 3 3 4 4 5m both write 960.
      {"stage 21, row a", [] { table("344555m234p678s34s"); }, SIT1, {420, 1960, 1, 4}},
      {"stage 21, row b", [] { table("333445m234p678s34s"); }, SIT1, {420, 1960, 3, 4}},
      // Stage 10 (no known-head test): 2 2 3 3 4 5 6 6m, the 6m pair stays, a 2m goes.
      {"stage 10 in situation 2 with every 6m known",
       [] { open_table("22334566m234p678s", [] { ai_analysis.yakuhai_sets = 1; }, "5m", "6m 6m"); },
       {1, 0, 1, 0, 2, 5}, {420, 2120, 0, 2}},
  };
  for (const case420& c : cases) run(c);
}

TEST_F(AiTest, Rule420AdjustedAcceptance) {
  // 3 3 4 5 5 6m with a 9s pair: row 860 gives up a 5m. At shanten_mode 1 the two-pair
  // adjustment (the 4m between the pairs hardly seen) keeps it from choosing.
  const case420 cases[] = {
      {"row 860 at shanten_mode 1, the 4m unseen",
       [] { open_table("334556m234p678s99s", two_pairs); }, SIT1, NO_CHOICE},
      {"row 860 at shanten_mode 0", [] { open_table("334556m234p678s99s", two_pairs); },
       {0, 0, 0, 0, 1, 5}, {420, 1860, 3, 5}},
      {"row 860 at shanten_mode 1, two 4m seen",
       [] { open_table("334556m234p678s99s", two_pairs, "", "4m 4m"); }, SIT1,
       {421, 1860, 3, 5}},
      // 4 6 6 7 8 8 9m: the 4m refuses row 860 at the 8m; row 520 takes it in its last band.
      {"row 520 at rank 8", [] { open_table("4667889m2347p345s"); }, SIT1, {420, 1520, 4, 8}},
  };
  for (const case420& c : cases) run(c);
}

// Inside one discard decision the stages' fits are shared by every call of the rule, whatever
// its arguments, and a new decision over another hand works them out anew.
TEST_F(AiTest, Rule420SharesItsStagesWithinOneDecisionOnly) {
  {
    // Stage 21 chooses here, after stage 2, which the base hand needs, fitted nothing.
    const ai_decision_scope scope;
    table("344555m234p678s34s");
    EXPECT_EQ((decision{420, 1960, 1, 4}),
              decide(1, [] { ai_rule_420_fix_atama(1, 0, 0, 0, 1, 5); }));
  }
  const ai_decision_scope scope;
  table(BASE);
  EXPECT_EQ(NO_CHOICE, decide(1, [] { ai_rule_420_fix_atama(1, 0, 1, 0, 1, 5); }))
      << "the head is no dora at level 1";
  EXPECT_EQ(BASE_CHOICE, decide(1, [] { ai_rule_420_fix_atama(1, 0, 0, 0, 1, 5); }))
      << "the same stages, other arguments";
}

}  // namespace
