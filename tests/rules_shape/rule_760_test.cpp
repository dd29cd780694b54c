// Rule 760: a run of four (nobetan) gives up an end to leave a run.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/settings.h"
#include "tests/rules_shape/rule_700_760_table.h"

namespace {

using namespace ai_test;
using namespace shape_test;

const std::string NOBE = "・牌効率を重視し、延べ単騎の形を順子にする";
const std::string KEEP = "　3面子か両面待ちに変化が期待できるので、できるだけ残す";
const std::string DORA_NEAR = "　ノベ単騎の隣にドラの受け入れがある";
const std::string SWAP = "　ドラを引いてきたら、入れ替えることができる形で捨てる";
const std::string FIVE = "　5ブロック以上は、ドラが絡まないなら見切っても構わない";

decision rule_760(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [=] {
    ai_rule_760_nobetan_to_shuntsu(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// No compound shape and no run joined to a partial set, so that the gates read only what a
// case sets.
void plain_shapes() {
  ai_analysis_record& a = ai_analysis;
  a.shape_112 = a.shape_211111 = a.shape_112111 = a.shape_1111_far = a.shape_1111111_far = 0;
  a.shape_103_open = a.shape_13_open = a.shape_1301_far = 0;
  a.shape_212 = a.shape_122 = a.shape_1211 = a.shape_11111 = 0;
}

// Seat 1's hand, opened, with plain shapes and the given counts; then `more`.
void table(const char* hand, int32_t blocks, int32_t pairs, const char* dora = "",
           const char* river2 = "", const std::function<void()>& more = nullptr) {
  reset_table();
  open_table(hand, [&] {
    plain_shapes();
    counts(blocks, pairs, 1);
    if (more) more();
  }, dora, river2);
}

TEST_F(AiTest, Rule760FirstMatcherStepsAndTheCompoundLowering) {
  // 1, 2, 3, 4 with 6, 7 and 5, 8 empty: the 1 with the line.
  table("123467m111p999p55z", 5, 1);
  EXPECT_EQ(chose(761, 941, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{NOBE}, lines(1));
  // Without the best acceptance the 1 is refused; the same shape then gives its 4.
  table("123467m111p999p55z", 5, 1, "", "", [] { below_best_ukeire(1); });
  EXPECT_EQ(chose(761, 941, 4), rule_760(1, 1, 0, 5));
  // Two compound shapes lower shanten_mode to 0: the 1 goes, code 760.
  table("123467m111p999p55z", 5, 1, "", "", [] {
    below_best_ukeire(1);
    ai_analysis.shape_112 = 1;
    ai_analysis.shape_13_open = 1;
  });
  EXPECT_EQ(chose(760, 941, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{NOBE}, lines(1));
  // One is not enough.
  table("123467m111p999p55z", 5, 1, "", "", [] {
    below_best_ukeire(1);
    ai_analysis.shape_112 = 1;
  });
  EXPECT_EQ(chose(761, 941, 4), rule_760(1, 1, 0, 5));
  // With the 8 held the shape falls to step 33 (a run of three beside the four).
  table("1234678m111p999p5z", 5, 1);
  EXPECT_EQ(chose(761, 501, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
}

TEST_F(AiTest, Rule760MatcherTable) {
  struct row {
    const char* name;
    const char* hand;
    int32_t blocks, pairs;
    int32_t tile;  // 0: no choice
    int32_t reason, sub;
    lines_t want;
  };
  const row rows[] = {
      {"step 3", "123466m111p999p55z", 5, 1, 1, 761, 961, {}},
      {"step 4: shanten_mode 0 with a pair", "12346778m111p99p5z", 5, 1, 1, 760, 901, {}},
      {"step 6: a triplet two beyond, five blocks", "1234666m111p99p55z", 5, 1, 1, 761, 701,
       {NOBE}},
      {"four blocks: step 16 (the red 5 unseen)", "1234666m111p99p55z", 4, 1, 1, 761, 1,
       {NOBE, KEEP, DORA_NEAR, SWAP}},
      {"step 8: shanten_mode 1 with five blocks", "112233455m111p99p", 5, 1, 4, 761, 781, {}},
      {"step 10", "1234667m111p99p55z", 5, 1, 1, 761, 941, {}},
      {"step 1 mirrored", "346789m111p999p55z", 5, 1, 9, 761, 951, {NOBE}},
  };
  for (const row& r : rows) {
    table(r.hand, r.blocks, r.pairs);
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(r.reason, r.sub, r.tile), rule_760(1, 1, 0, 5))
        << r.name;
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule760SituationGates) {
  struct row {
    const char* name;
    int32_t shanten_mode, situation_mode;
    int32_t blocks, pairs, shanten, singles;
    bool compound;  // a run joined to a partial set (fails the pair test)
    int32_t reason;  // 0: no choice
  };
  const row rows[] = {
      {"situation 1", 1, 1, 5, 0, 1, 0, false, 761},
      {"situation 1: no pair at shanten_mode 0", 0, 1, 5, 0, 1, 0, false, 0},
      {"situation 1: a run joined to a partial set", 0, 1, 5, 0, 1, 0, true, 760},
      {"situation 1: a pair", 0, 1, 5, 1, 1, 0, false, 760},
      {"situation 2: four blocks at one-shanten", 1, 2, 4, 1, 1, 0, false, 761},
      {"situation 2: four blocks at two-shanten", 1, 2, 4, 1, 2, 0, false, 0},
      {"situation 2: five blocks at two-shanten", 1, 2, 5, 1, 2, 0, false, 761},
      {"situation 3: five blocks", 1, 3, 5, 1, 1, 0, false, 0},
      {"situation 3: six blocks", 1, 3, 6, 1, 1, 0, false, 761},
      {"situation 4: one pair", 1, 4, 5, 1, 1, 0, false, 0},
      {"situation 4: two pairs", 1, 4, 5, 2, 1, 0, false, 761},
      {"situation 4: four blocks", 1, 4, 4, 2, 1, 0, false, 0},
      {"situation 5 works with shanten_mode 1", 0, 5, 5, 0, 1, 0, false, 761},
      {"situation 5: a single", 0, 5, 5, 0, 1, 1, false, 0},
      {"situation 5: two-shanten", 0, 5, 5, 0, 2, 0, false, 0},
      {"situation 5: four blocks", 0, 5, 4, 0, 1, 0, false, 0},
  };
  for (const row& r : rows) {
    table("123467m111p999p55z", r.blocks, r.pairs, "", "", [&r] {
      counts(r.blocks, r.pairs, r.shanten);
      ai_analysis.shape_single = r.singles;
      if (r.compound) ai_analysis.shape_212 = 1;
    });
    const decision want =
        r.reason == 0 ? NO_CHOICE : chose(r.reason, r.situation_mode * 1000 + 941, 1);
    EXPECT_EQ(want, rule_760(r.shanten_mode, 1, r.situation_mode, 5)) << r.name;
  }
}

TEST_F(AiTest, Rule760IipeikouShapes) {
  const std::string fix = "・他に頭があるため、一盃口を確定させてしまう";
  // 1, 2, 2, 3, 3, 4, 4 with 5 and 6 empty and another pair.
  table("1223344m111p99p55z", 5, 2);
  EXPECT_EQ(chose(761, 801, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{fix}, lines(1));
  // A closed hand takes it without the best acceptance.
  table("1223344m111p99p55z", 5, 2, "", "", [] { below_best_ukeire(1); });
  EXPECT_EQ(chose(761, 801, 1), rule_760(1, 1, 0, 5));
  // With the 4 a dora step 11 passes it by.
  table("1223344m111p99p55z", 5, 2, "3m");
  EXPECT_NE(801, rule_760(1, 1, 0, 5).sub);
  // Without another pair steps 11 to 13 do not run.
  table("1223344m111p99p55z", 5, 0);
  EXPECT_NE(801, rule_760(1, 1, 0, 5).sub);
  // An open hand keeps the acceptance test.
  reset_table();
  melds(1, "pon 7z");
  open_table("1223344m99p55z", [] {
    plain_shapes();
    counts(5, 2, 1);
    below_best_ukeire(1);
  });
  EXPECT_NE(801, rule_760(1, 1, 0, 5).sub);
  reset_table();
  melds(1, "pon 7z");
  open_table("1223344m99p55z", [] {
    plain_shapes();
    counts(5, 2, 1);
  });
  EXPECT_EQ(chose(761, 801, 1), rule_760(1, 1, 0, 5));
  // Step 12: 1, 1, 2, 2, 3, 3, 4 gives its 4; mirrored, 6, 7, 7, 8, 8, 9, 9 its 6.
  table("1122334m111p99p55z", 5, 2);
  EXPECT_EQ(chose(761, 821, 4), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  table("6778899m111p99p55z", 5, 2);
  EXPECT_EQ(chose(761, 831, 6), rule_760(1, 1, 0, 5));
  // Step 13: 2, 3, 3, 4, 4, 5, 5 (1 and 6 empty) gives the 2; mirrored 5, 5, 6, 6, 7, 7, 8 the 8.
  table("2334455m111p99p55z", 5, 2);
  EXPECT_EQ(chose(761, 841, 2), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{"・1,2,2,2 の形、他に頭がある場合は、一盃口を確定させる"}, lines(1));
  table("5566778m111p99p55z", 5, 2);
  EXPECT_EQ(chose(761, 851, 8), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{"・2,2,2,1 の形、他に頭がある場合は、一盃口を確定させる"}, lines(1));
  // ... not with a dora beside it, nor with a single two beyond the pairs.
  table("2334455m111p99p55z", 5, 2, "4m");
  EXPECT_NE(841, rule_760(1, 1, 0, 5).sub);
  table("23344557m111p99p5z", 5, 2);
  EXPECT_NE(841, rule_760(1, 1, 0, 5).sub);
  table("2334455777m111p5z", 5, 2);
  EXPECT_EQ(chose(761, 841, 2), rule_760(1, 1, 0, 5));  // a triplet there does not veto
}

TEST_F(AiTest, Rule760FourRunScansAndTheirLines) {
  // Step 16: 1, 2, 3, 4 with the 5 a dora still to come: four lines, five from situation 2.
  table("1234m111p999p555z7z", 5, 1, "4m", "0m");
  EXPECT_EQ(chose(761, 1, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP, DORA_NEAR, SWAP}), lines(1));
  EXPECT_EQ(chose(761, 2001, 1), rule_760(1, 1, 2, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP, DORA_NEAR, SWAP, FIVE}), lines(1));
  // ... or its red copy unseen.
  table("1234m111p999p555z7z", 5, 1);
  EXPECT_EQ(chose(761, 1, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP, DORA_NEAR, SWAP}), lines(1));
  // Without such a 5 step 17 takes the 1 with two lines (three from situation 2).
  table("1234m111p999p555z7z", 5, 1, "", "0m");
  EXPECT_EQ(chose(761, 1, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP}), lines(1));
  EXPECT_EQ(chose(761, 2001, 1), rule_760(1, 1, 2, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP, FIVE}), lines(1));
  // A triplet of 6s beyond does not veto.
  table("1234666m111p999p5z", 4, 1, "", "0m");
  EXPECT_EQ(chose(761, 1, 1), rule_760(1, 1, 0, 5));
  // Without the best acceptance the 1 is refused; the 4 is the mirrored end at the last distance.
  table("1234m111p999p555z7z", 5, 1, "", "0m", [] { below_best_ukeire(1); });
  EXPECT_EQ(chose(761, 11, 4), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP}), lines(1));
  table("1234m111p999p555z7z", 5, 1, "", "0m", [] {
    below_best_ukeire(1);
    below_best_ukeire(4);
  });
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  // 6, 7, 8, 9 with the 9 lacking the best acceptance: the 6 at the last distance, by step 17,
  // or by step 18 while the red 5 is unseen (step 17's veto, not step 18's).
  table("6789m111p999p555z7z", 5, 1, "", "0m", [] { below_best_ukeire(9); });
  EXPECT_EQ(chose(761, 1, 6), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP}), lines(1));
  table("6789m111p999p555z7z", 5, 1, "", "", [] { below_best_ukeire(9); });
  EXPECT_EQ(chose(761, 21, 6), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{NOBE, KEEP}), lines(1));
  // A dora 2 inside the run: step 20, which looks for dora only at the run's far two tiles.
  table("1234m111p999p555z7z", 5, 1, "1m", "0m");
  EXPECT_EQ(chose(761, 61, 1), rule_760(1, 1, 0, 5));
  // A dora 4 at the far end: step 22.
  table("1234m111p999p555z7z", 5, 1, "3m", "0m");
  EXPECT_EQ(chose(761, 101, 1), rule_760(1, 1, 0, 5));
}

