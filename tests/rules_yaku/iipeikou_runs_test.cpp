// Rules 6020-6060: fixing runs (mostly iipeikou) by dropping the one tile too many.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;

// Isolated tiles around each shape, so that only the shape can fit a row.
constexpr const char* FILLER[] = {"9p", "1s", "9s", "1z", "2z", "3z", "4z", "5p"};

// Appends the FILLER tiles in order until the hand holds 14 tiles or all eight are used, so the
// hand's size depends on the shape as tiles() counts it. For example, "4455566m" counts 7, so i
// runs 0 to 6 and adds 9p 1s 9s 1z 2z 3z 4z. "2344556677m" counts 10 and gets only 9p 1s 9s 1z.
// The 5p is reached only by a 6-tile shape such as "112234m".
std::string with_filler(const char* shape) {
  std::string h = shape;
  const size_t n = tiles(shape).size();
  // Both bounds are needed. n + i < 14 stops a long shape at 14 tiles, and i < 8 keeps the index
  // inside FILLER. A shape under 6 tiles therefore leaves the hand short of 14.
  for (size_t i = 0; n + i < 14 && i < 8; i++) h += FILLER[i];
  return h;
}

// One table row. setup may be empty and is then skipped; call is the rule invocation that decide
// runs for SEAT.
struct run_case {
  const char* name;
  const char* shape;  // one suit's shape; FILLER makes up the hand
  std::function<void()> setup;
  std::function<void()> call;
  // check reads only the tile, reason and sub of want.
  decision want;  // tile 0: no choice
  lines_t want_lines;
};

// Each row starts from reset_table, so no flag, plan or figure from an earlier row carries over.
// setup runs after open_table, so whatever it writes stands over what dealing the hand left.
void check(const run_case& c) {
  reset_table();
  open_table(with_filler(c.shape).c_str());
  if (c.setup) c.setup();
  const decision got = decide(SEAT, c.call);
  // When no choice is expected, the lines are not compared; want_lines is left empty in those
  // rows.
  if (c.want.tile == 0) {
    EXPECT_EQ(decision{}, got) << c.name;
    return;
  }
  // The expected value is rebuilt through chosen from want's three fields, so it is compared in
  // the same form the other test files use.
  EXPECT_EQ(chosen(c.want.tile, c.want.reason, c.want.sub), got) << c.name;
  EXPECT_EQ(c.want_lines, lines(SEAT)) << c.name;
}

// Each helper captures the rule's arguments by value and returns a callable for run_case::call.
// Going by the tables, a first argument of 1 yields the reason ending in 1, as with r6020(1)
// giving 6021 and r6020(0) giving 6020.
auto r6020(int32_t m) { return [m] { ai_rule_6020_iipeikou_pair_triplet_pair(m); }; }
auto r6030(int32_t m) { return [m] { ai_rule_6030_iipeikou_plus_one(m); }; }
auto r6040(int32_t m) { return [m] { ai_rule_6040_iipeikou_gap_tile(m); }; }
auto r6050(int32_t m) { return [m] { ai_rule_6050_shape_1233(m); }; }
auto r6060(int32_t m, int32_t s) { return [m, s] { ai_rule_6060_shape_1122(m, s); }; }

// Builds the decision in its field order, with reason and sub first, then -1, then the tile. Only
// the tile, reason and sub feed check.
decision pick(int32_t t, int32_t reason, int32_t sub) { return {reason, sub, -1, t}; }
// Value-initialised, so its tile is 0 and check takes the no-choice branch.
const decision NONE = {};

// This is the second expected line shared by all three 6020 messages.
constexpr const char* FIX = "　対々和系の役を狙わないのであれば、1枚落として一盃口を確定する";

TEST_F(AiTest, Rule6020PairTripletPair) {
  // Returns a setup that fixes the pair count. For example, "5556677m" picks the 5 with toitsu(1)
  // but nothing with toitsu(0), because that row needs another head.
  auto toitsu = [](int32_t n) { return [n] { ai_analysis.toitsu_count = n; }; };
  const lines_t L1 = {"・門前、対子・刻子・対子が繋がっている形", FIX};
  const lines_t L2 = {"・門前、刻子・対子・対子が繋がっている形、他に頭候補がある", FIX};
  const lines_t L3 = {"・門前、対子・対子・刻子が繋がっている形、他に頭候補がある", FIX};
  const run_case cases[] = {
      {"4,4,5,5,5,6,6 first pass", "4455566m", toitsu(0), r6020(1), pick(5, 6021, 0), L1},
      {"4,4,5,5,5,6,6 second pass", "4455566m", toitsu(0), r6020(0), pick(5, 6020, 0), L1},
      {"a 2 held beside", "24455566m", nullptr, r6020(0), NONE, {}},
      {"an 8 held beside", "44555668m", nullptr, r6020(0), NONE, {}},
      {"an all-triplets plan", "4455566m", [] { plan(AI_YAKU_TOITOI, 0); }, r6020(0), NONE, {}},
      {"an open hand", "4455566m", [] { seat_player[SEAT].naki_open = 1; }, r6020(0), NONE, {}},
      {"triplet low, a head elsewhere", "5556677m", toitsu(1), r6020(0), pick(5, 6020, 100), L2},
      {"triplet low, no other head", "5556677m", toitsu(0), r6020(0), NONE, {}},
      {"triplet low, a 3 held", "35556677m", toitsu(1), r6020(0), NONE, {}},
      {"triplet high", "3344555m", toitsu(1), r6020(0), pick(5, 6020, 110), L3},
      {"the triplet is a dora", "4455566m", [] { ai_analysis.dora_value[5] = 1; }, r6020(0), NONE, {}},
  };
  // Every row is checked on its own fresh table.
  for (const run_case& c : cases) check(c);
}

