// The clocks around the AI for selfplay --turn-times, reached through the linker's wrap of
// ai_analyze, ai_discard_decide and ai_naki_chain (see CMakeLists.txt), so the game and the AI
// run unchanged. A turn is the analysis of the seat on turn plus its discard decision (what
// the turn scene writes between them is not the AI's); a claim runs from the analysis of a
// seat for the discard on offer to the next seat's analysis or the end of the chain.
#include <cstdint>
#include <ctime>

#include "tools/selfplay/turn_times.h"

namespace {

int64_t cpu_ns() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double us_since(int64_t start_ns) { return static_cast<double>(cpu_ns() - start_ns) / 1000.0; }

bool in_chain = false;
int64_t claim_start = -1;     // the running claim decision's start; -1 for none
int32_t analysed_seat = -1;   // the seat whose own-turn analysis ran last
double analysis_us = 0;

}  // namespace

// The functions by their linker names: every call from another file lands in the wrapper.
extern "C" void __real__Z10ai_analyzeii(int32_t seat, int32_t mode);
extern "C" void __real__Z17ai_discard_decidei(int32_t seat);
extern "C" void __real__Z13ai_naki_chainii(int32_t discarder, int32_t tile);
extern "C" void __wrap__Z10ai_analyzeii(int32_t seat, int32_t mode);
extern "C" void __wrap__Z17ai_discard_decidei(int32_t seat);
extern "C" void __wrap__Z13ai_naki_chainii(int32_t discarder, int32_t tile);

extern "C" void __wrap__Z10ai_analyzeii(int32_t seat, int32_t mode) {
  const int64_t start = cpu_ns();
  if (in_chain) {
    if (claim_start >= 0) turn_time_log_claim(static_cast<double>(start - claim_start) / 1000.0);
    claim_start = start;
    __real__Z10ai_analyzeii(seat, mode);
    return;
  }
  __real__Z10ai_analyzeii(seat, mode);
  analysed_seat = seat;
  analysis_us = us_since(start);
}

extern "C" void __wrap__Z17ai_discard_decidei(int32_t seat) {
  const int64_t start = cpu_ns();
  __real__Z17ai_discard_decidei(seat);
  const double decide_us = us_since(start);
  if (analysed_seat == seat) turn_time_log_turn(analysis_us + decide_us);
  analysed_seat = -1;
}

extern "C" void __wrap__Z13ai_naki_chainii(int32_t discarder, int32_t tile) {
  in_chain = true;
  claim_start = -1;
  __real__Z13ai_naki_chainii(discarder, tile);
  if (claim_start >= 0) turn_time_log_claim(us_since(claim_start));
  claim_start = -1;
  in_chain = false;
}
