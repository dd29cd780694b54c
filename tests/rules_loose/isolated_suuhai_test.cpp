// Rule 100, the loose number tile: its variants in order, the scan order of its connectivity
// scan over the edge bands the schedule passes, the argument adjustments, the situation gates,
// the dora vetoes and the closing lines.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rules_loose.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

// Opening line of most choices here; variant 4 writes no lines at all, and a DORA_NEAR veto line
// can come before it.
const std::string HEAD = "・牌効率を重視、数牌は繋がる牌の数が少ない端の方から捨てる";
// Follows variant 1, where the seat's own river already holds the same tile; RIVER_NEAR below
// follows variants 2 and 3, where the river holds a tile one or two ranks away.
const std::string RIVER_SAME = "・同じ牌を既に捨てているため、捨ててしまう";
const std::string RIVER_NEAR = "・塔子になった時に待ち牌がフリテンになる可能性があるので捨てる";
const std::string SUJI = "・捨て牌のスジ牌があるため、受け入れ牌が被っている";
// FAR_1 and FAR_2 always come as a pair after variant 8, whose code 10 shows up as 10, 11-13,
// 1010, 2010, 4010, 5010, 5011 or 6010 depending on guard and situation.
const std::string FAR_1 = "・捨て牌の-4～+4に繋がりのない牌";
const std::string FAR_2 = "　+4(-4)の牌があると、間の+2(-2)を引けばリャンカンチャンの形になる";
// Appended after a choice when a lone value honour is held, as in the variant 6 case with its lone
// white.
const std::string YAKUHAI = "・役牌はもう1枚引きポン、門前で頭か刻子を期待して残す";
// Variant 9 writes this line in its mirrored form (sub 50); its plain form (sub 40) writes
// DORA_JIHAI_PAIR instead.
const std::string DORA_JIHAI = "・字牌のドラはもう1枚引くか、単騎待ちで活用を考える";
const std::string DORA_JIHAI_PAIR = "・字牌はもう1枚引き、対子以上にしドラの活用を考える";
// Written by a dora veto; it stays in the lines even when nothing is chosen in the end.
const std::string DORA_NEAR = "・ドラをツモることも考え、ドラ付近の数牌はできるだけ残しておく";

using lines_t = std::vector<std::string>;

// Seat 1 analysed with no plan and every tile discardable; every slot keeps the best shanten
// (2) and acceptance, and the hand counts six blocks, so that no adjustment of the arguments
// applies until a case sets the counters it is about.
void shanten(int32_t n);
// The overrides come after analyze(1), so the fixed values below are what the rule reads, whatever
// the hand itself would give.
void table(const char* h) {
  hand(1, h);
  analyze(1);
  // With no plan the flush-plan case does not apply, so shanten mode 1 writes reason 101 unless a
  // case sets AI_YAKU_SOMETE.
  seat(1).ai_yaku = AI_YAKU_NONE;
  ai_analysis_record& a = ai_analysis;
  // Only real tile codes are discardable; codes between the suits stay 0.
  for (int32_t t = 0; t < HAI_CODES; t++) a.may_discard[t] = is_tile_code(t) ? 1 : 0;
  // Every slot gets the same acceptance as ukeire_best, so mode 1 passes over no slot until a case
  // lowers one, as the 19 case does.
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) a.ukeire_after[i] = 20;
  shanten(2);
  a.ukeire_best = 20;
  // Six blocks keep situations 1, 2, 4 and 6 and the block-based guard adjustments off; cases set
  // 5 or 4 to reach them.
  a.block_count = 6;
}

// Every slot keeps shanten n, the best.
void shanten(int32_t n) {
  // shanten(0) makes the singles count no longer exceed the shanten, which holds situation 3 back.
  ai_analysis.shanten_best = n;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_analysis.shanten_after[i] = n;
}

// Tile codes run 1-9 for characters, 11-19 for circles and 21-29 for bamboo, as the expected tiles
// show (4p is 14, 9s is 29).
int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// Field order matches the parameter order of ai_rule_100_isolated_suuhai, so brace-initialised
// tuples read like the call.
struct args {
  int32_t shanten_mode, dora_guard, situation_mode, window_end, window_start;
};
// decide captures the decision seat 1 ends with after the rule runs, empty when the rule chooses
// nothing.
decision run(const args& g) {
  return decide(1, [&] {
    ai_rule_100_isolated_suuhai(g.shanten_mode, g.dora_guard, g.situation_mode, g.window_end,
                                g.window_start);
  });
}