TEST_F(AiTest, Rule6030IipeikouPlusOne) {
  const lines_t L4 = {"・門前、一盃口にドラが1枚くっ付いた形、役牌が確定している",
                      "　一盃口よりドラを優先、ドラを残して2順子を確定する"};
  const lines_t L5 = {"・門前、一盃口に1枚くっ付いた形。一盃口を確定させる"};
  const lines_t L6 = {"・門前、一盃口に順子と1枚くっ付いた形",
                      "　不要な1枚を落として一盃口を確定し、3順子に固定してしまう"};
  const lines_t L7 = {"・門前、一盃口に順子とドラ1枚くっ付いた形、役牌が確定",
                      "　一盃口よりドラを優先する形で、3順子に固定してしまう"};
  // Index 3 is the 3m, the single below the iipeikou in "3445566m". A dora there alone blocks the
  // rule, and it is chosen to keep (sub 100) only once yakuhai_sets is also 1.
  auto dora3 = [] { ai_analysis.dora_value[3] = 1; };
  // Marks the 4m as dora together with a value set, the combination the "near end a dora" row
  // needs to move the choice to the far 7 (sub 320).
  auto dora4_set = [] {
    ai_analysis.dora_value[4] = 1;
    ai_analysis.yakuhai_sets = 1;
  };
  const run_case cases[] = {
      {"a single below", "3445566m", nullptr, r6030(0), pick(3, 6030, 0), L5},
      {"a single above", "4455667m", nullptr, r6030(1), pick(7, 6031, 10), L5},
      // The safe filter: the plan's mark does not matter, another seat's need does.
      {"the plan keeps it", "3445566m", [] { ai_analysis.may_discard[3] = 0; }, r6030(0),
       pick(3, 6030, 0), L5},
      {"another seat needs it", "3445566m", [] { flags(2, &yomi::kikenhai, "3m"); }, r6030(0),
       NONE, {}},
      // The veto cell below is read in the second pass only.
      {"a 1 held, second pass", "13445566m", nullptr, r6030(0), NONE, {}},
      {"a 1 held, first pass", "13445566m", nullptr, r6030(1), pick(3, 6031, 0), L5},
      // A dora beside the iipeikou stays once a value-tile set gives the yaku.
      {"a dora single, a value set", "3445566m", [=] { dora3(); ai_analysis.yakuhai_sets = 1; },
       r6030(0), pick(6, 6030, 100), L4},
      {"a dora single, no value set", "3445566m", dora3, r6030(0), NONE, {}},
      {"2-3 and a single, then iipeikou", "235667788m", nullptr, r6030(0), pick(5, 6030, 200), L5},
      {"a run, then iipeikou", "2344556677m", nullptr, r6030(0), pick(4, 6030, 300), L6},
      // The far end of the same shape when the near end is a dora and a value set stands.
      {"the near end a dora", "2344556677m", dora4_set, r6030(0), pick(7, 6030, 320), L7},
      {"the near end a dora, no value set", "2344556677m",
       [] { ai_analysis.dora_value[4] = 1; }, r6030(0), NONE, {}},
      {"iipeikou, then a run", "4455667899m", nullptr, r6030(0), pick(9, 6030, 340), L6},
      {"a flush plan", "3445566m", [] { plan(AI_YAKU_SOMETE, 0); }, r6030(0), NONE, {}},
      {"an open hand", "3445566m", [] { seat_player[SEAT].naki_open = 1; }, r6030(0), NONE, {}},
  };
  for (const run_case& c : cases) check(c);
}

