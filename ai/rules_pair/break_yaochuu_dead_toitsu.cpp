// Rules 360 and 370: breaking a pair that can no longer serve. Rule 360 gives up a cheap
// early tenpai without a yaku when the hand's only terminal or honour tiles are one pair and a
// suit already holds an all-simples shape; rule 370 breaks one of two or more dead pairs (no
// copy left to draw, nor of the tiles that would join it into a run).
#include "ai/base/ai_analysis.h"
#include "ai/base/tenpai_table.h"
#include "ai/base/yomi_record.h"
#include "ai/rules_loose/rule_frame.h"
#include "ai/rules_pair/rules_pair.h"
#include "state/match_state.h"

namespace {

// ---- Rule 360 ----

// The all-simples shapes, each read in every suit from the rank its first cell stands at.
struct simples_shape {
  count_window counts;
  int8_t first_lo;  // ranks at which the row may start (c - 3 for c = 3 to 7 is 0 to 4)
  int8_t first_hi;
};
constexpr simples_shape SIMPLES[] = {
    // H1: a run of three with its middle doubled, 2,3,3,4 to 6,7,7,8 (c - 3 .. c + 3, c 3-7).
    {window("0 0 1 2 1 0 0"), 0, 4},
    // H2: 2,3,3,4,5,6,7 or 3,4,4,5,6,7,8 (c - 3 .. c + 6, c 3-4).
    {window("0 0 1 2 1 1 1 1 0 0"), 0, 1},
    // H3: 2,3,4,5,6,6,7 or 3,4,5,6,7,7,8 (c - 6 .. c + 3, c 6-7).
    {window("0 0 1 1 1 1 2 1 0 0"), 0, 1},
    // H4: four consecutive singles, 2,3,4,5 to 5,6,7,8 (c - 2 .. c + 5, c 2-5).
    {window("0 0 1 1 1 1 0 0"), 0, 3},
    // H5-H7: the whole suit.
    {window("ranks 1-9: 0, 1, 1, 1, 1, 1, 1, 1, 0"), 1, 1},
    {window("ranks 1-9: 0, 1, 1, 1, 1, 1, 1, 1, 2"), 1, 1},
    {window("ranks 1-9: 2, 1, 1, 1, 1, 1, 1, 1, 0"), 1, 1},
};
static_assert(SIMPLES[2].counts == mirror(SIMPLES[1].counts));
static_assert(SIMPLES[6].counts == mirror(SIMPLES[5].counts));

bool simples_shape_held() {
  for (const simples_shape& s : SIMPLES)
    for (int32_t suit = 0; suit < 3; suit++)
      for (int32_t first = s.first_lo; first <= s.first_hi; first++)
        if (suit_shows_from(ai_analysis.tehai_count, suit, first, s.counts)) return true;
  return false;
}

bool table_untouched() {
  for (int32_t s = 0; s < SEATS; s++) {
    const player& p = seat_player[s];
    if (p.riichi == 1 || p.riichi_pending == 1 || p.naki_open > 0) return false;
  }
  return true;
}

bool value_honour(int32_t seat, int32_t t) {
  return t == 31 + (seat - oya + 4) % 4 || t == 31 + bakaze || (t >= 35 && t <= 37);
}

// ---- Rule 370 ----

// The tile k ranks from t is dead: outside the suit, or none held and all four known.
bool dead_near(int32_t t, int32_t k) {
  const int32_t r = t % 10 + k;
  if (r < 1 || r > 9) return true;
  return ai_analysis.tehai_count[t + k] == 0 && ai_analysis.seen_self[t + k] == 4;
}

bool dead_pair(int32_t t) {
  const ai_analysis_record& a = ai_analysis;
  if (a.tehai_count[t] != 2 || a.seen_self[t] != 4) return false;
  if (t > 30) return true;
  return (dead_near(t, -1) && dead_near(t, 1)) || (dead_near(t, -1) && dead_near(t, 2)) ||
         (dead_near(t, -2) && dead_near(t, 1));
}

}  // namespace

void ai_rule_360_tanyao_break_yaochuu_toitsu() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const player& p = seat_player[seat];
  // Replaces any earlier choice (the tenpai form above all), so its gates are all its own.
  if (p.riichi == 1 || p.riichi_pending == 1) return;
  if (frame_pair_plan(seat)) return;
  if (a.shanten_best != 0 || p.naki_open > 0 || seat_kawa[seat].count >= 6) return;
  if (a.shape_single > 0 || a.yaochuu_count != 2) return;
  // A tenpai with five or more winning tiles left, or with a yaku on any wait, stays.
  const ai_tenpai_cand& best = ai_tenpai_table[0];
  if (best.machi_left >= 5 || best.han_max >= 1 || best.han_min >= 1) return;
  if (!table_untouched() || !simples_shape_held()) return;

  const tehai& h = seat_tehai[seat];
  auto honour_pair = [&](int32_t t) {
    return t > 30 && is_tile_code(t) && a.may_discard[t] == 1 && a.dora_value[t] == 0 &&
           a.tehai_count[t] == 2;
  };
  // An honour pair of value only when both other copies are gone; a guest wind always.
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (honour_pair(t) && seen_public[t] == 2) return frame_decide(seat, slot, 360, 10);
  }
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (honour_pair(t) && !value_honour(seat, t)) return frame_decide(seat, slot, 360, 20);
  }
  // A bare pair of 1s (9s): nothing of the suit's first three (last three) beside it.
  static constexpr count_window ONES = window("from t: [2], 0, 0");
  for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
    const int32_t t = h.hai[slot];
    if (!is_tile_code(t) || t > 30 || a.may_discard[t] != 1 || a.dora_value[t] != 0) continue;
    if (t % 10 == 1 && window_holds(a.tehai_count, t, ONES))
      return frame_decide(seat, slot, 360, 100);
    if (t % 10 == 9 && window_holds(a.tehai_count, t, mirror(ONES)))
      return frame_decide(seat, slot, 360, 110);
  }
}

void ai_rule_370_break_dead_toitsu() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS || frame_pair_plan(seat)) return;
  const ai_analysis_record& a = ai_analysis;
  int32_t dead[HAI_CODES] = {};
  int32_t dead_count = 0;
  for (int32_t t = 1; t < HAI_CODES; t++)
    if (is_tile_code(t) && dead_pair(t)) {
      dead[t] = 1;
      dead_count++;
    }
  if (dead_count < 2) return;

  // An honour pair first, a dora pair last; among number pairs the 5s (a red copy) last.
  struct walk {
    bool (*fits)(int32_t t);
    int32_t variant;
  };
  static constexpr walk WALKS[] = {
      {[](int32_t t) { return t > 30 && ai_analysis.dora_value[t] == 0; }, 20},
      {[](int32_t t) { return t % 10 != 5 && ai_analysis.dora_value[t] == 0; }, 30},
      {[](int32_t t) { return ai_analysis.dora_value[t] == 0 && ai_analysis.aka_held[t] == 0; },
       40},
      {[](int32_t t) { return t > 30; }, 50},
      {[](int32_t t) { return t % 10 != 5; }, 60},
      {[](int32_t) { return true; }, 70},
  };
  const tehai& h = seat_tehai[seat];
  for (const walk& w : WALKS)
    for (int32_t slot = 0; slot < TEHAI_SLOTS; slot++) {
      const int32_t t = h.hai[slot];
      if (!is_tile_code(t) || dead[t] != 1 || a.may_discard[t] != 1) continue;
      if (a.tehai_count[t] != 2 || a.seen_self[t] != 4 || !w.fits(t)) continue;
      return frame_decide(seat, slot, 370, w.variant);
    }
}
