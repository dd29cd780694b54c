// The safety scorer on its own: the scores it gives, the row it accepts and the tiles it
// refuses. Seat 1 decides in a full fold (every shanten accepted); the threat arrays are
// written by hand as the chooser would pass them.
#include <array>
#include <string>

#include "ai/base/ai_analysis.h"
#include "ai/defence/defence.h"
#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using threats = std::array<int32_t, 4>;

// The table read for seat 1, then one call of the scorer at the seat's own shanten.
int32_t score(int32_t mode, int32_t dora_guard, const threats& threat, int32_t count,
              const std::function<void()>& after_reading = [] {}) {
  read_table(1);
  seat(1).ai_flag = AI_FLAG_BETAORI;
  after_reading();
  begin_decision(1);
  const int32_t best = ai_analysis.shanten_best;
  return ai_safety_score(mode, dora_guard, best, best, threat.data(), count);
}

int32_t slot_score(int32_t slot) { return ai_slot_view[1][SLOT_VIEW_SAFETY][slot]; }

TEST_F(AiTest, SafetyOfATileSafeAgainstAllThreeIsOneHundred) {
  // No strong threat: mode 0 falls back on tiles safe against every other seat.
  hand(1, "9m1p23p456s789s55z6z+2s");
  for (int32_t s : {0, 2, 3}) river(s, "9m 4p");
  ASSERT_EQ(1, score(0, 1, {0, 0, 1, 1}, 2));
  const decision d = last_decision(1);
  EXPECT_EQ(9, d.tile);
  EXPECT_EQ(920 + ai_analysis.shanten_best, d.reason);
  EXPECT_EQ(0, d.sub);  // mode 0, a lone tile (row 0), 100 % 100
  EXPECT_EQ(100, slot_score(d.slot));
  // Modes 1-3 need a strong threat to score anything.
  for (int32_t mode : {1, 2, 3}) EXPECT_EQ(0, score(mode, 1, {0, 0, 1, 1}, 2)) << mode;
  EXPECT_EQ(decision{}, last_decision(1));
}

TEST_F(AiTest, SafetyOfATileSafeAgainstARiichi) {
  // Against seat 2's riichi: 30 and 5 for riichi, 2 fine bonuses (a terminal, not a 3 or 7),
  // 3 no dora, 4 no red five, 3 for the rank, 7 alone in its suit. Beyond a 9 lie ranks 10
  // and 11 of its own suit: the next suit's 1 or the East held beside it does not count.
  struct nine_case {
    const char* hand;
    const char* river;
    int32_t tile;
  } cases[] = {
      {"9m1p23p456s789s55z6z+2s", "1z 9m 4p 7z 3z!", 9},
      {"9s1z23p456m789m55z6z+2m", "9s 4p 7z 3z!", 29},
  };
  for (const nine_case& c : cases) {
    reset_table();
    hand(1, c.hand);
    river(2, c.river);
    ASSERT_EQ(1, score(0, 1, {0, 0, 6, 0}, 1)) << c.hand;
    const decision d = last_decision(1);
    EXPECT_EQ(c.tile, d.tile) << c.hand;
    EXPECT_EQ(54, d.sub) << c.hand;
    EXPECT_EQ(54, slot_score(d.slot)) << c.hand;
  }
}

TEST_F(AiTest, SafetyWithASevenPairsOrThirteenOrphansPlanUsesTheLastRow) {
  for (int32_t yaku : {AI_YAKU_NONE, AI_YAKU_CHIITOI, AI_YAKU_KOKUSHI}) {
    reset_table();
    hand(1, "9m1p23p456s789s55z6z+2s");
    river(2, "1z 9m 4p 7z 3z!");
    seat(1).ai_yaku = yaku;
    ASSERT_EQ(1, score(0, 1, {0, 0, 6, 0}, 1)) << yaku;
    EXPECT_EQ(yaku == AI_YAKU_NONE ? 54 : 854, last_decision(1).sub) << yaku;
  }
}

TEST_F(AiTest, SafetyRefusesARedFiveOrDoraSafeAgainstNoTarget) {
  // Two riichi seats; the 5p is suji against both and sure-safe against neither.
  struct five_case {
    const char* name;
    const char* hand;
    const char* dora;
    threats threat;
    int32_t count;
    int32_t chosen;
  } cases[] = {
      {"a red five, two targets", "0p123m456m789s55z6z+7z", "", {0, 0, 6, 6}, 2, 0},
      {"a dora five, two targets", "5p123m456m789s55z6z+7z", "4p", {0, 0, 6, 6}, 2, 0},
      {"a plain five, two targets", "5p123m456m789s55z6z+7z", "", {0, 0, 6, 6}, 2, 1},
      {"a red five, one target", "0p123m456m789s55z6z+7z", "", {0, 0, 6, 0}, 1, 1},
  };
  for (const five_case& c : cases) {
    reset_table();
    dora(c.dora);
    hand(1, c.hand);
    river(2, "1z 2z!");
    river(3, "3z 4z!");
    const int32_t chosen = score(2, 0, c.threat, c.count, [] {
      seat_yomi[2].suji[15] = 1;
      seat_yomi[3].suji[15] = 1;
    });
    EXPECT_EQ(c.chosen, chosen) << c.name;
    EXPECT_EQ(c.chosen == 1 ? 15 : 0, last_decision(1).tile) << c.name;
  }
}

TEST_F(AiTest, SafetyOfASujiTileAgainstARiichiOnItsPartner) {
  // The 1m is suji of the 4m; the riichi tile is a number far from it each time.
  struct suji_case {
    const char* river;
    int32_t penalty;
  } cases[] = {
      {"5z 7p! 4m", 0},  // the 4m thrown after the riichi
      {"4m 5z 7p!", 2},  // before it
      {"5z 4m!", 5},     // the riichi tile itself: a suji trap
  };
  int32_t base = -1;
  for (const suji_case& c : cases) {
    reset_table();
    hand(1, "1m234p567s899s1z2z6z+3z");
    river(2, c.river);
    ASSERT_EQ(1, score(1, 1, {0, 0, 6, 0}, 1, [] { seat_yomi[2].suji[1] = 1; })) << c.river;
    ASSERT_EQ(1, seat_tehai[1].hai[0]);
    if (base < 0) base = slot_score(0);
    EXPECT_EQ(base - c.penalty, slot_score(0)) << c.river;
  }
}

// A 4, 5 or 6 is suji only with both partners out; its penalty is left alone, even when one
// partner was the riichi tile.
TEST_F(AiTest, SafetyOfAMiddleSujiTileIgnoresItsPartnersPlace) {
  int32_t base = -1;
  for (const char* r : {"5z 7p! 1m 7m", "1m 5z 7m!"}) {
    reset_table();
    hand(1, "4m234p567s899s1z2z6z+3z");
    river(2, r);
    ASSERT_EQ(1, score(1, 1, {0, 0, 6, 0}, 1, [] { seat_yomi[2].suji[4] = 1; })) << r;
    ASSERT_EQ(4, seat_tehai[1].hai[0]);
    if (base < 0) base = slot_score(0);
    EXPECT_EQ(base, slot_score(0)) << r;
  }
}

}  // namespace
