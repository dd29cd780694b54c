// Rules 810 to 850 on the examples their tables give.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, no plan, every tile discardable; every occupied slot keeps shanten
// `shanten` with acceptance `rest`, and the listed tiles have acceptance `best`.
void table(const char* h, int32_t shanten, int32_t best, int32_t rest,
           std::initializer_list<int32_t> best_tiles) {
  hand(1, h);
  analyze(1);
  seat(1).ai_yaku = AI_YAKU_NONE;
  ai_analysis_record& a = ai_analysis;
  for (int32_t t = 0; t < HAI_CODES; t++) {
    a.may_discard[t] = is_tile_code(t) ? 1 : 0;
    a.ukeire_after_hai[t] = 0;
  }
  a.shanten_best = shanten;
  a.ukeire_best = best;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const int32_t t = seat_tehai[1].hai[i];
    a.shanten_after[i] = shanten;
    a.ukeire_after[i] = 0;
    if (t == 0) continue;
    a.ukeire_after[i] = rest;
    for (int32_t b : best_tiles)
      if (t == b) a.ukeire_after[i] = best;
    a.ukeire_after_hai[t] = a.ukeire_after[i];
  }
}

int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

const std::string H810 = "・門前でイーシャンテン、テンパイまでの受け入れ牌が多い牌";

TEST_F(AiTest, Rule810ReplacesAnEarlierChoiceOfADoraOrRedFive) {
  struct replace_case {
    const char* name;
    const char* indicator;
    const char* hand;
    int32_t chosen_tile;
    int32_t ai_flag;
    bool replaced;
  };
  const replace_case cases[] = {
      {"a dora chosen earlier", "4m", "234m456p678s5m9p66z+1s", 5, 0, true},
      {"a red five chosen earlier", "", "234m456p678s0m9p66z+1s", 5, 0, true},
      {"a plain tile chosen earlier stays", "4m", "234m456p678s5m9p66z+1s", 19, 0, false},
      {"a folding seat keeps the dora", "4m", "234m456p678s5m9p66z+1s", 5, 10, false},
  };
  for (const replace_case& c : cases) {
    reset_table();
    dora(c.indicator);
    table(c.hand, 1, 20, 20, {});
    seat(1).ai_flag = c.ai_flag;
    begin_decision(1);
    seat_tehai[1].discard_slot = slot_of(c.chosen_tile);
    ai_reason = 801;
    ai_reason_sub = 130;
    ai_explain_add(1, "・テンパイまでの牌効率が最も良い牌を捨てる");
    ai_rule_810_closed_iishanten_ukeire(1, 2, 17, 1, 3);
    const decision kept{801, 130, slot_of(c.chosen_tile), c.chosen_tile};
    // The honour pair goes (pass 50): 3000 + 100 (plan marks) + 2 (guard) + 50.
    const decision replaced{810, 3152, slot_of(36), 36};
    EXPECT_EQ(c.replaced ? replaced : kept, last_decision(1)) << c.name;
    std::vector<std::string> want{"・テンパイまでの牌効率が最も良い牌を捨てる"};
    if (c.replaced) want.push_back(H810);
    EXPECT_EQ(want, lines(1)) << c.name;
  }
  // Without an earlier choice situation 3 does nothing.
  reset_table();
  dora("4m");
  table("234m456p678s5m9p66z+1s", 1, 20, 20, {});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 2, 17, 1, 3); }));
}

TEST_F(AiTest, Rule810SituationsAndGates) {
  // Situation 2 marks honours and isolated singles: the lone 9p, from the edge band.
  table("234m456p678s9p11s55m", 1, 20, 20, {});
  EXPECT_EQ((decision{810, 2160, slot_of(19), 19}),
            decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 2); }));
  EXPECT_EQ((std::vector<std::string>{H810, "　繋がりのない数牌から選択"}), lines(1));
  // An opponent reads the 9p as dangerous: nothing else is marked.
  seat_yomi[3].kikenhai[19] = 1;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 2); }));
  // Situation 0 marks every slot: with the 9p still dangerous, the pair of 1s is isolated too.
  EXPECT_EQ((decision{810, 161, slot_of(21), 21}),
            decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 1, 17, 1, 0); }));
  // Acceptance 16 is below the 17 every call asks for.
  reset_table();
  table("234m456p678s9p11s55m", 1, 16, 16, {});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 0); }));
  // Two-shanten hands are left alone.
  reset_table();
  table("234m456p678s9p11s55m", 2, 20, 20, {});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 0); }));
  // An open hand without a sure yaku is left alone; with a value-tile pon it is handled.
  reset_table();
  melds(1, "chi 2m");
  table("456p678s9p11s55m", 1, 20, 20, {});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 2); }));
  reset_table();
  melds(1, "pon 5z");
  table("456p678s9p11s55m", 1, 20, 20, {});
  EXPECT_EQ((decision{810, 2160, slot_of(19), 19}),
            decide(1, [] { ai_rule_810_closed_iishanten_ukeire(1, 0, 17, 1, 2); }));
}

