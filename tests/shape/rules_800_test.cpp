// Rule 800, the best-acceptance chooser: the order of its keys, its passes, the honour bands,
// the dora distances, the five-pairs veto and its lines.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_shape/rules_shape.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

const std::string HEAD = "・テンパイまでの牌効率が最も良い牌を捨てる";
const std::string LONE = "　ドラ以外の繋がりのない牌から選択";
const std::string SIDES = "　左右に繋がりのない牌から選択";
const std::string FIVE_PAIRS = "　門前、5対子ある。七対子を考えて対子以外を選ぶ";

// Seat 1 analysed with no plan, every tile discardable and every slot keeping the best shanten
// with acceptance 10 and connectivity 12, so that a case sets only the keys it is about.
void table(const char* h) {
  hand(1, h);
  analyze(1);
  seat(1).ai_yaku = AI_YAKU_NONE;
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = is_tile_code(t) ? 1 : 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    ai_analysis.shanten_after[i] = 1;
    ai_analysis.ukeire_after[i] = 10;
    ai_analysis.connect_of[i] = 12;
  }
  ai_analysis.shanten_best = 1;
  ai_analysis.ukeire_best = 10;
  ai_analysis.connect_min = 12;
}
void keys(int32_t slot, int32_t ukeire, int32_t connect) {
  ai_analysis.ukeire_after[slot] = ukeire;
  ai_analysis.connect_of[slot] = connect;
  if (connect < ai_analysis.connect_min) ai_analysis.connect_min = connect;
}

// Nine lone number tiles (slots 0-8: 1m 5m 9m 1p 5p 9p 1s 5s 9s) and honour sets.
constexpr const char* LONE_TILES = "159m159p159s222z33z";

struct key_case {
  const char* name;
  int32_t shanten_mode;
  void (*setup)();
  decision want;
};

TEST_F(AiTest, Rule800OrderOfItsKeys) {
  const key_case cases[] = {
      {"acceptance before connectivity", 0,
       [] {
         ai_analysis.ukeire_best = 12;
         keys(4, 12, 15);  // 5p: the most acceptance, poorly connected
         keys(6, 9, 5);
       },
       {800, 130, 4, 15}},
      {"acceptance below the best is not taken with mode 1", 1,
       [] {
         ai_analysis.ukeire_best = 12;
         for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, 9, 12);
       },
       {0, 0, 14, 0}},
      {"... and is with mode 0", 0,
       [] {
         ai_analysis.ukeire_best = 12;
         for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, 9, 12);
         keys(7, 11, 12);
       },
       {800, 130, 7, 25}},
      {"then connectivity", 1, [] { keys(6, 10, 7); }, {801, 130, 6, 21}},
      {"then known copies", 1,
       [] { ai_analysis.seen_self[25] = 3; },
       {801, 130, 7, 25}},
      {"connectivity before known copies with mode 1", 1,
       [] {
         ai_analysis.seen_self[25] = 3;
         keys(2, 10, 9);
       },
       {801, 130, 2, 9}},
      {"mode 0 leaves connectivity out of the first pass", 0,
       [] {
         ai_analysis.seen_self[25] = 3;
         keys(2, 10, 9);
       },
       {800, 130, 7, 25}},
      {"then the lowest slot", 1, [] {}, {801, 130, 0, 1}},
      {"more than the best acceptance is never taken", 0,
       [] {
         keys(0, 30, 12);
         keys(1, 30, 12);
       },
       {800, 130, 2, 9}},
  };
  for (const key_case& c : cases) {
    reset_table();
    table(LONE_TILES);
    c.setup();
    EXPECT_EQ(c.want, decide(1, [&] { ai_rule_800_best_ukeire(c.shanten_mode, 0, 5); })) << c.name;
    if (c.want.reason != 0) {
      EXPECT_EQ((std::vector<std::string>{HEAD, LONE}), lines(1)) << c.name;
    }
  }
}

TEST_F(AiTest, Rule800Passes) {
  struct pass_case {
    const char* name;
    const char* hand;
    int32_t slot;  // the only slot with the best acceptance
    decision want;
    std::string second_line;  // "" = the headline alone
  };
  const pass_case cases[] = {
      {"a tile with a neighbour two away on one side", "13m456p789p234s55z", 0,
       {801, 200, 0, 1}, SIDES},
      {"3 _ 5 _ 7: the 5 first in the pass of direct neighbours", "357m456p789p22s55z", 1,
       {801, 200, 1, 5}, ""},
      {"neighbours on one side only", "12m456p789p234s55z+9s", 0, {801, 210, 0, 1}, ""},
      {"one direct neighbour", "134m456p789p22s55z", 1, {801, 220, 1, 3}, ""},
      {"between two neighbours", "123m456p789p234s55z", 1, {801, 300, 1, 2}, ""},
  };
  for (const pass_case& c : cases) {
    reset_table();
    table(c.hand);
    for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, s == c.slot ? 10 : 5, 12);
    EXPECT_EQ(c.want, decide(1, [] { ai_rule_800_best_ukeire(1, 0, 5); })) << c.name;
    std::vector<std::string> want_lines{HEAD};
    if (!c.second_line.empty()) want_lines.push_back(c.second_line);
    EXPECT_EQ(want_lines, lines(1)) << c.name;
  }
  // With mode 0 a lower acceptance is taken in an earlier pass: pass 2 takes a tile of the pair
  // of 2s (more copies known than the 3m, also free in pass 2) before pass 4 reaches the 5m.
  reset_table();
  table("357m456p789p22s55z");
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, s == 1 ? 10 : 5, 12);
  EXPECT_EQ((decision{800, 200, 9, 22}), decide(1, [] { ai_rule_800_best_ukeire(0, 0, 5); }));
}

