// Rule 4070: one of the last terminals goes to make tanyao certain, or tanyao is declined with
// a line when the drop would cost shanten.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;
// The three expected commentary lines: one when the hand holds a single terminal or honour, one
// while more than one is still held, and one when the rule declines because dropping would cost
// shanten.
const lines_t FIX_ONE = {"・断ヤオを確定するため、1枚だけあるヤオチュウ牌を落とす"};
const lines_t FIX_TWO = {"・断ヤオを考え、ヤオチュウ牌を落としていく"};
const lines_t DECLINE = {"・ヤオチュウ牌を落とすと牌効率が悪くなるので、無理に断ヤオは狙わない"};

// Runs rule 4070 for SEAT and returns the discard it chose, or an empty decision when it chose
// none.
decision rule_4070(int32_t shanten_mode, int32_t dora_guard) {
  return decide(SEAT, [=] { ai_rule_4070_fix_tanyao(shanten_mode, dora_guard); });
}

// The hand analysed with five blocks at two-shanten unless a case says otherwise.
void table(const char* h, int32_t shanten_best = 2) {
  // The analysis fields are overwritten after open_table, so a case can pass a different best
  // shanten or set its own block count afterwards.
  open_table(h);
  ai_analysis.block_count = 5;
  shanten(shanten_best);
}

TEST_F(AiTest, Rule4070MirroredRowWithTheDoraGuard) {
  // 2 2 4 4 6 6 7 8 9 of characters: [1 1 1 2 0 2 0 2 0] read from the 9. One terminal with
  // open tanyao: the mode becomes 0, so 4070 whatever was passed; sub 540 + 1 + 1 + 10.
  table("224466789m234p5s+5s");
  // Worked sub: 540 for the mirrored row, plus 1, plus 1, plus 10 gives 552; the trailing 1 comes
  // from the dora guard, as the next call with the guard at 0 gives 551.
  EXPECT_EQ(chosen(9, 4070, 552), rule_4070(1, 1));
  EXPECT_EQ(FIX_ONE, lines(SEAT));
  EXPECT_EQ(chosen(9, 4070, 551), rule_4070(1, 0));
  // Without open tanyao the mode stays.
  rule.kuitan = 0;
  // The reason is 4070 plus the shanten mode: without open tanyao the passed mode 1 is kept, so
  // the reason is 4071.
  EXPECT_EQ(chosen(9, 4071, 552), rule_4070(1, 1));
}

TEST_F(AiTest, Rule4070DeclinesWithItsLine) {
  // The 1 sits in 1 2 3: no step drops it, and dropping it costs shanten.
  table("123m456p678p345s6s+6s");
  // With the 1 costing shanten, the rule picks no tile but still writes the decline line; the next
  // case shows that without the loss it writes nothing.
  shanten_loss(1);
  EXPECT_EQ(decision{}, rule_4070(1, 1));
  EXPECT_EQ(DECLINE, lines(SEAT));
  // Without the loss: nothing and no line.
  table("123m456p678p345s6s+6s");
  EXPECT_EQ(decision{}, rule_4070(1, 1));
  EXPECT_EQ(lines_t{}, lines(SEAT));
}

