// The call made while already tenpai: the present tenpai against the tenpai after each call,
// the refusals, the flush rules, the choice among accepted calls, the first go-around and the
// records put back after the calls were tried.
#include "ai/base/ai_analysis.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_simulate.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "ai/reading/yomi.h"
#include "ai/tenpai/tenpai.h"
#include "tests/ai_naki/scripted_tenpai.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// Seat 2 is tenpai on a single 1s: 345p 567p 234m 789s 1s. Seat 1, before it, throws 5p, which
// it could pon or chi three ways. Seat 2 has discarded already.
class AtTenpai : public AiTest {
 protected:
  scripted_tenpai script;
  void SetUp() override {
    AiTest::SetUp();
    hand(2, "345567p234m789s1s");
    river(2, "9m");
    river(1, "1z");
  }
  void TearDown() override { ai_naki_reset(); }
  // The offer, the analysis and the script installed; the test then fills the script.
  void offer_tile(int32_t d = 1, const char* tile = "5p") {
    offer(d, tile);
    analyze_claim(2);
    seat(2).ai_yaku = AI_YAKU_NONE;
    seat(2).ai_flag = AI_FLAG_PUSH;
    script.install(2, seat_kawa[d].hai[seat_kawa[d].count - 1]);
  }
  claim_record decided() {
    ai_naki_at_tenpai(2);
    return claim_of(2);
  }
  // An open version of the same tenpai: pon of white and 345p 567p 234m... less one set.
  void open_hand() {
    hand(2, "345567p234m1s");
    melds(2, "pon 5z");
  }
};

constexpr claim_record PON_21{CLAIM_PON, 0, 0, 30, 21};  // from the next seat

