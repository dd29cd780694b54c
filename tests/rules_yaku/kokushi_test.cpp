// Thirteen-orphans rules 70020 and 70900: unneeded tiles go, dead and plain simples first; the
// safest of them against a riichi.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

decision rule_70020() { return decide(SEAT, [] { ai_rule_70020_kokushi_drop_simples(); }); }
decision rule_70900() { return decide(SEAT, [] { ai_rule_70900_kokushi_vs_riichi(); }); }

void kokushi(const char* h) {
  open_table(h);
  plan(AI_YAKU_KOKUSHI);
  seat_player[SEAT].ai_flag = 0;
}

TEST_F(AiTest, Rule70020DropsInOrder) {
  struct drop_case {
    const char* name;
    const char* hand;
    void (*setup)();
    int32_t tile;
    int32_t sub;
  };
  const drop_case cases[] = {
      {"a dead simple before anything", "19m19p19s123z555z3m+5p", [] { visible("333m"); }, 3, 10},
      {"a triplet before a live single", "19m19p19s123z555z3m+5p", [] {}, 35, 20},
      {"a plain simple single", "19m19p19s123456z3m+5p", [] {}, 3, 31},
      {"the most-seen plain simple single", "19m19p19s123456z3m+5p", [] { visible("55p"); }, 15,
       31},
      {"a dora single when no plain one is left", "19m19p19s123456z3m+0p",
       [] { ai_analysis.dora_value[3] = 1; }, 3, 30},
      {"a plain simple pair", "19m19p19s12345z33m+7z", [] {}, 3, 41},
      {"a dora simple pair", "19m19p19s12345z33m+7z", [] { ai_analysis.dora_value[3] = 1; }, 3,
       40},
      {"an honour pair only after the simples", "19m19p19s1234567z+1z", [] {}, 31, 51},
      {"a dora honour pair", "19m19p19s1234567z+1z", [] { ai_analysis.dora_value[31] = 1; }, 31,
       50},
  };
  for (const drop_case& c : cases) {
    reset_table();
    kokushi(c.hand);
    c.setup();
    EXPECT_EQ(chosen(c.tile, 70020, c.sub), rule_70020()) << c.name;
    EXPECT_TRUE(lines(SEAT).empty()) << c.name;
  }
  // The plan's marks hold in every pass; another plan gets nothing.
  reset_table();
  kokushi("19m19p19s123456z3m+5p");
  ai_analysis.may_discard[3] = 0;
  ai_analysis.may_discard[15] = 0;
  EXPECT_EQ(decision{}, rule_70020());
  plan(AI_YAKU_CHIITOI);
  ai_analysis.may_discard[3] = 1;
  EXPECT_EQ(decision{}, rule_70020());
}

// Thirteen orphans one from tenpai with a 3m and a 5p to spare; the dealer (seat 0) in riichi.
void kokushi_vs_riichi(const char* h = "19m19p19s123456z3m+5p") {
  kokushi(h);
  riichi(0);
}

TEST_F(AiTest, Rule70900SafestUnneededTile) {
  // Anpai for the dealer in riichi, both others folding: 3000 + 40 + 7 + 7.
  kokushi_vs_riichi();
  flags(0, &yomi::anpai, "3m");
  seat_player[2].fold_suspicion = 4;
  seat_player[3].fold_suspicion = 4;
  EXPECT_EQ(chosen(3, 70900, 3054), rule_70900());
  EXPECT_TRUE(lines(SEAT).empty());
  // Another seat in riichi: 30; suji for a seat not in riichi adds 2 when it needs no such tile.
  reset_table();
  kokushi_vs_riichi();
  seat_player[0].riichi = 0;
  riichi(3);
  flags(3, &yomi::anpai, "5p");
  flags(2, &yomi::suji, "5p");
  EXPECT_EQ(chosen(15, 70900, 1032), rule_70900());
  flags(2, &yomi::kikenhai, "5p");
  EXPECT_EQ(chosen(15, 70900, 1030), rule_70900());
  // A tile passed for the riichi seat and suji against it for another.
  reset_table();
  kokushi_vs_riichi();
  flags(0, &yomi::passed, "3m");
  flags(0, &yomi::suji, "5p");
  EXPECT_EQ(chosen(3, 70900, 1035), rule_70900());
}

TEST_F(AiTest, Rule70900KeepsNeededTilesAndLowScores) {
  // The lone east is the safest tile but is needed.
  kokushi_vs_riichi();
  for (const int32_t o : {0, 2, 3}) flags(o, &yomi::anpai, "1z");
  EXPECT_EQ(decision{}, rule_70900());
  // Suji against the riichi seat alone: 25, enough; folding seats alone: 14, too little.
  flags(0, &yomi::suji, "5p");
  EXPECT_EQ(chosen(15, 70900, 25), rule_70900());
  reset_table();
  kokushi_vs_riichi();
  seat_player[2].fold_suspicion = 4;
  seat_player[3].fold_suspicion = 4;
  EXPECT_EQ(decision{}, rule_70900());
  // With two pairs of terminals or honours one of them may go.
  reset_table();
  kokushi_vs_riichi("19m19p19s112345z3m+2z");
  flags(0, &yomi::anpai, "1z");
  EXPECT_EQ(chosen(31, 70900, 1040), rule_70900());
  // The best-scoring slot must be plain unless it is safe for all: a dora falls through.
  reset_table();
  kokushi_vs_riichi();
  flags(0, &yomi::anpai, "3m");
  ai_analysis.dora_value[3] = 1;
  EXPECT_EQ(decision{}, rule_70900());
}

TEST_F(AiTest, Rule70900Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"no riichi", [] { seat_player[0].riichi = 0; }},
      {"a meld", [] { seat_player[SEAT].naki_count = 1; }},
      {"another plan", [] { plan(AI_YAKU_CHIITOI); }},
      {"one from tenpai, folding", [] { seat_player[SEAT].ai_flag = 13; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    kokushi_vs_riichi();
    flags(0, &yomi::anpai, "3m");
    c.setup();
    EXPECT_EQ(decision{}, rule_70900()) << c.name;
  }
  // At tenpai the folding stance does not stop it.
  reset_table();
  kokushi_vs_riichi();
  flags(0, &yomi::anpai, "3m");
  seat_player[SEAT].ai_flag = 13;
  ai_analysis.shanten_kokushi = 0;
  EXPECT_EQ(chosen(3, 70900, 1040), rule_70900());
}

}  // namespace
