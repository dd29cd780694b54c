// Rule 200, the penchan drops: its common list, its situations and the walk's gate that lets
// situations 12 and 13 replace an earlier choice.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/rules_loose/rules_loose.h"
#include "ai/schedule/com_schedule.h"
#include "state/settings.h"
#include "tests/rules_loose/edge_rules_table.h"

namespace {

using namespace ai_test;
using edge_test::chose;
using edge_test::open_table;
using edge_test::slot_of;
using lines_t = std::vector<std::string>;

const std::string A = "・待ちが悪く変化させにくいペンチャンを優先的に落とす";
const std::string B = "シャンテン数無視で落とす。状況により、食いタンに行く";
const std::string K1 = "・ペンチャンとカンチャンの複合形。1ブロックで考える";
const std::string K2 = "　1ブロックとした時、不要となる端牌を捨ててしまう";
const std::string E2 = "　受け入れ牌数は悪くなるかもしれないが";
const std::string E3 = "　テンパイ時の待ち牌も考えた時、落としてしまった方が良い";
const std::string F2 = "　誰もテンパイでない(と思う)なら、2,8から捨てる";
const std::string F3 = "　1,9の方が放銃する可能性が低いので、手元に残しておく";
const std::string X9 = "　シャンテン数無視で落とす。状況により、食いタンに行く";
const std::string X_EARLY = "　巡が早いので、シャンテン数無視で落としてしまう";
const std::string I1 = "・隣が場に4枚出ており、待ちが片面しかないので見切って捨てる";
const std::string I2 = "　待ちが片面だけなので、ペンチャン待ちと同様に考える";
const std::string P1 = "・6ブロック以上ある時は、ペンチャンを優先的に落とす";
const std::string R1 = "・6ブロック以上、役牌がない、12589の形";
const std::string R2 = "　牌の受け入れを広くするため、5を残してペンチャンを1つ落す";
const std::string M1 = "・1,2,5 の形、5がドラならシャンテン数が悪くなっても";
const std::string M9 = "・5,8,9 の形、5がドラならシャンテン数が悪くなっても";
const std::string M2 = "　期待値が高くなるので、ペンチャンを落としていった方が良い";
const std::string M3 = "　序盤はペンチャンを落とし、中盤以降は通せるなら5を捨てる";

decision run(int32_t sm, int32_t dg, int32_t mode) {
  return decide(1, [=] { ai_rule_200_drop_penchan(sm, dg, mode); });
}

struct row_case {
  const char* name;
  const char* hand;
  const char* dora;
  std::function<void()> tweak;  // after the table is opened
  int32_t sm, dg, mode;
  int32_t reason, sub, tile;  // reason 0: nothing is chosen
  lines_t lines;
};

void check(const row_case& c) {
  reset_table();
  dora(c.dora);
  open_table(c.hand);
  c.tweak();
  const decision want = c.reason == 0 ? decision{} : chose(c.reason, c.sub, c.tile);
  EXPECT_EQ(want, run(c.sm, c.dg, c.mode)) << c.name;
  EXPECT_EQ(c.lines, lines(1)) << c.name;
}

auto none = [] {};

TEST_F(AiTest, Rule200CommonListRows) {
  const row_case cases[] = {
      // Row 3: a penchan joined to a kanchan, 1 2 2 _ 4; the 1 goes, the guard is capped at 2.
      {"row 3 as written", "1224m456p345s777z+5s", "", none, 0, 0, 0, 200, 100, 1, {K1, K2}},
      {"row 3 mirrored", "6889m456p345s777z+5s", "", none, 0, 1, 0, 200, 111, 9, {K1, K2}},
      {"row 3 at guard 4 adds the capped 2", "1224m456p345s777z+5s", "", none, 1, 4, 0, 201, 102, 1,
       {K1, K2}},
      {"row 3 at guard 4 refuses a 1 whose 2 is a dora", "1224m456p345s777z+5s", "1m", none, 0, 4,
       0, 0, 0, 0, {}},
      {"... which guard 1 still takes", "1224m456p345s777z+5s", "1m", none, 0, 1, 0, 200, 101, 1,
       {K1, K2}},
      // Rows 10 and 11 ask for the best acceptance whatever the call says, and write 201.
      {"row 10 writes 201 when called with 0", "12244m456p345s77z+5s", "", none, 0, 0, 0, 201, 200,
       1, {}},
      {"row 11 takes the 2 when the 1 loses acceptance", "12244m456p345s77z+5s", "",
       [] { ai_analysis.ukeire_after[slot_of(1)] -= 1; }, 0, 0, 0, 201, 200, 2, {}},
      // Rows 15-18 ignore the acceptance and write 200 when called with 1.
      {"row 15 with the 1 off the best acceptance", "1245567m345p678s+5s", "",
       [] { ai_analysis.ukeire_after[slot_of(1)] -= 1; }, 1, 2, 0, 200, 182, 1, {A, E2, E3}},
      // Situation 1: six raw blocks, the shanten mode becomes 0 and the code carries 1000.
      {"row 41 in situation 1", "12m234456p34567s+5s", "", [] { ai_analysis.block_count_raw = 6; },
       1, 1, 1, 200, 1601, 1, {A, F2, F3}},
      // Situation 2 ends after row 38: row 41 is out of its reach.
      {"situation 2 stops after row 38", "12m234456p34567s+5s", "",
       [] { ai_analysis.block_count_raw = 6; }, 1, 1, 2, 0, 0, 0, {}},
      {"situation 2 needs six raw blocks", "1224m456p345s777z+5s", "",
       [] { ai_analysis.block_count_raw = 5; }, 0, 0, 2, 0, 0, 0, {}},
      // Situation 4 never chooses.
      {"situation 4", "1224m456p345s777z+5s", "", none, 1, 3, 4, 0, 0, 0, {}},
      // Situation 9 shows line B after A and the early-tanyao line X after F.
      {"rows 1-2 add B in situation 9", "1245m345p67p678s55s", "",
       [] {
         ai_analysis.block_count = 5;
         ai_analysis.shanten_best = 1;
         ai_analysis.shape_penchan_far = 1;
       },
       0, 0, 9, 202, 9180, 1, {A, B}},
  };
  for (const row_case& c : cases) check(c);
}

// The best shanten, and every occupied slot keeping it.
void best_shanten(int32_t n) {
  ai_analysis.shanten_best = n;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] != 0) ai_analysis.shanten_after[i] = n;
}

