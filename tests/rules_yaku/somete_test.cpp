// Flush rules: 40020 breaks a cheap tenpai two swaps from a flush; 40030, 40100, 40200 and
// 40220 drop what lies outside the suit.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/schedule/com_schedule.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;

using lines_t = std::vector<std::string>;
// The two lines expected whenever 40020 breaks the tenpai.
const lines_t BREAK_LINES = {"・2枚入れ替えれば染められるので、テンパイを崩して染める",
                             "　染める判断の基準して、門前1翻以下、副露2翻以下としている"};
// The plain off-suit line of 40100, also expected alone when a value pair sits two ranks from a
// dora.
const lines_t OFF_SUIT = {"・副露、染めを目指す。染めている以外の色牌を捨てる"};

// The decision an earlier rule left in place: the given reason and slot, with the tile currently
// in that slot. Comparing against it shows the rule under test changed nothing.
decision kept(int32_t slot, int32_t reason) {
  return {reason, 7, slot, seat_tehai[SEAT].hai[slot]};
}

// ---- Rule 40020 ----

// A closed man-and-honours tenpai with a 3p and a 7s, chosen by the tenpai chooser (the drawn
// 7s): one han at most, two winning tiles left, no furiten.
void cheap_tenpai(const char* h = "123m456m789m5m55z3p+7s", const char* sets = "") {
  // The melds are laid down before the hand is opened, and only when a set string is given.
  if (*sets != 0) melds(SEAT, sets);
  open_table(h);
  shanten(0);
  seat_player[SEAT].ai_flag = 0;
  // Row 0 is reset and then filled as a cheap tenpai: no yaku, two winning tiles left, one han at
  // most, not furiten. Each keep case shifts one of these, or the table around them, past a
  // threshold.
  ai_tenpai_table_reset();
  ai_tenpai_table[0].yaku_state = 0;
  ai_tenpai_table[0].machi_left = 2;
  ai_tenpai_table[0].han_max = 1;
  ai_tenpai_table[0].furiten = 0;
}
// Seeds slot 13 (the drawn tile) as the tenpai chooser's pick, runs the rule directly and reads
// the last decision. The result is either the rule's override or the untouched tenpai choice.
decision rule_40020_over_tenpai() {
  earlier_choice(13, AI_REASON_TENPAI);
  ai_rule_40020_somete_break_tenpai();
  return last_decision(SEAT);
}

TEST_F(AiTest, Rule40020BreaksACheapTenpai) {
  cheap_tenpai();
  // Tile 13 is the 3 of circles, so the off-suit tile replaces the tenpai discard of the drawn 7
  // of bamboos.
  EXPECT_EQ(chosen(13, 40020, 10), rule_40020_over_tenpai());
  EXPECT_EQ(BREAK_LINES, lines(SEAT));
  // Over another rule's choice too, and with no choice at all; through the schedule as well.
  earlier_choice(0, 830);
  ai_rule_40020_somete_break_tenpai();
  EXPECT_EQ(chosen(13, 40020, 10), last_decision(SEAT));
  EXPECT_EQ(chosen(13, 40020, 10), decide(SEAT, [] { ai_rule_40020_somete_break_tenpai(); }));
  earlier_choice(13, AI_REASON_TENPAI);
  // The gated schedule call for this rule reaches the same override.
  com_rule_call_gated(COM_RULE_40020, nullptr);
  EXPECT_EQ(chosen(13, 40020, 10), last_decision(SEAT));
}