TEST_F(AiTest, Rule760Situation1CutsTheDistanceLoops) {
  // A run 2-5 (1 and 6 empty): step 17 takes the 2 at distance 1.
  table("2345m111p999p555z7z", 5, 1, "", "0m");
  EXPECT_EQ(chose(761, 1, 2), rule_760(1, 1, 0, 5));
  table("2345m111p999p555z7z", 5, 1, "", "0m");
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 1, 5));
  // Step 14's first distance is the 4 of 1, 2, 3, 4 beside 6, 6, 7 with the 1 a dora.
  table("1234667m111p99p55z", 5, 2, "9m");
  EXPECT_EQ(chose(761, 1111, 4), rule_760(1, 1, 1, 5));
  // An open tanyao hand called with band 1 reads band 2.
  table("2345m111p999p555z7z", 5, 1, "", "0m");
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 1));
  reset_table();
  melds(1, "chi 6s");
  open_table("2345m456p22s77z", [] {
    plain_shapes();
    counts(5, 1, 1);
    seat(1).ai_yaku = AI_YAKU_TANYAO;
  }, "", "0m");
  EXPECT_EQ(chose(761, 1, 2), rule_760(1, 1, 0, 1));
  rule.kuitan = 0;
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 1));
}

TEST_F(AiTest, Rule760FiveBlockAndRunOfThreeSteps) {
  // Step 23 with exactly five blocks and one pair.
  table("122234m111p99p555z", 5, 1);
  EXPECT_EQ(chose(761, 501, 1), rule_760(1, 1, 0, 5));
  table("122234m111p99p555z", 6, 1);
  EXPECT_NE(501, rule_760(1, 1, 0, 5).sub);
  table("122234m111p99p555z", 5, 2);
  EXPECT_NE(501, rule_760(1, 1, 0, 5).sub);
  // Step 33: the 1 of 1, 2, 3, 4 beside 6, 7, 8 or 6, 6, 7, 7, 8, 8; not beside 6, 7, 7, 8.
  table("1234667788m111p5z", 6, 1);
  EXPECT_EQ(chose(761, 501, 1), rule_760(1, 1, 0, 5));
  table("12346778m111p555z", 6, 0);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  // Step 34: the 4 of 1, 2, 3, 4 beside 6, 7, 8, when the 1 is a dora step 33 refuses.
  table("1234678m111p999p5z", 6, 0, "9m");
  EXPECT_EQ(chose(761, 521, 4), rule_760(1, 1, 0, 5));
  // Step 35: a run of seven with a dora still to come at its fifth tile.
  table("1234567m111p99p55z", 6, 2, "4m");
  EXPECT_EQ(chose(761, 401, 1), rule_760(1, 1, 0, 5));
  table("1234567m111p99p55z", 6, 2, "4m", "5m 5m 0m");
  EXPECT_NE(401, rule_760(1, 1, 0, 5).sub);
}

