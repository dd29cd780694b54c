// The walks: which slot meets which case at which distance, in which order.
#include <string>
#include <vector>

#include "ai/rules_loose/frame_walk.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// The visits of a walk as "slot:d:case" (the walk never stops).
std::vector<std::string> visits(const frame_walk& w, int32_t cases) {
  std::vector<std::string> out;
  frame_walk_each(1, w, cases, [&](int32_t slot, int32_t, int32_t d, int32_t which) {
    out.push_back(std::to_string(slot) + ":" + std::to_string(d) + ":" + std::to_string(which));
    return false;
  });
  return out;
}

// Slots: 0 1m, 1 3m, 2 5m, 3 7m, 4 9m, 5 2p, 6 4p, 7 6p, 8 8p, 9 5s, 10 1z, 11 7z.
constexpr const char* HAND = "13579m2468p5s17z";

TEST_F(AiTest, FrameWalkPlainVisitsEverySlotWithEveryCase) {
  hand(1, HAND);
  const std::vector<std::string> want = {
      "0:-1:0",  "0:-1:1",  "1:-1:0",  "1:-1:1",  "2:-1:0",  "2:-1:1",  "3:-1:0",  "3:-1:1",
      "4:-1:0",  "4:-1:1",  "5:-1:0",  "5:-1:1",  "6:-1:0",  "6:-1:1",  "7:-1:0",  "7:-1:1",
      "8:-1:0",  "8:-1:1",  "9:-1:0",  "9:-1:1",  "10:-1:0", "10:-1:1", "11:-1:0", "11:-1:1"};
  EXPECT_EQ(want, visits(walk_slots(), 2));
}

TEST_F(AiTest, FrameWalkEdgePairedTiesEachCaseToItsOwnRank) {
  hand(1, HAND);
  // d = 0..5: the first case on ranks 1-6, the second on 9-4; the 5s meet both at d = 4, and at
  // d = 5 the 6 meets the first case and the 4 the second.
  const std::vector<std::string> want = {"0:0:0", "4:0:1", "5:1:0", "8:1:1", "1:2:0", "3:2:1",
                                         "6:3:0", "7:3:1", "2:4:0", "2:4:1", "9:4:0", "9:4:1",
                                         "6:5:1", "7:5:0"};
  EXPECT_EQ(want, visits(walk_edge_paired(0, 5), 2));
}

TEST_F(AiTest, FrameWalkEdgeEitherAndCentreOut) {
  hand(1, HAND);
  const std::vector<std::string> either = {"1:2:0", "1:2:1", "3:2:0", "3:2:1",
                                           "6:3:0", "6:3:1", "7:3:0", "7:3:1"};
  EXPECT_EQ(either, visits(walk_edge_either(2, 3), 2));
  // Counting down: the 4s and 6s before the 5s.
  const std::vector<std::string> down = {"6:1:0", "6:1:1", "7:1:0", "7:1:1", "2:0:0", "2:0:1",
                                         "9:0:0", "9:0:1"};
  EXPECT_EQ(down, visits(walk_centre_out(1, 0), 2));
}

TEST_F(AiTest, FrameWalkOwnRanksPerCase) {
  // "rank d+1 or 7-d" for the first case, "rank d+3 or 9-d" for the second, d = 0..1.
  hand(1, "1234679m");
  const frame_walk w = {0, 1, {1, 3, 0, 0}, {7, 9, 0, 0}};
  // Slots: 0 1m, 1 2m, 2 3m, 3 4m, 4 6m, 5 7m, 6 9m.
  const std::vector<std::string> want = {"0:0:0", "2:0:1", "5:0:0", "6:0:1",
                                         "1:1:0", "3:1:1", "4:1:0"};
  EXPECT_EQ(want, visits(w, 2));
}

TEST_F(AiTest, FrameWalkStopsAtTheFirstVisitThatFinds) {
  hand(1, HAND);
  int32_t seen = 0;
  const bool found = frame_walk_each(1, walk_edge_paired(0, 4), 2,
                                     [&](int32_t slot, int32_t, int32_t, int32_t) {
                                       seen++;
                                       return slot == 8;
                                     });
  EXPECT_TRUE(found);
  EXPECT_EQ(4, seen);
  EXPECT_FALSE(frame_walk_each(7, walk_slots(), 2, [](int32_t, int32_t, int32_t, int32_t) {
    return true;
  }));
}

// A lone 5 and a lone 9: HAND holds the first at 5m and 5s, the second at 9m.
constexpr frame_case LONE_FIVE = {.window = window("from t-1: 0, 1, 0"), .rank_lo = 5,
                                  .rank_hi = 5, .sub = 1};
constexpr frame_case LONE_NINE = {.window = window("from t-1: 0, 1, 0"), .rank_lo = 9,
                                  .rank_hi = 9, .sub = 2};
constexpr frame_case PAIRED_FIVE = {.window = window("from t-1: 0, 2, 0"), .rank_lo = 5,
                                    .rank_hi = 5, .sub = 3};

// The visits of frame_walk_cases as "slot:d:case", and what it returned.
std::vector<std::string> case_visits(const frame_walk& w,
                                     std::initializer_list<const frame_case*> cases, bool& found) {
  std::vector<std::string> out;
  found = frame_walk_cases(1, w, cases, [&](int32_t slot, int32_t, int32_t d, int32_t which) {
    out.push_back(std::to_string(slot) + ":" + std::to_string(d) + ":" + std::to_string(which));
    return false;
  });
  return out;
}

TEST_F(AiTest, FrameWalkCasesVisitsOnlyWhereTheCaseHolds) {
  hand(1, HAND);
  analyze(1);
  bool found = true;
  EXPECT_EQ((std::vector<std::string>{"2:-1:0", "4:-1:1", "9:-1:0"}),
            case_visits(walk_slots(), {&LONE_FIVE, &LONE_NINE}, found));
  EXPECT_FALSE(found);
  // The walk keeps its order and ties: the 9 (second case) at d = 0, the 5s at d = 4.
  EXPECT_EQ((std::vector<std::string>{"4:0:1", "2:4:0", "9:4:0"}),
            case_visits(walk_edge_paired(0, 4), {&LONE_FIVE, &LONE_NINE}, found));
  // A case held nowhere, or more cases than a walk ties, visits nothing.
  EXPECT_TRUE(case_visits(walk_slots(), {&PAIRED_FIVE}, found).empty());
  const frame_case* many[WALK_CASES_MAX + 1];
  for (const frame_case*& c : many) c = &LONE_FIVE;
  int32_t seen = 0;
  EXPECT_FALSE(frame_walk_cases(1, walk_slots(), many, WALK_CASES_MAX + 1,
                                [&](int32_t, int32_t, int32_t, int32_t) { return ++seen > 0; }));
  EXPECT_EQ(0, seen);
  // The first visit that finds ends the walk.
  EXPECT_TRUE(frame_walk_cases(1, walk_slots(), many, WALK_CASES_MAX,
                               [&](int32_t slot, int32_t, int32_t, int32_t which) {
                                 seen++;
                                 return slot == 9 && which == 1;
                               }));
  EXPECT_EQ(WALK_CASES_MAX + 2, seen);
}

}  // namespace
