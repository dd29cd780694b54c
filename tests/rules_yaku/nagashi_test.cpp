// Rule 61010: the nagashi-mangan aim, its gates, and the terminal or honour it throws by
// safety.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/schedule/com_schedule.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_yaku/yaku_table.h"

namespace {

using namespace ai_test;
using namespace yaku_table;
using lines_t = std::vector<std::string>;

const char* L1 = "・流し満貫を狙って、ヤオチュウ牌を捨てていく";
const char* L2 = "　6巡目以降、残りのツモ回数の2/3程度のヤオチュウ牌があれば考える";

decision rule_61010() { return decide(SEAT, [] { ai_rule_61010_nagashi_aim(); }); }
int32_t aim() { return seat_player[SEAT].ai_nagashi_aim; }

// A hand of terminals and honours (two easts) after six terminal and honour discards, 15 own
// draws left; each tile known only as often as the seat holds it.
void nagashi(const char* discards = "2z 3z 9m 9p 1s 4z") {
  river(SEAT, discards);
  open_table("19m19p19s1234567z+1z");
  seat_player[SEAT].ai_flag = 0;
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.seen_self[t] = ai_analysis.tehai_count[t];
  for (int32_t t = 0; t < HAI_CODES; t++) seen_public[t] = 0;
}

TEST_F(AiTest, Rule61010PassesWithoutARiichi) {
  struct pass_case {
    const char* name;
    void (*setup)();
    int32_t tile;
    int32_t sub;
  };
  const pass_case cases[] = {
      {"the most-located tile at last", [] {}, 31, 250},
      {"a terminal safe for the next seat", [] { flags(2, &yomi::anpai, "9s"); }, 29, 200},
      {"the previous seat's last discard", [] { river(0, "5m 1p"); }, 11, 210},
      {"a terminal safe for all, kept by the plan",
       [] {
         for (const int32_t o : {0, 2, 3}) flags(o, &yomi::anpai, "9p");
         ai_analysis.may_discard[19] = 0;
       },
       19, 220},
      {"three located", [] { ai_analysis.seen_self[33] = 3; }, 33, 230},
      {"four located", [] { ai_analysis.seen_self[36] = 4; }, 36, 240},
  };
  for (const pass_case& c : cases) {
    reset_table();
    nagashi();
    c.setup();
    EXPECT_EQ(chosen(c.tile, 61010, c.sub), rule_61010()) << c.name;
    EXPECT_EQ((lines_t{L1, L2}), lines(SEAT)) << c.name;
    EXPECT_EQ(1, aim()) << c.name;
  }
  // Fifteen discards: a tile the plan keeps may go too.
  reset_table();
  nagashi("2z 3z 9m 9p 1s 4z 5z 6z 7z 2z 3z 4z 5z 6z 7z");
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = 0;
  EXPECT_EQ(chosen(31, 61010, 260), rule_61010());
}

TEST_F(AiTest, Rule61010PassesAgainstARiichi) {
  struct pass_case {
    const char* name;
    void (*setup)();
    int32_t tile;
    int32_t sub;
    const char* third;
  };
  const pass_case cases[] = {
      {"a terminal safe for the riichi", [] { flags(2, &yomi::anpai, "1p"); }, 11, 100,
       "　他家が立直している、立直者に通っているヤオチュウ牌を捨てる"},
      {"the previous seat's last discard", [] { river(0, "9s"); }, 29, 110,
       "　上家が捨てたヤオチュウ牌と同じ牌を捨てる"},
      {"a terminal safe for all, kept by the plan",
       [] {
         for (const int32_t o : {0, 2, 3}) flags(o, &yomi::anpai, "9m");
         ai_analysis.may_discard[9] = 0;
       },
       9, 120, "　全員に通る1,9を捨てる"},
      {"an honour fully located", [] { ai_analysis.seen_self[35] = 4; }, 35, 130,
       "　所在が4枚わかる字牌を捨てる"},
      {"an honour pair with one out", [] { seen_public[31] = 1; }, 31, 140, nullptr},
      {"an honour with three located", [] { ai_analysis.seen_self[34] = 3; }, 34, 160, nullptr},
      {"the most-located tile at last", [] {}, 31, 170, nullptr},
  };
  for (const pass_case& c : cases) {
    reset_table();
    nagashi();
    riichi(2);
    c.setup();
    EXPECT_EQ(chosen(c.tile, 61010, c.sub), rule_61010()) << c.name;
    lines_t want = {L1, L2};
    if (c.third != nullptr) want.push_back(c.third);
    EXPECT_EQ(want, lines(SEAT)) << c.name;
  }
}

TEST_F(AiTest, Rule61010HonourReserveFirst) {
  // No draw left: the reserve test always holds, so a fully known honour goes first.
  nagashi();
  wall(120);
  flags(2, &yomi::anpai, "9s");
  ai_analysis.seen_self[37] = 4;
  EXPECT_EQ(chosen(37, 61010, 0), rule_61010());
  EXPECT_EQ((lines_t{L1, L2, "　確実に通せる字牌が残りのツモより多ければ、その字牌を捨てる"}),
            lines(SEAT));
  // With draws left the reserve must cover them.
  wall(60);
  EXPECT_EQ(chosen(29, 61010, 200), rule_61010());
}

TEST_F(AiTest, Rule61010Gates) {
  struct gate_case {
    const char* name;
    const char* discards;
    void (*setup)();
  };
  const char* six = "2z 3z 9m 9p 1s 4z";
  const gate_case cases[] = {
      {"five discards", "2z 3z 9m 9p 1s", [] {}},
      {"a discard called away", "2z 3z 9m^ 9p 1s 4z", [] {}},
      {"a simple discarded", "2z 3z 5m 9p 1s 4z", [] {}},
      {"too few terminals and honours", six, [] { ai_analysis.yaochuu_count = 10; }},
      {"the last hand's dealer far ahead", six,
       [] {
         round(1, SEAT, 0, 0, 2);
         points(SEAT, 33000);
       }},
      {"a tenpai choice with a yaku", six,
       [] {
         begin_decision(SEAT);
         seat_tehai[SEAT].discard_slot = 13;
         ai_reason = AI_REASON_TENPAI;
         ai_tenpai_table_reset();
         ai_tenpai_table[0].yaku_state = 1;
         ai_tenpai_table[0].machi_left = 1;
       }},
      {"a closed tenpai choice worth two han", six,
       [] {
         begin_decision(SEAT);
         seat_tehai[SEAT].discard_slot = 13;
         ai_reason = AI_REASON_TENPAI;
         ai_tenpai_table_reset();
         ai_tenpai_table[0].machi_left = 3;
         ai_tenpai_table[0].han_max = 2;
       }},
  };
  for (const gate_case& c : cases) {
    reset_table();
    nagashi(c.discards);
    flags(2, &yomi::anpai, "9s");
    seat_player[SEAT].ai_nagashi_aim = 1;
    begin_decision(SEAT);
    c.setup();
    const decision before = last_decision(SEAT);
    ai_rule_61010_nagashi_aim();
    EXPECT_EQ(before, last_decision(SEAT)) << c.name;
    EXPECT_EQ(0, aim()) << c.name;
  }
  // The last hand's dealer ahead by 4000 exactly still aims.
  reset_table();
  nagashi();
  round(1, SEAT, 0, 0, 2);
  points(SEAT, 33000);
  points(3, 29000);
  EXPECT_EQ(chosen(31, 61010, 250), rule_61010());
}

TEST_F(AiTest, Rule61010SwitchedOffOrDeclaringRiichi) {
  // Switched off: nothing, not even the aim cleared.
  nagashi();
  yaku_switch(61, 0);
  seat_player[SEAT].ai_nagashi_aim = 1;
  EXPECT_EQ(decision{}, rule_61010());
  EXPECT_EQ(1, aim());
  // Declaring riichi on this discard: the declaring discard stays.
  yaku_switch(61, 1);
  seat_player[SEAT].riichi_pending = 1;
  EXPECT_EQ(decision{}, rule_61010());
  EXPECT_EQ(1, aim());
}

TEST_F(AiTest, Rule61010AimEndsAtZeroWhenNothingFits) {
  nagashi();
  for (int32_t t = 0; t < HAI_CODES; t++) ai_analysis.may_discard[t] = 0;
  EXPECT_EQ(decision{}, rule_61010());
  EXPECT_EQ(0, aim());
  // Six discards with a pass that fits: the aim stands.
  reset_table();
  nagashi();
  EXPECT_EQ(chosen(31, 61010, 250), rule_61010());
  EXPECT_EQ(1, aim());
}

TEST_F(AiTest, Rule61010ReplacesEarlierChoices) {
  nagashi();
  // A defensive choice.
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = 0;
  ai_reason = 920;
  com_rule_call_gated(COM_RULE_61010, nullptr);
  EXPECT_EQ(chosen(31, 61010, 250), last_decision(SEAT));
  // From the 14th discard on, even the tenpai choice with a yaku, while the seat holds as many
  // terminals and honours as it has draws.
  reset_table();
  nagashi("2z 3z 9m 9p 1s 4z 5z 6z 7z 2z 3z 4z 5z 6z");
  wall(90);
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = 13;
  ai_reason = AI_REASON_TENPAI;
  ai_tenpai_table_reset();
  ai_tenpai_table[0].yaku_state = 2;
  ai_tenpai_table[0].machi_left = 4;
  ai_rule_61010_nagashi_aim();
  EXPECT_EQ(chosen(31, 61010, 250), last_decision(SEAT));
  // Short of them it keeps the tenpai choice...
  ai_analysis.yaochuu_count = 7;
  ai_reason = AI_REASON_TENPAI;
  seat_tehai[SEAT].discard_slot = 13;
  ai_rule_61010_nagashi_aim();
  EXPECT_EQ(AI_REASON_TENPAI, ai_reason);
  // ... unless, in the last hand, trailing everyone but within reach of one.
  round(2, 0);
  points(SEAT, 15000);
  points(0, 24000);
  ai_rule_61010_nagashi_aim();
  EXPECT_EQ(chosen(31, 61010, 250), last_decision(SEAT));
}

}  // namespace