const std::string L1 = "・門前、イーシャンテン、4ブロック";
const std::string L2 = "　テンパイまで最も受け入れ牌が多い牌が1,2,8,9なら、それを捨てる";
const std::string L3 = "　テンパイ時にフリテンになる可能性がある牌を優先して選ぶ";

void four_blocks(const char* h, std::initializer_list<int32_t> best_tiles) {
  table(h, 1, 20, 10, best_tiles);
  ai_analysis.block_count = 4;
  ai_analysis.toitsu_count = 1;
}

TEST_F(AiTest, Rule820FourBlockEdges) {
  // The best-acceptance 2m beside a 3m the seat discarded goes before the plain 1s.
  river(1, "3m");
  four_blocks("2m456m55p789p1s777z+9s", {2, 21, 29});
  EXPECT_EQ((decision{820, 1, 0, 2}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  EXPECT_EQ((std::vector<std::string>{L1, L2, L3}), lines(1));
  // Without the discarded 3m: the 1s, with nothing beside it, from the edge band.
  reset_table();
  four_blocks("2m456m55p789p1s777z+9s", {2, 21, 29});
  EXPECT_EQ((decision{820, 101, slot_of(21), 21}),
            decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  EXPECT_EQ((std::vector<std::string>{L1, L2}), lines(1));
  // A best tile in the middle is never taken.
  reset_table();
  four_blocks("2m456m55p789p1s777z+9s", {15});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  // With open tanyao on and one terminal left, the matcher gives up the lone 9s (no lines).
  reset_table();
  four_blocks("234m456m55p678p45s+9s", {29});
  EXPECT_EQ((decision{820, 231, 13, 29}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  EXPECT_TRUE(lines(1).empty());
  // Five blocks, or a lone honour, and the rule stands aside.
  reset_table();
  four_blocks("2m456m55p789p1s777z+9s", {2, 21, 29});
  ai_analysis.block_count = 5;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  reset_table();
  four_blocks("2m456m55p789p1s77z+1z", {2, 21});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
  // With a pair candidate, a 2 3 3 4 of one suit (no 1, no 5) is left to other rules.
  reset_table();
  four_blocks("2334m789p1s777z99s", {21});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_820_closed_four_blocks_edge(1); }));
}

const std::string H830 = "・イーシャンテン、テンパイまでの受け入れ牌が多い牌";
const std::string S830 = "　対象の牌が複数ある場合、ドラではない方を選ぶ";

TEST_F(AiTest, Rule830NonDoraOfTwoBestKinds) {
  struct case830 {
    const char* name;
    const char* indicator;
    const char* hand;
    std::initializer_list<int32_t> best;
    decision want;
  };
  const case830 cases[] = {
      {"a dora 7p and a plain lone 2m: the 2m", "6p", "25m7p234p456s789s55z", {2, 17},
       {830, 0, 0, 2}},
      {"a lone red five counts as the dora kind", "", "25m0p789p456s234s55z", {2, 15},
       {830, 0, 0, 2}},
      {"both kinds dora", "1m", "25m7p234p456s789s55z", {2, 3}, {}},
      {"neither kind dora (the dora lies elsewhere)", "6p", "25m7p234p456s789s55z", {2, 5}, {}},
      {"three kinds", "6p", "25m7p234p456s789s55z", {2, 5, 17}, {}},
      {"the plain tile beside the other best kind", "2p", "23m3p345p456s789s55z", {2, 3, 13}, {}},
  };
  for (const case830& c : cases) {
    reset_table();
    dora(c.indicator);
    table(c.hand, 1, 20, 10, c.best);
    EXPECT_EQ(c.want, decide(1, [] { ai_rule_830_iishanten_non_dora(); })) << c.name;
    const std::vector<std::string> want_lines =
        c.want.reason == 0 ? std::vector<std::string>{} : std::vector<std::string>{H830, S830};
    EXPECT_EQ(want_lines, lines(1)) << c.name;
  }
  // A dora 3 in a bare run 3 4 5 6 at the best acceptance: the rule steps aside.
  reset_table();
  dora("2p");
  table("2m3456p456s789s55z", 1, 20, 10, {2, 13});
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_830_iishanten_non_dora(); }));
}

