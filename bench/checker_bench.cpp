// The win checker's trial engine without the screen: one trial is up to 18 turns of the turn
// controller with the full AI analysis and a shanten evaluation after each. The screen runs
// one trial per frame; these say how long a whole run takes when nothing paces it.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "core/random.h"
#include "game/kyoku_setup.h"
#include "learn/checker.h"
#include "state/checker_state.h"
#include "state/match_state.h"
#include "state/settings.h"

namespace {

// A loose starting hand, so that most trials run all 18 draws.
constexpr int32_t kHand[13] = {1, 4, 8, 12, 13, 17, 22, 26, 29, 31, 33, 35, 37};

void checker_ready(int32_t method, int32_t random_each_trial) {
  bench_load_table();
  settings_reset();
  match_state_reset();
  agari_checker_reset();
  mj_srand(1);
  for (int32_t s = 0; s < 13; s++) {
    agari_checker_tehai[s] = kHand[s];
    agari_checker_hai_used[kHand[s]]++;
  }
  agari_checker.discard_method = method;
  agari_checker.random_each_trial = random_each_trial;
  agari_checker.turns = 18;
  agari_checker.trials_choice = 0;  // 20000
  agari_checker.state = CHECKER_RUNNING;
}

// One trial per iteration, restarting the run whenever it ends.
void trials(benchmark::State& state, int32_t method, int32_t random_each_trial) {
  checker_ready(method, random_each_trial);
  for (auto _ : state) {
    if (agari_checker.state != CHECKER_RUNNING) {
      agari_checker.trials_done = 0;
      agari_checker.state = CHECKER_RUNNING;
    }
    agari_checker_step();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["trials_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CheckerTrialFullAi(benchmark::State& state) { trials(state, CHECKER_DISCARD_AI, 0); }
BENCHMARK(BM_CheckerTrialFullAi);

void BM_CheckerTrialMaxAcceptance(benchmark::State& state) { trials(state, CHECKER_DISCARD_MAX_MACHI, 0); }
BENCHMARK(BM_CheckerTrialMaxAcceptance);

void BM_CheckerTrialRandomHands(benchmark::State& state) { trials(state, CHECKER_DISCARD_AI, 1); }
BENCHMARK(BM_CheckerTrialRandomHands);

// A whole 20000-trial run with the full AI, as the screen's largest button starts it.
void BM_CheckerRun20000(benchmark::State& state) {
  for (auto _ : state) {
    checker_ready(CHECKER_DISCARD_AI, 0);
    while (agari_checker.state == CHECKER_RUNNING) agari_checker_step();
    benchmark::DoNotOptimize(agari_checker.agari_normal);
  }
  state.counters["wins"] = agari_checker.agari_normal + agari_checker.agari_chiitoi + agari_checker.agari_kokushi;
}
BENCHMARK(BM_CheckerRun20000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
