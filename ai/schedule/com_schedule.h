// The COM's discard schedule: every discard rule in its fixed priority order, with its
// arguments, held as data. The discard decision walks the first section before its riichi
// decision and the rest after it, always for current_seat. The first rule that chooses wins:
// the walk calls no rule while a choice stands, except the few whose registry line says they
// may replace one (and then only in the situations it names), and no rule at all for a seat
// in riichi or declaring it. Rules therefore make no such test themselves.
//
// Layout: section P1; (riichi decision); section P2; the pass loop for J = 1 then J = 0, each
// pass running block B1 for K = 1 then K = 0 and then block B2 once; section P4. B1 is made
// of the runs B1a..B1d and B2 of B2a..B2e, each run belonging to one pass or to both. After
// block B2 of pass J = 1 the loop ends when a choice exists.
#pragma once
#include <array>
#include <cstdint>

// Every entry point the schedule calls: the tenpai-form chooser and the discard rules of the
// six rule folders, named by reason code, in the order of the registry (ai/base/registry.def).
#define DISCARD(id, ...) id,
#define CALL(...)
#define NOT_BUILT(entry, ...) entry
enum com_rule_id : int16_t {
#include "ai/base/registry.def"
  COM_RULE_COUNT,
  COM_RULE_NONE = -1,
};
#undef DISCARD
#undef CALL
#undef NOT_BUILT

// Whether a rule may be called while an earlier rule's choice stands.
enum : int16_t {
  COM_REPLACE_NEVER = 0,   // the first rule that chooses wins
  COM_REPLACE_ALWAYS = 1,  // the rule decides itself what it may replace
  COM_REPLACE_IN = 2,      // only while argument `arg` is one of `value`
};
struct com_replace {
  int16_t kind;
  int16_t arg;
  int16_t count;
  int16_t value[4];
};

// A rule as the schedule calls it: args holds as many values as the rule takes. The id lets
// one recorder stand in for every rule.
using com_rule_fn = void (*)(com_rule_id rule, const int32_t* args);

struct com_rule_info {
  com_rule_id id;
  const char* name;  // the function's name
  int32_t argc;
  com_replace replace;
  int32_t built;     // 0 while the registry marks it NOT_BUILT (a stand-in that does nothing)
  com_rule_fn call;  // calls the function itself
};
extern const com_rule_info COM_RULE_INFO[COM_RULE_COUNT];

// The calls the walk makes, by rule id; COM_RULE_INFO's own by default. Tests swap entries
// for recorders; com_schedule_reset puts the real ones back.
extern std::array<com_rule_fn, COM_RULE_COUNT> com_rule_call;

// Operands of the table: a literal argument (0 and up) or, when negative, a value the walk
// supplies: the pass J, the sub-pass K, the seat's best shanten (and that + 1), or one of the
// loop variables of the item.
enum : int16_t {
  COM_OP_J = -1,
  COM_OP_K = -2,
  COM_OP_SHANTEN = -3,
  COM_OP_SHANTEN_1 = -4,
  COM_OP_A = -5,
  COM_OP_A2 = -6,  // takes its values together with a
  COM_OP_B = -7,
  COM_OP_B2 = -8,  // takes its values together with b
  COM_OP_C = -9,
  COM_OP_D = -10,
  COM_OP_E = -11,
  COM_OP_R = -12,  // a repeat count that no argument reads
  COM_OP_COUNT = 12,
};

// Conditions under which an item runs, tested for current_seat when the walk reaches it.
enum : int16_t {
  COM_IF_ALWAYS = 0,
  COM_IF_CHECKER_MAX_MACHI = 1,    // the win checker's discard method is maximum acceptance
  COM_IF_BEGINNER_PUSHING = 2,     // chara_id / 10 is 1 and ai_flag is 0
  COM_IF_NOT_CHIITOI_KOKUSHI = 3,  // ai_yaku is neither seven pairs (23) nor kokushi (70)
  COM_IF_TRAIT_2_OR_5 = 4,         // chara_id is 12, 22, 32, 15, 25 or 35
  COM_IF_AIM_SANSHOKU = 5,         // ai_yaku is sanshoku (20)
};

constexpr int32_t COM_ARGS_MAX = 7;
constexpr int32_t COM_LOOPS_MAX = 5;
constexpr int32_t COM_LOOP_VALUES_MAX = 6;

// One loop variable of an item and the values it takes in order; var2, when set, is a second
// variable that takes value2 together with it.
struct com_loop {
  int16_t var;
  int16_t var2;  // 0 = none
  int16_t count;
  int16_t value[COM_LOOP_VALUES_MAX];
  int16_t value2[COM_LOOP_VALUES_MAX];
};

// One item of a run: one call, or one call per combination of its loop variables, the
// variable named first changing slowest. With rule_then set, each combination calls rule and
// then rule_then with the same arguments.
struct com_item {
  com_rule_id rule;
  com_rule_id rule_then;
  int16_t cond;
  int16_t listed_calls;  // the number of calls the item stands for
  int16_t argc;
  int16_t arg[COM_ARGS_MAX];
  int16_t loop_count;
  com_loop loop[COM_LOOPS_MAX];
};

enum : int32_t {
  COM_RUN_P1 = 0,
  COM_RUN_P2,
  COM_RUN_B1A,
  COM_RUN_B1B,
  COM_RUN_B1C,
  COM_RUN_B1D,
  COM_RUN_B2A,
  COM_RUN_B2B,
  COM_RUN_B2C,
  COM_RUN_B2D,
  COM_RUN_B2E,
  COM_RUN_P4,
  COM_RUN_COUNT,
};

// Passes a run of the loop belongs to.
enum : int32_t {
  COM_PASS_0 = 1,  // J = 0
  COM_PASS_1 = 2,  // J = 1
  COM_PASS_BOTH = COM_PASS_0 | COM_PASS_1,
};

struct com_run {
  const char* name;
  const com_item* items;
  int32_t count;
  int32_t passes;  // for the runs of the loop
};
extern const com_run COM_RUNS[COM_RUN_COUNT];

// Where the walk stands, set before the calls of each item: run, item index within the run
// (from 0), and J and K (-1 outside the loop; K is 0 in block B2, which names no K).
struct com_schedule_site_record {
  int32_t run;
  int32_t item;
  int32_t j;
  int32_t k;
};
extern com_schedule_site_record com_schedule_site;

// Section P1: from the tenpai-form choice to the open-hand and plan rules.
void com_schedule_p1();
// After the riichi decision: section P2, the pass loop and section P4.
void com_schedule_rest();

// The real rule calls back in com_rule_call.
void com_rule_calls_restore();

// 1 when the rule may act, with these arguments, over a choice an earlier rule made.
bool com_rule_may_replace(com_rule_id rule, const int32_t* args);

// The schedule's call of one rule: nothing for a seat in riichi or declaring it, nothing while
// a choice stands unless the rule may replace it; otherwise com_rule_call[rule](rule, args).
void com_rule_call_gated(com_rule_id rule, const int32_t* args);

// Real rule calls back and the site cleared (for tests).
void com_schedule_reset();
