// Open kans on another seat's discard: the fourth kan toward the four-kan abortive draw, the
// kan of an open hand on an isolated tile, and the han-to-points table they read.
#include "ai/naki/naki.h"
#include "ai/naki/naki_terms.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

TEST(HanPoints, TheTableByHanForNonDealerAndDealer) {
  const int32_t ko[14] = {0,     1000,  2000,  3900,  7700,  8000,  12000,
                          12000, 16000, 16000, 16000, 24000, 24000, 32000};
  const int32_t oya_row[14] = {0,     1500,  2900,  5800,  11600, 12000, 18000,
                               18000, 24000, 24000, 24000, 36000, 36000, 48000};
  for (int32_t h = 0; h <= 13; h++) {
    EXPECT_EQ(ko[h], naki_han_points(h, 0)) << h;
    EXPECT_EQ(oya_row[h], naki_han_points(h, 1)) << h;
  }
  // Above 13 han reads the yakuman entry; below 0 nothing.
  EXPECT_EQ(32000, naki_han_points(20, 0));
  EXPECT_EQ(48000, naki_han_points(20, 1));
  EXPECT_EQ(0, naki_han_points(-3, 0));
}

// ---- Toward the four-kan abortive draw ----

// Seat 2 holds three 5m and two kans of its own; seat 3 made the third kan on the table.
class KanForSuukan : public AiTest {
 protected:
  int32_t flag_after_analysis = 0;  // the stance the fold policy gave the seat
  void SetUp() override {
    AiTest::SetUp();
    wall(70, 3);
    hand(2, "555m13p79s");
    melds(2, "ankan 2s, minkan 7p");
    hand(3, "123m456p789s1z");
    melds(3, "minkan 4z");
    points(2, 30000);
  }
  claim_record offered_by(int32_t d) {
    offer(d, "5m");
    analyze_claim(2);
    flag_after_analysis = seat(2).ai_flag;
    ai_naki_kan_for_suukan(2);
    return claim_of(2);
  }
};

TEST_F(KanForSuukan, TheLeaderCallsTheFourthKanAndFolds) {
  seat(2).ai_flag = AI_FLAG_BETAORI;  // a folding seat calls it as well
  const claim_record c = offered_by(1);
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 120, 10}), c);  // from the previous seat
  EXPECT_EQ(AI_FLAG_ORI, seat(2).ai_flag);
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(KanForSuukan, TheVariantIsWhereTheDiscarderSits) {
  EXPECT_EQ(0, offered_by(3).variant);  // the next seat
  EXPECT_EQ(1, offered_by(0).variant);  // the seat opposite
}

TEST_F(KanForSuukan, Refusals) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"behind", [] { points(1, 30001); }},
      {"three own kans", [] { melds(2, "ankan 9m"); }},
      {"two kans on the table", [] { kan_count = 2; }},
      {"four kans already", [] { kan_count = 4; }},
      {"the four-kan draw off", [] { rule.suukan_sanra = 0; }},
      {"two copies", [] { hand(2, "55m1m13p79s"); }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.apply();
    EXPECT_EQ(claim_record{}, offered_by(1)) << k.name;
    EXPECT_EQ(flag_after_analysis, seat(2).ai_flag) << k.name << ": a refusal leaves the stance alone";
  }
}

TEST_F(KanForSuukan, ASeatWhoseClaimIsMadeIsLeftAlone) {
  offer(1, "5m");
  analyze_claim(2);
  seat(2).claim = CLAIM_RON;
  ai_naki_kan_for_suukan(2);
  EXPECT_EQ((claim_record{CLAIM_RON, 0, 0, 0, 0}), claim_of(2));
  EXPECT_EQ(AI_FLAG_PUSH, seat(2).ai_flag);
}

TEST_F(KanForSuukan, ATieCountsAsLeading) {
  points(1, 30000);
  EXPECT_EQ(CLAIM_KAN, offered_by(1).claim);
}

