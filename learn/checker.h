// The win checker (和了チェッカー): plays solo hands from an entered or random starting hand on
// seat 1 through the real turn controller, one trial per frame, and shows how often and how
// fast they win. Its clicks and keys are the shell's; this is the trial engine and the screen.
#pragma once
#include <cstdint>

constexpr int32_t CHECKER_WALL_TILES = 136;
constexpr int32_t CHECKER_SEAT = 1;    // the trial seat, the dealer
constexpr int32_t CHECKER_MAX_TURNS = 18;

// The handler of SCENE_AGARI_CHECKER: at most one trial while a run is going, and a number of
// turns out of range set back to the most. Its picture is agari_checker_draw.
void scene_agari_checker();

// ---- The trial engine ----

// Trials in a run of trials_choice 0, 1, 2: 20000, 10000, 2000 (0 for any other choice).
int32_t agari_checker_run_limit(int32_t trials_choice);
// One step of a running run: nothing once the run's limit is reached; the run's set-up before
// its first trial; one trial; the run marked done at its last trial.
void agari_checker_step();

// The steps of a run, open for tests.
// The run's set-up before its first trial: a new match's table with seat 1 the dealer on no
// points, no statistics record for any seat, and the wall generator at its start.
void agari_checker_run_setup();
// Builds the trial wall for the current mode and puts seat 1's hand, melds and empty river in
// place; returns the wall index of the first draw (0 for the entered hand, 13 for a random one).
int32_t agari_checker_deal(int32_t wall[CHECKER_WALL_TILES]);
// Plays a dealt trial from wall entry `p`: dora indicators, the first draw, and up to `turns`
// draws through the turn controller, counting the first complete hand.
void agari_checker_play(const int32_t wall[CHECKER_WALL_TILES], int32_t p);

// ---- The figures shown ----

struct checker_figures {
  int32_t wins;              // W: wins of the three forms together
  int64_t han_average;       // A: han_total x 10000 / W
  int64_t expected;          // E: han_total x 10000 / trials_done
  int32_t junme_average[4];  // draw number x 100 / wins: all forms, normal, seven pairs, orphans
};
// The figures of the current counters; an average whose divisor is 0 is 0.
checker_figures agari_checker_figures();

// ---- The screen ----

// Draws the whole screen for the current state.
void agari_checker_draw();
