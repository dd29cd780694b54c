// A neutral table for the pair-thinning rules: seat 1's hand analysed, then every filter
// opened and every counter the rules' gates read set to a plain value, so that a test states
// the few values its case turns on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"

namespace toitsu_test {

// Seat 1 holds `hand` (the shared table's notation) and is analysed; then every number and
// honour tile may be discarded, every slot keeps shanten 1 with acceptance 20, no plan, no
// risk, and the counters read: six blocks (raw too), three pairs of three kinds, no honour or
// value pairs, five terminal or honour tiles, no shape counted.
inline void pair_table(const char* hand) {
  ai_test::hand(1, hand);
  ai_test::analyze(1);
  ai_analysis_record& a = ai_analysis;
  for (int32_t t = 0; t < HAI_CODES; t++) a.may_discard[t] = is_tile_code(t) ? 1 : 0;
  a.shanten_best = 1;
  a.ukeire_best = 20;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const bool held = seat_tehai[1].hai[i] != 0;
    a.shanten_after[i] = held ? 1 : SHANTEN_NOT_COMPUTED;
    a.ukeire_after[i] = held ? 20 : 0;
  }
  player& p = ai_test::seat(1);
  p.ai_yaku = AI_YAKU_NONE;
  p.ai_yaku_sub = 0;
  p.ai_risk = 0;
  a.block_count = 6;
  a.block_count_raw = 6;
  a.toitsu_count = 3;
  a.toitsu_kinds = 3;
  a.jihai_toitsu = 0;
  a.yakuhai_toitsu_live = 0;
  a.yakuhai_sets = 0;
  a.yaochuu_count = 5;
  a.yaochuu_naki = 0;
  // The shape counters lie together at the end of the record.
  std::memset(&a.shape_single, 0,
              offsetof(ai_analysis_record, shape_penchan_far) + sizeof(int32_t) -
                  offsetof(ai_analysis_record, shape_single));
}

// Copies visible on the table ("1z1z": two easts out), counted in seen_public and in the
// seat's known copies.
inline void seen(const char* text) {
  for (const ai_test::tile_spec& t : ai_test::tiles(text)) {
    seen_public[t.code]++;
    ai_analysis.seen_self[t.code]++;
  }
}

// The first slot of seat 1 holding tile t (-1 when none).
inline int32_t slot_of(int32_t t) { return ai_test::first_slot(1, t); }

// The decision naming tile t in its first slot.
inline ai_test::decision chose(int32_t reason, int32_t sub, int32_t t) {
  return {reason, sub, slot_of(t), t};
}

}  // namespace toitsu_test
