// The tenpai declaration at an exhaustive draw: a seat with a wait declares, whatever the
// scores; one without declares noten, in riichi too.
#include <vector>

#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;

struct declare_case {
  const char* name;
  const char* hand;  // the seat's 13 tiles
  bool in_riichi;
  int32_t expected;
};
std::ostream& operator<<(std::ostream& os, const declare_case& c) { return os << c.name; }

class TenpaiDeclare : public AiTest, public ::testing::WithParamInterface<declare_case> {};

TEST_P(TenpaiDeclare, DeclaresExactlyTheSeatsWithAWait) {
  const declare_case& c = GetParam();
  // The last hand of the match with seat 2 far ahead: the declaration ignores the standings.
  round(1, 1, 0, 0, 2);
  points(2, 60000);
  hand(2, c.hand);
  if (c.in_riichi) riichi(2);
  const tehai before = seat_tehai[2];
  EXPECT_EQ(c.expected, ai_tenpai_declare_decide(2, 0));
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    EXPECT_EQ(before.hai[i], seat_tehai[2].hai[i]) << "slot " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Hands, TenpaiDeclare,
    ::testing::Values(
        declare_case{"a two-sided wait, far ahead in the last hand", "23m456p789s111z99s", false,
                     1},
        declare_case{"in riichi on a two-sided wait", "23m456p789s111z99s", true, 1},
        declare_case{"seven pairs", "1155m2299p3377s4z", false, 1},
        declare_case{"noten", "13m456p789s123z99s", false, 0},
        declare_case{"noten in riichi", "13m456p789s123z99s", true, 0},
        // 2222m 345p 678p 789s: only the fifth 2m would complete it.
        declare_case{"in riichi whose only wait is held four times", "2222m345p678p789s", true, 0},
        declare_case{"in riichi on 2223m: waits 1m, 3m and 4m", "222m3m345p678p789s", true, 1}));

}  // namespace
