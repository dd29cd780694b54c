// The claim chain: its rules in order, who is offered a discard, the claimable test, the
// all-last skip flag and the hints derived from the outcome.
#include <vector>

#include "tests/turn/turn_fixture.h"

namespace {

// A log entry for one rule call: the rule id, the seat offered the discard and the formal flag the
// chain passed.
struct call_rec {
  int rule;
  int v;
  int formal;
};
// These are namespace-scope globals shared across tests, so ChainTest::SetUp has to reset them.
std::vector<call_rec> calls;
int decide_rule = -1;  // the recorder decides a pon at this rule
int decide_kind = CLAIM_PON;

void recorder(naki_rule_id rule, int32_t v, int32_t formal) {
  // The stop rule every rule begins with.
  if (seat_player[v].claim != CLAIM_NONE) return;
  calls.push_back({rule, v, formal});
  if (rule == decide_rule) {
    seat_player[v].claim = decide_kind;
    seat_player[v].claim_variant = 1;
    seat_player[v].ai_claim_reason = NAKI_RULE_INFO[rule].reason;
  }
}

int yaku_override = 0;
// This wraps ai_analyze and then overwrites ai_yaku, so the all-last tests can choose the seat's
// target yaku.
void analyze_with_yaku(int32_t seat, int32_t mode) {
  ai_analyze(seat, mode);
  seat_player[seat].ai_yaku = yaku_override;
}

class ChainTest : public TurnTable {
 protected:
  void SetUp() override {
    TurnTable::SetUp();
    quiet_hands();
    calls.clear();
    decide_rule = -1;
    decide_kind = CLAIM_PON;
    for (auto& f : naki_rule_call) f = recorder;
  }
  // Returns the rule ids offered to seat v, in the order the chain called them.
  static std::vector<int> rules_for(int v) {
    std::vector<int> out;
    for (const call_rec& c : calls)
      if (c.v == v) out.push_back(c.rule);
    return out;
  }
  // The full chain in order, 0 to NAKI_RULE_COUNT - 1, for comparing against rules_for.
  static std::vector<int> all_rules() {
    std::vector<int> out;
    for (int i = 0; i < NAKI_RULE_COUNT; i++) out.push_back(i);
    return out;
  }
};

// The table pins each rule's slot, name and reason. Only the ittsu quick-win rule is flagged to
// run while a seat is held back.
TEST_F(ChainTest, RulesInTheirOrderWithNamesAndReasons) {
  static const struct {
    const char* name;
    int reason;
  } expected[NAKI_RULE_COUNT] = {
      {"ai_naki_kan_for_suukan", 120},
      {"ai_naki_to_tenpai", 20},
      {"ai_naki_at_tenpai", 30},
      {"ai_naki_by_yaku_plan", 10},
      {"ai_naki_kuitan_dora_pon", 4010},
      {"ai_naki_kuitan_chi_4_6", 4020},
      {"ai_naki_kuitan_five_blocks", 4030},
      {"ai_naki_no_yaku_pon", 4110},
      {"ai_naki_no_yaku_kuitan", 4120},
      {"ai_naki_kuitan_five_simple_pairs", 4230},
      {"ai_naki_kuitan_three_pairs", 4240},
      {"ai_naki_yakuhai_pair_pon", 7010},
      {"ai_naki_yakuhai_pair_pon_oorasu", 7020},
      {"ai_naki_empty", 0},
      {"ai_naki_yakuhai_dora_pon", 7040},
      {"ai_naki_better_ukeire", 7050},
      {"ai_naki_yakuhai_tile_pon", 7110},
      {"ai_naki_extra_yakuhai_pon", 7120},
      {"ai_naki_ittsu_chi_quick_win", 21010},
      {"ai_naki_chanta_chi", 22010},
      {"ai_naki_five_pairs_pon", 23200},
      {"ai_naki_toitoi_pon", 24120},
      {"ai_naki_toitoi_four_live_pairs", 24130},
      {"ai_naki_toitoi_yakuhai_pon", 24240},
      {"ai_naki_toitoi_six_pairs", 24250},
      {"ai_naki_sangen_pon", 74020},
      {"ai_naki_suushii_pon", 77020},
      {"ai_naki_kan_suukantsu", 84020},
      {"ai_naki_minkan_open_hand", 40},
      {"ai_naki_chi_dora_from_kamicha", 200},
      {"ai_naki_block_nagashi", 61900},
  };
  for (int i = 0; i < NAKI_RULE_COUNT; i++) {
    EXPECT_EQ(NAKI_RULE_INFO[i].id, i);
    EXPECT_STREQ(NAKI_RULE_INFO[i].name, expected[i].name) << i;
    EXPECT_EQ(NAKI_RULE_INFO[i].reason, expected[i].reason) << i;
    EXPECT_EQ(NAKI_RULE_INFO[i].runs_when_held, i == NAKI_RULE_ITTSU_CHI_QUICK_WIN ? 1 : 0);
  }
  EXPECT_EQ(NAKI_RULE_EMPTY, 13);  // 14th in the order
}

// Only seat 2, the seat after discarder 1, holds 4-5m. The quiet hands of seats 0 and 3 fail the
// claimable test and get no rules.
TEST_F(ChainTest, ClaimableSeatIsOfferedEveryRuleInOrder) {
  hand(2, "45m159p159s24567z");
  ai_naki_chain(1, 3);
  EXPECT_EQ(rules_for(2), all_rules());
  EXPECT_TRUE(rules_for(0).empty());  // nothing to call with
  EXPECT_TRUE(rules_for(3).empty());
  EXPECT_EQ(ai_naki_eval, 1);
  EXPECT_EQ(ai_naki_hai, 3);
}

TEST_F(ChainTest, FirstDecidingRuleEndsTheSeat) {
  hand(2, "33m159p159s24567z");
  decide_rule = NAKI_RULE_YAKUHAI_PAIR_PON;
  ai_naki_chain(1, 3);
  // The recorder decides at this rule, so the log holds the rules up to and including it, which is
  // its index + 1.
  EXPECT_EQ(rules_for(2).size(), static_cast<size_t>(NAKI_RULE_YAKUHAI_PAIR_PON + 1));
  EXPECT_EQ(seat_player[2].claim, CLAIM_PON);
  EXPECT_EQ(seat_player[2].ai_claim_reason, 7010);
}

// Every slot runs its real function except three, which log through the recorder. With this hand
// none of the real rules sets a claim.
TEST_F(ChainTest, NotBuiltRulesNeverDecide) {
  // The real rules, but for those already built (which the recorder stands in for).
  naki_rule_calls_restore();
  for (naki_rule_id built : {NAKI_RULE_KAN_FOR_SUUKAN, NAKI_RULE_BY_YAKU_PLAN,
                             NAKI_RULE_MINKAN_OPEN_HAND})
    naki_rule_call[built] = recorder;
  hand(2, "33m45m59p159s2456z");
  ai_naki_chain(1, 3);
  for (int v = 0; v < 4; v++) EXPECT_EQ(seat_player[v].claim, CLAIM_NONE);
  EXPECT_EQ(rules_for(2), (std::vector<int>{NAKI_RULE_KAN_FOR_SUUKAN, NAKI_RULE_BY_YAKU_PLAN,
                                            NAKI_RULE_MINKAN_OPEN_HAND}));
}

// apply changes the shared state before the chain runs, to put seat 2 in one of the states where
// it is skipped.
struct SkipCase {
  const char* name;
  void (*apply)();
};

class ChainSkips : public ChainTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ChainSkips, SeatIsNeitherAnalysedNorCalled) {
  hand(2, "33m159p159s24567z");
  GetParam().apply();
  // Cleared so that the run starts from a known value.
  ai_naki_eval = 0;
  ai_naki_chain(1, 3);
  EXPECT_TRUE(rules_for(2).empty());
}

