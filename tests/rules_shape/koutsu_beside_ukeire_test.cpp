// Rule 790, a single beside a triplet compound: its gates (the half-flush stop among them), the
// matcher calls with their fixed codes and the open-tanyao lines, and the scans with the edge
// band, the acceptance test of scan 1 and the lines of scans 1 and 2.
#include <string>
#include <vector>

#include "ai/rules_shape/rules_shape.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"
#include "tests/rules_shape/two_shanten_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_790(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band = 5) {
  return decide(SEAT, [=] {
    ai_rule_790_koutsu_beside_ukeire(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// Two-shanten, five blocks, a pair, no shape counted.
void table_790(const char* h) {
  shape_gate::two_shanten_table(h);
  ai_analysis.shape_run_gap = 0;
}

const lines_t LINES_L = {"・受け入れ牌の隣に刻子と両面待ちの複合がある",
                         "　受け入れ牌数が変わらないのであれば捨ててしまう"};
const lines_t KUITAN = {"・2,3,3,3,5 (5,7,7,7,8) の形、食いタン狙い、副露",
                        "　1(9)でフリテンになる可能性があるため、2(8)の方を捨ててしまう"};

TEST_F(AiTest, Rule790OpenTanyaoOn2333And5) {
  struct kuitan_case {
    const char* name;
    const char* hand;
    bool open_tanyao;
    int32_t tile;
    int32_t reason;
    int32_t sub;
    lines_t want;
  };
  const kuitan_case cases[] = {
      {"open on tanyao: the 2", "23335m5z5z", true, 2, 790, 901, KUITAN},
      {"read from the 9: the 8", "57778m5z5z", true, 8, 790, 911, KUITAN},
      {"closed: scan 1 takes the 5", "23335m5z5z", false, 5, 790, 931, LINES_L},
  };
  for (const kuitan_case& c : cases) {
    reset_table();
    if (c.open_tanyao) melds(SEAT, "chi 6p");
    table_790(c.hand);
    if (c.open_tanyao) seat(SEAT).ai_yaku = AI_YAKU_TANYAO;
    EXPECT_EQ(chosen(c.tile, c.reason, c.sub), rule_790(0, 1, 0)) << c.name;
    EXPECT_EQ(c.want, lines(SEAT)) << c.name;
  }
  // Call 8 passes its own guard: in situation 3 with dora_guard 0 the detail is 3901.
  reset_table();
  melds(SEAT, "chi 6p");
  table_790("23335m5z5z");
  seat(SEAT).ai_yaku = AI_YAKU_TANYAO;
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(2, 790, 3901), rule_790(1, 0, 3));
}

TEST_F(AiTest, Rule790HalfFlushStop) {
  struct flush_case {
    const char* name;
    const char* indicators;
    const char* hand;
    bool decides;
  };
  const flush_case cases[] = {
      {"all characters and a pair of honours", "", "13334m5z5z", true},
      {"a tile of circles", "", "13334m7p5z5z", false},
      {"a lone honour", "", "13334m1z5z5z", false},
      {"a lone honour that is a dora", "4z", "13334m1z5z5z", true},
  };
  for (const flush_case& c : cases) {
    reset_table();
    dora(c.indicators);
    table_790(c.hand);
    seat(SEAT).ai_yaku = AI_YAKU_SOMETE;
    seat(SEAT).ai_yaku_sub = 0;
    const decision want = c.decides ? chosen(1, 790, 821) : decision{};
    EXPECT_EQ(want, rule_790(0, 1, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule790MatcherCallAgainstScanOne) {
  // 1 _ 3,3,3,4 with no 5 and no 6: call 5, no lines.
  table_790("13334m5z5z");
  EXPECT_EQ(chosen(1, 790, 821), rule_790(1, 1, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // With a 6: scan 1, with its lines.
  reset_table();
  table_790("133346m5z5z");
  EXPECT_EQ(chosen(1, 791, 921), rule_790(1, 1, 0));
  EXPECT_EQ(LINES_L, lines(SEAT));
  // Scan 1 asks for the best acceptance of a 1 (distance 0) ...
  acceptance(1, ACCEPTANCE - 1);
  EXPECT_NE(1, rule_790(1, 1, 0).tile);
  // ... but not of the 2 of 2 _ 4,4,4,5.
  reset_table();
  table_790("24445m5z5z");
  acceptance(2, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(2, 791, 921), rule_790(1, 1, 0));
}

TEST_F(AiTest, Rule790FixedModesOfTheMatcherCalls) {
  // Call 1 (1 _ 3,3,3,3,4,5) writes 791 though band 2, the guard and the pair lowered the mode
  // to 0 ...
  table_790("1333345m5z5z");
  EXPECT_EQ(chosen(1, 791, 601), rule_790(1, 1, 0, 2));
  // ... while the scans run with 0: 2 _ 4,4,4,5 at band 2 writes 790.
  reset_table();
  table_790("24445m5z5z");
  EXPECT_EQ(chosen(2, 790, 921), rule_790(1, 1, 0, 2));
  EXPECT_EQ(chosen(2, 791, 921), rule_790(1, 1, 0, 5));
}

TEST_F(AiTest, Rule790Gates) {
  struct gate_case {
    const char* name;
    const char* hand;
    int32_t block_count;
    int32_t toitsu_count;
    int32_t shanten_best;
    int32_t shanten_mode;
    int32_t dora_guard;
    int32_t situation_mode;
    int32_t reason;  // 0: no decision
  };
  const gate_case cases[] = {
      {"no number triplet", "135m555z1z", 5, 1, 2, 0, 1, 0, 0},
      {"three blocks", "13334m5z5z", 3, 1, 2, 0, 1, 0, 0},
      {"four blocks without the guard", "13334m5z5z", 4, 1, 2, 0, 0, 0, 0},
      {"four blocks with it", "13334m5z5z", 4, 1, 2, 0, 1, 0, 790},
      {"no pair and no guard", "13334m5z6z", 5, 0, 2, 0, 0, 0, 0},
      {"situation 5 at two-shanten", "13334m5z5z", 5, 1, 2, 0, 1, 5, 0},
      {"situation 5 at iishanten", "133346m5z5z", 5, 1, 1, 0, 1, 5, 791},
      {"situation 3 with five blocks", "13334m5z5z", 5, 1, 2, 0, 1, 3, 0},
      {"situation 3 with six", "13334m5z5z", 6, 1, 2, 0, 1, 3, 790},
      {"situation 4 on a plain hand", "13334m5z6z", 5, 0, 2, 0, 1, 4, 0},
  };
  for (const gate_case& c : cases) {
    reset_table();
    table_790(c.hand);
    ai_analysis.block_count = c.block_count;
    ai_analysis.toitsu_count = c.toitsu_count;
    shanten(c.shanten_best);
    const decision d = rule_790(c.shanten_mode, c.dora_guard, c.situation_mode);
    EXPECT_EQ(c.reason, d.reason) << c.name;
    if (c.reason != 0) {
      EXPECT_EQ(1, d.tile) << c.name;
    }
  }
}

TEST_F(AiTest, Rule790NeverReadsAcrossASuit) {
  // 7,7,7, 9 of characters with 1p held: scan 3 reads from the 9; the 1p is no tile two ranks
  // above it.
  table_790("7779m1p5z5z");
  EXPECT_EQ(chosen(9, 790, 31), rule_790(0, 1, 0));
}

}  // namespace
