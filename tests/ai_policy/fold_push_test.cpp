// The push rules and situation folds after checkpoint B: the order of the first rows, the
// thirteen-orphans and flush folds, the all-last standings, the yakuman-threat folds with their
// release, the weak-tenpai folds and the hand-value pushes. Code 4242 marks "unchanged".
#include <random>
#include <string>

#include "state/settings.h"
#include "tests/ai_policy/fold_table.h"

namespace {

using namespace ai_test;
using namespace fold_test;

// Seat 1's river: n tiles, none of them an honour or a tile of the hands below.
void own_discards(int32_t n) {
  static const char* const tiles[] = {"8m", "8s", "6m", "6s", "4m", "2s", "8m", "8s",
                                      "6m", "6s", "4m", "2s", "2m", "4s", "7m"};
  std::string text;
  for (int32_t i = 0; i < n; i++) text += std::string(tiles[i]) + " ";
  river(1, text.c_str());
}

// No seat is read as collecting one suit unless a case says so.
void no_flush_reading() {
  for (int32_t s = 0; s < 4; s++) seat_player[s].flush_suspect = 0;
}

struct push_case {
  const char* name;
  std::function<void()> table;
  outcome want;
  std::function<void()> after_reading = no_flush_reading;
};

void check(const push_case& c) {
  reset_table();
  seat(1).ai_fold_reason = 4242;
  c.table();
  EXPECT_EQ(c.want, fold(1, c.after_reading)) << c.name;
}

void all_four(int32_t t0, int32_t t1, int32_t t2, int32_t t3) {
  points(0, t0);
  points(1, t1);
  points(2, t2);
  points(3, t3);
}

const std::string DOUBLE_RIICHI = "・ダブル立直ができるので、和了を考えていく";

TEST_F(AiTest, FoldFirstPushRowsComeInChainOrder) {
  const push_case cases[] = {
      // A quiet table decides before the double riichi chance is weighed.
      {"quiet table at the first discard", [] { hand(1, TENPAI); }, {AI_FLAG_PUSH, 606, {}}},
      {"a riichi: the double riichi chance",
       [] {
         hand(1, TENPAI);
         river(2, "1z 2z!");
       },
       {AI_FLAG_PUSH, 467, {DOUBLE_RIICHI}}},
      {"a riichi after the seat's first discard",
       [] {
         hand(1, TENPAI);
         own_discards(1);
         river(2, "1z 2z!");
       },
       {AI_FLAG_PUSH, 4242, {}}},
      {"far from tenpai, early", [] { hand(1, NOTEN); }, {AI_FLAG_PUSH, 602, {}}},
      {"far from tenpai, 11 discards", [] {
         hand(1, NOTEN);
         own_discards(11);
       },
       {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const push_case& c : cases) check(c);
}

// An open hand of seat 2 showing three dora: the late rule decides from the 12th discard, the
// two-meld rule from the 6th.
TEST_F(AiTest, FoldAgainstAnOpenMangan) {
  const lines_t LATE = {"・他家が満貫以上確定、ノーテン、終盤はオリを考える"};
  const lines_t TWO_MELDS = {"・他家が2鳴き以上で満貫以上確定、ノーテン、オリる"};
  struct mangan_case {
    const char* name;
    int32_t discards;
    const char* melds2;
    outcome want;
  } cases[] = {
      {"12 discards, two melds", 12, "chi 2p, chi 3s", {AI_FLAG_ORI, 10643, LATE}},
      {"12 discards, one meld", 12, "chi 2p", {AI_FLAG_ORI, 10643, LATE}},
      {"11 discards, two melds", 11, "chi 2p, chi 3s", {AI_FLAG_ORI, 10644, TWO_MELDS}},
      {"6 discards, two melds", 6, "chi 2p, chi 3s", {AI_FLAG_ORI, 10644, TWO_MELDS}},
      {"11 discards, one meld", 11, "chi 2p", {AI_FLAG_PUSH, 4242, {}}},
      {"5 discards, two melds", 5, "chi 2p, chi 3s", {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const mangan_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, NOTEN);
    own_discards(c.discards);
    melds(2, c.melds2);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat_naki[2].dora_count = 3;
              }))
        << c.name;
  }
}

// Seat 2 has called two runs of circles and is read as collecting them; seat 1 (first by
// points, so no quiet-table push) is far from tenpai at its 10th discard.
TEST_F(AiTest, FoldAgainstASuspectedFlush) {
  const lines_t FLUSH = {"・テンパイ以外、10巡目以降、他家が2鳴き以上・染めている可能性あり",
                         "　染めている色で通っていない牌を捨てるのなら、捨てずにオリを選択"};
  struct flush_case {
    const char* name;
    const char* hand;
    const char* river2;
    outcome want;
  } cases[] = {
      // The circles form two triplets; only the lone east can be given up.
      {"a lone unsafe honour", "111999p159m1357s+1z", "5m", {AI_FLAG_ORI, 10336, FLUSH}},
      {"the honour safe", "111999p159m1357s+1z", "5m 1z", {AI_FLAG_PUSH, 4242, {}}},
      // The 5p is left over after every order of runs and triplets.
      {"a lone unsafe circle", "111999p5p159m137s+7s", "5m", {AI_FLAG_ORI, 10336, FLUSH}},
      {"the circle passed", "111999p5p159m137s+7s", "5m 5p", {AI_FLAG_PUSH, 4242, {}}},
      // 12345p falls apart as a run and a partial run: nothing is left to give up.
      {"run and partial run", "12345p1579m1357s+9s", "5m", {AI_FLAG_PUSH, 4242, {}}},
  };
  for (const flush_case& c : cases) {
    reset_table();
    seat(1).ai_fold_reason = 4242;
    hand(1, c.hand);
    own_discards(10);
    points(1, 30000);
    melds(2, "chi 2p, chi 5p");
    river(2, c.river2);
    EXPECT_EQ(c.want, fold(1, [] {
                no_flush_reading();
                seat_player[2].flush_suspect = 2;  // circles
              }))
        << c.name;
  }
}

}  // namespace
