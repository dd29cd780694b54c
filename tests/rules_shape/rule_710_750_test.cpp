// Rules 710 (the far tile of 0, 1, 0, 1, 2, 1, 0) and 750 (the middle of 1, 2, 1).
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/settings.h"
#include "tests/rules_shape/rule_700_760_table.h"

namespace {

using namespace ai_test;
using namespace shape_test;

// Wraps the rule so each test gets its outcome as a comparable decision; the lambda captures the
// four arguments by value, and decide is given 1, the same index the tests pass to lines and seat.
decision rule_710(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [=] {
    ai_rule_710_counts_0101210(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// Same wrapper for rule 750, which takes no edge band.
decision rule_750(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode) {
  return decide(1, [=] {
    ai_rule_750_counts_121_drop_middle(shanten_mode, dora_guard, situation_mode);
  });
}

// ---- Rule 710 ----

const std::string F1 = "・0,1,0,1,2,1,0 の形。ドラが絡まないのであれば";
const std::string F2 = "　待ちが悪い塔子があるなら、離れた方を捨て両面待ちになるのを期待";
const std::string F3 = "　他の塔子の待ちが良いなら、2の箇所を捨て3面待ちになるのを期待";

TEST_F(AiTest, Rule710TakesTheFarTileWithItsLines) {
  struct row {
    const char* name;
    const char* hand;
    int32_t edge_band;
    int32_t tile;  // 0: no choice
    int32_t sub;
    lines_t want;
  };
  // Far 1 and far 9 expect only F1 and F2, while far 2, far 7 and far 3 also expect F3. Rows
  // ending in 1 expect sub 1 and rows ending in 9 or 7 expect sub 11. Band 1 turns down the far 2
  // that band 5 takes, yet still takes the far 1 from the same kind of hand.
  const row rows[] = {
      {"a far 1", "13445m789p111s555z", 5, 1, 1, {F1, F2}},
      {"a far 2", "24556m789p111s555z", 5, 2, 1, {F1, F2, F3}},
      {"a far 9", "56679m789p111s555z", 5, 9, 11, {F1, F2}},
      {"a far 7", "34457m789p111s555z", 5, 7, 11, {F1, F2, F3}},
      {"a far 3 beside a held 1", "135667m789p111s55z", 5, 0, 0, {}},
      {"a far 3", "35667m789p111s555z", 5, 3, 1, {F1, F2, F3}},
      {"a far 3 beside three 2s", "22235667m789p111s", 5, 3, 1, {F1, F2, F3}},
      {"a far 2 is outside band 1", "24556m789p111s555z", 1, 0, 0, {}},
      {"a far 1 is inside it", "13445m789p111s555z", 1, 1, 1, {F1, F2}},
      {"a triplet beyond the run", "13445666m789p111s", 5, 1, 1, {F1, F2}},
      {"a single beyond the run", "134456m789p111s55z", 5, 0, 0, {}},
  };
  for (const row& r : rows) {
    // Each row starts from a reset table, so no row sees the hand or written lines of the row
    // before it.
    reset_table();
    // counts takes blocks, pairs and shanten in that order, as the situation rows pass them: here
    // five blocks, one pair, one-shanten.
    open_table(r.hand, [] { counts(5, 1, 1); });
    // A tile of 0 means NO_CHOICE is expected; otherwise the decision must carry reason 710, the
    // row's sub and tile. The rule runs with shanten_mode 1, dora_guard 1 and situation 0.
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(710, r.sub, r.tile), rule_710(1, 1, 0, r.edge_band))
        << r.name;
    // Lines are checked on no-choice rows too, where nothing may be written.
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule710EdgeStepGivesUpATileOfThePair) {
  open_table("12235m789p111s555z", [] { counts(5, 1, 1); });
  EXPECT_EQ(chose(710, 2901, 2), rule_710(0, 1, 2, 1));
  EXPECT_EQ(lines_t{}, lines(1));
  reset_table();
  open_table("57889m789p111s555z", [] { counts(5, 1, 1); });
  EXPECT_EQ(chose(710, 910, 8), rule_710(0, 0, 0, 5));
  // A dora 2 is refused with the guard, and nothing else fits.
  reset_table();
  // The fourth argument is the dora input; the comment above reads "1m" as making the 2 a dora.
  open_table("12235m789p111s555z", [] { counts(5, 1, 1); }, "1m");
  EXPECT_EQ(NO_CHOICE, rule_710(0, 1, 2, 5));
  EXPECT_EQ(chose(710, 2900, 2), rule_710(0, 0, 2, 5));
}

TEST_F(AiTest, Rule710SituationGatesAndCodes) {
  struct row {
    const char* name;
    int32_t situation_mode, edge_band;
    int32_t blocks, pairs, shanten;
    bool far_tile_best;  // false: the far 1 has less than the best acceptance
    int32_t reason;      // 0: no choice
  };
  const row rows[] = {
      {"three blocks", 0, 5, 3, 1, 1, true, 0},
      {"situation 0, the argument's shanten_mode not read", 0, 5, 4, 0, 2, false, 710},
      {"situation 1", 1, 5, 5, 1, 1, false, 710},
      {"situation 1 at two-shanten", 1, 5, 5, 1, 2, true, 0},
      {"situation 1 without a pair", 1, 5, 5, 0, 1, true, 0},
      {"situation 2", 2, 2, 4, 0, 2, true, 710},
      {"situation 3, band 5", 3, 5, 5, 1, 1, true, 711},
      {"situation 3, band 5 asks the best acceptance", 3, 5, 5, 1, 1, false, 0},
      {"situation 3, band 2", 3, 2, 4, 1, 1, false, 710},
      {"situation 3, six blocks", 3, 5, 6, 1, 1, true, 0},
      {"situation 3, no pair", 3, 5, 5, 0, 1, true, 0},
      {"situation 3, two-shanten", 3, 5, 5, 1, 2, true, 0},
      {"situation 4", 4, 5, 4, 1, 2, false, 710},
      {"situation 4 without a pair", 4, 5, 4, 0, 1, true, 0},
      {"situation 5", 5, 2, 5, 1, 2, true, 711},
      {"situation 5 asks the best acceptance", 5, 2, 5, 1, 2, false, 0},
      {"situation 5 with four blocks", 5, 2, 4, 1, 1, true, 0},
      {"situation 5 without a pair", 5, 2, 6, 0, 1, true, 0},
  };
  for (const row& r : rows) {
    reset_table();
    open_table("13445m789p111s555z", [&r] {
      counts(r.blocks, r.pairs, r.shanten);
      // Marks tile 1 as below the best acceptance, the case that far_tile_best false describes.
      if (!r.far_tile_best) below_best_ukeire(1);
    });
    // The expected sub is situation_mode times 1000, with tile 1. For example, situation 3 with
    // band 5 expects chose(711, 3000, 1). The guard passed is 0, so no trailing 1 is added.
    const decision want = r.reason == 0 ? NO_CHOICE : chose(r.reason, r.situation_mode * 1000, 1);
    // Situation 3 with band 5 wants the best acceptance, while band 2 takes the 1 without it under
    // reason 710.
    EXPECT_EQ(want, rule_710(1, 0, r.situation_mode, r.edge_band)) << r.name;
  }
}

// ---- Rule 750 ----

const std::string NEAR_A_1 = "・0,0,1,2,1,0,1,1,0,0 の形、1,2,1 の真ん中を落とす";
const std::string NEAR_A_2 = "　早い段階で順子と両面待ちの形に決めてしまって問題ないことが多い";
// NEAR_A lines go with the shape below a ryanmen (tile 4, sub 1101), and NEAR_B lines go with the
// mirrored shape (tile 6, sub 1111).
const std::string NEAR_B_1 = "・0,0,1,1,0,1,2,1,0,0 の形、1,2,1 の真ん中を落とす";
const std::string NEAR_B_2 = "　早い段階で両面待ちと順子の形に決めてしまって問題ないことが多い";

TEST_F(AiTest, Rule750Situation1WritesItsLines) {
  struct row {
    const char* name;
    const char* hand;
    const char* dora;
    int32_t blocks;
    int32_t below_best;  // a tile with less than the best acceptance, 0 none
    int32_t dora_guard;
    int32_t tile;  // 0: no choice
    int32_t sub;
    lines_t want;
  };
  const row rows[] = {
      {"1, 2, 1 below a ryanmen", "344578m789p111s55z", "", 5, 0, 1, 4, 1101, {NEAR_A_1, NEAR_A_2}},
      {"no guard", "344578m789p111s55z", "", 5, 0, 0, 4, 1100, {NEAR_A_1, NEAR_A_2}},
      {"four blocks", "344578m789p111s55z", "", 4, 0, 1, 0, 0, {}},
      {"the 1 held beyond it", "1344578m789p111s5z", "", 5, 0, 1, 0, 0, {}},
      {"the 9 held: the window wants it empty", "3445789m789p111s5z", "", 5, 0, 1, 0, 0, {}},
      {"always the best acceptance", "344578m789p111s55z", "", 5, 4, 1, 0, 0, {}},
      {"a dora 4", "344578m789p111s55z", "3m", 5, 0, 1, 0, 0, {}},
      {"a pair of 9s beyond the high end is no veto", "122356m99m111p55z7z", "", 5, 0, 1, 2,
       1101, {NEAR_A_1, NEAR_A_2}},
      {"mirrored: 1, 2, 1 above a ryanmen", "235667m789p111s55z", "", 5, 0, 1, 6, 1111,
       {NEAR_B_1, NEAR_B_2}},
      {"mirrored: the 9 held", "2356679m789p111s5z", "", 5, 0, 1, 0, 0, {}},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand, [&r] {
      counts(r.blocks, 1, 1);
      // Only a nonzero below_best marks a tile, so 0 leaves every tile at the best acceptance.
      if (r.below_best != 0) below_best_ukeire(r.below_best);
    }, r.dora);
    // Situation 1 reports reason 751, not 750, and guard 0 turns sub 1101 into 1100.
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(751, r.sub, r.tile), rule_750(0, r.dora_guard, 1))
        << r.name;
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule750StandsAsideForPairPlansAndIsolatedSingles) {
  // Each pair-based yaku set on seat 1 must block the rule in both situation 1 and situation 0;
  // the yaku value is printed on failure.
  for (int32_t yaku : {AI_YAKU_CHIITOI, AI_YAKU_TOITOI, AI_YAKU_SUUANKOU, AI_YAKU_ROUTOU}) {
    reset_table();
    open_table("344578m789p111s55z", [yaku] {
      counts(5, 1, 1);
      seat(1).ai_yaku = yaku;
    });
    EXPECT_EQ(NO_CHOICE, rule_750(1, 1, 1)) << yaku;
    EXPECT_EQ(NO_CHOICE, rule_750(1, 1, 0)) << yaku;
  }
  // A lone 5p with 3p, 4p, 6p and 7p empty stops every situation.
  reset_table();
  open_table("3445m5p789s111s55z", [] { counts(6, 2, 1); });
  // The loop leaves out situation 2; every other listed situation must give no choice.
  for (int32_t situation : {0, 1, 3, 4, 5, 6})
    EXPECT_EQ(NO_CHOICE, rule_750(1, 1, situation)) << situation;
  // The 7p held two away: no longer isolated.
  reset_table();
  open_table("3445m57p789s111s5z", [] { counts(6, 2, 1); });
  // Adding the 7p gives reason 750, sub 1, tile 4 at shanten_mode 0 and situation 0.
  EXPECT_EQ(chose(750, 1, 4), rule_750(0, 1, 0));
}

TEST_F(AiTest, Rule750BorderVetoesOnlyInSituation0) {
  struct row {
    const char* name;
    const char* hand;
    int32_t situation_mode;
    int32_t blocks, pairs;
    int32_t tile;  // 0: no choice
    int32_t reason, sub;
  };
  // Situations 3, 4 and 6 take the 4 with sub situation times 1000 plus 1, for example 4001. A
  // held 1 or 7 beside 3, 4, 4, 5 stops only situation 0.
  const row rows[] = {
      {"a bare 3, 4, 4, 5", "3445m789p111s555z6z", 0, 5, 1, 4, 750, 1},
      {"the 1 held beyond it", "13445m789p111s555z", 0, 5, 1, 0, 0, 0},
      {"the 7 held beyond it", "34457m789p111s555z", 0, 5, 1, 0, 0, 0},
      {"situation 3 takes it with the 1", "13445m789p111s555z", 3, 6, 1, 4, 750, 3001},
      {"situation 4 takes it with the 7", "34457m789p111s555z", 4, 5, 2, 4, 750, 4001},
      {"situation 6 takes it with the 1", "13445m789p111s555z", 6, 5, 1, 4, 750, 6001},
      {"situation 3 with five blocks", "3445m789p111s555z6z", 3, 5, 1, 0, 0, 0},
      {"situation 4 with one pair", "3445m789p111s555z6z", 4, 5, 1, 0, 0, 0},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand, [&r] { counts(r.blocks, r.pairs, 1); });
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(r.reason, r.sub, r.tile),
              rule_750(0, 1, r.situation_mode))
        << r.name;
    // None of these cases may write lines, whether or not a tile is chosen.
    EXPECT_EQ(lines_t{}, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule750Scans) {
  struct row {
    const char* name;
    const char* hand;
    int32_t blocks, pairs;
    int32_t tile;  // 0: no choice
    int32_t sub;
  };
  // Subs by scan: 101 for scan 1 and 111 mirrored, 21 for scan 3, 201 for scan 4 and 211 mirrored,
  // and 301 for scan 5. In scans 1 and 3 a pair is what lets the tile go; scan 5 needs six blocks.
  const row rows[] = {
      {"scan 1: 1, 2, 1 beside a ryanmen", "233467m789p111s55z", 5, 1, 3, 101},
      {"scan 1: beside 1, 2, 1 with a pair", "2334566m7m111s555z", 5, 1, 3, 101},
      {"scan 1: beside 1, 2, 1 without a pair", "2334566m7m111s555z", 5, 0, 0, 0},
      {"scan 1: the 9 held beyond it", "2334679m789p111s5z", 5, 1, 0, 0},
      {"scan 1 mirrored", "346778m789p111s55z", 5, 1, 7, 111},
      {"scan 3: beside a triplet with a pair", "1223444m789p111s5z", 5, 1, 2, 21},
      {"scan 3: without a pair", "1223444m789p111s5z", 5, 0, 0, 0},
      {"scan 4: a triplet inside 1, 3, 2, 1", "3444556m789p111s5z", 5, 1, 4, 201},
      {"scan 4: a pair at 2", "223444556m111s55z", 5, 1, 4, 201},
      {"scan 4: pairs at 2 and 7", "22344455677m111s", 5, 1, 0, 0},
      {"scan 4: a triplet at 2 and a pair at 7", "222344455677m11s", 5, 1, 0, 0},
      {"scan 4 mirrored", "4556667m789p111s5z", 5, 1, 6, 211},
      {"scan 5: six blocks", "3445666m789p111s5z", 6, 0, 4, 301},
      {"scan 5: five blocks", "3445666m789p111s5z", 5, 0, 0, 0},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand, [&r] { counts(r.blocks, r.pairs, 1); });
    // Every scan runs at shanten_mode 0, guard 1 and situation 0, with reason 750.
    EXPECT_EQ(r.tile == 0 ? NO_CHOICE : chose(750, r.sub, r.tile), rule_750(0, 1, 0)) << r.name;
  }
}

TEST_F(AiTest, Rule750Situations5And6) {
  auto run = [](const char* hand, int32_t blocks, int32_t pairs, int32_t shanten,
                const std::function<void()>& more) {
    reset_table();
    // counts runs before more, so a case's own settings override what counts leaves behind.
    open_table(hand, [&] {
      counts(blocks, pairs, shanten);
      // A null more is skipped, so callers can pass nullptr when nothing extra is set.
      if (more) more();
    });
  };
  // Situation 5 works with the best acceptance and writes 751.
  run("3445m678p111s555z7z", 4, 1, 1, [] { ai_analysis.shape_single = 0; });
  EXPECT_EQ(chose(751, 5001, 4), rule_750(0, 1, 5));
  // Marking the 4 below the best acceptance stops situation 5.
  run("3445m678p111s555z7z", 4, 1, 1, [] { below_best_ukeire(4); });
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 5));
  // Four blocks only at one-shanten.
  run("3445m678p111s555z7z", 4, 1, 2, nullptr);
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 5));
  // A penchan with its far side free.
  run("3445m678p111s555z7z", 5, 1, 1, [] { ai_analysis.shape_penchan_far = 1; });
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 5));
  // One pair at one-shanten: a bare 2, 0, 1 elsewhere stops it, not with two pairs.
  run("3445m668p111s555z7z", 4, 1, 1, nullptr);
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 5));
  // The same 2, 0, 1 hand with five blocks and two pairs is no longer stopped.
  run("3445m668p111s555z7z", 5, 2, 1, nullptr);
  EXPECT_EQ(chose(751, 5001, 4), rule_750(0, 1, 5));
  // ... and a bare 2, 1 only while a single stands somewhere.
  run("3445m667p13s555z77z", 4, 1, 1, nullptr);
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 5));
  run("3445m667p13s555z77z", 4, 1, 1, [] { ai_analysis.shape_single = 0; });
  EXPECT_EQ(chose(751, 5001, 4), rule_750(0, 1, 5));
  // Situation 6: without a pair, a compound or a run joined to a partial set it stands aside.
  auto bare = [] {
    ai_analysis_record& a = ai_analysis;
    // Zeroes every compound and joined-run field, so situation 6's pair test sees only what a case
    // sets.
    a.shape_112 = a.shape_211111 = a.shape_112111 = a.shape_1111_far = a.shape_1111111_far = 0;
    a.shape_103_open = a.shape_13_open = a.shape_1301_far = 0;
    a.shape_212 = a.shape_122 = a.shape_1211 = a.shape_11111 = 0;
  };
  run("3445m678p111s555z7z", 5, 0, 1, bare);
  EXPECT_EQ(NO_CHOICE, rule_750(1, 1, 6));
  run("3445m678p111s555z7z", 5, 0, 1, [&] {
    bare();
    // A single compound field set with no pair is enough; at shanten_mode 1 this gives reason 751,
    // sub 6001.
    ai_analysis.shape_212 = 1;
  });
  EXPECT_EQ(chose(751, 6001, 4), rule_750(1, 1, 6));
  run("3445m678p111s555z7z", 5, 1, 1, bare);
  // With a pair and shanten_mode 0 the reason is 750 instead, still with sub 6001.
  EXPECT_EQ(chose(750, 6001, 4), rule_750(0, 1, 6));
  run("3445m678p111s555z7z", 4, 1, 2, bare);
  // Four blocks at two-shanten gives no choice in situation 6.
  EXPECT_EQ(NO_CHOICE, rule_750(0, 1, 6));
}

}  // namespace
