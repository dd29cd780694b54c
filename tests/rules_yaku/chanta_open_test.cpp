// Rules 22100-22160: the outside hand, mostly open: dead terminals and partners, weak blocks by
// their dora, tiles held three times (over an earlier choice too), middle tiles no other seat
// needs, a yakuless open tenpai reworked, and the 4 of 2-3-4 (the 6 of 6-7-8).
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/policy/policy.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;
using rule_fn = void (*)();

// Runs the rule for SEAT through decide with no earlier choice set up, so the result is only what
// the rule itself records.
decision call(rule_fn f) { return decide(SEAT, [f] { f(); }); }
// The rule called while an earlier choice stands: `reason` on slot 0.
decision call_over(rule_fn f, int32_t reason) {
  // Before the rule runs, an earlier choice is planted: `reason` with sub 0 on slot 0. A rule that
  // declines leaves exactly this choice, which standing() rebuilds for comparison.
  return decide(SEAT, [f, reason] {
    ai_reason = reason;
    ai_reason_sub = 0;
    seat_tehai[SEAT].discard_slot = 0;
    f();
  });
}
// The decision expected when the choice planted by call_over survives: that reason, sub 0, slot 0
// and whatever tile sits in slot 0.
decision standing(int32_t reason) {
  return {reason, 0, 0, seat_tehai[SEAT].hai[0]};
}

// An outside-hand table; the north pon opens the hand without a value set.
void chanta_table(const char* meld_text, const char* h, const char* indicators = "") {
  reset_table();
  melds(SEAT, meld_text);
  dora(indicators);
  open_table(h);
  // Every case starts at one-shanten under the outside-hand plan, with no value set and no live
  // value pair. Tests that need the 22120 and 22160 value gates closed raise these counts
  // themselves.
  plan(AI_YAKU_CHANTA);
  shanten(1);
  ai_analysis.yakuhai_sets = 0;
  ai_analysis.yakuhai_toitsu_live = 0;
}
// Shared by the open-hand cases. The gate test swaps it for "ankan 4z", which takes the same tiles
// out of the hand but keeps it closed.
constexpr const char* OPEN = "pon 4z";

// One row per rule outcome. A tile of 0 expects the empty decision, otherwise chosen(tile, reason,
// sub).
struct tile_case {
  const char* what;
  const char* hand;
  const char* seen;  // copies in sight elsewhere
  const char* dora;
  int32_t tile;  // 0: no choice
  int32_t sub;
};

// Each row gets a fresh open table with its dora and its seen copies, then checks the decision and
// that the rule writes no lines.
void expect_open_cases(rule_fn rule, int32_t reason, const tile_case* cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const tile_case& c = cases[i];
    chanta_table(OPEN, c.hand, c.dora);
    visible(c.seen);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, reason, c.sub), call(rule)) << c.what;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.what;
  }
}

// ---- The open-hand gate ----

TEST_F(AiTest, ChantaOpenRulesNeedAnOpenOutsideHandNotAimingAtFormalTenpai) {
  // Each rule is given a hand and a sight in which it does decide, so every refusal below comes
  // from the one gate being changed.
  struct gate_case {
    const char* what;
    rule_fn rule;
    const char* hand;
    const char* seen;
    int32_t tile;
  };
  const gate_case cases[] = {
      {"22100", ai_rule_22100_chanta_open_dead_terminal, "2m789p789s33z5z+5z", "1111m", 2},
      {"22110", ai_rule_22110_chanta_open_dead_partner, "2m789p789s33z5z+5z", "3333m", 2},
      {"22120", ai_rule_22120_chanta_open_no_dora, "23m789p789s33z+5z", "", 2},
      {"22160", ai_rule_22160_chanta_drop_4_or_6, "234m789p789s3z+5z", "", 4},
  };
  // The order matters: the flag is set on the same table, so it is put back to AI_FLAG_PUSH before
  // the plan check. The table is then rebuilt, because the plan has been changed.
  for (const gate_case& c : cases) {
    chanta_table(OPEN, c.hand);
    visible(c.seen);
    EXPECT_NE(decision{}, call(c.rule)) << c.what;
    seat(SEAT).ai_flag = AI_FLAG_KEISHIKI_TENPAI;
    EXPECT_EQ(decision{}, call(c.rule)) << c.what << " formal tenpai";
    seat(SEAT).ai_flag = AI_FLAG_PUSH;
    plan(AI_YAKU_TOITOI);
    EXPECT_EQ(decision{}, call(c.rule)) << c.what << " other plan";
    // A concealed kan of the same wind keeps the hand closed, and that alone must stop the rule.
    chanta_table("ankan 4z", c.hand);
    visible(c.seen);
    EXPECT_EQ(decision{}, call(c.rule)) << c.what << " closed";
  }
}

