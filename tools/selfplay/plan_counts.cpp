// How often each target-yaku plan is chosen: plays whole matches headless, as selfplay does,
// and after every analysis of a computer seat (the turn's and each claim's) reads the plan
// that seat was left with. The analysis is reached through the linker's wrap of ai_analyze,
// so the game runs unchanged.
//   selfplay_plans [matches] [first seed]
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ai/base/ai_analysis.h"
#include "state/match_state.h"
#include "tools/selfplay/selfplay.h"

namespace {

struct plan_counts {
  long long analyses = 0;   // plans ran (not in riichi)
  long long in_riichi = 0;  // analyses that kept the plan of an earlier one
  long long own_turn = 0;
  std::map<int32_t, long long> by_yaku;      // every analysis that ran the plans
  std::map<int32_t, long long> by_yaku_own;  // own-turn analyses only
} counts;

const char* yaku_name(int32_t y) {
  switch (y) {
    case AI_YAKU_NONE: return "none";
    case AI_YAKU_TANYAO: return "tanyao";
    case AI_YAKU_YAKUHAI: return "yakuhai";
    case AI_YAKU_SANSHOKU: return "sanshoku";
    case AI_YAKU_ITTSU: return "ittsu";
    case AI_YAKU_CHANTA: return "chanta";
    case AI_YAKU_CHIITOI: return "chiitoi";
    case AI_YAKU_TOITOI: return "toitoi";
    case AI_YAKU_SOMETE: return "somete";
    case AI_YAKU_RYANPEIKOU: return "ryanpeikou";
    case AI_YAKU_KOKUSHI: return "kokushi";
    case AI_YAKU_SUUANKOU: return "suuankou";
    case AI_YAKU_SANGEN: return "sangen";
    case AI_YAKU_TSUUIISOU: return "tsuuiisou";
    case AI_YAKU_SUUSHII: return "suushii";
    case AI_YAKU_ROUTOU: return "routou";
    default: return "?";
  }
}

}  // namespace

// ai_analyze(int, int) by its linker name: every call lands in the wrapper, which calls it.
extern "C" void __real__Z10ai_analyzeii(int32_t seat, int32_t mode);
extern "C" void __wrap__Z10ai_analyzeii(int32_t seat, int32_t mode);

extern "C" void __wrap__Z10ai_analyzeii(int32_t seat, int32_t mode) {
  __real__Z10ai_analyzeii(seat, mode);
  if (seat < 1 || seat >= SEATS) return;  // seat 0 is the scripted human (hints only)
  const player& p = seat_player[seat];
  if (p.riichi == 1 || p.riichi_pending == 1) {
    counts.in_riichi++;
    return;
  }
  counts.analyses++;
  counts.by_yaku[p.ai_yaku]++;
  if (ai_naki_eval == 0) {
    counts.own_turn++;
    counts.by_yaku_own[p.ai_yaku]++;
  }
}

int main(int argc, char** argv) {
  const long matches = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  if (matches <= 0) {
    std::fprintf(stderr, "usage: selfplay_plans [matches] [first seed]\n");
    return 2;
  }
  std::string error;
  if (!selfplay_open(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  selfplay_stats st;
  int rc = 0;
  if (!selfplay_matches(static_cast<uint32_t>(seed), matches, &st, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    rc = 1;
  }
  selfplay_close();
  std::printf("matches %lld  hands %lld\n", static_cast<long long>(st.matches), static_cast<long long>(st.hands));
  std::printf("COM analyses with plans %lld (own turn %lld, claims %lld); in riichi %lld\n", counts.analyses,
              counts.own_turn, counts.analyses - counts.own_turn, counts.in_riichi);
  std::printf("%-12s %14s %14s\n", "plan", "per 1000 all", "per 1000 own");
  for (const auto& [yaku, n] : counts.by_yaku) {
    const long long own = counts.by_yaku_own.count(yaku) ? counts.by_yaku_own.at(yaku) : 0;
    std::printf("%-12s %14.1f %14.1f\n", yaku_name(yaku), counts.analyses ? 1000.0 * n / counts.analyses : 0.0,
                counts.own_turn ? 1000.0 * own / counts.own_turn : 0.0);
  }
  return rc;
}
