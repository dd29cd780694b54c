// The discard schedule as data: every run of the schedule, item by item in priority order.
// Items are numbered in comments by their position in the run. Read an item as: the rule,
// how many calls it stands for, the argument tuple (literals, J, K, or loop variables), then
// the loop variables with their values, the first changing slowest, and the condition.
// Every item's call count is checked against its loops when this file compiles.
#include <array>
#include <initializer_list>
#include <iterator>

#include "ai/schedule/com_schedule.h"

namespace {

// J and K alias the operands walk_run writes before each run: J is the pass (1, then 0) and K the
// sub-pass of block B1 (1, then 0). Outside the loop both are -1, and in block B2 K is 0. Because
// they are negative, they can never clash with a literal argument, which is 0 or more.
constexpr int16_t J = COM_OP_J;
// K is set on each call of walk_run. com_schedule_rest walks B1 for K = 1 and then K = 0, but
// passes 0 to every B2 run, so an argument K read in block B2 would always be 0.
constexpr int16_t K = COM_OP_K;
// walk_run rereads SHANTEN and SHANTEN_1 from ai_analysis.shanten_best each time an item's
// condition holds, so they are taken per item, not per run. Within one item's loop they stay
// fixed.
constexpr int16_t SHANTEN = COM_OP_SHANTEN;
// P2 item 5 loops a over {SHANTEN, SHANTEN_1}. With shanten_best at 2, set_loop resolves a to 2
// and then 3, so the defence rule is called with (1, 2) and then (1, 3).
constexpr int16_t SHANTEN_1 = COM_OP_SHANTEN_1;
// a to e are loop variables and get values only from an over() in the same item. Their op_value
// slots keep whatever was last written, even across items; the bound check in make is what stops
// an argument from reading such a leftover.
constexpr int16_t a = COM_OP_A;
// a2 is only meant as the var2 of a paired over(a, a2, ...), and takes value2 at the same index as
// a. In B1a item 6, (a, a2) runs (0, 3) and then (1, 2), each for b = 1 and then b = 0.
constexpr int16_t a2 = COM_OP_A2;
// walk_item sets every loop variable to its first value before the first call. For B1a item 2 the
// first call therefore has a = 2 and b = b2 = 2, and the last has a = 0 and b = b2 = 1.
constexpr int16_t b = COM_OP_B;
// b2 pairs with b in the same way as a2 with a: in B1a item 2, (b, b2) is (2, 2) and then (1, 1)
// for each value of a.
constexpr int16_t b2 = COM_OP_B2;
// c and d serve as the third and fourth loops of the larger items. In P2 item 10, d steps 2, 1, 0
// fastest of all, because it is listed last.
constexpr int16_t c = COM_OP_C;
constexpr int16_t d = COM_OP_D;
// e is needed only by B2a item 75, whose five loops give 2 × 2 × 2 × 2 × 3 = 48 calls.
constexpr int16_t e = COM_OP_E;
// r adds a factor to the call count without reaching any argument. P2 item 11 loops a (2 values),
// r (2) and b (3), giving 12 calls, so each run of three b values repeats with identical
// arguments.
constexpr int16_t r = COM_OP_R;

// The throws below stop the compilation of a malformed item; they never run.
constexpr com_loop over(int16_t var, std::initializer_list<int16_t> values) {
  // Keeps a loop's count between 1 and COM_LOOP_VALUES_MAX. walk_item's odometer advances a
  // position from 0 until it equals count, which a count of 0 would never reach, and the value
  // arrays hold six entries. The tables are constexpr, so reaching a throw here makes their
  // initialisation non-constant and the build fails.
  if (values.size() == 0 || values.size() > COM_LOOP_VALUES_MAX) throw "loop values";
  // The loop is value-initialised, so var2 stays 0, which set_loop reads as having no second
  // variable. count starts at 0 and serves as the write index.
  com_loop l{};
  l.var = var;
  // count is both the write index and the length: over(c, {1, 2, 5}) leaves value = {1, 2, 5, 0,
  // 0, 0} and count 3. A value may itself be an operand such as K or SHANTEN. It is stored as
  // given and resolved by set_loop when the walk reaches it.
  for (int16_t v : values) l.value[l.count++] = v;
  return l;
}

// Two variables that take their values together, as (a, a2) = (1, 8), (0, 4).
constexpr com_loop over(int16_t var, int16_t var2,
                        std::initializer_list<std::array<int16_t, 2>> values) {
  // The paired form keeps the same limits, counting pairs. A paired loop therefore adds one factor
  // to the item's call count, not two.
  if (values.size() == 0 || values.size() > COM_LOOP_VALUES_MAX) throw "loop values";
  com_loop l{};
  l.var = var;
  // With var2 nonzero, set_loop writes both slots from the same index i, so the two variables
  // never vary independently.
  l.var2 = var2;
  for (const auto& v : values) {
    // Each pair splits across the two arrays at one index: {{1, 8}, {0, 4}} gives value {1, 0},
    // value2 {8, 4} and count 2.
    l.value[l.count] = v[0];
    l.value2[l.count] = v[1];
    l.count++;
  }
  return l;
}

// Tells whether an argument operand will hold a value set for this item when the walk evaluates
// it. Literals and the four walk-supplied operands always do; a loop variable does only when one
// of the item's own loops names it.
constexpr bool bound(int16_t op, std::initializer_list<com_loop> loops) {
  // walk_run writes J, K and the shanten pair before it walks any item, so these operands need no
  // loop.
  if (op >= 0 || op == J || op == K || op == SHANTEN || op == SHANTEN_1) return true;
  for (const com_loop& l : loops)
    if (l.var == op || l.var2 == op) return true;
  return false;
}

// Builds one item and checks it at compile time: both lists fit the fixed arrays, every argument
// is bound, and listed equals the number of calls the walk will make. walk_item never reads
// listed_calls; its use is this check against the loops.
constexpr com_item make(com_rule_id rule, com_rule_id rule_then, int16_t listed,
                        std::initializer_list<int16_t> args, std::initializer_list<com_loop> loops,
                        int16_t cond) {
  // arg holds COM_ARGS_MAX (7) entries and loop holds COM_LOOPS_MAX (5). B2a item 75, with seven
  // arguments and five loops, fills both exactly.
  if (args.size() > COM_ARGS_MAX || loops.size() > COM_LOOPS_MAX) throw "item size";
  // The item is zeroed so that argc and loop_count can count up from 0, and unused slots read as
  // 0.
  com_item it{};
  // A rule_then of COM_RULE_NONE marks a single-rule item; walk_item makes the second call only
  // when rule_then differs from that value.
  it.rule = rule;
  it.rule_then = rule_then;
  // cond is not checked here. holds() treats any value it does not list as always true.
  it.cond = cond;
  it.listed_calls = listed;
  // Arguments keep their listed order, which is the order the rule receives them in args; argc
  // ends equal to args.size().
  for (int16_t v : args) {
    if (!bound(v, loops)) throw "argument names no loop variable";
    it.arg[it.argc++] = v;
  }
  // Each loop contributes one factor. P2 item 10 has 2 (a, a2) pairs, b 2, c 2 and d 3, so 2 × 2 ×
  // 2 × 3 = 24 combinations, matching its listed 24.
  int32_t combos = 1;
  for (const com_loop& l : loops) {
    // Loops are stored in listing order. walk_item's odometer steps the last loop fastest, so the
    // first one listed changes slowest.
    it.loop[it.loop_count++] = l;
    combos *= l.count;
  }
  // A second rule doubles the calls: B1c item 17 has a 2 × b 2 = 4 combinations, each calling 400
  // and then 410, so it must list 8. A loop value dropped or added without updating the row's
  // count stops the build.
  if (combos * (rule_then == COM_RULE_NONE ? 1 : 2) != listed) throw "call count";
  return it;
}

// Makes one call with no loops. No loops gives 1 combination, so the fixed listed count of 1
// always passes. args default to none and cond to COM_IF_ALWAYS; P1 item 17 passes {} explicitly
// only so it can give cond.
constexpr com_item call(com_rule_id rule, std::initializer_list<int16_t> args = {},
                        int16_t cond = COM_IF_ALWAYS) {
  return make(rule, COM_RULE_NONE, 1, args, {}, cond);
}

// Makes one rule over loops, with the count written in the row, so any change to a loop's values
// must be matched there.
constexpr com_item calls(com_rule_id rule, int16_t listed, std::initializer_list<int16_t> args,
                         std::initializer_list<com_loop> loops, int16_t cond = COM_IF_ALWAYS) {
  // COM_RULE_NONE as rule_then leaves the listed count equal to the bare product of the loop
  // counts.
  return make(rule, COM_RULE_NONE, listed, args, loops, cond);
}

// Two rules, "rule then rule_then", each with the same arguments for every combination.
constexpr com_item calls_then(com_rule_id rule, com_rule_id rule_then, int16_t listed,
                              std::initializer_list<int16_t> args,
                              std::initializer_list<com_loop> loops, int16_t cond = COM_IF_ALWAYS) {
  // Like calls, but each combination calls rule and then rule_then with the same args. Each call
  // passes com_rule_call_gated on its own, so once rule has chosen, rule_then acts only if it may
  // replace that choice.
  return make(rule, rule_then, listed, args, loops, cond);
}

// clang-format off
// Section P1, before the riichi decision: the last-draw quad, the tenpai-form choice, the
// acceptance-first calls of the win checker and of beginners, and the rules that may rework a
// tenpai choice.
constexpr com_item P1_ITEMS[] = {
    /*   1 */ call(COM_RULE_970),
    /*   2 */ call(COM_RULE_TENPAI_FORM, {0, 0}),
    /*   3 */ calls(COM_RULE_800, 12, {a, b, c}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 2, 5})}, COM_IF_CHECKER_MAX_MACHI),
    /*   4 */ calls(COM_RULE_800, 12, {a, b, c}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 2, 5})}, COM_IF_BEGINNER_PUSHING),
    /*   5 */ call(COM_RULE_4080, {0, 3}),
    /*   6 */ call(COM_RULE_4040, {1, 3}),
    /*   7 */ call(COM_RULE_22160),
    /*   8 */ call(COM_RULE_22150),
    /*   9 */ call(COM_RULE_24130),
    /*  10 */ call(COM_RULE_40020),
    /*  11 */ call(COM_RULE_40220),
    /*  12 */ call(COM_RULE_200, {1, 3, 4}),
    /*  13 */ call(COM_RULE_200, {0, 4, 11}),
    /*  14 */ calls(COM_RULE_200, 3, {0, 3, a}, {over(a, {11, 12, 13})}),
    /*  15 */ call(COM_RULE_360),
    /*  16 */ call(COM_RULE_300, {1, 90}),
    /*  17 */ call(COM_RULE_190, {}, COM_IF_NOT_CHIITOI_KOKUSHI),
    /*  18 */ call(COM_RULE_180, {2, 4}, COM_IF_NOT_CHIITOI_KOKUSHI),
    /*  19 */ call(COM_RULE_110, {0}, COM_IF_NOT_CHIITOI_KOKUSHI),
    /*  20 */ call(COM_RULE_4100),
    /*  21 */ call(COM_RULE_4140),
    /*  22 */ call(COM_RULE_4110),
    /*  23 */ call(COM_RULE_20100, {1}),
    /*  24 */ call(COM_RULE_22130),
    /*  25 */ call(COM_RULE_22100),
    /*  26 */ call(COM_RULE_40100),
    /*  27 */ call(COM_RULE_150, {0, 0, 4, 0}, COM_IF_NOT_CHIITOI_KOKUSHI),
    /*  28 */ call(COM_RULE_370, {}, COM_IF_NOT_CHIITOI_KOKUSHI),
};

