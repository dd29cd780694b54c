// Rules 4020 and 4040: the last terminal, held once, goes for tanyao.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/schedule/com_schedule.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;
const lines_t LONE = {"・ヤオチュウ牌が1枚だけなので、落として断ヤオを狙う"};
const lines_t FIVE_BLOCKS = {"・5ブロック以上、ヤオチュウ牌が1枚なので落としてしまう"};

decision rule_4020(int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_4020_lone_yaochuu_five_blocks(situation_mode); });
}
decision rule_4040(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_4040_lone_yaochuu_for_tanyao(shanten_mode, situation_mode); });
}

// ---- Rule 4020 ----

// A lone 9 of characters beside runs; four blocks read by the analysis are set per case.
constexpr const char* LONE_NINE = "2349m234p567p34s+5s";

TEST_F(AiTest, Rule4020DropsTheLoneTerminal) {
  open_table(LONE_NINE);
  ASSERT_EQ(1, ai_analysis.yaochuu_count);
  ai_analysis.block_count = 4;
  // Situation 1 needs neither the plan nor five blocks.
  EXPECT_EQ(chosen(9, 4021, 0), rule_4020(1));
  EXPECT_EQ(FIVE_BLOCKS, lines(SEAT));
  // Situation 0 needs both.
  EXPECT_EQ(decision{}, rule_4020(0));
  plan(AI_YAKU_TANYAO);
  EXPECT_EQ(decision{}, rule_4020(0));
  ai_analysis.block_count = 5;
  EXPECT_EQ(chosen(9, 4021, 0), rule_4020(0));
}

TEST_F(AiTest, Rule4020Refusals) {
  struct refusal {
    const char* name;
    void (*setup)();
  };
  const refusal cases[] = {
      {"the 9 loses acceptance", [] { acceptance(9, ACCEPTANCE - 1); }},
      {"the 9 costs shanten", [] { shanten_loss(9); }},
      {"the plan keeps the 9", [] { ai_analysis.may_discard[9] = 0; }},
      {"another seat needs the 9", [] { flags(3, &yomi::kikenhai, "9m"); }},
      {"a second terminal or honour", [] { ai_analysis.yaochuu_count = 2; }},
      {"a terminal in a meld", [] { ai_analysis.yaochuu_naki = 3; }},
  };
  for (const refusal& c : cases) {
    reset_table();
    open_table(LONE_NINE);
    c.setup();
    EXPECT_EQ(decision{}, rule_4020(1)) << c.name;
  }
}

TEST_F(AiTest, Rule4020DropsADoraTerminalOnlyWithOpenTanyao) {
  dora("8m");  // the 9m is a dora
  open_table(LONE_NINE);
  EXPECT_EQ(chosen(9, 4021, 0), rule_4020(1));
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, rule_4020(1));
}

// ---- Rule 4040 ----

TEST_F(AiTest, Rule4040MirroredRowWithoutTheShantenMode) {
  // 6, 7, 9 of characters: row 1 ([1 0 1 1 0 0 any any any]) read from the 9, passed mode 0.
  open_table("679m234p567p345s6s+6s");
  EXPECT_EQ(chosen(9, 4040, 911), rule_4040(1, 0));
  EXPECT_EQ(LONE, lines(SEAT));
  ai_analysis.shape_single = 1;
  EXPECT_EQ(chosen(9, 4040, 2911), rule_4040(1, 2));
}

TEST_F(AiTest, Rule4040RowWithTheShantenMode) {
  // 1, 3, 5 of characters: row 6 ([1 0 1 0 1 0 0 any any]) passes the rule's mode.
  open_table("135m234p567p345s6s+6s");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chosen(1, 4041, 41), rule_4040(1, 0));
  EXPECT_EQ(LONE, lines(SEAT));
  // Mode 0 writes one less; the 1's lost acceptance then no longer matters.
  acceptance(1, ACCEPTANCE - 2);
  EXPECT_EQ(decision{}, rule_4040(1, 0));
  EXPECT_EQ(chosen(1, 4040, 41), rule_4040(0, 0));
  // Rows after the third need open tanyao and five blocks.
  acceptance(1, ACCEPTANCE);
  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_4040(1, 0));
  ai_analysis.block_count = 5;
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, rule_4040(1, 0));
}

