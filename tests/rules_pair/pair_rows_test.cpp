// The walk of the pair rules' inline stages: its order by known copies, bands and slots, the
// rows each step offers, and the easy-discard gates.
#include <string>
#include <utility>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_pair/pair_rows.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/pair_table.h"

namespace {

using namespace ai_test;
using namespace pair_test;

// (tile, rows offered) of each step, in order.
std::vector<std::pair<int32_t, uint32_t>> walk(const pair_scan& scan, int32_t rows) {
  pair_step steps[PAIR_STEPS_MAX];
  const int32_t n = pair_scan_order(1, scan, rows, steps);
  std::vector<std::pair<int32_t, uint32_t>> out;
  for (int32_t i = 0; i < n; i++) out.push_back({seat_tehai[1].hai[steps[i].slot], steps[i].rows});
  return out;
}

using steps = std::vector<std::pair<int32_t, uint32_t>>;

TEST_F(AiTest, PairWalkOrders) {
  // Slots: 1m 4m 8m 2p 5p 9p 3s 6s 7s 1z 1z 1z 5z, and a 5s drawn; two 8m and three 5p seen.
  // The honours are never in a walk of number tiles.
  table("148m259p367s111z5z+5s", nullptr, "", "8m 8m 5p 5p 5p");
  EXPECT_EQ((steps{{1, 3}, {4, 3}, {8, 3}, {12, 3}, {15, 3}, {19, 3}, {23, 3}, {26, 3}, {27, 3},
                   {25, 3}}),
            walk({}, 2));
  EXPECT_EQ((steps{{1, 3}, {19, 3}, {8, 3}, {12, 3}, {23, 3}, {27, 3}, {4, 3}, {26, 3}, {15, 3},
                   {25, 3}}),
            walk({.band = BAND_ENDS, .band_lo = 0, .band_hi = 4}, 2));
  // Known copies first: the 5p (four known), the 8m (three), then the rest by band.
  EXPECT_EQ((steps{{15, 3}, {8, 3}, {1, 3}, {19, 3}, {12, 3}, {23, 3}, {27, 3}, {4, 3}, {26, 3},
                   {25, 3}}),
            walk({.known_first = 1, .band = BAND_ENDS, .band_lo = 0, .band_hi = 4}, 2));
  // Bands 2 to 7: ranks 3/7, 4/6, 5, and last 8/2 (6/4 and 7/3 again add nothing).
  EXPECT_EQ((steps{{23, 3}, {27, 3}, {4, 3}, {26, 3}, {15, 3}, {25, 3}, {8, 3}, {12, 3}}),
            walk({.band = BAND_ENDS, .band_lo = 2, .band_hi = 7}, 2));
  // Row a at rank k + 1, row b at rank 9 - k: each step offers only its row; a 5 offers both.
  EXPECT_EQ((steps{{1, 1}, {19, 2}, {8, 2}, {12, 1}, {23, 1}, {27, 2}, {4, 1}, {26, 2}, {15, 3},
                   {25, 3}}),
            walk({.band = BAND_RANK, .band_lo = 0, .band_hi = 4, .rank_base = 1}, 2));
  // Row a at rank k + 4 (4 to 8), row b at 6 - k (6 down to 2): the 4m and the 6s come twice.
  EXPECT_EQ((steps{{4, 1}, {26, 2}, {15, 3}, {25, 3}, {4, 2}, {26, 1}, {23, 2}, {27, 1}, {8, 1},
                   {12, 2}}),
            walk({.band = BAND_RANK, .band_lo = 0, .band_hi = 4, .rank_base = 4}, 2));
}

TEST_F(AiTest, PairWalkFindsTheFirstFittingRowOfACandidate) {
  open_table("148m259p367s111z5z+5s", [] { ai_analysis.may_discard[4] = 0; });
  pair_found f;
  // Row 0 takes ranks 4 and 5, row 1 rank 6: the 4m is no candidate, so the 5p comes first.
  auto fits = [](int32_t, int32_t t, int32_t row) {
    return row == 0 ? (t % 10 == 4 || t % 10 == 5) : t % 10 == 6;
  };
  ASSERT_TRUE(pair_scan_find(1, {}, 2, 0, 0, 5, f, fits));
  EXPECT_EQ(15, seat_tehai[1].hai[f.slot]);
  EXPECT_EQ(0, f.row);
  ASSERT_TRUE(pair_scan_find(1, {.band = BAND_ENDS, .band_lo = 0, .band_hi = 4}, 2, 0, 0, 5, f,
                             fits));
  EXPECT_EQ(26, seat_tehai[1].hai[f.slot]);  // band 3 (the 6s) before band 4 (the 5s)
  EXPECT_EQ(1, f.row);
  EXPECT_FALSE(pair_scan_find(1, {}, 2, 0, 0, 1, f, fits));  // edge band 1: no 4, 5 or 6
  EXPECT_EQ(-1, f.slot);
}

TEST_F(AiTest, PairEasyDiscardGates) {
  struct gate_case {
    const char* hand;
    const char* dora;
    bool terminal, two, honour;
    int32_t isolated;
  };
  const gate_case cases[] = {
      {"1m456p789s11z+5s", "", true, false, false, 1},    // 1m: 2m 3m absent (the 5s by 7s)
      {"13m456p789s11z+5s", "", false, false, false, 0},  // the 3m stands by the 1m
      {"1m456p789s11z+5s", "9p", true, false, false, 1},  // a dora elsewhere changes nothing
      {"1m456p789s11z+5s", "9m", false, false, false, 1}, // the 1m a dora does not go
      {"9m456p789s11z+2s", "8m", false, true, false, 2},  // the 9m a dora; the 2s loose
      {"24m456p789s11z+5s", "", false, false, false, 0},  // the 4m stands by the 2m
      {"8m456p789s111z+6p", "", false, true, false, 1},   // 8m: 9m 7m 6m absent
      {"456m456p789s11z+7z", "", false, false, true, 0},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_table(c.hand, nullptr, c.dora);
    EXPECT_EQ(c.terminal, pair_loose_terminal_may_go()) << c.hand;
    EXPECT_EQ(c.two, pair_loose_two_may_go()) << c.hand;
    EXPECT_EQ(c.honour, pair_lone_honour_may_go()) << c.hand;
    EXPECT_EQ(c.isolated, pair_isolated_singles(1, 9)) << c.hand;
  }
}

}  // namespace
