// The riichi decision's shared values and estimates, worked out by hand from their definitions.
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/policy/policy_values.h"
#include "ai/policy/riichi_frame.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

struct ron_case {
  int32_t han, ten, extra, doublings, expected;
};

// The han total is han plus extra, and ten reads in hundreds: the row {2, 13, 1, 1} is 3 han,
// 1,300 doubled once, so 2,600; past 8,000 the rows step by total han to 12,000, 16,000, 24,000
// and 32,000.
TEST(RiichiEstimates, RonEstimate) {
  const std::vector<ron_case> cases = {
      {1, 10, 2, 1, 2000},  // 3 han: 1,000 doubled once
      {2, 20, 2, 2, 8000},  // 4 han: 2,000 doubled twice
      {3, 39, 2, 2, 8000},  // 5 han: 15,600 kept at 8,000
      {4, 77, 1, 1, 8000},  // 5 han: 15,400 kept at 8,000
      {1, 10, 1, 1, 2000},    {2, 13, 1, 1, 2600}, {4, 80, 2, 1, 12000},  // 6 han
      {5, 80, 2, 1, 12000},                                               // 7
      {6, 120, 2, 1, 16000},                                              // 8
      {8, 160, 2, 1, 16000},                                              // 10
      {9, 160, 2, 1, 24000},                                              // 11
      {10, 240, 2, 1, 24000},                                             // 12
      {11, 240, 2, 1, 32000},                                             // 13
      {13, 320, 1, 1, 32000},
  };
  // The message prints the row's four arguments so a failing row can be found among rows with
  // equal results.
  for (const ron_case& c : cases)
    EXPECT_EQ(c.expected, riichi_ron_estimate(c.han, c.ten, c.extra, c.doublings))
        << c.han << " han " << c.ten << " +" << c.extra << " x" << c.doublings;
}

// Value-initialisation zeroes every field not set here, and rows that give no ten_min leave it at
// 0.
ai_tenpai_cand record(int32_t machi_type, int32_t han_min, int32_t fu, int32_t ten_min = 0) {
  ai_tenpai_cand r{};
  r.machi_type = machi_type;
  r.han_min = han_min;
  r.fu = fu;
  r.ten_min = ten_min;
  return r;
}

struct tsumo_case {
  const char* name;
  ai_tenpai_cand r;
  int32_t extra;
  int32_t expected;
};

// Here too the total is han_min plus extra, as record(0, 1, 30) with extra 2 is 30 fu 3 han; rows
// named by their own value expect ten_min in hundreds, as 64 gives 6,400.
TEST(RiichiEstimates, TsumoEstimate) {
  const std::vector<tsumo_case> cases = {
      {"30 fu, 3 han: 2,560 up to 2,600", record(0, 1, 30), 2, 2600},
      {"30 fu, 4 han: 5,120 up to 5,200", record(0, 1, 30), 3, 5200},
      {"40 fu, 3 han: 3,840 up to 3,900", record(2, 1, 40), 2, 3900},
      {"20 fu, 3 han: 1,280 up to 1,300", record(3, 1, 20), 2, 1300},
      {"20 fu, 2 han: 640, at least 1,000", record(1, 0, 20), 2, 1000},
      {"40 fu, 5 han: 15,360 kept at 8,000", record(0, 2, 40), 3, 8000},
      {"6 han", record(0, 4, 30), 2, 12000},
      {"8 han", record(0, 6, 30), 2, 16000},
      {"11 han", record(0, 9, 30), 2, 24000},
      {"13 han", record(0, 11, 30), 2, 32000},
      {"seven pairs of 2 han, three more", record(4, 2, 25, 32), 3, 12000},
      {"seven pairs of 3 han", record(4, 3, 25, 64), 3, 12000},
      {"seven pairs of 4 han", record(4, 4, 25, 80), 3, 16000},
      {"seven pairs of 6 han", record(4, 6, 25, 120), 3, 16000},
      {"seven pairs of 7 han", record(4, 7, 25, 120), 3, 24000},
      {"seven pairs of 8 han", record(4, 8, 25, 160), 3, 24000},
      {"seven pairs of 9 han", record(4, 9, 25, 160), 3, 32000},
      {"seven pairs, two more: its own value", record(4, 2, 25, 64), 2, 6400},
      {"thirteen orphans: its own value", record(5, 13, 0, 320), 3, 32000},
  };
  for (const tsumo_case& c : cases)
    EXPECT_EQ(c.expected, riichi_tsumo_estimate(c.r, c.extra)) << c.name;
}

