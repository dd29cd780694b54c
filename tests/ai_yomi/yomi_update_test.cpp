// One update of the reading: each pass reads what the passes before it wrote, and records
// holding codes that are no tile are read as "no tile" without reaching past a suit.
#include "tests/ai_support/ai_table.h"

#include "ai/policy/yomi.h"

namespace {

using namespace ai_test;
using YomiUpdate = AiTest;

const ai_test::yomi_array reading_arrays[] = {&yomi::anpai, &yomi::anpai_base, &yomi::no_agari, &yomi::kikenhai,
                                              &yomi::suji};

// The meld reading leaves a seat no yaku; the folding of no_agari into anpai comes before the
// danger marks, which then find nothing left to mark. On the last discard it is not folded.
TEST_F(YomiUpdate, NoWinTilesAreSafeBeforeTheDangerMarks) {
  dora("1s");  // 2s is dora
  melds(1, "pon 3z, chi 7p, pon 3m, chi 4s");
  read_table(2);
  EXPECT_EQ(99, seat_naki[1].yomi_yaku);
  EXPECT_EQ("", marked(1, &yomi::kikenhai));
  wall(122);
  read_table(2);
  EXPECT_EQ("2s", marked(1, &yomi::kikenhai)) << "a four-meld hand may wait on a live dora";
}

// The flush suspicion raised in an update feeds the danger marks of the same update, and the
// danger marks keep the suji pass off those tiles.
TEST_F(YomiUpdate, TheFlushSuspicionFeedsDangerAndDangerFeedsSuji) {
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z");
  flags(2, &yomi::passed, "4m");
  read_table(1);
  EXPECT_EQ(1, seat(2).flush_suspect);
  EXPECT_EQ("12356789m234567z", marked(2, &yomi::kikenhai)) << "the passed 4m is no danger";
  EXPECT_EQ("2489p5s", marked(2, &yomi::suji));

  // Not suspected (folding): the suji of the passed 4m are marked.
  reset_table();
  river(2, "1s 1p 2s 5p 8s 6p 4s 3p 7s 7p 3s 1z");
  flags(2, &yomi::passed, "4m");
  seat(2).fold_suspicion = 4;
  read_table(1);
  EXPECT_EQ(0, seat(2).flush_suspect);
  EXPECT_EQ("", marked(2, &yomi::kikenhai));
  EXPECT_EQ("17m2489p5s", marked(2, &yomi::suji));
}

// Codes that are no tile (0, 10, 20, 30, outside 0-37) in a river or a meld are read as
// nothing, and a chi written from a 9 (which no call makes) does not reach the next suit.
TEST_F(YomiUpdate, CodesThatAreNoTileAreReadAsNothing) {
  kawa& k = seat_kawa[2];
  const int32_t codes[] = {10, 20, 30, 38, -1, 45, 0, 5};
  for (int32_t c : codes) {
    k.hai[k.count] = c;
    k.furiten_hai[k.count] = c;
    k.tsumogiri[k.count] = 0;
    k.count++;
  }
  k.riichi[k.count - 1] = 1;
  riichi(2);
  naki& m = seat_naki[3];
  m.hai[0] = 9;
  m.type[0] = NAKI_CHI;
  m.hai[1] = 38;
  m.type[1] = NAKI_PON;
  m.hai[2] = 30;
  m.type[2] = NAKI_MINKAN;
  seat(3).naki_count = 3;
  seat(3).naki_open = 3;
  dora("9p");  // 1p is dora
  read_table(1);
  EXPECT_EQ(1, seen_public[9]);
  EXPECT_EQ(0, seen_public[11]) << "the 1p is no neighbour of the 9m";
  EXPECT_EQ(0, seat_naki[3].dora_count) << "nor a tile of its chi";
  EXPECT_EQ("5m", marked(2, &yomi::anpai));
  for (int32_t s = 0; s < SEATS; s++)
    for (ai_test::yomi_array a : reading_arrays)
      EXPECT_EQ(std::string::npos, marked(s, a).find('!')) << "seat " << s << ": " << marked(s, a);
}

}  // namespace
