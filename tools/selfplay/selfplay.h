// Self-play harness (test tooling): whole matches run headless, frame by frame through the
// real frame and scenes, from a new match to the final standings. The human's seat is played
// by a scripted chooser that moves the pointer and clicks like a player (now and then it lets
// the time limit decide); the COMs play as they are. After every frame the harness checks
// that every tile is accounted for, that points and riichi sticks are conserved, and that the
// match records hold values in range. A seed makes a run repeatable.
#pragma once
#include <cstdint>
#include <string>

struct selfplay_stats {
  int64_t matches = 0;
  int64_t hands = 0;
  int64_t wins = 0;      // hands that ended in a win (a multiple ron counts once)
  int64_t draws = 0;     // exhaustive and abortive draws
  int64_t chombo = 0;
  int64_t frames = 0;
  int64_t human_clicks = 0;
  int64_t human_timeouts = 0;  // decisions the chooser left to the time limit
  int64_t human_wins = 0;
  int64_t human_calls = 0;
  int64_t human_riichi = 0;
};

// Starts the program headless in the build's run-time folder (nothing is ever saved). False
// when it cannot start; *error says why.
bool selfplay_open(std::string* error);
// Frees what selfplay_open started.
void selfplay_close();

// One whole match with the generators seeded from `seed`. Adds to *stats. Returns false at
// the first broken invariant or a stall, with *error describing the frame.
bool selfplay_match(uint32_t seed, selfplay_stats* stats, std::string* error);

// The invariants of the current frame, open for tests: empty when they hold.
std::string selfplay_check_frame();