TEST_F(AiTest, Rule200SituationGates) {
  // One hand (row 3 takes its 1) under the gates of situations 3, 5, 6 and 7; each case sets
  // the counters its situation reads.
  const char* h = "1224m456p345s777z+5s";
  auto five_blocks = [] {
    ai_analysis.block_count = 5;
    ai_analysis.yakuhai_sets = 0;
    ai_analysis.yakuhai_toitsu_live = 0;
  };
  const row_case cases[] = {
      {"3: iishanten, five raw blocks, no pair", h, "",
       [] {
         best_shanten(1);
         ai_analysis.block_count_raw = 5;
         ai_analysis.toitsu_count = 0;
       },
       1, 1, 3, 201, 3101, 1, {K1, K2}},
      {"3: a pair", h, "",
       [] {
         best_shanten(1);
         ai_analysis.block_count_raw = 5;
         ai_analysis.toitsu_count = 1;
       },
       1, 1, 3, 0, 0, 0, {}},
      {"5: two penchans, shanten mode 0", h, "",
       [=] {
         five_blocks();
         ai_analysis.shape_penchan = 2;
       },
       1, 2, 5, 200, 5102, 1, {K1, K2}},
      {"5: one penchan", h, "",
       [=] {
         five_blocks();
         ai_analysis.shape_penchan = 1;
       },
       1, 2, 5, 0, 0, 0, {}},
      {"6: a run-and-pair, the shanten mode kept", h, "",
       [=] {
         five_blocks();
         ai_analysis.shape_single_far = 0;
         ai_analysis.shape_121_far = 1;
       },
       0, 0, 6, 200, 6100, 1, {K1, K2}},
      {"6: one terminal left, closed: the shanten is ignored", h, "",
       [=] {
         five_blocks();
         ai_analysis.shape_single_far = 0;
         ai_analysis.shape_121_far = 0;
         ai_analysis.shape_1111_inner_far = 0;
         ai_analysis.yaochuu_count = 1;
         ai_analysis.yaochuu_naki = 0;
         ai_analysis.shape_single = 0;
         ai_analysis.toitsu_count = 1;
         ai_analysis.shanten_after[slot_of(1)] += 1;
       },
       0, 0, 6, 202, 6100, 1, {K1, K2}},
      {"6: a far single", h, "",
       [=] {
         five_blocks();
         ai_analysis.shape_single_far = 1;
         ai_analysis.shape_121_far = 1;
       },
       0, 0, 6, 0, 0, 0, {}},
      {"7: two from tenpai", h, "",
       [] {
         best_shanten(2);
         ai_analysis.block_count = 5;
       },
       0, 3, 7, 200, 7102, 1, {K1, K2}},
      {"7: iishanten", h, "",
       [] {
         best_shanten(1);
         ai_analysis.block_count = 5;
       },
       0, 3, 7, 0, 0, 0, {}},
  };
  for (const row_case& c : cases) check(c);
}

