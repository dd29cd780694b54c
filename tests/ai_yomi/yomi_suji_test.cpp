// Suji marks (weakly safe tiles) of a seat, and the last reading of three melds in one suit.
#include "tests/ai_support/ai_table.h"

#include <cstring>

#include "ai/policy/yomi.h"
#include "state/settings.h"

namespace {

using namespace ai_test;
using YomiSuji = AiTest;

// Seat 3 sits north in the East round: its value tiles are 4z, 1z and the dragons.
constexpr const char* VALUE_TILES_TWICE = "1144556677z";

struct suji_case {
  const char* name;
  const char* river;
  const char* also_seen;
  const char* suji;
};

class SujiOfTheRiver : public AiTest, public ::testing::WithParamInterface<suji_case> {};

TEST_P(SujiOfTheRiver, OfSeatThree) {
  const suji_case& c = GetParam();
  river(3, c.river);
  read_table(1, c.also_seen);
  EXPECT_EQ(c.suji, marked(3, &yomi::suji));
}

INSTANTIATE_TEST_SUITE_P(
    Yomi, SujiOfTheRiver,
    ::testing::Values(
        suji_case{"FourGivesOneAndSeven", "4p", "", "17p"},
        suji_case{"SafeTilesAreNotSuji", "4p 1p", "", "7p"},
        suji_case{"RiichiOnTheFirstDiscardIsNoEarlyRiichi", "4p!", "", "17p"},
        // An early riichi may have kept the other side of its discarded 4p.
        suji_case{"EarlyRiichiAfterTheFour", "9m 4p 2z!", "", "1p"},
        suji_case{"EarlyRiichiWithThreeSevensOut", "9m 4p 2z!", "777p", "17p"},
        suji_case{"EarlyRiichiAfterAFive", "9m 5p 2z!", "", ""},
        suji_case{"EarlyRiichiAfterARedFive", "9m 0p 2z!", "", "28p"},
        suji_case{"MiddleOfTwoCoveredEnds", "1s 7s", "", "4s"},
        suji_case{"OneSideCoveredTheOtherWalled", "1p", "5555p", "4p"},
        suji_case{"OtherSideCoveredThisSideWalled", "9s", "5555s", "6s"},
        // A used-up 5, 4 or 6: its neighbours with two copies out.
        suji_case{"DeadFive", "", "5555m33m77m", "37m"},
        suji_case{"DeadFiveAfterAnEarlyRiichiWithASix", "1z 6m 2z!", "5555m33m77m", "79m"},
        suji_case{"DeadFour", "", "4444p22p33p", "23p"},
        suji_case{"DeadSix", "", "6666s77s88s", "78s"},
        // Every 2m out and at most one 1m: a 1m may well be a pair or single wait.
        suji_case{"NoChanceOneLosesItsSuji", "4m", "2222m", "7m"},
        suji_case{"OneWithTwoCopiesOutKeepsIt", "4m", "2222m11m", "17m"},
        // Riichi with a 5s from the seventh discard on, after an early 1s: the 2s.
        suji_case{"RiichiOnAFiveAfterAnEarlyOne", "1s 9m 2z 3z 4z 8p 5s!", "", "2s"},
        suji_case{"RiichiOnAFiveAfterALaterOne", "9m 2z 3z 1s 4z 8p 5s!", "", ""},
        // A riichi tile thrown from the hand once before: its neighbours.
        suji_case{"RiichiTileThrownTwice", "1z 2z 3z 6m 4z 5z 6z 7z 6m!", "", "3579m"},
        suji_case{"RiichiTileDrawnAndThrownBefore", "1z 2z 3z 6m* 4z 5z 6z 7z 6m!", "", "39m"},
        suji_case{"RedFiveBeforeTheRiichi", "1z 2z 0p 3z 9p 5z 6z 7z 1z!", "1111p666p", "2368p"},
        suji_case{"RedFiveAsTheRiichiTile", "1z 2z 3z 4z 9p 5z 6z 7z 0p!", "", "23678p"},
        // Edge pairs: 1p and 2p thrown from the hand make the early 2m's 1m weakly safe.
        suji_case{"EarlyTwoBesideAnEdgePair", "2m 1p 2p 5s", "", "1m28s"},
        suji_case{"EarlyEightBesideAnEdgePair", "8m 9p 8p 5s", "", "9m28s"},
        suji_case{"EarlyTwosAndEights", "1z 2m 8p 4s 2s 3z 4z", "", "1m9p17s"},
        suji_case{"EarlyTwoAfterAMiddle", "1z 5m 2p 3z 4z 6z 7z", "", "28m"},
        suji_case{"EarlyThreesAndSevens", "3m 7p 1z 5s 6s 2z 4z 3z 5z", "", "2m8p2389s"},
        suji_case{"EarlyThreesAndSevensNeedNineDiscards", "3m 7p 1z 5s 6s 2z 4z 3z", "", "2389s"},
        suji_case{"OutsideOfDiscardsWellBeforeRiichi", "3m 7p 2z 1z 9s 5z 6z!", "", "12m"},
        suji_case{"OutsideOfEarlyDiscardsOfALongRiver", "6s 2z 3z 4z 5z 6z 7z 1z 2z 3z 4z 5z", "", "3789s"},
        suji_case{"LongRiverWithTwoLateHandDiscards", "6s 2z 3z 4z 5z 6z 7z 1z 2z 3z 4z* 5z", "", "39s"},
        suji_case{"LongRiverOfDrawnTiles", "6s 2z 3z 4z 5z 6z 7z 1z 2z 3z* 4z* 5z*", "", "39s"}),
    [](const ::testing::TestParamInfo<suji_case>& c) { return std::string(c.param.name); });

TEST_F(YomiSuji, EdgePairMarksAreDoraFree) {
  dora("9m");  // 1m is dora
  river(3, "2m 1p 2p 5s");
  read_table(1);
  EXPECT_EQ("28s", marked(3, &yomi::suji));
}

TEST_F(YomiSuji, PassedTilesAndKansCount) {
  flags(3, &yomi::passed, "1s");
  flags(3, &yomi::doujun_furiten, "7s");  // safe this turn
  read_table(1);
  EXPECT_EQ("4s", marked(3, &yomi::suji));

  reset_table();
  melds(3, "ankan 7s");
  river(3, "1s");
  read_table(1);
  EXPECT_EQ("4s", marked(3, &yomi::suji));
}

TEST_F(YomiSuji, AHandReadAsToitoiOrFourMeldsGetsNoMainSuji) {
  // While a value tile may still be its yaku it is no toitoi hand.
  melds(3, "pon 1m, pon 5p, pon 8s");
  river(3, "4p");
  read_table(1);
  ASSERT_EQ(0, seat_naki[3].yomi_yaku);
  EXPECT_EQ("17p", marked(3, &yomi::suji));

  reset_table();
  melds(3, "pon 1m, pon 5p, pon 8s");
  river(3, "4p");
  read_table(1, VALUE_TILES_TWICE);
  ASSERT_EQ(24, seat_naki[3].yomi_yaku);
  EXPECT_EQ("", marked(3, &yomi::suji));
}

TEST_F(YomiSuji, HonoursWithTwoOutAgainstARiichiThatSeldomWaitsOnOne) {
  river(3, "1s!");
  riichi_jihai_tanki_rare[3] = 1;
  read_table(1, "22z");
  EXPECT_EQ("2z", marked(3, &yomi::suji));
  riichi_jihai_tanki_rare[3] = 0;
  read_table(1, "22z");
  EXPECT_EQ("", marked(3, &yomi::suji));
}

TEST_F(YomiSuji, RiichiWithAVisibleHonour) {
  seat(3).riichi_ji_discard = 1;
  river(3, "5m 2p 8s 1z!");
  read_table(1);
  EXPECT_EQ("28m", marked(3, &yomi::suji));
  flags(3, &yomi::doujun_furiten, "8p");
  read_table(1);
  EXPECT_EQ("28m5p", marked(3, &yomi::suji));
}

struct tanyao_case {
  const char* name;
  const char* melds;
  const char* also_seen;
  const char* suji;
};

class SujiOfOpenTanyao : public AiTest, public ::testing::WithParamInterface<tanyao_case> {};

TEST_P(SujiOfOpenTanyao, OfSeatThree) {
  const tanyao_case& c = GetParam();
  melds(3, c.melds);
  read_table(1, (std::string(VALUE_TILES_TWICE) + c.also_seen).c_str());
  EXPECT_EQ(c.suji, marked(3, &yomi::suji));
}

INSTANTIATE_TEST_SUITE_P(
    Yomi, SujiOfOpenTanyao,
    ::testing::Values(
        // A 4-5-6 of circles with every outside circle live may still become a straight.
        tanyao_case{"TwoSuitsWithALiveStraight", "chi 3m, chi 4p", "", "19m19s1234567z"},
        tanyao_case{"TwoSuitsWithADeadStraight", "chi 3m, chi 4p", "9999p", "19m19p19s1234567z"},
        tanyao_case{"OneSuit", "chi 3m, chi 5m", "", "19p19s"},
        tanyao_case{"ATerminalMeld", "chi 3m, pon 9p", "", ""}),
    [](const ::testing::TestParamInfo<tanyao_case>& c) { return std::string(c.param.name); });

TEST_F(YomiSuji, OpenTanyaoNeedsTheRuleAndDeadValueTiles) {
  melds(3, "chi 3m, chi 5m");
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::suji)) << "a value tile may still be its yaku";
  rule.kuitan = 0;
  read_table(1, VALUE_TILES_TWICE);
  EXPECT_EQ("", marked(3, &yomi::suji));
}

