// The hand analysis of the turn right after a chi or pon, when the hand's tiles stand in slots
// 0-12 and slot 13 is empty.
#include "ai/base/ai_analysis.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

class AnalysisAfterClaim : public AiTest {};

// The slot of the first copy of a tile in the seat's hand (14 when none).
int32_t slot_of(int32_t seat, int32_t code) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[seat].hai[i] == code) return i;
  return TEHAI_SLOTS;
}

TEST_F(AnalysisAfterClaim, BestShantenIsWhatADiscardReaches) {
  struct claim_case {
    const char* name;
    const char* hand;
    int32_t ukeire_2s;  // acceptance left by discarding a 2s
  };
  const claim_case cases[] = {
      // The chi completed the hand (no yaku, so no win): every discard leaves tenpai, and
      // throwing a 2s waits on the other 2s, two copies unseen.
      {"completed by the claim", "7p7p8p8p9p9p2s2s", 2},
      // One tile short: throwing the 2s waits on the 3s, three copies unseen.
      {"tenpai after a discard", "7p7p8p8p9p9p2s3s", 3},
  };
  for (const claim_case& c : cases) {
    reset_table();
    hand(1, c.hand);
    melds(1, "pon 2p, chi 5p");
    analyze(1);
    const ai_analysis_record& a = ai_analysis;
    EXPECT_EQ(0, a.shanten_best) << c.name;
    const int32_t s = slot_of(1, 22);
    ASSERT_LT(s, 13) << c.name;
    EXPECT_EQ(0, a.shanten_after[s]) << c.name;
    EXPECT_EQ(c.ukeire_2s, a.ukeire_after[s]) << c.name;
    // Some held tile reaches the best shanten, so the discard rules have a candidate.
    bool reached = false;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++)
      reached |= seat_tehai[1].hai[i] != 0 && a.shanten_after[i] == a.shanten_best;
    EXPECT_TRUE(reached) << c.name;
  }
}

}  // namespace
