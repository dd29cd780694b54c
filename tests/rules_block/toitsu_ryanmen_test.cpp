// Rule 500, the toitsu-ryanmen compound: its situations, the gates before its matchers, the
// passes by known copies of the waits, the checks of a case, and the lines the turn adds.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed with no plan, every tile discardable and every slot keeping the best shanten
// and acceptance, so that a case is about the shapes and the checks only.
void open_table(const char* h) {
  compound_test::open_table(h, [] { seat(1).ai_yaku = AI_YAKU_NONE; });
}

struct call {
  int32_t shanten_mode = 1;
  int32_t dora_guard = 1;
  int32_t keep_dora_flag = 0;
  int32_t wait_dora_level = 0;
  int32_t kawa_wait_check = 0;
  int32_t situation_mode = 0;
};

decision rule_500(const call& c) {
  return decide(1, [&c] {
    ai_rule_500_toitsu_ryanmen_compound(c.shanten_mode, c.dora_guard, c.keep_dora_flag,
                                        c.wait_dora_level, c.kawa_wait_check, c.situation_mode, 5);
  });
}

// What the turn does after its schedule: the codes into the player record, then the lines.
void after_the_schedule() {
  seat(1).ai_reason = ai_reason;
  seat(1).ai_reason_sub = ai_reason_sub;
  ai_rule_500_decision_lines(1);
}

const std::string HEAD = "・牌効率を重視し、両面待ちを確定してしまう";
const std::string S8_1 = "・4ブロック、イーシャンテン、対子と両面待ちの複合がある";
const std::string S8_2_112 = "　刻子の隣に1枚付く形と両面待ちの隣に対子が付く形がある場合は";
const std::string S8_2_NOBETAN = "　刻子の隣に1枚付く形と4枚繋がっている形(延べ単騎)がある場合は";
const std::string S8_2_TWICE = "　刻子の隣に1枚付く形が2箇所ある場合は";
const std::string S8_3 = "　対子と両面待ちの複合を両面待ちにした方が、和了までの効率がいい";

// 3, 3, 4 of characters with 1, 2, 5 and 6 empty: case 3a at t = 3 (slot 0).
constexpr const char* PAIR_334 = "334m567p99p123s789s";

TEST_F(AiTest, Rule500Situation8WritesItsNotesBeforeTheTurnsHeadline) {
  struct s8_case {
    const char* name;
    const char* hand;
    int32_t shape_112, nobetan, shape_13_open;
    decision want;
    std::vector<std::string> lines;
  };
  const s8_case cases[] = {
      {"with a 1, 1, 2 shape", PAIR_334, 1, 0, 1, {500, 8101, 0, 3},
       {S8_1, S8_2_112, S8_3, HEAD}},
      {"with a nobetan", PAIR_334, 0, 1, 1, {500, 8101, 0, 3}, {S8_1, S8_2_NOBETAN, S8_3, HEAD}},
      {"with two singles beside triplets", PAIR_334, 0, 0, 2, {500, 8101, 0, 3},
       {S8_1, S8_2_TWICE, S8_3, HEAD}},
      // The gate passes but no case fits: the notes stay, and no headline follows.
      {"nothing fits", "346m567p99p123s789s", 1, 0, 1, {}, {S8_1, S8_2_112, S8_3}},
      {"the gate needs a single beside a triplet", PAIR_334, 2, 0, 0, {}, {}},
  };
  for (const s8_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ai_analysis_record& a = ai_analysis;
    a.block_count = 4;
    a.toitsu_count = 1;
    a.shanten_best = 1;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) a.shanten_after[i] = 1;
    a.shape_21_inner = 1;
    a.shape_penchan_far = 0;
    a.shape_single = 0;
    a.shape_112 = c.shape_112;
    a.shape_1111_inner_far = c.nobetan;
    a.shape_13_open = c.shape_13_open;
    EXPECT_EQ(c.want, rule_500({.shanten_mode = 1, .dora_guard = 1, .situation_mode = 8}))
        << c.name;
    after_the_schedule();
    EXPECT_EQ(c.lines, lines(1)) << c.name;
  }
}

