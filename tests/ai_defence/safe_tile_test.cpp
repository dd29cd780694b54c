// The safe-tile rules of the defence chooser's chain, stretch by stretch, and the
// fewest-waits chooser. Seat 1 decides; seat 2 is in riichi.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/defence/defence.h"
#include "ai/defence/defence_chain.h"
#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using lines_t = std::vector<std::string>;
using stretch = int32_t (*)(const defence_context&);

// The table read for seat 1 with `also_seen` visible beyond the rivers, the seat's stance,
// and the chooser's working values for a first call (level = shanten_best).
defence_context fold_context(int32_t flag, const char* also_seen = "") {
  read_table(1, also_seen);
  seat(1).ai_flag = flag;
  begin_decision(1);
  defence_context c{};
  c.seat = 1;
  c.dora_guard = 1;
  c.level = ai_analysis.shanten_best;
  defence_threat_levels(1, c);
  defence_kokushi_flags(1, c);
  c.turns_left = defence_turns_left();
  return c;
}

struct stretch_result {
  int32_t result;
  decision d;
};
stretch_result run(stretch f, const defence_context& c) {
  const int32_t r = f(c);
  return {r, last_decision(1)};
}

const char* ALL_FOUR = "・字牌、4枚全て所在がわかる場合、国士無双以外には通る";
const char* NO_KOKUSHI = "　他のヤオチュウ牌の数から、他家の国士無双はない";

TEST_F(AiTest, SafeTileHonoursWithEveryCopyLocated) {
  struct honour_case {
    const char* name;
    const char* hand;
    const char* dora;
    const char* also_seen;
    decision want;
    const char* kokushi_line;
  } cases[] = {
      // West is a guest wind for the south seat: rule 1000 before rule 1020's dragon.
      {"guest wind before a dragon in a lower slot", "123m456p789s234s5z+3z", "", "333z555z",
       {910, 1001, 13, 33}, NO_KOKUSHI},
      // The dragon is dora: no non-dora rule fits the single; the guest pair waits for n = 2.
      {"a dora dragon held once before a guest pair", "123m456p789s22s33z+5z", "7z", "33z555z",
       {910, 1031, 13, 35}, NO_KOKUSHI},
      // Only one kind fully located and short rivers: thirteen orphans is merely unlikely.
      {"a dora guest wind", "123m456p789s234s6z+3z", "2z", "333z", {910, 1011, 13, 33},
       "　他のヤオチュウ牌の数から、他家の国士の可能性は低い"},
  };
  for (const honour_case& k : cases) {
    reset_table();
    hand(1, k.hand);
    river(2, "9m 1p!");
    dora(k.dora);
    const auto r = run(defence_stage1_sure_safe, fold_context(AI_FLAG_ORI, k.also_seen));
    EXPECT_EQ(DEFENCE_CHOSEN, r.result) << k.name;
    EXPECT_EQ(k.want, r.d) << k.name;
    EXPECT_EQ((lines_t{ALL_FOUR, k.kokushi_line}), lines(1)) << k.name;
  }
}

TEST_F(AiTest, SafeTileWalledPairWaitsForTheUngatedRule) {
  // One step from tenpai with two pairs; the 8s pair is fully located and so are the 7s and
  // 9s. A situational fold keeps pairs out of the first stretch; the second takes it (400).
  // A full fold opens the gate and the first stretch takes it (1400).
  const char* HAND = "123m55m45679p34s8s+8s";
  const char* SEEN = "88s7777s9999s";
  for (int32_t flag : {AI_FLAG_ORI, AI_FLAG_BETAORI}) {
    reset_table();
    hand(1, HAND);
    river(2, "1z!");
    const defence_context c = fold_context(flag, SEEN);
    ASSERT_EQ(1, ai_analysis.shanten_best);
    ASSERT_EQ(1, ai_analysis.shanten_after[12]) << "dropping an 8s keeps the 5m pair";
    const auto first = run(defence_stage1_sure_safe, c);
    if (flag == AI_FLAG_BETAORI) {
      EXPECT_EQ((decision{911, 1401, 12, 28}), first.d);
      EXPECT_EQ((lines_t{"・捨て牌と左右の牌の所在が4枚わかる場合は確実に通る"}), lines(1));
      continue;
    }
    EXPECT_EQ(DEFENCE_NEXT, first.result);
    EXPECT_EQ(decision{}, first.d);
    const auto second = run(defence_stage2_honours, c);
    EXPECT_EQ((decision{911, 401, 12, 28}), second.d);
    EXPECT_EQ((lines_t{"・捨て牌と左右の牌の所在が4枚わかる場合は確実に通る"}), lines(1));
  }
}

