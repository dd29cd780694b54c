// Shared set-up of the scoring tests: a quiet mid-hand table and a way to lay out a win.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

struct test_meld {
  int type;
  int tile;
  int aka = 0;
};

class ScoreTest : public ::testing::Test {
 protected:
  // Dealer seat 0 in the east round, every river five discards long (no first-turn
  // yaku), the wall mid-way, no dora revealed, every rule and yaku at its default.
  void SetUp() override;
};

// Hand text (13 tiles less three per meld) into slots 0.., melds into slots 0.., the
// winning tile into slot 13.
void put_hand(int seat, const char* hand, const std::vector<test_meld>& melds, int hai);
// Decomposes and scores a win of `seat` on `hai`; `from` is the discarder of a ron.
void score_win(int seat, int hai, int tsumo, int from, int aka = 0);
// Dora indicators in the dead wall, in reveal order; ura indicators the same way.
void set_indicators(std::initializer_list<int> dora, std::initializer_list<int> ura = {});
// Yaku numbers whose flag is set.
std::vector<int> flags_set();
