// Rule 300: too many pairs in a closed hand.
#include <string>
#include <vector>

#include "ai/rules_loose/rules_loose.h"
#include "state/settings.h"
#include "tests/rules_loose/toitsu_table.h"

namespace {

using namespace ai_test;
using namespace toitsu_test;
using lines_t = std::vector<std::string>;

const lines_t W1 = {"・受けを広くするため、シャンテン数無視でオタ風の対子を落とす",
                    "　5ブロック、頭候補が2つ以上、役牌がない、6巡以内",
                    "　1,9を含まない延べ単騎、または順子の真ん中が+1枚の形がある",
                    "　オタ風の対子を落とし、受けを広くした方が長期的には効率が良い"};
const lines_t W2 = {"・受けを広くするため、シャンテン数無視で端にある対子を落とす",
                    "　5ブロック、頭候補が2つ以上、役牌がない、6巡以内",
                    "　1,9を含まない延べ単騎、または順子の真ん中が+1枚の形がある",
                    "　端にある対子を落とし、受けを広くした方が長期的には効率が良い"};
const lines_t W3 = {"・7ブロック、他に頭候補がある、待ちがない字牌の対子を落とす",
                    "　対子が5組ある場合は、落とさずに七対子を狙っていく"};
const lines_t W4 = {"・7ブロック、他に頭候補がある、オタ風の対子を落とす",
                    "　対子が5組ある場合は、落とさずに七対子を狙っていく"};
const lines_t W5 = {"・1,1,3,4,6 (4,6,7,9,9) の形。6ブロック以上、対子3つ以上",
                    "　6(4)は前後をツモり、両面や多面待ちになるのを期待した方が",
                    "　牌効率的には良いことが多い。1(9)の対子を捨てていく",
                    "　状況次第では、1(9)も6(4)も全部落とし、両面待ちで考える"};
const lines_t W7 = {"・対々和や七対子などを狙わない限り、対子が3つ以上あると",
                    "　牌効率が悪くなる。繋がりにくい端の対子は落としてしまう"};
const lines_t W8 = {"・対々和や七対子などを狙わない限り、対子が3つ以上あると",
                    "　牌効率が悪くなる。繋がりにくい端の対子は落としてしまう",
                    "・1,1,3,4,4,4,4 (6,6,6,6,7,9,9) の形、頭が2つ以上",
                    "　カンチャン待ちの2(8)が入ると、カンの選択肢を作ることができる"};
const lines_t W9 = {"・対子3組以上、効率を考え、待ち牌がない字牌は落とす",
                    "　七対子狙いや、頭に確定できる場合は捨てずに活用する"};
const lines_t W10 = {"・頭候補が3つ以上あるので、頭を1つ落としていく",
                     "　役牌の対子は刻子になることを期待して残しておく"};

// The early iishanten hand situation 9 serves: five blocks, three pairs, a 1,2,1 shape that
// widens, acceptance below 20, no value tiles, no plan.
void situation_9_table(const char* h) {
  pair_table(h);
  ai_analysis.block_count = 5;
  ai_analysis.ukeire_best = 16;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[1].hai[i] != 0) ai_analysis.ukeire_after[i] = 16;
  ai_analysis.shape_121_far = 1;
}

TEST_F(AiTest, Rule300Situation9GuestWindPairsByVisibleCopies) {
  // West and north pairs (seat 1 is south in an East round): the north, with one copy out,
  // goes before the west although it lies in a later slot.
  situation_9_table("234m345p5677s3344z");
  seen("4z");
  EXPECT_EQ(chose(301, 9000, 34), decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));
  EXPECT_EQ(W1, lines(1));
  // The same in the call with shanten_mode 0.
  EXPECT_EQ(chose(300, 9000, 34), decide(1, [] { ai_rule_300_reduce_toitsu(0, 9); }));
  // Both other wests out: the west first.
  seen("3z3z");
  EXPECT_EQ(chose(301, 9000, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));

  // Only two terminal or honour tiles in hand... here the guest winds stand for them: the code
  // follows shanten_mode 0, and with open tanyao allowed the plan's keep mark gives way.
  situation_9_table("234m345p5677s3344z");
  ai_analysis.yaochuu_count = 2;
  ai_analysis.may_discard[33] = 0;
  ai_analysis.may_discard[34] = 0;
  EXPECT_EQ(chose(300, 9000, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));
}