// ---- Rules 22100 and 22110 ----

TEST_F(AiTest, Rule22100TileWhoseTerminalIsDead) {
  // The tile goes only when all four copies of its terminal are in sight. Three is not enough, and
  // a dora 8 (indicator 7m) is kept.
  const tile_case cases[] = {
      {"2, every 1 out", "2m789p789s33z5z+5z", "1111m", "", 2, 20},
      {"3, every 1 out", "3m789p789s33z5z+5z", "1111m", "", 3, 30},
      {"7, every 9 out", "7m123p123s33z5z+5z", "9999m", "", 7, 70},
      {"8, every 9 out", "8m123p123s33z5z+5z", "9999m", "", 8, 80},
      {"2, three 1s out", "2m789p789s33z5z+5z", "111m", "", 0, 0},
      {"8, dora", "8m123p123s33z5z+5z", "9999m", "7m", 0, 0},
  };
  expect_open_cases(ai_rule_22100_chanta_open_dead_terminal, 22100, cases, std::size(cases));
}

TEST_F(AiTest, Rule22110LoneTileWhosePartnerIsDead) {
  // The partners are 2 with 3 and 7 with 8. A pair of 2s is not lone, so it stays even with every
  // 3 out.
  const tile_case cases[] = {
      {"2, every 3 out", "2m789p789s33z5z+5z", "3333m", "", 2, 20},
      {"3, every 2 out", "3m789p789s33z5z+5z", "2222m", "", 3, 30},
      {"7, every 8 out", "7m123p123s33z5z+5z", "8888m", "", 7, 70},
      {"8, every 7 out", "8m123p123s33z5z+5z", "7777m", "", 8, 80},
      {"2 2, every 3 out", "22m789p789s33z+5z", "3333m", "", 0, 0},
      {"2, three 3s out", "2m789p789s33z5z+5z", "333m", "", 0, 0},
  };
  expect_open_cases(ai_rule_22110_chanta_open_dead_partner, 22110, cases, std::size(cases));
}

// ---- Rule 22120 ----

TEST_F(AiTest, Rule22120PairSideOfAThreeTileBlockWithoutAValueTile) {
  // The pair side of 2-2-3 or 2-3-3 is taken with subs in the 1000s. 2-2-3-4 is no three-tile
  // block, so it gives nothing.
  const tile_case cases[] = {
      {"2 2 3", "223m789p789s3z+5z", "", "", 2, 1000},
      {"2 3 3", "233m789p789s3z+5z", "", "", 3, 1010},
      {"7 7 8", "778p123m123s3z+5z", "", "", 17, 1000},
      {"7 8 8", "788p123m123s3z+5z", "", "", 18, 1010},
      {"2 2 3 4", "2234m789p789s+5z", "", "", 0, 0},
  };
  for (const tile_case& c : cases) {
    chanta_table(OPEN, c.hand, c.dora);
    // Shanten is not read here.
    if (c.tile != 0) shanten_loss(c.tile);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 22120, c.sub),
              call(ai_rule_22120_chanta_open_no_dora))
        << c.what;
    // A value set or a live value pair: none of these.
    ai_analysis.yakuhai_sets = 1;
    EXPECT_EQ(decision{}, call(ai_rule_22120_chanta_open_no_dora)) << c.what;
    ai_analysis.yakuhai_sets = 0;
    ai_analysis.yakuhai_toitsu_live = 1;
    EXPECT_EQ(decision{}, call(ai_rule_22120_chanta_open_no_dora)) << c.what;
  }
}