// Section P2, after the riichi decision: defensive choices, then the fixed-argument rules
// before the loop.
constexpr com_item P2_ITEMS[] = {
    /*   1 */ call(COM_RULE_23910),
    /*   2 */ call(COM_RULE_23900),
    /*   3 */ call(COM_RULE_70900),
    /*   4 */ call(COM_RULE_930),
    /*   5 */ calls(COM_RULE_DEFENCE, 2, {1, a}, {over(a, {SHANTEN, SHANTEN_1})}),
    /*   6 */ call(COM_RULE_960),
    /*   7 */ call(COM_RULE_61010),
    /*   8 */ call(COM_RULE_4040, {1, 2}),
    /*   9 */ call(COM_RULE_850, {0, 0}),
    /*  10 */ calls(COM_RULE_500, 24, {a, 1, c, d, b, a2, 5}, {over(a, a2, {{1, 8}, {0, 4}}), over(b, {1, 0}), over(c, {1, 0}), over(d, {2, 1, 0})}),
    // Each run of three calls is made twice in a row.
    /*  11 */ calls(COM_RULE_430, 12, {1, a, b, 1}, {over(a, {2, 1}), over(r, {1, 2}), over(b, {3, 2, 1})}),
    /*  12 */ calls(COM_RULE_420, 12, {1, a, c, 0, 1, b}, {over(a, {2, 1}), over(b, {1, 5}), over(c, {3, 2, 1})}),
    /*  13 */ call(COM_RULE_5070),
    /*  14 */ calls(COM_RULE_5050, 2, {a}, {over(a, {1, 0})}),
    /*  15 */ call(COM_RULE_5080),
    /*  16 */ call(COM_RULE_5060),
    /*  17 */ call(COM_RULE_5040),
    /*  18 */ call(COM_RULE_21200),
    /*  19 */ call(COM_RULE_24020),
    /*  20 */ call(COM_RULE_830),
    /*  21 */ call(COM_RULE_820, {1}),
    /*  22 */ call(COM_RULE_70020),
    /*  23 */ call(COM_RULE_23010),
    /*  24 */ call(COM_RULE_23020),
    /*  25 */ call(COM_RULE_20100, {0}),
    /*  26 */ call(COM_RULE_22010),
    /*  27 */ call(COM_RULE_22140),
    /*  28 */ call(COM_RULE_22110),
    /*  29 */ call(COM_RULE_22020),
    /*  30 */ call(COM_RULE_22030),
    /*  31 */ call(COM_RULE_22040),
    /*  32 */ call(COM_RULE_22120),
    /*  33 */ call(COM_RULE_22060),
    /*  34 */ call(COM_RULE_22070),
    /*  35 */ call(COM_RULE_22050),
    /*  36 */ call(COM_RULE_40200),
};

