// The call that makes a one-shanten hand tenpai: the minimum han, the gates, the standing rules
// on the tenpai each call leaves, formal tenpai near the wall's end, the choice among accepted
// calls and the records put back after the calls were tried.
#include "ai/base/ai_analysis.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "ai/policy/policy.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "state/settings.h"
#include "tests/ai_naki/scripted_tenpai.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

constexpr const char* LINE_DORA =
    "・立直に対し通っていないドラを捨てる必要がある、形式テンパイは狙わない";

// Seat 1 is one step from tenpai: 234m 678s 11z 4556p 8p. A 5p is tenpai by the pon (then 46p
// waits) and by the middle chi from seat 0 (then a single wait). South round, seat 2
// dealing, seat 0 the first dealer: seat 1 deals no more, the hand is not the last, and seat 1
// trails everyone. It has discarded nine tiles.
class ToTenpai : public AiTest {
 protected:
  scripted_tenpai script;
  void SetUp() override {
    AiTest::SetUp();
    round(1, 2, 0, 0, 0);
    hand(1, "234m678s11z4556p8p");
    river(1, "1m 9p 2z 3z 8p 1s 9s 7z 6z");
    for (int32_t s : {0, 2, 3}) points(s, 30000);
    points(1, 20000);
  }
  void TearDown() override { ai_naki_reset(); }
  void offer_tile(int32_t d, const char* tile = "5p") {
    offer(d, tile);
    analyze_claim(1);
    seat(1).ai_yaku = AI_YAKU_NONE;
    seat(1).ai_flag = AI_FLAG_PUSH;
    seat(1).ai_agari_first = 0;
    script.install(1, seat_kawa[d].hai[seat_kawa[d].count - 1]);
  }
  claim_record decided(int32_t formal = 0, int32_t min_han = 3) {
    ai_naki_to_tenpai(1, min_han, formal);
    return claim_of(1);
  }
};

constexpr claim_record PON_11{CLAIM_PON, 1, 0, 20, 11};  // from the seat opposite

TEST_F(ToTenpai, ThePonByMinimumHanAndTheStandingRules) {
  struct Case {
    const char* name;
    rec after;
    bool calls;
    void (*extra)();          // the table, before the analysis
    void (*stance)() = nullptr;  // the seat's policy fields, after it
    int32_t sub = 11;            // the plan x 100 + the pon's branch
  } cases[] = {
      // 2: three wait tiles at the minimum of 3 han.
      {"2 three han", {.ys = 1, .ml = 3, .hmax = 3}, true, nullptr},
      {"2 two han", {.ys = 1, .ml = 3, .hmax = 2}, false, nullptr},
      {"2 no yaku", {.ys = 0, .ml = 3, .hmax = 3}, false, nullptr},
      // The minimum drops to 1 for a dora discard, the win-first stance, an open hand, a
      // dealer's turn ahead.
      {"dora discard", {.ys = 1, .ml = 3, .hmax = 1}, true, [] { dora("4p"); }},
      {"win first", {.ys = 1, .ml = 3, .hmax = 1}, true, nullptr, [] { seat(1).ai_agari_first = 1; }},
      {"a deal ahead", {.ys = 1, .ml = 3, .hmax = 1}, true, [] { round(1, 0, 0, 0, 0); }},
      // From five honba under the two-han rule it starts at 2, never below.
      {"two-han rule, dora", {.ys = 1, .ml = 3, .hmax = 2}, true, [] { dora("4p"); rule.ryanhan_shibari = 1; round(1, 2, 5); }},
      {"two-han rule, dora, one han", {.ys = 1, .ml = 3, .hmax = 1}, false, [] { dora("4p"); rule.ryanhan_shibari = 1; round(1, 2, 5); }},
      // 3: a full-yaku closed or edge wait; 4: the wall's last fifteen; 27: four han.
      {"3 closed wait", {.ys = 2, .ml = 1, .hmax = 3, .mt = 3}, true, nullptr},
      {"3 needs every wait a yaku", {.ys = 1, .ml = 1, .hmax = 3, .mt = 3}, false, nullptr},
      {"4 fifteen draws left", {.ys = 1, .ml = 1, .hmax = 3}, true, [] { wall(107); }},
      {"27 four han", {.ys = 1, .ml = 1, .hmax = 4}, true, nullptr},
      // 8: a pot of 3000 resets the minimum to 1.
      {"8 pot", {.ys = 1, .ml = 1, .hmax = 1}, true, [] { round(1, 2, 0, 3); }},
      {"8 pot short", {.ys = 1, .ml = 1, .hmax = 1}, false, [] { round(1, 2, 0, 2); }},
      // 17: a closed hand does not open into furiten.
      {"17 furiten", {.ys = 1, .ml = 3, .hmax = 3, .fur = 1}, false, nullptr},
      // 7: the pon spoils four concealed triplets worth two han.
      {"7 four concealed triplets", {.ys = 1, .ml = 3, .hmax = 2}, false, [] { dora("4p"); }, [] { seat(1).ai_yaku = AI_YAKU_SUUANKOU; }},
      {"7 another plan", {.ys = 1, .ml = 3, .hmax = 2}, true, [] { dora("4p"); }, [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }, 2411},
  };
  for (const Case& k : cases) {
    SetUp();
    if (k.extra) k.extra();
    offer_tile(3);
    if (k.stance) k.stance();
    script.after[NAKI_CAND_PON] = k.after;
    const claim_record want{CLAIM_PON, 1, 0, 20, k.sub};
    EXPECT_EQ(k.calls ? want : claim_record{}, decided()) << k.name;
    EXPECT_EQ(1, script.after_calls[NAKI_CAND_PON]) << k.name;
    EXPECT_TRUE(lines(1).empty()) << k.name;
  }
}

