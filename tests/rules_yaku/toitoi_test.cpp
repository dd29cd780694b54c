// Rules 24020 and 24130: the all-triplets hand breaks the right pair or quad, and an open hand
// with one or two sets swaps its tenpai choice for a lone tile that leaves a run of pairs.
#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/schedule/com_schedule.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

decision rule_24020() { return decide(SEAT, [] { ai_rule_24020_toitoi_break_choice(); }); }

void toitoi_table(const char* h, const char* sets = "") {
  if (*sets != 0) melds(SEAT, sets);
  open_table(h);
  plan(AI_YAKU_TOITOI);
  seat_player[SEAT].ai_flag = 0;
}

TEST_F(AiTest, Rule24020StandsAsideWhileASingleIsHeld) {
  toitoi_table("1m22m555p777s33z44z+4z");
  EXPECT_EQ(decision{}, rule_24020());
  // Without the single the hand reaches the pairs: the first unmarked one goes.
  toitoi_table("22m555p77s88s33z44z+4z");
  EXPECT_EQ(chosen(2, 24020, 310), rule_24020());
  // Any other plan: nothing.
  plan(AI_YAKU_TANYAO);
  EXPECT_EQ(decision{}, rule_24020());
}

TEST_F(AiTest, Rule24020QuadGoesFirstWhateverThePlanKeeps) {
  // A quad of a dora the plan keeps, off the best shanten: still sub 10.
  toitoi_table("555p77s2222m33z44z+7s");
  ai_analysis.may_discard[2] = 0;
  ai_analysis.dora_value[2] = 1;
  shanten_loss(2);
  EXPECT_EQ(chosen(2, 24020, 10), rule_24020());
  for (const int32_t plan_yaku : {AI_YAKU_SUUANKOU, AI_YAKU_ROUTOU}) {
    plan(plan_yaku);
    EXPECT_EQ(chosen(2, 24020, 10), rule_24020());
  }
}

TEST_F(AiTest, Rule24020PairSteps) {
  struct step_case {
    const char* name;
    const char* hand;
    const char* sets;
    const char* seen;
    int32_t dora;  // tile made a dora (0 none)
    int32_t tile;
    int32_t sub;
  };
  const step_case cases[] = {
      {"a dead pair", "22m555p777s8s33z44z+8s", "", "33z", 0, 33, 110},
      {"the only terminal pair", "22m44m555p666p77s9s+9s", "", "", 0, 29, 210},
      {"the only simple pair", "99m11p99s2m+2m", "pon 1z, pon 2z", "", 0, 2, 220},
      {"the only simple pair, a dora, no honours", "99p11s99s2m+2m", "pon 9m, pon 1p", "", 2,
       2, 230},
      {"pin and sou down to a pair", "22m444m66m999m33p1z+1z", "", "", 0, 13, 240},
      {"man and sou down to a pair", "22p444p66p999p33s1z+1z", "", "", 0, 23, 250},
      {"man and pin down to a pair", "22s444s66s999s33m1z+1z", "", "", 0, 3, 260},
      // Pairs of 3s in every suit stay; the 7 pair goes.
      {"the three-suit pairs kept", "33m33p555p33s77s99s+9s", "", "", 0, 27, 310},
      // With the 7 a dora the kept pairs go, the first slot first.
      {"the 7 pair a dora", "33m33p555p33s77s99s+9s", "", "", 27, 3, 410},
  };
  for (const step_case& c : cases) {
    reset_table();
    toitoi_table(c.hand, c.sets);
    visible(c.seen);
    if (c.dora != 0) ai_analysis.dora_value[c.dora] = 1;
    EXPECT_EQ(chosen(c.tile, 24020, c.sub), rule_24020()) << c.name;
    EXPECT_TRUE(lines(SEAT).empty()) << c.name;
  }
}

TEST_F(AiTest, Rule24020KeepMarksAndSeenCopies) {
  // The south pair is seat 1's own wind: kept at 310, and the 8 pair (one copy out) goes
  // before the 6 pair; with as many 6s seen, the lower slot goes.
  toitoi_table("66m88m555p777s99s22z");
  visible("8m");
  EXPECT_EQ(chosen(8, 24020, 310), rule_24020());
  visible("6m");
  EXPECT_EQ(chosen(6, 24020, 310), rule_24020());
  // Every other pair a dora: the wind pair goes at 410.
  toitoi_table("66m88m555p777s99s22z");
  for (const int32_t t : {6, 8, 29}) ai_analysis.dora_value[t] = 1;
  EXPECT_EQ(chosen(32, 24020, 410), rule_24020());
}

