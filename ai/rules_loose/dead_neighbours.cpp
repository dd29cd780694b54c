// Rule 110: a number tile whose neighbours, or the tiles up to its suji, are all visible on the
// table can no longer become a run through them: it goes first, edge tiles before middle ones.
#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"

namespace {

// The tile k ranks from t is gone: past the end of the suit, or all four copies visible.
bool gone(int32_t t, int32_t k) {
  const int32_t r = t % 10 + k;
  return r < 1 || r > 9 || seen_public[t + k] == 4;
}

const char* const DEAD_2 = "・2が枯れているので、優先的に捨ててしまう";
const char* const DEAD_8 = "・8が枯れているので、優先的に捨ててしまう";
const char* const DEAD_SIDES = "・左右の牌が枯れているので、優先的に捨ててしまう";
const char* const DEAD_3 = "・3が枯れているので、優先的に捨ててしまう";
const char* const DEAD_7 = "・7が枯れているので、優先的に捨ててしまう";
const char* const DEAD_TO_SUJI = "・左右のスジ牌までの牌が枯れているので、優先的に捨てる";

}  // namespace

void ai_rule_110_dead_neighbours(int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const player& p = seat_player[seat];
  if (p.ai_flag / 10 == 1 || frame_pair_plan(seat) || p.ai_yaku == AI_YAKU_KOKUSHI) return;

  // Edge first: distance 0 (1s and 9s) to 4 (5s), slots in order at each distance.
  const tehai& h = seat_tehai[seat];
  int32_t order[FRAME_ORDER_MAX];
  const int32_t n = frame_order(seat, SCAN_EDGE_FIRST, 5, order);
  // A number tile the plan lets go, held once or four times; no shanten test, and no dora
  // test (the schedule passes dora_guard 0 only; it goes into the detail code).
  auto candidate = [&](int32_t slot) {
    return frame_candidate(seat, slot, 0, 0, 5, FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER) &&
           ai_analysis.tehai_count[h.hai[slot]] % 3 == 1;
  };
  auto choose = [&](int32_t slot, int32_t sub, const char* line) {
    frame_decide(seat, slot, 110, dora_guard + sub);
    frame_explain(seat, line);
  };

  // Both neighbours gone.
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = order[i];
    if (!candidate(slot)) continue;
    const int32_t t = h.hai[slot];
    if (!gone(t, -1) || !gone(t, 1)) continue;
    const int32_t r = t % 10;
    return choose(slot, 10, r == 1 ? DEAD_2 : (r == 9 ? DEAD_8 : DEAD_SIDES));
  }
  // One neighbour gone and, on the other side, the tile two ranks away.
  for (int32_t i = 0; i < n; i++) {
    const int32_t slot = order[i];
    if (!candidate(slot)) continue;
    const int32_t t = h.hai[slot];
    const int32_t r = t % 10;
    if (gone(t, -1) && gone(t, 2))
      return choose(slot, 110, r == 1 ? DEAD_3 : (r == 8 ? DEAD_7 : DEAD_TO_SUJI));
    if (gone(t, -2) && gone(t, 1))
      return choose(slot, 120, r == 9 ? DEAD_7 : (r == 2 ? DEAD_3 : DEAD_TO_SUJI));
  }
}
