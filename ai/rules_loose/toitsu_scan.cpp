// What the pair-thinning rules share beside the frame.
#include "ai/rules_loose/toitsu_scan.h"

#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "state/match_state.h"

// The seat wind is counted from the dealer: seat 2 with oya 3 gives (2 - 3 + 4) % 4 = 3, so code
// 34; the round wind is 31 + bakaze.
bool toitsu_is_yakuhai(int32_t seat, int32_t t) {
  return t == 31 + (seat - oya + 4) % 4 || t == 31 + bakaze || t == 35 || t == 36 || t == 37;
}

bool toitsu_is_otakaze_pair(int32_t seat, int32_t t) {
  return t >= 31 && t <= 37 && ai_analysis.tehai_count[t] == 2 && !toitsu_is_yakuhai(seat, t);
}

int32_t toitsu_walk_order(int32_t seat, const toitsu_walk& walk,
                          int32_t out[FRAME_ORDER_MAX * 6]) {
  if (seat < 0 || seat >= SEATS) return 0;
  const tehai& h = seat_tehai[seat];
  int32_t n = 0;
  // With no bands every occupied slot is written once in slot order, honours included.
  if (walk.count == 0) {
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++)
      if (is_tile_code(h.hai[slot])) out[n++] = slot;
    return n;
  }
  for (int32_t i = 0; i < walk.count && i < 6; i++) {
    const int32_t b = walk.band[i];
    if (b < 0 || b > 8) continue;
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      // Banded walks skip honours.
      if (!is_tile_code(t) || t > 30) continue;
      const int32_t r = t % 10;
      // Band 2 takes ranks 3 and 7; band 4 makes both tests 5, so a 5 is still written once per
      // band.
      if (r == b + 1 || r == 9 - b) out[n++] = slot;
    }
  }
  return n;
}

bool toitsu_case_holds(int32_t t, const toitsu_case& c) {
  // An empty window never holds, so a case left unset refuses every tile.
  if (!is_tile_code(t) || t > 30 || c.window.len == 0) return false;
  const int32_t r = t % 10;
  if (r < c.rank_lo || r > c.rank_hi) return false;
  const int32_t* n = ai_analysis.tehai_count;
  if (!window_holds(n, t, c.window)) return false;
  // Veto entries left unset have length 0 and are skipped.
  for (const count_window& v : c.veto)
    if (v.len > 0 && window_holds(n, t, v)) return false;
  return true;
}

int32_t toitsu_first_case(int32_t t, const toitsu_case& a, const toitsu_case& b) {
  // Case a wins when both cases hold.
  if (toitsu_case_holds(t, a)) return 0;
  if (toitsu_case_holds(t, b)) return 1;
  return -1;
}

void toitsu_explain(int32_t seat, std::initializer_list<const char*> lines) {
  for (const char* l : lines) ai_explain_add(seat, l);
}
