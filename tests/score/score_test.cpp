// The yaku table, the choice of the best decomposition, the fu breakdown, pao,
// nagashi mangan and the two-han minimum.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <vector>

#include "state/settings.h"
#include "core/agari.h"
#include "core/score.h"
#include "core/tile.h"
#include "state/match_state.h"
#include "tests/score/score_fixture.h"

namespace {

// Values for score_win's tsumo argument.
constexpr int RON = 0, TSUMO = 1;

// Copies row r of agari_blocks; the tests expect row 4 to hold a copy of the chosen row, scored in
// agari_eval[4].
std::vector<int> row(int r) { return std::vector<int>(agari_blocks[r], agari_blocks[r] + 5); }

// Breakdown entries in stored order, skipping kind 0. Set items carry the meld's tile (the kan
// items below give 2 and 28, the tiles put_hand was given), while base, wait and ron items carry
// fu.
std::vector<std::pair<int, int>> items() {
  std::vector<std::pair<int, int>> out;
  for (const fu_item& it : fu_items)
    if (it.kind != 0) out.emplace_back(it.kind, it.value);
  return out;
}

// Each seat's ten_delta, seat 0 first.
std::vector<int> deltas() {
  std::vector<int> out;
  for (const player& p : seat_player) out.push_back(p.ten_delta);
  return out;
}

}  // namespace

TEST(YakuTable, IsTheImageOfItsFile) {
  // Pins the total size and the offset of each of the four fields, so a change to yaku_setting's
  // layout fails here.
  EXPECT_EQ(1600u, sizeof yaku_table);
  EXPECT_EQ(0u, offsetof(yaku_setting, han_menzen));
  EXPECT_EQ(4u, offsetof(yaku_setting, han_naki));
  EXPECT_EQ(8u, offsetof(yaku_setting, enabled));
  EXPECT_EQ(12u, offsetof(yaku_setting, default_enabled));
}

TEST(YakuTable, InitialRows) {
  yaku_table_reset();
  struct Row {
    int number, menzen, naki, enabled;
  };
  // Each row is yaku number, closed han, open han and enabled; numbers 13, 91 and 99 are expected
  // to be all zero.
  const Row rows[] = {
      {YAKU_RIICHI, 1, 0, 1},        {YAKU_TANYAO, 1, 1, 1},        {YAKU_YAKUHAI, 1, 1, 1},
      {YAKU_KANBURI, 1, 1, 0},       {13, 0, 0, 0},                 {YAKU_SANSHOKU, 2, 1, 1},
      {YAKU_CHIITOITSU, 2, 0, 1},    {YAKU_ISSHOKU_SANJUN, 2, 1, 0}, {YAKU_SANRENKOU, 2, 2, 0},
      {YAKU_HONITSU, 3, 2, 1},       {YAKU_RYANPEIKOU, 3, 0, 1},    {YAKU_CHINITSU, 6, 5, 1},
      {YAKU_DORA, 1, 1, 1},          {YAKU_NAGASHI_MANGAN, 99, 99, 1}, {YAKU_SHIISANPUTA, 99, 99, 0},
      {YAKU_KOKUSHI, 99, 99, 1},     {YAKU_SHOUSHARIN, 99, 99, 0},  {YAKU_RENHOU, 99, 99, 0},
      {YAKU_PAARENCHAN, 99, 99, 0},  {91, 0, 0, 0},                 {99, 0, 0, 0},
  };
  for (const Row& r : rows) {
    const yaku_setting& y = yaku_table[r.number];
    EXPECT_EQ(r.menzen, y.han_menzen) << r.number;
    EXPECT_EQ(r.naki, y.han_naki) << r.number;
    EXPECT_EQ(r.enabled, y.enabled) << r.number;
  }
  // After reset the enabled column must equal default_enabled for every entry.
  for (int n = 0; n < YAKU_ENTRIES; n++) EXPECT_EQ(yaku_table[n].enabled, yaku_table[n].default_enabled) << n;
}

TEST(YakuTable, ResetRestoresTheInitialRows) {
  // Edits to enabled, to a han column and to default_enabled are all undone, so reset rewrites
  // whole rows and not just the enabled flags.
  yaku_table[YAKU_RENHOU].enabled = 3;
  yaku_table[YAKU_YAKUHAI].han_menzen = 4;
  yaku_table[42].default_enabled = 0;
  yaku_table_reset();
  EXPECT_EQ(0, yaku_table[YAKU_RENHOU].enabled);
  EXPECT_EQ(1, yaku_table[YAKU_YAKUHAI].han_menzen);
  EXPECT_EQ(1, yaku_table[42].default_enabled);
}

