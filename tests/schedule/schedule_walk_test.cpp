// The walk of the schedule with every rule replaced by a recorder: order of the calls, the
// pass loop and its early end, the conditional items and the argument tuples of nested loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/plan/analyze.h"
#include "ai/policy/policy.h"
#include "ai/schedule/com_schedule.h"
#include "state/match_state.h"
#include "state/checker_state.h"

namespace {

struct recorded_call {
  com_rule_id rule;
  std::vector<int32_t> args;
  com_schedule_site_record site;
};

std::vector<recorded_call> call_log;
// When set, the recorder makes a choice on the calls it accepts, as a rule that chooses would.
std::function<bool(const recorded_call&)> chooses;

void record(com_rule_id rule, const int32_t* args) {
  call_log.push_back({rule, {args, args + COM_RULE_INFO[rule].argc}, com_schedule_site});
  if (chooses && chooses(call_log.back())) {
    ai_reason = 100;
    ai_reason_sub = 1;
    seat_tehai[current_seat].discard_slot = 4;
  }
}

std::string text(const recorded_call& c) {
  std::string s = COM_RULE_INFO[c.rule].name;
  s += "(";
  for (size_t i = 0; i < c.args.size(); i++) s += (i ? ", " : "") + std::to_string(c.args[i]);
  return s + ")";
}

std::vector<std::string> texts(const std::vector<recorded_call>& calls) {
  std::vector<std::string> out;
  for (const recorded_call& c : calls) out.push_back(text(c));
  return out;
}

// A stretch of the log walked with one run, J and K.
struct segment {
  int32_t run;
  int32_t j;
  int32_t k;
  int32_t calls;
  bool operator==(const segment&) const = default;
};

std::vector<segment> segments() {
  std::vector<segment> out;
  for (const recorded_call& c : call_log) {
    if (out.empty() || out.back().run != c.site.run || out.back().j != c.site.j ||
        out.back().k != c.site.k)
      out.push_back({c.site.run, c.site.j, c.site.k, 0});
    out.back().calls++;
  }
  return out;
}

// Calls the run's items stand for, skipping items whose condition fails for this seat.
int32_t run_calls(int32_t run, std::function<bool(int16_t)> cond_holds) {
  int32_t n = 0;
  for (int32_t i = 0; i < COM_RUNS[run].count; i++)
    if (cond_holds(COM_RUNS[run].items[i].cond)) n += COM_RUNS[run].items[i].listed_calls;
  return n;
}

std::vector<recorded_call> calls_of_item(int32_t run, int32_t item, int32_t j, int32_t k) {
  std::vector<recorded_call> out;
  for (const recorded_call& c : call_log)
    if (c.site.run == run && c.site.item == item && c.site.j == j && c.site.k == k)
      out.push_back(c);
  return out;
}

class ScheduleWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    match_state_reset();
    ai_plan_reset();
    agari_checker_reset();
    com_schedule_reset();
    // As in a match: the hand set-up leaves the checker's method on the AI.
    agari_checker.discard_method = CHECKER_DISCARD_AI;
    current_seat = 2;
    seat_player[2].chara_id = 21;
    seat_player[2].ai_flag = AI_FLAG_PUSH;
    seat_player[2].ai_yaku = AI_YAKU_NONE;
    seat_tehai[2].discard_slot = 13;
    ai_analysis.shanten_best = 1;
    call_log.clear();
    chooses = nullptr;
    for (auto& f : com_rule_call) f = record;
  }
  void TearDown() override {
    com_schedule_reset();
    chooses = nullptr;
  }
  static void turn() {
    com_schedule_p1();
    com_schedule_rest();
  }
};

const std::vector<std::string> LAST_CALLS = {
    "ai_rule_100_isolated_suuhai(0, 1, 0, 5, 1)",
    "ai_rule_800_best_ukeire(1, 1, 1)",
    "ai_rule_800_best_ukeire(1, 1, 2)",
    "ai_rule_800_best_ukeire(1, 1, 5)",
    "ai_rule_800_best_ukeire(1, 0, 1)",
    "ai_rule_800_best_ukeire(1, 0, 2)",
    "ai_rule_800_best_ukeire(1, 0, 5)",
    "ai_rule_800_best_ukeire(0, 1, 1)",
    "ai_rule_800_best_ukeire(0, 1, 2)",
    "ai_rule_800_best_ukeire(0, 1, 5)",
    "ai_rule_800_best_ukeire(0, 0, 1)",
    "ai_rule_800_best_ukeire(0, 0, 2)",
    "ai_rule_800_best_ukeire(0, 0, 5)",
    "ai_rule_990_ippatsu_safe_swap(1)",
    "ai_rule_980_mawashi_uchi(1)",
    "ai_rule_980_mawashi_uchi(0)",
};

}  // namespace

