// Plays whole matches headless and prints what happened:
//   selfplay [matches] [first seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/selfplay/selfplay.h"

int main(int argc, char** argv) {
  const long matches = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  if (matches <= 0) {
    std::fprintf(stderr, "usage: selfplay [matches] [first seed]\n");
    return 2;
  }
  std::string error;
  if (!selfplay_open(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  selfplay_stats st;
  const auto start = std::chrono::steady_clock::now();
  int rc = 0;
  for (long m = 0; m < matches; m++) {
    if (!selfplay_match(static_cast<uint32_t>(seed + m), &st, &error)) {
      std::fprintf(stderr, "match %ld (seed %lu): %s\n", m + 1, seed + m, error.c_str());
      rc = 1;
      break;
    }
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  selfplay_close();
  std::printf("matches %lld  hands %lld  wins %lld  draws %lld  chombo %lld\n", static_cast<long long>(st.matches),
              static_cast<long long>(st.hands), static_cast<long long>(st.wins), static_cast<long long>(st.draws),
              static_cast<long long>(st.chombo));
  std::printf("human: clicks %lld  wins declared %lld  calls %lld  riichi %lld  left to the time limit %lld\n",
              static_cast<long long>(st.human_clicks), static_cast<long long>(st.human_wins),
              static_cast<long long>(st.human_calls), static_cast<long long>(st.human_riichi),
              static_cast<long long>(st.human_timeouts));
  std::printf("frames %lld  average frames per hand %.1f  %.1f s (%.0f frames/s)\n", static_cast<long long>(st.frames),
              st.hands ? static_cast<double>(st.frames) / static_cast<double>(st.hands) : 0.0, secs,
              secs > 0 ? static_cast<double>(st.frames) / secs : 0.0);
  return rc;
}