TEST_F(KanForSuukan, BehindItCallsWhenAnotherSeatShowsThreeMeldDora) {
  points(1, 31000);
  dora("3z");  // the north is dora: seat 3's kan of it holds four
  EXPECT_EQ(CLAIM_KAN, offered_by(1).claim);
  EXPECT_GE(seat_naki[3].dora_count, 3);
}

// ---- The kan of an open hand ----

// Seat 2, open with a chi, holds three 5m and nothing near them; everyone at 25000 (seat 2 is
// last-equal, rank 4), East round.
class MinkanOpenHand : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    hand(2, "555m9m13s46p77z");
    melds(2, "chi 1p");
  }
  claim_record offered(const char* tile = "5m", int32_t d = 1, int32_t yaku = AI_YAKU_NONE) {
    offer(d, tile);
    analyze_claim(2);
    seat(2).ai_yaku = yaku;
    seat(2).ai_flag = AI_FLAG_PUSH;
    ai_naki_minkan_open_hand(2);
    return claim_of(2);
  }
};

TEST_F(MinkanOpenHand, AnIsolatedTripletInAnOpenHand) {
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 40, 0}), offered());
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(MinkanOpenHand, AClosedHandNeverCalls) {
  seat_naki[2] = naki{};
  seat(2).naki_open = seat(2).naki_count = 0;
  hand(2, "555m9m13s46p77z123p");
  EXPECT_EQ(claim_record{}, offered());
}

TEST_F(MinkanOpenHand, ATileWithANeighbourIsRefused) {
  hand(2, "4445m13s46p77z");
  EXPECT_EQ(claim_record{}, offered("4m"));
  hand(2, "4446m13s46p77z");  // two ranks away as well
  EXPECT_EQ(claim_record{}, offered("4m"));
  hand(2, "2444m13s46p77z");
  EXPECT_EQ(claim_record{}, offered("4m"));
}

TEST_F(MinkanOpenHand, AnHonourIsNeverRefusedForItsNeighbours) {
  hand(2, "555z6z13s46p79m");
  EXPECT_EQ(CLAIM_KAN, offered("5z").claim);
}

TEST_F(MinkanOpenHand, StanceAndStandingRefusals) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"first with 30000", [] { points(2, 30000); }},
      {"a win makes it first", [] { points(2, 29500); }},
      {"riichi elsewhere when not last",
       [] {
         points(2, 26000);
         riichi(3);
       }},
      {"far from tenpai when not last",
       [] {
         points(2, 26000);
         hand(2, "555m9m1s5s46p27z");
       }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.apply();
    EXPECT_EQ(claim_record{}, offered()) << k.name;
  }
  SetUp();
  offer(1, "5m");
  analyze_claim(2);
  for (int32_t flag : {AI_FLAG_ORI, AI_FLAG_BETAORI, AI_FLAG_KEISHIKI_TENPAI}) {
    seat(2).ai_flag = flag;
    ai_naki_minkan_open_hand(2);
    EXPECT_EQ(CLAIM_NONE, seat(2).claim) << flag;
  }
}

TEST_F(MinkanOpenHand, LastPlaceIsNotStoppedByRiichiOrShanten) {
  riichi(3);
  hand(2, "555m9m1s5s46p27z");  // three from tenpai
  points(2, 20000);
  EXPECT_EQ(CLAIM_KAN, offered().claim);
}

TEST_F(MinkanOpenHand, PlanRefusals) {
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_SOMETE));
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_SANGEN));
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_TSUUIISOU));
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_SUUSHII));
  // All simples and value tiles need a pair beside.
  hand(2, "555m9m13s46p57z");
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_TANYAO));
  EXPECT_EQ(claim_record{}, offered("5m", 1, AI_YAKU_YAKUHAI));
  // Terminals: only the terminals-only plan refuses.
  hand(2, "555m9m13s46p77z");
  offer(1, "5m");
  analyze_claim(2);
  seat(2).ai_yaku = AI_YAKU_ROUTOU;
  seat(2).ai_yaku_sub = 1;
  ai_naki_minkan_open_hand(2);
  EXPECT_EQ(CLAIM_NONE, seat(2).claim);
  seat(2).ai_yaku_sub = 0;
  ai_naki_minkan_open_hand(2);
  EXPECT_EQ(CLAIM_KAN, seat(2).claim);
}