TEST_F(ToTenpai, Gates) {
  struct Case {
    const char* name;
    const char* hand;
    void (*extra)();
  } cases[] = {
      {"tenpai already", "234m678s11z55p678p", nullptr},
      {"two steps away", "234m678s15z55p47p9m", nullptr},
      {"seven pairs tenpai", "223344m55p6677s9m", nullptr},
      {"folding fully", "234m678s11z4556p8p", [] { seat(1).ai_flag = AI_FLAG_BETAORI; }},
      {"a claim made", "234m678s11z4556p8p", [] { seat(1).claim = CLAIM_RON; }},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(1, k.hand);
    offer_tile(3);
    script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 8, .hmax = 5};
    if (k.extra) k.extra();
    const claim_record before = claim_of(1);
    EXPECT_EQ(before, decided()) << k.name;
    EXPECT_EQ(0, script.after_calls[NAKI_CAND_PON]) << k.name;
  }
}

TEST_F(ToTenpai, ALooseHonourAnAttentiveSeatThrewKeepsTheHandClosed) {
  // Five blocks and a lone north: 234m 678s 55p 68p 99m and 4z.
  hand(1, "234m678s99m55p68p4z");
  river(2, "4z");
  offer_tile(3);
  script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 8, .hmax = 5};
  EXPECT_EQ(claim_record{}, decided());
  // The seat that threw it is folding: the gate does not hold.
  SetUp();
  hand(1, "234m678s99m55p68p4z");
  river(2, "4z");
  offer_tile(3);
  seat(2).fold_suspicion = 4;
  script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 8, .hmax = 5};
  EXPECT_EQ(PON_11, decided());
}

TEST_F(ToTenpai, FormalTenpaiNearTheWallsEnd) {
  // Late: 118 or later (less a kan); the call needs no yaku then, and a full fold still calls.
  struct Case {
    int32_t yama_pos, kans;
    claim_record want;
  } cases[] = {
      {118, 0, {CLAIM_PON, 1, 0, 21, 11}},
      {117, 1, {CLAIM_PON, 1, 0, 21, 11}},
      {117, 0, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    round(1, 2, 0, 3);  // a pot of 3000 accepts the call (8)
    wall(k.yama_pos, k.kans);
    offer_tile(3);
    seat(1).ai_flag = AI_FLAG_BETAORI;
    script.after[NAKI_CAND_PON] = rec{.ys = 0, .value = 0, .ml = 2, .hmax = 0, .hai = 18};
    EXPECT_EQ(k.want, decided()) << k.yama_pos << " " << k.kans;
  }
  // The formal-tenpai stance from the chain does the same anywhere in the wall.
  SetUp();
  round(1, 2, 0, 3);
  offer_tile(3);
  script.after[NAKI_CAND_PON] = rec{.ys = 0, .ml = 2, .hmax = 0, .hai = 18};
  EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 21, 11}), decided(1));
}

