// Rule 620: ryankanchan and pair compounds of six-block hands, and the dora in the middle of a
// ryankanchan (situation 90).
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace compound_test;
using lines_t = std::vector<std::string>;

decision rule_620(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [&] {
    ai_rule_620_ryankanchan_toitsu_six_blocks(shanten_mode, dora_guard, situation_mode,
                                              edge_band);
  });
}

const lines_t R = {"・リャンカンチャンと対子の複合形",
                   "　受け入れ牌が多くなるので、対子を落としリャンカンチャンにする"};
const lines_t DORA_MIDDLE = {"・リャンカンチャンと対子の複合形、6ブロック、頭3つ以上",
                             "　真ん中がドラなので、左右のドラ受けを残せるようにすてる"};

TEST_F(AiTest, Rule620Situation90TakesThePairBesideADoraInTheMiddle) {
  struct row {
    const char* name;
    const char* indicator;
    const char* suit;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  const row rows[] = {
      {"3,3,5,7 with the 5 a dora", "4m", "3357m", 3, 90001},
      {"the red 5 held, no dora", "", "3307m", 3, 90001},
      {"neither", "", "3357m", 0, 0},
      {"the 1 held", "4m", "13357m", 0, 0},
      {"the 9 held", "4m", "33579m", 0, 0},
      {"mirrored 3,5,7,7 with the 5 a dora", "4m", "3577m", 7, 90011},
      {"1,1,3,5 with the 3 a dora, the 9 held", "2m", "11359m", 1, 90001},
      {"... the 7 held", "2m", "11357m", 0, 0},
  };
  for (const row& r : rows) {
    reset_table();
    dora(r.indicator);
    open_table((std::string(r.suit) + " 555p 999s 1z").c_str(), [] { blocks(6, 3); });
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : takes(620, r.sub, r.tile), rule_620(0, 1, 90, 5))
        << r.name;
    EXPECT_EQ(r.tile == 0 ? lines_t{} : DORA_MIDDLE, lines(1)) << r.name;
  }
  // No acceptance test, and the red five may go: 5,5,7,9 with the 7 a dora gives the first 5.
  reset_table();
  dora("6m");
  open_table("0579m 555p 999s 1z", [] {
    blocks(6, 3);
    worsen(5);
  });
  ASSERT_EQ(5, seat_tehai[1].hai[0]);
  EXPECT_EQ((decision{620, 90001, 0, 5}), rule_620(0, 1, 90, 5));
  // Situation 90 runs nothing else: 2,4,6,6,8 is step M2's shape in the other situations.
  reset_table();
  open_table("3357m 24668p 1z", [] { blocks(6, 3); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 90, 5));
  EXPECT_EQ(takes(620, 841, 16), rule_620(0, 1, 0, 5));
  // Its gates: six blocks and three pairs.
  dora("4m");
  open_table("3357m 555p 999s 1z", [] { blocks(5, 3); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 90, 5));
  open_table("3357m 555p 999s 1z", [] { blocks(6, 2); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 90, 5));
}

TEST_F(AiTest, Rule620NothingOneStepFromSevenPairs) {
  dora("4m");
  open_table("3357m 24668p 1z", [] {
    blocks(6, 3);
    ai_analysis.toitsu_kinds = 5;
  });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 90, 5));
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
}

TEST_F(AiTest, Rule620IishantenSixBlocksOnePair) {
  auto m1 = [](const char* h, int32_t edge_band) {
    reset_table();
    open_table(h, [] {
      blocks(6, 1);
      set_shanten(1);
    });
    return rule_620(1, 1, 1, edge_band);
  };
  EXPECT_EQ(takes(621, 1981, 3), m1("1335m 555p 999s 1z", 5));
  EXPECT_EQ(takes(621, 1991, 7), m1("5779m 555p 999s 1z", 5));
  EXPECT_EQ(NO_CHOICE, m1("1335m 555p 999s 1z", 2));
  // An honour triplet keeps it from running (and, a sure yaku, scan A as well).
  EXPECT_EQ(NO_CHOICE, m1("1335m 555p 999s 111z", 5));
  // An open hand too: scan A then takes the same 3 with its own code.
  reset_table();
  melds(1, "chi 7s");
  open_table("1335m 555p 1z", [] {
    blocks(6, 1);
    set_shanten(1);
  });
  EXPECT_EQ(takes(621, 1101, 3), rule_620(1, 1, 1, 5));
}

