// Claims around value tiles: the value pair (and its all-last form), the dora pair beside a
// value set, the call that widens the acceptance, the value tile of an open hand and the
// further value tile.
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/ai_naki/claim_rule_fixture.h"

namespace {

using namespace ai_test;

using strings = std::vector<std::string>;

// Every loop below calls the fixture's SetUp() again at the top of each case, so a case starts
// from the fixture's state and not from what the previous case left behind.
class Yakuhai : public ClaimRuleTest {};

// ---- The value pair, closed, before the last hand ----

TEST_F(Yakuhai, PairPonByTheFlagSteps) {
  // One row per scenario: the message printed on failure, the discarded tile, a tweak applied
  // after the shared defaults, and the claim kind expected from seat 2.
  struct Case {
    const char* name;
    const char* tile;
    // A captureless lambda converts to this function pointer. It runs last inside the run
    // callback, so it can override any default set there.
    void (*fix)();
    int32_t claim;
  } cases[] = {
      // Seat 2 deals: the east is its double wind.
      {"the double wind", "1z", [] {}, CLAIM_PON},
      {"win-first with two pairs", "5z", [] { ai_analysis.toitsu_count = 2; }, CLAIM_PON},
      {"far ahead clears it",
       "5z",
       [] {
         // Two pairs alone give the pon (previous row), so the 41001 points are what clears it
         // here.
         ai_analysis.toitsu_count = 2;
         seat(2).ten = 41001;
       },
       CLAIM_NONE},
      {"the double wind far ahead, no dora",  // cleared and not set again
       "1z", [] { seat(2).ten = 41001; }, CLAIM_NONE},
      {"no win-first policy", "1z", [] { seat(2).ai_agari_first = 0; }, CLAIM_NONE},
      {"open", "1z", [] { seat(2).naki_open = 1; }, CLAIM_NONE},
  };
  // The defaults in the callback are win-first on, no single or edge-wait shapes, and one pair.
  // Each row changes only what its name says.
  for (const Case& k : cases) {
    SetUp();
    round(BAKAZE_TON, 2);
    hand(2, "11z55z234m67p13s89s");
    // The second argument of run() picks the discarding seat. Seat 1 discards the tile that seat 2
    // might claim.
    const claim_record c = run(ai_naki_yakuhai_pair_pon, 1, k.tile, [&] {
      seat(2).ai_agari_first = 1;
      ai_analysis.shape_single = 0;
      ai_analysis.shape_penchan = 0;
      ai_analysis.toitsu_count = 1;
      k.fix();
    });
    EXPECT_EQ(k.claim, c.claim) << k.name;
    // The full record is compared only when a pon is expected. A refused claim is checked on its
    // claim kind alone.
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 7010, 10}), c) << k.name;
    }
  }
}

TEST_F(Yakuhai, PairPonNeverInTheLastHand) {
  // South round with seat 3 dealing, which the next test calls the last hand. Even win-first with
  // two pairs gets no claim from the ordinary pair rule.
  round(BAKAZE_NAN, 3, 0, 0, 0);
  hand(2, "11z55z234m67p13s89s");
  EXPECT_EQ(claim_record{}, run(ai_naki_yakuhai_pair_pon, 1, "5z", [] {
              seat(2).ai_agari_first = 1;
              ai_analysis.toitsu_count = 2;
            }));
}

// Seat 2 is the claimer. For example, in the "middle, just ahead of one" row it holds 25500, 500
// above seat 1's 25000. In the last row seat 0 leads it by 36000 - 27000 = 9000.
TEST_F(Yakuhai, AllLastPairPonByStanding) {
  struct Case {
    const char* name;
    int32_t ten[4];
    int32_t claim;
  } cases[] = {
      {"first", {25000, 25000, 26000, 24000}, CLAIM_PON},
      {"last", {25000, 25000, 20000, 24000}, CLAIM_NONE},
      {"middle, just ahead of one", {30000, 25000, 25500, 24000}, CLAIM_PON},
      {"middle, far from both", {30000, 25000, 27000, 22000}, CLAIM_NONE},
      {"middle, someone 8000 and more ahead", {36000, 20000, 27000, 24000}, CLAIM_PON},
  };
  for (const Case& k : cases) {
    SetUp();
    round(BAKAZE_NAN, 3, 0, 0, 0);  // the north deals the last hand
    for (int32_t s = 0; s < 4; s++) points(s, k.ten[s]);
    hand(2, "55z234m67p13s8s");
    // The chi makes the hand open before the all-last variant is asked about the 5z.
    melds(2, "chi 2s");
    EXPECT_EQ(k.claim, run(ai_naki_yakuhai_pair_pon_oorasu, 0, "5z").claim) << k.name;
  }
}

// ---- The dora pair beside a value set ----

TEST_F(Yakuhai, DoraPairPonBesideAValueSet) {
  struct Case {
    const char* hand;
    claim_record want;
    // The explanation lines that the rule is expected to write for seat 2, compared exactly and in
    // order.
    strings lines;
  } cases[] = {
      {"1223m555z67p358s9p",
       {CLAIM_PON, 2, 0, 7040, 20},
       {"・1,2,2,3で2がドラ。状況によっては1枚捨ててドラ1になる",
        "　それなら鳴いてドラ3を確定させ、あがりを目指していく"}},
      {"12234m555z67p38s9p", {}, {}},  // the 4 is there: no row
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    dora("1m");
    // The value-tile plan is set in the callback, so it holds while the rule is being evaluated.
    EXPECT_EQ(k.want, run(ai_naki_yakuhai_dora_pon, 1, "2m", [] { seat(2).ai_yaku = AI_YAKU_YAKUHAI; }))
        << k.hand;
    EXPECT_EQ(k.lines, lines(2)) << k.hand;
  }
}

