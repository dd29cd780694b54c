// The rules the schedule calls: one entry per discard rule of the registry, with the
// function's name, the number of arguments it takes, whether it may replace an earlier choice,
// and a call that unpacks the argument tuple.
#include "ai/base/registry.h"
#include "ai/defence/defence.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/rules_loose.h"
#include "ai/rules_pair/rules_pair.h"
#include "ai/rules_shape/rules_shape.h"
#include "ai/rules_yaku/rules_yaku.h"
#include "ai/schedule/com_schedule.h"
#include "ai/tenpai/tenpai.h"

// Parenthesised, so that they pass through the row macros as one argument.
#define STANDS_ASIDE (com_replace{COM_REPLACE_NEVER, 0, 0, {}})
#define REPLACES (com_replace{COM_REPLACE_ALWAYS, 0, 0, {}})
#define REPLACES_IN(arg, ...) \
  (com_replace{COM_REPLACE_IN, arg, MJ_REPLACE_COUNT_(__VA_ARGS__, 4, 3, 2, 1), {__VA_ARGS__}})
#define MJ_REPLACE_COUNT_(a, b, c, d, n, ...) n

#define MJ_RULE_ROW_(built, id, folder, name, arity, replace)                                  \
  {id, #name, arity, replace, built,                                                           \
   [](com_rule_id, [[maybe_unused]] const int32_t* a) { name(MJ_ARGS_##arity(a)); }},
#define DISCARD(...) MJ_RULE_ROW_(1, __VA_ARGS__)
#define MJ_NOT_BUILT_DISCARD(...) MJ_RULE_ROW_(0, __VA_ARGS__)
#define MJ_NOT_BUILT_CALL(...)
#define CALL(...)
#define NOT_BUILT(entry, ...) MJ_NOT_BUILT_##entry

constexpr com_rule_info COM_RULE_INFO[COM_RULE_COUNT] = {
#include "ai/base/registry.def"
};

#undef DISCARD
#undef CALL
#undef NOT_BUILT
#undef MJ_NOT_BUILT_DISCARD
#undef MJ_NOT_BUILT_CALL

namespace {

constexpr bool listed_in_id_order() {
  for (int32_t i = 0; i < COM_RULE_COUNT; i++)
    if (COM_RULE_INFO[i].id != i) return false;
  return true;
}
static_assert(listed_in_id_order());

constexpr std::array<com_rule_fn, COM_RULE_COUNT> real_calls() {
  std::array<com_rule_fn, COM_RULE_COUNT> calls{};
  for (int32_t i = 0; i < COM_RULE_COUNT; i++) calls[i] = COM_RULE_INFO[i].call;
  return calls;
}

}  // namespace

std::array<com_rule_fn, COM_RULE_COUNT> com_rule_call = real_calls();

void com_rule_calls_restore() { com_rule_call = real_calls(); }

bool com_rule_may_replace(com_rule_id rule, const int32_t* args) {
  if (rule < 0 || rule >= COM_RULE_COUNT) return false;
  const com_replace& r = COM_RULE_INFO[rule].replace;
  switch (r.kind) {
    case COM_REPLACE_ALWAYS: return true;
    case COM_REPLACE_IN:
      for (int32_t i = 0; i < r.count; i++)
        if (args[r.arg] == r.value[i]) return true;
      return false;
    default: return false;
  }
}