TEST_F(ToTenpai, FormalTenpaiDoesNotThrowAnUnsafeDoraIntoARiichi) {
  struct Case {
    const char* name;
    bool passed;
    claim_record want;
    std::vector<std::string> lines;
  } cases[] = {
      {"unsafe", false, {}, {LINE_DORA}},
      {"passed the riichi seat", true, {CLAIM_PON, 1, 0, 21, 11}, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    round(1, 2, 0, 3);
    dora("7p");  // 8p is dora
    river(3, "1z 2z!");
    riichi(3);
    if (k.passed) flags(3, &yomi::passed, "8p");
    offer_tile(3);
    script.after[NAKI_CAND_PON] = rec{.ys = 0, .value = 3, .ml = 2, .hai = 18};
    EXPECT_EQ(k.want, decided(1)) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
}

TEST_F(ToTenpai, ACallThatStaysOneStepAwayIsNotTried) {
  // The pon takes the only pair: two runs still to finish after it.
  hand(1, "234m678s55z13p79p9m");
  offer_tile(3, "5z");
  script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 8, .hmax = 5};
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_EQ(0, script.after_calls[NAKI_CAND_PON]);
}

TEST_F(ToTenpai, ThePonOfAPairBetweenTwoSingleNeighboursIsNotTried) {
  hand(1, "234m678s11z55p46p9m");  // 4 55 6 with nothing around
  offer_tile(3);
  script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 8, .hmax = 5};
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_EQ(0, script.after_calls[NAKI_CAND_PON]);
}

TEST_F(ToTenpai, TheChoiceBetweenThePonAndTheMiddleChi) {
  struct Case {
    const char* name;
    const char* dora;
    rec pon, middle;
    claim_record want;
  } cases[] = {
      {"the wider wait", "", {.ys = 1, .ml = 3, .hmax = 3}, {.ys = 1, .ml = 5, .hmax = 3}, {CLAIM_CHI, 1, 0, 20, 13}},
      {"equal waits, no han apart: the pon first", "", {.ys = 1, .ml = 4, .hmax = 3}, {.ys = 1, .ml = 4, .hmax = 3}, {CLAIM_PON, 2, 0, 20, 11}},
      // Equal waits: the cheapest wait's han decide, then the dearest's.
      {"equal waits, more han", "", {.ys = 1, .ml = 4, .hmax = 3}, {.ys = 1, .ml = 4, .hmax = 4}, {CLAIM_CHI, 1, 0, 20, 13}},
      {"equal waits, fewer han", "", {.ys = 1, .ml = 4, .hmax = 4}, {.ys = 1, .ml = 4, .hmax = 3}, {CLAIM_PON, 2, 0, 20, 11}},
      {"equal waits and han, dearer wait", "", {.ys = 1, .ml = 4, .hmax = 3, .hmin = 3}, {.ys = 1, .ml = 4, .hmax = 3, .hmin = 5}, {CLAIM_CHI, 1, 0, 20, 13}},
      // 6p is dora: the middle chi's own tiles carry one, the pon's none.
      {"dora in the chi", "5p", {.ys = 1, .ml = 4, .hmax = 3}, {.ys = 1, .ml = 4, .hmax = 3}, {CLAIM_CHI, 1, 0, 20, 23}},
  };
  for (const Case& k : cases) {
    SetUp();
    if (*k.dora) dora(k.dora);
    offer_tile(0);
    script.after[NAKI_CAND_PON] = k.pon;
    script.after[NAKI_CAND_CHI_MIDDLE] = k.middle;
    EXPECT_EQ(k.want, decided()) << k.name;
  }
}

