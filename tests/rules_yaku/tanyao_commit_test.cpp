// Rules 4120, 4130 and 4200: a tanyao hand commits to one reading of its shapes.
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

// An open tanyao hand with 5 6 7 of bamboos called, eleven tiles in hand.
void open_tanyao(const char* h) { yaku_table::open_tanyao("chi 5s", h); }

decision rule_4120(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_4120_kuitan_equal_ukeire(shanten_mode, situation_mode); });
}
decision rule_4130(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_4130_kuitan_commit(shanten_mode, situation_mode); });
}
decision rule_4200(int32_t shanten_mode) {
  return decide(SEAT, [=] { ai_rule_4200_tanyao_outer_simples(shanten_mode); });
}

// ---- Rule 4120 ----

TEST_F(AiTest, Rule4120EqualAcceptanceDropsTheTwo) {
  // 2 3 3 _ 5 6 of characters, nothing else in the suit: the 2 goes, mode forced to 1.
  open_tanyao("23356m34p5p66p+6p");
  const lines_t want = {"・2,3,3,5,6 の形、食いタン、副露、2を捨てても受けは同じ",
                        "　4の受けが被っているので、3を頭か刻子に決め打ってしまう"};
  EXPECT_EQ(chosen(2, 4121, 90000), rule_4120(1, 90));
  EXPECT_EQ(want, lines(SEAT));
  EXPECT_EQ(chosen(2, 4121, 90000), rule_4120(0, 90));
  // Only while the 2 keeps the best shanten and acceptance, and is no dora.
  acceptance(2, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_4120(1, 90));
  reset_table();
  dora("1m");
  open_tanyao("23356m34p5p66p+6p");
  EXPECT_EQ(decision{}, rule_4120(1, 90));
}

TEST_F(AiTest, Rule4120EqualAcceptancePasses) {
  struct equal_case {
    const char* hand;
    int32_t tile, sub;
    lines_t lines;
  };
  const equal_case cases[] = {
      {"45778m34p5p66p+6p", 8, 90010,
       {"・4,5,7,7,8 の形、食いタン、副露、8を捨てても受けは同じ",
        "　6の受けが被っているので、7を頭か刻子に決め打ってしまう"}},
      {"22356m34p5p66p+6p", 3, 90020,
       {"・2,2,3,5,6 の形、食いタン、副露、3を捨てても受けは同じ",
        "　4の受けが被っているので、2を頭か刻子に決め打ってしまう"}},
      {"45788m34p5p66p+6p", 7, 90030,
       {"・4,5,7,8,8 の形、食いタン、副露、7を捨てても受けは同じ",
        "　6の受けが被っているので、8を頭か刻子に決め打ってしまう"}},
      {"23355667m66p+6p", 2, 90100,
       {"・2,3,3,5,5,6,6,7 の形、食いタン、副露、2を捨てても受けは同じ",
        "　4の受けが被っているので、3を頭か刻子に決め打ってしまう"}},
      {"34455778m66p+6p", 8, 90110,
       {"・3,4,4,5,5,7,7,8 の形、食いタン、副露、8を捨てても受けは同じ",
        "　6の受けが被っているので、7を頭か刻子に決め打ってしまう"}},
      {"22355667m66p+6p", 3, 90120,
       {"・2,2,3,5,5,6,6,7 の形、食いタン、副露、3を捨てても受けは同じ",
        "　4の受けが被っているので、2を頭か刻子に決め打ってしまう"}},
      {"34455788m66p+6p", 7, 90130,
       {"・3,4,4,5,5,7,8,8 の形、食いタン、副露、7を捨てても受けは同じ",
        "　6の受けが被っているので、8を頭か刻子に決め打ってしまう"}},
  };
  for (const equal_case& c : cases) {
    reset_table();
    open_tanyao(c.hand);
    EXPECT_EQ(chosen(c.tile, 4121, c.sub), rule_4120(1, 90)) << c.hand;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.hand;
  }
}

TEST_F(AiTest, Rule4120PairBesideSingleByVisibleCopies) {
  // 2 2 3 of characters and 7 8 8 of bamboos: the lower slot goes while both pairs are
  // equally unseen; a copy of the 2 in sight sends the 7 first.
  open_tanyao("223m788s345p6p+6p");
  EXPECT_EQ(chosen(3, 4121, 20), rule_4120(1, 0));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  EXPECT_EQ(chosen(3, 4120, 20), rule_4120(0, 2));
  visible("2m");
  EXPECT_EQ(chosen(27, 4121, 30), rule_4120(1, 0));
  // A dora pair goes first at the same visibility.
  reset_table();
  dora("7s");
  open_tanyao("223m788s345p6p+6p");
  EXPECT_EQ(chosen(27, 4121, 10), rule_4120(1, 0));
  // ... but not before a plain pair less in sight.
  visible("8s");
  EXPECT_EQ(chosen(3, 4121, 20), rule_4120(1, 0));
}

