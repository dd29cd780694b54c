// The shape matchers on the shared AI table: which slot each chooses, with which codes, and
// when it stands aside.
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/shape_match.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, every held tile discardable and every slot at the best shanten and
// acceptance: a case closes what it tests.
using compound_test::open_table;

// Matches any row, so the two discard-rank cases fail on the rank alone and not on the pattern.
constexpr shape_vector ALL_ANY = shape("then any");
constexpr shape_vector LONE_EDGE = shape("1, 0, 0, then any");        // a 1 (9) alone
constexpr shape_vector EDGE_PAIR = shape("1, 1, 0, then any");        // 1 2 with no 3
// A 5 with neither a 4 nor a 6; ranks 1 to 3 are not checked.
constexpr shape_vector FIVE_ALONE = shape("any, any, any, 0, 1, 0, then any");
// A 2 with no 1, 3 or 4 beside it.
constexpr shape_vector TWO_ALONE = shape("0, 1, 0, 0, then any");

// One row of the matcher table, applied in the loop below in a fixed order: river, dora, table,
// tweak, then the call.
struct matcher_case {
  const char* name;
  const char* hand;
  const char* river2;  // seat 2's river, for copies known to seat 1
  const char* dora;
  // Runs after open_table, so it overrides the shanten, acceptance or may_discard values the table
  // set up.
  std::function<void()> tweak;  // after the table is opened
  // The matcher call that decide runs for seat 1; its record is compared with want.
  std::function<void()> call;
  // A case that must not match expects {0, 0, 14, 0}.
  decision want;
};