TEST_F(AiTest, Rule300Situation9EdgePairsWrite300) {
  struct edge_case {
    const char* name;
    const char* hand;
    int32_t sub;
    int32_t tile;
  };
  const edge_case cases[] = {
      {"a bare pair of 1s", "11m456m345p567s55z", 9100, 1},
      {"a bare pair of 9s", "99m456m345p567s55z", 9110, 9},
      {"1s beside 3, 4, 5", "11345m345p567s55z", 9200, 1},
      {"9s beside 7, 6, 5", "56799m345p567s55z", 9210, 9},
  };
  for (const edge_case& c : cases) {
    for (int32_t shanten_mode = 0; shanten_mode <= 1; shanten_mode++) {
      reset_table();
      situation_9_table(c.hand);
      // No shanten test: a slot off the best shanten still goes.
      ai_analysis.shanten_after[slot_of(c.tile)] = 2;
      EXPECT_EQ(chose(300, c.sub, c.tile),
                decide(1, [=] { ai_rule_300_reduce_toitsu(shanten_mode, 9); }))
          << c.name;
      EXPECT_EQ(W2, lines(1)) << c.name;
    }
  }
  // A dora 2 beside the 1s refuses them, and nothing else fits.
  reset_table();
  dora("1m");
  situation_9_table("11m456m345p567s55z");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));
  // The situation's gate: seven discards made is too late.
  reset_table();
  situation_9_table("11m456m345p567s55z");
  seat_kawa[1].count = 7;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 9); }));
}

