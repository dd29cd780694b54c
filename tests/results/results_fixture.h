// Shared set-up of the result tests: the headless board with the sheets, a quiet table in
// the middle of a hand, and ways to end that hand the way the match flow does.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/tiles.h"

class ResultTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // East round, first hand, seat 0 the dealer and first dealer, scores 25000 with their tie
  // digits, every river five discards long, one dora indicator (9s, so 1s is dora) and the
  // ura indicator north; every rule and option at its default; statistics cleared.
  void SetUp() override;
  void TearDown() override;
  std::string temp_dir_;
};

// Scores of the four seats without and with the tie digits of the set-up.
void scores_set(int32_t s0, int32_t s1, int32_t s2, int32_t s3);

// Appends `hai` to `seat`'s river as its discard.
void river_add(int32_t seat, int32_t hai, int32_t aka = 0);

// The first ron on the discard of `from` (its last river tile), entered as the discard scene
// enters the win scene: `winner` holds `hand` (13 tiles, less three for each meld) and, when
// given, `melds`.
void ron_enter(int32_t winner, int32_t from, const char* hand, const naki* melds = nullptr);
// A tsumo of `winner`, whose `hand` holds 14 tiles with the drawn tile last (slot 13).
void tsumo_enter(int32_t winner, const char* hand);
// A further seat that claimed the same discard: `hand` of 13 tiles and CLAIM_RON.
void ron_claim(int32_t seat, const char* hand);

// Calls the handler of the current result scene once (one frame).
void frame();
// Runs frames until the current scene's result can be clicked (at most 400).
void run_to_click();
// The scene's last step, from which its result is clickable.
int32_t last_step(int32_t scene);