class RiichiValues : public AiTest {};

// Seat 1 at 20,000 with 8,000 by tsumo and 300 of pot: 28,300 against each other seat's
// score less what it pays (the dealer half, the others a quarter, each 100 per honba).
TEST_F(RiichiValues, TsumoOvertakes) {
  round(0, 0, 1);
  points(1, 20000);
  points(0, 30000);  // dealer: 30,000 - 4,000 - 100 = 25,900
  points(2, 25000);  // 25,000 - 2,000 - 100 = 22,900
  points(3, 24000);
  // Seats 0, 2 and 3 stand at 25,900, 22,900 and 21,900 against seat 1's 28,300, so all three are
  // passed.
  EXPECT_EQ(3, riichi_tsumo_overtakes(1, 8000, 300));
  points(2, 30400);  // 30,400 - 2,100 = 28,300: not passed
  // A tie at 28,300 is not counted, so the count falls to 2.
  EXPECT_EQ(2, riichi_tsumo_overtakes(1, 8000, 300));
  points(0, 32300);  // 32,300 - 4,100 = 28,200: passed, as the dealer pays half
  // Seat 0 at 28,200 is still below 28,300, so the count stays at 2.
  EXPECT_EQ(2, riichi_tsumo_overtakes(1, 8000, 300));
  points(0, 32400);
  // 32,400 less 4,100 is 28,300, a tie, so only seat 3 remains passed.
  EXPECT_EQ(1, riichi_tsumo_overtakes(1, 8000, 300));
}

TEST(RiichiEstimates, RiichiValue) {
  ai_tenpai_cand r{};
  // Every call rewrites the same record, so each expectation depends only on its own arguments and
  // the dealer flag, which picks the cap: 58 gives 11,600, held at 8,000 for a non-dealer but kept
  // for the dealer.
  const auto value = [&](int32_t han, int32_t ten, int32_t dealer) {
    r.han_max = han;
    r.ten_max = ten;
    return riichi_value_of(r, dealer);
  };
  EXPECT_EQ(2000, value(1, 10, 0));
  EXPECT_EQ(8000, value(4, 80, 0));
  EXPECT_EQ(12000, value(4, 116, 1));
  EXPECT_EQ(4000, value(2, 20, 0));
  EXPECT_EQ(8000, value(3, 58, 0)) << "11,600 kept at a child's 8,000";
  EXPECT_EQ(11600, value(3, 58, 1)) << "under the dealer's 12,000";
  EXPECT_EQ(12000, value(5, 80, 0));
  EXPECT_EQ(16000, value(7, 120, 0));
  EXPECT_EQ(24000, value(10, 160, 0));
  EXPECT_EQ(32000, value(12, 240, 0));
  EXPECT_EQ(12000, value(6, 120, 0));
  EXPECT_EQ(16000, value(8, 160, 0));
}

// The single-wait test reads the hand analysis: a dora, or the red five held alone.
TEST_F(RiichiValues, MachiOk) {
  dora("6m");
  hand(1, "123m456s789s0p1z7m9p+2z");
  analyze(1);
  ai_tenpai_cand r{};
  r.machi_type = 0;
  // machi_type 0 passes without looking at the tile or the hand.
  EXPECT_EQ(1, riichi_machi_ok(r, 1));
  r.machi_type = 1;
  r.machi_kinds = 2;
  EXPECT_EQ(1, riichi_machi_ok(r, 1)) << "two single waits";
  r.machi_kinds = 1;
  // With machi_type 1 and one wait kind, the wait must be a dora or the red five held alone.
  EXPECT_EQ(0, riichi_machi_ok(r, 17)) << "7p, no dora";
  EXPECT_EQ(1, riichi_machi_ok(r, 7)) << "7m is the dora";
  EXPECT_EQ(1, riichi_machi_ok(r, 15)) << "the red 5p held alone";
  EXPECT_EQ(0, riichi_machi_ok(r, 19)) << "9p";
  EXPECT_EQ(0, riichi_machi_ok(r, 0)) << "no wait";
}