TEST_F(AiTest, Rule40020KeepsTheTenpai) {
  struct keep_case {
    const char* name;
    const char* hand;
    void (*setup)();
  };
  const char* base = "123m456m789m5m55z3p+7s";
  const keep_case cases[] = {
      {"not tenpai", base, [] { shanten(1); }},
      {"formal tenpai stance", base, [] { seat_player[SEAT].ai_flag = 20; }},
      {"exactly three draws left", base, [] { wall(119); }},
      {"eleven draws left, not last", base, [] { wall(111); points(2, 24000); }},
      {"a lone honour", "123m456m789m55m5z3p+7s", [] {}},
      {"three off-suit tiles", "123m456m789m55z3p7s+8s", [] {}},
      {"two han closed", base, [] { ai_tenpai_table[0].han_max = 2; }},
      {"fifteen discards", base,
       [] { river(SEAT, "1z 1z 1z 2z 2z 2z 3z 3z 3z 4z 4z 4z 6z 6z 6z"); }},
      {"thirteen discards", base, [] { river(SEAT, "1z 1z 1z 2z 2z 2z 3z 3z 3z 4z 4z 4z 6z"); }},
      {"a lone 1 of the flush suit", "1m456m789m555m55z3p+7s", [] {}},
      {"a lone 2 with the 3 out", "2m456m789m555m55z3p+7s", [] { visible("333m"); }},
      {"the dealer's honour pair and a han", base,
       [] {
         round(0, SEAT);
         ai_tenpai_table[0].machi_left = 3;
       }},
      {"good waits with both extra dora rules", base,
       [] {
         ai_tenpai_table[0].machi_left = 5;
       }},
      {"late wall", base, [] { wall(118); }},
      {"a value set, win first, a yaku", base,
       [] {
         ai_analysis.yakuhai_sets = 1;
         seat_player[SEAT].ai_agari_first = 1;
         ai_tenpai_table[0].yaku_state = 1;
       }},
      {"a cheap win that takes the lead", base,
       [] {
         ai_tenpai_table[0].yaku_state = 2;
         ai_tenpai_table[0].machi_left = 3;
         ai_tenpai_table[0].furiten = 1;
         ai_tenpai_table[0].ten_max = 50;
       }},
  };
  // The case's hand is opened first and its setup runs afterwards, so the setup overrides the
  // cheap-tenpai defaults.
  for (const keep_case& c : cases) {
    reset_table();
    cheap_tenpai(c.hand);
    c.setup();
    EXPECT_EQ(kept(13, AI_REASON_TENPAI), rule_40020_over_tenpai()) << c.name;
  }
}

// Each row here crosses just one threshold the keep cases stop at: eleven draws left with level
// points, three waits without the dealer, five waits while furiten, and a cheap win with ten_max
// 40 rather than 50.
TEST_F(AiTest, Rule40020ThresholdsThatLetItAct) {
  struct act_case {
    const char* name;
    void (*setup)();
  };
  const act_case cases[] = {
      {"eleven draws left, level on points", [] { wall(111); }},
      {"three waits, not the dealer", [] { ai_tenpai_table[0].machi_left = 3; }},
      {"good waits without kan dora", [] {
         ai_tenpai_table[0].machi_left = 5;
         ai_tenpai_table[0].furiten = 1;
       }},
      {"a cheap win that does not reach 30000", [] {
         ai_tenpai_table[0].yaku_state = 2;
         ai_tenpai_table[0].machi_left = 3;
         ai_tenpai_table[0].furiten = 1;
         ai_tenpai_table[0].ten_max = 40;
       }},
  };
  for (const act_case& c : cases) {
    reset_table();
    cheap_tenpai();
    c.setup();
    EXPECT_EQ(chosen(13, 40020, 10), rule_40020_over_tenpai()) << c.name;
  }
  reset_table();
  cheap_tenpai();
  ai_tenpai_table[0].machi_left = 5;
  // Five waits, not furiten, keep the tenpai when kan dora is on; with rule.kan_dora off the same
  // hand is broken.
  rule.kan_dora = 0;
  EXPECT_EQ(chosen(13, 40020, 10), rule_40020_over_tenpai()) << "no kan dora";
}

TEST_F(AiTest, Rule40020RightAfterACallSkipsTheCheapnessTests) {
  // An open hand just after a pon not made for tenpai, four draws left and the lowest score:
  // the wall and river tests are skipped.
  cheap_tenpai("123m456m789m3p+7s", "pon 4z");
  points(SEAT, 20000);
  wall(118);
  // The pon made on the turn with claim reason 0 lets the rule act despite wall(118) and this
  // seat's 20000 points.
  seat_player[SEAT].naki_turn = 1;
  seat_player[SEAT].ai_claim_reason = 0;
  EXPECT_EQ(chosen(13, 40020, 10), rule_40020_over_tenpai());
  // A call made for tenpai takes the full tests: the late wall stops it.
  seat_player[SEAT].ai_claim_reason = 20;
  EXPECT_EQ(kept(13, AI_REASON_TENPAI), rule_40020_over_tenpai());
}