TEST_F(AtTenpai, ThePonJudgedByEachRule) {
  struct Case {
    const char* name;
    bool open;
    rec before, after;
    bool calls;
    void (*extra)();
  } cases[] = {
      // 1: a yaku where there was none, the wait kept at a quarter or more.
      {"1 yaku gained", false, {.ys = 0, .ml = 8, .hmax = 1}, {.ys = 1, .value = 1, .ml = 2, .hmax = 1}, true, nullptr},
      {"1 wait below a quarter", false, {.ys = 0, .ml = 8, .hmax = 1}, {.ys = 1, .value = 1, .ml = 1, .hmax = 1}, false, nullptr},
      // 2: open, 3 to 4 han crosses a step; 4 to 5 does not.
      {"2 three to four", true, {.ys = 1, .value = 10, .ml = 4, .hmax = 3}, {.ys = 1, .value = 10, .ml = 4, .hmax = 4}, true, nullptr},
      {"2 four to five", true, {.ys = 1, .value = 10, .ml = 4, .hmax = 4}, {.ys = 1, .value = 10, .ml = 4, .hmax = 5}, false, nullptr},
      {"2 closed", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 3}, {.ys = 1, .value = 10, .ml = 4, .hmax = 4}, false, nullptr},
      // 3: open, a wider wait of four or more.
      {"3 wider", true, {.ys = 1, .value = 10, .ml = 3, .hmax = 2}, {.ys = 1, .value = 10, .ml = 4, .hmax = 2}, true, nullptr},
      {"3 not wider", true, {.ys = 1, .value = 10, .ml = 4, .hmax = 2}, {.ys = 1, .value = 10, .ml = 4, .hmax = 2}, false, nullptr},
      // 4: worth more across a step.
      {"4 one to two han", false, {.ys = 2, .value = 10, .ml = 4, .hmax = 1}, {.ys = 2, .value = 11, .ml = 3, .hmax = 2}, true, nullptr},
      {"4 no more value", false, {.ys = 2, .value = 10, .ml = 4, .hmax = 1}, {.ys = 2, .value = 10, .ml = 3, .hmax = 2}, false, nullptr},
      // 5: the pon two han up on a single wait.
      {"5 two han up", false, {.ys = 2, .value = 10, .ml = 4, .hmax = 5}, {.ys = 2, .value = 11, .ml = 1, .hmax = 7, .mt = 1}, true, nullptr},
      {"5 eight to ten", false, {.ys = 2, .value = 10, .ml = 4, .hmax = 8}, {.ys = 2, .value = 11, .ml = 1, .hmax = 10, .mt = 1}, false, nullptr},
      // 6: same han on a step's top, two more wait tiles.
      {"6 wider at four han", false, {.ys = 2, .value = 10, .ml = 2, .hmax = 4}, {.ys = 2, .value = 10, .ml = 4, .hmax = 4}, true, nullptr},
      {"6 wider at five han", false, {.ys = 2, .value = 10, .ml = 2, .hmax = 5}, {.ys = 2, .value = 10, .ml = 4, .hmax = 5}, false, nullptr},
      // 7: a cheap hand two han up.
      {"7 one to three", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1}, {.ys = 1, .value = 10, .ml = 3, .hmax = 3}, true, nullptr},
      // 8-10: refusals after an acceptance.
      {"8 the leader keeps a cheap hand", false, {.ys = 2, .value = 10, .ml = 4, .hmax = 1}, {.ys = 2, .value = 11, .ml = 3, .hmax = 2}, false, [] { points(2, 40000); }},
      {"9 less value", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1}, {.ys = 1, .value = 9, .ml = 3, .hmax = 3}, false, nullptr},
      {"10 furiten after", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1}, {.ys = 1, .value = 10, .ml = 3, .hmax = 3, .fur = 1}, false, nullptr},
      // 12: furiten cured; 13: the win-first single wait out of furiten.
      {"12 furiten cured", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1, .fur = 1}, {.ys = 1, .value = 10, .ml = 2, .hmax = 1}, true, nullptr},
      {"12 still furiten", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1, .fur = 1}, {.ys = 1, .value = 10, .ml = 2, .hmax = 1, .fur = 1}, false, nullptr},
      {"13 win first", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1, .fur = 1}, {.ys = 1, .value = 1, .ml = 1, .hmax = 1, .mt = 1}, true, [] { seat(2).ai_agari_first = 1; }},
      // 15: two han needed from five honba.
      {"15 two-han rule", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1, .fur = 1}, {.ys = 1, .value = 10, .ml = 2, .hmax = 1}, false, [] { rule.ryanhan_shibari = 1; round(0, 0, 5); }},
      {"15 four honba", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1, .fur = 1}, {.ys = 1, .value = 10, .ml = 2, .hmax = 1}, true, [] { rule.ryanhan_shibari = 1; round(0, 0, 4); }},
      // 22: the swap the rules forbid.
      {"22 discards the called tile", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1}, {.ys = 1, .value = 10, .ml = 3, .hmax = 3, .hai = 15}, false, nullptr},
      {"22 swap allowed", false, {.ys = 1, .value = 10, .ml = 4, .hmax = 1}, {.ys = 1, .value = 10, .ml = 3, .hmax = 3, .hai = 15}, true, [] { rule.kuikae = 1; }},
  };
  for (const Case& k : cases) {
    SetUp();
    if (k.open) open_hand();
    if (k.extra) k.extra();
    offer_tile(3);  // from the next seat: the pon alone
    script.present = k.before;
    script.after[NAKI_CAND_PON] = k.after;
    const claim_record got = decided();
    EXPECT_EQ(k.calls ? PON_21 : claim_record{}, got) << k.name;
    EXPECT_EQ(1, script.present_calls) << k.name;
    EXPECT_EQ(1, script.after_calls[NAKI_CAND_PON]) << k.name;
    EXPECT_TRUE(lines(2).empty()) << k.name;
  }
}

TEST_F(AtTenpai, SideChisRefuseASingleWaitAtTheSameHanAndTheSwapThreeAway) {
  struct Case {
    const char* name;
    int32_t cand;
    rec after;
    bool calls;
  } cases[] = {
      // 11: a full-yaku tenpai gives up its wait for a single one at the same han.
      {"11 low chi to a single wait", NAKI_CAND_CHI_LOW, {.ys = 2, .value = 11, .ml = 3, .hmax = 2, .mk = 1, .mt = 1}, false},
      {"11 low chi to two waits", NAKI_CAND_CHI_LOW, {.ys = 2, .value = 11, .ml = 3, .hmax = 2, .mk = 2, .mt = 1}, true},
      // 22: the low chi on 5p may not discard 8p; the high chi not 2p.
      {"22 low chi then 8p", NAKI_CAND_CHI_LOW, {.ys = 2, .value = 11, .ml = 3, .hmax = 2, .hai = 18}, false},
      {"22 high chi then 2p", NAKI_CAND_CHI_HIGH, {.ys = 2, .value = 11, .ml = 3, .hmax = 2, .hai = 12}, false},
      {"22 middle chi then 8p", NAKI_CAND_CHI_MIDDLE, {.ys = 2, .value = 11, .ml = 3, .hmax = 2, .hai = 18}, true},
  };
  constexpr int32_t SUB[NAKI_CANDS] = {21, 22, 23, 24};
  for (const Case& k : cases) {
    SetUp();
    offer_tile(1);
    script.present = rec{.ys = 2, .value = 10, .ml = 4, .hmax = 2};
    script.after[k.cand] = k.after;
    const claim_record want{CLAIM_CHI, k.cand - 1, 0, 30, SUB[k.cand]};
    EXPECT_EQ(k.calls ? want : claim_record{}, decided()) << k.name;
  }
}