TEST_F(RiichiValues, MachiOkNeedsTheRedFiveItself) {
  // A plain 5p replaces the red five, so tile 15 no longer passes.
  hand(1, "123m456s789s5p1z7m9p+2z");
  analyze(1);
  ai_tenpai_cand r{};
  r.machi_type = 1;
  r.machi_kinds = 1;
  EXPECT_EQ(0, riichi_machi_ok(r, 15));
  hand(1, "123m456s789s0p5p1z7m+2z");
  analyze(1);
  EXPECT_EQ(0, riichi_machi_ok(r, 15)) << "the red five and another 5p";
}

struct oya_left_case {
  int32_t bakaze, oya, chiicha;
  // left[s] is the expected policy_oya_left for seat s.
  int32_t left[4];
};

TEST_F(RiichiValues, OyaLeft) {
  const std::vector<oya_left_case> cases = {
      {0, 0, 0, {1, 1, 1, 1}},  // East: every seat, the dealer too
      {0, 2, 0, {1, 1, 1, 1}},
      {1, 1, 0, {0, 0, 1, 1}},  // South, seat 1 deals: seats 2 and 3 still deal
      {1, 0, 0, {0, 1, 1, 1}},
      {1, 3, 0, {0, 0, 0, 0}},  // the all-last hand
      {1, 2, 1, {1, 0, 0, 1}},  // first dealer 1: seats 3 and 0 still deal
      {2, 0, 0, {0, 0, 0, 0}},  // West
  };
  for (const oya_left_case& c : cases) {
    // In South the seats still to deal are those after the dealer in the order starting from
    // chiicha: with chiicha 1 and dealer 2 the order is 1, 2, 3, 0, leaving seats 3 and 0.
    round(c.bakaze, c.oya, 0, 0, c.chiicha);
    for (int32_t s = 0; s < 4; s++)
      EXPECT_EQ(c.left[s], policy_oya_left(s))
          << "bakaze " << c.bakaze << " oya " << c.oya << " seat " << s;
  }
}

TEST_F(RiichiValues, SituationOfTheDecidingSeat) {
  // South, seat 3 dealing; the pot checked below counts 2 honba and 1 leftover stick.
  round(1, 3, 2, 1, 0);
  points(0, 31000);
  points(1, 24000);
  points(2, 18000);
  points(3, 26000);
  riichi(3);
  // Seat 2's pending riichi raises riichi_count to 2 but adds no stick to pot_ten.
  seat(2).riichi_pending = 1;
  hand(1, "123m456p789s23m55z+9s");
  analyze(1);
  ai_tenpai_cand& r = chosen_tenpai(1, 13, "14m");
  r.han_max = 2;
  r.ten_max = 20;
  const riichi_situation s = riichi_situation_of(1);
  EXPECT_EQ(2, s.riichi_count);
  // Seat 1's 24,000 is behind 31,000 and 26,000, so it ranks third.
  EXPECT_EQ(3, s.rank);
  EXPECT_EQ(2 * 300 + 1000 + 1000, s.pot_ten) << "honba, a stick left over and seat 3's stick";
  // 2,600 is the pot_ten checked above.
  EXPECT_EQ(24000 + 2000 + 2600, s.dama_total);
  EXPECT_EQ(1, s.oorasu_or_later);
  EXPECT_EQ(0, s.oya_left);
  // Matches riichi_value_of for 2 han and ten 20, the 4,000 of the RiichiValue test.
  EXPECT_EQ(4000, s.riichi_value);
  EXPECT_EQ(1, s.machi_1);
  EXPECT_EQ(4, s.machi_2);
  EXPECT_EQ(0, s.machi_3);
  EXPECT_EQ(33, s.yakuhai_list[0]) << "seat 1 is west with seat 3 dealing";
  EXPECT_EQ(32, s.yakuhai_list[1]) << "the South round";
}

}  // namespace
