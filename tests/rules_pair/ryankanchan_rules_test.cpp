// Rule 390, the ryankanchan and kanchan shapes: its situations, the passes by the wait's known
// copies, the edge band, the dora levels, the main chain's fixed shanten modes, the acceptance
// exception and its lines.
#include <string>
#include <vector>

#include "ai/rules_pair/rules_pair.h"
#include "ai/schedule/com_schedule.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_390(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(SEAT, [=] {
    ai_rule_390_ryankanchan_kanchan(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// The gates of situation 3 and of situation 4 as the analysis would set them.
void six_blocks() { ai_analysis.block_count = 6; }
void situation_4_hand() {
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 0;
  shanten(1);
  ai_analysis.shape_13_open = 1;
}

TEST_F(AiTest, Rule390Situation3TakesTheMostUsedUpWaitFirstWhateverTheSlots) {
  // Kanchans 1,3 (one 2 in sight) and 6,8 (every 7 in sight): the 8 goes in pass v = 4, though
  // the 1 lies in a lower slot and a nearer band.
  open_table("13m68p234s567s11z22z");
  six_blocks();
  visible("2m7777p");
  EXPECT_EQ(chosen(18, 390, 3113), rule_390(1, 3, 3, 2));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // With the 2 as used up as the 7, the band order decides: the 1 (band 0) before the 8.
  visible("222m");
  EXPECT_EQ(chosen(1, 390, 3103), rule_390(1, 3, 3, 2));

  // Each family runs through all its passes before the next: 1,3,5,6 with no 2 in sight goes
  // before the kanchan 6,8 whose 7s are all in sight.
  reset_table();
  open_table("1356m68p567s11z22z");
  six_blocks();
  visible("7777p");
  EXPECT_EQ(chosen(1, 390, 3120), rule_390(0, 0, 3, 2));
}

TEST_F(AiTest, Rule390Situation3NeedsSixBlocksAndNeverTestsAcceptance) {
  open_table("13m68p234s567s11z22z");
  six_blocks();
  acceptance(1, 5);
  acceptance(18, 5);
  EXPECT_EQ(chosen(1, 390, 3100), rule_390(1, 0, 3, 5));
  ai_analysis.block_count = 5;
  EXPECT_EQ(decision{}, rule_390(1, 0, 3, 5));
}

TEST_F(AiTest, Rule390EdgeBandOutsideOneToFiveActsAsFive) {
  // The kanchan 4,6 with no 5 in sight is taken only in pass v = 0, where the band applies.
  struct band_case {
    int32_t edge_band;
    bool taken;
  };
  const band_case cases[] = {{0, true}, {7, true}, {5, true}, {4, true}, {3, false}, {-1, true}};
  for (const band_case& c : cases) {
    reset_table();
    open_table("46m234p678p456s99s");
    situation_4_hand();
    const decision want = c.taken ? chosen(4, 391, 4100) : decision{};
    EXPECT_EQ(want, rule_390(1, 0, 4, c.edge_band)) << "edge_band " << c.edge_band;
  }
  // Three 5s in sight: pass v = 3 lifts the band, and even band 1 takes the 4.
  reset_table();
  open_table("46m234p678p456s99s");
  situation_4_hand();
  visible("555m");
  EXPECT_EQ(chosen(4, 391, 4100), rule_390(1, 0, 4, 1));
}

TEST_F(AiTest, Rule390Situation4HasNoAcceptanceTestButKeepsTheModeInItsCode) {
  open_table("46m234p678p456s99s");
  situation_4_hand();
  acceptance(4, 3);
  EXPECT_EQ(chosen(4, 391, 4102), rule_390(1, 2, 4, 5));
  // Its gates: five blocks, no pair, iishanten, one of its compound shapes.
  ai_analysis.shape_13_open = 0;
  EXPECT_EQ(decision{}, rule_390(1, 2, 4, 5));
  situation_4_hand();
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(decision{}, rule_390(1, 2, 4, 5));
}

TEST_F(AiTest, Rule390DoraLevelsOfTheKanchanFamily) {
  // Kanchan 3,5 in characters; situation 3's kanchan family (set K) gives up the 3, or, once
  // the 3 is refused, the 5 read from the other end.
  struct level_case {
    const char* name;
    const char* indicators;
    const char* hand;
    const char* in_sight;
    int32_t dora_guard;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const char* plain = "35m234p678p456s789s";
  const char* red = "30m234p678p456s789s";
  const level_case cases[] = {
      {"no dora", "", plain, "", 4, 3, 3104},
      {"the 3 a dora, no guard", "2m", plain, "", 0, 3, 3100},
      {"the 3 a dora at level 1: the 5 instead", "2m", plain, "", 1, 5, 3111},
      {"... and at level 2 the 5's partner is that dora", "2m", plain, "", 2, 0, 0},
      {"the partner 5 a dora, level 1", "4m", plain, "", 1, 3, 3101},
      {"the partner 5 a dora, level 2", "4m", plain, "", 2, 0, 0},
      {"the red partner held, level 1", "", red, "", 1, 3, 3101},
      {"the red partner held, level 2", "", red, "", 2, 0, 0},
      {"the wait 4 a live dora, level 2", "3m", plain, "", 2, 3, 3102},
      {"the wait 4 a live dora, level 3", "3m", plain, "", 3, 0, 0},
      {"the wait 4 a dora all in sight, level 4", "3m", plain, "4444m", 4, 3, 3104},
      {"the 2 a live dora, level 3", "1m", plain, "", 3, 3, 3103},
      {"the 2 a live dora, level 4", "1m", plain, "", 4, 0, 0},
      {"the 6 a live dora, level 4", "5m", plain, "", 4, 0, 0},
      {"the 1 a live dora, level 4: not in this set", "9m", plain, "", 4, 3, 3104},
      {"the 7 a live dora, level 4: not in this set", "6m", plain, "", 4, 3, 3104},
  };
  for (const level_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table(c.hand);
    six_blocks();
    visible(c.in_sight);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 390, c.sub);
    EXPECT_EQ(want, rule_390(0, c.dora_guard, 3, 5)) << c.name;
  }
}

TEST_F(AiTest, Rule390WiderDoraSetOfTheMainChainKanchan) {
  // In the main chain the kanchan 3,5 is pass step 3 (set K+, code 10) before pass step 15
  // (set K, code 100): a live dora two beyond either end refuses only the first at level 4.
  struct wide_case {
    const char* indicators;
    int32_t sub;
  };
  const wide_case cases[] = {{"", 14}, {"9m", 104}, {"6m", 104}, {"5m", 0}};
  for (const wide_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table("35m234p678p456s789s");
    const decision want = c.sub == 0 ? decision{} : chosen(3, 391, c.sub);
    EXPECT_EQ(want, rule_390(1, 4, 0, 5)) << "indicator " << c.indicators;
  }
}

TEST_F(AiTest, Rule390MainChainFixesTheShantenModeOfItsFirstSteps) {
  const lines_t ryankanchan = {"・端のリャンカンチャン(1,3,5 / 5,7,9)、イーシャンテン",
                               "　ここの受けだけで考えれば、4(6)より2(8)の方が場に出やすい",
                               "　スジ引掛けにもなるので、端ではなく5の方を捨ててしまう"};
  // Step 1 in situation 1: the middle 5 of 1,3,5 with code 391 though the situation works at
  // shanten_mode 0.
  open_table("135m234p678p456s99s");
  shanten(1);
  six_blocks();
  EXPECT_EQ(chosen(5, 391, 1902), rule_390(0, 2, 1, 3));
  EXPECT_EQ(ryankanchan, lines(SEAT));
  // ... not at two shanten.
  shanten(2);
  EXPECT_NE(5, rule_390(0, 2, 1, 3).tile);

  // Step 2 mirrored in situation 2: 1,2,3 and 5,7,9, the 5 (mirrored adds 10).
  reset_table();
  open_table("123579m234p678p22s");
  shanten(1);
  ai_analysis.block_count = 5;
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_112 = 1;
  EXPECT_EQ(chosen(5, 391, 2910), rule_390(0, 0, 2, 5));
  EXPECT_EQ(ryankanchan, lines(SEAT));

  // Steps 6 and 7: 1,1,2,3,3,4,5,6 gives up a 3; step 6 (edge_band 3 or more) keeps the mode
  // passed, step 7 (no pair) works at shanten_mode 0.
  reset_table();
  open_table("11233456m234p678p");
  ai_analysis.toitsu_count = 0;
  EXPECT_EQ(chosen(3, 391, 800), rule_390(1, 0, 0, 3));
  EXPECT_EQ(chosen(3, 390, 800), rule_390(1, 0, 0, 2));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // A band outside 1-5 is 5, so step 6 runs.
  EXPECT_EQ(chosen(3, 391, 800), rule_390(1, 0, 0, 0));
  EXPECT_EQ(chosen(3, 391, 800), rule_390(1, 0, 0, 7));
}

TEST_F(AiTest, Rule390AcceptanceExceptionOfItsPassStep16) {
  // 1,3,3,4,5,5 gives up the 1 even when that loses acceptance, if the 4 held is its only
  // known copy or the plan is seven pairs; otherwise the 5 of 3,3,4,5,5 goes later, in the
  // pass of the 4's known copies.
  struct accept_case {
    const char* name;
    int32_t ukeire_of_1;
    const char* in_sight;
    int32_t ai_yaku;
    decision (*want)();
  };
  const accept_case cases[] = {
      {"best acceptance kept", ACCEPTANCE, "4m", AI_YAKU_NONE, [] { return chosen(1, 390, 140); }},
      {"acceptance lost, the 4 held its only known copy", 10, "", AI_YAKU_NONE,
       [] { return chosen(1, 390, 140); }},
      {"acceptance lost, seven pairs", 10, "4m", AI_YAKU_CHIITOI,
       [] { return chosen(1, 390, 140); }},
      {"acceptance lost, a 4 in sight", 10, "4m", AI_YAKU_NONE,
       [] { return chosen(5, 390, 130); }},
  };
  for (const accept_case& c : cases) {
    reset_table();
    open_table("133455m234p678p99s");
    acceptance(1, c.ukeire_of_1);
    visible(c.in_sight);
    seat_player[SEAT].ai_yaku = c.ai_yaku;
    EXPECT_EQ(c.want(), rule_390(0, 0, 0, 5)) << c.name;
  }
}

TEST_F(AiTest, Rule390LinesOfTheDoraFiveAndTheTwoKanchanShapes) {
  struct lines_case {
    const char* name;
    const char* indicators;
    const char* hand;
    int32_t toitsu;
    decision (*want)();
    lines_t want_lines;
  };
  const lines_case cases[] = {
      {"2,3,3,5,7 beside a dora 5, two pairs", "4m", "23357m234p678p11s5z", 2,
       [] { return chosen(3, 390, 601); },
       {"・2,3,3,5,7 の形、5がドラ、6ブロック、頭が2つ",
        "・ドラを活用するために、4,6の受け入れは残す。3を捨てる"}},
      {"3,5,7,7,8 beside the red 5, three pairs", "", "30778m234p678p11s5z", 3,
       [] { return chosen(7, 390, 611); },
       {"・3,5,7,7,8 の形、5がドラ、6ブロック、頭が3つ",
        "・ドラを活用するために、4,6の受け入れは残す。7を捨てる"}},
      {"2,4,7,8", "", "2478m234p678p11s56z", 1, [] { return chosen(2, 390, 11); },
       {"・2,4,7,8 の形", "　リャンカンチャンとなる6が、両面待ちの受けとなっている",
        "　ドラが絡まない限り、カンチャンの中では優先的に落としていく"}},
      {"2,3,6,8", "", "2368m234p678p11s56z", 1, [] { return chosen(8, 390, 21); },
       {"・2,3,6,8 の形", "　リャンカンチャンとなる4が、両面待ちの受けとなっている",
        "　ドラが絡まない限り、カンチャンの中では優先的に落としていく"}},
  };
  for (const lines_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table(c.hand);
    ai_analysis.block_count = 6;
    ai_analysis.toitsu_count = c.toitsu;
    EXPECT_EQ(c.want(), rule_390(0, 1, 0, 5)) << c.name;
    EXPECT_EQ(c.want_lines, lines(SEAT)) << c.name;
  }
  // The dora-5 step needs two or three pairs and six blocks.
  reset_table();
  dora("4m");
  open_table("23357m234p678p11s5z");
  ai_analysis.block_count = 6;
  ai_analysis.toitsu_count = 4;
  EXPECT_NE(601, rule_390(0, 1, 0, 5).sub);
}

TEST_F(AiTest, Rule390RyankanchanWithADoraEdge) {
  // 1,3,5,6 with fewer than four 7s in sight and the 1 a dora: pass step 4 refuses the 1 and
  // pass step 5 gives up the 3 (no thousands); with every 7 in sight pass step 1 takes the 6.
  dora("9m");
  open_table("1356m234p678p99s5z");
  EXPECT_EQ(chosen(3, 391, 321), rule_390(1, 1, 0, 5));
  reset_table();
  dora("9m");
  open_table("1356m234p678p99s5z");
  visible("7777m");
  EXPECT_EQ(chosen(6, 391, 21), rule_390(1, 1, 0, 5));
}

TEST_F(AiTest, Rule390StandsAsideInTheSchedule) {
  // The schedule calls it only while no choice stands and never for a seat in riichi; its
  // own gate is the block count.
  const int32_t args[] = {0, 0, 3, 5};
  open_table("13m68p234s567s11z22z");
  six_blocks();
  begin_decision(SEAT);
  com_rule_call_gated(COM_RULE_390, args);
  EXPECT_EQ(chosen(1, 390, 3100), last_decision(SEAT));

  begin_decision(SEAT);
  ai_reason = 801;
  com_rule_call_gated(COM_RULE_390, args);
  EXPECT_EQ((decision{801, 0, 14, 0}), last_decision(SEAT));

  begin_decision(SEAT);
  seat_player[SEAT].riichi_pending = 1;
  com_rule_call_gated(COM_RULE_390, args);
  EXPECT_EQ(decision{}, last_decision(SEAT));
  seat_player[SEAT].riichi_pending = 0;

  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_390(0, 0, 0, 5));
}

}  // namespace