// Block B1, run B1a (pass J = 1 only).
constexpr com_item B1A_ITEMS[] = {
    /*   1 */ calls(COM_RULE_100, 5, {1, 3, 3, 5, a}, {over(a, {5, 4, 3, 2, 1})}),
    /*   2 */ calls(COM_RULE_100, 6, {1, a, 3, b, b2}, {over(a, {2, 1, 0}), over(b, b2, {{2, 2}, {1, 1}})}),
    /*   3 */ calls(COM_RULE_150, 3, {K, a, 3, 0}, {over(a, {0, 1, 2})}),
    /*   4 */ calls(COM_RULE_150, 2, {K, 0, a, 0}, {over(a, {2, 1})}),
    /*   5 */ calls(COM_RULE_150, 4, {K, a, b, 0}, {over(a, {1, 2}), over(b, {2, 1})}, COM_IF_TRAIT_2_OR_5),
    /*   6 */ calls(COM_RULE_100, 4, {a, a2, b, 1, 1}, {over(a, a2, {{0, 3}, {1, 2}}), over(b, {1, 0})}),
    /*   7 */ calls(COM_RULE_100, 2, {1, 1, a, 1, 1}, {over(a, {1, 0})}),
    /*   8 */ calls(COM_RULE_120, 2, {1, 4, a}, {over(a, {0, 2})}),
    /*   9 */ call(COM_RULE_4130, {0, 90}),
    /*  10 */ call(COM_RULE_240, {1, K}),
    /*  11 */ call(COM_RULE_250, {1, K}),
    /*  12 */ calls(COM_RULE_520, 2, {1, a, 1, 1}, {over(a, {K, 0})}),
    /*  13 */ call(COM_RULE_780, {1, K, 0, 1}),
    /*  14 */ call(COM_RULE_790, {1, K, 0, 1}),
    /*  15 */ call(COM_RULE_790, {0, K, 4, 1}),
    /*  16 */ call(COM_RULE_700, {1, K, 2, 1}),
    /*  17 */ call(COM_RULE_4040, {1, 1}),
};

// Block B1, run B1b (both passes).
constexpr com_item B1B_ITEMS[] = {
    /*   1 */ call(COM_RULE_290, {J, K, 1}),
};

