// The general claim decision, second stage: the calls a plan admits, the pon and the three chis
// built on the scratch seat, their vetoes, scores and values.
#include <cstring>

#include "ai/base/ai_analysis.h"
#include "ai/naki/naki_decide.h"
#include "ai/policy/policy.h"
#include "core/shanten.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

class Filter : public AiTest {
 protected:
  // Seat 2's hand and the discard of seat d, analysed; the decision's record as its first
  // stage leaves it (the gates themselves are not run).
  naki_decision prepared(const char* hand_text, int32_t d, const char* discard, int32_t yaku,
                         int32_t yaku_sub = 0, int32_t urgent = 0) {
    hand(2, hand_text);
    offer(d, discard);
    analyze_claim(2);
    seat(2).ai_yaku = yaku;
    seat(2).ai_yaku_sub = yaku_sub;
    seat(2).ai_flag = AI_FLAG_PUSH;
    seat(2).ai_agari_first = 0;
    naki_decision x{};
    x.v = 2;
    x.d = d;
    x.t = ai_naki_hai;
    x.n = x.t % 10;
    x.t_red = seat_kawa[d].aka[seat_kawa[d].count - 1];
    x.urgent = urgent;
    return x;
  }
  static std::vector<int32_t> oks(const naki_decision& x) {
    return {x.cand[0].ok, x.cand[1].ok, x.cand[2].ok, x.cand[3].ok};
  }
  static int count_in_scratch(int32_t t) {
    int n = 0;
    for (int i = 0; i < TEHAI_SLOTS; i++) n += seat_tehai[SEAT_SCRATCH].hai[i] == t;
    return n;
  }
};

// 3p 4p and 6p 7p around the 5p: all three chis.
const char* const RUNS = "3467p258m369s157z";

TEST_F(Filter, ChisOnlyFromThePreviousSeat) {
  naki_decision x = prepared(RUNS, 1, "5p", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 1, 0, 1}), oks(x));  // 4-5-6 leaves 3p and 7p: no nearer
  // The scratch seat keeps the last evaluation: the high chi 3-4-5p.
  EXPECT_EQ(13, seat_naki[SEAT_SCRATCH].hai[0]);
  EXPECT_EQ(NAKI_CHI, seat_naki[SEAT_SCRATCH].type[0]);
  EXPECT_EQ(0, count_in_scratch(13) + count_in_scratch(14) + count_in_scratch(15));
  EXPECT_EQ(1, count_in_scratch(16));
  EXPECT_EQ(1, count_in_scratch(17));
  for (int32_t d : {3, 0}) {  // the next seat, the seat opposite
    SetUp();
    naki_decision y = prepared(RUNS, d, "5p", AI_YAKU_NONE);
    ASSERT_TRUE(naki_decide_simulate(y));
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), oks(y)) << d;
    // Nothing was simulated: the scratch seat holds the baseline, the hand as it is.
    EXPECT_EQ(0, seat_naki[SEAT_SCRATCH].hai[0]) << d;
    EXPECT_EQ(1, count_in_scratch(13)) << d;
  }
}

TEST_F(Filter, PonCandidates) {
  // A number tile held three times is a candidate, and its fourth copy stays in the hand.
  naki_decision x = prepared("555m147p258s1257z", 3, "5m", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(5, seat_naki[SEAT_SCRATCH].hai[0]);
  EXPECT_EQ(NAKI_PON, seat_naki[SEAT_SCRATCH].type[0]);
  EXPECT_EQ(1, count_in_scratch(5));
  // An honour held three times is not.
  SetUp();
  x = prepared("555z147p258s1257m", 3, "5z", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(0, x.cand[NAKI_CAND_PON].ok);
  EXPECT_EQ(0, seat_naki[SEAT_SCRATCH].hai[0]);
}

TEST_F(Filter, ACallThatCompletesTheHandOnlyWhenAllowed) {
  for (int32_t allow : {0, 1}) {
    SetUp();
    naki_decision x = prepared("11z456p789s234m55s", 3, "1z", AI_YAKU_NONE, 0, 1);
    x.allow_complete = allow;
    ASSERT_TRUE(naki_decide_simulate(x));
    EXPECT_EQ(-1, shanten_normal);
    EXPECT_EQ(allow, x.cand[NAKI_CAND_PON].ok) << allow;
  }
}

TEST_F(Filter, AFlushThatPushesTakesEveryCallOfItsSuitWithScore4) {
  naki_decision x = prepared("24p88p5p147m369s12z", 1, "3p", AI_YAKU_SOMETE, 1);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 1, 1, 0}), oks(x));
  EXPECT_EQ(4, x.cand[NAKI_CAND_CHI_LOW].score);
  EXPECT_EQ(4, x.cand[NAKI_CAND_CHI_MIDDLE].score);
  // Even a chi that brings the hand no nearer (4-5-6p out of 3 4 6 7), unless the seat folds.
  SetUp();
  x = prepared(RUNS, 1, "5p", AI_YAKU_SOMETE, 1);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 1, 1, 1}), oks(x));
  SetUp();
  x = prepared(RUNS, 1, "5p", AI_YAKU_SOMETE, 1);
  seat(2).ai_flag = AI_FLAG_ORI;
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(0, x.cand[NAKI_CAND_CHI_MIDDLE].ok);
  // The other suits give no call.
  SetUp();
  x = prepared("24p88p5p147m369s12z", 1, "3p", AI_YAKU_SOMETE, 0);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), oks(x));
}