// yama_pos 120 with two kans is skipped just like 122 with none: 120 + 2 = 122. A single honour
// fails the claimable test.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainSkips,
    ::testing::Values(SkipCase{"Riichi", [] { seat_player[2].riichi = 1; }},
                      SkipCase{"RiichiPending", [] { seat_player[2].riichi_pending = 1; }},
                      SkipCase{"FourMelds", [] { seat_player[2].naki_count = 4; }},
                      SkipCase{"WinForfeited", [] { seat_player[2].agari_houki = 1; }},
                      SkipCase{"LastDiscard", [] { yama_pos = 122; }},
                      SkipCase{"LastDiscardAfterKans",
                               [] {
                                 yama_pos = 120;
                                 kan_count = 2;
                               }},
                      SkipCase{"SingleHonour", [] { set_hand_text(2, "7z159m159p159s2456z"); }}),
    [](const auto& tp) { return std::string(tp.param.name); });

// A single red dragon 7z cannot take a 37 discard. A pair of it opens every rule.
TEST_F(ChainTest, HonourSingleFailsTheClaimableTest) {
  hand(2, "7z159m159p159s2456z");
  ai_naki_chain(1, 37);
  EXPECT_TRUE(rules_for(2).empty());
  hand(2, "77z159m159p159s245z");
  ai_naki_chain(1, 37);
  EXPECT_EQ(rules_for(2), all_rules());
}

