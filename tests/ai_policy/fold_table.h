// The fold policy on the shared AI table: one decision of a seat, and what it left in the
// seat's player record and log.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ai/base/ai_analysis.h"
#include "ai/policy/fold_frame.h"
#include "ai/policy/policy.h"
#include "tests/ai_support/ai_table.h"

namespace fold_test {

using lines_t = std::vector<std::string>;

// The mode and code after the decision, and the lines it added.
struct outcome {
  int32_t flag = 0;
  int32_t code = 0;
  lines_t lines;
  bool operator==(const outcome&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const outcome& o) {
  os << "{flag " << o.flag << ", code " << o.code << ", lines";
  for (const std::string& l : o.lines) os << " \"" << l << "\"";
  return os << "}";
}

// The seat's analysis and the opponent reading of the table as they stand, every tile free to
// discard (as the seat's earlier plans might have left it), `tweak` for what the table strings
// cannot say, then one fold decision.
inline outcome fold(int32_t seat = 1, const std::function<void()>& tweak = [] {}) {
  ai_test::read_table(seat);
  ai_may_discard_reset();
  tweak();
  ai_test::begin_decision(seat);
  ai_fold_decide(seat, 0);
  const player& p = seat_player[seat];
  return {p.ai_flag, p.ai_fold_reason, ai_test::lines(seat)};
}

// The same preparation, then only the frame's entry, probe and situation values.
inline fold_situation prepare(int32_t seat = 1, const std::function<void()>& tweak = [] {}) {
  ai_test::read_table(seat);
  ai_may_discard_reset();
  tweak();
  ai_test::begin_decision(seat);
  fold_situation sv{};
  EXPECT_TRUE(fold_prepare(seat, sv));
  return sv;
}

// Hands of seat 1 the tests share.
inline constexpr const char* NOTEN = "147m258p369s1234z+5z";      // far from every form
inline constexpr const char* TENPAI = "123m456p789s23s55z+5m";     // throw the 5m, wait 1-4s
inline constexpr const char* IISHANTEN = "123m456p789s23s5z7z+1z";  // one step from tenpai

}  // namespace fold_test