TEST_F(AiTest, Rule300SilentMatcherRowStillWritesTheCodes) {
  // 1,1,3,5,7 with 2, 4, 6, 8, 9 missing: row #1 of the common list, through the matcher with
  // m 0 and guard 1; no line.
  pair_table("11357m456p678s22p+9s");
  EXPECT_EQ(chose(300, 7901, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(lines_t{}, lines(1));
  // Mirrored: 3,5,7,9,9.
  reset_table();
  pair_table("35799m456p678s22p+1s");
  EXPECT_EQ(chose(300, 7911, 9), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(lines_t{}, lines(1));
}

TEST_F(AiTest, Rule300EntryGates) {
  struct gate_case {
    const char* name;
    void (*set)();
  };
  const gate_case cases[] = {
      {"an open hand", [] { seat(1).naki_open = 1; }},
      {"a chanta plan", [] { seat(1).ai_yaku = AI_YAKU_CHANTA; }},
      {"a toitoi plan", [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }},
      {"a flush plan", [] { seat(1).ai_yaku = AI_YAKU_SOMETE; }},
      {"a suuankou plan", [] { seat(1).ai_yaku = AI_YAKU_SUUANKOU; }},
      {"a terminals plan", [] { seat(1).ai_yaku = AI_YAKU_ROUTOU; }},
      {"a committed seven-pairs plan",
       [] {
         seat(1).ai_yaku = AI_YAKU_CHIITOI;
         seat(1).ai_yaku_sub = 1;
       }},
      {"a seven-pairs plan two away",
       [] {
         seat(1).ai_yaku = AI_YAKU_CHIITOI;
         ai_analysis.shanten_best = 2;
       }},
      {"a sanshoku plan", [] { seat(1).ai_yaku = AI_YAKU_SANSHOKU; }},
      {"an ittsu plan", [] { seat(1).ai_yaku = AI_YAKU_ITTSU; }},
      {"four blocks", [] { ai_analysis.block_count = 4; }},
      {"one pair", [] { ai_analysis.toitsu_count = 1; }},
      {"two pairs, one a live value pair",
       [] {
         ai_analysis.toitsu_count = 2;
         ai_analysis.yakuhai_toitsu_live = 1;
       }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_table("11357m456p678s22p+9s");
    c.set();
    EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); })) << c.name;
  }
  // A seven-pairs plan still aiming at iishanten is served.
  reset_table();
  pair_table("11357m456p678s22p+9s");
  seat(1).ai_yaku = AI_YAKU_CHIITOI;
  EXPECT_EQ(chose(300, 7901, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));

  // Six blocks and two pairs, neither loose, and one spare honour pair: nothing to thin out.
  // (1,1,2,2,3,4,4: the 1s have their 2, the 4s their 3.)
  reset_table();
  pair_table("1122344m567p33z+9s");
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  // Without the honour pair row #18 takes a 1.
  reset_table();
  pair_table("1122344m567p39s+9p");
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(300, 1, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
}

TEST_F(AiTest, Rule300FiveBlocksStopBeforeTheSixBlockRows) {
  // 1,1,2,2,3,4,4 again: row #18 needs six blocks.
  pair_table("1122344m567p39s+9p");
  ai_analysis.block_count = 5;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  // A five-block hand is served by the open-tanyao rows: 1,1,3,5,6,6 is row #4 (m 1).
  reset_table();
  pair_table("113566m567p39s+9p");
  ai_analysis.block_count = 5;
  EXPECT_EQ(chose(301, 921, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  rule.kuitan = 0;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  // ... and by C1, an honour pair with every copy known (lines with three pairs or more).
  reset_table();
  pair_table("113566m567p39s55z");
  ai_analysis.block_count = 5;
  seen("5z5z");
  EXPECT_EQ(chose(301, 300, 35), decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  EXPECT_EQ(W9, lines(1));
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(chose(301, 300, 35), decide(1, [] { ai_rule_300_reduce_toitsu(1, 0); }));
  EXPECT_EQ(lines_t{}, lines(1));
}

TEST_F(AiTest, Rule300Situation90) {
  // Seven blocks, three pairs of three kinds: a white pair with both other whites out goes,
  // value tile or not.
  pair_table("123m456p78s99s55z33z");
  ai_analysis.block_count = 7;
  seen("5z5z");
  EXPECT_EQ(chose(301, 90000, 35), decide(1, [] { ai_rule_300_reduce_toitsu(1, 90); }));
  EXPECT_EQ(W3, lines(1));
  ai_analysis.yaochuu_count = 2;
  EXPECT_EQ(chose(300, 90000, 35), decide(1, [] { ai_rule_300_reduce_toitsu(1, 90); }));
  // With one white out, the west pair goes instead.
  reset_table();
  pair_table("123m456p78s99s55z33z");
  ai_analysis.block_count = 7;
  seen("5z");
  EXPECT_EQ(chose(301, 90020, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 90); }));
  EXPECT_EQ(W4, lines(1));
  // Five pair kinds: the hand may go for seven pairs.
  ai_analysis.toitsu_kinds = 5;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 90); }));
}

TEST_F(AiTest, Rule300Situation91) {
  // 1,1,3,4,6: row 7 with its lines.
  pair_table("11346m456p678s22p");
  EXPECT_EQ(chose(300, 91021, 1), decide(1, [] { ai_rule_300_reduce_toitsu(0, 91); }));
  EXPECT_EQ(W5, lines(1));
  // 1,1,3,4,4,4,4: row 9, W7 then the 1,1,3,4,4,4,4 lines.
  reset_table();
  pair_table("1134444m678s22p5z");
  EXPECT_EQ(chose(300, 91121, 1), decide(1, [] { ai_rule_300_reduce_toitsu(0, 91); }));
  EXPECT_EQ(W8, lines(1));
  // A bare pair of 1s: row 10 with W7 ...
  reset_table();
  pair_table("11m456m456p678s22p");
  EXPECT_EQ(chose(300, 91101, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 91); }));
  EXPECT_EQ(W7, lines(1));
  // ... unless it is the only far-loose pair and a 2,1,0,1 shape stands apart.
  ai_analysis.shape_2101_far = 1;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 91); }));
  // Fewer than three pairs: situation 91 stands aside.
  ai_analysis.shape_2101_far = 0;
  ai_analysis.toitsu_count = 2;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 91); }));
}

