// Rule 530, the loose tile beside two adjacent pairs: its situation gates, the two matcher
// shapes that always run guarded, the four scans with their vetoes and the live-dora veto of
// dora_guard 2. It never writes a line.
#include <string>
#include <vector>

#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_530(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  return decide(SEAT, [=] {
    ai_rule_530_edge_double_toitsu(shanten_mode, dora_guard, situation_mode, 5);
  });
}

void blocks(int32_t block_count, int32_t toitsu_count) {
  ai_analysis.block_count = block_count;
  ai_analysis.toitsu_count = toitsu_count;
}

// The loose 1 of 1,3,3,4,4 (scan 2), with honours around it that no scan takes.
constexpr const char* LOOSE_1 = "13344m1z2z3z5z6z7z";

TEST_F(AiTest, Rule530SituationGates) {
  struct gate_case {
    int32_t situation_mode;
    int32_t block_count;
    int32_t toitsu_count;
    int32_t shanten;
    bool decides;
  };
  const gate_case cases[] = {
      {1, 6, 2, 1, false}, {1, 5, 3, 1, false}, {1, 6, 3, 1, true},  {2, 6, 2, 1, true},
      {2, 5, 2, 1, false}, {2, 6, 1, 1, false}, {3, 5, 0, 2, false}, {3, 5, 0, 1, true},
      {0, 4, 0, 3, true},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_table(LOOSE_1);
    blocks(c.block_count, c.toitsu_count);
    shanten(c.shanten);
    const decision want = c.decides ? chosen(1, 531, c.situation_mode * 1000 + 1) : decision{};
    EXPECT_EQ(want, rule_530(1, 1, c.situation_mode))
        << "situation " << c.situation_mode << " blocks " << c.block_count << " pairs "
        << c.toitsu_count;
    EXPECT_EQ(lines_t{}, lines(SEAT));
  }
}

TEST_F(AiTest, Rule530MatcherShapesAlwaysRunGuarded) {
  struct match_case {
    const char* name;
    const char* indicators;
    const char* hand;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const match_case cases[] = {
      {"the 4 beside 1,1,2,2", "", "11224m1z2z3z5z6z7z", 4, 2501},
      {"the 6 beside 8,8,9,9", "", "68899m1z2z3z5z6z7z", 6, 2511},
      {"the 2 beside 1,1 and 4,4,5,5", "", "1124455m1z2z3z5z6z", 2, 2521},
      {"the 8 beside 9,9 and 5,5,6,6", "", "5566899m1z2z3z5z6z", 8, 2531},
      {"the 4 a dora: refused though the call has no guard", "3m", "11224m1z2z3z5z6z7z", 0, 0},
  };
  for (const match_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table(c.hand);
    blocks(6, 2);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 530, c.sub);
    EXPECT_EQ(want, rule_530(0, 0, 2)) << c.name;
  }
}

TEST_F(AiTest, Rule530ScansAndTheirVetoes) {
  struct scan_case {
    const char* name;
    const char* hand;
    int32_t block_count;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const scan_case cases[] = {
      {"scan 2: 1 beside 3,3,4,4", LOOSE_1, 5, 1, 1},
      {"scan 2 mirrored: 9 beside 6,6,7,7", "66779m1z2z3z5z6z7z", 5, 9, 11},
      {"scan 2 leaves a loose 1 beside 3 and 5,5,6,6 with five blocks", "135566m1z2z3z5z", 5, 0,
       0},
      {"scan 1 takes it with six blocks", "135566m1z2z3z5z", 6, 1, 401},
      {"scan 1: a triplet just below the loose 3 fits", "222357788m1z2z", 6, 3, 401},
      {"scan 1: a 1 two below the loose 3 vetoes it", "1222357788m1z", 6, 0, 0},
      {"scan 3: 1 beside a run and 6,6,7,7", "1234667m7m1z2z3z", 5, 1, 101},
      {"scan 4: the 3 above 1,1,1 (scan 2 vetoed by the 1s)", "11135566m1z2z3z", 5, 3, 301},
      {"scan 4: a triplet just below the loose 3", "22235566m1z2z3z", 5, 3, 301},
      {"scan 4: a 1 three below the loose 4 vetoes it", "12224667m7m1z2z", 5, 0, 0},
      {"... without the 1 the 4 goes", "2224667m7m1z2z3z", 5, 4, 301},
      {"scan 4 mirrored: the 7 below 9,9,9", "44557999m1z2z3z", 5, 7, 311},
  };
  for (const scan_case& c : cases) {
    reset_table();
    open_table(c.hand);
    blocks(c.block_count, 2);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 530, c.sub);
    EXPECT_EQ(want, rule_530(0, 1, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule530DoraGuardTwoKeepsALoneTileBesideALiveDora) {
  // The gap tile 2 is a dora: with dora_guard 2 the loose 1 stays while a 2 is unseen.
  dora("1m");
  open_table(LOOSE_1);
  blocks(5, 2);
  EXPECT_EQ(decision{}, rule_530(0, 2, 0));
  EXPECT_EQ(chosen(1, 530, 1), rule_530(0, 1, 0));
  visible("2222m");
  EXPECT_EQ(chosen(1, 530, 2), rule_530(0, 2, 0));
}

TEST_F(AiTest, Rule530FilterByGuardColumnAndAcceptance) {
  // A red five as the loose tile of scan 2 (dora and red): refused under the guard.
  open_table("07788m1z2z3z5z6z7z");
  blocks(5, 2);
  EXPECT_EQ(decision{}, rule_530(0, 1, 0));
  EXPECT_EQ(chosen(5, 530, 0), rule_530(0, 0, 0));
  // shanten_mode 1 asks for the best acceptance, and writes 531.
  acceptance(5, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_530(1, 0, 0));
  EXPECT_EQ(chosen(5, 530, 0), rule_530(0, 0, 0));
}

TEST_F(AiTest, Rule530NeverReadsAcrossASuit) {
  // 9m beside 6,6,7,7: the 1p held after it is not its neighbour and vetoes nothing.
  open_table("66779m1p2z3z5z6z7z");
  blocks(5, 2);
  EXPECT_EQ(chosen(9, 530, 11), rule_530(0, 1, 0));
  // The same at the low end: 1p with 9m held below it.
  reset_table();
  open_table("9m13344p2z3z5z6z7z");
  blocks(5, 2);
  EXPECT_EQ(chosen(11, 530, 1), rule_530(0, 1, 0));
}

}  // namespace
