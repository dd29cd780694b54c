// Plays self-play matches and counts, per 1,000 COM discard decisions, the reason that decided
// each one (the rule's base code, or the turn controller's fallbacks):
//   discard_census [matches] [first seed]
// A decision starts with the first call of the discard schedule for the seat on turn; the
// reason is read from the seat's record when the next decision starts (a hand that ended first
// has cleared it: such decisions are counted apart). Seats in riichi throw their draw without a
// decision and are not counted; nor are the human's hints.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ai/schedule/com_schedule.h"
#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

std::map<int32_t, int64_t> by_reason;
int64_t decisions = 0;
int64_t unread = 0;  // the hand ended before the reason was read
int32_t open_seat = -1;  // the seat whose decision is running, -1 = none

void close_decision() {
  if (open_seat > 0 && open_seat < SEATS) {
    const int32_t r = seat_player[open_seat].ai_reason;
    if (r == 0) {
      unread++;
    } else {
      by_reason[r < 99000 ? r / 10 * 10 : r]++;  // a rule's base code; fallbacks as they are
      decisions++;
    }
  }
  open_seat = -1;
}

// The first item of the schedule: marks the start of a decision, then does its own work.
void first_item(com_rule_id rule, const int32_t* args) {
  close_decision();
  open_seat = current_seat;
  COM_RULE_INFO[rule].call(rule, args);
}

}  // namespace

int main(int argc, char** argv) {
  const long matches = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  std::string error;
  if (matches <= 0 || !selfplay_open(&error)) {
    std::fprintf(stderr, "%s\n", matches <= 0 ? "usage: discard_census [matches] [first seed]" : error.c_str());
    return 2;
  }
  const com_rule_id first = COM_RUNS[COM_RUN_P1].items[0].rule;
  selfplay_stats st;
  const bool played = selfplay_matches(static_cast<uint32_t>(seed), matches, &st, &error, {}, [first](uint32_t) {
    close_decision();  // the last decision of the match before
    com_rule_call[first] = first_item;  // the shell may put the real calls back
  });
  if (!played) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  close_decision();
  selfplay_close();
  std::printf("matches %lld  hands %lld  COM discard decisions %lld (and %lld unread)\n",
              static_cast<long long>(st.matches), static_cast<long long>(st.hands),
              static_cast<long long>(decisions), static_cast<long long>(unread));
  std::printf("reason    per 1000\n");
  for (const auto& [reason, n] : by_reason)
    std::printf("%-8d  %8.1f\n", reason,
                decisions ? 1000.0 * static_cast<double>(n) / static_cast<double>(decisions) : 0.0);
  return 0;
}