TEST_F(AiTest, Rule4120SpreadVetoComesLast) {
  // 2 2 3 _ 5 of characters: the 5 two above the 3 holds it back until the last steps.
  open_tanyao("2235m345p66p5p+5p");
  EXPECT_EQ(chosen(3, 4121, 120), rule_4120(1, 0));
  // The plain shape 2 3 3 _ 5 (sub 500 + guard) comes before any pair.
  reset_table();
  open_tanyao("2335m345p66p5p+5p");
  EXPECT_EQ(chosen(2, 4121, 501), rule_4120(1, 2));
}

TEST_F(AiTest, Rule4120And4130Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"a closed hand", [] { seat_player[SEAT].naki_open = 0; }},
      {"no tanyao plan", [] { plan(AI_YAKU_NONE); }},
      {"a formal tenpai", [] { seat_player[SEAT].ai_flag = 20; }},
      {"a terminal in a meld", [] { ai_analysis.yaochuu_naki = 1; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_tanyao("23356m34p5p66p+6p");
    c.setup();
    EXPECT_EQ(decision{}, rule_4120(1, 90)) << c.name;
    reset_table();
    open_tanyao("23m567p345p66p+6p");
    c.setup();
    EXPECT_EQ(decision{}, rule_4130(0, 0)) << c.name;
  }
}

// ---- Rule 4130 ----

const char* const COMMIT = "・副露しているので、食いタンで決め打ちする";

TEST_F(AiTest, Rule4130EdgePartialRuns) {
  struct edge_case {
    const char* name;
    const char* hand;
    const char* indicator;
    const char* own_safe;
    int32_t tile, sub;
    lines_t lines;
  };
  const edge_case cases[] = {
      {"2 3 with the 1 thrown", "23m567p345p66p+6p", "", "1m", 2, 0,
       {COMMIT, "　和了するには待ち牌が4だけとなるため、2を捨ててしまう",
        "　1を捨てている。フリテンを考慮して、優先して捨てる"}},
      {"7 8 with the 9 thrown", "78m567p345p66p+6p", "", "9m", 8, 10,
       {COMMIT, "　和了するには待ち牌が6だけとなるため、8を捨ててしまう",
        "　9を捨てている。フリテンを考慮して、優先して捨てる"}},
      {"2 3", "23m567p345p66p+6p", "", "", 2, 20,
       {COMMIT, "　和了するには待ち牌が4だけとなるため、2を捨ててしまう"}},
      {"7 8", "78m567p345p66p+6p", "", "", 8, 30,
       {COMMIT, "　和了するには待ち牌が6だけとなるため、8を捨ててしまう"}},
      {"2 3 with a dora 4, the 1 thrown", "23m567p345p66p+6p", "3m", "1m", 2, 40,
       {COMMIT, "　和了するには待ち牌が4だけとなるため、2と3を捨ててしまう"}},
      {"7 8 with a dora 7", "78m567p345p66p+6p", "6m", "", 8, 50,
       {COMMIT, "　和了するには待ち牌が6だけとなるため、7と8を捨ててしまう"}},
      {"2 3 with a dora 2", "23m567p345p66p+6p", "1m", "", 0, 0, {}},
  };
  for (const edge_case& c : cases) {
    reset_table();
    dora(c.indicator);
    open_tanyao(c.hand);
    flags(SEAT, &yomi::anpai, c.own_safe);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 4130, c.sub);
    EXPECT_EQ(want, rule_4130(0, 0)) << c.name;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.name;
  }
  // Another seat's safe tiles do not count, and the mode passed changes nothing.
  reset_table();
  open_tanyao("23m567p345p66p+6p");
  flags(2, &yomi::anpai, "1m");
  EXPECT_EQ(chosen(2, 4130, 20), rule_4130(1, 0));
  // Acceptance is never asked, shanten is.
  acceptance(2, ACCEPTANCE - 4);
  EXPECT_EQ(chosen(2, 4130, 20), rule_4130(1, 0));
  shanten_loss(2);
  EXPECT_EQ(decision{}, rule_4130(1, 0));
}

TEST_F(AiTest, Rule4130Situations) {
  // No pair: 2 3 of characters, 4 5 6 and 6 7 8 of circles, 3, 5 and 7 of bamboos.
  open_tanyao("23m456p678p35s+7s");
  ai_analysis.toitsu_count = 0;
  ai_analysis.block_count_raw = 5;
  EXPECT_EQ(chosen(2, 4130, 2020), rule_4130(1, 2));
  EXPECT_EQ(decision{}, rule_4130(1, 1));
  ai_analysis.block_count_raw = 6;
  EXPECT_EQ(chosen(2, 4130, 1020), rule_4130(1, 1));
  EXPECT_EQ(decision{}, rule_4130(1, 2));
  ai_analysis.block_count_raw = 5;
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ(decision{}, rule_4130(0, 2)) << "a pair in the hand";
}

