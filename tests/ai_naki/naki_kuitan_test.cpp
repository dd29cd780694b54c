// Claims for open all simples: the dora pair, the 4 or 6 chi, the five-block hand, tenpai
// without a usable win, the early pair hands and the dora chi of an open hand.
#include "ai/base/tenpai_table.h"
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/ai_naki/claim_rule_fixture.h"

namespace {

using namespace ai_test;

using strings = std::vector<std::string>;

class Kuitan : public ClaimRuleTest {};

// ---- The dora pair ----

TEST_F(Kuitan, DoraPairPonFixesThreeDoraWithItsLines) {
  struct Case {
    const char* hand;
    const char* dora;
    const char* tile;
    int32_t sub;
    strings lines;
  } cases[] = {
      {"1223m457p345s678s", "1m", "2m", 0,
       {"・1,2,2,3で2がドラ。状況によっては1枚捨ててドラ1になる",
        "　それなら鳴いてドラ3を確定させ、食いタンを狙っていく"}},
      {"7889p457m345s234s", "7p", "8p", 10,
       {"・7,8,8,9で8がドラ。状況によっては1枚捨ててドラ1になる",
        "　それなら鳴いてドラ3を確定させ、食いタンを狙っていく"}},
      {"334567p234m568s", "2p", "3p", 300, {"・鳴いてドラ3を確定させ、食いタンを狙っていく"}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    dora(k.dora);
    // From the next seat: the pon comes from any seat.
    EXPECT_EQ((claim_record{CLAIM_PON, 0, 0, 4010, k.sub}), run(ai_naki_kuitan_dora_pon, 3, k.tile))
        << k.hand;
    EXPECT_EQ(k.lines, lines(2)) << k.hand;
  }
}

TEST_F(Kuitan, DoraPairPonRefusals) {
  struct Case {
    const char* name;
    const char* dora;
    const char* tile;
    void (*fix)();
  } cases[] = {
      {"a third dora elsewhere", "1m 6s", "2m", [] {}},
      {"the discard is no dora", "2m", "3m", [] {}},
      {"an honour", "1m", "5z", [] {}},
      {"the value-tile plan", "1m", "2m", [] { seat(2).ai_yaku = AI_YAKU_YAKUHAI; }},
      {"folding", "1m", "2m", [] { seat(2).ai_flag = AI_FLAG_ORI; }},
      {"the two-han minimum", "1m", "2m", [] { honba = 5; }},
      {"open tanyao off", "1m", "2m", [] { rule.kuitan = 0; }},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, "1223m457p345s678s");
    dora(k.dora);
    EXPECT_EQ(claim_record{}, run(ai_naki_kuitan_dora_pon, 3, k.tile, k.fix)) << k.name;
    EXPECT_TRUE(lines(2).empty()) << k.name;
  }
}

TEST_F(Kuitan, DoraPairPonNeverWithATerminalKan) {
  hand(2, "1223m457p345s");
  melds(2, "ankan 9s");
  dora("1m");
  EXPECT_EQ(claim_record{}, run(ai_naki_kuitan_dora_pon, 3, "2m"));
}

// ---- The 4 or 6 chi onto a bare two ----

TEST_F(Kuitan, ChiFourOrSixOntoTheBareTwo) {
  struct Case {
    const char* hand;
    const char* tile;
    int32_t d;
    claim_record want;
  } cases[] = {
      {"23m88m568p2347s5z9s", "4m", 1, {CLAIM_CHI, 2, 0, 4020, 10}},
      {"78m22m245p3456s5z1s", "6m", 1, {CLAIM_CHI, 0, 0, 4020, 110}},
      {"23m88m568p2347s5z9s", "4m", 3, {}},  // the next seat
      {"23m88m568p2347s5z9s", "5p", 1, {}},  // a five
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    EXPECT_EQ(k.want,
              run([](int32_t v) { ai_naki_kuitan_chi_4_6(v, 3); }, k.d, k.tile)) << k.hand << k.tile;
  }
}

TEST_F(Kuitan, ChiFourOrSixNeverOneFromTenpaiOrTenpai) {
  for (int32_t shanten : {1, 0}) {
    SetUp();
    hand(2, "23m88m568p2347s5z9s");
    EXPECT_EQ(claim_record{}, run([](int32_t v) { ai_naki_kuitan_chi_4_6(v, 3); }, 1, "4m",
                                  [=] { ai_analysis.shanten_best = shanten; }))
        << shanten;
  }
}

TEST_F(Kuitan, ChiFourOrSixDoraThresholdBySeasonAndSight) {
  // One dora (the 5p) and no win-first policy: the threshold of 3 holds unless lifted.
  struct Case {
    const char* name;
    void (*fix)();
    int32_t claim;
  } cases[] = {
      {"east, 25000: lifted", [] {}, CLAIM_CHI},
      {"south: it stands", [] { bakaze = BAKAZE_NAN; }, CLAIM_NONE},
      {"south, three copies seen: lifted",
       [] {
         bakaze = BAKAZE_NAN;
         seen_public[4] = 3;
       },
       CLAIM_CHI},
      {"east below 20000: it stands", [] { seat(2).ten = 19000; }, CLAIM_NONE},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, "23m88m568p2347s5z9s");
    dora("4p");
    const claim_record c = run([](int32_t v) { ai_naki_kuitan_chi_4_6(v, 3); }, 1, "4m", [&] {
      seat(2).ai_agari_first = 0;
      k.fix();
    });
    EXPECT_EQ(k.claim, c.claim) << k.name;
  }
}