TEST_F(AiTest, Rule200SecondCallsRunWithGuardOneOnly) {
  const row_case cases[] = {
      // Row 49, 1 2 2 3 4: the 1 is a dora. Guard 0 takes it; guard 1 refuses it and its second
      // call takes the 2; guard 2 makes no second call and nothing else fits.
      {"row 49, guard 0", "12234m456p345s99p+5s", "9m", none, 0, 0, 0, 200, 700, 1, {}},
      {"row 49, guard 1", "12234m456p345s99p+5s", "9m", none, 0, 1, 0, 200, 701, 2, {}},
      {"row 49, guard 2", "12234m456p345s99p+5s", "9m", none, 0, 2, 0, 0, 0, 0, {}},
      // Row 62, 1 1 2 2 3 4 4 with the 4 a dora: the second call gives up a 1.
      {"row 62, guard 0", "1122344m456p345s+5s", "3m", none, 0, 0, 0, 200, 960, 4, {}},
      {"row 62, guard 1", "1122344m456p345s+5s", "3m", none, 0, 1, 0, 200, 961, 1, {}},
      {"row 62, guard 2", "1122344m456p345s+5s", "3m", none, 0, 2, 0, 0, 0, 0, {}},
      // Rows 58-62 stand aside for a seven-pairs or toitoi plan; rows 63-64 do not.
      {"row 62 under seven pairs", "1122344m456p345s+5s", "3m",
       [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }, 0, 0, 0, 0, 0, 0, {}},
      {"row 63 under seven pairs", "11222334m456p345s", "",
       [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }, 0, 0, 0, 200, 980, 2, {}},
  };
  for (const row_case& c : cases) check(c);
}

TEST_F(AiTest, Rule200WindowsBesideADoraFour) {
  const row_case cases[] = {
      // S1 as written: 1 2 2 3 4 _ _ 7 7 with a live dora 4: the 2 goes.
      {"S1 as written", "1223477m456p345s+5s", "3m", none, 0, 1, 0, 200, 641, 2, {}},
      // S1 mirrored wants the pair on the 4 and the 3 empty: 4 4 _ 6 7 8 8 9.
      {"S1 mirrored, written out", "4467889m456p345s+5s", "5m", none, 0, 1, 0, 200, 651, 8, {}},
      // The plain reflection (3 3 _ _ 6 7 8 8 9) is not S1: S2 mirrored takes it instead.
      {"the reflection of S1 is S2's", "3367889m456p345s+5s", "5m", none, 0, 1, 0, 200, 601, 8, {}},
      // Without the dora the same 4 4 _ 6 7 8 8 9 falls to row 37 (mirrored).
      {"S1's shape without the dora", "4467889m456p345s+5s", "", none, 0, 1, 0, 200, 751, 8, {}},
      // The windows keep the best acceptance: off it the 2s stay and row 49 gives up the 1.
      {"S1 refused off the best acceptance", "1223477m456p345s+5s", "3m",
       [] {
         ai_analysis.ukeire_after[slot_of(2)] -= 1;
         ai_analysis.ukeire_after[slot_of(2) + 1] -= 1;
       },
       1, 1, 0, 201, 701, 1, {}},
  };
  for (const row_case& c : cases) check(c);
}

TEST_F(AiTest, Rule200LastScansWorkFromTheEdgeInward) {
  // F1: a bare 3 4 whose 2 is all on the table.
  reset_table();
  river(2, "2m 2m 2m 2m");
  open_table("34m34578p456678s+5s");
  EXPECT_EQ(chose(200, 600, 3), run(0, 0, 0));
  EXPECT_EQ((lines_t{I1, I2}), lines(1));
  // With the 9p all on the table too, the 8 of 7 8 (ranks 2 and 8 come first) goes before the
  // 3, though the 3 lies in a lower slot.
  reset_table();
  river(2, "2m 2m 2m 2m");
  river(3, "9p 9p 9p 9p");
  open_table("34m34578p456678s+5s");
  EXPECT_EQ(chose(200, 610, 18), run(0, 0, 0));
  EXPECT_EQ((lines_t{I1, I2}), lines(1));
  // F2 only when F1 chose nothing: 2 3 _ 5 6 with the 1 all visible, the 2 off the best
  // acceptance (F2 has no acceptance test).
  reset_table();
  river(2, "1m 1m 1m 1m");
  open_table("2356m345p456s678s+5s");
  EXPECT_EQ(chose(201, 600, 2), run(1, 0, 0));
  EXPECT_EQ((lines_t{I1, I2}), lines(1));
  ai_analysis.ukeire_after[slot_of(2)] -= 1;
  EXPECT_EQ(chose(201, 620, 2), run(1, 0, 0));
  EXPECT_EQ((lines_t{I1, I2}), lines(1));
}