// Block B1, run B1c (pass J = 1 only).
constexpr com_item B1C_ITEMS[] = {
    /*   1 */ calls(COM_RULE_150, 2, {K, 1, a, 0}, {over(a, {2, 1})}),
    /*   2 */ calls(COM_RULE_150, 6, {0, b, a, 1}, {over(a, {3, 2}), over(b, {0, 1, 2})}),
    /*   3 */ calls(COM_RULE_150, 6, {0, a, b, 1}, {over(a, {0, 1, 2}), over(b, {1, 0})}),
    /*   4 */ calls(COM_RULE_100, 2, {0, 3, a, 2, 1}, {over(a, {1, 0})}),
    /*   5 */ call(COM_RULE_700, {1, K, 1, 1}),
    /*   6 */ calls(COM_RULE_100, 4, {1, a, b, 2, 1}, {over(a, {2, 1}), over(b, {1, 0})}),
    /*   7 */ call(COM_RULE_520, {1, K, 1, 2}),
    /*   8 */ call(COM_RULE_700, {1, K, 0, 1}),
    /*   9 */ call(COM_RULE_21230, {1}),
    /*  10 */ call(COM_RULE_780, {1, K, 0, 2}),
    /*  11 */ call(COM_RULE_790, {1, K, 0, 3}),
    /*  12 */ call(COM_RULE_790, {0, K, 4, 2}),
    /*  13 */ calls(COM_RULE_150, 2, {K, 2, a, 0}, {over(a, {2, 1})}),
    /*  14 */ call(COM_RULE_230, {1, 2, 1}),
    /*  15 */ call(COM_RULE_270, {1, K, 0}),
    /*  16 */ call(COM_RULE_270, {0, K, 90}),
    /*  17 */ calls_then(COM_RULE_400, COM_RULE_410, 8, {1, b, a, 5}, {over(a, {1, 0}), over(b, {2, K})}),
    /*  18 */ call(COM_RULE_230, {0, 2, 1}),
    /*  19 */ call(COM_RULE_700, {1, K, 90, 5}),
    /*  20 */ call(COM_RULE_710, {1, 1, 5, 2}),
    /*  21 */ call(COM_RULE_700, {1, K, 0, 2}),
    /*  22 */ calls_then(COM_RULE_600, COM_RULE_610, 6, {1, 1, 3, a}, {over(a, {1, 2, 5})}),
    /*  23 */ call(COM_RULE_4020, {1}),
    /*  24 */ call(COM_RULE_4040, {1, 2}),
    /*  25 */ call(COM_RULE_4070, {1, 1}),
    /*  26 */ call(COM_RULE_4080, {1, 2}),
    /*  27 */ call(COM_RULE_20060),
    /*  28 */ call(COM_RULE_280, {1, K}),
    /*  29 */ calls(COM_RULE_200, 2, {0, a, 6}, {over(a, {4, 3})}),
    /*  30 */ calls(COM_RULE_300, 2, {a, 9}, {over(a, {1, 0})}),
    /*  31 */ call(COM_RULE_210, {0, 1, 6}),
    /*  32 */ call(COM_RULE_350, {1, 1}),
    /*  33 */ call(COM_RULE_340, {1, 1}),
    /*  34 */ call(COM_RULE_570, {1, K}),
    /*  35 */ call(COM_RULE_580, {1, K}),
    /*  36 */ calls(COM_RULE_150, 4, {0, 0, a, 0}, {over(a, {3, 2, 1, 0})}),
    /*  37 */ calls(COM_RULE_100, 4, {1, K, b, a, 1}, {over(a, {1, 2}), over(b, {1, 0})}),
    /*  38 */ call(COM_RULE_240, {0, K}),
    /*  39 */ call(COM_RULE_130, {1, 4, 1}),
    /*  40 */ calls(COM_RULE_200, 2, {0, a, 9}, {over(a, {4, 3})}),
    /*  41 */ call(COM_RULE_320, {1, 6, 1}),
    /*  42 */ calls(COM_RULE_100, 2, {1, 3, a, 4, 1}, {over(a, {1, 0})}),
    /*  43 */ calls(COM_RULE_200, 2, {0, a, 8}, {over(a, {4, 3})}),
    /*  44 */ call(COM_RULE_620, {0, 1, 90, 5}),
    /*  45 */ calls(COM_RULE_640, 2, {1, 1, a}, {over(a, {90, 1})}),
    /*  46 */ calls_then(COM_RULE_630, COM_RULE_620, 4, {1, 1, 1, a}, {over(a, {1, 2})}),
    /*  47 */ call(COM_RULE_520, {1, 1, 1, 5}),
    /*  48 */ call(COM_RULE_300, {0, 91}),
    /*  49 */ call(COM_RULE_21010, {1, 1}),
    /*  50 */ call(COM_RULE_570, {0, K}),
    /*  51 */ call(COM_RULE_750, {1, 1, 1}),
    /*  52 */ call(COM_RULE_640, {0, 1, 90}),
    /*  53 */ calls(COM_RULE_400, 2, {1, a, 1, 8}, {over(a, {2, K})}),
    /*  54 */ calls(COM_RULE_430, 3, {0, 1, a, 3}, {over(a, {3, 2, 1})}),
    /*  55 */ calls(COM_RULE_400, 2, {1, a, 0, 8}, {over(a, {2, K})}),
    /*  56 */ call(COM_RULE_760, {1, 3, 1, 1}),
    /*  57 */ call(COM_RULE_160, {1}),
    /*  58 */ call(COM_RULE_120, {1, 3, 0}),
    /*  59 */ call(COM_RULE_130, {1, 3, 1}),
    /*  60 */ call(COM_RULE_120, {1, 2, 0}),
    /*  61 */ call(COM_RULE_120, {K, 3, 0}),
    /*  62 */ calls(COM_RULE_130, 2, {K, a, 1}, {over(a, {4, 3})}),
    /*  63 */ call(COM_RULE_120, {K, 2, 0}),
    /*  64 */ call(COM_RULE_120, {1, 3, 1}),
    /*  65 */ call(COM_RULE_120, {1, 2, 1}),
    /*  66 */ call(COM_RULE_120, {K, 3, 1}),
    /*  67 */ call(COM_RULE_120, {K, 2, 1}),
    /*  68 */ call(COM_RULE_120, {0, 4, 1}),
    /*  69 */ call(COM_RULE_130, {0, 4, 0}),
    /*  70 */ calls(COM_RULE_200, 5, {0, a, 91}, {over(a, {4, 3, 2, 1, 0})}),
    /*  71 */ calls(COM_RULE_200, 2, {0, a, 3}, {over(a, {4, 3})}),
    /*  72 */ calls(COM_RULE_100, 2, {1, 3, a, 5, 1}, {over(a, {1, 0})}),
    /*  73 */ call(COM_RULE_100, {1, 0, 4, 5, 1}),
    /*  74 */ call(COM_RULE_790, {1, K, 0, 5}),
    /*  75 */ call(COM_RULE_770, {1, K, 2, 5}),
    /*  76 */ call(COM_RULE_530, {1, 1, 3, 5}),
    /*  77 */ call(COM_RULE_700, {1, K, 0, 5}),
    /*  78 */ call(COM_RULE_230, {1, 2, 0}),
    /*  79 */ calls(COM_RULE_200, 10, {a, b, a2}, {over(a, a2, {{0, 5}, {1, 7}}), over(b, {4, 3, 2, 1, 0})}),
    /*  80 */ call(COM_RULE_840, {7}),
    /*  81 */ call(COM_RULE_520, {1, 1, 0, 5}),
    /*  82 */ call(COM_RULE_710, {1, 1, 4, 5}),
    /*  83 */ call(COM_RULE_710, {0, 1, 3, 1}),
    /*  84 */ call(COM_RULE_710, {0, 1, 3, 2}),
    /*  85 */ call(COM_RULE_710, {1, 1, 3, 5}),
    /*  86 */ call(COM_RULE_600, {0, 1, 2, 5}),
    /*  87 */ call(COM_RULE_610, {0, 1, 2, 5}),
    /*  88 */ calls(COM_RULE_100, 8, {0, a, b, 1, 1}, {over(a, {3, 2, 1, 0}), over(b, {1, 0})}),
    /*  89 */ call(COM_RULE_780, {1, K, 0, 5}),
    /*  90 */ call(COM_RULE_770, {1, K, 5, 5}),
    /*  91 */ call(COM_RULE_770, {0, K, 5, 1}),
    /*  92 */ call(COM_RULE_770, {0, K, 5, 2}),
    /*  93 */ call(COM_RULE_750, {1, K, 5}),
    /*  94 */ call(COM_RULE_790, {1, K, 5, 5}),
    /*  95 */ call(COM_RULE_780, {1, K, 5, 5}),
    /*  96 */ call(COM_RULE_760, {1, 3, 5, 5}),
    /*  97 */ call(COM_RULE_200, {1, 4, 2}),
    /*  98 */ call(COM_RULE_4130, {1, 1}),
    /*  99 */ call(COM_RULE_600, {1, 1, 0, 1}),
    /* 100 */ call(COM_RULE_610, {1, 1, 0, 1}),
    /* 101 */ call(COM_RULE_630, {0, 1, 1, 1}),
    /* 102 */ call(COM_RULE_620, {0, 1, 1, 1}),
    /* 103 */ call(COM_RULE_300, {1, 5}),
    /* 104 */ call(COM_RULE_320, {1, 3, 1}),
    /* 105 */ calls_then(COM_RULE_200, COM_RULE_210, 10, {1, a, 90}, {over(a, {4, 3, 2, 1, 0})}),
    /* 106 */ call(COM_RULE_600, {1, 1, 0, 2}),
    /* 107 */ call(COM_RULE_610, {1, 1, 0, 2}),
    /* 108 */ calls(COM_RULE_200, 5, {0, a, 90}, {over(a, {4, 3, 2, 1, 0})}),
    /* 109 */ call(COM_RULE_630, {0, 1, 1, 2}),
    /* 110 */ call(COM_RULE_620, {0, 1, 1, 2}),
    /* 111 */ call(COM_RULE_320, {1, 2, 1}),
    /* 112 */ call(COM_RULE_330, {1, 2, 2, 1}),
    /* 113 */ call(COM_RULE_600, {1, 1, 1, 5}),
    /* 114 */ call(COM_RULE_610, {1, 1, 1, 5}),
    /* 115 */ call(COM_RULE_4080, {0, 0}),
    /* 116 */ call(COM_RULE_300, {0, 5}),
    /* 117 */ call(COM_RULE_300, {1, 6}),
    /* 118 */ call(COM_RULE_300, {0, 6}),
    /* 119 */ calls(COM_RULE_310, 3, {1, a, 92, 5}, {over(a, {4, 3, 2})}),
    /* 120 */ call(COM_RULE_640, {0, K, 1}),
    /* 121 */ calls(COM_RULE_200, 3, {1, a, 1}, {over(a, {4, 3, 2})}),
    /* 122 */ call(COM_RULE_4080, {1, 0}),
    /* 123 */ call(COM_RULE_4150, {1, 1}),
    /* 124 */ call(COM_RULE_600, {1, K, 1, 5}),
    /* 125 */ call(COM_RULE_610, {1, K, 1, 5}),
    /* 126 */ call(COM_RULE_630, {1, 1, 1, 5}),
    /* 127 */ call(COM_RULE_620, {1, 1, 2, 5}),
    /* 128 */ call(COM_RULE_320, {1, 0, 1}),
    /* 129 */ call(COM_RULE_330, {1, K, 0, 1}),
    /* 130 */ calls(COM_RULE_210, 2, {0, a, 5}, {over(a, {5, 4})}),
};

