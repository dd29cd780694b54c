// Single rows after checkpoint B, each condition called on its own after the frame's
// preparation: the character traits, the value of a tenpai won off a riichi seat, the
// weak-tenpai folds against open hands, the three-han tenpai codes and the East dealer's tsumo
// that busts a seat. Whole decisions check the rows whose lines depend on the table.
#include <string>

#include "ai/policy/fold_push_value_terms.h"
#include "ai/policy/fold_rules_push.h"
#include "state/settings.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

void no_flush_reading() {
  for (int32_t s = 0; s < 4; s++) seat_player[s].flush_suspect = 0;
}

// Tanyao tenpai after throwing the 9m, waiting on 2s and 5s: every wait gives a yaku.
constexpr const char* TANYAO_TENPAI = "234m456p678s34s55p+9m";

TEST_F(AiTest, FoldTraitRowsNeedTheirWaits) {
  struct trait_case {
    const char* name;
    int32_t chara_id;
    const char* seen;  // copies of the waits in seat 3's river
    bool trait3, trait1, trait2;
  } cases[] = {
      {"trait 3, four left", 13, "2s 2s 5s 5s", true, false, false},
      {"trait 1, four left", 11, "2s 2s 5s 5s", false, false, false},
      {"trait 1, five left", 11, "2s 2s 5s", false, true, false},
      {"trait 2, four left over two kinds", 12, "2s 2s 5s 5s", false, false, true},
      {"trait 2, four left of one kind", 12, "2s 2s 2s 2s", false, false, false},
      {"trait 3, three left", 13, "2s 2s 5s 5s 5s", false, false, false},
  };
  for (const trait_case& c : cases) {
    reset_table();
    hand(1, TANYAO_TENPAI);
    river(3, c.seen);
    chara(1, c.chara_id);
    const fold_situation sv = prepare(1, no_flush_reading);
    ASSERT_EQ(1, sv.probe_tenpai) << c.name;
    EXPECT_EQ(c.trait3, fold_673_trait_3_tenpai(sv)) << c.name;
    EXPECT_EQ(c.trait1, fold_673_trait_1_tenpai(sv)) << c.name;
    EXPECT_EQ(c.trait2, fold_673_trait_2_tenpai(sv)) << c.name;
  }
}

// The value rule 166 expects of the probe's tenpai: the riichi value of a closed hand, the
// cheapest wait of an open one, half again for the dealer.
TEST_F(AiTest, FoldWinValueOfTheProbesTenpai) {
  struct value_case {
    int32_t oya;
    bool open;
    int32_t ten_max, han_max;
    int32_t want;
  } cases[] = {
      {0, false, 20, 2, 4000},  {0, false, 39, 3, 7800},  {0, false, 52, 3, 8000},
      {0, false, 52, 4, 12000}, {0, false, 80, 5, 12000}, {0, false, 80, 6, 16000},
      {0, false, 80, 8, 16000}, {0, false, 80, 9, 24000}, {0, false, 80, 10, 24000},
      {0, false, 80, 11, 32000}, {1, false, 52, 4, 18000}, {1, false, 13, 1, 3900},
      {0, true, 39, 3, 3900},   {1, true, 39, 3, 5850},
  };
  for (const value_case& c : cases) {
    reset_table();
    round(0, c.oya);
    hand(1, TANYAO_TENPAI);
    if (c.open) melds(1, "chi 2m");
    fold_situation sv = prepare(1);
    ai_tenpai_table[0].ten_max = c.ten_max;
    ai_tenpai_table[0].han_max = c.han_max;
    EXPECT_EQ(c.want, fold_win_value_max(sv))
        << c.ten_max << " " << c.han_max << (c.open ? " open" : "") << (c.oya == 1 ? " dealer" : "");
  }
}