// 3456p with neither 2p nor 7p, a 4p on offer: the low chi 456p and the middle chi 345p reach
// tenpai. In the last hand with every score below 30000 both are accepted by the standing; the
// minimum of 3 han stays.
class ToTenpaiRun : public ToTenpai {
 protected:
  void SetUp() override {
    ToTenpai::SetUp();
    round(1, 3, 0, 0, 0);
    for (int32_t s = 0; s < SEATS; s++) points(s, 25000);
    hand(1, "234m678s11z3456p9m");
  }
};

TEST_F(ToTenpaiRun, TheMiddleChiAloneOnFourRunningTilesIsNotCalled) {
  struct Case {
    const char* name;
    rec low, middle;
    claim_record want;
  } cases[] = {
      {"the middle alone", {}, {.ys = 1, .ml = 3, .hmax = 1}, {}},
      // An accepted middle chi lets the low one through the han test.
      {"both", {.ys = 1, .ml = 4, .hmax = 1}, {.ys = 1, .ml = 3, .hmax = 1}, {CLAIM_CHI, 0, 0, 20, 22}},
      {"the low one short of han", {.ys = 1, .ml = 4, .hmax = 1}, {.ys = 0, .ml = 3, .hmax = 1}, {}},
      {"the low one at the minimum", {.ys = 1, .ml = 4, .hmax = 3}, {.ys = 0, .ml = 3, .hmax = 1}, {CLAIM_CHI, 0, 0, 20, 22}},
  };
  for (const Case& k : cases) {
    SetUp();
    offer_tile(0, "4p");
    script.after[NAKI_CAND_CHI_LOW] = k.low;
    script.after[NAKI_CAND_CHI_MIDDLE] = k.middle;
    EXPECT_EQ(k.want, decided()) << k.name;
    EXPECT_EQ(1, script.after_calls[NAKI_CAND_CHI_LOW]) << k.name;
    EXPECT_EQ(1, script.after_calls[NAKI_CAND_CHI_MIDDLE]) << k.name;
  }
}

TEST_F(ToTenpai, TheCalledMeldIsMarkedRedAsTheCallToTenpaiMarksIt) {
  struct Case {
    const char* hand;
    const char* tile;
    int32_t meld_aka;
    claim_record want;
  } cases[] = {
      // The red 5p in the hand goes into the pon (and is claimed); a red discard marks 2.
      {"234m678s11z4056p8p", "5p", 1, {CLAIM_PON, 2, 1, 20, 11}},
      {"234m678s11z4556p8p", "0p", 2, {CLAIM_PON, 2, 0, 20, 11}},
      {"234m678s11z4556p8p", "5p", 0, {CLAIM_PON, 2, 0, 20, 11}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(1, k.hand);
    offer_tile(0, k.tile);
    script.after[NAKI_CAND_PON] = rec{.ys = 1, .ml = 4, .hmax = 3};
    EXPECT_EQ(k.want, decided()) << k.hand << " " << k.tile;
    EXPECT_EQ(k.meld_aka, script.meld_aka[NAKI_CAND_PON]) << k.hand << " " << k.tile;
    EXPECT_EQ(15, script.river_hai[NAKI_CAND_PON]);  // the discard stays in the river meanwhile
  }
}

TEST(ToTenpaiLive, EveryRecordIsPutBackAfterTheCallsWereTried) {
  reset_table();
  dora("4p");
  river(3, "9s 8m! 7z");
  riichi(3);
  river(2, "1z 9m 2p");
  river(1, "9m 1p");
  hand(1, "234m678s11z4056p8p");
  offer(0, "5p");
  analyze_claim(1);
  seat(1).ai_flag = AI_FLAG_PUSH;
  yomi_count_visible();
  yomi_update();
  static int evaluations;
  evaluations = 0;
  naki_sim_evaluate = [](int32_t code, int32_t silent) {
    evaluations++;
    ai_tenpai_form_decide(code, silent);
  };
  const table_image before = table_image::now(1);
  ai_naki_to_tenpai(1, 3, 0);
  EXPECT_EQ(2, evaluations);  // the pon and the middle chi
  EXPECT_TRUE(before.bytes == table_image::now(1).bytes);
  EXPECT_EQ(DISCARD_NONE, seat_tehai[1].discard_slot);
  ai_naki_reset();
}

}  // namespace