// Sub is pass*100 + rank*10 minus 100. For example, 2-3 with dora 2 skips the first pass and takes
// the 3 in the third: 200 + 30 = 230. With both as dora the fourth pass takes the 2: 320.
TEST_F(AiTest, Rule22120BareBlocksByTheDoraTheyHold) {
  const tile_case cases[] = {
      {"2 3", "23m789p789s33z+5z", "", "", 2, 20},
      {"2 3 4: the 3, its 4 untested", "234m789p789s3z+5z", "", "", 3, 30},
      {"7 8", "78p123m123s33z+5z", "", "", 17, 70},
      {"2 3 with dora 2: the 3 in the third pass", "23m789p789s33z+5z", "", "1m", 3, 230},
      {"2 3 with dora 3: the 2 in the third pass", "23m789p789s33z+5z", "", "2m", 2, 220},
      {"7 8 with dora 7: the 8 in the third pass", "78p123m123s33z+5z", "", "6p", 18, 280},
      {"2 3 with both dora: the fourth pass", "23m789p789s33z+5z", "", "1m2m", 2, 320},
  };
  expect_open_cases(ai_rule_22120_chanta_open_no_dora, 22120, cases, std::size(cases));
  // A dora 1 beside 2 3 (not held) lets the second pass take the 2.
  chanta_table(OPEN, "23m789p789s33z+5z", "9m");
  // The dora 1 is not held, yet it moves 2-3 to the second pass: 100 + 20 = 120.
  EXPECT_EQ(chosen(2, 22120, 120), call(ai_rule_22120_chanta_open_no_dora));
  // With a value set the discard keeps the best acceptance too.
  chanta_table(OPEN, "23m789p789s33z+5z");
  // With the 2 below the best acceptance and no value set, the 2 still goes. A value set does not
  // stop these bare-block passes, but they then keep the best acceptance, so the 3 goes instead.
  acceptance(2, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(2, 22120, 20), call(ai_rule_22120_chanta_open_no_dora));
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ(chosen(3, 22120, 30), call(ai_rule_22120_chanta_open_no_dora));
}

// ---- Rule 22130 ----

TEST_F(AiTest, Rule22130TileHeldThreeTimesReplacesAnEarlierChoice) {
  // The 7 of bamboo (tile 27) is held three times, and it is taken with or without an earlier
  // choice standing.
  const char* hand = "123m77789s33z+5z";
  chanta_table(OPEN, hand);
  EXPECT_EQ(chosen(27, 22130, 70), call(ai_rule_22130_chanta_open_after_tenpai_choice));
  EXPECT_EQ(chosen(27, 22130, 70), call_over(ai_rule_22130_chanta_open_after_tenpai_choice, 4101));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Over the tenpai choice only while no wait gives a yaku and the wall is at 114 or before.
  struct tenpai_case {
    int32_t yaku_state;
    int32_t yama_pos;
    int32_t kans;
    bool replaced;
  };
  // Only the first row replaces the tenpai choice: no yaku from any wait, wall position 114 and no
  // kan. Position 115, one kan at 114, or yaku_state 1 or 2 all leave it standing.
  const tenpai_case cases[] = {
      {0, 114, 0, true}, {0, 115, 0, false}, {0, 114, 1, false}, {1, 60, 0, false}, {2, 60, 0, false},
  };
  for (const tenpai_case& c : cases) {
    chanta_table(OPEN, hand);
    wall(c.yama_pos, c.kans);
    // The standing tenpai choice on slot 0, given this row's yaku_state.
    chosen_tenpai(SEAT, 0, "5z").yaku_state = c.yaku_state;
    EXPECT_EQ(c.replaced ? chosen(27, 22130, 70) : standing(AI_REASON_TENPAI),
              call_over(ai_rule_22130_chanta_open_after_tenpai_choice, AI_REASON_TENPAI))
        << c.yaku_state << " " << c.yama_pos << " " << c.kans;
  }
  // Its own gates: a secondary plan code, a closed hand, formal tenpai.
  chanta_table(OPEN, hand);
  // A secondary plan code lets the earlier choice 4101 stand untouched.
  plan(AI_YAKU_CHANTA, 1);
  EXPECT_EQ(standing(4101), call_over(ai_rule_22130_chanta_open_after_tenpai_choice, 4101));
  chanta_table("ankan 4z", hand);
  EXPECT_EQ(decision{}, call(ai_rule_22130_chanta_open_after_tenpai_choice));
  chanta_table(OPEN, hand);
  seat(SEAT).ai_flag = AI_FLAG_KEISHIKI_TENPAI;
  EXPECT_EQ(decision{}, call(ai_rule_22130_chanta_open_after_tenpai_choice));
}

