// Rules 4080, 4100 and 4140: open tanyao breaks its last terminal or honour pair and throws
// its other terminals and honours, also over an earlier choice.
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
const lines_t PAIR_SHAPE = {"・6ブロック以上、ヤオチュウ牌が対子1組の2枚のみ",
                            "　断ヤオ(食いタン)を狙って、1,9の対子を落とす"};
const lines_t OPEN_DROP = {"・鳴いているので、ヤオチュウ牌は落としてしまう"};

decision rule_4080(int32_t shanten_mode, int32_t situation_mode) {
  return decide(SEAT, [=] { ai_rule_4080_kuitan_yaochuu_pair(shanten_mode, situation_mode); });
}

// ---- Rule 4080 ----

// A closed hand with a pair of 1s and nothing at 2 or 3: two pairs, five blocks, six blocks
// before the merge, one-shanten.
void pair_of_ones(const char* h = "11m456m234p567p34s+5s") {
  open_table(h);
  ai_analysis.toitsu_count = 2;
  ai_analysis.block_count = 5;
  ai_analysis.block_count_raw = 6;
  ai_analysis.shape_single = 0;
  shanten(1);
}

TEST_F(AiTest, Rule4080ShapeRowAddsTheModeItPasses) {
  // Row 1 of situation 2 passes the rule's mode on top of the base 4080 + mode: 4082.
  pair_of_ones();
  EXPECT_EQ(chosen(1, 4082, 2101), rule_4080(1, 2));
  EXPECT_EQ(PAIR_SHAPE, lines(SEAT));
  EXPECT_EQ(chosen(1, 4080, 2101), rule_4080(0, 2));
  // Six blocks and no isolated single, or a character of the fourth trait: mode 0.
  ai_analysis.block_count = 6;
  EXPECT_EQ(chosen(1, 4080, 2101), rule_4080(1, 2));
  ai_analysis.block_count = 5;
  chara(SEAT, 24);
  EXPECT_EQ(chosen(1, 4080, 2101), rule_4080(1, 2));
}

TEST_F(AiTest, Rule4080DirectChoicesForTheFourthTrait) {
  // A guest-wind pair (north, seat 1 sitting south): reason 4080 + mode, sub 2120.
  pair_of_ones("456m234p567p34s44z+5s");
  const lines_t guest = {"・オタ風の対子を落として、断ヤオを狙っていく",
                         "　門前に拘るなら、雀頭候補として残しておいてもいい"};
  EXPECT_EQ(chosen(34, 4081, 2120), rule_4080(1, 2));
  EXPECT_EQ(guest, lines(SEAT));
  chara(SEAT, 24);
  EXPECT_EQ(chosen(34, 4080, 2120), rule_4080(1, 2));
  chara(SEAT, 25);
  EXPECT_EQ(chosen(34, 4081, 2120), rule_4080(1, 2));
  // A dead honour pair comes first, plan marks aside.
  visible("44z");
  ai_analysis.may_discard[34] = 0;
  EXPECT_EQ(chosen(34, 4081, 2520), rule_4080(1, 2));
  EXPECT_EQ((lines_t{"・6ブロック以上、ヤオチュウ牌が対子1組の2枚のみ",
                     "　断ヤオ(食いタン)を狙って、待ちのない字牌の対子を落とす"}),
            lines(SEAT));
}

TEST_F(AiTest, Rule4080Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"a third terminal or honour", [] { ai_analysis.yaochuu_count = 3; }},
      {"one pair", [] { ai_analysis.toitsu_count = 1; }},
      {"four blocks", [] { ai_analysis.block_count = 4; }},
      {"a terminal in a meld", [] { ai_analysis.yaochuu_naki = 3; }},
      {"no open tanyao", [] { rule.kuitan = 0; }},
      {"a toitoi plan", [] { plan(AI_YAKU_TOITOI); }},
      {"a closed hand with wide acceptance",
       [] {
         ai_analysis.ukeire_best = 28;
         for (int32_t i = 0; i < TEHAI_SLOTS; i++) ai_analysis.ukeire_after[i] = 28;
       }},
      {"five blocks before the merge", [] { ai_analysis.block_count_raw = 5; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    pair_of_ones();
    c.setup();
    EXPECT_EQ(decision{}, rule_4080(1, 2)) << c.name;
  }
}

