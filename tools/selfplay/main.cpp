// Plays whole matches headless and prints what happened:
//   selfplay [--all-com] [--pixels] [--deal-ins] [--turn-times] [matches] [first seed]
//   selfplay --fingerprint
// --all-com: seat 0 plays the COM's own suggestion, so all four seats play the same AI (else
// a scripted player clicks in seat 0). --pixels: draw the pictures too (slower). The last
// line printed is the statistics as JSON. --fingerprint prints the behaviour fingerprint, the
// contents of tests/human/selfplay_fingerprint.txt. --deal-ins adds the deal-ins split by the
// discarder's stance, fold code and discard reason (before the JSON line). --turn-times adds
// the CPU time of the AI's turn and claim decisions (tools/selfplay/turn_times.h).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/selfplay/selfplay.h"
#include "tools/selfplay/turn_times.h"

int main(int argc, char** argv) {
  selfplay_options opt;
  bool fingerprint = false;
  bool deal_ins = false;
  bool turn_times = false;
  long numbers[2] = {10, 1};
  int count = 0;
  for (int i = 1; i < argc; i++) {
    char* end = nullptr;
    if (std::strcmp(argv[i], "--all-com") == 0) {
      opt.all_com = true;
    } else if (std::strcmp(argv[i], "--pixels") == 0) {
      opt.pixels = true;
    } else if (std::strcmp(argv[i], "--deal-ins") == 0) {
      deal_ins = true;
    } else if (std::strcmp(argv[i], "--turn-times") == 0) {
      turn_times = true;
    } else if (std::strcmp(argv[i], "--fingerprint") == 0) {
      fingerprint = true;
    } else if (count < 2 && (numbers[count] = std::strtol(argv[i], &end, 10), *argv[i] != 0 && *end == 0)) {
      count++;
    } else {
      numbers[0] = 0;
      break;
    }
  }
  const long matches = numbers[0];
  const long seed = numbers[1];
  if (matches <= 0 || seed < 0) {
    std::fprintf(stderr, "usage: selfplay [--all-com] [--pixels] [--deal-ins] [--turn-times] [matches] [first seed]\n"
                         "       selfplay --fingerprint\n");
    return 2;
  }
  std::string error;
  if (!selfplay_open(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (fingerprint) {
    const std::string lines = selfplay_fingerprint(&error);
    selfplay_close();
    if (lines.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::fputs(lines.c_str(), stdout);
    return 0;
  }
  selfplay_stats st;
  turn_times_record(turn_times);
  const auto start = std::chrono::steady_clock::now();
  int rc = 0;
  if (!selfplay_matches(static_cast<uint32_t>(seed), matches, &st, &error, opt)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    rc = 1;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  selfplay_close();
  std::printf("matches %lld  hands %lld  wins %lld  draws %lld  chombo %lld\n", static_cast<long long>(st.matches),
              static_cast<long long>(st.hands), static_cast<long long>(st.wins), static_cast<long long>(st.draws),
              static_cast<long long>(st.chombo));
  if (opt.all_com) {
    std::printf("seat 0 (COM's suggestion): clicks %lld  wins declared %lld  calls %lld  riichi %lld  "
                "no usable suggestion %lld\n",
                static_cast<long long>(st.human_clicks), static_cast<long long>(st.human_wins),
                static_cast<long long>(st.human_calls), static_cast<long long>(st.human_riichi),
                static_cast<long long>(st.hint_missing));
  } else {
    std::printf("human: clicks %lld  wins declared %lld  calls %lld  riichi %lld  left to the time limit %lld\n",
                static_cast<long long>(st.human_clicks), static_cast<long long>(st.human_wins),
                static_cast<long long>(st.human_calls), static_cast<long long>(st.human_riichi),
                static_cast<long long>(st.human_timeouts));
  }
  std::printf("frames %lld  average frames per hand %.1f  %.1f s (%.0f frames/s, %.2f matches/s)\n",
              static_cast<long long>(st.frames),
              st.hands ? static_cast<double>(st.frames) / static_cast<double>(st.hands) : 0.0, secs,
              secs > 0 ? static_cast<double>(st.frames) / secs : 0.0,
              secs > 0 ? static_cast<double>(st.matches) / secs : 0.0);
  std::fputs(selfplay_stats_table(st).c_str(), stdout);
  if (deal_ins) std::fputs(selfplay_deal_in_table(st).c_str(), stdout);
  std::string json = selfplay_stats_json(st);
  if (turn_times) {
    std::fputs(turn_times_table().c_str(), stdout);
    json.insert(json.size() - 1, turn_times_json_fields());
  }
  std::printf("%s\n", json.c_str());
  return rc;
}
