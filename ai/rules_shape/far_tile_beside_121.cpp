// Rule 710: from 0, 1, 0, 1, 2, 1, 0 (a lone tile, a gap, then a run with its middle paired) the
// lone far tile goes, hoping for a ryanmen in its place; when the 1, 2, 1 touches the end of the
// suit, one tile of the pair goes instead. Only hands of four or more blocks.
#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_shape/rules_shape.h"
#include "state/match_state.h"

namespace {

constexpr int32_t BASE = 710;

// Step 1: the pair at rank 2 of 1, 2, 1 with the far tile at 5 (mirrored: the 8).
constexpr shape_vector EDGE_121 = shape("1, 2, 1, 0, 1, 0, 0, any, any");

// Step 2: the far tile below the 1, 2, 1 (case B: above it). A triplet may stand beside the
// lone tile or the run (0|3).
constexpr frame_case FAR = {window("from t-1: 0|3, 1|4, 0|3, 1, 2, 1, 0|3"), 1, 4,
                            FRAME_VETO_BELOW, 0};
static_assert(mirror(FAR.window) == window("t-5..t+1: 0|3, 1, 2, 1, 0|3, 1|4, 0|3"));

}  // namespace

// The shanten_mode passed is not read: the situation sets it.
void ai_rule_710_counts_0101210(int32_t /*shanten_mode*/, int32_t dora_guard,
                                int32_t situation_mode, int32_t edge_band) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  int32_t shanten_mode = 0;
  if (a.block_count < 4) return;
  switch (situation_mode) {
    case 1:
      if (a.toitsu_count == 0 || a.shanten_best != 1) return;
      break;
    case 3:
      if ((a.block_count != 4 && a.block_count != 5) || a.toitsu_count == 0 ||
          a.shanten_best != 1)
        return;
      shanten_mode = edge_band > 2 ? 1 : 0;
      break;
    case 4:
      if (a.toitsu_count == 0) return;
      break;
    case 5:
      if (a.block_count <= 4 || a.toitsu_count == 0) return;
      shanten_mode = 1;
      break;
    default:
      break;  // situations 0 and 2 have no further gate
  }

  if (ai_shape_match(seat, shanten_mode, dora_guard, 2, BASE, situation_mode * 1000 + 900,
                     EDGE_121, 1) == 1)
    return;

  // Edge first over the four outer distances, never past edge_band. Rank 5 never fits, so the
  // guard reads dora_value only.
  const int32_t band = frame_band(edge_band);
  const frame_scan scan = {SCAN_EDGE_FIRST, static_cast<int8_t>(band < 4 ? band : 4),
                           FRAME_GUARD_DORA_ONLY, FAR, mirror_case(FAR, 10)};
  frame_found f;
  if (!frame_scan_find(seat, scan, shanten_mode, dora_guard, band, f)) return;
  const frame_case& c = f.which == 0 ? scan.a : scan.b;
  frame_decide(seat, f.slot, BASE + shanten_mode, situation_mode * 1000 + c.sub + dora_guard);
  const int32_t rank = seat_tehai[seat].hai[f.slot] % 10;
  frame_explain(seat, "・0,1,0,1,2,1,0 の形。ドラが絡まないのであれば",
                "　待ちが悪い塔子があるなら、離れた方を捨て両面待ちになるのを期待",
                rank == 1 || rank == 9 ? nullptr
                                       : "　他の塔子の待ちが良いなら、2の箇所を捨て3面待ちになるのを期待");
}