struct rule_case {
  const char* name;
  const char* hand;
  const char* river;  // the seat's own river
  const char* dora;   // indicators
  void (*tweak)();
  args g;
  // Reason is 100, or 101 when shanten mode 1 is kept without a flush plan.
  int32_t reason;
  // Sub is situation times 1000, plus the variant code, plus the effective dora guard: situation
  // 5, variant 8 (10) with guard 1 gives 5011.
  int32_t sub;
  // With 0, reason and sub are not read and the expected decision is the empty one.
  int32_t tile;  // the tile chosen (0: nothing)
  lines_t want_lines;
};

void check(const rule_case& c) {
  // Each case starts from a reset table; river and dora are set before table() so that analyze
  // sees them.
  reset_table();
  river(1, c.river);
  dora(c.dora);
  table(c.hand);
  // The tweak runs last, so its values replace the defaults table() wrote.
  if (c.tweak != nullptr) c.tweak();
  const decision want = c.tile == 0 ? decision{} : decision{c.reason, c.sub, slot_of(c.tile), c.tile};
  EXPECT_EQ(want, run(c.g)) << c.name;
  // Lines are compared even when nothing is chosen, since a dora veto leaves its line behind.
  EXPECT_EQ(c.want_lines, lines(1)) << c.name;
}

void none() {}

// A lone 1m with nothing of its suit within four ranks: variant 8 in the plain case.
constexpr const char* LONE_1M = "1m678m456p789p2345s";
// Shanten mode 0, no dora guard, situation 0 and the whole band from edge distance 5 down to 1.
constexpr args PLAIN = {0, 0, 0, 5, 1};

