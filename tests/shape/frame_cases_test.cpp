// The frame's cases with refused rows and sums of cells, scans over any number of cases, and
// the edge-first walk that ties each case to one side of the suit.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, every held tile discardable and every slot at the best shanten and
// acceptance: a case closes what it tests.
using compound_test::open_table;

// A lone 1-3 beside a pair and two more cells a, b (each 1 or 2, a + b = 3), refused when the
// tile two below or seven above is held.
constexpr frame_case PAIR_AB = {.window = window("from t-1: 0, 1|4, 0, 2, 1|2, 1|2, 0"),
                                .rank_lo = 1,
                                .rank_hi = 3,
                                .sub = 100,
                                .refused = {window("from t-2: 1+"), window("from t+7: 1+")},
                                .together = held_sum(3, 4, {3})};

TEST_F(AiTest, FrameCaseRefusedRowsAndSumsAreMirroredWithTheCase) {
  const frame_case m = mirror_case(PAIR_AB, 110);
  EXPECT_EQ(window("from t-5: 0, 1|2, 1|2, 2, 0, 1|4, 0"), m.window);
  EXPECT_EQ(window("from t+2: 1+"), m.refused[0]);
  EXPECT_EQ(window("from t-7: 1+"), m.refused[1]);
  EXPECT_EQ(0, m.refused[2].len);
  EXPECT_EQ(held_sum(-4, -3, {3}), m.together);
  EXPECT_EQ(7, m.rank_lo);
  EXPECT_EQ(9, m.rank_hi);
  EXPECT_EQ(PAIR_AB, mirror_case(m, 100));
}

TEST_F(AiTest, FrameCaseHoldsOnlyWithItsSumAndNoRefusedRow) {
  struct row {
    const char* name;
    const char* hand;
    int32_t tile;
    bool holds;
  };
  const row rows[] = {
      {"1,3,3,4,5,5", "133455m111p555p1z", 1, true},
      {"a + b = 4", "1334455m111p55p1z", 1, false},
      {"a + b = 2", "13345m111p555p11z", 1, false},
      {"the 8 is held", "1334558m111p55p1z", 1, false},
      {"a 9 is held, eight above the 1", "1334559m111p55p1z", 1, true},
      {"mirrored 5,5,6,7,7,9 with the 2 held", "2556779m111p55p1z", 9, false},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand);
    const bool fits = frame_case_holds(r.tile, PAIR_AB) ||
                      frame_case_holds(r.tile, mirror_case(PAIR_AB, 110));
    EXPECT_EQ(r.holds, fits) << r.name;
  }
  // A refused row reaching past the end of the suit reads "not held": the 9 of 5,5,6,7,7,9 is
  // taken without the 2; nothing of another suit refuses it.
  reset_table();
  open_table("556779m2p111s55s1z");
  EXPECT_TRUE(frame_case_holds(9, mirror_case(PAIR_AB, 110)));
}

TEST_F(AiTest, FrameCaseReadsKnownDoraAndShownRowsAroundTheCandidate) {
  // The 1 of a kanchan 1,3 whose wait, the 2, is unseen, no dora and at most once on the table.
  constexpr frame_case K = {.window = window("from t-1: 0, 1, 0, 1, 0"), .rank_lo = 1,
                            .rank_hi = 1, .known = window("from t+1: <=3"),
                            .dora = window("from t+1: 0"), .shown = window("from t+1: <=1")};
  const frame_case m = mirror_case(K, 10);
  EXPECT_EQ(window("from t-1: <=3"), m.known);
  EXPECT_EQ(window("from t-1: 0"), m.dora);
  EXPECT_EQ(window("from t-1: <=1"), m.shown);
  struct row {
    const char* name;
    const char* river2;
    const char* indicator;
    bool holds;
  };
  const row rows[] = {
      {"a live wait", "", "", true},
      {"one 2 on the table", "2m", "", true},
      {"two on the table", "2m 2m", "", false},
      {"the 2 a dora", "", "1m", false},
      {"a dora elsewhere", "", "2m", true},
  };
  for (const row& r : rows) {
    reset_table();
    river(2, r.river2);
    dora(r.indicator);
    open_table("13m 79p 555s 1z");
    EXPECT_EQ(r.holds, frame_case_holds(1, K)) << r.name;
  }
  // Mirrored, without the table row, at the 9 of 7,9: refused once every 8 is known to the
  // seat, not before.
  frame_case known_only = m;
  known_only.shown = {};
  for (int32_t shown : {3, 4}) {
    reset_table();
    river(2, shown == 3 ? "8p 8p 8p" : "8p 8p 8p 8p");
    open_table("13m 79p 555s 1z");
    EXPECT_EQ(shown == 3, frame_case_holds(19, known_only)) << shown;
  }
}

// Two lone tiles: case A "from t-1: 0, [1], 0" and case B the same shape, to see which side
// each distance gives to which case.
constexpr frame_case LONE_A = {.window = window("from t-1: 0, 1, 0"), .rank_lo = 1,
                               .rank_hi = 9, .sub = 1};
constexpr frame_case LONE_B = {.window = window("from t-1: 0, 1, 0"), .rank_lo = 1,
                               .rank_hi = 9, .sub = 2};