// The chain does not filter chi shapes by seat. Seat 3 is still offered every rule, even though
// discard_calls later refuses a chi from there.
TEST_F(ChainTest, RunShapeAgainstTheOppositeSeatStillRunsTheRules) {
  hand(3, "45m159p159s24567z");
  ai_naki_chain(1, 3);  // seat 1 is opposite seat 3
  EXPECT_EQ(rules_for(3), all_rules());
}

// A run must stay inside one suit and within 1-9. An honour can only be taken with a pair: 31 with
// 11z works, 32 with 13z does not.
TEST_F(ChainTest, ClaimableTestAtTheSuitEdges) {
  struct {
    int t;
    const char* hand;
    int expect;
  } cases[] = {
      {1, "23m159p159s24567z", 1}, {1, "9m2m159p159s2456z", 0},  // no wrap below 1m
      {9, "78m159p159s24567z", 1}, {9, "11p159m59p159s245z", 0},
      {11, "9m2p159m59p159s24z", 0},                              // 9m and 2p are not a run
      {5, "46m159p159s24567z", 1}, {31, "11z59m159p159s245z", 1}, {32, "13z59m159p159s245z", 0},
  };
  for (const auto& c : cases) {
    hand(2, c.hand);
    ai_analyze(2, 0);
    EXPECT_EQ(ai_naki_claimable(c.t), c.expect) << c.t << " " << c.hand;
  }
}

// An existing ron claim stops every rule for the seat. The hints turn it into hint_ron without
// changing the claim.
TEST_F(ChainTest, RonClaimStandsAndSetsTheHint) {
  hand(2, "33m159p159s24567z");
  seat_player[2].claim = CLAIM_RON;  // from the ron test
  ai_naki_chain(1, 3);
  ai_naki_hints(1, 3);
  EXPECT_TRUE(rules_for(2).empty());
  EXPECT_EQ(seat_player[2].hint_ron, 1);
  EXPECT_EQ(seat_player[2].claim, CLAIM_RON);
}

class AllLast : public ChainTest {
 protected:
  // The last south hand: seat 3 deals, seat 0 started. Seat 1 is last, 5000 behind seat 3,
  // and seat 0 leads with 30000.
  void SetUp() override {
    ChainTest::SetUp();
    bakaze = BAKAZE_NAN;
    oya = 3;
    chiicha = 0;
    seat_player[0].ten = 30000;
    seat_player[1].ten = 20000;
    seat_player[2].ten = 26000;
    seat_player[3].ten = 25000;
    hand(1, "45m159p159s24567z");
    // Every AllLast seat is analysed as aiming for tanyao unless a case changes yaku_override.
    naki_analyze = analyze_with_yaku;
    yaku_override = AI_YAKU_TANYAO;
  }
};

// Seat 1 is held back. Of all the rules, only the one flagged runs_when_held is offered to it.
TEST_F(AllLast, OnlyTheIttsuChiIsOffered) {
  ai_naki_chain(0, 3);
  EXPECT_EQ(naki_skip_flag[1], 1);
  EXPECT_EQ(rules_for(1), std::vector<int>{NAKI_RULE_ITTSU_CHI_QUICK_WIN});
}

TEST_F(AllLast, FormalTenpaiGetsTheWholeChain) {
  // ai_flag 20 lifts the hold-back, and every rule is then called with formal set to 1.
  seat_player[1].ai_flag = 20;  // the fold policy's formal-tenpai stance
  ai_naki_chain(0, 3);
  EXPECT_EQ(naki_skip_flag[1], 0);
  EXPECT_EQ(rules_for(1), all_rules());
  for (const call_rec& c : calls) EXPECT_EQ(c.formal, 1);
}

struct AllLastCase {
  const char* name;
  void (*apply)();
};

class AllLastFullChain : public AllLast, public ::testing::WithParamInterface<AllLastCase> {};