TEST_F(AiTest, Rule24020RedFivePairOnlyAtTheLastStep) {
  // Round-wind triplet, nothing else paired but the 5s with their red copy.
  toitoi_table("05m555p777s999s11z+1z");
  EXPECT_EQ((decision{24020, 510, slot_of(5), 5}), rule_24020());
  // A plain pair of 5s goes at 310 (no sou 5, so the rank is not kept).
  toitoi_table("55m555p777s999s11z+1z");
  EXPECT_EQ(chosen(5, 24020, 310), rule_24020());
}

// ---- Rule 24130 ----

// The tenpai choice of the drawn tile (slot 13).
decision tenpai_chosen() { return {AI_REASON_TENPAI, 7, 13, seat_tehai[SEAT].hai[13]}; }
void tenpai_choice() {
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = 13;
  ai_reason = AI_REASON_TENPAI;
  ai_reason_sub = 7;
}
decision rule_24130_over() {
  tenpai_choice();
  ai_rule_24130_toitoi_after_tenpai_choice();
  return last_decision(SEAT);
}
void pair_run(const char* h = "3455m66m777p9s+9s", const char* sets = "pon 5z") {
  toitoi_table(h, sets);
}

TEST_F(AiTest, Rule24130ReplacesTheTenpaiChoiceWithTheLoneOuterTile) {
  struct run_case {
    const char* hand;
    const char* sets;
    int32_t tile;
    int32_t sub;
  };
  const run_case cases[] = {
      {"3455m66m777p9s+9s", "pon 5z", 3, 10},
      {"4455m67m777p9s+9s", "pon 5z", 7, 20},
      {"2234m5566m99s+9s", "pon 5z", 3, 110},
      {"445567m88m99s+9s", "pon 5z", 7, 120},
      {"3455m6677m77p+7p", "pon 5z", 3, 210},
      {"33445567m99s+9s", "pon 5z", 7, 220},
      {"3455m66m9s+9s", "pon 5z, pon 7p", 3, 10},
  };
  for (const run_case& c : cases) {
    reset_table();
    pair_run(c.hand, c.sets);
    EXPECT_EQ(chosen(c.tile, 24130, c.sub), rule_24130_over()) << c.hand;
    EXPECT_TRUE(lines(SEAT).empty());
  }
  // The schedule lets it act over the tenpai choice.
  reset_table();
  pair_run();
  tenpai_choice();
  com_rule_call_gated(COM_RULE_24130, nullptr);
  EXPECT_EQ(chosen(3, 24130, 10), last_decision(SEAT));
}

TEST_F(AiTest, Rule24130Gates) {
  pair_run();
  EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_24130_toitoi_after_tenpai_choice(); }))
      << "no tenpai choice";
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = 13;
  ai_reason = 830;
  ai_reason_sub = 7;
  ai_rule_24130_toitoi_after_tenpai_choice();
  EXPECT_EQ((decision{830, 7, 13, 29}), last_decision(SEAT)) << "another rule chose";

  struct gate_case {
    const char* name;
    const char* hand;
    const char* sets;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"a chi in slot 0", "3455m66m777p9s+9s", "chi 1s", [] {}},
      {"a chi in slot 1", "3455m66m9s+9s", "pon 5z, chi 1s", [] {}},
      {"three melds", "3455m66m9s+9s", "pon 5z, pon 7p",
       [] { seat_player[SEAT].naki_count = 3; }},
      {"seven kinds with one meld", "3455m66m788p9s+9s", "pon 5z", [] {}},
      {"a closed hand", "3455m66m777p999s1z+1z", "", [] {}},
      {"formal tenpai stance", "3455m66m777p9s+9s", "pon 5z",
       [] { seat_player[SEAT].ai_flag = 20; }},
      {"the 3 a dora", "3455m66m777p9s+9s", "pon 5z", [] { ai_analysis.dora_value[3] = 1; }},
      {"the 3 costs shanten", "3455m66m777p9s+9s", "pon 5z", [] { shanten_loss(3); }},
      {"the 3 kept by the plan", "3455m66m777p9s+9s", "pon 5z",
       [] { ai_analysis.may_discard[3] = 0; }},
      {"a 2 beside", "23455m66m9s+9s", "pon 5z, pon 7p", [] {}},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_run(c.hand, c.sets);
    c.setup();
    EXPECT_EQ(tenpai_chosen(), rule_24130_over()) << c.name;
  }
}

}  // namespace
