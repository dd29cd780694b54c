// The defence chooser's rating of the opponents, the own draws it counts as left and the
// thirteen-orphans flags. Seat 1 folds; seat 0 deals.
#include <array>
#include <functional>

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/defence/defence.h"
#include "ai/defence/defence_chain.h"
#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using levels = std::array<int32_t, 4>;

// One row of the threat table: a fold mode, the seat fields to set, and the expected per-seat
// levels and counts, with the strong levels a subset of the plain ones.
struct threat_case {
  const char* name;
  int32_t flag;  // seat 1's fold mode
  std::function<void()> table;
  bool folds;  // false: nobody to fold against
  levels level, strong;
  int32_t count, strong_count;
};

// Seat 1 holds a hand with no sets, so it has no reason to keep pushing; each row changes only the
// opponents' fields.
TEST_F(AiTest, DefenceThreatLevels) {
  const threat_case cases[] = {
      {"a dealer in riichi", AI_FLAG_ORI, [] { seat(0).riichi = 1; }, true, {7, 0, 0, 0},
       {7, 0, 0, 0}, 1, 1},
      {"riichi declared now", AI_FLAG_ORI, [] { seat(2).riichi_pending = 1; }, true, {0, 0, 6, 0},
       {0, 0, 6, 0}, 1, 1},
      {"a dealer with four melds and a dora meld", AI_FLAG_ORI,
       [] {
         seat(0).naki_count = 4;
         seat_naki[0].yomi_yaku = AI_YAKU_TANYAO;
         seat_naki[0].dora_count = 1;
       },
       true, {5, 0, 0, 0}, {5, 0, 0, 0}, 1, 1},
      {"four cheap melds without dora", AI_FLAG_ORI_NO_CHANCE,
       [] {
         seat(2).naki_count = 4;
         seat_naki[2].yomi_yaku = AI_YAKU_YAKUHAI;
       },
       true, {1, 0, 1, 1}, {1, 0, 1, 1}, 3, 3},
      {"four melds with no yaku", AI_FLAG_ORI_NO_CHANCE,
       [] {
         seat(2).naki_count = 4;
         // The row treats 99 as no readable yaku, so two dora still leave seat 2 at the weak level
         // 1, like the cheap melds above.
         seat_naki[2].yomi_yaku = 99;
         seat_naki[2].dora_count = 2;
       },
       true, {1, 0, 1, 1}, {1, 0, 1, 1}, 3, 3},
      {"riichi with three dora in closed kans", AI_FLAG_ORI,
       [] {
         seat(3).riichi = 1;
         seat(3).naki_count = 1;
         seat_naki[3].dora_count = 3;
       },
       true, {0, 0, 0, 6}, {0, 0, 0, 6}, 1, 1},
      {"riichi is never reset, however folded it looks", AI_FLAG_ORI_NO_CHANCE,
       [] {
         seat(3).riichi = 1;
         // Fold suspicion 9 would reset a silent seat, but the riichi keeps seat 3 at 6.
         seat(3).fold_suspicion = 9;
       },
       true, {0, 0, 0, 6}, {0, 0, 0, 6}, 1, 1},
      {"a folding seat is reset", AI_FLAG_ORI,
       [] {
         // Seat 2's suspicion of 7 is cancelled by its fold suspicion, while seat 3's 4 gives
         // level 2, which is too low to count as strong.
         seat(2).tenpai_suspicion = 7;
         seat(2).fold_suspicion = 5;
         seat(3).tenpai_suspicion = 4;
       },
       true, {0, 0, 0, 2}, {0, 0, 0, 0}, 1, 0},
      {"suspicion and melds", AI_FLAG_ORI,
       [] {
         // Worked example: the dealer's suspicion 4 gives 3, seat 2's 7 gives 4 and is the only
         // strong threat, and seat 3's three melds give 2, so three threats and one strong.
         seat(0).tenpai_suspicion = 4;
         seat(2).tenpai_suspicion = 7;
         seat(3).naki_count = 3;
       },
       true, {3, 0, 4, 2}, {0, 0, 4, 0}, 3, 1},
      {"two melds make the only weak threat", AI_FLAG_ORI,
       [] {
         seat(2).naki_count = 2;
         seat(3).naki_count = 1;
       },
       true, {0, 0, 1, 0}, {0, 0, 1, 0}, 1, 1},
      {"a weak dealer is no strong threat", AI_FLAG_ORI, [] { seat(0).naki_count = 2; }, true,
       {2, 0, 0, 0}, {0, 0, 0, 0}, 1, 0},
      {"one meld", AI_FLAG_ORI, [] { seat(3).naki_count = 1; }, true, {0, 0, 0, 1}, {0, 0, 0, 1}, 1,
       1},
      {"the richest open hand becomes strong", AI_FLAG_ORI,
       [] {
         seat(2).naki_count = 2;
         seat_naki[2].yakuhai_count = 1;
         seat_naki[2].dora_count = 2;
       },
       true, {0, 0, 4, 0}, {0, 0, 4, 0}, 1, 1},
      {"nobody to fold against", AI_FLAG_ORI, [] {}, false, {}, {}, 0, 0},
      {"only a folding seat", AI_FLAG_ORI,
       [] {
         seat(2).naki_count = 3;
         seat(2).fold_suspicion = 4;
       },
       false, {}, {}, 0, 0},
      {"a full fold against nobody: everybody weak, no dealer bonus", AI_FLAG_BETAORI, [] {}, true,
       {1, 0, 1, 1}, {1, 0, 1, 1}, 3, 3},
  };
  for (const threat_case& c : cases) {
    reset_table();
    hand(1, "147m258p369s1234z+5z");
    read_table(1);
    seat(1).ai_flag = c.flag;
    // The row's fields are set after the table is read, just before the levels are rated.
    c.table();
    // A fresh context for each row, so no level from an earlier row carries over.
    defence_context ctx{};
    EXPECT_EQ(c.folds, defence_threat_levels(1, ctx)) << c.name;
    // With nobody to fold against, the levels are left unchecked.
    if (!c.folds) continue;
    EXPECT_EQ(c.level, (levels{ctx.threat_level[0], ctx.threat_level[1], ctx.threat_level[2],
                               ctx.threat_level[3]}))
        << c.name;
    EXPECT_EQ(c.strong, (levels{ctx.strong_threat_level[0], ctx.strong_threat_level[1],
                                ctx.strong_threat_level[2], ctx.strong_threat_level[3]}))
        << c.name;
    EXPECT_EQ(c.count, ctx.threat_count) << c.name;
    EXPECT_EQ(c.strong_count, ctx.strong_count) << c.name;
  }
}