TEST_F(AiTest, Rule500SituationAndCommonGates) {
  struct gate_case {
    const char* name;
    const char* hand;
    int32_t situation_mode;
    void (*setup)();
    decision want;
  };
  // Every row starts from five blocks and two pairs (3, 3, 4 of characters and the 9s of
  // circles), one shape counted in S, shanten 1; the call passes shanten_mode 1 and guard 1.
  const gate_case cases[] = {
      {"1: three heads, shanten_mode set to 0", PAIR_334, 1,
       [] { ai_analysis.toitsu_count = 3; }, {500, 1101, 0, 3}},
      {"1: two heads are not enough", PAIR_334, 1, [] {}, {}},
      {"2: shanten_mode as passed", PAIR_334, 2, [] {}, {501, 2101, 0, 3}},
      {"2: five blocks only", PAIR_334, 2, [] { ai_analysis.block_count = 4; }, {}},
      {"3: two heads", PAIR_334, 3, [] {}, {501, 3101, 0, 3}},
      {"3: two neighbouring bare pairs count as one head", "334m5566p123s789s1z", 3, [] {}, {}},
      {"4: a spread 1, 0, 1, 0, 1 (1, 3, 5 of circles)", "334m135p567s789s11z", 4, [] {},
       {500, 4101, 0, 3}},
      {"4: its gap seen four times", "334m135p567s789s11z", 4,
       [] { seen_public[14] = 4; }, {}},  // the 4p
      {"5: a lone honour the plan keeps", "334m567p99p789s55s1z", 5,
       [] { ai_analysis.may_discard[31] = 0; }, {500, 5101, 0, 3}},
      {"5: not when the plan lets it go", "334m567p99p789s55s1z", 5, [] {}, {}},
      {"0: a value pair still live is no head to spare", PAIR_334, 0,
       [] { ai_analysis.yakuhai_toitsu_live = 1; }, {}},
      {"0: two heads and two compound shapes", PAIR_334, 0,
       [] { ai_analysis.shape_2211 = 1; }, {}},
      {"2: ... do not stop situation 2", PAIR_334, 2,
       [] { ai_analysis.shape_2211 = 1; }, {501, 2101, 0, 3}},
      {"0: two heads, one compound shape and a spaced pair", PAIR_334, 0,
       [] { ai_analysis.shape_201_far = 1; }, {}},
      {"5: ... do not stop situation 5", "334m567p99p789s55s1z", 5,
       [] {
         ai_analysis.may_discard[31] = 0;
         ai_analysis.shape_201_far = 1;
       },
       {500, 5101, 0, 3}},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ai_analysis_record& a = ai_analysis;
    a.block_count = 5;
    a.toitsu_count = 2;
    a.yakuhai_toitsu_live = 0;
    a.shanten_best = 1;
    for (int32_t i = 0; i < TEHAI_SLOTS; i++) a.shanten_after[i] = 1;
    a.shape_21 = 1;
    a.shape_21_open_inner = 1;
    a.shape_2211 = a.shape_21111 = a.shape_12111 = a.shape_123 = a.shape_132 = 0;
    a.shape_201_far = 0;
    c.setup();
    EXPECT_EQ(c.want, rule_500({.situation_mode = c.situation_mode})) << c.name;
  }
}

TEST_F(AiTest, Rule500TurnLinesBySituation) {
  const std::string SAME = "　対子と両面待ちの複合を両面待ちにしても、受け入れ牌が同じ牌";
  struct line_case {
    int32_t reason, sub;
    std::vector<std::string> lines;
  };
  const line_case cases[] = {
      {500, 101, {HEAD}},
      {500, 1100, {HEAD, "　頭が3つ以上あるなら、対子と両面待ちの複合を両面待ちにする"}},
      {501, 2981, {HEAD, SAME}},
      {501, 3110, {HEAD, SAME}},
      {500, 4960, {HEAD}},
      {500, 5940,
       {HEAD, "　捨てたくない字牌があるため、そこを頭に考え、打っていく",
        "　対子と両面待ちの複合を頭候補と考えず、両面待ちにしてしまう"}},
      {501, 7111, {HEAD}},
      {500, 8100, {HEAD}},
      {510, 1100, {}},  // another rule's choice gets none
      {499, 1100, {}},
  };
  for (const line_case& c : cases) {
    reset_table();
    begin_decision(1);
    seat(1).ai_reason = c.reason;
    seat(1).ai_reason_sub = c.sub;
    ai_rule_500_decision_lines(1);
    EXPECT_EQ(c.lines, lines(1)) << c.reason << " " << c.sub;
  }
}

TEST_F(AiTest, Rule500Situation7RunsNoPasses) {
  struct s7_case {
    const char* name;
    const char* hand;
    int32_t situation_mode;
    decision want;
  };
  // 3, 3, 4, 4, 5, 6 gives up its 6 in the passes (case 9b: 3, 4, 5 and 3, 4 left), a shape
  // that situation 7's two cases do not know.
  const s7_case cases[] = {
      {"the passes take the 6 of 3, 3, 4, 4, 5, 6", "334456m567p99p789s", 0, {500, 91, 5, 6}},
      {"situation 7 does not", "334456m567p99p789s", 7, {}},
      {"situation 7 takes a 3 of 3, 3, 4", PAIR_334, 7, {501, 7101, 0, 3}},
      {"as do the passes", PAIR_334, 0, {500, 101, 0, 3}},
      {"situation 7 refuses a hand with a lone 2", "334m567p99p2s789s55s", 7, {}},
  };
  for (const s7_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ai_analysis.block_count = 5;
    ai_analysis.toitsu_count = 2;
    ai_analysis.shape_21 = 1;
    ai_analysis.yakuhai_toitsu_live = 0;
    EXPECT_EQ(c.want, rule_500({.situation_mode = c.situation_mode})) << c.name;
  }
}

