// Self-play harness (test tooling): whole matches run headless, frame by frame through the
// real frame and scenes, from a new match to the final standings. The human's seat is played
// either by a scripted chooser that moves the pointer and clicks like a player (now and then
// it lets the time limit decide), or, in the four-COM mode, by the COM's own suggestion: the
// hints the game computes for the human, carried out with the same clicks, so all four seats
// play the same AI. After every frame the harness checks that every tile is accounted for,
// that points and riichi sticks are conserved, and that the match records hold values in
// range. A seed makes a run repeatable.
//
// The harness also watches what every seat does (discards with their reasons, calls, riichi,
// wins, deal-ins, placements) for per-seat statistics, and hashes the sequence of decisions
// and the final scores of each match into a behaviour fingerprint.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct selfplay_options {
  bool all_com = false;  // seat 0 plays the COM's suggestion instead of the scripted chooser
  bool pixels = false;   // draw the pictures too (slower; for exercising the drawing code)
};

// What the discarder stood on when its discard was won off (the deal-in breakdown).
struct selfplay_deal_in {
  int32_t seat = 0;
  int32_t riichi = 0;        // the discarder was in riichi (its discard was not chosen)
  int32_t ai_flag = 0;       // its fold mode when it discarded
  int32_t fold_reason = 0;   // the fold policy's last code (kept when no rule decided since)
  int32_t reason = 0;        // the discard's reason code
  int32_t riichi_others = 0; // other seats in riichi at that discard
  int32_t turn = 0;          // the discarder's river count, the winning tile included
};

struct selfplay_seat_stats {
  int64_t hands = 0;
  int64_t wins = 0;       // hands this seat won (each winner of a multiple ron)
  int64_t tsumo_wins = 0;
  int64_t deal_ins = 0;   // hands this seat dealt into (a multiple ron counts once)
  int64_t riichi = 0;     // hands this seat declared riichi in
  int64_t calls = 0;      // hands with at least one open call (chi, pon, open kan)
  int64_t draws = 0;      // exhaustive draws (nagashi mangan included) while seated
  int64_t nagashi = 0;    // of them, nagashi mangan paid to this seat
  int64_t win_points = 0; // points of the wins, before honba and sticks
  int64_t matches = 0;
  int64_t place_sum = 0;  // 1 = first .. 4 = last
  int64_t places[4] = {};
  int64_t discards = 0;   // discards chosen outside riichi, each with a reason
  int64_t fallback = 0;   // of them, the fallback discards (no rule chose)
  std::map<int32_t, int64_t> reasons;  // reason code -> discards
  std::map<int32_t, int64_t> riichi_reasons;  // riichi decision code -> hands in riichi by it
};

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
  int64_t hint_missing = 0;    // four-COM mode: seat 0 had no usable suggestion and took the fallback
  int64_t hint_off = 0;        // four-COM mode: seat 0 discards outside riichi other than the suggested tile
  selfplay_seat_stats seat[4];
  std::vector<selfplay_deal_in> deal_ins;  // one per hand dealt into
  uint64_t last_fingerprint = 0;  // the fingerprint of the last match played
};

// Starts the program headless in the build's run-time folder (nothing is ever saved). False
// when it cannot start; *error says why.
bool selfplay_open(std::string* error);
// Frees what selfplay_open started.
void selfplay_close();

// One whole match with the generators seeded from `seed`. Adds to *stats. Returns false at
// the first broken invariant or a stall, with *error describing the frame.
bool selfplay_match(uint32_t seed, selfplay_stats* stats, std::string* error,
                    const selfplay_options& options = {});

// `count` matches from `first_seed` on, `before` (when given) called with each seed ahead of its
// match. Stops at the first match that fails: false, *error naming the match and its seed.
bool selfplay_matches(uint32_t first_seed, long count, selfplay_stats* stats, std::string* error,
                      const selfplay_options& options = {},
                      const std::function<void(uint32_t seed)>& before = {});

// The invariants of the current frame, open for tests: empty when they hold.
std::string selfplay_check_frame();

// The behaviour fingerprint: the four-COM matches of these seeds, each hashed over its
// decisions (discards with their reason codes, riichi, calls, wins) and final scores.
std::vector<uint32_t> selfplay_fingerprint_seeds();
// One line per seed, "seed hash" with the hash in 16 hex digits, then "all hash" over them.
// Empty with *error set when a match fails.
std::string selfplay_fingerprint(std::string* error);

// The statistics as a table beside the figures of strong human play, and as one JSON line.
std::string selfplay_stats_table(const selfplay_stats& stats);
std::string selfplay_stats_json(const selfplay_stats& stats);
// The deal-ins split by the discarder's stance (riichi, push, the fold modes), its fold code
// and the discard's reason.
std::string selfplay_deal_in_table(const selfplay_stats& stats);
