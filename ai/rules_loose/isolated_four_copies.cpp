// Rule 160: a quad with nothing beside it is thrown one copy at a time rather than declared as
// a kan while the hand is far from winning: number quads from the edges inward, then honours.
#include "ai/base/ai_analysis.h"
#include "ai/base/explain.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_loose/rules_loose.h"
#include "state/match_state.h"

namespace {

// Four copies and nothing of the suit one or two ranks away.
constexpr frame_case LOOSE_QUAD = {window("from t-2: 0, 0, [4], 0, 0"), 1, 9, FRAME_VETO_NONE,
                                   10};
constexpr frame_case NO_CASE = {LOOSE_QUAD.window, 1, 0, FRAME_VETO_NONE, 0};
// The guard looks at dora_value only; the plan's marks count; no shanten test.
constexpr frame_scan EDGE_IN = {SCAN_EDGE_FIRST, 5,
                                FRAME_NO_SHANTEN | FRAME_UKEIRE_NEVER | FRAME_GUARD_DORA_ONLY,
                                LOOSE_QUAD, NO_CASE};

bool all_last() {
  return (bakaze == 1 && (oya + 1) % 4 == chiicha) || bakaze >= 2;
}

}  // namespace

void ai_rule_160_isolated_four_copies(int32_t dora_guard) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];

  bool honour = false;
  frame_found f;
  if (frame_scan_find(seat, EDGE_IN, 0, dora_guard, 5, f)) {
    frame_decide(seat, f.slot, 160, dora_guard + 10);
    ai_explain_add(seat, "・牌効率を重視し、数牌は繋がりのない端の方から捨てる");
  } else {
    // An honour quad goes whatever the plan's marks and the dora say.
    int32_t slot = 0;
    for (; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = seat_tehai[seat].hai[slot];
      if (t >= 31 && t <= 37 && a.tehai_count[t] == 4) break;
    }
    if (slot == TEHAI_SLOTS) return;
    honour = true;
    frame_decide(seat, slot, 160, 20);
    ai_explain_add(seat, "・牌効率を重視し、字牌を捨てる");
  }

  // Five pair kinds: seven pairs is near, and a kan would spoil it (a toitoi or four-concealed
  // plan says nothing either). Read as "at five pair kinds, that line or none".
  if (a.toitsu_kinds == 5) {
    if (p.ai_yaku != AI_YAKU_TOITOI && p.ai_yaku != AI_YAKU_SUUANKOU)
      ai_explain_add(seat, "・七対子のイーシャンテン。七対子も考慮し、カンは行わない");
    return;
  }
  ai_explain_add(seat, "・和了できるかわからないのに、カンするのは望ましくない");
  ai_explain_add(seat, "　テンパイかイーシャンテンまで進め、オリないと決断するか");
  ai_explain_add(seat, "　手牌に槓できる牌を抱える余裕がなくなったらカンをする");
  if (honour) ai_explain_add(seat, "・字牌はカンしなければ、その牌で3-4巡はオリることができる");
  bool behind_all = true;
  for (int32_t o = 0; o < SEATS; o++)
    if (o != seat && p.ten + 4000 >= seat_player[o].ten) behind_all = false;
  if (all_last() && behind_all)
    ai_explain_add(seat, "・オーラス。得点的にオリてもしかたないなら即カンでいい");
}