// Each case removes one condition of the hold-back, so seat 1 gets the full chain again.
TEST_P(AllLastFullChain, NoSkip) {
  GetParam().apply();
  ai_naki_chain(0, 3);
  EXPECT_EQ(naki_skip_flag[1], 0);
  EXPECT_EQ(rules_for(1), all_rules());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllLastFullChain,
    ::testing::Values(
        AllLastCase{"FarBehindEverySeat", [] { seat_player[1].ten = 10000; }},
        AllLastCase{"NoTargetYaku", [] { yaku_override = 0; }},
        AllLastCase{"NotTheLastHand", [] { oya = 2; }},
        AllLastCase{"NobodyAt30000", [] { seat_player[0].ten = 29000; }},
        AllLastCase{"OpenHand", [] { seat_player[1].naki_open = 1; }},
        // Tanyao worth 12000 with dora would pass everyone.
        AllLastCase{"WinPassesSomeone",
                    [] {
                      test_indicator(0, 3);  // 4m is dora
                      set_hand_text(1, "4445m159p159s2456z");
                    }}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The dealer, seat 3, is below seat 1 at 19000 and still gets every rule.
TEST_F(AllLast, TheDealerIsNeverHeldBack) {
  hand(3, "45m159p159s24567z");
  seat_player[3].ten = 19000;
  ai_naki_chain(0, 3);
  EXPECT_EQ(naki_skip_flag[3], 0);
  EXPECT_EQ(rules_for(3), all_rules());
}

// Each claim kind sets its own hint flag. Seat 0 discarded here, so no claim on its own tile is
// suggested.
TEST_F(ChainTest, HintsFollowTheClaims) {
  seat_player[1].claim = CLAIM_RON;
  seat_player[2].claim = CLAIM_PON;
  seat_player[3].claim = CLAIM_KAN;
  ai_naki_hints(0, 31);
  EXPECT_EQ(seat_player[1].hint_ron, 1);
  EXPECT_EQ(seat_player[2].hint_pon, 1);
  EXPECT_EQ(seat_player[3].hint_minkan, 1);
  EXPECT_EQ(ai_hint_claim, CLAIM_NONE);  // the human's own discard: no suggestion
}

// A chi is suggested only when the discarder is seat 3. A pon or a ron is suggested from any
// discarder.
TEST_F(ChainTest, HumanSuggestionComesFromItsChainResult) {
  struct {
    int discarder;
    int claim;
    int suggested;
  } cases[] = {
      {3, CLAIM_CHI, CLAIM_CHI},  // the seat before the human
      {1, CLAIM_CHI, CLAIM_NONE},
      {2, CLAIM_CHI, CLAIM_NONE},
      {2, CLAIM_PON, CLAIM_PON},
      {1, CLAIM_RON, CLAIM_RON},
  };
  for (const auto& c : cases) {
    ai_hint_claim = CLAIM_NONE;
    ai_hint_claim_hai = 0;
    seat_player[0].claim = c.claim;
    // Nonzero values show that ai_naki_hints clears the claim and its variant, copies the variant
    // into the suggestion and keeps claim_aka.
    seat_player[0].claim_variant = 2;
    seat_player[0].claim_aka = 1;
    seat_player[0].hint_chi = 0;
    ai_naki_hints(c.discarder, 13);
    EXPECT_EQ(ai_hint_claim, c.suggested) << c.discarder << " " << c.claim;
    if (c.suggested != CLAIM_NONE) {
      EXPECT_EQ(ai_hint_claim_variant, 2);
      EXPECT_EQ(ai_hint_claim_hai, 13);
    }
    // The human's real claim only comes from its prompt.
    EXPECT_EQ(seat_player[0].claim, CLAIM_NONE);
    EXPECT_EQ(seat_player[0].claim_variant, 0);
    EXPECT_EQ(seat_player[0].claim_aka, 1);
    // The hint flag is set whoever discarded.
    EXPECT_EQ(seat_player[0].hint_chi, c.claim == CLAIM_CHI ? 1 : 0);
  }
}

// With the real rules and a 4-5m shape facing an 8, the human seat can claim nothing. The scene
// stays on the discard and no SE_NAKI is requested.
TEST_F(ChainTest, NoPromptWhileTheHumanIsOfferedNothing) {
  naki_rule_calls_restore();
  current_seat = 3;
  transit_hai = 8;  // the 4-5 of characters cannot take an 8
  hand(0, "45m159p159s24567z");
  scene_code = SCENE_DISCARD;
  discard_claim_chain(3);
  EXPECT_EQ(scene_code, SCENE_DISCARD);
  EXPECT_EQ(se_request[SE_NAKI], 0);
}

// A chi button goes when a com seat pons or kans, a pon button goes when a com seat rons, and a
// button is kept when the com claim is of the same kind.
TEST_F(ChainTest, ComClaimsThinTheHumansButtons) {
  // The button list read from its first entry, whatever its length.
  int32_t* first = reinterpret_cast<int32_t*>(&button_list);
  struct {
    int button;
    int com_claim;
    int left;
  } cases[] = {
      {BTN_CHI, CLAIM_PON, 0},     {BTN_CHI, CLAIM_KAN, 0}, {BTN_CHI, CLAIM_CHI, BTN_CHI},
      {BTN_PON, CLAIM_PON, BTN_PON}, {BTN_PON, CLAIM_RON, 0}, {BTN_RON, CLAIM_RON, BTN_RON},
  };
  for (const auto& c : cases) {
    // The list is cleared for each case, so only the first entry is set.
    std::memset(&button_list, 0, sizeof button_list);
    *first = c.button;
    seat_player[2].claim = c.com_claim;
    discard_thin_buttons();
    EXPECT_EQ(*first, c.left) << c.button << " " << c.com_claim;
  }
}

}  // namespace