TEST_F(AiTest, Rule200EntryGates) {
  // A lone honour that may go ends the rule while there is no plan, also in situation 13.
  reset_table();
  open_table("12m3445p678s55s33z+1z");
  ai_analysis.shanten_best = 0;
  EXPECT_EQ((decision{}), run(0, 3, 13));
  seat(1).ai_yaku = AI_YAKU_TANYAO;  // with a plan it goes on
  EXPECT_EQ(chose(202, 13003, 2), run(0, 3, 13));
  // A lone 1 elsewhere ends it below six blocks; from six blocks on only when no copy is seen.
  reset_table();
  open_table("1224m1p456p345s777z");
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), run(0, 0, 0));
  ai_analysis.block_count = 6;
  EXPECT_EQ((decision{}), run(0, 0, 0));
  reset_table();
  river(2, "1p");
  open_table("1224m1p456p345s777z");
  ai_analysis.block_count = 6;
  EXPECT_EQ(chose(200, 100, 1), run(0, 0, 0));
  // No penchan at all (and no tile all on the table): nothing to do.
  reset_table();
  open_table("2345m456p345s777z+5s");
  EXPECT_EQ((decision{}), run(0, 0, 0));
  // A chanta plan keeps its penchans.
  reset_table();
  open_table("1224m456p345s777z+5s");
  seat(1).ai_yaku = AI_YAKU_CHANTA;
  EXPECT_EQ((decision{}), run(0, 0, 0));
  // A straight with eight of its numbers held keeps the penchans unless another suit has a bare
  // one: here the 1 2 2 2 2 of p is not bare, and row 42 (its 2-matcher takes four 2s for one)
  // gives up a 2 only without the plan or with seven numbers.
  reset_table();
  open_table("12345678m12222p+5s");
  EXPECT_EQ(chose(200, 620, 12), run(0, 0, 0));
  EXPECT_EQ((lines_t{A}), lines(1));
  seat(1).ai_yaku = AI_YAKU_ITTSU;
  seat(1).ai_yaku_sub = 0;
  EXPECT_EQ((decision{}), run(0, 0, 0));
  reset_table();
  open_table("1234567m12222p55s");
  seat(1).ai_yaku = AI_YAKU_ITTSU;
  seat(1).ai_yaku_sub = 0;
  EXPECT_EQ(chose(200, 620, 12), run(0, 0, 0));
  // An open hand aiming at the straight keeps them all.
  melds(1, "chi 7p");
  open_table("1234567m12222p");
  seat(1).ai_yaku = AI_YAKU_ITTSU;
  EXPECT_EQ((decision{}), run(0, 0, 0));
}

// A closed yakuless tenpai with a penchan: 1 2 of m with a 4 4 5 p run-and-pair beside it. The
// tenpai-form table's record 0 stays empty (no yaku); every seat is closed and quiet.
void early_tenpai(const char* h) {
  open_table(h);
  ai_analysis.shanten_best = 0;
  ai_analysis.block_count = 5;
}

