// Rule 520, edge first with the same acceptance: the overrides of shanten_mode, the furiten
// kanchan of step 5, the band and the order of the scans, situation 2, and step 21, which a
// lone honour skips.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, no plan, every tile discardable, every slot keeping the best shanten and
// acceptance; five blocks, two pairs and no shape counter that steers the rule unless a case
// sets it.
void open_table(const char* h) {
  compound_test::open_table(h, [] {
    seat(1).ai_yaku = AI_YAKU_NONE;
    compound_test::blocks(5, 2);
    ai_analysis_record& a = ai_analysis;
    a.shape_112 = 0;
    a.shape_single = 0;
    a.shape_penchan_far = 1;
    a.shape_21_far = 0;
  });
}

const std::string H = "・牌効率を重視して、端の方から捨てる";
const std::string R = "　隣に両面待ちがあるため、受け入れ牌は変わらない";
const std::string S = "　隣に3面待ちがあるため、受け入れ牌は変わらない";
const std::string F1 = "・0010110 の形";
const std::string F2 = "・0110100 の形";
const std::string F_WHY = "　通常は両面待ちにするが、フリテンになるのでカンチャン待ちにしている";

struct call {
  int32_t shanten_mode = 1;
  int32_t dora_guard = 1;
  int32_t situation_mode = 0;
  int32_t edge_band = 5;
};

struct rule_case {
  const char* name;
  const char* hand;
  call args;
  void (*setup)();
  decision want;
  std::vector<std::string> lines;
};

void nothing() {}

void run(const rule_case* cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const rule_case& c = cases[i];
    reset_table();
    open_table(c.hand);
    c.setup();
    const call& k = c.args;
    EXPECT_EQ(c.want, decide(1, [&k] {
                ai_rule_520_edge_first_same_ukeire(k.shanten_mode, k.dora_guard, k.situation_mode,
                                                   k.edge_band);
              }))
        << c.name;
    EXPECT_EQ(c.lines, lines(1)) << c.name;
  }
}

// Four blocks, no pair, and the first slot (a lone 1) below the best acceptance.
void four_blocks_no_pair() {
  ai_analysis.block_count = 4;
  ai_analysis.toitsu_count = 0;
  ai_analysis.ukeire_after[0] = ai_analysis.ukeire_best - 2;
}

TEST_F(AiTest, Rule520OverridesOfShantenMode) {
  // A lone 1 beside 3, 4 of characters (step 6) whose slot lacks the best acceptance: taken
  // only once an override drops the demand for it. Four blocks and no pair; 3, 4, 5, 6 of
  // circles is one of the counted windows (a run of four), so shape_112 1 makes the total 2.
  constexpr const char* HAND = "134m3456p123s789s5z";
  const rule_case cases[] = {
      {"no override: 521 and the best acceptance", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.ukeire_after[0] = ai_analysis.ukeire_best;
       },
       {521, 1001, 0, 1}, {H, R}},
      {"no override: the 1 below the best acceptance", HAND, {.situation_mode = 1},
       four_blocks_no_pair,
       {}, {}},
      {"four blocks, no pair, compound shapes 2", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.shape_112 = 1;
       },
       {520, 1001, 0, 1}, {H, R}},
      {"... 3 of them", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.shape_112 = 2;
       },
       {}, {}},
      {"... with a pair", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.shape_112 = 1;
         ai_analysis.toitsu_count = 1;
       },
       {}, {}},
      {"one single and no far penchan", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.shape_single = 1;
         ai_analysis.shape_penchan_far = 0;
       },
       {520, 1001, 0, 1}, {H, R}},
      {"five blocks in the main list", HAND, {.situation_mode = 1},
       [] {
         four_blocks_no_pair();
         ai_analysis.block_count = 5;
       },
       {520, 1001, 0, 1}, {H, R}},
  };
  run(cases, std::size(cases));
}

void seven_m_dead() {
  river(1, "7m");
  river(2, "7m 7m");
  river(3, "7m");
}

