// The general claim decision, last stage: the ordered exits that pick one of the simulated
// calls, the red five each puts into the meld, and the reason and sub each writes.
#include "ai/base/ai_analysis.h"
#include "ai/naki/naki_decide.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

constexpr naki_plan_cand NO = {0, 0, 0, 0};
constexpr naki_plan_cand ok(int32_t score, int32_t value) { return {1, score, value, 0}; }

struct candidates {
  naki_plan_cand pon = NO, lo = NO, mid = NO, hi = NO;
};

class Choice : public AiTest {
 protected:
  // Seat 2's hand and the discard of seat d analysed; the simulated candidates as given; the
  // exits run.
  claim_record chosen(const char* hand_text, int32_t d, const char* discard, int32_t yaku,
                      candidates c, int32_t urgent = 0, int32_t preamble = 0, int32_t thousands = 0,
                      int32_t blocks = -1) {
    hand(2, hand_text);
    offer(d, discard);
    analyze_claim(2);
    if (blocks >= 0) ai_analysis.block_count = blocks;
    seat(2).ai_yaku = yaku;
    naki_decision x{};
    x.v = 2;
    x.d = d;
    x.t = ai_naki_hai;
    x.n = x.t % 10;
    x.t_red = seat_kawa[d].aka[seat_kawa[d].count - 1];
    x.urgent = urgent;
    x.preamble = preamble;
    x.reason_thousands = thousands;
    x.cand[NAKI_CAND_PON] = c.pon;
    x.cand[NAKI_CAND_CHI_LOW] = c.lo;
    x.cand[NAKI_CAND_CHI_MIDDLE] = c.mid;
    x.cand[NAKI_CAND_CHI_HIGH] = c.hi;
    const bool called = naki_decide_choose(x);
    EXPECT_EQ(called, seat(2).claim != CLAIM_NONE);
    return claim_of(2);
  }
};

TEST_F(Choice, APonCarryingMoreDoraThanEveryChiComesFirst) {
  const char* h = "55m67m147p258s135z";
  // The pair of dora 5m (value 2) against a low chi of value 1.
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 10, 21}),
            chosen(h, 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 2), .lo = ok(2, 1)}));
  // Equal value: the low chi wins later on, by score and value.
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 10, 22}),
            chosen(h, 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 1), .lo = ok(2, 1)}));
  // The pon alone, with acceptance of 2 or more: the last pon exit; below 2 none.
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 10, 11}),
            chosen(h, 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}));
  EXPECT_EQ(claim_record{}, chosen(h, 1, "5m", AI_YAKU_NONE, {.pon = ok(1, 0)}));
}

TEST_F(Choice, ThePonsVariantIsWhereTheDiscarderSits) {
  const char* h = "55m67m147p258s135z";
  EXPECT_EQ(0, chosen(h, 3, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}).variant);
  EXPECT_EQ(1, chosen(h, 0, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}).variant);
}

TEST_F(Choice, APonOfTheTwoInATerminalShape) {
  // 1 1 [2 2 2] 3 on the 2: pon 48, the red five mode plain.
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 10, 48}),
            chosen("11222m3m147p258s1z", 1, "2m", AI_YAKU_NONE, {.pon = ok(2, 0), .lo = ok(2, 0)}));
}

TEST_F(Choice, AMiddleChiCarryingTheRedFive) {
  // 2 3 [ ] red 5 on the 4: the middle chi (3 and the red 5) carries more than the others.
  const char* h = "230m147p258s1357z";
  const candidates c = {.mid = ok(3, 1), .hi = ok(3, 0)};
  EXPECT_EQ((claim_record{CLAIM_CHI, 1, 1, 10, 23}), chosen(h, 1, "4m", AI_YAKU_NONE, c));
  // All simples with open tanyao, the high chi open on the 4: not this exit. With four blocks
  // the high chi by the simples shape ...
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 10, 495}),
            chosen(h, 1, "4m", AI_YAKU_TANYAO, c, 0, 0, 0, 4));
  // ... with five the middle chi by its own shape, plain mode, yet the red five goes in: it is
  // the only five held.
  EXPECT_EQ((claim_record{CLAIM_CHI, 1, 1, 10, 498}),
            chosen(h, 1, "4m", AI_YAKU_TANYAO, c, 0, 0, 0, 5));
}

