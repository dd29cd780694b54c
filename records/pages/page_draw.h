// What the statistics pages share: texts at their top-left point, the record shown, and the
// figure styles their figures are written in. Every quotient is guarded, so an empty set shows
// zeros and never divides by zero.
#pragma once
#include <cstdint>
#include <string>

#include "records/seiseki.h"

namespace seiseki_page {

// One text at its top-left point (UTF-8).
void text(int32_t x, int32_t y, const std::string& utf8);
// A printf-style text.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The records of seiseki_view_chara (an id outside the records is taken modulo 40, as the
// browsing takes it), and that id.
int32_t viewed_index();
const seiseki_record& viewed();
const seiseki_riichi_record& viewed_riichi();

// Column c of a dealer pair: 0 the dealer entry, 1 the non-dealer entry, 2 both added.
enum : int32_t { COL_OYA = 0, COL_KO = 1, COL_ALL = 2 };
inline int64_t pick(const int32_t (&pair)[2], int32_t col) {
  return col == COL_ALL ? static_cast<int64_t>(pair[0]) + pair[1] : pair[col];
}

// num * scale / den truncated, 0 when den is 0 or less. (64-bit: a long history must not wrap
// into nonsense.)
int64_t ratio(int64_t num, int64_t den, int64_t scale);

// "%8.2f" of (num * 100 / den) / 100: a fraction of one cut after its second decimal.
std::string f1(int64_t num, int64_t den);
// `fmt` ("%7d (%5.2f％)" or "%6d (%5.2f％)") of the count and its share of `total` in percent.
std::string f2(const char* fmt, int64_t count, int64_t total);
// "%5d (%5.2f％)": a yaku's count and its share of all wins.
std::string f3(int64_t count, int64_t wins);
// `fmt` ("%2.2f翻" or "%2.2f枚") of num / den, or `none` when den is 0.
std::string f4(const char* fmt, const char* none, int64_t num, int64_t den);

}  // namespace seiseki_page
