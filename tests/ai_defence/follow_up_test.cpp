// The defensive follow-up rules 930, 960, 970 and 990 and mawashi-uchi (980). Seat 1 decides.
#include <functional>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/defence/defence.h"
#include "ai/policy/policy.h"
#include "state/yaku.h"
#include "tests/ai_support/ai_table.h"

namespace {

using namespace ai_test;
using lines_t = std::vector<std::string>;

// Seat 1's decision starting from `before` (its tile filled in from the hand), then `rule`.
decision from(const decision& before, const std::function<void()>& rule) {
  begin_decision(1);
  ai_reason = before.reason;
  ai_reason_sub = before.sub;
  seat_tehai[1].discard_slot = before.slot;
  rule();
  return last_decision(1);
}
decision with_tile(decision d) {
  d.tile = d.slot < 14 ? seat_tehai[1].hai[d.slot] : 0;
  return d;
}
// The table read for seat 1, with every tile open to discarding as a plan without keep marks
// leaves it.
void read(const char* also_seen = "") {
  read_table(1, also_seen);
  ai_may_discard_reset();
}
void passed_for_all(const char* tiles) {
  for (int32_t k : {0, 2, 3}) flags(k, &yomi::passed, tiles);
}

TEST_F(AiTest, LastDrawQuadTile) {
  struct quad_case {
    const char* name;
    const char* hand;
    int32_t yama_pos;
    const char* next_river;
    int32_t nagashi_on;
    const char* also_seen;
    bool other_safe;
    int32_t flag;
    decision want;
  } cases[] = {
      {"one draw left", "2222m345p678s99s1z+2z", 121, "5m", 1, "", true, AI_FLAG_ORI, {970, 0, 0, 2}},
      {"formal tenpai counts", "2222m345p678s99s1z+2z", 121, "5m", 1, "", true,
       AI_FLAG_KEISHIKI_TENPAI, {970, 0, 0, 2}},
      {"two draws left", "2222m345p678s99s1z+2z", 120, "5m", 1, "", true, AI_FLAG_ORI, {}},
      {"no draw left", "2222m345p678s99s1z+2z", 122, "5m", 1, "", true, AI_FLAG_ORI, {}},
      {"pushing", "2222m345p678s99s1z+2z", 121, "5m", 1, "", true, AI_FLAG_PUSH, {}},
      {"no other safe tile", "2222m345p678s99s1z+2z", 121, "5m", 1, "", false, AI_FLAG_ORI, {}},
      {"next seat on nagashi", "2222m345p678s99s1z+2z", 121, "1z 9m", 1, "", true, AI_FLAG_ORI, {}},
      {"nagashi not played", "2222m345p678s99s1z+2z", 121, "1z 9m", 0, "", true, AI_FLAG_ORI,
       {970, 0, 0, 2}},
      {"terminal quad, thirteen orphans open", "1111m345p678s99s1z+2z", 121, "5m", 1, "", true,
       AI_FLAG_ORI, {}},
      {"terminal quad, a terminal all out", "1111m345p678s99s1z+2z", 121, "5m", 1, "9999p", true,
       AI_FLAG_ORI, {970, 0, 0, 1}},
  };
  // The table reset leaves the yaku settings alone: put this one back afterwards.
  const int32_t nagashi_was = yaku_table[YAKU_NAGASHI_MANGAN].enabled;
  for (const quad_case& k : cases) {
    reset_table();
    hand(1, k.hand);
    river(2, k.next_river);
    wall(k.yama_pos);
    yaku_table[YAKU_NAGASHI_MANGAN].enabled = k.nagashi_on;
    read(k.also_seen);
    if (k.other_safe) passed_for_all("1z");
    seat(1).ai_flag = k.flag;
    decision want = k.want;
    if (want.reason != 0) want = with_tile(want);
    EXPECT_EQ(want, from({}, [] { ai_rule_970_last_draw_quad_tile(); })) << k.name;
    EXPECT_EQ(lines_t{}, lines(1)) << k.name;
  }
  yaku_table[YAKU_NAGASHI_MANGAN].enabled = nagashi_was;
}

TEST_F(AiTest, TenpaiSafeToAllOverADefensiveChoice) {
  // Tenpai on 25s after dropping the 1z (slot 13); the 1z is passed by every opponent.
  struct case_930 {
    const char* name;
    int32_t flag;
    const char* also_seen;
    decision before;
    decision want;
  } cases[] = {
      {"a defensive choice breaking tenpai", AI_FLAG_BETAORI, "111z", {921, 5, 0}, {930, 0, 13}},
      {"two copies out: the non-dora pass", AI_FLAG_BETAORI, "11z", {921, 5, 0}, {930, 10, 13}},
      {"the choice keeps tenpai with a settled tile", AI_FLAG_BETAORI, "111z", {921, 5, 13},
       {921, 5, 13}},
      {"over the tenpai choice", AI_FLAG_BETAORI, "111z", {AI_REASON_TENPAI, 0, 0},
       {AI_REASON_TENPAI, 0, 0}},
      {"a situational fold", AI_FLAG_ORI, "111z", {921, 5, 0}, {921, 5, 0}},
  };
  for (const case_930& k : cases) {
    reset_table();
    hand(1, "123m456p789s55s34s+1z");
    river(2, "9p!");
    read(k.also_seen);
    passed_for_all("1z");
    seat(1).ai_flag = k.flag;
    chosen_tenpai(1, 13, "25s");
    ASSERT_EQ(0, ai_analysis.shanten_best);
    EXPECT_EQ(with_tile(k.want), from(k.before, [] { ai_rule_930_tenpai_safe_to_all(); }))
        << k.name;
  }
  // The tenpai chooser's tile unsettled against the riichi: the passes run over a choice that
  // keeps tenpai too.
  reset_table();
  hand(1, "123m456p789s55s34s+1z");
  river(2, "9p!");
  read("111z");
  passed_for_all("1z");
  seat(1).ai_flag = AI_FLAG_BETAORI;
  chosen_tenpai(1, 8, "1z");
  EXPECT_EQ(with_tile({930, 0, 13}), from({921, 5, 8}, [] { ai_rule_930_tenpai_safe_to_all(); }));
}

TEST_F(AiTest, TenpaiNoThreatSwap) {
  // Full fold at tenpai (drop the 1s, the lone dora, for 69s); the chosen 7s breaks the tenpai.
  // A guest-wind pair replaces it: sub 7s (27) + 100.
  struct case_960 {
    const char* name;
    const char* dora;
    const char* also_seen;
    int32_t discards;
    int32_t melds_of_3;
    const char* riichi_river;
    decision want;
  } cases[] = {
      {"guest-wind pair", "9s", "", 0, 0, "", {960, 127, 11}},
      {"an honour pair with two out", "9s", "33z", 0, 0, "", {960, 27, 11}},
      {"thirteen discards", "9s", "", 13, 0, "", {0, 0, 13}},
      {"an opponent with two melds", "9s", "", 0, 2, "", {0, 0, 13}},
      {"an opponent in riichi", "9s", "", 0, 0, "1z!", {0, 0, 13}},
      {"no lone dora", "", "", 0, 0, "", {0, 0, 13}},
  };
  for (const case_960& k : cases) {
    reset_table();
    hand(1, "123m456p789p18s33z+7s");
    dora(k.dora);
    river(3, k.riichi_river);
    read(k.also_seen);
    seat(1).ai_flag = AI_FLAG_BETAORI;
    seat(3).naki_count = k.melds_of_3;
    seat_kawa[1].count = k.discards;
    ASSERT_EQ(0, ai_analysis.shanten_best) << k.name;
    EXPECT_EQ(with_tile(k.want), from({0, 0, 13}, [] { ai_rule_960_tenpai_no_threat_swap(); }))
        << k.name;
    EXPECT_EQ(lines_t{}, lines(1)) << k.name;
  }
}

TEST_F(AiTest, IppatsuSafeSwap) {
  // Seat 2 declared riichi and still has ippatsu. The drawn 6p (slot 13) is not even suji
  // against it; the 9m (slot 3) is passed by all three and keeps the shanten: isolated, 100.
  struct case_990 {
    const char* name;
    int32_t flag;
    int32_t ippatsu;
    const char* also_seen;
    int32_t last_place;
    decision before;
    decision want;
  } cases[] = {
      {"swapped for the safe isolated tile", AI_FLAG_PUSH, 1, "", 0, {0, 0, 13}, {990, 100, 3}},
      {"the tenpai choice stays", AI_FLAG_PUSH, 1, "", 0, {AI_REASON_TENPAI, 0, 13},
       {AI_REASON_TENPAI, 0, 13}},
      {"a defensive choice stays", AI_FLAG_PUSH, 1, "", 0, {921, 7, 13}, {921, 7, 13}},
      {"folding", AI_FLAG_ORI, 1, "", 0, {0, 0, 13}, {0, 0, 13}},
      {"no ippatsu", AI_FLAG_PUSH, 0, "", 0, {0, 0, 13}, {0, 0, 13}},
      {"an honour with every copy located", AI_FLAG_PUSH, 1, "555z", 0, {100, 0, 12}, {100, 0, 12}},
      {"last place in the last hand", AI_FLAG_PUSH, 1, "", 1, {0, 0, 13}, {0, 0, 13}},
      {"no slot named", AI_FLAG_PUSH, 1, "", 0, {0, 0, 14}, {0, 0, 14}},
  };
  for (const case_990& k : cases) {
    reset_table();
    if (k.last_place == 1) {
      round(1, 3, 0, 0, 0);
      points(1, 10000);
    }
    hand(1, "123m456p789s23s9m5z+6p");
    river(2, "2z!");
    read(k.also_seen);
    passed_for_all("9m");
    seat(1).ai_flag = k.flag;
    seat(2).ippatsu = k.ippatsu;
    ASSERT_EQ(ai_analysis.shanten_best, ai_analysis.shanten_after[3]) << k.name;
    EXPECT_EQ(with_tile(k.want), from(k.before, [] { ai_rule_990_ippatsu_safe_swap(1); }))
        << k.name;
    EXPECT_EQ(lines_t{}, lines(1)) << k.name;
  }
}

const std::string DODGE = "・回し打ち。立直に対し、最小シャンテン数から危険牌以外を捨てる";

TEST_F(AiTest, MawashiUchiSwapsADangerousDiscard) {
  // Seat 2 is in riichi. The drawn 6p is dangerous; the 9m is passed by everyone, alone in its
  // suit's corner and keeps the shanten: the first strict pass takes it, sub 6p (16) + 6000.
  struct case_980 {
    const char* name;
    const char* riichi_river;
    int32_t riichi;
    int32_t ten;
    const char* suji;  // marked suji against the riichi
    decision before;
    decision want;
    lines_t lines;
  } cases[] = {
      {"replaced", "2z!", 1, 25000, "", {0, 0, 13}, {980, 6016, 3}, {DODGE}},
      {"nobody to dodge", "2z", 0, 25000, "", {0, 0, 13}, {0, 0, 13}, {}},
      {"the tenpai choice", "2z!", 1, 25000, "", {AI_REASON_TENPAI, 0, 13},
       {AI_REASON_TENPAI, 0, 13}, {}},
      {"under a thousand points", "2z!", 1, 900, "", {0, 0, 13}, {0, 0, 13}, {}},
      {"the 6p is suji against the riichi", "2z!", 1, 25000, "6p", {0, 0, 13}, {0, 0, 13}, {}},
      {"no slot named", "2z!", 1, 25000, "", {0, 0, 14}, {0, 0, 14}, {}},
  };
  for (const case_980& k : cases) {
    reset_table();
    hand(1, "123m456p789s23s9m5z+6p");
    river(2, k.riichi_river);
    points(1, k.ten);
    read();
    passed_for_all("9m");
    flags(2, &yomi::suji, k.suji);
    seat(1).ai_flag = AI_FLAG_ORI;
    ASSERT_EQ(k.riichi, seat(2).riichi) << k.name;
    EXPECT_EQ(with_tile(k.want), from(k.before, [] { ai_rule_980_mawashi_uchi(1); })) << k.name;
    EXPECT_EQ(k.lines, lines(1)) << k.name;
  }
}

TEST_F(AiTest, MawashiUchiSixPairsKeepsAFirstFoundCopy) {
  // Six pairs and two singles, both passed by everyone. Kinds with more copies located come
  // first: with three of each out the 9s (slot 12) replaces the drawn 6z; with all four 6z
  // located the first qualifying slot is the chosen 6z itself and the choice stands.
  struct six_case {
    const char* also_seen;
    decision want;
    lines_t lines;
  } cases[] = {
      {"99s66z", {980, 36 + 8000, 12}, {"・七対子、不要牌からできるだけ安全な牌を捨てる"}},
      {"99s666z", {0, 0, 13}, {}},
  };
  for (const six_case& k : cases) {
    reset_table();
    hand(1, "11m33m55p77p22s44s9s+6z");
    river(2, "2z!");
    read(k.also_seen);
    passed_for_all("9s6z");
    seat(1).ai_flag = AI_FLAG_ORI;
    ASSERT_EQ(6, ai_analysis.toitsu_kinds);
    EXPECT_EQ(with_tile(k.want), from({0, 0, 13}, [] { ai_rule_980_mawashi_uchi(1); }))
        << k.also_seen;
    EXPECT_EQ(k.lines, lines(1)) << k.also_seen;
  }
}

}  // namespace
