/*
 * Collects the CPU times the AI hooks report into separate turn and claim lists, kept only while
 * recording is on. It summarizes each list by nearest-rank percentiles for a text table or JSON
 * fields. turn_times_record(true) must come first; until then, logged times are dropped.
 */
#include "tools/selfplay/turn_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool recording = false;
std::vector<double> turns;
std::vector<double> claims;

// The smallest time that at least `share` of the sorted times do not exceed.
double nearest_rank(const std::vector<double>& sorted, double share) {
  // With 10 times, share 0.99 gives rank ceil(9.9) = 10 and index 9, the largest; share 0.5 gives
  // rank 5, index 4.
  const double rank = std::ceil(share * static_cast<double>(sorted.size()));
  const size_t i = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return sorted[std::min(i, sorted.size() - 1)];
}

std::string json_object(const turn_time_summary& s) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "{\"p50\": %.1f, \"p99\": %.1f, \"p99.9\": %.1f, \"max\": %.1f}", s.p50, s.p99,
                s.p999, s.max);
  return buf;
}

std::string table_line(const char* what, const turn_time_summary& s) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%-6s CPU us: p50 %8.1f  p99 %8.1f  p99.9 %8.1f  max %8.1f  (%lld decisions)\n", what,
                s.p50, s.p99, s.p999, s.max, static_cast<long long>(s.count));
  return buf;
}

}  // namespace

turn_time_summary turn_time_summarize(std::vector<double> us) {
  turn_time_summary s;
  // Returning early keeps nearest_rank from ever seeing an empty list.
  if (us.empty()) return s;
  // us is taken by value, so sorting leaves the recorded lists in logged order.
  std::sort(us.begin(), us.end());
  s.count = static_cast<int64_t>(us.size());
  s.p50 = nearest_rank(us, 0.5);
  s.p99 = nearest_rank(us, 0.99);
  s.p999 = nearest_rank(us, 0.999);
  s.max = us.back();
  return s;
}

void turn_times_record(bool on) {
  recording = on;
  turns.clear();
  claims.clear();
}

const std::vector<double>& turn_times_turns() { return turns; }
const std::vector<double>& turn_times_claims() { return claims; }

void turn_time_log_turn(double us) {
  if (recording) turns.push_back(us);
}

void turn_time_log_claim(double us) {
  if (recording) claims.push_back(us);
}

std::string turn_times_table() {
  return table_line("turn", turn_time_summarize(turns)) + table_line("claim", turn_time_summarize(claims));
}

// The leading commas let the caller append these inside its own object.
std::string turn_times_json_fields() {
  return ", \"turn_us\": " + json_object(turn_time_summarize(turns)) +
         ", \"claim_us\": " + json_object(turn_time_summarize(claims));
}