// The dealer in last place, 4000 points, every other seat 16000 or more ahead.
TEST_F(AiTest, FoldDealerNearTheBustLine) {
  const std::string L1 = "・親、4位、持ち点が4000点以下、他家全員と16000点差以上。オリない";
  const std::string L2 = "　他家全員と点差があるので、オリたらそのまま4位の可能性が高い";
  const std::string L3 = "　満貫をツモられたら箱で終局。立直は無視して和了を目指す";
  struct bust_case {
    const char* name;
    bool riichi;
    int32_t hakoten;
    outcome want;
  } cases[] = {
      {"a riichi, the bust rule on", true, 1, {AI_FLAG_PUSH, 873, {L1, L2, L3}}},
      {"a riichi, the bust rule off", true, 0, {AI_FLAG_PUSH, 873, {L1, L2}}},
      {"no riichi", false, 1, {AI_FLAG_PUSH, 873, {L1, L2}}},
  };
  for (const bust_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    round(0, 1);
    hand(1, NOTEN);
    river(1, "8m 8s 6m 6s 4m 2s 8m 8s 6m 6s 4m");  // past the early quiet-table rows
    points(1, 4000);
    points(0, 20000);
    points(2, 20100);
    points(3, 20200);
    rule.hakoten = c.hakoten;
    if (c.riichi) river(2, "1m 2s!");
    EXPECT_EQ(c.want, fold(1, no_flush_reading)) << c.name;
  }
}

// Seat 2's open hand against seat 1's cheap tenpai (no yaku; the 5p is its only tenpai
// discard). The probe reads the table afresh, so the reading comes from the melds, rivers and
// dora indicators themselves; each case states the reading it relies on.
TEST_F(AiTest, FoldWeakTenpaiAgainstOpenHands) {
  struct open_case {
    const char* name;
    const char* melds2;
    int32_t river2;  // seat 2's discards
    const char* indicator;
    bool flush;      // seat 2 read as collecting circles
    bool danger;     // the 5p read as dangerous against seat 2
    bool one_suit, flush_value, dora_early;
  } cases[] = {
      {"three circle melds", "chi 1p, chi 4p, pon 9p", 6, "", true, true, true, false, false},
      {"... its triplet of dora", "chi 1p, chi 4p, pon 9p", 6, "8p", true, true, true, true,
       true},
      {"a bamboo meld among them", "chi 1p, chi 4s, pon 9p", 6, "", false, false, false, false,
       false},
      {"three dora on one early meld", "pon 2p", 10, "1p", false, false, false, false, true},
      {"... before its 10th discard", "pon 2p", 9, "1p", false, false, false, false, false},
      {"three dora on two melds by the 8th", "pon 2p, chi 4s", 8, "1p", false, false, false,
       false, true},
      {"a value meld and one dora", "pon 5z, chi 1p", 8, "1p", false, false, false, false, false},
      {"a value meld and three dora", "pon 5z, pon 2p", 8, "1p", false, false, false, false,
       true},
  };
  for (const open_case& c : cases) {
    reset_table();
    dora(c.indicator);
    hand(1, "123m456p789s23s55z+5p");
    melds(2, c.melds2);
    std::string r;
    for (int32_t i = 0; i < c.river2; i++) r += "1m ";
    river(2, r.c_str());
    const fold_situation sv = prepare(1);
    ASSERT_EQ(15, ai_tenpai_table[0].hai) << c.name;
    ASSERT_EQ(c.flush, seat_player[2].flush_suspect == 2) << c.name;
    ASSERT_EQ(c.danger, seat_yomi[2].kikenhai[15] != 0) << c.name;
    EXPECT_EQ(c.one_suit, fold_13675_three_melds_one_suit(sv)) << c.name;
    EXPECT_EQ(c.flush_value, fold_13677_flush_with_value(sv)) << c.name;
    EXPECT_EQ(c.dora_early, fold_13642_open_dora_early(sv)) << c.name;
  }
}