TEST_F(AtTenpai, TheLastHandAsksTheCheapestWinToPassSomeone) {
  // 4: worth more; 16 then asks the cheapest win (ten_min x 100) to pass another seat.
  struct Case {
    int32_t ten_min, ml_min;
    bool calls;
  } cases[] = {
      {10, 2, false},  // 27000 - 1000 is not below 25000 + 1000
      {11, 2, true},   // 25900 below 26100
      {11, 0, false},  // no copy of the cheapest wait left
  };
  for (const Case& k : cases) {
    SetUp();
    round(1, 3, 0, 0, 0);
    points(0, 27000);
    points(1, 30000);
    points(3, 30000);
    offer_tile(3);
    script.present = rec{.ys = 2, .value = 10, .ml = 4, .hmax = 1};
    script.after[NAKI_CAND_PON] =
        rec{.ys = 2, .value = 11, .ml = 3, .hmax = 2, .ten_min = k.ten_min, .ml_min = k.ml_min};
    EXPECT_EQ(k.calls ? PON_21 : claim_record{}, decided()) << k.ten_min << " " << k.ml_min;
  }
}

TEST_F(AtTenpai, AClosedFlushWithoutYakuCallsEvenWithoutTenpaiAfter) {
  // 123456789p and a pair of east with 23m: eleven of circles and honours, two elsewhere.
  hand(2, "123456789p11z23m");
  offer_tile(3, "1z");
  script.present = rec{.ys = 0, .value = 5, .ml = 8, .hmax = 0};
  EXPECT_EQ(PON_21, decided());  // the pon's tenpai record is all zeros
  // With a yaku already, no.
  SetUp();
  hand(2, "123456789p11z23m");
  offer_tile(3, "1z");
  script.present = rec{.ys = 2, .value = 5, .ml = 8, .hmax = 2};
  EXPECT_EQ(claim_record{}, decided());
}

TEST_F(AtTenpai, AFlushAcceptanceCountsAsAWaitOfOne) {
  // Open with a white pon: 345p 678p 99p and 23m, eleven circles and honours with the meld.
  hand(2, "34567899p23m");
  melds(2, "pon 5z");
  offer_tile(1);
  script.present = rec{.ys = 1, .value = 10, .ml = 4, .hmax = 1};
  // The low chi crosses a step on the same wait (2); the middle chi only reaches the flush rule
  // (a single wait), so its six tiles count as one and the low chi's four win.
  script.after[NAKI_CAND_CHI_LOW] = rec{.ys = 1, .value = 10, .ml = 4, .hmax = 2};
  script.after[NAKI_CAND_CHI_MIDDLE] = rec{.ys = 0, .value = 10, .ml = 6, .mt = 1};
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 30, 22}), decided());
}

TEST_F(AtTenpai, TheChoiceAmongAcceptedCalls) {
  struct Case {
    const char* name;
    const char* dora;
    int32_t ml[NAKI_CANDS];  // 0 = not accepted
    claim_record want;
  } cases[] = {
      {"the widest wait", "", {4, 0, 6, 0}, {CLAIM_CHI, 1, 0, 30, 23}},
      {"equal waits: the table's order", "", {4, 4, 4, 4}, {CLAIM_PON, 2, 0, 30, 21}},
      // 6p is dora: the pon's hand tiles hold none, the middle and low chis one each.
      {"equal waits: dora in the meld", "5p", {4, 4, 4, 4}, {CLAIM_CHI, 1, 0, 30, 23}},
      {"equal waits without the middle", "5p", {4, 4, 0, 4}, {CLAIM_CHI, 0, 0, 30, 22}},
      // 3p is dora: only the high chi uses it; on a 5p the high chi comes after the low one.
      {"the high chi's dora", "2p", {4, 4, 4, 4}, {CLAIM_CHI, 2, 0, 30, 24}},
      {"wider beats dora", "2p", {4, 5, 4, 4}, {CLAIM_CHI, 0, 0, 30, 12}},
  };
  for (const Case& k : cases) {
    SetUp();
    if (*k.dora) dora(k.dora);
    offer_tile(1);
    script.present = rec{.ys = 1, .value = 10, .ml = 2, .hmax = 0};
    for (int32_t c = 0; c < NAKI_CANDS; c++)
      if (k.ml[c] > 0) script.after[c] = rec{.ys = 1, .value = 10, .ml = k.ml[c], .hmax = 2};
    EXPECT_EQ(k.want, decided()) << k.name;
  }
}

