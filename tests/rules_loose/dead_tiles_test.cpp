// Rules 110, 120 and 130: tiles whose neighbours are gone, walls, dead and scarce waits.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rules_loose.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using lines_t = std::vector<std::string>;

// Seat 1 analysed with no plan, every tile discardable, six blocks.
void table(const char* h) {
  // The hand is loaded and analysed before the fields below are set, so these fixed values take
  // the place of what analyze(1) wrote. Every row then starts from six blocks and shanten 2,
  // whatever its tiles.
  hand(1, h);
  analyze(1);
  seat(1).ai_yaku = AI_YAKU_NONE;
  // A code is discardable when is_tile_code accepts it and 0 otherwise, so the codes between suits
  // stay 0. A row that wants a tile kept clears its entry in its tweak, as "a tile the plan keeps
  // stays" does for code 21.
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = is_tile_code(t) ? 1 : 0;
  // Both block counts start at 6. Rule 120's situation 2 reads block_count_raw, and 5 there
  // refuses it. Rules 120 and 130 read block_count, and 4 there refuses row 16 and rule 130's
  // situation 1.
  ai_analysis.block_count = 6;
  ai_analysis.block_count_raw = 6;
  // Shanten 2 is the plain case; rule 130's rows lower it to 1 to show that near tenpai only a
  // fully dead wait counts.
  ai_analysis.shanten_best = 2;
}

// n copies of t visible on the table (the seat knows them and its own).
void visible(int32_t t, int32_t n) {
  // Both counts are set so the rule sees the same copies whichever one it reads: the public count
  // is n, and the seat's own count adds the copies in its hand. For "12m..." with visible(1, 2),
  // seen_public[1] is 2 and seen_self[1] is 3, because the hand holds one 1m.
  seen_public[t] = n;
  ai_analysis.seen_self[t] = n + ai_analysis.tehai_count[t];
}

// The slot an expected decision names is whatever ai_test::first_slot gives for t in seat 1's
// hand, so no row writes slot numbers by hand.
int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// Builds {reason, sub, slot, tile} in that order. chosen(110, 10, 29) is the 9s of "a 9 with every
// 8 visible"; the rows use codes 1 to 9 for characters, 11 to 19 for circles and 21 to 29 for
// bamboo.
decision chosen(int32_t reason, int32_t sub, int32_t t) { return {reason, sub, slot_of(t), t}; }

// A tile code and how many of its copies are visible, handed to visible().
struct visible_tile {
  int32_t t, n;
};
// One table row: the hand, the visible counts, an optional setup step, the expected decision, and
// the explanation lines expected for seat 1.
struct rule_case {
  const char* name;
  const char* hand;
  std::vector<visible_tile> seen;
  void (*tweak)();
  int32_t reason, sub, tile;  // tile 0: nothing chosen
  lines_t want_lines;
};

template <class F>
void check(const rule_case& c, F call) {
  // The table is reset first, so rivers, dora, flags and analysis from an earlier row do not reach
  // this one.
  reset_table();
  table(c.hand);
  // Visible counts go in before the tweak, so a tweak can still overwrite any count or analysis
  // field they touched.
  for (const visible_tile& v : c.seen) visible(v.t, v.n);
  // A null tweak is accepted; the rows pass none instead.
  if (c.tweak != nullptr) c.tweak();
  // A row with tile 0 expects no decision, and its reason and sub are not read. Otherwise the slot
  // is looked up in the hand now on the table.
  const decision want = c.tile == 0 ? decision{} : chosen(c.reason, c.sub, c.tile);
  // Decision and lines come from the same call. In these tables, each row that expects no decision
  // also expects no lines.
  EXPECT_EQ(want, decide(1, call)) << c.name;
  EXPECT_EQ(c.want_lines, lines(1)) << c.name;
}

// No-op setup for rows that need nothing beyond the hand and the visible counts.
void none() {}

// ---- Rule 110 ----

const std::string DEAD_2 = "・2が枯れているので、優先的に捨ててしまう";
const std::string DEAD_8 = "・8が枯れているので、優先的に捨ててしまう";
const std::string DEAD_SIDES = "・左右の牌が枯れているので、優先的に捨ててしまう";
const std::string DEAD_3 = "・3が枯れているので、優先的に捨ててしまう";
const std::string DEAD_7 = "・7が枯れているので、優先的に捨ててしまう";
// Written with subs 110 and 120 on a 4 whose tiles out to its suji partner are dead: dead 3s and
// 6s give 110, dead 2s and 5s give 120.
const std::string DEAD_TO_SUJI = "・左右のスジ牌までの牌が枯れているので、優先的に捨てる";