TEST_F(ScheduleWalk, NoChoiceStartsWithTheQuadRuleAndEndsWithAcceptanceAndSwaps) {
  turn();
  const std::vector<std::string> log = texts(call_log);
  ASSERT_GT(log.size(), LAST_CALLS.size());
  EXPECT_EQ("ai_rule_970_last_draw_quad_tile()", log[0]);
  EXPECT_EQ("ai_tenpai_form_decide(0, 0)", log[1]);
  // Neither acceptance block of the first section runs for an intermediate COM in a match.
  EXPECT_EQ("ai_rule_4080_kuitan_yaochuu_pair(0, 3)", log[2]);
  EXPECT_EQ(LAST_CALLS, std::vector<std::string>(log.end() - LAST_CALLS.size(), log.end()));
}

// P1, P2, then pass J = 1 (B1 for K = 1 and K = 0, then B2's runs of both passes), pass J = 0
// (B1's runs of both passes twice, then all of B2), and P4; each stretch as long as its run.
TEST_F(ScheduleWalk, PassLoopRunsBlockOneTwiceThenBlockTwoInEachPass) {
  turn();
  const auto in_match = [](int16_t cond) {
    return cond == COM_IF_ALWAYS || cond == COM_IF_NOT_CHIITOI_KOKUSHI;
  };
  std::vector<segment> expected;
  const auto add = [&](int32_t run, int32_t j, int32_t k) {
    expected.push_back({run, j, k, run_calls(run, in_match)});
  };
  add(COM_RUN_P1, -1, -1);
  add(COM_RUN_P2, -1, -1);
  for (int32_t k : {1, 0})
    for (int32_t run : {COM_RUN_B1A, COM_RUN_B1B, COM_RUN_B1C, COM_RUN_B1D}) add(run, 1, k);
  add(COM_RUN_B2A, 1, 0);
  add(COM_RUN_B2C, 1, 0);
  for (int32_t k : {1, 0})
    for (int32_t run : {COM_RUN_B1B, COM_RUN_B1D}) add(run, 0, k);
  for (int32_t run : {COM_RUN_B2A, COM_RUN_B2B, COM_RUN_B2C, COM_RUN_B2D, COM_RUN_B2E})
    add(run, 0, 0);
  add(COM_RUN_P4, -1, -1);
  EXPECT_EQ(expected, segments());
  EXPECT_EQ(2586u, call_log.size());

  // The last calls of pass J = 1 are the two closing calls of rule 810 in run B2c.
  std::vector<recorded_call> first_pass;
  for (const recorded_call& c : call_log)
    if (c.site.j == 1) first_pass.push_back(c);
  const std::vector<std::string> t = texts(first_pass);
  EXPECT_EQ("ai_rule_810_closed_iishanten_ukeire(1, 2, 17, 1, 3)", t[t.size() - 2]);
  EXPECT_EQ("ai_rule_810_closed_iishanten_ukeire(1, 2, 17, 0, 3)", t[t.size() - 1]);
}

// What the walk calls once the call at `chosen` of an unchosen walk makes a choice: every call
// up to it, then only the calls whose rules may replace a choice with those arguments.
std::vector<std::string> gated_after(const std::vector<recorded_call>& calls, size_t chosen) {
  std::vector<std::string> out;
  for (size_t i = 0; i < calls.size(); i++)
    if (i <= chosen || com_rule_may_replace(calls[i].rule, calls[i].args.data()))
      out.push_back(text(calls[i]));
  return out;
}