TEST_F(AiTest, Rule500SixBlocksStopTheRuleBeforeTheMatchers) {
  struct block_case {
    const char* name;
    const char* hand;
    int32_t blocks;
    decision want;
  };
  const block_case cases[] = {
      // M4, a 1 of 1, 1, 2, 3, 4, 5: never a dora, so its sub carries the guard 1.
      {"five blocks: M4 takes a 1", "112345m567p99p789s", 5, {500, 981, 0, 1}},
      {"six blocks: no matcher call", "112345m567p99p789s", 6, {}},
      // Scan 840 runs before the stop: the 1 of 1, 2, 2, 3, 4, 4, 5, 5.
      {"six blocks: scan 840 still decides", "12234455m567p999p", 6, {500, 840, 0, 1}},
  };
  for (const block_case& c : cases) {
    reset_table();
    open_table(c.hand);
    ai_analysis.block_count = c.blocks;
    ai_analysis.toitsu_count = 3;
    ai_analysis.yakuhai_toitsu_live = 0;
    EXPECT_EQ(c.want, rule_500({.dora_guard = 0})) << c.name;
  }
}

TEST_F(AiTest, Rule500FewerKnownCopiesOfTheWaitsWinAcrossStages) {
  // 3, 3, 4 of characters (stage 3, waits 2m and 5m) and 3, 3, 4, 4, 5, 6 of circles (stage 9
  // takes the 6: waits 2p and 5p, one 5p held).
  struct pass_case {
    const char* name;
    const char* river;
    decision want;
  };
  const pass_case cases[] = {
      {"the earlier stage while its waits are unseen", "", {500, 100, 0, 3}},
      {"the later stage when the earlier one's waits are more exhausted", "2m 2m",
       {500, 90, 8, 16}},
      {"one known copy each: the stage order", "2m", {500, 100, 0, 3}},
  };
  for (const pass_case& c : cases) {
    reset_table();
    river(2, c.river);
    open_table("334m334456p789s44z");
    EXPECT_EQ(c.want, rule_500({.shanten_mode = 0, .dora_guard = 0})) << c.name;
  }
}

TEST_F(AiTest, Rule500WorkedReadingOfCase3a) {
  // The pair of 3s and the 4 of characters: one 3 goes, 3, 4 waits on 2 and 5.
  struct check_case {
    const char* name;
    int32_t keep_dora_flag, wait_dora_level, kawa_wait_check;
    const char* indicators;
    const char* own_river;
    int32_t aka_dora;
    bool decides;
  };
  const check_case cases[] = {
      {"no checks", 0, 0, 0, "", "", 1, true},
      {"K: the 4 must be a dora", 1, 0, 0, "", "", 1, false},
      {"K: ... and is", 1, 0, 0, "3m", "", 1, true},
      {"W1: the 2 or the 5 must be a dora", 0, 1, 0, "", "", 1, false},
      {"W1: the 2 is", 0, 1, 0, "1m", "", 1, true},
      {"W1: the 5 is", 0, 1, 0, "4m", "", 1, true},
      {"level 2 always refuses it at t = 3", 0, 2, 0, "4m", "", 1, false},
      {"... while red fives are in play", 0, 2, 0, "4m", "", 0, true},
      {"F: a wait among the seat's discards", 0, 0, 1, "", "2m", 1, false},
      {"F: also when another seat called it", 0, 0, 1, "", "5m^", 1, false},
      {"without F", 0, 0, 0, "", "2m", 1, true},
      {"F: other discards", 0, 0, 1, "", "1m 6m", 1, true},
  };
  for (const check_case& c : cases) {
    reset_table();
    rule.aka_dora = c.aka_dora;
    dora(c.indicators);
    river(1, c.own_river);
    open_table(PAIR_334);
    const decision want = c.decides ? decision{500, 100, 0, 3} : decision{};
    EXPECT_EQ(want, rule_500({.shanten_mode = 0,
                              .dora_guard = 0,
                              .keep_dora_flag = c.keep_dora_flag,
                              .wait_dora_level = c.wait_dora_level,
                              .kawa_wait_check = c.kawa_wait_check}))
        << c.name;
  }
}

}  // namespace