TEST_F(MinkanOpenHand, AValueTileWithoutAValueMeldIsLeftForThePon) {
  hand(2, "555z9m13s46p77m");
  EXPECT_EQ(claim_record{}, offered("5z", 1, AI_YAKU_YAKUHAI));
  melds(2, "pon 6z");
  hand(2, "555z9m13s77m");
  EXPECT_EQ(CLAIM_KAN, offered("5z", 1, AI_YAKU_YAKUHAI).claim);
}

TEST_F(MinkanOpenHand, EarlyTooMuchDoraIsKeptQuiet) {
  dora("8m");  // the 9m is dora
  hand(2, "555m99m13s46p7z");
  EXPECT_EQ(CLAIM_KAN, offered().claim);  // two dora
  hand(2, "555m999m13s46p");
  EXPECT_EQ(claim_record{}, offered());  // three
  round(BAKAZE_SHA, 0);                  // no such limit from the west round on
  points(0, 40000);                      // (where a win would not yet make it first)
  EXPECT_EQ(CLAIM_KAN, offered().claim);
}

TEST_F(MinkanOpenHand, TheWinValueStopsAtTheYakumanEntry) {
  round(BAKAZE_SHA, 0);  // the west round: no early value limit
  points(0, 40000);
  for (const auto& [ten, calls] : {std::pair{7999, true}, std::pair{8001, false}}) {
    points(2, ten);
    offer(1, "5m");
    analyze_claim(2);
    seat(2).ai_yaku = AI_YAKU_NONE;
    ai_analysis.dora_own = 14;  // 15 han by the estimate, valued as 13
    ai_naki_minkan_open_hand(2);
    EXPECT_EQ(calls ? CLAIM_KAN : CLAIM_NONE, seat(2).claim) << ten;
    seat(2).claim = CLAIM_NONE;
  }
}

// The all-last kan that would fix first place on a value-tile plan needs no value set while
// three of a value tile are held, which always makes one: it never calls.
class FixFirstPlace : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    round(BAKAZE_NAN, 3, 0, 0, 0);  // the last South hand: seat 3 deals, seat 0 started
    points(2, 28800);               // + 1300 = 30100, inside 30000-30210
    points(0, 28000);
    points(1, 23000);
    points(3, 20200);
    hand(2, "555z19m19p19s1234z");  // closed, three whites, no dora
    offer(1, "5z");
    analyze_claim(2);
    seat(2).ai_yaku = AI_YAKU_YAKUHAI;
    seat(2).ai_flag = AI_FLAG_PUSH;
  }
};

TEST_F(FixFirstPlace, TheRouteNeverDecides) {
  EXPECT_GE(ai_analysis.yakuhai_sets, 1);
  ai_naki_minkan_open_hand(2);
  EXPECT_EQ(claim_record{}, claim_of(2));
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(FixFirstPlace, ItIsBuiltAsWrittenForAnAnalysisWithoutAValueSet) {
  ai_analysis.yakuhai_sets = 0;  // no real hand reaches this
  ai_naki_minkan_open_hand(2);
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 40, 100}), claim_of(2));
  EXPECT_EQ(std::vector<std::string>{"・和了1位になる得点を確定するために、大明カンをする"},
            lines(2));
  // Outside its band it leaves the decision to the gates that follow (a closed hand: none).
  seat(2).claim = CLAIM_NONE;
  points(2, 29000);  // 30300
  ai_naki_minkan_open_hand(2);
  EXPECT_EQ(CLAIM_NONE, seat(2).claim);
}

}  // namespace
