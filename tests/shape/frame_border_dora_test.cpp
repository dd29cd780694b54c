// The border vetoes of a window case (a tile held one rank beyond an end of the window), and a
// dora standing alone one rank from a run.
#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// A lone 1 two ranks from a ryanmen: 1, 0, 1, 1 and then an empty 5 (window t-1 .. t+4).
constexpr frame_case EITHER = {window("from t-1: 0, 1, 0, 1, 1, 0"), 1, 3, FRAME_VETO_BORDER, 0};
// BELOW and ABOVE keep EITHER's window, t-1 to t+4, and differ only in the veto: each looks past
// one end alone, at t-2 or at t+5.
constexpr frame_case BELOW = {window("from t-1: 0, 1, 0, 1, 1, 0"), 1, 3, FRAME_VETO_BORDER_BELOW,
                              0};
constexpr frame_case ABOVE = {window("from t-1: 0, 1, 0, 1, 1, 0"), 1, 3, FRAME_VETO_BORDER_ABOVE,
                              0};

// At t = 2 the cells past the ends are the 1 and the 7 of the suit; at t = 3 they are the 1 and
// the 8. The 8m with t = 2 sits at t+6, so it vetoes nothing.
TEST_F(AiTest, FrameBorderVetoesLookOneRankBeyondTheWindow) {
  struct row {
    const char* name;
    const char* hand;
    int32_t t;
    bool either, below, above;
  };
  const row rows[] = {
      {"nothing beyond", "245m 111p 555p 999s 11z", 2, true, true, true},
      {"the 7 beyond the high end", "245m7m 111p 555p 99s 11z", 2, false, true, false},
      {"a triplet beyond still counts", "245m777m 111p 555p 11z", 2, false, true, false},
      {"the 8 beyond the high end of a 3", "3 56 8m 111p 555p 99s 11z", 3, false, true, false},
      {"the 1 beyond the low end of a 3", "1 3 56m 111p 555p 99s 11z", 3, false, false, true},
      {"past a 1 the low end reads empty, not the 9 of the suit before", "9m 134p 111s 555s 9s 11z",
       11, true, true, true},
      {"a tile two beyond the end is no border", "245m 8m 111p 555p 99s 11z", 2, true, true, true},
  };
  // Each row starts from a reset table and analyses seat 1's hand before the three cases are read
  // at the row's tile.
  for (const row& r : rows) {
    reset_table();
    hand(1, r.hand);
    analyze(1);
    EXPECT_EQ(r.either, frame_case_holds(r.t, EITHER)) << r.name;
    EXPECT_EQ(r.below, frame_case_holds(r.t, BELOW)) << r.name;
    EXPECT_EQ(r.above, frame_case_holds(r.t, ABOVE)) << r.name;
  }
}

// Mirroring swaps the one-sided vetoes and keeps the two-sided one.
TEST_F(AiTest, FrameBorderVetoesMirror) {
  EXPECT_EQ(FRAME_VETO_BORDER, mirror_case(EITHER, 10).veto);
  EXPECT_EQ(FRAME_VETO_BORDER_ABOVE, mirror_case(BELOW, 10).veto);
  EXPECT_EQ(FRAME_VETO_BORDER_BELOW, mirror_case(ABOVE, 10).veto);
  // The mirrored lone 8 beside 5, 6 with the 3 held beyond its low end.
  hand(1, "3 56 8m 111p 555p 99s 11z");
  analyze(1);
  // The mirrored window runs t-4 to t+1, so at the 8 it covers ranks 4 to 9 and the held 3 sits
  // past its low end: the mirror of BELOW, which looks above, keeps the case, and the other two
  // refuse it.
  EXPECT_FALSE(frame_case_holds(8, mirror_case(EITHER, 10)));
  EXPECT_TRUE(frame_case_holds(8, mirror_case(BELOW, 10)));
  EXPECT_FALSE(frame_case_holds(8, mirror_case(ABOVE, 10)));
}

// Each refusing row changes one thing: the dora's pairing, the gap, a tile held around the run, or
// the run's length.
TEST_F(AiTest, FrameDoraOneRankApartFromARun) {
  struct row {
    const char* name;
    const char* hand;
    const char* dora;
    bool want;
  };
  const row rows[] = {
      {"a dora 2 below 4, 5, 6", "2456m111p999p55z5s", "1m", true},
      {"the same 2 no dora", "2456m111p999p55z5s", "", false},
      {"a dora 1 is too far out", "1345m111p999p55z5s", "9m", false},
      {"a dora 5 below 7, 8, 9", "5789p111m999m55z5s", "4p", true},
      {"a dora 5 above 1, 2, 3", "1235p111m999m55z5s", "4p", true},
      {"a dora 8 above 4, 5, 6", "4568s111m999m55z5p", "7s", true},
      {"a dora 9 is too far out", "5679s111m999m55z5p", "8s", false},
      {"the held red 5 below 7, 8, 9", "0789s111m999m55z5p", "", true},
      {"a paired dora", "22456m111p999p55z", "1m", false},
      {"the 3 held", "23456m111p999p55z", "1m", false},
      {"the 7 held beyond the run", "24567m111p999p55z", "1m", false},
      {"the 1 held two below", "12456m111p999p55z", "1m", false},
      {"a run of two", "245m111p999p55z5s7s", "1m", false},
  };
  // A dora is set only when the row names an indicator; the red five row sets none and still
  // expects a fit.
  for (const row& r : rows) {
    reset_table();
    if (r.dora[0] != 0) dora(r.dora);
    hand(1, r.hand);
    analyze(1);
    EXPECT_EQ(r.want, frame_dora_one_apart_from_run()) << r.name;
  }
}

}  // namespace
