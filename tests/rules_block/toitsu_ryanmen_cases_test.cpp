// The case rows of rule 500: every case b as the tables write it out, against the mirror the
// rule builds from case a, and the cases whose reading departs from the plain row.
#include <utility>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_block/toitsu_ryanmen_cases.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace toitsu_ryanmen;

// Tile lists, letter sums and end vetoes compared as sets (the tables name them in their own
// order), with the W1 and W2 tiles a row leaves to the waits spelt out.
template <class T, class Less>
void sort_n(T* items, int32_t n, Less less) {
  for (int32_t i = 1; i < n; i++)
    for (int32_t j = i; j > 0 && less(items[j], items[j - 1]); j--)
      std::swap(items[j], items[j - 1]);
}
pair_case sorted(pair_case c) {
  if (c.w1_tiles.n == 0) c.w1_tiles = c.wait_tiles;
  if (c.w2_tiles.n == 0) {
    c.w2_tiles = c.wait_tiles;
    c.w2_tiles.at[c.w2_tiles.n++] = 0;
  }
  auto by_value = [](int8_t x, int8_t y) { return x < y; };
  for (offsets* o : {&c.live_tiles, &c.dead_tiles, &c.wait_tiles, &c.w1_tiles, &c.w2_tiles})
    sort_n(o->at, o->n, by_value);
  for (int32_t i = 0; i < c.letter_n; i++)
    if (c.letter[i].a > c.letter[i].b) std::swap(c.letter[i].a, c.letter[i].b);
  sort_n(c.letter, c.letter_n, [](const letter_sum& x, const letter_sum& y) { return x.a < y.a; });
  sort_n(c.end, c.end_n, [](const end_veto& x, const end_veto& y) { return x.at < y.at; });
  return c;
}