TEST_F(Choice, ThePlainModeTakesARedFiveOnlyWhenItIsTheOnlyCopy) {
  // 4 5 5 [ ] 7 8 on the 6: the high chi by the two-runs shape, plain.
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 10, 86}),
            chosen("450m78m147p258s15z", 1, "6m", AI_YAKU_NONE, {.hi = ok(2, 1)}));
  // 4 red-5 [ ] 7 8: the high chi because its partner is red, plain mode; the red five is the
  // only five, so it goes in.
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 1, 10, 83}),
            chosen("40m78m147p258s135z", 1, "6m", AI_YAKU_NONE, {.hi = ok(2, 1)}));
  // [ ] 4 red 5 on the 3: the low chi of a lone two-tile run.
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 1, 10, 87}),
            chosen("40m147p2589s1357z", 1, "3m", AI_YAKU_NONE, {.lo = ok(2, 1)}));
}

TEST_F(Choice, AScoreOfZeroNeedsUrgency) {
  const char* h = "45m147p2589s1357z";
  EXPECT_EQ(claim_record{}, chosen(h, 1, "3m", AI_YAKU_NONE, {.lo = ok(0, 0)}));
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 11, 87}),
            chosen(h, 1, "3m", AI_YAKU_NONE, {.lo = ok(0, 0)}, 1));
  // The pon exits need a positive score even then.
  EXPECT_EQ(claim_record{},
            chosen("55m147p2589s1357z", 3, "5m", AI_YAKU_NONE, {.pon = ok(0, 0)}, 1));
}

TEST_F(Choice, ReasonForms) {
  // Urgent for the nagashi block: a full exit 13 (and the thousands), a middle 13, a short 11.
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 13, 11}),
            chosen("55m147p2589s1357z", 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}, 1, 2));
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 4013, 11}),
            chosen("55m147p2589s1357z", 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}, 1, 2, 4));
  // 2 [ ] 4 5 7 on the 3 with five blocks: the low chi, middle form.
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 13, 30}),
            chosen("2457m147p258s135z", 1, "3m", AI_YAKU_NONE, {.lo = ok(0, 0)}, 1, 2, 4, 5));
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 11, 87}),
            chosen("45m147p2589s1357z", 1, "3m", AI_YAKU_NONE, {.lo = ok(2, 0)}, 1, 2, 4));
  // The last-draw shift: 12.
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 12, 11}),
            chosen("55m147p2589s1357z", 1, "5m", AI_YAKU_NONE, {.pon = ok(2, 0)}, 1, 1));
}

TEST_F(Choice, TheLowOrHighGroupLooksAwayFromTheVisibleSide) {
  // 3 4 [ ] 6 7 on the 5: the side whose outer tile (2 or 8) is less visible.
  const char* h = "3467m147p258s135z";
  const candidates c = {.lo = ok(2, 0), .hi = ok(2, 0)};
  river(0, "2m");
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 10, 61}), chosen(h, 1, "5m", AI_YAKU_NONE, c));
  SetUp();
  river(0, "8m");
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 10, 60}), chosen(h, 1, "5m", AI_YAKU_NONE, c));
  // Equal on a 6 with the red 5 unseen: the low chi keeps the 5 alive.
  SetUp();
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 10, 66}),
            chosen("4578m147p258s135z", 1, "6m", AI_YAKU_NONE, c));
}

TEST_F(Choice, AllSimplesKeepsTheHighChiOnAFourBesideTheTwo) {
  // 1 2 3 [ ] red 5 6 7 on the 4: the low chi carries the red five.
  const char* h = "1230m67m147p258s5z";
  const candidates c = {.lo = ok(2, 1), .hi = ok(2, 0)};
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 1, 10, 22}), chosen(h, 1, "4m", AI_YAKU_NONE, c));
  EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 10, 425}), chosen(h, 1, "4m", AI_YAKU_TANYAO, c));
  rule.kuitan = 0;
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 1, 10, 422}), chosen(h, 1, "4m", AI_YAKU_TANYAO, c));
}

}  // namespace