TEST_F(AiTest, Rule6040IipeikouGapTile) {
  const lines_t L8 = {"・門前、一盃口に間を1つ開けて1枚くっ付いた形",
                      "　不要な1枚を落として、一盃口を確定してしまう"};
  const lines_t L9 = {"・門前、一盃口に順子と1枚くっ付いた形",
                      "　不要な1枚を落として一盃口を確定し、3順子にする"};
  // The first row calls r6040 with 1 and expects reason 6041; every other row uses 0 and the plain
  // 6040.
  const run_case cases[] = {
      {"a 1 below a gap", "1334455m", nullptr, r6040(1), pick(1, 6041, 0), L8},
      {"a 7 held beyond", "13344557m", nullptr, r6040(0), NONE, {}},
      {"a 9 above a gap", "5566779m", nullptr, r6040(0), pick(9, 6040, 10), L8},
      {"a run and a tile inside", "2334556677m", nullptr, r6040(0), pick(3, 6040, 100), L9},
      {"the tile a dora", "1334455m", [] { ai_analysis.dora_value[1] = 1; }, r6040(0), NONE, {}},
      {"a flush plan", "1334455m", [] { plan(AI_YAKU_SOMETE, 0); }, r6040(0), NONE, {}},
  };
  for (const run_case& c : cases) check(c);
}

TEST_F(AiTest, Rule6050Shape1233) {
  // No row expects any explanation lines, so every picking row also checks that lines(SEAT) stays
  // empty.
  const run_case cases[] = {
      {"1,1,2,2,1 from the 2", "2344556m", nullptr, r6050(1), pick(2, 6051, 0), {}},
      {"a 7 held once beyond", "23445567m", nullptr, r6050(0), NONE, {}},
      {"an open hand too", "2344556m", [] { seat_player[SEAT].naki_open = 1; }, r6050(0),
       pick(2, 6050, 0), {}},
      // The second row reads its veto cell beyond the far end, not beside the candidate.
      {"from the other end", "4556678m", nullptr, r6050(0), pick(8, 6050, 10), {}},
      {"a 9 held beside the 7", "34455679m", nullptr, r6050(0), pick(7, 6050, 10), {}},
      {"a 1 held beyond the 3", "13445567m", nullptr, r6050(0), NONE, {}},
      {"1,1,2,1,2,2,1", "2344566778m", nullptr, r6050(0), pick(4, 6050, 100), {}},
  };
  for (const run_case& c : cases) check(c);
}

TEST_F(AiTest, Rule6060Shape1122) {
  // Returns a setup that fixes both pair and block counts, because the 6060 rows turn on them. For
  // example, "234455m" with one head picks the 2 at six blocks but nothing at five.
  auto counts = [](int32_t toitsu, int32_t blocks) {
    return [=] {
      ai_analysis.toitsu_count = toitsu;
      ai_analysis.block_count = blocks;
    };
  };
  // The second argument of r6060 changes the reason in the "six blocks, one head" row, where
  // r6060(1, 1) gives 6061 instead of 6060.
  const run_case cases[] = {
      // 1,1,2,2,3,4 with one head: the shape match, at the kept shanten whatever the pass.
      {"1,1,2,2,3,4", "112234m", counts(1, 5), r6060(1, 0), pick(2, 6060, 901), {}},
      {"6,7,8,8,9,9", "678899m", counts(1, 5), r6060(1, 0), pick(8, 6060, 911), {}},
      {"six blocks, one head: the pass's mode", "234455m", counts(1, 6), r6060(1, 1),
       pick(2, 6061, 0), {}},
      {"three heads: the kept shanten", "234455m", counts(3, 6), r6060(1, 1), pick(2, 6060, 0), {}},
      {"five blocks at the first site", "234455m", counts(1, 5), r6060(1, 1), NONE, {}},
      // The far veto cell counts only at the best-acceptance mode.
      {"a 7 held, best acceptance", "2344557m", counts(1, 6), r6060(1, 0), NONE, {}},
      {"a 7 held, three heads", "2344557m", counts(3, 6), r6060(1, 0), pick(2, 6060, 0), {}},
      {"every 3 in sight", "234455m", [=] { counts(3, 6)(); visible("333m"); }, r6060(0, 0), NONE,
       {}},
      {"an open hand", "234455m", [=] { counts(3, 6)(); seat_player[SEAT].naki_open = 1; },
       r6060(0, 0), NONE, {}},
      // The strict loops keep the best acceptance even at the kept shanten.
      {"1,1,2,1,2,2", "234456677m", counts(3, 6), r6060(0, 0), pick(4, 6060, 800), {}},
      {"the 4 at less acceptance: the 7 of the far end", "234456677m",
       [=] { counts(3, 6)(); acceptance(4, ACCEPTANCE - 1); }, r6060(0, 0), pick(7, 6060, 820), {}},
      {"the 4 and the 7 at less acceptance: the 6 of the middle", "234456677m",
       [=] {
         // The counts closure is called here, not passed, so this row sets three heads and six
         // blocks before lowering acceptance.
         counts(3, 6)();
         acceptance(4, ACCEPTANCE - 1);
         // With both the 4 and the 7 one below ACCEPTANCE, neither end qualifies, and the row
         // expects the middle 6 with sub 840.
         acceptance(7, ACCEPTANCE - 1);
       },
       r6060(0, 0), pick(6, 6060, 840), {}},
  };
  // Same table-driven check as the other rules, one fresh table per row.
  for (const run_case& c : cases) check(c);
}

}  // namespace