// Each case checks the slot chosen, the reason and sub codes, and the refusals: ranks out of
// range, guards, shanten modes, kept tiles and dora levels.
TEST_F(AiTest, ShapeMatcherEdgeCases) {
  // Used as the tweak in cases that take the opened table as it stands.
  auto none = [] {};
  // The codes follow the arguments. For example, guard 3 turns sub 100 into 103 and passes over
  // the red 0p in slot 6 for the plain 5s in slot 7. A mirrored 9 adds 10 to sub 90000, and
  // shanten_mode -1 adds 2 to reason 700.
  const matcher_case cases[] = {
      {"discard rank 0 is refused", "1m4p7p258s369s111z22z", "", "", none,
       [] { ai_shape_match(1, 0, 0, 0, 700, 0, ALL_ANY, 1); }, {0, 0, 14, 0}},
      {"discard rank 10 is refused", "1m4p7p258s369s111z22z", "", "", none,
       [] { ai_shape_match(1, 0, 0, 10, 700, 0, ALL_ANY, 1); }, {0, 0, 14, 0}},
      {"a quad at the discard rank reads as a required 1", "1111m2m456p789p123s", "", "", none,
       [] { ai_shape_match(1, 0, 0, 1, 700, 20, EDGE_PAIR, 1); }, {700, 20, 0, 1}},
      {"a quad elsewhere does not", "1m2222m456p789p123s", "", "", none,
       [] { ai_shape_match(1, 0, 0, 1, 700, 20, EDGE_PAIR, 1); }, {0, 0, 14, 0}},
      {"a mirrored row: 7 8 with no 9 gives the 7", "78m123p456p789s111z", "", "", none,
       [] { ai_shape_match(1, 1, 2, 3, 700, 40, shape("0, 1, 1, then any"), 1); },
       {701, 52, 0, 7}},
      {"equal known copies: the lower slot", "1m1p456p789p456s777z", "", "", none,
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1); }, {700, 0, 0, 1}},
      {"more known copies win across slots", "1m1p456p789p456s777z", "1p 1p", "", none,
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1); }, {700, 0, 1, 11}},
      {"guard 0 takes the red five in the lower slot", "0p5s123m789m111z222z", "", "", none,
       [] { ai_shape_match(1, 0, 0, 5, 700, 100, FIVE_ALONE, 1); }, {700, 100, 6, 15}},
      {"guard 3 refuses the red five and adds 3", "0p5s123m789m111z222z", "", "", none,
       [] { ai_shape_match(1, 0, 3, 5, 700, 100, FIVE_ALONE, 1); }, {700, 103, 7, 25}},
      {"guard 1 refuses a dora", "0p5s123m789m111z222z", "", "4s", none,
       [] { ai_shape_match(1, 0, 1, 5, 700, 100, FIVE_ALONE, 1); }, {0, 0, 14, 0}},
      {"shanten_mode -1 takes a slot off the best shanten, code base + 2",
       "1m1p456p789p456s777z", "", "", [] { ai_analysis.shanten_after[0] += 1; },
       [] { ai_shape_match(1, -1, 0, 1, 700, 0, LONE_EDGE, 1); }, {702, 0, 0, 1}},
      {"shanten_mode 0 does not", "1m456p789p456s77z99s", "", "",
       [] { ai_analysis.shanten_after[0] += 1; },
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1); }, {0, 0, 14, 0}},
      {"shanten_mode 1 refuses a slot off the best acceptance", "1m456p789p456s77z99s", "", "",
       [] { ai_analysis.ukeire_after[0] -= 1; },
       [] { ai_shape_match(1, 1, 0, 1, 700, 0, LONE_EDGE, 1); }, {0, 0, 14, 0}},
      {"shanten_mode 0 keeps it", "1m456p789p456s77z99s", "", "",
       [] { ai_analysis.ukeire_after[0] -= 1; },
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1); }, {700, 0, 0, 1}},
      {"a kept tile is no candidate with may_discard_only", "1m456p789p456s77z99s", "", "",
       [] { ai_analysis.may_discard[1] = 0; },
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1); }, {0, 0, 14, 0}},
      {"... and is one without", "1m456p789p456s77z99s", "", "",
       [] { ai_analysis.may_discard[1] = 0; },
       [] { ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 0); }, {700, 0, 0, 1}},
      // The 2-matcher refuses at level 0 a 2 whose 3 is a dora with copies unseen.
      {"level 0 vetoes a live dora neighbour", "2m456p789p456s77z99s", "", "2m", none,
       [] { ai_shape_match_2(1, 0, 0, 200, 0, TWO_ALONE); }, {0, 0, 14, 0}},
      {"... not once all four are known", "2m456p789p456s77z99s", "3m 3m 3m 3m", "2m", none,
       [] { ai_shape_match_2(1, 0, 0, 200, 0, TWO_ALONE); }, {200, 0, 0, 2}},
      {"level 1 does not look at the 2 beside a 1", "1m456p789p456s77z99s", "2m 2m 2m 2m",
       "1m", none, [] { ai_shape_match_1(1, 0, 1, 200, 0, LONE_EDGE); }, {200, 1, 0, 1}},
      {"level 2 refuses a dora 2 even when all are known", "1m456p789p456s77z99s",
       "2m 2m 2m 2m", "1m", none, [] { ai_shape_match_1(1, 0, 2, 200, 0, LONE_EDGE); },
       {0, 0, 14, 0}},
      {"the 1-matcher prefers the suit whose 3 is known", "1m1p456s789s777z999s", "3p 3p", "",
       none, [] { ai_shape_match_1(1, 0, 0, 200, 0, LONE_EDGE); }, {200, 0, 1, 11}},
      {"then the 1 with more copies visible", "1m1p456s789s777z999s", "1p", "", none,
       [] { ai_shape_match_1(1, 0, 0, 200, 0, LONE_EDGE); }, {200, 0, 1, 11}},
      {"then the lower slot", "1m1p456s789s777z999s", "", "", none,
       [] { ai_shape_match_1(1, 0, 0, 200, 0, LONE_EDGE); }, {200, 0, 0, 1}},
      {"a 9 is the mirrored 1", "9m456p789p456s77z11s", "", "", none,
       [] { ai_shape_match_1(1, 0, 0, 200, 90000, LONE_EDGE); }, {200, 90010, 0, 9}},
      {"the 2-matcher takes an 8 mirrored", "8m456p789p456s77z11s", "", "", none,
       [] { ai_shape_match_2(1, 1, 1, 200, 91000, TWO_ALONE); }, {201, 91011, 0, 8}},
  };
  // Each case starts from reset_table, so no river, dora or tweak from an earlier case carries
  // over.
  for (const matcher_case& c : cases) {
    reset_table();
    // The river and dora are set before open_table analyses the hand, so known copies and dora
    // kinds are counted in that analysis.
    river(2, c.river2);
    dora(c.dora);
    open_table(c.hand);
    c.tweak();
    EXPECT_EQ(c.want, decide(1, c.call)) << c.name;
    // No case in this table writes explanation lines.
    EXPECT_TRUE(lines(1).empty()) << c.name;
  }
}

// Shows how a matcher's return value relates to the decision record it writes.
TEST_F(AiTest, ShapeMatcherResultAndAnEarlierDecision) {
  open_table("1m456p789p456s77z99s");
  // Opens a record for seat 1 that the next lines fill with an earlier choice.
  begin_decision(1);
  // A matcher does not look at an earlier choice: it overwrites it.
  ai_reason = 10;
  // Reason 10 and slot 5 stand for a choice some earlier rule already made.
  seat_tehai[1].discard_slot = 5;
  // The lone 1m matches LONE_EDGE, so the call returns 1 and replaces reason 10 and slot 5 with
  // 700 and slot 0.
  EXPECT_EQ(1, ai_shape_match(1, 0, 0, 1, 700, 0, LONE_EDGE, 1));
  EXPECT_EQ((decision{700, 0, 0, 1}), last_decision(1));
  // A miss leaves the record as it was.
  EXPECT_EQ(0, ai_shape_match(1, 0, 0, 1, 800, 0, EDGE_PAIR, 1));
  EXPECT_EQ((decision{700, 0, 0, 1}), last_decision(1));
}

}  // namespace
