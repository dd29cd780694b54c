/*
 * Numbers discard decisions: only the outermost ai_decision_scope takes a new serial from a
 * private counter, and it resets the serial to 0 when destroyed.
 */
#include "ai/base/decision_facts.h"

int64_t ai_decision_serial = 0;

bool decision_table_prepare(void* table, size_t bytes) {
  volatile unsigned char* p = static_cast<unsigned char*>(table);
  // One volatile write per 4096-byte page, plus the last byte for a final partial page.
  for (size_t i = 0; i < bytes; i += 4096) p[i] = p[i];
  if (bytes > 0) p[bytes - 1] = p[bytes - 1];
  return true;
}

namespace {
int64_t decisions_begun = 0;
}  // namespace

ai_decision_scope::ai_decision_scope() : opened_(ai_decision_serial == 0) {
  if (opened_) ai_decision_serial = ++decisions_begun;
}

ai_decision_scope::~ai_decision_scope() {
  if (opened_) ai_decision_serial = 0;
}
