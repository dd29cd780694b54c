// Per-decision CPU time of the AI in self-play (selfplay --turn-times): every discard decision
// of a seat on turn (its analysis and the walk of the discard rules; for the human's seat the
// suggestion, the same decision) and every claim decision (a seat's analysis for the discard
// on offer and the claim rules that follow), each measured as the thread's CPU time, so that
// other processes on the machine stretch it less.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The spread of a set of times in microseconds, each percentile by nearest rank (the smallest
// time that at least that share of the times does not exceed). All zero for no times.
struct turn_time_summary {
  int64_t count = 0;
  double p50 = 0, p99 = 0, p999 = 0, max = 0;
};
turn_time_summary turn_time_summarize(std::vector<double> us);

// Starts (on) or stops recording; recording starts with no times kept.
void turn_times_record(bool on);
// Adds one time while recording (called by the hooks around the AI in the selfplay program).
void turn_time_log_turn(double us);
void turn_time_log_claim(double us);
// The times recorded so far, in microseconds.
const std::vector<double>& turn_times_turns();
const std::vector<double>& turn_times_claims();

// Two lines for the table: the turn and claim spreads with their counts.
std::string turn_times_table();
// The fields added to the statistics' JSON object: "turn_us": {...}, "claim_us": {...}, each
// with "p50", "p99", "p99.9" and "max", led by a comma.
std::string turn_times_json_fields();
