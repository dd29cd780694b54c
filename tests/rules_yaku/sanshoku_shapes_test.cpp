// Rules 20010-20100: dropping what the target run of the three suits does not need.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;

// Honours held once: nothing any rule here reads.
constexpr const char* FILLER[] = {"1z", "2z", "3z", "4z", "5z", "6z", "7z"};

// Appends the honour singles from FILLER, in order, until the hand holds fourteen tiles or all
// seven have been used. So "135m" (three tiles) gains all seven for ten tiles, and "334555m" (six)
// gains seven for thirteen; only a shape of seven or more tiles reaches fourteen. Since each
// honour appears at most once, the padding never forms a pair or a run.
std::string padded(const char* shape) {
  std::string h = shape;
  const size_t n = tiles(shape).size();
  for (size_t i = 0; n + i < 14 && i < 7; i++) h += FILLER[i];
  return h;
}

// Each row is one scenario. The tile ids in the rows put characters at 1-9, circles at 11-19 and
// bamboos at 21-29, so the 9 of circles is 19 and the 3 of bamboos is 23.
struct sanshoku_case {
  const char* name;
  const char* shape;  // padded to fourteen tiles with isolated tiles
  int32_t target;     // the lowest rank of the target run
  std::function<void()> setup;
  std::function<void()> call;
  int32_t tile;  // 0: no choice
  int32_t reason;
  int32_t sub;
  lines_t want_lines;
};

// The table is rebuilt for every row so that nothing leaks between cases. The sanshoku plan and
// one-shanten are set before the row's own setup, so a setup can override either, as the
// two-shanten and tanyao rows do. When tile is 0, only the empty decision is checked; reason, sub
// and the lines are ignored.
void check(const sanshoku_case& c) {
  reset_table();
  open_table(padded(c.shape).c_str());
  plan(AI_YAKU_SANSHOKU, c.target);
  shanten(1);
  if (c.setup) c.setup();
  const decision got = decide(SEAT, c.call);
  if (c.tile == 0) {
    EXPECT_EQ(decision{}, got) << c.name;
    return;
  }
  EXPECT_EQ(chosen(c.tile, c.reason, c.sub), got) << c.name;
  EXPECT_EQ(c.want_lines, lines(SEAT)) << c.name;
}

// Every 20010 row uses these same fixed arguments, so rows differ only in shape, target and setup.
const auto r20010 = [] { ai_rule_20010_sanshoku_ryankanchan(1, 0); };

TEST_F(AiTest, Rule20010Ryankanchan) {
  const lines_t L = {"・リャンカンチャン(0,0,1,0,1,0,1,0,0)の形、イーシャンテン",
                     "　三色同順に不要な方を捨てて、役を確定してしまう"};
  // Worked case: target 3 is the run 3-4-5. Held 1,3,5 leaves the 1 as the spare, so tile 1 with
  // sub 0. For target 5 the spare 9 of circles comes back as tile 19 under reason 20041 and sub
  // 10.
  const sanshoku_case cases[] = {
      {"3-4-5: the 1 of 1,3,5", "135m", 3, nullptr, r20010, 1, 20010, 0, L},
      {"every 4 in sight", "135m", 3, [] { visible("4444m"); }, r20010, 0, 0, 0, {}},
      {"a 9 held too", "1359m", 3, nullptr, r20010, 1, 20010, 0, L},
      {"a 7 held too", "1357m", 3, nullptr, r20010, 0, 0, 0, {}},
      {"another target run", "135m", 4, nullptr, r20010, 0, 0, 0, {}},
      {"two-shanten", "135m", 3, [] { shanten(2); }, r20010, 0, 0, 0, {}},
      {"no sanshoku plan", "135m", 3, [] { plan(AI_YAKU_TANYAO); }, r20010, 0, 0, 0, {}},
      {"less acceptance", "135m", 3, [] { acceptance(1, ACCEPTANCE - 1); }, r20010, 0, 0, 0, {}},
      {"the 1 a dora", "135m", 3, [] { ai_analysis.dora_value[1] = 1; }, r20010, 0, 0, 0, {}},
      // 5-6-7: the 9 of 5,7,9, the high end's own reason, whatever the 6s in sight.
      {"5-6-7: the 9 of 5,7,9", "579p", 5, nullptr, r20010, 19, 20041, 10, L},
      {"every 6 in sight", "579p", 5, [] { visible("6666p"); }, r20010, 19, 20041, 10, L},
      {"a 3 held too", "3579p", 5, nullptr, r20010, 0, 0, 0, {}},
  };
  for (const sanshoku_case& c : cases) check(c);
}

