// The win checker's state record (和了チェッカー) and its entered hand. The hand set-up and the
// turn controller read `running` and `discard_method`; the screen's clicks write the hand, the
// trials read it.
#pragma once
#include <cstdint>

enum : int32_t { CHECKER_INPUT_TEHAI = 0, CHECKER_INPUT_CHI = 1, CHECKER_INPUT_PON = 2 };
enum : int32_t { CHECKER_DISCARD_MAX_MACHI = 0, CHECKER_DISCARD_AI = 1 };
enum : int32_t { CHECKER_EDIT = 0, CHECKER_READY = 1, CHECKER_RUNNING = 2, CHECKER_DONE = 3 };

struct agari_checker_state {
  int32_t naki[4];            // 0-3: entered melds; a chi as its lowest tile, a pon as 100 + tile
  int32_t naki_count;         // 4
  int32_t input_mode;         // 5: CHECKER_INPUT_*
  int32_t discard_method;     // 6: CHECKER_DISCARD_*
  int32_t random_each_trial;  // 7
  int32_t state;              // 8: CHECKER_EDIT .. CHECKER_DONE
  int32_t running;            // 9: 1 only inside the checker's call of the turn controller
  int32_t dora_count;         // 10: 0-4
  int32_t turns;              // 11: draws per trial, 1-18
  int32_t trials_done;        // 12
  int32_t trials_choice;      // 13: 0, 1, 2 = 20000, 10000, 2000 trials
  int32_t agari_normal;       // 14
  int32_t agari_chiitoi;      // 15
  int32_t agari_kokushi;      // 16
  int32_t junme_normal;       // 17
  int32_t junme_chiitoi;      // 18
  int32_t junme_kokushi;      // 19
  int32_t han_total;          // 20
};
static_assert(sizeof(agari_checker_state) == 21 * 4);

// Not saved; every field is 0 at start-up.
extern agari_checker_state agari_checker;

// The entered hand: tile codes in slots 0-12, sorted with empties last once complete; slot 13
// stays 0.
extern int32_t agari_checker_tehai[14];
// Copies of each tile code used by the entered hand and melds (at most 4).
extern int32_t agari_checker_hai_used[38];

// Back to the start-up state, the entered hand included (for tests).
void agari_checker_reset();
