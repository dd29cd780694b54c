// The win checker's state record (和了チェッカー). The hand set-up and the turn controller
// read `running` and `discard_method`; the checker's screen and trials come later.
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

// Back to the start-up state (for tests).
void agari_checker_reset();