TEST_F(AiTest, Rule100VariantsInOrder) {
  const rule_case cases[] = {
      {"variant 1: the loose 9s the seat has discarded, before a looser 1m", "1m678m456p789p234s+9s",
       "9s", "", [] { ai_analysis.connect_of[0] = 5; }, PLAIN, 100, 920, 29,
       {HEAD, RIVER_SAME}},
      {"variant 2: its neighbour discarded", "1m678m456p789p234s+9s", "8s", "",
       [] { ai_analysis.connect_of[0] = 5; }, PLAIN, 100, 910, 29, {HEAD, RIVER_NEAR}},
      {"variant 3: two ranks away discarded", "1m678m456p789p234s+9s", "7s", "",
       [] { ai_analysis.connect_of[0] = 5; }, PLAIN, 100, 900, 29, {HEAD, RIVER_NEAR}},
      {"variants 1-3 stand aside at five pair kinds", "1m678m456p789p234s+9s", "9s", "",
       [] {
         // Slot 0 is the 1m; 5 makes it looser than the 9s, so the river variants are shown to
         // come first by order, not by looseness.
         ai_analysis.connect_of[0] = 5;
         // At five pair kinds variants 1-3 step aside, and variant 8 takes the looser 1m (sub 10).
         ai_analysis.toitsu_kinds = 5;
       },
       PLAIN, 100, 10, 1, {HEAD, FAR_1, FAR_2}},
      {"variant 4: a 1 beside 4 5 6 7 through the matcher, no lines", "1p4567p678m234s111z", "",
       "", none, PLAIN, 100, 821, 11, {}},
      {"variant 4 mirrored: a 9 beside 3 4 5 6", "3456p9p678m234s111z", "", "", none, PLAIN, 100,
       831, 19, {}},
      {"variant 4 is tried whatever the window", "1p4567p678m234s111z", "", "", none,
       {0, 0, 0, 5, 5}, 100, 821, 11, {}},
      {"variant 5: a lone 1 with its suji 4", "1m4m678p234s111z222z", "", "", none, PLAIN, 100,
       800, 1, {HEAD, SUJI}},
      {"variant 5 mirrored", "6m9m678p234s111z222z", "", "", none, PLAIN, 100, 810, 9,
       {HEAD, SUJI}},
      {"variant 5 refused by the 6, variant 6 takes the 1 (a lone white adds its line)",
       "1m4m67m234p567s111z+5z", "", "", none, PLAIN, 100, 700, 1, {HEAD, SUJI, YAKUHAI}},
      {"variant 6 at rank 3", "3m6m89m234p567s111z4z", "", "", none, PLAIN, 100, 700, 3,
       {HEAD, SUJI}},
      {"variant 6 refuses a 3 beside a live dora 2 at level 2, and so does variant 11",
       "3m6m89m234p567s111z4z", "", "1m", none, {0, 2, 0, 5, 1}, 0, 0, 0, {DORA_NEAR}},
      {"variant 7: the 1 with 4 and a pair of 6s", "1m4m66m234p567s111z+4z", "", "", none, PLAIN,
       100, 720, 1, {HEAD, SUJI}},
      {"variant 7 mirrored", "44m6m9m234p567s111z+4z", "", "", none, PLAIN, 100, 730, 9,
       {HEAD, SUJI}},
      {"variant 5 on a 2", "2m5m678p234s111z222z", "", "", none, PLAIN, 100, 800, 2,
       {HEAD, SUJI}},
      {"the edge scans keep to window_end: no 2 in the band of 1s and 9s", "2m5m678p234s111z222z",
       "", "", none, {0, 0, 0, 1, 1}, 0, 0, 0, {}},
      {"variant 8: nothing of the suit within four ranks", LONE_1M, "", "", none, PLAIN, 100, 10,
       1, {HEAD, FAR_1, FAR_2}},
      {"a lone 9p stays lone beside the 1s and 2s of the next suit", "9p12s678m456m111z22z", "",
       "", none, PLAIN, 100, 10, 19, {HEAD, FAR_1, FAR_2}},
      {"variant 9 with a single honour dora: its own dora line", "1m567m234p567s111z+4z", "",
       "3z", none, PLAIN, 100, 40, 1, {HEAD, DORA_JIHAI_PAIR}},
      {"variant 9 mirrored: the usual dora line", "345m9m234p567s111z+4z", "", "3z", none, PLAIN,
       100, 50, 9, {HEAD, DORA_JIHAI}},
      {"variant 10: a lone 1 and a triplet of 5s", "1m555m234p567s111z+4z", "", "", none, PLAIN,
       100, 60, 1, {HEAD}},
      {"variant 10 mirrored", "555m9m234p567s111z+4z", "", "", none, PLAIN, 100, 70, 9, {HEAD}},
      {"variant 11: two lone suji tiles, the one nearer the edge", "4p7p234m567s111z222z", "", "",
       none, PLAIN, 100, 0, 17, {HEAD, SUJI}},
      {"variant 12: lone, with a tile three and four ranks up", "1m56m234p567s111z44z", "", "",
       none, PLAIN, 100, 20, 1, {HEAD}},
      {"nothing loose: no scan runs", LONE_1M, "", "",
       [] { ai_analysis.shape_single_far = 0; }, PLAIN, 0, 0, 0, {}},
  };
  // check resets the table for each case, so no case leaks counters into the next.
  for (const rule_case& c : cases) check(c);
}

// Lone tiles at every distance from the edge: 1m (1), 2p (2), 7p (3), 6m (4), 5s (5).
constexpr const char* BANDS = "1m6m2p7p5s111z222z333z";
// Distances from the edge are 1 for 1 and 9, up to 5 for the 5.
struct band_case {
  int32_t window_end, window_start;
  int32_t equal_connect_tile;  // chosen when every tile is as loose
  int32_t graded_tile;         // chosen when the nearer the middle, the looser
};

