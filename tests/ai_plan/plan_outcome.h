// What a plan or keep filter leaves for the seat: the plan, its sub-code, the kinds it keeps
// (written as in the hand strings) and the explanation lines, compared as one value.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ai_support/ai_table.h"

namespace plan_test {

struct outcome {
  int32_t yaku = 0;
  int32_t sub = 0;
  std::string kept;
  std::vector<std::string> lines;
  bool operator==(const outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const outcome& o) {
  os << "{yaku " << o.yaku << ", sub " << o.sub << ", kept \"" << o.kept << "\", lines [";
  for (size_t i = 0; i < o.lines.size(); i++) os << (i ? ", " : "") << '"' << o.lines[i] << '"';
  return os << "]}";
}

inline outcome outcome_of(int32_t seat) {
  return {ai_test::seat(seat).ai_yaku, ai_test::seat(seat).ai_yaku_sub, ai_test::kept(), ai_test::lines(seat)};
}

}  // namespace plan_test