TEST_F(ScoreTest, BestRowIsScoredLastSoEveryResultIsItsOwn) {
  // 111 222 333m read as triplets (sanankou, 50 fu) or as three runs (iipeikou, 40 fu).
  put_hand(1, "111222333m456p7s", {}, 27);
  // Row 0, the triplet reading, scores 3200 and row 1, the three runs, scores 1300, so row 0 is
  // copied to row 4. fu_raw 48 is 20 base, 10 closed ron and 2 single wait, plus 16 for the three
  // concealed triplets. It rounds up to agari_fu 50, while agari_eval[4].fu keeps the raw 48.
  score_win(1, 27, RON, 2);
  EXPECT_EQ((std::vector<int>{27, 114, 201, 202, 203}), row(0));
  EXPECT_EQ((std::vector<int>{27, 101, 101, 101, 114}), row(1));
  EXPECT_EQ(3200, agari_eval[0].ten);
  EXPECT_EQ(1300, agari_eval[1].ten);
  EXPECT_EQ(row(0), row(4));
  EXPECT_EQ(3200, agari_eval[4].ten);
  EXPECT_EQ(2, agari_eval[4].han);
  EXPECT_EQ(48, agari_eval[4].fu);
  EXPECT_EQ(1, agari_eval[4].has_yaku);
  // Row 1 was scored after row 0; the globals must still come from row 0.
  EXPECT_EQ(std::vector<int>{YAKU_SANANKOU}, flags_set());
  EXPECT_EQ(2, agari_han);
  EXPECT_EQ(50, agari_fu);
  EXPECT_EQ(48, fu_raw);
  EXPECT_EQ(3200, agari_ten);
  EXPECT_EQ(1, agari.machi_kind);
  EXPECT_EQ(0, agari.open);
  EXPECT_EQ(27, agari.hai);
  EXPECT_EQ((std::vector<std::pair<int, int>>{
                {FU_BASE, 20}, {FU_MENZEN_RON, 10}, {FU_TANKI, 2}, {FU_ANKO, 1}, {FU_ANKO, 2}, {FU_ANKO, 3}}),
            items());
  // On a ron only the discarder, seat 2, pays the 3200.
  EXPECT_EQ((std::vector<int>{0, 3200, -3200, 0}), deltas());
}

TEST_F(ScoreTest, ChiCopyOfTheRonTileGivesNoSanankouToAHandWithoutYaku) {
  // 111m is completed by the ron, so only 555p and 777s are concealed triplets; the 1m in
  // the chi could never have taken the won tile into a run.
  put_hand(1, "11m55599p777s", {{NAKI_CHI, 1}}, 1);
  score_win(1, 1, RON, 2);
  // No flags and has_yaku 0: the decomposition is scored yet marked as having no yaku.
  EXPECT_EQ(std::vector<int>{}, flags_set());
  EXPECT_EQ(0, agari_eval[4].has_yaku);
}

TEST_F(ScoreTest, LaterRowWinsOverSevenPairs) {
  put_hand(1, "112233m445566p7s", {}, 27);
  score_win(1, 27, RON, 2);
  // Row 0 is the seven-pairs reading at 1600, and row 1, the ryanpeikou reading at 5200, is
  // chosen, so coming first does not win. fu_raw 32 is 20 + 10 + 2, rounded up to 40.
  EXPECT_EQ(FORM_CHIITOI, agari_eval[0].form);
  EXPECT_EQ(1600, agari_eval[0].ten);
  EXPECT_EQ((std::vector<int>{27, 101, 101, 114, 114}), row(1));
  EXPECT_EQ(5200, agari_eval[1].ten);
  EXPECT_EQ(row(1), row(4));
  EXPECT_EQ(FORM_NORMAL, agari_eval[4].form);
  EXPECT_EQ(std::vector<int>{YAKU_RYANPEIKOU}, flags_set());
  EXPECT_EQ(40, agari_fu);
  EXPECT_EQ(32, fu_raw);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{FU_BASE, 20}, {FU_MENZEN_RON, 10}, {FU_TANKI, 2}}), items());
  EXPECT_EQ((std::vector<int>{0, 5200, -5200, 0}), deltas());
}