TEST_F(AiTest, Rule4070Branches) {
  struct branch_case {
    const char* name;
    const char* hand;
    int32_t shanten_best;
    int32_t shanten_mode, dora_guard;
    void (*setup)();
    // Read only through its reason, sub and tile; a reason of 0 means the case expects no
    // decision.
    decision want_of_tile;  // reason, sub, tile (the slot is the tile's first)
    // A null pointer means the case expects no commentary lines.
    const lines_t* lines;
  };
  // Has no captures, so it converts to the plain function pointer that setup holds.
  auto none = [] {};
  const branch_case cases[] = {
      {"run of four, nothing to the 6", "1234m567p345s66s+6s", 2, 1, 1, none, {4070, 101, 0, 1},
       &FIX_ONE},
      {"... mirrored", "6789m2345p345s66s+6s", 2, 1, 0, none, {4070, 110, 0, 9}, &FIX_ONE},
      {"... two terminals keep the mode", "1234m567p9p345s66s+6s", 2, 1, 0, none,
       {4071, 100, 0, 1}, &FIX_TWO},
      {"... it does not ask the plan", "1234m567p345s66s+6s", 2, 0, 0,
       [] { ai_analysis.may_discard[1] = 0; }, {4070, 100, 0, 1}, &FIX_ONE},
      {"... but another seat's need stops it; the plan's own step with open tanyao does not ask",
       "1234m567p345s66s+6s", 2, 0, 0, [] { flags(2, &yomi::kikenhai, "1m"); },
       {4070, 700, 0, 1}, &FIX_ONE},
      {"... unless its 4 is a dora", "1234m567p345s66s+6s", 2, 0, 0,
       [] {
         // Another seat needing the 1 only stops the plan's own step when the 4 of the run is a
         // dora; without the dora that case still drops the 1, at sub 700.
         flags(2, &yomi::kikenhai, "1m");
         ai_analysis.dora_value[4] = 1;
       },
       {}, nullptr},
      {"... and it always asks the best acceptance; the run of four then serves",
       "1234m567p345s66s+6s", 2, 0, 0, [] { acceptance(1, ACCEPTANCE - 1); }, {4070, 120, 0, 1},
       &FIX_ONE},
      {"run of four and a 6", "12346m234p567p55s+5s", 2, 0, 1, none, {4070, 121, 0, 1}, &FIX_ONE},
      {"... not at one-shanten", "12346m234p567p55s+5s", 1, 0, 1, none, {}, nullptr},
      {"... the mode stays without open tanyao", "12346m234p567p55s+5s", 2, 1, 0,
       [] { rule.kuitan = 0; }, {4071, 120, 0, 1}, &FIX_ONE},
      {"run of four and a 6 pair writes the bare base", "123466m234p567p5s+5s", 2, 1, 0,
       [] { rule.kuitan = 0; }, {4070, 300, 0, 1}, &FIX_ONE},
      {"1 2 2, the row kept by the plan: the direct step", "122m567m234p345s6s+6s", 2, 0, 1,
       [] { ai_analysis.may_discard[1] = 0; }, {4070, 1, 0, 1}, &FIX_ONE},
      {"1 2 2 with the guard and a dora 3", "122m567m234p345s6s+6s", 2, 0, 1,
       [] {
         // With the plan keeping the 1 and the 3 a dora, the dora guard decides: with the guard at
         // 1 nothing is chosen, with it at 0 the direct step drops the 1 at sub 0.
         ai_analysis.may_discard[1] = 0;
         ai_analysis.dora_value[3] = 1;
       },
       {}, nullptr},
      {"1 2 2 with a dora 3 and no guard", "122m567m234p345s6s+6s", 2, 0, 0,
       [] {
         ai_analysis.may_discard[1] = 0;
         ai_analysis.dora_value[3] = 1;
       },
       {4070, 0, 0, 1}, &FIX_ONE},
      {"1 2 2 through the shape row", "122m567m234p345s6s+6s", 2, 0, 1, none, {4070, 202, 0, 1},
       &FIX_ONE},
  };
  for (const branch_case& c : cases) {
    // Each case starts from a fresh table, so the flags, plans and rule settings one case sets do
    // not reach the next.
    reset_table();
    table(c.hand, c.shanten_best);
    c.setup();
    const decision want = c.want_of_tile.reason == 0
                              ? decision{}
                              : chosen(c.want_of_tile.tile, c.want_of_tile.reason,
                                       c.want_of_tile.sub);
    EXPECT_EQ(want, rule_4070(c.shanten_mode, c.dora_guard)) << c.name;
    EXPECT_EQ(c.lines == nullptr ? lines_t{} : *c.lines, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule4070Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
    bool acts;
  };
  const gate_case cases[] = {
      {"no plan", [] {}, true},
      {"tanyao", [] { plan(AI_YAKU_TANYAO); }, true},
      {"toitoi", [] { plan(AI_YAKU_TOITOI); }, true},
      {"another plan combined with tanyao", [] { plan(AI_YAKU_YAKUHAI, AI_YAKU_TANYAO); }, true},
      {"a value-tile plan", [] { plan(AI_YAKU_YAKUHAI); }, false},
      {"three terminals and honours", [] { ai_analysis.yaochuu_count = 3; }, false},
      {"a terminal in a meld", [] { ai_analysis.yaochuu_naki = 1; }, false},
      {"four blocks", [] { ai_analysis.block_count = 4; }, false},
  };
  for (const gate_case& c : cases) {
    reset_table();
    table("1234m567p345s66s+6s");
    c.setup();
    // Every acting gate gives the same result as the plain run of four: the 1 at sub 101.
    EXPECT_EQ(c.acts ? chosen(1, 4070, 101) : decision{}, rule_4070(1, 1)) << c.name;
  }
  // An open hand without open tanyao.
  reset_table();
  // Melds are set before table lays out the hand, so the chi is part of the analysed hand; only
  // the open-tanyao setting differs between the two calls below.
  rule.kuitan = 0;
  melds(SEAT, "chi 5p");
  table("1234m345s66s+6s");
  EXPECT_EQ(decision{}, rule_4070(1, 1));
  rule.kuitan = 1;
  EXPECT_EQ(chosen(1, 4070, 101), rule_4070(1, 1));
}

}  // namespace