TEST_F(AiTest, Rule110DeadNeighbours) {
  // Sub 10 marks a tile whose neighbours are dead. A dead-sided tile nearer an edge wins over one
  // nearer the centre, whatever the slots, and both neighbours dead beats a suji test. A 1p counts
  // the rank below it as gone without looking at 9m, so a dead 2p alone makes the 1p go.
  const rule_case cases[] = {
      {"a 1 with every 2 visible, a 3 beside it or not", "13m456p789p111z22z+5s", {{2, 4}}, none,
       110, 10, 1, {DEAD_2}},
      {"a 9 with every 8 visible", "9s456p789p111z222z3z", {{28, 4}}, none, 110, 10, 29,
       {DEAD_8}},
      {"a 5 between dead 4s and 6s", "5p123m789m111z222z3z", {{14, 4}, {16, 4}}, none, 110, 10,
       15, {DEAD_SIDES}},
      {"... after every dead-sided tile nearer an edge, whatever the slots", "5p123m789m111z22z3z+9s",
       {{14, 4}, {16, 4}, {28, 4}}, none, 110, 10, 29, {DEAD_8}},
      {"a 4 with dead 3s and 6s: the first suji test", "4p123m789m111z222z3z", {{13, 4}, {16, 4}},
       none, 110, 110, 14, {DEAD_TO_SUJI}},
      {"a 4 with dead 2s and 5s: the second", "4p123m789m111z222z3z", {{12, 4}, {15, 4}}, none,
       110, 120, 14, {DEAD_TO_SUJI}},
      {"a 1 with dead 3s", "1s456p789p111z222z3z", {{23, 4}}, none, 110, 110, 21, {DEAD_3}},
      {"an 8 with dead 7s", "8s456p789p111z222z3z", {{27, 4}}, none, 110, 110, 28, {DEAD_7}},
      {"a 2 with dead 3s", "2s456p789p111z222z3z", {{23, 4}}, none, 110, 120, 22, {DEAD_3}},
      {"a 9 with dead 7s", "9s456p789p111z222z3z", {{27, 4}}, none, 110, 120, 29, {DEAD_7}},
      {"both neighbours dead goes before a suji test nearer the edge", "1s5p456m789m111z22z3z",
       {{23, 4}, {14, 4}, {16, 4}}, none, 110, 10, 15, {DEAD_SIDES}},
      {"a quad counts as held once", "1111s456p789p111z2z", {{22, 4}}, none, 110, 10, 21,
       {DEAD_2}},
      {"a pair does not", "11s456p789p111z22z3z", {{22, 4}}, none, 0, 0, 0, {}},
      {"three visible copies are not dead", "1s456p789p111z222z3z", {{22, 3}}, none, 0, 0, 0, {}},
      {"a tile the plan keeps stays", "1s456p789p111z222z3z", {{22, 4}},
       [] { ai_analysis.may_discard[21] = 0; }, 0, 0, 0, {}},
      {"a folding seat stands aside", "1s456p789p111z222z3z", {{22, 4}},
       [] { seat(1).ai_flag = 10; }, 0, 0, 0, {}},
      {"so does a seven-pairs plan", "1s456p789p111z222z3z", {{22, 4}},
       [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }, 0, 0, 0, {}},
      {"and a thirteen-orphans plan", "1s456p789p111z222z3z", {{22, 4}},
       [] { seat(1).ai_yaku = AI_YAKU_KOKUSHI; }, 0, 0, 0, {}},
      {"the end of a suit counts as gone, never the next suit's tile", "9m1p456s789s111z22z3z",
       {{12, 4}}, none, 110, 10, 11, {DEAD_2}},
  };
  // Rule 110 takes one argument, and every row passes 0.
  for (const rule_case& c : cases) check(c, [] { ai_rule_110_dead_neighbours(0); });
}

// ---- Rule 120 ----

