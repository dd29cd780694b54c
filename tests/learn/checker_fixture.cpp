/*
 * Provides the shared fixture behind the win checker's tests. A global environment supplies the
 * headless board for the whole test binary. SetUp restores every record and opens the checker's
 * screen in its edit state. enter writes a hand and its melds straight into the checker's arrays,
 * start stands in for a trial-count button, and counters reads the run's results back in one
 * array.
 */
#include "tests/learn/checker_fixture.h"

#include <algorithm>
#include <vector>

#include "app/reset_all.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/shell_state.h"
#include "tests/core/table_fixture.h"
#include "tests/support/hand_text.h"
#include "tests/support/headless_board.h"

// Registered during static initialisation, so the board exists before any test's SetUp runs; gtest
// takes ownership of the environment.
static ::testing::Environment* const board_environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessBoardEnvironment);

void CheckerTest::SetUp() {
  load_pattern_table();
  reset_all_records();
  scene_code = SCENE_AGARI_CHECKER;
  agari_checker.state = CHECKER_EDIT;
  agari_checker.turns = 18;
  agari_checker.discard_method = CHECKER_DISCARD_AI;
  mouse_x = mouse_y = -100;
}

void CheckerTest::enter(const char* hand, std::initializer_list<int32_t> melds) {
  std::vector<int32_t> codes = hand_codes(hand);
  // Sorting first means that, with more than 13 codes, the highest ones are dropped by the bound
  // below.
  std::sort(codes.begin(), codes.end());
  std::fill(std::begin(agari_checker_tehai), std::end(agari_checker_tehai), 0);
  std::fill(std::begin(agari_checker_hai_used), std::end(agari_checker_hai_used), 0);
  for (size_t i = 0; i < codes.size() && i < 13; i++) {
    agari_checker_tehai[i] = codes[i];
    agari_checker_hai_used[codes[i]]++;
  }
  // Clearing the melds lets a test call SetUp and enter again without the melds of an earlier hand
  // stacking up.
  std::fill(std::begin(agari_checker.naki), std::end(agari_checker.naki), 0);
  agari_checker.naki_count = 0;
  for (int32_t m : melds) {
    agari_checker.naki[agari_checker.naki_count++] = m;
    // A pon counts its tile three times and a chi counts three consecutive codes: 127 adds 3 to
    // tile 27, while 3 adds 1 each to tiles 3, 4 and 5.
    for (int32_t j = 0; j < 3; j++) agari_checker_hai_used[m >= 100 ? m - 100 : m + j]++;
  }
  agari_checker.state = CHECKER_READY;
}

void CheckerTest::start(int32_t choice) {
  agari_checker.trials_choice = choice;
  agari_checker.trials_done = 0;
  agari_checker.agari_normal = agari_checker.agari_chiitoi = agari_checker.agari_kokushi = 0;
  agari_checker.junme_normal = agari_checker.junme_chiitoi = agari_checker.junme_kokushi = 0;
  agari_checker.han_total = 0;
  agari_checker.state = CHECKER_RUNNING;
}

std::array<int32_t, 8> CheckerTest::counters() {
  const agari_checker_state& c = agari_checker;
  return {c.trials_done,  c.agari_normal,  c.agari_chiitoi,  c.agari_kokushi,
          c.junme_normal, c.junme_chiitoi, c.junme_kokushi, c.han_total};
}