TEST_F(AiTest, Rule4080ThreeBareRunsAtTwoShanten) {
  // 4 5, 5 6 and 3 4 bare, at two-shanten: the hand stays; a triplet of simples lifts it.
  pair_of_ones("11m45m56p34s666s88s+8s");
  shanten(2);
  EXPECT_EQ(chosen(1, 4082, 2101), rule_4080(1, 2)) << "the 6 triplet";
  pair_of_ones("11m45m22p56p34s678s+7s");
  shanten(2);
  EXPECT_EQ(decision{}, rule_4080(1, 2));
  shanten(1);
  EXPECT_EQ(chosen(1, 4082, 2101), rule_4080(1, 2));
}

TEST_F(AiTest, Rule4080OverTheTenpaiChoice) {
  // Situation 3: a cheap yakuless tenpai with the 1 pair beside a 1111 run.
  auto setup = [](const char* h = "11m456m234p567p34s+5s") {
    pair_of_ones(h);
    ai_analysis.shape_1111_inner_far = 1;
    ai_tenpai_table_reset();
    ai_tenpai_table[0].yaku_state = 0;
    ai_tenpai_table[0].machi_left = 2;
    ai_tenpai_table[0].han_max = 1;
  };
  setup();
  EXPECT_EQ(decision{}, rule_4080(0, 3)) << "no tenpai choice";
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4080_kuitan_yaochuu_pair(0, 3);
  EXPECT_EQ(chosen(1, 4080, 3400), last_decision(SEAT));
  EXPECT_EQ(lines_t{"・断ヤオ(食いタン)を狙って、1,9の対子を落とす"}, lines(SEAT));
  // A tenpai choice of a 9, or a choice that is not the tenpai choice: nothing.
  setup("456m234p567p34s99s+5s");
  earlier_choice(slot_of(29), AI_REASON_TENPAI);
  ai_rule_4080_kuitan_yaochuu_pair(0, 3);
  EXPECT_EQ((decision{AI_REASON_TENPAI, 7, slot_of(29), 29}), last_decision(SEAT));
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4080_kuitan_yaochuu_pair(0, 3);
  EXPECT_EQ(chosen(29, 4080, 3410), last_decision(SEAT));
  setup();
  earlier_choice(slot_of(5), 830);
  ai_rule_4080_kuitan_yaochuu_pair(0, 3);
  EXPECT_EQ((decision{830, 7, slot_of(5), 5}), last_decision(SEAT));
  // The tenpai's own conditions.
  struct cheap_case {
    const char* name;
    void (*setup)();
  };
  const cheap_case cases[] = {
      {"a wait with a yaku", [] { ai_tenpai_table[0].yaku_state = 1; }},
      {"three winning tiles", [] { ai_tenpai_table[0].machi_left = 3; }},
      {"two han", [] { ai_tenpai_table[0].han_max = 2; }},
      {"no spread run", [] { ai_analysis.shape_1111_inner_far = 0; }},
      {"twelve discards", [] { river(SEAT, "1z 1z 2z 2z 3z 3z 4z 4z 5z 5z 6z 6z"); }},
  };
  for (const cheap_case& c : cases) {
    reset_table();
    setup();
    c.setup();
    earlier_choice(slot_of(5), AI_REASON_TENPAI);
    ai_rule_4080_kuitan_yaochuu_pair(0, 3);
    EXPECT_EQ(AI_REASON_TENPAI, ai_reason) << c.name;
  }
  // The schedule calls it over the tenpai choice only with situation 3.
  reset_table();
  setup();
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  const int32_t other[2] = {1, 2};
  com_rule_call_gated(COM_RULE_4080, other);
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  const int32_t three[2] = {0, 3};
  com_rule_call_gated(COM_RULE_4080, three);
  EXPECT_EQ(chosen(1, 4080, 3400), last_decision(SEAT));
}