TEST_F(Filter, AValueTilePlanWithoutValueAdmitsOnlyValueTilePons) {
  naki_decision x = prepared(RUNS, 1, "5p", AI_YAKU_YAKUHAI);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), oks(x));
  for (int32_t k = 0; k < 30; k++) EXPECT_EQ(0, x.run_ok[k]) << k;
  // Seat 2's value tiles: the west (its seat), the east (the round) and the dragons.
  for (int32_t k = 1; k < HAI_CODES; k++) {
    const bool value = k == 31 || k == 33 || k >= 35;
    EXPECT_EQ(value ? 1 : 0, x.pon_ok[k]) << k;
  }
  // Urgent: no plan filter.
  SetUp();
  x = prepared(RUNS, 1, "5p", AI_YAKU_YAKUHAI, 0, 1);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ((std::vector<int32_t>{0, 1, 0, 1}), oks(x));
}

TEST_F(Filter, EnoughValueAdmitsEveryCallAgain) {
  // The triple-run plan on 1-2-3 keeps the other run starts out ...
  naki_decision x = prepared("55z66z147m258p369s", 1, "4s", AI_YAKU_SANSHOKU, 1);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(0, x.run_ok[24]);
  EXPECT_EQ(1, x.run_ok[21]);
  // ... unless two live value pairs back a seat that plays for a quick win.
  SetUp();
  x = prepared("55z66z147m258p369s", 1, "4s", AI_YAKU_SANSHOKU, 1);
  seat(2).ai_agari_first = 1;
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(1, x.run_ok[24]);
  EXPECT_EQ(1, x.pon_ok[24]);
}

TEST_F(Filter, APonVetoClearsAHelpfulPon) {
  // 1 2 3 3 without 4 and 5: the pon of the 3 would help, but it breaks a run.
  for (int32_t urgent : {1, 0}) {
    SetUp();
    naki_decision x = prepared("1233m147p258s135z", 3, "3m", AI_YAKU_TOITOI, 0, urgent);
    ASSERT_TRUE(naki_decide_simulate(x));
    EXPECT_EQ(urgent, x.cand[NAKI_CAND_PON].ok) << urgent;
  }
  // For most plans the same shape is cleared in the table already.
  naki_decision x = prepared("3445m147p258s1357z", 3, "4m", AI_YAKU_NONE);
  naki_decide_simulate(x);
  EXPECT_EQ(0, x.pon_ok[4]);
  SetUp();
  x = prepared("3445m147p258s1357z", 3, "4m", AI_YAKU_TOITOI);
  naki_decide_simulate(x);
  EXPECT_EQ(1, x.pon_ok[4]);
}