TEST_F(AiTest, Rule20040PairRunPair) {
  const auto call = [] { ai_rule_20040_sanshoku_pair_run_pair(1, 0); };
  // These rows expect no explanation lines. A target of 4 takes the 6 at the run's top with sub
  // 10, where target 3 takes the 3 with sub 0.
  const sanshoku_case cases[] = {
      {"2 1 1 2 from the target rank", "334566m", 3, nullptr, call, 3, 20040, 0, {}},
      {"at three-shanten too", "334566m", 3, [] { shanten(3); }, call, 3, 20040, 0, {}},
      {"ending at the run's top", "334566m", 4, nullptr, call, 6, 20040, 10, {}},
      {"a 1 held below", "1334566m", 3, nullptr, call, 0, 0, 0, {}},
      {"elsewhere than the run", "334566m", 2, nullptr, call, 0, 0, 0, {}},
  };
  for (const sanshoku_case& c : cases) check(c);
}

TEST_F(AiTest, Rule20050TaatsuPair) {
  const lines_t L = {"・搭子と対子が複合した形、リャンシャンテン以内、頭が2つ以上",
                     "　対子になっている部分を捨て、三色同順を定めてしまう"};
  const auto call = [] { ai_rule_20050_sanshoku_taatsu_pair(0, 1); };
  // Builds a setup that fixes two heads and the four shape counters, and it always clears
  // shape_1111_far. A row that needs a bare 1-1-1-1 must therefore set that counter after calling
  // the returned setup.
  auto counts = [](int32_t s21, int32_t s201, int32_t s201_far, int32_t s1212) {
    return [=] {
      ai_analysis.toitsu_count = 2;
      ai_analysis.shape_21 = s21;
      ai_analysis.shape_201 = s201;
      ai_analysis.shape_201_far = s201_far;
      ai_analysis.shape_1212 = s1212;
      ai_analysis.shape_1111_far = 0;
    };
  };
  // The sub tells the shapes apart: 3,3,4 gives 1000, 4,5,5 gives 1010, 3,3,4,5,5,5 gives 1100,
  // 3,3 and a 5 gives 1200, and 3 and 5,5 gives 1210. A 1-2-1-2 counted beside 3,3,4 moves the
  // reason to 20051.
  const sanshoku_case cases[] = {
      {"3,3,4 on 3-4-5", "334m", 3, counts(1, 0, 0, 0), call, 3, 20050, 1000, L},
      {"3,3,4 with a 1-2-1-2 too", "334m", 3, counts(1, 0, 0, 1), call, 3, 20051, 1000, L},
      {"4,5,5 on 3-4-5", "455m", 3, counts(1, 0, 0, 0), call, 5, 20050, 1010, L},
      {"two compounds", "334m", 3, counts(1, 1, 0, 0), call, 0, 0, 0, {}},
      {"two-shanten", "334m", 3, [=] { counts(1, 0, 0, 0)(); shanten(2); }, call, 0, 0, 0, {}},
      {"one head", "334m", 3, [=] { counts(1, 0, 0, 0)(); ai_analysis.toitsu_count = 1; }, call, 0,
       0, 0, {}},
      {"3,3,4,5,5,5", "334555m", 3, counts(0, 0, 0, 0), call, 3, 20050, 1100, L},
      {"3,3,4,5,5,5 beside a bare 1-1-1-1", "334555m", 3,
       [=] { counts(0, 0, 0, 0)(); ai_analysis.shape_1111_far = 1; }, call, 0, 0, 0, {}},
      {"3,3 and a 5", "335m", 3, counts(0, 1, 1, 0), call, 3, 20050, 1200, L},
      {"3 and 5,5", "355m", 3, counts(0, 1, 1, 0), call, 5, 20050, 1210, L},
      {"3,3 and a 5 not free", "335m", 3, counts(0, 1, 0, 0), call, 0, 0, 0, {}},
  };
  for (const sanshoku_case& c : cases) check(c);
}

