// Rule 630: the ryankanchan carrying a toitsu, its prologue (band, note level, shanten mode) and
// the shapes that follow it.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "state/match_state.h"
#include "state/settings.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;
using namespace compound_test;
using lines_t = std::vector<std::string>;

decision rule_630(int32_t shanten_mode, int32_t dora_guard, int32_t situation_mode,
                  int32_t edge_band) {
  return decide(1, [&] {
    ai_rule_630_ryankanchan_toitsu(shanten_mode, dora_guard, situation_mode, edge_band);
  });
}

const char* const HEAD = "・リャンカンチャンと対子の複合形";
const char* const TWO_PAIRS = "　対子が2つの時はリャンカンチャンにするより、待ち牌の種類が1つ多い";
const char* const EDGE = "　端にある時は受け入れ牌数関係なく、1,2,8,9を捨てていく";
const char* const CALL_OPEN = "　鳴いていくことを考え、ポンできる対子の形を残している";
const char* const CALL_QUICK = "　鳴いていくことも考え、ポンできる対子の形を残している";

TEST_F(AiTest, Rule630Situation1NeedsSixBlocks) {
  open_table("1335m 555p 999s 1z", [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(1, 1, 1, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  EXPECT_EQ(takes(631, 1, 1), rule_630(1, 1, 0, 5));
}

TEST_F(AiTest, Rule630PrologueWidensTheBandAndNamesTheCall) {
  // 3,5,5,7 alone in its suit; the 3 goes at distance 2 (the 7 would be the mirrored single).
  struct row {
    const char* name;
    const char* meld;
    int32_t toitsu;
    int32_t agari_first;
    int32_t yakuhai_sets;
    int32_t live_value_pairs;
    int32_t reason;  // 0: no choice (the band stays 1)
    lines_t want;
  };
  const row rows[] = {
      {"closed, band 1", "", 2, 0, 0, 0, 0, {}},
      {"open with two pairs: band 5, note 1", "chi 7s", 2, 0, 0, 0, 631,
       {HEAD, TWO_PAIRS, CALL_OPEN}},
      {"open with three pairs", "chi 7s", 3, 0, 0, 0, 631, {HEAD, CALL_OPEN}},
      {"open with one pair keeps band 1", "chi 7s", 1, 0, 0, 0, 0, {}},
      {"quick win with a value triplet: note 2", "", 2, 1, 1, 0, 631,
       {HEAD, TWO_PAIRS, CALL_QUICK}},
      {"open and quick: note 1 stays", "chi 7s", 2, 1, 1, 0, 631, {HEAD, TWO_PAIRS, CALL_OPEN}},
      {"quick win, a live value pair, two pairs: shanten mode 0", "", 2, 1, 0, 1, 630,
       {HEAD, TWO_PAIRS}},
      {"a value triplet without the quick win", "", 2, 0, 1, 0, 0, {}},
  };
  // (Each row's plan is cleared: a tanyao plan is looked at below.)
  for (const row& r : rows) {
    reset_table();
    if (r.meld[0] != 0) melds(1, r.meld);
    open_table("3557m 555p 1z", [&] {
      blocks(6, r.toitsu);
      seat(1).ai_yaku = AI_YAKU_NONE;
      seat(1).ai_agari_first = r.agari_first;
      ai_analysis.yakuhai_sets = r.yakuhai_sets;
      ai_analysis.yakuhai_toitsu_live = r.live_value_pairs;
    });
    EXPECT_EQ(r.reason == 0 ? NO_CHOICE : takes(r.reason, 1001, 3), rule_630(1, 1, 1, 1))
        << r.name;
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
  // A quick win under a tanyao plan (at most one terminal or honour, open tanyao) is sure of
  // its yaku too, unless a bare penchan stands in the hand.
  for (int32_t penchan : {0, 1}) {
    reset_table();
    open_table("3557m 555p 1z", [&] {
      blocks(6, 2);
      seat(1).ai_yaku = AI_YAKU_TANYAO;
      seat(1).ai_agari_first = 1;
      ai_analysis.shape_penchan = penchan;
    });
    EXPECT_EQ(penchan == 0 ? takes(631, 1001, 3) : NO_CHOICE, rule_630(1, 1, 1, 1)) << penchan;
    EXPECT_EQ(penchan == 0 ? (lines_t{HEAD, TWO_PAIRS, CALL_QUICK}) : lines_t{}, lines(1));
  }
  // The forced shanten mode 0 drops the acceptance test as well.
  reset_table();
  open_table("3557m 555p 1z", [] {
    blocks(6, 2);
    seat(1).ai_agari_first = 1;
    ai_analysis.yakuhai_toitsu_live = 1;
    worsen(3);
    worsen(7);
  });
  EXPECT_EQ(takes(630, 1001, 3), rule_630(1, 1, 1, 1));
}

TEST_F(AiTest, Rule630EdgeSingleOfOneThreeThreeFive) {
  // 1,3,3,5 (2, 4, 6 empty): the 1 with the edge line, open or not, never a call line.
  for (const char* meld : {"", "chi 7s"}) {
    reset_table();
    if (meld[0] != 0) melds(1, meld);
    open_table("1335m 555p 1z", [] { blocks(6, 2); });
    EXPECT_EQ(takes(631, 1001, 1), rule_630(1, 1, 1, 5)) << meld;
    EXPECT_EQ((lines_t{HEAD, TWO_PAIRS, EDGE}), lines(1)) << meld;
  }
  // Three pairs: no pair line.
  reset_table();
  open_table("1335m 555p 1z", [] { blocks(6, 3); });
  EXPECT_EQ(takes(631, 1001, 1), rule_630(1, 1, 1, 5));
  EXPECT_EQ((lines_t{HEAD, EDGE}), lines(1));
  // The 7 held: steps 4 and 5 refuse the 1 (and the 5 of the mirrored reading).
  reset_table();
  open_table("13357m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(1, 1, 1, 5));
  // All four 2s known, or the 2 a dora: step 4 refuses, step 5 takes the same 1.
  reset_table();
  river(2, "2m 2m 2m 2m");
  open_table("1335m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(631, 1001, 1), rule_630(1, 1, 1, 5));
  // The 2 a dora: step 4 refuses the 1, but reads the same suit from the other end and lets
  // the 5 go (its own inner neighbour, the 4, is no dora), keeping the kanchan on the dora.
  reset_table();
  dora("1m");
  open_table("1335m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(631, 1011, 5), rule_630(1, 1, 1, 5));
  EXPECT_EQ((lines_t{HEAD, TWO_PAIRS}), lines(1));
  // Every 4 known: the 1 waits on nothing live in either step; step 5 lets the 5 go instead
  // (the reading from the other end, whose wait is the 2).
  reset_table();
  river(2, "4m 4m 4m 4m");
  open_table("1335m 555p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(631, 1011, 5), rule_630(1, 1, 1, 5));
}

TEST_F(AiTest, Rule630EdgeFirstByTheBand) {
  // 2,4,4,6 (1, 3, 5, 7, 8 empty): with band 1 steps 4 and 5 skip the 2; with band 2 it goes,
  // after every 1 and 9 of the hand was tried (1,3,3,5 in the pins, its 1 first).
  open_table("2446m 555p 99s 1z", [] { blocks(6, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(1, 1, 1, 1));
  EXPECT_EQ(takes(631, 1001, 2), rule_630(1, 1, 1, 2));
  reset_table();
  open_table("2446m 1335p 1z", [] { blocks(6, 2); });
  EXPECT_EQ(takes(631, 1001, 11), rule_630(1, 1, 1, 2));
}

TEST_F(AiTest, Rule630Step1AtIishanten) {
  const lines_t iishanten = {HEAD, "　イーシャンテン。副露を前提にし、受け入れ牌数の多さよりも",
                             "　テンパイ時の待ち牌を考えて、スジ引掛けが選べる形にしている"};
  auto step1 = [](int32_t toitsu, int32_t edge_band) {
    reset_table();
    open_table("1335m 555p 111z", [&] {
      blocks(6, toitsu);
      set_shanten(1);
      // No quick-win plan: it would widen the band to 5 on its own.
      seat(1).ai_agari_first = 0;
    });
    return rule_630(1, 1, 1, edge_band);
  };
  EXPECT_EQ(takes(631, 1981, 5), step1(1, 5));
  EXPECT_EQ(iishanten, lines(1));
  // Two pairs, or a band other than 5: the 1 by step 4 instead.
  EXPECT_EQ(takes(631, 1001, 1), step1(2, 5));
  EXPECT_EQ(takes(631, 1001, 1), step1(1, 2));
}

TEST_F(AiTest, Rule630IipeikouPairGivenUpForAcceptance) {
  // 2,2,3,4,4,6,6 (1, 5, 7 empty): a 2 by step 23; the line only for a closed hand in
  // shanten mode 1.
  open_table("2234466m 555p 1z", [] { blocks(5, 3); });
  EXPECT_EQ(takes(631, 601, 2), rule_630(1, 1, 0, 5));
  EXPECT_EQ(lines_t{"・一盃口はあきらめ、受け入れ牌数の広さを重視して捨てる"}, lines(1));
  EXPECT_EQ(takes(630, 600, 2), rule_630(0, 0, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
  // The 2 a dora: never, even unguarded.
  reset_table();
  dora("1m");
  open_table("2234466m 555p 1z", [] { blocks(5, 3); });
  EXPECT_EQ(NO_CHOICE, rule_630(0, 0, 0, 5));
}

TEST_F(AiTest, Rule630TwoPairStepsAtTheEnd) {
  // Step 24 (3,4,4,6,8,8: a 4) needs three pairs.
  open_table("344688m 555p 1z", [] { blocks(5, 3); });
  EXPECT_EQ(takes(630, 701, 4), rule_630(0, 1, 0, 5));
  reset_table();
  open_table("344688m 555p 1z", [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(0, 1, 0, 5));
  // Step 26 on 1,1,3,5,5,6,7,7,7: a 5, vetoed by a 9 of the suit.
  reset_table();
  open_table("113556777m 55p", [] { blocks(5, 2); });
  EXPECT_EQ(takes(630, 821, 5), rule_630(0, 1, 0, 5));
  reset_table();
  open_table("1135567779m 5p", [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(0, 1, 0, 5));
  // 3,3,5,7,7,8,9,9,9 (the same shape two ranks up): a 7, vetoed by the 1 of the suit only.
  reset_table();
  open_table("335778999m 1p 9s", [] { blocks(5, 2); });
  EXPECT_EQ(takes(630, 821, 7), rule_630(0, 1, 0, 5));
  reset_table();
  open_table("1335778999m 5p", [] { blocks(5, 2); });
  EXPECT_EQ(NO_CHOICE, rule_630(0, 1, 0, 5));
}

TEST_F(AiTest, Rule630StepsInOrder) {
  // Step 3's 2,4,6,6,8 in the characters, step 2's 1,3,3,3,4,4,5 in the pins: step 2 first.
  open_table("24668m 1333445p", [] { blocks(5, 2); });
  EXPECT_EQ(takes(631, 901, 11), rule_630(1, 1, 0, 5));
  EXPECT_EQ(lines_t{}, lines(1));
}

TEST_F(AiTest, Rule630LaterScansOnTheEdge) {
  struct row {
    const char* name;
    const char* hand;
    int32_t sub;
    lines_t want;
  };
  const row rows[] = {
      // Step 19: 1,3,3,5,6,7,8 (the 6 keeps step 4 out).
      {"edge-always", "1335678m 55p 1z", 421, {HEAD, EDGE}},
      // Step 22, fourth case: 1,3,3,5,5,6,7.
      {"pairs beside a run", "1335567m 555p 1z", 531, {HEAD, EDGE}},
      // Step 25: 1,3,3,5,7,7 (the 7 refuses steps 4 and 5).
      {"two pairs spaced", "133577m 555p 1z", 801, {}},
  };
  for (const row& r : rows) {
    reset_table();
    open_table(r.hand, [] { blocks(5, 2); });
    EXPECT_EQ(takes(631, r.sub, 1), rule_630(1, 1, 0, 5)) << r.name;
    EXPECT_EQ(r.want, lines(1)) << r.name;
  }
}

TEST_F(AiTest, Rule630RunBesidePairLines) {
  const char* const ONE_OF = "　1(9)か8(2)のどちらかを落として、2ブロックで考えた方が効率が良い";
  const char* const TITLE = "・1,1,3,4,5,6,8 ( 2,4,5,6,7,9,9 ) の形";
  // 1,1,3,4,5,6,8: a live value pair with two pairs, band 2+: step 16 (shanten mode 0).
  open_table("1134568m 55z 999s", [] {
    blocks(5, 2);
    ai_analysis.yakuhai_toitsu_live = 1;
  });
  EXPECT_EQ(takes(630, 161, 8), rule_630(1, 1, 0, 5));
  EXPECT_EQ((lines_t{"・リャンカンチャンと対子の複合に順子が付いている形",
                     "　端の方のどちらかを落として、2ブロックで考えた方が効率が良い",
                     "　役牌を刻子にする前提で考え、頭としてそのまま使える形にしている"}),
            lines(1));
  // Without it, step 17 keeps the pair; open with two pairs adds the call line.
  reset_table();
  open_table("1134568m 55p 999s", [] { blocks(5, 2); });
  EXPECT_EQ(takes(631, 161, 8), rule_630(1, 1, 0, 5));
  EXPECT_EQ((lines_t{TITLE, ONE_OF, "　受け入れ牌が多い方を残す。基本的には対子が2つ以下は対子を残す"}),
            lines(1));
  reset_table();
  melds(1, "chi 7s");
  open_table("1134568m 55p 1z", [] { blocks(5, 2); });
  EXPECT_EQ(takes(631, 161, 8), rule_630(1, 1, 0, 1));
  EXPECT_EQ((lines_t{TITLE, ONE_OF, "　受け入れ牌が多い方を残す。基本的には対子が2つ以下は対子を残す",
                     CALL_OPEN}),
            lines(1));
  // Band 1 (closed): step 18 gives up a 1 of the pair.
  reset_table();
  open_table("1134568m 55p 999s", [] { blocks(5, 2); });
  EXPECT_EQ(takes(631, 161, 1), rule_630(1, 1, 0, 1));
  EXPECT_EQ((lines_t{TITLE, ONE_OF, "　受け入れ牌が多い方を残す。基本的には対子が3つ以上は対子を捨てる"}),
            lines(1));
}

}  // namespace