// Both off-suit tiles are circles here. The hundreds digit of the sub follows the scan: scan 1
// gives 10, scan 2 gives 110, scan 3 gives 210. A dora 4 (id 14) sits beside the 3, so the 7 (17)
// goes in scan 1.
TEST_F(AiTest, Rule40020DoraNearTheOffSuitTiles) {
  struct dora_case {
    const char* name;
    int32_t dora[2];
    int32_t tile;
    int32_t sub;
  };
  // 3p and 7p off suit.
  const dora_case cases[] = {
      {"the 4 a dora: the 7 in scan 1", {14, 0}, 17, 10},
      {"the 5 a dora: both two away, the 3 in scan 2", {15, 0}, 13, 110},
      {"the 4 and the 8 dora: scan 3 takes the 3", {14, 18}, 13, 210},
  };
  for (const dora_case& c : cases) {
    reset_table();
    cheap_tenpai("123m456m789m5m55z3p+7p");
    // A zero entry sets no dora, so each row marks one or two dora.
    for (const int32_t t : c.dora)
      if (t != 0) ai_analysis.dora_value[t] = 1;
    EXPECT_EQ(chosen(c.tile, 40020, c.sub), rule_40020_over_tenpai()) << c.name;
  }
}

// ---- Rule 40030 ----

TEST_F(AiTest, Rule40030DeadHonourPair) {
  // One 5 of honours in hand plus the drawn one make the pair. Nothing is chosen until two more
  // are seen, and then tile 35 goes with sub 10 and no lines.
  open_table("123m456m789m555m5z+5z");
  plan(AI_YAKU_SOMETE, 0);
  EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_40030_somete_dead_honour_pair(); }));
  visible("55z");
  EXPECT_EQ(chosen(35, 40030, 10), decide(SEAT, [] { ai_rule_40030_somete_dead_honour_pair(); }));
  EXPECT_TRUE(lines(SEAT).empty());
  // Once dropping tile 35 costs shanten, the rule leaves the pair alone.
  shanten_loss(35);
  EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_40030_somete_dead_honour_pair(); }));
  // One pin tile left in hand: nothing.
  reset_table();
  open_table("123m456m789m55m3p5z+5z");
  plan(AI_YAKU_SOMETE, 0);
  visible("55z");
  EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_40030_somete_dead_honour_pair(); }));
}

// ---- Rule 40100 ----

decision rule_40100() { return decide(SEAT, [] { ai_rule_40100_somete_off_suit(); }); }

// An open man hand (7 8 9 called) with a 3p and a 7s.
void open_flush(const char* h = "123456m66m3p7s+9m", const char* sets = "chi 7m") {
  // Opens a man hand with the chi and the flush plan. ai_flag 0 is the stance that lets 40100 act,
  // where 20 stops it.
  melds(SEAT, sets);
  open_table(h);
  plan(AI_YAKU_SOMETE, 0);
  seat_player[SEAT].ai_flag = 0;
}

TEST_F(AiTest, Rule40100DropsOffSuitTiles) {
  open_flush();
  EXPECT_EQ(chosen(13, 40100, 30), rule_40100());
  EXPECT_EQ(OFF_SUIT, lines(SEAT));
  // The fewest copies first, then the most acceptance kept.
  open_flush("12345m66m33p7s+9m");
  EXPECT_EQ(chosen(27, 40100, 30), rule_40100());
  open_flush();
  acceptance(13, ACCEPTANCE - 2);
  EXPECT_EQ(chosen(27, 40100, 30), rule_40100());
  // Gates: a value-tile pon, a closed hand, formal tenpai.
  reset_table();
  // The pon of the 5 of honours is the value-tile gate. The next hand is closed, with no meld.
  open_flush("12345m3p7s+9m", "chi 7m, pon 5z");
  EXPECT_EQ(decision{}, rule_40100());
  reset_table();
  open_table("123456m789m666m3p+7s");
  plan(AI_YAKU_SOMETE, 0);
  EXPECT_EQ(decision{}, rule_40100());
  reset_table();
  open_flush();
  seat_player[SEAT].ai_flag = 20;
  EXPECT_EQ(decision{}, rule_40100());
}