TEST_F(AtTenpai, TheCalledTileLeavesTheRiverWhileTheCallIsJudged) {
  struct Case {
    const char* hand;
    const char* tile;
    int32_t meld_aka, claim_aka;
  } cases[] = {
      {"345067p234m789s1s", "5p", 1, 1},  // both fives go in, the red one among them
      {"345567p234m789s1s", "0p", 1, 0},  // the red discard itself
      {"345567p234m789s1s", "5p", 0, 0},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    offer_tile(3, k.tile);
    script.present = rec{.ys = 1, .value = 10, .ml = 4, .hmax = 1};
    script.after[NAKI_CAND_PON] = rec{.ys = 1, .value = 10, .ml = 3, .hmax = 3};
    EXPECT_EQ((claim_record{CLAIM_PON, 0, k.claim_aka, 30, 21}), decided()) << k.hand << k.tile;
    EXPECT_EQ(k.meld_aka, script.meld_aka[NAKI_CAND_PON]) << k.hand << k.tile;
    EXPECT_EQ(0, script.river_hai[NAKI_CAND_PON]) << k.hand << k.tile;
    EXPECT_EQ(15, seat_kawa[3].hai[seat_kawa[3].count - 1]);  // and is back afterwards
  }
}

TEST_F(AtTenpai, Gates) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"folding fully", [] { seat(2).ai_flag = AI_FLAG_BETAORI; }},
      {"a claim made", [] { seat(2).claim = CLAIM_RON; }},
      {"four concealed triplets without a full yaku", [] { seat(2).ai_yaku = AI_YAKU_SUUANKOU; }},
  };
  for (const Case& k : cases) {
    SetUp();
    offer_tile(3);
    script.present = rec{.ys = 1, .value = 10, .ml = 4, .hmax = 1};
    script.after[NAKI_CAND_PON] = rec{.ys = 1, .value = 10, .ml = 3, .hmax = 3};
    k.apply();
    const claim_record before = claim_of(2);
    EXPECT_EQ(before, decided()) << k.name;
    EXPECT_EQ(0, script.after_calls[NAKI_CAND_PON]) << k.name;
  }
  // One-shanten: nothing is evaluated.
  SetUp();
  hand(2, "345567p234m78s13z");
  offer_tile(3);
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_EQ(0, script.present_calls);
}

TEST_F(AtTenpai, TheFirstGoAroundWritesItsLineOnceAndDoesNotCall) {
  hand(2, "345567p234m789s1s");
  seat_kawa[2] = kawa{};
  kyoku_interrupted = 0;
  offer_tile(3);
  script.present = rec{.ys = 1, .value = 10, .ml = 4, .hmax = 1};
  script.after[NAKI_CAND_PON] = rec{.ys = 1, .value = 10, .ml = 3, .hmax = 3};
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_EQ(claim_record{}, decided());
  EXPECT_EQ(std::vector<std::string>{"・テンパイ、地和の可能性があるので第1ツモまでは鳴かない"}, lines(2));
  EXPECT_EQ(0, script.present_calls);
  // Once the go-around is interrupted the call is judged.
  kyoku_interrupted = 1;
  EXPECT_EQ(PON_21, decided());
}

}  // namespace

namespace {

using namespace ai_test;

TEST(AtTenpaiLive, EveryRecordIsPutBackAfterTheCallsWereTried) {
  reset_table();
  dora("4p");
  river(0, "1z 9m 2p");
  river(3, "9s 8m! 7z");
  riichi(3);
  river(2, "9m 1p");
  river(1, "1m 4z");
  hand(2, "345067p234m789s1s");
  offer(1, "5p");
  analyze_claim(2);
  seat(2).ai_flag = AI_FLAG_PUSH;
  yomi_count_visible();
  yomi_update();
  static int evaluations;
  evaluations = 0;
  naki_sim_evaluate = [](int32_t code, int32_t silent) {
    evaluations++;
    ai_tenpai_form_decide(code, silent);
  };
  const table_image before = table_image::now(2);
  ai_naki_at_tenpai(2);
  EXPECT_EQ(5, evaluations);  // the hand as it stands, the pon and the three chis
  EXPECT_TRUE(before.bytes == table_image::now(2).bytes);
  EXPECT_EQ(DISCARD_NONE, seat_tehai[2].discard_slot);
  ai_naki_reset();
}

}  // namespace