TEST_F(AiTest, Rule760Step36Or37OnADora8) {
  // 1 to 7 once each, 8 and 9 empty, a pair elsewhere: with the 8 a dora step 36 and its lines.
  table("1234567m111p99p55z", 6, 2, "7m");
  EXPECT_EQ(chose(761, 461, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ((lines_t{"・ノベ単騎の隣にドラの受け入れがある", SWAP}), lines(1));
  // Every copy of the 8 known: no longer a dora to come, step 37 silently.
  table("1234567m111p99p55z", 6, 2, "7m", "8m 8m 8m 8m");
  EXPECT_EQ(chose(761, 441, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // Without the dora at 8, step 37.
  table("1234567m111p99p55z", 6, 2);
  EXPECT_EQ(chose(761, 441, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // No pair: steps 36 and 37 do not run.
  table("1234567m111p999p5z", 6, 0, "7m");
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  // Triplets at p and q never; one triplet only under shanten_mode 1.
  table("12223334567m99p5z", 6, 1);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  table("12223456 7m111p99p", 6, 1);
  EXPECT_EQ(chose(761, 441, 1), rule_760(1, 1, 0, 5));
  EXPECT_EQ(NO_CHOICE, rule_760(0, 1, 0, 5));
  // Pass b: the triplet at the run's fifth tile.
  table("12345556 7m111p99p", 6, 1);
  EXPECT_EQ(chose(761, 461, 1), rule_760(1, 1, 0, 5));
  // A tile held two beyond the run vetoes it.
  table("1234567 9m111p99p5z", 6, 1);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
}

TEST_F(AiTest, Rule760StopsAtSteps38_39And42) {
  // 2, 3, 4, 5 and a bare pair of 7s: step 40 gives the 2 under shanten_mode 1.
  table("234577m111p999p55z", 6, 2);
  EXPECT_EQ(chose(761, 301, 2), rule_760(1, 1, 0, 5));
  // Step 38: nothing after step 37 under shanten_mode 0.
  EXPECT_EQ(NO_CHOICE, rule_760(0, 1, 0, 5));
  // Step 39: two pairs and 1, 1, 2 (or 8, 9, 9) at a suit's end with the next two ranks empty.
  table("234577m112s111p55z", 6, 2);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  table("234577m899s111p55z", 6, 2);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  table("234577m112s111p55z", 6, 3);
  EXPECT_EQ(chose(761, 301, 2), rule_760(1, 1, 0, 5));
  table("234577m1124s111p5z", 6, 2);
  EXPECT_EQ(chose(761, 301, 2), rule_760(1, 1, 0, 5));
  // The level-3 guard refuses a dora inside the run.
  table("234577m111p999p55z", 6, 2, "3m");
  EXPECT_EQ(chose(761, 301, 2), rule_760(1, 1, 0, 5));
  EXPECT_EQ(NO_CHOICE, rule_760(1, 3, 0, 5));
  // A pair two below the run 4-7: step 40 reads it mirrored and gives the 7; with the 7 a dora
  // step 41 gives the 4.
  table("224567m111p999p55z", 6, 1);
  EXPECT_EQ(chose(761, 311, 7), rule_760(1, 1, 0, 5));
  table("224567m111p999p55z", 6, 1, "6m");
  EXPECT_EQ(chose(761, 321, 4), rule_760(1, 1, 0, 5));
  // Step 43: the 2 of 2, 3, 4, 5, 5, 6, 7 with a pair elsewhere.
  table("2345567m111p99p55z", 6, 2);
  EXPECT_EQ(chose(761, 341, 2), rule_760(1, 1, 0, 5));
  // Step 42: without a pair nothing after step 41.
  table("2345567m111p99p55z", 6, 0);
  EXPECT_EQ(NO_CHOICE, rule_760(1, 1, 0, 5));
  // Step 44: the 1 a dora still to come and the 5 no dora: one of the 5s.
  table("2345567m111p99p55z", 6, 2, "9m");
  EXPECT_EQ(chose(761, 361, 5), rule_760(1, 1, 0, 5));
  // ... a red five passes its dora-value guard.
  table("2340567m111p99p55z", 6, 2, "9m");
  EXPECT_EQ(chose(761, 361, 5), rule_760(1, 1, 0, 5));
}

}  // namespace
