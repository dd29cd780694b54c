// The fixture of the single claim rules: open all simples and the two-han minimum on, and
// run() makes seat d offer the tile to seat 2, analyses the claim, lets fix() adjust the
// table or the policy fields the analysis set, then runs the one rule.
#pragma once
#include <cstdint>

#include <functional>

#include "ai/naki/naki.h"
#include "ai/policy/policy.h"
#include "state/settings.h"
#include "tests/ai_support/ai_table.h"

namespace ai_test {

class ClaimRuleTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    rule.kuitan = 1;
    rule.ryanhan_shibari = 1;
  }
  claim_record run(void (*rule_fn)(int32_t), int32_t d, const char* tile,
                   const std::function<void()>& fix = [] {}) {
    offer(d, tile);
    analyze_claim(2);
    fix();
    rule_fn(2);
    return claim_of(2);
  }
};

}  // namespace ai_test