TEST_F(Filter, PonVetoTable) {
  struct Case {
    const char* name;
    const char* hand;
    const char* discard;
    int32_t yaku;
    int32_t blocks;  // block_count as analysed; -1 keeps the analysis
    bool vetoed;
  } cases[] = {
      {"1 2 [3 3]", "1233m147p258s135z", "3m", AI_YAKU_NONE, -1, true},
      {"[3 3] 4 5 is not", "3345m147p258s135z", "3m", AI_YAKU_NONE, -1, false},
      {"1 2 [3 3] 5 is not", "12335m147p258s13z", "3m", AI_YAKU_NONE, -1, false},
      {"3 [4 4] 5 6 6", "344566m147p258s1z", "4m", AI_YAKU_NONE, -1, true},
      {"unless the 1", "1344566m147p258s", "4m", AI_YAKU_NONE, -1, false},
      // All simples only: [2 2 2] 3 alone.
      {"[2 2 2] 3, all simples", "2223m147p258s135z", "2m", AI_YAKU_TANYAO, -1, true},
      {"[2 2 2] 3, no plan", "2223m147p258s135z", "2m", AI_YAKU_NONE, -1, false},
      // The flush only: 1 [2 2] 3 with 4 and 5 beside.
      {"1 [2 2] 3 4 5, flush", "122345m147p258s1z", "2m", AI_YAKU_SOMETE, -1, true},
      {"1 [2 2] 3 4 5, no plan", "122345m147p258s1z", "2m", AI_YAKU_NONE, -1, false},
      // 1 [2 2] 4: up to five blocks, six for all simples with a loose honour pair.
      {"1 [2 2] 4, five blocks", "1224m147p258s135z", "2m", AI_YAKU_NONE, 5, true},
      {"1 [2 2] 4, six blocks", "1224m147p258s135z", "2m", AI_YAKU_NONE, 6, false},
      {"1 [2 2] 4, six, all simples, honour pair", "1224m147p258s55z", "2m", AI_YAKU_TANYAO, 6,
       true},
      // 1 [2 2] 3 4 5 6 7 8 9: the pon breaks a straight.
      {"1 [2 2] 3 ... 9", "1223456789m15p", "2m", AI_YAKU_NONE, -1, true},
  };
  for (const Case& k : cases) {
    SetUp();
    naki_decision x = prepared(k.hand, 3, k.discard, k.yaku);
    if (k.blocks >= 0) ai_analysis.block_count = k.blocks;
    EXPECT_EQ(k.vetoed, naki_pon_vetoed(x)) << k.name;
    x.urgent = 1;
    EXPECT_FALSE(naki_pon_vetoed(x)) << k.name;
  }
}

TEST_F(Filter, ChiVetoTable) {
  struct Case {
    const char* name;
    const char* hand;
    const char* discard;
    int32_t cand;
    int32_t yaku;
    int32_t urgent;
    bool vetoed;
  } cases[] = {
      // [1] 2 2 3 on the 1: the low chi breaks the run around the pair.
      {"[1] 2 2 3", "1223m147p258s125z", "1m", NAKI_CAND_CHI_LOW, AI_YAKU_NONE, 0, true},
      {"[1] 2 2 3 urgent", "1223m147p258s125z", "1m", NAKI_CAND_CHI_LOW, AI_YAKU_NONE, 1, false},
      {"[1] 2 2 3 outside hand", "1223m147p258s125z", "1m", NAKI_CAND_CHI_LOW, AI_YAKU_CHANTA, 0,
       false},
      {"1 1 [2] 3 middle", "1123m147p258s125z", "2m", NAKI_CAND_CHI_MIDDLE, AI_YAKU_NONE, 0, true},
      {"4 4 5 6 on the 6, high", "44566m147p258s12z", "6m", NAKI_CAND_CHI_HIGH, AI_YAKU_NONE, 0,
       false},
      // The outside hand: [7 7] 8 9 keeps its pair of 7s.
      {"[7 7] 8 9 outside", "7789m147p258s125z", "7m", NAKI_CAND_CHI_LOW, AI_YAKU_CHANTA, 0, true},
      {"[7 7] 8 9 no plan", "7789m147p258s125z", "7m", NAKI_CAND_CHI_LOW, AI_YAKU_NONE, 0, false},
      {"1 2 [3 3] outside", "1233m147p258s125z", "3m", NAKI_CAND_CHI_HIGH, AI_YAKU_CHANTA, 0, true},
      // The flush: [1] 2 3 in a closed hand; 2 2 [ ] 4 5, 2 3 4 [ ] 6 6.
      {"[1] 2 3 flush", "123m147p258s1257z", "1m", NAKI_CAND_CHI_LOW, AI_YAKU_SOMETE, 0, true},
      {"2 2 [ ] 4 5 flush", "2245m147p258s125z", "3m", NAKI_CAND_CHI_MIDDLE, AI_YAKU_SOMETE, 1,
       true},
      {"2 3 4 [ ] 6 6 flush", "23466m147p258s12z", "5m", NAKI_CAND_CHI_MIDDLE, AI_YAKU_SOMETE, 1,
       true},
      {"2 2 [ ] 4 5 no plan", "2245m147p258s125z", "3m", NAKI_CAND_CHI_MIDDLE, AI_YAKU_NONE, 0,
       false},
  };
  for (const Case& k : cases) {
    SetUp();
    naki_decision x = prepared(k.hand, 1, k.discard, k.yaku, 0, k.urgent);
    EXPECT_EQ(k.vetoed, naki_chi_vetoed(x, k.cand)) << k.name;
  }
}

