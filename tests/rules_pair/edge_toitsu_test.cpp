// Rules 400 (an edge pair as the head) and 410 (pair, kanchan and triplet shapes) on the shared
// table.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_pair/rules_pair.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/pair_table.h"

namespace {

using namespace ai_test;
using namespace pair_test;

// shanten_mode, dora_guard, dora_pair_only, situation_mode
using args4 = std::array<int32_t, 4>;

struct pair_case {
  const char* name;
  std::function<void()> table;
  args4 args;
  decision want;
  std::vector<std::string> lines = {};
};

void run(void (*rule)(int32_t, int32_t, int32_t, int32_t), const pair_case& c) {
  reset_table();
  c.table();
  const args4 a = c.args;
  const decision d = decide(1, [rule, a] { rule(a[0], a[1], a[2], a[3]); });
  EXPECT_EQ(c.want, d) << c.name;
  EXPECT_EQ(c.lines, lines(1)) << c.name;
}

const std::vector<std::string> EDGE_HEAD = {
    "・端の方に対子があるので、それを頭候補として考える",
    "　できるだけ3-7の数牌を残して、良い塔子ができれば",
    "　それよりも悪い塔子と入れ替えていく",
};

// 1 1 2m: row W1 gives up the 2m and keeps the 1m pair as the head.
const char* const EDGE_112 = "112m456p789p34566s";
// 1 2 2 4m: row Z2 gives up the 1m (the 4m beside keeps row Z1 away).
const char* const EDGE_1224 = "1224m456p789p3456s";

TEST_F(AiTest, Rule400EdgePairRows) {
  const pair_case cases[] = {
      {"row W1", [] { open_table(EDGE_112); }, {0, 1, 0, 0}, {400, 101, 2, 2}, EDGE_HEAD},
      {"row Z2", [] { open_table(EDGE_1224); }, {0, 0, 0, 0}, {400, 120, 0, 1}, EDGE_HEAD},
      {"row W1 mirrored: 8 9 9", [] { open_table("899m456p789p34566s"); }, {0, 1, 0, 0},
       {400, 111, 0, 8}, EDGE_HEAD},
      {"guard 2 and the 3m a dora", [] { open_table(EDGE_112, nullptr, "2m"); }, {0, 2, 0, 0},
       NO_CHOICE},
      {"guard 1 and the 3m a dora", [] { open_table(EDGE_112, nullptr, "2m"); }, {0, 1, 0, 0},
       {400, 101, 2, 2}, EDGE_HEAD},
      {"three pairs", [] { open_table(EDGE_112, [] { ai_analysis.toitsu_count = 3; }); },
       {0, 1, 0, 0}, NO_CHOICE},
      {"three pairs, dora pairs only, the 1m no dora",
       [] { open_table(EDGE_112, [] { ai_analysis.toitsu_count = 3; }); }, {0, 1, 1, 0},
       NO_CHOICE},
      {"three pairs, dora pairs only, the 1m a dora",
       [] { open_table(EDGE_112, [] { ai_analysis.toitsu_count = 3; }, "9m"); }, {0, 1, 1, 0},
       {400, 101, 2, 2}, EDGE_HEAD},
      {"a lone 9s that may go", [] { open_table("112m456p789p3456s+9s"); }, {0, 1, 0, 0},
       NO_CHOICE},
      {"a lone 9s that may go, situation 7", [] { open_table("112m456p789p3456s+9s"); },
       {0, 1, 0, 7}, NO_CHOICE},
      {"row X wants a value set", [] {
         open_table(EDGE_112, [] { ai_analysis.yakuhai_sets = 1; });
       },
       {0, 1, 0, 0}, {400, 1, 2, 2}, EDGE_HEAD},
      {"row X wants no 1m on the table",
       [] { open_table(EDGE_112, [] { ai_analysis.yakuhai_sets = 1; }, "", "1m"); }, {0, 1, 0, 0},
       {400, 101, 2, 2}, EDGE_HEAD},
  };
  for (const pair_case& c : cases) run(ai_rule_400_edge_toitsu_as_atama, c);
}

TEST_F(AiTest, Rule400EntrySteps) {
  // Row Z2 on 1 2 2 4m chooses unless an entry step stands aside.
  const pair_case cases[] = {
      {"three isolated middle singles",
       [] {
         open_table("1224m7m5p5s111z2222z", [] { ai_analysis.shape_single_far = 0; });
       },
       {0, 1, 0, 0}, NO_CHOICE},
      {"two isolated middle singles", [] { open_table("1224m7m5p56s111z222z"); }, {0, 1, 0, 0},
       {400, 121, 0, 1}, EDGE_HEAD},
      {"... at iishanten without a guard",
       [] { open_table("1224m7m5p56s111z222z", [] { set_shanten(1); }); }, {0, 0, 0, 0},
       NO_CHOICE},
      {"three far singles", [] { open_table(EDGE_1224, [] { ai_analysis.shape_single_far = 3; }); },
       {0, 0, 0, 0}, NO_CHOICE},
      {"six blocks and a penchan, asked for the best acceptance",
       [] {
         open_table(EDGE_1224, [] {
           ai_analysis.block_count = 6;
           ai_analysis.shape_penchan = 1;
         });
       },
       {1, 0, 0, 0}, NO_CHOICE},
      {"six blocks and a penchan, asked for the best shanten only",
       [] {
         open_table(EDGE_1224, [] {
           ai_analysis.block_count = 6;
           ai_analysis.shape_penchan = 1;
         });
       },
       {0, 0, 0, 0}, {400, 120, 0, 1}, EDGE_HEAD},
      {"six blocks and an honour pair", [] {
         open_table("1224m456p789p34s44z", [] { ai_analysis.block_count = 6; });
       },
       {0, 0, 0, 0}, NO_CHOICE},
      {"five blocks and an honour pair",
       [] { open_table("1224m456p789p34s44z", [] { ai_analysis.block_count = 5; }); }, {0, 0, 0, 0},
       {400, 120, 0, 1}, EDGE_HEAD},
      {"three pairs and a far pair, dora pairs only",
       [] {
         open_table(EDGE_112, [] {
           ai_analysis.toitsu_count = 3;
           ai_analysis.shape_pair_far = 1;
         }, "9m");
       },
       {0, 1, 1, 0}, NO_CHOICE},
      // Row W2 (1 1 2m) is refused while the 4m beside is held without the 5m.
      {"row W2", [] { open_table("11245m456p789p345s"); }, {0, 0, 0, 0}, {400, 100, 2, 2},
       EDGE_HEAD},
      {"row W2 with a 4m and no 5m", [] { open_table("1124m456p789p3456s"); }, {0, 0, 0, 0},
       NO_CHOICE},
  };
  for (const pair_case& c : cases) run(ai_rule_400_edge_toitsu_as_atama, c);
}

TEST_F(AiTest, Rule400SituationModes) {
  const pair_case cases[] = {
      // Situation 7 calls its three matchers and returns: the 1 2 2 4m of row Z2 is left.
      {"situation 7 returns after its matchers", [] { open_table(EDGE_1224); }, {0, 0, 0, 7},
       NO_CHOICE},
      {"situation 7, 1 1 2m by its second matcher", [] { open_table(EDGE_112); }, {0, 0, 0, 7},
       {401, 7901, 2, 2}},
      // Situation 3 at iishanten with one pair asks for the best acceptance (401).
      {"situation 3", [] { open_table(EDGE_1224); }, {0, 0, 0, 3}, {401, 3120, 0, 1}, EDGE_HEAD},
      {"situation 3 off the best acceptance",
       [] { open_table(EDGE_1224, [] { ai_analysis.ukeire_after[0] -= 1; }); }, {0, 0, 0, 3},
       NO_CHOICE},
      {"situation 2 wants two pairs", [] { open_table(EDGE_1224); }, {0, 0, 0, 2}, NO_CHOICE},
      {"situation 4 wants six blocks", [] { open_table(EDGE_1224); }, {0, 0, 0, 4}, NO_CHOICE},
      {"situation 6 with five blocks", [] { open_table(EDGE_1224); }, {0, 0, 0, 6},
       {400, 6120, 0, 1}, EDGE_HEAD},
      {"situation 8 with five blocks asks for the best acceptance", [] { open_table(EDGE_1224); },
       {0, 0, 0, 8}, {401, 8120, 0, 1}, EDGE_HEAD},
  };
  for (const pair_case& c : cases) run(ai_rule_400_edge_toitsu_as_atama, c);
}

TEST_F(AiTest, Rule400OnePairRows) {
  const pair_case cases[] = {
      // 1 1 2 3 4 5m with the 4m a dora to come: the 5m goes, the 4m may swap in for the 1m.
      {"row 500", [] { open_table("112345m456p789p56s", nullptr, "3m"); }, {1, 0, 0, 0},
       {400, 500, 5, 5},
       {"・端の方に対子があるので、それを頭候補として考える",
        "　4がドラ、引けば1と入れ替えることができるので、5を捨てる"}},
      // With row 500 refused, the silent 1 1 2 3 4 5 matcher gives up the 2m.
      {"row 500 with the 1m a dora", [] { open_table("112345m456p789p56s", nullptr, "3m9m"); },
       {1, 0, 0, 0}, {400, 500, 2, 2}},
      {"row 510", [] { open_table("567899m456p789p12s", nullptr, "5m"); }, {1, 1, 0, 0},
       {400, 511, 0, 5},
       {"・端の方に対子があるので、それを頭候補として考える",
        "　6がドラ、引けば9と入れ替えることができるので、5を捨てる"}},
      {"row 510 at guard 2 with the 4m a dora",
       [] { open_table("567899m456p789p12s", nullptr, "5m3m"); }, {1, 2, 0, 0}, NO_CHOICE},
      // Row 500 has the same refusal at its 6m.
      {"row 500 at guard 2 with the 6m a dora",
       [] { open_table("112345m456p789p56s", nullptr, "3m5m"); }, {1, 2, 0, 0}, {400, 502, 2, 2}},
      // The iishanten head fix: the 5m of 1 1 2 3 4 5m goes while nobody is in riichi.
      {"the head fix", [] { table("112345m456p789p47s"); }, {1, 1, 0, 0}, {400, 501, 5, 5},
       {"・1,1,2,3,4,5 (5,6,7,8,9,9) の形、イーシャンテン",
        "　頭を確定。誰もテンパイしていないと思ったら、5の方を捨てる",
        "　その後に5を引いた時に、2(8)と入れ替えることができる",
        "　終盤の放銃対策として、中盤ぐらいまでは、5を捨ててしまう"}},
      {"no head fix while a riichi is pending",
       [] { table("112345m456p789p47s", [] { seat(2).riichi_pending = 1; }); }, {1, 1, 0, 0},
       NO_CHOICE},
      {"no head fix after nine discards",
       [] { table("112345m456p789p47s", nullptr, "", "", "1z 2z 3z 4z 5z 6z 7z 1z 2z"); },
       {1, 1, 0, 0}, NO_CHOICE},
  };
  for (const pair_case& c : cases) run(ai_rule_400_edge_toitsu_as_atama, c);
}

// 1 1 3m: part 3 gives up the 3m, the 1m pair stays.
const char* const KANCHAN_113 = "113m456p789p34566s";

TEST_F(AiTest, Rule410) {
  const pair_case cases[] = {
      // One pair at tenpai: no acceptance test, code 410 even when called with 1.
      {"part 3, one pair", [] { open_table("113m456p789p3456s+7s"); }, {1, 0, 0, 0},
       {410, 400, 2, 3}},
      // Two pairs in six blocks: the best acceptance is asked for, code 411 even when called
      // with 0.
      {"situation 3", [] { open_table(KANCHAN_113, [] { ai_analysis.block_count = 6; }); },
       {0, 0, 0, 3}, {411, 3400, 2, 3}},
      {"situation 3 off the best acceptance",
       [] {
         open_table(KANCHAN_113, [] {
           ai_analysis.block_count = 6;
           ai_analysis.ukeire_after[2] -= 1;
         });
       },
       {0, 0, 0, 3}, NO_CHOICE},
      {"a loose 1s that may go", [] { open_table("113m456p789p4567s+1s"); }, {1, 0, 0, 0},
       NO_CHOICE},
      {"a loose 1s that is a dora", [] { open_table("113m456p789p4567s+1s", nullptr, "9s"); },
       {1, 0, 0, 0}, {410, 400, 2, 3}},
      {"a 1s with its 3s", [] { open_table("113m456p789p3456s+1s"); }, {1, 0, 0, 0},
       {410, 400, 2, 3}},
      {"three pairs", [] { open_table(KANCHAN_113, [] { ai_analysis.toitsu_count = 3; }); },
       {1, 0, 0, 0}, NO_CHOICE},
      {"three far singles",
       [] { open_table(KANCHAN_113, [] { ai_analysis.shape_single_far = 3; }); }, {1, 0, 0, 0},
       NO_CHOICE},
      {"a far pair, called with 0", [] {
         open_table("113m456p789p3456s+7s", [] { ai_analysis.shape_pair_far = 1; });
       },
       {0, 0, 0, 0}, NO_CHOICE},
      {"a far pair, called with 1", [] {
         open_table("113m456p789p3456s+7s", [] { ai_analysis.shape_pair_far = 1; });
       },
       {1, 0, 0, 0}, {410, 400, 2, 3}},
      {"two far pairs, called with 1", [] {
         open_table("113m456p789p3456s+7s", [] { ai_analysis.shape_pair_far = 2; });
       },
       {1, 0, 0, 0}, NO_CHOICE},
      {"iishanten, two isolated singles, a guard", [] {
         open_table("113m7m5p56s111z222z", [] { set_shanten(1); });
       },
       {1, 1, 0, 0}, {410, 401, 2, 3}},
      {"... no guard", [] { open_table("113m7m5p56s111z222z", [] { set_shanten(1); }); },
       {1, 0, 0, 0}, NO_CHOICE},

      // 1 1 3m and 1 1 3 5 5 5p (two pairs: the acceptance is asked for, 411). With the 1m a
      // dora, guard 2 refuses the dora pair in the rows, while the matcher of part 4 still
      // takes the 3p.
      {"part 3 first", [] { open_table("113m113555p45678s"); }, {1, 0, 0, 0}, {411, 400, 2, 3}},
      {"dora pairs only at guard 2: the matcher part",
       [] { open_table("113m113555p45678s", nullptr, "9m"); }, {1, 2, 1, 0}, {411, 422, 5, 13}},
      {"dora pairs only needs a dora pair", [] { open_table("113m456p789p3456s+7s"); },
       {1, 0, 1, 0}, NO_CHOICE},
      // Part 8 (1 1 2 3 3 4m) is skipped while a far single stands.
      {"part 8", [] { open_table("112334m456p789p56s"); }, {1, 0, 0, 0}, {410, 540, 3, 3}},
      {"part 8 with a far single",
       [] { open_table("112334m456p789p56s", [] { ai_analysis.shape_single_far = 1; }); },
       {1, 0, 0, 0}, NO_CHOICE},
      // Part 13 (1 1 3 5 6m) takes the 3m off the best acceptance, where part 7 does not.
      {"part 13",
       [] {
         open_table("11356m456p789p345s", [] {
           ai_analysis.block_count = 6;
           ai_analysis.toitsu_count = 2;
           ai_analysis.ukeire_after[2] -= 1;
         });
       },
       {1, 0, 0, 3}, {411, 3900, 2, 3}},
      {"part 7",
       [] {
         open_table("11356m456p789p345s", [] {
           ai_analysis.block_count = 6;
           ai_analysis.toitsu_count = 2;
         });
       },
       {1, 0, 0, 3}, {411, 3520, 2, 3}},
  };
  for (const pair_case& c : cases) run(ai_rule_410_toitsu_kanchan_koutsu, c);
}

}  // namespace
