// Rule 540, the ryankanchan against a four-run and its other shapes: the block and shanten
// gates, the shanten_mode the dora level forces, situation 3's branch and lines, the end scan's
// vetoes and their lift, the dora release of step 13 by level, the dora-wait and furiten-wait
// steps, and the matcher steps that write their own codes and lines.
#include <string>
#include <vector>

#include "ai/base/yomi_record.h"
#include "ai/rules_block/rules_block.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_540(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band = 5) {
  return decide(SEAT, [=] {
    ai_rule_540_four_run_vs_ryankanchan(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

// Five blocks, two-shanten unless a case says otherwise, nothing yakuhai.
void five_blocks(const char* h, int32_t shanten_best = 2) {
  open_table(h);
  ai_analysis.block_count = 5;
  ai_analysis.yakuhai_sets = 0;
  shanten(shanten_best);
}

const std::string RUN_HEAD = "・3-7で構成された4連続の牌の形がある時、それを順子にするより";
const std::string R121_HEAD = "・3-7で構成された0,0,1,2,1,0,0の形がある時、それを順子にするより";
const std::string DROP_1 = "　リャンカンチャンの方を落とした方が効率が良くなることが多い";
const std::string DROP_2 = "　6巡以内、または、鳴ける場合はリャンカンチャンの方を落とす";

// 3,4,5,6 of characters against 1,3,5 of circles.
constexpr const char* RUN_AND_135 = "3456m135p1z2z3z5z";

TEST_F(AiTest, Rule540NeedsFiveBlocksAndIishantenInSituationsOneAndTwo) {
  five_blocks("135m1z2z3z5z6z7z");
  ai_analysis.block_count = 4;
  EXPECT_EQ(decision{}, rule_540(1, 0, 0));
  ai_analysis.block_count = 6;
  EXPECT_EQ(decision{}, rule_540(1, 0, 0));
  ai_analysis.block_count = 5;
  EXPECT_EQ(chosen(1, 541, 0), rule_540(1, 0, 0));
  EXPECT_EQ(decision{}, rule_540(1, 1, 1, 1));
  EXPECT_EQ(decision{}, rule_540(1, 1, 2, 1));
}

TEST_F(AiTest, Rule540ModeInForceByLevelAndSituation) {
  // The end scan (step 12) takes the 1 of 1,3,5: at two-shanten nothing earlier decides.
  five_blocks("135m1z2z3z5z6z7z");
  EXPECT_EQ(chosen(1, 540, 3), rule_540(1, 3, 0));
  EXPECT_EQ(chosen(1, 541, 0), rule_540(1, 0, 0));
  // Situation 2 keeps 1 and asks for the most acceptance kinds as well.
  shanten(1);
  ai_analysis.ukeire_kinds_best = 6;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_analysis.ukeire_kinds_after[i] = 6;
  // At iishanten step 11 takes the 5 of 1,3,5 first, with 541 and its four lines.
  EXPECT_EQ(chosen(5, 541, 2721), rule_540(1, 1, 2, 5));
  EXPECT_EQ((lines_t{"・1,3,5 (5,7,9) の形から落とす。受け入れ牌にドラが絡まない",
                     "　イーシャンテンの場合、両面への変化よりテンパイを意識し",
                     "　2(8)と4(6)の残り牌数が同じなら、5の捨てを推奨する方が多い",
                     "　スジ引掛けができ、2(8)の方が場に出やすいため"}),
            lines(SEAT));
  // Situation 1 forces 0, yet step 11 still writes 541.
  EXPECT_EQ(chosen(5, 541, 1721), rule_540(1, 1, 1, 5));
}

TEST_F(AiTest, Rule540SituationTwoAsksForTheMostAcceptanceKinds) {
  // The 5 a dora: step 11 refuses it, and the end scan takes the 1 with 541.
  dora("4m");
  five_blocks("135m1z2z3z5z6z7z", 1);
  ai_analysis.ukeire_kinds_best = 6;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_analysis.ukeire_kinds_after[i] = 6;
  EXPECT_EQ(chosen(1, 541, 2001), rule_540(1, 1, 2, 5));
  ai_analysis.ukeire_kinds_after[slot_of(1)] = 5;
  EXPECT_EQ(decision{}, rule_540(1, 1, 2, 5));
  // Situation 1 does not look at kinds.
  EXPECT_EQ(chosen(1, 540, 1001), rule_540(1, 1, 1, 5));
}

TEST_F(AiTest, Rule540Situation3AgainstAFourRun) {
  struct s3_case {
    const char* name;
    int32_t river_count;
    int32_t yakuhai_sets;
    int32_t ai_yaku;
    const char* hand;
    int32_t run_counter;
    int32_t r121_counter;
    bool decides;
    lines_t want;
  };
  const s3_case cases[] = {
      {"early, the four-run counted", 3, 0, 0, RUN_AND_135, 1, 0, true,
       {RUN_HEAD, DROP_1, DROP_2}},
      {"early, neither counter", 6, 0, 0, RUN_AND_135, 0, 0, true, {DROP_1, DROP_2}},
      {"1,2,1 there and counted", 6, 0, 0, "3445m135p1z2z3z5z", 0, 1, true,
       {R121_HEAD, DROP_1, DROP_2}},
      {"late, no yakuhai, no open tanyao", 7, 0, 0, RUN_AND_135, 1, 0, false, {}},
      {"late with a yakuhai set", 7, 1, 0, RUN_AND_135, 1, 0, true,
       {RUN_HEAD, DROP_1, DROP_2}},
      {"late on a tanyao plan", 7, 0, AI_YAKU_TANYAO, RUN_AND_135, 1, 0, true,
       {RUN_HEAD, DROP_1, DROP_2}},
      {"no four-run of 3-7", 3, 0, 0, "2345m135p1z2z3z5z", 1, 0, false, {}},
  };
  for (const s3_case& c : cases) {
    reset_table();
    five_blocks(c.hand, 1);
    seat_kawa[SEAT].count = c.river_count;
    ai_analysis.yakuhai_sets = c.yakuhai_sets;
    seat(SEAT).ai_yaku = c.ai_yaku;
    ai_analysis.shape_1111_inner_far = c.run_counter;
    ai_analysis.shape_121_far = c.r121_counter;
    const decision want = c.decides ? chosen(11, 540, 3902) : decision{};
    EXPECT_EQ(want, rule_540(1, 2, 3)) << c.name;
    EXPECT_EQ(c.want, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule540EndScanVetoesAndTheirLift) {
  struct end_case {
    const char* name;
    const char* indicators;
    const char* hand;
    const char* in_sight;
    int32_t situation_mode;
    int32_t tile;  // 0: no decision
  };
  const end_case cases[] = {
      {"a held 7 vetoes the 1 (and the 1 the 3 and the 7)", "", "1357m1z2z3z5z6z", "", 0, 0},
      {"... unless every 2 is known", "", "1357m1z2z3z5z6z", "2222m", 0, 1},
      {"the inner wait 4 all known: no ryankanchan end", "", "135m1z2z3z5z6z", "4444m", 0, 0},
      {"the red 5 held vetoes both ends in situation 1", "", "307m1z2z3z5z6z", "", 1, 0},
      {"... and neither in situation 0", "", "307m1z2z3z5z6z", "", 0, 3},
      {"the 2 a dora: the 1 is no end", "1m", "135m1z2z3z5z6z", "", 0, 0},
  };
  for (const end_case& c : cases) {
    reset_table();
    dora(c.indicators);
    five_blocks(c.hand, c.situation_mode == 1 ? 1 : 2);
    visible(c.in_sight);
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 540, c.situation_mode * 1000);
    EXPECT_EQ(want, rule_540(0, 0, c.situation_mode, 5)) << c.name;
  }
}

TEST_F(AiTest, Rule540DoraReleaseOfStep13ByLevel) {
  // 3,5,7 with the 2 a dora: step 12 refuses the 3 (a dora just below it) but takes the 7
  // unless the 7 is a dora or has a dora just beside it; step 13 then gives the 3 up at a level
  // above 0 only when the kanchan 5,7 beyond it touches a dora.
  struct level_case {
    const char* indicators;
    int32_t level;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const level_case cases[] = {
      {"1m", 0, 7, 10},   {"1m", 1, 7, 11},                       // step 12 takes the 7
      {"1m6m", 1, 3, 21}, {"1m6m", 3, 3, 23},                     // the 7 a dora
      {"1m5m", 1, 0, 0},  {"1m5m", 2, 3, 22}, {"1m5m", 3, 3, 23}, // the 6 a dora
      {"1m7m", 2, 0, 0},  {"1m7m", 3, 3, 23},                     // the 8 a dora
      {"1m2m", 1, 7, 11},                                         // the 3 itself a dora
  };
  for (const level_case& c : cases) {
    reset_table();
    dora(c.indicators);
    five_blocks("357m1z2z3z5z6z7z");
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 540, c.sub);
    EXPECT_EQ(want, rule_540(0, c.level, 0)) << c.indicators << " level " << c.level;
  }
}

TEST_F(AiTest, Rule540DoraWaitStep) {
  // Step 4: 1,3,5,7,8,9 gives up the 1 when the wait 4 is a dora with a copy unseen.
  dora("3m");
  five_blocks("135789m1z2z3z5z");
  EXPECT_EQ(chosen(1, 540, 801), rule_540(0, 1, 0));
  EXPECT_EQ((lines_t{"・1,3,5,7,8,9 は良変化を期待し、1を残してこの形を維持する",
                     "　今回は待ちにドラが絡んでいるので、1に見切りをつける"}),
            lines(SEAT));
  // ... not when every 4 is in sight and the 5 is neither a dora nor the held red five.
  visible("4444m");
  EXPECT_EQ(decision{}, rule_540(0, 1, 0));
  // The red 5 held is enough.
  reset_table();
  five_blocks("130789m1z2z3z5z");
  EXPECT_EQ(chosen(1, 540, 801), rule_540(0, 1, 0));
  // Mirrored: 1,2,3,5,7,9 gives up the 9 when the 6 is a dora.
  reset_table();
  dora("5m");
  five_blocks("123579m1z2z3z5z");
  EXPECT_EQ(chosen(9, 540, 811), rule_540(0, 1, 0));
  EXPECT_EQ((lines_t{"・1,2,3,5,7,9 は良変化を期待し、9を残してこの形を維持する",
                     "　今回は待ちにドラが絡んでいるので、9に見切りをつける"}),
            lines(SEAT));
}

TEST_F(AiTest, Rule540FuritenWaitStep) {
  // Step 7: 2,4,6 at iishanten with a yakuhai set gives up the 6 only when the 3 is a dora or
  // the 7 or the 8 would be furiten; otherwise the end scan takes the 2 (or, with the 3 a dora
  // and two 3s in sight, the 6 as an end).
  struct wait_case {
    const char* name;
    const char* indicators;
    int32_t anpai;
    const char* in_sight;
    int32_t tile;
    int32_t sub;
  };
  const wait_case cases[] = {
      {"no reason: the end scan's 2", "", 0, "", 2, 1},
      {"the 8 safe against the seat", "", 8, "", 6, 821},
      {"the 7 safe against the seat", "", 7, "", 6, 821},
      {"the 3 a dora", "2m", 0, "", 6, 821},
      {"the 3 a dora but two in sight", "2m", 0, "33m", 6, 11},
  };
  for (const wait_case& c : cases) {
    reset_table();
    dora(c.indicators);
    five_blocks("246m555z1z2z3z6z", 1);
    ai_analysis.yakuhai_sets = 1;
    if (c.anpai != 0) seat_yomi[SEAT].anpai[c.anpai] = 1;
    visible(c.in_sight);
    EXPECT_EQ(chosen(c.tile, 540, c.sub), rule_540(0, 1, 0)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule540RyankanryanStepsTakeTheirOwnTiles) {
  struct r_case {
    const char* name;
    const char* indicators;
    int32_t yaochuu_count;
    int32_t level;
    int32_t tile;
    int32_t sub;
    lines_t want;
  };
  const std::string head = "・リャンカンリャンに順子が付いた形 (端 1,2,1,1,0,1,0,0)";
  const r_case cases[] = {
      {"the only terminal (step 16)", "", 1, 1, 1, 501,
       {head, "　断ヤオを考え、ヤオチュウ牌が1枚だけなので捨ててしまう",
        "　断ヤオを考えないのであれば、4,6 を落とす方が効率がいい"}},
      {"the 6 (step 17)", "", 2, 1, 6, 521,
       {head, "　門前では 4,6 を落としてしまうのが、一番効率がいい"}},
      {"the 6 a dora: a 2 (step 18)", "5m", 2, 1, 2, 541,
       {head, "　門前では 4,6 を落としてしまうのが、一番効率がいいが",
        "　ドラなので繋がるのを期待し、変わりに 2,8 を捨てる"}},
      {"the 6 a dora with no guard: the 6", "5m", 2, 0, 6, 520,
       {head, "　門前では 4,6 を落としてしまうのが、一番効率がいい"}},
  };
  for (const r_case& c : cases) {
    reset_table();
    dora(c.indicators);
    five_blocks("122346m1z2z3z5z6z");
    ai_analysis.toitsu_count = 0;
    ai_analysis.yaochuu_count = c.yaochuu_count;
    ai_analysis.yaochuu_naki = 0;
    EXPECT_EQ(chosen(c.tile, 540, c.sub), rule_540(0, c.level, 0)) << c.name;
    EXPECT_EQ(c.want, lines(SEAT)) << c.name;
  }
  // With a pair neither 17 nor 18 runs.
  reset_table();
  five_blocks("122346m1z2z3z5z6z");
  ai_analysis.toitsu_count = 1;
  ai_analysis.yaochuu_count = 2;
  EXPECT_EQ(decision{}, rule_540(0, 1, 0));
}

TEST_F(AiTest, Rule540EndScanNeverReadsAcrossASuit) {
  // 5,7,9 of characters with 1p and 3p held: the 9m's outer side is the end of its suit.
  five_blocks("579m13p2z3z5z6z");
  EXPECT_EQ(chosen(9, 540, 10), rule_540(0, 0, 0));
}

}  // namespace