const std::string WALL_1 = "・1枚所持の1。壁があるため、順子にならないので捨ててしまう";
const std::string WALL_9 = "・1枚所持の9。壁があるため、順子にならないので捨ててしまう";
const std::string WALL_2 = "・1枚所持の2。壁があるため、順子にしにくいので捨ててしまう";
const std::string WALL_8 = "・1枚所持の8。壁があるため、順子にしにくいので捨ててしまう";
const std::string WALL_NEXT = "・隣に壁があるため、順子にしにくいので捨ててしまう";
const std::string NO_3_FOR_1 = "・3の待ち牌がないので、1を捨ててしまう";
const std::string NO_3_FOR_2 = "・3の待ち牌がないので、2を捨ててしまう";
const std::string NO_7_FOR_8 = "・7の待ち牌がないので、8を捨ててしまう";
const std::string NO_7_FOR_9 = "・7の待ち牌がないので、9を捨ててしまう";
const std::string NO_2_FOR_1 = "・2の待ち牌がないので、1を捨ててしまう";
const std::string NO_8_FOR_9 = "・8の待ち牌がないので、9を捨ててしまう";
// Follows the dead-wait line of rows 6 to 9, 12 and 13. Row 6 writes DANGER_LOW in its place when
// two of the tile's own copies are visible.
const std::string DANGER_WIDE = "　単騎やシャンポンで待たれている可能性はある";
const std::string DANGER_LOW = "　低いながらも単騎で待たれている可能性はある";
const std::string PEIKOU_PENCHAN = "・待ち牌がないので、一盃口はあきらめペンチャン部分を落とす";
const std::string PEIKOU_KANCHAN = "・待ち牌がないので、一盃口はあきらめ、カンチャン部分を落とす";
const std::string PENCHAN_3_LAST = "・3の待ち牌が残り1枚しかないので、ペンチャンを落としてしまう";
const std::string PENCHAN_3_TWO = "・3の待ち牌が残り2枚なので、ペンチャンを落としてしまう";
const std::string PENCHAN_7_LAST = "・7の待ち牌が残り1枚しかないので、ペンチャンを落としてしまう";
const std::string KANCHAN_2_LAST = "・2の待ち牌が残り1枚しかないので、1を落としてしまう";
const std::string KANCHAN_2_TWO = "・2の待ち牌が残り2枚なので、1を落としてしまう";
const std::string KANCHAN_8_LAST = "・8の待ち牌が残り1枚しかないので、9を落としてしまう";

struct call120 {
  // The three arguments of rules 120 and 130, in the order the calls pass them.
  int32_t dora_guard, seen_threshold, situation_mode;
};