// The ten bands match the set the schedule is checked to pass in schedule_tuples_test.
TEST_F(AiTest, Rule100ScansTheBandsTheScheduleNames) {
  // With equal connectivity the tile at window_start goes: (5,3) picks 7p at distance 3. With
  // graded connectivity the lowest connect_of in the band goes: 5s (8) whenever the band reaches
  // 5, else (4,1) gives 6m (9) and (3,1) gives 7p (10).
  const band_case cases[] = {
      {5, 5, 25, 25}, {5, 4, 6, 25}, {5, 3, 17, 25}, {5, 2, 12, 25}, {5, 1, 1, 25},
      {4, 1, 1, 6},   {3, 1, 1, 17}, {2, 2, 12, 12}, {2, 1, 1, 12},  {1, 1, 1, 1},
  };
  for (const band_case& c : cases) {
    for (int32_t graded = 0; graded <= 1; graded++) {
      reset_table();
      table(BANDS);
      // The sorted hand places the tiles in slots 0-4 as 1m 6m 2p 7p 5s.
      const int32_t connect[] = {12, 9, 11, 10, 8};  // by slot: 1m 6m 2p 7p 5s
      for (int32_t s = 0; s < 5; s++) ai_analysis.connect_of[s] = graded != 0 ? connect[s] : 10;
      const int32_t want = graded != 0 ? c.graded_tile : c.equal_connect_tile;
      EXPECT_EQ((decision{100, 10, slot_of(want), want}),
                run({0, 0, 0, c.window_end, c.window_start}))
          << "window (" << c.window_end << "," << c.window_start << ") graded " << graded;
      EXPECT_EQ((lines_t{HEAD, FAR_1, FAR_2}), lines(1));
    }
  }
  // On equal looseness and distance the lower slot goes: the 9m before the 1p.
  reset_table();
  table("9m1p5s111z222z333z44z");
  // 9m and 1p are both at distance 1 with equal acceptance, so slot 0 (the 9m) wins.
  EXPECT_EQ((decision{100, 10, 0, 9}), run({0, 0, 0, 1, 1}));
}

TEST_F(AiTest, Rule100SituationGates) {
  // Situations 1 and 2 split on block count (five or four), 3 jumps to variant 12 (3020), 4 needs
  // value sets and dora, 5 needs iishanten, and 6 needs an open iishanten hand.
  const rule_case cases[] = {
      {"1: five blocks", LONE_1M, "", "", [] { ai_analysis.block_count = 5; }, {0, 0, 1, 5, 1},
       100, 1010, 1, {HEAD, FAR_1, FAR_2}},
      {"1: four blocks stand aside", LONE_1M, "", "", [] { ai_analysis.block_count = 4; },
       {0, 0, 1, 5, 1}, 0, 0, 0, {}},
      {"2: four blocks", LONE_1M, "", "", [] { ai_analysis.block_count = 4; }, {0, 0, 2, 5, 1},
       100, 2010, 1, {HEAD, FAR_1, FAR_2}},
      {"2: five blocks stand aside", LONE_1M, "", "", [] { ai_analysis.block_count = 5; },
       {0, 0, 2, 5, 1}, 0, 0, 0, {}},
      {"3 skips variants 8-11 and reaches 12", LONE_1M, "", "", none, {0, 0, 3, 5, 1}, 100, 3020,
       1, {HEAD}},
      {"3: an edge penchan stands aside", LONE_1M, "", "", [] { ai_analysis.shape_penchan = 1; },
       {0, 0, 3, 5, 1}, 0, 0, 0, {}},
      {"3: as many singles as the shanten stand aside", LONE_1M, "", "",
       [] { shanten(0); }, {0, 0, 3, 5, 1}, 0, 0, 0, {}},
      {"3: a lone 2 of an edge stands aside", "2m678m456p789p2345s", "", "", none,
       {0, 0, 3, 5, 1}, 0, 0, 0, {}},
      {"4: value sets and dora enough, the guard dropped", LONE_1M, "", "",
       [] {
         // Two value sets with three dora pass situation 4 and reset guard 3 to 0, so sub is 4010,
         // not 4013.
         ai_analysis.block_count = 5;
         ai_analysis.yakuhai_sets = 2;
         ai_analysis.dora_own = 3;
       },
       {0, 3, 4, 5, 1}, 100, 4010, 1, {HEAD, FAR_1, FAR_2}},
      {"4: not enough", LONE_1M, "", "",
       [] {
         ai_analysis.block_count = 5;
         ai_analysis.yakuhai_sets = 2;
         ai_analysis.dora_own = 2;
       },
       {0, 3, 4, 5, 1}, 0, 0, 0, {}},
      {"5: one single and no penchan, no guard", LONE_1M, "", "",
       [] { shanten(1); }, {0, 1, 5, 5, 1}, 100, 5010, 1,
       {HEAD, FAR_1, FAR_2}},
      {"5: with a penchan the guard is 1", LONE_1M, "", "",
       [] {
         // A penchan raises guard 0 to 1 in situation 5, which gives 5011.
         shanten(1);
         ai_analysis.shape_penchan = 1;
       },
       {0, 0, 5, 5, 1}, 100, 5011, 1, {HEAD, FAR_1, FAR_2}},
      {"5: two-shanten stands aside", LONE_1M, "", "", none, {0, 0, 5, 5, 1}, 0, 0, 0, {}},
      {"6: an open iishanten hand of five blocks", LONE_1M, "", "",
       [] {
         // Situation 6 needs all three: an open hand, iishanten and five blocks.
         seat(1).naki_open = 1;
         shanten(1);
         ai_analysis.block_count = 5;
       },
       {0, 0, 6, 5, 1}, 100, 6010, 1, {HEAD, FAR_1, FAR_2}},
      {"6: a closed hand stands aside", LONE_1M, "", "",
       [] {
         shanten(1);
         ai_analysis.block_count = 5;
       },
       {0, 0, 6, 5, 1}, 0, 0, 0, {}},
  };
  for (const rule_case& c : cases) check(c);
}