// 2-2-2-3 gives the 2, 3-3-3 the 3 and 8-8-8-9 of circles tile 18. Two triplets of 1 and 2 give
// nothing.
TEST_F(AiTest, Rule22130Rows) {
  const tile_case cases[] = {
      {"2 2 2 3", "2223m789p789s+5z", "", "", 2, 20},
      {"3 3 3", "333m789p789s3z+5z", "", "", 3, 30},
      {"8 8 8 9", "8889p123m123s+5z", "", "", 18, 80},
      {"1 1 1 2 2 2", "111222m789p3z+5z", "", "", 0, 0},
  };
  for (const tile_case& c : cases) {
    chanta_table(OPEN, c.hand, c.dora);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 22130, c.sub),
              call(ai_rule_22130_chanta_open_after_tenpai_choice))
        << c.what;
  }
  // The plan keeping the tile.
  chanta_table(OPEN, "2223m789p789s+5z");
  // The plan's mark on the 2 is honoured here, unlike in 22140.
  ai_analysis.may_discard[2] = 0;
  EXPECT_EQ(decision{}, call(ai_rule_22130_chanta_open_after_tenpai_choice));
}

// ---- Rule 22140 ----

TEST_F(AiTest, Rule22140MiddleTilesNoOtherSeatNeeds) {
  // A lone 5m and a lone 4p: the 5 first.
  const char* hand = "5m4789p789s33z444z+5z";
  chanta_table("", hand);
  ai_analysis.may_discard[5] = 0;  // plan marks are not read
  EXPECT_EQ(chosen(5, 22140, 11), call(ai_rule_22140_chanta_safe_passes));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Another seat needs the 5: the 4.
  flags(3, &yomi::kikenhai, "5m");
  EXPECT_EQ(chosen(14, 22140, 11), call(ai_rule_22140_chanta_safe_passes));
  // A dora 5: the plain 4 before it.
  chanta_table("", hand, "4m");
  EXPECT_EQ(chosen(14, 22140, 11), call(ai_rule_22140_chanta_safe_passes));
  // Shanten only under a secondary plan code.
  chanta_table("", hand);
  // Under the main plan the shanten loss on the 5 is ignored. Under secondary code 1 it counts,
  // and the 4p goes.
  shanten_loss(5);
  EXPECT_EQ(chosen(5, 22140, 11), call(ai_rule_22140_chanta_safe_passes));
  plan(AI_YAKU_CHANTA, 1);
  EXPECT_EQ(chosen(14, 22140, 11), call(ai_rule_22140_chanta_safe_passes));
}

TEST_F(AiTest, Rule22140Passes) {
  struct pass_case {
    const char* what;
    const char* melds;
    const char* hand;
    int32_t tile;
    int32_t sub;
  };
  // Subs by pass: a lone red 5 only on the second try (10), beside a 3 (21), a pair (31), and
  // 4-5-6 only when the hand is open (41).
  const pass_case cases[] = {
      {"red 5 alone: second try", "", "0m789p789s33z444z5z+5z", 5, 10},
      {"5 beside a 3", "", "35m789p789s33z444z+5z", 5, 21},
      {"5 5", "", "55m789p789s33z444z+5z", 5, 31},
      {"4 5 6, closed", "", "456m789p789s33z44z+5z", 0, 0},
      {"4 5 6, open", OPEN, "456m789p789s3z+5z", 5, 41},
  };
  for (const pass_case& c : cases) {
    chanta_table(c.melds, c.hand);
    EXPECT_EQ(c.tile == 0 ? decision{} : chosen(c.tile, 22140, c.sub),
              call(ai_rule_22140_chanta_safe_passes))
        << c.what;
  }
}

// ---- Rule 22150 ----

TEST_F(AiTest, Rule22150ReworksAYakulessOpenTenpai) {
  // At tenpai the 5 goes even though its plan mark is cleared and it costs shanten. Neither is
  // read here.
  const char* hand = "25m789p789s3z6z+5z";
  chanta_table(OPEN, hand);
  shanten(0);
  ai_analysis.may_discard[5] = 0;
  shanten_loss(5);
  EXPECT_EQ(chosen(5, 22150, 0), call(ai_rule_22150_chanta_tenpai_rework));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Over the tenpai choice without a yaku: replaced; with one: kept.
  chosen_tenpai(SEAT, 0, "1m4m").yaku_state = 0;
  EXPECT_EQ(chosen(5, 22150, 0), call_over(ai_rule_22150_chanta_tenpai_rework, AI_REASON_TENPAI));
  chosen_tenpai(SEAT, 0, "1m4m").yaku_state = 1;
  EXPECT_EQ(standing(AI_REASON_TENPAI),
            call_over(ai_rule_22150_chanta_tenpai_rework, AI_REASON_TENPAI));
  // Any other earlier choice stands.
  EXPECT_EQ(standing(4101), call_over(ai_rule_22150_chanta_tenpai_rework, 4101));
  // Another seat needs the 5: the 2 held more often than its 1.
  flags(2, &yomi::kikenhai, "5m");
  EXPECT_EQ(chosen(2, 22150, 100), call(ai_rule_22150_chanta_tenpai_rework));
  // A dora 5 goes only in the second scan.
  chanta_table(OPEN, hand, "4m");
  shanten(0);
  EXPECT_EQ(chosen(5, 22150, 10), call(ai_rule_22150_chanta_tenpai_rework));
}