TEST_F(AiTest, Rule840NonDoraTerminal) {
  const std::string line = "・テンパイまでの受け入れ牌が多い、ドラでない1,9";
  struct case840 {
    const char* name;
    const char* indicator;
    const char* hand;
    int32_t tile;
    decision want;
  };
  const case840 cases[] = {
      {"1 2 3 4 5 with no 6 keeps its 1", "", "12345m345p678p22s+5s", 1, {}},
      {"with the 6 the 1 goes", "", "123456m345p678p22s", 1, {840, 0, 0, 1}},
      {"a 9 the same way", "", "456789s345p678p22m", 29, {840, 10, 13, 29}},
      {"5 6 7 8 9 keeps its 9", "", "56789s345p678p22m+1m", 29, {}},
      {"a dora 2 keeps the 1", "1m", "123456m345p678p22s", 1, {}},
      {"a 1 held twice stays", "", "1123456m345p678p2s", 1, {}},
  };
  for (const case840& c : cases) {
    reset_table();
    dora(c.indicator);
    table(c.hand, 1, 20, 10, {c.tile});
    ai_analysis.block_count = 6;
    EXPECT_EQ(c.want, decide(1, [] { ai_rule_840_non_dora_terminal(6); })) << c.name;
    const std::vector<std::string> want_lines =
        c.want.reason == 0 ? std::vector<std::string>{} : std::vector<std::string>{line};
    EXPECT_EQ(want_lines, lines(1)) << c.name;
  }
  // Another block count, or a chanta plan: nothing.
  table("123456m345p678p22s", 1, 20, 10, {1});
  ai_analysis.block_count = 6;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_840_non_dora_terminal(7); }));
  seat(1).ai_yaku = AI_YAKU_CHANTA;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_840_non_dora_terminal(6); }));
}

const std::vector<std::string> LINES850{"・イーシャンテン、頭がない、順子と対子の複合で対子がドラ",
                                        "　テンパイまでの受け入れ牌数は悪くなるが、ドラは頭で考える"};

// Iishanten without a head; the east triplet gives the hand its value. 3 4m and 6 7p are the
// two clean ryanmen.
void head_table(const char* indicator, const char* h) {
  dora(indicator);
  table(h, 1, 20, 20, {});
  ai_analysis.toitsu_count = 0;
  ai_analysis.shape_single = 0;
  ai_analysis.shape_penchan = 0;
}

TEST_F(AiTest, Rule850DoraPairAsTheHead) {
  // 3 3 4 5 of bamboos with the 3 as dora: the 5 goes (case 1).
  head_table("2s", "34m999m67p3345s111z");
  EXPECT_EQ((decision{850, 0, slot_of(25), 25}),
            decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  EXPECT_EQ(LINES850, lines(1));
  // 3 4 4 5 with the 4 as dora: the 3 (case 2) and the 5 (case 3) qualify; the 5 is met first.
  reset_table();
  head_table("3s", "34m999m67p3445s111z");
  EXPECT_EQ((decision{850, 20, slot_of(25), 25}),
            decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  // The pair is no dora: nothing, until the seat cannot pay a riichi stick (then no lines).
  reset_table();
  head_table("7s", "34m999m67p3345s111z");
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  points(1, 800);
  analyze(1);
  head_table("7s", "34m999m67p3345s111z");
  EXPECT_EQ((decision{850, 0, slot_of(25), 25}),
            decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  EXPECT_TRUE(lines(1).empty());
  // A head candidate already, three melds, or five honba under the two-han rule: nothing.
  reset_table();
  head_table("2s", "34m999m67p3345s111z");
  ai_analysis.toitsu_count = 1;
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  reset_table();
  rule.ryanhan_shibari = 1;
  round(0, 0, 5);
  head_table("2s", "34m999m67p3345s111z");
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
  // Value alone, with one clean ryanmen instead of two: nothing.
  reset_table();
  head_table("2s", "34m999m678p3345s11z");
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_850_dora_toitsu_as_atama(0, 0); }));
}

}  // namespace