TEST_F(ScoreTest, EqualPointsAndHanGoToTheHigherFu) {
  // 11223344556677p: seven pairs and three normal readings, each a shousharin.
  yaku_table[YAKU_SHOUSHARIN].enabled = 1;
  put_hand(1, "1122334455667p", {}, 17);
  score_win(1, 17, RON, 2);
  EXPECT_EQ(FORM_CHIITOI, agari_eval[0].form);
  EXPECT_EQ(16000, agari_eval[0].ten);  // seven pairs and a full flush
  EXPECT_EQ((std::vector<int>{11, 112, 112, 115, 115}), row(1));
  EXPECT_EQ((std::vector<int>{14, 111, 111, 115, 115}), row(2));
  EXPECT_EQ((std::vector<int>{17, 111, 111, 114, 114}), row(3));
  for (int r = 1; r <= 3; r++) {
    // Rows 1 to 3 tie at 32000 and 13 han, so fu decides: row 3's single wait gives 32 against the
    // pinfu readings' 30.
    EXPECT_EQ(32000, agari_eval[r].ten) << r;
    EXPECT_EQ(13, agari_eval[r].han) << r;
  }
  EXPECT_EQ(30, agari_eval[1].fu);  // pinfu readings
  EXPECT_EQ(30, agari_eval[2].fu);
  EXPECT_EQ(32, agari_eval[3].fu);  // single wait
  EXPECT_EQ(row(3), row(4));
  EXPECT_EQ(std::vector<int>{YAKU_SHOUSHARIN}, flags_set());
  EXPECT_EQ(1, agari.machi_kind);
  EXPECT_EQ(32, fu_raw);
}

TEST_F(ScoreTest, NoCompleteRowLeavesTheResultsAlone) {
  put_hand(1, "23456m345p67899s", {}, 7);
  // A first, valid win leaves pinfu and 1000 points in the globals.
  score_win(1, 7, RON, 2);
  ASSERT_EQ(1000, agari_ten);
  put_hand(1, "23456m345p67899s", {}, 31);  // not a win
  // The second call finds no complete row. agari.hai takes the new tile and agari_eval[4].ten
  // reads 0, but the flags, agari_ten and the deltas keep the earlier win.
  score_win(1, 31, RON, 2);
  EXPECT_EQ(31, agari.hai);
  EXPECT_EQ(1000, agari_ten);
  EXPECT_EQ(std::vector<int>{YAKU_PINFU}, flags_set());
  EXPECT_EQ(1000, seat_player[1].ten_delta);
  EXPECT_EQ(0, agari_eval[4].ten);
}

TEST_F(ScoreTest, FuBreakdownNamesEverySet) {
  // Open kans, a closed kan and a dragon pair on a single wait.
  put_hand(1, "345m7z", {{NAKI_MINKAN, 2}, {NAKI_ANKAN, 15}, {NAKI_MINKAN, 28}}, 37);
  // kan_count is set to match the three kan melds.
  kan_count = 3;
  // The hand is open, so there is no closed-ron item; here the two open kans are listed before the
  // closed kan in slot 1.
  score_win(1, 37, RON, 2);
  EXPECT_EQ(1, agari.open);
  EXPECT_EQ((std::vector<std::pair<int, int>>{
                {FU_BASE, 20}, {FU_TANKI, 2}, {FU_MINKAN, 2}, {FU_MINKAN, 28}, {FU_ANKAN, 15}, {FU_PAIR, 3}}),
            items());

  // A triplet completed by ron is listed as open; a pon is open.
  put_hand(1, "99m222678p55789s", {}, 9);
  // Won on 9 by ron, the 9m triplet shows as FU_MINKO with tile 9 while 222p stays FU_ANKO.
  // machi_kind is 0 for this wait, against 1 for the single waits above.
  score_win(1, 9, RON, 2);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{FU_BASE, 20}, {FU_MENZEN_RON, 10}, {FU_MINKO, 9}, {FU_ANKO, 12}}),
            items());
  EXPECT_EQ(0, agari.machi_kind);

  // The tsumo-pinfu switch appends its tsumo item.
  rule.tsumo_pinfu = 0;
  put_hand(1, "23456m345p67899s", {}, 7);
  score_win(1, 7, TSUMO, 0);
  // A pinfu tsumo with the rule off gains FU_TSUMO 2 after the base.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{FU_BASE, 20}, {FU_TSUMO, 2}}), items());

  put_hand(1, "224466m88p33557s", {}, 27);
  score_win(1, 27, RON, 2);
  // Seven pairs give a single FU_CHIITOI item of 25 and kokushi below a single FU_KOKUSHI item of
  // 0, with no base item.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{FU_CHIITOI, 25}}), items());

  put_hand(1, "19m19p19s1234566z", {}, 37);
  score_win(1, 37, RON, 2);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{FU_KOKUSHI, 0}}), items());
}

