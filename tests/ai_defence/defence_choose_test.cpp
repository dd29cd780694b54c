// The defence chooser: its gates, the test that keeps a safe tenpai discard, and the chain
// reaching the safety scorer. Seat 1 decides; seat 2 is in riichi unless a case says.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/defence/defence.h"
#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using lines_t = std::vector<std::string>;

const std::string KEEP_1 = "・テンパイを維持しつつ、全員に安牌を捨てることができる";
const std::string KEEP_2 = "　通っていない者は捨て牌からオリている可能性が高いと判断";
const std::string KEEP_RIICHI = "・テンパイを維持しつつ、立直者に対して安牌を捨てることができる";
const std::string GENBUTSU = "・オリの対象としている者、全員に対しての現物";
const std::string GENBUTSU_OR_SUJI = "・オリの対象としている者、全員に対しての現物またはスジ牌";

// One step from tenpai; the 7z (slot 12) and the 1z (drawn, slot 13) are safe against seat 2.
constexpr const char* IISHANTEN = "123m456p789s23s5z7z+1z";
constexpr const char* TENPAI = "123m456p789s23s55z+5m";  // the 5m (slot 13) keeps tenpai

// The table read for seat 1, its mode, then a decision that starts from `before`.
decision choose(int32_t flag, const decision& before = {}, int32_t level_up = 0) {
  read_table(1);
  seat(1).ai_flag = flag;
  begin_decision(1);
  ai_reason = before.reason;
  ai_reason_sub = before.sub;
  seat_tehai[1].discard_slot = before.slot;
  ai_defence_choose(1, ai_analysis.shanten_best + level_up);
  return last_decision(1);
}

TEST_F(AiTest, DefenceGatesLeaveTheChoice) {
  struct gate_case {
    const char* name;
    int32_t flag;
    decision before;
    int32_t level_up;
  } cases[] = {
      {"pushing", AI_FLAG_PUSH, {}, 0},
      {"aiming at formal tenpai", AI_FLAG_KEISHIKI_TENPAI, {}, 0},
      {"a defensive choice stands", AI_FLAG_BETAORI, {921, 47, 3, 0}, 0},
      {"the second call, one level up", AI_FLAG_BETAORI, {}, 1},
  };
  for (const gate_case& c : cases) {
    reset_table();
    hand(1, IISHANTEN);
    river(2, "1z 9p 7z!");
    decision want = c.before;
    if (want.slot < 14) want.tile = seat_tehai[1].hai[want.slot];
    EXPECT_EQ(want, choose(c.flag, c.before, c.level_up)) << c.name;
    EXPECT_EQ(lines_t{}, lines(1)) << c.name;
  }
}

TEST_F(AiTest, DefenceKeepsASafeTenpaiDiscard) {
  const decision tenpai = {AI_REASON_TENPAI, 0, 13, 5};
  for (int32_t flag : {AI_FLAG_ORI, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI_NO_DRAW, AI_FLAG_BETAORI}) {
    reset_table();
    hand(1, TENPAI);
    river(2, "1z 5m 7z!");
    seat(0).fold_suspicion = 4;
    seat(3).fold_suspicion = 4;
    EXPECT_EQ(tenpai, choose(flag, tenpai)) << flag;
    EXPECT_EQ((lines_t{KEEP_1, KEEP_2}), lines(1)) << flag;
  }
  // Safe against the riichi, and the others calm (no suspicion, at most two melds).
  reset_table();
  hand(1, TENPAI);
  river(2, "1z 5m 7z!");
  seat(3).naki_count = 2;
  EXPECT_EQ(tenpai, choose(AI_FLAG_BETAORI, tenpai));
  EXPECT_EQ(lines_t{KEEP_RIICHI}, lines(1));
  // ... but one of them may be tenpai: the full fold takes the same 5m as a defensive choice.
  seat(3).tenpai_suspicion = 1;
  EXPECT_EQ(920, choose(AI_FLAG_BETAORI, tenpai).reason);
  EXPECT_EQ(lines_t{GENBUTSU}, lines(1));
}

