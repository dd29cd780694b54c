// Rules 830 and 840: between tiles of the best acceptance, the one that is no dora goes. Rule
// 830 settles iishanten hands whose best acceptance comes from exactly two kinds, one of them a
// dora; rule 840 gives up a lone 1 or 9 with no dora near it.
#include "ai/rules_shape/rules_shape.h"

#include "ai/base/ai_analysis.h"
#include "ai/rules_loose/rule_frame.h"
#include "state/match_state.h"

namespace {

// A dora (or red five) at the best acceptance in one of these shapes costs acceptance when
// kept apart, so rule 830 steps aside (the rank bounds keep each row inside the suit).
struct dora_shape {
  count_window row;
  int8_t rank_lo;
  int8_t rank_hi;
};
constexpr dora_shape DORA_SHAPES[] = {
    {window("ranks r to r+5: 1, 0, 1+, 1+, 0, 1"), 1, 4},
    {window("ranks r-5 to r: 1, 0, 1+, 1+, 0, 1"), 6, 9},
    {window("ranks r-4 to r+1: 0, 1, 2, 0, 1, 0"), 4, 9},
    {window("ranks r-1 to r+4: 0, 1, 0, 2, 1, 0"), 1, 6},
    {window("ranks r-1 to r+4: 0, 1, 1, 1, 1, 0"), 1, 6},
    {window("ranks r-4 to r+1: 0, 1, 1, 1, 1, 0"), 4, 9},
};
// ... and, for a tile that is itself a dora, at the ends of the suit.
constexpr count_window DORA_ONE = window("ranks 1 to 6: 1, 1, 0, 1, 0, 0");
constexpr count_window DORA_NINE = window("ranks 4 to 9: 0, 0, 1, 0, 1, 1");
// The plain tile and a lone dora two ranks above it form a bare kanchan (mirror: below).
constexpr count_window GAP_PARTNER_ABOVE = window("ranks r-1 to r+3: 0, 1, 0, 1, 0");

bool dora_in_shape(int32_t seat) {
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
    const int32_t t = h.hai[s];
    if (!is_tile_code(t) || t > 30 || a.ukeire_after[s] != a.ukeire_best) continue;
    const bool dora = a.dora_value[t] > 0;
    if (!dora && h.aka[s] != 1) continue;
    const int32_t r = t % 10;
    for (const dora_shape& d : DORA_SHAPES)
      if (r >= d.rank_lo && r <= d.rank_hi && window_holds(a.tehai_count, t, d.row)) return true;
    if (dora && r == 1 && suit_shows(a.tehai_count, t / 10, DORA_ONE)) return true;
    if (dora && r == 9 && suit_shows(a.tehai_count, t / 10, DORA_NINE)) return true;
  }
  return false;
}

}  // namespace

void ai_rule_830_iishanten_non_dora() {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  const player& p = seat_player[seat];
  if (a.shanten_best != 1) return;
  if (p.ai_yaku == AI_YAKU_CHIITOI || p.ai_yaku == AI_YAKU_KOKUSHI) return;
  if (a.dora_own - seat_naki[seat].dora_count == 0) return;
  for (int32_t t = 31; t <= 37; t++)
    if (a.tehai_count[t] == 1) return;
  if (dora_in_shape(seat)) return;

  // Exactly two kinds give the best acceptance, and one of them is a dora.
  int32_t kinds = 0, doras = 0;
  bool seen[HAI_CODES] = {};
  int32_t last_ukeire[HAI_CODES] = {};
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
    const int32_t t = h.hai[s];
    if (!is_tile_code(t)) continue;
    last_ukeire[t] = a.ukeire_after[s];
    if (a.ukeire_after[s] != a.ukeire_best || seen[t]) continue;
    seen[t] = true;
    kinds++;
    if (a.dora_value[t] > 0) doras++;
    if (h.aka[s] == 1 && a.tehai_count[t] == 1) doras++;
  }
  if (kinds != 2 || doras != 1) return;

  for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
    const int32_t t = h.hai[s];
    if (!is_tile_code(t)) continue;
    if (a.may_discard[t] != 1 || a.shanten_after[s] != a.shanten_best ||
        a.ukeire_after[s] != a.ukeire_best)
      continue;
    if (a.dora_value[t] != 0 || a.aka_held[t] != 0 || a.tehai_count[t] != 1) continue;
    const int32_t r = t % 10;
    if (t < 30 && r <= 7 && window_holds(a.tehai_count, t, GAP_PARTNER_ABOVE) &&
        hai_near(a.dora_value, t, 2) > 0)
      continue;
    if (t < 30 && r >= 3 && window_holds(a.tehai_count, t, mirror(GAP_PARTNER_ABOVE)) &&
        hai_near(a.dora_value, t, -2) > 0)
      continue;
    if (hai_near(last_ukeire, t, -1) == a.ukeire_best || hai_near(last_ukeire, t, 1) == a.ukeire_best)
      continue;
    frame_decide(seat, s, 830, 0);
    frame_explain(seat, "・イーシャンテン、テンパイまでの受け入れ牌が多い牌",
                  "　対象の牌が複数ある場合、ドラではない方を選ぶ");
    return;
  }
}

namespace {

// Suits in which a lone 1 still helps (the 9's rows are their mirrors).
constexpr count_window ONE_STAYS[] = {
    window("ranks 1-9: 1, 2, 0, 1, 1, 0, 1, 0, 0"), window("ranks 1-6: 1, 1, 1, 1, 1, 0"),
    window("ranks 1-5: 1, 1, 2, 1, 0"),             window("ranks 1-7: 1, 1, 1, 1, 2, 0, 0"),
    window("ranks 1-8: 1, 1, 1, 1, 2, 0, 1, 1"),
};

bool terminal_stays(int32_t suit, bool nine) {
  for (const count_window& w : ONE_STAYS)
    if (suit_shows(ai_analysis.tehai_count, suit, nine ? mirror(w) : w)) return true;
  return false;
}

}  // namespace

void ai_rule_840_non_dora_terminal(int32_t block_target) {
  const int32_t seat = current_seat;
  if (seat < 0 || seat >= SEATS) return;
  const ai_analysis_record& a = ai_analysis;
  const tehai& h = seat_tehai[seat];
  if (a.block_count != block_target) return;
  if (seat_player[seat].ai_yaku == AI_YAKU_CHANTA) return;
  for (int32_t s = 0; s < TEHAI_SLOTS; s++) {
    const int32_t t = h.hai[s];
    if (!is_tile_code(t) || t > 30) continue;
    if (a.may_discard[t] != 1 || a.shanten_after[s] != a.shanten_best ||
        a.ukeire_after[s] != a.ukeire_best || a.dora_value[t] != 0)
      continue;
    const int32_t r = t % 10;
    if (r != 1 && r != 9) continue;
    const int32_t in = r == 1 ? 1 : -1;  // towards the middle of the suit
    if (a.tehai_count[t] != 1) continue;
    if (hai_near(a.dora_value, t, in) != 0 || hai_near(a.dora_value, t, 2 * in) != 0) continue;
    if (terminal_stays(t / 10, r == 9)) continue;
    frame_decide(seat, s, 840, r == 1 ? 0 : 10);
    frame_explain(seat, "・テンパイまでの受け入れ牌が多い、ドラでない1,9");
    return;
  }
}