TEST_F(AiTest, SafeTileLateHonourPairsAndTheDiscardLimit) {
  // Seat 2 (west wind) is in riichi. A west pair is its seat wind: never rule 1070, still the
  // guest-pair row of rule 80. A north pair is taken by rule 1070. Past ten own discards
  // neither rule runs.
  struct late_case {
    const char* name;
    const char* hand;
    int32_t discards;
    int32_t result;
    decision want;
    lines_t lines;
  } cases[] = {
      {"north pair", "123m456p789s23s9m4z+4z", 10, DEFENCE_CHOSEN, {911, 1071, 12, 34},
       {"・安全に通す牌がないので、ドラでないオタ風の対子を落としていく",
        "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい",
        "　対象牌が複数ある場合、テンパイでなさそうな者のオタ風から捨てる"}},
      {"west pair, the riichi seat's wind", "123m456p789s23s9m3z+3z", 10, DEFENCE_CHOSEN,
       {911, 81, 12, 33},
       {"・安全に通す牌がないので、ドラでないオタ風の対子を落としていく",
        "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"}},
      {"eleven discards", "123m456p789s23s9m4z+4z", 11, DEFENCE_NEXT, {}, {}},
  };
  for (const late_case& k : cases) {
    reset_table();
    hand(1, k.hand);
    river(2, "6z 7z!");
    defence_context c = fold_context(AI_FLAG_ORI);
    seat_kawa[1].count = k.discards;
    const auto r = run(defence_stage3_safe_to_all, c);
    EXPECT_EQ(k.result, r.result) << k.name;
    EXPECT_EQ(k.want, r.d) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
}

TEST_F(AiTest, SafeTileOneChanceTerminalAndTheDiscardLimit) {
  // A 1m with three copies located beside a 2m with three located (one chance): rule 240
  // while the river is at most eleven tiles; at twelve only the honour pair rule 90 is left.
  const char* HAND = "1m456p789s234s77z5z+6z";
  for (int32_t discards : {11, 12}) {
    reset_table();
    hand(1, HAND);
    river(2, "9p!");
    defence_context c = fold_context(AI_FLAG_ORI, "11m222m");
    seat_kawa[1].count = discards;
    const auto r = run(defence_stage4_one_chance, c);
    if (discards == 11) {
      EXPECT_EQ((decision{910 + c.level, 241, 0, 1}), r.d);
      EXPECT_EQ(lines_t{}, lines(1));
    } else {
      EXPECT_EQ((decision{910 + c.level + 1, 91, 11, 37}), r.d);
      EXPECT_EQ((lines_t{"・安全に通す牌がないので、ドラでない役牌の対子を落としていく",
                         "　待ちがシャンポンか単騎に限られるので、数牌より通しやすい"}),
                lines(1));
    }
  }
}

TEST_F(AiTest, SafeTileGiveUpTests) {
  struct give_up_case {
    const char* name;
    stretch f;
    int32_t flag, shanten, ukeire, yaku, toitsu_kinds;
    int32_t result;
    lines_t lines;
  } cases[] = {
      {"iishanten, wide acceptance", defence_stage4_give_up, AI_FLAG_ORI, 1, 15, 0, 0, DEFENCE_STOP,
       {"・イーシャンテンで受け入れ牌数が15枚以上ある",
        "　安全な牌がないので、オリを諦めてテンパイを目指す"}},
      {"one tile less", defence_stage4_give_up, AI_FLAG_ORI, 1, 14, 0, 0, DEFENCE_NEXT, {}},
      {"a full fold goes on", defence_stage4_give_up, AI_FLAG_BETAORI, 1, 20, 0, 0, DEFENCE_NEXT, {}},
      {"seven pairs one step away", defence_stage4_give_up, AI_FLAG_ORI, 2, 15, AI_YAKU_CHIITOI, 5,
       DEFENCE_STOP, {}},
      {"far, no seven pairs", defence_stage4_give_up, AI_FLAG_ORI, 2, 15, 0, 5, DEFENCE_NEXT, {}},
      {"tenpai at the end", defence_stage5_give_up_tenpai, AI_FLAG_BETAORI, 0, 0, 0, 0,
       DEFENCE_STOP, {"・安全な牌がないため、オリをあきらめてテンパイを維持する"}},
      {"not tenpai at the end", defence_stage5_give_up_tenpai, AI_FLAG_BETAORI, 1, 0, 0, 0,
       DEFENCE_NEXT, {}},
  };
  for (const give_up_case& k : cases) {
    reset_table();
    hand(1, "123m456p789s23s5z7z+1z");
    river(2, "9p!");
    defence_context c = fold_context(k.flag);
    ai_analysis.shanten_best = k.shanten;
    ai_analysis.ukeire_best = k.ukeire;
    ai_analysis.toitsu_kinds = k.toitsu_kinds;
    seat(1).ai_yaku = k.yaku;
    const auto r = run(k.f, c);
    EXPECT_EQ(k.result, r.result) << k.name;
    EXPECT_EQ(decision{}, r.d) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
}

TEST_F(AiTest, SafeTileWaitScores) {
  // Slot 0 an isolated 5m, slot 1 a lone 1p, slot 11 a fresh 5z held once.
  struct score_case {
    const char* name;
    const char* own_river;
    const char* riichi_river;
    int32_t discards;
    int32_t five, one, honour;
  } cases[] = {
      // 5m: 4 + 4 + 4 for its three neighbour windows, 3 + 1 for its own unseen copies, 3 middle.
      // 1p: 4 + 3 + 1. 5z: 2 x 3 + 3 x 1.
      {"fresh", "", "6z 7z!", 0, 19, 8, 9},
      // The seat's own 2m makes the 5m's lower window no wait: 4 fewer.
      {"own 2m thrown", "2m", "6z 7z!", 0, 15, 8, 9},
      // The riichi seat has thrown 2m and 8m: 3 fewer for the 5m.
      {"suji of the riichi", "", "2m 8m 7z!", 0, 16, 8, 9},
      // Twelve own discards: a single fresh honour gets 12 more, thirteen one more again.
      {"twelve discards", "", "6z 7z!", 12, 19, 8, 21},
      {"thirteen discards", "", "6z 7z!", 13, 19, 8, 22},
  };
  for (const score_case& k : cases) {
    reset_table();
    hand(1, "5m1p111s456s999s5z6z+7z");
    river(1, k.own_river);
    river(2, k.riichi_river);
    fold_context(AI_FLAG_ORI);
    seat_kawa[1].count = k.discards;
    int32_t score[14] = {};
    defence_wait_scores(1, score);
    EXPECT_EQ(k.five, score[0]) << k.name;
    EXPECT_EQ(k.one, score[1]) << k.name;
    EXPECT_EQ(k.honour, score[11]) << k.name;
  }
}

TEST_F(AiTest, SafeTileFewestWaitsPrefersTheLowestScore) {
  // Every tile alone, far from tenpai (every slot acceptable). Fresh terminals score 8, below
  // the fresh honours' 9 and the fives' 19: the first of them in the scan is the 9m. With one
  // 9m and one 1z out both score 7 with the same count and public copies: the honour first.
  // No iishanten line.
  struct waits_case {
    const char* riichi_river;
    decision want;
  } cases[] = {
      {"2z!", {0, 908, 1, 9}},
      {"9m 1z!", {0, 907, 8, 31}},
  };
  for (const waits_case& k : cases) {
    reset_table();
    hand(1, "59m159p159s13456z+7z");
    river(2, k.riichi_river);
    const defence_context c = fold_context(AI_FLAG_ORI);
    ASSERT_GE(ai_analysis.shanten_best, 2);
    const auto r = run(defence_fewest_waits, c);
    decision want = k.want;
    want.reason = 910 + c.level;
    EXPECT_EQ(DEFENCE_CHOSEN, r.result) << k.riichi_river;
    EXPECT_EQ(want, r.d) << k.riichi_river;
    EXPECT_EQ((lines_t{"・他家、全員に対して、受けの少ない牌"}), lines(1)) << k.riichi_river;
  }
}

TEST_F(AiTest, SafeTileShieldedEdgesAndClosedHandHonours) {
  const lines_t LOW_4 = {"・現物 または 端からスジ牌の間に所在のわかる4枚がある1,2,3",
                         "　両面待ちになっている可能性が残っていないので通しやすい"};
  const lines_t HIGH_4 = {"・現物 または 端からスジ牌の間に所在のわかる4枚がある7,8,9",
                          "　両面待ちになっている可能性が残っていないので通しやすい"};
  const char* REST[] = {"　役もドラも見込めないので、1枚目の字牌は鳴かなかった",
                        "　七対子の立直などは場に1枚出ている字牌で待つことが結構ある",
                        "　食いタンの副露に字牌は不要なので、それを狙っての立直",
                        "　このようなこともあるため、安全かどうかは微妙な牌でもある"};
  struct edge_case {
    const char* name;
    const char* hand;
    const char* riichi_river;
    const char* also_seen;
    int32_t yama_pos;
    int32_t level_up;  // the choice's level above shanten_best
    int32_t sub, slot, tile;
    lines_t lines;
  } cases[] = {
      // The 6s is all out: the 7s is shielded from every two-sided wait.
      {"a 7 beside a wall", "123m456p23s7s4567z+1z", "2z!", "6666s", 60, 0, 1851, 8, 27, HIGH_4},
      // Both 1m and 1p behind a wall of 2s; with draws left the pair goes first (though
      // breaking it costs a step), with one draw left the lowest slot.
      {"a pair of 1s first", "1m11p456s9s123456z+7z", "2z!", "2222m2222p", 60, 1, 1841, 1, 11,
       LOW_4},
      {"one draw left: the lowest 1", "1m11p456s9s123456z+7z", "2z!", "2222m2222p", 118, 0, 1841,
       0, 1, LOW_4},
      // No terminal, no lone number tile, closed: the honour with one copy out.
      {"closed all-simples hand", "234m456p345s78s5z6z+7z", "5z!", "", 60, 0, 2001, 11, 35,
       {"・門前、断ヤオ狙い、場に1枚出ている1枚所持の字牌を捨てる", REST[0], REST[1], REST[2],
        REST[3]}},
      {"closed iishanten with terminals", "123m456p789p35s78s+5z", "5z!", "", 60, 0, 2011, 13, 35,
       {"・門前、イーシャン、場に1枚出ている1枚所持の字牌を捨てる", REST[0], REST[1], REST[2],
        REST[3]}},
  };
  for (const edge_case& k : cases) {
    reset_table();
    hand(1, k.hand);
    river(2, k.riichi_river);
    wall(k.yama_pos);
    const defence_context c = fold_context(AI_FLAG_ORI, k.also_seen);
    const int32_t reason = k.sub >= 2000 ? 910 : 910 + c.level + k.level_up;
    const auto r = run(defence_stage5_edges_and_honours, c);
    EXPECT_EQ((decision{reason, k.sub, k.slot, k.tile}), r.d) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
}

TEST_F(AiTest, SafeTileSecondStretchHonoursAndSujiTerminals) {
  const char* IISHANTEN = "123m456p789s23s5z7z+1z";  // the 5z in slot 11
  const char* TRIPLET = "123m456p78s5s555z1z+2z";   // the 5z triplet from slot 10
  struct second_case {
    const char* name;
    stretch f;
    const char* hand;
    const char* also_seen;
    std::function<void()> setup;
    int32_t level_up;  // -1: reason 910 (no level pass)
    int32_t sub, slot, tile;
    lines_t lines;
  } cases[] = {
      {"rule 20, safe against all", defence_stage2_honours, IISHANTEN, "55z",
       [] { for (int32_t k : {0, 2, 3}) flags(k, &yomi::anpai, "5z"); }, -1, 21, 11, 35,
       {"・字牌、全員に通っている"}},
      {"rule 20, passed by all", defence_stage2_honours, IISHANTEN, "55z",
       [] { for (int32_t k : {0, 2, 3}) flags(k, &yomi::passed, "5z"); }, -1, 21, 11, 35,
       {"・字牌、高い確率で全員に通る", "　他家の捨て牌を見逃したものに振る可能性あり"}},
      {"rule 20, two out", defence_stage2_honours, IISHANTEN, "55z", [] {}, -1, 21, 11, 35,
       {"・字牌、場に2枚捨てられているので通しやすい",
        "　字牌がドラ、他家が染めや対々和っぽい、終盤の立直には非推奨"}},
      // A kikenhai for seat 3 keeps rule 20 off; suji for it and passed for the others: 9010.
      {"kikenhai, then safe-to-all honours", defence_stage2_honours, IISHANTEN, "55z",
       [] {
         flags(3, &yomi::kikenhai, "5z");
         flags(3, &yomi::suji, "5z");
         flags(0, &yomi::passed, "5z");
         flags(2, &yomi::passed, "5z");
       },
       -1, 9011, 11, 35, {"・オリ。ドラでない字牌、全員に通るまたは通る可能性が高い"}},
      // Seven pairs cannot use the triplet; breaking it costs a step.
      {"rule 30 under seven pairs", defence_stage2_honours, TRIPLET, "",
       [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }, 1, 31, 10, 35,
       {"・字牌の暗刻を落としていく。比較的通しやすい",
        "　字牌がドラ、他家が染めや対々和っぽい、終盤の立直には非推奨"}},
      // The 1m is all located and every opponent has thrown the 4m.
      {"rule 70, suji partner in every river", defence_stage2_pairs_and_suji,
       "1m456p789s23s9p5z6z7z+1z", "111m",
       [] {
         river(0, "4m");
         river(3, "4m");
         read_table(1, "111m");
       },
       0, 71, 0, 1, {}},
  };
  for (const second_case& k : cases) {
    reset_table();
    hand(1, k.hand);
    river(2, "4m 2z!");
    defence_context c = fold_context(AI_FLAG_ORI, k.also_seen);
    k.setup();
    begin_decision(1);
    const int32_t reason = k.level_up < 0 ? 910 : 910 + c.level + k.level_up;
    const auto r = run(k.f, c);
    EXPECT_EQ((decision{reason, k.sub, k.slot, k.tile}), r.d) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
  // Without a seven-pairs plan the triplet is left to later rules.
  reset_table();
  hand(1, TRIPLET);
  river(2, "4m 2z!");
  const auto r = run(defence_stage2_honours, fold_context(AI_FLAG_ORI));
  EXPECT_EQ(DEFENCE_NEXT, r.result);
  EXPECT_EQ(decision{}, r.d);
}

}  // namespace