TEST_F(AiTest, Rule4040ConditionalRowTakesOverWithoutTheMode) {
  // 1 _ 3 3 of characters: row 26 ([1 0 2 0 then any], mode S) needs the best acceptance;
  // row 27 (mode 0) stands in only for a pair-minded hand.
  open_table("133m234p567p345s6s+6s");
  ai_analysis.block_count = 5;
  acceptance(1, ACCEPTANCE - 2);
  ai_analysis.toitsu_count = 2;
  shanten(2);
  EXPECT_EQ(decision{}, rule_4040(1, 0));
  struct minded {
    const char* name;
    void (*setup)();
  };
  const minded cases[] = {
      {"three pairs", [] { ai_analysis.toitsu_count = 3; }},
      {"five blocks and one pair",
       [] {
         ai_analysis.toitsu_count = 1;
         ai_analysis.block_count = 5;
       }},
      {"open tanyao at one-shanten", [] { shanten(1); }},
      {"a seven-pairs plan", [] { plan(AI_YAKU_CHIITOI); }},
  };
  for (const minded& c : cases) {
    reset_table();
    open_table("133m234p567p345s6s+6s");
    ai_analysis.block_count = 5;
    acceptance(1, ACCEPTANCE - 2);
    ai_analysis.toitsu_count = 2;
    shanten(2);
    c.setup();
    EXPECT_EQ(chosen(1, 4040, 401), rule_4040(1, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule4040TwoTerminalsApart) {
  // A lone 1 and a lone 9, nothing beside them: at one-shanten the 1 goes (row 15, 1 _ 3).
  struct apart_case {
    const char* name;
    const char* hand;
    int32_t shanten;
    bool acts;
  };
  const apart_case cases[] = {
      {"a lone 1 and a lone 9", "13m234p567p345s66s+9s", 1, true},
      {"... only at one-shanten", "13m234p567p345s66s+9s", 2, false},
      {"a 1 and a 2 held once each", "12m234p567p345s66s+9s", 1, false},
  };
  for (const apart_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ASSERT_EQ(2, ai_analysis.yaochuu_count) << c.name;
    shanten(c.shanten);
    ai_analysis.block_count = 6;
    EXPECT_EQ(c.acts ? chosen(1, 4040, 201) : decision{}, rule_4040(1, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule4040Situations) {
  // 1 3 5 7 of characters: row 4 (six blocks) or, at one-shanten, situation 3's own row.
  open_table("1357m234p567p456s+6s");
  shanten(2);
  ai_analysis.block_count = 5;
  ai_analysis.shape_single = 2;
  EXPECT_EQ(decision{}, rule_4040(1, 1)) << "situation 1 needs six blocks";
  EXPECT_EQ(decision{}, rule_4040(1, 2)) << "situation 2 needs one isolated single";
  EXPECT_EQ(decision{}, rule_4040(1, 3)) << "situation 3 needs one-shanten";
  shanten(1);
  EXPECT_EQ(chosen(1, 4041, 3901), rule_4040(1, 3));
  EXPECT_EQ(LONE, lines(SEAT));
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, rule_4040(1, 3)) << "situation 3 needs open tanyao";
  rule.kuitan = 1;
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(1, 4040, 1001), rule_4040(1, 1));
  ai_analysis.shape_single = 1;
  EXPECT_EQ(chosen(1, 4040, 2001), rule_4040(1, 2));
}

TEST_F(AiTest, LoneTerminalRulesStandAsideForAnIsolatedFiveInAClosedHand) {
  // A lone 9 and an isolated 5 of characters: neither rule chooses while the hand is closed.
  open_table("59m234p567p345s66s+6s");
  ai_analysis.block_count = 6;
  EXPECT_EQ(decision{}, rule_4020(1));
  EXPECT_EQ(decision{}, rule_4040(1, 0));
  // Open, the single does not hold rule 4020 back.
  reset_table();
  melds(SEAT, "chi 2p");
  open_table("59m567p345s66s+6s");
  EXPECT_EQ(chosen(9, 4021, 0), rule_4020(1));
  // A lone honour holds both back too.
  reset_table();
  open_table("135m234p567p345s+1z");
  shanten(1);
  ai_analysis.block_count = 6;
  EXPECT_EQ(decision{}, rule_4040(1, 0));
  // And a terminal or honour in a meld.
  reset_table();
  open_table("135m234p567p345s6s+6s");
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(1, 4041, 41), rule_4040(1, 0));
  ai_analysis.yaochuu_naki = 1;
  EXPECT_EQ(decision{}, rule_4040(1, 0));
}

TEST_F(AiTest, Rule4040LastStepBesideARunAndPair) {
  // 1 2 3 4 4 with nothing above: no row; the tanyao plan at six blocks and one-shanten drops
  // the 1 (mirrored the 9), acceptance aside, unless the 4 (6) is a dora.
  struct last_case {
    const char* hand;
    const char* indicator;
    int32_t tile, sub;
  };
  const last_case cases[] = {
      {"12344m234p567p66s+6s", "", 1, 600},
      {"66789m234p567p66s+6s", "", 9, 610},
      {"12344m234p567p66s+6s", "3m", 0, 0},
      {"66789m234p567p66s+6s", "5m", 0, 0},
  };
  for (const last_case& c : cases) {
    reset_table();
    dora(c.indicator);
    open_table(c.hand);
    plan(AI_YAKU_TANYAO);
    ai_analysis.block_count = 6;
    shanten(1);
    acceptance(1, ACCEPTANCE - 3);
    acceptance(9, ACCEPTANCE - 3);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 4040, c.sub);
    EXPECT_EQ(want, rule_4040(1, 0)) << c.hand << c.indicator;
    if (c.tile != 0) {
      EXPECT_EQ(LONE, lines(SEAT));
    }
  }
}

TEST_F(AiTest, Rule4040StandsAsideThroughTheSchedule) {
  open_table("679m234p567p345s6s+6s");
  const int32_t args[2] = {1, 0};
  // A choice stands: the schedule does not call it.
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = slot_of(25);
  ai_reason = 830;
  com_rule_call_gated(COM_RULE_4040, args);
  EXPECT_EQ((decision{830, 0, slot_of(25), 25}), last_decision(SEAT));
  // Riichi declared with this discard: nothing either.
  begin_decision(SEAT);
  seat_player[SEAT].riichi_pending = 1;
  com_rule_call_gated(COM_RULE_4040, args);
  EXPECT_EQ(decision{}, last_decision(SEAT));
  seat_player[SEAT].riichi_pending = 0;
  begin_decision(SEAT);
  com_rule_call_gated(COM_RULE_4040, args);
  EXPECT_EQ(chosen(9, 4040, 911), last_decision(SEAT));
}

}  // namespace