TEST_F(AiTest, Rule4080HonourPairsInSituationZero) {
  // Six blocks: the white pair goes at the best acceptance (550), else only once a copy is in
  // sight (560); a double wind pair never.
  const lines_t value_wide = {"・断ヤオ(食いタン)を狙って、ダブ風以外の役牌の対子を落とす",
                              "　断ヤオ関係なく、受け入れ牌数的に落とした方が効率が良い"};
  const lines_t value_seen = {"・断ヤオ(食いタン)を狙って、ダブ風以外の役牌の対子を落とす",
                              "　役牌が場に1枚出ているので、役牌には見切りをつける"};
  auto setup = [](const char* h) {
    pair_of_ones(h);
    ai_analysis.block_count = 6;
    ai_analysis.shape_single = 1;
  };
  setup("456m234p567p34s55z+5s");
  EXPECT_EQ(chosen(35, 4081, 550), rule_4080(1, 0));
  EXPECT_EQ(value_wide, lines(SEAT));
  acceptance(35, ACCEPTANCE - 1);
  EXPECT_EQ(decision{}, rule_4080(1, 0));
  visible("5z");
  EXPECT_EQ(chosen(35, 4081, 560), rule_4080(1, 0));
  EXPECT_EQ(value_seen, lines(SEAT));
  flags(0, &yomi::kikenhai, "5z");
  EXPECT_EQ(decision{}, rule_4080(1, 0)) << "another seat needs it";
  // South in the South round is seat 1's double wind.
  reset_table();
  round(1, 0);
  setup("456m234p567p34s22z+5s");
  visible("2z");
  EXPECT_EQ(decision{}, rule_4080(1, 0));
  // A bare 2 3 (7 8) stops the honour steps, not the shapes of a 1 pair.
  reset_table();
  setup("456m234p78p345s55z+5s");
  EXPECT_EQ(decision{}, rule_4080(1, 0));
  reset_table();
  setup("11m456m23p78p345s5s+5s");
  EXPECT_EQ(chosen(1, 4081, 701), rule_4080(1, 0));
  EXPECT_EQ(PAIR_SHAPE, lines(SEAT));
}

// ---- Rule 4100 ----

// An open hand (5 6 7 of circles called) holding a lone 9 of characters.
void open_nine(const char* h = "4569m567p34s5s+5s") {
  melds(SEAT, "chi 5p");
  open_table(h);
  seat_player[SEAT].ai_flag = 0;
  ASSERT_GT(seat_player[SEAT].naki_open, 0);
}

TEST_F(AiTest, Rule4100ReplacesAnEarlierChoiceOfASimpleOnlyEarly) {
  open_nine();
  earlier_choice(slot_of(5), 830);
  wall(110);
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ(chosen(9, 4100, 10), last_decision(SEAT));
  EXPECT_EQ(OPEN_DROP, lines(SEAT));
  earlier_choice(slot_of(5), 830);
  wall(111);
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ((decision{830, 7, slot_of(5), 5}), last_decision(SEAT));
  earlier_choice(slot_of(5), 830);
  wall(110, 1);  // a kan moves the end of the live wall
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ((decision{830, 7, slot_of(5), 5}), last_decision(SEAT));
  // A choice of a terminal or an honour stays.
  wall(60);
  earlier_choice(slot_of(9), 830);
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ((decision{830, 7, slot_of(9), 9}), last_decision(SEAT));
  // Through the schedule, which lets it replace.
  earlier_choice(slot_of(5), 830);
  com_rule_call_gated(COM_RULE_4100, nullptr);
  EXPECT_EQ(chosen(9, 4100, 10), last_decision(SEAT));
}

TEST_F(AiTest, Rule4100OverTheTenpaiChoiceOnlyWithoutAYaku) {
  open_nine();
  ai_tenpai_table_reset();
  ai_tenpai_table[0].yaku_state = 1;
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ((decision{AI_REASON_TENPAI, 7, slot_of(5), 5}), last_decision(SEAT));
  ai_tenpai_table[0].yaku_state = 0;
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4100_open_drop_yaochuu();
  EXPECT_EQ(chosen(9, 4100, 10), last_decision(SEAT));
}

