// The start of the tests of rules 770-790: seat 1's hand opened as for the pair-shape rules,
// at two-shanten with five blocks and a pair, and none of the compound shapes their gates
// share counted; a file then clears the few counts only its own rule reads.
#pragma once

#include "ai/base/ai_analysis.h"
#include "tests/rules_pair/open_hand_table.h"

namespace shape_gate {

inline void two_shanten_table(const char* h) {
  open_hand::open_table(h);
  open_hand::shanten(2);
  ai_analysis_record& a = ai_analysis;
  a.block_count = 5;
  a.toitsu_count = 1;
  a.shape_112 = a.shape_211111 = a.shape_112111 = a.shape_1111_far = a.shape_1111111_far = 0;
  a.shape_103_open = a.shape_13_open = a.shape_1301_far = 0;
  a.shape_212 = a.shape_122 = a.shape_1211 = a.shape_11111 = 0;
}

}  // namespace shape_gate