TEST_F(ScoreTest, ValueTripletsAndDoraAreWrittenIntoTheYakuTable) {
  // Scoring writes the han it awards back into yaku_table rows: two value triplets leave 2 in both
  // yakuhai columns.
  put_hand(1, "123456m5556667z", {}, 37);
  score_win(1, 37, RON, 2);
  EXPECT_EQ(2, yaku_table[YAKU_YAKUHAI].han_menzen);
  EXPECT_EQ(2, yaku_table[YAKU_YAKUHAI].han_naki);

  put_hand(1, "234678m345s8s", {{NAKI_PON, 15, 2}}, 28);
  score_win(1, 28, RON, 2, 0);
  // The red pon alone gives 1 dora han.
  EXPECT_EQ(1, yaku_table[YAKU_DORA].han_menzen);
  EXPECT_EQ(1, yaku_table[YAKU_DORA].han_naki);

  // Red fives from the hand and as the winning tile add up.
  put_hand(1, "234678m345s5s", {{NAKI_PON, 15, 2}}, 25);
  seat_tehai[1].aka[8] = 1;  // the 5s of 345s
  score_win(1, 25, RON, 2, 1);
  // Meld, hand and winning tile each add one, 3 in all; with rule.aka_dora off the same win keeps
  // only tanyao.
  EXPECT_EQ(3, yaku_table[YAKU_DORA].han_naki);
  rule.aka_dora = 0;
  score_win(1, 25, RON, 2, 1);
  EXPECT_EQ(std::vector<int>{YAKU_TANYAO}, flags_set());

  // Dora do not count on a yakuman.
  set_indicators({36});
  // Even with an indicator revealed, the kokushi win leaves the dora row at 0 and kokushi as the
  // only flag.
  put_hand(1, "19m19p19s1234566z", {}, 37);
  score_win(1, 37, RON, 2);
  EXPECT_EQ(0, yaku_table[YAKU_DORA].han_menzen);
  EXPECT_EQ(std::vector<int>{YAKU_KOKUSHI}, flags_set());
}

TEST_F(ScoreTest, TwoHanMinimumWithFiveHonba) {
  struct Case {
    int ryanhan, honba;
    bool riichi, dora;
    int has_yaku;
  };
  const Case cases[] = {
      {1, 5, false, false, 0},  // pinfu alone
      {1, 4, false, false, 1},  // four honba: one han is enough
      {0, 5, false, false, 1},  // rule off
      {1, 5, true, false, 1},   // riichi and pinfu
      {1, 5, false, true, 0},   // dora do not count toward the minimum
  };
  for (const Case& c : cases) {
    // Each case starts from fresh globals, since honba, riichi and indicators from an earlier case
    // would otherwise carry over.
    SetUp();
    rule.ryanhan_shibari = c.ryanhan;
    honba = c.honba;
    seat_player[1].riichi = c.riichi;
    if (c.dora) set_indicators({28});
    put_hand(1, "23456m345p67899s", {}, 7);
    score_win(1, 7, RON, 2);
    // Pinfu is one han. At five honba with the rule on it fails and at four it passes; riichi
    // makes two, and dora add nothing toward the minimum.
    EXPECT_EQ(c.has_yaku, agari_eval[4].has_yaku) << c.ryanhan << " " << c.honba << " " << c.riichi << c.dora;
  }
}

TEST(BasePoints, ComputedInSixtyFourBits) {
  // base_points is fu × 2^(han + 2): 30 × 64 = 1920, 25 × 16 = 400, and han −2 gives 30 × 1. No
  // limit is applied.
  EXPECT_EQ(1920, base_points(30, 4));
  EXPECT_EQ(400, base_points(25, 2));
  EXPECT_EQ(30, base_points(30, -2));
  const int64_t many = base_points(30, 25);
  // Han 25 gives 30 shifted left by 27, which is beyond INT32_MAX, so the result must be 64-bit.
  EXPECT_EQ(int64_t(30) << 27, many);
  EXPECT_GT(many, int64_t(INT32_MAX));
}