TEST_F(AiTest, Rule100AdjustsItsArguments) {
  // Each case shows one counter combination moving the dora guard, which is read off the sub's
  // last digit.
  const rule_case cases[] = {
      {"the flush plan writes 100, not 101", LONE_1M, "", "",
       [] { seat(1).ai_yaku = AI_YAKU_SOMETE; }, {1, 0, 0, 5, 1}, 100, 10, 1,
       {HEAD, FAR_1, FAR_2}},
      {"without it 101", LONE_1M, "", "", none, {1, 0, 0, 5, 1}, 101, 10, 1,
       {HEAD, FAR_1, FAR_2}},
      {"five blocks at two-shanten take levels 2-3 to 1", LONE_1M, "", "",
       [] {
         // Five blocks, two singles, two-shanten: guard 3 falls to 1 (sub 11); with six blocks it
         // stays 3 (sub 13).
         ai_analysis.block_count = 5;
         ai_analysis.shape_single = 2;
       },
       {0, 3, 0, 5, 1}, 100, 11, 1, {HEAD, FAR_1, FAR_2}},
      {"... not with six blocks", LONE_1M, "", "", [] { ai_analysis.shape_single = 2; },
       {0, 3, 0, 5, 1}, 100, 13, 1, {HEAD, FAR_1, FAR_2}},
      {"five blocks at iishanten: guard 1 to 0", LONE_1M, "", "",
       [] {
         ai_analysis.block_count = 5;
         shanten(1);
       },
       {0, 1, 0, 5, 1}, 100, 10, 1, {HEAD, FAR_1, FAR_2}},
      {"five blocks at iishanten: guard 3 to 1", LONE_1M, "", "",
       [] {
         ai_analysis.block_count = 5;
         shanten(1);
         ai_analysis.shape_single = 2;
       },
       {0, 3, 0, 5, 1}, 100, 11, 1, {HEAD, FAR_1, FAR_2}},
      {"four blocks and two singles at iishanten: guard 0 to 1", LONE_1M, "", "",
       [] {
         // Four blocks and two singles at iishanten raise guard 0 to 1, but only when the band
         // reaches beyond the edge, as the (1,1) case after this one shows.
         ai_analysis.block_count = 4;
         shanten(1);
         ai_analysis.shape_single = 2;
       },
       {0, 0, 0, 5, 1}, 100, 11, 1, {HEAD, FAR_1, FAR_2}},
      {"... not for the edge band alone", LONE_1M, "", "",
       [] {
         ai_analysis.block_count = 4;
         shanten(1);
         ai_analysis.shape_single = 2;
       },
       {0, 0, 0, 1, 1}, 100, 10, 1, {HEAD, FAR_1, FAR_2}},
      {"a value set and a loose honour dora: guard 1", "1m678m456p789p234s+4z", "", "3z",
       [] {
         // A value set plus a loose honour dora lowers guard 2 to 1 and adds DORA_JIHAI; without
         // the dora indicator the guard stays 2 (sub 12).
         ai_analysis.block_count = 4;
         shanten(1);
         ai_analysis.shape_single = 2;
         ai_analysis.yakuhai_sets = 1;
       },
       {0, 2, 0, 5, 1}, 100, 11, 1, {HEAD, FAR_1, FAR_2, DORA_JIHAI}},
      {"... without the loose dora the guard stays", "1m678m456p789p234s+4z", "", "",
       [] {
         ai_analysis.block_count = 4;
         shanten(1);
         ai_analysis.shape_single = 2;
         ai_analysis.yakuhai_sets = 1;
       },
       {0, 2, 0, 5, 1}, 100, 12, 1, {HEAD, FAR_1, FAR_2}},
      {"levels 2-3 with one single: guard 1", LONE_1M, "", "", none, {0, 2, 0, 5, 1}, 100, 11, 1,
       {HEAD, FAR_1, FAR_2}},
      {"a dora single keeps the shanten only", LONE_1M, "", "",
       [] { ai_analysis.shape_dora_single = 1; }, {1, 1, 0, 5, 1}, 100, 11, 1,
       {HEAD, FAR_1, FAR_2}},
      {"... in the full band only", LONE_1M, "", "", [] { ai_analysis.shape_dora_single = 1; },
       {1, 1, 0, 4, 1}, 101, 11, 1, {HEAD, FAR_1, FAR_2}},
      {"a dora 3 beside a run 5 6 7 keeps the shanten only", "3m567m1p789p234s11z+9s", "", "2m",
       none, {1, 1, 0, 5, 1}, 100, 11, 11, {HEAD, FAR_1, FAR_2}},
      {"... a plain 3 does not", "3m567m1p789p234s11z+9s", "", "", none, {1, 1, 0, 5, 1}, 101, 11,
       11, {HEAD, FAR_1, FAR_2}},
  };
  for (const rule_case& c : cases) check(c);
}

