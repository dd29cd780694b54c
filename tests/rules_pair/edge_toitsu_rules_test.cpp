// Rules 340 and 350, a pair at the end of a run: their gates, the matcher shapes, the walks
// with their vetoes and passes from the middle of the suit, and rule 350's all-simples lines.
#include <string>
#include <vector>

#include "ai/rules_pair/rules_pair.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

using lines_t = std::vector<std::string>;

decision rule_340(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT,
                [=] { ai_rule_340_edge_toitsu_beside_shuntsu(shanten_mode, situation_mode); });
}
decision rule_350(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_350_toitsu_at_shuntsu_ends(shanten_mode, situation_mode); });
}

// Enough pairs and blocks for situation 1 whatever the decomposition says.
void many_pairs() {
  ai_analysis.toitsu_count = 4;
  ai_analysis.block_count = 6;
}

TEST_F(AiTest, Rule340OnlyItsLastShapeCarriesTheThousands) {
  struct shape_case {
    const char* name;
    const char* hand;
    int32_t tile;
    int32_t sub;
  };
  const shape_case cases[] = {
      {"1,1,2,3,4 and 6,6", "1123466m55p77s789s", 1, 1},
      {"9,9,8,7,6 and 4,4", "4467899m55p77s123s", 9, 11},
      {"1,1,3,4,5,6,6", "1134566m55p77s789s", 1, 100},
      {"4,4,5,6,7,9,9", "4456799m55p77s11s1z", 9, 1110},
  };
  for (const shape_case& c : cases) {
    reset_table();
    open_table(c.hand);
    many_pairs();
    EXPECT_EQ(chosen(c.tile, 341, c.sub), rule_340(1, 1)) << c.name;
    EXPECT_EQ(lines_t{}, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule340WalkVetoes) {
  // 1,1,3,4,5,6,6 whose 2s are all in sight can never be completed there: not by the walk.
  open_table("1134566m55p77s789s");
  many_pairs();
  visible("222m");
  EXPECT_EQ(chosen(1, 340, 100), rule_340(0, 0));
  visible("2m");
  EXPECT_EQ(decision{}, rule_340(0, 0));
  // A 1 in the suit of a candidate pair of 3s (3,3,5,6,7,8,8) vetoes it.
  reset_table();
  open_table("3356788m55p77s99s1z");
  many_pairs();
  EXPECT_EQ(chosen(3, 340, 100), rule_340(0, 0));
  reset_table();
  open_table("13356788m55p77s99s");
  many_pairs();
  EXPECT_EQ(decision{}, rule_340(0, 0));
  // No dora: the walk passes over a dora pair.
  reset_table();
  dora("2m");
  open_table("3356788m55p77s99s1z");
  many_pairs();
  EXPECT_EQ(decision{}, rule_340(0, 0));
}

TEST_F(AiTest, Rules340And350Gates) {
  // Two pairs only, one kind of pair, or situation 1 with five blocks: no decision.
  struct gate_case {
    const char* name;
    int32_t toitsu_count;
    int32_t toitsu_kinds;
    int32_t block_count;
    int32_t situation_mode;
    bool decides;
  };
  const gate_case cases[] = {
      {"three pairs", 3, 4, 6, 1, true},  {"two pairs", 2, 4, 6, 1, false},
      {"one kind", 3, 1, 6, 1, false},    {"five blocks, situation 1", 3, 4, 5, 1, false},
      {"five blocks, situation 0", 3, 4, 5, 0, true},
  };
  for (const gate_case& c : cases) {
    for (int32_t rule = 340; rule <= 350; rule += 10) {
      reset_table();
      open_table(rule == 340 ? "1123466m55p77s789s" : "1123455m234p11z66s");
      ai_analysis.toitsu_count = c.toitsu_count;
      ai_analysis.toitsu_kinds = c.toitsu_kinds;
      ai_analysis.block_count = c.block_count;
      const decision d =
          rule == 340 ? rule_340(1, c.situation_mode) : rule_350(1, c.situation_mode);
      EXPECT_EQ(c.decides, d.reason != 0) << rule << ": " << c.name;
    }
  }
  // The pair plans keep rule 350 out; rule 340 acts under them.
  for (int32_t plan : {AI_YAKU_CHIITOI, AI_YAKU_TOITOI, AI_YAKU_SUUANKOU, AI_YAKU_ROUTOU}) {
    reset_table();
    open_table("1123455m234p11z66s");
    many_pairs();
    seat_player[SEAT].ai_yaku = plan;
    EXPECT_EQ(decision{}, rule_350(1, 1)) << plan;
    reset_table();
    open_table("1123466m55p77s789s");
    many_pairs();
    seat_player[SEAT].ai_yaku = plan;
    EXPECT_EQ(chosen(1, 341, 1), rule_340(1, 1)) << plan;
  }
}

TEST_F(AiTest, Rule350BreaksTheTerminalPairForAllSimples) {
  const lines_t simples = {"・1,1,2,3,4,5,5 (5,5,6,7,8,9,9) の形",
                           "　ヤオチュウ牌が2枚だけなら、断ヤオを意識し、1(9)の方を捨てる"};
  // The two 1s are the hand's only terminals or honours and no meld holds one.
  open_table("1123455m234p66s88s");
  many_pairs();
  EXPECT_EQ(chosen(1, 351, 1301), rule_350(1, 1));
  EXPECT_EQ(simples, lines(SEAT));
  // Mirrored: 5,5,6,7,8,9,9.
  reset_table();
  open_table("5567899m234p66s88s");
  many_pairs();
  EXPECT_EQ(chosen(9, 350, 311), rule_350(0, 0));
  EXPECT_EQ(simples, lines(SEAT));
  // An honour pair elsewhere: the pair nearer the middle goes, silently.
  reset_table();
  open_table("1123455m234p11z66s");
  many_pairs();
  EXPECT_EQ(chosen(5, 351, 1010), rule_350(1, 1));
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // A meld with a terminal: likewise.
  reset_table();
  melds(SEAT, "chi 7s");
  open_table("1123455m66s88s");
  many_pairs();
  EXPECT_EQ(chosen(5, 350, 10), rule_350(0, 0));
}

TEST_F(AiTest, Rule350PairsNearerTheMiddleFirst) {
  struct walk_case {
    const char* name;
    const char* hand;
    int32_t tile;
    int32_t sub;
  };
  const walk_case cases[] = {
      {"2,2,3,4,5,6,6: the 6", "2234566m123p11z99s", 6, 10},
      {"3,3,4,5,6,7,7: the 3", "3345677m123p11z99s", 3, 0},
      {"4,4,5,6,7,8,8: the 4", "4456788m123p11z99s", 4, 0},
      {"1,1,2,3,4,4,5: the 4 inside the run", "1123445m123p11z99s", 4, 100},
      {"1,2,2,3,4,5,5: the 2 inside the run", "1223455m123p11z99s", 2, 110},
      {"1,1,2,3,4,5,5,7,7: the 1", "112345577m123p11z", 1, 200},
      {"3,3,5,5,6,7,8,9,9: the 9", "335567899m123p11z", 9, 210},
  };
  for (const walk_case& c : cases) {
    reset_table();
    open_table(c.hand);
    many_pairs();
    EXPECT_EQ(chosen(c.tile, 350, c.sub), rule_350(0, 0)) << c.name;
  }
  // 1,1,2,3,4,4,5 whose 4 would lose acceptance: the outer pair (B4).
  reset_table();
  open_table("1123445m123p11z99s");
  many_pairs();
  acceptance(4, 10);
  EXPECT_EQ(chosen(1, 351, 120), rule_350(1, 0));
  // B5 with a 9 held beyond the third pair: no decision.
  reset_table();
  open_table("1123455779m123p1z");
  many_pairs();
  EXPECT_EQ(decision{}, rule_350(0, 0));
}

TEST_F(AiTest, Rule350NeitherDoraNorTheRedFiveSlot) {
  // The 5s of 1,1,2,3,4,5,5 with a dora 5: the lower pair goes instead.
  dora("4m");
  open_table("1123455m234p11z66s");
  many_pairs();
  EXPECT_EQ(chosen(1, 350, 0), rule_350(0, 0));
  // With the red five among them, the plain 5's slot goes (drawn last, after the red one).
  reset_table();
  open_table("112340m234p11z66s+5m");
  many_pairs();
  int32_t plain_five = -1;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == 5 && seat_tehai[SEAT].aka[i] == 0) plain_five = i;
  EXPECT_EQ((decision{350, 10, plain_five, 5}), rule_350(0, 0));
}

}  // namespace