TEST_F(AiTest, Rule4100Order) {
  struct order_case {
    const char* name;
    const char* hand;
    const char* indicator;
    int32_t tile, sub;
    lines_t lines;
  };
  const lines_t dora_honour = {"・鳴いているので、ヤオチュウ牌は落としてしまう",
                               "　打牌が遅いと放銃のリスクが高まるので、字牌のドラは優先する"};
  const order_case cases[] = {
      {"a lone dora honour before a 9", "9m456m78p34s5s5z+5s", "7z", 35, 100, dora_honour},
      {"the 9 before an honour", "9m456m78p34s5s5z+5s", "", 9, 10, OPEN_DROP},
      {"a guest wind before the seat wind", "456m78p34s55s2z+4z", "", 34, 100, OPEN_DROP},
      {"the seat wind last", "456m78p34s55s2z+5s", "", 32, 110, OPEN_DROP},
      {"a lone honour before an honour pair", "456m78p34s5s22z+5z", "", 35, 110, OPEN_DROP},
  };
  for (const order_case& c : cases) {
    reset_table();
    dora(c.indicator);
    open_nine(c.hand);
    EXPECT_EQ(chosen(c.tile, 4100, c.sub),
              decide(SEAT, [] { ai_rule_4100_open_drop_yaochuu(); }))
        << c.name;
    EXPECT_EQ(c.lines, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule4100Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"a value-tile plan", [] { plan(AI_YAKU_YAKUHAI); }},
      {"a folding stance", [] { seat_player[SEAT].ai_flag = 13; }},
      {"a formal tenpai", [] { seat_player[SEAT].ai_flag = 20; }},
      {"no open tanyao", [] { rule.kuitan = 0; }},
      {"a value triplet", [] { ai_analysis.yakuhai_sets = 1; }},
      {"a terminal in a meld", [] { ai_analysis.yaochuu_naki = 1; }},
      {"the plan keeps it", [] { ai_analysis.may_discard[9] = 0; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_nine();
    c.setup();
    EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_4100_open_drop_yaochuu(); })) << c.name;
  }
  // Tanyao and toitoi with tanyao act, a closed hand does not.
  reset_table();
  open_nine();
  plan(AI_YAKU_TOITOI, AI_YAKU_TANYAO);
  EXPECT_EQ(chosen(9, 4100, 10), decide(SEAT, [] { ai_rule_4100_open_drop_yaochuu(); }));
  reset_table();
  open_table("4569m567p567p345s+5s");
  EXPECT_EQ(decision{}, decide(SEAT, [] { ai_rule_4100_open_drop_yaochuu(); }));
}

// ---- Rule 4140 ----

// An open tenpai on 3 4 of bamboos holding a pair of 9s of characters.
void open_tenpai_pair(const char* h = "99m456m78p34s5s+5s") {
  melds(SEAT, "chi 5p");
  open_table(h);
  shanten(0);
}
decision rule_4140() {
  return decide(SEAT, [] { ai_rule_4140_kuitan_tenpai_yaochuu_pair(); });
}

TEST_F(AiTest, Rule4140BreaksTheTerminalPair) {
  open_tenpai_pair();
  EXPECT_EQ(chosen(9, 4140, 10), rule_4140());
  EXPECT_EQ(lines_t{}, lines(SEAT));
  // Over the tenpai choice of a simple only when its waits give no yaku and the wall is early.
  ai_tenpai_table_reset();
  ai_tenpai_table[0].yaku_state = 1;
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4140_kuitan_tenpai_yaochuu_pair();
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  ai_tenpai_table[0].yaku_state = 0;
  ai_rule_4140_kuitan_tenpai_yaochuu_pair();
  EXPECT_EQ(chosen(9, 4140, 10), last_decision(SEAT));
  wall(111);
  earlier_choice(slot_of(5), AI_REASON_TENPAI);
  ai_rule_4140_kuitan_tenpai_yaochuu_pair();
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
}

TEST_F(AiTest, Rule4140StandsAsideForALiveDoraValuePair) {
  // A pair of the dora white dragon (the indicator is the red one) with no copy in sight.
  dora("7z");
  open_tenpai_pair("456m78p34s5s55z+5s");
  EXPECT_EQ(decision{}, rule_4140());
  visible("5z");
  visible("5z");
  // Two copies in sight, all four known: the dead pair goes, dora or not (sub 20).
  EXPECT_EQ(chosen(35, 4140, 20), rule_4140());
}

TEST_F(AiTest, Rule4140Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"not tenpai", [] { shanten(1); }},
      {"a formal tenpai", [] { seat_player[SEAT].ai_flag = 20; }},
      {"fifteen discards", [] { river(SEAT, "1z 1z 1z 2z 2z 2z 3z 3z 3z 4z 4z 4z 5z 5z 5z"); }},
      {"no open tanyao", [] { rule.kuitan = 0; }},
      {"a third terminal", [] { ai_analysis.yaochuu_count = 3; }},
      {"another seat needs the 9", [] { flags(2, &yomi::kikenhai, "9m"); }},
      {"a dora 9", [] { ai_analysis.dora_value[9] = 1; }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    open_tenpai_pair();
    c.setup();
    EXPECT_EQ(decision{}, rule_4140()) << c.name;
  }
  // Plan marks do not hold it back.
  reset_table();
  open_tenpai_pair();
  ai_analysis.may_discard[9] = 0;
  EXPECT_EQ(chosen(9, 4140, 10), rule_4140());
}

}  // namespace