TEST_F(AiTest, Rule520FuritenKanchanOfStep5) {
  // 3, 5, 6 with 1, 2, 4 and 7 empty: the 6 goes and the kanchan 3, 5 stays when the 7 is
  // furiten (the seat's own discard) and every 7 is visible.
  const rule_case cases[] = {
      {"3, 5, 6 with the 7 furiten and dead", "356m123p789p456s11z", {},
       [] {
         seven_m_dead();
         open_table("356m123p789p456s11z");
       },
       {520, 11, 2, 6}, {F1, F_WHY}},
      {"4, 5, 7 with the 3 furiten and dead", "457m123p789p456s11z", {},
       [] {
         river(1, "3m");
         river(2, "3m 3m 3m");
         open_table("457m123p789p456s11z");
       },
       {520, 1, 0, 4}, {F2, F_WHY}},
      // With a 7 unseen the ryanmen stays: the lone 3 beside 5, 6 goes (step 6).
      {"one 7 unseen", "356m123p789p456s11z", {},
       [] {
         river(1, "7m");
         river(2, "7m 7m");
         open_table("356m123p789p456s11z");
       },
       {520, 1, 0, 3}, {H, R}},
      {"the 7 dead but not the seat's own discard", "356m123p789p456s11z", {},
       [] {
         river(2, "7m 7m");
         river(3, "7m 7m");
         open_table("356m123p789p456s11z");
       },
       {520, 1, 0, 3}, {H, R}},
      {"a single 1 held", "1356m123p789p456s1z", {},
       [] {
         seven_m_dead();
         open_table("1356m123p789p456s1z");
       },
       {}, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule520BandAndOrderOfTheScans) {
  const rule_case cases[] = {
      // A lone 2 beside 4, 5 of characters (step 1) and a lone 1 beside 3, 4 of circles
      // (step 6).
      {"band 5: step 1 takes the 2", "245m134p678s11z555z", {.edge_band = 5}, nothing,
       {520, 301, 0, 2}, {H, R}},
      {"band 1: steps 1 and 2 do not run, step 6 takes the 1", "245m134p678s11z555z",
       {.edge_band = 1}, nothing, {520, 1, 3, 11}, {H, R}},
      // Step 11: a 9 beside 3, 4, 5, 5, 5, 6, 7 (runs beside a 9 hold 1 or 3 of each rank).
      {"step 11 takes the 9", "3455567m9m123p11z5z", {}, nothing, {520, 121, 7, 9}, {H, S}},
      // Beside a 1 the run may hold 1 or 4 of each rank: 1, 3, 4, 5, 5, 5, 6, 7 is no case A
      // of step 11; step 12 takes that 1 (x, y, z = 3, 1, 1... one triplet).
      {"step 11 does not take the 1 beside 3, 4, 5, 5, 5, 6, 7", "13455567m123p11z5z", {}, nothing,
       {520, 211, 0, 1}, {}},
      {"... but beside 3, 4, 5, 5, 5, 5, 6, 7", "134555567m123p11z", {}, nothing, {520, 111, 0, 1},
       {H, S}},
      {"... not while the 9 is held once", "134555567m9m123p1z", {}, nothing, {}, {}},
      // Step 4 refuses a 5 without the best acceptance, even with shanten_mode 0.
      {"step 4 and a 5 below the best acceptance", "578899m123p789p1z5z", {.shanten_mode = 0},
       [] { ai_analysis.ukeire_after[0] -= 1; }, {}, {}},
      {"... with it", "578899m123p789p1z5z", {.shanten_mode = 0}, nothing, {520, 521, 0, 5}, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule520Situation2) {
  // A lone 1 beside 3, 4, 5, 5, 6 (2 and 7 empty): only with five blocks.
  const rule_case cases[] = {
            // The main list's five-block override does not apply: 521.
      {"five blocks", "134556m123p789p55z", {.situation_mode = 2}, nothing, {521, 2921, 0, 1}, {}},
      {"four blocks", "134556m123p789p55z", {.situation_mode = 2},
       [] { ai_analysis.block_count = 4; }, {}, {}},
      {"six blocks", "134556m123p789p55z", {.situation_mode = 2},
       [] { ai_analysis.block_count = 6; }, {}, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule520Step21SkippedWhileALoneHonourIsHeld) {
  // 3, 3, 4, 4, 5, 6, 8: step 19 would take the 6 but for the 8 (its kanchan veto); step 21
  // breaks the pair of 3s, unless an honour is held once.
  const rule_case cases[] = {
      {"step 21 breaks the 3s", "3344568m123p789p9s", {}, nothing, {520, 721, 0, 3}, {}},
      {"a lone honour skips step 21", "3344568m123p789p1z", {}, nothing, {}, {}},
      {"... but not step 19", "334456m123p789p1z5z", {}, nothing, {520, 711, 5, 6}, {}},
  };
  run(cases, std::size(cases));
}

}  // namespace