// ---- Same shanten, more acceptance ----

TEST_F(Yakuhai, BetterUkeireChiOrNothing) {
  struct Case {
    const char* name;
    // d is the discarding seat. Seat 0 is the row named the opposite seat, and it gets no chi.
    int32_t d;
    int32_t shanten;
    claim_record want;
    strings lines;
  } cases[] = {
      {"the chi 4-5-6 of 4-5-6-7", 1, 1, {CLAIM_CHI, 2, 0, 7050, 100},
       {"・シャンテン数は変わらないが、受け入れ牌数が良くなるのでチーする"}},
      {"from the opposite seat", 0, 1, {}, {}},
      {"two from tenpai", 1, 2, {}, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, "12m45m4567p78s");
    melds(2, "pon 5z");
    // Copied so the callback can capture the shanten by value with [=].
    const int32_t shanten = k.shanten;
    EXPECT_EQ(k.want, run(ai_naki_better_ukeire, k.d, "6p", [=] {
                seat(2).ai_agari_first = 1;
                ai_analysis.shanten_best = shanten;
              })) << k.name;
    EXPECT_EQ(k.lines, lines(2)) << k.name;
  }
}

// The honour pair beside a 4-4-5-6 block, with shape_112 set, yields a pon carrying sub-code 300.
// The chi case above carries 100.
TEST_F(Yakuhai, BetterUkeirePonOfAnHonourPairBesideA211) {
  hand(2, "12m45m22z4456p");
  melds(2, "pon 5z");
  EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 7050, 300}), run(ai_naki_better_ukeire, 0, "2z", [] {
              seat(2).ai_agari_first = 1;
              ai_analysis.shanten_best = 1;
              ai_analysis.shape_112 = 1;
            }));
  EXPECT_EQ((strings{"・シャンテン数は変わらないが、受け入れ牌数が良くなるのでポンする"}), lines(2));
}

// ---- Value tiles of an open hand ----

TEST_F(Yakuhai, TilePonOnlyForAnOpenHand) {
  struct Case {
    const char* name;
    const char* melds;
    void (*fix)();
    int32_t claim;
  } cases[] = {
      {"open", "chi 2s", [] {}, CLAIM_PON},
      {"closed", "", [] {}, CLAIM_NONE},
      // The value-tile plan's closed route: win-first, early, two from tenpai; still nothing.
      {"closed on the value-tile plan",
       "",
       [] {
         seat(2).ai_yaku = AI_YAKU_YAKUHAI;
         seat(2).ai_agari_first = 1;
         ai_analysis.shanten_best = 2;
       },
       CLAIM_NONE},
  };
  for (const Case& k : cases) {
    SetUp();
    // An empty meld text selects the closed hand, whose loose tiles take the place of the chi.
    if (k.melds[0] != 0) {
      hand(2, "55z234m67p13s8s");
      melds(2, k.melds);
    } else {
      hand(2, "55z234m67p13s89s2p");
    }
    const claim_record c = run(ai_naki_yakuhai_tile_pon, 0, "5z", k.fix);
    EXPECT_EQ(k.claim, c.claim) << k.name;
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 7110, 10}), c);
    }
  }
}

TEST_F(Yakuhai, ExtraValuePonByScoringStep) {
  struct Case {
    int32_t meld_dora;  // current han = the one value set + these
    int32_t claim;
  } cases[] = {{0, CLAIM_NONE}, {1, CLAIM_PON}, {2, CLAIM_PON}, {3, CLAIM_NONE}, {4, CLAIM_PON}};
  for (const Case& k : cases) {
    SetUp();
    hand(2, "66z234m67p13s8s");
    melds(2, "pon 5z");
    const int32_t md = k.meld_dora;
    // Setting the meld's dora_count directly stands for the extra han, without putting dora tiles
    // into the hand.
    const claim_record c = run(ai_naki_extra_yakuhai_pon, 0, "6z", [=] { seat_naki[2].dora_count = md; });
    EXPECT_EQ(k.claim, c.claim) << "current han " << 1 + k.meld_dora;
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 7120, 10}), c);
    }
  }
}

TEST_F(Yakuhai, ExtraValuePonInTheLastHandReadsTheDealersPoints) {
  // Seat 2 deals the last hand with three han: a win is worth 5800 to it.
  struct Case {
    int32_t ten;
    int32_t claim;
  } cases[] = {{19300, CLAIM_NONE}, {19100, CLAIM_PON}};
  for (const Case& k : cases) {
    SetUp();
    round(BAKAZE_NAN, 2, 0, 0, 3);
    points(2, k.ten);
    hand(2, "66z234m67p13s8s");
    melds(2, "pon 5z");
    EXPECT_EQ(k.claim,
              run(ai_naki_extra_yakuhai_pon, 0, "6z", [] { seat_naki[2].dora_count = 2; }).claim)
        << k.ten;
  }
}

TEST_F(Yakuhai, BetterUkeireNeedsAValueSet) {
  hand(2, "12m45m4567p78s");
  // This is the same hand and shanten as the first acceptance chi, but with a chi of 7s instead of
  // the 5z pon. With no value set, nothing is claimed.
  melds(2, "chi 7s");
  EXPECT_EQ(claim_record{}, run(ai_naki_better_ukeire, 1, "6p", [] {
              seat(2).ai_agari_first = 1;
              ai_analysis.shanten_best = 1;
            }));
}

// ---- The empty member ----

TEST_F(Yakuhai, TheEmptyMemberDoesNothing) {
  hand(2, "55z234m67p13s89s2p");
  // Besides the empty record, the rule must write no explanation line for the claimer.
  EXPECT_EQ(claim_record{}, run(ai_naki_empty, 1, "5z"));
  EXPECT_TRUE(lines(2).empty());
}

}  // namespace
