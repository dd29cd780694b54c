// Seven-pairs defence 23900 and 23910: against a riichi keep the pairs and throw the safest
// single, or break a safe pair when folding; keep a double one-shanten with a safe pair tile.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;
using lines_t = std::vector<std::string>;

decision rule_23900() { return decide(SEAT, [] { ai_rule_23900_chiitoi_safe_discard(); }); }
decision rule_23910() { return decide(SEAT, [] { ai_rule_23910_chiitoi_iishanten_safe(); }); }

// Five pairs (1m 4m 7p 2s 5s), singles 3m, 9p, east, green; the dealer (seat 0) in riichi.
void pairs_vs_riichi(const char* h = "11344m779p2255s16z") {
  open_table(h);
  seat_player[SEAT].ai_flag = 0;
  riichi(0);
}
void safe_for(std::initializer_list<int32_t> seats, yomi_array what, const char* tiles) {
  for (const int32_t o : seats) flags(o, what, tiles);
}

TEST_F(AiTest, Rule23900SafestSingleCarriesItsCounts) {
  // Anpai for the dealer in riichi and for both others: 3000 + 40 + 6 + 6.
  pairs_vs_riichi();
  safe_for({0, 2, 3}, &yomi::anpai, "9p");
  EXPECT_EQ(chosen(19, 23900, 3052), rule_23900());
  EXPECT_EQ(lines_t{"・七対子狙い。対子を維持しつつ、最も安全な牌を捨てる"}, lines(SEAT));
  // Passed for a riichi seat that is not the dealer: 25, and the others' passed 9 (dealer) + 6.
  reset_table();
  open_table("11344m779p2255s16z");
  seat_player[SEAT].ai_flag = 0;
  riichi(2);
  safe_for({0, 2, 3}, &yomi::passed, "3m");
  EXPECT_EQ(chosen(3, 23900, 3040), rule_23900());
}

TEST_F(AiTest, Rule23900LaterPasses) {
  struct pass_case {
    const char* name;
    void (*setup)();
    int32_t tile;
    int32_t sub;
    lines_t lines;
  };
  const pass_case cases[] = {
      {"no tile safe for all: an honour with three located",
       [] { visible("66z"); }, 36, 300,
       {"・七対子。対子を維持し、場に2枚出ているドラ以外の字牌を捨てる",
        "　場に2枚出ているドラ以外の字牌単騎待ちをする人は少ないので",
        "　門前の立直には通るのを前提で考え、完全なオリ以外は捨て牌候補"}},
      {"the safest is a dora: a tile through the riichi",
       [] {
         flags(0, &yomi::anpai, "9p");
         ai_analysis.dora_value[19] = 1;
         flags(0, &yomi::passed, "3m");
       },
       3, 100, {"・七対子狙い。対子を維持しつつ、立直に通る牌を捨てる"}},
      {"folding: a pair through the riichi is broken",
       [] {
         flags(0, &yomi::anpai, "4m");
         seat_player[SEAT].ai_flag = 10;
       },
       4, 110, {"・オリを優先。対子を崩して、立直に通る牌を捨てる"}},
      {"suji of the riichi seat's own discards",
       [] { river(0, "6m"); }, 3, 300,
       {"・七対子を維持しつつ、立直者に対して現物かスジの牌を捨てる"}},
  };
  for (const pass_case& c : cases) {
    reset_table();
    pairs_vs_riichi();
    c.setup();
    EXPECT_EQ(chosen(c.tile, 23900, c.sub), rule_23900()) << c.name;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.name;
  }
  // Without the fold stance the safe pair stays.
  reset_table();
  pairs_vs_riichi();
  flags(0, &yomi::anpai, "4m");
  EXPECT_EQ(decision{}, rule_23900());
}

TEST_F(AiTest, Rule23900ThirteenOrphansClosed) {
  struct closed_case {
    const char* hand;
    int32_t tile;
    int32_t sub;
    lines_t lines;
  };
  const lines_t fully_safe = {"　状況的に全員に対して、完全な安全牌となっている"};
  const closed_case cases[] = {
      {"1144m77p2255s5555z", 35, 400, {"・七対子。国士の可能性はない。4枚所持している字牌を捨てる"}},
      {"1144m2255s1111p16z", 11, 420,
       {"・七対子。国士の可能性はない。4枚所持している1を捨てる", fully_safe[0]}},
      {"1144m2255s9999p16z", 19, 430, fully_safe},
  };
  for (const closed_case& c : cases) {
    reset_table();
    pairs_vs_riichi(c.hand);
    plan(AI_YAKU_CHIITOI, 1);
    ai_analysis.seen_self[33] = 4;
    ai_analysis.seen_self[34] = 4;
    safe_for({0, 2, 3}, &yomi::passed, "1p9p");
    EXPECT_EQ(chosen(c.tile, 23900, c.sub), rule_23900()) << c.hand;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.hand;
  }
  // The 1p passes for all but one seat: not its own pass, but the safest tile (dealer in
  // riichi 35 + 6, safe for two).
  reset_table();
  pairs_vs_riichi("1144m2255s1111p16z");
  plan(AI_YAKU_CHIITOI, 1);
  seen_public[37] = 4;
  safe_for({0, 2}, &yomi::passed, "1p");
  EXPECT_EQ(chosen(11, 23900, 2041), rule_23900());
  // With thirteen orphans still open, or another plan, the quad is not its own pass.
  for (const bool other_plan : {false, true}) {
    reset_table();
    pairs_vs_riichi("1144m77p2255s5555z");
    plan(other_plan ? AI_YAKU_NONE : AI_YAKU_CHIITOI, 1);
    if (other_plan) seen_public[37] = 4;
    EXPECT_EQ(chosen(35, 23900, 300), rule_23900()) << other_plan;
  }
}

