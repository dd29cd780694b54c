// Claims for a particular yaku: the straight for a quick win, the open outside hand, the pair
// hands turned into all triplets, and the dragons and winds plans.
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/ai_naki/claim_rule_fixture.h"

namespace {

using namespace ai_test;

// Adds nothing to the claim-rule fixture; each test uses its helpers and run, which takes a rule,
// the discarding seat, the tile and an optional fix-up and returns the claim record compared
// below, empty when the rule does not call.
class YakuPlan : public ClaimRuleTest {};

// ---- The straight, for a quick win ----

TEST_F(YakuPlan, StraightChiForAQuickWin) {
  // The fix runs inside run, so it can undo what the loop set; the record's second field is the
  // chi's variant, 0 when the called tile is the lowest of the run.
  struct Case {
    const char* name;
    int32_t d;
    const char* tile;
    void (*fix)();
    claim_record want;
  } cases[] = {
      {"the previous seat's 1", 1, "1m", [] {}, {CLAIM_CHI, 0, 0, 21010, 0}},
      {"the 9 is not this rule's", 1, "9m", [] {}, {}},
      {"from the next seat", 3, "1m", [] {}, {}},
      {"from the opposite seat", 0, "1m", [] {}, {}},
      {"the two-han minimum", 1, "1m", [] { honba = 5; }, {}},
      {"no quick win wanted", 1, "1m", [] { seat(2).ten = 25000; }, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    // Seat 2 has 900 points under the hakoten rule; the case that sets 25000 in its fix removes
    // that pressure, and with it the call.
    rule.hakoten = 1;
    points(2, 900);
    // 234 567 789m is held, so a 1m from seat 1 taken with 2m 3m completes 1-9m; a 9m only makes
    // 789m again and is refused.
    hand(2, "234567789m11z58p");
    EXPECT_EQ(k.want, run(ai_naki_ittsu_chi_quick_win, k.d, k.tile, k.fix)) << k.name;
  }
}

// The chain sets naki_skip_flag for seat 2, yet this rule still writes its chi.
TEST_F(YakuPlan, StraightChiRunsUnderTheChainSkipFlag) {
  // The last hand: seat 2, closed on the straight plan and last with someone at 30000, could
  // not pass anyone with a cheap win, so the chain holds back its rules; this one still runs.
  round(BAKAZE_NAN, 3, 0, 0, 0);
  rule.hakoten = 1;
  points(0, 30000);
  points(1, 5000);
  points(3, 30000);
  points(2, 900);
  hand(2, "234567789m11z58p");
  // Forces the straight plan after the normal analysis, whatever that analysis chose.
  naki_analyze = [](int32_t seat, int32_t mode) {
    ai_analyze(seat, mode);
    seat_player[seat].ai_yaku = AI_YAKU_ITTSU;
  };
  offer(1, "1m");
  ai_naki_chain(1, 1);
  EXPECT_EQ(1, naki_skip_flag[2]);
  EXPECT_EQ((claim_record{CLAIM_CHI, 0, 0, 21010, 0}), claim_of(2));
  // The analysis hook was replaced above, so the naki state is reset before the next test.
  ai_naki_reset();
}

// ---- The open outside hand ----

TEST_F(YakuPlan, OutsideHandChiRows) {
  // The variants follow the called tile's place in the run: 3m on 12m is high (2), 1m on 23m low
  // (0), 2m on 13m middle (1), and the last field changes with it (0, 400, 200).
  struct Case {
    const char* hand;
    const char* tile;
    claim_record want;
  } cases[] = {
      {"12m789s11z99p3s", "3m", {CLAIM_CHI, 2, 0, 22010, 0}},
      {"23m789s11z99p3s", "1m", {CLAIM_CHI, 0, 0, 22010, 400}},
      {"13m789s11z99p3s", "2m", {CLAIM_CHI, 1, 0, 22010, 200}},
      {"46m789s11z99p3s", "5m", {}},  // never a 4, 5 or 6
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    // The chi of 1p opens the hand; the next test shows the same tiles refused while closed.
    melds(2, "chi 1p");
    EXPECT_EQ(k.want, run(ai_naki_chanta_chi, 1, k.tile, [] { seat(2).ai_yaku = AI_YAKU_CHANTA; }))
        << k.hand;
  }
}

TEST_F(YakuPlan, OutsideHandChiNeverClosed) {
  hand(2, "12m789s11z99p3s123p");
  EXPECT_EQ(claim_record{}, run(ai_naki_chanta_chi, 1, "3m", [] { seat(2).ai_yaku = AI_YAKU_CHANTA; }));
}

// ---- Seven pairs turned open ----

TEST_F(YakuPlan, FivePairsPonWhileNobodyDeclaresRiichi) {
  // The pon of 5m from seat 0, the seat opposite, writes variant 1; any riichi, one being declared
  // or a fold stops it.
  struct Case {
    const char* name;
    void (*fix)();
    claim_record want;
  } cases[] = {
      {"nobody in riichi", [] {}, {CLAIM_PON, 1, 0, 23200, 0}},
      {"a riichi being declared", [] { seat(3).riichi_pending = 1; }, {}},
      {"a riichi", [] { seat(1).riichi = 1; }, {}},
      {"folding", [] { seat(2).ai_flag = AI_FLAG_ORI; }, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    // Five pairs plus 4569p.
    hand(2, "22m55m88p33s66s4569p");
    EXPECT_EQ(k.want, run(ai_naki_five_pairs_pon, 0, "5m", k.fix)) << k.name;
  }
}

// ---- All triplets ----

TEST_F(YakuPlan, ToitoiPonStopsForATenpaiHandLateInTheWall) {
  struct Case {
    const char* name;
    int32_t yama;
    // Only values of 0 or more overwrite the analysed shanten.
    int32_t shanten;  // -1: as analysed
    int32_t claim;
  } cases[] = {
      {"on the way", 118, -1, CLAIM_PON},
      {"tenpai, one draw before the stop", 118, 0, CLAIM_PON},
      {"tenpai at the stop", 119, 0, CLAIM_NONE},
      {"not tenpai at the stop", 119, -1, CLAIM_PON},
  };
  // Only the tenpai hand at 119 is refused; at 118, or not tenpai at 119, the pon is still made.
  for (const Case& k : cases) {
    SetUp();
    hand(2, "55m77p22s33s4z8p");
    melds(2, "pon 9m");
    // Copied so the fix captures the case's values by value.
    const int32_t shanten = k.shanten, yama = k.yama;
    const claim_record c = run(ai_naki_toitoi_pon, 0, "7p", [=] {
      yama_pos = yama;  // after the analysis, so the wall-end stances stay out of it
      seat(2).ai_yaku = AI_YAKU_TOITOI;
      seat(2).ai_yaku_sub = 0;
      if (shanten >= 0) ai_analysis.shanten_best = shanten;
    });
    EXPECT_EQ(k.claim, c.claim) << k.name;
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 24120, 0}), c) << k.name;
    }
  }
}