TEST_F(AiTest, DefenceBreaksATenpaiChoiceOnlyInAFullFold) {
  // The 5m is live against the riichi.
  const decision tenpai = {AI_REASON_TENPAI, 0, 13, 5};
  for (int32_t flag : {AI_FLAG_ORI, AI_FLAG_ORI_NO_CHANCE, AI_FLAG_ORI_NO_DRAW}) {
    reset_table();
    hand(1, TENPAI);
    river(2, "9p 5z 7z!");
    EXPECT_EQ(tenpai, choose(flag, tenpai)) << flag;
    EXPECT_EQ(lines_t{}, lines(1)) << flag;
  }
  reset_table();
  hand(1, TENPAI);
  river(2, "9p 5z 7z!");
  // The 5z pair, safe against the riichi: 47 as a pair (row 6), tenpai broken at level 0.
  EXPECT_EQ((decision{920, 647, 11, 35}), choose(AI_FLAG_BETAORI, tenpai));
  EXPECT_EQ(lines_t{GENBUTSU}, lines(1));
}

TEST_F(AiTest, DefenceLeavesATenpaiWithAYakuUnlessFoldingFully) {
  hand(1, TENPAI);
  river(2, "9p 5z 7z!");
  ai_tenpai_table[0].yaku_state = 1;
  EXPECT_EQ(decision{}, choose(AI_FLAG_ORI));
  EXPECT_EQ(lines_t{}, lines(1));
  ai_tenpai_table[0].yaku_state = 1;
  EXPECT_EQ(35, choose(AI_FLAG_BETAORI).tile);
}

TEST_F(AiTest, DefenceWithNobodyToFoldAgainst) {
  hand(1, IISHANTEN);
  EXPECT_EQ(decision{}, choose(AI_FLAG_ORI));
  EXPECT_EQ(lines_t{}, lines(1));
  // Folding for the wall, everybody is a weak threat; with nothing safe anywhere the chain
  // ends at the fewest-waits chooser: the first shanten-keeping honour with the lowest score
  // (one copy located: 2 x 3 + 3 x 1 = 9).
  EXPECT_EQ((decision{911, 909, 11, 35}), choose(AI_FLAG_ORI_NO_CHANCE));
  EXPECT_EQ((lines_t{"・他家、全員に対して、受けの少ない牌",
                     "　イーシャンテンは、できだけシャンテン数を維持できる牌から選ぶ"}),
            lines(1));
}

TEST_F(AiTest, DefenceTakesTheScorersChoice) {
  // Safe against the riichi: the 7z in slot 12 comes before the drawn 1z at the same score:
  // 30 for a riichi target's safe tile, 5 riichi, 5 honour, 3 no dora, 4 no red five.
  hand(1, IISHANTEN);
  river(2, "1z 9p 7z!");
  EXPECT_EQ((decision{921, 47, 12, 37}), choose(AI_FLAG_ORI));
  EXPECT_EQ(lines_t{GENBUTSU}, lines(1));
}

TEST_F(AiTest, DefenceFallsBackOnSujiWithoutASafeTile) {
  // Nothing is safe against the riichi; the 5m is suji of its 2m and 8m. Mode 1: 20 suji,
  // 2 + 2 for both partners out, 5 riichi, 1 for a middle rank, 3 no dora, 4 no red five,
  // 7 alone in its suit against a riichi (both partners safe give nothing while the red 5m is
  // unseen).
  hand(1, "5m456p789s234s55z6z+7z");
  river(2, "2m 8m 1z!");
  const decision d = choose(AI_FLAG_ORI);
  ASSERT_EQ(1, seat_yomi[2].suji[5]) << "the reading marks the 5m suji";
  EXPECT_EQ((decision{921, 1044, 0, 5}), d);
  EXPECT_EQ(lines_t{GENBUTSU_OR_SUJI}, lines(1));
}

}  // namespace