TEST_F(ScheduleWalk, ChoiceInTheFirstPassEndsTheLoopAfterBlockTwoAndSectionFourStillRuns) {
  turn();
  std::vector<recorded_call> first_pass;
  for (const recorded_call& c : call_log)
    if (c.site.j != 0) first_pass.push_back(c);

  const struct {
    const char* where;
    std::function<bool(const recorded_call&)> at;
  } cases[] = {
      {"the tenpai-form choice in P1",
       [](const recorded_call& c) { return c.rule == COM_RULE_TENPAI_FORM; }},
      {"rule 850 in P2", [](const recorded_call& c) { return c.rule == COM_RULE_850; }},
      {"the first call of B1a, K = 1",
       [](const recorded_call& c) { return c.site.run == COM_RUN_B1A && c.site.k == 1; }},
      {"the first call of B1d, K = 0",
       [](const recorded_call& c) {
         return c.site.run == COM_RUN_B1D && c.site.j == 1 && c.site.k == 0;
       }},
      {"the last call of B2c",
       [](const recorded_call& c) {
         return c.site.run == COM_RUN_B2C && c.rule == COM_RULE_810 && c.args[3] == 0;
       }},
  };
  for (const auto& tc : cases) {
    const auto at = std::find_if(first_pass.begin(), first_pass.end(), tc.at);
    ASSERT_NE(first_pass.end(), at) << tc.where;
    SetUp();
    chooses = tc.at;
    turn();
    SCOPED_TRACE(tc.where);
    EXPECT_EQ(100, ai_reason);
    // The rest of pass J = 1 is walked, but only the rules that may replace a choice are
    // called; nothing of pass J = 0; section P4 closes the walk.
    for (const recorded_call& c : call_log) EXPECT_NE(0, c.site.j) << text(c);
    EXPECT_EQ(gated_after(first_pass, static_cast<size_t>(at - first_pass.begin())), texts(call_log));
    EXPECT_EQ(COM_RUN_P4, com_schedule_site.run);
    EXPECT_EQ(COM_RUNS[COM_RUN_P4].count - 1, com_schedule_site.item);
  }
}

TEST_F(ScheduleWalk, ChoiceInTheSecondPassOnlyGatesTheCallsAfterIt) {
  turn();
  const std::vector<recorded_call> unchosen = call_log;
  const auto at = std::find_if(unchosen.begin(), unchosen.end(),
                               [](const recorded_call& c) { return c.site.run == COM_RUN_B2B && c.site.j == 0; });
  ASSERT_NE(unchosen.end(), at);
  SetUp();
  chooses = [](const recorded_call& c) { return c.site.run == COM_RUN_B2B; };
  turn();
  EXPECT_EQ(100, ai_reason);
  EXPECT_EQ(gated_after(unchosen, static_cast<size_t>(at - unchosen.begin())), texts(call_log));
}

// The two acceptance-first blocks of P1 sit right after the tenpai-form choice: the first
// only with the win checker's maximum-acceptance method, the second only for a beginner COM
// (chara_id 11-16) that is not folding.
TEST_F(ScheduleWalk, AcceptanceFirstBlocksOfTheFirstSection) {
  const struct {
    int32_t method;
    int32_t chara_id;
    int32_t ai_flag;
    int32_t blocks;
  } cases[] = {
      {CHECKER_DISCARD_AI, 21, AI_FLAG_PUSH, 0},
      {CHECKER_DISCARD_MAX_MACHI, 21, AI_FLAG_PUSH, 1},
      {CHECKER_DISCARD_AI, 11, AI_FLAG_PUSH, 1},
      {CHECKER_DISCARD_AI, 16, AI_FLAG_PUSH, 1},
      {CHECKER_DISCARD_AI, 13, AI_FLAG_ORI, 0},
      {CHECKER_DISCARD_AI, 13, AI_FLAG_KEISHIKI_TENPAI, 0},
      {CHECKER_DISCARD_AI, 26, AI_FLAG_PUSH, 0},
      {CHECKER_DISCARD_AI, 5, AI_FLAG_PUSH, 0},  // the human's seat
      {CHECKER_DISCARD_MAX_MACHI, 14, AI_FLAG_PUSH, 2},
      {CHECKER_DISCARD_MAX_MACHI, 14, AI_FLAG_BETAORI, 1},
  };
  const std::vector<std::string> block =
      std::vector<std::string>(LAST_CALLS.begin() + 1, LAST_CALLS.begin() + 13);
  for (const auto& tc : cases) {
    SetUp();
    agari_checker.discard_method = tc.method;
    seat_player[2].chara_id = tc.chara_id;
    seat_player[2].ai_flag = tc.ai_flag;
    com_schedule_p1();
    SCOPED_TRACE(testing::Message()
                 << "method " << tc.method << " chara " << tc.chara_id << " flag " << tc.ai_flag);
    const std::vector<std::string> log = texts(call_log);
    ASSERT_GE(log.size(), 3u + 12 * tc.blocks);
    EXPECT_EQ("ai_tenpai_form_decide(0, 0)", log[1]);
    for (int32_t b = 0; b < tc.blocks; b++)
      EXPECT_EQ(block,
                std::vector<std::string>(log.begin() + 2 + 12 * b, log.begin() + 14 + 12 * b));
    EXPECT_EQ("ai_rule_4080_kuitan_yaochuu_pair(0, 3)", log[2 + 12 * tc.blocks]);
  }
}

