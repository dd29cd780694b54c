// Rule 430, pairs inside runs, on the shared table: its entry steps, the open all-simples rows
// with their codes 420 and 430, the kanchan rows beside a pair, the rows of code 410 and the
// matcher stages.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/pair_table.h"

namespace {

using namespace ai_test;
using namespace pair_test;

// shanten_mode, dora_guard, atama_dora_level, situation_mode
using args430 = std::array<int32_t, 4>;

struct case430 {
  const char* name;
  std::function<void()> table;
  args430 args;
  decision want;
  std::vector<std::string> lines = {};
};

void run(const case430& c) {
  reset_table();
  c.table();
  const args430 a = c.args;
  const decision d = decide(1, [a] { ai_rule_430_toitsu_in_shuntsu(a[0], a[1], a[2], a[3]); });
  EXPECT_EQ(c.want, d) << c.name;
  EXPECT_EQ(c.lines, lines(1)) << c.name;
}

constexpr args430 SIT1 = {1, 1, 0, 1};

// An open hand with the all-simples plan.
void tanyao_open() {
  seat(1).naki_open = 1;
  seat(1).ai_yaku = AI_YAKU_TANYAO;
}

// Five blocks, so that a two-shanten hand is not left alone for its few blocks.
void five_blocks() { ai_analysis.block_count = 5; }

// 3 3 5m and 3 3 5p: rows 4a and 5a give up a 5 (the kanchan 3-5 goes, the 3s stay).
const char* const KANCHANS = "335m335p23456789s";

TEST_F(AiTest, Rule430EntryStepsStandAside) {
  const case430 cases[] = {
      {"row 5a takes the 5m", [] { open_table(KANCHANS); }, SIT1, {430, 1001, 2, 5}},
      {"three pairs at level 0", [] { open_table(KANCHANS, [] { ai_analysis.toitsu_count = 3; }); },
       SIT1, NO_CHOICE},
      {"three pairs at level 1, the 3m a dora",
       [] { open_table(KANCHANS, [] { ai_analysis.toitsu_count = 3; }, "2m"); }, {1, 1, 1, 1},
       {431, 1001, 2, 5}},
      {"three far singles", [] { open_table(KANCHANS, [] { ai_analysis.shape_single_far = 3; }); },
       SIT1, NO_CHOICE},
      {"two-shanten with four blocks",
       [] {
         open_table(KANCHANS, [] {
           set_shanten(2);
           ai_analysis.block_count = 4;
         });
       },
       {1, 1, 0, 0}, NO_CHOICE},
      {"two-shanten with five blocks",
       [] {
         open_table(KANCHANS, [] {
           set_shanten(2);
           ai_analysis.block_count = 5;
         });
       },
       {1, 1, 0, 0}, {431, 1, 2, 5}},
      {"a loose 1s that may go, a listed shape beside it",
       [] { open_table("335m335p4556789s+1s", five_blocks); }, {1, 1, 0, 0}, NO_CHOICE},
      {"a loose 1s the plan keeps",
       [] {
         open_table("335m335p4556789s+1s", [] {
           five_blocks();
           ai_analysis.may_discard[21] = 0;
         });
       },
       {1, 1, 0, 0}, {431, 1, 2, 5}},
      {"a loose 8s that may go", [] { open_table("335m335p2345s111z+8s", five_blocks); },
       {1, 1, 0, 0}, NO_CHOICE},
      {"a loose 8s that is a dora", [] { open_table("335m335p2345s111z+8s", five_blocks, "7s"); },
       {1, 1, 0, 0}, {431, 1, 2, 5}},
      {"a lone honour that may go", [] { open_table("335m335p2345678s+7z", five_blocks); },
       {1, 1, 0, 0}, NO_CHOICE},
      {"a lone honour the plan keeps",
       [] {
         open_table("335m335p2345678s+7z", [] {
           five_blocks();
           ai_analysis.may_discard[37] = 0;
         });
       },
       {1, 1, 0, 0}, {431, 1, 2, 5}},
      {"situation 1 at two-shanten",
       [] {
         open_table(KANCHANS, [] {
           set_shanten(2);
           ai_analysis.block_count = 5;
         });
       },
       SIT1, NO_CHOICE},
      {"situation 2 without value", [] { open_table(KANCHANS); }, {1, 1, 0, 2}, NO_CHOICE},
      {"situation 2 with the all-simples plan",
       [] { open_table(KANCHANS, [] { seat(1).ai_yaku = AI_YAKU_TANYAO; }); }, {1, 1, 0, 2},
       {430, 2001, 2, 5}},
      {"situation 3 with three pairs",
       [] { open_table(KANCHANS, [] { ai_analysis.toitsu_count = 3; }, "2m"); }, {0, 1, 1, 3},
       NO_CHOICE},
      {"open pairs beyond the kanchans",
       [] { open_table(KANCHANS, [] { ai_analysis.shape_pair_open += 2; }); }, SIT1, NO_CHOICE},
      {"... counted in situation 0 too",
       [] { open_table(KANCHANS, [] { ai_analysis.shape_pair_open += 2; }); }, {1, 1, 0, 0},
       NO_CHOICE},
      {"... but not in situation 3",
       [] { open_table(KANCHANS, [] { ai_analysis.shape_pair_open += 2; }); }, {0, 1, 0, 3},
       {430, 3001, 2, 5}},
      {"iishanten with two isolated singles and no guard",
       [] { open_table("335m567p37s111z222z"); }, {1, 0, 0, 1}, NO_CHOICE},
      {"... with a guard", [] { open_table("335m567p37s111z222z"); }, SIT1, {430, 1001, 2, 5}},
  };
  for (const case430& c : cases) run(c);
}

TEST_F(AiTest, Rule430AllSimplesRows) {
  const case430 cases[] = {
      // 7 7 8m: the 8m goes with the code of the head rule.
      {"7 7 8: the 8 goes with 420", [] { open_table("778m234p567p23455s", tanyao_open); }, SIT1,
       {420, 1981, 2, 8}},
      {"7 8 8: the 7 goes with 430", [] { open_table("788m234p567p23455s", tanyao_open); }, SIT1,
       {430, 1991, 0, 7}},
      {"2 2 3: the 3 goes with 420", [] { open_table("223m234p567p23455s", tanyao_open); }, SIT1,
       {420, 1981, 2, 3}},
      {"3 3 4 is not such a group",
       [] { open_table("334m234p567p23455s", tanyao_open); }, SIT1, NO_CHOICE},
      {"closed: not these rows", [] { open_table("778m234p567p23455s"); }, SIT1, NO_CHOICE},
      {"at level 1 the pair must be a dora", [] { open_table("778m234p567p23455s", tanyao_open); },
       {1, 1, 1, 1}, NO_CHOICE},
      {"at level 1 with the 7m a dora",
       [] { open_table("778m234p567p23455s", tanyao_open, "6m"); }, {1, 1, 1, 1},
       {420, 1981, 2, 8}},
  };
  for (const case430& c : cases) run(c);
}

TEST_F(AiTest, Rule430KanchanRowsBesideAPair) {
  const case430 cases[] = {
      // 1 1 2 3 3 3 5m, the 4m no dora: the 5m goes, hoping for an iipeikou.
      {"row 3a", [] { open_table("1123335m2345p567s"); }, {1, 0, 0, 0}, {430, 260, 6, 5},
       {"・0,2,1,3,0,1,0 の形、1,0,3のカンチャン部分がドラでない",
        "　左端2を落とした方が牌効率は良いが、一盃口を期待して右端の方を選ぶ"}},
      {"row 3b", [] { open_table("5777899m2345p567s"); }, {1, 0, 0, 0}, {430, 270, 0, 5},
       {"・0,1,0,3,1,2,0 の形、1,0,3のカンチャン部分がドラでない",
        "　右端2を落とした方が牌効率は良いが、一盃口を期待して左端の方を選ぶ"}},
      {"row 3a with the 4m a dora: row 6b gives up a 1m instead",
       [] { open_table("1123335m2345p567s", nullptr, "3m"); }, {1, 0, 0, 0}, {430, 30, 0, 1}},
      // Row 4a comes first: it takes the 5p, whose gap 4p the seat has thrown.
      {"row 4a: the gap is safe", [] { open_table(KANCHANS, nullptr, "", "", "4p"); }, SIT1,
       {430, 1001, 5, 15}},
      {"row 5a with a triplet two above the single",
       [] { open_table("335777m234p567s55p"); }, SIT1, {430, 1001, 2, 5}},
      {"row 5a with a pair two above the single", [] { open_table("33577m234p567s555p"); }, SIT1,
       NO_CHOICE},
      // Row 18a: 1 1 3 5 6 7m, the 6m and 7m held alike.
      {"row 18a", [] { open_table("113567m234p45678s"); }, SIT1, {430, 1621, 2, 3}},
      {"row 18a with the 6m and 7m held unlike", [] { open_table("1135677m234p4567s"); }, SIT1,
       NO_CHOICE},
      {"a 9m beside nothing: the 1p after it is another suit",
       [] { open_table("779m123p456p23455s"); }, SIT1, {430, 1001, 2, 9}},
      // Row 16a: 1 3 3 4 5 5 6m, the lone 1m goes; not when it is held four times.
      {"row 16a", [] { open_table("1334556m234p5678s"); }, SIT1, {430, 1501, 0, 1}},
      {"row 16a needs the 1 held once", [] { open_table("1111334556m5678s"); }, SIT1, NO_CHOICE},
      // Row 10a takes a 9 only with the suit's 1 absent; row 10b takes a 1 whatever the 9.
      {"row 10a", [] { open_table("34456779m234p567s"); }, SIT1, {430, 1221, 7, 9}},
      {"row 10a with the 1 held", [] { open_table("134456779m234p56s"); }, SIT1, NO_CHOICE},
      {"row 10b with the 9 held", [] { open_table("133456679m234p56s"); }, SIT1, {430, 1231, 0, 1}},
  };
  for (const case430& c : cases) run(c);
}

TEST_F(AiTest, Rule430RedFiveAndDoraRefusals) {
  const case430 cases[] = {
      // 4 4 6m: the gap 5m at level 3 refuses while the seat holds no red 5m; 4 6 6m likewise.
      {"level 3, gap 5m", [] { open_table("446m234p567p3456s8s", nullptr, "3m"); }, {1, 1, 3, 1},
       NO_CHOICE},
      {"level 3, gap 5m, row b", [] { open_table("466m234p567p3456s8s", nullptr, "5m"); },
       {1, 1, 3, 1}, NO_CHOICE},
      {"level 3 without red fives",
       [] {
         rule.aka_dora = 0;
         open_table("446m234p567p3456s8s", nullptr, "3m");
       },
       {1, 1, 3, 1}, {430, 1001, 2, 6}},
      // 5 5 7m: the pair 5m kept at level 3 only while its red copy is in sight.
      {"level 3, the pair 5m, its red copy unseen",
       [] { open_table("557m234p567p3456s8s", nullptr, "4m"); }, {1, 1, 3, 1}, NO_CHOICE},
      {"level 3, the pair 5m, its red copy on the table",
       [] { open_table("557m234p567p3456s8s", nullptr, "4m", "0m"); }, {1, 1, 3, 1},
       {430, 1001, 2, 7}},
      {"level 3, gap 4m", [] { open_table("335m234p567p3456s8s", nullptr, "2m"); }, {1, 1, 3, 1},
       {430, 1001, 2, 5}},
      {"level 2, gap 4m a dora", [] { open_table("335m234p567p3456s8s", nullptr, "2m3m"); },
       {1, 1, 2, 1}, NO_CHOICE},
      // 1 1 3 4 5 6m: at level 2 with the gap 2m a dora the kanchan rows refuse, and row 28a
      // (code 410) takes the 3m unless the guard is 2 (the 1m pair a dora).
      {"row 28a", [] { open_table("113456m234p567p78s", nullptr, "9m1m"); }, {1, 1, 2, 1},
       {410, 1701, 2, 3}},
      {"row 28a never at guard 2", [] { open_table("113456m234p567p78s", nullptr, "9m1m"); },
       {1, 2, 2, 1}, NO_CHOICE},
      // Row 26a takes only a 9, row 26b only a 1 (the nine ranks fill the suit).
      {"row 26a", [] { open_table("113456789m234p55s", nullptr, "2m"); }, SIT1, {410, 1801, 8, 9}},
      {"row 26b", [] { open_table("123456799m234p55s", nullptr, "6m"); }, SIT1, {410, 1811, 0, 1}},
  };
  for (const case430& c : cases) run(c);
}

TEST_F(AiTest, Rule430MatcherStagesAndShantenMode) {
  const case430 cases[] = {
      // Stage 23 gives up the 1m of 1 2 3 4 5 6 7 9 9m whatever the plan says, with code 430.
      {"stage 23 ignores the plan's marks",
       [] { table("123456799m234p47s", [] { ai_analysis.may_discard[1] = 0; }); }, {1, 1, 0, 0},
       {430, 801, 0, 1}},
      {"stage 23 needs iishanten",
       [] {
         table("123456799m234p47s", [] {
           ai_analysis.may_discard[1] = 0;
           set_shanten(2);
         });
       },
       {1, 1, 0, 0}, NO_CHOICE},
      // Before stage 3 a lone pair beside no partial set lowers shanten_mode to 0.
      {"two-shanten, one pair: no acceptance test",
       [] {
         open_table(KANCHANS, [] {
           set_shanten(2);
           ai_analysis.block_count = 5;
           ai_analysis.toitsu_count = 1;
           ai_analysis.ukeire_after[2] -= 1;
         });
       },
       {1, 1, 0, 0}, {430, 1, 2, 5}},
      {"two-shanten, two pairs: acceptance tested",
       [] {
         open_table(KANCHANS, [] {
           set_shanten(2);
           ai_analysis.block_count = 5;
           ai_analysis.shape_201_far = 0;
           ai_analysis.ukeire_after[2] -= 1;
         });
       },
       {1, 1, 0, 0}, {431, 1, 5, 15}},
  };
  for (const case430& c : cases) run(c);
}

}  // namespace