// Block B1, run B1d (both passes).
constexpr com_item B1D_ITEMS[] = {
    /*   1 */ call(COM_RULE_4020, {0}),
    /*   2 */ call(COM_RULE_760, {0, 3, 1, 1}),
    /*   3 */ call(COM_RULE_250, {J, K}),
    /*   4 */ call(COM_RULE_520, {J, 1, 0, 5}),
    /*   5 */ calls(COM_RULE_710, 2, {0, K, 2, a}, {over(a, {1, 2})}),
    /*   6 */ calls(COM_RULE_760, 3, {J, a, 4, 5}, {over(a, {3, 1, K})}),
    /*   7 */ call(COM_RULE_200, {0, 4, 1}),
    /*   8 */ call(COM_RULE_320, {J, 0, 1}),
    /*   9 */ call(COM_RULE_330, {J, K, 0, 1}),
    /*  10 */ call(COM_RULE_260, {1, 0, 1}),
    /*  11 */ call(COM_RULE_320, {1, 4, 5}),
    /*  12 */ call(COM_RULE_20050, {0, 1}),
    /*  13 */ call(COM_RULE_4160, {0, K}),
    /*  14 */ calls(COM_RULE_500, 24, {1, a, c, d, b, 1, 5}, {over(a, {1, K}), over(b, {1, 0}), over(c, {1, 0}), over(d, {2, 1, 0})}),
    /*  15 */ calls(COM_RULE_210, 4, {a, 5, b}, {over(a, {J, 0}), over(b, {2, 1})}),
    /*  16 */ call(COM_RULE_310, {J, 2, 9, 5}),
    /*  17 */ call(COM_RULE_450, {1, 1, 1}),
    /*  18 */ calls(COM_RULE_530, 3, {J, a, 1, 5}, {over(a, {2, 1, K})}),
    /*  19 */ call(COM_RULE_320, {1, 5, 5}),
    /*  20 */ call(COM_RULE_320, {J, 3, 5}),
    /*  21 */ call(COM_RULE_320, {J, 2, 5}),
    /*  22 */ call(COM_RULE_330, {J, 2, 2, 5}),
    /*  23 */ calls(COM_RULE_300, 2, {a, 7}, {over(a, {J, 0})}),
    /*  24 */ calls(COM_RULE_21010, 2, {J, a}, {over(a, {1, K})}),
    /*  25 */ calls(COM_RULE_670, 2, {1, a, 0}, {over(a, {1, K})}),
    /*  26 */ calls(COM_RULE_300, 2, {a, 3}, {over(a, {J, 0})}),
    /*  27 */ call(COM_RULE_400, {1, 1, 0, 7}),
    /*  28 */ calls_then(COM_RULE_400, COM_RULE_410, 8, {1, b, a, 1}, {over(a, {1, 0}), over(b, {2, K})}),
};

