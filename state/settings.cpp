/*
 * Holds the option and rule defaults as positional initialisers that follow the bracketed indices
 * in the header. The live records start as copies of them, and settings_reset copies them back.
 */
#include "state/settings.h"

// Values are positional: discard_speed [17] is 3, time_limit_display [20] is 2 and opponent_level
// [24] is 1, so inserting a struct field would shift every later value.
const option_record OPTION_DEFAULTS = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 1,  // [0]-[9]
    0, 0, 1, 1, 0, 1, 1, 3, 1, 1,  // [10]-[19]
    2, 0, 0, 3, 1, 1,              // [20]-[25]
    1, 1, 1, 1, 1, 1, 0,           // [26]-[32]
};

// Every rule on but the two-han minimum [9] and kuikae [15].
const rule_record RULE_DEFAULTS = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 0,  // [0]-[9]
    1, 1, 1, 1, 1, 0, 1, 1, 1, 1,  // [10]-[19]
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // [20]-[29]
    1,                             // [30]
};

option_record option = OPTION_DEFAULTS;
rule_record rule = RULE_DEFAULTS;
window_record window_settings = {0, 0, 0, 0};

void settings_reset() {
  option = OPTION_DEFAULTS;
  rule = RULE_DEFAULTS;
  window_settings = {0, 0, 0, 0};
}