// ---- The five-block hand ----

TEST_F(Kuitan, FiveBlockHandChiAndPonShapes) {
  struct Case {
    const char* hand;
    const char* tile;
    int32_t d;
    claim_record want;
  } cases[] = {
      // 1-6 of characters: the 7 settles two runs (its one yaochuu is the 1).
      {"123456m26p567s33s", "7m", 1, {CLAIM_CHI, 2, 0, 4030, 0}},
      // A loose 9 and a bare 3-4: the 2 makes the run.
      {"34m9m2p456p567s678s", "2m", 1, {CLAIM_CHI, 0, 0, 4030, 200}},
      // The same from the opposite seat: no chi, and no pair to pon.
      {"34m9m2p456p567s678s", "2m", 0, {}},
      // A loose 9 and an isolated pair of 5s: the pon.
      {"55m9m2p456p567s678s", "5m", 0, {CLAIM_PON, 1, 0, 4030, 300}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    const claim_record c = run(ai_naki_kuitan_five_blocks, k.d, k.tile, [] {
      seat(2).ai_risk = 1;  // the motive
      ai_analysis.block_count = 5;
    });
    EXPECT_EQ(k.want, c) << k.hand << " " << k.tile;
  }
}

TEST_F(Kuitan, FiveBlockHandNeedsAMotive) {
  hand(2, "123456m26p567s33s");
  const claim_record c = run(ai_naki_kuitan_five_blocks, 1, "7m", [] {
    seat(2).ai_risk = 0;
    ai_analysis.block_count = 5;
  });
  EXPECT_EQ(claim_record{}, c);
}

// ---- Tenpai without a usable win ----

TEST_F(Kuitan, NoYakuPonNeedsAPlainHonourPairAndACompletingTile) {
  struct Case {
    const char* hand;
    const char* tile;
    claim_record want;
  } cases[] = {
      // An honour pair and a pair of 4s; 1-2-3 and 4-5-6 runs: the 4s completes.
      {"44s11z234m456p678s", "4s", {CLAIM_PON, 1, 0, 4110, 10}},
      // The discard does not complete the hand.
      {"44s567s11z234m46p", "4s", {}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    const claim_record c = run(ai_naki_no_yaku_pon, 0, k.tile, [] {
      ai_tenpai_table[0] = {};
      ai_tenpai_table[0].yaku_state = 0;
    });
    EXPECT_EQ(k.want, c) << k.hand;
  }
}

TEST_F(Kuitan, NoYakuPonStandsAsideWhenTheWaitHasAYaku) {
  hand(2, "44s11z234m456p678s");
  const claim_record c = run(ai_naki_no_yaku_pon, 0, "4s", [] {
    ai_tenpai_table[0] = {};
    ai_tenpai_table[0].yaku_state = 2;
  });
  EXPECT_EQ(claim_record{}, c);
}

// A closed 1-1 of characters and the 4s pair beside three runs: tenpai on a shanpon with no
// yaku; the 4s completes it.
TEST_F(Kuitan, NoYakuKuitanWritesItsReasonOverTheGeneralDecision) {
  hand(2, "11m44s234m456p567s");
  offer(1, "4s");
  analyze_claim(2);
  ASSERT_EQ(AI_YAKU_TANYAO, seat(2).ai_yaku);
  // What the general decision alone makes of it, judged two steps from tenpai.
  ai_analysis.shanten_best += 2;
  ai_naki_by_yaku_plan(2, 4, 1, 0);
  ai_analysis.shanten_best -= 2;
  const claim_record general = claim_of(2);
  ASSERT_EQ(CLAIM_PON, general.claim);
  EXPECT_EQ(4, general.reason / 1000);
  EXPECT_NE(4120, general.reason);

  analyze_claim(2);
  ai_naki_no_yaku_kuitan(2);
  EXPECT_EQ((claim_record{CLAIM_PON, 2, 0, 4120, 0}), claim_of(2));
  EXPECT_EQ(0, ai_analysis.shanten_best) << "the raise is undone";
}

TEST_F(Kuitan, NoYakuKuitanStopsLateInTheWall) {
  struct Case {
    int32_t yama, kans;
    int32_t claim;
  } cases[] = {{110, 0, CLAIM_PON}, {111, 0, CLAIM_NONE}, {109, 1, CLAIM_PON}, {110, 1, CLAIM_NONE}};
  for (const Case& k : cases) {
    SetUp();
    hand(2, "11m44s234m456p567s");
    const claim_record c = run(ai_naki_no_yaku_kuitan, 1, "4s", [&] { wall(k.yama, k.kans); });
    EXPECT_EQ(k.claim, c.claim) << k.yama << " " << k.kans;
  }
}

TEST_F(Kuitan, NoYakuKuitanLeavesAWinWithAYakuAlone) {
  hand(2, "11m44s234m456p567s");
  const claim_record c = run(ai_naki_no_yaku_kuitan, 1, "4s", [] {
    ai_tenpai_table[0].yaku_state = 1;
    ai_tenpai_table[0].furiten = 0;
  });
  EXPECT_EQ(claim_record{}, c);
}

// ---- Early pair hands ----

TEST_F(Kuitan, FiveSimplePairsPonForAWinFirstSeat) {
  struct Case {
    const char* name;
    void (*fix)();
    int32_t claim;
  } cases[] = {
      {"win-first, early", [] {}, CLAIM_PON},
      {"no win-first policy", [] { seat(2).ai_agari_first = 0; }, CLAIM_NONE},
      {"a riichi stick on the table", [] { seat(0).riichi_stick = 1; }, CLAIM_NONE},
      {"after the eighth discard", [] { seat_kawa[2].count = 8; }, CLAIM_NONE},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, "22m55m88p33s66s4569p");
    const claim_record c = run(ai_naki_kuitan_five_simple_pairs, 0, "5m", [&] {
      seat(2).ai_agari_first = 1;
      k.fix();
    });
    EXPECT_EQ(k.claim, c.claim) << k.name;
    if (k.claim == CLAIM_PON) {
      EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 4230, 0}), c);
    }
  }
}

