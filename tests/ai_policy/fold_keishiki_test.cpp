// The formal-tenpai rules of the fold chain, their gate (the aim allowed, 12 own discards), the
// lone-riichi rows that need no gate, and the wall-end fold. Code 4242 marks "unchanged".
#include <string>

#include "state/settings.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// The expected reason lines: each outcome is compared whole, lines included, so any change to a
// row's text fails the cases that use that constant.
const lines_t HAKO = {"・ノーテンだと箱になる可能性がある、形式テンパイも考えていく"};
const lines_t SOUTH_DEALER = {"・南場の親、1位と12000点以上の点差がついて負けている",
                              "  最低でも形式テンパイにし、流局での親継続を考える"};
const lines_t WEST_DEALER = {"・西場の親、1位と12000点以上の点差がついて負けている",
                             "  最低でも形式テンパイにし、流局での親継続を考える"};
const lines_t ENDS_LAST = {"・流局ノーテンだと、4位のまま終局してしまう",
                           "・テンパイなら終局せずに次局になる。形式テンパイを考える"};
const lines_t MAY_END_LAST = {"・流局ノーテンならラスで終局する可能性も、形式テンパイを考える"};
const lines_t UNKNOWN = {"・他家がテンパイか不明、危険牌を捨てずに形式テンパイを狙う"};
const lines_t LATE = {"・12巡以降、オーラス、1人立直、立直者が1人テンパイなら4位で終局",
                      "　オリることよりも、流局時に形式テンパイにはなるように優先する"};
const lines_t EARLY = {"・オーラス、1人立直、立直者が1人テンパイなら4位で終局",
                       "　オリない。和了を目指しつつ、無理そうなら形式テンパイを狙う"};
const lines_t NO_WIN = {"・残りのツモでは和了は厳しい。できるだけ安全な牌を捨てていく"};

// Seat 1's river of n discards, none of them in its hands below twice.
void own_discards(int32_t n) {
  // Fifteen distinct tiles, so `n` can be at most 15; callers use 11, 12 and 15 to sit on either
  // side of the 12-discard gate.
  static const char* const tiles[] = {"9m", "8m", "1p", "9p", "1s", "9s", "6z", "2m",
                                      "8p", "8s", "3p", "6s", "4p", "2p", "7p"};
  std::string text;
  // The river text is space-separated; n = 3 gives "9m 8m 1p ".
  for (int32_t i = 0; i < n; i++) text += std::string(tiles[i]) + " ";
  river(1, text.c_str());
}

struct keishiki_case {
  const char* name;
  std::function<void()> table;
  outcome want;
  // Runs after the table has been read, to set analysis values directly; most cases leave it as a
  // no-op.
  std::function<void()> after_reading = [] {};  // what the table strings cannot say
};

void check(const keishiki_case& c) {
  reset_table();
  // Set before the table so that an expected code of 4242 shows that no row rewrote the fold
  // reason.
  seat(1).ai_fold_reason = 4242;
  c.table();
  EXPECT_EQ(c.want, fold(1, c.after_reading)) << c.name;
}

// The all-last hand, seat 3 dealing; seat 1 last, seat 0 in riichi at `riichi_ten`.
void last_against_one_riichi(int32_t riichi_ten, int32_t discards) {
  // Seat 1 at 18000 is below seats 2 (26000) and 3 (25000). The cases vary `riichi_ten` (28000 or
  // 27000) and `discards` (11 or 12) to choose between rows 20301, 20000, 250 and 251.
  round(1, 3);
  hand(1, NOTEN);
  own_discards(discards);
  river(0, "1z 2z!");
  points(0, riichi_ten);
  points(1, 18000);
  points(2, 26000);
  points(3, 25000);
}