TEST_F(AiTest, Rule200ReplacesTheTenpaiChoiceInSituations12And13) {
  const int32_t tenpai_args_12[] = {0, 3, 12};
  const int32_t tenpai_args_13[] = {0, 3, 13};
  // Situation 12: one terminal, no yaku: row 46 gives up the 1 with the guard at 3.
  reset_table();
  early_tenpai("12456m345p678p55s+7s");
  begin_decision(1);
  ai_reason = AI_REASON_TENPAI;
  ai_reason_sub = 0;
  seat_tehai[1].discard_slot = slot_of(27);
  com_rule_call_gated(COM_RULE_200, tenpai_args_12);
  EXPECT_EQ(chose(202, 12663, 1), last_decision(1));
  EXPECT_EQ((lines_t{A}), lines(1));
  // Situation 13: the run-and-pair 3 4 4 5 is the middle shape; row 39 takes the 2.
  reset_table();
  early_tenpai("12m3445p678s333z55s");
  begin_decision(1);
  ai_reason = AI_REASON_TENPAI;
  seat_tehai[1].discard_slot = slot_of(14);
  com_rule_call_gated(COM_RULE_200, tenpai_args_13);
  EXPECT_EQ(chose(202, 13003, 2), last_decision(1));
  EXPECT_TRUE(lines(1).empty());
  // Without the middle shape situation 13 leaves the tenpai choice.
  ai_analysis.shape_121_far = 0;
  begin_decision(1);
  ai_reason = AI_REASON_TENPAI;
  seat_tehai[1].discard_slot = slot_of(14);
  com_rule_call_gated(COM_RULE_200, tenpai_args_13);
  EXPECT_EQ((decision{AI_REASON_TENPAI, 0, slot_of(14), 14}), last_decision(1));
  // Situation 11 is not called over a choice; without one it chooses on the same hand.
  reset_table();
  early_tenpai("12m3445p678s333z55s");
  ai_analysis.yaochuu_count = 1;
  const int32_t args_11[] = {0, 3, 11};
  begin_decision(1);
  ai_reason = AI_REASON_TENPAI;
  seat_tehai[1].discard_slot = slot_of(14);
  com_rule_call_gated(COM_RULE_200, args_11);
  EXPECT_EQ((decision{AI_REASON_TENPAI, 0, slot_of(14), 14}), last_decision(1));
  EXPECT_EQ(chose(202, 11603, 1), run(0, 3, 11));
  EXPECT_EQ((lines_t{A, F2, F3, X_EARLY}), lines(1));
  // A seat in riichi anywhere at the table, or an open seat, keeps the tenpai in 11-13.
  seat_player[2].riichi = 1;
  EXPECT_EQ((decision{}), run(0, 3, 11));
  seat_player[2].riichi = 0;
  seat_player[3].naki_open = 1;
  EXPECT_EQ((decision{}), run(0, 3, 11));
}

TEST_F(AiTest, Rule200Situation8ScanAndPasses90And91) {
  // Situation 8: 1 2 _ _ 5 with a dora 5, early and closed: the 1 goes even off the best shanten.
  reset_table();
  dora("4m");
  open_table("125m3445p678s33z44z");
  ai_analysis.block_count = 5;
  ai_analysis.shanten_after[slot_of(1)] += 1;
  EXPECT_EQ(chose(200, 8644, 1), run(0, 4, 8));
  EXPECT_EQ((lines_t{M1, M2, M3}), lines(1));
  // A 3 to 7 safe against the seat's own discards stops the scan; the common list goes on.
  reset_table();
  dora("4m");
  river(1, "4m");
  open_table("125m3445p678s33z44z");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(200, 8604, 1), run(0, 4, 8));
  EXPECT_EQ((lines_t{A, F2, F3}), lines(1));
  // The mirrored form with the red five held.
  reset_table();
  open_table("089m3445p5678s333z");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(200, 8653, 9), run(0, 3, 8));
  EXPECT_EQ((lines_t{M9, M2, M3}), lines(1));

  // Pass 90 (six raw blocks): 1 2 _ 4 first (row 90.1, silent), then 1 2 (row 90.2, lines Q).
  reset_table();
  open_table("124m456p345s678s55s");
  ai_analysis.block_count_raw = 6;
  EXPECT_EQ(chose(201, 90102, 1), run(1, 2, 90));
  EXPECT_TRUE(lines(1).empty());
  reset_table();
  open_table("12m456p345s678s55s+5s");
  ai_analysis.block_count_raw = 6;
  EXPECT_EQ(chose(200, 90003, 1), run(0, 3, 90));
  EXPECT_EQ((lines_t{P1, F2, F3}), lines(1));
  ai_analysis.block_count_raw = 5;
  EXPECT_EQ((decision{}), run(0, 3, 90));

  // Pass 91: of 1 2 _ _ 5 _ _ 8 9 the penchan whose 3 (7) is more known goes.
  reset_table();
  river(2, "7m");
  open_table("12589m456p345s678s");
  ai_analysis.block_count = 6;
  EXPECT_EQ(chose(200, 91011, 9), run(0, 1, 91));
  EXPECT_EQ((lines_t{R1, R2}), lines(1));
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ((decision{}), run(0, 1, 91));
}

}  // namespace