TEST_F(Filter, AChiThatLeavesAClosedWaitOnAVisibleTile) {
  // 4 4 5 6 on a 3: the low chi leaves 4-6 waiting on a 5; vetoed once a 5 is out.
  naki_decision x = prepared("4456m147p258s125z", 1, "3m", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(1, x.cand[NAKI_CAND_CHI_LOW].ok);
  SetUp();
  river(0, "5m");
  x = prepared("4456m147p258s125z", 1, "3m", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(0, x.cand[NAKI_CAND_CHI_LOW].ok);
  // The mirror: 4 5 6 6 on a 7, with a 5 out.
  SetUp();
  river(0, "5m");
  x = prepared("4566m147p258s125z", 1, "7m", AI_YAKU_NONE);
  EXPECT_TRUE(naki_chi_vetoed(x, NAKI_CAND_CHI_HIGH));
}

TEST_F(Filter, ScoresAndValues) {
  dora("3p");  // the 4p is dora
  naki_decision x = prepared(RUNS, 1, "5p", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  int32_t best = 0;
  for (int i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[2].hai[i] != 0 && ai_analysis.ukeire_after[i] > best)
      best = ai_analysis.ukeire_after[i];
  ASSERT_GT(best, 0);
  EXPECT_EQ(best, x.cand[NAKI_CAND_CHI_LOW].score);
  EXPECT_EQ(best, x.cand[NAKI_CAND_CHI_HIGH].score);
  EXPECT_EQ(0, x.cand[NAKI_CAND_CHI_LOW].value);   // 6p 7p
  EXPECT_EQ(1, x.cand[NAKI_CAND_CHI_HIGH].value);  // 3p and the dora 4p
  // The middle chi (4p 6p) would leave 3p and 7p: no nearer, so no score or value.
  EXPECT_EQ(0, x.cand[NAKI_CAND_CHI_MIDDLE].ok);
  EXPECT_EQ(0, x.cand[NAKI_CAND_CHI_MIDDLE].value);
  // A red five among the partners counts.
  SetUp();
  x = prepared("0p6p2589m369s1357z", 1, "4p", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(1, x.cand[NAKI_CAND_CHI_LOW].value);
  // The pon: its red copies, or every copy of a dora, at most 2.
  SetUp();
  x = prepared("0p5p2589m369s1357z", 3, "5p", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(1, x.cand[NAKI_CAND_PON].value);
  SetUp();
  dora("4p");
  x = prepared("0p5p2589m369s1357z", 3, "5p", AI_YAKU_NONE);
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(2, x.cand[NAKI_CAND_PON].value);
  // All simples leaving terminals out scores 4.
  SetUp();
  x = prepared("0p5p2588m369s1357z", 3, "5p", AI_YAKU_TANYAO);
  x.urgent = 1;
  ASSERT_TRUE(naki_decide_simulate(x));
  EXPECT_EQ(1, x.cand[NAKI_CAND_PON].dropped);
  EXPECT_EQ(4, x.cand[NAKI_CAND_PON].score);
}

TEST_F(Filter, ThePlansOwnBaseline) {
  // All simples: a hand that is nearer by its terminals than without them stays closed.
  naki_decision x = prepared("123m789p45s2468s1z", 3, "4m", AI_YAKU_TANYAO);
  EXPECT_FALSE(naki_decide_simulate(x));
  EXPECT_LT(x.s0, x.p0);
  // The flush one from tenpai by its suit with at most one other tile: no call.
  SetUp();
  x = prepared("1123456789p55p7z", 1, "2p", AI_YAKU_SOMETE, 1);
  EXPECT_EQ(1, ai_analysis.suit_count[3]);
  EXPECT_FALSE(naki_decide_simulate(x));
}

TEST_F(Filter, TheAnalysisIsLeftAsItWas) {
  naki_decision x = prepared(RUNS, 1, "5p", AI_YAKU_NONE);
  const ai_analysis_record before = ai_analysis;
  naki_decide_simulate(x);
  EXPECT_EQ(0, std::memcmp(&before, &ai_analysis, sizeof before));
}

}  // namespace