TEST_F(AiTest, Rule23900Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"no riichi", [] { seat_player[0].riichi = 0; }},
      {"a meld", [] { seat_player[SEAT].naki_count = 1; }},
      {"four pair kinds", [] { ai_analysis.toitsu_kinds = 4; }},
      {"one from tenpai, fold stance", [] { seat_player[SEAT].ai_flag = 12; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pairs_vs_riichi();
    safe_for({0, 2, 3}, &yomi::anpai, "9p");
    c.setup();
    EXPECT_EQ(decision{}, rule_23900()) << c.name;
  }
  // At seven-pairs tenpai it runs in that stance; riichi pending counts as riichi.
  reset_table();
  pairs_vs_riichi();
  safe_for({0, 2, 3}, &yomi::anpai, "9p");
  seat_player[SEAT].ai_flag = 12;
  ai_analysis.shanten_chiitoi = 0;
  seat_player[0].riichi = 0;
  seat_player[0].riichi_pending = 1;
  EXPECT_EQ(chosen(19, 23900, 3052), rule_23900());
}

// ---- Rule 23910 ----

// One from tenpai in both forms, a white pair for a yaku, the dealer in riichi.
void double_iishanten(const char* h = "11m456m77p234s55z9p+8s") {
  open_table(h);
  seat_player[SEAT].ai_flag = 0;
  shanten(1);
  ai_analysis.shanten_chiitoi = 1;
  riichi(0);
}

TEST_F(AiTest, Rule23910SafePairTile) {
  double_iishanten();
  safe_for({0, 2, 3}, &yomi::anpai, "7p");
  EXPECT_EQ(chosen(17, 23910, 0), rule_23910());
  EXPECT_EQ(lines_t{"・イーシャンテンを維持しつつ、安全な牌を捨てる"}, lines(SEAT));
  // Folding seats count as safe.
  reset_table();
  double_iishanten();
  flags(0, &yomi::anpai, "7p");
  seat_player[2].fold_suspicion = 4;
  seat_player[3].fold_suspicion = 4;
  EXPECT_EQ(chosen(17, 23910, 0), rule_23910());
  // Only through the riichi: the pair with the most acceptance first.
  reset_table();
  double_iishanten();
  flags(0, &yomi::anpai, "1m7p");
  acceptance(17, 15);
  EXPECT_EQ(chosen(1, 23910, 10), rule_23910());
  EXPECT_EQ(lines_t{"・イーシャンテンを維持しつつ、立直者に通る牌を捨てる"}, lines(SEAT));
  // Never below an acceptance of 10.
  acceptance(1, 9);
  acceptance(17, 9);
  EXPECT_EQ(decision{}, rule_23910());
}

TEST_F(AiTest, Rule23910Gates) {
  struct gate_case {
    const char* name;
    const char* hand;
    void (*setup)();
  };
  const char* base = "11m456m77p234s55z9p+8s";
  const gate_case cases[] = {
      {"no riichi", base, [] { seat_player[0].riichi = 0; }},
      {"committed seven pairs", base, [] { plan(AI_YAKU_CHIITOI, 1); }},
      {"two from tenpai", base, [] { shanten(2); }},
      {"seven pairs two away", base, [] { ai_analysis.shanten_chiitoi = 2; }},
      {"acceptance 9", base,
       [] {
         ai_analysis.ukeire_best = 9;
         for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_analysis.ukeire_after[i] = 9;
       }},
      {"no yaku of its own", "11m456m77p234s44z9p+8s", [] {}},
      {"the value pair seen twice", base, [] { seen_public[35] = 2; }},
      {"a dora pair", base, [] { ai_analysis.dora_value[17] = 1; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    double_iishanten(c.hand);
    c.setup();
    safe_for({0, 2, 3}, &yomi::anpai, "7p");
    EXPECT_EQ(decision{}, rule_23910()) << c.name;
  }
  // Open tanyao with no terminal or honour is a yaku too; an aiming seven-pairs plan runs.
  reset_table();
  double_iishanten("22m456m77p234s66s8p+8s");
  plan(AI_YAKU_CHIITOI, 0);
  safe_for({0, 2, 3}, &yomi::anpai, "7p");
  EXPECT_EQ(chosen(17, 23910, 0), rule_23910());
}

}  // namespace