// Five calls of P1 are skipped for a seven-pairs or kokushi plan.
TEST_F(ScheduleWalk, FirstSectionSkipsFiveRulesForSevenPairsAndKokushi) {
  const std::vector<std::string> plan_rules = {
      "ai_rule_190_pao_target()", "ai_rule_180_third_sangenpai(2, 4)",
      "ai_rule_110_dead_neighbours(0)", "ai_rule_150_jihai(0, 0, 4, 0)",
      "ai_rule_370_break_dead_toitsu()"};
  for (int32_t yaku : {AI_YAKU_NONE, AI_YAKU_TANYAO, AI_YAKU_TOITOI, AI_YAKU_CHIITOI,
                       AI_YAKU_KOKUSHI, AI_YAKU_SUUANKOU}) {
    SetUp();
    seat_player[2].ai_yaku = yaku;
    com_schedule_p1();
    SCOPED_TRACE(yaku);
    const std::vector<std::string> log = texts(call_log);
    const bool skipped = yaku == AI_YAKU_CHIITOI || yaku == AI_YAKU_KOKUSHI;
    for (const std::string& r : plan_rules)
      EXPECT_EQ(skipped ? 0 : 1, std::count(log.begin(), log.end(), r)) << r;
    EXPECT_EQ(skipped ? 23u : 28u, log.size());
    if (!skipped) {
      // Right after rule 300's special pass, the first three stand together.
      auto at = std::find(log.begin(), log.end(), "ai_rule_300_reduce_toitsu(1, 90)");
      ASSERT_NE(log.end(), at);
      EXPECT_EQ(std::vector<std::string>(plan_rules.begin(), plan_rules.begin() + 3),
                std::vector<std::string>(at + 1, at + 4));
      EXPECT_EQ(plan_rules[4], log.back());
    }
  }
}

// Run B1a's honour item with value classes 1 and 2 runs only for characters of traits 2 and 5.
TEST_F(ScheduleWalk, HonourItemOnlyForTraitsTwoAndFive) {
  const struct {
    int32_t chara_id;
    bool runs;
  } cases[] = {{12, true},  {22, true},  {32, true},  {15, true},  {25, true},
               {35, true},  {11, false}, {14, false}, {21, false}, {26, false},
               {36, false}, {5, false},  {6, false}};
  for (const auto& [chara, runs] : cases) {
    SetUp();
    seat_player[2].chara_id = chara;
    turn();
    SCOPED_TRACE(chara);
    for (int32_t k : {1, 0}) {
      const std::vector<recorded_call> item = calls_of_item(COM_RUN_B1A, 4, 1, k);
      if (!runs) {
        EXPECT_TRUE(item.empty());
        continue;
      }
      const std::string kk = std::to_string(k);
      EXPECT_EQ(
          (std::vector<std::string>{
              "ai_rule_150_jihai(" + kk + ", 1, 2, 0)", "ai_rule_150_jihai(" + kk + ", 1, 1, 0)",
              "ai_rule_150_jihai(" + kk + ", 2, 2, 0)", "ai_rule_150_jihai(" + kk + ", 2, 1, 0)"}),
          texts(item));
    }
    EXPECT_TRUE(calls_of_item(COM_RUN_B1A, 4, 0, 1).empty());
  }
}

// The nine acceptance calls of rule 810 with keep flag 0 run in pass J = 0 only, and only for
// a seat that aims at sanshoku.
TEST_F(ScheduleWalk, SanshokuAcceptanceCallsOnlyForTheSanshokuPlan) {
  for (int32_t yaku : {AI_YAKU_SANSHOKU, AI_YAKU_NONE, AI_YAKU_ITTSU}) {
    SetUp();
    seat_player[2].ai_yaku = yaku;
    turn();
    SCOPED_TRACE(yaku);
    int32_t keep0 = 0;
    int32_t all = 0;
    for (const recorded_call& c : call_log)
      if (c.rule == COM_RULE_810) {
        all++;
        if (c.args[0] == 0) {
          keep0++;
          EXPECT_EQ(COM_RUN_B2D, c.site.run);
          EXPECT_EQ(0, c.site.j);
        }
      }
    EXPECT_EQ(yaku == AI_YAKU_SANSHOKU ? 9 : 0, keep0);
    EXPECT_EQ(yaku == AI_YAKU_SANSHOKU ? 31 : 22, all);
  }
}

