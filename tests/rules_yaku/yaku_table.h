// A hand on the shared AI table for the tests of the yaku-directed rules: seat 1 on turn, its
// hand analysed (counts, shape counters, blocks, yaochuu tiles as the analysis gives them), then
// no plan, every tile marked as one that may go and every occupied slot keeping the best
// shanten and the best acceptance, so that a case sets only what it is about (the plan, a
// slot's shanten or acceptance, a copy in sight, a mark of the reading).
#pragma once
#include <cstdint>

#include "ai/base/ai_analysis.h"
#include "ai/base/yomi_record.h"
#include "state/match_state.h"
#include "tests/ai_support/ai_table.h"

namespace yaku_table {

constexpr int32_t SEAT = 1;
constexpr int32_t ACCEPTANCE = 20;

inline void open_table(const char* h) {
  ai_test::hand(SEAT, h);
  ai_test::analyze(SEAT);
  seat_player[SEAT].ai_yaku = AI_YAKU_NONE;
  seat_player[SEAT].ai_yaku_sub = 0;
  ai_analysis_record& a = ai_analysis;
  for (int32_t t = 0; t < HAI_CODES; t++) a.may_discard[t] = is_tile_code(t) ? 1 : 0;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++) {
    const bool held = seat_tehai[SEAT].hai[i] != 0;
    a.shanten_after[i] = held ? a.shanten_best : SHANTEN_NOT_COMPUTED;
    a.ukeire_after[i] = held ? ACCEPTANCE : 0;
  }
  a.ukeire_best = ACCEPTANCE;
}

inline void plan(int32_t yaku, int32_t sub = 0) {
  seat_player[SEAT].ai_yaku = yaku;
  seat_player[SEAT].ai_yaku_sub = sub;
}

// The shanten of the hand as a case needs it: every occupied slot keeps it.
inline void shanten(int32_t s) {
  ai_analysis.shanten_best = s;
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] != 0) ai_analysis.shanten_after[i] = s;
}

// Every slot holding t: its discard costs `by` shanten, or leaves this acceptance.
inline void shanten_loss(int32_t t, int32_t by = 1) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == t) ai_analysis.shanten_after[i] = ai_analysis.shanten_best + by;
}
inline void acceptance(int32_t t, int32_t ukeire) {
  for (int32_t i = 0; i < TEHAI_SLOTS; i++)
    if (seat_tehai[SEAT].hai[i] == t) ai_analysis.ukeire_after[i] = ukeire;
}

// Copies in sight elsewhere on the table ("444m7p": three 4m and a 7p), as the reading and the
// analysis would count them.
inline void visible(const char* tiles) {
  for (const ai_test::tile_spec& t : ai_test::tiles(tiles)) {
    seen_public[t.code]++;
    ai_analysis.seen_self[t.code]++;
  }
}

// The first slot holding t (the plain copy first when `aka` is 0, the red one with 1).
inline int32_t slot_of(int32_t t, int32_t aka = -1) { return ai_test::first_slot(SEAT, t, aka); }

// An earlier choice of the slot, as an earlier rule or the tenpai chooser leaves it, with no
// lines.
inline void earlier_choice(int32_t slot, int32_t reason) {
  ai_test::begin_decision(SEAT);
  seat_tehai[SEAT].discard_slot = slot;
  ai_reason = reason;
  ai_reason_sub = 7;
}

// An open tanyao hand: the meld called ("chi 5p"), the hand's tiles, five blocks.
inline void open_tanyao(const char* meld, const char* h) {
  ai_test::melds(SEAT, meld);
  open_table(h);
  plan(AI_YAKU_TANYAO);
  seat_player[SEAT].ai_flag = 0;
  ai_analysis.block_count = 5;
}

// The decision record expected: reason, sub, the first slot holding t, t.
inline ai_test::decision chosen(int32_t t, int32_t reason, int32_t sub) {
  return {reason, sub, slot_of(t), t};
}

}  // namespace yaku_table
