// The frame's rank spans, veto cells and rank-step scans.
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/yaku_rule_frame.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

// A triplet between two pairs, ranks 2-8, refused while t-3 or t+3 is held; its mirror reads
// the same row (it is symmetric) with the veto cells swapped.
constexpr yaku_case MIDDLE = yaku_case_at(window("t-2..t+2: 0,2,[3],2,0"), 2, 8, 0, {-3, 3});
// A triplet under two pairs, ranks 1-7, with the cells t-2 and t+4.
constexpr yaku_case LOW = yaku_case_at(window("t-1..t+3: 0,[3],2,2,0"), 1, 7, 100, {-2, 4});

TEST_F(AiTest, YakuCaseSpansAndVetoCells) {
  // The mirror of a span case: ranks 10 - hi .. 10 - lo, veto cells t - k.
  const yaku_case high = yaku_mirror(LOW, 110);
  EXPECT_EQ(window("t-3..t+1: 0,2,2,[3],0"), high.row);
  EXPECT_EQ(3, high.rank);
  EXPECT_EQ(9, high.rank_hi);
  EXPECT_EQ(2, high.veto[0]);
  EXPECT_EQ(-4, high.veto[1]);
  EXPECT_EQ(110, high.variant);
  EXPECT_EQ(LOW, yaku_mirror(high, 100));
  // A case without a span keeps reading its one rank.
  const yaku_case one = {window("ranks 1-5: 1 1 1 1 0"), 1, 120};
  EXPECT_EQ(0, one.rank_hi);
  EXPECT_EQ(9, yaku_mirror(one, 130).rank);
  EXPECT_EQ(0, yaku_mirror(one, 130).rank_hi);

  struct row {
    const char* hand;
    int32_t t;
    const yaku_case* c;
    int32_t vetoes;
    bool want;
  };
  const row rows[] = {
      {"44555m66m", 5, &MIDDLE, YAKU_VETO_BOTH, true},
      {"244555m66m", 5, &MIDDLE, YAKU_VETO_BOTH, false},  // t-3 held
      {"44555m668m", 5, &MIDDLE, YAKU_VETO_BOTH, false},  // t+3 held
      {"244555m66m", 5, &MIDDLE, YAKU_VETO_SECOND, true},  // only t+3 read
      {"44555m668m", 5, &MIDDLE, YAKU_VETO_FIRST, true},   // only t-3 read
      {"44555m668m", 5, &MIDDLE, YAKU_VETO_NONE, true},
      {"112223m", 2, &MIDDLE, YAKU_VETO_BOTH, false},       // the row fails (t-1 is not 0)
      {"1112233m", 1, &LOW, YAKU_VETO_BOTH, true},          // t-2 lies outside the suit
      {"88899s", 28, &MIDDLE, YAKU_VETO_BOTH, false},       // the row reads past the 9: 0
      {"777889s", 27, &LOW, YAKU_VETO_BOTH, false},         // row fails at 9s (1 held, not 0)
      {"77788s1p", 27, &LOW, YAKU_VETO_BOTH, false},        // 8s held twice but 9s not 2
      {"77788s99s", 27, &LOW, YAKU_VETO_BOTH, true},        // t+4 lies past the 9: not held
      {"66677s88s", 26, &LOW, YAKU_VETO_BOTH, true},
      {"466677s88s", 26, &LOW, YAKU_VETO_BOTH, false},      // t-2 held
      {"66677s88s1p", 26, &LOW, YAKU_VETO_BOTH, true},      // the 1p is another suit
      {"444555m66m", 5, &MIDDLE, YAKU_VETO_BOTH, false},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand);
    EXPECT_EQ(r.want, yaku_case_holds(r.t, *r.c, r.vetoes)) << r.hand << " t=" << r.t;
  }
}

TEST_F(AiTest, YakuScanRanksTakesTheRankStepsInOrder) {
  open_table("2469m13p");
  static constexpr int8_t STEPS[] = {1, 4, 3, 2, 5};
  std::vector<int32_t> asked;
  const yaku_found none = yaku_scan_ranks(SEAT, {0, 0}, STEPS, [&](int32_t, int32_t t) {
    asked.push_back(t);
    return false;
  });
  EXPECT_FALSE(none);
  // 1/9 (9m, 1p), 4/6 (4m, 6m), 3/7 (3p), 2/8 (2m).
  EXPECT_EQ((std::vector<int32_t>{9, 11, 4, 6, 13, 2}), asked);
  // The filter applies; an int test names what matched.
  ai_analysis.may_discard[9] = 0;
  const yaku_found hit =
      yaku_scan_ranks(SEAT, {0, 0}, STEPS, [](int32_t, int32_t t) { return t % 10 == 1 || t == 4 ? 5 : -1; });
  EXPECT_EQ(slot_of(11), hit.slot);
  EXPECT_EQ(5, hit.which);
}

}  // namespace