TEST_F(AiTest, Rule20060Shape211) {
  const lines_t A = {"・三色の対象牌に最大待ち牌数となる 2,1,1 の形がある",
                     "　他に頭がある、イーシャンテン、2枚所持している牌を捨てる"};
  const lines_t B = {"・三色の対象牌に最大待ち牌数となる 1,1,2 の形がある",
                     "　他に頭がある、イーシャンテン、2枚所持している牌を捨てる"};
  const auto call = [] { ai_rule_20060_sanshoku_211_shape(); };
  const auto heads = [] { ai_analysis.toitsu_count = 2; };
  // The less-acceptance row calls heads itself because its lambda replaces the shared setup.
  const sanshoku_case cases[] = {
      {"3,3,4,5", "3345m", 3, heads, call, 3, 20060, 0, A},
      {"2,3,3,4,5: the rank below is not read", "23345m", 3, heads, call, 3, 20060, 0, A},
      {"3,4,5,5", "3455m", 3, heads, call, 5, 20060, 10, B},
      {"one head", "3345m", 3, [] { ai_analysis.toitsu_count = 1; }, call, 0, 0, 0, {}},
      {"less acceptance", "3345m", 3, [=] { heads(); acceptance(3, ACCEPTANCE - 1); }, call, 0, 0,
       0, {}},
  };
  for (const sanshoku_case& c : cases) check(c);
}

TEST_F(AiTest, Rule20100TargetTaatsuPair) {
  const lines_t L = {"・三色の対象部分が搭子と対子が複合した形",
                     "　対子になっている部分を捨て、三色同順を定めてしまう"};
  const auto closed = [] { ai_rule_20100_sanshoku_target_taatsu_pair(0); };
  const auto open = [] { ai_rule_20100_sanshoku_target_taatsu_pair(1); };
  const auto heads = [] { ai_analysis.toitsu_count = 3; };
  // Lays down the given meld and zeroes yakuhai_sets, so only a row that sets it again afterwards
  // sees a value set.
  const auto chi = [](const char* m) {
    return [m] {
      melds(SEAT, m);
      ai_analysis.yakuhai_sets = 0;
    };
  };
  // Closed rows need three heads and an end-of-suit target. 7,7,9 gives tile 17 with sub 0, 8,8,9
  // gives 18 with sub 20, and 1,3,3 gives 23 with sub 10. Without the far tile (the 9 or the 1)
  // there is no choice.
  const sanshoku_case cases[] = {
      {"7,7,9", "779p", 7, heads, closed, 17, 20100, 0, L},
      {"7,7,8 without 9", "778p", 7, heads, closed, 0, 0, 0, {}},
      {"8,8,9", "889p", 7, heads, closed, 18, 20100, 20, L},
      {"7,8,8 without 9", "788p", 7, heads, closed, 0, 0, 0, {}},
      {"1,3,3", "133s", 1, heads, closed, 23, 20100, 10, L},
      {"2,3,3 without 1", "233s", 1, heads, closed, 0, 0, 0, {}},
      {"2,2,3 without 1", "223s", 1, heads, closed, 0, 0, 0, {}},
      {"a middle target run", "334m", 3, heads, closed, 0, 0, 0, {}},
      {"two heads only", "779p", 7, [] { ai_analysis.toitsu_count = 2; }, closed, 0, 0, 0, {}},
      {"a closed hand keeps its dora", "779p", 7, [=] { heads(); ai_analysis.dora_value[17] = 1; },
       closed, 0, 0, 0, {}},
      // Open: that suit's run already called refuses it; another suit's does not.
      {"1,1,2 under a chi of 1-2-3 there", "112s", 1, chi("chi 1s"), open, 0, 0, 0, {}},
      {"1,1,2 under a chi of 1-2-3 elsewhere", "112s", 1, chi("chi 1p"), open, 21, 20100, 0, L},
      {"an open hand may drop a dora", "112s", 1,
       [=] { chi("chi 1p")(); ai_analysis.dora_value[21] = 1; }, open, 21, 20100, 0, L},
      {"an open hand with a value set", "112s", 1,
       [=] { chi("chi 1p")(); ai_analysis.yakuhai_sets = 1; }, open, 0, 0, 0, {}},
      {"the open call on a closed hand", "779p", 7, heads, open, 0, 0, 0, {}},
  };
  for (const sanshoku_case& c : cases) check(c);
}

}  // namespace