// An earlier pon keeps the plan alive; an earlier chi makes the rule refuse.
TEST_F(YakuPlan, FourLivePairsPonRefusesAfterAChi) {
  struct Case {
    const char* meld;
    int32_t claim;
  } cases[] = {{"pon 9m", CLAIM_PON}, {"chi 7m", CLAIM_NONE}};
  for (const Case& k : cases) {
    SetUp();
    hand(2, "55m77p22s33s4z8p");
    melds(2, k.meld);
    const claim_record c = run(ai_naki_toitoi_four_live_pairs, 0, "7p", [] {
      seat(2).ai_yaku = AI_YAKU_TOITOI;
      // The hand is forced one step from tenpai after the analysis.
      ai_analysis.shanten_best = 1;
    });
    EXPECT_EQ(k.claim, c.claim) << k.meld;
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 24130, 0}), c);
    }
  }
}

TEST_F(YakuPlan, FivePairValuePon) {
  hand(2, "55z22m88p33s66s479p");
  // The 900 in the last field comes with the win-first stance and an ukeire of 20 set after the
  // analysis.
  EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 24240, 900}),
            run(ai_naki_toitoi_yakuhai_pon, 0, "5z", [] {
              seat(2).ai_agari_first = 1;
              ai_analysis.ukeire_best = 20;
            }));
}

// With a simple-tile hand the plain case calls only while seat 2 trails at 15000; at 25000 it
// refuses, but the three dragon pairs still call at that score.
TEST_F(YakuPlan, SixPairsHonourBranchAndPlainCase) {
  struct Case {
    const char* name;
    const char* hand;
    const char* tile;
    int32_t ten;
    claim_record want;
  } cases[] = {
      // Three dragon pairs: called although two simple pairs would refuse the plain case.
      {"dragons", "55z66z77z22m88p33s4p", "5z", 25000, {CLAIM_PON, 1, 0, 24250, 100}},
      {"plain, behind", "11z99m11p44z99s22z5p", "2z", 15000, {CLAIM_PON, 1, 0, 24250, 0}},
      {"plain, a win puts it first", "11z99m11p44z99s22z5p", "2z", 25000, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    points(2, k.ten);
    hand(2, k.hand);
    EXPECT_EQ(k.want, run(ai_naki_toitoi_six_pairs, 0, k.tile)) << k.name;
  }
}

// ---- Dragons and winds ----

TEST_F(YakuPlan, DragonsAndWindsPons) {
  struct Case {
    const char* name;
    int32_t yaku;
    const char* tile;
    int32_t shanten;  // -1: as analysed
    claim_record want;
  } cases[] = {
      {"dragons plan, a dragon", AI_YAKU_SANGEN, "5z", -1, {CLAIM_PON, 1, 0, 74020, 0}},
      {"winds plan, a wind", AI_YAKU_SUUSHII, "2z", -1, {CLAIM_PON, 1, 0, 77020, 0}},
      {"dragons plan, a wind", AI_YAKU_SANGEN, "2z", -1, {}},
      {"winds plan, a dragon", AI_YAKU_SUUSHII, "5z", -1, {}},
      {"dragons plan, tenpai", AI_YAKU_SANGEN, "5z", 0, {}},
  };
  // Each case runs both rules on a fresh table; the expected record's reason picks the one rule
  // that should call, and the other must stay silent.
  for (const Case& k : cases) {
    SetUp();
    hand(2, "55z66z7z22z44z19m1p");
    // Copied for the by-value capture in the shared fix.
    const int32_t yaku = k.yaku, shanten = k.shanten;
    const auto fix = [=] {
      seat(2).ai_yaku = yaku;
      if (shanten >= 0) ai_analysis.shanten_best = shanten;
    };
    // Each rule calls only for its own plan and tiles.
    EXPECT_EQ(k.want.reason == 74020 ? k.want : claim_record{},
              run(ai_naki_sangen_pon, 0, k.tile, fix))
        << k.name;
    // The table is rebuilt so the first rule's claim cannot carry into the second.
    SetUp();
    hand(2, "55z66z7z22z44z19m1p");
    EXPECT_EQ(k.want.reason == 77020 ? k.want : claim_record{},
              run(ai_naki_suushii_pon, 0, k.tile, fix))
        << k.name;
  }
}

}  // namespace