TEST_F(AiTest, Rule4130DeadFourOrSix) {
  // Every 4 in sight: 2 3 cannot become a run; no shanten condition.
  open_tanyao("23m567p345p66p+6p");
  visible("4444m");
  shanten_loss(2);
  shanten_loss(3);
  EXPECT_EQ(chosen(2, 4130, 90020), rule_4130(0, 90));
  EXPECT_EQ((lines_t{COMMIT, "　4が枯れているので、順子にはできない。2を捨ててしまう"}),
            lines(SEAT));
  // With the 2 a dora, the 3 goes.
  reset_table();
  dora("1m");
  open_tanyao("23m567p345p66p+6p");
  visible("4444m");
  shanten_loss(3);
  EXPECT_EQ(chosen(3, 4130, 90030), rule_4130(0, 90));
  EXPECT_EQ((lines_t{COMMIT, "　4が枯れているので、順子にはできない。3を捨ててしまう"}),
            lines(SEAT));
  // 7 8 with every 6 in sight: the 7 first.
  reset_table();
  open_tanyao("78m567p345p66p+6p");
  visible("6666m");
  EXPECT_EQ(chosen(7, 4130, 90070), rule_4130(0, 90));
  // Three 4s in sight, or four blocks: nothing.
  reset_table();
  open_tanyao("23m567p345p66p+6p");
  visible("444m");
  EXPECT_EQ(decision{}, rule_4130(0, 90));
  visible("4m");
  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_4130(0, 90));
}

TEST_F(AiTest, Rule4130RunsAndShapes) {
  struct run_case {
    const char* hand;
    int32_t tile, sub;
  };
  const run_case cases[] = {
      {"23345m567p66p+6p", 2, 200},  // 2 3 3 4 5
      {"56778m567p66p+6p", 8, 210},  // 5 6 7 7 8
      {"2345566m567p+6p", 6, 301},   // [0 1 1 1 2 2 0 0 any], a 6
      {"22334m567p66p+6p", 3, 401},  // [0 2 2 1 0 0 any], a 3
  };
  for (const run_case& c : cases) {
    reset_table();
    open_tanyao(c.hand);
    EXPECT_EQ(chosen(c.tile, 4130, c.sub), rule_4130(0, 0)) << c.hand;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.hand;
  }
}

// ---- Rule 4200 ----

TEST_F(AiTest, Rule4200KeepsADoraPair) {
  // Closed, no terminal or honour: 2 2 3 of characters with the 2 a dora.
  dora("1m");
  open_table("223m456p678p345s5s+5s");
  EXPECT_EQ(chosen(3, 4201, 0), rule_4200(1));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  EXPECT_EQ(chosen(3, 4200, 0), rule_4200(0));
  visible("2m");
  EXPECT_EQ(chosen(3, 4201, 0), rule_4200(1));
  visible("2m");
  EXPECT_EQ(decision{}, rule_4200(1)) << "two copies in sight";
  // 2 3 3 with the 3 a dora: the upper pair, sub 10.
  reset_table();
  dora("2m");
  open_table("233m567p678p345s5s+5s");
  EXPECT_EQ(chosen(2, 4201, 10), rule_4200(1));
}

TEST_F(AiTest, Rule4200Refusals) {
  struct refusal {
    const char* name;
    const char* hand;
    void (*setup)();
  };
  const refusal cases[] = {
      {"a 5 two above the 3", "2235m456p678p345s+5s", [] {}},
      {"a plain pair", "223m456p678p345s5s+5s", [] { ai_analysis.dora_value[2] = 0; }},
      {"a terminal in hand", "223m456p678p345s9s+9s", [] {}},
      {"no open tanyao", "223m456p678p345s5s+5s", [] { rule.kuitan = 0; }},
      {"a formal tenpai", "223m456p678p345s5s+5s", [] { seat_player[SEAT].ai_flag = 20; }},
  };
  for (const refusal& c : cases) {
    reset_table();
    dora("1m");
    open_table(c.hand);
    c.setup();
    EXPECT_EQ(decision{}, rule_4200(1)) << c.name;
  }
  // An open hand.
  reset_table();
  dora("1m");
  melds(SEAT, "chi 5s");
  open_table("223m456p678p5s+5s");
  EXPECT_EQ(decision{}, rule_4200(1));
}

}  // namespace
