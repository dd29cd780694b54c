// Rules 440, 450 and 460, single tiles beside pairs one rank apart, on the shared table.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/pair_table.h"

namespace {

using namespace ai_test;
using namespace pair_test;

// shanten_mode, dora_guard, situation_mode
using args3 = std::array<int32_t, 3>;

// One table-driven case. `table` lays out the hand after the reset. `args` are passed to the rule
// in the order shanten_mode, dora_guard, situation_mode. `want` is the expected decision. `lines`
// are the lines seat 1 should have written; they default to empty, so a case that leaves them out
// asserts that nothing is written.
struct spaced_case {
  const char* name;
  std::function<void()> table;
  args3 args;
  decision want;
  std::vector<std::string> lines = {};
};

// Resets the table before the case's own setup, so no hand, flag or analysis value carries over
// from the case before it. Then it decides for seat 1 and checks both the decision and seat 1's
// lines against the case.
void run(void (*rule)(int32_t, int32_t, int32_t), const spaced_case& c) {
  reset_table();
  c.table();
  // The arguments are copied out so the lambda captures plain values rather than a reference into
  // the case.
  const args3 a = c.args;
  const decision d = decide(1, [rule, a] { rule(a[0], a[1], a[2]); });
  EXPECT_EQ(c.want, d) << c.name;
  EXPECT_EQ(c.lines, lines(1)) << c.name;
}

// In each expected decision the third field is the hand slot and the fourth the tile; the red-five
// test below builds one from a slot it finds. The same 1m comes back with sub 1010 in situation 1
// and with sub 10 in situation 0.
TEST_F(AiTest, Rule440) {
  const spaced_case cases[] = {
      // 1 3 3 4 5 5m: the 1m, one empty rank from 3 3 4 5 5.
      {"the 1m", [] { open_table("133455m234p567p78s"); }, {0, 0, 1}, {440, 1010, 0, 1}},
      {"called with 1: still 440, whatever the acceptance",
       [] { open_table("133455m234p567p78s", [] { ai_analysis.ukeire_after[0] -= 1; }); },
       {1, 0, 1}, {440, 1010, 0, 1}},
      {"a pair in the hand", [] { open_table("133455m234p567p78s", [] { ai_analysis.toitsu_count = 1; }); },
       {0, 0, 1}, NO_CHOICE},
      {"situation 1 at two-shanten",
       [] { open_table("133455m234p567p78s", [] { set_shanten(2); }); }, {0, 0, 1}, NO_CHOICE},
      {"situation 0 at two-shanten",
       [] { open_table("133455m234p567p78s", [] { set_shanten(2); }); }, {0, 0, 0},
       {440, 10, 0, 1}},
      // 3 5 5 6 7 7m: the 3m, unless the 1m two below is held.
      {"the 3m", [] { open_table("355677m234p567p78s"); }, {0, 0, 0}, {440, 10, 0, 3}},
      {"the 3m with the 1m held", [] { open_table("1355677m234p567p"); }, {0, 0, 0}, NO_CHOICE},
      // 5 5 6 7 7 9m: the 9m (band 0) before the 2p of 2 4 4 5 6 6p (band 1).
      {"the 9m before the 2p", [] { open_table("556779m244566p78s"); }, {0, 1, 0},
       {440, 21, 5, 9}},
      {"a dora 9m under a guard: the 2p", [] { open_table("556779m244566p78s", nullptr, "8m"); },
       {0, 1, 0}, {440, 11, 6, 12}},
      // In band 4 a 5 is read as row a, then as row b.
      {"a 5 as row a", [] { open_table("577899m234p567p78s"); }, {0, 0, 0}, {440, 10, 0, 5}},
      {"a 5 as row b", [] { open_table("112335m234p567p78s"); }, {0, 0, 0}, {440, 20, 5, 5}},
  };
  // Every case runs through the same runner, so each one starts from a fresh table.
  for (const spaced_case& c : cases) run(ai_rule_440_counts_0102120, c);
}

TEST_F(AiTest, Rule450) {
  // The lines expected when the separate pair is the one thrown and the three pairs one rank apart
  // are kept.
  const std::vector<std::string> other_pair = {
      "・1つ飛びの対子が3組 (0,0,2,0,2,0,2,0,0) と 他に対子がある",
      "　待ち牌数が同じでドラが関わらなければ、他の対子の方を捨てる",
      "　2,0,2,0,2 の方を残すことにより、間が入れば一盃口が狙えるため"};
  // The lines expected when the middle one of the three pairs is thrown.
  const std::vector<std::string> middle_pair = {
      "・1つ飛びの対子が3組 (0,0,2,0,2,0,2,0,0)",
      "　待ち牌数が同じでドラでなければ、基本的に真ん中を捨てる"};
  const spaced_case cases[] = {
      // 2 2 4 4 6 6m with two pairs: the middle 4m goes.
      {"two pairs: the middle pair",
       [] { open_table("224466m234p567s78s", [] { ai_analysis.toitsu_count = 2; }); }, {1, 1, 1},
       {451, 1001, 2, 4}, middle_pair},
      {"situation 1 with four blocks",
       [] {
         // Both counts are set in open_table's callback, so this case differs from the first only
         // in its block count of 4.
         open_table("224466m234p567s78s", [] {
           ai_analysis.toitsu_count = 2;
           ai_analysis.block_count = 4;
         });
       },
       {1, 1, 1}, NO_CHOICE},
      {"one pair", [] { open_table("224466m234p567s78s", [] { ai_analysis.toitsu_count = 1; }); },
       {1, 1, 1}, NO_CHOICE},
      // With the 8p pair beside them, the 8p goes and the three stay for an iipeikou.
      {"three pairs and another pair", [] { open_table("224466m234p88p567s"); }, {1, 1, 1},
       {451, 1101, 9, 18}, other_pair},
      {"three 3m on the table: not the shape, the middle pair",
       [] { open_table("224466m234p88p567s", nullptr, "", "3m 3m 3m"); }, {1, 1, 1},
       {451, 1001, 2, 4}, middle_pair},
      // A pair of 5s holding the red five stays under a guard (both copies).
      {"the other pair holds the red five, guard 1",
       [] { open_table("224466m234p567p05s"); }, {1, 1, 1}, {451, 1001, 2, 4}, middle_pair},
      {"the other pair holds the red five, guard 0",
       [] { open_table("224466m234p567p05s"); }, {1, 0, 1}, {451, 1100, 12, 25}, other_pair},
  };
  for (const spaced_case& c : cases) run(ai_rule_450_three_toitsu_two_apart, c);
}

// The rule still throws a 5, but only the plain copy. Where that copy sits depends on how the hand
// is laid out, so the test finds its slot instead of writing it down.
TEST_F(AiTest, Rule450MiddlePairWithTheRedFive) {
  // 3 3 5 5 7 7m with a red 5m: under a guard only the red copy itself is refused.
  reset_table();
  open_table("330577m234p567p56s");
  int32_t plain = -1;
  // Scans every slot for a 5 without the red flag; if there were several, the last one would win,
  // but this hand holds one plain 5.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] == 5 && seat_tehai[1].aka[i] == 0) plain = i;
  // Stops the test here if no plain 5 was found, rather than comparing against slot -1.
  ASSERT_GE(plain, 0);
  // Decided directly rather than through run, because the expected slot is only known once the
  // hand has been laid out.
  EXPECT_EQ((decision{451, 1001, plain, 5}),
            decide(1, [] { ai_rule_450_three_toitsu_two_apart(1, 1, 1); }));
}

// Code 461 comes back when shanten_mode is 1. In the open-hand cases only shanten_mode 0 gets a
// choice, and that choice carries code 460.
TEST_F(AiTest, Rule460) {
  const spaced_case cases[] = {
      // 3 4 4 5 6 7 7m: the first 4m, the inner pair, by row a.
      {"row a", [] { open_table("3445677m234p5678s"); }, {1, 1, 1}, {461, 1, 1, 4}},
      {"row b", [] { open_table("3345667m234p5678s"); }, {1, 1, 1}, {461, 11, 4, 6}},
      {"the 4m a dora, guard 0: row c takes the 7m",
       [] { open_table("3445677m234p5678s", nullptr, "3m"); }, {1, 0, 1}, {461, 100, 5, 7}},
      {"the 7m a dora too", [] { open_table("3445677m234p5678s", nullptr, "3m6m"); }, {1, 0, 1},
       NO_CHOICE},
      {"row d", [] { open_table("3345667m234p5678s", nullptr, "5m"); }, {1, 1, 1},
       {461, 111, 0, 3}},
      {"the 9m beside refuses rows a and c", [] { open_table("34456779m234p567s"); }, {1, 1, 1},
       NO_CHOICE},
      {"a committed seven-pairs plan",
       [] {
         // Sets both the seven-pairs plan and its sub value. The next case sets only the plan and
         // still gets row a's choice, so the sub value of 1 is what makes the rule stand aside.
         open_table("3445677m234p5678s", [] {
           seat(1).ai_yaku = AI_YAKU_CHIITOI;
           seat(1).ai_yaku_sub = 1;
         });
       },
       {1, 1, 1}, NO_CHOICE},
      {"seven pairs still aimed at",
       [] { open_table("3445677m234p5678s", [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }); },
       {1, 1, 1}, {461, 1, 1, 4}},
      {"the toitoi plan",
       [] { open_table("3445677m234p5678s", [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }); },
       {1, 1, 1}, NO_CHOICE},
      {"open, asked for the best acceptance",
       [] { open_table("3445677m234p5678s", [] { seat(1).naki_open = 1; }); }, {1, 1, 1},
       NO_CHOICE},
      {"open, asked for the best shanten",
       [] { open_table("3445677m234p5678s", [] { seat(1).naki_open = 1; }); }, {0, 1, 1},
       {460, 1, 1, 4}},
      {"situation 1 with four blocks",
       [] { open_table("3445677m234p5678s", [] { ai_analysis.block_count = 4; }); }, {1, 1, 1},
       NO_CHOICE},
      {"situation 0 with four blocks",
       [] { open_table("3445677m234p5678s", [] { ai_analysis.block_count = 4; }); }, {1, 1, 0},
       {461, 1, 1, 4}},
  };
  // Rule 460 shares the three-argument runner with rules 440 and 450.
  for (const spaced_case& c : cases) run(ai_rule_460_counts_0121120, c);
}

}  // namespace