// Every candidate the scan would take, in order, as tile * 10 + case: the veto refuses each
// after noting it, so the walk goes on to the end.
std::vector<int32_t> walk(int32_t order, int32_t depth, int32_t flags, int32_t edge_band) {
  std::vector<int32_t> seen;
  const frame_case cases[2] = {LONE_A, LONE_B};
  frame_found f;
  EXPECT_FALSE(frame_cases_find(1, order, depth, flags, cases, 2, 0, 0, edge_band, f,
                                [&](int32_t, int32_t, int32_t t, int32_t which) {
                                  seen.push_back(t * 10 + which);
                                  return true;
                                }));
  return seen;
}

TEST_F(AiTest, FramePairedWalkTiesEachCaseToOneSide) {
  // Lone 1m 2p 4m 5s 6p 8s 9p.
  open_table("14m269p58s111z55z");
  // Case A on rank d+1, case B on 9-d; at d = 4 a 5 meets A then B; at d = 5 the cases cross
  // the middle (A on the 6, B on the 4).
  EXPECT_EQ((std::vector<int32_t>{10, 191, 120, 281, 40, 161, 250, 251, 41, 160}),
            walk(SCAN_EDGE_PAIRED, 6, 0, 5));
  // _HIGH: case A on 9-d, case B on d+1.
  EXPECT_EQ((std::vector<int32_t>{11, 190, 121, 280, 41, 160, 250, 251, 40, 161}),
            walk(SCAN_EDGE_PAIRED_HIGH, 6, 0, 5));
  // The depth alone bounds the distances; FRAME_IN_BAND keeps the rule's band as well.
  EXPECT_EQ((std::vector<int32_t>{10, 191, 120, 281}), walk(SCAN_EDGE_PAIRED, 2, 0, 5));
  EXPECT_EQ((std::vector<int32_t>{10, 191, 120, 281, 40, 161, 250, 251, 41, 160}),
            walk(SCAN_EDGE_PAIRED, 6, 0, 2));
  EXPECT_EQ((std::vector<int32_t>{10, 191, 120, 281}),
            walk(SCAN_EDGE_PAIRED, 6, FRAME_IN_BAND, 2));
  // With the band as its depth the paired walk stops at the band.
  EXPECT_EQ((std::vector<int32_t>{10, 191}), walk(SCAN_EDGE_PAIRED, FRAME_BAND_ARG, 0, 1));
  // The either-side walk offers both cases to every slot of the distance.
  EXPECT_EQ((std::vector<int32_t>{10, 11, 190, 191, 120, 121, 280, 281}),
            walk(SCAN_EDGE_FIRST, 2, 0, 5));
  // FRAME_IN_BAND in a distance order of its own depth.
  EXPECT_EQ((std::vector<int32_t>{10, 11, 190, 191}), walk(SCAN_EDGE_FIRST, 5, FRAME_IN_BAND, 1));
}

TEST_F(AiTest, FrameCasesFindTakesTheCasesInTheirOrderForEachCandidate) {
  // Four cases, two pairs of mirrors: a pair beside a run (the pair's tile goes) and a lone
  // tile beside a pair.
  constexpr frame_case PAIR_LOW = {.window = window("from t-1: 0, 2, 1, 1, 0"), .rank_lo = 1,
                                   .rank_hi = 7, .sub = 500};
  constexpr frame_case LONE_LOW = {.window = window("from t-1: 0, 1, 0, 2, 0"), .rank_lo = 1,
                                   .rank_hi = 7, .sub = 520};
  constexpr frame_case CASES[] = {PAIR_LOW, mirror_case(PAIR_LOW, 510), LONE_LOW,
                                  mirror_case(LONE_LOW, 530)};
  struct row {
    const char* hand;
    int32_t order;
    int32_t tile;
    int32_t which;
  };
  const row rows[] = {
      // Edge first: the 9s of 7,7,9 (case 3) at distance 0 before the 3 of 3,3,4,5 (case 0).
      {"3345m779s111p55p1z", SCAN_EDGE_FIRST, 29, 3},
      // Slot order: the 3m comes first.
      {"3345m779s111p55p1z", SCAN_SLOTS, 3, 0},
      // The 5 of 3,3,5,7,7 fits the lone tile beside a pair both ways: the first listed wins.
      {"33577m111p555p1z", SCAN_EDGE_FIRST, 5, 2},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand);
    frame_found f;
    ASSERT_TRUE(frame_cases_find(1, r.order, 5, 0, CASES, 0, 0, 5, f)) << r.hand;
    EXPECT_EQ(r.tile, seat_tehai[1].hai[f.slot]) << r.hand;
    EXPECT_EQ(r.which, f.which) << r.hand;
  }
  // The pair scan: a frame_scan keeps finding its two cases through the same walk.
  reset_table();
  open_table("3345m779s111p55p1z");
  const frame_scan scan = {SCAN_EDGE_PAIRED, 5, 0, CASES[2], CASES[3]};
  frame_found f;
  ASSERT_TRUE(frame_scan_find(1, scan, 0, 0, 5, f));
  EXPECT_EQ(29, seat_tehai[1].hai[f.slot]);
  EXPECT_EQ(1, f.which);
  // A list longer than a scan tries is refused whole rather than read past its end.
  frame_case many[FRAME_CASES_MAX + 1];
  for (frame_case& c : many) c = CASES[0];
  ASSERT_TRUE(frame_cases_find(1, SCAN_SLOTS, 5, 0, many, FRAME_CASES_MAX, 0, 0, 5, f));
  EXPECT_EQ(3, seat_tehai[1].hai[f.slot]);
  EXPECT_FALSE(frame_cases_find(1, SCAN_SLOTS, 5, 0, many, FRAME_CASES_MAX + 1, 0, 0, 5, f));
  EXPECT_EQ(-1, f.slot);
}

}  // namespace