// Block B2, run B2a (both passes). Block B2 names no K.
constexpr com_item B2A_ITEMS[] = {
    /*   1 */ calls(COM_RULE_250, 2, {0, a}, {over(a, {1, 0})}),
    /*   2 */ calls(COM_RULE_240, 2, {0, a}, {over(a, {1, 0})}),
    /*   3 */ calls(COM_RULE_270, 2, {0, a, 0}, {over(a, {1, 0})}),
    /*   4 */ calls(COM_RULE_280, 2, {0, a}, {over(a, {1, 0})}),
    /*   5 */ calls(COM_RULE_710, 4, {0, b, 1, a}, {over(a, {1, 2}), over(b, {1, 0})}),
    /*   6 */ calls(COM_RULE_100, 20, {0, a, 2, b, 1}, {over(a, {3, 2, 1, 0}), over(b, {1, 2, 3, 4, 5})}),
    /*   7 */ calls(COM_RULE_100, 8, {0, a, b, 1, 1}, {over(a, {3, 2, 1, 0}), over(b, {1, 0})}),
    /*   8 */ call(COM_RULE_100, {1, 1, 5, 5, 1}),
    /*   9 */ call(COM_RULE_100, {0, 0, 6, 5, 1}),
    /*  10 */ calls(COM_RULE_400, 2, {J, a, 1, 6}, {over(a, {1, 0})}),
    /*  11 */ calls(COM_RULE_410, 2, {J, a, 1, 6}, {over(a, {1, 0})}),
    /*  12 */ calls(COM_RULE_400, 2, {J, a, 0, 6}, {over(a, {1, 0})}),
    /*  13 */ calls(COM_RULE_410, 2, {J, a, 0, 6}, {over(a, {1, 0})}),
    /*  14 */ call(COM_RULE_620, {0, 1, 1, 5}),
    /*  15 */ call(COM_RULE_4120, {1, 90}),
    /*  16 */ call(COM_RULE_4120, {0, 2}),
    /*  17 */ calls(COM_RULE_430, 6, {J, b, a, 1}, {over(a, {3, 2, 1}), over(b, {1, 0})}),
    /*  18 */ calls(COM_RULE_420, 18, {J, b, a, c, 1, 5}, {over(a, {3, 2, 1}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*  19 */ calls(COM_RULE_430, 2, {J, a, 0, 1}, {over(a, {1, 0})}),
    /*  20 */ calls(COM_RULE_420, 8, {a, b, 0, c, 1, 5}, {over(a, {J, 0}), over(b, {2, 1}), over(c, {1, 0})}),
    /*  21 */ calls(COM_RULE_420, 2, {J, 0, 0, a, 1, 5}, {over(a, {1, 0})}),
    /*  22 */ calls(COM_RULE_430, 4, {J, 1, a, 0}, {over(a, {3, 2, 1, 0})}),
    /*  23 */ calls(COM_RULE_520, 2, {J, a, 0, 5}, {over(a, {1, 0})}),
    /*  24 */ calls(COM_RULE_460, 2, {J, a, 1}, {over(a, {1, 0})}),
    /*  25 */ calls(COM_RULE_160, 2, {a}, {over(a, {1, 0})}),
    /*  26 */ call(COM_RULE_40030),
    /*  27 */ calls(COM_RULE_580, 2, {J, a}, {over(a, {1, 0})}),
    /*  28 */ calls(COM_RULE_590, 2, {J, a}, {over(a, {1, 0})}),
    /*  29 */ call(COM_RULE_4040, {1, 0}),
    /*  30 */ calls(COM_RULE_290, 2, {J, a, 0}, {over(a, {1, 0})}),
    /*  31 */ calls(COM_RULE_400, 6, {J, b, a, 3}, {over(a, {1, 0}), over(b, {2, 1, 0})}),
    /*  32 */ calls(COM_RULE_780, 2, {J, a, 0, 1}, {over(a, {1, 0})}),
    /*  33 */ calls(COM_RULE_230, 2, {J, a, 1}, {over(a, {1, 0})}),
    /*  34 */ call(COM_RULE_760, {J, 1, 1, 1}),
    /*  35 */ call(COM_RULE_20040, {J, 0}),
    /*  36 */ call(COM_RULE_4200, {0}),
    /*  37 */ call(COM_RULE_6020, {J}),
    /*  38 */ call(COM_RULE_6030, {J}),
    /*  39 */ call(COM_RULE_6040, {J}),
    /*  40 */ call(COM_RULE_6050, {J}),
    /*  41 */ calls(COM_RULE_21020, 2, {J, a}, {over(a, {1, 0})}),
    /*  42 */ call(COM_RULE_21080, {J}),
    /*  43 */ call(COM_RULE_270, {0, 1, 0}),
    /*  44 */ call(COM_RULE_280, {0, 1}),
    /*  45 */ call(COM_RULE_780, {0, 1, 0, 1}),
    /*  46 */ call(COM_RULE_20040, {0, 0}),
    /*  47 */ calls(COM_RULE_230, 2, {0, a, 1}, {over(a, {2, 1})}),
    /*  48 */ call(COM_RULE_270, {J, 0, 0}),
    /*  49 */ call(COM_RULE_780, {J, 0, 0, 1}),
    /*  50 */ call(COM_RULE_230, {J, 0, 1}),
    /*  51 */ call(COM_RULE_200, {0, 4, 2}),
    /*  52 */ calls(COM_RULE_520, 2, {J, a, 2, 5}, {over(a, {1, 0})}),
    /*  53 */ calls(COM_RULE_560, 2, {J, a}, {over(a, {1, 0})}),
    /*  54 */ calls(COM_RULE_200, 10, {a, b, 3}, {over(a, {J, 0}), over(b, {4, 3, 2, 1, 0})}),
    /*  55 */ call(COM_RULE_4130, {J, 2}),
    /*  56 */ calls(COM_RULE_710, 2, {J, a, 0, 5}, {over(a, {1, 0})}),
    /*  57 */ calls(COM_RULE_770, 2, {J, a, 3, 5}, {over(a, {1, 0})}),
    /*  58 */ calls(COM_RULE_790, 2, {J, a, 3, 5}, {over(a, {1, 0})}),
    /*  59 */ calls(COM_RULE_780, 2, {J, a, 3, 5}, {over(a, {1, 0})}),
    /*  60 */ calls(COM_RULE_750, 2, {J, a, 3}, {over(a, {1, 0})}),
    /*  61 */ calls(COM_RULE_760, 3, {J, a, 3, 5}, {over(a, {3, 1, 0})}),
    /*  62 */ calls(COM_RULE_670, 2, {J, a, 0}, {over(a, {1, 0})}),
    /*  63 */ calls(COM_RULE_300, 2, {a, 2}, {over(a, {J, 0})}),
    /*  64 */ calls(COM_RULE_530, 3, {J, a, 1, 5}, {over(a, {2, 1, 0})}),
    /*  65 */ calls(COM_RULE_300, 2, {a, 0}, {over(a, {J, 0})}),
    /*  66 */ call(COM_RULE_20010, {1, 0}),
    /*  67 */ calls(COM_RULE_790, 2, {J, a, 0, 5}, {over(a, {1, 0})}),
    /*  68 */ calls(COM_RULE_780, 2, {J, a, 2, 5}, {over(a, {1, 0})}),
    /*  69 */ calls(COM_RULE_770, 2, {J, a, 2, 5}, {over(a, {1, 0})}),
    /*  70 */ calls(COM_RULE_700, 2, {0, a, 0, 5}, {over(a, {1, 0})}),
    /*  71 */ calls(COM_RULE_750, 2, {J, a, 4}, {over(a, {1, 0})}),
    /*  72 */ calls(COM_RULE_770, 2, {0, a, 4, 2}, {over(a, {1, 0})}),
    /*  73 */ call(COM_RULE_600, {1, 1, 0, 5}),
    /*  74 */ call(COM_RULE_610, {1, 1, 0, 5}),
    /*  75 */ calls(COM_RULE_500, 48, {1, b, d, e, c, a, 5}, {over(a, {3, 5}), over(b, {1, 0}), over(c, {1, 0}), over(d, {1, 0}), over(e, {2, 1, 0})}),
    /*  76 */ call(COM_RULE_4120, {J, 0}),
    /*  77 */ call(COM_RULE_4080, {J, 1}),
    /*  78 */ call(COM_RULE_310, {J, 4, 91, 5}),
    /*  79 */ call(COM_RULE_310, {J, 3, 90, 2}),
    /*  80 */ call(COM_RULE_310, {J, 2, 90, 2}),
    /*  81 */ call(COM_RULE_600, {1, 0, 1, 5}),
    /*  82 */ call(COM_RULE_610, {1, 0, 1, 5}),
    /*  83 */ calls(COM_RULE_310, 4, {J, b, a, 1}, {over(a, {5, 7}), over(b, {3, 2})}),
    /*  84 */ calls(COM_RULE_200, 5, {0, a, 1}, {over(a, {4, 3, 2, 1, 0})}),
    /*  85 */ calls(COM_RULE_210, 12, {J, b, a}, {over(a, {2, 1}), over(b, {5, 4, 3, 2, 1, 0})}),
    /*  86 */ calls(COM_RULE_310, 4, {J, b, 6, a}, {over(a, {1, 2}), over(b, {3, 2})}),
    /*  87 */ calls(COM_RULE_390, 2, {J, a, 3, 2}, {over(a, {4, 3})}),
    /*  88 */ calls(COM_RULE_310, 2, {J, a, 91, 2}, {over(a, {3, 2})}),
    /*  89 */ calls(COM_RULE_390, 2, {J, a, 3, 3}, {over(a, {4, 3})}),
    /*  90 */ calls(COM_RULE_310, 2, {J, a, 91, 3}, {over(a, {3, 2})}),
    /*  91 */ calls(COM_RULE_390, 2, {J, a, 3, 4}, {over(a, {4, 3})}),
    /*  92 */ calls(COM_RULE_310, 2, {J, a, 91, 4}, {over(a, {3, 2})}),
    /*  93 */ calls(COM_RULE_390, 2, {J, a, 3, 5}, {over(a, {4, 3})}),
    /*  94 */ calls(COM_RULE_310, 6, {J, b, a, 5}, {over(a, {91, 6, 5}), over(b, {3, 2})}),
    /*  95 */ call(COM_RULE_600, {J, 1, 1, 5}),
    /*  96 */ call(COM_RULE_610, {J, 1, 1, 5}),
    /*  97 */ call(COM_RULE_630, {J, 1, 1, 5}),
    /*  98 */ call(COM_RULE_620, {J, 1, 1, 5}),
    /*  99 */ calls(COM_RULE_600, 2, {J, a, 1, 5}, {over(a, {1, 0})}),
    /* 100 */ call(COM_RULE_610, {J, 0, 1, 5}),
    /* 101 */ call(COM_RULE_630, {J, 0, 1, 5}),
    /* 102 */ call(COM_RULE_620, {J, 0, 1, 5}),
    /* 103 */ calls_then(COM_RULE_600, COM_RULE_610, 4, {1, a, 0, 5}, {over(a, {1, 0})}),
    /* 104 */ calls(COM_RULE_310, 4, {J, b, a, 5}, {over(a, {5, 2}), over(b, {3, 2})}),
    /* 105 */ calls(COM_RULE_400, 3, {1, a, 1, 2}, {over(a, {2, 1, 0})}),
    /* 106 */ calls(COM_RULE_410, 3, {1, a, 1, 3}, {over(a, {2, 1, 0})}),
    /* 107 */ calls(COM_RULE_400, 3, {1, a, 0, 2}, {over(a, {2, 1, 0})}),
    /* 108 */ calls(COM_RULE_410, 3, {1, a, 0, 3}, {over(a, {2, 1, 0})}),
    /* 109 */ call(COM_RULE_840, {6}),
    /* 110 */ calls(COM_RULE_530, 3, {0, a, 2, 5}, {over(a, {2, 1, 0})}),
    /* 111 */ call(COM_RULE_320, {0, 1, 5}),
    /* 112 */ calls(COM_RULE_330, 2, {0, a, 1, 5}, {over(a, {1, 0})}),
    /* 113 */ calls(COM_RULE_430, 3, {J, 1, a, 2}, {over(a, {3, 2, 1})}),
    /* 114 */ calls(COM_RULE_420, 6, {J, a, b, 0, 2, 5}, {over(a, {2, 1}), over(b, {3, 2, 1})}),
    /* 115 */ calls(COM_RULE_420, 3, {J, a, 0, 0, 1, 5}, {over(a, {2, 1, 0})}),
    /* 116 */ call(COM_RULE_400, {J, 2, 1, 4}),
    /* 117 */ calls(COM_RULE_410, 3, {J, a, 1, 4}, {over(a, {4, 3, 2})}),
    /* 118 */ call(COM_RULE_400, {J, 2, 0, 4}),
    /* 119 */ calls(COM_RULE_410, 3, {J, a, 0, 4}, {over(a, {4, 3, 2})}),
    /* 120 */ calls_then(COM_RULE_400, COM_RULE_410, 8, {J, b, a, 4}, {over(a, {1, 0}), over(b, {1, 0})}),
    /* 121 */ calls_then(COM_RULE_400, COM_RULE_410, 4, {0, a, 1, 0}, {over(a, {1, 0})}),
};

// Block B2, run B2b (pass J = 0 only).
constexpr com_item B2B_ITEMS[] = {
    /*   1 */ calls(COM_RULE_420, 24, {0, b, a, c, 0, 1}, {over(a, {3, 2, 1, 0}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*   2 */ calls(COM_RULE_430, 6, {0, a, b, 0}, {over(a, {1, 0}), over(b, {3, 2, 1})}),
    /*   3 */ calls(COM_RULE_420, 18, {0, b, a, c, 0, 5}, {over(a, {3, 2, 1}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*   4 */ calls(COM_RULE_430, 2, {0, a, 0, 0}, {over(a, {1, 0})}),
    /*   5 */ calls(COM_RULE_420, 6, {0, a, 0, b, 0, 5}, {over(a, {2, 1, 0}), over(b, {1, 0})}),
};

// Block B2, run B2c (both passes).
constexpr com_item B2C_ITEMS[] = {
    /*   1 */ calls(COM_RULE_420, 24, {J, b, a, c, 1, 1}, {over(a, {3, 2, 1, 0}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*   2 */ calls(COM_RULE_430, 6, {J, a, b, 1}, {over(a, {1, 0}), over(b, {3, 2, 1})}),
    /*   3 */ calls(COM_RULE_420, 18, {J, b, a, c, 1, 5}, {over(a, {3, 2, 1}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*   4 */ calls(COM_RULE_430, 2, {J, a, 0, 1}, {over(a, {1, 0})}),
    /*   5 */ calls(COM_RULE_420, 6, {J, a, 0, b, 1, 5}, {over(a, {2, 1, 0}), over(b, {1, 0})}),
    /*   6 */ calls(COM_RULE_440, 2, {0, a, 1}, {over(a, {1, 0})}),
    /*   7 */ calls(COM_RULE_510, 3, {1, a}, {over(a, {3, 2, 1})}),
    /*   8 */ call(COM_RULE_700, {0, 1, 0, 5}),
    /*   9 */ call(COM_RULE_770, {J, 1, 1, 5}),
    /*  10 */ calls(COM_RULE_540, 3, {1, a, 3, 5}, {over(a, {3, 2, 1})}),
    /*  11 */ calls(COM_RULE_760, 2, {J, a, 2, 2}, {over(a, {3, 1})}),
    /*  12 */ calls(COM_RULE_540, 12, {1, c, a, b}, {over(a, {2, 1}), over(b, {1, 2}), over(c, {3, 2, 1})}),
    /*  13 */ calls(COM_RULE_750, 2, {J, a, 6}, {over(a, {1, 0})}),
    /*  14 */ calls(COM_RULE_390, 25, {J, a, 4, b}, {over(a, {4, 3, 2, 1, 0}), over(b, {1, 2, 3, 4, 5})}),
    /*  15 */ calls(COM_RULE_760, 2, {J, a, 2, 5}, {over(a, {3, 1})}),
    /*  16 */ call(COM_RULE_780, {J, 1, 1, 5}),
    /*  17 */ call(COM_RULE_780, {1, 1, 6, 5}),
    /*  18 */ call(COM_RULE_750, {J, 1, 0}),
    /*  19 */ calls(COM_RULE_770, 2, {J, a, 1, 5}, {over(a, {1, 0})}),
    /*  20 */ call(COM_RULE_780, {J, 0, 1, 5}),
    /*  21 */ call(COM_RULE_780, {1, 0, 6, 5}),
    /*  22 */ call(COM_RULE_4130, {0, 2}),
    /*  23 */ calls(COM_RULE_390, 25, {J, a, 2, b}, {over(a, {4, 3, 2, 1, 0}), over(b, {1, 2, 3, 4, 5})}),
    /*  24 */ calls(COM_RULE_760, 2, {J, a, 0, 5}, {over(a, {3, 1})}),
    /*  25 */ calls(COM_RULE_700, 2, {0, a, 0, 5}, {over(a, {1, 0})}),
    /*  26 */ call(COM_RULE_770, {J, 1, 0, 5}),
    /*  27 */ call(COM_RULE_780, {J, 1, 4, 5}),
    /*  28 */ calls(COM_RULE_750, 2, {J, a, 0}, {over(a, {1, 0})}),
    /*  29 */ call(COM_RULE_760, {J, 0, 0, 5}),
    /*  30 */ call(COM_RULE_770, {J, 0, 0, 5}),
    /*  31 */ call(COM_RULE_780, {J, 0, 4, 5}),
    /*  32 */ call(COM_RULE_4070, {J, 0}),
    /*  33 */ call(COM_RULE_600, {J, 1, 0, 5}),
    /*  34 */ call(COM_RULE_610, {J, 1, 0, 5}),
    /*  35 */ call(COM_RULE_630, {0, 1, 0, 5}),
    /*  36 */ call(COM_RULE_620, {0, 1, 0, 5}),
    /*  37 */ call(COM_RULE_600, {J, 0, 0, 5}),
    /*  38 */ call(COM_RULE_610, {J, 0, 0, 5}),
    /*  39 */ call(COM_RULE_630, {0, 0, 0, 5}),
    /*  40 */ call(COM_RULE_620, {0, 0, 0, 5}),
    /*  41 */ call(COM_RULE_660, {0}),
    /*  42 */ calls(COM_RULE_670, 2, {J, a, 0}, {over(a, {1, 0})}),
    /*  43 */ call(COM_RULE_640, {0, 0, 0}),
    /*  44 */ call(COM_RULE_350, {J, 1}),
    /*  45 */ call(COM_RULE_340, {J, 0}),
    /*  46 */ calls(COM_RULE_220, 2, {J, a, 1}, {over(a, {1, 0})}),
    /*  47 */ calls(COM_RULE_260, 2, {J, a, 1}, {over(a, {1, 0})}),
    /*  48 */ calls(COM_RULE_390, 25, {J, a, 1, b}, {over(a, {4, 3, 2, 1, 0}), over(b, {1, 2, 3, 4, 5})}),
    /*  49 */ calls(COM_RULE_500, 24, {J, a, c, d, b, 2, 5}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 0}), over(d, {2, 1, 0})}),
    /*  50 */ calls(COM_RULE_220, 2, {J, a, 0}, {over(a, {1, 0})}),
    /*  51 */ calls(COM_RULE_530, 3, {J, a, 0, 5}, {over(a, {2, 1, 0})}),
    /*  52 */ calls(COM_RULE_550, 2, {J, a}, {over(a, {1, 0})}),
    /*  53 */ call(COM_RULE_320, {J, 0, 5}),
    /*  54 */ calls(COM_RULE_330, 2, {J, a, 0, 5}, {over(a, {1, 0})}),
    /*  55 */ calls(COM_RULE_21020, 2, {J, a}, {over(a, {1, 0})}),
    /*  56 */ calls(COM_RULE_21040, 2, {J, a}, {over(a, {1, 0})}),
    /*  57 */ calls(COM_RULE_21050, 2, {J, a}, {over(a, {1, 0})}),
    /*  58 */ calls(COM_RULE_21060, 2, {J, a}, {over(a, {1, 0})}),
    /*  59 */ calls_then(COM_RULE_600, COM_RULE_610, 4, {0, a, 0, 5}, {over(a, {1, 0})}),
    /*  60 */ call(COM_RULE_200, {J, 4, 0}),
    /*  61 */ calls(COM_RULE_210, 2, {J, a, 0}, {over(a, {5, 4})}),
    /*  62 */ calls_then(COM_RULE_200, COM_RULE_210, 8, {J, a, 0}, {over(a, {3, 2, 1, 0})}),
    /*  63 */ calls(COM_RULE_420, 24, {J, b, a, c, 0, 1}, {over(a, {3, 2, 1, 0}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*  64 */ calls(COM_RULE_430, 6, {J, a, b, 0}, {over(a, {1, 0}), over(b, {3, 2, 1})}),
    /*  65 */ calls(COM_RULE_420, 18, {J, b, a, c, 0, 5}, {over(a, {3, 2, 1}), over(b, {2, 1, 0}), over(c, {1, 0})}),
    /*  66 */ calls(COM_RULE_430, 2, {J, a, 0, 0}, {over(a, {1, 0})}),
    /*  67 */ calls(COM_RULE_420, 6, {J, a, 0, b, 0, 5}, {over(a, {2, 1, 0}), over(b, {1, 0})}),
    /*  68 */ calls(COM_RULE_200, 5, {0, a, 7}, {over(a, {4, 3, 2, 1, 0})}),
    /*  69 */ calls(COM_RULE_440, 2, {0, a, 0}, {over(a, {1, 0})}),
    /*  70 */ calls(COM_RULE_310, 2, {0, a, 1, 5}, {over(a, {3, 2})}),
    /*  71 */ call(COM_RULE_350, {J, 0}),
    /*  72 */ calls(COM_RULE_310, 2, {0, a, 2, 5}, {over(a, {3, 2})}),
    /*  73 */ calls(COM_RULE_400, 6, {J, b, a, 2}, {over(a, {1, 0}), over(b, {2, 1, 0})}),
    /*  74 */ call(COM_RULE_6060, {J, 1}),
    /*  75 */ calls(COM_RULE_380, 8, {b, a, 1, c, 1}, {over(a, {3, 2}), over(b, {J, 0}), over(c, {1, 0})}),
    /*  76 */ calls(COM_RULE_380, 4, {J, a, 1, b, 1}, {over(a, {1, 0}), over(b, {1, 0})}),
    /*  77 */ calls(COM_RULE_380, 8, {b, a, 0, c, 1}, {over(a, {3, 2}), over(b, {J, 0}), over(c, {1, 0})}),
    /*  78 */ calls(COM_RULE_380, 4, {J, a, 0, b, 1}, {over(a, {1, 0}), over(b, {1, 0})}),
    /*  79 */ calls(COM_RULE_500, 24, {J, a, c, d, b, 0, 5}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 0}), over(d, {2, 1, 0})}),
    /*  80 */ calls(COM_RULE_540, 4, {J, a, 0, 5}, {over(a, {3, 2, 1, 0})}),
    /*  81 */ calls(COM_RULE_510, 3, {J, a}, {over(a, {3, 2, 1})}),
    /*  82 */ call(COM_RULE_7030, {J}),
    /*  83 */ call(COM_RULE_7020, {J}),
    /*  84 */ calls(COM_RULE_310, 2, {J, a, 0, 5}, {over(a, {3, 2})}),
    /*  85 */ call(COM_RULE_4130, {0, 0}),
    /*  86 */ calls(COM_RULE_390, 5, {J, a, 0, 5}, {over(a, {4, 3, 2, 1, 0})}),
    /*  87 */ call(COM_RULE_6060, {J, 0}),
    /*  88 */ calls(COM_RULE_380, 16, {J, b, a, c, 0}, {over(a, {1, 0}), over(b, {3, 2, 1, 0}), over(c, {1, 0})}),
    /*  89 */ calls(COM_RULE_780, 2, {J, a, 0, 5}, {over(a, {1, 0})}),
    /*  90 */ calls(COM_RULE_500, 24, {1, a, c, d, b, 7, 5}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 0}), over(d, {2, 1, 0})}),
    /*  91 */ calls(COM_RULE_810, 2, {1, 2, 17, a, 3}, {over(a, {1, 0})}),
};

// Block B2, run B2d (pass J = 0 only).
constexpr com_item B2D_ITEMS[] = {
    /*   1 */ calls(COM_RULE_810, 9, {1, b, 17, 1, a}, {over(a, {2, 1, 0}), over(b, {2, 1, 0})}),
    /*   2 */ calls(COM_RULE_810, 9, {0, b, 17, 1, a}, {over(a, {2, 1, 0}), over(b, {2, 1, 0})}, COM_IF_AIM_SANSHOKU),
    /*   3 */ calls(COM_RULE_810, 9, {1, b, 17, 0, a}, {over(a, {2, 1, 0}), over(b, {2, 1, 0})}),
};

// Block B2, run B2e (pass J = 0 only): the last calls of the loop.
constexpr com_item B2E_ITEMS[] = {
    /*   1 */ calls(COM_RULE_100, 6, {0, a, b, 5, 1}, {over(a, {3, 2, 1}), over(b, {1, 0})}),
    /*   2 */ calls(COM_RULE_800, 12, {a, b, c}, {over(a, {1, 0}), over(b, {1, 0}), over(c, {1, 2, 5})}),
};

// Section P4, after the loop: the swaps that may replace the choice.
constexpr com_item P4_ITEMS[] = {
    /*   1 */ call(COM_RULE_990, {1}),
    /*   2 */ calls(COM_RULE_980, 2, {a}, {over(a, {1, 0})}),
};
// clang-format on

}  // namespace

// COM_RUNS is indexed by the COM_RUN_* constants, so its rows must stay in that order: walk_run
// reads COM_RUNS[run], and com_schedule_rest walks B1A..B1D and B2A..B2E as numeric ranges. Only
// the loop runs have passes tested, against COM_PASS_1 when J is 1 and COM_PASS_0 when J is 0.
// Pass J = 1 thus runs B1a..B1d then B2a and B2c; pass J = 0 runs B1b, B1d, then B2a..B2e.
// std::size supplies count, so adding an item needs no separate edit.
const com_run COM_RUNS[COM_RUN_COUNT] = {
    {"P1", P1_ITEMS, std::size(P1_ITEMS), COM_PASS_BOTH},
    {"P2", P2_ITEMS, std::size(P2_ITEMS), COM_PASS_BOTH},
    {"B1a", B1A_ITEMS, std::size(B1A_ITEMS), COM_PASS_1},
    {"B1b", B1B_ITEMS, std::size(B1B_ITEMS), COM_PASS_BOTH},
    {"B1c", B1C_ITEMS, std::size(B1C_ITEMS), COM_PASS_1},
    {"B1d", B1D_ITEMS, std::size(B1D_ITEMS), COM_PASS_BOTH},
    {"B2a", B2A_ITEMS, std::size(B2A_ITEMS), COM_PASS_BOTH},
    {"B2b", B2B_ITEMS, std::size(B2B_ITEMS), COM_PASS_0},
    {"B2c", B2C_ITEMS, std::size(B2C_ITEMS), COM_PASS_BOTH},
    {"B2d", B2D_ITEMS, std::size(B2D_ITEMS), COM_PASS_0},
    {"B2e", B2E_ITEMS, std::size(B2E_ITEMS), COM_PASS_0},
    {"P4", P4_ITEMS, std::size(P4_ITEMS), COM_PASS_BOTH},
};