TEST_F(AiTest, Rule22150Gates) {
  struct gate_case {
    const char* what;
    const char* melds;
    int32_t shanten;
    int32_t yama_pos;
    int32_t kans;
    int32_t flag;
  };
  // The wall limit is position 110 without a kan and one position earlier with one. The three fold
  // and formal-tenpai flags each stop the rule.
  const gate_case cases[] = {
      {"not tenpai", OPEN, 1, 60, 0, AI_FLAG_PUSH},
      {"too late in the wall", OPEN, 0, 111, 0, AI_FLAG_PUSH},
      {"too late with a kan", OPEN, 0, 110, 1, AI_FLAG_PUSH},
      {"closed", "ankan 4z", 0, 60, 0, AI_FLAG_PUSH},
      {"folding", OPEN, 0, 60, 0, AI_FLAG_ORI},
      {"full fold", OPEN, 0, 60, 0, AI_FLAG_BETAORI},
      {"formal tenpai", OPEN, 0, 60, 0, AI_FLAG_KEISHIKI_TENPAI},
  };
  for (const gate_case& c : cases) {
    chanta_table(c.melds, "25m789p789s3z6z+5z");
    shanten(c.shanten);
    wall(c.yama_pos, c.kans);
    seat(SEAT).ai_flag = c.flag;
    EXPECT_EQ(decision{}, call(ai_rule_22150_chanta_tenpai_rework)) << c.what;
  }
  // At position 110 with no kan the rule still decides, which places the limit between 110 and
  // 111. A toitoi plan then stops it.
  chanta_table(OPEN, "25m789p789s3z6z+5z");
  shanten(0);
  wall(110);
  EXPECT_EQ(chosen(5, 22150, 0), call(ai_rule_22150_chanta_tenpai_rework));
  plan(AI_YAKU_TOITOI);
  EXPECT_EQ(decision{}, call(ai_rule_22150_chanta_tenpai_rework));
}

// ---- Rule 22160 ----

TEST_F(AiTest, Rule22160DropsTheFourOf234OrTheSixOf678) {
  // With three 1m in sight the 4 of 2-3-4 is dropped and the three fixed lines are written.
  chanta_table(OPEN, "234m789p789s3z+5z");
  visible("111m");
  EXPECT_EQ(chosen(4, 22160, 0), call(ai_rule_22160_chanta_drop_4_or_6));
  EXPECT_EQ((lines_t{"・234、チャンタ系を狙うなら4は不要",
                     "　1を鳴いた際に食い替えにならないように優先的に捨ててしまう",
                     "　役牌が狙える、形式テンパイを狙う場合は残して面子として使う"}),
            lines(SEAT));
  // All four 1s in public sight: nothing to call.
  visible("1m");
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));

  // The 6 of circles (tile 16) is taken with sub 10, with lines naming 9 in place of 1.
  chanta_table(OPEN, "678p123m123s3z+5z");
  EXPECT_EQ(chosen(16, 22160, 10), call(ai_rule_22160_chanta_drop_4_or_6));
  EXPECT_EQ((lines_t{"・678、チャンタを狙うなら6は不要",
                     "　9を鳴いた際に食い替えにならないように優先的に捨ててしまう",
                     "　役牌が狙える、形式テンパイを狙う場合は残して面子として使う"}),
            lines(SEAT));
  // A value set or a live value pair keeps the run; so does the plan.
  ai_analysis.yakuhai_sets = 1;
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));
  ai_analysis.yakuhai_sets = 0;
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));
  ai_analysis.yakuhai_toitsu_live = 0;
  ai_analysis.may_discard[16] = 0;
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));
  // 1 2 3 4 or 2 3 4 5 is no bare 2-3-4.
  chanta_table(OPEN, "1234m789p789s+5z");
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));
  chanta_table(OPEN, "2345m789p789s+5z");
  EXPECT_EQ(decision{}, call(ai_rule_22160_chanta_drop_4_or_6));
}

}  // namespace
