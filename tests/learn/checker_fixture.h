// Shared set-up of the win checker's tests: the headless board, the pattern table, every record
// at its start-up state, and ways to enter a hand and start a run as the screen's clicks do.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

class CheckerTest : public ::testing::Test {
 protected:
  // Every record reset; the checker's screen open in its edit state with 18 turns, the full AI
  // as the discard method, and the pointer off the board.
  void SetUp() override;

  // Enters `hand` (hand text, sorted on entry) and melds (a chi as its lowest tile, a pon as
  // 100 + tile) with their used counts, and marks the hand ready.
  static void enter(const char* hand, std::initializer_list<int32_t> melds = {});
  // A trial-count button: trials_choice, no trial done, counters cleared, running.
  static void start(int32_t choice);
  // trials_done and the seven counters.
  static std::array<int32_t, 8> counters();
};