TEST_F(AiTest, DefenceTurnsLeft) {
  struct turns_case {
    // Each turn spans four wall positions and a kan takes one away: 113 gives 3, 117 with one kan
    // gives 1, and the count stops at four, as 60 shows.
    int32_t yama_pos, kan_count, turns;
  } cases[] = {
      {118, 0, 1}, {117, 0, 2}, {114, 0, 2}, {113, 0, 3}, {110, 0, 3},
      {109, 0, 4}, {60, 0, 4},  {117, 1, 1}, {108, 1, 4},
  };
  for (const turns_case& c : cases) {
    wall(c.yama_pos, c.kan_count);
    EXPECT_EQ(c.turns, defence_turns_left()) << c.yama_pos << " " << c.kan_count;
  }
}

TEST_F(AiTest, DefenceThirteenOrphansFlags) {
  // The three lines match the flag pairs below: 0/0 gives NONE, 1/0 gives LOW and 1/1 gives RISK.
  const std::string NONE = "　他のヤオチュウ牌の数から、他家の国士無双はない";
  const std::string LOW = "　他のヤオチュウ牌の数から、他家の国士の可能性は低い";
  const std::string RISK = "　他家が国士無双のテンパイなら、放銃するリスクはある";
  struct kokushi_case {
    const char* name;
    std::function<void()> table;
    int32_t possible, plausible;
    std::string line;
  } cases[] = {
      {"rivers too short to tell", [] {}, 1, 0, LOW},
      {"long rivers without terminals",
       [] {
         // Seven middle tiles per river are long enough to judge, and with no terminals thrown,
         // thirteen orphans stays plausible.
         for (int32_t s : {0, 2, 3}) river(s, "2m 3m 4m 5m 6m 7m 8m");
       },
       1, 1, RISK},
      {"a terminal the seat does not hold, all four out",
       [] {
         // Seat 1 holds no 9p, so four of them in the rivers leave no opponent a thirteen-orphans
         // hand.
         river(0, "9p 9p 2m 3m 4m 5m 6m");
         river(2, "9p 9p 2m 3m 4m 5m 6m");
         river(3, "2m 3m 4m 5m 6m 7m 8m");
       },
       0, 0, NONE},
      {"every opponent open",
       [] {
         for (int32_t s : {0, 2, 3}) {
           river(s, "2m 3m 4m 5m 6m 7m 8m");
           // One meld each is enough to rule thirteen orphans out for every opponent.
           seat(s).naki_count = 1;
         }
       },
       0, 0, NONE},
      {"each opponent has thrown three terminal or honour kinds",
       [] {
         // Each seat gave up three terminal or honour kinds, so the hand is possible but no longer
         // plausible.
         for (int32_t s : {0, 2, 3}) river(s, "1s 9s 6z 5m 6m 7m 8m");
       },
       1, 0, LOW},
  };
  for (const kokushi_case& c : cases) {
    reset_table();
    hand(1, "23m456p789s23555z+7p");
    // Unlike the threat levels, the rivers are set before the table is read, so the reading sees
    // them.
    c.table();
    read_table(1);
    defence_context ctx{};
    // The explanation takes only the context, so the seat must be stored in it.
    ctx.seat = 1;
    defence_kokushi_flags(1, ctx);
    EXPECT_EQ(c.possible, ctx.kokushi_possible) << c.name;
    EXPECT_EQ(c.plausible, ctx.kokushi_plausible) << c.name;
    // Cleared first so that the explanation's single line is all lines(1) returns.
    ai_explain_clear(1);
    defence_explain_kokushi(ctx);
    EXPECT_EQ(std::vector<std::string>{c.line}, lines(1)) << c.name;
  }
}

}  // namespace
