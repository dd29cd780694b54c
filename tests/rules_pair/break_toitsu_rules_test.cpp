// Rules 360 and 370: giving up a yakuless early tenpai for all simples by breaking the one
// terminal or honour pair, and breaking one of two or more dead pairs.
#include <string>
#include <vector>

#include "ai/base/tenpai_table.h"
#include "ai/rules_pair/rules_pair.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_pair/open_hand_table.h"

namespace {

using namespace ai_test;
using namespace open_hand;

// The tenpai chooser's preferred form: few winning tiles left, no yaku on any wait.
void cheap_tenpai(int32_t machi_left = 4, int32_t han_max = 0, int32_t han_min = 0) {
  // Entry 0 is reset and then filled, so every call starts from the same table. The defaults are
  // four winning tiles and zero han in both fields, which rule 360 accepts; the gate cases raise
  // one field at a time, to 5 tiles or 1 han, to see it refuse.
  ai_tenpai_table_reset();
  ai_tenpai_table[0].machi_left = machi_left;
  ai_tenpai_table[0].han_max = han_max;
  ai_tenpai_table[0].han_min = han_min;
}

// Each wrapper runs its rule through decide for SEAT and returns the decision it leaves; the tests
// read decision{} as no decision.
decision rule_360() {
  return decide(SEAT, [] { ai_rule_360_tanyao_break_yaochuu_toitsu(); });
}
decision rule_370() {
  return decide(SEAT, [] { ai_rule_370_break_dead_toitsu(); });
}

// Seat 1 (South in the East round): a shanpon on 8p and the north, with 2,3,3,4 of bamboos.
constexpr const char* GUEST_PAIR = "2334s234m567p88p44z";

// A tenpai decision is already in place, with its reason, sub-reason and discard slot, before the
// rule is called directly, so the expectation shows rule 360 overwrites it with its own tile,
// reason and sub-code and prints no lines.
TEST_F(AiTest, Rule360ReplacesTheTenpaiChoice) {
  open_table(GUEST_PAIR);
  // Confirms the fixture hand is tenpai, so a later failure cannot come from a wrong shanten.
  ASSERT_EQ(0, ai_analysis.shanten_best);
  cheap_tenpai();
  begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = slot_of(23);
  ai_reason = AI_REASON_TENPAI;
  ai_reason_sub = 3;
  ai_rule_360_tanyao_break_yaochuu_toitsu();
  EXPECT_EQ(chosen(34, 360, 20), last_decision(SEAT));
  EXPECT_EQ(std::vector<std::string>{}, lines(SEAT));
}

// Each case starts from the passing fixture and changes one condition, so a decision{} result pins
// the refusal on that condition alone.
TEST_F(AiTest, Rule360Gates) {
  struct gate_case {
    const char* name;
    void (*setup)();
  };
  const gate_case cases[] = {
      {"sixth discard", [] { river(SEAT, "9m 9m 1p 1p 9p 7z"); }},
      {"a meld elsewhere", [] { melds(2, "pon 7z"); }},
      {"riichi elsewhere", [] { riichi(3); }},
      {"riichi declared elsewhere", [] { seat_player[0].riichi_pending = 1; }},
      {"five winning tiles left", [] { cheap_tenpai(5); }},
      {"a wait with one han", [] { cheap_tenpai(4, 1, 0); }},
      {"... counted in either han field", [] { cheap_tenpai(4, 0, 1); }},
      {"a plan of pairs", [] { seat_player[SEAT].ai_yaku = AI_YAKU_TOITOI; }},
      {"not tenpai", [] { shanten(1); }},
      {"an isolated number tile", [] { ai_analysis.shape_single = 1; }},
      {"a third terminal or honour", [] { ai_analysis.yaochuu_count = 3; }},
  };
  for (const gate_case& c : cases) {
    // Resetting each pass keeps the river, melds and riichi flags of the previous case from
    // leaking into the next.
    reset_table();
    open_table(GUEST_PAIR);
    cheap_tenpai();
    // Setup runs after cheap_tenpai, so cases that call cheap_tenpai themselves replace the
    // default entry instead of being overwritten by it.
    c.setup();
    EXPECT_EQ(decision{}, rule_360()) << c.name;
  }
  // The fifth discard still lets it act.
  reset_table();
  // Five discards still pass while the six in the gate list refuse, so the limit lies between five
  // and six.
  river(SEAT, "9m 9m 1p 1p 9p");
  open_table(GUEST_PAIR);
  cheap_tenpai();
  EXPECT_EQ(chosen(34, 360, 20), rule_360());
  // An open hand of its own.
  reset_table();
  // The closed part is the fixture without the runs now melded, so the refusal comes from the hand
  // being open.
  melds(SEAT, "chi 2m");
  open_table("2334s567p88p44z");
  cheap_tenpai();
  EXPECT_EQ(decision{}, rule_360());
}

// Only the bamboo part differs between hands; the analysis fields are forced below, so the shape
// matcher alone accepts or rejects.
TEST_F(AiTest, Rule360AllSimplesShapes) {
  // Every other suit holds runs of three and pairs only; the bamboos hold the shape under test.
  struct simples_case {
    const char* name;
    const char* hand;
    bool shape;
  };
  const simples_case cases[] = {
      {"H1 2,3,3,4", "2334s234m567p88p44z", true},
      {"H1 6,7,7,8", "6778s234m567p88p44z", true},
      {"H1 with a 1 beside", "12334s234m567p9p44z", false},
      {"H2 3,4,4,5,6,7,8", "3445678s234m88p44z", true},
      {"H3 2,3,4,5,6,6,7", "2345667s234m88p44z", true},
      {"H4 5,6,7,8", "5678s234m567p88p44z", true},
      {"H4 touching the 9", "6789s234m567p88p44z", false},
      {"H5 2 to 8", "2345678s234m88p44z", true},
      {"H6 2 to 8 and 9,9", "234567899s234m44z", true},
      {"only runs of three and pairs", "234s234m567p567p44z", false},
  };
  for (const simples_case& c : cases) {
    reset_table();
    open_table(c.hand);
    cheap_tenpai();
    // Set after open_table, these override what the table's analysis computed, keeping every hand
    // tenpai with no isolated single and two terminals or honours.
    shanten(0);
    ai_analysis.shape_single = 0;
    ai_analysis.yaochuu_count = 2;
    const decision d = rule_360();
    // Only the reason is checked; tiles and sub-codes for the pair kinds are covered in the next
    // test.
    EXPECT_EQ(c.shape, d.reason == 360) << c.name;
  }
}

TEST_F(AiTest, Rule360WalksByTheKindOfPair) {
  struct pair_case {
    const char* name;
    const char* hand;
    const char* in_sight;
    int32_t tile;  // 0: no decision
    int32_t sub;
  };
  const pair_case cases[] = {
      {"a guest wind, whatever is in sight", "2334s234m567p88p44z", "", 34, 20},
      {"a guest wind with both others in sight", "2334s234m567p88p44z", "44z", 34, 10},
      {"the round wind", "2334s234m567p88p11z", "", 0, 0},
      {"the round wind with both others in sight", "2334s234m567p88p11z", "11z", 31, 10},
      {"the seat wind", "2334s234m567p88p22z", "2z", 0, 0},
      {"a dragon with both others in sight", "2334s234m567p88p66z", "66z", 36, 10},
      {"a bare pair of 1s", "2334s567m567p88p11m", "", 1, 100},
      {"a bare pair of 9s", "2334s456m567p88p99m", "", 9, 110},
      {"1s with a 3 beside", "2334s345m567p88p11m", "", 0, 0},
  };
  for (const pair_case& c : cases) {
    reset_table();
    open_table(c.hand);
    cheap_tenpai();
    // The in_sight strings show a round-wind or dragon pair breaks only with both other copies in
    // sight (sub 10), while a guest-wind pair breaks either way, with sub 20 when none are seen.
    visible(c.in_sight);
    shanten(0);
    ai_analysis.shape_single = 0;
    ai_analysis.yaochuu_count = 2;
    // A tile of 0 maps to decision{}, so one row type holds both refusals and choices.
    const decision want = c.tile == 0 ? decision{} : chosen(c.tile, 360, c.sub);
    EXPECT_EQ(want, rule_360()) << c.name;
  }
  // A dora pair stays.
  reset_table();
  dora("3z");
  open_table(GUEST_PAIR);
  cheap_tenpai();
  EXPECT_EQ(decision{}, rule_360());
}

// Seat 1 with a pair of east (all others in sight: dead) beside the pair under test.
constexpr const char* DEAD_BASE = "11z234m567m789s";

TEST_F(AiTest, Rule370DeadPairs) {
  struct dead_case {
    const char* name;
    const char* tiles;  // the pair under test and one more tile
    const char* in_sight;
    bool dead;
  };
  const dead_case cases[] = {
      {"4s: every 3 and 6 in sight, a 5 unseen", "44p1s", "44p3333p6666p", true},
      {"4s: every 3 and 5", "44p1s", "44p3333p5555p", true},
      {"4s: every 2 and 5", "44p1s", "44p2222p5555p", true},
      {"4s: every 3 and 7 only", "44p1s", "44p3333p7777p", false},
      {"4s: one other 4 unseen", "44p1s", "4p3333p6666p", false},
      {"4s: a 6 held", "44p6p", "44p3333p666p", false},
      {"1s: every 2", "11p1s", "11p2222p", true},
      {"1s: every 3", "11p1s", "11p3333p", true},
      {"1s: every 4 only", "11p1s", "11p4444p", false},
      {"9s: every 8", "99p1s", "99p8888p", true},
  };
  for (const dead_case& c : cases) {
    reset_table();
    // The temporary string lives to the end of the full expression, so its c_str stays valid for
    // the open_table call.
    open_table((std::string(DEAD_BASE) + c.tiles).c_str());
    visible("11z");
    visible(c.in_sight);
    // A pair of 4s counts as dead with every 3 and 6, every 3 and 5, or every 2 and 5 in sight,
    // but not with 3s and 7s, a 4 unseen or a 6 held; a pair of 1s needs every 2 or every 3, and a
    // pair of 9s every 8.
    const decision want = c.dead ? chosen(31, 370, 20) : decision{};
    EXPECT_EQ(want, rule_370()) << c.name;
  }
}

// Dora indicators decide which of two dead pairs goes: the sub-codes, from 20 to 70, separate the
// honour going first, a dora honour giving way to the number pair, both pairs dora, plain fives
// before red, and the all-dora fallbacks.
TEST_F(AiTest, Rule370HonourFirstDoraLast) {
  struct order_case {
    const char* name;
    const char* indicators;
    const char* hand;
    const char* in_sight;
    int32_t tile;
    int32_t sub;
  };
  const order_case cases[] = {
      {"an honour pair first", "", "44p77z234m567m789s1s", "44p3333p6666p77z", 37, 20},
      {"the honour a dora: the 4s", "6z", "44p77z234m567m789s1s", "44p3333p6666p77z", 14, 30},
      {"both dora: the honour", "6z3p", "44p77z234m567m789s1s", "44p2222p5555p77z", 37, 50},
      {"plain 5s before 5s with the red one", "", "55p0s5s234m567m789s1z",
       "55p4444p6666p55s4444s6666s", 15, 40},
      {"dora 4s and dora 5s: the 4s", "3p4s", "44p55s234m567m789s1z",
       "44p2222p5555p55s3333s6666s", 14, 60},
      {"5s only, dora or red: any", "4p", "55p0s5s234m567m789s1z",
       "55p3333p6666p55s4444s6666s", 15, 70},
  };
  for (const order_case& c : cases) {
    reset_table();
    dora(c.indicators);
    open_table(c.hand);
    visible(c.in_sight);
    EXPECT_EQ(chosen(c.tile, 370, c.sub), rule_370()) << c.name;
  }
  // One dead pair: nothing.
  reset_table();
  // The 77z is not in sight here, so only the 4p pair is dead and there is no second one to break.
  open_table("44p77z234m567m789s1s");
  visible("44p3333p6666p");
  EXPECT_EQ(decision{}, rule_370());
  // The plans of pairs keep their pairs.
  reset_table();
  open_table("44p77z234m567m789s1s");
  visible("44p3333p6666p77z");
  // Same hand and sight as a passing case, so the chiitoi plan alone blocks the rule.
  seat_player[SEAT].ai_yaku = AI_YAKU_CHIITOI;
  EXPECT_EQ(decision{}, rule_370());
}

}  // namespace
