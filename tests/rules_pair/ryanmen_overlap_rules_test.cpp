// Rule 380, runs and ryanmen that overlap: its entry gates, the open-tanyao rows, the
// mixed-triple-run count, the dead-wait calls, the sweep by the waits' known copies across
// the blocks, the five-tile run's rescue and the final block.
#include <string>
#include <vector>

#include "ai/rules_pair/rules_pair.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_380(int32_t shanten_mode, int32_t dora_guard, int32_t dead_wait_only,
                  int32_t sanshoku_guard, int32_t situation_mode) {
  return decide(SEAT, [=] {
    ai_rule_380_shuntsu_ryanmen_overlap(shanten_mode, dora_guard, dead_wait_only, sanshoku_guard,
                                        situation_mode);
  });
}

const std::string TANYAO_LINE = "・断ヤオを意識し、受け入れにヤオチュウ牌がある両面待ちを捨てる";

TEST_F(AiTest, Rule380IsolatedSingleStopsIt) {
  // The bare ryanmen 2,3 of circles would go (the honours keep the tanyao rows out) ...
  open_table("23p334m567s789s11z2z");
  EXPECT_EQ(chosen(12, 381, 21), rule_380(1, 1, 0, 0, 0));
  // ... but not beside a lone 5, even with a 3 two ranks away; honours never count as singles.
  reset_table();
  open_table("23p335m567s789s11z2z");
  for (int32_t dead_wait_only = 0; dead_wait_only <= 1; dead_wait_only++)
    for (int32_t dora_guard = 0; dora_guard <= 3; dora_guard++)
      EXPECT_EQ(decision{}, rule_380(1, dora_guard, dead_wait_only, 0, 0));
}

TEST_F(AiTest, Rule380Situation1NeedsSixBlocks) {
  open_table("23p334m567s789s11z2z");
  ai_analysis.block_count = 5;
  EXPECT_EQ(decision{}, rule_380(0, 0, 0, 0, 1));
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(12, 380, 1020), rule_380(0, 0, 0, 0, 1));
}

TEST_F(AiTest, Rule380DeadWaitOnlyWorksAtShantenModeZero) {
  // Only a ryanmen one of whose waits the seat could no longer win on by ron qualifies; the
  // code is 380 whatever shanten_mode was passed, and acceptance is not looked at.
  open_table("23p334m567s789s11z2z");
  acceptance(12, 12);
  acceptance(13, 12);
  EXPECT_EQ(decision{}, rule_380(1, 0, 1, 0, 0));
  flags(SEAT, &yomi::anpai, "4p");
  EXPECT_EQ(chosen(12, 380, 20), rule_380(1, 0, 1, 0, 0));
  // Without the dead-wait call, shanten_mode 1 wants the best acceptance.
  EXPECT_EQ(decision{}, rule_380(1, 0, 0, 0, 0));
}

TEST_F(AiTest, Rule380FinalBlockRunsAtShantenModeZeroOnly) {
  // 2,3,3,4,4: the 3 goes. Block 20 refuses it in a closed hand with at most two of its waits
  // known (the 2 held is one); the final block takes it without the known-copies test.
  open_table("23344m567s789s11z2z");
  ASSERT_GT(ai_analysis.shape_122_inner, 0);
  EXPECT_EQ(chosen(3, 380, 982), rule_380(0, 2, 0, 0, 0));
  EXPECT_EQ(decision{}, rule_380(1, 2, 0, 0, 0));
  // A dead-wait call resets shanten_mode 1 to 0, so it reaches the final block too (its 5 is
  // safe: a tile of the seat's own river).
  flags(SEAT, &yomi::anpai, "5m");
  EXPECT_EQ(chosen(3, 380, 982), rule_380(1, 2, 1, 0, 0));
  // With a third known copy of its waits block 20 takes it in its sweep.
  visible("55m");
  EXPECT_EQ(chosen(3, 380, 202), rule_380(0, 2, 0, 0, 0));
  // An open hand drops block 20's refusal.
  reset_table();
  melds(SEAT, "chi 5s");
  open_table("23344m789s11z2z");
  EXPECT_EQ(chosen(3, 380, 200), rule_380(0, 0, 0, 0, 0));
}