// First and last tuples (and a few inside) of items with several loop variables, tied
// variables, a repeat count and loop values that name J or K.
TEST_F(ScheduleWalk, ArgumentOrderAcrossNestedLoops) {
  ai_analysis.shanten_best = 2;
  seat_player[2].ai_yaku = AI_YAKU_SANSHOKU;
  turn();
  const struct {
    const char* what;
    int32_t run;
    int32_t item;  // position in the run, from 1
    int32_t j;
    int32_t k;
    size_t count;
    std::vector<std::pair<size_t, std::string>> at;  // position among the item's calls
  } cases[] = {
      {"defence at the seat's shanten",
       COM_RUN_P2,
       5,
       -1,
       -1,
       2,
       {{0, "ai_defence_choose(1, 2)"}, {1, "ai_defence_choose(1, 3)"}}},
      {"tied (a, a') slowest",
       COM_RUN_P2,
       10,
       -1,
       -1,
       24,
       {{0, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 2, 1, 8, 5)"},
        {1, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 1, 1, 8, 5)"},
        {3, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 0, 2, 1, 8, 5)"},
        {12, "ai_rule_500_toitsu_ryanmen_compound(0, 1, 1, 2, 1, 4, 5)"},
        {23, "ai_rule_500_toitsu_ryanmen_compound(0, 1, 0, 0, 0, 4, 5)"}}},
      {"a run of three made twice",
       COM_RUN_P2,
       11,
       -1,
       -1,
       12,
       {{0, "ai_rule_430_toitsu_in_shuntsu(1, 2, 3, 1)"},
        {2, "ai_rule_430_toitsu_in_shuntsu(1, 2, 1, 1)"},
        {3, "ai_rule_430_toitsu_in_shuntsu(1, 2, 3, 1)"},
        {6, "ai_rule_430_toitsu_in_shuntsu(1, 1, 3, 1)"},
        {11, "ai_rule_430_toitsu_in_shuntsu(1, 1, 1, 1)"}}},
      {"fix atama, c fastest",
       COM_RUN_P2,
       12,
       -1,
       -1,
       12,
       {{0, "ai_rule_420_fix_atama(1, 2, 3, 0, 1, 1)"},
        {3, "ai_rule_420_fix_atama(1, 2, 3, 0, 1, 5)"},
        {11, "ai_rule_420_fix_atama(1, 1, 1, 0, 1, 5)"}}},
      {"tied window pair",
       COM_RUN_B1A,
       2,
       1,
       1,
       6,
       {{0, "ai_rule_100_isolated_suuhai(1, 2, 3, 2, 2)"},
        {1, "ai_rule_100_isolated_suuhai(1, 2, 3, 1, 1)"},
        {5, "ai_rule_100_isolated_suuhai(1, 0, 3, 1, 1)"}}},
      {"two rules per combination, b = K",
       COM_RUN_B1C,
       17,
       1,
       1,
       8,
       {{0, "ai_rule_400_edge_toitsu_as_atama(1, 2, 1, 5)"},
        {1, "ai_rule_410_toitsu_kanchan_koutsu(1, 2, 1, 5)"},
        {2, "ai_rule_400_edge_toitsu_as_atama(1, 1, 1, 5)"},
        {7, "ai_rule_410_toitsu_kanchan_koutsu(1, 1, 0, 5)"}}},
      {"two rules per combination, K = 0",
       COM_RUN_B1C,
       17,
       1,
       0,
       8,
       {{2, "ai_rule_400_edge_toitsu_as_atama(1, 0, 1, 5)"},
        {7, "ai_rule_410_toitsu_kanchan_koutsu(1, 0, 0, 5)"}}},
      {"tied first argument and mode",
       COM_RUN_B1C,
       79,
       1,
       0,
       10,
       {{0, "ai_rule_200_drop_penchan(0, 4, 5)"},
        {4, "ai_rule_200_drop_penchan(0, 0, 5)"},
        {5, "ai_rule_200_drop_penchan(1, 4, 7)"},
        {9, "ai_rule_200_drop_penchan(1, 0, 7)"}}},
      {"a = 3, 1, K in the second pass",
       COM_RUN_B1D,
       6,
       0,
       1,
       3,
       {{0, "ai_rule_760_nobetan_to_shuntsu(0, 3, 4, 5)"},
        {2, "ai_rule_760_nobetan_to_shuntsu(0, 1, 4, 5)"}}},
      {"a = 3, 1, K in the first pass",
       COM_RUN_B1D,
       6,
       1,
       0,
       3,
       {{1, "ai_rule_760_nobetan_to_shuntsu(1, 1, 4, 5)"},
        {2, "ai_rule_760_nobetan_to_shuntsu(1, 0, 4, 5)"}}},
      {"five variables",
       COM_RUN_B2A,
       75,
       1,
       0,
       48,
       {{0, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 2, 1, 3, 5)"},
        {1, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 1, 1, 3, 5)"},
        {3, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 0, 2, 1, 3, 5)"},
        {6, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 2, 0, 3, 5)"},
        {12, "ai_rule_500_toitsu_ryanmen_compound(1, 0, 1, 2, 1, 3, 5)"},
        {24, "ai_rule_500_toitsu_ryanmen_compound(1, 1, 1, 2, 1, 5, 5)"},
        {47, "ai_rule_500_toitsu_ryanmen_compound(1, 0, 0, 0, 0, 5, 5)"}}},
      {"a = J, 0 in the first pass",
       COM_RUN_B2A,
       54,
       1,
       0,
       10,
       {{0, "ai_rule_200_drop_penchan(1, 4, 3)"}, {9, "ai_rule_200_drop_penchan(0, 0, 3)"}}},
      {"a = J, 0 in the second pass",
       COM_RUN_B2A,
       54,
       0,
       0,
       10,
       {{0, "ai_rule_200_drop_penchan(0, 4, 3)"}, {5, "ai_rule_200_drop_penchan(0, 4, 3)"}}},
      {"three variables, J = 0 only",
       COM_RUN_B2B,
       1,
       0,
       0,
       24,
       {{0, "ai_rule_420_fix_atama(0, 2, 3, 1, 0, 1)"},
        {1, "ai_rule_420_fix_atama(0, 2, 3, 0, 0, 1)"},
        {2, "ai_rule_420_fix_atama(0, 1, 3, 1, 0, 1)"},
        {6, "ai_rule_420_fix_atama(0, 2, 2, 1, 0, 1)"},
        {23, "ai_rule_420_fix_atama(0, 0, 0, 0, 0, 1)"}}},
      {"variables used out of order",
       COM_RUN_B2C,
       12,
       1,
       0,
       12,
       {{0, "ai_rule_540_four_run_vs_ryankanchan(1, 3, 2, 1)"},
        {1, "ai_rule_540_four_run_vs_ryankanchan(1, 2, 2, 1)"},
        {3, "ai_rule_540_four_run_vs_ryankanchan(1, 3, 2, 2)"},
        {11, "ai_rule_540_four_run_vs_ryankanchan(1, 1, 1, 2)"}}},
      {"twenty-five calls, J = 1",
       COM_RUN_B2C,
       14,
       1,
       0,
       25,
       {{0, "ai_rule_390_ryankanchan_kanchan(1, 4, 4, 1)"},
        {4, "ai_rule_390_ryankanchan_kanchan(1, 4, 4, 5)"},
        {24, "ai_rule_390_ryankanchan_kanchan(1, 0, 4, 5)"}}},
      {"sanshoku acceptance",
       COM_RUN_B2D,
       2,
       0,
       0,
       9,
       {{0, "ai_rule_810_closed_iishanten_ukeire(0, 2, 17, 1, 2)"},
        {1, "ai_rule_810_closed_iishanten_ukeire(0, 1, 17, 1, 2)"},
        {8, "ai_rule_810_closed_iishanten_ukeire(0, 0, 17, 1, 0)"}}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::vector<std::string> item = texts(calls_of_item(tc.run, tc.item - 1, tc.j, tc.k));
    ASSERT_EQ(tc.count, item.size());
    for (const auto& [i, expected] : tc.at) EXPECT_EQ(expected, item[i]) << "call " << i;
  }
}
