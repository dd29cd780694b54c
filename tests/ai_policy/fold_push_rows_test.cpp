// Single rows after checkpoint B, each condition called on its own after the frame's
// preparation: the character traits, the value of a tenpai won off a riichi seat, the
// weak-tenpai folds against open hands, the three-han tenpai codes and the East dealer's tsumo
// that busts a seat. Whole decisions check the rows whose lines depend on the table.
#include <set>
#include <string>
#include <vector>

#include "ai/policy/fold_push_value_terms.h"
#include "ai/policy/fold_rules_push.h"
#include "state/settings.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// Clears all four seats' flush suspicion, so no seat is read as collecting one suit.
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
    // Expected results of the trait 3, trait 1 and trait 2 rows, in that order.
    bool trait3, trait1, trait2;
  } cases[] = {
      {"trait 3, four left", 13, "2s 2s 5s 5s", true, false, false},
      {"trait 1, four left", 11, "2s 2s 5s 5s", false, false, false},
      {"trait 1, five left", 11, "2s 2s 5s", false, true, false},
      {"trait 2, four left over two kinds", 12, "2s 2s 5s 5s", false, false, true},
      {"trait 2, four left of one kind", 12, "2s 2s 2s 2s", false, false, false},
      {"trait 3, three left", 13, "2s 2s 5s 5s 5s", false, false, false},
  };
  // Character ids 11, 12 and 13 map to traits 1, 2 and 3 by the case names. At most the row of the
  // case's own trait is expected true, and only with the right count of waits left.
  for (const trait_case& c : cases) {
    reset_table();
    hand(1, TANYAO_TENPAI);
    // Copies in seat 3's river cut the waits left. Four shown copies leave four, three leave five,
    // and five leave three. The trait 2 cases show it also matters whether the four left span both
    // kinds or only one.
    river(3, c.seen);
    chara(1, c.chara_id);
    // Flush reading is cleared during preparation for every seat.
    const fold_situation sv = prepare(1, no_flush_reading);
    // Guards that the probe found tenpai, so a false below comes from the trait row itself and not
    // from a missing tenpai.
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
    // The failure message labels oya 1 as the dealer case.
    round(0, c.oya);
    hand(1, TANYAO_TENPAI);
    // The chi opens the hand. At ten_max 39 and han_max 3 the closed hand gives 7800 and the open
    // one 3900.
    if (c.open) melds(1, "chi 2m");
    fold_situation sv = prepare(1);
    // Written after prepare, so the row reads these values in place of the probe's own.
    ai_tenpai_table[0].ten_max = c.ten_max;
    ai_tenpai_table[0].han_max = c.han_max;
    // Non-dealer closed at 52 and han 4 gives 12000, and the dealer gets 18000. Han 6 and 8 both
    // give 16000, han 9 and 10 give 24000, and han 11 gives 32000.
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
    // Copied into rule.hakoten for the case.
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
    // round(0, 1) makes seat 1 the dealer.
    round(0, 1);
    hand(1, NOTEN);
    river(1, "8m 8s 6m 6s 4m 2s 8m 8s 6m 6s 4m");  // past the early quiet-table rows
    // Seat 1 holds 4000 and the others 20000, 20100 and 20200. Each lead is at least 16000 (20000
    // − 4000 = 16000 exactly), and no two points are tied.
    points(1, 4000);
    points(0, 20000);
    points(2, 20100);
    points(3, 20200);
    // The third line appears only when a riichi stands and rule.hakoten is 1. Code 873 and push
    // mode are the same in all three cases.
    rule.hakoten = c.hakoten;
    if (c.riichi) river(2, "1m 2s!");
    // fold decides the whole chain, not only late_fold's rows from 7000, so every row before 873
    // must also stay quiet.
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
    // Seat 2's river is this many 1m discards, so only its length varies between cases.
    int32_t river2;  // seat 2's discards
    const char* indicator;
    bool flush;      // seat 2 read as collecting circles
    bool danger;     // the 5p read as dangerous against seat 2
    // Expected results of rows 13675, 13677 and 13642.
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
    // Ten discards make 13642 hold for a single pon of 2p, while nine do not.
    for (int32_t i = 0; i < c.river2; i++) r += "1m ";
    river(2, r.c_str());
    const fold_situation sv = prepare(1);
    // The probe must record 15 as the tenpai discard, the same index the danger check below reads.
    ASSERT_EQ(15, ai_tenpai_table[0].hai) << c.name;
    // These two assertions check the table's own reading before any row is judged. A changed
    // reading then fails here, not as a wrong row result.
    ASSERT_EQ(c.flush, seat_player[2].flush_suspect == 2) << c.name;
    ASSERT_EQ(c.danger, seat_yomi[2].kikenhai[15] != 0) << c.name;
    // 13675 needs three circle melds, and 13677 also needs the dora triplet. With a value pon, one
    // dora leaves 13642 false and three make it true.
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
  // Called one by one, several rows can hold together. Last place with every seat under 30000
  // gives both 383 and 385.
  for (const three_han_case& c : cases) {
    reset_table();
    hand(1, TANYAO_TENPAI);
    points(0, c.ten0);
    points(1, c.ten1);
    points(2, c.ten2);
    points(3, c.ten3);
    fold_situation sv = prepare(1);
    ASSERT_EQ(1, sv.probe_tenpai);
    // Written after prepare. han_max 3 keeps the four-han row 386 false in every case, and five
    // waits are left.
    ai_tenpai_table[0].han_max = 3;
    ai_tenpai_table[0].ten_max = c.ten_max;
    ai_tenpai_table[0].machi_left = 5;
    // Written directly after preparation. With seat 1 at 31000, only the three-meld row holds.
    if (c.three_melds) seat(1).naki_open = 3;
    EXPECT_FALSE(fold_386_tenpai_four_han_wide(sv)) << c.name;
    EXPECT_EQ(c.c383, fold_383_tenpai_three_han_last(sv)) << c.name;
    // At the same points, ten_max 45 makes 384 hold for the second seat and 39 does not.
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
    // round(0, 1, honba) makes seat 1 the East dealer with the case's honba.
    round(0, 1, c.honba);
    hand(1, TANYAO_TENPAI);
    // Seat 3 is the seat that would bust. With ten_max 39 the line is 1300, and one honba moves it
    // to 1400. 1299 busts and 1300 does not, so the comparison is strict. With ten_max 20 the line
    // is 700.
    points(3, c.victim);
    fold_situation sv = prepare(1);
    ai_tenpai_table[0].ten_max = c.ten_max;
    // Written after prepare along with ten_max, so the row reads the case's record.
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
  // Non-dealer estimates step 1000, 2000, 4000 and 8000 for 0 to 3 dora. They hold 8000 at 4,
  // 12000 at 5–6, 16000 at 7–9 and 24000 at 10–11, and reach 32000 at 12. The dealer's 0, 3 and 5
  // dora give 1500, 12000 and 18000.
  for (const dora_case& c : cases) {
    reset_table();
    round(0, c.oya);
    hand(1, NOTEN);
    // The tweak captures the case by reference and writes dora_own during preparation.
    const fold_situation sv = prepare(1, [&] { ai_analysis.dora_own = c.dora_own; });
    // Guards the heading's premise of no lone dora before the estimate is checked.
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
    // An empty melds string skips the call and leaves the hand closed. With no plan, closed gives
    // 1 and open gives 0.
    if (c.melds[0] != '\0') melds(1, c.melds);
    // The plan, value-tile counts and dora are written by the tweak inside prepare.
    const fold_situation sv = prepare(1, [&] {
      seat(1).ai_yaku = c.plan;
      ai_analysis.yakuhai_sets = c.yakuhai_sets;
      ai_analysis.yakuhai_toitsu_live = c.toitsu_live;
      ai_analysis.dora_own = c.dora_own;
    });
    ASSERT_EQ(0, sv.dora_isolated) << c.name;
    // Plan 79 gives 12 without a simple pair and 4 with the 55p pair. Plan 74 gives 12 with the
    // third dragon held as a triplet and 4 with it as a pair.
    EXPECT_EQ(c.want, fold_han_estimate(sv)) << c.name;
  }
}

// The all-last rows that read the probe's record without asking whether the probe ran: a seat
// that is not tenpai never sees a record another decision left behind.
TEST_F(AiTest, FoldAllLastWinRowsIgnoreAStaleRecord) {
  // A record that would top the table: ten_max 80, yaku state 2, four waits left, not furiten.
  auto good_record = [] {
    ai_tenpai_cand& t = ai_tenpai_table[0];
    t.hai = 5;
    t.ten_max = 80;
    t.yaku_state = 2;
    t.machi_left = 4;
    t.furiten = 0;
  };
  // All-last: seat 1 holds 25000 behind seat 2's 26000, with the other two seats below.
  reset_table();
  round(1, 0, 0, 0, 1);
  hand(1, NOTEN);
  points(0, 24000);
  points(1, 25000);
  points(2, 26000);
  points(3, 23000);
  // The record is written by the preparation's tweak. For this noten seat all three rows stay
  // false.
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

// The rows after checkpoint B write the code, mode and lines given for their rule; rows whose
// rule has no lines write none.
TEST(FoldChainTable, RowsAfterCheckpointBWriteTheirCodesAndLines) {
  // Short alias so the table rows stay readable.
  constexpr int32_t KEEP = FOLD_KEEP;
  struct row_case {
    bool (*holds)(const fold_situation&);
    int32_t code, mode;
    // Lines the row must write, compared whole and in order.
    std::vector<std::string> lines;
  } cases[] = {
      {fold_467_double_riichi, 467, KEEP, {"・ダブル立直ができるので、和了を考えていく"}},
      {fold_873_dealer_near_bust_busting, 873, KEEP, {"・親、4位、持ち点が4000点以下、他家全員と16000点差以上。オリない", "　他家全員と点差があるので、オリたらそのまま4位の可能性が高い", "　満貫をツモられたら箱で終局。立直は無視して和了を目指す"}},
      {fold_873_dealer_near_bust, 873, KEEP, {"・親、4位、持ち点が4000点以下、他家全員と16000点差以上。オリない", "　他家全員と点差があるので、オリたらそのまま4位の可能性が高い"}},
      {fold_874_dealer_far_behind_iishanten, 874, KEEP, {"・親、4位、他家全員と16000点差以上、イーシャンテン以内。オリない", "　他家全員と点差があるので、オリたらそのまま4位の可能性が高い"}},
      {fold_875_south_dealer_last_keeps_tenpai, 875, KEEP, {"・南場、親、4位、3位と8000点差以上、13巡目以降。オリない", "　負けている状況なので、流局も考え、テンパイは維持していく"}},
      {fold_166_win_busts_riichi, 166, KEEP, {"・立直者から和了できれば、箱らせて1位で終局できる", "　オリより和了して終局することを考える"}},
      {fold_10766_mangan_does_not_end, 10766, AI_FLAG_ORI, {"・オーラス、リャンシャンテン以上、他家の立直", "　立直者に満貫を和了されても終局しない。オリを選ぶ"}},
      {fold_10466_top_without_value, 10466, AI_FLAG_ORI, {"・34000点以上、10巡以降、2シャンテン以上", "　役もドラも見込めないため、和了よりも放銃しないことを優先"}},
      {fold_10177_second_dealer_riichi, 10177, AI_FLAG_ORI, {"・親の立直、点差が大きい、テンパイでないならオリてしまう", "　点差的に1位ではなく2位、4位にならないように打っていく"}},
      {fold_10336_flush_suit_unsafe, 10336, AI_FLAG_ORI, {"・テンパイ以外、10巡目以降、他家が2鳴き以上・染めている可能性あり", "　染めている色で通っていない牌を捨てるのなら、捨てずにオリを選択"}},
      {fold_10526_dora_honour_unseen, 10526, AI_FLAG_ORI, {"・他家のドラ所持を警戒し、終盤は和了よりオリを考える"}},
      {fold_10643_mangan_shown_late, 10643, AI_FLAG_ORI, {"・他家が満貫以上確定、ノーテン、終盤はオリを考える"}},
      {fold_10644_mangan_shown_two_melds, 10644, AI_FLAG_ORI, {"・他家が2鳴き以上で満貫以上確定、ノーテン、オリる"}},
      {fold_10567_second_no_reversal, 10567, AI_FLAG_ORI, {"・点差があり逆転は無理、和了より放銃しないことを考える"}},
      {fold_10568_dealer_first_at_draw, 10568, AI_FLAG_ORI, {"・流局ノーテンでも1位、和了より放銃しないことを考える"}},
      {fold_10565_second_mangan_to_last, 10565, AI_FLAG_ORI, {"・オーラス、2位、子、1位と8000点差以上、他家が立直、ノーテン", "　立直に満貫以上振り込んだらラスになる、ラス回避のためにオリる"}},
      {fold_10567_second_two_riichi, 10567, AI_FLAG_ORI, {"・オーラス、2位、子、他家2人以上が立直、テンパイでない、オリる"}},
      {fold_13569_dealer_first_tenpai_unsafe, 13569, AI_FLAG_BETAORI, {"・流局で1位確定、和了より放銃せず流局を目指す"}},
      {fold_900_kokushi_tenpai, 900, AI_FLAG_PUSH, {"・国士無双、テンパイはオリない [暫定処理]", "　和了する必要がない、放銃だけは避けたい状況などは、オリを選択する"}},
      {fold_901_kokushi_far_behind, 901, AI_FLAG_PUSH, {"・国士無双、2シャンテン以内、大きく負けている場合はオリない"}},
      {fold_10902_kokushi_top_riichi, 10902, AI_FLAG_ORI, {"・他家の立直あり、国士無双狙い、暫定1位なのでオリを選択"}},
      {fold_903_kokushi_iishanten, 903, AI_FLAG_PUSH, {"・他家1人が立直、国士無双狙い、イーシャンテン以内はオリない"}},
      {fold_721_bust_at_draw, 721, AI_FLAG_PUSH, {"・流局ノーテンなら箱ってしまうので、オリない"}},
      {fold_722_bust_by_mangan_tsumo, 722, AI_FLAG_PUSH, {"・満貫をツモられたら箱ってしまうので、オリない"}},
      {fold_723_bust_by_dealer_mangan, 723, AI_FLAG_PUSH, {"・親の立直、満貫をツモられたら箱ってしまうので、オリない"}},
      {fold_723_south_dealer_last_tenpai, 723, AI_FLAG_PUSH, {"・南場の親、4位、テンパイなのでオリない"}},
      {fold_724_south_dealer_last_late, 724, AI_FLAG_PUSH, {"・南場の親、4位、残り牌が少ない", "　流局・テンパイでの連荘を意識し、テンパイを維持していく"}},
      {fold_725_south_dealer_far_behind, 725, AI_FLAG_PUSH, {"・南場の親、全員と大きな点数がある、オリずに和了を考える"}},
      {fold_775_south_dealer_value_iishanten, 775, AI_FLAG_PUSH, {"・南場の親、4位、イーシャンテン、全員と8000点以上の差がある", "　副露で役を狙っていける。オリずに和了を目指す"}},
      {fold_776_south_dealer_dora_expected, 776, AI_FLAG_PUSH, {"・南場の親、4位、2シャンテン以内、ドラが2枚以上見込める", "　副露で役を狙っていける。オリずに和了を目指す"}},
      {fold_726_oorasu_last_no_riichi, 726, AI_FLAG_PUSH, {"・オーラス、4位、他家の立直なし、オリずに和了を考える"}},
      {fold_741_oorasu_dealer_last, 741, AI_FLAG_PUSH, {"・オーラス、親、4位、他家1人が立直、オリずに和了を考える"}},
      {fold_743_oorasu_far_above_last, 743, AI_FLAG_PUSH, {"・オーラス、2,3位、他家の立直なし、4位と12000点差以上", "　他家が立直する、4位がノーテンっぽい場合は、オリより和了優先で打つ"}},
      {fold_451_oorasu_dealer_third_leader_riichi, 451, AI_FLAG_PUSH, {"・オーラス、親で3位、1位が立直し、そこに満貫放銃しても3位", "　放銃を気にせず、和了を目指していく"}},
      {fold_421_oorasu_third_leader_riichi, 421, AI_FLAG_PUSH, {"・オーラス、子で3位、1位が立直し、そこに満貫放銃しても3位", "　1位を狙える状況である。放銃を気にせず、和了を目指していく"}},
      {fold_61_oorasu_dealer_second_haneman_safe, 61, AI_FLAG_PUSH, {"・オーラス、親で2位、他家に跳満を放銃してもラスにならない", "　放銃を気にせず、和了を目指していく"}},
      {fold_62_oorasu_dealer_third_mangan_safe, 62, AI_FLAG_PUSH, {"・オーラス、親で3位。他家に放銃してもラスになる可能性は低い", "　放銃を気にせずに、1位または2位を狙って打っていく", "　点差を見て、8000点を放銃してもラスにならない場合は勝負する", "　8000点は目安。個々で満貫～倍満程度のラインを決めるといい"}},
      {fold_64_oorasu_dealer_second, 64, AI_FLAG_PUSH, {"・オーラス、親で2位。他家に放銃してもラスになる可能性は低い", "　放銃を気にせずに、1位を狙って打っていく", "　点差を見て、12000点を放銃してもラスにならない場合は勝負する", "　12000点は目安。個々で満貫～倍満程度のラインを決めるといい"}},
      {fold_63_oorasu_second_close_to_top, 63, AI_FLAG_PUSH, {"・オーラス、子で2位、1位と3900点差以内", "　他家に12000点放銃してもラスにはならない、オリずに1位を狙う", "　期待できる和了点、3位との点差、残り巡次第では1位をあきらめる"}},
      {fold_763_oorasu_last_dealer_riichi, 763, AI_FLAG_PUSH, {"・オーラス、子、4位、親だけが立直", "　オリを選んでも、親の和了次第では4位で終局になる可能性あり", "　残りが少なく流局でも次局がある状況以外は、和了を目指す", "　立直2人以上は、放銃次第で3位以内になるのならをオリも考える"}},
      {fold_764_oorasu_last_dealer_top, 764, AI_FLAG_PUSH, {}},
      {fold_765_oorasu_last_someone_30000, 765, AI_FLAG_PUSH, {"・オーラス、4位、他家1人が立直、3万点以上がいる、オリずに和了を目指す", "　2人以上の立直は他家の放銃次第では3位以内になれるなら、オリも考える"}},
      {fold_60_oorasu_top_baiman_affordable, 60, AI_FLAG_PUSH, {"・オーラス、子、1位、他家が立直、立直に放銃しても倍満までなら構わない", "　オリない、最悪は親の手が進んで和了されるか親が流局して連荘すること", "　親がテンパイするまでは、立直に振ってもいいので自らが和了目指して打つ"}},
      {fold_50_oorasu_dealer_last, 50, AI_FLAG_PUSH, {"・オーラス、親、4位。基本的にはオリない"}},
      {fold_251_oorasu_last_may_end, 251, AI_FLAG_PUSH, {"・オーラス、4位。流局だと4位終局の可能性があるならオリない"}},
      {fold_51_oorasu_noten_may_end_last, 51, AI_FLAG_PUSH, {"・オーラス、流局ノーテンだと4位終局の可能性がある", "　オリることは考えず、和了や形式テンパイを目指す"}},
      {fold_243_oorasu_noten_may_end_last, 243, AI_FLAG_PUSH, {"・オーラス、流局ノーテンの場合は4位で終局の可能性がある", "　オリよりも和了することに重点をおいて打っていく"}},
      {fold_246_oorasu_tenpai_haneman_affordable, 246, AI_FLAG_PUSH, {"・オーラス、テンパイ、全て役あり、子が立直、和了で1位終局", "　和了できなくても、立直に跳満を振っても1位で終局できる", "　親がオリていないようであれば、オリを選択せずに和了にいく"}},
      {fold_13750_daisangen_tile_tenpai, 13750, AI_FLAG_BETAORI, {"・大三元のパオ対象牌は捨てない。テンパイの維持にはこだわらない"}},
      {fold_10750_daisangen_tile, 10750, AI_FLAG_ORI, {"・大三元のパオ対象牌は捨てない"}},
      {fold_13751_daisuushii_tile_tenpai, 13751, AI_FLAG_BETAORI, {"・大四喜のパオ対象牌は捨てない。テンパイの維持にはこだわらない"}},
      {fold_10751_daisuushii_tile, 10751, AI_FLAG_ORI, {"・大四喜のパオ対象牌は捨てない"}},
      {fold_13752_tsuuiisou_tile_tenpai, 13752, AI_FLAG_BETAORI, {"・字一色になる牌は捨てない、テンパイの維持にはこだわらない"}},
      {fold_10752_tsuuiisou_tile, 10752, AI_FLAG_ORI, {"・字一色になる可能性のある牌は捨てない"}},
      {fold_13760_daisangen_shown_tenpai, 13760, AI_FLAG_BETAORI, {"・大三元を確定しているものがいる、テンパイ崩してでもオリる"}},
      {fold_10760_daisangen_shown, 10760, AI_FLAG_ORI, {"・大三元を確定しているものがいる、オリを選択"}},
      {fold_13761_daisuushii_shown_tenpai, 13761, AI_FLAG_BETAORI, {}},
      {fold_10761_daisuushii_shown, 10761, AI_FLAG_ORI, {}},
      {fold_13675_three_melds_one_suit, 13675, AI_FLAG_BETAORI, {"・他家に3鳴き以上で、染めている可能性の者がいる", "　清一色の可能性もあるので、オリてしまう。テンパイには拘らない"}},
      {fold_13677_flush_with_value, 13677, AI_FLAG_BETAORI, {"・他家に染めている可能性があるものがいる、ドラが絡んで満貫以上ある", "　鳴いているドラが絡んだら満貫以上になる、和了よりもオリを選択"}},
      {fold_13642_open_dora_early, 13642, AI_FLAG_BETAORI, {"・他家が副露でドラ3確定。テンパイだが和了しても得点が低い", "　通るかわからない牌を捨てる段階で、テンパイを崩してオリる"}},
      {fold_13582_riichi_cheap_few_waits, 13582, AI_FLAG_BETAORI, {"・他家の立直、テンパイだが期待値が低いため、オリを選択", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13383_dealer_riichi_cheap, 13383, AI_FLAG_BETAORI, {"・親の立直、テンパイだが期待値が低いため、オリを選択", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13588_two_riichi_cheap, 13588, AI_FLAG_BETAORI, {"・立直が2人以上、テンパイだが期待値が低いため、オリを選択", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13583_riichi_no_han_few_waits, 13583, AI_FLAG_BETAORI, {"・他家の立直、テンパイだが期待値が低いため、オリを選択", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13684_riichi_open_no_yaku, 13684, AI_FLAG_BETAORI, {"・他家の立直、テンパイだが役がないので和了できない、オリを選択"}},
      {fold_13582_riichi_cheap_chiitoi, 13582, AI_FLAG_BETAORI, {"・他家の立直、テンパイだが期待値が低いため、オリを選択", "　七対子はドラが絡まないと安いため、無理に勝負しない", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13543_riichi_furiten_few_waits, 13543, AI_FLAG_BETAORI, {"・他家の立直、テンパイだが和了の可能性が低いため、オリを選択", "　残りの待ち牌が少なくフリテン。勝負にいっても分が悪い", "　安全牌を捨てテンパイを継続できる間はテンパイを維持する"}},
      {fold_13534_dealer_riichi_one_han, 13534, AI_FLAG_BETAORI, {"・暫定2位以内、テンパイだが最小翻数は1翻以下", "　親の立直に対し勝負しない、和了より放銃しないのを優先", "　通らない可能性がある牌を捨てるタイミングでオリを選ぶ"}},
      {fold_386_tenpai_four_han_wide, 386, AI_FLAG_PUSH, {"・テンパイ、フリテンでない、4翻以上、待ち牌5枚以上", "　得点があり、待ち牌数もあるのでテンパイを維持する"}},
      {fold_383_tenpai_three_han_last, 383, AI_FLAG_PUSH, {"・テンパイ、フリテンでない、3翻以上、待ち牌5枚以上", "　4位、待ち牌数があるのでテンパイを維持する"}},
      {fold_384_tenpai_three_han_tops, 384, AI_FLAG_PUSH, {"・テンパイ、フリテンでない、3翻以上、待ち牌5枚以上", "　和了で暫定1位、待ち牌数があるのでテンパイを維持する"}},
      {fold_385_tenpai_three_han_all_under_30000, 385, AI_FLAG_PUSH, {"・テンパイ、フリテンでない、3翻以上、待ち牌5枚以上", "　全員3万点未満、待ち牌数があるのでテンパイを維持する"}},
      {fold_386_tenpai_three_han_three_melds, 386, AI_FLAG_PUSH, {"・テンパイ、フリテンでない、3翻以上、待ち牌5枚以上", "　3鳴き、12巡以内。オリるのは難しいので、和了を目指す"}},
      {fold_463_three_calls_tenpai, 463, AI_FLAG_PUSH, {"・3鳴き、テンパイ、12巡以内、待ち牌が3枚以上、フリテンでない", "　流局まで確実にオリれる見込みがないのなら、オリは考えない"}},
      {fold_560_dealer_tenpai_four_han, 560, AI_FLAG_PUSH, {"・親、1位以外、テンパイ、4翻以上、待ち牌3枚以上、全て役あり", "　フリテンでない、得点が期待できるのでオリない"}},
      {fold_561_dealer_tenpai_three_han, 561, AI_FLAG_PUSH, {"・親、1位以外、テンパイ、3翻以上、待ち牌4枚以上、全て役あり", "　フリテンでない、得点が期待できるのでオリない"}},
      {fold_562_tenpai_six_han, 562, AI_FLAG_PUSH, {"・子、1位以外、テンパイ、4翻以上、待ち牌4枚以上、全て役あり", "　フリテンでない、得点が期待できるのでオリない"}},
      {fold_562_tenpai_four_han, 562, AI_FLAG_PUSH, {"・子、1位以外、テンパイ、4翻以上、待ち牌4枚以上、全て役あり", "　フリテンでない、得点が期待できるのでオリない"}},
      {fold_8_east_iishanten_value_tiles, 8, AI_FLAG_PUSH, {"・東場、1位以外、イーシャンテン、待ち牌が13枚以上ある", "　役牌があり、4翻以上が狙える。できるだけオリずに和了を目指す"}},
      {fold_8_east_iishanten_tanyao, 8, AI_FLAG_PUSH, {"・東場、1位以外、イーシャンテン、待ち牌が13枚以上ある", "　食いタンで、4翻以上が狙える。できるだけオリずに和了を目指す"}},
      {fold_38_east_dealer_value_tiles, 38, AI_FLAG_PUSH, {"・東場、親、1位以外、イーシャンテン", "　役牌が確定で鳴いていける、3翻以上が狙える、和了を目指す"}},
      {fold_38_east_dealer_tanyao, 38, AI_FLAG_PUSH, {"・東場、親、1位以外、イーシャンテン", "　食いタンを狙っていける、ドラが2枚以上ある、和了を目指す"}},
      {fold_234_low_score_big_hand, 234, AI_FLAG_PUSH, {"・3位か4位で18300点以下、4翻以上が見込めるのでオリない"}},
      {fold_5_flush_mangan_against_riichi, 5, AI_FLAG_PUSH, {"・他家の子が立直、イーシャンテン、東場または1位以外または3万点未満", "　染めで満貫以上が狙え、受け入れ牌も悪くない。オリより和了を優先"}},
      {fold_344_quiet_value_few_dora_out, 344, AI_FLAG_PUSH, {"・他家の立直はない、イーシャンテン以内、3翻以上が狙える", "　他家が副露で2翻以上ない、牌山に残っているドラが1枚以下", "　他家に放銃することは考えずに手を進めていく"}},
      {fold_55_dealer_mangan_chance_value_tiles, 55, AI_FLAG_PUSH, {"・親、3万点未満、役牌確定、4翻以上狙える", "　他家1人立直、イーシャンテン、オリずに和了を目指す"}},
      {fold_55_dealer_mangan_chance_tanyao, 55, AI_FLAG_PUSH, {"・親、3万点未満、食いタンで4翻以上狙える", "　他家1人立直、イーシャンテン、オリずに和了を目指す"}},
      {fold_54_mangan_chance_value_tiles, 54, AI_FLAG_PUSH, {"・子、3万点未満、役牌確定、4翻以上狙える、親の立直なし", "　他家1人立直、イーシャンテン、オリずに和了を目指す"}},
      {fold_54_mangan_chance_tanyao, 54, AI_FLAG_PUSH, {"・子、3万点未満、食いタンで4翻以上狙える、親の立直なし", "　他家1人立直、イーシャンテン、オリずに和了を目指す"}},
      {fold_761_oorasu_dealer_tenpai_last_quiet, 761, AI_FLAG_PUSH, {"・オーラス、親、テンパイ、2位か3位", "　ラスと16000点以上差がある、ラスが立直していない", "　得点の状況が悪くないので、オリは考えずに和了を目指す"}},
      {fold_58_south_dealer_last_iishanten, 58, AI_FLAG_PUSH, {"・南場、親、4位、全員と12000点差以上、イーシャンテン", "　オリた場合、次局以降、どうすることもできず終局する可能性もある", "　厳しくても和了を目指す。最悪でも1鳴き形式テンパイの形は維持する"}},
  };
  // Gathers every condition the table names, including those whose line list is empty, so the
  // second loop skips them.
  std::set<bool (*)(const fold_situation&)> with_lines;
  for (const row_case& c : cases) {
    with_lines.insert(c.holds);
    int32_t found = 0;
    // Each condition must sit on exactly one chain row. A missing or duplicated row fails the
    // count checked below.
    for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++) {
      if (r->holds != c.holds) continue;
      found++;
      std::vector<std::string> got;
      // Null entries are skipped, as late_walk skips them, so only written lines are compared.
      for (const char* line : r->lines)
        if (line != nullptr) got.push_back(line);
      // Failures report the chain row number.
      EXPECT_EQ(c.code, r->code) << r->number;
      EXPECT_EQ(c.mode, r->mode) << r->number;
      EXPECT_EQ(c.lines, got) << r->number;
    }
    EXPECT_EQ(1, found) << "code " << c.code;
  }
  for (const fold_row* r = FOLD_CHAIN; r->number != FOLD_CHAIN_END; r++) {
    // The rows from 7000 on are the full and situational folds, tested with their own files.
    if (r->number >= 5000 && r->number < 7000 && r->step == nullptr &&
        with_lines.count(r->holds) == 0) {
      // A null first line means the row writes no explanation.
      EXPECT_EQ(nullptr, r->lines[0]) << r->number << " code " << r->code;
    }
  }
}

// All-last, seat 1 first and one from tenpai against seat 2's riichi just behind. Rule 454
// compares ten - X - 300 x honba with ten(o) - X + pot: the swing X drops out.
TEST_F(AiTest, FoldAllLastTopIishantenComparison) {
  struct top_case {
    int32_t honba;
    int32_t ten0, ten2, ten3;
    bool want;
  } cases[] = {
      {0, 39000, 38500, 38900, true},   // 40000 > 38900 + 1000
      {1, 39000, 38500, 38900, false},  // 39700 > 38900 + 1300 fails for every seat
      {0, 39500, 39050, 39100, false},  // no seat 1000 behind
  };
  for (const top_case& c : cases) {
    reset_table();
    // round(1, 0, honba, 0, 1) sets the all-last with the honba under test, which alone turns the
    // first case false.
    round(1, 0, c.honba, 0, 1);
    hand(1, IISHANTEN);
    points(0, c.ten0);
    // 40000 keeps seat 1 first in every case, which the assertion below confirms before the row is
    // called.
    points(1, 40000);
    points(2, c.ten2);
    points(3, c.ten3);
    // The "!" makes seat 2's riichi.
    river(2, "1m 2s!");
    const fold_situation sv = prepare(1);
    ASSERT_EQ(1, sv.rank);
    EXPECT_EQ(c.want, fold_454_oorasu_top_riichi_iishanten(sv))
        << "honba " << c.honba << " seat 0 " << c.ten0 << " seat 3 " << c.ten3;
  }
}

// All-last, an open hand second by points: its estimated win of one value set and two dora
// (three han) must lift it over each other seat. The dealer's three han count 7700.
TEST_F(AiTest, FoldAllLastOpenValueWin) {
  struct value_case {
    const char* name;
    int32_t oya, chiicha;
    int32_t top;
    bool want;
  } cases[] = {
      {"dealer, 3 han short of the top by 7699", 1, 2, 37699, true},
      {"dealer, short by 7700", 1, 2, 37700, false},
      {"non-dealer, short by 3899", 0, 1, 33899, true},
      {"non-dealer, short by 3900", 0, 1, 33900, false},
  };
  for (const value_case& c : cases) {
    reset_table();
    // Only the dealer arguments differ between cases.
    round(1, c.oya, 0, 0, c.chiicha);
    hand(1, "147m258p369s1z+2z");
    melds(1, "chi 1s");
    // Seat 1 at 30000 is second behind seat 0. For the dealer, 30000 + 7700 = 37700 only ties a
    // top of 37700, so the win must lift seat 1 strictly above.
    points(0, c.top);
    points(1, 30000);
    points(2, 20000);
    points(3, 5000);
    // One value set plus two dora on seat 1's melds make the three han.
    const fold_situation sv = prepare(1, [] {
      ai_analysis.yakuhai_sets = 1;
      seat_naki[1].dora_count = 2;
    });
    ASSERT_EQ(2, sv.rank) << c.name;
    EXPECT_EQ(c.want, fold_240_oorasu_open_value_tops(sv)) << c.name;
  }
}

// The weak-tenpai folds against riichi, on the probe's record as each case sets it.
TEST_F(AiTest, FoldWeakTenpaiAgainstRiichi) {
  struct weak_case {
    const char* name;
    const char* riichi_seats;
    bool open;
    int32_t ten1;  // 25000 is third, 30000 first
    int32_t han_min, han_max, machi_left, furiten, machi_type;
    // Copied into the prepared situation's tenpai_discard_safe.
    int32_t safe;
    // 13582 (few waits), 13383, 13588, 13583, 13684, 13582 (seven pairs), 13543, 13534
    bool want[8];
  } cases[] = {
      {"cheap, two waits left", "2", false, 25000, 1, 1, 2, 0, 0, 0,
       {true, false, false, false, false, false, false, false}},
      {"... the discard safe", "2", false, 25000, 1, 1, 2, 0, 0, 1, {}},
      {"the dealer's riichi, one han, first", "0", false, 30000, 1, 1, 6, 0, 0, 0,
       {false, true, false, false, false, false, false, true}},
      {"two riichi, cheap", "02", false, 25000, 1, 1, 6, 0, 0, 0,
       {false, true, true, false, false, false, false, false}},
      {"no han, four left, third", "2", false, 25000, 2, 0, 4, 0, 0, 0,
       {false, false, false, true, false, false, false, false}},
      {"open, no han", "2", true, 25000, 1, 0, 6, 0, 0, 0,
       {false, false, false, false, true, false, false, false}},
      {"seven pairs, two han", "2", false, 25000, 2, 2, 3, 0, 4, 0,
       {false, false, false, false, false, true, false, false}},
      {"seven pairs, three han", "2", false, 25000, 3, 3, 3, 0, 4, 0, {}},
      {"furiten, two left", "2", false, 25000, 2, 2, 2, 1, 0, 0,
       {false, false, false, false, false, false, true, false}},
  };
  for (const weak_case& c : cases) {
    reset_table();
    // Open case: the chi of 2m plus eleven tiles in hand.
    if (c.open) {
      hand(1, "456p678s34s55p+9m");
      melds(1, "chi 2m");
    } else {
      hand(1, TANYAO_TENPAI);
    }
    points(0, 30000);
    points(1, c.ten1);
    points(2, 20000);
    points(3, 26000);
    // Each digit names a seat that declares riichi: "02" gives seats 0 and 2.
    for (const char* r = c.riichi_seats; *r != '\0'; r++) river(*r - '0', "1m 2s!");
    fold_situation sv = prepare(1);
    ASSERT_EQ(1, sv.probe_tenpai) << c.name;
    // The record fields are written after prepare, so each case fixes the probe's record itself.
    ai_tenpai_cand& t = ai_tenpai_table[0];
    t.han_min = c.han_min;
    t.han_max = c.han_max;
    t.machi_left = c.machi_left;
    t.furiten = c.furiten;
    t.machi_type = c.machi_type;
    // With the discard safe, the hand of the first case holds no row at all.
    sv.tenpai_discard_safe = c.safe;
    // Order matches the comment above want, and the index printed on failure counts in the same
    // order. Two riichi including seat 0 make 13383 and 13588 hold together.
    const bool got[8] = {fold_13582_riichi_cheap_few_waits(sv),   fold_13383_dealer_riichi_cheap(sv),
                         fold_13588_two_riichi_cheap(sv),         fold_13583_riichi_no_han_few_waits(sv),
                         fold_13684_riichi_open_no_yaku(sv),      fold_13582_riichi_cheap_chiitoi(sv),
                         fold_13543_riichi_furiten_few_waits(sv), fold_13534_dealer_riichi_one_han(sv)};
    for (int32_t i = 0; i < 8; i++) EXPECT_EQ(c.want[i], got[i]) << c.name << " rule " << i;
  }
}

}  // namespace