// Scoring a ron on the liable seat's discard that is never taken (a human who declines,
// an AI trial) must not cancel the liability of a later tsumo.
TEST_F(ScoreTest, UntakenRonKeepsThePaoRecord) {
  put_hand(1, "234m9p", {{NAKI_PON, 35}, {NAKI_PON, 36}, {NAKI_PON, 37}}, 19);
  // Seat 3 is recorded as liable for seat 1's third dragon pon in slot 2, with one unit.
  pao_record(1, 3, 2, NAKI_PON);
  ASSERT_EQ(1, seat_naki[1].pao_units[2]);

  // A ron on seat 3's discard charges seat 3 alone and leaves the record in place.
  score_win(1, 19, RON, 3);
  EXPECT_EQ((std::vector<int>{0, 32000, 0, -32000}), deltas());
  EXPECT_EQ(1, seat_naki[1].pao_units[2]);
  EXPECT_EQ(3, seat_naki[1].pao_seat[2]);

  // The following tsumo is then charged wholly to seat 3 instead of being split.
  score_win(1, 19, TSUMO, 0);
  EXPECT_EQ((std::vector<int>{0, 32000, 0, -32000}), deltas());
}

TEST_F(ScoreTest, PaoRecord) {
  struct Case {
    const char* name;
    std::vector<test_meld> melds;  // the last one is the new meld
    int type;
    std::function<void()> setup;
    int units;
  };
  // Each case lays the melds into seat 2 and records seat 0 against the last one; units may land
  // only on that last slot.
  const Case cases[] = {
      {"third dragon pon", {{NAKI_PON, 35}, {NAKI_PON, 37}, {NAKI_PON, 36}}, NAKI_PON, [] {}, 1},
      {"third dragon as an open kan in the fourth slot",
       {{NAKI_CHI, 2}, {NAKI_PON, 35}, {NAKI_PON, 37}, {NAKI_MINKAN, 36}}, NAKI_MINKAN, [] {}, 1},
      {"dragon pao off", {{NAKI_PON, 35}, {NAKI_PON, 37}, {NAKI_PON, 36}}, NAKI_PON, [] { rule.pao_daisangen = 0; }, 0},
      {"only two dragon melds", {{NAKI_PON, 2}, {NAKI_PON, 37}, {NAKI_PON, 36}}, NAKI_PON, [] {}, 0},
      {"fourth wind", {{NAKI_PON, 31}, {NAKI_PON, 32}, {NAKI_PON, 33}, {NAKI_PON, 34}}, NAKI_PON, [] {}, 1},
      {"fourth wind as two units", {{NAKI_PON, 31}, {NAKI_PON, 32}, {NAKI_PON, 33}, {NAKI_MINKAN, 34}}, NAKI_MINKAN,
       [] { rule.daisuushii_single = 0; }, 2},
      {"wind pao off", {{NAKI_PON, 31}, {NAKI_PON, 32}, {NAKI_PON, 33}, {NAKI_PON, 34}}, NAKI_PON,
       [] { rule.pao_daisuushii = 0; }, 0},
      {"fourth kan", {{NAKI_ANKAN, 2}, {NAKI_MINKAN, 15}, {NAKI_MINKAN, 28}, {NAKI_MINKAN, 23}}, NAKI_MINKAN, [] {}, 1},
      {"four kans pao off", {{NAKI_ANKAN, 2}, {NAKI_MINKAN, 15}, {NAKI_MINKAN, 28}, {NAKI_MINKAN, 23}}, NAKI_MINKAN,
       [] { rule.pao_suukantsu = 0; }, 0},
      {"a pon is no fourth kan", {{NAKI_ANKAN, 2}, {NAKI_MINKAN, 15}, {NAKI_MINKAN, 28}, {NAKI_PON, 23}}, NAKI_PON,
       [] {}, 0},
      {"a chi never charges", {{NAKI_PON, 35}, {NAKI_PON, 36}, {NAKI_PON, 37}, {NAKI_CHI, 1}}, NAKI_CHI, [] {}, 0},
      {"the second meld never charges", {{NAKI_PON, 35}, {NAKI_PON, 36}}, NAKI_PON, [] {}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    // The hand text and winning tile are placeholders; only the meld slots matter to pao_record.
    put_hand(2, "1m", c.melds, 0);
    c.setup();
    const int slot = int(c.melds.size()) - 1;
    pao_record(2, 0, slot, c.type);
    int units = 0;
    // Summing all four slots checks that no other slot gained units.
    for (int m = 0; m < 4; m++) units += seat_naki[2].pao_units[m];
    EXPECT_EQ(c.units, units) << c.name;
    EXPECT_EQ(c.units, seat_naki[2].pao_units[slot]) << c.name;
    // pao_seat is checked only when units were granted.
    if (c.units > 0) {
      EXPECT_EQ(0, seat_naki[2].pao_seat[slot]) << c.name;
    }
  }
}

TEST_F(ScoreTest, NagashiOfANonDealerWithHonbaAndSticks) {
  // Mangan is 8000: the dealer pays 4000 and each other seat 2000, each plus 100 for one honba.
  // The winner takes 8300 plus 2000 in sticks, 10300.
  honba = 1;
  kyoutaku = 2;
  seat_player[1].claim = CLAIM_NAGASHI;
  first_ron_winner = 3;
  // Argument 0 settles the first winner. first_ron_winner becomes 1, agari_later stays 0, the
  // claim is cleared and the scene moves to SCENE_AGARI.
  EXPECT_EQ(1, nagashi_settle(0));
  EXPECT_EQ((std::vector<int>{-4100, 10300, -2100, -2100}), deltas());
  EXPECT_EQ(8000, agari_ten);
  EXPECT_EQ(std::vector<int>{YAKU_NAGASHI_MANGAN}, flags_set());
  EXPECT_EQ(LIMIT_MANGAN, agari_limit);
  EXPECT_EQ(0, agari_han);
  EXPECT_EQ(0, agari_fu);
  EXPECT_EQ(1, agari.winner);
  EXPECT_EQ(1, agari.tsumo);
  EXPECT_EQ(1, agari.won[1]);
  EXPECT_EQ(1, first_ron_winner);
  EXPECT_EQ(0, agari_later);
  EXPECT_EQ(0, oya_agari);
  EXPECT_EQ(CLAIM_NONE, seat_player[1].claim);
  EXPECT_EQ(SCENE_AGARI, scene_code);
  EXPECT_EQ(0, scene_step);
  EXPECT_EQ(0, match_over);
}

TEST_F(ScoreTest, NagashiOfTheDealerWithoutHonbaRule) {
  // With the rule off, honba and sticks add nothing: the dealer's 12000 comes as 4000 from each
  // seat.
  rule.nagashi_kyoutaku_honba = 0;
  honba = 3;
  kyoutaku = 1;
  seat_player[0].claim = CLAIM_NAGASHI;
  EXPECT_EQ(1, nagashi_settle(0));
  EXPECT_EQ((std::vector<int>{12000, -4000, -4000, -4000}), deltas());
  EXPECT_EQ(12000, agari_ten);
  EXPECT_EQ(1, oya_agari);
}

TEST_F(ScoreTest, LaterNagashiTakesSticksButNoHonba) {
  honba = 1;
  kyoutaku = 1;
  first_ron_winner = 2;
  seat_player[3].claim = CLAIM_NAGASHI;
  seat_player[0].ten_delta = 777;  // assigned, not added
  // Argument 1 settles a later winner: 8000 plus the one stick and no honba, with agari_later 1
  // and first_ron_winner left at 2. Seat 0's 777 is overwritten.
  EXPECT_EQ(1, nagashi_settle(1));
  EXPECT_EQ((std::vector<int>{-4000, -2000, -2000, 9000}), deltas());
  EXPECT_EQ(1, agari_later);
  EXPECT_EQ(2, first_ron_winner);
}

TEST_F(ScoreTest, NagashiScansFromTheDealerAndSkipsForfeitedSeats) {
  oya = 2;
  seat_player[1].claim = CLAIM_NAGASHI;
  seat_player[3].claim = CLAIM_NAGASHI;
  // The scan runs from dealer seat 2 through 3, 0 and 1, so seat 3 is taken and seat 1's claim
  // stays set.
  EXPECT_EQ(1, nagashi_settle(0));
  EXPECT_EQ(3, agari.winner);
  EXPECT_EQ(CLAIM_NAGASHI, seat_player[1].claim);

  SetUp();
  oya = 2;
  seat_player[1].claim = CLAIM_NAGASHI;
  seat_player[3].claim = CLAIM_NAGASHI;
  seat_player[3].agari_houki = 1;
  // Once seat 3 has forfeited, seat 1 wins and dealer seat 2 pays 4000.
  EXPECT_EQ(1, nagashi_settle(0));
  EXPECT_EQ(1, agari.winner);
  EXPECT_EQ((std::vector<int>{-2000, 8000, -4000, -2000}), deltas());
}

TEST_F(ScoreTest, NagashiNotPlayedOrNotClaimed) {
  // With nothing claimed the call returns 0; with the yaku disabled a claim is ignored and scene,
  // claim and deltas are untouched.
  EXPECT_EQ(0, nagashi_settle(0));
  yaku_table[YAKU_NAGASHI_MANGAN].enabled = 0;
  seat_player[1].claim = CLAIM_NAGASHI;
  scene_code = SCENE_RYUUKYOKU;
  EXPECT_EQ(0, nagashi_settle(0));
  EXPECT_EQ(SCENE_RYUUKYOKU, scene_code);
  EXPECT_EQ(CLAIM_NAGASHI, seat_player[1].claim);
  EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), deltas());
}

