// The flush suspicion of a seat (player.flush_suspect: suit + 1), raised from its discards and
// melds, kept from update to update, and dropped.
#include "tests/ai_support/ai_table.h"

#include "state/settings.h"

namespace {

using namespace ai_test;
using YomiFlush = AiTest;

// Seat 2 sits west in the East round: its value tiles are 3z, 1z and the dragons, its guest
// winds 2z and 4z.
constexpr const char* VALUE_TILES_TWICE = "1133556677z";

// Twelve discards from the hand, circles and bamboos only, middles of both: characters.
constexpr const char* CHARACTERS_RIVER = "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z";

struct river_case {
  const char* name;
  const char* river;
  bool other_riichi;
  int32_t fold_suspicion;
  int32_t flush_suspect;
};

class FlushFromDiscards : public AiTest, public ::testing::WithParamInterface<river_case> {};

TEST_P(FlushFromDiscards, OfAClosedSeat) {
  const river_case& c = GetParam();
  river(2, c.river);
  if (c.other_riichi) riichi(3);
  seat(2).fold_suspicion = c.fold_suspicion;
  read_table(1);
  EXPECT_EQ(c.flush_suspect, seat(2).flush_suspect);
}

INSTANTIATE_TEST_SUITE_P(
    Yomi, FlushFromDiscards,
    ::testing::Values(
        river_case{"CharactersFromCirclesAndBamboos", CHARACTERS_RIVER, false, 0, 1},
        // The same river ending in a 4p from the hand: the latest discards contradict it.
        river_case{"LastDiscardContradicts", "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 4p", false, 0, 0},
        // No 4, 5 or 6 of circles or bamboos thrown: the other suits' middles are kept.
        river_case{"NoMiddlesOfTheOtherSuits", "1s 1p 2s 3p 8s 7p 9s 3p 7s 7p 3s 1z", false, 0, 0},
        // The circles weigh 33 against a characters flush, just enough; then 32.
        river_case{"OtherSuitJustEnough", "1s 3s 2s 5p 8s 6p 6z 3p 7s 9s 3s 1z", false, 0, 1},
        river_case{"OtherSuitOneShort", "1s 3s 2s 5p 8s 6p 6z 2p 7s 9s 3s 1z", false, 0, 0},
        river_case{"OneMiddleOfTheOtherSuits", "1s 1p 2s 5p 8s 3p 3p 3p 7s 7p 3s 1z", false, 0, 1},
        river_case{"FoldingSeat", CHARACTERS_RIVER, false, 3, 0},
        river_case{"FoldSuspicionTwo", CHARACTERS_RIVER, false, 2, 1},
        // Five pairs in the river: read only while nobody else is in riichi.
        river_case{"PairsWithoutRiichi", "1s 1p 2s 5p 8s 6p 8s 5p 2s 6p 1s 1z", false, 0, 1},
        river_case{"PairsAgainstARiichi", "1s 1p 2s 5p 8s 6p 8s 5p 2s 6p 1s 1z", true, 0, 0},
        // Fifteen discards, eleven of them terminals and honours: more than two thirds.
        river_case{"MostlyTerminalsAndHonours", "1z 2z 3z 4z 1p 9s 1s 9p 5p 5s 4p 6s 1p 9s 7z", false, 0, 0},
        river_case{"TwoThirdsTerminalsAndHonours", "1z 2z 3z 4z 1p 9s 1s 9p 5p 5s 4p 6s 1p 9s 6p", false, 0,
                   1}),
    [](const ::testing::TestParamInfo<river_case>& c) { return std::string(c.param.name); });

TEST_F(YomiFlush, TheSuspicionIsKeptWhenTheDiscardsNoLongerShowIt) {
  river(2, CHARACTERS_RIVER);
  read_table(1);
  ASSERT_EQ(1, seat(2).flush_suspect);
  // Folding now: the discard reading no longer raises it, but it never clears it either.
  seat(2).fold_suspicion = 3;
  read_table(1);
  read_table(3);
  EXPECT_EQ(1, seat(2).flush_suspect);
}

TEST_F(YomiFlush, ASeatInRiichiKeepsWhatItHadWhenItDeclared) {
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 4p!");
  seat(2).flush_suspect = 1;
  read_table(1);
  EXPECT_EQ(1, seat(2).flush_suspect) << "no contradiction test in riichi";
  seat(2).flush_suspect = 0;
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z!");
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect) << "nor a new suspicion";
}

TEST_F(YomiFlush, ACallInAnotherSuitDropsIt) {
  river(2, CHARACTERS_RIVER);
  read_table(1);
  ASSERT_EQ(1, seat(2).flush_suspect);
  melds(2, "chi 3p");
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect);
}

TEST_F(YomiFlush, AHandDiscardOfAnotherSuitAfterOneOfTheSuitDropsIt) {
  seat(2).flush_suspect = 1;
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 5m* 5p* 1z");
  read_table(1);
  EXPECT_EQ(1, seat(2).flush_suspect) << "the 5p came from the draw";
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 5m* 5p 1z");
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect);
}