TEST_F(AiTest, Rule40100OffSuitDoraFirstForAPureFlush) {
  open_flush();
  ai_analysis.dora_value[13] = 1;
  shanten_loss(13);
  // Even with a shanten loss, an off-suit dora goes first under sub 100.
  EXPECT_EQ(chosen(13, 40100, 100), rule_40100());
  EXPECT_EQ((lines_t{"・清一色狙い。染めている以外のドラは不要なので捨ててしまう",
                     "　早く捨てる方が安全なため、危険と感じなければ優先的に捨てる"}),
            lines(SEAT));
  // The red five counts as such a dora.
  open_flush("123456m66m0p7s+9m");
  // The red five of circles (id 15) is chosen as a dora while its neighbour, the 6 (16), is the
  // marked dora, even at lower acceptance.
  ai_analysis.dora_value[16] = 1;  // the dora beside it
  acceptance(15, ACCEPTANCE - 1);
  EXPECT_EQ(chosen(15, 40100, 100), rule_40100());
}

TEST_F(AiTest, Rule40100WithAValuePairKeepsNearDora) {
  struct pair_case {
    const char* name;
    const char* hand;
    int32_t dora;
    bool riichi;
    int32_t tile;
    int32_t sub;
    lines_t lines;
  };
  const lines_t near_calm = {"・副露、染めを目指す。染めている以外の色牌を捨てる",
                             "　ドラ付近は残して使えそうなら、染めずに役牌への変化も考える",
                             "　ドラ付近は残さず、安全なうちに捨ててしまうという考え方でもいい"};
  const lines_t near_riichi = {near_calm[0], near_calm[1]};
  const lines_t dora_calm = {"・副露、染めを目指す。染めている以外の色牌を捨てる",
                             "　ドラは残して使えそうなら、染めずに役牌への変化も考える",
                             "　ドラは残さず、安全なうちに捨ててしまうという考え方でもいい"};
  const pair_case cases[] = {
      {"the 7s clear of dora", "1234m55z3p7s66m+9m", 14, false, 27, 0, near_calm},
      {"another seat in riichi", "1234m55z3p7s66m+9m", 14, true, 27, 0, near_riichi},
      {"a dora two away", "12344m55z5s66m+9m", 23, false, 25, 10, OFF_SUIT},
      {"beside a dora", "12344m55z3p66m+9m", 14, false, 13, 20, dora_calm},
  };
  for (const pair_case& c : cases) {
    reset_table();
    open_flush(c.hand);
    ai_analysis.yakuhai_toitsu_live = 1;
    ai_analysis.dora_value[c.dora] = 1;
    // A riichi at seat 2 drops the third line, which suggests discarding near-dora tiles while it
    // is still safe.
    if (c.riichi) riichi(2);
    EXPECT_EQ(chosen(c.tile, 40100, c.sub), rule_40100()) << c.name;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule40100FindsTheSuitWithoutAPlan) {
  // Man 9 tiles with the chi, one pin, one sou: man.
  open_flush("12366m3p7s444z+9m");
  // With the plan cleared, the suit comes from the hand itself: nine character tiles against one
  // circle and one bamboo pick characters. Two circle tiles leave no suit.
  seat_player[SEAT].ai_yaku = AI_YAKU_NONE;
  EXPECT_EQ(chosen(13, 40100, 30), rule_40100());
  // Two pin tiles: no suit.
  reset_table();
  open_flush("12366m34p7s44z+9m");
  seat_player[SEAT].ai_yaku = AI_YAKU_NONE;
  EXPECT_EQ(decision{}, rule_40100());
}

TEST_F(AiTest, Rule40100OverAnEarlierChoiceOnlyLate) {
  open_flush();
  // For both reasons, the rule overrides an earlier choice at wall(110) but leaves it at
  // wall(111).
  for (const int32_t reason : {830, 22130}) {
    wall(110);
    earlier_choice(0, reason);
    ai_rule_40100_somete_off_suit();
    EXPECT_EQ(chosen(13, 40100, 30), last_decision(SEAT)) << reason;
    wall(111);
    earlier_choice(0, reason);
    ai_rule_40100_somete_off_suit();
    EXPECT_EQ(kept(0, reason), last_decision(SEAT)) << reason;
  }
  // Over the tenpai choice only when its record has no yaku.
  wall(100);
  ai_tenpai_table_reset();
  // A tenpai record with yaku_state 1 keeps the tenpai choice. With 0, the gated schedule call
  // lets the off-suit 3 replace it.
  ai_tenpai_table[0].yaku_state = 1;
  earlier_choice(0, AI_REASON_TENPAI);
  ai_rule_40100_somete_off_suit();
  EXPECT_EQ(kept(0, AI_REASON_TENPAI), last_decision(SEAT));
  ai_tenpai_table[0].yaku_state = 0;
  earlier_choice(0, AI_REASON_TENPAI);
  com_rule_call_gated(COM_RULE_40100, nullptr);
  EXPECT_EQ(chosen(13, 40100, 30), last_decision(SEAT));
}

// ---- Rule 40200 ----

decision rule_40200() { return decide(SEAT, [] { ai_rule_40200_somete_five_pairs(); }); }

TEST_F(AiTest, Rule40200OffSuitSingleBesideFivePairs) {
  // The default hand has five pair kinds, the off-suit pair 7-7 of circles and the single 9 of
  // bamboos (29). Replacing the pair with a single 7 of circles leaves the rule without a choice.
  auto setup = [](const char* h = "11m22m33m44m56m77p9s+6m") {
    reset_table();
    open_table(h);
    plan(AI_YAKU_SOMETE, 0);
    ai_analysis.toitsu_kinds = 5;
  };
  setup();
  EXPECT_EQ(chosen(29, 40200, 10), rule_40200());
  EXPECT_TRUE(lines(SEAT).empty());
  ai_analysis.dora_value[29] = 1;
  shanten_loss(29);
  // A dora single that costs shanten still goes, with its sub raised to 110.
  EXPECT_EQ(chosen(29, 40200, 110), rule_40200());
  ai_analysis.may_discard[29] = 0;
  EXPECT_EQ(decision{}, rule_40200());
  setup();
  ai_analysis.toitsu_kinds = 4;
  EXPECT_EQ(decision{}, rule_40200());
  setup("11m22m33m44m556m7p9s+6m");
  EXPECT_EQ(decision{}, rule_40200()) << "no off-suit pair";
}

// ---- Rule 40220 ----

TEST_F(AiTest, Rule40220StrayTileBesideALiveHonourDora) {
  // The 1 of honours (id 31) is a dora seen once. The stray 3 of characters goes only while ten
  // pin tiles besides the pair stay in hand, the drawn tile is not a red five, and the dora has
  // been seen just once.
  auto rule_40220 = [] { return decide(SEAT, [] { ai_rule_40220_somete_stray_tile(); }); };
  auto setup = [](const char* h) {
    reset_table();
    open_table(h);
    ai_analysis.dora_value[31] = 1;
    visible("1z");
  };
  setup("11234567899p1z3m+7m");
  EXPECT_EQ(chosen(3, 40220, 0), rule_40220());
  EXPECT_TRUE(lines(SEAT).empty());
  setup("11234567899p1z3m+0m");
  EXPECT_EQ(decision{}, rule_40220()) << "a red five off the suit";
  setup("11234567899p1z3m+7m");
  visible("1z");
  EXPECT_EQ(decision{}, rule_40220()) << "the dora seen twice";
  setup("11234567899p1z3m+7m");
  ai_analysis.dora_value[31] = 0;
  EXPECT_EQ(decision{}, rule_40220());
  setup("1123456789p1z3m5m+7m");
  EXPECT_EQ(decision{}, rule_40220()) << "ten of the suit";
}

}  // namespace