TEST_F(ScoreTest, NagashiThatBustsASeatEndsTheMatch) {
  seat_player[2].ten = 1500;
  seat_player[1].claim = CLAIM_NAGASHI;
  EXPECT_EQ(1, nagashi_settle(0));
  // Seat 2 pays 2000 from its 1500, going below zero, which sets match_over.
  EXPECT_EQ(1, match_over);
}

// Values from elsewhere that no match produces must not read outside the records.
TEST_F(ScoreTest, OutOfRangeCountsAndLevelsAreBounded) {
  // At most five indicators are read, however many are claimed revealed.
  set_indicators({31, 31, 31, 31, 31});
  yama[120].hai = 28;  // a live-wall tile, not an indicator: 9s would be dora
  // A sixth indicator would sit at 130 − 2 × 5 = 120, so reading past five would pick up the
  // planted tile.
  dora_count = 6;
  put_hand(1, "23456m345p67899s", {}, 7);
  score_win(1, 7, RON, 2);
  EXPECT_EQ(std::vector<int>{YAKU_PINFU}, flags_set());
  // A huge count still scores the plain 1000-point pinfu.
  dora_count = 1000;
  score_win(1, 7, RON, 2);
  EXPECT_EQ(1000, agari_ten);

  // A renhou level beyond 5 (as a damaged yaku file could hold) plays no renhou.
  SetUp();
  yaku_table[YAKU_RENHOU].enabled = 9;
  // An empty river puts seat 1 on its first turn, where renhou could apply.
  seat_kawa[1].count = 0;
  put_hand(1, "234567m444p3456s", {}, 26);
  // The ron comes from dealer seat 0, and only tanyao is scored, at 1300.
  score_win(1, 26, RON, 0);
  EXPECT_EQ(std::vector<int>{YAKU_TANYAO}, flags_set());
  EXPECT_EQ(1300, agari_ten);
}

TEST_F(ScoreTest, SeatsOutsideTheTableAreNeverIndexed) {
  // A liable seat outside 0-3 charges nobody; a missing discarder pays nothing.
  put_hand(1, "234m9p", {{NAKI_PON, 35}, {NAKI_PON, 36}, {NAKI_PON, 37}}, 19);
  // A liable seat of 9 is ignored: the tsumo splits as 16000 from the dealer and 8000 from each
  // other seat.
  seat_naki[1].pao_units[2] = 1;
  seat_naki[1].pao_seat[2] = 9;
  score_win(1, 19, TSUMO, 0);
  EXPECT_EQ((std::vector<int>{-16000, 32000, -8000, -8000}), deltas());
  // A ron with discarder −1 credits the winner and debits nobody.
  score_win(1, 19, RON, -1);
  EXPECT_EQ((std::vector<int>{0, 32000, 0, 0}), deltas());

  // Only seats 0-3 win; a work copy is never scored.
  agari_score(SEAT_SCRATCH, RON, 19, 0);
  EXPECT_EQ(19, agari.hai);
  EXPECT_EQ(32000, agari_ten);
}