// Before the all-last, a tenpai of three han or more with five waits left: the first of four
// codes that fits the standing decides.
TEST_F(AiTest, FoldThreeHanTenpaiCodes) {
  struct three_han_case {
    const char* name;
    int32_t ten0, ten1, ten2, ten3;
    int32_t ten_max;
    bool three_melds;
    bool c383, c384, c385, c386;
  } cases[] = {
      {"last place", 26000, 20000, 25000, 24000, 39, false, true, false, true, false},
      {"second, a win tops everyone", 30000, 26000, 25000, 24000, 45, false, false, true, false,
       false},
      {"second, a win does not top", 30000, 26000, 25000, 24000, 39, false, false, false, false,
       false},
      {"first, all under 30000", 26000, 29000, 25000, 24000, 39, false, false, false, true, false},
      {"first, three open melds", 26000, 31000, 25000, 24000, 39, true, false, false, false, true},
  };
  for (const three_han_case& c : cases) {
    reset_table();
    hand(1, TANYAO_TENPAI);
    points(0, c.ten0);
    points(1, c.ten1);
    points(2, c.ten2);
    points(3, c.ten3);
    fold_situation sv = prepare(1);
    ASSERT_EQ(1, sv.probe_tenpai);
    ai_tenpai_table[0].han_max = 3;
    ai_tenpai_table[0].ten_max = c.ten_max;
    ai_tenpai_table[0].machi_left = 5;
    if (c.three_melds) seat(1).naki_open = 3;
    EXPECT_FALSE(fold_386_tenpai_four_han_wide(sv)) << c.name;
    EXPECT_EQ(c.c383, fold_383_tenpai_three_han_last(sv)) << c.name;
    EXPECT_EQ(c.c384, fold_384_tenpai_three_han_tops(sv)) << c.name;
    EXPECT_EQ(c.c385, fold_385_tenpai_three_han_all_under_30000(sv)) << c.name;
    EXPECT_EQ(c.c386, fold_386_tenpai_three_han_three_melds(sv)) << c.name;
  }
}

// The East dealer's tsumo would bust a seat: a third of the cheapest wait's value, rounded up
// to a hundred, plus 100 per honba.
TEST_F(AiTest, FoldEastDealerTsumoBusts) {
  struct bust_case {
    int32_t ten_max, honba, victim;
    bool want;
  } cases[] = {
      {39, 0, 1299, true}, {39, 0, 1300, false}, {39, 1, 1399, true}, {39, 1, 1400, false},
      {20, 0, 699, true},  {20, 0, 700, false},
  };
  for (const bust_case& c : cases) {
    reset_table();
    round(0, 1, c.honba);
    hand(1, TANYAO_TENPAI);
    points(3, c.victim);
    fold_situation sv = prepare(1);
    ai_tenpai_table[0].ten_max = c.ten_max;
    ai_tenpai_table[0].machi_left = 3;
    EXPECT_EQ(c.want, fold_9_east_dealer_tsumo_busts(sv))
        << c.ten_max << " honba " << c.honba << " victim " << c.victim;
  }
}

// The hand value the all-last pushes estimate from the dora kept (no lone dora in these hands).
TEST_F(AiTest, FoldDoraEstimate) {
  struct dora_case {
    int32_t oya, dora_own, want;
  } cases[] = {
      {0, 0, 1000},  {0, 1, 2000},  {0, 2, 4000},  {0, 3, 8000},   {0, 4, 8000},
      {0, 5, 12000}, {0, 6, 12000}, {0, 7, 16000}, {0, 9, 16000},  {0, 10, 24000},
      {0, 11, 24000}, {0, 12, 32000}, {1, 3, 12000}, {1, 0, 1500}, {1, 5, 18000},
  };
  for (const dora_case& c : cases) {
    reset_table();
    round(0, c.oya);
    hand(1, NOTEN);
    const fold_situation sv = prepare(1, [&] { ai_analysis.dora_own = c.dora_own; });
    ASSERT_EQ(0, sv.dora_isolated);
    EXPECT_EQ(c.want, fold_dora_estimate(sv)) << c.dora_own << (c.oya == 1 ? " dealer" : "");
  }
}