TEST_F(AiTest, FoldFormalTenpaiRules) {
  const keishiki_case cases[] = {
      {"near the bust at 12 discards",
       [] {
         hand(1, NOTEN);
         own_discards(12);
         points(1, 2000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20001, HAKO}},
      {"near the bust at 11 discards",
       [] {
         hand(1, NOTEN);
         // Eleven discards is one short of the gate, so the same 2000-point hand is not given the
         // formal-tenpai aim and gets code 232.
         own_discards(11);
         points(1, 2000);
       },
       {AI_FLAG_PUSH, 232, {}}},
      {"near the bust, no bust rule",
       [] {
         hand(1, NOTEN);
         own_discards(12);
         points(1, 2000);
         // With the bust rule off, the 12-discard hand gets the same push and 232 as the
         // 11-discard case.
         rule.hakoten = 0;
       },
       {AI_FLAG_PUSH, 232, {}}},
      {"the South dealer far behind",
       [] {
         // The South round with seat 1 dealing; only the round changes between this case and the
         // West one, and that change picks the matching reason lines.
         round(1, 1);
         hand(1, NOTEN);
         own_discards(12);
         points(1, 10000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20002, SOUTH_DEALER}},
      {"the West dealer far behind",
       [] {
         round(2, 1);
         hand(1, NOTEN);
         own_discards(12);
         points(1, 10000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20002, WEST_DEALER}},
      {"a riichi whose tenpai payment ends the match with the seat last",
       [] { last_against_one_riichi(28000, 12); }, {AI_FLAG_KEISHIKI_TENPAI, 20301, ENDS_LAST}},
      {"the lone riichi late", [] { last_against_one_riichi(27000, 12); },
       {AI_FLAG_KEISHIKI_TENPAI, 20000, LATE}},
      {"the lone riichi early", [] { last_against_one_riichi(27000, 11); },
       {AI_FLAG_PUSH, 250, EARLY}},
      {"the lone riichi declared now, early",
       [] {
         last_against_one_riichi(28000, 11);
         // Without the trailing "!", the riichi is only pending this turn; the flags are cleared
         // to match, and code 251 rather than 250 separates this case from a declared riichi.
         river(0, "1z 2z");
         seat(0).riichi = seat(0).riichi_stick = 0;
         seat(0).riichi_pending = 1;
       },
       {AI_FLAG_PUSH, 251, EARLY}},
      {"third, the riichi seat behind: noten may end it last",
       [] {
         round(1, 3);
         hand(1, NOTEN);
         own_discards(12);
         river(0, "1z 2z!");
         points(0, 19000);
         points(1, 20000);
         points(2, 22000);
         points(3, 40000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20111, MAY_END_LAST}},
      {"third, an unmarked seat decides",
       [] {
         round(1, 3);
         hand(1, NOTEN);
         own_discards(12);
         // Unlike the previous case, the riichi seat here is seat 3. Seat 0 is the one without a
         // riichi mark, and at 22000 it is the seat that decides, giving 20112 instead of 20111.
         river(3, "1z 2z!");
         points(3, 19500);
         points(1, 20000);
         points(0, 22000);
         points(2, 40000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20112, MAY_END_LAST}},
      {"second between two riichi seats: the unmarked top decides",
       [] {
         round(1, 3);
         hand(1, NOTEN);
         own_discards(12);
         river(0, "1z 2z!");
         river(2, "3z 4z!");
         points(0, 19600);
         points(1, 20000);
         points(2, 19500);
         points(3, 40000);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20122, MAY_END_LAST}},
      {"late, one step away, not top, nobody open",
       [] {
         hand(1, IISHANTEN);
         own_discards(15);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20008, UNKNOWN}},
      {"... but the plan keeps a lone honour back",
       [] {
         // Same hand as above, but the after-reading step marks tile 35 as not to be discarded,
         // which turns the outcome into a push with 606.
         hand(1, IISHANTEN);
         own_discards(15);
       },
       {AI_FLAG_PUSH, 606, {}}, [] { ai_analysis.may_discard[35] = 0; }},
      {"... far ahead: the aim is not allowed",
       [] {
         hand(1, IISHANTEN);
         own_discards(15);
         // A lead of 5000 over seat 0 is too much for the aim to be allowed, so the reason stays
         // 4242. A lead of 3500 (40000 against 36500) is allowed.
         points(1, 40000);
         points(0, 35000);
       },
       {AI_FLAG_PUSH, 4242, {}}},
      {"... top by less than 4000: allowed, nobody threatening",
       [] {
         hand(1, IISHANTEN);
         own_discards(15);
         points(1, 40000);
         points(0, 36500);
       },
       {AI_FLAG_KEISHIKI_TENPAI, 20010, UNKNOWN}},
      {"... against an open hand with two melds",
       [] {
         hand(1, IISHANTEN);
         own_discards(15);
         // Two open melds on seat 2 are enough to turn the 20008 case into a push with 606.
         melds(2, "chi 2p, chi 3s");
       },
       {AI_FLAG_PUSH, 606, {}}},
  };
  for (const keishiki_case& c : cases) check(c);
}

TEST_F(AiTest, FoldWallEndRule) {
  // Two steps from tenpai in the four-sets form and further in the others.
  struct wall_case {
    int32_t yama_pos;
    outcome want;
  } cases[] = {
      {111, {AI_FLAG_ORI_NO_CHANCE, 4242, NO_WIN}},
      {110, {AI_FLAG_PUSH, 606, {}}},
  };
  for (const wall_case& c : cases) {
    reset_table();
    // Only the wall position differs between the two cases: 111 gives the no-chance fold and 110
    // gives a push.
    wall(c.yama_pos);
    hand(1, "123m456p79s13s5z7z+1z");
    seat(1).ai_fold_reason = 4242;
    EXPECT_EQ(c.want, fold()) << c.yama_pos;
    // These checks run after the decision and confirm how the hand was read, so the difference
    // between the outcomes rests on `yama_pos` alone.
    ASSERT_EQ(2, ai_analysis.shanten_best);
    ASSERT_GE(ai_analysis.shanten_chiitoi, 3);
    ASSERT_GE(ai_analysis.shanten_kokushi, 3);
  }
}

}  // namespace
