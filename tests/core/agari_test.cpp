#include <gtest/gtest.h>

#include <vector>

#include "core/agari.h"
#include "core/shanten.h"
#include "core/tile.h"
#include "tests/core/table_fixture.h"

namespace {

class Agari : public ::testing::Test {
 protected:
  void SetUp() override {
    load_pattern_table();
    core_tile_reset();
  }
};

std::vector<int> waits() { return std::vector<int>(machi_list, machi_list + machi_count); }

std::vector<std::vector<int>> rows_in_use() {
  std::vector<std::vector<int>> out;
  for (int r = 0; r < 4; r++)
    if (agari_eval[r].form != 0 || agari_blocks[r][0] != 0) out.emplace_back(agari_blocks[r], agari_blocks[r] + 5);
  return out;
}

void add_meld(int seat, int slot, int type, int tile) {
  seat_naki[seat].hai[slot] = tile;
  seat_naki[seat].type[slot] = type;
}

}  // namespace

TEST_F(Agari, WaitsOfConcealedHands) {
  struct Case {
    const char* hand;
    std::vector<int> waits;
  };
  const Case cases[] = {
      {"1112345678999m", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"19m19p19s1234567z", {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}},
      {"19m19p19s1234566z", {37}},        // twelve orphans and a pair: only the missing one
      {"1133m5577p99s113z", {33}},        // six pairs and a single, no normal tenpai
      {"223344m556677p8p", {15, 18}},     // also a normal tenpai: the probes find the pair wait too
      {"1111m456p789s123s", {}},          // the only wait is held four times
      {"1133m5577p999s11z", {}},          // five pairs and a triplet: no single, no wait
      {"123m456p789s1z23s", {}},          // not tenpai
  };
  for (const Case& c : cases) {
    set_hand_text(0, c.hand);
    machi_calc(0, 13);
    EXPECT_EQ(c.waits, waits()) << c.hand;
  }
}

TEST_F(Agari, ExhaustedWaitMakesTheHandNotTenpai) {
  set_hand_text(0, "1111m456p789s123s");
  machi_calc(0, 13);
  EXPECT_EQ(0, machi_count);
  EXPECT_EQ(1, shanten_normal);
}

TEST_F(Agari, MeldCopiesCountTowardAnExhaustedWait) {
  // 33345m 789s 11z waits on 3m, 6m and east; a chi of 123m holds the fourth 3m.
  set_hand_text(1, "33345m789s11z");
  add_meld(1, 0, NAKI_CHI, 17);
  machi_calc(1, 13);
  EXPECT_EQ((std::vector<int>{3, 6, 31}), waits());
  add_meld(1, 0, NAKI_CHI, 1);
  machi_calc(1, 13);
  EXPECT_EQ((std::vector<int>{6, 31}), waits());

  // A kan counts four copies: 45m beside a kan of 6m waits on 3m alone.
  set_hand_text(2, "45m234p789s11z");
  add_meld(2, 0, NAKI_MINKAN, 6);
  machi_calc(2, 13);
  EXPECT_EQ((std::vector<int>{3}), waits());
}

TEST_F(Agari, WaitsWithoutAChosenSlot) {
  set_hand_text(0, "51112345678999m");  // slot 0 holds an extra 5m
  machi_calc(0, 0);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), waits());
  set_hand_text(0, "1112345678999m5p");
  machi_calc(0, -3);  // outside 0-13 means slot 13
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), waits());
  EXPECT_EQ(15, seat_tehai[0].hai[13]) << "the seat's own hand is left alone";
}

TEST_F(Agari, WaitsOfTheScratchSeatItself) {
  set_hand_text(SEAT_SCRATCH, "223344m556677p8p");
  machi_calc(SEAT_SCRATCH, 13);
  EXPECT_EQ((std::vector<int>{15, 18}), waits());
}

TEST_F(Agari, Decompositions) {
  struct Case {
    const char* hand;
    std::vector<std::vector<int>> rows;
  };
  const Case cases[] = {
      {"123456789m11p111z", {{11, 101, 104, 107, 231}}},
      // Mask 0 takes triplets first, so the triplet reading is found first.
      {"111222333m456p77s", {{27, 114, 201, 202, 203}, {27, 101, 101, 101, 114}}},
      {"22334455667788m", {{0, 0, 0, 0, 0}, {2, 103, 103, 106, 106}, {5, 102, 102, 106, 106}, {8, 102, 102, 105, 105}}},
  };
  for (const Case& c : cases) {
    set_hand_text(0, c.hand);
    agari_decompose(0);
    EXPECT_EQ(c.rows, rows_in_use()) << c.hand;
  }
}

TEST_F(Agari, DecompositionRowLimitIsReached) {
  set_hand_text(0, "66677778888999m");
  agari_decompose(0);
  EXPECT_EQ(4u, rows_in_use().size());

  set_hand_text(0, "33445566778899m");
  agari_decompose(0);
  const auto rows = rows_in_use();
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ(FORM_CHIITOI, agari_eval[0].form);
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0}), rows[0]);
  for (int r = 1; r < 4; r++) EXPECT_EQ(FORM_NORMAL, agari_eval[r].form);
  EXPECT_EQ(0, agari_blocks[4][0]) << "row 4 is the scorer's";
}

TEST_F(Agari, SpecialFormsAndMelds) {
  set_hand_text(0, "19m19p19s12345677z");
  agari_decompose(0);
  EXPECT_EQ(FORM_KOKUSHI, agari_eval[0].form);
  EXPECT_EQ(1u, rows_in_use().size());

  set_hand_text(0, "456789m11s");
  add_meld(0, 0, NAKI_PON, 35);
  add_meld(0, 1, NAKI_CHI, 11);
  agari_decompose(0);
  EXPECT_EQ((std::vector<std::vector<int>>{{21, 104, 107, 1111, 1235}}), rows_in_use());

  // Four of a kind in the hand is not two pairs: no seven pairs and no normal form.
  set_hand_text(0, "1111m2233p4455s66z");
  agari_decompose(0);
  EXPECT_TRUE(rows_in_use().empty());
}