TEST_F(AiTest, Rule380SweepTakesTheMostKnownWaitsAcrossBlocks) {
  // 2,3,5,6 of characters (block 3: a 2, its waits 1 and 4) and the bare 6,7 of circles
  // (block 15). With nothing in sight block 3 decides; with the 5 and the 8 of circles much in
  // sight, the 7 of circles (block 15, band 1, read from the other end) goes first.
  open_table("2356m67p123s456s11z");
  EXPECT_EQ(chosen(2, 381, 320), rule_380(1, 0, 0, 0, 0));
  visible("555p888p");
  EXPECT_EQ(chosen(17, 381, 30), rule_380(1, 0, 0, 0, 0));
  // Equal known copies: the earlier block.
  visible("1111m44m");
  EXPECT_EQ(chosen(2, 381, 320), rule_380(1, 0, 0, 0, 0));
}

TEST_F(AiTest, Rule380FiveTileRunAndItsRescue) {
  // 3,4,5,6,7 waits on 2, 5 and 8. Beside it the bare 2,3 of circles with 7 of its waits known.
  struct run_case {
    const char* name;
    const char* indicators;
    const char* in_sight;
    int32_t dora_guard;
    int32_t tile;
    int32_t sub;
  };
  const run_case cases[] = {
      // The run's waits 3 known (the 5 held among them): rescued, so taken in the first sweep.
      {"rescued", "", "2m5m", 0, 3, 860},
      // 9 known: never broken by block 19; the ryanmen goes.
      {"too many known", "", "2222m555m8m", 0, 12, 20},
      // The 3 a dora at level 1: the 7 read from the other end, variant 880.
      {"mirrored", "2m", "2m5m", 1, 7, 881},
  };
  for (const run_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table("34567m23p567s11z22z");
    ASSERT_GT(ai_analysis.shape_11111, 0);
    visible("1111p444p");
    visible(c.in_sight);
    EXPECT_EQ(chosen(c.tile, 380, c.sub), rule_380(0, c.dora_guard, 0, 0, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule380OpenTanyaoRows) {
  // An all-simples hand with open tanyao: the bare 2,3 of characters goes for its wait on 1.
  open_table("23m234p567p345s666s");
  EXPECT_EQ(chosen(2, 381, 402), rule_380(1, 2, 0, 0, 0));
  EXPECT_EQ(lines_t{TANYAO_LINE}, lines(SEAT));
  // Any dora among 1-4 of that suit refuses it, whatever the guard.
  for (const char* indicator : {"9m", "1m", "2m", "3m"}) {
    reset_table();
    dora(indicator);
    open_table("23m234p567p345s666s");
    EXPECT_NE(400, rule_380(1, 0, 0, 0, 0).sub % 1000) << indicator;
  }
  // A terminal in the hand or in a meld, or open tanyao off: the rows do not run (the ryanmen
  // still goes by block 15, silently).
  reset_table();
  open_table("23m234p567p345s999s");
  EXPECT_EQ(chosen(2, 381, 22), rule_380(1, 2, 0, 0, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  reset_table();
  melds(SEAT, "chi 7s");
  open_table("23m234p567p666s");
  EXPECT_EQ(chosen(2, 381, 22), rule_380(1, 2, 0, 0, 0));
  reset_table();
  rule.kuitan = 0;
  open_table("23m234p567p345s666s");
  EXPECT_EQ(chosen(2, 381, 22), rule_380(1, 2, 0, 0, 0));

  // 2,3 beside 5,6 (rows 420/430, acceptance not tested): the 2 goes while the 5,6's waits are
  // neither used up nor safe to the seat.
  struct two_ryanmen_case {
    const char* name;
    const char* in_sight;
    const char* safe;
    bool taken;
  };
  const two_ryanmen_case cases[] = {
      {"waits open", "", "", true},
      {"two 7s in sight", "77m", "", true},
      {"three 7s in sight", "777m", "", false},
      {"4s and 7s five in sight", "444m77m", "", false},
      {"a 4 safe to the seat", "", "4m", false},
  };
  for (const two_ryanmen_case& c : cases) {
    reset_table();
    open_table("2356m234p567p44s66s");
    acceptance(2, 1);
    visible(c.in_sight);
    flags(SEAT, &yomi::anpai, c.safe);
    const decision want = c.taken ? chosen(2, 381, 420) : decision{};
    const decision got = rule_380(1, 0, 0, 0, 0);
    if (c.taken)
      EXPECT_EQ(want, got) << c.name;
    else
      EXPECT_NE(420, got.sub) << c.name;
  }
}

TEST_F(AiTest, Rule380RowsWithoutWaitsAndTheBlocksLeftAsWritten) {
  // A dead-wait call takes only rows with a wait the seat can no longer win on by ron: rows
  // 420/430 name none, so they never qualify there (the 2 of 2,3,5,6 goes without it).
  open_table("2356m234p567p44s66s");
  acceptance(2, 1);
  EXPECT_EQ(chosen(2, 381, 420), rule_380(1, 0, 0, 0, 0));
  EXPECT_EQ(decision{}, rule_380(1, 0, 1, 0, 0));

  // Block 12's 3,4,5,5,6 with another pair: the 5 goes silently.
  reset_table();
  open_table("34556m234p567s11z2z");
  ai_analysis.toitsu_count = 1;
  ASSERT_GT(ai_analysis.shape_1211, 0);
  EXPECT_EQ(chosen(5, 381, 822), rule_380(1, 2, 0, 0, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Block 11 takes the 5 of an open 2,3,4,4,5 under the all-simples plan too.
  reset_table();
  melds(SEAT, "chi 6p");
  open_table("23445m567s22z6z");
  ai_analysis.toitsu_count = 0;
  seat_player[SEAT].ai_yaku = AI_YAKU_TANYAO;
  ASSERT_GT(ai_analysis.shape_1211, 0);
  EXPECT_EQ(chosen(5, 381, 820), rule_380(1, 0, 0, 0, 0));
}

TEST_F(AiTest, Rule380WindowsStayInTheirSuit) {
  // The run 1,2,3,4,5 of circles beside a pair of 9s of characters (the code two below the 1 of
  // circles): block 19's veto on the tile two below reads nothing there, so the 1 goes.
  open_table("99m12345p567s11z22z");
  EXPECT_EQ(chosen(11, 380, 860), rule_380(0, 0, 0, 0, 0));
}

TEST_F(AiTest, Rule380MixedTripleRunCount) {
  // Row 400/410's bare 2,3 (8,7) is kept while six of the eight tiles of a mixed triple run are
  // held: the shape's two ranks read in characters (whatever the suit of the candidate), and
  // the three ranks of either run it could join read in circles and in bamboos.
  struct count_case {
    const char* name;
    const char* hand;
    int32_t tile;  // the row's candidate
    int32_t sub;
    bool kept;     // refused with sanshoku_guard 1
  };
  const count_case cases[] = {
      {"characters 2,3 beside 2,3,4 of circles and bamboos: 8", "23m234p234s567s678p", 2, 400,
       true},
      {"circles 2,3 beside 2,3,4 of bamboos, no characters: 5", "23p234s567s678m456m", 12, 400,
       false},
      {"circles 2,3 beside characters 2,3 and bamboos 2,3,4: 7", "2233m23p234s567s66s", 12, 400,
       true},
      {"characters 8,7 (from the other end) beside 6,7,8 of circles and a 6 of bamboos: 6",
       "78m678p666s345s234m", 8, 410, true},
  };
  for (const count_case& c : cases) {
    reset_table();
    open_table(c.hand);
    EXPECT_EQ(chosen(c.tile, 381, c.sub), rule_380(1, 0, 0, 0, 0)) << c.name;
    EXPECT_EQ(lines_t{TANYAO_LINE}, lines(SEAT)) << c.name;
    const decision guarded = rule_380(1, 0, 0, 1, 0);
    if (c.kept)
      EXPECT_NE(c.sub, guarded.sub) << c.name;
    else
      EXPECT_EQ(chosen(c.tile, 381, c.sub), guarded) << c.name;
  }
}

TEST_F(AiTest, Rule380MatcherShapesAndDoraLevels) {
  // 1,2,2,3,4 with 5, 6 empty: the matcher gives up the 1 (guard fixed at 1).
  open_table("12234m567s789s11z2z");
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(1, 381, 1521), rule_380(1, 3, 0, 0, 1));
  // 5,5,6,6 with the red five: at level 0 the 6 (band 2, from the other end) goes; at level 2
  // the 6 is refused for the red five held beside it, and of the 5s only the plain one may go.
  reset_table();
  open_table("066m123s456s789s1z+5m");
  EXPECT_EQ(chosen(6, 381, 50), rule_380(1, 0, 0, 0, 0));
  int32_t plain_five = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == 5 && seat_tehai[SEAT].aka[i] == 0) plain_five = i;
  EXPECT_EQ((decision{381, 42, plain_five, 5}), rule_380(1, 2, 0, 0, 0));
  // A live dora wait refuses at level 3; one whose copies are all in sight does not.
  reset_table();
  dora("3p");
  open_table("23p123s456s789s11z2z");
  EXPECT_EQ(decision{}, rule_380(1, 3, 0, 0, 0));
  visible("4444p");
  EXPECT_EQ(chosen(12, 381, 23), rule_380(1, 3, 0, 0, 0));
}

}  // namespace
