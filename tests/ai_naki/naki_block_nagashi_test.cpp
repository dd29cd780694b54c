// The last rules of the claim chain: the open kan toward four kans, and the chi or pon near the
// wall's end that spoils another seat's nagashi mangan.
#include "ai/naki/naki.h"
#include "ai/policy/policy.h"
#include "state/yaku.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// Seat 2's melds replaced by these.
void melds_of_2(const char* text) {
  seat_naki[2] = naki{};
  seat(2).naki_count = seat(2).naki_open = 0;
  melds(2, text);
}

// ---- Toward four kans ----

// Seat 2 holds three 5m and two kans of its own; two kans are on the table.
class KanSuukantsu : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    wall(70, 2);
    hand(2, "555m13p79s");
    melds(2, "ankan 2s, minkan 7p");
  }
  claim_record offered_by(int32_t d) {
    offer(d, "5m");
    analyze_claim(2);
    seat(2).ai_flag = AI_FLAG_PUSH;
    ai_naki_kan_suukantsu(2);
    return claim_of(2);
  }
};

TEST_F(KanSuukantsu, TwoKansCallTheThirdWhateverTheDiscarder) {
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 84020, 10}), offered_by(1));
  SetUp();
  EXPECT_EQ((claim_record{CLAIM_KAN, 1, 0, 84020, 10}), offered_by(0));
  SetUp();
  EXPECT_EQ((claim_record{CLAIM_KAN, 0, 0, 84020, 10}), offered_by(3));
  EXPECT_TRUE(lines(2).empty());
}

TEST_F(KanSuukantsu, ThreeKansCallTheFourthEvenWithThreeOnTheTable) {
  hand(2, "555m1p");
  melds_of_2("ankan 2s, minkan 7p, ankan 9m");
  wall(70, 3);
  EXPECT_EQ((claim_record{CLAIM_KAN, 2, 0, 84020, 10}), offered_by(1));
}

TEST_F(KanSuukantsu, NoCall) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"two own kans and three on the table", [] { wall(70, 3); }},
      {"four kans made", [] { wall(70, 4); }},
      {"one kan", [] { melds_of_2("ankan 2s"); }},
      {"two pons and no kan", [] { melds_of_2("pon 2s, pon 7p"); }},
      {"two copies", [] { hand(2, "55m134p79s"); }},
      {"four copies", [] { hand(2, "5555m3p79s"); }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.apply();
    EXPECT_EQ(claim_record{}, offered_by(1)) << k.name;
  }
}

TEST_F(KanSuukantsu, AFoldingSeatOrAClaimMadeStandsAside) {
  offer(1, "5m");
  analyze_claim(2);
  seat(2).ai_flag = AI_FLAG_ORI;
  ai_naki_kan_suukantsu(2);
  EXPECT_EQ(claim_record{}, claim_of(2));
  seat(2).ai_flag = AI_FLAG_PUSH;
  seat(2).claim = CLAIM_PON;
  ai_naki_kan_suukantsu(2);
  EXPECT_EQ((claim_record{CLAIM_PON, 0, 0, 0, 0}), claim_of(2));
}

// ---- The nagashi-mangan block ----

constexpr const char* BLOCK = "・他家が流し満貫の可能性があるので、鳴いて阻止する";

// Seat 1 (before seat 2) has thrown only terminals and honours; 14 draws are left.
class BlockNagashi : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    river(1, "1m 9p 1z");
    river(0, "5m");
    hand(2, "23s147m258p369p57z");
    wall(108);
  }
  claim_record offered(int32_t d, const char* tile) {
    offer(d, tile);
    analyze_claim(2);
    ai_naki_block_nagashi(2);
    return claim_of(2);
  }
};

TEST_F(BlockNagashi, ChiAndPonShapes) {
  struct Case {
    const char* hand;
    int32_t d;
    const char* tile;
    claim_record want;
  } cases[] = {
      {"23s147m258p369p57z", 1, "1s", {CLAIM_CHI, 0, 0, 61900, 0}},
      {"23456s147m258p57z", 1, "1s", {CLAIM_CHI, 0, 0, 61900, 10}},
      {"78s147m258p369p57z", 1, "9s", {CLAIM_CHI, 2, 0, 61900, 100}},
      {"45678s147m258p57z", 1, "9s", {CLAIM_CHI, 2, 0, 61900, 110}},
      // 2 3 with the 4 as well: neither chi row; no pair either.
      {"234s147m258p369p5z", 1, "1s", {}},
      // 2 3 4 5 6 7: the long row wants the 7 absent.
      {"234567s147m258p5z", 1, "1s", {}},
      {"11s147m258p369p57z", 1, "1s", {CLAIM_PON, 2, 0, 61900, 200}},
      {"11s147m258p369p57z", 3, "1s", {CLAIM_PON, 0, 0, 61900, 200}},
      {"9s147m258p369p557z", 1, "5z", {CLAIM_PON, 2, 0, 61900, 200}},
      // Only the previous seat's tile is a chi; three copies make no pon.
      {"23s147m258p369p57z", 3, "1s", {}},
      {"111s147m258p369p5z", 1, "1s", {}},
  };
  for (const Case& k : cases) {
    SetUp();
    hand(2, k.hand);
    if (k.d == 3) river(3, "9m 1z");
    const claim_record got = offered(k.d, k.tile);
    EXPECT_EQ(k.want, got) << k.hand << " " << k.tile;
    if (k.want.claim != 0)
      EXPECT_EQ(std::vector<std::string>{BLOCK}, lines(2)) << k.hand;
    else
      EXPECT_TRUE(lines(2).empty()) << k.hand;
  }
}