TEST_F(AiTest, Rule120Rows) {
  struct row_case {
    rule_case c;
    call120 g;
  };
  // Detail codes add up. Each row has its base sub; guard 1 adds 1 when the tile is no dora (920
  // becomes 921); the situation adds its number times 1000. The last row, row 1 in situation 2
  // with guard 1, gives 2000 + 910 + 1 = 2911. Under guard 1, a dora 8 or a red five that row 5
  // would take is refused instead.
  const row_case cases[] = {
      {{"row 1: a lone 1 behind a wall of 3s", "1m456p789p444z222z3z", {{3, 4}}, none, 120, 910,
        1, {WALL_1}},
       {0, 4, 0}},
      {{"row 1: ... or of 2s", "1m456p789p444z222z3z", {{2, 4}}, none, 120, 910, 1, {WALL_1}},
       {0, 4, 0}},
      {{"row 2: a lone 9 behind a wall of 7s", "9m456p789p444z222z3z", {{7, 4}}, none, 120, 990,
        9, {WALL_9}},
       {0, 4, 0}},
      {{"row 3: a lone 2 beside a wall of 4s", "2s456p789p444z222z3z", {{24, 4}}, none, 120, 920,
        22, {WALL_2}},
       {0, 4, 0}},
      {{"row 4: a lone 8 beside a wall of 6s writes 920 too", "8s456p789p444z222z3z", {{26, 4}},
        none, 120, 920, 28, {WALL_8}},
       {0, 4, 0}},
      {{"row 4: ... or of 9s, with the guard when the 8 is no dora", "8s456p789p444z222z3z",
        {{29, 4}}, none, 120, 921, 28, {WALL_8}},
       {1, 4, 0}},
      {{"row 4: a dora 8 stays under the guard", "8s456p789p444z222z3z", {{29, 4}},
        [] { ai_analysis.dora_value[28] = 1; }, 0, 0, 0, {}},
       {1, 4, 0}},
      {{"row 4: ... and goes without it", "8s456p789p444z222z3z", {{29, 4}},
        [] { ai_analysis.dora_value[28] = 1; }, 120, 920, 28, {WALL_8}},
       {0, 4, 0}},
      {{"row 5: a lone 5 beside a wall", "0p123m789m444z222z3z", {{16, 4}}, none, 120, 950, 15,
        {WALL_NEXT}},
       {0, 4, 0}},
      {{"row 5: the guard refuses the red five", "0p123m789m444z222z3z", {{16, 4}}, none, 0, 0,
        0, {}},
       {1, 4, 0}},
      {{"row 3 takes a red five that is no dora (only row 5 refuses it)", "2s0p789p444z222z3z",
        {{24, 4}}, none, 120, 921, 22, {WALL_2}},
       {1, 4, 0}},
      {{"row 6: a 1 when every 3 is known, a 2 beside it or not", "12m456p789p444z22z3z",
        {{3, 4}}, none, 120, 10, 1, {NO_3_FOR_1, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 6: with two of its own copies visible, the low danger line", "12m456p789p444z22z3z",
        {{3, 4}, {1, 2}}, none, 120, 10, 1, {NO_3_FOR_1, DANGER_LOW}},
       {0, 4, 0}},
      {{"row 7: a 2 whose 3 is all known", "112m456p789p444z22z", {{3, 4}}, none, 120, 20, 2,
        {NO_3_FOR_2, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 8: an 8 whose 7 is all known", "899s456p789p444z22z", {{27, 4}}, none, 120, 80, 28,
        {NO_7_FOR_8, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 9: a 9 whose 7 is all known", "889s456p789p444z22z", {{27, 4}}, none, 120, 90, 29,
        {NO_7_FOR_9, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 10: 1 1 2 2 3 with every 3 known", "11223m456p789p444z", {{3, 3}}, none, 120, 120, 2,
        {PEIKOU_PENCHAN}},
       {0, 4, 0}},
      {{"row 11: its mirror", "78899s456p789p444z", {{27, 3}}, none, 120, 180, 28,
        {PEIKOU_PENCHAN}},
       {0, 4, 0}},
      {{"row 12: a quad of 1s whose 2s are all known", "1111m456p789p444z2z", {{2, 4}}, none, 120,
        210, 1, {NO_2_FOR_1, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 13: a quad of 9s", "9999m456p789p444z2z", {{8, 4}}, none, 120, 290, 9,
        {NO_8_FOR_9, DANGER_WIDE}},
       {0, 4, 0}},
      {{"row 14: 1 1 2 3 3 with every 2 known", "11233m456p789p444z", {{2, 3}}, none, 120, 330, 3,
        {PEIKOU_KANCHAN}},
       {0, 4, 0}},
      {{"row 15: its mirror", "77899s456p789p444z", {{28, 3}}, none, 120, 370, 27,
        {PEIKOU_KANCHAN}},
       {0, 4, 0}},
      {{"row 16: a penchan whose 3 has one copy left", "12m456p789p444z22z3z", {{3, 3}}, none,
        120, 410, 1, {PENCHAN_3_LAST}},
       {0, 3, 0}},
      {{"row 16 at threshold 2: two left", "12m456p789p444z22z3z", {{3, 2}}, none, 120, 410, 1,
        {PENCHAN_3_TWO}},
       {0, 2, 0}},
      {{"row 16: not at threshold 4", "12m456p789p444z22z3z", {{3, 3}}, none, 0, 0, 0, {}},
       {0, 4, 0}},
      {{"row 16: not with four blocks", "12m456p789p444z22z3z", {{3, 3}},
        [] { ai_analysis.block_count = 4; }, 0, 0, 0, {}},
       {0, 3, 0}},
      {{"row 16: a dora 2 keeps the penchan", "12m456p789p444z22z3z", {{3, 3}},
        [] { ai_analysis.dora_value[2] = 1; }, 0, 0, 0, {}},
       {0, 3, 0}},
      {{"row 17: its mirror", "89s456p789p444z22z3z", {{27, 3}}, none, 120, 490, 29,
        {PENCHAN_7_LAST}},
       {0, 3, 0}},
      {{"row 18: an edge kanchan whose 2 has one copy left", "13m456p789p444z22z3z", {{2, 3}},
        none, 120, 510, 1, {KANCHAN_2_LAST}},
       {0, 3, 0}},
      {{"row 18 at threshold 2", "13m456p789p444z22z3z", {{2, 2}}, none, 120, 510, 1,
        {KANCHAN_2_TWO}},
       {0, 2, 0}},
      {{"row 18: a lone 5 beside the kanchan refuses it", "135m456p789p444z22z", {{2, 3}}, none,
        0, 0, 0, {}},
       {0, 3, 0}},
      {{"row 18: so does 3 3 4 5 5", "133455m456p789p11z", {{2, 3}}, none, 0, 0, 0, {}},
       {0, 3, 0}},
      {{"row 19: its mirror", "79s456p789p444z22z3z", {{28, 3}}, none, 120, 590, 29,
        {KANCHAN_8_LAST}},
       {0, 3, 0}},
      {{"the passes go in order: a wall before a dead wait in an earlier slot",
        "12m9s456p789p444z22z", {{3, 4}, {27, 4}}, none, 120, 990, 29, {WALL_9}},
       {0, 4, 0}},
      {{"the situation and the guard go into the detail", "1m456p789p444z222z3z", {{3, 4}}, none,
        120, 2911, 1, {WALL_1}},
       {1, 4, 2}},
  };
  // Each row passes its call120 fields straight to rule 120.
  for (const row_case& c : cases)
    check(c.c, [&] { ai_rule_120_kabe_dead_machi(c.g.dora_guard, c.g.seen_threshold,
                                                 c.g.situation_mode); });
}

// A lone 1 behind a wall of 3s, for the gates.
constexpr const char* WALLED_1 = "1m456p789p444z333z6z";

TEST_F(AiTest, Rule120Gates) {
  struct gate_case {
    rule_case c;
    call120 g;
  };
  // At threshold 2 the rule stops from the twelfth discard, and for an open hand, a value set, or
  // a tanyao or flush plan; threshold 3 ignores the open hand. At threshold 4 a pair plan, ai_flag
  // 13 or 20, and the fifteenth discard still stop it. Situation 1 needs a tenpai choice, and
  // situation 2 needs more than five raw blocks.
  const gate_case cases[] = {
      {{"threshold 2: not from the twelfth discard", WALLED_1, {{3, 4}},
        [] { river(1, "1z 2z 3z 4z 5z 6z 7z 1z 2z 3z 4z 5z"); }, 0, 0, 0, {}},
       {0, 2, 0}},
      {{"threshold 2: the eleventh is fine", WALLED_1, {{3, 4}},
        [] { river(1, "1z 2z 3z 4z 5z 6z 7z 1z 2z 3z 4z"); }, 120, 910, 1, {WALL_1}},
       {0, 2, 0}},
      {{"threshold 2: not with an open hand", WALLED_1, {{3, 4}}, [] { seat(1).naki_open = 1; },
        0, 0, 0, {}},
       {0, 2, 0}},
      {{"threshold 2: not with a value set", WALLED_1, {{3, 4}},
        [] { ai_analysis.yakuhai_sets = 1; }, 0, 0, 0, {}},
       {0, 2, 0}},
      {{"threshold 2: not for open tanyao", WALLED_1, {{3, 4}},
        [] { seat(1).ai_yaku = AI_YAKU_TANYAO; }, 0, 0, 0, {}},
       {0, 2, 0}},
      {{"threshold 2: not for a flush", WALLED_1, {{3, 4}},
        [] { seat(1).ai_yaku = AI_YAKU_SOMETE; }, 0, 0, 0, {}},
       {0, 2, 0}},
      {{"threshold 3: the open hand does not matter", WALLED_1, {{3, 4}},
        [] { seat(1).naki_open = 1; }, 120, 910, 1, {WALL_1}},
       {0, 3, 0}},
      {{"a pair plan stands aside", WALLED_1, {{3, 4}}, [] { seat(1).ai_yaku = AI_YAKU_TOITOI; },
        0, 0, 0, {}},
       {0, 4, 0}},
      {{"an open chanta of five blocks below threshold 4", WALLED_1, {{3, 4}},
        [] {
          seat(1).ai_yaku = AI_YAKU_CHANTA;
          seat(1).naki_open = 1;
          ai_analysis.block_count = 5;
        },
        0, 0, 0, {}},
       {0, 3, 0}},
      {{"... goes on at threshold 4", WALLED_1, {{3, 4}},
        [] {
          // Same setup as the row before; only seen_threshold differs. An open chanta of five
          // blocks is refused at 3 and taken at 4.
          seat(1).ai_yaku = AI_YAKU_CHANTA;
          seat(1).naki_open = 1;
          ai_analysis.block_count = 5;
        },
        120, 910, 1, {WALL_1}},
       {0, 4, 0}},
      {{"a folding seat stands aside", WALLED_1, {{3, 4}}, [] { seat(1).ai_flag = 13; }, 0, 0, 0,
        {}},
       {0, 4, 0}},
      {{"so does formal tenpai", WALLED_1, {{3, 4}}, [] { seat(1).ai_flag = 20; }, 0, 0, 0, {}},
       {0, 4, 0}},
      {{"and the fifteenth discard", WALLED_1, {{3, 4}},
        [] { river(1, "1z 2z 3z 4z 5z 6z 7z 1z 2z 3z 4z 5z 6z 7z 1z"); }, 0, 0, 0, {}},
       {0, 4, 0}},
      {{"situation 1 without a tenpai choice", WALLED_1, {{3, 4}}, none, 0, 0, 0, {}}, {0, 4, 1}},
      {{"situation 2 with no more than five raw blocks", WALLED_1, {{3, 4}},
        [] { ai_analysis.block_count_raw = 5; }, 0, 0, 0, {}},
       {0, 4, 2}},
  };
  // Each row passes its call120 fields straight to rule 120.
  for (const gate_case& c : cases)
    check(c.c, [&] { ai_rule_120_kabe_dead_machi(c.g.dora_guard, c.g.seen_threshold,
                                                 c.g.situation_mode); });
}

// Situations 1 and 2 over an earlier choice: the 5p chosen before, with its line.
TEST_F(AiTest, Rule120ReplacesAnEarlierChoice) {
  // The earlier rule's line stays first in the lines, whether or not rule 120 replaces that
  // choice.
  const std::string EARLIER = "・テンパイ";
  struct replace_case {
    // Which reason stood before, the tenpai table values, the call, and whether rule 120's 1m
    // should take the place of the earlier 5p.
    const char* name;
    int32_t earlier_reason;
    int32_t yaku_state, han_max;
    call120 g;
    bool replaced;
  };
  // Situation 1 replaces only a tenpai choice, only at threshold 4, and only while yaku_state is
  // below 2. Situation 2 also replaces another rule's choice, and a tenpai choice even with
  // yaku_state 2 and han_max 3.
  const replace_case cases[] = {
      {"a tenpai choice with no yaku, threshold 4", AI_REASON_TENPAI, 0, 1, {0, 4, 1}, true},
      {"... with a yaku on some waits", AI_REASON_TENPAI, 1, 1, {0, 4, 1}, true},
      {"... with a yaku on every wait it stays", AI_REASON_TENPAI, 2, 1, {0, 4, 1}, false},
      {"situation 1 at threshold 3 never chooses", AI_REASON_TENPAI, 0, 1, {0, 3, 1}, false},
      {"... nor at threshold 2", AI_REASON_TENPAI, 0, 1, {0, 2, 1}, false},
      {"situation 1 does not replace another rule's choice", 800, 0, 1, {0, 4, 1}, false},
      {"situation 2 replaces another rule's choice", 800, 0, 1, {0, 4, 2}, true},
      {"situation 2 replaces a tenpai choice at threshold 4", AI_REASON_TENPAI, 2, 3, {0, 4, 2},
       true},
  };
  for (const replace_case& c : cases) {
    reset_table();
    table("1m5p789p444z222z33z+9s");
    visible(3, 4);
    // Only entry 0 of the tenpai table is set; its yaku_state and han_max are what the rows vary.
    ai_tenpai_table[0].yaku_state = c.yaku_state;
    ai_tenpai_table[0].han_max = c.han_max;
    // The turn is opened before the earlier choice is written, so its slot, reason, sub 7 and line
    // stand as a decision already made in this turn.
    begin_decision(1);
    seat_tehai[1].discard_slot = slot_of(15);
    ai_reason = c.earlier_reason;
    ai_reason_sub = 7;
    ai_explain_add(1, EARLIER.c_str());
    // Called directly, not through decide, so the earlier choice stays unless the rule overwrites
    // it; last_decision reads whichever one holds.
    ai_rule_120_kabe_dead_machi(c.g.dora_guard, c.g.seen_threshold, c.g.situation_mode);
    const decision kept{c.earlier_reason, 7, slot_of(15), 15};
    // With guard 0, the detail is the situation times 1000 plus 910: 1910 in situation 1 and 2910
    // in situation 2.
    const decision replaced = chosen(120, c.g.situation_mode * 1000 + 910, 1);
    EXPECT_EQ(c.replaced ? replaced : kept, last_decision(1)) << c.name;
    lines_t want{EARLIER};
    // Rule 120 appends its line after the earlier one only when it replaces the choice.
    if (c.replaced) want.push_back(WALL_1);
    EXPECT_EQ(want, lines(1)) << c.name;
  }
}

// ---- Rule 130 ----

const std::string KANCHAN_DEAD = "・隣のカンチャン待ちが枯れているので、捨ててしまう";
const std::string KANCHAN_ONE = "・隣のカンチャン待ちが残り1枚なので、見切りをつけ捨てる";
const std::string KANCHAN_TWO = "・隣のカンチャン待ちが残り2枚と少ないので、優先的に捨てる";

TEST_F(AiTest, Rule130DeadKanchanWaits) {
  struct case130 {
    rule_case c;
    call120 g;  // dora_guard, seen_threshold, situation_mode
  };
  // Subs here: the situation times 1000, plus 10 for the 9, plus 1 when guard 1 meets a tile that
  // is no dora. The 9 in situation 1 gives 1010, and the 3 under guard 1 gives 1. The seen count
  // must equal the threshold, so 4 copies at threshold 3 are refused. Near tenpai only 4 copies
  // count, and then they are taken at any threshold.
  const case130 cases[] = {
      {{"a single 1 whose 2 is dead", "1m456p789p111z222z3z", {{2, 4}}, none, 130, 0, 1,
        {KANCHAN_DEAD}},
       {0, 4, 0}},
      {{"a single 9 whose 8 is dead: the mirror", "9s456p789p111z222z3z", {{28, 4}}, none, 130,
        1010, 29, {KANCHAN_DEAD}},
       {0, 4, 1}},
      {{"a single 3 whose 4 has one copy left", "3m456p789p111z222z3z", {{4, 3}}, none, 130, 1,
        3, {KANCHAN_ONE}},
       {1, 3, 0}},
      {{"a single 4 whose 5 has two left", "4s456p789p111z222z3z", {{25, 2}}, none, 130, 0, 24,
        {KANCHAN_TWO}},
       {0, 2, 0}},
      {{"the count must be the threshold", "1m456p789p111z222z3z", {{2, 4}}, none, 0, 0, 0, {}},
       {0, 3, 0}},
      {{"a tile two ranks towards the edge refuses it", "13m456p789p111z22z3z", {{4, 4}}, none,
        0, 0, 0, {}},
       {0, 4, 0}},
      {{"a 5 is never a candidate", "5m456p789p111z222z3z", {{6, 4}}, none, 0, 0, 0, {}},
       {0, 4, 0}},
      {{"edge first: the 9 before the 3 in an earlier slot", "3m9s456p789p111z22z3z",
        {{4, 4}, {28, 4}}, none, 130, 10, 29, {KANCHAN_DEAD}},
       {0, 4, 0}},
      {{"near tenpai only a dead wait counts", "1m456p789p111z222z3z", {{2, 3}},
        [] { ai_analysis.shanten_best = 1; }, 0, 0, 0, {}},
       {0, 3, 0}},
      {{"... and is taken whatever the threshold, with its own line", "1m456p789p111z222z3z",
        {{2, 4}}, [] { ai_analysis.shanten_best = 1; }, 130, 0, 1, {KANCHAN_DEAD}},
       {0, 2, 0}},
      {{"situation 1 with four blocks stands aside", "1m456p789p111z222z3z", {{2, 4}},
        [] { ai_analysis.block_count = 4; }, 0, 0, 0, {}},
       {0, 4, 1}},
      {{"the guard refuses a dora", "1m456p789p111z222z3z", {{2, 4}},
        [] { ai_analysis.dora_value[1] = 1; }, 0, 0, 0, {}},
       {1, 4, 0}},
  };
  // Each row passes its call fields to rule 130 in call order.
  for (const case130& c : cases)
    check(c.c, [&] { ai_rule_130_dead_kanchan_machi(c.g.dora_guard, c.g.seen_threshold,
                                                    c.g.situation_mode); });
}

}  // namespace
