// Rule 530: the loose tile beside two adjacent pairs (1 beside 3,3,4,4, or 1 beside 3 and
// 5,5,6,6), sometimes with a run or a triplet between, goes so that the pairs and the run part
// they make stay. Silent: it writes no lines.
#include "ai/base/ai_analysis.h"
#include "ai/rules_block/rules_block.h"
#include "ai/rules_loose/frame_walk.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// A scan of the table: its filter departures (the dora-only scans never meet a five) and its two
// cases, the second the first read from the other end of the suit. The common kanchan-partner
// veto of scans 1-3 is in the cases; scan 4 looks one rank further (below).
struct scan_row {
  int32_t flags;
  frame_case a;
  frame_case b;
  bool live_dora_veto;  // with dora_guard 2, a live dora just inside the candidate refuses it
  bool triplet_beyond;  // scan 4: a triplet one or two ranks outside, its kanchan partner beyond
};

constexpr frame_case S1 = {window("t-1..t+6: 0|3, 1|4, 0, 1, 0, 2, 2, 0"), 1, 4, FRAME_VETO_BELOW,
                           400};
constexpr frame_case S2 = {window("t-1..t+4: 0, 1|4, 0, 2, 2, 0|3"), 1, 5, FRAME_VETO_BELOW, 0};
constexpr frame_case S3 = {window("t-1..t+7: 0, 1|4, 1, 1, 1, 0, 2, 2, 0"), 1, 3,
                           FRAME_VETO_BELOW, 100};
// t-2 and t-1: one held three times and the other empty (their sum is checked below).
constexpr frame_case S4 = {window("t-2..t+4: 0|3, 0|3, 1|4, 0, 2, 2, 0"), 2, 6, FRAME_VETO_NONE,
                           300};

constexpr scan_row SCAN1 = {FRAME_GUARD_DORA_ONLY, S1, mirror_case(S1, 410), true, false};
constexpr scan_row SCAN2 = {0, S2, mirror_case(S2, 10), true, false};
constexpr scan_row SCAN3 = {FRAME_GUARD_DORA_ONLY, S3, mirror_case(S3, 110), false, false};
constexpr scan_row SCAN4 = {0, S4, mirror_case(S4, 310), true, true};
static_assert(SCAN1.b.window == window("t-6..t+1: 0, 2, 2, 0, 1, 0, 1|4, 0|3"));
static_assert(SCAN3.b.window == window("t-7..t+1: 0, 2, 2, 0, 1, 1, 1, 1|4, 0"));
static_assert(SCAN4.b.window == window("t-4..t+2: 0, 2, 2, 0, 1|4, 0|3, 0|3"));

// The first slot in slot order that fits case A, else case B, of the scan and is not vetoed.
bool scan(int32_t seat, const scan_row& s, int32_t shanten_mode, int32_t dora_guard,
          frame_found& found) {
  const int32_t* n = ai_analysis.tehai_count;
  found = frame_found{};
  return frame_walk_cases(
      seat, walk_slots(), {&s.a, &s.b}, [&](int32_t slot, int32_t t, int32_t, int32_t w) {
        if (!frame_candidate(seat, slot, shanten_mode, dora_guard, 5, s.flags)) return false;
        const int32_t side = w == 0 ? -1 : 1;  // towards the suit's end beside the loose tile
        if (s.triplet_beyond) {
          if (hai_near(n, t, side) + hai_near(n, t, 2 * side) != 3) return false;
          if (hai_near(n, t, 3 * side) > 0) return false;
        }
        if (s.live_dora_veto && dora_guard == 2 && frame_live_dora_near(t, -side)) return false;
        found = {slot, w};
        return true;
      });
}

}  // namespace

void ai_rule_530_edge_double_toitsu(int32_t shanten_mode, int32_t dora_guard,
                                    int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  if (situation_mode == 1 && (a.block_count <= 5 || a.toitsu_count <= 2)) return;
  if (situation_mode == 2 && (a.block_count <= 5 || a.toitsu_count <= 1)) return;
  if (situation_mode == 3 && a.shanten_best != 1) return;

  const int32_t base = situation_mode * 1000;
  auto decide = [&](const scan_row& s) {
    frame_found f;
    if (!scan(seat, s, shanten_mode, dora_guard, f)) return false;
    const frame_case& c = f.which == 0 ? s.a : s.b;
    frame_decide(seat, f.slot, 530 + shanten_mode, base + c.sub + dora_guard);
    return true;
  };

  if (a.block_count >= 6 && decide(SCAN1)) return;
  // The matcher shapes always run guarded, whatever the call's dora_guard.
  static constexpr shape_vector V2 = shape("2, 2, 0, 1, 0, 0, any, any, any");
  if (ai_shape_match(seat, shanten_mode, 1, 4, 530, base + 500, V2, 1) == 1) return;
  static constexpr shape_vector V3 = shape("2, 1, 0, 2, 2, 0, 0, any, any");
  if (ai_shape_match(seat, shanten_mode, 1, 2, 530, base + 520, V3, 1) == 1) return;
  if (decide(SCAN2)) return;
  if (decide(SCAN3)) return;
  decide(SCAN4);
}
