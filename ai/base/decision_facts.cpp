#include "ai/base/decision_facts.h"

int64_t ai_decision_serial = 0;

namespace {
int64_t decisions_begun = 0;
}  // namespace

ai_decision_scope::ai_decision_scope() : opened_(ai_decision_serial == 0) {
  if (opened_) ai_decision_serial = ++decisions_begun;
}

ai_decision_scope::~ai_decision_scope() {
  if (opened_) ai_decision_serial = 0;
}