// Case b of every stage as the tables give it, written out.
struct written_b {
  int32_t stage;
  pair_case b;
};
const written_b WRITTEN[] = {
    {1, case_row(10).ranks("6 to 8").counts(window("from t-5: 0, 1, 2, 1, 1, 1, 0"))
            .furiten_and_dead("t+1").ends("t-6 held 1|4").kept(-4).waits("t-5, t-2")
            .checks(CHECK_K | CHECK_F | CHECK_P)},
    {2, case_row(70).ranks("2 to 6").counts(window("from t-2: 0, 1, 2, 1, 1, 1, 0"))
            .ends("t-3 held 1|4").kept(-1).waits("t-2, t+1, t+4").two_waits_at(2)
            .checks(CHECK_K | CHECK_W1_AT_EDGE | CHECK_F | CHECK_P)},
    {3, case_row(110).ranks("3+k to 8-k").counts(window("from t-3: 0, 0, 1|4, 2, 0, 0"))
            .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {4, case_row(110).ranks("3+k to 8-k").counts(window("from t-2: 0, 1|4, 2, 0, 0"))
            .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {5, case_row(130).ranks("2+k to 7-k").counts(window("from t-1: 0, 2, 1|4, 0, 0"))
            .live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)},
    {6, case_row(110).ranks("3+k to 8-k").counts(window("from t-3: 0, 0, 1|4, 2, 0, 0"))
            .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {7, case_row(130).ranks("3+k to 8-k").counts(window("from t-2: 0, 1|4, 2, 0"))
            .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {8, case_row(150).ranks("3+k to 7-k").counts(window("from t-3: 0, 0, 1|4, 2, 0, 2, 0"))
            .ends("t+4 held").kept(-1).waits("t-2, t+1").checks(STD)},
    {9, case_row(90).ranks("5+k to 8").counts(window("from t-4: 0, 2, 2, 1, 1, 0"))
            .waits("t-4, t-1").checks(CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P)},
    {10, case_row(90).ranks("4 to 8").counts(window("from t-4: 0, 1, 1, 2, 2, 0"))
             .waits("t-2, t+1").checks(CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P)},
    {11, case_row(90).ranks("5 to 9").counts(window("from t-5: 0, 0, 1, 2, 1, 2, 0"))
             .ends("t+2 held 1|4").kept(-3).waits("t-4, t-1")
             .checks(CHECK_K | CHECK_W1 | CHECK_W2_5 | CHECK_F | CHECK_P)},
    {12, case_row(190).ranks("2+k to 6-k").counts(window("from t-1: 0, 2, 2, 1, 1, 0"))
             .ends("t-2 held 1|4").kept(0).waits("t-1, t+2")
             .checks(CHECK_K | CHECK_W1 | CHECK_F | CHECK_P)},
    {13, case_row(20).ranks("5 to 9").counts(window("from t-5: 0, 1, 1, 1, 1, 2, 0"))
             .ends("t-6 held 1|4; t+2 held 1|4").kept(-1).waits("t-5, t-2, t+1").two_waits_at(9)
             .checks(CHECK_K | CHECK_W1_AT_EDGE | CHECK_F | CHECK_P)},
    {14, case_row(950).ranks("5 to 7").counts(window("from t-5: 0, 1+, 1+, 0, 1, 2, 0, 2|3, 0"))
             .letters("t-4 + t-3 = 2|3").live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {15, case_row(970).ranks("4 to 6").counts(window("from t-4: 0, 1+, 1+, 0, 2, 1, 0, 2|3, 0"))
             .letters("t-3 + t-2 = 2|3").live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)},
    {17, case_row(60).ranks("3 to 7").counts(window("from t-2: 0, 1, 3, 1, 1, 0"))
             .ends("t-3 held 1|4").kept(-1).waits("t-2, t+1")
             .checks(CHECK_K | CHECK_W1 | CHECK_F | CHECK_P)},
    {18, case_row(220).ranks("4 to 8").counts(window("from t-3: 0|2|3, 0, 2, 3, 1, 0"))
             .live("t-2, t+1").ends("t+3 held").kept(-1).waits("t-2, t+1").checks(STD)},
    {19, case_row(230).ranks("2 to 7").counts(window("from t-1: 0, 3, 2, 1, 0"))
             .live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)},
    {20, case_row(220).ranks("5 to 8").counts(window("from t-4: 1, 1, 0, 2, 3, 1, 0"))
             .live("t-2, t+1").ends("t+3 held").kept(-1).waits("t-2, t+1").checks(STD)},
    {21, case_row(220).ranks("3 to 4").counts(window("from t-3: 0|2|3, 0, 2, 3, 1, 0, 1, 1"))
             .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {22, case_row(80).ranks("9").counts(window("from t-6: 0, 0, 1, 2, 1, 1, 1")).kept(-4)
             .waits("t-5, t-2").checks(CHECK_K | CHECK_F | CHECK_P)},
    {23, case_row(320).ranks("3 to 5").counts(window("from t-3: 0, 0, 1, 2, 0, 1, 0, 2"))
             .live("t-2, t+1").ends("t+5 held").kept(-1).waits("t-2, t+1").checks(STD)},
    {24, case_row(340).ranks("2 to 4").counts(window("from t-2: 0, 0, 2, 1, 0, 1, 0, 2"))
             .live("t-1, t+2").ends("t+6 held").kept(+1).waits("t-1, t+2").checks(STD)},
    {25, case_row(420).ranks("3+k to 5").counts(window("from t-2: 0, 1, 2, 0, 1, 1, 1, 0"))
             .live("t-2, t+1").ends("t-3 held").kept(-1).waits("t-2, t+1").checks(STD)},
    {26, case_row(440).ranks("4 to 5").counts(window("from t-3: 2+, 0, 1, 2, 0, 1, 1, 0"))
             .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {27, case_row(510).ranks("6 to 8-k").counts(window("from t-6: 0, 1, 0|1, 1, 0, 1, 2, 0, 0"))
             .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {28, case_row(530).ranks("5 to 9").counts(window("from t-5: 0, 0, 1, 2, 1, 2, 0, 0"))
             .live("t-4, t-1").kept(-1).waits("t-4, t-1").w2("t-4, t-1, t").checks(STD)},
    {29, case_row(550).ranks("7").counts(window("from t-6: 0, 1, 2, 1, 1, 0, 2, 1, 0")).kept(+1)
             .waits("t-1, t+2").checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P)},
    {30, case_row(610).ranks("4 to 8-k").counts(window("from t-4: 0, 2+, 0, 1, 2, 0, 0|3"))
             .live("t-2, t+1").kept(-1).waits("t-2, t+1").checks(STD)},
    {31, case_row(630).ranks("3 to 7-k").counts(window("from t-3: 0, 2+, 0, 2, 1, 0, 0|3"))
             .live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)},
    {32, case_row(710).ranks("5 to 8-k").counts(window("from t-5: 0, 1+, 1+, 0, 1, 2, 0, 0"))
             .letters("t-4 + t-3 = 2|3").live("t-2, t+1").ends("t-6 held").kept(-1)
             .waits("t-2, t+1").checks(STD)},
    {33, case_row(730).ranks("4 to 7-k").counts(window("from t-4: 0, 1+, 1+, 0, 2, 1, 0, 0"))
             .letters("t-3 + t-2 = 2|3").live("t-1, t+2").kept(+1).waits("t-1, t+2").checks(STD)},
    {34, case_row(770).ranks("5 to 8").counts(window("from t-5: 0, 0, 2, 2, 1, 2, 1, 0"))
             .ends("t+3 held (r >= 6)").kept(+1).waits("t-4, t-1, t+2").w1("t-1, t+2")
             .w2("t-1, t, t+2").checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P)},
    {35, case_row(770).ranks("6 to 9").counts(window("from t-6: 0, 0, 2, 2, 1, 1, 2, 0"))
             .ends("t+2 held").kept(-1).waits("t-5, t-2, t+1").w1("t-2, t+1").w2("t-2, t, t+1")
             .checks(CHECK_K | CHECK_W1 | CHECK_W2 | CHECK_F | CHECK_P)},
    {36, case_row(930).ranks("8").counts(window("from t-7: 1+, 1+, 0, 1+, 1+, 0, 1, 2, 0"))
             .letters("t-7 + t-6 = 3; t-4 + t-3 = 3").live("t-2, t+1").kept(-1)
             .waits("t-2, t+1").checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P)},
    {37, case_row(950).ranks("7").counts(window("from t-6: 1+, 1+, 0, 1+, 1+, 0, 2, 1, 0"))
             .letters("t-6 + t-5 = 3; t-3 + t-2 = 3").live("t-1, t+2").kept(+1)
             .waits("t-1, t+2").checks(CHECK_K_DORA | CHECK_W1 | CHECK_F | CHECK_P)},
};

TEST(Rule500Cases, EveryCaseBIsTheOneTheTablesWriteOut) {
  for (const written_b& w : WRITTEN) {
    const pair_stage& st = STAGES[w.stage - 1];
    EXPECT_EQ(sorted(w.b), sorted(st.b)) << "stage " << w.stage;
  }
}

TEST(Rule500Cases, ThreeCaseBsAreNotTheMirrorOfTheirCaseA) {
  // 28b also asks for t+2 empty; 34b starts a rank lower, looks at t+3 from rank 6 and writes
  // 770; 35b also asks for t-6 empty and leaves the outer wait out of W1.
  for (int32_t stage : {28, 34, 35}) {
    const pair_stage& st = STAGES[stage - 1];
    EXPECT_NE(sorted(mirror_pair_case(st.a, st.b.sub)), sorted(st.b)) << "stage " << stage;
  }
  // Every other case b is the mirror.
  for (const written_b& w : WRITTEN) {
    if (w.stage == 28 || w.stage == 34 || w.stage == 35) continue;
    const pair_stage& st = STAGES[w.stage - 1];
    EXPECT_EQ(sorted(mirror_pair_case(st.a, w.b.sub)), sorted(w.b)) << "stage " << w.stage;
  }
}

TEST(Rule500Cases, TheScansBeforeThePasses) {
  EXPECT_EQ(sorted(case_row(810).ranks("5 to 8-k")
                       .counts(window("from t-5: 0, 2, 2, 1, 1, 2, 0, 0")).ends("t-6 held")),
            sorted(SCAN_800.b));
  EXPECT_EQ(sorted(case_row(830).ranks("2+k to 5")
                       .counts(window("from t-2: 0, 0, 2, 2, 1, 1, 2, 0")).ends("t+6 held")),
            sorted(SCAN_820.b));
  EXPECT_EQ(sorted(case_row(850).ranks("6 to 9").counts(window("from t-6: 0, 0, 2, 2, 1, 2, 1, 0"))
                       .ends("t+2 held")),
            sorted(SCAN_840.b));
}

// ---- The cases at work ----

void open_table(const char* h) {
  compound_test::open_table(h, [] {
    seat(1).ai_yaku = AI_YAKU_NONE;
    compound_test::blocks(5, 3);
    ai_analysis.yakuhai_toitsu_live = 0;
  });
}

decision rule_500(int32_t keep_dora_flag, int32_t wait_dora_level) {
  return decide(1, [=] {
    ai_rule_500_toitsu_ryanmen_compound(0, 0, keep_dora_flag, wait_dora_level, 0, 0, 5);
  });
}

TEST_F(AiTest, Rule500Case34aIsNeverTakenInPass0) {
  // 2, 3, 3, 4, 5, 5, 6, 6 of characters: case 34a takes a 3 (waits 1, 4 and 7; the 4 is held,
  // so their known copies add up to 1 at least). Its test is "below the pass number", so pass 2
  // is its first chance. A pair of 3s beside a 4 of circles (case 3a, waits 2p and 5p) meets
  // it: known copies of its waits decide which pass takes it. The plan keeps the 2m, which scan
  // 840 would otherwise take before any pass (its row holds 34a's).
  struct race {
    const char* name;
    const char* river;
    decision want;
  };
  const race cases[] = {
      {"3a's waits known once: pass 1 takes 3a", "2p", {500, 100, 8, 13}},
      {"... twice: pass 2, stage 3 before stage 34", "2p 5p", {500, 100, 8, 13}},
      {"... three times: 34a in pass 2", "2p 5p 5p", {500, 740, 1, 3}},
  };
  for (const race& c : cases) {
    reset_table();
    river(2, c.river);
    open_table("23345566m334p9s11z");
    ai_analysis.may_discard[2] = 0;
    EXPECT_EQ(c.want, rule_500(0, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule500Case1aWantsTheLowerWaitFuritenAndGone) {
  // 2, 3, 4, 5, 5, 6 with the 1 empty: case 1a gives up the 2 (3, 4, 5 and 5, 6 wait on 4 and
  // 7) only while the 1 is the seat's own discard and every 1 is visible. Otherwise case 2a
  // breaks the pair of 5s (waits 1, 4 and 7).
  struct dead_case {
    const char* name;
    const char* own_river;
    const char* other_river;
    decision want;
  };
  const dead_case cases[] = {
      {"the 1 furiten and dead", "1m", "1m 1m 1m", {500, 0, 0, 2}},
      {"one 1 unseen", "1m", "1m 1m", {500, 60, 3, 5}},
      {"every 1 seen, none the seat's own", "", "1m 1m 1m 1m", {500, 60, 3, 5}},
  };
  for (const dead_case& c : cases) {
    reset_table();
    river(1, c.own_river);
    river(2, c.other_river);
    open_table("234556m789p11z55z");
    EXPECT_EQ(c.want, rule_500(0, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule500RankOrderedStagesTakeTheCentreFirst) {
  // Stage 9 (case 9a) fits the 2 of 2, 3, 4, 4, 5, 5 and the 5 of 5, 6, 7, 7, 8, 8, both in
  // pass 1; its scan takes the 5 first, whatever the slots.
  reset_table();
  open_table("234455m567788p11z");
  EXPECT_EQ((decision{500, 80, 6, 15}), rule_500(0, 0));
}

TEST_F(AiTest, Rule500Case2aAtRank8HasTwoWaits) {
  // 5, 6, 7, 8, 8, 9 with the 4 empty: an 8 goes, 5 to 9 wait on 4 and 7 (case 2a at rank 8).
  // There W1 runs on those two waits; at rank 7 (4, 5, 6, 7, 7, 8) the row has three waits and
  // no W1. The 8 is a dora, so that M5 (never a dora) leaves the 8 to the passes.
  struct edge_case {
    const char* name;
    const char* hand;
    int32_t wait_dora_level;
    const char* indicators;
    decision want;
  };
  const edge_case cases[] = {
      {"rank 8 without W1", "567889m123p55p9s11z", 0, "7m", {500, 60, 3, 8}},
      {"rank 8, W1 refuses", "567889m123p55p9s11z", 1, "7m", {}},
      {"rank 8, W1 with the 4 a dora", "567889m123p55p9s11z", 1, "7m3m", {500, 60, 3, 8}},
      {"rank 7, no W1", "456778m123p55p9s11z", 1, "7m", {500, 60, 3, 7}},
  };
  for (const edge_case& c : cases) {
    reset_table();
    rule.aka_dora = 0;
    dora(c.indicators);
    open_table(c.hand);
    EXPECT_EQ(c.want, rule_500(0, c.wait_dora_level)) << c.name;
  }
}

TEST_F(AiTest, Rule500OpenTanyaoKeepsTheWaitsOffTheTerminals) {
  // A pair of 2s beside a 3 (waits 1 and 4) is case 3a at rank 2 (2+k): an open tanyao plan
  // does not break it.
  struct tanyao_case {
    const char* name;
    int32_t yaku;
    decision want;
  };
  const tanyao_case cases[] = {
      {"no plan", AI_YAKU_NONE, {500, 100, 0, 2}},
      {"open tanyao", AI_YAKU_TANYAO, {}},
  };
  for (const tanyao_case& c : cases) {
    reset_table();
    melds(1, "pon 6s");
    open_table("223m567p44p88p5s");
    seat(1).ai_yaku = c.yaku;
    EXPECT_EQ(c.want, rule_500(0, 0)) << c.name;
  }
}

TEST_F(AiTest, Rule500MatchersAfterTheScansNeverTakeADora) {
  // M6, the 1 of 1, 2, 3, 4, 4, 5, with guard 1 whatever the call passes.
  struct dora_case {
    const char* name;
    const char* indicators;
    decision want;
  };
  const dora_case cases[] = {
      {"a plain 1", "", {500, 981, 0, 1}},
      // ... and the passes break the pair of 4s instead (case 2a: 1 to 5 wait on 3 and 6).
      {"the 1 a dora: M6 refuses it even with the call's guard 0", "9m", {500, 60, 3, 4}},
  };
  for (const dora_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table("123445m567p99p9s11z");
    EXPECT_EQ(c.want, rule_500(0, 0)) << c.name;
  }
}

}  // namespace
