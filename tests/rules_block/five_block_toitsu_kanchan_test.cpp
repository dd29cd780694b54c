// Rule 510, five blocks: spread pairs, a pair inside 2, 1, 2, 1 (edge first, the best
// acceptance always), a pair with a kanchan single (centre first, with its vetoes by mode and
// dora level) and a pair of 1s with the 3.
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "tests/ai_support/ai_table.h"
#include "tests/rules_block/compound_table.h"

namespace {

using namespace ai_test;

// Seat 1 analysed, five blocks and three pairs, no plan, every tile discardable and every slot
// keeping the best shanten and acceptance.
void open_table(const char* h) {
  compound_test::open_table(h, [] {
    seat(1).ai_yaku = AI_YAKU_NONE;
    compound_test::blocks(5, 3);
    ai_analysis.yakuhai_sets = 0;
  });
}

decision rule_510(int32_t shanten_mode, int32_t dora_guard) {
  return decide(1, [=] { ai_rule_510_five_block_toitsu_kanchan(shanten_mode, dora_guard); });
}

struct rule_case {
  const char* name;
  const char* hand;
  int32_t shanten_mode, dora_guard;
  void (*setup)();
  decision want;
};

void run(const rule_case* cases, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const rule_case& c = cases[i];
    reset_table();
    open_table(c.hand);
    c.setup();
    EXPECT_EQ(c.want, rule_510(c.shanten_mode, c.dora_guard)) << c.name;
    EXPECT_EQ(std::vector<std::string>{}, lines(1)) << c.name;
  }
}

void nothing() {}

TEST_F(AiTest, Rule510GatesAndSpreadPairs) {
  const rule_case cases[] = {
      {"2, 2, 4, 6, 8, 8: a 2", "224688m567p99p789s", 1, 2, nothing, {511, 902, 0, 2}},
      {"... the 8 when more of it is known", "224688m567p99p789s", 1, 2,
       [] { ai_analysis.seen_self[8] = 3; }, {511, 912, 4, 8}},
      {"four blocks", "224688m567p99p789s", 1, 2, [] { ai_analysis.block_count = 4; }, {}},
      {"six blocks", "224688m567p99p789s", 1, 2, [] { ai_analysis.block_count = 6; }, {}},
      {"a seven-pairs plan", "224688m567p99p789s", 1, 2,
       [] { seat(1).ai_yaku = AI_YAKU_CHIITOI; }, {}},
      {"a toitoi plan", "224688m567p99p789s", 1, 2, [] { seat(1).ai_yaku = AI_YAKU_TOITOI; }, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule510Step2NeedsTheBestAcceptance) {
  // 1, 1, 2, 3, 3, 4 with the 5 empty: a 1 goes, keeping 1, 2, 3 and 3, 4.
  const rule_case cases[] = {
      {"with shanten_mode 1", "112334m567p99p789s", 1, 1, nothing, {511, 101, 0, 1}},
      {"with shanten_mode 0 the reason is still 510 + the mode", "112334m567p99p789s", 0, 1,
       nothing, {510, 101, 0, 1}},
      {"the 1s below the best acceptance: refused even with shanten_mode 0",
       "112334m567p99p789s", 0, 1,
       [] {
         ai_analysis.ukeire_after[0] -= 2;
         ai_analysis.ukeire_after[1] -= 2;
       },
       {}},
      {"mirrored: 6, 7, 7, 8, 9, 9 gives a 9", "677899m567p11p123s", 1, 3, nothing,
       {511, 113, 4, 9}},
      // 3, 3, 4, 5, 5, 6 with 2 and 7 empty breaks its 3s, but not while the 1 is held.
      {"3, 3, 4, 5, 5, 6", "334556m567p99p789s", 1, 1, nothing, {511, 101, 0, 3}},
      {"... with the 1 held", "1334556m567p99p78s", 1, 1, nothing, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule510Step4PairWithAKanchanSingle) {
  const rule_case cases[] = {
      // 4, 4, 6 of characters and 1, 1, 3 of circles: the 4s, nearer the centre, first.
      {"centre first", "446m113p567s789s55z", 0, 1, nothing, {510, 1, 0, 4}},
      {"6, 6, 8 with shanten_mode 1: not a pair of 6s", "668m567p99p789s555z", 1, 1, nothing, {}},
      {"... with shanten_mode 0 it is", "668m567p99p789s555z", 0, 1, nothing, {510, 1, 0, 6}},
      {"... unless the 4 is held", "4668m567p99p789s55z", 0, 1, nothing, {}},
      {"4, 6, 6 with shanten_mode 1: case B", "466m567p99p789s555z", 1, 1, nothing,
       {511, 11, 1, 6}},
      {"5, 5, 7 with the 7 a dora, level 1", "557m567p99p789s555z", 1, 1,
       [] { ai_analysis.dora_value[7] = 1; }, {511, 1, 0, 5}},
      {"... level 2 refuses it", "557m567p99p789s555z", 1, 2,
       [] { ai_analysis.dora_value[7] = 1; }, {}},
      {"5, 5, 7 with the 6 a dora, level 2", "557m567p99p789s555z", 1, 2,
       [] { ai_analysis.dora_value[6] = 1; }, {511, 2, 0, 5}},
      {"... level 3 refuses it", "557m567p99p789s555z", 1, 3,
       [] { ai_analysis.dora_value[6] = 1; }, {}},
      {"every 6 known", "557m567p99p789s555z", 1, 1, [] { ai_analysis.seen_self[6] = 4; }, {}},
      {"one pair stops the rule after step 2", "557m567p99p789s555z", 1, 1,
       [] { ai_analysis.toitsu_count = 1; }, {}},
  };
  run(cases, std::size(cases));
}

TEST_F(AiTest, Rule510Step5WritesReason510) {
  // 1, 1, 3 with 2, 4 and 5 empty: step 4 takes it while a 2 is unseen; with every 2 known
  // step 5 does, always with reason 510.
  const rule_case cases[] = {
      {"step 4 while the 2 is live", "113m567p99p789s555z", 1, 1, nothing, {511, 1, 0, 1}},
      {"step 5 with shanten_mode 1 passed", "113m567p99p789s555z", 1, 1,
       [] { ai_analysis.seen_self[2] = 4; }, {510, 801, 0, 1}},
      {"mirrored: 7, 9, 9", "799m567p11p234s555z", 1, 2, [] { ai_analysis.seen_self[8] = 4; },
       {510, 812, 1, 9}},
      {"a value-tile set stops it", "113m567p99p789s555z", 1, 1,
       [] {
         ai_analysis.seen_self[2] = 4;
         ai_analysis.yakuhai_sets = 1;
       },
       {}},
      {"and so does one pair", "113m567p99p789s555z", 1, 1,
       [] {
         ai_analysis.seen_self[2] = 4;
         ai_analysis.toitsu_count = 1;
       },
       {}},
  };
  run(cases, std::size(cases));
}

}  // namespace