TEST_F(AiTest, Rule800HonoursAndTheirBands) {
  // A lone honour that may go and is no dora: the rule leaves the hand to the honour rules.
  table("123m456p789s22s55z+1z");
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_800_best_ukeire(0, 0, 5); }));
  // The lone east as a dora: only without the guard, and band 1 admits it.
  reset_table();
  dora("4z");
  table("123m456p789s22s55z+1z");
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, s == 13 ? 10 : 4, 12);
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_800_best_ukeire(1, 1, 1); }));
  EXPECT_EQ((decision{801, 130, 13, 31}), decide(1, [] { ai_rule_800_best_ukeire(1, 0, 1); }));
  // A lone south as a dora: not in band 1, in band 2.
  reset_table();
  dora("1z");
  table("123m456p789s22s55z+2z");
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, s == 13 ? 10 : 4, 12);
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_800_best_ukeire(1, 0, 1); }));
  EXPECT_EQ((decision{801, 130, 13, 32}), decide(1, [] { ai_rule_800_best_ukeire(1, 0, 2); }));
  // Band 1 takes only 1s and 9s among the numbers.
  reset_table();
  table("3m456p678p234s55z77z");
  EXPECT_EQ((decision{}), decide(1, [] { ai_rule_800_best_ukeire(1, 0, 1); }));
  EXPECT_EQ((decision{801, 130, 0, 3}), decide(1, [] { ai_rule_800_best_ukeire(1, 0, 5); }));
}

// The first slot holding the tile, a plain copy.
int32_t plain_slot(int32_t t) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] == t && seat_tehai[1].aka[i] == 0) return i;
  return -1;
}

TEST_F(AiTest, Rule800DoraDistances) {
  struct dora_case {
    const char* name;
    const char* indicator;
    const char* hand;
    int32_t tile;  // the only tile with the best acceptance
    int32_t sub;
  };
  const dora_case cases[] = {
      // The 3p has the 5p two above it, so the first pass refuses it.
      {"two ranks from a dora: refused at distance 2, taken at 1", "9p", "35p456m789m22s55z", 13,
       1201},
      {"next to a dora: taken at distance 0", "3p", "35p456m789m22s55z", 13, 201},
      {"no dora near: distance 2", "9m", "35p456m789m22s55z", 13, 2201},
      {"a plain five beside the held red one: distance 0", "9m", "05p7p456m789m22s55z", 15, 201},
      {"two ranks from a red five that is its kind's only copy", "9m", "0p7p456m789m22s55z", 17,
       1201},
  };
  for (const dora_case& c : cases) {
    reset_table();
    dora(c.indicator);
    table(c.hand);
    const int32_t slot = plain_slot(c.tile);
    for (int32_t s = 0; s < TEHAI_SLOTS; s++) keys(s, s == slot ? 10 : 4, 12);
    EXPECT_EQ((decision{801, c.sub, slot, c.tile}),
              decide(1, [] { ai_rule_800_best_ukeire(1, 1, 5); }))
        << c.name;
  }
}

TEST_F(AiTest, Rule800FivePairsVetoOnlyWithoutAMeld) {
  // Five pair kinds in a closed hand: the pairs stay for seven pairs, even the best 1m.
  table("1133m5577p99s246s+8s");
  keys(0, 10, 8);
  ai_analysis.seen_self[1] = 4;
  EXPECT_EQ((decision{800, 200, 8, 22}), decide(1, [] { ai_rule_800_best_ukeire(0, 0, 5); }));
  EXPECT_EQ((std::vector<std::string>{HEAD, SIDES, FIVE_PAIRS}), lines(1));
  // The line comes whatever the plan; the headline only without one.
  seat(1).ai_yaku = AI_YAKU_TANYAO;
  EXPECT_EQ((decision{800, 200, 8, 22}), decide(1, [] { ai_rule_800_best_ukeire(0, 0, 5); }));
  EXPECT_EQ((std::vector<std::string>{FIVE_PAIRS}), lines(1));
  // A closed kan is a meld: no veto and no line.
  reset_table();
  melds(1, "ankan 7z");
  table("1133m5577p99s+8s");
  keys(0, 10, 8);
  EXPECT_EQ(5, ai_analysis.toitsu_kinds);
  EXPECT_EQ((decision{800, 200, 0, 1}), decide(1, [] { ai_rule_800_best_ukeire(0, 0, 5); }));
  EXPECT_EQ((std::vector<std::string>{HEAD, SIDES}), lines(1));
}

}  // namespace