TEST_F(AiTest, Rule620ScanAWithoutASureYakuAndLast) {
  // 3,5,5,7 takes its 5 only at the last distance, after the 3 of 1,3,3,5.
  open_table("3557m 1335p 99s", [] { blocks(5, 2); });
  EXPECT_EQ(takes(620, 101, 13), rule_620(0, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("3557m 555p 999s 1z", [] { blocks(5, 2); });
  EXPECT_EQ(takes(620, 101, 5), rule_620(0, 1, 0, 5));
  // The 1 or 9 of the suit held refuses it; so does a sure yaku.
  for (const char* h : {"13557m 555p 99s 1z", "35579m 555p 99s 1z"}) {
    reset_table();
    open_table(h, [] { blocks(5, 2); });
    EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5)) << h;
  }
  reset_table();
  open_table("3557m 555p 999s 1z", [] {
    blocks(5, 2);
    ai_analysis.yakuhai_sets = 1;
  });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  reset_table();
  open_table("3557m 555p 999s 1z", [] {
    blocks(5, 2);
    ai_analysis.yaochuu_count = 0;
    ai_analysis.yaochuu_naki = 0;
  });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  rule.kuitan = 0;
  EXPECT_EQ(takes(620, 101, 5), rule_620(0, 1, 0, 5));
}

TEST_F(AiTest, Rule620FourPairsLeaveOnlyTheFirstMatchers) {
  // 3,5,5,7 would be scan A's; with four pairs nothing after M2 runs.
  open_table("3557m 555p 999s 1z", [] { blocks(5, 4); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  open_table("24668m 555p 999s 1z", [] { blocks(5, 4); });
  EXPECT_EQ(takes(620, 841, 6), rule_620(0, 1, 0, 5));
}

TEST_F(AiTest, Rule620RedFiveVetoAndTheSafeEndsOfB) {
  // 3,5,5,7 alone in its suit with a value triplet: scan A stays out (a sure yaku), B3 and C3
  // keep the 5 while the red five of the suit is unseen.
  const char* const h = "3557m 555z 999s";
  open_table(h, [] { blocks(6, 2); });
  ASSERT_EQ(1, ai_analysis.yakuhai_sets);
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  // The red five seen on the table: B3 takes a 5 with the lines.
  reset_table();
  river(2, "0m");
  open_table(h, [] { blocks(6, 2); });
  EXPECT_EQ(takes(620, 61, 5), rule_620(0, 1, 0, 5));
  EXPECT_EQ(R, lines(1));
  // Without red fives in play the same.
  reset_table();
  rule.aka_dora = 0;
  open_table(h, [] { blocks(6, 2); });
  EXPECT_EQ(takes(620, 61, 5), rule_620(0, 1, 0, 5));
  // The seat's own reading holds the 1 safe: B3 stands aside, C3 takes the same 5.
  reset_table();
  river(2, "0m");
  open_table(h, [] {
    blocks(6, 2);
    seat_yomi[1].anpai[1] = 1;
  });
  EXPECT_EQ(takes(620, 61, 5), rule_620(0, 1, 0, 5));
  // B1 (3,3,5,7 alone) wants the ends not safe; C1 takes its shape at other ranks: 2,2,4,6.
  reset_table();
  open_table("2246m 555z 999s", [] { blocks(6, 2); });
  EXPECT_EQ(takes(620, 41, 2), rule_620(0, 1, 0, 5));
  // "No red": with the guard the red five of 3,5,5,7 may still go (the seat holds it, so no
  // red copy is unseen); the first slot holding a 5 goes.
  reset_table();
  open_table("3057m 555z 999s", [] { blocks(6, 2); });
  ASSERT_EQ(2, ai_analysis.tehai_count[5]);
  ASSERT_EQ(1, seat_tehai[1].aka[slot_of(5)]);
  EXPECT_EQ(takes(620, 61, 5), rule_620(0, 1, 0, 5));
}

TEST_F(AiTest, Rule620ScansDAndE) {
  // D: 3,5,7,7,7,8,9 gives a 7; not with the 1 held, nor with every 4 known to the seat.
  open_table("3577789m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(620, 401, 7), rule_620(0, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("13577789m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  reset_table();
  river(2, "4m 4m 4m 4m");
  open_table("3577789m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5));
  // E: 1,1,3,5,6,7,8 gives a 1 with the lines; not with every 2 (or 4) on the table, and never
  // a dora 1.
  reset_table();
  open_table("1135678m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(takes(620, 501, 1), rule_620(0, 1, 0, 5));
  EXPECT_EQ(R, lines(1));
  for (const char* shown : {"2m 2m 2m 2m", "4m 4m 4m 4m"}) {
    reset_table();
    river(2, shown);
    open_table("1135678m 555p 1z", [] { blocks(5, 1); });
    EXPECT_EQ(NO_CHOICE, rule_620(0, 1, 0, 5)) << shown;
  }
  reset_table();
  dora("9m");
  open_table("1135678m 555p 1z", [] { blocks(5, 1); });
  EXPECT_EQ(NO_CHOICE, rule_620(0, 0, 0, 5));
}

}  // namespace