TEST_F(BlockNagashi, WallPositionsAndTheTenpaiSeat) {
  struct Case {
    int32_t yama_pos, kans;
    bool tenpai;
    bool calls;
  } cases[] = {
      {107, 0, false, false}, {108, 0, false, true},  {106, 1, false, false},
      {107, 1, false, true},  {121, 0, false, true},  {119, 0, true, true},
      {120, 0, true, false},  {118, 1, true, true},   {119, 1, true, false},
  };
  for (const Case& k : cases) {
    SetUp();
    // Tenpai on 1s-4s with a pair of 9m to pon; otherwise a loose hand with the same pair.
    hand(2, k.tenpai ? "99m23s123m456p789p" : "99m23s147m258p36p5z");
    wall(k.yama_pos, k.kans);
    const claim_record got = offered(1, "9m");
    EXPECT_EQ(k.calls ? (claim_record{CLAIM_PON, 2, 0, 61900, 200}) : claim_record{}, got)
        << k.yama_pos << " " << k.kans << " " << k.tenpai;
  }
}

TEST_F(BlockNagashi, TheRiverMustStillQualify) {
  struct Case {
    const char* name;
    void (*apply)();
  } cases[] = {
      {"a simple thrown", [] { river(1, "1m 5p 1z"); }},
      {"a discard called away", [] { river(1, "1m 9p^ 1z"); }},
      {"nagashi mangan off", [] { yaku_table[YAKU_NAGASHI_MANGAN].enabled = 0; }},
  };
  for (const Case& k : cases) {
    SetUp();
    k.apply();
    EXPECT_EQ(claim_record{}, offered(1, "1s")) << k.name;
  }
  SetUp();
  hand(2, "34s147m258p369p57z");
  EXPECT_EQ(claim_record{}, offered(1, "2s"));  // a simple is never blocked
}

TEST_F(BlockNagashi, TheLastHandCountsWhoStaysBehind) {
  struct Case {
    int32_t oya, chiicha;
    int32_t ten[4];
    claim_record want;
    const char* line;
  } cases[] = {
      // Above all three after paying: no call.
      {3, 0, {15000, 20000, 40000, 25000}, {}, "・オーラス。他家が流し満貫でも、1位で終局するので無視する"},
      // Above the seat left over only.
      {3, 0, {15000, 20000, 25000, 30000}, {}, "・オーラス。他家が流し満貫でも、3位以内で終局するので無視する"},
      // Above nobody: the block.
      {3, 0, {15000, 20000, 10000, 30000}, {CLAIM_CHI, 0, 0, 61900, 0}, BLOCK},
      // v deals: the standing is not counted.
      {2, 3, {15000, 20000, 40000, 25000}, {CLAIM_CHI, 0, 0, 61900, 0}, BLOCK},
      // d deals: likewise.
      {1, 2, {15000, 20000, 40000, 25000}, {CLAIM_CHI, 0, 0, 61900, 0}, BLOCK},
  };
  for (const Case& k : cases) {
    SetUp();
    round(1, k.oya, 0, 0, k.chiicha);
    for (int32_t s = 0; s < 4; s++) points(s, k.ten[s]);
    EXPECT_EQ(k.want, offered(1, "1s")) << k.line;
    EXPECT_EQ(std::vector<std::string>{k.line}, lines(2));
  }
}

TEST_F(BlockNagashi, TheDiscarderComparisonCountsHonbaAndThePot) {
  // v 40000 against d 20000: 38000 - honba x 100 must stay above 28000 + the pot.
  constexpr const char* FIRST = "・オーラス。他家が流し満貫でも、1位で終局するので無視する";
  constexpr const char* PLACED = "・オーラス。他家が流し満貫でも、3位以内で終局するので無視する";
  struct Case {
    int32_t honba, kyoutaku;
    const char* line;
  } cases[] = {
      {0, 9, FIRST},   // 38000 above 37000
      {0, 10, PLACED}, // 38000 not above 38000
      {1, 9, FIRST},   // 37900 above 37300
      {3, 9, PLACED},  // 37700 not above 37900
  };
  constexpr int32_t TEN[4] = {15000, 20000, 40000, 25000};
  for (const Case& k : cases) {
    SetUp();
    round(1, 3, k.honba, k.kyoutaku, 0);
    for (int32_t s = 0; s < 4; s++) points(s, TEN[s]);
    EXPECT_EQ(claim_record{}, offered(1, "1s"));
    EXPECT_EQ(std::vector<std::string>{k.line}, lines(2)) << k.honba << " " << k.kyoutaku;
  }
}

}  // namespace