TEST_F(AiTest, Rule100DoraVetoesAndQuads) {
  const rule_case cases[] = {
      {"a loose 4 beside a live dora 3 is skipped, its line stays", "4p9s234m567m111z222z", "",
       "2p",
       [] {
         // 4p is made the loosest, yet at guard 2 the live dora beside it vetoes it; the 9s goes
         // with sub 12 and DORA_NEAR comes first.
         ai_analysis.connect_of[slot_of(14)] = 5;
         ai_analysis.shape_single = 2;
       },
       {0, 2, 0, 5, 1}, 100, 12, 29, {DORA_NEAR, HEAD, FAR_1, FAR_2}},
      {"... and stays when nothing is chosen", "4p234m567m111z22z33z", "", "2p",
       [] { ai_analysis.shape_single = 2; }, {0, 2, 0, 5, 1}, 0, 0, 0, {DORA_NEAR}},
      {"... a dora 3 whose copies are all known is no reason", "4p234m567m111z22z33z", "", "2p",
       [] {
         ai_analysis.shape_single = 2;
         // Code 13 is 3p; with all four copies known the dora beside the 4p is no longer live, so
         // the 4p goes and no veto line is written.
         ai_analysis.seen_self[13] = 4;
       },
       {0, 2, 0, 5, 1}, 100, 12, 14, {HEAD, FAR_1, FAR_2}},
      {"... at level 1 the 4 goes", "4p234m567m111z22z33z", "", "2p", none, {0, 1, 0, 5, 1}, 100,
       11, 14, {HEAD, FAR_1, FAR_2}},
      {"level 3: a live dora two up with nothing three up", "1m234p567p111z222z+4z", "", "2m",
       [] { ai_analysis.shape_single = 2; }, {0, 3, 0, 5, 1}, 0, 0, 0, {DORA_NEAR}},
      {"... level 2 lets it go", "1m234p567p111z222z+4z", "", "2m",
       [] { ai_analysis.shape_single = 2; }, {0, 2, 0, 5, 1}, 100, 12, 1, {HEAD, FAR_1, FAR_2}},
      {"a guard refuses a dora candidate", LONE_1M, "", "9m", none, {0, 1, 0, 5, 1}, 0, 0, 0, {}},
      {"a loose quad is a candidate", "1111m678p234s567s4z", "", "", none, PLAIN, 100, 10, 1,
       {HEAD, FAR_1, FAR_2}},
      {"... except in situation 1", "1111m678p234s567s4z", "", "",
       [] { ai_analysis.block_count = 5; }, {0, 0, 1, 5, 1}, 0, 0, 0, {}},
      {"a slot below the best acceptance is passed over with mode 1", "1m678m456p789p234s+9s", "",
       "", [] { ai_analysis.ukeire_after[0] = 19; }, {1, 0, 0, 5, 1}, 101, 10, 29,
       {HEAD, FAR_1, FAR_2}},
  };
  // The last case shows mode 1 skipping slot 0 (acceptance 19 below the best 20) and choosing the
  // 9s with reason 101.
  for (const rule_case& c : cases) check(c);
}

}  // namespace
