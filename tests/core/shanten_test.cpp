#include <gtest/gtest.h>

#include "core/shanten.h"
#include "core/tile.h"
#include "tests/core/table_fixture.h"

namespace {

struct ShantenCase {
  const char* hand;
  int normal, chiitoi, kokushi;
};

class Shanten : public ::testing::Test {
 protected:
  void SetUp() override { load_pattern_table(); }
};

}  // namespace

// kSkip: the case says nothing about that form.
constexpr int kSkip = -99;

TEST_F(Shanten, ThreeFormsOfConcealedHands) {
  const ShantenCase cases[] = {
      {"123456789m123p11z", -1, 5, 8},       // complete through the east head
      {"123456789m123p1z", 0, 6, 9},         // one east removed: tenpai
      {"19m19p19s12345677z", kSkip, 5, -1},  // thirteen orphans complete
      {"19m19p19s1234567z", kSkip, 6, 0},    // thirteen distinct orphans: tenpai
      {"1122m3344p5566s77z", 3, -1, 10},     // seven distinct pairs
      {"11223344m555666p", -1, 1, 11},       // four pairs and two triplets: 1, not 0
      {"1122334455m6666p", kSkip, 1, 11},    // five pairs and a quadruple
      {"112233m4455p66s12z", 1, 0, 9},       // six pairs and two singles
      {"1122334455m666p", 0, 0, 11},         // 13 tiles: five pairs and a triplet
      {"12345671234567z", 3, -1, 5},         // seven honour pairs
      {"1234567z", 8, 6, 6},                 // honour singles never reduce the normal form
      {"11z", 7, 5, 11},                     // an honour pair counts as a pair
      {"1111z", 6, 5, 11},                   // four copies of an honour count as one triplet
  };
  for (const ShantenCase& c : cases) {
    set_hand_text(0, c.hand);
    shanten_calc(0);
    if (c.normal != kSkip) {
      EXPECT_EQ(c.normal, shanten_normal) << c.hand;
    }
    EXPECT_EQ(c.chiitoi, shanten_chiitoi) << c.hand;
    EXPECT_EQ(c.kokushi, shanten_kokushi) << c.hand;
  }
}

TEST_F(Shanten, FiveCopiesOfATileIsAnOverflow) {
  set_hand_text(0, "123m");
  shanten_calc(0);
  const int blocks = shanten_blocks, pairs = shanten_toitsu;
  set_hand_text(0, "11111m23456p789s");
  shanten_calc(0);
  EXPECT_EQ(8, shanten_normal);
  EXPECT_EQ(6, shanten_chiitoi);
  EXPECT_EQ(13, shanten_kokushi);
  EXPECT_EQ(blocks, shanten_blocks);
  EXPECT_EQ(pairs, shanten_toitsu);
}

TEST_F(Shanten, MeldsCountAsSetsAndRuleOutTheSpecialForms) {
  set_hand_text(2, "123456m789p11z");  // 11 tiles with one meld
  seat_naki[2].hai[0] = 35;
  seat_naki[2].type[0] = NAKI_PON;
  shanten_calc(2);
  EXPECT_EQ(-1, shanten_normal) << "three runs, a pair and a meld: complete";
  EXPECT_EQ(6, shanten_chiitoi);
  EXPECT_EQ(13, shanten_kokushi);

  set_hand_text(2, "1122m3344p5566s7z");
  seat_naki[2].hai[0] = 37;
  seat_naki[2].type[0] = NAKI_ANKAN;
  shanten_calc(2);
  EXPECT_EQ(6, shanten_chiitoi) << "a closed kan also rules out seven pairs";
  EXPECT_EQ(13, shanten_kokushi);
}

TEST_F(Shanten, HeadRecordReplacesRecordZeroOnlyWhenStrictlyLower) {
  // Record 0 reads 7899s as a run (2-shanten, 3 blocks, no pair); the 9s head record
  // reads it as 78 + 99 with the same shanten and 4 blocks, so record 0 stays.
  set_hand_text(0, "123m456p7899s567z");
  shanten_calc(0);
  EXPECT_EQ(2, shanten_normal);
  EXPECT_EQ(3, shanten_blocks);
  EXPECT_EQ(0, shanten_toitsu);
}

TEST_F(Shanten, DrawnTileInSlot13AndHolesAreCounted) {
  set_hand_text(0, "123456789m123p1z");
  seat_tehai[0].hai[13] = 31;  // the drawn tile completes the hand
  shanten_calc(0);
  EXPECT_EQ(-1, shanten_normal);
  seat_tehai[0].hai[4] = 0;  // a hole in the middle is simply not counted
  shanten_calc(0);
  EXPECT_EQ(0, shanten_normal);
}