// The han index of rule 37 from the plan, the value tiles and the dora kept.
TEST_F(AiTest, FoldHanEstimate) {
  struct han_case {
    const char* name;
    const char* hand;
    const char* melds;
    int32_t plan, yakuhai_sets, toitsu_live, dora_own;
    int32_t want;
  } cases[] = {
      {"no plan, closed", NOTEN, "", 0, 0, 0, 0, 1},
      {"no plan, open", NOTEN, "chi 1s", 0, 0, 0, 0, 0},
      {"flush without honours, closed", NOTEN, "", 40, 0, 0, 0, 5},
      {"flush with an honour meld", NOTEN, "pon 5z", 40, 1, 0, 0, 1},
      {"chanta without honours", NOTEN, "", 22, 0, 0, 0, 2},
      {"thirteen orphans", NOTEN, "", 70, 0, 0, 0, 12},
      {"two value sets and two live pairs", NOTEN, "", 0, 2, 2, 0, 3},
      {"three dora", NOTEN, "", 0, 0, 0, 3, 4},
      {"terminals, no simple pair", "19m19p19s1199m99p+1s", "", 79, 0, 0, 0, 12},
      {"terminals with a simple pair", "19m19p19s1199m55p+1s", "", 79, 0, 0, 0, 4},
      {"dragons, the third held as a triplet", "777z147m258p+3s", "pon 5z, pon 6z", 74, 2, 0, 0,
       12},
      {"dragons, the third a pair", "77z147m258p9s+3s", "pon 5z, pon 6z", 74, 2, 0, 0, 4},
  };
  for (const han_case& c : cases) {
    reset_table();
    hand(1, c.hand);
    if (c.melds[0] != '\0') melds(1, c.melds);
    const fold_situation sv = prepare(1, [&] {
      seat(1).ai_yaku = c.plan;
      ai_analysis.yakuhai_sets = c.yakuhai_sets;
      ai_analysis.yakuhai_toitsu_live = c.toitsu_live;
      ai_analysis.dora_own = c.dora_own;
    });
    ASSERT_EQ(0, sv.dora_isolated) << c.name;
    EXPECT_EQ(c.want, fold_han_estimate(sv)) << c.name;
  }
}

// The all-last rows that read the probe's record without asking whether the probe ran: a seat
// that is not tenpai never sees a record another decision left behind.
TEST_F(AiTest, FoldAllLastWinRowsIgnoreAStaleRecord) {
  auto good_record = [] {
    ai_tenpai_cand& t = ai_tenpai_table[0];
    t.hai = 5;
    t.ten_max = 80;
    t.yaku_state = 2;
    t.machi_left = 4;
    t.furiten = 0;
  };
  reset_table();
  round(1, 0, 0, 0, 1);
  hand(1, NOTEN);
  points(0, 24000);
  points(1, 25000);
  points(2, 26000);
  points(3, 23000);
  const fold_situation stale = prepare(1, good_record);
  EXPECT_FALSE(fold_166_oorasu_win_tops_yaku_all(stale));
  EXPECT_FALSE(fold_167_oorasu_win_tops_wide(stale));
  EXPECT_FALSE(fold_168_oorasu_win_tops_closed(stale));
  // The same record as the seat's own probe would leave it: 25000 + 8000 tops everyone.
  fold_situation own = prepare(1);
  good_record();
  EXPECT_TRUE(fold_166_oorasu_win_tops_yaku_all(own));
  EXPECT_TRUE(fold_167_oorasu_win_tops_wide(own));
  EXPECT_TRUE(fold_168_oorasu_win_tops_closed(own));
  ai_tenpai_table[0].ten_max = 49;  // 29900: short of 30000
  EXPECT_FALSE(fold_166_oorasu_win_tops_yaku_all(own));
}

}  // namespace
