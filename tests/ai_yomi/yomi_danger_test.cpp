// Danger marks (kikenhai): suspected flushes and thirteen orphans, four-meld hands, dora
// against melded hands, and the honour exception.
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using YomiDanger = AiTest;

// Three bamboo melds and a pon of east, which is no value tile of seat 2 (west) in the South
// round: every bamboo and the honours with fewer than three copies out, except an honour with
// two out that is no dora.
TEST_F(YomiDanger, FourMeldsInOneSuitAndTheHonours) {
  round(BAKAZE_NAN, 0);
  dora("5z");  // green is dora
  melds(2, "chi 1s, pon 5s, chi 7s, pon 1z");
  seat(2).fold_suspicion = 4;  // not read as a flush suspect: these marks come from the melds
  read_table(1, "22z44z66z");
  EXPECT_EQ("12346789s3567z", marked(2, &yomi::kikenhai));

  // Safe or passed tiles are never marked.
  flags(2, &yomi::passed, "4s");
  flags(2, &yomi::doujun_furiten, "6s 7z");
  read_table(1, "22z44z66z");
  EXPECT_EQ("123789s356z", marked(2, &yomi::kikenhai));
}

// A suspected flush: its suit, honours under the exception, and dora with at most one copy out
// (a value-tile meld needs the dora unseen).
TEST_F(YomiDanger, SuspectedFlushAndDoraWithOneCopyOut) {
  dora("1p");  // 2p is dora
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z");
  melds(1, "pon 5z, chi 2m");
  read_table(3);
  EXPECT_EQ(1, seat(2).flush_suspect);
  EXPECT_EQ("123456789m2p234567z", marked(2, &yomi::kikenhai));
  EXPECT_EQ("2p", marked(1, &yomi::kikenhai));

  river(0, "2p");
  read_table(3);
  EXPECT_EQ("123456789m2p234567z", marked(2, &yomi::kikenhai));
  EXPECT_EQ("", marked(1, &yomi::kikenhai));

  // A suspect that folds is no longer feared.
  seat(2).fold_suspicion = 4;
  read_table(3);
  EXPECT_EQ(1, seat(2).flush_suspect);
  EXPECT_EQ("", marked(2, &yomi::kikenhai));
}

TEST_F(YomiDanger, HonourExceptionAgainstAFlush) {
  dora("2z");  // west is dora
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z");
  read_table(3, "33z44z555z");
  // Two copies out: only the dora; three copies out: marked (it is not safe for a closed seat).
  EXPECT_EQ("123456789m23567z", marked(2, &yomi::kikenhai));
}

TEST_F(YomiDanger, ThirteenOrphansFromSimplesFirstThenTerminalsFromTheHand) {
  river(3, "2m 3p 4s 5m 6p 7s 1z 9m 9p");
  read_table(1);
  EXPECT_EQ("1m1p19s234567z", marked(3, &yomi::kikenhai));

  river(3, "2m 3p 4s 5m 6p 7s 1z 9m 9p 5s*");
  read_table(1);
  EXPECT_EQ("1m1p19s234567z", marked(3, &yomi::kikenhai)) << "a simple from the draw says nothing";

  river(3, "2m 3p 4s 5m 6p 7s 1z 9m 9p 5s");
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "a simple from the hand";

  river(3, "2m 3p 4s 5m 6p 7s 1z 9m");
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "not before the ninth discard";

  river(3, "2m 3p 4s 5m 6p 7s 1z 9m 9p");
  seat(3).fold_suspicion = 3;
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "a folding seat";
}

TEST_F(YomiDanger, ThirteenOrphansFromFewTerminalsEarlyEvenWhenFolding) {
  river(3, "2m 3p 4s 5m 6p 7s 3m 4p 5s 6m");
  seat(3).fold_suspicion = 5;
  read_table(1);
  EXPECT_EQ("19m19p19s1234567z", marked(3, &yomi::kikenhai));

  read_table(1, "9999s");
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "every 9s out: no thirteen orphans";

  river(3, "2m 3p 4s 5m 6p 7s 3m 4p 1s 9m");
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "two of the first ten";

  river(3, "2m 3p 4s 5m 6p 7s 3m 4p 1s 9m 5s 6m");
  read_table(1);
  EXPECT_EQ("1m19p9s1234567z", marked(3, &yomi::kikenhai)) << "two of the first twelve";
  river(3, "2m 3p 4s 5m 6p 7s 3m 4p 1s 9m 5s 1z");
  read_table(1);
  EXPECT_EQ("", marked(3, &yomi::kikenhai)) << "three of the first twelve";
}

TEST_F(YomiDanger, FourMeldsOfTerminalsAndHonours) {
  melds(1, "pon 1z, pon 3z, pon 4z, pon 5z");
  read_table(1);
  EXPECT_EQ("19m19p19s267z", marked(1, &yomi::kikenhai));

  reset_table();
  melds(1, "pon 1m, pon 9p, pon 9s, ankan 1s");
  read_table(1);
  EXPECT_EQ("9m1p1234567z", marked(1, &yomi::kikenhai));
}

TEST_F(YomiDanger, FourMeldsFearALiveDora) {
  dora("7s");  // 8s is dora
  melds(1, "chi 2m, chi 3p, chi 4s, pon 6m");
  read_table(1);
  EXPECT_EQ(4, seat_naki[1].yomi_yaku);
  EXPECT_EQ("8s", marked(1, &yomi::kikenhai));
  read_table(1, "888s");
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
}

TEST_F(YomiDanger, LiveHonourDoraAgainstAnOutsideHand) {
  dora("3z");  // north is dora
  melds(1, "chi 1m");
  melds(2, "chi 2m");
  read_table(3);
  EXPECT_EQ("4z", marked(1, &yomi::kikenhai));
  EXPECT_EQ("", marked(2, &yomi::kikenhai)) << "no terminal or honour meld";
  read_table(3, "44z");
  EXPECT_EQ("", marked(1, &yomi::kikenhai)) << "two copies out";
}

}  // namespace