TEST_F(AiTest, Rule300GuestWindAndEdgePairsLate) {
  // A west pair with every copy known is C1's (honours with no copy left) ...
  pair_table("234m345p567s33z+1p");
  seen("3z3z");
  EXPECT_EQ(chose(301, 7300, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(W9, lines(1));
  // ... but off the best acceptance only C7 could take it, and C7 never takes a pair with
  // both other copies out; with one out it does (best shanten is enough there).
  auto west_off_acceptance = [] {
    ai_analysis.ukeire_after[slot_of(33)] = 10;
    ai_analysis.ukeire_after[slot_of(33) + 1] = 10;
  };
  west_off_acceptance();
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  reset_table();
  pair_table("234m345p567s33z+1p");
  seen("3z");
  west_off_acceptance();
  EXPECT_EQ(chose(301, 7310, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(lines_t{}, lines(1));
  // C8: beside that dead west pair, a bare pair of 1s with exactly one copy out goes as 330;
  // with no copy out, row #37 (2,0,0 and anything) takes it through the matcher.
  reset_table();
  pair_table("11m456m345p567s33z");
  seen("3z3z1m");
  west_off_acceptance();
  EXPECT_EQ(chose(301, 7330, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  reset_table();
  pair_table("11m456m345p567s33z");
  seen("3z3z");
  west_off_acceptance();
  EXPECT_EQ(chose(301, 7401, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  // Without the guest-wind pair the one loose pair is not enough for C8: row #37 again.
  reset_table();
  pair_table("11m456m345p567s+9p");
  seen("1m");
  EXPECT_EQ(chose(301, 7401, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
}

TEST_F(AiTest, Rule300Situation5NeedsADeadPairAndStopsEarly) {
  // 1,1,3 with both other 1s out is a dead pair; the west pair would be C7's, which
  // situation 5 never reaches.
  pair_table("113m456p567s33z+9p");
  seen("1m1m");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 5); }));
  EXPECT_EQ(chose(301, 7310, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  // Row #32 (1,1,3,4,4,4,4) is still within situation 5's list ...
  reset_table();
  pair_table("1134444m567s+9p");
  seen("1m1m");
  EXPECT_EQ(chose(300, 5121, 1), decide(1, [] { ai_rule_300_reduce_toitsu(1, 5); }));
  EXPECT_EQ(W8, lines(1));
  // ... but without a dead pair the situation stands aside.
  reset_table();
  pair_table("1134444m567s+9p");
  seen("1m");
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 5); }));
}

TEST_F(AiTest, Rule300ValuePairLeavesOtherPairsToGo) {
  // Six blocks, three pairs, a live white pair: the west pair goes first (C2a, W10), then,
  // without it, a bare number pair with nothing two ranks away (C2b, silent).
  pair_table("234m99p456s78s33z55z");
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(chose(301, 7300, 33), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(W10, lines(1));
  reset_table();
  pair_table("234m456p45s78s11s55z");
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(chose(301, 7310, 21), decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
  EXPECT_EQ(lines_t{}, lines(1));
  // A 3s two ranks above refuses the 1s, and nothing later takes them.
  reset_table();
  pair_table("234m456p3s78s11s55z");
  ai_analysis.yakuhai_toitsu_live = 1;
  EXPECT_EQ(decision{}, decide(1, [] { ai_rule_300_reduce_toitsu(1, 7); }));
}

}  // namespace