TEST_F(YomiFlush, ThreeMeldsOfOneSuitWithAChi) {
  melds(2, "chi 2s, pon 8s, pon 2z");
  read_table(1);
  EXPECT_EQ(3, seat(2).flush_suspect);

  reset_table();
  melds(2, "pon 2s, pon 8s, pon 2z");
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect) << "no chi";
}

struct two_meld_case {
  const char* name;
  const char* melds;
  int32_t kuitan;
  const char* also_seen;
  int32_t flush_suspect;
};

class FlushFromTwoMelds : public AiTest, public ::testing::WithParamInterface<two_meld_case> {};

TEST_P(FlushFromTwoMelds, InOneSuit) {
  const two_meld_case& c = GetParam();
  rule.kuitan = c.kuitan;
  melds(2, c.melds);
  read_table(1, c.also_seen);
  EXPECT_EQ(c.flush_suspect, seat(2).flush_suspect);
}

const std::string high_bamboos_out = std::string(VALUE_TILES_TWICE) + "7777s";

INSTANTIATE_TEST_SUITE_P(
    Yomi, FlushFromTwoMelds,
    ::testing::Values(
        two_meld_case{"EdgeAndMiddle", "chi 1s, pon 5s", 1, VALUE_TILES_TWICE, 3},
        two_meld_case{"ValueTilesStillLive", "chi 1s, pon 5s", 1, "", 0},
        // With open tanyao a hand of middles alone may be all simples.
        two_meld_case{"MiddlesOnlyWithOpenTanyao", "chi 3s, pon 5s", 1, VALUE_TILES_TWICE, 0},
        two_meld_case{"MiddlesOnlyWithoutOpenTanyao", "chi 3s, pon 5s", 0, VALUE_TILES_TWICE, 3},
        two_meld_case{"NoChi", "pon 1s, pon 5s", 1, VALUE_TILES_TWICE, 0},
        // 1-2-3 and 4-5-6 with every 7, 8 and 9 still live may be a straight.
        two_meld_case{"TwoThirdsOfAStraight", "chi 1s, chi 4s", 1, VALUE_TILES_TWICE, 0},
        two_meld_case{"TwoThirdsOfADeadStraight", "chi 1s, chi 4s", 1, high_bamboos_out.c_str(), 3}),
    [](const ::testing::TestParamInfo<two_meld_case>& c) { return std::string(c.param.name); });

// A suspected seat whose guest-wind pon makes the hand cheap: the flush is kept only while
// something else gives the hand its value.
struct value_case {
  const char* name;
  const char* melds;
  const char* dora;
  const char* also_seen;
  bool red_five_out;
  int32_t flush_suspect;
};

class FlushValue : public AiTest, public ::testing::WithParamInterface<value_case> {};

TEST_P(FlushValue, OfACharactersSuspect) {
  const value_case& c = GetParam();
  seat(2).flush_suspect = 1;
  melds(2, c.melds);
  dora(c.dora);
  if (c.red_five_out) river(0, "0m");
  read_table(1, c.also_seen);
  EXPECT_EQ(c.flush_suspect, seat(2).flush_suspect);
}

INSTANTIATE_TEST_SUITE_P(
    Yomi, FlushValue,
    ::testing::Values(value_case{"CheapGuestWindPon", "pon 2z", "", "", true, 0},
                      value_case{"ClosedKanOfAGuestWind", "ankan 2z", "", "", true, 1},
                      value_case{"OpenKanOfAGuestWind", "minkan 2z", "", "", true, 0},
                      value_case{"ValueTileMeld", "pon 2z, pon 5z", "", "", true, 1},
                      value_case{"AValueTileSeenTwice", "pon 2z", "", "77z", true, 1},
                      value_case{"DoraInItsMeld", "pon 2z", "1z", "", true, 1},
                      value_case{"LiveDoraOfItsSuit", "pon 2z", "2m", "", true, 1},
                      value_case{"LiveHonourDora", "pon 2z", "3z", "", true, 1},
                      value_case{"RedFiveOfItsSuitUnseen", "pon 2z", "", "", false, 1},
                      value_case{"NoGuestWindSet", "", "", "", true, 1}),
    [](const ::testing::TestParamInfo<value_case>& c) { return std::string(c.param.name); });

// An open hand with a chi and a guest-wind pon, no dora and no value tile is not newly
// suspected from its discards; a suspicion it had stays.
TEST_F(YomiFlush, ACheapOpenHandKeepsItsValue) {
  melds(2, "pon 4z, chi 1m");
  river(2, CHARACTERS_RIVER);
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect);
  seat(2).flush_suspect = 1;
  read_table(1);
  EXPECT_EQ(1, seat(2).flush_suspect);

  seat(2).flush_suspect = 0;
  dora("9m");  // its chi holds a dora
  read_table(1);
  EXPECT_EQ(1, seat(2).flush_suspect);
}

}  // namespace