// The reading of three melds in one suit on its own: the suji pass run again on the table.
void three_melds_alone() {
  seat_player[3].flush_suspect = 0;
  std::memset(seat_yomi[3].kikenhai, 0, sizeof seat_yomi[3].kikenhai);
  yomi_mark_suji();
}

TEST_F(YomiSuji, ThreeMeldsInOneSuitReadAsAFlush) {
  melds(3, "chi 1m, chi 7m, pon 5m");
  read_table(1);
  three_melds_alone();
  EXPECT_EQ(1, seat(3).flush_suspect);
  EXPECT_EQ("123456789m1234567z", marked(3, &yomi::kikenhai));
  EXPECT_EQ("", marked(3, &yomi::suji));

  // Value tiles dead: the other suits are weakly safe; dora stay unmarked.
  dora("4p");  // 5p is dora
  read_table(1, VALUE_TILES_TWICE);
  three_melds_alone();
  EXPECT_EQ(1, seat(3).flush_suspect);
  EXPECT_EQ("123456789m1234567z", marked(3, &yomi::kikenhai));
  EXPECT_EQ("12346789p123456789s", marked(3, &yomi::suji));

  // Value tiles live: a live dora is dangerous instead.
  read_table(1);
  three_melds_alone();
  EXPECT_EQ("123456789m5p1234567z", marked(3, &yomi::kikenhai));
  EXPECT_EQ("", marked(3, &yomi::suji));
}

TEST_F(YomiSuji, ThreeRunsOfAStraightAreNoFlushReading) {
  melds(3, "chi 1m, chi 4m, chi 7m");
  read_table(1);
  three_melds_alone();
  EXPECT_EQ(0, seat(3).flush_suspect);
  EXPECT_EQ("", marked(3, &yomi::kikenhai));
}

TEST_F(YomiSuji, ALateCallersPassedTiles) {
  melds(3, "pon 5z, pon 6z");
  flags(3, &yomi::naki_passed_live, "3p 6s 7z");
  flags(3, &yomi::naki_passed, "3p 5p 6s 7z");
  flags(3, &yomi::doujun_furiten, "6s");
  read_table(1);
  // 6s is safe, 7z (the third dragon) dangerous; 5p is withdrawn from the live marks.
  EXPECT_EQ("7z", marked(3, &yomi::kikenhai));
  EXPECT_EQ("3p", marked(3, &yomi::suji));
}

}  // namespace
