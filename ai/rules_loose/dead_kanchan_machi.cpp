// Rule 130: an edge single whose neighbour, the wait of the kanchan it would make, is dead or
// nearly so: it goes before it can tie the hand to that wait.
#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"

namespace {

// A single with nothing beside it, refused when the tile two ranks towards the edge is held:
// c(-2..+1) = 0, 0, 1, 0 (a rank outside the suit reads 0, as the rank bound says).
constexpr frame_case LOWER = {window("from t-2: 0, 0, [1], 0"), 1, 4, FRAME_VETO_NONE, 0};
constexpr frame_scan SCAN = {SCAN_EDGE_FIRST, 4, FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER |
                                                     FRAME_GUARD_DORA_ONLY,
                             LOWER, mirror_case(LOWER, 10)};

}  // namespace

void ai_rule_130_dead_kanchan_machi(int32_t dora_guard, int32_t seen_threshold,
                                    int32_t situation_mode) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (situation_mode == 1 && a.block_count <= 4) return;
  // Near tenpai only a dead wait counts.
  if (a.shanten_best <= 1) seen_threshold = 4;

  // The neighbour towards the middle (the kanchan's wait) has `seen_threshold` known copies.
  frame_found f;
  const bool found = frame_scan_find(seat, SCAN, 0, dora_guard, 4, f,
                                     [&](int32_t, int32_t, int32_t t, int32_t which) {
                                       const int32_t wait = which == 0 ? 1 : -1;
                                       return hai_near(a.seen_self, t, wait) != seen_threshold;
                                     });
  if (!found) return;
  const frame_case& c = f.which == 0 ? SCAN.a : SCAN.b;
  frame_decide(seat, f.slot, 130, situation_mode * 1000 + dora_guard + c.sub);
  switch (seen_threshold) {
    case 4: frame_explain(seat, "・隣のカンチャン待ちが枯れているので、捨ててしまう"); break;
    case 3: frame_explain(seat, "・隣のカンチャン待ちが残り1枚なので、見切りをつけ捨てる"); break;
    case 2: frame_explain(seat, "・隣のカンチャン待ちが残り2枚と少ないので、優先的に捨てる"); break;
    default: break;
  }
}