TEST_F(Kuitan, ThreePairsPonThrowingTheYaochuuPair) {
  // Pairs 4m, 7p and the 1s pair to throw; a bare 3-4-5-6 of bamboos is the motive.
  hand(2, "44m68m77p2p22z3456s");
  const claim_record c = run(ai_naki_kuitan_three_pairs, 0, "4m", [] {
    seat(2).ai_agari_first = 1;
    ai_analysis.block_count = 5;
    ai_analysis.toitsu_count = 3;
  });
  EXPECT_EQ((claim_record{CLAIM_PON, 1, 0, 4240, 0}), c);
}

// ---- The dora chi of an open hand ----

class DoraChi : public Kuitan {
 protected:
  claim_record offered(const char* tile, int32_t dora_own, int32_t yaku = AI_YAKU_TANYAO) {
    return run(ai_naki_chi_dora_from_kamicha, 1, tile, [=] {
      seat(2).ai_yaku = yaku;
      ai_analysis.dora_own = dora_own;
      ai_analysis.yakuhai_sets = 0;
    });
  }
};

TEST_F(DoraChi, ScoringStepDecides) {
  // An open all-simples hand with 3-3-5-5-5 of circles; the 4p is dora.
  struct Case {
    int32_t dora_own;  // before = dora_own + 1, after = before + 1
    int32_t claim;
  } cases[] = {{2, CLAIM_CHI}, {3, CLAIM_NONE}, {4, CLAIM_CHI}, {5, CLAIM_NONE}};
  for (const Case& k : cases) {
    SetUp();
    hand(2, "33555p678s79m");
    melds(2, "chi 2s");
    dora("3p");
    EXPECT_EQ(k.claim, offered("4p", k.dora_own).claim) << k.dora_own;
  }
}

TEST_F(DoraChi, PairAndTripletEitherWayRound) {
  for (const char* h : {"33555p678s79m", "33355p678s79m"}) {
    SetUp();
    hand(2, h);
    melds(2, "chi 2s");
    dora("3p");
    EXPECT_EQ((claim_record{CLAIM_CHI, 1, 0, 200, 300}), offered("4p", 2)) << h;
  }
}

TEST_F(DoraChi, RunShapeWaitMustBeAlive) {
  // 2 4 5 6 7 of characters with the 8 dora: the chi 6-7-8 leaves the 3 to wait on.
  struct Case {
    const char* name;
    void (*fix)();
    int32_t claim;
  } cases[] = {
      {"live", [] {}, CLAIM_CHI},
      {"discarded by the seat", [] { river(2, "6m"); }, CLAIM_NONE},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, "24567m678s22p");
    melds(2, "chi 2s");
    dora("7m");
    k.fix();
    const claim_record c = offered("8m", 1);
    EXPECT_EQ(k.claim, c.claim) << k.name;
    if (k.claim == CLAIM_CHI) {
      EXPECT_EQ((claim_record{CLAIM_CHI, 2, 0, 200, 0}), c);
    }
  }
}

}  // namespace
